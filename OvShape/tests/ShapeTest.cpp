// The shape library through its flat interface: polygons in and out, the stored record, bounds,
// the inside test and rigid transformations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "OvShape.h"
#include "ShapeModell.h"

namespace {

using ovshape::Pt;

// Polygons with holes from point lists (the first list the outer contour).
struct Polygone {
    std::vector<std::vector<gsPoint>> punkte;
    std::vector<gsPoint*> zeiger;
    std::vector<int32_t> zahlen;
    gsPolHols p{};
    explicit Polygone(std::vector<std::vector<Pt>> ringe) {
        for (const auto& r : ringe) {
            punkte.emplace_back();
            for (const Pt& q : r) punkte.back().push_back({q.x, q.y, 0});
        }
        for (auto& r : punkte) {
            zeiger.push_back(r.data());
            zahlen.push_back(static_cast<int32_t>(r.size()));
        }
        p = {static_cast<int32_t>(punkte.size()), 0, zeiger.data(), zahlen.data()};
    }
};

struct tHalter {
    gsShapeHandle h = nullptr;
    ~tHalter() { gsDestroy(&h); }
};

const std::vector<Pt> kQuadrat = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
const std::vector<Pt> kLoch = {{1, 1}, {1, 2}, {2, 2}, {2, 1}};   // clockwise

std::vector<uint8_t> Datensatz(gsShapeHandle h) {
    int32_t n = 0;
    EXPECT_EQ(gsGetBytesNeededToSave(h, &n), 1);
    std::vector<uint8_t> b(static_cast<size_t>(n));
    EXPECT_EQ(gsWriteToMemory(h, b.data(), static_cast<uint32_t>(b.size())), 1);
    return b;
}

uint32_t U32(const std::vector<uint8_t>& b, size_t o) {
    uint32_t v;
    std::memcpy(&v, b.data() + o, 4);
    return v;
}

TEST(OvShape, PolygonsComeBackCounterClockwiseWithTheirHoles) {
    struct Fall {
        const char* name;
        std::vector<std::vector<std::vector<Pt>>> eingabe;
        std::vector<std::vector<int32_t>> erwartet;   // per polygon: points per contour
    } faelle[] = {
        {"square", {{kQuadrat}}, {{4}}},
        {"clockwise triangle", {{{{0, 0}, {0, 2}, {2, 0}}}}, {{3}}},
        {"two outer, the second with a hole", {{kQuadrat}, {{{10, 0}, {14, 0}, {14, 3}, {10, 3}}, {{11, 1}, {11, 2}, {12, 2}, {12, 1}}}},
         {{4}, {4, 4}}},
        {"open one-point contour after an outer", {{kQuadrat, {{7, 7}}}}, {{4, 0}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<Polygone> polys;
        for (const auto& e : f.eingabe) polys.emplace_back(e);
        std::vector<gsPolHols> feld;
        for (auto& p : polys) feld.push_back(p.p);
        tHalter s;
        ASSERT_EQ(gsCreateFromPolHols(static_cast<int32_t>(feld.size()), feld.data(), 7, &s.h), 1);
        int32_t n = 0;
        gsPolHols* aus = nullptr;
        ASSERT_EQ(gsCreatePolHols(s.h, 0, 0, &n, &aus), 1);
        ASSERT_EQ(n, static_cast<int32_t>(f.erwartet.size()));
        for (int32_t i = 0; i < n; ++i) {
            ASSERT_EQ(aus[i].count, static_cast<int32_t>(f.erwartet[static_cast<size_t>(i)].size()));
            for (int32_t k = 0; k < aus[i].count; ++k) {
                const int32_t m = aus[i].counts[k];
                EXPECT_EQ(m, f.erwartet[static_cast<size_t>(i)][static_cast<size_t>(k)]);
                if (m == 0) {
                    EXPECT_EQ(aus[i].points[k], nullptr);
                    continue;
                }
                float flaeche = 0;
                for (int32_t j = 0; j < m; ++j) {
                    const gsPoint& a = aus[i].points[k][j];
                    const gsPoint& b = aus[i].points[k][(j + 1) % m];
                    flaeche += a.x * b.y - b.x * a.y;
                    EXPECT_EQ(a.tag, 1);
                }
                EXPECT_GT(flaeche, 0) << "contour " << k << " runs clockwise";
            }
        }
        EXPECT_EQ(gsFreePolHols(&n, &aus), 1);
        EXPECT_EQ(aus, nullptr);
        EXPECT_EQ(n, 0);
    }
}

TEST(OvShape, InsideReportsOuterContourHoleAndOutside) {
    Polygone p({kQuadrat, kLoch});
    tHalter s;
    ASSERT_EQ(gsCreateFromPolHols(1, &p.p, 7, &s.h), 1);
    struct Fall {
        float x, y;
        int32_t erwartet;
    } faelle[] = {{3, 2, 1}, {4, 1.5f, 1}, {0, 0, 1}, {1.5f, 1.5f, 2}, {5, 1, 0}, {-0.01f, 1, 0}};
    for (const Fall& f : faelle) {
        const float pt[2] = {f.x, f.y};
        int32_t r = -7;
        ASSERT_EQ(gsInside(s.h, pt, 0, 0, &r), 1);
        EXPECT_EQ(r, f.erwartet) << f.x << ", " << f.y;
    }
}

TEST(OvShape, BoundsNeedAnAreaAndEmptyShapesHaveNone) {
    Polygone quadrat({kQuadrat});
    Polygone linie({{{0, 1}, {5, 1}}});
    struct Fall {
        const char* name;
        gsPolHols* p;
        int32_t anzahl;
        int32_t ergebnis;
    } faelle[] = {{"square", &quadrat.p, 1, 1}, {"horizontal line", &linie.p, 1, 0}, {"empty", nullptr, 0, 0}};
    for (const Fall& f : faelle) {
        tHalter s;
        ASSERT_EQ(gsCreateFromPolHols(f.anzahl, f.p, 7, &s.h), 1) << f.name;
        float mi[2] = {-9, -9}, ma[2] = {-9, -9};
        int32_t e1 = 5, e2 = 5;
        EXPECT_EQ(gsBBox(s.h, 0, mi, ma, &e1, &e2), f.ergebnis) << f.name;
        EXPECT_EQ(e1, 0);
        EXPECT_EQ(e2, 0);
        if (f.ergebnis) {
            EXPECT_FLOAT_EQ(mi[0], 0);
            EXPECT_FLOAT_EQ(mi[1], 0);
            EXPECT_FLOAT_EQ(ma[0], 4);
            EXPECT_FLOAT_EQ(ma[1], 3);
        } else {
            EXPECT_FLOAT_EQ(mi[0], -9) << f.name << ": unchanged on failure";
        }
    }
}

TEST(OvShape, RecordHasTheStoredLayoutAndReadsBack) {
    Polygone p({kQuadrat, kLoch});
    tHalter s;
    ASSERT_EQ(gsCreateFromPolHols(1, &p.p, 7, &s.h), 1);
    const std::vector<uint8_t> b = Datensatz(s.h);
    // Header, contour table with two entries, eight line entries of 9 + 20 bytes, origin, settings.
    EXPECT_EQ(b.size(), 82u + 8 + 14 * 2 + 8 * 29 + 8 + 532);
    EXPECT_EQ(std::memcmp(b.data(), "ShEd", 4), 0);
    EXPECT_EQ(U32(b, 4), b.size());
    EXPECT_EQ(U32(b, 10), 0u);   // no guide elements
    EXPECT_EQ(U32(b, 18), 0u);   // no view rectangle
    EXPECT_EQ(U32(b, U32(b, 14) + 4), 2u);

    tHalter zurueck;
    ASSERT_EQ(gsReadFromMemory(b.data(), static_cast<uint32_t>(b.size()), &zurueck.h), 1);
    EXPECT_EQ(Datensatz(zurueck.h), b) << "a record read back writes the same bytes";
    const float loch[2] = {1.5f, 1.5f};
    int32_t r = 0;
    gsInside(zurueck.h, loch, 0, 0, &r);
    EXPECT_EQ(r, 2);
}

TEST(OvShape, EmptyShapeRecordIs630Bytes) {
    tHalter s;
    ASSERT_EQ(gsCreateFromPolHols(0, nullptr, 3, &s.h), 1);
    const std::vector<uint8_t> b = Datensatz(s.h);
    EXPECT_EQ(b.size(), 630u);
    tHalter zurueck;
    EXPECT_EQ(gsReadFromMemory(b.data(), 630, &zurueck.h), 1);
    int32_t n = 5;
    gsPolHols* aus = nullptr;
    EXPECT_EQ(gsCreatePolHols(zurueck.h, 0, 0, &n, &aus), 0);
    EXPECT_EQ(n, 0);
}

TEST(OvShape, DamagedRecordsAreRefused) {
    Polygone p({kQuadrat});
    tHalter s;
    ASSERT_EQ(gsCreateFromPolHols(1, &p.p, 7, &s.h), 1);
    const std::vector<uint8_t> gut = Datensatz(s.h);
    struct Fall {
        const char* name;
        void (*verderben)(std::vector<uint8_t>&);
        bool gelesen;
    } faelle[] = {
        {"as written", [](std::vector<uint8_t>&) {}, true},
        {"version 0", [](std::vector<uint8_t>& b) { b[8] = 0; }, true},
        {"version 2", [](std::vector<uint8_t>& b) { b[8] = 2; }, false},
        {"wrong magic", [](std::vector<uint8_t>& b) { b[0] = 'X'; }, false},
        {"length one larger", [](std::vector<uint8_t>& b) { b[4] += 1; }, false},
        {"shorter than a header", [](std::vector<uint8_t>& b) { b.resize(81); }, false},
        {"contour count beyond the record",
         [](std::vector<uint8_t>& b) {
             const uint32_t t = U32(b, 14), n = 100000;
             std::memcpy(b.data() + t + 4, &n, 4);
         },
         false},
        {"segment chain pointing outside",
         [](std::vector<uint8_t>& b) {
             const uint32_t t = U32(b, 14), weit = 0x7FFFFFF0;
             std::memcpy(b.data() + t + 8, &weit, 4);
         },
         false},
    };
    for (const Fall& f : faelle) {
        std::vector<uint8_t> b = gut;
        f.verderben(b);
        gsShapeHandle h = nullptr;
        EXPECT_EQ(gsReadFromMemory(b.data(), static_cast<uint32_t>(b.size()), &h), f.gelesen ? 1 : 0) << f.name;
        EXPECT_EQ(h != nullptr, f.gelesen) << f.name;
        gsDestroy(&h);
    }
    std::vector<uint8_t> kurz(gut.size() - 1, 0xCD);
    EXPECT_EQ(gsWriteToMemory(s.h, kurz.data(), static_cast<uint32_t>(kurz.size())), 0);
    EXPECT_EQ(kurz[0], 0xCD) << "a buffer too short stays untouched";
}

TEST(OvShape, OnlyRigidMotionsTransform) {
    Polygone p({kQuadrat});
    tHalter s;
    ASSERT_EQ(gsCreateFromPolHols(1, &p.p, 7, &s.h), 1);
    const float skalieren[9] = {2, 0, 0, 0, 2, 0, 0, 0, 1};
    EXPECT_EQ(gsTransform(s.h, skalieren), 0);
    // A quarter turn about (4, 0): x' = -y + 4, y' = x - 4.
    const float drehen[9] = {0, 1, 0, -1, 0, 0, 4, -4, 1};
    EXPECT_EQ(gsTransform(s.h, drehen), 1);
    float mi[2], ma[2];
    ASSERT_EQ(gsBBox(s.h, 0, mi, ma, nullptr, nullptr), 1);
    EXPECT_NEAR(mi[0], 1, 1e-5);
    EXPECT_NEAR(mi[1], -4, 1e-5);
    EXPECT_NEAR(ma[0], 4, 1e-5);
    EXPECT_NEAR(ma[1], 0, 1e-5);
}

TEST(OvShape, ArcsApproximateAndTurn) {
    using namespace ovshape;
    // A full circle of radius 1 is one closed arc segment; its inner points carry tag 0.
    Kontur k;
    auto b = std::make_unique<Bogen>();
    b->e = {0, 0, 0, 1, 1, 0, 0};
    b->anfang = b->ende = {1, 0};
    b->GrenzenAktualisieren();
    k.Hinzufuegen(std::move(b));
    EXPECT_TRUE(k.GeschlossenPruefen());
    std::vector<int32_t> tags;
    const std::vector<Pt> l = k.AlsPolygon(0.0025f, 0.0025f, &tags);
    ASSERT_GE(l.size(), 5u);
    for (size_t i = 1; i < tags.size(); ++i) EXPECT_EQ(tags[i], 0);
    EXPECT_EQ(k.Innerhalb({0.2f, 0.3f}), 1);
    EXPECT_EQ(k.Innerhalb({0.9f, 0.9f}), 0);

    // A quarter turn keeps an ellipse's parameter angles and adds 90 degrees to its rotation.
    Bogen e;
    e.e = {0, 0, 0, 2, 1, 0, kPi / 2};
    e.anfang = e.e.Punkt(0);
    e.ende = e.e.Punkt(kPi / 2);
    Abbildung viertel{{0, 1, 0, -1, 0, 0, 0, 0, 1}};
    e.Transformieren(viertel);
    EXPECT_NEAR(e.e.rot, kPi / 2, 1e-5);
    EXPECT_NEAR(e.e.start, 0, 1e-5);
    EXPECT_NEAR(e.e.ende, kPi / 2, 1e-5);
    EXPECT_NEAR(e.anfang.x, 0, 1e-5);
    EXPECT_NEAR(e.anfang.y, 2, 1e-5);
}

}  // namespace
