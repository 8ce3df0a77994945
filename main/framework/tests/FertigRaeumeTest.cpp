// The prefabricated room registry with test room elements: choosing, inserting with and without
// the properties dialog, the feedback and its manager.
#include <gtest/gtest.h>

#include "ExtDC.h"
#include "FertigRaeume.h"
#include "MBManager.h"
#include "Selektierbares.h"

#include <cstring>
#include <memory>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_log;
int g_lebendeVorlagen = 0;

class ProbeVorlage : public tFertigRaumTemplate {
 public:
  explicit ProbeVorlage(int form, bool abbrechen = false) : Form(form), Abbrechen(abbrechen) { ++g_lebendeVorlagen; }
  ~ProbeVorlage() override { --g_lebendeVorlagen; }
  int Form;
  bool Abbrechen;
  tFertigRaumPunkt Ort;
  bool dlgEigenschaften(uint8_t* props) override {
    g_log.push_back(std::string("dialog ") + reinterpret_cast<char*>(props));
    return !Abbrechen;
  }
  void MoveTo(const tFertigRaumPunkt& p, int32_t) override { Ort = p; }
  void AnpassenAn(const tFertigRaumPunkt&, int32_t, bool&, int32_t, tFertigRaumTemplate*) override {
    g_log.push_back("anpassen");
  }
  bool IdxIstZentrum(int32_t index) override { return index == 4; }
  void MaleTmpInDC(tExtDC* dc, tMBManager*, bool, bool, bool) override {
    g_log.push_back("male rop " + std::to_string(GetROP2(dc->DC())));
  }
  bool RaumToolRaumOK() override { return true; }
};

class ProbeElement : public tFertigRaumUIElement {
 public:
  explicit ProbeElement(int form) : Form(form), Standard(form) {}
  int Form;
  ProbeVorlage Standard;
  bool AbbrechenBeimNaechsten = false;
  bool dlgEigenschaftenStandard() override { return Form == 2; }
  tFertigRaumTemplate* ErzeugeTemplate() override { return new ProbeVorlage(Form, AbbrechenBeimNaechsten); }
  tFertigRaumTemplate* stdTemplate() override { return &Standard; }
  void stdRaumProps(uint8_t* props) override { props[1308] = static_cast<uint8_t>(Form); }
  void LoescheStdTemplate() override { g_log.push_back("loesche " + std::to_string(Form)); }
  void stdRaumpropsInitialisieren(const uint8_t* props) override {
    g_log.push_back("init " + std::to_string(Form) + " " + std::to_string(props[0]));
  }
  bool GetMenuItemInfo(char*, int32_t) override { return false; }
  void HoleRESIDs(int32_t& bitmap, int32_t& e1, int32_t& e2, int32_t& text) override {
    bitmap = 2256 + Form, e1 = -1, e2 = -1, text = 19088 + Form;
  }
};

// A room as room planning would give it back.
class ProbeRaum : public tkvSelektierbares {
 public:
  ProbeRaum() : tkvSelektierbares(0, 0, nullptr, nullptr, 0) {}
  int32_t TypeInfoID() override { return 0; }
  bool AllgemeinLoeschenIntern(bool&) override { return false; }
  tUndoObjekt* ErzeugeUndoObjektIntern(int32_t) override { return nullptr; }
  int32_t UndoResID() override { return 0; }
};
ProbeRaum* g_raum = nullptr;
std::vector<ProbeElement*> g_elemente;
std::vector<int> g_eingefuegt;
std::vector<int32_t> g_werkzeuge;

struct RaeumeFixture : ::testing::Test {
  void SetUp() override {
    g_log.clear();
    g_elemente.clear();
    g_eingefuegt.clear();
    g_werkzeuge.clear();
    g_raum = new ProbeRaum();
    tRaumplanungDienst d;
    d.ElementeLaden = [] {
      for (int form = 0; form < 8; ++form) {
        g_elemente.push_back(new ProbeElement(form));
        FertigRaumElementRegistrieren(g_elemente.back());
      }
    };
    d.RaumNameBesorgen = [](tMBManager*, uint8_t* props, int32_t groesse) {
      EXPECT_EQ(groesse, 522);
      std::strcpy(reinterpret_cast<char*>(props), "Raum 1");
    };
    d.AusTemplate = [](tFertigRaumTemplate* t, tMBManager*, const uint8_t* props) -> tkvSelektierbares* {
      g_eingefuegt.push_back(static_cast<ProbeVorlage*>(t)->Form * 10 + props[1308]);
      return g_raum;
    };
    d.RaumEinfuegen = [](tkvSelektierbares*, bool) { return true; };
    d.StandardsFuellen = [](uint8_t* props) { props[0] = 77; };
    RaumplanungDienstSetzen(&d);
    WerkzeugWahlSetzen([](int32_t w) { g_werkzeuge.push_back(w); });
  }
  void TearDown() override {
    FertigRaumTemplateSetzen(nullptr);
    FertigRaeumeFreigeben();
    RaumplanungDienstSetzen(nullptr);
    WerkzeugWahlSetzen(nullptr);
    delete g_raum;
    EXPECT_EQ(g_lebendeVorlagen, 0);  // every template made for an insertion was freed
  }
};

