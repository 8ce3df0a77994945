// Movers of supports and chimneys: the element's plan symbol follows the snapped cursor with the
// program-wide reference point (centre, corner or edge middle of its footprint) on the cursor; on a
// line of another element it turns to that line's direction and takes its own direction back off
// it. The move is applied once, at a release inside the window, as one undo step.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Verschieber.h"

class tovGebautes;
class tovStuetze;
class tovSchornstein;

class tovGebautesVerschieber : public tkvVerschieber {
 public:
  // erzwingenZaehlt: a forced move counts as a change even when nothing moved.
  tovGebautesVerschieber(tkvKonstMBManager* manager, tovGebautes* element, POINT druck, bool erzwingenZaehlt);

  tovGebautes* dasGebaute = nullptr;   // not owned
  tV2 dieNeuePosition;
  uint8_t derBenutzteIndex = 0;        // the reference point the feedback was made with
  tV2 dieGefangeneRichtung;            // the snapped line's direction, else the element's own
  tV2 dieAktuelleRichtung;

  bool VonDKnachWKmitFang(POINT p, tV2& welt) override;
  bool ElementBewegen(bool erzwingen) override;
  void ElementTransformieren() override;
  void ElementZeichnenIntern() override;
  void FINISH() override;
  bool nachVerschiebenAllesNeu() override { return false; }

 private:
  tV2 dieEigeneRichtung;
  bool ErzwingenZaehlt;
};

class tovStuetzenVerschieber : public tovGebautesVerschieber {
 public:
  tovStuetzenVerschieber(tkvKonstMBManager* manager, tovStuetze* stuetze, POINT druck);
  tovStuetze* orgStuetze;
};

class tovSchornsteinVerschieber : public tovGebautesVerschieber {
 public:
  tovSchornsteinVerschieber(tkvKonstMBManager* manager, tovSchornstein* schornstein, POINT druck);
  tovSchornstein* orgSchornstein;
};
