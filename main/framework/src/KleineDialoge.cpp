// The text prompt and the in-place unit value edit.
#include "KleineDialoge.h"

#include "Einheiten.h"
#include "Geschoss.h"
#include "Wohneinheiten.h"
#include "Numerierobjekt.h"
#include "OwlApp.h"
#include "Projekt.h"
#include "Schalter.h"
#include "Zahleneditoren.h"

#include <string>

namespace kleinedialoge_intern {

constexpr int kTextItem = 959;
constexpr uint16_t kTextGroesse = 16097;

int32_t Ausfuehren(TDialog* dialog) {
  try {
    if (TApplication* app = Application()) return app->ExecDialog(dialog);
    const int32_t r = dialog->Execute();
    TWindowsObject::Free(dialog);
    return r;
  } catch (...) {
    return IDCANCEL;
  }
}

}  // namespace kleinedialoge_intern

tdlgTextEingabe::tdlgTextEingabe(TWindowsObject* parent, char** variable)
    : tDialogWithExternalChild(parent, MAKEINTRESOURCEA(5239), 0), Variable(variable) {
  Kopie = (variable && *variable) ? StrNeu(*variable) : nullptr;
  new tbppCharEdit(this, kleinedialoge_intern::kTextItem, &Kopie);
}

tdlgTextEingabe::~tdlgTextEingabe() { delete[] Kopie; }

void tdlgTextEingabe::idOKCanClose() {
  if (!Variable) return;
  delete[] *Variable;
  *Variable = Kopie;
  Kopie = nullptr;
}

bool TextEingabe(TWindowsObject* parent, char** text) {
  return kleinedialoge_intern::Ausfuehren(new tdlgTextEingabe(parent, text)) == IDOK;
}

const char* EinheitName(int32_t einheit) { return (einheit >= 0 && einheit < 8) ? EinheitText(0, einheit) : ""; }

tdlgDBCLKEdit::tdlgDBCLKEdit(TWindowsObject* parent, HWND label, tSingleEditMitEinheit* referenz)
    : tDialogWithExternalChild(parent, MAKEINTRESOURCEA(4442), 0), Label(label), Referenz(referenz) {
  if (!referenz) return;
  referenz->WertHolen(&Wert);
  new tSingleEditMitEinheit(this, 512, referenz->Einheit, &Wert, referenz->Minimum, referenz->Maximum);
}

void tdlgDBCLKEdit::SetupWindow() {
  tDialogWithExternalChild::SetupWindow();
  char text[256] = "";
  if (Label) GetWindowTextA(Label, text, sizeof text);
  SetItemText(513, text);
  if (!Referenz) return;
  SetItemText(512, Referenz->TextHolen().c_str());
  SetItemText(514, EinheitName(Referenz->Einheit));
}

void tdlgDBCLKEdit::idOKCanClose() {
  char text[256] = "";
  GetItemText(512, text, sizeof text);
  if (Referenz && Referenz->WindowHandle) SetWindowTextA(Referenz->WindowHandle, text);
}

bool DBCLKEditAusfuehren(TWindowsObject* parent, HWND label, tSingleEditMitEinheit* referenz) {
  return kleinedialoge_intern::Ausfuehren(new tdlgDBCLKEdit(parent, label, referenz)) == IDOK;
}

tdlgGebaeudeLadenAuswahl::tdlgGebaeudeLadenAuswahl(TWindowsObject* parent, uint8_t* gelaende, uint8_t* schnitte,
                                                   uint8_t* wohnungen)
    : tDialogWithExternalChild(parent, MAKEINTRESOURCEA(5301), 15904), Ziele{gelaende, schnitte, wohnungen} {
  // The check boxes work on copies, so that Cancel leaves the caller's bytes alone.
  for (int i = 0; i < 3; ++i) {
    Werte[i] = Ziele[i] ? *Ziele[i] : 0;
    new tbpCheckbox(this, 2650 + i, &Werte[i]);
  }
}

