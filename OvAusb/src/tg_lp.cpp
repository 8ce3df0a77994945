// L-shaped stair with landing: two straight flights at a right angle, built by the straight
// stair from a scratch record each, joined by a square landing with its boards, beam, slab and
// (timber) the landing railing of side 2.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "OvUtil.h"
#include "TreppenGeometrie.h"

namespace tg_lp_impl {

const char kQuelle[] = "tg_lp";
constexpr double kGrad = 180.0 / treppe::kPi;

struct Werte {
    double N1, N2, g, b, w, e, d, m, a, r;
};

// The values both procedures hand to the first flight alike.
void FlugWerte(TreppeGerade& g, const Werte& v, const TreppeLPodest& p) {
    g.hoehe = v.r * v.N1;
    g.stufenDicke = v.d;
    g.versatz = v.m;
    g.laufbreite = v.b;
    g.anzSteigungen = v.N1;
    g.auftritt = v.g;
    g.ueberstand = v.a;
    g.steigung = v.r;
    g.wangenDicke = v.w;
    g.wangenEinstand = v.e;
    g.wangenHoehe = p.wangenHoehe;
    g.wangenUeberstand = p.wangenUeberstand;
    g.wangenZugabe = p.wangenZugabe;
    g.wangenEnde = p.wangenEnde;
    g.winkelAntritt = g.winkelAustritt = 0;
}

PolyEle* Rechteck(int art, double breite, double tiefe, double laenge, double a1, double a2,
                  double a3, double a4, const treppe::Listen& l) {
    return treppe::TreppeRechteck(art, breite, tiefe, laenge, a1, a2, a3, a4, l);
}

int Flug(Treppen32Daten& f, const treppe::Listen& l, const char* text, int zeile, int* fehler) {
    return treppe::FlugErzeugen(f, l, text, kQuelle, zeile, fehler);
}

bool HolzPodestGelaender(const Treppen32Daten& f, const Werte& v, double K, double s,
                         const TreppeLPodest& p, const treppe::Listen& l, int* fehler) {
    const Gelaenderdaten& g = f.seite2;
    const double P1 = g.pfostenDicke, H = g.hoehe, T = g.handlaufDicke, B = g.handlaufBreite;
    PolyEle* e = Rechteck(4, P1, P1, H + K, 0, 0, 0, 0, l);
    if (!e) return false;
    e->subKind = 2;
    pele_rotate(0, -90, 0, e);
    pele_translate(P1 / 2 + v.b, P1 / 2, -K, e);
    e = Rechteck(4, P1, P1, (p.wangenHoehe - T) / std::cos(s) + H + K + v.r, 0, 0, 0, -s * kGrad, l);
    if (!e) return false;
    e->subKind = 2;
    pele_rotate(0, -90, 0, e);
    pele_translate(P1 / 2 + v.b, 1.5 * P1 + v.b, -K, e);
    pele_set_reverse_mode(1);
    PolyEle* h1 = Rechteck(5, B, T, B / 2 + v.b, 0, 0, 0, 45, l);
    if (h1) {
        h1->subKind = 2;
        pele_translate(0, B / 2, H, h1);
    }
    PolyEle* h2 = h1 ? Rechteck(5, B, T, B / 2 + v.b, 0, -45, 0, 0, l) : nullptr;
    if (h2) {
        h2->subKind = 2;
        pele_rotate(0, 0, 90, h2);
        pele_translate(v.b + B / 2, B / 2, H, h2);
    }
    pele_set_reverse_mode(0);
    if (!h2) return false;
    const double Y = g.stabBreite, A = g.stabAbstand;
    if (A < treppe::kEps) return true;
    const double k = std::trunc((Y / 2 + v.b) / A);
    if (k <= 1 || !treppe::AnzahlBaubar(k, kQuelle, 150)) return true;
    const double abstand = (Y / 2 + v.b) / k, R = 2 * v.e + H - T;
    const double pw = std::max(P1, v.w);
    for (int i = 1; i < int(k); ++i) {
        for (int kante = 0; kante < 2; ++kante) {
            PolyEle* st = treppe::TreppeStab(f.seite1.stabForm, R, g.stabBreite, g.stabDicke, 0, 0,
                                             l, fehler);
            if (*fehler) return false;
            if (!st) continue;
            st->subKind = 2;
            if (kante == 0) {
                pele_rotate(0, -90, 0, st);
                pele_translate(i * abstand, pw - v.w + v.w / 2, p.wangenHoehe - v.e, st);
            } else {
                pele_rotate(90, -90, 0, st);
                pele_translate(v.w / 2 + v.b, abstand + P1 - Y / 2 + (i - 1) * abstand,
                               p.wangenHoehe - v.e, st);
            }
        }
    }
    return true;
}

bool Holz(Treppen32Daten* t, const Werte& v, const treppe::Listen& l, int* fehler) {
    const TreppeLPodest& p = t->lPodest;
    const int ab = *l.anzElemente;
    const double s = std::atan2(v.r, v.g);
    Treppen32Daten f = treppe::FlugDatensatz(*t);
    TreppeGerade& g = f.gerade;
    FlugWerte(g, v, p);
    g.hoeheAbzug = p.hoeheAbzug;
    g.hoeheZugabe = p.zugabeAntritt;
    g.wangenAnfang = p.wangenAnfang;
    g.austrittTiefe = 0;
    f.seite1.endpfostenZugabe = v.r / v.g * 6 + v.r + 2;
    f.seite2.endpfostenZugabe = 5;
    if (Flug(f, l, "Der Antritt konnte nicht erzeugt werden !", 200, fehler) < 0) return false;

    g.austrittTiefe = v.a;
    g.hoeheZugabe = p.hoeheZugabe;
    g.anzSteigungen = v.N2;
    g.hoehe = v.r * v.N2 + 50;
    g.hoeheAbzug = 50;
    g.wangenAnfang = 0;
    f.seite1.pfostenBreite = f.seite2.pfostenBreite = 0;
    f.seite1.endpfostenZugabe = f.seite2.endpfostenZugabe = 5;
    const int zweiter = Flug(f, l, "Der Austritt konnte nicht erzeugt werden !", 220, fehler);
    if (zweiter < 0) return false;
    *fehler = 1;
    const double D = (v.w - v.e) * 2 + v.b;
    treppe::ElementePlatzieren(l, zweiter, -90, (v.N1 - 1) * v.g + D + v.a, D, v.N1 * v.r - 50);

    const double P1 = f.seite2.pfostenDicke, P3 = f.seite1.endpfostenDicke;
    const double W = p.wangenHoehe, Q = p.wangenZugabe;
    const double K = (std::sin(s) * (v.a + v.g) + std::cos(s) * v.d + W + Q) / std::cos(s);
    const double O = std::max(P1, v.w) - v.w / 2, N = v.r * v.N1 - K / 2 + W;
    PolyEle* e = Rechteck(11, v.w, K, v.w / 2 + v.b, 0, 0, 0, 45, l);
    if (!e) return false;
    e->subKind = 2;
    pele_translate((v.N1 - 1) * v.g + v.a, O, N, e);
    e = Rechteck(11, v.w, K, std::max(P3, v.w) + v.w / 2 + v.b, 0, -45, 0, 0, l);
    if (!e) return false;
    e->subKind = 2;
    pele_rotate(0, 0, -90, e);
    pele_translate((v.N1 - 1) * v.g + v.a + v.b + v.w / 2, O, N, e);

    pele_set_frame((v.N1 - 1) * v.g + v.a, 0, v.r * v.N1, 0, 0, 0);
    const double pw = std::max(P1, v.w);
    e = Rechteck(152, 12, 20, v.b, 0, 0, 0, 0, l);
    if (!e) return false;
    pele_translate(0, 2 * pw + v.b - 6, -10 - v.d, e);
    const double Qp = pw + v.e + v.b;
    e = Rechteck(12, Qp, v.d, v.a + v.b + v.e, 0, 0, 0, 0, l);
    if (!e) return false;
    pele_translate(-v.a, pw + Qp / 2 - v.e, -v.d / 2, e);
    if (f.seite2.gelaenderArt == 2 && !HolzPodestGelaender(f, v, K, s, p, l, fehler)) return false;
    if (!treppe::AnRahmenSchieben(l, ab, 3, t->rahmenLaenge, 0)) return false;
    *fehler = 0;
    return true;
}

bool Massiv(Treppen32Daten* t, const Werte& v, const treppe::Listen& l, int* fehler) {
    TreppeLPodest& p = t->lPodest;
    const int ab = *l.anzElemente;
    p.zugabe1 = std::max(p.zugabe1, treppe::TreppeLaufZugabe(t));
    Treppen32Daten f = treppe::FlugDatensatz(*t);
    TreppeGerade& g = f.gerade;
    FlugWerte(g, v, p);
    g.hoeheAbzug = g.hoeheZugabe = v.d;
    g.wangenAnfang = 0;
    g.austrittTiefe = p.zugabe1;
    f.seite1.endpfostenBreite = f.seite2.endpfostenBreite = 0;
    if (Flug(f, l, "Der Antritt konnte nicht erzeugt werden !", 300, fehler) < 0) return false;

    f.seite1 = t->seite1;
    f.seite2 = t->seite2;
    g.anzSteigungen = v.N2 + 1;
    g.hoehe = (v.N2 + 1) * v.r;
    g.hoeheAbzug = g.hoeheZugabe = v.w - v.r + v.d;
    g.wangenAnfang = g.austrittTiefe = 0;
    f.seite1.endpfostenZugabe = f.seite2.endpfostenZugabe = 5;
    const int zweiter = Flug(f, l, "Der Austritt konnte nicht erzeugt werden !", 320, fehler);
    if (zweiter < 0) return false;
    *fehler = 1;
    treppe::ElementePlatzieren(l, zweiter, -90, (v.N1 - 1) * v.g + v.b + p.zugabe1 + v.m, v.m + v.b,
               v.r * v.N1 - v.w);

    pele_set_frame((v.N1 - 1) * v.g + p.zugabe1, v.m, v.r * v.N1 + v.d, 0, 0, 0);
    PolyEle* e = Rechteck(13, v.b, v.w, v.b, 0, 0, 0, 0, l);
    if (!e) return false;
    pele_translate(0, v.b / 2, -v.w / 2 - v.d, e);
    e = Rechteck(14, v.b + v.m, v.d, v.b + v.m, 0, 0, 0, 0, l);
    if (!e) return false;
    pele_translate(0, (v.b + v.m) / 2 - v.m, -v.d / 2, e);
    pele_set_frame(0, 0, 0, 0, 0, 0);

    const int gelaender = *l.anzElemente;
    auto satz = [&](int seite) {
        Treppen32Daten s = treppe::FlugDatensatz(*t);
        TreppeGerade& h = s.gerade;
        h.anzSteigungen = 2;
        h.stufenDicke = h.hoeheAbzug = h.hoeheZugabe = v.d;
        h.versatz = v.m;
        h.laufbreite = v.b;
        s.seite1.gelaenderArt = seite == 1 ? 2 : 0;
        s.seite2.gelaenderArt = seite == 2 ? 2 : 0;
        h.auftritt = p.zugabe1;
        h.ueberstand = v.a;
        h.wangenDicke = v.w;
        h.wangenHoehe = p.wangenHoehe;
        h.wangenUeberstand = p.wangenUeberstand;
        h.wangenZugabe = p.wangenZugabe;
        h.wangenEinstand = v.e;
        return s;
    };
    auto mitGelaender = [](const Gelaenderdaten& s) {
        return s.gelaenderArt == 2 || s.gelaenderArt == 19;
    };
    if (mitGelaender(t->seite1)) {
        Treppen32Daten s = satz(1);
        treppe::GeradeMassivGelaender(&s, 1, 0, l, fehler);
        if (*fehler) return false;
    }
    if (mitGelaender(t->seite2)) {
        Treppen32Daten s = satz(2);
        s.gerade.wangenEnde = p.wangenEnde;
        s.gerade.auftritt = v.b + p.zugabe1 - t->seite2.endpfostenDicke;
        treppe::GeradeMassivGelaender(&s, 1, 0, l, fehler);
        if (*fehler) return false;
        const int quer = *l.anzElemente;
        s.gerade.auftritt = v.b;
        s.gerade.wangenEnde = 0;
        s.seite2.endpfostenBreite = 0;
        treppe::GeradeMassivGelaender(&s, 1, 0, l, fehler);
        if (*fehler) return false;
        treppe::ElementePlatzieren(l, quer, -90, p.zugabe1 + v.b, 0, 0);
    }
    treppe::ElementePlatzieren(l, gelaender, 0, (v.N1 - 1) * v.g, v.m, v.r * v.N1);
    if (!treppe::AnRahmenSchieben(l, ab, 3, t->rahmenLaenge, -v.d)) return false;
    *fehler = 0;
    return true;
}

}  // namespace tg_lp_impl

