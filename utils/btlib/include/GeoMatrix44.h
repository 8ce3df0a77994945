// The polygon module's 4x4 matrix of doubles and the texture mapping built from a surface's
// texture properties. Float arguments are first rounded to the 1e-5 grid. Angles are in degrees
// unless the radians flag is set. (The C part's 4x3 GeoMatrix is a different type.)
#pragma once

#include "DlgTextureProps.h"
#include "GeoPunkt.h"

class CGeoMatrix44 {
public:
    double m[4][4] = {};

    void Einheit();
    void Skalierung(double sx, double sy, double sz);
    void Skalierung(float sx, float sy, float sz);
    void Verschiebung(double tx, double ty, double tz);  // in the fourth row
    void Verschiebung(float tx, float ty, float tz);
    void DrehungX(double winkel, bool imBogenmass = false);
    void DrehungX(float winkel, bool imBogenmass = false);
    void DrehungY(double winkel, bool imBogenmass = false);
    void DrehungY(float winkel, bool imBogenmass = false);
    void DrehungZ(double winkel, bool imBogenmass = false);
    void DrehungZ(float winkel, bool imBogenmass = false);
    // Rows 0 and 1 from the scales, rotation and shifts; a scale of 0 becomes 1 in props itself.
    void TexturAbbildung(tDlgTextureProps& props);
    void TexturKoordinaten(float& u, float& v, bool spiegelnU, bool spiegelnV) const;
};

// A homogeneous vector (x, y, z, w).
struct CGeoVektor4 {
    double v[4] = {};
};

void Matrix44Produkt(const CGeoMatrix44& a, const CGeoMatrix44& b, CGeoMatrix44& r);
void MatrixMalVektor(const CGeoMatrix44& m, const CGeoVektor4& v, CGeoVektor4& out);  // v as a column
CGeoVektor4 Homogen(const CGeoPunkt3D& p);
CGeoVektor4 Homogen(const CGeoVektor3D& p);
void MatrixNachFloat(const CGeoMatrix44& m, float* f);  // 16 floats row by row
