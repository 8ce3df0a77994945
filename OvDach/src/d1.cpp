// Contours from points, and the per-side queries of the roof dialogs: pitch and eave height of
// the current side, gables, knee walls, the plan angle of a side.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "DachIntern.h"
#include "OvDach.h"
#include "geo.h"

bool KonturAusPunkten(DACH_Struktur* dach, int32_t n, const double* xs, const double* ys) {
    std::vector<double> x(xs, xs + n), y(ys, ys + n);
    if (n > 1 && std::hypot(x[n - 1] - x[0], y[n - 1] - y[0]) <= 1e-6) --n;
    int m = n;
    PolygonPunkteAusduennen(x.data(), y.data(), &m, 1e-6);
    n = m;
    if (n < 1) return false;
    PolygonUmlaufsinnSetzen(0, x.data(), y.data(), n);
    auto* seiten = new (std::nothrow) DACH_Konturseite[n]();
    bool ok = seiten != nullptr;
    for (int32_t i = 0; ok && i < n; ++i) {
        DACH_Konturseite& s = seiten[i];
        s.index = i;
        s.ueberstand = dach->gen.ueberstand;
        s.knicke = new (std::nothrow) DACH_Knick[1]();
        ok = s.knicke != nullptr;
        if (!ok) break;
        s.knickAnzahl = 1;
        s.knicke[0].neigung = dach->gen.neigung;
        s.knicke[0].referenz = -1;
        s.knicke[0].abstandKniestock = dach->gen.kniestockAbstand;
        s.p1[0] = s.p2[0] = x[i];
        s.p1[1] = s.p2[1] = y[i];
    }
    if (!ok) {
        DachMeldung("Es ist nicht genuegend Speicherplatz vorhanden !", "d1", 95);
        for (int32_t i = 0; seiten && i < n; ++i) delete[] seiten[i].knicke;
        delete[] seiten;
        return false;
    }
    DachKonturFreigeben(dach);
    dach->kontur = seiten;
    dach->konturAnzahl = n;
    return true;
}

bool DachAufRechteckReduzieren(DACH_Struktur* dach) {
    if (dach->konturAnzahl <= 2) return false;
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int32_t i = 0; i < dach->konturAnzahl; ++i) {
        x0 = std::min(x0, dach->kontur[i].p1[0]);
        y0 = std::min(y0, dach->kontur[i].p1[1]);
        x1 = std::max(x1, dach->kontur[i].p1[0]);
        y1 = std::max(y1, dach->kontur[i].p1[1]);
    }
    const double x[4] = {x0, x1, x1, x0}, y[4] = {y0, y0, y1, y1};
    if (!KonturAusPunkten(dach, 4, x, y)) return false;
    return DachFormTypInitialisieren(dach) != 0;
}

namespace d1 {
bool IstGiebel(const DACH_Konturseite& s) { return s.knickAnzahl > 0 && std::fabs(s.knicke[0].neigung - 90.0) <= 1e-6; }
}  // namespace d1

OVDACH_API int32_t bZozo32TraufeUeberGrundrissSeite(DACH_Struktur* roof, double* pitch, double* height) {
    if (pitch) *pitch = 90.0;
    if (!DachLebt(roof) || !pitch || !height) return 0;
    int err = 0;
    int32_t kante = -1;
    int32_t f = DachflaecheZurKonturseite(1, roof->aktuelleTraufe, roof, &kante, &err);
    if (f < 0 || kante < 0) return 0;
    *pitch = roof->aussen->flaechen[f].neigung;
    *height = roof->aussen->punkte[roof->aussen->kanten[kante].start].z;
    return 1;
}

