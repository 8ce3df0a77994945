// Extra dimensions of a window and the axis and corner edits that make them hold.
#include <algorithm>
#include <cmath>

#include "MFenster.h"
#include "resource.h"

namespace winmakro_masze {

constexpr double kEps = 1e-6;

bool Within(double v, double lo, double hi) { return lo - kEps <= v && v <= hi + kEps; }

double Coord(const XY& p, bool horizontal) { return horizontal ? p.x : p.y; }

double Offset(const CMKnoten& k, bool horizontal) { return horizontal ? k.X() : k.Y(); }

void AddOffset(CMKnoten& k, bool horizontal, double d) { horizontal ? k.XPlus(d) : k.YPlus(d); }

long Index(const CMKnoten& k, bool horizontal) { return horizontal ? k.J() : k.K(); }

void Shift(CMKnoten& k, long dj, long dk) {
    double x = k.X(), y = k.Y();
    bool eck = !k.IsAufAchse();
    k.Set(k.J() - dj, k.K() - dk);
    if (eck) {
        k.SetEckpu(x, y);
    } else {
        k.SetX(x);
        k.SetY(y);
    }
}

}  // namespace winmakro_masze

long CMFenster::AddZusatzMasz(const CMZusatzMasz& m) {
    m_ZusatzMasze.push_back(m);
    m_bNeu = true;
    return static_cast<long>(m_ZusatzMasze.size()) - 1;
}

bool CMFenster::DeleteZusatzMasz(long index) {
    if (index < 0 || index >= lGetAnzahlZusatzMasze()) return false;
    m_ZusatzMasze.erase(m_ZusatzMasze.begin() + index);
    return true;
}

bool CMFenster::DeleteZusatzMasze() {
    m_ZusatzMasze.clear();
    m_Achsen.AlleVerschiebungenZulassen(true);
    return true;
}

CMZusatzMasz* CMFenster::GetZusatzMaszPtr(long index) {
    return (index >= 0 && index < lGetAnzahlZusatzMasze()) ? &m_ZusatzMasze[static_cast<size_t>(index)] : nullptr;
}

long CMFenster::GetZusatzMaszNr(const CMZusatzMasz* p) const {
    if (!p || m_ZusatzMasze.empty() || p < m_ZusatzMasze.data() || p >= m_ZusatzMasze.data() + m_ZusatzMasze.size()) {
        return -1;
    }
    return static_cast<long>(p - m_ZusatzMasze.data());
}

bool CMFenster::GetZusatzMaszZeichnen(long index) const {
    return index >= 0 && index < lGetAnzahlZusatzMasze() && m_ZusatzMasze[static_cast<size_t>(index)].m_bZeichnen;
}

CMKnoten* CMFenster::FindZusatzmaszRahmenKnoten(double x, double y) {
    for (CMZusatzMasz& d : m_ZusatzMasze) {
        XY p;
        if (!d.m_Knoten2.IsAufAchse() && GetKnotenKoordinate(d.m_Knoten2, p) && std::hypot(p.x - x, p.y - y) < 0.001) {
            return &d.m_Knoten2;
        }
        if (d.IsZentrisch() && !d.m_Knoten3.IsAufAchse() && GetKnotenKoordinate(d.m_Knoten3, p) &&
            std::hypot(p.x - x, p.y - y) < 0.001) {
            return &d.m_Knoten3;
        }
    }
    return nullptr;
}

bool CMFenster::ZusatzMaszVerbinden(CMZusatzMasz& d) {
    const CMKnoten& k = d.m_Knoten1;
    if (k.J() < 0 || k.K() < 0 || k.J() >= m_Achsen.iGetCntVerti() || k.K() >= m_Achsen.iGetCntHori()) return false;
    XY a, b;
    if (d.IsEinseitig()) {
        GetKnotenKoordinate(d.m_Knoten1, a);
        GetKnotenKoordinate(d.m_Knoten2, b);
    } else if (d.IsZentrisch()) {
        GetKnotenKoordinate(d.m_Knoten2, a);
        GetKnotenKoordinate(d.m_Knoten3, b);
    } else {
        return false;
    }
    if (d.IsHorizonal()) {
        d.m_dLaenge = b.x - a.x;
    } else if (d.IsVertikal()) {
        d.m_dLaenge = b.y - a.y;
    } else {
        return false;
    }
    return true;
}

