// Straightening converging verticals of a picture with the outside program ShiftN: the picture
// goes to ShiftN through the clipboard and comes back the same way. The user's clipboard is
// put back afterwards; ShiftN is started by its full, quoted path and waited for with a limit.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

// GDI+'s headers need min and max, which NOMINMAX keeps out of <windows.h>.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

#include "kverror.h"
#include "kvpicture.h"

namespace kvshiftn {
constexpr DWORD kWaitLimit = 10 * 60 * 1000;  // ShiftN's manual mode waits for its user
const char* const kCommand = "\\ShiftN\\ShiftN.exe";
const char* const kArguments = " Clipboard Clipboard ";

void Report(int32_t code, const char* text) {
    kvErrorSourceFile = "kvShiftN";
    kvErrorSourceLine = 0;
    kvReportError(code, "%s", text);
}

// The clipboard as the user left it: every format whose data can be copied.
struct SavedClipboard {
    struct Entry {
        UINT format;
        std::vector<uint8_t> bytes;  // global-memory formats
        HBITMAP bitmap = nullptr;    // CF_BITMAP
        HENHMETAFILE metafile = nullptr;
    };
    std::vector<Entry> entries;

    void Save() {
        if (!OpenClipboard(nullptr)) return;
        for (UINT f = EnumClipboardFormats(0); f; f = EnumClipboardFormats(f)) {
            HANDLE h = GetClipboardData(f);
            if (!h) continue;
            Entry e{f, {}};
            if (f == CF_BITMAP) {
                e.bitmap = static_cast<HBITMAP>(CopyImage(h, IMAGE_BITMAP, 0, 0, 0));
                if (!e.bitmap) continue;
            } else if (f == CF_ENHMETAFILE) {
                e.metafile = CopyEnhMetaFileA(static_cast<HENHMETAFILE>(h), nullptr);
                if (!e.metafile) continue;
            } else if (f == CF_PALETTE || f == CF_METAFILEPICT || f == CF_OWNERDISPLAY || f == CF_DSPBITMAP ||
                       f == CF_DSPENHMETAFILE || f == CF_DSPMETAFILEPICT) {
                continue;  // handles inside handles: not kept
            } else {
                const SIZE_T n = GlobalSize(h);
                const void* p = GlobalLock(h);
                if (!p) continue;
                e.bytes.assign(static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
                GlobalUnlock(h);
            }
            entries.push_back(std::move(e));
        }
        CloseClipboard();
    }

    void Restore() {
        if (!OpenClipboard(nullptr)) return;
        EmptyClipboard();
        for (Entry& e : entries) {
            HANDLE h = nullptr;
            if (e.bitmap) h = e.bitmap, e.bitmap = nullptr;
            else if (e.metafile) h = e.metafile, e.metafile = nullptr;
            else if (HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, e.bytes.empty() ? 1 : e.bytes.size())) {
                if (void* p = GlobalLock(g)) {
                    if (!e.bytes.empty()) std::memcpy(p, e.bytes.data(), e.bytes.size());
                    GlobalUnlock(g);
                }
                h = g;
            }
            if (h && !SetClipboardData(e.format, h)) {
                if (e.format == CF_BITMAP) DeleteObject(h);
                else if (e.format == CF_ENHMETAFILE) DeleteEnhMetaFile(static_cast<HENHMETAFILE>(h));
                else GlobalFree(h);
            }
        }
        CloseClipboard();
    }

    ~SavedClipboard() {
        for (Entry& e : entries) {
            if (e.bitmap) DeleteObject(e.bitmap);
            if (e.metafile) DeleteEnhMetaFile(e.metafile);
        }
    }
};

std::string ModulePath() {
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    return n && n < MAX_PATH ? std::string(path, n) : std::string();
}

// Where ShiftN lies: in a folder ShiftN beside the folder that holds the program's folder.
// With a pattern, the folder in front of the pattern's first occurrence in the program path
// takes that place. Empty when the pattern does not occur.
std::string ProgramPath(const std::string& path, const char* pattern) {
    size_t cut = std::string::npos;
    if (pattern) {
        const size_t at = *pattern ? path.find(pattern) : std::string::npos;
        if (at == std::string::npos || at == 0) return {};
        cut = path.rfind('\\', at - 1);
    } else {
        size_t last = path.rfind('\\');
        for (int folders = 0; folders < 2 && last != std::string::npos && last > 0; ++folders)
            last = path.rfind('\\', last - 1);
        cut = last;
    }
    return cut == std::string::npos ? std::string() : path.substr(0, cut) + kCommand;
}

// Starts ShiftN and waits for it, dispatching this thread's messages meanwhile.
bool Run(const std::string& program, bool automatic) {
    std::string line = "\"" + program + "\"" + kArguments + (automatic ? "A" : "M");
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                        nullptr, &si, &pi)) {
        Report(kvErrOpenFile, ("ShiftN could not be started: " + program).c_str());
        return false;
    }
    CloseHandle(pi.hThread);
    const DWORD start = GetTickCount();
    bool ended = false;
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        const DWORD spent = GetTickCount() - start;
        if (spent >= kWaitLimit) break;
        const DWORD r = MsgWaitForMultipleObjects(1, &pi.hProcess, FALSE, kWaitLimit - spent, QS_ALLINPUT);
        if (r == WAIT_OBJECT_0) {
            ended = true;
            break;
        }
        if (r != WAIT_OBJECT_0 + 1) break;
    }
    CloseHandle(pi.hProcess);
    if (!ended) Report(kvErrMessage, "ShiftN did not end in time");
    return ended;
}