OVDACH_API int32_t bZozo32TestTraufenDieserFlaeche(DACH_Struktur* roof) {
    if (!DachLebt(roof)) return 0;
    int err = 0;
    int32_t kante = -1;
    int32_t f = DachflaecheZurKonturseite(1, roof->aktuelleTraufe, roof, &kante, &err);
    if (f < 0) return 0;
    const DACH_Flaeche& fl = roof->aussen->flaechen[f];
    int traufen = 0;
    for (int32_t k = 0; k < fl.kantenAnzahl; ++k) traufen += roof->aussen->kanten[fl.ersteKante + k].art == kKanteTraufe;
    return traufen > 1;
}

OVDACH_API int32_t bZozo32TestTraufenGleicherHoehe(DACH_Struktur* roof, double height) {
    if (!DachLebt(roof)) return 0;
    const double h = height - roof->gen.eindeckungsdicke;
    int flaechen = 0;
    const DachHaut* s = roof->aussen;
    for (int32_t f = 0; f < s->flaechenAnzahl; ++f) {
        const DACH_Flaeche& fl = s->flaechen[f];
        for (int32_t k = 0; k < fl.kantenAnzahl; ++k) {
            const DACH_Kante& e = s->kanten[fl.ersteKante + k];
            if (e.art == kKanteTraufe && std::fabs(s->punkte[e.start].z - h) <= 0.1) {
                ++flaechen;
                break;
            }
        }
    }
    return flaechen > 1;
}

OVDACH_API double dZozo32GetIstGiebelseite(DACH_Struktur* roof, int32_t n) {
    if (!DachLebt(roof) || n < 0 || n >= roof->konturAnzahl) return 0;
    return d1::IstGiebel(roof->kontur[n]) ? 1.0 : 0.0;
}

OVDACH_API double dZozo32GetAbsZumKniestock(DACH_Struktur* roof, int32_t n) {
    if (!DachLebt(roof) || n < 0 || n >= roof->konturAnzahl || roof->kontur[n].knickAnzahl < 1) return 0;
    return roof->kontur[n].knicke[0].abstandKniestock;
}

namespace d1 {
// A side's planes for its knee-wall and eave heights: false where those heights are 0 (a side
// out of range, a vertical first plane, or sprocketed eaves without a second sloped plane).
struct Ebenen {
    const DACH_Konturseite* seite;
    double p1, p2;  // radians
    double t;       // construction thickness
    bool aufschiebung;
};

bool EbenenHolen(const DACH_Struktur* roof, int32_t n, Ebenen* e) {
    if (n < 0 || n >= roof->konturAnzahl || roof->kontur[n].knickAnzahl < 1) return false;
    e->seite = &roof->kontur[n];
    e->p1 = dachgeo::Bogen(e->seite->knicke[0].neigung);
    e->t = roof->gen.konstruktionsdicke;
    e->aufschiebung = roof->art == kDachAufschiebung;
    if (std::fabs(std::cos(e->p1)) < 1e-4) return false;
    if (!e->aufschiebung) return true;
    if (e->seite->knickAnzahl < 2) return false;
    e->p2 = dachgeo::Bogen(e->seite->knicke[1].neigung);
    return std::fabs(std::cos(e->p2)) >= 1e-4;
}
}  // namespace d1

OVDACH_API double dZozo32GetKniestockhoehe(DACH_Struktur* roof, int32_t n) {
    d1::Ebenen e;
    if (!DachLebt(roof) || !d1::EbenenHolen(roof, n, &e)) return 0;
    const DACH_Knick& k = e.seite->knicke[0];
    const double lauf = k.abstandKniestock + e.seite->ueberstand;
    if (e.aufschiebung) {
        const double sp = roof->form.seite[1][2];
        return k.hoehe + sp - (sp / std::tan(e.p1) - lauf) * std::tan(e.p2) - e.t / std::cos(e.p2);
    }
    return std::tan(e.p1) * lauf + k.hoehe - e.t / std::cos(e.p1);
}

