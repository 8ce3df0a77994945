// The roof editor's preview set (faces, edge tubes, the block under the contour with the side
// being edited and the axes, all centred) and the reveals of roof windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "DachElemente.h"
#include "DachTestHilfen.h"

namespace {
struct Box {
    double mi[3] = {1e30, 1e30, 1e30}, ma[3] = {-1e30, -1e30, -1e30};
    void Nehmen(const double* p) {
        for (int i = 0; i < 3; ++i) mi[i] = std::min(mi[i], p[i]), ma[i] = std::max(ma[i], p[i]);
    }
};

void Welt(const DachPolyElement& e, const double* p, double* q) {
    for (int c = 0; c < 3; ++c) q[c] = p[0] * e.matrix[c] + p[1] * e.matrix[3 + c] + p[2] * e.matrix[6 + c] + e.matrix[9 + c];
}

Box Umgebung(const DachPolyListen& l, const DachPolyElement& e) {
    Box b;
    for (int32_t i = e.ersteKoor; i < e.ersteKoor + e.koorAnzahl; ++i) {
        double q[3];
        Welt(e, l.koor[i].unten, q);
        b.Nehmen(q);
        Welt(e, l.koor[i].oben, q);
        b.Nehmen(q);
    }
    return b;
}

std::map<int32_t, int> Codes(const DachPolyListen& l) {
    std::map<int32_t, int> n;
    for (const DachPolyElement& e : l.elemente) ++n[e.typ];
    return n;
}

// The 10 x 6 m hip roof at 45 degrees in the editor's preview.
DACH_Struktur* VorschauDach(int32_t voll) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    d->vorschau = 1;
    d->vollVorschau = voll;
    EXPECT_EQ(BerechneDasDachNeu(d, 0), 1);
    return d;
}

TEST(DachVorschau, PlainPreviewShowsFacesTubesBlockAndAxesCentred) {
    DACH_Struktur* d = VorschauDach(0);
    d->aktuelleTraufe = 0;
    DachPolyListen l;
    int err = 0;
    DachElementeAufbauen(d, &l, &err);
    ASSERT_EQ(err, 0);
    std::map<int32_t, int> n = Codes(l);
    // Four faces, the one on the edited side marked; every edge of every face a tube (four
    // eaves, four hips and the ridge, the shared ones once per face); the block, two arrows and
    // two letters, and the marker of the edited side.
    EXPECT_EQ(n[53], 3);
    EXPECT_EQ(n[54], 1);
    EXPECT_EQ(n[55], 14);
    EXPECT_EQ(n[51], 5);
    EXPECT_EQ(n[52], 1);
    EXPECT_EQ(n[21] + n[22] + n[23] + n[25] + n[34], 0);
    for (const DachPolyElement& e : l.elemente) {
        if (e.typ == 54) {
            EXPECT_EQ(d->aussen->flaechen[e.flaeche].konturseite, 0);
        }
    }
    Box alle;
    for (const DachPolyElement& e : l.elemente) {
        Box b = Umgebung(l, e);
        alle.Nehmen(b.mi);
        alle.Nehmen(b.ma);
    }
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(alle.mi[i] + alle.ma[i], 0.0, 1e-6) << i;
    // The block stands under the contour: 10 x 6 m in plan, 3 m high, its top at the roof's
    // base (the eave height 0), all moved by the same centring.
    const DachPolyElement* block = nullptr;
    for (const DachPolyElement& e : l.elemente)
        if (e.typ == 51 && !block) block = &e;
    ASSERT_NE(block, nullptr);
    Box b = Umgebung(l, *block);
    EXPECT_NEAR(b.ma[0] - b.mi[0], 1000, 1e-6);
    EXPECT_NEAR(b.ma[1] - b.mi[1], 600, 1e-6);
    EXPECT_NEAR(b.ma[2] - b.mi[2], 300, 1e-6);
    // The marker of side 0 runs along y = 0 outside the contour, as long as the side.
    for (const DachPolyElement& e : l.elemente) {
        if (e.typ != 52) continue;
        Box m = Umgebung(l, e);
        EXPECT_NEAR(m.ma[0] - m.mi[0], 1000, 1e-6);
        EXPECT_NEAR(m.ma[1] - m.mi[1], 2, 1e-6);
        EXPECT_NEAR(m.ma[1], b.mi[1], 1e-6);
        EXPECT_NEAR(m.ma[2] - m.mi[2], 300, 1e-6);
    }
    dachtest::Freigeben(d);
}

