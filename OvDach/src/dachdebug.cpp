// The library's debug text files. They are written only into a folder the caller names; with no
// folder set nothing is written, and never at the root of a drive.
#include <cstdio>
#include <string>

#include "DachIntern.h"
#include "OvDach.h"

namespace dachdebug {
std::string& Ordner() {
    static std::string ordner;
    return ordner;
}
}  // namespace dachdebug

OVDACH_API int32_t Zozo32SetDebugFolder(const char* folder) {
    std::string f = folder ? folder : "";
    while (!f.empty() && (f.back() == '\\' || f.back() == '/')) f.pop_back();
    // "C:" or an empty name would put the files at a drive's root.
    if (f.size() <= 2) f.clear();
    dachdebug::Ordner() = f;
    return 1;
}

OVDACH_API int32_t Zozo32DeleteDebugFiles() {
    const std::string& ordner = dachdebug::Ordner();
    if (ordner.empty()) return 1;
    const char* namen[6] = {"DachMassen.txt", "Dach.txt", "DachTessel.txt", "GrateKehlen.txt", "KonturAchsen.txt",
                            "DachFlaeIndizes.txt"};
    for (const char* n : namen) {
        std::string pfad = ordner + "\\" + n;
        std::FILE* f = std::fopen(pfad.c_str(), "wb");
        if (!f) continue;
        std::fputs("nichts", f);
        std::fclose(f);
    }
    return 1;
}
