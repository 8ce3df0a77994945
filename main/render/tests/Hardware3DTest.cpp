// The 3D hardware display: availability and choice of the back-end kinds, initialising, display
// modes, the nested use state, settings and the one-time warnings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FwMeldungen.h"
#include "Hardware3D.h"
#include "RenderTestHilfen.h"

namespace {
// Back-end entry points standing in for the engine's, recording how they were called.
struct tBackendAttrappe {
  int glide = 1, glideImFenster = 0, dx = 1, dxImFenster = 1;
  int glideInits = 0, dxInits = 0, letztesNur640 = -1;
  std::vector<std::pair<int, int>> nutzung;
  std::vector<std::pair<int, int>> modusWahl;
  std::vector<int> anzeige;
  RamStruct glidePuffer{}, dxPuffer{};
  tDisplayModus modi[3] = {{800, 600, 16}, {800, 600, 32}, {1024, 768, 16}};
};
tBackendAttrappe* g_b = nullptr;

tHardwareSchnittstelle Schnittstelle(bool glide, bool dx) {
  tHardwareSchnittstelle s;
  s.kvVooDooSetUse = [](int n, int z) { g_b->nutzung.push_back({n, z}); return 1; };
  s.kvVooDooDispOnOff = [](int an, HWND) { g_b->anzeige.push_back(an); return 1; };
  if (glide) {
    s.kvVooDooExits = [] { return g_b->glide; };
    s.kvVooDooInit = [](int, RamStruct** p, int32_t* b, int32_t* h, int32_t* f, int nur640) {
      ++g_b->glideInits;
      g_b->letztesNur640 = nur640;
      *p = &g_b->glidePuffer;
      *b = nur640 ? 640 : 1024;
      *h = nur640 ? 480 : 768;
      *f = g_b->glideImFenster;
      return 1;
    };
    s.kvVooDooExit = [] { return 1; };
  }
  if (dx) {
    s.dxDirectXExists = [] { return g_b->dx; };
    s.dxInit = [](RamStruct** p, int32_t* b, int32_t* h, int32_t* f) {
      ++g_b->dxInits;
      *p = &g_b->dxPuffer;
      *b = 1280;
      *h = 1024;
      *f = g_b->dxImFenster;
      return 1;
    };
    s.kvdxGetDisplayModes = [](tDisplayModus** l, int32_t* n) {
      *l = g_b->modi;
      *n = 3;
      return 1;
    };
    s.kvdxSelectDisplayMode = [](int v, int32_t i) {
      g_b->modusWahl.push_back({v, i});
      return 1;
    };
  }
  return s;
}

struct Hardware : ::testing::Test {
  tBackendAttrappe b;
  void SetUp() override {
    g_b = &b;
    HardwareEinstellungen = tHardwareEinstellungen{};
    HardwareSchalter = true;
  }
  void TearDown() override {
    HardwareSchnittstelleSetzen(nullptr);
    HardwareEinstellungen = tHardwareEinstellungen{};
    g_b = nullptr;
  }
  void Mit(bool glide, bool dx) {
    const tHardwareSchnittstelle s = Schnittstelle(glide, dx);
    HardwareSchnittstelleSetzen(&s);
  }
};
}  // namespace

