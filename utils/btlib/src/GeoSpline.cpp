// Spline smoothing: the interpolating cubic spline through a 2D contour (single precision, as
// the stored outlines were made with it) and the clamped B-spline over a 3D contour.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "GeoKontur2D.h"
#include "GeoKontur3D.h"

namespace {

// More samples than this are refused: the coordinates are not of a building.
constexpr size_t kMaxSamples = 20'000'000;

float Teile(float zaehler, float nenner) { return nenner != 0.0f ? zaehler / nenner : zaehler; }

// Tangents at the points by one Jacobi sweep over the chord-ratio system (x and y alike).
void Tangenten(CGeoSpline2D& s, const std::vector<float>& d, std::vector<float>& t, std::vector<float>& e,
               std::vector<float>& rechts, std::vector<float>& start) {
    const int n = s.n;
    rechts[0] = 3 * d[0];
    for (int j = 1; j <= n - 2; ++j) rechts[j] = 3 * (s.ratio[j - 1] * s.ratio[j - 1] * d[j] + d[j - 1]);
    rechts[n - 1] = 3 * d[n - 2];
    for (int j = 0; j < n; ++j) start[j] = Teile(rechts[j], s.b[j]);
    t[0] = Teile(rechts[0] - s.c[0] * start[1], s.b[0]);
    for (int j = 1; j <= n - 2; ++j) t[j] = Teile(rechts[j] - s.a[j] * start[j - 1] - s.c[j] * start[j + 1], s.b[j]);
    t[n - 1] = Teile(rechts[n - 1] - s.a[n - 1] * start[n - 2], s.b[n - 1]);
    for (int i = 0; i <= n - 2; ++i) e[i] = s.ratio[i] * t[i + 1];
}

void Matrix(CGeoSpline2D& s) {
    const int n = s.n;
    std::vector<float> l(n - 1);
    for (int i = 0; i <= n - 2; ++i) l[i] = std::sqrt(s.dx[i] * s.dx[i] + s.dy[i] * s.dy[i]);
    for (int i = 0; i <= n - 3; ++i) s.ratio[i] = l[i + 1] == 0.0f ? l[i] : l[i] / l[i + 1];
    s.ratio[n - 2] = 1.0f;
    s.b[0] = 2;
    s.c[0] = s.ratio[0];
    for (int j = 1; j <= n - 2; ++j) {
        const float r = s.ratio[j - 1];
        s.a[j] = 1;
        s.b[j] = 2 * r * (r + 1);
        s.c[j] = r * r * s.ratio[j];
    }
    s.a[n - 1] = 1;
    s.b[n - 1] = 2 * s.ratio[n - 2];
}

void Ausgeben(const std::vector<float>& sx, const std::vector<float>& sy, double abstand, CGeoKontur2D& ziel) {
    const size_t m = sx.size();
    ziel.points.reserve(ziel.points.size() + (abstand == 0 ? m : 16));
    CGeoPunkt2D letzter;
    for (size_t i = 0; i < m; ++i) {
        const CGeoPunkt2D p(GeoRunden(sx[i]), GeoRunden(sy[i]));
        if (abstand == 0 || i == 0 || i + 1 == m || p.Abstand(letzter) >= abstand) {
            ziel.PunktAnhaengen(p);
            letzter = p;
        }
    }
}

void KopieNachFloat(const CGeoKontur2D& k, std::vector<float>& xs, std::vector<float>& ys) {
    xs.clear();
    ys.clear();
    xs.reserve(k.points.size() + 1);
    ys.reserve(k.points.size() + 1);
    for (const CGeoPunkt2D& p : k.points) {
        xs.push_back(static_cast<float>(p.x));
        ys.push_back(static_cast<float>(p.y));
    }
}

}  // namespace

void CGeoSpline2D::Anlegen(int count) {
    n = count;
    for (std::vector<float>* v : {&x, &y, &dx, &dy, &tx, &ty, &ex, &ey, &ratio, &a, &b, &c}) v->assign(count, 0.0f);
}

