// The automatic timber placement on the 10 x 6 m gable and hip roofs: the chain of steps, the
// rafter grid, hips, collar beams and purlins against hand values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "HolzTestHilfen.h"

namespace {
using holztest::ArtenZaehlen;
using holztest::Balken;

using holztest::kPi;

std::vector<double> SparrenX(const DACH_Struktur* d, int32_t flaeche) {
    std::vector<double> x;
    for (const DACH_Balken* b : Balken(d, kBalkenSparren))
        if (b->flaeche == flaeche) x.push_back(b->anfang[0]);
    std::sort(x.begin(), x.end());
    return x;
}

TEST(HolzPlatzierung, GableRoofTimberByKind) {
    DACH_Struktur* d = holztest::Satteldach();
    int err = 0;
    HolzkonstruktionAutomatischVerlegen(d, &err);
    ASSERT_EQ(err, 0);
    std::map<int32_t, int> arten = ArtenZaehlen(d);
    EXPECT_EQ(arten[kBalkenSparren], 28);
    EXPECT_EQ(arten[kBalkenKehlbalken], 14);
    EXPECT_EQ(arten[kBalkenFirstpfette], 1);
    EXPECT_EQ(arten[kBalkenFusspfette], 2);
    EXPECT_EQ(arten.size(), 4u) << "no hips on a gable roof";
    EXPECT_EQ(d->aussen->flaechen[0].sparrenVerlegt, 1);
    EXPECT_EQ(d->aussen->flaechen[1].sparrenVerlegt, 1);

    // Spread evenly between the gables, the outer ones 10 + 4 from them, lined up across the
    // ridge so that the collar beams join pairs.
    const std::vector<double> vorn = SparrenX(d, 0), hinten = SparrenX(d, 1);
    ASSERT_EQ(vorn.size(), 14u);
    EXPECT_NEAR(vorn.front(), 14, 1e-3);
    for (size_t i = 0; i < vorn.size(); ++i) {
        EXPECT_NEAR(vorn[i] + vorn[vorn.size() - 1 - i], 1000, 1e-3);
        EXPECT_NEAR(vorn[i], hinten[i], 1e-3);
    }
    for (const DACH_Balken* b : Balken(d, kBalkenSparren)) {
        // The foot stands 2 back from the eaves line; the plain notch of a rafter under 75 deg.
        EXPECT_NEAR(std::fabs(b->anfang[1] - (b->flaeche == 0 ? 0 : 600)), 2, 1e-3);
        EXPECT_NEAR(b->schnitt[3], 20 / std::cos(kPi / 4) - 0.5, 1e-3);
        EXPECT_FLOAT_EQ(b->schnitt[4], 90);
        EXPECT_FLOAT_EQ(b->schnitt[6], 90);
    }
    for (const DACH_Balken* b : Balken(d, kBalkenKehlbalken)) {
        EXPECT_NEAR(b->anfang[2] + b->hoehe / 2, 200, 1e-3) << "topped at the collar beam height";
        EXPECT_NEAR(b->schnitt[0], 45, 1e-4);
        EXPECT_NEAR(b->schnitt[1], -45, 1e-4);
    }
    dachtest::Freigeben(d);
}

TEST(HolzPlatzierung, RidgePurlinUnderTheRidge) {
    DACH_Struktur* d = holztest::Satteldach();
    int err = 0;
    FirstpfettenAutomatischVerlegen(d, &err);
    ASSERT_EQ(d->balkenAnzahl, 1);
    const DACH_Balken& b = d->balken[0];
    EXPECT_EQ(b.typ, kBalkenFirstpfette);
    EXPECT_NEAR(b.laenge, 1000, 1e-3);
    // The steeper face lowered by the rafter depth above the purlin meets its top edges.
    EXPECT_NEAR(b.anfang[2], 300 - 50.04, 0.01);
    EXPECT_FLOAT_EQ(b.anfang[2], b.ende[2]);
    EXPECT_FLOAT_EQ(b.breite, 12);
    EXPECT_FLOAT_EQ(b.hoehe, 20);
    dachtest::Freigeben(d);
}

TEST(HolzPlatzierung, HipRoofHipsAndFootPurlins) {
    DACH_Struktur* d = holztest::Walmdach();
    int err = 0;
    HolzkonstruktionAutomatischVerlegen(d, &err);
    ASSERT_EQ(err, 0);
    const auto grate = Balken(d, kBalkenGratsparren);
    ASSERT_EQ(grate.size(), 4u);
    for (const DACH_Balken* b : grate) {
        EXPECT_EQ(b->flaeche, -1);
        EXPECT_NEAR(b->neigung, std::atan(1 / std::sqrt(2.0)) * 180 / kPi, 1e-3);
        // Equal slopes: the two halves are bevelled alike and side-cut in mirror.
        EXPECT_NEAR(b->schnitt[4], 45, 1e-3);
        EXPECT_NEAR(b->schnitt[5], 45, 1e-3);
        EXPECT_NEAR(b->schnitt[0], -b->schnitt[1], 1e-3);
        EXPECT_NEAR(b->schnitt[2], -b->schnitt[3], 1e-3);
        // Standing on an eaves corner: 2 back in plan.
        const double ex = b->anfang[0] < 500 ? 0 : 1000, ey = b->anfang[1] < 300 ? 0 : 600;
        EXPECT_NEAR(std::hypot(b->anfang[0] - ex, b->anfang[1] - ey), 2, 1e-3);
    }
    // One foot purlin per eaves, ending where its axis meets the hips (11 in from each side).
    const auto fuss = Balken(d, kBalkenFusspfette);
    ASSERT_EQ(fuss.size(), 4u);
    for (const DACH_Balken* b : fuss) {
        for (const float* p : {b->anfang, b->ende}) {
            EXPECT_NEAR(std::min(p[0], 1000 - p[0]), 11, 1e-3);
            EXPECT_NEAR(std::min(p[1], 600 - p[1]), 11, 1e-3);
        }
        EXPECT_NEAR(b->anfang[2], 11 - 17 / std::cos(kPi / 4) - 14 - 6, 1e-3);
    }
    // Jack rafters stop half the hip width, along their cut, short of the hip line.
    for (const DACH_Balken* b : Balken(d, kBalkenSparren)) {
        if (b->flaeche != 0 || b->anfang[0] > 250) continue;
        EXPECT_NEAR(std::fabs(b->schnitt[1]), 45, 1e-3);
        EXPECT_NEAR(b->ende[1], b->anfang[0] - 6 * std::sqrt(2.0), 1e-3);
    }
    dachtest::Freigeben(d);
}

TEST(HolzPlatzierung, HipFootFromTheFootDetail) {
    struct Fall {
        int32_t ausbildung, schraeg, kerve;
        double kervenTiefe, tiefe, winkel;
    };
    const double s = std::atan(1 / std::sqrt(2.0)) * 180 / kPi;
    const Fall faelle[] = {
        {0, 0, 0, 15, 20 / std::cos(s * kPi / 180) - 0.5, 90},
        {2, 0, 201, 15, 9, 90},   // the birdsmouth of fixed depth ignores its depth setting
        {2, 0, 0, 25, 19.5, 90},  // deeper than the rafter: half a centimetre short of it
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tiefe);
        DACH_Struktur* d = holztest::Walmdach();
        d->fussausbildung = f.ausbildung, d->fussausbildungSchraeg = f.schraeg, d->fussausbildungKerve = f.kerve;
        d->fussKervenTiefe = f.kervenTiefe, d->fussKervenWinkel = 90;
        int err = 0;
        GratsparrenAutomatischVerlegen(d, &err);
        ASSERT_EQ(d->balkenAnzahl, 4);
        EXPECT_NEAR(d->balken[0].schnitt[9], f.tiefe, 1e-3);
        EXPECT_NEAR(d->balken[0].schnitt[10], f.winkel, 1e-3);
        dachtest::Freigeben(d);
    }
}

