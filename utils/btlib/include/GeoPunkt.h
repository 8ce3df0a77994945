// Value classes of btlib's polygon module: 2D and 3D points, a 3D vector, 2D and 3D segments.
//
// Plan coordinates are y-up; a positive orientation is a left turn. Two points are equal when
// every coordinate differs by less than kGeoPunktEps (1e-5); squared lengths and the parallel
// test of SchnittpunktMitLage use kGeoQuadratEps (1e-10). A parameter lies within a segment when
// -1e-5 < u < 1.00001. Angles are in degrees unless a radians flag is set. Tag and value are
// attributes that copies carry along; every computed point has tag 0 and value 0.
#pragma once

#include <cstdint>
#include <vector>

constexpr double kGeoPunktEps = 1e-5;
constexpr double kGeoQuadratEps = 1e-10;
constexpr double kGeoPolyPi = 3.141592653589793;

class CGeoKontur2D;
class CGeoDreieck2D;
class CGeoPunkt3D;
class CGeoStrecke2D;

// Rounds to the module's 1e-5 grid: floor(v / 1e-5 + 0.5) * 1e-5.
double GeoRunden(double v);
// Sign of the doubled signed area of the triangle p1, p2, p3 (+1 left turn, 0, -1; exact).
int GeoOrientierung(double x1, double y1, double x2, double y2, double x3, double y3);
// The contour tests' crossing rule: orientations differ on both sides, a 0 counting as a sign of
// its own, so a segment touching the other's line with one end crosses when its other end lies off
// it. (CGeoStrecke2D::KreuztStrecke is stricter: touching is no crossing there.)
bool GeoStreckenKreuzen(const CGeoStrecke2D& s, const CGeoStrecke2D& t);

class CGeoPunkt2D {
public:
    double x = 0;
    double y = 0;
    int32_t tag = 0;
    double value = 0;

    CGeoPunkt2D() = default;
    CGeoPunkt2D(double px, double py, int32_t ptag = 0, double pvalue = 0) : x(px), y(py), tag(ptag), value(pvalue) {}

    bool IstGleich(const CGeoPunkt2D& d) const;
    bool IstUngleich(const CGeoPunkt2D& d) const { return !IstGleich(d); }
    void AusPunkt3D(const CGeoPunkt3D& p);
    CGeoPunkt2D operator+(const CGeoPunkt2D& d) const { return {x + d.x, y + d.y}; }
    CGeoPunkt2D operator-(const CGeoPunkt2D& d) const { return {x - d.x, y - d.y}; }
    CGeoPunkt2D operator*(double f) const { return {x * f, y * f}; }
    CGeoPunkt2D operator/(double f) const { return {x / f, y / f}; }
    double Skalarprodukt(const CGeoPunkt2D& d) const { return x * d.x + y * d.y; }
    double Abstand(const CGeoPunkt2D& d) const;
    double Laenge() const;
    double LaengeQuadrat() const { return x * x + y * y; }
    bool LaengeSetzen(double l);
    bool Normieren() { return LaengeSetzen(1.0); }
    void Drehen(const CGeoPunkt2D& zentrum, double winkel, bool imBogenmass = false);
    void DrehenUmNullpunkt(double winkel, bool imBogenmass = false);
    void Verschieben(const CGeoPunkt2D& v) { x += v.x, y += v.y; }
    void Verschieben(double dx, double dy) { x += dx, y += dy; }
    void AufGeradeProjizieren(const CGeoStrecke2D& s);
    CGeoPunkt2D FusspunktAufGerade(const CGeoStrecke2D& s) const;
    bool LiegtLinksVon(const CGeoPunkt2D& a, const CGeoPunkt2D& b) const;
    bool LiegtAufStrecke(const CGeoStrecke2D& s) const;
    bool LiegtInKontur(const CGeoKontur2D& k, int roh) const;
    bool LiegtInDreieck(const CGeoDreieck2D& d) const;
    void AusFloatGerundet(float fx, float fy);
};

class CGeoVektor3D {
public:
    double x = 0;
    double y = 0;
    double z = 0;

    CGeoVektor3D() = default;
    CGeoVektor3D(double vx, double vy, double vz) : x(vx), y(vy), z(vz) {}

    bool IstGleich(const CGeoVektor3D& d) const;
    bool IstUngleich(const CGeoVektor3D& d) const { return !IstGleich(d); }
    CGeoVektor3D operator+(const CGeoVektor3D& d) const { return {x + d.x, y + d.y, z + d.z}; }
    CGeoVektor3D operator-(const CGeoVektor3D& d) const { return {x - d.x, y - d.y, z - d.z}; }
    CGeoVektor3D operator*(double f) const { return {x * f, y * f, z * f}; }
    CGeoVektor3D operator/(double f) const { return {x / f, y / f, z / f}; }
    double Abstand(const CGeoVektor3D& d) const;
    double Laenge() const;
    double Skalarprodukt(const CGeoVektor3D& d) const { return x * d.x + y * d.y + z * d.z; }
    CGeoVektor3D Kreuzprodukt(const CGeoVektor3D& d) const;
    void Normieren();  // a vector of length exactly 0 stays unchanged
    void Einheitsvektor(CGeoVektor3D& out) const;
    void Verschieben(const CGeoVektor3D& v) { x += v.x, y += v.y, z += v.z; }
    void Verschieben(double dx, double dy, double dz) { x += dx, y += dy, z += dz; }
};

