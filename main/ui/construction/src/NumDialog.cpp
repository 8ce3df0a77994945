#include "NumDialog.h"

#include "Bandwurm.h"
#include "NumBandwurm.h"
#include "NumDialogFenster.h"
#include "Numerikleiste.h"
#include "MBManager.h"
#include "OwlApp.h"
#include "Werkzeug.h"
#include "kvMDIFenster.h"

tNumDialog::tNumDialog(const tNumDlgDaten& daten) : dieDaten(daten) {}

tNumDialog::~tNumDialog() {
  if (!dasFenster) return;
  dasFenster->LogikTrennen();
  // Inside one of its own messages the window is freed once that message is done.
  if (dasFenster->Tiefe > 0) dasFenster->Release();
  else TWindowsObject::Free(dasFenster);
}

tkvSchrittVerwalter* tNumDialog::Verwalter(int32_t schritt) const {
  const int32_t anzahl = dieDaten.SchrittAnzahl > 0 && dieDaten.SchrittAnzahl < kNumSchritte ? dieDaten.SchrittAnzahl
                                                                                                : kNumSchritte;
  return schritt >= 0 && schritt < anzahl ? dieVerwalter[schritt].get() : nullptr;
}

bool tNumDialog::Frei(int32_t schritt) const {
  const int32_t anzahl = dieDaten.SchrittAnzahl > 0 && dieDaten.SchrittAnzahl < kNumSchritte ? dieDaten.SchrittAnzahl
                                                                                                : kNumSchritte;
  return schritt >= 0 && schritt < anzahl && !dieVerwalter[schritt];
}

tNumSchrittArt tNumDialog::Art(int32_t schritt) const {
  return Verwalter(schritt) ? dieArten[schritt] : tNumSchrittArt::Keine;
}

int32_t tNumDialog::SteuerID(int32_t schritt) const { return Verwalter(schritt) ? dieSteuerIDs[schritt] : 0; }

// ---- step definitions -------------------------------------------------------------------------

void tNumDialog::DefiniereAlsMaus(int32_t schritt) {
  if (!Frei(schritt)) return;
  dieVerwalter[schritt] = std::make_unique<tMausSV>(this, schritt);
  dieArten[schritt] = tNumSchrittArt::Maus;
}

void tNumDialog::DefiniereAlsXY(int32_t schritt, int32_t steuerID, tXYAenderung aenderung, tSchrittEnde ende) {
  if (!Frei(schritt)) return;
  const int32_t art = dieDaten.INIAbschnittID;
  DefiniereAlsXY(schritt, steuerID, std::move(aenderung), std::move(ende), NumWerteErstmals(art, schritt),
                 LetzteXYWerte(art, schritt), nullptr);
}

void tNumDialog::DefiniereAlsXY(int32_t schritt, int32_t steuerID, tXYAenderung aenderung, tSchrittEnde ende,
                                bool lesen, tXYSchrittWerte* letzte, const tXYSchrittWerte* vorgaben) {
  if (!Frei(schritt)) return;
  try {
    dieVerwalter[schritt] = std::make_unique<tXYSV>(this, schritt, static_cast<uint16_t>(dieDaten.INIAbschnittID),
                                                    static_cast<uint16_t>(steuerID), std::move(aenderung),
                                                    std::move(ende), lesen, letzte, vorgaben);
  } catch (...) {
    return;   // the dialog works without this step
  }
  dieArten[schritt] = tNumSchrittArt::XY;
  dieSteuerIDs[schritt] = steuerID;
}

void tNumDialog::VerwalterEinsetzen(int32_t schritt, std::unique_ptr<tkvSchrittVerwalter> v, int32_t steuerID) {
  if (!Frei(schritt) || !v) return;
  dieVerwalter[schritt] = std::move(v);
  dieArten[schritt] = tNumSchrittArt::XY;
  dieSteuerIDs[schritt] = steuerID;
}

void tNumDialog::DefiniereAlsLD(bool abstand, int32_t schritt, int32_t steuerID, tLDAenderung aenderung,
                                tSchrittEnde ende, bool lesen, tLaengenSchrittWerte* letzte,
                                const tLaengenSchrittWerte* vorgaben) {
  if (!Frei(schritt)) return;
  const auto abschnitt = static_cast<uint16_t>(dieDaten.INIAbschnittID);
  const auto schluessel = static_cast<uint16_t>(steuerID);
  try {
    if (abstand)
      dieVerwalter[schritt] = std::make_unique<tAbstandSV>(this, schritt, abschnitt, schluessel, std::move(aenderung),
                                                           std::move(ende), lesen, letzte, vorgaben);
    else
      dieVerwalter[schritt] = std::make_unique<tLaengenSV>(this, schritt, abschnitt, schluessel, std::move(aenderung),
                                                           std::move(ende), lesen, letzte, vorgaben);
  } catch (...) {
    return;
  }
  dieArten[schritt] = abstand ? tNumSchrittArt::Abstand : tNumSchrittArt::Laenge;
  dieSteuerIDs[schritt] = steuerID;
}

