// Numeric edits: every display unit formats and reads back the stored value; expressions,
// the decimal comma, stepping at the caret, acceleration, refusals with their messages, the
// delayed change report, unit switching and the spin button.
#include <gtest/gtest.h>

#include "DialogSkript.h"
#include "Einheiten.h"
#include "PlusMinus.h"
#include "Zahleneditoren.h"

#include <cmath>
#include <cstring>

namespace {

DWORD g_uhr = 0;
DWORD TestUhr() { return g_uhr; }

struct tEinheitFall {
  uint8_t einheit;
  bool imperial;
  float wert;
  const char* text;  // nil: the imperial notation of the utility library, only read back
};

TEST(Zahleneditoren, JedeEinheitZeigtUndLiestDenWertZurueck) {
  tStilleMeldungen still;
  // Imperial notation comes from the calculator object of the utility library.
  HMODULE rechner = LoadLibraryA("Calculator.dll");
  ASSERT_NE(rechner, nullptr) << "Calculator.dll not built";
  using PFN_Registrieren = HRESULT(WINAPI*)();
  auto registrieren = reinterpret_cast<PFN_Registrieren>(
      reinterpret_cast<void (*)()>(GetProcAddress(rechner, "DllRegisterServer")));
  ASSERT_NE(registrieren, nullptr);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  ASSERT_EQ(registrieren(), S_OK);
  const tEinheitFall faelle[] = {
      {0, false, 0.1234f, "123.4"}, {1, false, 2.5f, "250"},        {2, false, 2.5f, "2.5"},
      {3, false, 0.254f, "10"},     {4, false, 1.8288f, "2"},       {5, false, 0.9144f, "3"},
      {3, true, 0.254f, nullptr},   {4, true, 1.8288f, nullptr},    {5, true, 0.9144f, nullptr},
      {6, false, 0.5235988f, "30"}, {7, false, 0.25f, "25"},        {8, false, 1.5f, "1.5"},
  };
  for (const tEinheitFall& f : faelle) {
    ImperialeEinheiten = f.imperial;
    float wert = f.wert;
    std::string gezeigt;
    auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
      gezeigt = d.Text(103);
      d.Tippen(103, gezeigt.c_str());  // typed: read back through the unit
      d.OkSonstAbbruch();
    });
    new tSingleEditMitEinheit(d, 103, f.einheit, &wert, -100, 100);
    EXPECT_EQ(d->Execute(), IDOK) << int(f.einheit);
    TWindowsObject::Free(d);
    if (f.text) EXPECT_EQ(gezeigt, f.text) << int(f.einheit);
    else EXPECT_FALSE(gezeigt.empty()) << int(f.einheit);
    EXPECT_NEAR(wert, f.wert, f.wert * 1e-3) << int(f.einheit) << " " << gezeigt;
  }
  ImperialeEinheiten = false;
}

TEST(Zahleneditoren, AusdrueckeKommaUndAuswertenBeimVerlassen) {
  tStilleMeldungen still;
  float hoehe = 2.5f, anteil = 0.5f;
  std::string nachVerlassen;
  auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    SetFocus(d.GetItemHandle(103));
    d.Tippen(103, "2*100");
    SetFocus(d.GetItemHandle(101));
    nachVerlassen = d.Text(103);
    d.Tippen(107, "0,5");
    d.Tippen(107, "2,5e-1");
    d.Tippen(107, "0,25");
    d.OkSonstAbbruch();
  });
  auto* edit = new tSingleEditMitEinheit(d, 103, 1, &hoehe, 0, 10);
  new tSingleEdit(d, 107, &anteil, 0, 1);
  d->Execute();
  EXPECT_FLOAT_EQ(edit->Schritt, 0.01f);
  EXPECT_FLOAT_EQ(edit->Seitenschritt, 0.1f);
  TWindowsObject::Free(d);
  EXPECT_EQ(nachVerlassen, "200");
  EXPECT_FLOAT_EQ(hoehe, 2.0f);
  EXPECT_FLOAT_EQ(anteil, 0.25f);
}

TEST(Zahleneditoren, SchrittfaktorAmCaret) {
  const double erwartet[] = {100, 10, 1, 0.1, 0.1, 0.01, 0.001};
  for (int s = 0; s <= 6; ++s) EXPECT_NEAR(PMFaktor("12.345", s, s), erwartet[s], 1e-12) << s;
  EXPECT_NEAR(PMFaktor("12,345", 4, 4), 0.1, 1e-12);  // the comma when there is no point
  EXPECT_EQ(PMFaktor("", 0, 0), 1);
  EXPECT_EQ(PMFaktor("12.345", 1, 3), 1);
}

