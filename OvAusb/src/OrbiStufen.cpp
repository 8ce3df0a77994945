// Step computation of the free-form stair: the riser count, rise and going; the step lines laid
// out, ended on both sides and ordered; their heights; and the values written back.
#include <algorithm>
#include <cmath>

#include "OrbiDrawer.h"
#include "OrbiKern.h"

namespace orbi {
namespace orbistufen_detail {

constexpr int32_t kMaxSteigungen = 2000;

struct Flug {
    float T = 0, P = 0;
    int32_t s = 0;
};

Flug FlugLaenge(const OrbiStairConstr& c) {
    Flug f;
    const size_t N = c.Stuecke.size();
    bool imPodest = false;
    for (size_t i = 0; i + 1 < N; ++i) {
        const OrbiLaufStueck& st = c.Stuecke[i];
        const OrbiLaufPnt& lp = c.Punkt(st);
        f.T += st.Weg.len;
        if (st.bEckBogen || st.bEckPodest) f.T += st.Ecke.len;
        if (lp.bPodest) {
            f.P += st.Weg.len + lp.fPodestVor + lp.fPodestNach;
            if (!imPodest) ++f.s;
        }
        imPodest = lp.bPodest != 0;
        if (st.bEckPodest) {
            f.P += st.Ecke.len;
            ++f.s;
        }
    }
    if (c.LaufPnts.size() >= 2 && c.LaufPnts[c.LaufPnts.size() - 2].bPodest) --f.s;
    return f;
}

// The riser count the step rule 2h + g = b gives; 0 when it has no solution.
int32_t Schrittregel(float H, float a, float b) {
    const double A = (2.0 * H + b + a) / b, D = A * A / 4 - 2.0 * H / b;
    if (!(D > 0)) return 0;
    double n1 = A / 2 + std::sqrt(D), n2 = A / 2 - std::sqrt(D);
    if (n1 < 1) n1 = n2, n2 = 0;
    if (n1 < 1) return 0;
    if (n2 > 1) {
        auto abw = [&](double n) { return std::fabs(a / (n - 1) + H / n - 0.46); };
        if (abw(n2) < abw(n1)) n1 = n2;
    }
    const double n = std::floor(n1 + 0.5);
    return n > kMaxSteigungen ? 0 : int32_t(n);
}

int32_t Zaehle(const OrbiStairConstr& c, float g, float h) {
    std::vector<OrbiStufe> tmp;
    return StepLayout(c, g, h, true, tmp) ? int32_t(tmp.size()) : -1;
}

}  // namespace orbistufen_detail

bool CountAndLayout(OrbiStairConstr& c, std::vector<OrbiStufe>& steps, float& rise, float& going) {
    using namespace orbistufen_detail;
    steps.clear();
    const OrbiStairModel& m = c.Model;
    const Flug f = FlugLaenge(c);
    const float H = m.fZOben - m.fZUnten;
    if (!(H > 0)) return false;
    const float a = f.T - f.P;
    if (!(a >= 0.01f) || !std::isfinite(a)) return false;

    int32_t n = int32_t(std::min<uint32_t>(m.nAnzSteigungen, kMaxSteigungen));
    if (m.fAuftritt > 0) {
        const double x = std::floor(double(a) / m.fAuftritt + 0.5) + 1;
        n = x > kMaxSteigungen ? 0 : int32_t(x);
    } else if (m.fSteigung > 0) {
        const double x = std::floor(double(H) / m.fSteigung + 0.5);
        n = x > kMaxSteigungen ? 0 : int32_t(x);
    } else if (m.fSchrittmass > 0 || n < 2) {
        n = Schrittregel(H, a, m.fSchrittmass > 0 ? m.fSchrittmass : 0.62f);
    }
    auto werte = [&](int32_t k, float& g, float& h) {
        if (k - f.s - 1 <= 0 || k > kMaxSteigungen) return false;
        g = a / float(k - f.s - 1);
        h = H / float(k);
        return true;
    };
    float g, h;
    if (!werte(n, g, h)) return false;
    int32_t zahl = Zaehle(c, g, h);
    if (zahl < 0) return false;
    float bestG = g, bestH = h;
    if (zahl != n) {
        int32_t bestAbw = std::abs(zahl - n);
        const int32_t richtung = zahl < n ? -1 : 1;  // fewer steps than wanted: more risers
        for (;;) {
            n -= richtung;
            if (!werte(n, g, h)) break;
            zahl = Zaehle(c, g, h);
            if (zahl < 0) return false;
            if (zahl == n) {
                bestG = g, bestH = h;
                break;
            }
            if (std::abs(zahl - n) < bestAbw) bestAbw = std::abs(zahl - n), bestG = g, bestH = h;
            if ((zahl < n ? -1 : 1) != richtung) break;
        }
    }
    if (!StepLayout(c, bestG, bestH, false, steps)) return false;
    const int32_t mz = int32_t(steps.size());
    rise = H / float(mz);
    going = mz - f.s - 1 > 0 ? a / float(mz - f.s - 1) : a;
    for (int32_t i = 0; i < mz; ++i) steps[size_t(i)].z = m.fZUnten + float(i + 1) * H / float(mz);

    auto& st = c.Stuecke;
    steps[0].bImLauf = 0;
    st[0].bLinks = Skalar(st[0].dir, steps[0].dir) < 0;
    OrbiStufe& letzte = steps.back();
    if (c.Punkt(st[size_t(letzte.nStueck)]).bPodest) {
        letzte.z = m.fZOben;
    } else {
        letzte.bImLauf = 0;
        if (st.size() >= 2) st.back().bLinks = Skalar(st[st.size() - 2].dir, letzte.dir) > 0;
    }
    if (c.LaufPnts.back().bWendeln && st.size() >= 2) {
        const auto& L = c.SeiteL;
        const Point2 d = EinheitZwischen(L[L.size() - 2].pos, L[L.size() - 1].pos);
        const int32_t vorletzt = int32_t(st.size()) - 2;
        for (size_t i = 0; i < steps.size(); ++i)
            if (i + 1 == steps.size() || (steps[i].nStueck == vorletzt && steps[i].bAufWeg && i > 0))
                steps[i].dir = d;
    }
    return true;
}

namespace orbistufen_detail {

float SeitenLaenge(const std::vector<OrbiSeitenPnt>& s) {
    return s.size() >= 2 ? s[s.size() - 2].fDist : 0.0f;
}

// A side the first or last step missed: it ends at the side's first or last inner point.
void Randtreffer(const OrbiStairConstr& c, const std::vector<OrbiSeitenPnt>& s, bool anfang, Point2 p,
                 Point2 d, OrbiTreffer& hit) {
    const size_t n = s.size();
    const size_t k = anfang ? 1 : n - 2;
    hit.bOk = 1;
    hit.pntAussen = hit.pntTritt = hit.pntInnen = s[k].pos;
    hit.nSeg = hit.nSegTritt = anfang ? 1 : int32_t(n) - 2;
    hit.t = hit.tTritt = 0;
    hit.fDist = hit.fDistTritt = anfang ? 0.0f : SeitenLaenge(s);
    if (c.Model.fWangenAbstand != 0 && n >= 4) {
        float t, u;
        Point2 x;
        const size_t j = anfang ? 1 : n - 3;
        if (LinienSchnittGenau(p, p + d, s[j].innen, s[j + 1].innen, t, u, x)) hit.pntInnen = x;
        else hit.pntInnen = s[k].innen;
    }
}

bool Vor(const OrbiTreffer& a, const OrbiTreffer& b) { return a.nSeg < b.nSeg || (a.nSeg == b.nSeg && a.t < b.t); }

void Ordnen(std::vector<OrbiStufe>& steps) {
    bool geaendert = true;
    for (int runde = 0; runde < 50 && geaendert; ++runde) {
        geaendert = false;
        for (size_t i = 0; i < steps.size(); ++i)
            for (int seite = 0; seite < 2; ++seite) {
                auto hit = [&](size_t k) -> OrbiTreffer& { return seite ? steps[k].TrefferR : steps[k].TrefferL; };
                if (i > 0 && Vor(hit(i), hit(i - 1))) {
                    std::swap(hit(i), hit(i - 1));
                    geaendert = true;
                } else if (i + 1 < steps.size() && Vor(hit(i + 1), hit(i))) {
                    std::swap(hit(i), hit(i + 1));
                    geaendert = true;
                }
            }
    }
    for (size_t i = 1; i < steps.size(); ++i)
        for (int seite = 0; seite < 2; ++seite) {
            OrbiTreffer& h = seite ? steps[i].TrefferR : steps[i].TrefferL;
            const OrbiTreffer& v = seite ? steps[i - 1].TrefferR : steps[i - 1].TrefferL;
            if (h.nSegTritt == v.nSegTritt && h.tTritt < v.tTritt) {
                h.pntTritt = v.pntTritt;
                h.tTritt = v.tTritt;
                h.fDistTritt = v.fDistTritt;
            }
        }
}

}  // namespace orbistufen_detail

void FitToSides(const OrbiStairConstr& c, std::vector<OrbiStufe>& steps, bool lastPass,
                const std::vector<OrbiStufenEdit>* edits, bool moveOption) {
    using namespace orbistufen_detail;
    (void)moveOption;  // with the option the edits were spread over every step beforehand
    if (steps.empty() || c.SeiteL.size() < 4 || c.SeiteR.size() < 4) return;
    const int passes = edits ? 3 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        int32_t segL = 1, segR = 1;
        float tL = 0, tR = 0;
        for (OrbiStufe& s : steps) {
            const size_t i = size_t(&s - steps.data());
            const OrbiStufenEdit* e = edits && i < edits->size() ? &(*edits)[i] : nullptr;
            Point2 d = s.dir;
            if (pass == 1) {
                const Point2 z = s.TrefferL.pntAussen + (e ? e->a : Point2{});
                d = Einheit(s.p - z);
            } else if (pass == 2) {
                const Point2 z = s.TrefferR.pntAussen + (e ? e->b : Point2{});
                d = Einheit(z - s.p);
            }
            if (d == Point2{}) d = s.dir;
            s.dir = d;
            SchnittStufeSeiten(c, s.p, d, segL, segR, tL, tR, s.TrefferL, s.TrefferR);
            if (lastPass && pass == passes - 1)
                SchnittStufeSeitenRueckwaerts(c, s.p, d, s.TrefferL.bOk ? s.TrefferL.nSeg : segL,
                                              s.TrefferR.bOk ? s.TrefferR.nSeg : segR, s.TrefferL, s.TrefferR);
        }
    }
    OrbiStufe &erste = steps.front(), &letzte = steps.back();
    if (!erste.TrefferL.bOk) Randtreffer(c, c.SeiteL, true, erste.p, erste.dir, erste.TrefferL);
    if (!erste.TrefferR.bOk) Randtreffer(c, c.SeiteR, true, erste.p, erste.dir, erste.TrefferR);
    if (!letzte.TrefferL.bOk) Randtreffer(c, c.SeiteL, false, letzte.p, letzte.dir, letzte.TrefferL);
    if (!letzte.TrefferR.bOk) Randtreffer(c, c.SeiteR, false, letzte.p, letzte.dir, letzte.TrefferR);
    steps.erase(std::remove_if(steps.begin(), steps.end(),
                               [](const OrbiStufe& s) { return !s.TrefferL.bOk || !s.TrefferR.bOk; }),
                steps.end());
    Ordnen(steps);
}

