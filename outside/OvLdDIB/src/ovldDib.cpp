// Packed DIBs, colour reduction, format identification and the codec dispatch.
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "ovldImage.h"

namespace ovlddib {
// Pictures above this many pixels are refused: a header cannot make us allocate gigabytes.
constexpr int64_t kMaxPixels = int64_t{1} << 28;

uint32_t Get32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
void Put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
size_t RowBytes(int32_t width, int32_t bits) { return ((static_cast<size_t>(width) * bits + 31) / 32) * 4; }

// The 16 colours of a standard 4-bit display, the usual table of 4-bit pictures.
constexpr uint32_t kSixteen[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                   0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                   0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

int Channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

int Distance(uint32_t a, uint32_t b) {
    const int dr = Channel(a, 16) - Channel(b, 16), dg = Channel(a, 8) - Channel(b, 8),
              db = Channel(a, 0) - Channel(b, 0);
    return dr * dr + dg * dg + db * db;
}

// A fixed table for pictures with more colours than the depth holds: black and white, the 16
// display colours, or a 6 x 6 x 6 cube followed by 40 greys.
std::vector<uint32_t> FixedTable(int32_t bits) {
    if (bits == 1) return {0x000000, 0xFFFFFF};
    if (bits == 4) return std::vector<uint32_t>(kSixteen, kSixteen + 16);
    std::vector<uint32_t> t;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) t.push_back(static_cast<uint32_t>(r * 51) << 16 | (g * 51) << 8 | (b * 51));
    for (int i = 0; i < 40; ++i) {
        const uint32_t v = static_cast<uint32_t>(i * 255 / 39);
        t.push_back(v << 16 | v << 8 | v);
    }
    return t;
}

uint8_t Nearest(const std::vector<uint32_t>& table, uint32_t c) {
    int best = 0, bestD = Distance(table[0], c);
    for (size_t i = 1; i < table.size() && bestD; ++i) {
        const int d = Distance(table[i], c);
        if (d < bestD) best = static_cast<int>(i), bestD = d;
    }
    return static_cast<uint8_t>(best);
}

bool ValidSize(int64_t w, int64_t h) { return w > 0 && h > 0 && w * h <= kMaxPixels; }
}  // namespace ovlddib

namespace ovld {

int32_t TargetBits(int32_t requested, const Image& image) {
    if (requested == 0 || requested == -1) return image.ownBits;
    return requested == 1 || requested == 4 || requested == 8 || requested == 24 ? requested : 0;
}

Indexed Reduce(const Image& image, int32_t bits) {
    Indexed out;
    out.index.resize(image.pixels.size());
    const size_t limit = size_t{1} << bits;
    std::unordered_map<uint32_t, uint8_t> seen;
    for (uint32_t c : image.pixels) {
        if (seen.count(c)) continue;
        if (seen.size() == limit) {
            seen.clear();
            break;
        }
        seen.emplace(c, static_cast<uint8_t>(out.table.size()));
        out.table.push_back(c);
    }
    if (!seen.empty() || image.pixels.empty()) {
        for (size_t i = 0; i < image.pixels.size(); ++i) out.index[i] = seen[image.pixels[i]];
        return out;
    }
    out.table = ovlddib::FixedTable(bits);
    std::unordered_map<uint32_t, uint8_t> cache;
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        auto it = cache.find(image.pixels[i]);
        if (it == cache.end()) it = cache.emplace(image.pixels[i], ovlddib::Nearest(out.table, image.pixels[i])).first;
        out.index[i] = it->second;
    }
    return out;
}

