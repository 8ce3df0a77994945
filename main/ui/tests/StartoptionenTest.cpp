// The start options: their record in the settings store, the dialog's transfer and the second
// attempt at the main window after the start options were confirmed.
#include <gtest/gtest.h>

#include "Einstellungen.h"
#include "FwMeldungen.h"
#include "Meldungsprotokoll.h"
#include "StartoptionenDialog.h"
#include "TestEinstellungen.h"

#include <string>

namespace {

struct StartoptionenFixture : ::testing::Test {
  std::string ini = TempDatei("orvanplus_startoptionen.ini");
  tMeldungsprotokoll protokoll;
  void SetUp() override {
    DeleteFileA(ini.c_str());
    EinstellungsdateiSetzen(ini.c_str());
    MeldungenUnterdruecken();
    protokoll.Einschalten();
  }
  void TearDown() override {
    protokoll.Ausschalten();
    MeldungenZulassen();
    EinstellungenBeenden(ini);
  }
  void Put(const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, ini.c_str());
  }
  std::string Raw(const char* section, const char* key) {
    char buf[512];
    GetPrivateProfileStringA(section, key, "<fehlt>", buf, sizeof buf, ini.c_str());
    return buf;
  }
};

TEST_F(StartoptionenFixture, RecordReadsDefaultsAndClampsAndRoundTrips) {
  tStartoptionenSatz s;
  s.Cache = 999;
  s.Texturpfad = "alt";
  StartoptionenSatzLesen(s);  // missing keys give the constants, not the record's values
  EXPECT_EQ(s.Cache, 256);
  EXPECT_EQ(s.MipMaps, 1);
  EXPECT_EQ(s.TrueColor, 0);
  EXPECT_EQ(s.ExplorerIntegriert, 0);
  EXPECT_EQ(s.Pixelgroesse, 0);
  EXPECT_EQ(s.Texturpfad, "");
  EXPECT_FALSE(StartEinstellungenVorhanden());

  struct Fall {
    const char* cache;
    int32_t erwartet;
  };
  for (Fall f : {Fall{"50", 100}, Fall{"20000", 10240}, Fall{"512", 512}}) {
    Put("Texturen", "Cache", f.cache);
    StartoptionenSatzLesen(s);
    EXPECT_EQ(s.Cache, f.erwartet) << f.cache;
  }
  Put("Textur- und Objektexplorer", "ini_exPlID", "2");
  Put("3D", "Skalierungsfaktor", "5");
  StartoptionenSatzLesen(s);
  EXPECT_EQ(s.ExplorerIntegriert, 0);
  EXPECT_EQ(s.Pixelgroesse, 2);
  Put("Textur- und Objektexplorer", "ini_exPlID", "1670");
  StartoptionenSatzLesen(s);
  EXPECT_EQ(s.ExplorerIntegriert, 1);

  s.TrueColor = 1;
  s.MipMaps = 0;
  s.ExplorerIntegriert = 0;
  s.Objektbasispfad = "C:\\Objekte";
  s.AlternativeTexturpfade = "C:\\T1;C:\\T2";
  StartoptionenSatzSchreiben(s);
  EXPECT_EQ(Raw("Textur- und Objektexplorer", "ini_exPlID"), "1");
  EXPECT_EQ(Raw("3D", "True Color"), "1");
  EXPECT_TRUE(StartEinstellungenVorhanden());
  tStartoptionenSatz zurueck;
  StartoptionenSatzLesen(zurueck);
  EXPECT_EQ(zurueck.TrueColor, 1);
  EXPECT_EQ(zurueck.MipMaps, 0);
  EXPECT_EQ(zurueck.Cache, 512);
  EXPECT_EQ(zurueck.Objektbasispfad, "C:\\Objekte");
  EXPECT_EQ(zurueck.AlternativeTexturpfade, "C:\\T1;C:\\T2");
}

