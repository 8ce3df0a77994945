// The engine's hit tests in a perspective view: two plates, one in front of the other, placed
// in the engine world; clicks go through the view's message road.
#include <gtest/gtest.h>

#include <cmath>

#include "Objektpicken.h"
#include "ViewTestRahmen.h"
#include "kvManager.h"
#include "kvgenobj.h"

namespace objektpickentest {

// A plate in the plane y = const facing both ways, drawn by its own engine instance.
using viewtest::Platte;

// A view whose managers are the perspective manager of the program.
class PerspektivView : public tkvFenstermitParasiten {
 public:
  explicit PerspektivView(TWindowsObject* frame)
      : tkvFenstermitParasiten(frame, "Perspektive", ViewWeltDaten{}, ViewWeltDaten{}, ViewWeltDaten{},
                               viewtest::kSchnitte, nullptr, 2) {
    Fertigstellen();
  }
  int32_t aktuellerSchnitt() override { return 0; }

 protected:
  tMBManager* MBManagerErzeugen(uint8_t modus, uint8_t art) override {
    if (modus == 7) return nullptr;
    teineGanzeWelt* eigene = modus == 2 ? die3DWelt : (modus == 5 || modus == 6) ? dieSchnittWelten[0] : die2DWelt;
    return new tkvMBManager(eigene, modus == 2 ? die2DWelt : die3DWelt, &dieGlobalenMBDaten, SonneMondDaten, art);
  }
};

// The near plate covers x -0.3 .. 0.3 at y = 0; the far one x -0.3 .. 0.9 at y = 1, so it shows
// on its own right of the near one. Both span z 1.4 .. 2.0 around the eye height.
struct PickFixture : ::testing::Test {
  viewtest::Rahmen* frame = nullptr;
  PerspektivView* view = nullptr;
  Platte* nah = nullptr;
  Platte* fern = nullptr;

