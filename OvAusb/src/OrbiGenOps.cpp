// The free-form stair generator's setters, regeneration, part dragging and its outputs: plan
// drawing, outline, grips, step count, input rectangle, ceiling holes, bottom polygons and the
// balustrade path. Every output runs model, construction and steps afresh.
#include <algorithm>
#include <cmath>

#include "OrbiDrawer.h"
#include "OrbiKern.h"

namespace orbi {
namespace orbigen_detail {

// While the click points are not final, what an output writes into the record is undone.
struct WerteWache {
    COrbiStairGen& g;
    OrbiWerte kopie;
    explicit WerteWache(COrbiStairGen& gen) : g(gen), kopie(gen.m_Vals) {}
    ~WerteWache() {
        if (!g.m_bClickPntsFinal) g.m_Vals = kopie;
    }
};

struct Ablauf {
    OrbiStairModel m;
    OrbiStairConstr c;
    OrbiStepResult r;
};

bool Konstruktion(COrbiStairGen& g, Ablauf& a, const std::vector<Point2>* ref = nullptr) {
    return BuildModel(g, a.m) && BaueKonstruktion(&g.m_Vals, a.m, ref, a.c) == 0;
}

bool Stufen(COrbiStairGen& g, Ablauf& a, bool aussen = false, const std::vector<Point2>* ref = nullptr) {
    return Konstruktion(g, a, ref) &&
           ComputeSteps(a.c, a.r, aussen, &g.m_fLauflaenge, g.m_bMoveOption != 0, nullptr) == 0;
}

bool Endlich(const std::vector<OrbiClickPnt>& p) {
    for (const OrbiClickPnt& c : p)
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) return false;
    return true;
}

// Clears every selection mark and grows the list to hold index n (n < 0: no growth).
template <class E>
void Auffuellen(std::vector<E>& v, int64_t n) {
    for (E& e : v) e.bSelected = e.bHot = 0;
    while (int64_t(v.size()) <= n) v.emplace_back();
}

}  // namespace orbigen_detail

using namespace orbigen_detail;

void COrbiStairGen::SetAnzSteigungen(int32_t n) { m_Vals.AnzSteig = n; }

void COrbiStairGen::SetAnzSteigungenAuto(bool automatic, bool) { m_Vals.AnzSteigAuto = automatic ? 1 : 0; }

bool COrbiStairGen::SetClickPnts(const std::vector<OrbiClickPnt>& pnts, bool final) {
    if (pnts.empty() || !Endlich(pnts)) return false;
    m_ClickPnts = pnts;
    if (!m_bClickPntsFinal && final) MeasureClicks(*this, m_Vals.RefBreite, m_Vals.RefLaenge);
    m_bClickPntsFinal = final ? 1 : 0;
    return Regenerate(final);
}

bool COrbiStairGen::NeuAufbauen() {
    const std::vector<OrbiClickPnt> kopie = m_ClickPnts;
    return SetClickPnts(kopie, true);
}

bool COrbiStairGen::Regenerate(bool final, int32_t* nKontur) {
    if (nKontur) *nKontur = 0;
    if (m_ClickPnts.empty()) return false;
    const size_t nk = m_ClickPnts.size();
    if (m_Vals.Treppenform == 8) {
        OrbiStairModel m;
        int32_t w = 0;
        bool komplett = false;
        MarkerOutline(*this, m, &w, &komplett);
        if (nKontur) *nKontur = int32_t(m.Kontur.size());
        if (final && !komplett) return false;
        m_Segs.resize(w >= 2 ? size_t(w - 1) : 1);  // new records wind at their start
        return true;
    }
    const size_t soll = nk > 1 ? nk - 1 : 1;
    if (m_Segs.size() > soll) m_Segs.resize(soll);
    while (m_Segs.size() < soll) m_Segs.emplace_back();
    for (size_t i = 0; i + 1 < nk; ++i)
        m_Segs[i].fLaenge = Abstand({m_ClickPnts[i].x, m_ClickPnts[i].y}, {m_ClickPnts[i + 1].x, m_ClickPnts[i + 1].y});
    m_bModelOk = 1;
    WerteWache wache(*this);
    OrbiStairModel m;
    if (!BuildModel(*this, m)) {
        m_bModelOk = 0;
        return false;
    }
    if (nKontur) *nKontur = int32_t(m.Kontur.size());
    return true;
}

