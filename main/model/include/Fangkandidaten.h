// The candidate procedures through which elements offer their snap points and lines to the
// plan's snap search. The search sets the catch radius before it asks the elements and
// receives every candidate within it; the elements only test their own points and lines.
#pragma once
#include <cstdint>

#include "Vektoren.h"

class tkvSelektierbares;
class tkvEinGeschoss;

// What a snap point belongs to, handed back to the caller unchanged.
struct tFanginfo {
    void* Objekt = nullptr;
    uint8_t InfoArt = 0;
    uint8_t Nebenwert = 0;
    int16_t Index = 0;
    int32_t Wert = 0;
};

// Result kinds, higher is better.
constexpr uint8_t FangartPunkt = 3;
constexpr uint8_t FangartStrecke = 2;

// The snap search as the candidates reach it; installed by the construction input.
class tFangpunktEmpfaenger {
public:
    virtual ~tFangpunktEmpfaenger() = default;
    virtual void NeuerFangpunkt(const tV2& punkt, const tV2& richtung, uint8_t fangart, float abstand,
                                const tFanginfo& info, tkvSelektierbares* element) = 0;
};
void FangpunktEmpfaengerSetzen(tFangpunktEmpfaenger* empfaenger);
// The catch radius of the running search (model units).
void FangradiusSetzen(float r);
float Fangradius();

// Offers Q as a point of the element when it lies within the radius of P.
void PunktfangKandidat(const tV2& p, const tV2& q, void* objekt, uint8_t infoArt, uint8_t nebenwert, int16_t index,
                       tkvSelektierbares* element);
// Offers the segment a-b for line snapping; a segment of no length is not offered.
void StreckenfangKandidat(const tV2& p, const tV2& a, const tV2& b, tkvSelektierbares* element);
// The line {X : n.X = c} (n a unit normal) from basis along (n.y, -n.x), length l when begrenzt.
// Punktmodus offers P itself as a point near the line; otherwise the foot point as a line snap.
void GeradenfangKandidat(bool punktmodus, const tV2& p, const tV2& basis, const tV2& n, float c, float l,
                         bool begrenzt, void* objekt, uint8_t infoArt, tkvSelektierbares* element);

// Element kinds kept beside the wall lists (supports, chimneys, slabs, roofs) offer a storey's
// snap points (strecke false) or snap lines (true) through a snap layer each registers once; the
// building's snap source asks every layer after the walls.
using tFangSchicht = void (*)(tkvEinGeschoss* geschoss, const tV2& p, bool strecke);
void FangSchichtAnmelden(tFangSchicht schicht);
void FangSchichtenBefragen(tkvEinGeschoss* geschoss, const tV2& p, bool strecke);
