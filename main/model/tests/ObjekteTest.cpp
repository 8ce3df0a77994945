// The 3D object core: internal templates loaded by the object manager, the cursor objects made
// of them and how they follow the mouse, and the selection box with its grips.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "BasisIObjekt.h"
#include "Boundingbox.h"
#include "Geschoss.h"
#include "Mauscursor.h"
#include "Meldungen.h"
#include "Objektinstanz.h"
#include "Objektmanager.h"
#include "Objektvorlage.h"
#include "Vorlagengenerator.h"
#include "kvlinedraw.h"
#include "kvworld.h"

namespace {

// Boxes are suppressed; their texts, formatted, land here.
std::vector<std::string>* gLog = nullptr;
int32_t LogSchreibenObjekte(void*, const char* text, tArgumentliste argumente) {
  char puffer[2048] = {};
  FormatiereSicher(puffer, sizeof puffer, text ? text : "", argumente);
  if (gLog) gLog->push_back(puffer);
  return 0;
}

class ObjekteTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    ordner_ = new std::string(TempOrdner("orvan_objekte_test"));
    ASSERT_TRUE(VorlagenErzeugen(*ordner_));
  }
  static void TearDownTestSuite() {
    delete ordner_;
    ordner_ = nullptr;
  }
  void SetUp() override {
    gLog = &log_;
    MeldungenUnterdruecken();
    MeldungsumleitungSetzen(vorher_, LogSchreibenObjekte, nullptr);
    ASSERT_TRUE(ObjektmanagerStarten(ordner_->c_str(), "", ordner_->c_str()));
  }
  void TearDown() override {
    MauscursorObjekteFreigeben();
    ObjektmanagerFreigeben();
    tMeldungsumleitung egal;
    MeldungsumleitungSetzen(egal, vorher_.rueckruf, vorher_.logger);
    MeldungenZulassen();
    gLog = nullptr;
  }
  static std::string* ordner_;
  std::vector<std::string> log_;
  tMeldungsumleitung vorher_;
};
std::string* ObjekteTest::ordner_ = nullptr;

tV3 Ausdehnung(kviobjtyp* instanz) {
  vct3 a{}, b{};
  EXPECT_TRUE(kvGetIObjBBox(instanz, &a, &b));
  return {b.x - a.x, b.y - a.y, b.z - a.z};
}

tV3 Mitte(kviobjtyp* instanz) {
  vct3 a{}, b{};
  EXPECT_TRUE(kvGetIObjBBox(instanz, &a, &b));
  return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

TEST_F(ObjekteTest, InternalTemplatesAreRegisteredWithTheirExtents) {
  tObjektmanager* m = derObjektmanager();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->dieObjektvorlagen->Count, 9);
  for (int i = 0; i < 5; ++i) ASSERT_NE(CursorVorlage(i), nullptr) << i;
  EXPECT_NE(BBoxVorlage(1, true), BBoxVorlage(1, false)) << "the alternative edge grip";
  EXPECT_EQ(BBoxVorlage(0, true), BBoxVorlage(0, false)) << "no alternative corner: the main one";
  EXPECT_EQ(m->ausKurzemNamen("M3DAXIS_.OVO"), CursorVorlage(1));
  EXPECT_EQ(m->ausDateiname((*ordner_ + "\\m3DPos__.ovo").c_str()), CursorVorlage(2));
  EXPECT_EQ(m->VorlageMitHandle(nullptr), nullptr);
  EXPECT_EQ(m->ObjektMitHandle(nullptr), nullptr);
  // Loaded for their info only: the geometry comes with the first instance.
  EXPECT_EQ(CursorVorlage(1)->dasHandle(), nullptr);
  EXPECT_NEAR(CursorVorlage(1)->GPLFloat(GPLDx), 0.1f, 1e-5f);
  EXPECT_NEAR(CursorVorlage(1)->GPLFloat(GPLDx + 8), 1.0f, 1e-5f);
  // A doubled backslash inside the name finds the same template.
  EXPECT_EQ(m->VorlageLaden((*ordner_ + "\\\\m3DAxis_.ovo").c_str(), false, 0, 1, true), CursorVorlage(1));
  EXPECT_TRUE(log_.empty());
}

