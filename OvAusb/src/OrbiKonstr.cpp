// The construction of a free-form stair: the user's point edits applied, the two side lines on
// which the steps end (the outline's side chains and their copies moved inward), and the walking
// line trimmed to the start and end edge and cut into ways and corners with running distances.
#include <cmath>

#include "OrbiKern.h"

namespace orbi {

int32_t LinienSchnitt(Point2 a, Point2 b, Point2 c, Point2 e, float& t, float& s) {
    const Point2 d1 = b - a, d2 = e - c;
    const float den = Kreuz(d1, d2);
    t = s = 0;
    if (den == 0) return 0;
    const Point2 w = a - c;
    t = Kreuz(d2, w) / den;
    s = Kreuz(d1, w) / den;
    return den > 0 ? -1 : 1;
}

bool LinienSchnittGenau(Point2 a, Point2 b, Point2 c, Point2 e, float& s, float& t, Point2& p) {
    const double d1x = double(b.x) - a.x, d1y = double(b.y) - a.y;
    const double d2x = double(e.x) - c.x, d2y = double(e.y) - c.y;
    const double den = d1x * d2y - d1y * d2x;
    if (std::fabs(den) <= 1e-10) return false;
    const double wx = double(a.x) - c.x, wy = double(a.y) - c.y;
    const double ss = (d2x * wy - d2y * wx) / den, tt = (d1x * wy - d1y * wx) / den;
    s = static_cast<float>(ss);
    t = static_cast<float>(tt);
    p = {static_cast<float>(a.x + ss * d1x), static_cast<float>(a.y + ss * d1y)};
    return true;
}

namespace orbikonstr_detail {

constexpr float kPi = 3.14159265f;

void SeitenPunkte(OrbiStairConstr& c, const std::vector<Point2>* ref, int32_t a, int32_t a2, int32_t b,
                  int32_t b2) {
    const int32_t n = int32_t(c.nKontur);
    const int32_t nL = b2 < a ? a - b2 + 3 : n + a - b2 + 3;
    const int32_t nR = a2 < b ? b - a2 + 3 : n + b - a2 + 3;
    c.SeiteL.assign(size_t(nL), OrbiSeitenPnt{});
    c.SeiteR.assign(size_t(nR), OrbiSeitenPnt{});
    auto setze = [&](OrbiSeitenPnt& s, int32_t idx) {
        s.pos = c.Model.Kontur[size_t(idx)];
        s.nKonturIdx = idx;
        s.orig = ref && size_t(idx) < ref->size() ? (*ref)[size_t(idx)] : s.pos;
    };
    for (int32_t i = 1, k = a; i <= nL - 2; ++i, k = k == 0 ? n - 1 : k - 1) setze(c.SeiteL[size_t(i)], k);
    for (int32_t i = 1, k = a2; i <= nR - 2; ++i, k = k + 1 == n ? 0 : k + 1) setze(c.SeiteR[size_t(i)], k);
}

// Moves one side's inner points inward by B; vorzeichen +1 on the left side, -1 on the right.
void Einruecken(std::vector<OrbiSeitenPnt>& s, float B, float vorzeichen) {
    const size_t n = s.size();
    float o = 0;
    Point2 nPrev;
    for (size_t i = 1; i + 1 < n; ++i) {
        s[i].fDist = o;
        Point2 nn;
        float wl = 0;
        if (i + 2 < n) {
            const Point2 w = s[i + 1].pos - s[i].pos;
            wl = Laenge(w);
            if (wl > 0) nn = RechtsNormale(w) * (B / wl * vorzeichen);
        }
        if (i == 1) {
            s[i].innen = s[i].pos + nn;
        } else if (i + 2 == n) {
            s[i].innen = s[i].pos + nPrev;
        } else {
            float t, u;
            Point2 x;
            const Point2 a0 = s[i - 1].pos + nPrev, a1 = s[i].pos + nPrev;
            const Point2 b0 = s[i].pos + nn, b1 = s[i + 1].pos + nn;
            s[i].innen = LinienSchnittGenau(a0, a1, b0, b1, t, u, x) ? x : s[i].pos;
        }
        nPrev = nn;
        o += wl;
    }
}

bool LaufVorbereiten(OrbiStairConstr& c, int32_t a, int32_t b) {
    auto& lp = c.LaufPnts;
    lp = c.Model.LaufPnts;
    const size_t n = lp.size();
    for (size_t i = 0; i + 1 < n; ++i)
        if (Laenge2(lp[i + 1].pos - lp[i].pos) < 1e-4f) return false;
    lp[0].bWendeln = lp[0].bPodest = 0;
    const OrbiLaufPnt letzt = lp[n - 1];
    lp[n - 1] = OrbiLaufPnt{};
    lp[n - 1].pos = letzt.pos;
    lp[n - 1].bWendeln = letzt.bWendeln;

    const auto& k = c.Model.Kontur;
    const size_t nk = k.size();
    float t, s;
    if (!LinienSchnitt(lp[0].pos, lp[1].pos, k[size_t(a)], k[(size_t(a) + 1) % nk], t, s)) return false;
    const Point2 erster = lp[0].pos + (lp[1].pos - lp[0].pos) * t;
    if (!LinienSchnitt(lp[n - 2].pos, lp[n - 1].pos, k[size_t(b)], k[(size_t(b) + 1) % nk], t, s)) return false;
    lp[n - 1].pos = lp[n - 2].pos + (lp[n - 1].pos - lp[n - 2].pos) * t;
    lp[0].pos = erster;
    if (Laenge2(lp[n - 1].pos - lp[0].pos) < 1e-4f) return false;

    for (size_t i = 0; i < n; ++i) {
        if (lp[i].bWinkel && std::fabs(lp[i].fWinkel) >= 1.5707964f) lp[i].bWinkel = 0, lp[i].fWinkel = 0;
        if (!lp[i].bWinkel) lp[i].fWinkel = 0;
        if (i + 1 == n || Abstand(lp[i].pos, lp[i + 1].pos) >= 2 * std::fabs(lp[i].fRadius)) lp[i].fRadius = 0;
    }
    for (size_t i = 0; i < n; ++i) {
        if (!lp[i].bPodest) continue;
        lp[i].bWendeln = 0;
        if (i == 0 || lp[i].fPodestVor > Abstand(lp[i - 1].pos, lp[i].pos) || lp[i - 1].bPodest)
            lp[i].fPodestVor = 0;
        if (i + 2 < n) {
            lp[i + 1].bWendeln = 0;
            if (lp[i].fPodestNach > Abstand(lp[i].pos, lp[i + 1].pos) || lp[i + 1].bPodest) lp[i].fPodestNach = 0;
        } else {
            lp[i].fPodestNach = 0;
        }
    }
    for (size_t i = 0; i + 1 < n; ++i)
        if (!lp[i].bPodest) return true;
    return false;
}

int32_t Naechster(const std::vector<OrbiSeitenPnt>& s, Point2 p) {
    int32_t best = 0;
    float d = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float x = Laenge2(s[i].pos - p);
        if (i == 0 || x < d) best = int32_t(i), d = x;
    }
    return best;
}

Point2 Fusspunkt(Point2 x, Point2 p, Point2 dir) { return p + dir * Skalar(x - p, dir); }

void Ecke(OrbiStairConstr& c, size_t i) {
    OrbiLaufStueck& st = c.Stuecke[i];
    const Point2 h = -c.Stuecke[i - 1].dir, g = st.dir;
    if (std::fabs(Kreuz(g, h)) < 1e-7f) {
        st.bEckBogen = st.bEckPodest = 0;
        return;
    }
    Point2 f = Einheit(h + g);
    if (st.bLinks) f = -f;
    st.Ecke.winkelhalbierende = f;
    SchnittStufeSeitenKurz(c, st.pos, f, false, st.Ecke.TrefferL, st.Ecke.TrefferR);
    const OrbiTreffer& innen = st.bLinks ? st.Ecke.TrefferL : st.Ecke.TrefferR;
    if (!innen.bOk) {
        st.bEckBogen = st.bEckPodest = 0;
        return;
    }
    st.Ecke.mitte = innen.pntAussen;
    st.Ecke.radius = Abstand(st.Ecke.mitte, Fusspunkt(st.Ecke.mitte, st.pos, st.dir));
    float fg = Skalar(f, g);
    fg = fg > 1 ? 1 : (fg < -1 ? -1 : fg);
    st.Ecke.winkel = kPi - 2 * static_cast<float>(std::acos(double(fg)));
    st.Ecke.start = Fusspunkt(st.Ecke.mitte, st.pos, c.Stuecke[i - 1].dir);
    st.Ecke.end = Fusspunkt(st.Ecke.mitte, st.pos, st.dir);
    c.Stuecke[i - 1].Weg.end = st.Ecke.start;
    st.Weg.start = st.Ecke.end;
    st.Ecke.len = st.bEckPodest ? 2 * Abstand(st.Ecke.end, st.pos) : std::fabs(st.Ecke.winkel) * st.Ecke.radius;
}

void Bogen(const OrbiStairConstr& c, OrbiWeg& w, float fRadius) {
    const float R = std::fabs(fRadius);
    const Point2 ch = w.end - w.start;
    const float h2 = R * R - Laenge2(ch) / 4;
    const float s = h2 > 0 ? std::sqrt(h2) : 0.0f;
    const Point2 nrm = Einheit(fRadius < 0 ? RechtsNormale(ch) : LinksNormale(ch));
    w.bBogen = 1;
    w.radius = fRadius;
    w.mitte = (w.start + w.end) / 2 + nrm * s;
    float cs = Skalar(EinheitZwischen(w.mitte, w.end), EinheitZwischen(w.mitte, w.start));
    cs = cs > 1 ? 1 : (cs < -1 ? -1 : cs);
    w.winkel = static_cast<float>(std::acos(double(cs)));
    w.len = w.winkel * R;
    // The arc bulges away from its centre; across its middle the step line runs parallel to
    // the chord's right normal.
    const Point2 scheitel = w.mitte - nrm * R;
    SchnittStufeSeitenKurz(c, scheitel, Einheit(RechtsNormale(ch)), false, w.TrefferL, w.TrefferR);
}

bool Stuecke(OrbiStairConstr& c) {
    const size_t n = c.LaufPnts.size();
    auto& st = c.Stuecke;
    st.assign(n, OrbiLaufStueck{});
    for (size_t i = 0; i < n; ++i) {
        st[i].nLaufPnt = int32_t(i);
        st[i].pos = c.LaufPnts[i].pos;
        st[i].Weg.start = st[i].pos;
        if (i + 1 < n) {
            const Point2 d = c.LaufPnts[i + 1].pos - st[i].pos;
            st[i].len = Laenge(d);
            st[i].dir = st[i].len != 0 ? d / st[i].len : d;
            st[i].Weg.end = c.LaufPnts[i + 1].pos;
        } else {
            st[i].dir = st[i - 1].dir;
            st[i].Weg.end = st[i].pos;
        }
        if (i > 0 && i + 1 < n) st[i].bLinks = Kreuz(st[i - 1].dir, st[i].dir) > 0;
        st[i].nNaechsteL = Naechster(c.SeiteL, st[i].pos);
        st[i].nNaechsteR = Naechster(c.SeiteR, st[i].pos);
    }
    for (size_t i = 1; i + 1 < n; ++i) {
        const OrbiLaufPnt &p = c.LaufPnts[i], &v = c.LaufPnts[i - 1];
        if (p.bPodest || v.bPodest) continue;
        st[i].bEckBogen = p.bWendeln;
        st[i].bEckPodest = !p.bWendeln;
        if (st[i].bEckBogen && (p.fRadius != 0 || v.fRadius != 0)) {
            st[i].bEckBogen = 0;
            st[i].bEckPodest = 0;
            st[i].Ecke = OrbiEcke{};
            continue;
        }
        Ecke(c, i);
    }
    float D = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        OrbiWeg& w = st[i].Weg;
        if (c.LaufPnts[i].fRadius != 0)
            Bogen(c, w, c.LaufPnts[i].fRadius);
        else
            w.len = Abstand(w.start, w.end);
        if (st[i].bEckBogen || st[i].bEckPodest) {
            st[i].Ecke.dist = D + st[i].Ecke.len / 2;
            D += st[i].Ecke.len;
        }
        w.dist = D;
        D += w.len;
    }
    st[n - 1].Weg.dist = D;
    return D != 0;
}

}  // namespace orbikonstr_detail

