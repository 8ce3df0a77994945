// Picking and selecting in the construction plan: clicks step through what lies under the
// cursor, Shift adds and removes, frames collect.
#include <algorithm>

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

// The property transfer's target picks hand the caller what a frame, a polygon or a click finds,
// without touching the selection; an empty pick answers false.
TEST_F(PlanFixture, UebertragZielePickenOhneDieSelektion) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(g->liste->AddOneWall(g->Wand(0, 0, 2, 0)));
  ASSERT_TRUE(g->liste->AddOneWall(g->Wand(0, 5, 2, 5)));
  Selektieren();
  RahmenVollstaendig = true;
  tKSelektion& s = *KSelektion();
  tkvUrmauer* unten = g->liste->Mauer(0);
  auto enthaelt = [](const std::vector<tkvSelektierbares*>& l, tkvSelektierbares* e) {
    return std::find(l.begin(), l.end(), e) != l.end();
  };
  std::vector<tkvSelektierbares*> liste;
  ASSERT_TRUE(s.KUSelektiereRahmen(M(), {-0.5f, -0.5f}, liste, {2.5f, 1}));
  EXPECT_TRUE(enthaelt(liste, unten));
  EXPECT_FALSE(enthaelt(liste, g->liste->Mauer(1)));
  ASSERT_TRUE(s.KUSelektierePolygon(M(), {{-0.5f, 4}, {2.5f, 4}, {2.5f, 6}, {-0.5f, 6}}, liste));
  EXPECT_TRUE(enthaelt(liste, g->liste->Mauer(1)));
  EXPECT_FALSE(enthaelt(liste, unten));
  ASSERT_TRUE(s.KUSelektiereKlick(M(), {1, 0}, liste));
  EXPECT_FALSE(enthaelt(liste, g->liste->Mauer(1)));
  EXPECT_FALSE(s.KUSelektiereRahmen(M(), {10, 10}, liste, {11, 11}));
  EXPECT_TRUE(liste.empty());
  EXPECT_EQ(s.nSelektierte(), 0);
}

