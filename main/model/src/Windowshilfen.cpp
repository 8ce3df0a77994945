// Thin helpers over the platform's window, drawing and resource interfaces.
#include "Windowshilfen.h"
#include "GeclipptZeichnen.h"
#include "Texte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

bool g_perCharacter = false;
int g_hourglassDepth = 0;
int g_hourglassBlock = 0;
HCURSOR g_savedCursor = nullptr;
tRessourcenMelder g_melder = nullptr;

int LimitedWindowshilfen(double v) {
  constexpr double kLimit = 33554431.0;
  if (v > kLimit) v = kLimit;
  if (v < -kLimit) v = -kLimit;
  return static_cast<int>(std::lround(v));
}

void Report(const char* format, int id) {
  char text[128];
  snprintf(text, sizeof text, format, static_cast<unsigned>(id), id);
  if (g_melder) g_melder(text);
  else OutputDebugStringA(text);
}

// Days since 30 Dec 1899 of a calendar date (proleptic Gregorian).
double DaysOf(int y, int m, int d) {
  // Days from civil, shifted to the run-time's epoch.
  y -= m <= 2;
  int era = (y >= 0 ? y : y - 399) / 400;
  int yoe = y - era * 400;
  int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  long days1970 = static_cast<long>(era) * 146097 + doe - 719468;
  return static_cast<double>(days1970 + 25569);
}

void CivilOf(long days, int& y, int& m, int& d) {
  long z = days - 25569 + 719468;
  long era = (z >= 0 ? z : z - 146096) / 146097;
  long doe = z - era * 146097;
  long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

POINT SmallPointNachPoint(int32_t p) {
  return POINT{static_cast<int16_t>(p & 0xFFFF), static_cast<int16_t>((static_cast<uint32_t>(p) >> 16) & 0xFFFF)};
}

int32_t PointNachSmallPoint(POINT p) {
  return static_cast<int32_t>((static_cast<uint32_t>(static_cast<uint16_t>(p.y)) << 16) | static_cast<uint16_t>(p.x));
}

RECT SmallRectNachRect(int32_t a, int32_t b) {
  POINT p = SmallPointNachPoint(a), q = SmallPointNachPoint(b);
  return RECT{p.x, p.y, q.x, q.y};
}

void RectNachSmallRect(const RECT& r, int32_t& a, int32_t& b) {
  a = PointNachSmallPoint(POINT{r.left, r.top});
  b = PointNachSmallPoint(POINT{r.right, r.bottom});
}

void MachePoint(int32_t x, int32_t y, POINT& p) { p = POINT{x, y}; }
void MacheRect(int32_t l, int32_t t, int32_t r, int32_t b, RECT& rect) { rect = RECT{l, t, r, b}; }

int PunkteUmrechnenKlein(HWND von, HWND nach, int32_t* punkte, int32_t n) {
  if (n <= 0 || !punkte) return 0;
  std::vector<POINT> tmp(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) tmp[i] = SmallPointNachPoint(punkte[i]);
  int r = MapWindowPoints(von, nach, tmp.data(), static_cast<UINT>(n));
  for (int32_t i = 0; i < n; ++i) punkte[i] = PointNachSmallPoint(tmp[i]);
  return r;
}

void ScreenNachClientKlein(HWND fenster, int32_t& punkt) {
  POINT p = SmallPointNachPoint(punkt);
  ScreenToClient(fenster, &p);
  punkt = PointNachSmallPoint(p);
}

void ScreenNachClient(HWND fenster, POINT p, POINT& e) {
  e = p;
  ScreenToClient(fenster, &e);
}

void ClientNachScreen(HWND fenster, POINT p, POINT& e) {
  e = p;
  ClientToScreen(fenster, &e);
}

bool ClipRechteckSetzen(HDC dc, const RECT& r) {
  HRGN rgn = CreateRectRgnIndirect(&r);
  if (!rgn) return false;
  bool ok = SelectClipRgn(dc, rgn) != ERROR;
  DeleteObject(rgn);
  return ok;
}

float AbstandQuadratPunkte(POINT a, POINT b) {
  float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y);
  return dx * dx + dy * dy;
}

