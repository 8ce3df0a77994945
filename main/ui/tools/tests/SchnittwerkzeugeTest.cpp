// Section lines through clicks: the depth on the left of the cut (the minimum on the right), a
// stepped cut with its jog offsets, and the endless cut's jog limit and Escape.
#include <vector>

#include "AlleSchnitte.h"
#include "Schnittwerkzeuge.h"
#include "Undo.h"
#include "Schnittzyklen.h"
#include "WerkzeugTestRahmen.h"

namespace schnittwerkzeuge_test {

struct Schnitte : werkzeugtest::WerkzeugFixture {
  std::vector<tSchnittEingabe> schnitte;

  void SetUp() override {
    WerkzeugFixture::SetUp();
    SchnittDienste() = {};
    SchnittDienste().NeuerSchnitt = [this](tkvKonstMBManager*, const tSchnittEingabe& e) {
      schnitte.push_back(e);
      return true;
    };
  }
  void TearDown() override {
    if (M()) M()->BeendeZyklus(true, false, false);
    AktuellesWerkzeugSetzen(nullptr);
    SchnittDienste() = {};
    WerkzeugFixture::TearDown();
  }
  void ShiftKlick(const tV2& p) { KlickMit(p, MK_SHIFT); }
};

TEST_F(Schnitte, GeraderSchnittTiefeLinks) {
  struct Fall {
    tV2 dritter;
    float tiefe;
  };
  const Fall faelle[] = {{{2, 3}, 3.0f}, {{2, -1}, 0.01f}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.tiefe);
    schnitte.clear();
    ASSERT_NE(dynamic_cast<tkvkW_Schnitt_Einfach*>(Modus(OV_INPUTMODE_Schnitte, 2)), nullptr);
    Klicken({0, 0});
    ASSERT_TRUE(M()->inEinemZyklus());
    const int32_t piepse = Fehlerpiepse();
    Klicken({0.05f, 0});   // a cut of 0.1 or less is refused
    EXPECT_EQ(Fehlerpiepse(), piepse + 1);
    Klicken({4, 0});
    Klicken(f.dritter);
    EXPECT_FALSE(M()->inEinemZyklus());
    ASSERT_EQ(schnitte.size(), 1u);
    EXPECT_NEAR(schnitte[0].P2.x, 4.0f, 0.05f);
    EXPECT_NEAR(schnitte[0].Tiefe, f.tiefe, 0.05f);
    EXPECT_EQ(schnitte[0].Name, "A");
    EXPECT_EQ(schnitte[0].Knicke, 0);
  }
}

TEST_F(Schnitte, GestufterSchnittEinKnick) {
  Modus(OV_INPUTMODE_Schnitte, 3);
  Klicken({0, 0});
  Klicken({3, 0});   // the first segment: a jog starts
  Klicken({3, 2});   // the jog ends
  Klicken({6, 2});   // without Shift the section is finished
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(schnitte.size(), 1u);
  const tSchnittEingabe& s = schnitte[0];
  EXPECT_EQ(s.Knicke, 1);
  EXPECT_NEAR(s.VersatzD[0], 3.0f, 0.05f);
  EXPECT_NEAR(s.VersatzN[0], 2.0f, 0.05f);
  EXPECT_NEAR(s.P2.x, 6.0f, 0.05f);
  EXPECT_NEAR(s.P2.y, 0.0f, 1e-4);   // projected onto the first segment's line
  // Shift after a segment adds a jog.
  schnitte.clear();
  Modus(OV_INPUTMODE_Schnitte, 3);
  Klicken({0, 0});
  Klicken({2, 0});
  Klicken({2, 1});
  ShiftKlick({4, 1});
  Klicken({4, 3});
  Klicken({6, 3});
  ASSERT_EQ(schnitte.size(), 1u);
  EXPECT_EQ(schnitte[0].Knicke, 2);
}

TEST_F(Schnitte, EndlosNeunKnickeUndEscape) {
  // Escape in the first segment aborts.
  Modus(OV_INPUTMODE_Schnitte, 6);
  Klicken({0, 0});
  Bewegen({1, 0});
  Taste(VK_ESCAPE);
  EXPECT_FALSE(M()->inEinemZyklus());
  // After a jog Escape only ends the jog input; the next click sets the depth and ends.
  Klicken({0, 0});
  Klicken({1, 0});
  Bewegen({1, 1});
  Taste(VK_ESCAPE);
  ASSERT_TRUE(M()->inEinemZyklus());
  Klicken({2, 3});
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(schnitte.size(), 1u);
  EXPECT_EQ(schnitte[0].Knicke, 1);
  EXPECT_EQ(schnitte[0].Anzeige, 1);
  // Nine jogs at most: the tenth request ends the jog input instead.
  schnitte.clear();
  Modus(OV_INPUTMODE_Schnitte, 6);
  Klicken({0, 0});
  float x = 1;
  Klicken({x, 0});   // jog 1 in progress
  for (int32_t i = 0; i < 9; ++i) {
    Klicken({x, static_cast<float>(i % 2 ? 0 : 1)});   // the jog ends
    x += 1;
    Klicken({x, static_cast<float>(i % 2 ? 0 : 1)});   // the next jog, or the end of the jog input
  }
  ASSERT_TRUE(M()->inEinemZyklus());
  Klicken({x, 5});   // the depth
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(schnitte.size(), 1u);
  EXPECT_EQ(schnitte[0].Knicke, 9);
}

// The section tools make sections of the collection: one undo step each, the jogs as parts.
TEST_F(Schnitte, SchnitteDerSammlung) {
  SchnittErzeugerAnschliessen();
  AlleSchnitte().FreeAll();
  UndoschritteFreigeben();
  Modus(OV_INPUTMODE_Schnitte, 2);
  Klicken({0, 0});
  Klicken({4, 0});
  Klicken({2, 3});
  Modus(OV_INPUTMODE_Schnitte, 3);
  Klicken({0, -2});
  Klicken({3, -2});
  Klicken({3, 0});
  Klicken({6, 0});
  ASSERT_EQ(AlleSchnitte().Count, 2);
  tovpSchnitt* gerade = AlleSchnitte().Schnitt(0);
  EXPECT_TRUE(gerade->istEinfach);
  EXPECT_NEAR(gerade->dieEinstellungen.dieTiefe, 3.0f, 0.05f);
  EXPECT_EQ(gerade->dieBezeichnung.derName, "Schnitt A--A");
  EXPECT_EQ(gerade->dasGeschoss(), M()->AktuellesGeschoss());
  tovpSchnitt* gestuft = AlleSchnitte().Schnitt(1);
  EXPECT_EQ(gestuft->dieBezeichnung.dieLinkeBezeichnung, "B");
  ASSERT_EQ(gestuft->dieTeilEnden.size(), 2u);
  EXPECT_NEAR(gestuft->dieTeilEnden[0], 3.0f, 0.05f);
  EXPECT_NEAR(gestuft->dieTeilVersaetze[1], 2.0f, 0.05f);
  EXPECT_NEAR(gestuft->LetzterPunkt().x, 6.0f, 0.05f);
  EXPECT_NEAR(gestuft->LetzterPunkt().y, 0.0f, 0.05f);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleSchnitte().Count, 1);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleSchnitte().Count, 0);
  ASSERT_TRUE(RedoAusfuehren(2));
  EXPECT_EQ(AlleSchnitte().Count, 2);
  UndoschritteFreigeben();
  AlleSchnitte().FreeAll();
}

}  // namespace schnittwerkzeuge_test
