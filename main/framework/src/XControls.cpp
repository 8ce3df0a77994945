// Bound dialog controls: the base class, the per-dialog registry and the text controls.
#include "XControls.h"

#include "Dialogbasen.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace xcontrols_intern {

constexpr int32_t kTextVariantPuffer = 523;
constexpr int32_t kPCharPuffer = 16097;
constexpr UINT kPCharVerzoegerung = 400;

// A heap copy of the text, nil for nil or the empty text.
char* KopieOderNil(const char* text) { return (text && *text) ? StrNeu(text) : nullptr; }

std::string FensterText(HWND fenster, int32_t max) {
  std::vector<char> puffer(static_cast<size_t>(max) + 1, 0);
  if (fenster) GetWindowTextA(fenster, puffer.data(), max);
  return puffer.data();
}

}  // namespace xcontrols_intern

// ---- tXControl ------------------------------------------------------------------------------

tXControl::tXControl(TWindowsObject* parent, int id) : TControl(parent, id) {}

tXControl::tXControl(TWindowsObject* parent, int id, const char* title, int x, int y, int width, int height)
    : TControl(parent, id, title, x, y, width, height) {}

tXControl::~tXControl() {
  VariantTextFreigeben();
  std::free(SubObjTabelle);
  SubObjTabelle = nullptr;
  SubObjAnzahl = 0;
}

void tXControl::VariantTextFreigeben() {
  delete[] VariantText;
  VariantText = nullptr;
}

tDialogWithExternalChild* tXControl::Dialog() const { return dynamic_cast<tDialogWithExternalChild*>(Parent); }

HWND tXControl::DialogFenster() const {
  if (Parent && Parent->WindowHandle) return Parent->WindowHandle;
  return WindowHandle ? GetParent(WindowHandle) : nullptr;
}

void tXControl::SetupWindow() {
  if (HasVariant()) RegisterVariant();
  TControl::SetupWindow();
}

void tXControl::RegisterVariant() {
  if (tDialogWithExternalChild* d = Dialog()) d->RegisterXControl(this, dieAnderenXControls);
}

void tXControl::inPuffer(char* puffer, int32_t max) {
  if (!puffer || max <= 0) return;
  puffer[0] = 0;
  if (WindowHandle) GetWindowTextA(WindowHandle, puffer, max);
}

void tXControl::ausPuffer(const char* text) {
  if (WindowHandle) SetWindowTextA(WindowHandle, text ? text : "");
}

void tXControl::SetzeStil(LONG bits, bool an) {
  if (!WindowHandle) return;
  LONG stil = GetWindowLongA(WindowHandle, GWL_STYLE);
  SetWindowLongA(WindowHandle, GWL_STYLE, an ? (stil | bits) : (stil & ~bits));
}

void tXControl::SetRedraw(bool an) {
  if (WindowHandle) SendMessageA(WindowHandle, WM_SETREDRAW, an ? TRUE : FALSE, 0);
}

bool tXControl::DefiniereSubObj(int32_t n, void* adresse) {
  if (n < 0) return false;
  if (n >= SubObjAnzahl) {
    auto* neu = static_cast<void**>(std::realloc(SubObjTabelle, sizeof(void*) * (static_cast<size_t>(n) + 1)));
    if (!neu) return false;
    for (int32_t i = SubObjAnzahl; i <= n; ++i) neu[i] = nullptr;
    SubObjTabelle = neu;
    SubObjAnzahl = n + 1;
  }
  SubObjTabelle[n] = adresse;
  return true;
}

void tXControl::DefSubObjs(void* a0, void* a1, void* a2, void* a3) {
  void* const adressen[4] = {a0, a1, a2, a3};
  for (int32_t i = 3; i >= 0; --i)  // the highest first: the table grows once
    if (adressen[i]) DefiniereSubObj(i, adressen[i]);
}

bool tXControl::SetzeAktSubObjNo(int32_t n) {
  if (n >= 0 && n < SubObjAnzahl) AktSubObj = n;
  return AktSubObj == n;
}

