// The three walls under a dormer for the main program's wall elements: the dormer computed once
// in wall mode, its side walls adapted to the roof's eave, the front and side wall outlines in
// metres above the storey level with the values the front wall's windows need.
#include <cmath>
#include <new>
#include <vector>

#include "GaubeIntern.h"
#include "OvDach.h"

namespace gaubwaende {
using gaubgeo::P;

// Side walls that run out over an eave of the roof face end at the dormer's front plane.
void AnTraufeAnpassen(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach, int* err) {
    if (dach->gen.holzModell1 || g->nurUmriss == 1 || dach->vorschau || g->ohneWandanpassung == 1 ||
        g->flaecheImDach == 1 || g->dachflaeche < 0 || g->dachflaeche >= dach->aussen->flaechenAnzahl)
        return;
    DACH_Flaeche* f = pAussenFlaechenZeiger(g->dachflaeche, dach, err);
    if (!f) return;
    struct Ecke {
        P p;
        bool traufe;
    };
    std::vector<Ecke> umriss;
    for (int32_t k = 0; k < f->kantenAnzahl; ++k) {
        DACH_Kante* e = pAussenKantenZeiger(f->ersteKante + k, dach, err);
        DACH_Punkt* p = e ? pAussenPunktZeiger(e->start, dach, err) : nullptr;
        if (!p) return;
        umriss.push_back({gaubgeo::Transformieren(fl->nachGaube, {p->x, p->y, p->z}), std::abs(e->art) == kKanteTraufe});
    }
    const gaubgeo::Ebene vorn = gaubgeo::Senkrecht(0);
    for (int32_t i = 0; i < fl->anzahl; ++i) {
        GAUBE_Flaeche& w = fl->flaechen[i];
        if (w.flaechenArt != 6 || w.anzahl < 3) continue;
        const P& a = w.punkte[0];
        const P& b = w.punkte[1];
        bool trifft = false;
        for (size_t k = 0; k < umriss.size() && !trifft; ++k) {
            if (!umriss[k].traufe) continue;
            const P& u = umriss[k].p;
            const P& v = umriss[(k + 1) % umriss.size()].p;
            double x, y;
            trifft = SchnittpunktZweierGeraden(a.x, a.y, b.x, b.y, u.x, u.y, v.x, v.y, &x, &y, 0.001) &&
                     IstPunktAufStrecke(x, y, a.x, a.y, b.x, b.y, 0.001) && IstPunktAufStrecke(x, y, u.x, u.y, v.x, v.y, 0.001);
        }
        if (!trifft) continue;
        P s[4];
        if (gaubgeo::Treffen(w.punkte[0], w.punkte[1], vorn, &s[0]) && gaubgeo::Treffen(w.punkte[2], w.punkte[1], vorn, &s[1]) &&
            gaubgeo::Treffen(w.punkteOben[0], w.punkteOben[1], vorn, &s[2]) &&
            gaubgeo::Treffen(w.punkteOben[2], w.punkteOben[1], vorn, &s[3])) {
            w.punkte[0] = s[0], w.punkte[2] = s[1], w.punkteOben[0] = s[2], w.punkteOben[2] = s[3];
        }
    }
}

// One wall slot: both outlines in metres, carried into plan unless they stand there already.
bool Kopieren(const GAUBE_Flaeche& f, const GAUBE_Flaechen& fl, const GAUBE* g, bool umgekehrt, int32_t* anzahl,
              float** eins, float** zwei) {
    float* a = new (std::nothrow) float[3 * static_cast<size_t>(f.anzahl)];
    float* b = new (std::nothrow) float[3 * static_cast<size_t>(f.anzahl)];
    if (!a || !b) {
        delete[] a;
        delete[] b;
        return false;
    }
    for (int32_t k = 0; k < f.anzahl; ++k) {
        const int32_t q = umgekehrt ? f.anzahl - 1 - k : k;
        P o = f.punkteOben[q], u = f.punkte[q];
        if (!umgekehrt) {
            o = gaubgeo::Transformieren(fl.nachGrundriss, o);
            u = gaubgeo::Transformieren(fl.nachGrundriss, u);
            o.z -= g->geschossNiveau;
            u.z -= g->geschossNiveau;
        }
        const float oa[3] = {float(o.x * 0.01), float(o.y * 0.01), float(o.z * 0.01)};
        const float ub[3] = {float(u.x * 0.01), float(u.y * 0.01), float(u.z * 0.01)};
        std::copy(oa, oa + 3, a + 3 * k);
        std::copy(ub, ub + 3, b + 3 * k);
    }
    delete[] *eins;
    delete[] *zwei;
    *eins = a, *zwei = b;
    *anzahl = f.anzahl;
    return true;
}
}  // namespace gaubwaende

