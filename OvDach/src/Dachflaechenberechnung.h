// The layout of roof faces over a plan contour whose edges carry slope levels: one plane polygon
// per edge and level, with hips, valleys and ridges where the faces of different edges meet.
// Lengths are centimetres (x, y plan, z up), pitches degrees from the horizontal.
#pragma once

#include <cstdint>

struct Knickstufe {
    int32_t Stufentyp = 1;        // 1 first level, 3 a further one, 2 gable reference
    double Starthoehe = 0;        // height where the level starts (first level: eaves)
    double Stufenneigung = 0;     // pitch; for type 2 the index of the edge whose face covers this one
    int32_t Flaechennummer = -1;  // out: the output face of this level
};

struct KonturEcke {
    double x = 0, y = 0;
    double spare = 0;
    int32_t anzahl = 0;           // levels of the edge starting here
    Knickstufe* stufen = nullptr;
};

struct KonturMitKnicken {
    int32_t n = 0;
    KonturEcke* ecken = nullptr;
};

struct Dachflaeche3D {
    int32_t anzahl = 0;
    double* punkte = nullptr;     // anzahl points of x, y, z
    int32_t Kante = 0;            // input contour edge
    int32_t Stufe = 0;            // number of the face within that edge's faces
};

struct Dachflaechenliste {
    int32_t anzahl = 0;
    Dachflaeche3D* flaechen = nullptr;
};

// 1 on success, 0 on failure. The input may be reversed to run counter-clockwise and each level
// receives its face number. The output lists are freed with DachflaechenlisteFreigeben.
int Dachflaechenberechnung(KonturMitKnicken* eingabe, Dachflaechenliste* ausgabe);
void DachflaechenlisteFreigeben(Dachflaechenliste* liste);

// Largest number of sweep nodes one computation may visit before it gives up (code -1).
void DachflaechenberechnungSchrittgrenze(int32_t grenze);
int32_t DachflaechenberechnungLetzteSchritte();
