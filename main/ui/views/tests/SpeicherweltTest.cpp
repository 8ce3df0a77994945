// The off-screen renderer: a picture rendered patch by patch in the memory of a view's own
// buffer has the pixels of the same picture rendered whole, also beyond 8192 pixels a side.
#include <gtest/gtest.h>

#include "OTPuffer.h"
#include "PerspektivRahmen.h"
#include "Perspektivbilder.h"
#include "Speicherwelt.h"
#include "Verschneider.h"
#include "Visuhilfen.h"
#include "kvlinedraw.h"
#include "kvworld.h"

#include <memory>
#include <vector>

namespace speicherwelttest {

struct SpeicherweltFixture : perspektivrahmen::PerspektivFixture {
  std::vector<kviobjtyp*> szene;

  void SetUp() override {
    PerspektivFixture::SetUp();
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    ASSERT_TRUE(Waende({{-2, -1}, {2, -1}, {2, 2}, {-2, 2}}));
    RECT c;
    ASSERT_NE(Rendern(perspektivrahmen::Blick(), c), nullptr);
    szene = M()->Szene();
    ASSERT_FALSE(szene.empty());
  }

  tSpeicherweltZeichner Zeichner() {
    return [this](RamStruct* ziel, kvworldtyp* w) { return SzeneInRamZeichnen(ziel, w, szene); };
  }

  // The picture rendered whole through the renderer's world area, on black.
  RamStruct* Ganz(const tSpeicherwelt& s) {
    kvworldtyp satz = M()->dieWelt->Welt;
    const tBereichF& b = s.Bildbereich();
    satz.umin = b.x, satz.umax = b.x + b.breite, satz.vmin = b.y, satz.vmax = b.y + b.hoehe;
    satz.vpX = satz.vpY = 0, satz.vpW = s.Breite(), satz.vpH = s.Hoehe();
    kvworldtyp* welt = nullptr;
    RamStruct* puffer = nullptr;
    if (!WeltSetzenUndKopieren(&satz, welt) || !kvNewFZBuffer(s.Breite(), s.Hoehe(), 4, &puffer)) return nullptr;
    kvSetClearColor(0, 0, 0);
    kvFillFZBuffer(puffer, nullptr);
    SzeneInRamZeichnen(puffer, welt, szene);
    WeltkopieFreigeben(welt);
    return puffer;
  }
};

uint32_t Pixel(const RamStruct* r, int32_t x, int32_t y) {
  return static_cast<const uint32_t*>(r->pixels)[static_cast<size_t>(y) * r->width + x];
}

TEST_F(SpeicherweltFixture, PatchesGiveThePixelsOfOneWholeRender) {
  struct Fall {
    int32_t breite, hoehe, pufferB, pufferH;
    int32_t patchB, patchH, zeilen, spalten;
    bool ganzMoeglich;   // the engine makes one buffer of the whole picture to compare with
  };
  const Fall faelle[] = {
      // The buffer's memory holds six rows of 302 pixels: four rows a patch and the margins.
      {300, 200, 40, 46, 300, 4, 50, 1, true},
      {4000, 60, 300, 200, 4000, 12, 5, 1, true},
      // Wider than 8192: columns of at most 8192 (no engine buffer takes the whole picture).
      {20000, 12, 256, 256, 8192, 5, 3, 3, false},
      {10, 10, 64, 64, 16, 16, 1, 1, true},   // a small picture still takes a patch of 16
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.breite << " x " << f.hoehe);
    std::unique_ptr<tOTPuffer> otp{tOTPuffer::Anlegen({f.pufferB, f.pufferH, 4, 1, nullptr})};
    tOTPufferSpeicher puffer(*otp);
    std::unique_ptr<tSpeicherwelt> s{
        tSpeicherwelt::Create(M()->dieWelt, &puffer, Zeichner(), {}, f.breite, f.hoehe, 1, false, true)};
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->PatchBreite(), f.patchB);
    EXPECT_EQ(s->PatchHoehe(), f.patchH);
    EXPECT_EQ(s->Zeilen(), f.zeilen);
    EXPECT_EQ(s->Spalten(), f.spalten);
    // The picture keeps its proportions: the view's area widened in one direction.
    EXPECT_NEAR(s->Bildbereich().breite / s->Bildbereich().hoehe, static_cast<float>(f.breite) / f.hoehe,
                1e-3f * f.breite / f.hoehe);
    RamStruct* ganz = f.ganzMoeglich ? Ganz(*s) : nullptr;
    ASSERT_EQ(ganz != nullptr, f.ganzMoeglich);
    int32_t abweichend = 0, bedeckt = 0, szenenpixel = 0;
    for (int32_t z = 1; z <= s->Zeilen(); ++z)
      for (int32_t sp = 1; sp <= s->Spalten(); ++sp) {
        ASSERT_TRUE(s->RenderPatch(z, sp));
        const tBereichL& p = s->Patch();
        const RamStruct& patch = s->PatchPuffer();
        EXPECT_LE(patch.width, tSpeicherwelt::kMaxPatch);
        ASSERT_EQ(patch.width, p.breite);
        for (int32_t y = 0; y < p.hoehe; ++y)
          for (int32_t x = 0; x < p.breite; ++x) {
            szenenpixel += Pixel(&patch, x, y) != 0;
            if (ganz) abweichend += Pixel(&patch, x, y) != Pixel(ganz, p.x + x, p.y + y);
            ++bedeckt;
          }
      }
    EXPECT_EQ(bedeckt, f.breite * f.hoehe);
    EXPECT_GT(szenenpixel, 0);
    EXPECT_EQ(abweichend, 0);
    if (ganz) kvDelFZBuffer(&ganz);
    EXPECT_FALSE(s->RenderPatch(s->Zeilen() + 1, 1));
    EXPECT_FALSE(s->RenderPatch(1, 0));
  }
}

