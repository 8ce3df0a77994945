// Small helpers that the views, managers, previews, printing and exports share when they talk
// to the 3D engine: rectangles and their window/buffer conversions, colours, buffer clears under
// the hardware use state, the extended clear colour, the default world, the two-light rig with
// its light modes and the light set of the 3D object export, display-mode tests and the tools'
// numeric-input switches in the settings store.
//
// Window rectangles are the platform's RECT {left, top, right, bottom}; buffer rows count from
// the bottom, so a window's bottom edge maps to the smaller buffer y.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Bildabbildung.h"
#include "OvVisu.h"
#include "Vektoren.h"
#include "kvlinedraw.h"

class tMBManager;
struct kvshapetyp;

// ---- rectangles and small records ---------------------------------------------------------
// {left, top, width, height}; empty when width < 1 or height < 1.
struct tRechteck {
  int32_t Links = 0, Oben = 0, Breite = 0, Hoehe = 0;
};
static_assert(sizeof(tRechteck) == 16);

// A box of two corners {low, high}.
struct tQuader {
  tV3 Tief, Hoch;
};
static_assert(sizeof(tQuader) == 24);

// Colour channels 0..1.
struct tFarbe3 {
  float Rot = 0, Gruen = 0, Blau = 0;
};
static_assert(sizeof(tFarbe3) == 12);

struct tPunktMitRichtung {
  tV2 Punkt, Richtung;
  float Wert = 0;
};
static_assert(sizeof(tPunktMitRichtung) == 20);

struct tPunktUndZweiWerte {
  tV3 Punkt;
  int32_t Wert1 = 0, Wert2 = 0;
};
static_assert(sizeof(tPunktUndZweiWerte) == 20);

// What a buffer set tells the conversions about itself: the window it belongs to, its height
// in buffer pixels and its pixel factor.
struct tPufferBezug {
  HWND Fenster = nullptr;
  int32_t Hoehe = 0;
  int32_t Pixelfaktor = 1;
};

void RechteckSetzen(tRechteck& r, int32_t links, int32_t oben, int32_t breite, int32_t hoehe);
tRechteck Rechteck(int32_t links, int32_t oben, int32_t breite, int32_t hoehe);
bool RechteckLeer(const tRechteck& r);
// Cuts r to the given rectangle; true when something is left.
bool RechteckBegrenzen(tRechteck& r, int32_t links, int32_t oben, int32_t breite, int32_t hoehe);
// The smallest rectangle holding both; an empty one gives the other.
void RechteckVereinigung(tRechteck& ergebnis, const tRechteck& a, const tRechteck& b);
void RechteckErweitern(tRechteck& r, const tRechteck& anderes);
// Component-wise overlap; 24 zero bytes when the boxes do not overlap.
void QuaderSchnitt(const tQuader& a, const tQuader& b, tQuader& ergebnis);
// The world rectangle {x of left, y of bottom, x of right, y of top} of a window rectangle;
// nil for a nil rectangle or a mapping with a zero scale.
std::unique_ptr<tRechteckS> BildRechteckZuWelt(const RECT* fenster, const Bildabbildung& abb);
// origin: the buffer rectangle {x, y, width, height} that the window shows.
void FensterRechteckZuPuffer(const RECT& fenster, const tRechteck& ursprung, tRechteck& ergebnis);
// placement: where the buffer's origin rectangle lies in the window.
void PufferRechteckZuFenster(const tRechteck& puffer, const RECT& platz, RECT& fenster,
                             const tPufferBezug& satz);
// The window's client rectangle in the set's buffer; punkt gets the window's origin in the
// set's window.
void FensterInPufferRechteck(tRechteck& ergebnis, HWND fenster, POINT& punkt,
                             const tPufferBezug& satz);
// kind 0 left, 1 centred, 2 right; other kinds 0.
int32_t Ausrichten(int32_t anfang, int32_t ende, int32_t laenge, int32_t abstand, int32_t art);

void FarbeSetzen(tFarbe3& f, float rot, float gruen, float blau);
void VektorSetzen(tV3& v, float x, float y, float z);
void VektorSetzenL(int32_t (&v)[3], int32_t a, int32_t b, int32_t c);
void PunktMitRichtungSetzen(tPunktMitRichtung& r, const tV2& punkt, const tV2& richtung, float wert);
void PunktMitRichtungSetzenEX(const tV2& punkt, tPunktMitRichtung& r, const tV2& richtung,
                              float wert);
void PunktUndZweiWerteSetzen(const tV3& punkt, tPunktUndZweiWerte& r, int32_t wert1,
                             int32_t wert2);
// The engine's drawing-target record. The line width is stored as its absolute value; a
// negative width with a device context points the record at one shared copy of the context's
// current pen (valid until the next such call).
void ZeichenzielSetzen(kvdrawtyp& z, void* art, kvworldtyp* ziel, RamStruct* puffer,
                       int32_t breite, uint32_t flags, HDC dc);
// The same record without device context, as the scene drawing builds it.
void ZeichenzielSetzenEX(kvdrawtyp& z, void* art, kvworldtyp* ziel, RamStruct* puffer,
                         int32_t modus, uint32_t flags);

// ---- colours --------------------------------------------------------------------------------
COLORREF FarbeAusRGBFloat(const tFarbe3& f);  // each channel x 255, rounded, within 0..255
void RGBFloatAusFarbe(COLORREF farbe, tFarbe3& f);
uint32_t FarbeAlsARGB(COLORREF farbe);        // bytes from low to high: 255, red, green, blue
void LoeschsatzAusFarbe(const tFarbe3& f, kvClearStruct& satz);