void tNumDialog::DefiniereAlsLaenge(int32_t schritt, int32_t steuerID, tLDAenderung aenderung, tSchrittEnde ende) {
  const int32_t art = dieDaten.INIAbschnittID;
  if (!Frei(schritt)) return;
  DefiniereAlsLD(false, schritt, steuerID, std::move(aenderung), std::move(ende), NumWerteErstmals(art, schritt),
                 LetzteLaengenWerte(art, schritt), nullptr);
}

void tNumDialog::DefiniereAlsAbstand(int32_t schritt, int32_t steuerID, tLDAenderung aenderung, tSchrittEnde ende) {
  const int32_t art = dieDaten.INIAbschnittID;
  if (!Frei(schritt)) return;
  DefiniereAlsLD(true, schritt, steuerID, std::move(aenderung), std::move(ende), NumWerteErstmals(art, schritt),
                 LetzteLaengenWerte(art, schritt), nullptr);
}

// ---- values -----------------------------------------------------------------------------------

void tNumDialog::AktiviereSchrittNr(int32_t schritt) {
  if (schritt < 0 || schritt >= kNumSchritte) return;
  if (schritt != derSchritt) {
    if (tkvSchrittVerwalter* alt = Verwalter(derSchritt)) alt->Aktivieren(false, false);
    derSchritt = schritt;
  }
  if (dasFenster) {
    dasFenster->TitelSetzen();
    dasFenster->KnoepfeSetzen();
  }
  if (tkvSchrittVerwalter* v = Verwalter(schritt)) v->Aktivieren(true, NumerischeEingabeAktiv());
}

bool tNumDialog::SetzeXY(int32_t schritt, tV2& p, bool zurueck) {
  tXYSV* v = Als<tXYSV>(schritt);
  if (!v) return false;
  v->SetzeXY(p, zurueck);
  return true;
}

bool tNumDialog::SetzeXY(int32_t schritt, const tV2& p, bool zurueck) {
  tV2 kopie = p;
  return SetzeXY(schritt, kopie, zurueck);
}

bool tNumDialog::HoleXY(int32_t schritt, tV2& p) const {
  tXYSV* v = Als<tXYSV>(schritt);
  return v && v->HoleXY(p);
}

bool tNumDialog::SetzeLDMitRueckgabe(int32_t schritt, float& wert) {
  tLaengenSV* v = Als<tLaengenSV>(schritt);
  if (!v) return false;
  v->SetzeLD(wert, true);
  return true;
}

bool tNumDialog::SetzeLD(int32_t schritt, float wert, bool zurueck) {
  tLaengenSV* v = Als<tLaengenSV>(schritt);
  if (!v) return false;
  v->SetzeLD(wert, zurueck);
  return true;
}

bool tNumDialog::HoleLD(int32_t schritt, float& wert) const {
  tLaengenSV* v = Als<tLaengenSV>(schritt);
  return v && v->HoleLD(wert);
}

bool tNumDialog::SchrittTotalFixiert(int32_t schritt) const {
  const tkvSchrittVerwalter* v = Verwalter(schritt);
  return v && v->TotalFixiert();
}

int32_t tNumDialog::LetzterFreierSchritt() const {
  for (int32_t i = kNumSchritte - 1; i >= 0; --i)
    if (const tkvSchrittVerwalter* v = Verwalter(i); v && !v->TotalFixiert()) return i;
  return -1;
}

void tNumDialog::UrsprungWechselt() {
  if (tkvSchrittVerwalter* v = Verwalter(derSchritt)) v->UrsprungWechselt();
}

void tNumDialog::PerMausWechselt(bool an) {
  if (tkvSchrittVerwalter* v = Verwalter(derSchritt)) v->PerMausWechselt(an);
}

void tNumDialog::FokusSetzen(HWND ersatz) {
  if (tkvSchrittVerwalter* v = Verwalter(derSchritt)) v->FokusSetzen(ersatz);
}

void tNumDialog::NeueEinheit() {
  if (dasFenster) dasFenster->EinheitZeigen();
  for (auto& v : dieVerwalter)
    if (v) v->NeueEinheit();
}

// ---- what the user does -----------------------------------------------------------------------

