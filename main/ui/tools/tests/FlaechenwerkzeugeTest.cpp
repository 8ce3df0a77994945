// The area element tools: the tool of each mode and variant, outlines handed to the element
// kinds' creators, the failure messages of kinds that refuse, the ceiling offset, the one pit per
// terrain, the catalogue landing's reference point, and the automatic room outlines.
#include <cmath>
#include <functional>
#include <vector>

#include "Balkon.h"
#include "Dach.h"
#include "Deckenplatte.h"
#include "Fangpunkte.h"
#include "Flaechenwerkzeuge.h"
#include "Kontur.h"
#include "Mauerliste.h"
#include "OvUtil.h"
#include "Podest.h"
#include "Testgeschoss.h"
#include "Undo.h"
#include "WerkzeugTestRahmen.h"

namespace flaechenwerkzeuge_test {

// Signed area of a polygon's points.
float Flaeche(const tSimples2DPolygon& p) {
  double a = 0;
  for (int32_t i = 0; i < p.Anzahl; ++i) {
    const tV2& u = p.PunkteFeld[i];
    const tV2& v = p.PunkteFeld[(i + 1) % p.Anzahl];
    a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
  }
  return static_cast<float>(a / 2);
}

struct FlaechenFixture : werkzeugtest::WerkzeugFixture {
  // What the creators received: the outlines they kept, and how often they were asked.
  std::vector<std::unique_ptr<tSimples2DPolygon>> erhalten;
  int32_t aufrufe = 0;
  bool strgErhalten = false;

  void SetUp() override {
    WerkzeugFixture::SetUp();
    for (int32_t a = 0; a < kFlaechenarten; ++a) FlaechenErzeuger(static_cast<tFlaechenart>(a)) = nullptr;
  }
  void TearDown() override {
    if (M()) M()->BeendeZyklus(true, false, false);
    AktuellesWerkzeugSetzen(nullptr);
    for (int32_t a = 0; a < kFlaechenarten; ++a) FlaechenErzeuger(static_cast<tFlaechenart>(a)) = nullptr;
    TerrainHatBaugrube() = nullptr;
    TerrainHoehenpunktEinfuegen() = nullptr;
    Katalogpodest() = {};
    DeckenVersatzDialogSetzen(nullptr);
    WerkzeugFixture::TearDown();
  }
  // A creator that keeps the outline.
  void Annehmen(tFlaechenart art) {
    FlaechenErzeuger(art) = [this](tFlaechenauftrag& a) {
      ++aufrufe;
      strgErhalten = a.Strg;
      erhalten.emplace_back(a.Polygon);
      a.Polygon = nullptr;
      return true;
    };
  }
  void StrgKlick(const tV2& p) { KlickMit(p, MK_CONTROL); }
  void ShiftKlick(const tV2& p) { KlickMit(p, MK_SHIFT); }
};

TEST_F(FlaechenFixture, WerkzeugJeModusUndVariante) {
  struct Fall {
    int32_t modus;
    uint8_t art;
    int32_t numDlgTyp;   // 0: no tool
  };
  const Fall faelle[] = {
      {OV_INPUTMODE_Dach, 0, 36},           {OV_INPUTMODE_Dach, 1, 34},           {OV_INPUTMODE_Dach, 2, 35},
      {OV_INPUTMODE_Dach, 3, 0},            {OV_INPUTMODE_Decken, 0, 38},         {OV_INPUTMODE_Decken, 2, 37},
      {OV_INPUTMODE_Decken, 3, 38},         {OV_INPUTMODE_Decken, 4, 37},         {OV_INPUTMODE_DeckenLoecher, 1, 39},
      {OV_INPUTMODE_DeckenLoecher, 2, 0},   {OV_INPUTMODE_Terrain, 0, 46},        {OV_INPUTMODE_TerrainBereich, 1, 47},
      {OV_INPUTMODE_TerrainLoch, 2, 51},    {OV_INPUTMODE_TerrainHoehe, 0, 52},   {OV_INPUTMODE_Podest, 0, 43},
      {OV_INPUTMODE_Podest, 1, 42},         {kModusBalkon, 0, 69},                {kModusBalkon, 2, 67},
      {kModusBaugrube, 0, 36},              {kModusBaugrube, 1, 35},              {kModusFolieClippen, 0, 37}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.modus * 10 + f.art);
    auto* w = dynamic_cast<tkvKWerkzeug*>(Modus(f.modus, f.art));
    if (f.numDlgTyp == 0) {
      EXPECT_EQ(w, nullptr);
    } else {
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->NumDlgTyp(), f.numDlgTyp);
    }
  }
}

