// Printing worlds: page layout, the print job, cut marks and join numbers, the plan and 3D pages.
#include "Druckwelt.h"

#include "ExtDC.h"
#include "GanzeWelt.h"
#include "Meldungen.h"
#include "Planbereich.h"
#include "ResTexte.h"

#include <algorithm>
#include <cmath>
#include <vector>

bool SeitenfrageUnterdruecken = false;

namespace druckwelt_intern {

constexpr float kMmProZoll = 0.03937008f;
constexpr int32_t kUeberlappungMm = 5;

tPlanDruckMaler& Maler() {
  static tPlanDruckMaler m;
  return m;
}

t3DViewDruckwelt::tKachelRenderer& Kachelrenderer() {
  static t3DViewDruckwelt::tKachelRenderer r;
  return r;
}

int32_t Ueberlappung(int32_t pixelProZoll) {
  return static_cast<int32_t>(static_cast<float>(pixelProZoll) * kUeberlappungMm * kMmProZoll);
}

// The abort procedure: the job of the world being printed decides.
tDruckauftrag* g_laufenderAuftrag = nullptr;
BOOL CALLBACK Abbruchprozedur(HDC, int) { return g_laufenderAuftrag && g_laufenderAuftrag->AbbruchGewuenscht() ? FALSE : TRUE; }

}  // namespace druckwelt_intern

bool tDruckauftrag::AbbruchGewuenscht() {
  // Keep the program's windows alive while the spooler works.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return false;
}

tDruckauftrag& PlattformDruckauftrag() {
  static tDruckauftrag a;
  return a;
}

void PlanDruckMalerSetzen(tPlanDruckMaler maler) { druckwelt_intern::Maler() = std::move(maler); }
void t3DViewDruckwelt::KachelRendererSetzen(tKachelRenderer r) { druckwelt_intern::Kachelrenderer() = std::move(r); }

// ---- page layout ---------------------------------------------------------------------------------

tSeitenaufteilung SeitenAufteilen(int32_t a, int32_t b, int32_t c, float x) {
  tSeitenaufteilung s;
  s.Schritt = std::max(1, a - 2 * b);
  s.Bild = c;
  if (x > 0) {
    s.Seiten = static_cast<int32_t>(std::ceil(x));
    if (x > 1)
      s.Bild = static_cast<int32_t>(x * static_cast<float>(s.Seiten * s.Schritt + 2 * b) / static_cast<float>(s.Seiten));
    else
      s.Bild = static_cast<int32_t>(x * static_cast<float>(a));
  } else {
    s.Seiten = a < c ? (a + c - 4 * b - 1) / s.Schritt : 1;
    if (s.Seiten < 1) s.Seiten = 1;
  }
  s.Ueberdeckt = s.Bild + b * (2 * s.Seiten - 2);
  s.Gesamt = s.Seiten * a;
  s.Versatz = (s.Gesamt - s.Ueberdeckt) / 2;
  s.Ueberlappung = b;
  return s;
}

int32_t Stossnummer(int32_t kante, int32_t zeile, int32_t spalte, int32_t quer) {
  const int32_t k = 2 * quer - 1;
  switch (kante) {
    case 0: return spalte + (zeile - 1) * k + quer;
    case 1: return spalte + zeile * k + quer;
    case 2: return spalte + zeile * k;
    default: return spalte + zeile * k + 1;
  }
}

// ---- base ------------------------------------------------------------------------------------------

tDruckwelt::tDruckwelt(tExtDC* dc, teineGanzeWelt* welt, const char* name, int32_t wert, tDruckauftrag* auftrag)
    : derDC(dc), dieOriginalwelt(welt), Dokumentname(name ? name : ""), Wert(wert),
      Auftrag(auftrag ? auftrag : &PlattformDruckauftrag()) {
  HDC h = dc ? dc->DC() : nullptr;
  if (h) {
    PixelProZollX = GetDeviceCaps(h, LOGPIXELSX);
    PixelProZollY = GetDeviceCaps(h, LOGPIXELSY);
    DruckbarX = GetDeviceCaps(h, HORZRES);
    DruckbarY = GetDeviceCaps(h, VERTRES);
    Banding = (GetDeviceCaps(h, RASTERCAPS) & RC_BANDING) != 0;
  }
  if (welt) Seitenwelt = welt->Welt;
}

tDruckwelt::~tDruckwelt() = default;

