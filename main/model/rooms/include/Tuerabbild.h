// The door's memory image and the 12-byte envelope that names the kind of every image in a
// building's list of windows and doors.
#pragma once
#include <cstdint>
#include <string>

#include "Speicherabbild.h"

class tkvTuer;
class tkvMauerliste;
class tkvSelektierbaresMitWandoeffnung;
class tAlleZargen;

constexpr int32_t TuerKopfGroesse = 670;
constexpr int32_t TuerMindestKopf = 86;
constexpr int32_t HuelleGroesse = 12;
constexpr int32_t HuelleTuer = 2, HuelleNeuesFenster = 3, HuelleVirtuellesFenster = 5;

int32_t TuerAbbildGroesse(const tkvTuer& t);
bool TuerAbbildSchreiben(const tkvTuer& t, tSpeicherCursor& c);

// What became of one image.
enum class tLadeErgebnis {
    Gebaut,        // the opening is in its wall; the cursor stands behind the image
    Uebersprungen, // sound image, but its frame or its wall is gone: skipped, the cursor behind it
    Beschaedigt,   // damaged: nothing built, the cursor unchanged, the reason in fehler
};

// Reads one door image into the wall list's openings; the frame comes from the catalogue by the
// name the image stores.
tLadeErgebnis TuerAbbildLesen(tSpeicherCursor& c, tkvMauerliste& liste, const tAlleZargen& zargen, std::string& fehler,
                              tkvTuer** tuer = nullptr);

// The envelope and the image behind it: doors (kind 2) and virtual windows (kind 5); other
// classes write nothing and answer false.
int32_t nBytesMitKopf(const tkvSelektierbaresMitWandoeffnung& o);
bool FoTMitKopfSchreiben(const tkvSelektierbaresMitWandoeffnung& o, tSpeicherCursor& c);
// Reads an envelope and its image. Kinds other than 2, 3 and 5, and a version other than 0, are
// damage; kinds whose classes this program does not build yet are skipped by the image's size.
tLadeErgebnis FoTMitKopfLesen(tSpeicherCursor& c, tkvMauerliste& liste, const tAlleZargen& zargen, std::string& fehler);
