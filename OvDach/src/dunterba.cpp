// The inner skin: the underside of the construction layer. A temporary interior roof whose
// planes are the roof's planes moved down by the construction thickness is laid out and
// analysed, and its faces become the roof's interior faces.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "DachIntern.h"
#include "GaubeIntern.h"
#include "geo.h"

namespace dunterba {
struct Linie {
    double ax, ay, bx, by;
};

// Prepares the interior roof's contour; false on failure (the error is set).
bool InnendachAufbauen(DACH_Struktur* dach, DACH_Struktur* innen, int* err) {
    const double t = dach->gen.konstruktionsdicke;
    if (innen->gen.horizontalBegrenzen == 1) {
        double summe = 0;
        int anzahl = 0;
        for (int32_t i = 0; i < dach->konturAnzahl; ++i) {
            const DACH_Konturseite& s = dach->kontur[i];
            if (s.knickAnzahl > 0 && std::cos(dachgeo::Bogen(s.knicke[0].neigung)) > 1e-6)
                summe += s.knicke[0].neigung, ++anzahl;
        }
        if (anzahl > 0) innen->gen.schnitthoehe -= t / std::cos(dachgeo::Bogen(summe / anzahl));
    }
    const int32_t n = dach->konturAnzahl;
    innen->kontur = new (std::nothrow) DACH_Konturseite[n + 1]();
    if (!innen->kontur) {
        DachMeldung("Fehler", "dunterba", 120);
        *err = 1;
        return false;
    }
    innen->konturAnzahl = n;
    double tiefste = 1e30;
    for (int32_t i = 0; i < n; ++i) {
        const DACH_Konturseite& s = dach->kontur[i];
        DACH_Konturseite& z = innen->kontur[i];
        z = s;
        z.knicke = new (std::nothrow) DACH_Knick[s.knickAnzahl + 1]();
        if (!z.knicke) {
            DachMeldung("Fehler", "dunterba", 135);
            *err = 1;
            return false;
        }
        std::copy(s.knicke, s.knicke + s.knickAnzahl, z.knicke);
        const double neuU = dach->innenVariante == 1 ? s.ueberstand : 0.0;
        z.ueberstand = neuU;
        if (s.knickAnzahl == 1) {
            double p = dachgeo::Bogen(s.knicke[0].neigung);
            if (std::fabs(std::cos(p)) > 1e-6) {
                z.knicke[0].hoehe = s.knicke[0].hoehe + std::tan(p) * (s.ueberstand - neuU) - t / std::cos(p);
                tiefste = std::min(tiefste, z.knicke[0].hoehe);
            }
            continue;
        }
        // Section lines of the side's planes, each moved by the thickness.
        std::vector<Linie> l(s.knickAnzahl);
        double x = -s.ueberstand;
        for (int32_t k = 0; k < s.knickAnzahl; ++k) {
            if (k > 0) {
                double pv = dachgeo::Bogen(s.knicke[k - 1].neigung);
                if (std::fabs(std::cos(pv)) > 1e-6) x += (s.knicke[k].hoehe - s.knicke[k - 1].hoehe) / std::tan(pv);
            }
            double p = dachgeo::Bogen(s.knicke[k].neigung);
            double ax = x, ay = s.knicke[k].hoehe;
            double bx = ax + 10000 * std::cos(p), by = ay + 10000 * std::sin(p);
            Linie& q = l[k];
            if (!StreckeParallelVerschieben(ax, ay, bx, by, t, 1e-6, &q.ax, &q.ay, &q.bx, &q.by)) q = {ax, ay, bx, by};
        }
        for (int32_t k = 0; k + 1 < s.knickAnzahl; ++k) {
            double xs, ys;
            if (SchnittpunktZweierGeraden(l[k].ax, l[k].ay, l[k].bx, l[k].by, l[k + 1].ax, l[k + 1].ay, l[k + 1].bx,
                                          l[k + 1].by, &xs, &ys, 1e-6)) {
                l[k].bx = l[k + 1].ax = xs;
                l[k].by = l[k + 1].ay = ys;
            }
        }
        int32_t frei = 0;
        for (int32_t k = 0; k < s.knickAnzahl; ++k) {
            if (!(l[k].bx > -neuU + 1e-6)) continue;
            if (frei == 0) {
                double xs, ys;
                if (SchnittpunktZweierGeraden(l[k].ax, l[k].ay, l[k].bx, l[k].by, -neuU, 0, -neuU, 100, &xs, &ys, 1e-6))
                    l[k].ax = xs, l[k].ay = ys;
            }
            z.knicke[frei] = s.knicke[k];
            z.knicke[frei].hoehe = l[k].ay;
            ++frei;
        }
        if (frei == 0) {
            z.knicke[0].neigung = 90;
            frei = 1;
        }
        z.knickAnzahl = frei;
    }
    for (int32_t i = 0; i < n; ++i) {
        DACH_Konturseite& z = innen->kontur[i];
        if (z.knickAnzahl > 0 && std::cos(dachgeo::Bogen(z.knicke[0].neigung)) < 1e-6 && tiefste < 1e29)
            z.knicke[0].hoehe = tiefste;
    }
    int e = 0;
    DachFlaechenBerechnen(innen, &e);
    if (e) {
        DachMeldung("Die Dachflaechen fuer den Innenausbau konnten nicht erzeugt werden !", "dunterba", 210);
        *err = e;
        return false;
    }
    return true;
}

// A solid-framed roof carries its own faces: in modes 0 and 1 its covering, each face lowered by
// the construction thickness measured vertically, becomes the interior roof; in mode 2 its inner
// skin as it stands. False when a skin could not be copied (the error is set).
bool SolidInnendachAufbauen(int mode, DACH_Struktur* dach, DACH_Struktur* innen, int* err) {
    auto kopieren = [&](const DachHaut* q) {
        DachHautLeeren(innen->aussen);
        if (Zozo32CopyDachHautIntern(q, innen->aussen)) return true;
        DachMeldung("Fehler", "dunterba", 170);
        *err = 1;
        return false;
    };
    if (mode == 0 || mode == 1) {
        DachHautLeeren(dach->innen);
        if (!kopieren(dach->aussen)) return false;
        const double t = dach->gen.konstruktionsdicke;
        DachHaut* q = dach->aussen;
        DachHaut* z = innen->aussen;
        for (int32_t f = 0; f < q->flaechenAnzahl; ++f) {
            const DACH_Flaeche& fl = q->flaechen[f];
            const double p = dachgeo::Bogen(fl.neigung);
            const double e = p <= 1e-6 ? 0.0 : t / std::cos(p);
            for (int32_t k = fl.ersteKante; k < fl.ersteKante + fl.kantenAnzahl; ++k) {
                const int32_t i = q->kanten[k].start;
                if (i >= 0 && i < q->punkteAnzahl) z->punkte[i].z = q->punkte[i].z - e;
            }
        }
        return true;
    }
    if (mode == 2) return kopieren(dach->innen);
    return true;
}

// The interior roof's faces become the roof's inner skin with the kinds of interior faces.
bool InnenhautUebernehmen(const DachHaut* q, DachHaut* z, int* err) {
    // Whole blocks of 100, so that the skin's accessors find their capacity.
    auto bloecke = [](int32_t n) { return n / 100 + 1; };
    DachHaut neu;
    const int32_t punkte = std::max(q->punkteAnzahl, q->kantenAnzahl);
    neu.flaechen = new (std::nothrow) DACH_Flaeche[static_cast<size_t>(bloecke(q->flaechenAnzahl)) * 100]();
    neu.kanten = new (std::nothrow) DACH_Kante[static_cast<size_t>(bloecke(q->kantenAnzahl)) * 100]();
    neu.punkte = new (std::nothrow) DACH_Punkt[static_cast<size_t>(bloecke(punkte)) * 100]();
    if (!neu.flaechen || !neu.kanten || !neu.punkte) {
        DachHautLeeren(&neu);
        DachMeldung("Fehler!", "dunterba", 260);
        *err = 1;
        return false;
    }
    for (int32_t f = 0; f < q->flaechenAnzahl; ++f) {
        const DACH_Flaeche& a = q->flaechen[f];
        DACH_Flaeche& b = neu.flaechen[f];
        b = DACH_Flaeche{};
        b.art = a.art == 1 ? 2 : a.art;
        b.ersteKante = a.ersteKante;
        b.kantenAnzahl = a.kantenAnzahl;
        b.neigung = a.neigung;
        b.sichtbar = a.sichtbar;
        b.gaube = a.gaube;
        b.vater = a.vater;
        for (int i = 0; i < 3; ++i) b.normale[i] = a.normale[i];
        b.ebene = b.konturseite = -1;
        b.flaeche = a.flaeche;
        for (int32_t k = a.ersteKante; k < a.ersteKante + a.kantenAnzahl; ++k) {
            neu.kanten[k] = DACH_Kante{};
            neu.kanten[k].art = q->kanten[k].art;
            neu.kanten[k].start = q->kanten[k].start;
            neu.kanten[k].ende = q->kanten[k].ende;
            neu.kanten[k].flaeche = q->kanten[k].flaeche;
            neu.punkte[q->kanten[k].ende] = q->punkte[q->kanten[k].ende];
        }
    }
    neu.flaechenAnzahl = q->flaechenAnzahl;
    neu.kantenAnzahl = q->kantenAnzahl;
    neu.punkteAnzahl = q->punkteAnzahl;
    neu.flaechenBloecke = bloecke(q->flaechenAnzahl);
    neu.kantenBloecke = bloecke(q->kantenAnzahl);
    neu.punkteBloecke = bloecke(punkte);
    DachHautLeeren(z);
    *z = neu;
    return true;
}
}  // namespace dunterba