double DachTraufhoehe(DACH_Struktur* roof, int32_t n, double basis) {
    d1::Ebenen e;
    if (!d1::EbenenHolen(roof, n, &e)) return 0;
    const DACH_Knick& k = e.seite->knicke[0];
    const double lauf = k.abstandKniestock + e.seite->ueberstand;
    if (e.aufschiebung) {
        const double h1 = k.hoehe, h2 = e.seite->knicke[1].hoehe;
        return ((h2 - h1) / std::tan(e.p1) - lauf) * std::tan(e.p2) + e.t / std::cos(e.p2) + basis - (h2 - h1);
    }
    return e.t / std::cos(e.p1) + basis - std::tan(e.p1) * lauf;
}

namespace d1 {
// In a side's section: the first plane through (0, h1) at the first pitch and the second through
// (run, h2) at the second, both moved by the offset across their slope; the height where they
// meet, or nothing when they do not.
bool KnickSchnitt(const DACH_Konturseite& s, double h1, double h2, double versatz, double* z) {
    const double p1 = dachgeo::Bogen(s.knicke[0].neigung), p2 = dachgeo::Bogen(s.knicke[1].neigung);
    if (std::fabs(std::cos(p1)) < 1e-6 || std::fabs(std::cos(p2)) < 1e-6) return false;
    const double lauf = (h2 - h1) / std::tan(p1);
    const double a1 = std::tan(p1), b1 = h1 + versatz / std::cos(p1);
    const double a2 = std::tan(p2), b2 = h2 - a2 * lauf + versatz / std::cos(p2);
    if (std::fabs(a1 - a2) < 0.001) return false;
    *z = a1 * (b2 - b1) / (a1 - a2) + b1;
    return true;
}
}  // namespace d1

double DachKnickhoeheFuerHoehe2(DACH_Struktur* d, int32_t n, double h1, double h2) {
    if (n < 0 || n >= d->konturAnzahl || d->kontur[n].knickAnzahl < 2) return 0;
    const DACH_Konturseite& s = d->kontur[n];
    if (d->art == kDachAufschiebung) return s.knicke[0].hoehe + h2;
    double z;
    return d1::KnickSchnitt(s, h1, h2, -d->gen.konstruktionsdicke, &z) ? z : DachTraufhoehe(d, n, h1);
}

OVDACH_API double dZozo32KnickhoeheFuerHoehe2(DACH_Struktur* roof, int32_t n, double h1, double h2) {
    return DachLebt(roof) ? DachKnickhoeheFuerHoehe2(roof, n, h1, h2) : 0.0;
}

OVDACH_API double dZozo32GetUnterdachHoeheKnick2(int32_t n, DACH_Struktur* roof) {
    if (!DachLebt(roof) || n < 0 || n >= roof->konturAnzahl || roof->kontur[n].knickAnzahl < 2) return 0;
    const DACH_Konturseite& s = roof->kontur[n];
    const double h1 = s.knicke[0].hoehe, h2 = s.knicke[1].hoehe;
    double z;
    return d1::KnickSchnitt(s, h1, h2, roof->gen.konstruktionsdicke, &z) ? z : h2;
}

OVDACH_API double dZozo32GetTraufhoehe(DACH_Struktur* roof, int32_t n, double base) {
    return DachLebt(roof) ? DachTraufhoehe(roof, n, base) : 0.0;
}

OVDACH_API float Zozo32HoleGrundrisskantenWinkel(DACH_Struktur* roof) {
    if (!DachLebt(roof)) return 500.0f;
    int err = 0;
    int32_t prev, next;
    if (!KonturseiteNachbarn(roof->aktuelleTraufe, &prev, &next, roof, &err)) return 500.0f;
    const double* a = roof->traufen[roof->aktuelleTraufe].p1;
    const double* b = roof->traufen[next].p1;
    if (std::hypot(b[0] - a[0], b[1] - a[1]) < 1e-6) return 500.0f;
    return static_cast<float>(std::atan2(b[1] - a[1], b[0] - a[0]));
}

