// A small 64-bit filter plug-in for the host's tests: it inverts the colour planes of the
// image in bands of 16 rows, asking for rectangles that reach past the image's right edge,
// reports progress, honours abort, and counts the selector calls it gets.
#include <windows.h>

#include <cstdint>
#include <cstring>

#include "image_filter_record.h"

using ovfilter::BufferID;
using ovfilter::FilterRecord;
using ovfilter::Handle;
using ovfilter::HandleProcs;
using ovfilter::PSPixelMap;
using ovfilter::PSRect;
using ovfilter::PSVRect;
using ovfilter::kSelectorContinue;
using ovfilter::kSelectorFinish;
using ovfilter::kSelectorParameters;
using ovfilter::kSelectorPrepare;
using ovfilter::kSelectorStart;

namespace {

struct Stats {
    int32_t parameters, prepare, start, continues, finish;
    int32_t hostSigOk, imageMode, width, height, maxSpace, depth;
    int32_t parametersSeen;  // the parameters handle's value when prepare ran
    int32_t buffersOk, handlesOk, globalsOk, displayNullError;
    uint32_t displayed[2];   // two pixels shown through the display procedure, 0x00RRGGBB
    int32_t platformDataSet;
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

// The host's suites and procedures, as a plug-in calls them while it prepares.
void CheckSuites(FilterRecord* r) {
    BufferID id = nullptr;
    g_stats.buffersOk = r->bufferProcs->allocateProc(64, &id) == 0 && id &&
                        r->bufferProcs->lockProc(id, 0) == id &&
                        r->bufferProcs->spaceProc() == 100000000;
    if (id) {
        std::memset(r->bufferProcs->lockProc(id, 0), 1, 64);
        r->bufferProcs->unlockProc(id);
        r->bufferProcs->freeProc(id);
    }

    HandleProcs* h = r->handleProcs;
    Handle handle = h->newProc(10);
    bool ok = handle && h->getSizeProc(handle) == 10 && h->setSizeProc(handle, 5000) == 0 &&
              h->getSizeProc(handle) == 5000;
    if (ok) {
        auto* p = static_cast<char*>(h->lockProc(handle, 0));
        ok = p == *handle;
        std::memset(p, 2, 5000);
        h->unlockProc(handle);
    }
    if (handle) h->disposeProc(handle);
    g_stats.handlesOk = ok;

    // A plug-in's own global memory, given directly and through a word that holds it.
    HGLOBAL global = ::GlobalAlloc(GMEM_MOVEABLE, 32);
    auto asHandle = reinterpret_cast<Handle>(global);
    bool gok = h->getSizeProc(asHandle) >= 32 && h->lockProc(asHandle, 0) != nullptr;
    h->unlockProc(asHandle);
    HGLOBAL inner = ::GlobalAlloc(GMEM_FIXED, 16);
    char* word = static_cast<char*>(inner);
    auto viaWord = reinterpret_cast<Handle>(&word);
    gok = gok && h->getSizeProc(viaWord) >= 16 && h->setSizeProc(viaWord, 4096) == 0 &&
          h->getSizeProc(viaWord) >= 4096;
    h->disposeProc(viaWord);
    h->disposeRegularHandleProc(asHandle);
    g_stats.globalsOk = gok;

    // Two RGB pixels at (1, 0) and (2, 0) of a 3 x 1 interleaved map, shown at (5, 3).
    uint8_t rgb[9] = {0, 0, 0, 0x11, 0x22, 0x33, 0xAA, 0xBB, 0xCC};
    PSPixelMap map{};
    map.version = 1;
    map.bounds = PSVRect{0, 0, 1, 3};
    map.imageMode = 3;
    map.rowBytes = 9;
    map.colBytes = 3;
    map.planeBytes = 1;
    map.baseAddr = rgb;
    const PSVRect rect{0, 1, 1, 3};
    g_stats.displayNullError = r->displayPixels(&map, &rect, 3, 5, nullptr);
    HDC dc = ::CreateCompatibleDC(nullptr);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), 10, -10, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    uint32_t* bits = nullptr;
    HBITMAP target = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0);
    HGDIOBJ old = ::SelectObject(dc, target);
    r->displayPixels(&map, &rect, 3, 5, dc);
    ::GdiFlush();
    g_stats.displayed[0] = bits[3 * 10 + 5] & 0xFFFFFF;
    g_stats.displayed[1] = bits[3 * 10 + 6] & 0xFFFFFF;
    ::SelectObject(dc, old);
    ::DeleteObject(target);
    ::DeleteDC(dc);
    g_stats.platformDataSet = r->platformData != nullptr;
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
            CheckSuites(r);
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
