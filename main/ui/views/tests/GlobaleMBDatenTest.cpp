// The shared data of a view frame: visibility by display modes, showing and hiding buildings
// and storeys, plans from above and below, re-aligning with the project, copying another
// frame's choice, and the arrays of the frame's memory image.
#include <gtest/gtest.h>

#include "DreiGebaeude.h"
#include "Geschoss.h"
#include "GlobaleMBDaten.h"
#include "Meldungen.h"
#include "Projekt.h"

#include <memory>
#include <vector>

namespace {

// A project of three buildings: the first with three storeys, the others with two.
struct SichtFixture : ::testing::Test {
  std::vector<tovpGebaeude*> b;
  // Rooms stand in as numbered tokens per storey; the first is the outside.
  std::vector<std::unique_ptr<int>> raumtokens;
  void SetUp() override {
    MeldungenUnterdruecken();
    b = viewtest::DreiGebaeude();
    ASSERT_EQ(b.size(), 3u);
    Sichtbarkeitsquellen().Raeume = [this](tkvEinGeschoss*) {
      std::vector<void*> r;
      for (int i = 0; i < 3; ++i) {
        raumtokens.push_back(std::make_unique<int>(i));
        r.push_back(raumtokens.back().get());
      }
      return r;
    };
  }
  void TearDown() override {
    Sichtbarkeitsquellen() = {};
    ProjektLeeren();
  }
  tkvEinGeschoss* G(int gb, int g) const { return b[static_cast<size_t>(gb)]->Geschoss(g); }
};

TEST_F(SichtFixture, ConstructionTakesTheFirstBuildingAndItsFirstStorey) {
  tGlobaleMBDaten d;
  EXPECT_EQ(d.Count, 3);
  EXPECT_EQ(d.Sicht.aktGB, b[0]);
  EXPECT_EQ(d.Sicht.aktG, G(0, 0));
  EXPECT_EQ(d.Sicht.Gebaeude->Count, 3);   // mode 1: all
  EXPECT_EQ(d.Sicht.Geschosse->Count, 7);
  EXPECT_EQ(d.Sicht.Raeume->Count, 7 * 2);  // the outside of each storey is left out
}

TEST_F(SichtFixture, PlansFromAboveShowWhatLiesBelowFromBelowWhatLiesAbove) {
  tGlobaleMBDaten d(nullptr, 1, nullptr, 0);
  d.WechsleGeschoss(G(0, 1));
  ASSERT_EQ(d.Sicht.Geschosse->Count, 3);
  EXPECT_EQ(d.die2DVisGS.Count, 2);
  EXPECT_TRUE(d.die2DVisGS.Enthaelt(G(0, 0)));
  EXPECT_TRUE(d.die2DVisGS.Enthaelt(G(0, 1)));
  EXPECT_EQ(d.die2DvUVisGS.Count, 2);
  EXPECT_TRUE(d.die2DvUVisGS.Enthaelt(G(0, 2)));
  EXPECT_EQ(d.VisInfo2D.Geschosse, &d.die2DVisGS);
  EXPECT_EQ(d.VisInfo2DvU.Raeume, &d.die2DvUVisRs);
  EXPECT_EQ(d.die2DVisRs.Count, 4);
  // Other buildings' visible storeys show in both.
  d.SetzeGebaeudeanzeige(1);
  EXPECT_EQ(d.die2DVisGS.Count, 2 + 4);
  EXPECT_EQ(d.die2DvUVisGS.Count, 2 + 4);
}

TEST_F(SichtFixture, HidingTheCurrentBuildingOrStoreyChangesNothing) {
  tGlobaleMBDaten d;
  EXPECT_FALSE(d.SetzeGebaeudeSichtbarkeit(b[0], false));
  EXPECT_FALSE(d.SetzeGeschossSichtbarkeit(G(0, 0), false));
  EXPECT_FALSE(d.SetzeGebaeudeSichtbarkeit(b[1], true));  // already shown
  EXPECT_EQ(d.Sicht.Gebaeudeanzeige, 1);
}

TEST_F(SichtFixture, HidingOneBuildingOfAllSelectsEveryOtherNonCurrentOne) {
  tGlobaleMBDaten d;
  ASSERT_TRUE(d.SetzeGebaeudeSichtbarkeit(b[1], false));
  EXPECT_EQ(d.Sicht.Gebaeudeanzeige, 2);
  EXPECT_EQ(d.selektierteGBs.Count, 1);
  EXPECT_TRUE(d.selektierteGBs.Enthaelt(b[2]));
  d.NeueSichtbarkeit();
  EXPECT_FALSE(d.Sicht.Gebaeude->Enthaelt(b[1]));
  ASSERT_TRUE(d.SetzeGebaeudeSichtbarkeit(b[1], true));
  EXPECT_EQ(d.selektierteGBs.Count, 2);
}

TEST_F(SichtFixture, ShowingAStoreyInModeZeroSelectsExactlyIt) {
  tGlobaleMBDaten d(nullptr, 0);
  ASSERT_TRUE(d.SetzeGeschossSichtbarkeit(G(0, 2), true));
  EXPECT_EQ(d.Eintrag(0)->Geschossanzeige, 2);
  EXPECT_EQ(d.Eintrag(0)->dieSelektiertenGs->Count, 1);
  EXPECT_TRUE(d.Eintrag(0)->dieSelektiertenGs->Enthaelt(G(0, 2)));
  // Hiding one of all storeys selects the others but the current one.
  tGlobaleMBDaten alle(nullptr, 1);
  ASSERT_TRUE(alle.SetzeGeschossSichtbarkeit(G(0, 1), false));
  EXPECT_EQ(alle.Eintrag(0)->dieSelektiertenGs->Count, 1);
  EXPECT_TRUE(alle.Eintrag(0)->dieSelektiertenGs->Enthaelt(G(0, 2)));
}

TEST_F(SichtFixture, RealigningFollowsNewAndDeletedBuildingsAndStoreys) {
  tGlobaleMBDaten d(nullptr, 2);
  d.Eintrag(0)->dieSelektiertenGs->Insert(G(0, 2));
  tovpGebaeude* neu = NeuesGebaeude();
  ASSERT_TRUE(b[0]->GeschossLoeschen(G(0, 2), 0));
  LoescheGebaeude(b[1]);
  d.Aktualisieren();
  EXPECT_EQ(d.Count, 3);
  ASSERT_GE(d.Gebaeudeindex(neu), 0);
  EXPECT_EQ(d.Eintrag(d.Gebaeudeindex(neu))->Geschossanzeige, 1);
  EXPECT_EQ(d.Gebaeudeindex(b[1]), -1);
  EXPECT_EQ(d.Eintrag(0)->dieSelektiertenGs->Count, 0);
}

TEST_F(SichtFixture, RealigningFallsBackToTheFirstEntryWhenTheCurrentOneWent) {
  tGlobaleMBDaten d;
  d.WechsleGeschoss(G(2, 1));
  ASSERT_EQ(d.aktGBIndex, 2);
  LoescheGebaeude(b[2]);
  d.Aktualisieren();
  EXPECT_EQ(d.aktGBIndex, 0);
  EXPECT_EQ(d.Sicht.aktGB, b[0]);
  EXPECT_EQ(d.Sicht.aktG->dasGebaeude, b[0]);  // current building and storey agree again
}

TEST_F(SichtFixture, RealigningKeepsTheCurrentBuildingWhenOneBeforeItWent) {
  tGlobaleMBDaten d;
  d.WechsleGeschoss(G(2, 1));
  LoescheGebaeude(b[1]);
  d.Aktualisieren();
  EXPECT_EQ(d.aktGBIndex, 1);
  EXPECT_EQ(d.Sicht.aktGB, b[2]);
  EXPECT_EQ(d.Sicht.aktG, G(2, 1));
}

TEST_F(SichtFixture, CopyingFromAFrameWithOtherBuildingsChangesNothing) {
  tGlobaleMBDaten a(nullptr, 0), c(nullptr, 1);
  c.WechsleGeschoss(G(2, 1));
  a.UebernehmenVon(&c);
  EXPECT_EQ(a.Sicht.aktG, G(2, 1));
  EXPECT_EQ(a.Eintrag(0)->Geschossanzeige, 1);
  tGlobaleMBDaten kleiner;
  kleiner.AtFree(2);
  a.WechsleGeschoss(G(0, 0));
  a.UebernehmenVon(&kleiner);
  EXPECT_EQ(a.Sicht.aktG, G(0, 0));
}

// ---- memory-image arrays ------------------------------------------------------------------------

std::vector<uint8_t> Schreiben(const tGlobaleMBDaten& d) {
  tSpeicherCursor z = tSpeicherCursor::Zaehlen();
  auto alle = [&d](tSpeicherCursor& c) {
    d.SichtbareGeschosseInSpeicher(c);
    d.SichtbareGebaeudeInSpeicher(c);
    d.RestAktGeschosseInSpeicher(c);
    d.GeschossAnzeigeInSpeicher(c);
    d.SelektierteWEsInSpeicher(c);
  };
  alle(z);
  std::vector<uint8_t> bytes(z.Pos);
  tSpeicherCursor c = tSpeicherCursor::Schreiben(bytes.data(), bytes.size());
  alle(c);
  return bytes;
}

TEST_F(SichtFixture, ArraysRoundTripByteForByte) {
  tGlobaleMBDaten d(nullptr, 2, nullptr, 2);
  d.Eintrag(0)->dieSelektiertenGs->Insert(G(0, 2));
  d.Eintrag(2)->dieSelektiertenGs->Insert(G(2, 1));
  d.selektierteGBs.Insert(b[2]);
  d.Eintrag(1)->aktG = G(1, 1);
  d.Eintrag(2)->Geschossanzeige = 0;
  const std::vector<uint8_t> bytes = Schreiben(d);
  ASSERT_EQ(bytes.size(), 4u * (2 + 1 + 2 + 3));

  tGlobaleMBDaten e(nullptr, 1, nullptr, 1);
  tSpeicherCursor c = tSpeicherCursor::Lesen(bytes.data(), bytes.size());
  ASSERT_TRUE(e.SichtbareGeschosseAusSpeicher(c, 2));
  ASSERT_TRUE(e.SichtbareGebaeudeAusSpeicher(c, 1));
  ASSERT_TRUE(e.RestAktGeschosseAusSpeicher(c, 2));
  ASSERT_TRUE(e.GeschossAnzeigeAusSpeicher(c, 3));
  ASSERT_TRUE(e.SelektierteWEsAusSpeicher(c, 0));
  EXPECT_EQ(c.Pos, bytes.size());
  EXPECT_EQ(Schreiben(e), bytes);
}

TEST_F(SichtFixture, StoredModeThreeReadsAsZeroAndUnknownIdsAddNothing) {
  tGlobaleMBDaten d(nullptr, 1);
  const int32_t werte[3] = {3, 0x102, 2};
  tSpeicherCursor c = tSpeicherCursor::Lesen(werte, sizeof werte);
  ASSERT_TRUE(d.GeschossAnzeigeAusSpeicher(c, 3));
  EXPECT_EQ(d.Eintrag(0)->Geschossanzeige, 0);
  EXPECT_EQ(d.Eintrag(1)->Geschossanzeige, 2);  // the low byte
  EXPECT_EQ(d.Eintrag(2)->Geschossanzeige, 2);
  const int32_t unbekannt[2] = {987654, -3};
  tSpeicherCursor u = tSpeicherCursor::Lesen(unbekannt, sizeof unbekannt);
  ASSERT_TRUE(d.SichtbareGeschosseAusSpeicher(u, 2));
  EXPECT_EQ(d.nAktSichtbareGeschosse(), 0);
  EXPECT_EQ(u.Pos, sizeof unbekannt);
}

TEST_F(SichtFixture, ACountBeyondWhatRemainsIsRefusedAndChangesNothing) {
  tGlobaleMBDaten d(nullptr, 1);
  d.selektierteGBs.Insert(b[1]);
  const int32_t werte[2] = {0, 2};
  tSpeicherCursor c = tSpeicherCursor::Lesen(werte, sizeof werte);
  EXPECT_FALSE(d.SichtbareGebaeudeAusSpeicher(c, 3));
  EXPECT_FALSE(d.GeschossAnzeigeAusSpeicher(c, 1000));
  EXPECT_FALSE(d.SichtbareGeschosseAusSpeicher(c, 0x7FFFFFFF));
  EXPECT_EQ(c.Pos, 0u);
  EXPECT_EQ(d.selektierteGBs.Count, 1);
  EXPECT_TRUE(d.selektierteGBs.Enthaelt(b[1]));
  EXPECT_EQ(d.Eintrag(0)->Geschossanzeige, 1);
  // A count of 0 or less reads nothing.
  EXPECT_TRUE(d.SichtbareGebaeudeAusSpeicher(c, -1));
  EXPECT_EQ(c.Pos, 0u);
}

TEST_F(SichtFixture, TheProjectsHousingUnitsWithoutASource) {
  tovpWohneinheit* w = AlleWohneinheiten().NeueEinheit("Wohnung A");
  tGlobaleMBDaten d(nullptr, 1, nullptr, 1, nullptr, 1);
  EXPECT_EQ(d.Sicht.aktWE, AlleWohneinheiten().LeereWohnEinheit);  // nil means the empty unit
  EXPECT_TRUE(d.Sicht.WEs->Enthaelt(w));
  EXPECT_EQ(d.Sicht.WEs->Count, static_cast<int32_t>(AlleWohneinheiten().Einheiten.size()));
  AlleWohneinheiten().LoescheEinheit(w);
}

TEST_F(SichtFixture, SelectedHousingUnitsByTheirIndex) {
  int einheiten[3] = {};
  Sichtbarkeitsquellen().Wohneinheiten = [&einheiten] {
    return std::vector<void*>{&einheiten[0], &einheiten[1], &einheiten[2]};
  };
  tGlobaleMBDaten d;
  const int32_t indizes[3] = {2, 7, 0};
  tSpeicherCursor c = tSpeicherCursor::Lesen(indizes, sizeof indizes);
  ASSERT_TRUE(d.SelektierteWEsAusSpeicher(c, 3));
  EXPECT_EQ(d.selektierteWEs.Count, 2);  // index 7 names no unit
  EXPECT_TRUE(d.selektierteWEs.Enthaelt(&einheiten[2]));
  d.SetzeWEanzeige(1);
  EXPECT_EQ(d.Sicht.WEs->Count, 3);
}

}  // namespace
