// Moving one corner of the frame outline together with every sash outline that shares the edge.
#include <cmath>

#include "MFenster.h"
#include "PlaneGeometry.h"

namespace winmakro_ecken {

constexpr double kEps = 1e-6;

// Edge i of p shortened by d at both ends; short edges are taken whole.
CMStrecke Shortened(const CPolygon& p, long i, double d) {
    XY a, b;
    if (p.GetLaengeXY(i) <= 2 * d + kEps || !p.GetKante(i, a, b, d)) p.GetKante(i, a, b);
    CMStrecke s;
    s.SetPunkte(a, b);
    return s;
}

bool SameLineOverlap(const CMStrecke& s, const CMStrecke& t, double tol) {
    return StreckenUeberlagert(s.x1, s.y1, s.x2, s.y2, t.x1, t.y1, t.x2, t.y2, tol);
}

}  // namespace winmakro_ecken

bool CMFenster::RahmenEckpunktVerschieben(const CMKnoten& R, long i, double dx, double dy,
                                          std::vector<CPolygon>& formen) {
    using namespace winmakro_ecken;
    if (std::fabs(dx) > kEps && std::fabs(dy) > kEps) {
        throw CMException(CString("(RahmenEckpunktVerschieben) Es ist nur eine Verschiebung zulassig !"));
    }
    const double tol = 0.0001;
    CPolygon& rahmen = m_Rahmen.m_Grundform;
    const long n = rahmen.lGetAnzahl();
    if (i < 0 || i >= n) return false;
    XY P, T;
    GetKnotenKoordinate(R, P);
    T = XY{P.x + dx, P.y + dy};
    const long prev = i == 0 ? n - 1 : i - 1, next = i + 1 < n ? i + 1 : 0;
    const XY vi{rahmen.GetX(i), rahmen.GetY(i)};
    const XY cand[2] = {XY{rahmen.GetX(next), rahmen.GetY(next)}, XY{rahmen.GetX(prev), rahmen.GetY(prev)}};
    const bool horizontal = std::fabs(dx) > kEps;
    if (!horizontal && std::fabs(dy) <= kEps) return false;
    long chosen = -1;
    for (long c = 0; c < 2 && chosen < 0; ++c) {
        double extent = horizontal ? cand[c].y - vi.y : cand[c].x - vi.x;
        if (std::fabs(extent) > kEps) chosen = c;
    }
    if (chosen < 0) return false;
    const CMStrecke S(cand[chosen].x, cand[chosen].y, vi.x, vi.y), S2(cand[chosen].x, cand[chosen].y, T.x, T.y);
    bool adapted = false;
    for (CMFensterSatz* s : m_Fluegel) {
        if (!s || !s->FormBeiwerteAnpassen(horizontal, m_Achsen, S, S2)) continue;
        adapted = true;
        if (CMKnoten* k = FindZusatzmaszRahmenKnoten(S.x2, S.y2)) k->SetEckpu(dx, dy);
    }
    if (adapted) {
        GetFluegelGrundformen(formen);
        RahmenAusFormen(formen);
        return true;
    }
    for (CPolygon& f : formen) {
        long marked = 0;
        for (long k = 0; k < f.lGetAnzahl(); ++k) {
            bool on = IsPunktAufStrecke(f.GetX(k), f.GetY(k), S.x1, S.y1, S.x2, S.y2, tol);
            f.SetAbst(k, on ? 1.1 : 0.0);
            marked += on ? 1 : 0;
        }
        f.m_lMarke = marked;
    }
    for (size_t A = 0; A < formen.size(); ++A) {
        for (size_t B = A + 1; B < formen.size(); ++B) {
            CPolygon& fa = formen[A];
            CPolygon& fb = formen[B];
            for (long p = 0; p < fa.lGetAnzahl(); ++p) {
                if (fa.GetAbst(p) > 2.0) continue;
                const CMStrecke ea = Shortened(fa, p, 2 * tol);
                for (long q = 0; q < fb.lGetAnzahl(); ++q) {
                    const CMStrecke eb = Shortened(fb, q, 2 * tol);
                    if (!SameLineOverlap(ea, eb, tol)) continue;
                    bool inside;
                    fa.SetAbst(p, S.GetLotAbstand(XY{ea.x1, ea.y1}, inside) > 3 * tol ? 3.1 : 2.1);
                    fb.SetAbst(q, S.GetLotAbstand(XY{eb.x1, eb.y1}, inside) > 3 * tol ? 3.1 : 2.1);
                }
            }
        }
    }
    const double lenS = S.GetLaenge(), lenS2 = S2.GetLaenge();
    if (lenS > kEps && lenS2 > kEps) {
        const double ratio = lenS2 / lenS;
        const XY u{(S2.x2 - S2.x1) / lenS2, (S2.y2 - S2.y1) / lenS2};
        for (CPolygon& f : formen) {
            if (f.m_lMarke < 1) continue;
            const long m = f.lGetAnzahl();
            for (long p = 0; p < m; ++p) {
                const long kind = static_cast<long>(f.GetAbst(p));
                if (kind != 2 && kind != 3) continue;
                XY a, b, x;
                f.GetKante(p, a, b);
                if (!GeradenSchnitt(S2.x1, S2.y1, S2.x2, S2.y2, a.x, a.y, b.x, b.y, x.x, x.y, kEps)) continue;
                if (!S2.IsPunktAuf(x, kEps)) continue;
                const long target = kind == 2 ? p : (p + 1 < m ? p + 1 : 0);
                f.SetPunkt(target, x.x, x.y);
                f.SetAbst(target, 0.0);
            }
            f.m_lMarke = 0;
            for (long p = 0; p < m; ++p) {
                if (static_cast<long>(f.GetAbst(p)) != 1) continue;
                const double d = std::hypot(f.GetX(p) - S.x1, f.GetY(p) - S.y1);
                if (d > kEps) f.SetPunkt(p, S.x1 + d * ratio * u.x, S.y1 + d * ratio * u.y);
            }
        }
    }
    rahmen.SetPunkt(i, T.x, T.y);
    return true;
}