bool AusserhalbDoppelklick(POINT a, POINT b) {
  return std::abs(a.x - b.x) > GetSystemMetrics(SM_CXDOUBLECLK) || std::abs(a.y - b.y) > GetSystemMetrics(SM_CYDOUBLECLK);
}

void DatumZeitNachSystemTime(SYSTEMTIME& st, double t) {
  long days = static_cast<long>(std::floor(t));
  int y, m, d;
  CivilOf(days, y, m, d);
  double frac = t - static_cast<double>(days);
  long ms = std::lround(frac * 86400000.0);
  st.wYear = static_cast<WORD>(y);
  st.wMonth = static_cast<WORD>(m);
  st.wDay = static_cast<WORD>(d);
  st.wDayOfWeek = static_cast<WORD>(((days - 1) % 7 + 7) % 7);  // 30 Dec 1899 was a Saturday
  st.wHour = static_cast<WORD>(ms / 3600000);
  st.wMinute = static_cast<WORD>(ms / 60000 % 60);
  st.wSecond = static_cast<WORD>(ms / 1000 % 60);
  st.wMilliseconds = static_cast<WORD>(ms % 1000);
}

double ZeitspanneInTagen(double h, double min, double s, double ms) { return (((ms / 1000 + s) / 60 + min) / 60 + h) / 24; }

