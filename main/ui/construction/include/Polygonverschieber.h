// Movers of elements whose shape is one outline (slabs, ceiling openings, roofs, railings and
// the like): a private copy of the outline follows the mouse inverted while the element itself
// is hidden; at the end the copy is cleaned and checked, and only an acceptable copy reaches the
// element, as one undo step. A whole element moves by a reference point (its centre or one of
// its corners) that sits on the snapped cursor; a corner mover drags one corner.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Polygonelement.h"
#include "Verschieber.h"

class tkvKonstMBManager;

// The construction manager as the elements see it when they choose their mover.
class tKonstVerschiebeManager : public tVerschiebeManager {
 public:
  explicit tKonstVerschiebeManager(tkvKonstMBManager* manager) : derManager(manager) {}
  tRechteckS SichtbarerBereich() override;
  tWeltAbbildung Abbildung() override;
  tkvKonstMBManager* derManager;   // not owned
};

class tkvINEGSmitPVerschieber0 : public tkvVerschieber {
 public:
  // Throws tStillerAbbruch when the outline cannot be copied (no drag then).
  tkvINEGSmitPVerschieber0(tkvKonstMBManager* manager, tkvINEGSmitPolygon* element, POINT druck);
  ~tkvINEGSmitPVerschieber0() override;

  tkvINEGSmitPolygon* dasINEGSmitP = nullptr;   // not owned
  tSimples2DPolygon* dasPolygon = nullptr;       // owned: the dragged copy
  bool Geschlossen = true;                       // false for railings, whose outline is an open line

  void FINISH() override;
  void ElementZeichnenIntern() override;
  // Applies the checked copy to the element.
  virtual void DoIt() = 0;

 protected:
  // Tells the dependents of a construction element's storey that it changed.
  void KonstruktionGeaendert();

 private:
  void BereichInvalidieren(tSimples2DPolygon& polygon);
};

class tkvINEGSmitPEckenVerschieber : public tkvINEGSmitPVerschieber0 {
 public:
  tkvINEGSmitPEckenVerschieber(tkvKonstMBManager* manager, int32_t ecke, tkvINEGSmitPolygon* element, POINT druck);

  int32_t dieEcke = 0;

  void ElementTransformieren() override;
  void DoIt() override;

 private:
  tV2 derGezogenePunkt;   // where the dragged corner was last put
};

class tkvINEGSmitPVerschieber : public tkvINEGSmitPVerschieber0 {
 public:
  tkvINEGSmitPVerschieber(tkvKonstMBManager* manager, tkvINEGSmitPolygon* element, POINT druck);

  int32_t derBezugspunkt = -1;   // -1 the centre, 0 .. n-1 a corner of the copy
  tV2 derVersatz;                // how far the copy has moved so far

  virtual int32_t nPolPunkte();
  virtual void PolPunkt(int32_t index, tV2& punkt);

  bool MussElementBewegen() override;
  void ElementTransformieren() override;
  void ToggleRefPoint(int32_t welcher) override;
  void DoIt() override;
};

// Reference points of a dragged outline: index -1 is the centre (the average of its points),
// 0 .. n-1 its points.
tV2 Bezugspunkt(tBasispolygon& umriss, int32_t index);
// The reference point nearest to p: the centre first, a point only when strictly nearer.
int32_t NaechsterBezugspunkt(tBasispolygon& umriss, const tV2& p);
// Moves the outline so that its reference point lies on ziel; answers the offset it moved by.
tV2 BezugspunktAuf(tBasispolygon& umriss, int32_t index, const tV2& ziel);

// Installs the movers above as the ones the outline elements make (once, at the first plan).
void PolygonverschieberAnmelden();
