// Analytic hidden lines: the run interface, welding, the sweep's hiding rules and the
// polylines that come back per owner.
#include <gtest/gtest.h>

#include <vector>

#include "kvahl.h"
#include "kvdraw.h"
#include "kvhiddenline.h"

namespace kvahltest {
struct Result {
    int32_t count = 0;
    int32_t* counts = nullptr;
    float** lines = nullptr;
    void** owners = nullptr;
    ~Result() { kvAHLFreeResult(&counts, &lines, &owners); }
    // The polyline of one owner as (x, y) pairs.
    std::vector<std::vector<float>> Of(const void* owner) const {
        std::vector<std::vector<float>> out;
        for (int32_t i = 0; i < count; ++i) {
            if (owners[i] != owner) continue;
            std::vector<float> p;
            for (int32_t k = 0; k < counts[i]; ++k) {
                p.push_back(lines[i][3 * k]);
                p.push_back(lines[i][3 * k + 1]);
            }
            out.push_back(p);
        }
        return out;
    }
};

// A quad in the plane z with corners (x0, y0) .. (x1, y1), counter-clockwise.
int AddRect(float x0, float y0, float x1, float y1, float z, uint32_t flags, void* owner) {
    const float a[3] = {x0, y0, z}, b[3] = {x1, y0, z}, c[3] = {x1, y1, z}, d[3] = {x0, y1, z};
    return kvAHLAddQuad(a, b, c, d, flags, owner);
}

int g_calls = 0;
int StopAtOnce(float) { ++g_calls; return 0; }
int KeepGoing(float) { ++g_calls; return 1; }
}  // namespace kvahltest

TEST(kvHiddenLine, RunStatesAndRefusals) {
    using namespace kvahltest;
    const float p[3] = {0, 0, 0}, q[3] = {1, 0, 0}, r[3] = {0, 1, 0};
    EXPECT_EQ(kvAHLAddTri(p, q, r, 7, nullptr), 0);  // no run
    ASSERT_EQ(kvBeginAHL(), 1);
    EXPECT_EQ(kvBeginAHL(), 0);
    Result res;
    EXPECT_EQ(kvAHLFreeResult(&res.counts, &res.lines, &res.owners), 0);  // refused while open
    // Without faces the end fails and closes the run.
    EXPECT_EQ(kvEndAHL(&res.count, &res.counts, &res.lines, &res.owners, nullptr), 0);
    EXPECT_EQ(kvAHLStarted(), 0);
    ASSERT_EQ(kvBeginAHL(), 1);
    // A face with none of the low five flag bits is taken and never seen again.
    EXPECT_EQ(kvAHLAddTri(p, q, r, 32, &g_calls), 1);
    EXPECT_EQ(AddRect(0, 0, 1, 1, 0, 15, &res), 1);
    g_calls = 0;
    ASSERT_EQ(kvEndAHL(&res.count, &res.counts, &res.lines, &res.owners, KeepGoing), 1);
    EXPECT_GE(g_calls, 4);
    EXPECT_EQ(res.Of(&g_calls).size(), 0u);
    ASSERT_EQ(res.Of(&res).size(), 1u);
    EXPECT_EQ(res.Of(&res)[0], (std::vector<float>{0, 0, 0, 1, 1, 1, 1, 0, 0, 0}));
    // A progress callback that stops at once makes the end fail and closes the run.
    ASSERT_EQ(kvBeginAHL(), 1);
    AddRect(0, 0, 1, 1, 0, 15, nullptr);
    Result none;
    g_calls = 0;
    EXPECT_EQ(kvEndAHL(&none.count, &none.counts, &none.lines, &none.owners, StopAtOnce), 0);
    EXPECT_EQ(g_calls, 1);
    EXPECT_EQ(none.counts, nullptr);
    EXPECT_EQ(kvAHLStarted(), 0);
    EXPECT_EQ(kvahl::St().faces.count, 0);
}