void tNumDialog::Feststellen(int32_t schritt, bool erster, bool zweiter) {
  if (tXYSV* v = Als<tXYSV>(schritt)) v->FixSetzen(erster, zweiter);
  else if (tLaengenSV* l = Als<tLaengenSV>(schritt)) l->FestSetzen(erster);
}

bool tNumDialog::XYEingeben(int32_t schritt, const tV2& p) {
  tXYSV* v = Als<tXYSV>(schritt);
  if (!v) return false;
  v->FixSetzen(false, false);
  tV2 w = p;
  v->SetzeXY(w, false);
  v->FixSetzen(true, true);
  v->VeraenderungMitteilen();
  return true;
}

bool tNumDialog::LDEingeben(int32_t schritt, float wert) {
  tLaengenSV* v = Als<tLaengenSV>(schritt);
  if (!v) return false;
  v->FestSetzen(false);
  v->SetzeLD(wert, false);
  v->FestSetzen(true);
  v->VeraenderungMitteilen();
  return true;
}

bool tNumDialog::SchrittAbschliessen(int32_t schritt) {
  tkvSchrittVerwalter* v = Verwalter(schritt);
  return v && v->SchliesseSchrittAb();
}

void tNumDialog::VerzoegertAbschliessen(int32_t schritt) {
  if (schritt != derSchritt) return;
  if (schritt == 0 && LetzterFreierSchritt() <= 0) return;
  SchrittAbschliessen(schritt);
}

void tNumDialog::OK() {
  if (dieDaten.BeiOK) dieDaten.BeiOK();
  else SchrittAbschliessen(derSchritt);
}

void tNumDialog::Abbrechen() {
  if (dieDaten.BeiAbbruch) {
    dieDaten.BeiAbbruch();
    return;
  }
  // Without a handler the escape goes to the main window's current view.
  TApplication* app = Application();
  auto* haupt = app ? dynamic_cast<tkvMDIfenster*>(app->MainWindow) : nullptr;
  if (tMBManager* m = haupt ? haupt->AktuellerMBManager(false) : nullptr) m->Escape();
}

void tNumDialog::AufDefaultwerte() {
  for (auto& v : dieVerwalter)
    if (v) v->AufDefaultwerteSetzen();
  if (dasFenster) dasFenster->LetztesEditFokussieren();
}

void tNumDialog::AlsStandard() {
  for (auto& v : dieVerwalter)
    if (v) v->StandardSchreiben();
  if (dasFenster) dasFenster->LetztesEditFokussieren();
}

// ---- the window -------------------------------------------------------------------------------

tkvNumDialog* tNumDialog::FensterErzeugen(TWindowsObject* eltern) {
  if (dasFenster || dieDaten.DialogID <= 0) return dasFenster;
  if (!FindResourceA(ProgrammInstanz(), MAKEINTRESOURCEA(dieDaten.DialogID), reinterpret_cast<LPCSTR>(RT_DIALOG)))
    return nullptr;
  auto* f = new tkvNumDialog(eltern, this);
  dasFenster = f;
  if (!f->CreateIt()) {
    dasFenster = nullptr;
    f->LogikTrennen();
    TWindowsObject::Free(f);
    return nullptr;
  }
  return dasFenster;
}

bool NumDialogInLeisteZeigen(tNumDialog* dialog, tkvNumerischeLeiste* leiste) {
  if (!dialog || !leiste || !leiste->derWirt) return false;
  // Made once per tool; later calls follow the bar when numeric input is switched.
  tkvNumDialog* f = dialog->FensterErzeugen(leiste->derWirt);
  if (!f || !f->WindowHandle) return false;
  POINT ecke{leiste->Bereich.left, leiste->Bereich.top};
  if (HWND wirt = leiste->derWirt->WindowHandle) ClientToScreen(wirt, &ecke);
  SetWindowPos(f->WindowHandle, nullptr, ecke.x, ecke.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(f->WindowHandle, NumerikleisteSichtbar() ? SW_SHOWNOACTIVATE : SW_HIDE);
  return true;
}

HWND tNumDialog::FensterHandle() const { return dasFenster ? dasFenster->WindowHandle : nullptr; }

tNumDialogFabrik StandardNumDialogFabrik() {
  return [](const tNumDlgDaten& daten) -> std::unique_ptr<tNumDialog> {
    if (daten.DialogID <= 0) return nullptr;
    try {
      if (daten.DialogID == kBandwurmDialog) return std::make_unique<tkvNumBandwurm>(daten);
      return std::make_unique<tNumDialog>(daten);
    } catch (...) {
      return nullptr;
    }
  };
}
