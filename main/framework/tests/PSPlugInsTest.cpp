// Image filter plug-ins: which files load, running a filter with its progress, the collection.
#include <gtest/gtest.h>

#include "FwMeldungen.h"
#include "Hilfe.h"
#include "OvUtil.h"
#include "PSPlugIns.h"
#include "Texte.h"
#include "Windowshilfen.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int g_starts = 0, g_enden = 0;
std::vector<uint16_t> g_prozente;
std::string g_starttext;

int32_t StartHook(const char* text, int32_t) {
  ++g_starts;
  g_starttext = text ? text : "";
  return 1;
}
void EndeHook() { ++g_enden; }
bool ProzentHook(uint16_t p) {
  g_prozente.push_back(p);
  return true;
}

// A file that starts like a 32-bit Windows module: the library must not even try to load it.
void Schreibe32BitModul(const std::string& pfad) {
  std::vector<uint8_t> b(0x200, 0);
  b[0] = 'M', b[1] = 'Z';
  b[0x3C] = 0x80;
  b[0x80] = 'P', b[0x81] = 'E';
  b[0x84] = 0x4C, b[0x85] = 0x01;  // i386
  FILE* f = fopen(pfad.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  fwrite(b.data(), 1, b.size(), f);
  fclose(f);
}

struct FilterFixture : ::testing::Test {
  std::string ordner = PSPlugInOrdner();
  std::string anderswo = ProgrammordnerDatei("PSAnderswo\\");
  std::string protokoll = ProgrammordnerDatei("PSPlugInsTest.log");
  std::vector<std::string> dateien;
  void SetUp() override {
    MeldungenUnterdruecken();
    // The utility library's messages (a refused filter) go to a log instead of a box.
    OvUtil_SetWriteToLogfile(1, protokoll.c_str(), 0);
    CreateDirectoryA(ordner.c_str(), nullptr);
    CreateDirectoryA(anderswo.c_str(), nullptr);
    const std::string quelle = ProgrammordnerDatei("OvUtilTestFilter.8bf");
    for (const std::string& ziel : {ordner + "b_invers.8bf", ordner + "a_schlecht.8bf", anderswo + "invers.8bf"}) {
      dateien.push_back(ziel);
      ASSERT_TRUE(CopyFileA(ziel.find("schlecht") != std::string::npos ? ProgrammordnerDatei("OvUtilBadFilter.8bf").c_str()
                                                                       : quelle.c_str(),
                            ziel.c_str(), FALSE))
          << ziel;
    }
    dateien.push_back(ordner + "c_alt32.8bf");
    Schreibe32BitModul(dateien.back());
    HilfemanagerSetzen(new tHilfeManager(nullptr, 0));
    BalkenHooksSetzen(StartHook, EndeHook, nullptr, ProzentHook);
    g_starts = g_enden = 0;
    g_prozente.clear();
  }
  void TearDown() override {
    BalkenHooksSetzen(nullptr, nullptr, nullptr, nullptr);
    HilfemanagerFreigeben();
    for (const std::string& d : dateien) DeleteFileA(d.c_str());
    RemoveDirectoryA(ordner.c_str());
    RemoveDirectoryA(anderswo.c_str());
    OvUtil_SetWriteToLogfile(0, nullptr, 0);
    DeleteFileA(protokoll.c_str());
    MeldungenZulassen();
  }
};

TEST_F(FilterFixture, OnlyUsable64BitFiltersOfThePluginFolderLoad) {
  tPSPlugInSammlung* alle = tPSPlugInSammlung::Erzeugen();
  ASSERT_NE(alle, nullptr);
  // The bad one and the 32-bit one are refused; the copy elsewhere is never looked at.
  EXPECT_EQ(PSPlugInsLaden(alle), 1);
  ASSERT_EQ(alle->Count, 1);
  tPSPlugInInterface* f = alle->PlugInNr(0);
  EXPECT_STREQ(f->DieKategorie(), "Tst");
  EXPECT_STREQ(f->DerName(), "Inv");
  EXPECT_TRUE(f->IstAktuelles());  // the first that loads
  EXPECT_EQ(alle->PlugInNr(1), nullptr);
  delete alle;
  std::string log;
  if (FILE* f = fopen(protokoll.c_str(), "rb")) {
    char puffer[4096];
    log.assign(puffer, fread(puffer, 1, sizeof puffer, f));
    fclose(f);
  }
  EXPECT_NE(log.find("c_alt32.8bf\" ist ein 32-Bit-Modul"), std::string::npos) << log;

  EXPECT_EQ(tPSPlugInInterface::Erzeugen((anderswo + "invers.8bf").c_str()), nullptr);
  EXPECT_EQ(tPSPlugInInterface::Erzeugen((ordner + "c_alt32.8bf").c_str()), nullptr);
  EXPECT_EQ(tPSPlugInInterface::Erzeugen((ordner + "..\\PSAnderswo\\invers.8bf").c_str()), nullptr);
  tPSPlugInInterface* einzeln = tPSPlugInInterface::Erzeugen((ordner + "b_invers.8bf").c_str());
  ASSERT_NE(einzeln, nullptr);
  EXPECT_FALSE(einzeln->IstAktuelles());  // a filter made on its own is not the current one
  delete einzeln;
}

TEST_F(FilterFixture, FilterRunsWithOneProgressDisplayThatEndsAfterwards) {
  tPSPlugInInterface* f = tPSPlugInInterface::Erzeugen((ordner + "b_invers.8bf").c_str());
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->kannWiederholen());
  const int w = 8, h = 40;  // several bands of the test filter, so progress comes often
  std::vector<uint8_t> bild(4 * w * h, 0x10);
  uint8_t* ergebnis = nullptr;
  const int tiefe = SanduhrTiefe();
  ASSERT_TRUE(PSPlugInAnwenden(f, false, bild.data(), w, h, 4 * w, ergebnis));
  ASSERT_NE(ergebnis, nullptr);
  EXPECT_EQ(ergebnis[0], 0xEF);  // inverted
  EXPECT_EQ(bild[0], 0x10);      // the source stays
  EXPECT_TRUE(f->FreeGotPSFilterImage(ergebnis));
  EXPECT_EQ(g_starts, 1);
  EXPECT_EQ(g_starttext, "Verarbeiten PlugIn-Daten");
  EXPECT_GT(g_prozente.size(), 1u);
  EXPECT_EQ(g_prozente.back(), 100);
  EXPECT_EQ(g_enden, 1);
  EXPECT_EQ(SanduhrTiefe(), tiefe);
  EXPECT_TRUE(f->kannWiederholen());  // settings of the last run are kept

  // A failing run (no image) reports false, leaves nothing and still ends what it started.
  g_starts = g_enden = 0;
  EXPECT_FALSE(PSPlugInAnwenden(f, false, nullptr, w, h, 4 * w, ergebnis));
  EXPECT_EQ(ergebnis, nullptr);
  EXPECT_EQ(g_starts, g_enden);
  EXPECT_EQ(SanduhrTiefe(), tiefe);
  delete f;
}

}  // namespace
