// Helper lines: kinds by their points, the hit test, crossings with a segment, the block of a
// building and undo of an insertion and a move.
#include <gtest/gtest.h>

#include <memory>

#include "DruckRandLinien.h"
#include "ExtDC.h"
#include "Geschoss.h"
#include "Hilfslinien.h"
#include "Meldungen.h"
#include "Planbereich.h"
#include "Planzeichnen.h"
#include "Programmzustand.h"
#include "Undo.h"

namespace hilfslinien_test {

class tUmgebung : public ::testing::Environment {
 public:
  void SetUp() override { MeldungenUnterdruecken(); }
  void TearDown() override { MeldungenZulassen(); }
};
const auto* gUmgebung = ::testing::AddGlobalTestEnvironment(new tUmgebung);

struct tBau {
  explicit tBau(int32_t id = 0) : geschoss(&gebaeude, SturzhoehenVorgabe(), 0.0f, tGRec{}, id, 3) {
    gebaeude.dieGeschosse.Insert(&geschoss);
    UndoschritteFreigeben();
    AlleHilfslinien().FreeAll();
  }
  ~tBau() {
    UndoschritteFreigeben();
    AlleHilfslinien().FreeAll();
  }
  tkvHilfslinie* Neu(tV2 a, tV2 b, bool strecke = false, bool undo = false) {
    return AlleHilfslinien().NeueHilfsLinie(a, b, undo, &geschoss, derHilfslinienStift(), strecke);
  }
  tovpGebaeude gebaeude{"", 0.0f, 0, 3};
  tkvEinGeschoss geschoss;
};

TEST(Hilfslinien, ArtNachDenPunktenUndMindestlaenge) {
  tBau b;
  EXPECT_NE(dynamic_cast<tkvHorizontaleHLinie*>(b.Neu({0, 1}, {2, 1})), nullptr);
  EXPECT_NE(dynamic_cast<tkvVertikaleHLinie*>(b.Neu({1, 0}, {1, 2})), nullptr);
  tkvHilfslinie* schraeg = b.Neu({0, 0}, {1, 1});
  ASSERT_NE(schraeg, nullptr);
  EXPECT_EQ(dynamic_cast<tkvHorizontaleHLinie*>(schraeg), nullptr);
  EXPECT_EQ(b.Neu({0, 0}, {0.00001f, 0}), nullptr);   // 1e-5 apart: no line
  EXPECT_NE(b.Neu({0, 0}, {0.000011f, 0}), nullptr);
  EXPECT_EQ(AlleHilfslinien().NeueHilfsLinie({0, 0}, {1, 0}, false, nullptr, derHilfslinienStift(), false), nullptr);
}

TEST(Hilfslinien, TrefferBisVorDieToleranz) {
  tBau b;
  tkvHilfslinie* s = b.Neu({0, 0}, {4, 0}, true);
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->istInnerhalb2(nullptr, {2, 0.09f}, 0.1f));
  EXPECT_FALSE(s->istInnerhalb2(nullptr, {2, 0.1f}, 0.1f));
  EXPECT_TRUE(s->istInnerhalb2(nullptr, {4.09f, 0}, 0.1f));
  EXPECT_FALSE(s->istInnerhalb2(nullptr, {4.2f, 0}, 0.1f));
  tkvHilfslinie* g = b.Neu({0, 0}, {4, 0});   // endless: any distance along it
  EXPECT_TRUE(g->istInnerhalb2(nullptr, {100, 0}, 0.1f));
}

