// The MDI frame makes the views' 3D cursor objects when it is constructed and gives up its
// construction silently when they cannot be made. The cursors are made of the object
// manager's internal templates: this process gets them from the template generator of the
// build, before any test constructs a frame.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "Mauscursor.h"
#include "Meldungen.h"
#include "Objektmanager.h"
#include "ResTexte.h"
#include "Speicherabbild.h"
#include "Vorlagengenerator.h"
#include "kvMDIFenster.h"

namespace {

std::string Vorlagenordner() { return TempOrdner("orvan_framework_vorlagen"); }

class ObjektmanagerUmgebung : public ::testing::Environment {
public:
  void SetUp() override {
    ASSERT_TRUE(VorlagenErzeugen(Vorlagenordner()));
    ASSERT_TRUE(ObjektmanagerStarten(Vorlagenordner().c_str(), "", Vorlagenordner().c_str()));
  }
  void TearDown() override {
    MauscursorObjekteFreigeben();
    ObjektmanagerFreigeben();
  }
};

const auto* gUmgebung = ::testing::AddGlobalTestEnvironment(new ObjektmanagerUmgebung);

class Rahmen : public tkvMDIfenster {
public:
  using tkvMDIfenster::tkvMDIfenster;
};

std::vector<std::string>* gLog = nullptr;
int32_t LogSchreiben(void*, const char* text, tArgumentliste) {
  if (gLog) gLog->push_back(text ? text : "");
  return 0;
}

TEST(MDIRahmenCursor, FrameMakesTheFiveCursorObjects) {
  MauscursorObjekteFreigeben();
  auto* rahmen = new Rahmen("Rahmen", nullptr);
  EXPECT_NE(derEinfacheCursor(), nullptr);
  EXPECT_NE(dasCursorlot(), nullptr);
  EXPECT_NE(dasFadenkreuz(), nullptr);
  EXPECT_NE(derSchnittCursor(), nullptr);
  EXPECT_NE(derSchnittMarker(), nullptr);
  TWindowsObject::Free(rahmen);
}

TEST(MDIRahmenCursor, FrameIsAbandonedSilentlyWhenACursorTemplateIsMissing) {
  // A manager whose internal folder holds no templates: the cursors cannot be made.
  ObjektmanagerSetzen(new tObjektmanager("", "", "", nullptr, ""));
  std::vector<std::string> log;
  gLog = &log;
  tMeldungsumleitung vorher;
  MeldungenUnterdruecken();
  MeldungsumleitungSetzen(vorher, LogSchreiben, nullptr);
  bool abgebrochen = false;
  try {
    auto* rahmen = new Rahmen("Rahmen", nullptr);
    TWindowsObject::Free(rahmen);
  } catch (const tStillerAbbruch&) {
    abgebrochen = true;
  }
  tMeldungsumleitung egal;
  MeldungsumleitungSetzen(egal, vorher.rueckruf, vorher.logger);
  MeldungenZulassen();
  gLog = nullptr;
  EXPECT_TRUE(abgebrochen);
  const char* text = ResText(1153);
  EXPECT_EQ(log, std::vector<std::string>{text ? text : ""}) << "the one message of the failed creation";
  EXPECT_EQ(derEinfacheCursor(), nullptr);
  ASSERT_TRUE(ObjektmanagerStarten(Vorlagenordner().c_str(), "", Vorlagenordner().c_str()));
}

}  // namespace
