// Pictures of a window: the hidden-line elevation, dimension lines of extra dimensions, the chain
// of timber parts along a reference line and the daylight chains of a sash.
#include <algorithm>
#include <cmath>

#include "MFenster.h"
#include "PlaneGeometry.h"

namespace winmakro_bild {

constexpr double kPi = 3.14159265358979323846;

CMStrecke Edge(const CPolygon& p, long i, bool solid, int colour, int prio) {
    XY a, b;
    p.GetKante(i, a, b);
    CMStrecke s;
    s.SetPunkte(a, b);
    s.m_bDurchgezogen = solid;
    s.SetFarbe(colour);
    s.SetPrio(prio);
    return s;
}

void BoxErweitern(double box[4], const CMStrecke& s) {
    box[0] = std::min({box[0], s.x1, s.x2});
    box[1] = std::min({box[1], s.y1, s.y2});
    box[2] = std::max({box[2], s.x1, s.x2});
    box[3] = std::max({box[3], s.y1, s.y2});
}

// Hides the parts of the segments behind the polygons (whose marks hold their levels).
void ClippKantenAnPolys(std::vector<CMStrecke>& S, const std::vector<CPolygon>& P, std::vector<CMStrecke>& R,
                        bool byPrio) {
    for (CMStrecke& s : S) {
        for (const CPolygon& p : P) {
            if (!byPrio || s.GetPrio() < p.m_lMarke) ClippKante(p, s);
        }
    }
    std::vector<CMStrecke> T;
    for (const CMStrecke& s : S) {
        if (!ClippKanteAnPolys(s, P, T, byPrio)) T.push_back(s);
    }
    R.insert(R.end(), T.begin(), T.end());
}

bool IstKanteSichtbar(const CMStrecke& s, const std::vector<CPolygon>& P) {
    for (const CPolygon& p : P) {
        if (!p.IsPunktInnerhalb(0, s.x1, s.y1, 0.001) || !p.IsPunktInnerhalb(0, s.x2, s.y2, 0.001)) continue;
        std::vector<XY> hits;
        p.GetSchnittpunkte(XY{s.x1, s.y1}, XY{s.x2, s.y2}, hits);
        if (hits.size() < 2) return false;
        if (p.IsPunktInnerhalb(0, (s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2, 0.001)) return false;
    }
    return true;
}

void Append(const std::vector<CMStrecke>& from, std::vector<CMStrecke>& out) {
    for (const CMStrecke& s : from) {
        if (s.GetLaenge() > 1e-6) out.push_back(s);
    }
}

}  // namespace winmakro_bild

bool CMFenster::GetHiddenLineBild(std::vector<CMStrecke>& out, bool side) {
    using namespace winmakro_bild;
    std::vector<CMBauteil> FM, SM;
    std::vector<CMFuellung> fuellungen;
    GetFuellungen(SM, fuellungen);
    GetBauteile(FM, SM);
    if (FM.empty()) return false;
    auto colour = [side](const CMBauteil& m) { return static_cast<int>(side ? m.m_lCode1 : m.m_lCode2); };
    long maxA = 0, maxB = 0;
    for (const CMBauteil& m : FM) maxA = std::max(maxA, m.m_lEbene);
    for (const CMBauteil& m : SM) maxB = std::max(maxB, m.m_lEbene);
    std::vector<CPolygon> P1, P2;
    std::vector<CMStrecke> L1, L2, L3;
    for (long v = maxA; v >= 0; --v) {
        for (const CMBauteil& m : FM) {
            CPolygon u;
            if (m.m_lEbene != v || !m.GetUmrissPunkte(u)) continue;
            u.m_lMarke = v;
            for (long i = 0; i < u.lGetAnzahl(); ++i) {
                if (u.GetFlag(i) != 0) L1.push_back(Edge(u, i, m.IsRahmenteil(), colour(m), 0));
            }
            P1.push_back(u);
        }
    }
    CPolygon inner;
    if (m_Rahmen.ErzeugeRahmenInnenPolygon(false, inner)) {
        inner.SetFlags(0.0, 0);
        for (CMStrecke& s : L1) {
            if (!s.m_bDurchgezogen) continue;
            XY a{s.x1, s.y1}, b{s.x2, s.y2};
            if (inner.ClippKante(a, b)) s.SetPunkte(a, b);
        }
    }
    for (long v = 0; v <= maxB; ++v) {
        for (const CMBauteil& m : SM) {
            CPolygon u;
            if (m.m_lEbene != v || m.IsSprosse() || !m.GetUmrissPunkte(u)) continue;
            u.m_lMarke = v;
            for (long i = 0; i < u.lGetAnzahl(); ++i) {
                if (u.GetFlag(i) == 0) continue;
                CMStrecke e = Edge(u, i, true, colour(m), static_cast<int>(v));
                if (e.GetLaenge() <= 1e-6) continue;
                (m.IsLamelle() ? L3 : L2).push_back(e);
            }
            P2.push_back(u);
        }
    }
    if (!side) {
        std::vector<CMStrecke> T;
        ClippKantenAnPolys(L2, P1, T, false);
        L2.clear();
        for (const CMStrecke& t : T) {
            if (IstKanteSichtbar(t, P1)) L2.push_back(t);
        }
        for (CPolygon& p : P2) p.m_lMarke = maxB - p.m_lMarke;
        for (CMStrecke& s : L2) s.SetPrio(static_cast<int>(maxB - s.GetPrio()));
        if (!P2.empty()) {
            std::vector<CMStrecke> R;
            ClippKantenAnPolys(L2, P2, R, true);
            L2 = R;
        }
    } else {
        std::vector<CMStrecke> T;
        ClippKantenAnPolys(L1, P2, T, false);
        L1.clear();
        for (const CMStrecke& t : T) {
            if (IstKanteSichtbar(t, P2)) L1.push_back(t);
        }
        std::vector<CPolygon> Q;
        for (const CPolygon& p : P2) {
            if (p.m_lMarke == 1) Q.push_back(p);
        }
        if (!Q.empty()) {
            std::vector<CMStrecke> R;
            ClippKantenAnPolys(L2, Q, R, true);
            L2 = R;
        }
    }
    if (!L3.empty()) {
        for (CMFensterSatz* s : m_Fluegel) {
            CPolygon p;
            if (!s || !s->ErzeugeRahmenInnenPolygon(false, p)) continue;
            p.SetFlags(0.0, 0);
            for (CMStrecke& l : L3) {
                if (!p.IsPunktInnerhalb(0, (l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2, 1e-4)) continue;
                XY a{l.x1, l.y1}, b{l.x2, l.y2};
                if (p.ClippKante(a, b)) l.SetPunkte(a, b);
            }
        }
    }
    Append(L1, out);
    Append(L2, out);
    Append(L3, out);
    for (CMFensterSatz* s : m_Fluegel) {
        if (s) s->GetFluegelBild2D(out, side);
    }
    return true;
}

void CMFenster::GetBox(double len, double box[4]) {
    for (int i = 0; i < 4; ++i) box[i] = m_dRahmenBox[i];
    for (long i = 0; i < lGetAnzahlZusatzMasze(); ++i) {
        CMStrecke h1, h2;
        if (!GetMaszHilfsLinien(i, len, h1, h2)) continue;
        winmakro_bild::BoxErweitern(box, h1);
        winmakro_bild::BoxErweitern(box, h2);
    }
}

void CMFenster::GetBox(double len, bool scale, double factor, double box[4]) {
    for (int i = 0; i < 4; ++i) box[i] = m_dRahmenBox[i];
    for (long i = 0; i < lGetAnzahlZusatzMasze(); ++i) {
        CMStrecke line, h1, h2;
        if (!GetMaszline(i, line, scale, factor) || !GetMaszHilfsLinien(line, len, h1, h2)) continue;
        winmakro_bild::BoxErweitern(box, h1);
        winmakro_bild::BoxErweitern(box, h2);
    }
}

bool CMFenster::GetMaszline(long i, CMStrecke& line) {
    const CMZusatzMasz* d = GetZusatzMaszPtr(i);
    return d && GetMaszline(i, line, d->m_dLinienAbstand);
}

bool CMFenster::GetMaszline(long i, CMStrecke& line, bool scale, double factor) {
    const CMZusatzMasz* d = GetZusatzMaszPtr(i);
    return d && GetMaszline(i, line, scale ? d->m_dLinienAbstand * factor : d->m_dLinienAbstand);
}

bool CMFenster::GetMaszline(long i, CMStrecke& line, double distance) {
    const CMZusatzMasz* d = GetZusatzMaszPtr(i);
    if (!d) return false;
    XY P;
    m_Achsen.GetPunkt(d->m_Knoten1, P);
    const double l = d->m_dLaenge;
    const double base = d->IsHorizonal() ? P.x : P.y;
    double a, b;
    if (d->IsEinseitig()) {
        a = base, b = base + l;
    } else if (d->IsZentrisch()) {
        a = base - l / 2, b = base + l / 2;
    } else {
        return false;
    }
    const double lo = std::min(a, b), hi = std::max(a, b);
    if (d->IsHorizonal()) {
        line.SetPunkte(lo, P.y + distance, hi, P.y + distance);
    } else if (d->IsVertikal()) {
        line.SetPunkte(P.x + distance, lo, P.x + distance, hi);
    } else {
        return false;
    }
    line.m_bDurchgezogen = true;
    return true;
}

bool CMFenster::GetMaszHilfsLinien(const CMStrecke& line, double length, CMStrecke& h1, CMStrecke& h2) {
    const double dx = line.x2 - line.x1, dy = line.y2 - line.y1, L = std::hypot(dx, dy);
    if (L < 1e-6) return false;
    const double ux = dx / L, uy = dy / L, k = length / 2;
    auto place = [&](double x, double y) { return XY{line.x1 + x * ux - y * uy, line.y1 + x * uy + y * ux}; };
    h1.SetPunkte(place(0, -k), place(0, k));
    h2.SetPunkte(place(L, -k), place(L, k));
    h1.m_bDurchgezogen = h2.m_bDurchgezogen = true;
    return true;
}

bool CMFenster::GetMaszHilfsLinien(long i, double length, CMStrecke& h1, CMStrecke& h2) {
    CMStrecke line;
    return GetMaszline(i, line) && GetMaszHilfsLinien(line, length, h1, h2);
}

bool CMFenster::GetMaszBegrenzung(const CMStrecke& line, long kind, double a, double b, CPolygon& p1, CPolygon& p2) {
    const double dx = line.x2 - line.x1, dy = line.y2 - line.y1, L = std::hypot(dx, dy);
    if (L < 1e-6) return false;
    p1.Delete();
    p2.Delete();
    const double h = b / 2;
    if (kind != 0) {
        p1.AddPunkt(-h, -h), p1.AddPunkt(h, h);
        p2.AddPunkt(L + h, h), p2.AddPunkt(L - h, -h);
    } else {
        if (a > 0.48 * L) return true;
        p1.AddPunkt(0, 0), p1.AddPunkt(a, -h), p1.AddPunkt(a, h);
        p2.AddPunkt(L, 0), p2.AddPunkt(L - a, h), p2.AddPunkt(L - a, -h);
    }
    p1.RotTrans(dx / L, dy / L, line.x1, line.y1);
    p2.RotTrans(dx / L, dy / L, line.x1, line.y1);
    return true;
}

bool CMFenster::GetMaszBegrenzung(long i, double a, double b, CPolygon& p1, CPolygon& p2) {
    CMStrecke line;
    return GetMaszline(i, line) && GetMaszBegrenzung(line, m_lMaszBegrenzungsTyp, a, b, p1, p2);
}

bool CMFenster::GetMaszeHolzanteile(const CMStrecke& ref, std::vector<CMStrecke>& out) {
    using namespace winmakro_bild;
    const double dx = ref.x2 - ref.x1, dy = ref.y2 - ref.y1, len = std::hypot(dx, dy);
    if (len < 1e-6) return false;
    const double alpha = std::atan2(dy, dx), deg = alpha * 180 / kPi;
    const double ux = dx / len, uy = dy / len;
    const CMStrecke R(ref.x1 - 10000 * ux, ref.y1 - 10000 * uy, ref.x2 + 10000 * ux, ref.y2 + 10000 * uy);
    struct Entry {
        long kind;
        CPolygon poly;
    };
    std::vector<Entry> O;
    auto add = [&O](long kind, const CPolygon& p) { O.push_back(Entry{kind, p}); };
    CPolygon p;
    if (m_Rahmen.ErzeugeRahmenAussenPolygon(p, -1)) add(1, p);
    if (m_Rahmen.ErzeugeRahmenInnenPolygon(true, p)) add(2, p);
    for (CMFensterSatz* s : m_Fluegel) {
        if (!s) continue;
        if (s->ErzeugeRahmenAussenPolygon(p)) add(4, p);
        if (s->ErzeugeRahmenInnenPolygon(true, p)) add(5, p);
    }
    std::vector<CMBauteil> FM, SM;
    GetBauteile(FM, SM);
    std::vector<CPolygon> B, C;
    for (const CMBauteil& m : SM) {
        CPolygon u;
        if (!m.GetUmrissPunkte(u)) continue;
        if (m.IsSprosse()) {
            const double r = m.dGetDrehwinkel();
            if (std::fabs(r - deg) <= 0.1 || std::fabs(r + deg) <= 0.1) continue;
            add(3, u);
        }
        B.push_back(u);
    }
    for (const CMBauteil& m : FM) {
        CPolygon u;
        if (!m.GetUmrissPunkte(u)) continue;
        C.push_back(u);
        if (m.IsZusatzteilAussen()) add(3, u);
    }
    struct Hit {
        XY p;
        long kind;
        double local;
    };
    std::vector<Hit> hits;
    for (const Entry& e : O) {
        for (long i = 0; i < e.poly.lGetAnzahl(); ++i) {
            XY a, b, x;
            e.poly.GetKante(i, a, b);
            if (!GeradenSchnitt(a.x, a.y, b.x, b.y, R.x1, R.y1, R.x2, R.y2, x.x, x.y, 1e-6)) continue;
            if (!IsPunktAufStrecke(x.x, x.y, a.x, a.y, b.x, b.y, 0.1) ||
                !IsPunktAufStrecke(x.x, x.y, R.x1, R.y1, R.x2, R.y2, 0.1)) {
                continue;
            }
            hits.push_back(Hit{x, e.kind, x.x * std::cos(-alpha) - x.y * std::sin(-alpha)});
        }
    }
    if (hits.size() < 2) return false;
    for (size_t i = 0; i < hits.size(); ++i) {
        for (size_t j = i + 1; j < hits.size(); ++j) {
            if (hits[i].local > hits[j].local + 1e-6) std::swap(hits[i], hits[j]);
        }
    }
    auto hidden = [](const Hit& h, const std::vector<CPolygon>& under, std::initializer_list<long> kinds) {
        if (std::find(kinds.begin(), kinds.end(), h.kind) == kinds.end()) return false;
        for (const CPolygon& u : under) {
            if (u.IsPunktInnerhalb(0, h.p.x, h.p.y, 0.001)) return true;
        }
        return false;
    };
    std::vector<Hit> kept;
    for (const Hit& h : hits) {
        if (!hidden(h, B, {1, 2, 4, 5}) && !hidden(h, C, {4, 5})) kept.push_back(h);
    }
    for (size_t i = 0; i + 1 < kept.size(); ++i) {
        CMStrecke s;
        s.SetPunkte(kept[i].p, kept[i + 1].p);
        if (s.GetLaenge() > 0.001) out.push_back(s);
    }
    return true;
}

bool CMFensterSatz::GetMaszeGlaslichte(bool hori, std::vector<CMStrecke>& out) {
    out.clear();
    CPolygon inner;
    XY lo, hi;
    if (!ErzeugeRahmenInnenPolygon(true, inner) || !inner.GetBox(lo, hi)) return false;
    std::vector<double> pos;
    for (const CMBauteil& b : m_SprossenBauteile) {
        const double r = b.dGetDrehwinkel();
        auto isAngle = [r](double v) { return std::fabs(r - v) < 1e-6; };
        const bool wanted = hori ? (isAngle(90) || isAngle(270) || isAngle(-90)) : (isAngle(0) || isAngle(180) || isAngle(-180));
        if (!wanted || b.m_Achsen.empty()) continue;
        const double p = hori ? b.m_Achsen[0].dX : b.m_Achsen[0].dY;
        if (std::none_of(pos.begin(), pos.end(), [p](double q) { return std::fabs(p - q) < 1e-6; })) pos.push_back(p);
    }
    std::sort(pos.begin(), pos.end());
    double cursor = hori ? lo.x : lo.y;
    pos.push_back(hori ? hi.x : hi.y);
    for (double p : pos) {
        CMStrecke s;
        hori ? s.SetPunkte(cursor, 0, p, 0) : s.SetPunkte(0, cursor, 0, p);
        out.push_back(s);
        cursor = p;
    }
    return true;
}