TEST(Hilfslinien, InDerPlanzeichnungNurMitIhremSchalter) {
  tBau b;
  HilfslinienAnmelden();
  b.Neu({0, 1}, {4, 1}, true);
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 100, -50, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bild = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ alt = SelectObject(dc, bild);
  std::unique_ptr<tExtDC> ext(tExtDC::AusDC(dc, false));
  tPlanMalAuftrag auftrag;
  auftrag.Abbildung = {10, -10, 5, 40};   // the line runs along pixel row 30
  auftrag.Sichtbar = {0, 0, 100, 50};
  const uint32_t vorher = AnzeigeSchalter;
  for (bool an : {false, true}) {
    AnzeigeSchalter = an ? 128u : ~128u;
    PatBlt(dc, 0, 0, 100, 50, WHITENESS);
    tovpAlleGebaeude::MaleAllesinDC(*ext, {&b.geschoss}, auftrag);
    GdiFlush();
    int gemalt = 0;
    for (int i = 0; i < 100 * 50; ++i) gemalt += (static_cast<const uint32_t*>(bits)[i] & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_EQ(gemalt > 0, an);
  }
  AnzeigeSchalter = vorher;
  ext.reset();
  SelectObject(dc, alt);
  DeleteObject(bild);
  DeleteDC(dc);
}

bool KeinDrucker(tDruckerRaender& r) {
  r = {};
  return false;
}
bool HalberZentimeterLinks(tDruckerRaender& r) {
  r = {0.5f, 0, 0, 0};
  return true;
}

TEST(DruckRandLinien, StehenUmDieDruckraenderImPlanbereich) {
  const tDruckerRaenderQuelle alt = DruckerRaenderQuelleSetzen(&KeinDrucker);
  SetzePlanbereich(2, 1, 4, 3);
  DruckRandLinienErzeugen();
  tkvAlleHilfslinien& l = dieDruckRandLinien();
  ASSERT_EQ(l.Count, 4);
  // Without a printer: the edges of the plan area, left, right, bottom, top.
  EXPECT_FLOAT_EQ(l.Linie(0)->P1.x, 2);
  EXPECT_FLOAT_EQ(l.Linie(1)->P1.x, 6);
  EXPECT_FLOAT_EQ(l.Linie(2)->P1.y, 1);
  EXPECT_FLOAT_EQ(l.Linie(3)->P1.y, 4);
  EXPECT_FALSE(l.Linie(0)->istHilfslinie());
  EXPECT_FALSE(l.Linie(0)->istVerschiebbar());
  EXPECT_FALSE(l.Linie(0)->DBLCLKIntern());
  DruckerRaenderQuelleSetzen(&HalberZentimeterLinks);
  DruckRandLinienSetzen();
  EXPECT_FLOAT_EQ(l.Linie(0)->P1.x, 2.5f);
  EXPECT_FLOAT_EQ(l.Linie(1)->P1.x, 6);
  l.FreeAll();
  DruckerRaenderQuelleSetzen(alt);
}

TEST(Hilfslinien, SchnitteMitEinerStrecke) {
  tBau b;
  b.Neu({2, -5}, {2, 5});          // endless, crosses
  b.Neu({3, 1}, {3, 5}, true);     // a segment above the measured line: no crossing
  b.Neu({0, 0}, {1, 0});           // parallel
  const auto s = AlleHilfslinien().LiefereSchnittpunkte(&b.geschoss, {0, 0}, {4, 0});
  ASSERT_EQ(s.size(), 1u);
  EXPECT_FLOAT_EQ(s[0].Punkt.x, 2.0f);
  EXPECT_FLOAT_EQ(s[0].Anteil, 0.5f);
}

TEST(Hilfslinien, BlockRundreiseUndBeschaedigt) {
  tBau b(5);
  b.Neu({0, 0}, {1, 1}, true);
  b.Neu({2, 0}, {2, 3});
  std::vector<uint8_t> block;
  ASSERT_TRUE(AlleHilfslinien().BlockSchreiben(&b.gebaeude, block));
  ASSERT_EQ(block.size(), 12u + 2 * 32);
  EXPECT_EQ(block[12 + 27], 5);
  EXPECT_EQ(FeldL(block.data(), 12 + 28), 32);
  AlleHilfslinien().FreeAll();
  std::string fehler;
  ASSERT_TRUE(AlleHilfslinien().BlockLesen(&b.gebaeude, block, fehler)) << fehler;
  ASSERT_EQ(AlleHilfslinien().Count, 2);
  EXPECT_EQ(AlleHilfslinien().Linie(0)->istStrecke, 1);
  EXPECT_FLOAT_EQ(AlleHilfslinien().Linie(1)->P2.y, 3.0f);
  EXPECT_EQ(AlleHilfslinien().Linie(1)->dasGeschoss(), &b.geschoss);
  AlleHilfslinien().FreeAll();
  std::vector<uint8_t> kurz(block.begin(), block.end() - 1);
  EXPECT_FALSE(AlleHilfslinien().BlockLesen(&b.gebaeude, kurz, fehler));
  EXPECT_EQ(AlleHilfslinien().Count, 0);
  FeldLSetzen(block.data(), 4, 1);
  EXPECT_FALSE(AlleHilfslinien().BlockLesen(&b.gebaeude, block, fehler));
}

TEST(Hilfslinien, UndoVonEinfuegenUndVerschieben) {
  tBau b;
  tkvHilfslinie* l = b.Neu({0, 0}, {0, 2}, false, true);
  ASSERT_EQ(AlleHilfslinien().Count, 1);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleHilfslinien().Count, 0);
  ASSERT_TRUE(RedoAusfuehren(1));
  ASSERT_EQ(AlleHilfslinien().Count, 1);
  l->VerschiebeHorizontalMitUNDO({1, 0});
  EXPECT_FLOAT_EQ(l->P1.x, 1.0f);
  EXPECT_FLOAT_EQ(l->derAbstand, V2Skalarprodukt(l->dieNormale, l->P1));
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_FLOAT_EQ(l->P1.x, 0.0f);
}

}  // namespace hilfslinien_test
