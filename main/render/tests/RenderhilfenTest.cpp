// Rectangles, records, colours, clears and worlds of the render helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Hardware3D.h"
#include "Renderhilfen.h"
#include "kvdraw.h"

namespace {
void ExpectRechteck(const tRechteck& r, int32_t l, int32_t o, int32_t b, int32_t h) {
  EXPECT_EQ(r.Links, l);
  EXPECT_EQ(r.Oben, o);
  EXPECT_EQ(r.Breite, b);
  EXPECT_EQ(r.Hoehe, h);
}
}  // namespace

TEST(Rechtecke, BegrenzenCases) {
  struct Fall {
    const char* name;
    tRechteck r;
    tRechteck grenze;
    tRechteck erwartet;
    bool ergebnis;
  };
  const Fall faelle[] = {
      {"sticks out top left", {-5, -5, 10, 10}, {0, 0, 100, 100}, {0, 0, 5, 5}, true},
      {"right of the limit", {200, 0, 10, 10}, {0, 0, 100, 100}, {200, 0, 0, 10}, false},
      {"inside", {10, 20, 30, 40}, {0, 0, 100, 100}, {10, 20, 30, 40}, true},
      {"covers the limit", {-10, -10, 500, 500}, {5, 6, 7, 8}, {5, 6, 7, 8}, true},
      {"huge edges do not wrap", {0x7FFFFF00, 0, 0x200, 10}, {0, 0, 0x7FFFFFFF, 10},
       {0x7FFFFF00, 0, 0xFF, 10}, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    tRechteck r = f.r;
    EXPECT_EQ(RechteckBegrenzen(r, f.grenze.Links, f.grenze.Oben, f.grenze.Breite, f.grenze.Hoehe),
              f.ergebnis);
    ExpectRechteck(r, f.erwartet.Links, f.erwartet.Oben, f.erwartet.Breite, f.erwartet.Hoehe);
  }
}

TEST(Rechtecke, VereinigungUndErweitern) {
  tRechteck r;
  RechteckVereinigung(r, Rechteck(0, 0, 0, 5), Rechteck(1, 2, 3, 4));
  ExpectRechteck(r, 1, 2, 3, 4);
  RechteckVereinigung(r, Rechteck(1, 2, 3, 4), Rechteck(9, 9, 5, 0));
  ExpectRechteck(r, 1, 2, 3, 4);
  RechteckVereinigung(r, Rechteck(1, 2, 3, 4), Rechteck(-1, 5, 2, 10));
  ExpectRechteck(r, -1, 2, 5, 13);
  tRechteck e = Rechteck(0, 0, 10, 10);
  RechteckErweitern(e, Rechteck(20, 20, 5, 5));
  ExpectRechteck(e, 0, 0, 25, 25);
  EXPECT_TRUE(RechteckLeer(Rechteck(0, 0, 1, 0)));
  EXPECT_FALSE(RechteckLeer(Rechteck(0, 0, 1, 1)));
  RechteckSetzen(e, 4, 3, 2, 1);
  ExpectRechteck(e, 4, 3, 2, 1);
}

TEST(Rechtecke, QuaderSchnittGibtUeberlappungOderNullen) {
  const tQuader a{{0, 0, 0}, {2, 2, 2}}, b{{1, -1, 1}, {3, 1, 5}}, weit{{5, 5, 5}, {6, 6, 6}};
  tQuader q;
  QuaderSchnitt(a, b, q);
  EXPECT_EQ(q.Tief.x, 1);
  EXPECT_EQ(q.Tief.y, 0);
  EXPECT_EQ(q.Tief.z, 1);
  EXPECT_EQ(q.Hoch.x, 2);
  EXPECT_EQ(q.Hoch.y, 1);
  EXPECT_EQ(q.Hoch.z, 2);
  QuaderSchnitt(a, weit, q);
  const tQuader null{};
  EXPECT_EQ(std::memcmp(&q, &null, sizeof q), 0);
}

TEST(Rechtecke, FensterUndPufferRechnenIneinander) {
  // A 100 x 80 window over the buffer rectangle at (10, 20); buffer rows count from the bottom.
  const tRechteck ursprung = Rechteck(10, 20, 100, 80);
  tRechteck p;
  FensterRechteckZuPuffer(RECT{5, 10, 25, 30}, ursprung, p);
  ExpectRechteck(p, 15, 70, 20, 20);

  const tPufferBezug satz{nullptr, 80, 1};
  RECT f{};
  PufferRechteckZuFenster(Rechteck(15, 70, 20, 20), RECT{10, 20, 110, 80}, f, satz);
  EXPECT_EQ(f.left, 5);
  EXPECT_EQ(f.bottom, 30);
  EXPECT_EQ(f.right, 25);
  EXPECT_EQ(f.top, 10);
  const tPufferBezug doppelt{nullptr, 80, 2};
  PufferRechteckZuFenster(Rechteck(15, 70, 20, 20), RECT{10, 20, 110, 80}, f, doppelt);
  EXPECT_EQ(f.left, 10);
  EXPECT_EQ(f.bottom, -20);
  EXPECT_EQ(f.right, 50);
  EXPECT_EQ(f.top, -60);
}

TEST(Rechtecke, FensterInPufferRechteckBeziehtSichAufDasFensterDesSatzes) {
  HWND eltern = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                nullptr, nullptr);
  ASSERT_NE(eltern, nullptr);
  HWND kind = CreateWindowExA(0, "STATIC", "", WS_CHILD, 30, 40, 50, 60, eltern, nullptr, nullptr,
                              nullptr);
  ASSERT_NE(kind, nullptr);
  RECT client{};
  GetClientRect(eltern, &client);
  const tPufferBezug satz{eltern, client.bottom, 1};
  tRechteck r;
  POINT p{};
  FensterInPufferRechteck(r, kind, p, satz);
  EXPECT_EQ(p.x, 30);
  EXPECT_EQ(p.y, 40);
  ExpectRechteck(r, 30, client.bottom - 100, 50, 60);
  DestroyWindow(eltern);
}

