// The wall cycles: the plain wall, the wall chain, the walls against a reference line and the
// centred wall. The handler classes are private; the manager's wall-cycle start calls
// WandZyklusErzeugen, which picks the class by the wall input kind.
#pragma once
#include <cstdint>

#include "Eingabearten.h"
#include "Zyklusinterfaces.h"

class tkvMauerliste;
class tkvEinGeschoss;
class tkvUrmauer;

// The wall alignments: 0 and 2 put the clicked line on a face, 1 on the axis.
extern uint8_t WandAusrichtungStart;
extern uint8_t WandAusrichtungEnde;
// The angle of angled walls (radians), the centring ratio of centred walls, the distance of walls
// parallel at a typed distance.
extern float WinkelZurReferenzlinie;
extern float Teilungsverhaeltnis;
extern float ParallelAbstand;
// Rooms partly bounded by virtual walls: the stored answer, and whether to ask at all.
extern bool OffeneRaeumeNichtFragen;
extern bool OffeneRaeumeDeckeAus;

// The main window's toggles of the wall ends: each advances by one modulo 3; with both, the start
// then takes the end's value.
void ToggleErstesWandende();
void ToggleZweitesWandende();
void ToggleBeideWandenden();

// The axis from the clicked start S to the clicked end E of a wall of thickness t, for the
// alignments a (start) and b (end). False when the face construction fails (then n = (0, 1)).
bool WandachseBerechnen(uint8_t a, uint8_t b, const tV2& start, const tV2& ende, float dicke, tV2& achseStart,
                        tV2& achseEnde);

// The class of the current wall input kind; nil when its construction failed.
// richtung: receives the wall direction of the reference-line cycles (nil: none).
tkvWandZyklushandlerInterface* WandZyklusErzeugen(tkvKonstMBManager* manager, const tV2& aktuell, const tV2& start,
                                                  tV2* richtung, float dicke, bool flag, bool referenzlinie,
                                                  const tV2& referenzRichtung);

// Builds one wall of the current wall type from axis start to axis end with the thickness in the
// storey: the wall list adds it with an undo step. Refused: removed again and warning 1089.
// answers the wall or nil (degenerate or refused).
tkvUrmauer* WandMitUndoEinfuegen(tkvMauerliste* liste, const tV2& achseStart, const tV2& achseEnde, float dicke);
// The wall of the current wall type on the axis (not inserted); nil when it would be degenerate.
tkvUrmauer* NeueMauer(tkvMauerliste* liste, const tV2& achseStart, const tV2& achseEnde, float dicke);
// The warning of a wall the model refused to lay.
void WandNichtVerlegbarMelden();
// The rooms the last wall operation of the list created: named, and those partly bounded by
// virtual walls asked about (once) and their ceilings switched off on yes.
void ErzeugteRaeumeMelden(tkvMauerliste* liste);
// The nearest hit ahead of the ray from `von` through `durch` with a face of the storey's walls,
// closer than 1000; false when none.
bool NaechsterWandtreffer(tkvMauerliste* liste, const tV2& von, const tV2& durch, tV2& treffer);