class CGeoPunkt3D {
public:
    double x = 0;
    double y = 0;
    double z = 0;
    int32_t tag = 0;
    double value = 0;

    CGeoPunkt3D() = default;
    CGeoPunkt3D(double px, double py, double pz, int32_t ptag = 0, double pvalue = 0)
        : x(px), y(py), z(pz), tag(ptag), value(pvalue) {}

    bool IstGleich(const CGeoPunkt3D& d) const;
    bool IstUngleich(const CGeoPunkt3D& d) const { return !IstGleich(d); }
    void AusPunkt2D(const CGeoPunkt2D& p);
    CGeoPunkt3D operator+(const CGeoPunkt3D& d) const { return {x + d.x, y + d.y, z + d.z}; }
    CGeoPunkt3D operator-(const CGeoPunkt3D& d) const { return {x - d.x, y - d.y, z - d.z}; }
    CGeoPunkt3D operator*(double f) const { return {x * f, y * f, z * f}; }
    CGeoPunkt3D operator/(double f) const { return {x / f, y / f, z / f}; }
    double Abstand(const CGeoPunkt3D& d) const;
    double Laenge() const;
    double Skalarprodukt(const CGeoPunkt3D& d) const { return x * d.x + y * d.y + z * d.z; }
    CGeoPunkt3D Kreuzprodukt(const CGeoPunkt3D& d) const;
    void Normieren();
    void Einheitsvektor(CGeoPunkt3D& out) const;
    void Verschieben(const CGeoVektor3D& v) { x += v.x, y += v.y, z += v.z; }
    void Verschieben(double dx, double dy, double dz) { x += dx, y += dy, z += dz; }
    CGeoVektor3D AlsVektor() const { return {x, y, z}; }
};

class CGeoStrecke2D {
public:
    CGeoPunkt2D a;  // start
    CGeoPunkt2D b;  // end

    CGeoStrecke2D() = default;
    CGeoStrecke2D(const CGeoPunkt2D& pa, const CGeoPunkt2D& pb) : a(pa), b(pb) {}

    bool IstGleich(const CGeoStrecke2D& s) const { return a.IstGleich(s.a) && b.IstGleich(s.b); }
    bool IstUngleich(const CGeoStrecke2D& s) const { return !IstGleich(s); }
    bool IstInListe(const std::vector<CGeoStrecke2D>& liste) const;
    bool EnthaeltPunkt(const CGeoPunkt2D& p) const;
    double AbstandVonGerade(const CGeoPunkt2D& p) const;
    bool Lotpunkt(const CGeoPunkt2D& p, CGeoPunkt2D& fuss, double& abstand) const;
    double Parameter(const CGeoPunkt2D& p) const;
    bool Parallele(double e, CGeoStrecke2D& out) const;
    bool PunktInAbstand(double e, CGeoPunkt2D& out) const;
    bool PunktBeiAnteil(double t, CGeoPunkt2D& out) const;
    bool Verlaengern(double va, double vb);
    double Laenge() const { return a.Abstand(b); }
    double Richtungswinkel(bool imBogenmass = false) const;
    double Richtungswinkel2Pi() const;
    void Richtungsvektor(CGeoPunkt2D& out) const;
    double Steigung() const;
    bool SchnittpunktDerGeraden(const CGeoStrecke2D& t, CGeoPunkt2D& out) const;
    bool Schnittpunkt(const CGeoStrecke2D& t, CGeoPunkt2D& out, int modus) const;
    int SchnittpunktMitLage(const CGeoStrecke2D& t, CGeoPunkt2D& out) const;
    bool KreuztStrecke(const CGeoStrecke2D& t) const;
    void Drehen(const CGeoPunkt2D& zentrum, double winkel, bool imBogenmass = false);
    void DrehenUmNullpunkt(double winkel, bool imBogenmass = false);
    void Verschieben(const CGeoPunkt2D& v) { a.Verschieben(v), b.Verschieben(v); }
    void Verschieben(double dx, double dy) { a.Verschieben(dx, dy), b.Verschieben(dx, dy); }
};

class CGeoStrecke3D {
public:
    CGeoPunkt3D a;  // start
    CGeoPunkt3D b;  // end

    CGeoStrecke3D() = default;
    CGeoStrecke3D(const CGeoPunkt3D& pa, const CGeoPunkt3D& pb) : a(pa), b(pb) {}

    bool IstGleich(const CGeoStrecke3D& s) const { return a.IstGleich(s.a) && b.IstGleich(s.b); }
    bool IstUngleich(const CGeoStrecke3D& s) const { return !IstGleich(s); }
    bool ParalleleImGrundriss(double e, CGeoStrecke3D& out) const;
    bool PunktInAbstand(double e, CGeoPunkt3D& out) const;
    bool PunktBeiAnteil(double t, CGeoPunkt3D& out) const;
    bool Verlaengern(double va, double vb);
    double Laenge() const { return a.Abstand(b); }
    double Gefaelle() const;
    void Verschieben(const CGeoVektor3D& v) { a.Verschieben(v), b.Verschieben(v); }
    void Verschieben(double dx, double dy, double dz) { a.Verschieben(dx, dy, dz), b.Verschieben(dx, dy, dz); }
};
