// Device-independent bitmaps: header arithmetic, BMP files in and out, platform bitmaps.
#include "DIB.h"
#include "JpegDatei.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
void Put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

bool Contains(const std::vector<int>& set, int v) { return std::find(set.begin(), set.end(), v) != set.end(); }

struct File {
  HANDLE h = INVALID_HANDLE_VALUE;
  ~File() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  bool Read(void* p, DWORD n) {
    DWORD got = 0;
    return ReadFile(h, p, n, &got, nullptr) && got == n;
  }
  bool Write(const void* p, DWORD n) {
    DWORD put = 0;
    return WriteFile(h, p, n, &put, nullptr) && put == n;
  }
};

void* NewBlock(size_t n) { return GlobalAlloc(GPTR, n); }

}  // namespace

bool DateikopfLesen(const uint8_t* p, size_t n, tDIBDateikopf& k) {
  if (n < 14) return false;
  k = tDIBDateikopf{U16(p), U32(p + 2), U16(p + 6), U16(p + 8), U32(p + 10)};
  return true;
}

void DateikopfSchreiben(const tDIBDateikopf& k, uint8_t out[14]) {
  Put16(out, k.Typ);
  Put32(out + 2, k.Groesse);
  Put16(out + 6, k.Reserviert1);
  Put16(out + 8, k.Reserviert2);
  Put32(out + 10, k.Versatz);
}

void DIBKopfFuellen(BITMAPINFOHEADER& k, int32_t breite, int32_t hoehe, uint16_t bits, int32_t xA, int32_t yA,
                    uint32_t benutzt, uint32_t wichtig) {
  k = BITMAPINFOHEADER{};
  k.biSize = 40;
  k.biWidth = breite;
  k.biHeight = hoehe;
  k.biPlanes = 1;
  k.biBitCount = bits;
  k.biCompression = BI_RGB;
  k.biSizeImage = 0;
  k.biXPelsPerMeter = xA;
  k.biYPelsPerMeter = yA;
  k.biClrUsed = benutzt;
  k.biClrImportant = wichtig;
}

int32_t DIBZeilenLaenge(const BITMAPINFOHEADER& k) { return ((k.biWidth * k.biBitCount + 31) / 32) * 4; }

int32_t DIBFarbtabellenGroesse(const BITMAPINFOHEADER& k) {
  if (k.biClrUsed) return static_cast<int32_t>(k.biClrUsed * 4);
  if (k.biBitCount == 16 || k.biBitCount == 24 || k.biBitCount == 32) return 0;
  return (1 << k.biBitCount) * 4;
}

const void* DIBBits(const BITMAPINFOHEADER* k) {
  if (!k) return nullptr;
  const auto* p = reinterpret_cast<const uint8_t*>(k) + k->biSize;
  if (k->biBitCount == 1 || k->biBitCount == 4 || k->biBitCount == 8)
    p += (k->biClrUsed ? k->biClrUsed : (1u << k->biBitCount)) * 4;
  return p;
}

void DIBDateikopfFuellen(const BITMAPINFOHEADER& k, tDIBDateikopf& d, int32_t& info, int32_t& pixel) {
  info = DIBFarbtabellenGroesse(k) + 40;
  pixel = DIBZeilenLaenge(k) * std::abs(k.biHeight);
  d = tDIBDateikopf{kBMPTyp, static_cast<uint32_t>(14 + info + pixel), 0, 0, static_cast<uint32_t>(14 + info)};
}

int32_t DIBGroesse(const BITMAPINFOHEADER& k, bool mitDateikopf) {
  tDIBDateikopf d;
  int32_t info, pixel;
  DIBDateikopfFuellen(k, d, info, pixel);
  return info + pixel + (mitDateikopf ? 14 : 0);
}

