// Plan symbols of constructed windows: frame lines, sash ticks, the opening V, the face lines
// and their scaling to the reveal width.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "FensterKonst.h"
#include "OvAusb.h"
#include "RecordingHost.h"

namespace plansymboltest {

namespace fk = ovausb::fk;

struct Linie {
    float x1, y1, x2, y2;
};

struct Fenster {
    FensterHandle* h = nullptr;
    FensterErgebnis ergebnis{};
    Surro2DDaten s{};
    ~Fenster() {
        FensterSurro2D_HeapFree(&s);
        FensterLoescheFensterErgebnis(&ergebnis);
        FensterLoesche(&h);
    }
    FensterKonstDaten& R() { return *h->konstruktion; }
    // A standard window of the given width (metres) in a wall of the given thickness.
    bool Neu(float breite, float dicke = 0.24f) {
        return FensterKonstErzeugeEx(0, &h, dicke, 2.5f, breite, 1.25f, 0.9f, &ergebnis) == 1;
    }
    std::vector<Linie> Linien() const {
        std::vector<Linie> l;
        for (int32_t i = 0; i < s.anzahlLinien; ++i)
            l.push_back({s.punkte[4 * i], s.punkte[4 * i + 1], s.punkte[4 * i + 2], s.punkte[4 * i + 3]});
        return l;
    }
};

bool Hat(const std::vector<Linie>& l, Linie z) {
    auto nah = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
    return std::any_of(l.begin(), l.end(), [&](const Linie& q) {
        return nah(q.x1, z.x1) && nah(q.y1, z.y1) && nah(q.x2, z.x2) && nah(q.y2, z.y2);
    });
}

struct Plansymbol : ::testing::Test {
    ausbtest::RecordingHost& host = ausbtest::Host().Reset();
    void SetUp() override { FensterSetKonstruierbareTypen(5, -1); }
};

TEST_F(Plansymbol, FrameLinesSitCentredWithTicksAndFaceLinesAcross) {
    Fenster f;
    ASSERT_TRUE(f.Neu(1.0f));
    f.R().SetI(fk::Flags2D, 0);
    f.R().SetI(fk::Wandanschlag, 0);
    ASSERT_EQ(FensterSurro2D_Erzeugen(f.h, &f.s), 1);
    const auto l = f.Linien();
    ASSERT_EQ(f.s.anzahlPunkte, 2 * f.s.anzahlLinien);
    EXPECT_EQ(f.s.anzahlLinien, 6);
    // Faces at 0 and 24 cm, frame lines at 7 and 17 cm, ticks 12 cm in from both ends.
    EXPECT_TRUE(Hat(l, {0, 0, 1.0f, 0}));
    EXPECT_TRUE(Hat(l, {0, 0.24f, 1.0f, 0.24f}));
    EXPECT_TRUE(Hat(l, {0, 0.07f, 1.0f, 0.07f}));
    EXPECT_TRUE(Hat(l, {0, 0.17f, 1.0f, 0.17f}));
    EXPECT_TRUE(Hat(l, {0.12f, 0.07f, 0.12f, 0.17f}));
    EXPECT_TRUE(Hat(l, {0.88f, 0.07f, 0.88f, 0.17f}));
    EXPECT_EQ(FensterSurro2D_HeapFree(&f.s), 1);
    EXPECT_EQ(f.s.anzahlLinien, 0);
    EXPECT_EQ(f.s.punkte, nullptr);
}

TEST_F(Plansymbol, FrameKindsAndInterruptedFrame) {
    struct Fall {
        int32_t flags;
        int linien;
    } faelle[] = {{0x200, 8}, {2, 3}, {3, 4}, {7, 2}, {0x200000 | 3, 3}, {0x300000 | 3, 2}};
    for (const Fall& c : faelle) {
        Fenster f;
        ASSERT_TRUE(f.Neu(1.0f));
        f.R().SetI(fk::Wandanschlag, 0);
        f.R().SetI(fk::Flags2D, c.flags);
        FensterSurro2D_Erzeugen(f.h, &f.s);
        EXPECT_EQ(f.s.anzahlLinien, c.linien) << std::hex << c.flags;
        if (c.flags == 2) {
            EXPECT_TRUE(Hat(f.Linien(), {0, 0.12f, 1.0f, 0.12f}));
        }
    }
}

TEST_F(Plansymbol, OpeningVeeAndItsPlaceInTheList) {
    Fenster f;
    ASSERT_TRUE(f.Neu(1.0f));
    f.R().SetI(fk::Flags2D, 0);
    f.R().SetI(fk::Wandanschlag, 0);
    f.R().SetI(fk::Oeffnungsrichtung, 3);
    ASSERT_FALSE(f.R().fluegel.empty());
    f.R().fluegel[0].SetI(ovausb::fl::Anschlagseite, 2);
    f.s.optionen = 2;
    f.s.wert1 = 100;
    int32_t innen = -1, aussen = -1, frei = -1, erster = 0, anzahl = 0;
    ASSERT_EQ(FensterSurro2D_ErzeugenExEx(f.h, nullptr, &innen, &aussen, &frei, &erster, &anzahl, &f.s), 1);
    EXPECT_EQ(innen, 1);
    EXPECT_EQ(aussen, 1);
    EXPECT_EQ(frei, 1);
    EXPECT_FLOAT_EQ(f.s.wert1, 1.0f);
    ASSERT_EQ(anzahl, 2);
    ASSERT_EQ(erster + anzahl, f.s.anzahlLinien);
    // Hinged left, opening inwards: apex 5 cm from the left end, 22.5 cm inside the inner face.
    const auto l = f.Linien();
    EXPECT_TRUE(Hat(l, {0, 0.24f, 0.05f, 0.465f}));
    EXPECT_TRUE(Hat(l, {0.05f, 0.465f, 1.0f, 0.24f}));

    // Outwards and hinged right: the apex in front of the outside face near the right end.
    FensterSurro2D_HeapFree(&f.s);
    f.R().SetI(fk::Oeffnungsrichtung, 1);
    f.R().fluegel[0].SetI(ovausb::fl::Anschlagseite, 1);
    ASSERT_EQ(FensterSurro2D_ErzeugenExEx(f.h, nullptr, nullptr, nullptr, nullptr, &erster, &anzahl, &f.s), 1);
    EXPECT_TRUE(Hat(f.Linien(), {0, 0, 0.95f, -0.225f}));
    // Without the option no V.
    FensterSurro2D_HeapFree(&f.s);
    f.s.optionen = 0;
    ASSERT_EQ(FensterSurro2D_ErzeugenExEx(f.h, nullptr, nullptr, nullptr, nullptr, &erster, &anzahl, &f.s), 1);
    EXPECT_EQ(erster, -1);
    EXPECT_EQ(anzahl, 0);
}

TEST_F(Plansymbol, WithWallSegmentsNoFaceLinesAndStretchedToTheReveal) {
    Fenster f;
    ASSERT_TRUE(f.Neu(1.0f));
    f.R().SetI(fk::Flags2D, 3);
    f.R().SetI(fk::Wandanschlag, 0);
    // Two reveals given directly, 1.2 m apart.
    FensterSegmentEintrag e[2] = {};
    FensterSegment seg{2, e, 1, 0, 0, 1.2f, 0};
    int32_t innen = 0, aussen = 0, frei = 0;
    ASSERT_EQ(FensterSurro2D_ErzeugenEx(f.h, &seg, &innen, &aussen, &frei, &f.s), 1);
    const float laibung = LaibungsbreiteInTiefe(0.12f, &seg);
    ASSERT_FLOAT_EQ(laibung, 1.2f);
    EXPECT_EQ(f.s.anzahlLinien, 2);
    for (const Linie& q : f.Linien()) EXPECT_NEAR(q.x2 - q.x1, laibung, 1e-4f);
}

TEST_F(Plansymbol, RefusedHandlesAndFlagTakeOver) {
    Surro2DDaten s{};
    EXPECT_EQ(FensterSurro2D_Erzeugen(nullptr, &s), 0);
    FensterHandle fremd{};
    EXPECT_EQ(FensterSurro2D_Erzeugen(&fremd, &s), 0);
    EXPECT_EQ(s.anzahlLinien, 0);

    Fenster a, b;
    ASSERT_TRUE(a.Neu(1.0f));
    ASSERT_TRUE(b.Neu(1.2f));
    a.R().SetI(fk::Flags2D, 0x203);
    b.R().SetI(fk::Flags2D, 0);
    EXPECT_EQ(FensterSurro2D_Uebertragen(&b.h, a.h), 1);
    EXPECT_EQ(b.R().I(fk::Flags2D), 0x203);
    EXPECT_EQ(FensterSurro2D_Uebertragen(&b.h, &fremd), 0);
}

}  // namespace plansymboltest
