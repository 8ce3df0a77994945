// The adder the masonry claddings build their faces with: point chains, plan polygons with
// holes and contours become contours of one face, each point at a given height with planar
// texture coordinates (x / sx, y / sy); a contour with holes, or the outside of a polygon, can
// be filled with triangles.
#pragma once
#include <cstdint>
#include <vector>

#include "RoomWallAdder.h"
#include "Vektoren.h"
#include "kvclip.h"

class TCollection;
class tkvKontur;

// A plan outline with holes: ring 0 the outline, the others its holes.
using tPolygonMitLoechern = std::vector<std::vector<tV2>>;
// The engine's record of a plan polygon with holes as rings of points.
tPolygonMitLoechern PolygonAusSatz(const kvpolholtyp& satz);

// Plane outlines and holes cut into triangles. A vertex of the result is one of the points
// given, or lies where two given edges cross: (1 - t) a + t b of the points a and b.
class tTriangulierer {
public:
    explicit tTriangulierer(int32_t kapazitaet);
    // Starts a hole (false when nothing was given before it).
    bool StarteNeueKontur(int32_t anzahl);
    void NeuerPunkt2D(const tV2& p);
    // A whole hole.
    void AddxyPoly2D(const tV2* punkte, int32_t anzahl);
    bool Triangulieren();

    struct tEcke {
        int32_t a = 0, b = 0;   // indices of the points given; a == b for a given point
        float t = 0;
    };
    const std::vector<tEcke>& Ecken() const { return ecken_; }
    const std::vector<int32_t>& Dreiecke() const { return dreiecke_; }   // three corners each
    tV2 Position(const tEcke& e) const;

private:
    std::vector<tV2> punkte_;
    std::vector<int32_t> konturAnfaenge_;
    std::vector<tEcke> ecken_;
    std::vector<int32_t> dreiecke_;
};

class tKonturTriangulierer {
public:
    explicit tKonturTriangulierer(int32_t kapazitaet) : derTriangulierer(kapazitaet) {}
    // The segments' start points, as the outline or (alsLoch) as a hole.
    void AddKontur(const tkvKontur& kontur, bool alsLoch);
    // Every triangle as a contour of its own; false when the triangulation fails.
    bool Ausschneiden(class tMauerwerkAdder& adder, float z, float sx, float sy);
    tTriangulierer derTriangulierer;
};

class tMauerwerkAdder : public tkvRoomWallAdder {
public:
    tMauerwerkAdder() : tkvRoomWallAdder(100, 100) {}

    // The plain contour that separates rings of one face.
    void NeueKontur() { StarteNeueKontur(-1, 0, 0, 0); }
    // A contour whose hole looks into the room with this number.
    void NeueMarkierteKontur(int32_t raum) { StarteNeueKontur(raum, 0, kvRoomConKind1, 0); }

    // Points of three floats (x, y, z), each at its own height.
    void AddV3ArrayEX(int32_t anzahl, const float* punkte, float sx, float sy);
    void AddV3Array(int32_t anzahl, const float* punkte, float sx, float sy) { AddV3ArrayEX(anzahl, punkte, sx, sy); }
    // Wall height points: x, y and the height, 12 bytes each.
    void AddWHPArray(int32_t anzahl, const tV3* punkte, float sx, float sy) {
        AddV3ArrayEX(anzahl, &punkte->x, sx, sy);
    }
    // Ring after ring, a new plain contour before every ring but the first.
    void AddPolHol2D(const tPolygonMitLoechern& polygon, bool umgekehrt, float z, float sx, float sy);
    void AddxyPolygon(const std::vector<tV2>& punkte, float z, bool umgekehrt, float sx, float sy);
    // The start points of the contour's segments in chain order.
    void AddKontur(const tkvKontur& kontur, bool umgekehrt, float z, float sx, float sy);
    // The contour filled with triangles, the contours of loecher cut out; without a hole
    // collection, or when the triangulation fails, the plain outline.
    void AddKonturEX(const tkvKontur& kontur, bool umgekehrt, const TCollection* loecher, float z, float sx,
                     float sy);
    // The area between a rectangle round everything collected so far and the polygon's
    // outline, as triangles.
    void AddPolHol2DAlsBegrenzer(const tPolygonMitLoechern& polygon, float z, float sx, float sy);

    void PunktXY(float x, float y, float z, float sx, float sy) { PunktHinzufuegen({x, y, z, x / sx, y / sy}); }
};