TEST_F(ObjekteTest, FiveCursorsWithTheSizesOfTheirTable) {
  ASSERT_TRUE(MauscursorObjekteErzeugen());
  tCursorObjekt* c[5] = {derEinfacheCursor(), dasCursorlot(), dasFadenkreuz(), derSchnittCursor(),
                         derSchnittMarker()};
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(c[i], nullptr) << i;
    EXPECT_EQ(c[i]->BIVorlage(), CursorVorlage(i)) << i;
    EXPECT_EQ(derObjektmanager()->ObjektMitHandle(c[i]->IOBJHandle()), c[i]) << i;
    EXPECT_EQ(c[i]->dieObjektflags & (OFDefaulthoehe8 | OFVonDecke | OFDefaulthoehe), 0) << "falling off";
  }
  struct Fall {
    int index;
    tV3 ausdehnung, skalierung;
  };
  const Fall faelle[] = {{0, {1, 1, 0.02f}, {1, 1, 1}},   // width 1 / dx, depth 1 / dy, height factor 1
                         {1, {0.1f, 0.1f, 1}, {3, 3, 1}},  // 0.3 / 0.1
                         {2, {1, 1, 1}, {1, 1, 1}},
                         {3, {1, 0.02f, 1}, {1, 1, 1}},
                         {4, {0.4f, 0.4f, 1}, {1, 1, 1}}};
  for (const Fall& f : faelle) {
    float dx, dy, dz;
    c[f.index]->HoleDxDyDz(dx, dy, dz);
    EXPECT_NEAR(dx, f.ausdehnung.x, 1e-4f) << f.index;
    EXPECT_NEAR(dy, f.ausdehnung.y, 1e-4f) << f.index;
    EXPECT_NEAR(dz, f.ausdehnung.z, 1e-4f) << f.index;
    EXPECT_NEAR(c[f.index]->dieSkalierung.x, f.skalierung.x, 1e-3f) << f.index;
    EXPECT_NEAR(c[f.index]->dieSkalierung.y, f.skalierung.y, 1e-3f) << f.index;
    EXPECT_NEAR(c[f.index]->dieSkalierung.z, f.skalierung.z, 1e-3f) << f.index;
  }
  // A second creation replaces the set.
  const int32_t alteID = derEinfacheCursor()->EID.id;
  ASSERT_TRUE(MauscursorObjekteErzeugen());
  EXPECT_EQ(ObjektZuEID(alteID), nullptr);
  ASSERT_NE(derEinfacheCursor(), nullptr);
  EXPECT_NE(derEinfacheCursor()->EID.id, alteID);
}

TEST_F(ObjekteTest, PlainCursorSitsOnTheStoreyAtTheMouseFactor) {
  ASSERT_TRUE(MauscursorObjekteErzeugen());
  tGRec grec;
  grec.dieFussbodendicke = 0.1f;
  tkvEinGeschoss geschoss(nullptr, SturzhoehenVorgabe(), 1.5f, grec, 0, 3);   // finished floor 1.5
  t2DCursorObjekt* c = derEinfacheCursor();
  c->MoveTo({2, 3, 7}, &geschoss, 2);
  const tMatrix44& m = c->MK_WK();
  EXPECT_FLOAT_EQ(m.m[3][0], 2);
  EXPECT_FLOAT_EQ(m.m[3][1], 3);
  EXPECT_FLOAT_EQ(m.m[3][2], 1.51f);
  EXPECT_FLOAT_EQ(m.m[0][0], 2);
  const tV3 e = Ausdehnung(c->IOBJHandle());
  EXPECT_NEAR(e.x, 2, 1e-3f) << "the engine instance follows";
  EXPECT_NEAR(Mitte(c->IOBJHandle()).z, 1.51f, 1e-3f);
  c->MoveTo({2, 3, 7}, nullptr, 1);
  EXPECT_FLOAT_EQ(c->MK_WK().m[3][2], 0) << "without storey the cursor lies at 0";
}

