// The coordinate and measure texts of the status line in the current display unit, and the
// program-wide light intensity handed to the engine.
#pragma once
#include <cstdint>
#include <string>

#include "Vektoren.h"

// Display units 0..7: mm, cm, m, inch, yard, foot, degree, percent.
struct tAnzeigeeinheit {
  float Faktor;          // metres (radians) per unit
  int32_t Dezimalen;
  const char* Text;
};
// The current unit is the program-wide index `Anzeigeeinheit` (2: metres).
const tAnzeigeeinheit& EinheitAusTabelle(int32_t index);

// The number text of a value (already divided by the unit's factor) and the unit's text; the
// imperial formatter writes the unit itself and leaves the unit text empty.
void WertMitEinheitFormatieren(std::string& zahl, std::string& einheit, int32_t einheitIndex, int32_t dezimalen,
                               int32_t breite, float wert);
// A length in the current display unit, the number text and the unit text together.
std::string LaengenText(float meter);

// The mouse coordinates: prefix (may be empty), x and y, the last assigned id, suffix; shown in
// the status line and answered.
std::string KoordinatenInfoZeigen(const char* praefix, const tV2& punkt, const char* suffix);
std::string KoordinatenZeigen(const tV2& punkt);

// Kept within 0.1 .. 10; true when it changed (the engine is told then).
bool SetzeGlobaleIntensitaet(float wert);
float GlobaleIntensitaet();
