// The polygon module's plan outline CGeoKontur2D (closed polygon or open polyline), its
// triangles, its triangulation and its spline smoothing.
//
// A closed contour does not repeat its first point; its last edge runs back to point 0.
// Counter-clockwise contours have orientation +1 (y-up). Point equality is 1e-5 per coordinate.
// A bad index throws the plain string "Index out of Range!" (a const char*).
//
// Points are kept in one contiguous array: the clipper, walls, roofs and terrain walk contours on
// their hot paths, and a node per point would cost an allocation each.
#pragma once

#include <vector>

#include "GeoPunkt.h"
#include "GeoPunktfolge.h"

class CGeoEbene;
class CGeoKontur3D;

class CGeoDreieck2D {
public:
    CGeoPunkt2D p1, p2, p3;

    CGeoDreieck2D() = default;
    CGeoDreieck2D(const CGeoPunkt2D& a, const CGeoPunkt2D& b, const CGeoPunkt2D& c) : p1(a), p2(b), p3(c) {}

    double DreieckFlaeche2() const;  // twice the signed area, positive for a left turn
    int DreieckUmlauf() const;       // sign of DreieckFlaeche2 (exact)
    bool DreieckEnthaelt(const CGeoPunkt2D& p) const;  // strictly inside; edges and corners are not
    bool operator==(const CGeoDreieck2D& d) const;
    bool operator!=(const CGeoDreieck2D& d) const { return !(*this == d); }
};

class CGeoKontur2D : public CGeoPunktfolge<CGeoPunkt2D> {
public:
    using CGeoPunktfolge::CGeoPunktfolge;

    // ---- container ----
    void PunktVoranstellen(const CGeoPunkt2D& p);
    void Zuweisen(const CGeoKontur2D& k);
    void AusKontur3D(const CGeoKontur3D& k3);

    // ---- edges and measures ----
    bool Kante(int i, CGeoStrecke2D& s) const;
    bool Umrechteck(CGeoPunkt2D& min, CGeoPunkt2D& max) const;
    bool UmrechteckAlsKontur(CGeoKontur2D& k) const;
    bool Mittelpunkt(CGeoPunkt2D& p) const;
    bool Schwerpunkt(CGeoPunkt2D& p) const;
    int Umlaufsinn() const;
    bool UmlaufsinnSetzen(int r);

    // ---- transforms ----
    void Verschieben(const CGeoPunkt2D& v);
    void Verschieben(double dx, double dy);
    void Drehen(const CGeoPunkt2D& zentrum, double winkel, bool imBogenmass = false);
    void Drehen(double winkel, bool imBogenmass = false);

    // ---- edits ----
    bool Bereinigen();
    bool EndenVerlaengern(double a, double b);
    int AufEbeneHeben(const CGeoEbene& ebene, CGeoKontur3D& k3) const;
    void KantenUnterteilen(int modus, double abstand, CGeoKontur2D& ziel) const;

    // ---- inside and crossing tests ----
    bool PunktInnerhalb(const CGeoPunkt2D& p, int roh) const;
    bool StreckeInnerhalb(const CGeoStrecke2D& s, int roh) const;
    bool KonturInnerhalb(const CGeoKontur2D& k) const;
    bool Ueberschneidet(const CGeoKontur2D& k) const;
    bool StreckeUeberschneidet(const CGeoStrecke2D& s) const;
    bool IstKonvex() const;
    bool HatPunkt(const CGeoPunkt2D& p) const;

    // ---- hulls, segment clipping and offsets ----
    void KonvexeHuelle(CGeoKontur2D& ziel) const;
    void HuelleEinwickeln(CGeoKontur2D& ziel, const std::vector<CGeoPunkt2D>& punkte) const;
    void StreckenKappen(const std::vector<CGeoStrecke2D>& segmente, std::vector<CGeoStrecke2D>& ergebnis,
                        int innen) const;
    void StreckenKappenMitLoechern(const std::vector<CGeoStrecke2D>& segmente, std::vector<CGeoStrecke2D>& ergebnis,
                                   const std::vector<CGeoKontur2D>& loecher) const;
    static void PunkteEntlangSortieren(const CGeoPunkt2D& start, std::vector<CGeoPunkt2D>& punkte);
    bool KanteVersetzen(int i, double abstand);
    bool Versetzen(double abstand);
    bool VersetzenEinzeln(const std::vector<double>& abstaende);

    // ---- triangulation (cuts ears off this contour) ----
    void InDreieckeZerlegen(std::vector<CGeoDreieck2D>& dreiecke);

    // ---- spline smoothing ----
    void Glaetten(double abstand, CGeoKontur2D& ziel) const;
    void GlaettenBis(double abstand, CGeoKontur2D& ziel, float x, float y) const;
    static bool SplineAbtasten(int n, const float* xs, const float* ys, double abstand, CGeoKontur2D& ziel);

private:
};

// Work record of the interpolating cubic spline: twelve single-precision arrays and the count.
struct CGeoSpline2D {
    std::vector<float> x, y, dx, dy, tx, ty, ex, ey, ratio, a, b, c;
    int n = 0;
    void Anlegen(int count);
};
