// CBitmapEx: reading Windows bitmap files and handles into 32-bit pixels, writing them back as
// 24-bit BMP files, handles and drawings.
#include "bitmap_ex.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace ovutil {

namespace {

constexpr WORD kBmType = 0x4D42;                 // "BM"
constexpr uint32_t kHeadersBytes = 14 + 40;      // file header and info header
constexpr LONG kMaxSide = 1 << 15;               // larger bitmaps are not ours to read
constexpr uint64_t kMaxPixels = uint64_t(1) << 28;
constexpr size_t kMaxFileBytes = size_t(1) << 30;

uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

size_t RowBytes(LONG width, WORD bitCount) { return ((size_t(width) * bitCount + 31) / 32) * 4; }

uint8_t Expand5(uint32_t v) { return uint8_t((v * 255 + 15) / 31); }

}  // namespace

// File header, 14 bytes: 0 type | 2 file size | 6 reserved | 8 reserved | 10 pixel offset.
bool ReadFileHeader(ByteSpan& in, BITMAPFILEHEADER& out) {
    const uint8_t* p;
    if (!in.Take(14, p)) return false;
    BITMAPFILEHEADER h{};
    h.bfType = U16(p);
    h.bfSize = U32(p + 2);
    h.bfReserved1 = U16(p + 6);
    h.bfReserved2 = U16(p + 8);
    h.bfOffBits = U32(p + 10);
    out = h;
    return true;
}

// Info header, 40 bytes: size, width, height, planes, bit count, compression, image size,
// horizontal and vertical resolution, colours used, important colours.
bool ReadInfoHeader(ByteSpan& in, BITMAPINFOHEADER& out) {
    const uint8_t* p;
    if (!in.Take(40, p)) return false;
    BITMAPINFOHEADER h{};
    h.biSize = U32(p);
    h.biWidth = LONG(U32(p + 4));
    h.biHeight = LONG(U32(p + 8));
    h.biPlanes = U16(p + 12);
    h.biBitCount = U16(p + 14);
    h.biCompression = U32(p + 16);
    h.biSizeImage = U32(p + 20);
    h.biXPelsPerMeter = LONG(U32(p + 24));
    h.biYPelsPerMeter = LONG(U32(p + 28));
    h.biClrUsed = U32(p + 32);
    h.biClrImportant = U32(p + 36);
    out = h;
    return true;
}

void WriteFileHeader(std::vector<uint8_t>& out, const BITMAPFILEHEADER& h) {
    Put16(out, h.bfType);
    Put32(out, h.bfSize);
    Put16(out, h.bfReserved1);
    Put16(out, h.bfReserved2);
    Put32(out, h.bfOffBits);
}

void WriteInfoHeader(std::vector<uint8_t>& out, const BITMAPINFOHEADER& h) {
    Put32(out, h.biSize);
    Put32(out, uint32_t(h.biWidth));
    Put32(out, uint32_t(h.biHeight));
    Put16(out, h.biPlanes);
    Put16(out, h.biBitCount);
    Put32(out, h.biCompression);
    Put32(out, h.biSizeImage);
    Put32(out, uint32_t(h.biXPelsPerMeter));
    Put32(out, uint32_t(h.biYPelsPerMeter));
    Put32(out, h.biClrUsed);
    Put32(out, h.biClrImportant);
}

bool CBitmapEx::ExpectedDataSize(const BITMAPINFOHEADER& info, size_t& colourTableBytes,
                                 size_t& pixelBytes) {
    const LONG height = info.biHeight < 0 ? -info.biHeight : info.biHeight;
    if (info.biSize < 40 || info.biWidth <= 0 || info.biWidth > kMaxSide || height <= 0 ||
        height > kMaxSide || uint64_t(info.biWidth) * uint64_t(height) > kMaxPixels)
        return false;
    if (info.biCompression != BI_RGB) return false;
    switch (info.biBitCount) {
        case 1: case 4: case 8: case 16: case 24: case 32: break;
        default: return false;
    }
    colourTableBytes = 0;
    if (info.biBitCount == 8) {
        if (info.biClrUsed > 256) return false;
        colourTableBytes = size_t(info.biClrUsed ? info.biClrUsed : 256) * 4;
    }
    pixelBytes = RowBytes(info.biWidth, info.biBitCount) * size_t(height);
    return true;
}

