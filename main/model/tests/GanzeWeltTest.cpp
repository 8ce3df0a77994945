// A view's world: construction and refusal, areas and zoom limits, the mouse factor, the
// coordinate mappings, the world handles, camera fitting and the plan sheet with its undo step.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "GanzeWelt.h"
#include "Planbereich.h"
#include "Undo.h"

namespace {

// A top view of the plan: parallel, looking down, y up on the screen; 20 x 15 m on 400 x 300 pixels.
kvworldtyp Draufsicht() {
    kvworldtyp w{};
    w.eye = {0, 0, 50};
    w.lookAt = {0, 0, 0};
    w.up = {0, 1, 0};
    w.dist = 50;
    w.front = 1;
    w.back = 100;
    w.umin = -10;
    w.umax = 10;
    w.vmin = -7.5f;
    w.vmax = 7.5f;
    w.vpX = 0;
    w.vpY = 0;
    w.vpW = 400;
    w.vpH = 300;
    w.yUp = 1;  // memory rows count upwards, as in every view's render target
    w.projFlags = 1;
    return w;
}

kvworldtyp Perspektive() {
    kvworldtyp w = Draufsicht();
    w.eye = {0, -10, 1.7f};
    w.lookAt = {0, 0, 1.7f};
    w.up = {0, 0, 1};
    w.dist = 10;
    w.front = 0.2f;
    w.back = 1000;
    w.projFlags = 0;
    return w;
}

bool FehlerWarteschlangeLeer() { return kvGetErrorEx(nullptr, nullptr, 0, nullptr, 0, nullptr) == 0; }

using Welt = std::unique_ptr<teineGanzeWelt>;

}  // namespace

TEST(GanzeWelt, CreateTakesAreasFromTheRecordAndMakesItsHandles) {
    Welt w(teineGanzeWelt::Create(Draufsicht()));
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->Weltbereich.x, -10);
    EXPECT_FLOAT_EQ(w->Weltbereich.y, -7.5f);
    EXPECT_FLOAT_EQ(w->Weltbereich.breite, 20);
    EXPECT_FLOAT_EQ(w->Weltbereich.hoehe, 15);
    EXPECT_EQ(w->Speicherbereich.breite, 400);
    EXPECT_EQ(w->Speicherbereich.hoehe, 300);
    EXPECT_NE(w->WeltHandle, nullptr);
    EXPECT_EQ(w->derWeltPtr(), w->WeltHandle);
    ASSERT_NE(w->WinWireHandle, nullptr);
    // A top view has its plan mapping: 20 pixels per metre, y up on the screen.
    EXPECT_TRUE(w->WK_DK2OK());
    EXPECT_NEAR(w->Planabbildung.sx, 20, 0.05);
    EXPECT_NEAR(w->Planabbildung.sy, -20, 0.05);
    EXPECT_NEAR(w->Planabbildung.ox, 200, 0.5);
}

TEST(GanzeWelt, RefusedRecordFailsAndDrainsTheEngineErrors) {
    kvworldtyp kaputt = Perspektive();
    kaputt.lookAt = kaputt.eye;  // no direction of view
    EXPECT_EQ(teineGanzeWelt::Create(kaputt), nullptr);
    EXPECT_TRUE(FehlerWarteschlangeLeer());

    Welt w(teineGanzeWelt::Create(Perspektive()));
    ASSERT_NE(w, nullptr);
    w->Welt.lookAt = w->Welt.eye;
    EXPECT_FALSE(w->ChangeWorld());
    EXPECT_EQ(w->WinWireHandle, nullptr);
    EXPECT_TRUE(FehlerWarteschlangeLeer());
}

