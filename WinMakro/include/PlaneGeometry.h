// Stateless plane and space helpers of the window library: distances from lines, foot points,
// sideways shifts, line crossings, segment classification, corner recognition in point arrays,
// orientation, and 3D vectors and affine transforms.
//
// An affine transform is twelve doubles: the images of the x, y and z unit vectors (three
// columns, m[0..2], m[3..5], m[6..8]) and the translation m[9..11].
#pragma once
#include "WinMakroExport.h"

// The library's length tolerance.
WINMAKRO_API double GeoToleranz();

// Signed distance of p from the line a->b, positive on its left; the plain distance from a when
// a and b coincide within the library tolerance in both axes.
WINMAKRO_API double PunktGeradenAbstand(double ax, double ay, double bx, double by, double px, double py);

// Foot of p on the line a->b. With L = |b - a|^2 <= e the foot is a and nothing else is set;
// otherwise onSegment is 1 for a parameter strictly between -e and 1 + e. distance and onSegment
// start at 0. Callers meaning a length tolerance tol pass e = tol^2.
WINMAKRO_API void LotFusspunkt(double px, double py, double ax, double ay, double bx, double by, double e,
                               double& footX, double& footY, double& distance, long& onSegment);

// Moves a->b by d to the right of its direction; false for a segment shorter than tol.
WINMAKRO_API bool StreckeRechtsVerschieben(double ax, double ay, double bx, double by, double d, double tol,
                                           double& ax2, double& ay2, double& bx2, double& by2);

// Crossing of the infinite lines a1a2 and b1b2 in slope form; false when they are parallel.
WINMAKRO_API bool GeradenSchnitt(double a1x, double a1y, double a2x, double a2y, double b1x, double b1y,
                                 double b2x, double b2y, double& x, double& y, double tol);

WINMAKRO_API bool IsPunktAufStrecke(double px, double py, double ax, double ay, double bx, double by, double tol);

// 1 proper crossing, 0 crossing outside (or at b1 or b2), 2 collinear overlap, -1 parallel.
WINMAKRO_API long StreckenSchnittTyp(double a1x, double a1y, double a2x, double a2y, double b1x, double b1y,
                                     double b2x, double b2y, double tol);

WINMAKRO_API bool StreckenUeberlagert(double p1x, double p1y, double p2x, double p2y, double q1x, double q1y,
                                      double q2x, double q2y, double tol);

// True when the points do not turn counter-clockwise.
WINMAKRO_API bool IsUmlaufNegativ(const double* x, const double* y, long n);
// Mode other than 1: makes the points turn counter-clockwise (true when it reversed them).
WINMAKRO_API bool UmlaufsinnArrays(long mode, double* x, double* y, long n);

// keep[i] = 1 for the points that make a corner (see the polygon repair), 0 for the others.
WINMAKRO_API void EckenMarkieren(const double* x, const double* y, long* keep, long n, double tol);
// The same test, compacting the arrays to the kept points.
WINMAKRO_API void EckenLoeschen(double* x, double* y, long& n, double tol);

WINMAKRO_API void BytesKopieren(void* destination, const void* source, long n);

WINMAKRO_API bool VektorNormieren(double v[3]);
WINMAKRO_API void VektorKreuzprodukt(const double a[3], const double b[3], double c[3]);
WINMAKRO_API void VektorDifferenz(const double a[3], const double b[3], double c[3]);
WINMAKRO_API void MatrixEinheit(double m[12]);
// c = first a, then b; c may be a.
WINMAKRO_API void MatrixVerketten(const double a[12], const double b[12], double c[12]);
WINMAKRO_API void MatrixPunkt(const double p[3], const double m[12], double out[3]);
WINMAKRO_API void MatrixDrehungX(double c, double s, double m[12]);
WINMAKRO_API void MatrixDrehungY(double c, double s, double m[12]);
WINMAKRO_API void MatrixDrehungZ(double c, double s, double m[12]);
WINMAKRO_API void MatrixTranslation(double tx, double ty, double tz, double m[12]);
// Rotations about x, then y, then z (degrees), then the translation is set.
WINMAKRO_API void MatrixAusWinkeln(double alpha, double beta, double gamma, double tx, double ty, double tz,
                                   double m[12]);
