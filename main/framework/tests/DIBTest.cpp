// Packed DIBs, BMP files and the drawing-context wrapper.
#include <gtest/gtest.h>

#include "DIB.h"
#include "ExtDC.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string TempFile(const char* name) {
  char dir[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  return std::string(dir) + name;
}

BITMAPINFOHEADER Header(int w, int h, int bits, DWORD used = 0) {
  BITMAPINFOHEADER k;
  DIBKopfFuellen(k, w, h, static_cast<uint16_t>(bits), 0, 0, used, 0);
  return k;
}

TEST(DIB, RowLengthsTablesAndFileHeaders) {
  EXPECT_EQ(DIBZeilenLaenge(Header(1, 1, 24)), 4);
  EXPECT_EQ(DIBZeilenLaenge(Header(33, 1, 1)), 8);
  EXPECT_EQ(DIBFarbtabellenGroesse(Header(1, 1, 8)), 1024);
  EXPECT_EQ(DIBFarbtabellenGroesse(Header(1, 1, 8, 16)), 64);
  EXPECT_EQ(DIBFarbtabellenGroesse(Header(1, 1, 24)), 0);
  tDIBDateikopf d;
  int32_t info, pixel;
  DIBDateikopfFuellen(Header(2, 2, 24), d, info, pixel);
  EXPECT_EQ(info, 40);
  EXPECT_EQ(pixel, 16);
  EXPECT_EQ(d.Groesse, 70u);
  EXPECT_EQ(d.Versatz, 54u);
  EXPECT_EQ(d.Typ, kBMPTyp);
  BITMAPINFOHEADER many = Header(1, 1, 4, 300);
  many.biClrImportant = 40;
  DIBFarbenBegrenzen(many);
  EXPECT_EQ(many.biClrUsed, 16u);
  EXPECT_EQ(many.biClrImportant, 16u);
}

TEST(DIB, BitmapSavedAndLoadedBackWithItsComment) {
  HDC screen = GetDC(nullptr);
  HBITMAP bm = CreateCompatibleBitmap(screen, 5, 3);
  HDC mem = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(mem, bm);
  RECT all{0, 0, 5, 3};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(mem, &all, red);
  DeleteObject(red);
  SelectObject(mem, old);
  std::string file = TempFile("ovdib_test.bmp");
  ASSERT_TRUE(BitmapAlsDIBSpeichern(mem, bm, file.c_str(), 24));
  // A comment behind the pixels.
  if (FILE* f = fopen(file.c_str(), "ab")) {
    fputs("Grundriss EG", f);
    fclose(f);
  }
  HBITMAP loaded = nullptr;
  char comment[8] = "";
  ASSERT_TRUE(BMPLaden(file.c_str(), loaded, comment, sizeof comment));
  EXPECT_STREQ(comment, "Grundri");  // bounded by the caller's buffer
  EXPECT_TRUE(BitmapsGleichGross(bm, loaded));
  SelectObject(mem, loaded);
  EXPECT_EQ(GetPixel(mem, 2, 1), RGB(255, 0, 0));
  SelectObject(mem, old);
  DeleteObject(loaded);
  DeleteObject(bm);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  DeleteFileA(file.c_str());
}

TEST(DIB, TruncatedAndForeignFilesFailCleanly) {
  // A valid 2 x 2 file, then every cut of it.
  std::vector<uint8_t> bytes(70, 0);
  tDIBDateikopf d{kBMPTyp, 70, 0, 0, 54};
  DateikopfSchreiben(d, bytes.data());
  BITMAPINFOHEADER k = Header(2, 2, 24);
  memcpy(bytes.data() + 14, &k, 40);
  std::string file = TempFile("ovdib_cut.bmp");
  for (size_t n : {size_t(0), size_t(13), size_t(30), size_t(54), size_t(69)}) {
    FILE* f = fopen(file.c_str(), "wb");
    fwrite(bytes.data(), 1, n, f);
    fclose(f);
    BITMAPINFOHEADER* head = nullptr;
    void* px = nullptr;
    bool unsupported = false;
    EXPECT_FALSE(DIBDateiLesen(file.c_str(), {24}, {BI_RGB}, head, px, unsupported)) << n;
    EXPECT_EQ(head, nullptr);
    EXPECT_EQ(px, nullptr);
  }
  // Run-length compressed: refused as unsupported.
  k.biBitCount = 8;
  k.biCompression = BI_RLE8;
  memcpy(bytes.data() + 14, &k, 40);
  FILE* f = fopen(file.c_str(), "wb");
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
  HBITMAP b = nullptr;
  EXPECT_FALSE(BMPLaden(file.c_str(), b, nullptr, 0));
  EXPECT_EQ(DIBAusDateiAbbild(bytes.data(), 60), nullptr);  // smaller than the header says
  DeleteFileA(file.c_str());
}

TEST(ExtDC, WrapperOwnershipAndScaledMapping) {
  EXPECT_EQ(tExtDC::AusDC(nullptr, true), nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  tExtDC* borrowed = tExtDC::AusDC(dc, false);
  ASSERT_NE(borrowed, nullptr);
  SIZE oldWindow, oldViewport;
  EXPECT_EQ(borrowed->SetWinViewExtEx(&oldWindow, &oldViewport, 2.0f, 0.5f), MM_TEXT);
  SIZE w, v;
  GetWindowExtEx(dc, &w);
  GetViewportExtEx(dc, &v);
  EXPECT_EQ(w.cx, 10000);
  EXPECT_EQ(w.cy, 20000);
  EXPECT_EQ(v.cx, 20000);
  EXPECT_EQ(v.cy, 10000);
  delete borrowed;
  EXPECT_NE(GetObjectType(dc), 0u);  // still alive
  delete tExtDC::AusDC(dc, true);
  EXPECT_EQ(GetObjectType(dc), 0u);
}

TEST(ExtDC, ExportDefaults) {
  tZv3ExportVorgaben v;
  Zv3ExportVorgabenSetzen(v, "Haus");
  EXPECT_EQ(v.Farbe, RGB(150, 150, 150));
  EXPECT_EQ(v.Feld4, 85);
  EXPECT_FLOAT_EQ(v.Winkel2, 225.f);
  EXPECT_STREQ(v.Name, "Haus");
  EXPECT_EQ(v.Feld15, 64);
  EXPECT_EQ(v.Feld18bis21[3], 1);
  Zv3ExportVorgabenFreigeben(v);
  EXPECT_EQ(v.Name, nullptr);
}

}  // namespace
