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
// The cornice box under the eaves (code 24, closing boards 26).
void GesimsElementeErzeugen(DACH_Struktur* dach, DachPolyListen* l, int* err);
// The roof elements as the roof's settings ask for them: the preview set on a preview roof,
// otherwise the timber elements and then the roof elements.
void DachElementeAufbauen(DACH_Struktur* dach, DachPolyListen* l, int* err);
// The timber elements (timber modes only), then one small placeholder (code 36) when the roof is
// framed by a solid model and the store is still empty.
void DachHolzElementeErzeugen(DACH_Struktur* dach, DachPolyListen* l, int* err);
// Cornice, ridge finish, gutters, interior lining and covering; nothing in timber mode 1.
void DachElementeErzeugenStandard(DACH_Struktur* dach, DachPolyListen* l, int* err);
// The roof editor's preview: faces (53/54) and edge tubes (55), or the full build-up; the block
// under the contour with the current side and the axes (51, 52); all centred on the origin.
void DachVorschauElementeErzeugen(DACH_Struktur* dach, DachPolyListen* l, int* err);
void KonturVorschauErzeugen(double a, double b, DACH_Struktur* dach, DachPolyListen* l, int* err);
void KantenRohreErzeugen(double durchmesser, double b, DACH_Struktur* dach, DachPolyListen* l, int* err);
// Flat symbols of the preview, lying in the plane z = 0 with their thickness below: an arrow
// along +x, the letters X and Y.
bool PfeilElementErzeugen(int32_t code, double schaft, double breite, double dicke, double kopf, double kopfbreite,
                          DachPolyListen* l);
bool BuchstabenElementErzeugen(int32_t code, char buchstabe, double breite, double hoehe, double dicke, double strich,
                               DachPolyListen* l);
// The reveals of roof windows: code 78 from the lining's ring to the covering's second ring,
// code 81 from there to its first ring (the window's mode may leave out either).
void DachfensterLeibungenErzeugen(int32_t anzahl, const DACH_Dachfenster* fenster, DACH_Struktur* dach,
                                  DachPolyListen* l, int* err);
// The placement element of a solid-framed roof in a timber mode (code 9877), in the solid's frame.
void SolidMarkeErzeugen(double versatz, DACH_Struktur* dach, DachPolyListen* l, int* err);

// How an element code becomes a slab: material of sides and caps, cap flags, edge kind,
// texture factors (u, v per centimetre) and whether the points run reversed.
struct SlabBehandlung {
    int32_t material;
    uint32_t flags;
    uint32_t kante;
    float u, v;
    bool umgekehrt;
};
matTyp DachMaterial(float r, float g, float b, float sr, float sg, float sb, float alpha, float ka, float kd, float ks,
                    float exponent, int32_t gruppe, uint32_t flags);
// One slab of an element, cut by the given roof windows and by the element's own holes, its
// texture placed by the texture properties when given; false on lack of memory.
bool DachElementSlab(const DachPolyListen& l, const DachPolyElement& e, const SlabBehandlung& b,
                     const std::vector<const DACH_Dachfenster*>& fenster, const tDlgTextureProps* tex, SLAP_EXT_TYP* s);
void DachSlabFreigeben(SLAP_EXT_TYP& s);

// The dormers' polygon elements: a dormer on its own, the dormer's faces of a computed roof,
// and those of every dormer of a roof.
struct GAUBE;
struct GAUBE_Flaechen;
void GaubenPolyElementeErzeugen(GAUBE* g, DACH_Struktur* dach, DachPolyListen* l, int* err);
void GaubenPolyElementeErgaenzen(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach, DachPolyListen* l, int* err);
// A dormer shown with the roof face around it (its opening cut into the construction layer and
// the covering), on a shed roof of its own when no roof is given.
void GaubeEinzelnErzeugen(GAUBE* g, DACH_Struktur* dach, DachPolyListen* l, int* err);
void DachGaubenPolyElementeErzeugen(DACH_Struktur* dach, DachPolyListen* l, int* err);

// The slabs of the elements (with the holes of the roof windows that cut them) and the eight
// materials they address; false on lack of memory (nothing left allocated).
bool DachSlabsErzeugen(DachPolyListen* l, DACH_Struktur* dach, int32_t fensterAnzahl, const DACH_Dachfenster* fenster,
                       std::vector<SLAP_EXT_TYP>* slabs, matTyp* tabelle);
void DachSlabsFreigeben(std::vector<SLAP_EXT_TYP>* slabs);
// The slabs and one engine object of them; err -1 on lack of memory.
// In a timber mode, with a copy list asked for, also one copy of every purlin slab (null-ended).
void Zozo32CreateSlapObjExt(DachPolyListen* l, DACH_Struktur* dach, int32_t fensterAnzahl,
                            const DACH_Dachfenster* fenster, kvobjtyp** objekt, kv_slap_info_typ* info, int* err,
                            SLAP_TYP*** kopien = nullptr);

// The slabs of one category, each handed to the caller's slab callback and freed again.
void SlapsEindeckungErzeugen(DachPolyListen* l, DACH_Struktur* d, int32_t fensterAnzahl, const DACH_Dachfenster* f,
                             int* err);
void SlapsFensterLaibungErzeugen(DachPolyListen* l, DACH_Struktur* d, int* err);
void SlapsGesimskastenErzeugen(DachPolyListen* l, DACH_Struktur* d, int* err);
void SlapsHolzkonstruktionErzeugen(DachPolyListen* l, DACH_Struktur* d, int* err);
void SlapsRinneErzeugen(DachPolyListen* l, DACH_Struktur* d, int* err);
