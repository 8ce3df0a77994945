// Polygon elements: array growth, standard prisms, frame transformations, texture helpers, dump.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ReportLog.h"
#include "pele.h"

namespace {

// One element list per test; freed (and the global counters reset) at the end.
class PeleList : public ::testing::Test {
protected:
    void SetUp() override { NewReports(); }
    void TearDown() override {
        pele_free_all(&koorCount, &koors, &eleCount, &elements);
        pele_set_reverse_mode(0);
    }
    PolyEle* Rectangle(double w, double d, double h) {
        return pele_create_rectangle(1, w, d, h, 0, 0, 0, 0, &eleCount, &elements, &koorCount, &koors);
    }
    void World(const PolyEle* e, const double* local, double* out) { geo_transform_point(local, &e->matrix, out); }

    int eleCount = 0;
    PolyEle* elements = nullptr;
    int koorCount = 0;
    PolyKoor* koors = nullptr;
};

}  // namespace

TEST_F(PeleList, FirstFetchAllocatesAndInitialises) {
    PolyEle* e = pPolyElementZeiger(0, &elements);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e, elements);
    EXPECT_EQ(e->type, 9878);
    EXPECT_EQ(e->kind, 3);
    EXPECT_EQ(e->textureMode, 6);
    EXPECT_EQ(e->link, -1);
    EXPECT_EQ(e->objectKind, -1);
    EXPECT_EQ(e->sizes[2], 1.0f);
    EXPECT_EQ(e->text, nullptr);
    EXPECT_EQ(e->matrix.m[0], 1.0);
    eleCount = 1;
}

TEST_F(PeleList, RecordsGrowStrictlyOneAfterTheOther) {
    for (int i = 0; i < 4; ++i) ASSERT_NE(pPolyElementZeiger(i, &elements), nullptr);
    eleCount = 4;
    EXPECT_EQ(pPolyElementZeiger(5, &elements), nullptr);
    EXPECT_NE(NewReports().find("Indexfehler in pPolyElementZeiger (Feldindex zu gross)"), std::string::npos);
    EXPECT_EQ(pPolyElementZeiger(-1, &elements), nullptr);
    EXPECT_NE(NewReports().find("(Feldindex zu klein)"), std::string::npos);
    ASSERT_NE(pPolyElementZeiger(4, &elements), nullptr);
    for (int i = 5; i < 200; ++i) ASSERT_NE(pPolyElementZeiger(i, &elements), nullptr);
    elements[199].type = 77;
    PolyEle* e200 = pPolyElementZeiger(200, &elements);
    ASSERT_NE(e200, nullptr);
    EXPECT_EQ(e200, elements + 200);
    EXPECT_EQ(elements[199].type, 77);  // reallocation kept the records
    EXPECT_EQ(e200->type, 9878);
    eleCount = 201;

    EXPECT_EQ(pPolyKoorZeiger(1, &koors), nullptr);
    EXPECT_NE(NewReports().find("pPolyKoorZeiger (Feldindex zu gross)"), std::string::npos);
    PolyKoor* k = pPolyKoorZeiger(0, &koors);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->edgeFlag1, 1);
    EXPECT_EQ(k->top[0], 0.0);  // zero-filled block
    koorCount = 1;
}

TEST_F(PeleList, CollinearSectionCreatesNothing) {
    double x[3] = {0, 1, 2}, y[3] = {0, 0, 0};
    EXPECT_EQ(pele_create_polygon(1, 3, x, y, 10, 0, 0, 0, 0, &eleCount, &elements, &koorCount, &koors), nullptr);
    EXPECT_EQ(eleCount, 0);
    EXPECT_EQ(koorCount, 0);
}

