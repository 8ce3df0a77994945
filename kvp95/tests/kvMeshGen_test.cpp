// The mesh generator: the background lattice, elements that tile the region around its holes,
// the crossings of its polygons, its error exit, and terrains meshed through it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "kvClipTestUtil.h"
#include "kvTestObjects.h"
#include "kvmesh.h"
#include "kvterrain.h"

namespace {
// A region built from rings of (x, y) pairs: the first the contour, the others holes, then
// open items.
struct MeshRegion {
    std::vector<kvmeshpointtyp> pts;
    std::vector<std::vector<int32_t>> nums;
    std::vector<kvmeshpolytyp> polys;
    kvmeshfragtyp frag{};
    MeshRegion(std::vector<std::vector<double>> rings, double step, std::vector<std::vector<double>> open = {}) {
        auto add = [&](const std::vector<double>& r) {
            std::vector<int32_t> n;
            for (size_t i = 0; i + 1 < r.size(); i += 2) {
                pts.push_back({r[i], r[i + 1], 0});
                n.push_back(static_cast<int32_t>(pts.size()));
            }
            nums.push_back(n);
        };
        for (const auto& r : rings) add(r);
        for (const auto& r : open) add(r);
        polys.resize(nums.size());
        for (size_t i = 0; i < nums.size(); ++i) {
            const int32_t kind = i == 0 ? kvMeshContour : i < rings.size() ? kvMeshHole : kvMeshOpen;
            polys[i] = {kind, static_cast<int32_t>(nums[i].size()), nums[i].data(), nullptr,
                        static_cast<int32_t>(i), 0, i + 1 < nums.size() ? &polys[i + 1] : nullptr};
        }
        frag.nNode = static_cast<int32_t>(pts.size());
        frag.pNode = pts.data();
        frag.nPoly = static_cast<int32_t>(polys.size());
        frag.pPoly = polys.data();
        frag.stepX = frag.stepY = step;
    }
};

double ElemArea(const kvmeshgridtyp& g, const kvmeshgridelemtyp& e) {
    double a = 0;
    for (int k = 0; k < e.nVert; ++k) {
        const kvmeshnodetyp& p = g.pNode[e.n[k]];
        const kvmeshnodetyp& q = g.pNode[e.n[(k + 1) % e.nVert]];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

void DrainErrors() {
    while (kvGetError(nullptr, nullptr, nullptr, nullptr)) {
    }
}

bool InRect(double x, double y, double x0, double y0, double x1, double y1) {
    return x > x0 && x < x1 && y > y0 && y < y1;
}
}  // namespace

TEST(MeshGen, LatticeFollowsTheContourAndTheSteps) {
    struct Case {
        double x0, y0, x1, y1, step, minDist;
        double gridX0, gridY0;
        int32_t rowLen, rows, snapTimes1000;
    };
    const Case cases[] = {
        {0.3, 0.3, 9.7, 4.2, 1, 0.5, -1, -1, 14, 9, 500},   // 14 x 9 lattice points
        {-2.3, 0, 1, 1, 1, 0.5, -3, 0, 7, 4, 500},           // minY on the lattice stays
        {0, 0, 3, 3, 0.6, 0.5, 0, 0, 8, 8, 300},             // snap: half the step
        {0.002, 0, 8, 8, 2, 0.5, 0.002, 0, 7, 7, 500},       // within 0.005 of the lattice
    };
    for (const Case& c : cases) {
        MeshRegion r({{c.x0, c.y0, c.x1, c.y0, c.x1, c.y1, c.x0, c.y1}}, c.step);
        kvmeshgridtyp g{};
        ASSERT_EQ(kvMeshGenerate(&r.frag, c.minDist, 90, 1, 0, &g), 0);
        const kvmeshlatticetyp* L = kvMeshLastLattice();
        EXPECT_DOUBLE_EQ(L->gridX0, c.gridX0) << c.x0;
        EXPECT_DOUBLE_EQ(L->gridY0, c.gridY0) << c.x0;
        EXPECT_EQ(L->gridRowLen, c.rowLen) << c.x0;
        EXPECT_EQ(L->gridCount / L->gridRowLen, c.rows) << c.x0;
        EXPECT_EQ(std::lround(L->snapDist * 1000), c.snapTimes1000) << c.x0;
        kvMeshFreeGrid(g.nNode, g.pNode, g.nElem, g.pElem);
    }
}

TEST(MeshGen, ElementsTileTheRegionAroundItsHoles) {
    // A 10 x 6 contour with a hole of 2 x 2 and one of 1.5 x 1 at odd places.
    MeshRegion r({{0, 0, 10, 0, 10, 6, 0, 6}, {2.5, 1.5, 2.5, 3.5, 4.5, 3.5, 4.5, 1.5},
                  {6.2, 3.3, 6.2, 4.3, 7.7, 4.3, 7.7, 3.3}},
                 1);
    kvmeshgridtyp g{};
    ASSERT_EQ(kvMeshGenerate(&r.frag, 0.5, 90, 1, 0, &g), 0);
    double sum = 0;
    int quads = 0;
    std::vector<int> used(g.nNode, 0);
    for (int32_t i = 0; i < g.nElem; ++i) {
        const kvmeshgridelemtyp& e = g.pElem[i];
        ASSERT_TRUE(e.nVert == 3 || e.nVert == 4);
        const double a = ElemArea(g, e);
        EXPECT_GT(a, 0) << i;  // counterclockwise, not degenerate
        sum += a;
        quads += e.nVert == 4;
        double cx = 0, cy = 0;
        for (int k = 0; k < e.nVert; ++k) {
            cx += g.pNode[e.n[k]].x / e.nVert;
            cy += g.pNode[e.n[k]].y / e.nVert;
            used[e.n[k]] = 1;
        }
        EXPECT_FALSE(InRect(cx, cy, 2.5, 1.5, 4.5, 3.5)) << i;
        EXPECT_FALSE(InRect(cx, cy, 6.2, 3.3, 7.7, 4.3)) << i;
        EXPECT_TRUE(InRect(cx, cy, 0, 0, 10, 6)) << i;
    }
    EXPECT_NEAR(sum, 60 - 4 - 1.5, 1e-6);
    EXPECT_GT(quads, 20);  // whole lattice cells stay quadrilaterals
    for (int32_t n = 0; n < g.nNode; ++n) {
        EXPECT_TRUE(used[n]) << n;
        EXPECT_NE(g.pNode[n].x, 10000.0);  // the dummy node never reaches the result
    }
    kvMeshFreeGrid(g.nNode, g.pNode, g.nElem, g.pElem);
}

TEST(MeshGen, ErrorsEndTheGenerationAndLeaveTheResult) {
    struct Case {
        const char* what;
        MeshRegion region;
        double maxAngle;
    };
    Case cases[] = {
        {"maximal angle 180", MeshRegion({{0, 0, 4, 0, 4, 4, 0, 4}}, 1), 180},
        {"contour inside its hole", MeshRegion({{1, 1, 2, 1, 2, 2, 1, 2}, {0, 0, 4, 0, 4, 4, 0, 4}}, 1), 90},
        {"flat contour, no step", MeshRegion({{0, 0, 4, 0, 2, 0}}, 0.001), 90},
    };
    for (Case& c : cases) {
        kvmeshgridtyp g{7, nullptr, 9, nullptr};
        DrainErrors();
        EXPECT_EQ(kvMeshGenerate(&c.region.frag, 0.5, c.maxAngle, 1, 0, &g), -1) << c.what;
        EXPECT_EQ(g.nNode, 7) << c.what;
        EXPECT_EQ(g.nElem, 9) << c.what;
        int32_t code = -1, line = 0;
        char text[kvErrorTextBufSize] = {}, file[kvErrorFileBufSize] = {};
        EXPECT_EQ(kvGetError(&code, text, file, &line), 1) << c.what;
        EXPECT_GT(std::strlen(text), 10u) << c.what;
    }
    DrainErrors();
}

TEST(MeshGen, CrossingsOfOpenItemsGetNodes) {
    // 35 horizontal and 35 vertical segments inside a square cross 1225 times.
    std::vector<std::vector<double>> open;
    for (int i = 0; i < 35; ++i) {
        const double c = 0.5 + i * (34.0 / 35.0);
        open.push_back({0.3, c + 0.01, 35.7, c + 0.01});
        open.push_back({c + 0.02, 0.3, c + 0.02, 35.7});
    }
    MeshRegion r({{0, 0, 36, 0, 36, 36, 0, 36}}, 2, open);
    kvmeshgridtyp g{};
    ASSERT_EQ(kvMeshGenerate(&r.frag, 0.5, 90, 1, 0, &g), 0);
    int found = 0;
    for (int i = 0; i < 35; ++i) {
        const double c = 0.5 + i * (34.0 / 35.0);
        for (int32_t n = 0; n < g.nNode; ++n)
            if (std::fabs(g.pNode[n].x - (c + 0.02)) < 1e-9 && std::fabs(g.pNode[n].y - (c + 0.01)) < 1e-9) ++found;
    }
    EXPECT_EQ(found, 35);  // the crossings on the diagonal, as a sample
    double sum = 0;
    for (int32_t i = 0; i < g.nElem; ++i) sum += ElemArea(g, g.pElem[i]);
    EXPECT_NEAR(sum, 36.0 * 36.0, 1e-6);
    kvMeshFreeGrid(g.nNode, g.pNode, g.nElem, g.pElem);
}

TEST(MeshGen, TerrainWithAHoleIsMeshed) {
    kvcliptest::Poly outline({{0, 0, 10, 0, 10, 8, 0, 8}, {3, 3, 3, 5, 6, 5, 6, 3}});
    const matTyp mat = TestMat(0.5f, 0.5f, 0.5f);
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    kvobjtyp* o = nullptr;
    ASSERT_EQ(kvDefineTerrainObj(&outline.rec, 1, identity, &mat, nullptr, &o), 1);
    double sum = 0;
    for (uint32_t f = 0; f < o->areaCnt; ++f) {
        const kvareatyp& a = o->areas[f];
        const vct3 p0 = o->pnts[a.p[0]].p, p1 = o->pnts[a.p[1]].p, p2 = o->pnts[a.p[2]].p;
        sum += std::fabs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y)) / 2;
        const float cx = (p0.x + p1.x + p2.x) / 3, cy = (p0.y + p1.y + p2.y) / 3;
        EXPECT_FALSE(InRect(cx, cy, 3, 3, 6, 5)) << f;
    }
    EXPECT_NEAR(sum, 80 - 6, 1e-3);
    EXPECT_GT(o->areaCnt, 100u);
    kvDelObj(&o);
}
