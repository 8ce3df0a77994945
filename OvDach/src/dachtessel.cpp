// Polygons with holes through the engine's tessellator: an outline minus a polygon cutting into
// it, rebuilt from the triangle edges that lie on the boundary, and the area of an outline
// minus its holes.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "DachIntern.h"
#include "geo.h"
#include "kvtessel.h"

namespace dachtessel {
// The tessellator's input for an outline and its holes, and its output; released on every path.
class Tessellierung {
public:
    ~Tessellierung() {
        if (pnts_ || tris_) DeallocateTesselPntsAndTris(&pnts_, &tris_);
        if (ein_) DeallocateTesselPol(&ein_);
    }
    bool Rechnen(const DachPolygon& umriss, const std::vector<const DachPolygon*>& loecher) {
        uint32_t n = static_cast<uint32_t>(umriss.size());
        for (const DachPolygon* l : loecher) n += static_cast<uint32_t>(l->size());
        if (!AllocateTesselPol(n, &ein_)) {
            DachMeldung("Speicherfehler!", "dachtessel", 80);
            return false;
        }
        quellen_.clear();
        auto fuellen = [&](const DachPolygon& p, uint32_t ab) {
            for (size_t i = 0; i < p.size(); ++i) {
                ein_[ab + i] = {static_cast<float>(p[i].x), static_cast<float>(p[i].y), 0.0f,
                                static_cast<uint32_t>(quellen_.size() + 1)};
                quellen_.push_back(p[i]);
            }
        };
        fuellen(umriss, 0);
        uint32_t ab = static_cast<uint32_t>(umriss.size());
        if (!BeginPolygon(ab, nullptr, nullptr, ein_)) return false;
        for (const DachPolygon* l : loecher) {
            fuellen(*l, ab);
            if (!AddHolePolygon(static_cast<uint32_t>(l->size()), ein_ + ab)) return false;
            ab += static_cast<uint32_t>(l->size());
        }
        return EndPolygon(&pntCnt_, &pnts_, &triCnt_, &tris_) != 0;
    }
    DachPolyPunkt Punkt(uint32_t i) const {
        const kvtesseloutpnttyp& o = pnts_[i];
        if (o.tag) return quellen_[o.tag - 1];
        const DachPolyPunkt& a = quellen_[o.tagA - 1];
        const DachPolyPunkt& b = quellen_[o.tagB - 1];
        return {a.x + (b.x - a.x) * o.t, a.y + (b.y - a.y) * o.t, a.wert, a.flag};
    }
    // The boundary as one closed chain of output points; false when it is not one loop.
    bool Rand(std::vector<uint32_t>* kette) const {
        std::vector<std::pair<uint32_t, uint32_t>> kanten;
        for (uint32_t t = 0; t < triCnt_; ++t)
            for (int j = 0; j < 3; ++j)
                if (tris_[t].border[j] == 1)
                    kanten.push_back({static_cast<uint32_t>(tris_[t].p[j]), static_cast<uint32_t>(tris_[t].p[(j + 1) % 3])});
        if (kanten.size() < 3) return false;
        std::vector<char> benutzt(kanten.size(), 0);
        kette->assign({kanten[0].first, kanten[0].second});
        benutzt[0] = 1;
        while (kette->size() < pntCnt_) {
            bool gefunden = false;
            for (size_t k = 0; k < kanten.size(); ++k)
                if (!benutzt[k] && kanten[k].first == kette->back()) {
                    kette->push_back(kanten[k].second);
                    benutzt[k] = 1;
                    gefunden = true;
                    break;
                }
            if (!gefunden) break;
        }
        return kette->size() == pntCnt_;
    }
    uint32_t Dreiecke() const { return triCnt_; }
    const kvtesseltrityp& Dreieck(uint32_t i) const { return tris_[i]; }

private:
    kvtesselpnttyp* ein_ = nullptr;
    kvtesseloutpnttyp* pnts_ = nullptr;
    kvtesseltrityp* tris_ = nullptr;
    uint32_t pntCnt_ = 0, triCnt_ = 0;
    std::vector<DachPolyPunkt> quellen_;
};
}  // namespace dachtessel

int bPolygonSchneidetPolygon(const DachPolygon& a, const DachPolygon* b, double tol) {
    if (!b) return 0;
    bool alleInnen = true;
    for (const DachPolyPunkt& p : *b) alleInnen &= dachgeo::PunktEchtInnen(p.x, p.y, a, tol);
    if (alleInnen) {
        bool einAInB = false;
        for (const DachPolyPunkt& p : a) einAInB |= dachgeo::PunktInnenOderAufRand(p.x, p.y, *b, tol);
        if (!einAInB) return 0;
    }
    for (const DachPolyPunkt& p : *b)
        if (dachgeo::PunktEchtInnen(p.x, p.y, a, tol)) return 1;
    return 0;
}

