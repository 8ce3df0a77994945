// The dialog that asks how the remaining storeys follow a deleted or resized storey.
#include "GeschosseAnpassenDialog.h"

#include "OwlApp.h"

uint8_t AnpassungenAngeboten(bool obenEines, bool untenEines) {
  uint8_t set = untenEines ? 55 : 15;
  if (obenEines) set &= static_cast<uint8_t>(~1u);
  else set &= static_cast<uint8_t>(~6u);
  return set;
}

uint8_t AnpassungVorwahl(uint8_t erlaubt, uint8_t wahl) {
  if (wahl < 6 && (erlaubt >> wahl & 1)) return wahl;
  for (uint8_t i = 0; i < 6; ++i)
    if (erlaubt >> i & 1) return i;
  return wahl;
}

tdlgGeschosseAnpassen::tdlgGeschosseAnpassen(TWindowsObject* eltern, bool loeschen, uint8_t erlaubt, uint8_t& wahl)
    : tDialogWithExternalChild(eltern, MAKEINTRESOURCEA(loeschen ? kDialogGeschossLoeschen : kDialogNeueGeschosshoehe),
                               loeschen ? 11268 : 11269),
      Erlaubt(erlaubt),
      Wahl(wahl) {}

void tdlgGeschosseAnpassen::SetupWindow() {
  tDialogWithExternalChild::SetupWindow();
  if (!WindowHandle) return;
  const uint8_t vorwahl = AnpassungVorwahl(Erlaubt, Wahl);
  for (int i = 0; i < 6; ++i) {
    HWND knopf = GetDlgItem(WindowHandle, kAnpassenKnoepfe[i]);
    EnableWindow(knopf, (Erlaubt >> i & 1) != 0);
    CheckDlgButton(WindowHandle, kAnpassenKnoepfe[i], i == vorwahl ? BST_CHECKED : BST_UNCHECKED);
  }
}

void tdlgGeschosseAnpassen::idOKCanClose() {
  for (int i = 0; i < 6 && WindowHandle; ++i)
    if (IsDlgButtonChecked(WindowHandle, kAnpassenKnoepfe[i]) == BST_CHECKED) Wahl = static_cast<uint8_t>(i);
  tDialogWithExternalChild::idOKCanClose();
}

bool GeschosseAnpassenDialogAusfuehren(bool loeschen, bool, bool, uint8_t erlaubt, uint8_t& wahl) {
  // The dialog works on a copy: Cancel leaves the caller's choice alone.
  uint8_t kopie = AnpassungVorwahl(erlaubt, wahl);
  auto* d = new tdlgGeschosseAnpassen(nullptr, loeschen, erlaubt, kopie);
  TApplication* app = Application();
  int32_t antwort = IDCANCEL;
  if (app) {
    antwort = app->ExecDialog(d);
  } else {
    antwort = d->Execute();
    TWindowsObject::Free(d);
  }
  if (antwort != IDOK) return false;
  wahl = kopie;
  return true;
}
