// The stairs laid along an outline (the free outline of typ 11, the polygonal winding stair of
// typ 9): the record feeds the run object, whose curves, winder steps and per-step solids
// become elements of the stair's lists.
#include <cmath>
#include <memory>

#include "OvUtil.h"
#include "OvUtilGfx.h"
#include "TreppeExtra.h"
#include "TreppenGeometrie.h"

namespace tg_umriss_impl {

constexpr double kKeineAuslenkung = 10000;

double Runde6(double x) { return OvUtil_PRound(x, -6); }

void WerteUebertragen(const Treppen32Daten& t, const treppe::UmrissDaten& u,
                      CTreppeUmrissLauf& k) {
    k.Laufbreite = t.laufbreite;
    k.Laufhoehe = u.hoehe;
    k.AntrittWinkel = u.winkelAntritt;
    k.AustrittWinkel = u.winkelAustritt;
    k.UmrissLage = u.modus == 1 || u.modus == 2 ? u.modus : 0;
    k.AnzahlSteigungen = u.anzSteigungen;
    k.GelaenderEckenScharf = 1;
    k.GelaenderA = t.seite1.gelaenderArt != 0;
    k.GelaenderB = t.seite2.gelaenderArt != 0;
    k.Stufendicke = u.belagDicke;
    if (t.bauart == 2) {
        k.Konstruktion = 2;
        k.Wangenhoehe = Runde6(t.wangeHoehe);
        k.Wangendicke = Runde6(t.wangeBreite);
        k.GelaenderAbstand = k.Wangendicke / 2;
    } else if (t.bauart == 4) {
        k.Konstruktion = 1;
        k.Plattendicke = u.plattendicke;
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
bool StufenBauen(CTreppeUmrissLauf& k, int art, CTreppenKurve* a, CTreppenKurve* b,
                 double ueberstand, const treppe::Listen& l) {
    for (int i = 0; i + 1 < k.AnzahlSteigungen; ++i) {
        Stufe s(ueberstand, 0, 0, k.Stufendicke);
        ErzeugeStufeZwischen(i, a, b, s);
        if (!StufenSlapsEintragen(s, art, l)) return false;
    }
    return true;
}

}  // namespace tg_umriss_impl

namespace tg_umriss_impl {

bool Bauen(CTreppeUmrissLauf& k, const treppe::Listen& l) {
    k.VerteileSeitenStufen();
    k.VerteileGelaenderStufen();
    if (k.Konstruktion == 2) {
        k.GelaenderAufWangen();
        if (!StufenBauen<CTreppenStufeBelag>(k, 19, k.HoleGelaenderlinieA(),
                                             k.HoleGelaenderlinieB(), k.Ueberstand, l))
            return false;
        if (!k.ErzeugeWange(1, l) || !k.ErzeugeWange(2, l)) return false;
    } else {
        // The soffit runs under both side lines, extended by 20 at the top.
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

}  // namespace tg_umriss_impl

namespace treppe {

int UmrissLaufFuellen(Treppen32Daten* t, const UmrissDaten& u, bool rechnen,
                      CTreppeUmrissLauf& k) {
    using namespace tg_umriss_impl;
    if (u.anzPunkte < 2 || u.anzPunkte > u.hoechstens) return 1;
    std::vector<double> x(size_t(u.anzPunkte)), y(size_t(u.anzPunkte));
    for (int i = 0; i < u.anzPunkte; ++i) x[size_t(i)] = u.punktX[i], y[size_t(i)] = u.punktY[i];
    if (!k.SetzeUmriss(u.anzPunkte, x.data(), y.data())) return 1;
    WerteUebertragen(*t, u, k);
    try {
        // Without the computation only the walking line is wanted: its length fixes the risers.
        if (!k.BerechneKurven(true, rechnen)) return 1;
        k.HoleLauflinienLaenge();
        if (!rechnen) return 0;
        k.BerechneSteigung();
        k.SetzeGelaenderHoehe(t->gelaenderAufschlag);
        k.BerechneVerziehung();
    } catch (int code) {
        return code;
    }
    return 0;
}

int UmrissLaufErzeugen(CTreppeUmrissLauf& k, const Listen& l, const char* quelle) {
    if (k.Konstruktion == 0) return 0;
    if (k.AnzahlSteigungen < 3) {
        Meldung("Fehler", quelle, 142);
        return 1;
    }
    try {
        if (!tg_umriss_impl::Bauen(k, l)) {
            Meldung("Fehler", quelle, 150);
            return 1;
        }
    } catch (int c) {
        Meldung("Fehler", quelle, 154);
        return c;
    }
    return 0;
}

}  // namespace treppe
