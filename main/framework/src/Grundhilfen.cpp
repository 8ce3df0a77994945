// Basic helpers: the 3D look's GDI objects and painting, angles, layers and id texts.
#include "Grundhilfen.h"
#include "GeclipptZeichnen.h"

#include "Owl.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Four-byte fields of the stored settings records, in the processor's (little-endian) order.
template <typename T>
void Feld4Schreiben(uint8_t* p, T v) {
  static_assert(sizeof(T) == 4);
  memcpy(p, &v, 4);
}
template <typename T>
T Feld4Lesen(const uint8_t* p) {
  static_assert(sizeof(T) == 4);
  T v;
  memcpy(&v, p, 4);
  return v;
}

tGrauRessourcen g_grau;
bool g_grauAngelegt = false;

struct GrauFreigabe {
  ~GrauFreigabe() {
    if (!g_grauAngelegt) return;
    for (HGDIOBJ o : {static_cast<HGDIOBJ>(g_grau.Graupinsel), static_cast<HGDIOBJ>(g_grau.Graupinsel2),
                      static_cast<HGDIOBJ>(g_grau.StiftHellgrau), static_cast<HGDIOBJ>(g_grau.StiftDunkelgrau),
                      static_cast<HGDIOBJ>(g_grau.StiftDunkler)})
      if (o) DeleteObject(o);
  }
} g_grauFreigabe;

void Line(HDC dc, HPEN pen, int x1, int y1, int x2, int y2) {
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  SelectObject(dc, old);
}

}  // namespace

HBRUSH MusterPinselAusBitmap(LPCSTR name) {
  HBITMAP bm = LoadBitmapA(ProgrammInstanz(), name);
  if (!bm) return nullptr;
  HBRUSH brush = CreatePatternBrush(bm);
  DeleteObject(bm);
  return brush;
}

void GrauRessourcenAnlegen() {
  if (g_grauAngelegt) return;
  g_grau.Graupinsel = MusterPinselAusBitmap("GrayingBitmap");
  g_grau.Graupinsel2 = MusterPinselAusBitmap("GrayingBitmap2");
  g_grau.Hellgrau = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  g_grau.StiftHellgrau = CreatePen(PS_SOLID, 1, RGB(0xC0, 0xC0, 0xC0));
  g_grau.StiftDunkelgrau = CreatePen(PS_SOLID, 1, RGB(0x80, 0x80, 0x80));
  g_grau.StiftDunkler = CreatePen(PS_SOLID, 1, RGB(0x40, 0x40, 0x40));
  g_grau.Schwarz = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  g_grau.StiftWeiss = static_cast<HPEN>(GetStockObject(WHITE_PEN));
  g_grau.StiftSchwarz = static_cast<HPEN>(GetStockObject(BLACK_PEN));
  g_grauAngelegt = true;
}

const tGrauRessourcen& GrauRessourcen() {
  GrauRessourcenAnlegen();
  return g_grau;
}

void KnopfflaecheFuellen(HDC dc, const RECT& r) {
  if (r.right > r.left && r.bottom > r.top) FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
}

void LinieZeichnenXY(HDC dc, int x1, int y1, int x2, int y2) { LinieZeichnen(dc, {x1, y1}, {x2, y2}); }

void DreieckFuellen(HDC dc, const POINT ecken[3], HBRUSH pinsel) {
  HGDIOBJ alt = SelectObject(dc, pinsel);
  PolygonGeclippt(dc, ecken, 3);
  SelectObject(dc, alt);
}

void Umriss(HDC dc, const RECT& r) {
  POINT p[5] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}, {r.left, r.top}};
  Polyline(dc, p, 5);
}

