// The ray-light situation key, the discarding rules, the views check and the settings record.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Numerierobjekt.h"
#include "RayLight.h"
#include "RenderTestHilfen.h"

namespace raylight_test {

// A visibility info over the given storey and building stand-ins (owned by the fixture).
struct tSicht {
  VisInfo info;
  explicit tSicht(std::vector<void*> geschosse, std::vector<void*> gebaeude = {}) {
    info.Geschosse = new tGWGRListe();
    info.Gebaeude = new tGWGRListe();
    for (void* g : geschosse) info.Geschosse->Insert(g);
    for (void* g : gebaeude) info.Gebaeude->Insert(g);
  }
  ~tSicht() {
    for (tGWGRListe* l : {info.Geschosse, info.Gebaeude}) {
      l->DeleteAll();
      delete l;
    }
  }
};

RayLightSchluessel Schluessel(const VisInfo& sicht, uint16_t flags, int stunde, int minute, uint8_t tageslicht = 1) {
  RayLightSchluessel k;
  k.Sicht = &sicht;
  k.Lichtflags = flags;
  k.Sonnenzeit = {2026, 6, 0, 21, static_cast<WORD>(stunde), static_cast<WORD>(minute), 0, 0};
  k.Tageslicht = tageslicht;
  return k;
}

// Stand-ins for storeys and buildings: only their identity matters to the key.
int gGeschossA, gGeschossB, gGebaeudeA, gGebaeudeB;

struct tAnsichten : tRayLightAnsichten {
  std::vector<tMBManager*> manager{nullptr};
  int aus = 0;
  std::vector<tMBManager*> AktiveManager() override { return manager; }
  void RayLightAus(tMBManager*, bool) override { ++aus; }
};

}  // namespace raylight_test

namespace rlt = raylight_test;

TEST(RayLight, KeysAgreeBySunTimeOnlyWhenTheSunCounts) {
  rlt::tSicht s1({&rlt::gGeschossA}), s2({&rlt::gGeschossA}), anders({&rlt::gGeschossB});
  struct Fall {
    RayLightSchluessel a, b;
    bool gleich;
  } faelle[] = {
      {rlt::Schluessel(s1.info, 0x4, 12, 0), rlt::Schluessel(s2.info, 0x4, 12, 30), true},
      {rlt::Schluessel(s1.info, 0x4, 12, 0), rlt::Schluessel(s2.info, 0x4, 13, 30), false},
      {rlt::Schluessel(s1.info, 0x4, 12, 0, 1), rlt::Schluessel(s2.info, 0x4, 12, 0, 0), false},
      {rlt::Schluessel(s1.info, 0x1, 8, 0, 1), rlt::Schluessel(s2.info, 0x1, 20, 0, 0), true},
      {rlt::Schluessel(s1.info, 0x1, 8, 0), rlt::Schluessel(s2.info, 0x0, 8, 0), false},
      {rlt::Schluessel(s1.info, 0x3, 8, 0), rlt::Schluessel(s2.info, 0x1, 8, 0), true},  // 0x2 does not count
      {rlt::Schluessel(s1.info, 0x1, 8, 0), rlt::Schluessel(anders.info, 0x1, 8, 0), false},
  };
  for (const Fall& f : faelle) EXPECT_EQ(RayLightSchluesselGleich(f.a, f.b), f.gleich);
}

TEST(RayLight, TheCurrentKeyOutlivesItsViewAndGoesByTheDiscardRules) {
  rlt::tAnsichten ansichten;
  RayLightAnsichtenSetzen(&ansichten);
  RayLightKnopfMerken({});
  RayLightEinstellungen().NurNachAufforderung = 0;
  rlt::tSicht vergleich({&rlt::gGeschossA}, {&rlt::gGebaeudeA});
  const RayLightSchluessel gleich = rlt::Schluessel(vergleich.info, 0x1, 10, 0);
  {
    rlt::tSicht sicht({&rlt::gGeschossA}, {&rlt::gGebaeudeA});
    uint8_t gezeigt = 0;
    EXPECT_TRUE(RayLightEinschaltenFuer(rlt::Schluessel(sicht.info, 0x1, 10, 0), true, 1, gezeigt));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_FALSE(RayLightEinschaltenFuer(rlt::Schluessel(sicht.info, 0x1, 10, 0), true, 1, gezeigt));
  }  // the view's lists are gone; the key kept its own
  EXPECT_TRUE(RayLightAktuell(&gleich));
  EXPECT_EQ(ansichten.aus, 1);  // the other view, showing something else, lost its light
  EXPECT_FALSE(RayLightZeigen(&gleich, false));

  RayLightGeschossVerwerfen(false, reinterpret_cast<tkvEinGeschoss*>(&rlt::gGeschossB));
  RayLightElementVerwerfen(false, nullptr, reinterpret_cast<tovpGebaeude*>(&rlt::gGebaeudeB));
  EXPECT_TRUE(RayLightAktuell(&gleich));  // neither is shown by the key

  RayLightEinstellungen().NurNachAufforderung = 1;
  RayLightVerwerfen(false);  // only on request: inserting an object keeps the light
  EXPECT_TRUE(RayLightAktuell(&gleich));
  RayLightGeschossVerwerfen(true, reinterpret_cast<tkvEinGeschoss*>(&rlt::gGeschossA));
  EXPECT_FALSE(RayLightAktuell(&gleich));
  EXPECT_TRUE(RayLightNeuberechnungAnstehend());
  int32_t stufe = 0;
  EXPECT_EQ(RayLightSchluesselHolen(stufe), nullptr);
  RayLightEinstellungen().NurNachAufforderung = 0;
  RayLightAnsichtenSetzen(nullptr);
}