void* tXControl::SubObjAdresse(int32_t n) const {
  return (n >= 0 && n < SubObjAnzahl) ? SubObjTabelle[n] : nullptr;
}

int32_t tXControl::ByPass(void* ziel, const void* quelle) {
  const int32_t n = nByPassBytes();
  if (!ziel || !quelle || n < 1) return 0;
  std::memmove(ziel, quelle, static_cast<size_t>(n));
  return n;
}

void tXControl::TransferX(int32_t n, void* adresse, uint16_t richtung) {
  VariantTextFreigeben();
  if (n < 0) return;
  if (n == AktSubObj) {
    TransferPointer(adresse, richtung);
    if (DlgDataType() == dtText && richtung == tfGetData && adresse) VariantText = *static_cast<char**>(adresse);
    return;
  }
  void* feld = SubObjAdresse(n);
  if (!feld) return;
  if (richtung == tfGetData) ByPass(adresse, feld);
  else if (richtung == tfSetData) ByPass(feld, adresse);
}

void tXControl::GetVariantX(int32_t n, DlgTransferVariant& v) {
  std::memset(&v, 0, sizeof v);
  v.Typ = DlgDataType();
  if (n < 0 || (SubObjAnzahl > 0 && n >= SubObjAnzahl)) return;
  v.Gueltig = Gueltig(false) ? 1 : 0;
  TransferX(n, v.Wert.Bytes, tfGetData);
}

void tXControl::SetVariantX(int32_t n, const DlgTransferVariant& v) {
  if (v.Typ != DlgDataType()) return;
  DlgTransferVariant kopie = v;
  TransferX(n, kopie.Wert.Bytes, tfSetData);
}

void tXControl::FokusMelden(TMessage& msg, bool gesetzt) {
  HWND eigen = WindowHandle;
  HWND andere = reinterpret_cast<HWND>(msg.WParam);
  HWND eltern = eigen ? GetParent(eigen) : nullptr;
  if (!eltern) return;
  if (gesetzt)
    SendMessageA(eltern, WM_CHILDCHANGEFOCUS, reinterpret_cast<WPARAM>(andere), reinterpret_cast<LPARAM>(eigen));
  else
    SendMessageA(eltern, WM_CHILDCHANGEFOCUS, reinterpret_cast<WPARAM>(eigen), reinterpret_cast<LPARAM>(andere));
}

void tXControl::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case WM_SETFOCUS:
      TControl::Dispatch(number, msg);
      FokusMelden(msg, true);
      return;
    case WM_KILLFOCUS:
      TControl::Dispatch(number, msg);
      FokusMelden(msg, false);
      return;
    case WM_COMMAND: DefWndProc(msg); return;
    default: TControl::Dispatch(number, msg);
  }
}

// ---- tXControls -----------------------------------------------------------------------------

tXControls::tXControls(TWindowsObject* dialog) : TSortedCollection(false, 10, 10), derDialog(dialog) {}

void* tXControls::KeyOf(void* item) {
  return reinterpret_cast<void*>(static_cast<intptr_t>(static_cast<tXControl*>(item)->ControlId));
}

int32_t tXControls::Compare(void* key1, void* key2) {
  const intptr_t a = reinterpret_cast<intptr_t>(key1), b = reinterpret_cast<intptr_t>(key2);
  return a < b ? -1 : (a > b ? 1 : 0);
}

tXControl* tXControls::MitId(int32_t id) {
  int32_t index = 0;
  if (!Search(reinterpret_cast<void*>(static_cast<intptr_t>(id)), index)) return nullptr;
  return AtAls<tXControl>(index);
}

bool tXControls::SetExtData(int32_t n, int32_t id, const DlgTransferVariant& v) {
  tXControl* c = MitId(id);
  if (!c) return false;
  c->SetVariant(n, v);
  return true;
}

bool tXControls::GetExtData(int32_t n, int32_t id, DlgTransferVariant& v) {
  tXControl* c = MitId(id);
  if (!c) {
    std::memset(&v, 0, sizeof v);
    return false;
  }
  c->GetVariant(n, v);
  return true;
}

