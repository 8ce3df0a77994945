// "Delete all walls" in its three scopes: one undo step with the command's text, undone exactly;
// a scope without walls leaves the undo list alone; Cancel changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GlobaleMBDaten.h"
#include "Hauptfenster.h"
#include "Programmrahmen.h"
#include "KonstMBManager.h"
#include "Mauerliste.h"
#include "Numerierobjekt.h"
#include "Oeffnungsloeschung.h"
#include "Projekt.h"
#include "Selektion.h"
#include "Undo.h"
#include "Urmauer.h"
#include "Wandloch.h"
#include "Wandsaetze.h"

namespace {

// The scope dialog answers through the application's one dialog hook.
int gBereich = 0;
bool gAbbrechen = false;
int gGefragt = 0;
class LoeschApp : public tKVPApplication {
 public:
  int32_t ExecDialog(TWindowsObject* dialog) override {
    auto* d = dynamic_cast<tdlgLoeschenAllerSwitch*>(dialog);
    if (!d) return tKVPApplication::ExecDialog(dialog);
    ++gGefragt;
    if (!gAbbrechen) d->Bereich = static_cast<uint8_t>(gBereich);
    TWindowsObject::Free(dialog);
    return gAbbrechen ? IDCANCEL : IDOK;
  }
};

using Waende = std::vector<tkvUrmauer*>;

struct LoeschFixture : tProgrammFixture {
  tkvEinGeschoss* a = nullptr;   // the current storey
  tkvEinGeschoss* b = nullptr;   // another storey of its building
  tkvEinGeschoss* c = nullptr;   // a storey of another building
  LoeschFixture() : tProgrammFixture("orvanplus_loeschen.ini") {}
  void SetUp() override {
    Beginnen();
    // As the program: storeys hold wall lists, and the rooms layer keeps the wall holes, freeing
    // what it keeps for a wall list with the list (else a later list at the same address would
    // find this test's holes).
    ProgrammteileAnmelden();
    gAbbrechen = false;
    gGefragt = 0;
    app = new LoeschApp();
    Befehl(801, 1);
    ASSERT_NE(AktuellesProjekt(), nullptr);
    tovpGebaeude* haus = GebaeudeNr(0);
    a = haus->Geschoss(0);
    b = haus->NeuesGeschossOben(4, GeschossartVorgabe(4));
    tovpGebaeude* nachbar = NeuesGebaeude();
    ASSERT_NE(nachbar, nullptr);
    c = nachbar->Geschoss(0);
    ASSERT_TRUE(a && b && c);
    auto* m = dynamic_cast<tkvKonstMBManager*>(HoleAktuellenMBManager());
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->GlobaleDaten(), nullptr);
    VisInfo& sicht = m->GlobaleDaten()->VisInfo2D;
    sicht.aktG = a;
    // The view shows both storeys of the house.
    for (tkvEinGeschoss* g : {a, b})
      if (sicht.Geschosse && !sicht.Geschosse->Enthaelt(g)) sicht.Geschosse->Insert(g);
    for (tkvEinGeschoss* g : {a, b, c}) Rechteck(g);
    DieUndoschritte()->Loeschen();
  }
  void TearDown() override { Beenden(); }
  static void Rechteck(tkvEinGeschoss* g) {
    tkvMauerliste* l = MauerlisteVon(g);
    ASSERT_NE(l, nullptr);
    const float p[5][2] = {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}};
    for (int i = 0; i < 4; ++i)
      ASSERT_TRUE(l->AddOneWall(new tkvUrmauer({p[i][0], p[i][1]}, {p[i + 1][0], p[i + 1][1]}, Mauertyp(1), g, 0)));
  }
  static Waende Von(tkvEinGeschoss* g) {
    Waende w;
    tkvMauerliste* l = MauerlisteVon(g);
    for (int32_t i = 0; l && i < l->Count; ++i) w.push_back(l->Mauer(i));
    std::sort(w.begin(), w.end());
    return w;
  }
  void LoescheAlleWaende(int bereich) {
    gBereich = bereich;
    Befehl(1602);
  }
  static std::string LetzterUndoText() {
    tUndoObjekt* letzter = nullptr;
    tUndoObjekt* redo = nullptr;
    if (!DieUndoschritte()->HoleSchritte(letzter, redo) || !letzter) return {};
    char text[256] = "";
    letzter->MenueEintragInPuffer(text, sizeof text);
    return text;
  }
};

// Which storeys lose their walls in each scope.
struct Bereichsfall {
  int Bereich;
  bool A, B, C;
};

class LoeschBereichTest : public LoeschFixture, public ::testing::WithParamInterface<Bereichsfall> {};