// Reads the colour table (8 bits per pixel) and the rows; converts to 32 bits, bottom-up.
// Fewer than 8 bits per pixel: the headers are taken, the pixels are not kept.
bool CBitmapEx::TakePixels(const BITMAPFILEHEADER& file, const BITMAPINFOHEADER& info,
                           ByteSpan& in) {
    size_t tableBytes = 0, pixelBytes = 0;
    if (!ExpectedDataSize(info, tableBytes, pixelBytes)) return false;
    const uint8_t* table = nullptr;
    const uint8_t* rows = nullptr;
    if (info.biBitCount < 8) {
        fileHeader_ = file;
        infoHeader_ = info;
        width_ = height_ = 0;
        pixels_.clear();
        return true;
    }
    if (!in.Take(tableBytes, table) || !in.Take(pixelBytes, rows)) return false;

    const int width = info.biWidth;
    const int height = info.biHeight < 0 ? -info.biHeight : info.biHeight;
    const bool topDown = info.biHeight < 0;
    const size_t rowBytes = RowBytes(info.biWidth, info.biBitCount);
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    for (int r = 0; r < height; ++r) {
        const uint8_t* src = rows + rowBytes * size_t(topDown ? height - 1 - r : r);
        uint8_t* dst = pixels.data() + size_t(r) * width * 4;
        for (int c = 0; c < width; ++c, dst += 4) {
            switch (info.biBitCount) {
                case 8: {
                    const size_t i = src[c];
                    const uint8_t* q = i * 4 + 4 <= tableBytes ? table + i * 4 : nullptr;
                    dst[0] = q ? q[0] : 0;
                    dst[1] = q ? q[1] : 0;
                    dst[2] = q ? q[2] : 0;
                    dst[3] = 0;
                    break;
                }
                case 16: {  // 5-5-5
                    const uint32_t v = U16(src + 2 * c);
                    dst[0] = Expand5(v & 31);
                    dst[1] = Expand5((v >> 5) & 31);
                    dst[2] = Expand5((v >> 10) & 31);
                    dst[3] = 0;
                    break;
                }
                case 24:
                    std::memcpy(dst, src + 3 * c, 3);
                    dst[3] = 0;
                    break;
                default:
                    std::memcpy(dst, src + 4 * c, 4);
                    break;
            }
        }
    }
    fileHeader_ = file;
    infoHeader_ = info;
    if (info.biBitCount == 8) std::memcpy(colours_, table, tableBytes);
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    return true;
}

bool CBitmapEx::LoadFromFileImage(const uint8_t* data, size_t size) {
    if (!data) return false;
    ByteSpan in(data, size);
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER info;
    if (!ReadFileHeader(in, file) || file.bfType != kBmType || !ReadInfoHeader(in, info))
        return false;
    if (info.biSize < 40 || !in.Skip(info.biSize - 40)) return false;
    return TakePixels(file, info, in);
}

bool CBitmapEx::LoadFromPackedDib(const uint8_t* data, size_t size) {
    if (!data) return false;
    ByteSpan in(data, size);
    BITMAPINFOHEADER info;
    if (!ReadInfoHeader(in, info) || info.biSize < 40 || !in.Skip(info.biSize - 40)) return false;
    size_t tableBytes = 0, pixelBytes = 0;
    if (!ExpectedDataSize(info, tableBytes, pixelBytes)) return false;
    BITMAPFILEHEADER file{};
    file.bfType = kBmType;
    file.bfOffBits = DWORD(14 + info.biSize + tableBytes);
    file.bfSize = DWORD(file.bfOffBits + pixelBytes);
    return TakePixels(file, info, in);
}

bool CBitmapEx::LoadFromParts(const BITMAPFILEHEADER& file, const BITMAPINFOHEADER& info,
                              const uint8_t* data, size_t size) {
    if (!data) return false;
    ByteSpan in(data, size);
    return TakePixels(file, info, in);
}

bool CBitmapEx::Load(const char* path) {
    if (!path) return false;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path, "rb"), std::fclose);
    if (!f) return false;
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof(chunk), f.get())) > 0) {
        if (bytes.size() + n > kMaxFileBytes) return false;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return LoadFromFileImage(bytes.data(), bytes.size());
}

