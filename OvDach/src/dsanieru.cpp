// Housekeeping on roofs: copies of skins, the raised rings of opening faces, the release of the
// clipping cache, and the copy of the general settings between two roofs.
#include <cstring>
#include <new>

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