bool CGeoKontur2D::SplineAbtasten(int n, const float* xs, const float* ys, double abstand, CGeoKontur2D& ziel) {
    if (n < 2 || !xs || !ys) return false;
    try {
        CGeoSpline2D s;
        s.Anlegen(n);
        for (int i = 0; i < n; ++i) s.x[i] = xs[i], s.y[i] = ys[i];
        for (int i = 0; i <= n - 2; ++i) s.dx[i] = s.x[i + 1] - s.x[i], s.dy[i] = s.y[i + 1] - s.y[i];
        Matrix(s);
        std::vector<float> rechts(n), start(n);
        Tangenten(s, s.dx, s.tx, s.ex, rechts, start);
        Tangenten(s, s.dy, s.ty, s.ey, rechts, start);

        std::vector<int> k(n - 1);
        size_t summe = 0;
        for (int i = 0; i <= n - 2; ++i) {
            const float groesser = std::max(std::fabs(std::trunc(s.dx[i])), std::fabs(std::trunc(s.dy[i])));
            if (!(groesser < static_cast<float>(kMaxSamples))) return false;
            k[i] = std::max(1, 2 * static_cast<int>(groesser));
            summe += static_cast<size_t>(k[i]) + 1;
            if (summe > kMaxSamples) return false;
        }
        std::vector<float> sx, sy;
        sx.reserve(summe);
        sy.reserve(summe);
        for (int i = 0; i <= n - 2; ++i) {
            sx.push_back(s.x[i]);
            sy.push_back(s.y[i]);
            const float schritt = 1.0f / static_cast<float>(k[i]);
            for (int j = 1; j <= k[i]; ++j) {
                const float B = static_cast<float>(j) * schritt;
                const float h1 = (3 - 2 * B) * B * B, h2 = B * (B - 1) * (B - 1), h3 = B * B * (B - 1);
                sx.push_back(s.x[i] + s.dx[i] * h1 + s.tx[i] * h2 + s.ex[i] * h3);
                sy.push_back(s.y[i] + s.dy[i] * h1 + s.ty[i] * h2 + s.ey[i] * h3);
            }
        }
        Ausgeben(sx, sy, abstand, ziel);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void CGeoKontur2D::Glaetten(double abstand, CGeoKontur2D& ziel) const {
    ziel.Leeren();
    if (points.empty()) return;
    if (Anzahl() <= 2) {
        ziel.Zuweisen(*this);
        return;
    }
    std::vector<float> xs, ys;
    KopieNachFloat(*this, xs, ys);
    if (closed && points.back().IstUngleich(points.front())) {
        xs.push_back(xs.front());
        ys.push_back(ys.front());
    }
    const double schritt = abstand < kGeoPunktEps ? 0.0 : abstand;
    if (!SplineAbtasten(static_cast<int>(xs.size()), xs.data(), ys.data(), schritt, ziel)) ziel.Zuweisen(*this);
}

void CGeoKontur2D::GlaettenBis(double abstand, CGeoKontur2D& ziel, float x, float y) const {
    ziel.Leeren();
    if (points.empty()) return;
    if (Anzahl() == 1) {
        ziel.Zuweisen(*this);
        return;
    }
    if (HatPunkt(CGeoPunkt2D(GeoRunden(x), GeoRunden(y)))) return;
    std::vector<float> xs, ys;
    KopieNachFloat(*this, xs, ys);
    xs.push_back(x);
    ys.push_back(y);
    const double schritt = abstand < kGeoPunktEps ? 0.0 : abstand;
    if (!SplineAbtasten(static_cast<int>(xs.size()), xs.data(), ys.data(), schritt, ziel)) ziel.Zuweisen(*this);
}

// ---- B-splines ----

int BSplineKnoten(int* t, int n, int k) {
    for (int i = 0; i <= n + k; ++i) {
        if (i < k) t[i] = 0;
        else if (i > n) t[i] = n - k + 2;
        else t[i] = i - k + 1;
    }
    return n + k + 1;
}

double BSplineBasis(int i, int k, const int* t, double u) {
    if (k <= 1) return (t[i] <= u && u < t[i + 1]) ? 1.0 : 0.0;
    const bool linksLeer = t[i] == t[i + k - 1], rechtsLeer = t[i + k] == t[i + 1];
    double n = 0;
    if (!linksLeer) n += (u - t[i]) / (t[i + k - 1] - t[i]) * BSplineBasis(i, k - 1, t, u);
    if (!rechtsLeer) n += (t[i + k] - u) / (t[i + k] - t[i + 1]) * BSplineBasis(i + 1, k - 1, t, u);
    return n;
}

void BSplinePunkt(const int* t, int n, int k, double u, const CGeoPunkt3D* c, CGeoPunkt3D& p) {
    double x = 0, y = 0, z = 0;
    for (int i = 0; i <= n; ++i) {
        const double b = BSplineBasis(i, k, t, u);
        x += b * c[i].x;
        y += b * c[i].y;
        z += b * c[i].z;
    }
    p.x = x;
    p.y = y;
    p.z = z;
}

void BSplineAbtasten(const CGeoPunkt3D* c, int n, const int* t, int k, CGeoPunkt3D* p, int m) {
    if (m <= 0) return;
    if (m > 1) {
        const double delta = static_cast<double>(n - k + 2) / (m - 1);
        for (int j = 0; j <= m - 2; ++j) BSplinePunkt(t, n, k, j * delta, c, p[j]);
    }
    p[m - 1] = c[n];
}

void CGeoBSpline::Anlegen(const CGeoKontur3D& kontur, double schritt, int k) {
    Freigeben();
    const int anzahl = kontur.Anzahl();
    if (anzahl <= 2 || k < 1) return;
    n = anzahl - 1;
    grad = k;
    kontrollpunkte = new CGeoPunkt3D[anzahl];
    std::copy(kontur.points.begin(), kontur.points.end(), kontrollpunkte);
    knoten = new int[n + k + 1];
    anzahlAusgabe = anzahl;
    if (schritt > kGeoPunktEps) {
        const double mehr = std::floor(kontur.Laenge() / schritt);
        if (mehr > anzahlAusgabe) anzahlAusgabe = static_cast<int>(std::min(mehr, 1e7));
    }
    ausgabe = new CGeoPunkt3D[anzahlAusgabe]();
}

void CGeoBSpline::Freigeben() {
    delete[] kontrollpunkte;
    delete[] knoten;
    delete[] ausgabe;
    kontrollpunkte = nullptr;
    knoten = nullptr;
    ausgabe = nullptr;
    n = grad = anzahlAusgabe = 0;
}
