// The roof as one engine object: the roof is brought up to date, turned into polygon elements
// and the elements into render slabs, of which the engine makes one object.
#include "DachElemente.h"
#include "DachIntern.h"
#include "GaubeIntern.h"
#include "HolzIntern.h"
#include "OvDach.h"
#include "kvgenobj.h"

namespace dachobjekt {
// Brings the roof up to date and builds its polygon elements; false after an error.
// In a timber mode the roof's timber is laid anew and framed round the roof windows.
bool HolzFuerFenster(DACH_Struktur* roof, int32_t windowCount, const void* windows) {
    int err = 0;
    HolzkonstruktionAutomatischVerlegen(roof, &err);
    if (err) return false;
    std::vector<HolzOeffnung> oeffnungen;
    const DACH_Dachfenster* f = static_cast<const DACH_Dachfenster*>(windows);
    for (int32_t i = 0; f && i < windowCount; ++i) {
        HolzOeffnung o;
        o.flaeche = f[i].eindeckung;
        o.ignorieren = f[i].modus == 1;
        const kvwinholetyp& a = f[i].ringe[0];
        const kvwinholetyp& b = f[i].innen < 0 ? f[i].ringe[1] : f[i].ringe[3];
        for (uint32_t k = 0; a.points && k < a.count; ++k)
            o.umriss1.push_back({a.points[4 * k], a.points[4 * k + 1], a.points[4 * k + 2]});
        for (uint32_t k = 0; b.points && k < b.count; ++k)
            o.umriss2.push_back({b.points[4 * k], b.points[4 * k + 1], b.points[4 * k + 2]});
        oeffnungen.push_back(std::move(o));
    }
    SparrenAuswechslungen(oeffnungen, roof, &err);
    return err == 0;
}

bool Elemente(DACH_Struktur* roof, int32_t dormerCount, void** dormers, bool* ersetzt, int32_t type, int32_t* flags,
              DachPolyListen* l, int32_t windowCount = 0, const void* windows = nullptr) {
    if (flags) {
        *flags = (roof->gen.transparent == 1 ? 1 : 0) | (roof->gen.horizontalBegrenzen == 1 ? 2 : 0) |
                 (roof->gen.ueberAlleGebaeude == 1 ? 4 : 0);
    }
    if (!DachGaubenUebernehmen(roof, dormerCount, reinterpret_cast<GAUBE**>(dormers), ersetzt)) return false;
    if (type >= 0 && type <= 2) {
        roof->gen.holzModus = type;
        if (!BerechneDasDachNeu(roof, 0) || (type != 0 && !HolzFuerFenster(roof, windowCount, windows))) {
            DachMeldung("Fehler !", "dachlmp", 5010);
            return false;
        }
    }
    int err = 0;
    DachElementeAufbauen(roof, l, &err);
    if (!err && roof->gen.holzModus != 1 && roof->gauben->anzahl > 0 && !roof->vorschau)
        DachGaubenPolyElementeErzeugen(roof, l, &err);
    if (!err && roof->gen.holzModus == 0 && roof->gen.transparent != 1)
        DachfensterLeibungenErzeugen(windowCount, static_cast<const DACH_Dachfenster*>(windows), roof, l, &err);
    if (err) {
        DachMeldung("Fehler !", "dachlmp", 5020);
        return false;
    }
    return true;
}
}  // namespace dachobjekt

