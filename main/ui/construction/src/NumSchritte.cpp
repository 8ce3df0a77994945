#include "NumSchritte.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>

#include "Einstellungen.h"
#include "NumDialog.h"
#include "NumDialogFenster.h"
#include "Planansicht.h"
#include "Projekt.h"
#include "PlusMinus.h"
#include "ResTexte.h"
#include "Werkzeug.h"

namespace numschritte_intern {

constexpr float kPi = 3.14159265358979f;

tV2 Plus(const tV2& a, const tV2& b) { return {a.x + b.x, a.y + b.y}; }
tV2 Minus(const tV2& a, const tV2& b) { return {a.x - b.x, a.y - b.y}; }
tV2 Mal(const tV2& a, float s) { return {a.x * s, a.y * s}; }
float Punkt(const tV2& a, const tV2& b) { return a.x * b.x + a.y * b.y; }

// Keys of a step's standard values, relative to its key base.
enum : uint16_t { kLaenge = 0, kLaengeFest = 1, kModus = 2, kWert1 = 3, kFix1 = 4, kWert2 = 5, kFix2 = 6, kMaus = 7 };

// The settings section of a dialog kind, current while the object lives.
class tAbschnitt {
 public:
  explicit tAbschnitt(uint16_t id) : wechsel_(ResText(id) ? ResText(id) : "") {}

 private:
  tINIAbschnittWechsel wechsel_;
};

// Only a section the program names is read or written.
bool AbschnittBekannt(uint16_t id) {
  const char* t = id ? ResText(id) : nullptr;
  return t && *t;
}

float FloatLesen(uint16_t id, float vorgabe) { return INISingleLesen(id, vorgabe); }

// Floats are stored with width 7 and 5 decimals.
void FloatSchreiben(uint16_t id, float wert) {
  char text[64];
  std::snprintf(text, sizeof text, "%7.5f", static_cast<double>(wert));
  INIStringSchreiben(id, text);
}

uint8_t FlagLesen(uint16_t id, uint8_t vorgabe) { return INILongLesen(id, vorgabe) != 0 ? 1 : 0; }

// Splits a label text at "|" into its four variants.
void VariantenLesen(HWND w, std::string (&varianten)[4]) {
  char text[128] = {};
  if (w) GetWindowTextA(w, text, sizeof text);
  const char* p = text;
  for (std::string& v : varianten) {
    const char* ende = std::strchr(p, '|');
    v.assign(p, ende ? static_cast<size_t>(ende - p) : std::strlen(p));
    p = ende ? ende + 1 : p + std::strlen(p);
  }
}

struct tSpeicher {
  std::map<std::pair<int32_t, int32_t>, tXYSchrittWerte> xy;
  std::map<std::pair<int32_t, int32_t>, tLaengenSchrittWerte> ld;
  std::map<std::pair<int32_t, int32_t>, bool> gelesen;
};
tSpeicher& Speicher() {
  static tSpeicher s;
  return s;
}

}  // namespace numschritte_intern

namespace nsi = numschritte_intern;

// ---- reference and conversions ------------------------------------------------------------------

tNumBezug AktuellerNumBezug() {
  tNumBezug b;
  b.O = Planursprung();
  b.R = Arbeitspunkt().Ursprung;
  b.Alpha = Arbeitspunkt().Winkel;
  return b;
}

tV2 MacheAbsolut(uint8_t modus, float a, float b, const tNumBezug& bezug) {
  const tV2 e1{std::cos(bezug.OWinkel), std::sin(bezug.OWinkel)};
  const tV2 e2{-e1.y, e1.x};
  switch (modus) {
    case 0: return nsi::Plus(bezug.R, nsi::Plus(nsi::Mal(e1, a), nsi::Mal(e2, b)));
    case 1: return nsi::Plus(bezug.O, nsi::Plus(nsi::Mal(e1, a), nsi::Mal(e2, b)));
    case 2: return nsi::Plus(bezug.R, tV2{a * std::cos(b + bezug.Alpha), a * std::sin(b + bezug.Alpha)});
    default: return nsi::Plus(bezug.O, nsi::Plus(nsi::Mal(e1, a * std::cos(b)), nsi::Mal(e2, a * std::sin(b))));
  }
}

