// The numeric end acceptance of a wall chain: stepping through the walls, typed lengths,
// angles and thicknesses applied to the chain at once, the free-length box, OK and Cancel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "Bandwurm.h"
#include "EinfacheFenster.h"
#include "Einstellungen.h"
#include "NumBandwurm.h"
#include "Planansicht.h"
#include "Projekt.h"
#include "Verschneider.h"

namespace numbandwurm_test {

constexpr float kPi = 3.14159265f;

void Pumpen() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

struct NumBandwurmFixture : ::testing::Test {
  std::unique_ptr<tNumDialog> d;
  tkvNumBandwurm* bw = nullptr;
  std::unique_ptr<tBandwurm> kette;
  int32_t oks = 0, abbrueche = 0;

  void SetUp() override {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    EinstellungsdateiSetzen(nullptr);
    EinfacheFensterInitialisieren();
    NumWerteZuruecksetzen();
    BandwurmStandardBezugsseite = kSeiteAchse;
    Planursprung() = {0, 0};
    Arbeitspunkt() = {};
    LaengeneinheitSetzen(2);
    tNumDlgDaten daten;
    daten.DialogID = kBandwurmDialog;
    daten.SchrittAnzahl = 2;
    daten.BeiOK = [this] { ++oks; };
    daten.BeiAbbruch = [this] { ++abbrueche; };
    d = StandardNumDialogFabrik()(daten);
    bw = dynamic_cast<tkvNumBandwurm*>(d.get());
    ASSERT_NE(bw, nullptr);
    d->DefiniereAlsMaus(0);
    d->DefiniereAlsXY(1, 25616, nullptr, nullptr);
    ASSERT_NE(bw->derXYBandwurmSV, nullptr);
    ASSERT_NE(d->FensterErzeugen(nullptr), nullptr);
    // An open U: (0,0) -> (4,0) -> (4,3) -> (0,3).
    kette = std::make_unique<tBandwurm>(tV2{0, 0}, 0.24f);
    for (const tV2& p : {tV2{4, 0}, tV2{4, 3}, tV2{0, 3}}) ASSERT_TRUE(kette->NeuerPunkt(p));
    ASSERT_TRUE(d->SetzeBandwurm(kette.get()));
  }
  void TearDown() override {
    d.reset();
    Pumpen();
  }
  HWND Item(int32_t id) { return GetDlgItem(d->FensterHandle(), id); }
  void Klick(int32_t id) {
    SendMessageA(d->FensterHandle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id)));
  }
  // Types into an edit and lets the delayed report go at once.
  void Tippen(int32_t id, const char* text) {
    HWND e = Item(id);
    SetFocus(e);
    SetWindowTextA(e, text);
    SetFocus(Item(bwid::Naechste));   // leaving the field sends the pending change
  }
};

// "nächste" and "vorherige" wrap around; each wall shows its length and its angle from the
// previous wall's direction, measured from the working point at its start.
TEST_F(NumBandwurmFixture, WeiterUndZurueckLaufenRingsum) {
  tXYBandwurmSV* sv = bw->derXYBandwurmSV;
  struct Fall {
    int32_t knopf, wand;
    float laenge, winkel;
  } faelle[] = {{bwid::Vorherige, 2, 4, kPi / 2}, {bwid::Vorherige, 1, 3, kPi / 2}, {bwid::Naechste, 2, 4, kPi / 2},
                {bwid::Naechste, 0, 4, 0}};
  EXPECT_EQ(bw->AktuelleWand, 0);
  for (const Fall& f : faelle) {
    Klick(f.knopf);
    EXPECT_EQ(bw->AktuelleWand, f.wand);
    EXPECT_NEAR(sv->Werte[0], f.laenge, 1e-4f) << f.wand;
    EXPECT_NEAR(sv->Werte[1], f.winkel, 1e-4f) << "the U turns left at each corner";
    EXPECT_NEAR(Arbeitspunkt().Ursprung.x, kette->WandAt(f.wand)->AchsAnfang.x, 1e-5f);
  }
  EXPECT_EQ(sv->relAbsPol, 2);
}

