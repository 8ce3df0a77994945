// Room-book areas of outlines: an outline decomposed by the room-book library into rectangles and
// right triangles, and the formula a surveyor checks by hand (4.00×2.50 + ½×4.00×1.00).
#pragma once
#include <cstdint>

#include "Vektoren.h"

struct RBPolyArea;
class tFormel;

struct tRBFlaeche {
    RBPolyArea* Teile = nullptr;   // owned by the room-book library
    float Flaeche = 0;             // half the absolute shoelace sum
    bool Zerlegt = false;
};

// Builds the room-book area of the n points; false (and nil) when it cannot be made.
bool RBFlaecheAusPunkten(int32_t n, const tV2* punkte, tRBFlaeche*& flaeche);
void RBFlaecheFreigeben(tRBFlaeche*& flaeche);
// The formula of the pieces, each length printed with the format in the length unit (index as
// the formulas number them) times the factor; nil when the area was not decomposed.
tFormel* FlaechenFormelAusRBFlaeche(const tRBFlaeche* flaeche, const char* format, uint8_t einheit, float faktor);
