// The planar overlay and the booleans of polygons with holes built on it: merging collinear
// edges, degenerate input, face orientation, holes, and the walk limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kvClipTestUtil.h"
#include "kvclip.h"
#include "kvoverlay.h"

namespace kvovltest {
using kvcliptest::Area;
using kvcliptest::Poly;

std::vector<float> Square(float x0, float y0, float s) { return {x0, y0, x0 + s, y0, x0 + s, y0 + s, x0, y0 + s}; }
std::vector<float> Reversed(std::vector<float> v) {
    std::vector<float> r;
    for (size_t i = v.size(); i >= 2; i -= 2) { r.push_back(v[i - 2]); r.push_back(v[i - 1]); }
    return r;
}

// No two points closer than the tolerance and no three collinear ones.
void ExpectClean(const float* p, int32_t n, const char* name) {
    const float eps = kvovl::Eps();
    for (int32_t i = 0; i < n; ++i) {
        const float* a = p + 2 * ((i + n - 1) % n);
        const float* b = p + 2 * i;
        const float* c = p + 2 * ((i + 1) % n);
        EXPECT_GE(std::hypot(c[0] - b[0], c[1] - b[1]), eps) << name;
        const float cross = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]);
        EXPECT_GT(std::fabs(cross), 1e-6f) << name << " point " << i;
    }
}

struct Result {
    int32_t n = -1;
    kvpolholtyp* p = nullptr;
    ~Result() { kvFreePolHols2D(n, &p); }
};
}  // namespace kvovltest

TEST(kvOverlay, CollinearEdgesMergeOnInsertion) {
    using namespace kvovl;
    OverlayReset();
    OverlayAddSegment(0, 0, 2, 0);
    OverlayAddSegment(1, 0, 3, 0);     // overlaps: the union 0..3
    OverlayAddSegment(3, 0, 4, 0);     // meets end to end: 0..4
    OverlayAddSegment(4, 0, 0, 0);     // identical, reversed: dropped
    OverlayAddSegment(1, 1, 1.00005f, 1);  // shorter than 1e-4: ignored
    OverlayAddSegment(-1, 0, 5, 0);    // swallows the old one
    ASSERT_TRUE(OverlayIntersectAll());  // drops the removed segments
    ASSERT_EQ(Ov().segs.size(), 1u);
    const Segment& s = Ov().segs[0];
    EXPECT_EQ(s.sx, -1);
    EXPECT_EQ(s.ex, 5);
    // Lines turned slightly about the origin keep their offset but are not one line.
    OverlayReset();
    OverlayAddSegment(100, 0, 100, 10);
    OverlayAddSegment(99.9962f, 0.8727f, 99.9089f, 10.8723f);  // turned by 0.5 degrees
    OverlayIntersectAll();
    EXPECT_EQ(Ov().segs.size(), 2u);
    OverlayFree();
}

TEST(kvOverlay, TwoSquaresSharingAnEdge) {
    using namespace kvovl;
    using namespace kvovltest;
    OverlayReset();
    Poly a({Square(0, 0, 1)}), b({Square(1, 0, 1)});
    OverlayAddContours(&a.rec, 2);
    OverlayAddContours(&b.rec, 2);
    ASSERT_TRUE(OverlayIntersectAll());
    ASSERT_TRUE(OverlayLinkVertices());
    ASSERT_TRUE(OverlayTraceFaces());
    OverlayFaceTestPoints();
    int ccw = 0, cw = 0;
    for (const Face& f : Ov().faces) {
        // The face vertex records are not plain float pairs: the area from their fields.
        double a2 = 0;
        for (int32_t i = 0; i < f.count; ++i) {
            const FaceVertex& p = Ov().fverts[f.first + i];
            const FaceVertex& q = Ov().fverts[f.first + (i + 1) % f.count];
            a2 += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
        }
        ASSERT_TRUE(f.hasTest);
        if (a2 > 0) { ++ccw; EXPECT_TRUE(f.bounded); EXPECT_NEAR(a2 / 2, 1.0, 1e-5); }
        else { ++cw; EXPECT_FALSE(f.bounded); EXPECT_NEAR(a2 / 2, -2.0, 1e-5); }
    }
    EXPECT_EQ(ccw, 2);
    EXPECT_EQ(cw, 1);
    // The shared edge is walked once in each direction: every half-edge belongs to a face.
    for (const HalfEdge& e : Ov().edges) EXPECT_GE(e.face, 0);
    OverlayFree();
}

