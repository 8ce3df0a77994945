// The base of every construction tool of the plan. A tool is a sequence of numbered input steps
// (step 0: nothing entered yet); a click, Return or the numeric dialog's OK ends the current step
// at the working point. The base snaps the mouse, keeps the working point and its snap
// direction, exchanges points, lengths and distances with the tool's numeric dialog (the mouse or
// the typed values win, as the dialog is set), moves the working-point mark after each step, and
// handles clicks into section views and the right click.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>

#include "NumDialog.h"
#include "Werkzeug.h"

class tkvKonstMBManager;
class tkvKWerkzeug;

// ---- services every tool shares ---------------------------------------------------------------------
// The error beep of a click a tool cannot honour (MessageBeep 16); counted, so tests can see it.
void Fehlerpiep();
int32_t Fehlerpiepse();
// The physical Ctrl key; a test may pin it (-1 = read the keyboard again).
bool StrgPhysischGedrueckt();
void StrgZustandVorgeben(int32_t zustand);
// The numeric dialog takes its values from the mouse.
bool PerMausAktiv();
// The plan manager of the active plan window; nil when none is active.
tkvKonstMBManager* AktiverPlanManager();
void AktivenPlanManagerVorgeben(tkvKonstMBManager* manager);   // tests; nil = ask the main window
using tPlanManagerQuelle = tkvKonstMBManager* (*)();
void PlanManagerQuelleSetzen(tPlanManagerQuelle quelle);
// Set by foil clipping; the next step end then leaves the working point alone.
extern bool FolieGeclippt;
// Allows snapping onto section edges in one section window (nil: none).
void SchnittfangErlauben(bool erlaubt, TBPObject* schnittFenster);
bool SchnittfangErlaubtIn(TBPObject* schnittFenster);
// The end points of a snapped line object (a guide line reports itself with info kind 1); the
// subsystem that owns such lines installs the reader. False when it does not know the object.
using tFanglinienEnden = bool (*)(void* objekt, tV2& erster, tV2& zweiter);
void FanglinienEndenSetzen(tFanglinienEnden leser);
// Posts a message to the main window (nothing without one).
void AnHauptfensterSenden(UINT meldung, WPARAM w, LPARAM l);
using tHauptfensterQuelle = HWND (*)();
void HauptfensterQuelleSetzen(tHauptfensterQuelle quelle);
HWND HauptfensterHandle();
// The Escape command of the main window, posted by a right click.
constexpr UINT kCMEscape = 25089;
// Asks the main window to change the construction mode.
constexpr UINT kWMSollKonstruktionsmodusAendern = 3519;
constexpr UINT kWMSingulaererZyklusBeendet = 1545;

// ---- numeric dialog descriptors ---------------------------------------------------------------------
// Dialog ids are handed out as this base plus the type.
constexpr int32_t kNumDialogIDBasis = 25408;
constexpr int32_t kNumDlgTypen = 75;   // types 1 .. 74; 0 = none
// The static row of a type (reactions empty, dialog id 0); an all-zero row for unknown types.
tNumDlgDaten NumDlgTabelle(int32_t typ);
// The tool families enter the rows of their types when the factory is installed.
void NumDlgTabelleEintragen(int32_t typ, int32_t vorlage, int32_t hilfe, int32_t hinweis, int32_t bild,
                            int32_t punkte);
// Whether a type's dialog was not yet defined in this run of the program.
bool NumDlgErsteNutzung(int32_t typ);

// The reaction of a tool to a dialog button or step end: (manager, point, shift, ctrl, from click).
using tReturnReaktion = void (tkvKWerkzeug::*)(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick);

class tkvKWerkzeug : public tkvWerkzeug {
 public:
  tkvKWerkzeug();
  ~tkvKWerkzeug() override;

  // The names the construction tools use for the state kept by the tool base.
  tV2& Fangpunkt = GefangenerPunkt;      // working point of the current step
  tV2& FangRichtung = Fangrichtung;      // direction attached to the snap; (1, 0) without one
  int32_t& Schritt = InternerSchritt;
  int32_t& FangSchritt = SchrittBeiFangen;
  int32_t& SchrittVon = AktSchritt;
  int32_t& SchrittBis = ZweiterSchritt;
  tV2& LetzterMausOrt = LetzterPunkt;
  bool& MausOrtGueltig = LetzterPunktGueltig;
  uint8_t FangRichtungGueltig = 0;
  uint8_t FangErgebnis = 0;
  uint8_t NumDialogBereit = 0;
  uint8_t Eingerichtet = 0;

  uint8_t MausHatVorrang = 0;
  int32_t HoechsterNumSchritt = 0;
  TBPObject* fangSchnittFenster = nullptr;
  uint8_t WinkelrasterBeiStart = 0;
  bool ShiftBeimFangen = false;   // Shift of the mouse move being snapped

