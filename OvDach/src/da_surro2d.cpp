// Plan symbols of roofs: the outlines of the roof faces and the level lines, where the underside
// of the roof reaches given heights above its base, as 2D lines in metres.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "DachIntern.h"
#include "OvDach.h"

namespace dasurro {
struct Segment {
    float x1, y1, x2, y2;  // cm
    int32_t stift;
};

class Puffer {
public:
    explicit Puffer(size_t kapazitaet) : kapazitaet_(kapazitaet) {}
    void Hinzu(const Segment& s) {
        if (s_.size() < kapazitaet_) s_.push_back(s);
    }
    bool Voll() const { return s_.size() >= kapazitaet_; }
    const std::vector<Segment>& Segmente() const { return s_; }

private:
    size_t kapazitaet_;
    std::vector<Segment> s_;
};

void FlaecheSammeln(const DachHaut* h, int32_t f, int32_t stift, Puffer* p) {
    const DACH_Flaeche& fl = h->flaechen[f];
    for (int32_t k = fl.ersteKante; k < fl.ersteKante + fl.kantenAnzahl && !p->Voll(); ++k) {
        const DACH_Kante& e = h->kanten[k];
        const int32_t nb = e.nachbar;
        const bool nbUnterart = nb >= 0 && nb < h->flaechenAnzahl && h->flaechen[nb].unterart != 0;
        if (fl.art == 6) {
            const int32_t a = std::abs(e.art);
            if ((a == 3 || a == 5 || a == 6) && nbUnterart && fl.unterart != 0 && h->flaechen[nb].art == fl.art) continue;
        } else {
            if (e.art < 0) continue;
            if (e.art == kKanteKnick && nbUnterart && fl.unterart != 0) continue;
        }
        const DACH_Punkt& a = h->punkte[e.start];
        const DACH_Punkt& b = h->punkte[e.ende];
        p->Hinzu({static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x), static_cast<float>(b.y), stift});
    }
}

// Pieces of the infinite line through (x, y) with direction w (radians) inside the region
// (even-odd over the outline and its holes).
std::vector<std::pair<double, double>> LinieImGebiet(double x, double y, double w, const std::vector<DachPolygon>& gebiet) {
    const double c = std::cos(w), s = std::sin(w);
    std::vector<double> t;
    for (const DachPolygon& p : gebiet) {
        const size_t n = p.size();
        for (size_t i = 0; i < n; ++i) {
            const DachPolyPunkt& a = p[i];
            const DachPolyPunkt& b = p[(i + 1) % n];
            const double ex = b.x - a.x, ey = b.y - a.y;
            const double den = c * ey - s * ex;
            if (std::fabs(den) < 1e-12) continue;
            const double u = ((a.x - x) * ey - (a.y - y) * ex) / den;   // along the line
            const double v = ((a.x - x) * s - (a.y - y) * c) / den;     // along the edge
            if (v >= 0 && v < 1) t.push_back(u);
        }
    }
    std::sort(t.begin(), t.end());
    std::vector<std::pair<double, double>> stuecke;
    for (size_t i = 0; i + 1 < t.size(); i += 2) stuecke.push_back({t[i], t[i + 1]});
    return stuecke;
}