TEST(DachVorschau, FullPreviewShowsTheBuildUp) {
    DACH_Struktur* d = VorschauDach(1);
    d->gen.eindeckungsdicke = 5;
    DachPolyListen l;
    int err = 0;
    DachElementeAufbauen(d, &l, &err);
    ASSERT_EQ(err, 0);
    std::map<int32_t, int> n = Codes(l);
    EXPECT_EQ(n[21], 4);
    EXPECT_EQ(n[34], 4);
    EXPECT_EQ(n[53] + n[54] + n[55], 0);
    EXPECT_EQ(n[51], 5);
    dachtest::Freigeben(d);
}

TEST(DachVorschau, BlockNeedsThreeCornersAndASide) {
    DACH_Struktur* d = VorschauDach(0);
    // Fewer than three contour corners: nothing, and no error.
    const int32_t n = d->konturAnzahl;
    d->konturAnzahl = 2;
    DachPolyListen l;
    int err = 1;
    KonturVorschauErzeugen(300, -300, d, &l, &err);
    EXPECT_EQ(err, 0);
    EXPECT_TRUE(l.elemente.empty());
    d->konturAnzahl = n;
    // An edited side of no length: the block alone (nothing after the marker).
    d->kontur[1].p1[0] = d->kontur[0].p1[0];
    d->kontur[1].p1[1] = d->kontur[0].p1[1];
    d->aktuelleTraufe = 7;  // clamped to the last side
    KonturVorschauErzeugen(300, -300, d, &l, &err);
    EXPECT_EQ(err, 0);
    EXPECT_EQ(Codes(l)[52], 1);
    d->aktuelleTraufe = 0;
    l = DachPolyListen{};
    KonturVorschauErzeugen(300, -300, d, &l, &err);
    EXPECT_EQ(l.elemente.size(), 1u);
    dachtest::Freigeben(d);
}

TEST(DachVorschau, ArrowAndLettersLieFlat) {
    DachPolyListen l;
    ASSERT_TRUE(PfeilElementErzeugen(51, 140, 20, 10, 60, 60, &l));
    Box p = Umgebung(l, l.elemente.back());
    // Along +x from 0 to the head's tip, 60 wide at the head, its thickness below z = 0.
    EXPECT_NEAR(p.mi[0], 0, 1e-9);
    EXPECT_NEAR(p.ma[0], 200, 1e-9);
    EXPECT_NEAR(p.ma[1] - p.mi[1], 60, 1e-9);
    EXPECT_NEAR(p.ma[2], 0, 1e-9);
    EXPECT_NEAR(p.mi[2], -10, 1e-9);
    struct Fall {
        char buchstabe;
        int32_t punkte;
    };
    for (Fall f : {Fall{'X', 12}, Fall{'x', 12}, Fall{'Y', 8}}) {
        SCOPED_TRACE(f.buchstabe);
        ASSERT_TRUE(BuchstabenElementErzeugen(51, f.buchstabe, 60, 60, 10, 15, &l));
        EXPECT_EQ(l.elemente.back().koorAnzahl, f.punkte);
        Box b = Umgebung(l, l.elemente.back());
        EXPECT_NEAR(b.ma[0] - b.mi[0], 60, 1e-9);
        EXPECT_NEAR(b.ma[1] - b.mi[1], 60, 1e-9);
        EXPECT_NEAR(b.ma[2] - b.mi[2], 10, 1e-9);
    }
    // The Y's arms point up the plan (+y), its stem down.
    const DachPolyElement& y = l.elemente.back();
    double arm[3], stamm[3];
    Welt(y, l.koor[y.ersteKoor + 2].unten, arm);      // (-p, q)
    Welt(y, l.koor[y.ersteKoor + 4].unten, stamm);    // (0, s/2)
    EXPECT_GT(arm[1], stamm[1]);
}

