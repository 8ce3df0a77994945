// The model of a free-form stair: outline, start and end edge, walking line with its options and
// the heights, built per stair kind from the click points and the parameter record.
#include <algorithm>
#include <cmath>

#include "OrbiKern.h"

namespace orbi {

Matrix4 Einheitsmatrix() {
    Matrix4 a;
    a.m[0] = a.m[5] = a.m[10] = a.m[15] = 1;
    return a;
}

Matrix4 DrehungZ(float w) {
    Matrix4 a = Einheitsmatrix();
    const float c = static_cast<float>(std::cos(double(w))), s = static_cast<float>(std::sin(double(w)));
    a.m[0] = c;
    a.m[1] = s;
    a.m[4] = -s;
    a.m[5] = c;
    return a;
}

namespace orbimodell_detail {

// The 3x3 minor of a without row r and column c.
double Minor(const float* m, int r, int c) {
    double v[9];
    int k = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (i != r && j != c) v[k++] = m[i * 4 + j];
    return v[0] * (v[4] * v[8] - v[5] * v[7]) - v[1] * (v[3] * v[8] - v[5] * v[6]) +
           v[2] * (v[3] * v[7] - v[4] * v[6]);
}

}  // namespace orbimodell_detail

Matrix4 Inverse(const Matrix4& a, float* determinante) {
    double cof[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            cof[i * 4 + j] = (((i + j) & 1) ? -1.0 : 1.0) * orbimodell_detail::Minor(a.m, i, j);
    double det = 0;
    for (int j = 0; j < 4; ++j) det += a.m[j] * cof[j];
    if (determinante) *determinante = static_cast<float>(det);
    const double k = det == 0 ? 0.0 : 1.0 / det;
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[j * 4 + i] = static_cast<float>(cof[i * 4 + j] * k);
    return r;
}

Point3 Transformiere3(Point3 p, const Matrix4& a) {
    const float* m = a.m;
    const float w = p.x * m[3] + p.y * m[7] + p.z * m[11] + m[15];
    const float k = w == 0 ? 0.0f : 1.0f / w;
    return {(p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12]) * k,
            (p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13]) * k,
            (p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14]) * k};
}

Point2 Transformiere2(Point2 p, const Matrix4& a) {
    const float* m = a.m;
    const float w = p.x * m[3] + p.y * m[7] + m[15];
    if (std::fabs(w) <= 1e-15f) return p;
    return {(p.x * m[0] + p.y * m[4] + m[12]) / w, (p.x * m[1] + p.y * m[5] + m[13]) / w};
}

bool GetBaseFrame(COrbiStairGen& g, Point2& origin, Point2& laenge, Point2& breite) {
    OrbiWerte& v = g.m_Vals;
    if (std::fabs(v.RefLaenge) < 1e-5f) v.RefLaenge = KindRefLaenge(v.Treppenform);
    if (std::fabs(v.RefBreite) < 1e-5f) v.RefBreite = KindRefBreite(v.Treppenform);
    origin = g.m_ClickPnts.empty() ? Point2{} : Point2{g.m_ClickPnts[0].x, g.m_ClickPnts[0].y};
    laenge = {v.RefLaenge, 0};
    breite = {0, v.RefBreite};
    if (g.m_ClickPnts.size() >= 2) {
        const Point2 d = Point2{g.m_ClickPnts[1].x, g.m_ClickPnts[1].y} - origin;
        if (Laenge(d) > 1e-5f) {
            const Point2 u = Einheit(d);
            laenge = u * v.RefLaenge;
            breite = LinksNormale(u) * v.RefBreite;
        }
    }
    return v.Treppenform < 5;
}

void MeasureClicks(const COrbiStairGen& g, float& breite, float& laenge) {
    const auto& c = g.m_ClickPnts;
    const int32_t kind = g.m_Vals.Treppenform;
    laenge = KindRefLaenge(kind);
    breite = KindRefBreite(kind);
    if (c.size() >= 2) laenge = Abstand({c[0].x, c[0].y}, {c[1].x, c[1].y});
    if (c.size() >= 3) {
        const Point2 a{c[0].x, c[0].y}, b{c[1].x, c[1].y}, p{c[2].x, c[2].y};
        const float l = Abstand(a, b);
        breite = l > 0 ? Kreuz(b - a, p - a) / l : 0.0f;
    }
}

