// Operations that change or derive whole 3D contours: cut by a plane, B-spline
// smoothing, end extension, duplicate removal, plane, bounding rectangle, centre, plan edges.
#include <algorithm>
#include <cmath>

#include "GeoKontur2D.h"
#include "GeoKontur3D.h"

void CGeoKontur3D::AusKontur2D(const CGeoKontur2D& k) {
    points.clear();
    points.reserve(k.points.size());
    for (const CGeoPunkt2D& p : k.points) points.emplace_back(p.x, p.y, 0.0);
    closed = k.closed;
}

bool CGeoKontur3D::EbeneBestimmen(CGeoEbene& ebene) const {
    if (Anzahl() < 3) return false;
    ebene.AusDreiPunkten(points[0], points[1], points.back());
    return true;
}

bool CGeoKontur3D::AnEbeneAbschneiden(const CGeoEbene& e, int seite) {
    if (AnzahlKanten() < 3) return false;
    CGeoKontur3D neu(closed);
    neu.points.reserve(points.size() + 2);
    const int kanten = AnzahlKanten();
    // seite 1 keeps the points at or below the plane (signed distance <= 0), seite 0 those above.
    auto entfernt = [&](const CGeoPunkt3D& p) { return seite == 1 ? e.Abstand(p) > 0 : e.Abstand(p) < 0; };
    CGeoStrecke3D s;
    for (int i = 0; i < kanten; ++i) {
        Kante(i, s);
        CGeoPunkt3D x;
        double h, t;
        if (!e.SchnittMitStrecke(s, x, h, t) || t < 0 || t > 1) {
            if (entfernt(s.a)) continue;
            if (i == 0) neu.PunktAnhaengen(s.a);
            if (!(closed && i == kanten - 1)) neu.PunktAnhaengen(s.b);
            continue;
        }
        const bool anfangBehalten = seite == 1 ? h < 0 : h > 0;
        const bool endeBehalten = seite == 1 ? h > 0 : h < 0;
        if (anfangBehalten && !neu.HatPunkt(s.a)) neu.PunktAnhaengen(s.a);
        neu.PunktAnhaengen(CGeoPunkt3D(x.x, x.y, x.z));
        if (endeBehalten && !neu.HatPunkt(s.b)) neu.PunktAnhaengen(s.b);
    }
    if (neu.Anzahl() <= 2) return false;
    *this = neu;
    return true;
}

void CGeoKontur3D::Glaetten(double abstand, CGeoKontur3D& ziel) const {
    CGeoBSpline spline;
    spline.Anlegen(*this, abstand, 3);
    ziel.Leeren();
    if (spline.kontrollpunkte && spline.knoten && spline.ausgabe) {
        BSplineKnoten(spline.knoten, spline.n, spline.grad);
        BSplineAbtasten(spline.kontrollpunkte, spline.n, spline.knoten, spline.grad, spline.ausgabe,
                        spline.anzahlAusgabe);
        ziel.points.assign(spline.ausgabe, spline.ausgabe + spline.anzahlAusgabe);
    }
    spline.Freigeben();
}

bool CGeoKontur3D::DoppeltenPunktEntfernen() {
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = 0; j < points.size(); ++j)
            if (j != i && points[i].IstGleich(points[j])) {
                points.erase(points.begin() + j);
                return true;
            }
    return false;
}

bool CGeoKontur3D::EndenVerlaengern(double a, double b) {
    if (closed || AnzahlKanten() < 1) return false;
    const int n = Anzahl();
    CGeoPunkt3D neu;
    if (CGeoStrecke3D(points[0], points[1]).PunktInAbstand(-a, neu)) points[0] = CGeoPunkt3D(neu.x, neu.y, neu.z);
    if (CGeoStrecke3D(points[n - 1], points[n - 2]).PunktInAbstand(-b, neu))
        points[n - 1] = CGeoPunkt3D(neu.x, neu.y, neu.z);
    return true;
}

bool CGeoKontur3D::UmrechteckAlsKontur(CGeoKontur3D& k) const {
    k.Leeren();
    CGeoPunkt3D mn, mx;
    if (!Umquader(mn, mx)) return false;
    k.points = {CGeoPunkt3D(mn.x, mn.y, 0), CGeoPunkt3D(mx.x, mn.y, 0), CGeoPunkt3D(mx.x, mx.y, 0),
                CGeoPunkt3D(mn.x, mx.y, 0)};
    return true;
}

bool CGeoKontur3D::Mittelpunkt(CGeoPunkt3D& p) const {
    CGeoPunkt3D mn, mx;
    if (!Umquader(mn, mx)) return false;
    p.x = (mn.x + mx.x) / 2;
    p.y = (mn.y + mx.y) / 2;
    p.z = (mn.z + mx.z) / 2;
    return true;
}

bool CGeoKontur3D::Kante2D(int i, CGeoStrecke2D& s) const {
    CGeoStrecke3D k;
    if (!Kante(i, k)) return false;
    s.a.x = k.a.x;
    s.a.y = k.a.y;
    s.b.x = k.b.x;
    s.b.y = k.b.y;
    return true;
}
