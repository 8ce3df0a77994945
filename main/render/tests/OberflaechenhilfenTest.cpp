// The surface pipette's state and settings, its dialog, ending the views' interaction states,
// ray light for one segment and the tab-control wrappers.
#include <gtest/gtest.h>

#include <vector>

#include "MBManager.h"
#include "Oberflaechenhilfen.h"
#include "Programmzustand.h"
#include "RayLight.h"
#include "RenderTestHilfen.h"

namespace {

struct Pipettentest : ::testing::Test {
  tTestEinstellungen einstellungen{"OberflaechenhilfenTest.ini"};
  void SetUp() override { PipetteVergessen(); }
  void TearDown() override { PipetteVergessen(); }
};

TEST_F(Pipettentest, GespeicherterModusWirdBegrenzt) {
  struct Fall {
    const char* gespeichert;
    uint8_t modus;
  };
  const Fall faelle[] = {{"7", 2}, {"-1", 0}, {"1", 1}, {"quatsch", 0}};
  for (const Fall& f : faelle) {
    einstellungen.Setzen("Pipette", "Übertragen", f.gespeichert);
    PipetteVergessen();
    PipetteInitialisieren();
    EXPECT_EQ(PipettenModus(), f.modus) << f.gespeichert;
  }
}

TEST_F(Pipettentest, MaterialmodusBehaeltDieFlaeche) {
  einstellungen.Setzen("Pipette", "Übertragen", "1");
  PipetteInitialisieren();
  const tOberflaechenDaten vorher = Pipette().Flaeche;
  matTyp m{};
  m.diffuse[0] = 0.25f;
  m.texIndex = 4;
  tOberflaechenDaten neu;
  neu.Drehung = 1.5f;
  neu.Textur = 9;
  PipetteSetzen(m, nullptr, neu);
  EXPECT_FLOAT_EQ(Pipette().Material.diffuse[0], 0.25f);
  EXPECT_FLOAT_EQ(Pipette().Flaeche.Drehung, vorher.Drehung);
  matTyp geholt{};
  tTextur* textur = reinterpret_cast<tTextur*>(1);
  PipetteHolen(geholt, textur);
  EXPECT_EQ(textur, nullptr);
  EXPECT_EQ(geholt.texIndex, 4);

  // In texture mode the material stays and the surface is taken.
  PipetteModusSetzen(kPipetteTextur);
  matTyp anderes{};
  anderes.diffuse[0] = 0.75f;
  PipetteSetzen(anderes, nullptr, neu);
  EXPECT_FLOAT_EQ(Pipette().Material.diffuse[0], 0.25f);
  EXPECT_FLOAT_EQ(Pipette().Flaeche.Drehung, 1.5f);
  EXPECT_EQ(Pipette().Flaeche.Textur, 0);  // no texture given: no index
}

TEST_F(Pipettentest, SpeichernUndWiederLesen) {
  PipetteInitialisieren();
  PipetteModusSetzen(kPipetteBeides);
  matTyp m{};
  m.diffuse[2] = 0.5f;
  m.Oe = 12.0f;
  m.texIndex = -1;
  m.Bits = 0x80000001u;
  tOberflaechenDaten f;
  f.xRaport = 2.5f;
  f.facettieren = 1;
  PipetteSetzen(m, nullptr, f);
  PipetteSpeichern();

  PipetteVergessen();
  PipetteInitialisieren();
  EXPECT_EQ(PipettenModus(), kPipetteBeides);
  uint8_t a[kMaterialsatzGroesse], b[kMaterialsatzGroesse];
  MaterialsatzKodieren(m, a);
  MaterialsatzKodieren(Pipette().Material, b);
  EXPECT_EQ(0, memcmp(a, b, sizeof a));
  EXPECT_FLOAT_EQ(Pipette().Flaeche.xRaport, 2.5f);
  EXPECT_EQ(Pipette().Flaeche.facettieren, 1);

  // A damaged record keeps the defaults.
  einstellungen.Setzen("Pipette", "Material", "12AB");
  PipetteVergessen();
  PipetteInitialisieren();
  EXPECT_FLOAT_EQ(Pipette().Material.diffuse[0], 1.0f);
  EXPECT_EQ(Pipette().Material.texIndex, -1);
}

TEST_F(Pipettentest, DialogWaehltTexturUndMaterial) {
  PipetteInitialisieren();
  ASSERT_EQ(PipettenModus(), kPipetteTextur);
  // The dialog runs modally; a timer of its loop picks "Textur und Material" and presses OK.
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
    HWND dlg = FindWindowA(nullptr, "Pipetteneigenschaften");
    if (!dlg) return;
    KillTimer(nullptr, id);
    SendDlgItemMessageA(dlg, 772, BM_CLICK, 0, 0);
    SendMessageA(dlg, WM_COMMAND, IDOK, 0);
  });
  EXPECT_TRUE(PipetteDialog(nullptr));
  KillTimer(nullptr, timer);
  EXPECT_EQ(PipettenModus(), kPipetteBeides);
  EXPECT_EQ(einstellungen.Lesen("Pipette", "Übertragen"), "2");
}

