// The standard and standard-baroque railings: a handrail cut into equal segments along each
// straight element of the path with an upright at every division point, a bent handrail with
// one upright on each arc, and a post at both ends; solid stairs get a lower rail too.
#include <cmath>
#include <vector>

#include "Gelaender.h"

namespace gelstandard_impl {

constexpr double kEps = 1e-6;
constexpr double kGrad = 180.0 / treppe::kPi;

// Where each construction reports which failure.
struct Stellen {
    int profil, handlauf, stab, startpfosten, endpfosten, bogen, bogenstab;
};
const Stellen kStandardHolz{542, 617, -1, 674, 712, 736, 758};
const Stellen kBarockHolz{220, 295, 307, 351, 389, 413, 435};
struct WangenStellen {
    int profil, auftritt, stueck, bogen;
};
const WangenStellen kStandardWange{65, 70, 168, 203};
const WangenStellen kBarockWange{61, 66, 163, 198};

// Melden with location -1 stays silent.
bool Melden(const char* quelle, int stelle, bool ergebnis) {
    if (stelle >= 0) treppe::Meldung("Fehler", quelle, stelle);
    return ergebnis;
}

struct Orientierung {
    Orientierung() { pele_set_reverse_mode(1); }
    ~Orientierung() { pele_set_reverse_mode(0); }
};

// The segments of a straight element: equal divisions F apart, the first and last shortened by
// the allowances at the path's ends and lengthened into neighbouring arcs.
std::vector<double> Segmente(const CTreppenKurve& pfad, int i, double stabAbstand,
                             double pfostenDicke, double stabBreite, double w, bool endZugabe) {
    std::vector<double> seg;
    if (!(stabAbstand >= kEps)) return seg;
    const int n = pfad.HoleAnzahlElemente();
    const double L = pfad.HoleElementLaenge(i);
    double D = i == 0 ? -(pfostenDicke + stabBreite / 2) : 0;
    double C = i == n - 1 && endZugabe && n > 1 ? -pfostenDicke : 0;
    if (i > 0 && pfad.IstBogen(i - 1)) D += (pfad.HoleElementLaenge(i - 1) - w) / 2;
    if (i < n - 1 && pfad.IstBogen(i + 1)) C += (pfad.HoleElementLaenge(i + 1) - w) / 2;
    const double T = D + L + C;
    const double E = std::trunc(T / stabAbstand);
    if (!std::isfinite(E) || E < 0 || E > 100000) return seg;
    const int anzahl = int(E) + 1;
    const double F = T / anzahl;
    for (int k = 0; k < anzahl; ++k) {
        const double s = k == 0 ? F - D : (k == int(E) ? F - C : F);
        if (s >= kEps) seg.push_back(s);
    }
    return seg;
}

// One segment of a straight element: its stations, profile heights, slope (degrees), plan start
// and whether it is the path's very last one.
struct Abschnitt {
    double a, ha, laenge, hb, slope, c, p[2];
    bool letzter;
};

// The segments from station s on, up to the first whose start has no plan position.
std::vector<Abschnitt> Abschnitte(const CTreppenKurve& pfad, int i, double s,
                                  const std::vector<double>& seg) {
    std::vector<Abschnitt> r;
    const bool letztesElement = i == pfad.HoleAnzahlElemente() - 1;
    double a = s, ha = pfad.HoleUnterkantenHoehe(a);
    for (size_t k = 0; k < seg.size(); ++k) {
        Abschnitt x{};
        x.a = a, x.ha = ha, x.laenge = seg[k];
        x.hb = pfad.HoleUnterkantenHoehe(a + seg[k]);
        x.slope = std::atan2(x.hb - ha, seg[k]) * kGrad;
        x.c = std::cos(x.slope / kGrad);
        x.letzter = letztesElement && k == seg.size() - 1;
        if (pfad.HolePunkt(a, &x.p[0], &x.p[1]) < 0) break;
        r.push_back(x);
        a += seg[k];
        ha = x.hb;
    }
    return r;
}

double Richtung(const CTreppenKurve& k, double s, bool& gefunden) {
    double r = 0;
    gefunden = k.HoleRichtung(s, &r) >= 0;
    return r * kGrad;
}

PolyEle* Rechteck(int art, double breite, double dicke, double laenge, double a1, double a3,
                  const treppe::Listen& l) {
    return pele_create_rectangle(art, breite, dicke, laenge, a1, 0, a3, 0, l.anzElemente,
                                 l.elemente, l.anzKoor, l.koordinaten);
}

// A straight element from station s: its direction there and its segments; false when the
// direction is unknown.
bool GeradeAbschnitte(const CTreppenKurve& pfad, int i, double s, double stabAbstand,
                      double pfostenDicke, double stabBreite, double w, bool endZugabe,
                      double& dir, std::vector<Abschnitt>& ab) {
    bool gefunden;
    dir = Richtung(pfad, s, gefunden);
    if (!gefunden) return false;
    const std::vector<double> seg = Segmente(pfad, i, stabAbstand, pfostenDicke, stabBreite, w,
                                             endZugabe);
    ab = Abschnitte(pfad, i, s, seg);
    return true;
}

// An upright stood at plan point p, height z, across direction dir.
void StabSetzen(PolyEle* stab, int seite, double dir, const double* p, double z) {
    stab->subKind = seite;
    pele_rotate(0, -90, dir - 90, stab);
    pele_translate(p[0], p[1], z, stab);
}

}  // namespace gelstandard_impl