void COrbiStairGen::SetSegVals(int32_t seg, uint8_t podest, uint8_t wendeln, bool regenerate) {
    if (seg < 0 || size_t(seg) >= m_Segs.size()) return;
    m_Segs[size_t(seg)].bPodest = podest;
    m_Segs[size_t(seg)].bWendeln = wendeln;
    if (regenerate) NeuAufbauen();
}

void COrbiStairGen::ResetEdit(int32_t what, bool regenerate) {
    switch (what) {
    case 0: m_KonturEdits.clear(); m_LaufEdits.clear(); break;
    case 1: m_LaufEdits.clear(); break;
    case 2: m_StufenEdits.clear(); break;
    default: return;
    }
    if (regenerate) NeuAufbauen();
}

// ---- dragging ----

void COrbiStairGen::SetSelectedPart(uint32_t id) {
    if ((id & 0xFFFF0000u) != kPartIdBasis) return;
    m_nMoveKind = 0;
    m_nSelPart = int32_t(id & 0xFFF);
    const size_t i = size_t(m_nSelPart);
    Auffuellen(m_KonturEdits, int64_t(i));
    Auffuellen(m_LaufEdits, int64_t(i));
    Auffuellen(m_StufenEdits, int64_t(i));
    m_SaveKontur = m_KonturEdits[i];
    m_SaveLauf = m_LaufEdits[i];
    m_SaveStufe = m_StufenEdits[i];
    switch ((id >> 12) & 0xF) {
    case kPartKontur: m_nMoveKind = 1; m_KonturEdits[i].bSelected = 1; break;
    case kPartLauf: m_nMoveKind = 2; m_LaufEdits[i].bSelected = 1; break;
    case kPartStufeLinks: m_nMoveKind = 3; m_StufenEdits[i].bSelected = 1; break;
    case kPartStufeDritter: m_nMoveKind = 4; m_StufenEdits[i].bSelected = 1; break;
    case kPartStufeRechts: m_nMoveKind = 5; m_StufenEdits[i].bSelected = 1; break;
    default: break;
    }
}

void COrbiStairGen::Start2dMove(Point2 start, uint8_t option) {
    m_MoveStart = start;
    m_bMoveOption = option;
}

void COrbiStairGen::Continue2dMove(Point2 p) {
    const Point2 d = {p.x - m_MoveStart.x, p.y - m_MoveStart.y};
    const size_t i = size_t(m_nSelPart);
    auto plus = [&](Point2 a) { return Point2{a.x + d.x, a.y + d.y}; };
    switch (m_nMoveKind) {
    case 1: if (i < m_KonturEdits.size()) m_KonturEdits[i].pnt = plus(m_SaveKontur.pnt); break;
    case 2: if (i < m_LaufEdits.size()) m_LaufEdits[i].pnt = plus(m_SaveLauf.pnt); break;
    case 3: if (i < m_StufenEdits.size()) m_StufenEdits[i].a = plus(m_SaveStufe.a); break;
    case 4: if (i < m_StufenEdits.size()) m_StufenEdits[i].c = plus(m_SaveStufe.c); break;
    case 5: if (i < m_StufenEdits.size()) m_StufenEdits[i].b = plus(m_SaveStufe.b); break;
    default: break;
    }
}

void COrbiStairGen::Abort2dMove() {
    const size_t i = size_t(m_nSelPart);
    if (m_nMoveKind == 1 && i < m_KonturEdits.size()) m_KonturEdits[i] = m_SaveKontur;
    if (m_nMoveKind == 2 && i < m_LaufEdits.size()) m_LaufEdits[i] = m_SaveLauf;
    if (m_nMoveKind >= 3 && m_nMoveKind <= 5 && i < m_StufenEdits.size()) m_StufenEdits[i] = m_SaveStufe;
    m_nMoveKind = 0;
}

void COrbiStairGen::End2dMove(bool dropSteps) {
    if (dropSteps) m_StufenEdits.clear();
    // The drag is over: no part stays selected.
    Auffuellen(m_KonturEdits, -1);
    Auffuellen(m_LaufEdits, -1);
    Auffuellen(m_StufenEdits, -1);
    m_nMoveKind = 0;
    NeuAufbauen();
}

