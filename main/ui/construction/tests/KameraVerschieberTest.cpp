// Cameras in the construction plan: picked under the press, dragged by the part that lies there,
// changed as one undo step when released in the window, left alone when released outside.
#include <cmath>

#include "KameraVerschieber.h"
#include "Kameras.h"
#include "PlanTestRahmen.h"

namespace kameraverschieber_test {

using plantest::PlanFixture;

struct KameraFixture : PlanFixture {
  tKonstKamera* kamera = nullptr;
  uint8_t alterModus = 0;
  void SetUp() override {
    PlanFixture::SetUp();
    Selektieren();
    alterModus = ProjektArbeitsmodus;
    ProjektArbeitsmodus = 0;
    AnzeigeSchalter |= kSchalterKameras;
    // Eye (2, 3) looking along +x at (6, 3): the view plane's corners lie at y 3 +- 1.865.
    Kameradaten k;
    k.Auge = {2, 3, 1.6f};
    k.Ziel = {6, 3, 1.6f};
    k.Distanz = 4;
    tGlobaleKamerasImpl* liste = GlobaleKameras();
    ASSERT_NE(liste, nullptr);
    kamera = new tKonstKamera(liste, 1, k, "Terrasse");
    liste->Insert(kamera);
  }
  void TearDown() override {
    // The undo steps of the drags refer to the camera.
    UndoschritteFreigeben();
    GlobaleKameras()->MitProjektLoeschen();
    ProjektArbeitsmodus = alterModus;
    PlanFixture::TearDown();
  }
  Kameradaten Viewing() const {
    Kameradaten k;
    kamera->dasViewing(k);
    return k;
  }
};

struct tZug {
  const char* was;
  tV2 von, nach;
  tV2 auge, ziel;
  float tanHalb;
};

TEST_F(KameraFixture, EachPartUnderThePressDragsItsOwnWay) {
  const float t = 0.4663f;
  const tZug zuege[] = {
      {"left edge behind the eye on its own side: 150 degrees", {4, 3.93f}, {1, 5}, {2, 3}, {6, 3}, std::tan(1.3089969f)},
      {"left edge behind the eye on the other side: the narrowest", {4, 3.93f}, {1, 1}, {2, 3}, {6, 3}, std::tan(0.005f)},
      {"eye turned about the target at its plan distance", {2, 3}, {2, 6}, {2.8f, 5.4f}, {6, 3}, t},
      {"the whole camera moved with the press point", {5, 3}, {6, 2}, {3, 2}, {7, 2}, t},
  };
  const Kameradaten vorher = Viewing();
  for (const tZug& z : zuege) {
    SCOPED_TRACE(z.was);
    kamera->NeuesViewing(vorher);
    const int32_t schritte = DieUndoschritte()->Count;
    Ziehen(z.von, z.nach);
    EXPECT_EQ(M()->Zustand & kMBVerschieben, 0);
    EXPECT_FALSE(kamera->TemporaerAus);
    const Kameradaten k = Viewing();
    EXPECT_NEAR(k.Auge.x, z.auge.x, 1e-3f);
    EXPECT_NEAR(k.Auge.y, z.auge.y, 1e-3f);
    EXPECT_NEAR(k.Ziel.x, z.ziel.x, 1e-3f);
    EXPECT_NEAR(k.Ziel.y, z.ziel.y, 1e-3f);
    EXPECT_NEAR(k.TanHalb, z.tanHalb, 1e-3f * z.tanHalb);
    EXPECT_EQ(DieUndoschritte()->Count, schritte + 1);
  }
  // The last drag is taken back as one step.
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_NEAR(Viewing().Auge.x, 2, 1e-4f);
  EXPECT_NEAR(Viewing().Ziel.x, 6, 1e-4f);
}

TEST_F(KameraFixture, ReleasedOutsideLeavesTheCamera) {
  const int32_t schritte = DieUndoschritte()->Count;
  Bewegen({4, 3.93f});
  SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, Pos({4, 3.93f}));
  Bewegen({2, 5}, MK_LBUTTON);
  ASSERT_NE(M()->Zustand & kMBVerschieben, 0);
  EXPECT_TRUE(kamera->TemporaerAus) << "the mover draws the camera while it drags it";
  Bewegen({1, 5}, MK_LBUTTON);
  SendMessageA(Client(), WM_LBUTTONUP, 0, MAKELPARAM(5000, 5000));
  EXPECT_FALSE(kamera->TemporaerAus);
  EXPECT_NEAR(Viewing().TanHalb, 0.4663f, 1e-4f);
  EXPECT_EQ(DieUndoschritte()->Count, schritte);
}

TEST_F(KameraFixture, HitCodesChooseTheMover) {
  struct tFall {
    uint8_t frustum, symbol;
    bool erwartet;
  };
  const tFall faelle[] = {{1, 0, true}, {2, 0, true}, {3, 0, true}, {4, 0, true}, {5, 0, true}, {6, 0, true},
                          {0, 3, true}, {0, 4, true}, {0, 1, false}, {0, 2, false}, {0, 0, false}, {7, 0, false}};
  for (const tFall& f : faelle) {
    SCOPED_TRACE(static_cast<int>(f.frustum) * 10 + f.symbol);
    kamera->FrustumTreffer = f.frustum;
    kamera->SymbolTreffer = f.symbol;
    tKameraVerschieber* v = KameraVerschieberBestimmen(M(), M()->WeltNachPixel({3, 3}), kamera);
    EXPECT_EQ(v != nullptr, f.erwartet);
    if (v) {
      EXPECT_TRUE(kamera->TemporaerAus);
      v->Abbrechen();
    }
    delete v;
    EXPECT_FALSE(kamera->TemporaerAus);
  }
  EXPECT_EQ(KameraVerschieberBestimmen(M(), {0, 0}, nullptr), nullptr);
}

}  // namespace kameraverschieber_test
