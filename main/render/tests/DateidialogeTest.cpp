// The file choices: titles, remembered folders, proposed project names, object files and a
// cancelled dialog.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <thread>

#include "Dateidialoge.h"

namespace dateidialogetest {

TEST(Dateidialoge, TitlesTakeTheirSuffix) {
  EXPECT_EQ(DialogTitel("Animation", tTitelZusatz::Oeffnen), "Animation \xF6" "ffnen");
  EXPECT_EQ(DialogTitel("Gruppe", tTitelZusatz::Keiner), "Gruppe");
}

TEST(Dateidialoge, TheRootKeepsItsBackslashOtherFoldersLoseIt) {
  std::string ordner = "vorher";
  LetztenOrdnerMerken(ordner, "C:\\haus.ovpu");
  EXPECT_EQ(ordner, "C:\\");
  LetztenOrdnerMerken(ordner, "C:\\Projekte\\haus.ovpu");
  EXPECT_EQ(ordner, "C:\\Projekte");
}

TEST(Dateidialoge, ProjectNamesTakeTheCurrentEnding) {
  struct Fall { int32_t art; const char* name; bool optionen; const char* erwartet; };
  const Fall faelle[] = {{2, "Haus.OVP", true, "Haus.ovpu"},   {3, "Haus.ovp", false, "Haus.ovpu"},
                         {2, "Haus", false, "Haus.ovpu"},       {2, "Haus", true, "Haus"},
                         {2, "Haus.ovpu", false, "Haus.ovpu"}, {5, "Haus.ovp", true, "Haus.ovp"}};
  for (const Fall& f : faelle) EXPECT_EQ(ProjektnameVorschlagen(f.art, f.name, f.optionen), f.erwartet) << f.name;
}

TEST(Dateidialoge, ObjectFilesByTheirExtension) {
  EXPECT_TRUE(ObjektDateiPruefen("C:\\a\\Stuhl.OVO", true, false, false));
  EXPECT_TRUE(ObjektDateiPruefen("x.ovg", true, false, false));
  EXPECT_FALSE(ObjektDateiPruefen("x.txt", false, true, true));
  EXPECT_FALSE(ObjektDateiPruefen("C:\\ordner.ovo\\datei", false, true, true));  // no extension
  EXPECT_FALSE(ObjektDateiPruefen("x.3ds", true, false, true));
  EXPECT_TRUE(ObjektDateiPruefen("x.3DS", true, true, false));
  EXPECT_TRUE(ObjektDateiPruefen("x.3ds", false, false, false));
  EXPECT_FALSE(ObjektDateiPruefen("x.zv3", true, true, false));
  EXPECT_TRUE(ObjektDateiPruefen("x.zv3", false, false, false));
}

TEST(Dateidialoge, ACancelledChoiceGivesNothingAndKeepsTheFolder) {
  std::atomic<bool> fertig{false};
  std::thread abbrecher([&fertig] {
    const std::string titel = DialogTitel("Animation", tTitelZusatz::Oeffnen);
    for (int i = 0; i < 200 && !fertig; ++i) {
      if (HWND w = FindWindowA(nullptr, titel.c_str())) {
        PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
        return;
      }
      Sleep(25);
    }
  });
  std::string ordner = "C:\\Filme";
  const auto gewaehlt = AnimationDateiDialog(nullptr, true, ordner, "rundgang.wlk");
  fertig = true;
  abbrecher.join();
  EXPECT_FALSE(gewaehlt.has_value());
  EXPECT_EQ(ordner, "C:\\Filme");
  EXPECT_EQ(DateiDialogFlags(false) & 0xFFFF, 4100u);
  EXPECT_EQ(DateiDialogFlags(true) & 0xFFFF, 2054u);
}

}  // namespace dateidialogetest