float WalkingLength(const OrbiStairConstr& c) {
    float l = 0;
    for (const OrbiLaufStueck& s : c.Stuecke) {
        l += s.Weg.len;
        if (s.bEckPodest) l += Abstand(s.Ecke.start, s.Ecke.end);
        else if (s.bEckBogen) l += s.Ecke.len;
    }
    return l;
}

namespace orbistufen_detail {

void BeiDistanz(const std::vector<OrbiSeitenPnt>& s, float d, OrbiTreffer& hit) {
    hit = OrbiTreffer{};
    const size_t n = s.size();
    if (n < 4) return;
    hit.bOk = 1;
    auto setze = [&](Point2 p, Point2 innen, int32_t seg, float t, float dist) {
        hit.pntAussen = hit.pntTritt = p;
        hit.pntInnen = innen;
        hit.nSeg = hit.nSegTritt = seg;
        hit.t = hit.tTritt = t;
        hit.fDist = hit.fDistTritt = dist;
    };
    if (d < 0) {
        setze(s[1].pos, s[1].innen, 1, 0, 0);
        return;
    }
    float lauf = 0;
    for (size_t j = 1; j + 2 < n; ++j) {
        const float l = Abstand(s[j].pos, s[j + 1].pos);
        if (l == 0) continue;
        if (lauf + l > d) {
            const float t = (d - lauf) / l;
            setze(s[j].pos + (s[j + 1].pos - s[j].pos) * t, s[j].innen + (s[j + 1].innen - s[j].innen) * t,
                  int32_t(j), t, d);
            return;
        }
        lauf += l;
    }
    setze(s[n - 2].pos, s[n - 2].innen, int32_t(n) - 2, 0, lauf);
}

}  // namespace orbistufen_detail