void tdlgGebaeudeLadenAuswahl::idOKCanClose() {
  for (int i = 0; i < 3; ++i)
    if (Ziele[i]) *Ziele[i] = Werte[i];
}

bool GebaeudeLadenDialogAusfuehren(TWindowsObject* parent, uint8_t* gelaende, uint8_t* schnitte, uint8_t* wohnungen) {
  return kleinedialoge_intern::Ausfuehren(new tdlgGebaeudeLadenAuswahl(parent, gelaende, schnitte, wohnungen)) == IDOK;
}

namespace kleinedialoge_intern {

bool ImportExtrasFragen(uint8_t& gelaende, uint8_t& schnitte, uint8_t& wohnungen) {
  TApplication* app = Application();
  return GebaeudeLadenDialogAusfuehren(app ? app->MainWindow : nullptr, &gelaende, &schnitte, &wohnungen);
}

}  // namespace kleinedialoge_intern

void GebaeudeLadenDialogAnmelden() { ProjektFenster().ImportExtrasWaehlen = &kleinedialoge_intern::ImportExtrasFragen; }

// ---- the sets the views show ----------------------------------------------------------------------

namespace kleinedialoge_intern {
constexpr int kRadioAktuelles = 512, kRadioAuswahl = 514, kMengenliste = 510;
constexpr int32_t kHilfeAngezeigteGeschosse = 11264, kHilfeAngezeigteGebaeude = 15898,
                  kHilfeAngezeigteWohnungen = 15899;
}  // namespace kleinedialoge_intern

tdlgAngezeigteMenge::tdlgAngezeigteMenge(TWindowsObject* parent, int vorlage, int32_t hilfe,
                                         std::vector<tEintrag> eintraege, uint8_t* modus, tGWGRListe* markierte)
    : tDialogWithExternalChild(parent, MAKEINTRESOURCEA(vorlage), hilfe),
      Eintraege(std::move(eintraege)),
      Modus(modus),
      dieMarkierten(markierte) {}

void tdlgAngezeigteMenge::SetupWindow() {
  namespace kd = kleinedialoge_intern;
  tDialogWithExternalChild::SetupWindow();
  const uint8_t modus = Modus && *Modus <= 2 ? *Modus : 0;
  CheckRadioButton(WindowHandle, kd::kRadioAktuelles, kd::kRadioAuswahl, kd::kRadioAktuelles + modus);
  HWND liste = GetItemHandle(kd::kMengenliste);
  for (size_t i = 0; i < Eintraege.size(); ++i) {
    const LRESULT n = SendMessageA(liste, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Eintraege[i].Name.c_str()));
    if (n < 0) continue;
    SendMessageA(liste, LB_SETITEMDATA, static_cast<WPARAM>(n), static_cast<LPARAM>(i));
    if (dieMarkierten && dieMarkierten->IndexOf(Eintraege[i].Element) >= 0) SendMessageA(liste, LB_SETSEL, TRUE, n);
  }
  ListeFreischalten();
}

void tdlgAngezeigteMenge::ListeFreischalten() {
  EnableItem(kleinedialoge_intern::kMengenliste,
             IsDlgButtonChecked(WindowHandle, kleinedialoge_intern::kRadioAuswahl) == BST_CHECKED);
}

void tdlgAngezeigteMenge::Dispatch(uint32_t number, TMessage& msg) {
  tDialogWithExternalChild::Dispatch(number, msg);
  const int id = LOWORD(msg.WParam);
  if (number == WM_COMMAND && HIWORD(msg.WParam) == BN_CLICKED && id >= kleinedialoge_intern::kRadioAktuelles &&
      id <= kleinedialoge_intern::kRadioAuswahl && WindowHandle)
    ListeFreischalten();
}

