// The roof computation driver, which brings a roof's computed geometry up to date, and the
// clipping polygons the engine cuts walls with: plane polygons in metres built from the faces of
// the outer or inner skin and cached in the roof until its next computation.
#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "DachIntern.h"
#include "GaubeIntern.h"
#include "OvDach.h"
#include "kvroofclip.h"

// ---- the skin buffer of a solid-framed roof (kind 13) -------------------------------------------
// Such a roof carries its skins in its record; the dormer pass adds dormer faces to them. The
// skins as they were before the dormer pass wait here until every consumer is done, then go back.
namespace dachlmp {
struct HautPuffer {
    const DACH_Struktur* dach = nullptr;
    DachHaut aussen, innen;
};

HautPuffer& Puffer() {
    static HautPuffer p;
    return p;
}

// A copy of a skin; an empty skin gives an empty copy.
bool HautKopieren(const DachHaut* q, DachHaut* z) {
    if (q->flaechenAnzahl <= 0 || q->kantenAnzahl <= 0 || q->punkteAnzahl <= 0) {
        DachHautLeeren(z);
        return true;
    }
    return Zozo32CopyDachHautIntern(q, z);
}

// Cuts the outer skin before the first dormer face or dormer opening: what the last dormer pass
// added goes, the roof's own faces stay.
void DormerFlaechenAbschneiden(DachHaut* h) {
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        const DACH_Flaeche& fl = h->flaechen[f];
        if ((fl.art != 6 && fl.art != 8) || fl.gaube < 0) continue;
        h->flaechenAnzahl = f;
        h->kantenAnzahl = std::min(h->kantenAnzahl, std::max(fl.ersteKante, 0));
        h->punkteAnzahl = h->kantenAnzahl;
        return;
    }
}

bool FlaechenInBufferSichern(DACH_Struktur* roof) {
    HautPuffer& p = Puffer();
    DachFlaechenBufferFreigeben();
    p.dach = roof;
    return HautKopieren(roof->aussen, &p.aussen) && HautKopieren(roof->innen, &p.innen);
}

int32_t SolidBerechnen(DACH_Struktur* roof, int32_t keepCache) {
    if (!roof->neuBerechnen) return 1;
    int err = 0;
    DachkonturenBerechnen(1, roof, &err);
    if (err) {
        DachMeldung("Fehler !", "dachlmp", 3210);
        return 0;
    }
    DormerFlaechenAbschneiden(roof->aussen);
    DachHautLeeren(roof->innen);
    DachInnenflaechenBerechnen(1, roof, &err);
    if (!err && !FlaechenInBufferSichern(roof)) {
        DachMeldung("Fehler", "dachlmp", 3230);
        err = 1;
    }
    if (!err && roof->gauben && roof->gauben->anzahl > 0) DachGaubenPassRechnen(roof, &err);
    if (!err) DachAnalysieren(roof, &err);
    if (!err) DachInnenflaechenBerechnen(2, roof, &err);
    if (err) {
        DachMeldung("Fehler !", "dachlmp", 3250);
        return 0;
    }
    roof->neuBerechnen = 0;
    if (keepCache != 1) DachClippolygoneFreigeben(roof);
    return 1;
}
}  // namespace dachlmp

void DachFlaechenBufferFreigeben() {
    dachlmp::HautPuffer& p = dachlmp::Puffer();
    DachHautLeeren(&p.aussen);
    DachHautLeeren(&p.innen);
    p.dach = nullptr;
}

void DachFlaechenBufferVergessen(const DACH_Struktur* roof) {
    if (dachlmp::Puffer().dach == roof) DachFlaechenBufferFreigeben();
}

OVDACH_API void HoleDachFlaechenAusBuffer(DACH_Struktur* roof) {
    dachlmp::HautPuffer& p = dachlmp::Puffer();
    if (!DachLebt(roof) || p.dach != roof || roof->art != kDachSolid) return;
    for (auto [kopie, haut] : {std::pair{&p.aussen, roof->aussen}, std::pair{&p.innen, roof->innen}}) {
        if (kopie->punkteAnzahl <= 0) continue;
        DachHautLeeren(haut);
        *haut = *kopie;
        *kopie = DachHaut{};
    }
}