void Rahmen3D(HDC dc, const RECT& rect, int art, int stufen) {
  RECT r = rect;
  HPEN hi = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
  HPEN sh = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  const tGrauRessourcen& g = GrauRessourcen();
  HPEN topLeft = art == 0 ? hi : art == 1 ? sh : g.StiftWeiss;
  HPEN bottomRight = art == 0 ? sh : art == 1 ? hi : g.StiftDunkelgrau;
  for (int i = 0; i < stufen && r.right - r.left > 1 && r.bottom - r.top > 1; ++i) {
    Line(dc, topLeft, r.left, r.bottom - 1, r.left, r.top);
    Line(dc, topLeft, r.left, r.top, r.right - 1, r.top);
    Line(dc, bottomRight, r.right - 1, r.top, r.right - 1, r.bottom - 1);
    Line(dc, bottomRight, r.right - 1, r.bottom - 1, r.left - 1, r.bottom - 1);
    InflateRect(&r, -1, -1);
  }
  DeleteObject(hi);
  DeleteObject(sh);
}

void Rahmen3DVertieft(HDC dc, const RECT& r) {
  RECT edge = r;
  DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
}

RECT KnopfRand() { return RECT{2, 1, 2, 2}; }

void KnopfMalen(HDC dc, HDC bildDc, HICON icon, const RECT& r, int breite, int hoehe, int bildX, int bildY,
                int zustand, bool weiss, bool aktiv, bool rahmen) {
  HBRUSH face = (weiss && aktiv && !icon) ? static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)) : GetSysColorBrush(COLOR_BTNFACE);
  FillRect(dc, &r, face);
  const tGrauRessourcen& g = GrauRessourcen();
  if (rahmen) {
    bool pressed = zustand != 0;
    HPEN outerTL = pressed ? g.StiftSchwarz : g.StiftWeiss;
    HPEN outerBR = pressed ? g.StiftWeiss : g.StiftSchwarz;
    Line(dc, outerTL, r.left, r.bottom - 1, r.left, r.top);
    Line(dc, outerTL, r.left, r.top, r.right - 1, r.top);
    Line(dc, outerBR, r.right - 1, r.top, r.right - 1, r.bottom - 1);
    Line(dc, outerBR, r.right - 1, r.bottom - 1, r.left - 1, r.bottom - 1);
    Line(dc, g.StiftHellgrau, r.right - 2, r.top + 1, r.right - 2, r.bottom - 2);
    Line(dc, g.StiftHellgrau, r.right - 2, r.bottom - 2, r.left, r.bottom - 2);
  }
  int x = r.left + 2, y = r.top + 1;
  if (icon) {
    DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon), 0, x, y, breite, hoehe,
               DST_ICON | (aktiv ? DSS_NORMAL : DSS_DISABLED));
  } else if (bildDc) {
    if (aktiv) {
      BitBlt(dc, x, y, breite, hoehe, bildDc, bildX, bildY, SRCCOPY);
    } else {
      HGDIOBJ old = SelectObject(dc, g.Graupinsel ? g.Graupinsel : GetStockObject(GRAY_BRUSH));
      BitBlt(dc, x, y, breite, hoehe, bildDc, bildX, bildY, 0x00A803A9);
      SelectObject(dc, old);
    }
  }
}

double GradInRad(double x) { return x * 0.017453292519943295; }
double RadInGrad(double x) { return x * 57.29577951308232; }
double ArcTan2(double y, double x) { return std::atan2(y, x); }
double Tangens(double winkel) { return std::tan(winkel); }
float KomplementwinkelAusSteigung(float lauf, float steigung) {
  return static_cast<float>(1.5707963267948966 - std::atan(static_cast<double>(lauf) / steigung));
}
float HoeheAusWinkel(float lauf, float winkel) {
  return static_cast<float>(lauf / std::tan(1.5707963267948966 - static_cast<double>(winkel)));
}
void Vektor4Negieren(float v[4]) {
  for (int i = 0; i < 4; ++i) v[i] = -v[i];
}
void Single4Init(float v[4], float wert) {
  v[0] = wert;
  v[1] = v[2] = v[3] = 0;
}

bool SchichtenGleich(const tSchicht& a, const tSchicht& b) { return a.Art == b.Art && a.Dicke == b.Dicke; }

void SchichtKopieren(const tSchicht& quelle, uint8_t art, tSchicht& ziel, float dicke) {
  ziel = quelle;
  SchichtSetzenWennPositiv(ziel, art, dicke);
}

