// The plan geometry of the extended roof and dormer symbols.
#include "RoofGeo.h"

#include <cmath>
#include <new>

#include "GeoEbene.h"
#include "GeoKonturBool.h"

namespace roofgeo {
struct Auswahl {
    const DachHaut* haut;
    int32_t zeichnen, zeichnenExtra, ausschneidenExtra;
};

bool AuswahlFuer(const DACH_Struktur* d, int32_t modus, Auswahl* a) {
    switch (modus) {
    case 1: *a = {d->aussen, 1, 14, 8}; return true;
    case 2: *a = {d->innen, 2, 14, -1}; return true;
    case 6: *a = {d->aussen, 6, -1, -1}; return true;
    case 8: *a = {d->aussen, 8, 9, -1}; return true;
    case 9: *a = {d->aussen, 9, -1, -1}; return true;
    default: return false;
    }
}

// The face's closed outline in metres, its points in edge order.
CGeoKontur3D Umriss(const DachHaut* h, const DACH_Flaeche& f) {
    CGeoKontur3D k(true);
    for (int32_t j = 0; j < f.kantenAnzahl; ++j) {
        const int32_t e = f.ersteKante + j;
        if (e < 0 || e >= h->kantenAnzahl) continue;
        const int32_t p = h->kanten[e].start;
        if (p < 0 || p >= h->punkteAnzahl) continue;
        const DACH_Punkt& q = h->punkte[p];
        k.PunktAnhaengen(CGeoPunkt3D(q.x * 0.01, q.y * 0.01, q.z * 0.01));
    }
    return k;
}

bool Ebene(const CGeoKontur3D& k, CGeoEbene* e) {
    return k.EbeneBestimmen(*e) && e->normale.Laenge() > 0;
}

// Direction of the fall line in plan, radians: where the plane's normal points horizontally.
bool FallRichtung(const CGeoEbene& e, double* winkel) {
    const CGeoVektor3D& n = e.normale;
    if (std::hypot(n.x, n.y) < 1e-12) return false;
    *winkel = std::atan2(n.z >= 0 ? n.y : -n.y, n.z >= 0 ? n.x : -n.x);
    return true;
}

void Schraffieren(const CGeoKontur2D& v, const CGeoEbene& ebene, const std::vector<CGeoKontur2D>& loecher,
                  double abstand, std::vector<CGeoStrecke2D>* schraffur) {
    double d = 0;
    CGeoPunkt2D mn, mx;
    if (!FallRichtung(ebene, &d) || v.Anzahl() < 3 || !v.Umrechteck(mn, mx)) return;
    const double I = mn.Abstand(mx);
    const CGeoPunkt2D M = (mn + mx) / 2, r(std::cos(d), std::sin(d));
    const CGeoStrecke2D basis(M - r * I, M + r * I);
    std::vector<CGeoStrecke2D> linien;
    if (basis.Laenge() >= 1e-5) linien.push_back(basis);
    const int n = static_cast<int>(I / abstand) + 1;
    const CGeoPunkt2D quer(-r.y, r.x);
    for (int k = 1; k < n; ++k)
        for (double seite : {1.0, -1.0}) {
            CGeoStrecke2D s = basis;
            s.Verschieben(quer * (seite * k * abstand));
            if (s.Laenge() >= 1e-5) linien.push_back(s);
        }
    std::vector<CGeoStrecke2D> stuecke;
    v.StreckenKappenMitLoechern(linien, stuecke, loecher);
    schraffur->insert(schraffur->end(), stuecke.begin(), stuecke.end());
}

template <class T>
T* Feld(size_t n) {
    return new (std::nothrow) T[n > 0 ? n : 1]();
}
}  // namespace roofgeo

