// The view bar's rules for each view kind and the AVI buttons by state, applied to a real bar.
#include <gtest/gtest.h>

#include <map>

#include "FwMeldungen.h"
#include "Symbolleiste.h"
#include "Viewleiste.h"

namespace viewleistetest {

using namespace viewleiste;

class Wirt : public tFenstermitParasiten {
 public:
  Wirt() : tFenstermitParasiten(nullptr, "Viewleistenwirt") {}
};

// A bar holding a status button for each of the given messages.
struct LeistenFixture : ::testing::Test {
  Wirt* wirt = nullptr;
  tSymbolleiste* leiste = nullptr;
  void SetUp() override {
    MeldungenUnterdruecken();
    wirt = new Wirt();
    leiste = new tSymbolleiste();
    leiste->InitIt(wirt, 0, true, 0, 0);
    wirt->NeuerParasit(leiste);
    leiste->Platziert = true;  // an active bar: its buttons answer for their own state
  }
  void TearDown() override {
    TWindowsObject::Free(wirt);
    MeldungenZulassen();
  }
  tStatusknopf* Knopf(uint16_t meldung) {
    tKnopfEigenschaften e;
    e.Meldung = meldung;
    auto* k = new tStatusknopf(leiste, e, ksAktiv | ksSichtbar);
    leiste->KnopfEinfuegen(k);
    return k;
  }
  tStatusknopf* Finden(uint16_t meldung) { return dynamic_cast<tStatusknopf*>(leiste->KnopfmitMeldung(meldung)); }
};

std::map<uint16_t, tKnopfRegel> NachMeldung(const tViewleistenLage& l) {
  std::map<uint16_t, tKnopfRegel> m;
  for (const tKnopfRegel& r : ViewleistenRegeln(l)) m[r.Meldung] = r;
  return m;
}

TEST(Viewleiste, MultiButtonSymbolsFollowVariantAndSubKind) {
  struct Fall { uint8_t variante, unterart; int symbol; };
  const Fall faelle[] = {{0, 3, 0}, {2, 1, 5}, {1, 1, 2}, {1, 2, 4}, {1, 3, 1}, {1, 4, 3}, {1, 5, 6}};
  for (const Fall& f : faelle)
    EXPECT_EQ(ViewleistenSymbol(f.variante, f.unterart), f.symbol) << int(f.variante) << "/" << int(f.unterart);
  EXPECT_EQ(Symbolanzahl(0, false), 6);
  EXPECT_EQ(Symbolanzahl(1, true), 7);
  EXPECT_EQ(Symbolanzahl(2, false), 1);
  EXPECT_EQ(Symbolanzahl(2, true), 2);
  const int plan[8] = {0, 0, 0, 0, 1, 2, 3, 4};
  for (uint8_t i = 0; i < 8; ++i) EXPECT_EQ(PlanDisplaySymbol(i), plan[i]) << int(i);
  const uint16_t radio[7] = {0, 1, 2, 0, 1, 0, 1};
  for (uint8_t art = 0; art < 7; ++art) EXPECT_EQ(RadioFuerArt(art), radio[art]) << int(art);
}

TEST(Viewleiste, ButtonsFollowTheKind) {
  tViewleistenLage l;
  l.Hardware3D = true;
  l.MMX = true;
  for (uint8_t art = 0; art < 7; ++art) {
    l.Status.Art = art;
    auto r = NachMeldung(l);
    const bool dreiD = art == 1 || art == 2 || art == 4 || art == 6;
    EXPECT_EQ(r[kWalk].Sichtbar, art == 2) << int(art);
    EXPECT_EQ(r[kWalk].Aktiv, art == 2 ? tKnopfRegel::An : tKnopfRegel::Aus);
    EXPECT_EQ(r[kSonne].Sichtbar, dreiD) << int(art);
    EXPECT_EQ(r[kDisplay].Sichtbar, dreiD) << int(art);
    EXPECT_EQ(r[kPlanDisplay].Sichtbar, !dreiD) << int(art);
    EXPECT_EQ(r[kPlanDisplay].Aktiv, art == 5 ? tKnopfRegel::An : tKnopfRegel::Aus) << int(art);
    EXPECT_EQ(r[kHardwareWalk].Sichtbar, art == 2);
    EXPECT_TRUE(r[kMMX].Sichtbar);
    EXPECT_EQ(r[kBetrachterSpeichern].Sichtbar, art == 2 || art == 6);
  }
}

TEST(Viewleiste, AVIButtonsOnlyInThePerspectiveWithoutCameraViews) {
  tViewleistenLage l;
  struct Fall { uint8_t art; bool kameras, hardware, avi, hardwareReplay; };
  const Fall faelle[] = {{2, false, false, true, false}, {2, false, true, true, true}, {2, true, true, false, false},
                         {0, false, true, false, false}, {6, false, true, false, false}};
  for (const Fall& f : faelle) {
    l.Status.Art = f.art, l.Kameraviews = f.kameras, l.Hardware3D = f.hardware;
    auto r = NachMeldung(l);
    for (uint16_t m = kAVIAnfang; m <= kAVIVerzoegerung; ++m) EXPECT_EQ(r[m].Sichtbar, f.avi) << m;
    EXPECT_EQ(r[kAVIPlayHardware].Sichtbar, f.hardwareReplay) << int(f.art);
    // Camera buttons are hidden while camera views are off; otherwise the manager decides.
    EXPECT_EQ(r.count(kKameraview) == 0, f.kameras);
  }
}

TEST(Viewleiste, SectionButtonsNeedAShownSectionAndCutObjects) {
  tViewleistenLage l;
  l.SchnittlisteZeigen = true;
  EXPECT_TRUE(NachMeldung(l)[kSchnittliste].Sichtbar);
  EXPECT_FALSE(NachMeldung(l)[kSchnittVersetzen].Sichtbar);
  l.SchnittObjekte = true;
  EXPECT_TRUE(NachMeldung(l)[kSchnittVersetzen].Sichtbar);
}

TEST_F(LeistenFixture, AVIButtonsAreEnabledByTheStateMask) {
  for (uint16_t m = kAVIAnfang; m <= kAVIPlayHardware; ++m) Knopf(m);
  struct Fall { uint8_t zustand; std::vector<uint16_t> aktiv; };
  const Fall faelle[] = {
      {0, {kAVIAuswerfen}},
      {1, {kAVIAnfang, kAVIAuswerfen, kAVIEnde, kAVIVor, kAVIPlay, kAVIAlsAVI, kAVIAufnahme, kAVIZurueck,
           kAVIPlayHardware}},
      {2, {kAVIAuswerfen, kAVIPause, kAVIAufnahme, kAVIStop}},
      {3, {kAVIAuswerfen, kAVIPause, kAVIPlay, kAVIStop, kAVIPlayHardware}},
  };
  for (const Fall& f : faelle) {
    Finden(kAVIPlay)->NeuerZustand(true);
    AVIKnoepfe(*leiste, -1, AVIMaske(f.zustand), f.zustand > 0);
    for (uint16_t m = kAVIAnfang; m <= kAVIPlayHardware; ++m) {
      const bool erwartet = std::find(f.aktiv.begin(), f.aktiv.end(), m) != f.aktiv.end();
      EXPECT_EQ(Finden(m)->istAktiv(), erwartet) << "state " << int(f.zustand) << " button " << m;
    }
    EXPECT_FALSE(Finden(kAVIPlay)->istGedrueckt());
    EXPECT_EQ(Finden(kAVIAuswerfen)->istGedrueckt(), f.zustand > 0);  // Eject stays down while loaded
  }
  // The skipped button keeps its state.
  Finden(kAVIAufnahme)->NeuerZustand(true);
  AVIKnoepfe(*leiste, kAVIAufnahme - kAVIAnfang, 1554, true);
  EXPECT_TRUE(Finden(kAVIAufnahme)->istGedrueckt());
}

TEST_F(LeistenFixture, AdaptingAppliesTheRulesAndTheCameraReport) {
  for (uint16_t m : {kWalk, kSonne, kPlanDisplay, kKameraview, kKameraviewAufnahme, kAVIPlay}) Knopf(m);
  tViewleistenLage l;
  l.Status.Art = 0;
  const uint8_t keineKamera[4] = {};
  ViewleisteAnpassen(*leiste, l, keineKamera, false);
  EXPECT_FALSE(Finden(kWalk)->istSichtbar());
  EXPECT_FALSE(Finden(kSonne)->istSichtbar());
  EXPECT_TRUE(Finden(kPlanDisplay)->istSichtbar());
  EXPECT_FALSE(Finden(kPlanDisplay)->istAktiv());
  EXPECT_FALSE(Finden(kAVIPlay)->istSichtbar());

  l.Status.Art = 2;
  l.Kameraviews = true;
  const uint8_t kamera[4] = {1, 1, 0, 1};
  ViewleisteAnpassen(*leiste, l, kamera, true);
  EXPECT_TRUE(Finden(kWalk)->istSichtbar() && Finden(kWalk)->istAktiv());
  EXPECT_TRUE(Finden(kSonne)->istSichtbar());
  EXPECT_FALSE(Finden(kAVIPlay)->istSichtbar());  // camera views hide the AVI buttons
  EXPECT_TRUE(Finden(kKameraview)->istSichtbar());
  EXPECT_TRUE(Finden(kKameraview)->istGedrueckt());
  EXPECT_FALSE(Finden(kKameraviewAufnahme)->istSichtbar());
  EXPECT_FALSE(Finden(kKameraviewAufnahme)->istGedrueckt());  // a hidden button takes no state
}

TEST_F(LeistenFixture, FillingShowsExportsByOptionAndPressesWalkAndMMX) {
  for (uint16_t m : {kWalk, kHardwareWalk, kMMX, kMiniDIB, kVRML, kDDDXF, k3DS}) Knopf(m);
  tViewleistenLage l;
  l.Status.Art = 2;
  l.Status.Walk = 1;
  l.HardwareWalk = true;
  l.DarstellungBit2 = true;
  l.MiniDIBSchalter = false;
  l.OptionVRML = true;
  const uint8_t kamera[4] = {};
  ViewleisteInitialisieren(*leiste, l, kamera);
  EXPECT_FALSE(Finden(kWalk)->istGedrueckt());
  EXPECT_TRUE(Finden(kHardwareWalk)->istGedrueckt());
  EXPECT_TRUE(Finden(kMMX)->istGedrueckt());
  EXPECT_FALSE(Finden(kMiniDIB)->istSichtbar());
  EXPECT_TRUE(Finden(kVRML)->istSichtbar() && Finden(kVRML)->istAktiv());
  EXPECT_FALSE(Finden(kDDDXF)->istSichtbar());
  EXPECT_FALSE(Finden(k3DS)->istSichtbar());
}

}  // namespace viewleistetest
