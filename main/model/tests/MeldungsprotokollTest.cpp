// The message log as redirection target: formatted lines, the set answer, the file, nesting.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Meldungsprotokoll.h"

namespace {

TEST(Meldungsprotokoll, KeepsFormattedTextsAndAnswersTheSetValue) {
  EXPECT_EQ(MeldungUmleiten("ohne", nullptr, 17), 17);   // no redirection: the default
  tMeldungsprotokoll protokoll(nullptr, ID_Ja);
  protokoll.Einschalten();
  EXPECT_EQ(Warnung("Wand %li von %s", Argumente(3, "Haus")), ID_Ja);
  protokoll.AntwortSetzen(ID_Abbrechen);
  EXPECT_EQ(MeldungUmleiten("roh", nullptr, 0), ID_Abbrechen);
  ASSERT_EQ(protokoll.Zeilen().size(), 2u);
  EXPECT_EQ(protokoll.Zeilen()[0], "Wand 3 von Haus");
  EXPECT_EQ(protokoll.Zeilen()[1], "roh");
  protokoll.Ausschalten();
  EXPECT_EQ(AktuelleMeldungsumleitung().rueckruf, nullptr);
}

TEST(Meldungsprotokoll, NestedLogsRestoreTheOuterOneAndTheFileGetsEveryLine) {
  char dir[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  const std::string datei = std::string(dir) + "ovmodel_meldungsprotokoll.log";
  DeleteFileA(datei.c_str());
  tMeldungsprotokoll aussen;
  aussen.Einschalten();
  {
    tMeldungsprotokoll innen(datei.c_str());
    innen.Einschalten();
    MeldungUmleiten("eins", nullptr, 0);
    MeldungUmleiten("zwei", nullptr, 0);
    EXPECT_EQ(innen.Zeilen().size(), 2u);
  }   // leaving the scope puts the outer log back
  MeldungUmleiten("drei", nullptr, 0);
  ASSERT_EQ(aussen.Zeilen().size(), 1u);
  EXPECT_EQ(aussen.Zeilen()[0], "drei");
  aussen.Ausschalten();
  std::ifstream f(datei);
  std::stringstream inhalt;
  inhalt << f.rdbuf();
  EXPECT_EQ(inhalt.str(), "eins\nzwei\n");
  f.close();
  DeleteFileA(datei.c_str());
}

}  // namespace
