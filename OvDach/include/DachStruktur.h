// The roof and its records as the roof library holds them in memory. Lengths are centimetres
// and angles degrees unless a field says otherwise. Records with a stored layout carry their
// file offset in the comment; the codec (DachDatensatz.cpp) writes them field by field, pointer
// slots as 0, so these structs are never copied into a file.
#pragma once

#include <cstdint>

#include "DlgTextureProps.h"
#include "kvroofclip.h"

// General roof settings: 720 bytes in a record. Unnamed bytes are kept and stored unchanged.
struct DACH_Generelles {
    double wert0 = 0;                  // 0
    double sockelhoehe = 0;            // 8 base height of the roof
    double drempelhoehe = 0;           // 16 knee wall
    double neigung = 0;                // 24 pitch of new sides
    double ueberstand = 0;             // 32 overhang of new sides
    double rechteckbalkenBreite = 0;   // 40
    double rechteckbalkenHoehe = 0;    // 48
    double konstruktionsdicke = 0;     // 56
    double eindeckungsdicke = 0;       // 64
    double rinnenDurchmesser = 0;      // 72
    double wert80 = 0;                 // 80
    uint8_t frei88[8] = {};            // 88
    double kniestockAbstand = 0;       // 96 knee-wall distance of new sides
    double wert104 = 0;                // 104
    double wert112 = 0;                // 112 rafter thickness minus 3
    double wert120 = 0;                // 120
    uint8_t frei128[48] = {};          // 128
    double sparrenbreite = 0;          // 176
    double sparrendicke = 0;           // 184
    double pfettenbreite = 0;          // 192
    double pfettendicke = 0;           // 200
    double fusspfettenbreite = 0;      // 208
    double fusspfettendicke = 0;       // 216
    double firstbreite = 0;            // 224
    double firstdicke = 0;             // 232
    double gratsparrenbreite = 0;      // 240
    double gratsparrendicke = 0;       // 248
    double sparrenabstand = 0;         // 256
    double abstandOrtgang = 0;         // 264
    double kehlbalkenbreite = 0;       // 272
    double kehlbalkendicke = 0;        // 280
    double verjuengungLaenge = 0;      // 288
    double verjuengungTiefe = 0;       // 296
    double stirnHoehe = 0;             // 304
    double stirnNeigung = 0;           // 312
    double mittelpfetten1 = 0;         // 320
    double mittelpfetten2 = 0;         // 328
    double wert336 = 0;                // 336
    double pfettenueberstand = 0;      // 344
    double schnitthoehe = 0;           // 352
    double kehlbohlenbreite = 0;       // 360
    double kehlbohlendicke = 0;        // 368
    double hoeheOKKehlbalken = 0;      // 376
    int32_t texPropsAnzahl = 0;        // 384
    tDlgTextureProps* texProps = nullptr;  // 388 (4-byte slot, 0 in records)
    uint8_t frei392[112] = {};         // 392
    int32_t wert504 = 0;               // 504
    int32_t pfettenkoepfeSichtbar = 0; // 508
    uint8_t frei512[28] = {};          // 512
    int32_t holzModus = 0;             // 540
    int32_t mitSparren = 0;            // 544
    int32_t mitGratKehlsparren = 0;    // 548
    int32_t mitFusspfetten = 0;        // 552
    int32_t mitMittelpfetten = 0;      // 556
    int32_t mitFirstpfetten = 0;       // 560
    int32_t mitKehlbalken = 0;         // 564
    int32_t horizontalBegrenzen = 0;   // 568
    int32_t transparent = 0;           // 572
    int32_t pfettenkopftyp = 0;        // 576
    uint8_t frei580[4] = {};           // 580
    int32_t balkenGespeichert = 0;     // 584
    int32_t ueberAlleGebaeude = 0;     // 588
    uint8_t frei592[8] = {};           // 592
    int32_t mansardZustand = 0;        // 600
    void* holzModell1 = nullptr;       // 604 (4-byte slot, 0 in records)
    void* holzModell2 = nullptr;       // 608 (4-byte slot, 0 in records)
    uint8_t frei612[4] = {};           // 612
    int32_t mitDachrinnen = 0;         // 616
    int32_t mitGesimskasten = 0;       // 620
    int32_t firstAbschluss = 0;        // 624
    int32_t firstAbschluss2 = 0;       // 628
    int32_t wert632 = 0;               // 632
    uint8_t frei636[4] = {};           // 636
    int32_t gesimskastentyp = 0;       // 640
    int32_t wert644 = 0;               // 644
    int32_t sparrenkopftyp = 0;        // 648
    uint8_t frei652[68] = {};          // 652
};
constexpr int32_t kDachGenerellesBytes = 720;

