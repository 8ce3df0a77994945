// Geometry helpers of the window generators (centimetres; angles in degrees).
#pragma once

#include <array>
#include <vector>

#include "FensterKonst.h"
#include "OvAusb.h"

namespace ovausb {

// Moves every edge by its distance to its right-hand side (outwards for a counter-clockwise
// outline), joins neighbouring edges and cleans folds and duplicates; false below 3 points.
bool KonturKantenweiseVersetzen(const KonturDaten& quelle, const std::vector<double>& abstaende,
                                KonturDaten& ziel);
bool KonturGleichmaessigVersetzen(const KonturDaten& quelle, KonturDaten& ziel, double abstand);
int StabAnKonturBegrenzen(bool amAnfang, const StabDaten& stab, double versatz,
                          const KonturDaten& kontur, double punkt[2]);
void StabInKontur(double versatz, double x, double y, double winkel, const KonturDaten& kontur,
                  StabDaten& stab);
// The clear width between the reveals at a depth (metres).
double LaibungsbreiteInTiefe(double tiefe, const FensterSegment* segment);

}  // namespace ovausb
