// The list of recently used project files: kept in the settings store, shown at the end of the
// file menu while a menu loop runs, entry 1 is the most recent.
#pragma once
#include <windows.h>
#include <cstdint>

#include "BPObjekt.h"

// Menu ids: the separator before the entries, entry i gets kDateilisteMenueId + i.
constexpr UINT kDateilisteMenueId = 816;
constexpr UINT kDateimenueId = 120;  // the file popup that receives the entries
constexpr uint16_t kDateilisteAbschnitt = 24768;  // section "Projekte"

class tDateiliste : public TBPObject {
 public:
  static constexpr uint16_t kMaxAnzahl = 8;

  tDateiliste() = default;
  ~tDateiliste() override;

  uint16_t Anzahl = 0;
  char* Eintraege[kMaxAnzahl] = {};  // heap texts (delete[]); above Anzahl nil

  // Entry i (1..Anzahl) or nil.
  const char* Eintrag(uint16_t i) const;

  void ausINILesen();
  void inINISchreiben() const;
  uint16_t PosinListe(const char* name) const;
  void DateiEinfuegen(const char* name);
  void DateiEntfernenPos(uint16_t position);
  void DateiEntfernen(const char* name);
  // The name becomes the most recent entry and the list is saved at once.
  void LRU(const char* name);
  // True when an entry other than position `skip` has the same file name and extension.
  bool Existiert(const char* name, uint16_t skip) const;

  void Anhaengen(HMENU menu) const;
  void Abhaengen(HMENU menu) const;

 private:
  void Leeren();
};

// The program's one list: made and read from the settings on first use, freed at the end.
tDateiliste* Dateiliste();
void DateilisteFreigeben();
// The submenu of the item with command id `id` (searched through all levels), nil when none.
HMENU UntermenueMitId(HMENU menu, UINT id);
