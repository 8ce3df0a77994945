// Room-book splits of a roof clipper's results: the clipped floor as polygons with holes whose
// rings carry room-book areas, and the roof pieces over it with their heights, each giving its
// area or volume as a value, a formula and a formula text.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Raumbuchflaeche.h"
#include "Vektoren.h"

class tFormel;
class tovpDachclipper;
struct kvroofpol3dtyp;

struct tRBZerlegung {
    // Rings per polygon: each polygon's outer ring first, then its holes.
    std::vector<int32_t> Ringanzahlen;
    std::vector<tRBFlaecheHalter> Flaechen;   // one per ring, in order
    // Volume splits only: per ring its mean height ((lowest + highest) / 2) and its lowest.
    std::vector<float> Mittelhoehen, Tiefsthoehen;
    bool Gueltig = false;

    bool HatFlaechen() const { return !Flaechen.empty(); }
    void Freigeben() { *this = tRBZerlegung{}; }
    // A polygon with its rings (ring 0 the outline) in plan points.
    bool PolygonAnhaengen(const std::vector<std::vector<tV2>>& ringe);
};

// The plan points of an engine ring of n points, each schritt floats (2: x, y; 3: x, y, z).
std::vector<tV2> RingAusPunkten(const float* punkte, int32_t n, int32_t schritt);

// The split of result B (mitB) or A of the clipper; a result standing unchanged (kind 1) is
// split from the clipper's contours, any kind but 1 and 2 gives no area.
void RBZerlegungBauen(const tovpDachclipper& clipper, bool mitB, tRBZerlegung& aus);
// The roof pieces over the contours, their plan areas and heights.
void RB3DZerlegungBauen(const kvroofpol3dtyp* stuecke, int32_t anzahl, tRBZerlegung& aus);

// Polygons joined by "+", each the outer ring's area text less " - (hole)" for its holes; false
// without ring areas.
bool RBFlaechenText(const tRBZerlegung& z, std::string& text, const char* format, float faktor);
tFormel* RBFlaechenFormel(const tRBZerlegung& z, const char* format, float faktor);
float RBFlaechenWert(const tRBZerlegung& z);
// Each ring's height above basis (times faktor) " × " its bracketed area; holes subtracted.
bool RBVolumenText(const tRBZerlegung& z, std::string& text, const char* format, float faktor, float basis);
tFormel* RBVolumenFormel(const tRBZerlegung& z, const char* format, float faktor, float basis);
float RBVolumenWert(const tRBZerlegung& z, float basis);
