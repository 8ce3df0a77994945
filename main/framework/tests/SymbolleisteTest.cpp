// Docked bars in a host window: layout from tool-bar resources, the press cycle, the status line.
#include <gtest/gtest.h>

#include "FwMeldungen.h"
#include "Symbolleiste.h"

#include <vector>

namespace {

class Host : public tFenstermitParasiten {
 public:
  Host() : tFenstermitParasiten(nullptr, "Wirt") {}
  std::vector<std::pair<UINT, WPARAM>> received;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override {
    if (number >= 1000 && number < 1100) {
      received.push_back({msg.Message, msg.WParam});
      return;
    }
    tFenstermitParasiten::Dispatch(number, msg);
  }
};

struct BarFixture : ::testing::Test {
  Host* host = nullptr;
  tMeldungsprotokoll protokoll;
  void SetUp() override {
    MeldungenUnterdruecken();
    protokoll.Einschalten();
    host = new Host();
  }
  void Open(int clientWidth, int clientHeight) {
    RECT r{0, 0, clientWidth, clientHeight};
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
    host->Width = r.right - r.left;
    host->Height = r.bottom - r.top;
    host->X = 0;
    ASSERT_TRUE(host->CreateIt());
    ShowWindow(host->WindowHandle, SW_SHOW);
    host->WirtNeuAufteilen();
  }
  void TearDown() override {
    TWindowsObject::Free(host);
    protokoll.Ausschalten();
    MeldungenZulassen();
  }
  void Pump() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
};

TEST_F(BarFixture, ResourceBarNeedsItsButtonsPlusMarginsAndAlignsRight) {
  tSymbolleiste* bar = tSymbolleiste::AusResource(host, MAKEINTRESOURCEA(7));
  host->NeuerParasit(bar);
  ASSERT_EQ(bar->dieKnoepfe.size(), 4u);
  int h, w;
  bar->HoeheBreiteBestimmen(h, w, false);
  EXPECT_EQ(w, 6 + 20 + 10 + 30 + 20);
  EXPECT_EQ(h, 6 + 22);
  Open(200, 150);
  EXPECT_TRUE(bar->istaktiv());
  EXPECT_EQ(bar->Bereich.bottom, 28);
  EXPECT_EQ(bar->dieKnoepfe[0]->Bereich.left, 3);
  EXPECT_EQ(bar->dieKnoepfe[2]->Bereich.left, 33);
  EXPECT_EQ(bar->dieKnoepfe[3]->Bereich.left, 200 - 3 - 20);
  // The client keeps the rest below the bar.
  RECT c;
  GetWindowRect(host->derClient->WindowHandle, &c);
  MapWindowPoints(nullptr, host->WindowHandle, reinterpret_cast<POINT*>(&c), 2);
  EXPECT_EQ(c.top, 28);
  EXPECT_EQ(c.bottom, 150);
}

TEST_F(BarFixture, TwoTopBarsStackAndATooSmallHostPlacesNone) {
  tSymbolleiste* first = tSymbolleiste::AusResource(host, MAKEINTRESOURCEA(7));
  tSymbolleiste* second = tSymbolleiste::AusResource(host, MAKEINTRESOURCEA(7));
  host->NeuerParasit(first);
  host->NeuerParasit(second);
  Open(200, 40);  // room for one bar of 28 only
  EXPECT_TRUE(first->istaktiv());
  EXPECT_EQ(first->Bereich.top, 0);
  EXPECT_FALSE(second->Platziert);
  SetWindowPos(host->WindowHandle, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_TRUE(second->Platziert);
  EXPECT_EQ(second->Bereich.top, 28);
}

TEST_F(BarFixture, ClickPostsTheButtonMessageToTheHost) {
  tSymbolleiste* bar = tSymbolleiste::AusResource(host, MAKEINTRESOURCEA(7));
  host->NeuerParasit(bar);
  Open(200, 150);
  POINT p{bar->dieKnoepfe[2]->Bereich.left + 5, 10};
  LPARAM at = MAKELPARAM(p.x, p.y);
  SendMessageA(host->WindowHandle, WM_MOUSEMOVE, 0, at);
  SendMessageA(host->WindowHandle, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(host->WindowHandle, WM_LBUTTONUP, 0, at);
  Pump();
  ASSERT_EQ(host->received.size(), 1u);
  EXPECT_EQ(host->received[0].first, 1002u);

  // The status button toggles and sends its new state.
  POINT s{bar->dieKnoepfe[3]->Bereich.left + 5, 10};
  at = MAKELPARAM(s.x, s.y);
  for (int i = 0; i < 2; ++i) {
    SendMessageA(host->WindowHandle, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(host->WindowHandle, WM_LBUTTONUP, 0, at);
  }
  Pump();
  ASSERT_EQ(host->received.size(), 3u);
  EXPECT_EQ(host->received[1], (std::pair<UINT, WPARAM>{1003u, 1u}));
  EXPECT_EQ(host->received[2], (std::pair<UINT, WPARAM>{1003u, 0u}));

  // Released outside: nothing is sent.
  SendMessageA(host->WindowHandle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  SendMessageA(host->WindowHandle, WM_LBUTTONUP, 0, MAKELPARAM(p.x, 100));
  Pump();
  EXPECT_EQ(host->received.size(), 3u);
}

TEST_F(BarFixture, UnknownKindEndsTheBarAndIsReported) {
  tSymbolleiste* bar = tSymbolleiste::AusResource(host, MAKEINTRESOURCEA(8));
  host->NeuerParasit(bar);
  EXPECT_EQ(bar->dieKnoepfe.size(), 1u);
  bool reported = false;
  for (const std::string& line : protokoll.Zeilen())
    if (line.find("Unbekannter Knopftyp  63") != std::string::npos) reported = true;
  EXPECT_TRUE(reported);
  EXPECT_EQ(bar->Seite, 2);
  EXPECT_FALSE(bar->Aktiv);  // flags bit 0 clear: not shown when created
}

TEST_F(BarFixture, MissingBarIsReportedAndStaysEmpty) {
  tSymbolleiste* bar = tSymbolleiste::AusResource(host, MAKEINTRESOURCEA(77));
  host->NeuerParasit(bar);
  EXPECT_TRUE(bar->dieKnoepfe.empty());
  ASSERT_FALSE(protokoll.Zeilen().empty());
  EXPECT_NE(protokoll.Zeilen().back().find("Symbolleiste nicht gefunden"), std::string::npos);
}

TEST_F(BarFixture, SuperDeactivationBitsAndRemoval) {
  tSymbolleiste* bar = tSymbolleiste::AusResource(host, MAKEINTRESOURCEA(7));
  host->NeuerParasit(bar);
  EXPECT_FALSE(bar->SuperDeaktivieren(9, true));
  EXPECT_EQ(bar->SuperDeaktivierung, 0);
  EXPECT_FALSE(bar->SuperDeaktivieren(3, true));
  EXPECT_TRUE(bar->SuperDeaktivieren(3, false));
  tParasit* p = bar;
  EXPECT_TRUE(host->ParasitEntfernen(p, false));
  EXPECT_EQ(p, nullptr);
  EXPECT_TRUE(host->dieParasiten.empty());
}

TEST_F(BarFixture, StatusLineTextsAndProgress) {
  auto* line = new tStatuszeile(host, true, "Bereit", 0, 0);
  host->NeuerParasit(line);
  Open(400, 200);
  EXPECT_STREQ(line->aktText(), "Bereit");
  line->SetzeHilfetext("Hilfe|Tipp", true);
  EXPECT_STREQ(line->aktText(), "Hilfe|Tipp");
  line->StarteBalken(0, "Rechnen", 10);
  EXPECT_STREQ(line->aktText(), "Rechnen");
  line->SetzeHilfetext("anders", true);
  EXPECT_STREQ(line->aktText(), "Rechnen");
  for (int p : {150, -1}) {
    line->SetzeBalkenprozent(p);
    EXPECT_EQ(line->Prozent, 100) << p;
  }
  EXPECT_EQ(line->Balken.left, line->Beschriftung.right + 2);
  EXPECT_EQ(line->Balken.right - line->Balken.left, 204);
  line->BeendeBalken(0);
  EXPECT_FALSE(line->Laeuft);
  EXPECT_EQ(line->Hilfetext, nullptr);
  EXPECT_STREQ(line->aktText(), "Bereit");
}

}  // namespace

namespace {

TEST_F(BarFixture, MissingBitmapIsReportedAndTheButtonStays) {
  tSymbolleiste* bar = tSymbolleiste::AusResource(host, MAKEINTRESOURCEA(9));
  host->NeuerParasit(bar);
  ASSERT_EQ(bar->dieKnoepfe.size(), 2u);
  bool reported = false;
  for (const std::string& line : protokoll.Zeilen())
    if (line.find("Konnte Bitmap 270F(9999) nicht laden!") != std::string::npos) reported = true;
  EXPECT_TRUE(reported);
  EXPECT_GT(bar->dieKnoepfe[1]->Breite(), 0);
  Open(200, 100);
  EXPECT_TRUE(bar->istaktiv());
}

}  // namespace

namespace {

class RepeatHost : public tFenstermitParasiten {
 public:
  RepeatHost() : tFenstermitParasiten(nullptr, "Wiederholen") {}
  std::vector<std::pair<DWORD, bool>> ticks;
  void ReagiereAufAutorepeat(bool erstes) override {
    ticks.push_back({GetTickCount(), erstes});
    if (ticks.size() == 4) BeendeAutorepeat();
  }
};

TEST(Autorepeat, FirstAfter250msThenEvery50ms) {
  auto* host = new RepeatHost();
  ASSERT_TRUE(host->CreateIt());
  DWORD start = GetTickCount();
  host->InitialisiereAutorepeat();
  MSG m;
  while (host->ticks.size() < 4 && GetTickCount() - start < 3000) {
    if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    else Sleep(5);
  }
  ASSERT_EQ(host->ticks.size(), 4u);
  EXPECT_TRUE(host->ticks[0].second);
  EXPECT_FALSE(host->ticks[1].second);
  EXPECT_GE(host->ticks[0].first - start, 200u);
  EXPECT_LT(host->ticks[3].first - host->ticks[1].first, 250u);  // the fast phase
  EXPECT_EQ(host->RepeatFlags, 0);
  TWindowsObject::Free(host);
}

}  // namespace
