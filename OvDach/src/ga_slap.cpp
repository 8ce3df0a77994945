// The dormer on its own as one engine object: its polygon elements become render slabs with the
// dormer's table of seven materials, which the main program fetches and hands back with its
// user's textures through the element library.
#include <cmath>
#include <new>
#include <vector>

#include "DachElemente.h"
#include "GaubeIntern.h"
#include "OvAusb.h"
#include "OvDach.h"
#include "kvgenobj.h"

namespace gaslap {
struct Tabelle {
    matTyp m[7];
    matTyp transparent;
    matTyp gespeichert;
    Tabelle() {
        m[0] = DachMaterial(1, 0, 0, 0.8f, 0.4f, 0.4f, 0, 0.5f, 0.4f, 0.3f, 3.0f, 0, 1);
        m[1] = DachMaterial(1, 1, 1, 0.8f, 0.4f, 0.4f, 0, 0.5f, 0.4f, 0.3f, 3.0f, 1, 1);
        m[2] = DachMaterial(1, 0, 0, 0.8f, 0.4f, 0.4f, 0, 0.5f, 0.4f, 0.3f, 3.0f, 0, 0);
        m[3] = DachMaterial(1, 1, 1, 0.8f, 0.4f, 0.4f, 0, 0.5f, 0.4f, 0.3f, 3.0f, 0, 0);
        m[4] = DachMaterial(1, 0, 0, 1, 1, 1, 0.35f, 0.55f, 0.99f, 0.0f, 1.0f, 0, 0);
        m[5] = DachMaterial(0.8f, 0.8f, 0.3f, 0.8f, 0.4f, 0.4f, 0, 0.5f, 0.4f, 0.3f, 3.0f, 0, 0);
        m[6] = DachMaterial(0.8f, 0.8f, 0.3f, 0.8f, 0.4f, 0.4f, 0, 0.5f, 0.4f, 0.3f, 3.0f, 3, 1);
        transparent = DachMaterial(0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.4f, 0.4f, 0.2f, 0.4f, 3.0f, 0, 1);
        gespeichert = m[0];
    }
};
Tabelle& Live() {
    static Tabelle t;
    return t;
}

SlabBehandlung Fuer(int32_t code) {
    switch (code) {
    case 21: return {0, 0x11, 3, 0.025f, -0.015f, false};
    case 22: return {2, 0x33, 3, 0.01f, 0.01f, false};
    case 34: return {2, 0x22, 3, 0.01f, 0.01f, false};
    case 35:
    case 36:
    case 37:
    case 39: return {3, 3, 3, 0.01f, 0.01f, false};
    case 54: return {2, 0x33, 3, 0.025f, -0.025f, false};
    case 56: return {0, 0x33, 3, 0.01f, 0.01f, false};
    case 57: return {0, 0x33, 2, 0.025f, -0.015f, false};
    case 59: return {2, 0x33, 2, 0.01f, 0.01f, false};
    case 60:
    case 78: return {2, 0, 3, 0.01f, 0.01f, true};
    case 61: return {1, 0x33, 3, 0.025f, -0.015f, false};
    default: return {0, 3, 3, 0.01f, 0.01f, false};
    }
}
}  // namespace gaslap

OVDACH_API void GaubenGetMaterials(int32_t schalter, SlapMatListe* liste) {
    if (!liste) return;
    if (schalter) {
        liste->anzahl = 7;
        return;
    }
    const int32_t n = std::min(liste->anzahl, 7);
    for (int32_t i = 0; i < n; ++i) {
        if (liste->materialien) liste->materialien[i] = gaslap::Live().m[i];
        if (liste->flags) liste->flags[i] = 0;
    }
}

void GaubenSlapsErzeugen(DachPolyListen* l, GAUBE* g, kvobjtyp** objekt, kv_slap_info_typ* info, int* err) {
    SlapMatListe* liste = Slap32MatGetGaubenListPtr();
    if (l->koor.empty() || l->elemente.empty() || *err) return;
    if (liste && liste->flags)
        for (int32_t i = 0; i < liste->anzahl; ++i) liste->flags[i] = 0;
    matTyp tabelle[7];
    const matTyp* quelle = (liste && liste->anzahl == 7 && liste->materialien) ? liste->materialien : gaslap::Live().m;
    std::copy(quelle, quelle + 7, tabelle);
    if (g->ohneWandanpassung == 0)
        gaslap::Live().m[0] = g->eindeckungTransparent == 1 ? gaslap::Live().transparent : gaslap::Live().gespeichert;
    std::vector<SLAP_EXT_TYP> slabs;
    for (const DachPolyElement& e : l->elemente) {
        const SlabBehandlung b = gaslap::Fuer(e.typ);
        const int32_t w = tabelle[b.material].texIndex;
        const tDlgTextureProps* tex = (g->texProps && w >= 0 && w < g->anzahlTexProps) ? &g->texProps[w] : nullptr;
        SLAP_EXT_TYP s;
        if (!DachElementSlab(*l, e, b, {}, tex, &s)) {
            DachSlabFreigeben(s);
            GaubeMeldung("Erzeuge Slaps: Kein Speicher !", "ga_slap", 100);
            for (SLAP_EXT_TYP& t : slabs) DachSlabFreigeben(t);
            *err = -1;
            return;
        }
        if (liste && liste->flags && b.material < liste->anzahl) liste->flags[b.material] = 1;
        slabs.push_back(s);
    }
    static const char gruppen[] = "0\0" "1\0" "2\0" "3\0";
    if (!kvGenSlapsObjExt(static_cast<uint32_t>(slabs.size()), slabs.data(), 7, tabelle, gruppen, objekt, info))
        GaubeMeldung("Erzeuge slaps: kvGenSlapsObj: Error", "ga_slap", 200);
    Slap32MatGaubenSetMaterials(nullptr);
    for (SLAP_EXT_TYP& t : slabs) DachSlabFreigeben(t);
}

OVDACH_API int32_t GaubenErzeugen(GAUBE* g, DACH_Struktur* roof, kvobjtyp** objekt, kv_slap_info_typ* info,
                                  int32_t schalter) {
    try {
        if (!GaubeLebt(g) || !objekt || (roof && !DachLebt(roof))) return 0;
        if (roof) {
            roof->neuBerechnen = 1;
            g->dach = roof;
        }
        DachPolyListen l;
        int err = 0;
        const double versatz = g->bruestungVersatz;
        if (schalter) g->bruestungVersatz = 0;
        if (schalter) GaubeEinzelnErzeugen(g, roof, &l, &err);
        else GaubenPolyElementeErzeugen(g, roof, &l, &err);
        g->bruestungVersatz = versatz;
        if (err) return 0;
        int fehler = 0;
        GaubenSlapsErzeugen(&l, g, objekt, info, &fehler);
        if (fehler) GaubeMeldung("Fehler in 'GaubenErzeugen'!", "gauben32", 300);
        return 1;
    } catch (...) {
        return 0;
    }
}
