// Boolean operations on 2D contours through the polygon clipper. Operation codes are those of
// GeoClipOp: 0 difference (first minus second), 1 intersection, 2 exclusive-or, 3 union; any other
// code gives an empty result. Each operand is filled by the even-odd rule over its contours. The
// result contours are closed: outer contours counter-clockwise, holes clockwise, every point with
// tag 0 and value 0. ergebnis loses its previous contents; the result is true when it holds at
// least one contour.
#pragma once

#include <vector>

#include "GeoKontur2D.h"

struct GeoClipPolygon;

bool KonturenVerknuepfen(int op, const CGeoKontur2D& a, const CGeoKontur2D& b, std::vector<CGeoKontur2D>& ergebnis);
bool KonturlistenVerknuepfen(int op, const std::vector<CGeoKontur2D>& listeA, const std::vector<CGeoKontur2D>& listeB,
                             std::vector<CGeoKontur2D>& ergebnis);
bool KonturMitKonturlisteVerknuepfen(int op, const CGeoKontur2D& a, const std::vector<CGeoKontur2D>& listeB,
                                     std::vector<CGeoKontur2D>& ergebnis);

// Conversions between contours and clipper polygons.
void KonturNachClipPolygon(GeoClipPolygon* polygon, const CGeoKontur2D& kontur);
void KonturlisteNachClipPolygon(GeoClipPolygon* polygon, const std::vector<CGeoKontur2D>& liste);
void ClipPolygonLeeren(GeoClipPolygon* polygon);
void ClipPolygonNachKonturliste(const GeoClipPolygon* polygon, std::vector<CGeoKontur2D>& liste);