TEST(DachVorschau, EdgeTubesFollowTheEdges) {
    // The gable roof over 10 x 6 m: two faces of an eave, two verges and the ridge each.
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    dachtest::Seite(d, 1, {{0, 90}});
    dachtest::Seite(d, 3, {{0, 90}});
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    DachPolyListen l;
    int err = 0;
    KantenRohreErzeugen(10, 0, d, &l, &err);
    ASSERT_EQ(err, 0);
    ASSERT_EQ(l.elemente.size(), 8u);
    double laengen = 0;
    for (const DachPolyElement& e : l.elemente) {
        EXPECT_EQ(e.koorAnzahl, 7);  // the roll's circle without its centre
        // No end cuts: both rings are plumb to the tube's axis.
        const DachPolyKoor& k = l.koor[e.ersteKoor];
        EXPECT_NEAR(k.unten[0], 0, 1e-9);
        laengen += k.oben[0] - k.unten[0];
    }
    // Eaves 2 x 10 m, verges 4 x 4.243 m, the ridge twice, pulled out by the radius at both ends
    // (it meets only verges, kind 4: not extended).
    EXPECT_NEAR(laengen, 2 * 1000 + 4 * 424.264 + 2 * 1000, 0.01);
    dachtest::Freigeben(d);
}

// A roof window in the first face of the gable: covering rings A (outside) and B (0.05 m
// lower), the lining's ring C 0.2 m lower still.
struct Fenster {
    float a[16] = {4, 1, 1, 0, 5, 1, 1, 0, 5, 2, 2, 0, 4, 2, 2, 0};
    float b[16], c[16];
    DACH_Dachfenster f;
    Fenster(int32_t modus, int32_t innen) {
        for (int i = 0; i < 16; ++i) {
            b[i] = a[i] - ((i % 4 == 2) ? 0.05f : 0.0f);
            c[i] = a[i] - ((i % 4 == 2) ? 0.25f : 0.0f);
        }
        f.eindeckung = 0;
        f.innen = innen;
        f.ringe[0] = {4, a};
        f.ringe[1] = {4, b};
        f.ringe[3] = {4, c};
        f.modus = modus;
    }
};

TEST(DachLaibung, RevealsRunBetweenTheRings) {
    DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
    dachtest::Seite(d, 1, {{0, 90}});
    dachtest::Seite(d, 3, {{0, 90}});
    ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
    struct Fall {
        int32_t modus, innen;
        int n78, n81;
        const float* unten78;  // ring at the bottom of the 78 reveal
    };
    Fenster f0(0, 0), f1(1, 0), f2(2, 0), f3(0, -1);
    const Fall faelle[] = {{0, 0, 1, 1, f0.c}, {1, 0, 0, 1, nullptr}, {2, 0, 1, 0, f2.c}, {0, -1, 1, 1, f3.b}};
    Fenster* fenster[] = {&f0, &f1, &f2, &f3};
    for (int i = 0; i < 4; ++i) {
        const Fall& fall = faelle[i];
        SCOPED_TRACE(i);
        DachPolyListen l;
        int err = 0;
        DachfensterLeibungenErzeugen(1, &fenster[i]->f, d, &l, &err);
        ASSERT_EQ(err, 0);
        std::map<int32_t, int> n = Codes(l);
        EXPECT_EQ(n[78], fall.n78);
        EXPECT_EQ(n[81], fall.n81);
        for (const DachPolyElement& e : l.elemente) {
            ASSERT_EQ(e.koorAnzahl, 4);
            const float* unten = e.typ == 78 ? fall.unten78 : fenster[i]->f.ringe[1].points;
            const float* oben = e.typ == 78 ? fenster[i]->b : fenster[i]->a;
            for (int k = 0; k < 4; ++k) {
                double u[3], o[3];
                Welt(e, l.koor[e.ersteKoor + k].unten, u);
                Welt(e, l.koor[e.ersteKoor + k].oben, o);
                for (int c = 0; c < 3; ++c) {
                    EXPECT_NEAR(u[c], unten[4 * k + c] * 100.0, 1e-3);
                    EXPECT_NEAR(o[c], oben[4 * k + c] * 100.0, 1e-3);
                }
            }
            // Its frame is rooted at the first point of its lower ring.
            for (int c = 0; c < 3; ++c) EXPECT_NEAR(l.koor[e.ersteKoor].unten[c], 0, 1e-6);
        }
    }
    // Rings of too few or unequal points, or no face, give nothing.
    Fenster kurz(0, 0);
    kurz.f.ringe[0].count = 2;
    Fenster ungleich(0, 0);
    ungleich.f.ringe[3].count = 3;
    Fenster ohne(0, 0);
    ohne.f.eindeckung = -1;
    for (Fenster* f : {&kurz, &ungleich, &ohne}) {
        DachPolyListen l;
        int err = 0;
        DachfensterLeibungenErzeugen(1, &f->f, d, &l, &err);
        EXPECT_TRUE(l.elemente.empty());
    }
    dachtest::Freigeben(d);
}
}  // namespace
