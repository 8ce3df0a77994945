// Bound check boxes and radio buttons.
#include "Schalter.h"

#include "Zahleneditoren.h"

#include <algorithm>
#include <cstring>

namespace schalter_intern {

std::vector<uint16_t> Liste(const uint16_t* ids) {
  std::vector<uint16_t> l;
  for (const uint16_t* p = ids; p && *p; ++p) l.push_back(*p);
  l.push_back(0);
  return l;
}

std::vector<uint16_t> EinId(int id) {
  std::vector<uint16_t> l;
  if (id > 0) l.push_back(static_cast<uint16_t>(id));
  l.push_back(0);
  return l;
}

// Tells the dialog as if the button had been clicked: its child handler, called directly.
void KlickMelden(tXControl* knopf) {
  TWindowsObject* dialog = knopf->Parent;
  if (!dialog) return;
  TMessage msg{WM_COMMAND, MAKEWPARAM(knopf->ControlId, 245), reinterpret_cast<LPARAM>(knopf->WindowHandle), 0};
  dialog->PerformMSG(msg, kChildRouting + static_cast<uint32_t>(knopf->ControlId),
                     TDefaultProc{dialog, &TWindowsObject::DefChildProc});
}

}  // namespace schalter_intern

void ElementeFreigeben(HWND dialog, const uint16_t* liste, bool an) {
  if (!dialog) return;
  for (const uint16_t* p = liste; p && *p; ++p)
    if (HWND w = GetDlgItem(dialog, *p)) EnableWindow(w, an ? TRUE : FALSE);
}

// ---- check boxes ------------------------------------------------------------------------------

tbpCheckbox::tbpCheckbox(TWindowsObject* parent, int id, uint8_t* flag) : tXControl(parent, id) { Daten = flag; }

