// What the animation recorder needs of the engine and the dialog library: frame-buffer
// transfers to and from the 3D hardware back-end with the hardware switched on for the call,
// and the video-file library, started when this unit is linked into the program and ended at
// its exit.
//
// All of these are entry points that exist only in some builds of the two libraries, so they
// are bound by name: a transfer without its entry point answers 0 (failure), the video library
// without its entry points is not started.
#pragma once
#include <cstdint>

#include "OvVisu.h"
#include "kvdraw.h"
#include "kvlinedraw.h"

struct tAufnahmeAnbindung {
    // The engine (OvVisu.dll): buffer, convert, back buffer, x offset, y offset, rectangle or
    // shape, and for the first an argument without effect.
    int (*kvBitBltFZtoVooDooEx)(RamStruct*, int32_t, int32_t, int32_t, int32_t, recttyp*, int32_t) = nullptr;
    int (*kvBitBltFZStoVooDoo)(RamStruct*, int32_t, int32_t, int32_t, int32_t, kvshapetyp*) = nullptr;
    int (*kvBitBltFZfromVooDoo)(RamStruct*, int32_t, int32_t, int32_t, int32_t, recttyp*) = nullptr;
    int (*kvBitBltFZSfromVooDoo)(RamStruct*, int32_t, int32_t, int32_t, int32_t, kvshapetyp*) = nullptr;
    // The dialog library (OvDlg.dll).
    void (*ztAVIFileInit)() = nullptr;
    void (*ztAVIFileExit)() = nullptr;
};
// Puts other entry points in place (nil: those found by name again). For the program's tests.
void AufnahmeAnbindungSetzen(const tAufnahmeAnbindung* anbindung);

// The guarded transfers: the 3D hardware use state is pushed and switched on around the
// engine's call; they answer the engine's result.
int32_t FZzuVooDooEx(RamStruct* puffer, int32_t konvertieren, int32_t hinten, int32_t xVersatz,
                     int32_t yVersatz, recttyp* rechteck, int32_t letztes);
int32_t FZSzuVooDoo(RamStruct* puffer, int32_t konvertieren, int32_t hinten, int32_t xVersatz,
                    int32_t yVersatz, kvshapetyp* form);
int32_t FZvonVooDoo(RamStruct* puffer, int32_t konvertieren, int32_t hinten, int32_t xVersatz,
                    int32_t yVersatz, recttyp* rechteck);
int32_t FZSvonVooDoo(RamStruct* puffer, int32_t konvertieren, int32_t hinten, int32_t xVersatz,
                     int32_t yVersatz, kvshapetyp* form);

// Starts the video-file library once and registers its end for the program's exit; the unit
// does this when the program starts. VideobibliothekBeenden ends a started library once.
void VideobibliothekStarten();
void VideobibliothekBeenden();
bool VideobibliothekGestartet();
