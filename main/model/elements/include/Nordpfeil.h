// The north arrow of the plan: one element at a plan position whose symbol points north. The
// north direction is the program's north angle (Nordwinkel); the symbol radius and the design-mode
// flag are program-wide too. Without an arrow object of the installation the plan draws a circle
// with a line pointing north.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Basispolygon.h"
#include "Selektierbares.h"

// The display switch that shows the north arrow.
constexpr uint32_t kNordpfeilSchalter = 0x8000;

struct tNordpfeilDaten {
  float Radius = 1;            // world units, 0.1 .. 10 in the dialogs
  bool ImDesignmodus = true;   // also shown in working mode 2
};
tNordpfeilDaten& NordpfeilDaten();

class tovpNordpfeil : public tkvSelektierbares {
 public:
  tovpNordpfeil();
  tV2 Position;
  bool WirdVerschoben = false;   // a mover drags it: neither selectable nor drawn by the plan

  int32_t TypeInfoID() override { return 1; }
  bool Loeschbar() override { return false; }
  bool AllgemeinLoeschenIntern(bool& geloescht) override {
    geloescht = false;
    return false;
  }
  tUndoObjekt* ErzeugeUndoObjektIntern(int32_t) override { return nullptr; }
  int32_t UndoResID() override { return 16972; }
  // Only while its display switch is on and no mover drags it.
  bool kannSelektiertSein(const tAnsichtsKontext* kontext) override;
  void VerschiebeHorizontal(const tV2& d) override;

  // Forced, or when the arrow lies outside the plan area, the point becomes its position; the
  // corners follow. `aktualisieren` marks the project changed.
  void NeuPlazieren(const tV2& punkt, bool erzwingen, bool aktualisieren);
  // The square of the symbol radius round the position.
  void BerechneEcken();
  // Draws the arrow into the plan: nothing in working mode 2 without the design-mode flag or
  // while the switch is off or a mover drags it; selected only when drawing selected, the arrow
  // is selected and nothing is filled.
  void inDC(HDC dc, const tWeltAbbildung& abbildung, bool selektiertZeichnen, bool fuellen);
};

// The program's north arrow.
tovpNordpfeil& Nordpfeil();

// The fallback symbol: a circle of the pixel radius round (X, Y), where r is half the sum of the
// scales times the radius plus one pixel, and the line through it along the north angle.
void NordpfeilZeichnen(HDC dc, const tWeltAbbildung& abbildung, bool selektiert, bool fuellen, const tV2& position,
                       float winkel, float radius);
