// Polygon arithmetic: merging and cutting of pieces on lines, joining of nearly identical lines,
// point snapping, dead ends, and the contours of a square and of a 2 x 2 grid of rooms.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Polyarithmetik.h"
#include "Polygonhilfen.h"

namespace polyarithmetik_test {

// A segment that records what the arithmetic asks of it; all of them live in one owner.
class Strecke : public tPAStrecke {
public:
    Strecke(std::vector<std::unique_ptr<Strecke>>& alle, const tV2& a, const tV2& b, const tPASchluessel& k,
            bool kombi)
        : tPAStrecke(a, b, k), alle_(alle), kombi_(kombi) {}
    bool kombinierbar() override { return kombi_; }
    tPAStrecke* TeileBei(const tV2& p) override {
        ++teilungen;
        alle_.push_back(std::make_unique<Strecke>(alle_, p, B, Schluessel, kombi_));
        B = p;
        return alle_.back().get();
    }
    bool Schrumpfen(const tV2& a, const tV2& b) override {
        if (V2Gleich(a, A) && V2Gleich(b, B)) return false;
        NeueEnden(a, b);
        return true;
    }
    bool BleibtSichtbar() override { return sichtbar; }
    bool MoeglicheVerbindung(int32_t) override { return true; }
    void InGueltigerKontur(int32_t seite) override { ++konturSeiten[seite]; }
    void ErzeugeAnschluss(tPAStrecke*, tPAStrecke*, int32_t, int32_t, int32_t) override { ++anschluesse; }
    bool binRelevant() override { return true; }

    int32_t teilungen = 0, anschluesse = 0, konturSeiten[2] = {0, 0};
    bool sichtbar = true;

private:
    std::vector<std::unique_ptr<Strecke>>& alle_;
    bool kombi_;
};

struct Lauf {
    std::vector<std::unique_ptr<Strecke>> strecken;
    std::unique_ptr<tPolyArithmetikImpl> pa{tPolyArithmetikImpl::Create()};