TEST(RayLight, SettingsRecordRoundTripsAndOlderRecordsKeepTheNewSwitches) {
  LichtVoreinstellung(4, RayLightEinstellungen());
  RayLightEinstellungen().AuchGelaende = 1;
  std::vector<uint8_t> block;
  ASSERT_TRUE(RayLightEinstellungenSchreiben(block));
  ASSERT_EQ(block.size(), 96u);
  uint32_t groesse, proben;
  std::memcpy(&groesse, block.data(), 4);
  std::memcpy(&proben, block.data() + 76, 4);
  EXPECT_EQ(groesse, 96u);
  EXPECT_EQ(proben, 5u);

  LichtVoreinstellung(0, RayLightEinstellungen());
  ASSERT_TRUE(RayLightEinstellungenLesen(block.data(), block.size()));
  std::vector<uint8_t> wieder;
  RayLightEinstellungenSchreiben(wieder);
  EXPECT_EQ(wieder, block);

  std::vector<uint8_t> alt(block.begin(), block.begin() + 88);
  alt[8] = 7;  // a boolean stored as 7 reads as 1
  RayLightEinstellungen().AuchGelaende = 0;
  RayLightEinstellungen().NurAussenwaende = 1;
  ASSERT_TRUE(RayLightEinstellungenLesen(alt.data(), alt.size()));
  EXPECT_EQ(RayLightEinstellungen().AuchGelaende, 0);
  EXPECT_EQ(RayLightEinstellungen().NurAussenwaende, 1);
  EXPECT_EQ(RayLightEinstellungen().NurNachAufforderung, 1);
  EXPECT_FALSE(RayLightEinstellungenLesen(alt.data(), 87));
}

TEST(RayLight, SettingsStoreOverridesTheThirdPresetWithinLimits) {
  tTestEinstellungen ini("raylight_test.ini");
  const char* abschnitt = "Echtzeit Licht- und Schattenberechnung";
  ini.Setzen(abschnitt, "LS OneDirSampleCnt", "40");
  ini.Setzen(abschnitt, "LS Size", "12.5");
  ini.Setzen(abschnitt, "Decke Abtastdichte", "0.25");
  RayLightEinstellungenLaden();
  const tLichtEinstellungen& e = RayLightEinstellungen();
  EXPECT_EQ(e.LSOneDirSampleCnt, 16);
  EXPECT_FLOAT_EQ(e.LSSize, 10.0f);
  EXPECT_FLOAT_EQ(e.Decke.Abtastdichte, 0.25f);
  EXPECT_FLOAT_EQ(e.Boden.Abtastdichte, 0.03f);  // the third preset's
  EXPECT_EQ(e.NurNachAufforderung, 1);
}

TEST(RayLight, LightFlagsFollowTheSettingsAndTheSingleSegment) {
  tLichtEinstellungen e;
  e.Boden = {1, 1, 1, 0.1f};
  e.Waende = {0, 1, 1, 0.1f};
  e.LSNurEigenenRaum = 1;
  RayLightZuruecksetzen();  // changed: 0x80 stays off
  EXPECT_EQ(RayLightLichtflags(e, false), 0x4u | 0x8u | 0x40u);
  EXPECT_EQ(RayLightLichtflags(e, true), 0x1u | 0x2u | 0x4u | 0x8u | 0x10u | 0x40u);
  RayLightNeuberechnungErledigt();
  EXPECT_EQ(RayLightLichtflags(e, false) & 0x80u, 0x80u);
}
