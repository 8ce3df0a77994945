// The polygon module's 3D contour CGeoKontur3D (closed or open), its measures, and the
// operations that cut, split, smooth and extend it. Point equality is 1e-5 per coordinate.
// A bad index throws the plain string "Index out of Range!" (a const char*).
#pragma once

#include <vector>

#include "GeoEbene.h"
#include "GeoMatrix44.h"
#include "GeoPunkt.h"
#include "GeoPunktfolge.h"

class CGeoKontur2D;

class CGeoKontur3D : public CGeoPunktfolge<CGeoPunkt3D> {
public:
    using CGeoPunktfolge::CGeoPunktfolge;

    // ---- measures ----
    bool Kante(int i, CGeoStrecke3D& s) const;
    bool Umquader(CGeoPunkt3D& min, CGeoPunkt3D& max) const;
    bool HatPunkt(const CGeoPunkt3D& p) const;
    bool HatDoppeltePunkte() const;
    bool IstKonvex() const;
    void Verschieben(double dx, double dy, double dz);
    void Transformieren(const CGeoMatrix44& m);  // component r = sum over c of m[r][c] * (x, y, z, 1)[c]

    // ---- contour operations ----
    void AusKontur2D(const CGeoKontur2D& k);
    bool EbeneBestimmen(CGeoEbene& ebene) const;
    bool AnEbeneAbschneiden(const CGeoEbene& ebene, int seite);
    bool AnEbeneTeilen(const CGeoEbene& ebene, int seite, std::vector<CGeoKontur3D>& weitere);
    void Glaetten(double abstand, CGeoKontur3D& ziel) const;
    bool DoppeltenPunktEntfernen();
    bool EndenVerlaengern(double a, double b);
    bool UmrechteckAlsKontur(CGeoKontur3D& k) const;
    bool Mittelpunkt(CGeoPunkt3D& p) const;
    bool Kante2D(int i, CGeoStrecke2D& s) const;
};

// Work record of the B-spline smoothing; the arrays are owned by the record.
struct CGeoBSpline {
    int n = 0;                         // number of control points - 1
    CGeoPunkt3D* kontrollpunkte = nullptr;
    int grad = 0;                      // the order k
    int* knoten = nullptr;             // n + k + 1 knots
    int anzahlAusgabe = 0;
    CGeoPunkt3D* ausgabe = nullptr;

    CGeoBSpline() = default;
    CGeoBSpline(const CGeoBSpline&) = delete;
    CGeoBSpline& operator=(const CGeoBSpline&) = delete;
    ~CGeoBSpline() { Freigeben(); }

    void Anlegen(const CGeoKontur3D& kontur, double schritt, int k);
    void Freigeben();
};

// B-spline of order k over control points c_0..c_n with integer clamped knots.
int BSplineKnoten(int* t, int n, int k);
double BSplineBasis(int i, int k, const int* t, double u);
void BSplinePunkt(const int* t, int n, int k, double u, const CGeoPunkt3D* c, CGeoPunkt3D& p);
void BSplineAbtasten(const CGeoPunkt3D* c, int n, const int* t, int k, CGeoPunkt3D* p, int m);
