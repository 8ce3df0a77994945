// The scene under the mouse in the perspective view: a house of 8 x 6 m seen from the south-west
// and above, with a plate standing in front of its south wall. The surface pick names the wall
// segment or the 3D object it hits; the cursor, the status text, the tool-tip, the double click
// and zooming follow from it.
#include "EindeutigeID.h"
#include "Hilfe.h"
#include "Oberflaechenhilfen.h"
#include "Objektpicken.h"
#include "PerspektivRahmen.h"
#include "Segment.h"
#include "ViewTestRahmen.h"
#include "Weltobjekt.h"
#include "kvobj.h"

namespace perspektivezeigertest {

using perspektivrahmen::PerspektivFixture;

std::vector<std::string> g_status;
bool StatusMerken(const char* text) {
  g_status.emplace_back(text ? text : "");
  return true;
}

// An element that takes the ray-light brush and, when asked, double clicks in 3D; it records what
// reached it.
class Pinselziel : public tkvSelektierbares {
 public:
  Pinselziel() : tkvSelektierbares(kTyp, 0, nullptr, nullptr, 0) {}
  static constexpr int32_t kTyp = 58;
  int32_t TypeInfoID() override { return kTyp; }
  bool AllgemeinLoeschenIntern(bool&) override { return false; }
  tUndoObjekt* ErzeugeUndoObjektIntern(int32_t) override { return nullptr; }
  int32_t UndoResID() override { return 0; }
  bool RLPinselIstAnwendbar() override { return anwendbar; }
  void RLPinselAnwenden(void* a) override {
    if (auto* pick = static_cast<const tFlaechenpick*>(a)) angewendetBei.push_back(pick->Punkt);
  }
  bool in3DDBLCLKbar(int32_t) override { return doppelklickbar; }
  bool DBLCLK3DRoom(int32_t, int32_t, bool& geaendert, int32_t) override {
    ++doppelklicks;
    geaendert = true;
    return true;
  }
  bool anwendbar = true, doppelklickbar = false;
  std::vector<tV3> angewendetBei;
  int doppelklicks = 0;
};

struct ZeigerFixture : PerspektivFixture {
  viewtest::Platte* platte = nullptr;
  RECT c{};
  std::unique_ptr<viewtest::DIBBild> bild;

