// The generators of the constructed window types and their defaults.
#pragma once

#include "FensterKonst.h"
#include "OvAusb.h"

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

// Frees the derived data and runs the generator of the record type.
int GeneratorAufrufen(FensterKonstDaten& r, const FensterSegment* segment);

}  // namespace ovausb
