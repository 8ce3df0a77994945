// Render slaps of a conventional stair: each geometry element with points becomes one slap with
// the material, flags and vertex order of its element kind. The slaps go one by one to a
// registered callback or together into one engine object; on the way the railing paths of both
// sides are collected for their variable railings.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "OvAusb.h"
#include "OvUtil.h"
#include "Treppe32Handle.h"
#include "TreppenWindung.h"
#include "geo.h"
#include "tr_slap.h"

namespace tr_slap_impl {

const char kQuelle[] = "tr_slap";
constexpr int kMaterialien = 7;

using SlapRueckruf = void (*)(int32_t kontext, const SLAP_TYP* slap);

struct Rueckruf {
    SlapRueckruf fn = nullptr;
    int32_t kontext = 0;
};
Rueckruf& AktuellerRueckruf() {
    static Rueckruf r;
    return r;
}

// How the slap of an element kind is made. A slap flag of -1 takes 3 when the element's second
// code is 1, else 0.
struct Art {
    int material;
    int slapFlag;
    uint32_t kante;
    bool umgekehrt;
    double skala;  // 0: the element's own texture scale
};

bool In(int a, std::initializer_list<int> liste) {
    return std::find(liste.begin(), liste.end(), a) != liste.end();
}

Art ArtDesObjekts(int k) {
    if (In(k, {3, 11, 123, 157})) return {0, 3, 3, false, 0.01};
    if (In(k, {4, 5, 153, 154, 155, 156, 160, 161})) return {0, 3, 3, true, 0.01};
    if (In(k, {6, 158})) return {2, 3, 3, true, 0.01};
    if (k == 9) return {3, 3, 3, true, 0.01};
    if (In(k, {10, 159})) return {2, 0, 2, true, 0.01};
    if (In(k, {12, 13, 17, 19, 124, 133, 152})) return {1, 3, 3, false, 0.01};
    if (In(k, {14, 20})) return {3, 51, 3, false, 0.01};
    if (In(k, {15, 16, 162, 163})) return {0, -1, 3, false, 0.02};
    if (k == 18) return {0, 3, 3, false, 0.02};
    if (In(k, {118, 119, 120, 121, 138})) return {1, 3, 2, false, 0.01};
    if (In(k, {122, 135})) return {3, 3, 2, false, 0.01};
    if (k == 125) return {2, 3, 3, false, 0.01};
    if (k == 126) return {3, 3, 3, false, 0.01};
    if (k == 127) return {2, 2, 2, false, 0.01};
    if (k == 132) return {0, 51, 3, false, 0};
    if (k == 134) return {2, 3, 2, false, 0.01};
    if (k == 136) return {4, 3, 3, false, 0.01};
    if (k == 137) return {5, 3, 2, false, 0.01};
    if (k == 140) return {3, 3, 2, false, 0.01};
    if (k == 142) return {6, 3, 2, false, 0.01};
    if (k == 143) return {0, 0, 2, true, 0.01};
    if (k == 144) return {0, 3, 2, false, 0.01};
    return {1, 3, 3, true, 0.01};
}

enum class Teil { Stufen, Wangen, Gelaender };

// The kinds each part emitter takes; false for the kinds it leaves to the others.
bool ArtDesTeils(Teil t, int k, Art& a) {
    switch (t) {
    case Teil::Stufen:
        if (In(k, {1, 7, 8})) return a = {1, 3, 3, true, 0.01}, true;
        if (k == 9) return a = {3, 3, 3, true, 0.01}, true;
        if (In(k, {12, 13, 17, 19, 124, 152})) return a = {1, 3, 3, false, 0.01}, true;
        if (In(k, {14, 20})) return a = {3, 51, 3, false, 0.01}, true;
        if (In(k, {118, 119, 120, 121})) return a = {1, 3, 2, false, 0.01}, true;
        if (k == 122) return a = {3, 3, 2, false, 0.01}, true;
        if (k == 123) return a = {0, 3, 3, false, 0.01}, true;
        return false;
    case Teil::Wangen:
        if (In(k, {3, 11, 157})) return a = {0, 3, 3, false, 0.01}, true;
        if (k == 15) return a = {0, -1, 3, false, 0.02}, true;
        if (k == 18) return a = {0, 3, 3, false, 0.02}, true;
        return false;
    default:
        if (In(k, {4, 5, 153, 154, 155, 156, 160, 161})) return a = {0, 3, 3, true, 0.01}, true;
        if (In(k, {6, 158})) return a = {2, 3, 3, true, 0.01}, true;
        if (In(k, {10, 159})) return a = {2, 0, 2, true, 0.01}, true;
        if (In(k, {15, 16, 162, 163})) return a = {0, -1, 3, false, 0.02}, true;
        if (k == 125) return a = {2, 3, 3, false, 0.01}, true;
        if (k == 126) return a = {3, 3, 3, false, 0.01}, true;
        return false;
    }
}

bool IstGelaenderElement(int k) {
    return In(k, {4, 5, 6, 10, 16, 153, 154, 155, 156, 158, 159, 160, 161, 162, 163});
}

bool Slap(const PolyEle& e, const PolyKoor* koor, const Art& a, const tDlgTextureProps* props,
          SLAP_TYP& s) {
    const double su = a.skala > 0 ? a.skala : e.sizes[0];
    const double sv = a.skala > 0 ? a.skala : e.sizes[1];
    const uint32_t flag = a.slapFlag >= 0 ? uint32_t(a.slapFlag) : (e.objectKind == 1 ? 3u : 0u);
    return ovausb::SlapAusElement(e, koor, a.material, su, sv, a.kante, flag, a.umgekehrt, props, s);
}

struct Slaps {
    std::vector<SLAP_TYP> liste;
    ~Slaps() {
        for (SLAP_TYP& s : liste) std::free(s.pnts);
    }
};

// The massive stairs' path code and whether it belongs to the landing path; -1 for none.
int MassivPfadCode(int art, int typ, int zweiter, bool& podest) {
    podest = false;
    switch (art) {
    case 121: return 15;
    case 153: return typ >= 4 && typ <= 7 ? -1 : 0;
    case 154: return typ == 4 || typ == 5 || typ == 7 ? -1 : 1;
    case 155: podest = true; return 0;
    case 156: podest = true; return 1;
    case 161: return (typ == 4 || typ == 5 || typ == 7 || typ == 9) ? (zweiter == 0 ? 2 : 3) : -1;
    case 163:
        if (typ == 4 || typ == 5) return 4;
        if (typ == 7) return zweiter == 0 ? 11 : 12;
        return -1;
    default: return -1;
    }
}

void SlapPunkte(const SLAP_TYP& s, std::vector<Punkt3>& p1, std::vector<Punkt3>& p2) {
    p1.clear();
    p2.clear();
    for (uint32_t i = 0; i < s.count; ++i) {
        p1.push_back({s.pnts[i].top[0], s.pnts[i].top[1], s.pnts[i].top[2]});
        p2.push_back({s.pnts[i].bottom[0], s.pnts[i].bottom[1], s.pnts[i].bottom[2]});
    }
}

void PfadeSammeln(const Treppen32Daten& t, const PolyEle& e, const SLAP_TYP& s,
                  trslap::SeitenPfade& pfade) {
    const int seite = e.subKind - 1;
    if (seite < 0 || seite > 1 || t.bauart < 1 || t.bauart > 4) return;
    std::vector<Punkt3> p1, p2;
    SlapPunkte(s, p1, p2);
    if (t.bauart <= 2) {
        const int code = trslap::HolzPfadCode(e.type, t.typ, e.objectKind);
        if (code >= 0)
            trslap::PfadCode(code, seite, p1, p2, trslap::Variante::VomEnde, pfade.seite[seite]);
        if (t.typ == 3 && e.type == 152) {
            const int merk = pfade.einfuegeIndex;
            pfade.einfuegeIndex = 2;
            trslap::PfadCode(16, 0, p1, p2, trslap::Variante::VomEnde, pfade.seite[0]);
            pfade.einfuegeIndex = merk;
        }
        return;
    }
    bool podest = false;
    int code = MassivPfadCode(e.type, t.typ, e.objectKind, podest);
    int ziel = seite;
    if (e.type == 156 && t.typ == 3 && seite == 0) code = 0;
    if (code < 0) return;
    trslap::PfadCode(code, ziel, p1, p2, trslap::Variante::VomEnde,
                     podest ? pfade.podest[ziel] : pfade.seite[ziel]);
}

// Corners of the landing paths' bounding box go into the side paths at the lowest z.
void PodestEcken(int typ, trslap::SeitenPfade& pfade) {
    for (int s = 0; s < 2; ++s) {
        const std::vector<Punkt3>& p = pfade.podest[s];
        if (p.empty() || (typ != 2 && typ != 3)) continue;
        Punkt3 lo = p[0], hi = p[0];
        for (const Punkt3& q : p) {
            lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
            hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
        }
        std::vector<Punkt3>& ziel = pfade.seite[s];
        std::vector<Punkt3> neu;
        size_t vor = typ == 2 ? 1 : 2;
        if (typ == 2) neu = s == 0 ? std::vector<Punkt3>{{lo.x, hi.y, lo.z}}
                                   : std::vector<Punkt3>{{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}};
        else neu = s == 0 ? std::vector<Punkt3>{{hi.x, hi.y, lo.z}}
                          : std::vector<Punkt3>{{hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}};
        vor = std::min(vor, ziel.size());
        ziel.insert(ziel.begin() + long(vor), neu.begin(), neu.end());
    }
}

VarGelPfad* NeuerPfad(const std::vector<Punkt3>& p) {
    VarGelPfad* pfad = new (std::nothrow) VarGelPfad{0, 0, nullptr};
    if (!pfad) return nullptr;
    pfad->punkte = new (std::nothrow) VarGelPunkt[p.size()];
    if (!pfad->punkte) {
        delete pfad;
        return nullptr;
    }
    for (size_t i = 0; i < p.size(); ++i)
        pfad->punkte[i] = {float(p[i].x), float(p[i].y), float(p[i].z), 0, 0};
    pfad->anzahl = int32_t(p.size());
    return pfad;
}

// The side's taken path and the adjusted one its railing is built upon (points flagged as left
// out are dropped from the latter).
void SeitenPfadeSetzen(treppe32::TreppeVarGelData& s, const std::vector<Punkt3>& pfad) {
    if (pfad.size() < 2) return;
    std::vector<Punkt3> angepasst;
    if (!treppe32::PfadAnpassen(pfad, s.props, s.props ? s.PropAnzahl() : 0, angepasst)) return;
    std::vector<Punkt3> ohne;
    for (size_t i = 0; i < angepasst.size(); ++i) {
        const bool weg = s.props && int32_t(i) < s.PropAnzahl() && (s.props[i].flags & 1u);
        if (!weg) ohne.push_back(angepasst[i]);
    }
    treppe32::PfadFreigeben(s.pfad);
    treppe32::PfadFreigeben(s.pfadAngepasst);
    s.pfad = NeuerPfad(pfad);
    s.pfadAngepasst = NeuerPfad(ohne);
}

const char kMaterialNamen[] = "0\0" "1\0" "2\0" "3\0" "4\0" "5\0" "6\0";

const matTyp* StandardMaterialien() {
    static matTyp tabelle[kMaterialien];
    static bool gefuellt = false;
    if (!gefuellt) {
        int32_t flags[kMaterialien];
        SlapMatListe liste{kMaterialien, tabelle, flags};
        Slap32MatTreppenGetMaterials(0, &liste);
        gefuellt = true;
    }
    return tabelle;
}

// The geometry of one build, freed with the object.
struct Geometrie {
    int32_t anz = 0, anzKoor = 0, fehler = 0;
    PolyEle* e = nullptr;
    PolyKoor* k = nullptr;
    ~Geometrie() { TreppenEnde(&anz, &e, &anzKoor, &k); }
};

// The whole slap object of a stair from its geometry; false after a message on failure.
bool SlapObjekt(Treppen32Handle h, const Geometrie& g, kvobjtyp** objekt, kv_slap_info_typ* info) {
    int mitPunkten = 0;
    for (int i = 0; i < g.anz; ++i) mitPunkten += g.e[i].vertexCount > 0;
    if (mitPunkten == 0) return true;
    Slaps slaps;
    try {
        slaps.liste.reserve(size_t(mitPunkten));
    } catch (...) {
        OvUtil_Message("'TreppenCreateSlapObj': calloc failed!", nullptr, nullptr, kQuelle, 750);
        return false;
    }
    SlapMatListe* registriert = Slap32MatGetTreppenListPtr();
    if (registriert && registriert->flags)
        for (int32_t i = 0; i < registriert->anzahl; ++i) registriert->flags[i] = 0;
    trslap::SeitenPfade pfade;
    const Treppen32Daten& t = h->daten;
    const int32_t arten[2] = {t.seite1.gelaenderArt, t.seite2.gelaenderArt};
    for (int i = 0; i < g.anz; ++i) {
        const PolyEle& e = g.e[i];
        if (e.vertexCount <= 0) continue;
        const Art a = ArtDesObjekts(e.type);
        const tDlgTextureProps* props =
            size_t(a.material) < h->texProps.size() ? &h->texProps[size_t(a.material)] : nullptr;
        SLAP_TYP s{};
        if (!Slap(e, g.k, a, props, s)) {
            OvUtil_Message("'TreppenCreateSlapObj': calloc failed!", nullptr, nullptr, kQuelle, 799);
            return false;
        }
        PfadeSammeln(t, e, s, pfade);
        const int seite = e.subKind - 1;
        if (IstGelaenderElement(e.type) && seite >= 0 && seite <= 1 &&
            arten[seite] == treppe32::kVarGelArt) {
            std::free(s.pnts);  // the variable railing takes the place of this one
            continue;
        }
        slaps.liste.push_back(s);
        if (registriert && registriert->flags && a.material < registriert->anzahl)
            registriert->flags[a.material] = 1;
        if (AktuellerRueckruf().fn) AktuellerRueckruf().fn(AktuellerRueckruf().kontext, &s);
    }
    PodestEcken(t.typ, pfade);
    for (int s = 0; s < 2; ++s)
        if (h->seite[s]) SeitenPfadeSetzen(*h->seite[s], pfade.seite[s]);
    if (AktuellerRueckruf().fn) return true;
    const matTyp* mats = registriert ? registriert->materialien : StandardMaterialien();
    const uint32_t anzahl = registriert ? uint32_t(registriert->anzahl) : kMaterialien;
    const int ok = kvGenSlapsObj(uint32_t(slaps.liste.size()), slaps.liste.data(), anzahl, mats,
                                 kMaterialNamen, objekt, info);
    Slap32MatTreppenSetMaterials(nullptr);
    if (!ok) {
        OvUtil_Message("'TreppenCreateSlapObj': kvGenSlapsObj failed!", nullptr, nullptr, kQuelle, 1439);
        return false;
    }
    return true;
}

bool Berechnen(Treppen32Handle h, Geometrie& g) {
    if (!trslap::SteigungPruefen(h->daten)) return false;
    TreppenGeometrie(&h->daten, &g.anz, &g.e, &g.anzKoor, &g.k, &g.fehler);
    return g.fehler == 0;
}

Geometrie*& Zustand() {
    static Geometrie* zustand = nullptr;
    return zustand;
}

int Emittieren(Teil teil, int zeile) {
    Geometrie* g = Zustand();
    if (!g) return 0;
    for (int i = 0; i < g->anz; ++i) {
        const PolyEle& e = g->e[i];
        Art a{};
        if (e.vertexCount <= 0 || !ArtDesTeils(teil, e.type, a)) continue;
        SLAP_TYP s{};
        if (!Slap(e, g->k, a, nullptr, s)) {
            OvUtil_Message("Erzeuge Slaps: Kein Speicher !", nullptr, nullptr, kQuelle, zeile);
            return 0;
        }
        if (AktuellerRueckruf().fn) AktuellerRueckruf().fn(AktuellerRueckruf().kontext, &s);
        std::free(s.pnts);
    }
    return 1;
}

// The variable railing of each side of railing kind 19, built along the side's adjusted path
// with the side's six texture names, goes to the caller's hand-over entry; the objects are the
// caller's from then on.
void VariableGelaenderUebergeben(treppe32::Treppe32& h, int32_t kontext, const TreppenRueckrufe& r) {
    if (!r.GelaenderUebergeben) return;
    const int32_t arten[2] = {h.daten.seite1.gelaenderArt, h.daten.seite2.gelaenderArt};
    for (int s = 0; s < 2; ++s) {
        treppe32::TreppeVarGelData* seite = h.seite[s];
        if (arten[s] != treppe32::kVarGelArt || !seite || !seite->texBuffer || !seite->gelaender ||
            !seite->pfadAngepasst)
            continue;
        char** namen = nullptr;
        int32_t anzahl = 0;
        CreateTexList(seite->texBuffer, &namen, &anzahl);
        int32_t n = 0;
        VarGelObjektEintrag* e = nullptr;
        if (anzahl == 6 && VarGelGenObjEx(seite->gelaender, seite->pfadAngepasst, namen, anzahl, &n, &e, nullptr)) {
            int32_t null = 0;
            r.GelaenderUebergeben(kontext, -(s + 1), &n, reinterpret_cast<void***>(&e), &null);
        }
        FreeTexList(&namen, &anzahl);
    }
}

}  // namespace tr_slap_impl

