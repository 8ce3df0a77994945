// The ceiling closure of a wall with a contour polygon: the strip between the room's clear height
// and the storey's top along the segment, continued over the neighbour walls at its ends, so that
// the slab edge above a shaped wall is closed where no ceiling of a room covers it.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Geschoss.h"
#include "Kontur.h"
#include "RoomWallAdder.h"
#include "Segment.h"
#include "Strecken.h"
#include "Urmauer.h"
#include "Wand.h"

namespace segmentdeckenabschluss_intern {

// The strips stay this far below the storey's top so that they do not touch the slab above.
constexpr float kUnterOberkante = 0.001f;

// Plane to world for a strip standing on the plan line from the origin in the direction.
tMatrix44 StreifenMatrix(const tV2& ursprung, const tV2& richtung) {
    tMatrix44 t, dz, dx, h, m, inv;
    MatrixVerschiebung(t, {-ursprung.x, -ursprung.y, 0});
    MatrixDrehung(dz, 2, -V2Winkel(richtung));
    MatrixDrehung(dx, 0, -std::numbers::pi_v<float> / 2);
    MatrixProdukt(t, dz, h);
    MatrixProdukt(h, dx, m);
    MatrixInverse(m, inv);
    return inv;
}

std::vector<tV2> Band(float x0, float x1, float unten, float oben) {
    return {{x1, unten}, {x1, oben}, {x0, oben}, {x0, unten}};
}

// Where the neighbour's line crosses the segment's line; the given point when they are parallel.
tV2 AufNachbarlinie(const tkvSegment& s, const tkvSegment& nachbar, const tV2& sonst) {
    tV2 p{};
    return GeradenSchnittpunkt(s.gp(0), s.gp(1), nachbar.gp(0), nachbar.gp(1), p) ? p : sonst;
}

tV2 Differenz(const tV2& a, const tV2& b) { return {a.x - b.x, a.y - b.y}; }

bool HatObereNachbarn(tkvEinGeschoss* g) {
    tovpGebaeude* gebaeude = AktuellerAnsichtsbezug ? AktuellerAnsichtsbezug->aktGebaeude() : nullptr;
    if (!gebaeude || !g) return false;
    tkvEinGeschoss *unten = nullptr, *oben = nullptr;
    gebaeude->AngrenzendeGs(g, unten, nullptr, oben);
    return oben != nullptr;
}

}  // namespace segmentdeckenabschluss_intern

void tkvSegment::DeckenAbschlussErstellen(tkvSegment* Startnachbar, tkvSegment* Endnachbar, int32_t Startart,
                                          int32_t Endart, bool startGerade, bool endeGerade, bool volleHoehe) {
    using namespace segmentdeckenabschluss_intern;
    tkvUrmauer* m = dieMauer();
    if (!m || m->dieNachbarnAmAnfang != 1 || m->dieNachbarnAmEnde != 1) return;
    dasDeckenAbschlussPoly.clear();
    dieKappenPolys[0].clear(), dieKappenPolys[1].clear();
    tkvEinGeschoss* g = dieKontur() && dieKontur()->dasGeschoss ? dieKontur()->dasGeschoss : dieGeschossVar;
    if (!g) return;
    float oben = g->GeschossHoehe() - g->derGRec.dieBelagdicke - kUnterOberkante;
    if (volleHoehe || HatObereNachbarn(g)) {
        oben = g->GeschossHoehe() - kUnterOberkante;
        m->reichtInsObereGeschoss = 1;
    }
    const float licht = g->LichteHoehe();
    const tV2 start = gp(0), ende = gp(1);
    dieDeckenAbschlussMatrix = StreifenMatrix(start, Differenz(ende, start));
    tV2 ps = start, pe = ende;
    if (Startart >= 1 && Startart <= 3 && !startGerade && Startnachbar) ps = AufNachbarlinie(*this, *Startnachbar, ps);
    if (Endart >= 1 && Endart <= 3 && !endeGerade && Endnachbar) pe = AufNachbarlinie(*this, *Endnachbar, pe);
    dasDeckenAbschlussPoly = Band(V2Abstand(ps, start), V2Abstand(pe, start), licht, oben);

    if (Startart != 3 && !startGerade && Startnachbar) {
        const tV2 a = Startnachbar->gp(0);
        const tV2 r = Startart == 0 ? Differenz(ps, a) : Differenz(a, Startnachbar->gp(1));
        const float d = V2Abstand(ps, a);
        dieKappenMatrizen[0] = StreifenMatrix(a, r);
        dieKappenPolys[0] = Band(Startart == 2 ? d / 2 : 0, d, licht, oben);
    }
    if (Endart != 3 && !endeGerade && Endnachbar) {
        const tV2 b = Endnachbar->gp(1);
        const float d = V2Abstand(b, pe);
        dieKappenMatrizen[1] = StreifenMatrix(pe, Differenz(b, pe));
        dieKappenPolys[1] = Band(0, Endart == 2 ? d / 2 : d, licht, oben);
    }
}