int32_t DachSolidBalken(const DACH_Struktur* roof) {
    for (int32_t i = 0; roof->balken && i < roof->balkenAnzahl; ++i)
        if (roof->balken[i].typ == kBalkenFrei && roof->balken[i].art == 9877) return i;
    return -1;
}

int32_t DachAnzahlBalken(const DACH_Struktur* roof) {
    // A solid-framed roof would count the members of its solid-model object; no such object is
    // attached without the outside solid library, so every roof counts its own member list.
    return roof->balkenAnzahl;
}

OVDACH_API int32_t BerechneDasDachNeu(DACH_Struktur* roof, int32_t keepCache) {
    try {
        if (!DachLebt(roof)) return 0;
        if (roof->art == kDachSolid) return dachlmp::SolidBerechnen(roof, keepCache);
        if (roof->aussen->punkteAnzahl >= 3 && !roof->neuBerechnen) return 1;
        int err = 0;
        DachFlaechenBerechnen(roof, &err);
        if (err) {
            DachMeldung("Fehler !", "dachlmp", 3010);
            return 0;
        }
        for (int32_t f = 0; f < roof->aussen->flaechenAnzahl; ++f) roof->aussen->flaechen[f].marker = 0;
        const bool mitGauben = roof->gauben && roof->gauben->anzahl > 0;
        if (mitGauben) {
            DachGaubenPassRechnen(roof, &err);
            if (err) {
                DachMeldung("Fehler !", "dachlmp", 3040);
                return 0;
            }
        }
        DachAnalysieren(roof, &err);
        if (err) {
            DachMeldung("Fehler !", "dachlmp", 3060);
            return 0;
        }
        TraufeckenKorrigieren(roof, &err);
        if (err) {
            DachMeldung("Fehler !", "dachlmp", 3070);
            return 0;
        }
        DachInnenflaechenBerechnen(0, roof, &err);
        if (err) {
            DachMeldung("Fehler !", "dachlmp", 3080);
            return 0;
        }
        if (mitGauben && !roof->vorschau) {
            DachGaubenOeffMitGrundrissVerschneiden(roof, &err);
            if (err) {
                DachMeldung("Fehler !", "dachlmp", 3090);
                return 0;
            }
        }
        roof->neuBerechnen = 0;
        DachClippolygoneFreigeben(roof);
        return 1;
    } catch (...) {
        return 0;
    }
}

namespace dachlmp {
struct Auswahl {
    DachHaut* haut;
    bool (*nimmt)(int32_t art);
};

bool Aussen(int32_t a) { return a == 1 || a == 6 || a == 11 || a == 14; }
bool Innen(int32_t a) { return a == 2 || a == 7 || a == 11 || a == 14; }
bool AussenLoecher(int32_t a) { return a == 8 || a == 9 || a == 0; }
bool InnenLoecher(int32_t a) { return a == 9 || a == 0; }

// Openings of roof terraces (kind 3) come with the dormers; every other opening is kind 2.
int32_t Satzart(const DACH_Flaeche& f, const DACH_Gaubenliste* g) {
    switch (f.art) {
    case 6:
    case 7: return 1;
    case 8:
    case 9: {
        const bool terrasse = g && g->gauben && f.gaube >= 0 && f.gaube < g->anzahl && g->gauben[f.gaube] &&
                              g->gauben[f.gaube]->typ == kGaubeTerrasse;
        return terrasse ? 3 : 2;
    }
    case 14: return 2;
    default: return 0;
    }
}

void Freigeben(kvroofsurftyp* liste, int32_t anzahl) {
    for (int32_t i = 0; liste && i < anzahl; ++i) delete[] liste[i].points;
    delete[] liste;
}
}  // namespace dachlmp