namespace orbimodell_detail {

float SignierteFlaeche(const std::vector<Point2>& k) {
    float s = 0;
    for (size_t i = 0; i < k.size(); ++i) s += Kreuz(k[i], k[(i + 1) % k.size()]);
    return s;
}

bool Ungefaltet(std::vector<Point2> k, const std::vector<OrbiPntEdit>& edits) {
    for (size_t i = 0; i < k.size() && i < edits.size(); ++i) k[i] = k[i] + edits[i].pnt;
    const size_t n = k.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j + 1 == n) continue;
            const Point2 a = k[i], b = k[i + 1], c = k[j], d = k[(j + 1) % n];
            const float den = Kreuz(b - a, d - c);
            if (den == 0) continue;
            const float t = Kreuz(d - c, a - c) / den, u = Kreuz(b - a, a - c) / den;
            if (t > 1e-5f && t < 1 - 1e-5f && u > 1e-5f && u < 1 - 1e-5f) return false;
        }
    return true;
}

OrbiLaufPnt Lauf(Point2 p) {
    OrbiLaufPnt l;
    l.pos = p;
    return l;
}

// Kinds 0 to 4: fixed figures in the base frame.
void FesteForm(COrbiStairGen& g, OrbiStairModel& m, Point2 O, Point2 D, Point2 W) {
    OrbiWerte& v = g.m_Vals;
    const float L = Laenge(D), M = Laenge(W);
    const Point2 d = Einheit(D), w = Einheit(W);
    const int32_t kind = v.Treppenform;
    auto& lp = m.LaufPnts;
    auto& k = m.Kontur;
    if (kind == 0) {
        lp = {Lauf(O + W / 2), Lauf(O + W / 2 + D)};
        k = {O, O + D, O + D + W, O + W};
        m.nAntrittIdx = 3;
        m.nAustrittIdx = 1;
        return;
    }
    float& f = v.Antrittsbreite;
    float& e = v.Laufbreite2;
    if (kind <= 2) {
        if (L < e) e = L / 2;
        if (f > M) f = M / 2;
        const Point2 p0 = O + w * (f / 2), p1 = p0 + D - d * (e / 2), p2 = O + D + W - d * (e / 2);
        lp = {Lauf(p0), Lauf(p1), Lauf(p2)};
        if (kind == 2) lp[1].bWendeln = 1;
        k = {O, O + D, O + D + W, O + D + W - d * e, O + D - d * e + w * f, O + w * f};
        m.nAntrittIdx = 5;
        m.nAustrittIdx = 2;
        return;
    }
    float& gl = v.Laufbreite3;
    if (L < gl + 0.1f) gl = 0.4f * L;
    if (M < f + e + 0.1f) e = f = M / 3;
    const Point2 p0 = O + w * (f / 2), p1 = p0 + D - d * (gl / 2);
    const Point2 p2 = O + D + W - d * (gl / 2) - w * (e / 2), p3 = O + W - w * (e / 2);
    lp = {Lauf(p0), Lauf(p1), Lauf(p2), Lauf(p3)};
    if (kind == 3) {
        lp[1].bPodest = 1;
        lp[1].fPodestVor = lp[1].fPodestNach = gl / 2;
    } else {
        lp[1].bWendeln = lp[2].bWendeln = 1;
    }
    k = {O, O + D, O + D + W, O + W, O + W - w * e, O + D - d * gl + W - w * e, O + D - d * gl + w * f,
         O + w * f};
    m.nAntrittIdx = 7;
    m.nAustrittIdx = 3;
}

float AbsSinus(Point2 a, Point2 b) { return std::fabs(Kreuz(Einheit(a), Einheit(b))); }

