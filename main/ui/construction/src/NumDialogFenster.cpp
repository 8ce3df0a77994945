#include "NumDialogFenster.h"

#include <cstring>
#include <string>

#include "Einheiten.h"
#include "NumDialog.h"
#include "PlusMinus.h"
#include "Projekt.h"
#include "ResTexte.h"
#include "Werkzeug.h"

// ---- special edit ---------------------------------------------------------------------------------

tSpeziellesEdit::tSpeziellesEdit(TWindowsObject* eltern, int id, uint8_t einheit, float* adresse, float minimum,
                                 float maximum)
    : tsimultanEditmitEinheit(eltern, id, einheit, adresse, minimum, maximum) {}

void tSpeziellesEdit::SetupWindow() {
  tsimultanEditmitEinheit::SetupWindow();
  if (WindowHandle) TabVonVorlage = (GetWindowLongA(WindowHandle, GWL_STYLE) & WS_TABSTOP) ? 1 : 0;
}

void tSpeziellesEdit::TabstopNeu() { SetzeStil(WS_TABSTOP, TabVonVorlage && !Fixiert); }

void tSpeziellesEdit::TransferEX(uint16_t richtung, bool direkt) {
  if (imTransfer) return;
  imTransfer = 1;
  MitteilungAbschliessen(false);   // a pending report is dropped
  const uint8_t altVerzoegert = Verzoegert;
  Verzoegert = 0;
  const bool setzen = richtung == tfSetData;
  const LONG stil = WindowHandle ? GetWindowLongA(WindowHandle, GWL_STYLE) : 0;
  if (setzen && (stil & WS_DISABLED)) SetWindowLongA(WindowHandle, GWL_STYLE, stil & ~WS_DISABLED);
  ++Unterdruecken;
  if (setzen && direkt && Daten) {
    float x = 0;
    std::memcpy(&x, Daten, sizeof x);
    Exakt = Wert = x;
    ExaktGueltig = 1;
    TextZeigen(SingleInText(x, prezNKSTELLEN()));
  } else {
    TransferPointer(Daten, richtung);
  }
  --Unterdruecken;
  if (setzen && (stil & WS_DISABLED)) SetWindowLongA(WindowHandle, GWL_STYLE, stil);
  if (setzen && WindowHandle && GetFocus() == WindowHandle && IsWindowEnabled(WindowHandle)) AllesSelektieren();
  Verzoegert = altVerzoegert;
  imTransfer = 0;
}

bool tSpeziellesEdit::GueltigenTextNehmen() {
  if (!WindowHandle || !Daten || !Gueltig(false)) return false;
  return WertHolen(Daten);
}

void tSpeziellesEdit::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case WM_LBUTTONDOWN:
      if (!NumerischeEingabeAktiv()) NumerikEinAus(true);
      tsimultanEditmitEinheit::Dispatch(number, msg);
      SetFocus(WindowHandle);
      AllesSelektieren();
      return;
    case WM_SETFOCUS:
      tsimultanEditmitEinheit::Dispatch(number, msg);
      InvalidateRect(WindowHandle, nullptr, TRUE);
      AllesSelektieren();
      if (HWND d = DialogFenster()) SendMessageA(d, WM_EDITLISTFOCUS, ControlId, 0);
      return;
    case WM_KILLFOCUS:
      tsimultanEditmitEinheit::Dispatch(number, msg);
      InvalidateRect(WindowHandle, nullptr, TRUE);
      return;
    case WM_FESTSTELLER:
      Fixiert = msg.WParam ? 1 : 0;
      if (!imEnable) {
        imEnable = 1;
        EnableWindow(WindowHandle, Fixiert || !VomSchrittAus);
        imEnable = 0;
      }
      InvalidateRect(WindowHandle, nullptr, TRUE);
      TabstopNeu();
      msg.Result = 0;
      return;
    case WM_SPEZIELLESENABLE:
      VomSchrittAus = msg.WParam ? 0 : 1;
      msg.Result = 0;
      return;
    case WM_QUERYFIXED:
      msg.Result = Fixiert ? kFixiertMarke : 0;
      return;
    case WM_ENABLE:
      // A locked edit stays enabled even when its step is switched off.
      if (!msg.WParam && Fixiert && !imEnable) {
        imEnable = 1;
        EnableWindow(WindowHandle, TRUE);
        imEnable = 0;
        return;
      }
      tsimultanEditmitEinheit::Dispatch(number, msg);
      return;
    default: tsimultanEditmitEinheit::Dispatch(number, msg);
  }
}

// ---- the dialog window ----------------------------------------------------------------------------

