// The parts that carry a railing's infill: the bottom and top closing rails swept along the
// pieces of the path, and the rows of short holders that tie an infill panel's edges to the
// rail, the post foot or the field's end beside them.
#include <cmath>
#include <memory>
#include <utility>

#include "VarGelGen.h"

namespace vargel_gurte_impl {

using namespace vargel;

constexpr int kGurtSlot = 3;
constexpr int kGurtHalterHoechstens = 1000;
constexpr double kGurtGrad = 180.0 / 3.14159265358979323846;

// Sweeps one closing rail along every piece: a round tube of diameter a, else a rectangle.
void GurtFegen(VarGelGenKontext& k, const std::vector<CPoly3D>& stuecke, int gurt) {
    const VarGelDaten& g = *k.gelaender;
    const double a = VgMass(g, gurt + GurtMassA), b = VgMass(g, gurt + GurtMassB);
    for (const CPoly3D& s : stuecke) {
        std::unique_ptr<double[]> radien(VarGelBiegeradien(&g, float(a), s));
        k.Fegen(g.I(gurt + GurtTyp) == 0 ? 0 : 2, a, b, g.I(gurt + GurtSegmente), s, radien.get(), kGurtSlot);
    }
}

// The gradient of a segment; 0 for a vertical one.
double GurtSteigung(const CLine3D& l) {
    double g = 0;
    l.Gradient(g);
    return g;
}

double GurtRichtung(const CLine3D& l) {
    return CLine2D(CPnt2D(l.p1.x, l.p1.y), CPnt2D(l.p2.x, l.p2.y)).Angle(0);
}

void GurtHalterBauen(VarGelGenKontext& k, const HalterGruppe& h, double laenge, double gefaelle, const kvmat44 m) {
    k.Koerper(
        [&](const kvmat44 lage, std::vector<SLAP_TYP>& aus) {
            return HalterSlaps(h.typ, h.a, h.b, h.segmente, laenge, gefaelle, kGurtSlot, k.TexProps(kGurtSlot), lage,
                               aus);
        },
        m, nullptr);
}

// Bottom and top rows: upright holders along each segment, the bottom ones reaching up into the
// panel from below, the top ones from inside the panel up.
void GurtHalterWaagrecht(VarGelGenKontext& k, const CPoly3D& feld, const HalterGruppe& h, double laenge,
                         int erste, int letzte, bool unten) {
    for (int s = erste; s <= letzte; ++s) {
        CLine3D seg;
        if (!feld.GetEdge(s, seg)) continue;
        const double phi = GurtRichtung(seg) + 90, g = GurtSteigung(seg);
        for (double d : HalterPositionen(h, seg.p1.Distance(seg.p2))) {
            CPnt3D q = seg.p1;
            seg.PointAtDistance(d, q);
            q.z -= unten ? laenge - h.eintauchen : h.eintauchen;
            kvmat44 m;
            VgEinheit(m);
            Rotate(3, float(phi), m);
            Translate(float(q.x), float(q.y), float(q.z), m);
            GurtHalterBauen(k, h, laenge, -g, m);
        }
    }
}

// Side rows: holders lying along the panel's slope, reaching out of the panel through its side.
void GurtHalterSeitlich(VarGelGenKontext& k, const CPoly3D& feld, const HalterGruppe& h, double laenge, int seite,
                        int bezug) {
    CLine3D kante, ref;
    if (!feld.GetEdge(seite, kante) || !feld.GetEdge(bezug, ref)) return;
    const double phi = GurtRichtung(ref) + 90, g = GurtSteigung(ref);
    std::swap(ref.p1, ref.p2);  // from the side's corner into the panel
    for (double d : HalterPositionen(h, kante.p1.Distance(kante.p2))) {
        CPnt3D q = kante.p1;
        kante.PointAtDistance(d, q);
        CLine3D r = ref;
        r.Translate(0, 0, q.z - r.p1.z);
        CPnt3D q2 = r.p1;
        r.PointAtDistance(h.eintauchen, q2);
        kvmat44 m;
        VgEinheit(m);
        Rotate(3, float(phi), m);
        Rotate(1, float(90 - std::atan(g) * kGurtGrad), m);
        Translate(float(q2.x), float(q2.y), float(q2.z), m);
        GurtHalterBauen(k, h, laenge, -g, m);
    }
}

}  // namespace vargel_gurte_impl

namespace vargel {

using namespace vargel_gurte_impl;

HalterGruppe HalterGruppeLesen(const VarGelDaten& g, int o) {
    HalterGruppe h;
    h.an = g.I(o + HalterAn), h.typ = g.I(o + HalterTyp), h.segmente = g.I(o + HalterSegmente);
    h.anzahl = g.I(o + HalterAnzahl);
    h.a = VgMass(g, o + HalterMassA), h.b = VgMass(g, o + HalterMassB), h.rand = VgMass(g, o + HalterRand);
    h.eintauchen = h.typ != 0 ? h.b : h.a;
    return h;
}

std::vector<double> HalterPositionen(const HalterGruppe& h, double e) {
    std::vector<double> d;
    if (h.anzahl == 1) d.push_back(e / 2);
    // A damaged record's count must not size the row: no side carries more holders than this.
    if (h.anzahl < 2 || h.anzahl > kGurtHalterHoechstens) return d;
    const double schritt = (e - 2 * h.rand) / (h.anzahl - 1);
    if (!(schritt > 0)) return d;
    for (int i = 0; i < h.anzahl; ++i) d.push_back(h.rand + i * schritt);
    return d;
}

void VarGelHalterReihe(VarGelGenKontext& k, const CPoly3D& feld, const HalterGruppe& h, double laenge, int seite) {
    if (!k.gelaender || !(laenge >= 1e-6) || feld.Count() < 4) return;
    const int n = feld.Count();
    const int s = n == 4 ? 1 : (n - 2) / 2;
    switch (seite) {
    case 0: GurtHalterWaagrecht(k, feld, h, laenge, 0, s - 1, true); break;
    case 2: GurtHalterWaagrecht(k, feld, h, laenge, s + 1, 2 * s, false); break;
    case 1: GurtHalterSeitlich(k, feld, h, laenge, s, s - 1); break;
    case 3: GurtHalterSeitlich(k, feld, h, laenge, 2 * s + 1, 2 * s); break;
    default: break;
    }
}

int VarGelGurteErzeugen(VarGelGenKontext& k, const CPoly3D& pfad, const std::vector<CPolyPointInfo>& punkte) {
    if (!k.gelaender || pfad.Count() == 0) return 0;
    const VarGelDaten& g = *k.gelaender;
    const int unten = g.I(Untergurt + GurtAn), oben = g.I(Obergurt + GurtAn);
    if (!unten && !oben) return 0;
    const double abstandUnten = VgMass(g, Untergurt + GurtAbstand);
    CPoly3D linie = pfad;
    linie.OffsetXY(VgMass(g, AchsVersatz) + VgMass(g, FuellungVersatz), VgMass(g, BasisHoehe) + abstandUnten);
    std::vector<CPoly3D> stuecke;
    if (!VarGelTeilstrecken(g, linie, punkte, stuecke)) return 0;
    if (unten == 1) GurtFegen(k, stuecke, Untergurt);
    const double hoch = VgMass(g, Hoehe) - abstandUnten + VgMass(g, Obergurt + GurtAbstand);
    for (CPoly3D& s : stuecke) s.Translate(0, 0, hoch);
    if (oben == 1) GurtFegen(k, stuecke, Obergurt);
    return 1;
}

}  // namespace vargel
