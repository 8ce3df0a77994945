// U-shaped stair with landing: two straight flights side by side running in opposite
// directions, built by the straight stair from a scratch record each, joined by a landing across
// both with its stringers, frame, plate and railings.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "TreppenGeometrie.h"

namespace tg_up_impl {

const char kQuelle[] = "tg_up";
constexpr double kEps = 1e-6;

struct Werte {
    double k1, k2, g, r, b, ue, wd, e, d, auge;
};

// The scratch record of a flight: typ 1, the stair's construction and railings, and the values
// both flights share.
Treppen32Daten Flugsatz(const Treppen32Daten& t, const Werte& v) {
    const TreppeUPodest& u = t.uPodest;
    Treppen32Daten f = treppe::FlugDatensatz(t);
    TreppeGerade& g = f.gerade;
    g.anzSteigungen = v.k1;
    g.steigung = v.r;
    g.hoehe = v.r * v.k1;
    g.stufenDicke = v.d;
    g.laufbreite = v.b;
    g.auftritt = v.g;
    g.ueberstand = v.ue;
    g.wangenDicke = v.wd;
    g.wangenEinstand = v.e;
    g.hoeheAbzug = u.hoeheAbzug;
    g.versatz = u.podestRand;
    g.wangenHoehe = u.wangenHoehe;
    g.wangenUeberstand = u.wangenUeberstand;
    g.wangenZugabe = u.wangenZugabe;
    g.wangenAnfang = u.wangenAnfang;
    g.wangenEnde = u.wangenEnde;
    return f;
}

int Flug(Treppen32Daten& f, const treppe::Listen& l, const char* text, int zeile, int* fehler) {
    return treppe::FlugErzeugen(f, l, text, kQuelle, zeile, fehler);
}

PolyEle* Rechteck(int art, double breite, double tiefe, double laenge, double a1, double a2,
                  double a3, double a4, const treppe::Listen& l, int seite) {
    PolyEle* e = treppe::TreppeRechteck(art, breite, tiefe, laenge, a1, a2, a3, a4, l);
    if (e) e->subKind = seite;
    return e;
}

// Evenly spaced balusters along a landing edge of that length, at most `abstand` apart.
bool Staebe(const Gelaenderdaten& s, int form, double laenge, double abstand, double hoehe,
            double x0, double y0, double richtung, double z, int seite, const treppe::Listen& l,
            int* fehler) {
    if (!(abstand > kEps) || laenge < kEps) return true;
    const double anzahl = std::ceil(laenge / abstand);
    if (!treppe::AnzahlBaubar(anzahl, kQuelle, 120)) return false;
    const double schritt = laenge / anzahl;
    const double c = std::cos(richtung * treppe::kPi / 180), sn = std::sin(richtung * treppe::kPi / 180);
    for (int i = 1; i < int(anzahl); ++i) {
        PolyEle* e = treppe::TreppeStab(form, hoehe, s.stabBreite, s.stabDicke, 0, 0, l, fehler);
        if (*fehler) return false;
        if (!e) continue;
        e->subKind = seite;
        pele_rotate(0, -90, 0, e);
        pele_translate(x0 + i * schritt * c, y0 + i * schritt * sn, z, e);
    }
    return true;
}

bool Holz(Treppen32Daten* t, const Werte& v, const treppe::Listen& l, int* fehler) {
    const TreppeUPodest& u = t->uPodest;
    const int ab = *l.anzElemente;
    Treppen32Daten f = Flugsatz(*t, v);
    if (Flug(f, l, "Der Antritt konnte nicht erzeugt werden !", 200, fehler) < 0) return false;
    const double A = std::atan2(v.r, v.g);
    const double T = (std::sin(A) * (v.g + v.ue) + std::cos(A) * v.d + u.wangenHoehe + u.wangenZugabe) /
                     std::cos(A);
    f.gerade.anzSteigungen = v.k2;
    f.gerade.hoehe = v.r * v.k2 + T;
    f.gerade.hoeheAbzug = T;
    f.gerade.wangenAnfang = 0;
    f.seite1.pfostenBreite = f.seite2.pfostenBreite = 0;
    const int zweiter = Flug(f, l, "Der Austritt konnte nicht erzeugt werden !", 210, fehler);
    if (zweiter < 0) return false;
    *fehler = 1;
    const double quer = (v.wd - v.e) * 4 + 2 * v.b + v.auge;
    treppe::ElementePlatzieren(l, zweiter, -180, (v.k1 - 1) * v.g + v.ue, quer, v.k1 * v.r - T);

    const double x0 = (v.k1 - 1) * v.g + v.ue;
    const double P2 = std::max(t->seite2.pfostenDicke, v.wd);
    const double lang = 2 * v.b + v.auge + std::max(t->seite1.endpfostenDicke, v.wd);
    pele_set_frame(x0, P2 - v.wd / 2, v.k1 * v.r - T / 2 + u.wangenHoehe, 0, 0, 0);
    PolyEle* e = Rechteck(11, v.wd, T, 0.5 * v.wd + v.b, 0, 0, 0, 45, l, 2);
    if (!e) return false;
    e = Rechteck(11, v.wd, T, lang, 0, -45, 0, 0, l, 2);
    if (!e) return false;
    pele_rotate(0, 0, 90, e);
    pele_translate(v.wd / 2 + v.b, 0, 0, e);
    e = Rechteck(157, v.wd, T, 0.5 * v.wd + v.b, 0, 0, 0, 45, l, 2);
    if (!e) return false;
    pele_rotate(0, 0, 180, e);
    pele_translate(v.wd / 2 + v.b, lang, 0, e);
    pele_set_frame(x0, 0, v.k1 * v.r, 0, 0, 0);
    e = Rechteck(152, 12, 20, 2 * v.b + v.auge + 2 * (v.wd - v.e), 0, 0, 0, 0, l, 0);
    if (!e) return false;
    pele_rotate(0, 0, 90, e);
    pele_translate(6, v.wd - v.e, -10 - v.d, e);
    const double platte = (v.e + v.b) * 2 + v.auge;
    e = Rechteck(12, platte, v.d, v.b + v.ue + v.e, 0, 0, 0, 0, l, 0);
    if (!e) return false;
    pele_translate(-v.ue, P2 + platte / 2 - v.e, -v.d / 2, e);

    const Gelaenderdaten& s1 = t->seite1;
    const Gelaenderdaten& s2 = t->seite2;
    const double H1 = s1.hoehe, tiefe = v.b + v.ue;
    if (s1.gelaenderArt == 2 && v.auge - 2 * std::max(s1.endpfostenDicke, v.wd) > 1) {
        // Along the well, between the ends of the two flights' inner railings.
        const double y0 = P2 + v.b + v.wd, laenge = v.auge;
        pele_set_reverse_mode(1);
        e = Rechteck(5, s1.handlaufBreite, s1.handlaufDicke, laenge, 0, 0, 0, 0, l, 1);
        pele_set_reverse_mode(0);
        if (!e) return false;
        pele_rotate(0, 0, 90, e);
        pele_translate(0, y0, H1, e);
        if (!Staebe(s1, s1.stabForm, laenge, s2.stabAbstand, H1 - s1.handlaufDicke, 0, y0, 90, 0, 1,
                    l, fehler))
            return false;
    }
    if (s2.gelaenderArt == 2) {
        const double H = s2.hoehe, breite = platte, pd = s2.pfostenDicke;
        for (const double y : {pd / 2, breite - pd / 2}) {
            e = Rechteck(4, pd, pd, H + v.d, 0, 0, 0, 0, l, 2);
            if (!e) return false;
            pele_rotate(0, -90, 0, e);
            pele_translate(tiefe - pd / 2, y, -v.d, e);
        }
        const struct {
            double laenge, x, y, winkel, a1, a4;
        } teile[3] = {{tiefe, 0, s2.handlaufBreite / 2, 0, 0, 45},
                      {breite, tiefe - s2.handlaufBreite / 2, 0, 90, -45, 45},
                      {tiefe, tiefe, breite - s2.handlaufBreite / 2, 180, -45, 0}};
        pele_set_reverse_mode(1);
        for (const auto& teil : teile) {
            e = Rechteck(5, s2.handlaufBreite, s2.handlaufDicke, teil.laenge, teil.a1, 0, 0, teil.a4, l, 2);
            if (!e) break;
            pele_rotate(0, 0, teil.winkel, e);
            pele_translate(teil.x, teil.y, H, e);
        }
        pele_set_reverse_mode(0);
        if (!e) return false;
        for (const auto& teil : teile)
            if (!Staebe(s2, s2.stabForm, teil.laenge, s2.stabAbstand, H - s2.handlaufDicke, teil.x,
                        teil.y, teil.winkel, 0, 2, l, fehler))
                return false;
    }
    if (!treppe::AnRahmenSchieben(l, ab, 0, t->rahmenLaenge, 0)) return false;
    *fehler = 0;
    return true;
}

bool Massiv(Treppen32Daten* t, const Werte& v, const treppe::Listen& l, int* fehler) {
    TreppeUPodest& u = t->uPodest;
    const int ab = *l.anzElemente;
    u.zugabe1 = std::max(u.zugabe1, treppe::TreppeLaufZugabe(t));
    Treppen32Daten f = Flugsatz(*t, v);
    if (Flug(f, l, "Der Antritt konnte nicht erzeugt werden !", 300, fehler) < 0) return false;
    f.gerade.anzSteigungen = v.k2 + 1;
    f.gerade.hoehe = (v.k2 + 1) * v.r;
    f.gerade.hoeheAbzug = f.gerade.hoeheZugabe = v.wd - v.r + v.d;
    f.seite1.endpfostenZugabe = f.seite2.endpfostenZugabe = 5;
    const int zweiter = Flug(f, l, "Der Austritt konnte nicht erzeugt werden !", 310, fehler);
    if (zweiter < 0) return false;
    *fehler = 1;
    const double rand = u.podestRand;
    treppe::ElementePlatzieren(l, zweiter, 180, (v.k1 - 1) * v.g + u.zugabe1, 2 * (v.b + rand) + v.auge,
               v.k1 * v.r - v.wd);
    const int podest = *l.anzElemente;
    const double breite = 2 * v.b + v.auge;
    PolyEle* e = Rechteck(13, breite, v.wd, v.b, 0, 0, 0, 0, l, 0);
    if (!e) return false;
    pele_rotate(0, 0, 90, e);
    pele_translate(0, breite / 2, -v.wd / 2 - v.d, e);
    const double platte = 2 * (rand + v.b) + v.auge;
    e = Rechteck(14, platte, v.d, rand + v.b, 0, 0, 0, 0, l, 0);
    if (!e) return false;
    pele_rotate(0, 0, 90, e);
    pele_translate(0, platte / 2 - rand, -v.d / 2, e);
    // The landing railings: the straight railing builder on a short level run per landing side.
    for (int seite = 1; seite <= 2; ++seite) {
        const Gelaenderdaten& s = seite == 1 ? t->seite1 : t->seite2;
        if (s.gelaenderArt != 2 && s.gelaenderArt != 19) continue;
        Treppen32Daten r = Flugsatz(*t, v);
        r.gerade.anzSteigungen = 2;
        r.gerade.hoehe = 0;
        r.gerade.steigung = 0;
        r.seite1.gelaenderArt = seite == 1 ? 2 : 0;
        r.seite2.gelaenderArt = seite == 2 ? 2 : 0;
        const double seiten[3][4] = {{v.b, 0, 0, 0}, {breite, v.b, 0, 90}, {v.b, v.b, breite, 180}};
        const int anzahl = seite == 1 ? 1 : 3;
        for (int k = 0; k < anzahl; ++k) {
            const int vorher = *l.anzElemente;
            r.gerade.auftritt = seite == 1 ? v.auge : seiten[k][0];
            r.gerade.laufbreite = seite == 1 ? v.b : 0;
            treppe::GeradeMassivGelaender(&r, 1, 0, l, fehler);
            if (*fehler) return false;
            if (seite == 1) treppe::ElementePlatzieren(l, vorher, 90, v.b, v.b, 0);
            else treppe::ElementePlatzieren(l, vorher, seiten[k][3], seiten[k][1], seiten[k][2], 0);
        }
    }
    treppe::ElementePlatzieren(l, podest, 0, (v.k1 - 1) * v.g + u.zugabe1, 0, v.r * v.k1 + v.d);
    if (!treppe::AnRahmenSchieben(l, ab, 0, t->rahmenLaenge, -v.d)) return false;
    *fehler = 0;
    return true;
}

}  // namespace tg_up_impl