TEST(kvOverlay, DegenerateInputThroughTheUnion) {
    using namespace kvovltest;
    struct Case {
        const char* name;
        std::vector<std::vector<std::vector<float>>> clips;  // polygons, each its contours
        int32_t separate;
        std::vector<double> areas;  // outer area of each result; holes below
        std::vector<int32_t> holes;
    };
    const Case cases[] = {
        {"coincident squares", {{Square(0, 0, 2)}, {Square(0, 0, 2)}}, 0, {4}, {0}},
        {"abutting squares", {{Square(0, 0, 1)}, {Square(1, 0, 1)}}, 0, {2}, {0}},
        {"abutting, kept apart", {{Square(0, 0, 1)}, {Square(1, 0, 1)}}, 1, {1, 1}, {0, 0}},
        {"overlapping collinear edges", {{Square(0, 0, 2)}, {Square(1, 0, 2)}}, 0, {6}, {0}},
        {"overlapping, kept apart", {{Square(0, 0, 2)}, {Square(1, 0, 2)}}, 1, {4, 2}, {0, 0}},
        {"touching at a corner", {{Square(0, 0, 1)}, {Square(1, 1, 1)}}, 0, {1, 1}, {0, 0}},
        {"vertices on an edge", {{Square(0, 0, 2)}, {{2, 0.5f, 3, 1, 2, 1.5f}}}, 0, {4.5}, {0}},
        {"duplicate points", {{{0, 0, 2, 0, 2, 0, 2, 2, 0, 2}}}, 0, {4}, {0}},
        {"sub-tolerance edge", {{{0, 0, 2, 0, 2, 2, 0.005f, 2, 0, 2}}}, 0, {4}, {0}},
        {"collinear points", {{{0, 0, 1, 0, 2, 0, 2, 2, 0, 2}}}, 0, {4}, {0}},
        {"island hole", {{Square(0, 0, 4), Reversed(Square(1, 1, 2))}}, 0, {16}, {1}},
    };
    for (const Case& c : cases) {
        std::vector<Poly> polys;
        polys.reserve(c.clips.size());
        for (const auto& p : c.clips) polys.emplace_back(p);
        std::vector<kvpolholtyp> recs;
        for (const Poly& p : polys) recs.push_back(p.rec);
        Result r;
        ASSERT_EQ(kvClipPolHolAgainstPolHols2(nullptr, static_cast<int32_t>(recs.size()), recs.data(),
                                              c.separate, &r.n, &r.p, nullptr, 0), 1) << c.name;
        ASSERT_EQ(r.n, static_cast<int32_t>(c.areas.size())) << c.name;
        std::vector<std::pair<double, int32_t>> got, want;
        for (int32_t i = 0; i < r.n; ++i) {
            got.emplace_back(std::round(Area(r.p[i].conturs[0], r.p[i].counts[0]) * 1000) / 1000, r.p[i].count - 1);
            want.emplace_back(c.areas[i], c.holes[i]);
        }
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.name;
        for (int32_t i = 0; i < r.n; ++i) {
            ExpectClean(r.p[i].conturs[0], r.p[i].counts[0], c.name);
            for (int32_t h = 1; h < r.p[i].count; ++h) {
                // Holes of this boolean come back counter-clockwise.
                EXPECT_GT(Area(r.p[i].conturs[h], r.p[i].counts[h]), 0) << c.name;
                ExpectClean(r.p[i].conturs[h], r.p[i].counts[h], c.name);
            }
        }
    }
}

TEST(kvOverlay, SubjectAgainstClips) {
    using namespace kvovltest;
    // A square inside a larger clip comes back whole; a subject's hole is kept.
    Poly subject({Square(0, 0, 2)}), big({Square(-1, -1, 4)});
    Result r;
    ASSERT_EQ(kvClipPolHolAgainstPolHols(&subject.rec, 1, &big.rec, 0, &r.n, &r.p, nullptr), 1);
    ASSERT_EQ(r.n, 1);
    EXPECT_NEAR(Area(r.p[0].conturs[0], r.p[0].counts[0]), 4, 1e-5);
    EXPECT_EQ(r.p[0].count, 1);
    Poly holed({Square(0, 0, 4), Reversed(Square(1, 1, 1))}), huge({Square(-1, -1, 6)});
    Result h;
    ASSERT_EQ(kvClipPolHolAgainstPolHols(&holed.rec, 1, &huge.rec, 0, &h.n, &h.p, nullptr), 1);
    ASSERT_EQ(h.n, 1);
    ASSERT_EQ(h.p[0].count, 2);
    EXPECT_NEAR(Area(h.p[0].conturs[1], h.p[0].counts[1]), 1, 1e-5);
    // Half the subject under a clip.
    Poly half({Square(1, -1, 4)});
    Result q;
    ASSERT_EQ(kvClipPolHolAgainstPolHols(&subject.rec, 1, &half.rec, 0, &q.n, &q.p, nullptr), 1);
    ASSERT_EQ(q.n, 1);
    EXPECT_NEAR(Area(q.p[0].conturs[0], q.p[0].counts[0]), 2, 1e-5);
    // No clips: refused with an empty result.
    Result none;
    EXPECT_EQ(kvClipPolHolAgainstPolHols(&subject.rec, 0, &big.rec, 0, &none.n, &none.p, nullptr), 0);
    EXPECT_EQ(none.p, nullptr);
    EXPECT_EQ(none.n, 0);
}

TEST(kvOverlay, AWalkOfMoreThanAThousandStepsFailsTheCall) {
    using namespace kvovltest;
    // A star of 1100 points: no two of its edges lie on one line.
    std::vector<float> circle;
    for (int i = 0; i < 1100; ++i) {
        const double a = 2 * 3.14159265358979 * i / 1100, r = i % 2 ? 90 : 100;
        circle.push_back(static_cast<float>(r * std::cos(a)));
        circle.push_back(static_cast<float>(r * std::sin(a)));
    }
    Poly p({circle});
    Result r;
    r.n = 7;
    EXPECT_EQ(kvClipPolHolAgainstPolHols(nullptr, 1, &p.rec, 0, &r.n, &r.p, nullptr), 0);
    EXPECT_EQ(r.n, 0);
    EXPECT_EQ(r.p, nullptr);
    // A free of an empty count leaves the pointer alone.
    kvpolholtyp* keep = reinterpret_cast<kvpolholtyp*>(&r);
    EXPECT_EQ(kvFreePolHols2D(0, &keep), 1);
    EXPECT_EQ(keep, reinterpret_cast<kvpolholtyp*>(&r));
}
