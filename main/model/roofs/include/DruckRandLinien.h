// The print border in the plan: four endless dash-dot-dot lines inside the plan area at the
// distances of the default printer's unprintable margins, so the user sees what a printout of the
// sheet leaves out. They are helper lines of their own kind, in a collection of their own, not
// part of any storey, never picked as helper lines, snapped to or stored.
#pragma once
#include <windows.h>

#include "Hilfslinien.h"

// The default printer's unprintable margins in centimetres; all 0 and false without one.
struct tDruckerRaender {
  float Links = 0, Rechts = 0, Oben = 0, Unten = 0;
};
bool DruckerRaender(tDruckerRaender& r);
// Where the margins come from (the default printer unless replaced, as tests do).
using tDruckerRaenderQuelle = bool (*)(tDruckerRaender& r);
tDruckerRaenderQuelle DruckerRaenderQuelleSetzen(tDruckerRaenderQuelle quelle);

// The option bit (of OptionsSchalter) that shows the print border.
constexpr uint32_t kOptionDruckrand = 0x10000;

class tkvDruckRandLinie : public tkvHilfslinie {
 public:
  // A line without storey, endless, dash-dot-dot.
  tkvDruckRandLinie(tkvAlleHilfslinien* sammlung, const tV2& p2, const tV2& p1);
  bool istHilfslinie() override { return false; }
  bool istVerschiebbar() override { return false; }
  bool DBLCLKIntern() override { return false; }
};

// The collection: its first four lines are the left, right, bottom and top border.
tkvAlleHilfslinien& dieDruckRandLinien();
// Reads the margins and appends the four lines.
void DruckRandLinienErzeugen();
// Reads the margins again and moves the first four lines to them; the callers render anew.
void DruckRandLinienSetzen();
// Moves the first four lines to the plan area with the margins last read (the plan area may have
// moved since).
void DruckRandLinienAusrichten();
// Draws one line: only with the print-border option on and in the layout display (`layout`),
// black and dash-dot-dot, clipped to the world under the screen rectangle.
void DruckRandLinieZeichnen(tkvHilfslinie* linie, HDC dc, const tWeltAbbildung& a, const RECT& schirm, bool layout);
