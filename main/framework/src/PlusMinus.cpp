// Spin buttons and lock buttons.
#include "PlusMinus.h"

#include "Grundhilfen.h"
#include "Kurzinfo.h"
#include "Owl.h"
#include "Symbolleiste.h"
#include "Windowshilfen.h"
#include "Zahlen.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace plusminus_intern {

constexpr UINT_PTR kTimer = 1;
constexpr UINT kErsteVerzoegerung = 100;
constexpr uint16_t kPartnerKennung = 4660;

tsimplesFenster* MachePlusMinus(HWND w, LPARAM lp) {
  const LONG stil = GetWindowLongA(w, GWL_STYLE);
  tPlusMinus* pm = (stil & tPlusMinus::stHorizontal) ? new tPlusMinusHorizontal(w) : new tPlusMinus(w);
  const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lp);
  pm->StilUebernehmen(stil, cs ? cs->lpCreateParams : nullptr);
  return pm;
}

template <class T> tsimplesFenster* Mache(HWND w, LPARAM) { return new T(w); }

void KlasseFuellen(WNDCLASSA& wc, const char* name) {
  SimpleKlasseFuellen(wc, name);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
}

}  // namespace plusminus_intern

void PlusMinusKlassenAnmelden() {
  KlasseAnmelden(nullptr, &plusminus_intern::KlasseFuellen, "psPlusMinus32", &plusminus_intern::MachePlusMinus);
  KlasseAnmelden(nullptr, &plusminus_intern::KlasseFuellen, "psSymbolpalette32",
                 &plusminus_intern::Mache<tpsSymbolpalette>);
  KlasseAnmelden(nullptr, &plusminus_intern::KlasseFuellen, "psFeststeller32",
                 &plusminus_intern::Mache<tpsFeststeller>);
  KlasseAnmelden(nullptr, &plusminus_intern::KlasseFuellen, "psMausFeststeller32",
                 &plusminus_intern::Mache<tpsMausFeststeller>);
}

UINT PlusMinusWiederholIntervall() {
  DWORD tempo = 31;
  SystemParametersInfoA(SPI_GETKEYBOARDSPEED, 0, &tempo, 0);
  return 500 / (tempo + 1);
}

// ---- spin button ------------------------------------------------------------------------------

tPlusMinus::tPlusMinus(HWND fenster) : tsimplesFenster(fenster) {}

void tPlusMinus::StilUebernehmen(LONG fensterstil, const void* daten) {
  Stil = static_cast<uint16_t>(fensterstil & 0xFFFF);
  if (Stil == 0) Stil = stOben | stUnten | stWiederholen;
  if (!(Stil & (stOben | stUnten))) Stil |= stOben | stUnten;
  if (!daten) return;
  // Dialog items get their creation data behind a size word.
  uint16_t w[3] = {};
  std::memcpy(w, daten, sizeof w);
  if (w[0] >= 4 && w[1] == plusminus_intern::kPartnerKennung) Partner = w[2];
}

void tPlusMinus::WMCreate(TMessage& msg) {
  StandardBehandlung(msg);
  TeileBerechnen();
}

void tPlusMinus::WMSize(TMessage& msg) {
  StandardBehandlung(msg);
  TeileBerechnen();
}

void tPlusMinus::TeileBerechnen() {
  RECT c{};
  GetClientRect(Fenster, &c);
  if ((Stil & (stOben | stUnten)) != (stOben | stUnten)) {
    InflateRect(&c, -1, -1);
    Teile[0] = Teile[1] = c;
    return;
  }
  // The vertical variant splits at half height, the horizontal one at half width.
  if (Stil & stHorizontal) {
    Teile[0] = RECT{c.left + 1, c.top + 1, c.right / 2, c.bottom - 1};
    Teile[1] = RECT{c.right / 2 + 1, c.top + 1, c.right - 1, c.bottom - 1};
  } else {
    Teile[0] = RECT{c.left + 1, c.top + 1, c.right - 1, c.bottom / 2};
    Teile[1] = RECT{c.left + 1, c.bottom / 2 + 1, c.right - 1, c.bottom - 1};
  }
}

