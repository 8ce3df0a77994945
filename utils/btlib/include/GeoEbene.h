// The polygon module's plane: an origin point and a unit normal (zero for a degenerate plane).
#pragma once

#include "GeoPunkt.h"

class CGeoEbene {
public:
    CGeoPunkt3D ursprung;  // a point on the plane
    CGeoVektor3D normale;  // unit length once built by AusDreiPunkten; zero when degenerate

    void AusDreiPunkten(const CGeoPunkt3D& p0, const CGeoPunkt3D& p1, const CGeoPunkt3D& p2);
    // z of the plane above (x, y); 0 for a zero normal or a vertical plane.
    double HoeheBei(double x, double y) const;
    bool PunktAuf(double x, double y, CGeoPunkt3D& p) const;
    bool EnthaeltPunkt(const CGeoPunkt3D& p) const;
    double Abstand(const CGeoPunkt3D& p) const;  // signed; 0 for a zero normal
    // Crossing with the line of s: nd = n.(A - B), t the fraction from A (0) to B (1).
    bool SchnittMitStrecke(const CGeoStrecke3D& s, CGeoPunkt3D& p, double& nd, double& t) const;
    bool SchnittMitStrecke(const CGeoStrecke3D& s, CGeoPunkt3D& p) const;
    double WinkelZu(const CGeoEbene& e, bool imBogenmass = false) const;
    double WinkelZuAchsenebene(int typ, bool imBogenmass = false) const;
    bool IstSenkrecht(int typ) const;
    // Each result is written only when its pointer is given; nothing for a zero normal.
    void Neigungen(double* neigungY, double* neigungX, double* richtung, bool imBogenmass = false) const;

private:
    bool Einheit(CGeoVektor3D& n, double& d) const;  // false for a zero normal
};