OVDACH_API int32_t Zozo32lSucheFlaecheZurKonturseite(int32_t side, DACH_Struktur* roof) {
    if (!DachLebt(roof)) return -1;
    int err = 0;
    int32_t kante;
    return DachflaecheZurKonturseite(0, side, roof, &kante, &err);
}

// ---- moving eaves ------------------------------------------------------------------------------

namespace d1 {
// The plan-contour side of an eave edge, or -1.
int32_t PlanSeiteEinerTraufe(int32_t kante, DACH_Struktur* dach) {
    int err = 0;
    int32_t s = KonturseiteEinerTraufe(kante, dach, &err);
    if (s < 0) return -1;
    int32_t p = dach->traufen[s].index;
    return (p >= 0 && p < dach->konturAnzahl) ? p : -1;
}
}  // namespace d1

void TraufenDerFlaecheVerschieben(DACH_Struktur* dach, int32_t flaeche, int32_t seite, double delta) {
    const DachHaut* h = dach->aussen;
    if (flaeche < 0 || flaeche >= h->flaechenAnzahl) return;
    const DACH_Flaeche& f = h->flaechen[flaeche];
    const DACH_Knick* eigene = (seite >= 0 && seite < dach->konturAnzahl && dach->kontur[seite].knickAnzahl > 0)
                                   ? &dach->kontur[seite].knicke[0]
                                   : nullptr;
    for (int32_t k = f.ersteKante; k < f.ersteKante + f.kantenAnzahl; ++k) {
        if (h->kanten[k].art != kKanteTraufe) continue;
        const int32_t p = d1::PlanSeiteEinerTraufe(k, dach);
        if (p < 0 || d1::IstGiebel(dach->kontur[p]) || dach->kontur[p].knickAnzahl < 1) continue;
        DACH_Knick& b = dach->kontur[p].knicke[0];
        b.hoehe += delta;
        if (eigene && eigene != &b && eigene->wert80 > 0.001 && eigene->wert88 > 0.001) {
            b.wert80 = eigene->wert80, b.wert88 = eigene->wert88;
            b.wert96 = eigene->wert96, b.wert104 = eigene->wert104;
        }
    }
    dach->neuBerechnen = 1;
}

OVDACH_API int32_t bZozo32VerschiebeTraufenDieserFlaeche(DACH_Struktur* roof, int32_t side, double delta) {
    if (!DachLebt(roof)) return -1;
    int err = 0;
    int32_t kante;
    int32_t f = DachflaecheZurKonturseite(0, side, roof, &kante, &err);
    if (f < 0) return -1;
    TraufenDerFlaecheVerschieben(roof, f, side < roof->traufAnzahl ? roof->traufen[side].index : side, delta);
    return 1;
}

OVDACH_API int32_t Zozo32TraufenGleicherHoeheVerschieben(DACH_Struktur* roof, double height, double delta) {
    if (!DachLebt(roof)) return 0;
    const DachHaut* h = roof->aussen;
    std::vector<int32_t> flaechen;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        const DACH_Flaeche& fl = h->flaechen[f];
        for (int32_t k = fl.ersteKante; k < fl.ersteKante + fl.kantenAnzahl; ++k) {
            const DACH_Kante& e = h->kanten[k];
            if (e.art == kKanteTraufe && std::fabs(h->punkte[e.start].z - height) <= 0.1 &&
                d1::PlanSeiteEinerTraufe(k, roof) >= 0) {
                flaechen.push_back(f);
                break;
            }
        }
    }
    for (int32_t f : flaechen) TraufenDerFlaecheVerschieben(roof, f, roof->aktuelleTraufe, delta);
    return 1;
}

