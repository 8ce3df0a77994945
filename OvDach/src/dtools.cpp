// The roof structure's lists and their accessors, resetting and releasing a roof, its texture
// records, and the small face and contour helpers the other sources share.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

#include "DachIntern.h"
#include "GaubeIntern.h"
#include "OvUtil.h"
#include "geo.h"

void DachMeldung(const char* text, const char* quelle, int zeile) {
    OvUtil_Message(text, nullptr, nullptr, quelle, zeile);
}

namespace dtools_lists {
constexpr int32_t kBlock = 100;

// The index checks every accessor shares: an index may be the count (the slot behind the last).
template <class Zaehler>
bool IndexPruefen(int32_t i, Zaehler anzahl, const char* name, int* err) {
    if (i < 0) {
        std::string t = std::string("Indexfehler in ") + name + " (Feldindex zu klein)";
        DachMeldung(t.c_str(), "dtools", 120);
        *err = 1;
        return false;
    }
    if (i > anzahl) {
        std::string t = std::string("Indexfehler in ") + name + " (Feldindex zu gross)";
        DachMeldung(t.c_str(), "dtools", 126);
        *err = 1;
        return false;
    }
    return true;
}

// Grows a block array by one block, moving the old elements (with their owned data) across.
template <class T>
bool Wachsen(T*& feld, int32_t& bloecke, int32_t anzahl, const char* meldung, int* err) {
    T* neu = new (std::nothrow) T[static_cast<size_t>(bloecke + 1) * kBlock]();
    if (!neu) {
        DachMeldung(meldung, "dtools", 140);
        *err = 1;
        delete[] feld;
        feld = nullptr;
        bloecke = 0;
        return false;
    }
    for (int32_t k = 0; k < anzahl && feld; ++k) neu[k] = feld[k];
    delete[] feld;
    feld = neu;
    ++bloecke;
    return true;
}

template <class T>
T* Zeiger(int32_t i, T*& feld, int32_t anzahl, int32_t& bloecke, const char* name, const char* meldung, int* err) {
    *err = 0;
    if (!IndexPruefen(i, anzahl, name, err)) return nullptr;
    if (i >= bloecke * kBlock && !Wachsen(feld, bloecke, anzahl, meldung, err)) return nullptr;
    return feld + i;
}
}  // namespace dtools_lists

DACH_Konturseite* pDachkonturenZeiger(int32_t i, DACH_Struktur* dach, int* err) {
    DACH_Konturseite* k = dtools_lists::Zeiger(i, dach->traufen, dach->traufAnzahl, dach->traufBloecke,
                                               "pDachkonturenZeiger",
                                               "Nicht genügend Speicherplatz vorhanden ! (pDachkonturenZeiger)", err);
    if (k && i == dach->traufAnzahl) {
        delete[] k->knicke;
        *k = DACH_Konturseite{};
        k->index = -1;
    }
    return k;
}

DACH_Flaeche* pDachFlaechenZeiger(int32_t i, DachHaut* haut, int* err) {
    return dtools_lists::Zeiger(i, haut->flaechen, haut->flaechenAnzahl, haut->flaechenBloecke, "pDachFlaechenZeiger",
                                "Nicht genügend Speicherplatz vorhanden ! (pDachFlaechenZeiger)", err);
}

DACH_Kante* pDachKantenZeiger(int32_t i, DachHaut* haut, int* err) {
    return dtools_lists::Zeiger(i, haut->kanten, haut->kantenAnzahl, haut->kantenBloecke, "pDachKantenZeiger",
                                "Nicht genügend Speicherplatz vorhanden ! (pDachKantenZeiger)", err);
}

DACH_Punkt* pDachPunktZeiger(int32_t i, DachHaut* haut, int* err) {
    return dtools_lists::Zeiger(i, haut->punkte, haut->punkteAnzahl, haut->punkteBloecke, "pDachPunktZeiger",
                                "Nicht genügend Speicherplatz vorhanden ! (pDachPunktZeiger)", err);
}

