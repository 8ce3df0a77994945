// Numeric edits with units and the stepping exports.
#include "Zahleneditoren.h"

#include "EinfacheFenster.h"
#include "Einheiten.h"
#include "Meldungen.h"
#include "PlusMinus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zahleneditoren_intern {

constexpr uint16_t kPufferGroesse = 80;
constexpr UINT kVerzoegerung = 300;
constexpr int32_t kStandardDezimalen[9] = {1, 2, 3, 2, 3, 3, 2, 1, 3};

DWORD TickUhr() { return GetTickCount(); }
DWORD (*g_uhr)() = &TickUhr;

// The acceleration state: one for the whole process and every caller of the export.
struct tWiederholung {
  bool richtung = false;
  bool begonnen = false;
  DWORD start = 0, letzter = 0;
  int32_t zaehler = 0;
} g_wiederholung;

std::string Format(float x, int32_t dezimalen, bool nullenWeg) {
  char puffer[128];
  ZahlFormatieren(puffer, sizeof puffer, 0, dezimalen, x, nullenWeg);
  return puffer;
}

// A decimal integer with optional sign and surrounding blanks, nothing else.
bool GanzzahlText(const char* text, int64_t& wert) {
  if (!text) return false;
  while (*text == ' ') ++text;
  if (!*text) return false;
  char* ende = nullptr;
  const long long v = std::strtoll(text, &ende, 10);
  if (ende == text) return false;
  while (*ende == ' ') ++ende;
  if (*ende) return false;
  wert = v;
  return true;
}

// A plain number (no expression): the text read whole as a decimal with "." or ",".
bool SchlichteZahl(const char* text) {
  const char* t = KommaZuPunkt(text);
  if (!t) return false;
  while (*t == ' ') ++t;
  if (!*t) return false;
  char* ende = nullptr;
  std::strtod(t, &ende);
  if (ende == t) return false;
  while (*ende == ' ') ++ende;
  return *ende == 0;
}

void Senden(HWND dialog, int id, float wert) {
  if (!dialog) return;
  uint32_t bits = 0;
  std::memcpy(&bits, &wert, sizeof bits);
  SendMessageA(dialog, WM_VERAENDERT, static_cast<WPARAM>(id), static_cast<LPARAM>(bits));
}

void PartnerSetzen(HWND dialog, int32_t spin, int32_t eigen) {
  if (!dialog || spin <= 0) return;
  if (auto* pm = dynamic_cast<tPlusMinus*>(SimplesFensterVonHandle(GetDlgItem(dialog, spin))))
    pm->Partner = static_cast<uint16_t>(eigen);
}

void NachbarnAnpassen(HWND dialog, UINT meldung, const TMessage& msg, int32_t a, int32_t b) {
  for (int32_t id : {a, b}) {
    HWND w = (dialog && id > 0) ? GetDlgItem(dialog, id) : nullptr;
    if (!w) continue;
    if (meldung == WM_ENABLE) EnableWindow(w, msg.WParam ? TRUE : FALSE);
    else if (msg.LParam == 0) ShowWindow(w, msg.WParam ? SW_SHOWNA : SW_HIDE);  // not a side effect of the parent
  }
}

// Pads a text so that it reaches the caret: a separator first when it has none, then zeros.
void AuffuellenBis(std::string& text, int32_t caret) {
  if (static_cast<int32_t>(text.size()) >= caret) return;
  if (text.find_first_of(".,") == std::string::npos) text += '.';
  while (static_cast<int32_t>(text.size()) < caret) text += '0';
}

}  // namespace zahleneditoren_intern

// ---- exports ----------------------------------------------------------------------------------

void AutoRepeatUhrSetzen(DWORD (*uhr)()) {
  zahleneditoren_intern::g_uhr = uhr ? uhr : &zahleneditoren_intern::TickUhr;
  zahleneditoren_intern::g_wiederholung = {};
}

int32_t TrennerPosition(const char* text) {
  if (!text) return 0;
  const char* p = std::strchr(text, '.');
  if (!p) p = std::strchr(text, ',');
  return p ? static_cast<int32_t>(p - text) : static_cast<int32_t>(std::strlen(text));
}

