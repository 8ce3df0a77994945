// A sash's outline from the cell the window leaves it, the grouping of its edges into frame
// members, the members' axes and the outer and inner frame outlines.
#include <cmath>

#include "MException.h"
#include "MFensterSatz.h"
#include "RahmenAchsen.h"

namespace winmakro_rahmenpolygon {

constexpr double kPi = 3.14159265358979323846;

// Outline moved edge by edge by d (to the right of each edge, outwards), corners repaired.
bool Versetzen(const CPolygon& src, const std::vector<double>& d, CPolygon& out) {
    if (!src.GetOffsetPolyMitVariablenAbstaenden(d.data(), out, false)) return false;
    return out.EckenSanieren(1e-6, false);
}

}  // namespace winmakro_rahmenpolygon

long CMFensterSatz::RahmenSegmenteZusammenfassen(double L, double A, CPolygon& P, int kind) {
    const long n = P.lGetAnzahl();
    if (n < 1 || kind < 1) return -1;
    std::vector<double> dir(static_cast<size_t>(n));
    std::vector<bool> merge(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        P.SetFlag(i, 0);
        double d = P.GetKantenWinkel(i) * 180.0 / winmakro_rahmenpolygon::kPi;
        dir[static_cast<size_t>(i)] = d < -1e-6 ? d + 360.0 : d;
    }
    for (long i = 0; i < n; ++i) {
        long prev = i == 0 ? n - 1 : i - 1, next = i == n - 1 ? 0 : i + 1;
        double in = dir[static_cast<size_t>(i)] - dir[static_cast<size_t>(prev)];
        double out = dir[static_cast<size_t>(next)] - dir[static_cast<size_t>(i)];
        if (in < -1e-6) in += 360.0;
        if (out < -1e-6) out += 360.0;
        const double len = P.GetLaengeXY(i);
        const double c = std::cos(dir[static_cast<size_t>(i)] * winmakro_rahmenpolygon::kPi / 180.0);
        merge[static_cast<size_t>(i)] = (A > in || A > out) && L > len && std::fabs(c) > 1e-6;
    }
    long c = 0, lo = 1000000, hi = 0;
    for (long i = 0; i < n; ++i) {
        long nr;
        if (merge[static_cast<size_t>(i)]) {
            nr = c;
        } else {
            nr = merge[static_cast<size_t>(i == 0 ? n - 1 : i - 1)] ? c + 1 : c;
            c = nr + 1;
        }
        P.SetFlag(i, nr);
        lo = std::min(lo, nr);
        hi = std::max(hi, nr);
    }
    if (lo >= 1) {
        for (long i = 0; i < n; ++i) P.SetFlag(i, P.GetFlag(i) - lo);
        return hi - lo + 1;
    }
    return hi + 1;
}

bool CMFensterSatz::BerechneRahmenPolygon(double L, double A, CMFensterSatz& F, CPolygon& C, long) {
    const long n = C.lGetAnzahl();
    if (n < 1) return false;
    CPolygon P = C;
    const long m = RahmenSegmenteZusammenfassen(L, A, P, static_cast<int>(m_lForm));
    if (m < 0) return false;
    while (static_cast<long>(m_RahmenBauteile.size()) < m) m_RahmenBauteile.push_back(m_RahmenDefaults);
    std::vector<double> d(static_cast<size_t>(n), 0.0);
    const CPolygon& fo = F.m_Grundform;
    for (long i = 0; i < n; ++i) {
        XY p1, p2;
        C.GetKante(i, p1, p2);
        if (std::hypot(p2.x - p1.x, p2.y - p1.y) < 1e-6) continue;
        long f = -1;
        for (long j = 0; j < fo.lGetAnzahl() && f < 0; ++j) {
            XY q1, q2;
            fo.GetKante(j, q1, q2);
            if (KanteLiegtAufKante(p1, p2, q1, q2)) f = fo.GetFlag(j);
        }
        CMBauteil* own = GetBauteilPtr(P, i);
        double& di = d[static_cast<size_t>(i)];
        if (f >= 0 && f < static_cast<long>(F.m_RahmenBauteile.size())) {
            if (CMBauteil* fm = F.GetRahmenBauteilPtr(f)) di = own ? own->m_dUeberschlag - fm->m_dBreite : -fm->m_dBreite;
            continue;
        }
        CMStrecke edge;
        edge.SetPunkte(p1, p2);
        const CMBauteil* single = nullptr;
        for (const CMBauteil& s : F.m_EinzelBauteile) {
            CMStrecke axis;
            if (s.GetAchspunkte(axis) && axis.IsUeberlagerung(edge)) {
                single = &s;
                break;
            }
        }
        if (single) {
            di = own ? own->m_dUeberschlag - single->m_dBreite / 2 : -single->m_dBreite / 2;
        } else if (f < 0 && own) {
            di = own->m_dUeberschlag;
        }
    }
    m_Grundform.Delete();
    if (m_bTuerElement) d[0] -= m_RahmenDefaults.m_dUeberschlag;
    if (!C.GetOffsetPolyMitVariablenAbstaenden(d.data(), m_Grundform, false)) return false;
    if (!m_Grundform.EckenSanieren(1e-6, false)) return false;
    if (RahmenSegmenteZusammenfassen(L, A, m_Grundform, static_cast<int>(m_lForm)) < 0) return false;
    m_Grundform.EckenSanieren(0.0001, false);
    return true;
}