// Kinds 6 and 7 put their landings on the band's walking line.
void PodesteAusSegmenten(COrbiStairGen& g, OrbiStairModel& m) {
    auto& lp = m.LaufPnts;
    const int32_t kind = g.m_Vals.Treppenform;
    for (size_t i = 0; i < lp.size() && i < g.m_Segs.size(); ++i) {
        const OrbiStairSeg& s = g.m_Segs[i];
        if (kind == 6) {
            lp[i].bWendeln = 0;
            lp[i].bPodest = (i % 2) == 1;
            lp[i].fPodestVor = s.fPodest1 / 2;
            lp[i].fPodestNach = s.fPodest2 / 2;
            continue;
        }
        lp[i].bWendeln = s.bWendeln;
        lp[i].bPodest = s.bPodest;
        if (!s.bPodest || i == 0 || i + 1 >= lp.size()) continue;
        lp[i].fPodestVor = s.fPodest1 / 2 * AbsSinus(lp[i - 1].pos - lp[i].pos, lp[i + 1].pos - lp[i].pos);
        if (i + 2 < lp.size())
            lp[i].fPodestNach =
                s.fPodest2 / 2 * AbsSinus(lp[i].pos - lp[i + 1].pos, lp[i + 2].pos - lp[i + 1].pos);
    }
}

void FreiesPolygon(COrbiStairGen& g, OrbiStairModel& m) {
    auto& lp = m.LaufPnts;
    for (size_t i = 0; i < lp.size() && i < g.m_Segs.size(); ++i) {
        OrbiStairSeg& s = g.m_Segs[i];
        lp[i].bWendeln = s.bWendeln;
        lp[i].bPodest = s.bPodest;
        lp[i].fPodestVor = s.fPodestVor;
        lp[i].fPodestNach = s.fPodestNach;
        if (s.bBogen && i + 1 < lp.size()) {
            const float dist = Abstand(lp[i].pos, lp[i + 1].pos);
            if (dist > 2 * s.fRadius) s.fRadius = dist;
            lp[i].fRadius = s.fRadius;
        } else {
            s.fRadius = 0;
            lp[i].fRadius = 0;
        }
        lp[i].bWinkel = s.bWinkel;
        lp[i].fWinkel = s.fWinkel;
    }
}

}  // namespace orbimodell_detail

void FillConstruction(COrbiStairGen& g, OrbiConstruction& m) {
    OrbiWerte& v = g.m_Vals;
    m = OrbiStairModel{};
    m.fUntertritt = v.StufenUeberlappung;
    if (!g.m_bAuftrittFix && !g.m_bSchrittmassFix && !g.m_bSteigungFix) g.m_bAnzFix = 1;
    m.nAnzSteigungen = v.AnzSteigAuto ? 0u : (g.m_bAnzFix ? uint32_t(std::max(v.AnzSteig, 0)) : 0u);
    m.fAuftritt = g.m_bAuftrittFix ? v.SollAuftritt : 0.0f;
    m.fSteigung = g.m_bSteigungFix ? v.SollSteigung : 0.0f;
    m.fSchrittmass = g.m_bSchrittmassFix ? v.SollSchrittmass : 0.0f;
    m.fMinAuftritt = v.MinAuftritt;
    m.nAnzVals = uint32_t(std::max(v.AnzSteig, 0));
    m.fAuftrittVals = v.Auftritt;
    m.fSchrittmassVals = v.Schrittmass;
    m.fSteigungVals = v.Steigung;
    m.bStartFix = v.StartFix;
    m.bEndeFix = v.EndeFix;
    m.bAustrittstufe = v.MitAustrittstufe;
    m.fAustrittstufeBreite = v.AustrittstufeBreite;
    m.bKonturEditierbar = v.KonturEditierbar;
    m.bLaufEditierbar = v.LaufEditierbar;
    m.bStufenEditierbar = v.StufenEditierbar;
    m.fWangenAbstand = v.WangenBzwUnterbauDH;
    if (m.fWangenAbstand == 0 && v.Reserve452 != 0 && v.Reserve456 != 0) m.fWangenAbstand = 0.001f;

    m.fZUnten = v.NivUntenAuto ? 0.0f : v.NivUnten;
    m.fZOben = v.NivObenAuto ? v.Hoehe : v.NivOben;
    if (m.fZOben - m.fZUnten < 0.1f) m.fZUnten = m.fZOben - 0.1f;
    v.NivUnten = m.fZUnten;
    v.NivOben = m.fZOben;

    m.KonturEdits = g.m_KonturEdits;
    m.LaufEdits = g.m_LaufEdits;
    m.StufenEdits = g.m_StufenEdits;
}