  // ---- new operations ------------------------------------------------------------------------------
  virtual void ReturnWurdeGedruecktIntern(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick);
  virtual void ReturnBeiOK(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick);
  virtual void ReturnBeiNeueStrecke(tMBManager* m, const tV2& p, bool shift, bool ctrl, bool vonKlick);
  virtual void ReaktionBeiOK();
  virtual void ReaktionBeiNeueStrecke();
  virtual tNumDialogFabrik NumDialogErzeugen();
  virtual void FTWLEckeGeaendert(int32_t ecke) { (void)ecke; }
  virtual bool SetzeLD(int32_t schritt, float wert, bool getippt);
  virtual bool HoleLD(int32_t schritt, float& wert);
  virtual bool SchrittBeenden(int32_t schritt);
  virtual bool SchrittBeendenEX(int32_t schritt, tReturnReaktion reaktion);
  virtual bool AbstandVeraendert(int32_t schritt, float wert) { (void)schritt, (void)wert; return false; }
  virtual bool LaengeVeraendert(int32_t schritt, float wert) { (void)schritt, (void)wert; return false; }
  virtual void NumDlgDaten(tNumDlgDaten& daten);
  virtual void KlassifizierenIntern(tNumDialog* dialog) { (void)dialog; }
  virtual bool XYVeraendert(int32_t schritt, const tV2& p);
  virtual bool SchnittfangErlaubt() { return false; }
  virtual void InvalidiereDenArbeitspunkt(HWND fenster, const RECT* bereich);
  virtual void FangpunktBewegtIntern(tMBManager* m);
  virtual bool ModifiziereFangpunkt() { return Modifizierepunkt(Schritt, Fangpunkt); }
  virtual bool NumFangDarfSichtbarSein() { return true; }
  virtual void ZeigeNumFangpunkt(tMBManager* m, bool zeigen);
  virtual bool APbeiReturnNachfuehren() { return true; }
  virtual bool NumerischErweitert(bool flag) { return flag; }
  virtual int32_t NumDlgTyp() { return 0; }
  virtual void rFangAnzeigen(tMBManager* m);
  // The wall-end keys (0 Ctrl+Q, 1 Ctrl+W, 2 Ctrl+E) after the program stepped its references.
  virtual void ToggleRefPoint(tMBManager* m, int32_t welcher) { (void)m, (void)welcher; }

  // ---- the tool base's slots ---------------------------------------------------------------------------
  void Einrichten() override;
  // Return in the plan or a click (a = 1: from a click); shift and ctrl as the keys were.
  void ReturnWurdeGedrueckt(tMBManager* m, bool shift, bool ctrl, int32_t vonKlick, int32_t b, int32_t c) override;
  void xyMaus(tMBManager* m, const tV2& p, bool shift) override;
  void LButtonDown(tMBManager* m, TMessage& msg) override;
  void MetaLButtonDown(tMBManager* m, TMessage& msg) override;
  void RButtonDown(tMBManager* m, TMessage& msg) override;
  void TeileZyklusEndemit(void* zyklus) override;
  void AendereFangpunktOderModus(tMBManager* m, const tV2& p, bool punktNehmen) override;
  void IntSchrittNr(int32_t schritt) override;
  void NumerikWechselt(bool an) override;
  void PerMausWechselt(bool maus) override;
  void UrsprungWechselt() override;
  void NeueEinheit() override;
  virtual bool SetzeXY(int32_t schritt, const tV2& p, bool getippt);
  virtual bool HoleXY(int32_t schritt, tV2& p);

  // ---- non-virtual -------------------------------------------------------------------------------------
  // The step end with an explicit reaction (nil: ReturnWurdeGedruecktIntern).
  void ReturnWurdeGedruecktEX(tMBManager* m, bool shift, bool ctrl, bool vonKlick, tReturnReaktion reaktion);
  bool Klassifizieren(tNumDialog* dialog);
  void DefiniereAlsMaus(int32_t schritt);
  void DefiniereAlsXY(int32_t schritt, int32_t steuerID);
  void DefiniereAlsXY(int32_t schritt, int32_t steuerID, tSchrittEnde ende);
  void DefiniereAlsAbstand(int32_t schritt, int32_t steuerID, tSchrittEnde ende);
  void DefiniereAlsLaenge(int32_t schritt, int32_t steuerID, tSchrittEnde ende);
  void FangpunktBewegt(tMBManager* m);
  bool Modifizierepunkt(int32_t schritt, tV2& p);
  bool ModifiziereLaenge(int32_t schritt, float& wert, const tV2& richtung, const tV2& basis, tV2& p);
  bool SchrittTotalFixiert(int32_t schritt);
  // The snap most tools use: point snap within the radius, with the snap direction's side rule.
  uint8_t PaPFangExt(tMBManager* m, const tV2& maus, tV2& punkt, float massstab);

  tNumDialog* NumDialog() const { return derNumDialog.get(); }

 protected:
  // The selection tool is made without the snapping set-up of the other tools.
  struct tOhneFangEinrichtung {};
  explicit tkvKWerkzeug(tOhneFangEinrichtung);

 private:
  std::unique_ptr<tNumDialog> derNumDialog;
};

// The direction mark of a directed snap: shown at a point, turned by an angle.
struct tRichtungsmarke {
  bool Gezeigt = false;
  tV2 Punkt;
  float Winkel = 0;
};
const tRichtungsmarke& Richtungsmarke();
void RichtungsmarkeSetzen(tMBManager* m, const tV2& p, float winkel);
void RichtungsmarkeEntfernen();
