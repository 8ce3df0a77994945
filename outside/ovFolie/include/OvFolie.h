// OvFolie.h: everything the export library ovFolie.dll exports. A caller asks for the formats
// once, opens an export of one format with a target, draws through the table of functions the
// library hands back (an empty slot: the format does not take that kind of output) and ends it.
#pragma once
#include <cstdint>

#ifdef OVFOLIE_BUILD
#  define OVFOLIE_API extern "C" __declspec(dllexport)
#else
#  define OVFOLIE_API extern "C" __declspec(dllimport)
#endif

// One format: menu name, file filter (its last character separates the parts), default
// extension, and whether the format writes a folder rather than a file.
struct ExportFormatInfo {
    const char* Name;
    const char* Filter;
    const char* Endung;
    uint8_t Ordner;
    uint8_t Frei[7];
};
static_assert(sizeof(ExportFormatInfo) == 32);

struct ExportPunkt {
    float x, y;
};

// The drawing functions; a slot's index is its byte offset in the 32-bit table divided by 4.
struct ExportFunktionen {
    int32_t (*BlattBeginn)(const char* name, const char* name2, float niveau, float h1, float h2, float h3);  // 0
    int32_t (*BlattEnde)();                                                                                 // 1
    void* Frei2[5];                                                                                          // 2..6
    int32_t (*VolumenA)(const float* werte, int32_t anzahl);                                                // 7
    int32_t (*WandA)(void* a1, float s3, float s4, float s5, float s6);                                     // 8
    int32_t (*WandB)(void* a2, float s1, float s2);                                                         // 9
    int32_t (*OeffnungA)(float s1, float s2, float s3, float s4, float s5, float s6, int32_t b2, int32_t b1);  // 10
    int32_t (*OeffnungB)(void* a1, void* a2);                                                               // 11
    int32_t (*VolumenB)(const float* werte, int32_t anzahl);                                                // 12
    int32_t (*VolumenC)(const float* werte, int32_t anzahl);                                                // 13
    int32_t (*Linie3DWeitere)(const float* werte, int32_t anzahl);                                          // 14
    int32_t (*Polygon)(int32_t anzahl, const ExportPunkt* punkte, int32_t f1, int32_t f2);                  // 15
    int32_t (*Linie3D)(const float* werte, int32_t anzahl);                                                 // 16
    int32_t (*Linie)(float x1, float y1, float x2, float y2, int32_t f1, int32_t f2);                       // 17
    int32_t (*Masslinie)(float x1, float y1, float x2, float y2, int32_t f1, int32_t f2);                   // 18
    int32_t (*Text)(const char* text, float hoehe, float x, float y, float winkel, int32_t f1, int32_t f2);  // 19
};
static_assert(sizeof(ExportFunktionen) == 20 * sizeof(void*));

// Fills the count and the array (kept by the library); non-zero when formats are available.
OVFOLIE_API int32_t ExportGetInfos(int32_t* anzahl, ExportFormatInfo** formate);
using PFN_ExportGetInfos = int32_t (*)(int32_t* anzahl, ExportFormatInfo** formate);
// Opens an export of the format into the file (or folder) and hands back its table.
OVFOLIE_API int32_t ExportStart(int32_t format, const char* datei, float x1, float x2, float y1, float y2,
                                ExportFunktionen** tabelle);
using PFN_ExportStart = int32_t (*)(int32_t format, const char* datei, float x1, float x2, float y1, float y2,
                                    ExportFunktionen** tabelle);
// Ends the export opened by ExportStart.
OVFOLIE_API void ExportEnde();
using PFN_ExportEnde = void (*)();
