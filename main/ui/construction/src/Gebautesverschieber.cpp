#include "Gebautesverschieber.h"

#include <algorithm>
#include <cmath>

#include "Fangpunkte.h"
#include "Geschoss.h"
#include "KonstMBManager.h"
#include "Mauerverschieber.h"
#include "NVPlanteile.h"
#include "Projekt.h"
#include "Schornstein.h"
#include "Stuetze.h"

tovGebautesVerschieber::tovGebautesVerschieber(tkvKonstMBManager* manager, tovGebautes* element, POINT druck,
                                               bool erzwingenZaehlt)
    : tkvVerschieber(manager, druck, 16), dasGebaute(element), ErzwingenZaehlt(erzwingenZaehlt) {
  const float w = element->derWinkel();
  dieEigeneRichtung = dieGefangeneRichtung = dieAktuelleRichtung = {std::cos(w), std::sin(w)};
  // The drag starts with the cursor on the element's centre.
  MauerBezugspunkt = 0;
  derBenutzteIndex = 0;
  dieNeuePosition = derAktuellePunkt;
  if (ElementBewegen(false)) ElementZeichnen(false, true);
}

bool tovGebautesVerschieber::VonDKnachWKmitFang(POINT p, tV2& welt) {
  WinkelrasterZulassen(false);
  tV3 w;
  derKonstManager->Maus2DNach3D(p, w);
  tFanginfo info;
  tV2 richtung;
  const uint8_t art = FangpunktSuchenErweitert(derKonstManager, {w.x, w.y}, welt, derKonstManager->InverserMassstab(),
                                               info, richtung);
  // On another element's line the element lies along it; elsewhere it keeps its own direction.
  const float l = std::hypot(richtung.x, richtung.y);
  dieGefangeneRichtung = art == FangartStrecke && l > 0 ? tV2{richtung.x / l, richtung.y / l} : dieEigeneRichtung;
  return art != FangartKeiner;
}

bool tovGebautesVerschieber::ElementBewegen(bool erzwingen) {
  const bool bewegt = MussElementBewegen() || derBenutzteIndex != MauerBezugspunkt;
  if (!(erzwingen && ErzwingenZaehlt) && !bewegt) return false;
  derBenutzteIndex = MauerBezugspunkt;
  derGezeichnetePunkt = derAktuellePunkt;
  return true;
}

void tovGebautesVerschieber::ElementTransformieren() {
  dieAktuelleRichtung = dieGefangeneRichtung;
  float a = 0, b = 0;
  MauerBezugspunktAB(derBenutzteIndex, a, b);
  const tGebautesDaten& d = dasGebaute->Daten();
  const float laenge = d.Breite, breite = d.Dicke;   // along and across the element's direction
  const tV2 r = dieAktuelleRichtung, n{-r.y, r.x};
  const float sr = -a * laenge / 2, sn = -b * breite / 2;
  dieNeuePosition = {derGezeichnetePunkt.x + r.x * sr + n.x * sn, derGezeichnetePunkt.y + r.y * sr + n.y * sn};
}

void tovGebautesVerschieber::ElementZeichnenIntern() {
  HDC dc = DC();
  if (!dc) return;
  const float winkel = std::atan2(dieAktuelleRichtung.y, dieAktuelleRichtung.x);
  dasGebaute->SymbolMalen(dc, WeltabbildungVon(derKonstManager->Abbildung()), dieNeuePosition, winkel, false, false);
}

void tovGebautesVerschieber::FINISH() {
  if (Versteckt) return;
  dasGebaute->SelbstInvalidieren();
  dasGebaute->Neue_PositionMitUNDO(dieNeuePosition, std::atan2(dieAktuelleRichtung.y, dieAktuelleRichtung.x));
  dasGebaute->SelbstInvalidieren();
  if (tkvEinGeschoss* g = dasGebaute->dasGeschoss()) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
}

tovStuetzenVerschieber::tovStuetzenVerschieber(tkvKonstMBManager* manager, tovStuetze* stuetze, POINT druck)
    : tovGebautesVerschieber(manager, stuetze, druck, true), orgStuetze(stuetze) {}

// The chimney's feedback is drawn only when something moved, also when a move is forced.
tovSchornsteinVerschieber::tovSchornsteinVerschieber(tkvKonstMBManager* manager, tovSchornstein* schornstein,
                                                     POINT druck)
    : tovGebautesVerschieber(manager, schornstein, druck, false), orgSchornstein(schornstein) {}
