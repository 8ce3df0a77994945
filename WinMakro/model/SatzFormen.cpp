// Outlines of the sash shapes: rectangle with cut or shifted corners, arch, half arch, ellipse,
// pointed arch and pointed half arch. Outlines run counter-clockwise from the lower left; flag 1
// marks points computed on an arc.
#include <algorithm>
#include <cmath>

#include "MException.h"
#include "MFensterSatz.h"
#include "PlaneGeometry.h"

namespace winmakro_formen {

constexpr double kPi = 3.14159265358979323846;
constexpr double kEps = 1e-6;

void Add(CPolygon& p, double x, double y, long flag) { p.AddPunkt(x, y, 0.0, 0.0, flag); }

// Limits a rise to what the height and span allow; basket arches may stay flatter than a
// semicircle, circular arches never exceed one.
double LimitRise(double r, double h, double w, bool korb) {
    r = std::min(h, r);
    if (korb) return std::min(r, w / 2);
    return r > w / 2 - kEps ? w / 2 : r;
}

// Arc from a around the centre towards b, in steps of at most pi/32; b itself is not yielded.
void Arc(CPolygon& p, const XY& c, const XY& a, const XY& b) {
    CMStrecke s1(c.x, c.y, a.x, a.y), s2(c.x, c.y, b.x, b.y);
    const double da = std::fabs(s2.GetWinkel()) - std::fabs(s1.GetWinkel());
    const long n = static_cast<long>(da * 32.0 / kPi);
    if (n < 1) return;
    const double step = da / n, r = s1.GetLaenge();
    double t = s1.GetWinkel();
    for (long k = 0; k < n; ++k, t += step) Add(p, c.x + r * std::cos(t), c.y + r * std::sin(t), 1);
}

// Crossing of the line through p in direction d with the horizontal line through h.
XY CrossHorizontal(const XY& p, const XY& d, const XY& h) {
    CMStrecke a(p.x, p.y, p.x + d.x, p.y + d.y), b(h.x - 1.0, h.y, h.x + 1.0, h.y);
    XY s{h.x, h.y};
    a.GetSchnittPunkt(b, s);
    return s;
}

// Limits slope and distance of a pointed flank over the half span hw and the height h, writing
// corrected values back; returns the slope in radians and D.
double LimitFlank(double& slope, double& dist, double hw, double h, double& D) {
    double a = slope * kPi / 180.0, A = dist;
    if (A * std::cos(a) > hw) A = dist = std::max(0.0, hw / std::cos(a));
    if (A * std::sin(a) > h) A = dist = std::max(0.0, h / std::sin(a));
    D = hw / std::cos(a) - A;
    bool reduced = false;
    while (h - hw * std::tan(a) - D < 0) {
        a -= 0.01;
        D = hw / std::cos(a) - A;
        reduced = true;
    }
    if (reduced) slope = a * 180.0 / kPi;
    if (slope < 1e-6) slope = 0.0;
    return a;
}

bool SamePoint(const XY& a, const XY& b) {
    return CPolygonPunkt(a.x, a.y) == CPolygonPunkt(b.x, b.y);
}

}  // namespace winmakro_formen

void CMFensterSatz::GrundformBeginnen(const XY& p1, const XY& p2, CPolygon& out, double box[4]) {
    out.Delete();
    box[0] = std::min(p1.x, p2.x);
    box[1] = std::min(p1.y, p2.y);
    box[2] = std::max(p1.x, p2.x);
    box[3] = std::max(p1.y, p2.y);
    const double w = box[2] - box[0], h = box[3] - box[1];
    if (std::fabs(w) < 1e-6 || std::fabs(h) < 1e-6) throw CMException(13);
    m_dBreite = w;
    m_dHoehe = h;
}

void CMFensterSatz::BogenSpanne(const double box[4], const XY& r1, const XY& r2, double& left, double& right,
                                double& cmin, double& cmax) const {
    cmin = std::min(r1.x, r2.x);
    cmax = std::max(r1.x, r2.x);
    left = box[0] - cmin;
    right = cmax - box[2];
    if (left < -1e-6) throw CMException(19);
    if (right < -1e-6) throw CMException(20);
}

