// The stair along a free outline (typ 11): the record feeds the run object, whose curves,
// winder steps and per-step solids become elements of the stair's lists.
#include <cmath>
#include <memory>

#include "OvUtil.h"
#include "TreppeExtra.h"
#include "TreppenGeometrie.h"

namespace tg_extra_impl {

constexpr const char* kQuelle = "tg_extra";
constexpr double kKeineAuslenkung = 10000;

double Runde6(double x) { return std::floor(x * 1e6 + 0.5) / 1e6; }

void WerteUebertragen(const Treppen32Daten& t, CTreppeExtra& k) {
    const TreppeExtra& e = t.extra;
    k.Laufbreite = t.laufbreite;
    k.Laufhoehe = e.hoehe;
    k.AntrittWinkel = e.winkelAntritt;
    k.AustrittWinkel = e.winkelAustritt;
    k.UmrissLage = e.modus == 1 || e.modus == 2 ? e.modus : 0;
    k.AnzahlSteigungen = e.anzSteigungen;
    k.GelaenderEckenScharf = 1;
    k.GelaenderA = t.seite1.gelaenderArt != 0;
    k.GelaenderB = t.seite2.gelaenderArt != 0;
    if (t.bauart == 2) {
        k.Konstruktion = 2;
        k.Wangenhoehe = Runde6(t.wangeHoehe);
        k.Wangendicke = Runde6(t.wangeBreite);
        k.GelaenderAbstand = k.Wangendicke / 2;
    } else if (t.bauart == 4) {
        k.Konstruktion = 1;
        k.Plattendicke = 14;
        k.Stufendicke = 4;
    } else {
        k.Konstruktion = 0;  // nothing is built
    }
    k.SetzeGelaenderA(t.seite1);
    k.SetzeGelaenderB(t.seite2);
    const bool mit = t.mitAuslenkung != 0;
    k.SetzeGelaenderWerte(mit ? Runde6(t.maxAuslenkung1) : kKeineAuslenkung,
                          mit ? Runde6(t.maxAuslenkung2) : kKeineAuslenkung);
}

// Copies each slap of a step into the lists as one element of the kind, in the slap's frame.
bool StufenSlapsEintragen(const CTreppenStufe& stufe, int art, const treppe::Listen& l) {
    for (int k = 0; k < stufe.HoleAnzahlSlaps(); ++k) {
        const CTreppenSlap* s = stufe.HoleSlap(k);
        const int n = s->HoleAnzahlPunkte();
        auto unten = std::make_unique<double[][3]>(size_t(n));
        auto oben = std::make_unique<double[][3]>(size_t(n));
        for (int j = 0; j < n; ++j) {
            for (int c = 0; c < 3; ++c) {
                unten[size_t(j)][c] = s->HoleUntenPunkt(j)[c];
                oben[size_t(j)][c] = s->HoleObenPunkt(j)[c];
            }
        }
        int fehler = 0;
        PolyEle* e = treppe::TreppePrismaAusPaaren(art, n, unten.get(), oben.get(), l, &fehler);
        if (!e || fehler) return false;
        e->matrix = s->HoleRahmen();
    }
    return true;
}

template <class Stufe>
bool StufenBauen(CTreppeExtra& k, int art, CTreppenKurve* a, CTreppenKurve* b, double ueberstand,
                 const treppe::Listen& l) {
    for (int i = 0; i + 1 < k.AnzahlSteigungen; ++i) {
        Stufe s(ueberstand, 0, 0, k.Stufendicke);
        ErzeugeStufeZwischen(i, a, b, s);
        if (!StufenSlapsEintragen(s, art, l)) return false;
    }
    return true;
}

bool Bauen(CTreppeExtra& k, const treppe::Listen& l) {
    k.VerteileSeitenStufen();
    if (k.Konstruktion == 2) {
        k.VerteileGelaenderStufen();
        k.GelaenderAufWangen();
        if (!StufenBauen<CTreppenStufeBelag>(k, 19, k.HoleGelaenderlinieA(),
                                             k.HoleGelaenderlinieB(), k.Ueberstand, l))
            return false;
        if (!k.ErzeugeWange(1, l) || !k.ErzeugeWange(2, l)) return false;
    } else {
        for (CTreppenKurve* s : {k.HoleSeiteA(), k.HoleSeiteB()})
            if (!s || !s->ErzeugeUnterkante(k.AuftrittLauflinie, k.Plattendicke, 20)) return false;
        k.GelaenderAufStufen();
        if (!StufenBauen<CTreppenStufeBelag>(k, 20, k.HoleSeiteA(), k.HoleSeiteB(), k.Ueberstand, l) ||
            !StufenBauen<CTreppenStufeMassiv>(k, 17, k.HoleSeiteA(), k.HoleSeiteB(), 0, l))
            return false;
    }
    if (k.GelaenderA && !k.ErzeugeGelaenderTeile(1, l)) return false;
    if (k.GelaenderB && !k.ErzeugeGelaenderTeile(2, l)) return false;
    return true;
}

}  // namespace tg_extra_impl

namespace treppe {

int ExtraKlasseFuellen(Treppen32Daten* t, bool rechnen, CTreppeExtra& k) {
    using namespace tg_extra_impl;
    TreppeExtra& e = t->extra;
    if (e.anzPunkte < 2 || e.anzPunkte > 10) return 1;
    double x[10], y[10];
    for (int i = 0; i < e.anzPunkte; ++i) x[i] = e.punktX[i], y[i] = e.punktY[i];
    if (!k.SetzeUmriss(e.anzPunkte, x, y)) return 1;
    WerteUebertragen(*t, k);
    try {
        if (!k.BerechneKurven(true, true)) return 1;
        if (rechnen) {
            k.HoleLauflinienLaenge();
            k.BerechneSteigung();
            k.SetzeGelaenderHoehe(t->gelaenderAufschlag);
        }
        k.BerechneVerziehung();
    } catch (int code) {
        return code;
    }
    e.lauflaenge = float(k.LauflinienLaenge);
    e.steigung = float(k.Steigung);
    if (e.anzSteigungen >= 2) e.auftritt = float(k.LauflinienLaenge / (e.anzSteigungen - 1));
    return 0;
}

void treppe_extra_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                     PolyKoor** koordinaten, int* fehler) {
    using namespace tg_extra_impl;
    *fehler = 1;
    CTreppeExtra k;
    const int code = ExtraKlasseFuellen(t, true, k);
    if (code) {
        *fehler = code;
        return;
    }
    t->extra.auftritt = float(k.AuftrittLauflinie);
    t->extra.steigung = float(k.Steigung);
    t->extra.lauflaenge = float(k.LauflinienLaenge);
    if (k.Konstruktion == 0) {
        *fehler = 0;
        return;
    }
    if (k.AnzahlSteigungen < 3) {
        Meldung("Fehler", kQuelle, 142);
        return;
    }
    const Listen l{anzElemente, elemente, anzKoor, koordinaten};
    try {
        if (!Bauen(k, l)) {
            Meldung("Fehler", kQuelle, 150);
            return;
        }
    } catch (int c) {
        Meldung("Fehler", kQuelle, 154);
        *fehler = c;
        return;
    }
    *fehler = 0;
}

}  // namespace treppe