TEST_F(StartoptionenFixture, DialogShowsTheRecordAndTakesTheChanges) {
  tStartoptionenSatz s;
  s.TrueColor = 1;
  s.Cache = 300;
  s.Pixelgroesse = 1;
  s.Materialpfad = "C:\\Mat";
  ProjektNameBeiNeuSetzen(true);
  tdlgStartoptionen d(nullptr, s, false);
  ASSERT_TRUE(d.CreateIt());
  HWND w = d.WindowHandle;
  EXPECT_EQ(IsDlgButtonChecked(w, 521), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(w, 520), BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(w, 518), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(w, 2432), BST_CHECKED);
  EXPECT_EQ(GetDlgItemInt(w, 522, nullptr, FALSE), 300u);
  char text[64];
  GetDlgItemTextA(w, 535, text, sizeof text);
  EXPECT_STREQ(text, "C:\\Mat");
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(w, 532)));  // no note at program start

  CheckRadioButton(w, 517, 519, 519);
  CheckRadioButton(w, 520, 521, 520);
  SetDlgItemTextA(w, 522, "99999");
  SetDlgItemTextA(w, 524, "D:\\Objekte");
  d.TransferData(tfGetData);
  EXPECT_EQ(s.Pixelgroesse, 2);
  EXPECT_EQ(s.TrueColor, 0);
  EXPECT_EQ(s.Cache, 10240);
  EXPECT_EQ(s.Objektbasispfad, "D:\\Objekte");
  EXPECT_EQ(s.Materialpfad, "C:\\Mat");
  d.CloseWindow();
}

TEST_F(StartoptionenFixture, WithHardwareThePixelSizeIsNotOffered) {
  tStartoptionenSatz s;
  s.Pixelgroesse = 2;
  tdlgStartoptionen d(nullptr, s, true);
  d.Hardware3D = true;
  ASSERT_TRUE(d.CreateIt());
  EXPECT_EQ(GetDlgItem(d.WindowHandle, 544), nullptr);
  EXPECT_EQ(GetDlgItem(d.WindowHandle, 517), nullptr);
  EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d.WindowHandle, 532)));
  d.TransferData(tfGetData);
  EXPECT_EQ(s.Pixelgroesse, 2);
  d.CloseWindow();
}

TEST_F(StartoptionenFixture, ConfirmedOptionsAreStoredCancelledOnesNot) {
  protokoll.AntwortSetzen(IDCANCEL);
  EXPECT_FALSE(StartoptionenDialog(0));
  EXPECT_FALSE(StartEinstellungenVorhanden());
  ASSERT_EQ(protokoll.Zeilen().size(), 1u);
  EXPECT_NE(protokoll.Zeilen()[0].find("Feste Programmeinstellungen"), std::string::npos);
  protokoll.AntwortSetzen(IDOK);
  EXPECT_TRUE(StartoptionenDialog(0));
  EXPECT_TRUE(StartEinstellungenVorhanden());
  EXPECT_EQ(Raw("Texturen", "Cache"), "256");
}

TEST_F(StartoptionenFixture, FailedAttemptIsRepeatedWhileOptionsAreConfirmed) {
  int versuche = 0;
  protokoll.AntwortSetzen(IDOK);
  EXPECT_TRUE(MitStartoptionenVersuchen([&] { return ++versuche == 3; }));
  EXPECT_EQ(versuche, 3);
  EXPECT_EQ(protokoll.Zeilen().size(), 2u);
  EXPECT_TRUE(StartEinstellungenVorhanden());

  versuche = 0;
  protokoll.Leeren();
  protokoll.AntwortSetzen(IDCANCEL);
  EXPECT_FALSE(MitStartoptionenVersuchen([&] { return ++versuche > 5; }));
  EXPECT_EQ(versuche, 1);
  EXPECT_EQ(protokoll.Zeilen().size(), 1u);

  versuche = 0;
  protokoll.Leeren();
  EXPECT_TRUE(MitStartoptionenVersuchen([&] { return ++versuche > 0; }));
  EXPECT_TRUE(protokoll.Zeilen().empty());
}

}  // namespace
