// The image-filter plug-in host: loads 64-bit ".8bf" filter modules, reads their PiPL, fills
// the filter record with the host's procedures and suites and drives the selectors over a
// 32-bit image (bytes blue, green, red, fourth; rows top-down).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "OvUtil.h"
#include "image_filter_record.h"

using ovfilter::BufferID;
using ovfilter::BufferProcs;
using ovfilter::FilterEntry;
using ovfilter::FilterRecord;
using ovfilter::Handle;
using ovfilter::HandleProcs;
using ovfilter::OSErr;
using ovfilter::PSPixelMap;
using ovfilter::PSPoint;
using ovfilter::PSRGBColor;
using ovfilter::PSRect;
using ovfilter::PSVRect;
using ovfilter::kKeyCategory;
using ovfilter::kKeyEntryWin64;
using ovfilter::kKeyEntryX64;
using ovfilter::kKeyKind;
using ovfilter::kKeyName;
using ovfilter::kKeyVersion;
using ovfilter::kKindFilter;
using ovfilter::kSelectorContinue;
using ovfilter::kSelectorFinish;
using ovfilter::kSelectorParameters;
using ovfilter::kSelectorPrepare;
using ovfilter::kSelectorStart;

// The filter object: one per loaded plug-in module.
class PSFilter_ {
public:
    explicit PSFilter_(const char* path);
    virtual ~PSFilter_();
    PSFilter_(const PSFilter_&) = delete;
    PSFilter_& operator=(const PSFilter_&) = delete;

    const uint8_t* source = nullptr;
    int32_t stride = 0;
    uint8_t* result = nullptr;
    AVProgressProc progress = nullptr;
    float done = 0.0f;
    void* userData = nullptr;
    bool cancelled = false;
    FilterRecord record{};
    intptr_t privateData = 0;
    HMODULE module = nullptr;
    FilterEntry entry = nullptr;
    bool prepared = false;
    bool found = false;
    Handle savedParameters = nullptr;
    char* category = nullptr;
    char* name = nullptr;
    PSRect pendingOutRect{};
    int16_t pendingOutLo = 0;
    int16_t pendingOutHi = 0;
    int32_t pendingOutRowBytes = 0;

    BufferProcs* bufferProcs = nullptr;
    HandleProcs* handleProcs = nullptr;
    int32_t error = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool ReadPiPLs();
    bool ReadPiPLResource(const uint8_t* data, size_t size);
    void Prepare();
    int16_t Call(int16_t selector);
};

namespace {

// Library-wide, for the one run in progress: the current filter, the host handles alive and
// the main-window word whose address is the record's platform data.
PSFilter_* g_current = nullptr;
std::set<void*> g_hostHandles;
HWND g_mainWindow = nullptr;
// Filter objects handed out, so a pointer that is not one of ours is refused.
std::set<PSFilter_*> g_filters;

constexpr int32_t kMaxSpace = 100000000;
constexpr OSErr kErrDisplay = -30100;
constexpr OSErr kErrMemory = -108;
constexpr OSErr kErrHandle = -109;
constexpr uint16_t kMachineI386 = 0x014C;
constexpr uint16_t kMachineAmd64 = 0x8664;
// Continue calls that change nothing before the run is given up: a plug-in that neither
// empties its rectangles nor succeeds would otherwise keep the host looping.
constexpr int kMaxIdleContinues = 1000;

// A host handle: the block's address first, so that *handle is the block.
struct HostHandle {
    char* block;
    int32_t size;
};

bool IsHostHandle(Handle h) { return h && g_hostHandles.count(h) != 0; }

bool NonEmpty(const PSRect& r) { return r.left < r.right && r.top < r.bottom; }

char* DupText(const char* text) {
    const size_t n = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// ----- plug-in file check --------------------------------------------------------------------

enum class ModuleKind { k64Bit, k32Bit, kOther, kUnreadable };

// The machine field of the file's PE header, read before the module is loaded: a 32-bit
// module cannot run in this process and is never handed to LoadLibrary.
ModuleKind CheckModuleFile(const char* path) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path, "rb"), std::fclose);
    if (!f) return ModuleKind::kUnreadable;
    uint8_t dos[64];
    if (std::fread(dos, 1, sizeof(dos), f.get()) != sizeof(dos) || dos[0] != 'M' || dos[1] != 'Z')
        return ModuleKind::kOther;
    const uint32_t peOffset = ReadU32(dos + 0x3C);
    uint8_t pe[6];
    if (peOffset > (1u << 24) || std::fseek(f.get(), long(peOffset), SEEK_SET) != 0 ||
        std::fread(pe, 1, sizeof(pe), f.get()) != sizeof(pe) || std::memcmp(pe, "PE\0\0", 4) != 0)
        return ModuleKind::kOther;
    const uint16_t machine = uint16_t(pe[4] | (pe[5] << 8));
    if (machine == kMachineAmd64) return ModuleKind::k64Bit;
    if (machine == kMachineI386) return ModuleKind::k32Bit;
    return ModuleKind::kOther;
}