TEST_F(Hardware, OhneBackendsIstNichtsVerfuegbar) {
  // The engine library as built: both back-ends' entries are there, but no Glide library
  // beside the program and no DirectX device it can set up.
  HardwareSchnittstelleSetzen(nullptr);
  EXPECT_TRUE(HardwareSchnittstelle().GlideGebunden());
  EXPECT_TRUE(HardwareSchnittstelle().DirectXGebunden());
  EXPECT_FALSE(Hardware3DVerfuegbar());
  EXPECT_FALSE(HardwareArtVerfuegbar(0));
  EXPECT_FALSE(HardwareArtVerfuegbar(1));
  EXPECT_FALSE(HardwareArtVerfuegbar(7));
  EXPECT_EQ(HardwareArtWaehlen(1), 1);
  EXPECT_EQ(HardwareArtWaehlen(0), 0);
  EXPECT_FALSE(HardwareImFenster(false));
  EXPECT_FALSE(HardwareAufExtraMonitor(false));
  EXPECT_FALSE(HardwareInitialisieren(true));
  EXPECT_EQ(HardwarePuffer(), nullptr);
  int32_t w = 5, h = 5;
  EXPECT_FALSE(HardwareGroesse(w, h));
  EXPECT_FALSE(HardwareAnzeigeAnAus(true, false, nullptr));
  EXPECT_FALSE(HardwareEinAus(true));
  EXPECT_FALSE(HardwareAn());
  EXPECT_TRUE(HardwareEinAus(false));  // already off

  tDisplayModus* liste = nullptr;
  int32_t anzahl = 9;
  EXPECT_FALSE(DirectXModusListe(1, liste, anzahl));
  EXPECT_EQ(liste, nullptr);
  EXPECT_EQ(anzahl, 0);
  ASSERT_TRUE(DirectXModusListe(0, liste, anzahl));
  ASSERT_EQ(anzahl, 2);
  EXPECT_EQ(liste[0].Breite, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(liste[0].Bits, 16);
  EXPECT_EQ(liste[1].Breite, 640);
  EXPECT_EQ(liste[1].Hoehe, 480);
  DirectXModusListeFreigeben(liste);
  EXPECT_EQ(liste, nullptr);
}

TEST_F(Hardware, NurGlideWirdGewaehlt) {
  Mit(true, false);
  EXPECT_TRUE(Hardware3DVerfuegbar());
  EXPECT_EQ(HardwareArtWaehlen(1), 0);
  tHardwareEinstellungen e;
  EXPECT_TRUE(HardwareArtPruefen(e));
  EXPECT_EQ(e.Art, 0);
  EXPECT_FALSE(HardwareArtPruefen(e));
  // A Voodoo that cannot draw into a window drives an extra monitor.
  EXPECT_TRUE(ExtraMonitorMoeglich(0));
  EXPECT_FALSE(ImFensterMoeglich(0));
  EXPECT_FALSE(ExtraMonitorMoeglich(1));

  b.glide = 0;
  Mit(true, false);
  EXPECT_FALSE(Hardware3DVerfuegbar());
  EXPECT_EQ(HardwareArtWaehlen(1), 1);
}

TEST_F(Hardware, GlideInitialisiertNeuWennSichDieVollbildgroesseAendert) {
  Mit(true, false);
  HardwareEinstellungen.Art = 0;
  HardwareEinstellungen.Breite = 640;
  HardwareEinstellungen.Hoehe = 480;
  ASSERT_TRUE(HardwareArtVerfuegbar(0));  // the first request tries the back-end once
  const int vorher = b.glideInits;
  ASSERT_TRUE(HardwareInitialisieren(false));
  EXPECT_EQ(b.glideInits, vorher + 1);
  EXPECT_EQ(b.letztesNur640, 1);
  int32_t w = 0, h = 0;
  ASSERT_TRUE(HardwareGroesse(w, h));
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  EXPECT_EQ(b.glideInits, vorher + 1);  // nothing changed: not again
  EXPECT_EQ(HardwarePuffer(), &b.glidePuffer);
  EXPECT_TRUE(IstHardwarePuffer(&b.glidePuffer));
  EXPECT_FALSE(IstHardwarePuffer(&b.dxPuffer));
  EXPECT_FALSE(IstHardwarePuffer(nullptr));

  HardwareEinstellungen.Breite = 1024;
  HardwareEinstellungen.Hoehe = 768;
  ASSERT_TRUE(HardwareGroesse(w, h));
  EXPECT_EQ(b.glideInits, vorher + 2);
  EXPECT_EQ(b.letztesNur640, 0);
  EXPECT_EQ(w, 1024);
  ASSERT_TRUE(HardwareInitialisieren(true));
  EXPECT_EQ(b.glideInits, vorher + 3);
}

TEST_F(Hardware, DirectXImFensterUndAnwenden) {
  Mit(false, true);
  EXPECT_TRUE(HardwareArtVerfuegbar(1));
  EXPECT_TRUE(ImFensterMoeglich(1));
  EXPECT_TRUE(HardwareIstDirectX());
  EXPECT_TRUE(HardwareImFenster(true));
  HardwareEinstellungen.ImFenster = false;
  EXPECT_FALSE(HardwareImFenster(true));
  EXPECT_TRUE(HardwareImFenster(false));

  static bool gemeldet = true;
  static int meldungen = 0;
  HardwareImFensterMeldungSetzen([](bool imFenster) { gemeldet = imFenster; ++meldungen; });
  const int inits = b.dxInits;
  EXPECT_TRUE(HardwareEinstellungenAnwenden(true));
  EXPECT_EQ(b.dxInits, inits + 1);
  EXPECT_EQ(meldungen, 1);
  EXPECT_FALSE(gemeldet);
  EXPECT_TRUE(HardwareEinstellungenAnwenden(false));
  EXPECT_EQ(meldungen, 1);
  HardwareImFensterMeldungSetzen(nullptr);
  EXPECT_EQ(HardwarePuffer(), &b.dxPuffer);
}

TEST(DisplayModi, Suchen) {
  const tDisplayModus liste[] = {{800, 600, 16}, {800, 600, 32}, {1024, 768, 16}};
  struct Fall {
    tDisplayModus gewuenscht;
    int32_t index;
  };
  const Fall faelle[] = {
      {{800, 600, 32}, 1}, {{800, 600, 24}, 1}, {{800, 600, 16}, 0}, {{640, 480, 16}, -1},
      {{1024, 768, 8}, 2}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.gewuenscht.Bits + f.gewuenscht.Breite);
    EXPECT_EQ(DirectXModusSuchen(liste, 3, f.gewuenscht), f.index);
  }
  EXPECT_EQ(DirectXModusSuchen(nullptr, 3, {800, 600, 16}), -1);
  EXPECT_EQ(DirectXModusIndex(liste, 0, {800, 600, 16}), -1);
  const tDisplayModus fremd[] = {{801, 601, 16}, {801, 601, 32}};
  EXPECT_EQ(DirectXModusIndex(fremd, 2, {640, 480, 16}), 0);  // nor the screen: the first
  const tDisplayModus schirm[] = {{1, 1, 1}, {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 16}};
  EXPECT_EQ(DirectXModusIndex(schirm, 2, {640, 480, 16}), 1);
}

