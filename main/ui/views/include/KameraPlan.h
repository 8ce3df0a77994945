// A camera in the plan: the planes of its view, the side-view widget shown beside a selected
// camera, which part of it lies under the mouse, its drawing, and the changes each kind of drag
// makes to its record. All plan values are metres; "pixel" is the world length of one screen
// pixel, so that the widget keeps its size on screen at every scale.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "GanzeWelt.h"
#include "Kameradaten.h"

// One plane across the line of sight: its centre, the middles of its left and right edges and
// its corners (left bottom, right bottom, right top, left top).
struct tKameraEbene {
  tV3 Mitte, Links, Rechts, Ecken[4];
};
// The near plane, the view plane (at the distance) and the far plane.
struct tKameraEcken {
  tKameraEbene Ebene[3];
};
void BerechneEcken(const Kameradaten& k, tKameraEcken& e);

// The heights the widget's slider spans: the floor top of the lowest storey to the top of the
// highest (0..1 without a building), widened to the eye; the ticks mark the storeys.
struct tKameraHoehen {
  float zMin = 0, zMax = 1;
  std::vector<float> Marken;
};

// The side-view widget: the camera seen from the side beside its eye.
struct tKameraWidget {
  float Pixel = 1;
  tV2 Mitte;                  // 100 pixels from the eye towards the target
  tV2 ArmEnde;                // the tilt arm, 60 pixels along the line of sight's slope
  tV2 LinseA, LinseB;         // the lens arms, 40 pixels at the slope +- half the view angle
  tV2 SliderUnten, SliderOben;  // 40 pixels left of the middle, 60 below to 60 above
  tV2 Knopf[3];               // the knob at the eye's height: its tip on the slider
  tV2 BoxMin, BoxMax;
  tKameraHoehen Hoehen;
  float HoeheZuY(float z) const;
  float YZuHoehe(float y) const;
};
void KameraWidgetAnlegen(const Kameradaten& k, float pixel, const tKameraHoehen& hoehen, tKameraWidget& w);

// What lies under a point: the frustum code (1 inside, 2 eye, 3 target, 4 left edge, 5 right
// edge, 6 view plane) and the widget code (1 box, 2 middle, 3 tilt arm, 4 slider knob).
struct tKameraTreffer {
  uint8_t Frustum = 0, Symbol = 0;
};
// radius: the world length of one pixel (handles reach 5, the eye's area 20); toleranz: the pick
// tolerance in pixels, how far lines reach.
tKameraTreffer KameraBereich(const Kameradaten& k, const tKameraEcken& e, const tKameraHoehen& hoehen, const tV2& p,
                             float radius, float toleranz);

// Draws the camera with the plan mapping: pictogram, line of sight, field of view; selected with
// the handles and the widget. `rop` lets a mover draw it inverted.
void KameraMalen(HDC dc, const tPlanAbbildung& abb, const Kameradaten& k, const tKameraEcken& e,
                 const tKameraHoehen& hoehen, bool selektiert, float fangradius, int rop = R2_COPYPEN);
// The plan box of the drawn camera (with the widget when selected), for invalidation.
void KameraPlanbox(const tPlanAbbildung& abb, const Kameradaten& k, const tKameraEcken& e,
                   const tKameraHoehen& hoehen, bool selektiert, tV2& mi, tV2& ma);

// ---- the changes of the drags ----------------------------------------------------------------------
// Near, far and distance times f within their limits; false (record unchanged) when the limits
// would change the distance by more than 5 %; else f becomes the factor actually applied.
bool KameraDistanzenSkalieren(Kameradaten& k, float& f);
// The whole camera: eye and target of the record shown at the start moved by d in plan.
void KameraInnenVerschieben(const Kameradaten& start, const tV2& d, Kameradaten& k);
// The eye (auge) or the target dragged to the point: turning about the other end at its plan
// distance; with Ctrl following the mouse (not closer than 0.5); with Shift along its line.
bool KameraEndeVerschieben(Kameradaten& k, bool auge, const tV2& punkt, bool ctrl, bool shift);
// An edge of the field of view dragged to the point: the view angle.
void KameraKanteVerschieben(Kameradaten& k, bool rechts, const tV2& punkt);
// The view plane dragged to the point: the target along the line of sight (not closer than 0.5
// in plan); with Ctrl the window keeps its size on the moved plane.
bool KameraEbeneVerschieben(Kameradaten& k, const tV2& punkt, bool ctrl);
// The widget's tilt arm dragged to the point about the widget's middle.
void KameraNeigen(Kameradaten& k, const tV2& mitte, const tV2& punkt);
// The slider knob dragged to plan height y: eye and target rise together.
void KameraHoeheSchieben(Kameradaten& k, const tKameraWidget& w, float y);
