// The optional picture library: its binding, picture files of every format through it, and
// pictures decoded from memory. Without the library only the engine's BMP paths work.
#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#define OVLDDIB_NO_PROTOTYPES
#include "OvLdDIB.h"
#undef OVLDDIB_NO_PROTOTYPES
#include "kvbackend.h"
#include "kvimagelib.h"
#include "kvpicture.h"

// Every entry holds this until the first binding: callers use the table only once bound.
extern "C" int kvImageLibNop() { return 0; }
// The bound entries, in the library's order (see kvimagelib::Entry).
using kvImageLibProc = void (*)();
kvImageLibProc kvImageLibFuncs[27] = {
#define KV_NOP reinterpret_cast<kvImageLibProc>(&kvImageLibNop)
    KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP,
    KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP, KV_NOP};
#undef KV_NOP

namespace kvimagelib {
// The entries in the library's order; streaminfo, last, is needed only for memory pictures.
enum Entry {
    rdjpgfile, wrjpgfile, rdgiffile, rdpcxfile, rdjpgstream, rdpcxstream, rdgifstream, wrjpgstream,
    rdbmpstream, wrbmpstream, rdbmpfile, wrbmpfile, rdpngfile, rdpngstream, wrpngfile, wrpngstream,
    wrgiffile, wrgifstream, wrpcxfile, wrpcxstream, rdtiffile, rdtifstream, wrtiffile, wrtifstream,
    aquireimage, fileinfo, streaminfo, kEntries
};
static_assert(kEntries == sizeof kvImageLibFuncs / sizeof kvImageLibFuncs[0]);
const char* const kNames[kEntries] = {
    "rdjpgfiledib",   "wrjpgfiledib",   "rdgiffiledib",   "rdpcxfiledib",   "rdjpgstreamdib", "rdpcxstreamdib",
    "rdgifstreamdib", "wrjpgstreamdib", "rdbmpstreamdib", "wrbmpstreamdib", "rdbmpfiledib",   "wrbmpfiledib",
    "rdpngfiledib",   "rdpngstreamdib", "wrpngfiledib",   "wrpngstreamdib", "wrgiffiledib",   "wrgifstreamdib",
    "wrpcxfiledib",   "wrpcxstreamdib", "rdtiffiledib",   "rdtifstreamdib", "wrtiffiledib",   "wrtifstreamdib",
    "aquiredibimage", "fileinfo",       "streaminfo"};
const char* const kPatterns = "*.BMP;*.GIF;*.PCX;*.TIF;*.JPG;*.PNG";

HMODULE g_library = nullptr;

// Per format: the names it answers to and its four entries.
struct FormatEntries {
    const char* names[2];
    Entry readFile, readStream, writeFile;
};
const FormatEntries kFormats[] = {
    {{"BMP", nullptr}, rdbmpfile, rdbmpstream, wrbmpfile},
    {{"GIF", nullptr}, rdgiffile, rdgifstream, wrgiffile},
    {{"PCX", nullptr}, rdpcxfile, rdpcxstream, wrpcxfile},
    {{"TIF", "TIFF"}, rdtiffile, rdtifstream, wrtiffile},
    {{"JPG", "JPEG"}, rdjpgfile, rdjpgstream, wrjpgfile},
    {{"PNG", nullptr}, rdpngfile, rdpngstream, wrpngfile},
};

const FormatEntries* FindFormat(const char* name) {
    std::string upper(name ? name : "");
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const FormatEntries& f : kFormats)
        for (const char* n : f.names)
            if (n && upper == n) return &f;
    return nullptr;
}

template <class Fn> Fn At(Entry e) { return reinterpret_cast<Fn>(kvImageLibFuncs[e]); }

bool DepthAccepted(int32_t d) { return d == 0 || d == 1 || d == 4 || d == 8 || d == 24 || d == -1; }

// Loads a library file and binds the first `needed` entries, each stored as it is found; at
// the first one missing the library goes again and nothing counts as bound.
bool BindFrom(const char* fileName, int needed) {
    HMODULE lib = kvLoadProgramLibrary(fileName);
    if (!lib) return false;
    for (int i = 0; i < kEntries; ++i) {
        FARPROC p = GetProcAddress(lib, kNames[i]);
        if (!p && i < needed) {
            FreeLibrary(lib);
            return false;
        }
        kvImageLibFuncs[i] = p ? reinterpret_cast<kvImageLibProc>(p) : reinterpret_cast<kvImageLibProc>(&kvImageLibNop);
    }
    g_library = lib;
    return true;
}

// Size of a packed DIB as its header describes it: header, colour table, rows.
uint32_t DibLength(const void* dib) {
    BITMAPINFOHEADER h;
    std::memcpy(&h, dib, sizeof h);
    if (h.biSize < sizeof h || h.biWidth <= 0 || h.biPlanes != 1) return 0;
    const uint64_t height = h.biHeight < 0 ? -static_cast<int64_t>(h.biHeight) : h.biHeight;
    const uint64_t colours = h.biBitCount <= 8 ? (h.biClrUsed ? h.biClrUsed : 1u << h.biBitCount) : 0;
    const uint64_t row = (static_cast<uint64_t>(h.biWidth) * h.biBitCount + 31) / 32 * 4;
    const uint64_t n = h.biSize + 4 * colours + row * height;
    return n > 0x7FFFFFFF ? 0 : static_cast<uint32_t>(n);
}

