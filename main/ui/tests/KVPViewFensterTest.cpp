// A view window's own behaviour: overlays of macros after each paint, locked keys, the red frame
// around the client, display modes and the kind chosen from the bar.
#include <gtest/gtest.h>

#include "AnwendungSchliessen.h"
#include "Einstellungen.h"
#include "FwMeldungen.h"
#include "Hauptfenster.h"
#include "KVPView.h"
#include "Meldungsprotokoll.h"
#include "Programmstart.h"
#include "Programmzustand.h"
#include "TestEinstellungen.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> gOverlayAufrufe;
void ProtokollOverlay(int32_t daten, const tOverlayAufruf& a) {
  gOverlayAufrufe.push_back(std::to_string(daten) + ":" + std::to_string(a.Gruppe) + "/" + std::to_string(a.Unterindex));
}
void WerfendesOverlay(int32_t, const tOverlayAufruf&) { throw 1; }

std::vector<std::pair<int32_t, int32_t>> gEreignisse;
int32_t EreignisAufzeichnen(int32_t handle, int32_t bits) {
  gEreignisse.push_back({handle, bits});
  return 1;
}

struct ViewFensterFixture : ::testing::Test {
  std::string ini = TempDatei("orvanplus_viewfenster.ini");
  tKVPApplication* app = nullptr;
  tKVPView* view = nullptr;
  void SetUp() override {
    MeldungenUnterdruecken();
    FrischeEinstellungen(ini);
    app = new tKVPApplication();
    auto* haupt = dynamic_cast<tKVPBasisFenster*>(app->MainWindow);
    ASSERT_NE(haupt, nullptr);
    view = dynamic_cast<tKVPView*>(haupt->NeueView(0));
    ASSERT_NE(view, nullptr);
    gOverlayAufrufe.clear();
  }
  void TearDown() override {
    OverlayRegistrieren(nullptr, 0, 0, nullptr);
    OverlayRegistrieren(nullptr, 2, 0, nullptr);
    GlobaleTastensperre().Sperren(false, 0, 255);
    AnwendungSchliessen(app);
    EinstellungenBeenden(ini);
    MeldungenZulassen();
  }
};

TEST_F(ViewFensterFixture, OverlaysRunGlobalFirstThenTheViewsOwn) {
  view->Status.Art = 0;
  EXPECT_FALSE(OverlayRegistrieren(view, 3, 1, ProtokollOverlay));
  ASSERT_TRUE(OverlayRegistrieren(nullptr, 0, 1, ProtokollOverlay));
  ASSERT_TRUE(OverlayRegistrieren(view, 0, 2, ProtokollOverlay));
  ASSERT_TRUE(OverlayRegistrieren(view, 2, 3, ProtokollOverlay));  // another group: not called for a plan
  tZeichenauftrag auftrag;
  view->PostPaintClient(auftrag);
  EXPECT_EQ(gOverlayAufrufe, (std::vector<std::string>{"1:0/0", "2:0/0"}));
  // A perspective with a section calls group 2, sub-index 6; a failing overlay is passed over.
  gOverlayAufrufe.clear();
  view->Status.Art = 2, view->Status.PerspektiveMitSchnitt = 1;
  ASSERT_TRUE(OverlayRegistrieren(nullptr, 2, 9, WerfendesOverlay));
  view->PostPaintClient(auftrag);
  EXPECT_EQ(gOverlayAufrufe, (std::vector<std::string>{"3:2/6"}));
  // A print with its flag set draws as the plan outside furnishing mode.
  gOverlayAufrufe.clear();
  view->PostPrintClient(nullptr, RECT{}, true);
  EXPECT_EQ(gOverlayAufrufe, (std::vector<std::string>{"1:0/0", "2:0/0"}));
}