// ---- engine buffers and the extended clear colour --------------------------------------------
// Clears run with the hardware in use exactly when the buffer is the hardware's own.
bool FZBufferLeeren(RamStruct* puffer, recttyp* rechteck);
// The rectangles of a shape (nil: the whole buffer).
bool FZBufferLeerenS(RamStruct* puffer, const kvshapetyp* form);
// Bit 0x4000 of the clear kind asks for installation once (the bit is removed).
constexpr int32_t LoeschsatzErzwingen = 0x4000;
void ErweiterteLoeschfarbeSetzen(kvClearStruct* satz);
void ErweiterteLoeschfarbeSetzenKopie(const kvClearStruct& satz);
// Sum of the record's bytes, field by field (the change test of the clear colour).
uint32_t LoeschsatzByteSumme(const kvClearStruct& satz);

// ---- worlds ---------------------------------------------------------------------------------
void StandardWeltSetzen(kvworldtyp& welt);
// Transforms eye and target with m and makes the record the engine's current world.
bool WeltTransformiertSetzen(kvworldtyp& welt, const tMatrix44& m);

// ---- lights ---------------------------------------------------------------------------------
// Light modes 0, 1 and 2; 1 at start.
constexpr int32_t LichtmodusAnzahl = 3;
struct tLichtfarben {
  tFarbe3 Umgebung, Hauptlicht, Fuelllicht;
};
// The colours of modes 0..2; any other mode gives those of mode 1.
const tLichtfarben& LichtfarbenDesModus(int32_t modus);

void LichterAnlegen();
void LichterLoeschen();
// The names under which the main frame creates and deletes the standard lights.
inline void StandardLichtquellenAnlegen() { LichterAnlegen(); }
inline void StandardLichtquellenLoeschen() { LichterLoeschen(); }
lstyp* Hauptlicht();
lstyp* Fuelllicht();
int32_t Lichtmodus();

// Answers whether the mode differed; a mode outside 0..2 is refused (false, nothing changes).
bool LichtModusSetzen(int32_t modus);
void LichtRichtungSetzen(const tV3& richtung);
void LichtSetzen(const tV3& richtung, const tFarbe3& farbe, int32_t modus);
void LichtUndHintergrundErneuern();
void ZweitlichtRichtung(const tV3& d, tV3& ergebnis);
void VektorHalbieren(const tV3& v, tV3& ergebnis);

// The light set of the 3D object export: presets of mode 1, mode 0 and the sun.
struct tLichtpreset {
  tV3 Umgebung, HauptRichtung, HauptFarbe, FuellRichtung, FuellFarbe;
};
struct tLichtsatz {
  tLichtpreset Preset[3];
};
constexpr size_t LichtsatzGroesse = 180;
void LichtsatzSchreiben(const tLichtsatz& satz, uint8_t (&ziel)[LichtsatzGroesse]);
// False (and satz unchanged) when fewer than 180 bytes are given.
bool LichtsatzLesen(const uint8_t* daten, size_t groesse, tLichtsatz& satz);

// Where and when the sun shines, as the view's 652-byte sun and moon record holds it.
struct tSonnenstand {
  kvdatetyp Datum{};
  float Laenge = 0, Breite = 0, Nordwinkel = 0;
  tFarbe3 Farbe;
};
constexpr size_t SonneMondGroesse = 652;
// False (and s unchanged) when fewer than 652 bytes are given.
bool SonnenstandAusSonneMond(const uint8_t* daten, size_t groesse, tSonnenstand& s);

// Fills the light set; the engine lights pass through modes 1, 0 and 2 and return to the
// current mode. The manager form reads the sun from the manager's sun and moon record and
// answers false without one.
void LichtsatzBerechnenAus(const tSonnenstand& sonne);
bool LichtsatzBerechnen(tMBManager* manager);
const tLichtsatz& Lichtsatz();
void LichtsatzKopieren(uint8_t (&ziel)[LichtsatzGroesse]);

// ---- tests and settings ------------------------------------------------------------------
int32_t PixelFaktor();
bool DisplaymodusOhneLicht(int32_t modus);
int32_t ModusMitZusatz(int32_t modus, bool zusatz);
bool HintergrundArtMitBild(int32_t art);
void MauspixelSetzen(int32_t wert);
int32_t Mauspixel();  // the mouse catch distance in pixels, 30..200

// The rows of numeric-input switches, one per tool kind.
enum tNumerischesWerkzeug : int32_t {
  nwHilfslinie, nwHilfslinieRechteck, nwHilfslinieKreis, nwHilfslinieEllipse, nwSchnitt, nwWand,
  nwVirtuelleWand, nwWandBearbeiten, nwUnterzug, nwUeberzug, nwMass, nwFenster, nwTueren, nwDach,
  nwDecken, nwDeckenLoch, nwWandLoch, nwTreppen, nwText, nwStuetzen, nwSchornstein,
  nwLandschaft, nwLandschaftsBereich, nwLandschaftsLoch, nwLandschaftsHoehen, nwGauben,
  nwAnzahl
};
constexpr int32_t NumerischeSchalterMax = 11;
// The switches of a row (NumerischeSchalterMax entries; nil for an unknown kind).
bool* NumerischeSchalter(int32_t werkzeug);
void NumerischeToolsLesen();
void NumerischeToolsSchreiben();
