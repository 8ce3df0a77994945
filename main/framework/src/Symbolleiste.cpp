// Tool bars: reading tool-bar resources, layout, painting, the press cycle of buttons.
#include "Symbolleiste.h"
#include "Symbolpalette.h"
#include "DIB.h"
#include "Zahlen.h"

#include "Grundhilfen.h"
#include "Kurzinfo.h"
#include "FwMeldungen.h"
#include "OwlDialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kLeistenRand = 3;  // margins of a bar around its buttons
HFONT g_dialogFont = nullptr;
tKnopf* g_hooverKnopf = nullptr;
tKnopf* g_palettenKnopf = nullptr;
bool g_initialised = false;
HBITMAP g_eckeUntenRechts = nullptr;  // the corner mark of buttons that open a palette
constexpr int kMaxZelle = 40;          // largest symbol cell of a strip built from bitmaps

int Half(int v) { return v <= 0 ? 0 : v / 2; }

}  // namespace

HFONT DialogSchrift() {
  if (!g_dialogFont) {
    NONCLIENTMETRICSA m{};
    m.cbSize = sizeof m;
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof m, &m, 0)) g_dialogFont = CreateFontIndirectA(&m.lfMessageFont);
    if (!g_dialogFont) g_dialogFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  }
  return g_dialogFont;
}

void SymbolleistenInitialisieren() {
  if (g_initialised) return;
  g_initialised = true;
  GrauRessourcenAnlegen();
  // The lower corner marks multi-symbol buttons for the life of the program; the upper one is
  // only checked for.
  HBITMAP oben = LoadBitmapA(ProgrammInstanz(), "EckeObenRechts");
  g_eckeUntenRechts = LoadBitmapA(ProgrammInstanz(), "EckeUntenRechts");
  if (!oben || !g_eckeUntenRechts) FwInterneMeldung(" Eine Ecke nicht gefunden!");
  if (oben) DeleteObject(oben);
}

bool tResourceCursor::U16(uint16_t& v) {
  if (rest < 2) return false;
  v = static_cast<uint16_t>(p[0] | (p[1] << 8));
  p += 2;
  rest -= 2;
  return true;
}

bool tResourceCursor::I32(int32_t& v) {
  if (rest < 4) return false;
  v = static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
  p += 4;
  rest -= 4;
  return true;
}

// ---- tKnopf -----------------------------------------------------------------------------------

tKnopf::tKnopf(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status, const RECT& bereich)
    : tFensterRechteck(bereich), dieLeiste(leiste), Status(status), Eigenschaften(e) {}

tKnopf::~tKnopf() {
  if (g_hooverKnopf == this) g_hooverKnopf = nullptr;
  if (g_palettenKnopf == this) g_palettenKnopf = nullptr;
}

void tKnopf::MasseBestimmen(size_t, size_t, int& breite, int& hoehe, bool, bool erzwingen) {
  if (erzwingen || istSichtbar()) {
    breite = Breite();
    hoehe = Hoehe();
  } else {
    breite = hoehe = 0;
  }
}

void tKnopf::Positioniere(int& x, int& y, int inhaltBreite, int inhaltHoehe, bool horizontal) {
  if (horizontal) {
    SetzeUrsprung(x, y + Half(inhaltHoehe - Hoehe()));
    x += Breite();
  } else {
    SetzeUrsprung(x + Half(inhaltBreite - Breite()), y);
    y += Hoehe();
  }
}

bool tKnopf::istAktiv() const {
  return dieLeiste && dieLeiste->istaktiv() && (Status & ksAktiv) && !SuperDeaktiviert;
}

bool tKnopf::istRAktiv() const {
  return dieLeiste && dieLeiste->istaktiv() && (Status & (ksAktiv | ksRechtsImmer));
}

bool tKnopf::istSichtbar() const {
  if (!(Status & ksSichtbar) || SuperUnsichtbar || !dieLeiste) return false;
  if ((Status & ksVersteckenWennInaktiv) && !(dieLeiste->istaktiv() && (Status & ksAktiv) && !SuperDeaktiviert))
    return false;
  if ((Status & ksNurWennUnten) && !(Status & ksUnten)) return false;
  return true;
}

bool tKnopf::Aktivieren(bool an) {
  bool before = istAktiv();
  if (((Status & ksAktiv) != 0) == an) return before;
  if (an) Status |= ksAktiv;
  else Status &= ~ksAktiv;
  if ((Status & ksVersteckenWennInaktiv) && dieLeiste) {
    dieLeiste->LeisteNeuAufteilen();
    dieLeiste->Invalidieren();
  }
  if (istSichtbar() && before != istAktiv()) Redraw();
  return before;
}

bool tKnopf::SuperDeaktivieren(bool an) {
  bool before = SuperDeaktiviert;
  bool was = istAktiv();
  SuperDeaktiviert = an;
  if (was != istAktiv()) Redraw();
  return before;
}

void tKnopf::tempDeAktivieren(bool an) {
  if (an) GemerktAktiv = Aktivieren(false);
  else Aktivieren(GemerktAktiv);
}

bool tKnopf::SichtbarMachen(bool an) {
  bool before = istSichtbar();
  if (an) Status |= ksSichtbar;
  else Status &= ~ksSichtbar;
  return before;
}

bool tKnopf::SuperUnSichtbarMachen(bool an) {
  bool before = SuperUnsichtbar;
  SuperUnsichtbar = an;
  return before;
}

void tKnopf::Invalidieren() {
  HWND w = dieLeiste ? dieLeiste->hWindow() : nullptr;
  if (!w) return;
  RECT r = Bereich;
  InflateRect(&r, 2, 2);
  InvalidateRect(w, &r, FALSE);
}

void tKnopf::Redraw() {
  HWND w = dieLeiste ? dieLeiste->hWindow() : nullptr;
  if (!w || !istSichtbar()) return;
  HDC dc = GetDC(w);
  IntersectClipRect(dc, dieLeiste->Bereich.left + 1, dieLeiste->Bereich.top + 1, dieLeiste->Bereich.right - 1,
                    dieLeiste->Bereich.bottom - 1);
  knPaintOhneMAske(dc, Bereich);
  ReleaseDC(w, dc);
}

LRESULT tKnopf::SendeMeldung(uint16_t m, uint16_t wort, bool senden, LPARAM lang) {
  return dieLeiste ? dieLeiste->SendeMeldung(m, wort, lang, senden) : 0;
}

void tKnopf::HilfeInfo(uint16_t& tooltip, int32_t& hilfe, bool& palette, char*& text) {
  tooltip = Eigenschaften.TooltipId;
  hilfe = Eigenschaften.HilfeId;
  palette = false;
  text = nullptr;
}

void tKnopf::StarteEroberung(POINT p) {
  if (dieLeiste) dieLeiste->StartCapture(this);
  Status = (Status | ksErobert) & ~ksGedruecktGezeichnet;
  if (Innerhalb(p)) Druecken();
}

void tKnopf::SetzeEroberungfort(POINT p) {
  if (Innerhalb(p)) Druecken();
  else Loslassen();
}

void tKnopf::BeendeEroberung(POINT p) {
  bool inside = Innerhalb(p);
  if (dieLeiste) dieLeiste->EndCapture(this);
  Status &= ~(ksErobert | ksGedruecktGezeichnet);
  if (inside) {
    EsWurdeGedrueckt();
    Redraw();
  } else {
    Loslassen();
    Redraw();
  }
}

void tKnopf::Druecken() {
  if (Status & ksGedruecktGezeichnet) return;
  Status |= ksGedruecktGezeichnet;
  Redraw();
}

void tKnopf::Loslassen() {
  if (!(Status & ksGedruecktGezeichnet)) return;
  Status &= ~ksGedruecktGezeichnet;
  Redraw();
}

