// Basic helpers: the 3D look's GDI objects and painting, angles, layers and id texts.
#include "Grundhilfen.h"

#include "Owl.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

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

void LinieZeichnenXY(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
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