void ReportRefusedModule(const char* path, ModuleKind kind) {
    char text[MAX_PATH + 200];
    if (kind == ModuleKind::k32Bit) {
        std::snprintf(text, sizeof(text),
                      "Der Filter \"%s\" ist ein 32-Bit-Modul und kann von diesem 64-Bit-Programm "
                      "nicht geladen werden.",
                      path);
    } else {
        std::snprintf(text, sizeof(text),
                      "Der Filter \"%s\" ist kein 64-Bit-Modul für x64 und wird nicht geladen.", path);
    }
    OvUtil_Message(text, nullptr, nullptr, "ovutil/imagefilterhost", __LINE__);
}

// ----- record procedures ---------------------------------------------------------------------

uint8_t AbortProc() {
    PSFilter_* f = g_current;
    if (!f) return 1;
    if (!f->progress) return 0;
    if (f->cancelled) return 1;
    return f->progress(f->done, f->userData) ? 0 : 1;
}

void ProgressProcImpl(int32_t done, int32_t total) {
    PSFilter_* f = g_current;
    if (!f) return;
    f->done = total != 0 ? float(done) / float(total) : 0.0f;
    if (f->progress) f->cancelled = !f->progress(f->done, f->userData);
}

void HostProcImpl(int16_t, intptr_t*) {}
void ProcessEventImpl(void*) {}

// Copies the rectangle of a pixel map to the device context as a top-down DIB.
OSErr DisplayPixelsImpl(const PSPixelMap* source, const PSVRect* rect, int32_t destRow,
                        int32_t destCol, void* platformContext) {
    HDC dc = static_cast<HDC>(platformContext);
    if (!dc || !source || !rect || source->rowBytes == 0 || !source->baseAddr) return kErrDisplay;
    const int32_t width = rect->right - rect->left;
    const int32_t height = rect->bottom - rect->top;
    if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return 0;
    const bool grey = source->imageMode == 1;
    if (!grey && source->imageMode != 3) return 0;

    std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD), 0);
    auto* bmi = reinterpret_cast<BITMAPINFO*>(info.data());
    bmi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi->bmiHeader.biWidth = width;
    bmi->bmiHeader.biHeight = -height;
    bmi->bmiHeader.biPlanes = 1;
    bmi->bmiHeader.biBitCount = grey ? 8 : 24;
    bmi->bmiHeader.biCompression = BI_RGB;
    if (grey) {
        for (int i = 0; i < 256; ++i) bmi->bmiColors[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
        bmi->bmiHeader.biClrUsed = 256;
    }
    const size_t rowBytes = ((size_t(width) * (grey ? 8 : 24) + 31) / 32) * 4;
    std::vector<uint8_t> pixels(rowBytes * height, 0);
    // Rows are addressed from the rectangle's top and left within the pixel map.
    const auto* base = static_cast<const uint8_t*>(source->baseAddr);
    const int32_t colBytes = source->colBytes > 0 ? source->colBytes : 1;
    for (int32_t r = 0; r < height; ++r) {
        const uint8_t* src = base + ptrdiff_t(rect->top + r) * source->rowBytes;
        uint8_t* dst = pixels.data() + rowBytes * r;
        if (grey) {
            std::memcpy(dst, src + rect->left, size_t(width));
            continue;
        }
        for (int32_t c = 0; c < width; ++c) {
            const uint8_t* p = src + ptrdiff_t(rect->left + c) * colBytes;
            const int32_t plane = source->planeBytes > 0 ? source->planeBytes : 1;
            dst[3 * c + 0] = p[2 * plane];
            dst[3 * c + 1] = p[plane];
            dst[3 * c + 2] = p[0];
        }
    }
    ::SetDIBitsToDevice(dc, destCol, destRow, DWORD(width), DWORD(height), 0, 0, 0, UINT(height),
                        pixels.data(), bmi, DIB_RGB_COLORS);
    return 0;
}