void tDruckwelt::Aufteilen(int32_t bildX, int32_t bildY, int32_t ueX, int32_t ueY, float fX, float fY) {
  X = SeitenAufteilen(DruckbarX, ueX, bildX, fX);
  Y = SeitenAufteilen(DruckbarY, ueY, bildY, fY);
  SeitenQuer = X.Seiten;
  SeitenHoch = Y.Seiten;
  Seitenzahl = SeitenQuer * SeitenHoch;
}

bool tDruckwelt::AufPlanblattAufteilen() {
  // The sheet at the plan scale: metres to millimetres to inches to printer pixels.
  const tPlanblatt& blatt = Planblatt();
  const float massstab = blatt.Massstab > 0 ? blatt.Massstab : 100.0f;
  const int32_t bildX = static_cast<int32_t>(blatt.Bereich.breite * 1000 * PixelProZollX * druckwelt_intern::kMmProZoll / massstab);
  const int32_t bildY = static_cast<int32_t>(blatt.Bereich.hoehe * 1000 * PixelProZollY * druckwelt_intern::kMmProZoll / massstab);
  Aufteilen(bildX, bildY, druckwelt_intern::Ueberlappung(PixelProZollX), druckwelt_intern::Ueberlappung(PixelProZollY),
            0, 0);
  return true;
}

RECT tDruckwelt::SeitenRechteck(int32_t seite, int32_t& zeile, int32_t& spalte) const {
  zeile = (seite - 1) / std::max(1, SeitenQuer);
  spalte = (seite - 1) % std::max(1, SeitenQuer);
  RECT r;
  r.left = spalte > 0 ? spalte * X.Schritt : X.Versatz;
  r.right = spalte == SeitenQuer - 1 ? X.Versatz + X.Bild : DruckbarX + spalte * X.Schritt;
  r.top = zeile > 0 ? zeile * Y.Schritt : Y.Versatz;
  r.bottom = zeile == SeitenHoch - 1 ? Y.Versatz + Y.Bild : DruckbarY + zeile * Y.Schritt;
  return r;
}

std::string tDruckwelt::DokumentTitel() {
  const char* format = formatID() ? ResText(formatID()) : nullptr;
  if (!format || !*format) return Dokumentname;
  char puffer[512];
  const auto a = Argumente(Dokumentname.c_str());
  FormatiereSicher(puffer, sizeof puffer, format, a);
  return puffer;
}

void tDruckwelt::SeiteInitialisieren(HDC dc) {
  SetMapMode(dc, MM_TEXT);
  SetViewportOrgEx(dc, 0, 0, nullptr);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SelectClipRgn(dc, nullptr);
}

bool tDruckwelt::Drucken(int32_t frageID, int32_t, HWND) {
  if (!DruckenInitialisieren()) return false;
  if (Seitenzahl > 1 && !SeitenfrageUnterdruecken) {
    const auto a = Argumente(Seitenzahl);
    if (!FrageAusResource(frageID, a)) return false;
  }
  HDC dc = derDC ? derDC->DC() : nullptr;
  if (!dc) return false;
  druckwelt_intern::g_laufenderAuftrag = Auftrag;
  Auftrag->SetAbortProc(dc, druckwelt_intern::Abbruchprozedur);
  const std::string titel = DokumentTitel();
  DOCINFOA info{};
  info.cbSize = sizeof info;
  info.lpszDocName = titel.c_str();
  LetztesErgebnis = Auftrag->StartDoc(dc, &info);
  Abgebrochen = false;
  for (int32_t seite = 1; seite <= Seitenzahl && LetztesErgebnis > 0; ++seite) {
    if (Auftrag->AbbruchGewuenscht()) {
      Abgebrochen = true;
      break;
    }
    LetztesErgebnis = Auftrag->StartPage(dc);
    if (LetztesErgebnis <= 0) break;
    SeiteInitialisieren(dc);
    int32_t zeile, spalte;
    const RECT r = SeitenRechteck(seite, zeile, spalte);
    bool ergebnis = true;
    Seite_Drucken(dc, seite, r, ergebnis);
    LetztesErgebnis = Auftrag->EndPage(dc);
    if (LetztesErgebnis == 0) LetztesErgebnis = 1;
  }
  if (Abgebrochen || LetztesErgebnis <= 0) {
    Auftrag->AbortDoc(dc);
    Abgebrochen = true;
  } else if (Auftrag->EndDoc(dc) == 0) {
    LetztesErgebnis = 1;
  }
  druckwelt_intern::g_laufenderAuftrag = nullptr;
  if (LetztesErgebnis < 0) FehlerAufgetreten(LetztesErgebnis);
  return !Abgebrochen;
}

