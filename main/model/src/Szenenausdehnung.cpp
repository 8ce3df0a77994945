// The extent of the scene as the views measure it: the box to show everything and the near and
// far distances along a line of sight.
#include <algorithm>
#include <cmath>

#include "GanzeWelt.h"
#include "Modellhilfen.h"
#include "Planbereich.h"

namespace {

float DotSzenenausdehnung(const tV3& a, const tV3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct tSpanne {
    float lo, hi;
    void Nehmen(float a) {
        lo = std::min(lo, a);
        hi = std::max(hi, a);
    }
};

// The eight corners of the box projected on the direction widen the span.
void BoxEntlangRichtung(const tV3& mi, const tV3& ma, const tV3& d, tSpanne& s) {
    for (int i = 0; i < 8; ++i)
        s.Nehmen(DotSzenenausdehnung({(i & 1) ? ma.x : mi.x, (i & 2) ? ma.y : mi.y, (i & 4) ? ma.z : mi.z}, d));
}

void QuelleEntlangRichtung(tSzenenbox quelle, void* info, const tV3& d, tSpanne& s) {
    tV3 mi, ma;
    if (quelle && quelle(info, mi, ma)) BoxEntlangRichtung(mi, ma, d, s);
}

}  // namespace

tSzenenquellen& Szenenquellen() {
    static tSzenenquellen quellen;
    return quellen;
}

float& StandardWandhoehe() {
    static float hoehe = 3.0f;
    return hoehe;
}

bool GetMinMax(void* info, tV3& minimum, tV3& maximum) {
    const tSzenenquellen& q = Szenenquellen();
    tV3 mi, ma;
    if (q.Objekte && q.Objekte(info, mi, ma)) {
        tV3 gmi, gma;
        const bool gebaeude = q.Gebaeude && q.Gebaeude(info, gmi, gma);
        if (gebaeude) {
            mi = {std::min(mi.x, gmi.x), std::min(mi.y, gmi.y), std::min(mi.z, gmi.z)};
            ma = {std::max(ma.x, gma.x), std::max(ma.y, gma.y), std::max(ma.z, gma.z)};
        }
        minimum = mi;
        maximum = ma;
        return gebaeude;
    }
    if (q.Gebaeude && q.Gebaeude(info, mi, ma)) {
        minimum = mi;
        maximum = ma;
        return true;
    }
    const tBereichF& blatt = Planblatt().Bereich;
    minimum = {0, 0, 0};
    maximum = {blatt.x + blatt.breite, blatt.y + blatt.hoehe, StandardWandhoehe()};
    return false;
}

void SichtweitenAusSzene(void* info, const tV3& auge, const tV3& ziel, bool mitFern, float& fern, float& distanz,
                         float& nah) {
    tV3 d{auge.x - ziel.x, auge.y - ziel.y, auge.z - ziel.z};
    const float l = std::sqrt(DotSzenenausdehnung(d, d));
    if (l > 0) d = {d.x / l, d.y / l, d.z / l};
    const float a = DotSzenenausdehnung(auge, d);
    const float t = DotSzenenausdehnung(ziel, d);
    tSpanne s{a, a};
    const tSzenenquellen& q = Szenenquellen();
    float hoehe = 0;
    if (LandschaftAnzeigen() && GelaendeHoeheAbfragen(ziel.x, ziel.y, hoehe)) {
        s.Nehmen(std::fabs(hoehe - ziel.z) + t);
        QuelleEntlangRichtung(q.Terrainformen, info, d, s);
    }
    QuelleEntlangRichtung(q.Objekte, info, d, s);
    QuelleEntlangRichtung(q.Wandlisten, info, d, s);
    QuelleEntlangRichtung(q.GlobaleSammlung, info, d, s);
    QuelleEntlangRichtung(q.Terrain, info, d, s);
    nah = (s.lo - t) * 0.9f;
    if (mitFern) fern = std::max(fern, s.hi - t) * 1.1f;
    SichtweitenBegrenzen(nah, distanz, fern);
}
