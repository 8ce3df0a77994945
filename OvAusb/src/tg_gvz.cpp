// Straight stair with slanted start or exit edge: the flight is described by three straight edge
// curves of the winding machinery, divided into equal treads and built with the winding
// builders.
#include <algorithm>
#include <cmath>
#include <vector>

#include "TreppenWindung.h"

namespace tg_gvz_impl {

const char kQuelle[] = "tg_gvz";
constexpr double kGrad = treppe::kPi / 180;

bool Gescheitert(const char* text, int zeile, int* fehler) {
    treppe::Meldung(text, kQuelle, zeile);
    *fehler = 1;
    return false;
}

// The line x from the inner edge towards the outer one, between the slanted ends.
void Linie(const Treppen32Daten& t, double x, Randkurve& k) {
    const TreppeGerade& g = t.gerade;
    treppe::GeradeVerzogenLinie(t.laufbreite, x, g.lauflaenge, g.winkelAntritt, g.winkelAustritt, k);
}

}  // namespace tg_gvz_impl

namespace treppe {

void GeradeVerzogenLinie(double a, double b, double c, double winkelA, double winkelB, Randkurve& k) {
    k = Randkurve{};
    const double y = std::tan(winkelA * tg_gvz_impl::kGrad) * (b - a / 2);
    KurveGerade(k, b - a, y, 90, c - y + std::tan(winkelB * tg_gvz_impl::kGrad) * (b - a / 2), 1);
}

bool GeradeVerzogenKurven(Treppen32Daten* t, Randkurve& aussen, Randkurve& lauflinie,
                          Randkurve& innen, StufenTeilung* tLauf, StufenTeilung* tInnen,
                          int* fehler) {
    using namespace tg_gvz_impl;
    TreppeGerade& g = t->gerade;
    TreppeLaufbreitenAnpassen(t);
    const double w = t->laufbreite;
    g.lauflaenge = g.gesamtLaenge;
    const int n = int(std::trunc(g.anzSteigungen)) - 1;
    if (n >= 1) g.auftritt = g.lauflaenge / n;
    if (g.auftritt < kEps) return Gescheitert("Fehler: Auftrittsflaeche = 0", 60, fehler);
    if (TreppeSteigung(t) < kEps) return Gescheitert("Fehler: Steigungshoehe = 0", 62, fehler);
    if (n < 1) return Gescheitert("zu wenig Stufen !", 64, fehler);
    g.steigung = g.hoehe / std::trunc(g.anzSteigungen);
    GeradeVerzogenLinie(w, w / 2, g.lauflaenge, g.winkelAntritt, g.winkelAustritt, lauflinie);
    GeradeVerzogenLinie(w, 0, g.lauflaenge, g.winkelAntritt, g.winkelAustritt, innen);
    GeradeVerzogenLinie(w, w, g.lauflaenge, g.winkelAntritt, g.winkelAustritt, aussen);
    for (Randkurve* k : {&lauflinie, &innen, &aussen}) k->steigung = g.steigung;
    StufenGleichVerteilen(n, &lauflinie, &innen, nullptr, tLauf, tInnen, nullptr);
    aussen.auftritt = aussen.laenge / n;
    g.auftritt = lauflinie.auftritt;
    return true;
}

void treppe_gerade_verzogen_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente,
                               int* anzKoor, PolyKoor** koordinaten, int* fehler) {
    using namespace tg_gvz_impl;
    TreppeGerade& g = t->gerade;
    const Listen l{anzElemente, elemente, anzKoor, koordinaten};
    *fehler = 0;
    if (!AnzahlBaubar(g.anzSteigungen, kQuelle, 100)) {
        *fehler = 1;
        return;
    }
    const size_t plaetze = size_t(std::max(0.0, g.anzSteigungen)) + 2;
    std::vector<StufenTeilung> tLauf(plaetze), tInnen(plaetze);
    Randkurve aussen{}, lauflinie{}, innen{};
    if (!GeradeVerzogenKurven(t, aussen, lauflinie, innen, tLauf.data(), tInnen.data(), fehler))
        return;
    if (t->bauart < 1 || t->bauart > 4) {
        Gescheitert("Unbekannter Treppentyp im Programm ** treppe_gerade_3d **", 120, fehler);
        return;
    }
    const int ab = *anzElemente;
    const bool massiv = t->bauart >= 3;
    // Solid flights have a fixed slab of 16 under their steps.
    const Windung windung{&lauflinie, &innen, &innen, &aussen, tLauf.data(), tInnen.data(),
                          int(std::trunc(g.anzSteigungen)), t->laufbreite, g.stufenDicke,
                          massiv ? 16.0 : g.wangenDicke, g.wangenDicke, g.ueberstand, g.auftritt,
                          g.steigung, true};
    if (!WindungBauen(t, windung, Linie, l, fehler)) {
        Meldung("Fehler", kQuelle, 140);
        return;
    }
    const double E = std::tan(g.winkelAntritt * kGrad) * t->laufbreite / 2 + g.stufenDicke - t->rahmenLaenge;
    for (int i = ab; i < *anzElemente; ++i) {
        PolyEle* p = TreppeElement(i, elemente);
        if (!p) {
            *fehler = 1;
            return;
        }
        pele_rotate(0, 0, -90, p);
        pele_translate(-E, 0, -g.hoeheZugabe, p);
    }
}

}  // namespace treppe
