// The image cache: names without regard to case, images in use kept, and dropping only past the
// size limit and the waiting time, newest kept.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "Bildcache.h"
#include "DIB.h"

namespace {

DWORD gTestzeit = 100000;
DWORD Testuhr() { return gTestzeit; }

// A 24-bit BMP of w x h pixels in the temp folder.
std::string BmpSchreiben(const char* name, int32_t w, int32_t h) {
  char ordner[MAX_PATH];
  GetTempPathA(MAX_PATH, ordner);
  const std::string pfad = std::string(ordner) + name;
  BITMAPINFOHEADER k{};
  DIBKopfFuellen(k, w, h, 24, 2835, 2835, 0, 0);
  std::vector<uint8_t> pixel(static_cast<size_t>(DIBZeilenLaenge(k)) * static_cast<size_t>(h), 0x80);
  EXPECT_TRUE(DIBSpeichern(k, pixel.data(), pfad.c_str()));
  return pfad;
}

struct BildcacheFixture : ::testing::Test {
  void SetUp() override {
    DIBCacheBeenden();
    DIBCacheUhrSetzen(Testuhr);
  }
  void TearDown() override {
    DIBCacheBeenden();
    DIBCacheUhrSetzen(nullptr);
  }
};

TEST_F(BildcacheFixture, NamesDifferingInCaseShareOneImage) {
  const std::string pfad = BmpSchreiben("OrvanCacheKlein.bmp", 8, 8);
  tImplDIBitmap* a = DIBHolen(pfad.c_str(), true);
  ASSERT_NE(a, nullptr);
  std::string gross = pfad;
  for (char& c : gross) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  tImplDIBitmap* b = DIBHolen(gross.c_str(), true);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->Referenzen, 2);
  EXPECT_EQ(DIBCache()->Count, 1);
  const void* bits = nullptr;
  const BITMAPINFOHEADER* info = nullptr;
  ASSERT_TRUE(a->HoleBitsUndInfo(bits, info));
  EXPECT_EQ(info->biWidth, 8);
  EXPECT_EQ(a->GepackteGroesse(), 40 + 24 * 8);
  EXPECT_EQ(DIBHolen("Z:\\gibt\\es\\nicht.bmp", true), nullptr);
  EXPECT_EQ(DIBHolen("", true), nullptr);
  DIBFreigeben(a);
  EXPECT_EQ(a, nullptr);
  DIBFreigeben(b);
  DeleteFileA(pfad.c_str());
}

TEST_F(BildcacheFixture, DroppingNeedsSizeAgeAndNoUser) {
  // Three images of 480040 bytes each: the cache is far past its limit.
  std::vector<std::string> pfade;
  std::vector<tImplDIBitmap*> bilder;
  for (int i = 0; i < 3; ++i) {
    pfade.push_back(BmpSchreiben(("OrvanCacheGross" + std::to_string(i) + ".bmp").c_str(), 400, 400));
    bilder.push_back(DIBHolen(pfade.back().c_str(), true));
    ASSERT_NE(bilder.back(), nullptr);
  }
  EXPECT_GT(DIBCache()->Gesamtgroesse(), kDIBCacheGrenze);
  gTestzeit += 20000;
  DIBCachePruefen();
  EXPECT_EQ(DIBCache()->Count, 3) << "images in use stay";
  // Released now: not yet 10 s ago.
  tImplDIBitmap* erstes = bilder[0];
  DIBFreigeben(bilder[0]);
  DIBFreigeben(bilder[1]);
  EXPECT_EQ(DIBCache()->Count, 3);
  gTestzeit += 10001;
  DIBHalten(false);  // held: the newest four stay
  DIBCachePruefen();
  EXPECT_EQ(DIBCache()->Count, 3);
  DIBHalten(true);  // released: checked again, the oldest two go
  EXPECT_EQ(DIBCache()->Count, 1);
  EXPECT_EQ(DIBCache()->At(0), bilder[2]);
  EXPECT_NE(DIBCache()->At(0), erstes);
  // The newest survives even unused.
  DIBFreigeben(bilder[2]);
  gTestzeit += 20000;
  DIBCachePruefen();
  EXPECT_EQ(DIBCache()->Count, 1);
  for (const std::string& p : pfade) DeleteFileA(p.c_str());
}

TEST_F(BildcacheFixture, BelowTheLimitNothingIsDropped) {
  std::vector<std::string> pfade;
  for (int i = 0; i < 5; ++i) {
    pfade.push_back(BmpSchreiben(("OrvanCacheMittel" + std::to_string(i) + ".bmp").c_str(), 100, 100));
    tImplDIBitmap* b = DIBHolen(pfade.back().c_str(), true);
    ASSERT_NE(b, nullptr);
    DIBFreigeben(b);
  }
  gTestzeit += 60000;
  DIBCachePruefen();
  EXPECT_LT(DIBCache()->Gesamtgroesse(), kDIBCacheGrenze);
  EXPECT_EQ(DIBCache()->Count, 5);
  for (const std::string& p : pfade) DeleteFileA(p.c_str());
}

TEST_F(BildcacheFixture, FilterTextNamesTheKnownFormats) {
  const std::string filter = BildFilterText();
  EXPECT_TRUE(filter.find(".bmp") != std::string::npos || filter.find(".BMP") != std::string::npos) << filter;
  EXPECT_EQ(filter.back(), '|');
}

}  // namespace