void tdlgAngezeigteMenge::idOKCanClose() {
  namespace kd = kleinedialoge_intern;
  if (Modus)
    for (uint8_t m = 0; m <= 2; ++m)
      if (IsDlgButtonChecked(WindowHandle, kd::kRadioAktuelles + m) == BST_CHECKED) *Modus = m;
  if (!dieMarkierten) return;
  for (const tEintrag& e : Eintraege) dieMarkierten->Delete(e.Element);
  HWND liste = GetItemHandle(kd::kMengenliste);
  const LRESULT n = SendMessageA(liste, LB_GETCOUNT, 0, 0);
  for (LRESULT k = 0; k < n; ++k) {
    if (SendMessageA(liste, LB_GETSEL, static_cast<WPARAM>(k), 0) <= 0) continue;
    const auto i = static_cast<size_t>(SendMessageA(liste, LB_GETITEMDATA, static_cast<WPARAM>(k), 0));
    if (i < Eintraege.size()) dieMarkierten->Insert(Eintraege[i].Element);
  }
}

namespace kleinedialoge_intern {

std::vector<tdlgAngezeigteMenge::tEintrag> GeschossEintraege(tovpGebaeude* b) {
  std::vector<tdlgAngezeigteMenge::tEintrag> e;
  for (int32_t i = 0; b && i < b->Count(); ++i) {
    tkvEinGeschoss* g = b->Geschoss(i);
    e.push_back({g->dieBezeichnung && *g->dieBezeichnung ? g->dieBezeichnung : g->derGRec.derName, g});
  }
  return e;
}

bool MengeWaehlen(TWindowsObject* parent, int vorlage, int32_t hilfe, std::vector<tdlgAngezeigteMenge::tEintrag> e,
                  uint8_t& modus, tGWGRListe& markierte) {
  return Ausfuehren(new tdlgAngezeigteMenge(parent, vorlage, hilfe, std::move(e), &modus, &markierte)) == IDOK;
}

}  // namespace kleinedialoge_intern

tdlgAngezeigteGeschosse::tdlgAngezeigteGeschosse(TWindowsObject* parent, tkvEinGeschoss* geschoss, uint8_t* modus,
                                                 tGWGRListe* sichtbare)
    : tdlgAngezeigteMenge(parent, 4131, kleinedialoge_intern::kHilfeAngezeigteGeschosse,
                          kleinedialoge_intern::GeschossEintraege(geschoss ? geschoss->dasGebaeude : nullptr), modus,
                          sichtbare) {}

bool AngezeigteGeschosseDialogAusfuehren(TWindowsObject* parent, tkvEinGeschoss* geschoss, uint8_t& modus,
                                         tGWGRListe& sichtbare) {
  return kleinedialoge_intern::Ausfuehren(new tdlgAngezeigteGeschosse(parent, geschoss, &modus, &sichtbare)) == IDOK;
}

bool AngezeigteGebaeudeDialogAusfuehren(TWindowsObject* parent, uint8_t& modus, tGWGRListe& markierte) {
  std::vector<tdlgAngezeigteMenge::tEintrag> e;
  for (tovpGebaeude* b : AlleGebaeudeListe()) e.push_back({b->derName ? b->derName : "", b});
  return kleinedialoge_intern::MengeWaehlen(parent, 4376, kleinedialoge_intern::kHilfeAngezeigteGebaeude, std::move(e),
                                            modus, markierte);
}

bool AngezeigteWohnEinheitenDialogAusfuehren(TWindowsObject* parent, uint8_t& modus, tGWGRListe& markierte) {
  std::vector<tdlgAngezeigteMenge::tEintrag> e;
  for (const auto& we : AlleWohneinheiten().Einheiten) e.push_back({we->Name, we.get()});
  return kleinedialoge_intern::MengeWaehlen(parent, 4377, kleinedialoge_intern::kHilfeAngezeigteWohnungen,
                                            std::move(e), modus, markierte);
}
