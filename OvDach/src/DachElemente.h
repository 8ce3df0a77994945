// The polygon elements of a roof: prisms between two rings of points, each in its own frame
// (a 4x3 placement matrix, rows of rotation and a translation row, p·R + t), with an element
// code that decides material and treatment when the elements become render slabs.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "DachStruktur.h"

#include "kvgenobj.h"

struct DachPolyKoor {
    double oben[3] = {0, 0, 0};   // top point, element frame, cm
    double unten[3] = {0, 0, 0};  // bottom point
    int32_t flag1 = 1, flag2 = 1;
};

struct DachPolyElement {
    int32_t typ = 9878;
    int32_t ersteKoor = 0;
    int32_t koorAnzahl = 0;
    int32_t gruppe = -1;
    int32_t flaeche = -1;  // the roof face it stems from
    std::vector<std::pair<int32_t, int32_t>> loecher;  // first coordinate, count
    double matrix[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
};

// The element store every builder appends to.
struct DachPolyListen {
    std::vector<DachPolyElement> elemente;
    std::vector<DachPolyKoor> koor;
};

// Builds the elements of one code with its two sizes (face slabs: thickness and offset).
void DachElementeErzeugen(int32_t code, double a, double b, DACH_Struktur* dach, DachPolyListen* l, int* err);
// One face slab of the outer skin (the inner skin for code 22).
void FlaechenElementErzeugen(int32_t flaeche, int32_t code, double a, double b, DACH_Struktur* dach,
                             DachPolyListen* l, int* err);
// The roof elements as the roof's settings ask for them.
void DachElementeAufbauen(DACH_Struktur* dach, DachPolyListen* l, int* err);

// The slabs of the elements (with the holes of the roof windows that cut them) and the eight
// materials they address; false on lack of memory (nothing left allocated).
bool DachSlabsErzeugen(DachPolyListen* l, DACH_Struktur* dach, int32_t fensterAnzahl, const DACH_Dachfenster* fenster,
                       std::vector<SLAP_EXT_TYP>* slabs, matTyp* tabelle);
void DachSlabsFreigeben(std::vector<SLAP_EXT_TYP>* slabs);
// The slabs and one engine object of them; err -1 on lack of memory.
void Zozo32CreateSlapObjExt(DachPolyListen* l, DACH_Struktur* dach, int32_t fensterAnzahl,
                            const DACH_Dachfenster* fenster, kvobjtyp** objekt, kv_slap_info_typ* info, int* err);

// The slabs of one category, each handed to the caller's slab callback and freed again.
void SlapsEindeckungErzeugen(DachPolyListen* l, DACH_Struktur* d, int32_t fensterAnzahl, const DACH_Dachfenster* f,
                             int* err);
void SlapsFensterLaibungErzeugen(DachPolyListen* l, DACH_Struktur* d, int* err);
void SlapsGesimskastenErzeugen(DachPolyListen* l, DACH_Struktur* d, int* err);
void SlapsHolzkonstruktionErzeugen(DachPolyListen* l, DACH_Struktur* d, int* err);
void SlapsRinneErzeugen(DachPolyListen* l, DACH_Struktur* d, int* err);
