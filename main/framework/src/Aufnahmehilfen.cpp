// The animation recorder's guarded hardware transfers and the video-file library.
#include "Aufnahmehilfen.h"

#include <windows.h>

#include <cstdlib>

#include "Hardware3D.h"

namespace {

bool g_eigene = false;
tAufnahmeAnbindung g_anbindung;

template <class Fn> Fn Aufloesen(HMODULE modul, const char* name) {
    if (!modul) return nullptr;
    // Through void(*)() so that -Wcast-function-type stays quiet.
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(modul, name)));
}

// The engine is linked into the program, so it is found loaded. Looked up on each call: that
// is cheap beside a frame-buffer copy.
template <class Fn> Fn Engine(Fn tAufnahmeAnbindung::*feld, const char* name) {
    if (g_eigene) return g_anbindung.*feld;
    return Aufloesen<Fn>(GetModuleHandleA("OvVisu.dll"), name);
}

template <class Fn> Fn Dialogbibliothek(Fn tAufnahmeAnbindung::*feld, const char* name) {
    if (g_eigene) return g_anbindung.*feld;
    static HMODULE modul = LoadLibraryA("OvDlg.dll");
    return Aufloesen<Fn>(modul, name);
}

// The engine's call with the hardware switched on; 0 when the engine lacks the entry point.
template <class Fn, class... Args> int32_t Geschuetzt(Fn fn, Args... args) {
    if (!fn) return 0;
    VooDooNutzungMerken(true);
    const int32_t ergebnis = fn(args...);
    VooDooNutzungZurueck();
    return ergebnis;
}

bool g_videoGestartet = false;
bool g_endeVermerkt = false;

void VideobibliothekAmEnde() { VideobibliothekBeenden(); }

}  // namespace

void AufnahmeAnbindungSetzen(const tAufnahmeAnbindung* anbindung) {
    g_eigene = anbindung != nullptr;
    g_anbindung = anbindung ? *anbindung : tAufnahmeAnbindung{};
}

int32_t FZzuVooDooEx(RamStruct* puffer, int32_t konvertieren, int32_t hinten, int32_t xVersatz,
                     int32_t yVersatz, recttyp* rechteck, int32_t letztes) {
    return Geschuetzt(Engine(&tAufnahmeAnbindung::kvBitBltFZtoVooDooEx, "kvBitBltFZtoVooDooEx"), puffer,
                      konvertieren, hinten, xVersatz, yVersatz, rechteck, letztes);
}

int32_t FZSzuVooDoo(RamStruct* puffer, int32_t konvertieren, int32_t hinten, int32_t xVersatz,
                    int32_t yVersatz, kvshapetyp* form) {
    return Geschuetzt(Engine(&tAufnahmeAnbindung::kvBitBltFZStoVooDoo, "kvBitBltFZStoVooDoo"), puffer,
                      konvertieren, hinten, xVersatz, yVersatz, form);
}

int32_t FZvonVooDoo(RamStruct* puffer, int32_t konvertieren, int32_t hinten, int32_t xVersatz,
                    int32_t yVersatz, recttyp* rechteck) {
    return Geschuetzt(Engine(&tAufnahmeAnbindung::kvBitBltFZfromVooDoo, "kvBitBltFZfromVooDoo"), puffer,
                      konvertieren, hinten, xVersatz, yVersatz, rechteck);
}

int32_t FZSvonVooDoo(RamStruct* puffer, int32_t konvertieren, int32_t hinten, int32_t xVersatz,
                     int32_t yVersatz, kvshapetyp* form) {
    return Geschuetzt(Engine(&tAufnahmeAnbindung::kvBitBltFZSfromVooDoo, "kvBitBltFZSfromVooDoo"), puffer,
                      konvertieren, hinten, xVersatz, yVersatz, form);
}

void VideobibliothekStarten() {
    if (g_videoGestartet) return;
    auto start = Dialogbibliothek(&tAufnahmeAnbindung::ztAVIFileInit, "ztAVIFileInit");
    if (!start) return;
    start();
    g_videoGestartet = true;
    if (!g_endeVermerkt) g_endeVermerkt = std::atexit(VideobibliothekAmEnde) == 0;
}

void VideobibliothekBeenden() {
    if (!g_videoGestartet) return;
    g_videoGestartet = false;
    if (auto ende = Dialogbibliothek(&tAufnahmeAnbindung::ztAVIFileExit, "ztAVIFileExit")) ende();
}

bool VideobibliothekGestartet() { return g_videoGestartet; }
