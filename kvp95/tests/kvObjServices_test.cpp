// Object comparison, the texture-coordinate callback, outlines, face polygons and small services.
#include <gtest/gtest.h>

#include <cmath>

#include "kvTestObjects.h"

namespace {
kvobjtyp* Usable(const std::vector<TestPoint>& pts, const std::vector<TestFace>& faces, float angle) {
    kvobjtyp* obj = MakeRawObj(pts, faces);
    uint32_t size;
    EXPECT_EQ(kvMakeUsableObj(&obj, &size, 0, angle, 0, 0, 0, 0, nullptr, 0, nullptr, 0), 1);
    return obj;
}

const std::vector<TestPoint> kStrip = {{{0, 0, 0}}, {{1, 0, 0}}, {{2, 0, 0}},
                                       {{0, 1, 0}}, {{1, 1, 0}}, {{2, 1, 0}}};
}  // namespace

TEST(kvCmpObjWithIObjL, TranslatedInstanceOfItselfMatches) {
    kvobjtyp* obj = MakeUsableCube();
    kviobjtyp* i = nullptr;
    kvmat44 m;
    GetTransMat(3, -2, 5, m);
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, m, &i), 1);
    kviobjtyp* list[2] = {i, nullptr};
    int equal = -1;
    kvmat44 out;
    ASSERT_EQ(kvCmpObjWithIObjL(obj, list, &equal, out), 1);
    EXPECT_EQ(equal, 1);
    const kvmat44& expect = m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(out[r][c], expect[r][c], 1e-5) << r << c;

    // Material tolerance is 0.001 on each value (alpha is not compared).
    struct Case { float dkd; int equal; } cases[] = {{0.0005f, 1}, {0.002f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dkd);
        i->pmats[0].kd = obj->mats[0].kd + c.dkd;
        i->pmats[0].alpha = 0.9f;
        ASSERT_EQ(kvCmpObjWithIObjL(obj, list, &equal, out), 1);
        EXPECT_EQ(equal, c.equal);
    }
    EXPECT_EQ(kvCmpObjWithIObjL(obj, nullptr, &equal, out), 0);
    kviobjtyp* empty[1] = {nullptr};
    EXPECT_EQ(kvCmpObjWithIObjL(obj, empty, &equal, out), 0);
    kvDelIObj(&i, nullptr);
    kvDelObj(&obj);
}

TEST(kvCmpObjWithIObjL, DifferentGeometryOrEmptyInstanceDoesNotMatch) {
    kvobjtyp* cube = MakeUsableCube();
    kvobjtyp* strip = Usable(kStrip, {Quad(0, 1, 4, 3), Quad(1, 2, 5, 4)}, 40);
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(strip, 0, nullptr, 0, Identity(), &i), 1);
    kviobjtyp* list[2] = {i, nullptr};
    int equal = -1;
    kvmat44 out;
    ASSERT_EQ(kvCmpObjWithIObjL(cube, list, &equal, out), 1);
    EXPECT_EQ(equal, 0);
    kviobjtyp* none = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(nullptr, 0, nullptr, 0, Identity(), &none), 1);
    list[0] = none;
    equal = -1;
    ASSERT_EQ(kvCmpObjWithIObjL(cube, list, &equal, out), 1);
    EXPECT_EQ(equal, 0);
    kvDelIObj(&i, nullptr);
    kvDelIObj(&none, nullptr);
    kvDelObj(&cube);
    kvDelObj(&strip);
}

