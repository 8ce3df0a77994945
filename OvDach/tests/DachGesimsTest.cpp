// The cornice box under the overhangs: soffits, front boards and closing boards of a 10 x 6 m
// roof with 50 cm overhangs at 45 degrees, eaves at height 0, cornice size 12 cm.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "DachElemente.h"
#include "DachTestHilfen.h"

namespace {
using Punkt3 = std::array<double, 3>;

struct Ring {
    int32_t typ;
    std::vector<Punkt3> unten, oben;
};

Punkt3 Welt(const DachPolyElement& e, const double* p) {
    Punkt3 r;
    for (int c = 0; c < 3; ++c) r[c] = p[0] * e.matrix[c] + p[1] * e.matrix[3 + c] + p[2] * e.matrix[6 + c] + e.matrix[9 + c];
    return r;
}

std::vector<Ring> Ringe(const DachPolyListen& l) {
    std::vector<Ring> r;
    for (const DachPolyElement& e : l.elemente) {
        Ring ring{e.typ, {}, {}};
        for (int32_t k = 0; k < e.koorAnzahl; ++k) {
            ring.unten.push_back(Welt(e, l.koor[e.ersteKoor + k].unten));
            ring.oben.push_back(Welt(e, l.koor[e.ersteKoor + k].oben));
        }
        r.push_back(ring);
    }
    return r;
}

bool Enthaelt(const std::vector<Punkt3>& ring, Punkt3 p) {
    for (const Punkt3& q : ring)
        if (std::fabs(q[0] - p[0]) < 1e-4 && std::fabs(q[1] - p[1]) < 1e-4 && std::fabs(q[2] - p[2]) < 1e-4) return true;
    return false;
}

// The roof over 10 x 6 m, computed; sides 1 and 3 gables when asked.
DACH_Struktur* Dach(bool giebel, int32_t gesimsArt) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    for (int i = 0; i < 4; ++i) {
        if (giebel && i % 2 == 1) dachtest::Seite(d, i, {{0.0, 90.0}});
        d->kontur[i].ueberstand = 50;
    }
    d->gen.stirnHoehe = 12;
    d->gen.stirnNeigung = 45;
    d->gen.gesimskastentyp = gesimsArt;
    d->neuBerechnen = 1;
    EXPECT_EQ(BerechneDasDachNeu(d, 0), 1);
    return d;
}

int Anzahl(const std::vector<Ring>& r, int32_t typ) {
    int n = 0;
    for (const Ring& x : r) n += x.typ == typ;
    return n;
}
}  // namespace

TEST(DachGesims, HipRoofBoxesMeetMitredAtTheCorners) {
    DACH_Struktur* d = Dach(false, 201);
    DachPolyListen l;
    int err = 0;
    GesimsElementeErzeugen(d, &l, &err);
    ASSERT_EQ(err, 0);
    const std::vector<Ring> r = Ringe(l);
    EXPECT_EQ(Anzahl(r, 24), 8);  // a soffit and a front board per eave
    EXPECT_EQ(Anzahl(r, 26), 0);  // no box ends freely
    // The soffit of side 0: from the wall line to the overhang's edge, mitred to the corners,
    // 12 cm under the eave and 1 cm thick.
    int soffits = 0, bretter = 0;
    for (const Ring& x : r) {
        if (Enthaelt(x.unten, {0, 0, -12}) && Enthaelt(x.unten, {1000, 0, -12})) {
            ++soffits;
            EXPECT_TRUE(Enthaelt(x.unten, {-50, -50, -12}));
            EXPECT_TRUE(Enthaelt(x.unten, {1050, -50, -12}));
            EXPECT_TRUE(Enthaelt(x.oben, {0, 0, -11}));
        }
        // The front board of side 0 stands upright from the soffit's edge to the eave.
        if (Enthaelt(x.unten, {-50, -50, -12}) && Enthaelt(x.unten, {-50, -50, 0}) &&
            Enthaelt(x.unten, {1050, -50, 0})) {
            ++bretter;
            EXPECT_TRUE(Enthaelt(x.unten, {1050, -50, -12}));
            // Its other face lies 1 cm inside, bevelled 1 cm at the ends.
            EXPECT_TRUE(Enthaelt(x.oben, {-49, -49, -11}));
            EXPECT_TRUE(Enthaelt(x.oben, {1049, -49, -1}));
        }
    }
    EXPECT_EQ(soffits, 1);
    EXPECT_EQ(bretter, 1);
    dachtest::Freigeben(d);
}