// ---- outputs ----

bool COrbiStairGen::Draw2D(CORBIDrawInterface* drawer) {
    WerteWache wache(*this);
    if (!m_bModelOk) {
        OrbiStairModel roh;
        m_bModelOk = 1;
        BuildModel(*this, roh);
        m_bModelOk = 0;
        if (drawer && !roh.Kontur.empty())
            drawer->DrawPolygon(roh.Kontur.data(), uint32_t(roh.Kontur.size()), 0, 0x7F7F7F7F, 0, 0);
    }
    Ablauf a;
    if (!Konstruktion(*this, a)) return false;
    if (!drawer || !m_Vals.NurUmriss) {
        if (ComputeSteps(a.c, a.r, false, &m_fLauflaenge, m_bMoveOption != 0, drawer) != 0) return false;
    }
    return !m_Vals.NurUmriss;
}

bool COrbiStairGen::Kontur(std::vector<Point2>& out) {
    Ablauf a;
    if (!Konstruktion(*this, a)) return false;
    out = a.c.Model.Kontur;
    return true;
}

bool COrbiStairGen::CeilingHole(std::vector<Point2>& out) { return Kontur(out); }

bool COrbiStairGen::HotSpots(std::vector<Point2>& out) {
    OrbiStairModel m;
    if (!BuildModel(*this, m)) return false;
    out.clear();
    auto versetzt = [&](const auto& punkte, const std::vector<OrbiPntEdit>& edits, auto pos) {
        const bool mit = punkte.size() >= edits.size();
        for (size_t i = 0; i < punkte.size(); ++i) {
            Point2 p = pos(punkte[i]);
            if (mit && i < edits.size()) p = {p.x + edits[i].pnt.x, p.y + edits[i].pnt.y};
            out.push_back(p);
        }
        return true;
    };
    if (m_Vals.KonturEditierbar) return versetzt(m.Kontur, m_KonturEdits, [](Point2 p) { return p; });
    if (m_Vals.LaufEditierbar)
        return versetzt(m.LaufPnts, m_LaufEdits, [](const OrbiLaufPnt& p) { return p.pos; });
    if (!m_Vals.StufenEditierbar) return false;
    Ablauf a;
    if (!Stufen(*this, a)) return false;
    const std::vector<OrbiStufe> steps = GetSteps(a.c);
    for (size_t i = 0; i < steps.size() && i < a.r.treads.size(); ++i) {
        out.push_back(a.r.treads[i].rechtsAussen);
        out.push_back(steps[i].p);
        out.push_back(a.r.treads[i].linksAussen);
    }
    return !out.empty();
}

int32_t COrbiStairGen::EleCnt() {
    WerteWache wache(*this);
    Ablauf a;
    return Stufen(*this, a) ? int32_t(a.r.treads.size()) : 0;
}

bool COrbiStairGen::InputRect(Point2& mn, Point2& mx, bool ohneLetzten) {
    OrbiStairModel m;
    if (!BuildModel(*this, m) || m.Kontur.empty()) return false;
    mn = {10000, 10000};
    mx = {-10000, -10000};
    const size_t n = ohneLetzten ? m.Kontur.size() - 1 : m.Kontur.size();
    for (size_t i = 0; i < n; ++i) {
        mn = Minimum(mn, m.Kontur[i]);
        mx = Maximum(mx, m.Kontur[i]);
    }
    return true;
}

