// Roofs over the roof library: a roof made from an outline with its 3D roof at the storey's
// floor top, entered in the building's roof lists, inserted and deleted with undo; the failure
// paths of the library; the memory image (round trip, older form, versions, line style, kept
// texture bytes, damaged images) and the building block.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "Dach.h"
#include "Geschoss.h"
#include "Meldungen.h"
#include "OvUtil.h"
#include "Undo.h"
#include "kvobj.h"

namespace dach_test {

class tUmgebung : public ::testing::Environment {
 public:
  void SetUp() override {
    MeldungenUnterdruecken();
    // The roof library reports through the utility library: into a log, not a box.
    OvUtil_SetWriteToLogfile(1, "roofs_tests_dach.log", 0);
    DachquelleSetzen([](tovpGebaeude* g, std::vector<tBewahrtesElement*>& l) {
      for (tkvDach* d : AlleDaecher().ImGebaeude(g)) l.push_back(d->Eintrag());
    });
  }
  void TearDown() override {
    DachquelleSetzen(nullptr);
    OvUtil_SetWriteToLogfile(0, nullptr, 0);
    MeldungenZulassen();
  }
};
const auto* gUmgebung = ::testing::AddGlobalTestEnvironment(new tUmgebung);

// A storey of the default heights (finished floor 0) in a building of its own.
struct tBau {
  tBau() : geschoss(&gebaeude, SturzhoehenVorgabe(), 0.0f, tGRec{}, 4, 3) {
    gebaeude.dieGeschosse.Insert(&geschoss);
    Leeren();
  }
  ~tBau() {
    Leeren();
    DachBibliothekSetzen(nullptr);
  }
  static void Leeren() {
    UndoschritteFreigeben();
    AlleDaecher().FreeAll();
  }
  static tSimples2DPolygon* Rechteck(float w, float h) {
    const tV2 p[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    return tSimples2DPolygon::CreateAusPunkten(p, 3, 0, 0);
  }
  tovpGebaeude gebaeude{"", 0.0f, 0, 3};
  tkvEinGeschoss geschoss;
};

std::vector<uint8_t> Bild(tkvDach& d) {
  std::vector<uint8_t> b(static_cast<size_t>(d.nBytesZumSpeichern()));
  tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
  EXPECT_TRUE(d.inSpeicherSchreiben(c));
  EXPECT_EQ(c.Pos, b.size());
  return b;
}

// The image of a roof read back, with the two fields that only the original can have: it stands
// in the roof list (index 44) and holds the unique id (52) the copy cannot take while it lives.
std::vector<uint8_t> Wieder(tkvDach& d, const std::vector<uint8_t>& original) {
  std::vector<uint8_t> b = Bild(d);
  if (b.size() < kDachKopf) return b;
  for (size_t feld : {44u, 52u}) FeldLSetzen(b.data(), feld, FeldL(original.data(), feld));
  return b;
}

tkvDach* Aus(const std::vector<uint8_t>& b, tBau& bau, std::string& fehler, size_t* gelesen = nullptr) {
  tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
  tkvDach* d = tkvDach::AusSpeicher(c, &bau.gebaeude, nullptr, &AlleDaecher(), fehler);
  if (gelesen) *gelesen = c.Pos;
  return d;
}

int32_t DaecherInListe(tovpGebaeude& g, void** handle = nullptr) {
  Dachliste l;
  g.AlleDaecherEX(l, true, false);
  const int32_t n = l.count;
  if (handle) *handle = n > 0 ? l.handles[0] : nullptr;
  DachlisteFreigeben(l);
  return n;
}

TEST(Dach, AusUmrissMit3DDachUndUndo) {
  ASSERT_NE(DachBibliothek(), nullptr) << "OvDach.dll fehlt im Programmordner";
  tBau b;
  tkvDach* d = AlleDaecher().NeuesDach(&b.geschoss, tBau::Rechteck(10, 6));
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->Handle(), nullptr);
  // The 3D roof covers the outline (with its overhang) and rises above the storey's floor top.
  tV3 mi, ma;
  ASSERT_TRUE(d->GetMinMax(mi, ma));
  EXPECT_LE(mi.x, 0.0f);
  EXPECT_GE(ma.x, 10.0f);
  EXPECT_LE(mi.y, 0.0f);
  EXPECT_GE(ma.y, 6.0f);
  EXPECT_GT(ma.z, mi.z + 1.0f);
  EXPECT_NE(d->Instanz3D(), nullptr);
  // The building's roof list holds it with its handle; undo takes it out, redo brings it back.
  void* h = nullptr;
  EXPECT_EQ(DaecherInListe(b.gebaeude, &h), 1);
  EXPECT_EQ(h, d->Handle());
  EXPECT_EQ(b.gebaeude.EsGibtNDaecher(false), 1);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleDaecher().Count, 0);
  EXPECT_EQ(DaecherInListe(b.gebaeude), 0);
  ASSERT_TRUE(RedoAusfuehren(1));
  ASSERT_EQ(AlleDaecher().Dach(0), d);
  EXPECT_EQ(DaecherInListe(b.gebaeude), 1);
  bool flag = false;
  ASSERT_TRUE(d->AllgemeinLoeschen(flag));
  EXPECT_EQ(AlleDaecher().Count, 0);
  ASSERT_TRUE(UndoAusfuehren(1));
  EXPECT_EQ(AlleDaecher().Dach(0), d);
  // A roof one storey up stands on that storey's floor top.
  const float unten = mi.z;
  tkvEinGeschoss oben(&b.gebaeude, SturzhoehenVorgabe(), 2.75f, tGRec{}, 5, 3);
  tkvDach* d2 = AlleDaecher().NeuesDach(&oben, tBau::Rechteck(10, 6));
  ASSERT_NE(d2, nullptr);
  ASSERT_TRUE(d2->GetMinMax(mi, ma));
  EXPECT_NEAR(mi.z - unten, oben.dasNiveau(1) - b.geschoss.dasNiveau(1), 1e-4f);
  tBau::Leeren();
}