namespace trslap {

double R5(double v) { return ovausb::RundeAuf(v, 5); }

void Anhaengen(std::vector<Punkt3>& pfad, const Punkt3& p) { pfad.push_back({R5(p.x), R5(p.y), R5(p.z)}); }

// Before the first point above the new one; nothing when there is none. From the start a path
// point at the same plan position is passed over.
void NachHoeheEinfuegen(std::vector<Punkt3>& pfad, const Punkt3& p, bool gleicheLageUeberspringen) {
    const Punkt3 q{R5(p.x), R5(p.y), R5(p.z)};
    for (size_t i = 0; i < pfad.size(); ++i) {
        if (gleicheLageUeberspringen && std::fabs(pfad[i].x - q.x) <= 0.00001 &&
            std::fabs(pfad[i].y - q.y) <= 0.00001)
            continue;
        if (pfad[i].z > q.z) {
            pfad.insert(pfad.begin() + long(i), q);
            return;
        }
    }
}

void PfadCode(int code, int seite, const std::vector<Punkt3>& p1, const std::vector<Punkt3>& p2,
              Variante v, std::vector<Punkt3>& pfad) {
    const int n = int(p1.size());
    if (n == 0) return;
    const bool ende = v == Variante::VomEnde;
    auto P1 = [&](int i) { return p1[size_t(std::clamp(i, 0, n - 1))]; };
    auto P2 = [&](int i) { return p2[size_t(std::clamp(i, 0, n - 1))]; };
    auto code6 = [&]() {
        if (ende) return seite == 0 ? P2(n - 2) : P2(n - 1);
        return seite == 0 ? P2(1) : P2(0);
    };
    switch (code) {
    case 0: Anhaengen(pfad, seite == 0 ? P1(0) : P2(0)); break;
    case 1: Anhaengen(pfad, seite == 0 ? P1(3) : P2(3)); break;
    case 2: Anhaengen(pfad, seite == 0 ? P2(0) : P2(n - 1)); break;
    case 3:
        Anhaengen(pfad, seite == 0 ? P2(0) : P2(n - 1));
        Anhaengen(pfad, seite == 0 ? P1(0) : P1(n - 1));
        break;
    case 4: NachHoeheEinfuegen(pfad, P2(1), false); break;
    case 5:
        if (ende) {
            Anhaengen(pfad, seite == 0 ? P2(n - 1) : P1(n - 1));
            Anhaengen(pfad, seite == 0 ? P2(n - 2) : P1(n - 2));
        } else {
            for (int i = 0; i < 3; ++i) Anhaengen(pfad, seite == 0 ? P2(i) : P1(i));
        }
        break;
    case 6: case 13: Anhaengen(pfad, code6()); break;
    case 7: case 14:
        Anhaengen(pfad, code6());
        if (ende) Anhaengen(pfad, seite == 0 ? P1(n - 2) : P1(n - 1));
        else Anhaengen(pfad, seite == 0 ? P1(1) : P1(0));
        break;
    case 8: case 9: {
        if (seite != 1) break;
        const bool letzter = (code == 8 && ende) || (code == 9 && !ende);
        NachHoeheEinfuegen(pfad, letzter ? P1(n - 1) : P2(0), !ende);
        break;
    }
    case 10: NachHoeheEinfuegen(pfad, code6(), false); break;
    case 11: Anhaengen(pfad, P2(1)); break;
    case 12:
        Anhaengen(pfad, P2(1));
        Anhaengen(pfad, P1(1));
        break;
    case 15:
        if (seite == 1) Anhaengen(pfad, P2(std::min(n, 7) - 1));
        break;
    default: break;
    }
}

int HolzPfadCode(int art, int typ, int zweiter) {
    switch (art) {
    case 3: return 5;
    case 11: return 8;
    case 15: return typ == 7 ? (zweiter == 0 ? 13 : 14) : 10;
    case 18: return zweiter == 0 ? 6 : 7;
    case 157: return 9;
    default: return -1;
    }
}

void ElementPunkte(const PolyEle& e, const PolyKoor* koor, bool umgekehrt, std::vector<Punkt3>& p1,
                   std::vector<Punkt3>& p2) {
    p1.clear();
    p2.clear();
    const int n = e.vertexCount;
    for (int k = 0; k < n; ++k) {
        const PolyKoor& c = koor[e.firstKoor + (umgekehrt ? n - 1 - k : k)];
        double a[3], b[3];
        geo_transform_point(c.top, &e.matrix, a);
        geo_transform_point(c.bottom, &e.matrix, b);
        p1.push_back({float(a[0] * 0.01), float(a[1] * 0.01), float(a[2] * 0.01)});
        p2.push_back({float(b[0] * 0.01), float(b[1] * 0.01), float(b[2] * 0.01)});
    }
}

bool SteigungPruefen(Treppen32Daten& t) {
    if (t.typ < 1 || t.typ > 8) return true;  // the clicked types have no step rule here
    const int pruefung = treppe::TreppePruefeSteigung(&t);
    if (pruefung == -1) return false;
    if (pruefung != 0 && (t.flags & 1u)) {
        int fehler = 0;
        treppe::TreppeOptimaleSteigung(&t, &fehler);
    }
    return true;
}

}  // namespace trslap