TEST(kvHiddenLine, BoxBehindAPlate) {
    using namespace kvahltest;
    int plate = 0, box = 0;
    ASSERT_EQ(kvBeginAHL(), 1);
    // The plate hides (bit 4); the box's front face lies behind it at depth 5.
    ASSERT_EQ(AddRect(0, 0, 10, 10, 0, 15 | kvAHLHides, &plate), 1);
    ASSERT_EQ(AddRect(6, 3, 14, 11, 5, 15 | kvAHLHides, &box), 1);
    Result res;
    ASSERT_EQ(kvEndAHL(&res.count, &res.counts, &res.lines, &res.owners, nullptr), 1);
    EXPECT_EQ(res.counts[res.count], -1);
    ASSERT_EQ(res.Of(&plate).size(), 1u);
    EXPECT_EQ(res.Of(&plate)[0], (std::vector<float>{0, 0, 0, 10, 10, 10, 10, 0, 0, 0}));
    // Of the box only what shows right of and above the plate: one polyline round the corner.
    ASSERT_EQ(res.Of(&box).size(), 1u);
    const std::vector<float> want = {6, 10, 6, 11, 14, 11, 14, 3, 10, 3};
    ASSERT_EQ(res.Of(&box)[0].size(), want.size());
    for (size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(res.Of(&box)[0][k], want[k], 1e-4) << k;
}

TEST(kvHiddenLine, HidingRulesOfTheSweep) {
    using namespace kvahltest;
    struct Case {
        const char* name;
        float frontZ;          // depth of the covering plate over x 2..4, y -1..1
        uint32_t plateFlags;
        std::vector<float> want;  // visible pieces of the segment y = 0, x 0..6 at depth 1
    };
    const Case cases[] = {
        {"in front splits the segment", 0, 16, {0, 0, 2, 0, 4, 0, 6, 0}},
        {"in the same plane hides nothing", 1, 16, {0, 0, 6, 0}},
        {"behind hides nothing", 3, 16, {0, 0, 6, 0}},
        {"a face without bit 4 hides nothing", 0, 0x01, {0, 0, 6, 0}},
    };
    for (const Case& c : cases) {
        int seg = 0, plate = 0;
        ASSERT_EQ(kvBeginAHL(), 1);
        // The segment is the bottom edge of a thin triangle that hides nothing itself.
        const float a[3] = {0, 0, 1}, b[3] = {6, 0, 1}, t[3] = {3, -0.5f, 1};
        ASSERT_EQ(kvAHLAddTri(a, b, t, 1, &seg), 1);
        AddRect(2, -1, 4, 1, c.frontZ, c.plateFlags, &plate);
        Result res;
        ASSERT_EQ(kvEndAHL(&res.count, &res.counts, &res.lines, &res.owners, nullptr), 1) << c.name;
        std::vector<float> got;
        for (const auto& l : res.Of(&seg)) got.insert(got.end(), l.begin(), l.end());
        ASSERT_EQ(got.size(), c.want.size()) << c.name;
        for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.want[k], 1e-4) << c.name;
    }
    // A segment piercing the plate's plane inside its outline keeps its front part (x < 3) and
    // what lies beyond the plate.
    int seg = 0, plate = 0;
    ASSERT_EQ(kvBeginAHL(), 1);
    const float a[3] = {0, 0, -1}, b[3] = {6, 0, 5}, t[3] = {3, -0.5f, 2};
    ASSERT_EQ(kvAHLAddTri(a, b, t, 1, &seg), 1);
    AddRect(2, -1, 4, 1, 2, 16, &plate);
    Result res;
    ASSERT_EQ(kvEndAHL(&res.count, &res.counts, &res.lines, &res.owners, nullptr), 1);
    const auto l = res.Of(&seg);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], (std::vector<float>{0, 0, 3, 0}));
    EXPECT_EQ(l[1], (std::vector<float>{4, 0, 6, 0}));
}

