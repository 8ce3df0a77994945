// Shapes: screen regions as short lists of rectangles with their bounding rectangle. Adding a
// rectangle cuts or joins the rectangles it touches so that blits copy little twice.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "kvcore.h"
#include "kvdraw.h"

namespace {
bool Empty(const kvshapenodetyp* n) { return n->x1 <= n->x0 || n->y1 <= n->y0; }

// Appends a node when it is not empty; false when memory runs out.
bool AppendShape(kvshapetyp* s, int32_t l, int32_t o, int32_t m, int32_t t) {
    if (m <= l || t <= o) return true;
    kvshapenodetyp* n = kvNew<kvshapenodetyp>();
    if (!n) return false;
    *n = {l, o, m, t, nullptr};
    if (s->last) s->last->next = n; else s->first = n;
    s->last = n;
    ++s->count;
    return true;
}

void GrowBounds(recttyp& r, int32_t a, int32_t b, int32_t c, int32_t d) {
    if (a < r.x) { r.w += r.x - a; r.x = a; }
    if (c < r.y) { r.h += r.y - c; r.y = c; }
    if (b > r.x + r.w) r.w = b - r.x;
    if (d > r.y + r.h) r.h = d - r.y;
}

uint32_t Code(const kvshapenodetyp* n, int32_t x, int32_t y) {
    return (x >= n->x0 ? 1u : 0) | (x <= n->x1 ? 2u : 0) | (y >= n->y0 ? 4u : 0) |
           (y <= n->y1 ? 8u : 0);
}

bool Within(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

void UnlinkShape(kvshapetyp* s, kvshapenodetyp* prev, kvshapenodetyp* n) {
    if (prev) prev->next = n->next; else s->first = n->next;
    if (s->last == n) s->last = prev;
    --s->count;
    std::free(n);
}
}  // namespace

OVVISU_API int kvNewShape(kvshapetyp** out) {
    if (!out) return 0;
    *out = kvNew<kvshapetyp>();
    return *out ? 1 : 0;
}

OVVISU_API int kvClearShape(kvshapetyp* shape) {
    if (!shape) return 1;
    for (kvshapenodetyp* n = shape->first; n;) {
        kvshapenodetyp* next = n->next;
        std::free(n);
        n = next;
    }
    *shape = kvshapetyp{};
    return 1;
}

OVVISU_API int kvDelShape(kvshapetyp** shape) {
    if (!shape || !*shape) return 1;
    kvClearShape(*shape);
    std::free(*shape);
    *shape = nullptr;
    return 1;
}

OVVISU_API int kvCombineShapes(kvshapetyp* source, kvshapetyp* target) {
    if (!source || !target) return 1;
    // The source's nodes as they are now: adding to a target that is the source itself must
    // not walk the nodes it appends.
    const kvshapenodetyp* last = source->last;
    for (const kvshapenodetyp* n = source->first; n; n = n->next) {
        recttyp r{n->x0, n->y0, n->x1 - n->x0, n->y1 - n->y0};
        kvAddRecToShape(&r, target);
        if (n == last) break;
    }
    return 1;
}

// A blit of a rectangle costs about as much as 10,000 pixels: the bounding rectangle is copied
// whole when the rectangles one by one would cost more. In 64 bits, so large screens do not
// wrap the sums.
OVVISU_API int kvShapeUseBounds(const kvshapetyp* shape) {
    if (!shape || shape->count < 2) return 1;
    int64_t area = 0;
    for (const kvshapenodetyp* n = shape->first; n; n = n->next)
        area += static_cast<int64_t>(std::max(0, n->x1 - n->x0)) * std::max(0, n->y1 - n->y0);
    const int64_t bounds = static_cast<int64_t>(shape->bounds.w) * shape->bounds.h;
    return static_cast<int64_t>(shape->count) * 10000 + area > bounds + 10000 ? 1 : 0;
}

OVVISU_API int kvAddRecToShape(recttyp* rect, kvshapetyp* s) {
    if (!rect || !s) return 0;
    int32_t a = rect->x, b = rect->x + rect->w, c = rect->y, d = rect->y + rect->h;
    if (b <= a || d <= c) return 1;
    if (!s->first) {
        if (!AppendShape(s, a, c, b, d)) return 0;
        s->bounds = *rect;
        return 1;
    }
    const recttyp old = s->bounds;
    GrowBounds(s->bounds, a, b, c, d);
    if (a > old.x + old.w || c > old.y + old.h || b < old.x || d < old.y)
        return AppendShape(s, a, c, b, d) ? 1 : 0;

    kvshapenodetyp* const walkLast = s->last;
    kvshapenodetyp* prev = nullptr;
    for (kvshapenodetyp* n = s->first; n;) {
        const bool lastOfWalk = n == walkLast;
        kvshapenodetyp* next = n->next;
        if (Empty(n)) {
            if (lastOfWalk) break;
            prev = n; n = next;
            continue;
        }
        const int32_t l = n->x0, o = n->y0, m = n->x1, t = n->y1;
        const uint32_t TL = Code(n, a, c), BL = Code(n, a, d), BR = Code(n, b, d),
                       TR = Code(n, b, c);
        const bool tl = TL == 15, bl = BL == 15, br = BR == 15, tr = TR == 15;
        bool ok = true;
        if (tl && bl && br && tr) return 1;
        if ((TL | BL | BR | TR) != 15) {
            // no contact
        } else if (TL == 10 && BL == 6 && BR == 5 && TR == 9) {
            if (lastOfWalk) {
                *n = {a, c, b, d, n->next};
                return 1;
            }
            UnlinkShape(s, prev, n);
            n = next;
            continue;
        } else if (tl && !bl && !br && !tr) {
            n->y1 = c; ok = AppendShape(s, l, c, a, t);
        } else if (bl && !tl && !br && !tr) {
            n->x1 = a; n->y1 = d; ok = AppendShape(s, l, d, m, t);
        } else if (br && !tl && !bl && !tr) {
            n->x0 = b; n->y1 = d; ok = AppendShape(s, l, d, m, t);
        } else if (tr && !tl && !bl && !br) {
            n->y1 = c; ok = AppendShape(s, b, c, m, t);
        } else if (tl && bl) {
            n->y1 = c; ok = AppendShape(s, l, d, m, t); a = l;
        } else if (bl && br) {
            n->x1 = a; ok = AppendShape(s, b, o, m, t); d = t;
        } else if (br && tr) {
            n->y1 = c; ok = AppendShape(s, l, d, m, t); b = m;
        } else if (tl && tr) {
            n->x1 = a; ok = AppendShape(s, b, o, m, t); c = o;
        } else if (Within(a, l, m)) {
            n->x1 = a;
            if (Within(b, l, m)) ok = AppendShape(s, b, o, m, t);
        } else if (Within(c, o, t)) {
            n->y1 = c;
            if (Within(d, o, t)) ok = AppendShape(s, l, d, m, t);
        } else if (Within(b, l, m)) {
            n->x0 = b;
        } else if (Within(d, o, t)) {
            n->y0 = d;
        }
        if (!ok) return 0;
        if (lastOfWalk) break;
        prev = n;
        n = next;
    }
    return AppendShape(s, a, c, b, d) ? 1 : 0;
}