void tKnopf::WMLButtonDown(POINT p) {
  if (ImHilfemodus()) {
    KontextHilfeZeigen(Eigenschaften.HilfeId);
    return;
  }
  if (istAktiv()) StarteEroberung(p);
  else MessageBeep(MB_OK);
}

void tKnopf::WMLButtonUp(POINT p) {
  if (Status & ksErobert) BeendeEroberung(p);
}

void tKnopf::WMMousemove(POINT p) {
  if (Status & ksErobert) SetzeEroberungfort(p);
}

void tKnopf::WMLButtonDblclk(POINT) {
  if (istAktiv() && Eigenschaften.Meldung2) SendeMeldung(Eigenschaften.Meldung2, 0, false, 0);
}

void tKnopf::WMRButtonDown(POINT) {
  if (!(Status & ksErobert) && istRAktiv() && Eigenschaften.Meldung2) SendeMeldung(Eigenschaften.Meldung2, 0, false, 0);
}

// ---- gaps and formatting --------------------------------------------------------------------

tZwischenraum::tZwischenraum(tSymbolleiste* leiste, int hoehe, int breite)
    : tKnopf(leiste, tKnopfEigenschaften{}, ksSichtbar, RECT{0, 0, breite, hoehe}) {}

tFormatierung::tFormatierung(tSymbolleiste* leiste, int anzahl)
    : tKnopf(leiste, tKnopfEigenschaften{}, ksSichtbar, RECT{0, 0, 0, 0}), Anzahl(anzahl) {}

void tFormatierung::MasseBestimmen(size_t index, size_t anzahl, int& breite, int& hoehe, bool horizontal,
                                   bool erzwingen) {
  breite = hoehe = 0;
  BlockBreite = BlockHoehe = 0;
  if (Anzahl <= 0 || index + static_cast<size_t>(Anzahl) >= anzahl) return;
  bool first = true;
  for (int i = 1; i <= Anzahl; ++i) {
    tKnopf* k = dieLeiste->dieKnoepfe[index + static_cast<size_t>(i)];
    if (!erzwingen && !k->istSichtbar()) continue;
    if (k->Status & ksRechts) Status |= ksRechts;
    int w = k->Breite(), h = k->Hoehe();
    if (horizontal) {
      BlockBreite = std::max(BlockBreite, w + 1);
      BlockHoehe += h + (first ? 0 : 1);
    } else {
      BlockBreite += w + 1;
      BlockHoehe = std::max(BlockHoehe, h + (first ? 0 : 1));
    }
    first = false;
  }
  breite = BlockBreite;
  hoehe = BlockHoehe;
}

void tFormatierung::Positioniere(int& x, int& y, int inhaltBreite, int inhaltHoehe, bool horizontal) {
  size_t index = std::find(dieLeiste->dieKnoepfe.begin(), dieLeiste->dieKnoepfe.end(), this) - dieLeiste->dieKnoepfe.begin();
  if (Anzahl <= 0 || index + static_cast<size_t>(Anzahl) >= dieLeiste->dieKnoepfe.size()) return;
  if (horizontal) {
    int top = y + Half(inhaltHoehe - BlockHoehe);
    for (int i = 1; i <= Anzahl; ++i) {
      tKnopf* k = dieLeiste->dieKnoepfe[index + static_cast<size_t>(i)];
      if (!k->istSichtbar()) continue;
      k->SetzeUrsprung(x + Half(BlockBreite - k->Breite()), top);
      top += k->Hoehe();
    }
    x += BlockBreite;
  } else {
    int left = x + Half(inhaltBreite - BlockBreite);
    for (int i = 1; i <= Anzahl; ++i) {
      tKnopf* k = dieLeiste->dieKnoepfe[index + static_cast<size_t>(i)];
      if (!k->istSichtbar()) continue;
      k->SetzeUrsprung(left, y + Half(BlockHoehe - k->Hoehe()));
      left += k->Breite();
    }
    y += BlockHoehe;
  }
}

// ---- bitmap buttons ---------------------------------------------------------------------------

tKnopfmitBitmap::tKnopfmitBitmap(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status)
    : tKnopf(leiste, e, status, RECT{0, 0, 0, 0}) {
  Masse();
}

tKnopfmitBitmap::~tKnopfmitBitmap() {
  if (Maske) DestroyIcon(Maske);
  if (Eigenschaften.Bitmap) DeleteObject(Eigenschaften.Bitmap);
}

HBITMAP tKnopfmitBitmap::dieBitmap() {
  if (!Eigenschaften.Bitmap && Eigenschaften.BitmapId > 0) {
    Eigenschaften.Bitmap = LoadBitmapA(ProgrammInstanz(), MAKEINTRESOURCEA(Eigenschaften.BitmapId));
    if (!Eigenschaften.Bitmap) {
      char text[80];
      snprintf(text, sizeof text, "Konnte Bitmap %X(%d) nicht laden!", static_cast<unsigned>(Eigenschaften.BitmapId),
               static_cast<int>(Eigenschaften.BitmapId));
      FwInterneMeldung(text);
      Eigenschaften.BitmapId = 0;  // reported once; the button stays without image
    }
  }
  return Eigenschaften.Bitmap;
}

void tKnopfmitBitmap::Masse() {
  BITMAP bm{};
  HBITMAP b = dieBitmap();
  if (b && GetObjectA(b, sizeof bm, &bm)) {
    BitmapBreite = bm.bmWidth;
    BitmapHoehe = bm.bmHeight;
  } else {
    BitmapBreite = BitmapHoehe = 16;  // a missing image still leaves a button to press
  }
  SetzeBereich(0, 0, BitmapBreite + 4, BitmapHoehe + 3);
}

void tKnopfmitBitmap::NeueEigenschaften(const tKnopfEigenschaften& e) {
  if (Eigenschaften.Bitmap && Eigenschaften.Bitmap != e.Bitmap) DeleteObject(Eigenschaften.Bitmap);
  if (Maske) DestroyIcon(Maske);
  Maske = nullptr;
  tKnopf::NeueEigenschaften(e);
}

void tKnopfmitBitmap::knPaintOhneMAske(HDC dc, const RECT& update) {
  RECT grown = Bereich, out;
  InflateRect(&grown, 1, 1);
  if (!IntersectRect(&out, &grown, &update)) return;
  HBITMAP b = dieBitmap();
  if (b && !Maske) Maske = IconAusBitmap(b);
  bool rahmen = (g_hooverKnopf == this) || (istAktiv() && d3Status() != 0);
  int zustand = d3Status();
  HDC mem = nullptr;
  HGDIOBJ old = nullptr;
  if (!Maske && b) {
    mem = CreateCompatibleDC(dc);
    old = SelectObject(mem, b);
  }
  RECT r = Bereich;
  if (zustand == 0 && rahmen) {
    // Raised when hovered: the plain frame of state 0.
  }
  KnopfMalen(dc, mem, Maske, r, BitmapBreite, BitmapHoehe, 0, 0, zustand, d3Status() == 1, istAktiv(), rahmen || zustand != 0);
  if (mem) {
    SelectObject(mem, old);
    DeleteDC(mem);
  }
}

tMultiknopf::tMultiknopf(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status)
    : tKnopfmitBitmap(leiste, e, status) {
  if (Status & ksMulti) StreifenTeilen();
  if (istMultiknopf()) EckeAnsetzen();
}

tMultiknopf::~tMultiknopf() {
  PaletteSchliessen();
  delete dieTmpSympal;
  if (Streifen) DeleteObject(Streifen);
}

int tMultiknopf::Wert() const {
  uint32_t wert = static_cast<uint32_t>(AktuellesSymbol);
  if (SymbolGeaendert && (Status & ksSymbolOhneUmschalten)) wert |= 0x80000000u;
  return static_cast<int>(wert);
}

