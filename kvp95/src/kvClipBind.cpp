// Binding the roof library OvDach and the element library OvAusb. A library that is missing
// or lacks one of the names is not kept; once bound it stays for the life of the process.
#include "kvclipbind.h"

#include "kvlibbind.h"

namespace kvclipbind {
const char* const kRoofNames[4] = {"GetRoofOutsidePolygons", "GetRoofInsidePolygons", "GetRoofOutsideHoles",
                                   "GetRoofInsideHoles"};
const char* const kStairNames[4] = {"TreppenHole3DKontur", "TreppenHole3DKonturEx", "TreppenGib3DKonturFrei",
                                    "TreppenGib3DKonturFreiEx"};

struct BindState {
    HMODULE roofModule = nullptr, stairModule = nullptr;
    RoofFuncs roofs{};
    StairFuncs stairs{};
    const RoofFuncs* roofsForTests = nullptr;
    const StairFuncs* stairsForTests = nullptr;
};
BindState g_bind;

template <class Fn> Fn As(FARPROC p) { return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(p)); }

const RoofFuncs* Roofs() {
    if (g_bind.roofsForTests) return g_bind.roofsForTests;
    if (!g_bind.roofModule) {
        FARPROC f[4];
        g_bind.roofModule = kvlib::BindWhole("OvDach.DLL", kRoofNames, 4, f);
        if (!g_bind.roofModule) return nullptr;
        g_bind.roofs = {As<RoofSurfFn>(f[0]), As<RoofSurfFn>(f[1]), As<RoofSurfFn>(f[2]), As<RoofSurfFn>(f[3])};
    }
    return &g_bind.roofs;
}

const StairFuncs* Stairs() {
    if (g_bind.stairsForTests) return g_bind.stairsForTests;
    if (!g_bind.stairModule) {
        FARPROC f[4];
        g_bind.stairModule = kvlib::BindWhole("OvAusb.dll", kStairNames, 4, f);
        if (!g_bind.stairModule) return nullptr;
        g_bind.stairs = {As<StairContourFn>(f[0]), As<StairContourFn>(f[1]), As<StairFreeFn>(f[2]),
                         As<StairFreeFn>(f[3])};
    }
    return &g_bind.stairs;
}

void SetRoofFuncsForTests(const RoofFuncs* funcs) { g_bind.roofsForTests = funcs; }
void SetStairFuncsForTests(const StairFuncs* funcs) { g_bind.stairsForTests = funcs; }
}  // namespace kvclipbind

OVVISU_API int kvSetLibraryFolder(const char* folder) {
    kvlib::SetLibraryFolderForTests(folder);
    return 1;
}
