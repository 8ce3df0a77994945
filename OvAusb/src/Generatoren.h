// The generators of the constructed window types and their defaults.
#pragma once

#include "FensterKonst.h"
#include "OvAusb.h"

class CFeApi;

namespace ovausb {

// Each returns the error flag: 0 success, 1 failure.
int ErzeugeStandardFenster(FensterKonstDaten& r, const FensterSegment* segment);
int ErzeugeFensterAllgemein(FensterKonstDaten& r, const FensterSegment* segment);
int StandardFensterVorgaben(FensterKonstDaten& r);
int AllgFensterVorgaben(FensterKonstDaten& r);

// Outline builders at a depth with per-edge distances; breiteOverride 0 keeps the width.
int StandardFensterKontur(double tiefe, double unten, double oben, double links, double rechts,
                          double breiteOverride, FensterKonstDaten& r, KonturDaten& ziel);
int AllgFensterKontur(double tiefe, double unten, double oben, double links, double rechts,
                      double breiteOverride, FensterKonstDaten& r, KonturDaten& ziel);

// 1 when the opening is too small for frame and sash.
int FensterOeffnungZuKlein(const FensterKonstDaten& r);

// Macro windows and doors (record type 10): the model in the interface object is fitted to the
// wall opening; its outlines at both faces, the reference point and the sills go into the
// record. rahmenY (optional) receives the y of the model's frame outline start; a negative one
// lifts the outlines by its size.
int FensMakroErzeugeFenster(CFeApi& api, const FensterSegment* segment, FensterKonstDaten& r, double* rahmenY);
int FensMakroBerechneFensterOeffungsPolygon(double tiefe, double unten, double oben, double links, double rechts,
                                           CFeApi& api, const FensterKonstDaten& r, double* rahmenY,
                                           KonturDaten& ziel);
// The defaults of macro windows (tuer false) and macro doors: built-in values, the settings'
// section, the macro file it names (else the macro folder's first) read into the text, and the
// model's own opening size and frame depth.
int MakroFensterVorgaben(FensterKonstDaten& r, bool tuer);
// Basement windows (record type 11): size from the configured file name, the object file for the
// wall thickness, rectangular outlines; and their defaults from the settings.
int ErzeugeFensterSchoeck(FensterKonstDaten& r, const FensterSegment* segment);
void SchoeckMasseAusName(FensterKonstDaten& r);
void SchoeckDateiAufloesen(FensterKonstDaten& r);
int SchoeckFensterVorgaben(FensterKonstDaten& r);

// Frees the derived data and runs the generator of the record type.
int GeneratorAufrufen(FensterKonstDaten& r, const FensterSegment* segment);

}  // namespace ovausb
