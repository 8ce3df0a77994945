// The printer state on a machine without printers, a listed printer that cannot be opened, and
// the paper of the plan formats.
#include <gtest/gtest.h>
#include <windows.h>
#include <commdlg.h>

#include <string>
#include <vector>

#include "Drucker.h"
#include "Meldungsprotokoll.h"

namespace {

TEST(Drucker, WithoutPrinterEverythingSaysSo) {
  tMeldungsprotokoll protokoll;
  protokoll.Einschalten();
  ASSERT_FALSE(DruckerInstalliert()) << "the test prefix has no printer";
  double b = 0, h = 0;
  EXPECT_FALSE(PapierformatHolen(b, h));
  EXPECT_DOUBLE_EQ(b, 0.21);
  EXPECT_DOUBLE_EQ(h, 0.297);
  double l = 1, r = 1, o = 1, u = 1;
  EXPECT_FALSE(DruckRaenderHolen(l, r, o, u));
  EXPECT_EQ(l + r + o + u, 0);
  EXPECT_EQ(DruckerDCErzeugen(), nullptr);
  EXPECT_FALSE(DruckerPruefen());
  EXPECT_FALSE(DruckerEinrichten(true));
  EXPECT_FALSE(PDFDruckerEinrichten(true));
  ASSERT_EQ(protokoll.Zeilen().size(), 2u);
  EXPECT_NE(protokoll.Zeilen()[0].find("kein Drucker"), std::string::npos);
  EXPECT_NE(protokoll.Zeilen()[1].find("PDF-Export"), std::string::npos);
  // The common dialogs get this platform's structure size.
  EXPECT_EQ(DruckdialogGroesse(), sizeof(PRINTDLGA));
  EXPECT_NE(DruckdialogGroesse(), 66u);
  DruckerBeenden();
}

TEST(Drucker, AListedPrinterThatCannotBeOpenedChangesNothing) {
  ASSERT_TRUE(WriteProfileStringA("devices", "Geisterdrucker", "winspool,Ne00:"));
  EXPECT_TRUE(DruckerInstalliert());
  ASSERT_TRUE(DruckerAbfrageStarten(false, "winspool", "Geisterdrucker", "Ne00:"));
  bool standard = true;
  std::string t, g, p;
  ASSERT_TRUE(DruckerNamenHolen(standard, t, g, p));
  EXPECT_FALSE(standard);
  EXPECT_EQ(g, "Geisterdrucker");
  // The format query needs the driver's device mode: it fails and the printer stays as it was.
  EXPECT_FALSE(DruckerAbfrageMitFormatStarten(false, true, "winspool", "Geisterdrucker", "Ne00:"));
  ASSERT_TRUE(DruckerNamenHolen(standard, t, g, p));
  EXPECT_EQ(g, "Geisterdrucker");
  EXPECT_FALSE(DruckQuerformat());
  EXPECT_EQ(DruckerDCErzeugen(), nullptr);
  WriteProfileStringA("devices", "Geisterdrucker", nullptr);
  EXPECT_FALSE(DruckerInstalliert());
  DruckerBeenden();
}

TEST(Drucker, PaperOfThePlanFormat) {
  const std::vector<WORD> codes = {9, 13, 8, 300, 301};
  const std::vector<std::string> namen = {"A4 Extra", "B5", "A3", "A1 (Rolle)", "A1"};
  struct Fall {
    int32_t papiertyp;
    bool gefunden;
    WORD code;
  };
  for (const Fall& f : {Fall{0, true, 9}, Fall{3, true, 8}, Fall{6, true, 300}, Fall{8, false, 0}, Fall{11, false, 0}}) {
    WORD code = 0;
    EXPECT_EQ(PapierNummerSuchen(codes, namen, f.papiertyp, code), f.gefunden) << f.papiertyp;
    if (f.gefunden) {
      EXPECT_EQ(code, f.code) << f.papiertyp;
    }
  }
  WORD code = 0;
  EXPECT_FALSE(PapierNummerSuchen(codes, {"A4", "B5"}, 0, code)) << "counts differ";

  struct Papier {
    short code, orientierung;
    int32_t art;
    double breite;
  };
  for (const Papier& p : {Papier{DMPAPER_A4, DMORIENT_PORTRAIT, 0, 0.21}, Papier{DMPAPER_A3, DMORIENT_LANDSCAPE, 3, 0.42},
                          Papier{121, DMORIENT_PORTRAIT, 6, 0.594}, Papier{172, DMORIENT_LANDSCAPE, 9, 1.189},
                          Papier{0, DMORIENT_PORTRAIT, 6, 0.594}, Papier{DMPAPER_LETTER, DMORIENT_PORTRAIT, 10, 0.594}}) {
    DEVMODEA dm{};
    dm.dmPaperSize = p.code, dm.dmOrientation = p.orientierung;
    BlattformatAusPapier(dm);
    EXPECT_EQ(Blattformat().Art, p.art) << p.code;
    EXPECT_DOUBLE_EQ(Blattformat().Breite, p.breite) << p.code;
  }
  // A format taken from a special paper stays; only the paper type follows.
  DEVMODEA a4{};
  a4.dmPaperSize = DMPAPER_A4, a4.dmOrientation = DMORIENT_PORTRAIT;
  BlattformatAusPapier(a4);
  EXPECT_EQ(Blattformat().Art, 10);
  EXPECT_EQ(Papiertyp(), 0);
  // The device mode for an A0 landscape plan: a user size in tenths of millimetres.
  Blattformat() = {0, 0.21, 0.297};
  Papiertyp() = 9;
  DEVMODEA dm{};
  DevModeFuerBlattformat(dm, Blattformat());
  EXPECT_EQ(dm.dmPaperSize, kPapierBenutzer);
  EXPECT_EQ(dm.dmPaperWidth, 8410);
  EXPECT_EQ(dm.dmPaperLength, 11890);
  EXPECT_EQ(dm.dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_TRUE(dm.dmFields & DM_PAPERLENGTH);
  EXPECT_FALSE(dm.dmFields & DM_PAPERSIZE);
}

}  // namespace
