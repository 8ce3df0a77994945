// Small routines beside the stair element: squaring the three base points that place a stair,
// the size of a stair handle's stored form, the outline of a polygonal stair, the polygon block a
// 2D view takes over, and widening a bounding pair. None keeps state.
#pragma once
#include <cstdint>

#include "Vektoren.h"

// The stair library's handle queries (the element library OvAusb), bound by name from the program
// folder on first use. An absent library leaves the entries nil: the queries then answer 0 / false.
struct tTreppenbibliothek {
    int32_t (*Treppen32FromHandleEx)(void* handle, void* ziel, int32_t* groesse) = nullptr;
    int32_t (*Treppen32GetPolygon)(void* handle, int32_t* modus, int32_t* anzahl, tV2* punkte) = nullptr;
};
tTreppenbibliothek& Treppenbibliothek();

// Width and length of a stair from its base points A, B, C (in and out): the length is |AB|, the
// width the signed distance of C from the line AB (positive to its left); C moves onto the
// perpendicular through B.
void TreppenRechteckAusDreiPunkten(tV2 (&punkte)[3], float& breite, float& laenge);

// Byte size of a stair handle's stored form; 0 without a handle or when the library fails.
int32_t TreppenHandleGroesse(void* handle);

// A zero-filled global block {P, N, P 16-bit point counts, N points} for a 2D view, which owns it
// from then on. P is the number of leading non-zero counts (at most N); nil when out of memory.
void* PolygoneAlsAnsichtsblock(int32_t anzahlPunkte, int32_t anzahlPolygone, const int32_t* punkteProPolygon,
                               const tV2* punkte);

// The outline of a polygonal stair as a new global block of anzahl points (the caller frees it
// with FreeGlobalNil); false when the stair has no outline or memory runs out. An outline of no
// points answers true without a block.
bool TreppenPolygonHolen(void* handle, int32_t& modus, int32_t& anzahl, tV2*& punkte);

// Widens [minimum, maximum] by a value (a value below the minimum leaves the maximum alone).
void MinMaxWertErweitern(float& minimum, float& maximum, float wert);
