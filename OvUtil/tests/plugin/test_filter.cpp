// A small 64-bit filter plug-in for the host's tests: it inverts the colour planes of the
// image in bands of 16 rows, asking for rectangles that reach past the image's right edge,
// reports progress, honours abort, and counts the selector calls it gets.
#include <cstdint>
#include <cstring>

#include "image_filter_record.h"

using namespace ovfilter;

namespace {

struct Stats {
    int32_t parameters, prepare, start, continues, finish;
    int32_t hostSigOk, imageMode, width, height, maxSpace, depth;
    int32_t parametersSeen;  // the parameters handle's value when prepare ran
};
Stats g_stats;

constexpr int16_t kBand = 16;
constexpr int16_t kOverhang = 5;
constexpr int16_t kUserCancelled = -128;

void SetBand(FilterRecord* r, int16_t top) {
    if (top >= r->filterRect.bottom) {
        r->inRect = r->outRect = PSRect{0, 0, 0, 0};
        return;
    }
    const int16_t bottom = top + kBand;
    r->inRect = r->outRect = PSRect{top, 0, bottom, int16_t(r->filterRect.right + kOverhang)};
    r->inLoPlane = r->outLoPlane = 0;
    r->inHiPlane = r->outHiPlane = 2;
}

int16_t Continue(FilterRecord* r) {
    if (r->abortProc()) return kUserCancelled;
    const int planes = r->inHiPlane - r->inLoPlane + 1;
    const int rows = r->inRect.bottom - r->inRect.top;
    const int cols = r->inRect.right - r->inRect.left;
    const auto* in = static_cast<const uint8_t*>(r->inData);
    auto* out = static_cast<uint8_t*>(r->outData);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols * planes; ++x)
            out[y * r->outRowBytes + x] = uint8_t(255 - in[y * r->inRowBytes + x]);
    r->progressProc(r->inRect.bottom, r->filterRect.bottom);
    SetBand(r, r->inRect.bottom);
    return 0;
}

}  // namespace

extern "C" __declspec(dllexport) const Stats* TestFilterStats() { return &g_stats; }
extern "C" __declspec(dllexport) void TestFilterReset() { std::memset(&g_stats, 0, sizeof(g_stats)); }

extern "C" __declspec(dllexport) void PluginMain(int16_t selector, FilterRecord* r,
                                                 intptr_t* data, int16_t* result) {
    *result = 0;
    switch (selector) {
        case kSelectorParameters: {
            ++g_stats.parameters;
            r->parameters = r->handleProcs->newProc(4);
            auto* p = static_cast<int32_t*>(r->handleProcs->lockProc(r->parameters, 0));
            *p = 4711;
            *data = 1;
            break;
        }
        case kSelectorPrepare: {
            ++g_stats.prepare;
            auto* p = static_cast<int32_t*>(r->handleProcs->lockProc(r->parameters, 0));
            g_stats.parametersSeen = p ? *p : 0;
            break;
        }
        case kSelectorStart:
            ++g_stats.start;
            g_stats.hostSigOk = std::memcmp(&r->hostSig, "ORBI", 4) == 0;
            g_stats.imageMode = r->imageMode;
            g_stats.width = r->imageSize.h;
            g_stats.height = r->imageSize.v;
            g_stats.maxSpace = r->maxSpace;
            g_stats.depth = r->depth;
            SetBand(r, 0);
            break;
        case kSelectorContinue:
            ++g_stats.continues;
            *result = Continue(r);
            break;
        case kSelectorFinish:
            ++g_stats.finish;
            break;
        default:
            break;
    }
}