bool NiveauLinien(DACH_Struktur* dach, int modus, int32_t n, const float* hoehen, const int32_t* stifte, Puffer* p) {
    DachHaut* h = dach->innen;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        const DACH_Flaeche& fl = h->flaechen[f];
        if (fl.art != 2 && fl.art != 7) continue;
        if ((modus == 1 && fl.art == 7) || (modus == 2 && fl.art == 2)) continue;
        if (std::fabs(std::cos(dachgeo::Bogen(fl.neigung))) < 0.09) continue;
        double azimut;
        int err = 0;
        if (!DachFlaechenAzimut(f, h, &azimut, &err)) return false;
        double fall = azimut + 90.0;
        if (fall >= 360.0) fall -= 360.0;
        DachPolygon umriss;
        if (!HautFlaechenGrundrissPolygon(f, h, &umriss, &err)) return false;
        std::vector<DachPolygon> gebiet{umriss};
        for (int32_t o = 0; o < h->flaechenAnzahl; ++o) {
            if (h->flaechen[o].art != 9 || h->flaechen[o].vater != f) continue;
            DachPolygon loch;
            if (HautFlaechenGrundrissPolygon(o, h, &loch, &err)) gebiet.push_back(loch);
        }
        const DACH_Punkt& p0 = h->punkte[h->kanten[fl.ersteKante].start];
        for (int32_t j = 1; j <= n; ++j) {
            // Where the fall line through the face's first corner reaches the level height.
            const double hz = hoehen[j] * 100.0;
            const double* nn = fl.normale;
            const double fx = std::cos(dachgeo::Bogen(fall)), fy = std::sin(dachgeo::Bogen(fall));
            const double steig = nn[0] * fx + nn[1] * fy;
            if (std::fabs(steig) < 1e-12) continue;
            // Plane: n·(q − p0) = 0 with q = (p0.x + t fx, p0.y + t fy, hz).
            const double t = -(nn[2] * (hz - p0.z)) / steig;
            const double sx = p0.x + t * fx, sy = p0.y + t * fy;
            const double w = dachgeo::Bogen(azimut);
            for (const auto& [a, b] : LinieImGebiet(sx, sy, w, gebiet)) {
                if (b - a <= 0.01) continue;
                p->Hinzu({static_cast<float>(sx + a * std::cos(w)), static_cast<float>(sy + a * std::sin(w)),
                          static_cast<float>(sx + b * std::cos(w)), static_cast<float>(sy + b * std::sin(w)),
                          stifte ? stifte[j] : 0});
            }
        }
    }
    return true;
}
}  // namespace dasurro

OVDACH_API int32_t DachSurro2D_HeapFree(DACH_Surro2D* s) {
    if (!s) return 0;
    delete[] s->punkteProLinie;
    delete[] s->stiftProLinie;
    delete[] s->punkte;
    s->punkteProLinie = nullptr;
    s->stiftProLinie = nullptr;
    s->punkte = nullptr;
    return 1;
}

OVDACH_API int32_t DachSurro2D_Erzeugen(DACH_Struktur* roof, DACH_Surro2D* s) {
    try {
        if (!DachLebt(roof) || !s) return 0;
        s->linienPunkte = s->linienAnzahl = 0;
        s->punkteProLinie = nullptr;
        s->stiftProLinie = nullptr;
        s->punkte = nullptr;
        if (!BerechneDasDachNeu(roof, 0)) return 0;
        const int32_t n = std::max(s->niveauAnzahl, 0);
        dasurro::Puffer p(static_cast<size_t>(n + 1) * static_cast<size_t>(std::max(roof->aussen->kantenAnzahl, 0)));
        const int32_t stift = s->umrissStifte ? s->umrissStifte[0] : 0;
        if (s->umriss)
            for (int32_t f = 0; f < roof->aussen->flaechenAnzahl; ++f)
                if (roof->aussen->flaechen[f].art == 1) dasurro::FlaecheSammeln(roof->aussen, f, stift, &p);
        if (n > 0 && s->niveauHoehen && !dasurro::NiveauLinien(roof, 0, n, s->niveauHoehen, s->niveauStifte, &p)) {
            DachMeldung("Fehler!", "da_surro2d", 420);
            return 0;
        }
        const std::vector<dasurro::Segment>& seg = p.Segmente();
        if (seg.empty()) return 0;
        const size_t m = seg.size();
        s->punkteProLinie = new int32_t[m];
        s->stiftProLinie = new int32_t[m];
        s->punkte = new float[4 * m];
        for (size_t i = 0; i < m; ++i) {
            s->punkteProLinie[i] = 2;
            s->stiftProLinie[i] = seg[i].stift;
            const float q[4] = {seg[i].x1 * 0.01f, seg[i].y1 * 0.01f, seg[i].x2 * 0.01f, seg[i].y2 * 0.01f};
            std::copy(q, q + 4, s->punkte + 4 * i);
        }
        s->linienAnzahl = static_cast<int32_t>(m);
        s->linienPunkte = static_cast<int32_t>(2 * m);
        return 1;
    } catch (...) {
        return 0;
    }
}
