// The text dialog of the text tool.
#include "Textdialog.h"

#include <commdlg.h>

#include <vector>

#include "OwlApp.h"

tdlgTextbearbeiten::tdlgTextbearbeiten(TWindowsObject* eltern, tTextProps& schrift, std::string& text,
                                       uint8_t& mitGebaeude)
    : tDialogWithExternalChild(eltern, MAKEINTRESOURCEA(kTextdialog), 10888),
      Schrift(schrift),
      dieSchrift(schrift),
      derText(text),
      dasMitGebaeude(mitGebaeude) {}

void tdlgTextbearbeiten::SetupWindow() {
  tDialogWithExternalChild::SetupWindow();
  if (!WindowHandle) return;
  HWND eingabe = GetDlgItem(WindowHandle, kTextEingabe);
  SendMessageA(eingabe, EM_LIMITTEXT, kTextPlatz - 1, 0);
  SetWindowTextA(eingabe, derText.c_str());
  CheckDlgButton(WindowHandle, kTextMitGebaeude, dasMitGebaeude ? BST_CHECKED : BST_UNCHECKED);
  // A new text has no automatic position to offer.
  ShowWindow(GetDlgItem(WindowHandle, kTextAutomatisch), SW_HIDE);
}

void tdlgTextbearbeiten::idOKCanClose() {
  if (WindowHandle) {
    std::vector<char> puffer(kTextPlatz, '\0');
    GetDlgItemTextA(WindowHandle, kTextEingabe, puffer.data(), kTextPlatz);
    derText.assign(puffer.data());
    dasMitGebaeude = IsDlgButtonChecked(WindowHandle, kTextMitGebaeude) == BST_CHECKED ? 1 : 0;
    dieSchrift = Schrift;
  }
  tDialogWithExternalChild::idOKCanClose();
}

void tdlgTextbearbeiten::Dispatch(uint32_t number, TMessage& msg) {
  if (number == kChildRouting + kTextSchrifttyp) {
    SchrifttypDefinieren();
    return;
  }
  tDialogWithExternalChild::Dispatch(number, msg);
}

void tdlgTextbearbeiten::SchrifttypDefinieren() {
  LOGFONTA schrift = Schrift.Schrift;
  CHOOSEFONTA wahl{};
  wahl.lStructSize = sizeof wahl;
  wahl.hwndOwner = WindowHandle;
  wahl.lpLogFont = &schrift;
  wahl.rgbColors = Schrift.Farbe;
  wahl.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
  if (!ChooseFontA(&wahl)) return;
  Schrift.Schrift = schrift;
  Schrift.Farbe = wahl.rgbColors;
}

int32_t TextDialogAusfuehren(tTextProps& schrift, std::string& text, uint8_t& mitGebaeude, float&, bool) {
  auto* d = new tdlgTextbearbeiten(nullptr, schrift, text, mitGebaeude);
  TApplication* app = Application();
  int32_t antwort = 0;
  if (app) {
    antwort = app->ExecDialog(d);
  } else {
    antwort = d->Execute();
    TWindowsObject::Free(d);
  }
  return antwort == IDOK ? 1 : 0;
}