TEST_F(FlaechenFixture, RechteckGehtAnDenErzeuger) {
  Annehmen(tFlaechenart::Dach);
  ASSERT_NE(dynamic_cast<tkvKW_DachRechteck*>(Modus(OV_INPUTMODE_Dach, 0)), nullptr);
  Klicken({3, 2});
  ASSERT_TRUE(M()->inEinemZyklus());
  Klicken({1, 1});   // drawn from top right to bottom left
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(aufrufe, 1);
  const tSimples2DPolygon& p = *erhalten[0];
  ASSERT_EQ(p.Anzahl, 4);
  EXPECT_NEAR(Flaeche(p), 2.0f, 1e-3);   // counter-clockwise
  EXPECT_NEAR(p.PunkteFeld[0].x, 1.0f, 1e-4);
  EXPECT_NEAR(p.PunkteFeld[0].y, 1.0f, 1e-4);
  EXPECT_EQ(p.Farbe, 0x00FF00);
  EXPECT_EQ(p.Stiftstil, 2);
}

TEST_F(FlaechenFixture, VerweigerteFlaechenMeldenSich) {
  struct Fall {
    int32_t modus;
    uint8_t art;
    tFlaechenart flaeche;
    bool wirft;
    const char* meldung;   // nil: silent
  };
  const Fall faelle[] = {{OV_INPUTMODE_DeckenLoecher, 0, tFlaechenart::DeckenLoch, false, "Aussparung"},
                         {OV_INPUTMODE_Podest, 1, tFlaechenart::Podest, true, "kein Podest"},
                         {OV_INPUTMODE_Decken, 0, tFlaechenart::Decke, true, nullptr}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.modus);
    protokoll.Leeren();
    int32_t gefragt = 0;
    FlaechenErzeuger(f.flaeche) = [&](tFlaechenauftrag&) -> bool {
      ++gefragt;
      if (f.wirft) throw std::runtime_error("refused");
      return false;
    };
    ASSERT_NE(Modus(f.modus, f.art), nullptr);
    Klicken({1, 1});
    Klicken({2, 3});
    EXPECT_EQ(gefragt, 1);
    EXPECT_FALSE(M()->inEinemZyklus());
    if (f.meldung) {
      EXPECT_EQ(Meldungen(f.meldung), 1);
    } else {
      EXPECT_TRUE(protokoll.Zeilen().empty());
    }
  }
  // A kind nobody creates builds nothing and says what its refusal says.
  protokoll.Leeren();
  FlaechenErzeuger(tFlaechenart::DeckenLoch) = nullptr;
  Modus(OV_INPUTMODE_DeckenLoecher, 1);
  for (const tV2& p : {tV2{0, 0}, tV2{2, 0}}) Klicken(p);
  ShiftKlick({2, 2});   // Shift finishes a polygon of three points
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(Meldungen("Aussparung"), 1);
}

// With the slabs connected the rectangle tool makes a real slab in the view's storey as one
// undo step.
TEST_F(FlaechenFixture, DeckenplatteAusRechteck) {
  FlaechenErzeugerAnschliessen();
  ASSERT_NE(Modus(OV_INPUTMODE_Decken, 0), nullptr);
  Klicken({1, 1});
  Klicken({4, 3});
  ASSERT_EQ(AlleDeckenplatten().Count, 1);
  tkvDeckenplatte* d = AlleDeckenplatten().Platte(0);
  EXPECT_EQ(d->dasGeschoss(), &g->geschoss);
  EXPECT_NEAR(d->dasPolygon->Max.x - d->dasPolygon->Min.x, 3.0f, 0.05f);
  EXPECT_NEAR(d->dasPolygon->Max.y - d->dasPolygon->Min.y, 2.0f, 0.05f);
  // Registered, the slabs offer their corners to the snap search: two pixels off the far corner
  // snap onto it.
  DeckenplattenAnmelden();
  const tV2 ecke = d->dasPolygon->Max;
  const float pixel = M()->InverserMassstab();
  tV2 gefangen;
  ASSERT_NE(FangpunktSuchen(M(), {ecke.x + 2 * pixel, ecke.y - 2 * pixel}, gefangen, M()->Planmassstab),
            FangartKeiner);
  EXPECT_FLOAT_EQ(gefangen.x, ecke.x);
  EXPECT_FLOAT_EQ(gefangen.y, ecke.y);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleDeckenplatten().Count, 0);
  UndoschritteFreigeben();
  AlleDeckenplatten().FreeAll();
}

