// The window handle interface: the list of window types, the host's callback table, the name and
// texture lists handed out, and freeing handles and build results.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FensterKonst.h"
#include "Fenster32.h"
#include "OvAusb.h"
#include "OvResolver.h"
#include "OvUtil.h"
#include "kvobj.h"
#include "OvVisu.h"

namespace fens32_impl {

int32_t g_konstruierbareTypen = 0;
int32_t g_extraTyp = -1;
char g_extraText[64] = {};
char** g_fensterNamen = nullptr;
char** g_dachFensterNamen = nullptr;

// The long and short names of list types 0 to 4, long form first.
const char* const kTypNamen[5] = {
    "einfache Fensterkonstruktion|Fensterkonstruktion, einfach",
    "erweitere Fensterkonstruktion mit Pfosten und Riegeln|Fensterkonstruktion, erweitert",
    "Fensterkonstruktion mit Oberlicht und Br\xFCstungselement|Fensterkonstruktion, erweitert 2",
    "FensterMakro einf\xFCgen|FensterMakro",
    "Sch\xF6" "ck Kellerfenster",
};

// A null-terminated array of total entries; positions left null stay null.
char** AllocNames(int32_t total) {
    return static_cast<char**>(std::calloc(size_t(total > 0 ? total : 0) + 1, sizeof(char*)));
}

void FreeNameArray(char** names, int32_t total) {
    if (!names) return;
    for (int32_t i = 0; i < total; ++i) std::free(names[i]);
    std::free(names);
}

int32_t g_fensterNamenAnzahl = 0;
int32_t g_dachFensterNamenAnzahl = 0;

void ReplaceNames(char**& slot, int32_t& slotCount, char** names, int32_t count) {
    FreeNameArray(slot, slotCount);
    slot = names;
    slotCount = count;
}

void FreeUmrisse(FensterOeffnungsUmriss*& list, uint32_t count) {
    if (!list) return;
    for (uint32_t i = 0; i < count; ++i) std::free(list[i].punkte);
    std::free(list);
    list = nullptr;
}

int HoleInfos(bool dach, FensterDBCallbacks* callbacks, const char* folder, void** entries,
              int32_t entryCount, int32_t* total, int32_t* constructible, char*** names) {
    if (total) *total = 0;
    if (constructible) *constructible = 0;
    if (names) *names = nullptr;
    if (!callbacks || !total || !constructible || !names) return 0;
    ovausb::SetCallbacks(callbacks);
    int32_t konst = 0;
    if (!dach) konst = g_konstruierbareTypen + (g_extraTyp >= 0 ? 1 : 0);
    std::vector<std::string> katalog;
    if (!ovausb::KatalogNamen(dach, folder, entries, entryCount, katalog)) return 0;
    const int32_t count = konst + int32_t(katalog.size());
    char** list = AllocNames(count);
    if (!list) return 0;
    bool ok = true;
    for (int32_t i = 0; i < konst && ok; ++i) {
        if (i == g_extraTyp || i >= g_konstruierbareTypen || i >= 5) continue;
        list[i] = _strdup(kTypNamen[i]);
        ok = list[i] != nullptr;
    }
    for (size_t i = 0; i < katalog.size() && ok; ++i) {
        list[konst + i] = _strdup(katalog[i].c_str());
        ok = list[konst + i] != nullptr;
    }
    if (!ok) {
        FreeNameArray(list, count);
        return 0;
    }
    if (dach)
        ReplaceNames(g_dachFensterNamen, g_dachFensterNamenAnzahl, list, count);
    else
        ReplaceNames(g_fensterNamen, g_fensterNamenAnzahl, list, count);
    *total = count;
    *constructible = konst;
    *names = list;
    return 1;
}

}  // namespace fens32_impl

namespace ovausb {

LiveHandles& LiveFenster() {
    static LiveHandles live;
    return live;
}

double RundeAuf(double value, int decimals) { return OvUtil_PRound(value, -decimals); }

int32_t KonstruierbareTypen() { return fens32_impl::g_konstruierbareTypen; }
int32_t ExtraTyp() { return fens32_impl::g_extraTyp; }

}  // namespace ovausb

OVAUSB_API int FensterSetKonstruierbareTypen(int32_t count, int32_t extraType) {
    fens32_impl::g_konstruierbareTypen = count;
    fens32_impl::g_extraTyp = extraType;
    return count;
}

OVAUSB_API int FensterGetAnzahlKonstFenster(void) { return fens32_impl::g_konstruierbareTypen; }
OVAUSB_API int FensterGetNrExtraTyp(void) { return fens32_impl::g_extraTyp; }

OVAUSB_API int FensterSetExtraFensterInfotext(const char* text) {
    std::memset(fens32_impl::g_extraText, 0, sizeof fens32_impl::g_extraText);
    if (text) std::strncpy(fens32_impl::g_extraText, text, sizeof fens32_impl::g_extraText - 1);
    return 1;
}