TEST_P(LoeschBereichTest, IsOneUndoStepUndoneExactly) {
  const Bereichsfall f = GetParam();
  const Waende vorherA = Von(a), vorherB = Von(b), vorherC = Von(c);
  ASSERT_EQ(vorherA.size(), 4u);
  const int32_t schritte = DieUndoschritte()->Position;
  LoescheAlleWaende(f.Bereich);
  EXPECT_EQ(gGefragt, 1);
  EXPECT_EQ(Von(a).empty(), f.A);
  EXPECT_EQ(Von(b).empty(), f.B);
  EXPECT_EQ(Von(c).empty(), f.C);
  EXPECT_EQ(DieUndoschritte()->Position, schritte + 1) << "one step for the whole command";
  EXPECT_NE(LetzterUndoText().find("Alle W\xE4nde l\xF6schen"), std::string::npos) << LetzterUndoText();
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(Von(a), vorherA) << "the same walls are back";
  EXPECT_EQ(Von(b), vorherB);
  EXPECT_EQ(Von(c), vorherC);
  EXPECT_EQ(DieUndoschritte()->Position, schritte);
}

INSTANTIATE_TEST_SUITE_P(Bereiche, LoeschBereichTest,
                         ::testing::Values(Bereichsfall{0, true, false, false}, Bereichsfall{1, true, true, false},
                                           Bereichsfall{2, true, true, true}));

TEST_F(LoeschFixture, AScopeWithoutWallsAndCancelLeaveEverythingAlone) {
  LoescheAlleWaende(0);
  ASSERT_TRUE(Von(a).empty());
  const int32_t schritte = DieUndoschritte()->Position;
  LoescheAlleWaende(0);
  EXPECT_EQ(DieUndoschritte()->Position, schritte) << "walls only elsewhere: no undo step";
  EXPECT_EQ(Von(b).size(), 4u);
  gAbbrechen = true;
  LoescheAlleWaende(2);
  EXPECT_EQ(Von(b).size(), 4u);
  EXPECT_EQ(Von(c).size(), 4u);
  EXPECT_EQ(DieUndoschritte()->Position, schritte);
  EXPECT_EQ(LoeschBereich(), 0) << "Cancel keeps the scope";
}

}  // namespace

namespace {
// Deleting and undoing twice over gives the same walls back each time.
TEST_F(LoeschFixture, DeletingAgainAfterAnUndoIsUndoneAgain) {
  const Waende vorher = Von(a);
  for (int runde = 0; runde < 2; ++runde) {
    LoescheAlleWaende(0);
    EXPECT_TRUE(Von(a).empty()) << runde;
    ASSERT_TRUE(UndoAusfuehren(1)) << runde;
    EXPECT_EQ(Von(a), vorher) << runde;
  }
}
}  // namespace

namespace {
// Deleting all wall holes of the shown storeys: the holes of both leave their walls (and the
// selection) in one undo step under the command's text, the other building keeps its hole; undo
// puts them back.
TEST_F(LoeschFixture, AllWallHolesOfTheShownStoreysGoInOneUndoStep) {
  tWandlochDaten d;
  d.Links.Hoehe = d.Rechts.Hoehe = 1.0f;
  tovpWandloch* gewaehlt = nullptr;
  for (tkvEinGeschoss* g : {a, b, c}) {
    tovpWandloch* l = WandlochEinfuegen(*MauerlisteVon(g), {2.5f, 0}, d);
    ASSERT_NE(l, nullptr);
    if (g == a) gewaehlt = l;
  }
  ASSERT_NE(KSelektion(), nullptr);
  KSelektion()->SelektiereElement(gewaehlt);
  ASSERT_TRUE(KSelektion()->istSelektiert(gewaehlt));
  const int32_t schritte = DieUndoschritte()->Position;
  gBereich = 1;
  Befehl(1613);
  EXPECT_EQ(nFTWLs(*MauerlisteVon(a), OeffnungWandloch), 0);
  EXPECT_EQ(nFTWLs(*MauerlisteVon(b), OeffnungWandloch), 0);
  EXPECT_EQ(nFTWLs(*MauerlisteVon(c), OeffnungWandloch), 1);
  EXPECT_FALSE(KSelektion()->istSelektiert(gewaehlt));
  EXPECT_EQ(DieUndoschritte()->Position, schritte + 1);
  EXPECT_NE(LetzterUndoText().find("Alle Wandaussparungen l\xF6schen"), std::string::npos) << LetzterUndoText();
  // Doors: none in the scope, no step.
  Befehl(1604);
  EXPECT_EQ(DieUndoschritte()->Position, schritte + 1);
  ASSERT_TRUE(UndoAusfuehren(1));
  for (tkvEinGeschoss* g : {a, b, c}) EXPECT_EQ(nFTWLs(*MauerlisteVon(g), OeffnungWandloch), 1);
}
}  // namespace
