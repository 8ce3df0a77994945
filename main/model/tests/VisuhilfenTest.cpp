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

matTyp Farbe(float r, float g, float b) {
  matTyp m{};
  m.diffuse[0] = r; m.diffuse[1] = g; m.diffuse[2] = b;
  m.ka = 0.2f; m.kd = 0.7f; m.ks = 0.1f; m.Oe = 10;
  m.texIndex = -1;
  return m;
}

// An object the engine builds from a line object: two materials counted, no material array.
struct LinienObjekt : ::testing::Test {
  kvobjtyp* objekt = nullptr;
  kviobjtyp* instanz = nullptr;

  void SetUp() override {
    const matTyp farben[2] = {Farbe(1, 1, 1), Farbe(0, 0, 1)};
    const kvlinepnttyp punkte[3] = {{{0, 0, 0}, {}}, {{1, 2, 3}, {}}, {{-1, 5, 0}, {}}};
    kvlineobjtyp* bau = nullptr;
    ASSERT_EQ(kvBeginLineObj(0, nullptr, 2, farben, 0, &bau), 1);
    ASSERT_EQ(kvLineObjAddPolyLine(bau, 3, punkte, 1, 1, 0), 1);
    kvlineobjtyp* linien = nullptr;
    ASSERT_EQ(kvEndLineObj(&bau, &linien), 1);
    ASSERT_EQ(kvMakeObjFromLineObj(linien, &objekt, 1, nullptr), 1);
    ASSERT_EQ(objekt->mats, nullptr);
    const kvmat44 einheit = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    ASSERT_EQ(kvMakeGeneralIObj(objekt, 0, nullptr, 0, einheit, &instanz), 1);
  }
  void TearDown() override {
    if (instanz) kvDelIObj(&instanz, nullptr);
    if (objekt) kvDelObj(&objekt);   // the owned line object goes with it
  }
  float Blau(uint32_t n) {
    matTyp m{};
    EXPECT_TRUE(InstanzMaterialLesen(instanz, n, m));
    return m.diffuse[2];
  }
};

TEST_F(LinienObjekt, MaterialsAreReadAndSetOnTheInstance) {
  EXPECT_EQ(ObjektMaterialAnzahl(objekt), 2u);
  matTyp gelesen{};
  ASSERT_TRUE(InstanzMaterialLesen(instanz, 1, gelesen));
  EXPECT_FLOAT_EQ(gelesen.diffuse[0], 0);
  EXPECT_FLOAT_EQ(gelesen.diffuse[2], 1);
  EXPECT_FALSE(InstanzMaterialLesen(instanz, 2, gelesen)) << "beyond the count";

  matTyp rot = Farbe(1, 0, 0);
  rot.texIndex = 3;
  ASSERT_TRUE(InstanzMaterialSetzen(rot, instanz, 1));
  EXPECT_EQ(rot.texIndex, -1) << "the instance keeps its own texture slot";
  ASSERT_TRUE(InstanzMaterialLesen(instanz, 1, gelesen));
  EXPECT_FLOAT_EQ(gelesen.diffuse[0], 1);
  EXPECT_EQ(gelesen.texIndex, -1);
  EXPECT_FALSE(InstanzMaterialSetzen(rot, instanz, 2));

  matTyp gruen = Farbe(0, 1, 0);
  ASSERT_TRUE(InstanzMaterialienSetzen(gruen, instanz));
  EXPECT_FLOAT_EQ(Blau(0), 0);
  EXPECT_FLOAT_EQ(Blau(1), 0);
  ASSERT_TRUE(InstanzMaterialLesen(instanz, 0, gelesen));
  EXPECT_FLOAT_EQ(gelesen.diffuse[1], 1);
}

}  // namespace
