// Solids of the timber members: rafter profiles, hip halves, purlin heads, user beams, and the
// purlin ends at the verges and gables.
#include <gtest/gtest.h>

#include <cmath>

#include "HolzTestHilfen.h"

namespace {
using holztest::kPi;

DACH_Balken Sparren(double laenge, double neigung, std::initializer_list<float> schnitt) {
    DACH_Balken b;
    b.typ = kBalkenSparren;
    b.laenge = static_cast<float>(laenge), b.neigung = static_cast<float>(neigung);
    b.breite = 8, b.hoehe = 20;
    int i = 0;
    for (float s : schnitt) b.schnitt[i++] = s;
    return b;
}

// A world point of an element's vertex record (first or second point).
std::array<double, 3> Welt(const DachPolyListen& l, const DachPolyElement& e, int k, bool erster) {
    const double* p = erster ? l.koor[e.ersteKoor + k].oben : l.koor[e.ersteKoor + k].unten;
    const double* m = e.matrix;
    return {p[0] * m[0] + p[1] * m[3] + p[2] * m[6] + m[9], p[0] * m[1] + p[1] * m[4] + p[2] * m[7] + m[10],
            p[0] * m[2] + p[1] * m[5] + p[2] * m[8] + m[11]};
}

TEST(HolzKoerper, RafterProfile) {
    const double d = 20 / std::cos(kPi / 4) - 0.5;
    DachPolyListen l;
    int err = 0;
    // A plumb foot cut 0.5 short of the underside, then a level seat that meets it.
    ASSERT_EQ(SparrenPolyElement(Sparren(400, 45, {0, 0, 0, static_cast<float>(d), 90, 0, 90}), &l, &err), 1);
    ASSERT_EQ(l.elemente.size(), 1u);
    const DachPolyElement& e = l.elemente[0];
    EXPECT_EQ(e.typ, kBalkenSparren);
    ASSERT_EQ(e.koorAnzahl, 5);
    // The member starts at the origin and runs along x: world x and z are the profile's.
    const auto p4 = Welt(l, e, 4, true), p3 = Welt(l, e, 3, true), p1 = Welt(l, e, 1, true);
    EXPECT_NEAR(p4[0], 0, 1e-5);
    EXPECT_NEAR(p4[2], -d, 1e-5);
    EXPECT_NEAR(p3[0], 0.5, 1e-5);
    EXPECT_NEAR(p3[2], -d, 1e-5);
    EXPECT_NEAR(p1[0], 400 * std::cos(kPi / 4), 1e-4) << "the head on the top edge";
    EXPECT_NEAR(p1[2], 400 * std::sin(kPi / 4), 1e-4);
    EXPECT_NEAR(Welt(l, e, 0, true)[1] - Welt(l, e, 0, false)[1], -8, 1e-9) << "first points on the right side";
    // In the element x runs along the rafter: its extent is the rafter's length.
    EXPECT_NEAR(l.koor[e.ersteKoor + 1].oben[0], 400, 1e-4);

    // A 30 degree side cut at the foot: the side faces' foot points 2 tan 30 x 4 apart.
    l = DachPolyListen{};
    ASSERT_EQ(SparrenPolyElement(Sparren(400, 45, {30, 0, 10, static_cast<float>(d), 90, 0, 90}), &l, &err), 1);
    EXPECT_NEAR(Welt(l, l.elemente[0], 0, true)[0] - Welt(l, l.elemente[0], 0, false)[0], 2 * std::tan(kPi / 6) * 4,
                1e-5);

    // A head before its foot: no element and no error.
    l = DachPolyListen{};
    EXPECT_EQ(SparrenPolyElement(Sparren(0.5, 45, {0, 60, 10, static_cast<float>(d), 90, 0, 90}), &l, &err), 0);
    EXPECT_TRUE(l.elemente.empty());
    EXPECT_EQ(err, 0);
}

TEST(HolzKoerper, HipHalvesFollowTheirBevels) {
    DACH_Struktur* d = holztest::Walmdach();
    int err = 0;
    GratsparrenAutomatischVerlegen(d, &err);
    ASSERT_EQ(d->balkenAnzahl, 4);
    DACH_Balken grat = d->balken[0];
    DachPolyListen l;
    GratsparrenPolyElemente(grat, &l, &err);
    EXPECT_EQ(l.elemente.size(), 2u);
    // The half towards a face at bevel 0 has no solid.
    grat.schnitt[5] = 0;
    l = DachPolyListen{};
    GratsparrenPolyElemente(grat, &l, &err);
    ASSERT_EQ(l.elemente.size(), 1u);
    // The left half runs from the axis to half a width left of it, in the rafter's plan frame.
    const auto a = Welt(l, l.elemente[0], 1, true), b = Welt(l, l.elemente[0], 1, false);
    const double r = grat.richtung * kPi / 180;
    EXPECT_NEAR((b[0] - a[0]) * -std::sin(r) + (b[1] - a[1]) * std::cos(r), 6, 1e-4);
    EXPECT_EQ(err, 0);
    dachtest::Freigeben(d);
}

TEST(HolzKoerper, PurlinHeads) {
    struct Fall {
        int kopf;
        int paare;
    };
    const Fall faelle[] = {{0, 4}, {1, 6}, {2, 34}};
    for (const Fall& f : faelle) {
        DACH_Balken b;
        b.typ = kBalkenFusspfette;
        b.anfang[0] = 100, b.anfang[2] = 50;
        b.laenge = 500, b.breite = 12, b.hoehe = 14;
        b.schnitt[1] = b.schnitt[2] = static_cast<float>(f.kopf);
        DachPolyListen l;
        int err = 0;
        PfettePolyElementErzeugen(b, &l, &err);
        ASSERT_EQ(l.elemente.size(), 1u);
        EXPECT_EQ(l.elemente[0].typ, kBalkenFirstpfette) << "every purlin solid is of the ridge purlin's kind";
        EXPECT_EQ(l.elemente[0].koorAnzahl, f.paare);
        // The profile's origin is the middle of the underside at the start.
        const auto p = Welt(l, l.elemente[0], 0, true);
        EXPECT_NEAR(p[0], 100, 1e-6);
        EXPECT_NEAR(p[2], 50 + 14, 1e-6);
    }
    const double soll[17][2] = {{0, 100},     {0, 80},     {10, 80},    {11.02, 72.24}, {14.02, 65.00}, {18.79, 58.79},
                                {25.00, 54.02}, {32.24, 51.02}, {40, 50},  {40, 40},       {47.76, 38.98}, {55.00, 35.98},
                                {61.21, 31.21}, {65.98, 25.00}, {68.98, 17.76}, {70, 10}, {70, 0}};
    const auto profil = PfettenkopfProfil(100);
    ASSERT_EQ(profil.size(), 17u);
    for (int i = 0; i < 17; ++i) {
        EXPECT_NEAR(profil[i][0], soll[i][0], 0.01) << i;
        EXPECT_NEAR(profil[i][1], soll[i][1], 0.01) << i;
    }
}

TEST(HolzKoerper, UserBeamOutlines) {
    struct Fall {
        int32_t n, m;
        size_t elemente;
    };
    const Fall faelle[] = {{4, 2, 1}, {4, 3, 2}, {2, 2, 0}};
    for (const Fall& f : faelle) {
        DACH_Balken b;
        b.typ = kBalkenFrei;
        b.anfang[0] = 100, b.anfang[1] = 200, b.anfang[2] = 300;
        b.richtung = 30, b.neigung = 20, b.drehung = 10;
        std::vector<float> a1, a2, b1, b2;
        for (int i = 0; i < f.n; ++i) a2.insert(a2.end(), {100.0f + i, 200.0f + 2 * i, 300}), a1.insert(a1.end(), {100.0f + i, 200.0f + 2 * i, 320});
        for (int i = 0; i < f.m; ++i) b2.insert(b2.end(), {50.0f + i, 60, 70}), b1.insert(b1.end(), {50.0f + i, 60, 90});
        b.n = f.n, b.umrissA1 = a1.data(), b.umrissA2 = a2.data();
        b.m = f.m, b.umrissB1 = b1.data(), b.umrissB2 = b2.data();
        DachPolyListen l;
        int err = 0;
        FreibalkenInPolyElemente(b, &l, &err);
        ASSERT_EQ(l.elemente.size(), f.elemente);
        if (f.elemente == 0) continue;
        // The first outline comes first and its points come back where they were given.
        EXPECT_EQ(l.elemente[0].koorAnzahl, f.n);
        const auto p = Welt(l, l.elemente[0], 1, true), q = Welt(l, l.elemente[0], 1, false);
        EXPECT_NEAR(p[0], 101, 1e-3);
        EXPECT_NEAR(p[1], 202, 1e-3);
        EXPECT_NEAR(p[2], 300, 1e-3);
        EXPECT_NEAR(q[2], 320, 1e-3);
        b.umrissA1 = b.umrissA2 = b.umrissB1 = b.umrissB2 = nullptr;
    }
    // Member points enter at 1e-5, rounded half up.
    const float p[3] = {12.345675f, 0, 0};
    const double eins[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    double q[3];
    BalkenpunktTransformieren(p, eins, q);
    EXPECT_NEAR(q[0], 12.34568, 1e-9);
}

TEST(HolzKoerper, UnknownKindsMakeNothing) {
    DACH_Struktur* d = holztest::Satteldach();
    for (int32_t typ : {33, 50}) {
        int err = 0;
        DACH_Balken* b = holz::NeuerBalken(d, &err);
        b->typ = typ, b->laenge = 100, b->breite = 8, b->hoehe = 20;
        ++d->balkenAnzahl;
    }
    DachPolyListen l;
    int err = 0;
    HolzkonstruktionPolyElemente(d, &l, &err);
    EXPECT_TRUE(l.elemente.empty());
    dachtest::Freigeben(d);
}

TEST(HolzKoerper, PurlinEndsAtTheGables) {
    struct Fall {
        int32_t koepfe;
        double ortgangAbstand, ueberstand, hinaus;
        double ende;  // where the end lies afterwards
        int ergebnis;
        int32_t ueberstehend;
    };
    // U = 10 + 8 + 2 with heads, else the overhang: ends short of it move 10 inside the wall.
    const Fall faelle[] = {
        {1, 10, 0, 15, 990, 0, 0},
        {1, 10, 0, 30, 1030, 10, 0},
        {0, 0, 40, 50, 1050, 10, 1},
        {0, 0, 40, -100, 900, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.hinaus);
        DACH_Struktur* d = holztest::Satteldach();
        d->gen.pfettenkoepfeSichtbar = f.koepfe, d->gen.abstandOrtgang = f.ortgangAbstand;
        d->gen.pfettenueberstand = f.ueberstand;
        int err = 0;
        DACH_Balken* b = holz::NeuerBalken(d, &err);
        b->typ = kBalkenFirstpfette, b->flaeche = 0;
        b->anfang[0] = 100, b->anfang[1] = 300;
        b->ende[0] = static_cast<float>(1000 + f.hinaus), b->ende[1] = 300;
        b->laenge = static_cast<float>(900 + f.hinaus);
        ++d->balkenAnzahl;
        holz::Polygon kontur;
        ASSERT_TRUE(holz::DachKonturPolygon(d, &kontur));
        DACH_Balken kopie = d->balken[0];
        EXPECT_EQ(PfettenkopfAbschneiden(f.koepfe ? 20 : 40, kontur, &kopie), f.ergebnis);
        PfettenkoepfeAnDenGiebeseitenAbschneiden(d, &err);
        EXPECT_NEAR(d->balken[0].ende[0], f.ende, 1e-3);
        EXPECT_NEAR(d->balken[0].laenge, f.ende - 100, 1e-3);
        EXPECT_EQ(d->pfettenkoepfeUeberstehend, f.ueberstehend);
        dachtest::Freigeben(d);
    }
}

TEST(HolzKoerper, HeadTypesAtTheVerges) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    for (int i : {1, 3}) {
        dachtest::Seite(d, i, {{0, 90}});
        d->kontur[i].ueberstand = 40;
    }
    holztest::Holzmasse(d);
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    d->gen.pfettenkopftyp = 2;
    int err = 0;
    FirstpfettenAutomatischVerlegen(d, &err);
    ASSERT_EQ(d->balkenAnzahl, 1);
    d->gen.pfettenkoepfeSichtbar = 0;
    DachPfettenKopfTypenSetzen(0, d, &err);
    EXPECT_EQ(d->balken[0].schnitt[1], 0) << "without visible heads nothing changes";
    d->gen.pfettenkoepfeSichtbar = 1;
    DachPfettenKopfTypenSetzen(0, d, &err);
    EXPECT_EQ(d->balken[0].schnitt[1], 2);
    EXPECT_EQ(d->balken[0].schnitt[2], 2);
    dachtest::Freigeben(d);
}
}  // namespace
