// The wall-end keys by the current tool: Ctrl+W steps both wall ends of the wall tools (in paste
// mode the insertion reference point instead), the reference edge of the opening tools, and
// reaches the running dimension cycle; Ctrl+Q leaves the wall ends of other tools alone.
#include <cmath>

#include "Eingabearten.h"
#include "Elementwerkzeuge.h"
#include "Oeffnungswerkzeuge.h"
#include "Oeffnungszyklen.h"
#include "Wandendenbefehle.h"
#include "WerkzeugTestRahmen.h"

namespace wandendenbefehle_test {

using werkzeugtest::WerkzeugFixture;

struct Wandenden : WerkzeugFixture {
  uint8_t referenzVorher = 0, kanteVorher = 0;
  void SetUp() override {
    WerkzeugFixture::SetUp();
    if (HasFatalFailure()) return;
    referenzVorher = EinfuegeReferenzpunkt();
    kanteVorher = FTWLEinstellungen().Referenzkante;
    EinfuegeReferenzpunkt() = 0;
    FTWLEinstellungen().Referenzkante = 1;
  }
  void TearDown() override {
    Eingabearten().ClipboardEinfuegen = false;
    EinfuegeReferenzpunkt() = referenzVorher;
    FTWLEinstellungen().Referenzkante = kanteVorher;
    WerkzeugFixture::TearDown();
  }
  struct tStand {
    uint8_t start, ende, referenz, kante;
    bool operator==(const tStand&) const = default;
  };
  static tStand Stand() {
    return {WandAusrichtungStart, WandAusrichtungEnde, EinfuegeReferenzpunkt(), FTWLEinstellungen().Referenzkante};
  }
};

TEST_F(Wandenden, JeWerkzeugDasRichtige) {
  struct Fall {
    const char* name;
    int32_t modus;
    bool einfuegen;
    void (*taste)(tkvKonstMBManager*);
    tStand erwartet;   // from wall ends 1 and 1 (the wall tools set both to the centre), point 0, edge 1
  };
  const Fall faelle[] = {
      {"Ctrl+W, wall tool: both ends, the start takes the end's value", OV_INPUTMODE_Wand, false,
       &BeideWandendenUmschalten, {2, 2, 0, 1}},
      {"Ctrl+W, wall tool pasting: the insertion point", OV_INPUTMODE_Wand, true, &BeideWandendenUmschalten,
       {1, 1, 1, 1}},
      {"Ctrl+W, door tool: the reference edge", OV_INPUTMODE_Tuer, false, &BeideWandendenUmschalten, {1, 1, 0, 2}},
      {"Ctrl+Q, door tool: no wall end", OV_INPUTMODE_Tuer, false, &ErstesWandendeUmschalten, {1, 1, 0, 1}},
      {"Ctrl+E, door tool: the second end", OV_INPUTMODE_Tuer, false, &ZweitesWandendeUmschalten, {1, 2, 0, 1}},
      {"Ctrl+Q, wall tool: the first end", OV_INPUTMODE_Wand, false, &ErstesWandendeUmschalten, {2, 1, 0, 1}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_NE(Modus(f.modus, 0), nullptr);
    WandAusrichtungStart = WandAusrichtungEnde = 1;
    EinfuegeReferenzpunkt() = 0;
    FTWLEinstellungen().Referenzkante = 1;
    Eingabearten().ClipboardEinfuegen = f.einfuegen;
    f.taste(M());
    EXPECT_EQ(Stand(), f.erwartet);
    Eingabearten().ClipboardEinfuegen = false;
  }
  // Without a plan manager nothing moves.
  WandAusrichtungStart = WandAusrichtungEnde = 1;
  BeideWandendenUmschalten(nullptr);
  EXPECT_EQ(WandAusrichtungStart, 1);
}

TEST_F(Wandenden, ReferenzenLaufenImKreis) {
  ASSERT_NE(Modus(OV_INPUTMODE_Tuer, 0), nullptr);
  for (int i = 0; i < 3; ++i) BeideWandendenUmschalten(M());
  EXPECT_EQ(FTWLEinstellungen().Referenzkante, 1);
  // The insertion reference point runs through the centre and the eight points round the outline.
  ASSERT_NE(Modus(OV_INPUTMODE_Wand, 0), nullptr);
  Eingabearten().ClipboardEinfuegen = true;
  for (int i = 0; i < 8; ++i) BeideWandendenUmschalten(M());
  EXPECT_EQ(EinfuegeReferenzpunkt(), 8);
  BeideWandendenUmschalten(M());
  EXPECT_EQ(EinfuegeReferenzpunkt(), 0);
}

TEST_F(Wandenden, BemassungDrehtDieOrientierungDesLaufendenMasses) {
  werkzeugtest::tStatuszeilenMitschnitt status;
  ASSERT_NE(Modus(OV_INPUTMODE_Bemassung, 0), nullptr);
  Bewegen({0, 0});
  Klicken({0, 0});
  Bewegen({4, 3});
  Klicken({4, 3});
  ASSERT_TRUE(M()->inEinemZyklus());
  auto* werkzeug = dynamic_cast<tkvKW_Bemassung*>(AktuellesWerkzeug());
  ASSERT_NE(werkzeug, nullptr);
  Bewegen({4, 6});
  EXPECT_TRUE(status.Zeigt("<Strng+W>")) << "the line follows the mouse: the key is offered";
  const tV2 vorher = werkzeug->dieVersatzrichtung;
  BeideWandendenUmschalten(M());
  // The aligned dimension (along 4, 3) now measures along an axis, and the tool took that over.
  const tV2 d = werkzeug->dieVersatzrichtung;
  EXPECT_FALSE(vorher.x == d.x && vorher.y == d.y);
  EXPECT_NEAR(std::fabs(d.x) + std::fabs(d.y), 1.0f, 1e-4f);
  M()->Escape();
}

}  // namespace wandendenbefehle_test