// ----- buffer suite ----------------------------------------------------------------------------

OSErr AllocateBuffer(int32_t size, BufferID* id) {
    if (!id) return kErrMemory;
    *id = std::malloc(size > 0 ? size_t(size) : 1);
    return *id ? 0 : kErrMemory;
}
void* LockBuffer(BufferID id, uint8_t) { return id; }
void UnlockBuffer(BufferID) {}
void FreeBuffer(BufferID id) { std::free(id); }
int32_t BufferSpace() { return kMaxSpace; }

// ----- handle suite ----------------------------------------------------------------------------

// A handle that is not ours may be a Windows global memory handle, or point at a word that is.
HGLOBAL GlobalOf(Handle h, bool& inner) {
    inner = false;
    if (!h) return nullptr;
    if (::GlobalSize(reinterpret_cast<HGLOBAL>(h)) != 0) return reinterpret_cast<HGLOBAL>(h);
    if (::IsBadReadPtr(h, sizeof(void*))) return nullptr;
    HGLOBAL word = reinterpret_cast<HGLOBAL>(*h);
    if (word && ::GlobalSize(word) != 0) {
        inner = true;
        return word;
    }
    return nullptr;
}

Handle NewHandle(int32_t size) {
    if (size < 0) return nullptr;
    auto* h = static_cast<HostHandle*>(std::malloc(sizeof(HostHandle)));
    if (!h) return nullptr;
    h->block = static_cast<char*>(std::calloc(size_t(size) + 1, 1));
    if (!h->block) {
        std::free(h);
        return nullptr;
    }
    h->size = size;
    g_hostHandles.insert(h);
    return reinterpret_cast<Handle>(h);
}

void DisposeHandle(Handle h) {
    if (IsHostHandle(h)) {
        g_hostHandles.erase(h);
        auto* host = reinterpret_cast<HostHandle*>(h);
        std::free(host->block);
        std::free(host);
        return;
    }
    bool inner = false;
    if (HGLOBAL g = GlobalOf(h, inner)) ::GlobalFree(g);
}

int32_t GetHandleSize(Handle h) {
    if (IsHostHandle(h)) return reinterpret_cast<HostHandle*>(h)->size;
    bool inner = false;
    HGLOBAL g = GlobalOf(h, inner);
    return g ? int32_t(::GlobalSize(g)) : 0;
}

OSErr SetHandleSize(Handle h, int32_t newSize) {
    if (newSize < 0) return kErrMemory;
    if (IsHostHandle(h)) {
        auto* host = reinterpret_cast<HostHandle*>(h);
        char* grown = static_cast<char*>(std::realloc(host->block, size_t(newSize) + 1));
        if (!grown) return kErrMemory;
        host->block = grown;
        host->size = newSize;
        return 0;
    }
    bool inner = false;
    HGLOBAL g = GlobalOf(h, inner);
    if (!g) return kErrHandle;
    HGLOBAL changed = ::GlobalReAlloc(g, SIZE_T(newSize), GMEM_MOVEABLE);
    if (!changed) return kErrMemory;
    if (changed != g) {
        if (!inner) return kErrHandle;  // the plug-in's own handle value cannot change
        *h = static_cast<char*>(changed);
    }
    return 0;
}