bool CMFensterSatz::SchnittKanteSuchen(const CPolygon& p, long start, const CMStrecke& line, long& edge, XY& point) {
    for (long i = std::max(0L, start); i < p.lGetAnzahl(); ++i) {
        XY a, b;
        p.GetKante(i, a, b);
        double x, y;
        if (!GeradenSchnitt(a.x, a.y, b.x, b.y, line.x1, line.y1, line.x2, line.y2, x, y, 1e-6)) continue;
        if (!IsPunktAufStrecke(x, y, a.x, a.y, b.x, b.y, 1e-6)) continue;
        edge = i;
        point = XY{x, y};
        return true;
    }
    return false;
}

void CMFensterSatz::BogenSchneiden(const CPolygon& p, double xmin, double xmax, CPolygon& out) {
    const CMStrecke v1(xmin, -100000.0, xmin, 100000.0), v2(xmax, -100000.0, xmax, 100000.0);
    out.Delete();
    long s = 0, i = 0;
    XY x;
    auto copy = [&](long from, long to) {
        for (long k = from; k <= to && k < p.lGetAnzahl(); ++k) out.AddPunkt(p.m_Punkte[static_cast<size_t>(k)]);
    };
    if (SchnittKanteSuchen(p, 0, v1, i, x)) {
        winmakro_formen::Add(out, x.x, x.y, 0);
        s = i;
    }
    if (SchnittKanteSuchen(p, s, v2, i, x)) {
        copy(s + 1, i);
        winmakro_formen::Add(out, x.x, x.y, 0);
        XY a, b;
        s = i + 1;
        if (p.GetKante(i + 1, a, b) && IsPunktAufStrecke(x.x, x.y, a.x, a.y, b.x, b.y, 1e-6)) s = i + 2;
    }
    if (SchnittKanteSuchen(p, s, v2, i, x)) {
        winmakro_formen::Add(out, x.x, x.y, 0);
        s = i;
    }
    if (SchnittKanteSuchen(p, s, v1, i, x)) {
        copy(s + 1, i);
        winmakro_formen::Add(out, x.x, x.y, 0);
    }
    out.NullkantenLoeschen(0.001);
}

bool CMFensterSatz::BogenAbschliessen(const CPolygon& p, const double box[4], double left, double right,
                                      CPolygon& out) {
    if (left < winmakro_formen::kEps && right < winmakro_formen::kEps) {
        out = p;
    } else {
        BogenSchneiden(p, box[0], box[2], out);
    }
    out.EckenSanieren(0.001);
    return true;
}

bool CMFensterSatzRechteck::BerechneGrundform(XY& p1, XY& p2, XY&, XY&, CPolygon& out) {
    double box[4];
    GrundformBeginnen(p1, p2, out, box);
    const double x0 = box[0], y0 = box[1], x1 = box[2], y1 = box[3];
    auto corner = [&](int k, double cut1x, double cut1y, double cut2x, double cut2y, double sx, double sy) {
        const double a = m_dFormBeiwertX[k], b = m_dFormBeiwertY[k];
        if (std::fabs(a) > 1e-6 && std::fabs(b) > 1e-6) {
            out.AddPunkt(cut1x, cut1y);
            out.AddPunkt(cut2x, cut2y);
        } else {
            out.AddPunkt(sx, sy);
        }
    };
    // Factor order: top-left, top-right, bottom-left, bottom-right.
    const double* fx = m_dFormBeiwertX;
    const double* fy = m_dFormBeiwertY;
    corner(2, x0, y0 + fy[2], x0 + fx[2], y0, x0 + fx[2], y0 + fy[2]);
    corner(3, x1 - fx[3], y0, x1, y0 + fy[3], x1 - fx[3], y0 + fy[3]);
    corner(1, x1, y1 - fy[1], x1 - fx[1], y1, x1 - fx[1], y1 - fy[1]);
    corner(0, x0 + fx[0], y1, x0, y1 - fy[0], x0 + fx[0], y1 - fy[0]);
    out.NullkantenLoeschen(0.1);
    out.EckenSanieren(0.1, false);
    return out.lGetAnzahl() >= 3;
}