// With the roofs connected the rectangle tool makes a roof of the roof library in the view's
// storey, with its 3D roof and in the building's roof list, as one undo step.
TEST_F(FlaechenFixture, DachAusRechteck) {
  werkzeugtest::tBibliothekenProtokollieren log;
  FlaechenErzeugerAnschliessen();
  DachquelleSetzen([](tovpGebaeude* b, std::vector<tBewahrtesElement*>& l) {
    for (tkvDach* d : AlleDaecher().ImGebaeude(b)) l.push_back(d->Eintrag());
  });
  ASSERT_NE(Modus(OV_INPUTMODE_Dach, 0), nullptr);
  Klicken({1, 1});
  Klicken({7, 5});
  ASSERT_EQ(AlleDaecher().Count, 1);
  tkvDach* d = AlleDaecher().Dach(0);
  EXPECT_EQ(d->dasGeschoss(), &g->geschoss);
  EXPECT_NEAR(d->dasPolygon->Max.x - d->dasPolygon->Min.x, 6.0f, 0.05f);
  EXPECT_NEAR(d->dasPolygon->Max.y - d->dasPolygon->Min.y, 4.0f, 0.05f);
  EXPECT_NE(d->Das3DDach(), nullptr);
  EXPECT_EQ(g->geschoss.dasGebaeude->EsGibtNDaecher(false), 1);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleDaecher().Count, 0);
  EXPECT_EQ(g->geschoss.dasGebaeude->EsGibtNDaecher(false), 0);
  UndoschritteFreigeben();
  AlleDaecher().FreeAll();
  DachquelleSetzen(nullptr);
}

// With the landings and balconies connected their rectangle tools make a real element in the
// view's storey as one undo step.
TEST_F(FlaechenFixture, PodestUndBalkonAusRechteck) {
  werkzeugtest::tBibliothekenProtokollieren log;   // the balcony's railing library may report
  FlaechenErzeugerAnschliessen();
  struct Fall {
    const char* name;
    int32_t modus;
    tGlobaleSammlung& sammlung;
    // The element's plan extent (x, y) and its storey.
    std::function<void(tkvSelektierbares*, tV2&, tkvEinGeschoss*&)> umfang;
  } faelle[] = {
      {"landing", OV_INPUTMODE_Podest, AllePodeste(),
       [](tkvSelektierbares* e, tV2& u, tkvEinGeschoss*& geschoss) {
         auto* p = dynamic_cast<tPodestImpl*>(e);
         ASSERT_NE(p, nullptr);
         tV2 mi, ma;
         ASSERT_TRUE(p->derShape->GetMinMax(mi, ma));
         u = {ma.x - mi.x, ma.y - mi.y};
         geschoss = p->dasGeschoss();
       }},
      {"balcony", kModusBalkon, AlleBalkone(),
       [](tkvSelektierbares* e, tV2& u, tkvEinGeschoss*& geschoss) {
         auto* b = dynamic_cast<tBalkonImpl*>(e);
         ASSERT_NE(b, nullptr);
         u = {b->dasPolygon->Max.x - b->dasPolygon->Min.x, b->dasPolygon->Max.y - b->dasPolygon->Min.y};
         geschoss = b->dasGeschoss();
       }},
  };
  for (Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_NE(Modus(f.modus, 1), nullptr);
    Klicken({1, 1});
    Klicken({4, 3});
    ASSERT_EQ(f.sammlung.Count, 1);
    tV2 u;
    tkvEinGeschoss* geschoss = nullptr;
    f.umfang(f.sammlung.Element(0), u, geschoss);
    EXPECT_EQ(geschoss, &g->geschoss);
    EXPECT_NEAR(u.x, 3.0f, 0.05f);
    EXPECT_NEAR(u.y, 2.0f, 0.05f);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(f.sammlung.Count, 0);
    UndoschritteFreigeben();
    f.sammlung.FreeAll();
  }
}

TEST_F(FlaechenFixture, DeckenversatzVergroessert) {
  auto quadrat = [] {
    std::unique_ptr<tSimples2DPolygon> p(new tSimples2DPolygon(4, 0, 0));
    for (const tV2& q : {tV2{0, 0}, tV2{2, 0}, tV2{2, 2}, tV2{0, 2}}) p->PunktAnhaengen(q);
    return p;
  };
  static float s_versatz = 0;
  static bool s_ok = true;
  static int32_t s_gefragt = 0;
  DeckenVersatzDialogSetzen([](float& v) {
    ++s_gefragt;
    v = s_versatz;
    return s_ok;
  });
  struct Fall {
    float versatz;
    bool ok, strg;
    bool antwort;
    float flaeche;
    int32_t gefragt;
  };
  const Fall faelle[] = {{0.5f, true, false, true, 9.0f, 1},    {-0.5f, true, false, true, 1.0f, 1},
                         {0.00005f, true, false, true, 4.0f, 1}, {0.5f, false, false, false, 4.0f, 1},
                         {0.5f, true, true, true, 4.0f, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.versatz);
    auto p = quadrat();
    s_versatz = f.versatz, s_ok = f.ok, s_gefragt = 0;
    EXPECT_EQ(DeckenVersatzAnwenden(*p, f.strg), f.antwort);
    EXPECT_NEAR(Flaeche(*p), f.flaeche, 1e-3);
    EXPECT_EQ(s_gefragt, f.gefragt);
  }
}