TEST_F(ViewFensterFixture, KeyLocksOfOneViewOrOfAll) {
  EXPECT_TRUE(view->TastaturSperren(true, 37, 40));
  EXPECT_TRUE(view->dasKBDIstGesperrt(VK_LEFT));
  auto* haupt = dynamic_cast<tKVPBasisFenster*>(app->MainWindow);
  auto* andere = dynamic_cast<tKVPView*>(haupt->NeueView(0));
  ASSERT_NE(andere, nullptr);
  EXPECT_FALSE(andere->dasKBDIstGesperrt(VK_LEFT));
  EXPECT_TRUE(GlobaleTastensperre().Sperren(true, 37, 40));
  EXPECT_TRUE(andere->dasKBDIstGesperrt(VK_LEFT));
  EXPECT_FALSE(view->TastaturSperren(true, 200, 256));
  // A locked key reaching the view is swallowed: no pan starts.
  SendMessageA(view->WindowHandle, WM_KEYDOWN, VK_LEFT, 0);
  EXPECT_EQ(view->TastaturPanRichtung, 0);
}

TEST_F(ViewFensterFixture, RedFrameNarrowsTheClientAndBlinks) {
  ShowWindow(view->WindowHandle, SW_SHOWNORMAL);
  ASSERT_NE(view->derClient, nullptr);
  RECT vorher, nachher;
  view->BerechneClientBereich(vorher);
  view->RotenRahmenAnAus(true, nullptr, true);
  EXPECT_TRUE(view->RoterRahmenAn);
  EXPECT_TRUE(view->RoterRahmenFarbig);
  view->BerechneClientBereich(nachher);
  EXPECT_EQ(nachher.left, vorher.left + 3);
  EXPECT_EQ(nachher.bottom, vorher.bottom - 3);
  HDC dc = GetDC(view->WindowHandle);
  view->MaleRotenRahmen(dc);
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 0, 0));
  // A tick turns the frame black; the next brings the colour back.
  SendMessageA(view->WindowHandle, WM_TIMER, kRoterRahmenTimer, 0);
  EXPECT_FALSE(view->RoterRahmenFarbig);
  EXPECT_EQ(GetPixel(dc, 1, 1), RGB(0, 0, 0));
  SendMessageA(view->WindowHandle, WM_TIMER, kRoterRahmenTimer, 0);
  EXPECT_TRUE(view->RoterRahmenFarbig);
  ReleaseDC(view->WindowHandle, dc);
  // The same state again changes nothing; off gives the client back.
  view->RoterRahmenFarbig = false;
  view->RotenRahmenAnAus(true, nullptr, true);
  EXPECT_FALSE(view->RoterRahmenFarbig);
  view->RotenRahmenAnAus(false, nullptr, false);
  view->BerechneClientBereich(nachher);
  EXPECT_EQ(nachher.left, vorher.left);
}

TEST_F(ViewFensterFixture, DisplayModesAndKinds) {
  view->Status.Art = 2;
  view->Status.DispPerspektive = 0;
  SendMessageA(view->WindowHandle, kWMkvDISPLAY, 0, 3);
  EXPECT_EQ(view->aktDispMode(), 3);
  SendMessageA(view->WindowHandle, kWMkvDISPLAY, 0, 9);  // above 5: index 0
  EXPECT_EQ(view->aktDispMode(), 0);
  SendMessageA(view->WindowHandle, kWMkvDISPLAYWire, 0, 1);
  EXPECT_EQ(view->aktDispMode(), 4);
  SendMessageA(view->WindowHandle, kWMkvDISPLAYWire, 0, 3);  // ignored
  EXPECT_EQ(view->aktDispMode(), 4);
  // The bar's perspective button with a section symbol, in a project without sections.
  SendMessageA(view->WindowHandle, kWMAnsicht, 0, 2);
  EXPECT_EQ(view->StatusAnsicht(), 5);
  EXPECT_EQ(view->Status.PlanUnterart, 1);
  SendMessageA(view->WindowHandle, kWMAnsicht, 2, 3);
  EXPECT_EQ(view->StatusAnsicht(), 2);
  EXPECT_EQ(view->Status.PerspektiveMitSchnitt, 0);
  // The caption: a custom title wins.
  view->SetzeFenstertitel("Meine Ansicht");
  char titel[64] = {};
  GetWindowTextA(view->WindowHandle, titel, sizeof titel);
  EXPECT_STREQ(titel, "Meine Ansicht");
}

