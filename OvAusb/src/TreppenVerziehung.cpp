// Winder steps: the zones of a turning run, their fans on the inner line, the carrying over of
// the step edges and the measurements that drive the passes.
#include "TreppenVerziehung.h"

#include <algorithm>
#include <cmath>

#include "OvUtil.h"

namespace treppenverziehung_impl {

constexpr double kEps = 1e-6;
constexpr double kOhne = 1e30;
// Below this share of the centre step after the turn, the turn counts as lying on its edge.
constexpr double kRandAnteil = 0.075;
constexpr const char* kQuelle = "verzele";

bool Fehler(const char* text, int zeile) {
    OvUtil_Message(text, nullptr, nullptr, kQuelle, zeile);
    return false;
}

// The station on the inner line square to the walking line at station s.
bool Innenstation(const CTreppenKurve& lauflinie, const CTreppenKurve& innen, double s,
                  double* station) {
    double q[2], seitlich[2], treffer[2];
    if (lauflinie.HolePunkt(s, &q[0], &q[1]) < 0) return false;
    if (lauflinie.HolePunktSeitlich(s, 0, 5, seitlich) < 0) return false;
    return innen.SchneideLinie(q, seitlich, station, treffer, kEps) >= 0;
}

// Goings from the edges: to the next edge, the last one to the end of the curve.
void AuftritteNeu(CTreppenKurve& k, int n) {
    for (int i = 0; i < n; ++i) {
        CKurvenPunkt* p = k.HoleStufe(i);
        const CKurvenPunkt* q = k.HoleStufe(i + 1);
        if (!p) continue;
        p->Auftritt = (i < n - 1 && q ? q->Pos : k.Laenge) - p->Pos;
    }
}

struct Zonenlauf {
    CTreppenKurve& w;
    CTreppenKurve& a;
    int n;
    double T;
    CKurvenPunkt& P(int j) { return *a.HoleStufe(j); }
    bool Innen(double s, double* station) {
        return Innenstation(w, a, s, station) || Fehler("Fehler", 212);
    }
};

}  // namespace treppenverziehung_impl