void* LockHandle(Handle h, uint8_t) {
    if (IsHostHandle(h)) return reinterpret_cast<HostHandle*>(h)->block;
    bool inner = false;
    if (HGLOBAL g = GlobalOf(h, inner)) return ::GlobalLock(g);
    if (h && !::IsBadReadPtr(h, sizeof(void*)) && *h && !::IsBadWritePtr(*h, 8)) return *h;
    return nullptr;
}

void UnlockHandle(Handle h) {
    if (IsHostHandle(h)) return;
    bool inner = false;
    if (HGLOBAL g = GlobalOf(h, inner)) ::GlobalUnlock(g);
}

void RecoverSpace(int32_t) {}

void DisposeRegularHandle(Handle h) {
    if (IsHostHandle(h)) return;
    bool inner = false;
    if (HGLOBAL g = GlobalOf(h, inner)) ::GlobalFree(g);
}

// ----- image buffers -------------------------------------------------------------------------

// Copies the rectangle's planes between the image and a plug-in buffer (interleaved planes,
// rows of (right - left) * planes bytes), clipped to the image.
void Transfer(uint8_t* image, int32_t width, int32_t height, int32_t stride, const PSRect& rect,
              int16_t lo, int16_t hi, uint8_t* buffer, bool toBuffer) {
    if (rect.left >= width || rect.top >= height || lo > hi || lo < 0 || hi > 3) return;
    const int32_t planes = hi - lo + 1;
    const int32_t rowBytes = (rect.right - rect.left) * planes;
    const int32_t lastRow = std::min<int32_t>(rect.bottom, height);
    const int32_t lastCol = std::min<int32_t>(rect.right, width);
    static constexpr int kByteOfPlane[4] = {2, 1, 0, 3};  // red, green, blue, fourth
    for (int32_t r = std::max<int32_t>(rect.top, 0); r < lastRow; ++r) {
        uint8_t* row = image + ptrdiff_t(r) * stride;
        uint8_t* buf = buffer + ptrdiff_t(r - rect.top) * rowBytes;
        for (int32_t c = std::max<int32_t>(rect.left, 0); c < lastCol; ++c) {
            uint8_t* pixel = row + ptrdiff_t(c) * 4;
            uint8_t* cell = buf + ptrdiff_t(c - rect.left) * planes;
            for (int32_t p = lo; p <= hi; ++p) {
                if (toBuffer) {
                    cell[p - lo] = pixel[kByteOfPlane[p]];
                } else {
                    pixel[kByteOfPlane[p]] = cell[p - lo];
                }
            }
        }
    }
}

// A buffer of the full rectangle, filled from the image; null for an empty or bad rectangle.
uint8_t* FillBuffer(const uint8_t* image, int32_t width, int32_t height, int32_t stride,
                    const PSRect& rect, int16_t lo, int16_t hi, int32_t& rowBytes) {
    const int32_t planes = hi - lo + 1;
    if (!NonEmpty(rect) || planes < 1 || planes > 4) return nullptr;
    rowBytes = (rect.right - rect.left) * planes;
    const size_t size = size_t(rowBytes) * size_t(rect.bottom - rect.top);
    auto* buffer = static_cast<uint8_t*>(std::calloc(size, 1));
    if (buffer)
        Transfer(const_cast<uint8_t*>(image), width, height, stride, rect, lo, hi, buffer, true);
    return buffer;
}

// The advance-state procedure and the host's step between selector calls.
OSErr AdvanceStateImpl() {
    PSFilter_* f = g_current;
    if (!f) return -1;
    FilterRecord& r = f->record;
    std::free(r.inData);
    r.inData = nullptr;
    if (r.outData) {
        Transfer(f->result, f->width, f->height, f->stride, f->pendingOutRect, f->pendingOutLo,
                 f->pendingOutHi, static_cast<uint8_t*>(r.outData), false);
        std::free(r.outData);
        r.outData = nullptr;
    }
    if (NonEmpty(r.inRect)) {
        r.inData = FillBuffer(f->source, f->width, f->height, f->stride, r.inRect, r.inLoPlane,
                              r.inHiPlane, r.inRowBytes);
    }
    if (NonEmpty(r.outRect)) {
        r.outData = FillBuffer(f->result, f->width, f->height, f->stride, r.outRect, r.outLoPlane,
                               r.outHiPlane, r.outRowBytes);
        f->pendingOutRect = r.outRect;
        f->pendingOutLo = r.outLoPlane;
        f->pendingOutHi = r.outHiPlane;
        f->pendingOutRowBytes = r.outRowBytes;
    }
    return 0;
}