TEST(GanzeWelt, MouseFactorFollowsWorldUnitsPerPixelWithinLimits) {
    struct Fall { const char* name; float weltBreite; int32_t speicherBreite; float faktor; };
    const Fall faelle[] = {
        {"0.05 m per pixel", 20, 400, 1.5f},
        {"tiny area: lower limit", 0.01f, 400, 0.05f},
        {"huge area: upper limit", 1e6f, 400, 20},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Welt w(teineGanzeWelt::Create(Draufsicht()));
        ASSERT_NE(w, nullptr);
        w->SetzeWeltbereich(0, 0, f.weltBreite, f.weltBreite * 0.75f);
        w->SetzeSpeicherbereich({0, 0, f.speicherBreite, f.speicherBreite * 3 / 4});
        w->BerechneMausfaktor();
        EXPECT_NEAR(w->Mausfaktor, f.faktor, f.faktor * 1e-4);
        EXPECT_FLOAT_EQ(w->MausfaktorSechstel, w->Mausfaktor / 6);
    }
    // No pixels: the factor stays, only its sixth is taken again.
    Welt w(teineGanzeWelt::Create(Draufsicht()));
    const float vorher = w->Mausfaktor;
    w->SetzeSpeicherbereich({0, 0, 0, 300});
    w->SetzeWeltbereich(0, 0, 1e6f, 1e6f);
    w->Mausfaktor = 7;
    w->BerechneMausfaktor();
    EXPECT_FLOAT_EQ(w->Mausfaktor, 7);
    EXPECT_FLOAT_EQ(w->MausfaktorSechstel, 7.0f / 6);
    (void)vorher;
}

TEST(GanzeWelt, AdaptingToARectangleSetsWindowAndScreenArea) {
    struct Zustimmung : tWeltAnpassungsPruefer {
        bool ja = false;
        int gefragt = 0;
        bool WeltIstUngueltig(const tBereichL&) override { ++gefragt; return ja; }
    } pruefer;
    Welt w(teineGanzeWelt::Create(Draufsicht()));
    ASSERT_NE(w, nullptr);
    const tBereichL rechts{200, 0, 200, 100};  // right half, top third of the memory area
    EXPECT_FALSE(w->AnpassenAn(rechts, &pruefer));
    EXPECT_EQ(pruefer.gefragt, 1);
    EXPECT_FLOAT_EQ(w->Welt.umin, -10);  // refused: nothing changed
    EXPECT_EQ(w->Welt.vpW, 400);

    pruefer.ja = true;
    ASSERT_TRUE(w->AnpassenAn(rechts, &pruefer));
    EXPECT_FLOAT_EQ(w->Welt.umin, 0);
    EXPECT_FLOAT_EQ(w->Welt.umax, 10);
    // Rows counted directly: rows 0..100 are the bottom third of the world area.
    EXPECT_FLOAT_EQ(w->Welt.vmin, -7.5f);
    EXPECT_FLOAT_EQ(w->Welt.vmax, -2.5f);
    EXPECT_EQ(w->Welt.vpX, 200);
    EXPECT_EQ(w->Welt.vpH, 100);

    w->Welt.yUp = 0;  // rows counted from the top
    ASSERT_TRUE(w->AnpassenAnEX(rechts, false, nullptr));
    EXPECT_FLOAT_EQ(w->Welt.vmin, 2.5f);
    EXPECT_FLOAT_EQ(w->Welt.vmax, 7.5f);

    w->SetzeSpeicherbereich({0, 0, 0, 0});
    EXPECT_FALSE(w->AnpassenAnEX(rechts, false, nullptr));
}

TEST(GanzeWelt, ScreenAndWorldMapOntoEachOther) {
    Welt w(teineGanzeWelt::Create(Draufsicht()));
    ASSERT_NE(w, nullptr);
    tV3 bildschirm;
    w->WeltNachBildschirm({5, 2.5f, 0}, bildschirm);
    // 20 pixels per metre from the centre (200, 150); screen y grows downwards.
    EXPECT_NEAR(bildschirm.x, 300, 1.0);  // the engine keeps its outer pixels 0.35 inside
    EXPECT_NEAR(bildschirm.y, 100, 1.0);
    tV3 zurueck;
    w->BildschirmNachWelt(bildschirm, zurueck);
    EXPECT_NEAR(zurueck.x, 5, 1e-3);
    EXPECT_NEAR(zurueck.y, 2.5f, 1e-3);

    tV3 speicher;
    w->BildschirmNachSpeicher({10, 20, 3}, speicher);
    EXPECT_FLOAT_EQ(speicher.x, 10);
    EXPECT_FLOAT_EQ(speicher.y, 280);
    EXPECT_FLOAT_EQ(speicher.z, 3);
    w->SpeicherNachBildschirm(speicher, bildschirm);
    EXPECT_FLOAT_EQ(bildschirm.x, 10);
    EXPECT_FLOAT_EQ(bildschirm.y, 20);
}