int32_t WritePicture(const void* dib, uint32_t length, const char* fileName, int32_t bitDepth, int32_t quality,
                     int32_t option) {
    if (!DepthAccepted(bitDepth)) return -201;
    if (!kvBindImageLibrary(nullptr)) return -202;
    if (!fileName) return -203;
    if (!*fileName) return -204;
    const char* dot = std::strrchr(fileName, '.');
    if (!dot) return -205;
    const FormatEntries* f = FindFormat(dot + 1);
    if (!f) return -207;
    if (!dib || !length) return -206;
    return At<ovldWriteFileFn>(f->writeFile)(dib, length, fileName, bitDepth, quality, option) == 1 ? 0 : -206;
}
}  // namespace kvimagelib

void kvImageLibRelease() {
    if (kvimagelib::g_library) FreeLibrary(kvimagelib::g_library);
    kvimagelib::g_library = nullptr;
}

OVVISU_API int kvBindImageLibrary(const char** patternsOut) {
    using namespace kvimagelib;
    if (!g_library && !BindFrom("Sky32v3c.DLL", fileinfo + 1) && !BindFrom("OvLdDIB.DLL", fileinfo + 1)) return 0;
    if (patternsOut) *patternsOut = kPatterns;
    return 1;
}

OVVISU_API int CanUseSkyDLL(const char** patterns) {
    using namespace kvimagelib;
    if (patterns) return kvGdiPlusGetFileFormats(patterns);
    return g_library || BindFrom("OvLdDIB.DLL", kEntries) ? 1 : 0;
}

OVVISU_API int32_t kvReadPictureFile(const char* fileName, HGLOBAL* dibOut, int32_t bitDepth) {
    using namespace kvimagelib;
    if (dibOut) *dibOut = nullptr;
    if (!DepthAccepted(bitDepth)) return -101;
    if (!kvBindImageLibrary(nullptr)) return -102;
    if (!fileName) return -103;
    if (!*fileName) return -104;
    char format[16] = {};
    int32_t ownDepth = 0;
    if (!dibOut || At<ovldFileInfoFn>(fileinfo)(fileName, format, sizeof format, &ownDepth) != 1) return -105;
    const FormatEntries* f = FindFormat(format);
    if (!f) return -107;
    if (bitDepth == -1) bitDepth = ownDepth;
    return At<ovldReadFileFn>(f->readFile)(fileName, dibOut, bitDepth) == 1 && *dibOut ? 0 : -106;
}

OVVISU_API int32_t kvWritePictureFile(const void* dib, const char* fileName, int32_t bitDepth, int32_t quality,
                                      int32_t option) {
    return kvimagelib::WritePicture(dib, dib ? kvimagelib::DibLength(dib) : 0, fileName, bitDepth, quality, option);
}

OVVISU_API int32_t kvWriteDIBToFile(HGLOBAL dib, const char* fileName, int32_t bitDepth, int32_t quality,
                                    int32_t option) {
    using namespace kvimagelib;
    if (!kvBindImageLibrary(nullptr)) return -301;
    if (!DepthAccepted(bitDepth)) return 0;
    const void* p = dib ? GlobalLock(dib) : nullptr;
    // The handle's own size bounds what the header may claim.
    const size_t have = p ? GlobalSize(dib) : 0;
    const uint32_t length = have >= sizeof(BITMAPINFOHEADER) ? DibLength(p) : 0;
    const int32_t code = WritePicture(p, length <= have ? length : 0, fileName, bitDepth, quality, option);
    if (p) GlobalUnlock(dib);
    return code;
}

OVVISU_API int32_t kvConvertPictureFile(const char* sourceName, int32_t sourceDepth, const char* targetName,
                                        int32_t targetDepth, int32_t quality, int32_t option) {
    using namespace kvimagelib;
    if (!kvBindImageLibrary(nullptr)) return -301;
    if (!DepthAccepted(sourceDepth) || !DepthAccepted(targetDepth)) return 0;
    HGLOBAL dib = nullptr;
    const int32_t read = kvReadPictureFile(sourceName, &dib, sourceDepth);
    if (read != 0) return read;
    const void* p = GlobalLock(dib);
    if (targetDepth == -1) targetDepth = reinterpret_cast<const BITMAPINFOHEADER*>(p)->biBitCount;
    const uint32_t length = DibLength(p);
    const int32_t code = WritePicture(p, length <= GlobalSize(dib) ? length : 0, targetName, targetDepth, quality,
                                      option);
    GlobalUnlock(dib);
    GlobalFree(dib);
    return code;
}

OVVISU_API int kvLoadDIBFromMem(const void* data, uint32_t length, HGLOBAL* dibOut) {
    using namespace kvimagelib;
    if (!dibOut) return 0;
    *dibOut = nullptr;
    if (!data || !length || !CanUseSkyDLL(nullptr)) return 0;
    char format[16] = {};
    int32_t depth = 0;
    if (At<ovldStreamInfoFn>(streaminfo)(data, length, format, sizeof format, &depth) != 1) return 0;
    const FormatEntries* f = FindFormat(format);
    if (!f || At<ovldReadStreamFn>(f->readStream)(data, length, dibOut, 24) != 1) {
        if (*dibOut) GlobalFree(*dibOut);
        *dibOut = nullptr;
        return 0;
    }
    return *dibOut ? 1 : 0;
}

OVVISU_API int kvLoadDIB(const char* fileName, HGLOBAL* dibOut) {
    if (!dibOut) return 0;
    *dibOut = nullptr;
    FILE* file = fileName ? std::fopen(fileName, "rb") : nullptr;
    if (!file) return 0;
    std::vector<uint8_t> bytes;
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(file) : -1;
    ok = ok && size > 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(static_cast<size_t>(size));
        ok = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    }
    std::fclose(file);
    return ok ? kvLoadDIBFromMem(bytes.data(), static_cast<uint32_t>(bytes.size()), dibOut) : 0;
}
