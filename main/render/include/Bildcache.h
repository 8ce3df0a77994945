// The program-wide cache of bitmaps loaded from image files by name: previews and texture loading
// take an image already loaded instead of reading the file again. Images are counted while in
// use; once the cache holds more than 400000 bytes, images nobody uses and nobody released in the
// last 10 seconds are dropped, oldest first, always keeping the newest (the newest four while the
// cache is held).
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "BPObjekt.h"

struct kvtextyp;

class tDIBitmap : public TBPObject {
 public:
  virtual bool HoleBitsUndInfo(const void*& bits, const BITMAPINFOHEADER*& info) = 0;
  // A new global block with the packed DIB (info, palette, rows); nil when memory runs out.
  virtual HGLOBAL ErzeugeGepacktesDIB() = 0;
};

class tImplDIBitmap : public tDIBitmap {
 public:
  // Raises std::runtime_error for an empty name, an unreadable file or an unsupported format.
  explicit tImplDIBitmap(const char* dateiname);
  ~tImplDIBitmap() override;
  bool HoleBitsUndInfo(const void*& bits, const BITMAPINFOHEADER*& info) override;
  HGLOBAL ErzeugeGepacktesDIB() override;

  const std::string& Dateiname() const { return name_; }
  int32_t GepackteGroesse() const { return groesse_; }
  int32_t Referenzen = 0;
  DWORD LetzteFreigabe = 0;  // tick count of the last release
  // The library's global block, when the image library loaded the file; nil otherwise.
  HGLOBAL Block() const { return block_; }

 private:
  void Freigeben();
  std::string name_;
  HGLOBAL block_ = nullptr;               // the image library's block, locked while held
  BITMAPINFOHEADER* info_ = nullptr;      // inside the block, or the own reader's global block
  void* bits_ = nullptr;
  bool eigenerLeser_ = false;
  int32_t groesse_ = 0;
};

// The images sorted by file name without regard to case; owns nothing.
class tDIBIndexName : public TSortedCollection {
 public:
  tDIBIndexName() : TSortedCollection(false, 10, 10) {}
  int32_t Compare(void* key1, void* key2) override;
  void* KeyOf(void* item) override;
};

class tDIBSammlung : public TCollection {
 public:
  tDIBSammlung();
  ~tDIBSammlung() override;
  tDIBIndexName derIndex;
  // The image of the file (names compared without regard to case), counted once more; with
  // `laden` a missing one is loaded. Nil when absent or not loadable.
  tImplDIBitmap* DIB(const char* dateiname, bool laden);
  void CacheUeberpruefen();
  int32_t Gesamtgroesse() const { return gesamt_; }

 private:
  int32_t gesamt_ = 0;
};

constexpr int32_t kDIBCacheGrenze = 400000;
constexpr DWORD kDIBCacheWartezeit = 10000;

tImplDIBitmap* DIBHolen(const char* dateiname, bool laden);
// One use less; the variable becomes nil.
void DIBFreigeben(tImplDIBitmap*& bild);
void DIBCachePruefen();
// false: hold the cache (keep the newest four); true: release one hold.
void DIBHalten(bool freigeben);
// The cache itself; nil before the first image.
tDIBSammlung* DIBCache();
void DIBCacheBeenden();
// The tick count the cache uses; tests set their own clock.
using tTickQuelle = DWORD (*)();
void DIBCacheUhrSetzen(tTickQuelle uhr);

bool BildbibliothekVorhanden();
// The file-dialog filter for image files.
std::string BildFilterText();
// A texture from a cached image when there is one, else loaded from the file.
bool TexturLadenMitCache(const char* dateiname, kvtextyp*& textur);
