// The catalogue picture file of a view: where it goes and what it holds.
#include <gtest/gtest.h>

#include "kvMDIFenster.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string KatalogTempOrdner() {
  char dir[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  return dir;
}

std::vector<uint8_t> LesenKatalogbild(const std::string& datei) {
  std::ifstream f(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(Katalogbild, FolderOfTheChosenPathNamesTheFile) {
  struct Fall { const char* gewaehlt; const char* datei; };
  const Fall faelle[] = {
      {"C:\\Kataloge\\Moebel\\#", "C:\\Kataloge\\Moebel.dir"},
      {"C:\\Kataloge\\Moebel\\bild.dir", "C:\\Kataloge\\Moebel.dir"},
      {"C:\\#", "C:\\.dir"},  // a drive root keeps its backslash
      {"#", "#.dir"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(KatalogdateiAusPfad(f.gewaehlt), f.datei) << f.gewaehlt;
}

TEST(Katalogbild, FileHoldsPictureThenNameWithItsZeros) {
  std::vector<uint8_t> bild(kKatalogbildGroesse);
  for (size_t i = 0; i < bild.size(); ++i) bild[i] = static_cast<uint8_t>(i * 7);
  const std::string datei = KatalogTempOrdner() + "orvan_katalogbild.dir";
  for (bool zusatz : {false, true}) {
    SCOPED_TRACE(zusatz);
    ASSERT_TRUE(KatalogbildSchreiben(datei, bild.data(), "Stuehle#", zusatz));
    std::vector<uint8_t> inhalt = LesenKatalogbild(datei);
    ASSERT_EQ(inhalt.size(), kKatalogbildGroesse + 9 + (zusatz ? 1 : 0));
    EXPECT_TRUE(std::equal(bild.begin(), bild.end(), inhalt.begin()));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&inhalt[kKatalogbildGroesse])), "Stuehle#");
    EXPECT_EQ(inhalt.back(), 0);
  }
  DeleteFileA(datei.c_str());
  // A folder that does not exist: refused, nothing written.
  const std::string falsch = KatalogTempOrdner() + "gibt_es_nicht_orvan\\x.dir";
  EXPECT_FALSE(KatalogbildSchreiben(falsch, bild.data(), "x", true));
  EXPECT_EQ(GetFileAttributesA(falsch.c_str()), INVALID_FILE_ATTRIBUTES);
}