void SideHitAtDistance(const OrbiStairConstr& c, float dL, float dR, OrbiTreffer& hitL, OrbiTreffer& hitR) {
    orbistufen_detail::BeiDistanz(c.SeiteL, dL, hitL);
    orbistufen_detail::BeiDistanz(c.SeiteR, dR, hitR);
}

std::vector<OrbiStufe> GetSteps(OrbiStairConstr& c) {
    std::vector<OrbiStufe> steps;
    float rise, going;
    if (!c.bOk || !CountAndLayout(c, steps, rise, going)) return {};
    std::vector<OrbiStufenEdit> edits = c.Model.StufenEdits;
    StufenEditsVerteilen(steps, edits);
    c.Model.StufenEdits = edits;
    StufenEditsAnwenden(c, steps, c.Model.fAuftritt);
    NaechsteSeitenpunkte(c, steps);
    FitToSides(c, steps, true, nullptr, false);
    float innen = 0;
    StufenVerziehen(c, steps, c.Model.fMinAuftritt != 0 ? c.Model.fMinAuftritt : 0.1f, &innen);
    FitToSides(c, steps, true, &c.Model.StufenEdits, false);
    return steps;
}

int32_t ComputeSteps(OrbiStairConstr& c, OrbiStepResult& out, bool mitAussen, float* lauflaenge,
                     bool moveOption, CORBIDrawInterface* drawer) {
    out = OrbiStepResult{};
    const OrbiStairModel& m = c.Model;
    if (c.pVals) {
        c.pVals->Auftritt = m.fAuftritt;
        c.pVals->Steigung = m.fSteigung;
        c.pVals->Auftritt2 = m.fAuftritt;
        c.pVals->Schrittmass = m.fSchrittmass;
    }
    if (!c.bOk) return kEFail;
    std::vector<OrbiStufe>& steps = out.steps;
    float rise, going;
    if (!CountAndLayout(c, steps, rise, going)) return kEFail;
    if (moveOption) StufenEditsVerteilen(steps, c.Model.StufenEdits);
    StufenEditsAnwenden(c, steps, m.fAuftritt);
    NaechsteSeitenpunkte(c, steps);
    FitToSides(c, steps, false, nullptr, false);
    float innen = 0;
    StufenVerziehen(c, steps, m.fMinAuftritt != 0 ? m.fMinAuftritt : 0.1f, &innen);
    FitToSides(c, steps, true, &c.Model.StufenEdits, moveOption);
    if (steps.empty()) return kEFail;

    const size_t n = steps.size();
    const float H = m.fZOben - m.fZUnten;
    for (size_t i = 0; i < n; ++i) steps[i].z = m.fZUnten + float(i + 1) * H / float(n);
    if (c.pVals) {
        OrbiWerte& v = *c.pVals;
        v.AnzSteig = int32_t(n);
        v.Auftritt = n >= 2 ? Abstand(steps[0].p, steps[1].p) : 0.0f;
        const float h = n >= 4 ? steps[3].z - steps[2].z : H / float(n);
        v.Schrittmass = 2 * h + v.Auftritt;
        v.Steigung = h;
        v.Auftritt2 = innen;
    }
    const size_t nl = c.LaufPnts.size();
    const bool mitAustritt = m.bAustrittstufe || (nl >= 2 && c.LaufPnts[nl - 2].bPodest);
    BuildTreads(c, mitAustritt, m.fAustrittstufeBreite, steps, out.treads);
    BuildProfiles(c, mitAustritt, steps, true, out.innen);
    if (mitAussen) BuildProfiles(c, mitAustritt, steps, false, out.aussen);
    if (lauflaenge) *lauflaenge = WalkingLength(c);
    if (drawer) {
        DrawHotSpots(c, *drawer, steps);
        if (!(c.pVals && c.pVals->NurUmriss)) {
            DrawPlan(c, *drawer, steps, 0, out.innen);
            const int32_t modus = c.pVals ? c.pVals->SchnittModus : 0;
            if (modus == 1 || modus == 3) DrawPlan(c, *drawer, steps, 1, out.innen);
        }
    }
    return 0;
}