// Replacements for single entries of the library, so that its failures can be provoked.
int32_t KeinHandle(int32_t, const float*, void** h) {
  *h = nullptr;
  return 0;
}
int32_t KeinDach(void*, kvobjtyp** o, void*, int32_t, void*, int32_t, void**, int32_t, int32_t, int32_t*, void**) {
  *o = nullptr;
  return 0;
}

TEST(Dach, BibliothekVerweigert) {
  ASSERT_NE(DachBibliothek(), nullptr);
  tBau b;
  const tDachBibliothek echt = *DachBibliothek();
  // No handle from the outline: nothing made, nothing inserted, no undo step.
  tDachBibliothek t = echt;
  t.CreateHandle = &KeinHandle;
  DachBibliothekSetzen(&t);
  EXPECT_EQ(AlleDaecher().NeuesDach(&b.geschoss, tBau::Rechteck(4, 4)), nullptr);
  EXPECT_EQ(AlleDaecher().Count, 0);
  EXPECT_EQ(DieUndoschritte() ? DieUndoschritte()->Count : 0, 0);
  // A handle of which no 3D roof can be built is refused as well.
  t = echt;
  t.MitOeffnungenErzeugenEx = &KeinDach;
  DachBibliothekSetzen(&t);
  EXPECT_EQ(AlleDaecher().NeuesDach(&b.geschoss, tBau::Rechteck(4, 4)), nullptr);
  EXPECT_EQ(AlleDaecher().Count, 0);
  // A new handle that yields no 3D roof is freed and the variable cleared; the roof keeps its own.
  DachBibliothekSetzen(nullptr);
  tkvDach* d = AlleDaecher().NeuesDach(&b.geschoss, tBau::Rechteck(4, 4));
  ASSERT_NE(d, nullptr);
  void* alt = d->Handle();
  void* neu = nullptr;
  ASSERT_EQ(echt.CopyHandle(alt, &neu), 1);
  DachBibliothekSetzen(&t);
  EXPECT_FALSE(d->SetzeNeuesDachH(neu));
  EXPECT_EQ(neu, nullptr);
  EXPECT_EQ(d->Handle(), alt);
  EXPECT_NE(d->Das3DDach(), nullptr);
  // One that does is taken.
  DachBibliothekSetzen(nullptr);
  ASSERT_EQ(echt.CopyHandle(alt, &neu), 1);
  void* erwartet = neu;
  EXPECT_TRUE(d->SetzeNeuesDachH(neu));
  EXPECT_EQ(d->Handle(), erwartet);
}

