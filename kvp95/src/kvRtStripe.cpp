// Stripe ray tracing: one trace split into ranges of rows, so that several processes can trace
// one image. The host prepares the trace, hands out ranges pass by pass, and puts the traced
// rows (packed R, G, B bytes) back into its image; the ranges are traced here by the calling
// thread and the workers, as whole images are.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "kvrtdriver.h"

namespace kvrtstripe {
struct Stripe {
    bool active = false;
    bool prepared = false;  // false after an initialisation that found nothing to trace
    std::unique_ptr<kvrt::Trace> tr;
    RamStruct* fz = nullptr;
    int step = 0;
    int lastRow = -1;
    int64_t done = 0, total = 0;
};
Stripe g_stripe;
int g_lastSoft = 0;

void End(Stripe& st) {
    if (st.prepared && st.tr) kvrt::FinishTrace(st.tr.get(), st.fz);
    st.tr.reset();
    st.active = st.prepared = false;
    st.fz = nullptr;
}

int Spacing(unsigned step) { return step ? static_cast<int>(step) : 1; }

// Pixels a row slot holds: one per traced column of the range's spacing.
size_t SlotPixels(const kvrt::Trace* tr, unsigned step) {
    const int s = Spacing(step);
    return static_cast<size_t>((tr->width + s - 1) / s);
}

struct Range {
    int start, count, step, last;
    uint8_t* lines;
    size_t slot;  // bytes per row slot
};

// Traces one row of the range into its slot; false on abort.
bool StripeRow(kvrt::Trace* tr, int index, const Range& rg, int row, Stripe& st) {
    const int s = Spacing(rg.step);
    uint8_t* out = rg.lines + static_cast<size_t>((row - rg.start) / s) * rg.slot;
    const uint32_t* items = tr->items + static_cast<size_t>(tr->vpY + row) * tr->item.width + tr->vpX;
    for (int x = 0; x < tr->width; x += s) {
        if (index == 0 && kvrt::CheckAbort(tr, st.done, st.total, 32)) tr->abort = true;
        if (tr->abort) return false;
        if (!kvrt::InPass(rg.step, row, x)) continue;
        kvrt::Pixel(tr->scene, &tr->th[index], tr->vpX + x, tr->vpY + row, items[x], out);
        out += 3;
        if (index == 0) ++st.done;
    }
    return true;
}

void RangeThread(kvrt::Trace* tr, int index, void* arg) {
    const Range& rg = *static_cast<const Range*>(arg);
    const int s = Spacing(rg.step);
    if (index != 0) {
        for (int row; (row = kvrt::NextRow(tr, s)) <= rg.last;)
            if (!StripeRow(tr, index, rg, row, g_stripe)) return;
        return;
    }
    int row = rg.start;
    while (row <= rg.last) {
        if (!StripeRow(tr, 0, rg, row, g_stripe)) return;
        const int next = kvrt::NextRow(tr, s);
        const int skipped = std::min(next, rg.last + s) - row - s;
        if (skipped > 0) g_stripe.done += static_cast<int64_t>(tr->width / s) * (skipped / s);
        row = next;
    }
}

bool StepValid(unsigned step) {
    return step == 0 || (step <= 32 && (step & (step - 1)) == 0);
}
}  // namespace kvrtstripe

namespace kvrt {
void RememberSoftShadows(int soft) { kvrtstripe::g_lastSoft = soft; }
}  // namespace kvrt

OVVISU_API int kvInitStripeRayTraceIObjRoomLists(kvdrawtyp* view, RamStruct* fz,
                                                 kvRayTraceProgressFunc progress,
                                                 kvRayTraceRowFunc rowfn, kvIObjList iobjs,
                                                 kvIObjList rooms, kvworldtyp* bgworld,
                                                 int markedshadows, int shadows,
                                                 int reflections, int refraction, int markedrule,
                                                 kvsunmoontyp* sunmoon) {
    kvrtstripe::Stripe& st = kvrtstripe::g_stripe;
    if (st.active) {
        kvrtstripe::End(st);
        return 0;
    }
    try {
        st.tr = std::make_unique<kvrt::Trace>();
    } catch (const std::bad_alloc&) {
        return 0;
    }
    st.active = true;
    st.fz = fz;
    const int prep = kvrt::PrepareTrace(st.tr.get(), view, fz, progress, rowfn, iobjs, rooms, bgworld,
                                        markedshadows, shadows, reflections, refraction, markedrule,
                                        kvrtstripe::g_lastSoft, sunmoon);
    if (prep == 0) {
        kvrtstripe::End(st);
        return 0;
    }
    st.prepared = prep == 1;
    st.step = rowfn ? 32 : 0;
    st.lastRow = -1;
    st.done = 0;
    st.total = st.prepared ? static_cast<int64_t>(st.tr->width) * st.tr->height : 0;
    return 1;
}

