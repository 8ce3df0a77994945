// The snap-point search over sources of its own: merging, ranking, cycling and keeping the list
// while the cursor stays within the radius.
#include <gtest/gtest.h>

#include <functional>

#include "Fangpunkte.h"
#include "Planansicht.h"
#include "Programmzustand.h"
#include "Projekt.h"

namespace fangpunkte_test {

// A source that offers what the test tells it.
class tTestquelle : public tFangquelle {
 public:
  std::function<void(const tV2&)> Punkte, Strecken;
  int32_t Fragen = 0;
  void PunktAufPunktfang(const tFangkontext&, const tV2& p) override {
    ++Fragen;
    if (Punkte) Punkte(p);
  }
  void PunktAufStreckefang(const tFangkontext&, const tV2& p) override {
    if (Strecken) Strecken(p);
  }
};

struct FangFixture : ::testing::Test {
  tTestquelle quelle;
  tFangquelle* alteGebaeude = nullptr;
  uint32_t alteSchalter = 0;
  void SetUp() override {
    FangsucheAnlegen();
    alteGebaeude = Fangquelle(tFangquellenArt::Gebaeude);
    FangquelleSetzen(tFangquellenArt::Gebaeude, nullptr);
    FangquelleSetzen(tFangquellenArt::Hilfslinien, &quelle);
    alteSchalter = AnzeigeSchalter;
    AnzeigeSchalter &= ~(512u | kSchalterRaster);
    s().FangpunkteLoeschen();
  }
  void TearDown() override {
    FangquelleSetzen(tFangquellenArt::Hilfslinien, nullptr);
    FangquelleSetzen(tFangquellenArt::Gebaeude, alteGebaeude);
    AnzeigeSchalter = alteSchalter;
  }
  static teinPaarFangpunkte& s() { return *EinPaarFangpunkte(); }
  // One search of kind 0 at P with 0.01 model units per pixel (radius 0.1).
  uint8_t Suche(const tV2& p, tV2& punkt) {
    tFanginfo info;
    tV2 richtung;
    return s().LiefereFangpunkt(kFangPunktAufPunkt, p, nullptr, 0.01f, info, richtung, punkt);
  }
};

TEST_F(FangFixture, GleicherPunktZweimalIstEinKandidatUndDerPunktGewinnt) {
  quelle.Punkte = [](const tV2& p) {
    PunktfangKandidat(p, {1, 1}, nullptr, 0, 0, 0, nullptr);
    PunktfangKandidat(p, {1, 1.000001f}, nullptr, 0, 0, 0, nullptr);
  };
  // A line through (1, 1) offers its foot point there too: the point kind survives.
  quelle.Strecken = [](const tV2& p) { StreckenfangKandidat(p, {0, 1}, {2, 1}, nullptr); };
  tV2 q;
  EXPECT_EQ(Suche({1.0f, 1.0f}, q), FangartPunkt);
  ASSERT_EQ(s().Kandidaten().size(), 1u);
  EXPECT_EQ(s().Kandidaten()[0].Fangart, FangartPunkt);
}

TEST_F(FangFixture, ArtVorAbstand) {
  quelle.Punkte = [](const tV2& p) { PunktfangKandidat(p, {1.08f, 1}, nullptr, 0, 0, 0, nullptr); };
  quelle.Strecken = [](const tV2& p) { StreckenfangKandidat(p, {0, 1.01f}, {2, 1.01f}, nullptr); };
  tV2 q;
  EXPECT_EQ(Suche({1, 1}, q), FangartPunkt);
  EXPECT_FLOAT_EQ(q.x, 1.08f);
  ASSERT_EQ(s().Kandidaten().size(), 2u);
  EXPECT_LT(s().Kandidaten()[1].Abstand, s().Kandidaten()[0].Abstand);
}

TEST_F(FangFixture, UmschaltenLaeuftImKreisUndBleibtImRadius) {
  quelle.Punkte = [](const tV2& p) {
    PunktfangKandidat(p, {1.02f, 1}, nullptr, 0, 0, 0, nullptr);
    PunktfangKandidat(p, {1.05f, 1}, nullptr, 0, 0, 0, nullptr);
  };
  tV2 q;
  Suche({1, 1}, q);
  EXPECT_FLOAT_EQ(q.x, 1.02f);
  EXPECT_FALSE(s().AmLetztenFangpunktAngekommen());
  ASSERT_TRUE(NaechsterFangpunkt());
  EXPECT_TRUE(LetzterFangpunktErreicht());
  // A small move within the radius keeps the chosen one; the sources are not asked again.
  const int32_t fragen = quelle.Fragen;
  Suche({1.001f, 1}, q);
  EXPECT_FLOAT_EQ(q.x, 1.05f);
  EXPECT_EQ(quelle.Fragen, fragen);
  ASSERT_TRUE(NaechsterFangpunkt());
  Suche({1.001f, 1}, q);
  EXPECT_FLOAT_EQ(q.x, 1.02f);
  // Farther than the radius: collected anew, the best again.
  NaechsterFangpunkt();
  Suche({1.2f, 1}, q);
  EXPECT_GT(quelle.Fragen, fragen);
}

TEST_F(FangFixture, OhneKandidatenDerGerundetePunkt) {
  tV2 q;
  EXPECT_EQ(Suche({1.23456f, 2.34567f}, q), FangartKeiner);
  EXPECT_FLOAT_EQ(q.x, 1.235f);
  EXPECT_FLOAT_EQ(q.y, 2.346f);
  EXPECT_FALSE(NaechsterFangpunkt());
  tV2 aktuell;
  AktuellerFangpunkt({7, 7}, aktuell);
  EXPECT_FLOAT_EQ(aktuell.x, 7);
}

// With the grid on, the nearest point of the grid the plan draws (its axes those of the working
// point) is a grid candidate: it ranks after points of elements, and without grid none is offered.
TEST_F(FangFixture, RasterpunktIstKandidatNachDenElementpunkten) {
  const float alterAbstand = Rasterabstand;
  const tArbeitspunkt alterPunkt = Arbeitspunkt();
  AnzeigeSchalter |= kSchalterRaster;
  Rasterabstand = 0.25f;
  struct Fall {
    tV2 ursprung;
    float winkel;
    tV2 maus, raster;
  } faelle[] = {
      {{0, 0}, 0, {1.1f, 0.9f}, {1, 1}},
      {{0.1f, 0}, 0, {1.1f, 0.9f}, {1.1f, 1}},
      {{0, 0}, 3.14159265f / 4, {0.2f, 0.15f}, {0.1767767f, 0.1767767f}},
  };
  for (const Fall& f : faelle) {
    Arbeitspunkt().Ursprung = f.ursprung;
    Arbeitspunkt().Winkel = f.winkel;
    s().FangpunkteLoeschen();
    tV2 q;
    EXPECT_EQ(Suche(f.maus, q), FangartRaster);
    EXPECT_NEAR(q.x, f.raster.x, 1e-5f);
    EXPECT_NEAR(q.y, f.raster.y, 1e-5f);
  }
  Arbeitspunkt() = {};
  quelle.Punkte = [](const tV2& p) { PunktfangKandidat(p, {1.05f, 0.95f}, nullptr, 0, 0, 0, nullptr); };
  s().FangpunkteLoeschen();
  tV2 q;
  EXPECT_EQ(Suche({1.02f, 0.98f}, q), FangartPunkt) << "the element's point beats the nearer grid point";
  EXPECT_FLOAT_EQ(q.x, 1.05f);
  ASSERT_TRUE(NaechsterFangpunkt());
  AktuellerFangpunkt({0, 0}, q);
  EXPECT_FLOAT_EQ(q.x, 1.0f) << "the grid point is the next candidate";
  AnzeigeSchalter &= ~kSchalterRaster;
  s().FangpunkteLoeschen();
  EXPECT_EQ(Suche({1.02f, 0.98f}, q), FangartPunkt);
  EXPECT_TRUE(LetzterFangpunktErreicht()) << "one candidate only: no grid point";
  Rasterabstand = alterAbstand;
  Arbeitspunkt() = alterPunkt;
}

TEST_F(FangFixture, StreckeOhneLaengeBietetNichts) {
  quelle.Strecken = [](const tV2& p) { StreckenfangKandidat(p, {1, 1}, {1, 1}, nullptr); };
  tV2 q;
  EXPECT_EQ(Suche({1, 1}, q), FangartKeiner);
}

TEST_F(FangFixture, FangenAusLiefertDenCursorpunkt) {
  quelle.Punkte = [](const tV2& p) { PunktfangKandidat(p, {1.02f, 1}, nullptr, 0, 0, 0, nullptr); };
  ASSERT_TRUE(FangenAktiv());
  FangenUmschalten();
  tV2 q;
  const uint8_t art = Suche({1, 1}, q);
  FangenUmschalten();
  EXPECT_EQ(art, FangartKeiner);
  EXPECT_FLOAT_EQ(q.x, 1.0f);
  EXPECT_EQ(quelle.Fragen, 0);
}

}  // namespace fangpunkte_test
