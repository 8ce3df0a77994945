// The first steps of the instance set-up: the start options and the creation of the main window.
#include "Einstellungen.h"
#include "Hardware3D.h"
#include "Hauptfenster.h"
#include "Hauptfensterdienste.h"
#include "StartoptionenDialog.h"
#include "Windowshilfen.h"

bool MitStartoptionenVersuchen(const std::function<bool()>& versuch) {
  Sanduhr(true);
  bool gelungen = versuch();
  // A failure may need other start options; confirming them tries again.
  while (!gelungen) {
    Sanduhr(false);
    const bool bestaetigt = StartoptionenDialog(0);
    Sanduhr(true);
    if (!bestaetigt) break;
    gelungen = versuch();
  }
  Sanduhr(false);
  return gelungen;
}

void tKVPApplication::HauptfensterAufbauen() {
  if (GetAsyncKeyState(VK_CONTROL) < 0) StartoptionenDialog(0);
  MitStartoptionenVersuchen([this] {
    InitMainWindow();
    MainWindow = MakeWindow(MainWindow);
    return MainWindow != nullptr;
  });
}

void Ansichtseinstellungen3D() {
  INIAbschnittTextSetzen("3D");
  const int32_t stufe = INILongLesenBegrenzt(24609, 0, 0, 2);
  const bool trueColor = INIBoolLesen(24612, false);
  PufferSkalierungSetzen(1 << stufe, Hardware3DVerfuegbar());
  PufferFarbtiefeSetzen(2 + 2 * (trueColor ? 1 : 0));
}