  void SetUp() override {
    PerspektivFixture::SetUp();
    if (HasFatalFailure()) return;
    viewtest::ViewFixture::WeltLeeren();
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    ASSERT_TRUE(Waende({{0, 0}, {8, 0}, {8, 6}, {0, 6}}));
    // The plate covers x 1 .. 2.5 two metres south of the wall, up to 2 m.
    platte = new viewtest::Platte(1, 2.5f, -2, 0, 2);
    ASSERT_NE(platte->Zeicheninstanz(), nullptr);
    DasWeltobjekt().ObjektEinfuegen(platte);
    ViewWeltDaten d;
    d.Welt[0] = -0.5f, d.Welt[1] = -0.4f, d.Welt[2] = 1, d.Welt[3] = 0.8f;
    d.Distanz = 1, d.Nah = 0.5f, d.Fern = 200;
    d.Auge[0] = -4, d.Auge[1] = -12, d.Auge[2] = 7;
    d.Ziel[0] = -3.6f, d.Ziel[1] = -11.2f, d.Ziel[2] = 6.55f;
    bild = Rendern(d, c);
    ASSERT_TRUE(bild);
    g_status.clear();
    KurzinfoHookSetzen(&StatusMerken);
  }
  void TearDown() override {
    KurzinfoHookSetzen(nullptr);
    viewtest::ViewFixture::WeltLeeren();
    PerspektivFixture::TearDown();
  }
  POINT Pixel(const tV3& p) const {
    tV3 s;
    M()->dieWelt->WeltNachBildschirm(p, s);
    return {std::lround(s.x), std::lround(s.y)};
  }
  POINT Suedwand() const { return Pixel({6, -0.12f, 1.3f}); }   // right of the plate
  POINT Vorplatte() const { return Pixel({1.75f, -2, 1}); }     // the plate before the wall
  POINT Himmel() const { return {2, 2}; }
  // Hands the faces the pick found under p to another element, as if they were its own.
  static int FlaechenUebergeben(const tFlaechenpick& pick, tkvSelektierbares& neu) {
    int n = 0;
    kvobjtyp* objekt = pick.Instanz ? pick.Instanz->obj : nullptr;
    for (uint32_t i = 0; objekt && i < objekt->areaCnt; ++i)
      if (objekt->areas[i].tag == pick.Flaeche) objekt->areas[i].tag = static_cast<uint32_t>(neu.EID.id), ++n;
    return n;
  }
  static TMessage Maus(UINT art, POINT p) {
    TMessage m{};
    m.Message = art;
    m.LParam = MAKELPARAM(p.x, p.y);
    return m;
  }
  // The segment of the south wall's outer face.
  tkvSegment* SuedSegment() {
    tFlaechenpick pick;
    if (!M()->PickeTextur(Suedwand(), false, pick)) return nullptr;
    return dynamic_cast<tkvSegment*>(pick.Element);
  }
};

TEST_F(ZeigerFixture, TheSurfacePickNamesTheWallSegmentOrTheObjectInFront) {
  for (POINT p : {Suedwand(), Vorplatte()}) ASSERT_TRUE(PtInRect(&c, p)) << p.x << "," << p.y;

  tFlaechenpick pick;
  ASSERT_TRUE(M()->PickeTextur(Suedwand(), false, pick));
  EXPECT_TRUE(pick.Getroffen);
  EXPECT_EQ(pick.Art, kPickartFlaeche);
  auto* segment = dynamic_cast<tkvSegment*>(pick.Element);
  ASSERT_NE(segment, nullptr) << "the wall's face names its segment";
  EXPECT_EQ(pick.Flaeche, static_cast<uint32_t>(segment->EID.id));
  EXPECT_EQ(ObjektZuEID(segment->EID.id), segment);
  EXPECT_EQ(pick.Objekt, nullptr);
  EXPECT_NEAR(pick.Punkt.x, 6, 0.05);
  EXPECT_NEAR(pick.Punkt.z, 1.3, 0.05);
  EXPECT_LT(pick.Punkt.y, 0) << "the outer face, south of the axis";
  for (int i = 0; i < 2; ++i) EXPECT_NEAR(segment->gp(i).y, pick.Punkt.y, 0.01) << "the segment runs along the hit face";

  // The plate stands in front: the pick is the object's, without an element until one owns it.
  ASSERT_TRUE(M()->PickeTextur(Vorplatte(), false, pick));
  EXPECT_EQ(pick.Art, kPickartObjekt);
  EXPECT_EQ(pick.Objekt, platte);
  EXPECT_EQ(pick.Element, nullptr);
  EXPECT_NEAR(pick.Punkt.y, -2, 0.01);
  platte->dasBesitzerElement = segment;
  ASSERT_TRUE(M()->PickeTextur(Vorplatte(), false, pick));
  EXPECT_EQ(pick.Element, segment);
  platte->dasBesitzerElement = nullptr;

  EXPECT_FALSE(M()->PickeTextur(Himmel(), false, pick));
  EXPECT_FALSE(pick.Getroffen);
  EXPECT_EQ(pick.Art, 0u);
  EXPECT_EQ(pick.Element, nullptr);
}

TEST_F(ZeigerFixture, TheDepthUnderAPointIsThatOfTheNearestFace) {
  tFlaechenpick pick;
  ASSERT_TRUE(M()->PickeTextur(Suedwand(), false, pick));
  tV3 s;
  M()->dieWelt->WeltNachBildschirm(pick.Punkt, s);
  const float wand = M()->zPick(Suedwand()), platte = M()->zPick(Vorplatte());
  EXPECT_FLOAT_EQ(wand, s.z);
  EXPECT_GT(wand, -32768.0f);
  EXPECT_LT(wand, 32767.0f);
  EXPECT_LT(platte, wand) << "the plate stands nearer than the wall";
  EXPECT_EQ(M()->zPick(Himmel()), 32767.0f);
}

TEST_F(ZeigerFixture, CursorStatusAndToolTipComeFromTheElementUnderTheMouse) {
  tkvSegment* segment = SuedSegment();
  ASSERT_NE(segment, nullptr);
  const HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
  segment->Setze3DTooltipUndCursor("Südwand|Außenseite", 32649);   // the system's hand cursor

  SetCursor(LoadCursor(nullptr, IDC_ARROW));
  EXPECT_TRUE(M()->SetzeCursor(Suedwand()));
  EXPECT_EQ(GetCursor(), hand);
  ASSERT_FALSE(g_status.empty());
  EXPECT_EQ(g_status.back(), "Südwand|Außenseite");

  tKurzinfoSatz satz;
  ASSERT_TRUE(M()->HoleBubbleInfo(Suedwand(), satz));
  EXPECT_EQ(satz.TextId, kKurzinfoTextGegeben);
  EXPECT_STREQ(satz.Text, "Südwand|Außenseite");
  const POINT p = Suedwand();
  EXPECT_EQ(satz.Bereich.left, p.x - 8);
  EXPECT_EQ(satz.Bereich.bottom, p.y + 8);

  // A tool-tip longer than 522 characters is cut there.
  segment->Setze3DTooltipUndCursor(std::string(700, 'w').c_str(), 32649);
  ASSERT_TRUE(M()->HoleBubbleInfo(Suedwand(), satz));
  EXPECT_EQ(std::strlen(satz.Text), 522u);

  // The plate before the wall has no element: no cursor, the status text is cleared; with the
  // segment as its owner it shows the segment's.
  EXPECT_FALSE(M()->SetzeCursor(Vorplatte()));
  EXPECT_EQ(g_status.back(), "");
  EXPECT_FALSE(M()->HoleBubbleInfo(Vorplatte(), satz));
  platte->dasBesitzerElement = segment;
  EXPECT_TRUE(M()->SetzeCursor(Vorplatte()));
  EXPECT_TRUE(M()->HoleBubbleInfo(Vorplatte(), satz));
  platte->dasBesitzerElement = nullptr;

  g_status.clear();
  EXPECT_FALSE(M()->SetzeCursor(Himmel()));
  EXPECT_EQ(g_status, std::vector<std::string>{""});
  EXPECT_FALSE(M()->HoleBubbleInfo(Himmel(), satz));
  EXPECT_EQ(satz.Text, nullptr);
  segment->Setze3DTooltipUndCursor(nullptr, 0);
}

TEST_F(ZeigerFixture, ADoubleClickOnAWallRaisesItsDoubleClickEventWhenItTakesNoneIn3D) {
  tkvSegment* segment = SuedSegment();
  ASSERT_NE(segment, nullptr);
  ASSERT_FALSE(segment->in3DDBLCLKbar(0));
  const int32_t maske = SetzeEventMaske(segment->TypeInfoID(), -1);
  int32_t bits = 0;
  ConnEreignisseEntfernen(segment, bits);

  // The room-like pick of the base's double click finds the segment behind no object.
  tV3 welt;
  EXPECT_EQ(M()->lButtonPickenRaum(Suedwand(), welt), segment);
  EXPECT_EQ(M()->lButtonPickenRaum(Vorplatte(), welt), nullptr) << "the plate is picked as an object";
  EXPECT_EQ(M()->daslGepickte, platte);

  M()->DBLCLKMauer(Suedwand(), welt);
  ConnEreignisseEntfernen(segment, bits);
  EXPECT_EQ(bits & 0x200, 0x200);
  // Over the sky nothing is raised.
  M()->DBLCLKMauer(Himmel(), welt);
  ConnEreignisseEntfernen(segment, bits);
  EXPECT_EQ(bits, 0);
  SetzeEventMaske(segment->TypeInfoID(), maske);
}

TEST_F(ZeigerFixture, TheRayLightBrushAppliesWhereTheElementTakesItAndBeepsElsewhere) {
  tFlaechenpick pick;
  ASSERT_TRUE(M()->PickeTextur(Suedwand(), true, pick));
  tkvSelektierbares* element = nullptr;
  EXPECT_FALSE(M()->RLPinseltest(Suedwand(), pick, element)) << "a wall segment takes no brush";
  EXPECT_EQ(element, pick.Element);

  Pinselziel ziel;
  ASSERT_EQ(ObjektZuEID(ziel.EID.id), &ziel);
  ASSERT_GT(FlaechenUebergeben(pick, ziel), 0);
  EXPECT_TRUE(M()->RLPinseltest(Suedwand(), pick, element));
  EXPECT_EQ(element, &ziel);
  int32_t toene = M()->Fehlertoene;
  TMessage klick = Maus(WM_LBUTTONDOWN, Suedwand());
  M()->RLPinselLButtonDown(klick);
  ASSERT_EQ(ziel.angewendetBei.size(), 1u);
  EXPECT_NEAR(ziel.angewendetBei[0].x, 6, 0.05) << "the element gets the surface under the click";
  EXPECT_EQ(M()->Fehlertoene, toene);

  for (POINT p : {Vorplatte(), Himmel()}) {
    TMessage daneben = Maus(WM_LBUTTONDOWN, p);
    M()->RLPinselLButtonDown(daneben);
  }
  ziel.anwendbar = false;
  M()->RLPinselLButtonDown(klick);
  EXPECT_EQ(M()->Fehlertoene, toene + 3) << "an object, the sky and a surface that refuses it beep";
  EXPECT_EQ(ziel.angewendetBei.size(), 1u);
}

TEST_F(ZeigerFixture, AnElementThatDoubleClicksIn3DTakesTheDoubleClickInsteadOfItsEvent) {
  tFlaechenpick pick;
  ASSERT_TRUE(M()->PickeTextur(Suedwand(), true, pick));
  Pinselziel ziel;
  ziel.doppelklickbar = true;
  ASSERT_GT(FlaechenUebergeben(pick, ziel), 0);
  const int32_t maske = SetzeEventMaske(Pinselziel::kTyp, -1);
  int32_t bits = 0;
  ConnEreignisseEntfernen(&ziel, bits);
  tV3 welt;
  M()->DBLCLKMauer(Suedwand(), welt);
  EXPECT_EQ(ziel.doppelklicks, 1);
  ConnEreignisseEntfernen(&ziel, bits);
  EXPECT_EQ(bits & 0x200, 0) << "no double-click event besides";
  ziel.doppelklickbar = false;
  M()->DBLCLKMauer(Suedwand(), welt);
  EXPECT_EQ(ziel.doppelklicks, 1);
  ConnEreignisseEntfernen(&ziel, bits);
  EXPECT_EQ(bits & 0x200, 0x200);
  SetzeEventMaske(Pinselziel::kTyp, maske);
}

// The wall is not textured: the texture pipette finds nothing to take there, the material
// pipette takes the face's material, both together also the segment's surface record.
TEST_F(ZeigerFixture, ThePipetteTakesWhatItsModeAsksFromTheSurfaceUnderTheClick) {
  PipetteVergessen();
  PipetteInitialisieren();
  tFlaechenpick pick;
  ASSERT_TRUE(M()->PickeTextur(Suedwand(), false, pick));
  tkvSegment* segment = dynamic_cast<tkvSegment*>(pick.Element);
  ASSERT_NE(segment, nullptr);
  const kvobjtyp* objekt = pick.Instanz->obj;
  ASSERT_LT(pick.Material, objekt->matCnt);
  const matTyp wand = objekt->mats[pick.Material];
  uint8_t satz[kOberflaecheGroesse] = {};
  ASSERT_TRUE(segment->GetTexturProps(satz));
  tOberflaechenDaten flaeche;
  OberflaecheDekodieren(satz, flaeche);

  struct Fall {
    uint8_t modus;
    POINT p;
    bool genommen;
  };
  const matTyp vorher = Pipette().Material;
  for (const Fall& f : {Fall{kPipetteTextur, Suedwand(), false}, Fall{kPipetteBeides, Himmel(), false},
                        Fall{kPipetteMaterial, Suedwand(), true}, Fall{kPipetteBeides, Suedwand(), true}}) {
    SCOPED_TRACE(int(f.modus));
    PipetteModusSetzen(f.modus);
    ViewEingabe().Mausmodus = 3;
    const int32_t toene = M()->Fehlertoene;
    TMessage klick = Maus(WM_LBUTTONDOWN, f.p);
    M()->PipetteLButtonDown(klick, false);
    EXPECT_EQ(ViewEingabe().Mausmodus, f.genommen ? 4 : 3) << "taking turns the pipette to applying";
    EXPECT_EQ(M()->Fehlertoene, toene + (f.genommen ? 0 : 1));
    if (!f.genommen) {
      EXPECT_EQ(std::memcmp(&Pipette().Material, &vorher, sizeof vorher), 0);
      continue;
    }
    EXPECT_EQ(std::memcmp(&Pipette().Material, &wand, sizeof wand), 0) << "the face's material";
    const tOberflaechenDaten& genommen = Pipette().Flaeche;
    if (f.modus == kPipetteMaterial) {
      EXPECT_EQ(genommen.Textur, 0);
    } else {
      EXPECT_EQ(genommen.texturiert, flaeche.texturiert);
      EXPECT_EQ(std::memcmp(genommen.Farbe, flaeche.Farbe, sizeof flaeche.Farbe), 0) << "the segment's surface";
      EXPECT_EQ(genommen.Textur, 0) << "no texture on the wall";
    }
  }
  // Moving shows the mode's status text.
  g_status.clear();
  TMessage zug = Maus(WM_MOUSEMOVE, Suedwand());
  M()->PipetteMouseMove(zug, false);
  M()->PipetteMouseMove(zug, true);
  EXPECT_EQ(g_status, (std::vector<std::string>{
                          "Quell-Textur/Material auswählen",
                          "Ziel-Textur/Material auswählen (Strg gedrückt halten, um Textureigenschaften zu übertragen)"}));
  // Applying does not take anything anew.
  const matTyp genommen = Pipette().Material;
  TMessage klick = Maus(WM_LBUTTONDOWN, Suedwand());
  M()->PipetteLButtonDown(klick, true);
  EXPECT_EQ(std::memcmp(&Pipette().Material, &genommen, sizeof genommen), 0);
  ViewEingabe().Mausmodus = 0;
  PipetteVergessen();
}

TEST_F(ZeigerFixture, ZoomingAtAWallMovesTheTargetOntoItAndZoomsByItsDistance) {
  kvworldtyp& w = Welt();
  const tV3 auge{w.eye.x, w.eye.y, w.eye.z};
  tFlaechenpick pick;
  ASSERT_TRUE(M()->PickeTextur(Suedwand(), false, pick));
  const float abstand = std::hypot(pick.Punkt.x - auge.x, pick.Punkt.y - auge.y, pick.Punkt.z - auge.z);
  M()->ZoomIt(Suedwand(), 0.5f);
  EXPECT_NEAR(w.lookAt.x, pick.Punkt.x, 1e-3);
  EXPECT_NEAR(w.lookAt.y, pick.Punkt.y, 1e-3);
  EXPECT_NEAR(w.lookAt.z, pick.Punkt.z, 1e-3);
  EXPECT_NEAR(w.dist, 0.5f * abstand, 1e-3);
  EXPECT_NEAR(std::hypot(w.eye.x - w.lookAt.x, w.eye.y - w.lookAt.y, w.eye.z - w.lookAt.z), w.dist, 1e-3);

  // Over the sky the new target lies under the point at the screen depth of the old one.
  tV3 tiefe, erwartet;
  M()->dieWelt->WeltNachBildschirm({w.lookAt.x, w.lookAt.y, w.lookAt.z}, tiefe);
  M()->InDieWelt(Himmel(), erwartet, tiefe.z);
  const float d0 = w.dist;
  M()->ZoomIt(Himmel(), 0.8f);
  EXPECT_NEAR(w.dist, 0.8f * d0, 1e-4) << "the factor stays as it is";
  EXPECT_NEAR(w.lookAt.x, erwartet.x, 1e-3);
  EXPECT_NEAR(w.lookAt.y, erwartet.y, 1e-3);
  EXPECT_NEAR(w.lookAt.z, erwartet.z, 1e-3);
}

}  // namespace perspektivezeigertest
