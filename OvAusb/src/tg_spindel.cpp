// Spiral stair: wedge-shaped treads turning counter-clockwise about a central newel, each with a
// covering and a newel sleeve, centred in the stair's square area.
#include <algorithm>
#include <cmath>
#include <vector>

#include "TreppenWindung.h"

namespace tg_spindel_impl {

const char kQuelle[] = "tg_spindel";

bool Gescheitert(const char* text, int zeile, int* fehler) {
    treppe::Meldung(text, kQuelle, zeile);
    *fehler = 1;
    return false;
}

// The curves of a spiral stair: walking line, inner and outer edge and railing line, each one
// arc about the newel axis.
struct Kurven {
    Randkurve lauflinie{}, innen{}, aussen{}, gelaender{};
};

// Checks and goings of the distribution (the walking line and both edges are single arcs).
bool Verteilen(Treppen32Daten* t, Kurven& k, StufenTeilung* tLauf, StufenTeilung* tInnen,
               int* fehler) {
    TreppeSpindel& s = t->spindel;
    if (!treppe::AnzahlBaubar(s.anzSteigungen, kQuelle, 60)) {
        *fehler = 1;
        return false;
    }
    const int m = int(s.anzSteigungen) - 1;
    if (m <= 0) return Gescheitert("Fehler: weniger als 1ne Stufe !", 64, fehler);
    s.steigung = s.hoehe / s.anzSteigungen;
    if (treppe::TreppeAuftritt(t) < treppe::kEps)
        return Gescheitert("Fehler: Auftrittsflaeche = 0", 68, fehler);
    if (treppe::TreppeSteigung(t) < treppe::kEps)
        return Gescheitert("Fehler: Steigungshoehe = 0", 70, fehler);
    if (s.radiusAussen - s.laufbreiteAussen < treppe::kEps)
        return Gescheitert("Unzulaessige Geometrie: die Laufbreite ist zu gross", 72, fehler);
    const double L = s.auftritt * m;
    if (std::fabs(L - s.lauflinienLaenge) > 0.5) {
        s.lauflinienLaenge = L;
        s.drehwinkel = L * 180 / (s.lauflinienRadius * treppe::kPi);
    }
    // Every edge sweeps the stair's turn: a turn that vanishes or closes on itself overlaps.
    if (!(s.drehwinkel > 1e-6) || !std::isfinite(s.drehwinkel))
        return Gescheitert("Der Innenrand ueberschneidet sich", 80, fehler);
    if (s.drehwinkel >= 360) return Gescheitert("Der Aussenrand ueberschneidet sich", 82, fehler);
    treppe::SpindelKurve(s, s.lauflinienRadius, k.lauflinie);
    k.lauflinie.steigung = s.steigung;
    double g = s.radiusAussen;
    if (t->seite2.gelaenderArt == 2)
        g -= std::max(t->seite2.pfostenDicke, t->seite2.handlaufBreite) / 2;
    treppe::SpindelKurve(s, s.spindelDurchmesser / 2, k.innen);
    k.innen.steigung = s.steigung;
    treppe::SpindelKurve(s, s.radiusAussen, k.aussen);
    treppe::SpindelKurve(s, g, k.gelaender);
    k.innen.auftritt = k.innen.laenge / m;
    k.lauflinie.auftritt = k.lauflinie.laenge / m;
    for (int i = 0; i < m; ++i) {
        tLauf[i] = {i * k.lauflinie.auftritt, k.lauflinie.auftritt, 0};
        tInnen[i] = {i * k.innen.auftritt, k.innen.auftritt, 0};
    }
    return true;
}

bool Stufe(int j, const TreppeSpindel& s, const treppe::Listen& l, int* fehler) {
    const double e = s.auftritt * 180 / (s.lauflinienRadius * treppe::kPi);
    const double f = e + s.ueberstand * 180 / (treppe::kPi * s.radiusAussen);
    const double d = s.spindelDurchmesser;
    double x[9], y[9];
    for (int i = 0; i < 7; ++i) {
        const double w = (-f / 2 + i * f / 6) * treppe::kPi / 180;
        x[i] = std::cos(w) * s.radiusAussen;
        y[i] = std::sin(w) * s.radiusAussen;
    }
    x[7] = 0, y[7] = d / 2;
    x[8] = 0, y[8] = -d / 2;
    const double drehung = f / 2 - 90 - (f - e) + j * e;
    const struct {
        int art;
        double dicke, z;
    } teile[2] = {{121, s.wangenDicke, s.steigung * (j + 1) - s.belagDicke},
                  {122, s.belagDicke, s.steigung * (j + 1)}};
    for (const auto& teil : teile) {
        double xs[9], ys[9];
        std::copy(x, x + 9, xs);
        std::copy(y, y + 9, ys);
        PolyEle* p = pele_create_polygon(teil.art, 9, xs, ys, teil.dicke, 0, 0, 0, 0, l.anzElemente,
                                         l.elemente, l.anzKoor, l.koordinaten);
        if (!p) {
            *fehler = 1;
            return false;
        }
        p->subKind = 2;
        p->kind = kPeleKindPrism;
        pele_rotate(0, 90, drehung, p);
        pele_translate(0, 0, teil.z, p);
    }
    PolyEle* h = pele_create_cylinder(120, (d / 2 + s.huelsenDicke) * 2, s.steigung - 1, 0, 0, 0, 0,
                                      12, l.anzElemente, l.elemente, l.anzKoor, l.koordinaten);
    if (!h) {
        *fehler = 1;
        return false;
    }
    pele_rotate(0, 90, -90, h);
    pele_translate(0, 0, s.steigung * (j + 1) + 1, h);
    return true;
}

}  // namespace tg_spindel_impl

