// JPEG files written row by row and bitmaps saved as JPEG.
#include <gtest/gtest.h>
#include <objbase.h>
#include <wincodec.h>

#include "DIB.h"
#include "JpegDatei.h"

#include <string>
#include <vector>

namespace {

const CLSID kFabrik = {0xcacaf262, 0x9370, 0x4615, {0xa1, 0x3b, 0x9f, 0x55, 0x39, 0xda, 0x4c, 0x0a}};
const GUID kBGR24 = {0x6fddc324, 0x4e03, 0x4bfe, {0xb1, 0x85, 0x3d, 0x77, 0x76, 0x8d, 0xc9, 0x0c}};

std::string TempFileJpegDatei(const char* name) {
  char dir[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  return std::string(dir) + name;
}

// A decoded picture: width, height and 24-bit BGR rows without padding; empty when unreadable.
struct tBild {
  UINT Breite = 0, Hoehe = 0;
  std::vector<BYTE> Pixel;
  COLORREF At(UINT x, UINT y) const {
    const BYTE* p = &Pixel[(y * Breite + x) * 3];
    return RGB(p[2], p[1], p[0]);
  }
};

tBild Lesen(const std::string& datei) {
  tBild b;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IWICImagingFactory* f = nullptr;
  IWICBitmapDecoder* d = nullptr;
  IWICBitmapFrameDecode* bild = nullptr;
  IWICFormatConverter* k = nullptr;
  std::wstring w(datei.begin(), datei.end());
  if (SUCCEEDED(CoCreateInstance(kFabrik, nullptr, CLSCTX_INPROC_SERVER, __uuidof(IWICImagingFactory),
                                 reinterpret_cast<void**>(&f))) &&
      SUCCEEDED(f->CreateDecoderFromFilename(w.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand, &d)) &&
      SUCCEEDED(d->GetFrame(0, &bild)) && SUCCEEDED(f->CreateFormatConverter(&k)) &&
      SUCCEEDED(k->Initialize(bild, kBGR24, WICBitmapDitherTypeNone, nullptr, 0, WICBitmapPaletteTypeCustom)) &&
      SUCCEEDED(k->GetSize(&b.Breite, &b.Hoehe))) {
    b.Pixel.resize(b.Breite * b.Hoehe * 3);
    if (FAILED(k->CopyPixels(nullptr, b.Breite * 3, static_cast<UINT>(b.Pixel.size()), b.Pixel.data())))
      b = tBild{};
  }
  if (k) k->Release();
  if (bild) bild->Release();
  if (d) d->Release();
  if (f) f->Release();
  CoUninitialize();
  return b;
}

bool Nahe(COLORREF a, COLORREF b) {
  auto d = [](int x, int y) { return x > y ? x - y : y - x; };
  return d(GetRValue(a), GetRValue(b)) < 40 && d(GetGValue(a), GetGValue(b)) < 40 &&
         d(GetBValue(a), GetBValue(b)) < 40;
}

bool Vorhanden(const std::string& datei) { return GetFileAttributesA(datei.c_str()) != INVALID_FILE_ATTRIBUTES; }

TEST(JpegDatei, RowsKeepTheirOrderAndColours) {
  std::string datei = TempFileJpegDatei("ov_zeilen.jpg");
  tJpegDatei j = zv3CreateJpegFile(datei.c_str(), 95, 16, 16, false);
  ASSERT_NE(j, 0);
  std::vector<COLORREF> rot(16, RGB(255, 0, 0)), blau(16, RGB(0, 0, 255));
  for (int y = 0; y < 16; ++y) EXPECT_EQ(zv3WriteJpegLine(j, y < 8 ? rot.data() : blau.data()), 1);
  EXPECT_EQ(zv3WriteJpegLine(j, rot.data()), 0);  // past the last row
  zv3CloseJpegFile(j);
  tBild b = Lesen(datei);
  ASSERT_EQ(b.Breite, 16u);
  ASSERT_EQ(b.Hoehe, 16u);
  EXPECT_TRUE(Nahe(b.At(4, 2), RGB(255, 0, 0)));
  EXPECT_TRUE(Nahe(b.At(4, 13), RGB(0, 0, 255)));
  DeleteFileA(datei.c_str());
}

TEST(JpegDatei, BadArgumentsAndUnfinishedFiles) {
  std::string datei = TempFileJpegDatei("ov_halb.jpg");
  EXPECT_EQ(zv3CreateJpegFile(datei.c_str(), 85, 0, 10, false), 0);
  EXPECT_EQ(zv3CreateJpegFile("", 85, 10, 10, false), 0);
  EXPECT_EQ(zv3CreateJpegFile("Z:\\gibt\\es\\nicht\\x.jpg", 85, 10, 10, false), 0);
  COLORREF zeile[4] = {};
  EXPECT_EQ(zv3WriteJpegLine(12345, zeile), 0);
  zv3CloseJpegFile(12345);  // unknown: nothing happens
  tJpegDatei j = zv3CreateJpegFile(datei.c_str(), 85, 4, 4, true);
  ASSERT_NE(j, 0);
  EXPECT_EQ(zv3WriteJpegLine(j, zeile), 1);
  zv3CloseJpegFile(j);  // three rows missing: not a picture
  EXPECT_FALSE(Vorhanden(datei));
  EXPECT_EQ(zv3WriteJpegLine(j, zeile), 0);  // closed
}

TEST(JpegDatei, BitmapSavedTopRowFirst) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bm = CreateCompatibleBitmap(screen, 20, 10);
  ReleaseDC(nullptr, screen);
  HGDIOBJ alt = SelectObject(dc, bm);
  RECT oben{0, 0, 20, 5}, unten{0, 5, 20, 10};
  HBRUSH gruen = CreateSolidBrush(RGB(0, 200, 0)), gelb = CreateSolidBrush(RGB(255, 255, 0));
  FillRect(dc, &oben, gruen);
  FillRect(dc, &unten, gelb);
  SelectObject(dc, alt);
  std::string datei = TempFileJpegDatei("ov_bitmap.jpg");
  ASSERT_TRUE(BitmapAlsJpegSpeichern(dc, bm, datei.c_str(), 90, false));
  tBild b = Lesen(datei);
  ASSERT_EQ(b.Breite, 20u);
  ASSERT_EQ(b.Hoehe, 10u);
  EXPECT_TRUE(Nahe(b.At(10, 1), RGB(0, 200, 0)));
  EXPECT_TRUE(Nahe(b.At(10, 8), RGB(255, 255, 0)));
  EXPECT_FALSE(BitmapAlsJpegSpeichern(dc, nullptr, datei.c_str(), 90, false));
  DeleteFileA(datei.c_str());
  DeleteObject(gruen);
  DeleteObject(gelb);
  DeleteObject(bm);
  DeleteDC(dc);
}

}  // namespace
