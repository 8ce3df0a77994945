// The library's message boxes and debugging lines. Unattended runs and tests route boxes to a
// protocol instead of showing them, so nothing ever waits for a click there.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "MakroHost.h"

namespace {

MeldungsSenke gSenke = nullptr;

// ORVAN_MELDUNGEN_PROTOKOLL names a file that takes the texts of boxes not shown.
bool InsProtokoll(const char* text, const char* caption) {
    const char* datei = std::getenv("ORVAN_MELDUNGEN_PROTOKOLL");
    if (!datei || !*datei) return false;
    if (FILE* f = std::fopen(datei, "a")) {
        std::fprintf(f, "%s: %s\n", caption ? caption : "", text ? text : "");
        std::fclose(f);
    }
    return true;
}

}  // namespace

void MeldungsSenkeSetzen(MeldungsSenke senke) { gSenke = senke; }

bool MeldungenUmgeleitet() {
    const char* datei = std::getenv("ORVAN_MELDUNGEN_PROTOKOLL");
    return gSenke || (datei && *datei);
}

int Meldung(HWND owner, const char* text, const char* caption, UINT style) {
    if (gSenke) return gSenke(text, caption, style);
    if (InsProtokoll(text, caption)) return IDCANCEL;
    return ::MessageBoxA(owner, text ? text : "", caption ? caption : "", style);
}

void Debugzeile(const char* format, ...) {
    char zeile[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(zeile, sizeof zeile, format, args);
    va_end(args);
    ::OutputDebugStringA(zeile);
}