TEST(GanzeWelt, FieldOfViewIsKeptWithinItsLimits) {
    constexpr double kGrad = 3.14159265358979323846 / 180.0;
    Welt w(teineGanzeWelt::Create(Perspektive()));
    ASSERT_NE(w, nullptr);
    w->SetzeWeltbereich(0, 0, 1000, 500);  // far wider than 150 degrees at 10 m
    w->BeschraenkeSichtbereich();
    EXPECT_NEAR(w->Weltbereich.breite, 2 * 10 * std::tan(75 * kGrad), 1e-3);
    EXPECT_NEAR(w->Weltbereich.breite / w->Weltbereich.hoehe, 2.0, 1e-5);
    EXPECT_FLOAT_EQ(w->Weltbereich.x, -w->Weltbereich.breite / 2);

    w->SetzeWeltbereich(0, 0, 1e-6f, 2e-6f);  // narrower than 0.01 degrees
    w->BeschraenkeSichtbereich();
    EXPECT_NEAR(w->Weltbereich.breite, 2 * 10 * std::tan(0.005 * kGrad), 1e-6);

    w->SetzeWeltbereich(1, 2, 4, 3);  // within the limits: untouched
    w->BeschraenkeSichtbereich();
    EXPECT_FLOAT_EQ(w->Weltbereich.x, 1);
    EXPECT_FLOAT_EQ(w->Weltbereich.breite, 4);
}

TEST(GanzeWelt, ScrollingStaysWithinTheLimitsOfATopView) {
    Welt w(teineGanzeWelt::Create(Draufsicht()));
    ASSERT_NE(w, nullptr);
    // The view (20 x 15) is larger than the limits (10 x 10): centred on them.
    w->Welt.lookAt = {40, 40, 0};
    w->VerschiebeSichtbereich({0, 0, 10, 10});
    EXPECT_FLOAT_EQ(w->Welt.lookAt.x, 5);
    EXPECT_FLOAT_EQ(w->Welt.lookAt.y, 5);
    EXPECT_FLOAT_EQ(w->Welt.eye.x, 5);
    EXPECT_FLOAT_EQ(w->Welt.eye.y, 5);
    // Far left of limits 0..100: the view's left edge stops 32 pixels (1.6 m) before them.
    w->Welt.lookAt = {-50, 50, 0};
    w->VerschiebeSichtbereich({0, 0, 100, 100});
    EXPECT_NEAR(w->Welt.lookAt.x, 10 - 1.6f, 1e-4);
    EXPECT_FLOAT_EQ(w->Welt.lookAt.y, 50);
    // Perspective views do not scroll.
    Welt p(teineGanzeWelt::Create(Perspektive()));
    p->VerschiebeSichtbereich({0, 0, 1, 1});
    EXPECT_FLOAT_EQ(p->Welt.lookAt.x, 0);
}

TEST(GanzeWelt, CopyForAnotherTargetSizeKeepsTheVisibleWidthOrHeight) {
    Welt w(teineGanzeWelt::Create(Draufsicht()));
    ASSERT_NE(w, nullptr);
    Welt breit(w->KopieMitGroesse(800, 200));  // aspect 4 over 4/3: the height is kept
    ASSERT_NE(breit, nullptr);
    EXPECT_FLOAT_EQ(breit->Weltbereich.hoehe, 15);
    EXPECT_FLOAT_EQ(breit->Weltbereich.breite, 60);
    EXPECT_FLOAT_EQ(breit->Weltbereich.x, -30);
    EXPECT_EQ(breit->Welt.vpW, 800);
    Welt hoch(w->KopieMitGroesse(100, 400));  // aspect 1/4: the width is kept
    ASSERT_NE(hoch, nullptr);
    EXPECT_FLOAT_EQ(hoch->Weltbereich.breite, 20);
    EXPECT_FLOAT_EQ(hoch->Weltbereich.hoehe, 80);
    EXPECT_EQ(w->KopieMitGroesse(0, 10), nullptr);
}