bool BerechneZone(int nummer, int k, int c, int lo, int hi, double x, CTreppenKurve* lauflinie,
                  CTreppenKurve* innenA, CTreppenKurve* innenB) {
    using namespace treppenverziehung_impl;
    if (!lauflinie || !innenA || !innenB) return Fehler("fehler", 101);
    const int n = lauflinie->HoleAnzahlStufen();
    if (n < 1 || innenA->HoleAnzahlStufen() < n || innenB->HoleAnzahlStufen() < 1)
        return Fehler("fehler", 104);
    if (c < 0 || c >= n || lo < 0 || lo >= n || hi < 0 || hi >= n) return Fehler("fehler", 107);
    if (lo > c || c > hi || lo > hi) return Fehler("fehler", 110);
    Zonenlauf z{*lauflinie, *innenA, n, lauflinie->HoleAuftritt(0)};
    const double T = z.T;

    // Where the turn lies in the centre step.
    double N, M;
    int f;
    if (c == lo) {
        N = 0, M = 1, f = c - k;
    } else if (c == hi) {
        N = 1, M = 0, f = c - k + 1;
    } else {
        const CKurvenPunkt* pc = lauflinie->HoleStufe(c);
        const double m = pc->Pos + pc->Auftritt / 2;
        int beste = -1;
        double abstand = 0;
        for (int i = 0; i < lauflinie->HoleAnzahlElemente(); ++i) {
            if (!lauflinie->HoleElement(i)) continue;
            const double d = std::fabs(lauflinie->HoleElementMitte(i) - m);
            if (beste < 0 || d < abstand + kEps) beste = i, abstand = d;
        }
        if (beste < 0) return Fehler("fehler", 131);
        N = (lauflinie->HoleElementMitte(beste) - m + T / 2) / T;
        M = 1 - N;
        f = c - k + (M < kRandAnteil ? 1 : 0);
    }
    f = std::max(f, lo);
    const double u = (c + N) * T;

    // Lead-in: the steps before the fan follow at their goings.
    for (int j = 1; j <= f; ++j) {
        CKurvenPunkt& p = z.P(j);
        if (p.Ende) continue;
        p.Pos = z.P(j - 1).Pos + z.P(j - 1).Auftritt;
        if (j < f) p.Ende = 1;
    }
    bool frei = false;
    for (int j = 0; j < n; ++j) frei = frei || !z.P(j).Ende;
    if (!frei) return Fehler("Keine Verziehung moeglich", 160);

    const bool amRand = M < kRandAnteil;
    double A = 0;
    bool ersteHaelfte = false;
    if (f < c) {
        ersteHaelfte = true;
        const int h1 = c - f;
        const double s0 = f * T;
        double w0, v;
        if (!z.Innen(s0, &w0) || !z.Innen(u, &v)) return false;
        A = (u - s0) - (v - w0);
        double D, W1;
        if (x < kEps) {
            D = A;
            W1 = 1 + h1 * (h1 + 1) / 2.0 + h1 * N;
        } else {
            const double S = A < -kEps ? 2 * T - x : x;
            D = amRand ? A - T + S : A - N * T + N * S;
            W1 = h1 * (h1 + 1) / 2.0;
        }
        const double d = D / W1;
        double st = w0, g = T;
        for (int j = f; j < c; ++j) {
            g -= d;
            CKurvenPunkt& p = z.P(j);
            if (!p.Ende) {
                p.Pos = st;
                p.Auftritt = g;
                st += g;
                p.Ende = 1;
            } else {
                p.Auftritt = g - d;
                st = p.Pos + g - d;
            }
        }
        CKurvenPunkt& pc = z.P(c);
        pc.Pos = st;
        pc.Auftritt = amRand ? v - st : g - d;
        pc.Ende = 1;
    }

    const int e = std::min(hi, c + k);
    if (c < e) {
        const int h2 = e - c;
        double v, w1;
        const double E = (e + 1) * T;
        if (!z.Innen(u, &v) || !z.Innen(E, &w1)) return false;
        if (!ersteHaelfte) A = u - v;
        const double B = (E - u) - (w1 - v);
        double D, W2;
        if (x < kEps) {
            D = B;
            W2 = h2 * (h2 + 1) / 2.0 + h2 * M + (amRand ? 0 : 1);
        } else {
            const double S = A < -kEps ? 2 * T - x : x;
            if (!amRand) {
                D = B - M * T + M * S;
                W2 = h2 * (h2 + 1) / 2.0;
            } else {
                D = B - T + S;
                W2 = (h2 - 1) * h2 / 2.0;
            }
        }
        // A single step after a turn on its edge has no weight: it keeps the equal going.
        const double d = std::fabs(W2) > kEps ? D / W2 : 0;
        double st = w1, g = T;
        for (int j = e; j > c; --j) {
            g -= d;
            st -= g;
            CKurvenPunkt& p = z.P(j);
            p.Pos = st;
            p.Auftritt = g;
            p.Ende = 1;
        }
        if (amRand) {
            z.P(c + 1).Pos = v;
            z.P(c + 1).Auftritt = z.P(c + 2).Pos - v;
        } else {
            z.P(c).Auftritt = z.P(c + 1).Pos - z.P(c).Pos;
        }
    }

    // Tail: equal goings after the fan.
    for (int j = e + 1; j < n; ++j)
        z.P(j).Pos = j == e + 1 ? z.P(e).Pos + z.P(e).Auftritt : z.P(j - 1).Pos + T;
    for (int j = 0; j <= e; ++j) z.P(j).Ende = 1;
    for (int j = f; j <= e; ++j) z.P(j).Zone = nummer;
    return true;
}

int SchneideMitFang(const CTreppenKurve& kurve, const double* p1, const double* p2,
                    double* station, double* punkt, double t) {
    int i;
    try {
        i = kurve.SchneideLinie(p1, p2, station, punkt, t);
    } catch (...) {
        return -1;
    }
    if (i < 0) return i;
    double s0 = 0, q[2];
    kurve.HoleElementAnfang(i, &s0);
    const double s1 = s0 + kurve.HoleElementLaenge(i);
    for (double s : {s0, s1}) {
        if (kurve.HolePunkt(s, &q[0], &q[1]) < 0) continue;
        if (std::hypot(q[0] - punkt[0], q[1] - punkt[1]) < t) {
            *station = s;
            punkt[0] = q[0];
            punkt[1] = q[1];
            break;
        }
    }
    return i;
}

