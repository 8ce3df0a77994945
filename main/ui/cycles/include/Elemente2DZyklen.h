// The input cycles of the plan's 2D elements: rectangles (along the working point's axes or at
// any angle), polygons, polylines, the free 2D line, and circles, arcs and ellipses. Each builds
// its element with the current properties of its drawing tool and inserts it into the current
// storey's 2D elements as one undo step.
#pragma once
#include <cstdint>

#include "Eingabearten.h"
#include "KonstMBManager.h"
#include "Zyklushandler.h"

// The kinds come from the input-kind settings: the line kind of mode 75 (2: free line), the
// rectangle kind of mode 76 (1: at any angle), the circle kind (0 two diameter points .. 5 arc by
// centre, start and end direction) and the ellipse kind (0 centre and corner, 1 box, 2 elliptic
// arc).

// The rubber-band pens of the outline cycles (width, colour): rectangles red, polygons green.
struct tElemente2DStifte {
  int32_t RechteckBreite = 3;
  COLORREF RechteckFarbe = RGB(255, 0, 0);
  int32_t PolygonBreite = 2;
  COLORREF PolygonFarbe = RGB(0, 255, 0);
};
tElemente2DStifte& Elemente2DStifte();

// The cycle of the current mode: the free line (mode 75, line kind 2), rectangles (76), polygons
// (77), polylines (78); nil for every other mode and kind.
tkvZyklushandler* Elemente2DZyklusErzeugenEX(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt);
// Circles, arcs and ellipses (modes 79 and 81 with their kind setting); nil for other modes.
tkvZyklushandler* Kreise2DZyklusErzeugen(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt);
// How many clicks after the first the circle or ellipse kind takes (0: no such cycle).
int32_t Kreise2DKlicks(int32_t modus);