TEST(Rechtecke, BildRechteckZuWelt) {
  const Bildabbildung abb{2.0f, -4.0f, 10.0f, 100.0f};
  const RECT r{10, 20, 30, 60};
  auto w = BildRechteckZuWelt(&r, abb);
  ASSERT_TRUE(w);
  EXPECT_FLOAT_EQ(w->x1, 0.0f);
  EXPECT_FLOAT_EQ(w->y1, 10.0f);  // bottom 60
  EXPECT_FLOAT_EQ(w->x2, 10.0f);
  EXPECT_FLOAT_EQ(w->y2, 20.0f);  // top 20
  EXPECT_FALSE(BildRechteckZuWelt(nullptr, abb));
  EXPECT_FALSE(BildRechteckZuWelt(&r, Bildabbildung{0, 1, 0, 0}));
}

TEST(Records, AusrichtenUndKleineSaetze) {
  EXPECT_EQ(Ausrichten(0, 100, 20, 5, 0), 5);
  EXPECT_EQ(Ausrichten(0, 100, 20, 5, 1), 45);
  EXPECT_EQ(Ausrichten(0, 100, 20, 5, 2), 75);
  EXPECT_EQ(Ausrichten(0, 100, 20, 5, 7), 0);

  tPunktMitRichtung a, b;
  PunktMitRichtungSetzen(a, {1, 2}, {3, 4}, 5);
  PunktMitRichtungSetzenEX({1, 2}, b, {3, 4}, 5);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
  EXPECT_EQ(a.Richtung.y, 4);
  tPunktUndZweiWerte z;
  PunktUndZweiWerteSetzen({1, 2, 3}, z, 7, -8);
  EXPECT_EQ(z.Punkt.z, 3);
  EXPECT_EQ(z.Wert2, -8);
  int32_t l[3];
  VektorSetzenL(l, 1, 2, 3);
  EXPECT_EQ(l[2], 3);
}