TEST_F(PeleList, RectangleVertexPairs) {
    PolyEle* e = Rectangle(100, 50, 10);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(eleCount, 1);
    EXPECT_EQ(koorCount, 4);
    EXPECT_EQ(e->kind, 4);
    EXPECT_EQ(e->vertexCount, 4);
    EXPECT_EQ(e->firstKoor, 0);
    const double ey[4] = {-50, 50, 50, -50}, ez[4] = {-25, -25, 25, 25};  // counter-clockwise in (y, z)
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(koors[i].bottom[0], 0);
        EXPECT_EQ(koors[i].bottom[1], ey[i]);
        EXPECT_EQ(koors[i].bottom[2], ez[i]);
        EXPECT_EQ(koors[i].top[0], 10);
        EXPECT_EQ(koors[i].top[1], ey[i]);
        EXPECT_EQ(koors[i].top[2], ez[i]);
    }
}

TEST_F(PeleList, ReverseModeTurnsTheSection) {
    EXPECT_EQ(pele_set_reverse_mode(1), 1);
    ASSERT_NE(Rectangle(100, 50, 10), nullptr);
    const double ey[4] = {-50, -50, 50, 50}, ez[4] = {-25, 25, 25, -25};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(koors[i].bottom[1], ey[i]);
        EXPECT_EQ(koors[i].bottom[2], ez[i]);
    }
    EXPECT_EQ(pele_set_reverse_mode(5), 0);
}

TEST_F(PeleList, InclinedFacesAndCylinder) {
    PolyEle* e = pele_create_rectangle(1, 100, 50, 10, 45, 0, 0, 0, &eleCount, &elements, &koorCount, &koors);
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(koors[2].bottom[0], 25, 1e-12);  // tan(45) * y
    EXPECT_NEAR(koors[0].bottom[0], -25, 1e-12);
    EXPECT_EQ(koors[0].top[0], 10);
    PolyEle* c = pele_create_cylinder(144, -20, 30, 0, 90, 0, 0, 8, &eleCount, &elements, &koorCount, &koors);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->firstKoor, 4);
    EXPECT_EQ(c->vertexCount, 8);
    EXPECT_EQ(koorCount, 12);
    EXPECT_NEAR(koors[4].bottom[1], 10, 1e-12);
    EXPECT_EQ(koors[4].bottom[0], 0);  // 90 degrees has no tangent: ignored
    EXPECT_EQ(pele_create_cylinder(1, 20, 30, 0, 0, 0, 0, 2, &eleCount, &elements, &koorCount, &koors), nullptr);
}

TEST_F(PeleList, ShearedAndClampedPrisms) {
    double x[4] = {0, 10, 10, 0}, y[4] = {0, 0, 10, 10};
    ASSERT_NE(pele_create_polygon_sheared(1, 4, x, y, 10, 45, 0, 0, &eleCount, &elements, &koorCount, &koors), nullptr);
    EXPECT_NEAR(koors[2].top[2], 10 + 10, 1e-12);  // top shifted by tan(45) * h
    EXPECT_EQ(koors[2].bottom[2], 10);
    double cx[4] = {0, 10, 10, 0}, cy[4] = {0, 0, 10, 10};
    ASSERT_NE(pele_create_polygon_clamped(1, 4, cx, cy, 2, 10, 0, 0, 0, 1, 15, &eleCount, &elements, &koorCount,
                                          &koors),
              nullptr);
    EXPECT_EQ(koors[4].bottom[2], 1);   // 0 clamped up to the minimum
    EXPECT_EQ(koors[6].bottom[2], 15);  // 20 clamped down to the maximum
}

