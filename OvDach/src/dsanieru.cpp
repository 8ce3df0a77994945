// Housekeeping on roofs: copies of skins, the raised rings of opening faces, the release of the
// clipping cache, and the copy of the general settings between two roofs.
#include <cstring>
#include <new>
#include <vector>

#include "DachIntern.h"
#include "kvroofclip.h"

bool Zozo32CopyDachHautIntern(const DachHaut* src, DachHaut* dst) {
    if (!src || !dst || src->flaechenAnzahl <= 0 || src->kantenAnzahl <= 0 || src->punkteAnzahl <= 0) return false;
    DachHaut neu;
    neu.flaechen = new (std::nothrow) DACH_Flaeche[static_cast<size_t>(src->flaechenBloecke + 1) * 100]();
    neu.kanten = new (std::nothrow) DACH_Kante[static_cast<size_t>(src->kantenBloecke + 1) * 100]();
    neu.punkte = new (std::nothrow) DACH_Punkt[static_cast<size_t>(src->punkteBloecke + 1) * 100]();
    if (!neu.flaechen || !neu.kanten || !neu.punkte) {
        DachHautLeeren(&neu);
        return false;
    }
    for (int32_t i = 0; i < src->flaechenAnzahl; ++i) {
        neu.flaechen[i] = src->flaechen[i];
        neu.flaechen[i].ecken = nullptr;
    }
    std::copy(src->kanten, src->kanten + src->kantenAnzahl, neu.kanten);
    std::copy(src->punkte, src->punkte + src->punkteAnzahl, neu.punkte);
    neu.flaechenAnzahl = src->flaechenAnzahl;
    neu.kantenAnzahl = src->kantenAnzahl;
    neu.punkteAnzahl = src->punkteAnzahl;
    neu.flaechenBloecke = src->flaechenBloecke + 1;
    neu.kantenBloecke = src->kantenBloecke + 1;
    neu.punkteBloecke = src->punkteBloecke + 1;
    DachHautLeeren(dst);
    *dst = neu;
    return true;
}

// Gives every face of the outer skin its own consecutive run of edges and its own closed ring of
// points: edge i of a face runs from the end point of its predecessor (cyclically) to point i.
// Edges two faces shared are duplicated, one copy per face, with all their words kept.
void AussenhautSanieren(DACH_Struktur* dach, int* err) {
    *err = 0;
    DachHaut* h = dach->aussen;
    if (!h) return;
    int64_t n = 0;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) n += h->flaechen[f].kantenAnzahl;
    if (n == h->kantenAnzahl || n < 0) return;
    std::vector<DACH_Kante> kanten;
    std::vector<DACH_Punkt> punkte;
    try {
        kanten.reserve(static_cast<size_t>(n));
    } catch (...) {
        DachMeldung("Speicherfehler!", "dsanieru", 499);
        *err = 1;
        return;
    }
    try {
        punkte.reserve(static_cast<size_t>(n));
    } catch (...) {
        DachMeldung("Speicherfehler!", "dsanieru", 501);
        *err = 1;
        return;
    }
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        const DACH_Flaeche& fl = h->flaechen[f];
        for (int32_t k = fl.ersteKante; k < fl.ersteKante + fl.kantenAnzahl; ++k) {
            const bool gueltig = k >= 0 && k < h->kantenAnzahl;
            kanten.push_back(gueltig ? h->kanten[k] : DACH_Kante{});
            const int32_t e = gueltig ? h->kanten[k].ende : -1;
            punkte.push_back(e >= 0 && e < h->punkteAnzahl ? h->punkte[e] : DACH_Punkt{});
        }
    }
    delete[] h->kanten;
    delete[] h->punkte;
    h->kanten = nullptr;
    h->punkte = nullptr;
    h->kantenAnzahl = h->kantenBloecke = h->punkteAnzahl = h->punkteBloecke = 0;
    int32_t j = 0;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        DACH_Flaeche& fl = h->flaechen[f];
        const int32_t c = fl.kantenAnzahl;
        fl.ersteKante = j;
        for (int32_t l = 0; l < c; ++l, ++j) {
            DACH_Kante* k = pDachKantenZeiger(h->kantenAnzahl, h, err);
            if (!k) {
                DachMeldung("Fehler!", "dsanieru", 539);
                *err = 1;
                return;
            }
            *k = kanten[j];
            ++h->kantenAnzahl;
            DACH_Punkt* p = pDachPunktZeiger(h->punkteAnzahl, h, err);
            if (!p) {
                DachMeldung("Fehler!", "dsanieru", 544);
                *err = 1;
                return;
            }
            *p = punkte[j];
            ++h->punkteAnzahl;
            k->ende = j;
            k->start = l == 0 ? j + c - 1 : j - 1;
        }
    }
}

void DachClippolygoneFreigeben(DACH_Struktur* dach) {
    if (dach->clip) {
        for (int s = 0; s < 5; ++s) {
            kvroofsurftyp* liste = dach->clip->liste[s];
            for (int32_t i = 0; liste && i < dach->clip->anzahl[s]; ++i) delete[] liste[i].points;
            delete[] liste;
            dach->clip->liste[s] = nullptr;
        }
    }
    dach->innenVariante = 0;
}

int32_t OeffnungsRingeErneuern(DachHaut* haut, double hoehe, int* err) {
    *err = 0;
    for (int32_t f = 0; f < haut->flaechenAnzahl; ++f) {
        DACH_Flaeche& fl = haut->flaechen[f];
        if (fl.art != 8) continue;
        delete[] fl.ecken;
        fl.ecken = new (std::nothrow) DACH_Punkt[std::max(fl.kantenAnzahl, 1)];
        if (!fl.ecken) {
            *err = 1;
            return 0;
        }
        for (int32_t j = 0; j < fl.kantenAnzahl; ++j) {
            fl.ecken[j] = haut->punkte[haut->kanten[fl.ersteKante + j].start];
            fl.ecken[j].z += hoehe;
        }
    }
    return haut->flaechenAnzahl;
}

void DachFreigeben(DACH_Struktur* d) {
    DachFlaechenBufferVergessen(d);
    if (d->aussen && d->innen && d->gauben && d->clip) {
        DachListenFreigeben(d);
    } else {
        DachKonturFreigeben(d);
        DachTraufenFreigeben(d);
        DachHautLeeren(d->aussen);
        DachHautLeeren(d->innen);
    }
    delete d->aussen;
    delete d->innen;
    delete d->gauben;
    delete d->clip;
    d->aussen = d->innen = nullptr;
    d->gauben = nullptr;
    d->clip = nullptr;
    DachTexPropsFreigeben(&d->gen);
}

int DachGenerellesKopieren(DACH_Generelles* dst, const DACH_Generelles* src) {
    if (!dst || !src) return 0;
    tDlgTextureProps* eigene = dst->texProps;
    int32_t anzahl = dst->texPropsAnzahl;
    *dst = *src;
    dst->texProps = eigene;
    dst->texPropsAnzahl = anzahl;
    DachTexPropsKopieren(dst, src);
    return 1;
}