TEST_F(RaeumeFixture, EightShapesLoadOnceAndTheFirstIsCurrent) {
  EXPECT_EQ(FertigRaumElementAnzahl(), 8);
  EXPECT_EQ(FertigRaumAktuellesElement(), g_elemente[0]);
  FertigRaumElementeGeladen();
  EXPECT_EQ(FertigRaumElementAnzahl(), 8);  // not loaded twice
  int32_t bitmap = 0, e1 = 0, e2 = 0, text = 0;
  ASSERT_TRUE(FertigRaumElementInfo(3, bitmap, e1, e2, text));
  EXPECT_EQ(bitmap, 2259);
  EXPECT_EQ(text, 19091);
  EXPECT_FALSE(FertigRaumElementInfo(8, bitmap, e1, e2, text));
  EXPECT_FALSE(FertigRaumElementInfo(-1, bitmap, e1, e2, text));
  // Index 8 does not exist: nothing changes, no tool is chosen.
  FertigRaumElementWaehlen(8);
  FertigRaumElementSetzen(8);
  EXPECT_EQ(FertigRaumAktuellesElement(), g_elemente[0]);
  EXPECT_TRUE(g_werkzeuge.empty());
  FertigRaumElementWaehlen(2);
  EXPECT_EQ(FertigRaumAktuellesElement(), g_elemente[2]);
  EXPECT_EQ(g_werkzeuge, std::vector<int32_t>{34});
  EXPECT_TRUE(FertigRaumStandardDialog());
  EXPECT_FALSE(FertigRaumStandardDialogFuer(1));
}

TEST_F(RaeumeFixture, InsertingAsksThePropertiesAndCancellingFreesTheTemplate) {
  FertigRaumElementSetzen(5);
  tkvSelektierbares* raum = FertigRaumAnPunktEinfuegen(nullptr, tFertigRaumPunkt{2, 3}, 0, false);
  EXPECT_NE(raum, nullptr);
  EXPECT_EQ(g_eingefuegt, std::vector<int>{55});  // shape 5's template with shape 5's properties
  EXPECT_EQ(g_log, std::vector<std::string>{"dialog Raum 1"});

  g_elemente[5]->AbbrechenBeimNaechsten = true;
  g_log.clear();
  EXPECT_EQ(FertigRaumAnPunktEinfuegen(nullptr, tFertigRaumPunkt{2, 3}, 0, false), nullptr);
  EXPECT_EQ(g_eingefuegt.size(), 1u);  // nothing inserted
  // Skipping the dialog inserts even so.
  EXPECT_NE(FertigRaumAnPunktEinfuegen(nullptr, tFertigRaumPunkt{2, 3}, 0, true), nullptr);
  EXPECT_EQ(g_eingefuegt.size(), 2u);

  tFertigRaumTemplate* vorlage = new ProbeVorlage(1, true);
  EXPECT_EQ(FertigRaumEinfuegen(nullptr, vorlage, false), nullptr);
  EXPECT_EQ(vorlage, nullptr);  // freed, the variable cleared
}

TEST_F(RaeumeFixture, DefaultsResetFillTheRecordAndEveryElement) {
  FertigRaumStandardsZuruecksetzen();
  EXPECT_EQ(g_log.front(), "loesche 0");
  EXPECT_EQ(g_log.back(), "init 7 77");
  uint8_t props[kFertigRaumPropsGroesse];
  FertigRaumStandardsHolen(props);
  EXPECT_EQ(props[0], 77);
  EXPECT_EQ(props[1], 0);
  EXPECT_TRUE(RaumplanungsOptionenVorhanden() == false);
}

class LeererManager : public tMBManager {
 public:
  using tMBManager::tMBManager;
};

TEST_F(RaeumeFixture, FeedbackDrawsInvertedAndTheOverrideTemplateLeadsTheCentre) {
  EXPECT_TRUE(FertigRaumIstZentrum(1));  // nothing loaded yet, no template: every index counts
  EXPECT_EQ(FertigRaumElementAnzahl(), 8);
  EXPECT_FALSE(FertigRaumIstZentrum(1));
  EXPECT_TRUE(FertigRaumIstZentrum(4));

  HDC mem = CreateCompatibleDC(nullptr);
  std::unique_ptr<tExtDC> dc(tExtDC::AusDC(mem, true));
  SetROP2(mem, R2_COPYPEN);
  FertigRaumFeedbackZeichnen(dc.get());  // no manager yet: nothing
  EXPECT_TRUE(g_log.empty());
  LeererManager manager(nullptr, nullptr, nullptr, nullptr, 0);
  FertigRaumVerschieben(&manager, tFertigRaumPunkt{4, 5}, 0);  // moves the default template
  EXPECT_EQ(g_elemente[0]->Standard.Ort.x, 4);
  EXPECT_EQ(FertigRaumFeedbackManager(), &manager);
  g_log.clear();
  FertigRaumFeedbackZeichnen(dc.get());
  EXPECT_EQ(g_log, std::vector<std::string>{"male rop " + std::to_string(R2_NOT)});
  EXPECT_EQ(GetROP2(mem), R2_COPYPEN);  // the mode is given back

  // An override template keeps the manager when the tool lets go, and only it is adapted.
  ProbeVorlage ueber(9);
  FertigRaumTemplateSetzen(&ueber);
  EXPECT_EQ(FertigRaumAktuellesTemplate(), &ueber);
  EXPECT_EQ(FertigRaumFeedbackManager(), nullptr);
  FertigRaumManagerSetzen(&manager);
  g_log.clear();
  FertigRaumManagerLoesen();
  EXPECT_EQ(FertigRaumFeedbackManager(), &manager);
  FertigRaumElementSetzen(3);  // another element: the override keeps the manager too
  EXPECT_EQ(FertigRaumFeedbackManager(), &manager);
  FertigRaumAnpassen(&manager, tFertigRaumPunkt{1, 1}, 0);
  EXPECT_EQ(g_log.front(), "anpassen");
  FertigRaumTemplateSetzen(nullptr);
  EXPECT_EQ(FertigRaumAktuellesTemplate(), &g_elemente[3]->Standard);
  FertigRaumManagerSetzen(nullptr);
}

}  // namespace