bool BuildModel(COrbiStairGen& g, OrbiStairModel& m) {
    using namespace orbimodell_detail;
    FillConstruction(g, m);
    OrbiWerte& v = g.m_Vals;
    Point2 O, D, W;
    GetBaseFrame(g, O, D, W);
    if (!g.m_bClickPntsFinal) {
        v.Laufbreite3 = KindLaufbreite3(v.Treppenform);
        v.Antrittsbreite = v.Laufbreite2 = v.RefBreite;
    }

    bool ok = true;
    const int32_t kind = v.Treppenform;
    if (kind < 5) {
        FesteForm(g, m, O, D, W);
    } else if (kind < 8) {
        ok = BandOutline(g, m);
        if (kind >= 6) PodesteAusSegmenten(g, m);
    } else {
        ok = MarkerOutline(g, m, nullptr, nullptr);
        FreiesPolygon(g, m);
    }

    const int32_t n = static_cast<int32_t>(m.Kontur.size());
    // An outline folded over itself by the user's point edits gives no usable stair.
    if (ok && !Ungefaltet(m.Kontur, m.KonturEdits)) ok = false;
    if (n > 0 && SignierteFlaeche(m.Kontur) < 0) {
        std::reverse(m.Kontur.begin(), m.Kontur.end());
        m.nAntrittIdx = n - 1 - m.nAntrittIdx - m.nAntrittCnt;
        m.nAustrittIdx = n - 1 - m.nAustrittIdx - m.nAustrittCnt;
        if (m.nAntrittIdx < 0) m.nAntrittIdx += n;
        if (m.nAustrittIdx < 0) m.nAustrittIdx += n;
    }
    return ok;
}

bool MarkerOutline(COrbiStairGen& g, OrbiStairModel& m, int32_t* nLauf, bool* komplett) {
    m.nAntrittIdx = m.nAntrittCnt = m.nAustrittIdx = m.nAustrittCnt = 0;
    m.Kontur.clear();
    m.LaufPnts.clear();
    if (nLauf) *nLauf = 0;
    if (komplett) *komplett = false;
    bool startGesehen = false, endeGesehen = false, startLaeuft = false, endeLaeuft = false;
    int32_t w = 0;
    auto laufEnde = [&] {
        if (startLaeuft) startGesehen = true;
        if (endeLaeuft) endeGesehen = true;
        startLaeuft = endeLaeuft = false;
    };
    for (const OrbiClickPnt& c : g.m_ClickPnts) {
        const Point2 p{c.x, c.y};
        switch (c.nPos) {
        case 2:
            if (w > 0) return false;
            laufEnde();
            m.Kontur.push_back(p);
            break;
        case 3:
            if (w > 0 || endeLaeuft || (startGesehen && !startLaeuft)) return false;
            if (!startLaeuft) m.nAntrittIdx = static_cast<int32_t>(m.Kontur.size());
            startLaeuft = true;
            ++m.nAntrittCnt;
            m.Kontur.push_back(p);
            break;
        case 4:
            if (w > 0 || startLaeuft || (endeGesehen && !endeLaeuft)) return false;
            if (!endeLaeuft) m.nAustrittIdx = static_cast<int32_t>(m.Kontur.size());
            endeLaeuft = true;
            ++m.nAustrittCnt;
            m.Kontur.push_back(p);
            break;
        case 5:
            if (!(startGesehen || startLaeuft) || !(endeGesehen || endeLaeuft)) return false;
            m.LaufPnts.push_back(orbimodell_detail::Lauf(p));
            ++w;
            break;
        default:
            return false;
        }
    }
    laufEnde();
    const size_t soll = std::max<size_t>(w > 0 ? size_t(w - 1) : 0, 1);
    while (g.m_Segs.size() < soll) {
        OrbiStairSeg s;
        s.bWendeln = 1;
        g.m_Segs.push_back(s);
    }
    if (nLauf) *nLauf = w;
    if (komplett) *komplett = w > 0 && startGesehen && endeGesehen && m.LaufPnts.size() > 1;
    return true;
}

}  // namespace orbi