int tPlusMinus::TeilUnter(POINT p) const {
  const bool beide = (Stil & (stOben | stUnten)) == (stOben | stUnten);
  if (PtInRect(&Teile[0], p)) return beide ? 0 : ((Stil & stOben) ? 0 : 1);
  if (beide && PtInRect(&Teile[1], p)) return 1;
  return -1;
}

void tPlusMinus::Melden(UINT meldung, bool wiederholung) {
  if (meldung == 1281 && !IsWindowEnabled(Fenster)) return;
  HWND eltern = GetParent(Fenster);
  if (!eltern) return;
  const WPARAM wp = (Modus & moObenGedrueckt) ? 1 : 0;
  const LPARAM lp = MAKELPARAM(GetDlgCtrlID(Fenster), wiederholung ? 1 : 0);
  if (Partner != 0xFFFF)
    if (HWND partner = GetDlgItem(eltern, Partner)) SendMessageA(partner, meldung, wp, lp);
  if (Stil & stElternMelden) SendMessageA(eltern, meldung, wp, lp);
}

void tPlusMinus::WMLButtonDown(TMessage& msg) {
  if (Modus & moVerfolgen) return;
  const POINT punkt{static_cast<int16_t>(LOWORD(msg.LParam)), static_cast<int16_t>(HIWORD(msg.LParam))};
  const int teil = TeilUnter(punkt);
  if (teil < 0) return;
  Modus = static_cast<uint16_t>((teil == 0 ? moObenGedrueckt : moUntenGedrueckt) | moVerfolgen);
  SetCapture(Fenster);
  if (Stil & stWiederholen) {
    Modus |= moErsteWiederholung | moTimer;
    SetTimer(Fenster, plusminus_intern::kTimer, plusminus_intern::kErsteVerzoegerung, nullptr);
  }
  if (Partner != 0xFFFF)
    if (HWND partner = GetDlgItem(GetParent(Fenster), Partner)) SetFocus(partner);
  Melden(1281, false);
  Modus |= moGezeigt;
  InvalidateRect(Fenster, nullptr, FALSE);
}

void tPlusMinus::WMMouseMove(TMessage& msg) {
  if (!(Modus & moVerfolgen)) return;
  POINT p{static_cast<int16_t>(LOWORD(msg.LParam)), static_cast<int16_t>(HIWORD(msg.LParam))};
  const int gedrueckt = (Modus & moObenGedrueckt) ? 0 : 1;
  const bool darueber = TeilUnter(p) == gedrueckt;
  const bool war = (Modus & moGezeigt) != 0;
  if (darueber == war) return;
  if (darueber) Modus |= moGezeigt;
  else Modus &= static_cast<uint16_t>(~moGezeigt);
  InvalidateRect(Fenster, nullptr, FALSE);
}

void tPlusMinus::WMTimer(TMessage& msg) {
  if (msg.WParam != plusminus_intern::kTimer) {
    tsimplesFenster::WMTimer(msg);
    return;
  }
  if (Modus & moErsteWiederholung) {
    Modus &= static_cast<uint16_t>(~moErsteWiederholung);
    SetTimer(Fenster, plusminus_intern::kTimer, PlusMinusWiederholIntervall(), nullptr);
  }
  if (!(Modus & moGezeigt)) return;
  if (IsWindowEnabled(Fenster)) Melden(1281, true);
  else Beenden();
}

void tPlusMinus::Beenden() {
  KillTimer(Fenster, plusminus_intern::kTimer);
  if (GetCapture() == Fenster) ReleaseCapture();
  Modus = 0;
  InvalidateRect(Fenster, nullptr, FALSE);
}

void tPlusMinus::WMLButtonUp(TMessage&) {
  if (!(Modus & moVerfolgen)) return;
  KillTimer(Fenster, plusminus_intern::kTimer);
  if (GetCapture() == Fenster) ReleaseCapture();
  const uint16_t teil = Modus & (moObenGedrueckt | moUntenGedrueckt);
  Modus = teil;  // the end message still tells which part was pressed
  Melden(1282, false);
  Modus = 0;
  InvalidateRect(Fenster, nullptr, FALSE);
}