// A typed length lengthens the shown wall at once; a typed angle turns the next one; a polar
// point of length 0 changes nothing.
TEST_F(NumBandwurmFixture, GetippteLaengeUndWinkelAendernDieKette) {
  Tippen(numid::kErsteID + numid::kBlock + numid::Wert1, "5");
  EXPECT_NEAR(kette->WandAt(0)->AchsEnde.x, 5, 1e-4f);
  EXPECT_NEAR(kette->WandAt(0)->AchsEnde.y, 0, 1e-4f);

  Klick(bwid::Naechste);
  ASSERT_EQ(bw->AktuelleWand, 1);
  Tippen(numid::kErsteID + numid::kBlock + numid::Wert2, "45");   // degrees from straight on
  const tBWWand* w1 = kette->WandAt(1);
  EXPECT_NEAR(std::atan2(w1->Richtung.y, w1->Richtung.x), kPi / 4, 1e-4f);

  const tV2 vorher = kette->WandAt(1)->AchsEnde;
  Tippen(numid::kErsteID + numid::kBlock + numid::Wert1, "0");
  EXPECT_NEAR(kette->WandAt(1)->AchsEnde.x, vorher.x, 1e-5f);
  EXPECT_NEAR(kette->WandAt(1)->AchsEnde.y, vorher.y, 1e-5f);
  EXPECT_EQ(kette->Count(), 3);
}

// The thickness edit changes the shown wall's thickness.
TEST_F(NumBandwurmFixture, DickeWirdUebernommen) {
  Klick(bwid::Naechste);
  Tippen(bwid::Dicke, "0.365");
  EXPECT_NEAR(kette->WandAt(1)->Dicke, 0.365f, 1e-6f);
  EXPECT_NEAR(kette->WandAt(0)->Dicke, 0.24f, 1e-6f);
}

// With two walls free, the box of a third wall is disabled; the free walls' own boxes stay
// usable; a free wall's length is taken from the closing, so its length field is locked.
TEST_F(NumBandwurmFixture, HoechstensZweiWaendeFrei) {
  for (int32_t i = 0; i < 2; ++i) {
    CheckDlgButton(d->FensterHandle(), bwid::Wild, BST_CHECKED);
    Klick(bwid::Wild);
    EXPECT_EQ(bw->Variabel, 1);
    EXPECT_EQ(bw->derXYBandwurmSV->Fix[0], 1);
    EXPECT_FALSE(IsWindowEnabled(Item(numid::kErsteID + numid::kBlock + numid::Wert1)));
    Klick(bwid::Naechste);
  }
  EXPECT_EQ(kette->nVariableSeiten(), 2);
  ASSERT_EQ(bw->AktuelleWand, 2);
  EXPECT_FALSE(IsWindowEnabled(Item(bwid::Wild)));
  EXPECT_EQ(bw->derXYBandwurmSV->Fix[0], 0);
  Klick(bwid::Naechste);
  EXPECT_TRUE(IsWindowEnabled(Item(bwid::Wild)));
}

// The side buttons choose the reference side; the shown length is that side's.
TEST_F(NumBandwurmFixture, BezugsseiteWechselt) {
  Klick(bwid::Naechste);
  for (uint8_t seite : {kSeiteRechts, kSeiteLinks, kSeiteAchse}) {
    const int32_t knopf = seite == kSeiteRechts ? bwid::Rechts : seite == kSeiteLinks ? bwid::Links : bwid::Achse;
    Klick(knopf);
    EXPECT_EQ(bw->Seite, seite);
    EXPECT_EQ(IsDlgButtonChecked(d->FensterHandle(), knopf), BST_CHECKED);
    EXPECT_NEAR(bw->derXYBandwurmSV->Werte[0], kette->WandAt(1)->Laengen[seite], 1e-4f) << int(seite);
  }
  EXPECT_NE(kette->WandAt(1)->Laengen[kSeiteRechts], kette->WandAt(1)->Laengen[kSeiteLinks]);
}

// OK and Cancel let go of the chain before the tool's reaction runs.
TEST_F(NumBandwurmFixture, OKUndAbbruchGebenDieKetteFrei) {
  Klick(numid::OK);
  EXPECT_EQ(oks, 1);
  EXPECT_EQ(d->Bandwurm(), nullptr);
  Klick(bwid::Naechste);   // without a chain nothing reacts
  ASSERT_TRUE(d->SetzeBandwurm(kette.get()));
  Klick(numid::Abbruch);
  EXPECT_EQ(abbrueche, 1);
  EXPECT_EQ(d->Bandwurm(), nullptr);
}

}  // namespace numbandwurm_test
