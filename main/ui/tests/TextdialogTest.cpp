// The text dialog of the text tool, played through its controls: OK gives back the typed text
// and the rotate-with-building choice, Cancel leaves everything as it was; the edit takes no
// more than 15999 characters.
#include <gtest/gtest.h>

#include <string>

#include "Textdialog.h"

namespace {

// What the timer does once the dialog is open: type, tick, press.
struct tSpiel {
  std::string Tippen;
  bool Ankreuzen = false;
  int Knopf = IDOK;
  bool AutomatischSichtbar = true;
};
tSpiel gSpiel;

BOOL CALLBACK DialogSuchen(HWND w, LPARAM ziel) {
  char titel[16] = "";
  GetWindowTextA(w, titel, sizeof titel);
  if (std::string(titel) == "Text" && GetDlgItem(w, kTextEingabe)) {
    *reinterpret_cast<HWND*>(ziel) = w;
    return FALSE;
  }
  return TRUE;
}

void CALLBACK Spielen(HWND, UINT, UINT_PTR id, DWORD) {
  HWND d = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), &DialogSuchen, reinterpret_cast<LPARAM>(&d));
  if (!d) return;
  KillTimer(nullptr, id);
  gSpiel.AutomatischSichtbar = IsWindowVisible(GetDlgItem(d, kTextAutomatisch)) != FALSE;
  SetDlgItemTextA(d, kTextEingabe, gSpiel.Tippen.c_str());
  CheckDlgButton(d, kTextMitGebaeude, gSpiel.Ankreuzen ? BST_CHECKED : BST_UNCHECKED);
  SendMessageA(d, WM_COMMAND, MAKEWPARAM(gSpiel.Knopf, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(d, gSpiel.Knopf)));
}

int32_t Ausfuehren(tTextProps& schrift, std::string& text, uint8_t& mitGebaeude) {
  SetTimer(nullptr, 0, 20, &Spielen);
  float winkel = 0.5f;
  const int32_t antwort = TextDialogAusfuehren(schrift, text, mitGebaeude, winkel, true);
  EXPECT_FLOAT_EQ(winkel, 0.5f);
  return antwort;
}

TEST(Textdialog, OKGibtTextUndDrehenZurueckAbbruchNichts) {
  struct Fall {
    const char* getippt;
    bool ankreuzen;
    int knopf;
    int32_t antwort;
    const char* text;
    uint8_t mitGebaeude;
  };
  for (const Fall& f : {Fall{"Wohnen\r\nEG", true, IDOK, 1, "Wohnen\r\nEG", 1},
                        Fall{"Bad", false, IDOK, 1, "Bad", 0},
                        Fall{"verworfen", true, IDCANCEL, 0, "alt", 0}}) {
    SCOPED_TRACE(f.getippt);
    gSpiel = {f.getippt, f.ankreuzen, f.knopf, true};
    tTextProps schrift;
    schrift.Farbe = 0x123456;
    std::string text = "alt";
    uint8_t mitGebaeude = 0;
    EXPECT_EQ(Ausfuehren(schrift, text, mitGebaeude), f.antwort);
    EXPECT_EQ(text, f.text);
    EXPECT_EQ(mitGebaeude, f.mitGebaeude);
    EXPECT_EQ(schrift.Farbe, 0x123456u);
    // A new text has no automatic position to offer.
    EXPECT_FALSE(gSpiel.AutomatischSichtbar);
  }
}

TEST(Textdialog, HoechstensFuenfzehntausendneunhundertneunundneunzigZeichen) {
  gSpiel = {std::string(kTextPlatz + 100, 'x'), false, IDOK, true};
  tTextProps schrift;
  std::string text;
  uint8_t mitGebaeude = 0;
  ASSERT_EQ(Ausfuehren(schrift, text, mitGebaeude), 1);
  EXPECT_EQ(text.size(), static_cast<size_t>(kTextPlatz - 1));
}

}  // namespace
