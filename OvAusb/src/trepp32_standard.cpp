// Per-kind defaults kept outside the stair record: the kind-name lists, the texture names of
// each kind (read once and cached), the texture properties of a stair, the Kenngott search
// paths and the writer of the stair standard file.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "OvResolver.h"
#include "OvUtil.h"
#include "Treppe32Handle.h"
#include "TreppenGeometrie.h"
#include "TreppenWindung.h"

namespace trepp32_standard_impl {

enum Gruppe { Holz, Massiv, Rampe, Kenngott };

Gruppe GruppeDerArt(int kind) {
    switch (kind) {
    case 0: case 2: case 4: case 6: case 8: case 10: case 14: return Holz;
    case 13: return Rampe;
    case 16: case 17: return Kenngott;
    default: return Massiv;
    }
}

std::vector<std::string> TexturSchluessel(Gruppe g) {
    switch (g) {
    case Holz: return {"Wangen Holztreppe", "Stufen Holztreppe", "Sprossen Holztreppe"};
    case Massiv:
        return {"Handlauf Massivtreppe", "Stufen Massivtreppe", "Sprossen Massivtreppe",
                "Stufenbelag Massivtreppe"};
    case Rampe: return {"Platte", "Belag", "Wand links", "Wand rechts"};
    default: {
        std::vector<std::string> keys;
        for (const char* teil : {"Stufen", "Handlauf", "Huelsen", "Staebe", "Pfosten", "Bolzen",
                                 "Kappe innen"})
            keys.push_back(std::string("Textur ") + teil);
        return keys;
    }
    }
}

// One slot per kind 0..17: null until the kind's names are first asked for.
struct TexturCache {
    std::vector<char*> slots[18];
    bool geladen[18] = {};
    ~TexturCache() { Leeren(); }
    void Leeren() {
        for (int k = 0; k < 18; ++k) {
            for (char* name : slots[k]) delete[] name;
            slots[k].clear();
            geladen[k] = false;
        }
    }
};

TexturCache& Cache() {
    static TexturCache cache;
    return cache;
}

char* Kopie(const std::string& s) {
    char* p = new char[s.size() + 1];
    std::memcpy(p, s.c_str(), s.size() + 1);
    return p;
}

void TexturenLaden(int kind, const char* ini) {
    const std::vector<std::string> keys = TexturSchluessel(GruppeDerArt(kind));
    std::vector<char*>& slot = Cache().slots[kind];
    mini_handle f = ini && *ini ? mini_open_ex(ini, 4) : nullptr;
    for (const std::string& key : keys) {
        char wert[260] = {};
        int groesse = int(sizeof wert) - 1;
        if (!f || mini_read_string(f, treppe32::ArtName(kind), key.c_str(), wert, &groesse) != 0)
            wert[0] = 0;
        slot.push_back(Kopie(wert));
    }
    if (f) mini_close(&f);
    Cache().geladen[kind] = true;
}

struct Suchpfade {
    std::string texturen, objekte;
    bool gesetzt = false;
};

Suchpfade& Pfade() {
    static Suchpfade pfade;
    return pfade;
}

std::string Begrenzt(const char* s) {
    std::string t = s ? s : "";
    if (t.size() > 255) t.resize(255);
    return t;
}

int TypenInfo(int32_t* anzahl, char* puffer, bool mitAllgemein) {
    if (!anzahl || !puffer) return 0;
    std::string s;
    for (int k = 0; k <= 16; ++k) s += std::string(treppe32::ArtName(k)).substr(0, 255) + "|";
    if (mitAllgemein) s += "allgemeine Treppe|";
    std::memcpy(puffer, s.c_str(), s.size() + 1);
    *anzahl = 17;
    return 1;
}

}  // namespace trepp32_standard_impl

