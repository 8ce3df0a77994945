// L-shaped winding stair: a first leg, a quarter turn through winders and a second leg. The
// stair is laid out with the first leg running up the y axis, its outer edge on x = 0, turning
// left.
#include <algorithm>
#include <cmath>
#include <vector>

#include "TreppenWindung.h"

namespace tg_lw_impl {

const char kQuelle[] = "tg_lw";
constexpr double kEps = 1e-6;
const char kTitel[] = "Viertelgewendelte Treppe";

struct Kurven {
    Randkurve innen{}, aussen{}, lauflinie{}, innenlinie{};
};

bool Gescheitert(const char* text, int zeile, int* fehler) {
    treppe::Meldung(text, kQuelle, zeile);
    *fehler = 1;
    return false;
}

// The walking line as the record gives it: a = total run width, r = a / 2 + offset.
void Lauflinie(const TreppeLWendel& w, Randkurve& k) {
    const double a = w.laufbreiteAussen, c = w.lauflinienAbstand;
    treppe::LWendelLauflinie(a, a / 2 + c, w.schenkel1, w.schenkel2, c, k);
}

// The line x from the inner edge towards the outer one.
void Linie(const Treppen32Daten& t, double x, Randkurve& k) {
    const TreppeLWendel& w = t.lWendel;
    treppe::LWendelKante(w.laufbreiteAussen, w.lauflinienAbstand + x, w.schenkel1, w.schenkel2,
                         w.lauflinienAbstand, k);
}

// The smallest inner going, scaled out to the check radius q.
double KleinsterAuftritt(int N, double faktor, const StufenTeilung* til) {
    double j = 1e300;
    for (int i = 0; i < N; ++i) j = std::min(j, til[i].auftritt * faktor);
    return j;
}

bool Verteilen(Treppen32Daten* t, Kurven& k, std::vector<StufenTeilung>& tW,
               std::vector<StufenTeilung>& tI, int* fehler) {
    using namespace treppe;
    TreppeLWendel& w = t->lWendel;
    *fehler = 0;
    if (TreppeAuftritt(t) < kEps) return Gescheitert("Fehler: Auftrittsflaeche = 0", 100, fehler);
    if (TreppeSteigung(t) < kEps) return Gescheitert("Fehler: Steigungshoehe = 0", 102, fehler);
    TreppeLaufbreitenAnpassen(t);
    const int n = int(w.anzSteigungen);
    if (n < 3) return Gescheitert("zu wenig Stufen !", 106, fehler);
    w.steigung = w.hoehe / n;
    const double a = w.laufbreiteAussen, c = w.lauflinienAbstand;
    const double kk = w.innenlinienTeiler > kEps ? a / w.innenlinienTeiler : a / 6;
    if (w.schenkel1 < c + a + 12 - kEps) {
        w.schenkel1 = c + a + 12;
        TreppenMeldung(61740, 61741, kTitel, "Die Länge am Antritt wird auf das Mindestmaß verlängert");
    }
    if (w.schenkel2 < c + a + 12 - kEps) {
        w.schenkel2 = c + a + 12;
        TreppenMeldung(61740, 61742, kTitel, "Die Länge am Austritt wird auf das Mindestmaß verlängert");
    }
    const double l1 = w.schenkel1, l2 = w.schenkel2;
    const int N = n - 1;
    LWendelLauflinie(a, a / 2 + c, l1, l2, c, k.lauflinie);
    k.lauflinie.steigung = TreppeSteigung(t);
    w.auftritt = k.lauflinie.auftritt = k.lauflinie.laenge / N;
    LWendelLauflinie(a, kk + c, l1, l2, c, k.innenlinie);
    k.innenlinie.steigung = TreppeSteigung(t);
    k.innenlinie.auftritt = TreppeAuftritt(t);
    LWendelKante(a, c, l1, l2, c, k.innen);
    LWendelKante(a, c + a, l1, l2, c, k.aussen);
    const double gMin = a / 2 - kk < 19 ? w.mindestAuftritt * kk / 15 : w.mindestAuftritt;
    const double faktor = (c + 15) / (kk + c);
    double J = 0;
    for (int versuch = 0; versuch < 5; ++versuch) {
        k.lauflinie.auftritt = k.lauflinie.laenge / N;
        k.innenlinie.auftritt = k.innenlinie.laenge / N;
        const double g = k.lauflinie.auftritt;
        for (int j = 0; j < N; ++j) tW[size_t(j)] = tI[size_t(j)] = {j * g, g, 0};
        int arc = -1;
        for (int e = 0; e < k.lauflinie.anzahl && arc < 0; ++e)
            if (k.lauflinie.elemente[e].kurvenArt == 2) arc = e;
        const double mitte = ElementMitteStation(arc, k.lauflinie);
        int beste = 0;
        for (int j = 1; j < N; ++j)
            if (std::fabs(tW[size_t(j)].station + g / 2 - mitte) <
                std::fabs(tW[size_t(beste)].station + g / 2 - mitte))
                beste = j;
        int f = 0;
        VerziehungBerechnen(N, versuch + 3 - N % 2, beste, 0, N - 1, 0, k.lauflinie, k.innenlinie,
                            tW.data(), tI.data(), &f);
        J = KleinsterAuftritt(N, faktor, tI.data());
        if (!f && J > gMin - kEps) return true;
    }
    if (J < 2) StufenGleichVerteilen(N, &k.lauflinie, &k.innenlinie, nullptr, tW.data(), tI.data(), nullptr);
    return true;
}

}  // namespace tg_lw_impl

