// Run computation: riser count by the step rule (two rises and one going make 63 cm), the
// check of a stair's proportions, the search for an optimal rise, the fitting of a new stair
// into the area the user drew, and the per-type accessors every stair module uses.
#include <algorithm>
#include <cmath>

#include "OvUtil.h"
#include "OvUtilGfx.h"
#include "TreppenWindung.h"

namespace tg_steigung_impl {

const char kQuelle[] = "tg";

// The run fields of the types held in f64 blocks (1 to 8); null where a type has none.
struct Lauf {
    double* hoehe = nullptr;
    double* zugabe = nullptr;
    double* abzug = nullptr;
    double* auftritt = nullptr;
    double* steigung = nullptr;
    double* wangenDicke = nullptr;
};

Lauf LaufDesTyps(Treppen32Daten* t) {
    Lauf l;
    auto setze = [&l](auto& b) {
        l.hoehe = &b.hoehe;
        l.zugabe = &b.hoeheZugabe;
        l.abzug = &b.hoeheAbzug;
        l.auftritt = &b.auftritt;
        l.steigung = &b.steigung;
        l.wangenDicke = &b.wangenDicke;
    };
    switch (t->typ) {
    case 1: setze(t->gerade); break;
    case 2: setze(t->lPodest); break;
    case 3: setze(t->uPodest); break;
    case 4: setze(t->lWendel); break;
    case 5: setze(t->uWendel); break;
    case 6: setze(t->spindel); break;
    case 7: setze(t->bogen); break;
    case 8:
        l.hoehe = l.steigung = &t->rampe.hoehe;
        l.auftritt = &t->rampe.laenge;
        l.wangenDicke = &t->rampe.wangenDicke;
        break;
    default: break;
    }
    return l;
}

bool Gueltig(double v) { return v >= treppe::kEps; }

double Rund5(float v) { return OvUtil_PRound(double(v), -5); }

double HoeheKorrigiert(const Lauf& l) { return *l.hoehe + *l.zugabe - *l.abzug; }

// Two flights with a landing: the landing counts as one more going. `ersterLauf` selects the
// flight whose count is corrected by a second run of the step rule (L: the second, U: the first).
template <class Block>
void ZweiLaeufe(Block& b, bool ersterLauf, bool laengenPruefen, int* fehler) {
    if (!(b.anzSteigungen1 < 1 || b.anzSteigungen2 < 1)) return;
    if (laengenPruefen) {
        if (!Gueltig(b.hoehe)) return;
        if (!Gueltig(b.lauflaenge1) || !Gueltig(b.lauflaenge2)) {
            *fehler = 1;
            return;
        }
    }
    const double hk = b.hoehe + b.hoeheZugabe - b.hoeheAbzug;
    double n = 0, st = 0, g = 0;
    double L = b.lauflaenge1 + b.lauflaenge2 + 15;
    for (int runde = 0; runde < 20; ++runde) {
        int f = 0;
        treppe::OptimaleStufenzahl(hk, L, &n, &st, &g, &f);
        if (f) {
            *fehler = 1;
            return;
        }
        const double neu = b.lauflaenge1 + b.lauflaenge2 + g;
        const bool fest = std::fabs(neu - L) < 0.01;
        L = neu;
        if (fest) break;
    }
    b.auftritt = g;
    b.steigung = st;
    const double k = std::trunc(b.lauflaenge1 / g) + 1;
    b.anzSteigungen1 = k;
    b.anzSteigungen2 = n - k;
    double& geprueft = ersterLauf ? b.anzSteigungen1 : b.anzSteigungen2;
    if (geprueft < 1) {
        *fehler = 1;
        return;
    }
    double n2 = 0;
    int f = 0;
    treppe::OptimaleStufenzahl(geprueft * st, ersterLauf ? b.lauflaenge1 : b.lauflaenge2, &n2,
                               &b.steigung, &b.auftritt, &f);
    if (f) {
        *fehler = 1;
        return;
    }
    if (std::fabs(n2 - geprueft) > 1e-6) {
        const double d = std::trunc(n2 - geprueft);
        b.anzSteigungen1 += d;
        b.anzSteigungen2 += d;
    }
    if (b.anzSteigungen1 < 1 || b.anzSteigungen2 < 1) {
        *fehler = 1;
        return;
    }
    b.lauflaenge1 = (b.anzSteigungen1 - 1) * b.auftritt;
    b.lauflaenge2 = (b.anzSteigungen2 - 1) * b.auftritt;
}

// One count along a walking line (f64 blocks of the winding, spiral and curved stairs).
template <class Block>
void Lauflinie(Block& b, int* fehler) {
    if (b.anzSteigungen < 1 && Gueltig(b.hoehe) && Gueltig(b.lauflinienLaenge)) {
        treppe::OptimaleStufenzahl(b.hoehe + b.hoeheZugabe - b.hoeheAbzug, b.lauflinienLaenge,
                                   &b.anzSteigungen, &b.steigung, &b.auftritt, fehler);
    }
}

// The f32 blocks of types 9 and 11.
template <class Block>
void Lauflinie32(Block& b, float laenge, int* fehler) {
    if (b.anzSteigungen < 1 && Gueltig(b.hoehe) && Gueltig(laenge)) {
        double n = 0, st = 0, g = 0;
        treppe::OptimaleStufenzahl(b.hoehe, laenge, &n, &st, &g, fehler);
        if (*fehler) return;
        b.anzSteigungen = int32_t(std::trunc(n));
        b.steigung = float(st);
        b.auftritt = float(g);
    }
}

// The first runs of the landing stairs found by the 18 cm rule when the fitted ones fail.
template <class Block>
bool AchtzehnerRegel(Treppen32Daten* t, Block& b, int* fehler) {
    const double n = std::trunc(b.hoehe / 18 + 0.55);
    b.anzSteigungen1 = 0;
    if (n < 2) {
        if (b.lauflaenge1 <= 0) b.lauflaenge1 = 0;
        if (b.lauflaenge2 <= 0) b.lauflaenge2 = 0;
        return false;
    }
    const double g = 63 - 2 * b.hoehe / n;
    b.lauflaenge1 = (n - std::trunc(n / 2)) * g;
    b.lauflaenge2 = std::trunc(n / 2) * g;
    treppe::TreppeSteigungsmasze(t, fehler);
    return *fehler == 0;
}

template <class Block>
void LaeufeNichtNegativ(Block& b) {
    if (b.lauflaenge1 <= 0) b.lauflaenge1 = 0;
    if (b.lauflaenge2 <= 0) b.lauflaenge2 = 0;
}

// The timber branch of both landing stairs: the runs are what remains beside the other flight.
template <class Block>
void HolzLaeufe(Treppen32Daten* t, Block& b, double x, double y, double randAbzug) {
    const double te = b.wangenDicke - b.wangenEinstand;
    const double a = x - b.laufbreite - randAbzug - b.zugabe1 - std::max(t->seite1.handlaufBreite, te);
    const double c = y - b.laufbreite - randAbzug - b.zugabe2 - std::max(te, t->seite2.handlaufBreite);
    int f = 0;
    if (a > 0 && c > 0) {
        b.lauflaenge1 = a;
        b.lauflaenge2 = c;
    } else if (!AchtzehnerRegel(t, b, &f)) {
        return;
    }
    b.anzSteigungen1 = 0;
    treppe::TreppeSteigungsmasze(t, &f);
}

// The search for the landing stairs' optimal runs: the first value whose going reaches 25 at a
// rise of at most 18 ends it; otherwise the one with the largest going is kept.
template <class Fit, class Done>
double BesterLauf(double start, Fit fit, Done fertig) {
    double x = start, besterX = start, beste = 1e20;
    for (int runde = 0; runde < 100; ++runde) {
        x = fit(x);
        const double g = fertig.auftritt();
        if (25 - g < beste - 1e-6) {
            beste = 25 - g;
            besterX = x;
        }
        if (fertig(besterX)) break;
    }
    return besterX;
}

// Spiral and curved stairs: the walking line of the optimal count at going 28 sets the turn.
template <class Block>
void BogenLauf(Treppen32Daten* t, Block& s, int* fehler) {
    s.auftritt = 28;
    s.lauflinienLaenge = (std::max(std::trunc(s.hoehe / 17), 2.0) - 1) * 28;
    if (s.lauflinienRadius < std::fabs(s.laufbreiteAussen / 2)) {
        treppe::Meldung("Lauflinieradius ist zu klein !", kQuelle, 520);
        *fehler = 1;
        return;
    }
    s.anzSteigungen = 0;
    s.drehwinkel = s.lauflinienLaenge * 180 / (s.lauflinienRadius * treppe::kPi);
    treppe::TreppeSteigungsmasze(t, fehler);
}

// Wound stairs: the walking line of the optimal count at going 28; the leg the flags pick
// (the first given when flag 2 is set) takes up the difference to the present line.
template <class Block>
void WendelLauf(Treppen32Daten* t, Block& w, double Block::*beiFlag2, double Block::*sonst,
                double (*auftrittNeu)(Treppen32Daten*), int* fehler) {
    const double L = (std::max(std::trunc(w.hoehe / 17), 2.0) - 1) * 28;
    w.auftritt = 28;
    auftrittNeu(t);
    const double jetzt = w.lauflinienLaenge;
    (t->flags & 2 ? w.*beiFlag2 : w.*sonst) += L - jetzt;
    w.lauflinienLaenge = L;
    w.anzSteigungen = 0;
    treppe::TreppeSteigungsmasze(t, fehler);
}

}  // namespace tg_steigung_impl

