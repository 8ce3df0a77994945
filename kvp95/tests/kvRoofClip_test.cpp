// Walls against roofs, stairs and sloped polygons: regions, profiles and roof pieces against
// hand-computed planes, with the roof and stair libraries replaced by tables of the test's own.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kvClipTestUtil.h"
#include "kvFakeRoofs.h"
#include "kvclipbind.h"
#include "kvlibbind.h"
#include "kvroofclip.h"

namespace kvroofcliptest {
using kvcliptest::Area;
using kvcliptest::Poly;

using kvfakeroofs::FakeRoof;
using kvfakeroofs::UseFakeRoofs;

std::vector<float> Rect(float x0, float y0, float x1, float y1) { return {x0, y0, x1, y0, x1, y1, x0, y1}; }

struct Out {
    int32_t s1 = -1, n1 = -1, s2 = -1, n2 = -1, n3 = -1, n4 = -1;
    kvpolholtyp *r1 = nullptr, *r2 = nullptr;
    kvroofpol3dtyp* pols = nullptr;
    kvlamhtyp* prof = nullptr;
    ~Out() {
        kvFreePolHols2D(n1, &r1);
        kvFreePolHols2D(n2, &r2);
        kvFreeRoofPols3D(n3, &pols);
        kvFreeLamHArrays(&prof, n4);
    }
    int Roofs(void* const* roofs, const float* z0, float bottom, float height, const Poly& outline) {
        return kvGetRoofClippings(roofs, z0, bottom, height, 1, 0, &outline.rec, &s1, &n1, &r1, &s2, &n2, &r2, &n3,
                                  &pols, &n4, &prof, nullptr);
    }
    int Polygons(const kvpolholtyp* p, int32_t n, float bottom, float height, const Poly& outline) {
        return kvGetPolygonClippings(p, n, bottom, height, &outline.rec, &s1, &n1, &r1, &s2, &n2, &r2, &n4, &prof);
    }
    std::vector<float> Profile(int32_t k) const { return {prof[k].pairs, prof[k].pairs + 2 * prof[k].n}; }
};

double Areas(const kvpolholtyp* p, int32_t n) {
    double a = 0;
    for (int32_t i = 0; i < n; ++i)
        for (int32_t c = 0; c < p[i].count; ++c) a += std::fabs(Area(p[i].conturs[c], p[i].counts[c])) * (c ? -1 : 1);
    return a;
}

void ExpectPairs(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << what << " value " << i;
}
}  // namespace kvroofcliptest

TEST(kvRoofClip, AMonoPitchRoofOverAWall) {
    using namespace kvroofcliptest;
    UseFakeRoofs fake;
    FakeRoof roof;
    roof.Surface(-1, -1, 5, 5, 1, 0.5f);  // z = 1 + x/2: 1 to 3 over the wall
    roof.Seal();
    void* roofs[] = {&roof, nullptr};
    const float z0[] = {0};
    Poly wall({Rect(0, 0, 4, 0.2f)});
    // Bottom below and top above the roof everywhere: nothing at full height, all of it cut.
    Out o;
    ASSERT_EQ(o.Roofs(roofs, z0, 0, 5, wall), 1);
    EXPECT_EQ(o.s1, 2);
    EXPECT_EQ(o.s2, 2);
    EXPECT_EQ(o.n2, 0);
    ASSERT_EQ(o.n1, 1);
    EXPECT_NEAR(Areas(o.r1, o.n1), 0.8, 1e-4);
    ASSERT_EQ(o.n4, 4);
    ExpectPairs(o.Profile(0), {0, 1, 1, 3}, "edge along y = 0");
    ExpectPairs(o.Profile(1), {0, 3, 1, 3}, "end at x = 4");
    ExpectPairs(o.Profile(2), {0, 3, 1, 1}, "edge back along y = 0.2");
    ExpectPairs(o.Profile(3), {0, 1, 1, 1}, "end at x = 0");
    // One roof piece: the wall's outline lifted onto the plane.
    ASSERT_EQ(o.n3, 1);
    EXPECT_EQ(o.pols[0].roofIndex, 0);
    EXPECT_EQ(o.pols[0].surfaceIndex, 0);
    ASSERT_EQ(o.pols[0].count, 1);
    ASSERT_EQ(o.pols[0].counts[0], 4);
    for (int32_t i = 0; i < 4; ++i) {
        const float* p = o.pols[0].conturs[0] + 3 * i;
        EXPECT_NEAR(p[2], 1 + p[0] / 2, 1e-5);
    }
    EXPECT_GT(Area(o.pols[0].conturs[0], 4, 3), 0);
    // The roof-only variant answers the same.
    Out same;
    ASSERT_EQ(kvGetRoofOnlyClippings(roofs, z0, 0, 5, 1, 0, &wall.rec, &same.s1, &same.n1, &same.r1, &same.s2,
                                     &same.n2, &same.r2, &same.n3, &same.pols, &same.n4, &same.prof, nullptr), 1);
    EXPECT_EQ(same.n1, o.n1);
    EXPECT_EQ(same.n3, o.n3);
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(same.Profile(k), o.Profile(k));
}

