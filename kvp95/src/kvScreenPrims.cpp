// Primitives drawn straight in buffer coordinates: filled circles (markers, snap points) and
// blocks of one buffer copied into a 16-bit frame + depth buffer at one depth (symbols).
#include <algorithm>
#include <cstdint>

#include "kvpicture.h"

namespace kvscreenprims {
uint16_t To555(uint32_t c) {
    return static_cast<uint16_t>((c >> 19 & 0x1F) << 10 | (c >> 11 & 0x1F) << 5 | (c >> 3 & 0x1F));
}

// One depth-tested span of the circle, clipped to the buffer; the depth plane stays.
void Span(RamStruct* b, int32_t row, int32_t x0, int32_t x1, uint32_t colour, int16_t depth) {
    if (row < 0 || row >= b->height) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, b->width - 1);
    const size_t base = static_cast<size_t>(row) * b->width;
    for (int32_t x = x0; x <= x1; ++x) {
        if (depth >= b->zValues[base + x]) continue;
        if (b->bytesPerPixel == 2) static_cast<uint16_t*>(b->pixels)[base + x] = static_cast<uint16_t>(colour);
        else static_cast<uint32_t*>(b->pixels)[base + x] = colour;
    }
}
}  // namespace kvscreenprims

OVVISU_API int kvDrawFilledCircleFZ(RamStruct* buffer, const vct3* centre, float radius, uint32_t colour) {
    using kvscreenprims::Span;
    if (!buffer || !centre || !buffer->pixels || !buffer->zValues) return 0;
    if (buffer->bytesPerPixel != 2 && buffer->bytesPerPixel != 4) return 1;
    if (centre->x + radius < 0 || centre->x - radius >= buffer->width || centre->y + radius < 0 ||
        centre->y - radius >= buffer->height)
        return 1;
    const uint32_t c = buffer->bytesPerPixel == 2 ? kvscreenprims::To555(colour) : colour;
    const int16_t depth = static_cast<int16_t>(centre->z);
    const int32_t cx = static_cast<int32_t>(centre->x), cy = static_cast<int32_t>(centre->y);
    int32_t r = static_cast<int32_t>(radius), d = 3 - 2 * r, i = 0;
    while (i < r) {
        Span(buffer, cy + i, cx - r, cx + r, c, depth);
        Span(buffer, cy - i, cx - r, cx + r, c, depth);
        Span(buffer, cy + r, cx - i, cx + i, c, depth);
        Span(buffer, cy - r, cx - i, cx + i, c, depth);
        if (d < 0) {
            d += 4 * i + 6;
        } else {
            d += 4 * (i - r) + 10;
            r -= 1;
        }
        i += 1;
    }
    if (i == r) {
        Span(buffer, cy + i, cx - r, cx + r, c, depth);
        Span(buffer, cy - i, cx - r, cx + r, c, depth);
    }
    return 1;
}

OVVISU_API int kvDrawFZFBuffer16(const RamStruct* source, RamStruct* destination, int32_t sourceX, int32_t sourceY,
                                 int32_t destinationX, int32_t destinationY, int32_t width, int32_t height,
                                 int32_t depth) {
    if (!source || !destination || !destination->zValues) return 0;
    if (!source->pixels || !destination->pixels || destination->bytesPerPixel != 2) return 1;
    auto* out = static_cast<uint16_t*>(destination->pixels);
    for (int32_t j = 0; j < height; ++j) {
        const int32_t sy = sourceY + j, dy = destinationY + j;
        if (sy < 0 || sy >= source->height || dy < 0 || dy >= destination->height) continue;
        for (int32_t i = 0; i < width; ++i) {
            const int32_t sx = sourceX + i, dx = destinationX + i;
            if (sx < 0 || sx >= source->width || dx < 0 || dx >= destination->width) continue;
            const size_t at = static_cast<size_t>(dy) * destination->width + dx;
            if (depth >= destination->zValues[at]) continue;
            const size_t from = static_cast<size_t>(sy) * source->width + sx;
            uint16_t p;
            if (source->bytesPerPixel == 2) {
                p = static_cast<const uint16_t*>(source->pixels)[from];
            } else if (source->bytesPerPixel == 4) {
                p = kvscreenprims::To555(static_cast<const uint32_t*>(source->pixels)[from]);
            } else {
                const uint8_t idx = static_cast<const uint8_t*>(source->pixels)[from];
                p = source->colours && idx < source->colourCount ? kvscreenprims::To555(source->colours[idx]) : 0;
            }
            out[at] = p;
        }
    }
    return 1;
}
