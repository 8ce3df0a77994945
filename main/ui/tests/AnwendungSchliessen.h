#pragma once
// Ends a test's program the way a user does: closing the main window lets the message loop run
// to its end, so no window is left behind for the next test.

#include "Hauptfenster.h"

inline void AnwendungSchliessen(tKVPApplication* app) {
  if (app->MainWindow && app->MainWindow->WindowHandle) {
    PostMessageA(app->MainWindow->WindowHandle, WM_CLOSE, 0, 0);
    app->Run();
  }
  delete app;
}
