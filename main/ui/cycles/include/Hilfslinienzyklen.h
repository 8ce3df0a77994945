// Guide-line cycles (mode 2) and the straight 2D lines of the same kinds (mode 75): the line
// runs through two clicked points (free kind) or along an axis of the working point's
// coordinate system (horizontal and vertical kinds). Guide lines are endless while the input
// switch says so; 2D lines are always segments.
#pragma once
#include "KonstMBManager.h"
#include "Zyklusinterfaces.h"

// The cycle of the current mode's kind (0 vertical, 1 horizontal, 2 free, 3 perpendicular,
// 4 angled, 5 parallel to a picked line); nil for other kinds. richtung: the direction of the
// picked line (kinds 3 to 5; gueltig false when none was picked, which aborts).
// erweitert: Shift held or typed input, the line then slides with the mouse before it is fixed.
// ende: the line is complete with the start click alone (the cycle is to be ended at once);
// abbruch: the cycle is to be aborted at once.
tkvHilfslinienZyklushandlerInterface* HilfslinienZyklusErzeugen(tkvKonstMBManager* m, const tV2& start,
                                                                const tV2& richtung, bool gueltig, bool erweitert,
                                                                bool& ende, bool& abbruch, TBPObject* schnitt);
// The angle of the angled kind (radians).
float& HilfslinienWinkel();
// The line of an element at the point: the storey's helper lines and its 2D elements that deliver
// one, within the pick tolerance of the view.
bool LinieAnPunkt(tkvKonstMBManager* m, const tV2& p, tV2& a, tV2& b);