TEST(kvRoofClip, TheRoofCutsTheWallBetweenBottomAndTop) {
    using namespace kvroofcliptest;
    UseFakeRoofs fake;
    FakeRoof roof;
    roof.Surface(-1, -1, 9, 5, 0, 1);  // z = x
    roof.Seal();
    void* roofs[] = {&roof, nullptr};
    const float z0[] = {0.5f};         // the roof's added height: z = x + 0.5
    Poly wall({Rect(0, 0, 8, 1)});
    Out o;
    ASSERT_EQ(o.Roofs(roofs, z0, 1, 3, wall), 1);  // 1 to 4: cut between x = 0.5 and 3.5
    // Below x = 0.5 the roof lies under the bottom: nothing; past 3.5 full height.
    EXPECT_NEAR(Areas(o.r1, o.n1), 7.5, 1e-3);
    EXPECT_NEAR(Areas(o.r2, o.n2), 4.5, 1e-3);
    ExpectPairs(o.Profile(0), {0, 1, 0.0625f, 1, 0.4375f, 4, 1, 4}, "rising edge");
    // z0 shifts the roof-polygon's heights too.
    ASSERT_EQ(o.n3, 1);
    for (int32_t i = 0; i < o.pols[0].counts[0]; ++i) {
        const float* p = o.pols[0].conturs[0] + 3 * i;
        EXPECT_NEAR(p[2], p[0] + 0.5f, 1e-4);
    }
}

TEST(kvRoofClip, EdgeCasesOfTheRoofList) {
    using namespace kvroofcliptest;
    UseFakeRoofs fake;
    Poly wall({Rect(0, 0, 4, 0.2f)});
    // Empty list: nothing clipped.
    void* none[] = {nullptr};
    Out empty;
    ASSERT_EQ(empty.Roofs(none, nullptr, 0, 3, wall), 1);
    EXPECT_EQ(empty.s1, 1);
    EXPECT_EQ(empty.s2, 1);
    EXPECT_EQ(empty.n3, 0);
    EXPECT_EQ(empty.n4, 0);
    EXPECT_EQ(empty.prof, nullptr);
    // A roof far away, or one wholly above the wall: as if there were none.
    FakeRoof distant, high;
    distant.Surface(10, 10, 12, 12, 1, 0);
    distant.Seal();
    high.Surface(-1, -1, 5, 5, 9, 0.1f);
    high.Seal();
    for (FakeRoof* r : {&distant, &high}) {
        void* roofs[] = {r, nullptr};
        Out o;
        ASSERT_EQ(o.Roofs(roofs, nullptr, 0, 3, wall), 1);
        EXPECT_EQ(o.s1, 1);
        EXPECT_EQ(o.n4, 0);
    }
    // A roof lower than the bottom everywhere: nothing of the wall remains.
    FakeRoof low;
    low.Surface(-1, -1, 5, 5, 0.5f, 0.1f);
    low.Seal();
    void* lows[] = {&low, nullptr};
    Out under;
    ASSERT_EQ(under.Roofs(lows, nullptr, 2, 3, wall), 1);
    EXPECT_EQ(under.s1, 2);
    EXPECT_EQ(under.n1, 0);
    EXPECT_EQ(under.s2, 2);
    EXPECT_EQ(under.n2, 0);
    for (int32_t k = 0; k < under.n4; ++k) ExpectPairs(under.Profile(k), {0, 2, 1, 2}, "under the roof");
    // A failing roof: everything reset.
    FakeRoof broken;
    broken.fail = true;
    void* bad[] = {&low, &broken, nullptr};
    Out failed;
    EXPECT_EQ(failed.Roofs(bad, nullptr, 0, 3, wall), 0);
    EXPECT_EQ(failed.s1, 1);
    EXPECT_EQ(failed.n1, 0);
    EXPECT_EQ(failed.r1, nullptr);
    // A roof handing over a surface with no points is refused the same way.
    FakeRoof liar;
    liar.Surface(-1, -1, 5, 5, 0.5f, 0.1f);
    liar.Seal();
    liar.surfs[0].count = 20000;
    void* lies[] = {&liar, nullptr};
    Out refused;
    EXPECT_EQ(refused.Roofs(lies, nullptr, 0, 3, wall), 0);
}

