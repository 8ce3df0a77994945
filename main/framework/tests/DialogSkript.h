// A program dialog that plays the user: a script runs once the dialog is open (after its pages
// were loaded), inside the modal loop, and presses the buttons itself.
#pragma once
#include "Dialogbasen.h"
#include "EinfacheFenster.h"
#include "Grundhilfen.h"
#include "Meldungen.h"
#include "Meldungsprotokoll.h"
#include "OvUtil.h"

#include <functional>
#include <string>

class tSkriptDialog : public tDialogWithExternalChild {
 public:
  tSkriptDialog(int vorlage, std::function<void(tSkriptDialog&)> skript)
      : tDialogWithExternalChild(nullptr, MAKEINTRESOURCEA(vorlage), 0), Skript(std::move(skript)) {}
  std::function<void(tSkriptDialog&)> Skript;
  std::vector<std::pair<WPARAM, LPARAM>> Veraendert;
  std::vector<int> Klicks;
  std::vector<std::pair<UINT, LPARAM>> Spin;  // spin messages that reach the dialog
  RECT VorSeiten{};                             // the window before pages were loaded
  bool autoZentrieren() override { return false; }

  void SetupWindow() override {
    tDialogWithExternalChild::SetupWindow();
    GetWindowRect(WindowHandle, &VorSeiten);
    PostMessageA(WindowHandle, WM_APP + 7, 0, 0);
  }
  void Druecken(int id) {
    SendMessageA(WindowHandle, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetItemHandle(id)));
  }
  // OK; when a control refuses and the dialog stays open, Cancel, so that no test waits.
  void OkSonstAbbruch() {
    Druecken(IDOK);
    if (IsWindowVisible(WindowHandle)) Druecken(IDCANCEL);
  }
  std::string Text(int id) {
    char puffer[256] = "";
    GetItemText(id, puffer, sizeof puffer);
    return puffer;
  }
  // Types a text into an item: the edit tells the dialog as a user's typing would.
  void Tippen(int id, const char* text) { SetWindowTextA(GetItemHandle(id), text); }

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override {
    if (number == WM_APP + 7) {
      if (Skript) Skript(*this);
      return;
    }
    if (number == WM_VERAENDERT) {
      Veraendert.emplace_back(msg.WParam, msg.LParam);
      return;
    }
    if (number == 1281 || number == 1282) {
      Spin.emplace_back(number, msg.LParam);
      return;
    }
    if (number >= kChildRouting + 120 && number <= kChildRouting + 122) Klicks.push_back(static_cast<int>(number - kChildRouting));
    tDialogWithExternalChild::Dispatch(number, msg);
  }
};

// Boxes go to a log instead of waiting for a user, for the life of the object.
struct tStilleMeldungen {
  tMeldungsprotokoll Protokoll;
  tStilleMeldungen() {
    // The expression calculator of the utility library reports into a log file, not a box.
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string log = std::string(temp) + "framework_tests_ovutil.log";
    OvUtil_SetWriteToLogfile(1, log.c_str(), 0);
    EinfacheFensterInitialisieren();
    GrauRessourcenAnlegen();
    Protokoll.Einschalten();
    MeldungenUnterdruecken();
  }
  ~tStilleMeldungen() {
    OvUtil_SetWriteToLogfile(0, nullptr, 0);
    MeldungenZulassen();
    Protokoll.Ausschalten();
  }
};

// Lets posted messages and timers run for a while.
inline void Pumpen(DWORD ms) {
  const DWORD ende = GetTickCount() + ms;
  MSG m;
  while (static_cast<LONG>(ende - GetTickCount()) > 0) {
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    Sleep(5);
  }
}