void tPlusMinus::WMEnable(TMessage& msg) {
  StandardBehandlung(msg);
  InvalidateRect(Fenster, nullptr, TRUE);
}

bool tPlusMinus::DispatchMsg(TMessage& msg) {
  if (msg.Message == WM_CAPTURECHANGED && (Modus & moVerfolgen) && reinterpret_cast<HWND>(msg.LParam) != Fenster) {
    KillTimer(Fenster, plusminus_intern::kTimer);
    Modus = 0;
    InvalidateRect(Fenster, nullptr, FALSE);
    return true;
  }
  return tsimplesFenster::DispatchMsg(msg);
}

void tPlusMinus::DreieckMalen(HDC dc, const RECT& r, int teil, bool aktiv) {
  const int mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
  const int h = std::max(1, static_cast<int>(std::min(r.right - r.left, r.bottom - r.top)) / 4);
  POINT ecken[3];
  if (teil == 0) ecken[0] = {mx, my - h}, ecken[1] = {mx - h, my + h / 2}, ecken[2] = {mx + h, my + h / 2};
  else ecken[0] = {mx, my + h}, ecken[1] = {mx - h, my - h / 2}, ecken[2] = {mx + h, my - h / 2};
  DreieckFuellen(dc, ecken, aktiv ? static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)) : GrauRessourcen().Graupinsel);
}

void tPlusMinusHorizontal::DreieckMalen(HDC dc, const RECT& r, int teil, bool aktiv) {
  const int mx = (r.left + r.right) / 2, my = (r.top + r.bottom) / 2;
  const int h = std::max(1, static_cast<int>(std::min(r.right - r.left, r.bottom - r.top)) / 4);
  POINT ecken[3];
  if (teil == 0) ecken[0] = {mx - h, my}, ecken[1] = {mx + h / 2, my - h}, ecken[2] = {mx + h / 2, my + h};
  else ecken[0] = {mx + h, my}, ecken[1] = {mx - h / 2, my - h}, ecken[2] = {mx - h / 2, my + h};
  DreieckFuellen(dc, ecken, aktiv ? static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)) : GrauRessourcen().Graupinsel);
}

void tPlusMinus::Paint(HDC dc, PAINTSTRUCT&) {
  GrauRessourcenAnlegen();
  const bool aktiv = IsWindowEnabled(Fenster) != 0;
  const bool beide = (Stil & (stOben | stUnten)) == (stOben | stUnten);
  for (int teil = 0; teil < (beide ? 2 : 1); ++teil) {
    const int art = beide ? teil : ((Stil & stOben) ? 0 : 1);
    const bool gedrueckt = (Modus & moGezeigt) &&
                           ((art == 0 && (Modus & moObenGedrueckt)) || (art == 1 && (Modus & moUntenGedrueckt)));
    const RECT& r = Teile[teil];
    KnopfflaecheFuellen(dc, r);
    Rahmen3D(dc, r, gedrueckt ? 1 : 0, 1);
    DreieckMalen(dc, r, art, aktiv);
  }
}

// ---- lock buttons -----------------------------------------------------------------------------

tpsFeststeller::~tpsFeststeller() {
  if (Bild) DeleteObject(Bild);
}

void tpsFeststeller::SetzeDaten(uint8_t* daten, int32_t partner, LPCSTR bildName) {
  Daten = daten;
  Partner = partner;
  if (Bild) DeleteObject(Bild);
  Bild = bildName ? LoadBitmapA(ProgrammInstanz(), bildName) : nullptr;
  Melden();
}

void tpsFeststeller::SetzeAuf(uint8_t wert) {
  if (Daten && *Daten != wert) {
    *Daten = wert;
    if (Fenster) InvalidateRect(Fenster, nullptr, FALSE);
  }
  Melden();
}

void tpsFeststeller::Melden() {
  HWND eltern = Fenster ? GetParent(Fenster) : nullptr;
  if (!eltern || Partner <= 0) return;
  if (HWND partner = GetDlgItem(eltern, Partner)) SendMessageA(partner, WM_FESTSTELLER, Daten ? *Daten : 0, 0);
}

