// The room book's questions to a room: floor and ceiling area, perimeter and volume with the
// formula texts that show how they were obtained, the room's levels, and the room at a point.
// Areas come from the room's outer contour less its hole contours; formulas from the room book
// library's split of an outline into rectangles and right triangles, so they can be checked by
// hand.
#pragma once
#include <cstdint>
#include <string>

#include "Vektoren.h"

class tkvRaum;
class tkvKontur;
class tkvSegment;

// Level k of the room (0 raw floor, 1 finished floor, 2 ceiling underside with suspended ceiling,
// 3 ceiling underside, 4 storey top): the storey's, but a room open to above reaches the storey
// top for 2 and 3, and a room open to below the raw floor for 1.
float RaumNiveau(const tkvRaum& raum, int32_t k);

// The ceiling's area is the floor's: rooms raise straight walls.
float RBFlaeche(const tkvRaum& raum, bool decke);
float RBVolumen(const tkvRaum& raum);
float RBUmfang(const tkvRaum& raum);

// The perimeter formula: every segment's length times faktor, joined by " + ". False (empty
// text) for a room without contour.
bool RBFormelUmfang(const tkvRaum& raum, std::string& text, const char* format, float faktor, int32_t einheit);
// The floor-area formula: the outer contour's split, less each hole's in brackets; lengths times
// faktor, the value in wert (areas times faktor squared).
bool FlaechenFormelInPuffer(const tkvRaum& raum, std::string& text, float faktor, float& wert);
// The volume formula: the clear height times the floor-area formula in brackets.
bool VolumenFormelInPuffer(const tkvRaum& raum, std::string& text, const char* format, float faktor,
                           float& wert);

// The n-th segment (from 0) of the outer contour, then of the hole contours; virtual segments
// count only when asked. Nil for a negative n or past the end.
tkvSegment* RB_WandNr(const tkvRaum& raum, int32_t n, bool mitVirtuellen);
// Windows, doors and wall holes in the walls bounding the room (virtual windows not counted).
void HoleAnzahlFoTs(const tkvRaum& raum, int32_t& fenster, int32_t& tueren, int32_t& loecher);
// The room stays out of the room book: no record, excluded by its record, or its storey is.
bool NichtInsRaumbuch(const tkvRaum& raum);

// The innermost room of the flat's rooms whose contour holds the point (the flat when none);
// imLoch: the point lies in one of that room's hole contours.
tkvRaum* RaumAnStelle(tkvRaum& wohnung, const tV2& p, bool& imLoch);

// Centre of the contour's enclosed area (its corner mean for a degenerate one).
tV2 KonturSchwerpunkt(const tkvKontur& kontur);
