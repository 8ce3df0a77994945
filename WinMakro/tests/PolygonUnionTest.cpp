#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "Polygon.h"
#include "PolygonSupport.h"
#include "Triangulation.h"
#include "ClipperUnion.h"

namespace {

TEST(PolygonUnion, OneSquareComesBackClockwiseFromItsLowerLeftCorner) {
    std::vector<CPolygon> list = {MakeRect(0, 0, 1, 1)};
    CPolygon result;
    double box[4] = {};
    ASSERT_TRUE(bPolygoneAddieren(list, result, 0.001, box));
    EXPECT_EQ(PointsOf(result), (std::vector<std::pair<double, double>>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    EXPECT_EQ(box[0], 0);
    EXPECT_EQ(box[3], 1);
    EXPECT_EQ(list[0].m_lMarke, 0);
}

TEST(PolygonUnion, SharedEdgeOverlapAndNesting) {
    struct Case { std::vector<CPolygon> list; size_t corners; double area; } cases[] = {
        {{MakeRect(0, 0, 1, 1), MakeRect(1, 0, 2, 1)}, 4, 2.0},
        {{MakeRect(0, 0, 2, 2), MakeRect(1, 1, 3, 3)}, 8, 7.0},
        {{MakeRect(0, 0, 10, 10), MakeRect(2, 2, 4, 4)}, 4, 100.0},
        // Apart: only the outline holding the leftmost point.
        {{MakeRect(0, 0, 1, 1), MakeRect(5, 5, 6, 6)}, 4, 1.0},
        // A ring of four bars: the outer outline only.
        {{MakeRect(0, 0, 10, 1), MakeRect(9, 0, 10, 10), MakeRect(0, 9, 10, 10), MakeRect(0, 0, 1, 10)}, 4, 100.0},
    };
    for (auto& c : cases) {
        CPolygon result;
        double box[4];
        ASSERT_TRUE(bPolygoneAddieren(c.list, result, 0.001, box));
        EXPECT_EQ(static_cast<size_t>(result.m_lAnzahl), c.corners);
        EXPECT_NEAR(result.GetFlaechenInhalt(), c.area, 1e-9);
        EXPECT_FALSE(result.IsDrehsinnPositiv());
    }
}

TEST(PolygonUnion, CrossingCornersCarryTheFirstPolygonsValues) {
    std::vector<CPolygon> list = {MakeRect(0, 0, 2, 2, 1), MakeRect(1, 1, 3, 3, 2)};
    CPolygon result;
    double box[4];
    ASSERT_TRUE(bPolygoneAddieren(list, result, 0.001, box));
    int crossings = 0;
    for (const CPolygonPunkt& p : result.m_Punkte) {
        if ((p.x == 2 && p.y == 1) || (std::fabs(p.x - 1) < 1e-6 && std::fabs(p.y - 2) < 1e-6)) {
            ++crossings;
            EXPECT_EQ(p.Flag, 1);
            EXPECT_EQ(p.Abst, 0.5);
        }
    }
    EXPECT_EQ(crossings, 2);
}

TEST(PolygonUnion, NothingToJoin) {
    std::vector<CPolygon> empty;
    CPolygon result = MakeRect(0, 0, 1, 1);
    double box[4] = {7, 7, 7, 7};
    EXPECT_FALSE(bPolygoneAddieren(empty, result, 0.001, box));
    EXPECT_EQ(result.m_lAnzahl, 4);
    EXPECT_EQ(box[0], 7);

    CPolygon line;
    line.AddPunkt(0, 0);
    line.AddPunkt(5, 2);
    std::vector<CPolygon> small = {line};
    EXPECT_FALSE(bPolygoneAddieren(small, result, 0.001, box));
    EXPECT_EQ(result.m_lAnzahl, 0);
    EXPECT_EQ(box[2], 5);
    EXPECT_EQ(box[3], 2);
}

TEST(PolygonUnion, RandomOverlappingRectanglesAgreeWithTheClipper) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> pos(0, 50), size(10, 30);
    for (int round = 0; round < 20; ++round) {
        // A chain of rectangles, each overlapping the one before: one outline, and no holes
        // with this few members.
        std::vector<CPolygon> list;
        double x = 0, y = 0;
        for (int i = 0; i < 4; ++i) {
            double w = size(rng), h = size(rng);
            list.push_back(MakeRect(x, y, x + w, y + h));
            x += w * 0.5;
            y += pos(rng) * 0.2 - 5;
        }
        std::vector<CPolygon> copy = list;
        CPolygon result;
        double box[4];
        ASSERT_TRUE(bPolygoneAddieren(list, result, 0.001, box)) << round;
        EXPECT_NEAR(result.GetFlaechenInhalt(), ClipperUnion(copy).area, 1e-3) << round;
    }
}

TEST(PolygonUnion, ArchedSashesUnderOneArchAgreeWithTheClipper) {
    // Strips of a window 240 wide springing at 100, each topped by its part of a round arch.
    std::vector<CPolygon> list;
    for (int i = 0; i < 12; ++i) {
        double x0 = i * 20.0, x1 = x0 + 20.0;
        CPolygon p;
        p.AddPunkt(x0, 0);
        p.AddPunkt(x1, 0);
        double a1 = std::acos((x1 - 120) / 120), a0 = std::acos((x0 - 120) / 120);
        for (int s = 0; s <= 8; ++s) {
            double a = a1 + (a0 - a1) * s / 8.0;
            p.AddPunkt(120 + 120 * std::cos(a), 100 + 120 * std::sin(a));
        }
        list.push_back(p);
    }
    std::vector<CPolygon> copy = list;
    CPolygon result;
    double box[4];
    ASSERT_TRUE(bPolygoneAddieren(list, result, 0.001, box));
    ClipperUnionCheck clip = ClipperUnion(copy);
    EXPECT_NEAR(result.GetFlaechenInhalt(), clip.area, 1e-3);
    EXPECT_EQ(result.lGetAnzahl(), clip.corners);
    EXPECT_NEAR(box[2], 240, 1e-9);
    EXPECT_NEAR(box[3], 220, 1e-9);
}

TEST(PolygonUnion, NearCornersMergeAndGrazingEdgesAreNotCut) {
    // A corner 0.0005 from another polygon's corner becomes that corner: no sliver, one outline.
    std::vector<CPolygon> list = {MakeRect(0, 0, 10, 10), MakeRect(10.0005, 0, 20, 10)};
    CPolygon result;
    double box[4];
    ASSERT_TRUE(bPolygoneAddieren(list, result, 0.001, box));
    EXPECT_EQ(result.lGetAnzahl(), 4);
    EXPECT_NEAR(result.GetFlaechenInhalt(), 200, 0.01);
}

TEST(Triangulation, RingBetweenFrameAndSquare) {
    CPolygon frame = MakeRect(0, 0, 10, 10), inner = MakeRect(3, 3, 6, 6);
    auto records = [](const CPolygon& p, TRI_PUNKT*& out) {
        bTriangulationPunkteAnlegen(p.lGetAnzahl(), out);
        for (long i = 0; i < p.lGetAnzahl(); ++i) {
            out[i] = {static_cast<float>(p.GetX(i)), static_cast<float>(p.GetY(i)), 0.0f, &p.m_Punkte[static_cast<size_t>(i)]};
        }
    };
    TRI_PUNKT *f = nullptr, *s = nullptr;
    records(frame, f);
    records(inner, s);
    ASSERT_TRUE(bTriangulationBeginnen(4, f));
    ASSERT_TRUE(bTriangulationKonturHinzufuegen(4, s));
    long nv = 0, nt = 0;
    TRI_ERGEBNIS_PUNKT* v = nullptr;
    TRI_DREIECK* t = nullptr;
    ASSERT_TRUE(bTriangulationErgebnis(nv, v, nt, t));
    EXPECT_EQ(nv, 8);
    EXPECT_EQ(nt, 8);
    int flagged = 0;
    double area = 0;
    for (long i = 0; i < nt; ++i) {
        for (int k = 0; k < 3; ++k) flagged += t[i].rand[k];
        const CPolygonPunkt* p[3];
        for (int k = 0; k < 3; ++k) p[k] = static_cast<const CPolygonPunkt*>(v[t[i].ecke[k]].punkt);
        double cross = (p[1]->x - p[0]->x) * (p[2]->y - p[0]->y) - (p[2]->x - p[0]->x) * (p[1]->y - p[0]->y);
        EXPECT_GT(cross, 0);
        area += cross / 2;
    }
    EXPECT_EQ(flagged, 8);
    EXPECT_NEAR(area, 91, 1e-9);
    for (long i = 0; i < nv; ++i) EXPECT_EQ(v[i].kanteAnfang, nullptr);
    bTriangulationErgebnisFreigeben(v, t);
    EXPECT_EQ(v, nullptr);
    bTriangulationPunkteFreigeben(f);
    bTriangulationPunkteFreigeben(s);
}

TEST(Triangulation, CollinearFrameIsRefusedAndStepLimitEndsLargeInput) {
    TRI_PUNKT line[3] = {{0, 0, 0, nullptr}, {1, 0, 0, nullptr}, {2, 0, 0, nullptr}};
    EXPECT_FALSE(bTriangulationBeginnen(3, line));
    long nv = 5, nt = 5;
    TRI_ERGEBNIS_PUNKT* v = nullptr;
    TRI_DREIECK* t = nullptr;
    EXPECT_FALSE(bTriangulationErgebnis(nv, v, nt, t));
    EXPECT_EQ(nv, 0);

    // A grid of 2000 separate small squares needs far more than 5000 front steps.
    TRI_PUNKT frame[4] = {{-10, -10, 0, nullptr}, {2010, -10, 0, nullptr}, {2010, 2010, 0, nullptr}, {-10, 2010, 0, nullptr}};
    ASSERT_TRUE(bTriangulationBeginnen(4, frame));
    for (int i = 0; i < 2000; ++i) {
        float x = static_cast<float>((i % 45) * 40), y = static_cast<float>((i / 45) * 40);
        TRI_PUNKT sq[4] = {{x, y, 0, nullptr}, {x + 1, y, 0, nullptr}, {x + 1, y + 1, 0, nullptr}, {x, y + 1, 0, nullptr}};
        ASSERT_TRUE(bTriangulationKonturHinzufuegen(4, sq));
    }
    EXPECT_FALSE(bTriangulationErgebnis(nv, v, nt, t));
    EXPECT_EQ(nt, 0);
    EXPECT_EQ(v, nullptr);
}

}  // namespace
