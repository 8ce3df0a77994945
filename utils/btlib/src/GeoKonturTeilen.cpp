// Splitting a 3D contour by a plane: the plan outline minus a wide band beyond the cut line,
// computed by the polygon clipper, lifted back onto the contour's own plane.
#include "GeoKontur2D.h"
#include "GeoKontur3D.h"
#include "GeoKonturBool.h"

bool CGeoKontur3D::AnEbeneTeilen(const CGeoEbene& e, int seite, std::vector<CGeoKontur3D>& weitere) {
    if (AnzahlKanten() < 3) return false;
    CGeoEbene eigene;
    if (!EbeneBestimmen(eigene) || eigene.IstSenkrecht(0)) return false;
    weitere.clear();
    CGeoKontur2D plan;
    plan.AusKontur3D(*this);
    CGeoPunkt2D mn, mx;
    plan.Umrechteck(mn, mx);
    const double c = mn.Abstand(mx);
    if (c <= 0) return false;

    CGeoPunkt3D schnitte[2];
    int gefunden = 0;
    CGeoStrecke3D s;
    for (int i = 0; i < AnzahlKanten() && gefunden < 2; ++i) {
        Kante(i, s);
        CGeoPunkt3D x;
        double h, t;
        if (e.SchnittMitStrecke(s, x, h, t) && t >= 0 && t <= 1) schnitte[gefunden++] = x;
    }
    if (gefunden < 2) {
        const double d = e.Abstand(points[0]);
        return seite == 1 ? d <= 0 : d >= 0;
    }

    CGeoStrecke2D linie(CGeoPunkt2D(schnitte[0].x, schnitte[0].y), CGeoPunkt2D(schnitte[1].x, schnitte[1].y));
    linie.Verlaengern(c, c);
    CGeoStrecke2D parallele;
    if (!linie.Parallele(10 * c, parallele)) return false;  // both crossings at one point: nothing to cut
    const double hLinie = eigene.HoeheBei(linie.a.x, linie.a.y);
    const double hParallele = eigene.HoeheBei(parallele.a.x, parallele.a.y);
    if (seite == 1 ? hParallele < hLinie : hLinie < hParallele) linie.Parallele(-10 * c, parallele);

    CGeoKontur2D band(true);
    band.points = {linie.a, linie.b, parallele.b, parallele.a};
    std::vector<CGeoKontur2D> rest;
    if (!KonturenVerknuepfen(0, plan, band, rest)) return false;
    rest[0].AufEbeneHeben(eigene, *this);
    for (size_t i = 1; i < rest.size(); ++i) {
        CGeoKontur3D stueck(true);
        rest[i].AufEbeneHeben(eigene, stueck);
        weitere.push_back(std::move(stueck));
    }
    return true;
}
