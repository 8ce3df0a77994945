// Functions the window modules of the library offer one another.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct FensterHandle;
struct FensterDBCallbacks;

namespace ovausb {

// The host's callback table (the last one handed in).
void SetCallbacks(const FensterDBCallbacks* callbacks);
const FensterDBCallbacks* Callbacks();

int32_t KonstruierbareTypen();
int32_t ExtraTyp();

// Handles.
FensterHandle* NeuesHandle();
void HandleFreigeben(FensterHandle*& handle);
// Releases the window's engine object through the host, else deletes it in the engine.
void GibObjekt3DFrei(FensterHandle& handle);

// Texture-name lists of the constructed list types (library-owned, null-terminated).
int KonstTexturListe(int32_t listType, char*** names, int32_t* count);
void KonstTexturListenFreigeben();

// Catalogues.
int KatalogNamen(bool roof, const char* folder, void** entries, int32_t entryCount,
                 std::vector<std::string>& names);
int KatalogTexturListe(bool roof, int32_t index, char*** names, int32_t* count);
void KatalogeFreigeben();
void KatalogDatenFreigeben(FensterHandle& handle);
bool KatalogDatenKopieren(const FensterHandle& quelle, FensterHandle& ziel);

}  // namespace ovausb