bool Put(Gdiplus::GpBitmap* bitmap) {
    using namespace Gdiplus;
    HBITMAP section = nullptr;
    if (!bitmap || DllExports::GdipCreateHBITMAPFromBitmap(bitmap, &section, 0xFF000000) != Ok || !section) return false;
    DIBSECTION ds{};
    HBITMAP ddb = nullptr;
    if (GetObjectA(section, sizeof ds, &ds) == sizeof ds && ds.dsBm.bmBits) {
        HDC dc = GetDC(nullptr);
        ddb = CreateDIBitmap(dc, &ds.dsBmih, CBM_INIT, ds.dsBm.bmBits, reinterpret_cast<BITMAPINFO*>(&ds.dsBmih),
                             DIB_RGB_COLORS);
        ReleaseDC(nullptr, dc);
    }
    DeleteObject(section);
    if (!ddb) return false;
    bool ok = false;
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        ok = SetClipboardData(CF_BITMAP, ddb) != nullptr;
        CloseClipboard();
    }
    if (!ok) DeleteObject(ddb);
    return ok;
}

bool Take(Gdiplus::GpBitmap** out) {
    *out = nullptr;
    if (!IsClipboardFormatAvailable(CF_BITMAP)) return false;
    if (!OpenClipboard(nullptr)) {
        Report(kvErrMessage, "Fehler OpenClipboard.");
        MessageBoxA(nullptr, "Fehler OpenClipboard.", "Fehler", MB_OK | MB_ICONWARNING);
        return false;
    }
    HBITMAP bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    if (!bitmap) {
        CloseClipboard();
        Report(kvErrMessage, "Fehler GetClipboardData.");
        MessageBoxA(nullptr, "Fehler GetClipboardData.", "Fehler", MB_OK | MB_ICONWARNING);
        return false;
    }
    const bool ok = Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP(bitmap, nullptr, out) == Gdiplus::Ok;
    CloseClipboard();
    return ok && *out;
}

// The whole exchange: the user's clipboard saved, the picture out, ShiftN run, the result in,
// the clipboard restored.
bool Exchange(Gdiplus::GpBitmap* bitmap, const char* pattern, bool automatic, Gdiplus::GpBitmap** out) {
    gdiPlusInit();
    const std::string program = ProgramPath(ModulePath(), pattern);
    if (program.empty()) return false;
    if (GetFileAttributesA(program.c_str()) == INVALID_FILE_ATTRIBUTES) {
        Report(kvErrOpenFile, ("ShiftN is not installed: " + program).c_str());
        return false;
    }
    SavedClipboard saved;
    saved.Save();
    const bool ok = Put(bitmap) && Run(program, automatic) && Take(out);
    saved.Restore();
    return ok;
}