TEST_F(Hardware, DirectXModusWaehlen) {
  Mit(false, true);
  DirectXModusWaehlen(true, {800, 600, 24});
  ASSERT_EQ(b.modusWahl.size(), 1u);
  EXPECT_EQ(b.modusWahl[0], std::make_pair(1, 1));
  DirectXModusWaehlen(false, {1024, 768, 16});
  ASSERT_EQ(b.modusWahl.size(), 2u);
  EXPECT_EQ(b.modusWahl[1], std::make_pair(0, 1));  // windowed, the old index kept
  EXPECT_EQ(DirectXModusGewaehlt(), 1);
  DirectXModusWaehlen(true, {1024, 768, 16});
  EXPECT_EQ(b.modusWahl[2], std::make_pair(1, 2));

  tDisplayModus* liste = nullptr;
  int32_t anzahl = 0;
  ASSERT_TRUE(DirectXModusListe(1, liste, anzahl));
  ASSERT_EQ(anzahl, 3);
  EXPECT_NE(liste, b.modi);  // a copy of the caller's own
  EXPECT_EQ(liste[2].Breite, 1024);
  DirectXModusListeFreigeben(liste);

  // Switching on in full screen selects the settings' mode before the display opens.
  HardwareEinstellungen.Breite = 800;
  HardwareEinstellungen.Hoehe = 600;
  HardwareEinstellungen.BPS = 16;
  EXPECT_TRUE(HardwareAnzeigeAnAus(true, true, nullptr));
  EXPECT_EQ(b.modusWahl.back(), std::make_pair(1, 0));
  EXPECT_EQ(b.anzeige.back(), 1);
  EXPECT_TRUE(HardwareAnzeigeAnAus(false, false, nullptr));
  EXPECT_EQ(b.anzeige.back(), 0);
}

