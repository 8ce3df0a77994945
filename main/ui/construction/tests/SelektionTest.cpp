// Picking and selecting in the construction plan: clicks step through what lies under the
// cursor, Shift adds and removes, frames collect.
#include "PlanTestRahmen.h"
#include "Segment.h"
#include "Selektierbares.h"
#include "Verschneider.h"
#include "Wand.h"
#include "Clipboardblock.h"

namespace selektion_test {

using plantest::PlanFixture;

// Clicking at one point over a wall's face gives the face's segment, then the wall, and after
// the last element under the cursor the first again.
TEST_F(PlanFixture, KlicksLaufenDurchDieElementeUnterDemCursor) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  tkvUrmauer* wand = g->Wand(0, 1, 5, 1);
  ASSERT_TRUE(g->liste->AddOneWall(wand));
  Selektieren();
  tKSelektion& s = *KSelektion();
  const tV2 p{2.5f, 0.93f};
  std::vector<tkvSelektierbares*> gewaehlt;
  for (int i = 0; i < 4; ++i) {
    Klicken(p);
    DoppelklickzeitAbwarten();
    ASSERT_EQ(s.nSelektierte(), 1) << "Klick " << i;
    gewaehlt.push_back(s.dasSelektierteElement());
  }
  auto* segment = dynamic_cast<tkvSegment*>(gewaehlt[0]);
  ASSERT_NE(segment, nullptr);
  EXPECT_EQ(segment->dieWand, wand->dieWandseiten[0]);
  EXPECT_EQ(gewaehlt[1], wand);
  EXPECT_EQ(gewaehlt[2], gewaehlt[0]);
  EXPECT_EQ(gewaehlt[3], gewaehlt[1]);
  EXPECT_TRUE(wand->istSelektiert());
  EXPECT_FALSE(segment->istSelektiert());
}

TEST_F(PlanFixture, KlickInsLeereHebtDieSelektionAuf) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  tkvUrmauer* wand = g->Wand(0, 1, 5, 1);
  ASSERT_TRUE(g->liste->AddOneWall(wand));
  Selektieren();
  KSelektion()->SelektiereElement(wand);
  wand->SelektiereEX(true, 0, false);
  Klicken({2.5f, 3});
  DoppelklickzeitAbwarten();
  EXPECT_EQ(KSelektion()->nSelektierte(), 0);
}

// Shift adds an element to the selection and a second Shift click takes it out again.
TEST_F(PlanFixture, ShiftSchaltetEinElementUm) {
  tkvSelektierbares* v = nullptr;
  tkvUrmauer* a = g->Wand(0, 0, 2, 0);
  tkvUrmauer* b = g->Wand(0, 3, 2, 3);
  tKSelektion& s = *KSelektion();
  s.SelektionAendern(a, v, false);
  s.SelektionAendern(b, v, true);
  EXPECT_EQ(s.nSelektierte(), 2);
  EXPECT_EQ(s.dasSelektierteElement(), nullptr);
  s.SelektionAendern(b, v, true);
  EXPECT_EQ(s.nSelektierte(), 1);
  EXPECT_FALSE(b->istSelektiert());
  EXPECT_TRUE(a->istSelektiert());
  // A plain selection of nil empties it without telling the former member.
  s.SelektiereElement(nullptr);
  EXPECT_EQ(s.nSelektierte(), 0);
  EXPECT_TRUE(a->istSelektiert());
  delete a;
  delete b;
}

// A frame drawn over two of three walls selects those two.
TEST_F(PlanFixture, RahmenSammeltDieWaendeDarin) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(g->liste->AddOneWall(g->Wand(0, 0, 2, 0)));
  ASSERT_TRUE(g->liste->AddOneWall(g->Wand(0, 2, 2, 2)));
  ASSERT_TRUE(g->liste->AddOneWall(g->Wand(0, 5, 2, 5)));
  Selektieren();
  RahmenVollstaendig = true;
  Ziehen({-0.5f, -0.5f}, {2.5f, 2.5f});
  tKSelektion& s = *KSelektion();
  int32_t waende = 0;
  for (int32_t i = 0; i < s.nSelektierte(); ++i)
    if (dynamic_cast<tkvUrmauer*>(s.SelektiertesNr(i))) ++waende;
  EXPECT_EQ(waende, 2);
  EXPECT_FALSE(g->liste->Mauer(2)->istSelektiert());
  EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
}

}  // namespace selektion_test

namespace selektion_test {

// Copying a selected segment puts its wall on the clipboard in the element block.
TEST_F(PlanFixture, KopierenLegtDenBlockAufDieZwischenablage) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  tkvUrmauer* wand = g->Wand(0, 1, 5, 1);
  ASSERT_TRUE(g->liste->AddOneWall(wand));
  ASSERT_GT(wand->dieWandseiten[0]->dieSegmente.Count, 0);
  tKSelektion& s = *KSelektion();
  s.SelektiereElement(wand->dieWandseiten[0]->Segment(0));
  ASSERT_TRUE(s.KopiereSelektionInClipboardEX());
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE h = GetClipboardData(RegisterClipboardFormatA(kClipFormatName));
  ASSERT_NE(h, nullptr);
  const auto* daten = static_cast<const uint8_t*>(GlobalLock(h));
  tClipBlock block;
  std::string fehler;
  const bool ok = ClipBlockLesen(daten, GlobalSize(h), block, fehler);
  GlobalUnlock(h);
  CloseClipboard();
  ASSERT_TRUE(ok) << fehler;
  ASSERT_EQ(block.Elemente.size(), 1u);
  EXPECT_EQ(block.Elemente[0].Typ, MauerTypeInfo);
  EXPECT_EQ(static_cast<int32_t>(block.Elemente[0].Abbild.size()), wand->nBytesZumSpeichern());
  // The box holds the wall's corners as the wall answers them.
  EXPECT_LE(block.Ecken[0].x, 0.0f);
  EXPECT_LE(block.Ecken[0].y, 0.88f);
  EXPECT_GE(block.Ecken[2].x, 5.0f);
  EXPECT_GE(block.Ecken[2].y, 1.12f);
}

}  // namespace selektion_test
