// Roofs for the timber tests: the 10 x 6 m gable and hip roofs at 45 degrees with known timber
// sizes, and the timber of a roof counted by kind.
#pragma once

#include <map>

#include "DachTestHilfen.h"
#include "HolzIntern.h"

namespace holztest {
constexpr double kPi = 3.14159265358979323846;
// The 10 x 6 m roof at 45 degrees, gabled at its short sides or hipped all round, computed.
DACH_Struktur* Satteldach();
DACH_Struktur* Walmdach();
// Sets the timber sizes and switches of the tests: rafters 8 x 20 at 80, hips 12 x 20, ridge
// purlin 12 x 20, foot purlins 12 x 14, collar beams 8 x 20, every kind switched on.
void Holzmasse(DACH_Struktur* d);
std::map<int32_t, int> ArtenZaehlen(const DACH_Struktur* d);
std::vector<const DACH_Balken*> Balken(const DACH_Struktur* d, int32_t typ);
}  // namespace holztest
