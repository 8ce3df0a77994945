// Basic helpers: the GDI objects and painting routines of the program's 3D look, angles,
// layer records and the text forms of 16-byte ids and database references.
#pragma once
#include <windows.h>
#include <cstdint>

// ---- 3D look --------------------------------------------------------------------------------
struct tGrauRessourcen {
  HBRUSH Graupinsel = nullptr;   // pattern brush of "GrayingBitmap": greys disabled images
  HBRUSH Graupinsel2 = nullptr;  // pattern brush of "GrayingBitmap2"
  HBRUSH Hellgrau = nullptr;     // the light-grey stock brush
  HPEN StiftHellgrau = nullptr;  // 0xC0C0C0
  HPEN StiftDunkelgrau = nullptr;  // 0x808080
  HPEN StiftDunkler = nullptr;   // 0x404040
  HBRUSH Schwarz = nullptr;
  HPEN StiftWeiss = nullptr;
  HPEN StiftSchwarz = nullptr;
};
void GrauRessourcenAnlegen();
const tGrauRessourcen& GrauRessourcen();
HBRUSH MusterPinselAusBitmap(LPCSTR bitmapName);  // nil when the bitmap is missing

void KnopfflaecheFuellen(HDC dc, const RECT& r);
void LinieZeichnenXY(HDC dc, int x1, int y1, int x2, int y2);
// A filled triangle in the brush (the context keeps its own brush).
void DreieckFuellen(HDC dc, const POINT ecken[3], HBRUSH pinsel);
void Umriss(HDC dc, const RECT& r);
void Rahmen3D(HDC dc, const RECT& r, int art, int stufen);
void Rahmen3DVertieft(HDC dc, const RECT& r);
RECT KnopfRand();
void KnopfMalen(HDC dc, HDC bildDc, HICON icon, const RECT& r, int breite, int hoehe, int bildX, int bildY,
                int zustand, bool weiss, bool aktiv, bool rahmen);

// A button image with a text written into a copy of it (yellow, transparent, at the bottom
// centre) and a yellow outline inside the rectangle; nothing is drawn when the copy fails.
void KnopfMitTextMalen(HDC dc, HDC bildDc, HICON icon, const RECT& r, int breite, int hoehe, int bildX, int bildY,
                       int zustand, bool weiss, bool aktiv, HFONT schrift, const char* text, bool rahmen);

// ---- angles and layers ----------------------------------------------------------------------
double GradInRad(double x);
double RadInGrad(double x);
double ArcTan2(double y, double x);
double Tangens(double winkel);
float KomplementwinkelAusSteigung(float lauf, float steigung);  // pi/2 - arctan(run / rise)
float HoeheAusWinkel(float lauf, float winkel);                 // run / tan(pi/2 - angle)
void Vektor4Negieren(float v[4]);
void Single4Init(float v[4], float wert);

#pragma pack(push, 1)
struct tSchicht {
  uint8_t Art;
  float Dicke;
};
#pragma pack(pop)
static_assert(sizeof(tSchicht) == 5);
void SchichtNormierenMit(tSchicht& s, uint8_t art, float vorgabe);
void SchichtNormieren(tSchicht& s);
void SchichtSetzen(uint8_t art, tSchicht& s, float dicke);
void SchichtSetzenWennPositiv(tSchicht& s, uint8_t art, float dicke);
bool SchichtVorhanden(const tSchicht& s);
bool SchichtenGleich(const tSchicht& a, const tSchicht& b);
void SchichtKopieren(const tSchicht& quelle, uint8_t art, tSchicht& ziel, float dicke);

#pragma pack(push, 1)
struct tSchichtTripel {
  tSchicht Schichten[3];
};
#pragma pack(pop)
static_assert(sizeof(tSchichtTripel) == 15);
void SchichtenHolen2(const tSchichtTripel& t, tSchicht& a, tSchicht& b);
void SchichtenHolen3(const tSchichtTripel& t, tSchicht& a, tSchicht& b, tSchicht& c);
void SchichtenSetzen3(const tSchicht& a, const tSchicht& b, const tSchicht& c, tSchichtTripel& t);
void SchichtenStandard(tSchichtTripel& t);

// ---- points, flags and message records ---------------------------------------------------------
bool PunkteGleich(const POINT& a, const POINT& b);
int PunkteVergleichen(const POINT& a, const POINT& b);  // x, then y: -1, 0, 1
bool PunktPositiv(const POINT& p);
// The 16-byte message record {number, first, second, result} of four 32-bit fields.
struct tNachricht16 {
  uint32_t Nummer, Erster, Zweiter, Ergebnis;
};
static_assert(sizeof(tNachricht16) == 16);
void ErgebnisLoeschen(tNachricht16& n);
void Nachricht16Kopieren(const tNachricht16& quelle, tNachricht16& ziel);
inline uint8_t Nicht(uint8_t b) { return b ? 0 : 1; }
inline bool IstEins(uint8_t b) { return b == 1; }
inline bool IstZwei(uint8_t b) { return b == 2; }
inline bool FlagsEinsOderZwei(uint32_t flags) { return (flags & 6) != 0; }