int tMultiknopf::SetzeSymbol(int n) {
  int vorher = AktuellesSymbol;
  if (n < 0 || n >= AnzahlSymbole || n == AktuellesSymbol || !Streifen) return vorher;
  if (SymbolZeigen(n)) AktuellesSymbol = n;
  return vorher;
}

bool tMultiknopf::SymbolZeigen(int n) {
  HBITMAP symbol = BitmapAusschnitt(Streifen, n * (SymbolBreite + 1), 0, SymbolBreite, BitmapHoehe);
  if (!symbol) {
    FwInterneMeldung("Konnte Bitmap nicht extrahieren! ");
    return false;
  }
  tKnopfEigenschaften e = Eigenschaften;
  e.Bitmap = symbol;
  e.BitmapId = 0;
  NeueEigenschaften(e);
  if (istMultiknopf()) EckeAnsetzen();
  Invalidieren();
  return true;
}

void tMultiknopf::EckeAnsetzen() {
  if (!g_eckeUntenRechts || !Eigenschaften.Bitmap) return;
  BITMAP ecke{}, bild{};
  if (!GetObjectA(g_eckeUntenRechts, sizeof ecke, &ecke) || !GetObjectA(Eigenschaften.Bitmap, sizeof bild, &bild)) return;
  HDC screen = GetDC(nullptr);
  HDC ziel = CreateCompatibleDC(screen);
  HDC quelle = CreateCompatibleDC(screen);
  HGDIOBJ altZiel = SelectObject(ziel, Eigenschaften.Bitmap);
  HGDIOBJ altQuelle = SelectObject(quelle, g_eckeUntenRechts);
  BitBlt(ziel, bild.bmWidth - ecke.bmWidth, bild.bmHeight - ecke.bmHeight, ecke.bmWidth, ecke.bmHeight, quelle, 0, 0, SRCAND);
  SelectObject(quelle, altQuelle);
  SelectObject(ziel, altZiel);
  DeleteDC(quelle);
  DeleteDC(ziel);
  ReleaseDC(nullptr, screen);
  // The masked icon was made from the unmarked image.
  if (Maske) DestroyIcon(Maske);
  Maske = nullptr;
}

namespace {

// Copies a bitmap centred into its cell of the strip; larger ones are shrunk to the largest cell.
void InZelleKopieren(HDC streifen, HDC quelle, HBITMAP b, const BITMAP& m, int zelleX, int zelleB, int zelleH) {
  int w = m.bmWidth, h = m.bmHeight;
  bool schrumpfen = w > zelleB || h > zelleH;
  int zw = schrumpfen ? std::min(w, kMaxZelle) : w;
  int zh = schrumpfen ? std::min(h, kMaxZelle) : h;
  int x = zelleX + Half(zelleB - zw), y = Half(zelleH - zh);
  HGDIOBJ alt = SelectObject(quelle, b);
  if (schrumpfen) {
    SetStretchBltMode(streifen, COLORONCOLOR);
    StretchBlt(streifen, x, y, zw, zh, quelle, 0, 0, w, h, SRCCOPY);
  } else {
    BitBlt(streifen, x, y, w, h, quelle, 0, 0, SRCCOPY);
  }
  SelectObject(quelle, alt);
}

}  // namespace

HBITMAP StreifenAusBitmaps(const HBITMAP* bitmaps, int anzahl, int minBreite, int minHoehe, int maxZelle,
                           std::vector<int>& gueltig, int& zelleB, int& zelleH) {
  gueltig.clear();
  if (!bitmaps || anzahl <= 0) return nullptr;
  std::vector<BITMAP> masse;
  zelleB = std::max(minBreite, 0), zelleH = std::max(minHoehe, 0);
  for (int i = 0; i < anzahl; ++i) {
    BITMAP m{};
    if (!bitmaps[i] || !GetObjectA(bitmaps[i], sizeof m, &m) || m.bmWidth <= 0 || m.bmHeight <= 0) continue;
    gueltig.push_back(i);
    masse.push_back(m);
    zelleB = std::max(zelleB, static_cast<int>(m.bmWidth));
    zelleH = std::max(zelleH, static_cast<int>(m.bmHeight));
  }
  zelleB = std::min(zelleB, maxZelle);
  zelleH = std::min(zelleH, maxZelle);
  if (gueltig.empty() || zelleB == 0 || zelleH == 0) return nullptr;
  const int n = static_cast<int>(gueltig.size());
  HDC screen = GetDC(nullptr);
  HBITMAP neu = CreateCompatibleBitmap(screen, n * (zelleB + 1) - 1, zelleH);
  if (!neu) {
    ReleaseDC(nullptr, screen);
    return nullptr;
  }
  HDC streifen = CreateCompatibleDC(screen);
  HDC quelle = CreateCompatibleDC(screen);
  HGDIOBJ alt = SelectObject(streifen, neu);
  RECT alles{0, 0, n * (zelleB + 1) - 1, zelleH};
  FillRect(streifen, &alles, GetSysColorBrush(COLOR_BTNFACE));
  for (int i = 0; i < n; ++i) InZelleKopieren(streifen, quelle, bitmaps[gueltig[i]], masse[i], i * (zelleB + 1), zelleB, zelleH);
  SelectObject(streifen, alt);
  DeleteDC(quelle);
  DeleteDC(streifen);
  ReleaseDC(nullptr, screen);
  return neu;
}

bool tMultiknopf::SetzeNeueBitmaps(const HBITMAP* bitmaps, int anzahl, int minHoehe, int minBreite, int spalten) {
  std::vector<int> gueltig;
  int zelleB = 0, zelleH = 0;
  HBITMAP neu = StreifenAusBitmaps(bitmaps, anzahl, minBreite, minHoehe, kMaxZelle, gueltig, zelleB, zelleH);
  if (!neu) return false;
  const int n = static_cast<int>(gueltig.size());
  PaletteSchliessen();
  LoescheTmpPalette();
  if (Streifen) DeleteObject(Streifen);
  Streifen = neu;
  SymbolBreite = BitmapBreite = zelleB;
  BitmapHoehe = zelleH;
  AnzahlSymbole = n;
  if (n > 1) Status |= ksMulti;
  else Status &= ~ksMulti;
  Nummern.clear();
  if (Status & ksAussenNummern) Nummern = gueltig;
  int zweite = 0;
  if (spalten < 1) RasterAufteilung(n, spalten, zweite);
  Spalten = spalten;
  int symbol = std::min(n - 1, AktuellesSymbol);
  if (SymbolZeigen(symbol)) AktuellesSymbol = symbol;
  SetzeBereich(Bereich.left, Bereich.top, Bereich.left + zelleB + 4, Bereich.top + zelleH + 3);
  if (dieLeiste) dieLeiste->NeueAusdehnungBerechnen();
  return true;
}

namespace {
// A heap copy the quick-info service takes over.
char* HeapText(const std::string& s) {
  char* t = new char[s.size() + 1];
  memcpy(t, s.c_str(), s.size() + 1);
  return t;
}
}  // namespace

void tMultiknopf::FokusWechseltWaehrenddesEroberns(int symbol, HWND fenster, const RECT& zelle) {
  if (!(Status & ksTooltipProSymbol) && AlternativeTexte.empty()) return;
  int aussen = IDInt2Ext(symbol);
  KurzinfoZuruecksetzen();
  std::string eintrag;
  if (AlternativerText(aussen, eintrag)) {
    KurzinfoAnmelden(fenster, 0, zelle, 1, HeapText(eintrag), kTextGegeben);
    HilfeKurzinfoZeigen(eintrag.c_str());
    return;
  }
  uint16_t tip = static_cast<uint16_t>(Eigenschaften.TooltipId + aussen);
  KurzinfoAnmelden(fenster, 0, zelle, 1, nullptr, tip);
  HilfeTextZeigen(tip);
}

