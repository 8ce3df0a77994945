// The 2D line record of plan elements (20 bytes, stored in memory images): line type (below
// the count of plain types a plain line, above it a patterned one), width in millimetres and
// colour as three Singles 0..1.
#pragma once
#include <cstdint>

struct tLiniendaten {
    int32_t Linientyp = 1;
    float Breite = 0.18f;
    float Farbe[3] = {0, 0, 0};
};
constexpr int32_t kLiniendatenGroesse = 20;
void LiniendatenSchreiben(const tLiniendaten& l, uint8_t* ziel);
tLiniendaten LiniendatenLesen(const uint8_t* quelle);
