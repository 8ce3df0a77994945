// The message road of a view's manager: mouse buttons, moves, the wheel and the timer that
// tells a click from a double click, and how a press becomes a pick and a selection.
#include "MBManager.h"

#include "Hilfe.h"
#include "VerallgemeinertesObjekt.h"
#include "Weltobjekt.h"

#include <cstdlib>

namespace mbmaus_intern {

POINT Punkt(const TMessage& msg) {
  return {static_cast<int16_t>(LOWORD(msg.LParam)), static_cast<int16_t>(HIWORD(msg.LParam))};
}

// The mouse left the double-click rectangle around the point.
bool AusserhalbDoppelklick(POINT jetzt, POINT unten) {
  return std::abs(jetzt.x - unten.x) > GetSystemMetrics(SM_CXDOUBLECLK) ||
         std::abs(jetzt.y - unten.y) > GetSystemMetrics(SM_CYDOUBLECLK);
}

bool IstSkalierGriff(uint16_t griff) { return (griff & 6) != 0; }

// Modifier keys are read when the decision is made, not taken from the message.
bool Gedrueckt(int taste) { return (GetKeyState(taste) & 0x8000) != 0; }

}  // namespace mbmaus_intern

UINT MausradTaste(bool vorwaerts, bool strg, bool shift, bool mausradZoom) {
  if (strg && shift) {
    if (mausradZoom) return vorwaerts ? VK_NUMPAD8 : VK_NUMPAD2;
    return vorwaerts ? VK_MULTIPLY : VK_DIVIDE;
  }
  if (strg) return vorwaerts ? VK_ADD : VK_SUBTRACT;
  if (shift) return vorwaerts ? VK_NUMPAD4 : VK_NUMPAD6;
  if (mausradZoom) return vorwaerts ? VK_MULTIPLY : VK_DIVIDE;
  return vorwaerts ? VK_NUMPAD8 : VK_NUMPAD2;
}

void tMBManager::TasteSenden(UINT taste) {
  HWND ziel = Ansichtsfenster();
  if (!ziel) return;
  SendMessageA(ziel, WM_KEYDOWN, taste, 1);
  SendMessageA(ziel, WM_KEYUP, taste, static_cast<LPARAM>(0xC0000001u));
}

void tMBManager::DoppelklickTimerBeenden() {
  if (HWND w = static_cast<HWND>(hWindow())) KillTimer(w, kDoppelklickTimer);
  DoppelklickWartet = false;
}

// ---- moves --------------------------------------------------------------------------------------

void tMBManager::WMMouseMove(TMessage& msg) {
  tViewEingabe& e = ViewEingabe();
  e.MausBewegt = false;
  if (e.Gesperrt) return;
  const POINT p = mbmaus_intern::Punkt(msg);
  if (ImHilfemodus()) {
    if (hID__()) HilfeTextZeigen(static_cast<uint16_t>(hID__()));
    return;
  }
  HWND w = static_cast<HWND>(hWindow());
  HWND aktiv = GetActiveWindow();
  if (!w || !aktiv || (w != aktiv && !IsChild(aktiv, w))) return;
  if (derMouseHandler && derMouseHandler->WMMouseMove(msg)) return;
  if (Zustand & kMBTastaturVerschieben) return;
  if (!(Zustand & kMBWalk)) {
    if (Zustand & kMBVerschieben) {
      e.MausBewegt = true;
      Verschieben(msg, true);
    } else if (Zustand & kMBEinfuegen) {
      EinfuegenFolgen(msg);
    } else if (Zustand & kMBFreiRotieren) {
      RotiereFrei(msg);
    } else if ((Zustand & kMBLinks) && mbmaus_intern::AusserhalbDoppelklick(p, LinksUnten)) {
      if (mbmaus_intern::IstSkalierGriff(Griffcode)) SkalierenStarten(msg);
      else StarteVerschieben(msg, true, true);
    } else {
      Mausbewegung(p, false);
    }
  }
  if ((Zustand & kMBPAN) && mbmaus_intern::AusserhalbDoppelklick(p, MitteUnten)) {
    if (mbmaus_intern::IstSkalierGriff(Griffcode)) {
      SkalierenStarten(msg);
    } else {
      FreiPANnen(MitteUnten, p);
      MitteUnten = p;
    }
  } else {
    Mausbewegung(p, false);
  }
  e.MausBewegt = false;
}

// ---- left button ----------------------------------------------------------------------------

void tMBManager::WMLButtonDown(TMessage& msg) {
  DoppelklickTimerBeenden();
  if (ViewEingabe().Gesperrt || (Zustand & kMBTastaturVerschieben)) return;
  if (ImHilfemodus()) {
    KontextHilfeZeigen(HK__());
    return;
  }
  if (derMouseHandler && derMouseHandler->WMLButtonDown(msg)) return;
  if (!(Zustand & kMBLinks) || (Zustand & kMBVerschieben) || inEinemZyklus()) {
    if (Zustand & kMBFreiRotieren) {
      BeendeRotation(false);
      return;
    }
    Zustand |= kMBLinks;
    LinksUntenZeit = GetMessageTime();
    LinksUnten = mbmaus_intern::Punkt(msg);
    LButtonDown(msg);
    return;
  }
  if (Zustand & kMBEinfuegen) EinfuegenAbsetzen(msg);
}