extern "C" __declspec(dllexport) double PMFaktor(const char* text, int32_t s, int32_t e) {
  if (!text || !*text || s != e) return 1;
  const int32_t b = TrennerPosition(text);
  if (s == b + 1) return 0.1;
  if (s > b + 1) return std::pow(0.1, s - b - 1);
  return std::pow(10.0, b - s);
}

extern "C" __declspec(dllexport) double AutoRepeatFaktor(int32_t richtung) {
  auto& w = zahleneditoren_intern::g_wiederholung;
  const DWORD jetzt = zahleneditoren_intern::g_uhr();
  const bool auf = richtung != 0;
  if (w.begonnen && auf == w.richtung && jetzt - w.letzter <= 125) {
    w.letzter = jetzt;
    ++w.zaehler;
    const DWORD lauf = jetzt - w.start;
    if (lauf <= 1500) return 1;
    const double x = std::min((lauf - 1500) * 0.0004, 1.0);
    return std::nearbyint(10 * x * x + 1);  // halves to even
  }
  w = {auf, true, jetzt, jetzt, 0};
  return 1;
}

extern "C" __declspec(dllexport) double ChangeValue(const char* text, int32_t s, int32_t e, const double* aktuell,
                                                    double ersatz, double minimum, double maximum, double aenderung,
                                                    int32_t dezimalen, int32_t nullenWeg, char* ausgabe,
                                                    int32_t breite, int32_t* neuS, int32_t* neuE) {
  const char* eingabe = text ? text : "";
  const int32_t p0 = TrennerPosition(eingabe);
  double wert = ersatz;
  if (aktuell) wert = *aktuell;
  else if (!StringToDouble(eingabe, &wert)) wert = ersatz;
  const double neu = std::clamp(wert + aenderung, minimum, std::max(minimum, maximum));
  char puffer[DoubleToStringPuffer];
  DoubleToString(neu, dezimalen, nullenWeg, puffer, 0);
  std::string ergebnis = puffer;
  const int32_t p1 = TrennerPosition(ergebnis.c_str());
  int32_t ns = -1, ne = -1;
  if (s >= 0) {
    ns = s, ne = e;
    if (s == e) {
      ns = ne = s + (p1 - p0);
      zahleneditoren_intern::AuffuellenBis(ergebnis, ns);
    }
  }
  if (ausgabe && breite > 0) {
    const size_t n = std::min(ergebnis.size(), static_cast<size_t>(breite) - 1);
    std::memcpy(ausgabe, ergebnis.data(), n);
    ausgabe[n] = 0;
  }
  if (neuS) *neuS = ns;
  if (neuE) *neuE = ne;
  return neu;
}

const char* EinheitLabel(int32_t e) { return (e >= 0 && e < 8) ? EinheitText(1, e) : ""; }
const char* EinheitFlaechenLabel(int32_t e) { return (e >= 0 && e < 8) ? EinheitText(3, e) : ""; }
int32_t EinheitDezimalen(int32_t e) { return (e >= 0 && e < 9) ? zahleneditoren_intern::kStandardDezimalen[e] : 3; }

// ---- tpmEdit ----------------------------------------------------------------------------------

tpmEdit::tpmEdit(TWindowsObject* parent, int id, char* puffer, uint16_t groesse)
    : tkontrolliertesEdit(parent, id, puffer, groesse) {}

void tpmEdit::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_KEYDOWN) {
    switch (msg.WParam) {
      case VK_PRIOR: SeiteZuruech(); return;
      case VK_NEXT: SeiteVor(); return;
      case VK_UP: Erhoehen(); return;
      case VK_DOWN: Vermindern(); return;
      case VK_F12: Auswerten(); return;
      default: break;
    }
  } else if (number == WM_PLUSMINUS) {
    if (WindowHandle && IsWindowEnabled(WindowHandle)) {
      if (msg.WParam) Erhoehen();
      else Vermindern();
    }
    return;
  }
  tkontrolliertesEdit::Dispatch(number, msg);
}

// ---- tSingleEdit ------------------------------------------------------------------------------