// One roof plane of a side (152 bytes stored). The first is the plane at the eave.
struct DACH_Knick {
    int32_t art = 0;               // 0; 16 a barrel segment; 5 exempts the side from the horizontal cut
    uint8_t frei4[12] = {};        // 4
    int32_t referenz = -1;         // 16
    uint8_t frei20[36] = {};       // 20
    double neigung = 0;            // 56 pitch; 90 makes the side a gable
    double hoehe = 0;              // 64 height of the break (first break: eave height)
    double abstandKniestock = 0;   // 72
    double wert80 = 0, wert88 = 0, wert96 = 0, wert104 = 0;  // 80..104
    double radius = 0;             // 112
    double wert120 = 0;            // 120
    double wert128 = 0;            // 128
    double halbeSpannweite = 0;    // 136
    uint8_t frei144[8] = {};       // 144
};
static_assert(sizeof(DACH_Knick) == 152);

// A side of the plan contour or an element of the eave contour (56 bytes stored).
struct DACH_Konturseite {
    int32_t index = 0;               // 0: plan side it came from; -1 dropped
    double ueberstand = 0;           // 8
    int32_t knickAnzahl = 0;         // 16
    DACH_Knick* knicke = nullptr;    // 20 (slot)
    double p1[2] = {0, 0};           // 24 plan corner where the side starts
    double p2[2] = {0, 0};           // 40 eave corner (eave contour)
};

struct DACH_Punkt {
    double x = 0, y = 0, z = 0;
};

// A face of a skin (112 bytes stored).
struct DACH_Flaeche {
    int32_t art = 0;             // 0: 1 roof face, 6 dormer face, 8 opening, 15 timber frame ...
    int32_t unterart = 0;        // 4
    int32_t ersteKante = 0;      // 8
    int32_t kantenAnzahl = 0;    // 12
    int32_t ebene = 0;           // 16 plane number within its side
    int32_t konturseite = 0;     // 20 eave-contour side it stands on
    int32_t vater = -1;          // 24
    int32_t gaube = -1;          // 28
    int32_t marker = 0;          // 32
    int32_t sichtbar = 1;        // 36
    DACH_Punkt* ecken = nullptr; // 40 (slot; never copied)
    int32_t sparrenVerlegt = 0;  // 44 1 once the rafters of the face are laid
    uint8_t frei48[8] = {};      // 48
    double neigung = 0;          // 56
    double normale[3] = {0, 0, 0};  // 64
    double flaeche = 0;          // 88 square metres
    uint8_t frei96[16] = {};     // 96
};

// An edge of a skin (36 bytes stored).
struct DACH_Kante {
    int32_t art = 0;       // 0 (signed; kinds of the analysis)
    int32_t start = 0;     // 4
    int32_t ende = 0;      // 8
    int32_t flaeche = -1;  // 12
    int32_t nachbar = -1;  // 16
    int32_t wort20 = -1;   // 20
    int32_t partner = -1;  // 24
    uint8_t frei28[8] = {};  // 28
};
static_assert(sizeof(DACH_Kante) == 36);

// One skin: three block-grown arrays (blocks of 100).
struct DachHaut {
    int32_t flaechenAnzahl = 0;
    DACH_Flaeche* flaechen = nullptr;
    int32_t flaechenBloecke = 0;
    int32_t kantenAnzahl = 0;
    DACH_Kante* kanten = nullptr;
    int32_t kantenBloecke = 0;
    int32_t punkteAnzahl = 0;
    DACH_Punkt* punkte = nullptr;
    int32_t punkteBloecke = 0;
};

