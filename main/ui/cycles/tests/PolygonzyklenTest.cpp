// The outline cycles through the 2D element cycles in a shown plan: refused outlines, the
// counter-clockwise turn, closing on the first point, the rectangle's corner order and the
// rectangle at any angle, polylines and the free line, each with its undo step.
#include <gtest/gtest.h>

#include <algorithm>

#include "Elemente2D.h"
#include "Elemente2DZyklen.h"
#include "Einstellungsgruppen.h"
#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "PlanTestRahmen.h"
#include "Polygonzyklen.h"
#include "Projekt.h"
#include "Zyklusinterfaces.h"

namespace polygonzyklen_test {

class tUmgebung : public ::testing::Environment {
 public:
  void SetUp() override { MeldungenUnterdruecken(); }
  void TearDown() override { MeldungenZulassen(); }
};
const auto* gUmgebung = ::testing::AddGlobalTestEnvironment(new tUmgebung);

struct Zyklen : plantest::PlanFixture {
  tMeldungsprotokoll protokoll;
  void SetUp() override {
    PlanFixture::SetUp();
    protokoll.Einschalten();
    Arbeitspunkt().Winkel = 0;
  }
  void TearDown() override {
    if (M()) M()->BeendeZyklus(true, false, false);
    UndoschritteFreigeben();   // steps may hold elements of the storey
    Elemente2DFreigeben(&g->geschoss);
    PlanFixture::TearDown();
    protokoll.Ausschalten();
    Arbeitspunkt().Winkel = 0;
  }
  // Starts the cycle of the 2D mode at p as the tools do.
  tkvZyklushandler* Starten(int32_t modus, const tV2& p) {
    WerkzeugnummerSetzen(modus);
    M()->StarteZyklus();
    M()->derZyklushandler = Elemente2DZyklusErzeugenEX(M(), p, nullptr);
    if (!M()->derZyklushandler) M()->BeendeZyklus(true, false, false);
    return M()->derZyklushandler;
  }
  void Klick(const tV2& p, bool shift = false) {
    M()->ZyklusMove(p, false);
    M()->ZyklusLButtonDown(p, shift, false);
  }
  int32_t Elemente() { return Elemente2DVorhanden(&g->geschoss) ? Elemente2DVon(&g->geschoss).Count : 0; }
  tkvElement2D* Element(int32_t i) { return Elemente2DVon(&g->geschoss).ElementNr(i); }
  bool Gemeldet(const char* teil) {
    return std::any_of(protokoll.Zeilen().begin(), protokoll.Zeilen().end(),
                       [&](const std::string& z) { return z.find(teil) != std::string::npos; });
  }
};

TEST_F(Zyklen, UngueltigeUmrisseWerdenGemeldet) {
  struct Fall {
    const char* name;
    std::vector<tV2> punkte;
    const char* meldung;
  };
  const Fall faelle[] = {
      {"three points on a line", {{0, 0}, {1, 0}, {2, 0}}, "mindestens drei Punkte"},
      {"figure eight", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, "nicht \xFC" "berschneiden"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    protokoll.Leeren();
    ASSERT_NE(Starten(kModusPolygon2D, f.punkte[0]), nullptr);
    for (size_t i = 1; i < f.punkte.size(); ++i) Klick(f.punkte[i]);
    M()->Escape();   // three points or more: Escape finishes
    EXPECT_FALSE(M()->inEinemZyklus());
    EXPECT_TRUE(Gemeldet(f.meldung));
    EXPECT_EQ(Elemente(), 0);
  }
}

TEST_F(Zyklen, UhrzeigersinnWirdGegenDenUhrzeigersinnGespeichert) {
  ASSERT_NE(Starten(kModusPolygon2D, {0, 0}), nullptr);
  Klick({0, 3});
  Klick({4, 3});
  Klick({4, 0}, true);   // Shift with three points and more finishes
  ASSERT_EQ(Elemente(), 1);
  auto* p = dynamic_cast<t2DPoly*>(Element(0));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Elementtyp, Element2DPoly);
  ASSERT_EQ(p->dasPoly->Anzahl, 4);
  EXPECT_TRUE(p->dasPoly->Linksrum());
  EXPECT_NEAR(p->dasPoly->Flaeche(), 12.0, 1e-4);
  EXPECT_TRUE(protokoll.Zeilen().empty());
  // One undo step takes it out again.
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(Elemente(), 0);
}

TEST_F(Zyklen, ImAuswahlmodusBleibtDieEingaberichtung) {
  tSimples2DPolygon p(4, 0, 0);
  for (tV2 q : {tV2{0, 0}, tV2{0, 3}, tV2{4, 3}, tV2{4, 0}}) p.PunktAnhaengen(q);
  EXPECT_EQ(PolygonPruefen(p, false), 0);
  EXPECT_FALSE(p.Linksrum());
  EXPECT_EQ(PolygonPruefen(p, true), 0);
  EXPECT_TRUE(p.Linksrum());
}

TEST_F(Zyklen, GenauerTrefferDesErstenPunktsSchliesst) {
  ASSERT_NE(Starten(kModusPolygon2D, {0, 0}), nullptr);
  Klick({3, 0});
  Klick({0, 3});
  Klick({-0.05f, 0.05f});   // near the first point, not on it: a fourth point
  EXPECT_TRUE(M()->inEinemZyklus());
  Klick({0, 0});        // exactly on it: closed without a new point
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_EQ(Elemente(), 1);
  EXPECT_EQ(dynamic_cast<t2DPoly*>(Element(0))->dasPoly->Anzahl, 4);
}

TEST_F(Zyklen, EinDreieckBehaeltSeineEcken) {
  ASSERT_NE(Starten(kModusPolygon2D, {0, 0}), nullptr);
  Klick({4, 0});
  Klick({0, 3}, true);
  ASSERT_EQ(Elemente(), 1);
  auto* p = dynamic_cast<t2DPoly*>(Element(0));
  ASSERT_EQ(p->dasPoly->Anzahl, 3);
  const tV2 erwartet[3] = {{0, 0}, {4, 0}, {0, 3}};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(V2Gleich(p->dasPoly->PunkteFeld[i], erwartet[i])) << i;
}

TEST_F(Zyklen, RechteckeckenInDerReihenfolgeDerAchsen) {
  struct Fall {
    const char* name;
    float winkel;
    tV2 von, bis;
    tV2 ecken[4];
  };
  const Fall faelle[] = {
      {"top right to bottom left", 0, {4, 3}, {1, 1}, {{1, 1}, {4, 1}, {4, 3}, {1, 3}}},
      {"turned working point", 1.5707964f, {0, 0}, {-2, 3}, {{0, 0}, {0, 3}, {-2, 3}, {-2, 0}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Arbeitspunkt().Winkel = f.winkel;
    Eingabearten().Art[kModusRechteck2D] = 0;
    ASSERT_NE(Starten(kModusRechteck2D, f.von), nullptr);
    Klick(f.bis);
    ASSERT_EQ(Elemente(), 1);
    auto* r = dynamic_cast<t2DPoly*>(Element(0));
    EXPECT_EQ(r->Elementtyp, Element2DRechteck);
    ASSERT_EQ(r->dasPoly->Anzahl, 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(r->dasPoly->PunkteFeld[i].x, f.ecken[i].x, 1e-5) << i;
      EXPECT_NEAR(r->dasPoly->PunkteFeld[i].y, f.ecken[i].y, 1e-5) << i;
    }
    Elemente2DFreigeben(&g->geschoss);
    UndoschritteFreigeben();
  }
}

TEST_F(Zyklen, EntartetesRechteckBrichtStillAb) {
  ASSERT_NE(Starten(kModusRechteck2D, {1, 1}), nullptr);
  Klick({1.005f, 1});
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(Elemente(), 0);
  EXPECT_TRUE(protokoll.Zeilen().empty());
}

TEST_F(Zyklen, RechteckRuhtDasWinkelrasterAus) {
  Extras().WinkelrasterAusBeiRechteck = true;
  const bool vorher = OrthoModus();
  if (!vorher) OrthoUmschalten();
  ASSERT_NE(Starten(kModusRechteck2D, {1, 1}), nullptr);
  EXPECT_FALSE(OrthoModus());
  M()->Escape();
  M()->BeendeZyklus(true, false, false);   // the manager frees the ended handler
  EXPECT_TRUE(OrthoModus());
  if (!vorher) OrthoUmschalten();
}

TEST_F(Zyklen, GedrehtesRechteckLiegtAufDerSeiteDerMaus) {
  Eingabearten().Art[kModusRechteck2D] = 1;
  ASSERT_NE(Starten(kModusRechteck2D, {0, 0}), nullptr);
  Klick({4, 0});
  Klick({2, -3});   // right of the first side
  Eingabearten().Art[kModusRechteck2D] = 0;
  ASSERT_EQ(Elemente(), 1);
  auto* r = dynamic_cast<t2DPoly*>(Element(0));
  EXPECT_EQ(r->Elementtyp, Element2DRechteckGedreht);
  ASSERT_EQ(r->dasPoly->Anzahl, 4);
  EXPECT_NEAR(r->dasPoly->PunkteFeld[2].x, 4.0f, 1e-5);
  EXPECT_NEAR(r->dasPoly->PunkteFeld[2].y, -3.0f, 1e-5);
  EXPECT_NEAR(r->dasPoly->PunkteFeld[3].y, -3.0f, 1e-5);
}

TEST_F(Zyklen, PolylinieBrauchtMehrAlsZweiPunkte) {
  ASSERT_NE(Starten(kModusPolyLinie2D, {0, 0}), nullptr);
  M()->Escape();   // one point: Escape aborts
  EXPECT_FALSE(M()->inEinemZyklus());
  ASSERT_NE(Starten(kModusPolyLinie2D, {0, 0}), nullptr);
  Klick({2, 0});
  M()->Escape();   // two points: finished, but nothing made
  EXPECT_EQ(Elemente(), 0);
  ASSERT_NE(Starten(kModusPolyLinie2D, {0, 0}), nullptr);
  Klick({2, 0});
  Klick({2, 2});
  M()->Escape();
  ASSERT_EQ(Elemente(), 1);
  EXPECT_EQ(Element(0)->Elementtyp, Element2DPolyLinie);
}

TEST_F(Zyklen, FreieLinieNurMitLinienart2) {
  Eingabearten().Art[kModusLinie2D] = 0;
  EXPECT_EQ(Starten(kModusLinie2D, {0, 0}), nullptr);
  Eingabearten().Art[kModusLinie2D] = 2;
  ASSERT_NE(Starten(kModusLinie2D, {0, 0}), nullptr);
  Klick({3, 1});
  ASSERT_EQ(Elemente(), 1);
  auto* l = dynamic_cast<t2DLinie*>(Element(0));
  ASSERT_NE(l, nullptr);
  EXPECT_FLOAT_EQ(l->P2.x, 3.0f);
  EXPECT_EQ(Starten(0, {0, 0}), nullptr);   // other modes make no 2D cycle
}

}  // namespace polygonzyklen_test

namespace kreiszyklen_test {

struct Kreise : polygonzyklen_test::Zyklen {
  // Starts the circle or ellipse cycle of the mode and kind and clicks as the tool does: the
  // handler hears every click, the last one also ends the cycle.
  void Zeichnen(int32_t modus, uint8_t art, std::initializer_list<tV2> punkte) {
    WerkzeugnummerSetzen(modus);
    if (modus == kModusKreis2D) Eingabearten().Kreis2DArt = art;
    else Eingabearten().Ellipse2DArt = art;
    auto it = punkte.begin();
    M()->StarteZyklus();
    auto* h = dynamic_cast<tkvHilfslinienErwZyklushandlerInterface*>(Kreise2DZyklusErzeugen(M(), *it, nullptr));
    M()->derZyklushandler = h;
    ASSERT_NE(h, nullptr);
    const int32_t klicks = Kreise2DKlicks(modus);
    int32_t n = 0;
    for (++it; it != punkte.end(); ++it) {
      M()->ZyklusMove(*it, false);
      h->ReturnWurdeGedrueckt(*it, false, false);
      if (++n == klicks) M()->ZyklusLButtonDown(*it, false, false);
    }
    Eingabearten() = {};
  }
};

TEST_F(Kreise, KreiseBoegenUndEllipsen) {
  struct Fall {
    const char* name;
    int32_t modus;
    uint8_t art;
    std::vector<tV2> punkte;
    uint8_t elementtyp;
    tV2 mitte;
    float rx, ry;
  };
  const Fall faelle[] = {
      {"circle by its diameter", kModusKreis2D, 0, {{0, 0}, {2, 0}}, Element2DKreis, {1, 0}, 1, 1},
      {"circle by centre and point", kModusKreis2D, 1, {{1, 1}, {1, 3}}, Element2DKreis, {1, 1}, 2, 2},
      {"circle through three points", kModusKreis2D, 3, {{0, 0}, {2, 0}, {1, 1}}, Element2DKreis, {1, 0}, 1, 1},
      {"arc through three points", kModusKreis2D, 4, {{1, 0}, {0, 1}, {-1, 0}}, Element2DKreisBogen, {0, 0}, 1, 1},
      {"ellipse by centre and corner", kModusEllipse2D, 0, {{0, 0}, {2, 1}}, Element2DEllipse, {0, 0}, 2, 1},
      {"ellipse in a box", kModusEllipse2D, 1, {{0, 0}, {4, -2}}, Element2DEllipse, {2, -1}, 2, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const int32_t vorher = Elemente();
    switch (f.punkte.size()) {
      case 2: Zeichnen(f.modus, f.art, {f.punkte[0], f.punkte[1]}); break;
      default: Zeichnen(f.modus, f.art, {f.punkte[0], f.punkte[1], f.punkte[2]}); break;
    }
    EXPECT_FALSE(M()->inEinemZyklus());
    ASSERT_EQ(Elemente(), vorher + 1);
    tkvElement2D* e = Element(vorher);
    EXPECT_EQ(e->Elementtyp, f.elementtyp);
    if (auto* el = dynamic_cast<t2DEllipse*>(e)) {
      EXPECT_NEAR(el->Mittelpunkt.x, f.mitte.x, 1e-4);
      EXPECT_NEAR(el->Mittelpunkt.y, f.mitte.y, 1e-4);
      EXPECT_NEAR(el->RadiusX, f.rx, 1e-4);
      EXPECT_NEAR(el->RadiusY, f.ry, 1e-4);
    } else if (auto* b = dynamic_cast<t2DBogen*>(e)) {
      EXPECT_NEAR(b->mp.x, f.mitte.x, 1e-4);
      EXPECT_NEAR(b->radiusX, f.rx, 1e-4);
      // Counter-clockwise from (1, 0) over (0, 1) to (-1, 0): half a turn through the north.
      EXPECT_NEAR(b->Bogenwinkel(), 3.14159265f, 1e-4);
      EXPECT_NEAR(b->startP.x, 1.0f, 1e-5);
    } else {
      ADD_FAILURE() << "no circle, arc or ellipse";
    }
  }
}

TEST_F(Kreise, ZusammenfallendePunkteMachenNichts) {
  Zeichnen(kModusKreis2D, 0, {{1, 1}, {1, 1}});
  Zeichnen(kModusKreis2D, 3, {{0, 0}, {1, 0}, {2, 0}});   // on a line: no circle through them
  EXPECT_EQ(Elemente(), 0);
  WerkzeugnummerSetzen(kModusKreisbogen2D);
  EXPECT_EQ(Kreise2DZyklusErzeugen(M(), {0, 0}, nullptr), nullptr);
}

}  // namespace kreiszyklen_test