HPALETTE DIBPalette(const BITMAPINFOHEADER& k) {
  if (k.biBitCount == 24) return nullptr;
  uint32_t n = k.biClrUsed ? k.biClrUsed : (k.biBitCount <= 8 ? (1u << k.biBitCount) : 0);
  if (n == 0 || n > 256) return nullptr;
  std::vector<uint8_t> buf(sizeof(LOGPALETTE) + n * sizeof(PALETTEENTRY));
  auto* lp = reinterpret_cast<LOGPALETTE*>(buf.data());
  lp->palVersion = 0x300;
  lp->palNumEntries = static_cast<WORD>(n);
  const auto* table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const uint8_t*>(&k) + k.biSize);
  for (uint32_t i = 0; i < n; ++i)
    lp->palPalEntry[i] = PALETTEENTRY{table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, 0};
  return CreatePalette(lp);
}

void DIBFarbenBegrenzen(BITMAPINFOHEADER& k) {
  if (k.biBitCount == 1 || k.biBitCount == 2 || k.biBitCount == 4 || k.biBitCount == 8) {
    DWORD max = 1u << k.biBitCount;
    k.biClrUsed = std::min(k.biClrUsed, max);
    k.biClrImportant = std::min(k.biClrImportant, max);
  }
}

bool DIBSpeichern(const BITMAPINFOHEADER& k, const void* pixel, const char* name) {
  if (!pixel || !name) return false;
  tDIBDateikopf d;
  int32_t info, pixelGroesse;
  DIBDateikopfFuellen(k, d, info, pixelGroesse);
  bool ok = false;
  {
    File f;
    f.h = CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f.h != INVALID_HANDLE_VALUE) {
      HCURSOR old = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
      uint8_t head[14];
      DateikopfSchreiben(d, head);
      ok = f.Write(head, 14) && f.Write(&k, static_cast<DWORD>(info)) && f.Write(pixel, static_cast<DWORD>(pixelGroesse));
      SetCursor(old);
    }
  }
  if (!ok) DeleteFileA(name);
  return ok;
}

bool BitmapAlsDIB(HDC dc, HBITMAP bitmap, uint16_t bits, BITMAPINFOHEADER*& gepackt) {
  gepackt = nullptr;
  BITMAP bm{};
  if (!bitmap || !GetObjectA(bitmap, sizeof bm, &bm)) return false;
  BITMAPINFOHEADER k;
  DIBKopfFuellen(k, bm.bmWidth, bm.bmHeight, bits, 0, 0, 0, 0);
  int32_t table = DIBFarbtabellenGroesse(k);
  int32_t rows = DIBZeilenLaenge(k) * (bm.bmHeight + 1);
  auto* block = static_cast<uint8_t*>(NewBlock(40 + table + rows));
  if (!block) return false;
  memcpy(block, &k, 40);
  auto* info = reinterpret_cast<BITMAPINFO*>(block);
  int got = GetDIBits(dc, bitmap, 0, static_cast<UINT>(bm.bmHeight), block + 40 + table, info, DIB_RGB_COLORS);
  if (got != bm.bmHeight) {
    GlobalFree(block);
    return false;
  }
  gepackt = reinterpret_cast<BITMAPINFOHEADER*>(block);
  return true;
}

bool BitmapAlsDIBSpeichern(HDC dc, HBITMAP bitmap, const char* name, uint16_t bits) {
  BITMAPINFOHEADER* packed = nullptr;
  if (!BitmapAlsDIB(dc, bitmap, bits, packed)) return false;
  bool ok = DIBSpeichern(*packed, reinterpret_cast<uint8_t*>(packed) + 40 + DIBFarbtabellenGroesse(*packed), name);
  GlobalFree(packed);
  return ok;
}

bool BitmapAls8BitDIBSpeichern(HDC dc, HBITMAP bitmap, const char* name) {
  return BitmapAlsDIBSpeichern(dc, bitmap, name, 8);
}