HWND MainWindowOfThread() { return ::GetActiveWindow(); }

bool KnownFilter(PSFilter_* f) { return f && g_filters.count(f) != 0; }

}  // namespace

// ----- the filter object ---------------------------------------------------------------------

PSFilter_::PSFilter_(const char* path) {
    const ModuleKind kind = path ? CheckModuleFile(path) : ModuleKind::kUnreadable;
    if (kind != ModuleKind::k64Bit) {
        if (kind == ModuleKind::k32Bit || kind == ModuleKind::kOther) ReportRefusedModule(path, kind);
        error = int32_t(ERROR_BAD_EXE_FORMAT);
        return;
    }
    module = ::LoadLibraryA(path);
    if (!module) {
        error = int32_t(::GetLastError());
        return;
    }
    if (!ReadPiPLs() || !found) error = int32_t(::GetLastError() ? ::GetLastError() : ERROR_NOT_FOUND);
}

PSFilter_::~PSFilter_() {
    std::free(record.inData);
    std::free(record.outData);
    delete bufferProcs;
    delete handleProcs;
    std::free(category);
    std::free(name);
    if (module) ::FreeLibrary(module);
}

namespace {
struct EnumState {
    PSFilter_* filter;
};
BOOL CALLBACK OnPiPLResource(HMODULE module, LPCSTR type, LPSTR name, LONG_PTR param) {
    auto* state = reinterpret_cast<EnumState*>(param);
    if (state->filter->found) return TRUE;
    HRSRC info = ::FindResourceA(module, name, type);
    HGLOBAL loaded = info ? ::LoadResource(module, info) : nullptr;
    const void* data = loaded ? ::LockResource(loaded) : nullptr;
    const DWORD size = info ? ::SizeofResource(module, info) : 0;
    if (data && size) state->filter->ReadPiPLResource(static_cast<const uint8_t*>(data), size);
    return TRUE;
}
}  // namespace

bool PSFilter_::ReadPiPLs() {
    EnumState state{this};
    ::SetLastError(0);
    return ::EnumResourceNamesA(module, "PIPL", OnPiPLResource, reinterpret_cast<LONG_PTR>(&state)) != 0;
}

// One PiPL: a 16-bit word, the list version (0), the property count, then the properties
// (vendor, key, id, length, data). Every length is checked against what remains.
bool PSFilter_::ReadPiPLResource(const uint8_t* data, size_t size) {
    const uintptr_t misalign = reinterpret_cast<uintptr_t>(data) & 3;
    const size_t skip = misalign ? 4 - misalign : 0;
    if (size < skip + 10) return false;
    const uint8_t* p = data + skip + 2;
    const uint8_t* end = data + size;
    if (ReadU32(p) != 0) return false;
    const uint32_t count = ReadU32(p + 4);
    p += 8;
    std::string cat, nam, entryName;
    bool kindOk = false, versionOk = true;
    for (uint32_t i = 0; i < count; ++i) {
        if (end - p < 16) return false;
        const uint32_t key = ReadU32(p + 4);
        const uint32_t length = ReadU32(p + 12);
        p += 16;
        if (length > size_t(end - p)) return false;
        const uint8_t* value = p;
        p += length;
        auto pascalText = [&] {
            if (length == 0) return std::string();
            const size_t n = std::min<size_t>(value[0], length - 1);
            return std::string(reinterpret_cast<const char*>(value + 1), n);
        };
        if (key == kKeyCategory) {
            cat = pascalText();
        } else if (key == kKeyName) {
            nam = pascalText();
        } else if (key == kKeyKind) {
            if (length < 4 || ReadU32(value) != kKindFilter) return false;
            kindOk = true;
        } else if (key == kKeyVersion) {
            if (length < 4) return false;
            const uint32_t v = ReadU32(value);
            const uint32_t major = v >> 16, minor = v & 0xFFFF;
            if (major > 4 || (major == 4 && minor != 0)) versionOk = false;
        } else if (key == kKeyEntryX64 || key == kKeyEntryWin64) {
            const char* text = reinterpret_cast<const char*>(value);
            entryName.assign(text, strnlen(text, std::min<size_t>(length, 255)));
        }
    }
    if (!kindOk || !versionOk || entryName.empty()) return false;
    auto fn = reinterpret_cast<FilterEntry>(
        reinterpret_cast<void (*)()>(::GetProcAddress(module, entryName.c_str())));
    if (!fn) return false;
    entry = fn;
    if (!cat.empty() && !nam.empty()) {
        std::free(category);
        std::free(name);
        category = DupText(cat.c_str());
        name = DupText(nam.c_str());
        found = category && name;
    }
    return true;
}