TEST_F(ObjekteTest, PlumbLineRunsFromTheStoreyToThePoint) {
  ASSERT_TRUE(MauscursorObjekteErzeugen());
  tGRec grec;
  grec.dieFussbodendicke = 0.1f;
  tkvEinGeschoss geschoss(nullptr, SturzhoehenVorgabe(), 1.5f, grec, 0, 3);   // finished floor 1.5
  tkvCursorlotObjekt* lot = dasCursorlot();
  lot->MoveTo({1, 1, 3.51f}, &geschoss, 1);
  EXPECT_NEAR(lot->dieSkalierung.z, 2.0f, 1e-5f);
  EXPECT_NEAR(lot->MK_WK().m[3][2], 2.51f, 1e-5f) << "the middle between point and base";
  const tV3 e = Ausdehnung(lot->IOBJHandle());
  EXPECT_NEAR(e.z, 2.0f, 1e-3f);
  EXPECT_NEAR(e.x, 0.3f, 1e-3f);
  // At the storey level itself the line keeps the minimum length.
  lot->MoveTo({1, 1, 1.51f}, &geschoss, 2);
  EXPECT_NEAR(lot->dieSkalierung.z, 1e-5f / 2, 1e-9f);
  EXPECT_NEAR(lot->MK_WK().m[3][2], 1.51f, 1e-5f);
}

TEST_F(ObjekteTest, SectionCursorMovesAcrossItsDirection) {
  ASSERT_TRUE(MauscursorObjekteErzeugen());
  tkvCutCursorObject* s = derSchnittCursor();
  s->dieRichtung = {1, 0};
  s->SetzeHoeheUndZ(3, 0.5f);
  s->SetzeXYLT({4, 1, 1}, {0, 0, 0}, 0, true);
  s->MoveTo({1, 2, 9}, nullptr, 1);
  XYLT r;
  ASSERT_TRUE(s->HoleXYLT(r));
  EXPECT_NEAR(r.position.x, 0, 1e-5f) << "it moves only across its direction";
  EXPECT_NEAR(r.position.y, 2, 1e-5f);
  EXPECT_NEAR(r.position.z, 0.5f, 1e-5f);
  EXPECT_NEAR(r.skalierung.x, 4, 1e-5f);
  EXPECT_NEAR(r.skalierung.z, 3, 1e-5f);
  // From below the line the cursor moves the other way.
  s->MoveTo({-1, -3, 0}, nullptr, 1);
  ASSERT_TRUE(s->HoleXYLT(r));
  EXPECT_NEAR(r.position.y, -3, 1e-5f);
}

TEST_F(ObjekteTest, HiddenCursorsAreNotShown) {
  ASSERT_TRUE(MauscursorObjekteErzeugen());
  DreiDCursorPlatzieren({1, 2, 3}, nullptr, nullptr, false, true);
  EXPECT_TRUE(derEinfacheCursor()->Anzuzeigen(nullptr));
  EXPECT_FALSE(dasCursorlot()->Anzuzeigen(nullptr));
  EXPECT_TRUE(dasFadenkreuz()->Anzuzeigen(nullptr));
  tSBData steht;
  steht.denCursorMitbewegen = false;
  EXPECT_FALSE(dasFadenkreuz()->Anzuzeigen(&steht));
  EXPECT_FLOAT_EQ(dasFadenkreuz()->MK_WK().m[3][2], 3);
}

