// Before a railing is built its path is prepared (points added before and after bends, every
// segment cut to the maximum post spacing) and each segment and point classified once: which
// points carry posts and fixings of which profile, where the handrail replaces a post, how the
// posts turn and where a swept profile must be split.
#include <cmath>
#include <new>

#include "VarGelPfad.h"

namespace vargel_pfad_impl {

constexpr double kPi = 3.14159265358979323846;

double R5(double v) { return ovausb::RundeAuf(v, 5); }

// A turn brought into (-pi, pi], so that a bend across the direction's wrap counts as small.
double Normiert(double w) {
    while (w > kPi) w -= 2 * kPi;
    while (w <= -kPi) w += 2 * kPi;
    return w;
}

double PlanKnick(const CPoly3D& p, int i) { return Normiert(p.TurnAngle(i, 0, 1)); }
double HoehenKnick(const CPoly3D& p, int i) { return Normiert(p.TurnAngle(i, 1, 1)); }

bool IstEcke(double a) { return std::fabs(a) > 0.000001; }
bool IstKnick(double v) { return std::fabs(v) > 0.000001 && std::fabs(kPi - std::fabs(v)) > 0.000001; }

// The point at distance d from `von` towards `nach`, measured in 3D; false for a segment
// shorter than 1e-6.
bool PunktAufStrecke(const CPnt3D& von, const CPnt3D& nach, double d, CPnt3D& aus) {
    const double dx = nach.x - von.x, dy = nach.y - von.y, dz = nach.z - von.z;
    const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (l < 0.000001) return false;
    aus = CPnt3D(von.x + d * dx / l, von.y + d * dy / l, von.z + d * dz / l);
    return true;
}

void Zusatzpunkt(CPoly3D& neu, const CPnt3D& von, const CPnt3D& nach, double d, bool zBehalten) {
    CPnt3D p;
    if (!PunktAufStrecke(von, nach, d, p)) return;
    if (zBehalten) p.z = von.z;
    neu.Add(p);
}

}  // namespace vargel_pfad_impl

