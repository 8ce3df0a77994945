// The library's working picture and the steps every reader and writer shares.
#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ovld {

enum class Format { None, Bmp, Gif, Pcx, Tiff, Jpeg, Png };

// A picture as 0x00RRGGBB pixels, top line first, with its own depth and resolution.
struct Image {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> pixels;
    int32_t ownBits = 24;     // 1, 4, 8 or 24
    double dpiX = 0, dpiY = 0;
};

// The picture reduced to a colour table of at most 2^bits entries, top line first.
struct Indexed {
    std::vector<uint8_t> index;
    std::vector<uint32_t> table;  // 0x00RRGGBB
};

// 1, 4, 8 or 24 for the requested depth; 0 and -1 give the picture's own; anything else 0.
int32_t TargetBits(int32_t requested, const Image& image);
// The exact colours when they fit, else each pixel's nearest colour of a fixed table.
Indexed Reduce(const Image& image, int32_t bits);

// Packed DIB <-> picture. The reader checks every size against length.
bool DibToImage(const void* dib, size_t length, Image* out);
std::vector<uint8_t> ImageToDib(const Image& image, int32_t bits);
// Bytes copied into a new movable global handle; null when memory is short.
HGLOBAL ToGlobal(const std::vector<uint8_t>& bytes);

Format Identify(const uint8_t* data, size_t length);
const char* FormatName(Format f);
bool ReadWholeFile(const char* fileName, std::vector<uint8_t>* out);
bool WriteWholeFile(const char* fileName, const std::vector<uint8_t>& bytes);

// Codecs: a picture file in memory <-> picture.
bool DecodeBmp(const uint8_t* data, size_t length, Image* out);
std::vector<uint8_t> EncodeBmp(const Image& image, int32_t bits);
bool DecodePcx(const uint8_t* data, size_t length, Image* out);
std::vector<uint8_t> EncodePcx(const Image& image, int32_t bits);
// JPEG written here: the imaging component's encoder has no quality setting.
std::vector<uint8_t> EncodeJpeg(const Image& image, int32_t quality);
// GIF, TIFF, PNG (and reading JPEG) through the Windows Imaging Component.
bool WicDecode(Format f, const uint8_t* data, size_t length, Image* out);
bool WicEncode(Format f, const Image& image, int32_t bits, std::vector<uint8_t>* out);

bool Decode(Format f, const uint8_t* data, size_t length, Image* out);
bool Encode(Format f, const Image& image, int32_t bits, int32_t quality, std::vector<uint8_t>* out);

}  // namespace ovld
