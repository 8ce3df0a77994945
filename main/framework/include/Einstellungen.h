// The settings store: the settings file ("Orvan.ini") with one current section and the
// room-type file ("RaumCols.ini"), read and written through the profile functions in fixed
// number formats. Sections and keys are usually string-table numbers.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>

#include "Grundhilfen.h"

class TCollection;
class tTuerenErweiterer;

// Line style: style number, width, colour as three floats.
struct Linienstil {
  int32_t Stil = 0;
  float Breite = 0;
  float Farbe[3] = {0, 0, 0};
};

// A component type of the section "Bauteiltypen": two line styles with extra values on one
// main line under its name, the surface on 14 keys numbered with the record's position.
struct Bauteiltyp {
  char* Name = nullptr;  // heap text (delete[]), owned by the list that holds the record
  Linienstil Linie1;
  int32_t Wert1 = 0, Wert2 = 0;
  Linienstil Linie2;
  int32_t Wert3 = 0, Wert4 = 0;
  bool Texturiert = false;
  bool TexturUndFarbeMischen = false;
  float Farbe[3] = {0, 0, 0};
  float xRaport = 0, yRaport = 0, Drehung = 0;
  float TexturBreite = 0, TexturHoehe = 0;
  bool OrgMasseVerwenden = false;
  int32_t Textur = 1;  // texture number of the standard texture name table
  float du = 0, dv = 0;
  tSchicht Facette{0, 0};  // facetted flag and facet length
};

// The 3D settings record of a terrain area (160 bytes, packed, little-endian): facet length,
// height, texture mapping matrix, the 3D engine's material record, the surface's texture
// properties and its light-map setting. The program keeps one per area kind as defaults.
struct tTerrainDaten {
  struct tTextur {               // the 47-byte texture properties
    uint8_t Gueltig = 0;         // +0
    uint8_t Mischen = 0;         // +1: texture and colour mixed
    float Farbe[3] = {0, 0, 0};  // +2
    float xRaport = 0, yRaport = 0, Drehung = 0;    // +14, +18, +22 (radians)
    float TexturBreite = 0, TexturHoehe = 0;        // +26, +30
    uint8_t OrgMasseVerwenden = 0;                  // +34
    int32_t Textur = 1;                             // +35: texture number
    float du = 0, dv = 0;                           // +39, +43
  };
  float Facettenlaenge = 0;             // 0
  float Hoehe = 0;                      // 4
  float Matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};  // 8: row by row
  uint8_t Material[64] = {};            // 44: the engine's material record, kept as it is
  tTextur Oberflaeche;                  // 108
  tSchicht Lichtkarte{1, 0.015f};       // 155: ray-light switch, 156: sampling density
};
constexpr size_t kTerrainDatenGroesse = 160;
void TerrainDatenSchreiben(const tTerrainDaten& d, uint8_t (&puffer)[kTerrainDatenGroesse]);
// False, and `d` unchanged, when fewer than 160 bytes are given.
bool TerrainDatenLesen(const uint8_t* daten, size_t groesse, tTerrainDaten& d);

// The default records of the three area kinds: 0 terrain, 1 plot, 2 terrain area, read from the
// sections "Gelände", "Grundstück" and "Geländebereich" over their built-in values and written
// back there when the defaults change.
extern tTerrainDaten GelaendeStandardDaten[3];
void GelaendeStandardDatenInitialisieren();  // the built-in values only
void GelaendeStandardDatenLesen();
void GelaendeStandardDatenSchreiben(int32_t art);
// Fills the target from the source except for the light-map setting, which comes from the
// default record of the kind. False, and the target unchanged, for a kind outside 0..2.
bool GelaendeBereichsdatenUebernehmen(int32_t art, const tTerrainDaten& quelle, tTerrainDaten& ziel);