// ---- exports ------------------------------------------------------------------------------

OVAUSB_API int Treppen32SetSlapCallback(int32_t kontext, void (*rueckruf)(int32_t, const SLAP_TYP*)) {
    tr_slap_impl::AktuellerRueckruf() = {rueckruf, rueckruf ? kontext : 0};
    return 1;
}

OVAUSB_API int TreppenGetUsedMaterial(int32_t* count, const matTyp** table) {
    if (count) *count = tr_slap_impl::kMaterialien;
    if (table) *table = tr_slap_impl::StandardMaterialien();
    return 1;
}

OVAUSB_API int TreppenErzeugenStart(Treppen32Handle h) {
    using namespace tr_slap_impl;
    if (!treppe32::IstTreppe(h)) return 0;
    delete Zustand();
    Zustand() = new (std::nothrow) Geometrie;
    if (!Zustand()) return 0;
    return Berechnen(h, *Zustand()) ? 1 : 0;
}

OVAUSB_API int TreppenErzeugenStufen(void) { return tr_slap_impl::Emittieren(tr_slap_impl::Teil::Stufen, 2906); }
OVAUSB_API int TreppenErzeugenWangen(void) { return tr_slap_impl::Emittieren(tr_slap_impl::Teil::Wangen, 2723); }
OVAUSB_API int TreppenErzeugenGelaender(void) {
    return tr_slap_impl::Emittieren(tr_slap_impl::Teil::Gelaender, 2541);
}

OVAUSB_API int TreppenErzeugenEnde(void) {
    delete tr_slap_impl::Zustand();
    tr_slap_impl::Zustand() = nullptr;
    return 1;
}

OVAUSB_API int TreppenErzeugenMitPObjs(Treppen32Handle h, int32_t kontext,
                                       const TreppenRueckrufe* rueckrufe, kvobjtyp** objekt,
                                       kv_slap_info_typ* info) {
    using namespace tr_slap_impl;
    if (!treppe32::IstTreppe(h)) return 0;
    Geometrie g;
    if (!Berechnen(h, g)) return 0;
    if (!SlapObjekt(h, g, objekt, info)) return 0;
    // The post objects of the clicked types are not placed yet; the variable railings are.
    if (kontext != 0 && rueckrufe) VariableGelaenderUebergeben(*h, kontext, *rueckrufe);
    return 1;
}

OVAUSB_API int Treppen32Erzeugen(Treppen32Handle h, kvobjtyp** objekt, kv_slap_info_typ* info) {
    return TreppenErzeugenMitPObjs(h, 0, nullptr, objekt, info);
}