// ---- adjustments ----

void StufenEditsVerteilen(const std::vector<OrbiStufe>& steps, std::vector<OrbiStufenEdit>& edits) {
    while (edits.size() < steps.size()) edits.emplace_back();
    const std::vector<OrbiStufenEdit> kopie = edits;
    const int32_t n = int32_t(steps.size());
    for (int feld = 0; feld < 3; ++feld) {
        auto wert = [feld](OrbiStufenEdit& e) -> Point2& { return feld == 0 ? e.c : (feld == 1 ? e.a : e.b); };
        for (int32_t s = 0; s < n; ++s) {
            const Point2 v = wert(const_cast<OrbiStufenEdit&>(kopie[size_t(s)]));
            if (Laenge(v) <= 0.001f) continue;
            int32_t k = 0;
            for (int32_t j = s; j > 0 && !steps[size_t(j)].bPodestEnde && steps[size_t(j)].bAufWeg; --j) ++k;
            for (int32_t d = 1; d <= k; ++d) {
                const int32_t j = s - d;
                if (j < 0 || steps[size_t(j)].bPodestEnde || !steps[size_t(j)].bAufWeg) break;
                wert(edits[size_t(j)]) += v * (float(k - d) / float(k));
            }
            k = 0;
            for (int32_t j = s; j < n && !steps[size_t(j)].bPodestAnfang && steps[size_t(j)].bAufWeg; ++j) ++k;
            for (int32_t e = 1; e <= k; ++e) {
                const int32_t j = s + e;
                if (j >= n || steps[size_t(j)].bPodestAnfang || !steps[size_t(j)].bAufWeg) break;
                wert(edits[size_t(j)]) += v * (float(k - e) / float(k));
            }
        }
    }
}

