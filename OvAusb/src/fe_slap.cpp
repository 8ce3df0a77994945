// Window render slabs: the window's built-in materials and the slabs of its polygon elements.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "FensterGemeinsam.h"
#include "OvAusb.h"
#include "OvAusbIntern.h"
#include "fenpoly.h"
#include "geo.h"
#include "kvgenobj.h"

namespace fe_slap_impl {

constexpr int32_t kMaterialien = 15;

matTyp Material(float d, float s, float alpha, float ka, float kd, float ks, int32_t oe,
                int32_t tex, uint32_t bits) {
    matTyp m{};
    m.diffuse[0] = m.diffuse[1] = m.diffuse[2] = d;
    m.specular[0] = m.specular[1] = m.specular[2] = s;
    m.alpha = alpha;
    m.ka = ka;
    m.kd = kd;
    m.ks = ks;
    // The exponent word is a whole number in the defaults' words.
    uint32_t word = uint32_t(oe);
    static_assert(sizeof m.Oe == 4);
    std::memcpy(&m.Oe, &word, 4);
    m.texIndex = tex;
    m.Bits = bits;
    return m;
}

// Slots 0 to 12 white and textured, 13 dark, 14 light and partly transparent.
matTyp Standard(int32_t slot) {
    if (slot == 13) {
        matTyp m = Material(0.1f, 1.0f, 0.0f, 0.3f, 0.6f, 0.3f, 2, 13, 0);
        return m;
    }
    if (slot == 14) return Material(0.9f, 0.9f, 0.4f, 0.4f, 0.2f, 0.4f, 3, 14, 0);
    return Material(1.0f, 1.0f, 0.0f, 0.5f, 0.5f, 0.2f, 0, slot, 1);
}

}  // namespace fe_slap_impl

namespace ovausb {

int FensterStandardMaterialien(int32_t countOnly, SlapMatListe* list) {
    if (!list) return 0;
    if (countOnly) {
        list->anzahl = fe_slap_impl::kMaterialien;
        return 1;
    }
    if (!list->materialien || !list->flags) return 0;
    for (int32_t i = 0; i < list->anzahl && i < fe_slap_impl::kMaterialien; ++i) {
        list->materialien[i] = fe_slap_impl::Standard(i);
        list->flags[i] = 0;
    }
    return 1;
}

}  // namespace ovausb

// ---- render slabs of a window's polygon elements ---------------------------------------------

