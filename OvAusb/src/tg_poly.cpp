// Defaults of the two stair types placed by drawing an outline (the polygonal winding stair
// and the stair along a free outline; both take the same keys from their section of the
// settings file), and the polygonal winding stair's computation and module.
#include <string>

#include <cmath>
#include <vector>

#include "OvUtil.h"
#include "OvUtilGfx.h"
#include "TreppeExtra.h"
#include "TreppenGeometrie.h"
#include "TreppenWindung.h"

namespace tg_poly_impl {

struct Seite {
    double handlaufDicke, handlaufBreite;
};

// The settings a drawn stair keeps per kind; each key overrides only when present.
void UmrissStandardLesen(const char* pfad, const char* abschnitt, Treppen32Daten* t,
                         float* hoehe, float* winkelAntritt, float* winkelAustritt) {
    if (!pfad || !*pfad) return;
    mini_handle h = mini_open_ex(pfad, 0);
    if (!h) return;
    long rund = 0;
    if (mini_read_long(h, abschnitt, "mit runden Pfosten", &rund) == 0)
        t->seite1.stabForm = t->seite2.stabForm = rund == 1 ? 2 : 1;
    mini_read_double(h, abschnitt, "Laufbreite", &t->laufbreite);
    mini_read_double(h, abschnitt, "Niveau am Antritt", &t->niveauAntritt);
    struct {
        const char* key;
        float* ziel;
    } const floats[] = {{"Hoehe", hoehe},
                        {"Winkel am Antritt", winkelAntritt},
                        {"Winkel am Audtritt", winkelAustritt}};
    for (const auto& f : floats) {
        double wert;
        if (mini_read_double(h, abschnitt, f.key, &wert) == 0) *f.ziel = float(wert);
    }
    mini_close(&h);
}

void SeitenVorgaben(Treppen32Daten* t, const Seite (&seiten)[2], double stab, double stabB,
                    double pfosten, double pfostenB, double zugabe) {
    Gelaenderdaten* s[2] = {&t->seite1, &t->seite2};
    for (int i = 0; i < 2; ++i) {
        s[i]->hoehe = 90;
        s[i]->handlaufDicke = seiten[i].handlaufDicke;
        s[i]->handlaufBreite = seiten[i].handlaufBreite;
        s[i]->stabDicke = stab;
        s[i]->stabBreite = stabB;
        s[i]->stabAbstand = 15;
        s[i]->endpfostenDicke = s[i]->pfostenDicke = pfosten;
        s[i]->endpfostenBreite = s[i]->pfostenBreite = pfostenB;
        s[i]->endpfostenLaenge = s[i]->pfostenLaenge = 90;
        s[i]->endpfostenZugabe = zugabe;
        s[i]->pfostenZugabe = 0;
    }
}

}  // namespace tg_poly_impl