bool CRoofGeo::CollectFaces(const DACH_Struktur* roof, int32_t mode, int32_t dormer) {
    if (!roof) return false;
    Faces.clear();
    roofgeo::Auswahl a;
    if (!roofgeo::AuswahlFuer(roof, mode, &a) || !a.haut || (a.haut->flaechenAnzahl > 0 && !a.haut->flaechen))
        return false;
    const DachHaut* h = a.haut;
    for (int32_t i = 0; i < h->flaechenAnzahl; ++i) {
        const DACH_Flaeche& f = h->flaechen[i];
        if (f.kantenAnzahl <= 0 || f.sichtbar == 0) continue;
        if (f.art == 6 && (dormer < 0 || f.gaube != dormer)) continue;
        if (f.art == 0 || f.art == a.ausschneidenExtra) CutOuts.push_back(roofgeo::Umriss(h, f));
        else if (f.art == a.zeichnen || f.art == a.zeichnenExtra) Faces.push_back(roofgeo::Umriss(h, f));
    }
    return true;
}

void CRoofGeo::CutAtHeight(double height, bool withThickness, double thickness) {
    CGeoEbene schnitt;
    schnitt.AusDreiPunkten(CGeoPunkt3D(0, 0, height), CGeoPunkt3D(1, 0, height), CGeoPunkt3D(0, 1, height));
    std::vector<bool> weg(Faces.size(), false);
    std::vector<CGeoKontur3D> beiseite;
    for (size_t i = 0; i < Faces.size(); ++i) {
        CGeoKontur3D& f = Faces[i];
        CGeoEbene eigene;
        if (withThickness && roofgeo::Ebene(f, &eigene)) {
            const double c = std::fabs(eigene.normale.z) / eigene.normale.Laenge();
            const double h = c > 1e-12 ? height + std::fabs(thickness / c) : height;
            schnitt.AusDreiPunkten(CGeoPunkt3D(0, 0, h), CGeoPunkt3D(1, 0, h), CGeoPunkt3D(0, 1, h));
        }
        if (f.IstKonvex()) {
            if (!f.AnEbeneAbschneiden(schnitt, 1) || f.Anzahl() < 3) weg[i] = true;
            continue;
        }
        std::vector<CGeoKontur3D> weitere;
        if (!f.AnEbeneTeilen(schnitt, 1, weitere)) {
            weg[i] = true;
            continue;
        }
        for (CGeoKontur3D& w : weitere) beiseite.push_back(std::move(w));
    }
    std::vector<CGeoKontur3D> behalten;
    for (size_t i = 0; i < Faces.size(); ++i)
        if (!weg[i]) behalten.push_back(std::move(Faces[i]));
    for (CGeoKontur3D& w : beiseite) behalten.push_back(std::move(w));
    Faces = std::move(behalten);
}

void CRoofGeo::BuildOutlines(std::vector<CGeoKontur2D>& visible, std::vector<CGeoKontur2D>& holes,
                             std::vector<uint32_t>& owners, std::vector<CGeoStrecke2D>* hatch, double spacing) const {
    std::vector<CGeoKontur2D> ausschnitte(CutOuts.size());
    for (size_t c = 0; c < CutOuts.size(); ++c) ausschnitte[c].AusKontur3D(CutOuts[c]);
    const size_t ersteSichtbare = visible.size();
    std::vector<size_t> quelle;
    for (size_t i = 0; i < Faces.size(); ++i) {
        CGeoKontur2D P;
        P.AusKontur3D(Faces[i]);
        P.closed = true;
        std::vector<CGeoKontur2D> C;
        for (const CGeoKontur2D& a : ausschnitte)
            if (P.Ueberschneidet(a) || a.Ueberschneidet(P)) C.push_back(a);
        std::vector<CGeoKontur2D> rest;
        if (!C.empty() && KonturMitKonturlisteVerknuepfen(0, P, C, rest)) {
            const size_t vorher = visible.size();
            for (CGeoKontur2D& R : rest) {
                if (R.Umlaufsinn() == 1) {
                    visible.push_back(std::move(R));
                    quelle.push_back(i);
                } else {
                    // Owned by the last outline of this face, or the one that comes next.
                    owners.push_back(static_cast<uint32_t>(visible.size() > vorher ? visible.size() - 1 : visible.size()));
                    holes.push_back(std::move(R));
                }
            }
        } else {
            visible.push_back(std::move(P));
            quelle.push_back(i);
        }
    }
    if (!hatch || spacing <= 0) return;
    for (size_t k = ersteSichtbare; k < visible.size(); ++k) {
        CGeoEbene ebene;
        if (!roofgeo::Ebene(Faces[quelle[k - ersteSichtbare]], &ebene)) continue;
        std::vector<CGeoKontur2D> eigeneLoecher;
        for (size_t h = 0; h < holes.size(); ++h)
            if (owners[h] == k) eigeneLoecher.push_back(holes[h]);
        roofgeo::Schraffieren(visible[k], ebene, eigeneLoecher, spacing, hatch);
    }
}

