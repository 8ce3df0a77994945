// CGeoKontur2D: container, edges and measures, transforms, edits, inside and crossing tests.
#include "GeoKontur2D.h"

#include <algorithm>
#include <cmath>

#include "GeoEbene.h"
#include "GeoKontur3D.h"

// ---- container ----

void CGeoKontur2D::PunktVoranstellen(const CGeoPunkt2D& p) { points.insert(points.begin(), p); }

void CGeoKontur2D::Zuweisen(const CGeoKontur2D& k) {
    if (&k == this) return;
    points = k.points;  // reuses this contour's buffer
    closed = k.closed;
}

void CGeoKontur2D::AusKontur3D(const CGeoKontur3D& k3) {
    points.clear();
    points.reserve(k3.points.size());
    for (const CGeoPunkt3D& p : k3.points) points.emplace_back(p.x, p.y);
    closed = k3.closed;
}

// ---- edges and measures ----

bool CGeoKontur2D::Kante(int i, CGeoStrecke2D& s) const {
    const int n = Anzahl();
    if (n < 2) {
        s.a.x = s.a.y = s.b.x = s.b.y = 0;
        return false;
    }
    const int k = KantenIndex(i);
    const CGeoPunkt2D& p = points[k];
    const CGeoPunkt2D& q = points[k + 1 == n ? 0 : k + 1];
    s.a.x = p.x;
    s.a.y = p.y;
    s.b.x = q.x;
    s.b.y = q.y;
    return true;
}

bool CGeoKontur2D::Umrechteck(CGeoPunkt2D& min, CGeoPunkt2D& max) const {
    min.x = min.y = max.x = max.y = 0;
    if (Anzahl() < 3) return false;
    min.x = max.x = points[0].x;
    min.y = max.y = points[0].y;
    for (const CGeoPunkt2D& p : points) {
        min.x = std::min(min.x, p.x);
        min.y = std::min(min.y, p.y);
        max.x = std::max(max.x, p.x);
        max.y = std::max(max.y, p.y);
    }
    return true;
}

bool CGeoKontur2D::UmrechteckAlsKontur(CGeoKontur2D& k) const {
    k.Leeren();
    CGeoPunkt2D mn, mx;
    if (!Umrechteck(mn, mx)) return false;
    k.points.reserve(4);
    k.PunktAnhaengen(CGeoPunkt2D(mn.x, mn.y));
    k.PunktAnhaengen(CGeoPunkt2D(mx.x, mn.y));
    k.PunktAnhaengen(CGeoPunkt2D(mx.x, mx.y));
    k.PunktAnhaengen(CGeoPunkt2D(mn.x, mx.y));
    return true;
}

bool CGeoKontur2D::Mittelpunkt(CGeoPunkt2D& p) const {
    CGeoPunkt2D mn, mx;
    if (!Umrechteck(mn, mx)) return false;
    p.x = (mn.x + mx.x) / 2;
    p.y = (mn.y + mx.y) / 2;
    return true;
}

bool CGeoKontur2D::Schwerpunkt(CGeoPunkt2D& p) const {
    p.x = p.y = 0;
    const int n = Anzahl();
    if (n < 3) return false;
    double a = 0, cx = 0, cy = 0;
    for (int i = 0; i < n; ++i) {
        const CGeoPunkt2D &pi = points[i], &pj = points[i + 1 == n ? 0 : i + 1];
        const double cross = pi.x * pj.y - pi.y * pj.x;
        a += cross;
        cx += (pi.x + pj.x) * cross;
        cy += (pi.y + pj.y) * cross;
    }
    p.x = cx / (3 * a);
    p.y = cy / (3 * a);
    return true;
}

int CGeoKontur2D::Umlaufsinn() const {
    const int n = Anzahl();
    if (n < 3) return 0;
    double s = (points[0].y + points[n - 1].y) * (points[n - 1].x - points[0].x);
    for (int i = 0; i + 1 < n; ++i) s += (points[i + 1].y + points[i].y) * (points[i].x - points[i + 1].x);
    return s > kGeoPunktEps ? 1 : -1;
}

bool CGeoKontur2D::UmlaufsinnSetzen(int r) {
    const int n = Anzahl();
    if (n < 3) return false;
    if (Umlaufsinn() == r) return true;
    for (int i = 1; i < n / 2 + n % 2; ++i) std::swap(points[i], points[n - i]);
    return true;
}

// ---- transforms ----

void CGeoKontur2D::Verschieben(const CGeoPunkt2D& v) { Verschieben(v.x, v.y); }

void CGeoKontur2D::Verschieben(double dx, double dy) {
    for (CGeoPunkt2D& p : points) p.Verschieben(dx, dy);
}

void CGeoKontur2D::Drehen(const CGeoPunkt2D& zentrum, double winkel, bool imBogenmass) {
    for (CGeoPunkt2D& p : points) p.Drehen(zentrum, winkel, imBogenmass);
}

void CGeoKontur2D::Drehen(double winkel, bool imBogenmass) { Drehen(CGeoPunkt2D(), winkel, imBogenmass); }

// ---- edits ----

