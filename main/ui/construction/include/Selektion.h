// The construction selection: the one set of plan elements selected in the plan views. Clicks,
// frames and polygons change it; deleting, copying and the property transfer work on it. It
// holds references only and never owns the elements; elements report their own end.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "AdressMenge.h"
#include "BPObjekt.h"
#include "GlobaleMBDaten.h"
#include "Vektoren.h"

class tkvSelektierbares;
class tkvKonstMBManager;
class tElementPicker;
class tkvVerschieber;
class tNVPlanteileInterface;

// The selected elements, ordered by address: an element is in it once at most.
using tKSelektierte = tAdressMenge<tkvSelektierbares>;

class tKSelektion : public TBPObject {
 public:
  tKSelektion();
  ~tKSelektion() override;

  tElementPicker* derKonstPicker = nullptr;   // owned
  tKSelektierte dieSelektierten;
  bool stillSelektieren = false;
  tkvSelektierbares* dasKUebertragElement = nullptr;

  // ---- queries ----
  int32_t nSelektierte() const { return dieSelektierten.Count(); }
  tkvSelektierbares* SelektiertesNr(int32_t i) const;
  tkvSelektierbares* dasSelektierteElement() const;
  bool SelektierteTypeInfoID(int32_t t) const;
  bool istSelektiert(tkvSelektierbares* e) const { return dieSelektierten.Enthaelt(e); }

  // ---- changes ----
  // The one primitive: replaces the selection by e, or with zusatz toggles e in it.
  bool SelektionAendern(tkvSelektierbares* e, tkvSelektierbares*& vorheriges, bool zusatz);
  // Replaces the selection without telling the former members.
  void SelektiereElement(tkvSelektierbares* e);
  void ReSelektiereElement(tkvSelektierbares* e);
  void AusSelektionEntfernen(tkvSelektierbares* e, bool deselektieren);
  void ObjektWirdDestroyed(tkvSelektierbares* e) { AusSelektionEntfernen(e, false); }
  void KSelektionAufheben(bool mitAbwahl);
  void AltePickListeVerwerfen();
  void SelektionUeberpruefen(tkvKonstMBManager* m);

  // ---- picking ----
  // The one selected element when it is hit at P and stays what it is through picking.
  tkvSelektierbares* SelektiertesElementAn(tkvKonstMBManager* m, const tV2& p, float massstab);
  tkvSelektierbares* NaechstesElementAn(tkvKonstMBManager* m, const VisInfo* sicht, const tV2& p, float massstab,
                                        bool behalten);
  // Frame and polygon selection: without Shift (or with Shift and Ctrl) the selection is
  // replaced; the inclusion mode is the global one, turned round by Ctrl.
  void SelektiereRahmen(tkvKonstMBManager* m, const tV2& ecke1, bool umschalt, bool strg, const tV2& ecke2);
  void SelektierePolygon(tkvKonstMBManager* m, const std::vector<tV2>& polygon, bool umschalt, bool strg);
  void SelektiereTypeInfoID(tkvKonstMBManager* m, int32_t typ);
  // ---- deleting ----
  // At least one selected element can be deleted.
  bool SelektionLoeschbar() const;
  // One selected element answers for itself; several as SelektionLoeschbar.
  bool SelektionLaesstSichLoeschen() const;
  // Deletes one element with its undo step; a refused deletion beeps. False when nothing went.
  bool LoescheElement(tkvKonstMBManager* m, tkvSelektierbares* e, bool erzwingen);
  bool LoescheElementExtern(tkvKonstMBManager* m, tkvSelektierbares* e, bool erzwingen) {
    return LoescheElement(m, e, erzwingen);
  }
  // Deletes the selection: one element directly, several after the scope question, all in one
  // named undo step. False when nothing is selected or the question was cancelled.
  bool LoescheSelektion(tkvKonstMBManager* m);

  // ---- the clipboard ----
  // The elements the clipboard takes: a selected segment's wall, then every selected element
  // that is to be copied and is no building, storey or other container.
  std::vector<tkvSelektierbares*> SammleSelektierte() const;
  // The selection as the element clipboard block; false when nothing is to be copied or the
  // clipboard refuses it.
  bool KopiereSelektionInClipboardEX();

  // The selected parts that can be moved and turned by typed values, owned by the caller; nil
  // when none of the selection can.
  tNVPlanteileInterface* NumerischVerschiebbarePlanteile();

  // The frame mover of a frame selection starting at P; nil when it cannot be made.
  tkvVerschieber* SelektionsRahmenAufzieher(tkvKonstMBManager* m, const tV2& p);

  // ---- what the menus ask of the selection (true for an empty one where all members must agree) ----
  bool SelektierteSindMehrfachKopierbar() const;
  bool SelektierteSindGruppierbar() const;   // 2D elements, 2D element groups or groupable members
  bool SelektierteSind2DElemente() const;
  bool SelektierteSindGruppen() const;
  // Plan parts: every member starts its count first; then any member moving (or turning) as a
  // plan part, a building always turning. The plain form also wants at least two members.
  bool PlanTeileNumerischVerschiebbar() const;
  bool PlanTeileNumerischVerschiebbarEX() const;
  bool PlanTeileNumerischRotierbarEX() const;
  // Exactly one member, and its outline points can be edited (or deleted).
  bool PolygonpunkteEditierbar() const;
  bool PolygonpunkteLoeschbar() const;
  int32_t BearbeitenModus(int32_t s) const { return s; }
  bool KopiereSelektionAusClipboard() const { return true; }   // the paste is the plan manager's

  // ---- the source of a property transfer ----
  bool EigenschaftenUebertragbar() const;
  // Remembers the one selected element when it can serve as a source (else nil).
  bool ElementZumUebertragenMerken();
  tkvSelektierbares* ElementZumUebertragen() const { return dasKUebertragElement; }
  // The transfer's target picks in the global frame mode: by click, frame or polygon; the
  // caller gets the elements found; false when none was.
  bool KUSelektiereKlick(tkvKonstMBManager* m, const tV2& p, std::vector<tkvSelektierbares*>& liste);
  bool KUSelektiereRahmen(tkvKonstMBManager* m, const tV2& ecke1, std::vector<tkvSelektierbares*>& liste,
                          const tV2& ecke2);
  bool KUSelektierePolygon(tkvKonstMBManager* m, const std::vector<tV2>& polygon,
                           std::vector<tkvSelektierbares*>& liste);

 private:
  void NachAenderung();
  void Einsammeln(tkvKonstMBManager* m, tElementPicker& picker);
};

// Scopes of deleting a multiple selection.
constexpr uint8_t SelektionLoeschenGeschoss = 0;    // the view's current storey
constexpr uint8_t SelektionLoeschenAlle = 1;        // every storey
constexpr uint8_t SelektionLoeschenSichtbare = 3;   // the storeys the view shows
// The scope question before a multiple selection is deleted: the scope comes in as the last
// one and goes out as chosen; waehlbar tells whether the building offers more than one storey.
// False cancels. Without a question installed the last scope is taken unasked.
using tSelektionLoeschenDialog = std::function<bool(uint8_t& bereich, bool waehlbar)>;
void SelektionLoeschenDialogSetzen(tSelektionLoeschenDialog dialog);

// The program's selection; nil before KSelektionAnlegen.
tKSelektion* KSelektion();
void KSelektionAnlegen();
void KSelektionFreigeben();

// Complete inclusion (true) or partial inclusion of a frame selection.
extern bool RahmenVollstaendig;
// The kind of a selection polygon follows its input direction (else Ctrl+H toggles it).
extern bool SelektionRichtungsabhaengig;