TEST_F(SpeicherweltFixture, ABufferWithoutRoomForOneRowMakesNoRenderer) {
  // 8192 pixels a row need more memory than a buffer of 64 x 64.
  std::unique_ptr<tOTPuffer> otp{tOTPuffer::Anlegen({64, 64, 4, 1, nullptr})};
  tOTPufferSpeicher puffer(*otp);
  EXPECT_EQ(tSpeicherwelt::Create(M()->dieWelt, &puffer, Zeichner(), {}, 9000, 100, 1, false, true), nullptr);
  EXPECT_EQ(tSpeicherwelt::Create(M()->dieWelt, &puffer, Zeichner(), {}, 0, 100, 1, false, true), nullptr);
  // Patch heights are whole multiples asked for: 4096 pixels hold 13 rows of 302 (the patch with a
  // margin pixel on each side), 11 without the margin rows, 9 at a multiple of 3.
  std::unique_ptr<tSpeicherwelt> s{
      tSpeicherwelt::Create(M()->dieWelt, &puffer, Zeichner(), {}, 300, 90, 3, false, true)};
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->PatchHoehe(), 9);
  EXPECT_EQ(s->Zeilen(), 10);
}

TEST_F(SpeicherweltFixture, SampledPatchesShrinkIntoTheRowsOfTheSmallPicture) {
  std::unique_ptr<tOTPuffer> otp{tOTPuffer::Anlegen({120, 100, 4, 1, nullptr})};
  tOTPufferSpeicher puffer(*otp);
  std::unique_ptr<tSpeicherwelt> s{
      tSpeicherwelt::Create(M()->dieWelt, &puffer, Zeichner(), {}, 360, 270, 3, false, true)};
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->PatchHoehe() % 3, 0);
  RamStruct* klein = nullptr;
  ASSERT_TRUE(kvNewFBuffer(120, s->PatchHoehe() / 3, 4, &klein, 0, nullptr));
  int32_t zeilen = 0;
  for (int32_t z = 1; z <= s->Zeilen(); ++z) {
    int32_t groesse = 0;
    ASSERT_NE(s->RenderSampledPatchinDIB(z, 3, groesse, false, klein), nullptr);
    // 24-bit rows of 120 pixels are 360 bytes, already a multiple of 4.
    EXPECT_EQ(groesse, 360 * (s->Patch().hoehe / 3));
    zeilen += s->Patch().hoehe / 3;
  }
  EXPECT_EQ(zeilen, 90);
  int32_t groesse = -1;
  EXPECT_EQ(s->RenderSampledPatchinDIB(1, 3, groesse, false, nullptr), nullptr);
  EXPECT_EQ(groesse, 0);
  kvDelFBuffer(&klein);
}

TEST_F(SpeicherweltFixture, EightBitPicturesTakeThePaletteOfTheViewsRendering) {
  tOTPufferSpeicher puffer(*M()->OTPuffer());
  std::unique_ptr<tSpeicherwelt> s{
      tSpeicherwelt::Create(M()->dieWelt, &puffer, Zeichner(), {}, 200, 100, 1, false, false)};
  ASSERT_NE(s, nullptr);
  std::vector<uint8_t> speicher(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
  auto& info = *reinterpret_cast<BITMAPINFO*>(speicher.data());
  int32_t eintraege = 0;
  s->FuelleBITMAPINFO(nullptr, info, eintraege);
  EXPECT_EQ(info.bmiHeader.biBitCount, 8);
  EXPECT_EQ(info.bmiHeader.biWidth, 200);
  EXPECT_GT(eintraege, 1);
  int32_t groesse = 0;
  ASSERT_NE(s->RenderPatchinDIB(1, groesse), nullptr);
  EXPECT_EQ(groesse, 200 * s->Patch().hoehe);
}

}  // namespace speicherwelttest

namespace speicherwelttest {

TEST_F(SpeicherweltFixture, APictureMadeOfPatchesEqualsThePictureRenderedWhole) {
  // The background graded over the picture and the house, top row first, in both.
  std::vector<uint32_t> ganz, gestueckelt;
  ASSERT_TRUE(SzeneRendern(*M()->dieWelt, szene, 240, 180, 1, ganz));
  std::unique_ptr<tOTPuffer> otp{tOTPuffer::Anlegen({40, 60, 4, 1, nullptr})};
  ASSERT_TRUE(SzeneInPatchesRendern(*M()->dieWelt, *otp, szene, 240, 180, 1, false, gestueckelt));
  ASSERT_EQ(gestueckelt.size(), ganz.size());
  int32_t abweichend = 0;
  for (size_t i = 0; i < ganz.size(); ++i) abweichend += ganz[i] != gestueckelt[i];
  EXPECT_EQ(abweichend, 0);
  EXPECT_NE(ganz.front(), ganz.back());   // sky above, ground below: the rows are not upside down
}

}  // namespace speicherwelttest