bool CMFensterSatzBogen::BerechneGrundform(XY& p1, XY& p2, XY& r1, XY& r2, CPolygon& out) {
    using namespace winmakro_formen;
    double box[4], left, right, cmin, cmax;
    GrundformBeginnen(p1, p2, out, box);
    BogenSpanne(box, r1, r2, left, right, cmin, cmax);
    CPolygon p;
    const double W = cmax - cmin, cx = cmin + W / 2, h = m_dHoehe, ymin = box[1], ymax = box[3];
    double S = m_dStich, U = m_dStichUnten;
    if (S > kEps && U > kEps && S + U > h - kEps) S = U = h / 2;
    if (U > kEps) U = m_dStichUnten = LimitRise(U, h, W, m_bKorbbogen);
    if (S > kEps) S = m_dStich = LimitRise(S, h, W, m_bKorbbogen);
    // Lower edge.
    if (U < kEps) {
        Add(p, cmin, ymin, 0);
        Add(p, cmax, ymin, 0);
    } else {
        Add(p, cmin, ymin + U, 0);
        if (m_bKorbbogen) {
            for (int k = 1; k <= 23; ++k) {
                double t = kPi + k * kPi / 24;
                Add(p, cx + W / 2 * std::cos(t), ymin + U + U * std::sin(t), 1);
            }
        } else {
            const double th = 2 * std::atan(2 * U / W), r = W / (2 * std::sin(th));
            for (int k = 1; k <= 23; ++k) {
                double t = 3 * kPi / 2 - th + k * th / 12;
                Add(p, cx + r * std::cos(t), ymin + r + r * std::sin(t), 1);
            }
        }
        Add(p, cmax, ymin + U, 1);
    }
    // Upper edge.
    const double hS = h - S;
    const bool corners = hS > U + 0.0001;
    if (S <= kEps) {
        if (U < h - kEps) {
            Add(p, cmax, ymax, 0);
            Add(p, cmin, ymax, 1);
        }
    } else {
        if (corners) Add(p, cmax, ymin + hS, 0);
        if (m_bKorbbogen) {
            for (int k = 1; k <= 23; ++k) {
                double t = k * kPi / 24;
                Add(p, cx + W / 2 * std::cos(t), ymin + hS + S * std::sin(t), 1);
            }
        } else {
            const double th = 2 * std::atan(2 * S / W), r = W / (2 * std::sin(th));
            for (int k = 1; k <= 23; ++k) {
                double t = kPi / 2 - th + k * th / 12;
                Add(p, cx + r * std::cos(t), ymax - r + r * std::sin(t), 1);
            }
        }
        if (corners) Add(p, cmin, ymin + hS, 1);
    }
    if (p.lGetAnzahl() < 3) {
        Add(p, box[2], ymax, 0);
        Add(p, box[0], ymax, 0);
    }
    return BogenAbschliessen(p, box, left, right, out);
}

bool CMFensterSatzHalbBogen::BerechneGrundform(XY& p1, XY& p2, XY&, XY&, CPolygon& out) {
    // A half arch is the left (or, mirrored, the right) half of an arch twice its width.
    double box[4];
    GrundformBeginnen(p1, p2, out, box);
    const double w = box[2] - box[0];
    XY r1{m_bGespiegelt ? box[0] - w : box[0], 0.0}, r2{m_bGespiegelt ? box[2] : box[2] + w, 0.0};
    CMFensterSatzBogen arch;
    arch.m_dStich = m_dStich;
    arch.m_dStichUnten = m_dStichUnten;
    arch.m_bKorbbogen = m_bKorbbogen;
    arch.BerechneGrundform(p1, p2, r1, r2, out);
    m_dStich = arch.m_dStich;
    m_dStichUnten = arch.m_dStichUnten;
    return true;
}

