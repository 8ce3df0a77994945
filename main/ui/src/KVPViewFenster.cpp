// The view window's own operations: kind and display mode, caption, overlays of macros, keys
// and the red frame around the client.
#include "KVPView.h"

#include "GlobaleMBDaten.h"
#include "Geschoss.h"
#include "MBManager.h"
#include "Hauptfenster.h"
#include "Programmzustand.h"
#include "Dateidialoge.h"
#include "Hardware3D.h"
#include "Renderhilfen.h"
#include "OvVisu.h"
#include "Programmstart.h"
#include "Projekt.h"
#include "Symbolleiste.h"
#include "Vorschau3D.h"
#include "Perspektive.h"

#include <cmath>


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
  dieViewleisteAktivieren();
  // A scaled frame moves the view along; unscaled, the view keeps its place and its layout.
  if (sx != 1.0f || sy != 1.0f) Skalieren(false, sy, sx);
  DISPLAYManagerAustauschen(!neuZeichnen);
  if (neuZeichnen)
    if (tMBManager* m = AktiverMBManager()) m->AllesNeu();
  AnsichtWechselt(!neuZeichnen);
  dieViewleisteAktivieren();
  if (WindowHandle && IsIconic(WindowHandle)) InvalidateRect(WindowHandle, nullptr, TRUE);
}

bool tKVPView::NeuerStatus(uint8_t art, uint8_t dispIndex, bool mitSchnitt, int32_t schnitt, uint8_t unterart,
                           bool schatten, bool sonneAus) {
  tMakroStatus m;
  m.Art = art, m.DispIndex = dispIndex, m.MitSchnitt = mitSchnitt, m.Schnitt = schnitt, m.Unterart = unterart;
  m.Schatten = schatten, m.SonneAus = sonneAus;
  const bool artGeaendert = StatusVonMakroSetzen(Status, m);
  if (!(AktuellesProjekt() && ProjektArbeitsmodus == 1)) return false;
  AVI.AVIautomatischSTOP(true);
  if (artGeaendert) dieViewleisteInitialisieren();
  dieViewleisteAnpassen(artGeaendert);
  DISPLAYManagerAustauschen(true);
  AnsichtWechselt(true);
  if (Parent && Parent->WindowHandle) SendMessageA(Parent->WindowHandle, kWMViewartGeaendert, 0, 0);
  return true;
}

bool tKVPView::Skalieren(bool flag, float faktorVertikal, float faktorHorizontal) {
  (void)flag;
  if (!WindowHandle) return false;
  auto skaliert = [&](const RECT& r) {
    return RECT{static_cast<LONG>(std::floor(r.left * faktorHorizontal)), static_cast<LONG>(std::floor(r.top * faktorVertikal)),
                static_cast<LONG>(std::ceil(r.right * faktorHorizontal)),
                static_cast<LONG>(std::ceil(r.bottom * faktorVertikal))};
  };
  if (IsZoomed(WindowHandle)) {
    // A maximised view fills its frame anyway; its normal place follows the frame for later.
    WINDOWPLACEMENT wp{};
    wp.length = sizeof wp;
    if (GetWindowPlacement(WindowHandle, &wp)) {
      wp.rcNormalPosition = skaliert(wp.rcNormalPosition);
      SetWindowPlacement(WindowHandle, &wp);
    }
    return false;
  }
  RECT r;
  GetWindowRect(WindowHandle, &r);
  MapWindowPoints(nullptr, GetParent(WindowHandle), reinterpret_cast<POINT*>(&r), 2);
  const RECT n = skaliert(r);
  MoveWindow(WindowHandle, n.left, n.top, n.right - n.left, n.bottom - n.top, TRUE);
  return true;
}