void tkvSegment::DeckenAbschlussHochziehen(const int32_t* Indextabelle) {
    const tkvUrmauer* m = dieMauer();
    if (!m || !m->ErweiterterMauerabschluss || m->DachclippingBehalten || !m->DeckeAussenInnen) return;
    float su = 1, sv = 1;
    TexturSkalen(dieTexProps, su, sv);
    const float niveau = MeinNiveau(1);
    const float oben = MeinNiveau(4) - niveau;
    const tV2 d{gp(1).x - gp(0).x, gp(1).y - gp(0).y};
    tV2 r{d.y, -d.x};   // right of the segment
    auto streifen = [&](const std::vector<tV2>& poly, const tMatrix44& matrix, const tV2& richtung) {
        if (poly.size() < 3) return;
        tBasispolygon* b = tBasispolygon::CreateAusPunkten(const_cast<tV2*>(poly.data()),
                                                           static_cast<int32_t>(poly.size()) - 1, 4);
        // The texture starts at the strip's first corner in the direction it faces.
        tV3 ursprung{};
        float bester = 0;
        for (int32_t i = 0; i < b->Anzahl; ++i) {
            tV3 w;
            V3Transformiert({b->PunkteFeld[i].x, b->PunkteFeld[i].y, 0}, matrix, w);
            const float t = w.x * richtung.x + w.y * richtung.y;
            if (i == 0 || t < bester) bester = t, ursprung = w;
        }
        tkvRoomWallAdder adder(2, 8);
        adder.EinfacheWandAusKonturPoly(ursprung, *b, 0, oben, 0, 0, su, sv, matrix);
        adder.AddRealRoomWall(static_cast<uint32_t>(std::max(0, derIndex(Indextabelle))), richtung, false, niveau,
                              static_cast<uint32_t>(EID.id));
        delete b;
    };
    streifen(dasDeckenAbschlussPoly, dieDeckenAbschlussMatrix, d);
    streifen(dieKappenPolys[1], dieKappenMatrizen[1], r);
    streifen(dieKappenPolys[0], dieKappenMatrizen[0], {-r.x, -r.y});
}

void tkvSegment::KonturFBOderDecke(tkvRoomWallAdder& adder, const int32_t* Indextabelle, bool decke,
                                   bool mitPolygon, const std::vector<tV2>* polygon, float z) {
    const tkvUrmauer* m = dieMauer();
    if (!m || !m->ErweiterterMauerabschluss) return;
    const int32_t index = std::max(0, derIndex(Indextabelle));
    tkvEinGeschoss* g = m->dieGeschossVar;
    const float z0 = decke && g ? g->LichteHoehe() : 0;
    std::vector<tV3> punkte;
    if (decke && mitPolygon) {
        if (!polygon) return;
        for (const tV2& p : *polygon) punkte.push_back({p.x, p.y, z});
    } else {
        const std::vector<tV2>& umriss = decke ? m->dasDeckenloch : m->dasBodenloch;
        // The floor faces up, the ceiling down: the floor runs counter-clockwise, the ceiling the
        // other way.
        double flaeche = 0;
        for (size_t i = 0; i < umriss.size(); ++i) {
            const tV2& a = umriss[i];
            const tV2& b = umriss[(i + 1) % umriss.size()];
            flaeche += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
        }
        const bool links = flaeche > 0;
        const bool rueckwaerts = decke ? links : !links;
        for (size_t i = 0; i < umriss.size(); ++i) {
            const tV2& p = umriss[rueckwaerts ? umriss.size() - 1 - i : i];
            punkte.push_back({p.x, p.y, z0});
        }
    }
    if (punkte.size() < 3) return;
    for (const tV3& p : punkte) adder.PunktHinzufuegen({p.x, p.y, p.z, p.x, -p.y});
    const tTexturParameter platzierung;
    adder.__AddRoomWall(static_cast<uint32_t>(EID.id), &platzierung, decke ? FlaechenartUnten : FlaechenartOben,
                        static_cast<uint32_t>(index + (decke ? 1 : 0)), false, dasUntereNiveau());
}
