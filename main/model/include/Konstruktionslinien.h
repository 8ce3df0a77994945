// Lines and fills drawn by the libraries beside the program: the construction host's line
// routines (ovConn.dll: the built-in line types, with their widths), the element library's
// extended line types (OvAusb.dll) and the hatch library (OvHatch.dll). Each is bound by name
// from the program folder on first use; an absent routine draws nothing and answers false.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Vektoren.h"

struct tWeltAbbildung;

// Line types below this number are the construction host's own; higher ones are the element
// library's extended types.
constexpr int32_t EingebauteLinientypen = 6;

// The line record of the construction host's line routines.
struct tKonstLinie {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t Linientyp = 0;
    float Breite = 0;
    HDC dc = nullptr;
    const tWeltAbbildung* Abbildung = nullptr;
    COLORREF Farbe = 0, Hintergrund = 0;
};

// The fill record of the hatch library: where and how the hatch is laid.
struct tSchraffurFuellung {
    HDC dc = nullptr;
    float sx = 1, sy = 1, dx = 0, dy = 0;   // world to screen
    float Winkel = 0;                       // degrees
    int32_t Massstab = 100;
    COLORREF Farbe = 0;
};

struct tLinienDienste {
    int (*KonstDrawOneLine)(const tKonstLinie* linie) = nullptr;
    int (*KonstExportOneLine)(const tKonstLinie* linie) = nullptr;
    int (*OrbiDrawOneLine)(const tV2* a, const tV2* b, HDC dc, float sx, float sy, float dx, float dy,
                           int32_t linientyp, float breite, COLORREF farbe) = nullptr;
    int (*OvHatchHandleFromHatchID)(const uint8_t* id, void** handle) = nullptr;
    int (*OvHatchFillPolygon)(void* handle, const tV2* punkte, int32_t anzahl, const tSchraffurFuellung* f) = nullptr;
    int (*OvHatchHatchIDFromHatchStyle)(int32_t stil, uint8_t* id) = nullptr;
    int (*OvHatchHatchStyleFromHatchID)(const uint8_t* id, int32_t* stil) = nullptr;
    // Fill lines of a hatch over a polygon: pairs of end points, freed with OvHatchFreeData.
    int (*OvHatchGetPolygonFillLines)(void* handle, const tV2* punkte, int32_t anzahl, int32_t reserviert,
                                      void** linien, int32_t* anzahlLinien) = nullptr;
    void (*OvHatchFreeData)(void* daten) = nullptr;
};
tLinienDienste& LinienDienste();

// Lays the hatch of that id over a plan polygon (angle in degrees, scale 100); false when the
// library or the hatch is missing.
bool SchraffurLegen(const uint8_t (&id)[16], const tV2* punkte, int32_t anzahl, HDC dc, const tWeltAbbildung& m,
                    float winkel, COLORREF farbe);

// One line of a built-in type between two plan points, drawn through the construction host.
bool KonstLinieZeichnen(const tV2& a, const tV2& b, int32_t linientyp, float breite, COLORREF farbe, HDC dc,
                        const tWeltAbbildung& m);