namespace treppe {

void SpindelKurve(const TreppeSpindel& s, double radius, Randkurve& kurve) {
    kurve = Randkurve{};
    KurveBogen(kurve, radius, 0, 90, radius, s.drehwinkel, 3);
}

void SpindelMasse(Treppen32Daten* t, int* fehler) {
    *fehler = 0;
    if (t->typ != 6) {
        Meldung("Fehler, unbekannter Treppentyp", tg_spindel_impl::kQuelle, 120);
        *fehler = 1;
        return;
    }
    LauflinieAusRadius(t, t->spindel, 0);
}

int SpindelVorgaben(Treppen32Daten* t, int erzeugung) {
    if (erzeugung != 8 && erzeugung != 9 && erzeugung != 12) return 0;
    TreppeSpindel& s = t->spindel;
    s.lauflinienLaenge = 0;
    s.drehwinkel = 300;
    s.startWinkel = 30;
    s.wert224 = 330;
    s.belagDicke = 2;
    s.hoeheAbzug = s.hoeheZugabe = 0;
    s.wert264 = 0;
    s.anzSteigungen = 0;
    s.auftritt = 0;
    s.ueberstand = 4;
    s.wangenDicke = 5;
    s.wert320 = 2;
    s.wert328[0] = s.wert328[1] = s.wert328[2] = 4;
    s.wert352 = -4;
    s.wert360[0] = s.wert360[1] = 4;
    s.radiusAussen = 300;
    s.wert384 = 10;
    s.spindelDurchmesser = 8;
    s.huelsenDicke = 3;
    s.wert416 = 30;
    t->laufbreiteLicht = 100;
    t->laufbreite = 110;
    t->niveauAntritt = 0;
    for (Gelaenderdaten* g : {&t->seite1, &t->seite2}) {
        g->hoehe = 90;
        g->handlaufDicke = 4;
        g->handlaufBreite = 6;
        g->stabDicke = 3;
        g->stabBreite = 4;
        g->stabAbstand = 15;
        g->endpfostenLaenge = g->pfostenLaenge = 90;
        g->endpfostenZugabe = 5;
        g->pfostenZugabe = 0;
        g->fusslaufAbstand = 0;
        g->fusslaufDicke = 0;
    }
    t->seite1.pfostenDicke = t->seite1.endpfostenDicke = 6;
    t->seite1.pfostenBreite = t->seite1.endpfostenBreite = 8;
    t->seite2.pfostenDicke = t->seite2.pfostenBreite = 4;
    t->seite2.endpfostenDicke = t->seite2.endpfostenBreite = 4;
    t->seite2.stabForm = 1;
    return 1;
}

void treppe_spindel_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                       PolyKoor** koordinaten, int* fehler) {
    using namespace tg_spindel_impl;
    *fehler = 0;
    const Listen l{anzElemente, elemente, anzKoor, koordinaten};
    const int ab = *anzElemente;
    TreppeSpindel& s = t->spindel;
    if (!AnzahlBaubar(s.anzSteigungen, kQuelle, 196)) {
        *fehler = 1;
        return;
    }
    const size_t plaetze = size_t(std::max(0.0, s.anzSteigungen)) + 2;
    std::vector<StufenTeilung> tLauf(plaetze), tInnen(plaetze);
    Kurven k;
    if (!Verteilen(t, k, tLauf.data(), tInnen.data(), fehler)) {
        Meldung("Fehler!", kQuelle, 200);
        return;
    }
    const int n = int(s.anzSteigungen);
    pele_set_frame(0, 0, 0, 0, 0, 0);
    PolyEle* e = pele_create_cylinder(118, s.spindelDurchmesser, s.hoehe - s.steigung / 2, 0, 0, 0, 0,
                                      12, anzElemente, elemente, anzKoor, koordinaten);
    if (!e) {
        *fehler = 1;
        return;
    }
    pele_rotate(0, -90, 0, e);
    e = pele_create_cylinder(119, 2 * s.huelsenDicke + s.spindelDurchmesser, s.steigung - 1, 0, 0, 0,
                             0, 12, anzElemente, elemente, anzKoor, koordinaten);
    if (!e) {
        *fehler = 1;
        return;
    }
    pele_rotate(0, -90, 0, e);
    pele_translate(0, 0, (n - 1) * s.steigung + 2, e);
    for (int j = 0; j <= n - 2; ++j)
        if (!Stufe(j, s, l, fehler)) return;
    if (t->seite2.gelaenderArt == 2 || t->seite2.gelaenderArt == 19) {
        if (!GelaenderEntlangKurve(2, t->seite2, 5, n - 1, k.gelaender, k.lauflinie, k.innen,
                                   tLauf.data(), tInnen.data(), l, fehler))
            return;
    }
    for (int i = ab; i < *anzElemente; ++i) {
        PolyEle* p = TreppeElement(i, elemente);
        if (!p) {
            *fehler = 1;
            return;
        }
        pele_rotate(0, 0, s.startWinkel - 180, p);
        pele_translate(t->bereichLaenge / 2, t->bereichLaenge / 2, 0, p);
    }
}

}  // namespace treppe