TEST(kvRoofClip, TwoSurfacesAtDifferentHeightsGiveStepFaces) {
    using namespace kvroofcliptest;
    UseFakeRoofs fake;
    FakeRoof roof;
    roof.Surface(-1, -1, 2, 5, 1, 0.5f);   // z = 1 + x/2, 2 at x = 2
    roof.Surface(2, -1, 5, 5, 3, -0.25f);  // z = 3 - x/4, 2.5 at x = 2
    roof.Seal();
    void* roofs[] = {&roof, nullptr};
    Poly wall({Rect(0, 0, 4, 4)});
    Out o;
    ASSERT_EQ(o.Roofs(roofs, nullptr, 0, 10, wall), 1);
    ASSERT_EQ(o.n3, 4);  // two lifted pieces, then the two sides of the one step
    EXPECT_EQ(o.pols[0].surfaceIndex + o.pols[1].surfaceIndex, 1);  // one piece on each surface
    for (int k = 2; k < 4; ++k) {
        EXPECT_EQ(o.pols[k].roofIndex, -1);
        EXPECT_EQ(o.pols[k].surfaceIndex, -1);
        ASSERT_EQ(o.pols[k].counts[0], 4);
        const float* p = o.pols[k].conturs[0];
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(p[3 * i], 2, 1e-5);
        EXPECT_NEAR(p[2], 2, 1e-5);   // lower, lower, then the upper points
        EXPECT_NEAR(p[5], 2, 1e-5);
        EXPECT_NEAR(p[8], 2.5, 1e-5);
        EXPECT_NEAR(p[11], 2.5, 1e-5);
        // The second runs the other way round.
        if (k == 3) { EXPECT_EQ(p[1], o.pols[2].conturs[0][4]); }
    }
}

TEST(kvRoofClip, OpeningsUncoverAndDormerOpeningsOfInsideSurfaces) {
    using namespace kvroofcliptest;
    UseFakeRoofs fake;
    FakeRoof roof;
    roof.Surface(-1, -1, 9, 9, 1, 0);  // flat at 1 over a wall from 0 to 3
    roof.Opening(2, -1, 4, 2, 0, 2);
    roof.Seal();
    void* roofs[] = {&roof, nullptr};
    Poly wall({Rect(0, 0, 6, 1)});
    Out o;
    ASSERT_EQ(o.Roofs(roofs, nullptr, 0, 3, wall), 1);
    EXPECT_NEAR(Areas(o.r2, o.n2), 2, 1e-3);  // full height under the opening only
    EXPECT_NEAR(Areas(o.r1, o.n1), 6, 1e-3);
    // A dormer opening: the outside surface stays whole.
    roof.holes[0].kind = 3;
    Out d;
    ASSERT_EQ(d.Roofs(roofs, nullptr, 0, 3, wall), 1);
    EXPECT_EQ(d.n2, 0);
}

