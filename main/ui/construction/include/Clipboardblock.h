// The plan's element clipboard block: what copying the construction selection puts on the
// clipboard (format "OrvanClipboardFormatName") and what the paste tools read back. One codec
// writes and reads it, field by field, little-endian.
//
// Header, 44 bytes: 0 number of elements, 4 version (2), 8 total size of the element images,
// 12 .. 43 the four corners of the bounding box (min x min y, max x min y, max x max y,
// min x max y), two floats each.
// Then per element a 20-byte record and the element's image. The record: 0 type number, 4 the
// value 1, 8 size of the image, 12 the reference offset (x, y as two floats: the element's
// reference point minus the box centre). The reference offset's y takes the bytes 16 .. 19; the
// older layout's zero field at offset 16 is the same four bytes and is not a field of its own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Vektoren.h"

constexpr int32_t kClipKopfGroesse = 44;
constexpr int32_t kClipSatzGroesse = 20;
constexpr int32_t kClipVersion = 2;
constexpr const char* kClipFormatName = "OrvanClipboardFormatName";

struct tClipElement {
  int32_t Typ = 0;
  tV2 Bezug;                    // reference point minus the box centre
  std::vector<uint8_t> Abbild;  // the element's memory image
};

struct tClipBlock {
  tV2 Ecken[4];
  std::vector<tClipElement> Elemente;
};

std::vector<uint8_t> ClipBlockSchreiben(const tClipBlock& block);
// False with the reason when the header, a count or a size overruns the bytes given; the block
// is then left as it was.
bool ClipBlockLesen(const uint8_t* daten, size_t groesse, tClipBlock& block, std::string& fehler);
