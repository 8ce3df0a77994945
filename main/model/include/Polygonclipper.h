// Outline operations through the engine's clipper of polygons with holes: intersection,
// outline minus hole, and the clip areas of a wall face. Every operation needs two outlines of
// more than two points; the engine's minimum point distance is 0.001 during the clip and is
// restored afterwards.
#pragma once
#include <cstdint>

#include "Basispolygon.h"
#include "kvclip.h"

// The engine's clip with every failure turned into false (count 0, no result).
bool PolHolsClippenSicher(const kvpolholtyp* clipObjekt, int32_t anzahl, const kvpolholtyp* subjekte, int32_t option,
                          kvpolholtyp*& ergebnis, int32_t& n, int32_t operation);

// The part of b within a; a copy of a when nothing results. Nil on bad input.
tBasispolygon* PolygonVerschneidung(const tBasispolygon* a, const tBasispolygon* b);
// a with b cut out as a hole; a copy of a when nothing results.
tBasispolygon* PolygonMinusLoch(const tBasispolygon* a, const tBasispolygon* b);
// As PolygonMinusLoch, every result handed over (freed by the caller with kvFreePolHols2D).
bool PolygonMitLoch(const tBasispolygon* a, const tBasispolygon* b, int32_t& n, kvpolholtyp*& ergebnis);
// As PolygonVerschneidung, every result handed over.
bool PolygonOhneLoch(const tBasispolygon* a, const tBasispolygon* b, int32_t& n, kvpolholtyp*& ergebnis);

// The face data every clip area of a wall face carries.
struct tKlippflaechenQuelle {
    void* Segment = nullptr;
    uint8_t Clipdaten[52] = {};
    void* Materialliste = nullptr;
    void* Daten = nullptr;
};
// The parts of b within a as counter-clockwise clip areas of the face (a itself when nothing
// results); n of them in a new array, each area and the array the caller's. Nil on bad input.
tClipAreaPoly** KlippflaechenAusSegment(const tBasispolygon* a, const tBasispolygon* b, int32_t& n,
                                        const tKlippflaechenQuelle& segment);