double SystemTimeNachDatumZeit(const SYSTEMTIME& st) {
  return DaysOf(st.wYear, st.wMonth, 1) + (st.wDay - 1) + ZeitspanneInTagen(st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
}

bool SystemTimeNormieren(SYSTEMTIME& st) {
  SYSTEMTIME n;
  DatumZeitNachSystemTime(n, SystemTimeNachDatumZeit(st));
  n.wDayOfWeek = st.wDayOfWeek;
  bool changed = memcmp(&n, &st, sizeof n) != 0;
  DatumZeitNachSystemTime(st, SystemTimeNachDatumZeit(st));
  return changed;
}

bool ZeichenweiseAusgabeSetzen(bool an) {
  bool old = g_perCharacter;
  g_perCharacter = an;
  return old;
}

bool TextAusgabe(HDC dc, int x, int y, const char* text, int n) {
  if (!text) return false;
  if (!g_perCharacter || n < 2) return TextOutA(dc, x, y, text, n) != FALSE;
  UINT align = GetTextAlign(dc);
  SetTextAlign(dc, align | TA_UPDATECP);
  POINT before;
  MoveToEx(dc, x, y, &before);
  bool ok = true;
  for (int i = 0; i < n && ok; ++i) ok = TextOutA(dc, 0, 0, text + i, 1) != FALSE;
  MoveToEx(dc, before.x, before.y, nullptr);
  SetTextAlign(dc, align);
  return ok;
}

bool DCGueltig(HDC dc) {
  SIZE s;
  return dc && GetTextExtentPoint32A(dc, "Dummy", 1, &s);
}

namespace {

// 108 steps: each quarter cut into thirds three times.
void EllipsePoints(float cx, float cy, float rx, float ry, float winkel, std::vector<POINT>& out) {
  double ax = rx * std::cos(winkel), ay = rx * std::sin(winkel);
  double bx = -ry * std::sin(winkel), by = ry * std::cos(winkel);
  out.clear();
  out.reserve(109);
  for (int i = 0; i <= 108; ++i) {
    double t = 2 * 3.14159265358979323846 * i / 108;
    out.push_back(POINT{LimitedWindowshilfen(cx + ax * std::cos(t) + bx * std::sin(t)), LimitedWindowshilfen(cy - ay * std::cos(t) - by * std::sin(t))});
  }
}

}  // namespace

bool EllipseZeichnen(HDC dc, float cx, float cy, float rx, float ry, float winkel) {
  std::vector<POINT> p;
  EllipsePoints(cx, cy, rx, ry, winkel, p);
  bool ok = true;
  for (int q = 0; q < 4; ++q) {
    MoveToEx(dc, p[q * 27].x, p[q * 27].y, nullptr);
    for (int i = 1; i <= 27; ++i) ok = LineTo(dc, p[q * 27 + i].x, p[q * 27 + i].y) && ok;
  }
  return ok;
}

bool EllipseFuellen(HDC dc, float cx, float cy, float rx, float ry, float winkel) {
  std::vector<POINT> p;
  EllipsePoints(cx, cy, rx, ry, winkel, p);
  // The end points of the 108 steps, all but the last (which closes the ring).
  return PolygonGeclippt(dc, p.data() + 1, 107);
}

bool RahmenFuellen(HDC dc, const RECT& o, const RECT& i, HBRUSH b) {
  const RECT parts[4] = {{o.left, o.top, o.right, i.top},
                         {i.right, i.top, o.right, i.bottom},
                         {o.left, i.top, i.left, i.bottom},
                         {o.left, i.bottom, o.right, o.bottom}};
  bool ok = true;
  for (const RECT& r : parts)
    if (r.right > r.left && r.bottom > r.top) ok = FillRect(dc, &r, b) && ok;
  return ok;
}

bool BitmapKacheln(HDC dc, const RECT& r, int dx, int dy, HBITMAP bitmap) {
  BITMAP bm{};
  if (!bitmap || !GetObjectA(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) return false;
  HDC mem = CreateCompatibleDC(dc);
  if (!mem) return false;
  HGDIOBJ old = SelectObject(mem, bitmap);
  int w = bm.bmWidth, h = bm.bmHeight;
  for (int y = r.top; y < r.bottom;) {
    int sy = ((y + dy) % h + h) % h, ch = std::min<int>(h - sy, r.bottom - y);
    for (int x = r.left; x < r.right;) {
      int sx = ((x + dx) % w + w) % w, cw = std::min<int>(w - sx, r.right - x);
      BitBlt(dc, x, y, cw, ch, mem, sx, sy, SRCCOPY);
      x += cw;
    }
    y += ch;
  }
  SelectObject(mem, old);
  DeleteDC(mem);
  return true;
}

COLORREF AufgehellteFarbe(COLORREF c) { return ((c >> 2) & 0x3F3F3F) | 0xC0C0C0; }
COLORREF AbgedunkelteFarbe(COLORREF c) {
  return RGB(GetRValue(c) * 2 / 3, GetGValue(c) * 2 / 3, GetBValue(c) * 2 / 3);
}
int32_t ZweiDrittel(int32_t x) { return x * 2 / 3; }

bool TasteGedrueckt(int taste) { return GetAsyncKeyState(taste) < 0; }
bool LinkeMaustasteGedrueckt() { return TasteGedrueckt(GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON); }
bool RechteMaustasteGedrueckt() { return TasteGedrueckt(GetSystemMetrics(SM_SWAPBUTTON) ? VK_LBUTTON : VK_RBUTTON); }

bool FensterZerstoeren(HWND& fenster) {
  bool ok = !fenster || DestroyWindow(fenster);
  fenster = nullptr;
  return ok;
}

HCURSOR Sanduhr(bool an) {
  if (g_hourglassBlock > 0) return GetCursor();
  if (an) {
    HCURSOR current = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    if (g_hourglassDepth == 0) g_savedCursor = current;
    ++g_hourglassDepth;
  } else if (g_hourglassDepth > 0) {
    if (g_hourglassDepth == 1) SetCursor(g_savedCursor);
    --g_hourglassDepth;
  }
  return g_savedCursor;
}

bool SanduhrErneuern() {
  if (g_hourglassDepth <= 0) return false;
  SetCursor(LoadCursorA(nullptr, IDC_WAIT));
  return true;
}

void SanduhrSperre(bool an) { g_hourglassBlock += an ? 1 : -1; }
void SanduhrZuruecksetzen() { g_hourglassDepth = g_hourglassBlock = 0; }
int SanduhrTiefe() { return g_hourglassDepth; }

HCURSOR SetzeCursor(HCURSOR cursor) {
  if (g_hourglassDepth > 0) {
    HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
    SetCursor(wait);
    return wait;
  }
  SetCursor(cursor);
  return cursor;
}

bool MenuepunktAktivieren(HMENU menu, UINT id, bool an) {
  return EnableMenuItem(menu, id, MF_BYCOMMAND | (an ? MF_ENABLED : MF_GRAYED)) != 0;
}

bool MenuepunktHaken(HMENU menu, UINT id, bool an) {
  return CheckMenuItem(menu, id, MF_BYCOMMAND | (an ? MF_CHECKED : MF_UNCHECKED)) == MF_CHECKED;
}

int MenuePositionZuID(HMENU menu, UINT id) {
  if (!menu) return -1;
  for (int i = 0; i < GetMenuItemCount(menu); ++i)
    if (GetMenuItemID(menu, i) == id) return i;
  return -1;
}

void MenueFreigeben(HMENU& m) {
  if (m) DestroyMenu(m);
  m = nullptr;
}

bool GDIObjektFreigeben(HGDIOBJ& o) {
  bool ok = !o || DeleteObject(o);
  o = nullptr;
  return ok;
}

void DCFreigeben(HDC& dc) {
  if (dc) DeleteDC(dc);
  dc = nullptr;
}

void IconFreigeben(HICON& icon) {
  if (icon) DestroyIcon(icon);
  icon = nullptr;
}

tRessourcenMelder RessourcenMelderSetzen(tRessourcenMelder melder) {
  tRessourcenMelder old = g_melder;
  g_melder = melder;
  return old;
}

HBITMAP LadeBitmap(int id) {
  HBITMAP b = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
  if (!b) Report("Konnte Bitmap %X(%d) nicht laden!", id);
  return b;
}

HMENU LadeMenue(int id) {
  HMENU m = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
  if (!m) Report("Konnte Men\xFC %0X(%d) nicht laden!", id);
  return m;
}

HCURSOR LadeCursor(int id) {
  HCURSOR c = LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
  if (!c) Report("Konnte Cursor %0X(%d) nicht laden!", id);
  return c;
}

HGLOBAL LadeResource(LPCSTR name, LPCSTR typ) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC r = FindResourceA(module, name, typ);
  return r ? LoadResource(module, r) : nullptr;
}

bool AssistentVerfuegbar() {
  static const bool available = [] {
    HMODULE m = LoadLibraryExA("PlanWiz.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (m) FreeLibrary(m);
    return m != nullptr;
  }();
  return available;
}

bool AssistentLaden(const char* eintrag, HMODULE& modul, FARPROC& einsprung) {
  modul = nullptr;
  einsprung = nullptr;
  if (AssistentVerfuegbar()) {
    modul = LoadLibraryA("PlanWiz.dll");
    if (modul) einsprung = GetProcAddress(modul, eintrag);
    if (modul && !einsprung) {
      FreeLibrary(modul);
      modul = nullptr;
    }
  }
  if (!einsprung) MessageBeep(MB_ICONHAND);
  return einsprung != nullptr;
}

namespace {
void RunAssistant(const char* entry) {
  HMODULE m;
  FARPROC f;
  if (!AssistentLaden(entry, m, f)) return;
  try {
    reinterpret_cast<void (*)()>(reinterpret_cast<void (*)()>(f))();
  } catch (...) {
  }
  FreeLibrary(m);
}
}  // namespace

void ProjektAssistentStarten() { RunAssistant("ProjektAssistent"); }
void GrundrissAssistentStarten() { RunAssistant("GrundrissAssistent"); }

void FuellungInEigenschaften2D(tFuellung2D& f, const float farbe[3], int32_t typ) {
  f = tFuellung2D{};
  f.Eins = 1;
  f.Null = 0;
  f.Hintergrund = 0xFFFFFF;
  auto channel = [](float v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255)); };
  f.Farbe = static_cast<int32_t>(RGB(channel(farbe[0]), channel(farbe[1]), channel(farbe[2])));
  if (typ == 7) f.Art = 1;
  else if (typ >= 1 && typ <= 6) {
    f.Art = 2;
    f.Stil = typ - 1;
  } else {
    f.Art = 0;
  }
}