namespace orbistufen_detail {

bool Sichtbar(const std::vector<OrbiSeitenPnt>& s, Point2 a, size_t i) {
    for (size_t j = 1; j + 2 < s.size(); ++j) {
        if (j == i) continue;
        float t, u;
        if (!LinienSchnitt(a, s[i].pos, s[j].pos, s[j + 1].pos, t, u)) continue;
        if (t > 0.00001f && t < 0.99999f && u > 0.00001f && u < 0.99999f) return false;
    }
    return true;
}

void Naechst(const std::vector<OrbiSeitenPnt>& s, Point2 p, int32_t& idx, float& dist) {
    float best = 1e10f;
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        const float d = Abstand(p, s[i].pos);
        if (d < best && Sichtbar(s, p, i)) best = d, idx = int32_t(i), dist = d;
    }
}

}  // namespace orbistufen_detail

int32_t NaechsteSeitenpunkte(const OrbiStairConstr& c, std::vector<OrbiStufe>& steps) {
    for (OrbiStufe& s : steps) {
        orbistufen_detail::Naechst(c.SeiteL, s.p, s.nNaechstL, s.fNaechstL);
        orbistufen_detail::Naechst(c.SeiteR, s.p, s.nNaechstR, s.fNaechstR);
    }
    return int32_t(steps.size());
}

void StufenEditsAnwenden(const OrbiStairConstr& c, std::vector<OrbiStufe>& steps, float a) {
    const auto& edits = c.Model.StufenEdits;
    if (edits.empty() || steps.empty()) return;
    for (size_t i = 0; i < steps.size() && i < edits.size(); ++i)
        if (!(edits[i].c == Point2{})) AufLauflinieProjizieren(c, steps[i], steps[i].p + edits[i].c);
    for (size_t j = 0; j < steps.size() && j < edits.size(); ++j) {
        if (!edits[j].bSelected) continue;
        if (j > 0 && steps[j].fWeg < steps[j - 1].fWeg + a)
            AufLauflinieProjizieren(c, steps[j], steps[j - 1].p + LinksNormale(steps[j - 1].dir) * a);
        if (j + 1 < steps.size() && steps[j].fWeg > steps[j + 1].fWeg - a)
            AufLauflinieProjizieren(c, steps[j], steps[j + 1].p - LinksNormale(steps[j + 1].dir) * a);
    }
}