bool CGelStandard::ErzeugeGelaender(int seite, double wangenHoehe, double steigung,
                                    double auftritt, int* anzElemente, PolyEle** elemente,
                                    int* anzKoor, PolyKoor** koordinaten) {
    const treppe::Listen l{anzElemente, elemente, anzKoor, koordinaten};
    if (mitWange == 0) return ErzeugeGelaenderMassiv(seite, steigung, auftritt, l);
    if (mitWange == 1) return ErzeugeGelaenderHolz(Quelle(), seite, wangenHoehe, steigung, auftritt, l);
    return true;
}

bool CGelStandardBarock::ErzeugeGelaender(int seite, double wangenHoehe, double steigung,
                                          double auftritt, int* anzElemente, PolyEle** elemente,
                                          int* anzKoor, PolyKoor** koordinaten) {
    const treppe::Listen l{anzElemente, elemente, anzKoor, koordinaten};
    if (mitWange != 0 && mitWange != 1) return true;
    return ErzeugeGelaenderHolz(Quelle(), seite, wangenHoehe, steigung, auftritt, l);
}

bool CGelStandard::StartPfosten(int seite, double steigung, const treppe::Listen& l) {
    using namespace gelstandard_impl;
    const double q = pfostenBreite / 2;
    const double u = pfad.HoleStufenHoehe(pfad.HoleStufeAnStation(q));
    const double h0 = pfad.HoleUnterkantenHoehe(0), hq = pfad.HoleUnterkantenHoehe(q);
    const double winkel = std::atan2(pfad.HoleUnterkantenHoehe(pfostenBreite) - h0, pfostenBreite) * kGrad;
    double p[2];
    if (pfad.HolePunkt(q, &p[0], &p[1]) < 0) return false;
    PolyEle* e;
    {
        Orientierung o;
        e = Rechteck(4, pfostenDicke, pfostenBreite, hq + steigung + hoehe - u, 0, -winkel, l);
    }
    if (!e) return false;
    bool gefunden;
    e->subKind = seite;
    pele_rotate(0, -90, Richtung(pfad, q, gefunden), e);
    pele_translate(p[0], p[1], u, e);
    return true;
}