void tXControls::SetzeAktSubObjNo(int32_t n) {
  for (int32_t i = 0; i < Count; ++i) AtAls<tXControl>(i)->SetzeAktSubObjNo(n);
}

// ---- static text ----------------------------------------------------------------------------

tstatischerText::tstatischerText(TWindowsObject* parent, int id) : tXControl(parent, id) { DisableTransfer(); }

tstatischerText::tstatischerText(TWindowsObject* parent, int id, const char* title, int x, int y, int width,
                                 int height)
    : tXControl(parent, id, title, x, y, width, height) {
  Style &= ~WS_TABSTOP;
  DisableTransfer();
}

void tstatischerText::SetzeTransferdaten(char* adresse, uint16_t groesse) {
  if (!adresse || groesse == 0) {
    Daten = nullptr;
    Groesse = 0;
    DisableTransfer();
    return;
  }
  Daten = adresse;
  Groesse = groesse;
  EnableTransfer();
  if (WindowHandle) SendMessageA(WindowHandle, EM_LIMITTEXT, groesse - 1u, 0);
}

uint16_t tstatischerText::TransferPointer(void* adresse, uint16_t richtung) {
  if (!adresse || Groesse == 0) return 0;
  char* puffer = static_cast<char*>(adresse);
  if (richtung == tfGetData) {
    puffer[0] = 0;
    if (WindowHandle) GetWindowTextA(WindowHandle, puffer, Groesse);
  } else if (richtung == tfSetData) {
    ausPuffer(puffer);
  }
  return Groesse;
}

// ---- controlled edit ------------------------------------------------------------------------

tkontrolliertesEdit::tkontrolliertesEdit(TWindowsObject* parent, int id, char* puffer, uint16_t groesse)
    : tstatischerText(parent, id) {
  SetzeTransferdaten(puffer, groesse);
}

tkontrolliertesEdit::tkontrolliertesEdit(TWindowsObject* parent, int id, int x, int y, int width, int height,
                                         char* puffer, uint16_t groesse, bool mehrzeilig)
    : tstatischerText(parent, id, "dummy", x, y, width, height) {
  Style |= WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;
  if (mehrzeilig) Style |= ES_MULTILINE | ES_AUTOVSCROLL | WS_HSCROLL | WS_VSCROLL;
  SetzeTransferdaten(puffer, groesse);
}

void tkontrolliertesEdit::SetupWindow() {
  tstatischerText::SetupWindow();
  if (WindowHandle && Groesse > 0) SendMessageA(WindowHandle, EM_LIMITTEXT, Groesse - 1u, 0);
}

void tkontrolliertesEdit::AllesSelektieren() {
  if (WindowHandle) SendMessageA(WindowHandle, EM_SETSEL, 0, -1);
}

void tkontrolliertesEdit::GetVariant(int32_t n, DlgTransferVariant& v) {
  VariantTextFreigeben();
  std::memset(&v, 0, sizeof v);
  v.Typ = dtText;
  if (!WindowHandle || n < 0) return;
  std::string text;
  if (n == AktSubObj) {
    text = xcontrols_intern::FensterText(WindowHandle, xcontrols_intern::kTextVariantPuffer);
  } else {
    const char* feld = static_cast<const char*>(SubObjAdresse(n));
    if (!feld) return;
    text = feld;
  }
  VariantText = xcontrols_intern::KopieOderNil(text.c_str());
  v.Wert.Text = VariantText;
  v.Gueltig = 1;
}

void tkontrolliertesEdit::SetVariant(int32_t n, const DlgTransferVariant& v) {
  if (!WindowHandle || v.Typ != dtText || n < 0) return;
  const char* text = v.Wert.Text ? v.Wert.Text : "";
  if (n == AktSubObj) {
    SetWindowTextA(WindowHandle, text);
    return;
  }
  char* feld = static_cast<char*>(SubObjAdresse(n));
  if (!feld || Groesse == 0) return;
  std::strncpy(feld, text, Groesse - 1u);
  feld[Groesse - 1u] = 0;
}