// Where the files are: the program's folder + string 4100 / 19685 on first use. Other code may
// point the settings file elsewhere and back (nil: determined anew on next use).
void EinstellungsdateiBestimmen();
void EinstellungsdateiSetzen(const char* path);
const char* Einstellungsdatei();
void RaumtypDateiBestimmen();
void RaumtypDateiSetzen(const char* path);
const char* RaumtypDatei();
const char* INIAbschnitt();  // the current section, nil when none

// Sections.
bool INIAbschnittSetzen(uint16_t id);
void INIAbschnittMitZusatzSetzen(uint16_t id, const char* suffix);
void INIAbschnittTextSetzen(const char* section);  // for callers that have the section as text
// Makes the section current for its lifetime, then again the one that was current (or none).
class tINIAbschnittWechsel {
 public:
  explicit tINIAbschnittWechsel(const char* section);
  ~tINIAbschnittWechsel();
  tINIAbschnittWechsel(const tINIAbschnittWechsel&) = delete;
  tINIAbschnittWechsel& operator=(const tINIAbschnittWechsel&) = delete;

 private:
  std::string vorher_;
  bool hatte_;
};
char* INISchluesselListe();                        // GlobalAlloc'ed block; the caller GlobalFrees it
char* INIAbschnittSchluessel(uint16_t id);
bool INIAbschnittVorhanden();
bool INIAbschnittIDVorhanden(uint16_t id);

// Scalars by id and by key text.
int32_t INILongLesen(uint16_t id, int32_t vorgabe);
int32_t INIIntegerLesen(uint16_t id, int32_t vorgabe);
int32_t INILongLesenPerName(const char* key, int32_t vorgabe);
int32_t INIIntegerLesenPerName(const char* key, int32_t vorgabe);
int32_t INILongLesenBegrenzt(uint16_t id, int32_t vorgabe, int32_t minimum, int32_t maximum);
uint16_t INIWordLesen(uint16_t id, uint16_t vorgabe);
bool INIBoolLesen(uint16_t id, bool vorgabe);
bool INIBoolLesenPerName(const char* key, bool vorgabe);
float INISingleLesen(uint16_t id, float vorgabe);
float INISingleLesenPerName(const char* key, float vorgabe);
float INISingleLesenOderAnlegen(uint16_t id, float vorgabe);
void INILongVariableLesen(uint16_t id, int32_t& wert);
bool INILongSchreiben(uint16_t id, int32_t wert);
bool INIIntegerSchreiben(uint16_t id, int32_t wert);
bool INILongSchreibenPerName(const char* key, int32_t wert);
bool INIIntegerSchreibenPerName(const char* key, int32_t wert);
void INIWordSchreiben(uint16_t id, uint16_t wert);
void INIBoolSchreiben(uint16_t id, bool wert);
void INIBoolSchreibenPerName(const char* key, bool wert);
void INISingleSchreiben(uint16_t id, float wert);
void INISingleSchreibenPerName(const char* key, float wert);
void INILongVariableSchreiben(uint16_t id, const int32_t& wert);

// Texts: heap copies (delete[]) or nil; see the implementation for lengths.
char* INIStringLesen(uint16_t id, const char* vorgabe);
char* INIStringLesenPerName(const char* key, const char* vorgabe);
char* INIStringInPufferLesen(uint16_t id, char* puffer, int groesse, const char* vorgabe);
char* INIStringInPufferLesenPerName(const char* key, char* puffer, int groesse, const char* vorgabe);
bool INIStringSchreiben(uint16_t id, const char* text);
bool INIStringSchreibenPerName(const char* key, const char* text);  // both nil: delete the section