    Strecke* Neu(tV2 a, tV2 b, bool kombi = true) {
        tPASchluessel k;
        PASchluesselAus(a, b, k);
        strecken.push_back(std::make_unique<Strecke>(strecken, a, b, k, kombi));
        pa->StreckeEinfuegen(strecken.back().get());
        return strecken.back().get();
    }
    void Alles() {
        pa->SchnitteBerechnen();
        pa->UnsichtbaresEntfernen();
        pa->PunkteSammeln();
        pa->KonturenBestimmen(false);
    }
    double Flaeche(const tPAKontur* k) {
        std::vector<tV2> r;
        k->Punkte(r);
        return V2PolygonFlaeche(r.data(), static_cast<int32_t>(r.size()) - 1);
    }
};

TEST(Polyarithmetik, CollinearPiecesOverlapOrStayApart) {
    {
        Lauf l;   // overlapping by less than the tolerance: two pieces
        l.Neu({0, 0}, {1, 0});
        l.Neu({0.99995f, 0}, {2, 0});
        EXPECT_EQ(l.pa->AnzahlAbschnitte(), 2);
    }
    {
        Lauf l;   // wholly inside a longer one: the yielding short piece disappears
        l.Neu({0, 0}, {4, 0});
        l.Neu({3, 0}, {3.5f, 0});
        EXPECT_EQ(l.pa->AnzahlAbschnitte(), 1);
        EXPECT_TRUE(V2Gleich(l.strecken[0]->B, {4, 0}));
    }
    {
        Lauf l;   // inside, but the long one yields: it is cut around the short one
        l.Neu({0, 0}, {4, 0});
        l.Neu({0.5f, 0}, {1, 0});
        EXPECT_EQ(l.pa->AnzahlAbschnitte(), 3);
        EXPECT_EQ(l.strecken.size(), 3u);   // the long one split once
    }
    {
        Lauf l;   // partly overlapping: one piece is trimmed to what the other leaves
        Strecke* a = l.Neu({0, 0}, {2, 0});
        Strecke* b = l.Neu({1, 0}, {3, 0});
        EXPECT_EQ(l.pa->AnzahlAbschnitte(), 2);
        EXPECT_NEAR(V2Abstand(a->A, a->B) + V2Abstand(b->A, b->B), 3, 1e-6f);
    }
    {
        Lauf l;   // neither combinable: both stay
        l.Neu({0, 0}, {4, 0}, false);
        l.Neu({1, 0}, {2, 0}, false);
        EXPECT_EQ(l.pa->AnzahlAbschnitte(), 2);
    }
}

TEST(Polyarithmetik, NearlyIdenticalLinesAreJoined) {
    struct Fall {
        float grad;
        size_t linien;
    };
    for (const Fall& f : {Fall{0.04f, 1}, Fall{0.06f, 2}}) {
        Lauf l;
        const float w = f.grad * 3.14159265f / 180;
        l.Neu({0, 0}, {1, 0});
        // A short line turned by w, its distance 0.002 off, its ends within 0.0025 of the first.
        l.Neu({0, 0.002f}, {0.5f * std::cos(w), 0.002f + 0.5f * std::sin(w)});
        l.pa->SchnitteBerechnen();
        EXPECT_EQ(l.pa->dieGeraden.size(), f.linien) << f.grad;
    }
}

TEST(Polyarithmetik, EndPointsSnapIntoSharedPoints) {
    struct Fall {
        float luecke;
        size_t punkte;
    };
    // Two segments meeting at a corner, their ends apart by the gap; a third pair closes a
    // triangle so that no dead end is pruned.
    for (const Fall& f : {Fall{0.0004f, 3}, Fall{0.0006f, 0}}) {
        Lauf l;
        l.Neu({0, 0}, {1, 0});
        l.Neu({1 + f.luecke, 0.0f}, {1, 1});
        l.Neu({1, 1}, {0, 0});
        l.pa->UnsichtbaresEntfernen();
        l.pa->PunkteSammeln();
        EXPECT_EQ(l.pa->diePunkte.size(), f.punkte) << f.luecke;   // apart: everything is a dead end
    }
}

TEST(Polyarithmetik, CrossingsCutCombinableLines) {
    {
        Lauf l;   // an X of which only one is combinable: both are cut
        Strecke* a = l.Neu({-1, 0}, {1, 0}, true);
        Strecke* b = l.Neu({0, -1}, {0, 1}, false);
        l.pa->SchnitteBerechnen();
        EXPECT_EQ(a->teilungen, 1);
        EXPECT_EQ(b->teilungen, 1);
        EXPECT_EQ(l.pa->AnzahlAbschnitte(), 4);
    }
    {
        Lauf l;   // a T: the stem ends at the bar and is not cut
        Strecke* bar = l.Neu({-1, 0}, {1, 0});
        Strecke* stem = l.Neu({0, 0}, {0, 1});
        l.pa->SchnitteBerechnen();
        EXPECT_EQ(bar->teilungen, 1);
        EXPECT_EQ(stem->teilungen, 0);
    }
}

TEST(Polyarithmetik, DeadEndsAndInvisiblePieces) {
    Lauf l;
    l.Neu({0, 0}, {5, 0});
    l.Alles();
    EXPECT_TRUE(l.pa->diePunkte.empty());
    EXPECT_TRUE(l.pa->dieKonturen.empty());
    Lauf m;
    m.Neu({0, 0}, {1, 0})->sichtbar = false;
    m.Neu({0, 1}, {1, 1});
    m.pa->UnsichtbaresEntfernen();
    EXPECT_EQ(m.pa->dieGeraden.size(), 1u);
}

TEST(Polyarithmetik, SquareGivesTwoContours) {
    Lauf l;
    std::vector<Strecke*> s = {l.Neu({0, 0}, {2, 0}), l.Neu({2, 0}, {2, 2}), l.Neu({2, 2}, {0, 2}),
                               l.Neu({0, 2}, {0, 0})};
    l.Alles();
    ASSERT_EQ(l.pa->dieKonturen.size(), 2u);
    for (const tPAKontur* k : l.pa->dieKonturen) {
        EXPECT_EQ(k->Schritte.size(), 4u);
        EXPECT_NEAR(std::fabs(l.Flaeche(k)), 4, 1e-5);
    }
    EXPECT_NEAR(l.Flaeche(l.pa->dieKonturen[0]) + l.Flaeche(l.pa->dieKonturen[1]), 0, 1e-5);
    for (Strecke* x : s) {
        EXPECT_EQ(x->konturSeiten[0], 1);
        EXPECT_EQ(x->konturSeiten[1], 1);
        EXPECT_EQ(x->anschluesse, 2);
    }
    // Traced again from scratch: the same contours, the old ones dropped.
    l.pa->KonturenBestimmen(true);
    EXPECT_EQ(l.pa->dieKonturen.size(), 2u);
}

// The long faces of the walls of an r x r grid of rooms (4 m, walls 0.24 m, overlapping at the
// corners as drawn), fed to the arithmetic.
void Rasterwaende(Lauf& l, int r) {
    const float raum = 4, halb = 0.12f, laenge = 4.24f;
    for (int zeile = 0; zeile <= r; ++zeile)
        for (int spalte = 0; spalte < r; ++spalte) {
            const float cx = spalte * raum + raum / 2, cy = zeile * raum;
            l.Neu({cx - laenge / 2, cy - halb}, {cx + laenge / 2, cy - halb});
            l.Neu({cx + laenge / 2, cy + halb}, {cx - laenge / 2, cy + halb});
        }
    for (int spalte = 0; spalte <= r; ++spalte)
        for (int zeile = 0; zeile < r; ++zeile) {
            const float cx = spalte * raum, cy = zeile * raum + raum / 2;
            l.Neu({cx + halb, cy - laenge / 2}, {cx + halb, cy + laenge / 2});
            l.Neu({cx - halb, cy + laenge / 2}, {cx - halb, cy - laenge / 2});
        }
}

TEST(Polyarithmetik, GridOfRoomsGivesFourRoomContours) {
    for (int lauf = 0; lauf < 2; ++lauf) {   // a second run on a fresh object finds the same
        Lauf l;
        Rasterwaende(l, 2);
        l.Alles();
        // Turning to the next connection in angular order keeps the bounded face on the right:
        // rooms run clockwise, the outer boundary counter-clockwise.
        int raeume = 0, aussen = 0;
        for (const tPAKontur* k : l.pa->dieKonturen) {
            const double a = -l.Flaeche(k);
            if (a < -60) ++aussen;
            if (a > 10) {
                ++raeume;
                EXPECT_NEAR(a, 3.76 * 3.76, 1e-3);
                EXPECT_EQ(k->Schritte.size(), 4u);
            }
        }
        EXPECT_EQ(raeume, 4);
        EXPECT_EQ(aussen, 1);
    }
}

}  // namespace polyarithmetik_test
