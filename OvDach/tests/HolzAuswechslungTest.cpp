// Trimming round roof openings on the 45 degree face of the 10 x 6 m hip roof, whose rafters
// stand at 60, 140, ..., 940.
#include <gtest/gtest.h>

#include <cmath>

#include "HolzTestHilfen.h"

namespace {
using holztest::ArtenZaehlen;
using holztest::Balken;

// An opening on face 0 over the plan rectangle (cm), its outlines on the face (z = y), in metres.
HolzOeffnung Oeffnung(double x0, double y0, double x1, double y1) {
    HolzOeffnung o;
    o.flaeche = 0;
    for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}})
        o.umriss1.push_back({static_cast<float>(x / 100), static_cast<float>(y / 100), static_cast<float>(y / 100)});
    o.umriss2 = o.umriss1;
    return o;
}

std::map<int32_t, int> Rahmen(const std::vector<HolzOeffnung>& oeffnungen) {
    DACH_Struktur* d = holztest::Walmdach();
    int err = 0;
    SparrenAutomatischVerlegen(d, &err);
    SparrenAuswechslungen(oeffnungen, d, &err);
    EXPECT_EQ(err, 0);
    std::map<int32_t, int> arten = ArtenZaehlen(d);
    dachtest::Freigeben(d);
    return arten;
}

TEST(HolzAuswechslung, OpeningBetweenRafters) {
    // 21 clear of the rafters at 380 and 460: two fillers, two headers, no rafter cut.
    const auto arten = Rahmen({Oeffnung(406, 100, 434, 150)});
    EXPECT_EQ(arten.at(kBalkenSparren), 40);
    EXPECT_EQ(arten.at(kBalkenWechsel), 2);
    EXPECT_EQ(arten.at(kBalkenFuellholz), 2);
}

TEST(HolzAuswechslung, RafterThroughAnOpeningIsSplit) {
    DACH_Struktur* d = holztest::Walmdach();
    int err = 0;
    SparrenAutomatischVerlegen(d, &err);
    SparrenAuswechslungen({Oeffnung(450, 100, 470, 150)}, d, &err);
    std::vector<const DACH_Balken*> teile;
    for (const DACH_Balken* b : Balken(d, kBalkenSparren))
        if (b->flaeche == 0 && std::fabs(b->anfang[0] - 460) < 1e-3) teile.push_back(b);
    ASSERT_EQ(teile.size(), 2u);
    const DACH_Balken *unten = teile[0], *oben = teile[1];
    // The lower piece ends at the lower edge enlarged by 13 up the slope, the upper starts 13
    // above the upper edge.
    EXPECT_NEAR(unten->ende[1], 100 - 13 * std::sqrt(0.5), 1e-2);
    EXPECT_NEAR(unten->schnitt[6], 135, 1e-3) << "head square to the rafter";
    EXPECT_NEAR(oben->anfang[1], 150 + 13 * std::sqrt(0.5), 1e-2);
    EXPECT_NEAR(oben->schnitt[4], 135, 1e-3) << "foot square to the rafter";
    EXPECT_NEAR(oben->ende[1], 300, 1e-2);
    // The headers span from rafter 380 to rafter 540, at their sides.
    const auto wechsel = Balken(d, kBalkenWechsel);
    ASSERT_EQ(wechsel.size(), 2u);
    for (const DACH_Balken* w : wechsel) {
        EXPECT_NEAR(std::fmin(w->anfang[0], w->ende[0]), 384, 1e-2);
        EXPECT_NEAR(std::fmax(w->anfang[0], w->ende[0]), 536, 1e-2);
    }
    // Fillers along both sides of the rectangle: the split rafter lies inside it, not beside.
    const auto fueller = Balken(d, kBalkenFuellholz);
    ASSERT_EQ(fueller.size(), 2u);
    EXPECT_NEAR(fueller[0]->anfang[0], 445, 1e-2);
    EXPECT_NEAR(fueller[1]->anfang[0], 475, 1e-2);
    dachtest::Freigeben(d);
}

TEST(HolzAuswechslung, OverlappingOpeningsAreOne) {
    const auto arten = Rahmen({Oeffnung(406, 100, 434, 150), Oeffnung(410, 140, 430, 200)});
    EXPECT_EQ(arten.at(kBalkenWechsel), 2);
    // Too few points, or outlines of different counts, are no openings.
    HolzOeffnung klein = Oeffnung(406, 100, 434, 150);
    klein.umriss1.resize(2), klein.umriss2.resize(2);
    HolzOeffnung ungleich = Oeffnung(406, 100, 434, 150);
    ungleich.umriss2.pop_back();
    EXPECT_EQ(Rahmen({klein, ungleich}).count(kBalkenWechsel), 0u);
}
}  // namespace
