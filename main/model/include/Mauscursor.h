// The five program-wide 3D cursor objects that the 3D views show at the mouse or at the picked
// object: plain cursor, plumb line, cross-hair, section cursor and section marker. They live
// from the construction of the MDI frame to the end of the program.
#pragma once
#include <cstdint>

#include "Cursorobjekte.h"

class teineGanzeWelt;

t2DCursorObjekt* derEinfacheCursor();
tkvCursorlotObjekt* dasCursorlot();
tCursorObjektMitFadenkreuz* dasFadenkreuz();
tkvCutCursorObject* derSchnittCursor();
tkvCutMarkerObject* derSchnittMarker();

// Creates the five objects in table order (a previous set is freed first); when any of them
// cannot be made, shows error 1153 and answers false.
bool MauscursorObjekteErzeugen();
// The frame's name for the same creation.
inline bool CursorObjekteAnlegen() { return MauscursorObjekteErzeugen(); }
// Frees the five objects (those still alive).
void MauscursorObjekteFreigeben();

// Moves plain cursor, plumb line and cross-hair to the point with the world's mouse factor;
// the plain cursor is shown, the plumb line and the cross-hair only when asked.
void DreiDCursorPlatzieren(const tV3& punkt, teineGanzeWelt* welt, tkvEinGeschoss* geschoss, bool lotZeigen,
                           bool kreuzZeigen);
// Draws the shown ones of those three.
void DreiDCursorZeichnen(RamStruct* puffer, const tViewKontext& kontext);