void tpsMausFeststeller::Melden() {
  HWND eltern = Fenster ? GetParent(Fenster) : nullptr;
  if (eltern) SendMessageA(eltern, WM_MAUSFESTSTELLER, Daten ? *Daten : 0, GetDlgCtrlID(Fenster));
}

void tpsFeststeller::KurzinfoMelden() {
  RECT r{};
  GetClientRect(Fenster, &r);
  KurzinfoAnmelden(Fenster, 0, r, 0, nullptr, Kurzinfotext());
}

void tpsFeststeller::WMLButtonDown(TMessage&) {
  KurzinfoZuruecksetzen();
  if (Daten) *Daten = *Daten ? 0 : 1;
  InvalidateRect(Fenster, nullptr, FALSE);
  Melden();
}

void tpsFeststeller::WMLButtonUp(TMessage& msg) {
  StandardBehandlung(msg);
  KurzinfoMelden();
}

void tpsFeststeller::WMMouseMove(TMessage& msg) {
  StandardBehandlung(msg);
  if (KurzinfoFenster() != Fenster) KurzinfoMelden();
}

void tpsFeststeller::WMEnable(TMessage& msg) {
  StandardBehandlung(msg);
  InvalidateRect(Fenster, nullptr, TRUE);
}

void tpsFeststeller::Paint(HDC dc, PAINTSTRUCT&) {
  RECT r{};
  GetClientRect(Fenster, &r);
  UINT zustand = DFCS_BUTTONPUSH;
  if (Daten && *Daten == 1) zustand |= DFCS_PUSHED;
  if (!IsWindowEnabled(Fenster)) zustand |= DFCS_INACTIVE;
  DrawFrameControl(dc, &r, DFC_BUTTON, zustand);
  BITMAP bm{};
  if (!Bild || !GetObjectA(Bild, sizeof bm, &bm)) return;
  HDC quelle = CreateCompatibleDC(dc);
  HGDIOBJ alt = SelectObject(quelle, Bild);
  BitBlt(dc, (r.right - bm.bmWidth) / 2, (r.bottom - bm.bmHeight) / 2, bm.bmWidth, bm.bmHeight, quelle, 0, 0, SRCCOPY);
  SelectObject(quelle, alt);
  DeleteDC(quelle);
}

// ---- symbol palette ---------------------------------------------------------------------------

namespace symbolwahl {

RECT Gewachsen(RECT r, int dx, int dy) {
  InflateRect(&r, dx, dy);
  return r;
}

}  // namespace symbolwahl

tSimpleSymbolpalette::tSimpleSymbolpalette(tpsSymbolpalette* palette, HWND eltern)
    : diePalette(palette), Eltern(eltern), DC(GetDC(eltern)) {
  ZelleB = palette->Knopf.right - palette->Knopf.left;
  ZelleH = palette->Knopf.bottom - palette->Knopf.top;
  POINT ecke{palette->Knopf.right, palette->Knopf.top};
  MapWindowPoints(palette->Fenster, eltern, &ecke, 1);
  Raster = RECT{ecke.x, ecke.y, ecke.x + (ZelleB + 1) * palette->Spalten - 1, ecke.y + (ZelleH + 1) * palette->Zeilen - 1};
}

tSimpleSymbolpalette::~tSimpleSymbolpalette() {
  if (DC) ReleaseDC(Eltern, DC);
}

int32_t tSimpleSymbolpalette::SymbolAn(POINT p) const {
  if (!PtInRect(&Raster, p) || ZelleB <= 0 || ZelleH <= 0) return -1;
  const int32_t spalte = std::min<int32_t>((p.x - Raster.left) / ZelleB, diePalette->Spalten - 1);
  const int32_t i = spalte + diePalette->Spalten * ((p.y - Raster.top) / ZelleH);
  return i < diePalette->Anzahl ? i : -1;
}

void tSimpleSymbolpalette::ZelleMalen(int32_t i) {
  if (i < 0 || i >= diePalette->Anzahl || !DC) return;
  const int32_t s = diePalette->Spalten;
  const RECT r{Raster.left + (i % s) * ZelleB, Raster.top + (i / s) * ZelleH, Raster.left + (i % s + 1) * ZelleB,
               Raster.top + (i / s + 1) * ZelleH};
  diePalette->SymbolMalen(DC, i, r, i == diePalette->Gewaehlt ? 1 : 0, i == UnterCursor);
}

