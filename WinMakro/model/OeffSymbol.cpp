// Opening symbols of sashes and the visible edges of their glazing bars.
#include <cmath>

#include "MFenster.h"

namespace winmakro_symbol {

constexpr double kPi = 3.14159265358979323846;
constexpr double kPfeil = 30.0;
constexpr double kKopf = 10.0;
constexpr double kVersatz = 15.0;
constexpr double kTick = 5.0;

XY Mid(const XY& a, const XY& b) { return XY{(a.x + b.x) / 2, (a.y + b.y) / 2}; }

CMStrecke Line(const XY& a, const XY& b, bool solid = true) {
    CMStrecke s;
    s.SetPunkte(a, b);
    s.m_bDurchgezogen = solid;
    return s;
}

// Clips the segment to the polygon and keeps it when it lies inside.
void ClipKeep(CMStrecke s, const CPolygon& poly, std::vector<CMStrecke>& out) {
    s.Clipp(poly);
    if (s.IsInside(poly)) out.push_back(s);
}

// The points, turned by angle degrees and moved to (x, y), joined in order.
void Chain(const std::vector<XY>& pts, double x, double y, double angle, std::vector<CMStrecke>& out) {
    const double c = std::cos(angle * kPi / 180), s = std::sin(angle * kPi / 180);
    auto place = [&](const XY& p) { return XY{x + p.x * c - p.y * s, y + p.x * s + p.y * c}; };
    for (size_t i = 0; i + 1 < pts.size(); ++i) out.push_back(Line(place(pts[i]), place(pts[i + 1])));
}

void PfeilSymbol(double x, double y, double angle, double l, double h, std::vector<CMStrecke>& out) {
    Chain({{0, 0}, {l, 0}, {l - h, h / 2}, {l - h, -h / 2}, {l, 0}}, x, y, angle, out);
}

void FaltPfeilSymbol(double x, double y, double angle, double l, double h, std::vector<CMStrecke>& out) {
    const double lp = l - h, s = lp / 9.5, a = 0.4 * h;
    Chain({{0, -a}, {2 * s, a}, {4 * s, -a}, {6 * s, a}, {8 * s, -a}, {9 * s, 0}, {lp, 0}, {lp, h / 2}, {l, 0},
           {lp, -h / 2}, {lp, 0}},
          x, y, angle, out);
}

void Dreh(long hinge, const XY& A, const XY& B, const XY& C, const XY& D, const CPolygon& poly,
          std::vector<CMStrecke>& out) {
    if (hinge == 0) {
        XY m = Mid(D, C);
        ClipKeep(Line(B, m), poly, out);
        ClipKeep(Line(m, A), poly, out);
    } else if (hinge == 1) {
        XY m = Mid(B, A);
        ClipKeep(Line(D, m), poly, out);
        ClipKeep(Line(m, C), poly, out);
    }
}

void Kipp(bool klapp, const XY& A, const XY& B, const XY& C, const XY& D, const CPolygon& poly,
          std::vector<CMStrecke>& out) {
    XY p = Mid(B, D), q = Mid(A, C);
    poly.ClippKante(p, q);
    if (klapp) {
        ClipKeep(Line(A, p), poly, out);
        ClipKeep(Line(p, C), poly, out);
    } else {
        ClipKeep(Line(B, q), poly, out);
        ClipKeep(Line(q, D), poly, out);
    }
}

void Raute(const XY& A, const XY& B, const XY& C, const XY& D, const CPolygon& poly, std::vector<CMStrecke>& out) {
    XY p = Mid(B, D), q = Mid(A, C), l = Mid(B, A), r = Mid(D, C);
    poly.ClippKante(p, q);
    poly.ClippKante(l, r);
    out.push_back(Line(p, r));
    out.push_back(Line(r, q));
    out.push_back(Line(q, l));
    out.push_back(Line(l, p));
}

bool Near(double a, double b) { return std::fabs(a - b) < 1e-6; }

}  // namespace winmakro_symbol

