// The library's entries: one reader and writer pair per format over the shared codecs.
#include <cstring>

#include "OvLdDIB.h"
#include "ovldImage.h"

namespace ovldexports {

int ReadBytes(ovld::Format f, const uint8_t* data, size_t length, HGLOBAL* dibOut, int32_t bitDepth) {
    if (!dibOut) return 0;
    *dibOut = nullptr;
    ovld::Image image;
    if (!ovld::Decode(f, data, length, &image)) return 0;
    const int32_t bits = ovld::TargetBits(bitDepth, image);
    if (!bits) return 0;
    *dibOut = ovld::ToGlobal(ovld::ImageToDib(image, bits));
    return *dibOut ? 1 : 0;
}

int ReadFile(ovld::Format f, const char* fileName, HGLOBAL* dibOut, int32_t bitDepth) {
    if (dibOut) *dibOut = nullptr;
    std::vector<uint8_t> bytes;
    if (!ovld::ReadWholeFile(fileName, &bytes)) return 0;
    return ReadBytes(f, bytes.data(), bytes.size(), dibOut, bitDepth);
}

bool EncodeDib(ovld::Format f, const void* dib, uint32_t dibLength, int32_t bitDepth, int32_t quality,
               std::vector<uint8_t>* out) {
    ovld::Image image;
    if (!ovld::DibToImage(dib, dibLength, &image)) return false;
    const int32_t bits = ovld::TargetBits(bitDepth, image);
    return bits && ovld::Encode(f, image, bits, quality, out);
}

int WriteFile(ovld::Format f, const void* dib, uint32_t dibLength, const char* fileName, int32_t bitDepth,
              int32_t quality) {
    std::vector<uint8_t> bytes;
    if (!fileName || !*fileName || !EncodeDib(f, dib, dibLength, bitDepth, quality, &bytes)) return 0;
    return ovld::WriteWholeFile(fileName, bytes) ? 1 : 0;
}

int WriteStream(ovld::Format f, const void* dib, uint32_t dibLength, HGLOBAL* dataOut, uint32_t* lengthOut,
                int32_t bitDepth, int32_t quality) {
    if (!dataOut) return 0;
    *dataOut = nullptr;
    if (lengthOut) *lengthOut = 0;
    std::vector<uint8_t> bytes;
    if (!EncodeDib(f, dib, dibLength, bitDepth, quality, &bytes)) return 0;
    *dataOut = ovld::ToGlobal(bytes);
    if (*dataOut && lengthOut) *lengthOut = static_cast<uint32_t>(bytes.size());
    return *dataOut ? 1 : 0;
}

int Info(const uint8_t* data, size_t length, char* formatOut, int32_t formatSize, int32_t* bitDepthOut) {
    if (formatOut && formatSize > 0) *formatOut = '\0';
    if (bitDepthOut) *bitDepthOut = 0;
    const ovld::Format f = ovld::Identify(data, length);
    ovld::Image image;
    if (f == ovld::Format::None || !ovld::Decode(f, data, length, &image)) return 0;
    const char* name = ovld::FormatName(f);
    if (!formatOut || formatSize <= static_cast<int32_t>(std::strlen(name))) return 0;
    std::strcpy(formatOut, name);
    if (bitDepthOut) *bitDepthOut = image.ownBits;
    return 1;
}
}  // namespace ovldexports

#define OVLD_FORMAT_ENTRIES(fmt, kind)                                                                          \
    OVLDDIB_API int rd##fmt##filedib(const char* fileName, HGLOBAL* dibOut, int32_t bitDepth) {                \
        return ovldexports::ReadFile(ovld::Format::kind, fileName, dibOut, bitDepth);                           \
    }                                                                                                           \
    OVLDDIB_API int rd##fmt##streamdib(const void* data, uint32_t length, HGLOBAL* dibOut, int32_t bitDepth) {  \
        return ovldexports::ReadBytes(ovld::Format::kind, static_cast<const uint8_t*>(data), length, dibOut,    \
                                      bitDepth);                                                                \
    }                                                                                                           \
    OVLDDIB_API int wr##fmt##filedib(const void* dib, uint32_t dibLength, const char* fileName, int32_t bitDepth, \
                                     int32_t quality, int32_t) {                                                \
        return ovldexports::WriteFile(ovld::Format::kind, dib, dibLength, fileName, bitDepth, quality);        \
    }                                                                                                           \
    OVLDDIB_API int wr##fmt##streamdib(const void* dib, uint32_t dibLength, HGLOBAL* dataOut, uint32_t* lengthOut, \
                                       int32_t bitDepth, int32_t quality, int32_t) {                            \
        return ovldexports::WriteStream(ovld::Format::kind, dib, dibLength, dataOut, lengthOut, bitDepth, quality); \
    }

OVLD_FORMAT_ENTRIES(jpg, Jpeg)
OVLD_FORMAT_ENTRIES(gif, Gif)
OVLD_FORMAT_ENTRIES(pcx, Pcx)
OVLD_FORMAT_ENTRIES(bmp, Bmp)
OVLD_FORMAT_ENTRIES(png, Png)
OVLD_FORMAT_ENTRIES(tif, Tiff)
#undef OVLD_FORMAT_ENTRIES

// No scanner or camera source is reachable from this library: acquisition answers failure.
OVLDDIB_API int aquiredibimage(HWND, HGLOBAL* dibOut) {
    if (dibOut) *dibOut = nullptr;
    return 0;
}

OVLDDIB_API int fileinfo(const char* fileName, char* formatOut, int32_t formatSize, int32_t* bitDepthOut) {
    std::vector<uint8_t> bytes;
    if (!ovld::ReadWholeFile(fileName, &bytes)) {
        if (formatOut && formatSize > 0) *formatOut = '\0';
        return 0;
    }
    return ovldexports::Info(bytes.data(), bytes.size(), formatOut, formatSize, bitDepthOut);
}

OVLDDIB_API int streaminfo(const void* data, uint32_t length, char* formatOut, int32_t formatSize,
                           int32_t* bitDepthOut) {
    return ovldexports::Info(static_cast<const uint8_t*>(data), length, formatOut, formatSize, bitDepthOut);
}
