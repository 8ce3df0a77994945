// Reading bitmap files: sizes from the file are checked before GDI sees the pixels.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "DIB.h"

namespace {

void LDIB(std::vector<uint8_t>& b, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A bitmap file of one row, 32 bits deep, with the given width and pixel bytes.
std::string BitmapDatei(int32_t breite, uint32_t pixelBytes) {
  std::vector<uint8_t> b;
  b.push_back('B');
  b.push_back('M');
  LDIB(b, 14 + 40 + pixelBytes, 4);
  LDIB(b, 0, 4);
  LDIB(b, 14 + 40, 4);
  LDIB(b, 40, 4);
  LDIB(b, static_cast<uint32_t>(breite), 4);
  LDIB(b, 1, 4);     // height
  LDIB(b, 1, 2);     // planes
  LDIB(b, 32, 2);    // depth
  LDIB(b, BI_RGB, 4);
  for (int i = 0; i < 5; ++i) LDIB(b, 0, 4);
  b.resize(b.size() + pixelBytes, 0x7F);
  char pfad[MAX_PATH];
  GetTempPathA(MAX_PATH, pfad);
  std::string name = std::string(pfad) + "ov_dib_test.bmp";
  FILE* f = fopen(name.c_str(), "wb");
  if (f) {
    fwrite(b.data(), 1, b.size(), f);
    fclose(f);
  }
  return name;
}

TEST(DIB, FileReaderChecksTheRowLengthAgainstThePixels) {
  struct Fall {
    int32_t breite;
    uint32_t pixel;
    bool ok;
  };
  // 0x08000001 * 32 bits wraps a 32-bit product to 32 bits: a "row" of 4 bytes.
  const Fall faelle[] = {{2, 8, true}, {2, 4, false}, {0x08000001, 4, false}, {0x7FFFFFFF, 4, false}, {-2, 8, false}};
  for (const Fall& f : faelle) {
    const std::string name = BitmapDatei(f.breite, f.pixel);
    BITMAPINFOHEADER* kopf = nullptr;
    void* pixel = nullptr;
    bool nichtUnterstuetzt = true;
    EXPECT_EQ(DIBDateiLesen(name.c_str(), {32}, {BI_RGB}, kopf, pixel, nichtUnterstuetzt), f.ok) << f.breite;
    EXPECT_FALSE(nichtUnterstuetzt);
    EXPECT_EQ(kopf != nullptr, f.ok);
    if (kopf) GlobalFree(kopf);
    if (pixel) GlobalFree(pixel);
    DeleteFileA(name.c_str());
  }
}

}  // namespace
