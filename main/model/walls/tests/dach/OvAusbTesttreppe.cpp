// A stair library for the wall tests under the name the engine binds: a stair's 3D contour is
// the one polygon its handle (a tTesttreppe of the test) holds. Built into the tests' library
// folder; the program folder never holds it.
#include <windows.h>

#include <cstdint>

#include "Testtreppe.h"
#include "kvclip.h"

namespace {
int32_t Kontur(void* treppe, kvpolholtyp* aus) {
    auto* t = static_cast<tTesttreppe*>(treppe);
    if (!t || !aus || t->Anzahl < 3 || t->Anzahl > 8) return 0;
    t->Kontur = t->Punkte;
    *aus = {1, &t->Kontur, &t->Anzahl};
    return 1;
}
int32_t Frei(kvpolholtyp* k) {
    if (k) *k = {0, nullptr, nullptr};
    return 1;
}
}  // namespace

extern "C" {
__declspec(dllexport) int32_t TreppenHole3DKontur(void* treppe, kvpolholtyp* aus) { return Kontur(treppe, aus); }
__declspec(dllexport) int32_t TreppenHole3DKonturEx(void* treppe, kvpolholtyp* aus) { return Kontur(treppe, aus); }
__declspec(dllexport) int32_t TreppenGib3DKonturFrei(kvpolholtyp* k) { return Frei(k); }
__declspec(dllexport) int32_t TreppenGib3DKonturFreiEx(kvpolholtyp* k) { return Frei(k); }
}