TEST(kvHiddenLine, WeldingAndChaining) {
    using namespace kvahltest;
    // Two triangles sharing an edge whose ends differ by less than 1e-4 weld onto one vertex
    // set; values 1.6e-4 apart do not.
    ASSERT_EQ(kvBeginAHL(), 1);
    const float a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {0, 1, 0};
    const float b2[3] = {1.00005f, 0.00008f, 0}, c2[3] = {0.00016f, 1, 0}, d[3] = {1, 1, 0};
    kvAHLAddTri(a, b, c, 7, nullptr);
    kvAHLAddTri(b2, d, c2, 7, nullptr);
    kvahl::State& s = kvahl::St();
    ASSERT_EQ(kvahl::ahlWeld(nullptr, 0, 0.2f), 1);
    EXPECT_EQ(s.faces[0].v[1][0], s.faces[1].v[0][0]);  // 1 and 1.00005 weld on x
    EXPECT_EQ(s.faces[0].v[1][1], s.faces[1].v[0][1]);  // 0 and 0.00008 weld on y
    EXPECT_NE(s.faces[0].v[2][0], s.faces[1].v[2][0]);  // 0 and 0.00016 do not
    EXPECT_EQ(s.axis[0].count, 3);
    // A collinear face keeps a zero plane.
    const float e[3] = {2, 2, 0}, f[3] = {3, 3, 0}, g[3] = {4, 4, 0};
    kvahl::ahlFreeAll();
    kvAHLAddTri(e, f, g, 7, nullptr);
    ASSERT_EQ(kvahl::ahlWeld(nullptr, 0, 0.2f), 1);
    EXPECT_EQ(s.faces[0].plane[0], 0.0);
    EXPECT_EQ(s.faces[0].plane[2], 0.0);
    kvahl::ahlFreeAll();
    Result end;
    kvEndAHL(&end.count, &end.counts, &end.lines, &end.owners, nullptr);

    // Collinear pieces end to end become one polyline of two points; ends closer than 0.01 join.
    int owner = 0;
    ASSERT_EQ(kvBeginAHL(), 1);
    const float p0[3] = {0, 0, 0}, p1[3] = {2, 0, 0}, p2[3] = {2.005f, 0.004f, 0}, p3[3] = {5, 0, 0};
    const float up[3] = {1, 0.5f, 0}, up2[3] = {3, 0.5f, 0};
    kvAHLAddTri(p0, p1, up, 1, &owner);
    kvAHLAddTri(p2, p3, up2, 1, &owner);
    Result res;
    ASSERT_EQ(kvEndAHL(&res.count, &res.counts, &res.lines, &res.owners, nullptr), 1);
    ASSERT_EQ(res.count, 1);
    EXPECT_EQ(res.Of(&owner)[0], (std::vector<float>{0, 0, 5, 0}));
}

// Per-corner facing of a saddle quad seen along x: the corners whose own triangle turns away
// count as unseen (or as seen from behind on a two-sided face).
TEST(kvFeatureEdges, QuadCornerFacingOfASaddle) {
    const vct3 saddle[4] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 0}, {0, 1, 1}};
    const vct3 up{0, 0, 1};
    kvmat44 npcToModel = {};
    npcToModel[2][0] = 1;  // the eye far out along +x
    struct Case {
        int twoSided;
        int facing[4];
        int count;
    } cases[] = {{0, {0, 0, 1, 1}, 2}, {1, {2, 2, 1, 1}, 4}};
    for (const Case& c : cases) {
        int facing[4] = {-1, -1, -1, -1};
        int count = -1;
        EXPECT_EQ(kvQuadCornerFacing(saddle, c.twoSided, &up, facing, &count, npcToModel), c.count);
        EXPECT_EQ(count, c.count);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(facing[i], c.facing[i]) << c.twoSided << " corner " << i;
    }
}