OVDACH_API int32_t GaubenWaendeBerechnen(GAUBE* g, GAUBE_Waende* w, float* x, float* y) {
    try {
        if (!GaubeLebt(g) || !w || !g->dach || !DachLebt(g->dach)) return 0;
        if (x) *x = static_cast<float>(g->position[0] * 0.01);
        if (y) *y = static_cast<float>(g->position[1] * 0.01);
        GAUBE_Flaechen fl{};
        struct Frei {
            GAUBE_Flaechen* f;
            ~Frei() { GaubenFlaechenFreigeben(f); }
        } frei{&fl};
        g->waendeModus = 1;
        int err = 0;
        GaubeBerechnen(g, &fl, g->dach, &err);
        if (err) return 0;
        gaubwaende::AnTraufeAnpassen(g, &fl, g->dach, &err);
        if (err) return 0;
        w->frontAnzahl = w->seite1Anzahl = w->seite2Anzahl = 0;
        w->front1 = w->front2 = w->seite1a = w->seite1b = w->seite2a = w->seite2b = nullptr;
        w->dachHoehe = float(g->dachHoehe * 0.01);
        w->bruestungshoehe = float(g->bruestungshoehe * 0.01);
        w->fensterBreite = float(g->fensterBreite * 0.01);
        w->fensterHoehe = float(g->fensterHoehe * 0.01);
        w->wandObenVorne = float(g->wandObenVorne * 0.01);
        w->wandObenHinten = float(g->wandObenHinten * 0.01);
        w->anzahlFenster = g->mitFenstern == 1 ? g->anzahlFenster : 0;
        w->ursprung[0] = float(fl.nachGrundriss[9] * 0.01);
        w->ursprung[1] = float(fl.nachGrundriss[10] * 0.01);
        w->richtung[0] = float(fl.nachGrundriss[0]);
        w->richtung[1] = float(fl.nachGrundriss[1]);
        bool ersteSeite6 = true, ersteSeite19 = true;
        for (int32_t i = 0; i < fl.anzahl; ++i) {
            const GAUBE_Flaeche& f = fl.flaechen[i];
            bool ok = true;
            switch (f.flaechenArt) {
            case 7:
            case 20:
                ok = gaubwaende::Kopieren(f, fl, g, f.flaechenArt == 20, &w->frontAnzahl, &w->front1, &w->front2);
                break;
            case 6:
            case 19: {
                bool& erste = f.flaechenArt == 6 ? ersteSeite6 : ersteSeite19;
                ok = erste ? gaubwaende::Kopieren(f, fl, g, f.flaechenArt == 19, &w->seite1Anzahl, &w->seite1a, &w->seite1b)
                           : gaubwaende::Kopieren(f, fl, g, f.flaechenArt == 19, &w->seite2Anzahl, &w->seite2a, &w->seite2b);
                erste = !erste;
                break;
            }
            default: break;
            }
            if (!ok) return 0;
        }
        return 1;
    } catch (...) {
        return 0;
    }
}

OVDACH_API int32_t GaubenHeapFreeWaende(GAUBE_Waende* w) {
    if (!w) return 0;
    auto frei = [](int32_t* n, float** a, float** b) {
        if (*n > 0) {
            delete[] *a;
            delete[] *b;
        }
        *a = *b = nullptr;
        *n = 0;
    };
    frei(&w->frontAnzahl, &w->front1, &w->front2);
    frei(&w->seite1Anzahl, &w->seite1a, &w->seite1b);
    frei(&w->seite2Anzahl, &w->seite2a, &w->seite2b);
    return 1;
}