void MacheRelativ(uint8_t modus, const tV2& w, const tNumBezug& bezug, float& a, float& b) {
  const tV2 e1{std::cos(bezug.OWinkel), std::sin(bezug.OWinkel)};
  const tV2 e2{-e1.y, e1.x};
  const tV2 vonR = nsi::Minus(w, bezug.R), vonO = nsi::Minus(w, bezug.O);
  switch (modus) {
    case 0: a = nsi::Punkt(vonR, e1), b = nsi::Punkt(vonR, e2); return;
    case 1: a = nsi::Punkt(vonO, e1), b = nsi::Punkt(vonO, e2); return;
    case 2:
      a = std::hypot(vonR.x, vonR.y);
      b = std::atan2(vonR.y, vonR.x) - bezug.Alpha;
      if (b < -nsi::kPi) b += 2 * nsi::kPi;
      return;
    default: {
      const float x = nsi::Punkt(vonO, e1), y = nsi::Punkt(vonO, e2);
      a = std::hypot(x, y);
      b = std::atan2(y, x);
      return;
    }
  }
}

// ---- the per-kind records -------------------------------------------------------------------------

tXYSchrittWerte* LetzteXYWerte(int32_t abschnitt, int32_t schritt) { return &nsi::Speicher().xy[{abschnitt, schritt}]; }

tLaengenSchrittWerte* LetzteLaengenWerte(int32_t abschnitt, int32_t schritt) {
  return &nsi::Speicher().ld[{abschnitt, schritt}];
}

bool NumWerteErstmals(int32_t abschnitt, int32_t schritt) {
  bool& gelesen = nsi::Speicher().gelesen[{abschnitt, schritt}];
  return !std::exchange(gelesen, true);
}

// The records stay where they are: live step managers point into them.
void NumWerteZuruecksetzen() { nsi::Speicher().gelesen.clear(); }

// ---- base -----------------------------------------------------------------------------------------

tkvSchrittVerwalter::tkvSchrittVerwalter(tNumDialog* dialog, int32_t schritt, uint16_t abschnitt, uint16_t schluessel,
                                         tSchrittEnde ende)
    : derDialog(dialog),
      Schritt(schritt),
      ErsteID(numid::kErsteID + numid::kBlock * schritt),
      Abschnitt(abschnitt),
      Schluessel(schluessel),
      BeiEnde(std::move(ende)) {}

HWND tkvSchrittVerwalter::Fenster(int32_t offset) const {
  return offset >= 0 && offset < numid::kBlock ? hWnds[offset] : nullptr;
}

tpsFeststeller* tkvSchrittVerwalter::Sperre(int32_t offset) const {
  HWND d = derDialog ? derDialog->FensterHandle() : nullptr;
  return dynamic_cast<tpsFeststeller*>(SimplesFensterVonHandle(d ? GetDlgItem(d, ErsteID + offset) : nullptr));
}

tSpeziellesEdit* tkvSchrittVerwalter::Edit(int32_t offset) const {
  tkvNumDialog* f = derDialog ? derDialog->Fenster() : nullptr;
  if (!f || !f->WindowHandle) return nullptr;
  return dynamic_cast<tSpeziellesEdit*>(FensterObjektVonHandle(GetDlgItem(f->WindowHandle, ErsteID + offset)));
}

void tkvSchrittVerwalter::FokusUndAlles(HWND w) {
  if (!w) return;
  SetFocus(w);
  SendMessageA(w, EM_SETSEL, 0, -1);
}

void tkvSchrittVerwalter::SuchehWnds(HWND dialog) {
  for (int32_t k = 0; k < numid::kBlock; ++k) hWnds[k] = dialog ? GetDlgItem(dialog, ErsteID + k) : nullptr;
  MeldenErlaubt = true;
}