void tMultiknopf::HilfeInfo(uint16_t& tooltip, int32_t& hilfe, bool& palette, char*& text) {
  tKnopfmitBitmap::HilfeInfo(tooltip, hilfe, palette, text);
  int aussen = IDInt2Ext(AktuellesSymbol);
  std::string eintrag;
  if (AlternativerText(aussen, eintrag)) {
    tooltip = kTextGegeben;
    text = HeapText(eintrag);
  } else if (Status & ksTooltipProSymbol) {
    tooltip = static_cast<uint16_t>(tooltip + aussen);
  }
  if (Status & ksHilfeProSymbol) hilfe += aussen;
  palette = istAktiv() && istMultiknopf();
}

void tMultiknopf::SetzeNeueBubblehelps(const char* text) { AlternativeTexte = text ? text : ""; }

bool tMultiknopf::SetzeNeueBubblehelps2(const std::vector<std::string>& texte) {
  AlternativeTexte.clear();
  bool einer = false;
  for (const std::string& t : texte) {
    einer = einer || !t.empty();
    AlternativeTexte += t;
    AlternativeTexte += '\x01';
  }
  if (!einer) {
    AlternativeTexte.clear();
    return false;
  }
  AlternativeTexte += '\x01';
  return true;
}

bool tMultiknopf::AlternativerText(int n, std::string& text) const {
  if (AlternativeTexte.empty() || n < 0) return false;
  const char trenner = AlternativeTexte.back();
  size_t pos = 0;
  for (int i = 0; i < n; ++i) {
    pos = AlternativeTexte.find(trenner, pos);
    if (pos == std::string::npos || pos + 1 >= AlternativeTexte.size()) return false;
    ++pos;
  }
  size_t ende = AlternativeTexte.find(trenner, pos);
  if (ende == std::string::npos || ende == pos) return false;
  text = AlternativeTexte.substr(pos, std::min<size_t>(ende - pos, 255));
  return true;
}

int tMultiknopf::IDInt2Ext(int n) const {
  if ((Status & ksAussenNummern) && n >= 0 && static_cast<size_t>(n) < Nummern.size()) return Nummern[n];
  return n;
}

int tMultiknopf::IDExt2Int(int n) const {
  if (Status & ksAussenNummern)
    for (size_t i = 0; i < Nummern.size(); ++i)
      if (Nummern[i] == n) return static_cast<int>(i);
  return n;
}

void tMultiknopf::WMLButtonDown(POINT p) {
  if (!(istMultiknopf() && (Status & ksHilfeProSymbol))) {
    tKnopfmitBitmap::WMLButtonDown(p);
    return;
  }
  if (ImHilfemodus() || istAktiv()) StarteEroberung(p);
  else MessageBeep(MB_OK);
}

void tMultiknopf::SymbolHilfeZeigen() {
  int symbol = GewaehltesSymbol < AnzahlSymbole ? GewaehltesSymbol : AktuellesSymbol;
  KontextHilfeZeigen(Eigenschaften.HilfeId + IDInt2Ext(symbol));
}

void tMultiknopf::ErzeugePalettenfenster() {
  if (dieSympal || !istMultiknopf() || !dieLeiste) return;
  dieSympal = new tSymbolpalette(this, dieLeiste->hWindow(), PalettenSpalten(), AktuellesSymbol, AnzahlSymbole, SymbolBreite,
                                 BitmapHoehe, Streifen, dieLeiste->Seite, Bereich);
  // A palette that cannot be made is treated as absent: the button works without it.
  if (!dieSympal->Fenster()) PaletteSchliessen();
}

void tMultiknopf::PaletteSchliessen() {
  delete dieSympal;
  dieSympal = nullptr;
}

bool tMultiknopf::Innerhalb(POINT p) const {
  if (ImPaletteLosgelassen) return true;
  if ((Status & ksErobert) && dieSympal && dieSympal->Verfolgen(p)) return true;
  if (tKnopfmitBitmap::Innerhalb(p)) return true;
  if (!dieTmpSympal) return false;
  if (dieTmpSympal->Verfolgen(p)) return true;
  // The way from the button to its palette: 20 pixels towards it.
  RECT weg = Bereich;
  switch (dieLeiste ? dieLeiste->Seite : 0) {
    case 0: weg.bottom += 20; break;
    case 1: weg.top -= 20; break;
    case 2: weg.right += 20; break;
    default: weg.left -= 20; break;
  }
  return PtInRect(&weg, p) != FALSE;
}

void tMultiknopf::LoescheTmpPalette() {
  if (!dieTmpSympal) return;
  delete dieTmpSympal;
  dieTmpSympal = nullptr;
  KurzinfoVerbergen();
  HWND w = dieLeiste ? dieLeiste->hWindow() : nullptr;
  if (w && GetCapture() == w && !(Status & ksErobert)) ReleaseCapture();
}

bool tMultiknopf::UeberpruefePalette(bool innen, bool cursorPruefen) {
  if (Status & ksErobert) return true;
  HWND w = dieLeiste ? dieLeiste->hWindow() : nullptr;
  if (!istSichtbar() || !istAktiv() || !istMultiknopf() || !w) {
    LoescheTmpPalette();
    return false;
  }
  if (cursorPruefen && !innen) {
    POINT p;
    GetCursorPos(&p);
    ScreenToClient(w, &p);
    innen = Innerhalb(p);
  }
  if (!innen) {
    LoescheTmpPalette();
    HooverStart = 0;
    return false;
  }
  if (dieTmpSympal) return true;
  DWORD jetzt = GetTickCount();
  if (HooverStart == 0) {
    HooverStart = jetzt ? jetzt : 1;
    return true;
  }
  if (jetzt - HooverStart <= kPalettenVerzoegerung) return true;
  dieTmpSympal = new tSymbolpalette(this, w, PalettenSpalten(), AktuellesSymbol, AnzahlSymbole, SymbolBreite,
                                    BitmapHoehe, Streifen, dieLeiste->Seite, Bereich);
  if (!dieTmpSympal->Fenster()) {
    delete dieTmpSympal;
    dieTmpSympal = nullptr;
    return true;
  }
  // The host follows the cursor to the palette, which never takes the focus.
  SetCapture(w);
  return true;
}

void tMultiknopf::StarteEroberung(POINT p) {
  if (dieTmpSympal && !dieSympal) {
    // A press while the hover palette is open makes it the press palette.
    dieSympal = dieTmpSympal;
    dieTmpSympal = nullptr;
  }
  Startpunkt = p;
  SymbolGeaendert = false;
  GewaehltesSymbol = AnzahlSymbole;
  tKnopfmitBitmap::StarteEroberung(p);
}

void tMultiknopf::SetzeEroberungfort(POINT p) {
  if (!dieSympal && istMultiknopf() &&
      (std::abs(p.x - Startpunkt.x) > GetSystemMetrics(SM_CXDOUBLECLK) ||
       std::abs(p.y - Startpunkt.y) > GetSystemMetrics(SM_CYDOUBLECLK)))
    ErzeugePalettenfenster();
  tKnopfmitBitmap::SetzeEroberungfort(p);
}

void tMultiknopf::BeendeEroberung(POINT p) {
  // The palette goes first (it holds the strip selected); a release over it counts as inside.
  if (dieSympal) {
    ImPaletteLosgelassen = dieSympal->Verfolgen(p);
    GewaehltesSymbol = dieSympal->Auswahl();
    PaletteSchliessen();
  }
  tKnopfmitBitmap::BeendeEroberung(p);
  ImPaletteLosgelassen = false;
  GewaehltesSymbol = AnzahlSymbole;
}

