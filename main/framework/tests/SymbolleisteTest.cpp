// Docked bars in a host window: layout from tool-bar resources, the press cycle, the status line.
#include <gtest/gtest.h>

#include "FwMeldungen.h"
#include "Hilfe.h"
#include "Kurzinfo.h"
#include "Symbolleiste.h"
#include "Symbolpalette.h"

#include <algorithm>
#include <vector>

namespace {

class Host : public tFenstermitParasiten {
 public:
  Host() : tFenstermitParasiten(nullptr, "Wirt") {}
  std::vector<std::pair<UINT, WPARAM>> received;
  std::vector<LPARAM> lparams;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override {
    if (number >= 1000 && number < 1100) {
      received.push_back({msg.Message, msg.WParam});
      lparams.push_back(msg.LParam);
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
  // The test resource's bar, placed on the host.
  tSymbolleiste* Leiste() {
    tSymbolleiste* bar = tSymbolleiste::AusResource(host, MAKEINTRESOURCEA(7));
    host->NeuerParasit(bar);
    return bar;
  }
  void Pump() {
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
};

TEST_F(BarFixture, ResourceBarNeedsItsButtonsPlusMarginsAndAlignsRight) {
  tSymbolleiste* bar = Leiste();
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
  tSymbolleiste* bar = Leiste();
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
  tSymbolleiste* bar = Leiste();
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

TEST(Symbolpalette, GridAndPlacement) {
  // Seven symbols without a column limit: 2 x 4 under a top bar, 4 x 2 beside a left bar.
  tPalettenRaster oben = SymbolpalettenRaster(7, 0, 0, 16, 16);
  EXPECT_EQ(oben.Spalten, 2);
  EXPECT_EQ(oben.Zeilen, 4);
  EXPECT_EQ(oben.Breite, 20 * 2 + 3);
  EXPECT_EQ(oben.Hoehe, 19 * 4 + 3);
  tPalettenRaster links = SymbolpalettenRaster(7, 0, 2, 16, 16);
  EXPECT_EQ(links.Spalten, 4);
  EXPECT_EQ(links.Zeilen, 2);
  tPalettenRaster grenze = SymbolpalettenRaster(7, 3, 0, 16, 16);
  EXPECT_EQ(grenze.Spalten, 3);
  EXPECT_EQ(grenze.Zeilen, 3);
  EXPECT_EQ(SymbolpalettenRaster(2, 5, 0, 16, 16).Spalten, 2);  // the limit never passes the count

  const RECT knopf{100, 10, 120, 32}, arbeit{0, 0, 800, 600};
  POINT unter = SymbolpalettenOrt(knopf, 0, 50, arbeit);
  EXPECT_EQ(unter.x, 98);
  EXPECT_EQ(unter.y, 35);
  POINT daneben = SymbolpalettenOrt(knopf, 2, 50, arbeit);
  EXPECT_EQ(daneben.x, 123);
  EXPECT_EQ(daneben.y, 8);
  EXPECT_EQ(SymbolpalettenOrt(knopf, 0, 580, arbeit).y, 20);  // moved up to end at the bottom
  EXPECT_EQ(SymbolpalettenOrt(knopf, 0, 700, arbeit).y, 0);
}

// A strip of four 16 x 16 symbols, each filled with its own grey.
HBITMAP Streifen() {
  HDC screen = GetDC(nullptr);
  HBITMAP b = CreateCompatibleBitmap(screen, 4 * 17 - 1, 16);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ alt = SelectObject(dc, b);
  for (int i = 0; i < 4; ++i) {
    RECT r{i * 17, 0, i * 17 + 16, 16};
    HBRUSH p = CreateSolidBrush(RGB(40 * i, 40 * i, 40 * i));
    FillRect(dc, &r, p);
    DeleteObject(p);
  }
  SelectObject(dc, alt);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return b;
}

// A button face showing that strip and sending the given message.
tKnopfEigenschaften Streifenknopf(uint16_t meldung) {
  tKnopfEigenschaften e;
  e.Bitmap = Streifen();
  e.Meldung = meldung;
  return e;
}

TEST_F(BarFixture, DraggingAMultiSymbolButtonChoosesFromItsPalette) {
  tSymbolleiste* bar = Leiste();
  tKnopfEigenschaften e = Streifenknopf(1050);
  auto* knopf = new tStatusknopf(bar, e, ksAktiv | ksSichtbar | ksMulti | ksSymbolOhneUmschalten);
  ASSERT_EQ(knopf->AnzahlSymbole, 4);
  bar->KnopfEinfuegen(knopf);
  Open(300, 200);
  POINT p{knopf->Bereich.left + 5, knopf->Bereich.top + 5};
  SendMessageA(host->WindowHandle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  SendMessageA(host->WindowHandle, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(p.x, p.y + 30));
  ASSERT_NE(knopf->dieSympal, nullptr);
  HWND palette = knopf->dieSympal->Fenster();
  ASSERT_TRUE(IsWindowVisible(palette));
  EXPECT_EQ(GetActiveWindow(), host->WindowHandle);  // the palette takes no activation
  // The middle of cell 3 (second row, second column) in the host's coordinates.
  const tPalettenRaster& r = knopf->dieSympal->Raster();
  POINT zelle{r.ZelleBreite + r.ZelleBreite / 2, r.ZelleHoehe + r.ZelleHoehe / 2};
  MapWindowPoints(palette, host->WindowHandle, &zelle, 1);
  SendMessageA(host->WindowHandle, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(zelle.x, zelle.y));
  EXPECT_EQ(knopf->dieSympal->Auswahl(), 3);
  SendMessageA(host->WindowHandle, WM_LBUTTONUP, 0, MAKELPARAM(zelle.x, zelle.y));
  Pump();
  EXPECT_EQ(knopf->dieSympal, nullptr);
  EXPECT_FALSE(IsWindow(palette));
  EXPECT_EQ(knopf->AktuellesSymbol, 3);
  EXPECT_FALSE(knopf->istGedrueckt());  // a new symbol with bit 128 keeps the state
  ASSERT_EQ(host->received.size(), 1u);
  EXPECT_EQ(host->received[0].first, 1050u);
  EXPECT_EQ(static_cast<uint32_t>(host->lparams[0]), 0x80000003u);

  // The button now shows symbol 3's grey.
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ alt = SelectObject(dc, knopf->dieBitmap());
  EXPECT_EQ(GetPixel(dc, 8, 8), RGB(120, 120, 120));
  SelectObject(dc, alt);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);

  uint16_t tip = 0;
  int32_t hilfe = 0;
  bool mitPalette = false;
  char* text = nullptr;
  knopf->Eigenschaften.TooltipId = 500;
  knopf->Status |= ksTooltipProSymbol;
  knopf->HilfeInfo(tip, hilfe, mitPalette, text);
  EXPECT_EQ(tip, 503);
  EXPECT_TRUE(mitPalette);

  // A plain click keeps the symbol and toggles the state, without bit 31.
  SendMessageA(host->WindowHandle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  SendMessageA(host->WindowHandle, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  Pump();
  ASSERT_EQ(host->received.size(), 2u);
  EXPECT_EQ(host->received[1].second, 1u);
  EXPECT_EQ(static_cast<uint32_t>(host->lparams[1]), 3u);
}

TEST_F(BarFixture, RestingOnAMultiSymbolButtonOpensItsHoverPalette) {
  tSymbolleiste* bar = Leiste();
  tKnopfEigenschaften e = Streifenknopf(1051);
  auto* knopf = new tDruckknopf(bar, e, ksAktiv | ksSichtbar | ksMulti);
  bar->KnopfEinfuegen(knopf);
  Open(300, 200);
  POINT p{knopf->Bereich.left + 5, knopf->Bereich.top + 5};
  PalettenKnopfSetzen(knopf);
  EXPECT_EQ(PalettenKnopf(), knopf);
  EXPECT_EQ(knopf->dieTmpSympal, nullptr);
  Sleep(200);
  PalettenKnopfSetzen(knopf);
  EXPECT_EQ(knopf->dieTmpSympal, nullptr) << "less than 750 ms opens nothing";
  Sleep(kPalettenVerzoegerung);
  PalettenKnopfSetzen(knopf);
  ASSERT_NE(knopf->dieTmpSympal, nullptr);
  EXPECT_EQ(GetCapture(), host->WindowHandle);
  // A press turns the hover palette into the press palette; releasing on cell 2 chooses it.
  SendMessageA(host->WindowHandle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  ASSERT_NE(knopf->dieSympal, nullptr);
  EXPECT_EQ(knopf->dieTmpSympal, nullptr);
  const tPalettenRaster& r = knopf->dieSympal->Raster();
  POINT zelle{r.ZelleBreite / 2, r.ZelleHoehe + r.ZelleHoehe / 2};
  MapWindowPoints(knopf->dieSympal->Fenster(), host->WindowHandle, &zelle, 1);
  SendMessageA(host->WindowHandle, WM_LBUTTONUP, 0, MAKELPARAM(zelle.x, zelle.y));
  Pump();
  EXPECT_EQ(knopf->AktuellesSymbol, 2);
  ASSERT_EQ(host->received.size(), 1u);
  EXPECT_EQ(host->lparams[0], 2);  // without bit 128 no new-symbol bit

  // Leaving the button closes a hover palette and gives up the palette button.
  knopf->UeberpruefePalette(true, false);
  Sleep(kPalettenVerzoegerung + 50);
  knopf->UeberpruefePalette(true, false);
  ASSERT_NE(knopf->dieTmpSympal, nullptr);
  PalettenKnopfSetzen(nullptr);
  EXPECT_EQ(knopf->dieTmpSympal, nullptr);
  EXPECT_EQ(PalettenKnopf(), nullptr);
  EXPECT_NE(GetCapture(), host->WindowHandle);
}

}  // namespace

namespace {

// The cursor rests: after the one move onto the button only the host's quick-info timer runs.
TEST_F(BarFixture, TheHostsTimerOpensAndClosesTheHoverPalette) {
  tSymbolleiste* bar = Leiste();
  tKnopfEigenschaften e = Streifenknopf(1052);
  auto* knopf = new tDruckknopf(bar, e, ksAktiv | ksSichtbar | ksMulti);
  bar->KnopfEinfuegen(knopf);
  Open(300, 200);
  POINT p{knopf->Bereich.left + 5, knopf->Bereich.top + 5};
  POINT aufSchirm = p;
  ClientToScreen(host->WindowHandle, &aufSchirm);
  ASSERT_TRUE(SetCursorPos(aufSchirm.x, aufSchirm.y));
  SendMessageA(host->WindowHandle, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  ASSERT_EQ(PalettenKnopf(), knopf);
  EXPECT_EQ(knopf->dieTmpSympal, nullptr);

  Sleep(kPalettenVerzoegerung + 50);
  SendMessageA(host->WindowHandle, WM_TIMER, kKurzinfoTimer, 0);
  ASSERT_NE(knopf->dieTmpSympal, nullptr) << "the timer opens the palette without a move";
  EXPECT_TRUE(IsWindowVisible(knopf->dieTmpSympal->Fenster()));
  EXPECT_EQ(PalettenKnopf(), knopf);

  // The cursor leaves without a move reaching the host: the next tick closes the palette.
  ASSERT_TRUE(SetCursorPos(aufSchirm.x + 200, aufSchirm.y + 150));
  SendMessageA(host->WindowHandle, WM_TIMER, kKurzinfoTimer, 0);
  EXPECT_EQ(knopf->dieTmpSympal, nullptr);
  EXPECT_EQ(PalettenKnopf(), nullptr);
  EXPECT_NE(GetCapture(), host->WindowHandle);
}

// The raised button follows the cursor: a move raises it, the host's timer lowers it once the
// cursor has left without a move reaching the bar, and a captured button stays raised.
TEST_F(BarFixture, TheHostsTimerLowersTheHoveredButton) {
  tSymbolleiste* bar = Leiste();
  tKnopfEigenschaften e = Streifenknopf(1053);
  auto* knopf = new tDruckknopf(bar, e, ksAktiv | ksSichtbar);
  bar->KnopfEinfuegen(knopf);
  Open(300, 200);
  POINT p{knopf->Bereich.left + 5, knopf->Bereich.top + 5};
  POINT aufSchirm = p;
  ClientToScreen(host->WindowHandle, &aufSchirm);
  ASSERT_TRUE(SetCursorPos(aufSchirm.x, aufSchirm.y));
  SendMessageA(host->WindowHandle, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  ASSERT_EQ(HooverKnopf(), knopf);
  EXPECT_TRUE(knopf->Gehoovert());
  SendMessageA(host->WindowHandle, WM_TIMER, kKurzinfoTimer, 0);
  EXPECT_EQ(HooverKnopf(), knopf) << "the cursor is still on it";

  ASSERT_TRUE(SetCursorPos(aufSchirm.x + 200, aufSchirm.y + 150));
  SendMessageA(host->WindowHandle, WM_TIMER, kKurzinfoTimer, 0);
  EXPECT_EQ(HooverKnopf(), nullptr);
  EXPECT_FALSE(knopf->Gehoovert());

  // While the press cycle holds the capture the button stays raised outside its area.
  HooverKnopfSetzen(knopf);
  knopf->Status |= ksErobert;
  HooverKnopfPruefen();
  EXPECT_EQ(HooverKnopf(), knopf);
  knopf->Status &= ~ksErobert;
  HooverKnopfPruefen();
  EXPECT_EQ(HooverKnopf(), nullptr);

  // A disabled button cannot be hovered, and one that becomes disabled is lowered.
  HooverKnopfSetzen(knopf);
  knopf->Aktivieren(false);
  HooverKnopfPruefen();
  EXPECT_EQ(HooverKnopf(), nullptr);
  HooverKnopfSetzen(knopf);
  EXPECT_EQ(HooverKnopf(), nullptr);
}

// Alternative texts: entry n by skipping n separators (the text's last character); a missing or
// empty entry falls back to the tooltip id, moved by the symbol with bit 32. With bit 1024 the
// symbol's outside number picks the entry.
TEST_F(BarFixture, AlternativeTooltipTextsFollowTheCurrentSymbol) {
  tSymbolleiste* bar = Leiste();
  tKnopfEigenschaften e = Streifenknopf(1054);
  e.TooltipId = 700;
  e.HilfeId = 9000;
  auto* knopf = new tDruckknopf(bar, e, ksAktiv | ksSichtbar | ksMulti | ksTooltipProSymbol | ksHilfeProSymbol);
  bar->KnopfEinfuegen(knopf);
  Open(300, 200);
  EXPECT_FALSE(knopf->SetzeNeueBubblehelps2({"", ""}));
  EXPECT_TRUE(knopf->AlternativeTexte.empty());
  ASSERT_TRUE(knopf->SetzeNeueBubblehelps2({"Wand", "", "Fenster"}));
  EXPECT_EQ(knopf->AlternativeTexte, std::string("Wand\x01\x01" "Fenster\x01\x01"));

  struct Fall { int symbol; uint16_t tip; const char* text; int32_t hilfe; };
  const Fall faelle[] = {{0, kTextGegeben, "Wand", 9000}, {1, 701, nullptr, 9001},
                         {2, kTextGegeben, "Fenster", 9002}, {3, 703, nullptr, 9003}};
  for (const Fall& f : faelle) {
    knopf->SetzeSymbol(f.symbol);
    uint16_t tip = 0;
    int32_t hilfe = 0;
    bool palette = false;
    char* text = nullptr;
    knopf->HilfeInfo(tip, hilfe, palette, text);
    EXPECT_EQ(tip, f.tip) << f.symbol;
    EXPECT_EQ(hilfe, f.hilfe) << f.symbol;
    EXPECT_TRUE(palette);
    if (f.text) EXPECT_STREQ(text, f.text);
    else EXPECT_EQ(text, nullptr);
    delete[] text;
  }

  // A text given whole uses its own last character as the separator.
  knopf->SetzeNeueBubblehelps("eins|zwei|");
  std::string eintrag;
  EXPECT_TRUE(knopf->AlternativerText(1, eintrag));
  EXPECT_EQ(eintrag, "zwei");
  EXPECT_FALSE(knopf->AlternativerText(2, eintrag));
  knopf->SetzeNeueBubblehelps(std::string(300, 'x').append("|").c_str());
  ASSERT_TRUE(knopf->AlternativerText(0, eintrag));
  EXPECT_EQ(eintrag.size(), 255u);

  knopf->Status |= ksAussenNummern;
  knopf->Nummern = {1, 0, 3, 2};
  EXPECT_EQ(knopf->IDInt2Ext(0), 1);
  EXPECT_EQ(knopf->IDExt2Int(3), 2);
  EXPECT_EQ(knopf->IDExt2Int(9), 9);
  knopf->SetzeNeueBubblehelps("a|b|");
  knopf->SetzeSymbol(1);
  uint16_t tip = 0;
  int32_t hilfe = 0;
  bool palette = false;
  char* text = nullptr;
  knopf->HilfeInfo(tip, hilfe, palette, text);
  EXPECT_STREQ(text, "a");
  EXPECT_EQ(hilfe, 9000);
  delete[] text;
}

class RecordingHelp : public tHilfeManager {
 public:
  std::vector<int32_t>* gezeigt;
  explicit RecordingHelp(std::vector<int32_t>* g) : gezeigt(g) {}
  std::vector<uint16_t> texte;
  void KontextHilfe(int32_t k) override {
    gezeigt->push_back(k);
    BeendeHilfezyklus();
  }
  void KurzHilfe(uint16_t id) override { texte.push_back(id); }
};

// A press that chooses another symbol refreshes the status text of the button under the cursor.
TEST_F(BarFixture, ANewSymbolRefreshesTheStatusText) {
  std::vector<int32_t> gezeigt;
  auto* hilfe = new RecordingHelp(&gezeigt);
  HilfemanagerSetzen(hilfe);
  tSymbolleiste* bar = Leiste();
  tKnopfEigenschaften e = Streifenknopf(1059);
  e.TooltipId = 700;
  auto* knopf = new tDruckknopf(bar, e, ksAktiv | ksSichtbar | ksMulti | ksTooltipProSymbol);
  bar->KnopfEinfuegen(knopf);
  Open(300, 200);
  POINT p{knopf->Bereich.left + 5, knopf->Bereich.top + 5};
  SendMessageA(host->WindowHandle, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  ASSERT_FALSE(hilfe->texte.empty());
  EXPECT_EQ(hilfe->texte.back(), 700);
  knopf->GewaehltesSymbol = 2;
  knopf->EsWurdeGedrueckt();
  EXPECT_EQ(knopf->AktuellesSymbol, 2);
  EXPECT_EQ(hilfe->texte.back(), 702);
  HilfemanagerFreigeben();
}

// In help mode a multi-symbol button with help per symbol runs its press cycle and shows the help
// of its current symbol; nothing is sent and a state button shows it too. Without bit 64 the
// press shows the button's own help at once.
TEST_F(BarFixture, HelpModeShowsTheHelpOfTheSymbol) {
  std::vector<int32_t> gezeigt;
  HilfemanagerSetzen(new RecordingHelp(&gezeigt));
  tSymbolleiste* bar = Leiste();
  tKnopfEigenschaften e = Streifenknopf(1055);
  e.HilfeId = 9100;
  auto* proSymbol = new tDruckknopf(bar, e, ksAktiv | ksSichtbar | ksMulti | ksHilfeProSymbol);
  bar->KnopfEinfuegen(proSymbol);
  e.Bitmap = Streifen();
  e.Meldung = 1056;
  e.HilfeId = 9200;
  auto* ohne = new tDruckknopf(bar, e, ksAktiv | ksSichtbar | ksMulti);
  bar->KnopfEinfuegen(ohne);
  Open(300, 200);
  proSymbol->SetzeSymbol(2);
  ohne->SetzeSymbol(3);

  auto klick = [&](tKnopf* k) {
    Hilfemanager()->StarteHilfezyklus();
    POINT p{k->Bereich.left + 5, k->Bereich.top + 5};
    SendMessageA(host->WindowHandle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    SendMessageA(host->WindowHandle, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    Pump();
  };
  klick(proSymbol);
  klick(ohne);
  ASSERT_EQ(gezeigt.size(), 2u);
  EXPECT_EQ(gezeigt[0], 9102);
  EXPECT_EQ(gezeigt[1], 9200);
  EXPECT_TRUE(host->received.empty()) << "help mode sends no button message";
  EXPECT_EQ(GetCapture(), nullptr);

  // Disabled, the button still answers in help mode; outside it the press only beeps.
  proSymbol->Aktivieren(false);
  klick(proSymbol);
  ASSERT_EQ(gezeigt.size(), 3u);
  EXPECT_EQ(gezeigt[2], 9102);
  HilfemanagerFreigeben();
}

HBITMAP Flaeche(int w, int h, COLORREF farbe) {
  HDC screen = GetDC(nullptr);
  HBITMAP b = CreateCompatibleBitmap(screen, w, h);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ alt = SelectObject(dc, b);
  RECT r{0, 0, w, h};
  HBRUSH p = CreateSolidBrush(farbe);
  FillRect(dc, &r, p);
  DeleteObject(p);
  SelectObject(dc, alt);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return b;
}

COLORREF Punkt(HBITMAP b, int x, int y) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ alt = SelectObject(dc, b);
  COLORREF c = GetPixel(dc, x, y);
  SelectObject(dc, alt);
  DeleteDC(dc);
  return c;
}

// Two white symbols of 16 x 16: the multi-symbol button's image gets the black corner mark at its
// bottom right, also after choosing another symbol; a plain button's image stays unmarked.
TEST_F(BarFixture, MultiSymbolButtonsCarryTheCornerMark) {
  tSymbolleiste* bar = Leiste();
  tKnopfEigenschaften e;
  e.Bitmap = Flaeche(33, 16, RGB(255, 255, 255));
  e.Meldung = 1057;
  auto* multi = new tDruckknopf(bar, e, ksAktiv | ksSichtbar | ksMulti);
  bar->KnopfEinfuegen(multi);
  ASSERT_EQ(multi->AnzahlSymbole, 2);
  for (int symbol : {0, 1}) {
    multi->SetzeSymbol(symbol);
    EXPECT_EQ(Punkt(multi->Eigenschaften.Bitmap, 15, 15), RGB(0, 0, 0)) << symbol;
    EXPECT_EQ(Punkt(multi->Eigenschaften.Bitmap, 12, 12), RGB(255, 255, 255)) << "the mark stays in the corner";
    EXPECT_EQ(Punkt(multi->Eigenschaften.Bitmap, 0, 0), RGB(255, 255, 255));
  }
  e.Bitmap = Flaeche(16, 16, RGB(255, 255, 255));
  auto* einfach = new tDruckknopf(bar, e, ksAktiv | ksSichtbar | ksMulti);
  bar->KnopfEinfuegen(einfach);
  EXPECT_FALSE(einfach->istMultiknopf());
  EXPECT_EQ(Punkt(einfach->Eigenschaften.Bitmap, 15, 15), RGB(255, 255, 255));
}

// A strip built from a list: invalid entries are skipped, cells grow to the largest bitmap up to
// 40 x 40 (the large one shrunk), the button grows with them and the map to list positions follows.
TEST_F(BarFixture, NewBitmapsBuildAStripOfCappedCells) {
  tSymbolleiste* bar = Leiste();
  tKnopfEigenschaften e = Streifenknopf(1058);
  auto* knopf = new tDruckknopf(bar, e, ksAktiv | ksSichtbar | ksMulti | ksAussenNummern);
  bar->KnopfEinfuegen(knopf);
  knopf->SetzeSymbol(3);
  int hoehe = 0, breite = 0;
  bar->HoeheBreiteBestimmen(hoehe, breite, false);
  EXPECT_EQ(hoehe, 6 + 22);

  HBITMAP leer[2] = {nullptr, nullptr};
  EXPECT_FALSE(knopf->SetzeNeueBitmaps(leer, 2, 0, 0, 0));
  EXPECT_EQ(knopf->AnzahlSymbole, 4);

  HBITMAP klein = Flaeche(16, 16, RGB(255, 0, 0));
  HBITMAP gross = Flaeche(64, 48, RGB(0, 0, 255));
  HBITMAP liste[3] = {klein, nullptr, gross};
  ASSERT_TRUE(knopf->SetzeNeueBitmaps(liste, 3, 0, 0, 0));
  EXPECT_EQ(knopf->AnzahlSymbole, 2);
  EXPECT_EQ(knopf->SymbolBreite, 40);
  EXPECT_EQ(knopf->BitmapHoehe, 40);
  EXPECT_EQ(knopf->AktuellesSymbol, 1) << "min(count - 1, previous)";
  EXPECT_TRUE(knopf->istMultiknopf());
  EXPECT_GE(knopf->PalettenSpalten(), 1);
  EXPECT_EQ(knopf->Nummern, (std::vector<int>{0, 2}));
  EXPECT_EQ(knopf->IDInt2Ext(1), 2);
  EXPECT_EQ(knopf->Bereich.right - knopf->Bereich.left, 44);
  EXPECT_EQ(knopf->Bereich.bottom - knopf->Bereich.top, 43);
  BITMAP m{};
  ASSERT_TRUE(GetObjectA(knopf->Streifen, sizeof m, &m));
  EXPECT_EQ(m.bmWidth, 2 * 41 - 1);
  EXPECT_EQ(m.bmHeight, 40);
  EXPECT_EQ(Punkt(knopf->Streifen, 20, 20), RGB(255, 0, 0)) << "the small one is centred";
  EXPECT_EQ(Punkt(knopf->Streifen, 2, 2), GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(Punkt(knopf->Streifen, 41, 0), RGB(0, 0, 255)) << "the large one fills its cell";
  EXPECT_EQ(Punkt(knopf->Streifen, 80, 39), RGB(0, 0, 255));
  bar->HoeheBreiteBestimmen(hoehe, breite, false);
  EXPECT_EQ(hoehe, 6 + 43);

  // A given column count is kept; a single valid bitmap makes a plain button.
  HBITMAP eines[1] = {klein};
  ASSERT_TRUE(knopf->SetzeNeueBitmaps(eines, 1, 20, 24, 3));
  EXPECT_EQ(knopf->PalettenSpalten(), 3);
  EXPECT_EQ(knopf->SymbolBreite, 24);
  EXPECT_EQ(knopf->BitmapHoehe, 20);
  EXPECT_EQ(knopf->AktuellesSymbol, 0);
  EXPECT_FALSE(knopf->istMultiknopf());
  DeleteObject(klein);
  DeleteObject(gross);
}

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
    if (ticks.size() == 6) BeendeAutorepeat();
  }
};

TEST(Autorepeat, FirstAfter250msThenEvery50ms) {
  auto* host = new RepeatHost();
  ASSERT_TRUE(host->CreateIt());
  DWORD start = GetTickCount();
  host->InitialisiereAutorepeat();
  MSG m;
  while (host->ticks.size() < 6 && GetTickCount() - start < 5000) {
    if (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    else Sleep(5);
  }
  ASSERT_EQ(host->ticks.size(), 6u);
  EXPECT_TRUE(host->ticks[0].second);
  EXPECT_FALSE(host->ticks[1].second);
  EXPECT_GE(host->ticks[0].first - start, 200u);
  // The fast phase: on a loaded machine single timer messages come late, so
  // the shortest of the repeat intervals tells 50 ms from the 250 ms start.
  DWORD kuerzester = 0xFFFFFFFFu;
  for (size_t i = 2; i < host->ticks.size(); ++i)
    kuerzester = std::min<DWORD>(kuerzester, host->ticks[i].first - host->ticks[i - 1].first);
  EXPECT_LT(kuerzester, 200u);
  EXPECT_EQ(host->RepeatFlags, 0);
  TWindowsObject::Free(host);
}

}  // namespace