bool CMFenster::ZusatzMaszeFuerBreiteUndHoeheAutomatisch(double linienAbstand) {
    DeleteZusatzMasze();
    long minJ, maxJ, minK, maxK;
    GetMinMaxAchsIndizes(minJ, maxJ, minK, maxK);
    const int names[2] = {IDS_WINMAKRO_BREITE, IDS_WINMAKRO_HOEHE};
    for (int i = 0; i < 2; ++i) {
        CMZusatzMasz d;
        d.m_Name = WinMakroString(names[i]);
        CMKnoten a(minJ, minK), b = i == 0 ? CMKnoten(maxJ, minK) : CMKnoten(minJ, maxK);
        if (i == 0) {
            d.SetHorizontal(a, b);
        } else {
            d.SetVertikal(a, b);
        }
        d.m_dLinienAbstand = linienAbstand;
        if (!ZusatzMaszVerbinden(d)) throw CMException(15, d.m_Name);
        AddZusatzMasz(d);
    }
    return false;
}

bool CMFenster::EckpunktMaszeAnpassen(bool horizontal, int i, int j, double delta) {
    using namespace winmakro_masze;
    if (i < 1) return false;
    if (m_ZusatzMasze.empty()) return true;
    const double lo = horizontal ? m_Achsen.dGetPosVerti(i - 1) : m_Achsen.dGetPosHori(i - 1);
    const double hi = horizontal ? m_Achsen.dGetPosVerti(i) : m_Achsen.dGetPosHori(i);
    for (CMZusatzMasz& d : m_ZusatzMasze) {
        if (d.IsHorizonal() != horizontal || d.m_Knoten2.IsAufAchse()) continue;
        if (!d.IsEinseitig() && d.m_Knoten3.IsAufAchse()) continue;
        XY p1, p2, p3;
        GetKnotenKoordinate(d.m_Knoten1, p1);
        GetKnotenKoordinate(d.m_Knoten2, p2);
        GetKnotenKoordinate(d.m_Knoten3, p3);
        const double e = (d.m_dLaenge > -kEps ? 1.0 : -1.0) * delta;
        const double c1 = Coord(p1, horizontal), c2 = Coord(p2, horizontal), c3 = Coord(p3, horizontal);
        if (d.IsEinseitig()) {
            if (Within(c1, lo, hi) || Within(c2, lo, hi)) AddOffset(d.m_Knoten2, horizontal, e);
            continue;
        }
        if (Index(d.m_Knoten1, horizontal) == j) {
            AddOffset(d.m_Knoten2, horizontal, -e);
            AddOffset(d.m_Knoten3, horizontal, -e);
            return true;
        }
        if (Within(c2, lo, hi) && Within(c1, hi, hi)) AddOffset(d.m_Knoten2, horizontal, -e);
        if (Within(c3, lo, hi) && Within(c1, lo, lo)) AddOffset(d.m_Knoten3, horizontal, e);
    }
    return true;
}

CMZusatzMasz* CMFenster::ZusatzMaszAchsVerschiebungen() {
    using namespace winmakro_masze;
    if (m_ZusatzMasze.empty()) return nullptr;
    const size_t n = m_ZusatzMasze.size();
    std::vector<long> idx2(n, -1), idx3(n, -1);
    std::vector<CPolygon> formen;
    CPolygon U;
    double box[4];
    GetFluegelGrundformen(formen);
    if (!formen.empty()) bPolygoneAddieren(formen, U, 0.001, box);
    bool recorded = false;
    for (size_t i = 0; i < n; ++i) {
        CMZusatzMasz& d = m_ZusatzMasze[i];
        if (std::fabs(d.m_dLaenge) < kEps || !d.m_Knoten1.IsAufAchse() || d.m_Knoten2.IsAufAchse()) continue;
        if (!d.IsEinseitig() && d.m_Knoten3.IsAufAchse()) continue;
        XY p;
        GetKnotenKoordinate(d.m_Knoten2, p);
        idx2[i] = U.lFindePunkt(p, 0.01);
        if (d.IsZentrisch()) idx3[i] = idx2[i];
        recorded = recorded || idx2[i] >= 0;
    }
    for (CMZusatzMasz& d : m_ZusatzMasze) {
        if (std::fabs(d.m_dLaenge) < kEps) continue;
        const double D2 = d.IsEinseitig() ? d.m_dLaenge : -d.m_dLaenge / 2, D3 = d.m_dLaenge / 2;
        if (!d.m_Knoten1.IsAufAchse() || (!d.IsHorizonal() && !d.IsVertikal())) return &d;
        const bool h = d.IsHorizonal();
        const long a = Index(d.m_Knoten1, h);
        if (d.m_Knoten2.IsAufAchse() && !NeuenAchsAbstandSetzen(&d, a, Index(d.m_Knoten2, h), D2)) return &d;
        if (d.IsZentrisch() && d.m_Knoten3.IsAufAchse() && !NeuenAchsAbstandSetzen(&d, a, Index(d.m_Knoten3, h), D3)) {
            return &d;
        }
    }
    if (recorded) {
        GetFluegelGrundformen(formen);
        CPolygon U2;
        if (!formen.empty()) bPolygoneAddieren(formen, U2, 0.001, box);
        auto vertex = [&U2](long i) { return (i >= 0 && i < U2.lGetAnzahl()) ? XY{U2.GetX(i), U2.GetY(i)} : XY{0, 0}; };
        for (size_t i = 0; i < n; ++i) {
            if (idx2[i] < 0) continue;
            CMZusatzMasz& d = m_ZusatzMasze[i];
            XY q = vertex(idx2[i]), c;
            m_Achsen.GetPunkt(d.m_Knoten2, c);
            d.m_Knoten2.SetX(q.x - c.x);
            d.m_Knoten2.SetY(q.y - c.y);
            if (idx3[i] >= 0) {
                XY q3 = vertex(idx3[i]), c3;
                m_Achsen.GetPunkt(d.m_Knoten3, c3);
                d.m_Knoten3.SetX(c3.x - q3.x);
                d.m_Knoten3.SetY(c3.y - q3.y);
            }
        }
    }
    return nullptr;
}

