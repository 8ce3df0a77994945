// Dragging a plan text: the text is picked in the plan, its reference point (centre or a corner)
// lands on the cursor, the toggle steps the reference round the corners, and the drop is one
// undo step that marks the text as placed by hand.
#include "PlanTestRahmen.h"
#include "Planansicht.h"
#include "Textelement.h"
#include "Textverschieber.h"

namespace textverschieber_test {

using plantest::PlanFixture;

struct TextverschieberFixture : PlanFixture {
  tkvText* text = nullptr;

  void SetUp() override {
    PlanFixture::SetUp();
    AnzeigeSchalter |= kSchalterTexte;
    Selektieren();
    tTextProps props = TextVorgaben().Schrift;
    props.Schrift.lfOutPrecision = OUT_TT_PRECIS;
    props.Schrift.lfHeight = 400;   // a box of about a metre, easy to hit
    text = new tkvText(&GlobaleTexte(), props, {2, 3}, "Wohnen", &g->geschoss, false);
    GlobaleTexte().Insert(text);
    UndoschritteFreigeben();
  }
  void TearDown() override {
    if (tKSelektion* s = KSelektion()) s->KSelektionAufheben(false);
    UndoschritteFreigeben();
    AlleGlobalenTexteFreigeben();
    PlanFixture::TearDown();
  }
  tV2 Mitte() const {
    tV2 m;
    for (const tV2& e : text->dieEcken) m = {m.x + e.x / 4, m.y + e.y / 4};
    return m;
  }
  tkvTextVerschieber* Anfassen(const tV2& a) {
    Bewegen(a);
    SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, Pos(a));
    Bewegen({a.x + 0.4f, a.y - 0.4f}, MK_LBUTTON);
    return dynamic_cast<tkvTextVerschieber*>(M()->derVerschieber);
  }
  void Loslassen(const tV2& b) {
    Bewegen(b, MK_LBUTTON);
    SendMessageA(Client(), WM_LBUTTONUP, 0, Pos(b));
  }
};

TEST_F(TextverschieberFixture, DieMitteFolgtDemCursorEinUndoschritt) {
  ASSERT_GT(V2Abstand(text->dieEcken[0], text->dieEcken[2]), 0.4f) << "the text box is too small to hit";
  const tV2 mitte = Mitte(), ziel{6, 1.5f};
  ASSERT_NE(Anfassen(mitte), nullptr);
  Loslassen(ziel);
  EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
  EXPECT_NEAR(text->derAnker.x, 2 + ziel.x - mitte.x, 0.021f);
  EXPECT_NEAR(text->derAnker.y, 3 + ziel.y - mitte.y, 0.021f);
  EXPECT_EQ(text->vonHandVerschoben, 1);
  ASSERT_EQ(DieUndoschritte()->Count, 1);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_FLOAT_EQ(text->derAnker.x, 2);
  EXPECT_FLOAT_EQ(text->derAnker.y, 3);
}

TEST_F(TextverschieberFixture, DerBezugspunktLaeuftUmDieEcken) {
  tkvTextVerschieber* v = Anfassen(Mitte());
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->derBezugspunkt, -1);
  // Only the command for both ends steps it; four steps from the centre reach the outline's
  // last corner, which is the text's anchor, the fifth the centre again.
  const struct {
    int32_t befehl, danach;
  } schritte[] = {{0, -1}, {2, -1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, -1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}};
  for (const auto& s : schritte) {
    v->ToggleRefPoint(s.befehl);
    EXPECT_EQ(v->derBezugspunkt, s.danach) << "after command " << s.befehl;
  }
  Loslassen({6, 1.5f});
  EXPECT_NEAR(text->derAnker.x, 6, 1e-4f);
  EXPECT_NEAR(text->derAnker.y, 1.5f, 1e-4f);
}

TEST_F(TextverschieberFixture, AusserhalbLosgelassenBleibtDerText) {
  ASSERT_NE(Anfassen(Mitte()), nullptr);
  Bewegen({6, 1.5f}, MK_LBUTTON);
  SendMessageA(Client(), WM_LBUTTONUP, 0, MAKELPARAM(5000, 5000));
  EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
  EXPECT_FLOAT_EQ(text->derAnker.x, 2);
  EXPECT_FLOAT_EQ(text->derAnker.y, 3);
  EXPECT_EQ(text->vonHandVerschoben, 0);
  EXPECT_EQ(DieUndoschritte()->Count, 0);
}

}  // namespace textverschieber_test