void tKVPView::WMAnsicht(WPARAM zeile, LPARAM spalte) {
  // Sections of the project are not part of the program yet: a section symbol gives the plain kind.
  const tAnsichtWahl wahl = AnsichtWaehlen(Status, zeile, spalte, false, Status.Schnitt >= 0);
  AVI.AVIautomatischSTOP(true);
  dieViewleisteAnpassen(wahl.Neuvermessen);
  DISPLAYManagerAustauschen(true);
  AnsichtWechselt(true);
  if (Parent && Parent->WindowHandle) SendMessageA(Parent->WindowHandle, kWMViewartGeaendert, 0, 0);
}

void tKVPView::kvDISPLAY(uint8_t index) {
  if (tMBManager* m = AktiverMBManager()) m->SetzeWalkmodus(0, false);
  const uint8_t alt = aktDispMode();
  if (index == alt) return;
  if (tSymbolleiste* leiste = GlobaleViewleiste()) {
    const bool sonne = Status.Art == 1 || Status.Art == 2 || Status.Art == 4;
    leiste->KnopfAktivUndSichtbar(viewleiste::kSonne, sonne);
    // Modes without light show other buttons: the bar is laid out again.
    if (DisplaymodusOhneLicht(DisplaymodusVonIndex(index)) || DisplaymodusOhneLicht(DisplaymodusVonIndex(alt))) {
      leiste->LeisteNeuAufteilen();
      leiste->Invalidieren();
    }
  }
  SetzeDispMode(index);
  tMBManager* m = AktiverMBManager();
  const int32_t vorher = m ? m->derDISPLAYModus() : -1;
  DisplaymodusSetzen(DisplaymodusVonIndex(index), 1);
  if (m && m->derDISPLAYModus() != vorher) EventAusloesen(kEventViewGeaendert, true);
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

// ---- view bar and viewing lists ---------------------------------------------------------------------

tSymbolleiste* tKVPView::GlobaleViewleiste() {
  auto* haupt = dynamic_cast<tKVPBasisFenster*>(Hauptfenster());
  return haupt && haupt->aktiveView == this ? haupt->dieViewleiste : nullptr;
}

tViewleistenLage tKVPView::ViewleistenLage() {
  tViewleistenLage l;
  l.Status = Status;
  l.Displayindex = aktDispMode();
  l.Einrichtungsmodus = AktuellesProjekt() && ProjektArbeitsmodus == 1;
  l.SchnittlisteZeigen = SchnittWirdGezeigt(Status) && AktiverSchnitt >= 0;
  l.Hardware3D = Hardware3DVerfuegbar();
  l.HardwareWalk = HardwareWalk;
  l.MMX = CanMMX() != 0;
  auto* client = dynamic_cast<tMultifenster*>(derClient);
  l.DarstellungBit2 = client && (client->Anzeigeflags & 2);
  auto* haupt = dynamic_cast<tKVPBasisFenster*>(Hauptfenster());
  l.Betrachterliste = haupt && haupt->derBetrachterCBKnopf;
  l.OptionMiniDIB = OptionVorhanden("-MINIDIB");
  l.OptionVRML = OptionVorhanden("-VRML");
  l.OptionDDDXF = OptionVorhanden("-DDDXF");
  l.Option3DS = OptionVorhanden("-3DS");
  return l;
}

void tKVPView::dieViewleisteInitialisieren() {
  tSymbolleiste* leiste = GlobaleViewleiste();
  if (!leiste) return;
  const uint8_t kamera[4] = {};  // the managers report no camera views
  ViewleisteInitialisieren(*leiste, ViewleistenLage(), kamera);
  lasseSonneScheinen(!Status.SonneAus, Status.Schatten != 0, false);
  AVI.AVIKnoepfeAufStartwerte();
}

void tKVPView::dieViewleisteAnpassen(bool neuVermessen) {
  tSymbolleiste* leiste = GlobaleViewleiste();
  if (!leiste) return;
  const uint8_t kamera[4] = {};
  ViewleisteAnpassen(*leiste, ViewleistenLage(), kamera, neuVermessen);
}

void tKVPView::dieViewleisteAktivieren() {
  tSymbolleiste* leiste = GlobaleViewleiste();
  if (!leiste) return;
  const bool einrichten = AktuellesProjekt() && ProjektArbeitsmodus == 1;
  for (tKnopf* k : leiste->dieKnoepfe) {
    k->Aktivieren(einrichten);
    k->SichtbarMachen(einrichten);
  }
  if (einrichten) {
    dieViewleisteInitialisieren();
  } else {
    lasseSonneScheinen(!Status.SonneAus, Status.Schatten != 0, false);
    leiste->LeisteNeuAufteilen();
    if (leiste->derWirt) leiste->derWirt->WirtNeuAufteilen();
  }
  leiste->Invalidieren();
}

void tKVPView::ViewAktiviert(TMessage& msg) {
  AVI.AVIautomatischSTOP(true);
  tkvFenstermitParasiten::Dispatch(WM_MDIACTIVATE, msg);
  if (reinterpret_cast<HWND>(msg.LParam) != WindowHandle) return;
  dieViewleisteAktivieren();
  K3DPreviewAktualisieren();
  // Macros learn which view is now the active one.
  if (tUniqueView* u = UniqueView()) u->NotifyActiveViewChanged();
}

// ---- the view for macros ------------------------------------------------------------------------------

void tUniqueView::AmMaskeVorbei(int32_t bits) {
  // The flag that lets every bit pass the kind's mask, set for this one event; put back as it was
  // without sending what it may have held back.
  const bool vorher = BenachrichtigungenAusgesetzt;
  BenachrichtigungenAusgesetzt = true;
  EventAusloesen(bits, true);
  BenachrichtigungenAusgesetzt = vorher;
}

tUniqueView* tKVPView::UniqueView() {
  if (!dieEindeutigeView) {
    try {
      dieEindeutigeView = std::make_unique<tUniqueView>(this);
    } catch (...) {
      return nullptr;
    }
  }
  return dieEindeutigeView.get();
}

void tKVPView::EventAusloesen(int32_t bits, bool sofort) {
  if (dieEindeutigeView) dieEindeutigeView->EventAusloesen(bits, sofort);
}

bool tKVPView::Perspektivmanager() {
  tMBManager* m = AktiverMBManager();
  return m && m->IstPerspektive();
}

bool tKVPView::WeltHolen(ViewWeltDaten& welt) {
  if (!die3DWelt) return false;
  ViewWeltDatenAusWelt(*die3DWelt, welt);
  return true;
}

void tKVPView::WeltSetzenUndRendern(const ViewWeltDaten& welt) {
  if (!die3DWelt || !ViewWeltDatenAnwenden(welt, *die3DWelt)) return;
  KameraEingerichtet = true;
  if (tMBManager* m = AktiverMBManager()) m->AllesNeu();
}

void tKVPView::WalkBeenden() {
  if (tMBManager* m = AktiverMBManager()) m->SetzeWalkmodus(0, false);
}

std::string tKVPView::ListeWaehlen(const std::string& letzte) {
  static std::string ordner;  // the folder of the last viewing list chosen
  return AnimationDateiDialog(WindowHandle, true, ordner, letzte).value_or(std::string());
}

void tKVPView::SteuerelementeSperren(bool sperren) {
  // While a replay runs the kind, walk and guide buttons are out of reach.
  tSymbolleiste* leiste = GlobaleViewleiste();
  if (!leiste) return;
  for (uint16_t id = 0; id < 3; ++id)
    if (tRadioknopf* k = leiste->RadioKnopfmitID(viewleiste::kAnsicht, id)) k->Aktivieren(!sperren);
  for (uint16_t m : {viewleiste::kWalk, viewleiste::kHardwareWalk, viewleiste::kFuehrung})
    leiste->KnopfAktivieren(m, !sperren);
}

bool tKVPView::VerzoegerungErfragen(int32_t& bilder) {
  // The program has no delay dialog: a delay takes its default length.
  bilder = 15;
  return true;
}

// ---- overlays -----------------------------------------------------------------------------------------

void tKVPView::OverlaysAufrufen(tOverlayAufruf& aufruf, bool druckMitFlag) {
  aufruf.View = this;
  OverlayGruppe(Status, druckMitFlag, Arbeitsmodus == 2, aufruf.Gruppe, aufruf.Unterindex);
  kvpviewfenster_intern::OverlayAufrufen(kvpviewfenster_intern::gGlobaleOverlays[aufruf.Gruppe], aufruf);
  kvpviewfenster_intern::OverlayAufrufen(Overlays[aufruf.Gruppe], aufruf);
}

void tKVPView::PostPaintClient(const tZeichenauftrag& auftrag) {
  // A recording keeps every camera the perspective was painted with (repeats are dropped).
  ViewWeltDaten welt;
  if (AVI.Zustand() == 2 && Perspektivmanager() && WeltHolen(welt)) AVI.ViewingAufnehmen(welt);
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
  // A running or paused replay owns the view: keys neither pan nor zoom meanwhile.
  if (AVI.Zustand() >= 3) {
    DefaultHandler(msg);
    return;
  }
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

// ---- walking -----------------------------------------------------------------------------------------

void tKVPView::WalkknopfSetzen(uint16_t meldung, bool unten) {
  if (tSymbolleiste* leiste = GlobaleViewleiste()) AVIKnopfDruecken(*leiste, meldung, unten);
}

void tKVPView::WMkvWalk(TMessage& msg) {
  const uint8_t an = static_cast<uint8_t>(msg.WParam & 0xFF);
  Status.Walk = an;
  HardwareWalk = false;
  WalkknopfSetzen(viewleiste::kHardwareWalk, false);
  AnsichtWechselt(false);
  tkvFenstermitParasiten::Dispatch(kWMkvWalk, msg);  // the manager walks or stops
  EventAusloesen(kEventViewGeaendert, true);
}

void tKVPView::WMkvVooDooWalk(TMessage& msg) {
  const uint8_t an = static_cast<uint8_t>(msg.WParam & 0xFF);
  auto* perspektive = dynamic_cast<tkvMBManager*>(AktiverMBManager());
  // The walk in the view ends before the hardware viewer takes over.
  if (an && perspektive) perspektive->SolldenWalkmodusAusschalten(false);
  WalkknopfSetzen(viewleiste::kWalk, false);
  HardwareWalk = an != 0;
  Status.Walk = an;
  AnsichtWechselt(false);
  if (perspektive) perspektive->SetzeVooDooWalkmodus(an != 0);
  EventAusloesen(kEventViewGeaendert, true);
}

void tKVPView::WMkvBeendeWalk(TMessage& msg) {
  Status.Walk = static_cast<uint8_t>(msg.WParam & 0xFF);
  HardwareWalk = false;
  AnsichtWechselt(false);
  WalkknopfSetzen(viewleiste::kWalk, false);
  WalkknopfSetzen(viewleiste::kHardwareWalk, false);
  EventAusloesen(kEventViewGeaendert, true);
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
    case WM_MDIACTIVATE: ViewAktiviert(msg); return;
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
      EventAusloesen(kEventViewGeaendert, true);
      return;
    }
    case kWMNeuerFenstertitel:
      AnsichtWechselt(false);
      // The mode bar's storey and building lists follow the view's new storey.
      if (TWindowsObject* rahmen = Hauptfenster(); rahmen && rahmen->WindowHandle)
        PostMessageA(rahmen->WindowHandle, kWMViewAktivierungPruefen, 0, 0);
      return;
    case kWMkvWalk: WMkvWalk(msg); return;
    case kWMkvVooDooWalk: WMkvVooDooWalk(msg); return;
    case kWMkvBeendeWalk: WMkvBeendeWalk(msg); return;
    default:
      if (number >= viewleiste::kAVIAnfang && number <= viewleiste::kAVIPlayHardware) {
        AVI.Meldung(number, msg.WParam != 0);
        return;
      }
      break;
  }
  tkvFenstermitParasiten::Dispatch(number, msg);
}
