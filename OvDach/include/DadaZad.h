// DadaZad.h: the roof timber interface of OvDach.dll: timber lists of a roof and their files,
// and (with a handle) the timber model that callers outside the system open on a roof.
// Lengths crossing it are metres unless stated.
#pragma once

#include <cstdint>

#include "OvDach.h"

struct DACH_Balken;

// One line of a timber list: the pieces of one kind, section and length.
struct DACH_HolzlistenEintrag {
    int32_t art = 0;     // list kind, 1..212 (the names table at art - 1)
    int32_t anzahl = 0;  // pieces
    float breite = 0, dicke = 0, laenge = 0;  // m
    char name[128] = {};
};

// A timber list; the arrays belong to the library until DadaZadLoescheHolzliste frees them.
struct DACH_Holzliste {
    int32_t runden = 0;    // nonzero: lengths rounded up to the step and equal members merged
    float schritt = 0;     // length step in m, or one of the special codes -2 .. -9
    int32_t anzahl = 0;
    DACH_HolzlistenEintrag* eintraege = nullptr;
    int32_t* reihenfolge = nullptr;  // display and file order
};

// The materials of a list: names, and per entry the index of its material.
struct DACH_Holzmaterialien {
    int32_t materialAnzahl = 0;
    char (*namen)[128] = nullptr;
    int32_t eintragAnzahl = 0;
    int32_t* index = nullptr;
};

OVDACH_API int32_t DadaZadErzeugeHolzliste(DACH_Struktur* roof, DACH_Holzliste* list);
OVDACH_API int32_t DadaZadErzeugeHolzlisteM(DACH_Struktur* roof, DACH_Holzliste* list, DACH_Holzmaterialien* materials);
OVDACH_API void DadaZadSortiereHolzliste(int32_t code, DACH_Holzliste* list);
OVDACH_API void DadaZadHolzlisteInDatei(const char* path, DACH_Holzliste* list);
OVDACH_API void DadaZadHolzlisteInDateiM(const char* path, DACH_Holzliste* list, DACH_Holzmaterialien* materials);
OVDACH_API void DadaZadLoescheHolzliste(DACH_Holzliste* list);
OVDACH_API void DadaZadLoescheHolzlisteM(DACH_Holzliste* list, DACH_Holzmaterialien* materials);
OVDACH_API const char* cDadaZadGetBalkenBezeichnung(int32_t index);

// ---- the timber model behind a handle ------------------------------------------------------------
// Blocks exchanged whole with callers, lengths in metres.
struct DACH_OcxAllg {
    double konstruktionsdicke = 0, eindeckungsdicke = 0, rinnendurchmesser = 0;
    int32_t transparent = 0, horizontalBegrenzen = 0;
    double schnitthoehe = 0;
};
struct DACH_OcxDetails {
    int32_t dachrinnen = 0, gesims = 0, gesimsArt = 0, firststeine = 0, pfettenkoepfe = 0, pfettenkopftyp = 0;
    double verjuengungLaenge = 0, verjuengungTiefe = 0, stirnHoehe = 0, stirnNeigung = 0;  // pitch in radians
};
struct DACH_OcxHlzKonst {
    int32_t sparren = 0, kehlbalken = 0, gratKehlsparren = 0, fusspfetten = 0, firstpfetten = 0, mittelpfetten = 0;
    double ukMittelpfetten = 0, ukKehlbalken = 0, sparrenabstand = 0, ortgangAbstand = 0, pfettenueberstand = 0;
};
// Widths and thicknesses: rafters, collar beams, hip rafters, foot purlins, middle purlins,
// ridge purlins (width, thickness each), then valley board thickness and width.
struct DACH_OcxHlzAbmes {
    double werte[14] = {};
};
static_assert(sizeof(DACH_OcxAllg) == 40 && sizeof(DACH_OcxDetails) == 56 && sizeof(DACH_OcxHlzKonst) == 64 &&
              sizeof(DACH_OcxHlzAbmes) == 112);

