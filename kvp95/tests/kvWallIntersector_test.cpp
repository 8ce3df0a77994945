// The wall intersector: lists, numbering, containment and how walls meet (mitred L joints,
// T joints trimmed onto the face, crossings, overshooting ends, shallow fold-backs).
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

#include "kverror.h"
#include "kvwall.h"

namespace {

// A wall on an axis from a to b, thickness th: start, end on one face, end, start on the other.
WandEingabeSatz Axis(float ax, float ay, float bx, float by, float th, uint32_t id) {
    const float dx = bx - ax, dy = by - ay, l = std::sqrt(dx * dx + dy * dy);
    const float nx = -dy / l * th / 2, ny = dx / l * th / 2;
    return {ax - nx, ay - ny, bx - nx, by - ny, bx + nx, by + ny, ax + nx, ay + ny, id};
}

struct Pt {
    float x, y;
};

struct Result {
    std::vector<OUTWALL> walls;
    std::vector<kvwallpnttyp> pnts;
    std::vector<int32_t> segs;

    Pt Corner(int w, int k) const {
        const kvwallpnttyp& p = pnts[walls[w].corner[k]];
        return {p.x, p.y};
    }
    std::vector<Pt> Side(int w, int k) const {
        int32_t at = walls[w].firstSegInd;
        for (int q = 0; q < k; ++q) at += walls[w].sideCnt[q];
        std::vector<Pt> out;
        for (int q = 0; q < walls[w].sideCnt[k]; ++q) out.push_back({pnts[segs[at + q]].x, pnts[segs[at + q]].y});
        return out;
    }
};

// Total length of the visible pieces of all sides.
double VisibleLength(const Result& r) {
    double total = 0;
    for (size_t w = 0; w < r.walls.size(); ++w)
        for (int k = 0; k < 4; ++k) {
            if (!(r.walls[w].flags & (1 << k))) continue;
            std::vector<Pt> chain{r.Corner(static_cast<int>(w), k)};
            for (const Pt& p : r.Side(static_cast<int>(w), k)) chain.push_back(p);
            chain.push_back(r.Corner(static_cast<int>(w), (k + 1) % 4));
            bool vis = r.walls[w].flags & (0x10 << k);
            for (size_t q = 0; q + 1 < chain.size(); ++q, vis = !vis)
                if (vis) total += std::hypot(chain[q].x - chain[q + 1].x, chain[q].y - chain[q + 1].y);
        }
    return total;
}

// Points where the visible outline does not go on: every point of a closed outline ends
// exactly two visible pieces.
int LooseEnds(const Result& r) {
    std::vector<int> degree(r.pnts.size(), 0);
    for (size_t w = 0; w < r.walls.size(); ++w) {
        int32_t at = r.walls[w].firstSegInd;
        for (int k = 0; k < 4; ++k) {
            std::vector<int32_t> chain{r.walls[w].corner[k]};
            for (int q = 0; q < r.walls[w].sideCnt[k]; ++q) chain.push_back(r.segs[at + q]);
            at += r.walls[w].sideCnt[k];
            chain.push_back(r.walls[w].corner[(k + 1) % 4]);
            bool vis = (r.walls[w].flags & (1 << k)) && (r.walls[w].flags & (0x10 << k));
            for (size_t q = 0; q + 1 < chain.size(); ++q, vis = !vis)
                if (vis) ++degree[chain[q]], ++degree[chain[q + 1]];
        }
    }
    int loose = 0;
    for (int d : degree) loose += d != 0 && d != 2;
    return loose;
}

Result Fetch(kvwalllisttyp* l) {
    int32_t w = -1, p = -1, s = -1;
    EXPECT_EQ(kvGetAllWallCnt(l, &w, &p, &s), 1);
    Result r;
    r.walls.resize(w + 1);
    r.pnts.resize(p + 1);
    r.segs.resize(s + 1);
    EXPECT_EQ(kvGetAllWalls(l, r.walls.data()), 1);
    EXPECT_EQ(kvGetAllWallPnts(l, r.pnts.data()), 1);
    if (s > 0) {
        EXPECT_EQ(kvGetAllWallSegInds(l, r.segs.data()), 1);
    }
    r.walls.resize(w);
    r.pnts.resize(p);
    r.segs.resize(s);
    return r;
}

Result Intersect(const std::vector<WandEingabeSatz>& ws) {
    kvwalllisttyp* l = nullptr;
    EXPECT_EQ(kvNewWallList(&l), 1);
    for (const WandEingabeSatz& w : ws) EXPECT_EQ(kvAddOneWall(l, &w), 1);
    Result r = Fetch(l);
    EXPECT_EQ(kvDelWallList(&l), 1);
    return r;
}

#define EXPECT_PT(p, ex, ey)                  \
    do {                                      \
        const Pt pp_ = (p);                   \
        EXPECT_NEAR(pp_.x, (ex), 2e-4) << #p; \
        EXPECT_NEAR(pp_.y, (ey), 2e-4) << #p; \
    } while (0)

struct IntersectorTest : ::testing::Test {
    void SetUp() override { ASSERT_EQ(SetWallIntersectorVersion(3), 1); }
};

TEST_F(IntersectorTest, VersionOutsideZeroToThreeIsRefused) {
    for (int32_t v : {0, 1, 2, 3}) EXPECT_EQ(SetWallIntersectorVersion(v), 1) << v;
    for (int32_t v : {4, -1}) EXPECT_EQ(SetWallIntersectorVersion(v), 0) << v;
}

TEST_F(IntersectorTest, NullAndEmptyLists) {
    kvwalllisttyp* l = nullptr;
    int32_t w = 9, p = 9, s = 9;
    EXPECT_EQ(kvGetAllWallCnt(nullptr, &w, &p, &s), 0);
    EXPECT_EQ(kvGetAllWalls(nullptr, nullptr), 0);
    EXPECT_EQ(kvDelWallList(&l), 0);
    ASSERT_EQ(kvNewWallList(&l), 1);
    EXPECT_EQ(kvGetAllWallCnt(l, &w, &p, &s), 1);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(kvGetAllWalls(l, nullptr), 1);
    EXPECT_EQ(kvGetAllWallPnts(l, nullptr), 1);
    EXPECT_EQ(kvGetAllWallSegInds(l, nullptr), 1);
    EXPECT_EQ(kvDelWallList(&l), 1);
    EXPECT_EQ(l, nullptr);
    EXPECT_EQ(kvDelWallList(&l), 0);
}

TEST_F(IntersectorTest, RefusedWallLeavesAnErrorToLog) {
    while (kvGetErrorEx(nullptr, nullptr, 0, nullptr, 0, nullptr)) {}
    const WandEingabeSatz w = Axis(0, 0, 1, 0, 0.2f, 1);
    EXPECT_EQ(kvAddOneWall(nullptr, &w), 0);
    char text[kvErrorTextBufSize];
    int32_t code = -1;
    ASSERT_EQ(kvGetError(&code, text, nullptr, nullptr), 1);
    EXPECT_NE(std::string(text).find("Wall not added"), std::string::npos) << text;
    kvwalllisttyp* l = nullptr;
    ASSERT_EQ(kvNewWallList(&l), 1);
    WandEingabeSatz bad = w;
    bad.y2 = NAN;
    EXPECT_EQ(kvAddOneWall(l, &bad), 0);
    EXPECT_EQ(kvAddOneWall(l, nullptr), 0);
    int32_t n = -1;
    EXPECT_EQ(kvGetAllWallCnt(l, &n, nullptr, nullptr), 1);
    EXPECT_EQ(n, 0);
    kvDelWallList(&l);
    while (kvGetErrorEx(nullptr, nullptr, 0, nullptr, 0, nullptr)) {}
}

TEST_F(IntersectorTest, LoneWallKeepsCornersCounterClockwise) {
    const WandEingabeSatz ccw{0, 0, 4, 0, 4, 1, 0, 1, 77};
    const WandEingabeSatz cw{0, 1, 4, 1, 4, 0, 0, 0, 78};
    Result r = Intersect({ccw});
    ASSERT_EQ(r.walls.size(), 1u);
    EXPECT_EQ(r.pnts.size(), 4u);
    EXPECT_EQ(r.segs.size(), 0u);
    EXPECT_EQ(r.walls[0].flags, 255);
    EXPECT_EQ(r.walls[0].value, 77u);
    EXPECT_PT(r.Corner(0, 0), 0, 0);
    EXPECT_PT(r.Corner(0, 2), 4, 1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(r.pnts[r.walls[0].corner[k]].wall1, 0);
        EXPECT_EQ(r.pnts[r.walls[0].corner[k]].wall2, -1);
    }
    r = Intersect({cw});
    ASSERT_EQ(r.walls.size(), 1u);
    EXPECT_EQ(r.walls[0].value, 78u);
    EXPECT_PT(r.Corner(0, 0), 4, 1);   // corners 0/1 and 2/3 exchanged
    EXPECT_PT(r.Corner(0, 1), 0, 1);
    EXPECT_PT(r.Corner(0, 2), 0, 0);
    EXPECT_PT(r.Corner(0, 3), 4, 0);
}

TEST_F(IntersectorTest, ContainedWallsDisappear) {
    const WandEingabeSatz big = Axis(0, 0, 5, 0, 0.5f, 1), small = Axis(1, 0, 2, 0, 0.2f, 2);
    struct Case {
        std::vector<WandEingabeSatz> in;
        uint32_t survivor;
    } cases[] = {{{big, big}, 1}, {{big, small}, 1}, {{small, big}, 1}};
    for (const Case& c : cases) {
        const Result r = Intersect(c.in);
        ASSERT_EQ(r.walls.size(), 1u);
        EXPECT_EQ(r.walls[0].value, c.survivor);
        EXPECT_EQ(r.walls[0].flags, 255);
    }
}

TEST_F(IntersectorTest, WallsApartShareNothing) {
    const Result r = Intersect({Axis(0, 0, 2, 0, 0.2f, 5), Axis(0, 3, 2, 3, 0.2f, 6)});
    ASSERT_EQ(r.walls.size(), 2u);
    EXPECT_EQ(r.pnts.size(), 8u);
    EXPECT_EQ(r.walls[1].value, 6u);
    EXPECT_EQ(r.walls[1].corner[0], 4);
    EXPECT_EQ(r.pnts[4].wall1, 1);
}

TEST_F(IntersectorTest, CountingTwiceAndGettersWithoutCounting) {
    kvwalllisttyp* l = nullptr;
    ASSERT_EQ(kvNewWallList(&l), 1);
    const WandEingabeSatz a = Axis(0, 0, 5, 0, 0.24f, 1), b = Axis(0, 0, 0, 4, 0.24f, 2);
    ASSERT_EQ(kvAddOneWall(l, &a), 1);
    ASSERT_EQ(kvAddOneWall(l, &b), 1);
    kvwallpnttyp pts[7];
    ASSERT_EQ(kvGetAllWallPnts(l, pts), 1);   // numbers the list first
    EXPECT_NEAR(pts[0].x, -0.12f, 1e-4);
    int32_t w1, p1, s1, w2, p2, s2;
    ASSERT_EQ(kvGetAllWallCnt(l, &w1, &p1, &s1), 1);
    ASSERT_EQ(kvGetAllWallCnt(l, &w2, &p2, &s2), 1);
    EXPECT_EQ(w1, 2);
    EXPECT_EQ(p1, 6);
    EXPECT_EQ(w1 + p1 + s1, w2 + p2 + s2);
    // Adding after counting goes on from the current state.
    const WandEingabeSatz c = Axis(0, 4, 5, 4, 0.24f, 3);
    ASSERT_EQ(kvAddOneWall(l, &c), 1);
    ASSERT_EQ(kvGetAllWallCnt(l, &w2, &p2, &s2), 1);
    EXPECT_EQ(w2, 3);
    EXPECT_EQ(p2, 8);
    kvDelWallList(&l);
}

// L joint of two 0.24 m walls on axes meeting at the origin: both end on the mitre line from
// the outer corner (-0.12, -0.12) to the inner corner (0.12, 0.12); neither end face stays.
TEST_F(IntersectorTest, LJointIsMitred) {
    const Result r = Intersect({Axis(0, 0, 5, 0, 0.24f, 1), Axis(0, 0, 0, 4, 0.24f, 2)});
    ASSERT_EQ(r.walls.size(), 2u);
    EXPECT_EQ(r.pnts.size(), 6u);
    EXPECT_EQ(r.segs.size(), 0u);
    EXPECT_PT(r.Corner(0, 0), -0.12, -0.12);
    EXPECT_PT(r.Corner(0, 3), 0.12, 0.12);
    EXPECT_EQ(r.walls[0].flags, 0x77);   // end face 3 hidden
    EXPECT_EQ(r.walls[1].flags, 0x77);
    EXPECT_EQ(r.walls[1].corner[0], r.walls[0].corner[3]);   // shared mitre points
    EXPECT_EQ(r.walls[1].corner[3], r.walls[0].corner[0]);
    const kvwallpnttyp& outer = r.pnts[r.walls[0].corner[0]];
    EXPECT_EQ(outer.wall1, 0);
    EXPECT_EQ(outer.wall2, 1);
}

TEST_F(IntersectorTest, RectangleOfFourWallsClosesAllCorners) {
    const Result r = Intersect({Axis(0, 0, 5, 0, 0.24f, 1), Axis(5, 0, 5, 4, 0.24f, 2),
                                Axis(5, 4, 0, 4, 0.24f, 3), Axis(0, 4, 0, 0, 0.24f, 4)});
    ASSERT_EQ(r.walls.size(), 4u);
    EXPECT_EQ(r.pnts.size(), 8u);
    EXPECT_EQ(r.segs.size(), 0u);
    const Pt inner[4] = {{0.12f, 0.12f}, {4.88f, 0.12f}, {4.88f, 3.88f}, {0.12f, 3.88f}};
    const Pt outer[4] = {{-0.12f, -0.12f}, {5.12f, -0.12f}, {5.12f, 4.12f}, {-0.12f, 4.12f}};
    for (int w = 0; w < 4; ++w) {
        EXPECT_EQ(r.walls[w].flags, 0x55) << w;   // only the long faces remain
        EXPECT_PT(r.Corner(w, 0), outer[w].x, outer[w].y);
        EXPECT_PT(r.Corner(w, 1), outer[(w + 1) % 4].x, outer[(w + 1) % 4].y);
        EXPECT_PT(r.Corner(w, 2), inner[(w + 1) % 4].x, inner[(w + 1) % 4].y);
        EXPECT_PT(r.Corner(w, 3), inner[w].x, inner[w].y);
    }
}

// T joint: the new wall's end corners move onto the face it entered through, and that face
// is hidden between them.
TEST_F(IntersectorTest, TJointIsTrimmedOntoTheFace) {
    struct Case {
        const char* name;
        WandEingabeSatz stem;
    } cases[] = {
        {"square end inside", Axis(2, 0, 2, 3, 0.24f, 2)},
        // The end side leans so far that it crosses the far face: still trimmed to the near one.
        {"end overshooting the far face", {1.88f, 1, 1.88f, -0.05f, 2.12f, -0.2f, 2.12f, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = Intersect({Axis(0, 0, 5, 0, 0.24f, 1), c.stem});
        ASSERT_EQ(r.walls.size(), 2u);
        EXPECT_EQ(r.walls[0].flags, 0xFF);
        const std::vector<Pt> face = r.Side(0, 2);
        ASSERT_EQ(face.size(), 2u);
        EXPECT_PT(face[0], 2.12, 0.12);
        EXPECT_PT(face[1], 1.88, 0.12);
        // The stem's two end corners are those split points; its end face is hidden.
        int onFace = 0;
        for (int k = 0; k < 4; ++k) {
            const Pt p = r.Corner(1, k);
            if (std::fabs(p.y - 0.12f) < 2e-4) ++onFace;
        }
        EXPECT_EQ(onFace, 2);
        EXPECT_EQ(r.walls[1].flags & 0x05, 0x05);   // long faces stay
        const int ends = r.walls[1].flags & 0x0A;
        EXPECT_TRUE(ends == 0x02 || ends == 0x08) << ends;   // the entering end is hidden
    }
}

// Crossings: every long face gets one hidden stretch between its two hits. A wall whose end
// runs straight through another is a crossing as well.
TEST_F(IntersectorTest, CrossingWallsHideOneStretchPerFace) {
    for (float endY : {-2.0f, -0.5f}) {
        const Result r = Intersect({Axis(0, 0, 5, 0, 0.24f, 1), Axis(2, 3, 2, endY, 0.24f, 2)});
        ASSERT_EQ(r.walls.size(), 2u);
        EXPECT_EQ(r.pnts.size(), 12u);
        EXPECT_EQ(r.segs.size(), 8u);
        for (int w = 0; w < 2; ++w) {
            EXPECT_EQ(r.walls[w].flags, 0xFF);
            for (int k : {0, 2}) EXPECT_EQ(r.walls[w].sideCnt[k], 2) << w << k;
        }
        const std::vector<Pt> south = r.Side(0, 0);
        EXPECT_PT(south[0], 1.88, -0.12);
        EXPECT_PT(south[1], 2.12, -0.12);
        const std::vector<Pt> north = r.Side(0, 2);
        EXPECT_PT(north[0], 2.12, 0.12);
        EXPECT_PT(north[1], 1.88, 0.12);
        EXPECT_PT(r.Corner(1, 1), 1.88, endY);   // not trimmed
    }
}

// Two walls meeting at a shared axis end: mitred from about 25.8 degrees on, below it the
// overlap is hidden instead.
TEST_F(IntersectorTest, ShallowFoldBackIsHiddenNotMitred) {
    // 32 degrees: mitre point where the two outer faces meet, hand-computed.
    Result r = Intersect({Axis(0, 0, 5, 0, 0.24f, 1), Axis(5, 0, 1, 2.5f, 0.24f, 2)});
    ASSERT_EQ(r.walls.size(), 2u);
    EXPECT_EQ(r.segs.size(), 0u);
    const float mitreX = 5 + 0.12f / std::tan(std::atan2(2.5f, 4.0f) / 2);
    EXPECT_PT(r.Corner(0, 1), mitreX, -0.12);
    EXPECT_EQ(r.walls[0].corner[1], r.walls[1].corner[0]);
    EXPECT_EQ(r.walls[0].flags & 0x22, 0);   // end face hidden
    // 6.3 degrees: no corner moves, the overlap is hidden on both walls.
    r = Intersect({Axis(0, 0, 5, 0, 0.24f, 1), Axis(5, 0, 0.5f, 0.5f, 0.24f, 2)});
    ASSERT_EQ(r.walls.size(), 2u);
    EXPECT_PT(r.Corner(0, 1), 5, -0.12);
    EXPECT_PT(r.Corner(0, 2), 5, 0.12);
    EXPECT_GT(r.segs.size(), 0u);
    const std::vector<Pt> face = r.Side(0, 2);
    ASSERT_EQ(face.size(), 1u);
    EXPECT_NEAR(face[0].y, 0.12, 2e-4);
    EXPECT_FALSE(r.walls[0].flags & (0x10 << 2));   // the face's piece at the fold is hidden
}

// Four walls meeting in a cross, each running from the far face of the crossing walls out:
// the outline is the plus shape, with no end face left inside the crossing. The same with
// walls on a grid of 4 m rooms, also with every fourth wall turned a little: the visible
// outline is the rooms' inner perimeters plus the grid's outer one.
TEST_F(IntersectorTest, CrossesAndGridsLeaveNoFaceInsideTheWalls) {
    const Result r = Intersect({Axis(-4.12f, 0, 0.12f, 0, 0.24f, 1), Axis(-0.12f, 0, 4.12f, 0, 0.24f, 2),
                                Axis(0, -4.12f, 0, 0.12f, 0.24f, 3), Axis(0, -0.12f, 0, 4.12f, 0.24f, 4)});
    ASSERT_EQ(r.walls.size(), 4u);
    EXPECT_NEAR(VisibleLength(r), 4 * (2 * 4.0 + 0.24), 1e-3);
    for (int rooms : {2, 3}) {
        for (double turn : {0.0, 0.002}) {
            std::vector<WandEingabeSatz> ws;
            auto add = [&](float ax, float ay, float bx, float by) {
                const uint32_t k = static_cast<uint32_t>(ws.size());
                const double a = std::atan2(by - ay, bx - ax) + (k % 4 == 3 ? turn : 0.0);
                const float cx = (ax + bx) / 2, cy = (ay + by) / 2, h = 2.12f;
                ws.push_back(Axis(cx - h * static_cast<float>(std::cos(a)), cy - h * static_cast<float>(std::sin(a)),
                                  cx + h * static_cast<float>(std::cos(a)), cy + h * static_cast<float>(std::sin(a)), 0.24f, k));
            };
            for (int row = 0; row <= rooms; ++row)
                for (int col = 0; col < rooms; ++col) add(4.0f * col, 4.0f * row, 4.0f * col + 4, 4.0f * row);
            for (int col = 0; col <= rooms; ++col)
                for (int row = 0; row < rooms; ++row) add(4.0f * col, 4.0f * row, 4.0f * col, 4.0f * row + 4);
            const double expected = rooms * rooms * 4 * 3.76 + 4 * (4 * rooms + 0.24);
            EXPECT_NEAR(VisibleLength(Intersect(ws)), expected, 0.05) << rooms << " " << turn;
        }
    }
}

// A wall end joined to a slightly turned wall keeps that joint when a wall added later moves
// and looks at it again: the outline stays closed.
TEST_F(IntersectorTest, JointsSurviveRechecksAfterLaterMoves) {
    auto rect = [](double cx, double cy, double a, uint32_t id) {
        const double c = std::cos(a), s = std::sin(a), hl = 2.12, hw = 0.12;
        const double p[4][2] = {{-hl, -hw}, {hl, -hw}, {hl, hw}, {-hl, hw}};
        float xy[8];
        for (int k = 0; k < 4; ++k) {
            xy[2 * k] = static_cast<float>(cx + p[k][0] * c - p[k][1] * s);
            xy[2 * k + 1] = static_cast<float>(cy + p[k][0] * s + p[k][1] * c);
        }
        return WandEingabeSatz{xy[0], xy[1], xy[2], xy[3], xy[4], xy[5], xy[6], xy[7], id};
    };
    const double up = 1.5707963267948966;
    const Result r = Intersect({rect(2, 16, 0, 1), rect(2, 20, 0, 2), rect(0, 14, up + 0.002, 3),
                                rect(0, 18, up, 4)});
    ASSERT_EQ(r.walls.size(), 4u);
    EXPECT_EQ(LooseEnds(r), 0);
}

TEST_F(IntersectorTest, OldVersionsStillJoinSimpleCorners) {
    for (int32_t v : {0, 1, 2}) {
        ASSERT_EQ(SetWallIntersectorVersion(v), 1);
        const Result r = Intersect({Axis(0, 0, 5, 0, 0.24f, 1), Axis(0, 0, 0, 4, 0.24f, 2)});
        ASSERT_EQ(r.walls.size(), 2u) << v;
        EXPECT_PT(r.Corner(0, 0), -0.12, -0.12);
        EXPECT_PT(r.Corner(0, 3), 0.12, 0.12);
    }
}

TEST(kvWallExports, IntersectorAndTessellatorAreExportedByName) {
    HMODULE dll = LoadLibraryA("OvVisu.dll");
    ASSERT_NE(dll, nullptr);
    for (const char* name :
         {"SetWallIntersectorVersion", "kvNewWallList", "kvDelWallList", "kvAddOneWall",
          "kvGetAllWallCnt", "kvGetAllWalls", "kvGetAllWallPnts", "kvGetAllWallSegInds",
          "AllocateTesselPol", "DeallocateTesselPol", "BeginPolygon", "AddHolePolygon",
          "EndPolygon", "EndPolygon2", "DeallocateTesselPntsAndTris",
          "DeallocateTesselPntsAndTris2"})
        EXPECT_NE(GetProcAddress(dll, name), nullptr) << name;
    FreeLibrary(dll);
}

}  // namespace