void tkvSchrittVerwalter::OhneWnd(int32_t offset) {
  if (offset >= 0 && offset < numid::kBlock) hWnds[offset] = nullptr;
}

void tkvSchrittVerwalter::Aktivieren(bool an, bool markieren) {
  Aktiv = an;
  for (HWND w : hWnds) {
    if (!w) continue;
    SendMessageA(w, WM_SPEZIELLESENABLE, an ? 1 : 0, 0);
    // A locked edit stays usable while its step is off.
    const bool fest = SendMessageA(w, WM_QUERYFIXED, 0, 0) == kFixiertMarke;
    EnableWindow(w, an || fest);
  }
  if (!an) return;
  if (NumerischeEingabeAktiv()) VeraenderungMitteilen();
  WerkzeugZustand().MausSchrittAktiv = false;
  if (markieren) MarkiereErstesFeld();
}

bool tkvSchrittVerwalter::SchliesseSchrittAb() {
  if (!BeiEnde) return false;
  EvtlDatenVorEndeUebertragen();
  return BeiEnde(Schritt);
}

void tkvSchrittVerwalter::SchrittVerzoegertAbschliessen() {
  if (HWND d = derDialog ? derDialog->FensterHandle() : nullptr) PostMessageA(d, WM_SCHRITTABSCHLIESSEN, Schritt, 0);
  else if (derDialog) derDialog->VerzoegertAbschliessen(Schritt);
}

// ---- point ----------------------------------------------------------------------------------------

tXYSV::tXYSV(tNumDialog* dialog, int32_t schritt, uint16_t abschnitt, uint16_t schluessel, tXYAenderung aenderung,
             tSchrittEnde ende, bool ausEinstellungen, tXYSchrittWerte* letzte, const tXYSchrittWerte* vorgaben)
    : tkvSchrittVerwalter(dialog, schritt, abschnitt, schluessel, std::move(ende)),
      Vorgaben(vorgaben),
      Letzte(letzte),
      BeiAenderung(std::move(aenderung)) {
  StandardLesen(ausEinstellungen);
  Einrichten();
}

tXYSV::~tXYSV() { StartSchreiben(); }

void tXYSV::WerteAus(const tXYSchrittWerte& w) {
  PerMaus = w.PerMaus;
  Werte[0] = w.dx_x_l;
  Fix[0] = w.dx_x_l_fix ? 1 : 0;
  relAbsPol = w.relAbsPol <= 3 ? w.relAbsPol : 0;
  Werte[1] = w.dy_y_phi;
  Fix[1] = w.dy_y_phi_fix ? 1 : 0;
}

void tXYSV::StandardLesen(bool ausEinstellungen) {
  const tXYSchrittWerte vorgabe = Vorgaben ? *Vorgaben : tXYSchrittWerte{};
  if (!ausEinstellungen && Letzte) {
    WerteAus(*Letzte);
  } else {
    tXYSchrittWerte w = vorgabe;
    if (nsi::AbschnittBekannt(Abschnitt)) {
      nsi::tAbschnitt abschnitt(Abschnitt);
      const uint16_t k = Schluessel;
      w.relAbsPol = static_cast<uint8_t>(INILongLesenBegrenzt(k + nsi::kModus, vorgabe.relAbsPol, 0, 3));
      w.dx_x_l = nsi::FloatLesen(k + nsi::kWert1, vorgabe.dx_x_l);
      w.dx_x_l_fix = nsi::FlagLesen(k + nsi::kFix1, vorgabe.dx_x_l_fix);
      w.dy_y_phi = nsi::FloatLesen(k + nsi::kWert2, vorgabe.dy_y_phi);
      w.dy_y_phi_fix = nsi::FlagLesen(k + nsi::kFix2, vorgabe.dy_y_phi_fix);
      w.PerMaus = nsi::FlagLesen(k + nsi::kMaus, vorgabe.PerMaus);
    }
    WerteAus(w);
    StartSchreiben();
  }
  rel = ModusRel(relAbsPol);
  pol = ModusPol(relAbsPol);
  RelBox = rel ? 1 : 0;
  PolBox = pol ? 1 : 0;
  Welt = MacheAbsolut();
}