void FuellungAusEigenschaften2D(const tFuellung2D& f, float farbe[3], int32_t& typ) {
  COLORREF c = static_cast<COLORREF>(f.Farbe);
  farbe[0] = GetRValue(c) / 255.f;
  farbe[1] = GetGValue(c) / 255.f;
  farbe[2] = GetBValue(c) / 255.f;
  typ = f.Art == 0 ? 0 : f.Art == 1 ? 7 : f.Stil + 1;
}

// ---- further helpers ----------------------------------------------------------------------------

namespace {
HMODULE g_themeLibrary = nullptr;
FARPROC g_themeEntry = nullptr;
}  // namespace

void CursorPosition(POINT& p) { GetCursorPos(&p); }

int32_t MeldungsPosition() {
  DWORD pos = GetMessagePos();
  return static_cast<int32_t>(pos);
}

bool ViewportUrsprungSetzen(HDC dc, int x, int y) { return SetViewportOrgEx(dc, x, y, nullptr) != FALSE; }

bool PunktImFenster(LPARAM gepackt, HWND fenster) {
  if (!fenster || !IsWindow(fenster) || IsIconic(fenster)) return false;
  POINT p{static_cast<int16_t>(LOWORD(gepackt)), static_cast<int16_t>(HIWORD(gepackt))};
  RECT c;
  GetClientRect(fenster, &c);
  if (!PtInRect(&c, p)) return false;
  POINT screen = p;
  ClientToScreen(fenster, &screen);
  return WindowFromPoint(screen) == fenster;
}