bool BitmapAlsJpegSpeichern(HDC dc, HBITMAP bitmap, const char* name, int32_t qualitaet, bool progressiv) {
  BITMAP bm{};
  if (!bitmap || !GetObjectA(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) return false;
  tJpegDatei datei = zv3CreateJpegFile(name, qualitaet, bm.bmWidth, bm.bmHeight, progressiv);
  if (!datei) return false;
  BITMAPINFOHEADER k;
  DIBKopfFuellen(k, bm.bmWidth, bm.bmHeight, 24, 0, 0, 0, 0);
  std::vector<uint8_t> dib(static_cast<size_t>(DIBZeilenLaenge(k)));
  std::vector<COLORREF> zeile(static_cast<size_t>(bm.bmWidth));
  bool ok = true;
  // The DIB's rows run bottom up, the file's top down: scan line height-1 is the top row.
  for (int y = 0; ok && y < bm.bmHeight; ++y) {
    BITMAPINFOHEADER kopf = k;
    ok = GetDIBits(dc, bitmap, static_cast<UINT>(bm.bmHeight - 1 - y), 1, dib.data(),
                   reinterpret_cast<BITMAPINFO*>(&kopf), DIB_RGB_COLORS) == 1;
    for (int x = 0; ok && x < bm.bmWidth; ++x) {
      const uint8_t* p = &dib[static_cast<size_t>(x) * 3];
      zeile[static_cast<size_t>(x)] = RGB(p[2], p[1], p[0]);
    }
    ok = ok && zv3WriteJpegLine(datei, zeile.data()) == 1;
  }
  zv3CloseJpegFile(datei);  // removes the file when rows are missing
  return ok && GetFileAttributesA(name) != INVALID_FILE_ATTRIBUTES;
}

HBITMAP BitmapAusschnitt(HBITMAP bitmap, int x, int y, int cx, int cy) {
  if (!bitmap) return nullptr;
  HDC screen = GetDC(nullptr);
  HDC src = CreateCompatibleDC(screen), dst = CreateCompatibleDC(screen);
  HBITMAP part = CreateCompatibleBitmap(screen, cx, cy);
  bool ok = src && dst && part;
  if (ok) {
    HGDIOBJ o1 = SelectObject(src, bitmap), o2 = SelectObject(dst, part);
    ok = BitBlt(dst, 0, 0, cx, cy, src, x, y, SRCCOPY) != FALSE;
    SelectObject(src, o1);
    SelectObject(dst, o2);
  }
  if (src) DeleteDC(src);
  if (dst) DeleteDC(dst);
  ReleaseDC(nullptr, screen);
  // A bitmap that was never filled would pass for the cut-out: answer nil instead.
  if (!ok && part) DeleteObject(part);
  return ok ? part : nullptr;
}

bool BitmapsGleichGross(HBITMAP a, HBITMAP b) {
  BITMAP x{}, y{};
  return a && b && GetObjectA(a, sizeof x, &x) && GetObjectA(b, sizeof y, &y) && x.bmWidth == y.bmWidth &&
         x.bmHeight == y.bmHeight;
}

BITMAPINFOHEADER* DIBAusResource(int id) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC res = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(2));  // RT_BITMAP
  HGLOBAL mem = res ? LoadResource(module, res) : nullptr;
  const void* data = mem ? LockResource(mem) : nullptr;
  if (!data) return nullptr;
  DWORD n = SizeofResource(module, res);
  void* copy = NewBlock(n + 16);
  if (copy) memcpy(copy, data, n);
  return static_cast<BITMAPINFOHEADER*>(copy);
}

