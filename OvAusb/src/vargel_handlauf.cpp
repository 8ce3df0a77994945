// The handrail of a variable railing: the path moved to the handrail axis, cut where the
// handrail replaces a post (there it runs down to the post foot in two legs), cut again where a
// shaped profile cannot pass a bend, lengthened by the overhangs at its free ends and swept.
#include <cmath>
#include <memory>

#include "VarGelGen.h"

namespace vargel_handlauf_impl {

using namespace vargel;

constexpr int kHandlaufSlot = 4;
constexpr double kHandlaufDrehung = 3.141592653589793;  // the handrail's profile is upside down

double HandlaufRunden(double v) { return ovausb::RundeAuf(v, 5); }

// The point d from `von` towards `nach` (3D); `von` itself when the segment has no length.
CPnt3D HandlaufPunktAuf(const CPnt3D& von, const CPnt3D& nach, double d) {
    CPnt3D aus = von;
    CLine3D(von, nach).PointAtDistance(d, aus);
    return aus;
}

CPnt3D HandlaufGesenkt(CPnt3D p, double bein) {
    p.z -= bein;
    return p;
}

// Pieces cut at the points where the handrail replaces the post.
std::vector<CPoly3D> HandlaufBeinstuecke(const VarGelDaten& g, const CPoly3D& p, const std::vector<CPolyPointInfo>& info,
                                 double bein) {
    std::vector<CPoly3D> stuecke;
    CPoly3D stueck;
    const double abstand = HandlaufRunden(g.F(Unterbrechung));
    const int n = p.Count();
    for (int i = 0; i < n && size_t(i) < info.size(); ++i) {
        const CPnt3D& q = p.points[size_t(i)];
        const bool bruch = info[size_t(i)].m_bUnterbrechung != 0;
        if (i == 0) {
            if (bruch) stueck.Add(HandlaufGesenkt(q, bein));
            stueck.Add(q);
            if (n == 1) stuecke.push_back(stueck);
        } else if (i == n - 1) {
            stueck.Add(q);
            if (bruch) stueck.Add(HandlaufGesenkt(q, bein));
            stuecke.push_back(stueck);
        } else if (bruch && abstand > 1e-6) {
            const CPnt3D vor = HandlaufPunktAuf(q, p.points[size_t(i - 1)], abstand);
            const CPnt3D nach = HandlaufPunktAuf(q, p.points[size_t(i + 1)], abstand);
            stueck.Add(vor);
            stueck.Add(HandlaufGesenkt(vor, bein));
            stuecke.push_back(stueck);
            stueck = CPoly3D();
            stueck.Add(HandlaufGesenkt(nach, bein));
            stueck.Add(nach);
        } else {
            stueck.Add(q);
        }
    }
    return stuecke;
}

// A shaped profile is split at the points marked for it; each piece ends on the point it shares
// with the next.
std::vector<CPoly3D> HandlaufAnKnickenGeteilt(const CPoly3D& stueck, const std::vector<CPolyPointInfo>& info) {
    std::vector<CPoly3D> teile;
    CPoly3D t;
    const int n = stueck.Count();
    for (int i = 0; i < n && size_t(i) < info.size(); ++i) {
        const CPnt3D& q = stueck.points[size_t(i)];
        t.Add(q);
        if (i == n - 1) {
            if (t.Count() >= 2) teile.push_back(t);
        } else if (i > 0 && info[size_t(i)].m_bTeilen) {
            teile.push_back(t);
            t = CPoly3D();
            t.Add(q);
        }
    }
    return teile;
}

double HandlaufProfilBreite(const VarGelDaten& g, const FreieKontur& frei) {
    if (g.I(HandlaufProfil) != 5) return HandlaufRunden(g.F(HandlaufMassA));
    if (frei.xy.empty()) return 0;
    double lo = 1e300, hi = -1e300;
    for (size_t i = 0; i < frei.xy.size(); i += 2) lo = std::fmin(lo, frei.xy[i]), hi = std::fmax(hi, frei.xy[i]);
    return std::fmax(hi - lo, 0.0);
}

}  // namespace vargel_handlauf_impl

namespace vargel {

using namespace vargel_handlauf_impl;

int VarGelHandlaufErzeugen(VarGelGenKontext& k, const CPoly3D& pfad, const std::vector<CPolyPointInfo>& punkte) {
    if (!k.gelaender || !k.gelaender->I(HandlaufAn) || pfad.Count() == 0) return 0;
    const VarGelDaten& g = *k.gelaender;
    const double hoehe = HandlaufRunden(g.F(Hoehe)), ueber = HandlaufRunden(g.F(HandlaufHoehe));
    const double bein = hoehe + ueber;
    CPoly3D achse = pfad;
    achse.OffsetXY(HandlaufRunden(g.F(AchsVersatz)) + HandlaufRunden(g.F(HandlaufVersatz)),
                   HandlaufRunden(g.F(BasisHoehe)) + hoehe + ueber);
    std::vector<CPoly3D> stuecke = HandlaufBeinstuecke(g, achse, punkte, bein);

    const int art = g.I(HandlaufProfil);
    const double a = HandlaufRunden(g.F(HandlaufMassA)), b = HandlaufRunden(g.F(HandlaufMassA + 4)),
                 c = HandlaufRunden(g.F(HandlaufMassA + 8));
    if (stuecke.size() == 1) {
        stuecke[0].closed = achse.closed;
        const bool quadrat = art == 2 && std::fabs(a - b) < 1e-6;
        if (art != 0 && !quadrat && stuecke[0].Count() == achse.Count()) {
            std::vector<CPoly3D> geteilt = HandlaufAnKnickenGeteilt(stuecke[0], punkte);
            if (!geteilt.empty()) {
                for (CPoly3D& t : geteilt) t.closed = 0;
                if (geteilt.size() == 1) geteilt[0].closed = stuecke[0].closed;
                stuecke = geteilt;
            }
        }
    }
    FreieKontur frei;
    frei.xy = g.konturXY;
    frei.werte = g.konturI;
    const double breite = HandlaufProfilBreite(g, frei);
    const bool bruchAnfang = !punkte.empty() && punkte.front().m_bUnterbrechung;
    const bool bruchEnde = !punkte.empty() && punkte.back().m_bUnterbrechung;
    for (size_t s = 0; s < stuecke.size(); ++s) {
        CPoly3D& t = stuecke[s];
        if (!t.closed) {
            const double vorn = (s == 0 && !bruchAnfang) ? HandlaufRunden(g.F(HandlaufUeberstandAnfang)) : 0;
            const double hinten =
                (s + 1 == stuecke.size() && !bruchEnde) ? HandlaufRunden(g.F(HandlaufUeberstandEnde)) : 0;
            t.ExtendEnds(vorn, hinten);
        }
        std::unique_ptr<double[]> radien(VarGelBiegeradien(&g, float(breite), t));
        kvobjtyp* objekt = nullptr;
        TeilSatz teil;
        if (!ProfilSweep(art, a, b, c, frei, g.I(HandlaufSegmente), kHandlaufDrehung, t, radien.get(),
                         kHandlaufSlot, g, k.texNamen, &objekt, teil))
            continue;
        teil.w[10] = 1, teil.w[11] = 4, teil.w[12] = 4;
        k.Anhaengen(objekt, 1, &teil, kvUnitMat);
    }
    return 1;
}

}  // namespace vargel
