// The plan view's exports from a shown view: metafiles played back, bitmaps read back, failures
// that leave no file, and the file dialog's choice of type.
#include <gtest/gtest.h>
#include <windows.h>

#include "DIB.h"
#include "ExtDC.h"
#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "Planansicht.h"
#include "Planbereich.h"
#include "Planzeichnen.h"
#include "Programmzustand.h"
#include "Projekt.h"
#include "ViewTestRahmen.h"

#include <memory>
#include <string>

namespace planexporttest {

// Contents that fill the world rectangle (1, 1)-(3, 2) black.
class Kasteninhalt : public tGeschossInhalt {
 public:
  int32_t nBytesZumSpeichern() override { return 0; }
  bool inSpeicherSchreiben(tSpeicherCursor&) override { return true; }
  bool IstLeer() override { return false; }
  bool Bewahrt() override { return false; }
  void AnNeueHoeheAnpassen(void*) override {}
  void MaleInDC(tExtDC& dc, const tPlanMalAuftrag& a) override {
    int32_t x0, y0, x1, y1;
    a.Abbildung.WeltZuBild({1, 1}, x0, y0);
    a.Abbildung.WeltZuBild({3, 2}, x1, y1);
    const RECT r{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
    FillRect(dc.DC(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
};

ViewWeltDaten Planwelt() {
  ViewWeltDaten d;
  d.Flag = true;
  d.Welt[0] = -7.5f, d.Welt[1] = -5, d.Welt[2] = 15, d.Welt[3] = 10;
  d.Speicher[0] = 0, d.Speicher[1] = 0, d.Speicher[2] = 300, d.Speicher[3] = 200;
  d.Distanz = 50, d.Nah = 1, d.Fern = 100;
  d.Auge[0] = 2, d.Auge[1] = 1.5f, d.Auge[2] = 50;
  d.Ziel[0] = 2, d.Ziel[1] = 1.5f, d.Ziel[2] = 0;
  d.Oben[0] = 0, d.Oben[1] = 1, d.Oben[2] = 0;
  return d;
}

class PlanView : public tkvFenstermitParasiten {
 public:
  explicit PlanView(TWindowsObject* frame)
      : tkvFenstermitParasiten(frame, "Plan", Planwelt(), ViewWeltDaten{}, Planwelt(), viewtest::kSchnitte, nullptr, 0) {
    dieGlobalenMBDaten = new tGlobaleMBDaten();
    Fertigstellen();
  }
  int32_t aktuellerSchnitt() override { return 0; }
  tkv2DMBManager* M() const { return static_cast<tkv2DMBManager*>(AktiverMBManager()); }

 protected:
  tMBManager* MBManagerErzeugen(uint8_t modus, uint8_t art) override {
    if (modus == 7) return nullptr;
    if (modus != 8) return new viewtest::ProbeManager(die2DWelt, die3DWelt, &dieGlobalenMBDaten, SonneMondDaten, art);
    return new tkv2DMBManager(die2DWelt, die3DWelt, &dieGlobalenMBDaten, SonneMondDaten, art);
  }
};

std::string Temp(const char* name) {
  char ordner[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, ordner);
  return std::string(ordner) + name;
}

bool Vorhanden(const std::string& datei) { return GetFileAttributesA(datei.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Black pixels after playing the picture into a white 32-bit DIB of the client's size.
int SchwarzNachAbspielen(const std::function<void(HDC, const RECT&)>& abspielen, int breite, int hoehe) {
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), breite, -hoehe, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  uint32_t* pixel = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP b = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixel), nullptr, 0);
  HGDIOBJ alt = SelectObject(dc, b);
  const RECT r{0, 0, breite, hoehe};
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  abspielen(dc, r);
  GdiFlush();
  int n = 0;
  for (int i = 0; i < breite * hoehe; ++i) n += (pixel[i] & 0xFFFFFF) == 0;
  SelectObject(dc, alt);
  DeleteObject(b);
  DeleteDC(dc);
  return n;
}

struct ExportFixture : ::testing::Test {
  viewtest::Rahmen* frame = nullptr;
  PlanView* view = nullptr;
  HMENU menu = nullptr;
  tMeldungsprotokoll protokoll;
  RECT client{};

  void SetUp() override {
    protokoll.Einschalten();
    MeldungenUnterdruecken();
    AnzeigeSchalter = 0;
    tovpGebaeude* b = NeuesGebaeude();
    ASSERT_NE(b, nullptr);
    tkvEinGeschoss* g = b->Geschoss(0);
    delete g->dieMauerliste;
    g->dieMauerliste = new Kasteninhalt;
    menu = CreateMenu();
    frame = new viewtest::Rahmen("Rahmen", menu);
    frame->X = 0, frame->Y = 0, frame->Width = 800, frame->Height = 600;
    ASSERT_TRUE(frame->CreateIt());
    view = new PlanView(frame);
    view->X = view->Y = 0, view->Width = 320, view->Height = 240;
    ASSERT_TRUE(view->CreateIt());
    viewtest::Pumpen();
    ASSERT_NE(view->M(), nullptr);
    view->dieGlobalenMBDaten->WechsleGeschoss(g);
    view->M()->GroesseundPositionAnpassen(false);
    GetClientRect(view->Multifenster()->WindowHandle, &client);
  }
  void TearDown() override {
    TWindowsObject::Free(frame);
    viewtest::Pumpen();
    ProjektLeeren();
    MeldungenZulassen();
  }
  tkv2DMBManager* M() const { return view->M(); }
};

TEST_F(ExportFixture, EnhancedMetafilePlaysBackWithTheDrawing) {
  const std::string datei = Temp("plan_export.emf");
  DeleteFileA(datei.c_str());
  ASSERT_TRUE(M()->AlsEnhancedMetafileSpeichern(datei, false));
  HENHMETAFILE h = GetEnhMetaFileA(datei.c_str());
  ASSERT_NE(h, nullptr);
  const int schwarz = SchwarzNachAbspielen([h](HDC dc, const RECT& r) { PlayEnhMetaFile(dc, h, &r); }, client.right,
                                           client.bottom);
  DeleteEnhMetaFile(h);
  DeleteFileA(datei.c_str());
  // The box is 2 x 1 m at 20 pixels per metre.
  EXPECT_NEAR(schwarz, 40 * 20, 120);
}

TEST_F(ExportFixture, WindowsMetafilePlaysBackWithTheDrawing) {
  const std::string datei = Temp("plan_export.wmf");
  DeleteFileA(datei.c_str());
  ASSERT_TRUE(M()->AlsWMFSpeichern(datei));
  HMETAFILE h = GetMetaFileA(datei.c_str());
  ASSERT_NE(h, nullptr);
  const int schwarz =
      SchwarzNachAbspielen([h](HDC dc, const RECT&) { PlayMetaFile(dc, h); }, client.right, client.bottom);
  DeleteMetaFile(h);
  DeleteFileA(datei.c_str());
  EXPECT_NEAR(schwarz, 40 * 20, 120);
}

TEST_F(ExportFixture, BitmapIsAnEightBitBmpOfTheClientArea) {
  const std::string datei = Temp("plan_export.bmp");
  DeleteFileA(datei.c_str());
  ASSERT_TRUE(M()->AlsBitmapSpeichern(datei, 1));
  BITMAPINFOHEADER* kopf = nullptr;
  void* pixel = nullptr;
  bool nicht = false;
  ASSERT_TRUE(DIBDateiLesen(datei.c_str(), {8}, {BI_RGB}, kopf, pixel, nicht));
  EXPECT_EQ(kopf->biBitCount, 8);
  EXPECT_EQ(kopf->biWidth, client.right);
  EXPECT_EQ(kopf->biHeight, client.bottom);
  // Some palette entry is black and some pixel uses it.
  const auto* palette = reinterpret_cast<const RGBQUAD*>(kopf + 1);
  const auto* p = static_cast<const uint8_t*>(pixel);
  const int zeile = (kopf->biWidth + 3) & ~3;
  int schwarz = 0;
  for (int y = 0; y < kopf->biHeight; ++y)
    for (int x = 0; x < kopf->biWidth; ++x) {
      const RGBQUAD& q = palette[p[y * zeile + x]];
      schwarz += q.rgbRed == 0 && q.rgbGreen == 0 && q.rgbBlue == 0;
    }
  EXPECT_NEAR(schwarz, 40 * 20, 120);
  GlobalFree(kopf);
  GlobalFree(pixel);
  DeleteFileA(datei.c_str());
}

TEST_F(ExportFixture, FailedExportsLeaveNoFileAndSayWhy) {
  const std::string ordner = Temp("kein_ordner_da\\");
  for (const char* name : {"plan.emf", "plan.wmf", "plan.bmp"}) {
    const std::string datei = ordner + name;
    protokoll.Leeren();
    EXPECT_FALSE(M()->BildNachTypSpeichern(datei, name[5] == 'e' ? 4 : name[5] == 'w' ? 3 : 1, false)) << name;
    EXPECT_FALSE(Vorhanden(datei)) << name;
    EXPECT_FALSE(protokoll.Zeilen().empty()) << name;
  }
}

std::string g_gewaehlt;
int32_t g_typ = 0, g_angeboten = 0;
std::string WahlProbe(HWND, const char*, const char*, const char*, int32_t& typ) {
  g_angeboten = typ;
  typ = g_typ;
  return g_gewaehlt;
}

TEST_F(ExportFixture, PictureDialogChoosesTheWriter) {
  tExportdateiWahl alt = ExportdateiWahlSetzen(&WahlProbe);
  g_gewaehlt = Temp("plan_wahl.wmf");
  g_typ = 3;
  DeleteFileA(g_gewaehlt.c_str());
  EXPECT_TRUE(M()->BildSpeichern(true));
  EXPECT_EQ(g_angeboten, 4);
  HMETAFILE h = GetMetaFileA(g_gewaehlt.c_str());
  EXPECT_NE(h, nullptr);
  if (h) DeleteMetaFile(h);
  DeleteFileA(g_gewaehlt.c_str());
  // Cancelled: nothing written.
  g_gewaehlt.clear();
  EXPECT_FALSE(M()->BildSpeichern(false));
  EXPECT_EQ(g_angeboten, 1);
  ExportdateiWahlSetzen(alt);
}

// The rendered plan: sizes kept within 16 and 8192 / supersampling, the file made in the
// temporary folder and moved into place, no "temp.bmp" left in the program's folder.
TEST_F(ExportFixture, RenderedPictureKeepsItsSizeWithinBoundsAndUsesNoFixedTemporaryFile) {
  tExportdateiWahl alt = ExportdateiWahlSetzen(&WahlProbe);
  g_gewaehlt = Temp("plan_gerendert.bmp");
  g_typ = 1;
  DeleteFileA(g_gewaehlt.c_str());
  ASSERT_TRUE(M()->BildSpeichernEx(false, 2, 10, 9000));
  BITMAPINFOHEADER* kopf = nullptr;
  void* pixel = nullptr;
  bool nichtUnterstuetzt = false;
  ASSERT_TRUE(DIBDateiLesen(g_gewaehlt.c_str(), {24}, {BI_RGB}, kopf, pixel, nichtUnterstuetzt));
  EXPECT_EQ(kopf->biWidth, 16);
  EXPECT_EQ(kopf->biHeight, 4096);
  GlobalFree(GlobalHandle(kopf));
  GlobalFree(GlobalHandle(pixel));
  char programm[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, programm, MAX_PATH);
  std::string ordner = programm;
  ordner.erase(ordner.find_last_of('\\') + 1);
  EXPECT_FALSE(Vorhanden(ordner + "temp.bmp"));
  DeleteFileA(g_gewaehlt.c_str());
  // Cancelled: nothing is rendered or written.
  g_gewaehlt.clear();
  EXPECT_FALSE(M()->BildSpeichernEx(true, 1, 0, 0));
  ExportdateiWahlSetzen(alt);
}

TEST_F(ExportFixture, PreviewIsAPackedEightBitDib) {
  HGLOBAL dib = nullptr;
  ASSERT_TRUE(M()->HolePreviewDIB(dib, 64, 48));
  const auto* kopf = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib));
  EXPECT_EQ(kopf->biBitCount, 8);
  EXPECT_EQ(kopf->biWidth, 64);
  EXPECT_EQ(kopf->biHeight, 48);
  GlobalUnlock(dib);
  GlobalFree(dib);
}

}  // namespace planexporttest
