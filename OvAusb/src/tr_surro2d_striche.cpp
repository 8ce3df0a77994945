// The steps every stair plan symbol shares: start circle, arrow head, clipping of strokes
// against a cut polygon, the move into the record's frame and the hand-over into the record.
#include <cmath>
#include <cstdlib>
#include <new>

#include "OvUtil.h"
#include "OvUtilGfx.h"
#include "geo.h"
#include "tr_surro2d.h"

namespace tr_surro2d {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr size_t kMaxPunkte = 20;

struct Punkt {
    double x = 0, y = 0;
};

double Abst(Punkt a, Punkt b) { return std::hypot(b.x - a.x, b.y - a.y); }

bool FernVonAllen(const std::vector<Punkt>& ps, Punkt q) {
    for (const Punkt& p : ps)
        if (!(Abst(p, q) > kTol)) return false;
    return true;
}

// The stroke cut at the polygon's edges: start, crossings and end in order along it, each more
// than the tolerance from the points before it; at most 20. schnitte: the crossings found.
std::vector<Punkt> Teilpunkte(const SymbolStrich& st, const GEOM2_Polygon& p, size_t& schnitte) {
    const Punkt a{st.X1, st.Y1}, b{st.X2, st.Y2};
    std::vector<Punkt> kreuz;
    for (int i = 0; i < p.count && kreuz.size() < kMaxPunkte; ++i) {
        const GEOM2_Punkt &e1 = p.points[i], &e2 = p.points[(i + 1) % p.count];
        Punkt x;
        if (SchnittpunktZweierGeraden(a.x, a.y, b.x, b.y, e1.x, e1.y, e2.x, e2.y, &x.x, &x.y, kTol) &&
            IstPunktAufStrecke(x.x, x.y, e1.x, e1.y, e2.x, e2.y, kTol) &&
            IstPunktAufStrecke(x.x, x.y, a.x, a.y, b.x, b.y, kTol) && FernVonAllen(kreuz, x))
            kreuz.push_back(x);
    }
    schnitte = kreuz.size();
    std::vector<Punkt> pkt{a};
    for (const Punkt& x : kreuz)
        if (pkt.size() < kMaxPunkte && FernVonAllen(pkt, x)) pkt.push_back(x);
    if (pkt.size() < kMaxPunkte && FernVonAllen(pkt, b)) pkt.push_back(b);
    // Ordered along the stroke; a point goes behind another only when clearly further along.
    for (size_t i = 1; i < pkt.size(); ++i) {
        const Punkt q = pkt[i];
        size_t j = i;
        while (j > 0 && Abst(a, pkt[j - 1]) > Abst(a, q) + 1e-6) {
            pkt[j] = pkt[j - 1];
            --j;
        }
        pkt[j] = q;
    }
    return pkt;
}

bool EchtInnen(double x, double y, const GEOM2_Polygon& p) { return GEOM2_PunktEchtInnerhalb(x, y, &p, kTol) != 0; }

// Pieces of the segment inside (innen) or outside the polygon, judged at each piece's middle.
void Zuschneiden(const SymbolStrich& st, const GEOM2_Polygon& p, bool innen, std::vector<SymbolStrich>& out) {
    size_t schnitte = 0;
    const std::vector<Punkt> pkt = Teilpunkte(st, p, schnitte);
    for (size_t i = 0; i + 1 < pkt.size(); ++i) {
        const Punkt m{(pkt[i].x + pkt[i + 1].x) / 2, (pkt[i].y + pkt[i + 1].y) / 2};
        if (PunktInOderAufPolygon(m.x, m.y, p, kTol) == innen)
            out.push_back({float(pkt[i].x), float(pkt[i].y), float(pkt[i + 1].x), float(pkt[i + 1].y), 0});
    }
}

template <class T>
T* Feld(size_t n) {
    return static_cast<T*>(std::calloc(n, sizeof(T)));
}

}  // namespace

bool Striche::Anlegen(double kap) {
    s.clear();
    kapazitaet = 0;
    if (!(kap > 0) || kap > 1e6) {  // a damaged record's counts must not size the array
        OvUtil_Message("Speicherfehler!", nullptr, nullptr, "tr_surro2d", 60);
        return false;
    }
    try {
        s.reserve(size_t(kap));
    } catch (const std::bad_alloc&) {
        OvUtil_Message("Speicherfehler!", nullptr, nullptr, "tr_surro2d", 60);
        return false;
    }
    kapazitaet = size_t(kap);
    return true;
}