// The bottom tilts with x by angle b; the top by angle c, or like the bottom when c is 0.
TEST_F(PeleList, ShearedPrismTiltsWithXByBottomAndTopAngles) {
    struct Case {
        double b, c, bottomPerX, topPerX;
    } cases[] = {{45, 0, -1, -1}, {0, 45, 0, -1}, {45, 60, -1, -std::sqrt(3.0)}};
    for (const Case& k : cases) {
        double x[4] = {0, 10, 10, 0}, y[4] = {0, 0, 10, 10};
        PolyEle* e = pele_create_polygon_sheared(1, 4, x, y, 10, 0, k.b, k.c, &eleCount, &elements, &koorCount, &koors);
        ASSERT_NE(e, nullptr);
        for (int i = e->firstKoor; i < e->firstKoor + e->vertexCount; ++i) {
            const double px = koors[i].bottom[1];
            EXPECT_NEAR(koors[i].bottom[0], k.bottomPerX * px, 1e-9) << "b=" << k.b << " c=" << k.c;
            EXPECT_NEAR(koors[i].top[0], k.topPerX * px + 10, 1e-9) << "b=" << k.b << " c=" << k.c;
        }
    }
}

TEST_F(PeleList, TranslateWithAndWithoutFrame) {
    PolyEle* e = Rectangle(10, 10, 1);
    pele_translate(1, 2, 3, e);
    EXPECT_EQ(e->matrix.m[9], 1);
    EXPECT_EQ(e->matrix.m[10], 2);
    EXPECT_EQ(e->matrix.m[11], 3);
    EXPECT_EQ(e->matrix.m[0], 1);

    pele_set_frame(5, 0, 0, 0, 0, 0);
    PolyEle* f = Rectangle(10, 10, 1);
    EXPECT_EQ(f->matrix.m[9], 5);  // a fresh element starts in the frame
    const GeoMatrix before = f->matrix;
    pele_translate(1, 2, 3, f);
    EXPECT_NEAR(f->matrix.m[9], before.m[9] + 1, 1e-12);
    EXPECT_NEAR(f->matrix.m[10], 2, 1e-12);
    EXPECT_NEAR(f->matrix.m[11], 3, 1e-12);
}

TEST_F(PeleList, RotateCounterClockwiseAndScale) {
    PolyEle* e = Rectangle(10, 10, 1);
    pele_rotate(0, 0, 90, e);
    const double p[3] = {1, 0, 0};
    double w[3];
    World(e, p, w);
    EXPECT_NEAR(w[0], 0, 1e-12);
    EXPECT_NEAR(w[1], 1, 1e-12);
    PolyEle* s = Rectangle(10, 10, 1);
    pele_scale(2, 3, 4, s);
    EXPECT_EQ(s->matrix.m[0], 2);
    EXPECT_EQ(s->matrix.m[4], 3);
    EXPECT_EQ(s->matrix.m[8], 4);

    // In a frame moved to (5, 0, 0), a rotation turns about the frame's origin, not the world's.
    pele_set_frame(5, 0, 0, 0, 0, 0);
    PolyEle* f = Rectangle(10, 10, 1);
    pele_rotate(0, 0, 90, f);
    const double origin[3] = {0, 0, 0};
    World(f, origin, w);
    EXPECT_NEAR(w[0], 5, 1e-12);
    EXPECT_NEAR(w[1], 0, 1e-12);
    World(f, p, w);
    EXPECT_NEAR(w[0], 5, 1e-12);
    EXPECT_NEAR(w[1], 1, 1e-12);
}

TEST_F(PeleList, NamedElementsTextsAndSizes) {
    PolyEle* e = pele_create_named(145, "Pfosten", 0.0005, 2, 3, &eleCount, &elements, &koorCount, &koors);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(eleCount, 1);
    EXPECT_EQ(koorCount, 0);
    EXPECT_EQ(e->vertexCount, 0);
    float s1 = -1, s2 = -1, s3 = -1;
    ASSERT_EQ(pele_get_named_sizes(e, &s1, &s2, &s3), 1);
    EXPECT_EQ(s1, 0.0f);
    EXPECT_EQ(s2, 2.0f);
    EXPECT_EQ(s3, 3.0f);
    char buffer[4] = {'x', 'x', 'x', 'x'};
    ASSERT_EQ(pele_get_text(buffer, 3, e), 1);
    EXPECT_EQ(std::string(buffer, 3), "Pfo");
    EXPECT_EQ(buffer[3], 'x');
    EXPECT_EQ(pele_get_text(buffer, 0, e), 0);
    pele_set_text("", e);  // an empty text changes nothing
    EXPECT_STREQ(e->text, "Pfosten");
    pele_set_text(nullptr, e);
    EXPECT_EQ(e->text, nullptr);
    EXPECT_EQ(pele_get_named_sizes(e, &s1, &s2, &s3), 0);
}

