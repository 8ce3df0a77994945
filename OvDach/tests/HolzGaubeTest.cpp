// Rafters of dormer faces: laid within the strip of their dormer.
#include <gtest/gtest.h>

#include <cmath>

#include "GaubeTestHilfen.h"
#include "HolzTestHilfen.h"

namespace {
TEST(HolzGaube, DormerFacesKeepToTheirDormer) {
    gaubetest::Aufbau a(0);
    ASSERT_TRUE(gaubetest::Rechnen(a.d, {a.g}));
    holztest::Holzmasse(a.d);
    int32_t gaubenFlaeche = -1;
    for (int32_t f = 0; f < a.d->aussen->flaechenAnzahl && gaubenFlaeche < 0; ++f)
        if (a.d->aussen->flaechen[f].art == 6 && a.d->aussen->flaechen[f].gaube >= 0) gaubenFlaeche = f;
    ASSERT_GE(gaubenFlaeche, 0);
    holz::Polygon p;
    ASSERT_TRUE(GaubenbereichPolygon(gaubenFlaeche, a.d, &p));
    ASSERT_EQ(p.Anzahl(), 4);
    EXPECT_NEAR(std::hypot(p[1].x - p[0].x, p[1].y - p[0].y), a.g->breite, 1e-6);
    EXPECT_FALSE(GaubenbereichPolygon(0, a.d, &p)) << "a covering face has no dormer";
    int err = 0;
    SparrenAutomatischVerlegen(a.d, &err);
    ASSERT_EQ(err, 0);
    const double lo = std::fmin(p[0].x, p[1].x), hi = std::fmax(p[0].x, p[1].x);
    int auf = 0;
    for (const DACH_Balken* b : holztest::Balken(a.d, kBalkenSparren)) {
        if (a.d->aussen->flaechen[b->flaeche].art != 6) continue;
        ++auf;
        EXPECT_GE(b->anfang[0], lo - 1e-3);
        EXPECT_LE(b->anfang[0], hi + 1e-3);
    }
    EXPECT_GT(auf, 0);
    EXPECT_EQ(a.d->aussen->flaechen[gaubenFlaeche].sparrenVerlegt, 0) << "dormer faces are laid every time";
}
}  // namespace