int32_t KeineEcke(float, float, float, float, float, void*) { return 0; }

// Moves reach the handle: the whole roof, one corner, two selected corners of four; a corner the
// library refuses to move stays.
TEST(Dach, VerschiebenUndEckenMitDemHandle) {
  ASSERT_NE(DachBibliothek(), nullptr);
  tBau b;
  tkvDach* d = AlleDaecher().NeuesDach(&b.geschoss, tBau::Rechteck(10, 6));
  ASSERT_NE(d, nullptr);
  tV3 mi0, ma0, mi, ma;
  ASSERT_TRUE(d->GetMinMax(mi0, ma0));
  d->VerschiebeHorizontal({1, 2});
  ASSERT_TRUE(d->GetMinMax(mi, ma));
  EXPECT_NEAR(mi.x, mi0.x + 1, 1e-3f);
  EXPECT_NEAR(mi.y, mi0.y + 2, 1e-3f);
  EXPECT_NEAR(ma.x, ma0.x + 1, 1e-3f);
  EXPECT_NEAR(ma.z, ma0.z, 1e-3f);
  tV2 q;
  d->dasPolygon->Punkt(0, q);
  EXPECT_FLOAT_EQ(q.x, 1);
  EXPECT_FLOAT_EQ(q.y, 2);
  // Corner 1 (11, 2) pulled out by 2 m: outline and roof grow.
  d->NeuerEckpunkt(1, {13, 2});
  d->dasPolygon->Punkt(1, q);
  EXPECT_FLOAT_EQ(q.x, 13);
  ASSERT_TRUE(d->GetMinMax(mi, ma));
  EXPECT_GT(ma.x, ma0.x + 2.5f);
  // Corners 0 and 1 selected: a move takes only those.
  d->Markierte = {0, 1};
  d->VerschiebeHorizontal({0, -1});
  d->Markierte.clear();
  for (const auto& [i, x, y] : {std::tuple{0, 1.0f, 1.0f}, std::tuple{1, 13.0f, 1.0f}, std::tuple{2, 11.0f, 8.0f}}) {
    d->dasPolygon->Punkt(i, q);
    EXPECT_FLOAT_EQ(q.x, x) << i;
    EXPECT_FLOAT_EQ(q.y, y) << i;
  }
  ASSERT_TRUE(d->GetMinMax(mi, ma));
  EXPECT_NEAR(mi.y, mi0.y + 1, 1e-3f);
  // Refused by the library: the corner stays.
  tDachBibliothek t = *DachBibliothek();
  t.KonturpunktVerschieben = &KeineEcke;
  DachBibliothekSetzen(&t);
  d->NeuerEckpunkt(2, {20, 20});
  d->dasPolygon->Punkt(2, q);
  EXPECT_FLOAT_EQ(q.x, 11);
  DachBibliothekSetzen(nullptr);
}