bool DibToImage(const void* dib, size_t length, Image* out) {
    using namespace ovlddib;
    const auto* p = static_cast<const uint8_t*>(dib);
    if (!p || length < 40) return false;
    const uint32_t headerSize = Get32(p);
    const int32_t w = static_cast<int32_t>(Get32(p + 4)), rawH = static_cast<int32_t>(Get32(p + 8));
    const int32_t bits = Get16(p + 14), compression = static_cast<int32_t>(Get32(p + 16));
    const int64_t h = rawH < 0 ? -static_cast<int64_t>(rawH) : rawH;
    if (headerSize < 40 || headerSize > length || !ValidSize(w, h) || compression != BI_RGB) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    const uint32_t used = Get32(p + 32);
    const size_t full = bits <= 8 ? size_t{1} << bits : 0;
    const size_t colours = bits <= 8 ? (used && used < full ? used : full) : 0;
    const size_t row = RowBytes(w, bits), bitsAt = headerSize + 4 * colours;
    if (bitsAt > length || row * static_cast<size_t>(h) > length - bitsAt) return false;
    out->width = w;
    out->height = static_cast<int32_t>(h);
    out->ownBits = bits == 32 ? 24 : bits;
    out->dpiX = static_cast<int32_t>(Get32(p + 24));
    out->dpiY = static_cast<int32_t>(Get32(p + 28));
    out->pixels.assign(static_cast<size_t>(w) * h, 0);
    for (int64_t r = 0; r < h; ++r) {
        const uint8_t* src = p + bitsAt + row * r;
        uint32_t* dst = &out->pixels[static_cast<size_t>(rawH < 0 ? r : h - 1 - r) * w];
        for (int32_t x = 0; x < w; ++x) {
            if (bits >= 24) {
                const uint8_t* px = src + x * (bits / 8);
                dst[x] = static_cast<uint32_t>(px[2]) << 16 | static_cast<uint32_t>(px[1]) << 8 | px[0];
                continue;
            }
            size_t i = bits == 8 ? src[x] : bits == 4 ? (src[x / 2] >> ((x & 1) ? 0 : 4)) & 15 : (src[x / 8] >> (7 - (x & 7))) & 1;
            dst[x] = i < colours ? Get32(p + headerSize + 4 * i) & 0xFFFFFF : 0;
        }
    }
    return true;
}

std::vector<uint8_t> ImageToDib(const Image& image, int32_t bits) {
    using namespace ovlddib;
    const size_t colours = bits <= 8 ? size_t{1} << bits : 0, row = RowBytes(image.width, bits);
    const size_t bitsAt = 40 + 4 * colours;
    std::vector<uint8_t> dib(bitsAt + row * image.height, 0);
    Put32(&dib[0], 40);
    Put32(&dib[4], static_cast<uint32_t>(image.width));
    Put32(&dib[8], static_cast<uint32_t>(image.height));
    Put16(&dib[12], 1);
    Put16(&dib[14], static_cast<uint16_t>(bits));
    Put32(&dib[20], static_cast<uint32_t>(row * image.height));
    Put32(&dib[24], static_cast<uint32_t>(image.dpiX + 0.5));
    Put32(&dib[28], static_cast<uint32_t>(image.dpiY + 0.5));
    Indexed reduced;
    if (bits <= 8) {
        reduced = Reduce(image, bits);
        for (size_t i = 0; i < reduced.table.size(); ++i) Put32(&dib[40 + 4 * i], reduced.table[i]);
    }
    for (int32_t y = 0; y < image.height; ++y) {
        uint8_t* dst = &dib[bitsAt + row * (image.height - 1 - y)];
        const size_t at = static_cast<size_t>(y) * image.width;
        for (int32_t x = 0; x < image.width; ++x) {
            if (bits == 24) {
                const uint32_t c = image.pixels[at + x];
                dst[3 * x] = static_cast<uint8_t>(c);
                dst[3 * x + 1] = static_cast<uint8_t>(c >> 8);
                dst[3 * x + 2] = static_cast<uint8_t>(c >> 16);
            } else if (bits == 8) {
                dst[x] = reduced.index[at + x];
            } else if (bits == 4) {
                dst[x / 2] |= static_cast<uint8_t>(reduced.index[at + x] << ((x & 1) ? 0 : 4));
            } else {
                dst[x / 8] |= static_cast<uint8_t>((reduced.index[at + x] & 1) << (7 - (x & 7)));
            }
        }
    }
    return dib;
}

HGLOBAL ToGlobal(const std::vector<uint8_t>& bytes) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
    if (!h) return nullptr;
    void* p = GlobalLock(h);
    if (!p) {
        GlobalFree(h);
        return nullptr;
    }
    if (!bytes.empty()) std::memcpy(p, bytes.data(), bytes.size());
    GlobalUnlock(h);
    return h;
}

