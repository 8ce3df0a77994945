// The sound options: the dialog that switches the sounds on or off and chooses the occasions
// they play on, and the command that edits the settings group "Klänge" through it.
#pragma once
#include "Dialogbasen.h"

#include <cstdint>

class tdlgKlaenge : public tDialogWithExternalChild {
 public:
  // Dialog resource 4180: "mit Klangeffekten" enables the five occasions, "ohne Klangeffekte"
  // disables them; each check box is bound to one occasion flag.
  tdlgKlaenge(TWindowsObject* eltern, uint8_t& an, uint8_t* anlaesse);
  void SetupWindow() override;
};

// Runs the dialog on the master switch and the five occasion flags; the dialog's end code
// (1 OK, 2 cancelled), 2 when it could not run.
int32_t KlaengeEinstellen(uint8_t& an, uint8_t* anlaesse);
// The main window's sound options command: edits the program's sound switches and writes the
// group when the dialog ends with OK. True when it did.
bool KlangoptionenBearbeiten();
