// Entry of OrvanPlus: the program-wide set-up, then the main body with the application object.
#include "Hauptfenster.h"
#include "Programmstart.h"

#include <commctrl.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  ProgrammInstanzSetzen(instance);
  OwlAtomeAnlegen();
  INITCOMMONCONTROLSEX icc{sizeof icc, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);
  StartoptionenLesen();
  ProgrammEinrichten();
  int code = ProgrammHauptteil([]() -> TApplication* { return new tKVPApplication(); });
  OwlAtomeLoeschen();
  return code;
}
