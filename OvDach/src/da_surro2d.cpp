// Plan symbols of roofs: the outlines of the roof faces and the level lines, where the underside
// of the roof reaches given heights above its base, as 2D lines in metres.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "DachIntern.h"
#include "GaubeIntern.h"
#include "OvDach.h"
#include "RoofGeo.h"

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
// The collected segments become the symbol's lines (metres); false when there are none.
bool LinienSetzen(const Puffer& p, DACH_Surro2D* s);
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
        return dasurro::LinienSetzen(p, s) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

// ---- plan symbols of dormers -------------------------------------------------------------------
namespace dasurro {
constexpr size_t kGaubenSegmente = 100;

void Linie(Puffer* p, const gaubgeo::P& a, const gaubgeo::P& b, int32_t stift) {
    p->Hinzu({static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x), static_cast<float>(b.y), stift});
}

// A terrace's strip face drawn where it lies on the edges of its roof face.
bool AnDachkanten(GAUBE* g, DACH_Struktur* dach, const GAUBE_Flaeche& f, const GAUBE_Flaechen& fl, int32_t stift, Puffer* p) {
    if (g->dachflaeche < 0 || g->dachflaeche >= dach->aussen->flaechenAnzahl) return false;
    const DachHaut* h = dach->aussen;
    const DACH_Flaeche& r = h->flaechen[g->dachflaeche];
    bool gezeichnet = false;
    for (int32_t k = 0; k < f.anzahl; ++k) {
        const gaubgeo::P a = gaubgeo::Transformieren(fl.nachGrundriss, f.punkte[k]);
        const gaubgeo::P b = gaubgeo::Transformieren(fl.nachGrundriss, f.punkte[(k + 1) % f.anzahl]);
        for (int32_t e = r.ersteKante; e < r.ersteKante + r.kantenAnzahl; ++e) {
            const DACH_Punkt& u = h->punkte[h->kanten[e].start];
            const DACH_Punkt& v = h->punkte[h->kanten[e].ende];
            const double p1[3] = {a.x, a.y, 0}, p2[3] = {b.x, b.y, 0}, q1[3] = {u.x, u.y, 0}, q2[3] = {v.x, v.y, 0};
            if (!dachgeo::StreckenUeberlappen(p1, p2, q1, q2, 0.005)) continue;
            Linie(p, {u.x, u.y, 0}, {v.x, v.y, 0}, stift);
            gezeichnet = true;
        }
    }
    return gezeichnet;
}

bool GaubenLinien(GAUBE* g, DACH_Struktur* dach, int32_t stift, Puffer* p, std::vector<std::vector<float>>* polygone) {
    if (dach->gen.mansardZustand >= 1) {
        for (int32_t f = 0; f < dach->aussen->flaechenAnzahl; ++f) {
            const DACH_Flaeche& fl = dach->aussen->flaechen[f];
            if ((fl.art == 6 || fl.art == 10) && fl.gaube == g->listenIndex) FlaecheSammeln(dach->aussen, f, stift, p);
        }
        return true;
    }
    GAUBE_Flaechen fl{};
    int err = 0;
    GaubeBerechnen(g, &fl, dach, &err);
    if (err) {
        GaubenFlaechenFreigeben(&fl);
        DachMeldung("Fehler in 'GaubeSurro2D_Erzeugen'!", "da_surro2d", 900);
        return false;
    }
    auto plan = [&](const GAUBE_Punkt& q) { return gaubgeo::Transformieren(fl.nachGrundriss, q); };
    for (int32_t i = 0; i < fl.anzahl; ++i) {
        const GAUBE_Flaeche& f = fl.flaechen[i];
        switch (f.flaechenArt) {
        case 1:
            for (int32_t k = 0; k < f.anzahl; ++k) Linie(p, plan(f.punkte[k]), plan(f.punkte[(k + 1) % f.anzahl]), stift);
            break;
        case 11:
        case 13: {
            const int32_t m = f.anzahl / 2;
            if (m < 1) break;
            for (int32_t k = 0; m >= 2 && k + 1 < m; ++k) Linie(p, plan(f.punkte[k]), plan(f.punkte[k + 1]), stift);
            for (int32_t k = 0; m >= 2 && k + 1 < m; ++k) Linie(p, plan(f.punkteOben[k]), plan(f.punkteOben[k + 1]), stift);
            Linie(p, plan(f.punkte[0]), plan(f.punkteOben[0]), stift);
            Linie(p, plan(f.punkte[m - 1]), plan(f.punkteOben[m - 1]), stift);
            break;
        }
        case 14: {
            if (g->typ != kGaubeTerrasse || f.anzahl < 3) break;
            const bool innen = GaubeFlaecheImDach(g, dach, i, &fl) == 1;
            if (innen || (!AnDachkanten(g, dach, f, fl, stift, p) && p->Segmente().empty()))
                for (int32_t k = 0; k < f.anzahl; ++k) Linie(p, plan(f.punkte[k]), plan(f.punkte[(k + 1) % f.anzahl]), stift);
            break;
        }
        case 2:
        case 12:
            if (polygone) {
                std::vector<float> q;
                for (int32_t k = 0; k < f.anzahl; ++k) {
                    const gaubgeo::P w = plan(f.punkte[k]);
                    q.insert(q.end(), {float(w.x * 0.01), float(w.y * 0.01), float(w.z * 0.01)});
                }
                polygone->push_back(std::move(q));
            }
            break;
        default: break;
        }
    }
    GaubenFlaechenFreigeben(&fl);
    return true;
}

