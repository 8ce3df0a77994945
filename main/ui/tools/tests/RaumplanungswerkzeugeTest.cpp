// Room planning and the macro's one click: rooms placed at the anchor the toggle command moves
// on, the free variant handing the click to the room-planning manager, and exactly one answer per
// click request whether the user clicks or aborts.
#include <vector>

#include "Raumplanungswerkzeuge.h"
#include "WerkzeugTestRahmen.h"

namespace raumplanungswerkzeuge_test {

struct tAntwort {
  float x, y;
  int32_t gueltig;
};
std::vector<tAntwort> g_antworten;
void Empfangen(float x, float y, int32_t gueltig) { g_antworten.push_back({x, y, gueltig}); }

struct Raumplanung : werkzeugtest::WerkzeugFixture {
  std::vector<std::pair<tV2, int32_t>> platziert;
  bool platzierbar = true;

  void SetUp() override {
    WerkzeugFixture::SetUp();
    g_antworten.clear();
    EinKlickEmpfaengerSetzen(Empfangen);
    RaumplanungDienste().VorlagePlatzierbar = [this] { return platzierbar; };
    RaumplanungDienste().RaumPlatzieren = [this](tkvKonstMBManager*, const tV2& p, int32_t anker, bool) {
      platziert.push_back({p, anker});
      return true;
    };
  }
  void TearDown() override {
    AktuellesWerkzeugSetzen(nullptr);
    RaumplanungDienste() = {};
    EinKlickEmpfaengerSetzen(nullptr);
    WerkzeugFixture::TearDown();
  }
  void ShiftKlick(const tV2& p) { KlickMit(p, MK_SHIFT); }
};

TEST_F(Raumplanung, AnkerUndPlatzieren) {
  ASSERT_NE(dynamic_cast<tkvKW_RaumplanungFIX*>(Modus(OV_INPUTMODE_Raumplanung, 1)), nullptr);
  EXPECT_EQ(Raumanker(), 1);
  RaumankerWeiterschalten();
  RaumankerWeiterschalten();
  EXPECT_EQ(Raumanker(), 3);
  Klicken({2, 3});
  ASSERT_EQ(platziert.size(), 1u);
  EXPECT_EQ(platziert[0].second, 3);
  // A new room planning tool starts at anchor 1 again; outside room planning the toggle does nothing.
  Modus(OV_INPUTMODE_Raumplanung, 1);
  EXPECT_EQ(Raumanker(), 1);
  Modus(OV_INPUTMODE_Dach, 0);
  RaumankerWeiterschalten();
  EXPECT_EQ(Raumanker(), 1);
}

TEST_F(Raumplanung, FreiPlatziertNurMitShift) {
  ASSERT_NE(dynamic_cast<tkvKW_RaumplanungFrei*>(Modus(OV_INPUTMODE_Raumplanung, 0)), nullptr);
  Klicken({2, 3});   // goes to the manager's room-planning cycle, which the plan does not have
  EXPECT_TRUE(platziert.empty());
  ShiftKlick({2, 3});
  ASSERT_EQ(platziert.size(), 1u);
  EXPECT_EQ(platziert[0].second, 1);
  platzierbar = false;
  ShiftKlick({2, 3});
  EXPECT_EQ(platziert.size(), 1u);
}

TEST_F(Raumplanung, EinKlickGenauEineAntwort) {
  // A click: the intermediate answer keeps the point, the tool's end reports it, valid.
  EinKlickAnfordern("Punkt zeigen");
  ASSERT_NE(dynamic_cast<tkvk_ExternalHidden*>(Modus(kModusExternVerborgen, 0)), nullptr);
  Klicken({3, 4});
  EXPECT_TRUE(g_antworten.empty());
  EXPECT_TRUE(EinKlickAusstehend());
  AktuellesWerkzeugSetzen(nullptr);
  ASSERT_EQ(g_antworten.size(), 1u);
  EXPECT_NEAR(g_antworten[0].x, 3.0f, 0.05f);
  EXPECT_NEAR(g_antworten[0].y, 4.0f, 0.05f);
  EXPECT_EQ(g_antworten[0].gueltig, 1);
  EXPECT_FALSE(EinKlickAusstehend());
  // Aborted: the origin, not valid; a tool without a request answers nothing.
  EinKlickAnfordern("");
  Modus(kModusExternVerborgen, 0);
  AktuellesWerkzeugSetzen(nullptr);
  ASSERT_EQ(g_antworten.size(), 2u);
  EXPECT_EQ(g_antworten[1].gueltig, 0);
  EXPECT_EQ(g_antworten[1].x, 0.0f);
  Modus(kModusExternVerborgen, 0);
  AktuellesWerkzeugSetzen(nullptr);
  EXPECT_EQ(g_antworten.size(), 2u);
}

}  // namespace raumplanungswerkzeuge_test