tSingleEdit::tSingleEdit(TWindowsObject* parent, int id, float* adresse, float minimum, float maximum)
    : tpmEdit(parent, id, nullptr, 0), Minimum(minimum), Maximum(maximum) {
  Groesse = zahleneditoren_intern::kPufferGroesse;
  Textpuffer.reserve(Groesse + 5u);
  Daten = adresse;
  Flags |= 1;  // check on close
  EnableTransfer();
  GrenzenOrdnen();
}

tSingleEdit* tSingleEdit::CreateMitNK(TWindowsObject* parent, int id, float* adresse, float minimum, float maximum,
                                      int32_t dezimalen) {
  auto* e = new tSingleEdit(parent, id, adresse, minimum, maximum);
  e->Dezimalen = dezimalen;
  return e;
}

void tSingleEdit::GrenzenOrdnen() {
  if (Minimum > Maximum) Minimum = Maximum = (Minimum + Maximum) / 2;
}

float tSingleEdit::WertAusExternenDaten(const void* adresse) {
  float x = 0;
  if (adresse) std::memcpy(&x, adresse, sizeof x);
  return x;
}

void tSingleEdit::WertInExterneDaten(void* adresse, float x) {
  if (adresse) std::memcpy(adresse, &x, sizeof x);
}

bool tSingleEdit::myStr2SingleEX(const char* text, float& x) { return ZahlAusAusdruck(text, x, 0); }

std::string tSingleEdit::WertinText(float x) { return zahleneditoren_intern::Format(x, Dezimalen, true); }
std::string tSingleEdit::WertinTextGenau(float x) { return zahleneditoren_intern::Format(x, Dezimalen, false); }
std::string tSingleEdit::SingleInText(float x, int32_t d) { return zahleneditoren_intern::Format(x, d, true); }
std::string tSingleEdit::SingleInTextGenau(float x, int32_t d) { return zahleneditoren_intern::Format(x, d, false); }

bool tSingleEdit::TextInSingle(const char* text, float& x) { return ZahlAusAusdruck(text, x, 0); }

float tSingleEdit::TextinWert(const char* text) {
  float x = 0;
  if (!TextInSingle(text, x)) x = 0;
  return std::clamp(x, Minimum, Maximum);
}

const std::string& tSingleEdit::TextHolen() {
  std::vector<char> puffer(static_cast<size_t>(Groesse) + 1, 0);
  if (WindowHandle) GetWindowTextA(WindowHandle, puffer.data(), Groesse);
  Textpuffer = puffer.data();
  return Textpuffer;
}

void tSingleEdit::TextZeigen(const std::string& text) {
  Textpuffer = text;
  if (!WindowHandle) return;
  EigeneAenderung = 1;
  SetWindowTextA(WindowHandle, text.c_str());
  EigeneAenderung = 0;
}

float tSingleEdit::AktuellerWert() { return ExaktGueltig ? Exakt : TextinWert(TextHolen().c_str()); }

void tSingleEdit::FehlerAnzeigen(int32_t art) {
  if (art == 1) {
    MeldungAusResourceFmt(kTextFehler, nullptr, 0, MB_Fehler);
  } else if (art == 4) {
    const std::string tief = SingleInText(Minimum, stdNKSTELLEN());
    const std::string hoch = SingleInText(Maximum, stdNKSTELLEN());
    const tFmtArg args[2] = {tief.c_str(), hoch.c_str()};
    MeldungAusResourceFmt(kBereichFehler, args, 2, MB_Fehler);
  }
  if (WindowHandle) {
    SetFocus(WindowHandle);
    AllesSelektieren();
  }
}

bool tSingleEdit::Gueltig(bool meldungZeigen) {
  const std::string text = TextHolen();
  bool ok;
  int32_t fehler = 4;
  if (ExaktGueltig) {
    Wert = Exakt;
    ok = InGrenzen(Wert);
  } else {
    float x = 0;
    if (!myStr2SingleEX(text.c_str(), x)) {
      ok = false;
      fehler = 1;
    } else {
      float basis = 0;
      TextInSingle(text.c_str(), basis);
      Wert = basis;
      ok = InGrenzen(Wert);
    }
  }
  if (!ok && meldungZeigen) FehlerAnzeigen(fehler);
  return ok;
}

bool tSingleEdit::CanClose() {
  MitteilungAbschliessen(true);
  if (!tpmEdit::CanClose()) return false;
  if ((Flags & 1) && WindowHandle && IsWindowEnabled(WindowHandle)) return Gueltig(true);
  return true;
}