void tMBManager::WMLButtonUp(TMessage& msg) {
  if ((Zustand & kMBTastaturVerschieben) || !(Zustand & kMBLinks) || (Zustand & kMBEinfuegen)) return;
  Zustand &= static_cast<uint16_t>(~kMBLinks);
  ShiftBeiLinksOben = (msg.WParam & MK_SHIFT) != 0;
  if (derMouseHandler && derMouseHandler->WMLButtonUp(msg)) return;
  LButtonUp(msg);
}

void tMBManager::LButtonDown(TMessage&) {
  dasgepickteObjekt = nullptr;
  if (Zustand & kMBWalk) {
    StarteUndBeendeWalking();
    return;
  }
  if (HWND w = static_cast<HWND>(hWindow())) SetCapture(w);
  tV3 welt;
  Maus2DNach3D(LinksUnten, welt);
  TrefferEtwas = true;
  lButtonPicken(LinksUnten, welt);
  if (!daslGepickte && !TrefferEtwas && !mbmaus_intern::Gedrueckt(VK_SHIFT)) AllesDeselektieren();
}

void tMBManager::LButtonUp(TMessage& msg) {
  if (Zustand & kMBWalk) return;
  if (Zustand & kMBVerschieben) {
    BeendeVerschieben(msg);
  } else {
    tV3 welt;
    const POINT p = mbmaus_intern::Punkt(msg);
    Maus2DNach3D(p, welt);
    lButtonUpPicken(p, welt, ShiftBeiLinksOben);
  }
  if (!(Zustand & (kMBRechtsFaengt | kMBWalk))) ReleaseCapture();
}

void tMBManager::lButtonPicken(POINT, const tV3&) {
  daslGepickte = nullptr;
  dieGepickteInstanz = nullptr;
  std::fill(std::begin(Pickdaten), std::end(Pickdaten), uint8_t{0});
}

void tMBManager::lButtonUpPicken(POINT p, const tV3& welt, bool shift) {
  DoppelklickWartet = false;
  if (daslGepickte) {
    dasgepickteObjekt = daslGepickte;
    SelektiereDasGepickteObjekt(shift);
  } else {
    // Perhaps the first half of a double click: wait for what remains of the double-click time.
    const int32_t vergangen = static_cast<int32_t>(GetTickCount()) - LinksUntenZeit;
    const int32_t warten = static_cast<int32_t>(GetDoubleClickTime()) - vergangen;
    HWND w = static_cast<HWND>(hWindow());
    if (warten >= 0 && w && SetTimer(w, kDoppelklickTimer, static_cast<UINT>(warten), nullptr)) {
      DoppelklickWartet = true;
    } else {
      BestimmeDasNaechsteObjekt(p, welt);
      SelektiereDasGepickteObjekt(shift);
    }
  }
  daslGepickte = nullptr;
}

void tMBManager::TimerDBLCLKlick() {
  if (DoppelklickWartet) {
    tV3 welt;
    Maus2DNach3D(LinksUnten, welt);
    BestimmeDasNaechsteObjekt(LinksUnten, welt);
    SelektiereDasGepickteObjekt(ShiftBeiLinksOben);
  }
  DoppelklickTimerBeenden();
}

void tMBManager::WMLButtonDblClk(TMessage&) {
  if (!DBLCLKErlaubt() || (Zustand & kMBEinfuegen)) return;
  DoppelklickTimerBeenden();
  tV3 welt;
  Maus2DNach3D(LinksUnten, welt);
  TBPObject* element = lButtonPickenRaum(LinksUnten, welt);
  SelektionBearbeiten();
  if (!dasgepickteObjekt && element) ElementDoppelklick(element);
}

void tMBManager::WMLButtonDblClkEX(TMessage& msg) {
  EditierenVonEX = true;
  WMLButtonDblClk(msg);
  EditierenVonEX = false;
}

// ---- middle and right button ------------------------------------------------------------------

void tMBManager::WMMButtonDown(TMessage& msg) {
  if (ViewEingabe().Gesperrt) return;
  if (ImHilfemodus()) {
    KontextHilfeZeigen(HK__());
    return;
  }
  if ((Zustand & kMBTastaturVerschieben) && !(Zustand & (kMBVerschieben | kMBZyklus))) return;
  if (Zustand & kMBFreiRotieren) {
    BeendeRotation(false);
    return;
  }
  if (Zustand & kMBPAN) return;
  MitteUntenZeit = GetMessageTime();
  MitteUnten = mbmaus_intern::Punkt(msg);
  MButtonDown(msg);
}