void SchichtenHolen2(const tSchichtTripel& t, tSchicht& a, tSchicht& b) {
  a = t.Schichten[0];
  b = t.Schichten[1];
}

void SchichtenHolen3(const tSchichtTripel& t, tSchicht& a, tSchicht& b, tSchicht& c) {
  SchichtenHolen2(t, a, b);
  c = t.Schichten[2];
}

void SchichtenSetzen3(const tSchicht& a, const tSchicht& b, const tSchicht& c, tSchichtTripel& t) {
  t.Schichten[0] = a;
  t.Schichten[1] = b;
  t.Schichten[2] = c;
}

void SchichtenStandard(tSchichtTripel& t) {
  for (tSchicht& s : t.Schichten) s = tSchicht{1, 0.015f};
}

bool PunkteGleich(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
int PunkteVergleichen(const POINT& a, const POINT& b) {
  if (a.x != b.x) return a.x < b.x ? -1 : 1;
  if (a.y != b.y) return a.y < b.y ? -1 : 1;
  return 0;
}
bool PunktPositiv(const POINT& p) { return p.x > 0 && p.y > 0; }
void ErgebnisLoeschen(tNachricht16& n) { n.Ergebnis = 0; }
void Nachricht16Kopieren(const tNachricht16& quelle, tNachricht16& ziel) {
  ziel = quelle;
  ziel.Ergebnis = 0;
}

void GUIDNeu(GUID& g) {
  if (FAILED(CoCreateGuid(&g))) g = GUID{};
}

namespace grundhilfen_schraffur {
bool g_bereit = false;
}

bool SchraffurenLaden(const char* datei) {
  using PFN_Init = int32_t (*)(const char*);
  HMODULE m = GetModuleHandleA("OvHatch.dll");
  if (!m) m = LoadLibraryA("OvHatch.dll");
  auto init = m ? reinterpret_cast<PFN_Init>(reinterpret_cast<void (*)()>(GetProcAddress(m, "OvHatchInitHatches")))
                : nullptr;
  grundhilfen_schraffur::g_bereit = init && init(datei ? datei : "") != -1;
  return grundhilfen_schraffur::g_bereit;
}

bool SchraffurenBereit() { return grundhilfen_schraffur::g_bereit; }

void KnopfMitTextMalen(HDC dc, HDC bildDc, HICON icon, const RECT& r, int breite, int hoehe, int, int, int zustand,
                       bool weiss, bool aktiv, HFONT schrift, const char* text, bool rahmen) {
  if (breite <= 0 || hoehe <= 0 || !bildDc) return;
  HDC kopieDc = CreateCompatibleDC(dc);
  HBITMAP kopie = CreateCompatibleBitmap(dc, breite, hoehe);
  if (!kopieDc || !kopie) {
    if (kopie) DeleteObject(kopie);
    if (kopieDc) DeleteDC(kopieDc);
    return;
  }
  HGDIOBJ altesBild = SelectObject(kopieDc, kopie);
  BitBlt(kopieDc, 0, 0, breite, hoehe, bildDc, 0, 0, SRCCOPY);
  HGDIOBJ alteSchrift = schrift ? SelectObject(kopieDc, schrift) : nullptr;
  const char* t = text ? text : "";
  SIZE s{};
  GetTextExtentPoint32A(kopieDc, t, static_cast<int>(std::strlen(t)), &s);
  SetBkMode(kopieDc, TRANSPARENT);
  SetTextColor(kopieDc, RGB(255, 255, 0));
  TextOutA(kopieDc, (breite - s.cx) / 2, hoehe - s.cy, t, static_cast<int>(std::strlen(t)));
  if (alteSchrift) SelectObject(kopieDc, alteSchrift);
  KnopfMalen(dc, kopieDc, icon, r, breite, hoehe, 0, 0, zustand, weiss, aktiv, rahmen);
  SelectObject(kopieDc, altesBild);
  DeleteObject(kopie);
  DeleteDC(kopieDc);
  const int innen = rahmen ? 1 : 0;
  HPEN gelb = CreatePen(PS_SOLID, 1, RGB(255, 255, 0));
  HGDIOBJ alterStift = SelectObject(dc, gelb);
  const POINT ecken[5] = {{r.left + 1 + innen, r.top + 1 + innen},
                          {r.right - 2 - innen, r.top + 1 + innen},
                          {r.right - 2 - innen, r.bottom - 2 - innen},
                          {r.left + 1 + innen, r.bottom - 2 - innen},
                          {r.left + 1 + innen, r.top + 1 + innen}};
  Polyline(dc, ecken, 5);
  SelectObject(dc, alterStift);
  DeleteObject(gelb);
}

void SchichtNormierenMit(tSchicht& s, uint8_t art, float vorgabe) {
  if (s.Dicke > 0) {
    if (s.Dicke < 0.005f) s.Dicke = 0.005f;
    if (s.Dicke > 0.4f) s.Dicke = 0.4f;
  } else {
    s.Art = art;
    s.Dicke = vorgabe;
  }
}

void SchichtNormieren(tSchicht& s) { SchichtNormierenMit(s, s.Art, 0.015f); }

void SchichtSetzen(uint8_t art, tSchicht& s, float dicke) {
  s.Art = art;
  s.Dicke = dicke;
  SchichtNormieren(s);
}

void SchichtSetzenWennPositiv(tSchicht& s, uint8_t art, float dicke) {
  if (dicke > 0) {
    s.Art = art;
    s.Dicke = dicke;
  }
  SchichtNormieren(s);
}

bool SchichtVorhanden(const tSchicht& s) { return s.Art != 0 && s.Dicke > 0; }

namespace {
void Words(const GUID& g, uint32_t w[4]) { memcpy(w, &g, 16); }
}  // namespace

bool GUIDGesetzt(const GUID& g) {
  uint32_t w[4];
  Words(g, w);
  return w[0] || w[1] || w[2] || w[3];
}

bool GUIDGleich(const GUID& a, const GUID& b) { return memcmp(&a, &b, 16) == 0; }

int GUIDVergleichen(const GUID& a, const GUID& b) {
  uint32_t x[4], y[4];
  Words(a, x);
  Words(b, y);
  for (int i = 0; i < 4; ++i)
    if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
  return 0;
}

bool GUIDAlsText(const GUID& g, char* puffer) {
  puffer[0] = 0;
  if (!GUIDGesetzt(g)) return false;
  const uint8_t* b = reinterpret_cast<const uint8_t*>(&g);
  auto le16 = [b](int o) { return static_cast<unsigned>(b[o] | (b[o + 1] << 8)); };
  uint32_t d1 = static_cast<uint32_t>(b[0] | (b[1] << 8) | (b[2] << 16)) | (static_cast<uint32_t>(b[3]) << 24);
  snprintf(puffer, 39, "{%08X-%04X-%04X-%04X-%02X%02X%02X%02X%02X%02X}", d1, le16(4), le16(6), le16(8), b[10], b[11],
           b[12], b[13], b[14], b[15]);
  return true;
}

bool GUIDAusText(const char* t, GUID& g) {
  memset(&g, 0, sizeof g);
  if (!t || strlen(t) != 38 || t[0] != '{' || t[37] != '}') return false;
  static const int groups[5][2] = {{1, 8}, {10, 4}, {15, 4}, {20, 4}, {25, 12}};
  for (int i = 0; i < 4; ++i)
    if (t[groups[i][0] + groups[i][1]] != '-') return false;
  uint8_t b[16] = {};
  auto hex = [](const char* p, int n, uint64_t& v) {
    v = 0;
    for (int i = 0; i < n; ++i) {
      char c = p[i];
      int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
      if (d < 0) return false;
      v = v * 16 + static_cast<uint64_t>(d);
    }
    return true;
  };
  uint64_t v;
  if (!hex(t + 1, 8, v)) return false;
  for (int i = 0; i < 4; ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
  for (int k = 0; k < 3; ++k) {
    if (!hex(t + groups[k + 1][0], 4, v)) return false;
    b[4 + 2 * k] = static_cast<uint8_t>(v);
    b[5 + 2 * k] = static_cast<uint8_t>(v >> 8);
  }
  for (int i = 0; i < 6; ++i) {
    if (!hex(t + 25 + 2 * i, 2, v)) return false;
    b[10 + i] = static_cast<uint8_t>(v);
  }
  memcpy(&g, b, 16);
  return true;
}

// ---- light settings -------------------------------------------------------------------------------

namespace {

// Stored layout, 37 bytes: 0..5 switches | 6, 13, 20 lighting, 7, 14, 21 shadows, 8, 15, 22 global
// density, 9, 16, 23 sample spacing (float) for floor, ceiling, walls | 27 LS global | 28 int32
// sample count | 32 float size | 36 own room only.
void PutSurface(uint8_t* p, const tLichtFlaeche& f) {
  p[0] = f.Beleuchten;
  p[1] = f.Beschatten;
  p[2] = f.GlobaleDichte;
  Feld4Schreiben<float>(p + 3, f.Abtastdichte);
}

void GetSurface(const uint8_t* p, tLichtFlaeche& f) {
  f.Beleuchten = p[0];
  f.Beschatten = p[1];
  f.GlobaleDichte = p[2];
  f.Abtastdichte = Feld4Lesen<float>(p + 3);
}

}  // namespace

void LichtEinstellungenSchreiben(const tLichtEinstellungen& l, uint8_t out[kLichtEinstellungenGroesse]) {
  memset(out, 0, kLichtEinstellungenGroesse);
  out[0] = l.NurNachAufforderung;
  out[1] = l.BeimUmschalten;
  out[2] = l.ImProjektSpeichern;
  out[3] = l.SchattenpinselRaeume;
  out[4] = l.AuchGelaende;
  out[5] = l.NurAussenwaende;
  PutSurface(out + 6, l.Boden);
  PutSurface(out + 13, l.Decke);
  PutSurface(out + 20, l.Waende);
  out[27] = l.LSGlobalVerwenden;
  int32_t n = l.LSOneDirSampleCnt;
  for (int i = 0; i < 4; ++i) out[28 + i] = static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * i));
  Feld4Schreiben<float>(out + 32, l.LSSize);
  out[36] = l.LSNurEigenenRaum;
}