void tkontrolliertesEdit::Dispatch(uint32_t number, TMessage& msg) {
  tstatischerText::Dispatch(number, msg);
  if (number == WM_SETFOCUS) AllesSelektieren();
}

void tbpTextEdit::Dispatch(uint32_t number, TMessage& msg) {
  tkontrolliertesEdit::Dispatch(number, msg);
  if (number != WM_KILLFOCUS) return;
  HWND dialog = DialogFenster();
  HWND neu = reinterpret_cast<HWND>(msg.WParam);
  if (dialog && (!neu || GetParent(neu) != dialog))
    SendMessageA(dialog, WM_VERAENDERT, static_cast<WPARAM>(ControlId), 0);
}

uint16_t tbpTextEditOhneTransfer::TransferPointer(void* adresse, uint16_t richtung) {
  if (richtung == tfGetData) return 0;
  return tkontrolliertesEdit::TransferPointer(adresse, richtung);
}

// ---- heap text edit -------------------------------------------------------------------------

tbppCharEdit::tbppCharEdit(TWindowsObject* parent, int id, char** variable) : tXControl(parent, id) {
  Daten = variable;
}

uint16_t tbppCharEdit::TransferPointer(void* adresse, uint16_t richtung) {
  if (!adresse) return 0;
  Abschliessen(false);
  char** variable = static_cast<char**>(adresse);
  beschaeftigt_ = true;
  if (richtung == tfGetData) {
    const std::string text = xcontrols_intern::FensterText(WindowHandle, xcontrols_intern::kPCharPuffer);
    char* neu = xcontrols_intern::KopieOderNil(text.c_str());
    // Only the bound variable holds a text of ours to free; a variant's field starts empty.
    if (adresse == Daten) delete[] *variable;
    *variable = neu;
  } else if (richtung == tfSetData) {
    ausPuffer(*variable ? *variable : "");
  }
  beschaeftigt_ = false;
  return sizeof(char*);
}

void tbppCharEdit::TransferX(int32_t n, void* adresse, uint16_t richtung) {
  if (n < 0 || n == AktSubObj) {
    tXControl::TransferX(n, adresse, richtung);
    return;
  }
  VariantTextFreigeben();
  auto** feld = static_cast<char**>(SubObjAdresse(n));
  if (!feld || !adresse) return;
  auto** wert = static_cast<char**>(adresse);
  if (richtung == tfGetData) {
    *wert = *feld;
  } else if (richtung == tfSetData) {
    char* neu = xcontrols_intern::KopieOderNil(*wert);
    delete[] *feld;
    *feld = neu;
  }
}

void tbppCharEdit::Abschliessen(bool melden) {
  if (WindowHandle) KillTimer(WindowHandle, kVeraenderungsTimer);
  const bool war = anstehend_;
  anstehend_ = false;
  if (melden && war) {
    if (HWND dialog = DialogFenster()) SendMessageA(dialog, WM_VERAENDERT, static_cast<WPARAM>(ControlId), 0);
  }
}

void tbppCharEdit::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case kNotifyRouting + EN_CHANGE:
      if (!beschaeftigt_ && WindowHandle) {
        anstehend_ = true;
        SetTimer(WindowHandle, kVeraenderungsTimer, xcontrols_intern::kPCharVerzoegerung, nullptr);
      }
      DefNotificationProc(msg);
      return;
    case WM_TIMER:
      if (msg.WParam == kVeraenderungsTimer) {
        Abschliessen(true);
        return;
      }
      break;
    case WM_KILLFOCUS:
      tXControl::Dispatch(number, msg);
      Abschliessen(true);
      return;
    case WM_SETFOCUS:
      tXControl::Dispatch(number, msg);
      if (WindowHandle) SendMessageA(WindowHandle, EM_SETSEL, 0, -1);
      return;
    default: break;
  }
  tXControl::Dispatch(number, msg);
}
