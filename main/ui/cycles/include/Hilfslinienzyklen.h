// Guide-line cycles (mode 2) and the straight 2D lines of the same kinds (mode 75): the line
// runs through two clicked points (free kind) or along an axis of the working point's
// coordinate system (horizontal and vertical kinds). Guide lines are endless while the input
// switch says so; 2D lines are always segments.
#pragma once
#include "KonstMBManager.h"
#include "Zyklusinterfaces.h"

// The cycle of the current mode's kind (0 vertical, 1 horizontal, 2 free); nil for other kinds.
// erweitert: Shift held or typed input, the axis kinds then slide the line before fixing it.
// ende: the line is complete with the start click alone (the cycle is to be ended at once).
tkvHilfslinienZyklushandlerInterface* HilfslinienZyklusErzeugen(tkvKonstMBManager* m, const tV2& start, bool erweitert,
                                                                bool& ende, TBPObject* schnitt);
