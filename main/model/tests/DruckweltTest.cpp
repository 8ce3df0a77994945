// Printing worlds: page layout, join numbers, the print job's calls and its refusals, and cut
// marks on multi-page jobs, run on a memory context with a recording job.
#include <gtest/gtest.h>
#include <windows.h>

#include "Druckwelt.h"
#include "ExtDC.h"
#include "Meldungen.h"
#include "Planbereich.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(Seitenaufteilung, ASmallPictureGivesOneCentredPage) {
  const tSeitenaufteilung s = SeitenAufteilen(1000, 20, 400, 0);
  EXPECT_EQ(s.Seiten, 1);
  EXPECT_EQ(s.Bild, 400);
  EXPECT_EQ(s.Ueberdeckt, 400);
  EXPECT_EQ(s.Gesamt, 1000);
  EXPECT_EQ(s.Versatz, 300);
  EXPECT_EQ(s.Schritt, 960);
}

TEST(Seitenaufteilung, TwoAndAHalfWidthsWithFiveMillimetresOverlapGiveThreePages) {
  const int32_t ueberlappung = static_cast<int32_t>(300 * 5 * 0.03937008f);  // 300 dpi
  const tSeitenaufteilung s = SeitenAufteilen(1000, ueberlappung, 2500, 0);
  EXPECT_EQ(ueberlappung, 59);
  EXPECT_EQ(s.Seiten, 3);
  EXPECT_EQ(s.Ueberdeckt, 2500 + 59 * 4);
  EXPECT_EQ(s.Versatz, (3000 - s.Ueberdeckt) / 2);
}

TEST(Seitenaufteilung, AFactorAsksForItsPages) {
  const tSeitenaufteilung s = SeitenAufteilen(1000, 50, 123, 1.5f);
  EXPECT_EQ(s.Seiten, 2);
  EXPECT_EQ(s.Bild, static_cast<int32_t>(1.5f * (2 * 900 + 100) / 2));
  const tSeitenaufteilung halb = SeitenAufteilen(1000, 50, 123, 0.5f);
  EXPECT_EQ(halb.Seiten, 1);
  EXPECT_EQ(halb.Bild, 500);
}

TEST(Seitenaufteilung, JoinNumbersOfNeighbouringPagesAgree) {
  for (int32_t quer : {2, 3, 4}) {
    for (int32_t z = 0; z < 3; ++z) {
      for (int32_t s = 0; s < quer; ++s) {
        SCOPED_TRACE(testing::Message() << quer << " " << z << " " << s);
        if (s + 1 < quer) {
          EXPECT_EQ(Stossnummer(3, z, s, quer), Stossnummer(2, z, s + 1, quer));
        }
        EXPECT_EQ(Stossnummer(1, z, s, quer), Stossnummer(0, z + 1, s, quer));
      }
    }
  }
  // Every join has a number of its own.
  std::vector<int32_t> n;
  for (int32_t z = 0; z < 2; ++z)
    for (int32_t s = 0; s < 3; ++s) {
      if (s < 2) n.push_back(Stossnummer(3, z, s, 3));
      if (z < 1) n.push_back(Stossnummer(1, z, s, 3));
    }
  std::sort(n.begin(), n.end());
  EXPECT_EQ(std::unique(n.begin(), n.end()), n.end());
}

// A job that records its calls and can be told to stop.
struct ProbeAuftrag : tDruckauftrag {
  std::vector<std::string> Aufrufe;
  int AbbrechenNachSeiten = -1;
  int Seiten = 0;
  int SetAbortProc(HDC, ABORTPROC) override { Aufrufe.push_back("abortproc"); return 1; }
  int StartDoc(HDC, const DOCINFOA* info) override {
    Aufrufe.push_back(std::string("startdoc:") + (info && info->lpszDocName ? info->lpszDocName : ""));
    return 1;
  }
  int StartPage(HDC) override { Aufrufe.push_back("startpage"); ++Seiten; return 1; }
  int EndPage(HDC) override { Aufrufe.push_back("endpage"); return 1; }
  int EndDoc(HDC) override { Aufrufe.push_back("enddoc"); return 1; }
  int AbortDoc(HDC) override { Aufrufe.push_back("abortdoc"); return 1; }
  bool AbbruchGewuenscht() override { return AbbrechenNachSeiten >= 0 && Seiten >= AbbrechenNachSeiten; }
  int Zahl(const std::string& s) const { return static_cast<int>(std::count(Aufrufe.begin(), Aufrufe.end(), s)); }
};

// A white 24-bit page of the given printable size at 96 pixels per inch.
struct Papier {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bild = nullptr;
  uint8_t* pixel = nullptr;
  int b, h;
  Papier(int breite, int hoehe) : b(breite), h(hoehe) {
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), breite, -hoehe, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    bild = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixel = static_cast<uint8_t*>(bits);
    SelectObject(dc, bild);
    RECT r{0, 0, breite, hoehe};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~Papier() {
    DeleteDC(dc);
    DeleteObject(bild);
  }
  int Dunkle() const {
    const int zeile = (b * 3 + 3) / 4 * 4;
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < b; ++x) n += pixel[y * zeile + x * 3] < 128;
    return n;
  }
};

int32_t g_antwort = ID_Ja;
int32_t g_fragen = 0;
int32_t Antworten(void*, const char*, const char*, int32_t) {
  ++g_fragen;
  return g_antwort;
}