bool CGelStandard::ErzeugeGelaenderHolz(const char* quelle, int seite, double wangenHoehe,
                                        double steigung, double auftritt, const treppe::Listen& l) {
    using namespace gelstandard_impl;
    const Stellen& st = dynamic_cast<CGelStandardBarock*>(this) ? kBarockHolz : kStandardHolz;
    if (!pfad.ErzeugeUnterkante(auftritt, 0, 20)) return Melden(quelle, st.profil, true);
    const double pitch = std::atan2(steigung, auftritt);
    const double vT = handlaufDicke / std::cos(pitch);
    const int n = pfad.HoleAnzahlElemente();
    auto h = [this](double s) { return pfad.HoleUnterkantenHoehe(s); };
    const bool pfosten = pfostenDicke > 0.1 && pfostenBreite > 0.1;
    for (int i = 0; i < n; ++i) {
        double s;
        if (!pfad.HoleElementAnfang(i, &s)) return true;
        const double L = pfad.HoleElementLaenge(i);
        bool gefunden;
        if (pfad.IstGerade(i)) {
            double dir;
            std::vector<Abschnitt> ab;
            if (!GeradeAbschnitte(pfad, i, s, stabAbstand, pfostenDicke, stabBreite, stabBreite,
                                  true, dir, ab))
                return true;
            for (size_t k = 0; k < ab.size(); ++k) {
                const Abschnitt& x = ab[k];
                const double slope = x.slope, c = x.c;
                const double* p = x.p;
                const double laenge = x.laenge / c - (x.letzter ? pfostenBreite / c : 0);
                const double zf = x.ha + steigung;
                PolyEle* e;
                {
                    Orientierung o;
                    e = Rechteck(5, handlaufBreite, c * vT, laenge, slope, slope, l);
                }
                if (!e) return Melden(quelle, st.handlauf, true);
                e->subKind = seite;
                pele_rotate(0, -slope, dir, e);
                pele_translate(p[0], p[1], hoehe + zf, e);
                if (k > 0) {
                    PolyEle* stab = ErzeugeStabElement(hoehe, stabBreite, stabDicke, stabDurchmesser, slope, l);
                    if (!stab && st.stab >= 0) return Melden(quelle, st.stab, true);
                    if (stab) StabSetzen(stab, seite, dir, p, zf);
                }
            }
            if (pfosten && i == 0 && !StartPfosten(seite, steigung, l))
                return Melden(quelle, st.startpfosten, true);
            if (pfosten && i == n - 1) {
                const double q = pfad.Laenge - pfostenBreite;
                const double r = Richtung(pfad, q, gefunden);
                double p[2];
                PolyEle* e = nullptr;
                if (pfad.HolePunkt(q, &p[0], &p[1]) >= 0) {
                    const double u = steigung + pfad.HoleStufenHoehe(pfad.HoleStufeAnStation(q));
                    const double winkel = std::atan2(h(q + pfostenBreite) - h(q), pfostenBreite);
                    const double K = wangenHoehe / std::cos(winkel);
                    {
                        Orientierung o;
                        e = Rechteck(4, pfostenDicke, pfostenBreite,
                                     h(q + pfostenBreite / 2) + steigung + hoehe - u + K, 0, 0, l);
                    }
                    if (e) {
                        e->subKind = seite;
                        pele_rotate(0, -90, r, e);
                        pele_translate(p[0] + pfostenBreite / 2 * std::cos(r / kGrad),
                                       p[1] + pfostenBreite / 2 * std::sin(r / kGrad), u - K, e);
                    }
                }
                if (!e) return Melden(quelle, st.endpfosten, true);
            }
        } else {
            const double ha = h(s), hb = h(s + L);
            const double slope = std::atan2(hb - ha, L) * kGrad, c = std::cos(slope / kGrad);
            if (ErzeugeBogenHolm(seite, 16, c * vT, handlaufBreite, i, pfad, ha + steigung + hoehe,
                                 hb - ha, l) == 1)
                return Melden(quelle, st.bogen, true);
            const double m = pfad.HoleElementMitte(i);
            const double dir = Richtung(pfad, m, gefunden);
            double p[2];
            if (gefunden && L > kEps && stabDicke > 0.1 && stabBreite > 0.1 &&
                pfad.HolePunkt(m, &p[0], &p[1]) >= 0) {
                PolyEle* stab = ErzeugeStabElement(hoehe, stabBreite, stabDicke, stabDurchmesser, slope, l);
                if (!stab) return Melden(quelle, st.bogenstab, true);
                StabSetzen(stab, seite, dir, p, h(m) + steigung);
            }
        }
    }
    return true;
}

