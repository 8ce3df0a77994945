// Tools that feed a running cycle with points and end with it: the numeric move and rotation of
// the selected plan parts, and the insertion and deletion of outline corners of the one selected
// element. The main window's commands start them; when the cycle ends the plan returns to the
// selection.
#pragma once
#include "KWerkzeug.h"

class tkvKW_ZyklusPunkte : public tkvKWerkzeug {
 public:
  bool faXXXX(tMBManager* m, const tV2& p, float massstab, tV2& gefangen) override;
  // In a cycle the point is the cycle's click; outside one the error beep.
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
  void xyMausInfo(tMBManager* m, const tV2& p) override;
  void FangpunktBewegtIntern(tMBManager* m) override;
  void TeileZyklusEndemit(void* zyklus) override;
};

class tkvKW_PlanteileNumerischVerschieben : public tkvKW_ZyklusPunkte {};

class tkvKW_PlanteileNumerischRotieren : public tkvKW_ZyklusPunkte {
 public:
  bool LaengeVeraendert(int32_t, float) override { return true; }
  virtual bool LaengeBestimmt() { return false; }
  // The angle comes from the dialog: the mouse moves nothing.
  void FangpunktBewegtIntern(tMBManager*) override {}
};

class tkvKW_PolygonpunkteEditieren : public tkvKW_ZyklusPunkte {};

// Automatic wall dimensions (dimension kind 4): the tool opens the wall dimensioning cycle at
// once; a click outside it does nothing.
class tkvKW_WandVermassung : public tkvKW_ZyklusPunkte {
 public:
  tkvKW_WandVermassung();
  void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick) override;
};
class tkvKW_PolygonpunkteLoeschen : public tkvKW_ZyklusPunkte {};

// The commands: each checks the selection, makes its tool current and opens the cycle; a refusal
// beeps and leaves no tool. True when the cycle runs.
bool PlanteileNumerischVerschiebenStarten(tkvKonstMBManager* k);
bool PlanteileNumerischRotierenStarten(tkvKonstMBManager* k, bool referenzpunkt);
// The rotation of the selected parts by a shown angle (vierPunkte: moved as well), given the one
// selected element: the tool is made current, its first click starts the cycle.
bool ObjekteRotierenStarten(tkvKonstMBManager* k, bool vierPunkte);
// loeschen: corners are deleted; otherwise inserted. ein: false ends the running cycle normally.
bool PolygonpunkteBearbeiten(tkvKonstMBManager* k, bool loeschen, bool ein);