TEST_F(PeleList, BoundingBoxAndEndFaceEdges) {
    PolyEle* e = Rectangle(100, 50, 10);
    pele_translate(0, 0, 100, e);
    double box[6];
    int error = 0;
    pele_bounding_box(eleCount, elements, koorCount, koors, box, &error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(box[0], 0);
    EXPECT_EQ(box[3], 10);
    EXPECT_EQ(box[1], -50);
    EXPECT_EQ(box[4], 50);
    EXPECT_EQ(box[2], 75);
    EXPECT_EQ(box[5], 125);
    pele_bounding_box(eleCount, elements, 2, koors, box, &error);  // records beyond the count
    EXPECT_EQ(error, 1);

    float out[12];
    ASSERT_EQ(pele_end_face_edges(e, koors, 1, out), 1);
    // lowest two bottom points are vertices 0 and 1 (z = 75): bottom, top of 0, top, bottom of 1
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[1], -0.5f);
    EXPECT_FLOAT_EQ(out[2], 0.75f);
    EXPECT_FLOAT_EQ(out[3], 0.1f);
    EXPECT_FLOAT_EQ(out[6], 0.1f);
    EXPECT_FLOAT_EQ(out[7], 0.5f);
    EXPECT_FLOAT_EQ(out[9], 0.0f);
    PolyEle* plain = pPolyElementZeiger(eleCount, &elements);
    ++eleCount;
    EXPECT_EQ(pele_end_face_edges(plain, koors, 1, out), 0);  // kind 3
}

TEST_F(PeleList, DumpWritesWhereTheCallerSays) {
    ASSERT_NE(Rectangle(100, 50, 10), nullptr);
    const std::string path = TempPath("btlib_pele_dump.txt");
    std::filesystem::remove(path);
    int error = 0;
    pele_dump(path.c_str(), 0, 0, eleCount, elements, koorCount, koors, &error);
    EXPECT_EQ(error, 0);
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "Number of elements = 1");
    EXPECT_EQ(lines[1], "Type: 1");
    EXPECT_EQ(lines[2], "Vertices, bottom: 4");
    EXPECT_EQ(lines[3], "0.000000;-50.000000;-25.000000");
    EXPECT_EQ(lines[7], "Vertices, top: 4");
    EXPECT_EQ(lines[8], "10.000000;-50.000000;-25.000000");
    in.close();
    std::filesystem::remove(path);

    error = 1;  // an error already set: nothing happens
    pele_dump(path.c_str(), 0, 0, eleCount, elements, koorCount, koors, &error);
    EXPECT_FALSE(std::filesystem::exists(path));

    error = 0;
    pele_dump(nullptr, 0, 0, eleCount, elements, koorCount, koors, &error);
    EXPECT_NE(NewReports().find("Kann Datei *** PolyEle.Txt *** nicht erzeugen !!!"), std::string::npos);
    EXPECT_EQ(error, 0);
}

TEST_F(PeleList, FreeAllReleasesAndRestartsAtIndexZero) {
    PolyEle* e = pele_create_named(145, "a", 1, 1, 1, &eleCount, &elements, &koorCount, &koors);
    e->block = std::malloc(16);
    e->blockCount = 4;
    ASSERT_NE(Rectangle(10, 10, 1), nullptr);
    pele_set_frame(1, 2, 3, 0, 0, 0);
    pele_free_all(&koorCount, &koors, &eleCount, &elements);
    EXPECT_EQ(eleCount, 0);
    EXPECT_EQ(koorCount, 0);
    EXPECT_EQ(elements, nullptr);
    EXPECT_EQ(koors, nullptr);
    PolyEle* fresh = pPolyElementZeiger(0, &elements);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->matrix.m[9], 0);  // the frame is back to the identity
    eleCount = 1;
}