int DachClipPolygoneErzeugen(int typ, DACH_Struktur* dach, kvroofsurftyp** liste, int32_t* anzahl) {
    *liste = nullptr;
    *anzahl = 0;
    const bool aussenStattInnen = dach->gen.konstruktionsdicke <= 0.001 || dach->gen.transparent == 1;
    dachlmp::Auswahl w;
    switch (typ) {
    case 1: w = {dach->aussen, dachlmp::Aussen}; break;
    case 2: w = aussenStattInnen ? dachlmp::Auswahl{dach->aussen, dachlmp::Aussen} : dachlmp::Auswahl{dach->innen, dachlmp::Innen}; break;
    case 8: w = {dach->aussen, dachlmp::AussenLoecher}; break;
    case 9:
        w = aussenStattInnen ? dachlmp::Auswahl{dach->aussen, dachlmp::AussenLoecher}
                             : dachlmp::Auswahl{dach->innen, dachlmp::InnenLoecher};
        break;
    default: DachMeldung("Falscher Typ!", "dachlmp", 4010); return 0;
    }
    const DachHaut* h = w.haut;
    if (h->flaechenAnzahl <= 0) return 1;
    auto* satz = new (std::nothrow) kvroofsurftyp[h->flaechenAnzahl]();
    if (!satz) {
        DachMeldung("Fehler!", "dachlmp", 4030);
        return 0;
    }
    int32_t n = 0;
    for (int32_t i = 0; i < h->flaechenAnzahl; ++i) {
        const DACH_Flaeche& f = h->flaechen[i];
        if (f.kantenAnzahl <= 0 || f.sichtbar == 0 || !w.nimmt(f.art)) continue;
        const DACH_Flaeche& q = ((f.art == 8 || f.art == 9) && f.vater >= 0 && f.vater < h->flaechenAnzahl) ? h->flaechen[f.vater] : f;
        double winkel;
        if (std::hypot(q.normale[0], q.normale[1]) >= 1e-6) {
            winkel = std::atan2(q.normale[1], q.normale[0]) + dachgeo::kPi / 2;
        } else {
            const DACH_Kante& e = h->kanten[f.ersteKante];
            const DACH_Punkt& a = h->punkte[e.start];
            const DACH_Punkt& b = h->punkte[e.ende];
            if (std::hypot(a.x - b.x, a.y - b.y) < 1e-6) continue;
            winkel = std::atan2(a.y - b.y, a.x - b.x);
        }
        double dx[3] = {std::cos(winkel), std::sin(winkel), 0};
        const double* nn = q.normale;
        double dy[3] = {nn[1] * dx[2] - nn[2] * dx[1], nn[2] * dx[0] - nn[0] * dx[2], nn[0] * dx[1] - nn[1] * dx[0]};
        if (std::fabs(dx[0]) < 1e-6 && std::fabs(dx[1]) < 1e-6) {
            DachMeldung("Fehler DirX.x und DirX.y = 0", "dachlmp", 4080);
            continue;
        }
        if (std::fabs(dy[0]) < 1e-6 && std::fabs(dy[1]) < 1e-6) {
            DachMeldung("Fehler DirY.x und DirY.y = 0", "dachlmp", 4084);
            continue;
        }
        if (f.kantenAnzahl > 10000) continue;
        kvroofsurftyp& s = satz[n];
        s = kvroofsurftyp{};
        s.coverOffset = static_cast<float>(dach->gen.eindeckungsdicke * 0.01);
        s.reserved = 0.002f;
        s.thickness = static_cast<float>(dach->gen.konstruktionsdicke * 0.01);
        for (int k = 0; k < 3; ++k) {
            s.dirX[k] = static_cast<float>(dx[k]);
            s.dirY[k] = static_cast<float>(dy[k]);
            s.normal[k] = static_cast<float>(nn[k]);
        }
        const DACH_Punkt& erste = h->punkte[h->kanten[q.ersteKante].start];
        s.d = static_cast<float>((nn[0] * erste.x + nn[1] * erste.y + nn[2] * erste.z) * 0.01);
        s.parent = (f.art == 6 || f.art == 7) ? -2 : f.vater;
        s.kind = dachlmp::Satzart(f, dach->gauben);
        s.points = new (std::nothrow) float[static_cast<size_t>(f.kantenAnzahl) * 3];
        if (!s.points) {
            DachMeldung("Fehler!", "dachlmp", 4120);
            dachlmp::Freigeben(satz, n);
            return 0;
        }
        s.count = f.kantenAnzahl;
        for (int32_t k = 0; k < f.kantenAnzahl; ++k) {
            const DACH_Punkt& p = h->punkte[h->kanten[f.ersteKante + k].start];
            s.points[3 * k] = static_cast<float>(p.x * 0.01);
            s.points[3 * k + 1] = static_cast<float>(p.y * 0.01);
            s.points[3 * k + 2] = static_cast<float>(p.z * 0.01);
        }
        ++n;
    }
    *liste = satz;
    *anzahl = n;
    return 1;
}

