// The numeric dialog: typed values as world points in the four coordinate modes, locks that
// constrain the mouse's point, the window's keyboard (Return moves on or concludes), invalid
// texts, the settings store, the last values of a dialog kind and the self-concluding step.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "EinfacheFenster.h"
#include "Einstellungen.h"
#include "NumDialog.h"
#include "NumDialogFenster.h"
#include "Planansicht.h"
#include "Projekt.h"

namespace numdialog_test {

// The single wall tool's dialog: its template, title and settings section (25408 + kind 16).
constexpr int32_t kVorlage = 4353, kTitel = 12306, kAbschnitt = 25424;
constexpr float kPi = 3.14159265f;

std::string TempPfad(const char* name) {
  char dir[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  return std::string(dir) + name;
}

void Pumpen() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

HWND Item(tNumDialog& d, int32_t schritt, int32_t offset) {
  return GetDlgItem(d.FensterHandle(), numid::kErsteID + numid::kBlock * schritt + offset);
}

std::string Text(HWND w) {
  char t[128] = {};
  GetWindowTextA(w, t, sizeof t);
  return t;
}

struct NumDialogFixture : ::testing::Test {
  std::string ini = TempPfad("orvan_numdialog.ini");
  std::vector<std::pair<int32_t, tV2>> Punkte;   // reports of changed points
  std::vector<int32_t> Enden;                    // concluded steps
  std::vector<tV2> PunktBeimEnde;                // the tool's point at each conclusion
  std::unique_ptr<tNumDialog> d;

  void SetUp() override {
    DeleteFileA(ini.c_str());
    EinstellungsdateiSetzen(ini.c_str());
    EinfacheFensterInitialisieren();
    NumWerteZuruecksetzen();
    Planursprung() = {0, 0};
    Arbeitspunkt() = {};
    LaengeneinheitSetzen(2);
  }
  void TearDown() override {
    d.reset();
    Pumpen();
    EinstellungsdateiSetzen(nullptr);
    DeleteFileA(ini.c_str());
  }

  // A dialog of two point steps (keys 25600 and 25616) whose tool records what it is told.
  tNumDialog& Neu(bool mitFenster) {
    d.reset();
    tNumDlgDaten daten;
    daten.DialogID = kVorlage;
    daten.TitelID = kTitel;
    daten.SchrittAnzahl = 2;
    daten.INIAbschnittID = kAbschnitt;
    d = std::make_unique<tNumDialog>(daten);
    for (int32_t s = 0; s < 2; ++s)
      d->DefiniereAlsXY(
          s, 25600 + 16 * s,
          [this](int32_t schritt, const tV2& p) {
            Punkte.push_back({schritt, p});
            return true;
          },
          [this](int32_t schritt) {
            Enden.push_back(schritt);
            tV2 p;
            d->HoleXY(schritt, p);
            PunktBeimEnde.push_back(p);
            return true;
          });
    if (mitFenster) {
      EXPECT_NE(d->FensterErzeugen(nullptr), nullptr);
      d->AktiviereSchrittNr(0);
    }
    return *d;
  }
  tXYSV* Punkt(int32_t s) { return dynamic_cast<tXYSV*>(d->Verwalter(s)); }
  void Tippen(HWND edit, const char* text) {
    SetFocus(edit);
    SetWindowTextA(edit, text);
  }
  bool Return(HWND an) {
    MSG m{};
    m.hwnd = an;
    m.message = WM_KEYDOWN;
    m.wParam = VK_RETURN;
    return d->Fenster()->IsDlgMsg(m);
  }
};

// Each mode turns its typed values into the world point and back, with the origin turned and
// the working point pointing along its own direction.
TEST(NumUmrechnung, DieVierModiMessenVonUrsprungUndArbeitspunkt) {
  tNumBezug b;
  b.O = {1, 1};
  b.OWinkel = kPi / 2;          // the origin's first axis points along +y
  b.R = {3, 0};
  b.Alpha = kPi / 2;            // the working point looks along +y
  struct Fall {
    uint8_t modus;
    float a, b;
    tV2 welt;
  } faelle[] = {
      {0, 2, 1, {2, 2}},          // dx along the origin's first axis (+y), dy along its second (-x)
      {1, 2, 1, {0, 3}},          // x, y in the origin's system
      {2, 2, 0, {3, 2}},          // d along the working direction
      {2, 2, kPi / 2, {1, 0}},    // phi measured from the working direction
      {3, 2, 0, {1, 3}},          // D along the origin's first axis
  };
  for (const Fall& f : faelle) {
    const tV2 w = MacheAbsolut(f.modus, f.a, f.b, b);
    EXPECT_NEAR(w.x, f.welt.x, 1e-5f) << int(f.modus) << " " << f.b;
    EXPECT_NEAR(w.y, f.welt.y, 1e-5f) << int(f.modus) << " " << f.b;
    float a = 0, bb = 0;
    MacheRelativ(f.modus, w, b, a, bb);
    EXPECT_NEAR(a, f.a, 1e-5f) << int(f.modus);
    EXPECT_NEAR(bb, f.b, 1e-5f) << int(f.modus);
  }
}

// With the angle locked a mouse point is projected onto the locked direction; one behind the
// working point gives a negative distance and keeps the angle. Write-back returns the point
// the locks leave.
TEST_F(NumDialogFixture, GesperrterWinkelProjiziertUndGibtNegativeDistanz) {
  Neu(false);
  tXYSV* p = Punkt(1);
  ASSERT_NE(p, nullptr);
  Arbeitspunkt().Ursprung = {1, 1};
  p->SetzeRelAbsPol(2);
  p->Werte[1] = kPi / 4;
  p->FixSetzen(false, true);
  tV2 maus{-1, -1};                 // behind the working point along 45°
  ASSERT_TRUE(d->SetzeXY(1, maus, true));
  EXPECT_NEAR(p->Werte[0], -2 * std::sqrt(2.0f), 1e-4f);
  EXPECT_NEAR(p->Werte[1], kPi / 4, 1e-6f);
  EXPECT_NEAR(maus.x, -1, 1e-4f);
  tV2 seitlich{3, 1};               // off the line: projected onto it
  d->SetzeXY(1, seitlich, true);
  EXPECT_NEAR(seitlich.x, 2, 1e-4f);
  EXPECT_NEAR(seitlich.y, 2, 1e-4f);

  // Both values locked: the mouse changes nothing, the point is the typed one.
  p->SetzeRelAbsPol(0);
  p->Werte[0] = 0.5f, p->Werte[1] = 0.25f;
  d->Feststellen(1, true, true);
  tV2 weit{9, 9};
  d->SetzeXY(1, weit, true);
  EXPECT_FLOAT_EQ(weit.x, 1.5f);
  EXPECT_FLOAT_EQ(weit.y, 1.25f);
}

// Switching the mode keeps the world point, releases both locks and shows the mode's labels.
TEST_F(NumDialogFixture, ModuswechselBehaeltDenPunktUndGibtDieSperrenFrei) {
  Neu(true);
  HWND fenster = d->FensterHandle();
  ASSERT_NE(fenster, nullptr);
  Arbeitspunkt().Ursprung = {1, 0};
  tV2 p{4, 4};
  d->SetzeXY(0, p, false);
  d->Feststellen(0, true, true);
  EXPECT_EQ(Text(Item(*d, 0, numid::Label1)), "dx:");
  struct Fall {
    bool rel, pol;
    const char *l1, *l2;
  } faelle[] = {{false, false, "x:", "y:"}, {true, true, "d:", "phi:"}, {false, true, "D:", "Phi:"},
                {true, false, "dx:", "dy:"}};
  for (const Fall& f : faelle) {
    CheckDlgButton(fenster, numid::kErsteID + numid::Rel, f.rel ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(fenster, numid::kErsteID + numid::Pol, f.pol ? BST_CHECKED : BST_UNCHECKED);
    SendMessageA(fenster, WM_COMMAND, MAKEWPARAM(numid::kErsteID + numid::Pol, BN_CLICKED),
                 reinterpret_cast<LPARAM>(Item(*d, 0, numid::Pol)));
    tV2 w;
    ASSERT_TRUE(d->HoleXY(0, w));
    EXPECT_NEAR(w.x, 4, 1e-4f) << f.l1;
    EXPECT_NEAR(w.y, 4, 1e-4f) << f.l1;
    EXPECT_FALSE(d->SchrittTotalFixiert(0)) << f.l1;
    EXPECT_EQ(Text(Item(*d, 0, numid::Label1)), f.l1);
    EXPECT_EQ(Text(Item(*d, 0, numid::Label2)), f.l2);
  }
  tXYSV* s = Punkt(0);
  s->SetzeRelAbsPol(3);
  EXPECT_NEAR(s->Werte[0], std::sqrt(32.0f), 1e-4f);
  EXPECT_NEAR(s->Werte[1], kPi / 4, 1e-5f);
  // The angle edit shows degrees.
  EXPECT_NEAR(std::stof(Text(Item(*d, 0, numid::Wert2))), 45.0f, 1e-3f);
}

// Return in the first field of a free point moves on to the second; Return in the second
// concludes the step with the value typed just before, not the one shown earlier.
TEST_F(NumDialogFixture, ReturnGehtWeiterUndSchliesstMitDemGetipptenWertAb) {
  Neu(true);
  HWND fenster = d->FensterHandle();
  ASSERT_NE(fenster, nullptr);
  Punkt(0)->SetzeRelAbsPol(1);
  ShowWindow(fenster, SW_SHOW);
  SetForegroundWindow(fenster);
  HWND e1 = Item(*d, 0, numid::Wert1), e2 = Item(*d, 0, numid::Wert2);
  Tippen(e1, "2.5");
  EXPECT_TRUE(Return(e1));
  EXPECT_TRUE(Enden.empty()) << "the first field does not conclude";
  EXPECT_EQ(GetFocus(), e2);
  Tippen(e2, "1.75");
  EXPECT_EQ(GetFocus(), e2);
  EXPECT_TRUE(Return(e2));
  ASSERT_EQ(Enden.size(), 1u);
  EXPECT_EQ(Enden[0], 0);
  EXPECT_NEAR(PunktBeimEnde[0].x, 2.5f, 1e-5f);
  EXPECT_NEAR(PunktBeimEnde[0].y, 1.75f, 1e-5f);
  ASSERT_FALSE(Punkte.empty());
  EXPECT_NEAR(Punkte.back().second.y, 1.75f, 1e-5f) << "the typed value reached the tool before the end";
}

// Invalid text is not taken: the last valid value stays in force, also for "Std.".
TEST_F(NumDialogFixture, UngueltigerTextBehaeltDenLetztenGueltigenWert) {
  Neu(true);
  ASSERT_NE(d->FensterHandle(), nullptr);
  Punkt(0)->SetzeRelAbsPol(1);
  HWND e1 = Item(*d, 0, numid::Wert1);
  for (const char* text : {"1.5", "abc", "1e9", ""}) {
    Tippen(e1, text);
    Punkt(0)->EvtlDatenVorEndeUebertragen();
  }
  tV2 w;
  d->HoleXY(0, w);
  EXPECT_FLOAT_EQ(w.x, 1.5f);
  d->AlsStandard();
  char gespeichert[32] = {};
  GetPrivateProfileStringA("ndWandEinzeln", "Schritt 1: dx_x_l", "", gespeichert, sizeof gespeichert, ini.c_str());
  EXPECT_STREQ(gespeichert, "1.50000");
}

// "Std." stores values, modes and locks; the next first dialog of the kind after a start reads
// them; a later dialog resumes the last values; "Def." brings back the built-in values.
TEST_F(NumDialogFixture, StandardwerteUndLetzteWerteKommenWieder) {
  Neu(false);
  Punkt(1)->SetzeRelAbsPol(2);
  Punkt(1)->Werte[0] = 3.25f, Punkt(1)->Werte[1] = 0.5f;
  d->Feststellen(1, true, false);
  Punkt(1)->PerMaus = 0;
  d->AlsStandard();

  NumWerteZuruecksetzen();              // as after a new start of the program
  Neu(false);
  tXYSV* p = Punkt(1);
  EXPECT_EQ(p->relAbsPol, 2);
  EXPECT_TRUE(p->rel && p->pol);
  EXPECT_FLOAT_EQ(p->Werte[0], 3.25f);
  EXPECT_FLOAT_EQ(p->Werte[1], 0.5f);
  EXPECT_EQ(p->Fix[0], 1);
  EXPECT_EQ(p->Fix[1], 0);
  EXPECT_EQ(p->PerMaus, 0);

  p->Werte[0] = 7;                      // left in the dialog, not stored
  p->FixSetzen(false, true);
  Neu(false);
  EXPECT_FLOAT_EQ(Punkt(1)->Werte[0], 7);
  EXPECT_EQ(Punkt(1)->Fix[1], 1);

  Punkte.clear();
  d->AufDefaultwerte();
  EXPECT_EQ(Punkt(1)->relAbsPol, 0);
  EXPECT_FLOAT_EQ(Punkt(1)->Werte[0], 0);
  EXPECT_EQ(Punkt(1)->Fix[1], 0);
  EXPECT_EQ(Punkt(1)->PerMaus, 1);
  EXPECT_EQ(Punkte.size(), 2u) << "each step reports its default point";
}

// A step whose values are all locked concludes itself once activated, unless it is the first
// step and no later step is free; OK is enabled from the last free step on.
TEST_F(NumDialogFixture, GesperrterSchrittSchliesstSichSelbstAb) {
  Neu(true);
  HWND ok = GetDlgItem(d->FensterHandle(), numid::OK);
  EXPECT_FALSE(IsWindowEnabled(ok));
  d->Feststellen(0, true, true);
  d->Feststellen(1, true, true);
  EXPECT_EQ(d->LetzterFreierSchritt(), -1);
  Punkt(0)->Aktivieren(true, true);
  Pumpen();
  EXPECT_TRUE(Enden.empty()) << "step 0 with no later free step waits";

  d->Feststellen(1, false, false);
  Punkt(0)->Aktivieren(true, true);
  Pumpen();
  ASSERT_EQ(Enden.size(), 1u);
  EXPECT_EQ(Enden[0], 0);

  d->AktiviereSchrittNr(1);
  EXPECT_TRUE(IsWindowEnabled(ok));
  d->Feststellen(1, true, true);
  Punkt(1)->Aktivieren(true, true);
  Pumpen();
  ASSERT_EQ(Enden.size(), 2u);
  EXPECT_EQ(Enden[1], 1);
  char titel[128];
  GetWindowTextA(d->FensterHandle(), titel, sizeof titel);
  EXPECT_STREQ(titel, "Einzelne Wand einziehen (Schritt 2 von 2)");
}

// Locked edits of an inactive step stay enabled and answer the locked marker; Tab skips them.
TEST_F(NumDialogFixture, GesperrteFelderBleibenBedienbarOhneTabstop) {
  Neu(true);
  HWND e = Item(*d, 1, numid::Wert1);
  EXPECT_FALSE(IsWindowEnabled(e)) << "step 1 is not current";
  d->Feststellen(1, true, false);
  EXPECT_TRUE(IsWindowEnabled(e));
  EXPECT_EQ(SendMessageA(e, WM_QUERYFIXED, 0, 0), kFixiertMarke);
  EXPECT_EQ(GetWindowLongA(e, GWL_STYLE) & WS_TABSTOP, 0);
  d->Feststellen(1, false, false);
  EXPECT_FALSE(IsWindowEnabled(e));
  EXPECT_NE(GetWindowLongA(e, GWL_STYLE) & WS_TABSTOP, 0);
}

// A unit change keeps the values; the angle edit stays in degrees.
TEST_F(NumDialogFixture, EinheitenwechselBehaeltDieWerte) {
  Neu(true);
  tXYSV* p = Punkt(0);
  p->SetzeRelAbsPol(2);
  tV2 w{2, 2};
  d->SetzeXY(0, w, false);
  LaengeneinheitSetzen(1);   // centimetres
  d->NeueEinheit();
  EXPECT_NEAR(std::stof(Text(Item(*d, 0, numid::Wert1))), 282.843f, 0.01f);
  EXPECT_NEAR(std::stof(Text(Item(*d, 0, numid::Wert2))), 45.0f, 1e-3f);
  EXPECT_NEAR(p->Werte[0], std::sqrt(8.0f), 1e-5f);
  tV2 zurueck;
  d->HoleXY(0, zurueck);
  EXPECT_NEAR(zurueck.x, 2, 1e-4f);
}

}  // namespace numdialog_test

#include "Numerikleiste.h"
#include "PlanTestRahmen.h"

namespace numleiste_test {

using plantest::PlanFixture;
using namespace numdialog_test;

// The dialog's window stands over the numeric bar's area and shows and hides with the bar; one
// window serves the tool for all its switches.
TEST_F(PlanFixture, NumDialogFolgtDerNumerikleiste) {
  EinfacheFensterInitialisieren();
  auto* leiste = new tkvNumerischeLeiste(view, 100, 20);
  tNumDlgDaten daten;
  daten.DialogID = kVorlage;
  daten.SchrittAnzahl = 2;
  tNumDialog d(daten);
  d.DefiniereAlsXY(0, 25600, nullptr, nullptr);
  d.DefiniereAlsXY(1, 25616, nullptr, nullptr);
  const bool immer = WerkzeugZustand().LeisteImmer;
  WerkzeugZustand().LeisteImmer = false;
  ASSERT_TRUE(NumDialogInLeisteZeigen(&d, leiste));
  HWND f = d.FensterHandle();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(IsWindowVisible(f)) << "the bar is not shown";
  WerkzeugZustand().LeisteImmer = true;
  ASSERT_TRUE(NumerikleisteSichtbar());
  EXPECT_TRUE(NumDialogInLeisteZeigen(&d, leiste));
  EXPECT_EQ(d.FensterHandle(), f);
  EXPECT_TRUE(IsWindowVisible(f));
  RECT r{};
  GetWindowRect(f, &r);
  POINT ecke{leiste->Bereich.left, leiste->Bereich.top};
  ClientToScreen(view->WindowHandle, &ecke);
  EXPECT_EQ(r.left, ecke.x);
  EXPECT_EQ(r.top, ecke.y);
  WerkzeugZustand().LeisteImmer = false;
  NumDialogInLeisteZeigen(&d, leiste);
  EXPECT_FALSE(IsWindowVisible(f));
  WerkzeugZustand().LeisteImmer = immer;
  if (WerkzeugZustand().Leiste == leiste) WerkzeugZustand().Leiste = nullptr;
}

}  // namespace numleiste_test
