// DadaZad.h: the roof timber interface of OvDach.dll: timber lists of a roof and their files,
// and (with a handle) the timber model that callers outside the system open on a roof.
// Lengths crossing it are metres unless stated.
#pragma once

#include <cstdint>

#include "OvDach.h"

struct DACH_Balken;

// One line of a timber list: the pieces of one kind, section and length.
struct DACH_HolzlistenEintrag {
    int32_t art = 0;     // list kind, 1..212 (the names table at art - 1)
    int32_t anzahl = 0;  // pieces
    float breite = 0, dicke = 0, laenge = 0;  // m
    char name[128] = {};
};

// A timber list; the arrays belong to the library until DadaZadLoescheHolzliste frees them.
struct DACH_Holzliste {
    int32_t runden = 0;    // nonzero: lengths rounded up to the step and equal members merged
    float schritt = 0;     // length step in m, or one of the special codes -2 .. -9
    int32_t anzahl = 0;
    DACH_HolzlistenEintrag* eintraege = nullptr;
    int32_t* reihenfolge = nullptr;  // display and file order
};

// The materials of a list: names, and per entry the index of its material.
struct DACH_Holzmaterialien {
    int32_t materialAnzahl = 0;
    char (*namen)[128] = nullptr;
    int32_t eintragAnzahl = 0;
    int32_t* index = nullptr;
};

OVDACH_API int32_t DadaZadErzeugeHolzliste(DACH_Struktur* roof, DACH_Holzliste* list);
OVDACH_API int32_t DadaZadErzeugeHolzlisteM(DACH_Struktur* roof, DACH_Holzliste* list, DACH_Holzmaterialien* materials);
OVDACH_API void DadaZadSortiereHolzliste(int32_t code, DACH_Holzliste* list);
OVDACH_API void DadaZadHolzlisteInDatei(const char* path, DACH_Holzliste* list);
OVDACH_API void DadaZadHolzlisteInDateiM(const char* path, DACH_Holzliste* list, DACH_Holzmaterialien* materials);
OVDACH_API void DadaZadLoescheHolzliste(DACH_Holzliste* list);
OVDACH_API void DadaZadLoescheHolzlisteM(DACH_Holzliste* list, DACH_Holzmaterialien* materials);
OVDACH_API const char* cDadaZadGetBalkenBezeichnung(int32_t index);