TEST_F(ObjekteTest, MissingTemplateIsReportedAndCursorsCannotBeMade) {
  const std::string luecke = TempOrdner("orvan_objekte_luecke");
  ASSERT_TRUE(VorlagenErzeugen(luecke));
  const std::string fehlt = luecke + "\\m3DPos__.ovo";
  ASSERT_TRUE(DeleteFileA(fehlt.c_str()));
  DeleteFileA((luecke + "\\BBOXaKan.ovo").c_str());
  log_.clear();
  EXPECT_FALSE(ObjektmanagerStarten(luecke.c_str(), "", luecke.c_str()));
  const std::vector<std::string> erwartet = {
      "Die Objektdatei '" + luecke + "\\BBOXaKan.ovo' fehlt oder konnte nicht geladen werden.",
      "Die Objektdatei '" + fehlt + "' fehlt oder konnte nicht geladen werden."};
  EXPECT_EQ(log_, erwartet);
  EXPECT_TRUE(derObjektmanager()->BBoxLaden()) << "a missing alternative grip does not count";
  EXPECT_EQ(BBoxVorlage(1, true), BBoxVorlage(1, false));
  log_.clear();
  EXPECT_FALSE(MauscursorObjekteErzeugen());
  EXPECT_EQ(log_, std::vector<std::string>{"Konnte die Mauscursor nicht instantiieren!"});
  EXPECT_EQ(derEinfacheCursor(), nullptr) << "no half set is kept";
}

// A selection box around an instance of the cross-hair template.
struct BoxFall {
  tObjektinstanz* besitzer = nullptr;
  tBoundingbox* box = nullptr;
  explicit BoxFall(int32_t flags, float groesse = 1) {
    besitzer = tObjektinstanz::CreateAusVorlage(CursorVorlage(2), 0, 0, nullptr, nullptr);
    besitzer->dieObjektflags |= flags;
    box = new tBoundingbox(besitzer, false, groesse, groesse, groesse);
  }
  ~BoxFall() {
    delete box;
    delete besitzer;
  }
};

TEST_F(ObjekteTest, GripCodesFollowTheOwnersFixedSizes) {
  {
    BoxFall f(0);
    EXPECT_EQ(f.box->dieEcken[0]->derHandlecode, 8 + 32 + 128 + 3);
    EXPECT_EQ(f.box->dieKanten[8]->derHandlecode, 32 + 8 + 2);
    EXPECT_EQ(f.box->dieFlaechen[5]->derHandlecode, 256 + 1);
    EXPECT_FALSE(f.box->SollFlaechenDarstellen()) << "an object that may not be distorted has no face grips";
    EXPECT_EQ(f.box->SkalHandle(f.box->dieEcken[6]->IOBJHandle()), 16 + 64 + 256 + 3);
    EXPECT_EQ(f.box->SkalHandle(f.box->dieKanten[0]->IOBJHandle()), 0) << "edges only with faces shown";
  }
  BoxFall f(OFFestZ);
  for (tSkalIObj* g : f.box->dieEcken) EXPECT_EQ(g->derHandlecode & (SeiteOben | SeiteUnten), 0);
  for (tSkalIObj* g : f.box->dieKanten) EXPECT_EQ(g->derHandlecode & (SeiteOben | SeiteUnten), 0);
  for (tSkalIObj* g : f.box->dieFlaechen) EXPECT_EQ(g->derHandlecode & (SeiteOben | SeiteUnten), 0);
  EXPECT_EQ(f.box->dieEcken[0]->derHandlecode, 8 + 32 + 2);
  EXPECT_EQ(f.box->dieFlaechen[4]->derHandlecode, 0) << "the top face grip has nothing left";
  EXPECT_EQ(f.box->dieKanten[0]->derHandlecode, 32 + 1);
  ASSERT_TRUE(f.box->SollFlaechenDarstellen());
  EXPECT_EQ(f.box->SkalHandle(f.box->dieFlaechen[0]->IOBJHandle()), 8 + 1);
  // All three sizes fixed: the object cannot be scaled at all.
  f.besitzer->dieObjektflags |= OFFestX | OFFestY;
  EXPECT_EQ(f.box->SkalHandle(f.box->dieEcken[0]->IOBJHandle()), 0);
}

