// Thin helpers over the platform's window, drawing and resource interfaces: packed points,
// coordinates, time records, text output, ellipses, input state, menus, handle release,
// resource loading with reports, the nested hourglass and fills.
#pragma once
#include <windows.h>
#include <cstdint>

// ---- points and rectangles --------------------------------------------------------------------
POINT SmallPointNachPoint(int32_t gepackt);
int32_t PointNachSmallPoint(POINT p);
RECT SmallRectNachRect(int32_t a, int32_t b);
void RectNachSmallRect(const RECT& r, int32_t& a, int32_t& b);
void MachePoint(int32_t x, int32_t y, POINT& p);
void MacheRect(int32_t l, int32_t t, int32_t r, int32_t b, RECT& rect);
int PunkteUmrechnenKlein(HWND von, HWND nach, int32_t* punkte, int32_t n);
void ScreenNachClientKlein(HWND fenster, int32_t& punkt);
void ScreenNachClient(HWND fenster, POINT p, POINT& ergebnis);
void ClientNachScreen(HWND fenster, POINT p, POINT& ergebnis);
bool ClipRechteckSetzen(HDC dc, const RECT& r);
float AbstandQuadratPunkte(POINT a, POINT b);
bool AusserhalbDoppelklick(POINT a, POINT b);

// ---- time -------------------------------------------------------------------------------------
// Dates as days since 30 Dec 1899 with the time of day as fraction (the run-time's date-time).
void DatumZeitNachSystemTime(SYSTEMTIME& st, double t);
double SystemTimeNachDatumZeit(const SYSTEMTIME& st);  // out-of-range days roll over
double ZeitspanneInTagen(double h, double min, double s, double ms);
bool SystemTimeNormieren(SYSTEMTIME& st);

// ---- drawing ----------------------------------------------------------------------------------
bool ZeichenweiseAusgabeSetzen(bool an);
bool TextAusgabe(HDC dc, int x, int y, const char* text, int n);
bool DCGueltig(HDC dc);
bool EllipseZeichnen(HDC dc, float cx, float cy, float rx, float ry, float winkel);
bool EllipseFuellen(HDC dc, float cx, float cy, float rx, float ry, float winkel);
bool RahmenFuellen(HDC dc, const RECT& aussen, const RECT& innen, HBRUSH pinsel);
bool BitmapKacheln(HDC dc, const RECT& r, int dx, int dy, HBITMAP bitmap);
COLORREF AufgehellteFarbe(COLORREF c);
COLORREF AbgedunkelteFarbe(COLORREF c);
int32_t ZweiDrittel(int32_t x);

// ---- input state and windows -------------------------------------------------------------------
bool TasteGedrueckt(int taste);
bool LinkeMaustasteGedrueckt();
bool RechteMaustasteGedrueckt();
bool FensterZerstoeren(HWND& fenster);
// The nested hourglass: answers the cursor saved at the first level.
HCURSOR Sanduhr(bool an);
bool SanduhrErneuern();
void SanduhrSperre(bool an);
void SanduhrZuruecksetzen();
int SanduhrTiefe();
HCURSOR SetzeCursor(HCURSOR cursor);

// ---- menus and handles -------------------------------------------------------------------------
bool MenuepunktAktivieren(HMENU menu, UINT id, bool an);
bool MenuepunktHaken(HMENU menu, UINT id, bool an);
int MenuePositionZuID(HMENU menu, UINT id);
void MenueFreigeben(HMENU& menu);
bool GDIObjektFreigeben(HGDIOBJ& objekt);
void DCFreigeben(HDC& dc);
void IconFreigeben(HICON& icon);
// The brush of a fill pattern style: 6 none (hollow), 7 solid, else a GDI hatch style 0..5.
HBRUSH PinselAusStil(int32_t stil, COLORREF farbe);

// ---- resources ----------------------------------------------------------------------------------
// A missing resource is reported through the report function and nil answered: the program
// goes on without it. The report function defaults to the debug output.
using tRessourcenMelder = void (*)(const char* text);
tRessourcenMelder RessourcenMelderSetzen(tRessourcenMelder melder);
HBITMAP LadeBitmap(int id);
HMENU LadeMenue(int id);
HCURSOR LadeCursor(int id);
HGLOBAL LadeResource(LPCSTR name, LPCSTR typ);