OVDACH_API int32_t bZozo32TestNurDieseTraufe(DACH_Struktur* roof) {
    if (!DachLebt(roof)) return 0;
    int err = 0;
    int32_t kante;
    int32_t f = DachflaecheZurKonturseite(1, roof->aktuelleTraufe, roof, &kante, &err);
    if (f < 0) return 0;
    const DachHaut* h = roof->aussen;
    const DACH_Flaeche& fl = h->flaechen[f];
    int giebel = 0, andere = 0;
    for (int32_t k = fl.ersteKante; k < fl.ersteKante + fl.kantenAnzahl; ++k) {
        if (h->kanten[k].art != kKanteTraufe) continue;
        const int32_t p = d1::PlanSeiteEinerTraufe(k, roof);
        if (p >= 0 && d1::IstGiebel(roof->kontur[p])) ++giebel;
        else ++andere;
    }
    if (giebel == 0) return andere >= 1;
    const int32_t aktuell = roof->aktuelleTraufe;
    const bool aktuellGiebel = aktuell >= 0 && aktuell < roof->konturAnzahl && d1::IstGiebel(roof->kontur[aktuell]);
    return !aktuellGiebel && andere > 1;
}

OVDACH_API double dZozo32BerechneGrundmasz(int32_t side, DACH_Struktur* roof, double* dimension, int32_t* otherSide) {
    if (otherSide) *otherSide = -1;
    if (!DachLebt(roof) || side < 0 || side >= roof->traufAnzahl) return 0;
    int err = 0;
    int32_t prev, next, kante;
    if (!KonturseiteNachbarn(side, &prev, &next, roof, &err)) return 0;
    const double* a = roof->traufen[side].p1;
    const double* b = roof->traufen[next].p1;
    const double l = std::hypot(b[0] - a[0], b[1] - a[1]);
    if (l < 1e-6) return 0;
    const int32_t f = DachflaecheZurKonturseite(0, side, roof, &kante, &err);
    if (f < 0) return 0;
    const DachHaut* h = roof->aussen;
    const DACH_Flaeche& fl = h->flaechen[f];
    // Distance into the roof (to the left of the side).
    auto tiefe = [&](const DACH_Punkt& p) { return ((p.y - a[1]) * (b[0] - a[0]) - (p.x - a[0]) * (b[1] - a[1])) / l; };
    double ergebnis = -1;
    for (int32_t k = fl.ersteKante; k < fl.ersteKante + fl.kantenAnzahl; ++k) {
        const DACH_Kante& e = h->kanten[k];
        if (std::abs(e.art) != kKanteFirst) continue;
        const double t = tiefe(h->punkte[e.start]);
        if (t > 0 && (ergebnis < 0 || t < ergebnis)) {
            ergebnis = t;
            if (otherSide && e.nachbar >= 0) {
                const DACH_Flaeche& g = h->flaechen[e.nachbar];
                *otherSide = g.konturseite;
            }
        }
    }
    if (ergebnis < 0) {
        for (int32_t k = fl.ersteKante; k < fl.ersteKante + fl.kantenAnzahl; ++k)
            ergebnis = std::max(ergebnis, tiefe(h->punkte[h->kanten[k].start]));
    }
    if (ergebnis < 0) ergebnis = 0;
    if (dimension) *dimension = ergebnis;
    return ergebnis;
}

// ---- shed roofs ----------------------------------------------------------------------------------

void PultdachKonturAnlegen(bool rechnen, double x0, double y0, double x1, double y1, double neigung, double hoehe,
                           double o0, double o3, double o2, double o1, DACH_Struktur* dach, int* err) {
    *err = 0;
    const double x[4] = {x0, x1, x1, x0}, y[4] = {y0, y0, y1, y1};
    if (!KonturAusPunkten(dach, 4, x, y) || dach->konturAnzahl != 4) {
        *err = 1;
        return;
    }
    const double ueberstand[4] = {o0, o1, o2, o3};
    for (int32_t i = 0; i < 4; ++i) {
        DACH_Konturseite& s = dach->kontur[i];
        s.ueberstand = ueberstand[i];
        s.knicke[0] = DACH_Knick{};
        s.knicke[0].hoehe = hoehe;
        s.knicke[0].neigung = i == 0 ? neigung : 90.0;
    }
    dach->neuBerechnen = 1;
    if (!rechnen) return;
    DachFlaechenBerechnen(dach, err);
    if (*err) return;
    DachAnalysieren(dach, err);
    if (!*err) DachInnenflaechenBerechnen(0, dach, err);
    if (*err) DachMeldung("Fehler !", "d1", 1210);
}