TEST_F(ObjekteTest, PlanHitTestOfTheGrips) {
  BoxFall f(0, 100);
  int32_t code = -1;
  EXPECT_TRUE(f.box->SkalierArt2D({0, 0, 0}, MatrixEinheit, code, nullptr));
  EXPECT_EQ(code, 4) << "inside, on no grip";
  EXPECT_FALSE(f.box->SkalierArt2D({51, 0, 0}, MatrixEinheit, code, nullptr));
  EXPECT_EQ(code, 0);
  struct Fall {
    tV3 p;
    int32_t code;
  };
  const Fall faelle[] = {{{-49, -49, 0}, 80 + 2}, {{0, -48, 0}, 64 + 1},  {{49, -49, 0}, 72 + 2},
                         {{48, 0, 0}, 8 + 1},     {{49, 49, 0}, 40 + 2},  {{0, 48, 0}, 32 + 1},
                         {{-49, 49, 0}, 48 + 2},  {{-48, 1, 0}, 16 + 1}};
  for (const Fall& t : faelle) {
    EXPECT_TRUE(f.box->SkalierArt2D(t.p, MatrixEinheit, code, nullptr));
    EXPECT_EQ(code, t.code) << t.p.x << ", " << t.p.y;
  }
  // In a mirrored view the walk around the grips runs the other way; the codes still name
  // the object's own sides.
  tMatrix44 spiegel = MatrixEinheit;
  spiegel.m[0][0] = -1;
  EXPECT_TRUE(f.box->SkalierArt2D({0, -48, 0}, spiegel, code, nullptr));
  EXPECT_EQ(code, 64 + 1);
  EXPECT_TRUE(f.box->SkalierArt2D({-48, 1, 0}, spiegel, code, nullptr));
  EXPECT_EQ(code, 16 + 1);
}

TEST_F(ObjekteTest, GripSizeFollowsTheMeanScaleWithinItsBounds) {
  struct Fall {
    tV3 skalen;
    float h;   // the view factor 0.1 over the clamped cube root of the scales' product
  };
  const Fall faelle[] = {{{1, 1, 1000}, 0.1f / 10}, {{0.0001f, 1, 1}, 0.1f / 0.05f}, {{1, 1, 1}, 0.1f}};
  for (const Fall& t : faelle) {
    BoxFall f(0);
    f.besitzer->SetzeXYLT(t.skalen, {0, 0, 0}, 0, false);
    f.box->SetzeMK_WK(f.besitzer->MK_WK(), -1, -1);
    // Corner 2 turns by nothing: its extents are the grip size under the owner's scale.
    const tV3 e = Ausdehnung(f.box->dieEcken[2]->IOBJHandle());
    EXPECT_NEAR(e.x, t.h * t.skalen.x, 1e-3f * t.h * t.skalen.x) << t.skalen.z;
    EXPECT_NEAR(e.y, t.h * t.skalen.y, 1e-3f * t.h) << t.skalen.z;
    EXPECT_NEAR(e.z, t.h * t.skalen.z, 1e-3f * t.h * t.skalen.z) << t.skalen.z;
  }
}

TEST_F(ObjekteTest, TemplateWithoutInstancesIsUnloadedButKept) {
  tObjektvorlage* v = CursorVorlage(0);
  tObjektinstanz* i = tObjektinstanz::CreateAusVorlage(v, 0, 0, nullptr, nullptr);
  EXPECT_NE(v->dasHandle(), nullptr);
  EXPECT_EQ(v->nInstanzen(), 1);
  EXPECT_EQ(v->nteInstanzMitBesitzer(0), i);
  delete i;
  EXPECT_EQ(v->nInstanzen(), 0);
  EXPECT_EQ(v->dasHandle(), nullptr) << "release kind 1 unloads the engine object";
  EXPECT_EQ(CursorVorlage(0), v);
  EXPECT_TRUE(v->HatteInstanzen);
}

}  // namespace