void tXYSV::StartSchreiben() {
  if (!Letzte) return;
  Letzte->PerMaus = PerMaus;
  Letzte->dx_x_l = Werte[0];
  Letzte->dx_x_l_fix = Fix[0];
  Letzte->relAbsPol = relAbsPol;
  Letzte->dy_y_phi = Werte[1];
  Letzte->dy_y_phi_fix = Fix[1];
}

void tXYSV::StandardSchreiben() {
  TexteUebernehmen();
  if (!nsi::AbschnittBekannt(Abschnitt)) return;
  nsi::tAbschnitt abschnitt(Abschnitt);
  const uint16_t k = Schluessel;
  INILongSchreiben(k + nsi::kModus, ModusAus(rel, pol));
  nsi::FloatSchreiben(k + nsi::kWert1, Werte[0]);
  INILongSchreiben(k + nsi::kFix1, Fix[0]);
  nsi::FloatSchreiben(k + nsi::kWert2, Werte[1]);
  INILongSchreiben(k + nsi::kFix2, Fix[1]);
  INILongSchreiben(k + nsi::kMaus, PerMaus);
}

void tXYSV::AufDefaultwerteSetzen() {
  OhneMelden([&] {
    WerteAus(Vorgaben ? *Vorgaben : tXYSchrittWerte{});
    rel = ModusRel(relAbsPol);
    pol = ModusPol(relAbsPol);
    Zeigen();
  });
  VeraenderungMitteilen();
}

tV2 tXYSV::MacheAbsolut() const { return ::MacheAbsolut(relAbsPol, Werte[0], Werte[1], AktuellerNumBezug()); }

void tXYSV::MacheRelativ(const tV2& w) {
  float a = 0, b = 0;
  ::MacheRelativ(relAbsPol, w, AktuellerNumBezug(), a, b);
  // A point behind a locked direction lies at a negative distance along it.
  if (!TotalFixiert() && Fix[1] && pol) {
    float d = std::fabs(b - Werte[1]);
    while (d > 2 * nsi::kPi) d -= 2 * nsi::kPi;
    if (std::fabs(d - nsi::kPi) < 0.01f) a = -a;
  }
  dx_x_l_Zuweisen(a);
  dy_y_Phi_Zuweisen(b);
}

void tXYSV::FixSetzen(bool erster, bool zweiter) {
  Fix[0] = erster ? 1 : 0;
  Fix[1] = zweiter ? 1 : 0;
  for (int i = 0; i < 2; ++i) {
    if (tpsFeststeller* knopf = Sperre(i ? numid::Fix2 : numid::Fix1)) knopf->SetzeAuf(Fix[i]);
  }
}

void tXYSV::LabelsZeigen() {
  HWND d = derDialog ? derDialog->FensterHandle() : nullptr;
  if (!d) return;
  SetDlgItemTextA(d, ErsteID + numid::Label1, Labels[0][relAbsPol].c_str());
  SetDlgItemTextA(d, ErsteID + numid::Label2, Labels[1][relAbsPol].c_str());
}

