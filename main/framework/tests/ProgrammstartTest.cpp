// Command-line options and the main body's instance check.
#include <gtest/gtest.h>

#include "FwMeldungen.h"
#include "OwlApp.h"
#include "Programmstart.h"

namespace {

struct ParamGuard {
  explicit ParamGuard(std::vector<std::string> p) { ProgrammParameterSetzen(p); }
  ~ParamGuard() { ProgrammParameterSetzen({}); }
};

TEST(Optionen, FlagsMatchWithoutCaseButNotLonger) {
  ParamGuard g({"-tray", "-NOCTL3Dx", "projekt.ovpu"});
  EXPECT_TRUE(OptionVorhanden("-Tray"));
  EXPECT_FALSE(OptionVorhanden("-NOCTL3D"));
  EXPECT_FALSE(OptionVorhanden("-Server"));
}

TEST(Optionen, ValuedOptions) {
  struct Case { std::vector<std::string> params; bool found; const char* value; };
  const Case cases[] = {
      {{"-Client"}, true, ""},
      {{"-client:abc"}, true, "abc"},
      {{"-ClientXY:wert:2"}, true, "wert:2"},
      {{"-Cli:x"}, false, ""},
      {{"-Client:eins", "-Client:zwei"}, true, "eins"},
  };
  for (const Case& c : cases) {
    ParamGuard g(c.params);
    char buf[32] = "unberuehrt";
    EXPECT_EQ(OptionMitWert("-Client", buf, sizeof buf), c.found) << c.params[0];
    if (c.found) {
      EXPECT_STREQ(buf, c.value);
    }
  }
  ParamGuard g({"-AppID:{0123456789}"});
  char small[5];
  EXPECT_TRUE(OptionMitWert("-AppID", small, sizeof small));
  EXPECT_STREQ(small, "{012");
}

TEST(Optionen, EveryOptionIsRecorded) {
  ParamGuard g({"-embedding", "-server:S", "-client:C", "-appid:{X}", "-TRAY", "-netexpert", "-noctl3d",
                "-nochunkchksum", "-noguids", "-absolut", "-minidib", "-previewminidib", "-vrml", "-dddxf",
                "-3ds", "C:\\p\\haus.ovpu"});
  Startoptionen o = StartoptionenLesen();
  EXPECT_TRUE(o.Embedding && o.Server && o.Client && o.AppIDGegeben && o.Tray && o.NetExpert && o.NoCtl3D &&
              o.NoChunkChkSum && o.NoGUIDS && o.Absolut && o.MiniDIB && o.PreviewMiniDIB && o.VRML &&
              o.DDDXF && o.DreiDS);
  EXPECT_EQ(o.ServerWert, "S");
  EXPECT_EQ(o.ClientWert, "C");
  EXPECT_EQ(o.AppID, "{X}");
  EXPECT_EQ(o.Projektdatei, "C:\\p\\haus.ovpu");
  EXPECT_EQ(StartoptionenDesProgramms().AppID, "{X}");
}

TEST(Hauptteil, SecondInstanceAnsweredNoMakesNoApplication) {
  // Another holder of the instance marker stands for the running first instance.
  InstanzmarkeBenennen("OrvanPlus framework_tests");
  HANDLE first = CreateMutexA(nullptr, FALSE, "OrvanPlus framework_tests");
  MeldungenUnterdruecken();
  tMeldungsprotokoll protokoll(nullptr, IDNO);
  protokoll.Einschalten();
  ProgrammStartbereit = true;
  KeineAndereInstanz = true;
  bool made = false;
  ProgrammHauptteil([&]() -> TApplication* {
    made = true;
    return nullptr;
  });
  EXPECT_FALSE(made);
  EXPECT_FALSE(ProgrammStartbereit);
  EXPECT_EQ(protokoll.Zeilen().size(), 1u);

  protokoll.AntwortSetzen(IDYES);
  ProgrammStartbereit = true;
  ProgrammHauptteil([&]() -> TApplication* {
    made = true;
    return nullptr;
  });
  EXPECT_TRUE(made);
  EXPECT_FALSE(KeineAndereInstanz);
  protokoll.Ausschalten();
  MeldungenZulassen();
  CloseHandle(first);
}

TEST(Hauptteil, AnExceptionGivesTheOneErrorMessage) {
  InstanzmarkeBenennen("OrvanPlus framework_tests allein");
  MeldungenUnterdruecken();
  tMeldungsprotokoll protokoll;
  protokoll.Einschalten();
  ProgrammStartbereit = true;
  EXPECT_EQ(ProgrammHauptteil([]() -> TApplication* { throw 1; }), 1);
  ASSERT_EQ(protokoll.Zeilen().size(), 1u);
  EXPECT_NE(protokoll.Zeilen()[0].find("Systemfehler"), std::string::npos);
  protokoll.Ausschalten();
  MeldungenZulassen();
}

}  // namespace
