// Binding libraries of this system by name: a full path into the program folder, so a library
// of the same name elsewhere on the search path is never picked up, and a check of the image's
// machine before LoadLibrary sees it.
#include "kvlibbind.h"

#include <cstdint>
#include <cstring>

namespace kvlib {
std::string g_folderForTests;

std::string LibraryFolder() {
    if (!g_folderForTests.empty()) return g_folderForTests;
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return std::string();
    std::string p(path, n);
    const size_t slash = p.find_last_of('\\');
    return slash == std::string::npos ? std::string() : p.substr(0, slash + 1);
}

void SetLibraryFolderForTests(const char* folder) {
    g_folderForTests = folder ? folder : "";
    if (!g_folderForTests.empty() && g_folderForTests.back() != '\\') g_folderForTests += '\\';
}

bool IsX64Image(const char* path) {
    HANDLE f = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    auto read = [f](DWORD pos, void* to, DWORD n) {
        DWORD got = 0;
        return SetFilePointer(f, static_cast<LONG>(pos), nullptr, FILE_BEGIN) == pos &&
               ReadFile(f, to, n, &got, nullptr) && got == n;
    };
    LARGE_INTEGER size{};
    uint8_t dos[64];
    uint8_t head[26];  // signature, file header, optional header magic
    bool ok = GetFileSizeEx(f, &size) && size.QuadPart >= 64 && read(0, dos, sizeof dos) && dos[0] == 'M' &&
              dos[1] == 'Z';
    if (ok) {
        const uint32_t pe = dos[0x3C] | dos[0x3D] << 8 | dos[0x3E] << 16 | static_cast<uint32_t>(dos[0x3F]) << 24;
        ok = pe <= static_cast<uint64_t>(size.QuadPart) - sizeof head && read(pe, head, sizeof head);
        ok = ok && std::memcmp(head, "PE\0\0", 4) == 0 &&
             static_cast<uint16_t>(head[4] | head[5] << 8) == IMAGE_FILE_MACHINE_AMD64 &&
             static_cast<uint16_t>(head[24] | head[25] << 8) == IMAGE_NT_OPTIONAL_HDR64_MAGIC;
    }
    CloseHandle(f);
    return ok;
}

HMODULE BindWhole(const char* file, const char* const* names, int count, FARPROC* out) {
    FARPROC found[16] = {};
    if (count < 0 || count > 16) return nullptr;
    const std::string path = LibraryFolder() + file;
    if (!IsX64Image(path.c_str())) return nullptr;
    HMODULE lib = LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!lib) return nullptr;
    for (int i = 0; i < count; ++i) {
        found[i] = GetProcAddress(lib, names[i]);
        if (!found[i]) {
            FreeLibrary(lib);
            return nullptr;
        }
    }
    std::memcpy(out, found, sizeof(FARPROC) * count);
    return lib;
}
}  // namespace kvlib