TEST(kvRoofClip, RoofHeightsAtAPoint) {
    using namespace kvroofcliptest;
    UseFakeRoofs fake;
    FakeRoof wallish, roof;
    wallish.Surface(-1, -1, 5, 5, 1, 0);
    wallish.surfs[0].normal[0] = 1;   // a vertical surface: no height anywhere
    wallish.surfs[0].normal[2] = 0;
    wallish.Surface(-1, -1, 5, 5, 7, 0);
    wallish.Seal();
    roof.Surface(-1, -1, 5, 5, 1, 0.5f);
    roof.Opening(3, 3, 4, 4, 0, 2);
    roof.Seal();
    void* roofs[] = {&wallish, &roof, nullptr};
    const float z0[] = {0, 0.25f};
    const float at[] = {2, 1};
    int32_t r = -9, s = -9;
    float h = -9, dx[3], dy[3];
    ASSERT_EQ(kvGetRoofsHeight(roofs, z0, 0, at, &r, &h, &s, dx, dy), 1);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(s, 0);
    EXPECT_NEAR(h, 2.25, 1e-5);
    EXPECT_EQ(dx[0], 1);
    ASSERT_EQ(kvGetRoofsHeight(roofs, z0, 1, at, &r, &h, &s, dx, dy), 1);
    EXPECT_NEAR(h, 2.55, 1e-5);  // with the covering
    // The vertical surface came first; the one after it still answers.
    void* first[] = {&wallish, nullptr};
    ASSERT_EQ(kvGetRoofsHeight(first, nullptr, 0, at, &r, &h, &s, dx, dy), 1);
    EXPECT_EQ(s, 1);
    EXPECT_NEAR(h, 7, 1e-5);
    // In the opening only the other roof remains; outside every roof nothing.
    const float open[] = {3.5f, 3.5f}, away[] = {50, 50};
    void* only[] = {&roof, nullptr};
    EXPECT_EQ(kvGetRoofsHeight(only, nullptr, 0, open, &r, &h, &s, dx, dy), 0);
    EXPECT_EQ(kvGetRoofsHeight(roofs, nullptr, 0, away, &r, &h, &s, dx, dy), 0);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(h, 0);
    void* none[] = {nullptr};
    EXPECT_EQ(kvGetRoofsHeight(none, nullptr, 0, away, &r, &h, &s, dx, dy), 1);
    // The highest point of a roof, and never less than 1e-10.
    float top = 0;
    ASSERT_EQ(kvGetRoofMaxHeight(&roof, 1, &top), 1);
    EXPECT_NEAR(top, 3.5, 1e-5);
    FakeRoof sunken;
    sunken.Surface(0, 0, 1, 1, -2, 0);
    sunken.Seal();
    ASSERT_EQ(kvGetRoofMaxHeight(&sunken, 1, &top), 1);
    EXPECT_EQ(top, 1e-10f);
}

TEST(kvPolygonClip, ASlopedPolygonAcrossAWall) {
    using namespace kvroofcliptest;
    // A ramp from x = 1 to 3, 1 to 2 high, reaching past the wall on both sides.
    Poly ramp({{1, -1, 1, 3, -1, 2, 3, 1.2f, 2, 1, 1.2f, 1}}, 3);
    Poly wall({Rect(0, 0, 4, 0.2f)});
    Out o;
    ASSERT_EQ(o.Polygons(&ramp.rec, 1, 0, 3, wall), 1);
    EXPECT_EQ(o.s1, 2);
    EXPECT_EQ(o.s2, 2);
    ASSERT_EQ(o.n1, 1);
    EXPECT_NEAR(Areas(o.r1, o.n1), 0.8, 1e-4);   // the whole wall
    ASSERT_EQ(o.n2, 2);                          // the wall minus the ramp's plan
    EXPECT_NEAR(Areas(o.r2, o.n2), 0.4, 1e-4);
    ASSERT_EQ(o.n4, 4);
    // Profiles run from an edge's end to its start: (4, 0) to (0, 0) first.
    ExpectPairs(o.Profile(0), {0, 3, 0.25f, 3, 0.25f, 2, 0.75f, 1, 0.75f, 3, 1, 3}, "edge 0");
    ExpectPairs(o.Profile(1), {0, 3, 1, 3}, "end at x = 4");
    // Nothing near the wall: nothing clipped.
    Poly away({{10, 10, 1, 12, 10, 1, 12, 12, 1}}, 3);
    Out none;
    ASSERT_EQ(none.Polygons(&away.rec, 1, 0, 3, wall), 1);
    EXPECT_EQ(none.s1, 1);
    EXPECT_EQ(none.s2, 1);
    EXPECT_EQ(none.n4, 0);
}