namespace numdialogfenster_intern {

constexpr int kFokus = 0, kFest = 1, kFokusFest = 2;

// The step of an item id, -1 outside the blocks.
int32_t SchrittVon(int32_t id) {
  if (id < numid::kErsteID || id >= numid::kErsteID + numid::kBlock * kNumSchritte) return -1;
  return (id - numid::kErsteID) / numid::kBlock;
}
int32_t OffsetVon(int32_t id) { return (id - numid::kErsteID) % numid::kBlock; }

// Keeps a count of messages being handled, so that the logic can let go of its window safely.
struct tTiefe {
  int32_t& t;
  explicit tTiefe(int32_t& tiefe) : t(tiefe) { ++t; }
  ~tTiefe() { --t; }
};

}  // namespace numdialogfenster_intern

namespace ndf = numdialogfenster_intern;

tkvNumDialog::tkvNumDialog(TWindowsObject* eltern, tNumDialog* logik)
    : tDialogWithExternalChild(eltern, MAKEINTRESOURCEA(logik ? logik->Daten().DialogID : 0),
                               logik ? logik->Daten().HilfeID : 0),
      Logik(logik),
      Farben{PALETTERGB(192, 255, 255), RGB(224, 224, 224), PALETTERGB(224, 224, 255)} {
  PreInit();
  for (int32_t s = 0; logik && s < kNumSchritte; ++s)
    if (tkvSchrittVerwalter* v = logik->Verwalter(s)) v->ControlsAnlegen(this);
  for (int i = 0; i < 3; ++i) Pinsel[i] = CreateSolidBrush(Farben[i]);
  PostInit();
  if (logik) logik->FensterControlsAnlegen(this);
}

tkvNumDialog::~tkvNumDialog() {
  if (Logik) Logik->FensterVergessen();
  for (HBRUSH& p : Pinsel)
    if (p) DeleteObject(p), p = nullptr;
}

void tkvNumDialog::SetupWindow() {
  tDialogWithExternalChild::SetupWindow();
  if (!WindowHandle || !Logik) return;
  TitelSetzen();
  EinheitZeigen();
  for (int32_t s = 0; s < kNumSchritte; ++s)
    if (tkvSchrittVerwalter* v = Logik->Verwalter(s)) v->SuchehWnds(WindowHandle);
  const int32_t aktuell = Logik->AktuellerSchritt();
  for (int32_t s = 0; s < kNumSchritte; ++s)
    if (tkvSchrittVerwalter* v = Logik->Verwalter(s)) v->Aktivieren(s == aktuell, false);
  KnoepfeSetzen();
  Eingerichtet = 1;
  Logik->FensterEingerichtet();
}

void tkvNumDialog::TitelSetzen() {
  if (!WindowHandle || !Logik) return;
  const tNumDlgDaten& d = Logik->Daten();
  std::string titel;
  if (const char* t = d.TitelID ? ResText(d.TitelID) : nullptr) titel.assign(t, strnlen(t, 512));
  if (const size_t strich = titel.find('|'); strich != std::string::npos) titel.resize(strich);
  char text[600];
  wsprintfA(text, "%s (Schritt %li von %li)", titel.c_str(), static_cast<long>(Logik->AktuellerSchritt() + 1),
            static_cast<long>(d.SchrittAnzahl));
  SetWindowTextA(WindowHandle, text);
}

void tkvNumDialog::EinheitZeigen() {
  if (WindowHandle) SetDlgItemTextA(WindowHandle, numid::Einheit, EinheitLabel(Laengeneinheit()));
}

void tkvNumDialog::KnoepfeSetzen() {
  if (!WindowHandle || !Logik) return;
  if (HWND ok = GetDlgItem(WindowHandle, numid::OK)) EnableWindow(ok, Logik->OKErlaubt());
  if (Logik->Daten().BeiNeueStrecke)
    if (HWND neu = GetDlgItem(WindowHandle, numid::NeueStrecke)) EnableWindow(neu, Logik->AktuellerSchritt() == 1);
}

void tkvNumDialog::LetztesEditFokussieren() {
  if (!WindowHandle || !Logik || ndf::SchrittVon(LetztesEdit) != Logik->AktuellerSchritt()) return;
  if (HWND e = GetDlgItem(WindowHandle, LetztesEdit)) SetFocus(e);
}

