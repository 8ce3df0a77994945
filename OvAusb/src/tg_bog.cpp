// Curved stair: one flight whose walking line is a circular arc, its treads cut between an
// inner and an outer arc about the stair's centre at the origin.
#include <algorithm>
#include <cmath>
#include <vector>

#include "TreppenWindung.h"

namespace tg_bog_impl {

const char kQuelle[] = "tg_bog";
constexpr double kGrad = treppe::kPi / 180;

bool Gescheitert(const char* text, int zeile, int* fehler) {
    treppe::Meldung(text, kQuelle, zeile);
    *fehler = 1;
    return false;
}

struct Kurven {
    Randkurve innenKante{}, aussenKante{}, innenWange{}, aussenWange{}, lauflinie{};
};

// The side allowance of a railing of kind 2, as the run-width pre-pass takes it.
double Zugabe(const Gelaenderdaten& s) {
    return s.gelaenderArt == 2 ? std::max(s.pfostenDicke, s.handlaufBreite) : 0;
}

bool KurvenErzeugen(Treppen32Daten* t, Kurven& k, StufenTeilung* tLauf, StufenTeilung* tInnen,
                    int* fehler) {
    using namespace treppe;
    TreppeBogen& b = t->bogen;
    const int n = int(std::trunc(b.anzSteigungen)) - 1;
    if (TreppeAuftritt(t) < kEps) return Gescheitert("Fehler: Auftrittsflaeche = 0", 60, fehler);
    if (TreppeSteigung(t) < kEps) return Gescheitert("Fehler: Steigungshoehe = 0", 62, fehler);
    if (b.radiusAussen - b.laufbreiteAussen < kEps)
        return Gescheitert("Unzulaessige Geometrie: die Laufbreite ist zu gross", 64, fehler);
    BogenKurve(b, b.lauflinienRadius, k.lauflinie);
    k.lauflinie.steigung = b.steigung;
    const double R = b.radiusAussen;
    double rInnen, rAussen, wInnen, wAussen;
    if (t->bauart == 1 || t->bauart == 2) {
        const double t1 = std::max(b.wangenDicke, Zugabe(t->seite1));
        const double t2 = std::max(b.wangenDicke, Zugabe(t->seite2));
        rInnen = wInnen = R - b.laufbreiteAussen + t1 / 2;
        rAussen = wAussen = R - t2 / 2;
    } else {
        rInnen = R - b.laufbreiteAussen;
        rAussen = R;
        wInnen = rInnen + Zugabe(t->seite1) / 2;
        wAussen = rAussen - Zugabe(t->seite2) / 2;
    }
    BogenKurve(b, rInnen, k.innenKante);
    k.innenKante.steigung = b.steigung;
    if (k.innenKante.elemente[0].winkel < kEps)
        return Gescheitert("Der Innenrand ueberschneidet sich", 90, fehler);
    BogenKurve(b, wInnen, k.innenWange);
    BogenKurve(b, rAussen, k.aussenKante);
    if (k.aussenKante.elemente[0].winkel < kEps)
        return Gescheitert("Der Aussenrand ueberschneidet sich", 96, fehler);
    BogenKurve(b, wAussen, k.aussenWange);
    if (n > 0) StufenGleichVerteilen(n, &k.innenKante, &k.lauflinie, nullptr, tInnen, tLauf, nullptr);
    return true;
}

// An arc stringer along the edge's arc in equal chords, rising over the whole flight.
bool Wange(int seite, const Randkurve& kante, double dicke, double hoehe, double z0, double z1,
           double sehne, const treppe::Listen& l, int* fehler) {
    if (kante.anzahl < 1 || kante.elemente[0].kurvenArt != 2)
        return Gescheitert("falscher Kurventyp", 120, fehler);
    if (sehne < treppe::kEps) return Gescheitert("Fehler", 122, fehler);
    const KurvenElement& e = kante.elemente[0];
    const double laenge = treppe::ElementLaenge(e);
    const double teile = std::min(std::trunc(laenge / sehne) + 1, 3600.0);
    const double cx = e.x - e.radius * std::cos((e.richtung - 90) * kGrad);
    const double cy = e.y - e.radius * std::sin((e.richtung - 90) * kGrad);
    const double ys[4] = {-dicke / 2, dicke / 2, dicke / 2, -dicke / 2};
    const double zs[4] = {-hoehe / 2, -hoehe / 2, hoehe / 2, hoehe / 2};
    pele_set_reverse_mode(0);
    treppe::ErzeugeBogensehnen(seite, 15, e.radius, e.richtung, e.richtung + e.winkel,
                               e.winkel / teile, cx, cy, z0, z1 - z0, ys, zs, 4, l, fehler);
    pele_set_reverse_mode(0);
    return *fehler == 0;
}

}  // namespace tg_bog_impl