DACH_Balken* pDachBalkenZeiger(int32_t i, DACH_Struktur* dach, int* err) {
    return dtools_lists::Zeiger(i, dach->balken, dach->balkenAnzahl, dach->balkenBloecke, "pDachBalkenZeiger",
                                "Nicht genügend Speicherplatz vorhanden !", err);
}

DACH_Balken* pDachZusatzBalkenZeiger(int32_t i, DACH_Struktur* dach, int* err) {
    return dtools_lists::Zeiger(i, dach->zusatzBalken, dach->zusatzBalkenAnzahl, dach->zusatzBalkenBloecke,
                                "pDachZusatzBalkenZeiger", "Nicht genügend Speicherplatz vorhanden !", err);
}

DACH_Flaeche* pAussenFlaechenZeiger(int32_t i, DACH_Struktur* dach, int* err) {
    return pDachFlaechenZeiger(i, dach->aussen, err);
}
DACH_Kante* pAussenKantenZeiger(int32_t i, DACH_Struktur* dach, int* err) {
    return pDachKantenZeiger(i, dach->aussen, err);
}
DACH_Punkt* pAussenPunktZeiger(int32_t i, DACH_Struktur* dach, int* err) {
    return pDachPunktZeiger(i, dach->aussen, err);
}

bool NeuesDach(DACH_Struktur* dach) {
    dach->aussen = new (std::nothrow) DachHaut{};
    if (dach->aussen) dach->innen = new (std::nothrow) DachHaut{};
    if (dach->innen) dach->gauben = new (std::nothrow) DACH_Gaubenliste{};
    if (dach->gauben) dach->clip = new (std::nothrow) DACH_Clippolygone{};
    if (!dach->clip || !DachTexPropsAnlegen(&dach->gen)) {
        DachMeldung("*** error in 'dtools':  'NeuesDach(..)' - out of memory!", "dtools", 210);
        return false;
    }
    return true;
}

namespace dtools_lists {
void HautZaehlerNull(DachHaut* h) {
    if (!h) return;
    h->flaechenAnzahl = h->flaechenBloecke = 0;
    h->kantenAnzahl = h->kantenBloecke = 0;
    h->punkteAnzahl = h->punkteBloecke = 0;
}
}  // namespace dtools_lists

void DachZuruecksetzen(DACH_Struktur* dach) {
    dach->art = 0;
    dach->konturAnzahl = 0;
    dach->kontur = nullptr;
    dach->traufAnzahl = 0;
    dach->traufen = nullptr;
    dach->traufBloecke = 0;
    dtools_lists::HautZaehlerNull(dach->aussen);
    dtools_lists::HautZaehlerNull(dach->innen);
    if (dach->clip) *dach->clip = DACH_Clippolygone{};
    dach->zusatzBalkenAnzahl = dach->zusatzBalkenBloecke = 0;
    dach->zusatzBalken = nullptr;
    dach->balkenAnzahl = dach->balkenBloecke = 0;
    dach->balken = nullptr;
    dach->aktuelleTraufe = dach->wort1196 = dach->vorschau = dach->vollVorschau = 0;
    dach->innenVariante = 0;
    dach->gen.holzModell1 = dach->gen.holzModell2 = nullptr;
    dach->neuBerechnen = 1;
    DachTexPropsVorbelegen(&dach->gen);
}

void DachHautLeeren(DachHaut* haut) {
    if (!haut) return;
    for (int32_t i = 0; haut->flaechen && i < haut->flaechenBloecke * dtools_lists::kBlock; ++i)
        delete[] haut->flaechen[i].ecken;
    delete[] haut->flaechen;
    delete[] haut->kanten;
    delete[] haut->punkte;
    *haut = DachHaut{};
}

void DachBalkenFreigeben(DACH_Balken* b) {
    delete[] b->umrissA1;
    delete[] b->umrissA2;
    delete[] b->umrissB1;
    delete[] b->umrissB2;
    delete[] b->daten;
    b->umrissA1 = b->umrissA2 = b->umrissB1 = b->umrissB2 = nullptr;
    b->daten = nullptr;
}

