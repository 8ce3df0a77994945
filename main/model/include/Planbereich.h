// The plan sheet: the paper area of the plans in world coordinates (metres), with its scale and
// length unit, and the undo step that records a change of it. One sheet for the whole program.
#pragma once
#include <cstdint>

#include "GanzeWelt.h"
#include "Undo.h"

struct tPlanblatt {
    tBereichF Bereich{0, 0, 10, 10};
    tV2 Ecken[4];                 // counter-clockwise from the lower left, kept in step
    float Massstab = 100.0f;      // plan scale denominator
    uint8_t Laengeneinheit = 2;
};
const tPlanblatt& Planblatt();
void PlanmassstabSetzen(float massstab, uint8_t laengeneinheit);

void HolePlanbereich(tBereichF& bereich);
void PlanbereichMitte(tV2& mitte);
void SetzePlanbereich(float x, float y, float breite, float hoehe);
void SetzePlanbereichPosition(float x, float y);
void PlanbereichZentrieren(const tV2& mitte);
void PlanbereichVerschieben(float dx, float dy);
// Enters one undo step holding the sheet as it is now; nothing while an undo or redo runs.
void PlanbereichUndoEintragen();
void PlanbereichBegrenzen(tV2& punkt);
// The sheet's size times the factor, centred on the sheet's centre.
void PlanbereichSkaliert(tBereichF& bereich, float faktor);

// The clipping mode of the plan display: with 1 only points on the sheet are visible.
void Clipmodus(uint8_t modus);
uint8_t Clipmodus();
bool PunktImSichtbarenBereich(const tV2& punkt);

class tUNDOWeltbereich : public tUndoObjekt {
public:
    tUNDOWeltbereich();   // throws tStillerAbbruch while recording is locked
    tBereichF Bereich;
    float Massstab = 0;
    uint8_t Laengeneinheit = 0;
    // Exchanges the stored sheet with the current one and tells every view.
    bool UNDOREDOStart() override;
};