void DachInnenflaechenBerechnen(int mode, DACH_Struktur* dach, int* err) {
    *err = 0;
    // Nothing to build: no construction layer, a see-through covering, a plain preview, or a
    // roof whose interior the outside roof library made itself.
    if (dach->gen.konstruktionsdicke < 0.001 || dach->gen.transparent == 1 ||
        (dach->vorschau == 1 && dach->vollVorschau == 0) || dach->gen.holzModell1)
        return;
    DACH_Struktur innen{};
    if (!NeuesDach(&innen)) {
        DachFreigeben(&innen);
        DachMeldung("Fehler", "dunterba", 300);
        *err = 1;
        return;
    }
    DachZuruecksetzen(&innen);
    DachGenerellesKopieren(&innen.gen, &dach->gen);
    innen.art = dach->art;
    innen.form = dach->form;
    std::copy(dach->weitere, dach->weitere + sizeof dach->weitere, innen.weitere);
    innen.innenVariante = dach->innenVariante;
    const bool solid = dach->art == kDachSolid;
    if (solid ? dunterba::SolidInnendachAufbauen(mode, dach, &innen, err) : dunterba::InnendachAufbauen(dach, &innen, err)) {
        int e = 0;
        if (mode != 1) DachGaubenInInnenhautEinfuegen(dach, &innen, &e);
        if (e) {
            DachMeldung("Fehler !", "dunterba", 325);
            *err = 1;
            DachFreigeben(&innen);
            return;
        }
        DachAnalysieren(&innen, &e);
        if (!e && dach->innenVariante == 1) TraufeckenKorrigieren(&innen, &e);
        if (e) DachMeldung("Die Dachflaechen fuer den Innenausbau konnten nicht erzeugt werden !", "dunterba", 330);
        else dunterba::InnenhautUebernehmen(innen.aussen, dach->innen, err);
    } else if (*err) {
        DachMeldung("Fehler", "dunterba", 336);
    }
    DachFreigeben(&innen);
}
