// The 22 callback tables of the interface library. A slot stays nil (not offered) until the
// service behind it exists in the program; the library never calls a nil slot. Every slot uses
// the C convention and lets no exception escape.
#include <windows.h>

#include <map>
#include <typeinfo>

#include "EindeutigeID.h"
#include "Schnittstelle.h"

namespace {

int32_t gClients = 0;
volatile LONG gAbbruch = 0;
std::map<int32_t, int32_t> gWrapper;   // element id -> the library's wrapper id
std::map<int32_t, int32_t> gArten;     // element id -> the kind it last answered

// Element handles are the elements' ids; a handle is valid while a live element has that id.
tObjektMitEindeutigerID* Element(int32_t handle) { return ObjektZuEID(handle); }

// ---- table 1 ----
int32_t AppRegisterClient() {
    ++gClients;
    return 1;
}
void AppUnregisterClient() {
    if (gClients > 0) --gClients;
}

// ---- table 5 ----
int32_t InputReserved() { return 0; }

// ---- table 7 ----
void* MemoryAllocate(int32_t anzahl, int32_t groesse) {
    if (anzahl <= 0 || groesse <= 0) return nullptr;
    const uint64_t bytes = static_cast<uint64_t>(anzahl) * static_cast<uint64_t>(groesse);
    return ::GlobalAlloc(GPTR, static_cast<SIZE_T>(bytes));
}
void* MemoryReallocate(void* block, int32_t anzahl, int32_t groesse) {
    if (!block) return MemoryAllocate(anzahl, groesse);
    if (anzahl <= 0 || groesse <= 0) return nullptr;
    const uint64_t bytes = static_cast<uint64_t>(anzahl) * static_cast<uint64_t>(groesse);
    return ::GlobalReAlloc(block, static_cast<SIZE_T>(bytes), GMEM_MOVEABLE | GMEM_ZEROINIT);
}
int32_t MemoryFree(void** block) {
    if (!block || !*block) return 0;
    ::GlobalFree(*block);
    *block = nullptr;
    return 1;
}
void AppRequestAbort() { ::InterlockedExchange(&gAbbruch, 1); }
int32_t AppReserved13(int32_t) { return 1; }

// ---- table 8 ----
int32_t ElementGetId(int32_t handle) {
    try {
        tObjektMitEindeutigerID* e = Element(handle);
        return e ? e->EID.id : 0;
    } catch (...) {
        return 0;
    }
}
// An element reports its deletion from its destructor, when its kind is no longer there to
// ask (only the base part is left): the kind it answered before stands in.
int32_t ElementGetType(int32_t handle) {
    try {
        tObjektMitEindeutigerID* e = Element(handle);
        if (!e) return 0;
        if (typeid(*e) == typeid(tObjektMitEindeutigerID)) {
            auto it = gArten.find(handle);
            return it == gArten.end() ? 0 : it->second;
        }
        return gArten[handle] = e->TypeInfoID();
    } catch (...) {
        return 0;
    }
}
// Watched elements report every change; ending the watch drops their queued notifications.
int32_t ElementSetWatched(int32_t handle, int32_t beobachtet) {
    try {
        tObjektMitEindeutigerID* e = Element(handle);
        if (!e) return 0;
        e->BenachrichtigungAussetzen(beobachtet != 0);
        return 1;
    } catch (...) {
        return 0;
    }
}
int32_t ElementSetWrapper(int32_t handle, int32_t wert) {
    try {
        if (!Element(handle)) return 0;
        if (wert) gWrapper[handle] = wert;
        else gWrapper.erase(handle);
        return 1;
    } catch (...) {
        return 0;
    }
}
int32_t ElementGetWrapper(int32_t handle) {
    try {
        if (!Element(handle)) return 0;
        auto it = gWrapper.find(handle);
        return it == gWrapper.end() ? 0 : it->second;
    } catch (...) {
        return 0;
    }
}
int32_t AppChangeTypeNotifyMask(int32_t typ, int32_t maske) { return SetzeEventMaske(typ, maske); }
int32_t AppGetTypeNotifyMask(int32_t typ) { return EventMaske(typ); }
int32_t ElementFindById(int32_t id) { return ObjektZuEID(id) ? id : 0; }

template <class Fn> kvConSlot S(Fn f) { return reinterpret_cast<kvConSlot>(f); }

kvConSlot t1[407] = {S(AppRegisterClient), S(AppUnregisterClient)};
kvConSlot t2[8], t3[10], t4[7];
kvConSlot t5[15] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    S(InputReserved), S(InputReserved), S(InputReserved), S(InputReserved)};
kvConSlot t6[10];
kvConSlot t7[14] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                    S(MemoryAllocate), S(MemoryReallocate), S(MemoryFree), nullptr, S(AppRequestAbort), S(AppReserved13)};
kvConSlot t8[9] = {S(ElementGetId), nullptr, S(ElementGetType), S(ElementSetWatched), S(ElementSetWrapper),
                   S(ElementGetWrapper), S(AppChangeTypeNotifyMask), S(AppGetTypeNotifyMask), S(ElementFindById)};
kvConSlot t9[7], t10[11], t11[32], t12[13], t13[9], t14[10], t15[6], t16[36], t17[18], t18[8], t19[4], t20[5],
    t21[6], t22[20];

const kvConSlot* const gTabellen[kvConTabellenAnzahl] = {t1,  t2,  t3,  t4,  t5,  t6,  t7,  t8,  t9,  t10, t11,
                                                        t12, t13, t14, t15, t16, t17, t18, t19, t20, t21, t22};

}  // namespace

const kvConSlot* const* Callbacktabellen() { return gTabellen; }
int32_t AngemeldeteClients() { return gClients; }
void AbbruchZuruecksetzen() { ::InterlockedExchange(&gAbbruch, 0); }
bool AbbruchAngefordert() { return gAbbruch != 0; }
