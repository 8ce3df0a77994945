// Panning a view with the keys, the direction pad and the middle button, and moving the selection
// with Ctrl and the arrow keys. The kinds of view compute and draw each step (PANBerechnen,
// PANBerechnenFrei, PANRedraw); this file fixes the order of the calls and the state.
#include "MBManager.h"

#include "VerallgemeinertesObjekt.h"
#include "kvMDIFenster.h"
#include "Weltbetrachter.h"
#include "Weltobjekt.h"
#include "kvworld.h"

#include <cmath>

namespace mbpan_intern {

TMessage PunktNachricht(POINT p) {
  TMessage m{};
  m.LParam = static_cast<LPARAM>(MAKELONG(static_cast<uint16_t>(p.x), static_cast<uint16_t>(p.y)));
  return m;
}

int32_t Jetzt() { return static_cast<int32_t>(GetTickCount()); }

// The manager's redraw region becomes the whole picture of the world on screen.
void ShapeAufGanzeWelt(tMBManager& m) {
  if (!m.derShape || !m.dieWelt) return;
  m.derShape->Loeschen();
  const tBereichL& s = m.dieWelt->Speicherbereich;
  m.derShape->AddRect({s.x, s.y, s.breite, s.hoehe});
}

}  // namespace mbpan_intern

int32_t TastenSchrittweite(int32_t schrittzahl, int32_t ms) {
  if (schrittzahl < 2 || ms <= 1500) return 1;
  if (ms >= 5000) return 10;
  return static_cast<int32_t>(std::lround((9.0 * ms - 10000.0) / 3500.0));
}

bool TastenSchritt(int32_t richtung, int32_t laenge, POINT& d) {
  d = {0, 0};
  switch (richtung) {
    case 1: case 5: case 33: d.y = -laenge; return true;
    case 2: case 6: case 34: d.x = -laenge; return true;
    case 3: case 7: case 35: d.y = laenge; return true;
    case 4: case 8: case 36: d.x = laenge; return true;
    case 9: d = {-laenge, -laenge}; return true;
    case 10: d = {laenge, -laenge}; return true;
    case 11: d = {-laenge, laenge}; return true;
    case 12: d = {laenge, laenge}; return true;
    default: return false;
  }
}

// ---- the keys and the direction pad ---------------------------------------------------------------

bool tMBManager::MoveStattPAN(bool beginnend) {
  if (!ViewEingabe().StrgPfeilVerschiebt || !StrgGedrueckt()) return false;
  if (beginnend) return DasWeltobjekt().erstesSelektiertesObjektFuer(20) != nullptr;
  return (Zustand & kMBTastaturVerschieben) != 0;
}

void tMBManager::StartePAN(int32_t richtung) {
  if (MoveStattPAN(true)) StartePANMOVE(richtung);
  else StartePANIntern(richtung);
}

void tMBManager::PAN(int32_t richtung) {
  if (MoveStattPAN(false)) PANMOVE(richtung);
  else PANIntern(richtung);
}

void tMBManager::BeendePAN(int32_t richtung) {
  if (MoveStattPAN(false)) BeendePANMOVE(richtung);
  else BeendePANIntern(richtung);
}

void tMBManager::StartePANMOVE(int32_t richtung) {
  tVerallgemeinertesObjekt* o = DasWeltobjekt().erstesSelektiertesObjektFuer(20);
  if (!o) return;
  Zustand |= kMBTastaturVerschieben | kMBLinks;
  dasgepickteObjekt = o;
  VirtuellerMauspunkt = LinksUnten;
  PANMoveStartzeit = mbpan_intern::Jetzt();
  PANMoveSchritte = 0;
  TMessage m = mbpan_intern::PunktNachricht(VirtuellerMauspunkt);
  StarteVerschieben(m, true, false);
  PANMOVE(richtung);
}

void tMBManager::PANMOVE(int32_t richtung) {
  if (PANMoveSchritte < 2) PANMoveStartzeit = mbpan_intern::Jetzt();
  const int32_t laenge = TastenSchrittweite(PANMoveSchritte, mbpan_intern::Jetzt() - PANMoveStartzeit);
  POINT d;
  if (TastenSchritt(richtung, laenge, d)) {
    VirtuellerMauspunkt.x += d.x;
    VirtuellerMauspunkt.y += d.y;
  }
  ++PANMoveSchritte;
  TMessage m = mbpan_intern::PunktNachricht(VirtuellerMauspunkt);
  Verschieben(m, false);
}

void tMBManager::BeendePANMOVE(int32_t richtung) {
  PANMOVE(richtung);
  TMessage m = mbpan_intern::PunktNachricht(VirtuellerMauspunkt);
  BeendeVerschieben(m);
  Zustand &= static_cast<uint16_t>(~(kMBTastaturVerschieben | kMBLinks));
}

void tMBManager::StartePANIntern(int32_t richtung) {
  Zustand |= kMBPAN;
  mbpan_intern::ShapeAufGanzeWelt(*this);
  PANIntern(richtung);
}

void tMBManager::PANIntern(int32_t richtung) {
  bool a = false, b = false;
  if (PANBerechnen(richtung, a, b)) PANRedraw(false, false, a, b);
}

void tMBManager::BeendePANIntern(int32_t richtung) {
  bool a = false, b = false;
  if (Zustand & kMBPAN) PANRedraw(false, true, true, true);
  else if (PANBerechnen(richtung, a, b)) PANRedraw(true, true, a, b);
  Zustand &= static_cast<uint16_t>(~kMBPAN);
}

// ---- dragging the view ------------------------------------------------------------------------------

void tMBManager::FreiPANnen(POINT von, POINT nach) {
  if (ViewEingabe().Mausmodus == 10) PANFrei(von, nach);
  else StartePANFrei(von, nach);
}

void tMBManager::StartePANFrei(POINT von, POINT nach) {
  StartePANInternFrei(nach, RECT{von.x, von.y, nach.x, nach.y});
}

void tMBManager::StartePANInternFrei(POINT p, const RECT& r) {
  Zustand |= kMBPAN;
  ViewEingabe().Mausmodus = 10;
  mbpan_intern::ShapeAufGanzeWelt(*this);
  PANInternFrei(p, r);
  if (FensterBrauchbar()) InvalidateRect(Fenster->WindowHandle, nullptr, FALSE);
}

void tMBManager::PANFrei(POINT von, POINT nach) { PANInternFrei(nach, RECT{von.x, von.y, nach.x, nach.y}); }

void tMBManager::PANInternFrei(POINT p, const RECT& r) {
  bool a = false, b = false;
  if (PANBerechnenFrei(p, POINT{r.left, r.top}, a, b)) PANRedraw(false, false, a, b);
}

void tMBManager::BeendePANFrei() { BeendePANIntern(2); }

void tMBManager::BeendePANInternFrei(POINT) {
  // A release without a drag (a click of the middle button) has nothing to finish.
  if (ViewEingabe().Mausmodus != 10) return;
  if (Zustand & kMBPAN) PANRedraw(false, true, true, true);
  PANRedraw(true, true, false, false);
  ViewEingabe().Mausmodus = 0;
  if (FensterBrauchbar()) InvalidateRect(Fenster->WindowHandle, nullptr, FALSE);
}
