// Step lines along the walking line at equal goings (through ways, arcs, wound corners, quarter
// landings and landings) and where a step line meets the two side lines.
#include <cmath>

#include "OrbiKern.h"

namespace orbi {
namespace orbilage_detail {

// More steps than this is no stair: a layout that would need them fails instead of growing.
constexpr size_t kMaxStufen = 2000;

struct Layout {
    const OrbiStairConstr& c;
    float g, h;
    bool zaehlen;
    std::vector<OrbiStufe>& out;
    float w = 0, z = 0;
    bool neuerLauf = true;
    bool voll = false;

    OrbiStufe* Neu(size_t piece, bool podestEnde) {
        if (out.size() >= kMaxStufen) {
            voll = true;
            return nullptr;
        }
        out.emplace_back();
        OrbiStufe& s = out.back();
        if (!zaehlen) {
            s.fWeg = w;
            s.z = z;
            s.nStueck = int32_t(piece);
            s.bImLauf = neuerLauf ? 0 : 1;
            s.bPodestEnde = podestEnde;
        }
        neuerLauf = false;
        w += g;
        z += h;
        return zaehlen ? nullptr : &s;
    }

    void Winkel(OrbiStufe& s, const OrbiLaufPnt& lp, Point2 d) {
        if (!lp.bWinkel) return;
        s.dir = RechtsNormale(d) * std::cos(lp.fWinkel) + d * std::sin(lp.fWinkel);
        s.bImLauf = 0;
    }

    void WegStufe(size_t i, float f, bool podestEnde, bool ersteAufStueck) {
        OrbiStufe* s = Neu(i, podestEnde);
        if (!s) return;
        const OrbiLaufStueck& st = c.Stuecke[i];
        if (i > 0 && c.LaufPnts[i - 1].bPodest) f += c.LaufPnts[i - 1].fPodestNach;
        const OrbiWeg& wg = st.Weg;
        if (wg.bBogen) {
            const Point2 r = wg.start - wg.mitte;
            const float sinn = Kreuz(r, wg.end - wg.mitte) >= 0 ? 1.0f : -1.0f;
            s->p = wg.mitte + Drehen(r, sinn * f / std::fabs(wg.radius));
            s->dir = EinheitZwischen(s->p, wg.mitte);
            if (c.Punkt(st).fRadius > 0) s->dir = -s->dir;
        } else {
            s->p = wg.start + st.dir * f;
            s->dir = RechtsNormale(st.dir);
        }
        s->bAufWeg = 1;
        if (ersteAufStueck) Winkel(*s, c.Punkt(st), st.dir);
    }

    void EckStufe(size_t i, float f, bool podestEnde) {
        OrbiStufe* s = Neu(i, podestEnde);
        if (!s) return;
        const OrbiLaufStueck& st = c.Stuecke[i];
        const OrbiEcke& e = st.Ecke;
        if (st.bEckBogen) {
            const Point2 r = e.start - e.mitte;
            const float sinn = Kreuz(r, e.end - e.mitte) >= 0 ? 1.0f : -1.0f;
            s->p = e.mitte + Drehen(r, sinn * f / e.radius);
            s->dir = EinheitZwischen(s->p, e.mitte);
            if (st.bLinks) s->dir = -s->dir;
            s->bAufWeg = 0;
            return;
        }
        const float half = e.len / 2;
        const Point2 d = f > half ? st.dir : c.Stuecke[i - 1].dir;
        s->p = st.pos + d * (f - half);
        s->dir = RechtsNormale(d);
        s->bImLauf = 0;
        s->bAufWeg = 1;
        neuerLauf = true;
    }

    void PodestStufe(size_t i, float f) {
        OrbiStufe* s = Neu(i, false);
        if (!s) {
            neuerLauf = true;
            return;
        }
        const OrbiLaufStueck& st = c.Stuecke[i];
        const OrbiLaufPnt& lp = c.Punkt(st);
        const float V = lp.fPodestVor;
        Point2 d = st.dir;
        if (f < V && i > 0) {
            const OrbiLaufStueck& v = c.Stuecke[i - 1];
            s->p = v.Weg.end - v.dir * (V - f);
            d = v.dir;
        } else {
            s->p = st.Weg.start + st.dir * (f - V);
        }
        s->dir = RechtsNormale(d);
        Winkel(*s, lp, V != 0 && i > 0 ? c.Stuecke[i - 1].dir : st.dir);
        s->bImLauf = 0;
        s->bPodestAnfang = 1;
        s->bAufWeg = 1;
        neuerLauf = true;
    }

