// The free-form stair: model per kind, construction, step computation, treads, dragging, plan
// drawing, plan export and 3D parts, through the generator and through the flat exports.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <vector>

#include "Orbi3D.h"
#include "OrbiBand.h"
#include "OrbiDrawer.h"
#include "OrbiKern.h"
#include "OvAusbOrbi.h"
#include "OvVisu.h"
#include "kvobj.h"

namespace orbitreppetest {

using namespace orbi;

constexpr float kEps = 1e-4f;

void ErwartePunkt(Point2 p, float x, float y, const char* was) {
    EXPECT_NEAR(p.x, x, kEps) << was;
    EXPECT_NEAR(p.y, y, kEps) << was;
}

// A straight stair (kind 0) from (0, 0) to (3, 0), width w, height 2.5, clicks final.
COrbiStairGen Gerade(float w = 1) {
    COrbiStairGen g(0, 0, 0);
    g.m_Vals.Hoehe = 2.5f;
    g.SetClickPnts({{0, 0, 0}, {3, 0, 0}, {3, w, 0}}, true);
    return g;
}

struct Bau {
    OrbiStairModel m;
    OrbiStairConstr c;
    OrbiStepResult r;
    bool Konstr(COrbiStairGen& g) { return BuildModel(g, m) && BaueKonstruktion(&g.m_Vals, m, nullptr, c) == 0; }
};

struct Dib {
    HDC dc = CreateCompatibleDC(nullptr);
    uint32_t* bits = nullptr;
    HBITMAP bmp = nullptr;
    HGDIOBJ alt = nullptr;
    int w, h;
    Dib(int breite, int hoehe) : w(breite), h(hoehe) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
        alt = SelectObject(dc, bmp);
        Leeren();
    }
    ~Dib() {
        SelectObject(dc, alt);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
    void Leeren() {
        GdiFlush();
        std::memset(bits, 0xFF, size_t(w) * size_t(h) * 4);
    }
    bool Dunkel(int x, int y) {
        GdiFlush();
        return (bits[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFF) != 0xFFFFFF;
    }
    int Dunkle() {
        GdiFlush();
        int n = 0;
        for (int i = 0; i < w * h; ++i) n += (bits[i] & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }
};

// ---- model per kind ----

TEST(OrbiModell, FixedShapesByHand) {
    struct Fall {
        const char* name;
        int32_t kind;
        float breite;
        std::vector<Point2> kontur;
        std::vector<Point2> lauf;
        int32_t antritt, austritt;
    } faelle[] = {
        {"straight", 0, 1, {{0, 0}, {3, 0}, {3, 1}, {0, 1}}, {{0, 0.5f}, {3, 0.5f}}, 3, 1},
        {"straight to the right", 0, -1, {{0, -1}, {3, -1}, {3, 0}, {0, 0}}, {{0, -0.5f}, {3, -0.5f}}, 3, 1},
        {"half landing", 3, 3,
         {{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 2}, {2, 2}, {2, 1}, {0, 1}},
         {{0, 0.5f}, {2.5f, 0.5f}, {2.5f, 2.5f}, {0, 2.5f}}, 7, 3},
    };
    for (const Fall& f : faelle) {
        COrbiStairGen g(f.kind, 0, 0);
        g.SetClickPnts({{0, 0, 0}, {3, 0, 0}, {3, f.breite, 0}}, true);
        OrbiStairModel m;
        ASSERT_TRUE(BuildModel(g, m)) << f.name;
        ASSERT_EQ(m.Kontur.size(), f.kontur.size()) << f.name;
        for (size_t i = 0; i < f.kontur.size(); ++i) ErwartePunkt(m.Kontur[i], f.kontur[i].x, f.kontur[i].y, f.name);
        ASSERT_EQ(m.LaufPnts.size(), f.lauf.size()) << f.name;
        for (size_t i = 0; i < f.lauf.size(); ++i) ErwartePunkt(m.LaufPnts[i].pos, f.lauf[i].x, f.lauf[i].y, f.name);
        EXPECT_EQ(m.nAntrittIdx, f.antritt) << f.name;
        EXPECT_EQ(m.nAustrittIdx, f.austritt) << f.name;
    }
}

TEST(OrbiModell, LandingLimitsAndHeightsAreWrittenBack) {
    COrbiStairGen g(3, 0, 0);
    g.SetClickPnts({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, true);
    OrbiStairModel m;
    ASSERT_TRUE(BuildModel(g, m));
    EXPECT_TRUE(m.LaufPnts[1].bPodest);
    EXPECT_NEAR(m.LaufPnts[1].fPodestVor, 0.5f, kEps);
    EXPECT_NEAR(m.LaufPnts[1].fPodestNach, 0.5f, kEps);

    COrbiStairGen kurz(3, 0, 0);
    kurz.SetClickPnts({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, true);
    ASSERT_TRUE(BuildModel(kurz, m));
    EXPECT_NEAR(kurz.m_Vals.Laufbreite3, 0.4f, kEps);

    // The bottom level keeps at least 0.1 below the top, in the construction and the record.
    const float unten[][2] = {{3.0f, 2.4f}, {2.45f, 2.4f}, {2.4f, 2.4f}, {1.0f, 1.0f}};
    for (const auto& f : unten) {
        COrbiStairGen h(0, 0, 0);
        h.m_Vals.Hoehe = 2.5f;
        h.m_Vals.NivUntenAuto = 0;
        h.m_Vals.NivUnten = f[0];
        ASSERT_TRUE(BuildModel(h, m));
        EXPECT_NEAR(m.fZUnten, f[1], kEps) << f[0];
        EXPECT_NEAR(m.fZOben, 2.5f, kEps) << f[0];
        EXPECT_NEAR(h.m_Vals.NivUnten, f[1], kEps) << f[0];
    }
}

TEST(OrbiModell, TheConstructionCarriesOnlyTheDrivingValue) {
    struct Fall {
        const char* name;
        int32_t geaendert;  // as PutVals names it; -1 none
        bool anzahl, auftritt, steigung, schrittmass;
    };
    const Fall faelle[] = {
        {"nothing named: the riser count drives", -1, true, false, false, false},
        {"riser count", 0, true, false, false, false},
        {"going", 1, false, true, false, false},
        {"rise", 2, false, false, true, false},
        {"step measure", 3, false, false, false, true},
    };
    for (const Fall& f : faelle) {
        COrbiStairGen g = Gerade();
        g.m_Vals.AnzSteigAuto = 0;
        g.m_Vals.AnzSteig = 14;
        g.m_Vals.SollAuftritt = 0.27f;
        g.m_Vals.SollSteigung = 0.17f;
        g.m_Vals.SollSchrittmass = 0.61f;
        g.m_Vals.StufenUeberlappung = 0.04f;
        uint8_t rec[460];
        g.GetVals(rec);
        g.PutVals(rec, f.geaendert);
        OrbiConstruction k;
        FillConstruction(g, k);
        EXPECT_EQ(k.nAnzSteigungen, f.anzahl ? 14u : 0u) << f.name;
        EXPECT_FLOAT_EQ(k.fAuftritt, f.auftritt ? 0.27f : 0) << f.name;
        EXPECT_FLOAT_EQ(k.fSteigung, f.steigung ? 0.17f : 0) << f.name;
        EXPECT_FLOAT_EQ(k.fSchrittmass, f.schrittmass ? 0.61f : 0) << f.name;
        EXPECT_EQ(k.nAnzVals, 14u) << f.name;
        EXPECT_FLOAT_EQ(k.fUntertritt, 0.04f) << f.name;
        EXPECT_EQ(k.nAntrittIdx, 0) << f.name;  // control values start as 0, 1, 0, 1
        EXPECT_EQ(k.nAntrittCnt, 1) << f.name;
        EXPECT_EQ(k.nAustrittIdx, 0) << f.name;
        EXPECT_EQ(k.nAustrittCnt, 1) << f.name;
    }
    // An automatic count never drives; a copy owns its lists.
    COrbiStairGen g = Gerade();
    g.m_Vals.AnzSteigAuto = 1;
    OrbiPntEdit e;
    e.pnt = {0.1f, 0.2f};
    g.m_KonturEdits = {e};
    OrbiConstruction k;
    ASSERT_TRUE(BuildModel(g, k));
    EXPECT_EQ(k.nAnzSteigungen, 0u);
    const std::vector<Point2> kontur = k.Kontur;
    {
        OrbiConstruction kopie = k;
        kopie.Kontur[0] = {9, 9};
        kopie.KonturEdits[0].pnt = {9, 9};
    }
    ASSERT_EQ(k.Kontur.size(), kontur.size());
    ErwartePunkt(k.Kontur[0], kontur[0].x, kontur[0].y, "source outline after the copy went");
    ErwartePunkt(k.KonturEdits[0].pnt, 0.1f, 0.2f, "source edits after the copy went");
}

TEST(OrbiModell, MarkerOutline) {
    COrbiStairGen g(8, 0, 0);
    const int32_t marken[] = {2, 3, 3, 2, 4, 5, 5, 5};
    for (int32_t i = 0; i < 8; ++i) g.m_ClickPnts.push_back({float(i), float(i % 3), marken[i]});
    OrbiStairModel m;
    int32_t w = 0;
    bool komplett = false;
    ASSERT_TRUE(MarkerOutline(g, m, &w, &komplett));
    EXPECT_EQ(m.nAntrittIdx, 1);
    EXPECT_EQ(m.nAntrittCnt, 2);
    EXPECT_EQ(m.nAustrittIdx, 4);
    EXPECT_EQ(m.nAustrittCnt, 1);
    EXPECT_EQ(w, 3);
    EXPECT_TRUE(komplett);
    EXPECT_TRUE(g.Regenerate(true));
    EXPECT_EQ(g.m_Segs.size(), 2u);

    COrbiStairGen falsch(8, 0, 0);
    falsch.m_ClickPnts = {{0, 0, 3}, {1, 0, 5}, {2, 0, 4}};
    EXPECT_FALSE(MarkerOutline(falsch, m, nullptr, nullptr));
    EXPECT_FALSE(falsch.Regenerate(true));
}

TEST(OrbiBand, CornersAndTags) {
    struct Fall {
        int32_t posA, posB;
        float yLinks, yRechts;
    } faelle[] = {{0, 0, 0.5f, -0.5f}, {1, 1, 0, -1}, {-1, -1, 1, 0}};
    for (const Fall& f : faelle) {
        BandSegment s{{0, 0}, {4, 0}, f.posA, f.posB, 1, 1};
        BandPolygon p;
        ASSERT_EQ(SegmentPolygon(s, nullptr, nullptr, nullptr, &p, nullptr), 0);
        ASSERT_EQ(p.punkte.size(), 4u);
        ErwartePunkt(p.punkte[0], 0, f.yLinks, "start-left");
        ErwartePunkt(p.punkte[1], 0, f.yRechts, "start-right");
        ErwartePunkt(p.punkte[2], 4, f.yRechts, "end-right");
        ErwartePunkt(p.punkte[3], 4, f.yLinks, "end-left");
        EXPECT_EQ(p.tags, (std::vector<int32_t>{2, 1, 3, 0}));
    }
    // Different widths clicked on the left edge: that edge runs along the clicked line.
    BandSegment s{{0, 0}, {4, 0}, 1, 1, 1, 2};
    BandPolygon p;
    ASSERT_EQ(SegmentPolygon(s, nullptr, nullptr, nullptr, &p, nullptr), 0);
    ErwartePunkt(p.punkte[0], 0, 0, "start-left on the clicked line");
    ErwartePunkt(p.punkte[3], 4, 0, "end-left on the clicked line");
    // A click inside the other end's circle has no axis.
    BandSegment innen{{0, 0}, {0.2f, 0}, 1, -1, 1, 1};
    EXPECT_NE(SegmentPolygon(innen, nullptr, nullptr, nullptr, &p, nullptr), 0);
}

TEST(OrbiBand, PolylineStairIsTheUnionOfItsBands) {
    COrbiStairGen g(7, 0, 0);
    g.m_Vals.Hoehe = 3.5f;
    ASSERT_TRUE(g.SetClickPnts({{0, 0, 0}, {3.5f, 0, 0}, {3.5f, 2.5f, 0}}, true));
    OrbiStairModel m;
    ASSERT_TRUE(BuildModel(g, m));
    // An L of two bands 1 wide: six corners, start edge at the first click, end edge at the last.
    ASSERT_EQ(m.Kontur.size(), 6u);
    const Point2 a0 = m.Kontur[size_t(m.nAntrittIdx)], a1 = m.Kontur[size_t(m.nAntrittIdx + 1) % 6];
    EXPECT_NEAR(a0.x, 0, kEps);
    EXPECT_NEAR(a1.x, 0, kEps);
    const Point2 e0 = m.Kontur[size_t(m.nAustrittIdx)], e1 = m.Kontur[size_t(m.nAustrittIdx + 1) % 6];
    EXPECT_NEAR(e0.y, 2.5f, kEps);
    EXPECT_NEAR(e1.y, 2.5f, kEps);
    ASSERT_EQ(m.LaufPnts.size(), 3u);
    ErwartePunkt(m.LaufPnts[1].pos, 3.5f, 0, "turn");

    // Three clicks in a line: the typed lengths, not the click distances, fix the band.
    COrbiStairGen s(7, 0, 0);
    s.m_ClickPnts = {{0, 0, 0}, {1, 0, 0}, {7, 0, 0}};
    s.m_Segs.resize(2);
    s.m_Segs[0].fLaenge = 2;
    s.m_Segs[1].fLaenge = 3;
    ASSERT_TRUE(BuildModel(s, m));
    Point2 mn{1e9f, 1e9f}, mx{-1e9f, -1e9f};
    for (Point2 p : m.Kontur) mn = Minimum(mn, p), mx = Maximum(mx, p);
    EXPECT_NEAR(mx.x - mn.x, 5, kEps);
}

// ---- construction and steps ----

TEST(OrbiKonstruktion, SideLinesOfAStraightStair) {
    COrbiStairGen g = Gerade();
    Bau b;
    ASSERT_TRUE(b.Konstr(g));
    ASSERT_EQ(b.c.SeiteL.size(), 4u);
    ErwartePunkt(b.c.SeiteL[1].pos, 0, 1, "left 1");
    ErwartePunkt(b.c.SeiteL[2].pos, 3, 1, "left 2");
    ErwartePunkt(b.c.SeiteL[1].innen, 0, 0.85f, "left 1 inner");
    ErwartePunkt(b.c.SeiteL[0].pos, 0, 0, "left framed by the right side");
    ErwartePunkt(b.c.SeiteR[1].innen, 0, 0.15f, "right 1 inner");
    ErwartePunkt(b.c.LaufPnts[0].pos, 0, 0.5f, "walking line start");
    ErwartePunkt(b.c.LaufPnts[1].pos, 3, 0.5f, "walking line end");
}

TEST(OrbiKonstruktion, CornersOfATurn) {
    struct Fall {
        int32_t kind;
        float laenge;
    } faelle[] = {{1, 1.0f}, {2, 0.5f * 3.14159265f / 2}};
    for (const Fall& f : faelle) {
        COrbiStairGen g(f.kind, 0, 0);
        g.SetClickPnts({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, true);
        Bau b;
        ASSERT_TRUE(b.Konstr(g)) << f.kind;
        const OrbiLaufStueck& p = b.c.Stuecke[1];
        EXPECT_NEAR(p.Ecke.len, f.laenge, kEps) << f.kind;
        ErwartePunkt(p.Ecke.start, 2, 0.5f, "tangent in");
        ErwartePunkt(p.Ecke.end, 2.5f, 1, "tangent out");
        ErwartePunkt(p.Ecke.mitte, 2, 1, "centre");
    }
}

TEST(OrbiKonstruktion, UnusableWalkingLines) {
    COrbiStairGen g = Gerade();
    OrbiStairModel m;
    ASSERT_TRUE(BuildModel(g, m));
    OrbiStairConstr c;
    OrbiStairModel doppelt = m;
    doppelt.LaufPnts.insert(doppelt.LaufPnts.begin() + 1, doppelt.LaufPnts[0]);
    EXPECT_EQ(BaueKonstruktion(&g.m_Vals, doppelt, nullptr, c), kEFail);
    OrbiStairModel parallel = m;
    parallel.LaufPnts[1].pos = {0, 0.9f};
    EXPECT_EQ(BaueKonstruktion(&g.m_Vals, parallel, nullptr, c), kEFail);
    EXPECT_FALSE(c.bOk);
}

TEST(OrbiStufen, RiserCountGoingAndPositions) {
    struct Fall {
        const char* name;
        int fix;  // -1 none, 1 going, 2 rise
        float wert;
        size_t steigungen;
    } faelle[] = {{"step rule", -1, 0, 13}, {"fixed going", 1, 0.25f, 13}, {"fixed rise", 2, 0.18f, 14}};
    for (const Fall& f : faelle) {
        COrbiStairGen g = Gerade();
        g.m_Vals.SollAuftritt = f.wert;
        g.m_Vals.SollSteigung = f.wert;
        g.m_bAuftrittFix = f.fix == 1;
        g.m_bSteigungFix = f.fix == 2;
        Bau b;
        ASSERT_TRUE(b.Konstr(g)) << f.name;
        std::vector<OrbiStufe> steps;
        float rise = 0, going = 0;
        ASSERT_TRUE(CountAndLayout(b.c, steps, rise, going)) << f.name;
        ASSERT_EQ(steps.size(), f.steigungen) << f.name;
        const float g0 = 3.0f / float(f.steigungen - 1);
        EXPECT_NEAR(going, g0, kEps) << f.name;
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_NEAR(steps[i].fWeg, float(i) * g0, 1e-3f) << f.name << " step " << i;
            EXPECT_NEAR(steps[i].p.x, float(i) * g0, 1e-3f) << f.name << " step " << i;
        }
    }
}

TEST(OrbiStufen, WoundTurnAimsAtItsCentre) {
    COrbiStairGen g(2, 0, 0);
    g.SetClickPnts({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, true);
    Bau b;
    ASSERT_TRUE(b.Konstr(g));
    std::vector<OrbiStufe> steps;
    ASSERT_TRUE(StepLayout(b.c, 0.25f, 0.18f, false, steps));
    const OrbiEcke& e = b.c.Stuecke[1].Ecke;
    int gewunden = 0;
    for (const OrbiStufe& s : steps) {
        if (s.bAufWeg) continue;
        ++gewunden;
        const float f = s.fWeg - (e.dist - e.len / 2);
        const Point2 r = s.p - e.mitte;
        EXPECT_NEAR(Laenge(r), 0.5f, kEps);
        const float winkel = std::acos(Skalar(Einheit(r), Einheit(e.start - e.mitte)));
        EXPECT_NEAR(winkel, f / 0.5f, 1e-3f);
        // A left turn: the step line runs from the outer end towards the centre and beyond.
        EXPECT_NEAR(std::fabs(Kreuz(s.dir, r)), 0, kEps);
        EXPECT_GT(Skalar(s.dir, r), 0);
    }
    EXPECT_GE(gewunden, 3);  // an arc of 0.785 at a going of 0.25
}

TEST(OrbiStufen, TreadsWithAndWithoutTheExitStep) {
    for (int mit = 0; mit < 2; ++mit) {
        COrbiStairGen g = Gerade();
        g.m_Vals.MitAustrittstufe = uint8_t(mit);
        Bau b;
        ASSERT_TRUE(b.Konstr(g));
        ASSERT_EQ(ComputeSteps(b.c, b.r, false, nullptr, false, nullptr), 0);
        EXPECT_EQ(g.m_Vals.AnzSteig, 13);
        EXPECT_NEAR(g.m_Vals.Auftritt, 0.25f, kEps);
        ASSERT_EQ(b.r.treads.size(), mit ? 13u : 12u);
        const OrbiTrittflaeche& erste = b.r.treads[0];
        ASSERT_EQ(erste.Pnts.size(), 4u);
        EXPECT_NEAR(erste.Pnts[0].x, -0.03f, kEps);  // the nosing reaches back by the overlap
        EXPECT_NEAR(erste.Pnts[2].x, 0.25f, kEps);
        EXPECT_NEAR(erste.z, 2.5f / 13, kEps);
        if (mit) {
            EXPECT_NEAR(b.r.treads.back().Pnts[2].x, 3.1f, kEps);
        }
    }
}

TEST(OrbiStufen, AnArcOfTheWalkingLineTurnsTheWindersAcrossItsMiddle) {
    // A straight flight whose walking line bows as an arc of radius 3 towards the right side.
    COrbiStairGen g = Gerade();
    Bau b;
    ASSERT_TRUE(BuildModel(g, b.m));
    ASSERT_EQ(b.m.LaufPnts.size(), 2u);
    b.m.LaufPnts[0].fRadius = 3;
    ASSERT_EQ(BaueKonstruktion(&g.m_Vals, b.m, nullptr, b.c), 0);
    const OrbiWeg& w = b.c.Stuecke[0].Weg;
    ASSERT_TRUE(w.bBogen);
    const Point2 s = w.start, e = w.end;
    const Point2 mitte = (s + e) / 2;
    const float pfeil = 3 - std::sqrt(9 - Laenge2(e - s) / 4);  // the arc's rise over its chord
    ASSERT_TRUE(w.TrefferL.bOk && w.TrefferR.bOk);
    // Across the arc's middle, square to the chord: the sides are y = 0 (right) and y = 1 (left).
    ErwartePunkt(w.TrefferL.pntAussen, mitte.x, 1, "left hit");
    ErwartePunkt(w.TrefferR.pntAussen, mitte.x, 0, "right hit");
    EXPECT_NEAR(Abstand(w.mitte, mitte) + pfeil, 3, kEps);
    EXPECT_GT(w.TrefferL.fDist, 0);
    EXPECT_GT(w.TrefferR.fDist, 0);

    // The winder distribution turns the steps at that point only with the arc's hits present.
    std::vector<OrbiStufe> steps;
    ASSERT_TRUE(StepLayout(b.c, 0.25f, 0.18f, false, steps));
    ASSERT_GE(steps.size(), 6u);
    FitToSides(b.c, steps, false, nullptr, false);
    // The narrowest going on the inner (left) side within the run, the first and last step aside.
    auto engste = [](const std::vector<OrbiStufe>& st) {
        float m = 1e10f;
        for (size_t j = 1; j + 2 < st.size(); ++j) m = std::min(m, st[j + 1].TrefferL.fDist - st[j].TrefferL.fDist);
        return m;
    };
    const float vorher = engste(steps);
    const float x = 0.2f;  // above the inner going at the arc's middle, below the run's even spacing
    ASSERT_LT(vorher, x);
    OrbiStairConstr ohne = b.c;
    ohne.Stuecke[0].Weg.TrefferL.bOk = 0;
    std::vector<OrbiStufe> mit = steps, ohneArc = steps;
    float r1 = 0, r2 = 0;
    StufenVerziehen(b.c, mit, x, &r1);
    StufenVerziehen(ohne, ohneArc, x, &r2);
    EXPECT_NEAR(engste(ohneArc), vorher, 1e-4f);  // no turn point: the run stays as it was
    EXPECT_GT(engste(mit), vorher + 0.005f);       // the deficit at the turn went to its neighbours
    // A step line turns about its walking-line point: one end forward, the other back.
    for (size_t j = 1; j + 1 < mit.size(); ++j) {
        const float dl = mit[j].TrefferL.fDist - steps[j].TrefferL.fDist, dr = mit[j].TrefferR.fDist - steps[j].TrefferR.fDist;
        EXPECT_NEAR(dl, -dr, 1e-3f) << j;
    }
}

TEST(OrbiStufen, AfterALandingTheSideRisesOnlyOverTheFlightsGoing) {
    COrbiStairGen g(3, 0, 0);
    g.m_Vals.Hoehe = 2.5f;
    g.SetClickPnts({{0, 0, 0}, {3, 0, 0}, {3, 3, 0}}, true);
    Bau b;
    ASSERT_TRUE(b.Konstr(g));
    ASSERT_EQ(ComputeSteps(b.c, b.r, true, nullptr, false, nullptr), 0);
    const std::vector<OrbiStufe>& st = b.r.steps;
    size_t i = 1;
    while (i < st.size() && !st[i].bPodestEnde) ++i;
    ASSERT_LT(i + 1, st.size()) << "a step after the landing with one after it";
    const Point2 v = (st[i + 1].p - st[i].p) * ((st[i].z - st[i - 1].z) / (st[i + 1].z - st[i].z));
    for (int rechts = 0; rechts < 2; ++rechts) {
        const OrbiTreffer& t = rechts ? st[i].TrefferR : st[i].TrefferL;
        ASSERT_TRUE(t.bOk);
        const Point2 erwartet = t.pntAussen - v;
        int gefunden = 0;
        bool stufeOhnePodest = false;
        for (const OrbiSeitenProfil& p : b.r.aussen) {
            for (const OrbiProfilPnt& q : p.Pnts) {
                if (Abstand({q.oben.x, q.oben.y}, erwartet) < 1e-3f) {
                    ++gefunden;
                    EXPECT_NEAR(q.oben.z, st[i - 1].z + 0.001f, kEps) << rechts;
                    EXPECT_NEAR(q.innen.z, st[i - 1].z, kEps) << rechts;
                    EXPECT_EQ(q.bPodest, 1) << rechts;
                }
                if (Abstand({q.oben.x, q.oben.y}, t.pntAussen) < 1e-4f) stufeOhnePodest = q.bPodest == 0;
            }
        }
        EXPECT_EQ(gefunden, 1) << rechts;
        EXPECT_TRUE(stufeOhnePodest) << rechts;
        // The distances along every profile keep increasing, so the point sits in order.
        for (const OrbiSeitenProfil& p : b.r.aussen)
            for (size_t k = 1; k < p.Pnts.size(); ++k)
                EXPECT_GE(p.Pnts[k].oben.z + 1e-4f, p.Pnts[k - 1].oben.z) << "profile rises along the walk";
    }
}

TEST(OrbiStufen, FlightTooShortOrAllLandingFails) {
    COrbiStairGen g = Gerade();
    Bau b;
    ASSERT_TRUE(b.Konstr(g));
    b.c.Stuecke[0].Weg.len = 0.005f;
    std::vector<OrbiStufe> steps;
    float r, gg;
    EXPECT_FALSE(CountAndLayout(b.c, steps, r, gg));
    EXPECT_TRUE(steps.empty());
}

// ---- setters, dragging, regeneration ----

TEST(OrbiZiehen, DragAddsToTheSavedOffsetAndAbortRestoresTheBlob) {
    COrbiStairGen g = Gerade();
    g.m_Vals.KonturEditierbar = 1;
    g.SetSelectedPart(kPartIdBasis + 0x1000 + 1);
    g.m_KonturEdits[1].pnt = {0.05f, 0};
    g.End2dMove(false);
    std::vector<uint8_t> vorher(size_t(g.SaveBlobGroesse()));
    g.SaveBlobSchreiben(vorher.data());

    g.SetSelectedPart(kPartIdBasis + 0x1000 + 1);
    EXPECT_EQ(g.m_nMoveKind, 1);
    g.Start2dMove({1, 1}, 0);
    g.Continue2dMove({1.5f, 1});
    g.Continue2dMove({1.2f, 0.8f});
    ErwartePunkt(g.m_KonturEdits[1].pnt, 0.25f, -0.2f, "saved offset plus the last delta");
    g.Abort2dMove();
    std::vector<uint8_t> nachher(size_t(g.SaveBlobGroesse()));
    g.SaveBlobSchreiben(nachher.data());
    ASSERT_EQ(vorher.size(), nachher.size());
    for (size_t i = 0; i < vorher.size(); ++i) EXPECT_EQ(vorher[i], nachher[i]) << "byte " << i;
    EXPECT_EQ(g.m_nMoveKind, 0);

    // A step's third handle moves only its own offset.
    g.SetSelectedPart(kPartIdBasis + 0x2000 + 7);
    EXPECT_EQ(g.m_StufenEdits.size(), 8u);
    g.Start2dMove({0, 0}, 0);
    g.Continue2dMove({0.1f, 0});
    ErwartePunkt(g.m_StufenEdits[7].c, 0.1f, 0, "third handle");
    ErwartePunkt(g.m_StufenEdits[7].a, 0, 0, "left end untouched");
    g.End2dMove(true);
    EXPECT_TRUE(g.m_StufenEdits.empty());
}

TEST(OrbiZiehen, AFoldedOutlineRefusesOutputsUntilDraggedBack) {
    OrbiStairHandle h = nullptr;
    ASSERT_EQ(OrbiStairCreate(0, &h), 1);
    const OrbiVEC2 klicks[] = {{0, 0}, {3, 0}, {3, 1}};
    ASSERT_EQ(OrbiStairSetClickPnts(h, klicks, 3, 0, 1), 1);
    ASSERT_EQ(OrbiStairSetSelectedPart(h, int32_t(kPartIdBasis + 0x1000 + 2)), 1);
    const OrbiVEC2 start{3, 1}, weit{3, -1}, zurueck{3, 1};
    OrbiStairStart2dMoveSelectedPart(h, &start, 0, 0);
    OrbiStairContinue2dMoveSelectedPart(h, &weit);
    OrbiStairEnd2dMoveSelectedPart(h);

    OrbiVEC2* liste = nullptr;
    uint32_t n = 0;
    EXPECT_EQ(OrbiStairGetContur(h, &liste, &n), 0);
    EXPECT_EQ(liste, nullptr);
    int32_t elemente = -1;
    EXPECT_EQ(OrbiStairGetEleCnt(h, &elemente), 1);
    EXPECT_EQ(elemente, 0);
    kvobjtyp* obj = reinterpret_cast<kvobjtyp*>(1);
    EXPECT_EQ(OrbiStairGetKvObj(h, 2, &obj, nullptr, 0, 1, 1, 0, 0), 1);
    EXPECT_EQ(obj, nullptr);
    {  // the plan shows the raw outline
        Dib dib(100, 100);
        const float t[4] = {20, -20, 30, 60};
        OrbiDrawerHandle d = nullptr;
        ASSERT_EQ(GetDrawer(t, reinterpret_cast<HDC__*>(dib.dc), &d), 1);
        ASSERT_EQ(OrbiStairDraw2D(h, d), 1);
        EXPECT_GT(dib.Dunkle(), 0);
        EXPECT_TRUE(dib.Dunkel(30 + 30, 60));  // (1.5, 0) on the outline's lower edge
        FreeDrawerHandle(d);
    }

    ASSERT_EQ(OrbiStairSetSelectedPart(h, int32_t(kPartIdBasis + 0x1000 + 2)), 1);
    OrbiStairStart2dMoveSelectedPart(h, &weit, 0, 0);
    OrbiStairContinue2dMoveSelectedPart(h, &zurueck);
    OrbiStairEnd2dMoveSelectedPart(h);
    EXPECT_EQ(OrbiStairGetContur(h, &liste, &n), 1);
    EXPECT_EQ(n, 4u);
    OrbiStairFreeVEC2List(h, &liste);
    FreeOrbiStairHandle(h);
}

TEST(OrbiRegeneration, SegmentsFollowTheClicksAndPreviewsKeepTheRecord) {
    COrbiStairGen g(0, 0, 0);
    ASSERT_TRUE(g.SetClickPnts({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, true));
    ASSERT_EQ(g.m_Segs.size(), 2u);
    EXPECT_NEAR(g.m_Segs[0].fLaenge, 3, kEps);
    EXPECT_NEAR(g.m_Segs[1].fLaenge, 4, kEps);
    ASSERT_TRUE(g.SetClickPnts({{0, 0, 0}}, true));
    EXPECT_EQ(g.m_Segs.size(), 1u);
    EXPECT_FALSE(g.SetClickPnts({}, true));

    COrbiStairGen v(7, 0, 0);
    const OrbiWerte vorher = v.m_Vals;
    std::vector<uint8_t> a(460), b(460);
    OrbiValsSchreiben(vorher, a.data());
    v.SetClickPnts({{0, 0, 0}, {2, 0, 0}, {2, 1.5f, 0}}, false);
    EXPECT_TRUE(v.Draw2D(nullptr));
    EXPECT_GT(v.EleCnt(), 0);
    OrbiValsSchreiben(v.m_Vals, b.data());
    EXPECT_EQ(a, b);
}

// ---- drawing ----

TEST(OrbiZeichnen, TransformTruncatesTowardsZeroAndClamps) {
    const float t[4] = {2, -2, 100, 500};
    COrbiDrawer d(t, nullptr);
    const POINT a = d.Abbilden({1.75f, 3.25f}), b = d.Abbilden({-0.6f, 0});
    EXPECT_EQ(a.x, 103);
    EXPECT_EQ(a.y, 493);
    EXPECT_EQ(b.x, 98);
    EXPECT_EQ(b.y, 500);
    const POINT gross = d.Abbilden({1e30f, std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(gross.x, 67108864);
    EXPECT_EQ(gross.y, 0);
}

TEST(OrbiZeichnen, StraightStairIntoADibSection) {
    Dib dib(200, 100);
    const float t[4] = {50, -50, 10, 80};
    OrbiStairHandle h = nullptr;
    ASSERT_EQ(OrbiStairCreate(0, &h), 1);
    uint8_t vals[460];
    OrbiStairGetVals(h, vals);
    const float hoehe = 2.5f;
    std::memcpy(vals + 16, &hoehe, 4);
    OrbiStairPutVals(h, vals, -1, 0, 0);
    const OrbiVEC2 klicks[] = {{0, 0}, {3, 0}, {3, 1}};
    ASSERT_EQ(OrbiStairSetClickPnts(h, klicks, 3, 0, 1), 1);
    OrbiDrawerHandle d = nullptr;
    ASSERT_EQ(GetDrawer(t, reinterpret_cast<HDC__*>(dib.dc), &d), 1);

    int dunkel[3];
    for (int lod = 0; lod < 3; ++lod) {
        dib.Leeren();
        DrawerSetLOD(d, lod);
        ASSERT_EQ(OrbiStairDraw2D(h, d), 1);
        dunkel[lod] = dib.Dunkle();
        if (lod != 0) continue;
        // Step k lies at x = 0.25 k: column 10 + 12.5 k, cut towards zero.
        for (int k = 0; k < 13; ++k) {
            EXPECT_TRUE(dib.Dunkel(int(10 + 12.5f * float(k)), 55)) << "step " << k;
            EXPECT_FALSE(dib.Dunkel(int(10 + 12.5f * float(k)) + 6, 55)) << "between step " << k;
        }
    }
    EXPECT_LT(dunkel[0], dunkel[1]);  // walking line, arrow and start circle
    EXPECT_LT(dunkel[1], dunkel[2]);  // stringers and tread lines

    // Grips: a 20-pixel diamond around each outline point.
    OrbiStairGetVals(h, vals);
    vals[185] = 1;  // the outline may be edited
    OrbiStairPutVals(h, vals, -1, 0, 0);
    dib.Leeren();
    const float t2[4] = {40, -40, 20, 70};
    ASSERT_EQ(OrbiStairDraw2DEX(h, d, t2, reinterpret_cast<HDC__*>(dib.dc), 0, 0, 0), 1);
    EXPECT_TRUE(dib.Dunkel(150, 70));  // (3, 0) at (140, 70): right tip
    EXPECT_FALSE(dib.Dunkel(151, 70));
    EXPECT_TRUE(dib.Dunkel(140, 80));  // lower tip
    HRGN r = CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(GetClipRgn(dib.dc, r), 0);  // no clip left behind
    DeleteObject(r);

    // Plan export: 13 step lines, two points each; the start circle 0.15 to the left.
    OrbiVEC2* punkte = nullptr;
    int32_t n = 0;
    ASSERT_EQ(DrawerGetExportLines(d, h, 0, 0, &punkte, &n), 1);
    EXPECT_EQ(n, 13);
    EXPECT_NEAR(punkte[2].x, 0.25f, kEps);
    EXPECT_NEAR(punkte[2].y, 1, kEps);
    EXPECT_NEAR(punkte[3].y, 0, kEps);
    OrbiStairFreeVEC2List(h, &punkte);
    OrbiVEC2 m, rand;
    ASSERT_EQ(DrawerGetExportLLPunkt(d, h, 0, &m, &rand), 1);
    EXPECT_NEAR(m.x - rand.x, 0.15f, kEps);
    OrbiVEC2 a, b, c;
    ASSERT_EQ(DrawerGetExportLLPfeil(d, h, 0, &a, &b, &c), 1);
    EXPECT_NEAR(Abstand({b.x, b.y}, {c.x, c.y}), 0.25f, kEps);
    EXPECT_NEAR(a.x - b.x, 0.5f, kEps);
    uint8_t* lbs = nullptr;
    ASSERT_EQ(DrawerGetExportLauflinie(d, h, 0, &lbs, &n), 1);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(lbs[32], 0);
    OrbiStairFreeLBSList(h, &lbs);
    EXPECT_EQ(DrawerGetExportPol(d, h, 0, 0, 0, 1, &punkte, &n), 0);
    ASSERT_EQ(DrawerGetExportPol(d, h, 0, 0, 0, 0, &punkte, &n), 1);
    EXPECT_EQ(n, 4);
    OrbiStairFreeVEC2List(h, &punkte);

    FreeDrawerHandle(d);
    FreeOrbiStairHandle(h);
}

TEST(OrbiZeichnen, TwelveStepsExportTwentyFourPoints) {
    COrbiStairGen g = Gerade();
    g.m_Vals.AnzSteigAuto = 0;
    g.m_Vals.AnzSteig = 12;
    OrbiStairModel m;
    ASSERT_TRUE(BuildModel(g, m));
    COrbiDrawer d;
    std::vector<Point2> linien;
    ASSERT_TRUE(d.GetExportLines(0, g.m_Vals, m, false, linien));
    EXPECT_EQ(linien.size(), 24u);
}

// ---- 3D ----

// Volume of an object by the divergence theorem, and whether it is closed: every edge is
// shared by an even number of face sides (the engine turns faces by its own rule, so the
// sides' directions are not compared).
double Volumen(const kvobjtyp* o, bool& geschlossen) {
    std::map<std::pair<uint32_t, uint32_t>, int> kanten;
    double v = 0;
    for (uint32_t i = 0; i < o->areaCnt; ++i) {
        const kvareatyp& a = o->areas[i];
        const int ecken = (a.flags & kAreaQuad) ? 4 : 3;
        for (int k = 0; k < ecken; ++k) {
            const uint32_t p = a.p[k], q = a.p[(k + 1) % ecken];
            ++kanten[{std::min(p, q), std::max(p, q)}];
        }
        auto p = [&](int k) { return o->pnts[a.p[k]].p; };
        auto tet = [&](vct3 x, vct3 y, vct3 z) {
            return double(x.x) * (double(y.y) * z.z - double(y.z) * z.y) -
                   double(x.y) * (double(y.x) * z.z - double(y.z) * z.x) +
                   double(x.z) * (double(y.x) * z.y - double(y.y) * z.x);
        };
        v += tet(p(0), p(1), p(2));
        if (ecken == 4) v += tet(p(0), p(2), p(3));
    }
    geschlossen = o->areaCnt > 0;
    for (const auto& k : kanten) geschlossen = geschlossen && k.second % 2 == 0;
    return std::fabs(v) / 6;
}

// The stair material list registered for one test, with every used mark set to a start value.
struct Materialliste {
    std::vector<matTyp> mats = std::vector<matTyp>(6);
    std::vector<int32_t> flags;
    SlapMatListe liste{};
    SlapMatListe* alt = Slap32MatGetTreppenListPtr();
    explicit Materialliste(int32_t start) : flags(6, start) {
        liste = {6, mats.data(), flags.data()};
        Slap32MatTreppenSetMaterials(&liste);
    }
    ~Materialliste() { Slap32MatTreppenSetMaterials(alt); }
};

TEST(Orbi3D, TreadsAndRiserBoardsOfASolidStair) {
    Materialliste ml(7);
    std::vector<int32_t>& flags = ml.flags;

    COrbiStairGen g = Gerade();
    g.m_Vals.SubType = 1;
    g.m_Vals.MitStossstufen = 1;
    struct Fall {
        int32_t part;
        double volumen;
        int32_t material;
    } faelle[] = {
        // 12 treads 0.28 deep (with the 0.03 nosing) and the exit tread 0.13, 0.03 thick.
        {3, (12 * 0.28 + 0.13) * 0.03, 1},
        // 13 boards 0.03 thick over the whole rise less the first tread's thickness.
        {6, 0.03 * (2.5 - 0.03), 2},
    };
    for (const Fall& f : faelle) {
        const float tex[5] = {0, 1, 1, 0, 0};
        kvobjtyp* o = g.KvObj(f.part, nullptr, tex);
        ASSERT_NE(o, nullptr) << f.part;
        bool geschlossen = false;
        EXPECT_NEAR(Volumen(o, geschlossen), f.volumen, 1e-4) << f.part;
        EXPECT_TRUE(geschlossen) << f.part;
        EXPECT_EQ(flags[size_t(f.material)], 1) << f.part;
        EXPECT_EQ(flags[0] + flags[3] + flags[4] + flags[5], 0) << f.part;
        kvDelObj(&o);
    }
    // A stair that cannot be built gives no object and marks nothing.
    g.m_Vals.NivObenAuto = 0;
    g.m_Vals.NivOben = std::numeric_limits<float>::quiet_NaN();
    const float tex[5] = {0, 1, 1, 0, 0};
    EXPECT_EQ(g.KvObj(3, nullptr, tex), nullptr);
    EXPECT_EQ(flags[1], 0);
}

TEST(Orbi3D, StringersAndBalustradeOfAWoodenStair) {
    Materialliste ml(0);
    std::vector<int32_t>& flags = ml.flags;
    const float tex[5] = {0, 1, 1, 0, 0};
    struct Fall {
        const char* name;
        int32_t part, sbSubtype;
        bool flaechen;
        int32_t material;  // -1: none
    } faelle[] = {
        {"stringers", 0, 0, true, 0},         {"balusters", 4, 0, true, 4},
        {"handrail", 5, 0, true, 5},          {"posts", 7, 0, true, 0},
        {"rails", 4, 1, true, 4},             {"handrail only: no infill", 4, 3, false, -1},
        {"handrail only: no posts", 7, 3, false, -1}, {"handrail only: the handrail", 5, 3, true, 5},
    };
    for (const Fall& f : faelle) {
        COrbiStairGen g = Gerade();
        g.m_Vals.SBSubtype = f.sbSubtype;
        kvobjtyp* o = g.KvObj(f.part, nullptr, tex);
        if (!f.flaechen) {  // the engine makes no object of no faces
            EXPECT_TRUE(o == nullptr || o->areaCnt == 0) << f.name;
            if (o) kvDelObj(&o);
            continue;
        }
        ASSERT_NE(o, nullptr) << f.name;
        bool geschlossen = false;
        EXPECT_GT(Volumen(o, geschlossen), 0) << f.name;
        if (f.part == 7) {  // prisms close; the engine's triangles of thin bent bands may not
            EXPECT_TRUE(geschlossen) << f.name;
        }
        if (f.material >= 0) {
            EXPECT_EQ(flags[size_t(f.material)], 1) << f.name;
        }
        EXPECT_EQ(flags[2], 0) << f.name;  // a build starts with every mark cleared
        kvDelObj(&o);
    }
    // Treads of no thickness: no faces.
    COrbiStairGen d = Gerade();
    d.m_Vals.StufenStaerke = 0;
    kvobjtyp* o = d.KvObj(2, nullptr, tex);
    EXPECT_TRUE(o == nullptr || o->areaCnt == 0);
    if (o) kvDelObj(&o);
}

TEST(Orbi3D, WallFacesRunTheirTextureOnAndFollowATransform) {
    Materialliste ml(0);
    for (matTyp& m : ml.mats) m.Bits = kMatTextured;  // the engine keeps texture coordinates only then
    const orbi3d_detail::TexturLage gleich;
    orbi3d_detail::Materialien mats;
    // A row of faces 1, 2 and 1 long, then one of 0.00005: that adds no face, only length.
    kvareaobjtyp* b = nullptr;
    ASSERT_TRUE(kvBeginAreaObj(0, 0, &b));
    const Point2 p[] = {{0, 0}, {1, 0}, {3, 0}, {4, 0}, {4.00005f, 0}};
    float s = 0;
    for (int i = 0; i < 4; ++i) s = orbi3d_detail::AddWandQuad(b, mats, 0.2f, 0.5f, p[i], p[i + 1], s, nullptr, false, false, gleich);
    EXPECT_NEAR(s, 4.00005f, 1e-6f);
    EXPECT_EQ(ml.flags[3], 1);
    kvobjtyp* o = nullptr;
    kvEndAreaObj(b, &o, nullptr);
    ASSERT_NE(o, nullptr);
    EXPECT_LE(o->bmax.x, 4.0f);
    for (uint32_t k = 0; k < o->pntCnt; ++k) {  // u runs on from face to face, v is the height above z
        const kvpnttyp& q = o->pnts[k];
        EXPECT_NEAR(q.u0, q.p.x, kEps) << k;
        EXPECT_NEAR(q.v0, -q.p.y - 0.2f, kEps) << k;
    }
    kvDelObj(&o);

    // With a transform the corners (x, y, height) go through it as row vectors, divided by w
    // only where w is not 0.
    struct Fall {
        const char* name;
        float m15, groesse;
    };
    const Fall faelle[] = {{"w = 1", 1, 1}, {"w = 2: halved", 2, 0.5f}, {"w = 0: not divided", 0, 1}};
    for (const Fall& f : faelle) {
        Matrix4 t = Einheitsmatrix();
        t.m[15] = f.m15;
        ASSERT_TRUE(kvBeginAreaObj(0, 0, &b));
        orbi3d_detail::AddWandQuad(b, mats, 0, 0.5f, {0, 2}, {1, 2}, 0, &t, true, false, gleich);
        kvEndAreaObj(b, &o, nullptr);
        ASSERT_NE(o, nullptr) << f.name;
        EXPECT_NEAR(o->bmin.x, 0, kEps) << f.name;
        EXPECT_NEAR(o->bmax.x, 1 * f.groesse, kEps) << f.name;
        EXPECT_NEAR(o->bmin.y, 2 * f.groesse, kEps) << f.name;
        EXPECT_NEAR(o->bmax.y, 2 * f.groesse, kEps) << f.name;
        EXPECT_NEAR(o->bmin.z, 0, kEps) << f.name;
        EXPECT_NEAR(o->bmax.z, 0.5f * f.groesse, kEps) << f.name;
        kvDelObj(&o);
    }
}

TEST(Orbi3D, TheSecondFaceTargetRefusesAndOnlyTheLengthRunsOn) {
    struct Aufnahme : orbi3d_detail::OrbiZweitziel {
        std::vector<kvareaptyp> ecken;
        int32_t AddQuad(const kvareaptyp (&v)[4]) override {
            ecken.assign(v, v + 4);
            return OrbiZweitziel::AddQuad(v);
        }
    } ziel;
    float s = orbi3d_detail::AddQuadZweitziel(&ziel, {1, 1}, {1, 3}, 0.1f, 0.2f, 1.1f, 1.2f, 0.5f, true);
    EXPECT_FLOAT_EQ(s, 2.5f);
    ASSERT_EQ(ziel.ecken.size(), 4u);
    const float erwartet[4][5] = {{1, -0.1f, 1, 0.5f, 0.1f}, {1, -0.2f, 3, 2.5f, 0.2f},
                                  {1, -1.2f, 3, 2.5f, 1.2f}, {1, -1.1f, 1, 0.5f, 1.1f}};
    for (int k = 0; k < 4; ++k) {
        const kvareaptyp& e = ziel.ecken[size_t(k)];
        EXPECT_NEAR(e.x, erwartet[k][0], kEps) << k;
        EXPECT_NEAR(e.y, erwartet[k][1], kEps) << k;
        EXPECT_NEAR(e.z, erwartet[k][2], kEps) << k;
        EXPECT_NEAR(e.u, erwartet[k][3], kEps) << k;
        EXPECT_NEAR(e.v, erwartet[k][4], kEps) << k;
    }
    kvareaptyp v[4]{};
    EXPECT_EQ(orbi3d_detail::OrbiZweitziel{}.AddQuad(v), kEFail);
    // Without height texture v is the plan y; a face too short is not handed on.
    ziel.ecken.clear();
    s = orbi3d_detail::AddQuadZweitziel(&ziel, {1, 1}, {3, 1}, 0, 0, 1, 1, 0, false);
    ASSERT_EQ(ziel.ecken.size(), 4u);
    EXPECT_NEAR(ziel.ecken[0].v, 1, kEps);
    ziel.ecken.clear();
    s = orbi3d_detail::AddQuadZweitziel(&ziel, {1, 1}, {1.00005f, 1}, 0, 0, 1, 1, s, false);
    EXPECT_NEAR(s, 2.00005f, 1e-6f);
    EXPECT_TRUE(ziel.ecken.empty());
}

TEST(Orbi3D, RowsAndRails) {
    std::vector<Point3> reihe = {{0, 0, 0}, {0.5f, 0, 0.25f}, {1, 0, 0.5f}};
    orbi3d_detail::SetOutEvenly(reihe, 0.13f);
    ASSERT_EQ(reihe.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(reihe[k].x, float(k + 1) / 7, kEps);
        EXPECT_NEAR(reihe[k].z, float(k + 1) / 14, kEps);
    }
    OrbiWerte v = OrbiStandardWerte(7, 0, 1);
    v.SBHoehe = 0.9f;
    v.SBHandlaufH = 0.05f;
    v.SBZwischenElementeDist = 0.2f;
    v.SBZwischenElementeH = 0.02f;
    const std::vector<float> tops = orbi3d_detail::SchienenOberkanten(v);
    ASSERT_EQ(tops.size(), 3u);
    EXPECT_NEAR(tops[0], 0.2225f, kEps);
    EXPECT_NEAR(tops[1], 0.435f, kEps);
    EXPECT_NEAR(tops[2], 0.6475f, kEps);
}

// ---- the flat interface ----

TEST(OrbiExporte, NullAndStaleHandlesAreRefused) {
    OrbiStairHandle h = nullptr;
    ASSERT_EQ(OrbiStairCreate(7, &h), 1);
    OrbiDrawerHandle d = nullptr;
    ASSERT_EQ(GetDrawerEX(&d), 1);
    int32_t lod = 0;
    EXPECT_EQ(DrawerGetLOD(d, &lod), 1);
    EXPECT_EQ(lod, 2);
    OrbiVEC2 mn{5, 5}, mx{6, 6};
    EXPECT_EQ(OrbiStairDraw2D(nullptr, d), 0);
    EXPECT_EQ(OrbiStairDraw2D(h, nullptr), 0);
    const float t[4] = {1, 1, 0, 0};
    EXPECT_EQ(OrbiStairDraw2DEX(nullptr, d, t, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(OrbiStairGetInputRect(nullptr, &mn, &mx), 0);
    EXPECT_EQ(OrbiStairGetInputRect2(nullptr, &mn, &mx), 0);
    EXPECT_EQ(mn.x, 5);
    OrbiVEC2* p = reinterpret_cast<OrbiVEC2*>(8);
    int32_t n = 0;
    EXPECT_EQ(DrawerGetExportPol(d, nullptr, 0, 0, 0, 0, &p, &n), 0);
    EXPECT_EQ(p, reinterpret_cast<OrbiVEC2*>(8));

    ASSERT_EQ(FreeOrbiStairHandle(h), 1);
    ASSERT_EQ(FreeDrawerHandle(d), 1);
    int32_t count = -1;
    EXPECT_EQ(OrbiStairGetSegCount(h, &count), 0);
    EXPECT_EQ(count, -1);
    EXPECT_EQ(FreeOrbiStairHandle(h), 0);
    EXPECT_EQ(DrawerSetLOD(d, 1), 0);
}

// A stair as a caller leaves it after building and editing: wound, a landing set, an outline
// point and a step dragged, every output taken once.
std::vector<uint8_t> BlobDerSchnittstelle(OrbiStairHandle h) {
    void* blob = nullptr;
    int32_t n = 0;
    if (OrbiStairGetSaveBlob(h, &blob, &n) != 1 || !blob) return {};
    const auto* b = static_cast<const uint8_t*>(blob);
    std::vector<uint8_t> out(b, b + n);
    OrbiStairFreeGotSaveBlob(h, &blob);
    return out;
}

TEST(OrbiExporte, AFullyBuiltStairStoresAndReloadsByteForByte) {
    OrbiStairHandle h = nullptr;
    ASSERT_EQ(OrbiStairCreate(7, &h), 1);
    const OrbiVEC2 klicks[] = {{0, 0}, {3.5f, 0}, {3.5f, 2.5f}, {0.5f, 2.5f}};
    ASSERT_EQ(OrbiStairSetClickPnts(h, klicks, 4, 0, 1), 1);
    uint8_t vals[460];
    ASSERT_EQ(OrbiStairGetVals(h, vals), 1);
    float hoehe = 3.5f;
    std::memcpy(vals + 16, &hoehe, 4);
    vals[185] = vals[186] = vals[187] = 1;  // outline, walking line and steps editable
    ASSERT_EQ(OrbiStairPutVals(h, vals, 0, 0, 1), 1);
    ASSERT_EQ(OrbiStairSetSegVals(h, 1, 1, 0, 1), 1);
    const OrbiVEC2 a{3.5f, 0}, b{3.6f, -0.1f};
    ASSERT_EQ(OrbiStairSetSelectedPart(h, int32_t(kPartIdBasis + 0x1000 + 1)), 1);
    OrbiStairStart2dMoveSelectedPart(h, &a, 0, 0);
    OrbiStairContinue2dMoveSelectedPart(h, &b);
    ASSERT_EQ(OrbiStairEnd2dMoveSelectedPart(h), 1);
    const OrbiVEC2 c{1, 0.5f}, d{1.05f, 0.5f};
    ASSERT_EQ(OrbiStairSetSelectedPart(h, int32_t(kPartIdBasis + 0x2000 + 3)), 1);
    OrbiStairStart2dMoveSelectedPart(h, &c, 0, 0);
    OrbiStairContinue2dMoveSelectedPart(h, &d);
    ASSERT_EQ(OrbiStairEnd2dMoveSelectedPart(h), 1);
    OrbiDrawerHandle dr = nullptr;
    ASSERT_EQ(GetDrawerEX(&dr), 1);
    EXPECT_EQ(OrbiStairDraw2D(h, dr), 1);
    FreeDrawerHandle(dr);
    OrbiVEC2* kontur = nullptr;
    uint32_t kn = 0;
    ASSERT_EQ(OrbiStairGetContur(h, &kontur, &kn), 1);
    const std::vector<OrbiVEC2> umriss(kontur, kontur + kn);
    OrbiStairFreeVEC2List(h, &kontur);
    kvobjtyp* o = nullptr;
    ASSERT_EQ(OrbiStairGetKvObj(h, 2, &o, nullptr, 0, 1, 1, 0, 0), 1);
    kvDelObj(&o);

    const std::vector<uint8_t> b1 = BlobDerSchnittstelle(h);
    int32_t groesse = 0;
    ASSERT_EQ(OrbiStairGetSaveBlobSize(h, &groesse), 1);
    ASSERT_EQ(b1.size(), size_t(groesse));
    EXPECT_GT(b1.size(), 552u + 18 + 34);  // segments, click points and both kinds of edit

    OrbiStairHandle neu = nullptr;
    ASSERT_EQ(OrbiStairCreate(0, &neu), 1);
    ASSERT_EQ(OrbiStairRestoreFromBlob(neu, b1.data(), int32_t(b1.size())), 1);
    EXPECT_EQ(BlobDerSchnittstelle(neu), b1);
    ASSERT_EQ(OrbiStairGetContur(neu, &kontur, &kn), 1);
    ASSERT_EQ(kn, umriss.size());
    for (uint32_t i = 0; i < kn; ++i) {
        EXPECT_EQ(kontur[i].x, umriss[i].x) << i;
        EXPECT_EQ(kontur[i].y, umriss[i].y) << i;
    }
    OrbiStairFreeVEC2List(neu, &kontur);
    EXPECT_EQ(BlobDerSchnittstelle(neu), b1);  // outputs leave the stored state alone
    FreeOrbiStairHandle(neu);
    FreeOrbiStairHandle(h);
}

TEST(OrbiExporte, QueriesOfAPlacedStair) {
    OrbiStairHandle h = nullptr;
    ASSERT_EQ(OrbiStairCreate(0, &h), 1);
    int32_t n = 0;
    ASSERT_EQ(OrbiStairGetNeededClickCnt(h, &n), 1);
    EXPECT_EQ(n, 3);
    const OrbiVEC2 klicks[] = {{0, 0}, {4, 0}, {4, 2}};
    EXPECT_EQ(OrbiStairSetClickPnts(h, klicks, 0, 0, 1), 0);
    ASSERT_EQ(OrbiStairSetClickPnts(h, klicks, 3, 1, 1), 1);
    OrbiVEC2 mn, mx;
    ASSERT_EQ(OrbiStairGetInputRect(h, &mn, &mx), 1);
    EXPECT_NEAR(mn.x, 0, kEps);
    EXPECT_NEAR(mx.x, 4, kEps);
    EXPECT_NEAR(mx.y, 2, kEps);
    float l = -1;
    ASSERT_EQ(OrbiStairGetSegLength(h, 2, &l), 1);
    EXPECT_EQ(l, 0.0f);
    OrbiVEC2 p0;
    ASSERT_EQ(OrbiStairGetClickPnt(h, -1, &p0), 1);
    EXPECT_EQ(p0.x, 0);
    ASSERT_EQ(OrbiStairGetPntPos(h, &n), 1);
    EXPECT_EQ(n, 1);

    OrbiVEC2* loch = nullptr;
    uint32_t ln = 0;
    ASSERT_EQ(OrbiStairGetCeilingHoleExt(h, -1, &loch, &ln), 1);
    ASSERT_EQ(ln, 4u);
    EXPECT_NEAR(loch[0].y, 0, kEps);  // from the end of the start edge round to its start
    EXPECT_NEAR(loch[3].y, 2, kEps);
    OrbiStairFreeVEC2List(h, &loch);
    EXPECT_EQ(OrbiStairGetCeilingHoleExt(h, 100, &loch, &ln), 0);

    uint32_t pols = 0;
    OrbiVEC3* pts = nullptr;
    int32_t* counts = nullptr;
    ASSERT_EQ(OrbiStairGetBottomPols(h, &pols, &pts, &counts), 1);
    ASSERT_GT(pols, 0u);
    int32_t summe = 0;
    for (uint32_t i = 0; i < pols; ++i) summe += counts[i];
    EXPECT_GT(summe, 0);
    for (int32_t i = 0; i < summe; ++i) EXPECT_GE(pts[i].z, -kEps);  // clipped at the bottom level
    OrbiStairFreeBottomPols(h, &pols, &pts, &counts);
    EXPECT_EQ(pts, nullptr);

    OrbiVEC3* pfad = nullptr;
    ASSERT_EQ(OrbiStairGet3DPathBalustrade(h, 0, &pfad, &n), 1);
    EXPECT_GT(n, 1);
    OrbiStairFreeVEC3List(h, &pfad);

    // Huge or missing values fail instead of running away.
    const OrbiVEC2 nan[] = {{std::numeric_limits<float>::quiet_NaN(), 0}, {1, 0}};
    EXPECT_EQ(OrbiStairSetClickPnts(h, nan, 2, 0, 1), 0);
    uint8_t vals[460];
    OrbiStairGetVals(h, vals);
    const float riesig = 1e30f;
    std::memcpy(vals + 16, &riesig, 4);  // height
    OrbiStairPutVals(h, vals, -1, 0, 1);
    ASSERT_EQ(OrbiStairGetEleCnt(h, &n), 1);
    EXPECT_EQ(n, 0);
    FreeOrbiStairHandle(h);
}

}  // namespace orbitreppetest