  void SetUp() override {
    viewtest::ViewFixture::WeltLeeren();
    frame = new viewtest::Rahmen("Rahmen", CreateMenu());
    frame->X = 0, frame->Y = 0, frame->Width = 1000, frame->Height = 800;
    ASSERT_TRUE(frame->CreateIt());
    ShowWindow(frame->WindowHandle, SW_SHOW);
    viewtest::Pumpen();
    view = new PerspektivView(frame);
    view->X = view->Y = 0;
    // The client holds the 640 x 480 pixels of the view's world.
    view->Width = 720, view->Height = 580;
    ASSERT_TRUE(view->CreateIt());
    viewtest::Pumpen();
    ASSERT_NE(M(), nullptr);
    ASSERT_NE(M()->dieWelt, nullptr);
    nah = new Platte(-0.3f, 0.3f, 0, 1.4f, 2.0f);
    fern = new Platte(-0.3f, 0.9f, 1, 1.4f, 2.0f);
    ASSERT_NE(nah->Zeicheninstanz(), nullptr);
    ASSERT_NE(fern->Zeicheninstanz(), nullptr);
    DasWeltobjekt().ObjektEinfuegen(nah);
    DasWeltobjekt().ObjektEinfuegen(fern);
  }
  void TearDown() override {
    TWindowsObject::Free(frame);
    viewtest::Pumpen();
    viewtest::ViewFixture::WeltLeeren();
    ReleaseCapture();
  }
  tMBManager* M() const { return view->AktiverMBManager(); }
  HWND Client() const { return view->Multifenster()->WindowHandle; }
  // The client pixel where a world point shows.
  POINT Pixel(tV3 welt) const {
    tV3 b;
    M()->dieWelt->WeltNachBildschirm(welt, b);
    return {std::lround(b.x), std::lround(b.y)};
  }
  void Klick(POINT p) {
    SendMessageA(Client(), WM_LBUTTONDOWN, MK_LBUTTON, viewtest::Pos(p.x, p.y));
    SendMessageA(Client(), WM_LBUTTONUP, 0, viewtest::Pos(p.x, p.y));
    KillTimer(Client(), kDoppelklickTimer);
  }
  POINT Mitte() const { return Pixel({0, 0, 1.7f}); }        // both plates, the near one in front
  POINT NurFern() const { return Pixel({0.7f, 1, 1.7f}); }   // the far plate alone
  POINT Leer() const { return Pixel({-0.7f, 0, 1.7f}); }     // neither
};

TEST_F(PickFixture, TheNearerOfOverlappingObjectsWinsAndAMissReportsNothing) {
  RECT client;
  GetClientRect(Client(), &client);
  for (POINT p : {Mitte(), NurFern(), Leer()}) ASSERT_TRUE(PtInRect(&client, p)) << p.x << "," << p.y;

  struct Fall {
    POINT p;
    tVerallgemeinertesObjekt* objekt;
    float y;  // of the hit point
  };
  int16_t tiefen[2] = {};
  int n = 0;
  for (const Fall& f : {Fall{Mitte(), nah, 0}, Fall{NurFern(), fern, 1}}) {
    uint8_t record[120];
    void* instanz = nullptr;
    int16_t tiefe = 0;
    tV3 punkt;
    EXPECT_EQ(ObjektAnPosition(*M(), f.p, false, record, instanz, tiefe, punkt, 0), f.objekt);
    EXPECT_EQ(instanz, f.objekt->Zeicheninstanz());
    EXPECT_NEAR(punkt.y, f.y, 1e-3);
    EXPECT_NE(tiefe, kPickOhneTreffer);
    EXPECT_TRUE(M()->TrefferEtwas);
    uint32_t art = 0;
    std::memcpy(&art, record, 4);
    EXPECT_EQ(art, kPickartObjekt);
    tiefen[n++] = tiefe;
  }
  EXPECT_NE(tiefen[0], tiefen[1]) << "the plates lie at different depths";

  uint8_t record[120];
  void* instanz = &record;
  int16_t tiefe = 0;
  tV3 punkt{1, 1, 1};
  EXPECT_EQ(ObjektAnPosition(*M(), Leer(), false, record, instanz, tiefe, punkt, 0), nullptr);
  EXPECT_EQ(instanz, nullptr);
  EXPECT_EQ(tiefe, kPickOhneTreffer);
  EXPECT_FALSE(M()->TrefferEtwas);

  // An object that may not be picked is still hit but not returned.
  nah->dieObjektflags |= OFNichtSelektierbar;
  EXPECT_EQ(ObjektAnPosition(*M(), Mitte(), false, record, instanz, tiefe, punkt, 0), nullptr);
  EXPECT_TRUE(M()->TrefferEtwas);
  EXPECT_NEAR(punkt.y, 0, 1e-3);
}

TEST_F(PickFixture, TheSelectedTestLooksAtSelectedObjectsOnly) {
  uint16_t griff = 9;
  int16_t tiefe = 0;
  tV3 punkt;
  EXPECT_EQ(SelektiertesObjektAnPosition(*M(), Mitte(), griff, tiefe, punkt), nullptr);
  EXPECT_EQ(tiefe, kPickOhneTreffer);
  EXPECT_EQ(griff, 0);
  // With only the far plate selected, it is found behind the near one.
  fern->istSelektiert = true;
  EXPECT_EQ(SelektiertesObjektAnPosition(*M(), Mitte(), griff, tiefe, punkt), fern);
  EXPECT_NEAR(punkt.y, 1, 1e-3);
  EXPECT_NE(tiefe, kPickOhneTreffer);
  fern->istSelektiert = false;
}

TEST_F(PickFixture, ClicksSelectWhatTheyHitAndDeselectOnEmptySpace) {
  Klick(Mitte());
  EXPECT_TRUE(nah->istSelektiert);
  EXPECT_FALSE(fern->istSelektiert);
  Klick(NurFern());
  EXPECT_TRUE(fern->istSelektiert);
  EXPECT_FALSE(nah->istSelektiert) << "a click without Shift selects one object";
  // The selected far plate is tried first where both overlap.
  Klick(Mitte());
  EXPECT_TRUE(fern->istSelektiert);
  EXPECT_FALSE(nah->istSelektiert);
  Klick(Leer());
  EXPECT_FALSE(fern->istSelektiert);
  EXPECT_FALSE(nah->istSelektiert);
}

}  // namespace objektpickentest
