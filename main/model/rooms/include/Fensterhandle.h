// What windows, roof windows and window templates need of a window-library handle: free it, free
// a construction's result record, the catalogue loader of a catalogue window, and the handle's
// main values in one flat record. The window library (OvAusb) is bound by name from the program
// folder on first use; an absent library or entry gives the failure answer.
#pragma once
#include <cstdint>

// The window library's handle: kind word (0 constructed, else catalogue), roof word, catalogue
// data, ... and a last word at byte 52. Only those are touched here.
struct FensterHandle {
    int32_t Art = 0;
    int32_t Dach = 0;
    void* Katalogdaten = nullptr;   // 4 bytes in the library's 32-bit layout; here a pointer
    uint8_t Mitte[36] = {};
    int32_t Letztes = 0;
};
static_assert(sizeof(FensterHandle) == 56);
// The result record of a window construction (24 bytes).
struct FensterErgebnis {
    uint8_t Daten[24] = {};
};
static_assert(sizeof(FensterErgebnis) == 24);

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