TEST(kvCalcXYZUV, CallbackSetsCoordinatesAndMarksDonePoints) {
    kvobjtyp* obj = MakeUsableCube();
    obj->pnts[0].u = 0.5f;
    // A callback that never sets anything still copies current into initial coordinates.
    auto never = [](uint32_t, uint32_t, uint32_t, int, const float*, float*, float*) { return 0; };
    ASSERT_EQ(kvCalcXYZUVFromXYZUVOfObj(obj, 0, never), 1);
    EXPECT_FLOAT_EQ(obj->pnts[0].u0, 0.5f);
    static int calls, doneSeen;
    calls = doneSeen = 0;
    auto byX = [](uint32_t user, uint32_t, uint32_t, int done, const float* p, float* u, float* v) {
        ++calls;
        doneSeen += done;
        *u = p[0] * static_cast<float>(user);
        *v = 1;
        return 1;
    };
    ASSERT_EQ(kvCalcXYZUVFromXYZUVOfObj(obj, 2, byX), 1);
    EXPECT_EQ(calls, 24);          // 6 quads, 4 corners each
    EXPECT_EQ(doneSeen, 24 - 8);   // every point after its first visit
    for (uint32_t p = 0; p < obj->pntCnt; ++p) {
        EXPECT_FLOAT_EQ(obj->pnts[p].u0, obj->pnts[p].p.x * 2);
        EXPECT_FLOAT_EQ(obj->pnts[p].v0, 1);
    }
    EXPECT_EQ(kvCalcXYZUVFromXYZUVOfObj(nullptr, 0, byX), 0);
    kvDelObj(&obj);
}

TEST(kvGetObjConturs, OutlinesOfCreasedSmoothAndSingleFaces) {
    struct Case {
        const char* name;
        std::vector<TestPoint> pts;
        std::vector<TestFace> faces;
        float angle;
        std::vector<uint32_t> counts;
    };
    const Case cases[] = {
        {"creased cube: every face alone", CubePoints(), CubeTriangles(), 40, {4, 4, 4, 4, 4, 4}},
        {"smooth closed box: no border", CubePoints(), CubeTriangles(), 91, {}},
        {"single quad plate", {{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}, {{0, 1, 0}}},
         {Quad(0, 1, 2, 3)}, 40, {4}},
        {"smooth strip of two quads", kStrip, {Quad(0, 1, 4, 3), Quad(1, 2, 5, 4)}, 40, {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kvobjtyp* obj = MakeRawObj(c.pts, c.faces);
        uint32_t size;
        ASSERT_EQ(kvMakeUsableObj(&obj, &size, 0, c.angle, 1, 0, 0, 0, nullptr, 0, nullptr, 0), 1);
        kvconturstyp out{};
        ASSERT_EQ(kvGetObjConturs(obj, &out), 1);
        ASSERT_EQ(out.count, c.counts.size());
        for (uint32_t k = 0; k < out.count; ++k) EXPECT_EQ(out.counts[k], c.counts[k]);
        if (c.counts.size() == 1 && c.counts[0] == 6) {
            // The strip's border runs through all six corners and closes at its start.
            float area = 0;
            const vct3* p = out.conturs[0];
            for (int k = 0; k < 6; ++k) area += p[k].x * p[(k + 1) % 6].y - p[(k + 1) % 6].x * p[k].y;
            EXPECT_FLOAT_EQ(std::fabs(area) / 2, 2);
        }
        EXPECT_EQ(kvFreeObjConturs(&out), 1);
        EXPECT_EQ(out.count, 0u);
        EXPECT_EQ(out.conturs, nullptr);
        kvDelObj(&obj);
    }
}

TEST(kvGetObjAreas, OneTriangleContourPerFace) {
    kvobjtyp* obj = MakeUsableCube();
    uint32_t count = 0;
    kvpolholtyp* areas = nullptr;
    ASSERT_EQ(kvGetObjAreas(obj, &count, &areas), 1);
    ASSERT_EQ(count, 6u);
    for (uint32_t f = 0; f < count; ++f) {
        ASSERT_EQ(areas[f].count, 1);
        ASSERT_EQ(areas[f].counts[0], 3);
        for (int k = 0; k < 3; ++k) {
            const vct3 q = obj->pnts[obj->areas[f].p[k]].p;
            EXPECT_EQ(areas[f].conturs[0][3 * k], q.x);
            EXPECT_EQ(areas[f].conturs[0][3 * k + 2], q.z);
        }
    }
    EXPECT_EQ(kvFreePolHols3D(static_cast<int32_t>(count), &areas), 1);
    EXPECT_EQ(areas, nullptr);
    kvDelObj(&obj);
}

TEST(kvObjServices, AutoAnimationNumbers) {
    kvobjtyp* obj = MakeUsableCube();
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &i), 1);
    int32_t n = 7;
    ASSERT_EQ(kvGetAutoAnimNo(i, 0, &n), 1);
    EXPECT_EQ(n, -1);
    EXPECT_EQ(kvGetAutoAnimNo(i, 1, &n), 0);
    EXPECT_EQ(kvGetAutoAnimNo(nullptr, 0, &n), 0);
    kviobjtyp* empty = nullptr;
    kvMakeGeneralIObj(nullptr, 0, nullptr, 0, Identity(), &empty);
    ASSERT_EQ(kvGetAutoAnimNo(empty, 3, &n), 1);
    EXPECT_EQ(n, -1);
    kvDelIObj(&empty, nullptr);
    kvDelIObj(&i, nullptr);
    kvDelObj(&obj);
}