TEST(Oberflaechenhilfen, CursorRessourcen) {
  for (int id : {772, 773, 774, 775, 776, 777})
    EXPECT_NE(LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)), nullptr) << id;
}

struct tHauptfensterAttrappe : tHauptfensterDienste {
  int pipette = 0, pinsel = 0;
  void ToggleGM(int32_t) override {}
  void ArbeitsmodusWechseln(uint8_t) override {}
  void AMKnoepfeAktualisieren() override {}
  void UpdateUndoRedo() override {}
  void GebaeudeRotierenUm(bool, float) override {}
  void* MBManagerFenster() override { return nullptr; }
  void PipettenknoepfeDruecken() override { ++pipette; }
  void RayLightPinselknopfDruecken() override { ++pinsel; }
};

TEST(Oberflaechenhilfen, InteraktionenBeenden) {
  tHauptfensterAttrappe fenster;
  tViewEingabe& e = ViewEingabe();
  e.Mausmodus = 3;
  EXPECT_FALSE(PipetteBeenden());  // no main window
  HauptfensterDiensteSetzen(&fenster);
  struct Fall {
    int32_t modus;
    bool pipette, pinsel;
  };
  const Fall faelle[] = {{3, true, false}, {4, true, false}, {5, false, true}, {9, false, false}};
  for (const Fall& f : faelle) {
    e.Mausmodus = f.modus;
    EXPECT_EQ(PipetteBeenden(), f.pipette) << f.modus;
    EXPECT_EQ(RayLightPinselBeenden(), f.pinsel) << f.modus;
    EXPECT_EQ(e.Mausmodus, f.pipette || f.pinsel ? 0 : f.modus);
  }
  EXPECT_EQ(fenster.pipette, 2);
  EXPECT_EQ(fenster.pinsel, 1);
  HauptfensterDiensteSetzen(nullptr);
  e.Mausmodus = 0;
}

struct tAnsichtenAttrappe : tRayLightAnsichten {
  tMBManager* aktuell = nullptr;
  std::vector<int32_t> wertBeimEinschalten;
  std::vector<tMBManager*> AktiveManager() override { return {}; }
  void RayLightAus(tMBManager*, bool) override {}
  tMBManager* Aktueller3DManager() override { return aktuell; }
  void RayLightEin(tMBManager*) override { wertBeimEinschalten.push_back(RayLightSegmentWert()); }
};

TEST(Oberflaechenhilfen, RayLightFuerEinSegment) {
  tAnsichtenAttrappe ansichten;
  RayLightAnsichtenSetzen(&ansichten);
  auto* segment = reinterpret_cast<tkvSegment*>(0x40);
  ansichten.aktuell = reinterpret_cast<tMBManager*>(0x80);
  RayLightFuerSegment(0, 0, segment);  // nothing asked
  EXPECT_TRUE(ansichten.wertBeimEinschalten.empty());
  RayLightFuerSegment(0, 7, segment);  // b stands in for a
  RayLightFuerSegment(3, 7, segment);
  EXPECT_EQ(ansichten.wertBeimEinschalten, (std::vector<int32_t>{7, 3}));
  EXPECT_EQ(RayLightSegmentWert(), 0);  // the request is cleared again
  EXPECT_EQ(RayLightSegment(), nullptr);
  ansichten.aktuell = nullptr;  // no 3D view: nothing
  RayLightFuerSegment(5, 0, segment);
  EXPECT_EQ(ansichten.wertBeimEinschalten.size(), 2u);
  RayLightAnsichtenSetzen(nullptr);
}

TEST(Oberflaechenhilfen, Tabs) {
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TAB_CLASSES};
  InitCommonControlsEx(&icc);
  HWND tab = CreateWindowExA(0, WC_TABCONTROLA, "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(tab, nullptr);
  char texte[3][16] = {"Konstruktion", "3D-Ansicht", "Info"};
  for (char* t : texte) {
    TCITEMA eintrag{};
    eintrag.mask = TCIF_TEXT;
    eintrag.pszText = t;
    const int32_t ende = TabAnzahl(tab);
    EXPECT_EQ(TabEinfuegen(tab, ende, eintrag), ende);
  }
  EXPECT_EQ(TabAnzahl(tab), 3);
  EXPECT_EQ(TabWaehlen(tab, 2), 0);
  EXPECT_EQ(TabAktuell(tab), 2);
  RECT r{0, 0, 300, 200};
  TabRechtAnpassen(tab, false, r);
  EXPECT_GT(r.top, 0);  // the display area lies below the tabs
  HIMAGELIST bilder = ImageList_Create(16, 16, ILC_COLOR24, 1, 1);
  EXPECT_FALSE(TabBilderSetzen(tab, bilder));
  EXPECT_TRUE(TabBilderSetzen(tab, nullptr));
  ImageList_Destroy(bilder);
  DestroyWindow(tab);
}

}  // namespace