TEST(Zahleneditoren, ChangeValueSchreibtNieUeberSeineBreite) {
  char puffer[8];
  std::memset(puffer, 'X', sizeof puffer);
  int32_t s = 0, e = 0;
  const double neu = ChangeValue("12.3", 4, 4, nullptr, 0, 0, 1e9, 123456.1, 3, 1, puffer, 5, &s, &e);
  EXPECT_NEAR(neu, 123468.4, 1e-6);
  EXPECT_STREQ(puffer, "1234");
  EXPECT_EQ(puffer[5], 'X');
  EXPECT_EQ(s, 8);  // the caret keeps its decimal place
  const double aktuell = 9.9;
  char kurz[16];
  ChangeValue("9.9", 3, 3, &aktuell, 0, 0, 100, 0.1, 3, 1, kurz, sizeof kurz, &s, &e);
  EXPECT_STREQ(kurz, "10.0");  // padded to the caret
  ChangeValue("5", -1, -1, nullptr, 0, 0, 10, 20, 0, 1, kurz, sizeof kurz, &s, &e);
  EXPECT_STREQ(kurz, "10");
  EXPECT_EQ(s, -1);
}

TEST(Zahleneditoren, SchrittHaeltDieDezimalstelleDesCarets) {
  tStilleMeldungen still;
  AutoRepeatUhrSetzen(&TestUhr);
  float wert = 12.345f;
  std::vector<std::string> texte;
  DWORD caret = 0;
  auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    HWND e = d.GetItemHandle(107);
    SetFocus(e);
    SendMessageA(e, EM_SETSEL, 3, 3);
    SendMessageA(e, WM_KEYDOWN, VK_UP, 0);
    texte.push_back(d.Text(107));
    SendMessageA(e, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
    d.Tippen(107, "12.3");
    SendMessageA(e, EM_SETSEL, 4, 4);
    g_uhr += 1000;
    SendMessageA(e, WM_KEYDOWN, VK_UP, 0);
    texte.push_back(d.Text(107));
    d.OkSonstAbbruch();
  });
  new tSingleEdit(d, 107, &wert, 0, 100);
  d->Execute();
  TWindowsObject::Free(d);
  AutoRepeatUhrSetzen(nullptr);
  EXPECT_EQ(texte, (std::vector<std::string>{"12.445", "12.4"}));
  EXPECT_EQ(caret, 3u);
  EXPECT_FLOAT_EQ(wert, 12.4f);
}

TEST(Zahleneditoren, BeschleunigungNachEinerhalbSekunden) {
  AutoRepeatUhrSetzen(&TestUhr);
  g_uhr = 10000;
  struct tPunkt {
    DWORD zeit;
    double faktor;
  };
  std::vector<tPunkt> gemessen;
  for (DWORD t = 0; t <= 4000; t += 100) {
    g_uhr = 10000 + t;
    gemessen.push_back({t, AutoRepeatFaktor(1)});
  }
  AutoRepeatUhrSetzen(&TestUhr);
  const tPunkt erwartet[] = {{0, 1}, {1500, 1}, {2000, 1}, {2500, 3}, {2800, 4}, {4000, 11}};
  for (const tPunkt& p : erwartet) EXPECT_EQ(gemessen[p.zeit / 100].faktor, p.faktor) << p.zeit;
  // A pause longer than 125 ms, or the other direction, starts a new run.
  g_uhr += 200;
  EXPECT_EQ(AutoRepeatFaktor(1), 1);
  g_uhr += 3000;
  EXPECT_EQ(AutoRepeatFaktor(0), 1);
  AutoRepeatUhrSetzen(nullptr);
}

TEST(Zahleneditoren, VerweigerungMitMeldungUndDeaktivierteWortedits) {
  tStilleMeldungen still;
  float anteil = 0.5f;
  uint16_t anzahl = 12;
  struct tVersuch {
    const char* text;
    const char* meldung;  // nil: accepted
  };
  const tVersuch versuche[] = {{"", "Unzulässige Eingabe!"},
                               {"1.02", "Der eingegebene Wert muß zwischen 0 und 1 liegen!"},
                               {"1.005", nullptr}};
  for (const tVersuch& v : versuche) {
    still.Protokoll.Leeren();
    bool fokussiert = false;
    auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
      d.Tippen(107, v.text);
      d.Tippen(106, "75");
      EnableWindow(d.GetItemHandle(106), FALSE);
      d.Druecken(IDOK);
      fokussiert = GetFocus() == d.GetItemHandle(107);
      if (IsWindowVisible(d.WindowHandle)) d.Druecken(IDCANCEL);
    });
    new tSingleEdit(d, 107, &anteil, 0, 1);
    new tWordEdit(d, 106, &anzahl, 1, 60);
    const int32_t ergebnis = d->Execute();
    TWindowsObject::Free(d);
    if (v.meldung) {
      EXPECT_EQ(ergebnis, IDCANCEL) << v.text;
      ASSERT_EQ(still.Protokoll.Zeilen().size(), 1u) << v.text;
      EXPECT_NE(still.Protokoll.Zeilen()[0].find(v.meldung), std::string::npos) << still.Protokoll.Zeilen()[0];
      EXPECT_TRUE(fokussiert) << v.text;
      EXPECT_FLOAT_EQ(anteil, 0.5f);
      EXPECT_EQ(anzahl, 12);
    } else {
      EXPECT_EQ(ergebnis, IDOK);
      EXPECT_TRUE(still.Protokoll.Zeilen().empty());
      EXPECT_EQ(anzahl, 60);  // disabled: not validated, clamped
    }
  }
}