namespace treppe32 {

int TexturenDerArt(int32_t kind, char** namen, int32_t* anzahl, const char* ini) {
    using namespace trepp32_standard_impl;
    if (kind < 0 || kind > 17 || !anzahl) return 0;
    *anzahl = int32_t(TexturSchluessel(GruppeDerArt(kind)).size());
    if (!namen) return 1;
    if (!Cache().geladen[kind]) TexturenLaden(kind, ini);
    for (int32_t i = 0; i < *anzahl; ++i) namen[i] = Cache().slots[kind][size_t(i)];
    return 1;
}

int StandardSchreiben(int32_t kind, const Treppen32Daten* t, char** namen, int32_t anzahl,
                      const OvPenStyle* stifte, const char* ini) {
    using namespace trepp32_standard_impl;
    if (!t || kind < 0 || kind > 17 || !ini || !*ini) return 0;
    mini_handle f = mini_open_ex(ini, 0);
    if (!f) return 0;
    const char* abschnitt = ArtName(kind);
    const Gruppe g = GruppeDerArt(kind);
    const double rund = t->seite2.stabForm == 2 ? 1 : 0;
    if (g == Holz || g == Massiv) mini_write_long(f, abschnitt, "mit runden Pfosten", long(rund));
    if (g != Kenngott) {
        const std::vector<std::string> keys = TexturSchluessel(g);
        for (int32_t i = 0; namen && i < anzahl && i < int32_t(keys.size()); ++i)
            if (namen[i]) mini_write_string(f, abschnitt, keys[size_t(i)].c_str(), namen[i]);
        mini_write_long(f, abschnitt, "2D-Darstellung", long(t->flags));
    }
    if (kind == 14 || kind == 15) {
        auto wert = [&](float v) { return kind == 15 ? ovausb::RundeAuf(v, 5) : double(v); };
        if (kind == 15) mini_write_long(f, abschnitt, "mit runden Pfosten", long(rund));
        mini_write_double(f, abschnitt, "Laufbreite", t->laufbreite);
        mini_write_double(f, abschnitt, "Niveau am Antritt", t->niveauAntritt);
        mini_write_double(f, abschnitt, "Hoehe", wert(t->poly.hoehe));
        mini_write_double(f, abschnitt, "Winkel am Antritt", wert(t->poly.winkelAntritt));
        mini_write_double(f, abschnitt, "Winkel am Audtritt", wert(t->poly.winkelAustritt));
    }
    const uint8_t* b = reinterpret_cast<const uint8_t*>(t);
    int dicke = -1, ueber = -1;
    switch (t->typ) {
    case 1: dicke = 208, ueber = 264; break;
    case 2: case 3: dicke = 216, ueber = 288; break;
    case 4: dicke = 224, ueber = 288; break;
    case 5: case 6: dicke = 240, ueber = 296; break;
    case 7: dicke = 208, ueber = 272; break;
    default: break;
    }
    const bool holz = g == Holz && t->typ != 6;
    const char* dickeKey = holz ? "HolzStufenDicke" : "MassivBelagDicke";
    const char* ueberKey = holz ? "HolzStufenUeberstand" : "MassivBelagUeberstand";
    if (dicke >= 0) {
        mini_write_double(f, abschnitt, dickeKey, ovausb::GetF64(b + dicke));
        mini_write_double(f, abschnitt, ueberKey, ovausb::GetF64(b + ueber));
    } else if (t->typ == 9) {
        mini_write_double(f, abschnitt, dickeKey, ovausb::RundeAuf(t->poly.belagDicke, 5));
    }
    mini_write_penstyle(f, abschnitt, "Linienstil", &stifte[0]);
    mini_write_penstyleEX(f, abschnitt, "LinienstilRand", &stifte[1]);
    mini_write_penstyleEX(f, abschnitt, "LinienstilOberhalb", &stifte[2]);
    mini_write_penstyleEX(f, abschnitt, "LinienstilStufen", &stifte[3]);
    mini_close(&f);
    return 1;
}

}  // namespace treppe32

OVAUSB_API int Treppen32HoleTypenInfo(int32_t* count, char* buffer) {
    return trepp32_standard_impl::TypenInfo(count, buffer, false);
}