namespace dtools_lists {
bool FloatsKopieren(const float* src, int32_t punkte, float** dst) {
    *dst = nullptr;
    if (!src || punkte <= 0) return true;
    *dst = new (std::nothrow) float[static_cast<size_t>(punkte) * 3];
    if (!*dst) return false;
    std::memcpy(*dst, src, sizeof(float) * 3 * static_cast<size_t>(punkte));
    return true;
}
}  // namespace dtools_lists

bool DachBalkenKopieren(const DACH_Balken& src, DACH_Balken* dst) {
    *dst = src;
    dst->umrissA1 = dst->umrissA2 = dst->umrissB1 = dst->umrissB2 = nullptr;
    dst->daten = nullptr;
    bool ok = dtools_lists::FloatsKopieren(src.umrissA1, src.n, &dst->umrissA1) &&
              dtools_lists::FloatsKopieren(src.umrissA2, src.n, &dst->umrissA2) &&
              dtools_lists::FloatsKopieren(src.umrissB1, src.m, &dst->umrissB1) &&
              dtools_lists::FloatsKopieren(src.umrissB2, src.m, &dst->umrissB2);
    if (ok && src.daten && src.datenLaenge > 0) {
        dst->daten = new (std::nothrow) uint8_t[src.datenLaenge];
        ok = dst->daten != nullptr;
        if (ok) std::memcpy(dst->daten, src.daten, src.datenLaenge);
    }
    if (!ok) DachBalkenFreigeben(dst);
    return ok;
}

void DachKonturFreigeben(DACH_Struktur* dach) {
    for (int32_t i = 0; dach->kontur && i < dach->konturAnzahl; ++i) delete[] dach->kontur[i].knicke;
    delete[] dach->kontur;
    dach->kontur = nullptr;
    dach->konturAnzahl = 0;
}

void DachTraufenFreigeben(DACH_Struktur* dach) {
    for (int32_t i = 0; dach->traufen && i < dach->traufBloecke * dtools_lists::kBlock; ++i)
        delete[] dach->traufen[i].knicke;
    delete[] dach->traufen;
    dach->traufen = nullptr;
    dach->traufAnzahl = dach->traufBloecke = 0;
}

void DachListenFreigeben(DACH_Struktur* dach) {
    DachKonturFreigeben(dach);
    DachTraufenFreigeben(dach);
    DachHautLeeren(dach->aussen);
    DachHautLeeren(dach->innen);
    DachGaubenHandlesFreigeben(dach);  // the roof owns its dormers and their face lists
    DachClippolygoneFreigeben(dach);
    for (int32_t i = 0; dach->balken && i < dach->balkenAnzahl; ++i) DachBalkenFreigeben(&dach->balken[i]);
    delete[] dach->balken;
    for (int32_t i = 0; dach->zusatzBalken && i < dach->zusatzBalkenAnzahl; ++i)
        DachBalkenFreigeben(&dach->zusatzBalken[i]);
    delete[] dach->zusatzBalken;
    DachWRoofFreigeben(dach);
    DachZuruecksetzen(dach);
}

// ---- texture records --------------------------------------------------------------------------

bool DachTexPropsAnlegen(DACH_Generelles* gen) {
    gen->texProps = new (std::nothrow) tDlgTextureProps[4]();
    gen->texPropsAnzahl = gen->texProps ? 4 : 0;
    return gen->texProps != nullptr;
}

bool DachTexPropsKopieren(DACH_Generelles* dst, const DACH_Generelles* src) {
    if (!dst->texProps || !src->texProps || dst->texPropsAnzahl != src->texPropsAnzahl) return false;
    std::memcpy(dst->texProps, src->texProps, sizeof(tDlgTextureProps) * static_cast<size_t>(src->texPropsAnzahl));
    return true;
}

void DachTexPropsFreigeben(DACH_Generelles* gen) {
    delete[] gen->texProps;
    gen->texProps = nullptr;
    gen->texPropsAnzahl = 0;
}

