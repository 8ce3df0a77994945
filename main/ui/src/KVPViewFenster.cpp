// The view window's own operations: kind and display mode, caption, overlays of macros, keys
// and the red frame around the client.
#include "KVPView.h"

#include "GlobaleMBDaten.h"
#include "Geschoss.h"
#include "MBManager.h"
#include "Hauptfenster.h"
#include "Programmzustand.h"

namespace kvpviewfenster_intern {

tViewOverlay gGlobaleOverlays[kOverlayGruppen] = {};

constexpr int kRahmenBreite = 3;
constexpr UINT kFarbigeDauer = 1250;  // ms of the coloured phase
constexpr UINT kSchwarzeDauer = 1;    // the black phase is a flash

// Pending key-downs of the window are dropped so that auto-repeat does not pile up.
void TastenNachrichtenEntfernen(HWND fenster) {
  MSG m;
  while (PeekMessageA(&m, fenster, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {
  }
}

void OverlayAufrufen(const tViewOverlay& eintrag, const tOverlayAufruf& aufruf) {
  if (!eintrag.Rueckruf) return;
  try {
    eintrag.Rueckruf(eintrag.Benutzerdaten, aufruf);
  } catch (...) {
    // A macro's overlay that fails must not take the view's paint with it.
  }
}

HBRUSH RoterStandardpinsel() {
  static HBRUSH pinsel = CreateSolidBrush(RGB(255, 0, 0));
  return pinsel;
}

}  // namespace kvpviewfenster_intern

bool OverlayRegistrieren(tKVPView* view, int32_t gruppe, int32_t benutzerdaten, tOverlayRueckruf rueckruf) {
  if (gruppe < 0 || gruppe >= kOverlayGruppen) return false;
  tViewOverlay* tabelle = view ? view->Overlays : kvpviewfenster_intern::gGlobaleOverlays;
  tabelle[gruppe] = {benutzerdaten, gruppe, rueckruf};
  return true;
}

// ---- kind and display mode ------------------------------------------------------------------------

void tKVPView::DISPLAYManagerAustauschen(bool neuZeichnen) {
  // A manager the program does not have (room planning) leaves the current one in place.
  const uint8_t index = ManagerIndexFuerArt(Status.Art, Arbeitsmodus);
  if (index < kModi && Manager[index]) NeuerMBManager(index);
  DisplaymodusSetzen(DisplaymodusVonIndex(aktDispMode()), neuZeichnen ? 1 : 0);
}

void tKVPView::neuerModus(bool neuZeichnen, float sx, float sy) {
  // The view keeps its place and size: a scaled frame is laid out by the frame's own resize.
  (void)sx;
  (void)sy;
  DISPLAYManagerAustauschen(!neuZeichnen);
  if (neuZeichnen)
    if (tMBManager* m = AktiverMBManager()) m->AllesNeu();
  AnsichtWechselt(!neuZeichnen);
  if (WindowHandle && IsIconic(WindowHandle)) InvalidateRect(WindowHandle, nullptr, TRUE);
}

void tKVPView::WMAnsicht(WPARAM zeile, LPARAM spalte) {
  // Sections of the project are not part of the program yet: a section symbol gives the plain kind.
  const tAnsichtWahl wahl = AnsichtWaehlen(Status, zeile, spalte, false, Status.Schnitt >= 0);
  (void)wahl;
  DISPLAYManagerAustauschen(true);
  AnsichtWechselt(true);
  if (Parent && Parent->WindowHandle) SendMessageA(Parent->WindowHandle, kWMViewartGeaendert, 0, 0);
}

void tKVPView::kvDISPLAY(uint8_t index) {
  if (tMBManager* m = AktiverMBManager()) m->SetzeWalkmodus(0, false);
  if (index == aktDispMode()) return;
  SetzeDispMode(index);
  DisplaymodusSetzen(DisplaymodusVonIndex(index), 1);
  AnsichtWechselt(true);
}

void tKVPView::AnsichtWechselt(bool sofort) {
  if (!WindowHandle) return;
  SetWindowTextA(WindowHandle, Titel().c_str());
  HWND client = derClient ? derClient->WindowHandle : nullptr;
  if (client) InvalidateRect(client, nullptr, FALSE);
  if (sofort && client) UpdateWindow(client);
}

std::string tKVPView::Titel() {
  if (!eigenerTitel_.empty()) return eigenerTitel_;
  std::string t;
  const VisInfo* sicht = dieGlobalenMBDaten ? &dieGlobalenMBDaten->Sicht : nullptr;
  if (sicht && sicht->aktGB && sicht->aktGB->derName && *sicht->aktGB->derName)
    t = std::string(sicht->aktGB->derName) + ",";
  if (sicht && sicht->aktG && sicht->aktG->dieBezeichnung) t += sicht->aktG->dieBezeichnung;
  if (t.empty()) t = "Ansicht " + std::to_string(Nummer);
  return t;
}

void tKVPView::SetzeFenstertitel(const char* titel) {
  eigenerTitel_ = titel ? titel : "";
  if (WindowHandle) SetWindowTextA(WindowHandle, Titel().c_str());
}

// ---- overlays -----------------------------------------------------------------------------------------

void tKVPView::OverlaysAufrufen(tOverlayAufruf& aufruf, bool druckMitFlag) {
  aufruf.View = this;
  OverlayGruppe(Status, druckMitFlag, Arbeitsmodus == 2, aufruf.Gruppe, aufruf.Unterindex);
  kvpviewfenster_intern::OverlayAufrufen(kvpviewfenster_intern::gGlobaleOverlays[aufruf.Gruppe], aufruf);
  kvpviewfenster_intern::OverlayAufrufen(Overlays[aufruf.Gruppe], aufruf);
}

void tKVPView::PostPaintClient(const tZeichenauftrag& auftrag) {
  tOverlayAufruf aufruf;
  aufruf.DC = static_cast<HDC>(auftrag.Info);
  aufruf.Rechteck = {auftrag.Rechteck.links, auftrag.Rechteck.oben, auftrag.Rechteck.rechts, auftrag.Rechteck.unten};
  OverlaysAufrufen(aufruf, false);
}

void tKVPView::PostPrintClient(HDC druck, const RECT& rechteck, bool mitFlag) {
  tOverlayAufruf aufruf;
  aufruf.DC = druck;
  aufruf.Rechteck = rechteck;
  aufruf.Druck = true;
  OverlaysAufrufen(aufruf, mitFlag);
}

// ---- keys --------------------------------------------------------------------------------------------

void tKVPView::BeendePanPerTastatur() {
  if (TastaturPanRichtung != 0)
    if (tMBManager* m = AktiverMBManager()) m->BeendePAN(TastaturPanRichtung);
  TastaturPanRichtung = 0;
}

void tKVPView::TasteGedrueckt(TMessage& msg) {
  const UINT taste = static_cast<UINT>(msg.WParam);
  if (dasKBDIstGesperrt(taste)) {
    kvpviewfenster_intern::TastenNachrichtenEntfernen(WindowHandle);
    return;
  }
  tMBManager* m = AktiverMBManager();
  const tTastenAktion a = TasteAuswerten(taste, m && Status.Art == 2 && Displaymodus == 2, false);
  switch (a.Art) {
    case tTastenAktion::Escape:
      BeendePanPerTastatur();
      if (m) m->Escape();
      return;
    case tTastenAktion::Loeschen:
      BeendePanPerTastatur();
      if (TWindowsObject* haupt = Hauptfenster(); haupt && haupt->WindowHandle)
        SendMessageA(haupt->WindowHandle, kWMkvLoeschen, 0, 0);
      return;
    case tTastenAktion::AllesZeigen:
    case tTastenAktion::Zuruecksetzen:
      // The managers have no view of their own to go back to: both show everything.
      BeendePanPerTastatur();
      if (m) m->KNOPFAllesZeigen();
      return;
    case tTastenAktion::Zoom:
    case tTastenAktion::ZoomUmMaus: {
      BeendePanPerTastatur();
      HWND w = m ? static_cast<HWND>(m->hWindow()) : nullptr;
      RECT client{};
      if (!w || !GetClientRect(w, &client)) return;
      POINT cursor{};
      GetCursorPos(&cursor);
      ScreenToClient(w, &cursor);
      m->ZoomIt(ZoomPunkt(client, cursor, a.Faktor, a.Art == tTastenAktion::ZoomUmMaus), a.Faktor);
      kvpviewfenster_intern::TastenNachrichtenEntfernen(WindowHandle);
      return;
    }
    case tTastenAktion::Pan: {
      if (!m) return;
      int32_t richtung = a.Richtung;
      if (GetKeyState(VK_SHIFT) < 0) richtung += 32;
      const bool weiter = (msg.LParam & (1 << 30)) != 0;  // auto-repeat continues the running pan
      TastaturPanRichtung = richtung;
      if (weiter) m->PAN(richtung);
      else m->StartePAN(richtung);
      if (a.Folgerichtung) m->PAN(a.Folgerichtung + (richtung - a.Richtung));
      kvpviewfenster_intern::TastenNachrichtenEntfernen(WindowHandle);
      return;
    }
    case tTastenAktion::Keine: break;
  }
  DefaultHandler(msg);
}

void tKVPView::TasteLosgelassen(TMessage& msg) {
  if (dasKBDIstGesperrt(static_cast<UINT>(msg.WParam))) return;
  BeendePanPerTastatur();
  DefaultHandler(msg);
}

// ---- red frame ---------------------------------------------------------------------------------------

void tKVPView::RotenRahmenAnAus(bool an, HBRUSH pinsel, bool blinken) {
  if (an == RoterRahmenAn && (!an || (pinsel == RoterRahmenPinsel && blinken == RoterRahmenBlinkt))) return;
  RoterRahmenAn = an, RoterRahmenPinsel = pinsel, RoterRahmenBlinkt = blinken;
  if (WindowHandle) KillTimer(WindowHandle, kRoterRahmenTimer);
  if (an) {
    RoterRahmenFarbig = true;
    if (blinken && WindowHandle) SetTimer(WindowHandle, kRoterRahmenTimer, kvpviewfenster_intern::kFarbigeDauer, nullptr);
  }
  SetzeClientbereichIntern();
}

void tKVPView::MaleRotenRahmen(HDC dc) {
  if (!dc || !WindowHandle) return;
  RECT c;
  GetClientRect(WindowHandle, &c);
  const bool farbig = RoterRahmenFarbig || !RoterRahmenBlinkt;
  HBRUSH pinsel = !farbig ? static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))
                          : RoterRahmenPinsel ? RoterRahmenPinsel : kvpviewfenster_intern::RoterStandardpinsel();
  const int b = kvpviewfenster_intern::kRahmenBreite;
  const RECT streifen[4] = {{c.left, c.top, c.right, c.top + b},
                            {c.left, c.bottom - b, c.right, c.bottom},
                            {c.left, c.top, c.left + b, c.bottom},
                            {c.right - b, c.top, c.right, c.bottom}};
  for (const RECT& s : streifen) FillRect(dc, &s, pinsel);
}

