// Render slabs of a roof's polygon elements: per element code its material, caps, edge shading
// and texture scale; the roof library's table of eight materials, which it exchanges with the
// element library; and one engine object made of the slabs.
#include <cmath>
#include <new>
#include <vector>

#include "DachElemente.h"
#include "DachIntern.h"
#include "OvAusb.h"
#include "OvDach.h"
#include "geo.h"
#include "pele.h"
#include "kvgenobj.h"

matTyp DachMaterial(float r, float g, float b, float sr, float sg, float sb, float alpha, float ka, float kd, float ks,
                    float exponent, int32_t gruppe, uint32_t flags) {
    matTyp m{};
    m.diffuse[0] = r, m.diffuse[1] = g, m.diffuse[2] = b;
    m.specular[0] = sr, m.specular[1] = sg, m.specular[2] = sb;
    m.alpha = alpha;
    m.ka = ka, m.kd = kd, m.ks = ks;
    m.Oe = exponent;
    m.texIndex = gruppe;
    m.Bits = flags;
    return m;
}

namespace daslap {
matTyp Material(float r, float g, float b, float sr, float sg, float sb, float alpha, float ka, float kd, float ks,
                int32_t gruppe, uint32_t flags) {
    return DachMaterial(r, g, b, sr, sg, sb, alpha, ka, kd, ks, 3.0f, gruppe, flags);
}

struct Tabelle {
    matTyp m[8];
    matTyp transparent;
    matTyp gespeichert;
    Tabelle() {
        m[0] = Material(1, 0, 0, 0.8f, 0.4f, 0.4f, 0, 0.5f, 0.4f, 0.3f, 0, 1);
        m[1] = Material(1, 1, 1, 0.8f, 0.4f, 0.4f, 0, 0.5f, 0.4f, 0.3f, 1, 1);
        m[2] = Material(0.8f, 0.8f, 0.3f, 0.8f, 0.4f, 0.4f, 0, 0.5f, 0.4f, 0.3f, 2, 1);
        m[3] = Material(0.6f, 0.6f, 0.6f, 1, 1, 1, 0, 0.2f, 0.4f, 0.4f, 0, 0);
        m[4] = Material(1, 1, 1, 1, 1, 1, 0, 0.2f, 0.4f, 0.4f, 0, 0);
        m[5] = Material(0, 1, 0, 1, 1, 1, 0, 0.2f, 0.4f, 0.4f, 0, 0);
        m[6] = Material(0.8f, 0.8f, 0.3f, 0.8f, 0.4f, 0.4f, 0, 0.5f, 0.4f, 0.3f, 3, 1);
        m[7] = Material(0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.4f, 0.4f, 0.2f, 0.4f, 0, 0);
        transparent = Material(0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.4f, 0.4f, 0.2f, 0.4f, 0, 1);
        gespeichert = m[0];
    }
};

Tabelle& Live() {
    static Tabelle t;
    return t;
}

// Material 0 of a roof: the transparent covering unless the roof is a plain preview.
matTyp Material0(const DACH_Struktur* d) {
    const bool schlichteVorschau = d->vorschau == 1 && d->vollVorschau == 0;
    return (d->gen.transparent == 1 && !schlichteVorschau) ? Live().transparent : Live().gespeichert;
}

using Behandlung = SlabBehandlung;

Behandlung Fuer(int32_t code) {
    switch (code) {
    case 21: return {0, 0x11, 3, 0.025f, -0.015f, false};
    case 22: return {1, 0x33, 3, 0.01f, 0.01f, false};
    case 23: return {3, 0, 2, 0.01f, 0.01f, false};
    case 24: return {2, 3, 3, 0.01f, 0.01f, true};
    case 25: return {0, 0x33, 2, -0.03f, 0.02f, false};
    case 26: return {2, 3, 3, 0.01f, 0.01f, false};
    case 27: return {3, 3, 3, 0.01f, 0.01f, false};
    case 28: return {6, 3, 3, 0.01f, 0.01f, false};
    case 31: return {6, 3, 3, 0.01f, 0.01f, true};
    case 34: return {2, 0x22, 3, 0.01f, 0.01f, false};
    case 35:
    case 36:
    case 37:
    case 39:
    case 41: return {6, 0x33, 3, 0.01f, 0.01f, false};
    case 51: return {3, 0x33, 3, 0.01f, 0.01f, false};
    case 52: return {5, 3, 3, 0.01f, 0.01f, false};
    case 53: return {4, 0x33, 3, 0.01f, 0.01f, false};
    case 54: return {0, 0x33, 3, 0.025f, -0.025f, false};
    case 55: return {3, 3, 2, 0.01f, 0.01f, false};
    case 56: return {0, 0x33, 3, 0.01f, 0.01f, false};
    case 57: return {0, 0x33, 3, 0.025f, 0.015f, false};
    case 62: return {6, 3, 3, 0.01f, 0.01f, true};
    case 67: return {7, 0, 3, 0.01f, 0.01f, false};
    case 78: return {1, 0, 3, 0.01f, 0.01f, true};
    case 81: return {0, 0, 3, 0.01f, 0.01f, true};
    default: return {0, 3, 3, 0.01f, 0.01f, false};
    }
}

// The roof's texture-property record that places an element's texture: by its material, the
// covering's for material 0 (not on ridge rolls), the interior's for materials 1 and 2, the
// timber's for material 6; none for the others or when the roof has no records.
const tDlgTextureProps* TexturLage(const DACH_Struktur* d, int32_t code, int32_t material) {
    int32_t slot = -1;
    if (material == 0 && code != 25) slot = 0;
    else if (material == 1 || material == 2) slot = 1;
    else if (material == 6) slot = 3;
    if (slot < 0 || !d->gen.texProps || slot >= d->gen.texPropsAnzahl) return nullptr;
    return &d->gen.texProps[slot];
}

void Abbilden(const double* m, const double* p, float* out) {
    for (int c = 0; c < 3; ++c) out[c] = static_cast<float>((p[0] * m[c] + p[1] * m[3 + c] + p[2] * m[6 + c] + m[9 + c]) * 0.01);
}

void Freigeben(SLAP_EXT_TYP& s) { DachSlabFreigeben(s); }

// The roof windows that cut an element: covering elements by the window's covering number,
// interior linings by its lining number (at most 200).
std::vector<const DACH_Dachfenster*> Fenster(const DachPolyElement& e, int32_t anzahl, const DACH_Dachfenster* f) {
    std::vector<const DACH_Dachfenster*> r;
    const bool eindeckung = e.typ == 21 || e.typ == 34 || e.typ == 56;
    if ((!eindeckung && e.typ != 22) || e.gruppe < 0) return r;
    for (int32_t i = 0; f && i < anzahl && r.size() < 200; ++i) {
        if (eindeckung && f[i].modus != 2 && f[i].eindeckung == e.gruppe) r.push_back(&f[i]);
        if (!eindeckung && f[i].modus != 1 && f[i].innen == e.gruppe) r.push_back(&f[i]);
    }
    return r;
}

// One hole ring of a window: the points of its two rings, textured in the element's frame.
bool FensterLoch(const DACH_Dachfenster& f, bool eindeckung, const double* inverse, float u, float v, SLAP_HOLE_TYP* h) {
    *h = SLAP_HOLE_TYP{};
    if (f.eindeckung < 0) return true;
    const kvwinholetyp& a = f.ringe[eindeckung ? 0 : 2];
    const kvwinholetyp& b = f.ringe[eindeckung ? 1 : 3];
    if (a.count != b.count || a.count < 3 || !a.points || !b.points) return true;
    h->pnts = new (std::nothrow) SLAP_HOLE_PNT_TYP[a.count]();
    if (!h->pnts) return false;
    h->count = a.count;
    for (uint32_t i = 0; i < a.count; ++i) {
        SLAP_HOLE_PNT_TYP& p = h->pnts[i];
        for (int c = 0; c < 3; ++c) p.top[c] = a.points[4 * i + c], p.bottom[c] = b.points[4 * i + c];
        for (int r = 0; r < 2; ++r) {
            const float* q = r == 0 ? p.top : p.bottom;
            const double cm[3] = {q[0] * 100.0, q[1] * 100.0, q[2] * 100.0};
            float lokal[3];
            Abbilden(inverse, cm, lokal);
            float* uv = r == 0 ? p.uvTop : p.uvBottom;
            uv[0] = lokal[0] * 100.0f * u;
            uv[1] = lokal[1] * 100.0f * v;
        }
    }
    return true;
}

// Texture coordinates of a point: scaled by the treatment's factors, or by 0.01 and then
// placed by the surface's texture properties.
void Textur(double x, double y, const SlabBehandlung& b, const float* lage, float* uv) {
    if (!lage) {
        uv[0] = static_cast<float>(x * b.u), uv[1] = static_cast<float>(y * b.v);
        return;
    }
    float u = static_cast<float>(x * 0.01), v = static_cast<float>(y * 0.01);
    pele_texture_transform(lage, &u, &v, 0, 0);
    uv[0] = u, uv[1] = v;
}
}  // namespace daslap

