// Drags in the construction plan: a drag ends in one undo step when released inside the window,
// is thrown away outside it, and a mover that fails leaves the model as it was.
#include <stdexcept>

#include "Meldungsprotokoll.h"
#include "PlanTestRahmen.h"
#include "Verschneider.h"

namespace verschieben_test {

using plantest::PlanFixture;

// Puts a wall from the press to the drop point, as one undo step; optionally fails afterwards.
class tWandZiehen : public tkvVerschieber {
 public:
  tWandZiehen(tkvKonstMBManager* m, POINT p, tkvMauerliste* l, bool scheitern)
      : tkvVerschieber(m, p, 0), liste(l), Scheitern(scheitern) {}
  void FINISH() override {
    ++Fertig;
    tMauerProps props = Mauertyp(1);
    liste->AddOneWallMitUNDO(new tkvUrmauer(derStartpunkt, derAktuellePunkt, props, liste->dasGeschoss, 0, liste));
    if (Scheitern) throw std::runtime_error("Mauer passt nicht");
  }
  void Abbrechen() override { ++Abgebrochen; }
  tkvMauerliste* liste;
  bool Scheitern;
  static inline int Fertig = 0, Abgebrochen = 0;
};

struct VerschiebenFixture : PlanFixture {
  void SetUp() override {
    PlanFixture::SetUp();
    Selektieren();
    tWandZiehen::Fertig = tWandZiehen::Abgebrochen = 0;
  }
  // Presses at a, starts the mover, moves to b and releases at the pixel point c.
  void Ziehen(const tV2& a, const tV2& b, LPARAM loslassen, bool scheitern) {
    SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, Pos(a));
    M()->StarteKONSTVerschiebenEX(new tWandZiehen(M(), M()->LinksUnten, g->liste, scheitern));
    ASSERT_NE(M()->Zustand & kMBVerschieben, 0);
    Bewegen(b, MK_LBUTTON);
    SendMessageA(Client(), WM_LBUTTONUP, 0, loslassen);
  }
};

TEST_F(VerschiebenFixture, ZiehenIstEinUndoschritt) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  const int32_t schritte = DieUndoschritte()->Count;
  Ziehen({1, 1}, {4, 1}, Pos({4, 1}), false);
  EXPECT_EQ(tWandZiehen::Fertig, 1);
  EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
  ASSERT_EQ(g->liste->Count, 1);
  EXPECT_FLOAT_EQ(g->liste->Mauer(0)->derEndpunkt.x, 4);
  EXPECT_EQ(DieUndoschritte()->Count, schritte + 1);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(g->liste->Count, 0);
}

TEST_F(VerschiebenFixture, LoslassenAusserhalbVerwirft) {
  Ziehen({1, 1}, {4, 1}, MAKELPARAM(5000, 5000), false);
  EXPECT_EQ(tWandZiehen::Fertig, 0);
  EXPECT_EQ(tWandZiehen::Abgebrochen, 1);
  EXPECT_EQ(g->liste->Count, 0);
  EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
}

TEST_F(VerschiebenFixture, ScheiterndesFinishLaesstDasModell) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  tMeldungsprotokoll protokoll;
  protokoll.Einschalten();
  const int32_t schritte = DieUndoschritte()->Count;
  Ziehen({1, 1}, {4, 1}, Pos({4, 1}), true);
  protokoll.Ausschalten();
  EXPECT_EQ(tWandZiehen::Fertig, 1);
  EXPECT_EQ(g->liste->Count, 0);
  EXPECT_EQ(DieUndoschritte()->Count, schritte);
  EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
  bool geloggt = false;
  for (const std::string& z : protokoll.Zeilen()) geloggt = geloggt || z.find("Mauer passt nicht") != std::string::npos;
  EXPECT_TRUE(geloggt);
}

TEST_F(VerschiebenFixture, OhneVerschieberPiept) {
  M()->StarteKONSTVerschiebenEX(nullptr);
  EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
}

}  // namespace verschieben_test