namespace kvroofcliptest {
// One stair of the fake stair library: a ramp in its own coordinates.
std::vector<float> g_stairPoints;
float* g_stairContour[1];
int32_t g_stairCount[1];
int g_released = 0;
int32_t StairContour(void*, kvpolholtyp* rec) {
    g_stairPoints = {0, -1, 1, 2, -1, 2, 2, 1.2f, 2, 0, 1.2f, 1};
    g_stairContour[0] = g_stairPoints.data();
    g_stairCount[0] = 4;
    *rec = {1, g_stairContour, g_stairCount};
    return 1;
}
int32_t StairRelease(kvpolholtyp* rec) {
    ++g_released;
    *rec = {0, nullptr, nullptr};
    return 1;
}
const kvclipbind::StairFuncs kFakeStairs{StairContour, StairContour, StairRelease, StairRelease};
}  // namespace kvroofcliptest

TEST(kvPolygonClip, StairsComeFromTheStairLibraryAndAreMoved) {
    using namespace kvroofcliptest;
    kvclipbind::SetStairFuncsForTests(&kFakeStairs);
    int stair = 1;
    void* stairs[] = {&stair, nullptr};
    // Moved by one metre in x it is the ramp of the polygon test.
    const float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 1};
    Poly wall({Rect(0, 0, 4, 0.2f)});
    Out o;
    g_released = 0;
    ASSERT_EQ(kvGetStairClippings(stairs, m, 0, 3, &wall.rec, &o.s1, &o.n1, &o.r1, &o.s2, &o.n2, &o.r2, &o.n4,
                                  &o.prof), 1);
    EXPECT_EQ(g_released, 1);
    EXPECT_NEAR(Areas(o.r2, o.n2), 0.4, 1e-4);
    ExpectPairs(o.Profile(0), {0, 3, 0.25f, 3, 0.25f, 2, 0.75f, 1, 0.75f, 3, 1, 3}, "edge 0");
    kvclipbind::SetStairFuncsForTests(nullptr);
}

