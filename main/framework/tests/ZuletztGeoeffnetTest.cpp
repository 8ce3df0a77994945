// The recent-file list: order, limit, moving a reopened file up, the settings store and the
// entries at the end of the file menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Einstellungen.h"
#include "ZuletztGeoeffnet.h"

namespace {

struct DateilisteFixture : ::testing::Test {
  std::string file;
  void SetUp() override {
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    file = std::string(dir) + "ovfw_recent_test.ini";
    DeleteFileA(file.c_str());
    EinstellungsdateiSetzen(file.c_str());
  }
  void TearDown() override {
    DeleteFileA(file.c_str());
    EinstellungsdateiSetzen(nullptr);
  }
  static std::vector<std::string> Inhalt(const tDateiliste& l) {
    std::vector<std::string> v;
    for (uint16_t i = 1; i <= l.Anzahl; ++i) v.push_back(l.Eintrag(i));
    return v;
  }
  std::string Wert(const char* key) const {
    char buf[256];
    GetPrivateProfileStringA("Projekte", key, "<fehlt>", buf, sizeof buf, file.c_str());
    return buf;
  }
};

std::string Name(int i) { return "C:\\Projekte\\Haus" + std::to_string(i) + ".ovpu"; }

TEST_F(DateilisteFixture, NewestFirstAndTheNinthPushesTheFirstOut) {
  tDateiliste l;
  for (int i = 1; i <= 9; ++i) l.LRU(Name(i).c_str());
  ASSERT_EQ(l.Anzahl, 8);
  EXPECT_EQ(l.Eintrag(1), Name(9));
  EXPECT_EQ(l.Eintrag(8), Name(2));
  EXPECT_EQ(l.PosinListe(Name(1).c_str()), 0);
  EXPECT_EQ(l.Eintrag(9), nullptr);
  EXPECT_EQ(Wert("1"), Name(9));
  EXPECT_EQ(Wert("8"), Name(2));
}

TEST_F(DateilisteFixture, ReopeningMovesToTheTopAndKeepsTheOthersInOrder) {
  tDateiliste l;
  for (int i = 1; i <= 5; ++i) l.LRU(Name(i).c_str());
  // Entry 3 is Haus3; reopened under another case it is still the same file.
  std::string anders = Name(3);
  for (char& c : anders) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  l.LRU(anders.c_str());
  EXPECT_EQ(Inhalt(l), (std::vector<std::string>{anders, Name(5), Name(4), Name(2), Name(1)}));
  EXPECT_EQ(Wert("1"), anders);
  EXPECT_EQ(Wert("3"), Name(4));
  // Reopening entry 1 itself keeps the list as it is.
  l.LRU(l.Eintrag(1));
  EXPECT_EQ(Inhalt(l).front(), anders);
  EXPECT_EQ(l.Anzahl, 5);
}

TEST_F(DateilisteFixture, InsertAndRemoveRules) {
  tDateiliste l;
  l.DateiEinfuegen("");
  l.DateiEinfuegen(nullptr);
  EXPECT_EQ(l.Anzahl, 0);
  l.DateiEinfuegen("a.ovpu");
  l.DateiEinfuegen("b.ovpu");
  l.DateiEinfuegen("A.OVPU");  // already listed: nothing
  EXPECT_EQ(Inhalt(l), (std::vector<std::string>{"b.ovpu", "a.ovpu"}));
  EXPECT_EQ(l.PosinListe("A.ovpu"), 2);
  EXPECT_EQ(l.PosinListe(""), 0);
  EXPECT_EQ(l.PosinListe(nullptr), 0);
  l.DateiEntfernenPos(0);
  l.DateiEntfernenPos(3);
  EXPECT_EQ(l.Anzahl, 2);
  l.DateiEntfernen("B.OVPU");
  EXPECT_EQ(Inhalt(l), (std::vector<std::string>{"a.ovpu"}));
  EXPECT_EQ(l.Eintrag(2), nullptr);
}

TEST_F(DateilisteFixture, SurvivesARestartThroughTheSettings) {
  {
    tDateiliste l;
    for (int i = 1; i <= 4; ++i) l.LRU(Name(i).c_str());
    l.DateiEntfernenPos(1);
    l.inINISchreiben();
  }
  // A shorter list removes the keys it no longer uses.
  EXPECT_EQ(Wert("4"), "<fehlt>");
  // A gap in the stored keys is skipped.
  WritePrivateProfileStringA("Projekte", "2", nullptr, file.c_str());
  WritePrivateProfileStringA("Projekte", "6", "D:\\x.ovpu", file.c_str());
  tDateiliste neu;
  neu.ausINILesen();
  EXPECT_EQ(Inhalt(neu), (std::vector<std::string>{Name(3), Name(1), "D:\\x.ovpu"}));
}

struct MenueFixture : DateilisteFixture {
  HMENU menu = nullptr, datei = nullptr;
  void SetUp() override {
    DateilisteFixture::SetUp();
    menu = CreateMenu();
    datei = CreatePopupMenu();
    AppendMenuA(datei, MF_STRING, 1054, "&Beenden");
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(datei), "&Datei");
    MENUITEMINFOA mi{};
    mi.cbSize = sizeof mi;
    mi.fMask = MIIM_ID;
    mi.wID = kDateimenueId;
    SetMenuItemInfoA(menu, 0, TRUE, &mi);
  }
  void TearDown() override {
    DestroyMenu(menu);
    DateilisteFixture::TearDown();
  }
  std::string Text(UINT id) const {
    char buf[600] = "";
    GetMenuStringA(datei, id, buf, sizeof buf, MF_BYCOMMAND);
    return buf;
  }
};

