// The numeric bar and its dialog's place in it.
#include "Numerikleiste.h"

#include "Werkzeug.h"

#include <algorithm>

void NumerikleisteGroesse(int minBreite, int minHoehe, int dialogBreite, int dialogHoehe, int& hoehe, int& breite) {
  breite = std::max(3 + 3 + minBreite, dialogBreite);
  hoehe = std::max(3 + 3 + minHoehe, dialogHoehe);
}

tkvNumerischeLeiste::tkvNumerischeLeiste(tFenstermitParasiten* wirt, int minBreite, int minHoehe)
    : MinBreite(minBreite), MinHoehe(minHoehe) {
  InitIt(wirt, 0, false, 0, 0);
  WerkzeugZustand().Leiste = this;
}

tkvNumerischeLeiste::~tkvNumerischeLeiste() {
  if (WerkzeugZustand().Leiste == this) WerkzeugZustand().Leiste = nullptr;
  TWindowsObject::Free(derDialog);
  derDialog = nullptr;
}

namespace numerikleiste_intern {

void DialogMasse(TWindow* dialog, int& breite, int& hoehe) {
  breite = hoehe = 0;
  if (!dialog || !dialog->WindowHandle) return;
  RECT r;
  GetWindowRect(dialog->WindowHandle, &r);
  breite = r.right - r.left;
  hoehe = r.bottom - r.top;
}

}  // namespace numerikleiste_intern

void tkvNumerischeLeiste::HoeheBreiteBestimmen(int& hoehe, int& breite, bool platzieren) {
  int db, dh;
  numerikleiste_intern::DialogMasse(derDialog, db, dh);
  NumerikleisteGroesse(MinBreite, MinHoehe, db, dh, hoehe, breite);
  if (platzieren && Aktiv && derDialog && derDialog->WindowHandle) {
    SetWindowPos(derDialog->WindowHandle, nullptr, Bereich.left, Bereich.top, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE);
    FreierBereich = Bereich;
    FreierBereich.left = Bereich.left + db;
  }
}

bool tkvNumerischeLeiste::aktivieren(bool an) {
  const bool r = tSymbolleiste::aktivieren(an);
  if (an) {
    int h, b;
    HoeheBreiteBestimmen(h, b, true);
  } else if (derDialog && derDialog->WindowHandle) {
    ShowWindow(derDialog->WindowHandle, SW_HIDE);
  }
  return r;
}

void tkvNumerischeLeiste::AllesWegraeumen(bool neuAufteilen, bool neuZeichnen) {
  ++Wegraeumungen;
  TWindowsObject::Free(derDialog);
  derDialog = nullptr;
  for (tKnopf* k : dieKnoepfe) delete k;
  dieKnoepfe.clear();
  if (neuAufteilen) AnzeigeErneuern();
  else if (neuZeichnen && derWirt && derWirt->WindowHandle) InvalidateRect(derWirt->WindowHandle, &Bereich, TRUE);
}

bool tkvNumerischeLeiste::DialogUebernehmen(TWindow* dialog) {
  TWindowsObject::Free(derDialog);
  derDialog = dialog;
  if (!derDialog) return false;
  AnzeigeErneuern();
  if (derDialog->WindowHandle) ShowWindow(derDialog->WindowHandle, Aktiv ? SW_SHOWNOACTIVATE : SW_HIDE);
  return true;
}

void tkvNumerischeLeiste::FokusSetzen() {
  if (NumerischeEingabeAktiv() && derDialog && derDialog->WindowHandle) SetFocus(derDialog->WindowHandle);
}