namespace dachlmp {
// Serves one cache slot: the cached list, or a new one built and kept.
int32_t Liefern(DACH_Struktur* roof, int slot, int typ, const char* fehler, kvroofsurftyp** result, int32_t* count) {
    if (!roof->clip->liste[slot]) {
        kvroofsurftyp* l = nullptr;
        int32_t n = 0;
        if (!DachClipPolygoneErzeugen(typ, roof, &l, &n)) {
            DachMeldung(fehler, "dachlmp", 4200);
            return 0;
        }
        // An empty list is no array; a marker array keeps the slot filled until the next change.
        if (!l) l = new kvroofsurftyp[1]();
        roof->clip->liste[slot] = l;
        roof->clip->anzahl[slot] = n;
    }
    *result = roof->clip->liste[slot];
    *count = roof->clip->anzahl[slot];
    return 1;
}

// A solid-framed roof builds a missing list from its skins as they came from the record, computed
// anew with the cache kept.
bool SolidNeuBerechnen(DACH_Struktur* roof) {
    HoleDachFlaechenAusBuffer(roof);
    roof->neuBerechnen = 1;
    return BerechneDasDachNeu(roof, 1) != 0;
}

// Every query of a solid-framed roof gives its skins back to the buffer's keeping when it ends.
struct SkinRueckgabe {
    DACH_Struktur* roof;
    ~SkinRueckgabe() {
        if (roof->art == kDachSolid) HoleDachFlaechenAusBuffer(roof);
    }
};

int32_t Export(DACH_Struktur* roof, int slot, int typ, const char* fehler, kvroofsurftyp** result, int32_t* count) {
    try {
        if (!DachLebt(roof) || !roof->clip || !result || !count) return 0;
        SkinRueckgabe rueckgabe{roof};
        if (!BerechneDasDachNeu(roof, 0)) return 0;
        if (roof->art == kDachSolid && !roof->clip->liste[slot] && !SolidNeuBerechnen(roof)) return 0;
        return Liefern(roof, slot, typ, fehler, result, count);
    } catch (...) {
        return 0;
    }
}
}  // namespace dachlmp

OVDACH_API int32_t GetRoofOutsidePolygons(DACH_Struktur* roof, int32_t, kvroofsurftyp** result, int32_t* count) {
    return dachlmp::Export(roof, 0, 1, "Fehler!", result, count);
}

OVDACH_API int32_t GetRoofOutsideHoles(DACH_Struktur* roof, int32_t, kvroofsurftyp** result, int32_t* count) {
    return dachlmp::Export(roof, 3, 8, "Fehler", result, count);
}

OVDACH_API int32_t GetRoofInsideHoles(DACH_Struktur* roof, int32_t, kvroofsurftyp** result, int32_t* count) {
    return dachlmp::Export(roof, 4, 9, "Fehler!", result, count);
}

OVDACH_API int32_t GetRoofInsidePolygons(DACH_Struktur* roof, int32_t flags, kvroofsurftyp** result, int32_t* count) {
    try {
        if (!DachLebt(roof) || !roof->clip || !result || !count) return 0;
        dachlmp::SkinRueckgabe rueckgabe{roof};
        if (!BerechneDasDachNeu(roof, 0)) return 0;
        const int32_t variante = flags & 1;
        if (roof->art == kDachSolid) {
            if (!roof->clip->liste[1 + variante]) {
                if (!dachlmp::SolidNeuBerechnen(roof)) return 0;
                roof->innenVariante = variante == 1 ? 0 : 1;
            }
        } else if ((!roof->clip->liste[1] || !roof->clip->liste[2]) && variante != roof->innenVariante) {
            roof->innenVariante = variante;
            int err = 0;
            DachInnenflaechenBerechnen(0, roof, &err);
            if (err) {
                DachMeldung("Fehler!", "dachlmp", 4300);
                return 0;
            }
        }
        return dachlmp::Liefern(roof, 1 + variante, 2, "Fehler!", result, count);
    } catch (...) {
        return 0;
    }
}
