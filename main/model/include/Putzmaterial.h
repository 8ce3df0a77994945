// Plasters: named entries of one program-wide sorted list. The default plaster "<Ohne Putz>"
// stands for no plaster and always sorts first, so index 0 of a saved name table is the default.
// Elements refer to a plaster object and, in the project file, to its index in the saved table.
//
// Memory image of the table: {header size 12, total size, count n, n zero-terminated names in
// list order}. Reading checks the count and every name against the block and refuses a damaged
// table as a whole.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>

#include "BPObjekt.h"
#include "Speicherabbild.h"

class tPutzMaterial : public TBPObject {
public:
    // Throws tStillerAbbruch for an empty name.
    tPutzMaterial(const char* name, int32_t daten);
    std::string Name;
    int32_t Daten;
    int32_t PersIndex = 0;
    int32_t Benutzt = 0;
    int32_t PersistenterIndex() {
        ++Benutzt;
        return PersIndex;
    }
};

class tAllePutzmaterialien : public TSortedCollection {
public:
    tAllePutzmaterialien();
    ~tAllePutzmaterialien() override;
    int32_t Compare(void* key1, void* key2) override;
    void* KeyOf(void* item) override;
    tPutzMaterial* Putz(int32_t i) const { return static_cast<tPutzMaterial*>(static_cast<TBPObject*>(At(i))); }

    tPuffer GeladenerBlock;          // owned global memory
    int32_t nGeladen = 0;
    const char** GeladeneNamen = nullptr;   // owned table; the names lie in the block
    void GeladenesFreigeben();
};

tAllePutzmaterialien& AllePutzmaterialien();
tPutzMaterial* DerStandardPutz();
bool IstStandardPutz(const tPutzMaterial* p);
tPutzMaterial* NeuerPutz(const char* name, int32_t daten);
tPutzMaterial* PutzMitBezeichnung(const char* name);
tPutzMaterial* PutzMitBezeichnungEX(const char* name, int32_t daten);
tPutzMaterial* PutzMitPersIndex(int32_t index, int32_t daten);
void FuelleCBox(HWND box, const tPutzMaterial* gewaehlt);
tPutzMaterial* HolePutz(HWND box, bool neuErlaubt, int32_t daten, bool neuFuellen);
void PutzLadenSpeichernInit();
void PutzLadenSpeichernDone();
int32_t nByteZumSpeichern();
bool PutzInSpeicherSchreiben(tPuffer& block);
// Takes the block over on success (the caller's record is cleared). A header that does not fit
// reads nothing (true); a count or names running past the block refuse the table: false, a
// message, nothing changed and the block stays the caller's.
bool PutzAusSpeicherLaden(tPuffer& block);