void DachSlabFreigeben(SLAP_EXT_TYP& s) {
    for (uint32_t h = 0; s.holes && h < s.holeCount; ++h) delete[] s.holes[h].pnts;
    delete[] s.holes;
    delete[] s.slap.pnts;
    s = SLAP_EXT_TYP{};
}

bool DachElementSlab(const DachPolyListen& l, const DachPolyElement& e, const SlabBehandlung& b,
                     const std::vector<const DACH_Dachfenster*>& fe, const tDlgTextureProps* tex, SLAP_EXT_TYP* s) {
    using daslap::Abbilden;
    *s = SLAP_EXT_TYP{};
    float lage[8];
    if (tex) pele_texture_matrix(tex, lage);
    const float* lp = tex ? lage : nullptr;
    const int32_t n = e.koorAnzahl;
    s->slap.pnts = new (std::nothrow) SLAP_PNT_TYP[std::max(n, 1)]();
    if (!s->slap.pnts) return false;
    for (int32_t i = 0; i < n; ++i) {
        const DachPolyKoor& k = l.koor[e.ersteKoor + i];
        const DachPolyKoor& v = l.koor[e.ersteKoor + (i + n - 1) % n];
        SLAP_PNT_TYP& p = s->slap.pnts[b.umgekehrt ? n - 1 - i : i];
        Abbilden(e.matrix, k.oben, p.top);
        Abbilden(e.matrix, k.unten, p.bottom);
        // Side faces: the run from the previous point and the rise between the two rings.
        const float schritt = static_cast<float>(std::hypot(k.oben[0] - v.oben[0], k.oben[1] - v.oben[1]) * b.v);
        const float hub = static_cast<float>((k.oben[2] - k.unten[2]) * b.u);
        const float seite[8] = {0, 0, hub, 0, 0, schritt, hub, schritt};
        float* ziel[4] = {p.uvStartTop, p.uvStartBottom, p.uvEndTop, p.uvEndBottom};
        for (int q = 0; q < 4; ++q) ziel[q][0] = seite[2 * q], ziel[q][1] = seite[2 * q + 1];
        daslap::Textur(k.oben[0], k.oben[1], b, lp, p.uvTop);
        daslap::Textur(k.unten[0], k.unten[1], b, lp, p.uvBottom);
        p.sideMaterial = b.material;
        p.sideValue = 0;
        // A curved dormer face is smooth between the two ends of its front curve.
        p.flags = e.typ == 57 ? (k.flag1 != 0 ? 3u : 2u) : b.kante;
    }
    s->slap.count = static_cast<uint32_t>(n);
    s->slap.topMaterial = s->slap.bottomMaterial = static_cast<uint32_t>(b.material);
    s->slap.flags = b.flags;
    double inverse[12];
    GeoMatrix m, inv;
    std::copy(e.matrix, e.matrix + 12, m.m);
    const bool umkehrbar = geo_matrix_invert(&m, &inv) != 0;
    std::copy(inv.m, inv.m + 12, inverse);
    const size_t nFenster = umkehrbar ? fe.size() : 0;
    const size_t gesamt = nFenster + e.loecher.size();
    if (gesamt > 0) {
        s->holes = new (std::nothrow) SLAP_HOLE_TYP[gesamt]();
        if (!s->holes) return false;
        s->holeCount = static_cast<uint32_t>(gesamt);
        const bool eindeckung = e.typ != 22;
        for (size_t w = 0; w < nFenster; ++w)
            if (!daslap::FensterLoch(*fe[w], eindeckung, inverse, 0.01f, 0.01f, &s->holes[w])) return false;
        for (size_t q = 0; q < e.loecher.size(); ++q) {
            const size_t h = nFenster + q;
            const auto [erste, anzahl] = e.loecher[q];
            if (anzahl < 3) continue;
            s->holes[h].pnts = new (std::nothrow) SLAP_HOLE_PNT_TYP[anzahl]();
            if (!s->holes[h].pnts) return false;
            s->holes[h].count = static_cast<uint32_t>(anzahl);
            for (int32_t i = 0; i < anzahl; ++i) {
                const DachPolyKoor& k = l.koor[erste + i];
                SLAP_HOLE_PNT_TYP& p = s->holes[h].pnts[i];
                Abbilden(e.matrix, k.oben, p.top);
                Abbilden(e.matrix, k.unten, p.bottom);
                daslap::Textur(k.oben[0], k.oben[1], b, nullptr, p.uvTop);
                daslap::Textur(k.unten[0], k.unten[1], b, nullptr, p.uvBottom);
            }
        }
    }
    return true;
}

