// Optional libraries come from the program's own folder: a library of the same name on the
// search path (another program's, or one of the wrong bitness) is never picked up.
#include <windows.h>

#include <string>

#include "kvbackend.h"

namespace kvprogramlibrary {
std::string g_folder;  // empty: the folder of the running program
}  // namespace kvprogramlibrary

void kvSetProgramLibraryFolder(const char* folder) { kvprogramlibrary::g_folder = folder ? folder : ""; }

HMODULE kvLoadProgramLibrary(const char* name) {
    std::string dir = kvprogramlibrary::g_folder;
    if (dir.empty()) {
        char path[MAX_PATH];
        const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
        if (n == 0 || n >= MAX_PATH) return nullptr;
        dir.assign(path, n);
        const size_t slash = dir.find_last_of('\\');
        dir.resize(slash == std::string::npos ? 0 : slash);
    }
    const std::string full = dir + "\\" + name;
    return LoadLibraryExA(full.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