bool CGeoKontur2D::Bereinigen() {
    while (Anzahl() >= 3 && points.back().IstGleich(points.front())) points.pop_back();
    if (Anzahl() < 3) return false;
    for (size_t i = 0; i + 1 < points.size();) {
        if (points[i].IstGleich(points[i + 1])) points.erase(points.begin() + i);
        else ++i;
    }
    if (Anzahl() < 3) return false;
    const CGeoStrecke2D basis(points.front(), points.back());
    for (const CGeoPunkt2D& p : points)
        if (!basis.EnthaeltPunkt(p)) return true;
    return false;
}

bool CGeoKontur2D::EndenVerlaengern(double a, double b) {
    if (closed) return false;
    const int n = Anzahl();
    if (n < 2) return false;
    CGeoPunkt2D neu;
    if (CGeoStrecke2D(points[0], points[1]).PunktInAbstand(-a, neu)) points[0] = CGeoPunkt2D(neu.x, neu.y);
    if (CGeoStrecke2D(points[n - 1], points[n - 2]).PunktInAbstand(-b, neu)) points[n - 1] = CGeoPunkt2D(neu.x, neu.y);
    return true;
}

int CGeoKontur2D::AufEbeneHeben(const CGeoEbene& ebene, CGeoKontur3D& k3) const {
    k3.Leeren();
    k3.points.reserve(points.size());
    for (const CGeoPunkt2D& p : points) k3.PunktAnhaengen(CGeoPunkt3D(p.x, p.y, ebene.HoeheBei(p.x, p.y)));
    return k3.Anzahl();
}

void CGeoKontur2D::KantenUnterteilen(int modus, double abstand, CGeoKontur2D& ziel) const {
    ziel.Leeren();
    if (modus != 0) return;
    const int kanten = AnzahlKanten();
    CGeoStrecke2D s;
    for (int i = 0; i < kanten; ++i) {
        Kante(i, s);
        const double l = s.Laenge();
        if (l < kGeoPunktEps) continue;
        // A spacing of 0 or less cannot divide: the edge keeps its start point only.
        const double teile = abstand > 0 ? std::min(l / abstand, 1e6) : 1.0;
        const int k = std::max(1, static_cast<int>(teile));
        for (int j = 0; j < k; ++j) {
            CGeoPunkt2D p;
            s.PunktInAbstand(j * l / k, p);
            ziel.PunktAnhaengen(CGeoPunkt2D(p.x, p.y));
        }
    }
}

// ---- inside and crossing tests ----

bool CGeoKontur2D::PunktInnerhalb(const CGeoPunkt2D& p, int roh) const {
    const int n = Anzahl();
    if (n == 0) return false;
    bool innen = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const CGeoPunkt2D &pi = points[i], &pj = points[j];
        if (((pi.y <= p.y && p.y < pj.y) || (pj.y <= p.y && p.y < pi.y)) &&
            p.x < pi.x + (p.y - pi.y) * (pj.x - pi.x) / (pj.y - pi.y))
            innen = !innen;
    }
    if (roh != 0 || !innen) return innen;
    const int kanten = AnzahlKanten();
    CGeoStrecke2D s;
    for (int i = 0; i < kanten; ++i) {
        Kante(i, s);
        if (s.EnthaeltPunkt(p)) return false;
    }
    return true;
}

bool CGeoKontur2D::StreckeInnerhalb(const CGeoStrecke2D& s, int roh) const {
    return PunktInnerhalb(s.a, roh) && PunktInnerhalb(s.b, roh);
}

bool CGeoKontur2D::KonturInnerhalb(const CGeoKontur2D& k) const {
    if (k.points.empty()) return false;
    for (const CGeoPunkt2D& p : k.points)
        if (!PunktInnerhalb(p, 0)) return false;
    return true;
}

bool CGeoKontur2D::Ueberschneidet(const CGeoKontur2D& k) const {
    if (k.points.empty()) return false;
    for (const CGeoPunkt2D& p : k.points)
        if (PunktInnerhalb(p, 0)) return true;
    const int eigene = AnzahlKanten(), andere = k.AnzahlKanten();
    CGeoStrecke2D s, t;
    for (int i = 0; i < eigene; ++i) {
        Kante(i, s);
        for (int j = 0; j < andere; ++j) {
            k.Kante(j, t);
            if (GeoStreckenKreuzen(s, t)) return true;
        }
    }
    return false;
}

bool CGeoKontur2D::StreckeUeberschneidet(const CGeoStrecke2D& s) const {
    if (PunktInnerhalb(s.a, 0) || PunktInnerhalb(s.b, 0)) return true;
    const int kanten = AnzahlKanten();
    CGeoStrecke2D k;
    for (int i = 0; i < kanten; ++i) {
        Kante(i, k);
        if (GeoStreckenKreuzen(s, k)) return true;
    }
    return false;
}

bool CGeoKontur2D::IstKonvex() const {
    const int n = Anzahl();
    if (n < 3) return true;
    bool negativ = false, positiv = false;
    for (int i = 0; i < n; ++i) {
        const CGeoPunkt2D &p0 = points[i], &p1 = points[(i + 1) % n], &p2 = points[(i + 2) % n];
        const double t = (p2.y - p1.y) * (p1.x - p0.x) - (p2.x - p1.x) * (p1.y - p0.y);
        if (t < 0) negativ = true;
        if (t > 0) positiv = true;
        if (negativ && positiv) return false;
    }
    return true;
}

bool CGeoKontur2D::HatPunkt(const CGeoPunkt2D& p) const {
    return std::any_of(points.begin(), points.end(), [&](const CGeoPunkt2D& q) { return q.IstGleich(p); });
}