bool DachSlabsErzeugen(DachPolyListen* l, DACH_Struktur* dach, int32_t fensterAnzahl, const DACH_Dachfenster* fenster,
                       std::vector<SLAP_EXT_TYP>* slabs, matTyp* tabelle) {
    SlapMatListe* liste = Slap32MatGetDaecherListPtr();
    if (liste && liste->flags)
        for (int32_t i = 0; i < liste->anzahl; ++i) liste->flags[i] = 0;
    const matTyp* quelle = (liste && liste->anzahl == 8 && liste->materialien) ? liste->materialien : daslap::Live().m;
    std::copy(quelle, quelle + 8, tabelle);
    tabelle[0] = daslap::Material0(dach);
    int32_t gruppe2156 = 0, gruppe22 = 0, gruppe34 = 0;
    // Neighbouring timbers show their grain at different places: each construction timber takes
    // the next shift of a cycle, which stays for the elements after it.
    static const float kVerschiebungen[5] = {0.0f, 0.9f, 0.25f, 0.75f, 0.5f};
    int32_t zyklus = -1;
    float verschiebung = 0.0f;
    for (DachPolyElement& e : l->elemente) {
        if (std::fabs(e.matrix[9]) > 1e6 || std::fabs(e.matrix[10]) > 1e6 || std::fabs(e.matrix[11]) > 1e6) continue;
        if (e.typ == 9877 || e.koorAnzahl < 1) continue;
        if (e.typ == 21 || e.typ == 56) e.gruppe = gruppe2156++;
        else if (e.typ == 22) e.gruppe = gruppe22++;
        else if (e.typ == 34) e.gruppe = gruppe34++;
        else if (e.typ != 62) e.gruppe = -1;
        SLAP_EXT_TYP s;
        const std::vector<const DACH_Dachfenster*> fe =
            dach->vorschau != 1 ? daslap::Fenster(e, fensterAnzahl, fenster) : std::vector<const DACH_Dachfenster*>{};
        const SlabBehandlung b = daslap::Fuer(e.typ);
        if (!DachElementSlab(*l, e, b, fe, daslap::TexturLage(dach, e.typ, b.material), &s)) {
            daslap::Freigeben(s);
            DachMeldung("da_slap, Zozo32CreateSlapObjExt(): out of memory!", "da_slap", 610);
            DachSlabsFreigeben(slabs);
            return false;
        }
        if (e.typ == 62) verschiebung = kVerschiebungen[zyklus = (zyklus + 1) % 5];
        for (uint32_t i = 0; i < s.slap.count; ++i) {
            s.slap.pnts[i].uvTop[0] += verschiebung;
            s.slap.pnts[i].uvBottom[0] += verschiebung;
        }
        const int32_t m = static_cast<int32_t>(s.slap.topMaterial);
        if (liste && liste->flags && m < liste->anzahl) liste->flags[m] = 1;
        slabs->push_back(s);
    }
    return true;
}