namespace {

TEST_F(ObjekteTest, PlanDrawingGoesThroughTheEngineOnlyForTiltedPlacements) {
  tObjektinstanz* i = tObjektinstanz::CreateAusVorlage(CursorVorlage(2), 0, 0, nullptr, nullptr);
  tBasisIObjekt* b = i->dasBasisIObjekt;
  tMatrix44 m;
  MatrixDrehung(m, 2, 0.7f);
  b->SetzeMK_WK(m, -1, -1);
  EXPECT_FALSE(b->Gekippt) << "a turn about the vertical axis stays a plan placement";
  MatrixDrehung(m, 0, 0.1f * 3.14159265f / 180);
  b->SetzeMK_WK(m, -1, -1);
  EXPECT_TRUE(b->Gekippt);
  // Point tests against the template's extents (1, 1, 1): the face itself is inside.
  for (const tV3& p : {tV3{0.5f, 0, 0}, tV3{0, -0.5f, 0.5f}, tV3{0.51f, 0, 0}, tV3{0, 0, -0.6f}})
    EXPECT_EQ(b->PunktinnerhalbEps(p, 0, 0, 0), b->PunktInnerhalb(p));
  EXPECT_TRUE(b->PunktInnerhalb({0.5f, 0.5f, 0.5f}));
  EXPECT_FALSE(b->PunktInnerhalb({0, 0, 0.6f}));
  EXPECT_TRUE(b->Punktinnerhalb2D({0, 0, 5}));
  EXPECT_TRUE(b->PunktinnerhalbEps({0.6f, 0, 0}, 0.2f, 0, 0));
  delete i;
}

TEST_F(ObjekteTest, CacheKeepsUnusedTemplatesUpToOneMebibyte) {
  const std::string ordner = TempOrdner("orvan_objekte_cache");
  ASSERT_TRUE(VorlagenErzeugen(ordner));
  const char* namen[3] = {"A.ovo", "B.ovo", "C.ovo"};
  for (const char* n : namen)
    ASSERT_TRUE(CopyFileA((ordner + "\\BBOXEcke.ovo").c_str(), (ordner + "\\" + n).c_str(), FALSE));
  tObjektmanager* m = derObjektmanager();
  auto laden = [&](const char* name, uint32_t bytes) {
    tObjektvorlage* v = m->VorlageNurAusDateiLaden((ordner + "\\" + name).c_str(), false, 1, 0, false);
    EXPECT_NE(v, nullptr) << name;
    if (!v) return v;
    static_cast<tObjektladerImpl*>(v->derLader)->BytesUsed = bytes;
    delete tObjektinstanz::CreateAusVorlage(v, 0, 0, nullptr, nullptr);   // its last instance goes
    return v;
  };
  tObjektvorlage* a = laden("A.ovo", 0x80000);
  ASSERT_EQ(m->derVorlagencache->Count, 1);
  tObjektvorlage* b = laden("B.ovo", 0x99999);
  EXPECT_EQ(m->ausKurzemNamen("A.ovo"), nullptr) << "0.5 + 0.6 MiB: the oldest goes";
  ASSERT_EQ(m->derVorlagencache->Count, 1);
  EXPECT_EQ(m->derVorlagencache->At(0), static_cast<TBPObject*>(b));
  tObjektvorlage* c = laden("C.ovo", 0x100000 - 0x99999);
  EXPECT_EQ(m->derVorlagencache->Count, 2) << "exactly 1 MiB is kept";
  // A cached template that gets an instance again leaves the cache.
  tObjektinstanz* i = tObjektinstanz::CreateAusVorlage(c, 0, 0, nullptr, nullptr);
  EXPECT_EQ(m->derVorlagencache->Count, 1);
  delete i;
  m->AllesWegWasImCacheSteht();
  EXPECT_EQ(m->derVorlagencache->Count, 0);
  EXPECT_EQ(m->ausKurzemNamen("B.ovo"), nullptr);
  EXPECT_EQ(m->dieObjektvorlagen->Count, 9);
  (void)a;
}

}  // namespace

namespace {

TEST_F(ObjekteTest, BoxOutlivingTheManagerKeepsNoFreedGrips) {
  tObjektinstanz* besitzer = tObjektinstanz::CreateAusVorlage(CursorVorlage(2), 0, 0, nullptr, nullptr);
  const int32_t id = besitzer->EID.id;
  besitzer->dieObjektflags |= OFFreiSkalierbar;
  besitzer->istSelektiert = true;
  tBoundingbox* box = besitzer->GetBBox3D();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->SollFlaechenDarstellen());
  // The templates go first: the grips and then the instance go with them.
  ObjektmanagerFreigeben();
  EXPECT_EQ(ObjektZuEID(id), nullptr) << "an instance whose template goes cannot live on";
}