// A timber member (132 bytes stored). Points are roof coordinates in centimetres, angles
// degrees. The cut block holds the cut and joint values of the member's kind; a user beam
// (kind 62) carries its two outlines, marker word and name instead, which the stored record
// keeps in the same space (see the codec).
struct DACH_Balken {
    int32_t typ = 0;                // 0
    int32_t reserviert = 0;         // 4
    int32_t flaeche = 0;            // 8 roof face; -1 for hip, valley and Verfallgrat rafters
    float anfang[3] = {};           // 12
    float ende[3] = {};             // 24
    float laenge = 0;               // 36 3D length
    float richtung = 0;             // 40 plan angle start to end
    float neigung = 0;              // 44 slope of the axis
    float drehung = 0;              // 48 roll of the section about the axis
    float breite = 0, hoehe = 0;    // 52, 56
    float schnitt[18] = {};         // 60 (kind 62: 96..132 only, from schnitt[9] on)
    // Kind 62: outline A of n and outline B of m vertex pairs (3 floats per point); ...1 are
    // the second points of each pair (stored slot first), ...2 the first points.
    int32_t n = 0;                  // 60
    float* umrissA1 = nullptr;      // 64 (slot)
    float* umrissA2 = nullptr;      // 68 (slot)
    int32_t m = 0;                  // 72
    float* umrissB1 = nullptr;      // 76 (slot)
    float* umrissB2 = nullptr;      // 80 (slot)
    int32_t art = 0;                // 84 (9876 carries a file and is left out of lists, 9877 the solid frame)
    uint8_t* daten = nullptr;       // 88 (slot) the name
    int32_t datenLaenge = 0;        // 92
};

// Member kinds of the roof timber.
enum : int32_t {
    kBalkenGratsparren = 29, kBalkenKehlsparren = 30, kBalkenSparren = 31, kBalkenFirstpfette = 35,
    kBalkenFusspfette = 36, kBalkenMittelpfette = 37, kBalkenKehlbalken = 39, kBalkenVerfallgrat = 40,
    kBalkenKehlbohle = 41, kBalkenWechsel = 42, kBalkenFuellholz = 43, kBalkenFrei = 62
};

struct GAUBE;
struct GAUBE_Flaechen;
struct kvroofsurftyp;

// The dormers standing on a roof (in memory only).
struct DACH_Gaubenliste {
    int32_t anzahl = 0;
    GAUBE** gauben = nullptr;
    GAUBE_Flaechen** works = nullptr;
    int32_t alleEingepasst = 0;
};

// Cached clipping polygons: outside, inside of variant 0 and 1, outside holes, inside holes.
struct DACH_Clippolygone {
    kvroofsurftyp* liste[5] = {};
    int32_t anzahl[5] = {};
};

// Parameters of the standard forms (152 bytes stored at 728).
struct DACH_Formparameter {
    uint8_t frei0[8] = {};        // 0
    double initialisiert = 0;     // 8
    double seite[4][3] = {};      // 16: per form side k: overhang, pitch, knee wall
    double wanddicke1 = 0;        // 112
    double wanddicke2 = 0;        // 120
    int32_t ausrichtung = 0;      // 128
    int32_t gespiegelt = 0;       // 132
    int32_t hlText[4] = {};       // 136 below, right, above, left
};
static_assert(sizeof(DACH_Formparameter) == 152);

// The roof handle (1216 bytes stored).
struct DACH_Struktur {
    DACH_Generelles gen;                   // 0
    int32_t art = 0;                       // 720 roof kind
    DACH_Formparameter form;               // 728
    // Timber settings that the general block has no field for (stored in the roof record).
    double fussMassA = 0;                  // 880 foot detail: seat length
    double fussMassB = 0;                  // 888 foot detail: depth of the slanted cut
    double fussKervenTiefe = 0;            // 896 depth of the birdsmouth
    double fussKervenWinkel = 0;           // 904 angle of the birdsmouth
    double aufbauhoehe = 0;                // 912 height of trimmers and fillers above the face
    int32_t holzkonstruktionFest = 0;      // 920 1: the timber list is kept as it stands
    int32_t pfettenkoepfeUeberstehend = 0; // 924 a purlin end had to stay out at a gable
    int32_t fussausbildung = 0;            // 928 2: the foot detail settings below apply
    int32_t fussausbildungSchraeg = 0;     // 932 201: slanted foot cut
    int32_t fussausbildungKerve = 0;       // 936 201: birdsmouth of fixed depth
    uint8_t weitere[188] = {};             // 940
    int32_t konturAnzahl = 0;              // 1128
    DACH_Konturseite* kontur = nullptr;    // 1132
    int32_t traufAnzahl = 0;               // 1136
    DACH_Konturseite* traufen = nullptr;   // 1140
    int32_t traufBloecke = 0;              // 1144
    DachHaut* aussen = nullptr;            // 1148
    DachHaut* innen = nullptr;             // 1152
    DACH_Gaubenliste* gauben = nullptr;    // 1156
    DACH_Clippolygone* clip = nullptr;     // 1160
    int32_t zusatzBalkenAnzahl = 0;        // 1164
    DACH_Balken* zusatzBalken = nullptr;   // 1168
    int32_t zusatzBalkenBloecke = 0;       // 1172
    int32_t innenVariante = 0;             // 1176
    int32_t balkenAnzahl = 0;              // 1180
    DACH_Balken* balken = nullptr;         // 1184
    int32_t balkenBloecke = 0;             // 1188
    int32_t aktuelleTraufe = 0;            // 1192
    int32_t wort1196 = 0;                  // 1196
    int32_t vorschau = 0;                  // 1200
    int32_t vollVorschau = 0;              // 1204
    int32_t neuBerechnen = 0;              // 1208
};
constexpr int32_t kDachStrukturBytes = 1216;