bool tbpCheckbox::Angehakt() const {
  return WindowHandle && SendMessageA(WindowHandle, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

uint16_t tbpCheckbox::TransferPointer(void* adresse, uint16_t richtung) {
  if (!adresse || !WindowHandle) return 0;
  auto* flag = static_cast<uint8_t*>(adresse);
  if (richtung == tfGetData) *flag = (Angehakt() != Umgekehrt()) ? 1 : 0;
  else if (richtung == tfSetData) SendMessageA(WindowHandle, BM_SETCHECK, ((*flag != 0) != Umgekehrt()) ? BST_CHECKED : BST_UNCHECKED, 0);
  return 1;
}

void tbpCheckbox::Dispatch(uint32_t number, TMessage& msg) {
  if (number == kNotifyRouting + BN_CLICKED) {
    DefNotificationProc(msg);
    Geklickt();
    return;
  }
  tXControl::Dispatch(number, msg);
}

tbpCheckboxMitOffset::tbpCheckboxMitOffset(TWindowsObject* parent, int id, float offset, uint8_t* flag,
                                           tEditMitEinheitUndOffset* const* edits, int32_t hoechster)
    : tbpCheckbox(parent, id, flag), Offset(offset) {
  if (edits && hoechster >= 0) Edits.assign(edits, edits + hoechster + 1);
  Geklickt();
}

void tbpCheckboxMitOffset::OffsetAnClients() {
  const bool an = Daten && *static_cast<uint8_t*>(Daten) != 0;
  for (tEditMitEinheitUndOffset* e : Edits)
    if (e) e->SetzeOffset(an ? Offset : 0);
}

void tbpCheckboxMitOffset::Geklickt() {
  TransferPointer(Daten, tfGetData);
  OffsetAnClients();
}

tbpEDCheckbox::tbpEDCheckbox(TWindowsObject* parent, int id, uint8_t* flag, const uint16_t* anWennAn,
                             const uint16_t* anWennAus)
    : tbpCheckbox(parent, id, flag), AnWennAn(schalter_intern::Liste(anWennAn)),
      AnWennAus(schalter_intern::Liste(anWennAus)) {}

tbpEDCheckbox* tbpEDCheckbox::CreateEinfach(TWindowsObject* parent, int id, uint8_t* flag, int anWennAn,
                                            int anWennAus) {
  auto* box = new tbpEDCheckbox(parent, id, flag, nullptr, nullptr);
  box->AnWennAn = schalter_intern::EinId(anWennAn);
  box->AnWennAus = schalter_intern::EinId(anWennAus);
  return box;
}

void tbpEDCheckbox::Anwenden(bool an) {
  HWND dialog = DialogFenster();
  ElementeFreigeben(dialog, AnWennAn.data(), an);
  ElementeFreigeben(dialog, AnWennAus.data(), !an);
}

void tbpEDCheckbox::AnAusAuffrischen() { Anwenden(Angehakt()); }

void tbpEDCheckbox::Dispatch(uint32_t number, TMessage& msg) {
  if (number == BM_SETCHECK) Anwenden(msg.WParam == BST_CHECKED);
  tbpCheckbox::Dispatch(number, msg);
}

// ---- radio buttons ----------------------------------------------------------------------------

tbpRadiobutton::tbpRadiobutton(TWindowsObject* parent, int id, int32_t wert, void* feld, uint8_t breite, bool sofort)
    : tXControl(parent, id), Wert(wert), Breite(static_cast<uint8_t>(std::clamp<int>(breite, 1, 4))),
      Sofort(sofort ? 1 : 0) {
  Daten = feld;
}

uint16_t tbpRadiobutton::TransferPointer(void* adresse, uint16_t richtung) {
  if (!adresse || !WindowHandle) return 0;
  if (richtung == tfGetData) {
    if (SendMessageA(WindowHandle, BM_GETCHECK, 0, 0) == BST_CHECKED) std::memcpy(adresse, &Wert, Breite);
  } else if (richtung == tfSetData) {
    const bool gleich = std::memcmp(adresse, &Wert, Breite) == 0;
    SendMessageA(WindowHandle, BM_SETCHECK, gleich ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return Breite;
}

void tbpRadiobutton::GruppeEinzeln(int32_t n, void* adresse, uint16_t richtung) {
  tXControl::TransferX(n, adresse, richtung);
  if (richtung == tfSetData && adresse && std::memcmp(adresse, &Wert, Breite) == 0)
    schalter_intern::KlickMelden(this);
}

void tbpRadiobutton::TransferX(int32_t n, void* adresse, uint16_t richtung) {
  if (!dieAnderenXControls) {
    GruppeEinzeln(n, adresse, richtung);
    return;
  }
  // The whole group bound to the same field reads or writes as one.
  std::vector<tbpRadiobutton*> gruppe;
  for (int32_t i = 0; i < dieAnderenXControls->Count; ++i)
    if (auto* r = dynamic_cast<tbpRadiobutton*>(dieAnderenXControls->AtAls<tXControl>(i)); r && r->Daten == Daten)
      gruppe.push_back(r);
  for (tbpRadiobutton* r : gruppe) r->GruppeEinzeln(n, adresse, richtung);
}

void tbpRadiobutton::Dispatch(uint32_t number, TMessage& msg) {
  if (number == kNotifyRouting + BN_CLICKED) {
    if (Sofort) TransferPointer(Daten, tfGetData);
    DefNotificationProc(msg);
    return;
  }
  tXControl::Dispatch(number, msg);
}

tbpEDRadio::tbpEDRadio(TWindowsObject* parent, int id, int32_t wert, void* feld, uint8_t breite,
                       const uint16_t* anWennAn, const uint16_t* anWennAus, bool sofort, bool auchWennAus)
    : tbpRadiobutton(parent, id, wert, feld, breite, sofort), AnWennAn(schalter_intern::Liste(anWennAn)),
      AnWennAus(schalter_intern::Liste(anWennAus)), AuchWennAus(auchWennAus ? 1 : 0) {}

void tbpEDRadio::Anwenden(bool an) {
  HWND dialog = DialogFenster();
  ElementeFreigeben(dialog, AnWennAn.data(), an);
  ElementeFreigeben(dialog, AnWennAus.data(), !an);
}

void tbpEDRadio::AnAusAuffrischen() {
  Anwenden(WindowHandle && SendMessageA(WindowHandle, BM_GETCHECK, 0, 0) == BST_CHECKED);
}

void tbpEDRadio::Dispatch(uint32_t number, TMessage& msg) {
  if (number == BM_SETCHECK && (msg.WParam == BST_CHECKED || AuchWennAus)) Anwenden(msg.WParam == BST_CHECKED);
  tbpRadiobutton::Dispatch(number, msg);
}

tbpEDRadiobutton* tbpEDRadiobutton::CreateEinfach(TWindowsObject* parent, int id, int32_t wert, void* feld,
                                                  uint8_t breite, int anWennAn, int anWennAus) {
  auto* r = new tbpEDRadiobutton(parent, id, wert, feld, breite, nullptr, nullptr, false);
  r->AnWennAn = schalter_intern::EinId(anWennAn);
  r->AnWennAus = schalter_intern::EinId(anWennAus);
  return r;
}

void ZweiRadiobuttonsErzeugen(TWindowsObject* parent, bool sofort, int id0, int id1, uint8_t* feld) {
  new tbpRadiobutton(parent, id0, 0, feld, 1, sofort);
  new tbpRadiobutton(parent, id1, 1, feld, 1, sofort);
}

void RadioUndEDRadioErzeugen(TWindowsObject* parent, bool sofort, int id0, int id1, uint8_t* feld,
                             const uint16_t* anWennAn, const uint16_t* anWennAus) {
  new tbpRadiobutton(parent, id0, 0, feld, 1, sofort);
  new tbpEDRadiobutton(parent, id1, 1, feld, 1, anWennAn, anWennAus, sofort);
}

void RadioUndEDRadioEinfachErzeugen(TWindowsObject* parent, int id0, int id1, uint8_t* feld, int anWennAn,
                                    int anWennAus) {
  new tbpRadiobutton(parent, id0, 0, feld, 1, false);
  tbpEDRadiobutton::CreateEinfach(parent, id1, 1, feld, 1, anWennAn, anWennAus);
}
