// Roofs computed over hand-checked contours: faces, edge kinds and lengths, ridge heights and
// covering areas.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "DachTestHilfen.h"
#include "DachVieleck.h"
#include "Dachflaechenberechnung.h"

namespace {
using dachtest::Dach;
using dachtest::Seite;

const std::vector<float> kRechteck = {0, 0, 10, 0, 10, 6, 0, 6};
const std::vector<float> kL = {0, 0, 10, 0, 10, 6, 6, 6, 6, 10, 0, 10};

std::vector<float> Umgekehrt(const std::vector<float>& p) {
    std::vector<float> r;
    for (size_t i = p.size(); i >= 2; i -= 2) r.push_back(p[i - 2]), r.push_back(p[i - 1]);
    return r;
}

TEST(DachRechnung, HandComputedRoofs) {
    struct Fall {
        const char* name;
        std::vector<float> kontur;
        std::vector<std::array<float, 4>> giebel;  // sides (plan segments, metres) that are gables
        bool mansard;
        int flaechen;
        double first, firstHoehe, grat, kehle, ortgang, knick, flaeche;
    };
    const double g = std::sqrt(27.0);  // a hip from eave to ridge of a 45° roof 6 m deep
    const Fall faelle[] = {
        {"gable 10 x 6", kRechteck, {{10, 0, 10, 6}, {0, 6, 0, 0}}, false, 2, 10, 3, 0, 0, 4 * std::sqrt(18.0), 0, 84.8528},
        {"hip 10 x 6", kRechteck, {}, false, 4, 4, 3, 4 * g, 0, 0, 0, 84.8528},
        {"mansard 10 x 6", kRechteck, {}, true, 8, 4, 1 + 2 * std::tan(3.14159265358979 / 6), -1, 0, 0, 24, 76.55},
        {"hip over L", kL, {}, false, 6, 8, 3, 5 * g, g, 0, 0, 118.7939},
        {"L gabled at both arm ends", kL, {{10, 0, 10, 6}, {6, 10, 0, 10}}, false, 4, 14, 3, g, g,
         4 * std::sqrt(18.0), 0, 118.7939},
    };
    for (const Fall& f : faelle) {
        for (bool uhrzeiger : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (uhrzeiger ? " clockwise" : ""));
            DACH_Struktur* d = Dach(uhrzeiger ? Umgekehrt(f.kontur) : f.kontur, 45);
            ASSERT_NE(d, nullptr);
            for (int32_t i = 0; i < d->konturAnzahl; ++i) {
                if (f.mansard) Seite(d, i, {{0, 45}, {100, 30}});
            }
            for (int32_t i = 0; i < d->konturAnzahl; ++i) {
                const double* a = d->kontur[i].p1;
                const double* b = d->kontur[(i + 1) % d->konturAnzahl].p1;
                for (const auto& s : f.giebel) {
                    auto gleich = [](const double* p, float x, float y) { return std::hypot(p[0] - 100 * x, p[1] - 100 * y) < 1e-6; };
                    if ((gleich(a, s[0], s[1]) && gleich(b, s[2], s[3])) || (gleich(a, s[2], s[3]) && gleich(b, s[0], s[1])))
                        Seite(d, i, {{0, 90}});
                }
            }
            ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
            dachtest::Summen s = dachtest::Auswerten(d);
            EXPECT_EQ(s.flaechen, f.flaechen);
            EXPECT_NEAR(s.first, f.first, 1e-3);
            EXPECT_NEAR(s.firstHoehe, f.firstHoehe, 1e-4);
            if (f.grat >= 0) {
                EXPECT_NEAR(s.grat, f.grat, 1e-3);
            }
            EXPECT_NEAR(s.kehle, f.kehle, 1e-3);
            EXPECT_NEAR(s.ortgang, f.ortgang, 1e-3);
            EXPECT_NEAR(s.knick, f.knick, 1e-3);
            EXPECT_NEAR(s.flaeche, f.flaeche, 0.01);
            DACH_Massen m;
            ASSERT_EQ(DachMassenFuerNDaecher(1, &d, &m), 1);
            EXPECT_NEAR(m.wert[0], f.flaeche, 0.01);
            EXPECT_NEAR(m.wert[3], f.first, 1e-3);
            EXPECT_NEAR(m.wert[7], f.flaeche, 0.01);
            dachtest::Freigeben(d);
        }
    }
}
}  // namespace

