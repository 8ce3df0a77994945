// Circles, ellipses and arcs built from picked world points, for the rubber bands of the
// construction tools. Every constructor leaves its result (centre and semi-axes) as the last
// construction, which the drawing routines and the arc ordering read afterwards; it is overwritten
// by every construction. A construction whose defining points coincide answers false and draws
// nothing.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Bildabbildung.h"
#include "Vektoren.h"

struct tLetzteKonstruktion {
  tV2 Mitte;
  float RadiusX = 0;  // the radius of a circle
  float RadiusY = 0;
};
const tLetzteKonstruktion& LetzteKonstruktion();

// ---- constructions (world coordinates) ----------------------------------------------------------
// Circles answer their bounding square as the corners (cx - r, cy + r) and (cx + r, cy - r).
bool KreisDurchDreiPunkte(const tV2& a, const tV2& b, const tV2& c, tV2& ecke1, tV2& ecke2);
bool KreisUeberDurchmesser(const tV2& a, const tV2& b, tV2& ecke1, tV2& ecke2);
bool KreisUmMittelpunkt(const tV2& mitte, const tV2& p, tV2& ecke1, tV2& ecke2);
// Semi-axes from the corner q; the box runs from 2 x centre - q to q.
bool EllipseUmMittelpunkt(const tV2& mitte, const tV2& q, tV2& ecke1, tV2& ecke2);
// The point at parameter angle t on an ellipse with semi-axes a (x) and b (y) rotated by phi.
tV2 EllipsenPunkt(const tV2& mitte, float a, float b, float phi, float t);
// Where the line from p through q leaves the ellipse (the larger root); a line that misses it
// gives its nearest approach.
tV2 EllipseStrahlSchnitt(const tV2& p, const tV2& q, const tV2& mitte, float a, float b, float phi);
// Whether t lies in the counter-clockwise sector from s to e; equal s and e accept everything.
bool WinkelImSektor(float t, float s, float e);
// Start and end of a three-point arc about the last construction's centre: the first and third
// point, swapped unless the middle one lies in the sector between them.
void BogenEndpunkteOrdnen(const tV2& a, const tV2& b, const tV2& c, tV2& start, tV2& ende);
// Points along a rotated ellipse in four quarter turns from angle 0 (`ganz`) or from `start`,
// 27 steps per quarter, each quarter's start point included; at most `maximum` points. With a nil
// target the points are only counted. Answers the number of points.
int32_t EllipsenPunkteErzeugen(const tV2& mitte, float a, float b, float phi, bool ganz, float start, tV2* ziel,
                               int32_t maximum);

// ---- drawing (hollow; a guide is a dotted red line) --------------------------------------------
bool KreisUeberDurchmesserZeichnen(HDC dc, const Bildabbildung& abb, const tV2& a, const tV2& b, bool hilfslinie);
bool KreisUmMittelpunktZeichnen(HDC dc, const Bildabbildung& abb, const tV2& mitte, const tV2& p, bool hilfslinie);
// The circle inscribed in the rectangle of two points (radius: half the shorter side).
bool KreisImRechteckZeichnen(HDC dc, const Bildabbildung& abb, const tV2& a, const tV2& b, bool hilfslinie);
bool KreisDurchDreiPunkteZeichnen(HDC dc, const Bildabbildung& abb, const tV2& a, const tV2& b, const tV2& c);
bool BogenDurchDreiPunkteZeichnen(HDC dc, const Bildabbildung& abb, const tV2& a, const tV2& b, const tV2& c);
// From the start point counter-clockwise to the direction of the end point.
bool BogenUmMittelpunktZeichnen(HDC dc, const Bildabbildung& abb, const tV2& mitte, const tV2& start, const tV2& ende,
                                bool hilfslinie);
bool GedrehteEllipseZeichnen(HDC dc, const Bildabbildung& abb, const tV2& mitte, const tV2& ecke, float winkel);
bool EllipseImRechteckZeichnen(HDC dc, const Bildabbildung& abb, const tV2& a, const tV2& b, bool hilfslinie);
// The ellipse plus the radius line from the centre to where the ray towards p meets it.
bool EllipseMitPunktZeichnen(HDC dc, const Bildabbildung& abb, const tV2& mitte, const tV2& ecke, const tV2& p);
bool EllipsenBogenZeichnen(HDC dc, const Bildabbildung& abb, const tV2& mitte, const tV2& ecke, const tV2& start,
                           const tV2& ende, bool hilfslinie);
// The screen rectangle of the ellipse from centre and corner (empty when they coincide).
RECT EllipsenBildRechteck(const Bildabbildung& abb, const tV2& mitte, const tV2& ecke);
