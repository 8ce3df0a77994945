// Planes of the polygon module: heights, distances, crossings with segments, slopes.
#include "GeoEbene.h"

#include <cmath>

namespace {

double Grad(double bogen, bool imBogenmass) { return imBogenmass ? bogen : bogen * 180.0 / kGeoPolyPi; }

}  // namespace

void CGeoEbene::AusDreiPunkten(const CGeoPunkt3D& p0, const CGeoPunkt3D& p1, const CGeoPunkt3D& p2) {
    ursprung = p0;
    const CGeoVektor3D u = (p1 - p0).AlsVektor(), v = (p2 - p0).AlsVektor();
    normale = u.Kreuzprodukt(v);
    normale.Normieren();  // a zero normal stays zero
}

bool CGeoEbene::Einheit(CGeoVektor3D& n, double& d) const {
    const double l = normale.Laenge();
    if (l == 0.0) return false;
    n = normale / l;
    d = normale.Skalarprodukt(ursprung.AlsVektor());
    return true;
}

double CGeoEbene::HoeheBei(double x, double y) const {
    CGeoVektor3D n;
    double d;
    if (!Einheit(n, d) || n.z == 0.0) return 0.0;
    return (d - n.x * x - n.y * y) / n.z;
}

bool CGeoEbene::PunktAuf(double x, double y, CGeoPunkt3D& p) const {
    p.x = x;
    p.y = y;
    p.z = HoeheBei(x, y);
    return true;
}

bool CGeoEbene::EnthaeltPunkt(const CGeoPunkt3D& p) const { return std::fabs(HoeheBei(p.x, p.y) - p.z) < kGeoPunktEps; }

double CGeoEbene::Abstand(const CGeoPunkt3D& p) const {
    CGeoVektor3D n;
    double d;
    if (!Einheit(n, d)) return 0.0;
    return n.Skalarprodukt(p.AlsVektor()) - d;
}

bool CGeoEbene::SchnittMitStrecke(const CGeoStrecke3D& s, CGeoPunkt3D& p, double& nd, double& t) const {
    p.x = p.y = p.z = 0;
    nd = 0;
    t = 0;
    CGeoVektor3D n;
    double d;
    if (!Einheit(n, d)) return false;
    const CGeoVektor3D ab = (s.a - s.b).AlsVektor();
    if (ab.x == 0 && ab.y == 0 && ab.z == 0) return false;
    nd = n.Skalarprodukt(ab);
    if (nd == 0.0) return false;
    t = (n.Skalarprodukt(s.a.AlsVektor()) - d) / nd;
    // A segment too short to place a point along reports no crossing rather than a false origin.
    return s.PunktBeiAnteil(t, p);
}

bool CGeoEbene::SchnittMitStrecke(const CGeoStrecke3D& s, CGeoPunkt3D& p) const {
    double nd, t;
    return SchnittMitStrecke(s, p, nd, t);
}

double CGeoEbene::WinkelZu(const CGeoEbene& e, bool imBogenmass) const {
    double c = normale.Skalarprodukt(e.normale);
    if (c > 1.0) c = 1.0;  // acos stays defined for products rounded just past 1
    if (c < -1.0) c = -1.0;
    return Grad(std::acos(c), imBogenmass);
}

double CGeoEbene::WinkelZuAchsenebene(int typ, bool imBogenmass) const {
    if (typ == 3) return 0.0;
    const CGeoPunkt3D o(0, 0, 0);
    CGeoEbene ref;
    if (typ == 1) ref.AusDreiPunkten(o, CGeoPunkt3D(1, 0, 0), CGeoPunkt3D(0, 0, 1));
    else if (typ == 2) ref.AusDreiPunkten(o, CGeoPunkt3D(0, 1, 0), CGeoPunkt3D(0, 0, 1));
    else ref.AusDreiPunkten(o, CGeoPunkt3D(1, 0, 0), CGeoPunkt3D(0, 1, 0));
    return WinkelZu(ref, imBogenmass);
}

bool CGeoEbene::IstSenkrecht(int typ) const {
    const double w = WinkelZuAchsenebene(typ, true);
    const double halb = 1.5707963267948966, dreiHalbe = 4.71238898038469;
    for (double ziel : {halb, dreiHalbe, -halb, -dreiHalbe})
        if (std::fabs(w - ziel) < kGeoPunktEps) return true;
    return false;
}

void CGeoEbene::Neigungen(double* neigungY, double* neigungX, double* richtung, bool imBogenmass) const {
    CGeoVektor3D n;
    double d;
    if (!Einheit(n, d)) return;
    const double z0 = HoeheBei(0, 0), zN = HoeheBei(0, 1), zS = HoeheBei(0, -1), zE = HoeheBei(1, 0);
    if (neigungY) *neigungY = Grad(std::atan(zN - z0), imBogenmass);
    if (neigungX) *neigungX = Grad(std::atan(zE - z0), imBogenmass);
    if (!richtung) return;
    const double pi = kGeoPolyPi;
    const double k = n.y == 0.0 ? n.x / -1e-11 : -n.x / n.y;
    const bool xNeigung = std::fabs(zE - z0) >= 0.001;
    double r;
    if (k >= 0) {
        if (std::fabs(zN - z0) < 0.001) r = -pi / 2;
        else if (xNeigung) r = std::atan(k) + (z0 > zN ? pi : 0.0);
        else r = z0 < zN ? 0.0 : pi;
    } else {
        if (std::fabs(zS - z0) < 0.001) r = pi / 2;
        else if (xNeigung) r = std::atan(k) + (z0 <= zS ? pi : 2 * pi);
        else r = z0 < zN ? 0.0 : pi;
    }
    *richtung = Grad(r, imBogenmass);
}