struct DruckFixture : ::testing::Test {
  tBoxAnzeige vorher = nullptr;
  tBereichF blatt;
  void SetUp() override {
    vorher = BoxAnzeigeSetzen(Antworten);
    g_fragen = 0;
    g_antwort = ID_Ja;
    HolePlanbereich(blatt);
  }
  void TearDown() override {
    BoxAnzeigeSetzen(vorher);
    SetzePlanbereich(blatt.x, blatt.y, blatt.breite, blatt.hoehe);
  }
  // A plan print world on the paper: 96 pixels per inch, the paper's printable size.
  std::unique_ptr<tGrundrissDruckwelt> Plan(Papier& p, tExtDC* dc, ProbeAuftrag& a) {
    auto w = std::make_unique<tGrundrissDruckwelt>(dc, nullptr, nullptr, true, true, true, "Haus", 0, &a);
    w->PixelProZollX = w->PixelProZollY = 96;
    w->DruckbarX = p.b;
    w->DruckbarY = p.h;
    return w;
  }
};

// Paper of the given size, its context, a recording job and a plan world over a 10 m sheet.
struct Lauf {
  Papier p;
  std::unique_ptr<tExtDC> dc;
  ProbeAuftrag a;
  std::unique_ptr<tGrundrissDruckwelt> w;
  Lauf(DruckFixture& f, int breite, int hoehe) : p(breite, hoehe), dc(tExtDC::AusDC(p.dc, false)) {
    SetzePlanbereich(0, 0, 10, 10);
    w = f.Plan(p, dc.get(), a);
  }
};

TEST_F(DruckFixture, ASmallPlanPrintsOneCentredPageWithoutCutMarks) {
  Papier p(600, 800);
  std::unique_ptr<tExtDC> dc(tExtDC::AusDC(p.dc, false));
  ProbeAuftrag a;
  SetzePlanbereich(0, 0, 10, 10);  // 100 mm at 1:100
  auto w = Plan(p, dc.get(), a);
  int seiten = 0;
  w->SetzePostPrint([&seiten](const tNachDruck& n) { seiten += n.Seite; });
  ASSERT_TRUE(w->Drucken(1171, 1170, nullptr));
  EXPECT_EQ(w->Seitenzahl, 1);
  EXPECT_EQ(w->X.Versatz, (600 - w->X.Bild) / 2);
  EXPECT_EQ(g_fragen, 0);  // one page: nobody is asked
  const std::vector<std::string> erwartet{"abortproc", "startdoc:Haus als Grundriss", "startpage", "endpage", "enddoc"};
  EXPECT_EQ(a.Aufrufe, erwartet);
  EXPECT_EQ(seiten, 1);
  EXPECT_EQ(p.Dunkle(), 0);  // no cut marks, no join numbers
}

TEST_F(DruckFixture, SeveralPagesAskFirstAndNoPrintsNothing) {
  Lauf l(*this, 200, 300);
  ProbeAuftrag& a = l.a;
  auto& w = l.w;
  g_antwort = 7;  // no
  EXPECT_FALSE(w->Drucken(1171, 1170, nullptr));
  EXPECT_EQ(g_fragen, 1);
  EXPECT_GT(w->Seitenzahl, 1);
  EXPECT_TRUE(a.Aufrufe.empty());
}

TEST_F(DruckFixture, SeveralPagesPrintEachWithCutMarks) {
  Lauf l(*this, 200, 300);
  ProbeAuftrag& a = l.a;
  Papier& p = l.p;
  auto& w = l.w;
  ASSERT_TRUE(w->Drucken(1171, 1170, nullptr));
  // 377 pixels on pages of 200 x 300 with 18 pixels overlap: 3 across, 2 down.
  EXPECT_EQ(w->SeitenQuer, 3);
  EXPECT_EQ(w->SeitenHoch, 2);
  EXPECT_EQ(a.Zahl("startpage"), 6);
  EXPECT_EQ(a.Zahl("endpage"), 6);
  EXPECT_EQ(a.Zahl("enddoc"), 1);
  EXPECT_GT(p.Dunkle(), 0);
}

TEST_F(DruckFixture, AnAbortEndsTheJobWithAbortDoc) {
  Papier p(200, 300);
  std::unique_ptr<tExtDC> dc(tExtDC::AusDC(p.dc, false));
  ProbeAuftrag a;
  a.AbbrechenNachSeiten = 1;
  SetzePlanbereich(0, 0, 10, 10);
  auto w = Plan(p, dc.get(), a);
  EXPECT_FALSE(w->Drucken(1171, 1170, nullptr));
  EXPECT_EQ(a.Zahl("startpage"), 1);
  EXPECT_EQ(a.Zahl("abortdoc"), 1);
  EXPECT_EQ(a.Zahl("enddoc"), 0);
}

TEST_F(DruckFixture, PageStripsTileThePictureWithTheirOverlaps) {
  Lauf l(*this, 200, 300);
  auto& w = l.w;
  ASSERT_TRUE(w->DruckenInitialisieren());
  int32_t z, s;
  const RECT erste = w->SeitenRechteck(1, z, s);
  const RECT zweite = w->SeitenRechteck(2, z, s);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(erste.left, w->X.Versatz);
  EXPECT_EQ(zweite.left, w->X.Schritt);
  EXPECT_EQ(zweite.right, w->DruckbarX + w->X.Schritt);
  EXPECT_GT(erste.right, zweite.left);  // the pages overlap
  const RECT letzte = w->SeitenRechteck(w->SeitenQuer, z, s);
  EXPECT_EQ(s, w->SeitenQuer - 1);
  EXPECT_EQ(letzte.right, w->X.Versatz + w->X.Bild);
}

}  // namespace
