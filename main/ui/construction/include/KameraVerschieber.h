// Dragging a camera in the plan by one of its parts: the whole field of view, the eye or the
// target, an edge of the field of view, the view plane, or the tilt arm and the height slider of
// its side-view widget. The mover changes a working copy of the camera record, draws the camera
// inverted as the copy stands, and hands the copy to the camera as one undo step when the drag
// ends; a cancelled drag leaves the camera as it was.
#pragma once
#include <windows.h>

#include <cstdint>

#include "KameraPlan.h"
#include "Kameradaten.h"
#include "Verschieber.h"

class tKonstKamera;

class tKameraVerschieber : public tkvVerschieber {
 public:
  // Raises std::invalid_argument without a camera. Start() must follow the construction.
  tKameraVerschieber(tkvKonstMBManager* manager, POINT druckpunkt, tKonstKamera* kamera);
  ~tKameraVerschieber() override;

  tKonstKamera* dieKamera = nullptr;
  Kameradaten dasStartViewing;     // the camera as it showed when the drag began
  Kameradaten dasArbeitsViewing;   // the copy the drag changes
  tKameraWidget dasWidget;         // laid out at the start; the slider keeps its mapping
  tKameraEcken dieEcken;           // the planes of the working copy
  bool EckenAktuell = true;

  // The part of the construction that reaches the subclasses: their own start, the snapping,
  // the camera taken out of the normal drawing while it is dragged.
  void Starten();

  void FINISH() override;
  bool MussElementBewegen() override;
  void ElementTransformieren() override;
  void ElementZeichnenIntern() override;
  void Abbrechen() override;

  virtual void ErweitertesInit() {}
  // Snapping is reversed while a camera is dragged: off while the settings switch it on.
  virtual void FangenInitialisieren();
  virtual void ElementTransformierenIntern() = 0;

 protected:
  bool Strg() const;
  bool Umschalt() const;
  float Pixel() const;
};

// Moves the whole camera by the distance of the mouse from one of seven reference points.
class tvkInnenVerschieber : public tKameraVerschieber {
 public:
  using tKameraVerschieber::tKameraVerschieber;
  tV2 Referenz[7];
  int32_t Index = 0, LetzterIndex = 0;
  void ErweitertesInit() override;
  void ToggleRefPoint(int32_t welcher) override;
  bool MussElementBewegen() override;
  void ElementTransformierenIntern() override;
};

// Moves the eye (target fixed) or the target (eye fixed).
class tvkEyeVRPVerschieber : public tKameraVerschieber {
 public:
  tvkEyeVRPVerschieber(tkvKonstMBManager* manager, POINT druckpunkt, tKonstKamera* kamera, bool auge)
      : tKameraVerschieber(manager, druckpunkt, kamera), Auge(auge) {}
  bool Auge;
  void FangenInitialisieren() override;
  void ElementTransformierenIntern() override;
};

// Widens or narrows the view angle by the left or the right edge of the field of view.
class tvkPlrVerschieber : public tKameraVerschieber {
 public:
  tvkPlrVerschieber(tkvKonstMBManager* manager, POINT druckpunkt, tKonstKamera* kamera, bool rechts)
      : tKameraVerschieber(manager, druckpunkt, kamera), Rechts(rechts) {}
  bool Rechts;
  void ElementTransformierenIntern() override;
};

// Moves the view plane, and with it the target, along the line of sight.
class tvkVPLaneVerschieber : public tKameraVerschieber {
 public:
  using tKameraVerschieber::tKameraVerschieber;
  void ElementTransformierenIntern() override;
};

// Tilts the camera by the widget's arm.
class tvcVRPVerschieber : public tKameraVerschieber {
 public:
  using tKameraVerschieber::tKameraVerschieber;
  void ElementTransformierenIntern() override;
};

// Raises or lowers the camera with the widget's height slider; the sheet stays drawn meanwhile.
class tvcSldEYEVerschieber : public tKameraVerschieber {
 public:
  using tKameraVerschieber::tKameraVerschieber;
  void ErweitertesInit() override;
  void ElementTransformierenIntern() override;
};

// The mover for the camera's last hit codes (frustum 1 inside, 2 eye, 3 target, 4 left edge,
// 5 right edge, 6 view plane; with frustum 0 the widget's 3 tilt arm and 4 slider knob); nil when
// the codes start none or the mover cannot be made.
tKameraVerschieber* KameraVerschieberBestimmen(tkvKonstMBManager* manager, POINT druckpunkt, tKonstKamera* kamera);
