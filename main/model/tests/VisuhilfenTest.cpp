// Helpers around engine calls, against the engine itself.
#include <gtest/gtest.h>

#include <cstring>

#include "Visuhilfen.h"

namespace {

kvworldtyp Kamera() {
  kvworldtyp w{};
  w.eye = {0, -10, 0};
  w.lookAt = {0, 0, 0};
  w.up = {0, 0, 1};
  w.dist = 10;
  w.front = 1;
  w.back = 100;
  w.umin = -1; w.umax = 1; w.vmin = -1; w.vmax = 1;
  w.vpW = 200; w.vpH = 100;
  return w;
}

TEST(Visuhilfen, WorldCopiesAreMadeOnlyForAcceptedWorldsAndFollowTheRecord) {
  kvworldtyp* kopie = reinterpret_cast<kvworldtyp*>(1);
  EXPECT_FALSE(WeltSetzenUndKopieren(nullptr, kopie));
  EXPECT_EQ(kopie, nullptr);

  kvworldtyp w = Kamera();
  kvworldtyp* welt = &w;
  ASSERT_TRUE(WeltSetzenUndKopieren(welt, kopie));
  ASSERT_NE(kopie, nullptr);
  EXPECT_EQ(std::memcmp(kopie, welt, sizeof(kvworldtyp)), 0);

  welt->vpW = 400;
  EXPECT_FALSE(WeltSetzenInKopie(welt, nullptr));
  EXPECT_TRUE(WeltSetzenInKopie(welt, kopie));
  EXPECT_EQ(kopie->vpW, 400);
  EXPECT_TRUE(WeltkopieFreigeben(kopie));
  EXPECT_EQ(kopie, nullptr);
}

TEST(Visuhilfen, WithoutAnObjectNothingIsNamedOrCounted) {
  EXPECT_FALSE(SubObjektNamenSetzen(nullptr, "D", "Wand", true));
  EXPECT_EQ(ObjektMaterialAnzahl(nullptr), 0u);
  matTyp m{};
  EXPECT_FALSE(InstanzMaterialLesen(nullptr, 0, m));
  EXPECT_FALSE(InstanzMaterialienSetzen(m, nullptr));
  EXPECT_EQ(Typwandlung(42), 42);
}

}  // namespace
