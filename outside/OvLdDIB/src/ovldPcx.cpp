// PCX: run-length coded rows of one or more colour planes. Read: 1 bit in 1 or 4 planes, 8
// bits in 1 plane (table at the end of the file) or 3 planes (red, green, blue). Written: 24
// bits as 3 planes, 8 bits with the end table, 4 bits as 4 planes of 1 bit, 1 bit as 1 plane.
#include <cstring>

#include "ovldImage.h"

namespace ovldpcx {
constexpr size_t kHeader = 128;
constexpr size_t kEndTable = 769;  // marker 12 and 256 entries of red, green, blue

uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
void Put16(uint8_t* p, int v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
uint32_t Rgb(const uint8_t* p) { return static_cast<uint32_t>(p[0]) << 16 | p[1] << 8 | p[2]; }

// Expands the run-length coded data into exactly n bytes; false when it ends too soon.
bool Unpack(const uint8_t* src, size_t length, std::vector<uint8_t>* out, size_t n) {
    out->resize(n);
    size_t at = 0, i = 0;
    while (at < n) {
        if (i >= length) return false;
        uint8_t b = src[i++];
        size_t count = 1;
        if ((b & 0xC0) == 0xC0) {
            if (i >= length) return false;
            count = b & 0x3F;
            b = src[i++];
        }
        for (; count && at < n; --count) (*out)[at++] = b;
    }
    return true;
}

// One plane line coded in runs of at most 63; bytes with both top bits set always go as runs.
void PackLine(const uint8_t* line, size_t n, std::vector<uint8_t>* out) {
    for (size_t i = 0; i < n;) {
        size_t run = 1;
        while (i + run < n && run < 63 && line[i + run] == line[i]) ++run;
        if (run > 1 || (line[i] & 0xC0) == 0xC0) out->push_back(static_cast<uint8_t>(0xC0 | run));
        out->push_back(line[i]);
        i += run;
    }
}
}  // namespace ovldpcx

namespace ovld {

bool DecodePcx(const uint8_t* d, size_t length, Image* out) {
    using namespace ovldpcx;
    if (length < kHeader || d[0] != 0x0A || d[2] != 1) return false;
    const int bits = d[3], planes = d[65], perLine = Get16(d + 66);
    const int64_t w = int64_t{Get16(d + 8)} - Get16(d + 4) + 1, h = int64_t{Get16(d + 10)} - Get16(d + 6) + 1;
    const bool mono = bits == 1 && planes == 1, ega = bits == 1 && planes == 4;
    const bool indexed = bits == 8 && planes == 1, rgb = bits == 8 && planes == 3;
    if (!(mono || ega || indexed || rgb) || w <= 0 || h <= 0 || w * h > (int64_t{1} << 28)) return false;
    if (perLine < (w * bits + 7) / 8) return false;
    const size_t lineBytes = static_cast<size_t>(perLine) * planes;
    const size_t dataEnd = indexed ? length - (length >= kHeader + kEndTable ? kEndTable : 0) : length;
    if (indexed && (length < kHeader + kEndTable || d[length - kEndTable] != 12)) return false;
    std::vector<uint8_t> raw;
    if (!Unpack(d + kHeader, dataEnd - kHeader, &raw, lineBytes * static_cast<size_t>(h))) return false;
    uint32_t table[256] = {};
    if (indexed)
        for (int i = 0; i < 256; ++i) table[i] = Rgb(d + length - 768 + 3 * i);
    else if (ega)
        for (int i = 0; i < 16; ++i) table[i] = Rgb(d + 16 + 3 * i);
    else if (Rgb(d + 16) != Rgb(d + 19))
        table[0] = Rgb(d + 16), table[1] = Rgb(d + 19);  // a two-colour table written with the picture
    else
        table[1] = 0xFFFFFF;
    out->width = static_cast<int32_t>(w);
    out->height = static_cast<int32_t>(h);
    out->ownBits = rgb ? 24 : indexed ? 8 : ega ? 4 : 1;
    out->dpiX = Get16(d + 12);
    out->dpiY = Get16(d + 14);
    out->pixels.assign(static_cast<size_t>(w * h), 0);
    for (int64_t y = 0; y < h; ++y) {
        const uint8_t* line = &raw[lineBytes * y];
        uint32_t* dst = &out->pixels[static_cast<size_t>(y * w)];
        for (int64_t x = 0; x < w; ++x) {
            if (rgb) {
                dst[x] = static_cast<uint32_t>(line[x]) << 16 | line[perLine + x] << 8 | line[2 * perLine + x];
                continue;
            }
            int index = 0;
            if (indexed) index = line[x];
            else
                for (int p = 0; p < planes; ++p) index |= ((line[p * perLine + x / 8] >> (7 - (x & 7))) & 1) << p;
            dst[x] = table[index];
        }
    }
    return true;
}

std::vector<uint8_t> EncodePcx(const Image& image, int32_t bits) {
    using namespace ovldpcx;
    const int planes = bits == 24 ? 3 : bits == 4 ? 4 : 1, planeBits = bits == 24 || bits == 8 ? 8 : 1;
    const int w = image.width, h = image.height;
    const int perLine = (((w * planeBits + 7) / 8) + 1) & ~1;  // plane lines hold an even count
    std::vector<uint8_t> file(kHeader, 0);
    file[0] = 0x0A;
    file[1] = 5;
    file[2] = 1;
    file[3] = static_cast<uint8_t>(planeBits);
    Put16(&file[8], w - 1);
    Put16(&file[10], h - 1);
    Put16(&file[12], static_cast<int>(image.dpiX + 0.5));
    Put16(&file[14], static_cast<int>(image.dpiY + 0.5));
    file[65] = static_cast<uint8_t>(planes);
    Put16(&file[66], perLine);
    Put16(&file[68], 1);
    Indexed reduced;
    if (bits != 24) reduced = Reduce(image, bits);
    if (bits == 4 || bits == 1)
        for (size_t i = 0; i < reduced.table.size(); ++i) {
            file[16 + 3 * i] = static_cast<uint8_t>(reduced.table[i] >> 16);
            file[17 + 3 * i] = static_cast<uint8_t>(reduced.table[i] >> 8);
            file[18 + 3 * i] = static_cast<uint8_t>(reduced.table[i]);
        }
    std::vector<uint8_t> line(static_cast<size_t>(perLine));
    for (int y = 0; y < h; ++y) {
        const size_t at = static_cast<size_t>(y) * w;
        for (int p = 0; p < planes; ++p) {
            std::fill(line.begin(), line.end(), 0);
            for (int x = 0; x < w; ++x) {
                if (bits == 24) line[x] = static_cast<uint8_t>(image.pixels[at + x] >> (16 - 8 * p));
                else if (bits == 8) line[x] = reduced.index[at + x];
                else line[x / 8] |= static_cast<uint8_t>(((reduced.index[at + x] >> p) & 1) << (7 - (x & 7)));
            }
            PackLine(line.data(), line.size(), &file);
        }
    }
    if (bits == 8) {
        file.push_back(12);
        for (int i = 0; i < 256; ++i) {
            const uint32_t c = i < static_cast<int>(reduced.table.size()) ? reduced.table[i] : 0;
            file.push_back(static_cast<uint8_t>(c >> 16));
            file.push_back(static_cast<uint8_t>(c >> 8));
            file.push_back(static_cast<uint8_t>(c));
        }
    }
    return file;
}

}  // namespace ovld