void tSimpleSymbolpalette::Malen() {
  if (!DC) return;
  FillRect(DC, &Raster, GetSysColorBrush(COLOR_BTNFACE));
  for (int32_t i = 0; i < diePalette->Anzahl; ++i) ZelleMalen(i);
}

tpsSymbolpalette::~tpsSymbolpalette() {
  delete dieeigentlichePalette;
  if (SpeicherDC) DeleteDC(SpeicherDC);
  if (Streifen) DeleteObject(Streifen);
}

void tpsSymbolpalette::Raster(int32_t anzahl, int32_t zeilen) {
  if (zeilen > 0) {
    Zeilen = zeilen;
    Spalten = (anzahl + zeilen - 1) / zeilen;
  } else {
    RasterAufteilung(anzahl, Spalten, Zeilen);
  }
  Spalten = std::max(Spalten, 1);
  Zeilen = std::max(Zeilen, 1);
}

bool tpsSymbolpalette::SetzeBitmap(int32_t bitmapId, int32_t gewaehlt, int32_t anzahl, int32_t plaetze, int32_t zeilen) {
  return SetzeBitmapIntern(LadeBitmap(bitmapId), gewaehlt, anzahl, plaetze, zeilen);
}

bool tpsSymbolpalette::SetzeBitmapIntern(HBITMAP bitmap, int32_t gewaehlt, int32_t anzahl, int32_t plaetze,
                                         int32_t zeilen) {
  BITMAP bm{};
  if (!bitmap || plaetze <= 0 || anzahl <= 0 || !GetObjectA(bitmap, sizeof bm, &bm)) {
    if (bitmap) DeleteObject(bitmap);
    Flags &= ~1;
    return false;
  }
  if (!SpeicherDC) SpeicherDC = CreateCompatibleDC(nullptr);
  SelectObject(SpeicherDC, bitmap);
  if (Streifen) DeleteObject(Streifen);
  Streifen = bitmap;
  BildB = (bm.bmWidth + 1) / plaetze - 1;
  BildH = bm.bmHeight;
  Anzahl = anzahl;
  AnzahlExtern = Tabelle.empty() ? anzahl : static_cast<int32_t>(Tabelle.size());
  Raster(anzahl, zeilen);
  Gewaehlt = std::clamp(gewaehlt, 0, anzahl - 1);
  RECT c{};
  if (Fenster) GetClientRect(Fenster, &c);
  Knopf = RECT{c.right - 1 - (BildB + 4), 1, c.right - 1, 1 + BildH + 3};
  Flags |= 1;
  if (Fenster) InvalidateRect(Fenster, nullptr, TRUE);
  return true;
}

bool tpsSymbolpalette::SetzeNBitmaps(const HBITMAP* bitmaps, int32_t letzter, int32_t gewaehlt, int32_t zeilen) {
  std::vector<int> gueltig;
  int b = 0, h = 0;
  HBITMAP streifen = StreifenAusBitmaps(bitmaps, letzter + 1, 0, 0, INT_MAX, gueltig, b, h);
  if (!streifen) return false;
  Tabelle.assign(gueltig.begin(), gueltig.end());
  const int32_t n = static_cast<int32_t>(gueltig.size());
  return SetzeBitmapIntern(streifen, std::max(IDExt2Int(gewaehlt), 0), n, n, zeilen);
}

int32_t tpsSymbolpalette::IDInt2Ext(int32_t n) const {
  if (Tabelle.empty()) return n;
  return n >= 0 && n < static_cast<int32_t>(Tabelle.size()) ? Tabelle[static_cast<size_t>(n)] : -1;
}

int32_t tpsSymbolpalette::IDExt2Int(int32_t id) const {
  if (Tabelle.empty()) return id;
  auto it = std::find(Tabelle.begin(), Tabelle.end(), id);
  return it == Tabelle.end() ? -1 : static_cast<int32_t>(it - Tabelle.begin());
}