namespace orbistufen_detail {

struct Lauf {
    size_t erst = 0, letzt = 0;
};

// Turns step k of a run to its new side distances, about its point on the walking line.
void Setze(const OrbiStairConstr& c, OrbiStufe& s, float l, float r) {
    SideHitAtDistance(c, l, r, s.TrefferL, s.TrefferR);
    const Point2 d = EinheitZwischen(s.TrefferL.pntAussen, s.TrefferR.pntAussen);
    if (d == Point2{}) return;
    s.dir = d;
    s.p = s.TrefferL.pntAussen + d * Skalar(s.p - s.TrefferL.pntAussen, d);
}

// Where a run turns, by its side distances: across the middle of an arc of the walking line
// (strictly inside the run) and across a wound corner (inside it or at its ends), in walking order.
struct Wendepunkt {
    float l = 0, r = 0;
};

std::vector<Wendepunkt> Wendepunkte(const OrbiStairConstr& c, float lFirst, float lLast) {
    std::vector<Wendepunkt> out;
    for (const OrbiLaufStueck& p : c.Stuecke) {
        const OrbiTreffer &eL = p.Ecke.TrefferL, &eR = p.Ecke.TrefferR;
        if (p.bEckBogen && eL.bOk && eR.bOk && eL.fDist >= lFirst - 0.00001f && eL.fDist <= lLast + 0.00001f)
            out.push_back({eL.fDist, eR.fDist});
        const OrbiTreffer &wL = p.Weg.TrefferL, &wR = p.Weg.TrefferR;
        if (p.Weg.bBogen && wL.bOk && wR.bOk && wL.fDist > lFirst && wL.fDist < lLast)
            out.push_back({wL.fDist, wR.fDist});
    }
    return out;
}

void VerziehLauf(const OrbiStairConstr& c, std::vector<OrbiStufe>& st, Lauf r, float x) {
    auto left = [&](size_t j) { return st[j].TrefferL.fDist; };
    auto right = [&](size_t j) { return st[j].TrefferR.fDist; };
    const size_t e = r.letzt - r.erst + 1;
    if (e < 2) return;
    const float lb = left(r.erst - 1), la = left(r.letzt + 1), rb = right(r.erst - 1), ra = right(r.letzt + 1);
    const float spL = (la - lb) / float(e + 1), spR = (ra - rb) / float(e + 1);
    std::vector<float> L(e), R(e), SL(e, 0), SR(e, 0);
    for (size_t k = 0; k < e; ++k) L[k] = left(r.erst + k), R[k] = right(r.erst + k);
    if (x > spL || x > spR) {
        for (size_t k = 0; k < e; ++k) L[k] = lb + float(k + 1) * spL, R[k] = rb + float(k + 1) * spR;
    } else {
        for (const Wendepunkt& w : Wendepunkte(c, left(r.erst), left(r.letzt))) {
            const float l = w.l, rr = w.r;
            size_t m = r.erst;
            while ((l - 0.00001f > left(m) || rr - 0.00001f > right(m)) && m < r.letzt) ++m;
            if (!(m > r.erst && m < r.letzt)) continue;
            const size_t km = m - r.erst;
            const float B = left(m) - left(m - 1), E = right(m) - right(m - 1);
            const float I = B > E ? (l - left(m - 1)) / B : (rr - right(m - 1)) / E, J = 1 - I;
            const float dL = x - B, dR = x - E;
            if (!(dL > 0 || dR > 0)) continue;
            float aL, aR, bL, bR;  // shifts of steps m-1 and m
            if (dR > dL) aL = dR * I, aR = -dR * I, bL = -dR * J, bR = dR * J;
            else aL = -dL * I, aR = dL * I, bL = dL * J, bR = -dL * J;
            SL[km - 1] += aL, SR[km - 1] += aR, SL[km] += bL, SR[km] += bR;
            float sL = aL, sR = aR;
            for (size_t j = m - 1; j-- > r.erst;) {
                const float Bj = left(j + 1) - left(j) + sL, Ej = right(j + 1) - right(j) + sR;
                const float dl = x - Bj, dr = x - Ej;
                if (dl <= 0 && dr <= 0) break;
                if (dr > dl) sL = dr, sR = -dr;
                else sL = -dl, sR = dl;
                SL[j - r.erst] += sL, SR[j - r.erst] += sR;
            }
            sL = bL, sR = bR;
            for (size_t j = m + 1; j <= r.letzt; ++j) {
                const float Bj = left(j) - left(j - 1) - sL, Ej = right(j) - right(j - 1) - sR;
                const float dl = x - Bj, dr = x - Ej;
                if (dl <= 0 && dr <= 0) break;
                if (dr > dl) sL = -dr, sR = dr;
                else sL = dl, sR = -dl;
                SL[j - r.erst] += sL, SR[j - r.erst] += sR;
            }
        }
        for (size_t k = 0; k < e; ++k) {
            if (std::fabs(SR[k]) < std::fabs(SL[k])) L[k] += SL[k], R[k] -= SL[k];
            else L[k] -= SR[k], R[k] += SR[k];
        }
    }
    for (size_t k = 0; k < e; ++k) Setze(c, st[r.erst + k], L[k], R[k]);
}

}  // namespace orbistufen_detail

