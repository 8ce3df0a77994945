// The sound options dialog and the command that runs it on the program's sound switches.
#include "KlangDialog.h"

#include "Hauptfenster.h"
#include "Klaenge.h"
#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "Schalter.h"

namespace {

// Controls of dialog 4180.
enum : int { kOhne = 512, kMit = 513, kErsterAnlass = 514 };
const uint16_t kAnlaesse[] = {514, 515, 516, 517, 518, 0};

}  // namespace

tdlgKlaenge::tdlgKlaenge(TWindowsObject* eltern, uint8_t& an, uint8_t* anlaesse)
    : tDialogWithExternalChild(eltern, MAKEINTRESOURCEA(4180), 8206) {
  // The occasions can be chosen only while the sounds are on.
  RadioUndEDRadioErzeugen(this, false, kOhne, kMit, &an, kAnlaesse, nullptr);
  for (int i = 0; i < 5; ++i) new tbpCheckbox(this, kErsterAnlass + i, &anlaesse[i]);
}

void tdlgKlaenge::SetupWindow() {
  tDialogWithExternalChild::SetupWindow();
  // The radio's transfer sets only the chosen button: a dialog opened with the sounds off must
  // start with its occasions disabled as well.
  ElementeFreigeben(WindowHandle, kAnlaesse, IsDlgButtonChecked(WindowHandle, kMit) == BST_CHECKED);
}

int32_t KlaengeEinstellen(uint8_t& an, uint8_t* anlaesse) {
  if (!MeldungenErlaubt()) return MeldungUmleiten("Kl\xE4nge", nullptr, IDCANCEL);
  try {
    auto* dialog = new tdlgKlaenge(Hauptfenster(), an, anlaesse);
    if (TApplication* app = Application()) return app->ExecDialog(dialog);
    const int32_t antwort = dialog->Execute();
    TWindowsObject::Free(dialog);
    return antwort;
  } catch (...) {
    return IDCANCEL;
  }
}

bool KlangoptionenBearbeiten() {
  tKlangeinstellungen& k = Klangeinstellungen();
  uint8_t an = k.KlaengeVerwenden ? 1 : 0;
  uint8_t anlaesse[5];
  for (int i = 0; i < 5; ++i) anlaesse[i] = k.KlangSchalter[i] ? 1 : 0;
  if (KlaengeEinstellen(an, anlaesse) != IDOK) return false;
  k.KlaengeVerwenden = an != 0;
  for (int i = 0; i < 5; ++i) k.KlangSchalter[i] = anlaesse[i];
  KlaengeSchreiben();
  return true;
}

void tKVPFenster_Menue::cmKlangoptionen(TMessage&, uint32_t) { KlangoptionenBearbeiten(); }
