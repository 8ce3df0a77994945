// The two paint-brush cycles: room colouring gives the room under each click the fill of the
// settings beside the plan; component type assignment gives the element under each click a
// component type. A small modeless dialog shows and edits the settings while the cycle runs;
// closing it ends the cycle (OK) or aborts it. The clicks' changes stay either way.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "KonstMBManager.h"
#include "Zyklushandler.h"
#include "Zyklusinterfaces.h"

class tkvEinGeschoss;

// What room colouring applies: fill colour (red, green, blue 0 .. 1), transparency, fill style,
// and with AuchBtTypenZuweisen the room type.
struct tRaumKolWerte {
  float Fuellfarbe[3] = {1, 1, 1};
  int32_t Transparenz = 0;
  uint8_t Fuellstil[31] = {};
  bool Auch3DTexturen = false;
  bool AuchBtTypenZuweisen = false;
  std::string Raumtyp;
};
// What component type assignment applies: the type, and whether its 2D representation goes too.
struct tBauteilTypWerte {
  int32_t Bauteiltyp = 0;
  bool Hole2DZuweisen = false;
};
// The settings the dialogs edit (program-wide, kept from one use to the next).
tRaumKolWerte& RaumKolWerte();
tBauteilTypWerte& BauteilTypWerte();

class tZuweisungZH;
// The modeless dialog of a cycle (0 room colouring, 1 component type): made by the dialogs,
// which call the cycle's DialogEnd and DialogLButtonDown. Without a maker the cycle runs with the
// settings as they are and ends by Escape.
using tZuweisungsdialogFabrik = std::function<HWND(int32_t art, tZuweisungZH* zyklus)>;
void ZuweisungsdialogFabrikSetzen(tZuweisungsdialogFabrik fabrik);

// Balconies take the colouring where no room is: the balconies fill this (true when a balcony of
// the storey holds the point and took the settings).
std::function<bool(tkvEinGeschoss* geschoss, const tV2& p, const tRaumKolWerte& werte)>& BalkonFaerben();

// The dialog lifecycle both cycles share.
class tZuweisungZH : public tkvZyklushandler {
 public:
  tZuweisungZH(tkvKonstMBManager* manager, int32_t art);
  ~tZuweisungZH() override;

  bool Geklickt = false;
  bool DarfBeenden = true;
  HWND derDialog = nullptr;   // owned while open

  // The dialog closes: OK ends the cycle, anything else aborts it.
  void DialogEnd(bool ok);
  // A click into the dialog gives the plan its focus back.
  void DialogLButtonDown();
  bool ResteEntfernen(bool erzwungen) override;
  void BeendeZyklus(const tV2& p, bool shift, bool ctrl) override;
  void BrecheZyklusAb() override;
  bool MouseMoveVerarbeiten() override { return true; }

 protected:
  void InitZuweisung(int32_t art);
  void DialogZerstoeren();
  void PlanInvalidieren();
  HWND Planfenster() const;
};

class tRaumKolZuweisenZHInterface : public tZuweisungZH {
 public:
  using tZuweisungZH::tZuweisungZH;
  static tRaumKolZuweisenZHInterface* Erzeugen(tkvKonstMBManager* manager);
};

class tBauteilTypZuweisenZHInterface : public tZuweisungZH {
 public:
  using tZuweisungZH::tZuweisungZH;
  static tBauteilTypZuweisenZHInterface* Erzeugen(tkvKonstMBManager* manager);
};

// Undo captions of the component type.
constexpr int32_t kUndoBauteiltypZuweisen = 4682, kUndoBauteiltyp = 4681;
// The selectability entries that component type assignment takes out of picking while it runs.
constexpr int32_t kBauteilTypGesperrt[] = {2, 3, 4, 11, 15, 19, 20, 21, 26, 27, 31, 55};