TEST_F(Hardware, NutzungsstapelHat32Ebenen) {
  Mit(true, true);
  HardwareNutzungSetzen(false, false);
  b.nutzung.clear();
  VooDooNutzungMerken(true);
  ASSERT_EQ(b.nutzung.size(), 1u);
  EXPECT_EQ(b.nutzung[0], std::make_pair(1, 1));
  VooDooNutzungMerken(true);  // same state: saved, not switched
  EXPECT_EQ(b.nutzung.size(), 1u);
  for (int i = 2; i < HardwareNutzungTiefe; ++i) VooDooNutzungMerken(i % 2 == 0);
  EXPECT_EQ(VooDooNutzungGespeichert(), 32);
  const bool zuletzt = HardwareNutzung();
  const size_t aufrufe = b.nutzung.size();
  VooDooNutzungMerken(!zuletzt);  // the 33rd: ignored, no switch
  EXPECT_EQ(VooDooNutzungGespeichert(), 32);
  EXPECT_EQ(b.nutzung.size(), aufrufe);
  EXPECT_EQ(HardwareNutzung(), zuletzt);
  for (int i = 0; i < HardwareNutzungTiefe; ++i) VooDooNutzungZurueck();
  EXPECT_EQ(VooDooNutzungGespeichert(), 0);
  EXPECT_FALSE(HardwareNutzung());
  EXPECT_EQ(b.nutzung.back(), std::make_pair(0, 0));
  const size_t ende = b.nutzung.size();
  VooDooNutzungZurueck();  // nothing saved: nothing happens
  EXPECT_EQ(b.nutzung.size(), ende);
  EXPECT_TRUE(HardwareNutzungErneuern());
  EXPECT_EQ(b.nutzung.back(), std::make_pair(0, 0));
}

TEST_F(Hardware, EinAusMitDemProgrammschalter) {
  Mit(false, true);
  EXPECT_TRUE(HardwareEinAus(false));
  EXPECT_TRUE(b.nutzung.empty());
  HardwareSchalter = false;
  EXPECT_TRUE(HardwareEinAus(true));
  EXPECT_TRUE(HardwareAn());
  EXPECT_EQ(b.nutzung.back(), std::make_pair(1, 0));
  const size_t n = b.nutzung.size();
  EXPECT_TRUE(HardwareEinAus(true));
  EXPECT_EQ(b.nutzung.size(), n);
  EXPECT_TRUE(HardwareEinAus(false));
  EXPECT_FALSE(HardwareAn());
  EXPECT_EQ(b.nutzung.back(), std::make_pair(0, 0));
}

TEST_F(Hardware, EinstellungenWerdenBegrenztGelesen) {
  tTestEinstellungen ini("ovrender_hardware.ini");
  HardwareSchnittstelleSetzen(nullptr);
  ini.Setzen("Virtual Reality", "Breite", "100");
  ini.Setzen("Virtual Reality", "H\xF6he", "9000");
  ini.Setzen("Virtual Reality", "BPS", "64");
  ini.Setzen("Virtual Reality", "Hardware", "5");
  ini.Setzen("Virtual Reality", "Im Fenster", "0");
  INIAbschnittTextSetzen("Anderes");
  HardwareEinstellungenVorbereiten();
  const tHardwareEinstellungen& e = HardwareEinstellungen;
  EXPECT_EQ(e.Breite, 240);
  EXPECT_EQ(e.Hoehe, 8192);
  EXPECT_EQ(e.BPS, 32);
  EXPECT_EQ(e.Art, 1);  // clamped to 1; neither kind there: unchanged
  EXPECT_FALSE(e.ImFenster);
  EXPECT_FALSE(e.ExtraMonitor);
  EXPECT_STREQ(INIAbschnitt(), "Anderes");

  ini.Setzen("Virtual Reality", "BPS", "1");
  ini.Setzen("Virtual Reality", "Hardware", "-3");
  ini.Setzen("Virtual Reality", "Breite", nullptr);
  Mit(true, false);
  HardwareEinstellungenVorbereiten();
  EXPECT_EQ(e.BPS, 4);
  EXPECT_EQ(e.Art, 0);
  EXPECT_EQ(e.Breite, GetSystemMetrics(SM_CXSCREEN) < 240 ? 240 : GetSystemMetrics(SM_CXSCREEN));

  HardwareEinstellungenSchreiben(e);
  EXPECT_EQ(ini.Lesen("Virtual Reality", "Hardware"), "0");
  EXPECT_EQ(ini.Lesen("Virtual Reality", "BPS"), "4");
}

namespace {
constexpr const char* kTestSchluessel = "Software\\Orvan Tests\\render_tests\\DirectX";

void SchluesselLoeschen() { RegDeleteKeyA(HKEY_CURRENT_USER, kTestSchluessel); }

void GewarntSetzen(DWORD wert) {
  HKEY k = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kTestSchluessel, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                            &k, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(k, "Gewarnt", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&wert), sizeof wert);
  RegCloseKey(k);
}