TEST(PeleTexture, ExtentCornersByMode) {
    PolyEle e{};
    e.kind = 3;
    e.textureMode = 6;
    PolyKoor k{};
    k.top[0] = 3;
    k.top[1] = 4;
    const double box[6] = {0, 0, 0, 10, 20, 5};
    float out[12];
    pele_texture_extent(&e, box, &k, 2, 3, out);
    const float plain[12] = {0, 0, 15, 0, 0, 10, 15, 10, 0, 0, 20, 60};
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(out[i], plain[i]) << i;
    e.textureMode = 7;
    pele_texture_extent(&e, box, &k, 2, 3, out);
    const float swapped[8] = {0, 0, 0, 10, 15, 0, 15, 10};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(out[i], swapped[i]) << i;
    e.kind = 4;
    pele_texture_extent(&e, box, &k, 2, 3, out);
    EXPECT_FLOAT_EQ(out[8], 0);
    EXPECT_FLOAT_EQ(out[10], 40);  // y of the maximum corner times su
    EXPECT_FLOAT_EQ(out[11], 15);  // z of the maximum corner times sv
}

TEST(PeleTexture, PropertiesTransformPairs) {
    tDlgTextureProps props{};
    props.xRepeat = 0;  // counts as 1
    props.yRepeat = 2;
    props.rotation = 0;
    props.shiftU = 1;
    props.shiftV = 4;
    float rows[8];
    pele_texture_matrix(&props, rows);
    EXPECT_FLOAT_EQ(rows[0], 1);
    EXPECT_FLOAT_EQ(rows[3], -1);
    EXPECT_FLOAT_EQ(rows[5], 0.5f);
    EXPECT_FLOAT_EQ(rows[7], 2);
    float rec[12] = {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
    pele_texture_apply_face(&props, 1, 0, rec);
    EXPECT_FLOAT_EQ(rec[0], 0);   // -(1 - 1)
    EXPECT_FLOAT_EQ(rec[1], 3);   // 2/2 + 2
    EXPECT_FLOAT_EQ(rec[8], 0);   // the ninth float negated afterwards
    float two[10] = {9, 9, 9, 9, 9, 9, 3, 2, 5, 4};
    pele_texture_apply_two(&props, two);
    EXPECT_FLOAT_EQ(two[6], -2);
    EXPECT_FLOAT_EQ(two[7], 3);
    EXPECT_FLOAT_EQ(two[8], 4);
    EXPECT_FLOAT_EQ(two[5], 9);
    pele_texture_apply_two(nullptr, two);  // nothing for a null record
    EXPECT_FLOAT_EQ(two[8], 4);
}

TEST(PeleSolidRecords, CopyDuplicatesAndFreeReleases) {
    PeleTriple t[2] = {{{1, 2, 3}}, {{4, 5, 6}}};
    unsigned char bytes[3] = {7, 8, 9};
    PeleSolid s{};
    s.kind = 62;
    s.count1 = 2;
    s.points1 = t;
    s.normals1 = nullptr;
    s.blockSize = 3;
    s.block = bytes;
    PeleSolid c{};
    ASSERT_EQ(pele_copy_solid(&c, &s), 1);
    ASSERT_NE(c.points1, nullptr);
    EXPECT_NE(c.points1, t);
    EXPECT_EQ(c.points1[1].v[2], 6);
    EXPECT_EQ(c.normals1, nullptr);
    EXPECT_EQ(c.block[2], 9);
    pele_free_solid(&c);
    EXPECT_EQ(c.points1, nullptr);
    EXPECT_EQ(c.count1, 0);
    EXPECT_EQ(pele_copy_solid(nullptr, &s), 0);
}