void SystemTimePlus(const SYSTEMTIME& st, bool plusStunde, SYSTEMTIME& e, double tage) {
  DatumZeitNachSystemTime(e, SystemTimeNachDatumZeit(st) + tage + (plusStunde ? 1.0 / 24 : 0));
}

void SystemTimeMinus(const SYSTEMTIME& st, bool plusStunde, SYSTEMTIME& e, double tage) {
  DatumZeitNachSystemTime(e, SystemTimeNachDatumZeit(st) - (tage + (plusStunde ? 1.0 / 24 : 0)));
}

void DatumAlsText(const SYSTEMTIME& st, char* ziel, size_t groesse) {
  SYSTEMTIME d{};
  d.wYear = st.wYear;
  d.wMonth = st.wMonth;
  d.wDay = st.wDay;
  if (!ziel || groesse == 0) return;
  if (GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &d, nullptr, ziel, static_cast<int>(groesse)) == 0)
    snprintf(ziel, groesse, "-");
}

void LogFont16NachLogFont(const tLogFont16& a, LOGFONTA& f) {
  f = LOGFONTA{};
  f.lfHeight = a.Hoehe;
  f.lfWidth = a.Breite;
  f.lfEscapement = a.Neigung;
  f.lfOrientation = a.Ausrichtung;
  f.lfWeight = a.Gewicht;
  f.lfItalic = a.Kursiv;
  f.lfUnderline = a.Unterstrichen;
  f.lfStrikeOut = a.Durchgestrichen;
  f.lfCharSet = a.Zeichensatz;
  f.lfOutPrecision = a.Ausgabe;
  f.lfClipPrecision = a.Clip;
  f.lfQuality = a.Qualitaet;
  f.lfPitchAndFamily = a.PitchFamilie;
  size_t n = strnlen(a.Name, 32);
  if (n > 31) n = 31;
  memcpy(f.lfFaceName, a.Name, n);
  f.lfFaceName[n] = 0;
}

bool TextAusdehnung(HDC dc, const char* text, int n, SIZE& groesse, HFONT schrift) {
  if (dc && GetTextExtentPoint32A(dc, text, n, &groesse)) return true;
  if (!dc || !schrift) return false;
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, schrift);
  bool ok = GetTextExtentPoint32A(screen, text, n, &groesse) != FALSE;
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return ok;
}

void MoveToPunkt(HDC dc, POINT p) { MoveToEx(dc, p.x, p.y, nullptr); }

bool LineToPunkt(HDC dc, POINT p) {
  POINT current;
  if (!GetCurrentPositionEx(dc, &current)) return false;
  POINT line[2] = {current, p};
  bool ok = PolylineGeclippt(dc, line, 2);
  MoveToEx(dc, p.x, p.y, nullptr);
  return ok;
}