void tDruckwelt::MarkiereSchnitte(HDC dc, int32_t zeile, int32_t spalte) {
  if (Seitenzahl < 2) return;
  const int32_t gespeichert = SaveDC(dc);
  const int32_t ue = X.Ueberlappung, ueY = Y.Ueberlappung;
  const int32_t b = DruckbarX, h = DruckbarY;
  struct Kante { bool da; int32_t art; };
  const Kante kanten[4] = {{zeile > 0, 0}, {zeile < SeitenHoch - 1, 1}, {spalte > 0, 2}, {spalte < SeitenQuer - 1, 3}};
  auto striche = [&](HPEN stift) {
    SelectObject(dc, stift);
    for (const Kante& k : kanten) {
      if (!k.da) continue;
      // A mark 10 pixels inside the overlap at both ends of the edge, over the overlap's width.
      switch (k.art) {
        case 0: MoveToEx(dc, 0, ueY - 10, nullptr), LineTo(dc, ue, ueY - 10), MoveToEx(dc, b - ue, ueY - 10, nullptr), LineTo(dc, b, ueY - 10); break;
        case 1: MoveToEx(dc, 0, h - ueY + 10, nullptr), LineTo(dc, ue, h - ueY + 10), MoveToEx(dc, b - ue, h - ueY + 10, nullptr), LineTo(dc, b, h - ueY + 10); break;
        case 2: MoveToEx(dc, ue - 10, 0, nullptr), LineTo(dc, ue - 10, ueY), MoveToEx(dc, ue - 10, h - ueY, nullptr), LineTo(dc, ue - 10, h); break;
        default: MoveToEx(dc, b - ue + 10, 0, nullptr), LineTo(dc, b - ue + 10, ueY), MoveToEx(dc, b - ue + 10, h - ueY, nullptr), LineTo(dc, b - ue + 10, h); break;
      }
    }
  };
  SetROP2(dc, R2_COPYPEN);
  HPEN weiss = CreatePen(PS_SOLID, 10, RGB(255, 255, 255));
  striche(weiss);
  striche(static_cast<HPEN>(GetStockObject(BLACK_PEN)));
  HFONT schrift = CreateFontA(-MulDiv(12, std::max(1, PixelProZollY), 72), 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET,
                              0, 0, 0, FF_SWISS, nullptr);
  SelectObject(dc, schrift);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  SetBkMode(dc, OPAQUE);
  SetTextAlign(dc, TA_CENTER | TA_BASELINE);
  for (const Kante& k : kanten) {
    if (!k.da) continue;
    const std::string n = std::to_string(Stossnummer(k.art, zeile, spalte, SeitenQuer));
    POINT p{b / 2, ueY};
    if (k.art == 1) p = {b / 2, h - ueY};
    if (k.art == 2) p = {ue, h / 2};
    if (k.art == 3) p = {b - ue, h / 2};
    TextOutA(dc, p.x, p.y, n.c_str(), static_cast<int>(n.size()));
  }
  RestoreDC(dc, gespeichert);
  DeleteObject(weiss);
  DeleteObject(schrift);
}

// ---- plan ----------------------------------------------------------------------------------------

tGrundrissDruckwelt::tGrundrissDruckwelt(tExtDC* dc, teineGanzeWelt* welt, HWND refView, bool waende, bool masse,
                                         bool texte, const char* name, int32_t wert, tDruckauftrag* auftrag)
    : tDruckwelt(dc, welt, name, wert, auftrag), dieRefView(refView), WaendeGefuellt(waende), Masse(masse), Texte(texte) {
  dieWeltInitialisieren();
}

void tGrundrissDruckwelt::dieWeltInitialisieren() {
  tV3 mi, ma;
  GetMinMax(nullptr, mi, ma);
  kvworldtyp& w = Seitenwelt;
  w.eye.z = ma.z + 1;
  w.lookAt.z = (mi.z + ma.z) / 2;
  w.front = w.eye.z - ma.z - 0.5f;
  w.dist = w.eye.z - w.lookAt.z;
  w.back = w.eye.z - mi.z + 0.5f;
  w.up = {0, 1, 0};
  w.projFlags = static_cast<int32_t>((static_cast<uint32_t>(w.projFlags) & 0xFFFF0000u) | 1u);
}

bool tGrundrissDruckwelt::DruckenInitialisierenEX2() { return AufPlanblattAufteilen(); }

