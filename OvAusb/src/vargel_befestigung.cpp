// The fixings of a variable railing: a two-piece solid at every fixing point of the prepared
// path and beside the points where the handrail replaces a post, standing on a landing or
// turned on its side against a stringer, single or doubled.
#include <cmath>

#include "VarGelGen.h"

namespace vargel_befestigung_impl {

using namespace vargel;

constexpr int kBefestigungSlot = 0;
constexpr double kBefestigungGrad = 180.0 / 3.14159265358979323846;

// The profile a point's fixing kind stands for (1 general, 2 start, 3 end).
BefestigungsProfil BefestigungProfilDesPunkts(const VarGelDaten& g, int art) {
    static const int kOffset[] = {Befestigung, BefestigungAnfang, BefestigungEnde};
    const int o = kOffset[art - 1];
    BefestigungsProfil p;
    for (int s = 0; s < 2; ++s) {
        const int b = o + s * kBefestigungStueck;
        p.stueck[s] = {g.I(b), VgMass(g, b + 4), VgMass(g, b + 8), VgMass(g, b + 12), g.I(b + 16)};
    }
    return p;
}

// A point the handrail replaces without a fixing of its own borrows one: the general, or at the
// ends the end's own profile unless that follows the general one.
int BefestigungArt(const VarGelDaten& g, const CPolyPointInfo& q, int i, int n) {
    if (q.m_nBefestigung != 0 || !q.m_bUnterbrechung) return q.m_nBefestigung;
    if (i == 0 && !g.I(BefestigungAnfangWieStandard)) return 2;
    if (i == n - 1 && !g.I(BefestigungEndeWieStandard)) return 3;
    return 1;
}

// One fixing turned about z by `grad` degrees (and onto its side against a stringer) at `ort`;
// the double stringer fixing adds its second one `BefestigungAbstand` along its own y axis.
void BefestigungSetzen(VarGelGenKontext& k, const BefestigungsProfil& p, double grad, const CPnt3D& ort) {
    const VarGelDaten& g = *k.gelaender;
    const int typ = g.I(BefestigungTyp);
    kvmat44 m;
    VgEinheit(m);
    Rotate(3, float(grad), m);
    if (typ == 1 || typ == 2) Rotate(1, 90, m);
    Translate(float(ort.x), float(ort.y), float(ort.z), m);
    const auto bauen = [&](const kvmat44 lage, std::vector<SLAP_TYP>& aus) {
        return ZweiStufenSlaps(p, kBefestigungSlot, k.TexProps(kBefestigungSlot), lage, aus);
    };
    k.Koerper(bauen, m, nullptr);
    if (typ != 2) return;
    Translate(0, -float(VgMass(g, BefestigungAbstand)), 0, m);
    k.Koerper(bauen, m, nullptr);
}

}  // namespace vargel_befestigung_impl

namespace vargel {

using namespace vargel_befestigung_impl;

int VarGelBefestigungErzeugen(VarGelGenKontext& k, const CPoly3D& pfad, const std::vector<CPolyEdgeInfo>& kanten,
                              const std::vector<CPolyPointInfo>& punkte) {
    if (!k.gelaender || !k.gelaender->I(BefestigungAn) || pfad.Count() == 0) return 0;
    const VarGelDaten& g = *k.gelaender;
    CPoly3D linie = pfad;
    linie.OffsetXY(VgMass(g, BefestigungVersatz), VgMass(g, BefestigungHoehe));
    const int n = linie.Count();
    const double abstand = VgMass(g, Unterbrechung);
    const double seiteAchse = VgMass(g, AchsVersatz) < 0 ? 90 : -90;
    const double seiteLinie = VgMass(g, BefestigungVersatz) < 0 ? 90 : -90;
    for (int i = 0; i < n && size_t(i) < punkte.size(); ++i) {
        const CPolyPointInfo& q = punkte[size_t(i)];
        const int art = BefestigungArt(g, q, i, n);
        if (art < 1 || art > 3) continue;
        const BefestigungsProfil p = BefestigungProfilDesPunkts(g, art);
        const CPnt3D& ort = linie.points[size_t(i)];
        const bool paar = q.m_bUnterbrechung && i > 0 && i < n - 1 && abstand > 1e-6 && size_t(i) < kanten.size();
        if (!paar) {
            BefestigungSetzen(k, p, q.m_dWinkel * kBefestigungGrad + seiteAchse, ort);
            continue;
        }
        // A pair where the handrail's two legs come down on either side of the point.
        CPnt3D vor = ort, nach = ort;
        CLine3D(ort, linie.points[size_t(i - 1)]).PointAtDistance(abstand, vor);
        CLine3D(ort, linie.points[size_t(i + 1)]).PointAtDistance(abstand, nach);
        BefestigungSetzen(k, p, kanten[size_t(i - 1)].m_dWinkel * kBefestigungGrad + seiteLinie, vor);
        BefestigungSetzen(k, p, kanten[size_t(i)].m_dWinkel * kBefestigungGrad + seiteLinie, nach);
    }
    return 1;
}

}  // namespace vargel
