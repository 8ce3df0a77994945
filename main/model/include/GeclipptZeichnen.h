// Lines and polygons drawn into a window clipped near its client area first: points far off
// screen (a zoomed-in plan) would otherwise overflow the graphics system's coordinates.
#pragma once
#include <windows.h>
#include <cstdint>

// Outside and inside masks of the points against the rectangle (bits 0x80 left, 0x100 right,
// 0x200 top, 0x400 bottom; a point on an edge is inside). Answers 0 when every point is inside,
// 1 when all lie beyond one side (nothing can be visible), 2 when clipping is needed.
int PunkteKlassifizieren(const RECT& r, const POINT* punkte, int anzahl, uint32_t& aussen);
// Sutherland-Hodgman against the sides set in `aussen`; false when the clip fails, would pass
// `maximum` points or leaves fewer than 3.
bool PolygonClippen(const RECT& r, const POINT* punkte, int anzahl, uint32_t aussen, int maximum, POINT* ausgabe,
                    int& ausgabeAnzahl);
bool PolylineGeclippt(HDC dc, const POINT* punkte, int anzahl);
bool PolygonGeclippt(HDC dc, const POINT* punkte, int anzahl);
// A polygon with holes: the first polygon is the outer contour. Sets of more than 12 polygons,
// or with a polygon of more than 500 points, are drawn unclipped.
bool PolyPolygonGeclippt(HDC dc, const POINT* punkte, const INT* anzahlen, int polygone);
// One polygon through PolygonGeclippt, several through PolyPolygonGeclippt.
bool PolygoneGeclippt(HDC dc, const POINT* punkte, const INT* anzahlen, int polygone);
bool LinieZeichnen(HDC dc, POINT a, POINT b);
bool WinkelZeichnen(HDC dc, const POINT (&punkte)[3]);
// A closed four-corner outline: five points, the first repeated.
bool ViereckZeichnen(HDC dc, const POINT (&punkte)[5]);