namespace treppe {

void BogenKurve(const TreppeBogen& b, double a, Randkurve& k) {
    using tg_bog_impl::kGrad;
    k = Randkurve{};
    const double R = b.radiusAussen, d = R - a;
    const double x = R - std::cos(b.startwinkel * kGrad) * d, y = std::sin(b.startwinkel * kGrad) * d;
    const double winkel = b.drehwinkel + std::atan2(-std::sin(b.endwinkel * kGrad) * d,
                                                    R - std::cos(b.endwinkel * kGrad) * d) / kGrad;
    KurveBogen(k, x, y, 90 - std::atan2(y, x) / kGrad, a, winkel, 3);
}

void BogenPruefen(Treppen32Daten* t, int* fehler) {
    *fehler = 0;
    if (t->typ != 7) {
        Meldung("Fehler, unbekannter Treppentyp", tg_bog_impl::kQuelle, 200);
        *fehler = 1;
        return;
    }
    LauflinieAusRadius(t, t->bogen, 10);
}

int BogenVorgaben(Treppen32Daten* t, int erstellArt) {
    TreppeBogen& b = t->bogen;
    t->laufbreiteLicht = 100;
    t->laufbreite = 110;
    b.radiusAussen = 300;
    b.drehwinkel = 90;
    b.stufenDicke = 4;
    t->niveauAntritt = 0;
    b.lauflinienLaenge = 0;
    b.anzSteigungen = b.auftritt = 0;
    if (erstellArt != 8 && erstellArt != 9) return 0;
    const bool holz = erstellArt == 8;
    b.wangenDicke = holz ? 6 : 12;
    b.wangenHoehe = holz ? 4 : 10;
    b.wangenEinstand = holz ? 2 : 0.5;
    b.ueberstand = holz ? 4 : 0;
    for (Gelaenderdaten* s : {&t->seite1, &t->seite2}) {
        s->hoehe = 90;
        s->handlaufBreite = 6;
        s->handlaufDicke = holz ? 7 : 1;
        s->pfostenDicke = holz ? 6 : 3;
        s->pfostenBreite = holz ? 8 : 3;
        s->pfostenLaenge = 90;
        s->stabAbstand = 15;
        s->fusslaufAbstand = holz ? 0 : 12;
        s->fusslaufDicke = holz ? 0 : 1;
    }
    return 1;
}

void treppe_bogen_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                     PolyKoor** koordinaten, int* fehler) {
    using namespace tg_bog_impl;
    TreppeBogen& b = t->bogen;
    const Listen l{anzElemente, elemente, anzKoor, koordinaten};
    *fehler = 0;
    if (!AnzahlBaubar(b.anzSteigungen, kQuelle, 300)) {
        *fehler = 1;
        return;
    }
    const int n = int(std::trunc(b.anzSteigungen)) - 1;
    if (n < 1) {
        Gescheitert("Fehler: weniger als 1ne Stufe !", 304, fehler);
        return;
    }
    pele_set_frame(0, 0, 0, 0, 0, 0);
    std::vector<StufenTeilung> tLauf(size_t(n) + 3), tInnen(size_t(n) + 3);
    Kurven k;
    if (!KurvenErzeugen(t, k, tLauf.data(), tInnen.data(), fehler)) {
        Meldung("Fehler!", kQuelle, 312);
        return;
    }
    const int ab = *anzElemente;
    const Flug f{&k.lauflinie, &k.innenKante, &k.aussenKante, &k.innenKante, tLauf.data(),
                 tInnen.data(), n + 1};
    bool gut = true;
    if (t->bauart == 1 || t->bauart == 2) {
        for (int i = 0; gut && i < n; ++i) gut = StufeErzeugen(19, i, b.stufenDicke, b.ueberstand, f, l, fehler);
        const double p = std::atan2(k.lauflinie.steigung, k.lauflinie.auftritt);
        const double z0 = (std::sin(p) * b.ueberstand + 8) / std::cos(p), z1 = n * b.steigung;
        const double sehne = std::max(t->seite1.stabAbstand, 10.0);
        const Randkurve* kanten[2] = {&k.innenKante, &k.aussenKante};
        for (int seite = 1; gut && seite <= 2; ++seite) {
            const double L = kanten[seite - 1]->laenge;
            const double hoehe = TreppeWangenhoehe(L / n, b.steigung, 4, b.ueberstand, b.stufenDicke) /
                                 std::cos(std::atan2(b.hoehe, L));
            gut = Wange(seite, *kanten[seite - 1], b.wangenDicke, hoehe, z0, z1, sehne, l, fehler);
        }
    } else if (t->bauart == 3 || t->bauart == 4) {
        for (int i = 0; gut && i < n; ++i)
            gut = StufeErzeugen(17, i, b.wangenDicke, 0, f, l, fehler) &&
                  StufeErzeugen(20, i, b.stufenDicke, b.ueberstand, f, l, fehler);
    } else {
        Gescheitert("Unbekannter Treppentyp im Programm ** treppe_gerade_3d **", 340, fehler);
        return;
    }
    const bool massiv = t->bauart >= 3;
    const struct {
        const Gelaenderdaten& block;
        const Randkurve& pfad;
    } seiten[2] = {{t->seite1, k.innenWange}, {t->seite2, k.aussenWange}};
    for (int s = 0; gut && s < 2; ++s) {
        const int art = seiten[s].block.gelaenderArt;
        if (art == 2 || (art == 19 && massiv))
            gut = GelaenderEntlangKurve(s + 1, seiten[s].block, t->bauart, n, seiten[s].pfad,
                                        k.lauflinie, k.innenKante, tLauf.data(), tInnen.data(), l,
                                        fehler);
    }
    if (!gut) {
        Meldung("Fehler!", kQuelle, 360);
        *fehler = 1;
        return;
    }
    for (int i = ab; i < *anzElemente; ++i) {
        PolyEle* e = TreppeElement(i, elemente);
        if (!e) {
            *fehler = 1;
            return;
        }
        pele_translate(-b.radiusAussen, 0, -b.stufenDicke, e);
        pele_rotate(0, 0, -90, e);
    }
}

}  // namespace treppe