TEST_F(ViewFensterFixture, MacrosHearOfChangesAndActivationOfTheView) {
  ConnSchnittstelleSetzen(EreignisAufzeichnen);
  const int32_t maske = SetzeEventMaske(kTypUniqueView, 0);
  tUniqueView* u = view->UniqueView();
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(view->UniqueView(), u);
  EXPECT_EQ(u->meineView, view);
  gEreignisse.clear();
  // Activation goes out whatever the mask says, and the mask's bypass is put back.
  u->NotifyActiveViewChanged();
  EXPECT_EQ(gEreignisse, (std::vector<std::pair<int32_t, int32_t>>{{u->EID.id, kEventAktiveViewGeaendert}}));
  EXPECT_FALSE(u->BenachrichtigungenAusgesetzt);
  // The view's own events pass the mask: sun and shadow raise bit 1 once it is subscribed.
  gEreignisse.clear();
  SendMessageA(view->WindowHandle, kWMkvSonne, 0, 2);
  EXPECT_TRUE(gEreignisse.empty());
  SetzeEventMaske(kTypUniqueView, kEventViewGeaendert);
  SendMessageA(view->WindowHandle, kWMkvSonne, 0, 1);
  EXPECT_EQ(gEreignisse, (std::vector<std::pair<int32_t, int32_t>>{{u->EID.id, kEventViewGeaendert}}));
  EXPECT_EQ(view->Status.SonneAus, 1);
  EXPECT_EQ(view->Status.Schatten, 0);
  SetzeEventMaske(kTypUniqueView, maske);
  ConnSchnittstelleSetzen(nullptr);
}

TEST_F(ViewFensterFixture, AMacrosStatusIsOnlyKeptOutsideFurnishingAndAScaledViewMoves) {
  EXPECT_FALSE(view->NeuerStatus(2, 3, true, 4, 0, true, false));
  EXPECT_EQ(view->StatusAnsicht(), 2);
  EXPECT_EQ(view->aktDispMode(), 3);
  EXPECT_EQ(view->Status.PerspektiveMitSchnitt, 1);
  EXPECT_EQ(view->Status.Schnitt, 4);
  EXPECT_EQ(view->Status.Schatten, 1);
  EXPECT_FALSE(view->NeuerStatus(9, 0, false, -1, 7, false, true));  // no kind 9: the kind stays
  EXPECT_EQ(view->StatusAnsicht(), 2);
  EXPECT_EQ(view->Status.SonneAus, 1);

  ShowWindow(view->WindowHandle, SW_RESTORE);
  MoveWindow(view->WindowHandle, 10, 20, 400, 100, TRUE);
  ASSERT_TRUE(view->Skalieren(false, 2.0f, 0.5f));
  RECT r;
  GetWindowRect(view->WindowHandle, &r);
  MapWindowPoints(nullptr, GetParent(view->WindowHandle), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.top, 40);
  EXPECT_EQ(r.right, 205);
  EXPECT_EQ(r.bottom, 240);
  // A maximised view keeps filling its frame: only its normal place is scaled.
  ShowWindow(view->WindowHandle, SW_MAXIMIZE);
  EXPECT_FALSE(view->Skalieren(false, 0.5f, 2.0f));
  WINDOWPLACEMENT wp{};
  wp.length = sizeof wp;
  GetWindowPlacement(view->WindowHandle, &wp);
  EXPECT_EQ(wp.rcNormalPosition.left, 10);
  EXPECT_EQ(wp.rcNormalPosition.bottom, 120);
}

}  // namespace
