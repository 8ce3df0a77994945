// The status line with its progress display, and the position input bar.
#include "Grundhilfen.h"
#include "Kurzinfo.h"
#include "OwlApp.h"
#include "Symbolleiste.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

bool SameText(const char* a, const char* b) { return strcmp(a ? a : "", b ? b : "") == 0; }

tkvPositionsLeiste* g_positionsLeiste = nullptr;
bool g_positionseingabe = false;

}  // namespace

tStatuszeile::tStatuszeile(tFenstermitParasiten* wirt, bool aktiv, const char* standardText, uint16_t meldung,
                           int32_t hilfe) {
  InitIt(wirt, 1, aktiv, meldung, hilfe);
  Standardtext = (standardText && *standardText) ? StrNeu(standardText) : nullptr;
}

tStatuszeile::~tStatuszeile() {
  delete[] Hilfetext;
  delete[] Standardtext;
  delete[] Balkentext;
}

void tStatuszeile::Setup() {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, DialogSchrift());
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  RandX = tm.tmAveCharWidth + 1;
  RandY = 3;
  Texthoehe = tm.tmHeight;
  Zeilenhoehe = 2 * 3 + Texthoehe;
  tSymbolleiste::Setup();
}

void tStatuszeile::HoeheBreiteBestimmen(int& hoehe, int& breite, bool endgueltig) {
  int h = 0, w = 0;
  tSymbolleiste::HoeheBreiteBestimmen(h, w, endgueltig);
  hoehe = std::max(Zeilenhoehe, h);
  breite = 0;
}

const char* tStatuszeile::aktText() const { return Hilfetext ? Hilfetext : Standardtext; }

RECT tStatuszeile::Textbereich() const {
  RECT r = Bereich;
  bool right = false;
  for (tKnopf* k : dieKnoepfe) {
    if (k->Status & ksRechts) right = true;
    if (!right) r.left = std::max(r.left, k->Bereich.right);
    else r.right = std::min(r.right, k->Bereich.left);
  }
  r.left += RandX;
  r.right -= RandX;
  r.top += RandY;
  r.bottom -= RandY;
  if (r.right < r.left) {
    r.right = (r.left + r.right) / 2 + RandX;
    r.left = r.right - 2 * RandX;
  }
  return r;
}

void tStatuszeile::TextbereichNeuZeichnen() {
  HWND w = hWindow();
  if (!w) return;
  RECT r = Textbereich();
  InvalidateRect(w, &r, FALSE);
  UpdateWindow(w);
}

void tStatuszeile::SetzeText(char*& slot, const char* text, bool neuZeichnen) {
  if (Laeuft || SameText(slot, text)) return;
  const char* shownBefore = aktText();
  bool shownWasSlot = shownBefore == slot;
  delete[] slot;
  slot = (text && *text) ? StrNeu(text) : nullptr;
  if (!shownWasSlot && aktText() == shownBefore) return;  // another text stays in front
  if (neuZeichnen) TextbereichNeuZeichnen();
}

void tStatuszeile::SetzeHilfetext(const char* text, bool neuZeichnen) { SetzeText(Hilfetext, text, neuZeichnen); }
void tStatuszeile::SetzeStandardText(const char* text, bool neuZeichnen) { SetzeText(Standardtext, text, neuZeichnen); }

void tStatuszeile::ZeichneText(HDC dc) {
  const char* text = aktText();
  if (!text) return;
  RECT area = Textbereich();
  COLORREF oldBack = SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  HGDIOBJ oldFont = SelectObject(dc, DialogSchrift());
  const char* bar = strchr(text, '|');
  int n = static_cast<int>(bar ? bar - text : strlen(text));
  ExtTextOutA(dc, area.left, area.top, ETO_CLIPPED | ETO_OPAQUE, &area, text, static_cast<UINT>(n), nullptr);
  SelectObject(dc, oldFont);
  SetTextColor(dc, oldText);
  SetBkColor(dc, oldBack);
}

void tStatuszeile::ZeichneBalken(HDC dc) {
  RECT frame = Balken;
  Rahmen3DVertieft(dc, frame);
  char percent[16];
  snprintf(percent, sizeof percent, " %u%%", Prozent);
  COLORREF oldBack = SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  HGDIOBJ oldFont = SelectObject(dc, DialogSchrift());
  RECT caption = Beschriftung;
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &caption, nullptr, 0, nullptr);
  DrawTextA(dc, percent, -1, &caption, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
  if (Balkentext) {
    RECT t{Balken.right + 2, Balken.top, 1024, Balken.bottom};
    DrawTextA(dc, Balkentext, -1, &t, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
  }
  SelectObject(dc, oldFont);
  SetBkColor(dc, oldBack);
  RECT fill{Balken.left + 2, Balken.top + 2, Balken.left + 2 + static_cast<int>(std::lround(Prozent * 0.01 * 200)),
            Balken.bottom - 1};
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  FillRect(dc, &fill, blue);
  DeleteObject(blue);
}

void tStatuszeile::Paint(HDC dc, const RECT& update) {
  tSymbolleiste::Paint(dc, update);
  RECT area = Textbereich(), out;
  if (!istaktiv() || !Ueberlappt(update) || !IntersectRect(&out, &area, &update)) return;
  ZeichneText(dc);
  if (Laeuft) ZeichneBalken(dc);
}

void tStatuszeile::StarteBalken(int a, const char* beschriftung, uint16_t prozent) {
  if (Laeuft) BeendeBalken(a);
  SetzeHilfetext(beschriftung, true);
  Laeuft = true;
  Prozent = std::min<uint16_t>(prozent, 100);
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, DialogSchrift());
  SIZE hundred{}, caption{};
  GetTextExtentPoint32A(dc, " 100%", 5, &hundred);
  if (beschriftung) GetTextExtentPoint32A(dc, beschriftung, static_cast<int>(strlen(beschriftung)), &caption);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  RECT area = Textbereich();
  Beschriftung = RECT{area.left + caption.cx + 10, area.top, area.left + caption.cx + 10 + hundred.cx, area.bottom};
  Balken = RECT{Beschriftung.right + 2, area.top, Beschriftung.right + 206, area.bottom};
  TextbereichNeuZeichnen();
}