namespace treppe {

int PolyVorgabenAus(const char* einstellungen, Treppen32Daten* t, int kind) {
    using namespace tg_poly_impl;
    if (kind != 14 && kind != 15) return 0;
    const bool holz = kind == 14;
    TreppePoly& p = t->poly;
    p = TreppePoly{};
    p.anzPunkte = 2;
    p.punktX[1] = 400;
    p.anzSteigungen = 16;
    p.wangenDicke = 14;
    p.hoehe = 280;
    p.belagDicke = 4;
    t->laufbreiteLicht = t->laufbreite = 100;
    if (holz) {
        SeitenVorgaben(t, {{6, 5}, {7, 6}}, 3, 4, 6, 8, 5);
        t->seite2.stabForm = 1;
    } else {
        SeitenVorgaben(t, {{1, 6}, {1, 6}}, 2, 2, 3, 3, 0);
        t->seite1.fusslaufAbstand = t->seite2.fusslaufAbstand = 12;
        t->seite1.fusslaufDicke = t->seite2.fusslaufDicke = 1;
        t->seite1.stabForm = t->seite2.stabForm = 2;
    }
    UmrissStandardLesen(einstellungen,
                        holz ? "Polygonale Wendeltreppe (Holz)" : "Polygonale Wendeltreppe (Beton)",
                        t, &p.hoehe, &p.winkelAntritt, &p.winkelAustritt);
    return 1;
}

int ExtraVorgabenAus(const char* einstellungen, Treppen32Daten* t, int kind) {
    using namespace tg_poly_impl;
    TreppeExtra& e = t->extra;
    e = TreppeExtra{};
    t->laufbreiteLicht = t->laufbreite = 100;
    e.anzSteigungen = 16;
    e.hoehe = 280;
    e.modus = 2;
    e.anzPunkte = 3;
    e.punktX[1] = e.punktX[2] = 125;
    e.punktY[2] = 325;
    if (kind != 18) return 0;
    SeitenVorgaben(t, {{6, 5}, {7, 6}}, 3, 4, 6, 8, 5);
    t->seite1.gelaenderTyp = t->seite2.gelaenderTyp = 12;
    UmrissStandardLesen(einstellungen, "Extra Typ", t, &e.hoehe, &e.winkelAntritt,
                        &e.winkelAustritt);
    return 1;
}

}  // namespace treppe

namespace tg_poly_impl {

constexpr const char* kQuelle = "tg_poly";

}  // namespace tg_poly_impl

namespace treppe {

UmrissDaten PolyUmriss(const Treppen32Daten& t) {
    const TreppePoly& p = t.poly;
    auto r5 = [](double x) { return OvUtil_PRound(x, -5); };
    return {p.anzPunkte, 30, p.punktX, p.punktY, r5(p.hoehe), r5(p.winkelAntritt),
            r5(p.winkelAustritt), p.modus, p.anzSteigungen, p.wangenDicke, p.belagDicke};
}

int lTreppePolyBerechnen(Treppen32Daten* t, CTreppePoly* objekt) {
    if (!t || !objekt) {
        Meldung("Fehler in 'lTreppePolyBerechnen'!", tg_poly_impl::kQuelle, 88);
        return 1;
    }
    // The outline points enter rounded to five decimals, as the stored floats allow no more.
    TreppePoly& p = t->poly;
    UmrissDaten u = PolyUmriss(*t);
    std::vector<float> x(size_t(std::max(p.anzPunkte, 0))), y(x.size());
    for (size_t i = 0; i < x.size() && i < 30; ++i) {
        x[i] = float(OvUtil_PRound(p.punktX[i], -5));
        y[i] = float(OvUtil_PRound(p.punktY[i], -5));
    }
    u.punktX = x.data();
    u.punktY = y.data();
    const int code = UmrissLaufFuellen(t, u, true, *objekt);
    if (code) return code;
    p.lauflinienLaenge = float(objekt->LauflinienLaenge);
    p.steigung = float(objekt->Steigung);
    if (p.anzSteigungen >= 2) p.auftritt = float(objekt->LauflinienLaenge / (p.anzSteigungen - 1));
    return 0;
}

void treppe_poly_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                    PolyKoor** koordinaten, int* fehler) {
    CTreppePoly k;
    *fehler = lTreppePolyBerechnen(t, &k);
    if (*fehler) return;
    TreppePoly& p = t->poly;
    p.lauflinienLaenge = float(k.LauflinienLaenge);
    p.auftritt = float(k.AuftrittLauflinie);
    p.steigung = float(k.Steigung);
    // A variable railing side of a timber stair is built by the railing kernel, not here.
    if (!TreppeIstMassiv(t)) {
        if (t->seite1.gelaenderArt == 19) k.GelaenderA = 0;
        if (t->seite2.gelaenderArt == 19) k.GelaenderB = 0;
    }
    *fehler = UmrissLaufErzeugen(k, Listen{anzElemente, elemente, anzKoor, koordinaten},
                                 tg_poly_impl::kQuelle);
}

}  // namespace treppe