void tMBManager::MButtonDown(TMessage&) {
  // Free panning: the bit holds from here to the release.
  Zustand |= kMBPAN;
  if (HWND w = static_cast<HWND>(hWindow())) SetCapture(w);
  // The view windows hand the following moves to the manager in the free-pan mouse mode.
  StartePANFrei(MitteUnten, MitteUnten);
}

void tMBManager::WMMButtonUp(TMessage& msg) {
  if ((Zustand & kMBTastaturVerschieben) || !(Zustand & kMBPAN) || (Zustand & kMBEinfuegen)) return;
  Zustand &= static_cast<uint16_t>(~kMBPAN);
  MButtonUp(msg);
}

void tMBManager::MButtonUp(TMessage& msg) {
  if (Zustand & kMBWalk) return;
  BeendePANInternFrei(mbmaus_intern::Punkt(msg));
  if (!(Zustand & (kMBRechtsFaengt | kMBWalk))) ReleaseCapture();
}

void tMBManager::WMRButtonDown(TMessage& msg) { WMRButtonDownEX(mbmaus_intern::Punkt(msg)); }

void tMBManager::WMRButtonDownEX(POINT p) {
  if ((Zustand & (kMBRechts | kMBWalk)) || RechtsklickAufAnimation(p)) return;
  Zustand |= kMBRechts | kMBRechtsFaengt;
  if (!(Zustand & (kMBKatalogDrag | kMBOrtPerMaus)))
    if (HWND w = static_cast<HWND>(hWindow())) SetCapture(w);
  RechtsUnten = p;
}

void tMBManager::WMRButtonUp(TMessage& msg) { WMRButtonUPEX(mbmaus_intern::Punkt(msg)); }

void tMBManager::WMRButtonUPEX(POINT) {
  if (!(Zustand & kMBRechts)) return;
  Zustand &= static_cast<uint16_t>(~(kMBRechts | kMBRechtsFaengt));
  if (Zustand & (kMBLinks | kMBKatalogDrag | kMBOrtPerMaus)) return;
  // A right click in a view cancels the current operation.
  Escape();
  ReleaseCapture();
}

bool tMBManager::WMMouseWheel(TMessage& msg) {
  if (Zustand & kMBPAN) return false;
  const bool vorwaerts = static_cast<int16_t>(HIWORD(msg.WParam)) > 0;
  TasteSenden(MausradTaste(vorwaerts, mbmaus_intern::Gedrueckt(VK_CONTROL), mbmaus_intern::Gedrueckt(VK_SHIFT),
                           ViewEingabe().MausradZoom));
  return true;
}

// ---- selecting ----------------------------------------------------------------------------------

bool tMBManager::binPickbar(tVerallgemeinertesObjekt* o) { return o && !(o->dieObjektflags & OFNichtSelektierbar); }

bool tMBManager::binSelektierbar(tVerallgemeinertesObjekt* o) { return binPickbar(o) && !o->istVerborgen; }

void tMBManager::AllesDeselektieren() {
  tWeltKontext k;
  WeltPlus(k);
  if (DasWeltobjekt().SelektierungAufheben(&k)) DasWeltobjekt().SelektionGeaendert(true);
}

void tMBManager::SelektiereBeliebigesObjekt(tVerallgemeinertesObjekt* o, bool shift) {
  if (!o || !binSelektierbar(o)) return;
  wbShapeLoeschen();
  tWeltKontext k;
  WeltPlus(k);
  if (DasWeltobjekt().ObjektSelektieren(o, shift, false, false, &k)) {
    AllesNeu();
    alleWeltbetrachter().wbNeuRendern(this, true);
  }
}

void tMBManager::BearbeiteBeliebigesObjekt(tVerallgemeinertesObjekt* o, bool shift) {
  SelektiereBeliebigesObjekt(o, shift);
  dasgepickteObjekt = o;
  dieGepickteInstanz = nullptr;
  std::fill(std::begin(Pickdaten), std::end(Pickdaten), uint8_t{0});
  SelektionBearbeiten();
}

bool tMBManager::ObjektselektionUeberpruefen(bool hierNeuZeichnen, bool alleMelden) {
  wbShapeLoeschen();
  tWeltKontext k;
  WeltPlus(k);
  const bool geaendert =
      DasWeltobjekt().SelektionUeberpruefen([this](tVerallgemeinertesObjekt* o) { return ObjektAngezeigt(o); }, &k,
                                            false);
  if (geaendert) {
    if (hierNeuZeichnen) AllesNeu();
    if (alleMelden) alleWeltbetrachter().wbNeuRendern(nullptr, true);
  }
  return geaendert;
}

void tMBManager::SelektionBearbeiten() {
  // The objects' edit dialogs belong to their kinds; a picked object is shown selected.
  if (dasgepickteObjekt && binSelektierbar(dasgepickteObjekt) && !dasgepickteObjekt->istSelektiert)
    SelektiereBeliebigesObjekt(dasgepickteObjekt, false);
  EditierenVonEX = false;
}