bool tMultiknopf::SymbolUebernehmen() {
  SymbolGeaendert = GewaehltesSymbol < AnzahlSymbole && GewaehltesSymbol != AktuellesSymbol;
  if (SymbolGeaendert) {
    SetzeSymbol(GewaehltesSymbol);
    // The tooltip and status text under the cursor belong to the old symbol.
    if (dieLeiste && dieLeiste->derFokusknopf == this) dieLeiste->MausfokusWechselt(this);
  }
  return SymbolGeaendert;
}

void tMultiknopf::EsWurdeGedrueckt() {
  if (ImHilfemodus()) {
    SymbolHilfeZeigen();
    return;
  }
  SymbolUebernehmen();
  MeldungAbsetzen();
}

// A resource strip of square symbols side by side, one pixel apart: symbol 0 becomes the image.
void tMultiknopf::StreifenTeilen() {
  int n = (BitmapBreite + 1) / (BitmapHoehe + 1);
  if (n == 0) {
    FwInterneMeldung("Anzahl = 0");
    Status &= ~ksMulti;
    return;
  }
  if (n == 1) {
    Status &= ~ksMulti;
    return;
  }
  if ((BitmapBreite + 1) % n != 0) {
    FwInterneMeldung("Falsches Bitmapformat ");
    Status &= ~ksMulti;
    return;
  }
  SymbolBreite = (BitmapBreite + 1) / n - 1;
  AnzahlSymbole = n;
  Streifen = Eigenschaften.Bitmap;
  Eigenschaften.Bitmap = BitmapAusschnitt(Streifen, 0, 0, SymbolBreite, BitmapHoehe);
  Eigenschaften.BitmapId = 0;
  BitmapBreite = SymbolBreite;
  SetzeBereich(0, 0, BitmapBreite + 4, BitmapHoehe + 3);
}

void tDruckknopf::MeldungAbsetzen() {
  SendeMeldung(Eigenschaften.Meldung, 0, Status & ksSenden, Wert());
}

void tActionknopf::StarteEroberung(POINT p) {
  tDruckknopf::StarteEroberung(p);
  MeldungAbsetzen();
}

void tStatusknopf::NeuerZustand(bool unten) {
  if (istGedrueckt() == unten || (Status & ksErobert)) return;
  if (unten) Status |= ksUnten;
  else Status &= ~ksUnten;
  if ((Status & ksNurWennUnten) && dieLeiste) {
    dieLeiste->LeisteNeuAufteilen();
    dieLeiste->Invalidieren();
  }
  Invalidieren();
}

void tStatusknopf::EsWurdeGedrueckt() {
  bool neu = !ImHilfemodus() && SymbolUebernehmen();
  // A new symbol on a button with bit 128 keeps its state.
  if (!(neu && (Status & ksSymbolOhneUmschalten))) Status ^= ksUnten;
  if (ImHilfemodus()) {
    SymbolHilfeZeigen();
    return;
  }
  MeldungAbsetzen();
}

void tStatusknopf::MeldungAbsetzen() {
  SendeMeldung(Eigenschaften.Meldung, istGedrueckt() ? 1 : 0, Status & ksSenden, Wert());
}

bool tLupenknopf::Innerhalb(POINT p) const {
  return (Status & ksErobert) ? true : tStatusknopf::Innerhalb(p);
}

tRadioknopf::tRadioknopf(tSymbolleiste* leiste, const tKnopfEigenschaften& e, uint32_t status, uint16_t radioId)
    : tStatusknopf(leiste, e, status), RadioId(radioId) {}

void tRadioknopf::EsWurdeGedrueckt() {
  if (ImHilfemodus()) {
    SymbolHilfeZeigen();
    return;
  }
  bool warUnten = istGedrueckt();
  bool neu = SymbolUebernehmen();
  if (warUnten && !neu) return;
  Status |= ksUnten;
  // Only a new symbol on a button already down leaves the group as it is.
  if (dieLeiste)
    dieLeiste->RadioknopfwurdeGedrueckt(Eigenschaften.Meldung, RadioId, Status & ksSenden, true, neu && warUnten,
                                        IDInt2Ext(AktuellesSymbol));
}

tJanusKnopf::tJanusKnopf(tSymbolleiste* leiste, const tKnopfEigenschaften& g0, const tKnopfEigenschaften& g1,
                         uint32_t status)
    : tKnopfmitBitmap(leiste, g0, status) {
  Gesichter[0] = g0;
  Gesichter[1] = g1;
}

void tJanusKnopf::SetzeAuf(int gesicht, bool neuZeichnen) {
  gesicht = gesicht ? 1 : 0;
  tKnopfEigenschaften e = Gesichter[gesicht];
  e.Bitmap = LoadBitmapA(ProgrammInstanz(), MAKEINTRESOURCEA(e.BitmapId));
  if (!e.Bitmap) {
    e.Bitmap = Eigenschaften.Bitmap;  // keep the old image
    Eigenschaften.Bitmap = nullptr;
  }
  NeueEigenschaften(e);
  Gesicht = gesicht;
  if (neuZeichnen) Invalidieren();
}

bool tJanusKnopf::hatMeldung(uint16_t m) const {
  return m != 0 && (m == Gesichter[0].Meldung || m == Gesichter[1].Meldung);
}

void tJanusKnopf::EsWurdeGedrueckt() {
  SendeMeldung(Eigenschaften.Meldung, 0, Status & ksSenden, 0);
  SetzeAuf(1 - Gesicht, false);
  Invalidieren();
}

// ---- buttons with a window ----------------------------------------------------------------------

tKnopfMitFenster::tKnopfMitFenster(tSymbolleiste* leiste, int hoehe, int breite, uint16_t fensterId, uint16_t meldung,
                                   uint32_t status)
    : tKnopf(leiste, tKnopfEigenschaften{nullptr, 0, meldung, 0, 0, 0}, status, RECT{0, 0, breite, hoehe}),
      FensterId(fensterId) {}

tKnopfMitFenster::~tKnopfMitFenster() { LoescheDasFenster(); }

void tKnopfMitFenster::LoescheDasFenster() {
  if (Fenster && IsWindow(Fenster)) DestroyWindow(Fenster);
  Fenster = nullptr;
}

HWND tKnopfMitFenster::dasSichereFenster() {
  if (!Fenster) ErzeugeFenster();
  return Fenster;
}

void tKnopfMitFenster::ShowTheWindow(bool zeigen) {
  if (Fenster) ShowWindow(Fenster, zeigen ? SW_SHOWNA : SW_HIDE);
}

void tKnopfMitFenster::EnableTheWindow(bool an) {
  if (Fenster) EnableWindow(Fenster, an);
}

void tKnopfMitFenster::SetzeBereich(int l, int t, int r, int b) {
  tKnopf::SetzeBereich(l, t, r, b);
  if (!dieLeiste || !dieLeiste->hWindow()) return;
  if (dasSichereFenster()) {
    MoveWindow(Fenster, l, t, Fensterbreite(), Fensterhoehe(), FALSE);
    if (!istSichtbar() || !dieLeiste->istaktiv()) ShowTheWindow(false);
  }
}

void tKnopfMitFenster::knPaintOhneMAske(HDC, const RECT&) {
  if (Fenster && istSichtbar() && !IsWindowVisible(Fenster)) ShowTheWindow(true);
}

bool tKnopfMitFenster::Aktivieren(bool an) {
  bool before = tKnopf::Aktivieren(an);
  EnableTheWindow(istAktiv());
  return before;
}

