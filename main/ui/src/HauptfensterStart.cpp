// The first steps of the instance set-up: the start options and the creation of the main window.
#include "Hauptfenster.h"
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