int PolygonMinusPolygon(const DachPolygon& a, const DachPolygon& b, DachPolygon* c, double tol) {
    if (!bPolygonSchneidetPolygon(a, &b, tol)) return 0;
    if (a.size() < 3 || b.size() < 3) {
        DachMeldung("Zu wenig Polygonpunkte!", "dachtessel", 200);
        return 0;
    }
    dachtessel::Tessellierung t;
    std::vector<uint32_t> kette;
    if (!t.Rechnen(a, {&b}) || !t.Rand(&kette)) return 0;
    std::vector<double> x, y;
    for (size_t i = 0; i < kette.size(); ++i) {
        DachPolyPunkt p = t.Punkt(kette[i]), q = t.Punkt(kette[(i + 1) % kette.size()]);
        if (std::hypot(q.x - p.x, q.y - p.y) > 0.01) x.push_back(p.x), y.push_back(p.y);
    }
    // Corners left on a straight run or closing a short edge by the cut are dropped too. The
    // thinning keeps the first point whatever it is: the chain starts at a real corner.
    const size_t m = x.size();
    for (size_t i = 0; i < m; ++i) {
        const size_t v = (i + m - 1) % m, w = (i + 1) % m;
        if (dachgeo::AbstandVonGerade(x[v], y[v], x[w], y[w], x[i], y[i]) <= tol) continue;
        std::rotate(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(i), x.end());
        std::rotate(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(i), y.end());
        break;
    }
    int n = static_cast<int>(x.size());
    if (n >= 3) PolygonPunkteAusduennen(x.data(), y.data(), &n, tol);
    if (n < 3) return 0;
    c->clear();
    for (int i = 0; i < n; ++i) c->push_back({x[i], y[i], 0, 0});
    return 1;
}

double PolygonMitLoechernFlaeche(const DachPolygon& umriss, int n, const DachPolygon* loecher) {
    if (umriss.size() < 3) {
        DachMeldung("Zu wenig Polygonpunkte!", "dachtessel", 260);
        return 0;
    }
    std::vector<const DachPolygon*> l;
    for (int i = 0; i < n; ++i) {
        if (loecher[i].size() < 3) {
            DachMeldung("Zu wenig Polygonpunkte!", "dachtessel", 266);
            continue;
        }
        l.push_back(&loecher[i]);
    }
    dachtessel::Tessellierung t;
    if (!t.Rechnen(umriss, l)) return 0;
    double summe = 0;
    for (uint32_t i = 0; i < t.Dreiecke(); ++i) {
        const kvtesseltrityp& d = t.Dreieck(i);
        DachPolyPunkt a = t.Punkt(d.p[0]), b = t.Punkt(d.p[1]), c = t.Punkt(d.p[2]);
        double xa = a.x * 0.01, ya = a.y * 0.01, xb = b.x * 0.01, yb = b.y * 0.01, xc = c.x * 0.01, yc = c.y * 0.01;
        summe += (yb + ya) * (xa - xb) + (xc - xa) * (ya + yc) + (yb + yc) * (xb - xc);
    }
    return summe / 2;
}

namespace dachtessel {
// The corners of a chain that lie apart from their predecessor and off the line through their
// neighbours; the first always stays.
std::vector<DachPolyPunkt> Ecken(const std::vector<DachPolyPunkt>& p, double tol) {
    std::vector<DachPolyPunkt> r;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) {
            const DachPolyPunkt& v = r.back();
            const DachPolyPunkt& w = p[(i + 1) % n];
            if (std::hypot(p[i].x - v.x, p[i].y - v.y) <= tol) continue;
            if (dachgeo::AbstandVonGerade(v.x, v.y, w.x, w.y, p[i].x, p[i].y) <= tol) continue;
        }
        r.push_back(p[i]);
    }
    return r;
}
}  // namespace dachtessel

int GrundrissMinusPolygone(const DachPolygon& p, int32_t n, DachPolygon* polygone, DachPolygon* r, double tol) {
    if (p.size() < 3) {
        DachMeldung("Zu wenig Polygonpunkte!", "dachtessel", 300);
        if (r) r->clear();
        return 0;
    }
    std::vector<const DachPolygon*> loecher;
    for (int32_t i = 0; i < n; ++i) {
        const DachPolygon& q = polygone[i];
        bool amRand = false;
        for (const DachPolyPunkt& a : q) amRand |= dachgeo::PunktAufRand(a.x, a.y, p, tol);
        if (amRand || !bPolygonSchneidetPolygon(p, &q, 0.001)) continue;
        if (q.size() <= 2) {
            DachMeldung("Zu wenig Polygonpunkte!", "dachtessel", 310);
            continue;
        }
        loecher.push_back(&q);
    }
    dachtessel::Tessellierung t;
    std::vector<uint32_t> kette;
    if (!t.Rechnen(p, loecher) || !t.Rand(&kette)) {
        r->clear();
        return 0;
    }
    std::vector<DachPolyPunkt> punkte;
    for (uint32_t k : kette) punkte.push_back(t.Punkt(k));
    std::vector<DachPolyPunkt> e = dachtessel::Ecken(punkte, 0.001);
    if (e.size() <= 2) {
        r->clear();
        return 0;
    }
    r->assign(e.begin(), e.end());
    return 1;
}
