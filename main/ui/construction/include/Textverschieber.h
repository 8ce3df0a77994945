// The mover of a plan text: the text's four-corner outline follows the snapped cursor with its
// reference point (centre or a corner, the one nearest to the press) on it; the release inside
// the window puts the text there as one undo step and marks it as placed by hand.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Basispolygon.h"
#include "Verschieber.h"

class tkvText;

class tkvTextVerschieber : public tkvVerschieber {
 public:
  tkvTextVerschieber(tkvKonstMBManager* manager, tkvText* text, POINT druck);
  ~tkvTextVerschieber() override;

  tkvText* orgText = nullptr;            // not owned
  tSimples2DPolygon* dasPoly = nullptr;  // owned: the text's corners, from its second one round to its first
  int32_t derBezugspunkt = -1;           // -1 the centre, 0 .. 3 a corner of dasPoly
  tV2 derVersatz;                        // how far the outline has moved so far

  bool MussElementBewegen() override;
  void ElementTransformieren() override;
  void ElementZeichnenIntern() override;
  void ElementZeichnenInternEX() override { ElementZeichnenIntern(); }
  void ToggleRefPoint(int32_t welcher) override;
  void FINISH() override;
};