void tGrundrissDruckwelt::Seite_DruckenIntern(HDC dc, int32_t seite, const RECT& streifen, bool& ergebnis) {
  int32_t zeile, spalte;
  SeitenRechteck(seite, zeile, spalte);
  const tBereichF& blatt = Planblatt().Bereich;
  // The part of the sheet that the strip covers; y counted from the sheet's bottom.
  const float bx = static_cast<float>(std::max(1, X.Bild)), by = static_cast<float>(std::max(1, Y.Bild));
  const float x0 = blatt.x + static_cast<float>(streifen.left - X.Versatz) / bx * blatt.breite;
  const float x1 = blatt.x + static_cast<float>(streifen.right - X.Versatz) / bx * blatt.breite;
  const float y0 = blatt.y + static_cast<float>(Y.Versatz + Y.Bild - streifen.bottom) / by * blatt.hoehe;
  const float y1 = blatt.y + static_cast<float>(Y.Versatz + Y.Bild - streifen.top) / by * blatt.hoehe;
  const int32_t links = streifen.left - spalte * X.Schritt, oben = streifen.top - zeile * Y.Schritt;
  Seitenabbildung = {links, oben, DruckbarX, DruckbarY};
  const float breite = static_cast<float>(streifen.right - streifen.left), hoehe = static_cast<float>(streifen.bottom - streifen.top);
  SkalaX = x1 > x0 ? breite / (x1 - x0) : 0;
  SkalaY = y1 > y0 ? -hoehe / (y1 - y0) : 0;
  VersatzX = static_cast<float>(links) - x0 * SkalaX;
  VersatzY = static_cast<float>(oben) - y1 * SkalaY;
  const RECT seiteImPapier{links, oben, links + static_cast<LONG>(breite), oben + static_cast<LONG>(hoehe)};
  const int32_t gespeichert = SaveDC(dc);
  HRGN clip = CreateRectRgnIndirect(&seiteImPapier);
  SelectClipRgn(dc, clip);
  SetROP2(dc, R2_COPYPEN);
  SetBkMode(dc, TRANSPARENT);
  SetMapMode(dc, MM_TEXT);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  try {
    if (druckwelt_intern::Maler()) druckwelt_intern::Maler()(*this, dc, seiteImPapier);
    if (PostPrint) PostPrint({this, true, seiteImPapier, true, dc});
  } catch (...) {
    ergebnis = false;
  }
  RestoreDC(dc, gespeichert);
  SelectClipRgn(dc, nullptr);
  DeleteObject(clip);
  MarkiereSchnitte(dc, zeile, spalte);
}

// ---- 3D view ---------------------------------------------------------------------------------------

t3DViewDruckwelt::t3DViewDruckwelt(tExtDC* dc, teineGanzeWelt* welt, int32_t aufloesung, float seitenQuer,
                                   const char* name, bool echtfarben, tDruckauftrag* auftrag)
    : tDruckwelt(dc, welt, name, 0, auftrag), SeitenQuerFaktor(seitenQuer), Echtfarben(echtfarben) {
  HDC h = dc ? dc->DC() : nullptr;
  const bool dehnbar = h && (GetDeviceCaps(h, RASTERCAPS) & RC_STRETCHDIB) != 0;
  AufloesungX = AufloesungY = dehnbar && aufloesung > 0 ? aufloesung : 0;
  if (AufloesungX <= 0) AufloesungX = PixelProZollX;
  if (AufloesungY <= 0) AufloesungY = PixelProZollY;
  VerhaeltnisX = PixelProZollX > 0 ? static_cast<float>(AufloesungX) / static_cast<float>(PixelProZollX) : 1.0f;
  VerhaeltnisY = PixelProZollY > 0 ? static_cast<float>(AufloesungY) / static_cast<float>(PixelProZollY) : 1.0f;
  BytesProPixel = 2 * (echtfarben ? 1 : 0) + 1;
  if (HDC schirm = GetDC(nullptr)) {
    BildschirmPixelProZollX = GetDeviceCaps(schirm, LOGPIXELSX);
    BildschirmPixelProZollY = GetDeviceCaps(schirm, LOGPIXELSY);
    ReleaseDC(nullptr, schirm);
  }
  dieWeltInitialisieren();
}

void t3DViewDruckwelt::dieWeltInitialisieren() {
  if (dieOriginalwelt) Seitenwelt = dieOriginalwelt->Welt;
}

