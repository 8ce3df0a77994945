// Project files of the older program version ("Orvan" and six zero bytes): recognised, checked
// whole and rebuilt in the current model (state record, storeys with their walls). Everything the
// file says about positions, lengths and counts is checked against the file before anything is
// allocated or read; a file that fails leaves the caller to start an empty project.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Vektoren.h"

constexpr size_t kAltesEtikett = 11;
constexpr int32_t kAltesMindestLaenge = 4096;
constexpr int32_t kAltesKopfMaximum = 128;
constexpr int32_t kAlteGeschosseMaximum = 32;
constexpr int32_t kAltZustandGroesse = 10429;
constexpr size_t kAlteGeschosstabelle = 4 + 32 * 16;
// Record sizes of a storey chunk.
constexpr size_t kAlteWandKopf = 184, kAlteFlaeche = 417, kAlteOeffnung = 410, kAlteStuetze = 145,
                 kAlterSchornstein = 149;
// Old window types 0..6 (resources 1408..), door types 0..13 (1415..).
constexpr int32_t kAlteFenstertypen = 7, kAlteTuertypen = 14;

struct tAlteOeffnung {
  bool Fenster = false;
  int32_t Typ = 0;
  float Position = 0, Breite = 0, Hoehe = 0, Bruestung = 0;
  uint8_t Seite = 0;
};
struct tAlteWand {
  tV2 Anfang, Ende;
  float Dicke = 0.24f, Hoehe = 0;
  std::vector<tAlteOeffnung> Oeffnungen;
};
struct tAltesGeschoss {
  std::vector<tAlteWand> Waende;
};
struct tAltesProjekt {
  std::vector<uint8_t> Zustand;  // the 10429-byte state record
  std::vector<tAltesGeschoss> Geschosse;
  int32_t UebergangeneOeffnungen = 0;  // old types outside their tables
};

// The tag and a length field of at least 4096.
bool AlteProjektdateiErkennen(const uint8_t* daten, size_t groesse);
bool AlteProjektdatei(const char* dateiname);
// The whole file checked and read; false with a reason.
bool AlteProjektdateiParsen(const uint8_t* daten, size_t groesse, tAltesProjekt& projekt, std::string& fehler);
// The old file name of a window (old type at most the last) or the frame and leaf of a door
// (false outside the table).
const char* AlteFensterdatei(int32_t typ);
bool AlteTuerdateien(int32_t typ, const char*& zarge, const char*& blatt);

// The opener's entry: `erkannt` tells whether the file is an older project; when it is, a new
// project is made from it (true), or nothing changes (false).
bool AltesProjektOeffnen(const char* dateiname, bool& erkannt);
// Installs AltesProjektOeffnen in the project opener.
void AltesProjektLeserAnmelden();