namespace vargel {

using namespace vargel_pfad_impl;

void VarGelPfadPunkteEinfuegen(CPoly3D& pfad, const VarGelDaten& g) {
    const uint32_t f = uint32_t(g.I(PfadFlags));
    if (!(f & (0x01 | 0x04 | 0x10 | 0x40)) || pfad.Count() == 0) return;
    const int n = pfad.Count();
    const int m = pfad.EdgeCount();
    CPoly3D neu;
    neu.closed = pfad.closed;
    neu.Add(pfad.Point(0));
    const double anfang = R5(g.F(PfadAbstandAnfang)), ende = R5(g.F(PfadAbstandAnfang + 4));
    const double ecke = R5(g.F(PfadAbstandAnfang + 8)), knick = R5(g.F(PfadAbstandAnfang + 12));
    if ((f & 0x01) && std::fabs(anfang) > 0.00001 && n > 1)
        Zusatzpunkt(neu, pfad.Point(0), pfad.Point(1), anfang, f & 0x02);
    for (int j = 1; j <= m - 1 && j < n; ++j) {
        const bool eckeHier = IstEcke(PlanKnick(pfad, j - 1));
        const bool knickHier = IstKnick(HoehenKnick(pfad, j - 1));
        double d = 0;
        bool zBehalten = false, gewaehlt = false;
        if ((f & 0x10) && eckeHier && std::fabs(ecke) > 0.00001) {
            d = ecke, zBehalten = f & 0x20, gewaehlt = true;
        } else if ((f & 0x40) && knickHier && std::fabs(knick) > 0.00001) {
            d = knick, zBehalten = f & 0x80, gewaehlt = true;
        }
        const CPnt3D pj = pfad.Point(j);
        if (!gewaehlt) {
            neu.Add(pj);
            continue;
        }
        Zusatzpunkt(neu, pj, pfad.Point(j - 1), d, zBehalten);
        neu.Add(pj);
        Zusatzpunkt(neu, pj, pfad.Point((j + 1) % n), d, zBehalten);
    }
    if (n > 1) {
        const CPnt3D letzter = pfad.Point(n - 1);
        if ((f & 0x04) && std::fabs(ende) > 0.00001)
            Zusatzpunkt(neu, letzter, pfad.Point(n - 2), ende, f & 0x08);
        neu.Add(letzter);
    }
    pfad = neu;
}

int VarGelPfadVorbereiten(const VarGelDaten& g, const VarGelPfad& pfad, CPoly3D& aus) {
    if (pfad.anzahl <= 0 || !pfad.punkte) return 0;
    aus.points.clear();
    aus.closed = pfad.geschlossen ? 1 : 0;
    for (int i = 0; i < pfad.anzahl; ++i)
        aus.Add(R5(pfad.punkte[i].x), R5(pfad.punkte[i].y), R5(pfad.punkte[i].z));
    VarGelPfadPunkteEinfuegen(aus, g);
    const double s = R5(g.F(MaxPfostenAbstand));
    if (s >= 0.000001) aus.Subdivide(s);
    return 1;
}

int VarGelPfadAnalyse(const VarGelDaten& g, const CPoly3D& p, std::vector<CPolyEdgeInfo>& kanten,
                      std::vector<CPolyPointInfo>& punkte) {
    const int n = p.Count();
    if (n == 0) return 0;
    kanten.clear();
    punkte.clear();
    const int m = p.EdgeCount();
    const int modus = g.I(PfostenAusrichtung);
    double kantenWinkel = 0;
    for (int i = 0; i < n; ++i) {
        if (i < m) {
            CPolyEdgeInfo k;
            CLine2D plan;
            CLine3D raum;
            p.GetEdge(i, plan);
            p.GetEdge(i, raum);
            k.m_dWinkel = plan.Angle(1) + kPi / 2;
            k.m_bSenkrecht = plan.Length() == 0 ? 1 : 0;
            k.m_dSteigung = k.m_bSenkrecht ? 0 : (raum.p2.z - raum.p1.z) / plan.Length();
            k.m_bErste = i == 0;
            k.m_bLetzte = i == m - 1;
            kantenWinkel = k.m_dWinkel;
            kanten.push_back(k);
        }
        CPolyPointInfo q;
        q.m_nPfosten = q.m_nBefestigung = 1;
        q.m_bAnfang = i == 0;
        q.m_bEnde = i == n - 1;
        const bool rand = i == 0 || i == n - 1;
        const double vorher = i > 0 ? kanten[size_t(i - 1)].m_dWinkel : 0;
        switch (modus) {
        case 0: q.m_dWinkel = 0; break;
        case 1: q.m_dWinkel = rand ? kantenWinkel : vorher; break;
        case 3: q.m_dWinkel = kantenWinkel; break;
        case 4: q.m_dWinkel = R5(g.F(PfostenWinkel)) * kPi / 180; break;
        default: q.m_dWinkel = rand ? kantenWinkel : (vorher + kantenWinkel) / 2; break;
        }
        double a = 0, v = 0;
        if (i > 0 && i < n - 1) {
            a = PlanKnick(p, i - 1);
            v = HoehenKnick(p, i - 1);
            q.m_bEcke = IstEcke(a);
            q.m_bKnick = IstKnick(v);
        }
        if (i == 0) {
            q.m_bUnterbrechung = g.I(UnterbrechungImmer + 4);
            const bool pfosten = !g.I(KeinPfostenAnfang) && !g.I(UnterbrechungImmer + 4);
            q.m_nPfosten = pfosten ? (g.I(PfostenAnfangWieStandard) ? 1 : 2) : 0;
            q.m_nBefestigung = pfosten ? (g.I(BefestigungAnfangWieStandard) ? 1 : 2) : 0;
        }
        if (i == n - 1) {
            q.m_bUnterbrechung = g.I(UnterbrechungImmer + 8);
            const bool pfosten = !g.I(KeinPfostenAnfang + 4) && !g.I(UnterbrechungImmer + 8);
            q.m_nPfosten = pfosten ? (g.I(PfostenEndeWieStandard) ? 1 : 3) : 0;
            q.m_nBefestigung = pfosten ? (g.I(BefestigungEndeWieStandard) ? 1 : 3) : 0;
        }
        if (!rand) {
            const struct {
                bool liegt;
                int kein, unterbrechung;
            } regeln[2] = {{bool(q.m_bEcke), KeinPfostenAnfang + 12, UnterbrechungImmer + 16},
                           {bool(q.m_bKnick), KeinPfostenAnfang + 8, UnterbrechungImmer + 12}};
            for (const auto& r : regeln) {
                if (r.liegt && (g.I(r.kein) || g.I(r.unterbrechung))) {
                    q.m_bUnterbrechung = g.I(r.unterbrechung);
                    q.m_nPfosten = q.m_nBefestigung = 0;
                }
            }
            if (g.I(UnterbrechungImmer)) {
                q.m_bUnterbrechung = 1;
                q.m_nPfosten = q.m_nBefestigung = 0;
            }
        }
        q.m_bTeilen = (q.m_bEcke && q.m_bKnick && (a >= 1.0 || v >= 1.0)) ||
                      (i > 0 && kanten[size_t(i - 1)].m_bSenkrecht);
        punkte.push_back(q);
    }
    return 1;
}

void PfostenTabelleAnwenden(const VarGelDaten& g, std::vector<CPolyPointInfo>& punkte) {
    if (!g.hatPfostenTabelle) return;
    const int32_t n = ovausb::GetI32(g.pfostenKopf);
    for (int32_t k = 0; k < n && size_t(k) < punkte.size(); ++k) {
        const uint8_t* e = g.pfostenEintraege.data() + size_t(k) * kPostEntryBytes;
        const uint32_t flags = uint32_t(ovausb::GetI32(e));
        if (flags & 1u) punkte[size_t(k)].m_nPfosten = punkte[size_t(k)].m_nBefestigung = 0;
        if (flags & 2u) punkte[size_t(k)].m_dWinkel = R5(ovausb::GetF32(e + 4)) * kPi / 180;
    }
}

double* VarGelBiegeradien(const VarGelDaten* g, float d, const CPoly3D& p) {
    const int n = p.Count();
    if (!g || n == 0) return nullptr;
    double* r = new (std::nothrow) double[size_t(n)]();
    if (!r) return nullptr;
    for (int j = 1; j < n; ++j) {
        const double a = PlanKnick(p, j - 1) * 180 / kPi;
        const double b = HoehenKnick(p, j - 1) * 180 / kPi;
        double wert = 0;
        if (std::fabs(a) > 0.000001) {
            wert = g->F(RadiusEcke + 4) * d;
            if (std::fabs(a) < g->F(RadiusEcke + 12)) wert = g->F(RadiusEcke) * d;
            if (std::fabs(a) > g->F(RadiusEcke + 16)) wert = g->F(RadiusEcke + 8) * d;
        }
        if (std::fabs(b) > 0.000001) {
            double e = std::fabs(b);
            if (e >= 180) e = std::fabs(180 - e);
            wert = g->F(RadiusKnick + 4) * d;
            if (e < g->F(RadiusKnick + 12)) wert = g->F(RadiusKnick) * d;
            if (e > g->F(RadiusKnick + 16)) wert = g->F(RadiusKnick + 8) * d;
        }
        r[j] = R5(wert);
    }
    return r;
}

}  // namespace vargel