TEST(kvObjServices, AnalyticRaytraceAndWireCallbacks) {
    kvobjtyp* obj = MakeUsableCube();
    kviobjtyp* i = nullptr;
    ASSERT_EQ(kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &i), 1);
    auto prepare = [](uint32_t user, kviobjtyp*) { return static_cast<int>(user); };
    int marker = 0;
    ASSERT_EQ(kvDefineAnalyticRaytraceFunction(i, prepare, &marker, 11), 1);
    EXPECT_EQ(i->rtPrepare(i->rtUser, i), 11);
    EXPECT_EQ(i->rtIntersect, &marker);
    kviobjtyp* empty = nullptr;
    kvMakeGeneralIObj(nullptr, 0, nullptr, 0, Identity(), &empty);
    EXPECT_EQ(kvDefineAnalyticRaytraceFunction(empty, prepare, nullptr, 0), 0);
    kvDelIObj(&empty, nullptr);

    const int32_t pts[4] = {0, 0, 5, 5};
    EXPECT_EQ(kvGetWireCallback()(pts, 2), 1);  // the default does nothing
    static int got = 0;
    ASSERT_EQ(kvDefineDISP_CALLBACWIREFunc([](const int32_t*, int32_t n) { got = n; return 0; }), 1);
    kvGetWireCallback()(pts, 2);
    EXPECT_EQ(got, 2);
    kvDefineDISP_CALLBACWIREFunc(nullptr);
    kvDelIObj(&i, nullptr);
    kvDelObj(&obj);
}

TEST(RefractDir, EqualIndicesPassAndGrazingGlassReflects) {
    vct3 in{0.6f, 0, -0.8f}, n{0, 0, 1}, out{};
    ASSERT_EQ(RefractDir(&in, &n, 1.0f, 1.0f, &out), 1);
    EXPECT_NEAR(out.x, in.x, 1e-6);
    EXPECT_NEAR(out.z, in.z, 1e-6);
    // Into glass the ray bends towards the normal (Snell: sin 0.6 -> 0.4).
    ASSERT_EQ(RefractDir(&in, &n, 1.0f, 1.5f, &out), 1);
    EXPECT_NEAR(out.x, 0.4, 1e-5);
    EXPECT_NEAR(kv::Dot(out, out), 1, 1e-5);
    vct3 grazing{0.99f, 0, -0.141f};
    Normalize(&grazing);
    EXPECT_EQ(RefractDir(&grazing, &n, 1.5f, 1.0f, &out), 0);
    EXPECT_EQ(RefractDir(&in, &n, 1.0f, 0.0f, &out), 0);
}

TEST(GetObjCnts, CountsTrianglesQuadsAndTwoSided) {
    std::vector<TestFace> faces = {Tri(0, 1, 2), Tri(0, 2, 3), Quad(0, 1, 2, 3)};
    faces[1].flags = kAreaTwoSided;
    faces[2].flags = kAreaTwoSided;
    kvobjtyp* obj = MakeRawObj({{{0, 0, 0}}, {{1, 0, 0}}, {{1, 1, 0}}, {{0, 1, 0}}}, faces);
    int v, t, q, t2, q2;
    ASSERT_EQ(GetObjCnts(obj, &v, &t, &q, &t2, &q2), 1);
    EXPECT_EQ(v, 4);
    EXPECT_EQ(t, 2);
    EXPECT_EQ(q, 1);
    EXPECT_EQ(t2, 1);
    EXPECT_EQ(q2, 1);
    EXPECT_EQ(GetObjCnts(nullptr, &v, &t, &q, &t2, &q2), 0);
    kvDelObj(&obj);
}
