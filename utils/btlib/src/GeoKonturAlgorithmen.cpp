// CGeoKontur2D algorithms: convex hulls, clipping segments at a contour, edge offsets.
#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "GeoKontur2D.h"

namespace {

int Orient(const CGeoPunkt2D& a, const CGeoPunkt2D& b, const CGeoPunkt2D& c) {
    return GeoOrientierung(a.x, a.y, b.x, b.y, c.x, c.y);
}

// Where two offset edges meet: the crossing of their lines, or for parallel lines the end of the
// first when it is the start of the second.
bool Treffpunkt(const CGeoStrecke2D& s, const CGeoStrecke2D& t, CGeoPunkt2D& out) {
    if (s.SchnittpunktDerGeraden(t, out)) return true;
    if (!s.b.IstGleich(t.a)) return false;
    out = s.b;
    return true;
}

// Clips one segment at the contour; appends the kept pieces.
void KappeStrecke(const CGeoKontur2D& k, const CGeoStrecke2D& s, int innen, std::vector<CGeoPunkt2D>& treffer,
                  std::vector<CGeoStrecke2D>& ergebnis) {
    treffer.clear();
    const int kanten = k.AnzahlKanten();
    CGeoStrecke2D kante;
    for (int i = 0; i < kanten; ++i) {
        k.Kante(i, kante);
        CGeoPunkt2D x;
        if (kante.Schnittpunkt(s, x, 3)) treffer.emplace_back(x.x, x.y);
    }
    CGeoKontur2D::PunkteEntlangSortieren(s.a, treffer);
    auto behalten = [&](const CGeoPunkt2D& p) { return innen == 1 ? k.PunktInnerhalb(p, 1) : !k.PunktInnerhalb(p, 0); };
    if (treffer.empty()) {
        if (behalten(s.a)) ergebnis.push_back(s);
        return;
    }
    const size_t m = treffer.size();
    size_t c = 0;
    if (behalten(s.a) && s.a.IstUngleich(treffer[0])) {
        ergebnis.emplace_back(s.a, treffer[0]);
        c = 1;
    }
    for (; c + 1 < m; c += 2) ergebnis.emplace_back(treffer[c], treffer[c + 1]);
    if (behalten(s.b) && s.b.IstUngleich(treffer[m - 1])) ergebnis.emplace_back(s.b, treffer[m - 1]);
}

}  // namespace

void CGeoKontur2D::KonvexeHuelle(CGeoKontur2D& ziel) const {
    ziel.Leeren();
    ziel.closed = false;
    const int n = Anzahl();
    if (n < 3) return;
    std::deque<CGeoPunkt2D> d;
    const CGeoPunkt2D &p0 = points[0], &p1 = points[1], &p2 = points[2];
    if (Orient(p0, p1, p2) == 1) d = {p0, p1, p2};
    else d = {p1, p0, p2};
    d.push_front(p2);
    for (int i = 3; i < n; ++i) {
        const CGeoPunkt2D& h = points[i];
        const size_t e = d.size();
        if (Orient(d[1], d[0], h) != 1 && Orient(d[e - 2], d[e - 1], h) != -1) continue;
        d.push_back(h);
        d.push_front(h);
        while (d.size() > 3 && Orient(h, d[1], d[2]) == -1) d.erase(d.begin() + 1);
        while (d.size() > 3 && Orient(h, d[d.size() - 2], d[d.size() - 3]) == 1) d.erase(d.end() - 2);
    }
    d.pop_front();
    ziel.points.assign(d.begin(), d.end());
}

void CGeoKontur2D::HuelleEinwickeln(CGeoKontur2D& ziel, const std::vector<CGeoPunkt2D>& punkte) const {
    ziel.Leeren();
    ziel.closed = false;
    if (punkte.empty()) return;
    size_t start = 0;
    for (size_t i = 1; i < punkte.size(); ++i)
        if (punkte[i].y < punkte[start].y) start = i;
    const CGeoPunkt2D p = punkte[start];
    ziel.PunktAnhaengen(p);
    CGeoPunkt2D s = p, c;
    const size_t runden = punkte.size() + 1;
    for (size_t r = 0; r < runden; ++r) {
        c = punkte[0];
        if (c.IstGleich(s) && punkte.size() > 1) c = punkte[1];
        for (const CGeoPunkt2D& b : punkte)
            if (Orient(s, c, b) == -1) c = b;
        if (c.IstGleich(p)) break;
        ziel.PunktAnhaengen(c);
        s = c;
    }
}

void CGeoKontur2D::StreckenKappen(const std::vector<CGeoStrecke2D>& segmente, std::vector<CGeoStrecke2D>& ergebnis,
                                  int innen) const {
    ergebnis.clear();
    std::vector<CGeoPunkt2D> treffer;
    treffer.reserve(8);
    for (const CGeoStrecke2D& s : segmente) KappeStrecke(*this, s, innen, treffer, ergebnis);
}