void tXYSV::Zeigen() {
  HWND d = derDialog ? derDialog->FensterHandle() : nullptr;
  if (!d) return;
  RelBox = rel ? 1 : 0;
  PolBox = pol ? 1 : 0;
  CheckDlgButton(d, ErsteID + numid::Rel, rel ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(d, ErsteID + numid::Pol, pol ? BST_CHECKED : BST_UNCHECKED);
  LabelsZeigen();
  if (tSpeziellesEdit* e = Edit(numid::Wert1)) e->TransferEX(tfSetData, true);
  if (tSpeziellesEdit* e = Edit(numid::Wert2)) {
    e->SetzeNeueEinheit(pol ? kEinheitGrad : Laengeneinheit());
    e->TransferEX(tfSetData, true);
  }
}

void tXYSV::TexteUebernehmen() {
  if (tSpeziellesEdit* e = Edit(numid::Wert1)) e->GueltigenTextNehmen();
  if (tSpeziellesEdit* e = Edit(numid::Wert2)) e->GueltigenTextNehmen();
}

void tXYSV::SetzeRelAbsPol(uint8_t modus) {
  if (modus > 3 || modus == relAbsPol) return;
  OhneMelden([&] {
    FixSetzen(false, false);
    TexteUebernehmen();
    const tV2 w = MacheAbsolut();
    relAbsPol = modus;
    rel = ModusRel(modus);
    pol = ModusPol(modus);
    MacheRelativ(w);
    Welt = w;
    Zeigen();
  });
  if (Aktiv && NumerischeEingabeAktiv()) {
    MarkiereErstesFeld();
    VeraenderungMitteilen();
  } else if (!Aktiv && derDialog && derDialog->Fenster()) {
    derDialog->Fenster()->LetztesEditFokussieren();
  }
}

void tXYSV::Kommando(int32_t offset) {
  HWND d = derDialog ? derDialog->FensterHandle() : nullptr;
  if (!d || (offset != numid::Rel && offset != numid::Pol)) return;
  const bool r = IsDlgButtonChecked(d, ErsteID + numid::Rel) == BST_CHECKED;
  const bool p = IsDlgButtonChecked(d, ErsteID + numid::Pol) == BST_CHECKED;
  SetzeRelAbsPol(ModusAus(r, p));
}

void tXYSV::SuchehWnds(HWND dialog) {
  tkvSchrittVerwalter::SuchehWnds(dialog);
  nsi::VariantenLesen(hWnds[numid::Label1], Labels[0]);
  nsi::VariantenLesen(hWnds[numid::Label2], Labels[1]);
  OhneWnd(numid::Rel);
  OhneWnd(numid::Pol);
  LabelsZeigen();
  if (HWND d = dialog) {
    CheckDlgButton(d, ErsteID + numid::Rel, rel ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(d, ErsteID + numid::Pol, pol ? BST_CHECKED : BST_UNCHECKED);
  }
  const int32_t fix[2] = {numid::Fix1, numid::Fix2}, edit[2] = {numid::Wert1, numid::Wert2};
  for (int i = 0; i < 2; ++i) {
    if (tpsFeststeller* k = Sperre(fix[i])) k->SetzeDaten(&Fix[i], ErsteID + edit[i], MAKEINTRESOURCEA(865));
    OhneWnd(fix[i]);
  }
  if (tpsFeststeller* k = Sperre(numid::Maus)) k->SetzeDaten(&PerMaus, 0, MAKEINTRESOURCEA(864));
  OhneWnd(numid::Maus);
}

void tXYSV::ControlsAnlegen(tkvNumDialog* fenster) {
  const uint8_t laenge = Laengeneinheit();
  new tSpeziellesEdit(fenster, ErsteID + numid::Wert1, laenge, &Werte[0], -100, 100);
  new tSpeziellesEdit(fenster, ErsteID + numid::Wert2, pol ? kEinheitGrad : laenge, &Werte[1], -100, 100);
}

void tXYSV::Aktivieren(bool an, bool markieren) {
  tkvSchrittVerwalter::Aktivieren(an, false);
  if (!an) return;
  for (int32_t f : {numid::Fix1, numid::Fix2})
    if (tpsFeststeller* k = Sperre(f); k && k->Daten) k->SetzeAuf(*k->Daten);
  MausUmschaltungErlauben(MausErlaubt());
  WerkzeugZustand().MausTrotzNumerik = PerMaus != 0;
  if (markieren) {
    MarkiereErstesFeld();
    if (TotalFixiert()) SchrittVerzoegertAbschliessen();
  }
}

void tXYSV::FokusSetzen(HWND ersatz) {
  HWND e1 = Fenster(numid::Wert1) ? Fenster(numid::Wert1) : nullptr;
  HWND e2 = Fenster(numid::Wert2);
  if (!Aktiv) {
    if (ersatz) SetFocus(ersatz);
  } else if (!Fix[0]) {
    if (HatFokus(e2)) { if (ersatz) SetFocus(ersatz); }
    else if (e1) SetFocus(e1);
  } else if (!Fix[1]) {
    if (e2) SetFocus(e2);
  }
}

void tXYSV::MarkiereErstesFeld() {
  if (!Aktiv) return;
  if (!Fix[0]) FokusUndAlles(Fenster(numid::Wert1));
  else if (!Fix[1]) FokusUndAlles(Fenster(numid::Wert2));
  else if (HWND d = derDialog ? derDialog->FensterHandle() : nullptr) SetFocus(GetDlgItem(d, ErsteID + numid::Rel));
}

void tXYSV::SetzeXY(tV2& p, bool zurueck) {
  OhneMelden([&] {
    tV2 w = p;
    if (pol && !TotalFixiert()) {
      const tNumBezug bezug = AktuellerNumBezug();
      const tV2 basis = rel ? bezug.R : bezug.O;
      const tV2 u = nsi::Minus(::MacheAbsolut(relAbsPol, 1, Werte[1], bezug), basis);
      if (Fix[1]) {
        w = nsi::Plus(basis, nsi::Mal(u, nsi::Punkt(nsi::Minus(p, basis), u)));
        if (zurueck) {
          p = w;
          zurueck = false;
        }
      }
    }
    MacheRelativ(w);
    Welt = MacheAbsolut();
    if (tSpeziellesEdit* e = Edit(numid::Wert1)) e->TransferEX(tfSetData, false);
    if (tSpeziellesEdit* e = Edit(numid::Wert2)) e->TransferEX(tfSetData, false);
  });
  if (zurueck) HoleXY(p);
}

bool tXYSV::HoleXY(tV2& p) {
  Welt = MacheAbsolut();
  p = Welt;
  return true;
}

void tXYSV::Veraendert(int32_t offset, float wert) {
  if (!MeldenErlaubt) return;
  if (offset == numid::Wert1) Werte[0] = wert;
  else if (offset == numid::Wert2) Werte[1] = wert;
  else return;
  const tV2 w = MacheAbsolut();
  if (w.x == Welt.x && w.y == Welt.y) return;
  VeraenderungMitteilen();
}

void tXYSV::VeraenderungMitteilen() {
  Welt = MacheAbsolut();
  if (!BeiAenderung) return;
  OhneMelden([&] { BeiAenderung(Schritt, Welt); });
}

void tXYSV::UrsprungWechselt() {
  if (Aktiv) VeraenderungMitteilen();
}

void tXYSV::PerMausWechselt(bool an) {
  if ((PerMaus != 0) != an) {
    PerMaus = an ? 1 : 0;
    if (tpsFeststeller* k = Sperre(numid::Maus)) InvalidateRect(k->Fenster, nullptr, FALSE);
  }
  if (an) MarkiereErstesFeld();
}

void tXYSV::MausFixiert(bool an) {
  PerMaus = an ? 1 : 0;
  WerkzeugZustand().MausTrotzNumerik = an;
}

void tXYSV::NeueEinheit() {
  const uint8_t laenge = Laengeneinheit();
  if (tSpeziellesEdit* e = Edit(numid::Wert1)) e->SetzeNeueEinheit(laenge);
  if (tSpeziellesEdit* e = Edit(numid::Wert2); e && !pol) e->SetzeNeueEinheit(laenge);
}

bool tXYSV::IsDlgMsg(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_RETURN) return false;
  const bool imErsten = HatFokus(Fenster(numid::Wert1)) || (Fenster(numid::Wert1) && msg.hwnd == Fenster(numid::Wert1));
  const bool imZweiten = HatFokus(Fenster(numid::Wert2)) || (Fenster(numid::Wert2) && msg.hwnd == Fenster(numid::Wert2));
  const bool abschliessen = TotalFixiert() || (!Fix[1] && imZweiten) || (Fix[1] && imErsten);
  if (!abschliessen) return false;
  SchliesseSchrittAb();
  return true;
}

void tXYSV::EvtlDatenVorEndeUebertragen() {
  tSpeziellesEdit* e2 = Edit(numid::Wert2);
  tSpeziellesEdit* e1 = Edit(numid::Wert1);
  if (!Fix[1] && e2 && HatFokus(e2->WindowHandle)) e2->AenderungSofortMelden();
  else if (!Fix[0] && e1 && HatFokus(e1->WindowHandle)) e1->AenderungSofortMelden();
}

// ---- length and distance --------------------------------------------------------------------------

tLaengenSV::tLaengenSV(tNumDialog* dialog, int32_t schritt, uint16_t abschnitt, uint16_t schluessel,
                       tLDAenderung aenderung, tSchrittEnde ende, bool ausEinstellungen, tLaengenSchrittWerte* letzte,
                       const tLaengenSchrittWerte* vorgaben)
    : tkvSchrittVerwalter(dialog, schritt, abschnitt, schluessel, std::move(ende)),
      Vorgaben(vorgaben),
      Letzte(letzte),
      BeiAenderung(std::move(aenderung)) {
  StandardLesen(ausEinstellungen);
}

tLaengenSV::~tLaengenSV() { StartSchreiben(); }

void tLaengenSV::StandardLesen(bool ausEinstellungen) {
  const tLaengenSchrittWerte vorgabe = Vorgaben ? *Vorgaben : tLaengenSchrittWerte{};
  tLaengenSchrittWerte w = vorgabe;
  if (!ausEinstellungen && Letzte) {
    w = *Letzte;
  } else if (nsi::AbschnittBekannt(Abschnitt)) {
    nsi::tAbschnitt abschnitt(Abschnitt);
    w.Laenge = nsi::FloatLesen(Schluessel + nsi::kLaenge, vorgabe.Laenge);
    w.LaengeFest = nsi::FlagLesen(Schluessel + nsi::kLaengeFest, vorgabe.LaengeFest);
    w.PerMaus = nsi::FlagLesen(Schluessel + nsi::kMaus, vorgabe.PerMaus);
  }
  Wert = w.Laenge;
  Fest = w.LaengeFest ? 1 : 0;
  PerMaus = w.PerMaus;
  if (ausEinstellungen || !Letzte) StartSchreiben();
}

void tLaengenSV::StartSchreiben() {
  if (!Letzte) return;
  Letzte->Laenge = Wert;
  Letzte->LaengeFest = Fest;
  Letzte->PerMaus = PerMaus;
}

void tLaengenSV::StandardSchreiben() {
  if (tSpeziellesEdit* e = Edit(OFFID_LD())) e->GueltigenTextNehmen();
  if (!nsi::AbschnittBekannt(Abschnitt)) return;
  nsi::tAbschnitt abschnitt(Abschnitt);
  nsi::FloatSchreiben(Schluessel + nsi::kLaenge, Wert);
  INILongSchreiben(Schluessel + nsi::kLaengeFest, Fest);
  INILongSchreiben(Schluessel + nsi::kMaus, PerMaus);
}

void tLaengenSV::AufDefaultwerteSetzen() {
  OhneMelden([&] {
    const tLaengenSchrittWerte w = Vorgaben ? *Vorgaben : tLaengenSchrittWerte{};
    Wert = w.Laenge;
    PerMaus = w.PerMaus;
    FestSetzen(w.LaengeFest != 0);
    if (tSpeziellesEdit* e = Edit(OFFID_LD())) e->TransferEX(tfSetData, true);
  });
  VeraenderungMitteilen();
}

void tLaengenSV::FestSetzen(bool an) {
  Fest = an ? 1 : 0;
  if (tpsFeststeller* k = Sperre(OFFID_LD() + 1)) k->SetzeAuf(Fest);
}

void tLaengenSV::SuchehWnds(HWND dialog) {
  tkvSchrittVerwalter::SuchehWnds(dialog);
  if (tpsFeststeller* k = Sperre(OFFID_LD() + 1)) k->SetzeDaten(&Fest, ErsteID + OFFID_LD(), MAKEINTRESOURCEA(865));
  OhneWnd(OFFID_LD() + 1);
  if (tpsFeststeller* k = Sperre(numid::Maus)) k->SetzeDaten(&PerMaus, 0, MAKEINTRESOURCEA(864));
  OhneWnd(numid::Maus);
}

void tLaengenSV::ControlsAnlegen(tkvNumDialog* fenster) {
  new tSpeziellesEdit(fenster, ErsteID + OFFID_LD(), Laengeneinheit(), &Wert, -1000, 1000);
}

void tLaengenSV::Aktivieren(bool an, bool markieren) {
  tkvSchrittVerwalter::Aktivieren(an, false);
  if (!an) return;
  FestSetzen(Fest != 0);
  MausUmschaltungErlauben(true);
  WerkzeugZustand().MausTrotzNumerik = PerMaus != 0;
  if (markieren) {
    MarkiereErstesFeld();
    if (TotalFixiert()) SchrittVerzoegertAbschliessen();
  }
}

void tLaengenSV::FokusSetzen(HWND ersatz) {
  HWND e = Fenster(OFFID_LD());
  if (Aktiv && !Fest && e) SetFocus(e);
  else if (ersatz) SetFocus(ersatz);
}

void tLaengenSV::MarkiereErstesFeld() {
  if (Aktiv && !Fest) FokusUndAlles(Fenster(OFFID_LD()));
}

void tLaengenSV::SetzeLD(float& wert, bool zurueck) {
  if (!Fest) {
    Wert = wert;
    OhneMelden([&] {
      if (tSpeziellesEdit* e = Edit(OFFID_LD())) e->TransferEX(tfSetData, false);
    });
  }
  if (zurueck) HoleLD(wert);
}

bool tLaengenSV::HoleLD(float& wert) {
  if (tSpeziellesEdit* e = Edit(OFFID_LD())) OhneMelden([&] { e->GueltigenTextNehmen(); });
  wert = Wert;
  return true;
}

void tLaengenSV::Veraendert(int32_t offset, float wert) {
  if (!MeldenErlaubt || offset != OFFID_LD() || wert == Wert) return;
  Wert = wert;
  VeraenderungMitteilen();
}

void tLaengenSV::VeraenderungMitteilen() {
  if (!BeiAenderung) return;
  OhneMelden([&] { BeiAenderung(Schritt, Wert); });
}

void tLaengenSV::PerMausWechselt(bool an) {
  PerMaus = an ? 1 : 0;
  if (an) MarkiereErstesFeld();
}

void tLaengenSV::MausFixiert(bool an) {
  PerMaus = an ? 1 : 0;
  WerkzeugZustand().MausTrotzNumerik = an;
}

void tLaengenSV::NeueEinheit() {
  if (tSpeziellesEdit* e = Edit(OFFID_LD())) e->SetzeNeueEinheit(Laengeneinheit());
}

bool tLaengenSV::IsDlgMsg(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || msg.wParam != VK_RETURN) return false;
  SchliesseSchrittAb();
  return true;
}

void tLaengenSV::EvtlDatenVorEndeUebertragen() {
  tSpeziellesEdit* e = Edit(OFFID_LD());
  if (!Fest && e && HatFokus(e->WindowHandle)) e->AenderungSofortMelden();
}

// ---- mouse only -----------------------------------------------------------------------------------

void tMausSV::Aktivieren(bool an, bool markieren) {
  tkvSchrittVerwalter::Aktivieren(an, markieren);
  if (!an) return;
  MausUmschaltungErlauben(false);
  WerkzeugZustand().MausSchrittAktiv = true;
}