TEST(Records, ZeichenzielMitStiftNurBeiNegativerBreiteUndDC) {
  kvworldtyp welt{};
  RamStruct* puffer = reinterpret_cast<RamStruct*>(&welt);  // only stored, never read
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  HPEN stift = CreatePen(PS_DASH, 3, RGB(1, 2, 3));
  HGDIOBJ alt = SelectObject(dc, stift);

  kvdrawtyp z{};
  z.rect = {1, 2, 3, 4};
  ZeichenzielSetzen(z, nullptr, &welt, puffer, -3, 9, dc);
  EXPECT_EQ(z.mode, 3u);
  EXPECT_EQ(z.maxFaces, 9u);
  EXPECT_EQ(z.world, &welt);
  EXPECT_EQ(z.buf, puffer);
  EXPECT_EQ(z.rect.w, 0);
  ASSERT_NE(z.pen, nullptr);
  const LOGPEN* lp = static_cast<const LOGPEN*>(z.pen);
  EXPECT_EQ(lp->lopnStyle, static_cast<UINT>(PS_DASH));
  EXPECT_EQ(lp->lopnColor, RGB(1, 2, 3));

  ZeichenzielSetzen(z, nullptr, &welt, puffer, 3, 0, dc);
  EXPECT_EQ(z.pen, nullptr);
  ZeichenzielSetzenEX(z, nullptr, &welt, puffer, -2, 0);
  EXPECT_EQ(z.pen, nullptr);
  EXPECT_EQ(z.hdc, nullptr);
  EXPECT_EQ(z.mode, 2u);

  SelectObject(dc, alt);
  DeleteObject(stift);
  DeleteDC(dc);
}

TEST(Farben, Umrechnungen) {
  EXPECT_EQ(FarbeAusRGBFloat({1.0f, 0.5f, 0.0f}), RGB(255, 128, 0));
  EXPECT_EQ(FarbeAusRGBFloat({3.0f, -1.0f, NAN}), RGB(255, 0, 0));
  EXPECT_EQ(FarbeAlsARGB(RGB(0x33, 0x22, 0x11)), 0x112233FFu);
  tFarbe3 f;
  RGBFloatAusFarbe(RGB(255, 0, 51), f);
  EXPECT_FLOAT_EQ(f.Rot, 1.0f);
  EXPECT_FLOAT_EQ(f.Gruen, 0.0f);
  EXPECT_FLOAT_EQ(f.Blau, 0.2f);

  kvClearStruct satz;
  std::memset(&satz, 0x5A, sizeof satz);
  LoeschsatzAusFarbe({0.1f, 0.2f, 0.3f}, satz);
  EXPECT_EQ(satz.clearMode, 0);
  EXPECT_FLOAT_EQ(satz.clearColour[2], 0.3f);
  EXPECT_EQ(satz.picture, nullptr);
  EXPECT_EQ(satz.zenithColour[0], 0.0f);
}

namespace {
float EngineLoeschRot() {
  kvClearStruct aktuell{};
  kvGetClearStruct(&aktuell);
  return aktuell.clearColour[0];
}
}  // namespace

