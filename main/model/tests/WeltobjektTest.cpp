// The world object's selection: counters by capability, exclusive and toggled selection, Tab
// stepping and the check against what a view shows.
#include <gtest/gtest.h>

#include "VerallgemeinertesObjekt.h"
#include "Weltobjekt.h"

#include <vector>

namespace {

class ProbeObjekt : public tVerallgemeinertesObjekt {
 public:
  explicit ProbeObjekt(bool gruppe) : Gruppe(gruppe) {}
  bool Gruppe;
  int32_t OGLSet() override { return (Gruppe ? 0x2 : 0x1) | (1 << kKannLoeschen) | (1 << kKannAllesSelektieren); }
};

struct WeltFixture : ::testing::Test {
  tWeltobjekt welt;
  std::vector<ProbeObjekt*> o;
  void Fuellen(int n, int gruppen = 0) {
    for (int i = 0; i < n; ++i) {
      o.push_back(new ProbeObjekt(i >= n - gruppen));
      welt.ObjektEinfuegen(o.back());
    }
  }
};

TEST_F(WeltFixture, CountersByCapability) {
  Fuellen(4, 1);
  for (int i = 0; i < 3; ++i) o[static_cast<size_t>(i)]->istSelektiert = true;
  tSelektionsZaehler z;
  welt.ZaehleElemente(z);
  EXPECT_EQ(z.Wert[0], 3);
  EXPECT_EQ(z.Wert[1], 0);
  EXPECT_EQ(z.Wert[26], 0);
  EXPECT_EQ(z.Wert[51], 1);
  EXPECT_EQ(z.Wert[kKannAllesSelektieren], 4);  // counted unselected as well
  EXPECT_EQ(welt._nObjekteSelektiert(), 3);
}

TEST_F(WeltFixture, SelectingExclusivelyTogglingAndReporting) {
  Fuellen(3);
  int meldungen = 0;
  SelektionsmeldungSetzen([&meldungen](int32_t n) {
    ++meldungen;
    EXPECT_EQ(n, 3);
  });
  EXPECT_TRUE(welt.ObjektSelektieren(o[0], false, false, false, nullptr));
  EXPECT_TRUE(welt.ObjektSelektieren(o[1], true, false, false, nullptr));
  EXPECT_TRUE(o[0]->istSelektiert && o[1]->istSelektiert);
  EXPECT_EQ(LetzteSelektionsZaehler().Wert[0], 2);
  // Without toggling, a selected object becomes the only one; changed because another went.
  EXPECT_TRUE(welt.ObjektSelektieren(o[1], false, false, false, nullptr));
  EXPECT_FALSE(o[0]->istSelektiert);
  EXPECT_FALSE(welt.ObjektSelektieren(o[1], false, false, false, nullptr));
  EXPECT_EQ(meldungen, 3);
  SelektionsmeldungSetzen(nullptr);
}

TEST_F(WeltFixture, TabSelectsTheNextAndWraps) {
  Fuellen(3);
  welt.MitTabDurchObjekteHangeln(nullptr);
  EXPECT_TRUE(o[0]->istSelektiert);  // nothing selected: the first
  welt.MitTabDurchObjekteHangeln(nullptr);
  EXPECT_TRUE(o[1]->istSelektiert);
  EXPECT_FALSE(o[0]->istSelektiert);
  welt.ObjektSelektieren(o[2], false, true, false, nullptr);
  welt.MitTabDurchObjekteHangeln(nullptr);
  EXPECT_TRUE(o[0]->istSelektiert);
  EXPECT_EQ(welt._nObjekteSelektiert(), 1);
}

TEST_F(WeltFixture, CheckingDropsWhatIsNotShownExceptWhileSeparated) {
  Fuellen(2);
  o[0]->istSelektiert = o[1]->istSelektiert = true;
  auto nurErstes = [this](tVerallgemeinertesObjekt* x) { return x == o[0]; };
  welt.istSepariert = true;
  EXPECT_FALSE(welt.SelektionUeberpruefen(nurErstes, nullptr, false));
  welt.istSepariert = false;
  EXPECT_TRUE(welt.SelektionUeberpruefen(nurErstes, nullptr, false));
  EXPECT_TRUE(o[0]->istSelektiert);
  EXPECT_FALSE(o[1]->istSelektiert);
  EXPECT_EQ(welt.erstesSelektiertesObjekt(), o[0]);
}

TEST_F(WeltFixture, RemovedObjectsLeaveTheListsAndAreNotFreed) {
  Fuellen(2);
  ASSERT_TRUE(welt.ObjektEntfernen(o[0]));
  EXPECT_EQ(welt.AlleAeste.Count, 1);
  EXPECT_FALSE(welt.ObjektEntfernen(o[0]));
  delete o[0];
}

}  // namespace