void StufenVerziehen(const OrbiStairConstr& c, std::vector<OrbiStufe>& steps, float x, float* result) {
    using namespace orbistufen_detail;
    if (result) *result = 0;
    if (steps.empty()) return;
    std::vector<Lauf> laeufe;
    for (size_t j = 1; j + 1 < steps.size(); ++j) {
        if (!steps[j].bImLauf) continue;
        if (!laeufe.empty() && laeufe.back().letzt + 1 == j) laeufe.back().letzt = j;
        else laeufe.push_back({j, j});
    }
    for (const Lauf& r : laeufe) VerziehLauf(c, steps, r, x);
    float kleinst = 1e10f;
    for (size_t j = 0; j + 1 < steps.size(); ++j) {
        kleinst = std::min(kleinst, steps[j + 1].TrefferL.fDist - steps[j].TrefferL.fDist);
        kleinst = std::min(kleinst, steps[j + 1].TrefferR.fDist - steps[j].TrefferR.fDist);
    }
    if (result) *result = kleinst;
}

void KonturVersetzen(OrbiStairModel& m, float a) {
    auto& k = m.Kontur;
    const size_t n = k.size();
    if (n < 3 || a == 0) return;
    std::vector<Point2> neu(n);
    auto fest = [&](size_t i) { return int32_t(i) == m.nAntrittIdx || int32_t(i) == m.nAustrittIdx; };
    for (size_t i = 0; i < n; ++i) {
        const size_t ip = i == 0 ? n - 1 : i - 1, in = i + 1 == n ? 0 : i + 1;
        const Point2 P = k[ip], C = k[i], N = k[in];
        const Point2 e = LinksNormale(EinheitZwischen(P, C)) * a, f = LinksNormale(EinheitZwischen(C, N)) * a;
        const Point2 ve = fest(ip) ? Point2{} : e, vf = fest(i) ? Point2{} : f;
        float t, u;
        Point2 x;
        neu[i] = LinienSchnittGenau(P + ve, C + ve, C + vf, N + vf, t, u, x) ? x : C + vf;
    }
    k = neu;
}

void HermiteWert(uint8_t f1, uint8_t f2, uint8_t f3, float t, float t0, float t1, float vor, float y0, float y1,
                 float nach, float* result) {
    if (std::fabs(y0 - y1) < 0.001f) {
        *result = y1;
        return;
    }
    const float h = t1 - t0;
    if (f1 && f2 && f3 && h != 0) {
        const float s = (t - t0) / h, s2 = s * s, s3 = s2 * s;
        const float m0 = (y1 - vor) / 2, m1 = (nach - y0) / 2;
        *result = (2 * s3 - 3 * s2 + 1) * y0 + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * y1 + (s3 - s2) * m1;
    } else if (f2 && h != 0) {
        *result = y0 + (t - t0) * (y1 - y0) / h;
    }
}

}  // namespace orbi