// ---- zone ----

double CVerzEle::Auftritt() const { return Lauflinie ? Lauflinie->HoleAuftritt(0) : 0; }

bool CVerzEle::SetzeZone(double anfang, double ende) {
    const double T = Auftritt();
    if (!Lauflinie || T < treppenverziehung_impl::kEps) return false;
    ErsteStufe = 0;
    LetzteStufe = Lauflinie->HoleAnzahlStufen() - 1;
    ZonenAnfang = anfang;
    ZonenEnde = ende;
    Mitte = int(((anfang + ende) / 2 - 0.01 * T) / T - treppenverziehung_impl::kEps);
    StufenJeSeite = int(std::fabs(ende - anfang) * 0.5 / T + 0.51);
    return true;
}

bool CVerzEle::SetzeBereich(double von, double bis) {
    using treppenverziehung_impl::kEps;
    const double T = Auftritt();
    if (!Lauflinie || T < kEps) return false;
    BereichVon = von;
    BereichBis = bis;
    if (Mitte == Lauflinie->HoleAnzahlStufen() - 1) return true;
    Zusatzstufen = 0;
    ErsteStufe = int(von / T + kEps);
    LetzteStufe = int(bis / T + kEps);
    if (Mitte - ErsteStufe < 2) {
        Mitte = ErsteStufe;
        Zusatzstufen = 1;
    } else if (LetzteStufe - Mitte < 2) {
        Zusatzstufen = LetzteStufe - Mitte + 1;
    }
    return true;
}

bool CVerzEle::Verziehen() {
    return BerechneZone(Nummer, StufenJeSeite + Zusatzstufen, Mitte, ErsteStufe, LetzteStufe, Ziel,
                        Lauflinie, InnenlinieA, InnenlinieB);
}

// ---- winding ----

bool CTrVerzieh::ZonenAnlegen(int anzahl) {
    if (anzahl < 1) return false;
    m_zonen.clear();
    for (int i = 0; i < anzahl; ++i)
        m_zonen.push_back(std::make_unique<CVerzEle>(Lauflinie, InnenlinieA, InnenlinieB));
    m_anzahl = anzahl;
    return true;
}

void CTrVerzieh::SetzeAnzahlZonen(int anzahl) {
    m_anzahl = std::clamp(anzahl, 0, int(m_zonen.size()));
}

CVerzEle* CTrVerzieh::HoleZone(int z) const {
    return z >= 0 && z < m_anzahl ? m_zonen[size_t(z)].get() : nullptr;
}

bool CTrVerzieh::SetzeZone(int z, double anfang, double ende) {
    CVerzEle* e = HoleZone(z);
    return e && e->SetzeZone(anfang, ende);
}

bool CTrVerzieh::SetzeStartwerte(int minStufen, double ziel) {
    for (int i = 0; i < m_anzahl; ++i) {
        CVerzEle* e = HoleZone(i);
        if (!e) return false;
        e->StufenJeSeite = std::max(e->StufenJeSeite, minStufen);
        e->Nummer = i;
        e->Ziel = ziel;
    }
    return true;
}

bool CTrVerzieh::SetzeStufenZurueck() {
    if (m_anzahl < 1) return false;
    for (CTreppenKurve* k : {Lauflinie, InnenlinieA, InnenlinieB})
        if (!k || !k->VerteileStufen(Auftritt, 0)) return false;
    return true;
}

bool CTrVerzieh::WendeZoneAn(int z) {
    CVerzEle* e = HoleZone(z);
    return e && e->Verziehen();
}

bool CTrVerzieh::Kantenlinie(int i, double* p1, double* p2) const {
    const CKurvenPunkt* w = Lauflinie->HoleStufe(i);
    const CKurvenPunkt* a = InnenlinieA->HoleStufe(i);
    return w && a && Lauflinie->HolePunkt(w->Pos, &p1[0], &p1[1]) >= 0 &&
           InnenlinieA->HolePunkt(a->Pos, &p2[0], &p2[1]) >= 0;
}

