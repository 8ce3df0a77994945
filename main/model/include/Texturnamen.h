// The texture name table: texture names as small persistent numbers. 0 is the no-texture marker
// " ", 1 the empty name (no texture at all); names get numbers from 256 on. Names inside the
// texture folder are kept relative to it, the folder prefix marked with ">".
#pragma once
#include <cstdint>

#include "BPObjekt.h"

// One name record, laid out as in the saved block: size (name length + 17), number, mapped
// number, load flag, use count, the name. Held in a GlobalAlloc'ed block.
namespace TNSatz {
constexpr int32_t KopfGroesse = 16;
int32_t Groesse(const uint8_t* s);
int16_t Nummer(const uint8_t* s);
int16_t Abgebildet(const uint8_t* s);
void AbgebildetSetzen(uint8_t* s, int16_t nummer);
int32_t Laden(const uint8_t* s);
int32_t Benutzt(const uint8_t* s);
char* Name(uint8_t* s);
}  // namespace TNSatz

// The records ordered by number (does not own them).
class tTNVIndices : public TSortedCollection {
 public:
  tTNVIndices() : TSortedCollection(false, 100, 10) {}
  void* KeyOf(void* item) override;
  int32_t Compare(void* key1, void* key2) override;
};

// The records ordered by name, case-insensitively; owns them.
class tTNVerwalter : public TSortedCollection {
 public:
  tTNVIndices NachIndex;

  tTNVerwalter() : TSortedCollection(true, 100, 10) {}
  ~tTNVerwalter() override;
  void* KeyOf(void* item) override;
  int32_t Compare(void* key1, void* key2) override;
  void FreeItemIntern(void*& item) override;
  void Insert(void* item) override;  // into both orders
  void FreeAll() override;           // empties both

  // 0 gives " ", 1 nil; a redirected record answers the name of the number it maps to.
  virtual const char* Index2TexName(int32_t nummer);
  // As Index2TexName, with the folder mark of the record turned back into "\".
  virtual const char* Index2TexNameEx(int32_t nummer);
  // The name's number, made on first use; -1 when no memory can be had.
  virtual int32_t TexName2Index(const char* name, bool laden);

  // The table as the project stores it: header {12, version 0, n}, then the records in name
  // order. A new zero-filled GlobalAlloc'ed block; false when it cannot be had.
  bool SpeicherFuerTexnamenBesorgenUndFuellen(void*& block);
  // Empties the table and reads it from such a block (bounded by the block's size); every
  // record's mapped number becomes its number, also in the block. False for a wrong header, a
  // newer version or a record that does not fit; the table then stays empty. Fetching the
  // textures marked for loading is the texture manager's, which takes the table afterwards.
  bool TexnamenAusSpeicherInitialisieren(void*& block, bool texturenLaden);

 protected:
  int32_t Nummerieren(const char* name, bool laden);
  uint8_t* NachNummer(int32_t nummer);
};

// The standard table numbers names with the texture folder marked.
class tStdTNVerwalter : public tTNVerwalter {
 public:
  int32_t TexName2Index(const char* name, bool laden) override;
};

// The character right after a leading folder prefix becomes ">"; nothing for an empty folder or
// name, or a name that already carries a mark. The buffer is changed in place.
void TexturordnerMarkieren(char* name, const char* ordner);

// The texture folder the standard table marks; set by the texture manager when it knows it.
void StdTexturordnerSetzen(const char* ordner);
const char* StdTexturordner();

void TexturnamenVerwalterErzeugen();
tTNVerwalter* TexturnamenVerwalter();
tTNVerwalter* StdTexturnamenVerwalter();
const char* TexturnameAusIndex(int32_t nummer);
int32_t TexturindexAusName(const char* name, bool laden);
const char* StdTexturnameAusIndex(int32_t nummer);
int32_t StdTexturindexAusName(const char* name);
bool IstSonderTexturindex(int32_t nummer);
void TexturnamenLoeschen();
bool TexturnamenSpeicherBesorgen(void*& block);
bool TexturnamenAusSpeicherLaden(void*& block, bool texturenLaden);
