// The 3D preview window: visible only with an open project in construction mode, closing hides
// it, refresh requests coalesce, and its place comes from the settings store once per run.
#include <gtest/gtest.h>
#include <windows.h>

#include "EinfacheFenster.h"
#include "Owl.h"
#include "Programmzustand.h"
#include "RenderTestHilfen.h"
#include "Renderhilfen.h"
#include "Vorschau3D.h"

namespace vorschau3d_test {

bool gOffen = true;
int gKnopf = -1;
tK3DPreviewUmgebung Umgebung() {
  tK3DPreviewUmgebung u;
  u.ProjektOffen = [] { return gOffen; };
  u.KnopfSetzen = [](bool an) { gKnopf = an ? 1 : 0; };
  return u;
}
const tK3DPreviewUmgebung kUmgebung = Umgebung();

// Runs the messages posted to the window, as the main loop would.
void Pumpen() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
}

struct Vorschau3DFixture : ::testing::Test {
  tTestEinstellungen ini{"vorschau3d_test.ini"};
  void SetUp() override {
    EinfacheFensterInitialisieren();
    PreviewerKlassenRegistrieren();
    LichterAnlegen();
    gOffen = true, gKnopf = -1;
    Arbeitsmodus = 0;
    K3DPreviewUmgebungSetzen(&kUmgebung);
  }
  void TearDown() override {
    K3DPreviewFreigeben();
    K3DPreviewUmgebungSetzen(nullptr);
    LichterLoeschen();
  }
};

}  // namespace vorschau3d_test

using Vorschau3DTest = vorschau3d_test::Vorschau3DFixture;
namespace v3t = vorschau3d_test;

TEST_F(Vorschau3DTest, ShowsOnlyWithAnOpenProjectInConstruction) {
  ASSERT_TRUE(K3DPreviewAnlegen());
  tK3DPreview* p = K3DPreview();
  ASSERT_NE(p->dasFenster, nullptr);
  ASSERT_NE(p->dasFenster->derPreviewer, nullptr) << "the dialog made its previewer control";
  EXPECT_TRUE(p->dasFenster->derPreviewer->Gueltig());
  EXPECT_TRUE(IsWindowVisible(p->dasFenster->WindowHandle));
  Arbeitsmodus = 1;
  K3DPreviewSichtbarkeitTesten();
  EXPECT_FALSE(IsWindowVisible(p->dasFenster->WindowHandle));
  EXPECT_TRUE(K3DPreviewSollSichtbarSein());
  Arbeitsmodus = 0;
  K3DPreviewToggle();  // off
  EXPECT_FALSE(K3DPreviewSollSichtbarSein());
  v3t::gOffen = false;
  K3DPreviewToggle();  // on again, but without a project it stays hidden and the button goes up
  EXPECT_FALSE(IsWindowVisible(p->dasFenster->WindowHandle));
  EXPECT_FALSE(K3DPreviewSollSichtbarSein());
  EXPECT_EQ(v3t::gKnopf, 0);
}

TEST_F(Vorschau3DTest, ClosingHidesAndTheToggleBringsItBackInPlace) {
  ASSERT_TRUE(K3DPreviewAnlegen());
  tK3DPreview* p = K3DPreview();
  HWND w = p->dasFenster->WindowHandle;
  MoveWindow(w, 40, 50, 300, 250, TRUE);
  SendMessageA(w, WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(w));
  EXPECT_FALSE(IsWindowVisible(w));
  EXPECT_EQ(v3t::gKnopf, 0);
  K3DPreviewToggle();
  EXPECT_TRUE(IsWindowVisible(w));
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.top, 50);
}

TEST_F(Vorschau3DTest, RefreshRequestsCoalesceIntoOneRedraw) {
  ASSERT_TRUE(K3DPreviewAnlegen());
  v3t::Pumpen();
  tkvObjektPreviewer* previewer = K3DPreview()->dasFenster->derPreviewer;
  const int32_t vorher = previewer->Zeichnungen();
  for (int i = 0; i < 3; ++i) K3DPreviewAktualisieren();
  v3t::Pumpen();
  EXPECT_EQ(previewer->Zeichnungen(), vorher + 1);
}

TEST_F(Vorschau3DTest, TheStoredPlaceIsReadOncePerRun) {
  ini.Setzen("3D-Preview", "Left", "70");
  ini.Setzen("3D-Preview", "Top", "80");
  ini.Setzen("3D-Preview", "Right", "370");
  ini.Setzen("3D-Preview", "Bottom", "330");
  ASSERT_TRUE(K3DPreviewAnlegen());
  tK3DPreview* p = K3DPreview();
  RECT r;
  GetWindowRect(p->dasFenster->WindowHandle, &r);
  EXPECT_EQ(r.left, 70);
  EXPECT_EQ(r.bottom, 330);
  MoveWindow(p->dasFenster->WindowHandle, 10, 20, 300, 250, TRUE);
  p->FensterLoeschen();  // remembered and written
  EXPECT_EQ(ini.Lesen("3D-Preview", "Left"), "10");
  ini.Setzen("3D-Preview", "Left", "500");
  ASSERT_TRUE(p->FensterErzeugen());
  GetWindowRect(p->dasFenster->WindowHandle, &r);
  EXPECT_EQ(r.left, 10) << "later windows of the run take the remembered place";
}

TEST(Vorschau3DPlugIn, ASingularMatrixLeavesTheIdentity) {
  tPreviewPlugIn plugIn;
  tMatrix44 null = MatrixEinheit;
  null.m[0][0] = 0;  // flattens x: no inverse
  plugIn.TransformiereGlobal(MatrixEinheit, null);
  EXPECT_TRUE(MatrixIstEinheit(plugIn.Inverse));
  tMatrix44 verschiebung = MatrixEinheit;
  verschiebung.m[3][0] = 2;
  verschiebung.m[3][3] = 1;
  plugIn.TransformiereGlobal(MatrixEinheit, verschiebung);
  EXPECT_FLOAT_EQ(plugIn.Inverse.m[3][0], -2);
  tV3 mi{}, ma{};
  plugIn.UpdateMinMax(true, mi, ma);  // no view manager: the box stays
  EXPECT_FLOAT_EQ(ma.x, 0);
}
