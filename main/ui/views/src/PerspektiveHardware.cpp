// The perspective view with the frame's hardware viewer: switching the hardware output, rendering
// into the viewer's buffer, walking in it and keeping the frame within the size the hardware
// shows. Where the output cannot be switched on, the view keeps rendering in software.
#include "Perspektive.h"
#include "Perspektivbilder.h"

#include "GlobaleMBDaten.h"
#include "Hardware3D.h"
#include "OTPuffer.h"
#include "VooDooFenster.h"
#include "kvworld.h"

#include <algorithm>

namespace persphardware_intern {

HWND Rahmenfenster(TWindow* klient) {
  HWND w = klient ? klient->WindowHandle : nullptr;
  return w ? GetParent(w) : nullptr;
}

bool Maximiert(TWindow* klient) {
  HWND r = Rahmenfenster(klient);
  return r && IsZoomed(r);
}

// Switches the viewer's output; an exception of the viewer counts as failure.
bool Schalten(tVooDooFenster* v, bool an) {
  try {
    return v->VollbildEinAus(an, 1);
  } catch (...) {
    return false;
  }
}

}  // namespace persphardware_intern

tVooDooFenster* tkvMBManager::VooDooFenster() const {
  tGlobaleMBDaten* d = GlobaleDaten();
  return d ? static_cast<tVooDooFenster*>(d->dasVooDooFenster) : nullptr;
}

bool tkvMBManager::mitVooDooRendern() const {
  if (EigenesBildGezeigt || VooDooUnterdrueckt) return false;
  tVooDooFenster* v = VooDooFenster();
  return v && VooDooBenutzt && v->VooDooIstAn();
}

bool tkvMBManager::IstVooDooFenster(HWND fenster) const {
  tVooDooFenster* v = VooDooFenster();
  return mitVooDooRendern() && v->isVooDooWnd(fenster);
}

bool tkvMBManager::alsVooDooVollbild() const {
  tVooDooFenster* v = VooDooFenster();
  return v && v->VooDooIstAn() && v->alsVollbild();
}

bool tkvMBManager::BenutzeVooDoo(bool an, bool erzwingen) {
  using namespace persphardware_intern;
  tVooDooFenster* v = VooDooFenster();
  if (!v) return false;
  const bool vorher = VooDooBenutzt;
  CursorFrei = false;
  WalkVollbild = false;
  if (erzwingen || an != VooDooBenutzt) {
    if (MitJoystickWalken && Fenster && Fenster->WindowHandle) joyReleaseCapture(JOYSTICKID1);
    MitJoystickWalken = false;
    if (an && Maximiert(Fenster) && v->BrauchtWiederhergestelltenRahmen()) {
      ShowWindow(Rahmenfenster(Fenster), SW_RESTORE);
      MaximiertGewesen = true;
    } else if (an) {
      MaximiertGewesen = false;
    }
    const bool ok = Schalten(v, an);
    VooDooBenutzt = an && ok;
    // A 3D input device chosen for walking but not there: walking falls back to the mouse.
    if (VooDooBenutzt && ViewEingabe().WalkEingabegeraet == 2 && !MitRaummaus) ViewEingabe().WalkEingabegeraet = 0;
  }
  HWND w = Fenster ? Fenster->WindowHandle : nullptr;
  if (VooDooBenutzt && ViewEingabe().WalkEingabegeraet == 1 && w)
    MitJoystickWalken = joySetCapture(w, JOYSTICKID1, 50, TRUE) == JOYERR_NOERROR;
  if (VooDooBenutzt && !(v->AufExtraMonitor() && !MitJoystickWalken)) {
    CursorFrei = true;
    ClipCursor(nullptr);
    if (w) SetCapture(w);
  } else if (!VooDooBenutzt) {
    ClipCursor(nullptr);
    if (w && GetCapture() == w) ReleaseCapture();
  }
  WalkVollbild = !v->AufExtraMonitor();
  if (!an && MaximiertGewesen) {
    ShowWindow(Rahmenfenster(Fenster), SW_MAXIMIZE);
    MaximiertGewesen = false;
  }
  if (!VooDooBenutzt && vorher) AllesNeu();
  return VooDooBenutzt;
}

bool tkvMBManager::WeltFuerVoodooNachfuehren() {
  tVooDooFenster* v = VooDooFenster();
  if (!v || !Fenster || !Fenster->WindowHandle) return false;
  RECT r;
  GetClientRect(Fenster->WindowHandle, &r);
  MapWindowPoints(Fenster->WindowHandle, nullptr, reinterpret_cast<POINT*>(&r), 2);
  v->PositionNachfuehren(r);
  const bool ok = FixeView ? v->AnKameraAnpassen(FixesViewing, dieWelt) : v->AnWeltAnpassen(dieWelt);
  if (ok) {
    tOTPuffer* p = OTPuffer();
    if (p) p->SetzeVooDooRamHandle(v->RamHandle(), r.right - r.left, r.bottom - r.top);
  }
  return ok;
}