namespace treppe {

void OptimaleStufenzahl(double h, double laenge, double* anzSteigungen, double* steigung,
                        double* auftritt, int* fehler) {
    *fehler = 1;
    if (!std::isfinite(h) || !std::isfinite(laenge)) return;
    double n = std::trunc(h / 10 + 1);
    if (n < 2) return;
    double beste = 1e20;
    for (int runde = 0; runde < 100; ++runde) {
        if (n < 2) break;
        const double v = std::fabs(63 - (laenge / (n - 1) + 2 * h / n));
        if (v > beste) break;
        beste = v;
        n -= 1;
    }
    if (n > 1) {
        *anzSteigungen = n + 1;
        *steigung = h / (n + 1);
        *auftritt = laenge / n;
        *fehler = 0;
    }
}

void TreppeSteigungsmasze(Treppen32Daten* t, int* fehler) {
    using namespace tg_steigung_impl;
    *fehler = 1;
    int f = 0;
    switch (t->typ) {
    case 1: {
        TreppeGerade& g = t->gerade;
        if (g.anzSteigungen < 1 && Gueltig(g.hoehe) && Gueltig(g.lauflaenge)) {
            OptimaleStufenzahl(g.hoehe + g.hoeheZugabe - g.hoeheAbzug, g.lauflaenge,
                               &g.anzSteigungen, &g.steigung, &g.auftritt, &f);
        }
        break;
    }
    case 2: ZweiLaeufe(t->lPodest, false, true, &f); break;
    case 3: ZweiLaeufe(t->uPodest, true, false, &f); break;
    case 4: {
        TreppeLWendel& w = t->lWendel;
        TreppeLaufbreitenAnpassen(t);
        const double minimum = w.lauflinienAbstand + w.laufbreite;
        if (!(w.schenkel1 - kEps > minimum)) w.schenkel1 = minimum + 1;
        if (!(w.schenkel2 - kEps > minimum)) w.schenkel2 = minimum + 1;
        LWendelAuftrittAusLauflinie(t);
        Lauflinie(w, &f);
        break;
    }
    case 5: {
        TreppeUWendel& u = t->uWendel;
        TreppeLaufbreitenAnpassen(t);
        const double minimum = u.drehpunktVersatz + u.laufbreite;
        if (!(u.laengeAntritt - kEps > minimum)) u.laengeAntritt = minimum + 1;
        if (!(u.laengeAustritt - kEps > minimum)) u.laengeAustritt = minimum + 1;
        UWendelAuftritt(t);
        Lauflinie(u, &f);
        break;
    }
    case 6:
        SpindelMasse(t, &f);
        if (f) return;
        Lauflinie(t->spindel, &f);
        break;
    case 7:
        BogenPruefen(t, &f);
        if (f) return;
        Lauflinie(t->bogen, &f);
        break;
    case 9: Lauflinie32(t->poly, t->poly.lauflinienLaenge, &f); break;
    case 11: Lauflinie32(t->extra, t->extra.lauflaenge, &f); break;
    case 8:
    case 10: break;
    default:
        // Winding and curved stairs take their walking line from modules this build lacks.
        Meldung("Unbekannter Treppentyp !", kQuelle, 420);
        return;
    }
    *fehler = f;
}

void GeradeLaengeAktualisieren(Treppen32Daten* t) {
    TreppeGerade& g = t->gerade;
    const double r = kPi / 180;
    g.gesamtLaenge = g.lauflaenge - std::tan(g.winkelAntritt * r) * t->laufbreite / 2 +
                     std::tan(g.winkelAustritt * r) * t->laufbreite / 2;
}

void GeradeLaufAusLaenge(Treppen32Daten* t) { t->gerade.lauflaenge = t->gerade.gesamtLaenge; }

void TreppeOptimaleSteigung(Treppen32Daten* t, int* fehler) {
    using namespace tg_steigung_impl;
    *fehler = 0;
    switch (t->typ) {
    case 1: {
        const double n = std::trunc(t->gerade.hoehe / 17);
        t->gerade.anzSteigungen = 0;
        t->gerade.lauflaenge = (std::max(n, 2.0) - 1) * 28;
        GeradeLaengeAktualisieren(t);
        TreppeSteigungsmasze(t, fehler);
        break;
    }
    case 2: {
        TreppeLPodest& b = t->lPodest;
        struct Ende {
            TreppeLPodest& b;
            double auftritt() const { return b.auftritt; }
            bool operator()(double) const { return b.auftritt >= 25 && b.steigung <= 18; }
        };
        const double y = t->bereichBreite;
        const double x = BesterLauf(
            b.zugabe1 + b.laufbreite,
            [&](double v) {
                v += 10;
                LPodestLaeufeEinpassen(v, y, t);
                return v;
            },
            Ende{b});
        LPodestLaeufeEinpassen(x, y, t);
        break;
    }
    case 3: {
        TreppeUPodest& b = t->uPodest;
        const double kopf = t->laufbreite;
        struct Ende {
            TreppeUPodest& b;
            double kopf;
            double auftritt() const { return b.auftritt; }
            bool operator()(double besterY) const {
                return b.auftritt >= 25 && b.steigung <= 18 && besterY > kopf - 1e-6;
            }
        };
        const double x = t->bereichLaenge;
        const double y = BesterLauf(
            b.zugabe2 + b.laufbreite,
            [&](double v) {
                v += 10;
                if (v < kopf + 1e-6) v = kopf + 1e-6;
                UPodestLaeufeEinpassen(x, v, t);
                return v;
            },
            Ende{b, kopf});
        UPodestLaeufeEinpassen(x, y, t);
        break;
    }
    case 4:
        // The walking line grows one for one with either leg: the derived leg takes the change.
        WendelLauf(t, t->lWendel, &TreppeLWendel::schenkel1, &TreppeLWendel::schenkel2,
                   &LWendelAuftrittAusLauflinie, fehler);
        break;
    case 5:
        WendelLauf(t, t->uWendel, &TreppeUWendel::laengeAntritt, &TreppeUWendel::breite,
                   &UWendelAuftritt, fehler);
        break;
    case 6: BogenLauf(t, t->spindel, fehler); break;
    case 7: BogenLauf(t, t->bogen, fehler); break;
    case 9: {
        TreppePoly& p = t->poly;
        p.auftritt = 28;
        p.anzSteigungen = 0;
        const double n = std::trunc(double(p.hoehe) / 17);
        p.lauflinienLaenge = float((std::max(n, 2.0) - 1) * 28);
        TreppeSteigungsmasze(t, fehler);
        break;
    }
    case 8: break;
    default: Meldung("Unbekannter Treppentyp ", kQuelle, 540); *fehler = 1;
    }
}

int TreppePruefeSteigung(Treppen32Daten* t) {
    double g = TreppeAuftritt(t), r = TreppeSteigung(t);
    if (g < 2) {
        int f = 0;
        TreppeSteigungsmasze(t, &f);
        if (f) {
            Meldung("Fehler!", tg_steigung_impl::kQuelle, 560);
            return -1;
        }
        g = TreppeAuftritt(t);
        r = TreppeSteigung(t);
        if (g < 2) {
            Meldung("Das Auftrittsmasz der Treppe ist zu klein oder unbekannt !",
                    tg_steigung_impl::kQuelle, 566);
            return -1;
        }
    }
    if (r > 19) return 1;
    if (r < 15) return 2;
    const double s = 2 * r + g - 63;
    if (s <= -5) return 1;
    if (s >= 5) return 2;
    if (g < 24) return 1;
    if (g <= 34) return 0;
    return 2;
}

void LPodestLaeufeEinpassen(double x, double y, Treppen32Daten* t) {
    using namespace tg_steigung_impl;
    TreppeLPodest& b = t->lPodest;
    int f = 0;
    if (t->bauart == 2 || t->bauart == 1) {
        HolzLaeufe(t, b, x, y, b.randAbzug);
        return;
    }
    for (int runde = 0; runde < 20; ++runde) {
        const double a = b.zugabe1;
        b.anzSteigungen1 = 0;
        b.lauflaenge1 = x - b.laufbreite - a;
        b.lauflaenge2 = y - b.laufbreite - b.zugabe2 - b.podestRand;
        TreppeSteigungsmasze(t, &f);
        if (f || b.anzSteigungen1 < 2 || b.anzSteigungen2 < 2) {
            if (!AchtzehnerRegel(t, b, &f)) break;
        }
        b.zugabe1 = TreppeLaufZugabe(t);
        b.zugabe2 = b.auftritt;
        if (std::fabs(b.zugabe1 - a) < 0.1) break;
    }
    LaeufeNichtNegativ(b);
}

void UPodestLaeufeEinpassen(double x, double y, Treppen32Daten* t) {
    using namespace tg_steigung_impl;
    TreppeUPodest& b = t->uPodest;
    int f = 0;
    if (t->bauart == 2 || t->bauart == 1) {
        HolzLaeufe(t, b, x, y, b.randAbzug);
        LaeufeNichtNegativ(b);
        return;
    }
    for (int runde = 0; runde < 20; ++runde) {
        const double a = x - b.laufbreite - b.zugabe1, c = y - b.laufbreite - b.zugabe2;
        if (a < 0 || c < 0) {
            b.lauflaenge1 = x;
            b.lauflaenge2 = y;
            return;
        }
        const double alt = b.zugabe1;
        b.lauflaenge1 = a;
        b.lauflaenge2 = c;
        b.anzSteigungen1 = 0;
        TreppeSteigungsmasze(t, &f);
        if (f) break;
        b.zugabe1 = TreppeLaufZugabe(t);
        b.zugabe2 = b.auftritt;
        if (std::fabs(b.zugabe1 - alt) < 0.1) break;
    }
    LaeufeNichtNegativ(b);
}

void UPodestAugeAnpassen(Treppen32Daten* t) {
    TreppeUPodest& b = t->uPodest;
    const bool holz = !(t->bauart == 3 || t->bauart == 4);
    const double minimum = holz ? 12 : 2;
    double te = 0;
    for (int runde = 0; runde < 10000; ++runde) {
        TreppeLaufbreitenAnpassen(t);
        if (holz) {
            te = std::max(b.wangenDicke - b.wangenEinstand, t->seite1.handlaufBreite / 2);
            b.auge = b.gesamtBreite - 2 * t->laufbreite;
        } else {
            te = t->seite1.gelaenderArt == 2
                     ? (t->seite1.handlaufBreite - t->seite1.pfostenDicke) / 2 +
                           t->seite1.pfostenDicke
                     : 0;
            b.auge = b.gesamtBreite - 2 * t->laufbreite - te;
        }
        if (b.auge >= minimum - 1e-6) break;
        const double arbeitsbreite = b.laufbreite;
        t->laufbreiteLicht -= 1;
        if (arbeitsbreite <= 71) break;
    }
    if (b.auge < minimum - 1e-6) {
        b.auge = minimum;
        b.gesamtBreite = 2 * (t->laufbreite + te) + minimum;
        TreppenMeldungTexte("U-Podesttreppe Treppe", "Das Podestauge wird auf das Mindestmaß gesetzt");
    }
    if (b.anzSteigungen1 + b.anzSteigungen2 < 1) b.anzSteigungen1 = b.anzSteigungen2 = 2;
    b.steigung = b.hoehe / (b.anzSteigungen1 + b.anzSteigungen2);
    b.lauflaenge1 = (b.anzSteigungen1 - 1) * b.auftritt;
    b.lauflaenge2 = (b.anzSteigungen2 - 1) * b.auftritt;
}

void TreppeInBereichEinpassen(Treppen32Daten* t, double breite, double laenge, double hoehe) {
    switch (t->typ) {
    case 1: {
        TreppeGerade& g = t->gerade;
        t->rahmenLaenge = t->rahmenBreite = 0;
        g.gesamtLaenge = laenge;
        GeradeLaufAusLaenge(t);
        g.hoehe = hoehe;
        double w = breite;
        if (t->bauart == 1 || t->bauart == 2) {
            const double te = g.wangenDicke - g.wangenEinstand;
            w = breite - std::max(t->seite1.handlaufBreite, te) - std::max(te, t->seite2.handlaufBreite);
        } else if (t->bauart == 3 || t->bauart == 4) {
            const Gelaenderdaten* s[2] = {&t->seite1, &t->seite2};
            for (const Gelaenderdaten* seite : s)
                if (seite->gelaenderArt == 2)
                    w -= (seite->handlaufBreite - seite->pfostenDicke) / 2 + seite->pfostenDicke;
        }
        g.laufbreite = t->laufbreiteLicht = w;
        g.anzSteigungen = 0;
        break;
    }
    case 2: {
        TreppeLPodest& b = t->lPodest;
        t->rahmenLaenge = laenge;
        t->rahmenBreite = breite;
        b.hoehe = hoehe;
        TreppeLaufbreitenAnpassen(t);
        if (t->bauart == 2) b.laufbreite = t->laufbreiteLicht;
        else if (t->bauart == 3 || t->bauart == 4) b.laufbreite = t->laufbreite;
        else {
            Meldung("unbekanter Konstruktionstyp !!", tg_steigung_impl::kQuelle, 640);
            b.anzSteigungen1 = b.anzSteigungen2 = 0;
        }
        LPodestLaeufeEinpassen(laenge, breite, t);
        b.anzSteigungen1 = b.anzSteigungen2 = 0;
        break;
    }
    case 3: {
        TreppeUPodest& b = t->uPodest;
        TreppeLaufbreitenAnpassen(t);
        t->rahmenLaenge = laenge;
        b.hoehe = hoehe;
        b.lauflaenge1 = b.lauflaenge2 = laenge;
        b.anzSteigungen1 = b.anzSteigungen2 = b.auftritt = 0;
        if (!(t->bauart >= 2 && t->bauart <= 4)) {
            Meldung("unbekannter Konstruktionstyp !!", tg_steigung_impl::kQuelle, 660);
            return;
        }
        UPodestLaeufeEinpassen(laenge, laenge, t);
        b.gesamtBreite = breite;
        UPodestAugeAnpassen(t);
        break;
    }
    case 4: {
        TreppeLWendel& w = t->lWendel;
        t->rahmenLaenge = laenge;
        t->rahmenBreite = 0;
        w.hoehe = hoehe;
        w.schenkel1 = laenge;
        w.schenkel2 = breite;
        TreppeLaufbreitenAnpassen(t);
        w.anzSteigungen = 0;
        break;
    }
    case 5: {
        TreppeUWendel& u = t->uWendel;
        t->rahmenLaenge = laenge;
        t->rahmenBreite = 0;
        u.hoehe = hoehe;
        u.laengeAntritt = laenge;
        u.breite = breite;
        u.laengeAustritt = laenge;
        TreppeLaufbreitenAnpassen(t);
        u.anzSteigungen = 0;
        UWendelAuftritt(t);
        break;
    }
    case 6: {
        TreppeSpindel& s = t->spindel;
        t->rahmenLaenge = t->rahmenBreite = 0;
        s.hoehe = hoehe;
        s.radiusAussen = laenge / 2;
        s.drehwinkel = 300;
        s.startWinkel = 30;
        int f = 0;
        SpindelMasse(t, &f);
        if (!f) s.anzSteigungen = 0;
        break;
    }
    case 7: {
        TreppeBogen& b = t->bogen;
        t->rahmenLaenge = t->rahmenBreite = 0;
        b.hoehe = hoehe;
        b.radiusAussen = laenge;
        b.drehwinkel = 90;
        int f = 0;
        BogenPruefen(t, &f);
        if (!f) b.anzSteigungen = 0;
        break;
    }
    case 8: {
        TreppeRampe& r = t->rampe;
        r.laufbreite = breite;
        r.laenge = laenge;
        r.hoehe = hoehe;
        t->laufbreiteLicht = breite;
        t->rahmenLaenge = t->rahmenBreite = 0;
        TreppeLaufbreitenAnpassen(t);
        break;
    }
    case 9:
    case 10: break;
    default: Meldung("Unbekannter Treppentyp !", tg_steigung_impl::kQuelle, 700);
    }
}

double TreppeAuftritt(const Treppen32Daten* t) {
    using namespace tg_steigung_impl;
    switch (t->typ) {
    case 9: return t->poly.auftritt;
    case 10: return t->kenngott.auftritt;
    case 11: return t->extra.auftritt;
    default: break;
    }
    const Lauf l = LaufDesTyps(const_cast<Treppen32Daten*>(t));
    if (l.auftritt) return *l.auftritt;
    Meldung("Unbekannter Treppentyp !", kQuelle, 720);
    return 29;
}

double TreppeSteigung(const Treppen32Daten* t) {
    using namespace tg_steigung_impl;
    switch (t->typ) {
    case 9: return Rund5(t->poly.steigung);
    case 10: return Rund5(t->kenngott.steigung);
    case 11: return Rund5(t->extra.steigung);
    default: break;
    }
    const Lauf l = LaufDesTyps(const_cast<Treppen32Daten*>(t));
    if (l.steigung) return *l.steigung;
    Meldung("Unbekannter Treppentyp !", kQuelle, 740);
    return 17;
}

double TreppeWangenDicke(const Treppen32Daten* t) {
    using namespace tg_steigung_impl;
    switch (t->typ) {
    case 9: return Rund5(t->poly.wangenDicke);
    case 10: return 0;
    case 11: return Rund5(t->extra.wangenDicke);
    default: break;
    }
    const Lauf l = LaufDesTyps(const_cast<Treppen32Daten*>(t));
    if (l.wangenDicke) return *l.wangenDicke;
    Meldung("Unbekannter Treppentyp !", kQuelle, 760);
    return 0;
}

double TreppeSchrittmass(const Treppen32Daten* t) {
    return TreppeAuftritt(t) + 2 * TreppeSteigung(t);
}

void TreppeSetzeHoehe(Treppen32Daten* t, double hoehe) {
    using namespace tg_steigung_impl;
    switch (t->typ) {
    case 9: t->poly.hoehe = float(hoehe); return;
    case 10: t->kenngott.hoehe = float(hoehe); return;
    case 11: t->extra.hoehe = float(hoehe); return;
    default: break;
    }
    const Lauf l = LaufDesTyps(t);
    if (l.hoehe) *l.hoehe = hoehe;
    else Meldung("Unbekannter Treppentyp !", kQuelle, 780);
}

double TreppeHoehe(const Treppen32Daten* t, bool melden) {
    using namespace tg_steigung_impl;
    switch (t->typ) {
    case 9: return Rund5(t->poly.hoehe);
    case 10: return Rund5(t->kenngott.hoehe);
    case 11: return Rund5(t->extra.hoehe);
    default: break;
    }
    const Lauf l = LaufDesTyps(const_cast<Treppen32Daten*>(t));
    if (l.hoehe) return *l.hoehe;
    if (melden) Meldung("Unbekannter Treppentyp !", kQuelle, 800);
    return -1;
}

double TreppeNiveauAustritt(const Treppen32Daten* t) {
    const double h = TreppeHoehe(t, true);
    return h < 0 && (t->typ < 1 || t->typ > 11) ? 280 : t->niveauAntritt + h;
}

double TreppeLaufZugabe(const Treppen32Daten* t) {
    double a = TreppeAuftritt(t), b = TreppeSteigung(t);
    if (a < kEps || b < kEps) a = b = 0;
    if (b < kEps) return 0;
    const double d = TreppeWangenDicke(t);
    const double c = a / std::sqrt(a * a + b * b);
    return (d / c + b - d) * a / b;
}

int TreppeIstMassiv(const Treppen32Daten* t) { return t->bauart == 3 || t->bauart == 4; }

}  // namespace treppe