void DachSlabsFreigeben(std::vector<SLAP_EXT_TYP>* slabs) {
    for (SLAP_EXT_TYP& t : *slabs) daslap::Freigeben(t);
    slabs->clear();
}

namespace daslap {
// One copy of every purlin slab, in element order, for callers that place purlins themselves.
bool PfettenKopien(const DachPolyListen& l, const std::vector<SLAP_EXT_TYP>& slabs, SLAP_TYP*** kopien) {
    std::vector<const SLAP_TYP*> pfetten;
    size_t k = 0;
    for (const DachPolyElement& e : l.elemente) {
        if (e.typ == 9877 || e.koorAnzahl < 1 || std::fabs(e.matrix[9]) > 1e6 || std::fabs(e.matrix[10]) > 1e6 ||
            std::fabs(e.matrix[11]) > 1e6)
            continue;
        if (k >= slabs.size()) break;
        if (e.typ >= 35 && e.typ <= 37) pfetten.push_back(&slabs[k].slap);
        ++k;
    }
    *kopien = new (std::nothrow) SLAP_TYP*[pfetten.size() + 1]();
    if (!*kopien) return false;
    for (size_t i = 0; i < pfetten.size(); ++i) {
        SLAP_TYP* c = new (std::nothrow) SLAP_TYP(*pfetten[i]);
        SLAP_PNT_TYP* p = c ? new (std::nothrow) SLAP_PNT_TYP[pfetten[i]->count] : nullptr;
        if (!p) {
            delete c;
            DachFreeSlapTypArray(kopien);
            return false;
        }
        std::copy(pfetten[i]->pnts, pfetten[i]->pnts + pfetten[i]->count, p);
        c->pnts = p;
        (*kopien)[i] = c;
    }
    return true;
}
}  // namespace daslap

