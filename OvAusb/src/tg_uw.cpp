// U-shaped winding stair: a first leg, a half turn through winders around a well, and a third
// leg back beside the first. The stair is laid out with the first leg running up the y axis,
// its outer edge on x = 0, turning left.
#include <algorithm>
#include <cmath>
#include <vector>

#include "TreppenWindung.h"

namespace tg_uw_impl {

const char kQuelle[] = "tg_uw";
const char kTitel[] = "Halbgewendelte Treppe";
constexpr double kEps = 1e-6;

struct Kurven {
    Randkurve innen{}, aussen{}, lauflinie{}, innenlinie{};
};

bool Gescheitert(const char* text, int zeile, int* fehler) {
    treppe::Meldung(text, kQuelle, zeile);
    *fehler = 1;
    return false;
}

// The line x from the inner edge towards the outer one.
void Linie(const Treppen32Daten& t, double x, Randkurve& k) {
    const TreppeUWendel& u = t.uWendel;
    treppe::UWendelRand(u.laufbreiteAussen, u.drehpunktVersatz + x, u.laengeAntritt, u.breite,
                        u.laengeAustritt, u.drehpunktVersatz, k);
}

// The tread whose middle lies nearest to station M; `streng` lets a later tread win only when
// it is nearer by more than the tolerance.
int NaechsteStufe(const StufenTeilung* t, int N, double M, bool streng) {
    int beste = 0;
    double abstand = 1e300;
    for (int i = 0; i < N; ++i) {
        const double d = std::fabs(t[i].station + t[i].auftritt / 2 - M);
        if (streng ? d < abstand - kEps : d < abstand) {
            abstand = d;
            beste = i;
        }
    }
    return beste;
}

// The middle station of the turn and the walking line's first two arcs.
struct Wende {
    int i = -1, j = -1;
    double M = 0;
};

bool WendeFinden(const Randkurve& wl, Wende& w) {
    for (int e = 0; e < wl.anzahl; ++e) {
        if (wl.elemente[e].kurvenArt != 2) continue;
        if (w.i < 0) w.i = e;
        else if (w.j < 0) w.j = e;
    }
    if (w.i < 0) return false;
    if (w.j < 0) w.M = treppe::ElementMitteStation(w.i, wl);
    else if (w.j == w.i + 2) w.M = treppe::ElementMitteStation(w.i + 1, wl);
    else if (w.j == w.i + 1) w.M = wl.elemente[w.j].station;
    else return false;
    return true;
}

// Both lines divided as the walking line, then the turn found on it.
bool Gleichteilung(int N, Kurven& k, StufenTeilung* twl, StufenTeilung* til, Wende& w,
                   int* fehler) {
    k.lauflinie.auftritt = k.lauflinie.laenge / N;
    k.innenlinie.auftritt = k.innenlinie.laenge / N;
    const double g = k.lauflinie.auftritt;
    for (int i = 0; i < N; ++i) twl[i] = til[i] = {i * g, g, 0};
    if (WendeFinden(k.lauflinie, w)) return true;
    *fehler = 1;
    return false;
}

bool ZweiEcken(int N, double x, Kurven& k, StufenTeilung* twl, StufenTeilung* til, int a,
               int* fehler) {
    Wende w;
    if (!Gleichteilung(N, k, twl, til, w, fehler)) return false;
    const int f = NaechsteStufe(twl, N, w.M, false);
    const double h = w.M - (twl[f].station + twl[f].auftritt / 2);
    const int g2 = h > 2 ? std::min(f + 1, N - 1) : f;
    const int o = NaechsteStufe(twl, N, treppe::ElementMitteStation(w.i, k.lauflinie), false);
    if (!treppe::VerziehungBerechnen(N, a, std::min(o, f), 0, f, x, k.lauflinie, k.innenlinie,
                                     twl, til, fehler))
        return false;
    if (w.j < 0) return true;
    const int t = NaechsteStufe(twl, N, treppe::ElementMitteStation(w.j, k.lauflinie), false);
    return treppe::VerziehungBerechnen(N, a, std::max(t, g2), g2, N - 1, x, k.lauflinie,
                                       k.innenlinie, twl, til, fehler);
}

bool EineEcke(int N, double x, Kurven& k, StufenTeilung* twl, StufenTeilung* til, int a,
              int* fehler) {
    Wende w;
    if (!Gleichteilung(N, k, twl, til, w, fehler)) return false;
    const int f = NaechsteStufe(twl, N, w.M, true);
    return treppe::VerziehungBerechnen(N, 2 * a, f, 0, N - 1, x, k.lauflinie, k.innenlinie, twl,
                                       til, fehler);
}

// One 180 degree corner for a narrow well, two 90 degree corners for a wide one.
bool Verziehen(int N, double L, double x, Kurven& k, StufenTeilung* twl, StufenTeilung* til,
               int a, int* fehler) {
    const double g = k.lauflinie.laenge / N;
    if (x >= -1e-5) {
        if (L <= 2 * g && L <= 30) return EineEcke(N, x, k, twl, til, a, fehler);
        return ZweiEcken(N, 0, k, twl, til, a, fehler);
    }
    if (L <= 2 * g && L <= 30) return EineEcke(N, 2, k, twl, til, a, fehler);
    return ZweiEcken(N, g / 5, k, twl, til, a, fehler);
}

// The smallest going 10 cm further out than the inner line, interpolated toward the walking line.
double KleinsterAuftritt(int N, double g, double s, const StufenTeilung* til) {
    double J = 1e300;
    for (int i = 0; i < N; ++i) J = std::min(J, til[i].auftritt + (g - til[i].auftritt) * s);
    return J;
}

bool Vorbereiten(Treppen32Daten* t, Kurven& k, std::vector<StufenTeilung>& twl,
                 std::vector<StufenTeilung>& til, int* fehler) {
    using namespace treppe;
    TreppeUWendel& u = t->uWendel;
    *fehler = 0;
    if (TreppeAuftritt(t) < kEps) return Gescheitert("Fehler: Auftrittsflaeche = 0", 200, fehler);
    if (TreppeSteigung(t) < kEps) return Gescheitert("Fehler: Steigungshoehe = 0", 202, fehler);
    k = Kurven{};
    TreppeLaufbreitenAnpassen(t);
    const int n = int(u.anzSteigungen);
    if (n < 3) return Gescheitert("zu wenig Stufen !", 208, fehler);
    u.steigung = u.hoehe / n;
    const double d = u.laufbreiteAussen, e = u.drehpunktVersatz;
    if (u.laengeAntritt < d + e + 20 - kEps) {
        u.laengeAntritt = d + e + 20;
        TreppenMeldungTexte(kTitel, "Die Länge am Antritt wird auf das Mindestmaß verlängert");
    }
    if (u.laengeAustritt < d + e + 20 - kEps) {
        u.laengeAustritt = d + e + 20;
        TreppenMeldungTexte(kTitel, "Die Länge am Austritt wird auf das Mindestmaß verlängert");
    }
    for (double breite : {t->laufbreite, d}) {
        u.augeBreite = u.breite - 2 * breite;
        if (u.augeBreite < 10 - kEps) {
            u.augeBreite = 10;
            u.breite = 2 * breite + 10;
            TreppenMeldungTexte(kTitel, "Das Podestauge wird auf das Mindestmaß gesetzt");
        }
    }
    double m = u.mindestAuftritt;
    if (d / 2 - 5 < 19) m = m * 5 / 15;
    const double r = d / 2 + e;
    UWendelLauflinie(d, r, u.laengeAntritt, u.breite, u.laengeAustritt, e, k.lauflinie);
    k.lauflinie.steigung = u.steigung;
    const int N = n - 1;
    u.auftritt = k.lauflinie.auftritt = k.lauflinie.laenge / N;
    const bool eng = r - 5 < 5;
    const double ri = eng ? d / 8 + e : 5 + e, q = eng ? r - d / 8 : r - 5;
    UWendelLauflinie(d, ri, u.laengeAntritt, u.breite, u.laengeAustritt, e, k.innenlinie);
    k.innenlinie.steigung = u.steigung;
    k.innenlinie.auftritt = TreppeAuftritt(t);
    UWendelRand(d, e, u.laengeAntritt, u.breite, u.laengeAustritt, e, k.innen);
    UWendelRand(d, d + e, u.laengeAntritt, u.breite, u.laengeAustritt, e, k.aussen);

    const double g = k.lauflinie.auftritt;
    const double E = std::max(m, g / 2.9), s = 10 / q, Dm = g - (g - E) * r / q;
    const double L = k.innen.anzahl > 1 ? ElementLaenge(k.innen.elemente[1]) : 0;
    int w = N % 2 == 0 ? 3 : 2;
    double beste = 1e30, J = 0;
    bool fertig = false;
    for (int versuch = 0; versuch < 4; ++versuch, ++w) {
        int f = 0;
        const double x = Dm < -1e-5 ? -1 : Dm;
        Verziehen(N, L, x, k, twl.data(), til.data(), w, &f);
        J = KleinsterAuftritt(N, g, s, til.data());
        if (J > E - kEps || std::fabs(beste - J) < 0.5) {
            fertig = true;
            break;
        }
        beste = J;
    }
    if (!fertig) --w;
    if (m > J) {
        int f = 0;
        Verziehen(N, L, -10, k, twl.data(), til.data(), w, &f);
        J = KleinsterAuftritt(N, g, s, til.data());
    }
    if (J < 1) {
        // The winders cannot keep a usable going: both lines are divided equally.
        StufenGleichVerteilen(N, &k.lauflinie, &k.innenlinie, nullptr, twl.data(), til.data(),
                              nullptr);
    }
    return true;
}

}  // namespace tg_uw_impl