namespace fe_slap_impl {

constexpr int kMaxLoecher = 32;

struct SlotInfo {
    int slot;       // -1: no slab
    double su, sv;  // texture scales
    uint32_t faceKind;
    uint32_t slabKind;
    bool reversed;
};

SlotInfo SlotFuer(const PolyEle& e, int vorherigerSlot) {
    switch (e.type) {
    case 70: case 71: return {0, 0.01, 0.01, 3, 0, false};
    case 72: return {1, 0.01, 0.01, 3, 3, false};
    case 73: return {2, 0.01, 0.01, 3, 3, false};
    case 74: return {14, 0.01, 0.01, 3, 3, false};
    case 75: case 210: return {13, 0.01, 0.01, 3, 3, false};
    case 76: return {6, 0.01, 0.01, 3, 3, false};
    case 77: return {6, 0.01, 0.01, 2, 3, false};
    case 79: return {3, e.sizes[0], e.sizes[1], 3, 3, false};
    case 80: return {4, e.sizes[0], e.sizes[1], 3, 3, false};
    case 200: return {5, 0.02, 0.02, 3, 3, false};
    case 201: return {0, 0.02, 0.02, 3, 3, false};
    case 202: case 203: case 204: case 205: case 206:
        return {7 + (e.type - 202), 0.01, 0.01, 3, 3, false};
    case 207: return {12, 0.01, 0.01, 3, 2, false};
    case 209: {
        const int art = e.value1;
        const int slot = art == 1 ? 14 : art == 2 ? 3 : vorherigerSlot;
        return {slot < 0 ? 1 : slot, 0.01, 0.01, 3, art < 0 ? 3u : 0u, false};
    }
    case 208: case 280: case 281: case 282: case 290: case 291: case 292: case 293: case 300:
        return {-1, 0, 0, 0, 0, false};
    default: return {1, 0.01, 0.01, 3, 3, true};
    }
}

void Punkt(const PolyEle& e, const double* p, float out[3]) {
    double w[3];
    geo_transform_point(p, &e.matrix, w);
    for (int k = 0; k < 3; ++k) out[k] = float(w[k] * 0.01);
}

struct Slabs {
    std::vector<SLAP_EXT_TYP> slabs;
    ~Slabs() {
        for (SLAP_EXT_TYP& s : slabs) {
            std::free(s.slap.pnts);
            for (uint32_t h = 0; h < s.holeCount; ++h) std::free(s.holes[h].pnts);
            std::free(s.holes);
        }
    }
};

bool SlabAusElement(const PolyEle& e, const PolyKoor* koor, const SlotInfo& info,
                    const tDlgTextureProps* props, SLAP_EXT_TYP& slab) {
    const int n = e.vertexCount;
    slab = SLAP_EXT_TYP{};
    slab.slap.pnts = static_cast<SLAP_PNT_TYP*>(std::calloc(size_t(n > 0 ? n : 1), sizeof(SLAP_PNT_TYP)));
    if (!slab.slap.pnts) return false;
    slab.slap.count = uint32_t(n);
    slab.slap.topMaterial = slab.slap.bottomMaterial = uint32_t(info.slot);
    slab.slap.flags = info.slabKind;
    for (int k = 0; k < n; ++k) {
        const int idx = info.reversed ? n - 1 - k : k;
        const int prev = info.reversed ? (idx + 1) % n : (idx + n - 1) % n;
        const PolyKoor& c = koor[e.firstKoor + idx];
        SLAP_PNT_TYP& f = slab.slap.pnts[k];
        Punkt(e, c.top, f.top);
        Punkt(e, c.bottom, f.bottom);
        const double su = props ? 0.01 : info.su, sv = props ? 0.01 : info.sv;
        pele_edge_mapping(&e, &c, &koor[e.firstKoor + prev], su, sv, f.uvStartTop);
        if (props) pele_texture_apply_six(props, reinterpret_cast<float*>(&f));  // values 6 to 17
        f.sideMaterial = info.slot;
        f.flags = info.faceKind;
    }
    return true;
}

bool LochAnhaengen(const PolyEle& e, const PolyKoor* koor, SLAP_EXT_TYP& slab,
                   const tDlgTextureProps* props) {
    auto* holes = static_cast<SLAP_HOLE_TYP*>(
        std::realloc(slab.holes, sizeof(SLAP_HOLE_TYP) * (slab.holeCount + 1)));
    if (!holes) return false;
    slab.holes = holes;
    SLAP_HOLE_TYP& h = holes[slab.holeCount];
    h.count = uint32_t(e.vertexCount);
    h.pnts = static_cast<SLAP_HOLE_PNT_TYP*>(
        std::calloc(size_t(e.vertexCount > 0 ? e.vertexCount : 1), sizeof(SLAP_HOLE_PNT_TYP)));
    if (!h.pnts) return false;
    ++slab.holeCount;
    for (int k = 0; k < e.vertexCount; ++k) {
        const PolyKoor& c = koor[e.firstKoor + k];
        SLAP_HOLE_PNT_TYP& p = h.pnts[k];
        Punkt(e, c.top, p.top);
        Punkt(e, c.bottom, p.bottom);
        p.uvTop[0] = p.uvBottom[0] = float(c.top[0] * 0.01);
        p.uvTop[1] = p.uvBottom[1] = float(c.top[2] * 0.01);
        if (props) pele_texture_apply_two(props, reinterpret_cast<float*>(&p));
    }
    return true;
}

}  // namespace fe_slap_impl

