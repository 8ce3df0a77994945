// Stair geometry entry: the run-width pre-pass, the dispatch to the module of the stair type, the
// lift to the start level, the exit level and the closing group every stair list ends with.
#include <algorithm>
#include <cmath>

#include "OvAusb.h"
#include "OvUtil.h"
#include "TreppenWindung.h"

namespace tg_entry_impl {

const char kQuelle[] = "tg";

struct Zusaetze {
    double s1 = 0, s2 = 0, m1 = 0, m2 = 0;
};

// Side allowances of the railings: only a side with a railing of kind 2 takes room.
Zusaetze SeitenZusaetze(const Treppen32Daten& t) {
    Zusaetze z;
    if (t.seite1.gelaenderArt == 2) {
        z.s1 = std::max(t.seite1.pfostenDicke, t.seite1.handlaufBreite);
        z.m1 = (t.seite1.handlaufBreite - t.seite1.pfostenDicke) / 2 + t.seite1.pfostenDicke;
    }
    if (t.seite2.gelaenderArt == 2) {
        z.s2 = std::max(t.seite2.pfostenDicke, t.seite2.handlaufBreite);
        z.m2 = (t.seite2.handlaufBreite - t.seite2.pfostenDicke) / 2 + t.seite2.pfostenDicke;
    }
    return z;
}

void GeradeBreiten(Treppen32Daten& t, double w, const Zusaetze& z) {
    TreppeGerade& g = t.gerade;
    g.laufbreite = w;
    const double te = g.wangenDicke - g.wangenEinstand;
    if (t.bauart == 1 || t.bauart == 2) {
        if (t.laufbreiteVorgegeben) {
            t.laufbreiteLicht -= std::max(te, z.s1);
            t.laufbreiteLicht -= std::max(te, z.s2);
        } else {
            t.laufbreite += std::max(g.wangenDicke, z.s1);
            t.laufbreite += std::max(g.wangenDicke, z.s2);
        }
    } else if (t.bauart == 3 || t.bauart == 4) {
        const double m[2] = {z.m1, z.m2};
        const int art[2] = {t.seite1.gelaenderArt, t.seite2.gelaenderArt};
        for (int s = 0; s < 2; ++s) {
            if (art[s] != 2) continue;
            if (t.laufbreiteVorgegeben) t.laufbreiteLicht -= m[s];
            else t.laufbreite += m[s];
        }
        g.laufbreite = t.laufbreite;
    }
}

// The landing stairs: timber widens by the stringer or the railing, solid by the railing.
template <class Block>
void PodestBreiten(Treppen32Daten& t, Block& b, double w, const Zusaetze& z, bool halbeSeiten) {
    b.laufbreite = w;
    if (t.bauart == 2 || t.bauart == 1) {
        const double te = halbeSeiten ? b.wangenDicke - b.wangenEinstand : b.wangenDicke;
        const double k = halbeSeiten ? 0.5 : 1.0;
        t.laufbreite += std::max(te, z.s1 * k);
        t.laufbreite += std::max(te, z.s2 * k);
    } else if (t.bauart == 3 || t.bauart == 4) {
        t.laufbreite += z.m1;
        t.laufbreite += z.m2;
        b.laufbreite = t.laufbreite;
    }
}

template <class Block>
void WindungsBreiten(Treppen32Daten& t, Block& b, double w, const Zusaetze& z, bool einstand,
                     int zeile) {
    b.laufbreite = w;
    const double te = einstand ? b.wangenDicke - b.wangenEinstand : b.wangenDicke;
    if (t.bauart == 1 || t.bauart == 2) {
        t.laufbreite = t.laufbreiteLicht + std::max(te, z.s1) + std::max(te, z.s2);
    } else if (t.bauart == 3 || t.bauart == 4) {
        t.laufbreite = t.laufbreiteLicht + z.s1 + z.s2;
    } else {
        treppe::Meldung("unbekannte Bauart!", kQuelle, zeile);
        t.laufbreite = t.laufbreiteLicht;
    }
    b.laufbreiteAussen = t.laufbreite;
}

// The five 1 cm cubes that close every stair list, in this order of kinds.
bool Abschlussgruppe(const treppe::Listen& l) {
    static const int kArten[5] = {1, 3, 5, 7, 6};
    for (int art : kArten) {
        PolyEle* e = pele_create_rectangle(art, 1, 1, 1, 0, 0, 0, 0, l.anzElemente, l.elemente,
                                           l.anzKoor, l.koordinaten);
        if (!e) return false;
        pele_translate(10, 10, 5, e);
    }
    return true;
}

treppe::Modul ModulDesTyps(int typ) {
    switch (typ) {
    case 1: return treppe::treppe_gerade_3d;
    case 2: return treppe::treppe_lpodest_3d;
    case 3: return treppe::UPodesttreppe;
    case 4: return treppe::treppe_lwendel_3d;
    case 5: return treppe::UWendeltreppe;
    case 6: return treppe::treppe_spindel_3d;
    case 7: return treppe::treppe_bogen_3d;
    case 8: return treppe::treppe_rampe_3d;
    case 9: return treppe::treppe_poly_3d;
    case 11: return treppe::treppe_extra_3d;
    default: return nullptr;
    }
}

}  // namespace tg_entry_impl

