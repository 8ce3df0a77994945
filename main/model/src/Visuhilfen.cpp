// Helpers around engine calls; the engine's records are only copied and passed.
#include "Visuhilfen.h"

#include <cstring>

#include "Speicherabbild.h"

bool WeltSetzenUndKopieren(kvworldtyp* welt, kvworldtyp*& kopie) {
    kopie = nullptr;
    if (!welt || !kvSetWorld(welt)) return false;
    kopie = static_cast<kvworldtyp*>(AllocGlobal(1, WeltsatzGroesse));
    if (!kopie) return false;
    std::memcpy(kopie, welt, sizeof(kvworldtyp));
    return true;
}

bool WeltSetzenInKopie(kvworldtyp* welt, kvworldtyp* kopie) {
    if (!kopie || !welt || !kvSetWorld(welt)) return false;
    std::memcpy(kopie, welt, sizeof(kvworldtyp));
    return true;
}

bool WeltkopieFreigeben(kvworldtyp*& kopie) {
    void* block = kopie;
    FreeGlobalNil(block);
    kopie = nullptr;
    return true;
}

namespace {

bool IrgendeinNameVorhanden(kvobjtyp* objekt, uint32_t anzahl, const char* sprache) {
    for (uint32_t i = 0; i < anzahl; ++i) {
        char* name = nullptr;
        if (!kvGetSubObName(objekt, i, sprache, &name)) continue;
        const bool vorhanden = name && *name;
        kvFreeGotSubName(&name);
        if (vorhanden) return true;
    }
    return false;
}

}  // namespace

bool SubObjektNamenSetzen(kvobjtyp* objekt, const char* sprache, const char* name, bool ueberschreiben) {
    uint32_t anzahl = 0;
    if (!kvGetSubObCnt(objekt, &anzahl)) return false;
    if (!ueberschreiben && IrgendeinNameVorhanden(objekt, anzahl, sprache)) return false;
    for (uint32_t i = 0; i < anzahl; ++i)
        if (!kvSetSubObName(objekt, i, sprache, name)) return false;
    return true;
}

uint32_t ObjektMaterialAnzahl(kvobjtyp* objekt) {
    uint32_t anzahl = 0;
    return kvGetObjMCnt(objekt, &anzahl) ? anzahl : 0;
}

namespace {

// An object the engine made from a line object has a material count but no material array:
// its materials live only in each instance's prepared materials. Setting an instance material
// the usual way hands back the object's entry and so would read through the missing array;
// for such objects the engine's by-index calls on the prepared materials are the way.
bool OhneMaterialfeld(kviobjtyp* instanz) {
    kvobjtyp* objekt = nullptr;
    return kvGetObjFromIObj(instanz, &objekt) && objekt && !objekt->mats;
}

}  // namespace

bool InstanzMaterialLesen(kviobjtyp* instanz, uint32_t n, matTyp& material) {
    kvobjtyp* objekt = nullptr;
    if (!kvGetObjFromIObj(instanz, &objekt) || !objekt) return false;
    if (!objekt->mats) return kvGetIObjMaterialByIndex(instanz, n, &material) != 0;
    // The engine hands back the previous material only when another is set; the neutral record
    // stands in for a moment and the previous one goes straight back.
    matTyp neutral{};
    neutral.texIndex = -1;
    if (!kvSetIObjMat(&neutral, instanz, n, &material)) return false;
    matTyp zurueck = material;
    matTyp egal{};
    return kvSetIObjMat(&zurueck, instanz, n, &egal) != 0;
}

bool InstanzMaterialSetzen(matTyp& material, kviobjtyp* instanz, uint32_t n) {
    if (OhneMaterialfeld(instanz)) {
        matTyp vorher{};
        if (!kvGetIObjMaterialByIndex(instanz, n, &vorher)) return false;
        material.texIndex = vorher.texIndex;
        return kvSetIObjMaterialByIndex(instanz, n, &material) != 0;
    }
    material.texIndex = 0;
    matTyp vorher{};
    kvSetIObjMat(&material, instanz, n, &vorher);
    material.texIndex = vorher.texIndex;
    matTyp egal{};
    return kvSetIObjMat(&material, instanz, n, &egal) != 0;
}

bool InstanzMaterialienSetzen(matTyp& material, kviobjtyp* instanz) {
    kvobjtyp* objekt = nullptr;
    uint32_t anzahl = 0;
    if (kvGetObjFromIObj(instanz, &objekt) && objekt && kvGetObjMCnt(objekt, &anzahl)) {
        for (uint32_t n = 0; n < anzahl; ++n) InstanzMaterialSetzen(material, instanz, n);
        return true;
    }
    bool eines = false;
    for (uint32_t n = 0; InstanzMaterialSetzen(material, instanz, n); ++n) eines = true;
    return eines;
}