void Striche::Add(double x1, double y1, double x2, double y2, int32_t oberhalb) {
    if (s.size() < kapazitaet) s.push_back({float(x1), float(y1), float(x2), float(y2), oberhalb});
}

SchnittPolygon::SchnittPolygon(const std::vector<double>& xy) {
    GEOM2_PolygonInitialisieren(&p_);
    const int n = int(xy.size() / 2);
    if (n < 1 || !GEOM2_PolygonAnlegen(n, &p_)) return;
    for (int i = 0; i < n; ++i) p_.points[i].x = xy[size_t(2 * i)], p_.points[i].y = xy[size_t(2 * i + 1)];
}

double Rund5(double v) { return std::floor(v / 0.00001 + 0.5) * 0.00001; }

void StartkreisAnfuegen(double r, double cx, double cy, Striche& s) {
    for (int k = 0; k < 16; ++k) {
        const double a = k * kPi / 8, b = (k + 1) * kPi / 8;
        s.Add(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(b), cy + r * std::sin(b));
    }
}

void PfeilAnfuegen(double breite, double laenge, double tipX, double tipY, double richtung, Striche& s) {
    const double d = richtung * kPi / 180, c = std::cos(d), n = std::sin(d), h = breite / 2;
    const double bx = tipX - laenge * c, by = tipY - laenge * n;
    const double lx = bx - h * n, ly = by + h * c, rx = bx + h * n, ry = by - h * c;
    s.Add(tipX, tipY, lx, ly);
    s.Add(lx, ly, rx, ry);
    s.Add(rx, ry, tipX, tipY);
}

bool PunktInOderAufPolygon(double x, double y, const GEOM2_Polygon& p, double tol) {
    return GEOM2_PunktInnerhalbOderAufRand(x, y, &p, tol) != 0;
}

void StricheAnPolygonSchneiden(int modus, Striche& s, const GEOM2_Polygon& p) {
    if (modus < 1 || modus > 3) {
        s.s.clear();
        return;
    }
    if (!p.valid || p.count < 1) return;
    std::vector<SymbolStrich> aus;
    try {
        aus.reserve(s.kapazitaet);
    } catch (const std::bad_alloc&) {
        OvUtil_Message("Out of Memory!", nullptr, nullptr, "tr_surro2d", 200);
        return;
    }
    auto nimm = [&](const SymbolStrich& x) {
        if (aus.size() < s.kapazitaet) aus.push_back(x);
    };
    for (const SymbolStrich& st : s.s) {
        if (!(std::hypot(st.X2 - st.X1, st.Y2 - st.Y1) >= kTol)) continue;
        size_t schnitte = 0;
        const std::vector<Punkt> pkt = Teilpunkte(st, p, schnitte);
        if (schnitte == 0) {
            const bool drin = EchtInnen(st.X1, st.Y1, p) || EchtInnen(st.X2, st.Y2, p);
            if (modus == 1) {
                if (!drin) nimm({st.X1, st.Y1, st.X2, st.Y2, 0});
            } else {
                nimm({st.X1, st.Y1, st.X2, st.Y2, drin ? 1 : 0});
            }
            continue;
        }
        // The first piece is inside when its start is inside or on the edge; then they alternate.
        const bool ersteInnen = PunktInOderAufPolygon(pkt[0].x, pkt[0].y, p, kTol);
        for (int innen = 0; innen < (modus == 1 ? 1 : 2); ++innen)
            for (size_t i = 0; i + 1 < pkt.size(); ++i)
                if (((i % 2 == 0) == ersteInnen) == (innen == 1))
                    nimm({float(pkt[i].x), float(pkt[i].y), float(pkt[i + 1].x), float(pkt[i + 1].y), innen});
    }
    if (modus == 3) {
        std::vector<SymbolStrich> unten;
        for (const SymbolStrich& x : aus)
            if (!x.Oberhalb) unten.push_back(x);
        aus.swap(unten);
    }
    s.s.swap(aus);
}

void StricheTransformieren(double winkel, double dx, double dy, Striche& s, float start[2]) {
    const double w = winkel * kPi / 180;
    const double c = OvUtil_PRound(std::cos(w), -12), n = OvUtil_PRound(std::sin(w), -12);
    auto bewege = [&](float& x, float& y) {
        const double a = Rund5(x), b = Rund5(y);
        x = float(c * a - n * b + dx);
        y = float(n * a + c * b + dy);
    };
    for (SymbolStrich& st : s.s) {
        bewege(st.X1, st.Y1);
        bewege(st.X2, st.Y2);
    }
    bewege(start[0], start[1]);
}