bool tkvNumDialog::IsDlgMsg(MSG& msg) {
  if (!WindowHandle || !Logik) return false;
  if (msg.hwnd != WindowHandle && !IsChild(WindowHandle, msg.hwnd)) return false;
  if (tkvSchrittVerwalter* v = Logik->Verwalter(Logik->AktuellerSchritt()); v && v->IsDlgMsg(msg)) return true;
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
    // A Return the step does not take moves on to the next field.
    MSG tab = msg;
    tab.wParam = VK_TAB;
    return IsDialogMessageA(WindowHandle, &tab);
  }
  return TDialog::IsDlgMsg(msg);
}

LRESULT tkvNumDialog::EditFarbe(HDC dc, HWND edit) {
  const bool fest = SendMessageA(edit, WM_QUERYFIXED, 0, 0) == kFixiertMarke;
  const bool fokus = GetFocus() == edit;
  int art = -1;
  if (fokus) art = fest ? ndf::kFokusFest : ndf::kFokus;
  else if (fest) art = ndf::kFest;
  if (art < 0 || !Pinsel[art]) return 0;
  SetBkColor(dc, Farben[art]);
  return reinterpret_cast<LRESULT>(Pinsel[art]);
}

void tkvNumDialog::Abbruch() {
  if (Logik) Logik->Abbrechen();
}

void tkvNumDialog::Dispatch(uint32_t number, TMessage& msg) {
  ndf::tTiefe tiefe(Tiefe);
  tNumDialog* logik = Logik;
  const int32_t id = static_cast<int32_t>(number) - static_cast<int32_t>(kChildRouting);
  if (logik && number >= kChildRouting && number < kNotifyRouting) {
    if (logik->FensterKommando(id)) return;
    switch (id) {
      case numid::OK: logik->OK(); return;
      case numid::Abbruch: Abbruch(); return;
      case numid::NeueStrecke: logik->NeueStrecke(); return;
      case numid::Def: logik->AufDefaultwerte(); return;
      case numid::Std: logik->AlsStandard(); return;
      default:
        if (const int32_t s = ndf::SchrittVon(id); s >= 0) {
          if (tkvSchrittVerwalter* v = logik->Verwalter(s)) v->Kommando(ndf::OffsetVon(id));
          return;
        }
    }
  }
  switch (number) {
    case WM_VERAENDERT: {
      if (logik && Eingerichtet) {
        float wert = 0;
        const uint32_t bits = static_cast<uint32_t>(msg.LParam);
        std::memcpy(&wert, &bits, sizeof wert);
        if (logik->FensterVeraendert(static_cast<int32_t>(msg.WParam), wert)) return;
      }
      const int32_t s = ndf::SchrittVon(static_cast<int32_t>(msg.WParam));
      tkvSchrittVerwalter* v = logik && Eingerichtet ? logik->Verwalter(s) : nullptr;
      if (v) {
        float wert = 0;
        const uint32_t bits = static_cast<uint32_t>(msg.LParam);
        std::memcpy(&wert, &bits, sizeof wert);
        v->Veraendert(ndf::OffsetVon(static_cast<int32_t>(msg.WParam)), wert);
      }
      msg.Result = 0;
      return;
    }
    case WM_EDITLISTFOCUS:
      if (logik && ndf::SchrittVon(static_cast<int32_t>(msg.WParam)) == logik->AktuellerSchritt())
        LetztesEdit = static_cast<int32_t>(msg.WParam);
      return;
    case WM_MAUSFESTSTELLER: {
      const int32_t s = ndf::SchrittVon(static_cast<int32_t>(msg.LParam));
      if (logik && s == logik->AktuellerSchritt())
        if (tkvSchrittVerwalter* v = logik->Verwalter(s)) v->MausFixiert(msg.WParam != 0);
      return;
    }
    case WM_SCHRITTABSCHLIESSEN:
      if (logik) logik->VerzoegertAbschliessen(static_cast<int32_t>(msg.WParam));
      return;
    case WM_NUMESCAPE: Abbruch(); return;
    case WM_CTLCOLOREDIT:
      msg.Result = EditFarbe(reinterpret_cast<HDC>(msg.WParam), reinterpret_cast<HWND>(msg.LParam));
      if (msg.Result) return;
      break;
    case WM_NCACTIVATE:
      // The caption looks active exactly while numeric input is on.
      SetWindowLongPtrA(WindowHandle, DWLP_MSGRESULT,
                        DefWindowProcA(WindowHandle, WM_NCACTIVATE, NumerischeEingabeAktiv() ? TRUE : FALSE, msg.LParam));
      msg.Result = TRUE;
      return;
    case WM_MOUSEACTIVATE:
      if (!NumerischeEingabeAktiv()) NumerikEinAus(true);
      break;
    default: break;
  }
  tDialogWithExternalChild::Dispatch(number, msg);
}
