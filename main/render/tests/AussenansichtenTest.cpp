// The exterior views' cache: one view per visibility info whatever the kind, two scene sets by
// display mode, and storey changes tearing down only the views that show the storey.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "Aussenansichten.h"
#include "GanzeWelt.h"
#include "GlobaleMBDaten.h"
#include "Geschoss.h"
#include "MBManager.h"
#include "Meldungen.h"
#include "Numerierobjekt.h"
#include "OTPuffer.h"
#include "Projekt.h"
#include "Raum.h"
#include "RoomWallAdder.h"
#include "Testgeschoss.h"
#include "Verschneider.h"
#include "Weltbetrachter.h"
#include "kvlinedraw.h"
#include "kvroombuild.h"
#include "kvworld.h"

namespace {

struct AussenansichtenFixture : ::testing::Test {
  tkvEinGeschoss* unten = nullptr;
  tkvEinGeschoss* oben = nullptr;
  tGWGRListe nurUnten, nurOben;
  void SetUp() override {
    MeldungenUnterdruecken();
    ASSERT_TRUE(NeuesProjekt());
    tovpGebaeude* g = GebaeudeNr(0);
    unten = static_cast<tkvEinGeschoss*>(g->dieGeschosse.At(0));
    oben = g->NeuesGeschossOberhalb(unten);
    ASSERT_NE(oben, nullptr);
    nurUnten.Insert(unten);
    nurOben.Insert(oben);
    AussenAnsichtenStarten();
  }
  void TearDown() override {
    AussenAnsichtenBeenden();
    nurUnten.DeleteAll();
    nurOben.DeleteAll();
    ProjektSchliessenOhneFrage();
    MeldungenZulassen();
  }
  VisInfo Sicht(tGWGRListe* geschosse, int32_t art) {
    VisInfo v;
    v.Art = art;
    v.Geschosse = geschosse;
    v.aktG = static_cast<tkvEinGeschoss*>(geschosse->At(0));
    return v;
  }
};

TEST_F(AussenansichtenFixture, ViewsDifferingOnlyInKindShareOneScene) {
  tovpAussenAnsicht* a = AussenAnsichtHolen(Sicht(&nurUnten, 1));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(AussenAnsichtHolen(Sicht(&nurUnten, 2)), a);
  EXPECT_NE(AussenAnsichtHolen(Sicht(&nurOben, 1)), a);
  EXPECT_EQ(AlleAussenAnsichten()->Count, 2);
  // The cached key is the view's own copy: the caller's list may change afterwards.
  EXPECT_TRUE(a->ZeigtGeschoss(unten));
  EXPECT_FALSE(a->ZeigtGeschoss(oben));
  // Display mode 1 uses the first set, every other mode the second.
  EXPECT_NE(&a->Satz(1), &a->Satz(3));
  EXPECT_EQ(&a->Satz(3), &a->Satz(129));
  ASSERT_NE(a->SicheresROOMLHandle(3), nullptr);
  EXPECT_TRUE(a->Satz(3).Gebaut);
  EXPECT_FALSE(a->Satz(1).Gebaut);
}

TEST_F(AussenansichtenFixture, TearingDownAStoreyKeepsTheViewsThatDoNotShowIt) {
  tovpAussenAnsicht* a = AussenAnsichtHolen(Sicht(&nurUnten, 1));
  tovpAussenAnsicht* b = AussenAnsichtHolen(Sicht(&nurOben, 1));
  a->SicheresROOMLHandle(3);
  b->SicheresROOMLHandle(3);
  AussenAnsichtenGeschossNiederreissen(oben);
  EXPECT_TRUE(a->Satz(3).Gebaut) << "the view of the lower storey keeps its scene";
  EXPECT_FALSE(b->Satz(3).Gebaut);
  // No one uses the upper view any more: it goes; the lower one stays.
  AlleAussenAnsichten()->SichtbarkeitUeberpruefen(Sicht(&nurOben, 4));
  EXPECT_EQ(AlleAussenAnsichten()->Count, 1);
  EXPECT_EQ(AlleAussenAnsichten()->At(0), a);
  AussenAnsichtenLeeren();
  EXPECT_EQ(AlleAussenAnsichten()->Count, 0);
}

TEST_F(AussenansichtenFixture, AViewMovingToAnotherStoreyLetsTheOldSceneGoOnceNoViewShowsIt) {
  // Two views show the lower storey and share its exterior view.
  tGlobaleMBDaten* d1 = new tGlobaleMBDaten(unten);
  tGlobaleMBDaten* d2 = new tGlobaleMBDaten(unten);
  {
    tMBManager m1(nullptr, nullptr, &d1, nullptr, 0), m2(nullptr, nullptr, &d2, nullptr, 0);
    m1.Anmelden(nullptr, 0, 0);
    m2.Anmelden(nullptr, 0, 0);
    tovpAussenAnsicht* a = AussenAnsichtHolen(d1->Sicht);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(AussenAnsichtHolen(d2->Sicht), a);
    ASSERT_NE(a->SicheresROOMLHandle(3), nullptr);
    // The first goes up a storey: the second still shows the lower one, its scene stays.
    m1.AnzeigeAktuellesGeschoss(oben, false, false);
    ASSERT_EQ(AlleAussenAnsichten()->Count, 1);
    EXPECT_EQ(AlleAussenAnsichten()->At(0), a);
    EXPECT_TRUE(a->Satz(3).Gebaut);
    // The second follows: nobody shows the lower storey, its view and scene go.
    m2.AnzeigeAktuellesGeschoss(oben, false, false);
    EXPECT_EQ(AlleAussenAnsichten()->Count, 0);
  }
  delete d1;
  delete d2;
}

TEST_F(AussenansichtenFixture, AChangedOrDeletedStoreyTearsDownTheScenesThatShowIt) {
  tovpAussenAnsicht* a = AussenAnsichtHolen(Sicht(&nurUnten, 1));
  tovpAussenAnsicht* b = AussenAnsichtHolen(Sicht(&nurOben, 1));
  a->SicheresROOMLHandle(3);
  b->SicheresROOMLHandle(1);
  // The storey frees its instances when it changes: a scene holding them must not be drawn.
  ++unten->AnzahlAenderungen;
  b->VeralteteSzeneNiederreissen();
  EXPECT_TRUE(b->Satz(1).Gebaut);
  a->VeralteteSzeneNiederreissen();
  EXPECT_FALSE(a->Satz(3).Gebaut);
  ASSERT_NE(a->SicheresROOMLHandle(3), nullptr);
  a->VeralteteSzeneNiederreissen();
  EXPECT_TRUE(a->Satz(3).Gebaut) << "rebuilt at the storey's new count";
  // A storey going away takes the scenes showing it along.
  delete oben;
  oben = nullptr;
  EXPECT_FALSE(b->Satz(1).Gebaut);
  EXPECT_TRUE(a->Satz(3).Gebaut);
}

// ---- the scene of a storey with walls ----------------------------------------------------------

// Instances an opening or element would bring along without a change of the storey: the walls'
// room services hand them out while a test sets them.
std::vector<kviobjtyp*>& Beigaben() {
  static std::vector<kviobjtyp*> b;
  return b;
}
void BeigabenAnhaengen(tkvMauerliste&, std::vector<kviobjtyp*>& instanzen) {
  instanzen.insert(instanzen.end(), Beigaben().begin(), Beigaben().end());
}

struct AussenszeneFixture : ::testing::Test {
  tTestgeschoss t{3};
  tGWGRListe geschosse;
  tRaumDienste vorher;
  tGeschossInhalt* eigenerInhalt = nullptr;  // the storey's own, back in place at the end
  void SetUp() override {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    vorher = RaumDienste();
    tRaumDienste d = vorher;
    d.Instanzen3D = &BeigabenAnhaengen;
    RaumDiensteSetzen(d);
    eigenerInhalt = t.geschoss.dieMauerliste;
    t.geschoss.dieMauerliste = t.liste;
    geschosse.Insert(&t.geschoss);
    AussenAnsichtenStarten();
  }
  void TearDown() override {
    AussenAnsichtenBeenden();
    Beigaben().clear();
    RaumDiensteSetzen(vorher);
    if (t.geschoss.dieMauerliste == t.liste) t.geschoss.dieMauerliste = eigenerInhalt;
    geschosse.DeleteAll();
  }
  VisInfo Sicht() {
    VisInfo v;
    v.Geschosse = &geschosse;
    v.aktG = &t.geschoss;
    return v;
  }
  // What the storey gives now, closed by the shared empty room.
  std::vector<kviobjtyp*> Erwartet() {
    std::vector<kviobjtyp*> e;
    t.liste->Instanzen3D(e);
    if (kviobjtyp* leer = LeererRaum()) e.push_back(leer);
    return e;
  }
  static std::vector<kviobjtyp*> Inhalt(kviobjtyp** liste) {
    std::vector<kviobjtyp*> v;
    for (kviobjtyp** i = liste; i && *i; ++i) v.push_back(*i);
    return v;
  }
};

TEST_F(AussenszeneFixture, TheRoomListHoldsTheStoreysRoomsThenTheEmptyRoomAndIsKept) {
  ASSERT_NE(LeererRaum(), nullptr) << "the engine makes a room without walls";
  tovpAussenAnsicht* a = AussenAnsichtHolen(Sicht());
  ASSERT_NE(a, nullptr);
  // No walls yet: the list holds what the empty storey gives and the empty room.
  kviobjtyp** leer = a->SicheresROOMLHandle(1);
  ASSERT_NE(leer, nullptr);
  EXPECT_EQ(Inhalt(leer), Erwartet());
  EXPECT_EQ(Inhalt(leer).back(), LeererRaum());

  ASSERT_TRUE(t.Rechteck(4, 3));
  ++t.geschoss.AnzahlAenderungen;  // what the model's change hub does for a new wall
  kviobjtyp** mitWaenden = a->SicheresROOMLHandle(1);
  ASSERT_NE(mitWaenden, nullptr);
  const std::vector<kviobjtyp*> erwartet = Erwartet();
  EXPECT_GE(erwartet.size(), 3u) << "the room and the walls' claddings come before the empty room";
  EXPECT_EQ(Inhalt(mitWaenden), erwartet);
  EXPECT_EQ(a->SicheresROOMLHandle(1), mitWaenden) << "kept while the storey gives the same";
  EXPECT_EQ(AussenAnsichtRaumliste(Sicht(), 1), mitWaenden);
}

TEST_F(AussenszeneFixture, InstancesComingOrGoingWithoutAStoreyChangeRebuildTheScene) {
  ASSERT_TRUE(t.Rechteck(4, 3));
  tovpAussenAnsicht* a = AussenAnsichtHolen(Sicht());
  ASSERT_NE(a->SicheresROOMLHandle(3), nullptr);
  const size_t vorherAnzahl = a->Satz(3).Instanzen.size();
  // A window placed: its instance comes with the storey's next answer, the count unmoved.
  kviobjtyp* fenster = LeererRaum();
  ASSERT_NE(fenster, nullptr);
  Beigaben().push_back(fenster);
  kviobjtyp** neu = a->SicheresROOMLHandle(3);
  ASSERT_EQ(a->Satz(3).Instanzen.size(), vorherAnzahl + 1);
  EXPECT_EQ(Inhalt(neu), Erwartet());
  // And gone again: the scene no longer holds it (it may have been freed).
  Beigaben().clear();
  EXPECT_EQ(Inhalt(a->SicheresROOMLHandle(3)), Erwartet());
  EXPECT_EQ(a->Satz(3).Instanzen.size(), vorherAnzahl);
}

// The pixels of a buffer.
std::vector<uint32_t> Pixel(tFZBuffer& b) {
  const RamStruct* r = b.RamH();
  const auto* p = static_cast<const uint32_t*>(r->pixels);
  return std::vector<uint32_t>(p, p + static_cast<size_t>(r->width) * static_cast<size_t>(r->height));
}

TEST_F(AussenszeneFixture, DrawingShowsWhatTheStoreysInstancesShowInEachMode) {
  ASSERT_TRUE(t.Rechteck(4, 3));
  ViewWeltDaten d;
  d.Speicher[2] = 160, d.Speicher[3] = 120;
  d.Auge[0] = -4, d.Auge[1] = -6, d.Auge[2] = 5;
  d.Ziel[0] = 2, d.Ziel[1] = 1.5f, d.Ziel[2] = 1;
  std::unique_ptr<teineGanzeWelt> welt{teineGanzeWelt::Create(StandardWeltsatz())};
  ASSERT_TRUE(welt && ViewWeltDatenAnwenden(d, *welt));
  kvworldtyp* w = welt->derWeltPtr();
  std::vector<kviobjtyp*> instanzen;
  t.liste->Instanzen3D(instanzen);
  // Mode 1 goes through the render pass over the room list, mode 3 room by room.
  for (uint32_t modus : {1u, 3u}) {
    SCOPED_TRACE(modus);
    std::unique_ptr<tFZBuffer> ueber{tFZBuffer::Erzeugen(160, 120, 4)}, selbst{tFZBuffer::Erzeugen(160, 120, 4)};
    ASSERT_TRUE(ueber && selbst && ueber->RamH() && selbst->RamH());
    const float grau[3] = {0.5f, 0.5f, 0.5f};
    ASSERT_TRUE(ueber->FillFZBuffer(nullptr, grau) && selbst->FillFZBuffer(nullptr, grau));
    const std::vector<uint32_t> hintergrund = Pixel(*ueber);
    kvSetWorld(w);
    kvdrawtyp auftrag{};
    auftrag.world = w, auftrag.buf = ueber->RamH(), auftrag.mode = modus;
    tRectShape form;
    ASSERT_TRUE(AussenAnsichtZeichnen(Sicht(), &auftrag, &form));
    kvdrawtyp eigen{};
    eigen.world = w, eigen.buf = selbst->RamH(), eigen.mode = modus;
    for (kviobjtyp* i : instanzen) {
      eigen.iobj = i;
      kvDrawIObj(&eigen);
    }
    const std::vector<uint32_t> bild = Pixel(*ueber);
    EXPECT_EQ(bild, Pixel(*selbst));
    EXPECT_NE(bild, hintergrund) << "the walls are seen";
    // The drawn rectangle is reported and collected; it holds every changed pixel.
    EXPECT_GT(auftrag.rect.w, 0);
    recttyp grenzen{};
    ASSERT_TRUE(form.Begrenzung(grenzen));
    EXPECT_EQ(std::memcmp(&grenzen, &auftrag.rect, sizeof grenzen), 0);
    for (int32_t y = 0; y < 120; ++y)
      for (int32_t x = 0; x < 160; ++x)
        if (bild[static_cast<size_t>(y) * 160 + static_cast<size_t>(x)] != hintergrund[static_cast<size_t>(y) * 160 + static_cast<size_t>(x)]) {
          ASSERT_TRUE(x >= grenzen.x && x < grenzen.x + grenzen.w && y >= grenzen.y && y < grenzen.y + grenzen.h)
              << x << ", " << y;
        }
  }
}

// A pane of one material standing on the plan line p -> q from the floor to 2.5 m.
kviobjtyp* Scheibe(tV2 p, tV2 q, float alpha) {
  matTyp m = Raummaterialien3D().front();
  m.diffuse[0] = 0.1f, m.diffuse[1] = 0.2f, m.diffuse[2] = 0.9f;
  m.alpha = alpha;
  if (!kvBeginRoom(12, 0, 1, 0, &m, nullptr)) return nullptr;
  tkvRoomWallAdder adder(2, 8);
  adder.EinfacheWand(p, q, 0, 2.5f, 0, 0, 1, 1);
  tV2 d{q.x - p.x, q.y - p.y};
  V2Normieren(d);
  adder.AddRealRoomWall(0, d, false, 0, 0);
  kviobjtyp* raum = nullptr;
  if (!kvEndRoom(0, nullptr, &raum)) raum = nullptr;
  VisuFehlerVerwerfen();
  return raum;
}

// Openings' panes that the storey hands out before its walls.
void BeigabenVorn(tkvMauerliste&, std::vector<kviobjtyp*>& instanzen) {
  instanzen.insert(instanzen.begin(), Beigaben().begin(), Beigaben().end());
}

TEST_F(AussenszeneFixture, PanesAreBlendedOverTheWallsBehindThemWhateverTheStoreysOrder) {
  ASSERT_TRUE(t.Rechteck(4, 3));
  tRaumDienste d = RaumDienste();
  d.Instanzen3D = &BeigabenVorn;
  RaumDiensteSetzen(d);
  // A glass pane and an opaque one across the whole house, in front of the front wall.
  kviobjtyp* glas = Scheibe({-1, -1}, {5, -1}, 0.5f);
  kviobjtyp* brett = Scheibe({-1, -1}, {5, -1}, 0);
  ASSERT_TRUE(glas && brett);
  ViewWeltDaten v;
  v.Speicher[2] = 160, v.Speicher[3] = 120;
  v.Auge[0] = 2, v.Auge[1] = -6, v.Auge[2] = 1.2f;
  v.Ziel[0] = 2, v.Ziel[1] = 1.5f, v.Ziel[2] = 1.2f;
  std::unique_ptr<teineGanzeWelt> welt{teineGanzeWelt::Create(StandardWeltsatz())};
  ASSERT_TRUE(welt && ViewWeltDatenAnwenden(v, *welt));
  kvworldtyp* w = welt->derWeltPtr();
  const float grau[3] = {0.5f, 0.5f, 0.5f};
  // The picture of the instances drawn one by one in the given order.
  auto gezeichnet = [&](const std::vector<kviobjtyp*>& reihe) {
    std::unique_ptr<tFZBuffer> b{tFZBuffer::Erzeugen(160, 120, 4)};
    b->FillFZBuffer(nullptr, grau);
    kvSetWorld(w);
    kvdrawtyp eigen{};
    eigen.world = w, eigen.buf = b->RamH(), eigen.mode = 3;
    for (kviobjtyp* i : reihe) {
      eigen.iobj = i;
      kvDrawIObj(&eigen);
    }
    return Pixel(*b);
  };
  auto szene = [&] {
    std::unique_ptr<tFZBuffer> b{tFZBuffer::Erzeugen(160, 120, 4)};
    b->FillFZBuffer(nullptr, grau);
    kvSetWorld(w);
    kvdrawtyp auftrag{};
    auftrag.world = w, auftrag.buf = b->RamH(), auftrag.mode = 3;
    EXPECT_TRUE(AussenAnsichtZeichnen(Sicht(), &auftrag, nullptr));
    return Pixel(*b);
  };
  std::vector<kviobjtyp*> waende;  // no panes handed out yet: the storey's own instances
  t.liste->Instanzen3D(waende);
  std::vector<kviobjtyp*> glasZuletzt = waende, glasZuerst{glas};
  glasZuletzt.push_back(glas);
  glasZuerst.insert(glasZuerst.end(), waende.begin(), waende.end());
  ASSERT_NE(gezeichnet(glasZuletzt), gezeichnet(glasZuerst)) << "the pane hides the wall when drawn first";

  Beigaben() = {glas};
  EXPECT_EQ(szene(), gezeichnet(glasZuletzt));
  // An opaque pane keeps its place: it hides the wall whatever the order.
  Beigaben() = {brett};
  std::vector<kviobjtyp*> brettZuerst{brett};
  brettZuerst.insert(brettZuerst.end(), waende.begin(), waende.end());
  EXPECT_EQ(szene(), gezeichnet(brettZuerst));
  Beigaben().clear();
  kvDelRoom(&glas);
  kvDelRoom(&brett);
}

}  // namespace
