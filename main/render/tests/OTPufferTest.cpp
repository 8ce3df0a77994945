// A view's buffer set: lazy buffers, size and factor changes, aliases, depth reads and copies of
// dirty regions into a DIB.
#include <gtest/gtest.h>
#include <windows.h>

#include "OTPuffer.h"
#include "Weltbetrachter.h"
#include "kvpick.h"
#include "kvpicture.h"

#include <vector>

namespace {

tOTPufferProps Eigenschaften(int32_t breite, int32_t hoehe, int32_t faktor) {
  tOTPufferProps p;
  p.Breite = breite, p.Hoehe = hoehe, p.BytesProPixel = 4, p.Pixelfaktor = faktor;
  return p;
}

TEST(OTPuffer, BuffersAreMadeOnRequestAndDroppedOnlyByChanges) {
  tOTPuffer set(Eigenschaften(64, 32, 1));
  EXPECT_EQ(set.FZBuffer(4), nullptr);
  EXPECT_EQ(set.FZBuffer(-1), nullptr);
  EXPECT_EQ(set.FZBuffer(2), nullptr);  // no alias until asked for
  EXPECT_EQ(set.FZBuffer(3), nullptr);  // no hardware buffer until handed over
  tFZBuffer* null = set.FZBuffer(0);
  ASSERT_NE(null, nullptr);
  EXPECT_EQ(null->derOTPuffer, &set);
  RamStruct* alt = set.RamH(0);
  set.AnpassenAn(64, 32);
  EXPECT_EQ(set.RamH(0), alt);  // same size: kept
  EXPECT_EQ(set.SetzeSkalFaktor(1), 1);
  EXPECT_EQ(set.RamH(0), alt);
  EXPECT_EQ(set.SetzeSkalFaktor(2), 1);  // answers the old factor and drops the buffers
  EXPECT_EQ(set.SetzeSkalFaktor(2), 2);
  set.AnpassenAn(128, 64);
  EXPECT_EQ(set.Props().Breite, 128);
  ASSERT_NE(set.FZBuffer(0), nullptr);
  recttyp r{-10, 5, 100, 100};
  EXPECT_TRUE(set.Clip(r));  // 128 x 64 at factor 2: 64 x 32 buffer pixels
  EXPECT_EQ(r.x, 0);
  EXPECT_EQ(r.w, 64);
  EXPECT_EQ(r.h, 27);
}

TEST(OTPuffer, AliasIsRemadeEachTime) {
  tOTPuffer set(Eigenschaften(64, 32, 1));
  int32_t zeilen = 0;
  ASSERT_TRUE(set.BesorgeFZAlias(16, zeilen));
  EXPECT_EQ(zeilen, 64 * 32 / 16);  // all rows that fit buffer 0's pixels
  tFZBuffer* erster = set.FZBuffer(2);
  ASSERT_NE(erster, nullptr);
  ASSERT_TRUE(set.BesorgeFZAlias(32, zeilen));
  EXPECT_EQ(zeilen, 64);
  EXPECT_NE(set.FZBuffer(2), nullptr);
  EXPECT_TRUE(set.VerwerfeFZAlias());
  EXPECT_EQ(set.FZBuffer(2), nullptr);
  EXPECT_FALSE(set.BesorgeFZAlias(0, zeilen));
  EXPECT_EQ(zeilen, 0);
}

TEST(OTPuffer, AbsentBuffersFailQuietly) {
  tFZBuffer* nichts = tFZBufferNIL::NILFZBuffer();
  ASSERT_NE(nichts, nullptr);
  EXPECT_EQ(tFZBufferNIL::NILFZBuffer(), nichts);
  const float schwarz[3] = {0, 0, 0};
  EXPECT_EQ(nichts->RamH(), nullptr);
  (void)schwarz;
  EXPECT_EQ(tFZBuffer::Erzeugen(0, 10, 4), nullptr);
  tOTPuffer set(Eigenschaften(8, 8, 1));
  set.SetzeVooDooRamHandle(nullptr, 1, 2);
  ASSERT_NE(set.FZBuffer(3), nullptr);
  EXPECT_EQ(set.RamH(3), nullptr);
  EXPECT_FALSE(set.BitBltFZ(3, 0, nullptr));
}

TEST(OTPuffer, DepthIsReadAtTheMappedBufferPoint) {
  // Factor 2 and placement {0, 0, 0, 100}: window (x, y) reads buffer (x / 2, (100 - y) / 2).
  tOTPuffer set(Eigenschaften(64, 128, 2));
  tFZBuffer* b = set.FZBuffer(0);
  ASSERT_NE(b, nullptr);
  const float grau[3] = {0.5f, 0.5f, 0.5f};
  ASSERT_TRUE(b->FillFZBuffer(nullptr, grau));
  // A line of known depth along buffer row 20 from column 5 to 15.
  vct3 von{5, 20, 1000}, bis{15, 20, 1000};
  ASSERT_TRUE(kvDrawFZLine(b->RamH(), &von, &bis, 0xFF0000));
  int16_t erwartet = 0;
  ASSERT_TRUE(kvGetZVal(b->RamH(), 10, 20, &erwartet));
  const tPlatzierung platz{0, 0, 0, 100};
  EXPECT_EQ(b->GetZVal(20, 60, platz), erwartet);  // (20 / 2, (100 - 60) / 2) = (10, 20)
  EXPECT_EQ(b->GetZVal(21, 60, platz), erwartet);  // 21 / 2 is 10 as well
  EXPECT_NE(b->GetZVal(20, 61, platz), erwartet);  // (100 - 61) / 2 is row 19
  EXPECT_NE(b->GetZVal(20, 80, platz), erwartet);  // row 10: the cleared depth
}

// The host's alternative draw function, recording each rectangle it is asked to draw.
std::vector<recttyp> gGezeichneteRechtecke;
BOOL WINAPI AufzeichnenderZeichner(void*, HDC, int xDst, int yDst, int dxDst, int dyDst, BITMAPINFOHEADER*, void*,
                                   int, int, int, int, UINT) {
  gGezeichneteRechtecke.push_back({xDst, yDst, dxDst, dyDst});
  return TRUE;
}

TEST(OTPuffer, RegionsAreClearedCopiedAndShownRectangleByRectangle) {
  tOTPuffer set(Eigenschaften(32, 32, 1));
  tFZBuffer* bild = set.FZBuffer(0);
  ASSERT_NE(bild, nullptr);
  ASSERT_NE(set.FZBuffer(1), nullptr);
  const float weiss[3] = {1, 1, 1}, rot[3] = {1, 0, 0};
  ASSERT_TRUE(bild->FillFZBuffer(nullptr, weiss));
  ASSERT_TRUE(set.FZBuffer(1)->FillFZBuffer(nullptr, weiss));
  tRectShape region;
  region.AddRect({0, 0, 8, 8});
  region.AddRect({20, 20, 4, 4});
  ASSERT_TRUE(set.FZBuffer(1)->FillFZBufferS(&region, rot));
  ASSERT_TRUE(set.BitBltFZS(1, 0, &region));
  // Buffer 0 shown whole in a 32-bit DIB: the two rectangles red, the rest white.
  BITMAPINFO bi{};
  bi.bmiHeader = {sizeof(BITMAPINFOHEADER), 32, -32, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ alt = SelectObject(dc, dib);
  const tPlatzierung platz{0, 0, 0, 32};
  ASSERT_TRUE(bild->BitBltDC(dc, nullptr, platz));
  int rote = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) rote += GetPixel(dc, x, y) == RGB(255, 0, 0) ? 1 : 0;
  EXPECT_EQ(rote, 64 + 16);
  // Converted 24-bit blits take no piece of a buffer: a region is refused there ...
  EXPECT_FALSE(bild->BitBltDCS(dc, &region, platz));
  // ... and goes through the host's draw function rectangle by rectangle.
  const int32_t modus = FZBlitModus;
  FZBlitModus = 0;
  kvAltBitBltRec zeichner{reinterpret_cast<void*>(1), nullptr, nullptr, AufzeichnenderZeichner};
  ASSERT_EQ(kvDefineAltBitBlt(&zeichner), 1);
  gGezeichneteRechtecke.clear();
  EXPECT_TRUE(bild->BitBltDCS(dc, &region, platz));
  EXPECT_EQ(gGezeichneteRechtecke.size(), 2u);
  kvDelAltBitBlt();
  FZBlitModus = modus;
  SelectObject(dc, alt);
  DeleteDC(dc);
  DeleteObject(dib);
}

}  // namespace