bool LinienSetzen(const Puffer& p, DACH_Surro2D* s) {
    const std::vector<Segment>& seg = p.Segmente();
    if (seg.empty()) return false;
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
    return true;
}

void PolygoneSetzen(const std::vector<std::vector<float>>& q, DACH_Surro2DPolygone* x) {
    x->anzahl = 0;
    x->punkte = nullptr;
    x->anzahlen = nullptr;
    if (q.empty()) return;
    x->punkte = new float*[q.size()]();
    x->anzahlen = new int32_t[q.size()];
    for (size_t i = 0; i < q.size(); ++i) {
        x->punkte[i] = new float[q[i].size()];
        std::copy(q[i].begin(), q[i].end(), x->punkte[i]);
        x->anzahlen[i] = static_cast<int32_t>(q[i].size() / 3);
    }
    x->anzahl = static_cast<int32_t>(q.size());
}
}  // namespace dasurro

OVDACH_API int32_t GaubeSurro2D_ErzeugenEx(GAUBE* g, DACH_Struktur* roof, DACH_Surro2D* s, DACH_Surro2DPolygone* extra) {
    try {
        if (!GaubeLebt(g) || !DachLebt(roof) || !s) return 0;
        s->linienPunkte = s->linienAnzahl = 0;
        s->punkteProLinie = nullptr;
        s->stiftProLinie = nullptr;
        s->punkte = nullptr;
        dasurro::Puffer p(dasurro::kGaubenSegmente);
        std::vector<std::vector<float>> polygone;
        const int32_t stift = s->umrissStifte ? s->umrissStifte[0] : 0;
        if (!dasurro::GaubenLinien(g, roof, stift, &p, extra ? &polygone : nullptr)) return 0;
        if (extra && roof->gen.mansardZustand < 1) dasurro::PolygoneSetzen(polygone, extra);
        return dasurro::LinienSetzen(p, s) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

OVDACH_API int32_t GaubeSurro2D_Erzeugen(GAUBE* g, DACH_Struktur* roof, DACH_Surro2D* s) {
    return GaubeSurro2D_ErzeugenEx(g, roof, s, nullptr);
}

// ---- extended symbols: filled outlines, cut at the plan's heights ---------------------------------
namespace dasurro {
double Runden(double v) { return std::floor(v / 1e-5 + 0.5) * 1e-5; }

void FelderLeeren(DACH_Surro2D* s) {
    s->linienPunkte = s->linienAnzahl = 0;
    s->punkteProLinie = nullptr;
    s->stiftProLinie = nullptr;
    s->punkte = nullptr;
    s->aPunkte = s->aPolygone = 0;
    s->aPunkteProPolygon = nullptr;
    s->aPunkteXY = nullptr;
    s->bPunkte = s->bPolygone = 0;
    s->bWerte = nullptr;
    s->bPunkteProPolygon = nullptr;
    s->bPunkteXY = nullptr;
}

// The view settings of the plan: a flags byte at 44 (bit 0: cut at the first level not below
// the reference height; bit 3: cut at the plan's cut height) and the cut height (metres) at 111.
struct Ansicht {
    uint8_t flags = 0;
    float schnitthoehe = 0;
};
Ansicht AnsichtLesen(const void* a) {
    Ansicht r;
    const auto* b = static_cast<const uint8_t*>(a);
    r.flags = b[44];
    std::memcpy(&r.schnitthoehe, b + 111, sizeof r.schnitthoehe);
    return r;
}

// The level lines of the symbol in metres, rounded as the plan geometry takes them.
std::vector<RoofGeoLinie> NiveauSegmente(DACH_Struktur* roof, int modus, const DACH_Surro2D* s) {
    std::vector<RoofGeoLinie> r;
    const int32_t n = std::max(s->niveauAnzahl, 0);
    if (n == 0 || !s->niveauHoehen) return r;
    Puffer p(static_cast<size_t>(n + 1) * static_cast<size_t>(std::max(roof->innen->kantenAnzahl, 0)));
    if (!NiveauLinien(roof, modus, n, s->niveauHoehen, s->niveauStifte, &p)) return r;
    for (const Segment& g : p.Segmente())
        r.push_back({CGeoStrecke2D(CGeoPunkt2D(Runden(g.x1 * 0.01), Runden(g.y1 * 0.01)),
                                   CGeoPunkt2D(Runden(g.x2 * 0.01), Runden(g.y2 * 0.01))),
                     g.stift});
    return r;
}

// Cuts, outlines and fills the symbol from a loaded geometry; holes only for the roof symbol.
bool ErweitertFuellen(CRoofGeo& geo, DACH_Struktur* roof, int modus, DACH_Surro2D* s, bool mitLoechern) {
    const std::vector<RoofGeoLinie> niveaus = NiveauSegmente(roof, modus, s);
    const Ansicht a = AnsichtLesen(s->ansicht);
    const double dicke = roof->gen.konstruktionsdicke * 0.01;
    const int32_t n = std::max(s->niveauAnzahl, 0);
    if ((a.flags & 1) && n > 0 && s->niveauHoehen) {
        int32_t j = 1;
        while (j < n && s->niveauHoehen[j] < s->niveauHoehen[0]) ++j;
        geo.CutAtHeight(Runden(s->niveauHoehen[j]), true, dicke);
    }
    if (a.flags & 8) geo.CutAtHeight(Runden(a.schnitthoehe), true, dicke);
    std::vector<CGeoKontur2D> sichtbar, loecher;
    std::vector<uint32_t> besitzer;
    geo.BuildOutlines(sichtbar, loecher, besitzer, nullptr, 0);
    if (!mitLoechern) loecher.clear(), besitzer.clear();
    return FillSurro2D(sichtbar, loecher, besitzer, niveaus, nullptr, s);
}
}  // namespace dasurro

OVDACH_API int32_t GaubeSurro2D_ErzeugenEx2(GAUBE* g, DACH_Struktur* roof, DACH_Surro2D* s, DACH_Surro2DPolygone* extra) {
    try {
        if (!s || !s->ansicht || !GaubeLebt(g) || g->typ == kGaubeTerrasse || !DachLebt(roof))
            return GaubeSurro2D_ErzeugenEx(g, roof, s, extra);
        dasurro::FelderLeeren(s);
        if (!BerechneDasDachNeu(roof, 0)) return 0;
        CRoofGeo geo;
        geo.CollectFaces(roof, 6, g->listenIndex);
        if (!dasurro::ErweitertFuellen(geo, roof, 2, s, false)) DachMeldung("Fehler!", "da_surro2d", 760);
        if (extra) {
            // The plain builder fills the extra record; its lines are not wanted here.
            DACH_Surro2D kopie = *s;
            if (GaubeSurro2D_ErzeugenEx(g, roof, &kopie, extra)) DachSurro2D_HeapFree(&kopie);
        }
        return 1;
    } catch (...) {
        return 0;
    }
}

OVDACH_API int32_t DachSurro2DEx_Erzeugen(DACH_Struktur* roof, DACH_Surro2D* s) {
    try {
        if (!s || !s->ansicht) return DachSurro2D_Erzeugen(roof, s);
        if (!DachLebt(roof)) return 0;
        dasurro::FelderLeeren(s);
        if (!BerechneDasDachNeu(roof, 0)) return 0;
        CRoofGeo geo;
        geo.CollectFaces(roof, 1, -1);
        if (!dasurro::ErweitertFuellen(geo, roof, 1, s, true)) DachMeldung("Fehler!", "da_surro2d", 700);
        return 1;
    } catch (...) {
        return 0;
    }
}

OVDACH_API int32_t DachSurro2DEx_HeapFree(DACH_Surro2D* s, DACH_Surro2DPolygone* extra) {
    if (!s) return 0;
    const int32_t r = DachSurro2D_HeapFreeEx(s, extra);
    delete[] s->aPunkteXY;
    delete[] s->aPunkteProPolygon;
    delete[] s->bPunkteXY;
    delete[] s->bPunkteProPolygon;
    delete[] s->bWerte;
    s->aPunkteXY = s->bPunkteXY = nullptr;
    s->aPunkteProPolygon = s->bPunkteProPolygon = s->bWerte = nullptr;
    return r;
}

OVDACH_API int32_t DachSurro2D_HeapFreeEx(DACH_Surro2D* s, DACH_Surro2DPolygone* extra) {
    if (s) DachSurro2D_HeapFree(s);
    if (extra) {
        for (int32_t i = 0; extra->punkte && i < extra->anzahl; ++i) delete[] extra->punkte[i];
        delete[] extra->punkte;
        delete[] extra->anzahlen;
        extra->punkte = nullptr;
        extra->anzahlen = nullptr;
        extra->anzahl = 0;
    }
    return 1;
}
