// The edge-smoothing filter: colour steps along rows and then columns are blended over the
// length of the staircase they belong to, in place. And the filtered shrink beside it.
#include <cstdint>
#include <cstdlib>

#include "kvdraw.h"
#include "kvpicture.h"

namespace kvedgefilter {
constexpr int kThreshold = 20;

struct Rgb {
    int c[3];
};

// One pixel format: reading a pixel into three channels and writing them back.
struct Format32 {
    using Pixel = uint32_t;
    static Rgb Get(Pixel p) { return {{static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF), static_cast<int>(p & 0xFF)}}; }
    static Pixel Put(const Rgb& v) {
        return static_cast<uint32_t>(v.c[0]) << 16 | static_cast<uint32_t>(v.c[1]) << 8 | static_cast<uint32_t>(v.c[2]);
    }
};
struct Format555 {
    using Pixel = uint16_t;
    static Rgb Get(Pixel p) { return {{(p >> 7) & 0xF8, (p >> 2) & 0xF8, (p & 0x1F) << 3}}; }
    static Pixel Put(const Rgb& v) {
        return static_cast<uint16_t>((v.c[0] >> 3) << 10 | (v.c[1] >> 3) << 5 | (v.c[2] >> 3));
    }
};
struct Format565 {
    using Pixel = uint16_t;
    static Rgb Get(Pixel p) { return {{p >> 11, (p >> 5) & 0x3F, p & 0x1F}}; }
    static Pixel Put(const Rgb& v) { return static_cast<uint16_t>(v.c[0] << 11 | v.c[1] << 5 | v.c[2]); }
};

bool Differ(const Rgb& a, const Rgb& b) {
    for (int k = 0; k < 3; ++k)
        if (std::abs(a.c[k] - b.c[k]) > kThreshold) return true;
    return false;
}

int Distance(const Rgb& a, const Rgb& b) {
    return std::abs(a.c[0] - b.c[0]) + std::abs(a.c[1] - b.c[1]) + std::abs(a.c[2] - b.c[2]);
}

Rgb Mix(const Rgb& own, int ownWeight, const Rgb& other, int otherWeight, int total) {
    Rgb r;
    for (int k = 0; k < 3; ++k) r.c[k] = (ownWeight * own.c[k] + otherWeight * other.c[k]) / total;
    return r;
}

// Pixel access with the two passes' roles: "along" runs inside a line (row or column),
// "across" to the neighbouring line.
template <class F> struct Image {
    typename F::Pixel* px;
    int width, height, pitch;
    bool columns;  // pass 2: lines are columns
    int Lines() const { return columns ? width : height; }
    int Length() const { return columns ? height : width; }
    typename F::Pixel& At(int along, int line) {
        return columns ? px[static_cast<size_t>(along) * pitch + line] : px[static_cast<size_t>(line) * pitch + along];
    }
    Rgb Get(int along, int line) { return F::Get(At(along, line)); }
    void Set(int along, int line, const Rgb& v) { At(along, line) = F::Put(v); }
};

// One pass. Pass 1: lines are rows, the neighbour line "next" is row y + 1. Pass 2: lines are
// columns with next = column x + 1; walks there go to smaller rows first.
template <class F> void Pass(Image<F>& im) {
    const int lines = im.Lines(), len = im.Length();
    for (int line = 1; line <= lines - 2; ++line) {
        Rgb ref = im.Get(0, line);
        for (int a = 1; a <= len - 2; ++a) {
            const Rgb e = im.Get(a, line);
            if (!Differ(e, ref)) continue;
            const bool towardNext = Distance(e, im.Get(a, line + 1)) < Distance(e, im.Get(a, line - 1));
            if (towardNext && a > 1) {
                int k = 0;
                Rgb prev = e;
                for (int c = a - 1; c >= 0; --c) {
                    const Rgb q = im.Get(c, line + 1);
                    if (Differ(q, prev)) break;
                    ++k;
                    prev = q;
                }
                for (int m = 1; k >= 2 && m <= k - 1; ++m)
                    im.Set(a - m, line, Mix(im.Get(a - m, line), m, im.Get(a - m, line + 1), k - m, k));
            } else if (!towardNext && a < len - 2) {
                int l = 0;
                Rgb prev = ref;
                for (int c = a + 1; c <= len - 2; ++c) {
                    const Rgb q = im.Get(c, line + 1);
                    if (Differ(q, prev)) break;
                    ++l;
                    prev = q;
                }
                for (int m = 0; l >= 2 && m <= l - 2; ++m)
                    im.Set(a + m, line, Mix(im.Get(a + m, line), m + 1, im.Get(a + m, line + 1), l - 1 - m, l));
            }
            ref = e;
        }
    }
}

template <class F> void Filter(void* pixels, int width, int height, int pitch) {
    Image<F> rows{static_cast<typename F::Pixel*>(pixels), width, height, pitch, false};
    Pass(rows);
    Image<F> cols{static_cast<typename F::Pixel*>(pixels), width, height, pitch, true};
    Pass(cols);
}
}  // namespace kvedgefilter

void kvEdgeFilter(void* pixels, int32_t width, int32_t height, int32_t pitch, int format) {
    if (!pixels || width < 3 || height < 3) return;
    if (format == 32) kvedgefilter::Filter<kvedgefilter::Format32>(pixels, width, height, pitch);
    else if (format == 555) kvedgefilter::Filter<kvedgefilter::Format555>(pixels, width, height, pitch);
    else if (format == 565) kvedgefilter::Filter<kvedgefilter::Format565>(pixels, width, height, pitch);
}

OVVISU_API int kvDoFilter(RamStruct* buffer) {
    if (!buffer || !buffer->pixels) return 0;
    if (buffer->bytesPerPixel == 4) kvEdgeFilter(buffer->pixels, buffer->width, buffer->height, buffer->width, 32);
    else if (buffer->bytesPerPixel == 2) kvEdgeFilter(buffer->pixels, buffer->width, buffer->height, buffer->width, 555);
    else return 0;
    return 1;
}

OVVISU_API int kvFilterAndShrink(RamStruct* source, RamStruct* destination, int32_t rows, int32_t filter) {
    if (!source || !destination || !source->pixels || !destination->pixels) return 0;
    if (source->bytesPerPixel != destination->bytesPerPixel) return 0;
    if (source->bytesPerPixel != 2 && source->bytesPerPixel != 4) return 0;
    if (rows <= 0 || source->height < rows || source->width <= 0) return 0;
    const int32_t destRows = static_cast<int32_t>(
        static_cast<float>(destination->width) / static_cast<float>(source->width) * static_cast<float>(rows) + 0.5f);
    if (destRows > destination->height || destRows <= 0) return 0;
    const int32_t sourceHeight = source->height, destHeight = destination->height;
    source->height = rows;
    destination->height = destRows;
    if (filter) kvDoFilter(source);
    kvScaleFBuf(source->bytesPerPixel == 4, 0, source, destination);
    source->height = sourceHeight;
    destination->height = destHeight;
    return 1;
}