void PSFilter_::Prepare() {
    if (prepared) return;
    bufferProcs = new BufferProcs{2, 5, AllocateBuffer, LockBuffer, UnlockBuffer, FreeBuffer,
                                  BufferSpace};
    handleProcs = new HandleProcs{1, 8, NewHandle, DisposeHandle, GetHandleSize, SetHandleSize,
                                  LockHandle, UnlockHandle, RecoverSpace, DisposeRegularHandle};
    FilterRecord& r = record;
    r.serialNumber = 0;
    r.abortProc = AbortProc;
    r.progressProc = ProgressProcImpl;
    r.hostProc = HostProcImpl;
    r.processEvent = ProcessEventImpl;
    r.displayPixels = DisplayPixelsImpl;
    r.advanceState = AdvanceStateImpl;
    r.maxSpace = kMaxSpace;
    std::memcpy(&r.hostSig, "ORBI", 4);
    r.imageMode = 3;  // RGB colour
    r.background = PSRGBColor{0, 0, 0};
    r.foreground = PSRGBColor{0, 0, 0};
    r.backColor[3] = 255;
    r.foreColor[3] = 255;
    g_mainWindow = MainWindowOfThread();
    r.platformData = &g_mainWindow;
    r.bufferProcs = bufferProcs;
    r.handleProcs = handleProcs;
    r.dummyPlaneValue = -1;
    r.supportsAbsolute = 1;
    r.inLayerPlanes = r.outLayerPlanes = r.absLayerPlanes = 3;
    r.inTransparencyMask = r.outTransparencyMask = r.absTransparencyMask = 1;
    r.inPlaneBytes = r.outPlaneBytes = 1;
    r.inTileHeight = r.inTileWidth = 256;
    r.absTileHeight = r.absTileWidth = 256;
    r.outTileHeight = r.outTileWidth = 256;
    r.maskTileHeight = r.maskTileWidth = 256;
    r.depth = 8;
    prepared = true;
}

int16_t PSFilter_::Call(int16_t selector) {
    int16_t result = 0;
    entry(selector, &record, &privateData, &result);
    return result;
}

// ----- one run -------------------------------------------------------------------------------

namespace {

int32_t RunFilter(PSFilter_* f, bool repeat) {
    FilterRecord& r = f->record;
    if (!(repeat && f->savedParameters)) {
        f->Prepare();
        const int16_t result = f->Call(kSelectorParameters);
        f->savedParameters = r.parameters;
        if (result < 0) return result;
    }
    f->Prepare();
    r.imageSize = PSPoint{int16_t(f->height), int16_t(f->width)};
    r.planes = 3;
    r.filterRect = PSRect{0, 0, int16_t(f->height), int16_t(f->width)};
    r.imageHRes = r.imageVRes = 0x00608000;
    r.floatCoord = PSPoint{int16_t(f->height), int16_t(f->width)};
    r.wholeSize = PSPoint{int16_t(f->height), int16_t(f->width)};
    r.parameters = f->savedParameters;
    int16_t result = f->Call(kSelectorPrepare);
    if (result < 0) return result;
    result = f->Call(kSelectorStart);
    if (result != 0) return result;

    int idle = 0;
    while (NonEmpty(r.inRect) || NonEmpty(r.outRect) || (r.haveMask && NonEmpty(r.maskRect))) {
        const PSRect in = r.inRect, out = r.outRect;
        AdvanceStateImpl();
        const int16_t failed = f->Call(kSelectorContinue);
        if (failed != 0) {
            // The plug-in failed or was cancelled: its rectangles are not asked again, and
            // the run reports the failure instead of success.
            f->Call(kSelectorFinish);
            AdvanceStateImpl();
            return failed;
        }
        const bool moved = std::memcmp(&in, &r.inRect, sizeof(in)) != 0 ||
                           std::memcmp(&out, &r.outRect, sizeof(out)) != 0;
        idle = moved ? 0 : idle + 1;
        if (idle > kMaxIdleContinues) break;
    }
    AdvanceStateImpl();
    return 0;
}

}  // namespace