bool CMFensterSatzEllipse::BerechneGrundform(XY& p1, XY& p2, XY& r1, XY& r2, CPolygon& out) {
    double box[4], left, right, cmin, cmax;
    GrundformBeginnen(p1, p2, out, box);
    BogenSpanne(box, r1, r2, left, right, cmin, cmax);
    const double xc = (box[0] + box[2]) / 2, yc = (box[1] + box[3]) / 2;
    for (int k = 0; k < 32; ++k) {
        double t = k * winmakro_formen::kPi / 16;
        winmakro_formen::Add(out, xc + m_dBreite / 2 * std::cos(t), yc + m_dHoehe / 2 * std::sin(t), 0);
    }
    return true;
}

bool CMFensterSatzSpitzBogen::BerechneGrundform(XY& p1, XY& p2, XY& r1, XY& r2, CPolygon& out) {
    using namespace winmakro_formen;
    double box[4], left, right, cmin, cmax, D = 0.0;
    GrundformBeginnen(p1, p2, out, box);
    BogenSpanne(box, r1, r2, left, right, cmin, cmax);
    const double hw = (cmax - cmin) / 2, xc = cmin + hw, ymin = box[1], ymax = box[3];
    const double a = LimitFlank(m_dNeigung, m_dAbstand, hw, m_dHoehe, D), A = m_dAbstand;
    const double yS = ymax - hw * std::tan(a) - D, ca = std::cos(a), sa = std::sin(a);
    const XY T{xc, ymax}, PL{xc - A * ca, ymax - A * sa}, PR{xc + A * ca, ymax - A * sa};
    const XY PLb{cmin, yS}, PRb{cmax, yS};
    CPolygon p;
    Add(p, cmin, ymin, 0);
    Add(p, cmax, ymin, 0);
    if (!(SamePoint(PL, PLb) && SamePoint(PR, PRb))) {
        Arc(p, CrossHorizontal(PR, XY{-sa, -ca}, PRb), PRb, PR);
        if (A >= kEps) Add(p, PR.x, PR.y, 1);
        Add(p, T.x, T.y, 0);
        CPolygon left2;
        Arc(left2, CrossHorizontal(PL, XY{sa, -ca}, PLb), PL, PLb);
        for (long k = (A < kEps ? 1 : 0); k < left2.lGetAnzahl(); ++k) p.AddPunkt(left2.m_Punkte[static_cast<size_t>(k)]);
        Add(p, PLb.x, PLb.y, 1);
    } else {
        Add(p, PR.x, PR.y, 0);
        Add(p, T.x, T.y, 0);
        Add(p, PL.x, PL.y, 0);
    }
    return BogenAbschliessen(p, box, left, right, out);
}

bool CMFensterSatzSpitzHalbBogen::BerechneGrundform(XY& p1, XY& p2, XY&, XY&, CPolygon& out) {
    using namespace winmakro_formen;
    double box[4], D = 0.0;
    GrundformBeginnen(p1, p2, out, box);
    const double w = m_dBreite, xmin = box[0], xmax = box[2], ymin = box[1], ymax = box[3];
    const double a = LimitFlank(m_dNeigung, m_dAbstand, w, m_dHoehe, D), A = m_dAbstand;
    const double yS = ymax - w * std::tan(a) - D, ca = std::cos(a), sa = std::sin(a);
    CPolygon p;
    Add(p, xmin, ymin, 0);
    Add(p, xmax, ymin, 0);
    if (m_bGespiegelt) {
        const XY T{xmin, ymax}, F{xmin + A * ca, ymax - A * sa}, B{xmax, yS};
        if (!SamePoint(F, B)) {
            Arc(p, CrossHorizontal(F, XY{-sa, -ca}, B), B, F);
            if (A >= kEps) Add(p, F.x, F.y, 1);
        } else {
            Add(p, F.x, F.y, 0);
        }
        Add(p, T.x, T.y, 0);
    } else {
        const XY T{xmax, ymax}, F{xmax - A * ca, ymax - A * sa}, B{xmin, yS};
        Add(p, T.x, T.y, 0);
        if (!SamePoint(F, B)) {
            Arc(p, CrossHorizontal(F, XY{sa, -ca}, B), F, B);
            Add(p, B.x, B.y, 1);
        } else {
            Add(p, F.x, F.y, 0);
        }
    }
    return BogenAbschliessen(p, box, m_bGespiegelt ? w : 0.0, m_bGespiegelt ? 0.0 : w, out);
}