bool CGelStandard::ErzeugeGelaenderMassiv(int seite, double steigung, double auftritt,
                                          const treppe::Listen& l) {
    using namespace gelstandard_impl;
    const char* quelle = "gelstandard";
    if (!pfad.ErzeugeUnterkante(auftritt, 0, 20)) return Melden(quelle, 226, false);
    if (stabAbstand < 1) return true;
    const double pitch = std::atan2(steigung, auftritt), cp = std::cos(pitch);
    const double vT = handlaufDicke / cp, vT2 = fusslaufDicke / cp;
    const double stabLaenge = hoehe - fusslaufHoehe;
    const bool unterholm = fusslaufDicke > 0.1 && fusslaufBreite > 0.1;
    const bool pfosten = pfostenDicke > 0.1 && pfostenBreite > 0.1;
    const int n = pfad.HoleAnzahlElemente();
    auto h = [this](double s) { return pfad.HoleUnterkantenHoehe(s); };
    for (int i = 0; i < n; ++i) {
        double s;
        if (!pfad.HoleElementAnfang(i, &s)) return true;
        const double L = pfad.HoleElementLaenge(i);
        bool gefunden;
        if (pfad.IstGerade(i)) {
            double dir;
            std::vector<Abschnitt> ab;
            if (!GeradeAbschnitte(pfad, i, s, stabAbstand, pfostenDicke, stabBreite, pfostenBreite,
                                  false, dir, ab))
                return true;
            for (size_t k = 0; k < ab.size(); ++k) {
                const Abschnitt& x = ab[k];
                const double slope = x.slope, c = x.c;
                const double* p = x.p;
                const bool letzter = x.letzter;
                const double laenge = x.laenge / c + (letzter ? pfostenBreite / c : 0);
                const double zf = x.ha + steigung;
                PolyEle* e;
                {
                    Orientierung o;
                    e = Rechteck(160, handlaufBreite, c * vT, laenge, slope, slope, l);
                }
                if (!e) return Melden(quelle, 320, false);
                e->subKind = seite;
                e->objectKind = letzter ? 1 : 0;
                pele_rotate(0, -slope, dir, e);
                pele_translate(p[0], p[1], hoehe + zf, e);
                if (unterholm) {
                    e = Rechteck(161, fusslaufBreite, c * vT2, laenge, slope, slope, l);
                    if (!e) return Melden(quelle, 347, false);
                    e->subKind = seite;
                    e->objectKind = letzter ? 1 : 0;
                    pele_rotate(0, -slope, dir, e);
                    pele_translate(p[0], p[1], fusslaufHoehe + zf, e);
                }
                if (k > 0) {
                    PolyEle* stab = ErzeugeStabElement(stabLaenge, stabBreite, stabDicke, stabDurchmesser, slope, l);
                    if (!stab) return Melden(quelle, 369, false);
                    StabSetzen(stab, seite, dir, p, fusslaufHoehe + zf);
                }
            }
            if (pfosten && i == 0 && !StartPfosten(seite, steigung, l)) return Melden(quelle, 413, false);
            if (pfosten && i == n - 1) {
                const double q = pfad.Laenge;
                const double r = Richtung(pfad, q, gefunden);
                double p[2];
                PolyEle* e = nullptr;
                if (pfad.HolePunkt(q, &p[0], &p[1]) >= 0) {
                    const double u = steigung + pfad.HoleStufenHoehe(pfad.HoleStufeAnStation(q));
                    const double winkel = std::atan2(h(q + pfostenBreite) - h(q), pfostenBreite) * kGrad;
                    {
                        Orientierung o;
                        e = Rechteck(4, pfostenDicke, pfostenBreite,
                                     h(q + pfostenBreite / 2) + steigung + hoehe - u, 0, -winkel, l);
                    }
                    if (e) {
                        e->subKind = seite;
                        pele_rotate(0, -90, r, e);
                        pele_translate(p[0] + pfostenBreite / 2 * std::cos(r / kGrad),
                                       p[1] + pfostenBreite / 2 * std::sin(r / kGrad), u, e);
                    }
                }
                if (!e) return Melden(quelle, 449, false);
            }
        } else {
            const double ha = h(s), hb = h(s + L);
            const double slope = std::atan2(hb - ha, L) * kGrad, c = std::cos(slope / kGrad);
            if (ErzeugeBogenHolm(seite, 162, c * vT, handlaufBreite, i, pfad, ha + steigung + hoehe,
                                 hb - ha, l) == 1)
                return Melden(quelle, 476, false);
            if (unterholm && ErzeugeBogenHolm(seite, 163, c * vT2, fusslaufBreite, i, pfad,
                                              fusslaufHoehe + ha + steigung, hb - ha, l) == 1)
                return Melden(quelle, 489, false);
            const double m = pfad.HoleElementMitte(i);
            const double dir = Richtung(pfad, m, gefunden);
            double p[2];
            if (gefunden && L > kEps && pfosten && pfad.HolePunkt(m, &p[0], &p[1]) >= 0) {
                const double u = pfad.HoleStufenHoehe(pfad.HoleStufeAnStation(m));
                PolyEle* e;
                {
                    Orientierung o;
                    e = Rechteck(4, pfostenDicke, pfostenBreite,
                                 h(m) + steigung + hoehe - u - vT / 2 * c, 0, -slope, l);
                }
                if (!e) return Melden(quelle, 516, false);
                e->subKind = seite;
                pele_rotate(0, -90, dir, e);
                pele_translate(p[0], p[1], u, e);
            }
        }
    }
    return true;
}

