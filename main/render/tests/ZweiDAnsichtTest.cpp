// Plan symbols of placed objects: building from blocks, files, engine objects and converted 2D
// drawings; drawing on a DIB; snapping, intersections and export.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Druckstatus.h"
#include "Objektlader.h"
#include "ExtDC.h"
#include "Fangkandidaten.h"
#include "Selektierbares.h"
#include "ZweiDAnsicht.h"
#include "OvVisu.h"
#include "Programmzustand.h"
#include "kvgenprim.h"
#include "../../model/walls/tests/Testbild.h"
#include "kvobj.h"

namespace zweidansicht_test {

// A polygon block of the given polygons.
std::vector<uint8_t> Block(const std::vector<std::vector<tV2>>& polys) {
  int32_t n = static_cast<int32_t>(polys.size()), m = 0;
  for (const auto& p : polys) m += static_cast<int32_t>(p.size());
  std::vector<uint8_t> b(static_cast<size_t>(PolygonblockGroesse(n, m)));
  std::memcpy(b.data(), &n, 4);
  std::memcpy(b.data() + 4, &m, 4);
  size_t z = 8, pt = 8 + 2 * static_cast<size_t>(n);
  for (const auto& p : polys) {
    const uint16_t c = static_cast<uint16_t>(p.size());
    std::memcpy(b.data() + z, &c, 2);
    z += 2;
    for (const tV2& v : p) std::memcpy(b.data() + pt, &v, 8), pt += 8;
  }
  return b;
}

tMatrix33 Verschiebung(float dx, float dy) { return {{{1, 0, 0}, {0, 1, 0}, {dx, dy, 1}}}; }

// A 200 x 200 white picture with a 1:1 mapping whose world y points up (screen y = 200 - y).
struct tBild : testbild::tBild {
  tBild() : testbild::tBild(200, 200) { ::SelectObject(dc, ::GetStockObject(BLACK_PEN)); }
  tExtDC& Dc() { return *ext; }
  Bildabbildung Abb() const { return {1, -1, 0, 200}; }
  bool Dunkel(int x, int y) const { return Pixel(x, y) != testbild::kWeiss; }
};

// The converter of the test's own 2D drawings: a record count, then per record a point count and
// its points. Draws each record as a polyline and counts the calls and what they saw.
struct tTestKonverter {
  static inline int zeichnungen = 0, letzterModus = -1;
  static inline std::vector<uint32_t> gesehenFarben;