CMBauteil* CMFensterSatz::RahmenBauteilSichern(long i, void (*onNew)(CMFensterSatz&)) {
    CMBauteil* m = GetBauteilPtr(m_Grundform, i);
    if (!m) {
        m_RahmenBauteile.push_back(m_RahmenDefaults);
        if (onNew) onNew(*this);
        m = GetBauteilPtr(m_Grundform, i);
    }
    if (!m) throw CMException(10);
    m_Grundform.SetAbst(i, m->m_dBreite);
    return m;
}

bool CMFensterSatz::ErzeugeRahmenBauteile() {
    if (!m_bMitRahmen) {
        m_RahmenBauteile.clear();
        m_EinzelBauteile.clear();
        return true;
    }
    const long n = m_Grundform.lGetAnzahl();
    if (n < 3) return false;
    for (long i = 0; i < n; ++i) RahmenBauteilSichern(i, nullptr);
    CPolygon O = m_Grundform, I;
    ErzeugeRahmenInnenPolygon(false, I);
    RahmenAchsenErzeugen(O, I, static_cast<long>(m_RahmenBauteile.size()),
                         [this](long k) { return GetRahmenBauteilPtr(k); });
    return true;
}

double CMFensterSatz::GetAbstandZurRahmenAussenSeite(long edge) {
    CMBauteil* m = GetBauteilPtr(m_Grundform, edge);
    double sum = 0.0;
    // A loop in the links would never end: no walk is longer than the list.
    long steps = 0;
    for (CMBauteil* p = m ? GetEinzelBauteilPtr(m->m_lNaechstesZusatzteil) : nullptr;
         p && steps <= static_cast<long>(m_EinzelBauteile.size()); p = GetEinzelBauteilPtr(p->m_lNaechstesZusatzteil), ++steps) {
        sum += p->m_dBreite;
    }
    return sum;
}

double CMFensterSatz::GetAbstandZurRahmenInnenSeite(bool mitInnenteilen, long edge) {
    CMBauteil* m = GetBauteilPtr(m_Grundform, edge);
    if (!m) return 0.0;
    double sum = m->m_dBreite;
    if (!mitInnenteilen || m->m_lArt == CMBauteil::ZUSATZ_INNEN) return sum;
    long steps = 0;
    for (CMBauteil* p = GetEinzelBauteilPtr(m->m_lNaechstesZusatzteil);
         p && p->IsZusatzteilInnen() && steps <= static_cast<long>(m_EinzelBauteile.size());
         p = GetEinzelBauteilPtr(p->m_lNaechstesZusatzteil), ++steps) {
        sum += p->m_dBreite;
    }
    return sum;
}

bool CMFensterSatz::ErzeugeRahmenAussenPolygon(CPolygon& out) {
    const long n = m_Grundform.lGetAnzahl();
    if (n < 3) return false;
    std::vector<double> d(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) d[static_cast<size_t>(i)] = GetAbstandZurRahmenAussenSeite(i);
    if (!winmakro_rahmenpolygon::Versetzen(m_Grundform, d, out)) throw CMException(12);
    return true;
}

bool CMFensterSatz::ErzeugeRahmenAussenPolygon(CPolygon& out, long edge) {
    const long n = m_Grundform.lGetAnzahl();
    if (n < 3) return false;
    std::vector<double> d(static_cast<size_t>(n), 0.0);
    if (edge >= 0 && edge < n) d[static_cast<size_t>(edge)] = GetAbstandZurRahmenAussenSeite(edge);
    if (!winmakro_rahmenpolygon::Versetzen(m_Grundform, d, out)) throw CMException(12);
    return true;
}

bool CMFensterSatz::ErzeugeRahmenInnenPolygon(bool mitInnenteilen, CPolygon& out) {
    const long n = m_Grundform.lGetAnzahl();
    if (n < 3) return false;
    std::vector<double> d(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) d[static_cast<size_t>(i)] = -GetAbstandZurRahmenInnenSeite(mitInnenteilen, i);
    if (!winmakro_rahmenpolygon::Versetzen(m_Grundform, d, out)) throw CMException(12);
    return true;
}
