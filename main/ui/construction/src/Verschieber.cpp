#include "Verschieber.h"

#include "Fangpunkte.h"
#include "KonstMBManager.h"
#include "Projekt.h"
#include "Werkzeug.h"

bool ErweitertesZeichnenErlaubt = false;

namespace verschieber_intern {

constexpr int kFreiRand = 10;
constexpr int kKernRand = 20;

RECT Verkleinert(RECT r, int d) {
  InflateRect(&r, -d, -d);
  return r;
}

}  // namespace verschieber_intern

namespace vsi = verschieber_intern;

tkvVerschieber::tkvVerschieber(tkvKonstMBManager* manager, POINT druckpunkt, uint16_t art, bool ohneClip)
    : derKonstManager(manager), dieArt(static_cast<uint16_t>(art | 4)), OhneClip(ohneClip) {
  AktivenVerschieberSetzen(nullptr);
  VonDKnachWKmitFang(manager->LinksUnten, derStartpunkt);
  VonDKnachWKmitFang(druckpunkt, derAktuellePunkt);
  derGezeichnetePunkt = derStartpunkt;
  derLetztePixelpunkt = druckpunkt;
  Festhalten(!ohneClip);
  AktivenVerschieberSetzen(this);
}

void tkvVerschieber::Festhalten(bool clip) {
  HWND w = static_cast<HWND>(derKonstManager->hWindow());
  if (!w) return;
  derVerschiebeDC = tExtDC::GetDC(w);
  SetCapture(w);
  GetClientRect(w, &derClientRahmen);
  derInnenRahmen = vsi::Verkleinert(derClientRahmen, vsi::kFreiRand);
  derKernRahmen = vsi::Verkleinert(derClientRahmen, vsi::kKernRand);
  derRandRahmen = vsi::Verkleinert(derInnenRahmen, -vsi::kFreiRand);
  if (!clip) {
    ClipCursor(nullptr);
    return;
  }
  POINT a{derRandRahmen.left, derRandRahmen.top}, b{derRandRahmen.right, derRandRahmen.bottom};
  ClientToScreen(w, &a);
  ClientToScreen(w, &b);
  const RECT schirm{a.x, a.y, b.x, b.y};
  ClipCursor(&schirm);
}

tkvVerschieber::~tkvVerschieber() {
  ClipCursor(nullptr);
  if (AktiverVerschieber() == this) AktivenVerschieberSetzen(nullptr);
  if (derVerschiebeDC) {
    derVerschiebeDC->SetROP2(R2_COPYPEN);
    derVerschiebeDC->SetBkMode(TRANSPARENT);
    delete derVerschiebeDC;
  }
  ReleaseCapture();
}

bool tkvVerschieber::VonDKnachWKmitFang(POINT p, tV2& welt) {
  WinkelrasterZulassen(false);
  tV3 w;
  derKonstManager->Maus2DNach3D(p, w);
  return FangpunktSuchen(derKonstManager, {w.x, w.y}, welt, derKonstManager->InverserMassstab()) != FangartKeiner;
}

bool tkvVerschieber::MussElementBewegen() {
  return derGezeichnetePunkt.x != derAktuellePunkt.x || derGezeichnetePunkt.y != derAktuellePunkt.y;
}

bool tkvVerschieber::ElementBewegen(bool erzwingen) {
  if (!erzwingen && !MussElementBewegen()) return false;
  derGezeichnetePunkt = derAktuellePunkt;
  return true;
}

void tkvVerschieber::ElementZeichnen(bool loeschen, bool zeichnen) {
  HDC dc = DC();
  if (!dc) return;
  const int rop = SetROP2(dc, R2_NOT);
  auto malen = [&] {
    if (ErweitertesZeichnenErlaubt && ErweitertZeichnen) ElementZeichnenInternEX();
    else ElementZeichnenIntern();
  };
  if (loeschen && !NochNichtGezeichnet) malen();
  if (zeichnen) {
    ElementTransformieren();
    malen();
  }
  SetROP2(dc, rop);
  NochNichtGezeichnet = false;
}

void tkvVerschieber::WMMouseMove(TMessage& msg) {
  const POINT p{static_cast<int16_t>(LOWORD(msg.LParam)), static_cast<int16_t>(HIWORD(msg.LParam))};
  if (PtInRect(&derInnenRahmen, p)) {
    derLetztePixelpunkt = p;
    VonDKnachWKmitFang(p, derAktuellePunkt);
    if (ElementBewegen(false) || Versteckt) ElementZeichnen(!Versteckt, true);
    Versteckt = false;
  } else if (PtInRect(&derRandRahmen, p)) {
    // At the border the view follows the pointer; the element stays under the last free point.
    RECT r = derClientRahmen;
    const RECT um{p.x - 10, p.y - 10, p.x + 11, p.y + 11};
    UnionRect(&r, &r, &um);
    HWND w = static_cast<HWND>(derKonstManager->hWindow());
    POINT s = derLetztePixelpunkt;
    if (w && ClientToScreen(w, &s)) SetCursorPos(s.x, s.y);
    if (!OhneClip) derKonstManager->ZoomeToRect(r, false);
    VonDKnachWKmitFang(derLetztePixelpunkt, derAktuellePunkt);
    ElementBewegen(false);
    ElementZeichnen(!Versteckt, true);
    Versteckt = false;
  } else {
    if (OhneClip) {
      SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
      ElementBewegen(true);
      ElementZeichnen(true, true);
    } else {
      ElementZeichnen(!Versteckt, false);
    }
    Versteckt = true;
  }
  WMSetCursor();
}

bool tkvVerschieber::WMSetCursor() {
  if (NumerischeEingabeAktiv() && !MausEingabeErlaubt()) {
    SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32648)));
    return false;
  }
  return true;
}

void tkvVerschieber::ZyklusPaint(HDC dc, const RECT&) {
  if (Versteckt || !dc) return;
  tExtDC* eigener = derVerschiebeDC;
  tExtDC* fremd = tExtDC::AusDC(dc, false);
  derVerschiebeDC = fremd;
  if (ErweitertesZeichnenErlaubt && ErweitertZeichnen) ElementZeichnenInternEX();
  else ElementZeichnenIntern();
  derVerschiebeDC = eigener;
  delete fremd;
}

void tkvVerschieber::ZyklusAuffrischen(HDC dc, const RECT& r) {
  if (Versteckt || NochNichtGezeichnet || !dc) return;
  const int rop = SetROP2(dc, R2_NOT);
  ZyklusPaint(dc, r);
  SetROP2(dc, rop);
}

void tkvVerschieber::ResteEntfernen() {
  if (!derVerschiebeDC) return;
  ZyklusPaint(derVerschiebeDC->DC(), derClientRahmen);
}
