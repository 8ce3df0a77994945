// A view's exports and printing through its manager: the frame's export messages reach the
// registered exporters with the active manager, and printing runs a print world on the
// printer context.
#include "ViewTestRahmen.h"

#include "Ansichtsexporte.h"
#include "Druckwelt.h"
#include "Planbereich.h"

namespace {

using viewtest::Kiste;
using viewtest::ViewFixture;

struct AufrufExporter : tProjektExporter {
  bool Speichern() override { return true; }
};

TEST_F(ViewFixture, ExportMessagesOfTheViewRunTheirExporterForTheActiveManager) {
  std::vector<std::pair<int, tMBManager*>> laeufe;
  const tExportArt arten[] = {tExportArt::VRML, tExportArt::ART, tExportArt::DDDXF, tExportArt::TGF, tExportArt::EXE};
  for (tExportArt art : arten)
    ExporterRegistrieren(art, [&laeufe, art](tMBManager* m, int32_t, const void*, const tExportZiel*) {
      laeufe.emplace_back(static_cast<int>(art), m);
      return new AufrufExporter();
    });
  for (UINT meldung : {1345u, 1346u, 1347u, 1400u, 1404u}) SendMessageA(view->WindowHandle, meldung, 0, 0);
  ASSERT_EQ(laeufe.size(), 5u);
  for (size_t i = 0; i < laeufe.size(); ++i) {
    EXPECT_EQ(laeufe[i].first, static_cast<int>(arten[i]));
    EXPECT_EQ(laeufe[i].second, M());
  }
  for (tExportArt art : arten) ExporterRegistrieren(art, nullptr);
  // Without exporters nothing is written and the answer is false.
  EXPECT_FALSE(M()->alsVRMLSpeichern());
  EXPECT_FALSE(M()->AlsWebGLSpeichern(nullptr));
}

TEST_F(ViewFixture, AnEmptyViewHasNoProjectInfo) {
  tV3 mi, ma;
  tProjektObjInfo info;
  info.MinZ = 42;
  EXPECT_FALSE(M()->HoleProjektObjInfo(mi, ma, info));
  EXPECT_FLOAT_EQ(info.MinZ, 42.0f);
  Kiste* k = NeueKiste({0, 0, 10, 10});
  k->dasMinimum.z = -1.5f;
  ASSERT_TRUE(M()->HoleProjektObjInfo(mi, ma, info));
  EXPECT_FLOAT_EQ(info.MinZ, -1.5f);
  EXPECT_EQ(info.Optionen[1], 1);
}

struct ZaehlAuftrag : tDruckauftrag {
  int Dokumente = 0, Seiten = 0;
  int SetAbortProc(HDC, ABORTPROC) override { return 1; }
  int StartDoc(HDC, const DOCINFOA*) override { return ++Dokumente; }
  int StartPage(HDC) override { return ++Seiten; }
  int EndPage(HDC) override { return 1; }
  int EndDoc(HDC) override { return 1; }
  int AbortDoc(HDC) override { return 1; }
  bool AbbruchGewuenscht() override { return false; }
};

TEST_F(ViewFixture, PrintingAViewRunsAPlanPrintOnThePrinterContext) {
  tBereichF blatt;
  HolePlanbereich(blatt);
  SetzePlanbereich(0, 0, 1, 1);  // a small sheet: one page on any printer
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bild = CreateCompatibleBitmap(dc, 800, 800);
  SelectObject(dc, bild);
  ZaehlAuftrag auftrag;
  M()->Druckauftrag = &auftrag;
  M()->BildDrucken(dc, true, true, 0, "Haus", 1.0f);
  M()->Druckauftrag = nullptr;
  EXPECT_EQ(auftrag.Dokumente, 1);
  EXPECT_EQ(auftrag.Seiten, 1);
  DeleteDC(dc);
  DeleteObject(bild);
  SetzePlanbereich(blatt.x, blatt.y, blatt.breite, blatt.hoehe);
}

}  // namespace
