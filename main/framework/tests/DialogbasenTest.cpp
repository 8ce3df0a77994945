// Dialog bases: pages that macros add through the macro host, the generic tab control made for
// them, the layout that makes room, the end report, and the text prompt.
#include <gtest/gtest.h>

#include "DialogSkript.h"
#include "KleineDialoge.h"
#include "Steuerelemente.h"

#include <cstring>

namespace {

struct tMakroProtokoll {
  int32_t ladeToken = 0;
  int32_t ladeDialog = 0;
  std::vector<std::pair<int32_t, int32_t>> enden;
  std::vector<int32_t> aktiviert;
  HWND seite = nullptr;
} g_makro;

HWND SeiteAnlegen(const char* titel, int breite, int hoehe) {
  return CreateWindowExA(0, "STATIC", titel, WS_POPUP, 0, 0, breite, hoehe, nullptr, nullptr, nullptr, nullptr);
}

int32_t LadenMitSeite(int32_t dialogId, int32_t token, int32_t) {
  g_makro.ladeToken = token;
  g_makro.ladeDialog = dialogId;
  g_makro.seite = SeiteAnlegen("Seite", 120, 60);
  return DialogJoin(token, g_makro.seite, nullptr, 0, 0);
}

void Ende(int32_t token, int32_t ok) { g_makro.enden.emplace_back(token, ok); }

int32_t Aktivieren(int32_t, HWND, int32_t, int32_t an) {
  g_makro.aktiviert.push_back(an);
  return 1;
}

RECT ImDialog(HWND fenster, HWND dialog) {
  RECT r{};
  GetWindowRect(fenster, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

TEST(Dialogbasen, MakroseiteBekommtEinenReiterUndPlatz) {
  tStilleMeldungen still;
  g_makro = {};
  tDialogMakroAnbindung anbindung;
  anbindung.kvConLoadDialog = &LadenMitSeite;
  anbindung.kvConDlgEnd = &Ende;
  anbindung.kvConDlgActivateWnd = &Aktivieren;
  DialogMakroAnbindungSetzen(&anbindung);

  int tabs = 0;
  std::string reiter0, reiter1;
  RECT tab{}, anzeige{}, edit{}, ok{}, nachher{}, vorher{};
  bool siebzehnte = true, keinFenster = true, fremd = true;
  HWND seitenEltern = nullptr, tabFenster = nullptr;
  int32_t token = 0;
  auto* d = new tSkriptDialog(4300, [&](tSkriptDialog& d) {
    token = d.Token();
    HWND tc = d.GetItemHandle(kTabItem);
    ASSERT_NE(tc, nullptr);
    tabFenster = tc;
    tabs = static_cast<int>(SendMessageA(tc, TCM_GETITEMCOUNT, 0, 0));
    char text[64];
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessageA(tc, TCM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    reiter0 = text;
    SendMessageA(tc, TCM_GETITEMA, 1, reinterpret_cast<LPARAM>(&item));
    reiter1 = text;
    tab = ImDialog(tc, d.WindowHandle);
    GetClientRect(tc, &anzeige);
    SendMessageA(tc, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&anzeige));
    edit = ImDialog(d.GetItemHandle(101), d.WindowHandle);
    ok = ImDialog(d.GetItemHandle(IDOK), d.WindowHandle);
    GetWindowRect(d.WindowHandle, &nachher);
    vorher = d.VorSeiten;
    seitenEltern = GetParent(g_makro.seite);
    // Switching to the page reports it activated; back to the dialog's own tab, deactivated.
    d.OnTabSelChange(1);
    d.OnTabSelChange(0);
    // Up to 16 pages; a window handle that is none is refused.
    keinFenster = d.JoinDialog(reinterpret_cast<HWND>(0x1234), nullptr, false, false);
    std::vector<HWND> weitere;
    for (int i = 1; i < 16; ++i) {
      weitere.push_back(SeiteAnlegen("mehr", 20, 20));
      EXPECT_TRUE(d.JoinDialog(weitere.back(), nullptr, false, false)) << i;
    }
    HWND zuviel = SeiteAnlegen("zuviel", 20, 20);
    siebzehnte = d.JoinDialog(zuviel, nullptr, false, false);
    DestroyWindow(zuviel);
    fremd = DialogJoin(token + 1000, zuviel, nullptr, 0, 0) != 0;
    d.Druecken(IDCANCEL);
    for (HWND w : weitere) DestroyWindow(w);
  });
  EXPECT_EQ(d->Execute(), IDCANCEL);
  const size_t endenVorFreigabe = g_makro.enden.size();
  TWindowsObject::Free(d);
  DialogMakroAnbindungSetzen(nullptr);

  EXPECT_EQ(g_makro.ladeDialog, 4300);
  EXPECT_EQ(g_makro.ladeToken, token);
  EXPECT_EQ(tabs, 2);
  EXPECT_EQ(reiter0, "Eigen");
  EXPECT_EQ(reiter1, "Seite");
  EXPECT_EQ(tab.left, 4);
  EXPECT_EQ(tab.top, 4);
  EXPECT_EQ(seitenEltern, tabFenster);
  // The old content sits in tab 0's display area; the overlapping OK button moved to its right.
  EXPECT_GE(edit.left, tab.left + anzeige.left);
  EXPECT_GE(edit.top, tab.top + anzeige.top);
  EXPECT_GE(ok.left, tab.right);
  // The dialog grew evenly on both sides (and at least by the page's size).
  const int links = vorher.left - nachher.left, rechts = nachher.right - vorher.right;
  EXPECT_GT(links + rechts, 0);
  EXPECT_LE(std::abs(links - rechts), 1);
  EXPECT_GE(anzeige.right - anzeige.left, 120);
  EXPECT_EQ(g_makro.aktiviert, (std::vector<int32_t>{1, 0}));
  EXPECT_FALSE(keinFenster);
  EXPECT_FALSE(siebzehnte);
  EXPECT_FALSE(fremd);
  // The end goes out once, with the cancel flag; the page is detached and left to its macro.
  EXPECT_EQ(endenVorFreigabe, 1u);
  ASSERT_EQ(g_makro.enden.size(), 1u);
  EXPECT_EQ(g_makro.enden[0], std::make_pair(token, 0));
  EXPECT_TRUE(IsWindow(g_makro.seite));
  EXPECT_EQ(GetParent(g_makro.seite), nullptr);
  EXPECT_FALSE(IsWindowVisible(g_makro.seite));
  DestroyWindow(g_makro.seite);
}

TEST(Dialogbasen, OhneMakroBleibtDasLayoutUndSeitenWerdenAbgewiesen) {
  tStilleMeldungen still;
  g_makro = {};
  tDialogMakroAnbindung anbindung;
  anbindung.kvConLoadDialog = [](int32_t, int32_t, int32_t) -> int32_t { return 0; };
  anbindung.kvConDlgEnd = &Ende;
  DialogMakroAnbindungSetzen(&anbindung);
  bool angenommen = true;
  HWND tab = reinterpret_cast<HWND>(1);
  auto* d = new tSkriptDialog(4300, [&](tSkriptDialog& d) {
    HWND seite = SeiteAnlegen("spaet", 20, 20);
    angenommen = d.JoinDialog(seite, nullptr, false, false);  // not asked for: refused
    DestroyWindow(seite);
    tab = d.GetItemHandle(kTabItem);
    d.OkSonstAbbruch();
  });
  EXPECT_EQ(d->Execute(), IDOK);
  TWindowsObject::Free(d);
  DialogMakroAnbindungSetzen(nullptr);
  EXPECT_FALSE(angenommen);
  EXPECT_EQ(tab, nullptr);
  EXPECT_TRUE(g_makro.enden.empty());  // no macro took part: none is told of the end
}

TEST(Dialogbasen, NurWirtSchliesstUeberDenOkWeg) {
  tStilleMeldungen still;
  tDialogMakroAnbindung anbindung;
  static HWND extern_ = nullptr;
  anbindung.kvConLoadDialog = [](int32_t, int32_t token, int32_t) -> int32_t {
    extern_ = SeiteAnlegen("extern", 50, 50);
    return DialogJoin(token, extern_, nullptr, 1, 1);
  };
  anbindung.kvConDlgEnd = &Ende;
  DialogMakroAnbindungSetzen(&anbindung);
  g_makro = {};
  char name[32] = "alt";
  bool sichtbar = true;
  auto* d = new tSkriptDialog(4300, [&](tSkriptDialog& d) {
    d.Tippen(101, "vom Makro");
    Pumpen(50);
    sichtbar = IsWindowVisible(d.WindowHandle) != 0;
    DialogExternalClosed(d.Token(), 1);
  });
  new tkontrolliertesEdit(d, 101, name, sizeof name);
  EXPECT_EQ(d->Execute(), IDOK);
  TWindowsObject::Free(d);
  DialogMakroAnbindungSetzen(nullptr);
  DestroyWindow(extern_);
  EXPECT_FALSE(sichtbar);
  EXPECT_STREQ(name, "vom Makro");  // validated and transferred as by OK
  ASSERT_EQ(g_makro.enden.size(), 1u);
  EXPECT_EQ(g_makro.enden[0].second, 1);
}

TEST(Dialogbasen, TextEingabeSpeichertDieKopie) {
  tStilleMeldungen still;
  char* text = StrNeu("Bad");
  // The prompt plays its user through a posted message to its edit.
  struct tSpieler : tdlgTextEingabe {
    using tdlgTextEingabe::tdlgTextEingabe;
    const char* neu = nullptr;
    void SetupWindow() override {
      tdlgTextEingabe::SetupWindow();
      SetItemText(959, neu);
      PostMessageA(WindowHandle, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetItemHandle(IDOK)));
    }
  };
  for (const char* neu : {"Küche", ""}) {
    auto* d = new tSpieler(nullptr, &text);
    d->neu = neu;
    EXPECT_EQ(d->Execute(), IDOK);
    TWindowsObject::Free(d);
    if (*neu) EXPECT_STREQ(text, neu);
    else EXPECT_EQ(text, nullptr);
  }
  delete[] text;
}

TEST(Dialogbasen, GebaeudeLadenAuswahlAendertNurBeiOK) {
  tStilleMeldungen still;
  // The user ticks the terrain and clears the sections, then ends with the given button.
  struct tSpieler : tdlgGebaeudeLadenAuswahl {
    using tdlgGebaeudeLadenAuswahl::tdlgGebaeudeLadenAuswahl;
    int knopf = IDOK;
    void SetupWindow() override {
      tdlgGebaeudeLadenAuswahl::SetupWindow();
      EXPECT_EQ(SendMessageA(GetItemHandle(2651), BM_GETCHECK, 0, 0), BST_CHECKED);
      SendMessageA(GetItemHandle(2650), BM_SETCHECK, BST_CHECKED, 0);
      SendMessageA(GetItemHandle(2651), BM_SETCHECK, BST_UNCHECKED, 0);
      PostMessageA(WindowHandle, WM_COMMAND, MAKEWPARAM(knopf, BN_CLICKED), reinterpret_cast<LPARAM>(GetItemHandle(knopf)));
    }
  };
  for (int knopf : {IDCANCEL, IDOK}) {
    uint8_t gelaende = 0, schnitte = 1, wohnungen = 1;
    auto* d = new tSpieler(nullptr, &gelaende, &schnitte, &wohnungen);
    d->knopf = knopf;
    EXPECT_EQ(d->Execute(), knopf);
    TWindowsObject::Free(d);
    const bool ok = knopf == IDOK;
    EXPECT_EQ(gelaende, ok ? 1 : 0);
    EXPECT_EQ(schnitte, ok ? 0 : 1);
    EXPECT_EQ(wohnungen, 1);
  }
}

}  // namespace
