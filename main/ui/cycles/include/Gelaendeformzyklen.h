// The terrain form assistant: a terrain form (hill, ramp, plateau, ...) is placed on a footprint
// entered as a rectangle along the working point's axes, by three points (an edge and the
// width), or by four free corners. The forms and their insertion belong to the terrain.
#pragma once
#include <cstdint>
#include <functional>

#include "KonstMBManager.h"
#include "Zyklushandler.h"

// The footprint of a form: width across, length along, the angle of the width direction, the
// centre, and for a free footprint its four corners.
struct tGelaendeformProps {
  float Breite = 4, Laenge = 4, Winkel = 0;
  bool VierEcken = false;
  tV2 Mitte;
  tV2 Ecken[4];
};
constexpr int32_t kGelaendeformArten = 8;
// The template of each form kind, and the current kind.
tGelaendeformProps& GelaendeformVorlage(uint8_t art);
uint8_t& AktuelleGelaendeform();
// The corners of a footprint: its own with four free corners, else the rectangle round the
// centre, the width along the angle and the length across it.
void EckenAusProps(const tGelaendeformProps& p, tV2 ecken[4]);

// Inserts the form (the terrain fills it; unset: none is made). True when one was inserted.
using tGelaendeformEinfuegen =
    std::function<bool(tkvKonstMBManager* m, const tV2& mitte, uint8_t art, bool strg, const tGelaendeformProps& p)>;
tGelaendeformEinfuegen& GelaendeformEinfuegen();

// The cycle of an assistant variant (0 rectangle, 1 three points, 2 four points); nil for
// other variants.
tkvZyklushandler* TerrAssZyklusErzeugen(tkvKonstMBManager* m, const tV2& start, uint8_t variante);