void tKVPView::RoterRahmenTakt() {
  RoterRahmenFarbig = !RoterRahmenFarbig;
  if (HDC dc = GetDC(WindowHandle)) {
    MaleRotenRahmen(dc);
    ReleaseDC(WindowHandle, dc);
  }
  KillTimer(WindowHandle, kRoterRahmenTimer);
  if (RoterRahmenBlinkt)
    SetTimer(WindowHandle, kRoterRahmenTimer,
             RoterRahmenFarbig ? kvpviewfenster_intern::kFarbigeDauer : kvpviewfenster_intern::kSchwarzeDauer, nullptr);
}

void tKVPView::SetzeClientbereich(const RECT& r) {
  ExpliziterClient = r;
  SetzeClientbereichIntern();
}

void tKVPView::BerechneClientBereich(RECT& r) {
  if (IsRectEmpty(&ExpliziterClient)) tkvFenstermitParasiten::BerechneClientBereich(r);
  else r = ExpliziterClient;
  if (RoterRahmenAn) InflateRect(&r, -kvpviewfenster_intern::kRahmenBreite, -kvpviewfenster_intern::kRahmenBreite);
}

void tKVPView::SetzeClientbereichIntern() {
  if (!WindowHandle || !derClient) return;
  RECT r;
  BerechneClientBereich(r);
  SetzeClientBereich(r);
}

