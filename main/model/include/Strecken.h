// Plane predicates and constructions on tV2 points: axis-parallel rectangles, sides of lines,
// points in quadrilaterals and convex polygons, distances to segments, line intersections and
// the clipping of a segment to a rectangle.
//
// Tolerances: a point lies on a segment closer than 1e-4; points closer than 0.001 per axis are
// equal; line intersections use 1e-10 (in Double) or 0.001; a normal within 0.00001 of straight
// down counts as straight down. Corners of quadrilaterals run counter-clockwise.
#pragma once
#include <cstdint>

#include "Vektoren.h"

// ---- rectangles (valid when x2 > x1 and y2 > y1; an invalid one is the empty rectangle) ----
bool RechteckGueltig(const tRechteckS& r);
float RechteckFlaeche(const tRechteckS& r);
bool RechteckInnerhalb(const tRechteckS& a, const tRechteckS& b);   // a within b, borders included
bool RechteckeDisjunkt(const tRechteckS& a, const tRechteckS& b);
void RechteckSchnitt(const tRechteckS& a, const tRechteckS& b, tRechteckS& r);
void RechteckErweitern(tRechteckS& a, const tRechteckS& b);
void RechteckMitMatrix33(const tRechteckS& r, const tMatrix33& m, tRechteckS& box);
// Extremes over points 0 .. n; the first point starts the box.
void MinMaxVonPunkten(const tV2* punkte, int32_t n, float& minX, float& minY, float& maxX, float& maxY);

// ---- lines and segments ----
bool V2LinksVon(const tV2& p, const tV2& a, const tV2& b);   // left of or on a -> b
bool V2ImViereck(const tV2& p, const tV2& c1, const tV2& c2, const tV2& c3, const tV2& c4);
bool V2ImViereckMitRand(const tV2& p, const tV2& c1, const tV2& c2, const tV2& c3, const tV2& c4);
bool V2ImKonvexenPolygon(const tV2& p, const tV2* punkte, int32_t n);   // points 0 .. n
float V2Projektion(const tV2& p, const tV2& a, const tV2& b);
void V2PunktImAbstand(const tV2& a, const tV2& b, tV2& r, float d);
void V2Lotfusspunkt(const tV2& p, const tV2& basis, const tV2& richtung, tV2& r);
bool V2AbstandZurStrecke(const tV2& p, const tV2& a, const tV2& b, float& abstand, float tol);
bool V2AbstandZurStreckeExakt(const tV2& p, const tV2& a, const tV2& b, float& abstand);
bool V2AbstandZurStreckeMitLot(const tV2& p, const tV2& a, const tV2& b, tV2& fuss, float& abstand);
bool V2AufStrecke(const tV2& a, const tV2& p, const tV2& b);
bool V2AufStreckeOhneEnden(const tV2& a, const tV2& p, const tV2& b);
bool V2AufStreckeMitEnden(const tV2& a, const tV2& p, const tV2& b);
bool V2NaheStrecke(const tV2& a, const tV2& p, const tV2& b, float tol);
bool GeradenSchnittParameter(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2, float& s, float& t);
bool GeradenSchnittpunktGenau(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2, tV2& p);
bool GeradenSchnittpunkt(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2, tV2& p);
bool GeradenSchnittpunkt2(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2, tV2& p);
bool StreckenSchneiden(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2, tV2& p);
bool GleichungssystemLoesen2(const tV3& u, const tV3& v, double& s, double& t);

// A line in normal form: n . x = d with a unit normal n.
struct tGerade {
    tV2 n;
    float d = 0;
};
bool GeradeInNormalform(tV2& n, float& d, const tV2& a, const tV2& b);
bool GeradeInNormalformOrientiert(tGerade& g, const tV2& a, const tV2& b);
void V2AufGeradeProjiziert(const tGerade& g, const tV2& p, tV2& r);
// Liang-Barsky clipping of p1 + t (p2 - p1), t in [t0, t1], to the rectangle; false when
// nothing remains (the points are then unchanged).
bool StreckeAnRechteckClippen(tV2& p1, tV2& p2, double t0, double t1, double xmin, double ymin,
                              double xmax, double ymax);
bool ClipParameter(double& tlow, double& thigh, double denom, double num);