void CGeoKontur2D::StreckenKappenMitLoechern(const std::vector<CGeoStrecke2D>& segmente,
                                             std::vector<CGeoStrecke2D>& ergebnis,
                                             const std::vector<CGeoKontur2D>& loecher) const {
    std::vector<CGeoStrecke2D> aktuell, naechstes;
    StreckenKappen(segmente, aktuell, 1);
    for (const CGeoKontur2D& loch : loecher) {
        loch.StreckenKappen(aktuell, naechstes, 0);
        std::swap(aktuell, naechstes);
    }
    ergebnis = std::move(aktuell);
}

void CGeoKontur2D::PunkteEntlangSortieren(const CGeoPunkt2D& start, std::vector<CGeoPunkt2D>& punkte) {
    std::vector<std::pair<double, CGeoPunkt2D>> paare;
    paare.reserve(punkte.size());
    for (const CGeoPunkt2D& p : punkte) {
        const bool schonDa = std::any_of(paare.begin(), paare.end(),
                                         [&](const std::pair<double, CGeoPunkt2D>& q) { return q.second.IstGleich(p); });
        if (!schonDa) paare.emplace_back(start.Abstand(p), CGeoPunkt2D(p.x, p.y));
    }
    std::sort(paare.begin(), paare.end(),
              [](const std::pair<double, CGeoPunkt2D>& a, const std::pair<double, CGeoPunkt2D>& b) { return a.first < b.first; });
    punkte.clear();
    for (const auto& q : paare) punkte.push_back(q.second);
}

bool CGeoKontur2D::KanteVersetzen(int i, double abstand) {
    const int n = Anzahl();
    if (closed ? n < 3 : n < 2) return false;
    if (i < 0 || (closed ? i > n - 1 : i >= n - 1)) return false;
    if (std::fabs(abstand) < kGeoPunktEps) return true;
    CGeoStrecke2D vor, kante, nach, versetzt;
    Kante(i, kante);
    if (!kante.Parallele(abstand, versetzt)) return false;
    if (!closed && n == 2) {
        points[0].x = versetzt.a.x, points[0].y = versetzt.a.y;
        points[1].x = versetzt.b.x, points[1].y = versetzt.b.y;
        return true;
    }
    Kante(i - 1, vor);
    Kante(i + 1, nach);
    CGeoPunkt2D p, q;
    if (!vor.SchnittpunktDerGeraden(versetzt, p) || !nach.SchnittpunktDerGeraden(versetzt, q)) return false;
    const int j = i + 1 == n ? 0 : i + 1;
    points[i].x = p.x, points[i].y = p.y;
    points[j].x = q.x, points[j].y = q.y;
    return true;
}

bool CGeoKontur2D::Versetzen(double abstand) {
    if (std::fabs(abstand) < kGeoPunktEps) return true;
    return VersetzenEinzeln(std::vector<double>(AnzahlKanten(), abstand));
}

bool CGeoKontur2D::VersetzenEinzeln(const std::vector<double>& abstaende) {
    const int n = Anzahl();
    if (closed ? n <= 2 : n < 2) return false;
    const int kanten = AnzahlKanten();
    if (static_cast<int>(abstaende.size()) != kanten) return false;
    // All offset edges first: a failure leaves the contour as it was.
    std::vector<CGeoStrecke2D> versetzt(kanten);
    CGeoStrecke2D s;
    for (int k = 0; k < kanten; ++k) {
        Kante(k, s);
        if (!s.Parallele(abstaende[k], versetzt[k])) return false;
    }
    std::vector<CGeoPunkt2D> neu;
    neu.reserve(n);
    CGeoPunkt2D p;
    if (closed) {
        neu.emplace_back();  // point 0 is where the last and the first offset edge meet
        for (int k = 0; k + 1 < kanten; ++k) {
            if (!Treffpunkt(versetzt[k], versetzt[k + 1], p)) return false;
            neu.emplace_back(p.x, p.y);
        }
        if (!Treffpunkt(versetzt[kanten - 1], versetzt[0], p)) return false;
        neu[0] = CGeoPunkt2D(p.x, p.y);
    } else {
        neu.emplace_back(versetzt[0].a.x, versetzt[0].a.y);
        for (int k = 0; k + 1 < kanten; ++k) {
            if (!Treffpunkt(versetzt[k], versetzt[k + 1], p)) return false;
            neu.emplace_back(p.x, p.y);
        }
        neu.emplace_back(versetzt[kanten - 1].b.x, versetzt[kanten - 1].b.y);
    }
    points.swap(neu);
    return true;
}
