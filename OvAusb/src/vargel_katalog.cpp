// Railing catalogue files and the default railing file: a name, six texture names and a
// railing block. Blocks are only ever written here in plain form, so the conversion of stored
// files leaves every readable file as it is.
#include <windows.h>

#include <string>

#include "OvResolver.h"
#include "VarGel.h"

namespace vargel_katalog_impl {

const char kKatalog[] = "\\Standard\\Gelaender\\Katalog";
constexpr int32_t kKatalogText = 62549;

// A file is readable when it opens and holds at least its head of two lengths.
bool Lesbar(const char* pfad) {
    HANDLE f = ::CreateFileA(pfad, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                             FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (f == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER groesse{};
    const bool ok = ::GetFileSizeEx(f, &groesse) && groesse.QuadPart >= 8;
    ::CloseHandle(f);
    return ok;
}

std::string KatalogOrdner() {
    const char* text = ovausb::LoadStringID(kKatalogText);
    return vargel::ProgrammOrdner() + (text && *text ? text : kKatalog);
}

}  // namespace vargel_katalog_impl

namespace vargel {

int KatalogDateienPruefen(const std::string& standardDatei, const std::string& ordner) {
    if (!DecryptCatFile(standardDatei.c_str())) return 0;
    WIN32_FIND_DATAA eintrag;
    HANDLE suche = ::FindFirstFileA((ordner + "\\*.*").c_str(), &eintrag);
    if (suche == INVALID_HANDLE_VALUE) return 1;
    int ergebnis = 1;
    do {
        if (eintrag.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        if (!DecryptCatFile((ordner + "\\" + eintrag.cFileName).c_str())) {
            ergebnis = 0;
            break;
        }
    } while (::FindNextFileA(suche, &eintrag));
    ::FindClose(suche);
    return ergebnis;
}

}  // namespace vargel

OVAUSB_API int DecryptCatFile(const char* path) {
    return path && vargel_katalog_impl::Lesbar(path) ? 1 : 0;
}

OVAUSB_API int VarGelDecryptFiles(void) {
    return vargel::KatalogDateienPruefen(vargel::StandardDateiPfad(),
                                         vargel_katalog_impl::KatalogOrdner());
}