OVUTIL_CAPI bool AVGetPSFilterAndInfo(const char* path, char** category, char** name,
                                      PSFilter_** filter, int32_t* error) {
    try {
        auto f = std::make_unique<PSFilter_>(path);
        const bool ok = f->module && f->found;
        if (!ok) {
            if (error) *error = -1;
            if (filter) *filter = nullptr;
            if (category) *category = nullptr;
            if (name) *name = nullptr;
            return false;
        }
        if (category) *category = DupText(f->category);
        if (name) *name = DupText(f->name);
        if (error) *error = 0;
        PSFilter_* raw = f.release();
        g_filters.insert(raw);
        if (filter) {
            *filter = raw;
        } else {
            g_filters.erase(raw);
            delete raw;
        }
        return true;
    } catch (...) {
        if (error) *error = -1;
        if (filter) *filter = nullptr;
        return false;
    }
}

OVUTIL_CAPI bool AVPSFilterCanDoLastFilter(PSFilter_* filter, bool* hasSavedParameters) {
    if (hasSavedParameters) *hasSavedParameters = KnownFilter(filter) && filter->savedParameters;
    return true;
}

OVUTIL_CAPI bool AVApplyPSFilter(PSFilter_* filter, bool repeatLast, AVProgressProc progress,
                                 void* userData, const uint8_t* source, int32_t width,
                                 int32_t height, int32_t stride, uint8_t** result,
                                 int32_t* resultCode) {
    int32_t code = -1;
    try {
        // The record carries sizes as 16-bit values.
        if (KnownFilter(filter) && filter->entry && source && result && width > 0 &&
            height > 0 && width <= 32767 && height <= 32767 && stride >= width * 4) {
            g_current = filter;
            const size_t bytes = size_t(height) * size_t(stride);
            *result = static_cast<uint8_t*>(std::malloc(bytes));
            if (*result) {
                std::memcpy(*result, source, bytes);
                filter->source = source;
                filter->result = *result;
                filter->stride = stride;
                filter->width = width;
                filter->height = height;
                filter->progress = progress;
                filter->userData = userData;
                filter->done = 0.0f;
                filter->cancelled = false;
                code = RunFilter(filter, repeatLast);
            }
        }
    } catch (...) {
        code = -1;
    }
    if (KnownFilter(filter)) {
        // The run is over: no buffer or image of it stays reachable from the record.
        std::free(filter->record.inData);
        std::free(filter->record.outData);
        filter->record.inData = filter->record.outData = nullptr;
        filter->source = nullptr;
        filter->result = nullptr;
    }
    g_current = nullptr;
    if (resultCode) *resultCode = code;
    return code >= 0;
}

OVUTIL_CAPI bool AVFreeGotPSFilter(PSFilter_** filter) {
    if (filter && *filter) {
        if (KnownFilter(*filter)) {
            g_filters.erase(*filter);
            delete *filter;
        }
        *filter = nullptr;
    }
    return true;
}

OVUTIL_CAPI bool AVFreeGotPSFilterImage(uint8_t** image) {
    if (image) {
        std::free(*image);
        *image = nullptr;
    }
    return true;
}

OVUTIL_CAPI bool AVFreeGotPSFilterInfo(char** category, char** name) {
    if (category) {
        std::free(*category);
        *category = nullptr;
    }
    if (name) {
        std::free(*name);
        *name = nullptr;
    }
    return true;
}