namespace treppe {

void treppe_lpodest_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                       PolyKoor** koordinaten, int* fehler) {
    using namespace tg_lp_impl;
    TreppeLPodest& p = t->lPodest;
    const Listen l{anzElemente, elemente, anzKoor, koordinaten};
    *fehler = 1;
    if (!AnzahlBaubar(p.anzSteigungen1, kQuelle, 400) ||
        !AnzahlBaubar(p.anzSteigungen2, kQuelle, 401))
        return;
    const double summe = p.anzSteigungen1 + p.anzSteigungen2;
    if (summe < 1 || p.auftritt < kEps) {
        Meldung(p.auftritt < kEps ? "Fehler: Auftrittsflaeche = 0" : "zu wenig Stufen !", kQuelle,
                405);
    } else {
        p.steigung = p.hoehe / summe;
        const Werte v{p.anzSteigungen1, p.anzSteigungen2, p.auftritt, p.laufbreite, p.wangenDicke,
                      p.wangenEinstand, p.podestDicke, p.podestRand, p.randAbzug, p.steigung};
        if (t->bauart == 2) Holz(t, v, l, fehler);
        else if (t->bauart == 3 || t->bauart == 4) Massiv(t, v, l, fehler);
        else *fehler = 0;
        pele_set_frame(0, 0, 0, 0, 0, 0);
        pele_set_reverse_mode(0);
    }
    p.lauflaenge1 = (p.anzSteigungen1 - 1) * p.auftritt;
    p.lauflaenge2 = (p.anzSteigungen2 - 1) * p.auftritt;
}

int LPodestVorgaben(Treppen32Daten* t, int erzeugung) {
    if (erzeugung != 2 && erzeugung != 3) return 0;
    const bool holz = erzeugung == 2;
    TreppeLPodest& p = t->lPodest;
    p.podestDicke = 4;
    p.zugabeAntritt = holz ? 0 : 4;
    p.hoeheAbzug = p.hoeheZugabe = p.podestRand = 0;
    p.anzSteigungen1 = p.anzSteigungen2 = p.auftritt = 0;
    p.randAbzug = 4;
    p.zugabe1 = p.zugabe2 = holz ? 0 : 12;
    p.wangenDicke = holz ? 5 : 12;
    p.wangenEinstand = holz ? 2 : 0;
    p.wangenHoehe = holz ? 4 : 10;
    p.wangenUeberstand = p.wangenZugabe = 4;
    p.wangenAnfang = -4;
    p.wangenEnde = 4;
    p.reserviert376 = 4;
    t->laufbreiteLicht = 100;
    GeradeGelaenderVorgaben(t, holz);  // the railings of the straight stair of that construction
    t->seite2.stabForm = holz ? 1 : 2;
    if (!holz) t->seite1.stabForm = 2;
    return 1;
}

}  // namespace treppe
