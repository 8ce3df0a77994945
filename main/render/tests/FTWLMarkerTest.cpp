// The marker slab of a window or door: made from its internal template on demand, placed on the
// wall at the storey's top and coloured by state.
#include <gtest/gtest.h>

#include <cmath>

#include "FTWLMarker.h"
#include "Meldungen.h"
#include "Objektinstanz.h"
#include "Objektmanager.h"
#include "OvVisu.h"
#include "Testgeschoss.h"
#include "Vorlagengenerator.h"
#include "kvmattyp.h"

namespace ftwlmarkertest {

int32_t Schweigen(void*, const char*, tArgumentliste) { return 0; }

class MarkerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ordner_ = new std::string(TempOrdner("orvan_marker_vorlagen"));
    ASSERT_TRUE(VorlagenErzeugen(*ordner_));
  }
  static void TearDownTestSuite() {
    delete ordner_;
    ordner_ = nullptr;
  }
  void SetUp() override {
    MeldungenUnterdruecken();
    MeldungsumleitungSetzen(vorher_, Schweigen, nullptr);
    ASSERT_TRUE(ObjektmanagerStarten(ordner_->c_str(), "", ordner_->c_str()));
  }
  void TearDown() override {
    ObjektmanagerFreigeben();
    tMeldungsumleitung egal;
    MeldungsumleitungSetzen(egal, vorher_.rueckruf, vorher_.logger);
    MeldungenZulassen();
  }
  static std::string* ordner_;
  tMeldungsumleitung vorher_;
  tTestgeschoss storey_;
};
std::string* MarkerTest::ordner_ = nullptr;

XYLT Platz(tVerallgemeinertesObjekt* o) {
  XYLT x;
  EXPECT_TRUE(o->HoleXYLT(x));
  return x;
}

TEST_F(MarkerTest, APositionGivenBeforeTheObjectPlacesItWhenMade) {
  tkvUrmauer* wand = storey_.Wand(0, 0, 4, 0, 0.3f);
  std::unique_ptr<tFTWLMarkerObjektBesitzerInterface> besitzer(tFTWLMarkerObjektBesitzerInterface::Erzeugen(1.2f));
  besitzer->ObjektPositionieren({1.5f, 0.7f}, wand);
  EXPECT_EQ(besitzer->HoleObjekt(0, false), nullptr);  // storing only, nothing made
  tVerallgemeinertesObjekt* o = besitzer->HoleObjekt(0, true);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(besitzer->HoleObjekt(2, true), o);
  EXPECT_TRUE(o->dieObjektflags & OFNichtSelektierbar);
  const XYLT x = Platz(o);
  EXPECT_NEAR(x.position.x, 1.5f, 1e-5);
  EXPECT_NEAR(x.position.y, 0, 1e-5);
  EXPECT_NEAR(x.position.z, storey_.geschoss.dasNiveau(4), 1e-5);
  EXPECT_NEAR(std::fabs(x.winkel), 3.14159265f, 1e-4);  // along the wall, turned half round
  float dx, dy, dz;
  o->HoleDxDyDz(dx, dy, dz);
  EXPECT_NEAR(x.skalierung.x * dx, 1.2f, 1e-5);
  EXPECT_NEAR(x.skalierung.y * dy, 0.3f, 1e-5);
  EXPECT_NEAR(x.skalierung.z * dz, 0.1f, 1e-5);

  // Beyond the wall's end the marker follows the wall's extension; a new width takes effect at
  // the next placement.
  besitzer->NeueBreite(0.8f);
  besitzer->ObjektPositionieren({5.5f, -2}, wand);
  const XYLT y = Platz(o);
  EXPECT_NEAR(y.position.x, 5.5f, 1e-5);
  EXPECT_NEAR(y.position.y, 0, 1e-5);
  EXPECT_NEAR(y.skalierung.x * dx, 0.8f, 1e-5);
  delete wand;
}

TEST_F(MarkerTest, TheColourIndexColoursEveryMaterial) {
  std::unique_ptr<tFTWLMarkerObjektBesitzerInterface> besitzer(tFTWLMarkerObjektBesitzerInterface::Erzeugen(1));
  tVerallgemeinertesObjekt* o = besitzer->ObjektSelektieren(0, true);
  ASSERT_NE(o, nullptr);
  ASSERT_NE(o->Zeicheninstanz(), nullptr);
  for (int32_t farbe : {1, 2, 0}) {
    besitzer->ObjektSelektieren(farbe, false);
    float rgb[3];
    MarkerFarbe(farbe, rgb);
    matTyp m{};
    ASSERT_TRUE(kvGetIObjMaterialByIndex(o->Zeicheninstanz(), 0, &m));
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(m.diffuse[i], rgb[i], 1e-5) << farbe;
      EXPECT_NEAR(m.specular[i], rgb[i], 1e-5) << farbe;
    }
  }
  float rot[3];
  MarkerFarbe(1, rot);
  EXPECT_FLOAT_EQ(rot[0], 0.8f);
  EXPECT_FLOAT_EQ(rot[1], 0.3f);
}

TEST_F(MarkerTest, AMissingTemplateGivesNoObject) {
  ObjektmanagerFreigeben();
  const std::string leer = TempOrdner("orvan_marker_leer");
  CreateDirectoryA(leer.c_str(), nullptr);
  ObjektmanagerStarten(leer.c_str(), "", leer.c_str());  // fails for its cursors; the manager stays
  std::unique_ptr<tFTWLMarkerObjektBesitzerInterface> besitzer(tFTWLMarkerObjektBesitzerInterface::Erzeugen(1));
  EXPECT_EQ(besitzer->HoleObjekt(0, true), nullptr);
  EXPECT_EQ(besitzer->ObjektSelektieren(1, true), nullptr);
  besitzer->ObjektPositionieren({1, 1}, nullptr);
  EXPECT_EQ(besitzer->HoleObjekt(0, false), nullptr);
  RemoveDirectoryA(leer.c_str());
}

}  // namespace ftwlmarkertest
