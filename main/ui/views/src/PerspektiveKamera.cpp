// The perspective view looking through a camera: attaching and detaching, following the camera
// when it changes, letting go when the view moves away from it or the camera is deleted; and the
// fixed view, which keeps the view on one camera record.
#include "Kameras.h"
#include "Perspektive.h"

#include "GlobaleMBDaten.h"
#include "KameraAufzeichner.h"
#include "kvMDIFenster.h"
#include "Meldungen.h"
#include "ResTexte.h"
#include "kvworld.h"

namespace perspektivekamera_intern {
constexpr int32_t kAufnahmeVoll = 17171, kAufnahmeNichtGespeichert = 17172, kAufnahmeTitel = 17188;
constexpr int32_t kAufnahmeUebernehmen = 17173, kAufnahmeBeenden = 17174;

// The view window around the manager's client, which shows the frame.
tkvFenstermitParasiten* Ansichtsfenster(TWindow* klient) {
  return klient ? dynamic_cast<tkvFenstermitParasiten*>(klient->Parent) : nullptr;
}

HBRUSH Markierpinsel() {
  static HBRUSH rot = CreateSolidBrush(RGB(255, 0, 0));
  return rot;
}
HBRUSH Filmpinsel() {
  static HBRUSH gruen = CreateSolidBrush(RGB(0, 255, 0));
  return gruen;
}
}  // namespace perspektivekamera_intern

bool tkvMBManager::KameraviewStartEX(bool aufnahme, tKonstKamera* kamera) {
  if (!kamera) return false;
  if (dieAngehangeneKamera && dieAngehangeneKamera != kamera)
    dieAngehangeneKamera->AnhaengenAn(this, false, KameraAufnahme);
  if (!kamera->AnhaengenAn(this, true, aufnahme)) return false;
  if (!aufnahme) {
    dieAngehangeneKamera = kamera;
    if (tGlobaleMBDaten* d = GlobaleDaten()) d->dieKamera = kamera;
    KameraAufnahme = false;
    NeuesKameraviewingHolen(true);
    return true;
  }
  // Recording keys into a camera animation needs the storyboard's free interval after its
  // current time; without one the recorder cannot be made and the start is refused.
  KameraAufzeichnungBeenden(true);
  derKameraAufzeichner = tKameraAufzeichner::Erzeugen(this, kamera);
  if (!derKameraAufzeichner) {
    kamera->AnhaengenAn(this, false, true);
    return false;
  }
  dieAngehangeneKamera = kamera;
  if (tGlobaleMBDaten* d = GlobaleDaten()) d->dieKamera = nullptr;
  KameraAufnahme = true;
  RotenRahmenAktualisieren();
  KameraViewingAufzeichnen(false);
  return true;
}

bool tkvMBManager::KameraviewStartStop(bool aufnahme, bool starten) {
  bool ok = false;
  try {
    if (!starten) {
      ok = KameraviewStop(false, aufnahme);
    } else {
      tGlobaleKamerasImpl* liste = GlobaleKameras();
      // With no camera free to look through, the button records a new path instead.
      if (!aufnahme && (!liste || liste->nFreieKameras() == 0)) aufnahme = true;
      ok = KameraviewStart(aufnahme);
    }
  } catch (...) {
    ok = false;
  }
  if (!ok) MessageBeep(MB_ICONHAND);
  return ok;
}

bool tkvMBManager::HoleKameraKnopfZustand(bool& b0, bool& b1, bool& b2, bool& b3) const {
  tStoryboardZugang* sb = Storyboard();
  b0 = !KameraAufnahme;
  b1 = dieAngehangeneKamera && !KameraAufnahme;
  b2 = sb && !sb->Gesperrt();
  b3 = dieAngehangeneKamera && KameraAufnahme;
  return true;
}

void tkvMBManager::KameraViewingAufzeichnen(bool) {
  if (!KameraAufnahme || !derKameraAufzeichner || !dieWelt) return;
  Kameradaten k;
  KameradatenAusWelt(dieWelt->Welt, k);
  if (!derKameraAufzeichner->ViewingAufzeichnen(k)) return;
  HinweisAusResource(perspektivekamera_intern::kAufnahmeVoll);
  KameraExternStop(false);
}

void tkvMBManager::KameraAufzeichnungBeenden(bool verwerfen) {
  if (!derKameraAufzeichner) return;
  bool zuKurz = false;
  if (!verwerfen && !derKameraAufzeichner->AufzeichnungBeenden(zuKurz) && !zuKurz)
    FehlerAusResource(perspektivekamera_intern::kAufnahmeNichtGespeichert);
  delete derKameraAufzeichner;
  derKameraAufzeichner = nullptr;
  RotenRahmenAktualisieren();
}

void tkvMBManager::KameraRecordExternStop(bool verwerfen, bool fragen) {
  using namespace perspektivekamera_intern;
  if (KameraAufnahme) {
    // Without boxes (a macro runs) the keys are kept: nothing recorded is thrown away unasked.
    if (fragen && verwerfen) verwerfen = !FrageAusResourceOderVorgabe(kAufnahmeUebernehmen, nullptr, true);
    KameraExternStop(verwerfen);
  }
  RotenRahmenAktualisieren();
}

bool tkvMBManager::BraucheRotenRahmenWennAktiv(HBRUSH& pinsel, bool& immer) const {
  using namespace perspektivekamera_intern;
  pinsel = nullptr;
  immer = false;
  if (KameraAufnahme) {
    pinsel = Markierpinsel();
    immer = true;
    return true;
  }
  if (AVIAufnahme) {
    pinsel = Filmpinsel();
    return true;
  }
  return false;
}

