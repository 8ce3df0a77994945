// The window of the numeric dialog: a one-row modeless dialog in the numeric bar, made from
// the tool's template, whose blocks of items belong to the step managers. It routes the edits'
// change reports, the lock buttons and the keyboard to the current step's manager, colours
// locked and focused edits, and carries out OK, Cancel, "Def." and "Std.".
#pragma once
#include <windows.h>

#include <cstdint>

#include "Dialogbasen.h"
#include "Zahleneditoren.h"

class tNumDialog;

// A value edit of a step: reports each change, remembers whether its lock holds it (then it
// keeps enabled and has no tab stop) and whether its step switched it off.
class tSpeziellesEdit : public tsimultanEditmitEinheit {
 public:
  tSpeziellesEdit(TWindowsObject* eltern, int id, uint8_t einheit, float* adresse, float minimum, float maximum);

  uint8_t TabVonVorlage = 0;
  uint8_t Fixiert = 0;
  uint8_t VomSchrittAus = 0;
  uint8_t imTransfer = 0, imEnable = 0;

  // Shows the bound value (direct: with the unit's precise decimals) with change reports held.
  virtual void TransferEX(uint16_t richtung, bool direkt);
  uint16_t Transfer(uint16_t richtung) override {
    TransferEX(richtung, false);
    return static_cast<uint16_t>(nByPassBytes());
  }
  void SetupWindow() override;
  // Takes the edit's text when it is valid; false (and the bound value unchanged) otherwise.
  bool GueltigenTextNehmen();
  // Sends a pending delayed change at once.
  void AenderungSofortMelden() { MitteilungAbschliessen(true); }

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;

 private:
  void TabstopNeu();
};

class tkvNumDialog : public tDialogWithExternalChild {
 public:
  // Made for the dialog's logic (not owned); nil when the template cannot be found.
  tkvNumDialog(TWindowsObject* eltern, tNumDialog* logik);
  ~tkvNumDialog() override;

  tNumDialog* Logik;
  COLORREF Farben[3];            // focused, locked, focused and locked
  HBRUSH Pinsel[3]{};
  int32_t LetztesEdit = 0;       // item id of the current step's edit that had the focus last
  uint8_t Eingerichtet = 0;
  int32_t Tiefe = 0;             // messages being handled

  virtual void PreInit() {}
  virtual void PostInit() {}

  void SetupWindow() override;
  bool CanClose() override { return false; }
  bool ShowOnInitDialog() override { return false; }
  bool IsDlgMsg(MSG& msg) override;

  void TitelSetzen();
  void EinheitZeigen();
  // OK from the current step on, the new-segment button for step 1.
  void KnoepfeSetzen();
  void LetztesEditFokussieren();
  // The window object is gone: the logic forgets it.
  void LogikTrennen() { Logik = nullptr; }

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;

 private:
  LRESULT EditFarbe(HDC dc, HWND edit);
  void Abbruch();
};
