// The cold store of a change of 3D objects, with the objects reporting their own moves.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "KuehlschrankImpl.h"
#include "VerallgemeinertesObjekt.h"

namespace kuehlschrank_test {

struct Kuehlschrank : ::testing::Test {
  std::unique_ptr<tKuehlschrank> k{KuehlschrankErzeugen(30)};
  tKuehlschrankImpl& impl() { return *static_cast<tKuehlschrankImpl*>(k.get()); }
  tVerallgemeinertesObjekt a, b;
};

// Two reasons to be out: the object leaves once and comes back only when both are gone.
TEST_F(Kuehlschrank, ZweiGruendeRausEinmalRein) {
  a.KuehlschrankReinRaus(k.get(), false, true, 0);
  a.KuehlschrankReinRaus(k.get(), false, true, 1);
  EXPECT_EQ(impl().dieRauskommen.Count(), 1);
  EXPECT_EQ(impl().dieSichVeraendern.Count(), 1) << "the second reason finds it out already";
  a.KuehlschrankReinRaus(k.get(), true, false, 0);
  EXPECT_EQ(impl().dieReinkommen.Count(), 0);
  a.KuehlschrankReinRaus(k.get(), true, false, 1);
  EXPECT_EQ(impl().dieReinkommen.Count(), 1);
  EXPECT_FALSE(a.ausDemKuehlschrank);
  // A counter never drops below zero: one more "in" leaves the object in.
  a.KuehlschrankReinRaus(k.get(), true, false, 1);
  EXPECT_EQ(a.dieKuehlschrankGruende[1], 0);
  EXPECT_FALSE(a.ausDemKuehlschrank);
}

TEST_F(Kuehlschrank, DraussenBewegtNurVeraendert) {
  a.KuehlschrankReinRaus(k.get(), false, true, 0);
  k->Leeren();
  EXPECT_FALSE(k->EsGabVeraenderungen());
  a.KuehlschrankReinRaus(k.get(), false, false, 0);
  a.KuehlschrankReinRaus(k.get(), false, false, 0);
  EXPECT_EQ(impl().dieRauskommen.Count(), 0);
  EXPECT_EQ(impl().dieSichVeraendern.Count(), 1);
  EXPECT_TRUE(k->EsGabVeraenderungen());
  // Without a store the object keeps count all the same.
  b.KuehlschrankReinRaus(nullptr, false, true, 0);
  EXPECT_TRUE(b.ausDemKuehlschrank);
}

// Leaving objects go to shape A, returning ones to shape B, changed ones as asked; the flag
// survives only when the roof-face hook keeps it.
TEST_F(Kuehlschrank, ShapesNachArt) {
  a.KuehlschrankReinRaus(k.get(), false, true, 0);
  k->DraussenBleiben(&b);
  struct Aufruf {
    tVerallgemeinertesObjekt* o;
    void* shape;
  };
  std::vector<Aufruf> aufrufe;
  auto rueckruf = [](void* d, tVerallgemeinertesObjekt* o, void* s) {
    static_cast<std::vector<Aufruf>*>(d)->push_back({o, s});
  };
  int shapeA = 0, shapeB = 0;
  bool flag = true;
  k->ShapesErweitern(&shapeA, &shapeB, flag, false, rueckruf, &aufrufe);
  ASSERT_EQ(aufrufe.size(), 2u);
  EXPECT_EQ(aufrufe[0].o, &a);
  EXPECT_EQ(aufrufe[0].shape, &shapeA);
  EXPECT_EQ(aufrufe[1].o, &b);
  EXPECT_EQ(aufrufe[1].shape, &shapeB);
  EXPECT_FALSE(flag) << "no roof-face hook";

  aufrufe.clear();
  DachflaechenKuehlschrankSetzen([](bool) { return true; });
  flag = true;
  k->ShapesErweitern(nullptr, &shapeB, flag, true, rueckruf, &aufrufe);
  DachflaechenKuehlschrankSetzen(nullptr);
  EXPECT_TRUE(aufrufe.empty()) << "a nil shape skips its objects";
  EXPECT_TRUE(flag);
}

}  // namespace kuehlschrank_test