void Zozo32CreateSlapObjExt(DachPolyListen* l, DACH_Struktur* dach, int32_t fensterAnzahl,
                            const DACH_Dachfenster* fenster, kvobjtyp** objekt, kv_slap_info_typ* info, int* err,
                            SLAP_TYP*** kopien) {
    if (*err) return;
    std::vector<SLAP_EXT_TYP> slabs;
    matTyp tabelle[8];
    if (!DachSlabsErzeugen(l, dach, fensterAnzahl, fenster, &slabs, tabelle)) {
        *err = -1;
        return;
    }
    if (kopien && (dach->gen.holzModus == 1 || dach->gen.holzModus == 2) && !daslap::PfettenKopien(*l, slabs, kopien)) {
        DachMeldung("da_slap, Zozo32CreateSlapObjExt(): out of memory!", "da_slap", 640);
        DachSlabsFreigeben(&slabs);
        *err = -1;
        return;
    }
    if (!slabs.empty()) {
        static const char gruppen[] = "0\0" "1\0" "2\0" "3\0";
        if (!kvGenSlapsObjExt(static_cast<uint32_t>(slabs.size()), slabs.data(), 8, tabelle, gruppen, objekt, info))
            DachMeldung("Erzeuge slaps: kvGenSlapsObj: Error", "da_slap", 700);
        Slap32MatDaecherSetMaterials(nullptr);
    }
    DachSlabsFreigeben(&slabs);
}

OVDACH_API int32_t DachGetUsedMaterial(DACH_Struktur* roof, int32_t* count, matTyp** table) {
    if (!DachLebt(roof) || !count || !table) return 0;
    daslap::Live().m[0] = daslap::Material0(roof);
    *count = 8;
    *table = daslap::Live().m;
    return 1;
}

