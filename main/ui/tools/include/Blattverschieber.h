// Dragging the plan sheet by its border in the layout display: near the border the cursor
// becomes the four-headed arrow, a press there starts the sheet mover, which draws the moving
// sheet and title-block frames inverted and moves the sheet with an undo step on release.
#pragma once
#include <windows.h>

#include "GanzeWelt.h"
#include "Verschieber.h"

// The plan shows the layout display (the sheet with its title block).
extern bool PlanImLayoutmodus;
// The title block's corners in world coordinates; false when the plan has none.
using tSchriftfeldEcken = bool (*)(tV2 (&ecken)[4]);
void SchriftfeldEckenSetzen(tSchriftfeldEcken quelle);

// The screen point lies within 5 pixels of the sheet's border, inside or outside; never outside
// the layout display.
bool AmBlattrand(POINT p, const tPlanAbbildung& a);
// Over the border the size-all cursor is set (false); elsewhere true and the caller sets its own.
bool BlattrandCursor(HWND fenster, const tPlanAbbildung& a);

class tovBlattverschieber : public tkvVerschieber {
 public:
  tovBlattverschieber(tkvKonstMBManager* manager, POINT druckpunkt);
  ~tovBlattverschieber() override;

  RECT Titelrechteck{}, TitelJetzt{}, Blattrechteck{}, BlattJetzt{};

  void FINISH() override;
  void ElementTransformieren() override;
  void ElementZeichnenIntern() override;
  bool ElementBewegen(bool erzwingen) override;
  bool VonDKnachWKmitFang(POINT p, tV2& welt) override;
};
