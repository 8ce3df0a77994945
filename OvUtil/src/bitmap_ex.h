// CBitmapEx: a bitmap held as a Windows bitmap file in memory, the class behind the bmpEx
// functions. After every load the pixels are 32 bits per pixel, rows bottom-up as in a BMP
// file; saving writes 24 bits per pixel with rows padded to a multiple of 4 bytes.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ovutil {

// A bounded view of outside bytes; every read checks what remains.
class ByteSpan {
public:
    ByteSpan(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Take(size_t count, const uint8_t*& out) {
        if (count > size_ - pos_) return false;
        out = data_ + pos_;
        pos_ += count;
        return true;
    }
    bool Skip(size_t count) {
        const uint8_t* unused;
        return Take(count, unused);
    }
    size_t Remaining() const { return size_ - pos_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

class CBitmapEx {
public:
    // Each load leaves the bitmap unchanged and answers false when the input is unusable.
    bool Load(const char* path);
    bool LoadFromFileImage(const uint8_t* data, size_t size);
    bool LoadFromPackedDib(const uint8_t* data, size_t size);
    bool LoadFromParts(const BITMAPFILEHEADER& file, const BITMAPINFOHEADER& info,
                       const uint8_t* data, size_t size);
    bool LoadFromHBitmap(HBITMAP handle);

    // The BMP file bytes (24 bits per pixel, no colour table); empty when there are no pixels.
    std::vector<uint8_t> FileBytes() const;
    bool SaveToFile(const char* path) const;
    bool SaveAtEnd(const char* path) const;
    HBITMAP MakeHBitmap() const;

    bool Draw(HDC dc) const;
    bool Draw(HDC dc, int x, int y, int width, int height) const;

    bool HasPixels() const { return !pixels_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Pixel (x, y) counted from the top row, as 0x00RRGGBB.
    uint32_t PixelAt(int x, int y) const;
    const BITMAPFILEHEADER& FileHeader() const { return fileHeader_; }
    const BITMAPINFOHEADER& InfoHeader() const { return infoHeader_; }

    // Sizes of the bytes a header pair announces (colour table and pixel rows); false when the
    // header is not one this class reads.
    static bool ExpectedDataSize(const BITMAPINFOHEADER& info, size_t& colourTableBytes,
                                 size_t& pixelBytes);

private:
    bool TakePixels(const BITMAPFILEHEADER& file, const BITMAPINFOHEADER& info, ByteSpan& in);
    std::vector<uint8_t> Rows24() const;
    BITMAPINFOHEADER SavedInfoHeader() const;

    BITMAPFILEHEADER fileHeader_{};
    BITMAPINFOHEADER infoHeader_{};
    RGBQUAD colours_[256]{};
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;  // 32 bits per pixel, bottom row first
};

// Header codecs: 14 and 40 bytes, little-endian, field by field.
bool ReadFileHeader(ByteSpan& in, BITMAPFILEHEADER& out);
bool ReadInfoHeader(ByteSpan& in, BITMAPINFOHEADER& out);
void WriteFileHeader(std::vector<uint8_t>& out, const BITMAPFILEHEADER& h);
void WriteInfoHeader(std::vector<uint8_t>& out, const BITMAPINFOHEADER& h);

}  // namespace ovutil