bool t3DViewDruckwelt::DruckenInitialisierenEX2() {
  const tBereichL& speicher = dieOriginalwelt ? dieOriginalwelt->Speicherbereich : tBereichL{0, 0, 1, 1};
  const int32_t sb = std::max(1, speicher.breite), sh = std::max(1, speicher.hoehe);
  const int32_t bildX = static_cast<int32_t>(static_cast<float>(sb) / static_cast<float>(BildschirmPixelProZollX) *
                                             static_cast<float>(PixelProZollX));
  const int32_t bildY = static_cast<int32_t>(static_cast<float>(bildX) / static_cast<float>(sb) * static_cast<float>(sh) /
                                             static_cast<float>(BildschirmPixelProZollY) * static_cast<float>(PixelProZollY));
  X = SeitenAufteilen(DruckbarX, druckwelt_intern::Ueberlappung(PixelProZollX), bildX, SeitenQuerFaktor);
  // The height follows the width the factor gave the picture.
  const int32_t hoehe = static_cast<int32_t>(static_cast<float>(X.Bild) * static_cast<float>(sh) / static_cast<float>(sb) *
                                             static_cast<float>(PixelProZollY) / static_cast<float>(std::max(1, PixelProZollX)));
  Y = SeitenAufteilen(DruckbarY, druckwelt_intern::Ueberlappung(PixelProZollY), SeitenQuerFaktor > 0 ? hoehe : bildY, 0);
  SeitenQuer = X.Seiten;
  SeitenHoch = Y.Seiten;
  Seitenzahl = SeitenQuer * SeitenHoch;
  return true;
}

bool t3DViewDruckwelt::DruckenInitialisieren() { return AufPlanblattAufteilen(); }

void t3DViewDruckwelt::Seite_DruckenIntern(HDC dc, int32_t seite, const RECT& streifen, bool& ergebnis) {
  int32_t zeile, spalte;
  SeitenRechteck(seite, zeile, spalte);
  SeiteInitialisieren(dc);
  const int32_t links = streifen.left - spalte * X.Schritt, oben = streifen.top - zeile * Y.Schritt;
  const int32_t breite = streifen.right - streifen.left, hoehe = streifen.bottom - streifen.top;
  if (breite <= 0 || hoehe <= 0) return;
  // Tiles in render pixels, at most 8192 wide; each is stretched onto its paper rectangle.
  const int32_t kachelB = std::clamp(static_cast<int32_t>(static_cast<float>(breite) * VerhaeltnisX) +
                                         static_cast<int32_t>(1.0f / VerhaeltnisX) + 4, 16, 8192);
  const int32_t kachelH = std::clamp(static_cast<int32_t>(static_cast<float>(hoehe) * VerhaeltnisY), 1, 8192);
  std::vector<uint8_t> pixel(static_cast<size_t>((kachelB * 3 + 3) / 4 * 4) * static_cast<size_t>(kachelH), 255);
  bool gerendert = false;
  if (druckwelt_intern::Kachelrenderer()) {
    kvworldtyp w = Seitenwelt;
    const float fb = static_cast<float>(std::max(1, X.Bild)), fh = static_cast<float>(std::max(1, Y.Bild));
    const float uw = w.umax - w.umin, vw = w.vmax - w.vmin;
    w.umin = Seitenwelt.umin + uw * static_cast<float>(streifen.left - X.Versatz) / fb;
    w.umax = Seitenwelt.umin + uw * static_cast<float>(streifen.right - X.Versatz) / fb;
    w.vmax = Seitenwelt.vmax - vw * static_cast<float>(streifen.top - Y.Versatz) / fh;
    w.vmin = Seitenwelt.vmax - vw * static_cast<float>(streifen.bottom - Y.Versatz) / fh;
    try {
      gerendert = druckwelt_intern::Kachelrenderer()(w, kachelB, kachelH, pixel.data());
    } catch (...) {
      gerendert = false;
    }
  }
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = kachelB;
  bi.bmiHeader.biHeight = kachelH;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  bi.bmiHeader.biCompression = BI_RGB;
  StretchDIBits(dc, links, oben, static_cast<int>(static_cast<float>(kachelB) / VerhaeltnisX), hoehe, 0, 0, kachelB,
                kachelH, pixel.data(), &bi, DIB_RGB_COLORS, SRCCOPY);
  ergebnis = gerendert || !druckwelt_intern::Kachelrenderer();
  const RECT r{links, oben, links + breite, oben + hoehe};
  if (PostPrint) {
    try {
      PostPrint({this, false, r, true, dc});
    } catch (...) {
    }
  }
  MarkiereSchnitte(dc, zeile, spalte);
}
