// Ceiling slabs: levels in plain and floor-slab storeys, the surface by height, insertion and
// deletion with undo, turning, the memory image (round trip, defaults, damaged images) and the
// building block.
#include <gtest/gtest.h>

#include <memory>

#include "Deckenplatte.h"
#include "Geschoss.h"
#include "Meldungen.h"
#include "Undo.h"
#include "kvobj.h"

namespace deckenplatte_test {

class tUmgebung : public ::testing::Environment {
 public:
  void SetUp() override { MeldungenUnterdruecken(); }
  void TearDown() override { MeldungenZulassen(); }
};
const auto* gUmgebung = ::testing::AddGlobalTestEnvironment(new tUmgebung);

// A storey of the default heights: raw floor -0.1, top 2.72, ceiling underside 2.56.
struct tBau {
  explicit tBau(uint8_t art = 3) : geschoss(&gebaeude, SturzhoehenVorgabe(), 0.0f, tGRec{}, 4, art) {
    gebaeude.dieGeschosse.Insert(&geschoss);
    Leeren();
  }
  ~tBau() { Leeren(); }
  static void Leeren() {
    UndoschritteFreigeben();
    AlleDeckenplatten().FreeAll();
  }
  static tSimples2DPolygon* Rechteck(float w, float h) {
    const tV2 p[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    return tSimples2DPolygon::CreateAusPunkten(p, 3, 0, 0);
  }
  tovpGebaeude gebaeude{"", 0.0f, 0, 3};
  tkvEinGeschoss geschoss;
};

std::vector<uint8_t> Bild(tkvDeckenplatte& p) {
  std::vector<uint8_t> b(static_cast<size_t>(p.nBytesZumSpeichern()));
  tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
  EXPECT_TRUE(p.inSpeicherSchreiben(c));
  EXPECT_EQ(c.Pos, b.size());
  return b;
}

tkvDeckenplatte* Aus(const std::vector<uint8_t>& b, tBau& bau, std::string& fehler) {
  tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
  return tkvDeckenplatte::AusSpeicher(c, &bau.gebaeude, nullptr, &AlleDeckenplatten(), fehler);
}

TEST(Deckenplatte, HoehenUndFlaecheNachHoehe) {
  struct Fall {
    uint8_t art;
    float ukd, okd;
  };
  for (const Fall& f : {Fall{3, 2.56f, 2.72f}, Fall{kGeschossartBodenplatte, 2.46f, 2.62f}}) {
    SCOPED_TRACE(f.art);
    tBau b(f.art);
    tkvDeckenplatte p(DeckenPropsVorgabe(), tBau::Rechteck(4, 3), &b.geschoss, {}, &AlleDeckenplatten());
    EXPECT_NEAR(p.UKD(), f.ukd, 1e-5f);
    EXPECT_NEAR(p.OKD(), f.okd, 1e-5f);
    EXPECT_EQ(p.FlaecheBeiHoehe(f.okd + 0.00009f), 1);
    EXPECT_EQ(p.FlaecheBeiHoehe(f.ukd), 0);
    EXPECT_EQ(p.FlaecheBeiHoehe((f.ukd + f.okd) / 2), 2);
    tV3 mi, ma;
    ASSERT_TRUE(p.GetMinMax(mi, ma));
    EXPECT_FLOAT_EQ(ma.x, 4);
    EXPECT_NEAR(mi.z, f.ukd, 1e-5f);
  }
}

TEST(Deckenplatte, EinfuegenLoeschenDrehenMitUndo) {
  tBau b;
  tkvDeckenplatte* p = AlleDeckenplatten().NeuePlatte(&b.geschoss, tBau::Rechteck(4, 2));
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(AlleDeckenplatten().ImGeschoss(&b.geschoss).size(), 1u);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleDeckenplatten().Count, 0);
  ASSERT_TRUE(RedoAusfuehren(1));
  ASSERT_EQ(AlleDeckenplatten().Count, 1);
  bool flag = false;
  ASSERT_TRUE(p->AllgemeinLoeschen(flag));
  EXPECT_EQ(AlleDeckenplatten().Count, 0);
  ASSERT_TRUE(UndoAusfuehren(1));
  ASSERT_EQ(AlleDeckenplatten().Platte(0), p);
  // Less than 0.001 degree changes nothing; a right angle about the origin turns (4, 0) to (0, 4).
  p->RotiereRelativ({0, 0}, 0.00001f);
  tV2 q;
  p->EckpunktNr(1, q);
  EXPECT_FLOAT_EQ(q.x, 4);
  p->RotiereRelativ({0, 0}, 1.5707964f);
  p->EckpunktNr(1, q);
  EXPECT_NEAR(q.x, 0, 1e-5f);
  EXPECT_NEAR(q.y, 4, 1e-5f);
  // Without a storey nothing is made, and the outline is freed.
  EXPECT_EQ(AlleDeckenplatten().NeuePlatte(nullptr, tBau::Rechteck(1, 1)), nullptr);
  // Four corners may lose one, three may not.
  EXPECT_TRUE(p->polyPunkteLoeschbar());
  const tV2 dreieck[3] = {{0, 0}, {1, 0}, {0, 1}};
  tkvDeckenplatte d(DeckenPropsVorgabe(), tSimples2DPolygon::CreateAusPunkten(dreieck, 2, 0, 0), &b.geschoss, {},
                    &AlleDeckenplatten());
  EXPECT_FALSE(d.polyPunkteLoeschbar());
}

TEST(Deckenplatte, BildHinUndZurueck) {
  tBau b;
  tDeckenProps props = DeckenPropsVorgabe();
  props.Flaeche[1][2] = 0x55;
  tLiniendaten linie;
  linie.Linientyp = 7;
  linie.Farbe[1] = 0.5f;
  tkvDeckenplatte p(props, tBau::Rechteck(5, 2), &b.geschoss, linie, &AlleDeckenplatten());
  p.dieGrundProps.Flaeche[2][3] = 0x66;
  p.derBauteiltyp = 2;
  p.BauteiltypAngewandt = true;
  p.dieFussbodendarstellung = 1;
  p.SetzePositionsbezeichnung("D1");
  const std::vector<uint8_t> gut = Bild(p);
  EXPECT_EQ(FeldL(gut.data(), 0), kDeckenplattenKopf);
  std::string fehler;
  std::unique_ptr<tkvDeckenplatte> r(Aus(gut, b, fehler));
  ASSERT_TRUE(r) << fehler;
  EXPECT_EQ(r->dasGeschoss(), &b.geschoss);
  EXPECT_EQ(r->dasPolygon->Anzahl, 4);
  EXPECT_EQ(r->dieDeckenProps.Flaeche[1][2], 0x55);
  EXPECT_EQ(r->dieGrundProps.Flaeche[2][3], 0x66);
  EXPECT_EQ(r->dieLiniendaten.Linientyp, 7);
  EXPECT_FLOAT_EQ(r->dieLiniendaten.Farbe[1], 0.5f);
  EXPECT_EQ(r->derBauteiltyp, 2);
  EXPECT_TRUE(r->BauteiltypAngewandt);
  EXPECT_EQ(r->dieFussbodendarstellung, 1);
  EXPECT_STREQ(r->diePositionsbezeichnung(), "D1");
  EXPECT_FLOAT_EQ(FeldS(r->dieDeckenProps.Flaeche[0], 48), 0.015f);
}

TEST(Deckenplatte, BildVorgabenUndBeschaedigt) {
  tBau b;
  DeckenplattenStandardLinie().Linientyp = 3;
  tkvDeckenplatte p(DeckenPropsVorgabe(), tBau::Rechteck(2, 2), &b.geschoss, {}, &AlleDeckenplatten());
  const std::vector<uint8_t> gut = Bild(p);
  struct Fall {
    const char* name;
    void (*aendern)(std::vector<uint8_t>& b);
    bool lesbar;
    int32_t linientyp;
    float dichte0;
  };
  const Fall faelle[] = {
      {"Linie 0 und Breite 0", [](std::vector<uint8_t>& x) { FeldLSetzen(x.data(), 217, 0); FeldSSetzen(x.data(), 221, 0.0f); }, true, 3, 0.015f},
      {"Dichte 1.0", [](std::vector<uint8_t>& x) { FeldSSetzen(x.data(), 177, 1.0f); }, true, 1, 0.4f},
      {"Dichte 0", [](std::vector<uint8_t>& x) { FeldSSetzen(x.data(), 177, 0.0f); }, true, 1, 0.015f},
      {"Kopf unter 24", [](std::vector<uint8_t>& x) { FeldLSetzen(x.data(), 0, 20); }, false, 0, 0},
      {"Version 1", [](std::vector<uint8_t>& x) { FeldLSetzen(x.data(), 4, 1); }, false, 0, 0},
      {"Geschoss unbekannt", [](std::vector<uint8_t>& x) { FeldLSetzen(x.data(), 8, 77); }, false, 0, 0},
      {"Umriss zu lang", [](std::vector<uint8_t>& x) { FeldLSetzen(x.data(), kDeckenplattenKopf + 16, 1000); }, false, 0, 0},
      {"Zusatzbytes ueber das Ende", [](std::vector<uint8_t>& x) { FeldLSetzen(x.data(), 16, 5000); }, false, 0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<uint8_t> x = gut;
    f.aendern(x);
    std::string fehler;
    std::unique_ptr<tkvDeckenplatte> r(Aus(x, b, fehler));
    ASSERT_EQ(r != nullptr, f.lesbar) << fehler;
    if (!r) {
      EXPECT_FALSE(fehler.empty());
      continue;
    }
    EXPECT_EQ(r->dieLiniendaten.Linientyp, f.linientyp);
    EXPECT_FLOAT_EQ(FeldS(r->dieDeckenProps.Flaeche[0], 48), f.dichte0);
  }
  DeckenplattenStandardLinie() = tLiniendaten{};
}

TEST(Deckenplatte, GebaeudeblockHinUndZurueck) {
  tBau b;
  ASSERT_TRUE(AlleDeckenplatten().NeuePlatte(&b.geschoss, tBau::Rechteck(3, 3)));
  ASSERT_TRUE(AlleDeckenplatten().NeuePlatte(&b.geschoss, tBau::Rechteck(1, 2)));
  UndoschritteFreigeben();
  std::vector<uint8_t> block;
  ASSERT_TRUE(AlleDeckenplatten().BlockSchreiben(&b.gebaeude, block));
  EXPECT_EQ(FeldL(block.data(), 8), 2);
  AlleDeckenplatten().FreeAll();
  std::string fehler;
  ASSERT_TRUE(AlleDeckenplatten().BlockLesen(&b.gebaeude, block, fehler)) << fehler;
  ASSERT_EQ(AlleDeckenplatten().Count, 2);
  tV2 q;
  AlleDeckenplatten().Platte(1)->EckpunktNr(2, q);
  EXPECT_FLOAT_EQ(q.y, 2);
  // One slab more counted than stored: the block is refused.
  FeldLSetzen(block.data(), 8, 3);
  AlleDeckenplatten().FreeAll();
  EXPECT_FALSE(AlleDeckenplatten().BlockLesen(&b.gebaeude, block, fehler));
  EXPECT_FALSE(fehler.empty());
}

// In 3D a slab spans its outline from the ceiling underside to the storey's top.
TEST(Deckenplatte, KoerperIn3D) {
  tBau b;
  tkvDeckenplatte* p = AlleDeckenplatten().NeuePlatte(&b.geschoss, tBau::Rechteck(4, 3));
  ASSERT_NE(p, nullptr);
  kviobjtyp* i = p->Instanz3D();
  ASSERT_NE(i, nullptr);
  ASSERT_NE(i->obj, nullptr);
  EXPECT_NEAR(i->obj->bmax.x, 4.0f, 1e-4f);
  EXPECT_NEAR(i->obj->bmin.z, 2.56f, 1e-4f);
  EXPECT_NEAR(i->obj->bmax.z, 2.72f, 1e-4f);
  DeckenplattenAnmelden();
  std::vector<kviobjtyp*> szene;
  Schichten3DAnhaengen(&b.geschoss, szene);
  ASSERT_EQ(szene.size(), 1u);
  EXPECT_EQ(szene[0], i);
}

}  // namespace deckenplatte_test
