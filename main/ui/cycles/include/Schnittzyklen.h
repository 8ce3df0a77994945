// The section line cycles: the cut line of a section and the depth of the space seen behind it,
// straight (along the working point's axes or free), stepped with up to nine jogs, or endless
// (jogs, then a depth beyond the outermost jog). The viewed space lies on the left of the cut
// direction. The section itself is made by the sections, after their dialog.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "KonstMBManager.h"
#include "Zyklushandler.h"

class tkvEinGeschoss;

constexpr int32_t kSchnittKnickeMax = 9;

// What a new section is made from.
struct tSchnittEingabe {
  tV2 P1, P2;
  uint8_t Aktualisierung = 0;
  bool LinksBezeichnung = true, RechtsBezeichnung = true;
  uint8_t Anzeige = 0;          // whole section (0) or as the cut line (1)
  std::string Name;
  tkvEinGeschoss* Geschoss = nullptr;
  float Tiefe = 0.01f;
  float Minimum = 0.01f;        // the smallest depth the dialog allows
  int32_t Knicke = 0;
  float VersatzD[10] = {};      // per jog: offset along the cut direction from P1
  float VersatzN[10] = {};      // and along the viewing normal
};

// What the cycles need of the sections: the defaults of new sections, the next free name, the
// section dialog (Cancel places nothing; without one the section is made as with Ctrl held) and
// the section's creation with undo (true when one was made).
struct tSchnittDienste {
  tSchnittEingabe Vorgabe;
  std::function<std::string()> NeueBezeichnung;
  std::function<bool(tSchnittEingabe& eingabe, bool mitKnicken)> Dialog;
  std::function<bool(tkvKonstMBManager* m, const tSchnittEingabe& eingabe)> NeuerSchnitt;
};
tSchnittDienste& SchnittDienste();

// The next free section name: letters from "A" on, skipping the names given.
std::string SchnittbezeichnungNach(const std::function<bool(const std::string&)>& vergeben);

// The cycle of a section variant (0 .. 6) at the start point; nil for other variants.
tkvZyklushandler* SchnittZyklusErzeugen(tkvKonstMBManager* m, const tV2& start, uint8_t variante);