TEST(GanzeWelt, WorldHandlesForWholeAreaAndWireframe) {
    Welt w(teineGanzeWelt::Create(Draufsicht()));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->AnpassenAnEX({0, 0, 200, 150}, false, nullptr));
    kvworldtyp* gesamt = w->GesamtWeltHandle();
    ASSERT_NE(gesamt, nullptr);
    EXPECT_FLOAT_EQ(gesamt->umin, -10);
    EXPECT_FLOAT_EQ(gesamt->umax, 10);
    EXPECT_EQ(gesamt->vpW, 400);
    EXPECT_EQ(w->GesamtWeltHandle(), gesamt);  // cached while nothing changed
    w->SetzeWeltbereich(-5, -5, 10, 10);
    kvworldtyp* neu = w->GesamtWeltHandle();
    ASSERT_NE(neu, nullptr);
    EXPECT_FLOAT_EQ(neu->umin, -5);

    kvworldtyp* draht = w->ErzeugeWORLDHfuerWINWIRE(10, 20);
    ASSERT_NE(draht, nullptr);
    EXPECT_EQ(draht->vpX, 9);
    EXPECT_EQ(draht->vpY, 19);
    EXPECT_EQ(draht->vpW, w->Welt.vpW + 1);
    EXPECT_EQ(draht->vpH, w->Welt.vpH + 1);
    EXPECT_EQ(draht->yUp, 0);
    kvDelWorld(&draht);

    kvworldtyp fremd = Draufsicht();
    w->SetzeVooDooWelt(&fremd, nullptr);
    EXPECT_EQ(w->derWeltPtr(), &fremd);
    w->SetzeVooDooWelt(nullptr, nullptr);
    EXPECT_EQ(w->derWeltPtr(), w->WeltHandle);
}

TEST(GanzeWelt, ViewingDistancesAreClamped) {
    struct Fall { float nah, distanz, fern, nahErw, distanzErw, fernErw; };
    const Fall faelle[] = {
        {0.1f, 0.1f, 0.1f, 0.2f, 0.5f, 0.5f},
        {0.1f, 2000, 9000, 5, 1000, 3000},
        {50, 10, 5, 10, 10, 10},
        {1, 10, 500, 1, 10, 500},
    };
    for (const Fall& f : faelle) {
        float n = f.nah, d = f.distanz, r = f.fern;
        SichtweitenBegrenzen(n, d, r);
        EXPECT_FLOAT_EQ(n, f.nahErw);
        EXPECT_FLOAT_EQ(d, f.distanzErw);
        EXPECT_FLOAT_EQ(r, f.fernErw);
    }
    kvworldtyp w{};
    w.projFlags = 1;
    w.up = {0, 1, 0};
    EXPECT_TRUE(IstDraufsicht(w));
    w.up = {0, 1, 0.5f};
    EXPECT_FALSE(IstDraufsicht(w));
    w.up = {0, 1, 0};
    w.projFlags = static_cast<int32_t>(kvProjMarker << 16);  // marker only: perspective
    EXPECT_FALSE(IstDraufsicht(w));

    tZeichenauftrag a;
    int info = 0;
    ZeichenauftragFuellen(&info, {1, 2, 3, 4}, true, a, false);
    EXPECT_EQ(a.Info, &info);
    EXPECT_EQ(a.Rechteck.unten, 4);
    EXPECT_EQ(a.Flag1, 1);
    EXPECT_EQ(a.Flag2, 0);
}