bool COrbiStairGen::CeilingHoleExt(float level, std::vector<Point2>& out) {
    Ablauf a;
    if (!BuildModel(*this, a.m)) return false;
    const bool konstr = BaueKonstruktion(&m_Vals, a.m, nullptr, a.c) == 0;
    const OrbiStairModel& m = a.c.Model;
    const int32_t n = int32_t(m.Kontur.size());
    if (!konstr || n == 0 || level > m.fZOben) return false;
    const int32_t s = m.nAntrittIdx, e = (s + m.nAntrittCnt) % n;
    Point2 erst = m.Kontur[size_t(e)], letzt = m.Kontur[size_t(s)];
    int32_t von = e + 1 == n ? 0 : e + 1, bis = s == 0 ? n - 1 : s - 1;
    if (level >= m.fZUnten) {
        std::vector<OrbiStufe> steps;
        float rise, going;
        if (!CountAndLayout(a.c, steps, rise, going)) return false;
        std::vector<OrbiStufenEdit> edits = a.c.Model.StufenEdits;
        StufenEditsVerteilen(steps, edits);
        a.c.Model.StufenEdits = edits;
        StufenEditsAnwenden(a.c, steps, m.fAuftritt);
        const float H = m.fZOben - m.fZUnten;
        if (H > 0) {
            const bool podest = a.c.LaufPnts[0].bPodest != 0;
            const int32_t cnt = int32_t(steps.size()) - (podest ? 1 : 0);
            const float d = cnt > 0 ? H / float(cnt) : H;
            for (size_t i = 0; i < steps.size(); ++i) steps[i].z = m.fZUnten + d * float(podest ? i : i + 1);
            NaechsteSeitenpunkte(a.c, steps);
            FitToSides(a.c, steps, false, nullptr, false);
            float innen;
            StufenVerziehen(a.c, steps, m.fMinAuftritt != 0 ? m.fMinAuftritt : 0.1f, &innen);
            FitToSides(a.c, steps, true, &a.c.Model.StufenEdits, false);
            if (!steps.empty() && level > steps[0].z) {
                for (size_t i = 1; i < steps.size(); ++i) {
                    if (steps[i].z < level) continue;
                    const OrbiStufe& st = steps[i];
                    erst = st.TrefferR.pntAussen;
                    const int32_t kr = a.c.SeiteR[size_t(st.TrefferR.nSeg)].nKonturIdx;
                    von = kr == n - 1 ? 0 : kr + 1;
                    const int32_t kl = a.c.SeiteL[size_t(st.TrefferL.nSeg)].nKonturIdx;
                    bis = kl == 0 ? n - 1 : kl - 1;
                    letzt = st.TrefferL.pntAussen;
                    break;
                }
            }
        }
    }
    out = {erst};
    if (von < bis) {
        for (int32_t i = von; i <= bis; ++i) out.push_back(m.Kontur[size_t(i)]);
    } else {
        for (int32_t i = von; i < n; ++i) out.push_back(m.Kontur[size_t(i)]);
        for (int32_t i = 0; i <= bis; ++i) out.push_back(m.Kontur[size_t(i)]);
    }
    out.push_back(letzt);
    return true;
}

namespace orbigen_detail {

// Raises every height below the level to it, with a crossing point where an edge crosses it.
void UntenKappen(std::vector<Point3>& p, float level) {
    bool drunter = false;
    for (const Point3& x : p) drunter = drunter || x.z < level;
    if (!drunter) return;
    std::vector<Point3> out;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const Point3 a = p[i], b = p[(i + 1) % n];
        out.push_back({a.x, a.y, a.z < level ? level : a.z});
        if ((a.z < level) != (b.z < level) && a.z != b.z) {
            const float t = (level - a.z) / (b.z - a.z);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, level});
        }
    }
    p = out;
}

}  // namespace orbigen_detail

bool COrbiStairGen::BottomPols(std::vector<Point3>& pnts, std::vector<int32_t>& counts) {
    WerteWache wache(*this);
    Ablauf a;
    if (!Stufen(*this, a)) return false;
    const OrbiWerte& v = m_Vals;
    const float zu = a.c.Model.fZUnten;
    pnts.clear();
    counts.assign(a.r.treads.size(), 0);
    for (size_t k = 0; k < a.r.treads.size(); ++k) {
        const OrbiTrittflaeche& t = a.r.treads[k];
        if (t.Pnts.empty()) continue;
        const float z0 = (k == 0 || v.SubType == 2) ? zu : a.r.treads[k - 1].z;
        const float z1 = v.SubType == 2 ? zu : t.z;
        float senk = v.StufenStaerke;
        if (v.SubType == 1) senk += v.UnterbauStaerke + v.StufenStaerke;
        else if (v.SubType == 0 || v.SubType == 3) senk += 0.02f;
        std::vector<Point3> p;
        for (size_t i = 0; i < t.Pnts.size(); ++i) p.push_back({t.Pnts[i].x, t.Pnts[i].y, (i < 2 ? z0 : z1) - senk});
        if (v.MitStossstufen && t.Pnts.size() >= 2) {
            const Point2 m = Einheit({t.Pnts[1].y - t.Pnts[0].y, t.Pnts[0].x - t.Pnts[1].x}) * v.StossstufenStaerke;
            const bool letzte = k + 1 == a.r.treads.size();
            for (size_t i = 0; i < p.size(); ++i)
                if (i < 2 || !letzte) p[i].x -= m.x, p[i].y -= m.y;
        }
        UntenKappen(p, zu);
        counts[k] = int32_t(p.size());
        pnts.insert(pnts.end(), p.begin(), p.end());
    }
    return true;
}

