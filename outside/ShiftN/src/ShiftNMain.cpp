// ShiftN Clipboard Clipboard A|M: the picture on the clipboard (a bitmap) is straightened and
// put back. A estimates the correction itself; M is the interactive mode, in which the user
// marks the lines: this program has no such window, so M hands the picture back as it is.
// ShiftN "FILE" "NAME" A2|A1|M2|M1: a saved picture for ShiftN's own window; this program has
// none, so it appends its command line to ShiftN.log beside itself for the caller to check.
#include <windows.h>

#include <cstring>

#include "Keystone.h"

namespace {

bool OpenClipboardPatiently() {
    // Another process may hold the clipboard for a moment.
    for (int i = 0; i < 50; ++i) {
        if (OpenClipboard(nullptr)) return true;
        Sleep(20);
    }
    return false;
}

BITMAPINFO TopDown32(int32_t w, int32_t h) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    return bi;
}

bool ReadBitmap(HBITMAP bitmap, shiftn::Picture* out) {
    BITMAP bm{};
    if (!GetObjectA(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0) return false;
    out->width = bm.bmWidth;
    out->height = bm.bmHeight;
    out->pixels.resize(static_cast<size_t>(bm.bmWidth) * bm.bmHeight);
    BITMAPINFO bi = TopDown32(bm.bmWidth, bm.bmHeight);
    HDC dc = GetDC(nullptr);
    const int rows = GetDIBits(dc, bitmap, 0, static_cast<UINT>(bm.bmHeight), out->pixels.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    for (uint32_t& p : out->pixels) p &= 0xFFFFFF;
    return rows == bm.bmHeight;
}

HBITMAP MakeBitmap(const shiftn::Picture& p) {
    BITMAPINFO bi = TopDown32(p.width, p.height);
    HDC dc = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBitmap(dc, &bi.bmiHeader, CBM_INIT, p.pixels.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    return bitmap;
}

// One line per start, appended.
bool Protokollieren(const char* commandLine) {
    char path[MAX_PATH] = {};
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    char* slash = n && n < MAX_PATH ? std::strrchr(path, '\\') : nullptr;
    if (!slash || static_cast<size_t>(slash - path) + sizeof "\\ShiftN.log" > MAX_PATH) return false;
    std::strcpy(slash, "\\ShiftN.log");
    HANDLE f = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const DWORD length = static_cast<DWORD>(std::strlen(commandLine));
    const bool ok = WriteFile(f, commandLine, length, &written, nullptr) && written == length &&
                    WriteFile(f, "\r\n", 2, &written, nullptr);
    CloseHandle(f);
    return ok;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
    const char* mode = commandLine ? std::strrchr(commandLine, ' ') : nullptr;
    const bool automatic = mode && (mode[1] == 'A' || mode[1] == 'a');
    if (!commandLine || !*commandLine) return 2;
    if (!std::strstr(commandLine, "Clipboard")) return Protokollieren(commandLine) ? 0 : 1;
    if (!OpenClipboardPatiently()) return 1;
    shiftn::Picture picture;
    HBITMAP in = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    const bool read = in && ReadBitmap(in, &picture);
    CloseClipboard();
    if (!read) return 1;
    if (automatic) picture = shiftn::ApplyKeystone(picture, shiftn::EstimateKeystone(picture));
    HBITMAP out = MakeBitmap(picture);
    if (!out || !OpenClipboardPatiently()) return 1;
    EmptyClipboard();
    const bool set = SetClipboardData(CF_BITMAP, out) != nullptr;
    CloseClipboard();
    return set ? 0 : 1;
}
