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
#include "kvMDIFenster.h"

namespace {

std::string Programmordner() {
  char pfad[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, pfad, MAX_PATH);
  std::string s(pfad, n);
  return s.substr(0, s.find_last_of('\\'));
}

std::string Vorlagenordner() {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  return std::string(temp) + "orvan_framework_vorlagen";
}

bool VorlagenErzeugen(const std::string& ordner) {
  CreateDirectoryA(ordner.c_str(), nullptr);
  std::string befehl = "\"" + Programmordner() + "\\ovogen.exe\" \"" + ordner + "\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, befehl.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
  WaitForSingleObject(pi.hProcess, 60000);
  DWORD code = 1;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  return code == 0;
}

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
