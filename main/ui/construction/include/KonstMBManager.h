// The mouse-button manager of a plan view in construction mode: the road by which a click in
// the plan becomes an element. Message by message it decides whether the mouse belongs to a
// running drag (a mover), to the open input cycle, to the current tool, or to picking and
// selecting in the plan.
#pragma once
#include <cstdint>
#include <functional>

#include "ExtDC.h"
#include "GanzeWelt.h"
#include "Vektoren.h"
#include "Planzeichnen.h"
#include "kvManager.h"

class tkvZyklushandler;
class tkvVerschieber;
class tkvLineal;
class tkvSelektierbares;
class tkvEinGeschoss;
class tkvMauerliste;
class tkvKonstMBManager;

// Where the cycle handlers come from: the construction tools install a factory per family.
// A factory answers nil when it has no handler for the program's current input kind.
struct tZyklusFabriken {
  std::function<tkvZyklushandler*(tkvKonstMBManager*, const tV2& start, TBPObject* schnittFenster)> Wand;
};
tZyklusFabriken& ZyklusFabriken();

// The current tool number (0 = the selection tool) and the selection sub-mode of tool 0.
int32_t Werkzeugnummer();
void WerkzeugnummerSetzen(int32_t nummer);
int32_t VorherigeWerkzeugnummer();
bool ImReinenSelektionsmodus();
// The tool factory of the construction tools (tool number, variant); nil makes no tool.
using tWerkzeugFabrik = std::function<void(int32_t nummer, int32_t variante)>;
void WerkzeugFabrikSetzen(tWerkzeugFabrik fabrik);

class tkvKonstMBManager : public tkv2DMBManager {
 public:
  tkvKonstMBManager(teineGanzeWelt* eigeneWelt, teineGanzeWelt* zweiteWelt, tGlobaleMBDaten** globaleDaten,
                    const uint8_t* sonneMond, uint8_t ansichtsart);
  ~tkvKonstMBManager() override;

  tkvZyklushandler* derZyklushandler = nullptr;      // owned
  tkvZyklushandler* derAlteZyklushandler = nullptr;  // owned, kept until the next start or end
  tkvVerschieber* derVerschieber = nullptr;          // owned
  tExtDC* derZyklusDC = nullptr;                     // owned while a cycle is open
  HGDIOBJ derAltePinsel = nullptr;
  tV2 derLinksPunkt;
  tV2 derRechtsPunkt;
  bool NachZiehenAllesNeu = false;
  tkvSelektierbares* dasGepickteElement = nullptr;   // not owned
  tkvSelektierbares* daslGepickteElement = nullptr;  // not owned
  tkvLineal* _dasLineal_ = nullptr;                  // owned
  uint8_t derLinealTeil = 0;
  tV2 derLinealPunkt;
  bool LinealZiehen = false;
  float derLinealTab = 0;
  bool BlattZiehen = false;
  bool SchnittfensterZiehen = false;
  bool MeldungLaeuft = false;
  bool RahmenPicken = false;
  bool PickeInAllenGebaeuden = false;
  bool PickenLaeuft = false;
  bool MenueGezeigt = false;
  bool DoppelklickGewaehlt = false;   // the picker's menu entry was taken by a double click

  // Hooks of the room-planning manager: the base excludes nothing from picking.
  virtual bool SelektierbarkeitEinschraenken(tkvSelektierbares* e) { (void)e; return false; }
  // The room planning's elements offered to the pick list; the base has none.
  virtual void FertigRaeumeInPickliste(const tElementBesucher& besucher) { (void)besucher; }
  // The room-planning manager starts its cycle of free room placement here; the plan does nothing.
  virtual void StarteRaumplanungZyklus(const tV2& p) { (void)p; }

  // The ruler: made with the manager from the default settings, shown with display switch 4096.
  void LinealInitialisieren();
  bool LinealIstGepickt() override { return LinealZiehen; }

  int32_t hID__() override { return 2051; }
  int32_t HK__() override { return 4099; }

  // ---- plan and pixels ----------------------------------------------------------------------------
  // World to client pixels: the world area of the view spread over the client rectangle, y up.
  tPlanAbbildung Abbildung() const;
  void Maus2DNach3D(POINT p, tV3& welt) override;
  POINT WeltNachPixel(const tV2& p) const;
  // Hands a pointer move at a world point to the running mover; false without one.
  bool VerschieberFolgt(const tV2& p);
  RECT Clientrechteck() const;
  // The inverse plan scale (model length of one pixel), given to every snap and pick.
  float InverserMassstab() const { return Planmassstab; }
  void MassstabNeuBerechnen();
  bool GroesseundPositionAnpassen(bool erzwingen) override;
  const VisInfo* Sichtinfo() const;
  tkvEinGeschoss* AktuellesGeschoss() const;
  tkvMauerliste* AktuelleMauerliste() const;

