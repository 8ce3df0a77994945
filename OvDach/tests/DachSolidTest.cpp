// Roofs that carry their own faces (kind 13, framed by a solid model): computation keeps the
// faces and builds the interior below them, the skins before the dormer pass wait in the buffer
// until the consumers are done, mirroring keeps the faces facing out, stored members move along.
#include <gtest/gtest.h>

#include <cmath>

#include "DachElemente.h"
#include "DachTestHilfen.h"

namespace {
// The 10 x 6 m hip roof at 45 degrees, computed, then turned into a roof carrying its faces.
DACH_Struktur* SolidDach() {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    EXPECT_EQ(BerechneDasDachNeu(d, 0), 1);
    d->art = kDachSolid;
    d->neuBerechnen = 1;
    return d;
}

double PlanFlaeche(const DachHaut* h, const DACH_Flaeche& f) {
    double s = 0;
    for (int32_t k = f.ersteKante; k < f.ersteKante + f.kantenAnzahl; ++k) {
        const DACH_Punkt& a = h->punkte[h->kanten[k].start];
        const DACH_Punkt& b = h->punkte[h->kanten[k].ende];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2;
}

TEST(DachSolid, ComputationKeepsTheFacesAndLowersTheInterior) {
    DACH_Struktur* d = SolidDach();
    const int32_t flaechen = d->aussen->flaechenAnzahl;
    ASSERT_EQ(flaechen, 4);
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    EXPECT_EQ(d->neuBerechnen, 0);
    EXPECT_EQ(d->aussen->flaechenAnzahl, flaechen);
    // The interior: each face lowered vertically by 20 / cos 45 = 28.28 cm, faces of kind 2.
    ASSERT_EQ(d->innen->flaechenAnzahl, flaechen);
    for (int32_t f = 0; f < flaechen; ++f) {
        const DACH_Flaeche& a = d->aussen->flaechen[f];
        const DACH_Flaeche& i = d->innen->flaechen[f];
        EXPECT_EQ(i.art, 2);
        for (int32_t k = 0; k < a.kantenAnzahl; ++k) {
            const DACH_Punkt& p = d->aussen->punkte[d->aussen->kanten[a.ersteKante + k].start];
            const DACH_Punkt& q = d->innen->punkte[d->innen->kanten[i.ersteKante + k].start];
            EXPECT_NEAR(q.x, p.x, 1e-9);
            EXPECT_NEAR(q.y, p.y, 1e-9);
            EXPECT_NEAR(p.z - q.z, 20 / std::cos(3.14159265358979 / 4), 1e-6);
        }
    }
    // Clean: a second call changes nothing.
    d->innen->punkte[0].z = 1234;
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    EXPECT_EQ(d->innen->punkte[0].z, 1234);
    dachtest::Freigeben(d);
}

TEST(DachSolid, SkinsComeBackFromTheBuffer) {
    DACH_Struktur* d = SolidDach();
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    const double z = d->aussen->punkte[0].z;
    // What a consumer left in the skins goes; the buffered skins come back once.
    d->aussen->punkte[0].z = z + 500;
    HoleDachFlaechenAusBuffer(d);
    EXPECT_EQ(d->aussen->punkte[0].z, z);
    d->aussen->punkte[0].z = z + 500;
    HoleDachFlaechenAusBuffer(d);
    EXPECT_EQ(d->aussen->punkte[0].z, z + 500);
    // The buffer serves only the roof it was filled for, and only a roof of this kind.
    d->neuBerechnen = 1;
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    DACH_Struktur* andere = SolidDach();
    andere->aussen->punkte[0].z = -7;
    HoleDachFlaechenAusBuffer(andere);
    EXPECT_EQ(andere->aussen->punkte[0].z, -7);
    d->art = kDachWalm;
    d->aussen->punkte[0].z = -8;
    HoleDachFlaechenAusBuffer(d);
    EXPECT_EQ(d->aussen->punkte[0].z, -8);
    d->art = kDachSolid;
    // A freed roof takes its buffer with it.
    dachtest::Freigeben(d);
    HoleDachFlaechenAusBuffer(andere);
    EXPECT_EQ(andere->aussen->punkte[0].z, -7);
    dachtest::Freigeben(andere);
}

TEST(DachSolid, ClippingPolygonsKeepTheirCacheAndTheSkins) {
    DACH_Struktur* d = SolidDach();
    kvroofsurftyp* a = nullptr;
    int32_t n = 0;
    ASSERT_EQ(GetRoofOutsidePolygons(d, 0, &a, &n), 1);
    EXPECT_EQ(n, 4);
    kvroofsurftyp* b = nullptr;
    ASSERT_EQ(GetRoofOutsidePolygons(d, 0, &b, &n), 1);
    EXPECT_EQ(a, b);
    // Both interior variants from the lowered faces.
    for (int32_t variante : {0, 1}) {
        kvroofsurftyp* i = nullptr;
        ASSERT_EQ(GetRoofInsidePolygons(d, variante, &i, &n), 1);
        EXPECT_EQ(n, 4);
        EXPECT_NEAR(i[0].d, a[0].d - 0.2, 1e-4);  // 28.28 cm lower, measured along the normal
    }
    EXPECT_EQ(d->aussen->flaechenAnzahl, 4);
    dachtest::Freigeben(d);
}

TEST(DachSolid, MirroringKeepsFacesFacingOut) {
    DACH_Struktur* d = SolidDach();
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    ASSERT_EQ(Zozo32TransformHandle(d, 0, nullptr, -1, 0, 0, 1, 0, 0), 1);
    EXPECT_EQ(d->neuBerechnen, 1);
    for (int32_t f = 0; f < d->aussen->flaechenAnzahl; ++f) {
        const DACH_Flaeche& fl = d->aussen->flaechen[f];
        EXPECT_GT(PlanFlaeche(d->aussen, fl), 0) << f;
        EXPECT_GT(fl.normale[2], 0.7) << f;
        EXPECT_LE(d->aussen->punkte[d->aussen->kanten[fl.ersteKante].start].x, 1e-9);
    }
    // Recomputed, the mirrored roof keeps its faces and its interior below them.
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    EXPECT_EQ(d->aussen->flaechenAnzahl, 4);
    EXPECT_EQ(d->innen->flaechenAnzahl, 4);
    dachtest::Freigeben(d);
}

TEST(DachSolid, StoredMembersMoveWithTheRoof) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    d->gen.balkenGespeichert = 1;
    int err = 0;
    DACH_Balken* frei = pDachBalkenZeiger(0, d, &err);
    *frei = DACH_Balken{};
    frei->typ = kBalkenFrei;
    frei->anfang[0] = 100, frei->anfang[1] = 50;
    frei->richtung = 10;
    frei->n = 1;
    frei->umrissA1 = new float[3]{200, 0, 30};
    d->balkenAnzahl = 1;
    DACH_Balken* rahmen = pDachBalkenZeiger(1, d, &err);
    *rahmen = DACH_Balken{};
    rahmen->typ = kBalkenFrei;
    rahmen->art = 9877;
    rahmen->anfang[0] = 1, rahmen->anfang[1] = 0, rahmen->anfang[2] = 10;  // x axis, origin x
    rahmen->ende[0] = 0, rahmen->ende[1] = 1, rahmen->ende[2] = 20;        // y axis, origin y
    d->balkenAnzahl = 2;
    // A quarter turn about the origin, then 1 m along x.
    ASSERT_EQ(Zozo32TransformHandle(d, 0, nullptr, 0, 1, -1, 0, 1, 0), 1);
    frei = &d->balken[0];
    EXPECT_NEAR(frei->anfang[0], -50 + 100, 1e-4);
    EXPECT_NEAR(frei->anfang[1], 100, 1e-4);
    EXPECT_NEAR(frei->anfang[2], 0, 1e-9);
    EXPECT_NEAR(frei->richtung, 100, 1e-4);
    EXPECT_NEAR(frei->umrissA1[0], 100, 1e-4);
    EXPECT_NEAR(frei->umrissA1[1], 200, 1e-4);
    EXPECT_NEAR(frei->umrissA1[2], 30, 1e-9);
    // The frame: axes turned, origin turned and moved.
    rahmen = &d->balken[1];
    const float soll[6] = {0, -1, -20 + 100, 1, 0, 10};
    const float ist[6] = {rahmen->anfang[0], rahmen->anfang[1], rahmen->anfang[2],
                          rahmen->ende[0], rahmen->ende[1], rahmen->ende[2]};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(ist[i], soll[i], 1e-4) << i;
    dachtest::Freigeben(d);
}

TEST(DachSolid, FramedRoofHandsOverItsPlacement) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    int err = 0;
    DACH_Balken* rahmen = pDachBalkenZeiger(0, d, &err);
    *rahmen = DACH_Balken{};
    rahmen->typ = kBalkenFrei;
    rahmen->art = 9877;
    rahmen->anfang[2] = 300;  // frame of zero axes: taken as the identity, origin (300, 40)
    rahmen->ende[2] = 40;
    d->balkenAnzahl = 1;
    // Timber mode: the placement element in the solid's frame.
    d->gen.holzModus = 1;
    DachPolyListen l;
    DachHolzElementeErzeugen(d, &l, &err);
    ASSERT_EQ(err, 0);
    ASSERT_EQ(l.elemente.size(), 1u);
    const DachPolyElement& e = l.elemente[0];
    EXPECT_EQ(e.typ, 9877);
    EXPECT_NEAR(e.matrix[9], 300, 1e-9);
    EXPECT_NEAR(e.matrix[10], 40, 1e-9);
    EXPECT_FLOAT_EQ(d->balken[0].anfang[0], 1);
    EXPECT_FLOAT_EQ(d->balken[0].ende[1], 1);
    // Timber mode 0: no timber, yet the store is never empty for a framed roof.
    d->gen.holzModus = 0;
    l = DachPolyListen{};
    DachHolzElementeErzeugen(d, &l, &err);
    ASSERT_EQ(l.elemente.size(), 1u);
    EXPECT_EQ(l.elemente[0].typ, 36);
    // Without the frame member nothing.
    d->balken[0].art = 0;
    l = DachPolyListen{};
    DachHolzElementeErzeugen(d, &l, &err);
    EXPECT_TRUE(l.elemente.empty());
    dachtest::Freigeben(d);
}
}  // namespace
