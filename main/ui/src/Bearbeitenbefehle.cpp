// The edit commands of the menu layer: in design mode they hand over to the view frame, whose
// current manager acts on its own selection; the plan selection of construction mode belongs
// to the construction input.
#include "Befehle.h"
#include "Hauptfenster.h"
#include "MBManager.h"
#include "Projekt.h"

namespace bearbeitenbefehle_intern {

// Angles of the rotation popups, in their order: +90, -90, +45, -45, +30, -30 degrees.
constexpr float kWinkel[6] = {1.5707964f, -1.5707964f, 0.7853982f, -0.7853982f, 0.5235988f, -0.5235988f};

}  // namespace bearbeitenbefehle_intern

void tKVPFenster_Menue::Rahmenmeldung(TMessage&, uint32_t meldung) {
  // The edit bar's buttons send these messages; the frame's current manager acts on them.
  if (!AktuellesProjekt() || !WindowHandle) return;
  SendMessageA(WindowHandle, meldung, 0, 0);
}

void tKVPFenster_Menue::cmEKopieren(TMessage&, uint32_t) {
  // Without a project or in design mode the frame copies; the plan's copy belongs to the
  // construction input's selection.
  if (!WindowHandle) return;
  if (!AktuellesProjekt() || Fenstermodus() == 1)
    SendMessageA(WindowHandle, kWMkvKopieren, 0, 0);
}

void tKVPFenster_Menue::cmKLoeschen(TMessage& msg, uint32_t) {
  // From the menu the deletion asks as usual; the key (or code) passes the flag clear.
  if (AktuellesProjekt()) kvLoeschen(msg.WParamHi() == 0);
}

void tKVPFenster_Menue::cmObjektoptionen(TMessage&, uint32_t) {
  if (tMBManager* m = AktuellesProjekt() ? AktuellerMBManager(false) : nullptr) m->SelektionBearbeiten();
}

void tKVPFenster_Menue::AuswahlRotieren(TMessage&, uint32_t achseUndSchritt) {
  // The value holds the axis (0 x, 1 y, 2 z) times 8 plus the step of the popup.
  const int achse = static_cast<int>(achseUndSchritt / 8);
  const uint32_t schritt = achseUndSchritt % 8;
  if (!AktuellesProjekt() || schritt >= 6) return;
  AuswahlRotierenUm(achse, bearbeitenbefehle_intern::kWinkel[schritt]);
}

void tKVPFenster_Menue::cmAllesSelektieren(TMessage& msg, uint32_t) {
  // In design mode the frame selects; the plan's selection belongs to the construction input.
  if (AktuellesProjekt() && Fenstermodus() == 1) Rahmenmeldung(msg, kWMkvAllesSelektieren);
}