bool LichtEinstellungenLesen(const uint8_t* p, size_t n, tLichtEinstellungen& l) {
  if (!p || n < kLichtEinstellungenGroesse) return false;
  tLichtEinstellungen r;
  r.NurNachAufforderung = p[0];
  r.BeimUmschalten = p[1];
  r.ImProjektSpeichern = p[2];
  r.SchattenpinselRaeume = p[3];
  r.AuchGelaende = p[4];
  r.NurAussenwaende = p[5];
  GetSurface(p + 6, r.Boden);
  GetSurface(p + 13, r.Decke);
  GetSurface(p + 20, r.Waende);
  r.LSGlobalVerwenden = p[27];
  r.LSOneDirSampleCnt = static_cast<int32_t>(p[28] | (p[29] << 8) | (p[30] << 16) | (static_cast<uint32_t>(p[31]) << 24));
  r.LSSize = Feld4Lesen<float>(p + 32);
  r.LSNurEigenenRaum = p[36];
  l = r;
  return true;
}

void LichtVoreinstellung(int preset, tLichtEinstellungen& l) {
  static const float dichte[6][3] = {{0.1f, 0.1f, 0.1f},     {0.05f, 0.1f, 0.05f},   {0.03f, 0.05f, 0.03f},
                                     {0.02f, 0.03f, 0.02f},  {0.015f, 0.02f, 0.015f}, {0.01f, 0.01f, 0.01f}};
  static const int32_t anzahl[6] = {1, 1, 3, 3, 5, 14};
  static const float groesse[6] = {0.f, 0.f, 0.1f, 0.1f, 0.15f, 0.2f};
  static const uint8_t eigen[6] = {1, 1, 1, 1, 0, 0};
  if (preset < 0 || preset > 5) return;
  l = tLichtEinstellungen{};
  l.NurNachAufforderung = 1;
  l.BeimUmschalten = 0;
  l.ImProjektSpeichern = 1;
  l.SchattenpinselRaeume = 1;
  tLichtFlaeche* f[3] = {&l.Boden, &l.Decke, &l.Waende};
  for (int i = 0; i < 3; ++i) *f[i] = tLichtFlaeche{1, 1, 1, dichte[preset][i]};
  if (preset == 0) l.Decke.Beleuchten = l.Decke.Beschatten = 0;
  l.LSGlobalVerwenden = 1;
  l.LSOneDirSampleCnt = anzahl[preset];
  l.LSSize = groesse[preset];
  l.LSNurEigenenRaum = eigen[preset];
}

