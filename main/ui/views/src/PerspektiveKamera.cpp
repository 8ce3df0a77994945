// The perspective view looking through a camera: attaching and detaching, following the camera
// when it changes, letting go when the view moves away from it or the camera is deleted; and the
// fixed view, which keeps the view on one camera record.
#include "Kameras.h"
#include "Perspektive.h"

#include "GlobaleMBDaten.h"
#include "kvworld.h"

bool tkvMBManager::KameraviewStartEX(bool aufnahme, tKonstKamera* kamera) {
  if (!kamera) return false;
  // Recording keys into a camera animation needs the storyboard's free interval; with no
  // storyboard node the recorder cannot be made and the start is refused.
  if (aufnahme) return false;
  if (dieAngehangeneKamera && dieAngehangeneKamera != kamera)
    dieAngehangeneKamera->AnhaengenAn(this, false, KameraAufnahme);
  if (!kamera->AnhaengenAn(this, true, false)) return false;
  dieAngehangeneKamera = kamera;
  if (tGlobaleMBDaten* d = GlobaleDaten()) d->dieKamera = kamera;
  KameraAufnahme = false;
  NeuesKameraviewingHolen(true);
  return true;
}

bool tkvMBManager::KameraviewStart(bool aufnahme) {
  tGlobaleKamerasImpl* liste = GlobaleKameras();
  tKonstKamera* k = aufnahme && dieAngehangeneKamera ? dieAngehangeneKamera : (liste ? liste->Kameraview(this, aufnahme) : nullptr);
  return KameraviewStartEX(aufnahme, k);
}

bool tkvMBManager::KameraviewStop(bool, bool aufnahme) {
  if (!dieAngehangeneKamera) return false;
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
  KameraAufnahme = false;
  dieAngehangeneKamera = nullptr;
}

void tkvMBManager::FensterTitelErgaenzen(std::string& titel) const {
  if (dieAngehangeneKamera) titel += " | " + dieAngehangeneKamera->derKameraname;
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