uint16_t tSingleEdit::TransferPointer(void* adresse, uint16_t richtung) {
  if (!adresse) return 0;
  MitteilungAbschliessen(false);
  Verzoegert = 0;
  if (richtung == tfGetData) {
    WertInExterneDaten(adresse, ExaktGueltig ? Exakt : TextinWert(TextHolen().c_str()));
  } else if (richtung == tfSetData) {
    const float x = WertAusExternenDaten(adresse);
    const std::string text = WertinText(x);
    Exakt = Wert = x;
    ExaktGueltig = 1;
    if (Meldetiefe == 0) TextZeigen(text);
  }
  VerzoegerungSetzen(true);
  return static_cast<uint16_t>(nByPassBytes());
}

void tSingleEdit::WertSetzen(const void* adresse, bool klammer) {
  if (klammer) VerzoegerungSetzen(false);
  const float x = WertAusExternenDaten(adresse);
  Exakt = Wert = x;
  ExaktGueltig = 1;
  TextZeigen(WertinText(x));
  if (klammer) VerzoegerungSetzen(true);
}

void tSingleEdit::WertSetzenGenau(float anzeigeWert, bool klammer) {
  if (klammer) VerzoegerungSetzen(false);
  TextZeigen(WertinTextGenau(anzeigeWert));
  ExaktGueltig = 0;
  if (klammer) VerzoegerungSetzen(true);
}

bool tSingleEdit::WertHolen(void* adresse) {
  if (!Gueltig(false)) return false;
  WertInExterneDaten(adresse, ExaktGueltig ? Exakt : TextinWert(TextHolen().c_str()));
  return true;
}

void tSingleEdit::VerzoegerungErlauben(bool an) {
  Sofort = an ? 0 : 1;
  if (an) VerzoegerungSetzen(true);
}

void tSingleEdit::VerzoegerungSetzen(bool an) {
  Verzoegert = (an && DarfVerzoegern()) ? 1 : 0;
  MitteilungAbschliessen(an);
}

void tSingleEdit::VerzoegertMitteilen() {
  const bool warAnstehend = TimerLaeuft != 0;
  if (WindowHandle && SetTimer(WindowHandle, kVeraenderungsTimer, zahleneditoren_intern::kVerzoegerung, nullptr)) {
    TimerLaeuft = 1;
    return;
  }
  TimerLaeuft = 0;
  if (warAnstehend) Melden();
}

void tSingleEdit::MitteilungAbschliessen(bool melden) {
  if (!TimerLaeuft) return;
  if (WindowHandle) KillTimer(WindowHandle, kVeraenderungsTimer);
  TimerLaeuft = 0;
  if (melden) Melden();
}

void tSingleEdit::Melden() {
  ++Meldetiefe;
  try {
    VeraenderungMitteilenIntern();
  } catch (...) {
  }
  --Meldetiefe;
  if (WindowHandle) UpdateWindow(WindowHandle);
}

