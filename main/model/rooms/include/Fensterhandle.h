// What windows, roof windows and window templates need of a window-library handle: free it, free
// a construction's result record, the catalogue loader of a catalogue window, and the handle's
// main values in one flat record. The window library (OvAusb) is bound by name from the program
// folder on first use; an absent library or entry gives the failure answer.
#pragma once
#include <cstdint>

// The window library's handle and records are its own (OvAusb.h); the program only holds them
// and hands them back. Nothing of the library is linked: its entries are bound by name below.
#include "OvAusb.h"

// The flat record of a window's values (81 bytes, packed, little-endian; see FensterWerteHolen).
constexpr int32_t FensterWerteGroesse = 81;
struct tFensterWerte {
    uint8_t Bytes[FensterWerteGroesse] = {};
    float Breite() const;
    float Hoehe() const;
    float Bruestung() const;
};

// The entries of the window library used here, in the C calling convention.
struct tFensterbibliothek {
    int32_t (*FensterLoesche)(FensterHandle** handle) = nullptr;
    int32_t (*FensterLoescheFensterErgebnis)(FensterErgebnis* ergebnis) = nullptr;
    int32_t (*FensterHoleDBHandle)(FensterHandle* handle, void** lader) = nullptr;
    int32_t (*FensterKonstHoleWerte45)(FensterHandle* h, float* breite, float* hoehe, float* bruestung,
                                       int32_t* gehrung1, float* gehrungswert1, int32_t* gehrung2,
                                       float* gehrungswert2, int32_t* wert8, int32_t* anschlag, int32_t* nachInnen,
                                       float* wert11, float* wert12) = nullptr;
    int32_t (*FensterFestHoleWerte)(FensterHandle* h, float* breite, float* hoehe, float* bruestung, int32_t* anschlag,
                                    int32_t* nachInnen) = nullptr;
    int32_t (*DachFensterFestHoleWerte)(FensterHandle* h, float* winkel6, float* breite, float* hoehe,
                                        int32_t* anschlag) = nullptr;
    // What a window element needs beyond the values: making, copying, storing and rebuilding a
    // constructed window, its reference corners, its plan symbol and the host's callbacks.
    int (*FensterSetKonstruierbareTypen)(int32_t count, int32_t extraType) = nullptr;
    int (*FensterHoleInfos)(FensterDBCallbacks* callbacks, const char* folder, int32_t* total, int32_t* constructible,
                            char*** names) = nullptr;
    int (*FensterKonstErzeugeEx)(int32_t listType, FensterHandle** handle, float wallThickness, float wallHeight,
                                 float width, float height, float sill, FensterErgebnis* result) = nullptr;
    int (*FensterKopiereHandle)(FensterHandle* source, FensterHandle** copy) = nullptr;
    int (*FensterNeueWandDicke)(FensterHandle* handle, float wallThickness, FensterErgebnis* result) = nullptr;
    int (*FensterHoleSpeichernInfo)(FensterHandle* handle, int32_t* size) = nullptr;
    int (*FensterHoleBytesZumSpeichern)(FensterHandle* handle, void* buffer) = nullptr;
    int (*FensterRekonstruierenBeimLaden)(FensterHandle** handle, float wallThickness, const void* block, int32_t size,
                                          FensterErgebnis* result) = nullptr;
    int (*HoleFensterBezugspunkte)(FensterHandle* handle, float* x, float* y) = nullptr;
    int (*FensterSurro2D_ErzeugenExEx)(FensterHandle* handle, const FensterSegment* segment, int32_t* innen,
                                       int32_t* aussen, int32_t* frei, int32_t* erster, int32_t* anzahl,
                                       Surro2DDaten* daten) = nullptr;
    int (*FensterSurro2D_HeapFree)(Surro2DDaten* daten) = nullptr;
    int (*FensterHoleFlaeche)(FensterHandle* handle, float* area, char* text, int32_t length) = nullptr;
};
tFensterbibliothek& Fensterbibliothek();

// Frees the handle; a failure inside the library leaves the variable nil and answers 0.
int32_t FensterHandleLoeschen(FensterHandle*& handle);
// Frees the result record (zeroed when the library fails, answer 0); a given handle's last word
// is cleared either way.
int32_t FensterErgebnisLoeschen(FensterHandle* handle, FensterErgebnis& ergebnis);
// The catalogue loader of catalogue data (roof flag: a roof-window catalogue) through a
// temporary handle that owns nothing.
int32_t FensterDBHandleFuerFesteDaten(void* katalogdaten, int32_t dach, void** lader);
// The handle's values (the record zeroed first); 0 without a handle or when the query fails. A
// roof-window catalogue window answers 1 whatever the library says.
int32_t FensterWerteHolen(FensterHandle* handle, tFensterWerte& werte);
