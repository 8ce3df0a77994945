// The mover of a helper line: a copy of the line follows the snapped cursor parallel to itself,
// so that it always passes through the cursor; the release inside the window moves the line there
// as one undo step, and its crossings with the other lines are found again.
#pragma once
#include <windows.h>

#include <memory>

#include "Verschieber.h"

class tkvHilfslinie;

class tkvHilfslinienVerschieber : public tkvVerschieber {
 public:
  // Throws tStillerAbbruch when the line cannot be copied (no drag then).
  tkvHilfslinienVerschieber(tkvKonstMBManager* manager, tkvHilfslinie* linie, POINT druck);
  ~tkvHilfslinienVerschieber() override;

  std::unique_ptr<tkvHilfslinie> tempHL;   // the dragged copy
  tkvHilfslinie* orgHL = nullptr;          // not owned
  tV2 dieRichtung;                          // the line's unit direction

  // The copy laid through the current point, parallel to the line.
  virtual void NeuePosition();

  void ElementTransformieren() override { NeuePosition(); }
  void ElementZeichnenIntern() override;
  bool WMSetCursor() override;
  void FINISH() override;
};
