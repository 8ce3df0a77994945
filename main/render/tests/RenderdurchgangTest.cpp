// Render passes: Escape stops a pass that still counts as drawn and the next starts clear; an
// armed export takes the next scene pass only; display-mode indices of the display flags.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "Renderdurchgang.h"

namespace {

bool gEscapeGedrueckt = false;
bool TestEscape() { return gEscapeGedrueckt; }

struct RenderdurchgangFixture : ::testing::Test {
  void SetUp() override {
    gEscapeGedrueckt = false;
    EscapeAbfrageSetzen(TestEscape);
    BalkenStart(0, 0);
    BalkenEnde();
  }
  void TearDown() override { EscapeAbfrageSetzen(nullptr); }
};

TEST_F(RenderdurchgangFixture, EscapeStopsThePassAndTheNextStartsClear) {
  EXPECT_EQ(FortschrittMelden(0.5f), 1);
  gEscapeGedrueckt = true;
  EXPECT_EQ(FortschrittMelden(0.6f), 0);
  EXPECT_TRUE(RenderAbgebrochen());
  gEscapeGedrueckt = false;
  EXPECT_EQ(FortschrittMelden(0.7f), 0) << "stopped stays stopped until a bar starts";
  // A pass the library gives up on after the stop still counts as drawn.
  kvdrawtyp ziel{};
  EXPECT_TRUE(IObjListeZeichnen(&ziel, nullptr, nullptr));
  BalkenStart(0, 0);
  EXPECT_TRUE(BalkenLaeuft());
  EXPECT_FALSE(RenderAbgebrochen());
  EXPECT_EQ(FortschrittMelden(0.1f), 1);
  BalkenEnde();
  EXPECT_FALSE(BalkenLaeuft());
  EXPECT_FALSE(IObjListeZeichnen(&ziel, nullptr, nullptr)) << "now a failure is a failure";
  EXPECT_FALSE(IObjListeZeichnen(nullptr, nullptr, nullptr));
}

TEST_F(RenderdurchgangFixture, AnArmedExportIsUsedOnce) {
  char ordner[MAX_PATH];
  GetTempPathA(MAX_PATH, ordner);
  const std::string datei = std::string(ordner) + "orvan_szene.dxf";
  DeleteFileA(datei.c_str());
  DXF3DExportVormerken(true, datei.c_str());
  EXPECT_TRUE(ExportVorgemerkt(tSzenenExport::DXF3D));
  kvdrawtyp block{};
  block.rect = {1, 2, 3, 4};
  EXPECT_TRUE(SzeneZeichnen(&block, nullptr, nullptr, false, nullptr));
  EXPECT_FALSE(ExportVorgemerkt(tSzenenExport::DXF3D));
  EXPECT_NE(GetFileAttributesA(datei.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(block.rect.w, 0) << "an export leaves no dirty rectangle";
  DeleteFileA(datei.c_str());
  SzeneZeichnen(&block, nullptr, nullptr, false, nullptr);  // draws (nothing to draw): no file
  EXPECT_EQ(GetFileAttributesA(datei.c_str()), INVALID_FILE_ATTRIBUTES);
  // The writers this program lacks fail, and are disarmed all the same.
  DS3ExportVormerken(true, datei.c_str());
  EXPECT_FALSE(SzeneZeichnen(&block, nullptr, nullptr, false, nullptr));
  EXPECT_FALSE(ExportVorgemerkt(tSzenenExport::DS3));
  DS3ExportVormerken(true, nullptr);  // no name: not armed
  EXPECT_FALSE(ExportVorgemerkt(tSzenenExport::DS3));
}

TEST(Renderdurchgang, DisplayModeIndexOfTheFlags) {
  const std::pair<uint32_t, int32_t> faelle[] = {{0x1000, 0}, {0x2abc, 1}, {0x3000, 2}, {0x4000, 3},
                                                 {0x5000, 4}, {0x6000, 129}, {0x7000, -1}, {0, -1}};
  for (auto [flags, index] : faelle) EXPECT_EQ(DisplayModusIndex(flags), index) << std::hex << flags;
}

}  // namespace