// Roof kinds.
enum : int32_t {
    kDachFlach = 1, kDachSattel = 2, kDachWalm = 3, kDachKrueppelwalm = 5, kDachPult = 6,
    kDachMansardwalm = 7, kDachFrei = 8, kDachMansardGiebel = 11, kDachTonne = 12, kDachSolid = 13,
    kDachAufschiebung = 14
};

// Edge kinds of the analysis.
enum : int32_t {
    kKanteTraufe = 1, kKanteFirst = 2, kKanteKnick = 3, kKanteOrtgang = 4, kKanteGrat = 5,
    kKanteKehle = 6, kKanteGaubenKehle = 7, kKanteOeffnung = 8, kKanteOben = 9,
    kKanteGratAnKehle = 10, kKanteGaubenAnschluss = 11
};

// Quantities of one or more roofs: 22 doubles (m, m2).
struct DACH_Massen {
    double wert[22];
};
static_assert(sizeof(DACH_Massen) == 176);

// A plan symbol of a roof (shared with the main program; pointer-width in memory). Points are
// metres in the plan.
struct DACH_Surro2D {
    uint32_t umriss = 0;                // nonzero: the face outlines
    int32_t frei1 = 0, frei2 = 0;
    int32_t niveauAnzahl = 0;            // level lines
    float* niveauHoehen = nullptr;       // n + 1 heights above the roof base, entry 0 the reference
    int32_t* umrissStifte = nullptr;     // entry 0: the pen of the outlines
    int32_t* niveauStifte = nullptr;     // n + 1 pens
    int32_t linienPunkte = 0;            // written
    int32_t linienAnzahl = 0;            // written
    int32_t* punkteProLinie = nullptr;   // written, 2 each
    int32_t* stiftProLinie = nullptr;    // written
    float* punkte = nullptr;             // written: x, y pairs
    int32_t schnittStift = 0;
    void* ansicht = nullptr;             // view settings of the extended symbols
    void* zweiter = nullptr;
    int32_t wort = 0;
    int32_t aPunkte = 0, aPolygone = 0;
    int32_t* aPunkteProPolygon = nullptr;
    float* aPunkteXY = nullptr;
    int32_t bPunkte = 0, bPolygone = 0;
    int32_t* bWerte = nullptr;
    int32_t* bPunkteProPolygon = nullptr;
    float* bPunkteXY = nullptr;
};

// The interior faces of a dormer symbol as 3D polygons (x, y, z floats in metres).
struct DACH_Surro2DPolygone {
    int32_t anzahl = 0;
    float** punkte = nullptr;
    int32_t* anzahlen = nullptr;
};

// A roof window as the main program hands it over (in memory only): the numbers of the covering
// and interior-lining elements it cuts (counted in face order; negative: none), its opening rings
// in the covering (first, second) and in the interior lining (first, second), each a count and
// points of four floats (x, y, z in metres and one more), and its mode (2: it does not cut the
// covering; 1: it does not cut the interior lining).
struct DACH_Dachfenster {
    int32_t eindeckung = -1;
    int32_t innen = -1;
    int32_t wort2 = 0;
    kvwinholetyp ringe[4] = {};
    int32_t modus = 0;
};
