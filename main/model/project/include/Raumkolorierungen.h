// Room colourings: per named colouring and room type a fill, a hatch and the textures of walls,
// floors and ceilings, so that plans show rooms coloured by their meaning. The colouring names,
// room names and room types live in the main settings file, the colourings themselves in the
// room colouring file.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Bauteiltypen.h"

// A room type's fill in one colouring.
struct tRaumfuellung {
    COLORREF Fuellfarbe = RGB(255, 255, 255);
    int32_t Transparenz = 255;
    uint8_t Fuellstil = 0;
    int32_t Schraffurstil = 0;
    COLORREF Schraffurfarbe = RGB(0, 0, 0);
    uint8_t Hintergrundmodus = 1;
    COLORREF Hintergrundfarbe = RGB(255, 255, 255);
    uint8_t Alpha = 0;
    GUID SchraffurID{};
    int32_t Drehung = 0;
};

struct tKolorierung {
    std::string Name;
    // One entry per room type.
    std::vector<tRaumfuellung> Fuellungen;
    std::vector<tOberflaechenDaten> Waende, Boeden, Decken;
};

struct tRaumkolorierungen {
    std::vector<tKolorierung> Kolorierungen;
    int32_t Aktiv = 0;
    std::vector<std::string> Raumnamen, Raumtypen;
    bool AuchTexturen3D = false;         // "RaumKolAuch3DTexturen"
    bool AuchRaumtypZuweisen = false;    // "RaumKolAuchRaumtypZuweisen"
};
tRaumkolorierungen& Raumkolorierungen();

// The room colouring file: the program folder's "RaumCols.ini" unless set.
void RaumfarbenDateiFestlegen(const std::string& datei);
std::string RaumfarbenDatei();

// Reads names, types and every colouring; a room type the colouring file does not know yet is
// written there first with its defaults (fill defaults, the given wall, floor and ceiling
// surfaces).
void RaumkolorierungenLesen(const tOberflaechenDaten& wand, const tOberflaechenDaten& boden,
                            const tOberflaechenDaten& decke);
// The room names and types as they are now (the keys read before are replaced).
void RaumnamenSchreiben();
// The colouring names with "1" for the active one.
void AktiveKolorierungSchreiben();
// Every colouring anew into the room colouring file.
void KolorierungenSchreiben();
void RaumkolorierungenFreigeben();
