// Rubber-band drawing the input cycles share. Everything is drawn inverted, so that drawing the
// same state twice erases it; world points are mapped to pixels by the plan mapping (rounded).
#pragma once
#include <windows.h>

#include "GanzeWelt.h"
#include "Vektoren.h"

// Two strokes through the point's pixel: x - 4 .. x + 5 and y - 4 .. y + 5, with the pen and
// raster operation selected.
void KreuzZeichnen(HDC dc, const tPlanAbbildung& a, const tV2& p);
// The part t in [von, bis] of the line B + t (A - B) that lies in the world rectangle of the
// clip (pixels), drawn black with R2_NOT; with mitKreuz the cross at B as well, also when the
// line misses the rectangle. Pen and raster operation are restored.
void ReferenzlinieZeichnen(HDC dc, const tPlanAbbildung& a, const RECT& clip, bool mitKreuz, float von, float bis,
                           const tV2& punktA, const tV2& punktB);
// The parameter range of the line B + t (A - B), t in [von, bis], inside the world rectangle
// (x0, y0) .. (x1, y1); false when it misses.
bool LinieImRechteck(const tV2& punktA, const tV2& punktB, float x0, float y0, float x1, float y1, float& von,
                     float& bis);
// The world rectangle a pixel rectangle shows.
void WeltRechteck(const tPlanAbbildung& a, const RECT& r, float& x0, float& y0, float& x1, float& y1);
// A closed polygon of world points as a polyline with the selected pen.
void WeltpolygonZeichnen(HDC dc, const tPlanAbbildung& a, const tV2* punkte, int n);
// A world line.
void WeltlinieZeichnen(HDC dc, const tPlanAbbildung& a, const tV2& von, const tV2& nach);
// The move arrow from A to B: a filled blue head at B pointing away from A and a thin blue
// shaft up to the head's base. With R2_NOT the head is drawn without an outline, so that drawing
// the arrow twice erases it. Pen and brush are restored.
void VerschiebepfeilZeichnen(HDC dc, const tPlanAbbildung& a, const tV2& punktA, const tV2& punktB);