bool DIBDateiLesenMitAnhang(const char* name, const std::vector<int>& tiefen, const std::vector<int>& kompressionen,
                            BITMAPINFOHEADER*& kopf, void*& pixel, bool& nichtUnterstuetzt, std::string& anhang) {
  kopf = nullptr;
  pixel = nullptr;
  nichtUnterstuetzt = false;
  anhang.clear();
  File f;
  f.h = CreateFileA(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f.h == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size{};
  GetFileSizeEx(f.h, &size);
  uint8_t head[14];
  tDIBDateikopf d;
  if (!f.Read(head, 14) || !DateikopfLesen(head, 14, d) || d.Typ != kBMPTyp) return false;
  // Every size from the file is checked against the file before anything is read.
  if (d.Versatz < 14 + 40 || d.Versatz > size.QuadPart) return false;
  uint32_t infoSize = d.Versatz - 14;
  auto* info = static_cast<BITMAPINFOHEADER*>(NewBlock(std::max<uint32_t>(infoSize, 1064)));
  if (!info) return false;
  if (!f.Read(info, infoSize) || info->biSize != 40) {
    GlobalFree(info);
    return false;
  }
  nichtUnterstuetzt = !(Contains(tiefen, info->biBitCount) && Contains(kompressionen, static_cast<int>(info->biCompression)));
  if (nichtUnterstuetzt) {
    GlobalFree(info);
    return false;
  }
  int64_t declared = std::min<int64_t>(d.Groesse, size.QuadPart);
  // Row length in 64 bits: a huge width from the file would wrap the 32-bit product to a small
  // row and let GDI read far beyond the pixels.
  const int64_t zeile = info->biWidth > 0 ? (static_cast<int64_t>(info->biWidth) * info->biBitCount + 31) / 32 * 4 : 0;
  const int64_t hoehe = std::abs(static_cast<int64_t>(info->biHeight));
  int64_t needed = zeile > INT32_MAX ? 0 : zeile * hoehe;
  int64_t pixelBytes = declared - d.Versatz;
  if (pixelBytes < needed || needed <= 0) {
    GlobalFree(info);
    return false;
  }
  void* px = NewBlock(static_cast<size_t>(pixelBytes));
  if (!px || !f.Read(px, static_cast<DWORD>(pixelBytes))) {
    if (px) GlobalFree(px);
    GlobalFree(info);
    return false;
  }
  int64_t rest = size.QuadPart - declared;
  if (rest > 0 && rest < (1 << 20)) {
    std::string tail(static_cast<size_t>(rest), '\0');
    if (f.Read(tail.data(), static_cast<DWORD>(rest))) anhang = tail;
  }
  kopf = info;
  pixel = px;
  return true;
}

bool DIBDateiLesen(const char* name, const std::vector<int>& tiefen, const std::vector<int>& kompressionen,
                   BITMAPINFOHEADER*& kopf, void*& pixel, bool& nichtUnterstuetzt) {
  std::string ignored;
  return DIBDateiLesenMitAnhang(name, tiefen, kompressionen, kopf, pixel, nichtUnterstuetzt, ignored);
}

bool BMPLaden(const char* name, HBITMAP& bitmap, char* kommentar, size_t kommentarGroesse) {
  bitmap = nullptr;
  if (GetFileAttributesA(name) == INVALID_FILE_ATTRIBUTES) return false;
  BITMAPINFOHEADER* k = nullptr;
  void* px = nullptr;
  bool unsupported = false;
  std::string tail;
  if (!DIBDateiLesenMitAnhang(name, {1, 2, 4, 8, 16, 24}, {BI_RGB}, k, px, unsupported, tail)) return false;
  HDC screen = GetDC(nullptr);
  bitmap = CreateDIBitmap(screen, k, CBM_INIT, px, reinterpret_cast<BITMAPINFO*>(k), DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  size_t textLength = strnlen(tail.c_str(), tail.size());
  if (kommentar && kommentarGroesse > 0 && textLength > 0) {
    size_t n = std::min(textLength, kommentarGroesse - 1);
    memcpy(kommentar, tail.data(), n);
    kommentar[n] = 0;
  }
  GlobalFree(k);
  GlobalFree(px);
  return bitmap != nullptr;
}

HBITMAP DIBAusDateiAbbild(const void* abbild, size_t groesse) {
  if (!abbild || groesse == 0) return nullptr;
  const auto* p = static_cast<const uint8_t*>(abbild);
  tDIBDateikopf d;
  if (!DateikopfLesen(p, groesse, d) || groesse < d.Groesse || d.Typ != kBMPTyp) return nullptr;
  if (d.Versatz >= groesse || groesse < 14 + 40) return nullptr;
  const auto* info = reinterpret_cast<const BITMAPINFO*>(p + 14);
  HDC screen = GetDC(nullptr);
  HBITMAP b = CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT, p + d.Versatz, info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  return b;
}
