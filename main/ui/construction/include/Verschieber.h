// A mover: the handler of one drag in a plan view. It holds a context of the view window,
// captures the mouse, keeps the cursor in the client area, draws the dragged element inverted
// at the snapped mouse point, scrolls the view at the window border, and applies the change when
// the drag ends (FINISH) or throws it away (Abbrechen). Concrete movers make their change in
// FINISH as one undo step.
#pragma once
#include <windows.h>

#include <cstdint>

#include "BPObjekt.h"
#include "ExtDC.h"
#include "Vektoren.h"
#include "Zyklushandler.h"

class tMBManager;
class tkvKonstMBManager;
struct TMessage;

// The option "3D-ObjekteMitRahmen": movers may draw their extended feedback.
extern bool ErweitertesZeichnenErlaubt;

class tkvVerschieber : public TBPObject, public tMarkenzeichner {
 public:
  // ohneClip: the cursor is not confined, so the drag may leave the window.
  tkvVerschieber(tkvKonstMBManager* manager, POINT druckpunkt, uint16_t art, bool ohneClip = false);
  ~tkvVerschieber() override;

  tkvKonstMBManager* derKonstManager = nullptr;   // not owned
  tExtDC* derVerschiebeDC = nullptr;              // owned
  uint16_t dieArt = 0;
  RECT derInnenRahmen{}, derClientRahmen{}, derKernRahmen{}, derRandRahmen{};
  tV2 derStartpunkt, derGezeichnetePunkt, derAktuellePunkt;
  POINT derLetztePixelpunkt{};
  bool NochNichtGezeichnet = true;
  bool Versteckt = false;
  bool OhneClip = false;
  bool ErweitertZeichnen = false;

  virtual void FINISH() {}
  virtual void WMMouseMove(TMessage& msg);
  virtual bool VonDKnachWKmitFang(POINT p, tV2& welt);
  virtual bool ElementBewegen(bool erzwingen);
  virtual bool MussElementBewegen();
  virtual void ElementTransformieren() {}
  virtual void ElementZeichnenIntern() {}
  virtual void ElementZeichnenInternEX() { ElementZeichnenIntern(); }
  virtual void lButtonDown() {}
  virtual void rButtonDown() {}
  virtual bool lButtonUp() { return true; }
  virtual bool rButtonUp() { return false; }
  virtual bool WMSetCursor();
  virtual bool xyInfo() { return false; }
  virtual void AendereFangpunktOderModus(const tV2& p, bool flag) { (void)p, (void)flag; }
  virtual void ZyklusAuffrischen(HDC dc, const RECT& r);
  virtual void ResteEntfernen();
  virtual void ToggleRefPoint(int32_t welcher) { (void)welcher; }
  virtual void ToggleRotation() {}
  virtual bool nachVerschiebenAllesNeu() { return true; }
  virtual void Abbrechen() {}

  void ElementZeichnen(bool loeschen, bool zeichnen);
  void ZyklusPaint(HDC dc, const RECT& r);
  // The active-mover mark: a repaint draws the feedback again.
  void MarkeMalen(HDC dc, const RECT& client) override { ZyklusAuffrischen(dc, client); }

 protected:
  HDC DC() const { return derVerschiebeDC ? derVerschiebeDC->DC() : nullptr; }

 private:
  void Festhalten(bool clip);
};