bool CGelStandard::ErzeugeWange(int seite, double wangenHoehe, double wangenBreite,
                                double steigung, double auftritt, double abstand,
                                bool mitGelaender, int* anzElemente, PolyEle** elemente,
                                int* anzKoor, PolyKoor** koordinaten) {
    using namespace gelstandard_impl;
    const treppe::Listen l{anzElemente, elemente, anzKoor, koordinaten};
    const char* quelle = Quelle();
    const WangenStellen& st = dynamic_cast<CGelStandardBarock*>(this) ? kBarockWange : kStandardWange;
    if (!pfad.ErzeugeUnterkante(auftritt, 0, 20)) return Melden(quelle, st.profil, true);
    if (auftritt < 0.01) return Melden(quelle, st.auftritt, true);
    const double pitch = std::atan2(steigung, auftritt), cp = std::cos(pitch);
    const double hV = wangenHoehe / cp;
    const double zW = std::sin(pitch) * abstand + steigung - hV / 2 + wangenAufschlag / cp;
    const int n = pfad.HoleAnzahlElemente();
    auto h = [this](double s) { return pfad.HoleUnterkantenHoehe(s); };
    for (int i = 0; i < n; ++i) {
        double s;
        if (!pfad.HoleElementAnfang(i, &s)) return true;
        const double L = pfad.HoleElementLaenge(i);
        if (pfad.IstGerade(i)) {
            bool gefunden;
            const double dir = Richtung(pfad, s, gefunden);
            const std::vector<double> seg = Segmente(pfad, i, stabAbstand, pfostenDicke, stabBreite,
                                                     stabBreite, true);
            for (const Abschnitt& x : Abschnitte(pfad, i, s, seg)) {
                const double slope = x.slope, c = x.c, ha = x.ha;
                const double* p = x.p;
                const bool letzter = x.letzter;
                const double laenge = x.laenge / c - (letzter && mitGelaender ? pfostenBreite / c : 0);
                pele_set_reverse_mode(0);
                PolyEle* e = Rechteck(18, wangenBreite, c * hV, laenge, slope, slope, l);
                if (!e) return Melden(quelle, st.stueck, true);
                e->subKind = seite;
                e->objectKind = letzter ? 1 : 0;
                pele_rotate(0, -slope, dir, e);
                pele_translate(p[0], p[1], ha + zW, e);
            }
        } else {
            const double ha = h(s), hb = h(s + L);
            const double slope = std::atan2(hb - ha, L) * kGrad;
            int ergebnis;
            {
                Orientierung o;
                ergebnis = ErzeugeBogenHolm(seite, 15, std::cos(slope / kGrad) * hV, wangenBreite, i,
                                            pfad, ha + zW, hb - ha, l);
            }
            if (ergebnis == 1) return Melden(quelle, st.bogen, true);
        }
    }
    return true;
}
