// The camera record: eye, target, up, clipping distances, view angle and window, as cameras
// keep it, check it and repair it.
#pragma once
#include <cstdint>

#include "Vektoren.h"

struct kvworldtyp;

// The camera record (68 bytes stored, all Singles).
struct Kameradaten {
  tV3 Auge, Ziel, Oben{0, 0, 1};
  float Nah = 0.2f, Fern = 1000, Distanz = 1, TanHalb = 0.4663f;
  float Fenster[4] = {-1, -1, 2, 2};   // x, y, width, height on the view plane
};
constexpr int32_t kKameradatenGroesse = 68;
void KameradatenSchreiben(const Kameradaten& k, uint8_t* ziel);
void KameradatenLesen(const uint8_t* quelle, Kameradaten& k);
// Repairs what can be repaired (up vector, distances, angle, window); false when eye and target
// lie closer than 0.01. `repariert` tells whether anything changed.
bool KameradatenPruefen(Kameradaten& k, bool& repariert);
// The viewpoint of a view's world record.
void KameradatenAusWelt(const kvworldtyp& w, Kameradaten& k);
// A view's world record looking through the camera: its window keeps the view's proportions.
void WeltAusKameradaten(const Kameradaten& k, kvworldtyp& w);
