// The numeric move and rotation of the selected plan parts, and the insertion and deletion of
// outline corners, driven through their commands and the plan's cycle as the tools feed it.
#include <cmath>
#include <cstring>
#include <vector>
#include <stdexcept>

#include "Basispolygon.h"
#include "Elemente2D.h"
#include "Hilfslinien.h"
#include "Pickliste.h"
#include "PlanteileNumerisch.h"
#include "Planteilwerkzeuge.h"
#include "WerkzeugTestRahmen.h"

namespace planteilwerkzeuge_test {

using werkzeugtest::WerkzeugFixture;

struct Planteile : WerkzeugFixture {
  t2DPoly* poly = nullptr;

  void SetUp() override {
    WerkzeugFixture::SetUp();
    if (HasFatalFailure()) return;
    VerschiebeDialogSetzen(nullptr);
  }
  void TearDown() override {
    if (M() && M()->inEinemZyklus()) M()->BeendeZyklus(true, false, false);
    VerschiebeDialogSetzen(nullptr);
    if (KSelektion()) KSelektion()->KSelektionAufheben(false);
    UndoschritteFreigeben();
    Elemente2DFreigeben(&g->geschoss);
    WerkzeugFixture::TearDown();
  }
  // A 2D outline of the given corners in the storey, selected alone.
  t2DPoly* Umriss(std::vector<tV2> ecken, uint8_t art = Element2DPoly) {
    auto* p = new t2DPoly(&g->geschoss, art,
                          tSimples2DPolygon::CreateAusPunkten(ecken.data(), static_cast<int32_t>(ecken.size()) - 1, 0, 1),
                          tElement2DEigenschaften{});
    Element2DEinfuegen(p, false);
    KSelektion()->SelektiereElement(p);
    return p;
  }
  static std::vector<tV2> Ecken(const t2DPoly* p) {
    return std::vector<tV2>(p->dasPoly->PunkteFeld, p->dasPoly->PunkteFeld + p->dasPoly->Anzahl);
  }
  void ErwarteEcken(const t2DPoly* p, const std::vector<tV2>& soll) {
    const std::vector<tV2> ist = Ecken(p);
    ASSERT_EQ(ist.size(), soll.size());
    for (size_t i = 0; i < soll.size(); ++i) {
      EXPECT_NEAR(ist[i].x, soll[i].x, 1e-4f) << "corner " << i;
      EXPECT_NEAR(ist[i].y, soll[i].y, 1e-4f) << "corner " << i;
    }
  }
  // A point of the running cycle as the tool hands it on: a move, then the click.
  void Punkt(const tV2& p, bool ctrl = false) {
    M()->ZyklusMove(p, false);
    M()->ZyklusLButtonDown(p, false, ctrl);
  }
};

const std::vector<tV2> kQuadrat{{0, 0}, {2, 0}, {2, 2}, {0, 2}};

// ---- numeric move --------------------------------------------------------------------------------

TEST_F(Planteile, VerschiebenMitStrgOhneDialogUndEinUndo) {
  poly = Umriss(kQuadrat);
  bool gefragt = false;
  VerschiebeDialogSetzen([&](tVerschiebeDialogDaten&) { return gefragt = true; });
  ASSERT_TRUE(PlanteileNumerischVerschiebenStarten(M()));
  EXPECT_NE(dynamic_cast<tkvKW_PlanteileNumerischVerschieben*>(AktuellesWerkzeug()), nullptr);
  Punkt({1, 1});
  Punkt({4, 2}, true);
  EXPECT_FALSE(gefragt) << "Ctrl skips the dialog";
  EXPECT_FALSE(M()->inEinemZyklus());
  ErwarteEcken(poly, {{3, 1}, {5, 1}, {5, 3}, {3, 3}});
  EXPECT_TRUE(UndoAusfuehren(1));
  ErwarteEcken(poly, kQuadrat);
}

TEST_F(Planteile, DialogBestimmtVektorAbbruchUndFehlerAendernNichts) {
  poly = Umriss(kQuadrat);
  struct Fall {
    const char* name;
    int antwort;   // 1 OK with (0.5, 0), 0 Cancel, -1 raises
    std::vector<tV2> soll;
  };
  const Fall faelle[] = {
      {"OK with a typed vector", 1, {{0.5f, 0}, {2.5f, 0}, {2.5f, 2}, {0.5f, 2}}},
      {"Cancel", 0, kQuadrat},
      {"a failing dialog counts as Cancel", -1, kQuadrat},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    poly->neuesPolygon(tSimples2DPolygon::CreateAusPunkten(kQuadrat.data(), 3, 0, 1));
    KSelektion()->SelektiereElement(poly);
    tV2 gezeigt{-1, -1};
    VerschiebeDialogSetzen([&](tVerschiebeDialogDaten& d) {
      gezeigt = d.Vektor;
      if (f.antwort < 0) throw std::runtime_error("dialog");
      d.Vektor = {0.5f, 0};
      return f.antwort == 1;
    });
    ASSERT_TRUE(PlanteileNumerischVerschiebenStarten(M()));
    Punkt({1, 1});
    Punkt({2, 3});
    EXPECT_NEAR(gezeigt.x, 1, 1e-5f);
    EXPECT_NEAR(gezeigt.y, 2, 1e-5f);
    EXPECT_FALSE(M()->inEinemZyklus());
    ErwarteEcken(poly, f.soll);
  }
}

TEST_F(Planteile, EinzelneAchsparalleleHilfslinieBewegtSichNurQuer) {
  struct Fall {
    tV2 a, b;
    bool nurX, nurY;
    tV2 vektor;
  };
  const Fall faelle[] = {
      {{0, 0}, {0, 5}, true, false, {3, 0}},    // vertical: y is dropped
      {{0, 0}, {5, 0}, false, true, {0, 4}},    // horizontal: x is dropped
      {{0, 0}, {5, 5}, false, false, {3, 4}},   // slanted: free
  };
  for (const Fall& f : faelle) {
    tkvHilfslinie linie(nullptr, &g->geschoss, tHilfslinienStift{}, true, f.b, f.a);
    KSelektion()->SelektiereElement(&linie);
    tVerschiebeDialogDaten gezeigt;
    VerschiebeDialogSetzen([&](tVerschiebeDialogDaten& d) {
      gezeigt = d;
      return false;
    });
    ASSERT_TRUE(PlanteileNumerischVerschiebenStarten(M()));
    Punkt({1, 1});
    Punkt({4, 5});
    EXPECT_EQ(gezeigt.NurX, f.nurX);
    EXPECT_EQ(gezeigt.NurY, f.nurY);
    EXPECT_FLOAT_EQ(gezeigt.Vektor.x, f.vektor.x);
    EXPECT_FLOAT_EQ(gezeigt.Vektor.y, f.vektor.y);
    KSelektion()->KSelektionAufheben(false);
  }
}

TEST_F(Planteile, OhneVerschiebbaresPiepstDerBefehl) {
  const int32_t piepse = Fehlerpiepse();
  EXPECT_FALSE(PlanteileNumerischVerschiebenStarten(M()));
  EXPECT_FALSE(PlanteileNumerischRotierenStarten(M(), false));
  EXPECT_EQ(Fehlerpiepse(), piepse + 2);
  EXPECT_EQ(AktuellesWerkzeug(), nullptr);
}

// ---- numeric rotation ---------------------------------------------------------------------------

TEST_F(Planteile, RotationUmDasEigeneZentrumNurUeberDenDialog) {
  poly = Umriss(kQuadrat);
  ASSERT_TRUE(PlanteileNumerischRotierenStarten(M(), false));
  tRotationsdialog* d = OffenerRotationsdialog();
  ASSERT_NE(d, nullptr) << "one element without a reference point opens the dialog at once";
  Punkt({7, 7});   // clicks in the plan are ignored
  EXPECT_TRUE(M()->inEinemZyklus());
  ErwarteEcken(poly, kQuadrat);
  d->WinkelEingeben(3.14159265f / 2);
  d->OK();
  EXPECT_FALSE(M()->inEinemZyklus());
  EXPECT_EQ(OffenerRotationsdialog(), nullptr);
  // A quarter turn about the centre (1, 1) maps the square onto itself, one corner further.
  ErwarteEcken(poly, {{2, 0}, {2, 2}, {0, 2}, {0, 0}});
}

TEST_F(Planteile, RotationAbbrechenLaesstAllesStehen) {
  poly = Umriss(kQuadrat);
  ASSERT_TRUE(PlanteileNumerischRotierenStarten(M(), true));
  EXPECT_EQ(OffenerRotationsdialog(), nullptr) << "with a reference point the cycle waits for the click";
  Punkt({0, 0});
  tRotationsdialog* d = OffenerRotationsdialog();
  ASSERT_NE(d, nullptr);
  d->WinkelEingeben(0.5f);
  d->Abbrechen();
  EXPECT_FALSE(M()->inEinemZyklus());
  ErwarteEcken(poly, kQuadrat);
  EXPECT_FALSE(poly->tmpDeaktiviert) << "the parts draw normally again";
}

// ---- outline corners ------------------------------------------------------------------------------

TEST_F(Planteile, EckeInKanteEinfuegenAuchInDieSchliessende) {
  struct Fall {
    const char* name;
    tV2 klick, neu;
    std::vector<tV2> soll;
  };
  const Fall faelle[] = {
      {"first edge", {1, 0.05f}, {1, -1}, {{0, 0}, {1, -1}, {2, 0}, {2, 2}, {0, 2}}},
      {"closing edge goes after the last corner", {-0.1f, 1}, {-1, 1}, {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {-1, 1}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    poly = Umriss(kQuadrat);
    ASSERT_TRUE(PolygonpunkteBearbeiten(M(), false, true));
    Punkt(f.klick);
    Punkt(f.neu);
    M()->Escape();   // Escape finishes and applies
    EXPECT_FALSE(M()->inEinemZyklus());
    ErwarteEcken(poly, f.soll);
    EXPECT_TRUE(UndoAusfuehren(1));
    ErwarteEcken(poly, kQuadrat);
  }
}

TEST_F(Planteile, KlickNebenJederKanteWirdIgnoriertEscapeBehaeltDieLetzteLage) {
  poly = Umriss(kQuadrat);
  ASSERT_TRUE(PolygonpunkteBearbeiten(M(), false, true));
  Punkt({1, -0.12f});   // beside every edge: nothing chosen
  M()->ZyklusMove({1, -3}, false);
  Punkt({1, -0.1f});    // exactly the tolerance: the first edge
  M()->ZyklusMove({1, -2}, false);
  M()->Escape();
  ErwarteEcken(poly, {{0, 0}, {1, -2}, {2, 0}, {2, 2}, {0, 2}});
}

TEST_F(Planteile, DreieckVerweigertJedesLoeschenViereckVerliertEineEcke) {
  poly = Umriss(kQuadrat);
  ASSERT_TRUE(PolygonpunkteBearbeiten(M(), true, true));
  Punkt({2.05f, 2});   // choose corner 2
  Punkt({2, 2});       // confirm
  const int32_t piepse = Fehlerpiepse();
  Punkt({0, 0});       // three corners left: nothing more goes
  M()->Escape();
  EXPECT_EQ(Fehlerpiepse(), piepse) << "the cycle beeps itself, not through the tool";
  ErwarteEcken(poly, {{0, 0}, {2, 0}, {0, 2}});
  // The command itself is refused on the triangle.
  EXPECT_FALSE(PolygonpunkteBearbeiten(M(), true, true));
  EXPECT_EQ(Fehlerpiepse(), piepse + 1);
}

TEST_F(Planteile, PolygonBefehlVerlangtGenauEinBearbeitbaresElement) {
  const int32_t piepse = Fehlerpiepse();
  EXPECT_FALSE(PolygonpunkteBearbeiten(M(), false, true));   // nothing selected
  poly = Umriss(kQuadrat);
  EXPECT_FALSE(PolygonpunkteBearbeiten(M(), false, false));  // no cycle to end
  EXPECT_EQ(Fehlerpiepse(), piepse + 2);
  // A click through the tool outside its cycle beeps as well.
  tkvKW_PolygonpunkteEditieren werkzeug;
  werkzeug.ReturnWurdeGedruecktIntern(M(), {0, 0}, false, false, true);
  EXPECT_EQ(Fehlerpiepse(), piepse + 3);
}

}  // namespace planteilwerkzeuge_test

namespace planteilwerkzeuge_test {

// ---- rotation by a shown angle, moved as well ------------------------------------------------------

TEST_F(Planteile, VierPunkteVerschiebenUndDrehenUndPickschalterZurueck) {
  poly = Umriss(kQuadrat);
  std::memset(PickFilter, 1, sizeof PickFilter);
  ASSERT_TRUE(ObjekteRotierenStarten(M(), true));
  Klicken({1, 1});    // centre
  ASSERT_TRUE(M()->inEinemZyklus());
  EXPECT_EQ(PickFilter[2], 0);
  EXPECT_EQ(PickFilter[15], 0);
  Bewegen({3, 1});
  Klicken({3, 1});    // reference direction +x
  Bewegen({11, 1});
  Klicken({11, 1});   // the centre's new place: moved by (10, 0)
  Bewegen({11, 3});
  Klicken({11, 3});   // target direction +y: a quarter turn
  EXPECT_FALSE(M()->inEinemZyklus());
  ErwarteEcken(poly, {{12, 0}, {12, 2}, {10, 2}, {10, 0}});
  EXPECT_EQ(PickFilter[2], 1);
  EXPECT_EQ(PickFilter[15], 1);
}

TEST_F(Planteile, DieStatuszeileFragtNachDemNaechstenPunkt) {
  werkzeugtest::tStatuszeilenMitschnitt status;
  poly = Umriss(kQuadrat);
  struct Fall {
    bool vierPunkte;
    std::vector<const char*> texte;   // before each click, then before the last one
  };
  const Fall faelle[] = {
      {false, {"Dreh- und Startpunkt", "Endpunkt der Referenzstrecke", "Zielrichtung"}},
      {true, {"Startpunkt der Referenzstrecke", "Endpunkt der Referenzstrecke", "Endpunkt der Verschiebung", "Zielrichtung"}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.vierPunkte);
    KSelektion()->KSelektionAufheben(false);
    KSelektion()->SelektiereElement(poly);
    ASSERT_TRUE(ObjekteRotierenStarten(M(), f.vierPunkte));
    const tV2 punkte[4] = {{1, 1}, {3, 1}, {5, 1}, {5, 3}};
    for (size_t i = 0; i < f.texte.size(); ++i) {
      Bewegen({punkte[i].x + 0.5f, punkte[i].y + 0.5f});
      EXPECT_TRUE(status.Zeigt(f.texte[i])) << i << ": " << status.Letzte();
      if (i + 1 < f.texte.size()) {
        Bewegen(punkte[i]);
        Klicken(punkte[i]);
      }
    }
    M()->Escape();
    EXPECT_FALSE(M()->inEinemZyklus());
  }
}

TEST_F(Planteile, EscapeVorDemLetztenKlickLaesstAllesStehen) {
  poly = Umriss(kQuadrat);
  std::memset(PickFilter, 1, sizeof PickFilter);
  ASSERT_TRUE(ObjekteRotierenStarten(M(), false));
  Klicken({1, 1});
  Bewegen({3, 1});
  Klicken({3, 1});
  M()->Escape();
  EXPECT_FALSE(M()->inEinemZyklus());
  ErwarteEcken(poly, kQuadrat);
  EXPECT_EQ(PickFilter[2], 1);
  EXPECT_EQ(PickFilter[15], 1);
}

}  // namespace planteilwerkzeuge_test