// ---- libraries of the program folder ------------------------------------------------------------
// Loads a library from the program folder only, never from the search path; nil when absent.
HMODULE ProgrammordnerBibliothek(const char* datei);
// An entry point by name; nil when the module or the entry is missing.
template <class F> F Einsprung(HMODULE modul, const char* name) {
    return modul ? reinterpret_cast<F>(reinterpret_cast<void (*)()>(::GetProcAddress(modul, name))) : nullptr;
}

// ---- outside assistants -------------------------------------------------------------------------
bool AssistentVerfuegbar();
bool AssistentLaden(const char* eintrag, HMODULE& modul, FARPROC& einsprung);
void ProjektAssistentStarten();
void GrundrissAssistentStarten();

// ---- 2D fill record ------------------------------------------------------------------------------
#pragma pack(push, 1)
struct tFuellung2D {
  uint8_t Art;          // 0 none, 1 solid, 2 hatched
  int32_t Stil;         // hatch style 0..5
  int32_t Farbe;        // platform colour
  uint8_t Eins;         // 1
  int32_t Hintergrund;  // white
  uint8_t Null;         // 0
  uint8_t Reserve[16];
};
#pragma pack(pop)
static_assert(sizeof(tFuellung2D) == 31);
// Model fill type: 0 none, 1..6 hatch styles 0..5, 7 solid. Colours as float triples 0..1.
void FuellungInEigenschaften2D(tFuellung2D& f, const float farbe[3], int32_t typ);
void FuellungAusEigenschaften2D(const tFuellung2D& f, float farbe[3], int32_t& typ);

// ---- further helpers ----------------------------------------------------------------------------
void CursorPosition(POINT& p);
int32_t MeldungsPosition();
bool ViewportUrsprungSetzen(HDC dc, int x, int y);
bool PunktImFenster(LPARAM gepackterPunkt, HWND fenster);
void SystemTimePlus(const SYSTEMTIME& st, bool plusStunde, SYSTEMTIME& ergebnis, double tage);
void SystemTimeMinus(const SYSTEMTIME& st, bool plusStunde, SYSTEMTIME& ergebnis, double tage);
// The short date text of year, month and day; "-" for an invalid date. Buffer >= 64.
void DatumAlsText(const SYSTEMTIME& st, char* ziel, size_t groesse);
// A font record with 16-bit fields (Windows 3 layout) widened to the platform's.
#pragma pack(push, 1)
struct tLogFont16 {
  int16_t Hoehe, Breite, Neigung, Ausrichtung, Gewicht;
  uint8_t Kursiv, Unterstrichen, Durchgestrichen, Zeichensatz, Ausgabe, Clip, Qualitaet, PitchFamilie;
  char Name[32];
};
#pragma pack(pop)
void LogFont16NachLogFont(const tLogFont16& f16, LOGFONTA& f);
bool TextAusdehnung(HDC dc, const char* text, int n, SIZE& groesse, HFONT schrift);
void MoveToPunkt(HDC dc, POINT p);
bool LineToPunkt(HDC dc, POINT p);
bool BitmapKachelnEinfach(HDC dc, const RECT& r, HBITMAP bitmap);
HPALETTE PaletteKopieren(HPALETTE palette);
void MausAnstossen();
bool IstWindowsNT();
void AlleFensterAktualisieren(HWND fenster);
bool HoleGDIObjekt(HGDIOBJ objekt, int groesse, void* puffer);
// The window-theme entry of the theme library, bound only on platform version 5.1.
void ThemaInitialisieren();
FARPROC ThemaEinsprung();

// Point-list headers handed to the outside solid library: 16 bytes {count 1, value, lists, extra}.
struct tSolidPunktliste {
  int32_t Anzahl;
  int32_t Wert;
  void** Listen;     // one entry: a block of counts[i] records of 12 bytes
  int32_t* Extra;    // holds counts[i]
};
bool SolidPunktlistenAnlegen(int32_t n, int32_t wert, const int32_t* anzahlen, tSolidPunktliste*& liste);
void SolidPunktlistenFreigeben(tSolidPunktliste& kopf);
bool SolidListenkoepfeFreigeben(int32_t n, tSolidPunktliste*& liste);