TEST(Loeschfarbe, WirdNurBeiAenderungOderAufVerlangenInstalliert) {
  kvClearStruct satz{};
  satz.clearMode = 1;
  satz.clearColour[0] = 0.25f;
  ErweiterteLoeschfarbeSetzen(&satz);
  EXPECT_FLOAT_EQ(EngineLoeschRot(), 0.25f);

  // Someone else installs a record; ours is unchanged and is not installed again.
  kvClearStruct fremd{};
  fremd.clearMode = 1;
  fremd.clearColour[0] = 0.75f;
  kvExtSetClearColor(&fremd);
  ErweiterteLoeschfarbeSetzen(&satz);
  EXPECT_FLOAT_EQ(EngineLoeschRot(), 0.75f);

  // A changed byte sum installs.
  satz.clearColour[0] = 0.5f;
  ErweiterteLoeschfarbeSetzen(&satz);
  EXPECT_FLOAT_EQ(EngineLoeschRot(), 0.5f);

  // The force bit installs once and is removed.
  kvExtSetClearColor(&fremd);
  satz.clearMode |= LoeschsatzErzwingen;
  ErweiterteLoeschfarbeSetzen(&satz);
  EXPECT_EQ(satz.clearMode, 1);
  EXPECT_FLOAT_EQ(EngineLoeschRot(), 0.5f);

  // A due refresh installs once.
  kvExtSetClearColor(&fremd);
  LichtUndHintergrundErneuern();
  ErweiterteLoeschfarbeSetzen(&satz);
  EXPECT_FLOAT_EQ(EngineLoeschRot(), 0.5f);
  kvExtSetClearColor(&fremd);
  ErweiterteLoeschfarbeSetzen(&satz);
  EXPECT_FLOAT_EQ(EngineLoeschRot(), 0.75f);

  // Clear kind 0 always installs.
  satz.clearMode = 0;
  ErweiterteLoeschfarbeSetzen(&satz);
  kvExtSetClearColor(&fremd);
  ErweiterteLoeschfarbeSetzen(&satz);
  EXPECT_FLOAT_EQ(EngineLoeschRot(), 0.5f);
  ErweiterteLoeschfarbeSetzen(nullptr);  // nothing to install
}

namespace {
// Zeroes the fields one by one, leaving the bytes between them as they were.
void FelderNullen(kvClearStruct& s) {
  s.clearMode = 0;
  for (int i = 0; i < 3; ++i)
    s.clearColour[i] = s.zenithColour[i] = s.skyHorizonColour[i] = s.groundHorizonColour[i] =
        s.nadirColour[i] = 0;
  s.picture = s.overlay = nullptr;
  s.panoramaAngle = s.panoramaCentre = 0;
  s.panorama = s.overlayX = s.overlayY = s.pictureOffsetX = s.pictureOffsetY = 0;
  s.groundMaterial = nullptr;
  s.groundColour = nullptr;
}
}  // namespace

TEST(Loeschfarbe, ByteSummeSiehtKeineFuellbytes) {
  kvClearStruct a, b;
  std::memset(&a, 0x00, sizeof a);
  std::memset(&b, 0xEE, sizeof b);
  FelderNullen(a);
  FelderNullen(b);
  EXPECT_EQ(LoeschsatzByteSumme(a), 0u);
  EXPECT_EQ(LoeschsatzByteSumme(b), 0u);
  b.clearMode = 0x0102;
  EXPECT_EQ(LoeschsatzByteSumme(b), 3u);
}