namespace treppe {

void UPodesttreppe(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                   PolyKoor** koordinaten, int* fehler) {
    using namespace tg_up_impl;
    TreppeUPodest& u = t->uPodest;
    const Listen l{anzElemente, elemente, anzKoor, koordinaten};
    *fehler = 1;
    UPodestAugeAnpassen(t);
    if (!AnzahlBaubar(u.anzSteigungen1, kQuelle, 400) || !AnzahlBaubar(u.anzSteigungen2, kQuelle, 401))
        return;
    const double summe = u.anzSteigungen1 + u.anzSteigungen2;
    if (summe < 1 || u.auftritt < kEps) {
        Meldung(u.auftritt < kEps ? "Fehler: Auftrittsflaeche = 0" : "zu wenig Stufen !", kQuelle, 405);
        return;
    }
    u.steigung = u.hoehe / summe;
    const Werte v{u.anzSteigungen1, u.anzSteigungen2, u.auftritt, u.steigung, u.laufbreite,
                  u.randAbzug, u.wangenDicke, u.wangenEinstand, u.podestDicke, u.auge};
    if (t->bauart == 2) Holz(t, v, l, fehler);
    else if (t->bauart == 3 || t->bauart == 4) Massiv(t, v, l, fehler);
    else *fehler = 0;
    pele_set_frame(0, 0, 0, 0, 0, 0);
    pele_set_reverse_mode(0);
}

int UPodestStandard(Treppen32Daten* t, int kind) {
    if (kind != 4 && kind != 5) return 0;
    const bool holz = kind == 4;
    TreppeUPodest& u = t->uPodest;
    u.gesamtBreite = 226;
    t->laufbreiteLicht = 100;
    t->niveauAntritt = 0;
    u.hoeheAbzug = u.hoeheZugabe = u.podestRand = 0;
    u.anzSteigungen1 = u.anzSteigungen2 = u.auftritt = 0;
    u.randAbzug = 4;
    u.podestDicke = 4;
    u.wangenUeberstand = u.wangenZugabe = u.wangenEnde = u.reserviert392 = 4;
    u.wangenAnfang = -4;
    u.zugabe1 = u.zugabe2 = holz ? 0 : 12;
    u.zugabeAntritt = holz ? 0 : 4;
    u.wangenDicke = holz ? 5 : 12;
    u.wangenHoehe = holz ? 4 : 10;
    u.wangenEinstand = holz ? 2 : 0;
    GeradeGelaenderVorgaben(t, holz);
    for (Gelaenderdaten* s : {&t->seite1, &t->seite2}) {
        s->pfostenBreite = holz ? 10 : 3;
        s->endpfostenBreite = holz ? 10 : 3;
        s->stabForm = holz ? 1 : 2;
    }
    return 1;
}

}  // namespace treppe