namespace {
using dachtest::Vieleck;

TEST(DachRechnung, DegenerateContoursEndWithFacesOrAnErrorWithinTheStepBound) {
    struct Fall {
        const char* name;
        std::vector<float> kontur;
        std::vector<std::pair<int, std::vector<std::pair<double, double>>>> seiten;  // side, planes
        bool faces;  // false: the computation may end either way, but must end
    };
    const std::vector<std::pair<double, double>> giebel = {{0, 90}};
    const Fall faelle[] = {
        {"repeated point", {0, 0, 10, 0, 10, 0, 10, 6, 0, 6}, {}, true},
        {"points 0.01 apart", {0, 0, 10, 0, 10.0001f, 0, 10, 6, 0, 6}, {}, true},
        {"collinear run", {0, 0, 3, 0, 6, 0, 10, 0, 10, 6, 0, 6}, {}, true},
        {"collinear run, two pitches", {0, 0, 5, 0, 10, 0, 10, 6, 0, 6}, {{1, {{0, 60}}}}, true},
        {"spike", {0, 0, 5, 0, 5, -3, 5.001f, 0, 10, 0, 10, 6, 0, 6}, {}, false},
        {"self-touching", {0, 0, 4, 0, 4, 4, 6, 4, 6, 0, 10, 0, 10, 6, 5, 4, 0, 6}, {}, false},
        {"flat upper pitch", kRechteck, {{0, {{0, 45}, {100, 0}}}}, false},
        {"gable run", {0, 0, 10, 0, 10, 3, 10, 6, 0, 6}, {{1, giebel}, {2, giebel}, {4, giebel}}, true},
        {"all gables", kRechteck, {{0, giebel}, {1, giebel}, {2, giebel}, {3, giebel}}, false},
        {"raised eave", kRechteck, {{0, {{100, 45}}}}, true},
        {"200-gon meeting in one apex", Vieleck(200, 8), {}, true},
    };
    DachflaechenberechnungSchrittgrenze(20000);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DACH_Struktur* d = Dach(f.kontur, 45);
        ASSERT_NE(d, nullptr);
        for (const auto& s : f.seiten)
            if (s.first < d->konturAnzahl) Seite(d, s.first, s.second);
        int32_t ok = BerechneDasDachNeu(d, 0);
        EXPECT_LT(DachflaechenberechnungLetzteSchritte(), 20000);
        if (f.faces) {
            EXPECT_EQ(ok, 1);
            EXPECT_GT(dachtest::Auswerten(d).flaechen, 0);
        }
        if (ok) {
            EXPECT_GT(d->aussen->flaechenAnzahl, 0);
        }
        dachtest::Freigeben(d);
    }
    DachflaechenberechnungSchrittgrenze(0);
}

TEST(DachRechnung, CoveringOfA45DegreeRoofIsItsPlanAreaTimesRootTwo) {
    for (int n : {50, 200}) {
        SCOPED_TRACE(n);
        DACH_Struktur* d = Dach(Vieleck(n, 8), 45);
        ASSERT_EQ(BerechneDasDachNeu(d, 0), 1);
        // The plan area of the eave contour: the straightened sides, as the faces stand on them.
        double plan = 0;
        for (int32_t i = 0; i < d->traufAnzahl; ++i) {
            const double* a = d->traufen[i].p2;
            const double* b = d->traufen[(i + 1) % d->traufAnzahl].p2;
            plan += (a[0] * b[1] - b[0] * a[1]) / 2e4;
        }
        dachtest::Summen s = dachtest::Auswerten(d);
        EXPECT_GE(s.flaechen, n);
        // The face clean-up drops points within 0.99 cm of their neighbours' line, which on many
        // short sides costs up to a thousandth of the covering.
        EXPECT_NEAR(s.flaeche, plan * std::sqrt(2.0), plan * std::sqrt(2.0) * 1e-3);
        dachtest::Freigeben(d);
    }
}
}  // namespace

namespace dkontur {
void FirsteUmzeichnen(DachHaut* h, int32_t v, const DACH_Punkt& oben, DACH_Struktur* dach);
}

namespace {
// Where a verge moved out by the eave corner correction reaches a ridge, the ridge's two halves
// (one per face, on one line) are signed again: the longer one carries the ridge (2), the other
// is its second half (-2).
TEST(DachRechnung, RidgeHalvesSignedByLengthAtAMovedVerge) {
    struct Fall {
        double ende2;  // where the second face's half of the ridge ends (x, cm)
        int32_t r, w;
    };
    for (const Fall& f : {Fall{600, -2, 2}, Fall{1000, -2, 2}, Fall{1200, 2, -2}}) {
        SCOPED_TRACE(f.ende2);
        DACH_Struktur* d = dachtest::Dach({0, 0, 10, 0, 10, 6, 0, 6}, 45);
        DachHaut* h = d->aussen;
        DachHautLeeren(h);
        int err = 0;
        // Face 0: verge v up to H, ridge r from H to x = 1000. Face 1: its half w of the ridge.
        const DACH_Punkt punkte[] = {{0, 0, 0}, {0, 300, 300}, {1000, 300, 300}, {f.ende2, 300, 300}};
        for (int i = 0; i < 4; ++i) *pDachPunktZeiger(i, h, &err) = punkte[i], h->punkteAnzahl = i + 1;
        const DACH_Kante kanten[] = {{kKanteOrtgang, 0, 1, 0, -1}, {kKanteFirst, 1, 2, 0, 1}, {-kKanteFirst, 3, 1, 1, 0}};
        for (int i = 0; i < 3; ++i) *pDachKantenZeiger(i, h, &err) = kanten[i], h->kantenAnzahl = i + 1;
        DACH_Flaeche* a = pDachFlaechenZeiger(0, h, &err);
        a->art = 1, a->ersteKante = 0, a->kantenAnzahl = 2;
        h->flaechenAnzahl = 1;
        DACH_Flaeche* b = pDachFlaechenZeiger(1, h, &err);
        b->art = 1, b->ersteKante = 2, b->kantenAnzahl = 1;
        h->flaechenAnzahl = 2;
        ASSERT_EQ(err, 0);
        dkontur::FirsteUmzeichnen(h, 0, h->punkte[1], d);
        EXPECT_EQ(h->kanten[1].art, f.r);
        EXPECT_EQ(h->kanten[2].art, f.w);
        EXPECT_EQ(h->kanten[0].art, kKanteOrtgang);
        dachtest::Freigeben(d);
    }
}
}  // namespace
