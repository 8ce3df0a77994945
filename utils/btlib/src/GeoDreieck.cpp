// Triangles of the polygon module and the ear-clipping triangulation of 2D contours.
#include <cmath>
#include <vector>

#include "GeoKontur2D.h"

double CGeoDreieck2D::DreieckFlaeche2() const {
    return p2.x * (p3.y - p1.y) + p1.x * (p2.y - p3.y) + p3.x * (p1.y - p2.y);
}

int CGeoDreieck2D::DreieckUmlauf() const {
    const double f = DreieckFlaeche2();
    return f > 0 ? 1 : (f < 0 ? -1 : 0);
}

bool CGeoDreieck2D::DreieckEnthaelt(const CGeoPunkt2D& p) const {
    const int a = GeoOrientierung(p1.x, p1.y, p2.x, p2.y, p.x, p.y);
    const int b = GeoOrientierung(p2.x, p2.y, p3.x, p3.y, p.x, p.y);
    const int c = GeoOrientierung(p3.x, p3.y, p1.x, p1.y, p.x, p.y);
    return a == b && b == c;
}

bool CGeoDreieck2D::operator==(const CGeoDreieck2D& d) const {
    return p1.IstGleich(d.p1) && p2.IstGleich(d.p2) && p3.IstGleich(d.p3);
}

namespace {

using Ring = std::vector<CGeoPunkt2D>;

// True when g lies on the open segment from a to b (exact, like the orientation test).
bool AufOffenerStrecke(const CGeoPunkt2D& a, const CGeoPunkt2D& b, const CGeoPunkt2D& g) {
    if (GeoOrientierung(a.x, a.y, b.x, b.y, g.x, g.y) != 0) return false;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double u = (g.x - a.x) * dx + (g.y - a.y) * dy;
    return u > 0 && u < dx * dx + dy * dy;
}

// The point inside the ear at p farthest from its base, or -1 when the ear is empty. A point on
// the ear's base blocks it too: cutting that ear would cover area outside the contour (the
// reflex corner of an L lies exactly on the base of the ear at its outer corner).
int TiefsterInnenpunkt(const Ring& k, int p) {
    const int n = static_cast<int>(k.size());
    const int prev = (p + n - 1) % n, next = (p + 1) % n;
    const CGeoDreieck2D ohr(k[prev], k[p], k[next]);
    int best = -1;
    double bestGroesse = -1;
    for (int g = (next + 1) % n; g != prev; g = (g + 1) % n) {
        if (!ohr.DreieckEnthaelt(k[g]) && !AufOffenerStrecke(k[prev], k[next], k[g])) continue;
        const double groesse = std::fabs(CGeoDreieck2D(k[next], k[prev], k[g]).DreieckFlaeche2());
        if (groesse > bestGroesse) {
            bestGroesse = groesse;
            best = g;
        }
    }
    return best;
}

Ring Abschnitt(const Ring& k, int von, int bis) {
    const int n = static_cast<int>(k.size());
    Ring teil;
    teil.reserve(n);
    for (int i = von;; i = (i + 1) % n) {
        teil.push_back(k[i]);
        if (i == bis) break;
    }
    return teil;
}

// Cuts ears off k (in place). Contours with no corner to cut (clockwise, degenerate or
// self-intersecting ones) stop after one fruitless round instead of looping.
void Zerlegen(Ring& k, std::vector<CGeoDreieck2D>& dreiecke) {
    if (k.size() < 3) return;
    if (k.size() == 3) {
        dreiecke.emplace_back(k[0], k[1], k[2]);
        return;
    }
    int p = 0;
    int ohneSchnitt = 0;
    while (ohneSchnitt < static_cast<int>(k.size())) {
        const int n = static_cast<int>(k.size());
        const int prev = (p + n - 1) % n, next = (p + 1) % n;
        if (GeoOrientierung(k[prev].x, k[prev].y, k[p].x, k[p].y, k[next].x, k[next].y) != 1) {
            p = next;
            ++ohneSchnitt;
            continue;
        }
        const int m = TiefsterInnenpunkt(k, p);
        if (m >= 0) {
            Ring a = Abschnitt(k, p, m), b = Abschnitt(k, m, p);
            Zerlegen(a, dreiecke);
            Zerlegen(b, dreiecke);
            return;
        }
        dreiecke.emplace_back(k[prev], k[p], k[next]);
        k.erase(k.begin() + p);
        ohneSchnitt = 0;
        if (k.size() == 3) {
            const int q = prev < p ? prev : prev - 1;  // the point that was before p
            dreiecke.emplace_back(k[q], k[(q + 1) % 3], k[(q + 2) % 3]);
            return;
        }
        p = p % static_cast<int>(k.size());  // the point that followed p
    }
}

}  // namespace

void CGeoKontur2D::InDreieckeZerlegen(std::vector<CGeoDreieck2D>& dreiecke) {
    dreiecke.clear();
    dreiecke.reserve(points.size());
    Zerlegen(points, dreiecke);
}
