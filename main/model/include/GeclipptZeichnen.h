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
bool LinieZeichnen(HDC dc, POINT a, POINT b);