TEST(kvClipBind, LibrariesOnlyFromTheProgramFolderWholeAndX64) {
    char tmp[MAX_PATH];
    ASSERT_GT(GetTempPathA(MAX_PATH, tmp), 0u);
    const std::string folder = std::string(tmp) + "kvclipbind_" + std::to_string(GetCurrentProcessId());
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    kvlib::SetLibraryFolderForTests(folder.c_str());
    const char* names[] = {"GetRoofOutsidePolygons"};
    FARPROC f[1] = {};
    // Missing: nothing bound, and the clipping and stair calls fail.
    EXPECT_EQ(kvlib::BindWhole("OvDach.DLL", names, 1, f), nullptr);
    int32_t s1, n1, s2, n2, n4;
    kvpolholtyp *r1, *r2;
    kvlamhtyp* prof;
    void* none[] = {nullptr};
    kvcliptest::Poly wall({{0, 0, 1, 0, 1, 1}});
    EXPECT_EQ(kvGetStairClippings(none, nullptr, 0, 1, &wall.rec, &s1, &n1, &r1, &s2, &n2, &r2, &n4, &prof), 0);
    float top = 0;
    EXPECT_EQ(kvGetRoofMaxHeight(nullptr, 1, &top), 0);
    // Not an x64 image: never handed to the loader.
    const std::string fake = folder + "\\OvDach.DLL";
    FILE* out = std::fopen(fake.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("MZ this is not a library", out);
    std::fclose(out);
    EXPECT_FALSE(kvlib::IsX64Image(fake.c_str()));
    EXPECT_EQ(kvlib::BindWhole("OvDach.DLL", names, 1, f), nullptr);
    // A real x64 library lacking a name is let go again; one with all names binds.
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string runtime(self);
    runtime = runtime.substr(0, runtime.find_last_of('\\') + 1) + "libwinpthread-1.dll";
    ASSERT_TRUE(CopyFileA(runtime.c_str(), fake.c_str(), FALSE));
    EXPECT_TRUE(kvlib::IsX64Image(fake.c_str()));
    EXPECT_EQ(kvlib::BindWhole("OvDach.DLL", names, 1, f), nullptr);
    EXPECT_EQ(f[0], nullptr);
    const char* present[] = {"pthread_self", "pthread_equal"};
    FARPROC g[2] = {};
    HMODULE lib = kvlib::BindWhole("OvDach.DLL", present, 2, g);
    EXPECT_NE(lib, nullptr);
    EXPECT_NE(g[0], nullptr);
    EXPECT_NE(g[1], nullptr);
    if (lib) FreeLibrary(lib);
    kvlib::SetLibraryFolderForTests(nullptr);
    DeleteFileA(fake.c_str());
    RemoveDirectoryA(folder.c_str());
}

namespace kvroofcliptest {
int32_t g_relA = 0, g_relC = 0;
int32_t Relation(int32_t contourId, int32_t roofId) {
    if (roofId != 40) return 0;
    return contourId == 7 ? g_relA : g_relC;
}
}  // namespace kvroofcliptest

TEST(kvRoofClip, ExtraContoursCutRoofPiecesAndAddToTheFullHeight) {
    using namespace kvroofcliptest;
    UseFakeRoofs fake;
    FakeRoof roof;
    roof.Surface(-1, -1, 9, 9, 1, 0);  // flat at 1: the whole wall is cut, nothing at full height
    roof.Seal();
    void* roofs[] = {&roof, nullptr};
    const int32_t ids[] = {40};
    std::vector<float> a = Rect(-1, -1, 2, 2), c = Rect(3, -1, 5, 2);
    float* pts[] = {a.data(), c.data()};
    int32_t counts[] = {4, 4}, cids[] = {7, 8};
    const kvroofcontourstyp extra{2, pts, counts, cids};
    Poly wall({Rect(0, 0, 6, 1)});
    struct Case {
        int32_t relA, relC;
        double pieceArea, fullArea;
    };
    // A holds a corner of the wall's roof piece: it is cut down to what C covers. C alone added
    // goes to the full-height region; the piece touches none of C's points and stays whole.
    for (const Case& k : {Case{1, 0, 2, 0}, Case{0, 2, 6, 6}}) {
        g_relA = k.relA;
        g_relC = k.relC;
        Out o;
        ASSERT_EQ(kvGetRoofClippingsEx(roofs, nullptr, ids, 0, 3, 1, 0, &wall.rec, &o.s1, &o.n1, &o.r1, &o.s2, &o.n2,
                                       &o.r2, &o.n3, &o.pols, &o.n4, &o.prof, nullptr, &extra, Relation), 1);
        ASSERT_EQ(o.n3, 1);
        EXPECT_NEAR(Area(o.pols[0].conturs[0], o.pols[0].counts[0], 3), k.pieceArea, 1e-4);
        for (int32_t i = 0; i < o.pols[0].counts[0]; ++i) EXPECT_NEAR(o.pols[0].conturs[0][3 * i + 2], 1, 1e-5);
        EXPECT_NEAR(Areas(o.r2, o.n2), k.fullArea, 1e-4);
    }
}
