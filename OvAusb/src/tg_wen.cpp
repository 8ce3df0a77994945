// Winding stairs, shared part: equal division, winders spread around a corner, tread outlines
// with plates, massive bodies and coverings, and the developed underside of a flight.
#include <algorithm>
#include <cmath>
#include <vector>

#include "TreppenWindung.h"
#include "geo.h"

namespace tg_wen_impl {

const char kQuelle[] = "tg_wen";
constexpr double kEps = 1e-6;

double T(int k) { return k * (k + 1) / 2.0; }

bool Fehler(const char* text, int zeile, int* fehler) {
    treppe::Meldung(text, kQuelle, zeile);
    *fehler = 1;
    return false;
}

// Carries a walking-line station to the inner line along the walking line's normal.
bool Projektion(double s, const Randkurve& wl, const Randkurve& il, double* p) {
    double a[2], b[2], x, y;
    int index;
    treppe::KurvenNormale(s, 0, 5, wl, a, b, &index);
    if (index < 0) return false;
    treppe::GeradeKurveSchnitt(1, il, a[0], a[1], b[0], b[1], &index, p, &x, &y);
    return index >= 0;
}

struct Ecke {
    double x, y;
    int code;
    double station;
};

// The point where a tread line meets an edge: element index, station and point.
struct Treffer {
    int index = -1;
    double station = 0, x = 0, y = 0;
};

Treffer Schnitt(const Randkurve& k, const double* p, const double* q) {
    Treffer t;
    treppe::GeradeKurveSchnitt(1, k, p[0], p[1], q[0], q[1], &t.index, &t.station, &t.x, &t.y);
    return t;
}

// The element start between two hits on neighbouring elements of one edge, if any.
bool EckeZwischen(const Randkurve& k, const Treffer& a, const Treffer& b, int code, Ecke& ecke) {
    const int d = std::abs(a.index - b.index);
    if (d == 0) return false;
    if (d > 1) {
        treppe::Meldung("Unzulaessige Randkurvenlaengen ", kQuelle, 200);
        return false;
    }
    const KurvenElement& e = k.elemente[std::max(a.index, b.index)];
    ecke = {e.x, e.y, code, e.station};
    return true;
}

// Appends a vertical prism over plan corners from zUnten to zOben (per corner).
bool Prisma(int art, const std::vector<Ecke>& ecken, const std::vector<double>& zUnten,
            const std::vector<double>& zOben, const treppe::Listen& l) {
    const size_t n = std::min<size_t>(ecken.size(), 6);
    double unten[6][3], oben[6][3];
    for (size_t i = 0; i < n; ++i) {
        unten[i][0] = oben[i][0] = ecken[i].x;
        unten[i][1] = oben[i][1] = ecken[i].y;
        unten[i][2] = zUnten[i];
        oben[i][2] = zOben[i];
    }
    int fehler = 0;
    return treppe::TreppePrismaAusPaaren(art, int(n), unten, oben, l, &fehler) != nullptr;
}

}  // namespace tg_wen_impl