TEST(Kameraausrichtung, EveryPointIsSeenUnderTheFieldOfView) {
    const float sichtwinkel = 50 * 3.14159265f / 180;
    kvworldtyp welt = Perspektive();
    tBereichF bereich{0, 0, 4, 3};
    const tV3 lo{-5, -3, 0}, hi{7, 4, 6};
    ASSERT_TRUE(StandardKameraAufBox(lo, hi, bereich, welt));
    ASSERT_TRUE(kvSetWorld(&welt)) << "the fitted camera is a valid world";
    const float th = std::tan(sichtwinkel / 2), tv = th * 3 / 4;
    EXPECT_NEAR(bereich.breite, 2 * welt.dist * th, 1e-3);
    EXPECT_NEAR(bereich.hoehe, 2 * welt.dist * tv, 1e-3);
    // Each corner lies inside the window at its depth; the view matrix has the eye's axes in its rows.
    tV3 d{welt.lookAt.x - welt.eye.x, welt.lookAt.y - welt.eye.y, welt.lookAt.z - welt.eye.z};
    const float l = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    d = {d.x / l, d.y / l, d.z / l};
    EXPECT_NEAR(l, welt.dist, 1e-3);
    tV3 seite{d.y, -d.x, 0};
    const float ls = std::sqrt(seite.x * seite.x + seite.y * seite.y);
    seite = {seite.x / ls, seite.y / ls, 0};
    const tV3 oben{seite.y * d.z - seite.z * d.y, seite.z * d.x - seite.x * d.z, seite.x * d.y - seite.y * d.x};
    for (int i = 0; i < 8; ++i) {
        const tV3 p{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        const tV3 r{p.x - welt.eye.x, p.y - welt.eye.y, p.z - welt.eye.z};
        const float tiefe = r.x * d.x + r.y * d.y + r.z * d.z;
        ASSERT_GT(tiefe, welt.front);
        EXPECT_LE(std::fabs(r.x * seite.x + r.y * seite.y) , th * tiefe + 1e-3);
        EXPECT_LE(std::fabs(r.x * oben.x + r.y * oben.y + r.z * oben.z), tv * tiefe + 1e-3);
    }
    EXPECT_GE(welt.back, 100);
    EXPECT_LE(welt.front, 10);

    EXPECT_FALSE(KameraAufPunkteAusrichten(&lo, 0, {0, 0, 0}, bereich, welt, sichtwinkel));
    EXPECT_FALSE(KameraAufPunkteAusrichten(&lo, -1, {1, 0, 0}, bereich, welt, sichtwinkel));
}

TEST(Kameraausrichtung, ParallelViewFillsTheAreaWithTheBox) {
    kvworldtyp welt = Draufsicht();
    welt.up = {0, 0, 1};
    tBereichF bereich{0, 0, 40, 10};  // aspect 4
    ASSERT_TRUE(ParallelAufBoxAusrichten({0, 0, 0}, {10, 6, 5}, {0, 1, 0}, bereich, welt, 0));
    // Looking along y: 10 m across, 5 m high, widened to aspect 4.
    EXPECT_NEAR(bereich.breite, 1.01f * 4 * 5, 1e-3);
    EXPECT_NEAR(bereich.hoehe, 1.01f * 5, 1e-3);
    EXPECT_NEAR(welt.lookAt.x, 5, 1e-5);
    EXPECT_NEAR(welt.front, 0.99f, 1e-6);
    EXPECT_NEAR(welt.back, 7, 1e-5);  // depth 6, margin 0: one beyond the far side
    EXPECT_NEAR(welt.eye.y, 3 - welt.dist, 1e-4);
    EXPECT_FALSE(ParallelAufBoxAusrichten({0, 0, 0}, {0, 6, 5}, {0, 1, 0}, bereich, welt, 0));
}

struct PlanblattTest : ::testing::Test {
    void SetUp() override {
        UndoschritteFreigeben();
        SetzePlanbereich(0, 0, 10, 10);
        PlanmassstabSetzen(100, 2);
        Clipmodus(0);
    }
    void TearDown() override {
        UndoschritteFreigeben();
        SetzePlanbereich(0, 0, 10, 10);
        Clipmodus(0);
    }
};

TEST_F(PlanblattTest, SheetMovesAndClampsWithItsCorners) {
    SetzePlanbereich(1, 2, 4, 6);
    EXPECT_FLOAT_EQ(Planblatt().Ecken[2].x, 5);
    EXPECT_FLOAT_EQ(Planblatt().Ecken[2].y, 8);
    PlanbereichZentrieren({0, 0});
    tBereichF b;
    HolePlanbereich(b);
    EXPECT_FLOAT_EQ(b.x, -2);
    EXPECT_FLOAT_EQ(b.y, -3);
    PlanbereichVerschieben(1, 1);
    tV2 m;
    PlanbereichMitte(m);
    EXPECT_FLOAT_EQ(m.x, 1);
    EXPECT_FLOAT_EQ(Planblatt().Ecken[0].y, -2);
    tV2 p{100, -100};
    PlanbereichBegrenzen(p);
    EXPECT_FLOAT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, -2);
    PlanbereichSkaliert(b, 2);
    EXPECT_FLOAT_EQ(b.breite, 8);
    EXPECT_FLOAT_EQ(b.x, 1 - 4);

    EXPECT_TRUE(PunktImSichtbarenBereich({100, 100}));
    Clipmodus(1);
    EXPECT_FALSE(PunktImSichtbarenBereich({100, 100}));
    EXPECT_TRUE(PunktImSichtbarenBereich({3, 4}));  // on the border
}