bool tkvMBManager::WeltAktualisierenInternVooDoo() {
  tVooDooFenster* v = VooDooFenster();
  if (!mitVooDooRendern()) return false;
  VooDooNutzungMerken(true);
  bool ok = false;
  if (v->SetContext() && WeltFuerVoodooNachfuehren()) {
    tOTPuffer* p = OTPuffer();
    tFZBuffer* b = p ? p->FZBuffer(3) : nullptr;
    kvworldtyp* welt = v->Welt();
    if (b && b->RamH() && welt) {
      ExtFillFZ(*b, welt);
      SzeneZeichnenIn(*b, welt);
      v->BufferSwap(1);
      ++VooDooBilder;
      ok = true;
    }
  }
  VooDooNutzungZurueck();
  return ok;
}

void tkvMBManager::SetzeVooDooWalkmodus(bool an) {
  delete dieWalkparameter;
  dieWalkparameter = nullptr;
  if (!an) {
    WalkGezeichnet = WalkGezeichnet || VooDooBenutzt;
    BenutzeVooDoo(false, false);
    SetzeWalkmodus(0, false);
    return;
  }
  SetzeWalkmodus(1, true);
  if (!BenutzeVooDoo(true, false)) {
    // No hardware output: the walk in the viewer is refused.
    SolldenWalkmodusAusschalten(false);
    return;
  }
  SetzeWalkManager(this);
  NaechsterSchritt(true, false);
}

void tkvMBManager::SetzeVooDooAVIMode(bool an) {
  tVooDooFenster* v = VooDooFenster();
  if (!v) return;
  const bool ok = persphardware_intern::Schalten(v, an);
  VooDooAVIModus = an && ok;
}

bool tkvMBManager::MussteFenstergroesseBegrenzen() {
  using namespace persphardware_intern;
  tVooDooFenster* v = VooDooFenster();
  int32_t mb = 0, mh = 0;
  if (BegrenzungAktiv || !v || !v->VooDooIstAn() || v->alsVollbild() || !v->MaximaleGroesse(mb, mh)) return false;
  if (!Fenster || !Fenster->WindowHandle) return false;
  RECT c;
  GetClientRect(Fenster->WindowHandle, &c);
  const int32_t ex = std::min<int32_t>(0, mb - (c.right - c.left));
  const int32_t ey = std::min<int32_t>(0, mh - (c.bottom - c.top));
  if (ex == 0 && ey == 0) return false;
  HWND rahmen = Rahmenfenster(Fenster);
  if (!rahmen || IsZoomed(rahmen)) return false;
  RECT r;
  GetWindowRect(rahmen, &r);
  BegrenzungAktiv = true;
  SetWindowPos(rahmen, nullptr, 0, 0, r.right - r.left + ex, r.bottom - r.top + ey,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  BegrenzungAktiv = false;
  return true;
}

void tkvMBManager::WMGetMinMaxInfo(MINMAXINFO& info) {
  using namespace persphardware_intern;
  tVooDooFenster* v = VooDooFenster();
  int32_t mb = 0, mh = 0;
  if (!v || !v->VooDooIstAn() || v->alsVollbild() || !v->MaximaleGroesse(mb, mh)) return;
  HWND rahmen = Rahmenfenster(Fenster);
  if (!rahmen || !Fenster->WindowHandle) return;
  RECT r, c;
  GetWindowRect(rahmen, &r);
  GetClientRect(Fenster->WindowHandle, &c);
  const LONG rand = (r.right - r.left) - (c.right - c.left), kopf = (r.bottom - r.top) - (c.bottom - c.top);
  info.ptMaxTrackSize.x = std::min<LONG>(info.ptMaxTrackSize.x, mb + rand);
  info.ptMaxTrackSize.y = std::min<LONG>(info.ptMaxTrackSize.y, mh + kopf);
}

void tkvMBManager::WMSize(TMessage& msg) {
  // A limiting resize follows: this size is not taken.
  if (MussteFenstergroesseBegrenzen()) return;
  if (mitVooDooRendern()) WeltFuerVoodooNachfuehren();
  tMBManager::WMSize(msg);
}

void tkvMBManager::WMMove(TMessage& msg) {
  if (mitVooDooRendern()) WeltFuerVoodooNachfuehren();
  tMBManager::WMMove(msg);
}

void tkvMBManager::TransformPScreen(POINT& p) const {
  if (mitVooDooRendern() && Fenster) p = VooDooFenster()->MapPoint(Fenster->WindowHandle, p);
}