// The menus' questions: plan parts want two movable members, the plain element answers for
// itself; a transfer source needs exactly one member.
TEST_F(PlanFixture, MenuefragenAnDieSelektion) {
  tkvSelektierbares* v = nullptr;
  tkvUrmauer* a = g->Wand(0, 0, 2, 0);
  tkvUrmauer* b = g->Wand(0, 3, 2, 3);
  tKSelektion& s = *KSelektion();
  s.SelektiereElement(nullptr);
  EXPECT_TRUE(s.SelektierteSind2DElemente()) << "an empty selection agrees";
  EXPECT_FALSE(s.PlanTeileNumerischVerschiebbarEX());
  s.SelektionAendern(a, v, false);
  EXPECT_FALSE(s.SelektierteSind2DElemente());
  EXPECT_EQ(s.PlanTeileNumerischVerschiebbarEX(), a->alsPlanTeilNumerischVerschiebbar(1));
  EXPECT_FALSE(s.PlanTeileNumerischVerschiebbar()) << "one member only";
  EXPECT_EQ(s.EigenschaftenUebertragbar(), a->KannAlsQuelleDienen());
  EXPECT_EQ(s.ElementZumUebertragenMerken(), a->KannAlsQuelleDienen());
  EXPECT_EQ(s.ElementZumUebertragen(), a->KannAlsQuelleDienen() ? a : nullptr);
  EXPECT_EQ(s.PolygonpunkteEditierbar(), a->polyPunkteEditierbar());
  s.SelektionAendern(b, v, true);
  EXPECT_EQ(s.PlanTeileNumerischVerschiebbar(), a->alsPlanTeilNumerischVerschiebbar(1));
  EXPECT_FALSE(s.EigenschaftenUebertragbar());
  EXPECT_FALSE(s.ElementZumUebertragenMerken());
  EXPECT_EQ(s.ElementZumUebertragen(), nullptr);
  EXPECT_FALSE(s.PolygonpunkteEditierbar()) << "two members";
  s.SelektiereElement(nullptr);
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

namespace selektion_test {

// Deleting the selection: the Delete command reaches the plan manager through the frame.
struct LoeschenFixture : PlanFixture {
  tkvUrmauer* waende[3] = {};
  bool gefragt = false;
  bool antwort = true;
  bool waehlbar = true;

  void SetUp() override {
    PlanFixture::SetUp();
    for (int i = 0; i < 3; ++i) {
      waende[i] = g->Wand(0, static_cast<float>(2 * i), 4, static_cast<float>(2 * i));
      ASSERT_TRUE(g->liste->AddOneWall(waende[i]));
    }
    Selektieren();
    SelektionLoeschenDialogSetzen([this](uint8_t& bereich, bool w) {
      gefragt = true;
      waehlbar = w;
      bereich = SelektionLoeschenGeschoss;
      return antwort;
    });
  }
  void TearDown() override {
    SelektionLoeschenDialogSetzen(nullptr);
    PlanFixture::TearDown();
  }
  void EntfDruecken() { SendMessageA(frame->WindowHandle, kWMkvLoeschen, 0, 0); }
  int32_t Index(tkvUrmauer* w) const { return g->liste->IndexOf(static_cast<TBPObject*>(w)); }
  int32_t Schritte() const { return DieUndoschritte() ? DieUndoschritte()->Position : 0; }
};

// A selected wall, or a segment of its face, goes with Delete as one undo step; undo puts the
// wall back at its place in the list.
TEST_F(LoeschenFixture, EinzelnesElementGehtUndKommtZurueck) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  struct Fall {
    const char* name;
    bool segment;
  };
  for (const Fall f : {Fall{"wall", false}, Fall{"segment", true}}) {
    SCOPED_TRACE(f.name);
    tkvUrmauer* mitte = waende[1];
    ASSERT_GT(mitte->dieWandseiten[0]->dieSegmente.Count, 0);
    tkvSelektierbares* e = f.segment ? static_cast<tkvSelektierbares*>(mitte->dieWandseiten[0]->Segment(0)) : mitte;
    tkvSelektierbares* v = nullptr;
    KSelektion()->SelektionAendern(e, v, false);
    const int32_t vorher = Schritte();
    EntfDruecken();
    EXPECT_EQ(Index(mitte), -1);
    EXPECT_EQ(g->liste->Count, 2);
    EXPECT_EQ(KSelektion()->nSelektierte(), 0);
    EXPECT_EQ(Schritte(), vorher + 1);
    EXPECT_FALSE(gefragt) << "one element is deleted unasked";
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(Index(mitte), 1);
    EXPECT_EQ(g->liste->Count, 3);
  }
}

TEST_F(LoeschenFixture, OhneSelektionGeschiehtNichts) {
  const int32_t vorher = Schritte();
  EXPECT_FALSE(M()->Loeschen(true));
  EXPECT_EQ(g->liste->Count, 3);
  EXPECT_EQ(Schritte(), vorher);
}

// Several walls: the scope question can cancel; an open cycle blocks; otherwise every selected
// wall goes in one undo step, and one undo brings all of them back.
TEST_F(LoeschenFixture, MehrereWaendeInEinemSchritt) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  tKSelektion& s = *KSelektion();
  tkvSelektierbares* v = nullptr;
  s.SelektionAendern(waende[0], v, false);
  s.SelektionAendern(waende[2], v, true);
  const int32_t vorher = Schritte();

  antwort = false;
  EXPECT_FALSE(M()->Loeschen(true));
  EXPECT_TRUE(gefragt);
  EXPECT_FALSE(waehlbar) << "a building of one storey offers no scope";
  EXPECT_EQ(g->liste->Count, 3);
  EXPECT_EQ(s.nSelektierte(), 2);

  antwort = true;
  gefragt = false;
  AktuellesWerkzeugSetzen(new plantest::tTestWandWerkzeug);
  WerkzeugnummerSetzen(1);
  ASSERT_TRUE(M()->StarteWandZyklus({1, 7}));
  EXPECT_FALSE(M()->darfLoeschen());
  EntfDruecken();
  EXPECT_FALSE(gefragt);
  EXPECT_EQ(g->liste->Count, 3);
  M()->BeendeZyklus(true, false, false);

  EXPECT_TRUE(M()->Loeschen(true));
  EXPECT_EQ(Index(waende[0]), -1);
  EXPECT_EQ(Index(waende[2]), -1);
  EXPECT_EQ(Index(waende[1]), 0);
  EXPECT_EQ(s.nSelektierte(), 0);
  EXPECT_EQ(Schritte(), vorher + 1);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(Index(waende[0]), 0);
  EXPECT_EQ(Index(waende[1]), 1);
  EXPECT_EQ(Index(waende[2]), 2);
}

}  // namespace selektion_test