bool CMFensterSatz::GetOeffSymbol(std::vector<CMStrecke>& out) {
    using namespace winmakro_symbol;
    CPolygon poly;
    if (m_Fuellung.m_lArt != CMFuellung::GLAS || !ErzeugeRahmenInnenPolygon(false, poly)) return false;
    poly.SetFlags(0.0, 0);
    XY A, B, C, D;
    Get4BorderPoints(A, B, C, D, poly);
    out.clear();
    const long hinge = m_lAnschlag;
    switch (m_lGangArt) {
    case 0: {
        const double dx = C.x - B.x, dy = C.y - B.y;
        if (std::hypot(dx, dy) > 1e-6 && dy > 1.0) {
            ClipKeep(Line(B, XY{B.x + 0.333 * dx, B.y + 0.333 * dy}), poly, out);
            ClipKeep(Line(XY{C.x - 0.333 * dx, C.y - 0.333 * dy}, C), poly, out);
        }
        break;
    }
    case 1:
    case 12: Dreh(hinge, A, B, C, D, poly, out); break;
    case 2: Kipp(false, A, B, C, D, poly, out); break;
    case 3: Kipp(true, A, B, C, D, poly, out); break;
    case 4:
        Dreh(hinge, A, B, C, D, poly, out);
        Kipp(false, A, B, C, D, poly, out);
        break;
    case 5: {
        Dreh(hinge, A, B, C, D, poly, out);
        XY l = Mid(B, A), r = Mid(D, C), m = Mid(l, r);
        const double w = r.x - l.x;
        if (hinge == 0) PfeilSymbol(m.x - 0.25 * w, m.y - kVersatz, 90, kPfeil, kKopf, out);
        if (hinge == 1) PfeilSymbol(m.x + 0.25 * w, m.y - kVersatz, 90, kPfeil, kKopf, out);
        break;
    }
    case 6:
        Raute(A, B, C, D, poly, out);
        ClipKeep(Line(Mid(D, C), Mid(B, A), false), poly, out);
        break;
    case 7:
        Raute(A, B, C, D, poly, out);
        ClipKeep(Line(Mid(A, C), Mid(B, D), false), poly, out);
        break;
    case 8: {
        XY m = Mid(B, C);
        const double place[4][3] = {{-kVersatz, 0, 0}, {kVersatz, 0, 180}, {0, kVersatz, 270}, {0, -kVersatz, 90}};
        if (hinge >= 0 && hinge <= 3) {
            PfeilSymbol(m.x + place[hinge][0], m.y + place[hinge][1], place[hinge][2], kPfeil, kKopf, out);
        }
        break;
    }
    case 9:
    case 11: {
        if (m_lGangArt == 11) Kipp(false, A, B, C, D, poly, out);
        XY m = Mid(B, C);
        const double y = m_lGangArt == 11 ? m.y - kTick : m.y;
        double x = m.x;
        if (hinge == 0) {
            x = m.x - kVersatz;
            PfeilSymbol(x, y, 0, kPfeil, kKopf, out);
        } else if (hinge == 1) {
            x = m.x + kVersatz;
            PfeilSymbol(x, y, 180, kPfeil, kKopf, out);
        } else if (m_lGangArt == 11) {
            break;
        }
        out.push_back(Line(XY{x, y}, XY{x, y - kTick}));
        break;
    }
    case 10: {
        if (Near(B.x, A.x) && Near(D.x, C.x) && Near(B.y, D.y) && Near(A.y, C.y) && poly.lGetAnzahl() == 4) {
            const double q = (A.y - B.y) * 0.25;
            if (hinge == 0) {
                out.push_back(Line(B, XY{D.x, D.y + q}));
                out.push_back(Line(A, XY{C.x, C.y - q}));
            } else if (hinge == 1) {
                out.push_back(Line(D, XY{B.x, B.y + q}));
                out.push_back(Line(C, XY{A.x, A.y - q}));
            }
        } else {
            XY m = Mid(B, C);
            if (hinge == 0) FaltPfeilSymbol(m.x + kVersatz, m.y, 180, kPfeil, kKopf, out);
            if (hinge == 1) FaltPfeilSymbol(m.x - kVersatz, m.y, 0, kPfeil, kKopf, out);
        }
        break;
    }
    default: break;
    }
    return !out.empty();
}

bool CMFenster::GetFluegelOeffnungsSymbol(long i, std::vector<CMStrecke>& out) {
    CMFensterSatz* s = GetFluegelPtr(i);
    return s && s->GetOeffSymbol(out);
}

bool CMFensterSatz::GetFluegelBild2D(std::vector<CMStrecke>& out, bool side) {
    CPolygon poly;
    if (!ErzeugeRahmenInnenPolygon(true, poly)) return false;
    return _ErmittleSprossenKanten(poly, m_SprossenBauteile, out, side);
}

bool CMFensterSatz::_ErmittleSprossenKanten(CPolygon poly, const std::vector<CMBauteil>& bars,
                                           std::vector<CMStrecke>& out, bool side) {
    std::vector<CPolygon> P;
    std::vector<CMStrecke> S;
    for (const CMBauteil& b : bars) {
        CPolygon u;
        if (!b.GetUmrissPunkte(u)) continue;
        P.push_back(u);
        for (long i = 0; i < u.lGetAnzahl(); ++i) {
            if (u.GetFlag(i) == 0) continue;
            XY a, c;
            u.GetKante(i, a, c);
            CMStrecke s;
            s.SetPunkte(a, c);
            s.SetFarbe(static_cast<int>(side ? b.m_lCode1 : b.m_lCode2));
            S.push_back(s);
        }
    }
    poly.SetFlags(0.0, 0);
    for (CMStrecke& s : S) {
        XY a{s.x1, s.y1}, c{s.x2, s.y2};
        if (poly.ClippKante(a, c)) s.SetPunkte(a, c);
    }
    for (CMStrecke& s : S) {
        for (const CPolygon& p : P) ClippKante(p, s);
    }
    std::vector<CMStrecke> T;
    for (const CMStrecke& s : S) {
        if (!ClippKanteAnPolys(s, P, T, false)) T.push_back(s);
    }
    for (const CMStrecke& t : T) {
        if (t.GetLaenge() > 1e-6) out.push_back(t);
    }
    return true;
}
