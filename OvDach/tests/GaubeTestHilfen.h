// Shared helpers of the dormer tests: the 10 x 6 m gable roof at 45 degrees, dormers created on
// its south face from clicks, and the dialog texts the dormer code reads.
#pragma once

#include <string>

#include "DachTestHilfen.h"
#include "Gaube.h"
#include "GaubeIntern.h"

namespace gaubetest {
// Gables at x = 0 and x = 10, the storey ceiling at 2 m; the south face (falling towards y = 0) is returned in *sued.
DACH_Struktur* Satteldach(int32_t* sued);
// The dialog texts of the dormer code (display names, standards keys, error texts), with the
// settings file at the given path ("" none).
void Texte(const std::string& ini);
// A dormer of type index t made from two clicks (metres) along y on the given face.
GAUBE* Gaube(int32_t t, DACH_Struktur* dach, int32_t flaeche, float x0, float x1, float y, float y3 = -1);
// The roof takes the dormers and computes.
bool Rechnen(DACH_Struktur* dach, std::initializer_list<GAUBE*> gauben);
}  // namespace gaubetest