bool CMFenster::NeuenAchsAbstandSetzen(CMZusatzMasz* d, long a, long b, double D) {
    if (!d || a == b || std::fabs(D) < 1e-6) return false;
    const bool h = d->IsHorizonal();
    const int count = h ? m_Achsen.iGetCntVerti() : m_Achsen.iGetCntHori();
    auto pos = [&](long i) { return h ? m_Achsen.dGetPosVerti(static_cast<int>(i)) : m_Achsen.dGetPosHori(static_cast<int>(i)); };
    auto fixed = [&](long i) { return h ? m_Achsen.IsVertiFest(static_cast<int>(i)) : m_Achsen.IsHoriFest(static_cast<int>(i)); };
    auto fix = [&](long i) { h ? m_Achsen.SetAchseVerti(static_cast<int>(i), true) : m_Achsen.SetAchseHori(static_cast<int>(i), true); };
    if (a >= 0 && a < count) fix(a);
    if (fixed(b)) return false;
    const double eff = D - (pos(b) - pos(a));
    double step = eff;
    if (std::fabs(eff) > 1e-6 && b - a > 1) {
        long free = 1;
        for (long m = a + 1; m < b; ++m) free += fixed(m) ? 0 : 1;
        if (free > 1) {
            step = eff / free;
            long k = 1;
            for (long m = a + 1; m < b; ++m) {
                if (fixed(m)) continue;
                AchseVerschieben(h, static_cast<int>(a), static_cast<int>(m), pos(m) - pos(a) + k * step, d->m_Name);
                ++k;
            }
        }
    }
    AchseVerschieben(h, static_cast<int>(a), static_cast<int>(b), D, d->m_Name);
    fix(b);
    return FluegelFormBeiwerteAnpassen(h, a, b, step);
}

CMZusatzMasz* CMFenster::ZusatzMaszRahmenEckenVerschiebungen(std::vector<CPolygon>& formen) {
    for (CMZusatzMasz& d : m_ZusatzMasze) {
        if (d.m_Knoten2.IsAufAchse() || (!d.IsEinseitig() && d.m_Knoten3.IsAufAchse())) continue;
        const double dist = d.IsEinseitig() ? d.m_dLaenge : std::fabs(d.m_dLaenge / 2);
        if (!d.m_Knoten1.IsAufAchse()) return &d;
        XY p1, p2, p3;
        GetKnotenKoordinate(d.m_Knoten1, p1);
        GetKnotenKoordinate(d.m_Knoten2, p2);
        GetKnotenKoordinate(d.m_Knoten3, p3);
        if (!d.IsHorizonal() && !d.IsVertikal()) return &d;
        const bool h = d.IsHorizonal();
        long i2 = -1;
        if (!RahmenEckpunktFangen(d.m_Knoten2, 0.1, i2)) return &d;
        double shift = dist;
        if (d.IsZentrisch() && winmakro_masze::Coord(p2, h) < winmakro_masze::Coord(p1, h) - 1e-6) shift = -dist;
        const CMKnoten ref = d.m_Knoten1;
        if (!RahmenEckpunktVerschieben(ref, i2, h ? shift : 0.0, h ? 0.0 : shift, formen)) return &d;
        if (d.IsZentrisch()) {
            long i3 = -1;
            if (!RahmenEckpunktFangen(d.m_Knoten3, 0.1, i3) || i3 == i2) return &d;
            shift = winmakro_masze::Coord(p3, h) < winmakro_masze::Coord(p1, h) + 1e-6 ? -dist : dist;
            if (!RahmenEckpunktVerschieben(ref, i3, h ? shift : 0.0, h ? 0.0 : shift, formen)) return &d;
        }
    }
    return nullptr;
}