void tpsSymbolpalette::SetzeOnKnopfChanged(tOnKnopfChanged code, void* objekt) {
  OnKnopfChanged = code;
  OnKnopfChangedObjekt = objekt;
}

void tpsSymbolpalette::Melden(int32_t id) {
  if (Fenster) SendMessageA(GetParent(Fenster), WM_SYMBOLGEWAEHLT, static_cast<WPARAM>(id), GetDlgCtrlID(Fenster));
}

void tpsSymbolpalette::SetzeSymbol(int32_t id) {
  const int32_t n = IDExt2Int(id);
  if (n < 0 || n >= Anzahl || n == Gewaehlt) return;
  Gewaehlt = n;
  if (Fenster) InvalidateRect(Fenster, &Knopf, FALSE);
  Melden(id);
}

void tpsSymbolpalette::SymbolMalen(HDC dc, int32_t i, const RECT& r, int zustand, bool rahmen) {
  ::KnopfMalen(dc, SpeicherDC, nullptr, r, BildB, BildH, i * (BildB + 1), 0, zustand, false, IsWindowEnabled(Fenster) != 0,
               rahmen || zustand != 0);
}

void tpsSymbolpalette::KnopfMalen(HDC dc, bool gedrueckt) {
  if (Flags & 1) SymbolMalen(dc, Gewaehlt, Knopf, gedrueckt ? 2 : 0, true);
}

void tpsSymbolpalette::Paint(HDC dc, PAINTSTRUCT&) { KnopfMalen(dc, (Flags & 2) != 0); }

void tpsSymbolpalette::WMLButtonDown(TMessage&) {
  if (!(Flags & 1)) return;  // no strip: nothing to choose from
  if (Flags & 2) {
    MessageBeep(MB_OK);
    return;
  }
  SetCapture(Fenster);
  Flags |= 2;
  if (HDC dc = GetDC(Fenster)) {
    KnopfMalen(dc, true);
    ReleaseDC(Fenster, dc);
  }
  dieeigentlichePalette = new tSimpleSymbolpalette(this, GetParent(Fenster));
  dieeigentlichePalette->Malen();
}

void tpsSymbolpalette::WMMouseMove(TMessage& msg) {
  tSimpleSymbolpalette* p = dieeigentlichePalette;
  if (!p) return;
  POINT pt{static_cast<short>(LOWORD(msg.LParam)), static_cast<short>(HIWORD(msg.LParam))};
  MapWindowPoints(Fenster, p->Eltern, &pt, 1);
  const int32_t i = p->SymbolAn(pt);
  if (i == p->UnterCursor) return;
  const int32_t alt = p->UnterCursor;
  p->UnterCursor = i;
  p->ZelleMalen(alt);
  p->ZelleMalen(i);
  if (OnKnopfChanged) OnKnopfChanged(OnKnopfChangedObjekt, this, i >= 0 ? IDInt2Ext(i) : -1);
}

void tpsSymbolpalette::Schliessen() {
  if (!dieeigentlichePalette) return;
  const RECT bereich = symbolwahl::Gewachsen(dieeigentlichePalette->Raster, 1, 2);
  HWND eltern = dieeigentlichePalette->Eltern;
  delete dieeigentlichePalette;
  dieeigentlichePalette = nullptr;
  InvalidateRect(eltern, &bereich, TRUE);
}

void tpsSymbolpalette::WMLButtonUp(TMessage&) {
  if (!(Flags & 2)) {
    MessageBeep(MB_OK);
    return;
  }
  if (GetCapture() == Fenster) ReleaseCapture();
  const int32_t i = dieeigentlichePalette ? dieeigentlichePalette->UnterCursor : -1;
  const bool neu = i >= 0 && i != Gewaehlt;
  if (i >= 0) Gewaehlt = i;
  Flags &= ~2;
  Schliessen();
  InvalidateRect(Fenster, &Knopf, FALSE);
  if (OnKnopfChanged) OnKnopfChanged(OnKnopfChangedObjekt, this, GewaehlteID());
  if (neu) Melden(GewaehlteID());
  if (Kommando > 0) PostMessageA(GetParent(Fenster), WM_COMMAND, static_cast<WPARAM>(Kommando), 0);
}
