#pragma once
// The frame of the main window's tests: one application per test on a settings file of its own,
// boxes going to the log (answered No unless a test says otherwise), and commands sent the way
// menus and accelerators send them.

#include <gtest/gtest.h>

#include <string>

#include "AnwendungSchliessen.h"
#include "Hauptfenster.h"
#include "Meldungsprotokoll.h"
#include "TestEinstellungen.h"

// Handles what the last command posted.
inline void Pumpen() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

struct tProgrammFixture : ::testing::Test {
  std::string ini;
  tKVPApplication* app = nullptr;
  tMeldungsprotokoll protokoll;
  explicit tProgrammFixture(const char* iniName) : ini(TempDatei(iniName)) {}
  // Before the application is made.
  void Beginnen() {
    MeldungenUnterdruecken();
    protokoll.Einschalten();
    protokoll.AntwortSetzen(IDNO);
    FrischeEinstellungen(ini);
  }
  void Beenden() {
    // A test that answered Yes must not make closing save the project through a file dialog.
    protokoll.AntwortSetzen(IDNO);
    if (app) AnwendungSchliessen(app);
    app = nullptr;
    EinstellungenBeenden(ini);
    protokoll.Ausschalten();
    MeldungenZulassen();
  }
  tKVPFenster_Menue* Main() { return app ? dynamic_cast<tKVPFenster_Menue*>(app->MainWindow) : nullptr; }
  // Notify code 0 is the menu, 1 the accelerator or a quiet command.
  void Befehl(uint16_t id, uint16_t code = 0) {
    SendMessageA(Main()->WindowHandle, WM_COMMAND, MAKEWPARAM(id, code), 0);
    Pumpen();
  }
};
