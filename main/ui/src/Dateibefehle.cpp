// The file menu's commands of the menu layer (new, open, save, close, the assistants) and the
// undo, redo and display switches that other popups send; the project operations themselves
// belong to the main-window base.
#include "Befehle.h"
#include "Hauptfenster.h"
#include "Projekt.h"
#include "Undo.h"
#include "Werkzeug.h"
#include "Windowshilfen.h"

namespace dateibefehle_intern {

constexpr uint16_t kEinfuegen = 3120;
constexpr uint16_t kWinkelrasterknopf = 4154;

// "&Einfügen" can take something only with a project and the program's elements on the clipboard.
void EinfuegenAktualisieren(tKVPBasisFenster& f) {
  const UINT format = Applikation() ? Applikation()->ElementClipboardFormat : 0;
  const bool an = AktuellesProjekt() && format && IsClipboardFormatAvailable(format);
  for (HMENU m : {f.Modusmenues[0], f.Modusmenues[1]})
    if (m) EnableMenuItem(m, kEinfuegen, MF_BYCOMMAND | (an ? MF_ENABLED : MF_GRAYED));
}

}  // namespace dateibefehle_intern

void tKVPFenster_Menue::CMNeuesProjekt(TMessage&, uint32_t) {
  // The first storey comes with the project's defaults: the program has no dialog that asks
  // for it, so the menu and the quiet command make the same project.
  __NeuesProjekt();
  dateibefehle_intern::EinfuegenAktualisieren(*this);
}

void tKVPFenster_Menue::CMProjektOeffnen(TMessage&, uint32_t) {
  // While a construction tool runs, Ctrl+O (and the plain O) switch orthogonal input.
  if (WerkzeugZustand().aktuelleWerkzeugnummer != 0) {
    OrthoUmschalten();
    if (dieMLeiste) dieMLeiste->KnopfAktivieren(dateibefehle_intern::kWinkelrasterknopf, !OrthoModus());
    return;
  }
  __ProjektOeffnen(nullptr);
}

void tKVPFenster_Menue::CMProjektSpeichern(TMessage&, uint32_t) { __ProjektSpeichern(); }

void tKVPFenster_Menue::CMProjektSpeichernUNter(TMessage&, uint32_t) { __ProjektSpeichernUnter(nullptr); }

void tKVPFenster_Menue::CMProjektSchliessen(TMessage&, uint32_t) { __ProjektSchliessen(); }

void tKVPFenster_Menue::cmNeuesProjektMitProjektassistent(TMessage&, uint32_t) {
  // The assistant builds its project into an empty program: the open one is closed first.
  if (AktuellesProjekt() && !__ProjektSchliessen()) return;
  ProjektAssistentStarten();
  Projektstatuswurdeveraendert();
}

void tKVPFenster_Menue::cmGrundrissAssistent(TMessage&, uint32_t) {
  // The floor-plan assistant draws into the current plan; without one there is nothing to draw in.
  if (!AktuellerKONSTMBManager(0)) return;
  GrundrissAssistentStarten();
}

void tKVPFenster_Menue::cmRueckgaengigMachen(TMessage&, uint32_t) {
  if (!AktuellesProjekt() || !UndoAusfuehren(1)) Fehlerton();
  UpdateUndoRedo();
}

void tKVPFenster_Menue::cmUndoWiderrufen(TMessage&, uint32_t) {
  if (!AktuellesProjekt() || !RedoAusfuehren(1)) Fehlerton();
  UpdateUndoRedo();
}

void tKVPFenster_Menue::AnzeigeBitUmschalten(TMessage&, uint32_t bit) {
  if (!AktuellesProjekt()) return;
  ToggleGM(bit);
}

void tKVPFenster_Menue::GaubenanzeigeSetzen(TMessage&, uint32_t art) {
  if (!AktuellesProjekt()) return;
  ToggleGST(static_cast<uint8_t>(art));
}