OVAUSB_API int Treppen32HoleTypenInfoEx(int32_t* count, char* buffer, const int32_t** kinds) {
    static const int32_t kArten[17] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    const int ok = trepp32_standard_impl::TypenInfo(count, buffer, false);
    if (ok && kinds) *kinds = kArten;
    return ok;
}

OVAUSB_API int Treppen32HoleTypenInfoEx2(int32_t* count, char* buffer) {
    return trepp32_standard_impl::TypenInfo(count, buffer, true);
}

OVAUSB_API int Treppen32GetTexture(int32_t kind, char** names, int32_t* count) {
    return treppe32::TexturenDerArt(kind, names, count, ovausb::GetIniPath());
}

OVAUSB_API int Treppen32FreeTexture(void) {
    trepp32_standard_impl::Cache().Leeren();
    return 1;
}

OVAUSB_API int Treppen32GetTextureProps(Treppen32Handle h, int32_t index, tDlgTextureProps* out) {
    if (!treppe32::IstTreppe(h) || !out || index < 0 || size_t(index) >= h->texProps.size())
        return 0;
    *out = h->texProps[size_t(index)];
    return 1;
}

OVAUSB_API void Treppen32SetTextureProps(Treppen32Handle h, int32_t index, int32_t count,
                                         const tDlgTextureProps* in) {
    // The caller's count is checked and so is the array's own size.
    if (!treppe32::IstTreppe(h) || !in || index < 0 || index >= count ||
        size_t(index) >= h->texProps.size())
        return;
    h->texProps[size_t(index)] = *in;
}

OVAUSB_API int Treppen32SetTexturePropsEX(Treppen32Handle h, int32_t index, int32_t v0, float v1,
                                          float v2, float v3, float v4, float v5, float v6,
                                          float v7, float v8, int32_t v9, int32_t v10, float v11,
                                          float v12) {
    if (!treppe32::IstTreppe(h) || h->texProps.empty() || index < 0 ||
        size_t(index) >= h->texProps.size())
        return 0;
    h->texProps[size_t(index)] = tDlgTextureProps{v0, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12};
    return 1;
}

OVAUSB_API int Treppen32SetSearchPaths(const char* texturePath, const char* objectPath) {
    using namespace trepp32_standard_impl;
    Pfade().texturen = Begrenzt(texturePath);
    Pfade().objekte = Begrenzt(objectPath);
    Pfade().gesetzt = true;
    return 1;
}

OVAUSB_API const char* Treppen32GetKenngottTexturPath(void) {
    using namespace trepp32_standard_impl;
    return Pfade().gesetzt && !Pfade().texturen.empty() ? Pfade().texturen.c_str() : nullptr;
}

OVAUSB_API const char* Treppen32GetKenngottObjektPath(void) {
    using namespace trepp32_standard_impl;
    return Pfade().gesetzt && !Pfade().objekte.empty() ? Pfade().objekte.c_str() : nullptr;
}

OVAUSB_API int Treppen32GetKenngottModellDateiPath(const char* model, char* path) {
    if (!model || !path) return 0;
    path[0] = 0;
    treppe::KenngottDateiPfad(model, path, 256);
    return path[0] ? 1 : 0;
}

OVAUSB_API int TreppenSchreibeStandard(int32_t kind, const Treppen32Daten* record, char** names,
                                       int32_t nameCount, OvPenStyle linienstil,
                                       OvPenStyle linienstilRand, OvPenStyle linienstilOberhalb,
                                       OvPenStyle linienstilStufen) {
    const OvPenStyle stifte[4] = {linienstil, linienstilRand, linienstilOberhalb, linienstilStufen};
    return treppe32::StandardSchreiben(kind, record, names, nameCount, stifte, ovausb::GetIniPath());
}

OVAUSB_API const char* Treppen32GetTreppenStandardObjektPath(int32_t teil) {
    static char puffer[260];
    char* pfad = nullptr;
    if (treppe::TreppenStandardPfad(teil, &pfad) != 1 || !pfad) {
        std::free(pfad);
        return nullptr;
    }
    std::snprintf(puffer, sizeof puffer, "%s", pfad);
    std::free(pfad);
    return puffer;
}
