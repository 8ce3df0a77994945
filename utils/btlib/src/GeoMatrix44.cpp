// 4x4 matrices of the polygon module and the texture mapping from texture properties.
#include "GeoMatrix44.h"

#include <cmath>

namespace {

double Bogen(double winkel, bool imBogenmass) { return imBogenmass ? winkel : winkel * kGeoPolyPi / 180.0; }

}  // namespace

void CGeoMatrix44::Einheit() {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) m[r][c] = r == c ? 1.0 : 0.0;
}

void CGeoMatrix44::Skalierung(double sx, double sy, double sz) {
    Einheit();
    m[0][0] = sx;
    m[1][1] = sy;
    m[2][2] = sz;
}

void CGeoMatrix44::Skalierung(float sx, float sy, float sz) { Skalierung(GeoRunden(sx), GeoRunden(sy), GeoRunden(sz)); }

void CGeoMatrix44::Verschiebung(double tx, double ty, double tz) {
    Einheit();
    m[3][0] = tx;
    m[3][1] = ty;
    m[3][2] = tz;
}

void CGeoMatrix44::Verschiebung(float tx, float ty, float tz) {
    Verschiebung(GeoRunden(tx), GeoRunden(ty), GeoRunden(tz));
}

void CGeoMatrix44::DrehungX(double winkel, bool imBogenmass) {
    Einheit();
    const double w = Bogen(winkel, imBogenmass);
    m[1][1] = std::cos(w);
    m[1][2] = -std::sin(w);
    m[2][1] = std::sin(w);
    m[2][2] = std::cos(w);
}

void CGeoMatrix44::DrehungX(float winkel, bool imBogenmass) { DrehungX(GeoRunden(winkel), imBogenmass); }

void CGeoMatrix44::DrehungY(double winkel, bool imBogenmass) {
    Einheit();
    const double w = Bogen(winkel, imBogenmass);
    m[0][0] = std::cos(w);
    m[0][2] = -std::sin(w);
    m[2][0] = std::sin(w);
    m[2][2] = std::cos(w);
}

void CGeoMatrix44::DrehungY(float winkel, bool imBogenmass) { DrehungY(GeoRunden(winkel), imBogenmass); }

void CGeoMatrix44::DrehungZ(double winkel, bool imBogenmass) {
    Einheit();
    const double w = Bogen(winkel, imBogenmass);
    m[0][0] = std::cos(w);
    m[0][1] = -std::sin(w);
    m[1][0] = std::sin(w);
    m[1][1] = std::cos(w);
}

void CGeoMatrix44::DrehungZ(float winkel, bool imBogenmass) { DrehungZ(GeoRunden(winkel), imBogenmass); }

void CGeoMatrix44::TexturAbbildung(tDlgTextureProps& props) {
    Einheit();
    if (props.xRepeat == 0.0f) props.xRepeat = 1.0f;
    if (props.yRepeat == 0.0f) props.yRepeat = 1.0f;
    const double su = GeoRunden(props.xRepeat), sv = GeoRunden(props.yRepeat);
    const double a = GeoRunden(props.rotation), ou = GeoRunden(props.shiftU), ov = GeoRunden(props.shiftV);
    const double c = std::cos(a), s = std::sin(a);
    m[0][0] = c / su;
    m[0][1] = -s / su;
    m[0][2] = 0;
    m[0][3] = -ou / su;
    m[1][0] = s / sv;
    m[1][1] = c / sv;
    m[1][2] = 0;
    m[1][3] = -ov / sv;
}

void CGeoMatrix44::TexturKoordinaten(float& u, float& v, bool spiegelnU, bool spiegelnV) const {
    const double U = GeoRunden(u), V = GeoRunden(v);
    double nu = m[0][0] * U + m[0][1] * V + m[0][3];
    double nv = m[1][0] * U + m[1][1] * V + m[1][3];
    if (spiegelnU) nu = -nu;
    if (spiegelnV) nv = -nv;
    u = static_cast<float>(nu);
    v = static_cast<float>(nv);
}

void Matrix44Produkt(const CGeoMatrix44& a, const CGeoMatrix44& b, CGeoMatrix44& r) {
    CGeoMatrix44 t;  // r may be a or b
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
            t.m[i][j] = s;
        }
    r = t;
}

void MatrixMalVektor(const CGeoMatrix44& m, const CGeoVektor4& v, CGeoVektor4& out) {
    CGeoVektor4 t;
    for (int i = 0; i < 4; ++i) {
        double s = 0;
        for (int j = 0; j < 4; ++j) s += m.m[i][j] * v.v[j];
        t.v[i] = s;
    }
    out = t;
}

CGeoVektor4 Homogen(const CGeoPunkt3D& p) { return CGeoVektor4{{p.x, p.y, p.z, 1.0}}; }

CGeoVektor4 Homogen(const CGeoVektor3D& p) { return CGeoVektor4{{p.x, p.y, p.z, 1.0}}; }

void MatrixNachFloat(const CGeoMatrix44& m, float* f) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) f[r * 4 + c] = static_cast<float>(m.m[r][c]);
}