// Only 16, 24 and 32 bits per pixel are taken; any other handle drops the former pixels.
bool CBitmapEx::LoadFromHBitmap(HBITMAP handle) {
    BITMAP bm{};
    if (!handle || !::GetObjectA(handle, sizeof(bm), &bm)) return false;
    if (bm.bmBitsPixel != 16 && bm.bmBitsPixel != 24 && bm.bmBitsPixel != 32) {
        pixels_.clear();
        width_ = height_ = 0;
        return false;
    }
    if (bm.bmWidth <= 0 || bm.bmHeight <= 0 || bm.bmWidth > kMaxSide || bm.bmHeight > kMaxSide)
        return false;
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    request.bmiHeader.biWidth = bm.bmWidth;
    request.bmiHeader.biHeight = bm.bmHeight;  // bottom-up, as a BMP file keeps its rows
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    std::vector<uint8_t> pixels(size_t(bm.bmWidth) * bm.bmHeight * 4);
    HDC screen = ::GetDC(nullptr);
    const int lines = ::GetDIBits(screen, handle, 0, UINT(bm.bmHeight), pixels.data(), &request,
                                  DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    if (lines != bm.bmHeight) return false;

    const DWORD bits = DWORD(bm.bmWidthBytes) * DWORD(bm.bmHeight);
    fileHeader_ = BITMAPFILEHEADER{kBmType, kHeadersBytes + bits, 0, 0, kHeadersBytes};
    infoHeader_ = BITMAPINFOHEADER{};
    infoHeader_.biSize = 40;
    infoHeader_.biWidth = bm.bmWidth;
    infoHeader_.biHeight = bm.bmHeight;
    infoHeader_.biPlanes = 1;
    infoHeader_.biBitCount = bm.bmBitsPixel;
    width_ = bm.bmWidth;
    height_ = bm.bmHeight;
    pixels_ = std::move(pixels);
    return true;
}

std::vector<uint8_t> CBitmapEx::Rows24() const {
    const size_t rowBytes = RowBytes(width_, 24);
    std::vector<uint8_t> rows(rowBytes * height_, 0);
    for (int r = 0; r < height_; ++r) {
        const uint8_t* src = pixels_.data() + size_t(r) * width_ * 4;
        uint8_t* dst = rows.data() + size_t(r) * rowBytes;
        for (int c = 0; c < width_; ++c) std::memcpy(dst + 3 * c, src + 4 * c, 3);
    }
    return rows;
}

// The info header as saved: 24 bits per pixel, the other fields as they stand, except those
// that would announce a colour table or compression that the file does not hold.
BITMAPINFOHEADER CBitmapEx::SavedInfoHeader() const {
    BITMAPINFOHEADER h = infoHeader_;
    h.biSize = 40;
    h.biWidth = width_;
    h.biHeight = height_;
    h.biPlanes = 1;
    h.biBitCount = 24;
    h.biCompression = BI_RGB;
    h.biSizeImage = DWORD(RowBytes(width_, 24) * height_);
    h.biClrUsed = 0;
    h.biClrImportant = 0;
    return h;
}

std::vector<uint8_t> CBitmapEx::FileBytes() const {
    std::vector<uint8_t> out;
    if (pixels_.empty()) return out;
    const std::vector<uint8_t> rows = Rows24();
    BITMAPFILEHEADER file = fileHeader_;
    file.bfType = kBmType;
    file.bfOffBits = kHeadersBytes;
    file.bfSize = DWORD(kHeadersBytes + rows.size());
    out.reserve(kHeadersBytes + rows.size());
    WriteFileHeader(out, file);
    WriteInfoHeader(out, SavedInfoHeader());
    out.insert(out.end(), rows.begin(), rows.end());
    return out;
}

bool CBitmapEx::SaveToFile(const char* path) const {
    if (!path || pixels_.empty()) return false;
    const std::vector<uint8_t> bytes = FileBytes();
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path, "wb"), std::fclose);
    return f && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
}

// Appends to an existing file; nothing is written when it cannot be opened.
bool CBitmapEx::SaveAtEnd(const char* path) const {
    if (!path || pixels_.empty()) return false;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path, "r+b"), std::fclose);
    if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return false;
    const std::vector<uint8_t> bytes = FileBytes();
    return std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
}

HBITMAP CBitmapEx::MakeHBitmap() const {
    if (pixels_.empty()) return nullptr;
    BITMAPINFO info{};
    info.bmiHeader = SavedInfoHeader();
    void* bits = nullptr;
    HBITMAP handle = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!handle || !bits) {
        if (handle) ::DeleteObject(handle);
        return nullptr;
    }
    const std::vector<uint8_t> rows = Rows24();
    std::memcpy(bits, rows.data(), rows.size());
    ::GdiFlush();
    return handle;
}

namespace {
BITMAPINFO Info32(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}
}  // namespace

bool CBitmapEx::Draw(HDC dc) const {
    if (!dc || pixels_.empty()) return false;
    const BITMAPINFO info = Info32(width_, height_);
    return ::SetDIBitsToDevice(dc, 0, 0, DWORD(width_), DWORD(height_), 0, 0, 0, UINT(height_),
                               pixels_.data(), &info, DIB_RGB_COLORS) > 0;
}

bool CBitmapEx::Draw(HDC dc, int x, int y, int width, int height) const {
    if (!dc || pixels_.empty()) return false;
    const BITMAPINFO info = Info32(width_, height_);
    const int oldMode = ::SetStretchBltMode(dc, COLORONCOLOR);
    const bool drawn = ::StretchDIBits(dc, x, y, width, height, 0, 0, width_, height_,
                                       pixels_.data(), &info, DIB_RGB_COLORS, SRCCOPY) != 0;
    if (oldMode) ::SetStretchBltMode(dc, oldMode);
    return drawn;
}

uint32_t CBitmapEx::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const uint8_t* p = pixels_.data() + (size_t(height_ - 1 - y) * width_ + x) * 4;
    return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}

}  // namespace ovutil
