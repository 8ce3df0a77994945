// A view's status rules: display-mode indices, the kind chosen from the bar, overlay groups,
// keys and key locks, and the stored status record.
#include <gtest/gtest.h>
#include <windows.h>

#include "KVPViewStatus.h"
#include "Viewzustand.h"

namespace {

TEST(KVPViewStatus, DisplayModeIndicesMapBothWays) {
  const int32_t modi[kDispModeIndices] = {0, 1, 2, 3, 4, 129, 16, 22};
  for (uint8_t i = 0; i < kDispModeIndices; ++i) {
    EXPECT_EQ(DisplaymodusVonIndex(i), modi[i]);
    EXPECT_EQ(IndexVonDisplaymodus(modi[i]), i);
  }
  EXPECT_EQ(DisplaymodusVonIndex(8), 0);
  EXPECT_EQ(IndexVonDisplaymodus(5), -1);
  // Each kind keeps its index in its own byte; plans keep none.
  struct Fall {
    uint8_t art;
    uint8_t tAnsichtStatus::*feld;
  };
  const Fall faelle[] = {{1, &tAnsichtStatus::DispDraufsicht}, {4, &tAnsichtStatus::DispDraufsicht},
                         {6, &tAnsichtStatus::DispDraufsicht}, {2, &tAnsichtStatus::DispPerspektive},
                         {5, &tAnsichtStatus::DispArt5}};
  for (const Fall& f : faelle) {
    tAnsichtStatus s;
    s.Art = f.art;
    SetzeDispModeIndex(s, 6);
    EXPECT_EQ(s.*f.feld, 6) << int(f.art);
    EXPECT_EQ(AktDispModeIndex(s), 6) << int(f.art);
  }
  tAnsichtStatus plan;
  SetzeDispModeIndex(plan, 6);
  EXPECT_EQ(AktDispModeIndex(plan), 0);
  EXPECT_EQ(plan.DispPerspektive + plan.DispDraufsicht + plan.DispArt5, 0);
}

TEST(KVPViewStatus, ManagersFollowTheWorkingMode) {
  EXPECT_EQ(ManagerIndexFuerArt(2, 0), 8);
  EXPECT_EQ(ManagerIndexFuerArt(2, 1), 7);
  EXPECT_EQ(ManagerIndexFuerArt(5, 2), 5);
}

TEST(KVPViewStatus, ChoosingTheKindFromTheBar) {
  struct Fall {
    uint8_t altArt, altPlanUnterart;
    WPARAM zeile;
    LPARAM spalte;
    bool schnitte;
    uint8_t art, unterart;
    bool neuvermessen;
    const char* was;
  };
  const Fall faelle[] = {
      {2, 0, 0, 2, false, 5, 1, true, "plan with elevation 1"},
      {0, 0, 0, 5, false, 3, 0, true, "second plan kind"},
      {0, 0, 0, 6, false, 0, 0, true, "section symbol without sections: plain plan, still re-measured"},
      {0, 0, 0, 0, false, 0, 0, true, "the plain plan again: old sub-kind counts as 5"},
      {5, 1, 0, 2, false, 5, 1, false, "the same elevation again"},
      {0, 0, 9, static_cast<LPARAM>(0x80000001), false, 2, 0, true, "row limited, bit 31 dropped: a section without sections"},
      {0, 0, 1, 6, true, 6, 5, true, "top view with its section"},
  };
  for (const Fall& f : faelle) {
    tAnsichtStatus s;
    s.Art = f.altArt, s.PlanUnterart = f.altPlanUnterart;
    const tAnsichtWahl w = AnsichtWaehlen(s, f.zeile, f.spalte, f.schnitte, false);
    EXPECT_EQ(w.Art, f.art) << f.was;
    EXPECT_EQ(s.Art, f.art) << f.was;
    EXPECT_EQ(w.Unterart, f.unterart) << f.was;
    EXPECT_EQ(w.Neuvermessen, f.neuvermessen) << f.was;
  }
  // The status follows the kind: variant and sub-kind, the perspective's section flag.
  tAnsichtStatus s;
  AnsichtWaehlen(s, 0, 4, false, false);
  EXPECT_EQ(s.PlanVariante, 1);
  EXPECT_EQ(s.PlanUnterart, 2);
  AnsichtWaehlen(s, 1, 5, false, false);
  EXPECT_EQ(s.Art, 4);
  EXPECT_EQ(s.DraufsichtVariante, 2);
  const tAnsichtWahl w = AnsichtWaehlen(s, 2, 3, true, false);
  EXPECT_EQ(s.PerspektiveMitSchnitt, 1);
  EXPECT_TRUE(w.ErstenSchnittSetzen);
  EXPECT_TRUE(SchnittWirdGezeigt(s));
}

TEST(KVPViewStatus, OverlayGroupsOfTheKinds) {
  struct Fall {
    uint8_t art, unterart, mitSchnitt;
    int32_t gruppe, unter;
  };
  const Fall faelle[] = {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {2, 0, 0, 2, 0}, {2, 0, 1, 2, 6},
                         {3, 0, 0, 0, 1}, {4, 0, 0, 1, 1}, {5, 3, 0, 0, 5}, {6, 5, 0, 1, 7}};
  for (const Fall& f : faelle) {
    tAnsichtStatus s;
    s.Art = f.art, s.PlanUnterart = s.DraufsichtUnterart = f.unterart, s.PerspektiveMitSchnitt = f.mitSchnitt;
    int32_t g = -1, u = -1;
    OverlayGruppe(s, false, false, g, u);
    EXPECT_EQ(g, f.gruppe) << int(f.art);
    EXPECT_EQ(u, f.unter) << int(f.art);
  }
  tAnsichtStatus perspektive;
  perspektive.Art = 2;
  int32_t g = -1, u = -1;
  OverlayGruppe(perspektive, true, false, g, u);  // a flagged print draws as the plan
  EXPECT_EQ(g, 0);
  OverlayGruppe(perspektive, true, true, g, u);  // ... except in furnishing mode
  EXPECT_EQ(g, 2);
}

TEST(KVPViewStatus, KeysPanAndZoom) {
  EXPECT_EQ(TasteAuswerten(VK_NUMPAD1, true, false).Richtung, 11);
  const tTastenAktion plan = TasteAuswerten(VK_NUMPAD1, false, false);
  EXPECT_EQ(plan.Richtung, 7);
  EXPECT_EQ(plan.Folgerichtung, 6);
  EXPECT_EQ(TasteAuswerten(VK_LEFT, false, false).Richtung, 2);
  EXPECT_EQ(TasteAuswerten(VK_LEFT, false, true).Richtung, 4);
  EXPECT_EQ(TasteAuswerten(VK_PRIOR, false, false).Art, tTastenAktion::Zoom);
  EXPECT_NEAR(TasteAuswerten(VK_PRIOR, false, false).Faktor, 1 / 1.41f, 1e-6);
  EXPECT_EQ(TasteAuswerten(VK_DIVIDE, false, false).Art, tTastenAktion::ZoomUmMaus);
  EXPECT_EQ(TasteAuswerten('A', false, false).Art, tTastenAktion::Keine);
  const RECT client{0, 0, 200, 100};
  const POINT mitte = ZoomPunkt(client, {500, 500}, 0.5f, true);  // cursor outside: the centre
  EXPECT_EQ(mitte.x, 100);
  EXPECT_EQ(mitte.y, 50);
  const POINT zwischen = ZoomPunkt(client, {20, 10}, 0.5f, true);
  EXPECT_EQ(zwischen.x, 60);
  EXPECT_EQ(zwischen.y, 30);
}

TEST(KVPViewStatus, KeyLocksRefuseBadRanges) {
  tTastensperre s;
  EXPECT_TRUE(s.Sperren(true, 37, 40));
  EXPECT_TRUE(s.Gesperrt(VK_LEFT));
  EXPECT_FALSE(s.Gesperrt(VK_HOME));
  EXPECT_FALSE(s.Sperren(true, 250, 256));
  EXPECT_FALSE(s.Sperren(true, 50, 40));
  EXPECT_FALSE(s.Gesperrt(250));
  EXPECT_TRUE(s.Sperren(false, 37, 40));
  EXPECT_FALSE(s.Gesperrt(VK_LEFT));
}


}  // namespace
