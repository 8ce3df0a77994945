// The handrail brackets of a variable railing: at the chosen points a bar from a foot point on
// the post top up to the handrail axis, straight or bent through a middle point, with an
// optional plate at its foot.
#include <cmath>
#include <memory>

#include "VarGelGen.h"

namespace vargel_halterung_impl {

using namespace vargel;

constexpr int kHalterungSlot = 5;
constexpr double kHalterungGrad = 180.0 / 3.14159265358979323846;

struct HalterungLinien {
    CPoly3D fuss, knick, handlauf;
};

// The foot line on the post top, the middle line of a bent bar and the handrail axis.
HalterungLinien HalterungLinienVon(const VarGelDaten& g, const CPoly3D& pfad) {
    const double achse = VgMass(g, AchsVersatz), versatz = VgMass(g, HandlaufVersatz);
    const double oben = VgMass(g, BasisHoehe) + VgMass(g, Hoehe);
    HalterungLinien l;
    l.fuss = pfad;
    l.fuss.OffsetXY(achse, oben + VgMass(g, HalterungHoehe));
    if (g.I(HalterungGekroepft)) {
        l.knick = l.fuss;
        l.knick.OffsetXY(versatz, VgMass(g, HalterungKroepfung));
    }
    l.handlauf = pfad;
    l.handlauf.OffsetXY(achse + versatz, oben + VgMass(g, HandlaufHoehe));
    return l;
}

// The plate under the bar, turned away from the handrail and tipped up when the handrail lies
// beside the post.
void HalterungPlatte(VarGelGenKontext& k, double winkel, const CPnt3D& fuss) {
    const VarGelDaten& g = *k.gelaender;
    const double versatz = VgMass(g, HandlaufVersatz);
    kvmat44 m;
    VgEinheit(m);
    Rotate(3, float(winkel * kHalterungGrad + (versatz < 0 ? 90 : -90)), m);
    if (versatz > 1e-6) Rotate(1, 90, m);
    Translate(float(fuss.x), float(fuss.y), float(fuss.z), m);
    const int typ = g.I(PlatteTyp), segmente = g.I(PlatteSegmente);
    const double a = VgMass(g, PlatteMassA), b = VgMass(g, PlatteMassB), d = VgMass(g, PlatteDicke);
    k.Koerper(
        [&](const kvmat44 lage, std::vector<SLAP_TYP>& aus) {
            return ProfilSlaps(typ, a, b, 0, segmente, d, kHalterungSlot, k.TexProps(kHalterungSlot), lage, aus);
        },
        m, nullptr);
}

// A straight bar from the foot to the handrail axis, leaning towards the handrail.
void HalterungGerade(VarGelGenKontext& k, double winkel, const CPnt3D& fuss, const CPnt3D& ziel) {
    const VarGelDaten& g = *k.gelaender;
    const double laenge = fuss.Distance(ziel);
    if (laenge < 1e-6) return;
    const double grundriss = std::hypot(ziel.x - fuss.x, ziel.y - fuss.y);
    const double neigung = std::asin(std::fmin(grundriss / laenge, 1.0)) * kHalterungGrad;
    kvmat44 m;
    VgEinheit(m);
    Rotate(3, float(winkel * kHalterungGrad), m);
    if (std::fabs(neigung) > 1e-6) Rotate(2, float(VgMass(g, HandlaufVersatz) < 0 ? neigung : -neigung), m);
    Translate(float(fuss.x), float(fuss.y), float(fuss.z), m);
    const int typ = g.I(HalterungProfil), segmente = g.I(HalterungSegmente);
    const double a = VgMass(g, HalterungMassA), b = VgMass(g, HalterungMassB);
    k.Koerper(
        [&](const kvmat44 lage, std::vector<SLAP_TYP>& aus) {
            return ProfilSlaps(typ, a, b, 0, segmente, laenge, kHalterungSlot, k.TexProps(kHalterungSlot), lage,
                               aus);
        },
        m, nullptr);
}

// A bar bent through the middle point, swept in both modes.
void HalterungMitKnick(VarGelGenKontext& k, const CPnt3D& fuss, const CPnt3D& knick, const CPnt3D& ziel) {
    const VarGelDaten& g = *k.gelaender;
    CPoly3D bahn;
    bahn.Add(fuss), bahn.Add(knick), bahn.Add(ziel);
    const double a = VgMass(g, HalterungMassA), b = VgMass(g, HalterungMassB);
    std::unique_ptr<double[]> radien(VarGelBiegeradien(&g, float(a), bahn));
    k.Fegen(g.I(HalterungProfil) == 0 ? 0 : 2, a, b, g.I(HalterungSegmente), bahn, radien.get(), kHalterungSlot);
}

}  // namespace vargel_halterung_impl

namespace vargel {

using namespace vargel_halterung_impl;

int VarGelHalterungErzeugen(VarGelGenKontext& k, const CPoly3D& pfad, const std::vector<CPolyPointInfo>& punkte) {
    if (!k.gelaender || pfad.Count() == 0) return 0;
    const VarGelDaten& g = *k.gelaender;
    const int modus = g.I(HalterungModus);
    if (modus == 0) return 0;
    const HalterungLinien l = HalterungLinienVon(g, pfad);
    const bool gekroepft = g.I(HalterungGekroepft) != 0;
    for (int i = 0; i < l.fuss.Count() && size_t(i) < punkte.size(); ++i) {
        const CPolyPointInfo& q = punkte[size_t(i)];
        if (q.m_bUnterbrechung || (modus == 2 && q.m_nPfosten == 0)) continue;
        const CPnt3D& fuss = l.fuss.points[size_t(i)];
        const CPnt3D& ziel = l.handlauf.points[size_t(i)];
        if (g.I(PlatteAn)) HalterungPlatte(k, q.m_dWinkel, fuss);
        if (gekroepft)
            HalterungMitKnick(k, fuss, l.knick.points[size_t(i)], ziel);
        else
            HalterungGerade(k, q.m_dWinkel, fuss, ziel);
    }
    return 1;
}

}  // namespace vargel