TEST_F(FlaechenFixture, EineBaugrubeJeGelaende) {
  TerrainHatBaugrube() = [] { return true; };
  for (const uint8_t art : {0, 1, 2}) {
    protokoll.Leeren();
    EXPECT_EQ(Modus(kModusBaugrube, art), nullptr);
    EXPECT_EQ(Meldungen("bereits eine Baugrube"), 1);
  }
  TerrainHatBaugrube() = [] { return false; };
  EXPECT_NE(dynamic_cast<tkvKW_BaugrubeRechteck*>(Modus(kModusBaugrube, 0)), nullptr);
}

TEST_F(FlaechenFixture, KatalogpodestUndHoehenpunkt) {
  tV2 position{-99, -99};
  Katalogpodest().Groesse = [](float& b, float& h) {
    b = 2, h = 1;
    return true;
  };
  Katalogpodest().Einfuegen = [&](tkvKonstMBManager*, const tV2& p, bool) {
    position = p;
    return true;
  };
  ASSERT_NE(dynamic_cast<tkvKW_PodestPodest*>(Modus(OV_INPUTMODE_Podest, 0)), nullptr);
  EXPECT_EQ(EinfuegeReferenzpunkt(), 0);
  // Reference point 1: the bounding box's corner (-1, -1) at the click.
  EinfuegeReferenzpunkt() = 1;
  Klicken({5, 5});
  EXPECT_NEAR(position.x, 6.0f, 1e-4);
  EXPECT_NEAR(position.y, 5.5f, 1e-4);
  EinfuegeReferenzpunkt() = 1;
  // Without a catalogue landing: the failure message.
  Katalogpodest() = {};
  Klicken({5, 5});
  EXPECT_EQ(Meldungen("kein Podest"), 1);
  // The balcony placeholder places nothing.
  Modus(kModusBalkon, 0);
  Klicken({5, 5});
  EXPECT_EQ(Meldungen("kein Podest"), 1);

  std::vector<tV2> punkte;
  TerrainHoehenpunktEinfuegen() = [&](tkvKonstMBManager*, const tV2& p) {
    punkte.push_back(p);
    return true;
  };
  ASSERT_NE(dynamic_cast<tkvKW_TerrainHoehe*>(Modus(OV_INPUTMODE_TerrainHoehe, 0)), nullptr);
  Klicken({3, 4});
  ASSERT_EQ(punkte.size(), 1u);
  EXPECT_NEAR(punkte[0].x, 3.0f, 0.05f);
}

TEST_F(FlaechenFixture, AutomatischeRaumumrisse) {
  if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
  ASSERT_TRUE(g->Rechteck(5, 4));
  tkvKontur* raum = g->liste->KonturAnStelle({2.5f, 2}, false);
  ASSERT_NE(raum, nullptr);
  Annehmen(tFlaechenart::Dach);
  Annehmen(tFlaechenart::Decke);
  ASSERT_NE(dynamic_cast<tkvKW_DachAuto*>(Modus(OV_INPUTMODE_Dach, 1)), nullptr);
  // Outside every room: the beep and nothing else.
  const int32_t piepse = Fehlerpiepse();
  Klicken({-3, -3});
  EXPECT_EQ(Fehlerpiepse(), piepse + 1);
  EXPECT_EQ(aufrufe, 0);
  Klicken({2.5f, 2});
  ASSERT_EQ(aufrufe, 1);
  EXPECT_NEAR(Flaeche(*erhalten[0]), raum->GetFlaeche(), 1e-3);
  // The automatic slab: a cancelled offset makes none; Ctrl takes the room outline as it is.
  DeckenVersatzDialogSetzen([](float&) { return false; });
  ASSERT_NE(dynamic_cast<tkvKW_DeckenAuto*>(Modus(OV_INPUTMODE_Decken, 2)), nullptr);
  Klicken({2.5f, 2});
  EXPECT_EQ(aufrufe, 1);
  StrgKlick({2.5f, 2});
  ASSERT_EQ(aufrufe, 2);
  EXPECT_TRUE(strgErhalten);
  EXPECT_NEAR(Flaeche(*erhalten[1]), raum->GetFlaeche(), 1e-3);
  EXPECT_EQ(erhalten[1]->Farbe, 0x0000FF);
}

}  // namespace flaechenwerkzeuge_test
