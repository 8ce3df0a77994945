// Device-independent bitmaps: packed DIBs in global memory, BMP files and platform bitmaps.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include <vector>

constexpr uint16_t kBMPTyp = 19778;  // "BM"

// The 14-byte file header of a BMP file.
struct tDIBDateikopf {
  uint16_t Typ = 0;
  uint32_t Groesse = 0;
  uint16_t Reserviert1 = 0, Reserviert2 = 0;
  uint32_t Versatz = 0;
};
bool DateikopfLesen(const uint8_t* p, size_t n, tDIBDateikopf& kopf);  // false when n < 14
void DateikopfSchreiben(const tDIBDateikopf& kopf, uint8_t out[14]);

void DIBKopfFuellen(BITMAPINFOHEADER& kopf, int32_t breite, int32_t hoehe, uint16_t bits, int32_t xAufloesung,
                    int32_t yAufloesung, uint32_t farbenBenutzt, uint32_t farbenWichtig);
int32_t DIBZeilenLaenge(const BITMAPINFOHEADER& kopf);
int32_t DIBFarbtabellenGroesse(const BITMAPINFOHEADER& kopf);
const void* DIBBits(const BITMAPINFOHEADER* gepackt);
void DIBDateikopfFuellen(const BITMAPINFOHEADER& kopf, tDIBDateikopf& datei, int32_t& infoGroesse, int32_t& pixelGroesse);
int32_t DIBGroesse(const BITMAPINFOHEADER& kopf, bool mitDateikopf);
HPALETTE DIBPalette(const BITMAPINFOHEADER& kopf);  // nil for 24 bits
void DIBFarbenBegrenzen(BITMAPINFOHEADER& kopf);

// Writes file header, information (header and colour table) and pixels; deletes the file on
// any failure.
bool DIBSpeichern(const BITMAPINFOHEADER& kopf, const void* pixel, const char* dateiname);
bool BitmapAlsDIBSpeichern(HDC dc, HBITMAP bitmap, const char* dateiname, uint16_t bits);
bool BitmapAls8BitDIBSpeichern(HDC dc, HBITMAP bitmap, const char* dateiname);
// A JPEG file of the bitmap (quality 0..100); false when the file cannot be made or a row
// cannot be read or written (no file is left then).
bool BitmapAlsJpegSpeichern(HDC dc, HBITMAP bitmap, const char* dateiname, int32_t qualitaet, bool progressiv);
// A packed DIB in a new GlobalAlloc'ed block (GlobalFree); false and nil on failure.
bool BitmapAlsDIB(HDC dc, HBITMAP bitmap, uint16_t bits, BITMAPINFOHEADER*& gepackt);
// A new bitmap holding the cx x cy part of bitmap at (x, y); nil when it cannot be made or filled.
HBITMAP BitmapAusschnitt(HBITMAP bitmap, int x, int y, int cx, int cy);
bool BitmapsGleichGross(HBITMAP a, HBITMAP b);
// A copy of a bitmap resource's DIB in a new global block 16 bytes larger than needed.
BITMAPINFOHEADER* DIBAusResource(int id);

// Reads a BMP file: header (with its colour table) and pixels as new global blocks. Depths and
// compressions name what the caller accepts; `nichtUnterstuetzt` tells an unwanted format.
bool DIBDateiLesen(const char* name, const std::vector<int>& tiefen, const std::vector<int>& kompressionen,
                   BITMAPINFOHEADER*& kopf, void*& pixel, bool& nichtUnterstuetzt);
bool DIBDateiLesenMitAnhang(const char* name, const std::vector<int>& tiefen, const std::vector<int>& kompressionen,
                            BITMAPINFOHEADER*& kopf, void*& pixel, bool& nichtUnterstuetzt, std::string& anhang);
// Loads an uncompressed BMP of 1 to 24 bits as a platform bitmap; its trailing text, when any,
// goes into `kommentar` (at most `kommentarGroesse` - 1 characters).
bool BMPLaden(const char* name, HBITMAP& bitmap, char* kommentar, size_t kommentarGroesse);
HBITMAP DIBAusDateiAbbild(const void* abbild, size_t groesse);