bool COrbiStairGen::BalustradePath(int32_t side, std::vector<Point3>& out) {
    out.clear();
    WerteWache wache(*this);
    Ablauf a;
    if (!Bauteile(*this, a.m, a.c, a.r, nullptr)) return false;
    const auto& pr = a.r.innen;
    const size_t n = pr.size();
    if (n < 2) return false;
    int32_t modus = 0;
    if (!pr[0].bRechts && pr[0].Pnts.empty() && pr[1].bRechts && !pr[1].Pnts.empty()) modus = 1;
    else if (!pr[0].bRechts && !pr[0].Pnts.empty() && !pr[1].bRechts && pr[1].Pnts.empty()) modus = 3;
    else if (pr[0].bRechts && !pr[0].Pnts.empty() && !pr[1].bRechts && pr[1].Pnts.empty()) modus = 2;
    const bool rechts = side == 0;
    size_t N = 0;
    for (const OrbiSeitenProfil& p : pr)
        if (p.bRechts == rechts && p.Pnts.size() > 1) N += p.Pnts.size();
    if (N == 0) return false;
    static const int32_t kLinks[4] = {-2, -1, -3, 0}, kRechts[4] = {0, 1, 2, 5};
    int32_t start = rechts ? 0 : 3;
    if (N > 4) start = rechts ? kRechts[modus] : (kLinks[modus] < 0 ? int32_t(n) + kLinks[modus] : 0);
    for (size_t k = 0; k < n; ++k) {
        const int32_t schritt = rechts ? int32_t(k) : -int32_t(k);
        const size_t idx = size_t(((start + schritt) % int32_t(n) + int32_t(n)) % int32_t(n));
        const OrbiSeitenProfil& p = pr[idx];
        if (p.bRechts != rechts || p.Pnts.size() <= 1) continue;
        for (const OrbiProfilPnt& q : p.Pnts) {
            if (!out.empty() && out.back().x == q.oben.x && out.back().y == q.oben.y && out.back().z == q.oben.z)
                continue;
            out.push_back(q.oben);
        }
    }
    return !out.empty();
}

}  // namespace orbi

namespace orbi {

float Freiraum(const OrbiWerte& v) {
    if (v.SubType != 0) return 0.012f;
    return std::max(0.0f, std::min(0.012f, v.Wangenstaerke - 0.001f));
}

bool Bauteile(COrbiStairGen& g, OrbiStairModel& m, OrbiStairConstr& c, OrbiStepResult& r, float* frei) {
    if (!BuildModel(g, m)) return false;
    const OrbiWerte& v = g.m_Vals;
    const float f = Freiraum(v);
    if (frei) *frei = f;
    std::vector<Point2> ref;
    if (v.SubType == 0) {
        ref = m.Kontur;
        KonturVersetzen(m, v.Wangenstaerke - f);
    } else if (v.SubType == 4 && m.fWangenAbstand < 0) {
        ref = m.Kontur;
        KonturVersetzen(m, -m.fWangenAbstand);
    }
    return BaueKonstruktion(&g.m_Vals, m, ref.empty() ? nullptr : &ref, c) == 0 &&
           ComputeSteps(c, r, true, &g.m_fLauflaenge, g.m_bMoveOption != 0, nullptr) == 0;
}

bool Konstruktionslisten(COrbiStairGen& g, OrbiStepResult& r, int32_t& nKontur) {
    OrbiStairModel m;
    OrbiStairConstr c;
    const bool ok = Bauteile(g, m, c, r, nullptr);
    nKontur = int32_t(m.Kontur.size());
    return ok;
}

}  // namespace orbi