float tSingleEdit::SchrittfaktorHolen() {
  if (!WindowHandle || GetFocus() != WindowHandle) return 1;
  DWORD s = 0, e = 0;
  SendMessageA(WindowHandle, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  return static_cast<float>(PMFaktor(TextHolen().c_str(), static_cast<int32_t>(s), static_cast<int32_t>(e)));
}

void tSingleEdit::Erhoehen() {
  UmBetragAendern(SchrittfaktorHolen() * Schritt * static_cast<float>(AutoRepeatFaktor(1)));
}

void tSingleEdit::Vermindern() {
  UmBetragAendern(-SchrittfaktorHolen() * Schritt * static_cast<float>(AutoRepeatFaktor(0)));
}

void tSingleEdit::WertDirektSetzen(float x) {
  Wert = Exakt = x;
  ExaktGueltig = 1;
  TextZeigen(SingleInText(x, stdNKSTELLEN()));
}

void tSingleEdit::UmBetragAendern(float delta) {
  if (delta == 0) return;
  VerzoegerungSetzen(false);
  const bool fokus = WindowHandle && GetFocus() == WindowHandle;
  DWORD s = 0, e = 0;
  if (fokus) SendMessageA(WindowHandle, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  const int32_t p0 = TrennerPosition(TextHolen().c_str());
  const float neu = std::clamp(AktuellerWert() + delta, Minimum, Maximum);
  WertDirektSetzen(neu);
  std::string text = Textpuffer;
  const int32_t p1 = TrennerPosition(text.c_str());
  if (fokus && s == e) {
    const int32_t caret = std::max(0, static_cast<int32_t>(s) + (p1 - p0));
    if (static_cast<int32_t>(text.size()) < caret) {
      zahleneditoren_intern::AuffuellenBis(text, caret);
      TextZeigen(text);
    }
    s = e = static_cast<DWORD>(caret);
  }
  if (fokus) SendMessageA(WindowHandle, EM_SETSEL, s, static_cast<LPARAM>(e));
  VerzoegerungSetzen(true);
}

void tSingleEdit::Auswerten() {
  if (ExaktGueltig) {
    Wert = Exakt;
    return;
  }
  const std::string text = TextHolen();
  if (zahleneditoren_intern::SchlichteZahl(text.c_str())) return;
  float x = 0, basis = 0;
  if (!myStr2SingleEX(text.c_str(), x) || !TextInSingle(text.c_str(), basis) || !InGrenzen(basis)) return;
  Wert = basis;
  Unterdruecken = 1;
  TextZeigen(SingleInText(basis, prezNKSTELLEN()));
  Unterdruecken = 0;
}

void tSingleEdit::WMKillFocus(TMessage& msg) {
  MitteilungAbschliessen(true);
  HWND neu = reinterpret_cast<HWND>(msg.WParam);
  HWND dialog = DialogFenster();
  if (neu && dialog && GetParent(neu) == dialog) Auswerten();
  if (Dezimalen > 3) WertSetzenGenau(AnzeigeWert(Wert), false);
  if (BeimVerlassenBegrenzen && !Gueltig(true)) {
    float grenze = Wert;
    if (Wert < Minimum - 0.01f) grenze = Minimum;
    else if (Wert > Maximum + 0.01f) grenze = Maximum;
    if (grenze != Wert) {
      float feld[2] = {grenze, 0};
      int32_t ganz[2] = {static_cast<int32_t>(grenze), 0};
      // The value goes through the field type of the edit.
      if (DlgDataType() == dtLong) {
        if (nByPassBytes() == 2) {
          uint16_t w = static_cast<uint16_t>(ganz[0]);
          WertSetzen(&w, false);
        } else {
          WertSetzen(ganz, false);
        }
      } else {
        WertSetzen(feld, false);
      }
    }
  }
}

void tSingleEdit::Dispatch(uint32_t number, TMessage& msg) {
  switch (number) {
    case kNotifyRouting + EN_CHANGE:
      if (!EigeneAenderung) ExaktGueltig = 0;
      if (!Unterdruecken) {
        if (Verzoegert) VerzoegertMitteilen();
        else Melden();
      }
      DefNotificationProc(msg);
      return;
    case WM_TIMER:
      if (msg.WParam == kVeraenderungsTimer) {
        MitteilungAbschliessen(true);
        return;
      }
      break;
    case WM_KILLFOCUS:
      tpmEdit::Dispatch(number, msg);
      WMKillFocus(msg);
      return;
    default: break;
  }
  tpmEdit::Dispatch(number, msg);
}

// ---- simultaneous -----------------------------------------------------------------------------

tsimultanEdit::tsimultanEdit(TWindowsObject* parent, int id, float* adresse, float minimum, float maximum)
    : tSingleEdit(parent, id, adresse, minimum, maximum) {
  Sofort = 0;
}

void tsimultanEdit::VeraenderungMitteilenIntern() {
  if (Gueltig(false)) zahleneditoren_intern::Senden(DialogFenster(), ControlId, AktuellerWert());
}

// ---- unit edits -------------------------------------------------------------------------------

tSingleEditMitEinheit::tSingleEditMitEinheit(TWindowsObject* parent, int id, uint8_t einheit, float* adresse,
                                             float minimum, float maximum)
    : tSingleEdit(parent, id, adresse, minimum, maximum), Einheit(einheit < 9 ? einheit : 8) {
  Schritt = static_cast<float>(EinheitFaktor[Einheit]);
  Seitenschritt = 10 * Schritt;
}

tSingleEditMitEinheit* tSingleEditMitEinheit::CreateMitNachbarn(TWindowsObject* parent, int id, uint8_t einheit,
                                                                float* adresse, float minimum, float maximum) {
  auto* e = new tSingleEditMitEinheit(parent, id, einheit, adresse, minimum, maximum);
  e->NachbarnSetzen(id + 1, id + 2);
  return e;
}

double tSingleEditMitEinheit::MF(int32_t e) { return EinheitFaktor[(e >= 0 && e < 9) ? e : 8]; }
const char* tSingleEditMitEinheit::MTD(int32_t e) { return EinheitLabel(e); }

double tFlaechenEditMitEinheit::MF(int32_t e) {
  const double f = tSingleEditMitEinheit::MF(e);
  return f * f;
}

void tSingleEditMitEinheit::LabelSchreiben() {
  HWND dialog = DialogFenster();
  if (Einheit == 8 || LabelId <= 0 || !dialog) return;
  SetDlgItemTextA(dialog, LabelId, MTD(Einheit));
}

void tSingleEditMitEinheit::SetupWindow() {
  tSingleEdit::SetupWindow();
  LabelSchreiben();
  zahleneditoren_intern::PartnerSetzen(DialogFenster(), SpinId, ControlId);
}

bool tSingleEditMitEinheit::myStr2SingleEX(const char* text, float& x) {
  return ZahlLesenMitEinheit(text, x, Einheit, 0);
}

std::string tSingleEditMitEinheit::WertinText(float x) { return tSingleEditMitEinheit::SingleInText(x, Dezimalen); }

std::string tSingleEditMitEinheit::SingleInText(float x, int32_t d) {
  char puffer[256];
  ZahlMitEinheitFormatieren(puffer, sizeof puffer, 0, d, static_cast<float>(x / MF(Einheit)), true, 0, Einheit);
  return puffer;
}

bool tSingleEditMitEinheit::TextInSingle(const char* text, float& x) {
  float anzeige = 0;
  const bool ok = ZahlLesenMitEinheit(text, anzeige, Einheit, 0);
  x = static_cast<float>(anzeige * MF(Einheit));
  return ok;
}

void tSingleEditMitEinheit::SetzeNeueEinheit(uint8_t einheit) {
  if (einheit > 8) return;
  const float x = AktuellerWert();
  const double verhaeltnis = MF(einheit) / MF(Einheit);
  Schritt = static_cast<float>(Schritt * verhaeltnis);
  Seitenschritt = static_cast<float>(Seitenschritt * verhaeltnis);
  Einheit = einheit;
  Exakt = Wert = x;
  ExaktGueltig = 1;
  TextZeigen(SingleInText(x, prezNKSTELLEN()));
  LabelSchreiben();
}

void tSingleEditMitEinheit::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_ENABLE || number == WM_SHOWWINDOW)
    zahleneditoren_intern::NachbarnAnpassen(DialogFenster(), number, msg, SpinId, LabelId);
  tSingleEdit::Dispatch(number, msg);
}