DWORD Gewarnt() {
  DWORD wert = 0xFFFF, groesse = sizeof wert;
  if (RegGetValueA(HKEY_CURRENT_USER, kTestSchluessel, "Gewarnt", RRF_RT_REG_DWORD, nullptr, &wert,
                   &groesse) != ERROR_SUCCESS)
    return 0xDEAD;
  return wert;
}

struct Warnungen : Hardware {
  tMeldungsprotokoll protokoll;
  void SetUp() override {
    Hardware::SetUp();
    HardwareSchnittstelleSetzen(nullptr);
    SchluesselLoeschen();
    HardwareWarnSchluesselSetzen(kTestSchluessel);
    MeldungenUnterdruecken();
    protokoll.Einschalten();
  }
  void TearDown() override {
    protokoll.Ausschalten();
    MeldungenZulassen();
    HardwareWarnSchluesselSetzen(nullptr);
    SchluesselLoeschen();
    Hardware::TearDown();
  }
};
}  // namespace

TEST_F(Warnungen, DirectXFehltEinmalProLaufUndEinmalUeberhaupt) {
  GewarntSetzen(2);
  DirectXFehlendWarnen();
  ASSERT_EQ(protokoll.Zeilen().size(), 1u);
  const std::string& text = protokoll.Zeilen()[0];
  EXPECT_EQ(text.rfind("Ihr Rechner verf\xFCgt nicht \xFC" "ber eine zu DirectX 9", 0), 0u);
  EXPECT_NE(text.find("erscheint im Men\xFC \"Optionen/Programm\" der Men\xFCpunkt "
                      "\"Hardwarebeschleunigung...\", mit dessen Hilfe"),
            std::string::npos);
  EXPECT_NE(text.find("vornehmen.\nFalls"), std::string::npos);
  EXPECT_EQ(Gewarnt(), 3u);
  DirectXFehlendWarnen();
  EXPECT_EQ(protokoll.Zeilen().size(), 1u);
  HardwareSchnittstelleSetzen(nullptr);  // as in a new run
  DirectXFehlendWarnen();
  EXPECT_EQ(protokoll.Zeilen().size(), 1u);  // the mark is there
  EXPECT_EQ(Gewarnt(), 3u);
}

TEST_F(Warnungen, FehlenderWertWirdAngelegt) {
  DirectXFehlendWarnen();
  EXPECT_EQ(protokoll.Zeilen().size(), 1u);
  EXPECT_EQ(Gewarnt(), 1u);
}

TEST_F(Warnungen, HardwareBenutztSichertDieEinstellungenBisZumErstenBild) {
  tTestEinstellungen ini("ovrender_warnung.ini");
  HardwareEinstellungen.ImFenster = true;
  HardwareBenutztWarnen();
  ASSERT_EQ(protokoll.Zeilen().size(), 1u);
  const std::string& text = protokoll.Zeilen()[0];
  EXPECT_NE(text.find("im Reiter \"Hardwarebeschleunigung\" des Dialogs \"Durchwandern/3D Hardware\" das"),
            std::string::npos);
  EXPECT_NE(text.find(" im Men\xFC \"Optionen\". Sollte es"), std::string::npos);
  const std::string ende = "nicht der richtige Treiber f\xFCr das Betriebssystem installiert";
  ASSERT_GE(text.size(), ende.size());
  EXPECT_EQ(text.substr(text.size() - ende.size()), ende);
  EXPECT_EQ(Gewarnt(), 2u);
  EXPECT_TRUE(HardwareSicherungScharf());
  EXPECT_EQ(ini.Lesen("Virtual Reality", "Im Fenster"), "0");
  EXPECT_TRUE(HardwareEinstellungen.ImFenster);
  HardwareSicherungAufheben();
  EXPECT_FALSE(HardwareSicherungScharf());
  EXPECT_NE(ini.Lesen("Virtual Reality", "Im Fenster"), "0");
  ini.Setzen("Virtual Reality", "Im Fenster", "0");
  HardwareSicherungAufheben();  // disarmed: writes nothing
  EXPECT_EQ(ini.Lesen("Virtual Reality", "Im Fenster"), "0");
  HardwareBenutztWarnen();  // asked this run already
  EXPECT_EQ(protokoll.Zeilen().size(), 1u);
}