TEST_F(PlanblattTest, UndoAndRedoExchangeSheetScaleAndUnit) {
    PlanbereichUndoEintragen();
    SetzePlanbereich(5, 5, 20, 30);
    PlanmassstabSetzen(50, 1);
    ASSERT_EQ(DieUndoschritte()->Count, 1);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_FLOAT_EQ(Planblatt().Bereich.breite, 10);
    EXPECT_FLOAT_EQ(Planblatt().Massstab, 100);
    EXPECT_EQ(Planblatt().Laengeneinheit, 2);
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_FLOAT_EQ(Planblatt().Bereich.x, 5);
    EXPECT_FLOAT_EQ(Planblatt().Ecken[2].y, 35);
    EXPECT_FLOAT_EQ(Planblatt().Massstab, 50);
}

namespace {

bool Wuerfel(void*, tV3& mi, tV3& ma) {
    mi = {-1, -2, 0};
    ma = {1, 2, 3};
    return true;
}
bool Haus(void*, tV3& mi, tV3& ma) {
    mi = {0, 0, -1};
    ma = {12, 8, 7};
    return true;
}
bool HinterDemAuge(void*, tV3& mi, tV3& ma) {
    mi = {-1, -30, -1};
    ma = {1, -25, 1};
    return true;
}

struct SzeneTest : PlanblattTest {
    void TearDown() override {
        Szenenquellen() = tSzenenquellen{};
        PlanblattTest::TearDown();
    }
};

}  // namespace

TEST_F(SzeneTest, SceneBoxComesFromObjectsAndBuildingsOrTheSheet) {
    tV3 mi, ma;
    SetzePlanbereich(2, 3, 20, 10);
    EXPECT_FALSE(GetMinMax(nullptr, mi, ma));  // empty scene
    EXPECT_FLOAT_EQ(mi.x, 0);
    EXPECT_FLOAT_EQ(ma.x, 22);
    EXPECT_FLOAT_EQ(ma.y, 13);
    EXPECT_FLOAT_EQ(ma.z, 3.0f);

    Szenenquellen().Gebaeude = &Haus;
    EXPECT_TRUE(GetMinMax(nullptr, mi, ma));
    EXPECT_FLOAT_EQ(ma.x, 12);
    Szenenquellen().Objekte = &Wuerfel;
    EXPECT_TRUE(GetMinMax(nullptr, mi, ma));  // objects widened by the buildings
    EXPECT_FLOAT_EQ(mi.x, -1);
    EXPECT_FLOAT_EQ(mi.y, -2);
    EXPECT_FLOAT_EQ(mi.z, -1);
    EXPECT_FLOAT_EQ(ma.x, 12);
    Szenenquellen().Gebaeude = nullptr;
    EXPECT_FALSE(GetMinMax(nullptr, mi, ma));  // the buildings' answer is the answer
    EXPECT_FLOAT_EQ(ma.z, 3);
}

TEST_F(SzeneTest, DistancesFollowTheSceneAlongTheLineOfSight) {
    float fern = 0, distanz = 20, nah = 0;
    SichtweitenAusSzene(nullptr, {0, -20, 0}, {0, 0, 0}, true, fern, distanz, nah);
    EXPECT_NEAR(fern, 22, 1e-4);  // only the eye: 1.1 x its distance
    EXPECT_NEAR(nah, 18, 1e-4);   // 0.9 x the nearest extent measured from the target
    Szenenquellen().Objekte = &Wuerfel;  // reaching 2 m behind the target
    SichtweitenAusSzene(nullptr, {0, -20, 0}, {0, 0, 0}, true, fern, distanz, nah);
    EXPECT_FLOAT_EQ(nah, 0.2f);  // below zero: clamped up to the least near distance
    Szenenquellen().Objekte = nullptr;
    Szenenquellen().Terrain = &HinterDemAuge;
    fern = 0;
    SichtweitenAusSzene(nullptr, {0, -20, 0}, {0, 0, 0}, true, fern, distanz, nah);
    EXPECT_NEAR(fern, 33, 1e-4);  // the far side lies 30 m along the line
    float fest = 500;
    SichtweitenAusSzene(nullptr, {0, -20, 0}, {0, 0, 0}, false, fest, distanz, nah);
    EXPECT_FLOAT_EQ(fest, 500);
}