TEST(DachGesims, GableBoxesEndWithClosingBoards) {
    DACH_Struktur* d = Dach(true, 201);
    DachPolyListen l;
    int err = 0;
    GesimsElementeErzeugen(d, &l, &err);
    ASSERT_EQ(err, 0);
    const std::vector<Ring> r = Ringe(l);
    EXPECT_EQ(Anzahl(r, 24), 4);
    EXPECT_EQ(Anzahl(r, 26), 4);
    // Side 0's box runs between the gable walls, the eave point moved onto them.
    int soffits = 0, bretter = 0;
    for (const Ring& x : r) {
        if (x.typ == 24 && Enthaelt(x.unten, {0, 0, -12}) && Enthaelt(x.unten, {0, -50, -12}) &&
            Enthaelt(x.unten, {1000, -50, -12}))
            ++soffits;
        // The closing board at the start: from the eave up the roof's slope to the wall, 2 cm
        // thick across the gable wall line.
        if (x.typ == 26 && Enthaelt(x.unten, {-0.5, -50, -12})) {
            ++bretter;
            EXPECT_TRUE(Enthaelt(x.unten, {-0.5, 0, 50}));  // the roof's height above the wall corner
            EXPECT_TRUE(Enthaelt(x.unten, {-0.5, -50, 0}));
            EXPECT_TRUE(Enthaelt(x.oben, {1.5, 0, 50}));
        }
    }
    EXPECT_EQ(soffits, 1);
    EXPECT_EQ(bretter, 1);
    dachtest::Freigeben(d);
}

TEST(DachGesims, SlantedFrontBoard) {
    DACH_Struktur* d = Dach(false, 202);
    DachPolyListen l;
    int err = 0;
    GesimsElementeErzeugen(d, &l, &err);
    ASSERT_EQ(err, 0);
    const double s = 12 / std::sqrt(2.0);  // rise and run of the board at 45 degrees
    int bretter = 0;
    for (const Ring& x : Ringe(l)) {
        if (!Enthaelt(x.unten, {1050, -50, 0}) || !Enthaelt(x.unten, {-50, -50, 0})) continue;
        ++bretter;
        // Its foot on the soffit's outer line, s inside the eave line and s below it.
        EXPECT_TRUE(Enthaelt(x.unten, {-50 + s, -50 + s, -s}));
        EXPECT_TRUE(Enthaelt(x.unten, {1050 - s, -50 + s, -s}));
    }
    EXPECT_EQ(bretter, 1);
    dachtest::Freigeben(d);
}

TEST(DachGesims, WhenThereIsNoBox) {
    struct Fall {
        const char* name;
        double ueberstand, groesse;
        int32_t mitGesims, sparrenkopf;
    };
    for (const Fall& f : {Fall{"no overhang", 0, 12, 2, 0}, Fall{"size below 0.1", 50, 0.05, 2, 0},
                          Fall{"switched off", 50, 12, 0, 0}, Fall{"rafter heads instead", 50, 12, 2, 201}}) {
        SCOPED_TRACE(f.name);
        DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
        for (int i = 0; i < 4; ++i) d->kontur[i].ueberstand = f.ueberstand;
        d->gen.stirnHoehe = f.groesse;
        d->gen.mitGesimskasten = f.mitGesims;
        d->gen.sparrenkopftyp = f.sparrenkopf;
        ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
        DachPolyListen l;
        int err = 0;
        DachElementeAufbauen(d, &l, &err);
        ASSERT_EQ(err, 0);
        for (const DachPolyElement& e : l.elemente) EXPECT_TRUE(e.typ != 24 && e.typ != 26);
        dachtest::Freigeben(d);
    }
    // With the box on, the roof's elements include it.
    DACH_Struktur* d = Dach(false, 201);
    d->gen.mitGesimskasten = 2;
    d->gen.sparrenkopftyp = 0;
    DachPolyListen l;
    int err = 0;
    DachElementeAufbauen(d, &l, &err);
    ASSERT_EQ(err, 0);
    int n24 = 0;
    for (const DachPolyElement& e : l.elemente) n24 += e.typ == 24;
    EXPECT_EQ(n24, 8);
    dachtest::Freigeben(d);
}

TEST(DachGesims, VergeCornicesOfAGableRoof) {
    DACH_Struktur* d = Dach(true, 202);
    DachPolyListen l;
    int err = 0;
    GesimsElementeErzeugen(d, &l, &err);
    ASSERT_EQ(err, 0);
    const std::vector<Ring> r = Ringe(l);
    // Two eave boxes with their closing boards, and per verge a soffit, a front board and the
    // board closing it at the eave.
    EXPECT_EQ(Anzahl(r, 24), 4 + 4 * 3);
    EXPECT_EQ(Anzahl(r, 26), 4);
    // The verge soffits of the face over side 0 run parallel to it, 12 cm under it
    // (12 · sin(180 - 45 - 45)).
    const double w = std::sqrt(0.5);
    int parallel = 0;
    for (const Ring& x : r) {
        bool alle = true;
        for (const Punkt3& p : x.unten) alle = alle && std::fabs((-(p[1] + 50) + p[2]) * w + 12) < 1e-6;
        parallel += alle;
    }
    EXPECT_EQ(parallel, 2);
    // The front boards of the left gable stand in the verge's vertical plane, 1 cm thick and
    // centred on it.
    int stirn = 0;
    for (const Ring& x : r) {
        bool alle = true;
        for (size_t i = 0; i < x.unten.size(); ++i)
            alle = alle && std::fabs(std::fabs(x.unten[i][0] + 50) - 0.5) < 1e-6 &&
                   std::fabs(x.unten[i][0] + x.oben[i][0] + 100) < 1e-6;
        stirn += alle;
    }
    EXPECT_EQ(stirn, 2);
    dachtest::Freigeben(d);
}