Format Identify(const uint8_t* d, size_t n) {
    if (!d) return Format::None;
    if (n >= 14 && d[0] == 'B' && d[1] == 'M') return Format::Bmp;
    if (n >= 6 && (std::memcmp(d, "GIF87a", 6) == 0 || std::memcmp(d, "GIF89a", 6) == 0)) return Format::Gif;
    if (n >= 4 && (std::memcmp(d, "II*\0", 4) == 0 || std::memcmp(d, "MM\0*", 4) == 0)) return Format::Tiff;
    if (n >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF) return Format::Jpeg;
    if (n >= 8 && std::memcmp(d, "\x89PNG\r\n\x1a\n", 8) == 0) return Format::Png;
    if (n >= 128 && d[0] == 0x0A && d[1] <= 5 && d[2] == 1) return Format::Pcx;
    return Format::None;
}

const char* FormatName(Format f) {
    switch (f) {
    case Format::Bmp: return "BMP";
    case Format::Gif: return "GIF";
    case Format::Pcx: return "PCX";
    case Format::Tiff: return "TIFF";
    case Format::Jpeg: return "JPEG";
    case Format::Png: return "PNG";
    default: return "";
    }
}

bool ReadWholeFile(const char* fileName, std::vector<uint8_t>* out) {
    if (!fileName || !*fileName) return false;
    FILE* f = std::fopen(fileName, "rb");
    if (!f) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
    ok = ok && size >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        out->resize(static_cast<size_t>(size));
        ok = std::fread(out->data(), 1, out->size(), f) == out->size();
    }
    std::fclose(f);
    return ok;
}

bool WriteWholeFile(const char* fileName, const std::vector<uint8_t>& bytes) {
    if (!fileName || !*fileName) return false;
    FILE* f = std::fopen(fileName, "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok) std::remove(fileName);
    return ok;
}

bool DecodeBmp(const uint8_t* data, size_t length, Image* out) {
    // Uncompressed files are read here; compressed ones through the imaging component.
    if (length > 14 && DibToImage(data + 14, length - 14, out)) {
        // The file states its resolution per metre; our pictures carry dots per inch.
        out->dpiX *= 0.0254;
        out->dpiY *= 0.0254;
        return true;
    }
    return WicDecode(Format::Bmp, data, length, out);
}

std::vector<uint8_t> EncodeBmp(const Image& image, int32_t bits) {
    std::vector<uint8_t> dib = ImageToDib(image, bits);
    // A BMP file states metres where our DIBs carry dots per inch.
    ovlddib::Put32(&dib[24], static_cast<uint32_t>(image.dpiX / 0.0254 + 0.5));
    ovlddib::Put32(&dib[28], static_cast<uint32_t>(image.dpiY / 0.0254 + 0.5));
    const size_t colours = bits <= 8 ? size_t{1} << bits : 0;
    std::vector<uint8_t> file(14 + dib.size());
    file[0] = 'B';
    file[1] = 'M';
    ovlddib::Put32(&file[2], static_cast<uint32_t>(file.size()));
    ovlddib::Put32(&file[10], static_cast<uint32_t>(14 + 40 + 4 * colours));
    std::memcpy(&file[14], dib.data(), dib.size());
    return file;
}

bool Decode(Format f, const uint8_t* data, size_t length, Image* out) {
    if (Identify(data, length) != f) return false;
    if (f == Format::Bmp) return DecodeBmp(data, length, out);
    if (f == Format::Pcx) return DecodePcx(data, length, out);
    return WicDecode(f, data, length, out);
}

bool Encode(Format f, const Image& image, int32_t bits, int32_t quality, std::vector<uint8_t>* out) {
    if (image.width <= 0 || image.height <= 0) return false;
    if (f == Format::Bmp) *out = EncodeBmp(image, bits);
    else if (f == Format::Pcx) *out = EncodePcx(image, bits);
    else if (f == Format::Jpeg) *out = EncodeJpeg(image, quality);
    else return WicEncode(f, image, bits, out);
    return true;
}

}  // namespace ovld
