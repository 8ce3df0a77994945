// Moving, rotating and mirroring a whole building: every storey's contents follow, the
// intersections are rebuilt, and the building keeps its accumulated placement. Each operation
// has a form that is one undo step; undo carries the whole building back.
#pragma once
#include <string>
#include <vector>

#include "Vektoren.h"

class tovpGebaeude;

// The building's placement did not follow in every storey; the reasons are in fehler (one line
// per storey that refused) and went to the message log. The other storeys were carried out.
bool GebaeudeVerschieben(tovpGebaeude& gebaeude, const tV2& d, std::string* fehler = nullptr);
// Applies the matrix to every storey (a singular one too); the building turns by winkel about P.
bool GebaeudeTransformieren(tovpGebaeude& gebaeude, const tMatrix44& m, const tV2& p, float winkel,
                            std::string* fehler = nullptr);
// Nothing for |winkel| of a thousandth of a degree or less.
bool GebaeudeRotieren(tovpGebaeude& gebaeude, const tV2& p, float winkel, std::string* fehler = nullptr);
// The reflection at the line through P with unit normal n.
void SpiegelMatrix(const tV2& p, const tV2& n, tMatrix44& m);
bool GebaeudeSpiegeln(tovpGebaeude& gebaeude, const tV2& p, const tV2& n, std::string* fehler = nullptr);

bool GebaeudeVerschiebenMitUndo(tovpGebaeude& gebaeude, const tV2& d);
bool GebaeudeRotierenMitUndo(tovpGebaeude& gebaeude, const tV2& p, float winkel);
// Several buildings turn together as one undo step (each building once, nils skipped).
bool GebaeudeRotierenMitUndo(const std::vector<tovpGebaeude*>& gebaeude, const tV2& p, float winkel);
bool GebaeudeSpiegelnMitUndo(tovpGebaeude& gebaeude, const tV2& p, const tV2& n);