OVDACH_API int32_t Zozo32ErzeugePultDach(double pitch, double height, double overhang, DACH_Struktur* templateRoof,
                                         DACH_Struktur* roof) {
    if (!DachLebt(roof) || !DachLebt(templateRoof)) return 0;
    DachListenFreigeben(roof);
    DachGenerellesKopieren(&roof->gen, &templateRoof->gen);
    roof->art = kDachPult;
    int err = 0;
    PultdachKonturAnlegen(true, 0, 0, 200, 200, pitch, height, overhang, 0, 0, 0, roof, &err);
    if (err) return 0;
    roof->aktuelleTraufe = 0;
    return 1;
}

// ---- barrel roofs --------------------------------------------------------------------------------

namespace d1 {
// The barrel's arc through both eave heights, from the form parameters of a four-sided roof.
struct Tonnendaten {
    double radius = 0, hoeheA = 0, hoeheB = 0, halbeSpannweiteA = 0, halbeSpannweiteB = 0, winkel = 0, scheitel = 0;
};

}  // namespace d1

double DachTonnenSpannweite(const DACH_Struktur* d) {
    const auto P = [d](int i) { return d->kontur[i].p1; };
    if (d->form.ausrichtung == 0)
        return std::fabs(dachgeo::AbstandVonGerade(P(1)[0], P(1)[1], P(2)[0], P(2)[1], P(0)[0], P(0)[1]));
    return std::fabs(dachgeo::AbstandVonGerade(P(0)[0], P(0)[1], P(1)[0], P(1)[1], P(3)[0], P(3)[1]));
}

namespace d1 {

// Grows the start radius until the arc, thickened by the construction, reaches past both eave
// lines; the arc's chord runs between the two wall heads.
bool TonnenParameter(const DACH_Struktur* d, Tonnendaten* t) {
    if (d->konturAnzahl < 4 || !d->kontur) return false;
    const DACH_Formparameter& F = d->form;
    const double F16 = F.seite[0][0], F24 = F.seite[0][1], F32 = F.seite[0][2], F40 = F.seite[1][0],
                 F56 = F.seite[1][2];
    const double dicke = d->gen.konstruktionsdicke;
    const double f = DachTonnenSpannweite(d);
    if (f < 1e-6) return false;
    double o = F.wanddicke1;
    double r = f - 2 * o;
    if (r < 0) {
        if (f < 0.5) return false;
        r = f;
        o = 0;
    }
    const double l = F56 - F32;
    const double A = std::sqrt(l * l + r * r);
    double C = F24 - dicke < A / 2 - 1e-6 ? A / 2 : F24 - dicke;
    for (int schritt = 0; schritt < 20; ++schritt) {
        const double x = A / (2 * C);
        const double alpha = std::fabs(x) > 0.999999 ? dachgeo::kPi / 2 : std::asin(x);
        const double I = -o - F16;
        const double H = dicke + C;
        const double G = C * std::cos(alpha);
        const double Fs = (l / A) * G + r / 2;
        const double E = I + H - Fs;
        const double Gz = l / 2 + F32 - (r / A) * G;
        const double D = r + o + F40;
        const double Fss = Fs + H - D;
        double K;
        if (E < 1e-6) {
            K = E;
        } else if (Fss < 1e-6) {
            K = Fss;
        } else {
            t->radius = H;
            t->hoeheA = Gz + std::sqrt(std::max(0.0, H * H - (H - E) * (H - E)));
            t->hoeheB = Gz + std::sqrt(std::max(0.0, H * H - (H - Fss) * (H - Fss)));
            t->halbeSpannweiteA = t->halbeSpannweiteB = (D - I) / 2;
            t->winkel = dachgeo::Grad(std::atan2(t->hoeheB - t->hoeheA, D - I));
            t->scheitel = Gz + H;
            return true;
        }
        C = C - (K / (r / A) - 0.1);
    }
    return false;
}

bool BarrelKnick(DACH_Konturseite* s) {
    auto* k = new (std::nothrow) DACH_Knick[2]();
    if (!k) return false;
    delete[] s->knicke;
    s->knicke = k;
    s->knickAnzahl = 1;
    return true;
}
}  // namespace d1