    // Whole steps in e; a count beyond any stair ends the layout.
    int32_t Ganz(float e) {
        if (!(e < float(kMaxStufen))) {
            voll = true;
            return 0;
        }
        return int32_t(e);
    }

    bool Lauf() {
        const size_t N = c.Stuecke.size();
        z = !c.LaufPnts.empty() && c.LaufPnts[0].bPodest ? 0 : h;
        float s = 0;
        for (size_t i = 0; i + 1 < N && !voll; ++i) {
            const OrbiLaufStueck& st = c.Stuecke[i];
            if (st.len < 1e-4f) continue;
            const bool L = i > 0 && c.LaufPnts[i - 1].bPodest;
            bool M = L;
            if (st.bEckBogen) {
                const float C = st.Ecke.len;
                const float e = (C - s) / g + 0.001f;
                if (e > 0) {
                    const int32_t n = Ganz(e) + 1;
                    for (int32_t k = 0; k < n && !voll; ++k) EckStufe(i, s + float(k) * g, M && k == 0);
                    M = false;
                    s = float(n) * g + s - C;
                } else {
                    s -= C;
                }
            }
            if (st.bEckPodest) {
                EckStufe(i, s, false);
                const float e = (st.Ecke.len - s) / g + 0.001f;
                if (e > 0) w += float(Ganz(e)) * g;
                M = true;
            }
            float W = st.Weg.len;
            const OrbiLaufPnt& lp = c.Punkt(st);
            const OrbiLaufStueck& next = c.Stuecke[i + 1];
            const OrbiLaufPnt& np = c.Punkt(next);
            if (lp.bPodest) {
                const float e = (W + lp.fPodestVor + lp.fPodestNach - s) / g + 0.001f;
                if (e > 0) {
                    if (L) {
                        w += float(Ganz(e) + 1) * g;
                    } else {
                        PodestStufe(i, s);
                        w += float(Ganz(e)) * g;
                    }
                }
                continue;
            }
            if (s < 0) s = s > -1e-4f ? 0 : s + g;
            if (L) W -= c.LaufPnts[i - 1].fPodestNach;
            if (np.bPodest) W -= np.fPodestVor;
            float e = (W - s) / g + 0.001f;
            if (next.bEckPodest || np.bPodest) e -= 1;
            if (e > 0) {
                const int32_t n = Ganz(e) + 1;
                for (int32_t k = 0; k < n && !voll; ++k) WegStufe(i, s + float(k) * g, M && k == 0, k == 0);
                s = float(n) * g + s - W;
            } else {
                s -= W;
            }
        }
        return !voll && !out.empty();
    }
};

// Parameter along the ray p + t r and on the segment a-b of their lines; false when parallel.
bool Strahl(Point2 p, Point2 r, Point2 a, Point2 b, float& t, float& u) {
    return LinienSchnitt(p, p + r, a, b, t, u) != 0;
}

void Treffer(const std::vector<OrbiSeitenPnt>& s, int32_t j, float u, Point2 pnt, float wangen, Point2 p,
             Point2 r, OrbiTreffer& hit) {
    hit.bOk = 1;
    hit.pntAussen = hit.pntTritt = pnt;
    hit.nSeg = hit.nSegTritt = j;
    hit.t = hit.tTritt = u;
    hit.fDist = hit.fDistTritt = s[size_t(j)].fDist + u * Abstand(s[size_t(j)].pos, s[size_t(j) + 1].pos);
    hit.pntInnen = pnt;
    float ti, ui;
    if (wangen != 0 && Strahl(p, r, s[size_t(j)].innen, s[size_t(j) + 1].innen, ti, ui)) hit.pntInnen = p + r * ti;
}

void SeiteVorwaerts(const std::vector<OrbiSeitenPnt>& s, Point2 p, Point2 r, float wangen, int32_t& seg,
                    float& par, OrbiTreffer& hit) {
    hit = OrbiTreffer{};
    const int32_t n = int32_t(s.size());
    int32_t bestJ = -1;
    float bestT = 0, bestU = 0;
    for (int32_t j = seg < 0 ? 0 : seg; j <= n - 2; ++j) {
        float t, u;
        if (!Strahl(p, r, s[size_t(j)].pos, s[size_t(j) + 1].pos, t, u)) continue;
        if (!(u > -0.001f && u < 1.001f)) continue;
        if (j == seg && !(u > par - 0.001f)) continue;
        if (bestJ < 0 || std::fabs(t) < std::fabs(bestT)) bestJ = j, bestT = t, bestU = u;
    }
    if (bestJ < 0) return;
    Treffer(s, bestJ, bestU, p + r * bestT, wangen, p, r, hit);
    seg = bestJ;
    par = bestU;
}

bool KreuztSeite(const std::vector<OrbiSeitenPnt>& s, Point2 a, Point2 b) {
    for (size_t j = 1; j + 2 < s.size(); ++j) {
        float t, u;
        if (!LinienSchnitt(a, b, s[j].orig, s[j + 1].orig, t, u)) continue;
        if (t > -0.001f && t < 1.001f && u > -0.001f && u < 1.001f) return true;
    }
    return false;
}

void SeiteKurz(const std::vector<OrbiSeitenPnt>& s, const std::vector<OrbiSeitenPnt>& andere, Point2 p,
               Point2 r, bool pruefen, OrbiTreffer& hit) {
    hit = OrbiTreffer{};
    int32_t bestJ = -1;
    float bestT = 0, bestU = 0;
    for (size_t j = 1; j + 2 < s.size(); ++j) {
        float t, u;
        if (!Strahl(p, r, s[j].orig, s[j + 1].orig, t, u)) continue;
        if (!(u > -0.001f && u < 1.001f) || !(t > -0.001f)) continue;
        if (bestJ >= 0 && t >= bestT) continue;
        if (pruefen && KreuztSeite(andere, p, p + r * t)) continue;
        bestJ = int32_t(j), bestT = t, bestU = u;
    }
    if (bestJ < 0) return;
    hit.bOk = 1;
    const Point2 pnt = p + r * bestT;
    hit.pntAussen = hit.pntInnen = hit.pntTritt = pnt;
    hit.nSeg = hit.nSegTritt = bestJ;
    hit.t = hit.tTritt = bestU;
    hit.fDist = hit.fDistTritt =
        s[size_t(bestJ)].fDist + bestU * Abstand(s[size_t(bestJ)].orig, s[size_t(bestJ) + 1].orig);
}

void SeiteRueckwaerts(const std::vector<OrbiSeitenPnt>& s, Point2 q, Point2 r, int32_t seg, OrbiTreffer& hit) {
    const int32_t n = int32_t(s.size());
    if (seg > n - 2) seg = n - 2;
    for (int32_t j = seg; j >= 1; --j) {
        float t, u;
        if (!Strahl(q, r, s[size_t(j)].pos, s[size_t(j) + 1].pos, t, u)) continue;
        if (!(u < 1.001f) || (j >= 2 && !(u > -0.001f))) continue;
        hit.pntTritt = q + r * t;
        hit.nSegTritt = j;
        hit.tTritt = u;
        hit.fDistTritt = u * Abstand(s[size_t(j)].pos, s[size_t(j) + 1].pos) + s[size_t(j)].fDist;
        return;
    }
}

}  // namespace orbilage_detail

bool StepLayout(const OrbiStairConstr& c, float g, float h, bool zaehlen, std::vector<OrbiStufe>& out) {
    out.clear();
    if (!(g > 0) || !std::isfinite(g) || !std::isfinite(h)) return false;
    orbilage_detail::Layout l{c, g, h, zaehlen, out};
    return l.Lauf();
}

void SchnittStufeSeiten(const OrbiStairConstr& c, Point2 p, Point2 d, int32_t& segL, int32_t& segR, float& tL,
                        float& tR, OrbiTreffer& hitL, OrbiTreffer& hitR) {
    const float B = c.Model.fWangenAbstand;
    orbilage_detail::SeiteVorwaerts(c.SeiteL, p, -d, B, segL, tL, hitL);
    orbilage_detail::SeiteVorwaerts(c.SeiteR, p, d, B, segR, tR, hitR);
}

void SchnittStufeSeitenKurz(const OrbiStairConstr& c, Point2 p, Point2 d, bool pruefen, OrbiTreffer& hitL,
                            OrbiTreffer& hitR) {
    orbilage_detail::SeiteKurz(c.SeiteL, c.SeiteR, p, -d, pruefen, hitL);
    orbilage_detail::SeiteKurz(c.SeiteR, c.SeiteL, p, d, pruefen, hitR);
}

void SchnittStufeSeitenRueckwaerts(const OrbiStairConstr& c, Point2 p, Point2 d, int32_t segL, int32_t segR,
                                   OrbiTreffer& hitL, OrbiTreffer& hitR) {
    const Point2 q = p + RechtsNormale(d) * c.Model.fUntertritt;
    orbilage_detail::SeiteRueckwaerts(c.SeiteL, q, -d, segL, hitL);
    orbilage_detail::SeiteRueckwaerts(c.SeiteR, q, d, segR, hitR);
}

namespace orbilage_detail {

struct Kandidat {
    float d2 = 0;
    Point2 p, dir;
    float weg = 0;
    uint8_t aufWeg = 1;
    bool da = false;
    void Nimm(Point2 x, Point2 pkt, Point2 richtung, float w, uint8_t aw) {
        const float d = Laenge2(pkt - x);
        if (da && d >= d2) return;
        da = true, d2 = d, p = pkt, dir = richtung, weg = w, aufWeg = aw;
    }
};

void Strecke(Kandidat& k, Point2 x, Point2 a, Point2 b, float dist0) {
    const Point2 ab = b - a;
    const float l = Laenge(ab);
    if (l == 0) return;
    const Point2 u = ab / l;
    float t = Skalar(x - a, u);
    t = t < 0 ? 0 : (t > l ? l : t);
    k.Nimm(x, a + u * t, RechtsNormale(u), dist0 + t, 1);
}

// An arc from start about centre by angle (signed); the step line runs along the radius.
void Kreisbogen(Kandidat& k, Point2 x, Point2 mitte, Point2 start, float winkel, float dist0, bool links,
                uint8_t aufWeg) {
    const Point2 r = start - mitte;
    const float R = Laenge(r);
    if (R == 0 || winkel == 0) return;
    const float a0 = std::atan2(r.y, r.x);
    float a = std::atan2(x.y - mitte.y, x.x - mitte.x) - a0;
    const float twoPi = 6.2831853f;
    if (winkel < 0) a = -a;
    while (a < 0) a += twoPi;
    while (a >= twoPi) a -= twoPi;
    if (a > std::fabs(winkel)) return;
    const Point2 pkt = mitte + Drehen(r, winkel < 0 ? -a : a);
    Point2 dir = EinheitZwischen(pkt, mitte);
    if (links) dir = -dir;
    k.Nimm(x, pkt, dir, dist0 + a * R, aufWeg);
}

}  // namespace orbilage_detail

void AufLauflinieProjizieren(const OrbiStairConstr& c, OrbiStufe& s, Point2 punkt) {
    using namespace orbilage_detail;
    Kandidat k;
    for (size_t i = 0; i + 1 < c.Stuecke.size(); ++i) {
        const OrbiLaufStueck& st = c.Stuecke[i];
        const OrbiEcke& e = st.Ecke;
        if (st.bEckPodest) {
            Strecke(k, punkt, e.start, st.pos, e.dist - e.len / 2);
            Strecke(k, punkt, st.pos, e.end, e.dist);
        } else if (st.bEckBogen) {
            const float sinn = Kreuz(e.start - e.mitte, e.end - e.mitte) >= 0 ? 1.0f : -1.0f;
            Kreisbogen(k, punkt, e.mitte, e.start, sinn * std::fabs(e.winkel), e.dist - e.len / 2, st.bLinks, 0);
        }
        const OrbiWeg& w = st.Weg;
        if (w.bBogen) {
            const float sinn = Kreuz(w.start - w.mitte, w.end - w.mitte) >= 0 ? 1.0f : -1.0f;
            Kreisbogen(k, punkt, w.mitte, w.start, sinn * w.winkel, w.dist, c.Punkt(st).fRadius > 0, 1);
        } else {
            Strecke(k, punkt, w.start, w.end, w.dist);
        }
    }
    if (!k.da) return;
    s.p = k.p;
    s.dir = k.dir;
    s.fWeg = k.weg;
    s.bAufWeg = k.aufWeg;
}

}  // namespace orbi
