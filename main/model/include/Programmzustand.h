// The program-wide working state that the model base reads: working modes, display switches,
// the project-load flag, and the services of the main window that undo steps and element edits
// call (mode switches, undo button refresh, building rotation).
//
// The main window installs its implementation of tHauptfensterDienste; without one the state
// variables are still switched (there is just no window to refresh).
#pragma once
#include <cstdint>

#include "Vektoren.h"

extern uint8_t ProjektArbeitsmodus;   // 0 construction plan, 1 3D / visualisation
extern uint8_t Arbeitsmodus;          // working mode of the construction input
extern uint8_t Eingabemodus;          // current input mode number
extern uint32_t Darstellungsmodus;    // the global display-mode bits (ToggleGM)
extern bool ProjektWirdGeladen;       // true while a project file is read

// Plan display and option switches of the current working mode, and the two display option
// sets of the plan settings.
extern uint32_t AnzeigeSchalter;
extern uint32_t OptionsSchalter;
extern uint32_t Darstellungsoptionen1;   // bit 0x2000: architect-style display
extern uint32_t Darstellungsoptionen2;   // bit 0x1000: line widths off, 0x80: rotate building
extern uint32_t ZweiteAnzeigeSchalter;
// The pick tolerance in pixels as the model's hit tests use it: the construction input's answer
// once it is installed, else the setting's default 10 (in working mode 1 twice the larger of it
// and 5).
using tPickToleranzQuelle = int32_t (*)();
void PickToleranzQuelleSetzen(tPickToleranzQuelle quelle);
int32_t ModellPickToleranz();
// The third option set of the architect-style view settings (bit 1: walls draw their build-up).
extern uint32_t Architektenoptionen3;   // program-wide display set of the main window menus

// Rotation tools' shared state: the selected element stands for its whole building, and the
// rotation centre the main window uses when told so.
extern bool GebaeudeWirdRotiert;
extern bool GemeinsamesRotationszentrumBenutzen;
extern tV2 GemeinsamesRotationszentrum;

// Services of the main window (its menus, tool bars and mode buttons).
class tHauptfensterDienste {
public:
    virtual ~tHauptfensterDienste() = default;
    virtual void ToggleGM(int32_t bit) = 0;                 // toggles one display-mode bit
    virtual void ArbeitsmodusWechseln(uint8_t modus) = 0;
    virtual void AMKnoepfeAktualisieren() = 0;
    virtual void UpdateUndoRedo() = 0;                       // undo/redo buttons and menu items
    virtual void GebaeudeRotierenUm(bool mitUndo, float winkel) = 0;
    virtual void* MBManagerFenster() = 0;                   // window of the current manager
    // A storey was rebuilt; its flat has no rooms when wohnungLeer (the plan is no longer empty).
    virtual void LeerePlanungMelden(bool wohnungLeer) { (void)wohnungLeer; }
    // An interaction state of the views ended: the pipette buttons, the ray-light brush button
    // follow the view input's mouse mode.
    virtual void PipettenknoepfeDruecken() {}
    virtual void RayLightPinselknopfDruecken() {}
};

void HauptfensterDiensteSetzen(tHauptfensterDienste* dienste);
tHauptfensterDienste* HauptfensterDienste();

// The state switches through the main window when there is one, else directly.
void DarstellungsbitUmschalten(int32_t bit);
void ArbeitsmodusUmschalten(uint8_t modus);
void UndoKnoepfeAktualisieren();

class tkvSelektierbares;

// The construction plan's selection (its mouse-button manager and selection object), installed
// by the construction input.
class tKonstruktionsSelektion {
public:
    virtual ~tKonstruktionsSelektion() = default;
    virtual bool IstKonstruktionsManager() = 0;   // the current manager is the plan's
    virtual void SelektiereElementExtern(tkvSelektierbares* element, bool an) = 0;
    virtual tkvSelektierbares* dasSelektierteElement() = 0;
    virtual void LoescheSelektion() = 0;
};
void KonstruktionsSelektionSetzen(tKonstruktionsSelektion* s);
tKonstruktionsSelektion* KonstruktionsSelektion();

// The property-transfer dialog drops an element that is destroyed while selected.
using tUebertragDialogSelektiere = void (*)(tkvSelektierbares* element);
void UebertragDialogSetzen(tUebertragDialogSelektiere selektiere);
void UebertragDialogElementMelden(tkvSelektierbares* element);
