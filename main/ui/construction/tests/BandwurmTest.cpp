// The wall chain's corners through the engine's intersector, its angles and its closing.
#include <gtest/gtest.h>

#include <cmath>

#include "Bandwurm.h"
#include "Verschneider.h"

namespace bandwurm_test {

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

void ErwartePunkt(const tV2& p, float x, float y) {
  EXPECT_NEAR(p.x, x, 1e-5);
  EXPECT_NEAR(p.y, y, 1e-5);
}

// A 0.24 wall arriving along +x meets a 0.115 wall turning left: the corners lie where the faces
// intersect, outside on the right faces and inside on the left ones.
TEST(Bandwurm, RechterWinkelZwischenVerschiedenDickenWaenden) {
  OHNE_VERSCHNEIDER_UEBERSPRINGEN();
  tBandwurm k({-3, 0}, 0.24f);
  ASSERT_TRUE(k.NeuerPunkt({0, 0}));
  k.dieDicke = 0.115f;
  ASSERT_TRUE(k.NeuerPunkt({0, 3}));
  const tBWWand& a = *k.WandAt(0);
  const tBWWand& b = *k.WandAt(1);
  ErwartePunkt(a.RechtsEnde, 0.0575f, -0.12f);
  ErwartePunkt(a.LinksEnde, -0.0575f, 0.12f);
  ErwartePunkt(b.RechtsAnfang, 0.0575f, -0.12f);
  ErwartePunkt(b.LinksAnfang, -0.0575f, 0.12f);
  EXPECT_NEAR(a.Knickwinkel, 3.14159265f / 2, 1e-6);
  // The target lengths follow the faces: the right face is longer by the corner's reach.
  EXPECT_NEAR(a.Laengen[kSeiteRechts], 3.0575f, 1e-5);
  EXPECT_NEAR(a.Laengen[kSeiteLinks], 2.9425f, 1e-5);
  EXPECT_NEAR(a.Laengen[kSeiteAchse], 3.0f, 1e-6);
}

TEST(Bandwurm, GeradeWeiterOhneGehrung) {
  tBandwurm k({0, 0}, 0.24f);
  ASSERT_TRUE(k.NeuerPunkt({2, 0}));
  ASSERT_TRUE(k.NeuerPunkt({5, 0}));
  ErwartePunkt(k.WandAt(0)->RechtsEnde, 2, -0.12f);
  ErwartePunkt(k.WandAt(1)->LinksAnfang, 2, 0.12f);
  EXPECT_NEAR(std::fabs(k.WandAt(0)->Knickwinkel), 3.14159265f, 1e-6);
}

TEST(Bandwurm, WandOhneLaengeWirdAbgelehnt) {
  tBandwurm k({1, 1}, 0.24f);
  EXPECT_FALSE(k.NeuerPunkt({1, 1}));
  EXPECT_EQ(k.Count(), 0);
  ASSERT_TRUE(k.NeuerPunkt({2, 1}));
  EXPECT_FALSE(k.NeuerPunkt({2.00001f, 1}));
  EXPECT_EQ(k.Count(), 1);
}

// Two variable walls close the chain: the last end meets the first start on the reference side.
TEST(Bandwurm, SchliessenMitZweiVariablenWaenden) {
  OHNE_VERSCHNEIDER_UEBERSPRINGEN();
  tBandwurm k({0, 0}, 0.24f);
  for (const tV2& p : {tV2{5, 0}, tV2{5, 3}, tV2{0.2f, 3}, tV2{0.2f, 0.5f}}) ASSERT_TRUE(k.NeuerPunkt(p));
  EXPECT_FALSE(k.KannSchliessen());
  k.WandWildChar(0, true);
  k.WandWildChar(3, true);
  ASSERT_TRUE(k.KannSchliessen());
  tV2 anfang, ende, x;
  k.WandAt(0)->SeitenPunkte(kSeiteAchse, anfang, x);
  k.WandAt(3)->SeitenPunkte(kSeiteAchse, x, ende);
  EXPECT_NEAR(ende.x, anfang.x, 1e-4);
  EXPECT_NEAR(ende.y, anfang.y, 1e-4);
}

TEST(Bandwurm, LaengeNullWirdGeklemmt) {
  tBandwurm k({0, 0}, 0.24f);
  ASSERT_TRUE(k.NeuerPunkt({3, 0}));
  k.WandNeueLaenge(0, kSeiteAchse, false, 0);
  float l[3];
  k.WandAt(0)->HoleLaengen(l);
  EXPECT_NEAR(l[kSeiteAchse], 4e-5, 1e-6);
}

TEST(Bandwurm, WinkelPiLaeuftGeradeWeiter) {
  OHNE_VERSCHNEIDER_UEBERSPRINGEN();
  tBandwurm k({0, 0}, 0.24f);
  ASSERT_TRUE(k.NeuerPunkt({2, 0}));
  ASSERT_TRUE(k.NeuerPunkt({2, 2}));
  k.WandNeuerWinkel(0, kSeiteAchse, 3.14159265f);
  EXPECT_NEAR(k.WandAt(1)->Richtung.x, 1, 1e-5);
  EXPECT_NEAR(k.WandAt(1)->Richtung.y, 0, 1e-5);
  EXPECT_NEAR(k.WandAt(1)->AchsEnde.x, 4, 1e-4);
}

}  // namespace bandwurm_test