int32_t BaueKonstruktion(OrbiWerte* vals, const OrbiStairModel& m, const std::vector<Point2>* ref,
                         OrbiStairConstr& c) {
    using namespace orbikonstr_detail;
    c = OrbiStairConstr{};
    c.Model = m;
    c.pVals = vals;
    c.nKontur = uint32_t(m.Kontur.size());
    auto& km = c.Model;
    for (size_t i = 0; i < km.Kontur.size() && i < km.KonturEdits.size(); ++i) km.Kontur[i] += km.KonturEdits[i].pnt;
    for (size_t i = 0; i < km.LaufPnts.size() && i < km.LaufEdits.size(); ++i)
        km.LaufPnts[i].pos += km.LaufEdits[i].pnt;

    const int32_t n = int32_t(c.nKontur);
    if (km.LaufPnts.size() < 2 || km.nAntrittIdx < 0 || km.nAustrittIdx < 0 || km.nAntrittIdx >= n ||
        km.nAustrittIdx >= n || km.nAntrittCnt <= 0 || km.nAustrittCnt <= 0 ||
        n + 2 < km.nAntrittCnt + km.nAustrittCnt || !(km.fZOben - km.fZUnten > 0))
        return kEFail;
    const int32_t a = km.nAntrittIdx, b = km.nAustrittIdx;
    int32_t a2 = a + km.nAntrittCnt, b2 = b + km.nAustrittCnt;
    auto in = [](int32_t x, int32_t lo, int32_t hi) { return x >= lo && x <= hi; };
    if (in(b, a, a2) || in(b2, a, a2) || in(a, b, b2) || in(a2, b, b2)) return kEFail;
    if (a2 >= n) a2 -= n;
    if (b2 >= n) b2 -= n;
    for (const Point2& p : km.Kontur)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return kEFail;

    SeitenPunkte(c, ref, a, a2, b, b2);
    Einruecken(c.SeiteL, km.fWangenAbstand, 1);
    Einruecken(c.SeiteR, km.fWangenAbstand, -1);
    auto &L = c.SeiteL, &R = c.SeiteR;
    L[0] = R[1];
    R[0] = L[1];
    L[L.size() - 1] = R[R.size() - 2];
    R[R.size() - 1] = L[L.size() - 2];

    if (!LaufVorbereiten(c, a, b) || !Stuecke(c)) return kEFail;
    c.bOk = true;
    return 0;
}

}  // namespace orbi
