// Program-wide working state and the main window's service hook.
#include "Programmzustand.h"

uint8_t ProjektArbeitsmodus = 0;
uint8_t Arbeitsmodus = 0;
uint8_t Eingabemodus = 0;
uint32_t Darstellungsmodus = 0;
bool ProjektWirdGeladen = false;
uint32_t AnzeigeSchalter = 0;
uint32_t OptionsSchalter = 0;
uint32_t Darstellungsoptionen1 = 0;
uint32_t Darstellungsoptionen2 = 0;
uint32_t Architektenoptionen3 = 0;

uint32_t ZweiteAnzeigeSchalter = 0;
bool GebaeudeWirdRotiert = false;
bool GemeinsamesRotationszentrumBenutzen = false;
tV2 GemeinsamesRotationszentrum;

namespace {
tHauptfensterDienste* gHauptfenster = nullptr;
}

void HauptfensterDiensteSetzen(tHauptfensterDienste* dienste) { gHauptfenster = dienste; }
tHauptfensterDienste* HauptfensterDienste() { return gHauptfenster; }

namespace programmzustand_pick {
tPickToleranzQuelle g_quelle = nullptr;
constexpr int32_t kVorgabe = 10;
}  // namespace programmzustand_pick

void PickToleranzQuelleSetzen(tPickToleranzQuelle quelle) { programmzustand_pick::g_quelle = quelle; }

int32_t ModellPickToleranz() {
    using namespace programmzustand_pick;
    if (g_quelle) return g_quelle();
    return Arbeitsmodus == 1 ? 2 * kVorgabe : kVorgabe;
}

void DarstellungsbitUmschalten(int32_t bit) {
    if (bit < 0 || bit > 31) return;
    if (gHauptfenster) gHauptfenster->ToggleGM(bit);
    else Darstellungsmodus ^= (1u << bit);
}

void ArbeitsmodusUmschalten(uint8_t modus) {
    if (gHauptfenster) {
        gHauptfenster->ArbeitsmodusWechseln(modus);
        gHauptfenster->AMKnoepfeAktualisieren();
    } else {
        Arbeitsmodus = modus;
    }
}

void UndoKnoepfeAktualisieren() {
    if (gHauptfenster) gHauptfenster->UpdateUndoRedo();
}

namespace {
tKonstruktionsSelektion* gKSelektion = nullptr;
}
void KonstruktionsSelektionSetzen(tKonstruktionsSelektion* s) { gKSelektion = s; }
tKonstruktionsSelektion* KonstruktionsSelektion() { return gKSelektion; }

namespace {
tUebertragDialogSelektiere gUebertrag = nullptr;
}
void UebertragDialogSetzen(tUebertragDialogSelektiere selektiere) { gUebertrag = selektiere; }
void UebertragDialogElementMelden(tkvSelektierbares* element) {
    if (!gUebertrag) return;
    try {
        gUebertrag(element);
    } catch (...) {
    }
}