bool LichtEinstellungenGleich(const tLichtEinstellungen& a, const tLichtEinstellungen& b) {
  if (a.LSNurEigenenRaum != b.LSNurEigenenRaum || a.LSGlobalVerwenden != b.LSGlobalVerwenden) return false;
  if (a.LSGlobalVerwenden && (a.LSOneDirSampleCnt != b.LSOneDirSampleCnt || a.LSSize != b.LSSize)) return false;
  const tLichtFlaeche* x[3] = {&a.Boden, &a.Decke, &a.Waende};
  const tLichtFlaeche* y[3] = {&b.Boden, &b.Decke, &b.Waende};
  for (int i = 0; i < 3; ++i) {
    if (x[i]->Beleuchten != y[i]->Beleuchten) return false;
    if (!x[i]->Beleuchten) continue;
    if (x[i]->Beschatten != y[i]->Beschatten || x[i]->GlobaleDichte != y[i]->GlobaleDichte) return false;
    if (x[i]->GlobaleDichte && x[i]->Abtastdichte != y[i]->Abtastdichte) return false;
  }
  if (a.Boden.Beschatten && a.AuchGelaende != b.AuchGelaende) return false;
  if (a.Waende.Beschatten && a.NurAussenwaende != b.NurAussenwaende) return false;
  return true;
}