// ---- ids --------------------------------------------------------------------------------------
bool GUIDGesetzt(const GUID& g);
bool GUIDGleich(const GUID& a, const GUID& b);
int GUIDVergleichen(const GUID& a, const GUID& b);
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"; an all-zero id gives "" and false. Buffer >= 39.
bool GUIDAlsText(const GUID& g, char* puffer);
bool GUIDAusText(const char* text, GUID& g);
void GUIDNeu(GUID& g);

// Starts the hatch library's catalogue from the file; the program-wide hatches-ready flag follows.
// Without the library (bound by name) it fails.
bool SchraffurenLaden(const char* datei);
bool SchraffurenBereit();

// ---- light settings of the real-time light and shadow calculation (37 bytes stored) ----------
struct tLichtFlaeche {
  uint8_t Beleuchten = 0, Beschatten = 0, GlobaleDichte = 0;
  float Abtastdichte = 0;
};
struct tLichtEinstellungen {
  uint8_t NurNachAufforderung = 0, BeimUmschalten = 0, ImProjektSpeichern = 0, SchattenpinselRaeume = 0;
  uint8_t AuchGelaende = 0, NurAussenwaende = 0;
  tLichtFlaeche Boden, Decke, Waende;
  uint8_t LSGlobalVerwenden = 0;
  int32_t LSOneDirSampleCnt = 0;
  float LSSize = 0;
  uint8_t LSNurEigenenRaum = 0;
};
constexpr size_t kLichtEinstellungenGroesse = 37;
void LichtEinstellungenSchreiben(const tLichtEinstellungen& l, uint8_t out[kLichtEinstellungenGroesse]);
bool LichtEinstellungenLesen(const uint8_t* p, size_t n, tLichtEinstellungen& l);
void LichtVoreinstellung(int preset, tLichtEinstellungen& l);
bool LichtEinstellungenGleich(const tLichtEinstellungen& a, const tLichtEinstellungen& b);

// ---- small helpers ------------------------------------------------------------------------------
uint8_t PalettenPosition(uint8_t code);
void MassOptionenSetzen(uint16_t wert, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t out[8]);
struct tBildschirmmodus {
  int32_t Breite, Hoehe, Bits;
};
void Bildschirmmodus(tBildschirmmodus& m);
void BildschirmmodusText(const tBildschirmmodus& m, char* puffer, size_t groesse);

// ---- the render library's material pick -----------------------------------------------------
// The 1164-byte request record of the pick; the caller fills the leading seven fields, the pick
// fills the results. Handles travel as 32-bit values, as the record holds them.
constexpr size_t kPickAnfrageGroesse = 1164;
struct tPickAnfrage {
  uint8_t Bytes[kPickAnfrageGroesse];
};
struct tPickErgebnis {
  uint32_t Werte[3];
  uint32_t Wert4, Wert5;
  uint8_t Daten[64];
  uint32_t Ab112[5];  // the words at offsets 112, 116, 120, 124 and 128
  uint32_t Wert136;
};
void PickAnfrageVorbereiten(tPickAnfrage& a, uint32_t welt, uint32_t wert, uint32_t listen, float x, float y,
                            uint32_t flag1, uint32_t flag2);
void PickErgebnisHolen(const tPickAnfrage& a, tPickErgebnis& e);

// ---- libraries bound by name at run time ---------------------------------------------------------
// The catalogue explorer's path settings, passed on only when its library is already loaded
// and has the entry; otherwise nothing happens.
using tExplorerRueckruf = void(__cdecl*)();
void ExplorerSpezialordnerSetzen(const char* ordner, int32_t wert1, int32_t wert2, tExplorerRueckruf rueckruf1,
                                 tExplorerRueckruf rueckruf2);
void ExplorerAlternativePfadeSetzen(const char* pfad1, const char* pfad2, const char* pfad3);
// The stair library's new outline of a polygonal stair; 0 when the library or entry is missing.
int32_t TreppenPolygonSetzen(void* treppe, int32_t modus, int32_t anzahl, const float* punkte);
// The module names the helpers above look for.
constexpr const char* kExplorerBibliothek = "OvExplDB.dll";
constexpr const char* kTreppenBibliothek = "OvAusb.dll";

// ---- database references: "*DBID*" "*" three hex numbers each followed by "*", optional id text -
struct tDBReferenz {
  uint32_t Worte[4] = {0, 0, 0, 0};
};
// Writes into `puffer` (at least 80 bytes); answers the buffer.
char* DBIDAlsText(const tDBReferenz& r, const GUID& id, char* puffer);
bool DBIDAusText(const char* text, tDBReferenz& r, GUID& id);