namespace ovausb {

void FensterRenderSlabs(PolyElemente& liste, const std::vector<tDlgTextureProps>& texturen,
                        kvobjtyp** objekt, kv_slap_info_typ* info, int* fehler) {
    if (*fehler != 0 || liste.fehler) return;
    SlapMatListe* registriert = Slap32MatGetFensterListPtr();
    if (registriert)
        for (int32_t i = 0; i < registriert->anzahl; ++i) registriert->flags[i] = 0;
    fe_slap_impl::Slabs slabs;
    try {
        slabs.slabs.reserve(size_t(liste.anzahlElemente));
    } catch (...) {
        Meldung("Erzeuge Slaps: Kein Speicher !", "fe_slap", __LINE__);
        *fehler = -1;
        return;
    }
    int vorherigerSlot = -1, loecher = 0;
    for (int i = 0; i < liste.anzahlElemente; ++i) {
        PolyEle& e = liste.elemente[i];
        if (e.type == ek::Loch) {
            if (slabs.slabs.empty() || loecher >= fe_slap_impl::kMaxLoecher) continue;
            const int slot = int(slabs.slabs.back().slap.topMaterial);
            const tDlgTextureProps* props =
                int(texturen.size()) > slot && slot <= 12 ? &texturen[size_t(slot)] : nullptr;
            if (!fe_slap_impl::LochAnhaengen(e, liste.koor, slabs.slabs.back(), props)) {
                Meldung("Erzeuge Slaps: Kein Speicher!", "fe_slap", __LINE__);
                *fehler = -1;
                return;
            }
            ++loecher;
            continue;
        }
        loecher = 0;
        const fe_slap_impl::SlotInfo slot = fe_slap_impl::SlotFuer(e, vorherigerSlot);
        if (slot.slot < 0) continue;
        const tDlgTextureProps* props =
            int(texturen.size()) > slot.slot ? &texturen[size_t(slot.slot)] : nullptr;
        SLAP_EXT_TYP slab;
        if (!fe_slap_impl::SlabAusElement(e, liste.koor, slot, props, slab)) {
            Meldung("Erzeuge Slaps: Kein Speicher !", "fe_slap", __LINE__);
            *fehler = -1;
            return;
        }
        slabs.slabs.push_back(slab);
        if (FluegelNummer(e) >= 0) SlabIndex(e) = int(slabs.slabs.size()) - 1;
        if (registriert && slot.slot < registriert->anzahl) registriert->flags[slot.slot] = 1;
        vorherigerSlot = slot.slot;
    }
    char namen[64] = {};
    size_t pos = 0;
    for (int i = 0; i <= 12; ++i) pos += size_t(std::snprintf(namen + pos, sizeof namen - pos, "%d", i)) + 1;
    if (!slabs.slabs.empty()) {
        std::vector<matTyp> standard;
        const matTyp* mats = nullptr;
        uint32_t anzahl = 0;
        if (registriert) {
            mats = registriert->materialien;
            anzahl = uint32_t(registriert->anzahl);
        } else {
            for (int32_t i = 0; i < fe_slap_impl::kMaterialien; ++i)
                standard.push_back(fe_slap_impl::Standard(i));
            mats = standard.data();
            anzahl = uint32_t(standard.size());
        }
        kvGenSlapsObjExt2(uint32_t(slabs.slabs.size()), slabs.slabs.data(), anzahl, mats, namen,
                          objekt, info, 0);
        if (!*objekt)
            for (int i = 0; i < liste.anzahlElemente; ++i) {
                FluegelNummer(liste.elemente[i]) = -1;
                SlabIndex(liste.elemente[i]) = -1;
            }
    }
    Slap32MatFensterSetMaterials(nullptr);
    if (!slabs.slabs.empty() && !*objekt) {
        Meldung("Erzeuge slaps: kvGenSlapsObjExt2: Error", "fe_slap", __LINE__);
        *fehler = -1;
    }
}

}  // namespace ovausb

namespace ovausb {

// The stair slaps are built from the same element records in the same way; they hand in the
// slot, scales, flags and order of their own element kinds.
bool SlapAusElement(const PolyEle& e, const PolyKoor* koor, int slot, double su, double sv,
                    uint32_t kantenFlag, uint32_t slapFlag, bool umgekehrt,
                    const tDlgTextureProps* props, SLAP_TYP& slap) {
    SLAP_EXT_TYP ext;
    const fe_slap_impl::SlotInfo info{slot, su, sv, kantenFlag, slapFlag, umgekehrt};
    if (!fe_slap_impl::SlabAusElement(e, koor, info, props, ext)) return false;
    slap = ext.slap;
    return true;
}

}  // namespace ovausb
