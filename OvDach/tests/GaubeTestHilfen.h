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
// The values that keep a shed dormer 1 m up the south face below the ridge: front 1.5 m high,
// one window 0.2 m high on a sill of 1.1 m.
void Schleppwerte(GAUBE* g);
// The gable roof with a dormer of type index t clicked from x 3.4 to 6.6 m at y 1 m, a shed
// dormer with the values above; both freed when it goes.
struct Aufbau {
    DACH_Struktur* d = nullptr;
    int32_t sued = -1;
    GAUBE* g = nullptr;
    explicit Aufbau(int32_t t = 0);
    ~Aufbau();
    Aufbau(const Aufbau&) = delete;
    Aufbau& operator=(const Aufbau&) = delete;
};
// The roof takes the dormers and computes.
bool Rechnen(DACH_Struktur* dach, std::initializer_list<GAUBE*> gauben);
}  // namespace gaubetest