void DachTexPropsSetzen(tDlgTextureProps* p, const float* w) {
    p->textured = static_cast<int32_t>(w[0]);
    float* f[12] = {&p->red,   &p->green,  &p->blue,   &p->xRepeat, &p->yRepeat,      &p->rotation,
                    &p->shiftU, &p->shiftV, nullptr,   nullptr,     &p->textureWidth, &p->textureHeight};
    for (int k = 0; k < 12; ++k)
        if (f[k]) *f[k] = w[k + 1];
    p->originalSize = static_cast<int32_t>(w[9]);
    p->hasOwnSize = static_cast<int32_t>(w[10]);
}

void DachTexPropsVorbelegen(DACH_Generelles* gen) {
    if (!gen->texProps) return;
    const float eindeckung[13] = {0, 1.0f, 1.0f, 1.0f, 0.4f, 0.667f, 3.14159f, 0, 0, 0, 0, 0, 0};
    const float sonst[13] = {0, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0, 0, 0, 0, 0, 0, 0};
    for (int32_t s = 0; s < gen->texPropsAnzahl && s < 4; ++s)
        DachTexPropsSetzen(&gen->texProps[s], s == 0 ? eindeckung : sonst);
}

// ---- contour and face helpers -----------------------------------------------------------------

bool KonturseiteNachbarn(int32_t seite, int32_t* prev, int32_t* next, DACH_Struktur* dach, int* err) {
    *err = 0;
    if (seite < 0 || seite >= dach->traufAnzahl) return false;
    DACH_Konturseite* k = pDachkonturenZeiger(seite, dach, err);
    if (!k || k->index < 0) return false;
    *prev = seite == 0 ? dach->traufAnzahl - 1 : seite - 1;
    *next = seite == dach->traufAnzahl - 1 ? 0 : seite + 1;
    return true;
}

bool HautFlaechenGrundrissPolygon(int32_t flaeche, DachHaut* haut, DachPolygon* poly, int* err) {
    *err = 0;
    DACH_Flaeche* f = pDachFlaechenZeiger(flaeche, haut, err);
    if (!f) return false;
    poly->clear();
    poly->reserve(static_cast<size_t>(std::max(f->kantenAnzahl, 0)));
    for (int32_t k = 0; k < f->kantenAnzahl; ++k) {
        DACH_Kante* e = pDachKantenZeiger(f->ersteKante + k, haut, err);
        if (!e) return false;
        DACH_Punkt* p = pDachPunktZeiger(e->start, haut, err);
        if (!p) return false;
        poly->push_back({p->x, p->y, 0, 0});
    }
    return true;
}

bool FlaechenGrundrissPolygon(int32_t flaeche, DACH_Struktur* dach, DachPolygon* poly, int* err) {
    return HautFlaechenGrundrissPolygon(flaeche, dach->aussen, poly, err);
}

bool FlaechenPolygonInEbene(int32_t flaeche, DACH_Struktur* dach, DachPolygon* poly, int* err) {
    *err = 0;
    double m[12];
    if (!DachFlaechenEbenenMatrix(flaeche, dach->aussen, m)) {
        *err = 1;
        return false;
    }
    DACH_Flaeche* f = pDachFlaechenZeiger(flaeche, dach->aussen, err);
    if (!f) return false;
    poly->clear();
    for (int32_t k = 0; k < f->kantenAnzahl; ++k) {
        DACH_Kante* e = pDachKantenZeiger(f->ersteKante + k, dach->aussen, err);
        DACH_Punkt* p = e ? pDachPunktZeiger(e->start, dach->aussen, err) : nullptr;
        if (!p) return false;
        double x = p->x * m[0] + p->y * m[3] + p->z * m[6] + m[9];
        double y = p->x * m[1] + p->y * m[4] + p->z * m[7] + m[10];
        poly->push_back({x, y, 0, 0});
    }
    return true;
}

// ---- plan geometry ---------------------------------------------------------------------------------

