// Small procedures many subsystems call: tests of the plan's display and option switches, the
// display level and polygon limits, the placement matrix of the n-th copy of a multiple copy,
// the compact coding of class numbers, the per-tool input variant, the freeing of result blocks,
// and the reading of sectioned text files.
#pragma once
#include <cstdint>
#include <cstdio>

#include "Vektoren.h"

// A linear transform with its 3x3 determinant (68 bytes).
struct tTransformMitDet {
    tMatrix44 Matrix;
    float Determinante = 1;
};
static_assert(sizeof(tTransformMitDet) == 68);
tTransformMitDet TransformMitDet(const tMatrix44& m);

// Multiple-copy parameters.
struct tMehrfachkopie {
    int32_t Frei1 = 0;
    float Schritt = 0;         // distance of the first copy
    float Zuwachs = 0;         // added to the step from copy to copy
    uint8_t Richtungsart = 0;  // 0 pi, 1 0, 2 pi/2, 3 3pi/2, 4 the stored angle
    float Winkel = 0;          // stored direction angle
    float Drehung = 0;         // rotation per copy
    uint8_t Frei2 = 0;
    uint8_t SchrittNachArt = 0;
    uint8_t MitBasisvektor = 0;
    uint8_t MitHub = 0;
    float Hub = 0;             // lift per copy
    int32_t Frei3 = 0;
};

bool DachflaechenAnzeigen();
bool HolzkonstruktionAnzeigen();
bool DachflaechenOderHolzAnzeigen();
bool LandschaftAnzeigen();
bool Elemente2DAnzeigen();
bool PodesteAnzeigen();
bool GelaenderAnzeigen();
bool UrgelaendeAnzeigen();
bool Sollgelaende3DAnzeigen();
bool FarbigeDraufsicht();
bool HoehenpunkteAnzeigen();
bool ReferenzpunktAnzeigen();

extern int32_t MaximaleDarstellungsstufe;   // program-wide maximum display level
extern bool AllePolygoneBeiBewegung;        // the all-polygons option
extern int32_t PolygonlimitEinstellung;     // default 1000
extern tV3 StandardBasisvektor;             // program-wide default base vector (x axis)
int32_t BegrenzeDarstellungsstufe(int32_t stufe);
int32_t PolygonlimitBeiBewegung();

float AusrichtungsWinkel(const tMehrfachkopie& r);
void AusrichtungsMatrix(const tMehrfachkopie& r, const tV3& position, const tV3& basis, tMatrix44& m, int32_t n);
void AusrichtungsMatrix2D(const tMehrfachkopie& r, const tV2& position, int32_t n, tMatrix44& m);
void AusrichtungsMatrixEX(const tMehrfachkopie& r, const tV3& position, const tV3& basis, tMatrix44& m, int32_t n,
                          float schrittArt23, float schrittSonst);

void KlasseKodieren(uint8_t& b, int32_t& l, int32_t klasse);
int32_t KlasseDekodieren(uint8_t b, int32_t l);
int32_t KlasseAlsByte(int32_t klasse);

bool ModusHatEigeneEinstellung(int32_t eingabemodus);
uint8_t* ModusEinstellung(int32_t eingabemodus);   // nil for modes without own setting
uint8_t* EinstellungDesAktuellenModus();

// Result blocks the program builds itself (global memory).
struct tEigenePolHols2D { int32_t Anzahl = 0; void** Bloecke = nullptr; void* Weiterer = nullptr; };
struct tPolygonsatz { void* Bloecke[3] = {nullptr, nullptr, nullptr}; int32_t Frei = 0; };
struct tBlockliste { int32_t Anzahl = 0; void** Bloecke = nullptr; };
void EigenePolHols2DFreigeben(tEigenePolHols2D& r);
void PolygonsatzFreigeben(tPolygonsatz& r);
void BlocklisteFreigeben(tBlockliste& r);

// Sectioned text files: blank lines and lines starting with ";" are comments, "[" opens a section.
bool NaechsteZeileLesen(std::FILE* datei, int32_t& zeilennummer, char* puffer, int32_t groesse);
bool NaechsterAbschnitt(std::FILE* datei, int32_t& zeilennummer, char* puffer, const char* dateiname, bool melden,
                        const char*& start, bool zeileSchonGelesen, int32_t groesse);
void SyntaxfehlerMelden(int32_t zeilennummer, const char* dateiname, const char* zeile);