namespace treppe {

void LWendelLauflinie(double a, double r, double l1, double l2, double c, Randkurve& k) {
    k = Randkurve{};
    const double x0 = r - a - c, g = l1 - a - c;
    KurveGerade(k, x0, 0, 90, g, 0);
    KurveBogen(k, x0, g, 90, r, 90, 3);
    double x, y, richtung;
    KurvenEnde(k, &x, &y, &richtung);
    KurveGerade(k, x, y, 180, l2 - a - c, 0);
}

void LWendelKante(double a, double r, double l1, double l2, double c, Randkurve& k) {
    k = Randkurve{};
    const double x0 = r - a - c, g = l1 - a - c + r;
    KurveGerade(k, x0, 0, 90, g, 0);
    KurveGerade(k, x0, g, 180, l2 - a - c + r, 0);
}

double LWendelAuftrittAusLauflinie(Treppen32Daten* t) {
    TreppeLWendel& w = t->lWendel;
    Randkurve k;
    tg_lw_impl::Lauflinie(w, k);
    w.lauflinienLaenge = k.laenge;
    if (w.anzSteigungen < 1 + tg_lw_impl::kEps) return 29;
    return k.laenge / (w.anzSteigungen - 1);
}

double LWendelLaengeAntritt(Treppen32Daten* t) {
    const TreppeLWendel& w = t->lWendel;
    Randkurve k;
    tg_lw_impl::Lauflinie(w, k);
    return (w.anzSteigungen - 1) * w.auftritt + w.schenkel1 - k.laenge;
}

double LWendelLaengeAustritt(Treppen32Daten* t) {
    const TreppeLWendel& w = t->lWendel;
    Randkurve k;
    tg_lw_impl::Lauflinie(w, k);
    return (w.anzSteigungen - 1) * w.auftritt + w.schenkel2 - k.laenge;
}

int LWendelVorgaben(Treppen32Daten* t, int erzeugung) {
    if (erzeugung != 6 && erzeugung != 7) return 0;
    const bool holz = erzeugung == 6;
    TreppeLWendel& w = t->lWendel;
    w.lauflinienLaenge = 0;
    w.schenkel1 = w.schenkel2 = 200;
    w.belagDicke = 4;
    w.hoeheAbzug = w.hoeheZugabe = w.reserviert248 = 0;
    w.unterschneidung = 4;
    w.lauflinienAbstand = 10;
    w.innenlinienTeiler = 6;
    w.mindestAuftritt = 10;
    w.wangenDicke = holz ? 5.5 : 12;
    w.wangenEinstand = holz ? 2 : 0.5;
    const double werte[2][6] = {{4, 4, 4, -4, 4, 4}, {10, 0, 0, 0, 0, 0}};
    for (int i = 0; i < 6; ++i) w.reserviert352[i] = werte[holz ? 0 : 1][i];
    t->niveauAntritt = 0;
    t->laufbreiteLicht = 100;
    t->laufbreite = 110;
    GeradeGelaenderVorgaben(t, holz);
    for (Gelaenderdaten* s : {&t->seite1, &t->seite2}) {
        s->pfostenBreite = 12;
        s->fusslaufAbstand = holz ? 0 : 12;
        s->fusslaufDicke = holz ? 0 : 1;
    }
    t->seite2.stabForm = holz ? 1 : 2;
    if (!holz) t->seite1.stabForm = 2;
    return 1;
}

void treppe_lwendel_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                       PolyKoor** koordinaten, int* fehler) {
    using namespace tg_lw_impl;
    TreppeLWendel& w = t->lWendel;
    const Listen l{anzElemente, elemente, anzKoor, koordinaten};
    *fehler = 0;
    if (!AnzahlBaubar(w.anzSteigungen, kQuelle, 300)) {
        *fehler = 1;
        return;
    }
    const size_t plaetze = size_t(std::max(0.0, w.anzSteigungen)) + 2;
    std::vector<StufenTeilung> tW(plaetze), tI(plaetze);
    Kurven k;
    if (!Verteilen(t, k, tW, tI, fehler)) return;
    const int n = int(w.anzSteigungen);
    const int ab = *anzElemente;
    if (t->bauart < 1 || t->bauart > 4) {
        Gescheitert("Unbekannter Treppentyp im Programm ** treppe_gerade_3d **", 320, fehler);
        return;
    }
    const Windung windung{&k.lauflinie, &k.innenlinie, &k.innen, &k.aussen, tW.data(), tI.data(), n,
                          w.laufbreiteAussen, w.belagDicke, w.wangenDicke, w.belagDicke,
                          w.unterschneidung, w.auftritt, w.steigung, true};
    if (!WindungBauen(t, windung, tg_lw_impl::Linie, l, fehler)) return;
    for (int i = ab; i < *anzElemente; ++i) {
        PolyEle* p = TreppeElement(i, elemente);
        if (!p) {
            *fehler = 1;
            return;
        }
        pele_rotate(0, 0, -90, p);
        pele_translate(-(w.schenkel1 - t->rahmenLaenge), 0, -w.belagDicke, p);
    }
}

}  // namespace treppe