  static bool Konvertieren(int32_t groesse, const void* blob, int32_t* anzahl, tKonstPolygonSatz** saetze) {
    const auto* p = static_cast<const uint8_t*>(blob);
    int32_t n;
    std::memcpy(&n, p, 4);
    if (n <= 0 || groesse < 4) return false;
    auto* s = new tKonstPolygonSatz[n];
    size_t at = 4;
    for (int32_t i = 0; i < n; ++i) {
      std::memcpy(&s[i].Punktanzahl, p + at, 4);
      at += 4;
      s[i].Punkte = new tV2[s[i].Punktanzahl];
      std::memcpy(s[i].Punkte, p + at, 8 * static_cast<size_t>(s[i].Punktanzahl));
      at += 8 * static_cast<size_t>(s[i].Punktanzahl);
      s[i].Farbe = RGB(10, 20, 30), s[i].Breite = 35, s[i].Strichart = 2;
    }
    *anzahl = n, *saetze = s;
    return true;
  }
  static void Freigeben(int32_t anzahl, tKonstPolygonSatz** saetze) {
    for (int32_t i = 0; i < anzahl; ++i) delete[] (*saetze)[i].Punkte;
    delete[] *saetze;
    *saetze = nullptr;
  }
  static bool Zeichnen(HDC, const Bildabbildung&, int32_t anzahl, const tKonstPolygonSatz* saetze, int32_t modus,
                       const tMatrix33&, COLORREF) {
    ++zeichnungen, letzterModus = modus;
    gesehenFarben.clear();
    for (int32_t i = 0; i < anzahl; ++i) gesehenFarben.push_back(saetze[i].Farbe);
    return true;
  }
};
const tKonstPolygonDienste kTestDienste{&tTestKonverter::Konvertieren, &tTestKonverter::Freigeben,
                                        &tTestKonverter::Zeichnen, nullptr};

std::vector<uint8_t> Zeichnung(const std::vector<std::vector<tV2>>& saetze) {
  std::vector<uint8_t> b(4);
  const int32_t n = static_cast<int32_t>(saetze.size());
  std::memcpy(b.data(), &n, 4);
  for (const auto& s : saetze) {
    const int32_t c = static_cast<int32_t>(s.size());
    b.insert(b.end(), reinterpret_cast<const uint8_t*>(&c), reinterpret_cast<const uint8_t*>(&c) + 4);
    b.insert(b.end(), reinterpret_cast<const uint8_t*>(s.data()), reinterpret_cast<const uint8_t*>(s.data() + c));
  }
  return b;
}

struct tFaenger : tFangpunktEmpfaenger {
  std::vector<tV2> punkte;
  std::vector<uint8_t> arten;
  void NeuerFangpunkt(const tV2& p, const tV2&, uint8_t art, float, const tFanginfo&, tkvSelektierbares*) override {
    punkte.push_back(p), arten.push_back(art);
  }
};

struct tExportZaehler : tExport2D {
  std::vector<std::pair<tV2, tV2>> linien;
  void ExpFolie(const char*) override {}
  void ExpSchraffur2D(const tV2*, int32_t) override {}
  int32_t GetStiftNr(float) override { return 0; }
  void ExpFarbeStiftStil(const float*, int32_t, int32_t) override {}
  void ExpLinie2D(const tV2& a, const tV2& b) override { linien.push_back({a, b}); }
  void ExpFarbe(const float*) override {}
  void ExpLinienStil(int32_t) override {}
  void ExpPolygon2D(const tV2*, int32_t, bool) override {}
};

const std::vector<std::vector<tV2>> kZweiQuadrate = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
                                                     {{20, 20}, {30, 20}, {30, 30}}};

}  // namespace zweidansicht_test

namespace zt = zweidansicht_test;

TEST(ZweiDAnsicht, BlockGivesCountsBoxAndTransformedPolygons) {
  std::unique_ptr<t2DAnsicht> a(t2DAnsicht::AusPolygonblock(zt::Block(zt::kZweiQuadrate)));
  EXPECT_EQ(a->AnzahlPolygone(), 2);
  EXPECT_EQ(a->AnzahlPunkte(1), 3);
  EXPECT_EQ(a->AnzahlPunkte(2), 0);
  EXPECT_EQ(a->MaxPunkteProPoly(), 8);
  EXPECT_FLOAT_EQ(a->BoxMin().x, 0);
  EXPECT_FLOAT_EQ(a->BoxMax().y, 30);
  int32_t cursor = 0;
  a->HolePolygon(0, cursor, zt::Verschiebung(5, -1));
  const tV2* p = a->HolePolygon(1, cursor, zt::Verschiebung(5, -1));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(cursor, 8);
  EXPECT_FLOAT_EQ(p[0].x, 25);
  EXPECT_FLOAT_EQ(p[0].y, 19);
  std::vector<tV2> puffer;
  a->PolyPufferAnlegen(puffer);
  EXPECT_EQ(puffer.size(), 8u);
}

TEST(ZweiDAnsicht, BadBlocksAreRefused) {
  std::vector<uint8_t> kurz(7, 0);
  std::vector<uint8_t> zuVielePunkte = zt::Block(zt::kZweiQuadrate);
  zuVielePunkte.resize(zuVielePunkte.size() - 1);
  std::vector<uint8_t> negativ = zt::Block({});
  const int32_t minus = -1;
  std::memcpy(negativ.data(), &minus, 4);
  std::vector<uint8_t> zaehlerZuGross = zt::Block(zt::kZweiQuadrate);
  const uint16_t gross = 9;
  std::memcpy(zaehlerZuGross.data() + 8, &gross, 2);
  for (auto* b : {&kurz, &zuVielePunkte, &negativ, &zaehlerZuGross})
    EXPECT_THROW(delete t2DAnsicht::AusPolygonblock(*b), tZweiDAnsichtFehler);
}

