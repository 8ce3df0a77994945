// Display-mode tests, the mouse catch distance and the tools' numeric-input switches.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "RenderTestHilfen.h"
#include "Renderhilfen.h"

TEST(Tests, DisplaymodusOhneLicht) {
  const std::set<int32_t> ohne = {0, 4, 5, 6, 7, 16, 20, 21, 22, 23, 128, 129};
  for (int32_t m = -1; m <= 140; ++m) EXPECT_EQ(DisplaymodusOhneLicht(m), ohne.count(m) == 1) << m;
  EXPECT_EQ(ModusMitZusatz(3, true), 35);
  EXPECT_EQ(ModusMitZusatz(3, false), 3);
  EXPECT_EQ(ModusMitZusatz(32, true), 32);
  for (int32_t a = 0; a <= 5; ++a) EXPECT_EQ(HintergrundArtMitBild(a), a >= 2 && a <= 4) << a;
  EXPECT_EQ(PixelFaktor(), 1);
}

TEST(Tests, MauspixelWirdBegrenzt) {
  MauspixelSetzen(50);
  EXPECT_EQ(Mauspixel(), 50);
  MauspixelSetzen(0);
  EXPECT_EQ(Mauspixel(), 50);
  MauspixelSetzen(10);
  EXPECT_EQ(Mauspixel(), 30);
  MauspixelSetzen(500);
  EXPECT_EQ(Mauspixel(), 200);
  MauspixelSetzen(-4);
  EXPECT_EQ(Mauspixel(), 30);
}

namespace {
void AlleSchalter(bool wert) {
  for (int32_t w = 0; w < nwAnzahl; ++w)
    for (int32_t i = 0; i < NumerischeSchalterMax; ++i) NumerischeSchalter(w)[i] = wert;
}
}  // namespace

TEST(NumerischeTools, LesenNimmtNurEinsUndNull) {
  tTestEinstellungen ini("ovrender_tools_lesen.ini");
  INIAbschnittTextSetzen("Anderes");
  ini.Setzen("Tools", "WandLochToolsNumerisch", "1, 0,x,1");
  ini.Setzen("Tools", "DachToolsNumerisch", " 1");  // fewer values: the rest keep theirs
  ini.Setzen("Tools", "FensterToolsNumerisch", "0,0,0,1");
  ini.Setzen("Tools", "DachFensterToolsNumerisch", "1");
  AlleSchalter(false);
  bool* loch = NumerischeSchalter(nwWandLoch);
  loch[2] = true;
  NumerischeSchalter(nwDach)[1] = true;
  NumerischeToolsLesen();
  EXPECT_TRUE(loch[0]);
  EXPECT_FALSE(loch[1]);
  EXPECT_TRUE(loch[2]);  // "x" leaves it
  EXPECT_TRUE(loch[3]);
  EXPECT_TRUE(NumerischeSchalter(nwDach)[0]);
  EXPECT_TRUE(NumerischeSchalter(nwDach)[1]);
  EXPECT_FALSE(NumerischeSchalter(nwDach)[2]);
  // The window key has three values; the fourth window switch comes from the roof-window key.
  const bool* fenster = NumerischeSchalter(nwFenster);
  EXPECT_FALSE(fenster[0]);
  EXPECT_TRUE(fenster[3]);
  EXPECT_STREQ(INIAbschnitt(), "Anderes");
  EXPECT_EQ(NumerischeSchalter(nwAnzahl), nullptr);
  EXPECT_EQ(NumerischeSchalter(-1), nullptr);
}

TEST(NumerischeTools, SchreibenSchreibtGenauDieAnzahlDerTabelle) {
  tTestEinstellungen ini("ovrender_tools_schreiben.ini");
  AlleSchalter(false);
  NumerischeSchalter(nwWandBearbeiten)[10] = true;
  NumerischeSchalter(nwFenster)[3] = true;
  NumerischeSchalter(nwUeberzug)[0] = true;
  NumerischeToolsSchreiben();
  EXPECT_EQ(ini.Lesen("Tools", "WandBearbeitenTools"), "0,0,0,0,0,0,0,0,0,0,1");
  EXPECT_EQ(ini.Lesen("Tools", "FensterToolsNumerisch"), "0,0,0");
  EXPECT_EQ(ini.Lesen("Tools", "DachFensterToolsNumerisch"), "1");
  EXPECT_EQ(ini.Lesen("Tools", "\xDC" "berzugToolsNumerisch"), "1,0,0,0,0,0,0,0");
  EXPECT_EQ(ini.Lesen("Tools", "GaubenToolsNumerisch"), "0");

  // Round trip.
  AlleSchalter(true);
  NumerischeToolsLesen();
  EXPECT_TRUE(NumerischeSchalter(nwWandBearbeiten)[10]);
  EXPECT_FALSE(NumerischeSchalter(nwWandBearbeiten)[9]);
  EXPECT_TRUE(NumerischeSchalter(nwFenster)[3]);
  EXPECT_FALSE(NumerischeSchalter(nwFenster)[2]);
  EXPECT_TRUE(NumerischeSchalter(nwUeberzug)[0]);
}