// One solid part of a member: n points of each outline (3 floats, m) in its own frame, placed
// by a rotation (rows) and a translation in m.
struct DACH_OcxSlap {
    int32_t anzahl = 0;
    float* erste = nullptr;
    float* zweite = nullptr;
    int32_t frei = 0;
    double drehung[9] = {};
    double verschiebung[3] = {};
};
struct DACH_OcxBalken {
    int32_t art = 0;
    double breite = 0, dicke = 0, wert36 = 0, laenge = 0, neigung = 0;
    int32_t wert8 = 0;
    int32_t teileAnzahl = 0;
    DACH_OcxSlap* teile = nullptr;
};

class CDadaZad;
// A handle of the timber interface: its model and the first error text, empty while none.
struct DACH_OcxHandle {
    CDadaZad* modell = nullptr;
    char fehler[256] = {};
};

OVDACH_API DACH_OcxHandle* DadaZadOeffnen(DACH_Struktur* roof);
OVDACH_API DACH_OcxHandle* DadaZadNeu(DACH_Struktur** roof);
OVDACH_API int32_t DadaZadSchliessen(DACH_OcxHandle** handle, DACH_Struktur** roof);
OVDACH_API void DadaZadDeleteHandle(DACH_Struktur** roof);
OVDACH_API int32_t DadaZadError(DACH_OcxHandle* h, char* text);
OVDACH_API int32_t DadaZadSetzeAnzahlKonturPunkte(DACH_OcxHandle* h, int32_t n);
OVDACH_API int32_t DadaZadHoleAnzahlKonturPunkte(DACH_OcxHandle* h, int32_t* n);
OVDACH_API int32_t DadaZadSetzeKonturPunkt(DACH_OcxHandle* h, int32_t seite, double x, double y);
OVDACH_API int32_t DadaZadHoleKonturPunkt(DACH_OcxHandle* h, int32_t seite, double* x, double* y);
OVDACH_API int32_t DadaZadSetzeUeberstand(DACH_OcxHandle* h, int32_t seite, double m);
OVDACH_API int32_t DadaZadHoleUeberstand(DACH_OcxHandle* h, int32_t seite, double* m);
OVDACH_API int32_t DadaZadSetzeAnzahlKnicke(DACH_OcxHandle* h, int32_t seite, int32_t n);
OVDACH_API int32_t DadaZadHoleAnzahlKnicke(DACH_OcxHandle* h, int32_t seite, int32_t* n);
OVDACH_API int32_t DadaZadSetzeKnickHoehe(DACH_OcxHandle* h, int32_t seite, int32_t knick, double m);
OVDACH_API int32_t DadaZadHoleKnickHoehe(DACH_OcxHandle* h, int32_t seite, int32_t knick, double* m);
OVDACH_API int32_t DadaZadSetzeKnickNeigung(DACH_OcxHandle* h, int32_t seite, int32_t knick, double grad);
OVDACH_API int32_t DadaZadHoleKnickNeigung(DACH_OcxHandle* h, int32_t seite, int32_t knick, double* grad);
OVDACH_API int32_t DadaZadSetzeUeberAlleGebaeude(DACH_OcxHandle* h, int32_t v);
OVDACH_API int32_t DadaZadHoleUeberAlleGebaeude(DACH_OcxHandle* h, int32_t* v);
OVDACH_API int32_t DadaZadHoleAbstandZumKniestock(DACH_OcxHandle* h, double* v);
OVDACH_API int32_t DadaZadSetzeDatenAllg(DACH_OcxHandle* h, const DACH_OcxAllg* b);
OVDACH_API int32_t DadaZadHoleDatenAllg(DACH_OcxHandle* h, DACH_OcxAllg* b);
OVDACH_API int32_t DadaZadSetzeDatenDetails(DACH_OcxHandle* h, const DACH_OcxDetails* b);
OVDACH_API int32_t DadaZadHoleDatenDetails(DACH_OcxHandle* h, DACH_OcxDetails* b);
OVDACH_API int32_t DadaZadSetzeDatenHlzAbmes(DACH_OcxHandle* h, const DACH_OcxHlzAbmes* b);
OVDACH_API int32_t DadaZadHoleDatenHlzAbmes(DACH_OcxHandle* h, DACH_OcxHlzAbmes* b);
OVDACH_API int32_t DadaZadSetzeDatenHlzKonst(DACH_OcxHandle* h, const DACH_OcxHlzKonst* b);
OVDACH_API int32_t DadaZadHoleDatenHlzKonst(DACH_OcxHandle* h, DACH_OcxHlzKonst* b);
OVDACH_API int32_t DadaZadNeueFlaeche(DACH_OcxHandle* h, int32_t art);
OVDACH_API int32_t DadaZadSetzePunkt(DACH_OcxHandle* h, double x, double y, double z);
OVDACH_API int32_t DadaZadSetFlaechenID(DACH_OcxHandle* h, int32_t id);
OVDACH_API int32_t DadaZadGetAnzahlFlaechen(DACH_OcxHandle* h);
OVDACH_API int32_t DadaZadGetAnzahlKanten(DACH_OcxHandle* h, int32_t f);
OVDACH_API int32_t DadaZadGetFlaechenTyp(DACH_OcxHandle* h, int32_t f);
OVDACH_API int32_t DadaZadGetFlaechenVater(DACH_OcxHandle* h, int32_t f);
OVDACH_API int32_t DadaZadGetGaubenID(DACH_OcxHandle* h, int32_t f);
OVDACH_API int32_t DadaZadGetFlaechenID(DACH_OcxHandle* h, int32_t f);
OVDACH_API double DadaZadGetFlaechenNeigung(DACH_OcxHandle* h, int32_t f);
OVDACH_API double DadaZadGetFlaechenRichtung(DACH_OcxHandle* h, int32_t f);
OVDACH_API int32_t DadaZadGetDachkanteAktiv(DACH_OcxHandle* h, int32_t f, int32_t k);
OVDACH_API int32_t DadaZadGetDachkantenTyp(DACH_OcxHandle* h, int32_t f, int32_t k);
OVDACH_API int32_t DadaZadGetDachkantenNachbarflaeche(DACH_OcxHandle* h, int32_t f, int32_t k);
OVDACH_API int32_t DadaZadGetDachkantenPunktAnfang(DACH_OcxHandle* h, int32_t f, int32_t k, float* p);
OVDACH_API int32_t DadaZadGetDachkantenPunktEnde(DACH_OcxHandle* h, int32_t f, int32_t k, float* p);
OVDACH_API int32_t DadaZadNeuerBalken(DACH_OcxHandle* h, int32_t art, const char* name, double breite, double hoehe);
OVDACH_API int32_t DadaZadBalkenSetzeGeo(DACH_OcxHandle* h, int32_t flag, double a, double b, double c);
OVDACH_API int32_t DadaZadGetAnzahlBalken(DACH_OcxHandle* h);
OVDACH_API int32_t DadaZadGetBalken(DACH_OcxHandle* h, int32_t index, DACH_OcxBalken* out);
OVDACH_API void DadaZadFreeSlaps(DACH_OcxBalken* b);
OVDACH_API int32_t DadaZadDachAnalyse(DACH_OcxHandle* h, int32_t mitInnen);
OVDACH_API int32_t DadaZadBerechneHolzkonstruktion(DACH_OcxHandle* h);
OVDACH_API int32_t DadaZadSetFussPfette(DACH_OcxHandle* h, const double* linie);
OVDACH_API int32_t Dach_Zarn_SetzeOeffnungskoordinaten(DACH_OcxHandle* h);

// Roofs in and out through text files, and sample roofs built through this interface.
OVDACH_API int32_t DadaZadExportWindowsFormat(DACH_Struktur** roof, const char* path);
OVDACH_API int32_t DadaZadTestZIRO(const char* folder, const char* file, DACH_Struktur** roof);
OVDACH_API int32_t DadaZadTestFreiesDach(DACH_Struktur** roof);
OVDACH_API int32_t DadaZadTestZarn(DACH_Struktur** roof);
OVDACH_API int32_t DadaZadTestKrueppelwalmdachMitEulenloch(int32_t n, const float* points, DACH_Struktur** roof);
OVDACH_API int32_t DadaZadTestTonnenDach();
