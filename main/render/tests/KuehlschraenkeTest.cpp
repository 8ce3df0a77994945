// Construction freezers: dragging an opening from wall to wall freezes the new wall's segments and
// releases the old one's; frozen pieces are drawn as rooms of their own, cached per shown
// neighbour storeys, through the program-wide slot the view managers call.
#include <gtest/gtest.h>

#include <memory>

#include "GanzeWelt.h"
#include "Kuehlschraenke.h"
#include "MBManager.h"
#include "OTPuffer.h"
#include "FTWLLochmacher.h"
#include "RoomWallAdder.h"
#include "Segment.h"
#include "Testgeschoss.h"
#include "Verschneider.h"
#include "Wand.h"
#include "Weltbetrachter.h"
#include "kvlinedraw.h"

namespace kuehlschraenke_test {

// Every segment of both long faces of the wall.
std::vector<tkvSegment*> Segmente(tkvUrmauer* m) {
  std::vector<tkvSegment*> s;
  for (int32_t seite : {0, 2})
    if (tkvWand* w = m->Wandseite(seite))
      for (int32_t i = 0; i < w->nAktiveSegmente(); ++i) s.push_back(w->Segment(i));
  return s;
}

int32_t Gefroren(tkvUrmauer* m) {
  int32_t n = 0;
  for (tkvSegment* s : Segmente(m)) n += s->imKuehlschrank ? 1 : 0;
  return n;
}

// The buffers of a test view: one picture, the restoring recorded.
struct tPuffer : tKuehlschrankPuffer {
  std::unique_ptr<tFZBuffer> bild{tFZBuffer::Erzeugen(160, 120, 4)};
  int32_t wiederhergestellt = 0;
  int32_t letzteAuswahl = -1;
  tFZBuffer* Puffer(int32_t auswahl) override {
    letzteAuswahl = auswahl;
    return bild.get();
  }
  void Wiederherstellen(const recttyp&) override { ++wiederhergestellt; }
  std::vector<uint32_t> Pixel() const {
    const RamStruct* r = bild->RamH();
    const auto* p = static_cast<const uint32_t*>(r->pixels);
    return std::vector<uint32_t>(p, p + static_cast<size_t>(r->width) * static_cast<size_t>(r->height));
  }
};

// The hole of an opening being dragged: a 1 m square in the middle of every face it is asked for,
// from 0.5 m above the floor (the storey's walls are 4 m long).
struct tQuadratloch : tFTWLLochmacherInterface {
  int32_t schnitte = 0;
  void NeuePosition(tkvUrmauer*, tkvSegment*, tkvSegment*, float, bool) override {}
  void NeueBreite(float) override {}
  void Loecherausschneiden(tkvSegment*, tkvRoomWallAdder& adder, int32_t, bool, const tV2& O, const tV2& D, float,
                           float, float, float, float) override {
    ++schnitte;
    adder.StarteNeueKontur(-1, 0, 0, 0);
    for (auto [s, z] : {std::pair{1.5f, 0.5f}, {1.5f, 1.5f}, {2.5f, 1.5f}, {2.5f, 0.5f}})
      adder.PunktHinzufuegen({O.x + D.x * s, O.y + D.y * s, z, 0, 0});
  }
  void Seitenteile(tkvSegment*, tkvRoomWallAdder&) override {}
  void SegmentEntfernt(tkvSegment*) override {}
};

struct Kuehlschrank : ::testing::Test {
  tTestgeschoss t{3};
  tGlobaleMBDaten* daten = nullptr;
  std::unique_ptr<teineGanzeWelt> welt;
  std::unique_ptr<tMBManager> manager;
  void SetUp() override {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    ASSERT_TRUE(t.Rechteck(4, 3));
    ASSERT_EQ(t.liste->Count, 4);
    daten = new tGlobaleMBDaten(&t.geschoss);
    // The view shows the test's storey alone (its building is not the project's).
    daten->Sicht.Geschosse->DeleteAll();
    daten->Sicht.Geschosse->Insert(&t.geschoss);
    ViewWeltDaten d;
    d.Speicher[2] = 160, d.Speicher[3] = 120;
    d.Auge[0] = 2, d.Auge[1] = -6, d.Auge[2] = 2;
    d.Ziel[0] = 2, d.Ziel[1] = 0, d.Ziel[2] = 1.2f;
    welt.reset(teineGanzeWelt::Create(StandardWeltsatz()));
    ASSERT_TRUE(welt && ViewWeltDatenAnwenden(d, *welt));
    manager = std::make_unique<tMBManager>(welt.get(), nullptr, &daten, nullptr, 0);
    manager->SetzeDISPLAYModus(1, 0);
  }
  void TearDown() override {
    manager.reset();
    delete daten;
  }
  tkvUrmauer* Wand(int32_t i) const { return t.liste->Mauer(i); }
};

TEST_F(Kuehlschrank, DraggingFromWallToWallReleasesTheFirstAndFreezesTheSecond) {
  std::unique_ptr<tMauerKuehlschrankInterface> k{tMauerKuehlschrankInterface::Erzeugen(nullptr)};
  tkvUrmauer *vorne = Wand(0), *rechts = Wand(1);
  const int32_t umbauten = t.geschoss.AnzahlNeuaufbauten;
  EXPECT_TRUE(k->MauerPraeparieren(vorne, false));
  EXPECT_TRUE(KuehlschrankGeaendert());
  EXPECT_EQ(Gefroren(vorne), static_cast<int32_t>(Segmente(vorne).size()));
  EXPECT_GT(t.geschoss.AnzahlNeuaufbauten, umbauten) << "the storey is raised anew without the frozen pieces";
  // Along the same wall: nothing changes, the storey stays as it is.
  const int32_t danach = t.geschoss.AnzahlNeuaufbauten;
  EXPECT_FALSE(k->MauerPraeparieren(vorne, false));
  EXPECT_FALSE(KuehlschrankGeaendert());
  EXPECT_EQ(t.geschoss.AnzahlNeuaufbauten, danach);
  // To the next wall: the first is released (it was not marked again), the second frozen.
  EXPECT_TRUE(k->MauerPraeparieren(rechts, false));
  EXPECT_EQ(Gefroren(vorne), 0);
  EXPECT_EQ(Gefroren(rechts), static_cast<int32_t>(Segmente(rechts).size()));
  // Freeze-all keeps what is held although nothing was marked.
  auto* wk = static_cast<tMauerKuehlschrank*>(k.get());
  EXPECT_FALSE(wk->Preparieren(true));
  EXPECT_EQ(Gefroren(rechts), static_cast<int32_t>(Segmente(rechts).size()));
  // The freezer's end releases everything and empties the slot.
  k.reset();
  EXPECT_EQ(Gefroren(rechts), 0);
  tPuffer p;
  EXPECT_FALSE(KuehlschrankRendern(manager.get(), nullptr, &p, 0));
}

TEST_F(Kuehlschrank, RoomsAreCachedPerShownNeighbourStoreysAndOnlyHoleRoomsDropOnAMove) {
  tMauerKuehlschrank k(nullptr);
  ASSERT_TRUE(k.MauerPraeparieren(Wand(0), false));
  ASSERT_GT(k.Anzahl(), 0);
  tSegmentReferenz* r = k.Referenz(0);
  VisInfo nurDieses = daten->Sicht;
  ASSERT_TRUE(k.RefAktiv(*r, nurDieses));
  kviobjtyp* ohneOben = r->Raeume[0][0][0];
  ASSERT_NE(ohneOben, nullptr);
  EXPECT_EQ(r->RoomhandleBesorgen(nurDieses, 0, nullptr), ohneOben) << "built once";
  // With a shown storey above, the piece gets its own room (its top is not closed the same way).
  tkvEinGeschoss* oben = t.gebaeude.NeuesGeschossOberhalb(&t.geschoss);
  ASSERT_NE(oben, nullptr);
  tGWGRListe beide;
  beide.Insert(&t.geschoss);
  beide.Insert(oben);
  VisInfo mitOben = nurDieses;
  mitOben.Geschosse = &beide;
  kviobjtyp* mitObenRaum = r->RoomhandleBesorgen(mitOben, 0, nullptr);
  ASSERT_NE(mitObenRaum, nullptr);
  EXPECT_NE(mitObenRaum, ohneOben);
  EXPECT_EQ(r->Raeume[0][0][1], mitObenRaum);
  // The opening moves along the same wall: the hole rooms go, the plain ones stay.
  ASSERT_NE(r->RoomhandleBesorgen(nurDieses, 1, nullptr), nullptr);
  r->Markieren();
  EXPECT_EQ(r->Raeume[1][0][0], nullptr);
  EXPECT_EQ(r->Raeume[0][0][0], ohneOben);
  EXPECT_EQ(r->Raeume[0][0][1], mitObenRaum);
  beide.DeleteAll();
  delete oben;
}

TEST_F(Kuehlschrank, FrozenPiecesAreDrawnOverTheRestoredPictureAndJoinTheLists) {
  tPuffer p;
  ASSERT_TRUE(p.bild && p.bild->RamH());
  const float grau[3] = {0.5f, 0.5f, 0.5f};
  ASSERT_TRUE(p.bild->FillFZBuffer(nullptr, grau));
  const std::vector<uint32_t> leer = p.Pixel();
  tMauerKuehlschrank k(nullptr);
  // Nothing frozen: nothing to draw, the lists stay as given.
  EXPECT_FALSE(KuehlschrankRendern(manager.get(), nullptr, &p, 1));
  const std::vector<kviobjtyp*> liste{nullptr};
  EXPECT_EQ(k.ListeErweitern(daten->Sicht, liste), liste);

  ASSERT_TRUE(k.MauerPraeparieren(Wand(0), false));
  // An empty shape: nothing to redraw.
  tRectShape leererBereich;
  EXPECT_FALSE(KuehlschrankRendern(manager.get(), &leererBereich, &p, 1));
  EXPECT_EQ(p.Pixel(), leer);
  // A whole-world redraw adds the client and restores the picture once, then draws into buffer 0.
  tRectShape bereich;
  EXPECT_TRUE(KuehlschrankWeltRendern(manager.get(), &bereich, &p, 1));
  recttyp grenzen{};
  ASSERT_TRUE(bereich.Begrenzung(grenzen));
  EXPECT_EQ(grenzen.w, 160);
  EXPECT_EQ(p.wiederhergestellt, 0) << "a world redraw has no first-draw restore";
  p.wiederhergestellt = 0;
  EXPECT_TRUE(KuehlschrankRendern(manager.get(), &bereich, &p, 1));
  EXPECT_EQ(p.wiederhergestellt, 1);
  EXPECT_EQ(p.letzteAuswahl, 0);
  EXPECT_NE(p.Pixel(), leer) << "the front wall is seen";

  const std::vector<kviobjtyp*> erweitert = k.ListeErweitern(daten->Sicht, liste);
  ASSERT_EQ(erweitert.size(), liste.size() + static_cast<size_t>(k.Anzahl()));
  EXPECT_EQ(erweitert.back(), k.Referenz(k.Anzahl() - 1)->Raeume[0][0][0]);
  // A storey not shown: its pieces are not active.
  tGWGRListe keins;
  VisInfo ohne = daten->Sicht;
  ohne.Geschosse = &keins;
  EXPECT_EQ(k.ListeErweitern(ohne, liste), liste);
}

TEST_F(Kuehlschrank, TheDraggedOpeningIsCutOnlyIntoTheRoomsWithHoleMakerAndOnlyWithHolesOn) {
  tQuadratloch loch;
  tMauerKuehlschrank k(&loch);
  ASSERT_TRUE(k.MauerPraeparieren(Wand(0), false));
  // The tool has the maker cut its hole into the face it is over, as while dragging in a plan.
  for (tkvSegment* s : Segmente(Wand(0))) s->InsertLochmacher(&loch);
  const float grau[3] = {0.5f, 0.5f, 0.5f};
  auto bild = [&](bool mitLoechern) {
    tPuffer p;
    p.bild->FillFZBuffer(nullptr, grau);
    k.MitLoechern(mitLoechern);
    int32_t auswahl = 0;
    EXPECT_TRUE(k.sbRendern(manager.get(), nullptr, false, auswahl, &p));
    return p.Pixel();
  };
  const std::vector<uint32_t> ohne = bild(false), mit = bild(true);
  EXPECT_GT(loch.schnitte, 0);
  tPuffer leer;
  leer.bild->FillFZBuffer(nullptr, grau);
  const uint32_t hintergrund = leer.Pixel()[0];
  // The middle of the picture looks at the square's middle: wall without holes, background with.
  const size_t mitte = 60 * 160 + 80;
  EXPECT_NE(ohne[mitte], hintergrund) << "no hole in the plain room although the maker is registered";
  EXPECT_EQ(mit[mitte], hintergrund) << "the hole shows what lies behind the frozen wall";
  // The face keeps the makers its tool gave it.
  for (tkvSegment* s : Segmente(Wand(0))) {
    EXPECT_EQ(s->dieLochmacher, std::vector<tFTWLLochmacherInterface*>{&loch});
    s->LochmacherWegMit(&loch);
  }
}

}  // namespace kuehlschraenke_test