  // ---- mouse --------------------------------------------------------------------------------------
  void WMLButtonDown(TMessage& msg) override;
  void WMLButtonUp(TMessage& msg) override;
  void LButtonUp(TMessage& msg) override;
  void WMRButtonDown(TMessage& msg) override;
  void WMRButtonUp(TMessage& msg) override;
  void WMMButtonDown(TMessage& msg) override { (void)msg; }
  void WMMouseMove(TMessage& msg) override;
  bool WMSetCursor(TMessage& msg) override;
  void Mausbewegung(POINT p, bool flag) override;
  virtual uint8_t MausbewegungFangen(POINT p, tV2& punkt);
  bool Fangpunkt(POINT pixel, tV2& welt, tV2& fangpunkt);

  // ---- keys ---------------------------------------------------------------------------------------
  void Escape() override;
  // The origin set with the mouse snaps to the plan's snap points.
  bool UrsprungFangen(const tV2& p, tV2& gefangen) override;
  void Tabulator(bool shift) override { (void)shift; }
  void AndererFangpunktOderModus() override { AndererFangpunktOderModusEX({}, false); }
  void AndererFangpunktOderModusEX(const tV2& p, bool punktNehmen);

  // ---- cycles ------------------------------------------------------------------------------------
  bool inEinemZyklus() override;
  void StarteZyklus();
  void BeendeZyklus(bool abbrechen, bool shift, bool ctrl);
  void POSTBeendeZyklus(bool abbrechen, bool shift, bool ctrl) { BeendeZyklus(abbrechen, shift, ctrl); }
  void BeendeSingulaerenZyklus(bool abbrechen, bool zurSelektion, bool shift, bool ctrl);
  // Opens the wall cycle at the point; false when no handler came back.
  bool StarteWandZyklus(const tV2& start);
  // Opens a cycle whose handler the creation function makes (the tools' cycle starts); a
  // creation that raises or answers nil leaves no cycle open. False then.
  bool ZyklusStarten(const std::function<tkvZyklushandler*()>& erzeugen);
  void ZyklusMove(const tV2& p, bool erzwingen);
  void ZyklusMoveEX(const tV2& p, int32_t a, bool erzwingen);
  void ZyklusLButtonDown(const tV2& p, bool shift, bool ctrl);
  void ZyklusLButtonDownEX(const tV2& p, bool shift, bool ctrl, int32_t a, int32_t b);

  // ---- drags ------------------------------------------------------------------------------------
  // Starts a drag of what the last left press picked; state bit 8 tells whether a mover came.
  void StarteKONSTVerschieben(const tV2& druckWelt, POINT druckPixel, bool ctrl);
  // Installs a mover made elsewhere; nil beeps.
  void StarteKONSTVerschiebenEX(tkvVerschieber* verschieber);
  void BeendeKONSTVerschieben(bool abbrechen);

  // ---- picking and selecting -------------------------------------------------------------------------
  void BeimRunterdrueckenPicken(const tV2& welt);
  void BeimLoslassenPicken(const tV2& welt);
  void SelektiereElement(tkvSelektierbares* element, bool erweitern);
  void TimerDBLCLKlick() override;
  void SelektiereElementmitRechts(const tV2& welt);
  tkvSelektierbares* SelektiereElementmitRechtsEx(const tV2& welt);

  // ---- deleting -----------------------------------------------------------------------------------
  // Deleting waits while a dimension cycle ends, a cycle is open or a drag runs.
  bool darfLoeschen() override;
  // Deletes the selection (the Delete key, the menu); in a polygon-point deleting cycle the key
  // first acts as Return there. True when something was deleted.
  bool Loeschen(bool flag) override;
  // The same without the cycle and permission checks.
  bool LoeschenEX();

  // ---- modes --------------------------------------------------------------------------------------
  void KonstruktionsmodusAendern(int32_t werkzeug, int32_t selektionLoeschen, int32_t variante) override;
  void Abmelden(TWindow* fenster) override;
  void AktivierungWechselt(bool aktiv, bool erstes) override;

  // ---- painting -------------------------------------------------------------------------------------
  // After the plan is painted every mark is drawn again, so an inverted rubber band cut by the
  // repaint stays erasable.
  void PostPaint(HDC dc) override;

 private:
  // The ruler under a press: notes its part and sets a tab on a free place of the scale.
  bool LinealGepickt(const tV2& welt);
  void ZyklusDCFreigeben();
  void SelektionAufheben();
  void DragAbbrechen() { BeendeKONSTVerschieben(true); }
  bool VerschieberLButtonDown(TMessage& msg);
  bool VerschieberLButtonUp(TMessage& msg);
  void VerschieberRButtonDown(TMessage& msg);
  bool VerschieberRButtonUp(TMessage& msg);
  bool VerschieberSetCursor();
  bool VerschieberFangpunktOderModus(const tV2& p, bool punktNehmen);
  // The mover the element chooses for a press at the pixel; nil for none.
  tkvVerschieber* ElementVerschieber(tkvSelektierbares* element, POINT druckPixel);
  bool AlleSelektiertenSindMasse() const;
};

// Runs a change that makes its own undo step: when it raises, what it did is undone again and
// the failure is logged, so the model is as it was. False then.
bool AenderungMitUndoRueckfall(const char* anlass, const std::function<void()>& aenderung);