TEST(ZweiDAnsicht, ReadsTheBlockAtItsPlaceInTheObjectFile) {
  char dir[MAX_PATH];
  ::GetTempPathA(MAX_PATH, dir);
  const std::string datei = std::string(dir) + "zweidansicht_test.ovo";
  const std::vector<uint8_t> block = zt::Block(zt::kZweiQuadrate);
  std::vector<uint8_t> inhalt(13 + block.size(), 0xAB);
  std::memcpy(inhalt.data() + 13, block.data(), block.size());
  FILE* f = std::fopen(datei.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(inhalt.data(), 1, inhalt.size(), f);
  std::fclose(f);
  const int32_t g = static_cast<int32_t>(block.size());
  std::unique_ptr<t2DAnsicht> a(t2DAnsicht::AusDatei(datei.c_str(), g, 13));
  EXPECT_EQ(a->AnzahlPolygone(), 2);
  EXPECT_THROW(t2DAnsicht::AusDatei(datei.c_str(), 0, 13), tZweiDAnsichtFehler);
  EXPECT_THROW(t2DAnsicht::AusDatei(datei.c_str(), g, 14), tZweiDAnsichtFehler);  // one byte short
  EXPECT_THROW(t2DAnsicht::AusDatei((datei + ".fehlt").c_str(), g, 13), tZweiDAnsichtFehler);
  ::DeleteFileA(datei.c_str());
}

TEST(ZweiDAnsicht, ProjectsAnEngineObject) {
  matTyp mat{};
  kvboxtyp box{2, 4, 1, nullptr, &mat, nullptr, 0};
  kvobjtyp* objekt = nullptr;
  ASSERT_EQ(kvGenBox(&box, &objekt), 1);
  std::unique_ptr<t2DAnsicht> a(t2DAnsicht::AusObjekt(objekt));
  kvDelObj(&objekt);
  ASSERT_GE(a->AnzahlPolygone(), 1);
  EXPECT_NEAR(a->BoxMin().x, -1, 1e-4);
  EXPECT_NEAR(a->BoxMax().y, 2, 1e-4);
  EXPECT_THROW(t2DAnsicht::AusObjekt(nullptr), tZweiDAnsichtFehler);
}

TEST(ZweiDAnsicht, DrawsOpenPolylinesAndTheBoxWhileDragging) {
  std::unique_ptr<t2DAnsicht> a(t2DAnsicht::AusPolygonblock(zt::Block({{{50, 50}, {150, 50}, {150, 150}}, {{100, 100}}})));
  const tMatrix33 m = zt::Verschiebung(0, 0);
  {
    zt::tBild bild;
    EXPECT_TRUE(a->DrawinDCEX(bild.Dc(), bild.Abb(), m));
    EXPECT_TRUE(bild.Dunkel(100, 150));   // first edge, y 50 upwards
    EXPECT_FALSE(bild.Dunkel(50, 50));    // open: no edge back to the start
    EXPECT_FALSE(bild.Dunkel(100, 100));  // the one-point polygon draws nothing
  }
  DirektesZeichnenSetzen(true);
  {
    zt::tBild bild;
    EXPECT_TRUE(a->DrawinDCEX(bild.Dc(), bild.Abb(), m));
    EXPECT_TRUE(bild.Dunkel(50, 100));  // the box's left side
  }
  DruckStatusSetzen(true);
  {
    zt::tBild bild;
    EXPECT_TRUE(a->DrawinDCEX(bild.Dc(), bild.Abb(), m));
    EXPECT_FALSE(bild.Dunkel(50, 100));  // printing always draws the symbol itself
  }
  DruckStatusSetzen(false);
  DirektesZeichnenSetzen(false);
  std::unique_ptr<t2DAnsicht> leer(t2DAnsicht::AusPolygonblock(zt::Block({})));
  zt::tBild bild;
  const RECT client{0, 0, 200, 200};
  EXPECT_TRUE(leer->DrawinDC(bild.Dc(), m, client));
  EXPECT_TRUE(leer->DrawinDCEX(bild.Dc(), bild.Abb(), m));
  EXPECT_EQ(bild.NichtWeiss(), 0);
  EXPECT_TRUE(a->DrawIt(bild.Dc(), m, client));
  EXPECT_TRUE(bild.Dunkel(100, 150));
}

TEST(ZweiDAnsicht, IntersectionsReportFirstAndLastCrossing) {
  std::unique_ptr<t2DAnsicht> a(t2DAnsicht::AusPolygonblock(zt::Block(zt::kZweiQuadrate)));
  std::vector<std::pair<tV2, float>> treffer;
  auto rueckruf = [](void* k, const tV2& p, int32_t art, int32_t tag, float t) {
    EXPECT_EQ(art, 3);
    EXPECT_EQ(tag, 7);
    static_cast<std::vector<std::pair<tV2, float>>*>(k)->push_back({p, t});
  };
  a->LiefereSPs(7, zt::Verschiebung(0, 0), true, {5, 5}, {5, 15}, rueckruf, &treffer);
  ASSERT_EQ(treffer.size(), 1u);
  EXPECT_FLOAT_EQ(treffer[0].first.y, 10);
  treffer.clear();
  a->LiefereSPs(7, zt::Verschiebung(0, 0), true, {-5, 5}, {15, 5}, rueckruf, &treffer);
  ASSERT_EQ(treffer.size(), 2u);
  EXPECT_FLOAT_EQ(treffer[0].first.x, 0);
  EXPECT_FLOAT_EQ(treffer[1].first.x, 10);
  treffer.clear();
  a->LiefereSPs(7, zt::Verschiebung(0, 0), true, {-5, 50}, {15, 50}, rueckruf, &treffer);  // misses the box
  EXPECT_TRUE(treffer.empty());
}

TEST(ZweiDAnsicht, RecordFormSnapsDrawsAndRestoresEveryRecord) {
  EXPECT_THROW(t2DAnsicht::AusBlob(8, "\1\0\0\0\0\0\0\0"), tZweiDAnsichtFehler);  // no converter
  KonstPolygonDiensteSetzen(&zt::kTestDienste);
  const std::vector<uint8_t> blob = zt::Zeichnung({{{0, 0}, {4, 0}, {4, 4}}, {{10, 10}, {14, 10}, {14, 14}}});
  std::unique_ptr<t2DAnsicht> a(t2DAnsicht::AusBlob(static_cast<int32_t>(blob.size()), blob.data()));
  EXPECT_EQ(a->AnzahlPolygone(), 0);
  EXPECT_EQ(a->AnzahlSaetze(), 2);
  EXPECT_FLOAT_EQ(a->BoxMax().x, 14);
  EXPECT_THROW(t2DAnsicht::AusBlob(0, blob.data()), tZweiDAnsichtFehler);

  zt::tFaenger f;
  FangpunktEmpfaengerSetzen(&f);
  FangradiusSetzen(1);
  a->PunktAufPunktFang(nullptr, zt::Verschiebung(0, 0), {14.5f, 14});
  ASSERT_EQ(f.punkte.size(), 1u);  // a point of the second record
  f.punkte.clear();
  a->PunktAufStreckeFang(nullptr, zt::Verschiebung(0, 0), {12, 12.2f});  // near the closing edge
  EXPECT_FALSE(f.punkte.empty());
  FangpunktEmpfaengerSetzen(nullptr);

  zt::tBild bild;
  const uint32_t alt = Darstellungsoptionen2;
  Darstellungsoptionen2 |= 0x1000u;  // line widths off
  EXPECT_TRUE(a->DrawinDCEX2(bild.Dc(), bild.Abb(), false, true, zt::Verschiebung(0, 0)));
  Darstellungsoptionen2 = alt;
  EXPECT_EQ(zt::tTestKonverter::letzterModus, 1);
  EXPECT_EQ(zt::tTestKonverter::gesehenFarben, (std::vector<uint32_t>{0, 0}));
  EXPECT_TRUE(a->DrawinDCEX2(bild.Dc(), bild.Abb(), true, true, zt::Verschiebung(0, 0)));
  EXPECT_EQ(zt::tTestKonverter::letzterModus, 2);
  EXPECT_EQ(zt::tTestKonverter::gesehenFarben[1], RGB(10, 20, 30));  // their own look came back
  a.reset();
  KonstPolygonDiensteSetzen(nullptr);
}

TEST(ZweiDAnsicht, BlockSnapsOnOpenEdgesAndExportsPolylines) {
  std::unique_ptr<t2DAnsicht> a(t2DAnsicht::AusPolygonblock(zt::Block({{{0, 0}, {10, 0}, {10, 10}}})));
  zt::tFaenger f;
  FangpunktEmpfaengerSetzen(&f);
  FangradiusSetzen(1);
  a->PunktAufStreckeFang(nullptr, zt::Verschiebung(0, 0), {5, 5.2f});  // on the missing closing edge
  EXPECT_TRUE(f.punkte.empty());
  a->PunktAufStreckeFang(nullptr, zt::Verschiebung(0, 0), {5, 0.2f});
  EXPECT_EQ(f.punkte.size(), 1u);
  f = {};
  a->PunktAufPunktFang(nullptr, zt::Verschiebung(100, 0), {110.2f, 9.8f});
  ASSERT_EQ(f.punkte.size(), 1u);
  EXPECT_EQ(f.arten[0], FangartPunkt);
  FangpunktEmpfaengerSetzen(nullptr);

  zt::tExportZaehler exp;
  EXPECT_TRUE(a->Exportiere2DEX(&exp, zt::Verschiebung(1, 2)));
  ASSERT_EQ(exp.linien.size(), 2u);
  EXPECT_FLOAT_EQ(exp.linien[1].second.y, 12);
  std::unique_ptr<t2DAnsicht> leer(t2DAnsicht::AusPolygonblock(zt::Block({})));
  zt::tExportZaehler nichts;
  EXPECT_TRUE(leer->Exportiere2D(&nichts, zt::Verschiebung(0, 0)));
  EXPECT_TRUE(nichts.linien.empty());
}

namespace {

TEST(ZweiDAnsicht, ObjectLoadersMakeTheirPlanSymbolsOnceMakersAreInstalled) {
  matTyp mat{};
  kvboxtyp box{2, 4, 1, nullptr, &mat, nullptr, 0};
  kvobjtyp* objekt = nullptr;
  ASSERT_EQ(kvGenBox(&box, &objekt), 1);
  std::unique_ptr<tObjektlader> lader(tObjektlader::AusOBJ(objekt, kvobjfileinfotyp{}, 0, "Kiste", false));
  ZweiDAnsichtenFuerLaderAbmelden();
  EXPECT_FALSE(lader->die2DAnsichtErzeugen()) << "no maker: no plan symbol";
  ZweiDAnsichtenFuerLaderAnmelden();
  ASSERT_TRUE(lader->die2DAnsichtErzeugen());
  auto* impl = dynamic_cast<tObjektladerImpl*>(lader.get());
  ASSERT_NE(impl, nullptr);
  auto* ansicht = static_cast<t2DAnsicht*>(impl->die2DAnsicht);
  EXPECT_NEAR(ansicht->BoxMax().y, 2, 1e-4);
  EXPECT_TRUE(lader->KomponenteIstgeLaden(2));
  EXPECT_TRUE(lader->die2DAnsichtErzeugen());
  EXPECT_EQ(impl->die2DAnsicht, ansicht) << "made once";
  lader->Loeschen();
  EXPECT_FALSE(lader->KomponenteIstgeLaden(2));
  ZweiDAnsichtenFuerLaderAbmelden();
}

}  // namespace