tsimultanEditmitEinheit::tsimultanEditmitEinheit(TWindowsObject* parent, int id, uint8_t einheit, float* adresse,
                                                 float minimum, float maximum)
    : tSingleEditMitEinheit(parent, id, einheit, adresse, minimum, maximum) {
  Sofort = 0;
}

void tsimultanEditmitEinheit::VeraenderungMitteilenIntern() {
  if (Gueltig(false)) zahleneditoren_intern::Senden(DialogFenster(), ControlId, AktuellerWert());
}

bool tEditMitEinheitUndOffset::TextInSingle(const char* text, float& x) {
  const bool ok = tsimultanEditmitEinheit::TextInSingle(text, x);
  x -= Offset;
  return ok;
}

void tEditMitEinheitUndOffset::SetzeOffset(float offset) {
  float x = 0;
  if (offset != Offset && WertHolen(&x)) {
    Offset = offset;
    WertSetzen(&x, false);
  }
  Offset = offset;
}

// ---- integer edits ----------------------------------------------------------------------------

tLongEdit::tLongEdit(TWindowsObject* parent, int id, int32_t* adresse, int32_t minimum, int32_t maximum)
    : tSingleEdit(parent, id, nullptr, static_cast<float>(minimum), static_cast<float>(maximum)) {
  Daten = adresse;
}

