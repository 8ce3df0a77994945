// Input cycles: one multi-click construction in the plan (a wall run, a dimension chain, a roof
// outline). The construction plan's manager opens the cycle, owns its handler, routes moves and
// clicks to it and ends it normally (the handler builds) or as an abort.
//
// The rubber bands of cycles, movers and the snap marks are drawn inverted (R2_NOT, NOTXOR): the
// program keeps, per kind of mark, which one is on screen, so a new position first draws the old
// picture again (which erases it) and a repaint draws the current one once more.
#pragma once
#include <windows.h>

#include <cstdint>

#include "BPObjekt.h"
#include "Vektoren.h"

class tkvKonstMBManager;
class tMBManager;
class tBandwurm;

class tkvZyklushandler : public TBPObject {
 public:
  // manager: the view the cycle runs in; start: the world point of the first click;
  // schnittFenster: the section window or prototype the cycle works for (nil when none).
  tkvZyklushandler(tkvKonstMBManager* manager, const tV2& start, TBPObject* schnittFenster);
  ~tkvZyklushandler() override;

  tkvKonstMBManager* derManager = nullptr;   // not owned
  tV2 derStartpunkt;
  tV2 derAktuellePunkt;
  TBPObject* dasSchnittFenster = nullptr;    // not owned

  // Handlers build their elements here.
  virtual void BeendeZyklus(const tV2& p, bool shift, bool ctrl) { (void)p, (void)shift, (void)ctrl; }
  virtual void BrecheZyklusAb() {}
  virtual bool EscapeHeisstAbbrechen() { return true; }
  virtual bool EscapeHeisstEnde() { return true; }
  // The cycle deletes polygon points: the Delete key acts as Return in it.
  virtual bool LoeschtPolygonpunkte() { return false; }
  // Handlers step back one point.
  virtual void EscDruecken() {}
  // Erases the feedback by drawing it once more; true when it is gone.
  virtual bool ResteEntfernen(bool flag);
  // Draws the feedback into the context (inverted by the caller).
  virtual void ZyklusAuffrischen(HDC dc, const RECT& client) { (void)dc, (void)client; }
  virtual void ZyklusPaint();
  // The base handler ends the cycle at the first click.
  virtual void LButtonDown(const tV2& p, bool shift, bool ctrl);
  virtual void LButtonDownEX(const tV2& p, bool shift, bool ctrl, int32_t a, int32_t b);
  virtual bool MussNeuzeichnen() { return false; }
  virtual bool AndererOrt(const tV2& p);
  virtual bool MouseMoveVerarbeiten() { return true; }
  virtual void WMMouseMove(const tV2& p, bool erzwingen);
  virtual void WMMouseMoveEX(const tV2& p, int32_t a, bool erzwingen);
  virtual void AendereFangpunktOderModus(const tV2& p, bool punktNehmen);
  virtual void NeuerAbstand() {}
  // The step display of the current tool.
  virtual void AktSchritte(int32_t w, int32_t l);
  virtual bool xyMausInfo() { return false; }
  virtual void ToggleRefPoint() {}
};

// The error beep of a click a cycle or tool cannot honour (MessageBeep 16), counted in the tool
// state so that tests can see it.
void ZyklusFehlerton();

// ---- the cycle feedback -----------------------------------------------------------------------
void GezeichneterZyklushandlerSetzen(tkvZyklushandler* handler);
tkvZyklushandler* GezeichneterZyklushandler();
// Erases the feedback on screen (its handler draws it once more) and forgets it.
void ZyklusResteEntfernenEX(bool flag);
void ZyklusResteEntfernen();
// A handler going away: it is forgotten without drawing when it is the one on screen.
void ZyklushandlerVergessen(tkvZyklushandler* handler);

// ---- the active mover's feedback --------------------------------------------------------------
class tMarkenzeichner {
 public:
  virtual ~tMarkenzeichner() = default;
  virtual void MarkeMalen(HDC dc, const RECT& client) = 0;
};
void AktivenVerschieberSetzen(tMarkenzeichner* verschieber);
tMarkenzeichner* AktiverVerschieber();

// ---- the snap marks: shown in one construction manager's view -----------------------------------
void KonstManagerFuerMarkierungSetzen(tMBManager* manager);
void KonstManagerMarkierungEntfernen();
// Erases the marks on screen (they stay bound to their manager) and draws them again.
void FangmarkenVerbergen();
void FangmarkenZeigen();

// ---- the wall chain's temporary drawing ----------------------------------------------------------
void BandwurmmarkeSetzen(tkvKonstMBManager* manager, tBandwurm* kette);
void BandwurmmarkeEntfernen();

// ---- all marks ------------------------------------------------------------------------------------
// Erases every mark (the cycle's unless numeric input keeps its step's rubber band, or when
// zyklusImmer); the snap marks only with mitFangpaar. Nothing while the marks are locked,
// unless auchGesperrt.
void AlleMarkierungenEntfernen(bool mitFangpaar, bool zyklusImmer, bool auchGesperrt);
// Draws every mark again into the paint context after the plan was painted.
void AlleMarkierungenMalen(tMBManager* manager, HDC dc, const RECT& rechteck);
void MarkierungenSperren(bool gesperrt);

// ---- wall outlines of wall movers and wall cycles ---------------------------------------------------
struct tPlanAbbildung;
void MauerUmrissZeichnen(const tV2 ecken[4], HDC dc, const tPlanAbbildung& a);
void MauerEndmarkeZeichnen(HDC dc, const tPlanAbbildung& a, const tV2& eckeA, const tV2& eckeB);
void MauerUmrissMitEndmarken(const tV2 ecken[4], HDC dc, const tPlanAbbildung& a, HGDIOBJ objekt, int rop,
                             bool kante03, bool kante12);
POINT PlanNachPixel(const tPlanAbbildung& a, const tV2& p);
