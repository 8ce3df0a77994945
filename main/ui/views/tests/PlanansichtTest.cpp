// The plan view: its layers painted into DIB sections, the sheet of the layout display, the
// grid, the show-all bounds and the exports (metafiles played back, bitmaps read back).
#include <gtest/gtest.h>
#include <windows.h>

#include "DIB.h"
#include "DruckRandLinien.h"
#include "Elementsammlungen.h"
#include "Kameras.h"
#include "ExtDC.h"
#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "Planansicht.h"
#include "Planbereich.h"
#include "Planzeichnen.h"
#include "Programmzustand.h"
#include "Projekt.h"
#include "Selektierbares.h"
#include "ViewTestRahmen.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace plantest {

// A storey's contents that fill a world rectangle black and note what the plan asked of them.
class Kasteninhalt : public tGeschossInhalt {
 public:
  tV2 Min{1, 1}, Max{3, 2};
  std::vector<std::string> Aufrufe;
  int32_t LetzterModus = -1;
  tkvEinGeschoss* Geschoss = nullptr;
  int32_t nBytesZumSpeichern() override { return 0; }
  bool inSpeicherSchreiben(tSpeicherCursor&) override { return true; }
  bool IstLeer() override { return false; }
  bool Bewahrt() override { return false; }
  void AnNeueHoeheAnpassen(void*) override {}
  void FuelleRaeume(tExtDC&, const tPlanMalAuftrag&) override { Aufrufe.push_back("raeume"); }
  void MaleInDC(tExtDC& dc, const tPlanMalAuftrag& a) override {
    Aufrufe.push_back("elemente");
    LetzterModus = PlanMalModus(a, Geschoss);
    int32_t x0, y0, x1, y1;
    a.Abbildung.WeltZuBild(Min, x0, y0);
    a.Abbildung.WeltZuBild(Max, x1, y1);
    const RECT r{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    FillRect(dc.DC(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
};

// A 32-bit DIB section of the size, white.
struct Bild {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ alt = nullptr;
  uint32_t* pixel = nullptr;
  int breite, hoehe;
  Bild(int b, int h) : breite(b), hoehe(h) {
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), b, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixel), nullptr, 0);
    alt = SelectObject(dc, bitmap);
    Fuellen(0xFFFFFF);
  }
  ~Bild() {
    SelectObject(dc, alt);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  void Fuellen(uint32_t farbe) {
    GdiFlush();
    for (int i = 0; i < breite * hoehe; ++i) pixel[i] = farbe;
  }
  uint32_t At(int x, int y) const {
    GdiFlush();
    return pixel[y * breite + x] & 0xFFFFFF;
  }
  int Anzahl(uint32_t farbe, RECT r) const {
    GdiFlush();
    int n = 0;
    for (int y = std::max<LONG>(0, r.top); y < std::min<LONG>(hoehe, r.bottom); ++y)
      for (int x = std::max<LONG>(0, r.left); x < std::min<LONG>(breite, r.right); ++x)
        if ((pixel[y * breite + x] & 0xFFFFFF) == farbe) ++n;
    return n;
  }
  int Anzahl(uint32_t farbe) const { return Anzahl(farbe, {0, 0, breite, hoehe}); }
};

// A plan world from above: `proMeter` pixels per metre, the world origin at pixel (ox, oy).
teineGanzeWelt* PlanWelt(int breite, int hoehe, float proMeter, float mitteX, float mitteY) {
  ViewWeltDaten d;
  d.Flag = true;
  d.Welt[0] = -breite / proMeter / 2, d.Welt[1] = -hoehe / proMeter / 2;
  d.Welt[2] = breite / proMeter, d.Welt[3] = hoehe / proMeter;
  d.Speicher[0] = 0, d.Speicher[1] = 0, d.Speicher[2] = breite, d.Speicher[3] = hoehe;
  d.Distanz = 50, d.Nah = 1, d.Fern = 100;
  d.Auge[0] = mitteX, d.Auge[1] = mitteY, d.Auge[2] = 50;
  d.Ziel[0] = mitteX, d.Ziel[1] = mitteY, d.Ziel[2] = 0;
  d.Oben[0] = 0, d.Oben[1] = 1, d.Oben[2] = 0;
  teineGanzeWelt* w = teineGanzeWelt::Create(StandardWeltsatz());
  if (w && !ViewWeltDatenAnwenden(d, *w)) {
    delete w;
    return nullptr;
  }
  return w;
}

// A project with one building whose first storey holds the box contents, a plan manager on a
// world of 200 x 100 pixels at 20 pixels per metre centred on (5, 2.5).
struct PlanFixture : ::testing::Test {
  std::unique_ptr<teineGanzeWelt> welt;
  tGlobaleMBDaten* daten = nullptr;
  std::unique_ptr<tkv2DMBManager> m;
  Kasteninhalt* inhalt = nullptr;
  tkvEinGeschoss* geschoss = nullptr;
  uint32_t alteSchalter = 0;
  tMeldungsprotokoll protokoll;

  void SetUp() override {
    protokoll.Einschalten();
    MeldungenUnterdruecken();
    alteSchalter = AnzeigeSchalter;
    AnzeigeSchalter = 0;
    ViewEingabe().Hauptanzeigemodus = 0;
    SetzePlanbereich(0, 0, 10, 10);
    tovpGebaeude* b = NeuesGebaeude();
    ASSERT_NE(b, nullptr);
    geschoss = b->Geschoss(0);
    delete geschoss->dieMauerliste;
    geschoss->dieMauerliste = inhalt = new Kasteninhalt;
    inhalt->Geschoss = geschoss;
    welt.reset(PlanWelt(200, 100, 20, 5, 2.5f));
    ASSERT_TRUE(welt);
    daten = new tGlobaleMBDaten(geschoss);
    m = std::make_unique<tkv2DMBManager>(welt.get(), nullptr, &daten, nullptr, 0);
  }
  void TearDown() override {
    m.reset();
    delete daten;
    ProjektLeeren();
    AnzeigeSchalter = alteSchalter;
    ViewEingabe().Hauptanzeigemodus = 0;
    Rasterabstand = 0.1f;
    MeldungenZulassen();
  }
  void Malen(Bild& bild, bool fuerMetafile = false, bool fuerBitmap = false, RECT r = {0, 0, 200, 100}) {
    std::unique_ptr<tExtDC> dc{tExtDC::AusDC(bild.dc, false)};
    m->internalPaint(dc.get(), r, fuerMetafile, fuerBitmap, welt.get());
  }
};

TEST_F(PlanFixture, PaintsTheShownStoreyThroughItsContentsRoomsFirst) {
  Bild bild(200, 100);
  Malen(bild);
  EXPECT_EQ(inhalt->Aufrufe, (std::vector<std::string>{"raeume", "elemente"}));
  const tPlanAbbildung& a = welt->Planabbildung;
  EXPECT_NEAR(a.sx, 20, 0.05);
  EXPECT_NEAR(a.sy, -20, 0.1);
  // The box from (1, 1) to (3, 2) lies at x 20..60 from the left edge at world x 0.
  EXPECT_EQ(bild.At(40, 50 + 20), 0u);
  EXPECT_EQ(bild.At(100, 50), 0xFFFFFFu);
  EXPECT_NEAR(bild.Anzahl(0), 40 * 20, 80);
  // Walls filled is a display switch; pictures draw in their file form.
  EXPECT_EQ(inhalt->LetzterModus, 0);
  AnzeigeSchalter |= kSchalterWaendeGefuellt;
  Malen(bild, false, true);
  EXPECT_EQ(inhalt->LetzterModus, kPlanMalenGefuellt | kPlanMalenDatei);
}

TEST_F(PlanFixture, ZeroScaleOrSuppressedPaintingDrawsNothing) {
  Bild bild(200, 100);
  welt->Planabbildung.sx = 0;
  Malen(bild);
  EXPECT_TRUE(inhalt->Aufrufe.empty());
  EXPECT_EQ(bild.Anzahl(0xFFFFFF), 200 * 100);
}

TEST_F(PlanFixture, GridDotsOnlyFromFivePixelsAndNeverInFiles) {
  AnzeigeSchalter = kSchalterRaster;
  inhalt->Max = inhalt->Min;   // no box: only grid dots are black
  struct Fall {
    float abstand;
    bool fuerMetafile, fuerBitmap;
    int erwartet;
  };
  // Exactly 5 pixels apart (about 0.25 m at 20 px/m): some 40 x 20 dots over 200 x 100 pixels.
  float fuenf = 5.0f / welt->Planabbildung.sx;
  if (fuenf * welt->Planabbildung.sx < 5.0f) fuenf = std::nextafter(fuenf, 1.0f);
  const Fall faelle[] = {{fuenf * 0.99f, false, false, 0}, {fuenf, false, false, 40 * 20}, {2 * fuenf, false, false, 20 * 10},
                         {fuenf, true, false, 0},          {fuenf, false, true, 0}};
  for (const Fall& f : faelle) {
    Rasterabstand = f.abstand;
    Bild bild(200, 100);
    Malen(bild, f.fuerMetafile, f.fuerBitmap);
    EXPECT_NEAR(bild.Anzahl(0), f.erwartet, f.erwartet / 10 + 1) << f.abstand << " " << f.fuerMetafile;
  }
}

TEST_F(PlanFixture, LayoutSheetClipsTheGridAndTheDrawing) {
  ViewEingabe().Hauptanzeigemodus = 1;
  AnzeigeSchalter = kSchalterRaster;
  Rasterabstand = 0.5f;
  // The sheet covers x 2..6, y 0..5: pixels 40..121 across, 0..101 down from y 5 at the top.
  SetzePlanbereich(2, 0, 4, 5);
  inhalt->Min = {0, 0}, inhalt->Max = {10, 5};
  Bild bild(200, 100);
  Malen(bild);
  EXPECT_EQ(inhalt->Aufrufe.size(), 2u);
  // Left of the sheet: the background colour, no grid, not the drawing.
  const uint32_t hg = GetSysColor(COLOR_SCROLLBAR);
  const uint32_t hgPixel = ((hg & 0xFF) << 16) | (hg & 0xFF00) | ((hg >> 16) & 0xFF);
  EXPECT_EQ(bild.At(10, 50), hgPixel);
  EXPECT_EQ(bild.At(180, 50), hgPixel);
  EXPECT_EQ(bild.At(80, 50), 0u);
  // For a metafile the outside stays as it was and no frame is drawn.
  Bild datei(200, 100);
  Malen(datei, true);
  EXPECT_EQ(datei.At(10, 50), 0xFFFFFFu);
  EXPECT_EQ(datei.At(39, 50), 0xFFFFFFu);
  EXPECT_EQ(datei.At(80, 50), 0u);
}

TEST_F(PlanFixture, LayoutSheetOutsideThePaintRectangleDrawsNoModel) {
  ViewEingabe().Hauptanzeigemodus = 1;
  SetzePlanbereich(40, 40, 4, 4);
  Bild bild(200, 100);
  bild.Fuellen(0x123456);
  Malen(bild);
  EXPECT_TRUE(inhalt->Aufrufe.empty());
  const uint32_t hg = GetSysColor(COLOR_SCROLLBAR);
  EXPECT_EQ(bild.Anzahl(((hg & 0xFF) << 16) | (hg & 0xFF00) | ((hg >> 16) & 0xFF)), 200 * 100);
  // While a mover drags the sheet it is not drawn: the model shows on white.
  BlattMalenErlaubt = false;
  Malen(bild);
  BlattMalenErlaubt = true;
  EXPECT_EQ(inhalt->Aufrufe.size(), 2u);
}

bool AnderthalbZentimeter(tDruckerRaender& r) {
  r = {1.5f, 1.5f, 1.5f, 1.5f};
  return true;
}

TEST_F(PlanFixture, PrintBorderShowsOnTheSheetOnlyWithItsOption) {
  // A printer set up with margins of 1.5 all round.
  const tDruckerRaenderQuelle alt = DruckerRaenderQuelleSetzen(&AnderthalbZentimeter);
  DruckRandLinienSetzen();
  const uint32_t alteOptionen = OptionsSchalter;
  // The sheet covers x 2..6: the left border at x 3.5 is pixel column 70.
  SetzePlanbereich(2, 0, 4, 5);
  struct Fall {
    bool option, layout, sichtbar;
  };
  for (const Fall f : {Fall{true, true, true}, Fall{false, true, false}, Fall{true, false, false}}) {
    OptionsSchalter = f.option ? kOptionDruckrand : 0;
    ViewEingabe().Hauptanzeigemodus = f.layout ? 1 : 0;
    Bild bild(200, 100);
    Malen(bild);
    int schwarz = 0;
    for (int y = 35; y < 65; ++y) schwarz += bild.At(70, y) == 0u;
    EXPECT_EQ(schwarz > 0, f.sichtbar) << f.option << f.layout;
  }
  // The lines followed the sheet: the left one stands 1.5 inside it.
  ASSERT_GE(dieDruckRandLinien().Count, 4);
  EXPECT_FLOAT_EQ(dieDruckRandLinien().Linie(0)->P1.x, 3.5f);
  EXPECT_FLOAT_EQ(dieDruckRandLinien().Linie(3)->P1.y, 3.5f);
  dieDruckRandLinien().FreeAll();
  OptionsSchalter = alteOptionen;
  DruckerRaenderQuelleSetzen(alt);
  DruckRandLinienSetzen();
}

TEST_F(PlanFixture, CamerasCountForShowAllOnlyInTheConstructionMode) {
  viewtest::ViewFixture::WeltLeeren();
  DasWeltobjekt().ObjektEinfuegen(new viewtest::Kiste({-5, -5, 20, 3}));
  Kameradaten k;
  k.Auge = {30, 1, 1.6f};
  k.Ziel = {34, 1, 1.6f};
  k.Distanz = 4;
  tGlobaleKamerasImpl* liste = GlobaleKameras();
  liste->Insert(new tKonstKamera(liste, 1, k, "Garten"));
  const uint8_t alterModus = ProjektArbeitsmodus;
  AnzeigeSchalter |= kSchalterKameras;
  for (uint8_t modus : {0, 1}) {
    ProjektArbeitsmodus = modus;
    tV3 mi, ma;
    ASSERT_TRUE(m->GetMinMaxFuerAllesZeigen(mi, ma));
    EXPECT_FLOAT_EQ(mi.x, -5);
    if (modus == 0) EXPECT_GE(ma.x, 34);
    else EXPECT_FLOAT_EQ(ma.x, 20);
  }
  ProjektArbeitsmodus = alterModus;
  liste->MitProjektLoeschen();
}

TEST_F(PlanFixture, ShowAllInLayoutIsClampedToTheSheet) {
  viewtest::ViewFixture::WeltLeeren();
  auto* kiste = new viewtest::Kiste({-5, -5, 20, 3});
  DasWeltobjekt().ObjektEinfuegen(kiste);
  tV3 mi, ma;
  ASSERT_TRUE(m->GetMinMaxFuerAllesZeigen(mi, ma));
  EXPECT_FLOAT_EQ(mi.x, -5);
  EXPECT_FLOAT_EQ(ma.x, 20);
  ViewEingabe().Hauptanzeigemodus = 1;
  ASSERT_TRUE(m->GetMinMaxFuerAllesZeigen(mi, ma));
  EXPECT_FLOAT_EQ(mi.x, 0);
  EXPECT_FLOAT_EQ(mi.y, 0);
  EXPECT_FLOAT_EQ(ma.x, 10);
  EXPECT_FLOAT_EQ(ma.y, 3);
  EXPECT_FALSE(NurImPlanbereich);
  // Nothing on the sheet: no bounds.
  SetzePlanbereich(50, 50, 10, 10);
  EXPECT_FALSE(m->GetMinMaxFuerAllesZeigen(mi, ma));
  viewtest::ViewFixture::WeltLeeren();
}

// An element of a project-wide collection (a dimension, a text) covering a rectangle.
class Rechteckelement : public tkvSelektierbares {
 public:
  Rechteckelement(tV2 a, tV2 b) : tkvSelektierbares(0, 0, nullptr, nullptr, 0) {
    dieEcken[0] = a, dieEcken[1] = {b.x, a.y}, dieEcken[2] = b, dieEcken[3] = {a.x, b.y};
  }
  int32_t TypeInfoID() override { return 0; }
  bool AllgemeinLoeschenIntern(bool&) override { return false; }
  tUndoObjekt* ErzeugeUndoObjektIntern(int32_t) override { return nullptr; }
  int32_t UndoResID() override { return 0; }
};
tGlobaleSammlung& Beschriftungen() {
  static tGlobaleSammlung s(true, 4, 4, 0);
  return s;
}
tGlobaleSammlung& Massstaebe() {
  static tGlobaleSammlung s(true, 4, 4, 0);
  return s;
}

// Registered collections widen show-all, the first with bounds starting the box; the scale bars
// widen show-all but not the visible area; layout still clamps to the sheet.
TEST_F(PlanFixture, ShowAllTakesInTheRegisteredCollections) {
  viewtest::ViewFixture::WeltLeeren();
  AllesZeigenSammlungAnmelden(&Beschriftungen, false);
  AllesZeigenSammlungAnmelden(&Beschriftungen, false);
  AllesZeigenSammlungAnmelden(&Massstaebe, true);
  Beschriftungen().Insert(new Rechteckelement({2, 1}, {6, 4}));
  Beschriftungen().Insert(new Rechteckelement({-3, 2}, {0, 8}));
  tV3 mi, ma;
  ASSERT_TRUE(m->GetMinMaxFuerAllesZeigen(mi, ma)) << "the texts alone give bounds";
  EXPECT_EQ((std::vector<float>{mi.x, mi.y, ma.x, ma.y}), (std::vector<float>{-3, 1, 6, 8}));
  DasWeltobjekt().ObjektEinfuegen(new viewtest::Kiste({1, -2, 4, 3}));
  Massstaebe().Insert(new Rechteckelement({5, 0}, {12, 0.5f}));
  ASSERT_TRUE(m->GetMinMaxFuerAllesZeigen(mi, ma));
  EXPECT_EQ((std::vector<float>{mi.x, mi.y, ma.x, ma.y}), (std::vector<float>{-3, -2, 12, 8}));
  ASSERT_TRUE(m->GetMinMaxFuerAllesZeigenEx2(mi, ma));
  EXPECT_FLOAT_EQ(ma.x, 6) << "the visible area leaves the scale bars out";
  EXPECT_FLOAT_EQ(ma.y, 8);
  ViewEingabe().Hauptanzeigemodus = 1;
  ASSERT_TRUE(m->GetMinMaxFuerAllesZeigen(mi, ma));
  EXPECT_EQ((std::vector<float>{mi.x, mi.y, ma.x, ma.y}), (std::vector<float>{0, 0, 10, 8}));
  Beschriftungen().FreeAll();
  Massstaebe().FreeAll();
  viewtest::ViewFixture::WeltLeeren();
}

// The north arrow's painter draws over the plan, with the view's mapping, only while its switch
// is on; files get it too.
std::vector<tWeltAbbildung> g_nordpfeilAufrufe;
TEST_F(PlanFixture, TheNorthArrowIsDrawnWhileItsSwitchIsOn) {
  g_nordpfeilAufrufe.clear();
  NordpfeilMalerSetzen([](HDC, const tWeltAbbildung& a) { g_nordpfeilAufrufe.push_back(a); });
  Bild bild(200, 100);
  Malen(bild);
  EXPECT_TRUE(g_nordpfeilAufrufe.empty());
  AnzeigeSchalter |= kSchalterNordpfeil;
  Malen(bild);
  Malen(bild, true);
  ASSERT_EQ(g_nordpfeilAufrufe.size(), 2u);
  const tPlanAbbildung& abb = welt->Planabbildung;
  EXPECT_EQ(g_nordpfeilAufrufe[0].sx, abb.sx);
  EXPECT_EQ(g_nordpfeilAufrufe[0].dy, abb.oy);
  NordpfeilMalerSetzen(nullptr);
}

TEST_F(PlanFixture, WorkingPointRedrawsOnlyWithTheGridOn) {
  m->SetzeNeuenUrsprung({2, 3}, 0);
  EXPECT_FLOAT_EQ(Planursprung().x, 2);
  m->SetzeNeuenUrsprung({4, 5}, 2);
  EXPECT_FLOAT_EQ(Planursprung().y, 5);
  EXPECT_FLOAT_EQ(Arbeitspunkt().Ursprung.x, 4);
  // The grid follows the working point: a dot sits on it at 1 m spacing.
  AnzeigeSchalter = kSchalterRaster;
  Rasterabstand = 1;
  m->SetzeNeuenUrsprung({2.5f, 1.5f}, 1);
  inhalt->Max = inhalt->Min;
  Bild bild(200, 100);
  Malen(bild);
  EXPECT_EQ(bild.At(50, 50 + 20), 0u);   // (2.5, 1.5)
  EXPECT_EQ(bild.At(40, 50 + 20), 0xFFFFFFu);
  Arbeitspunkt() = {};
  Planursprung() = {};
}

TEST(Bildgroessen, RenderedAndGdiPlusSizes) {
  EXPECT_EQ(BildseiteBegrenzen(10, 1), 16);
  EXPECT_EQ(BildseiteBegrenzen(9000, 2), 4096);
  EXPECT_EQ(BildseiteBegrenzen(9000, 1), 8192);
  EXPECT_EQ(BildseiteBegrenzen(800, 3), 800);
  EXPECT_EQ(GdiPlusBreite(1023), 1020);
  EXPECT_EQ(GdiPlusBreite(1024), 1024);
}

TEST_F(PlanFixture, ThreeDObjectsShowTheirPlanOutlineSelectedOnesInTheMarkingColour) {
  viewtest::ViewFixture::WeltLeeren();
  auto* platte = new viewtest::Platte(6, 8, 1.5f, 0, 1);
  DasWeltobjekt().ObjektEinfuegen(platte);
  Bild bild(200, 100);
  Malen(bild);
  EXPECT_EQ(m->Objekte2DGezeichnet, 1);
  // x 6 .. 8 is pixel 120 .. 160; y 1.5 is row 70.
  EXPECT_EQ(bild.At(140, 70), 0u);
  EXPECT_EQ(bild.At(140, 60), 0xFFFFFFu);
  platte->istSelektiert = true;
  Malen(bild);
  EXPECT_EQ(bild.At(140, 70), 0xFF0000u);
  // A hidden object is not drawn.
  platte->istVerborgen = true;
  Malen(bild);
  EXPECT_EQ(m->Objekte2DGezeichnet, 0);
  viewtest::ViewFixture::WeltLeeren();
}

}  // namespace plantest
