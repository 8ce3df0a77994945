// Moving the selected plan parts by a vector and turning them by an angle, shown with the mouse or
// typed, with a live inverted preview. The move cycle takes a start and an end click and then asks
// the move dialog (or, with Ctrl, takes the mouse vector at once); the rotate cycle turns the parts
// about a centre by the angle its modeless dialog reports until the dialog is closed.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>

#include "Zyklushandler.h"

class tNVPlanteileInterface;

// ---- the move dialog -----------------------------------------------------------------------------
// What the move dialog shows and answers: the vector (with one axis locked for a single straight
// guide line), the furnishing option and the storey scope.
struct tVerschiebeDialogDaten {
  tV2 Vektor;
  bool NurX = false;            // y is fixed at 0
  bool NurY = false;            // x is fixed at 0
  uint8_t Einrichtung = 1;
  int32_t Umfang = 0;
  bool MehrereElemente = false;
  bool MehrereGeschosse = false;
  std::function<void(const tV2&)> Live;   // each change of the typed vector
};
// The modal dialog; true for OK. The dialog library installs it; without one the move is taken as
// shown with the mouse (as with Ctrl held).
using tVerschiebeDialog = std::function<bool(tVerschiebeDialogDaten&)>;
void VerschiebeDialogSetzen(tVerschiebeDialog dialog);
// The program's defaults the dialog starts from, and keeps.
uint8_t& PNVEinrichtungVorgabe();
int32_t& PNVUmfangVorgabe();

// ---- the rotation dialog -------------------------------------------------------------------------
// The modeless rotation dialog as values: the angle typed so far and the three reports to its
// cycle. A window of the dialog library shows it and calls these; without one the model alone
// carries the input (tests and automation type the angle through it).
class tRotationsdialog {
 public:
  std::function<void(bool ok)> DialogEnd;
  std::function<void()> FocusImDialog;
  std::function<void(float winkel)> AusDialogRotieren;
  float Winkel = 0;
  POINT Position{};   // top left, in screen coordinates

  void WinkelEingeben(float winkel);
  void OK();
  void Abbrechen();
};
// The rotation dialog of the running rotate cycle; nil when none is open.
tRotationsdialog* OffenerRotationsdialog();

// ---- the cycles ----------------------------------------------------------------------------------
class tPlanteileNumerischVerschiebenZHInterface : public tkvZyklushandler {
 public:
  using tkvZyklushandler::tkvZyklushandler;
  // The dialog's live report: the mouse point becomes start + v.
  virtual void AusDialogVerschieben(const tV2& v) = 0;
  static tPlanteileNumerischVerschiebenZHInterface* Erzeugen(tkvKonstMBManager* manager);
};

class tPlanteileNumerischRotierenZHInterface : public tkvZyklushandler {
 public:
  using tkvZyklushandler::tkvZyklushandler;
  virtual void AusDialogRotieren(float winkel) = 0;
  virtual void DialogEnd(bool ok) = 0;
  // referenzpunkt: the centre is clicked; otherwise a single selected element turns about its own
  // centre at once.
  static tPlanteileNumerischRotierenZHInterface* Erzeugen(tkvKonstMBManager* manager, bool referenzpunkt);
};
