// Display units and number texts: the unit table, unit texts, the conversion of numbers to texts
// and back (including arithmetic expressions typed by the user), and the paper formats.
//
// Lengths are stored in metres, angles in radians and fractions as fractions; only the text is
// in the display unit. Unit indices: 0 mm, 1 cm, 2 m, 3 inch, 4 yard, 5 foot, 6 degree,
// 7 percent, 8 none. Imperial units (and feet-and-inch output) go through the utility library's
// calculator, which answers 4096 on success and 4102 when it is not available.
//
// Every conversion answers false and leaves the given default in place instead of raising.
// Writers take the size of their destination and never write past it.
#pragma once
#include <cstddef>
#include <cstdint>

// ---- program-wide unit settings of the project ----
extern uint8_t Anzeigeeinheit;      // current display unit index, 2 at start
extern bool ImperialeEinheiten;     // imperial output of inch, yard and foot values
extern bool FussUndZoll;            // feet-and-inch output

constexpr int32_t KonvertierungOk = 4096;
constexpr size_t KommaPufferGroesse = 1260;

extern const double EinheitFaktor[9];          // to metres (or radians, fractions)
extern const char* const EinheitSuffix[12];    // 9..11: area suffixes of mm, cm, m
extern const int32_t EinheitFormatcode[12];
extern const int32_t EinheitCodeUtil[9];       // unit code of the utility library, -1 none
extern const int32_t RaumbuchDezimalen[9];

// Unit texts by kind (0 name, 1 short name, 2 suffix, 3 area suffix, 4 volume suffix) and unit,
// and the 13 formula symbols; built-in until EinheitenTexteLaden read the string table.
const char* EinheitText(int32_t art, int32_t einheit);
const char* Formelsymbol(int32_t index);
void EinheitenTexteLaden();

// Paper formats {width, height} in metres; replaced field by field by PapierformateLaden.
struct tPapierformat {
    float breite, hoehe;
};
extern tPapierformat Papierformate[11];
extern float PapierformatMaxAbnahme[2];   // largest decrease per axis seen while loading
void PapierformateLaden(int32_t id);

// ---- number texts ----
bool ZahlFormatieren(char* dest, size_t groesse, int32_t breite, int32_t dezimalen, float x, bool nullenWeg);
bool ZahlFormatierenLang(char* dest, size_t groesse, int32_t breite, int32_t dezimalen, float x);
bool ZahlFormatierenKurz(char* dest, size_t groesse, int32_t breite, int32_t dezimalen, float x);
bool ZahlFormatierenD(char* dest, size_t groesse, int32_t breite, int32_t dezimalen, double x, bool nullenWeg);
void NachkommaNullenEntfernen(char* text, bool ganz);
// The text itself without ","; else a copy in a shared buffer with "," as "." (valid until the
// next call). A text that does not fit the buffer is answered as the empty text.
const char* KommaZuPunkt(const char* text);
bool ZahlLesen(const char* text, float& x, float vorgabe);
bool ZahlAusAusdruck(const char* text, float& x, float vorgabe);
bool ZahlAusAusdruckD(const char* text, double& x, double vorgabe);
bool ZahlAusAusdruckOhnePlus(const char* text, double& x);
int32_t GanzzahlLesen(char* text);   // cuts trailing blanks in place
bool ZahlenlisteLesen(const char* text, float* werte, int32_t n);   // n + 1 values
bool DezimaltrennerTauschen(char*& text, bool zuKomma);             // text is an owned text

// ---- units ----
bool EinheitMitUmrechnung(int32_t flag, int32_t einheit);
bool IstImperialeEinheit(int32_t flag, int32_t einheit);
int32_t EinheitenSystem(int32_t einheit);
int32_t FlaechenEinheit(int32_t einheit);
int32_t Einheitenformat(int32_t einheit);
bool ZahlMitEinheitFormatieren(char* dest, size_t groesse, int32_t breite, int32_t dezimalen, float x,
                               bool nullenWeg, int32_t flag, int32_t einheit);
bool LaengeFormatieren(char* dest, size_t groesse, int32_t breite, int32_t dezimalen, float x, bool halbeZentimeter,
                       bool nurZentimeter, bool ohneSuffix, bool vierterSchalter, bool& halb);
bool LaengeMitEinheitFormatieren(char* dest, size_t groesse, int32_t breite, int32_t dezimalen, float x,
                                 bool vierterSchalter, int32_t flag, int32_t einheit, bool halbeZentimeter,
                                 bool nurZentimeter, bool ohneSuffix, bool& halb);
bool ZahlLesenMitEinheit(const char* text, float& x, int32_t einheit, float vorgabe);
// Room-book number: with unit conversion the unit's room-book decimals (answers 0), else the
// format (one floating-point conversion, "%.2f" when nil or empty) and its length.
int32_t RBZahlFormatieren(char* dest, size_t groesse, const char* format, int32_t einheit, float x);

// ---- exports of the main program (C calling convention, found by name) ----
// dest must hold at least DoubleToStringPuffer bytes.
constexpr int32_t DoubleToStringPuffer = 256;
extern "C" __declspec(dllexport) int32_t DoubleToString(double x, int32_t dezimalen, int32_t nullenWeg, char* dest,
                                                        int32_t breite);
extern "C" __declspec(dllexport) int32_t StringToDouble(const char* text, double* x);
