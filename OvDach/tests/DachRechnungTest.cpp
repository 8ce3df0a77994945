// Roofs computed over hand-checked contours: faces, edge kinds and lengths, ridge heights and
// covering areas.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "DachTestHilfen.h"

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