void tStatuszeile::SetzeBalkenprozent(int32_t prozent) {
  if (!Laeuft) return;
  uint16_t p = static_cast<uint16_t>(prozent);
  if (p > 100) p = 100;
  if (p == Prozent) return;
  Prozent = p;
  if (HWND w = hWindow()) {
    InvalidateRect(w, &Balken, FALSE);
    InvalidateRect(w, &Beschriftung, FALSE);
  }
}

void tStatuszeile::SetzeBalkentext(const char* text) {
  delete[] Balkentext;
  Balkentext = nullptr;
  if (!Laeuft) return;
  Balkentext = StrNeu(text);
  TextbereichNeuZeichnen();
}

void tStatuszeile::BeendeBalken(int) {
  if (!Laeuft) return;
  Laeuft = false;
  delete[] Balkentext;
  Balkentext = nullptr;
  SetzeHilfetext(nullptr, true);
}

// ---- position bar ---------------------------------------------------------------------------------

tkvPositionsLeiste* PositionsLeiste() { return g_positionsLeiste; }
void PositionseingabeSetzen(bool an) { g_positionseingabe = an; }
bool PositionseingabeMoeglich() { return g_positionsLeiste && g_positionseingabe; }

tkvPositionsLeiste::tkvPositionsLeiste(tFenstermitParasiten* wirt, LPCSTR resource, int groesse)
    : InhaltBreite(groesse), InhaltHoehe(groesse) {
  LadeAusResource(wirt, resource);
  g_positionsLeiste = this;
}

tkvPositionsLeiste::~tkvPositionsLeiste() {
  AllesWegraeumen(false, false);
  if (g_positionsLeiste == this) g_positionsLeiste = nullptr;
}

bool tkvPositionsLeiste::DialogErzeugen(void* daten, TWindowsObject* (*fabrik)(void*)) {
  if (derDialog) TWindowsObject::Free(derDialog);
  derDialog = nullptr;
  TWindowsObject* d = fabrik ? fabrik(daten) : nullptr;
  if (d) {
    HWND focus = GetFocus();
    TApplication* app = Application();
    derDialog = app ? app->MakeWindow(d) : (d->CreateIt() ? d : nullptr);
    if (!derDialog && !app && d) TWindowsObject::Free(d);
    if (focus && IsWindow(focus)) SetFocus(focus);
  }
  if (derWirt) derWirt->WirtNeuAufteilen();
  if (derDialog && derDialog->WindowHandle) ShowWindow(derDialog->WindowHandle, istaktiv() ? SW_SHOWNA : SW_HIDE);
  return d != nullptr;
}

void tkvPositionsLeiste::AllesWegraeumen(bool neuAufteilen, bool neuZeichnen) {
  KurzinfoZuruecksetzen();
  derEroberer = nullptr;
  if (derDialog) TWindowsObject::Free(derDialog);
  derDialog = nullptr;
  for (tKnopf* k : dieKnoepfe) delete k;
  dieKnoepfe.clear();
  for (tRadiogruppe* g : dieGruppen) delete g;
  dieGruppen.clear();
  derFokusknopf = nullptr;
  if (neuAufteilen && derWirt) derWirt->WirtNeuAufteilen();
  else if (neuZeichnen) Invalidieren();
}

bool tkvPositionsLeiste::aktivieren(bool on) {
  bool changed = tSymbolleiste::aktivieren(on);
  if (derDialog && derDialog->WindowHandle && !on) ShowWindow(derDialog->WindowHandle, SW_HIDE);
  if (on) LeisteNeuAufteilen();
  return changed;
}

void tkvPositionsLeiste::HoeheBreiteBestimmen(int& hoehe, int& breite, bool endgueltig) {
  breite = 2 * 3 + InhaltBreite;
  hoehe = 2 * 3 + InhaltHoehe;
  HWND d = derDialog ? derDialog->WindowHandle : nullptr;
  if (d) {
    RECT r;
    GetWindowRect(d, &r);
    breite = std::max<int>(breite, r.right - r.left);
    hoehe = std::max<int>(hoehe, r.bottom - r.top);
    if (endgueltig && istaktiv()) {
      SetWindowPos(d, nullptr, Bereich.left, Bereich.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
      RechterRest = RECT{Bereich.left + (r.right - r.left), Bereich.top, Bereich.right, Bereich.bottom};
    }
  }
}

void tkvPositionsLeiste::Paint(HDC dc, const RECT& update) {
  if (!istaktiv()) return;
  RECT out;
  if (derDialog && IntersectRect(&out, &RechterRest, &update)) {
    RECT r = RechterRest;
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_MIDDLE);
  } else {
    tSymbolleiste::Paint(dc, update);
  }
}