namespace treppe {

void UWendelLauflinie(double d, double r, double c, double v, double f, double e, Randkurve& k) {
    k = Randkurve{};
    double g = c - d - e;
    const double x0 = r - d - e;
    if (g > tg_uw_impl::kEps) KurveGerade(k, x0, 0, 90, g, 0);
    else g = 0;
    double x, y, richtung;
    KurveBogen(k, x0, g, 90, r, 90, 3);
    KurvenEnde(k, &x, &y, &richtung);
    const double w = v - 2 * (d + e);
    if (w > tg_uw_impl::kEps) {
        KurveGerade(k, x, y, 180, w, 0);
        KurvenEnde(k, &x, &y, &richtung);
    }
    KurveBogen(k, x, y, 180, r, 90, 3);
    KurvenEnde(k, &x, &y, &richtung);
    if (f - d - e > tg_uw_impl::kEps) KurveGerade(k, x, y, 270, f - d - e, 0);
}

void UWendelRand(double d, double b, double c, double v, double f, double e, Randkurve& k) {
    k = Randkurve{};
    const double l1 = c - d - e + b, w1 = v - 2 * (d + e - b), l3 = f - d - e + b;
    const double x0 = b - d - e;
    KurveGerade(k, x0, 0, 90, l1, 0);
    KurveGerade(k, x0, l1, 180, w1, 0);
    KurveGerade(k, x0 - w1, l1, 270, l3, 0);
}

double UWendelAuftritt(Treppen32Daten* t) {
    TreppeUWendel& u = t->uWendel;
    Randkurve k;
    const double d = u.laufbreiteAussen, e = u.drehpunktVersatz;
    UWendelLauflinie(d, d / 2 + e, u.laengeAntritt, u.breite, u.laengeAustritt, e, k);
    u.lauflinienLaenge = k.laenge;
    if (u.anzSteigungen < 1 + tg_uw_impl::kEps) return 29;
    return k.laenge / (u.anzSteigungen - 1);
}

// What the flight needs beyond the walking line it has, added to one leg.
double UWendelLaufLaenge(Treppen32Daten* t, double bein) {
    UWendelAuftritt(t);
    const TreppeUWendel& u = t->uWendel;
    return (u.anzSteigungen - 1) * u.auftritt + bein - u.lauflinienLaenge;
}

double UWendelLaufLaenge1(Treppen32Daten* t) { return UWendelLaufLaenge(t, t->uWendel.laengeAntritt); }

double UWendelLaufLaenge3(Treppen32Daten* t) { return UWendelLaufLaenge(t, t->uWendel.laengeAustritt); }

void UWendelAugeAnpassen(int flag, Treppen32Daten* t) {
    TreppeUWendel& u = t->uWendel;
    u.augeBreite = u.breite - 2 * t->laufbreite;
    if (flag) {
        for (int runde = 0; runde < 10000 && u.augeBreite < 10 - tg_uw_impl::kEps &&
                            t->laufbreiteLicht - 1 > 71;
             ++runde) {
            t->laufbreiteLicht -= 1;
            TreppeLaufbreitenAnpassen(t);
            u.augeBreite = u.breite - 2 * t->laufbreite;
        }
    }
    if (u.augeBreite < 10 - tg_uw_impl::kEps) {
        u.augeBreite = 10;
        u.breite = 2 * t->laufbreite + 10;
        TreppenMeldungTexte(tg_uw_impl::kTitel, "Das Podestauge wird auf das Mindestmaß gesetzt");
    }
}

int UWendelStandard(Treppen32Daten* t, int kind) {
    if (kind != 6 && kind != 7 && kind != 10 && kind != 11) return 0;
    const bool holz = kind == 6 || kind == 10;
    TreppeUWendel& u = t->uWendel;
    t->laufbreiteLicht = 100;
    t->laufbreite = 112;
    t->niveauAntritt = 0;
    u.lauflinienLaenge = 0;
    u.laengeAntritt = 250;
    u.breite = 240;
    u.laengeAustritt = 250;
    u.belagDicke = 4;
    u.anzSteigungen = 0;
    u.auftritt = 0;
    u.unterschneidung = 4;
    u.drehpunktVersatz = 0;
    u.mindestAuftritt = 10;
    u.wert312 = 6;
    u.hoeheZugabe = u.laufbreite = u.laufbreiteAussen = 0;
    u.wangenDicke = holz ? 5.5 : 12;
    u.wangenEinstand = holz ? 2 : 0.5;
    const double werte[2][6] = {{4, 4, 4, -4, 4, 4}, {10, 0, 0, 0, 0, 0}};
    for (int i = 0; i < 6; ++i) u.wert352[i + 1] = werte[holz ? 0 : 1][i];
    GeradeGelaenderVorgaben(t, holz);
    for (Gelaenderdaten* s : {&t->seite1, &t->seite2}) {
        s->fusslaufAbstand = holz ? 0 : 12;
        s->fusslaufDicke = holz ? 0 : 1;
        s->pfostenBreite = holz ? 12 : 3;
    }
    if (!holz) t->seite1.stabForm = 2;
    t->seite2.stabForm = holz ? 1 : 2;
    return 1;
}

void UWendeltreppe(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                   PolyKoor** koordinaten, int* fehler) {
    using namespace tg_uw_impl;
    TreppeUWendel& u = t->uWendel;
    const Listen l{anzElemente, elemente, anzKoor, koordinaten};
    *fehler = 0;
    if (!AnzahlBaubar(u.anzSteigungen, kQuelle, 400)) {
        *fehler = 1;
        return;
    }
    const size_t plaetze = size_t(std::max(0.0, u.anzSteigungen)) + 2;
    std::vector<StufenTeilung> twl(plaetze), til(plaetze);
    Kurven k;
    if (!Vorbereiten(t, k, twl, til, fehler)) return;
    const int n = int(u.anzSteigungen);
    if (t->bauart < 1 || t->bauart > 4) {
        Gescheitert("Unbekannter Treppentyp im Programm ** treppe_gerade_3d **", 420, fehler);
        return;
    }
    const int ab = *anzElemente;
    const Windung windung{&k.lauflinie, &k.innenlinie, &k.innen, &k.aussen, twl.data(), til.data(), n,
                          u.laufbreiteAussen, u.belagDicke, u.wangenDicke, u.wangenDicke,
                          u.unterschneidung, u.auftritt, u.steigung, false};
    if (!WindungBauen(t, windung, tg_uw_impl::Linie, l, fehler)) {
        Meldung("Fehler!", kQuelle, 480);
        return;
    }
    for (int i = ab; i < *anzElemente; ++i) {
        PolyEle* p = TreppeElement(i, elemente);
        if (!p) {
            *fehler = 1;
            return;
        }
        pele_rotate(0, 0, -90, p);
        pele_translate(-(u.laengeAntritt - t->rahmenLaenge), 0, -u.belagDicke, p);
    }
}

}  // namespace treppe