bool tKnopfMitFenster::SichtbarMachen(bool an) {
  bool before = tKnopf::SichtbarMachen(an);
  if (!an) ShowTheWindow(false);
  return before;
}

namespace {
WNDPROC g_comboProc = nullptr;
LRESULT CALLBACK ComboFront(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_SETCURSOR) {
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    return TRUE;
  }
  return CallWindowProcA(g_comboProc, w, m, wp, lp);
}
}  // namespace

void tComboboxKnopf::ErzeugeFenster() {
  HWND host = dieLeiste ? dieLeiste->hWindow() : nullptr;
  if (!host) return;
  Fenster = CreateWindowExA(0, "COMBOBOX", "Test", WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS,
                            Bereich.left, Bereich.top, Breite(), 300, host,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(FensterId)), ProgrammInstanz(), nullptr);
  if (!Fenster) return;
  SendMessageA(Fenster, WM_SETFONT, reinterpret_cast<WPARAM>(DialogSchrift()), FALSE);
  WNDPROC old = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(Fenster, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ComboFront)));
  if (!g_comboProc) g_comboProc = old;
  EnableTheWindow(istAktiv());
}

// ---- radio groups -------------------------------------------------------------------------------

void tRadiogruppe::Knoepfedruecken(uint16_t radioId) {
  AktuelleID = radioId;
  for (tRadioknopf* k : Knoepfe) k->NeuerZustand(k->RadioId == radioId);
}

// ---- the bar --------------------------------------------------------------------------------------

tSymbolleiste::~tSymbolleiste() {
  for (tKnopf* k : dieKnoepfe) delete k;
  for (tRadiogruppe* g : dieGruppen) delete g;
}

void tSymbolleiste::InitIt(tFenstermitParasiten* wirt, uint8_t seite, bool aktiv, uint16_t meldung, int32_t hilfe) {
  tRandParasit::InitIt(wirt, seite, aktiv, meldung, hilfe);
  derEroberer = derFokusknopf = nullptr;
  GroessteBreite = GroessteHoehe = 0;
}

tSymbolleiste* tSymbolleiste::AusResource(tFenstermitParasiten* wirt, LPCSTR name) {
  auto* bar = new tSymbolleiste();
  bar->LadeAusResource(wirt, name);
  return bar;
}

bool tSymbolleiste::LadeAusResource(tFenstermitParasiten* wirt, LPCSTR name) {
  SymbolleistenInitialisieren();
  HRSRC res = FindResourceA(ProgrammInstanz(), name, MAKEINTRESOURCEA(100));
  if (!res) {
    InitIt(wirt, 0, false, 0, 0);
    FwInterneMeldung("Symbolleiste nicht gefunden");
    return false;
  }
  HGLOBAL mem = LoadResource(ProgrammInstanz(), res);
  const void* data = mem ? LockResource(mem) : nullptr;
  if (!data) {
    InitIt(wirt, 0, false, 0, 0);
    FwInterneMeldung("Symbolleiste: kein Speicher");
    return false;
  }
  tResourceCursor c{static_cast<const uint8_t*>(data), SizeofResource(ProgrammInstanz(), res)};
  uint16_t seite = 0, flags = 0, meldung = 0;
  int32_t hilfe = 0;
  if (!c.U16(seite) || !c.U16(flags) || !c.U16(meldung) || !c.I32(hilfe)) {
    InitIt(wirt, 0, false, 0, 0);
    FwInterneMeldung("Symbolleiste: Kopf zu kurz");
    return false;
  }
  InitIt(wirt, static_cast<uint8_t>(seite > 3 ? 0 : seite), flags & 1, meldung, hilfe);
  dieKnoepfeLaden(c);
  // Formatting blocks count towards the largest button size.
  for (size_t i = 0; i < dieKnoepfe.size(); ++i)
    if (auto* f = dynamic_cast<tFormatierung*>(dieKnoepfe[i])) {
      for (bool horizontal : {true, false}) {
        int w, h;
        f->MasseBestimmen(i, dieKnoepfe.size(), w, h, horizontal, true);
        GroessteBreite = std::max(GroessteBreite, w);
        GroessteHoehe = std::max(GroessteHoehe, h);
      }
    }
  return true;
}

void tSymbolleiste::dieKnoepfeLaden(tResourceCursor& c) {
  for (;;) {
    tKnopf* k = nullptr;
    bool ende = false;
    if (!KnopfausResource(c, k, ende)) break;
    if (k) KnopfEinfuegen(k);
  }
}

bool KnopfEigenschaftenLesen(tResourceCursor& c, uint16_t& state, tKnopfEigenschaften& e) {
  uint16_t reserved, bitmap, m, m2, tip;
  int32_t help;
  if (!c.U16(state) || !c.U16(reserved) || !c.U16(bitmap) || !c.U16(m) || !c.U16(m2) || !c.U16(tip) || !c.I32(help))
    return false;
  e = tKnopfEigenschaften{nullptr, bitmap, m, m2, tip, help};
  return true;
}

namespace {

bool ReadFace(tResourceCursor& c, tKnopfEigenschaften& e) {
  uint16_t bitmap, m, m2, tip;
  int32_t help;
  if (!c.U16(bitmap) || !c.U16(m) || !c.U16(m2) || !c.U16(tip) || !c.I32(help)) return false;
  e = tKnopfEigenschaften{nullptr, bitmap, m, m2, tip, help};
  return true;
}

}  // namespace

bool tSymbolleiste::KnopfausResource(tResourceCursor& c, tKnopf*& knopf, bool& ende) {
  knopf = nullptr;
  uint16_t kind;
  if (!c.U16(kind) || kind == 0) {
    ende = true;
    return false;
  }
  uint16_t state = 0;
  tKnopfEigenschaften e;
  bool ok = true;
  switch (kind) {
    case 2: case 3: case 7: case 10: case 18:
      if (!(ok = KnopfEigenschaftenLesen(c, state, e))) break;
      if (kind == 2) knopf = new tDruckknopf(this, e, state);
      else if (kind == 3) knopf = new tStatusknopf(this, e, state);
      else if (kind == 7) knopf = new tActionknopf(this, e, state);
      else if (kind == 10) knopf = new tLupenknopf(this, e, state);
      else knopf = new tKnopfMitUndoPalette(this, e, state);
      break;
    case 4: case 12: case 19: {
      uint16_t radio;
      if (!(ok = KnopfEigenschaftenLesen(c, state, e) && c.U16(radio))) break;
      if (kind == 4) knopf = new tRadioknopf(this, e, state, radio);
      else if (kind == 12) knopf = new tToolknopf(this, e, state, radio);
      else knopf = new tMauerRadioknopf(this, e, state, radio);
      break;
    }
    case 6: {
      uint16_t reserved;
      tKnopfEigenschaften e1;
      if (!(ok = c.U16(state) && c.U16(reserved) && ReadFace(c, e) && ReadFace(c, e1))) break;
      knopf = new tJanusKnopf(this, e, e1, state);
      break;
    }
    case 11: {
      uint16_t reserved, m, id, w, h;
      if (!(ok = c.U16(state) && c.U16(reserved) && c.U16(m) && c.U16(id) && c.U16(w) && c.U16(h))) break;
      knopf = new tComboboxKnopf(this, h, w, id, m, state);
      break;
    }
    case 13: {
      uint16_t n;
      if (!(ok = c.U16(n))) break;
      knopf = new tFormatierung(this, n);
      break;
    }
    case 14: {
      uint16_t w, h;
      if (!(ok = c.U16(w) && c.U16(h))) break;
      knopf = new tZwischenraum(this, h, w);
      break;
    }
    case 5: knopf = new tKleinerZwischenraum(this); break;
    default:
      if (ExtendedKnopfausResource(c, knopf)) return true;
      {
        char text[64];
        snprintf(text, sizeof text, "Unbekannter Knopftyp  %0x", kind);
        FwInterneMeldung(text);
      }
      ende = true;
      return false;
  }
  if (!ok) {
    FwInterneMeldung("Symbolleiste: Eintrag abgeschnitten");
    ende = true;
    return false;
  }
  return true;
}