uint8_t PalettenPosition(uint8_t code) {
  static const uint8_t order[6] = {1, 0, 2, 4, 3, 5};
  for (uint8_t i = 0; i < 6; ++i)
    if (order[i] == code) return i;
  return code;
}

void MassOptionenSetzen(uint16_t wert, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4, uint8_t out[8]) {
  out[0] = static_cast<uint8_t>(wert);
  out[1] = static_cast<uint8_t>(wert >> 8);
  out[2] = b1;
  out[3] = b2;
  out[4] = b3;
  out[5] = b4;
  out[6] = 0;
  out[7] = b4;
}

void Bildschirmmodus(tBildschirmmodus& m) {
  m = tBildschirmmodus{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 16};
}

void BildschirmmodusText(const tBildschirmmodus& m, char* puffer, size_t groesse) {
  snprintf(puffer, groesse, "%dx%d (%d bit)", static_cast<int>(m.Breite), static_cast<int>(m.Hoehe), static_cast<int>(m.Bits));
}

// ---- database references ----------------------------------------------------------------------------

char* DBIDAlsText(const tDBReferenz& r, const GUID& id, char* puffer) {
  char guid[40] = "";
  bool withId = GUIDAlsText(id, guid);
  int n = snprintf(puffer, 80, "*DBID**%X*%X*%X*", r.Worte[0], r.Worte[1], r.Worte[2]);
  if (n < 0 || n >= 80) {
    strcpy(puffer, "*DBID*");
    return puffer;
  }
  if (withId) snprintf(puffer + n, 80 - static_cast<size_t>(n), "%s*", guid);
  return puffer;
}

bool DBIDAusText(const char* text, tDBReferenz& r, GUID& id) {
  r = tDBReferenz{};
  memset(&id, 0, sizeof id);
  if (!text || strncmp(text, "*DBID*", 6) != 0) return false;
  const char* p = text + 7;  // behind "*DBID*" and the "*" that opens the numbers
  if (strlen(text) < 7 || text[6] != '*') return false;
  for (int w = 0; w < 3; ++w) {
    uint32_t v = 0;
    int digits = 0;
    while (*p && *p != '*') {
      char c = *p;
      int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
      if (d < 0 || ++digits > 8) return false;
      v = v * 16 + static_cast<uint32_t>(d);
      ++p;
    }
    if (digits == 0) return false;
    r.Worte[w] = v;
    if (*p == '*') ++p;
  }
  if (*p) {
    std::string rest(p, strnlen(p, 522));
    rest = rest.substr(0, rest.find('*'));
    GUIDAusText(rest.c_str(), id);  // an unreadable id stays zero
  }
  return true;
}

