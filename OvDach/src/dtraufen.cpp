// The eave contour: the plan contour straightened (nearly parallel sides made parallel, nearly
// collinear ones put on one line), each side's eave corner where the overhang outlines of the
// side and its predecessor meet, sides that vanish under their overhangs dropped, and the
// horizontal cut of a roof limited in height.
#include <cmath>
#include <new>
#include <vector>

#include "DachIntern.h"
#include "geo.h"

namespace dtraufen {
double Normiert360(double w) {
    if (w > 360.0 - 1e-6) w -= 360.0;
    if (w < -1e-6) w += 360.0;
    return w;
}

// Smallest signed difference of two directions, in (-180, 180].
double Differenz(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

// Gives element j its own break array of count + extra breaks, the first count copied.
bool KnickeKopieren(const DACH_Konturseite& src, int extra, DACH_Konturseite* dst) {
    int32_t n = std::max(src.knickAnzahl, 0);
    DACH_Knick* k = new (std::nothrow) DACH_Knick[static_cast<size_t>(n + extra) + (n + extra == 0 ? 1 : 0)]();
    if (!k) return false;
    for (int32_t i = 0; i < n; ++i) k[i] = src.knicke[i];
    dst->knicke = k;
    dst->knickAnzahl = n;
    return true;
}

bool EckeAusVersatz(const DACH_Konturseite& p, const DACH_Konturseite& i, const DACH_Konturseite& s,
                    const double* (*punkt)(const DACH_Konturseite&), double vorzeichen, double* out) {
    const double* a = punkt(p);
    const double* b = punkt(i);
    const double* c = punkt(s);
    double x1, y1, x2, y2, x3, y3, x4, y4;
    if (!StreckeParallelVerschieben(a[0], a[1], b[0], b[1], vorzeichen * p.ueberstand, 1e-6, &x1, &y1, &x2, &y2))
        return false;
    if (!StreckeParallelVerschieben(b[0], b[1], c[0], c[1], vorzeichen * i.ueberstand, 1e-6, &x3, &y3, &x4, &y4))
        return false;
    return SchnittpunktZweierGeraden(x1, y1, x2, y2, x3, y3, x4, y4, &out[0], &out[1], 1e-6) != 0;
}

const double* Grundriss(const DACH_Konturseite& k) { return k.p1; }
const double* Traufe(const DACH_Konturseite& k) { return k.p2; }

// Cuts every side's breaks at the cut height (only for a roof limited in height).
void HorizontalSchneiden(DACH_Struktur* dach) {
    double h = dach->gen.schnitthoehe;
    double u = 1e300;
    for (int32_t i = 0; i < dach->traufAnzahl; ++i)
        if (dach->traufen[i].knickAnzahl > 0) u = std::min(u, dach->traufen[i].knicke[0].hoehe);
    for (int32_t i = 0; i < dach->traufAnzahl; ++i) {
        DACH_Konturseite& k = dach->traufen[i];
        if (k.knickAnzahl < 1 || k.knicke[0].art == 5) continue;
        int32_t behalten = k.knickAnzahl;
        for (int32_t b = 0; b < k.knickAnzahl; ++b) {
            double kh = k.knicke[b].hoehe;
            if (std::fabs(kh - h) <= 0.001) {
                if (b == 0) {
                    k.knicke[0].hoehe = u;
                    behalten = 1;
                } else {
                    behalten = b;
                }
                break;
            }
            if (kh > h + 0.001) {
                behalten = b;
                break;
            }
        }
        DACH_Knick& neu = k.knicke[behalten];
        double vorher = neu.neigung;
        double unten = behalten > 0 ? k.knicke[behalten - 1].neigung : 0.0;
        neu = DACH_Knick{};
        neu.hoehe = h;
        neu.neigung = std::fabs(unten - vorher) <= 0.001 ? 6.0 : 5.0;
        k.knickAnzahl = behalten + 1;
    }
}
}  // namespace dtraufen

void KonturRichtungenAngleichen(double* x, double* y, int n, double schritt, double tol) {
    if (n < 2) return;
    std::vector<double> laenge(n), richtung(n, 0.0);
    std::vector<char> fertig(n, 0);
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        laenge[i] = std::hypot(x[j] - x[i], y[j] - y[i]);
        if (laenge[i] < 1e-6) {
            fertig[i] = 1;
            continue;
        }
        richtung[i] = std::round(dachgeo::Grad(std::atan2(y[j] - y[i], x[j] - x[i])) / schritt) * schritt;
    }
    for (int i = 0; i < n; ++i) {
        if (fertig[i]) continue;
        for (int j = i + 1; j < n; ++j) {
            if (fertig[j]) continue;
            double d = dtraufen::Differenz(richtung[j], richtung[i]);
            if (std::fabs(d) < schritt) {
                richtung[j] = richtung[i];
            } else if (std::fabs(std::fabs(d) - 180.0) < schritt) {
                richtung[j] = dtraufen::Normiert360(richtung[i] + 180.0);
            } else {
                continue;
            }
            fertig[j] = 1;
        }
        fertig[i] = 1;
    }
    for (int i = 0; i < n; ++i) {
        if (laenge[i] < 1e-6) continue;
        double ci = std::cos(dachgeo::Bogen(richtung[i])), si = std::sin(dachgeo::Bogen(richtung[i]));
        for (int j = i + 1; j < n; ++j) {
            if (laenge[j] < 1e-6 || std::fabs(dtraufen::Differenz(richtung[j], richtung[i])) > 1e-6) continue;
            // Signed distance of j's start from side i's line, to the right of its direction.
            double d = (x[j] - x[i]) * si - (y[j] - y[i]) * ci;
            if (std::fabs(d) <= tol) {
                x[j] -= d * si;
                y[j] += d * ci;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        double ai = dachgeo::Bogen(richtung[i]), aj = dachgeo::Bogen(richtung[j]);
        if (laenge[i] < 1e-6 || laenge[j] < 1e-6) continue;
        double xs, ys;
        if (SchnittpunktZweierGeraden(x[i], y[i], x[i] + std::cos(ai) * 100.0, y[i] + std::sin(ai) * 100.0, x[j], y[j],
                                      x[j] + std::cos(aj) * 100.0, y[j] + std::sin(aj) * 100.0, &xs, &ys, 1e-6)) {
            x[j] = xs;
            y[j] = ys;
        }
    }
}

void DachkonturenBerechnen(int mode, DACH_Struktur* dach, int* err) {
    DachkonturenBerechnenMitToleranz(mode, 0.2, 0.05, dach, err);
}

void DachkonturenBerechnenMitToleranz(int mode, double schritt, double tol, DACH_Struktur* dach, int* err) {
    *err = 1;
    const int d = dach->gen.horizontalBegrenzen == 1 ? 1 : 0;
    int e = 0;
    if (mode == 1) {
        DachTraufenFreigeben(dach);
        int32_t n = dach->konturAnzahl;
        std::vector<double> x(n), y(n);
        for (int32_t i = 0; i < n; ++i) x[i] = dach->kontur[i].p1[0], y[i] = dach->kontur[i].p1[1];
        KonturRichtungenAngleichen(x.data(), y.data(), n, schritt, tol);
        for (int32_t i = 0; i < n; ++i) dach->kontur[i].p1[0] = x[i], dach->kontur[i].p1[1] = y[i];
        if (n < 3) return;
        for (int32_t j = 0; j < n; ++j) {
            DACH_Konturseite* t = pDachkonturenZeiger(j, dach, &e);
            if (!t) return;
            *t = dach->kontur[j];
            t->knicke = nullptr;
            if (!dtraufen::KnickeKopieren(dach->kontur[j], d, t)) {
                DachMeldung("calloc fehler!", "dtools", 780);
                return;
            }
            t->index = j;
            dach->traufAnzahl = j + 1;
        }
    }
    const int32_t n = dach->traufAnzahl;
    if (n < 3) return;
    DACH_Konturseite* t = dach->traufen;
    std::vector<double> ex(n), ey(n);
    std::vector<int> marke(n, 1);
    for (int32_t i = 0; i < n; ++i) {
        double ecke[2];
        if (!dtraufen::EckeAusVersatz(t[(i + n - 1) % n], t[i], t[(i + 1) % n], dtraufen::Grundriss, 1.0, ecke)) return;
        ex[i] = ecke[0];
        ey[i] = ecke[1];
    }
    int fehler = 0;
    PolygonSchleifenEntfernen(ex.data(), ey.data(), marke.data(), n, 1e-6, &fehler);
    if (fehler) return;
    int32_t rest = 0;
    for (int32_t i = 0; i < n; ++i) {
        t[i].p2[0] = ex[i];
        t[i].p2[1] = ey[i];
        if (!marke[i]) t[i].index = -1;
        else ++rest;
    }
    if (rest < 3) return;
    if (rest < n) {
        int32_t z = 0;
        for (int32_t i = 0; i < n; ++i) {
            if (!marke[i]) {
                delete[] t[i].knicke;
                t[i].knicke = nullptr;
                continue;
            }
            if (z != i) {
                t[z] = t[i];
                t[i].knicke = nullptr;
            }
            ++z;
        }
        dach->traufAnzahl = rest;
        for (int32_t i = 0; i < rest; ++i) {
            double ecke[2];
            if (!dtraufen::EckeAusVersatz(t[(i + rest - 1) % rest], t[i], t[(i + 1) % rest], dtraufen::Traufe, -1.0,
                                          ecke))
                return;
            ex[i] = ecke[0];
            ey[i] = ecke[1];
        }
        for (int32_t i = 0; i < rest; ++i) t[i].p1[0] = ex[i], t[i].p1[1] = ey[i];
    }
    // Thinning of the eave corners at 0.01 cm.
    const int32_t m = dach->traufAnzahl;
    std::vector<int> halten(m, 1);
    for (int32_t i = 1; i < m; ++i) {
        const DACH_Konturseite& a = t[i - 1];
        const DACH_Konturseite& b = t[i];
        const DACH_Konturseite& c = t[(i + 1) % m];
        if (i == m - 1 && std::hypot(b.p2[0] - t[0].p2[0], b.p2[1] - t[0].p2[1]) <= 0.01) continue;
        double dl = dachgeo::AbstandVonGerade(a.p2[0], a.p2[1], c.p2[0], c.p2[1], b.p2[0], b.p2[1]);
        double dv = std::hypot(b.p2[0] - a.p2[0], b.p2[1] - a.p2[1]);
        halten[i] = dl > 0.01 && dv > 0.01;
    }
    int32_t z = 0;
    for (int32_t i = 0; i < m; ++i) {
        if (!halten[i]) {
            delete[] t[i].knicke;
            t[i].knicke = nullptr;
            continue;
        }
        if (z != i) {
            DACH_Konturseite neu = t[i];
            neu.knicke = nullptr;
            if (!dtraufen::KnickeKopieren(t[i], d, &neu)) {
                DachMeldung("Es ist nicht genuegend Speicherplatz frei !", "dtools", 860);
                return;
            }
            delete[] t[z].knicke;
            delete[] t[i].knicke;
            t[i].knicke = nullptr;
            t[z] = neu;
        }
        ++z;
    }
    if (z < 3) return;
    dach->traufAnzahl = z;
    if (d == 1 && dach->gen.schnitthoehe > 0.001) dtraufen::HorizontalSchneiden(dach);
    *err = 0;
}
