// Editing existing walls (construction mode 32): split, split and drag, move an end, extend or
// shorten, and the operations on two walls: cut both, trim one against another, merge. A cycle is
// opened on the wall the tool picked; it follows the mouse with its preview and changes the
// walls at its end, each operation in one named undo step.
#pragma once
#include <cstdint>

#include "Undo.h"
#include "Zyklusinterfaces.h"

class tkvUrmauer;
class tkvMauerliste;
class tUndoObjekt;

// The wall editing kinds: 0 split, 1 merge, 2 split and drag, 3 move an end, 4 extend,
// 5 trim, 6 cut, 7 subdivide, 8 reverse, 9 enter an intersection, 10 edit it.
extern uint8_t WandBearbeitenArt;
// Offset of a split or an extension from the mouse, away from the end nearer to the pick.
extern float WandBearbeitenVersatz;
// Number of equal parts of a subdivision.
extern int32_t WandUnterteilungen;

// The handler of the kind for the picked wall; nil for other kinds or a failed construction.
tWandBearbeitenZHInterface* WandBearbeitenZHErzeugen(int32_t art, tkvKonstMBManager* manager, tkvUrmauer* mauer,
                                                     bool strg, const tV2& pickpunkt);
// Divides the wall into WandUnterteilungen equal parts in one named step; false (with the error
// beep) when the wall refuses.
bool WandUnterteilen(tkvUrmauer* mauer, tkvKonstMBManager* manager);
// Reverses the wall when the walls can still be laid out; otherwise warning 1091.
bool WandRichtungUmdrehenGeprueft(tkvUrmauer* mauer);

// The named undo step of a wall editing operation (text 12673 + kind): opened by the
// constructor, closed by Beenden (or as failed when it goes out of scope open).
class tWandBearbeitenSchritt {
 public:
  explicit tWandBearbeitenSchritt(int32_t art);
  ~tWandBearbeitenSchritt();
  void Beenden(bool ok);
  tUndoObjekt* Schritt() const { return derSchritt; }

 private:
  tUndoObjekt* derSchritt = nullptr;
};

// Whether the walls could be laid out with the given new ends (the walls take them back).
bool MauernMitEndenVerlegbar(tkvMauerliste* liste, tkvUrmauer* a, const tV2& aStart, const tV2& aEnde,
                             tkvUrmauer* b = nullptr, const tV2& bStart = {}, const tV2& bEnde = {});
// The warning of a wall the model cannot change.
void WandNichtVeraenderbarMelden();
// The axis lines through a0-a1 and b0-b1 cross (determinant above 1e-10).
bool AchsenSchnitt(const tV2& a0, const tV2& a1, const tV2& b0, const tV2& b1, tV2& s);
// The pen of editing previews: solid black, 2 pixels below 100 pixels a metre, 3 from 100, 4 from 200.
HPEN BearbeitenStift(const tPlanAbbildung& a);
