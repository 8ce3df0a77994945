// Loading texts of the string table by number.
#include "ResTexte.h"

#include <windows.h>

#include "Texte.h"

bool ResTextLaden(char* puffer, int32_t pufferLaenge, int32_t id) {
    if (!puffer || pufferLaenge <= 0) return false;
    puffer[0] = 0;
    return ::LoadStringA(::GetModuleHandleA(nullptr), static_cast<UINT>(id), puffer, pufferLaenge) > 0;
}

bool ResTextVorhanden(char* puffer, int32_t pufferLaenge, int32_t id) { return ResTextLaden(puffer, pufferLaenge, id); }

const char* ResText(int32_t id) {
    static char puffer[ResTextPufferGroesse];
    return ResTextLaden(puffer, sizeof puffer, id) ? puffer : nullptr;
}

char* ResTextNeu(int32_t id) {
    char puffer[ResTextPufferGroesse];
    if (!ResTextLaden(puffer, sizeof puffer - 1, id)) return nullptr;
    return StrKopieOderNil(puffer);
}
