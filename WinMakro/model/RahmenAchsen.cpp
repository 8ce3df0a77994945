#include "RahmenAchsen.h"

#include "MException.h"

namespace winmakro_rahmenachsen {

void Edge(const CPolygon& p, long i, XY& a, XY& b) {
    if (!p.GetKante(i, a, b)) throw CMException(10);
}

// Edge i moved inwards by its width.
CMStrecke Inward(const CPolygon& p, long i) {
    XY a, b;
    Edge(p, i, a, b);
    CMStrecke s;
    s.SetPunkte(a, b);
    s.ParallelVerschieben(-p.GetAbst(i));
    return s;
}

// The first edge of inner that overlaps line; false when none does.
bool Counterpart(const CPolygon& inner, const CMStrecke& line, CMStrecke& found) {
    for (long k = 0; k < inner.lGetAnzahl(); ++k) {
        XY a, b;
        inner.GetKante(k, a, b);
        CMStrecke e;
        e.SetPunkte(a, b);
        if (line.IsUeberlagerung(e)) {
            found = e;
            return true;
        }
    }
    return false;
}

void Reset(CMBauteil& m) {
    m.m_Achsen.clear();
    m.m_lAchsForm = 2;
    m.SetUeberBreite(0.0);
}

void Append(CMBauteil& m, long i, const XY& a, const XY& b, double start, double end) {
    if (m.m_Achsen.empty()) m.m_lKantenIndex = i;
    GEOM2_Achse s;
    AchsSegmentSetzen(a, b, s);
    s.dWinkelAnfang = start;
    s.dWinkelEnde = end;
    m.m_Achsen.push_back(s);
}

}  // namespace winmakro_rahmenachsen

void RahmenAchsenErzeugen(const CPolygon& O, const CPolygon& I, long count,
                          const std::function<CMBauteil*(long)>& member) {
    using namespace winmakro_rahmenachsen;
    const long n = O.lGetAnzahl();
    if (n == I.lGetAnzahl()) {
        for (long k = 0; k < count; ++k) {
            CMBauteil* m = member(k);
            if (!m) continue;
            Reset(*m);
            for (long j = 0; j < n; ++j) {
                if (O.GetFlag(j) != k) continue;
                XY a, b;
                Edge(O, j, a, b);
                Append(*m, j, a, b, -O.dGetAnschlussWinkelAmAnfang(j), O.dGetAnschlussWinkelAmEnde(j));
            }
        }
        return;
    }
    // Short edges (arcs) vanished from the inner outline: each edge finds its inner counterpart.
    long j0 = -1;
    CMStrecke S;
    for (long j = 0; j < n && j0 < 0; ++j) {
        if (Counterpart(I, Inward(O, j), S)) j0 = j;
    }
    if (j0 < 0) throw CMException(10);
    for (long k = 0; k < count; ++k) {
        CMBauteil* m = member(k);
        if (!m) continue;
        Reset(*m);
        long run = 1;
        for (long j = 0; j < n; ++j) {
            if (O.GetFlag(j) != k) continue;
            if (j + 1 < n && O.GetFlag(j + 1) == k) ++run;
            XY p1, p2;
            Edge(O, j, p1, p2);
            bool found = false;
            if (j0 == 1) {
                XY a, b;
                I.GetKante(I.lGetAnzahl() - 1, a, b);
                S.SetPunkte(a, b);
                j0 = 0;
            } else {
                found = Counterpart(I, Inward(O, j), S);
            }
            XY a, b;
            S.GetPunkte(a, b);
            if (found) {
                Append(*m, j, p1, p2, -O.dGetAnschlussWinkelAmAnfang(j, a), O.dGetAnschlussWinkelAmEnde(j, b));
            } else {
                if (run == 1) {
                    CMStrecke e;
                    e.SetPunkte(p1, p2);
                    bool inside = false;
                    m->SetUeberBreite(e.GetLotAbstand(b, inside) - m->m_dBreite);
                }
                Append(*m, j, p1, p2, -O.dGetAnschlussWinkelAmAnfang(j, b), O.dGetAnschlussWinkelAmEnde(j, b));
            }
        }
    }
}