bool CMFenster::AchseVerschieben(bool v, int a, int b, double D, const CString& name) {
    const double eps = 1e-6;
    if (a == b) return false;
    const double eff = m_Achsen.dGetEffVersch(v, a, b, D);
    if (std::fabs(eff) < eps) return true;
    const int count = v ? m_Achsen.iGetCntVerti() : m_Achsen.iGetCntHori();
    auto spacing = [&](int i) {
        if (i < 1 || i >= count) return 0.0;
        return v ? m_Achsen.dGetAchsAbstX(i) : m_Achsen.dGetAchsAbstY(i);
    };
    auto store = [&](int i, double d) { v ? m_Achsen.SetAchsAbstX(i, d) : m_Achsen.SetAchsAbstY(i, d); };
    const double d1 = spacing(b), d2 = spacing(b + 1);
    if (d1 > eps && d2 < eps) {
        if (d1 + eff < eps) throw CMException(22, name);
        EckpunktMaszeAnpassen(v, b, v ? b + 1 : b, eff);
        store(b, d1 + eff);
    } else if (d1 < eps && d2 > eps) {
        if (d2 - eff < eps) throw CMException(22, name);
        EckpunktMaszeAnpassen(v, b + 1, b, v ? -eff : eff);
        store(b + 1, d2 - eff);
    } else if (d1 > eps && d2 > eps) {
        if (v) {
            if (d1 + eff < eps || d2 - eff < eps) throw CMException(22, name);
            EckpunktMaszeAnpassen(true, b, b, eff);
            store(b, d1 + eff);
            store(b + 1, d2 - eff);
        } else {
            if (d1 + eff < eps) throw CMException(22, name);
            EckpunktMaszeAnpassen(false, b, b, eff);
            store(b, d1 + eff);
            if (d2 - eff < eps) throw CMException(22, name);
            EckpunktMaszeAnpassen(false, b + 1, b, eff);
            store(b + 1, d2 - eff);
        }
    } else if (v) {
        throw CMException(22, name);
    }
    return true;
}

bool CMFenster::FluegelFormBeiwerteAnpassen(bool v, long a, long b, double shift) {
    if (std::fabs(shift) < 1e-6 || m_Fluegel.empty()) return true;
    for (CMFensterSatz* s : m_Fluegel) {
        if (s && !s->FormBeiwerteAnpassen(v, m_Achsen, a, b, shift)) return false;
    }
    return true;
}

bool CMFenster::FluegelStichAnpassung(std::vector<CPolygon>&) {
    bool any = false;
    for (CMFensterSatz* s : m_Fluegel) {
        if (s && s->bStichAnpassen(*this)) any = true;
    }
    return any;
}

void CMFenster::AchsRasterOptimieren() {
    using winmakro_masze::Shift;
    long minJ, maxJ, minK, maxK;
    GetMinMaxAchsIndizes(minJ, maxJ, minK, maxK);
    // Without sashes nothing says which axes are in use: the grid stays as it is.
    if (m_Fluegel.empty()) return;
    if (minJ > 0 || minK > 0) {
        for (CMFensterSatz* s : m_Fluegel) {
            if (!s) continue;
            for (CMKnoten* k : {&s->m_Knoten1, &s->m_Knoten2, &s->m_KnotenAL, &s->m_KnotenAR}) {
                k->Set(k->J() - minJ, k->K() - minK);
            }
        }
        for (CMZusatzMasz& d : m_ZusatzMasze) {
            Shift(d.m_Knoten1, minJ, minK);
            Shift(d.m_Knoten2, minJ, minK);
            if (d.IsZentrisch()) Shift(d.m_Knoten3, minJ, minK);
        }
        for (CMBauteil& b : m_Rahmen.m_EinzelBauteile) {
            if (!b.IsRahmenteil()) continue;
            b.m_Knoten1.Set(b.m_Knoten1.J() - minJ, b.m_Knoten1.K() - minK);
            b.m_Knoten2.Set(b.m_Knoten2.J() - minJ, b.m_Knoten2.K() - minK);
        }
    }
    CMAchsen neu;
    neu.AddVerti(0.0);
    for (long j = minJ + 1; j <= maxJ; ++j) neu.AddVerti(m_Achsen.dGetAchsAbstX(static_cast<int>(j)));
    neu.AddHori(0.0);
    for (long k = minK + 1; k <= maxK; ++k) neu.AddHori(m_Achsen.dGetAchsAbstY(static_cast<int>(k)));
    m_Achsen = neu;
}

bool CMFenster::RahmenEckpunktFangen(const CMKnoten& k, double tol, long& index) {
    XY p;
    GetKnotenKoordinate(k, p);
    index = m_Rahmen.m_Grundform.lFindePunkt(p, tol);
    return index >= 0;
}