TEST_F(ObjekteTest, LoaderReadsChunksAndThePreviewOfItsFile) {
  const std::string ordner = TempOrdner("orvan_objekte_chunks");
  CreateDirectoryA(ordner.c_str(), nullptr);
  const std::string datei = ordner + "\\Stuhl.ovo";
  ASSERT_TRUE(CopyFileA((*ordner_ + "\\m2D_____.ovo").c_str(), datei.c_str(), FALSE));
  const char texte[] = "A\0B";
  ASSERT_TRUE(KVOAddChunk(datei.c_str(), 1001, sizeof texte, texte));
  ASSERT_TRUE(KVOAddChunk(datei.c_str(), 77, 0, nullptr));
  // A template outside the manager, which it never sees.
  tObjektvorlage* v = tObjektvorlage::CreateAusDateiInfo(nullptr, 1, 2, nullptr, datei.c_str());
  tObjektlader* l = v->derLader;
  uint32_t anzahl = 0, n2 = 0;
  kvochunktyp *liste = nullptr, *zweite = nullptr;
  ASSERT_TRUE(l->ChunklisteHolen(anzahl, liste));
  EXPECT_EQ(anzahl, 2u);
  ASSERT_TRUE(l->ChunklisteHolen(n2, zweite));
  EXPECT_EQ(zweite, liste) << "one list while it is in use";
  l->ChunklisteFreigeben(n2, zweite);
  EXPECT_EQ(zweite, nullptr);
  l->ChunklisteFreigeben(anzahl, liste);
  EXPECT_EQ(anzahl, 0u);
  kvochunktyp eintrag{};
  void* daten = nullptr;
  ASSERT_TRUE(l->HoleChunk(1001, eintrag, daten));
  ASSERT_NE(daten, nullptr);
  EXPECT_EQ(eintrag.length, sizeof texte);
  EXPECT_EQ(std::memcmp(daten, texte, sizeof texte), 0);
  std::free(daten);
  EXPECT_TRUE(l->HoleChunk(77, eintrag, daten)) << "a chunk of length 0 is found";
  EXPECT_EQ(daten, nullptr);
  EXPECT_FALSE(l->HoleChunk(4711, eintrag, daten));
  void* bild = nullptr;
  uint32_t groesse = 0;
  if (v->GPLWort(GPLBildlaenge) >= 14) {
    ASSERT_TRUE(l->HoleBitmap(bild, groesse));
    EXPECT_EQ(groesse, v->GPLWort(GPLBildlaenge) - 14);
    std::free(bild);
  } else {
    EXPECT_FALSE(l->HoleBitmap(bild, groesse));
  }
  EXPECT_TRUE(v->NochGueltig(GetTickCount() + 1000)) << "a file not read yet counts as unchanged";
  ASSERT_TRUE(v->KomponentenLaden(KomponenteGeometrie));
  EXPECT_TRUE(v->NochGueltig(GetTickCount() + 1000));
  ASSERT_TRUE(KVOAddChunk(datei.c_str(), 5, 4, "abcd"));
  EXPECT_FALSE(v->NochGueltig(GetTickCount() + 1000)) << "the file grew since it was read";
  delete v;
}

}  // namespace