OVVISU_API int kvStripeRayTraceGetLinesToRaytrace(unsigned count, unsigned* start, unsigned* n,
                                                  unsigned* step) {
    unsigned s0 = 0, n0 = 0, b0 = 0;
    kvrtstripe::Stripe& st = kvrtstripe::g_stripe;
    if (st.active && st.prepared && count > 0) {
        const int height = st.tr->height;
        int b = st.step, first = 0;
        bool more = true;
        if (st.lastRow < height - 1) {
            first = st.lastRow + 1;
        } else if (b <= 1) {
            more = false;  // single pass done, or the pass of step 1 done
        } else {
            b /= 2;
            st.step = b;
        }
        if (more) {
            const int e = b ? b : 1;
            int64_t c = count;
            if (first + c * e >= height + e - 1) c = (height + e - first - 1) / e;
            st.lastRow = static_cast<int>(first + e * c - 1);
            s0 = static_cast<unsigned>(first);
            n0 = static_cast<unsigned>(c);
            b0 = static_cast<unsigned>(b);
        }
    }
    if (start) *start = s0;
    if (n) *n = n0;
    if (step) *step = b0;
    return 1;
}

OVVISU_API int kvStripeRayTraceRaytraceLines(unsigned start, unsigned count, unsigned step,
                                             char** lines, int* len) {
    if (lines) *lines = nullptr;
    if (len) *len = 0;
    kvrtstripe::Stripe& st = kvrtstripe::g_stripe;
    if (!st.active || !st.prepared || !lines || !len || !kvrtstripe::StepValid(step)) return 0;
    kvrt::Trace* tr = st.tr.get();
    const int s = kvrtstripe::Spacing(step);
    if (count == 0 || start >= static_cast<unsigned>(tr->height)) return 0;
    const size_t slot = kvrtstripe::SlotPixels(tr, step) * 3;
    const size_t bytes = slot * count;
    auto* buf = static_cast<uint8_t*>(std::calloc(bytes ? bytes : 1, 1));
    if (!buf) return 0;
    kvrtstripe::Range rg{static_cast<int>(start), static_cast<int>(count), static_cast<int>(step),
                         std::min(tr->height - 1, static_cast<int>(start) + s * (static_cast<int>(count) - 1)),
                         buf, slot};
    tr->nextRow = static_cast<int>(start);
    tr->abort = false;
    kvrt::RunThreads(tr->threads, &kvrtstripe::RangeThread, tr, &rg);
    if (tr->abort) {
        std::free(buf);
        kvrtstripe::End(st);
        return 1;
    }
    *lines = reinterpret_cast<char*>(buf);
    *len = static_cast<int>(bytes);
    return 1;
}

OVVISU_API int kvStripeRayTracePutRaytracedLinesSized(unsigned start, unsigned count,
                                                      unsigned step, const char* lines,
                                                      int len, int nocount) {
    kvrtstripe::Stripe& st = kvrtstripe::g_stripe;
    if (!st.active || !st.prepared || !lines || !kvrtstripe::StepValid(step) || count == 0) return 0;
    kvrt::Trace* tr = st.tr.get();
    const int s = kvrtstripe::Spacing(step);
    const int64_t lastRow = static_cast<int64_t>(start) + static_cast<int64_t>(s) * (count - 1);
    if (lastRow >= tr->height) return 0;
    const size_t slot = kvrtstripe::SlotPixels(tr, step) * 3;
    if (len < 0 || static_cast<uint64_t>(len) < slot * count) return 0;
    std::vector<uint8_t> row(static_cast<size_t>(tr->width) * 3);
    const auto* in = reinterpret_cast<const uint8_t*>(lines);
    for (unsigned k = 0; k < count; ++k) {
        const int d = static_cast<int>(start) + s * static_cast<int>(k);
        const uint8_t* packed = in + slot * k;
        if (step == 0) {
            kvrt::PutRow(tr, d, packed, 0, true);
            if (!nocount) st.done += tr->width;
            continue;
        }
        // One packed pixel covers a block of s pixels; blocks not traced in this pass keep
        // what earlier passes put into the image.
        for (int x0 = 0; x0 < tr->width; x0 += s) {
            const int x1 = std::min(x0 + s, tr->width);
            if (kvrt::InPass(s, d, x0)) {
                for (int i = x0; i < x1; ++i) std::memcpy(&row[3 * i], packed, 3);
                packed += 3;
                if (!nocount) ++st.done;
            } else {
                for (int i = x0; i < x1; ++i) kvrt::ReadPixel(tr, i, d, &row[3 * i]);
            }
        }
        kvrt::PutRow(tr, d, row.data(), s, true);
    }
    return 1;
}

OVVISU_API int kvStripeRayTracePutRaytracedLines(unsigned start, unsigned count, unsigned step,
                                                 const char* lines, int nocount) {
    kvrtstripe::Stripe& st = kvrtstripe::g_stripe;
    if (!st.active || !st.prepared) return 0;
    const size_t bytes = kvrtstripe::SlotPixels(st.tr.get(), step) * 3 * count;
    return kvStripeRayTracePutRaytracedLinesSized(start, count, step, lines,
                                                  static_cast<int>(std::min<size_t>(bytes, 0x7FFFFFFF)), nocount);
}

OVVISU_API int kvStripeRayTraceFreeGotLines(char** lines) {
    if (lines) {
        std::free(*lines);
        *lines = nullptr;
    }
    return 1;
}

OVVISU_API int kvExitStripeRayTrace(void) {
    kvrtstripe::Stripe& st = kvrtstripe::g_stripe;
    if (!st.active) return 0;
    kvrtstripe::End(st);
    return 1;
}