OVDACH_API void DaecherGetMaterials(int32_t flag, SlapMatListe* list) {
    if (!list) return;
    if (flag) {
        list->anzahl = 8;
        return;
    }
    const int32_t n = std::min(list->anzahl, 8);
    for (int32_t i = 0; i < n; ++i) {
        if (list->materialien) list->materialien[i] = daslap::Live().m[i];
        if (list->flags) list->flags[i] = 0;
    }
}

OVDACH_API void DachFreeSlapTypArray(SLAP_TYP*** liste) {
    if (!liste || !*liste) return;
    for (SLAP_TYP** p = *liste; *p; ++p) {
        delete[] (*p)->pnts;
        delete *p;
        *p = nullptr;
    }
    delete[] *liste;
    *liste = nullptr;
}

// ---- slabs by category, handed one at a time to the caller's callback -----------------------------

namespace daslap {
struct Rueckruf {
    int32_t argument = 0;
    DachSlapCallback fn = nullptr;
};

Rueckruf& Callback() {
    static Rueckruf r;
    return r;
}

bool InKategorie(int32_t typ, std::initializer_list<int32_t> codes) {
    for (int32_t c : codes)
        if (c == typ) return true;
    return false;
}

// Builds the slabs of the elements of the given codes and hands each to the callback.
void Kategorie(DachPolyListen* l, DACH_Struktur* dach, std::initializer_list<int32_t> codes, int32_t fensterAnzahl,
               const DACH_Dachfenster* fenster, bool gruppen, int* err) {
    if (*err || l->elemente.empty() || l->koor.empty()) return;
    Live().m[0] = Material0(dach);
    int32_t gruppe2156 = 0, gruppe34 = 0;
    for (DachPolyElement& e : l->elemente) {
        if (!InKategorie(e.typ, codes) || e.koorAnzahl < 1) continue;
        e.gruppe = -1;
        if (gruppen && (e.typ == 21 || e.typ == 56)) e.gruppe = gruppe2156++;
        if (gruppen && e.typ == 34) e.gruppe = gruppe34++;
        SLAP_EXT_TYP s;
        const std::vector<const DACH_Dachfenster*> fe = (fenster != nullptr && dach->vorschau != 1)
                                                            ? Fenster(e, fensterAnzahl, fenster)
                                                            : std::vector<const DACH_Dachfenster*>{};
        if (!DachElementSlab(*l, e, Fuer(e.typ), fe, nullptr, &s)) {
            Freigeben(s);
            DachMeldung("Erzeuge Slaps: Kein Speicher !", "da_slap", 820);
            *err = -1;
            return;
        }
        if (e.typ == 57)
            for (uint32_t i = 0; i < s.slap.count; ++i) s.slap.pnts[i].flags = 2;
        if (InKategorie(e.typ, {31, 35, 36, 37, 39})) s.slap.flags = 3;
        if (Callback().fn) Callback().fn(Callback().argument, &s);
        Freigeben(s);
    }
    if (Callback().fn) *err = 0;
}
}  // namespace daslap

OVDACH_API int32_t DachSetSlapCallback(int32_t argument, DachSlapCallback callback) {
    daslap::Callback() = {argument, callback};
    return 1;
}

void SlapsEindeckungErzeugen(DachPolyListen* l, DACH_Struktur* d, int32_t n, const DACH_Dachfenster* f, int* err) {
    daslap::Kategorie(l, d, {21, 56, 34, 25, 57}, n, f, true, err);
}
void SlapsFensterLaibungErzeugen(DachPolyListen* l, DACH_Struktur* d, int* err) {
    daslap::Kategorie(l, d, {78}, 0, nullptr, false, err);
}
void SlapsGesimskastenErzeugen(DachPolyListen* l, DACH_Struktur* d, int* err) {
    daslap::Kategorie(l, d, {24, 26}, 0, nullptr, false, err);
}
void SlapsHolzkonstruktionErzeugen(DachPolyListen* l, DACH_Struktur* d, int* err) {
    daslap::Kategorie(l, d, {31, 35, 36, 37, 39}, 0, nullptr, false, err);
}
void SlapsRinneErzeugen(DachPolyListen* l, DACH_Struktur* d, int* err) {
    daslap::Kategorie(l, d, {23, 27}, 0, nullptr, false, err);
}