bool BitmapKachelnEinfach(HDC dc, const RECT& r, HBITMAP bitmap) { return BitmapKacheln(dc, r, 0, 0, bitmap); }

HPALETTE PaletteKopieren(HPALETTE palette) {
  if (!palette) return nullptr;
  std::vector<uint8_t> buf(sizeof(LOGPALETTE) + 256 * sizeof(PALETTEENTRY));
  auto* lp = reinterpret_cast<LOGPALETTE*>(buf.data());
  lp->palVersion = 0x300;
  lp->palNumEntries = 256;
  GetPaletteEntries(palette, 0, 256, lp->palPalEntry);
  return CreatePalette(lp);
}

void MausAnstossen() {
  POINT p;
  GetCursorPos(&p);
  SetCursorPos(p.x ^ 1, p.y);
  SetCursorPos(p.x, p.y);
}

bool IstWindowsNT() {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
  return GetVersionExA(&v) && v.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

void AlleFensterAktualisieren(HWND fenster) {
  if (!fenster) return;
  UpdateWindow(fenster);
  EnumChildWindows(fenster, [](HWND c, LPARAM) -> BOOL { UpdateWindow(c); return TRUE; }, 0);
}

bool HoleGDIObjekt(HGDIOBJ objekt, int groesse, void* puffer) {
  return objekt && GetObjectA(objekt, groesse, puffer) == groesse;
}

void ThemaInitialisieren() {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
  if (!GetVersionExA(&v) || v.dwMajorVersion != 5 || v.dwMinorVersion != 1) return;
  g_themeLibrary = LoadLibraryA("uxtheme.dll");
  if (g_themeLibrary) g_themeEntry = GetProcAddress(g_themeLibrary, "SetWindowTheme");
}

FARPROC ThemaEinsprung() { return g_themeEntry; }

bool SolidPunktlistenAnlegen(int32_t n, int32_t wert, const int32_t* anzahlen, tSolidPunktliste*& liste) {
  liste = nullptr;
  if (n <= 0 || !anzahlen) return false;
  liste = static_cast<tSolidPunktliste*>(GlobalAlloc(GPTR, sizeof(tSolidPunktliste) * static_cast<size_t>(n)));
  if (!liste) return false;
  for (int32_t i = 0; i < n; ++i) {
    tSolidPunktliste& k = liste[i];
    k.Anzahl = 1;
    k.Wert = wert;
    k.Listen = static_cast<void**>(GlobalAlloc(GPTR, sizeof(void*)));
    if (k.Listen) k.Listen[0] = GlobalAlloc(GPTR, static_cast<size_t>(anzahlen[i] > 0 ? anzahlen[i] : 1) * 12);
    k.Extra = static_cast<int32_t*>(GlobalAlloc(GPTR, sizeof(int32_t)));
    if (k.Extra) *k.Extra = anzahlen[i];
  }
  return true;
}

void SolidPunktlistenFreigeben(tSolidPunktliste& k) {
  if (k.Listen) {
    for (int32_t i = 0; i < k.Anzahl; ++i)
      if (k.Listen[i]) GlobalFree(k.Listen[i]);
    GlobalFree(k.Listen);
  }
  if (k.Extra) GlobalFree(k.Extra);
  k = tSolidPunktliste{};
}

bool SolidListenkoepfeFreigeben(int32_t n, tSolidPunktliste*& liste) {
  if (!liste) return true;
  for (int32_t i = 0; i < n; ++i) SolidPunktlistenFreigeben(liste[i]);
  bool ok = GlobalFree(liste) == nullptr;
  liste = nullptr;
  return ok;
}

HMODULE ProgrammordnerBibliothek(const char* datei) {
    const std::string pfad = ProgrammordnerDatei(datei);
    return ::GetFileAttributesA(pfad.c_str()) != INVALID_FILE_ATTRIBUTES ? ::LoadLibraryA(pfad.c_str()) : nullptr;
}

HBRUSH PinselAusStil(int32_t stil, COLORREF farbe) {
    if (stil == 6) return static_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
    if (stil == 7) return CreateSolidBrush(farbe);
    return CreateHatchBrush(std::clamp(stil, 0, 5), farbe);
}
