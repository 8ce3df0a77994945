// The terrain form assistant: footprints from a rectangle, three points (the template's
// proportions without a width point, the width on either side) and four free corners.
#include <cmath>
#include <vector>

#include "Gelaendeformzyklen.h"
#include "Terrainassistent.h"
#include "WerkzeugTestRahmen.h"

namespace terrainassistent_test {

struct Assistent : werkzeugtest::WerkzeugFixture {
  std::vector<tGelaendeformProps> formen;
  void SetUp() override {
    WerkzeugFixture::SetUp();
    AktuelleGelaendeform() = 2;
    GelaendeformVorlage(2) = {};
    GelaendeformVorlage(2).Breite = 2;
    GelaendeformVorlage(2).Laenge = 4;
    GelaendeformEinfuegen() = [this](tkvKonstMBManager*, const tV2&, uint8_t art, bool, const tGelaendeformProps& p) {
      EXPECT_EQ(art, 2);
      formen.push_back(p);
      return true;
    };
  }
  void TearDown() override {
    if (M()) M()->BeendeZyklus(true, false, false);
    AktuellesWerkzeugSetzen(nullptr);
    GelaendeformEinfuegen() = nullptr;
    WerkzeugFixture::TearDown();
  }
  void ShiftKlick(const tV2& p) { KlickMit(p, MK_SHIFT); }
};

TEST_F(Assistent, DreiPunkte) {
  struct Fall {
    bool mitBreite;
    tV2 c;
    float breite;
    tV2 mitte;
  };
  // Without a width point the template's width / length = 1/2 gives the width 2.
  const Fall faelle[] = {{false, {}, 2.0f, {2, 1}}, {true, {2, -3}, 3.0f, {2, -1.5f}}, {true, {1, 2}, 2.0f, {2, 1}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.breite * 10 + f.mitte.y);
    formen.clear();
    ASSERT_NE(dynamic_cast<tkvKW_TerrAss3Punkt*>(Modus(OV_INPUTMODE_TerrainAssistent, 1)), nullptr);
    Klicken({0, 0});
    const int32_t piepse = Fehlerpiepse();
    Klicken({0.5f, 0});   // not farther than 1.0: refused
    EXPECT_EQ(Fehlerpiepse(), piepse + 1);
    ASSERT_TRUE(M()->inEinemZyklus());
    if (f.mitBreite) {
      Klicken({4, 0});
      Klicken(f.c);
    } else {
      ShiftKlick({4, 0});
    }
    EXPECT_FALSE(M()->inEinemZyklus());
    ASSERT_EQ(formen.size(), 1u);
    EXPECT_NEAR(formen[0].Laenge, 4.0f, 0.05f);
    EXPECT_NEAR(formen[0].Breite, f.breite, 0.05f);
    EXPECT_NEAR(formen[0].Mitte.x, f.mitte.x, 0.05f);
    EXPECT_NEAR(formen[0].Mitte.y, f.mitte.y, 0.05f);
    EXPECT_NEAR(formen[0].Winkel, 1.5707964f, 0.02f);
  }
}

TEST_F(Assistent, RechteckUndVierPunkte) {
  Modus(OV_INPUTMODE_TerrainAssistent, 0);
  Klicken({1, 1});
  Klicken({4, 3});
  ASSERT_EQ(formen.size(), 1u);
  EXPECT_NEAR(formen[0].Breite, 3.0f, 0.05f);
  EXPECT_NEAR(formen[0].Laenge, 2.0f, 0.05f);
  EXPECT_NEAR(formen[0].Mitte.x, 2.5f, 0.05f);
  EXPECT_FALSE(formen[0].VierEcken);
  // Four points: nothing before the fourth click; Escape before it aborts.
  formen.clear();
  Modus(OV_INPUTMODE_TerrainAssistent, 2);
  for (const tV2& p : {tV2{0, 0}, tV2{4, 0}, tV2{5, 3}}) Klicken(p);
  EXPECT_TRUE(formen.empty());
  Taste(VK_ESCAPE);
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_TRUE(formen.empty());
  for (const tV2& p : {tV2{0, 0}, tV2{4, 0}, tV2{5, 3}, tV2{0, 3}}) Klicken(p);
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(formen.size(), 1u);
  EXPECT_TRUE(formen[0].VierEcken);
  tV2 e[4];
  EckenAusProps(formen[0], e);
  EXPECT_NEAR(e[2].x, 5.0f, 0.05f);
}

}  // namespace terrainassistent_test