void tSymbolleiste::KnopfAnPositionEinfuegen(tKnopf* k, size_t index) {
  if (!k) return;
  dieKnoepfe.insert(dieKnoepfe.begin() + std::min(index, dieKnoepfe.size()), k);
  GroessteBreite = std::max(GroessteBreite, k->Breite());
  GroessteHoehe = std::max(GroessteHoehe, k->Hoehe());
  if (auto* r = dynamic_cast<tRadioknopf*>(k)) {
    tRadiogruppe* g = RadiogruppeMitMeldung(r->Eigenschaften.Meldung);
    if (!g) {
      g = new tRadiogruppe(this, r->Eigenschaften.Meldung);
      dieGruppen.push_back(g);
    }
    g->Knoepfe.push_back(r);
    if (r->istGedrueckt()) g->AktuelleID = r->RadioId;
  }
}

void tSymbolleiste::KnopfEntfernen(tKnopf* k) {
  auto it = std::find(dieKnoepfe.begin(), dieKnoepfe.end(), k);
  if (it == dieKnoepfe.end()) return;
  k->Invalidieren();
  dieKnoepfe.erase(it);
  if (derFokusknopf == k) derFokusknopf = nullptr;
  if (auto* r = dynamic_cast<tRadioknopf*>(k)) {
    if (tRadiogruppe* g = RadiogruppeMitMeldung(r->Eigenschaften.Meldung)) {
      g->Knoepfe.erase(std::remove(g->Knoepfe.begin(), g->Knoepfe.end(), r), g->Knoepfe.end());
      if (!g->Knoepfe.empty() && g->AktuelleID == r->RadioId) g->Knoepfedruecken(g->Knoepfe.front()->RadioId);
    }
  }
}

tRadiogruppe* tSymbolleiste::RadiogruppeMitMeldung(uint16_t m) {
  for (tRadiogruppe* g : dieGruppen)
    if (g->hatMeldung(m)) return g;
  return nullptr;
}

tKnopf* tSymbolleiste::KnopfmitMeldung(uint16_t m) {
  for (tKnopf* k : dieKnoepfe)
    if (k->hatMeldung(m)) return k;
  return nullptr;
}

tRadioknopf* tSymbolleiste::RadioKnopfmitID(uint16_t m, uint16_t id) {
  tRadiogruppe* g = RadiogruppeMitMeldung(m);
  if (!g) return nullptr;
  for (tRadioknopf* r : g->Knoepfe)
    if (r->hatID(id)) return r;
  return nullptr;
}

void tSymbolleiste::KnopfAktivieren(uint16_t m, bool an) {
  for (tKnopf* k : dieKnoepfe)
    if (k->hatMeldung(m)) k->Aktivieren(an);
}

void tSymbolleiste::KnopfSichtbarmachen(uint16_t m, bool an) {
  for (tKnopf* k : dieKnoepfe)
    if (k->hatMeldung(m)) k->SichtbarMachen(an);
}

void tSymbolleiste::KnopfZustandZeigen(uint16_t m, bool unten) {
  if (auto* k = dynamic_cast<tStatusknopf*>(KnopfmitMeldung(m))) k->NeuerZustand(unten);
}

void tSymbolleiste::KnopfAktivUndSichtbar(uint16_t m, bool an) {
  if (an) {
    KnopfSichtbarmachen(m, true);
    KnopfAktivieren(m, true);
  } else {
    KnopfAktivieren(m, false);
    KnopfSichtbarmachen(m, false);
  }
}

void tSymbolleiste::alleKnoepfeAktivieren(bool an) {
  for (tKnopf* k : dieKnoepfe)
    if (k->dieLeiste == this) k->Aktivieren(an);
}

void tSymbolleiste::RadioknopfwurdeGedrueckt(uint16_t m, uint16_t radioId, bool senden, bool melden, bool symbolGeaendert,
                                             int symbol) {
  if (!symbolGeaendert)
    if (tRadiogruppe* g = RadiogruppeMitMeldung(m)) g->Knoepfedruecken(radioId);
  if (melden) {
    LPARAM lang = static_cast<LPARAM>(static_cast<uint32_t>(symbol) | (symbolGeaendert ? 0x80000000u : 0u));
    SendeMeldung(m, radioId, lang, senden);
  }
}

void tSymbolleiste::StartCapture(tKnopf* k) {
  derEroberer = k;
  if (derWirt) derWirt->StartCapture(this);
}

void tSymbolleiste::EndCapture(tKnopf* k) {
  if (derEroberer == k) derEroberer = nullptr;
  if (derWirt) derWirt->EndCapture();
}

void tSymbolleiste::HoeheBreiteOhneMasken(int& hoehe, int& breite, bool positionieren) {
  bool horizontal = Horizontal();
  int sum = 0, largest = 0;
  std::vector<std::pair<int, int>> sizes(dieKnoepfe.size(), {0, 0});
  for (size_t i = 0; i < dieKnoepfe.size(); ++i) {
    int w = 0, h = 0;
    dieKnoepfe[i]->MasseBestimmen(i, dieKnoepfe.size(), w, h, horizontal, false);
    sizes[i] = {w, h};
    sum += horizontal ? w : h;
    largest = std::max(largest, horizontal ? h : w);
    if (auto* f = dynamic_cast<tFormatierung*>(dieKnoepfe[i]))
      if (f->Anzahl > 0 && i + static_cast<size_t>(f->Anzahl) < dieKnoepfe.size()) i += static_cast<size_t>(f->Anzahl);
  }
  int contentW = horizontal ? sum : std::max(largest, 0);
  int contentH = horizontal ? std::max(largest, 0) : sum;
  if (horizontal) contentH = std::max(contentH, 0);
  breite = 2 * kLeistenRand + contentW;
  hoehe = 2 * kLeistenRand + contentH;
  if (!positionieren) return;
  int spareW = std::max(0, Breite() - breite), spareH = std::max(0, Hoehe() - hoehe);
  int x = Bereich.left + kLeistenRand - (horizontal ? Verschiebung : 0);
  int y = Bereich.top + kLeistenRand - (horizontal ? 0 : Verschiebung);
  for (size_t i = 0; i < dieKnoepfe.size(); ++i) {
    tKnopf* k = dieKnoepfe[i];
    auto* f = dynamic_cast<tFormatierung*>(k);
    bool visible = f ? (f->BlockBreite > 0 || f->BlockHoehe > 0) : k->istSichtbar();
    if (visible) {
      if (k->Status & ksRechts) {
        if (horizontal) x += spareW, spareW = 0;
        else y += spareH, spareH = 0;
      }
      k->Positioniere(x, y, contentW, contentH, horizontal);
    }
    if (f && f->Anzahl > 0 && i + static_cast<size_t>(f->Anzahl) < dieKnoepfe.size()) i += static_cast<size_t>(f->Anzahl);
  }
}

void tSymbolleiste::HoeheBreiteBestimmen(int& hoehe, int& breite, bool endgueltig) {
  HoeheBreiteOhneMasken(hoehe, breite, endgueltig);
  int needed = Horizontal() ? breite : hoehe;
  int length = Horizontal() ? Breite() : Hoehe();
  if (!endgueltig) return;
  Ueberlauf = needed - length;
  Rollbar = Ueberlauf > 0;
  if (Verschiebung > 0 && Ueberlauf < Verschiebung) {
    Verschiebung = std::max(0, Ueberlauf);
    HoeheBreiteOhneMasken(hoehe, breite, true);
  }
}

