// The room-planning plan: only helper lines, texts, dimensions and prefabricated rooms can be
// picked; the buildings' layers and the keys go to the room planning, and nothing is drawn
// without it; a quiet attach leaves the ruler and the room planning alone.
#include "PlanTestRahmen.h"
#include "Raumplanungsmanager.h"

#include <memory>
#include <string>
#include <vector>

namespace raumplanung_test {

using plantest::PlanFixture;

// An element of a given type number.
class tTypElement : public tkvSelektierbares {
 public:
  tTypElement(int32_t typ, tkvEinGeschoss* g) : tkvSelektierbares(typ, 0, g, nullptr, 0), typ_(typ) {}
  int32_t TypeInfoID() override { return typ_; }
  bool AllgemeinLoeschenIntern(bool& flag) override {
    flag = false;
    return false;
  }
  tUndoObjekt* ErzeugeUndoObjektIntern(int32_t) override { return nullptr; }
  int32_t UndoResID() override { return 0; }

 private:
  int32_t typ_;
};

// Records what the manager asks of the room planning.
class tProtokollRaeume : public tFertigRaeume {
 public:
  std::vector<std::string> Aufrufe;
  tkvSelektierbares* Angebot = nullptr;
  void MaleInDC(tExtDC&, const tPlanMalAuftrag&) override { Aufrufe.push_back("malen"); }
  void FuelleRaeume(tExtDC&, const tPlanMalAuftrag&) override { Aufrufe.push_back("fuellen"); }
  void MaleGebaeude(tExtDC&, const tPlanMalAuftrag&) override { Aufrufe.push_back("gebaeude"); }
  void inPickliste(const tElementBesucher& b) override {
    if (Angebot) b(Angebot);
  }
  bool GetMinMaxFuerAllesZeigenEX(tV3& mi, tV3& ma) override {
    mi = {1, 2, 0}, ma = {3, 4, 0};
    return true;
  }
  void ManagerAktiviert(tMBManager*, bool an) override { Aufrufe.push_back(an ? "aktiv" : "inaktiv"); }
  void ManagerGuPAnpassen(tMBManager*) override { Aufrufe.push_back("gup"); }
  void ManagerTabulator(tMBManager*, bool) override { Aufrufe.push_back("tab"); }
  void ManagerReturn(tMBManager*) override { Aufrufe.push_back("return"); }
};

struct RaumplanungFixture : PlanFixture {
  std::unique_ptr<tRaumplanungsManager> rp;
  tProtokollRaeume raeume;
  void SetUp() override {
    PlanFixture::SetUp();
    rp.reset(tRaumplanungsManager::Erzeugen(M()->dieWelt, nullptr, &view->dieGlobalenMBDaten, nullptr, 0, M()));
  }
  void TearDown() override {
    RPRsSetzen(nullptr);
    rp.reset();
    PlanFixture::TearDown();
  }
};

TEST_F(RaumplanungFixture, OnlyHelperLinesTextsDimensionsAndPrefabricatedRoomsArePickable) {
  struct Fall { int32_t typ; bool ausgeschlossen; };
  const Fall faelle[] = {{19, false}, {20, false}, {21, false}, {40, false}, {41, false},
                         {5, true},   {25, true},  {11, true}};
  for (const Fall& f : faelle) {
    tTypElement e(f.typ, &g->geschoss);
    EXPECT_EQ(rp->SelektierbarkeitEinschraenken(&e), f.ausgeschlossen) << f.typ;
  }
  EXPECT_FALSE(rp->SelektierbarkeitEinschraenken(nullptr));
  // The plan manager itself excludes nothing.
  tTypElement wand(5, &g->geschoss);
  EXPECT_FALSE(M()->SelektierbarkeitEinschraenken(&wand));
}

TEST_F(RaumplanungFixture, TheBuildingsLayersAndTheKeysGoToTheRoomPlanning) {
  std::unique_ptr<tExtDC> ext{tExtDC::AusDC(CreateCompatibleDC(nullptr), true)};
  tExtDC& dc = *ext;
  tPlanMalAuftrag auftrag;
  // Without room planning nothing is drawn and the extent stays as it was.
  rp->FuelleRaeume(dc, {}, auftrag);
  rp->MaleGebaeude(dc, {}, auftrag);
  tV3 mi{-7, -7, 0}, ma{7, 7, 0};
  EXPECT_FALSE(rp->GetMinMaxFuerAllesZeigen(mi, ma));
  EXPECT_FLOAT_EQ(mi.x, -7);
  RPRsSetzen(&raeume);
  rp->FuelleRaeume(dc, {}, auftrag);
  rp->MaleGebaeude(dc, {}, auftrag);
  rp->FertigRaeumeMalen(dc, auftrag);
  rp->Tabulator(false);
  rp->ReturnGedrueckt();
  EXPECT_EQ(raeume.Aufrufe, (std::vector<std::string>{"fuellen", "gebaeude", "malen", "tab", "return"}));
  ASSERT_TRUE(rp->GetMinMaxFuerAllesZeigen(mi, ma));
  EXPECT_FLOAT_EQ(ma.y, 4);
  tTypElement raum(40, &g->geschoss);
  raeume.Angebot = &raum;
  std::vector<tkvSelektierbares*> angeboten;
  rp->FertigRaeumeInPickliste([&](tkvSelektierbares* e) { angeboten.push_back(e); });
  EXPECT_EQ(angeboten, std::vector<tkvSelektierbares*>{&raum});
}

TEST_F(RaumplanungFixture, AQuietAttachNeitherBindsTheRulerNorActivatesTheRoomPlanning) {
  RPRsSetzen(&raeume);
  tRaumplanungsManager::LinealTmpManager = nullptr;
  rp->Anmelden(view->Multifenster(), 0, 1);
  EXPECT_EQ(tRaumplanungsManager::LinealTmpManager, nullptr);
  EXPECT_EQ(raeume.Aufrufe, std::vector<std::string>{"inaktiv"});
  raeume.Aufrufe.clear();
  rp->Anmelden(view->Multifenster(), 0, 0);
  EXPECT_EQ(tRaumplanungsManager::LinealTmpManager, rp.get());
  EXPECT_EQ(raeume.Aufrufe, std::vector<std::string>{"aktiv"});
  rp->Abmelden(view->Multifenster());
  EXPECT_EQ(tRaumplanungsManager::LinealTmpManager, nullptr);
  EXPECT_EQ(raeume.Aufrufe.back(), "inaktiv");
  EXPECT_EQ(rp->dasLineal(), M()->_dasLineal_);
}

}  // namespace raumplanung_test