bool CTrVerzieh::UebertrageAufInnenlinieB() {
    if (!Lauflinie || !InnenlinieA || !InnenlinieB) return false;
    const int n = Lauflinie->HoleAnzahlStufen();
    for (int i = 0; i < n; ++i) {
        CKurvenPunkt* b = InnenlinieB->HoleStufe(i);
        double p1[2], p2[2], s, hit[2];
        if (!b || !Kantenlinie(i, p1, p2)) return false;
        if (InnenlinieB->SchneideLinie(p1, p2, &s, hit, treppenverziehung_impl::kEps) >= 0) {
            b->Pos = s;
            b->Zone = InnenlinieA->HoleStufe(i)->Zone;
        }
    }
    treppenverziehung_impl::AuftritteNeu(*InnenlinieB, n);
    return true;
}

bool CTrVerzieh::UebertrageAufKurven(CTreppenKurve& kurveA, CTreppenKurve& kurveB) {
    if (!Lauflinie || !InnenlinieA) return false;
    const int n = Lauflinie->HoleAnzahlStufen();
    for (int i = 0; i < n; ++i) {
        double p1[2], p2[2];
        if (!Kantenlinie(i, p1, p2)) return false;
        CKurvenPunkt* ziele[2] = {kurveA.HoleStufe(i), kurveB.HoleStufe(i)};
        CTreppenKurve* kurven[2] = {&kurveA, &kurveB};
        double s[2], hit[2][2];
        bool beide = ziele[0] && ziele[1];
        for (int k = 0; beide && k < 2; ++k)
            beide = SchneideMitFang(*kurven[k], p1, p2, &s[k], hit[k], 1) >= 0 ||
                    SchneideMitFang(*kurven[k], p1, p2, &s[k], hit[k], 2) >= 0;
        if (!beide) continue;
        for (int k = 0; k < 2; ++k) {
            ziele[k]->X = hit[k][0];
            ziele[k]->Y = hit[k][1];
            ziele[k]->Pos = s[k];
        }
    }
    treppenverziehung_impl::AuftritteNeu(kurveA, n);
    treppenverziehung_impl::AuftritteNeu(kurveB, n);
    return true;
}

double CTrVerzieh::MesseZone(int z) {
    using treppenverziehung_impl::kOhne;
    const int n = InnenlinieA ? InnenlinieA->HoleAnzahlStufen() : 0;
    double r = kOhne;
    for (int i = 0; i < n; ++i) {
        const CKurvenPunkt* a = InnenlinieA->HoleStufe(i);
        const CKurvenPunkt* b = InnenlinieB ? InnenlinieB->HoleStufe(i) : nullptr;
        if (!a || !b) return kOhne;
        if (a->Zone == z) r = std::min({r, a->Auftritt, b->Auftritt});
    }
    if (CVerzEle* e = HoleZone(z)) {
        e->Zuwachs = r - e->Minimum;
        e->Minimum = r;
    }
    return r;
}

double CTrVerzieh::HoleZuwachs(int z) const {
    const CVerzEle* e = HoleZone(z);
    return e ? e->Zuwachs : 0;
}

double CTrVerzieh::KleinsteBreite() const {
    double r = treppenverziehung_impl::kOhne;
    for (int i = 0; i < m_anzahl; ++i) r = std::min(r, m_zonen[size_t(i)]->Minimum);
    return r;
}

void CTrVerzieh::ErhoeheStufen(int z) {
    if (CVerzEle* e = HoleZone(z)) ++e->StufenJeSeite;
}

int CTrVerzieh::ErhoeheAlleStufen() {
    int i = 0;
    for (; i < m_anzahl; ++i) {
        CVerzEle* e = HoleZone(i);
        if (!e) break;
        ++e->StufenJeSeite;
    }
    return i;
}

bool CTrVerzieh::SetzeZiel(int z, double t) {
    CVerzEle* e = HoleZone(z);
    if (!e) return false;
    e->Ziel = t;
    return true;
}