tLongEdit* tLongEdit::CreateMitSpin(TWindowsObject* parent, int id, int32_t* adresse, int32_t minimum,
                                    int32_t maximum) {
  auto* e = new tLongEdit(parent, id, adresse, minimum, maximum);
  e->SpinId = id + 1;
  return e;
}

float tLongEdit::WertAusExternenDaten(const void* adresse) {
  int32_t x = 0;
  if (adresse) std::memcpy(&x, adresse, sizeof x);
  return static_cast<float>(x);
}

void tLongEdit::WertInExterneDaten(void* adresse, float x) {
  const int32_t v = static_cast<int32_t>(std::trunc(x));
  if (adresse) std::memcpy(adresse, &v, sizeof v);
}

bool tLongEdit::myStr2SingleEX(const char* text, float& x) {
  int64_t v = 0;
  if (!zahleneditoren_intern::GanzzahlText(text, v)) return false;
  x = static_cast<float>(v);
  return true;
}

std::string tLongEdit::WertinText(float x) { return std::to_string(static_cast<long long>(std::trunc(x))); }
std::string tLongEdit::SingleInText(float x, int32_t) { return WertinText(x); }

bool tLongEdit::TextInSingle(const char* text, float& x) {
  x = 0;
  return myStr2SingleEX(text, x);
}

float tLongEdit::TextinWert(const char* text) {
  float x = 0;
  if (!TextInSingle(text, x)) x = 0;
  // In double: a float sum rounds 10240.9999 up to 10241.
  const float tief = std::trunc(Minimum);
  const float hoch = static_cast<float>(std::trunc(static_cast<double>(Maximum) + 0.9999));
  return std::clamp(x, tief, std::max(tief, hoch));
}

void tLongEdit::SetupWindow() {
  tSingleEdit::SetupWindow();
  zahleneditoren_intern::PartnerSetzen(DialogFenster(), SpinId, ControlId);
}

void tLongEdit::Dispatch(uint32_t number, TMessage& msg) {
  if (number == WM_ENABLE || number == WM_SHOWWINDOW)
    zahleneditoren_intern::NachbarnAnpassen(DialogFenster(), number, msg, SpinId, 0);
  tSingleEdit::Dispatch(number, msg);
}

tSimultanLongEdit::tSimultanLongEdit(TWindowsObject* parent, int id, int32_t* adresse, int32_t minimum,
                                     int32_t maximum, bool verzoegern)
    : tLongEdit(parent, id, adresse, minimum, maximum) {
  Sofort = verzoegern ? 0 : 1;
}

void tSimultanLongEdit::VeraenderungMitteilenIntern() {
  if (Gueltig(false)) zahleneditoren_intern::Senden(DialogFenster(), ControlId, TextinWert(TextHolen().c_str()));
}

tWordEdit::tWordEdit(TWindowsObject* parent, int id, uint16_t* adresse, int32_t minimum, int32_t maximum)
    : tLongEdit(parent, id, nullptr, minimum, maximum) {
  Daten = adresse;
}

float tWordEdit::WertAusExternenDaten(const void* adresse) {
  uint16_t x = 0;
  if (adresse) std::memcpy(&x, adresse, sizeof x);
  return static_cast<float>(x);
}

void tWordEdit::WertInExterneDaten(void* adresse, float x) {
  const uint16_t v = static_cast<uint16_t>(std::clamp(std::trunc(x), 0.0f, 65535.0f));
  if (adresse) std::memcpy(adresse, &v, sizeof v);
}

tSimultanWordEdit::tSimultanWordEdit(TWindowsObject* parent, int id, uint16_t* adresse, int32_t minimum,
                                     int32_t maximum, bool verzoegern)
    : tWordEdit(parent, id, adresse, minimum, maximum) {
  Sofort = verzoegern ? 0 : 1;
}

void tSimultanWordEdit::VeraenderungMitteilenIntern() {
  if (Gueltig(false)) zahleneditoren_intern::Senden(DialogFenster(), ControlId, TextinWert(TextHolen().c_str()));
}
