// The window and roof-window catalogues as far as the handle interface needs them: which entries
// are loaded and the kind data a catalogue handle holds.
#include <cstdlib>

#include "Fenster32.h"
#include "OvAusb.h"

namespace katalog_impl {
const FensterDBCallbacks* g_callbacks = nullptr;
}  // namespace katalog_impl

namespace ovausb {

void SetCallbacks(const FensterDBCallbacks* callbacks) { katalog_impl::g_callbacks = callbacks; }
const FensterDBCallbacks* Callbacks() { return katalog_impl::g_callbacks; }

// No catalogue reader is in the library yet: a folder lists no entries.
int KatalogNamen(bool, const char*, void**, int32_t, std::vector<std::string>& names) {
    names.clear();
    return 1;
}

int KatalogTexturListe(bool, int32_t, char*** names, int32_t* count) {
    *names = nullptr;
    *count = 0;
    return 0;
}

void KatalogeFreigeben() {}

// No catalogue kind data can exist yet; a handle that carries some cannot be copied.
bool KatalogDatenKopieren(const FensterHandle& quelle, FensterHandle&) {
    return !quelle.katalogDaten && !quelle.dachKatalogDaten;
}

void KatalogDatenFreigeben(FensterHandle& handle) {
    std::free(handle.katalogDaten);
    handle.katalogDaten = nullptr;
    std::free(handle.dachKatalogDaten);
    handle.dachKatalogDaten = nullptr;
}

}  // namespace ovausb