TEST(HolzPlatzierung, ChainKeepsOrEmptiesTheList) {
    DACH_Struktur* d = holztest::Satteldach();
    int err = 0;
    HolzkonstruktionAutomatischVerlegen(d, &err);
    const int32_t anzahl = d->balkenAnzahl;
    ASSERT_GT(anzahl, 0);

    // A fixed timber list stays as it is, flags and all.
    d->holzkonstruktionFest = 1;
    d->aussen->flaechen[0].sparrenVerlegt = 7;
    d->gen.mitSparren = 0;
    const size_t marke = dachtest::LogMarke();
    HolzkonstruktionAutomatischVerlegen(d, &err);
    EXPECT_EQ(d->balkenAnzahl, anzahl);
    EXPECT_EQ(d->aussen->flaechen[0].sparrenVerlegt, 7);

    // Every kind switched off: an empty list and no message.
    d->holzkonstruktionFest = 0;
    DACH_Generelles& g = d->gen;
    g.mitGratKehlsparren = g.mitKehlbalken = g.mitFusspfetten = g.mitFirstpfetten = g.mitMittelpfetten = 0;
    HolzkonstruktionAutomatischVerlegen(d, &err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(d->balkenAnzahl, 0);
    EXPECT_EQ(d->aussen->flaechen[0].sparrenVerlegt, 0);
    EXPECT_EQ(dachtest::LogSeit(marke), "");
    dachtest::Freigeben(d);
}

TEST(HolzPlatzierung, FailingHipStepKeepsTheRafters) {
    DACH_Struktur* d = holztest::Walmdach();
    // A hip edge pointing at a point that does not exist makes the hip step fail.
    for (int32_t k = 0; k < d->aussen->kantenAnzahl; ++k)
        if (d->aussen->kanten[k].art == kKanteGrat) {
            d->aussen->kanten[k].ende = d->aussen->punkteAnzahl + 5;
            break;
        }
    const size_t marke = dachtest::LogMarke();
    int err = 0;
    HolzkonstruktionAutomatischVerlegen(d, &err);
    EXPECT_EQ(err, 1);
    std::map<int32_t, int> arten = ArtenZaehlen(d);
    EXPECT_EQ(arten[kBalkenSparren], 40);
    EXPECT_EQ(arten.size(), 1u) << "no collar beams or purlins after the failed step";
    const std::string log = dachtest::LogSeit(marke);
    EXPECT_NE(log.find("Fehler, Gratsparrenautomatisch verlegen"), std::string::npos);
    EXPECT_EQ(log.find("Kehlbalken automatisch"), std::string::npos);
    dachtest::Freigeben(d);
}

TEST(HolzPlatzierung, CollarBeamsNeedHeightAndRafters) {
    struct Fall {
        double hoehe;
        int32_t sparren;
        int balken;
    };
    // Below 0.01 no beam; above the rafters' reach no pair; without rafters nothing at all.
    const Fall faelle[] = {{200, 1, 14}, {0.005, 1, 0}, {275, 1, 0}, {200, 0, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.hoehe);
        DACH_Struktur* d = holztest::Satteldach();
        int err = 0;
        SparrenAutomatischVerlegen(d, &err);
        d->gen.mitSparren = f.sparren;
        KehlbalkenInHoehe(f.hoehe, d, &err);
        EXPECT_EQ(ArtenZaehlen(d)[kBalkenKehlbalken], f.balken);
        dachtest::Freigeben(d);
    }
}

TEST(HolzPlatzierung, MiddlePurlinsInRows) {
    struct Fall {
        double reihe, mindestlaenge;
        int pfetten;
    };
    // A row at 100 crosses all four hip roof faces; one above the highest point less 30 has
    // none; pieces shorter than the shortest purlin are dropped (the end faces' 4 m).
    const Fall faelle[] = {{100, 60, 4}, {260, 60, 0}, {100, 500, 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.reihe);
        DACH_Struktur* d = holztest::Walmdach();
        d->gen.mittelpfetten1 = f.reihe, d->gen.wert336 = f.mindestlaenge;
        int err = 0;
        MittelpfettenAutomatischVerlegen(d, &err);
        EXPECT_EQ(err, 0);
        const auto pf = Balken(d, kBalkenMittelpfette);
        EXPECT_EQ(static_cast<int>(pf.size()), f.pfetten);
        for (const DACH_Balken* b : pf) EXPECT_FLOAT_EQ(b->anfang[2], static_cast<float>(f.reihe));
        dachtest::Freigeben(d);
    }
}

TEST(HolzPlatzierung, FootPurlinAlongAGivenEdge) {
    struct Fall {
        double x2;
        bool gesetzt;
    };
    // 20 cm is shorter than the 12 wide purlin plus its 11 offset: nothing, yet no error.
    const Fall faelle[] = {{1000, true}, {20, false}};
    for (const Fall& f : faelle) {
        DACH_Struktur* d = holztest::Satteldach();
        DACH_Balken bezug;
        bezug.typ = kBalkenFusspfette;
        bezug.ende[0] = static_cast<float>(f.x2);
        bezug.breite = 12, bezug.hoehe = 14, bezug.schnitt[0] = 5, bezug.schnitt[6] = 17;
        const size_t marke = dachtest::LogMarke();
        int err = 1;
        FussPfetteAnBezugskantePlazieren(&bezug, d, &err);
        EXPECT_EQ(err, 0);
        ASSERT_EQ(d->balkenAnzahl, f.gesetzt ? 1 : 0);
        if (f.gesetzt) {
            EXPECT_NEAR(d->balken[0].anfang[1], 11, 1e-4);
            EXPECT_NEAR(d->balken[0].anfang[2], 11 - 17 / std::cos(kPi / 4) - 14 - 6, 1e-3);
        } else {
            EXPECT_NE(dachtest::LogSeit(marke).find("Bezugskante ist zu kurz"), std::string::npos);
        }
        dachtest::Freigeben(d);
    }
}
}  // namespace