void StricheInSymbol(const Striche& s, const TreppeSurro2DAusschnitt* aus, TreppeSurro2D& symbol) {
    if (s.s.empty()) return;
    std::vector<SymbolStrich> linien;
    bool mitStiften = true;
    if (!aus || aus->AnzahlOeffnungsPunkte <= 2 || !aus->OeffnungsPunkte) {
        linien = s.s;
    } else {
        mitStiften = false;  // the cut marking does not carry through the opening
        std::vector<double> xy;
        for (int32_t i = 0; i < aus->AnzahlOeffnungsPunkte && i < 100000; ++i) {
            xy.push_back(Rund5(aus->OeffnungsPunkte[2 * i]) * 100);
            xy.push_back(Rund5(aus->OeffnungsPunkte[2 * i + 1]) * 100);
        }
        const SchnittPolygon oeffnung(xy);
        for (const SymbolStrich& st : s.s) {
            const SymbolStrich r{float(Rund5(st.X1)), float(Rund5(st.Y1)), float(Rund5(st.X2)), float(Rund5(st.Y2)), 0};
            Zuschneiden(r, oeffnung.get(), true, linien);
        }
        const size_t n = xy.size() / 2;
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            linien.push_back({float(xy[2 * i]), float(xy[2 * i + 1]), float(xy[2 * j]), float(xy[2 * j + 1]), 0});
        }
        const TreppeSurro2D* f = aus->FremdSymbol;
        if (f && f->AnzahlPunkte > 2 && f->Punkte) {
            const double D = Rund5(aus->FremdSpiegel), w = Rund5(aus->FremdWinkel);
            const double c = OvUtil_PRound(std::cos(w), -6), sn = OvUtil_PRound(std::sin(w), -6);
            std::vector<double> fxy;
            for (int32_t i = 0; i < f->AnzahlPunkte && i < 1000000; ++i) {
                const double X = Rund5((f->Punkte[2 * i] + aus->FremdDX) * 100);
                const double Y = Rund5((f->Punkte[2 * i + 1] + aus->FremdDY) * 100);
                fxy.push_back(X * c - Y * D * sn);
                fxy.push_back(X * sn + Y * D * c);
            }
            const SchnittPolygon fremd(fxy);
            if (fremd.Anzahl() > 0) {
                std::vector<SymbolStrich> draussen;
                for (const SymbolStrich& st : linien) Zuschneiden(st, fremd.get(), false, draussen);
                linien.swap(draussen);
            }
        }
    }
    const size_t n = linien.size();
    if (n > 0) {
        int32_t* pro = Feld<int32_t>(n);
        int32_t* stift = Feld<int32_t>(n);
        float* pkt = Feld<float>(4 * n);
        if (!pro || !stift || !pkt) {
            std::free(pro), std::free(stift), std::free(pkt);
            OvUtil_Message("Speicherfehler!", nullptr, nullptr, "tr_surro2d", 420);
            return;
        }
        for (size_t i = 0; i < n; ++i) {
            const SymbolStrich& l = linien[i];
            pro[i] = 2;
            stift[i] = mitStiften && l.Oberhalb ? symbol.StiftOberhalb : symbol.StiftNormal;
            pkt[4 * i] = l.X1 * 0.01f, pkt[4 * i + 1] = l.Y1 * 0.01f;
            pkt[4 * i + 2] = l.X2 * 0.01f, pkt[4 * i + 3] = l.Y2 * 0.01f;
        }
        symbol.PunkteJeLinienzug = pro;
        symbol.StiftJeLinienzug = stift;
        symbol.Punkte = pkt;
        symbol.AnzahlLinienzuege = int32_t(n);
        symbol.AnzahlPunkte = int32_t(2 * n);
    }
    symbol.StartX *= 0.01f;
    symbol.StartY *= 0.01f;
    symbol.Steigung *= 0.01f;
    symbol.AuftrittLauflinie *= 0.01f;
}

double StrichLaenge(const SymbolStrich& s) {
    const double dx = Rund5(double(s.X2) - s.X1), dy = Rund5(double(s.Y2) - s.Y1);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace tr_surro2d