void tSymbolleiste::LeisteNeuAufteilen() {
  int h, w;
  HoeheBreiteBestimmen(h, w, true);
}

void tSymbolleiste::NeueAusdehnungBerechnen() {
  int w = 0, h = 0;
  for (tKnopf* k : dieKnoepfe) w = std::max(w, k->Breite()), h = std::max(h, k->Hoehe());
  if ((w != GroessteBreite || h != GroessteHoehe) && istaktiv() && derWirt) {
    GroessteBreite = w;
    GroessteHoehe = h;
    derWirt->WirtNeuAufteilen();
  }
}

void tSymbolleiste::SetzeBereich(int l, int t, int r, int b) { tRandParasit::SetzeBereich(l, t, r, b); }

bool tSymbolleiste::aktivieren(bool on) {
  bool changed = tRandParasit::aktivieren(on);
  for (tKnopf* k : dieKnoepfe) k->LeisteWurdeAktiviert(on);
  return changed;
}

void tSymbolleiste::PaintBKGRND(HDC dc, const RECT& r) {
  int saved = SaveDC(dc);
  RECT inner = r;
  InflateRect(&inner, -1, -1);
  IntersectClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
  for (tKnopf* k : dieKnoepfe) {
    if (!k->istSichtbar() || dynamic_cast<tZwischenraum*>(k) || dynamic_cast<tKnopfMitFenster*>(k) ||
        dynamic_cast<tFormatierung*>(k))
      continue;
    ExcludeClipRect(dc, k->Bereich.left, k->Bereich.top, k->Bereich.right, k->Bereich.bottom);
  }
  KnopfflaecheFuellen(dc, inner);
  RestoreDC(dc, saved);
  Rahmen3D(dc, r, 0, 1);
}

void tSymbolleiste::knPaint(HDC dc, const RECT& update) {
  int saved = SaveDC(dc);
  IntersectClipRect(dc, Bereich.left + 1, Bereich.top + 1, Bereich.right - 1, Bereich.bottom - 1);
  for (tKnopf* k : dieKnoepfe)
    if (k->istSichtbar()) k->knPaintOhneMAske(dc, update);
  RestoreDC(dc, saved);
}

void tSymbolleiste::Paint(HDC dc, const RECT& update) {
  if (!istaktiv() || !Ueberlappt(update)) return;
  PaintBKGRND(dc, Bereich);
  knPaint(dc, update);
}

tKnopf* tSymbolleiste::KnopfunterCursor(POINT p) {
  if (derEroberer) return derEroberer;
  tKnopf* found = nullptr;
  if (derFokusknopf && derFokusknopf->binUnterCursor(p)) found = derFokusknopf;
  if (!found)
    for (tKnopf* k : dieKnoepfe)
      if (k->istSichtbar() && k->Innerhalb(p)) {
        found = k;
        break;
      }
  if (!found)
    for (tKnopf* k : dieKnoepfe)
      if (k->binUnterCursor(p)) {
        found = k;
        break;
      }
  if (found != derFokusknopf) MausfokusWechselt(found);
  derFokusknopf = found;
  HooverKnopfSetzen(found);
  return found;
}

void tSymbolleiste::MausfokusWechselt(tKnopf* k) {
  KurzinfoZuruecksetzen();
  if (!k) {
    HilfeTextZeigen(0);
    return;
  }
  uint16_t tip = 0;
  int32_t help = 0;
  bool palette = false;
  char* text = nullptr;
  k->HilfeInfo(tip, help, palette, text);
  RECT bubble;
  k->HoleBubbleBereich(bubble);
  if (tip == kTextGegeben) HilfeKurzinfoZeigen(text);
  else HilfeTextZeigen(tip);
  KurzinfoAnmelden(hWindow(), 0, bubble, palette ? 1 : 0, text, tip);
}

void tSymbolleiste::FokusWechseln(bool verloren) {
  if (verloren) {
    if (derFokusknopf) MausfokusWechselt(nullptr);
    derFokusknopf = nullptr;
    if (g_hooverKnopf && g_hooverKnopf->dieLeiste == this) HooverKnopfSetzen(nullptr);
  }
}

void tSymbolleiste::WMMouseMove(POINT p, WPARAM) {
  if (ImHilfemodus()) return;
  tKnopf* k = KnopfunterCursor(p);
  if (k) k->WMMousemove(p);
  PalettenKnopfSetzen(k);
}

tKnopf* PalettenKnopf() { return g_palettenKnopf; }

bool tKnopf::Gehoovert() const { return g_hooverKnopf == this; }

tKnopf* HooverKnopf() { return g_hooverKnopf; }

void HooverKnopfSetzen(tKnopf* k) {
  if (k && !k->Hooverbar()) k = nullptr;
  if (k == g_hooverKnopf) return;
  tKnopf* previous = g_hooverKnopf;
  g_hooverKnopf = k;
  if (previous) previous->Hoovern();
  if (k) k->Hoovern();
}

void HooverKnopfPruefen() {
  tKnopf* k = g_hooverKnopf;
  if (!k) return;
  POINT p;
  GetCursorPos(&p);
  if (k->dieLeiste)
    if (HWND w = k->dieLeiste->hWindow()) ScreenToClient(w, &p);
  // A captured button stays raised while its press cycle runs, wherever the cursor is.
  bool bleibt = k->Hooverbar() && ((k->Status & ksErobert) || (k->istSichtbar() && k->Innerhalb(p)));
  if (!bleibt) HooverKnopfSetzen(nullptr);
}

void PalettenKnopfSetzen(tKnopf* k) {
  if (k && k != g_palettenKnopf && (!g_palettenKnopf || !g_palettenKnopf->UeberpruefePalette(false, true))) {
    if (g_palettenKnopf) g_palettenKnopf->LoescheTmpPalette();
    g_palettenKnopf = k;
  }
  if (g_palettenKnopf && !g_palettenKnopf->UeberpruefePalette(k == g_palettenKnopf, false)) g_palettenKnopf = nullptr;
}

void PalettenKnopfPruefen() {
  tKnopf* k = g_palettenKnopf;
  if (!k || !k->dieLeiste) return;
  HWND w = k->dieLeiste->hWindow();
  POINT p;
  GetCursorPos(&p);
  if (w) ScreenToClient(w, &p);
  bool innen = k->istSichtbar() && k->Innerhalb(p);
  if (!k->UeberpruefePalette(innen, false)) g_palettenKnopf = nullptr;
}

void tSymbolleiste::WMLButtonDown(POINT p, WPARAM w) {
  KurzinfoVerbergen();
  tKnopf* k = KnopfunterCursor(p);
  if (ImHilfemodus() && (!k || !k->Eigenschaften.HilfeId)) {
    KontextHilfeZeigen(HilfeKontext);
    return;
  }
  if (k) k->WMLButtonDown(p);
  else tRandParasit::WMLButtonDown(p, w);
}

void tSymbolleiste::WMLButtonUp(POINT p, WPARAM w) {
  if (tKnopf* k = KnopfunterCursor(p)) k->WMLButtonUp(p);
  else tRandParasit::WMLButtonUp(p, w);
}

void tSymbolleiste::WMLButtonDblClk(POINT p, WPARAM w) {
  if (tKnopf* k = KnopfunterCursor(p)) k->WMLButtonDblclk(p);
  else tRandParasit::WMLButtonDblClk(p, w);
}

void tSymbolleiste::WMRButtonDown(POINT p, WPARAM w) {
  if (ImHilfemodus() || derEroberer) return;
  if (tKnopf* k = KnopfunterCursor(p)) k->WMRButtonDown(p);
  else tRandParasit::WMRButtonDown(p, w);
}