// Lists and records.
void INILongFeldLesen(uint16_t id, int32_t* feld, int hoechsterIndex);
void INILongFeldSchreiben(uint16_t id, const int32_t* feld, int hoechsterIndex);
void INISingleFeldLesen(uint16_t id, float* feld, int hoechsterIndex);
void INISingleFeldLesenPerName(const char* key, float* feld, int hoechsterIndex);
void INISingleFeldSchreiben(uint16_t id, const float* feld, int hoechsterIndex);
void INISingleFeldSchreibenPerName(const char* key, const float* feld, int hoechsterIndex);
void INIBoolFeldLesen(uint16_t id, bool* feld, int hoechsterIndex);
void INIBoolFeldSchreiben(uint16_t id, const bool* feld, int hoechsterIndex);
void INIGUIDLesen(uint16_t id, const GUID& vorgabe, GUID& guid);
bool INIGUIDSchreiben(uint16_t id, const GUID& guid);
void INILinienstilLesen(uint16_t id, Linienstil& stil);

// Reads the record under `name` in the current section; fields not stored keep their values.
void BauteiltypLesen(const char* name, Bauteiltyp& typ, int32_t n);
void BauteiltypSchreiben(const char* name, const Bauteiltyp& typ, int32_t n);

// Door extension libraries: every "*.dll" of the folder, then every key of the section
// "Türenerweiterung" (a library, its value the text handed to it). The collection owns the
// extenders; it stays nil when none could be made. The section stays the current one.
bool TuerenErweitererSammeln(const char* ordner, TCollection*& sammlung);
void TuerenDLLsImVerzeichnis(const char* ordner, TCollection*& sammlung);
void TuerenDLLsAusINI(const char* ordner, TCollection*& sammlung);
bool TuerenErweitererAusDLLEintragen(TCollection*& sammlung, const char* ordner, const char* einstellung,
                                     const char* pfad);
bool TuerenErweitererEintragen(tTuerenErweiterer* erweiterer, TCollection*& sammlung);

// The room-type file: section and key as texts on every call.
char* RaumtypINIStringLesen(const char* section, const char* key, const char* vorgabe);
void RaumtypINIStringInPufferLesen(const char* section, const char* key, char* puffer, bool behalten,
                                   int maxLaenge);
bool RaumtypINIEintragVorhanden(const char* section, const char* key);
int32_t RaumtypINILongLesen(const char* section, const char* key, int32_t vorgabe);
int32_t RaumtypINIIntegerLesen(const char* section, const char* key, int32_t vorgabe);
bool RaumtypINIBoolLesen(const char* section, const char* key, bool vorgabe);
float RaumtypINISingleLesen(const char* section, const char* key, float vorgabe);
void RaumtypINILongFeldLesen(const char* section, const char* key, int32_t* feld, int hoechsterIndex);
void RaumtypINISingleFeldLesen(const char* section, const char* key, float* feld, int hoechsterIndex);
void RaumtypINIV3Lesen(const char* section, const char* key, const float vorgabe[3], float vektor[3]);
void RaumtypINIGUIDLesen(const char* section, const char* key, const GUID& vorgabe, GUID& guid);
bool RaumtypINIStringSchreiben(const char* section, const char* key, const char* text);
void RaumtypINILongSchreiben(const char* section, const char* key, int32_t wert);
void RaumtypINIIntegerSchreiben(const char* section, const char* key, int32_t wert);
void RaumtypINIBoolSchreiben(const char* section, const char* key, bool wert);
void RaumtypINISingleSchreiben(const char* section, const char* key, float wert);
void RaumtypINILongFeldSchreiben(const char* section, const char* key, const int32_t* feld, int hoechsterIndex);
void RaumtypINISingleFeldSchreiben(const char* section, const char* key, const float* feld, int hoechsterIndex);
void RaumtypINIV3Schreiben(const char* section, const char* key, const float vektor[3]);
void RaumtypINIGUIDSchreiben(const char* section, const char* key, const GUID& guid);

// The number formats, shared with every writer of these files.
bool INIZahlLesen(const char* text, int32_t& wert);   // whole text an integer (blanks around allowed)
bool INIZahlLesen(const char* text, float& wert);     // whole text a real number with a point
void INIFloatText(float wert, char* puffer, size_t groesse);  // "%7.5f"
