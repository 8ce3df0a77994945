// Clip-view lines of a wall segment: from the roofs' clip profile and height lines, from the
// roof areas over the strip along the segment, and their cuts at openings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "ClipViewSections.h"
#include "Polygonclipper.h"

namespace clipviewsections_test {

// A segment from (0, 0) to (10, 0) on a face of the given kind, with what a test gives it.
class Testsegment : public tClipViewSegment {
public:
    int32_t clipArt = 2, flaechenart = 0;
    bool mitKontur = true, mitDaechern = true;
    std::vector<tClipProfilPunkt> profil;
    float unten = 0, oben = 3;
    std::vector<tV2> hoehenlinien;
    std::vector<tOeffnungsLaibung> oeffnungen;
    std::vector<std::vector<std::vector<tV2>>> umrisse;
    tGaubenSegmente gauben;
    tClipObjekt clip;

    tV2 gp(int i) const override { return i == 0 ? tV2{0, 0} : tV2{10, 0}; }
    bool HatKontur() const override { return mitKontur; }
    int32_t Geclippt() const override { return clipArt; }
    int32_t Flaechenart() const override { return flaechenart; }
    bool NurFuerGauben() const override { return false; }
    int32_t DachHoehenlinienAnzahl() const override { return static_cast<int32_t>(hoehenlinien.size() / 2); }
    void DachHoehenlinienHolen(std::vector<tV2>& p) const override { p = hoehenlinien; }
    bool DachClipProfil(std::vector<tClipProfilPunkt>& p, float& u, float& o) const override {
        p = profil;
        u = unten;
        o = oben;
        return mitDaechern;
    }
    tClipObjekt& ClipViewClipDaten() override { return clip; }
    void Oeffnungen(std::vector<tOeffnungsLaibung>& l) const override { l = oeffnungen; }
    bool Gaubensegmente(tGaubenSegmente& g) const override {
        g = gauben;
        return true;
    }
    bool DachAlternativUmrisse(std::vector<std::vector<std::vector<tV2>>>& d) const override {
        d = umrisse;
        return mitDaechern;
    }
    tClipViewStift SegmentStift() const override { return {}; }
    tClipViewStift WandStift() const override { return {}; }
    COLORREF Markierungsfarbe() const override { return RGB(255, 0, 0); }
};

using Linie = std::tuple<float, float, int>;   // start x, end x, flag (all lines lie on y = 0)

std::vector<Linie> Linien(const std::vector<tClipViewLinie>& l) {
    std::vector<Linie> r;
    for (const tClipViewLinie& x : l) {
        EXPECT_NEAR(x.Start.y, 0, 1e-5);
        EXPECT_NEAR(x.Ende.y, 0, 1e-5);
        r.emplace_back(std::round(x.Start.x * 1000) / 1000, std::round(x.Ende.x * 1000) / 1000, x.Flag);
    }
    std::sort(r.begin(), r.end());
    return r;
}

// Rising from 1 to 3 between the second and third entry, cut at 2.
std::vector<tClipProfilPunkt> Steigend() { return {{0, 1}, {0.4f, 1}, {0.6f, 3}, {1, 3}}; }

TEST(ClipObjekt, KindsAndProfilePoints) {
    tClipObjekt c;
    c.ClipIt({0, 0}, {10, 0}, {{0, 3}}, 3, 0);
    EXPECT_EQ(c.Geclippt(), 0);
    c.ClipIt({0, 0}, {10, 0}, {{0, 3}, {1, 3}}, 3, 0);
    EXPECT_EQ(c.Geclippt(), 1);
    tV2 p;
    c.p(1, p);
    EXPECT_FLOAT_EQ(p.x, 0);   // no real profile: the start
    c.ClipIt({0, 0}, {10, 0}, Steigend(), 3, 0.5f);
    EXPECT_EQ(c.Geclippt(), 2);
    c.p(2, p);
    EXPECT_FLOAT_EQ(p.x, 6);
    EXPECT_FLOAT_EQ(c.h(2), 2.5f);   // above the base
    EXPECT_FLOAT_EQ(c.h(4), 0.5f);   // past the table: the base itself
}

TEST(ClipViewSections, ProfileCrossingTheCutHeightGivesTwoLines) {
    Testsegment s;
    s.profil = Steigend();
    tkvClipViewSectionColl c(&s, 2);
    c.Update(2);
    EXPECT_EQ(Linien(c.Linien()), (std::vector<Linie>{{0, 5, 1}, {5, 10, 0}}));
    // A height line across the first piece splits it there.
    s.hoehenlinien = {{3, -1}, {3, 1}};
    c.Update(2);
    EXPECT_EQ(Linien(c.Linien()), (std::vector<Linie>{{0, 3, 1}, {3, 4, 0}, {4, 5, 1}, {5, 10, 0}}));
    // Without a contour, without roofs, or not clipped by the roofs: no lines.
    s.clipArt = 1;
    c.Update(2);
    EXPECT_TRUE(c.Linien().empty());
    s.clipArt = 2;
    s.mitDaechern = false;
    c.Update(2);
    EXPECT_TRUE(c.Linien().empty());
    s.mitDaechern = true;
    s.mitKontur = false;
    c.SetNewZ(2);
    EXPECT_TRUE(c.Linien().empty());
}

// Openings cut the lines: both jambs on a line take the opening's width out of it, one jamb
// shortens it; faces of kinds 1 and 3 are never cut.
TEST(ClipViewSections, OpeningsCutLinesOnFacesOfKindsZeroAndTwo) {
    const struct {
        int32_t flaechenart;
        std::vector<Linie> erwartet;
    } faelle[] = {
        {0, {{0, 2, 1}, {3, 4.5f, 1}, {5.5f, 10, 0}}},
        {2, {{0, 2, 1}, {3, 4.5f, 1}, {5.5f, 10, 0}}},
        {1, {{0, 5, 1}, {5, 10, 0}}},
        {3, {{0, 5, 1}, {5, 10, 0}}},
    };
    for (const auto& f : faelle) {
        Testsegment s;
        s.profil = Steigend();
        s.flaechenart = f.flaechenart;
        // The first face's jambs are used for kind 0, the second face's for kind 2.
        s.oeffnungen = {{{2, 0}, {3, 0}, {2, 0}, {3, 0}, false}, {{4.5f, 0}, {5.5f, 0}, {4.5f, 0}, {5.5f, 0}, false}};
        if (f.flaechenart == 0)
            for (tOeffnungsLaibung& o : s.oeffnungen) o.ZweiteA = o.ZweiteB = {20, 20};
        if (f.flaechenart == 2)
            for (tOeffnungsLaibung& o : s.oeffnungen) o.ErsteA = o.ErsteB = {20, 20};
        tkvClipViewSectionColl c(&s, 2);
        c.Update(2);
        EXPECT_EQ(Linien(c.Linien()), f.erwartet) << f.flaechenart;
    }
}

// Two roofs over the strip: their areas give lines with flag 1, the strip between and beside
// them lines with flag 0; both roofs take part.
TEST(ClipViewSections, RoofAreasOverTheStrip) {
    Testsegment s;
    s.umrisse = {{{{2, -1}, {4, -1}, {4, 1}, {2, 1}}}, {{{6, -1}, {8, -1}, {8, 1}, {6, 1}}}};
    tkvClipViewSectionColl2 c(&s, 2);
    c.Update(2);
    EXPECT_EQ(Linien(c.Linien()),
              (std::vector<Linie>{{0, 2, 0}, {2, 4, 1}, {4, 6, 0}, {6, 8, 1}, {8, 10, 0}}));
    EXPECT_NEAR(c.theSegPol().PunkteFeld[2].y, 0.1f, 1e-6);   // the strip lies left of the segment
    // An opening with its side flag takes the other face's jambs.
    s.oeffnungen = {{{20, 20}, {20, 20}, {0.5f, 0}, {1, 0}, true}};
    c.Update(2);
    EXPECT_EQ(Linien(c.Linien()),
              (std::vector<Linie>{{0, 0.5f, 0}, {1, 2, 0}, {2, 4, 1}, {4, 6, 0}, {6, 8, 1}, {8, 10, 0}}));
    s.mitDaechern = false;
    c.Update(2);
    EXPECT_TRUE(c.Linien().empty());
}

TEST(ClipViewSections, DormerLinesOnFacesOfKindZero) {
    Testsegment s;
    s.gauben = {{0, 0}, {10, 0}, {0, 1}, {10, 1}, 0.5f};
    tkvClipViewSectionColl c(&s, 2);
    c.UpdateForDormer(false, 0, false, 2);
    ASSERT_EQ(c.Linien().size(), 2u);
    EXPECT_FLOAT_EQ(c.Linien()[0].Ende.x, 10);
    // The closing line from the start, moved by the thickness along the left normal.
    EXPECT_FLOAT_EQ(c.Linien()[1].Ende.y, 0.5f);
    c.UpdateForDormer(false, 2, false, 2);
    EXPECT_TRUE(c.Linien().empty());
    s.flaechenart = 3;
    c.UpdateForDormer(false, 0, false, 2);
    EXPECT_TRUE(c.Linien().empty());
}

// The engine's outline operations on two overlapping squares.
TEST(Polygonclipper, IntersectionAndHole) {
    const tV2 a[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, b[4] = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    tBasispolygon* pa = tBasispolygon::CreateAusPunkten(a, 3, 0);
    tBasispolygon* pb = tBasispolygon::CreateAusPunkten(b, 3, 0);
    tBasispolygon* s = PolygonVerschneidung(pa, pb);
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(std::fabs(s->Flaeche()), 1, 1e-5);
    tBasispolygon* m = PolygonMinusLoch(pa, pb);
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(std::fabs(m->Flaeche()), 3, 1e-5);
    int32_t n = 0;
    kvpolholtyp* r = nullptr;
    EXPECT_TRUE(PolygonOhneLoch(pa, pb, n, r));
    EXPECT_EQ(n, 1);
    kvFreePolHols2D(n, &r);
    tKlippflaechenQuelle q;
    q.Clipdaten[0] = 7;
    tClipAreaPoly** f = KlippflaechenAusSegment(pa, pb, n, q);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(f[0]->Clipdaten[0], 7);
    EXPECT_TRUE(f[0]->Linksrum());
    delete f[0];
    delete[] f;
    // Too few points: nothing at all.
    tBasispolygon* zwei = tBasispolygon::CreateAusPunkten(a, 1, 0);
    EXPECT_EQ(PolygonVerschneidung(pa, zwei), nullptr);
    EXPECT_FALSE(PolygonMitLoch(zwei, pb, n, r));
    EXPECT_EQ(n, 0);
    for (tBasispolygon* p : {pa, pb, s, m, zwei}) delete p;
}

}  // namespace clipviewsections_test