TEST(Zahleneditoren, GrenzenGeordnetUndEinheitWechsel) {
  tSingleEdit ohne(nullptr, 1, nullptr, 5, 1);
  EXPECT_FLOAT_EQ(ohne.Minimum, 3);
  EXPECT_FLOAT_EQ(ohne.Maximum, 3);
  tStilleMeldungen still;
  float wert = 2.5f;
  std::vector<std::string> texte;
  auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    texte.push_back(d.Text(103) + d.Text(105));
    static_cast<tSingleEditMitEinheit*>(d.dieXControls->MitId(103))->SetzeNeueEinheit(0);
    texte.push_back(d.Text(103) + d.Text(105));
    d.OkSonstAbbruch();
  });
  tSingleEditMitEinheit::CreateMitNachbarn(d, 103, 1, &wert, 0, 10);
  d->Execute();
  TWindowsObject::Free(d);
  EXPECT_EQ(texte, (std::vector<std::string>{"250cm", "2500mm"}));
  EXPECT_FLOAT_EQ(wert, 2.5f);
}

TEST(Zahleneditoren, SimultanMeldetEinmalNachDerPauseUndSofortBeimVerlassen) {
  tStilleMeldungen still;
  float wert = 1;
  size_t waehrend = 0, nachPause = 0, beimVerlassen = 0;
  float gemeldet = 0;
  auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    HWND e = d.GetItemHandle(160);
    SetFocus(e);
    d.Veraendert.clear();
    for (const char* t : {"1", "12", "123"}) {
      d.Tippen(160, t);
      Pumpen(50);
    }
    waehrend = d.Veraendert.size();
    Pumpen(400);
    nachPause = d.Veraendert.size();
    if (nachPause) std::memcpy(&gemeldet, &d.Veraendert.back().second, sizeof gemeldet);
    d.Veraendert.clear();
    d.Tippen(160, "7");
    SetFocus(d.GetItemHandle(101));
    beimVerlassen = d.Veraendert.size();
    Pumpen(400);
    beimVerlassen += 10 * (d.Veraendert.size() - beimVerlassen);  // a later second report shows here
    d.OkSonstAbbruch();
  });
  new tsimultanEdit(d, 160, &wert, 0, 1000);
  d->Execute();
  TWindowsObject::Free(d);
  EXPECT_EQ(waehrend, 0u);
  EXPECT_EQ(nachPause, 1u);
  EXPECT_FLOAT_EQ(gemeldet, 123.0f);
  EXPECT_EQ(beimVerlassen, 1u);
  EXPECT_FLOAT_EQ(wert, 7.0f);
}

TEST(Zahleneditoren, SpinknopfMeldetDruckWiederholungUndEnde) {
  tStilleMeldungen still;
  AutoRepeatUhrSetzen(&TestUhr);
  float wert = 2.5f;
  std::vector<std::pair<UINT, LPARAM>> beiDruck, nach150, nachLoslassen;
  std::string editNachDruck;
  auto* d = new tSkriptDialog(4200, [&](tSkriptDialog& d) {
    HWND spin = d.GetItemHandle(104);
    // A second spin button that also tells its dialog (style bit 16).
    HWND eigen = CreateWindowExA(0, "psPlusMinus32", "", WS_CHILD | WS_VISIBLE | 27, 200, 150, 12, 24, d.WindowHandle,
                                 reinterpret_cast<HMENU>(300), ProgrammInstanz(), nullptr);
    SendMessageA(spin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 2));
    editNachDruck = d.Text(103);
    SendMessageA(spin, WM_LBUTTONUP, 0, MAKELPARAM(3, 2));
    SendMessageA(eigen, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 2));
    beiDruck = d.Spin;
    // Held down, the button repeats; on a loaded machine the first repeat may come late.
    for (const DWORD start = GetTickCount(); d.Spin.size() < 2 && GetTickCount() - start < 3000;) Pumpen(10);
    nach150 = d.Spin;
    SendMessageA(eigen, WM_LBUTTONUP, 0, MAKELPARAM(3, 2));
    nachLoslassen = d.Spin;
    d.OkSonstAbbruch();
  });
  tSingleEditMitEinheit::CreateMitNachbarn(d, 103, 1, &wert, 0, 10);
  d->Execute();
  TWindowsObject::Free(d);
  AutoRepeatUhrSetzen(nullptr);
  EXPECT_EQ(editNachDruck, "251");  // the partner edit stepped by 1 cm
  ASSERT_EQ(beiDruck.size(), 1u);
  EXPECT_EQ(beiDruck[0].first, 1281u);
  EXPECT_EQ(beiDruck[0].second, MAKELPARAM(300, 0));
  ASSERT_GE(nach150.size(), 2u);
  EXPECT_EQ(nach150[1].first, 1281u);
  EXPECT_EQ(nach150[1].second, MAKELPARAM(300, 1));  // a repeat
  EXPECT_EQ(nachLoslassen.back().first, 1282u);
  EXPECT_FLOAT_EQ(wert, 2.51f);
}

}  // namespace