OVAUSB_API int FensterHoleInfos(FensterDBCallbacks* callbacks, const char* folder, int32_t* total,
                                int32_t* constructible, char*** names) {
    return fens32_impl::HoleInfos(false, callbacks, folder, nullptr, 0, total, constructible,
                                  names);
}

OVAUSB_API int FensterHoleInfosDB(FensterDBCallbacks* callbacks, const char* folder,
                                  void** entries, int32_t entryCount, int32_t* total,
                                  int32_t* constructible, char*** names) {
    return fens32_impl::HoleInfos(false, callbacks, folder, entries, entryCount, total,
                                  constructible, names);
}

OVAUSB_API int DachFensterHoleInfos(FensterDBCallbacks* callbacks, const char* folder,
                                    int32_t* total, int32_t* constructible, char*** names) {
    return fens32_impl::HoleInfos(true, callbacks, folder, nullptr, 0, total, constructible,
                                  names);
}

OVAUSB_API int DachFensterHoleInfosDB(FensterDBCallbacks* callbacks, const char* folder,
                                      void** entries, int32_t entryCount, int32_t* total,
                                      int32_t* constructible, char*** names) {
    return fens32_impl::HoleInfos(true, callbacks, folder, entries, entryCount, total,
                                  constructible, names);
}

OVAUSB_API int FensterGetTextures(int32_t position, char*** names, int32_t* count) {
    if (!names || !count) return 0;
    const int32_t konst = fens32_impl::g_konstruierbareTypen;
    const int32_t extra = fens32_impl::g_extraTyp;
    if (position >= 0 && position < konst && position != extra)
        return ovausb::KonstTexturListe(position, names, count);
    const int32_t index = position == extra ? extra : position - konst;
    return ovausb::KatalogTexturListe(false, index, names, count);
}

OVAUSB_API int DachFensterGetTextures(int32_t index, char*** names, int32_t* count) {
    if (!names || !count) return 0;
    return ovausb::KatalogTexturListe(true, index, names, count);
}

OVAUSB_API int FensterFreeAll(void) {
    ovausb::KatalogeFreigeben();
    ovausb::KonstTexturListenFreigeben();
    fens32_impl::ReplaceNames(fens32_impl::g_fensterNamen, fens32_impl::g_fensterNamenAnzahl,
                              nullptr, 0);
    fens32_impl::ReplaceNames(fens32_impl::g_dachFensterNamen,
                              fens32_impl::g_dachFensterNamenAnzahl, nullptr, 0);
    return 1;
}

OVAUSB_API int FensterLoescheFensterErgebnis(FensterErgebnis* result) {
    if (!result) return 1;
    fens32_impl::FreeUmrisse(result->oeffnungInnen, result->anzahlOeffnungen);
    fens32_impl::FreeUmrisse(result->oeffnungAussen, result->anzahlOeffnungen);
    const FensterDBCallbacks* cb = ovausb::Callbacks();
    if (result->objekte) {
        for (uint32_t i = 0; i < result->anzahlObjekte; ++i)
            if (cb && cb->GibObjektFrei) cb->GibObjektFrei(&result->objekte[i]);
        std::free(result->objekte);
    }
    std::free(result->matrizen);
    std::memset(result, 0, sizeof *result);
    return 1;
}

namespace ovausb {

void GibObjekt3DFrei(FensterHandle& handle) {
    if (!handle.objekt3D) return;
    const FensterDBCallbacks* cb = Callbacks();
    if (cb && cb->GibFensterObjektFrei && cb->GibFensterObjektFrei(&handle.objekt3D)) {
        handle.objekt3D = nullptr;
        return;
    }
    kvDelObj(&handle.objekt3D);
    handle.objekt3D = nullptr;
}

FensterHandle* NeuesHandle() {
    auto* h = static_cast<FensterHandle*>(std::calloc(1, sizeof(FensterHandle)));
    if (h) LiveFenster().Add(h);
    return h;
}

void HandleFreigeben(FensterHandle*& handle) {
    if (!handle) return;
    if (handle->ergebnis) FensterLoescheFensterErgebnis(handle->ergebnis);
    LoescheDatensatz(handle->konstruktion);
    KatalogDatenFreigeben(*handle);
    GibObjekt3DFrei(*handle);
    LiveFenster().Remove(handle);
    std::free(handle);
    handle = nullptr;
}

}  // namespace ovausb

OVAUSB_API int FensterLoesche(FensterHandle** handle) {
    if (!handle || !*handle) return 1;
    FensterHandle* h = *handle;
    if (!ovausb::LiveFenster().Contains(h)) return 0;
    if (!h->istKatalog && h->istDachfenster) return 0;
    ovausb::HandleFreigeben(*handle);
    return 1;
}
