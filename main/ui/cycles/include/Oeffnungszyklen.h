// The placement cycles of openings: after the first click of the distance and centred variants
// of the window, door and wall-hole tools, the cycle works out on which wall and where the
// opening goes: at a set distance from a reference point, or at a dividing point between two
// points. The cycle never inserts: the tool finishes once the cycle has ended.
#pragma once
#include <cstdint>

#include "KonstMBManager.h"
#include "Zyklusinterfaces.h"

class tkvUrmauer;

// The placement settings (program-wide): per kind (0 window, 1 door, 2 wall hole) the distance
// and the dividing factor, and the reference edge of the opening (0 the edge towards the wall's
// axis start, 1 the centre, 2 the edge towards the axis end) with its automatic switch.
struct tFTWLEinstellungen {
  float FensterAbstand = 1.0f;
  float TuerLochAbstand = 1.0f;
  float FensterTeilung = 0.5f;
  float TuerLochTeilung = 0.5f;
  uint8_t Referenzkante = 1;
  bool AutoKanteVorgabe = true;
  bool AutoKante = true;
  float Abstand(uint8_t art) const { return art == 0 ? FensterAbstand : TuerLochAbstand; }
  float& Abstand(uint8_t art) { return art == 0 ? FensterAbstand : TuerLochAbstand; }
  float Teilung(uint8_t art) const { return art == 0 ? FensterTeilung : TuerLochTeilung; }
};
tFTWLEinstellungen& FTWLEinstellungen();
// The shift from the reference edge to the centre of an opening of width w.
float FTWLMittenversatz(uint8_t kante, float breite);
// The placement of a kind: the input kind of its construction mode (0 free, 1 at a distance,
// 2 centred, 3 wall holes at a distance).
uint8_t FTWLPlatzierung(uint8_t art);

// The distance dialog of the mouse placement: edits the distance and the reference edge; true
// for OK. The dialogs install it; without one the opening stays where the mouse put it.
using tFTWLAbstandDialog = bool (*)(float& abstand, uint8_t& kante);
void FTWLAbstandDialogSetzen(tFTWLAbstandDialog dialog);

// The distance rule: the point on the wall's axis at distance x from the reference point's foot,
// on the side of the point (the side of increasing axis parameter when they coincide).
tV2 FTWLAbstandsregel(const tkvUrmauer& mauer, const tV2& referenz, const tV2& punkt, float x);

// The cycle of the kind's placement at the start point; nil for the free placement.
tkvFTWLZyklushandlerInterface* FTWLZyklusErzeugen(tkvKonstMBManager* m, const tV2& start, uint8_t art);