namespace treppe {

void Meldung(const char* text, const char* quelle, int zeile) {
    OvUtil_Message(text, nullptr, nullptr, quelle, zeile);
}

void TreppeLaufbreitenAnpassen(Treppen32Daten* t) {
    using namespace tg_entry_impl;
    double w;
    if (t->laufbreiteVorgegeben == 0) {
        w = t->laufbreiteLicht;
        t->laufbreite = w;
    } else {
        w = t->laufbreite;
        t->laufbreiteLicht = w;
    }
    const Zusaetze z = SeitenZusaetze(*t);
    switch (t->typ) {
    case 1: GeradeBreiten(*t, w, z); break;
    case 2: PodestBreiten(*t, t->lPodest, w, z, false); break;
    case 3:
        if (t->bauart == 3 || t->bauart == 4) PodestBreiten(*t, t->uPodest, w, z, false);
        else PodestBreiten(*t, t->uPodest, w, z, true);
        break;
    case 4: WindungsBreiten(*t, t->lWendel, w, z, true, 210); break;
    case 5: WindungsBreiten(*t, t->uWendel, w, z, true, 220); break;
    case 6: {
        TreppeSpindel& s = t->spindel;
        t->laufbreite = t->laufbreiteLicht = s.radiusAussen - s.spindelDurchmesser / 2;
        if (t->seite2.gelaenderArt == 2) t->laufbreiteLicht -= z.s2;
        s.laufbreiteAussen = t->laufbreite;
        s.laufbreite = t->laufbreiteLicht;
        break;
    }
    case 7: WindungsBreiten(*t, t->bogen, w, z, false, 240); break;
    case 8: {
        TreppeRampe& r = t->rampe;
        t->laufbreite = w;
        if (t->seite1.gelaenderArt == 2) t->laufbreite = r.randBreite1 + r.randAbstand1 + w;
        if (t->seite2.gelaenderArt == 2) t->laufbreite += r.randBreite2 + r.randAbstand2;
        r.laufbreite = w;
        break;
    }
    case 9:
        if (t->laufbreiteVorgegeben == 0) t->laufbreite = w + z.s1 + z.s2;
        else t->laufbreiteLicht = w - z.s1 - z.s2;
        break;
    case 10:
    case 11: break;
    default: Meldung("Unbekannter Treppentyp !", kQuelle, 260);
    }
}

}  // namespace treppe

OVAUSB_API void TreppenGeometrie(Treppen32Daten* treppe, int32_t* anzElemente, PolyEle** elemente,
                                 int32_t* anzKoor, PolyKoor** koordinaten, int32_t* fehler) {
    using namespace tg_entry_impl;
    if (!treppe || !anzElemente || !elemente || !anzKoor || !koordinaten || !fehler) return;
    *anzElemente = 0;
    pele_set_frame(0, 0, 0, 0, 0, 0);
    treppe::TreppeLaufbreitenAnpassen(treppe);

    if (treppe->typ >= 1 && treppe->typ <= 11) {
        const treppe::Modul modul = ModulDesTyps(treppe->typ);
        if (!modul) {
            // The type is valid but its module is not part of this library build.
            treppe::Meldung("Dieser Treppentyp kann nicht erzeugt werden !", kQuelle, 330);
            *fehler = 1;
            return;
        }
        if (treppe->typ == 7) {
            treppe::BogenPruefen(treppe, fehler);
            if (*fehler) {
                treppe::Meldung("Fehler", kQuelle, 336);
                return;
            }
        }
        modul(treppe, anzElemente, elemente, anzKoor, koordinaten, fehler);
    }
    if (*fehler) return;

    treppe->niveauAustritt = treppe::TreppeNiveauAustritt(treppe);
    for (int i = 0; i < *anzElemente; ++i) {
        PolyEle* e = treppe::TreppeElement(i, elemente);
        if (!e) {
            *fehler = 1;
            return;
        }
        e->matrix.m[11] += treppe->niveauAntritt;
    }
    if (treppe->typ == 10) return;
    const treppe::Listen l{anzElemente, elemente, anzKoor, koordinaten};
    if (!Abschlussgruppe(l)) *fehler = 1;
}

OVAUSB_API void TreppenEnde(int32_t* anzElemente, PolyEle** elemente, int32_t* anzKoor,
                            PolyKoor** koordinaten) {
    if (!anzElemente || !elemente || !anzKoor || !koordinaten) return;
    // pele_free_all frees each element's extra block and text, both arrays, and resets the
    // library's growth counters and frame; the caller's pointers are cleared with them.
    pele_free_all(anzKoor, koordinaten, anzElemente, elemente);
}