namespace {

TEST_F(ObjekteTest, ShownCursorsAreDrawnIntoTheFrameBuffer) {
  ASSERT_TRUE(MauscursorObjekteErzeugen());
  // A parallel camera from (0, -10, 0) along +y onto a 100 x 100 buffer covering -1 .. 1.
  kvworldtyp welt{};
  welt.eye = {0, -10, 0};
  welt.lookAt = {0, 0, 0};
  welt.up = {0, 0, 1};
  welt.dist = 10;
  welt.front = 1;
  welt.back = 20;
  welt.umin = -1, welt.umax = 1, welt.vmin = -1, welt.vmax = 1;
  welt.vpW = welt.vpH = 100;
  welt.projFlags = 1;
  ASSERT_EQ(kvSetWorld(&welt), 1);
  RamStruct* puffer = nullptr;
  ASSERT_EQ(kvNewFZBuffer(100, 100, 4, &puffer), 1);
  kvSetClearColor(0, 0, 0);
  kvFillFZBuffer(puffer, nullptr);
  auto bedeckt = [&] {
    int n = 0;
    for (int i = 0; i < puffer->width * puffer->height; ++i) n += static_cast<uint32_t*>(puffer->pixels)[i] != 0;
    return n;
  };
  tViewKontext kontext;
  kontext.welt = &welt;
  DreiDCursorPlatzieren({0, 0, 0}, nullptr, nullptr, false, false);
  DreiDCursorZeichnen(puffer, kontext);
  EXPECT_EQ(bedeckt(), 0) << "the plain cursor lies flat at height 0: edge-on, nothing to see";
  // The cross-hair's upright bar faces the camera.
  DreiDCursorPlatzieren({0, 0, 0}, nullptr, nullptr, false, true);
  DreiDCursorZeichnen(puffer, kontext);
  EXPECT_GT(bedeckt(), 0);
  const recttyp& r = dasFadenkreuz()->dasBasisIObjekt->dasUsedRect;
  EXPECT_GT(r.w, 0);
  EXPECT_GT(r.h, 0);
  kvDelFZBuffer(&puffer);
}

// The cross-hair's and the selection box's screen rectangles grow by their parts' rectangles;
// empty ones take no part.
TEST(Bildschirmrechtecke, UniteWithoutEmptyOnes) {
  struct Fall {
    recttyp summe, dazu, erwartet;
  } faelle[] = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, {0, 0, 15, 15}},
      {{5, 5, 2, 2}, {-3, 8, 1, 4}, {-3, 5, 10, 7}},
      {{0, 0, 10, 10}, {2, 2, 3, 3}, {0, 0, 10, 10}},
      {{0, 0, 10, 10}, {50, 50, 0, 7}, {0, 0, 10, 10}},
      {{40, 40, 7, 0}, {1, 2, 3, 4}, {1, 2, 3, 4}},
      {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Fall& f : faelle) {
    recttyp r = f.summe;
    RechteckeVereinigen(r, f.dazu);
    EXPECT_EQ(r.x, f.erwartet.x);
    EXPECT_EQ(r.y, f.erwartet.y);
    EXPECT_EQ(r.w, f.erwartet.w);
    EXPECT_EQ(r.h, f.erwartet.h) << f.dazu.x;
  }
}

}  // namespace

namespace {

TEST_F(ObjekteTest, TemplateOfABuiltEngineObject) {
  tObjektvorlage* datei = CursorVorlage(2);
  kvobjfileinfotyp info{};
  char name[kvoNamePuffer] = {};
  kvobjtyp* objekt = nullptr;
  uint32_t bytes = 0;
  ASSERT_TRUE(kvLoadObj(datei->derDateiname(), name, 1, &info, &objekt, &bytes));
  EXPECT_THROW(tObjektlader::AusOBJ(nullptr, info, 0, "Kiste", true), tObjektladerFehler);
  tObjektvorlage* v = tObjektvorlage::CreateGeladen(nullptr, tObjektlader::AusOBJ(objekt, info, bytes, "Kiste", true), 1,
                                                    2, 0);
  EXPECT_EQ(v->dasHandle(), objekt);
  EXPECT_STREQ(v->dieBeschreibung(), "Kiste");
  EXPECT_TRUE(v->OhneDatei());
  char sprache[16] = {};
  kvGetLanguage(sprache);
  char* sub = nullptr;
  ASSERT_TRUE(kvGetSubObName(objekt, 0, sprache, &sub));
  EXPECT_STREQ(sub, "Kiste") << "its sub-objects are named with the description";
  kvFreeGotSubName(&sub);
  tObjektinstanz* i = tObjektinstanz::CreateAusVorlage(v, 0, 0, nullptr, nullptr);
  EXPECT_NEAR(Ausdehnung(i->IOBJHandle()).z, 1, 1e-3f);
  // A copy of the loader shares the object; freeing the copy leaves it alone.
  delete v->derLader->Kopie();
  EXPECT_EQ(v->dasHandle(), objekt);
  delete i;
  delete v;
}

}  // namespace