bool FillSurro2D(const std::vector<CGeoKontur2D>& visible, const std::vector<CGeoKontur2D>& holes,
                 const std::vector<uint32_t>& owners, const std::vector<RoofGeoLinie>& lines,
                 const std::vector<CGeoStrecke2D>* hatch, DACH_Surro2D* r) {
    using roofgeo::Feld;
    std::vector<RoofGeoLinie> alle;
    const int32_t umrissStift = r->umrissStifte ? r->umrissStifte[0] : 0;
    for (const CGeoKontur2D& v : visible)
        for (int e = 0; e < v.AnzahlKanten(); ++e) {
            RoofGeoLinie l;
            v.Kante(e, l.strecke);
            l.stift = umrissStift;
            alle.push_back(l);
        }
    alle.insert(alle.end(), lines.begin(), lines.end());
    if (hatch)
        for (const CGeoStrecke2D& s : *hatch) alle.push_back({s, r->schnittStift});
    if (!alle.empty()) {
        int32_t* proLinie = Feld<int32_t>(alle.size());
        int32_t* stifte = Feld<int32_t>(alle.size());
        float* punkte = Feld<float>(alle.size() * 4);
        if (!proLinie || !stifte || !punkte) {
            delete[] proLinie;
            delete[] stifte;
            delete[] punkte;
            return false;
        }
        for (size_t i = 0; i < alle.size(); ++i) {
            proLinie[i] = 2;
            stifte[i] = alle[i].stift;
            const CGeoStrecke2D& s = alle[i].strecke;
            const float xy[4] = {static_cast<float>(s.a.x), static_cast<float>(s.a.y), static_cast<float>(s.b.x),
                                 static_cast<float>(s.b.y)};
            std::copy(xy, xy + 4, punkte + 4 * i);
        }
        r->punkteProLinie = proLinie;
        r->stiftProLinie = stifte;
        r->punkte = punkte;
        r->linienAnzahl = static_cast<int32_t>(alle.size());
        r->linienPunkte = 2 * r->linienAnzahl;
    }
    // Polygons point after point, with their counts (and for holes their owners).
    auto polygone = [](const std::vector<CGeoKontur2D>& liste, int32_t* punkteGesamt, int32_t* anzahl,
                       int32_t** proPolygon, float** xy) {
        size_t n = 0;
        for (const CGeoKontur2D& k : liste) n += static_cast<size_t>(k.Anzahl());
        if (n <= 1) return true;
        int32_t* pro = Feld<int32_t>(liste.size());
        float* p = Feld<float>(2 * n);
        if (!pro || !p) {
            delete[] pro;
            delete[] p;
            return false;
        }
        size_t j = 0;
        for (size_t i = 0; i < liste.size(); ++i) {
            pro[i] = liste[i].Anzahl();
            for (const CGeoPunkt2D& q : liste[i].points) {
                p[j++] = static_cast<float>(q.x);
                p[j++] = static_cast<float>(q.y);
            }
        }
        *proPolygon = pro;
        *xy = p;
        *anzahl = static_cast<int32_t>(liste.size());
        *punkteGesamt = static_cast<int32_t>(n);
        return true;
    };
    if (!polygone(visible, &r->aPunkte, &r->aPolygone, &r->aPunkteProPolygon, &r->aPunkteXY)) return false;
    if (!polygone(holes, &r->bPunkte, &r->bPolygone, &r->bPunkteProPolygon, &r->bPunkteXY)) return false;
    if (r->bPolygone > 0) {
        r->bWerte = Feld<int32_t>(holes.size());
        if (!r->bWerte) return false;
        for (size_t i = 0; i < holes.size(); ++i) r->bWerte[i] = static_cast<int32_t>(owners[i]);
    }
    return true;
}