// ---- the render library's material pick -----------------------------------------------------

void PickAnfrageVorbereiten(tPickAnfrage& a, uint32_t welt, uint32_t wert, uint32_t listen, float x, float y,
                            uint32_t flag1, uint32_t flag2) {
  memset(a.Bytes, 0, sizeof a.Bytes);
  uint32_t fx, fy;
  memcpy(&fx, &x, 4);
  memcpy(&fy, &y, 4);
  const uint32_t felder[7] = {welt, wert, listen, fx, fy, flag1, flag2};
  for (int i = 0; i < 7; ++i) Feld4Schreiben<uint32_t>(a.Bytes + 4 * i, felder[i]);
}

void PickErgebnisHolen(const tPickAnfrage& a, tPickErgebnis& e) {
  const uint8_t* b = a.Bytes;
  for (int i = 0; i < 3; ++i) e.Werte[i] = Feld4Lesen<uint32_t>(b + 28 + 4 * i);
  e.Wert4 = Feld4Lesen<uint32_t>(b + 40);
  e.Wert5 = Feld4Lesen<uint32_t>(b + 44);
  memcpy(e.Daten, b + 48, sizeof e.Daten);
  for (int i = 0; i < 5; ++i) e.Ab112[i] = Feld4Lesen<uint32_t>(b + 112 + 4 * i);
  e.Wert136 = Feld4Lesen<uint32_t>(b + 136);
}

// ---- libraries bound by name at run time ---------------------------------------------------------

namespace {
// An entry of a library that is already in the process; nil otherwise. The explorer is loaded
// by the catalogue when it is wanted, never by these settings.
FARPROC GeladenerEintrag(const char* bibliothek, const char* eintrag) {
  HMODULE m = GetModuleHandleA(bibliothek);
  return m ? GetProcAddress(m, eintrag) : nullptr;
}
}  // namespace

void ExplorerSpezialordnerSetzen(const char* ordner, int32_t wert1, int32_t wert2, tExplorerRueckruf rueckruf1,
                                 tExplorerRueckruf rueckruf2) {
  using tSetSpecialFolders = void(__cdecl*)(const char*, int32_t, int32_t, tExplorerRueckruf, tExplorerRueckruf);
  if (FARPROC f = GeladenerEintrag(kExplorerBibliothek, "SetSpecialFolders"))
    reinterpret_cast<tSetSpecialFolders>(reinterpret_cast<void*>(f))(ordner, wert1, wert2, rueckruf1, rueckruf2);
}

void ExplorerAlternativePfadeSetzen(const char* pfad1, const char* pfad2, const char* pfad3) {
  using tSetAlternativePaths = void(__cdecl*)(const char*, const char*, const char*);
  if (FARPROC f = GeladenerEintrag(kExplorerBibliothek, "SetAlternativePaths"))
    reinterpret_cast<tSetAlternativePaths>(reinterpret_cast<void*>(f))(pfad1, pfad2, pfad3);
}

int32_t TreppenPolygonSetzen(void* treppe, int32_t modus, int32_t anzahl, const float* punkte) {
  using tSetPolygon = int32_t (*)(void*, int32_t, int32_t, const float*);
  // The stair library is part of the program: it is loaded on first use and stays.
  static HMODULE modul = LoadLibraryA(kTreppenBibliothek);
  FARPROC f = modul ? GetProcAddress(modul, "Treppen32SetPolygon") : nullptr;
  if (!f) return 0;
  return reinterpret_cast<tSetPolygon>(reinterpret_cast<void*>(f))(treppe, modus, anzahl, punkte);
}