OVDACH_API int32_t Zozo32GetTonnendachParameter(DACH_Struktur* roof, double* radius, double* hA, double* hB,
                                                double* halfSpanA, double* halfSpanB, double* angle, double* apex) {
    double* aus[7] = {radius, hA, hB, halfSpanA, halfSpanB, angle, apex};
    for (double* p : aus)
        if (p) *p = 0;
    if (!DachLebt(roof)) return 1;
    d1::Tonnendaten t;
    if (!d1::TonnenParameter(roof, &t)) return 1;
    const double werte[7] = {t.radius, t.hoeheA, t.hoeheB, t.halbeSpannweiteA, t.halbeSpannweiteB, t.winkel, t.scheitel};
    for (int i = 0; i < 7; ++i)
        if (aus[i]) *aus[i] = werte[i];
    return 0;
}

OVDACH_API int32_t Zozo32ErzeugeTonnendach(DACH_Struktur* roof) {
    return DachLebt(roof) ? DachTonnendachErzeugen(roof) : 0;
}

int32_t DachTonnendachErzeugen(DACH_Struktur* roof) {
    if (roof->konturAnzahl != 4 || !roof->kontur) return 0;
    roof->gen.mansardZustand = 0;
    d1::Tonnendaten t;
    if (!d1::TonnenParameter(roof, &t)) return 0;
    for (int32_t i = 0; i < 4; ++i)
        if (!d1::BarrelKnick(&roof->kontur[i])) {
            DachMeldung("Es ist nicht genuegend Speicherplatz vorhanden !", "d1", 1290);
            return 0;
        }
    const DACH_Formparameter& F = roof->form;
    const bool quer = F.ausrichtung != 0;
    // Form values: 16 and 40 the barrel sides' overhangs, 64 and 88 the gables'.
    const int32_t a = quer ? 3 : 0, b = quer ? 1 : 2, g1 = quer ? 2 : 3, g2 = quer ? 0 : 1;
    const double tanW = std::tan(dachgeo::Bogen(t.winkel));
    auto tonne = [&](int32_t seite, double ueberstand, double neigung, double hoehe, double halb, double w128) {
        DACH_Konturseite& s = roof->kontur[seite];
        s.ueberstand = ueberstand;
        DACH_Knick& k = s.knicke[0];
        k.art = 16;
        k.neigung = neigung;
        k.hoehe = hoehe;
        k.abstandKniestock = F.wanddicke1;
        k.radius = t.radius;
        k.halbeSpannweite = halb;
        k.wert128 = w128;
        k.wert120 = F.seite[2][1];
    };
    auto giebel = [&](int32_t seite, double ueberstand) {
        DACH_Konturseite& s = roof->kontur[seite];
        s.ueberstand = ueberstand;
        s.knicke[0].neigung = 90;
        s.knicke[0].abstandKniestock = F.wanddicke2;
    };
    tonne(a, F.seite[0][0], t.winkel, t.hoeheA, t.halbeSpannweiteA, tanW * t.halbeSpannweiteA);
    tonne(b, F.seite[1][0], -t.winkel, t.hoeheB, t.halbeSpannweiteB, -tanW * t.halbeSpannweiteB);
    giebel(g1, F.seite[2][0]);
    giebel(g2, F.seite[3][0]);
    roof->neuBerechnen = 1;
    return 1;
}