// ---- messages ----------------------------------------------------------------------------------------

void tKVPView::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case WM_KEYDOWN: TasteGedrueckt(msg); return;
    case WM_KEYUP: TasteLosgelassen(msg); return;
    case WM_KILLFOCUS: BeendePanPerTastatur(); break;
    case WM_ERASEBKGND:
      if (RoterRahmenAn) {
        MaleRotenRahmen(reinterpret_cast<HDC>(msg.WParam));
        msg.Result = 1;
        return;
      }
      break;
    case WM_TIMER:
      if (msg.WParam == kRoterRahmenTimer) {
        RoterRahmenTakt();
        return;
      }
      break;
    case kWMAnsicht: WMAnsicht(msg.WParam, msg.LParam); return;
    case kWMkvDISPLAY: {
      const uint32_t l = static_cast<uint32_t>(msg.LParam) & 0x7FFFFFFFu;
      kvDISPLAY(static_cast<uint8_t>(l > 5 ? 0 : l));
      return;
    }
    case kWMkvDISPLAYWire: {
      static constexpr uint8_t kDraht[3] = {0, 4, 5};
      if (msg.LParam >= 0 && msg.LParam <= 2) kvDISPLAY(kDraht[msg.LParam]);
      return;
    }
    case kWMkvSonne: {
      const uint32_t l = static_cast<uint32_t>(msg.LParam) & 0x7FFFFFFFu;
      const uint8_t sonneAus = (l & 1) ? 1 : 0, schatten = (l & 2) ? 1 : 0;
      if (sonneAus != Status.SonneAus || schatten != Status.Schatten) {
        Status.SonneAus = sonneAus, Status.Schatten = schatten;
        lasseSonneScheinen(!sonneAus, schatten != 0, true);
      }
      return;
    }
    case kWMNeuerFenstertitel: AnsichtWechselt(false); return;
    default: break;
  }
  tkvFenstermitParasiten::Dispatch(number, msg);
}