namespace treppe {

void StufenGleichVerteilen(int n, Randkurve* a, Randkurve* b, Randkurve* c, StufenTeilung* ta,
                           StufenTeilung* tb, StufenTeilung* tc) {
    if (n < 1) return;
    Randkurve* k[3] = {a, b, c};
    StufenTeilung* t[3] = {ta, tb, tc};
    for (int j = 0; j < 3; ++j) {
        if (!k[j] || !t[j]) continue;
        k[j]->auftritt = k[j]->laenge / n;
        for (int i = 0; i < n; ++i) t[j][i] = {i * k[j]->auftritt, k[j]->auftritt, 0};
    }
}

bool VerziehungBerechnen(int N, int a, int b, int lo, int hi, double m, const Randkurve& wl,
                         const Randkurve& il, const StufenTeilung* twl, StufenTeilung* til,
                         int* fehler) {
    using namespace tg_wen_impl;
    if (N < 1 || b < 0 || b >= N || lo < 0 || lo >= N || hi < 0 || hi >= N || lo > b || b > hi)
        return Fehler("fehler", 300, fehler);
    if (wl.anzahl < 1) return Fehler("fehler", 302, fehler);
    const double g = wl.auftritt;
    const double Sb = twl[b].station + twl[b].auftritt / 2;
    double mitte = 0, best = 1e300;
    for (int e = 0; e < wl.anzahl; ++e) {
        const double s = ElementMitteStation(e, wl);
        if (std::fabs(s - Sb) < best + kEps) {
            best = std::fabs(s - Sb);
            mitte = s;
        }
    }
    const double frac = (g / 2 + mitte - Sb) / g, omf = 1 - frac;
    const double Kc = (b + frac) * g;
    const bool amEnde = omf < 0.075;
    const int start = std::max(b - a + (amEnde ? 1 : 0), lo);
    for (int k = 1; k <= start && k < N; ++k)
        if (!til[k].fest) til[k].station = til[k - 1].station + til[k - 1].auftritt;
    for (int k = 0; k < start && k < N; ++k) til[k].fest = 1;
    bool alleFest = true;
    for (int k = 0; k < N; ++k) alleFest = alleFest && til[k].fest;
    if (alleFest) return Fehler("Keine Verziehung moeglich", 320, fehler);

    double PKc;
    if (!Projektion(Kc, wl, il, &PKc)) return Fehler("Fehler", 324, fehler);
    if (start < b) {
        const int nB = b - start;
        const double K0 = start * g, L = Kc - K0;
        double PK0;
        if (!Projektion(K0, wl, il, &PK0)) return Fehler("Fehler", 330, fehler);
        const double Li = PKc - PK0;
        double D;
        if (m < kEps) D = (L - Li) / (T(nB) + 1 + nB * frac);
        else if (amEnde) D = (L - g - (Li - m)) / T(nB);
        else D = (L - frac * g - (Li - frac * m)) / T(nB);
        double run = til[start].station, prev = til[start].auftritt;
        for (int k = start; k < b; ++k) {
            const double neu = prev - D;
            if (!til[k].fest) {
                til[k].station = run;
                prev = neu;
                run += neu;
                til[k].fest = 1;
            } else {
                run = til[k].station + neu;
            }
            til[k].auftritt = neu;
        }
        til[b].station = run;
        til[b].auftritt = amEnde ? PKc - run : prev - D;
        til[b].fest = 1;
    }
    const int ende = std::min(b + a, hi);
    if (b < ende) {
        const int nA = ende - b;
        const double Ke = (ende + 1) * g, La = Ke - Kc;
        double PKe;
        if (!Projektion(Ke, wl, il, &PKe)) return Fehler("Fehler", 350, fehler);
        const double Le = PKe - PKc;
        double D;
        if (m < kEps) D = (La - Le) / (T(nA) + (amEnde ? 0 : 1) + nA * omf);
        // With one tread after the corner there is nothing to spread: no decrement.
        else if (amEnde) D = T(nA - 1) > 0 ? (La - g - (Le - m)) / T(nA - 1) : 0;
        else D = (La - omf * g - (Le - omf * m)) / T(nA);
        double run = PKe, going = g;
        for (int k = ende; k > b; --k) {
            going -= D;
            til[k].auftritt = going;
            run -= going;
            til[k].station = run;
            til[k].fest = 1;
        }
        if (amEnde) {
            // The tread after b + 1 starts where tread `ende` ends when it is not chained yet.
            const double naechste = b + 2 <= ende ? til[b + 2].station : PKe;
            til[b + 1].station = PKc;
            til[b + 1].auftritt = naechste - PKc;
        } else {
            til[b].auftritt = til[b + 1].station - til[b].station;
        }
    }
    for (int k = ende + 1; k < N; ++k)
        til[k].station = til[ende].station + til[ende].auftritt + (k - ende - 1) * g;
    for (int k = 0; k <= ende; ++k) til[k].fest = 1;
    return true;
}

bool StufeErzeugen(int art, int i, double dicke, double u, const Flug& f, const Listen& l,
                   int* fehler) {
    using namespace tg_wen_impl;
    const StufenTeilung& ti = f.til[i];
    const StufenTeilung& tw = f.twl[i];
    double p1[2], p2[2], p3[2], p4[2];
    KurvenPunkt(*f.il, ti.station, &p1[0], &p1[1]);
    KurvenPunkt(*f.wl, tw.station, &p2[0], &p2[1]);
    if (std::fabs(u) > kEps && i > 0) {
        double a[4];
        if (!StreckeParallelVerschieben(p1[0], p1[1], p2[0], p2[1], u, kEps, &a[0], &a[1], &a[2], &a[3]))
            return true;
        p1[0] = a[0], p1[1] = a[1], p2[0] = a[2], p2[1] = a[3];
    }
    KurvenPunkt(*f.il, ti.station + ti.auftritt, &p3[0], &p3[1]);
    KurvenPunkt(*f.wl, tw.station + tw.auftritt, &p4[0], &p4[1]);

    const Treffer a1 = Schnitt(*f.randA, p1, p2), a2 = Schnitt(*f.randA, p3, p4);
    if (a1.index < 0) return Fehler("Fehler bei Eckpunkt 1", 400, fehler);
    if (a2.index < 0) return Fehler("Fehler bei Eckpunkt 2", 402, fehler);
    const Treffer b1 = Schnitt(*f.randB, p3, p4), b2 = Schnitt(*f.randB, p1, p2);
    if (b1.index < 0) return Fehler("Fehler bei Eckpunkt 3", 406, fehler);
    if (b2.index < 0) return Fehler("Fehler bei Eckpunkt 4", 408, fehler);
    std::vector<Ecke> ecken{{a1.x, a1.y, 6, a1.station}};
    Ecke e;
    const bool eckeA = EckeZwischen(*f.randA, a1, a2, 4, e);
    if (eckeA) ecken.push_back(e);
    ecken.push_back({a2.x, a2.y, 2, a2.station});
    ecken.push_back({b1.x, b1.y, 1, b1.station});
    if (EckeZwischen(*f.randB, b1, b2, 3, e)) ecken.push_back(e);
    ecken.push_back({b2.x, b2.y, 5, b2.station});

    const double dx = p2[0] - p1[0], dy = p2[1] - p1[1];
    if (std::hypot(dx, dy) < kEps) return Fehler("Nullstrecke", 430, fehler);
    if (std::fabs(u) > kEps && i == 0) {
        // The first tread's nosing: its front vertices move across the front line the way the
        // front line of every later tread is shifted.
        const double len = std::hypot(dx, dy), nx = dy / len, ny = -dx / len;
        ecken.front().x += u * nx, ecken.front().y += u * ny;
        ecken.back().x += u * nx, ecken.back().y += u * ny;
    }
    const double top = (i + 1) * f.wl->steigung;
    const int n = int(ecken.size());
    if (art == 19 || art == 20) {
        if (!Prisma(art, ecken, std::vector<double>(size_t(n), top - dicke),
                    std::vector<double>(size_t(n), top), l))
            return Fehler("fehler", 440, fehler);
        return true;
    }
    if (art != 17) return Fehler("Unbekannter Stufentyp", 444, fehler);
    if (f.wl->auftritt < kEps) return Fehler("fehler", 446, fehler);
    if (eckeA) std::rotate(ecken.begin(), ecken.begin() + 1, ecken.end());
    for (int k = 0; k + 2 < n; ++k) {
        double xs[3] = {ecken[0].x, ecken[size_t(k + 1)].x, ecken[size_t(k + 2)].x};
        double ys[3] = {ecken[0].y, ecken[size_t(k + 1)].y, ecken[size_t(k + 2)].y};
        int m = 3;
        PolygonPunkteAusduennen(xs, ys, &m, kEps);
        if (m < 3) continue;
        std::vector<Ecke> dreieck;
        std::vector<double> unten, oben;
        for (const Ecke* v : {&ecken[0], &ecken[size_t(k + 1)], &ecken[size_t(k + 2)]}) {
            if (v->code < 1 || v->code > 6)
                return Fehler("Fehler beim Triangulieren einer Massivstufe", 460, fehler);
            const bool aufA = v->code == 2 || v->code == 4 || v->code == 6;
            double unterseite;
            if (f.unterA) {
                unterseite = PolylinieHoeheBei(v->station, f.n, aufA ? f.unterA : f.unterB);
            } else {
                // Without developed undersides the step's underside follows the pitch.
                const double r = f.wl->steigung;
                const double td = dicke / std::cos(std::atan2(r, f.wl->auftritt));
                double tiefe = -td;
                if (v->code == 5 || v->code == 6) tiefe = -td - r;
                if (v->code == 3 || v->code == 4) {
                    const double vorn = aufA ? a1.station : b2.station;
                    const double hinten = aufA ? a2.station : b1.station;
                    const double lang = hinten - vorn;
                    tiefe = -td - (lang < kEps ? r : r - (v->station - vorn) * r / lang);
                }
                unterseite = top + tiefe;
            }
            dreieck.push_back(*v);
            oben.push_back(top);
            unten.push_back(unterseite);
        }
        if (!Prisma(17, dreieck, unten, oben, l)) return Fehler("fehler", 470, fehler);
    }
    return true;
}

bool UnterkanteAbwickeln(int N, double d, const Randkurve& rand, const Randkurve& wl,
                         const Randkurve& il, const StufenTeilung* twl, const StufenTeilung* til,
                         double (*punkte)[2], int* fehler) {
    using namespace tg_wen_impl;
    for (int i = 0; i <= N; ++i) punkte[i][0] = punkte[i][1] = 1e30;
    struct P {
        double x, y;
    };
    std::vector<P> F, K;
    F.reserve(size_t(N) + 2), K.reserve(size_t(N) + 2);
    const double r = wl.steigung;
    for (int t = 0; t < N; ++t) {
        double a[2], b[2];
        KurvenPunkt(il, til[t].station, &a[0], &a[1]);
        KurvenPunkt(wl, twl[t].station, &b[0], &b[1]);
        const Treffer s = Schnitt(rand, a, b);
        KurvenPunkt(il, til[t].station + til[t].auftritt, &a[0], &a[1]);
        KurvenPunkt(wl, twl[t].station + twl[t].auftritt, &b[0], &b[1]);
        const Treffer e = Schnitt(rand, a, b);
        if (s.index < 0 || e.index < 0) return Fehler("FEHLER !", 520, fehler);
        if (e.station - s.station > 1.0) {
            F.push_back({s.station, t * r});
            K.push_back({e.station, (t + 1) * r});
        }
    }
    if (F.empty()) return Fehler("Zu wendig Stufen mit Auftrittsbreiten > 1.0cm", 530, fehler);
    const size_t v = F.size();
    std::vector<P> S(v), E(v);
    S[0] = {0, 0};
    for (size_t k = 0; k + 1 < v; ++k) {
        double x, Y;
        if (!SchnittpunktZweierGeraden(F[k].x, F[k].y, K[k + 1].x, K[k + 1].y, F[k + 1].x, 0,
                                       F[k + 1].x, 100, &x, &Y, kEps))
            return Fehler("FEHLER !", 540, fehler);
        E[k] = {K[k].x, K[k].y + (Y - K[k].y) / 2};
        S[k + 1] = E[k];
    }
    E[v - 1] = K[v - 1];
    std::vector<P> a(v), b(v);
    for (size_t k = 0; k < v; ++k)
        if (!StreckeParallelVerschieben(S[k].x, S[k].y, E[k].x, E[k].y, d, kEps, &a[k].x, &a[k].y,
                                        &b[k].x, &b[k].y))
            return Fehler("FEHLER !", 550, fehler);
    double x, y;
    if (!SchnittpunktZweierGeraden(a[0].x, a[0].y, b[0].x, b[0].y, F[0].x, 0, F[0].x, 100, &x, &y, kEps))
        return Fehler("FEHLER!", 556, fehler);
    punkte[0][0] = x, punkte[0][1] = y;
    for (size_t k = 1; k < v; ++k) {
        if (std::fabs(AbstandPunktGerade(a[k - 1].x, a[k - 1].y, b[k - 1].x, b[k - 1].y, a[k].x,
                                         a[k].y)) <= kEps) {
            x = a[k].x, y = a[k].y;
        } else if (!SchnittpunktZweierGeraden(a[k - 1].x, a[k - 1].y, b[k - 1].x, b[k - 1].y,
                                              a[k].x, a[k].y, b[k].x, b[k].y, &x, &y, kEps)) {
            return Fehler("FEHLER!", 566, fehler);
        }
        punkte[k][0] = x, punkte[k][1] = y;
    }
    punkte[v][0] = b[v - 1].x, punkte[v][1] = b[v - 1].y;
    return true;
}

bool WindungBauen(Treppen32Daten* t, const Windung& w,
                  void (*linie)(const Treppen32Daten&, double, Randkurve&), const Listen& l,
                  int* fehler) {
    const int N = w.n - 1;
    const Gelaenderdaten seite1 = t->seite1, seite2 = t->seite2;
    std::vector<double> unterA((size_t(N) + 3) * 2), unterB((size_t(N) + 3) * 2);
    auto* ua = reinterpret_cast<double(*)[2]>(unterA.data());
    auto* ub = reinterpret_cast<double(*)[2]>(unterB.data());
    Randkurve innenlinie{};
    bool gut = true;
    if (t->bauart >= 3) {
        gut = UnterkanteAbwickeln(N, w.wangenDicke, *w.aussen, *w.wl, *w.il, w.twl, w.til, ua, fehler) &&
              UnterkanteAbwickeln(N, w.wangenDicke, *w.innen, *w.wl, *w.il, w.twl, w.til, ub, fehler);
        const Flug f{w.wl, w.il, w.aussen, w.innen, w.twl, w.til, w.n, ua, ub};
        for (int i = 0; gut && i < N; ++i)
            gut = StufeErzeugen(17, i, w.wangenDicke, 0, f, l, fehler) &&
                  StufeErzeugen(20, i, w.belagDicke, w.unterschneidung, f, l, fehler);
    } else {
        Randkurve aussenlinie{};
        linie(*t, w.plattenDicke / 2, innenlinie);
        linie(*t, w.breite - w.plattenDicke / 2, aussenlinie);
        const Flug f{w.wl, w.il, &aussenlinie, &innenlinie, w.twl, w.til, w.n};
        for (int i = 0; gut && i < N; ++i)
            gut = StufeErzeugen(19, i, w.plattenDicke, w.unterschneidung, f, l, fehler);
        const double hoehe = TreppeWangenhoehe(w.auftritt, w.steigung, 5, w.unterschneidung, w.belagDicke);
        const double versatz = -std::sin(std::atan2(TreppeSteigung(t), TreppeAuftritt(t))) * w.unterschneidung;
        Gelaenderdaten innen = seite1;
        innen.gelaenderArt = 3;
        gut = gut &&
              WangeEntlangKurve(1, innen, hoehe, w.wangenDicke, versatz, N, innenlinie, *w.wl,
                                *w.il, w.twl, w.til, l, fehler) &&
              WangeEntlangKurve(2, seite2, hoehe, w.wangenDicke, versatz, N, aussenlinie, *w.wl,
                                *w.il, w.twl, w.til, l, fehler);
    }
    const int a1 = seite1.gelaenderArt;
    if (gut && (a1 == 2 || a1 == 19 || (a1 == 3 && w.seite1AuchArt3))) {
        Randkurve pfad = innenlinie;
        if (t->bauart >= 2) linie(*t, seite1.handlaufBreite / 2, pfad);
        Gelaenderdaten block = seite1;
        block.gelaenderArt = 3;
        gut = GelaenderEntlangKurve(1, block, t->bauart, N, pfad, *w.wl, *w.il, w.twl, w.til, l, fehler);
    }
    if (gut && (seite2.gelaenderArt == 2 || seite2.gelaenderArt == 19)) {
        Randkurve pfad;
        linie(*t, w.breite - seite2.handlaufBreite / 2, pfad);
        gut = GelaenderEntlangKurve(2, seite2, t->bauart, N, pfad, *w.wl, *w.il, w.twl, w.til, l, fehler);
    }
    if (!gut) *fehler = 1;
    return gut;
}

}  // namespace treppe