OVDACH_API int32_t DachMitOeffnungenErzeugenEx(DACH_Struktur* roof, kvobjtyp** object, kv_slap_info_typ* info,
                                               int32_t windowCount, void* windows, int32_t dormerCount, void** dormers,
                                               int32_t, int32_t type, int32_t* flags, void** slabList) {
    try {
        if (slabList) *slabList = nullptr;
        if (!DachLebt(roof) || !object) {
            DachMeldung("Fehler !", "dachlmp", 5100);
            return 0;
        }
        DachPolyListen l;
        bool ersetzt = false;
        const bool ok = dachobjekt::Elemente(roof, dormerCount, dormers, &ersetzt, type, flags, &l,
                                             windows ? windowCount : 0, windows);
        HoleDachFlaechenAusBuffer(roof);
        if (!ok) return 0;
        if (ersetzt) DachGaubenZurueckgeben(roof, dormerCount, reinterpret_cast<GAUBE**>(dormers), true);
        int err = 0;
        Zozo32CreateSlapObjExt(&l, roof, windows ? windowCount : 0, static_cast<const DACH_Dachfenster*>(windows), object,
                               info, &err, reinterpret_cast<SLAP_TYP***>(slabList));
        if (err) {
            DachMeldung("Fehler !", "dachlmp", 5110);
            return 0;
        }
        return *object ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

OVDACH_API int32_t DachMitOeffnungenErzeugen(DACH_Struktur* roof, kvobjtyp** object, kv_slap_info_typ* info,
                                             int32_t windowCount, void* windows, int32_t dormerCount, void** dormers,
                                             int32_t ignored, int32_t type, int32_t* flags) {
    return DachMitOeffnungenErzeugenEx(roof, object, info, windowCount, windows, dormerCount, dormers, ignored, type,
                                       flags, nullptr);
}

// ---- the stepwise form: elements kept between calls, slabs handed out by category -----------------

namespace dachobjekt {
struct Schritte {
    DachPolyListen listen;
    bool aktiv = false;
};

Schritte& Modul() {
    static Schritte s;
    return s;
}

// The kept elements for a category, or null when there are none.
DachPolyListen* Gehalten(DACH_Struktur* roof) {
    Schritte& s = Modul();
    if (!DachLebt(roof) || !s.aktiv || s.listen.elemente.empty()) return nullptr;
    return &s.listen;
}

int32_t Ergebnis(int err) {
    if (err) {
        DachMeldung("Fehler !", "dachlmp", 5300);
        return 0;
    }
    return 1;
}
}  // namespace dachobjekt

OVDACH_API int32_t DachMitOeffnungenErzeugenStart(DACH_Struktur* roof, int32_t windowCount, void* windows, int32_t dormerCount,
                                                  void** dormers, int32_t* replaced, int32_t, int32_t type,
                                                  int32_t* flags) {
    try {
        if (replaced) *replaced = 0;
        dachobjekt::Schritte& s = dachobjekt::Modul();
        s = dachobjekt::Schritte{};
        if (!DachLebt(roof)) {
            DachMeldung("Fehler !", "dachlmp", 5200);
            return 0;
        }
        bool ersetzt = false;
        if (!dachobjekt::Elemente(roof, dormerCount, dormers, &ersetzt, type, flags, &s.listen, windows ? windowCount : 0,
                                  windows)) {
            s = dachobjekt::Schritte{};
            return 0;
        }
        if (replaced) *replaced = ersetzt ? 1 : 0;
        if (flags) *flags &= 3;
        s.aktiv = true;
        return 1;
    } catch (...) {
        dachobjekt::Modul() = dachobjekt::Schritte{};
        return 0;
    }
}

OVDACH_API int32_t DachMitOeffnungenErzeugenEindeckung(DACH_Struktur* roof, int32_t windowCount, void* windows) {
    DachPolyListen* l = dachobjekt::Gehalten(roof);
    if (!l) return 0;
    int err = 0;
    SlapsEindeckungErzeugen(l, roof, windows ? windowCount : 0, static_cast<const DACH_Dachfenster*>(windows), &err);
    return dachobjekt::Ergebnis(err);
}

namespace dachobjekt {
int32_t Kategorie(DACH_Struktur* roof, void (*bauen)(DachPolyListen*, DACH_Struktur*, int*)) {
    DachPolyListen* l = Gehalten(roof);
    if (!l) return 0;
    int err = 0;
    bauen(l, roof, &err);
    return Ergebnis(err);
}
}  // namespace dachobjekt

OVDACH_API int32_t DachMitOeffnungenErzeugenGesimskasten(DACH_Struktur* roof, int32_t, void*) {
    return dachobjekt::Kategorie(roof, SlapsGesimskastenErzeugen);
}

OVDACH_API int32_t DachMitOeffnungenErzeugenHolzkonstruktion(DACH_Struktur* roof, int32_t, void*) {
    return dachobjekt::Kategorie(roof, SlapsHolzkonstruktionErzeugen);
}

OVDACH_API int32_t DachMitOeffnungenErzeugenRinne(DACH_Struktur* roof, int32_t, void*) {
    return dachobjekt::Kategorie(roof, SlapsRinneErzeugen);
}

OVDACH_API int32_t DachMitOeffnungenErzeugenFensterLaibung(DACH_Struktur* roof, int32_t, void*) {
    return dachobjekt::Kategorie(roof, SlapsFensterLaibungErzeugen);
}

OVDACH_API int32_t DachMitOeffnungenErzeugenEnde(DACH_Struktur* roof, int32_t replaced, int32_t dormerCount,
                                                 void** dormers) {
    dachobjekt::Modul() = dachobjekt::Schritte{};
    if (replaced && DachLebt(roof)) DachGaubenZurueckgeben(roof, dormerCount, reinterpret_cast<GAUBE**>(dormers), false);
    return 1;
}