TEST(Dach, BildHinUndZurueck) {
  ASSERT_NE(DachBibliothek(), nullptr);
  tBau b;
  tkvDach* d = AlleDaecher().NeuesDach(&b.geschoss, tBau::Rechteck(8, 5));
  ASSERT_NE(d, nullptr);
  d->dieLinienart.Linientyp = 7;
  d->dieLinienart.Farbe[2] = 0.25f;
  d->derBauteiltyp = 3;
  d->BauteiltypAngewandt = true;
  d->derDachtyp = 2;
  d->SetzePositionsbezeichnung("D1");
  const std::vector<uint8_t> gut = Bild(*d);
  EXPECT_EQ(FeldL(gut.data(), 0), kDachKopf);
  EXPECT_EQ(FeldL(gut.data(), 8), b.geschoss.dieGeschossID);
  EXPECT_EQ(FeldL(gut.data(), 20), 4);
  EXPECT_EQ(FeldL(gut.data(), 44), 0);
  EXPECT_EQ(FeldL(gut.data(), 52), d->EID.id);
  std::string fehler;
  std::unique_ptr<tkvDach> r(Aus(gut, b, fehler));
  ASSERT_TRUE(r) << fehler;
  EXPECT_EQ(r->dasGeschoss(), &b.geschoss);
  ASSERT_EQ(r->dasPolygon->Anzahl, 4);
  tV2 q;
  r->dasPolygon->Punkt(2, q);
  EXPECT_FLOAT_EQ(q.x, 8);
  EXPECT_FLOAT_EQ(q.y, 5);
  EXPECT_EQ(r->dieLinienart.Linientyp, 7);
  EXPECT_FLOAT_EQ(r->dieLinienart.Farbe[2], 0.25f);
  EXPECT_EQ(r->derBauteiltyp, 3);
  EXPECT_TRUE(r->BauteiltypAngewandt);
  EXPECT_EQ(r->derDachtyp, 2);
  EXPECT_EQ(r->derGespeicherteIndex, 0);
  EXPECT_STREQ(r->diePositionsbezeichnung(), "D1");
  // A roof read from an image has no 3D roof yet; it builds one from its handle; written
  // again it gives the same image.
  EXPECT_NE(r->Das3DDach(), nullptr);
  EXPECT_EQ(Wieder(*r, gut), gut);
}