TEST(Puffer, LeerenLaeuftUnterDerNutzungDesPuffers) {
  RamStruct* puffer = nullptr;
  ASSERT_EQ(kvNewFZBuffer(8, 4, 4, &puffer), 1);
  kvSetClearColor(0, 1, 0);
  const int32_t tiefe = VooDooNutzungGespeichert();
  EXPECT_TRUE(FZBufferLeeren(puffer, nullptr));
  EXPECT_EQ(VooDooNutzungGespeichert(), tiefe);
  EXPECT_FALSE(HardwareNutzung());  // a software buffer never switches the hardware on
  EXPECT_EQ(static_cast<uint32_t*>(puffer->pixels)[5] & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(puffer->zValues[5], kvDepthCleared);
  kvDelFZBuffer(&puffer);
}

TEST(Welten, StandardweltUndTransformation) {
  kvworldtyp w;
  std::memset(&w, 0x77, sizeof w);
  StandardWeltSetzen(w);
  const float e = 15.0f / std::sqrt(6.0f);
  EXPECT_NEAR(w.eye.x, e, 1e-5f);
  EXPECT_NEAR(w.eye.y, 2 * e, 1e-5f);
  EXPECT_NEAR(w.eye.z, e, 1e-5f);
  EXPECT_FLOAT_EQ(w.lookAt.z, 0.5f);
  EXPECT_FLOAT_EQ(w.up.z, 1.0f);
  EXPECT_FLOAT_EQ(w.dist, 15.0f);
  EXPECT_FLOAT_EQ(w.front, 7.0f);
  EXPECT_FLOAT_EQ(w.back, 20.0f);
  EXPECT_FLOAT_EQ(w.umin, -1.0f);
  EXPECT_FLOAT_EQ(w.vmax, 1.0f);
  EXPECT_EQ(w.vpW, 100);
  EXPECT_EQ(w.vpH, 100);
  EXPECT_EQ(w.yUp, 1);
  EXPECT_EQ(w.projFlags, 0);
  EXPECT_EQ(w.wcToDc[1][1], 0.0f);

  tMatrix44 m;
  MatrixVerschiebung(m, tV3{1, 2, 3});
  EXPECT_TRUE(WeltTransformiertSetzen(w, m));
  EXPECT_NEAR(w.eye.x, e + 1, 1e-5f);
  // The engine moves the target along the line of sight: it stays on the line from the moved
  // eye through the moved target (1, 2, 3.5).
  const tV3 blick{w.lookAt.x - w.eye.x, w.lookAt.y - w.eye.y, w.lookAt.z - w.eye.z};
  const tV3 soll{1 - w.eye.x, 2 - w.eye.y, 3.5f - w.eye.z};
  tV3 kreuz;
  V3KreuzproduktAus(blick, soll, kreuz);
  EXPECT_LT(V3Laenge(kreuz), 1e-3f * V3Laenge(blick) * V3Laenge(soll));
  EXPECT_GT(V3Skalarprodukt(blick, soll), 0);
}

namespace {
struct Formpuffer : ::testing::Test {
  RamStruct* puffer = nullptr;
  kvshapetyp* form = nullptr;
  void SetUp() override {
    ASSERT_EQ(kvNewFZBuffer(300, 300, 4, &puffer), 1);
    ASSERT_EQ(kvNewShape(&form), 1);
    kvSetClearColor(1, 0, 0);
    kvFillFZBuffer(puffer, nullptr);
    kvSetClearColor(0, 1, 0);
  }
  void TearDown() override {
    kvDelShape(&form);
    kvDelFZBuffer(&puffer);
  }
  uint32_t Px(int x, int y) const {
    return static_cast<const uint32_t*>(puffer->pixels)[y * puffer->width + x] & 0xFFFFFF;
  }
  void Dazu(int32_t x, int32_t y, int32_t w, int32_t h) {
    recttyp r{x, y, w, h};
    ASSERT_EQ(kvAddRecToShape(&r, form), 1);
  }
};
constexpr uint32_t kRot = 0xFF0000, kGruen = 0x00FF00;
}  // namespace

TEST_F(Formpuffer, FerneRechteckeEinzelnNaheAlsGrenze) {
  Dazu(0, 0, 10, 10);
  Dazu(290, 290, 10, 10);
  EXPECT_TRUE(FZBufferLeerenS(puffer, form));
  EXPECT_EQ(Px(5, 5), kGruen);
  EXPECT_EQ(Px(295, 295), kGruen);
  EXPECT_EQ(Px(150, 150), kRot);  // between them: untouched

  kvClearShape(form);
  Dazu(0, 0, 10, 10);
  Dazu(20, 0, 10, 10);
  EXPECT_TRUE(FZBufferLeerenS(puffer, form));
  EXPECT_EQ(Px(15, 5), kGruen);  // two near rectangles: their bounds are cleared
  EXPECT_EQ(Px(40, 5), kRot);
}

TEST_F(Formpuffer, LeereFormUndKeineForm) {
  EXPECT_TRUE(FZBufferLeerenS(puffer, form));
  EXPECT_EQ(Px(0, 0), kRot);
  EXPECT_TRUE(FZBufferLeerenS(puffer, nullptr));
  EXPECT_EQ(Px(299, 299), kGruen);
}
