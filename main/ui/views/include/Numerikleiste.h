// The numeric bar: a docked bar of the main window that hosts the numeric input dialog of the
// current tool's step. The dialog fills the bar's left part; the rest is the free area.
#pragma once
#include "Symbolleiste.h"

class TWindow;

// The bar's wanted size: 3 pixels of margin on each side around its minimum size, and never
// smaller than its dialog (0 x 0 without one).
void NumerikleisteGroesse(int minBreite, int minHoehe, int dialogBreite, int dialogHoehe, int& hoehe, int& breite);

class tkvNumerischeLeiste : public tSymbolleiste {
 public:
  // Makes the bar in the host with the given minimum size and makes it the program's one bar.
  tkvNumerischeLeiste(tFenstermitParasiten* wirt, int minBreite, int minHoehe);
  ~tkvNumerischeLeiste() override;

  TWindow* derDialog = nullptr;  // the numeric dialog of the current step, owned
  RECT FreierBereich{};         // the part of the bar right of the dialog
  int MinBreite = 0, MinHoehe = 0;
  int Wegraeumungen = 0;

  bool aktivieren(bool an) override;
  void HoeheBreiteBestimmen(int& hoehe, int& breite, bool platzieren) override;
  // Frees the dialog and the buttons; re-lays the host out, else repaints the bar.
  void AllesWegraeumen(bool neuAufteilen, bool neuZeichnen);
  // Takes a created dialog window object over (the previous one is freed) and lays it out.
  bool DialogUebernehmen(TWindow* dialog);
  void FokusSetzen();
};