TEST(Dach, BildFormenUndBeschaedigt) {
  ASSERT_NE(DachBibliothek(), nullptr);
  tBau b;
  tkvDach* d = AlleDaecher().NeuesDach(&b.geschoss, tBau::Rechteck(6, 4));
  ASSERT_NE(d, nullptr);
  const std::vector<uint8_t> gut = Bild(*d);
  std::string fehler;
  // Versions 0 and 1 are read, 2 is refused; a line type of 101 becomes the standard, 100 stays.
  struct Fall {
    int32_t version, linientyp;
    bool gelesen;
    int32_t erwarteterTyp;
  };
  for (const Fall& f : {Fall{1, 100, true, 100}, Fall{0, 101, true, DaecherStandardLinie().Linientyp},
                        Fall{2, 1, false, 0}}) {
    SCOPED_TRACE(f.version);
    std::vector<uint8_t> bild = gut;
    FeldLSetzen(bild.data(), 4, f.version);
    FeldLSetzen(bild.data(), 64, f.linientyp);
    std::unique_ptr<tkvDach> r(Aus(bild, b, fehler));
    ASSERT_EQ(r != nullptr, f.gelesen) << fehler;
    if (r) {
      EXPECT_EQ(r->dieLinienart.Linientyp, f.erwarteterTyp);
    }
  }
  // Texture lists stored by another program are kept byte for byte.
  std::vector<uint8_t> mitTexturen = gut;
  const std::vector<uint8_t> texturen = {1, 2, 3, 4, 5, 6, 7};
  mitTexturen.insert(mitTexturen.begin() + kDachKopf, texturen.begin(), texturen.end());
  FeldLSetzen(mitTexturen.data(), 12, 1);
  FeldLSetzen(mitTexturen.data(), 16, 7);
  FeldLSetzen(mitTexturen.data(), 36, 7);
  std::unique_ptr<tkvDach> t(Aus(mitTexturen, b, fehler));
  ASSERT_TRUE(t) << fehler;
  // (As after loading, the 3D roof is built first: the library's record carries computed values.)
  ASSERT_NE(t->Das3DDach(), nullptr);
  EXPECT_EQ(Wieder(*t, mitTexturen), mitTexturen);
  // The older form: 44 bytes of height-line header behind the 105, its texts behind the label.
  std::vector<uint8_t> alt = gut;
  alt.insert(alt.begin() + kDachKopf, kDachHLKopfteil, 0);
  FeldLSetzen(alt.data(), 0, kDachKopfAlt);
  FeldLSetzen(alt.data(), 101, 2);
  alt.insert(alt.end(), 4 * 4 + 36 * 2, 9);
  alt.push_back(0xEE);   // the next image's first byte
  size_t gelesen = 0;
  std::unique_ptr<tkvDach> a(Aus(alt, b, fehler, &gelesen));
  ASSERT_TRUE(a) << fehler;
  EXPECT_EQ(gelesen, alt.size() - 1);
  EXPECT_EQ(a->dasPolygon->Anzahl, 4);
  // Damaged: short header, unknown storey, point count past the end, record past the end, a
  // record the library cannot read whose outline still makes a roof.
  struct Schaden {
    const char* was;
    size_t feld;
    int32_t wert;
    bool gelesen;
  };
  for (const Schaden& s : {Schaden{"Kopf", 0, 20, false}, Schaden{"Geschoss", 8, 999, false},
                           Schaden{"Punkte", 20, 1000000, false}, Schaden{"Satz", 24, 1000000, false}}) {
    SCOPED_TRACE(s.was);
    std::vector<uint8_t> bild = gut;
    FeldLSetzen(bild.data(), s.feld, s.wert);
    std::unique_ptr<tkvDach> r(Aus(bild, b, fehler));
    EXPECT_EQ(r != nullptr, s.gelesen);
  }
  std::vector<uint8_t> kaputt = gut;
  const size_t satz = kDachKopf + 8 * 4;
  std::fill(kaputt.begin() + satz, kaputt.begin() + satz + 12, 0x7F);
  std::unique_ptr<tkvDach> neu(Aus(kaputt, b, fehler));
  ASSERT_TRUE(neu) << fehler;
  EXPECT_NE(neu->Das3DDach(), nullptr);
}

TEST(Dach, GebaeudeblockHinUndZurueck) {
  ASSERT_NE(DachBibliothek(), nullptr);
  tBau b;
  ASSERT_NE(AlleDaecher().NeuesDach(&b.geschoss, tBau::Rechteck(6, 4)), nullptr);
  ASSERT_NE(AlleDaecher().NeuesDach(&b.geschoss, tBau::Rechteck(3, 3)), nullptr);
  std::vector<uint8_t> block;
  ASSERT_TRUE(AlleDaecher().BlockSchreiben(&b.gebaeude, block));
  EXPECT_EQ(FeldL(block.data(), 8), 2);
  tBau::Leeren();
  std::string fehler;
  ASSERT_TRUE(AlleDaecher().BlockLesen(&b.gebaeude, block, fehler)) << fehler;
  ASSERT_EQ(AlleDaecher().Count, 2);
  // Read roofs have their 3D roofs and stand in the roof list in their order.
  EXPECT_NE(AlleDaecher().Dach(0)->Das3DDach(), nullptr);
  EXPECT_EQ(AlleDaecher().Dach(1)->Eintrag()->Listenindex, 1);
  EXPECT_EQ(DaecherInListe(b.gebaeude), 2);
  // A block that announces more roofs than it holds keeps the ones before the damage.
  tBau::Leeren();
  FeldLSetzen(block.data(), 8, 3);
  EXPECT_FALSE(AlleDaecher().BlockLesen(&b.gebaeude, block, fehler));
  EXPECT_EQ(AlleDaecher().Count, 2);
  tBau::Leeren();
}

}  // namespace dach_test
