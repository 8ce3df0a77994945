// Bound check boxes and radio buttons: a check box bound to a one-byte flag (or the first byte
// of a 32-bit Boolean), a radio button to a field of 1 to 4 bytes and the value it stands for;
// variants enable item lists with their state, invert the flag, shift the display of length
// edits, or write their value at once when clicked.
#pragma once
#include "XControls.h"

#include <cstdint>
#include <vector>

class tEditMitEinheitUndOffset;

// Enables or disables every existing window of a list of item ids ending at 0; nil does nothing.
void ElementeFreigeben(HWND dialog, const uint16_t* liste, bool an);

class tbpCheckbox : public tXControl {
 public:
  tbpCheckbox(TWindowsObject* parent, int id, uint8_t* flag);
  int32_t DlgDataType() override { return dtFlag; }
  int32_t nByPassBytes() override { return 1; }
  uint16_t TransferPointer(void* adresse, uint16_t richtung) override;
  bool Angehakt() const;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  virtual void Geklickt() {}
  virtual bool Umgekehrt() const { return false; }
};

// Bound to a 32-bit Boolean whose first byte carries the state.
class tbpkvBoolCheckbox : public tbpCheckbox {
 public:
  tbpkvBoolCheckbox(TWindowsObject* parent, int id, int32_t* flag) : tbpCheckbox(parent, id, reinterpret_cast<uint8_t*>(flag)) {}
  int32_t nByPassBytes() override { return 4; }
};

class tbpInverseCheckbox : public tbpCheckbox {
 public:
  using tbpCheckbox::tbpCheckbox;

 protected:
  bool Umgekehrt() const override { return true; }
};

class tbpCheckboxMitOffset : public tbpCheckbox {
 public:
  tbpCheckboxMitOffset(TWindowsObject* parent, int id, float offset, uint8_t* flag, tEditMitEinheitUndOffset* const* edits,
                       int32_t hoechster);
  float Offset;
  std::vector<tEditMitEinheitUndOffset*> Edits;
  void OffsetAnClients();

 protected:
  void Geklickt() override;
};

class tbpEDCheckbox : public tbpCheckbox {
 public:
  tbpEDCheckbox(TWindowsObject* parent, int id, uint8_t* flag, const uint16_t* anWennAn, const uint16_t* anWennAus);
  static tbpEDCheckbox* CreateEinfach(TWindowsObject* parent, int id, uint8_t* flag, int anWennAn, int anWennAus);
  std::vector<uint16_t> AnWennAn, AnWennAus;  // each ends with 0
  void AnAusAuffrischen();

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void Anwenden(bool an);
};

class tbpkvBoolEDCheckbox : public tbpEDCheckbox {
 public:
  tbpkvBoolEDCheckbox(TWindowsObject* parent, int id, int32_t* flag, const uint16_t* anWennAn, const uint16_t* anWennAus)
      : tbpEDCheckbox(parent, id, reinterpret_cast<uint8_t*>(flag), anWennAn, anWennAus) {}
  int32_t nByPassBytes() override { return 4; }
};

class tbpRadiobutton : public tXControl {
 public:
  tbpRadiobutton(TWindowsObject* parent, int id, int32_t wert, void* feld, uint8_t breite, bool sofort);
  int32_t Wert;
  uint8_t Breite;
  uint8_t Sofort;
  int32_t DlgDataType() override { return dtLong; }
  int32_t nByPassBytes() override { return Breite; }
  uint16_t TransferPointer(void* adresse, uint16_t richtung) override;
  void TransferX(int32_t n, void* adresse, uint16_t richtung) override;

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void GruppeEinzeln(int32_t n, void* adresse, uint16_t richtung);
};

class tbpEDRadio : public tbpRadiobutton {
 public:
  tbpEDRadio(TWindowsObject* parent, int id, int32_t wert, void* feld, uint8_t breite, const uint16_t* anWennAn,
             const uint16_t* anWennAus, bool sofort, bool auchWennAus);
  std::vector<uint16_t> AnWennAn, AnWennAus;
  uint8_t AuchWennAus;
  void AnAusAuffrischen();

 protected:
  void Dispatch(uint32_t number, TMessage& msg) override;
  void Anwenden(bool an);
};

class tbpEDRadiobutton : public tbpEDRadio {
 public:
  tbpEDRadiobutton(TWindowsObject* parent, int id, int32_t wert, void* feld, uint8_t breite, const uint16_t* anWennAn,
                   const uint16_t* anWennAus, bool sofort)
      : tbpEDRadio(parent, id, wert, feld, breite, anWennAn, anWennAus, sofort, true) {}
  static tbpEDRadiobutton* CreateEinfach(TWindowsObject* parent, int id, int32_t wert, void* feld, uint8_t breite,
                                         int anWennAn, int anWennAus);
};

void ZweiRadiobuttonsErzeugen(TWindowsObject* parent, bool sofort, int id0, int id1, uint8_t* feld);
void RadioUndEDRadioErzeugen(TWindowsObject* parent, bool sofort, int id0, int id1, uint8_t* feld,
                             const uint16_t* anWennAn, const uint16_t* anWennAus);
void RadioUndEDRadioEinfachErzeugen(TWindowsObject* parent, int id0, int id1, uint8_t* feld, int anWennAn, int anWennAus);