// A 4-byte picture (bottom row first) as an opaque 32-bit GDI+ bitmap on white.
Gdiplus::GpBitmap* FromRamStruct(const RamStruct* image) {
    using namespace Gdiplus;
    if (!image || image->bytesPerPixel != 4 || !image->pixels || image->width <= 0 || image->height <= 0)
        return nullptr;
    const int32_t w = image->width, h = image->height;
    std::vector<uint32_t> rows(static_cast<size_t>(w) * h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            rows[static_cast<size_t>(h - 1 - y) * w + x] =
                0xFF000000u | (static_cast<const uint32_t*>(image->pixels)[static_cast<size_t>(y) * w + x] & 0xFFFFFF);
    GpBitmap* view = nullptr;
    GpBitmap* result = nullptr;
    GpGraphics* g = nullptr;
    if (DllExports::GdipCreateBitmapFromScan0(w, h, w * 4, PixelFormat32bppARGB, reinterpret_cast<BYTE*>(rows.data()),
                                               &view) != Ok)
        return nullptr;
    if (DllExports::GdipCreateBitmapFromScan0(w, h, 0, PixelFormat32bppARGB, nullptr, &result) == Ok &&
        DllExports::GdipGetImageGraphicsContext(result, &g) == Ok) {
        DllExports::GdipGraphicsClear(g, 0xFFFFFFFF);
        DllExports::GdipSetPageUnit(g, UnitPixel);
        DllExports::GdipDrawImageRectI(g, view, 0, 0, w, h);
        DllExports::GdipDeleteGraphics(g);
    } else if (result) {
        DllExports::GdipDisposeImage(result);
        result = nullptr;
    }
    DllExports::GdipDisposeImage(view);
    return result;
}

// A GDI+ bitmap as a new 4-byte picture (released here), through the engine's DIB reader.
RamStruct* ToRamStruct(Gdiplus::GpBitmap* bitmap) {
    using namespace Gdiplus;
    UINT w = 0, h = 0;
    DllExports::GdipGetImageWidth(bitmap, &w);
    DllExports::GdipGetImageHeight(bitmap, &h);
    RamStruct* out = nullptr;
    if (w && h) {
        GpRect r(0, 0, static_cast<INT>(w), static_cast<INT>(h));
        BitmapData data{};
        if (DllExports::GdipBitmapLockBits(bitmap, &r, ImageLockModeRead, PixelFormat24bppRGB, &data) == Ok) {
            // Bottom line first, as a DIB stores its rows.
            const size_t row = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
            std::vector<uint8_t> bits(row * h);
            for (UINT y = 0; y < h; ++y)
                std::memcpy(&bits[row * (h - 1 - y)], static_cast<const uint8_t*>(data.Scan0) + data.Stride * static_cast<INT>(y),
                            static_cast<size_t>(w) * 3);
            DllExports::GdipBitmapUnlockBits(bitmap, &data);
            BITMAPINFOHEADER hd{};
            hd.biSize = sizeof hd;
            hd.biWidth = static_cast<LONG>(w);
            hd.biHeight = static_cast<LONG>(h);
            hd.biPlanes = 1;
            hd.biBitCount = 24;
            if (!kvBmpToRamStruct(&hd, bits.data(), &out, nullptr, nullptr)) out = nullptr;
        }
    }
    DllExports::GdipDisposeImage(bitmap);
    return out;
}
}  // namespace kvshiftn

bool kvShiftNProgramPath(const char* modulePath, const char* pattern, char* out, size_t outSize) {
    const std::string p = kvshiftn::ProgramPath(modulePath ? modulePath : "", pattern);
    if (p.empty() || !out || p.size() >= outSize) return false;
    std::memcpy(out, p.c_str(), p.size() + 1);
    return true;
}

OVVISU_API int kvConvertGdiPlusBitmapWithShiftN(const char* pattern, void* bitmap, int32_t automatic, void** resultOut) {
    if (!resultOut) return 0;
    *resultOut = nullptr;
    Gdiplus::GpBitmap* out = nullptr;
    if (!pattern || !kvshiftn::Exchange(static_cast<Gdiplus::GpBitmap*>(bitmap), pattern, automatic != 0, &out)) return 0;
    *resultOut = out;
    return 1;
}

OVVISU_API int kvConvertRamStructWithShiftN(const char*, RamStruct** image, int32_t automatic, void** resultOut) {
    if (!resultOut) return 0;
    *resultOut = nullptr;
    gdiPlusInit();
    Gdiplus::GpBitmap* in = kvshiftn::FromRamStruct(image ? *image : nullptr);
    if (!in) return 0;
    Gdiplus::GpBitmap* out = nullptr;
    const bool ok = kvshiftn::Exchange(in, nullptr, automatic != 0, &out);
    Gdiplus::DllExports::GdipDisposeImage(in);
    *resultOut = ok ? out : nullptr;
    return ok ? 1 : 0;
}

OVVISU_API int kvConvertRamStructWithShiftNEx(const char* pattern, RamStruct** image, int32_t automatic) {
    if (!image || !pattern) return 0;
    gdiPlusInit();
    Gdiplus::GpBitmap* in = kvshiftn::FromRamStruct(*image);
    if (!in) return 0;
    Gdiplus::GpBitmap* out = nullptr;
    const bool ok = kvshiftn::Exchange(in, pattern, automatic != 0, &out);
    Gdiplus::DllExports::GdipDisposeImage(in);
    RamStruct* corrected = ok ? kvshiftn::ToRamStruct(out) : nullptr;
    if (!corrected) return 0;
    // The picture it replaces is the caller's no longer: freed here.
    kvDelFBuffer(image);
    *image = corrected;
    return 1;
}

OVVISU_API int kvConvertBitmapWithShiftN(const char* pattern, const char* fileName, int32_t automatic,
                                         void** resultOut) {
    if (!resultOut) return 0;
    *resultOut = nullptr;
    if (!fileName || !*fileName) return 0;
    gdiPlusInit();
    std::wstring wide(static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, fileName, -1, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, fileName, -1, wide.data(), static_cast<int>(wide.size()));
    Gdiplus::GpBitmap* in = nullptr;
    if (Gdiplus::DllExports::GdipCreateBitmapFromFile(wide.c_str(), &in) != Gdiplus::Ok || !in) return 0;
    const int ok = kvConvertGdiPlusBitmapWithShiftN(pattern, in, automatic, resultOut);
    Gdiplus::DllExports::GdipDisposeImage(in);
    return ok;
}