namespace dachgeo {
double AbstandVonGerade(double ax, double ay, double bx, double by, double px, double py) {
    double dx = bx - ax, dy = by - ay, l = std::hypot(dx, dy);
    if (l < 1e-6) return std::hypot(px - ax, py - ay);
    return std::fabs((px - ax) * dy - (py - ay) * dx) / l;
}

bool PunktInnen(double x, double y, const DachPolygon& p) {
    size_t n = p.size();
    if (n < 3) return false;
    bool innen = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        if ((p[i].y > y) != (p[j].y > y)) {
            double xs = p[j].x + (y - p[j].y) * (p[i].x - p[j].x) / (p[i].y - p[j].y);
            if (x < xs) innen = !innen;
        }
    }
    return innen;
}

bool PunktAufRand(double x, double y, const DachPolygon& p, double tol) {
    size_t n = p.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i) {
        const DachPolyPunkt& a = p[i];
        const DachPolyPunkt& b = p[(i + 1) % n];
        double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
        double t = l2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / l2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        if (std::hypot(a.x + t * dx - x, a.y + t * dy - y) <= tol) return true;
    }
    return false;
}

namespace dtools_lot {
// Foot parameter of p on the 3D line a-b and the distance from it.
void Lot3(const double* a, const double* b, const double* p, double* t, double* d) {
    double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    double l2 = u[0] * u[0] + u[1] * u[1] + u[2] * u[2];
    *t = l2 > 0 ? ((p[0] - a[0]) * u[0] + (p[1] - a[1]) * u[1] + (p[2] - a[2]) * u[2]) / l2 : 0;
    double f[3] = {a[0] + *t * u[0] - p[0], a[1] + *t * u[1] - p[1], a[2] + *t * u[2] - p[2]};
    *d = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    if (l2 <= 0) *d = std::sqrt((p[0] - a[0]) * (p[0] - a[0]) + (p[1] - a[1]) * (p[1] - a[1]) + (p[2] - a[2]) * (p[2] - a[2]));
}

bool EinsichtigUeberlappen(const double* a1, const double* a2, const double* b1, const double* b2, double tol) {
    double t1, d1, t2, d2;
    Lot3(a1, a2, b1, &t1, &d1);
    Lot3(a1, a2, b2, &t2, &d2);
    if (d1 > tol || d2 > tol) return false;
    double l = std::sqrt((a2[0] - a1[0]) * (a2[0] - a1[0]) + (a2[1] - a1[1]) * (a2[1] - a1[1]) +
                         (a2[2] - a1[2]) * (a2[2] - a1[2]));
    double r = l > 0 ? tol / l : 0;
    return (t1 >= -r && t1 <= 1 + r) || (t2 >= -r && t2 <= 1 + r);
}
}  // namespace dtools_lot

bool StreckenUeberlappen(const double* a1, const double* a2, const double* b1, const double* b2, double tol) {
    return dtools_lot::EinsichtigUeberlappen(a1, a2, b1, b2, tol) || dtools_lot::EinsichtigUeberlappen(b1, b2, a1, a2, tol);
}
}  // namespace dachgeo

bool StreckeImPolygon(const DachPolyPunkt& a, const DachPolyPunkt& b, const DachPolygon& p) {
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    for (const auto& [x, y] : {std::pair{mx, my}, std::pair{a.x, a.y}, std::pair{b.x, b.y}})
        if (dachgeo::PunktInnenOderAufRand(x, y, p, 1e-6)) return true;
    // Crossing the outline: a point on both the segment and an edge.
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const DachPolyPunkt& c = p[i];
        const DachPolyPunkt& d = p[(i + 1) % n];
        double x, y;
        if (SchnittpunktZweierGeraden(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, &x, &y, 1e-6) &&
            IstPunktAufStrecke(x, y, a.x, a.y, b.x, b.y, 1e-6) && IstPunktAufStrecke(x, y, c.x, c.y, d.x, d.y, 1e-6))
            return true;
    }
    return false;
}