void tkvMBManager::RotenRahmenAktualisieren() {
  tkvFenstermitParasiten* fenster = perspektivekamera_intern::Ansichtsfenster(Fenster);
  if (!fenster) return;
  HBRUSH pinsel = nullptr;
  bool immer = false;
  const bool an = BraucheRotenRahmenWennAktiv(pinsel, immer) && (immer || binAktiv());
  fenster->RotenRahmenAnAus(an, pinsel, false);
}

void tkvMBManager::NachLadenEvtlAnKameraAnhaengen() {
  if (NachLadenAngehaengt) return;
  NachLadenAngehaengt = true;
  tGlobaleMBDaten* d = GlobaleDaten();
  auto* kamera = d ? static_cast<tKonstKamera*>(d->dieKamera) : nullptr;
  tGlobaleKamerasImpl* liste = GlobaleKameras();
  // Only a camera of the project's list is taken: the frame's record may name one long gone.
  if (!kamera || !liste || liste->IndexOf(kamera) < 0) return;
  if (!kamera->AnhaengenAn(this, true, false)) return;
  dieAngehangeneKamera = kamera;
  KameraAufnahme = false;
}

void tkvMBManager::Escape() {
  using namespace perspektivekamera_intern;
  if (KameraAufnahme) {
    // Without boxes the question goes to the log and the keys are kept.
    const bool boxen = MeldungenErlaubt();
    int32_t antwort = MeldungAusResource(kAufnahmeBeenden, nullptr, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (!boxen) antwort = ID_Ja;
    if (antwort != IDCANCEL) KameraExternStop(antwort == IDNO);
  }
  tMBManager::Escape();
  if (Zustand & kMBWalk) SolldenWalkmodusAusschalten(false);
}

void tkvMBManager::Abmelden(TWindow* fenster) {
  KameraRecordExternStop(true, true);
  tMBManager::Abmelden(fenster);
}

void tkvMBManager::AktivierungWechselt(bool aktiv, bool erstes) {
  if (!aktiv && binAktiv()) KameraRecordExternStop(true, true);
  tMBManager::AktivierungWechselt(aktiv, erstes);
}

void tkvMBManager::KameraExternStop(bool verwerfen) { KameraviewStop(verwerfen, KameraAufnahme); }

bool tkvMBManager::KameraviewStart(bool aufnahme) {
  tGlobaleKamerasImpl* liste = GlobaleKameras();
  tKonstKamera* k = aufnahme && dieAngehangeneKamera ? dieAngehangeneKamera : (liste ? liste->Kameraview(this, aufnahme) : nullptr);
  return KameraviewStartEX(aufnahme, k);
}

bool tkvMBManager::KameraviewStop(bool verwerfen, bool aufnahme) {
  if (!dieAngehangeneKamera) return false;
  KameraAufzeichnungBeenden(verwerfen);
  dieAngehangeneKamera->AnhaengenAn(this, false, aufnahme);
  dieAngehangeneKamera = nullptr;
  if (tGlobaleMBDaten* d = GlobaleDaten()) d->dieKamera = nullptr;
  KameraAufnahme = false;
  return true;
}

void tkvMBManager::NeuesKameraviewingHolen(bool neuZeichnen) {
  static bool laeuft = false;
  if (!dieAngehangeneKamera || !dieWelt || laeuft) return;
  laeuft = true;
  try {
    Kameradaten k;
    dieAngehangeneKamera->dasViewing(k);
    WeltAusKameradaten(k, dieWelt->Welt);
    ClipbereichAnpassen(false);
    dieWelt->ChangeWorld();
    if (neuZeichnen) AllesNeu();
  } catch (...) {
  }
  laeuft = false;
}

void tkvMBManager::KameraUeberpruefen() {
  if (!dieAngehangeneKamera || KameraAufnahme || !dieWelt) return;
  Kameradaten k, kamera;
  KameradatenAusWelt(dieWelt->Welt, k);
  // The view's clipping planes follow the scene it shows: only a moved eye, target or distance
  // takes the view away from the camera.
  dieAngehangeneKamera->dasViewing(kamera);
  k.Nah = kamera.Nah, k.Fern = kamera.Fern;
  if (!dieAngehangeneKamera->KompatiblesViewing(k)) KameraviewStop(true, false);
}

void tkvMBManager::KameraWurdeGeloescht(tKonstKamera* kamera) {
  if (!kamera || kamera != dieAngehangeneKamera) return;
  if (tGlobaleMBDaten* d = GlobaleDaten(); d && d->dieKamera == kamera) d->dieKamera = nullptr;
  // Keys relative to a camera that is gone have nothing to belong to.
  KameraAufzeichnungBeenden(true);
  KameraAufnahme = false;
  dieAngehangeneKamera = nullptr;
}

void tkvMBManager::FensterTitelErgaenzen(std::string& titel) const {
  if (!dieAngehangeneKamera) return;
  titel += " | " + dieAngehangeneKamera->derKameraname;
  if (KameraAufnahme)
    if (const char* t = ResText(perspektivekamera_intern::kAufnahmeTitel)) titel += t;
}

void tkvMBManager::FixeViewSetzen(const Kameradaten* k, const tV3* punkt) {
  FixeView = k != nullptr;
  FixerPunktGesetzt = k && punkt;
  if (!k) return;
  FixesViewing = *k;
  if (punkt) FixerPunkt = *punkt;
  WeltAnFixeViewAnpassen();
}

void tkvMBManager::WeltAnFixeViewAnpassen() {
  if (!FixeView || !dieWelt) return;
  WeltAusKameradaten(FixesViewing, dieWelt->Welt);
  ClipbereichAnpassen(false);
  dieWelt->ChangeWorld();
}