TEST_F(MenueFixture, EntriesFollowTheSeparatorAndLeaveAgain) {
  tDateiliste l;
  l.LRU("C:\\Alt\\Haus.ovpu");
  l.LRU("C:\\Projekte\\Garage.ovpu");
  l.LRU("D:\\Neu\\HAUS.ovpu");
  l.Anhaengen(menu);
  l.Anhaengen(menu);  // a second append replaces, it does not double
  ASSERT_EQ(GetMenuItemCount(datei), 5);
  EXPECT_EQ(GetMenuItemID(datei, 1), 816u);
  EXPECT_EQ(Text(818), "&2  Garage.ovpu");
  // Same file name in two folders: both show their full (short) paths.
  EXPECT_EQ(Text(817), "&1  D:\\Neu\\HAUS.ovpu");
  EXPECT_EQ(Text(819), "&3  C:\\Alt\\Haus.ovpu");
  l.Abhaengen(menu);
  ASSERT_EQ(GetMenuItemCount(datei), 1);
  EXPECT_EQ(GetMenuItemID(datei, 0), 1054u);
}

TEST_F(MenueFixture, LongSameNamesAreShortenedAndNothingHappensWithoutTheFilePopup) {
  tDateiliste l;
  l.LRU("C:\\Sehr\\langer\\Ordner\\mit\\vielen\\Ebenen\\Haus.ovpu");
  l.LRU("D:\\Noch\\ein\\langer\\Ordner\\mit\\Ebenen\\haus.ovpu");
  l.Anhaengen(menu);
  const std::string t = Text(818);
  EXPECT_EQ(t.rfind("&2  C:\\", 0), 0u) << t;
  EXPECT_NE(t.find("..."), std::string::npos) << t;
  EXPECT_LT(t.size(), std::string("&2  C:\\Sehr\\langer\\Ordner\\mit\\vielen\\Ebenen\\Haus.ovpu").size());
  l.Abhaengen(menu);

  HMENU ohne = CreateMenu();
  AppendMenuA(ohne, MF_STRING, 1054, "&Beenden");
  l.Anhaengen(ohne);
  EXPECT_EQ(GetMenuItemCount(ohne), 1);
  DestroyMenu(ohne);
  l.Anhaengen(nullptr);
  tDateiliste leer;
  leer.Anhaengen(menu);
  EXPECT_EQ(GetMenuItemCount(datei), 1);
}

}  // namespace
