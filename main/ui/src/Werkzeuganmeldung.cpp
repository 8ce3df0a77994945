// The construction tools learn where the main window and its active plan are, and the plan
// managers get the tool factory.
#include "FertigRaeume.h"
#include "Hauptfenster.h"
#include "Hauptfensterdienste.h"
#include "KWerkzeug.h"
#include "KonstMBManager.h"
#include "Textdialog.h"
#include "Textwerkzeuge.h"
#include "Werkzeugfabrik.h"

void KonstruktionswerkzeugeAnmelden() {
  WerkzeugfabrikInstallieren();
  PlanManagerQuelleSetzen([]() { return dynamic_cast<tkvKonstMBManager*>(HoleAktuellenMBManager()); });
  HauptfensterQuelleSetzen([]() -> HWND {
    TWindowsObject* h = Hauptfenster();
    return h ? h->WindowHandle : nullptr;
  });
  WerkzeugAuswaehlenSetzen([](int32_t nummer) { WerkzeugAuswaehlenLassen(nummer); });
  ModusAnzeigeEinschaltenSetzen(&HauptfensterGMEvtlToggeln);
  // The text tool asks for each new text in the text dialog.
  TextDialogSetzen(&TextDialogAusfuehren);
}
