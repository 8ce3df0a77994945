// Bands of the polygon stair kinds: every clicked segment becomes a band with a width at each
// end, trimmed to meet its neighbours and closed at the joints; the bands, united, give the
// stair's outline, and their tags find its start and end edge again.
#include <cmath>
#include <algorithm>

#include "OrbiBand.h"
#include "PolyUnion.h"

namespace orbi {
namespace orbiband_detail {

struct Band {
    Point2 p0, p1;    // axis
    Point2 t0, t1;    // trimmed axis
    float a = 0, b = 0;    // half widths at the axis ends
    float ta = 0, tb = 0;  // at the trimmed ends
    float laenge2 = 0;
    Point2 sl, sr, el, er;  // corners of the trimmed axis
};

void Ecken(Band& b) {
    const Point2 n = LinksNormale(Einheit(b.t1 - b.t0));
    b.sl = b.t0 + n * b.ta;
    b.sr = b.t0 - n * b.ta;
    b.el = b.t1 + n * b.tb;
    b.er = b.t1 - n * b.tb;
}

// The axis is the common tangent of the circles about both clicks that keeps each circle on the
// side its click position names (+1: the circle on the axis' left, 0: through the click).
bool BandAusSegment(const BandSegment& s, Band& out) {
    Point2 P = s.a, Q = s.b;
    int32_t p = s.posA, q = s.posB;
    float r1 = s.breiteA / 2, r2 = s.breiteB / 2;
    if (r1 == 0) p = 0;
    if (r2 == 0) q = 0;
    const bool gedreht = (p == -1 && q == -1) || (p == -1 && q == 0) || (p == 1 && q == 0);
    if (gedreht) {
        std::swap(P, Q);
        const int32_t pp = p;
        p = -q;
        q = -pp;
        std::swap(r1, r2);
    }
    const Point2 d = Q - P;
    const float dl = Laenge(d);
    if (dl == 0) return false;
    const float k = q * r2 - p * r1;
    if (k * k >= dl * dl) return false;
    const Point2 v = d / dl, vl = LinksNormale(v);
    const float sn = -k / dl, cs = std::sqrt(1 - sn * sn);
    const Point2 u = v * cs + vl * sn;
    const Point2 n = LinksNormale(u);
    Point2 a = P - n * (p * r1), b = Q - n * (q * r2);
    if (gedreht) {
        std::swap(a, b);
        std::swap(r1, r2);
    }
    out.p0 = out.t0 = a;
    out.p1 = out.t1 = b;
    out.a = out.ta = r1;
    out.b = out.tb = r2;
    out.laenge2 = Laenge2(b - a);
    Ecken(out);
    return true;
}

// Intersection of A + t d1 with C + u d2; false when parallel. Coincident starts give 0, 0.
bool LinienParameter(Point2 A, Point2 d1, Point2 C, Point2 d2, float& t, float& u) {
    const float den = Kreuz(d1, d2);
    if (den == 0) return false;
    if (A == C) {
        t = u = 0;
        return true;
    }
    const Point2 w = A - C;
    t = Kreuz(d2, w) / den;
    u = Kreuz(d1, w) / den;
    return true;
}

bool Nahe(const Band& a, const Band& b) {
    const Point2 pa[6] = {a.p0, a.p1, a.sl, a.sr, a.el, a.er};
    const Point2 pb[6] = {b.p0, b.p1, b.sl, b.sr, b.el, b.er};
    for (const Point2& x : pa)
        for (const Point2& y : pb)
            if (Laenge2(x - y) < 0.01f) return true;
    return false;
}

bool AchsenSchnitt(Band& erst, Band& zweit, float tol, bool interpolieren) {
    if (erst.t1 == zweit.t0) return true;
    const Point2 d1 = erst.p1 - erst.p0, d2 = zweit.p1 - zweit.p0;
    float t, u;
    if (!LinienParameter(erst.p0, d1, zweit.p0, d2, t, u)) return false;
    const float l1 = Laenge(d1), l2 = Laenge(d2);
    const bool geknickt = std::fabs(Skalar(Einheit(d1), Einheit(d2))) < 0.95f;
    if (Nahe(erst, zweit) && geknickt) {
        if (t < 0 || u > 1) return false;
    } else if (t < 0 || t > 1 + tol / l1 || u < -tol / l2 || u > 1) {
        return false;
    }
    const Point2 x = erst.p0 + d1 * t;
    erst.t1 = zweit.t0 = x;
    if (interpolieren) {
        erst.tb = erst.a + t * (erst.b - erst.a);
        zweit.ta = zweit.a + u * (zweit.b - zweit.a);
    }
    return true;
}

bool Zwischen(Point2 s1, Point2 d1, Point2 s2, Point2 d2, Point2 x) {
    const float a = Kreuz(d1, x - s1), b = Kreuz(d2, x - s2);
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

bool Ueberlappen(const Band& erst, const Band& zweit) {
    if (Skalar(erst.p1 - erst.p0, zweit.p0 - zweit.p1) < 0) return false;
    const Point2 de = erst.t1 - erst.t0, dz = zweit.t1 - zweit.t0;
    return Zwischen(erst.sl, de, erst.sr, de, zweit.el) || Zwischen(erst.sl, de, erst.sr, de, zweit.er) ||
           Zwischen(zweit.sl, dz, zweit.sr, dz, erst.sl) || Zwischen(zweit.sl, dz, zweit.sr, dz, erst.sr);
}

struct Stoss {
    Point2 punkt, extra;
    bool mitExtra = false;
};

// The names of one joint corner, seen from the current band.
struct StossLage {
    Point2 A, N, B, F;      // this side: neighbour's far and near corner, current's far and near
    Point2 A2, N2, B2, F2;  // the other side
    Point2 T, TFern, D, DFern;
    float H = 0, eigeneBreite = 0, nachbarBreite = 0;
    bool senkrechtRechts = false;  // perpendicular (y, -x)
};

Point2 Senkrecht(const StossLage& l, Point2 v) { return l.senkrechtRechts ? RechtsNormale(v) : LinksNormale(v); }

bool Offen(float x) { return x > 0 && x < 1; }

Stoss BandStoss(const StossLage& l, int32_t art, float schwelle) {
    Stoss r;
    if (l.F == l.N) {
        r.punkt = l.F;
        return r;
    }
    if (art == 0) art = l.eigeneBreite > l.nachbarBreite ? 2 : (l.eigeneBreite < l.nachbarBreite ? 3 : 1);
    const Point2 g = l.F - l.B, s = l.N - l.A, o = l.F2 - l.B2, c = l.N2 - l.A2;
    float t1 = 0, u1 = 0;
    const bool seitenTreffen = LinienParameter(l.B, g, l.A, s, t1, u1);
    if (Skalar(Einheit(g), Einheit(s)) < std::cos(schwelle)) {
        if (seitenTreffen && t1 >= 0 && u1 >= 0) {
            r.punkt = l.B + g * t1;
            return r;
        }
        art = 1;
    }
    const Point2 X = Einheit(l.T - l.TFern) + Einheit(l.D - l.DFern);
    Point2 W, Q, R;
    switch (art) {
    case 2: W = l.F; R = g; Q = Senkrecht(l, g); break;
    case 3: W = l.N; R = s; Q = -Senkrecht(l, s); break;
    case 4: W = l.T; Q = l.F - l.T; R = l.T - l.TFern; break;
    case 5: W = l.D; Q = l.N - l.D; R = l.D - l.DFern; break;
    default: W = l.T; R = X; Q = Senkrecht(l, X); break;
    }
    float t2, u2;
    if (LinienParameter(l.B2, o, l.A2, c, t2, u2) && Offen(t2) && Offen(u2))
        W = l.B2 + o * t2 + Einheit(R) * l.H;
    float p = 0, k1 = 0, q = 0, k2 = 0;
    const bool eigeneTrifft = LinienParameter(l.B, g, W, Q, p, k1);
    const bool nachbarTrifft = LinienParameter(l.A, s, W, Q, q, k2);
    const bool vorn = seitenTreffen && t1 > 0 && u1 > 0;
    if (art == 1) {
        if (eigeneTrifft && nachbarTrifft && Offen(p) && Offen(q)) {
            if (!vorn || !(p > t1 || q > u1)) {
                r.punkt = W;
                r.extra = l.B + g * p;
                r.mitExtra = true;
            } else {
                r.punkt = l.B + g * t1;
            }
        } else if (!seitenTreffen || t1 < 0 || u1 < 0) {
            r.punkt = W;
            r.extra = l.F;
            r.mitExtra = true;
        } else {
            r.punkt = l.B + g * t1;
        }
        return r;
    }
    if (seitenTreffen && Offen(t1) && Offen(u1)) {
        r.punkt = l.B + g * t1;
    } else if (vorn && eigeneTrifft && (p > t1 || p < 0)) {
        r.punkt = l.B + g * t1;
    } else if (vorn && nachbarTrifft && (q > u1 || q < 0)) {
        r.punkt = l.B + g * t1;
    } else if (eigeneTrifft && nachbarTrifft && k1 > k2) {
        r.punkt = l.A + s * q;
        r.extra = l.B + g * p;
        r.mitExtra = true;
    } else {
        r.punkt = eigeneTrifft ? l.B + g * p : l.F;
    }
    return r;
}

// rechts: the right side of the joint; amStart: the joint at the current band's start.
StossLage Lage(const Band& cur, const Band& nb, bool amStart, bool rechts) {
    StossLage l;
    if (amStart) {
        l.A = rechts ? nb.sr : nb.sl;
        l.N = rechts ? nb.er : nb.el;
        l.B = rechts ? cur.er : cur.el;
        l.F = rechts ? cur.sr : cur.sl;
        l.A2 = rechts ? nb.sl : nb.sr;
        l.N2 = rechts ? nb.el : nb.er;
        l.B2 = rechts ? cur.el : cur.er;
        l.F2 = rechts ? cur.sl : cur.sr;
        l.T = cur.t0;
        l.TFern = cur.t1;
        l.D = nb.t1;
        l.DFern = nb.t0;
        l.eigeneBreite = cur.ta;
        l.nachbarBreite = nb.tb;
        l.senkrechtRechts = !rechts;
    } else {
        l.A = rechts ? nb.er : nb.el;
        l.N = rechts ? nb.sr : nb.sl;
        l.B = rechts ? cur.sr : cur.sl;
        l.F = rechts ? cur.er : cur.el;
        l.A2 = rechts ? nb.el : nb.er;
        l.N2 = rechts ? nb.sl : nb.sr;
        l.B2 = rechts ? cur.sl : cur.sr;
        l.F2 = rechts ? cur.el : cur.er;
        l.T = cur.t1;
        l.TFern = cur.t0;
        l.D = nb.t0;
        l.DFern = nb.t1;
        l.eigeneBreite = cur.tb;
        l.nachbarBreite = nb.ta;
        l.senkrechtRechts = rechts;
    }
    l.H = l.eigeneBreite + l.nachbarBreite;
    return l;
}

}  // namespace orbiband_detail

int32_t SegmentPolygon(const BandSegment& cur, const BandSegment* prev, const BandSegment* next,
                       const BandStossWerte* werte, BandPolygon* poly, Point2* ecken4) {
    using namespace orbiband_detail;
    if (!poly && !ecken4) return 0;
    const BandStossWerte w = werte ? *werte : BandStossWerte{};
    Band b, vb, nb;
    if (!BandAusSegment(cur, b)) return kEFail;
    const bool mitV = prev && BandAusSegment(*prev, vb);
    const bool mitN = next && BandAusSegment(*next, nb);
    const bool vTrifft = mitV && AchsenSchnitt(vb, b, w.toleranz, w.flag != 0);
    const bool nTrifft = mitN && AchsenSchnitt(b, nb, w.toleranz, w.flag != 0);
    Ecken(b);
    if (vTrifft) Ecken(vb);
    if (nTrifft) Ecken(nb);
    if (ecken4) {
        ecken4[0] = b.sr;
        ecken4[1] = b.er;
        ecken4[2] = b.el;
        ecken4[3] = b.sl;
    }
    if (!poly) return 0;
    auto ecke = [](Point2 p) {
        Stoss s;
        s.punkt = p;
        return s;
    };
    Stoss sl = ecke(b.sl), sr = ecke(b.sr), el = ecke(b.el), er = ecke(b.er);
    if (vTrifft && !Ueberlappen(vb, b)) {
        sl = BandStoss(Lage(b, vb, true, false), w.art[0], w.schwelle);
        sr = BandStoss(Lage(b, vb, true, true), w.art[1], w.schwelle);
    }
    if (nTrifft && !Ueberlappen(b, nb)) {
        el = BandStoss(Lage(b, nb, false, false), w.art[2], w.schwelle);
        er = BandStoss(Lage(b, nb, false, true), w.art[3], w.schwelle);
    }
    poly->punkte.clear();
    poly->tags.clear();
    auto dazu = [&](Point2 p, int32_t tag) {
        poly->punkte.push_back(p);
        poly->tags.push_back(tag);
    };
    dazu(sl.punkt, 2);
    dazu(sr.punkt, sr.mitExtra ? 2 : 1);
    if (sr.mitExtra) dazu(sr.extra, 1);
    if (er.mitExtra) dazu(er.extra, 1);
    dazu(er.punkt, 3);
    dazu(el.punkt, el.mitExtra ? 3 : 0);
    if (el.mitExtra) dazu(el.extra, 0);
    if (sl.mitExtra) dazu(sl.extra, 0);
    return 0;
}

namespace orbiband_detail {

bool KreuzenSich(const std::vector<Point2>& a, const std::vector<Point2>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) {
            const Point2 a0 = a[i], a1 = a[(i + 1) % a.size()], b0 = b[j], b1 = b[(j + 1) % b.size()];
            float t, u;
            if (!LinienParameter(a0, a1 - a0, b0, b1 - b0, t, u)) continue;
            if (t > -1e-5f && t < 1.00001f && u > -1e-5f && u < 1.00001f) return true;
        }
    return false;
}

// The rectangle of the base frame, for fewer than two usable clicks.
bool RahmenBand(COrbiStairGen& g, OrbiStairModel& m, int32_t a) {
    Point2 o, L, W;
    GetBaseFrame(g, o, L, W);
    const Point2 f = a == 1 ? W * (0.5f * float(g.m_ClickPnts[0].nPos)) : Point2{};
    OrbiLaufPnt p0, p1;
    p0.pos = o + f;
    p1.pos = o + f + L;
    m.LaufPnts = {p0, p1};
    const Point2 s = o - W / 2 + f;
    m.Kontur = {s, s + L, s + L + W, s + W};
    m.nAntrittIdx = 3;
    m.nAustrittIdx = 1;
    m.nAntrittCnt = m.nAustrittCnt = 1;
    return true;
}

}  // namespace orbiband_detail

bool BandOutline(COrbiStairGen& g, OrbiStairModel& m) {
    using namespace orbiband_detail;
    int32_t a = static_cast<int32_t>(g.m_ClickPnts.size());
    if (!g.m_bModelOk) --a;
    const size_t segSoll = std::max<size_t>(a > 1 ? size_t(a - 1) : 0, 1);
    while (g.m_Segs.size() < segSoll) g.m_Segs.emplace_back();
    auto& segs = g.m_Segs;
    segs[0].fPodest1 = g.m_Vals.Antrittsbreite;
    for (size_t i = 0; i < segs.size(); ++i) {
        if (i > 0 && segs[i].bBreiteVomVorgaenger) segs[i].fPodest1 = segs[i - 1].fPodest2;
        if (segs[i].bEndeWieStart) segs[i].fPodest2 = segs[i].fPodest1;
    }
    if (a < 2) return RahmenBand(g, m, a);

    std::vector<BandSegment> stuecke;
    Point2 start{g.m_ClickPnts[0].x, g.m_ClickPnts[0].y};
    for (int32_t k = 0; k + 1 < a; ++k) {
        const OrbiClickPnt &c0 = g.m_ClickPnts[size_t(k)], &c1 = g.m_ClickPnts[size_t(k + 1)];
        const Point2 u = EinheitZwischen({c0.x, c0.y}, {c1.x, c1.y});
        BandSegment s;
        s.a = start;
        s.b = start + u * segs[size_t(k)].fLaenge;
        s.posA = c0.nPos;
        s.posB = c1.nPos;
        s.breiteA = segs[size_t(k)].fPodest1;
        s.breiteB = segs[size_t(k)].fPodest2;
        stuecke.push_back(s);
        start = s.b;
    }

    const BandStossWerte werte{{0, 0, 0, 0}, 0.03141593f, 1e-5f, 1};
    std::vector<BandPolygon> baender;
    for (size_t k = 0; k < stuecke.size(); ++k) {
        BandPolygon poly;
        Point2 e[4];
        if (SegmentPolygon(stuecke[k], k > 0 ? &stuecke[k - 1] : nullptr,
                           k + 1 < stuecke.size() ? &stuecke[k + 1] : nullptr, &werte, &poly, e) != 0)
            continue;
        if (baender.empty()) {
            OrbiLaufPnt p;
            p.pos = (e[3] + e[0]) / 2;
            m.LaufPnts.push_back(p);
        }
        OrbiLaufPnt p;
        p.pos = (e[1] + e[2]) / 2;
        p.bWendeln = k + 1 < stuecke.size() ? 1 : 0;
        m.LaufPnts.push_back(p);
        baender.push_back(std::move(poly));
    }
    if (baender.empty()) return false;
    if (!m.LaufPnts.empty()) m.LaufPnts.back().bWendeln = 0;
    for (size_t k = 0; k < baender.size(); ++k)
        for (int32_t& t : baender[k].tags) {
            if (k > 0 && t == 2) t = 0;
            if (k + 1 < baender.size() && t == 3) t = 0;
        }
    bool ok = true;
    for (size_t i = 0; i < baender.size() && ok; ++i)
        for (size_t j = i + 2; j < baender.size() && ok; ++j)
            if (KreuzenSich(baender[i].punkte, baender[j].punkte)) ok = false;

    std::vector<PolyRegion> regionen(baender.size());
    std::vector<uint32_t> groessen(baender.size());
    for (size_t k = 0; k < baender.size(); ++k) {
        groessen[k] = static_cast<uint32_t>(baender[k].punkte.size());
        regionen[k].points = baender[k].punkte.data();
        regionen[k].contourCount = 1;
        regionen[k].contourSizes = &groessen[k];
        regionen[k].edgeTags = baender[k].tags.data();
    }
    PolyRegion* ergebnis = nullptr;
    uint32_t anzahl = 0;
    VereinigePolygone(regionen.data(), uint32_t(regionen.size()), -0.001f, &ergebnis, &anzahl);
    bool gefunden = false;
    if (ergebnis && anzahl > 0 && ergebnis[0].contourCount > 0) {
        const PolyRegion& r = ergebnis[0];
        const uint32_t n = r.contourSizes[0];
        m.Kontur.assign(r.points, r.points + n);
        int32_t s0 = -1, s1 = -1, e0 = -1, e1 = -1;
        for (uint32_t i = 0; r.edgeTags && i < n; ++i) {
            const int32_t t = r.edgeTags[i];
            if (t == 2) {
                if (s0 < 0) s0 = int32_t(i);
                s1 = int32_t(i);
            } else if (t == 3) {
                if (e0 < 0) e0 = int32_t(i);
                e1 = int32_t(i);
            }
        }
        if (s0 >= 0 && e0 >= 0) {
            m.nAntrittIdx = s1;
            m.nAntrittCnt = s1 - s0 + 1;
            m.nAustrittIdx = e0;
            m.nAustrittCnt = e1 - e0 + 1;
            gefunden = true;
        }
    }
    FreePolyRegions(&ergebnis, anzahl);
    return gefunden && ok;
}

}  // namespace orbi
