// Ceiling openings and 3D contours of stairs.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "AusbTestSupport.h"
#include "OvAusb.h"

namespace treppenoeffnungtest {

struct Treppe {
    std::vector<uint8_t> b = std::vector<uint8_t>(1152, 0);
    Treppe& D(int off, double v) {
        std::memcpy(&b[size_t(off)], &v, 8);
        return *this;
    }
    Treppe& I(int off, int32_t v) {
        std::memcpy(&b[size_t(off)], &v, 4);
        return *this;
    }
};

TEST(TreppenOeffnung, StraightStairAndSlantedFlight) {
    Treppe t;
    t.I(180, 1).D(200, 100).D(40, 300);
    OeffnungsDaten o{};
    ASSERT_EQ(HoleTreppenOeffnung(t.b.data(), &o), 1);
    ASSERT_EQ(o.anzahl, 4);
    const float erwartet[4][2] = {{0, 0}, {100, 0}, {100, 300}, {0, 300}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(o.punkte[i].x, erwartet[i][0]);
        EXPECT_FLOAT_EQ(o.punkte[i].y, erwartet[i][1]);
    }
    EndeOeffnung(&o);
    EXPECT_EQ(o.anzahl, 0);

    Treppe s;
    s.I(180, 8).D(224, 200).D(32, 100);
    ASSERT_EQ(HoleTreppenOeffnung(s.b.data(), &o), 1);
    EXPECT_FLOAT_EQ(o.punkte[2].x, 200.0f);  // a rectangle
    EndeOeffnung(&o);
    s.D(192, 45);
    ASSERT_EQ(HoleTreppenOeffnung(s.b.data(), &o), 1);
    EXPECT_NEAR(o.punkte[2].x, 100.0f, 1e-3);  // the far edge shifted by -w
    EXPECT_NEAR(o.punkte[3].x, -100.0f, 1e-3);
    EndeOeffnung(&o);
}

TEST(TreppenOeffnung, UnknownTypeIsReported) {
    ausbtest::MessageLog log;
    Treppe t;
    t.I(180, 42);
    OeffnungsDaten o{};
    EXPECT_EQ(HoleTreppenOeffnung(t.b.data(), &o), 0);
    EXPECT_EQ(o.anzahl, 0);
    EXPECT_NE(log.Text().find("Unbekannter Treppentyp !"), std::string::npos);
}

TEST(TreppenKontur, StraightStairRisesAlongItsFlightInMetres) {
    Treppe t;
    t.I(180, 1).D(200, 100).D(40, 300).D(192, 280);
    int32_t n = 0;
    float* p = nullptr;
    ASSERT_EQ(TreppenHole3DKontur(t.b.data(), &n, &p), 1);
    ASSERT_EQ(n, 4);
    const float erwartet[4][3] = {{0, 0, 0}, {1, 0, 2.8f}, {1, 3, 2.8f}, {0, 3, 0}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[3 * i + k], erwartet[i][k], 1e-6);
    TreppenKonturFreigeben(&p);
    EXPECT_EQ(p, nullptr);
    // With landing kind 3 every height drops by d(280) / c.
    t.I(184, 3).D(280, 28).D(256, 30).D(272, 0);
    ASSERT_EQ(TreppenHole3DKontur(t.b.data(), &n, &p), 1);
    EXPECT_NEAR(p[2], -0.28f, 1e-6);
    TreppenKonturFreigeben(&p);
}

}  // namespace treppenoeffnungtest
