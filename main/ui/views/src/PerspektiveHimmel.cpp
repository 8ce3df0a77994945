// The background of the perspective view and the daytime it shows: a plain sky, or, when the sun
// moves with date and time, the sky with sun and moon where they stand; the lamps of the 3D
// objects burn at night and while the moving sun is below the horizon.
#include "Perspektive.h"
#include "Perspektivbilder.h"

#include "OTPuffer.h"
#include "Renderhilfen.h"
#include "VerallgemeinertesObjekt.h"
#include "Weltobjekt.h"
#include "kvMDIFenster.h"
#include "kvobj.h"
#include "kvsunmodel.h"
#include "kvworld.h"

#include <cmath>
#include <cstring>

namespace persphimmel_intern {

// Size of the sun and moon discs in the sky, radians.
constexpr float kScheibe = 0.03f;
// How strongly the sunlight tints the sky.
constexpr float kToenung = 0.5f;

}  // namespace persphimmel_intern

uint16_t tkvMBManager::AnsichtsAnzeigeflags() const {
  if (auto* klient = dynamic_cast<tMultifenster*>(Fenster)) return klient->Anzeigeflags;
  return Anzeigeflags;
}

bool tkvMBManager::meineLampenzeit() const {
  const bool nacht = (AnsichtsAnzeigeflags() & 1) == 0;
  return nacht && !(VariablerSonnenstand() && SonneUeberHorizont);
}

bool tkvMBManager::SonneBerechnen() {
  tSonnenstand s;
  if (!SonnenstandAusSonneMond(SonneMondDaten, SonneMondDaten ? SonneMondGroesse : 0, s)) return false;
  int32_t unter = 0;
  float jahr = 0;
  vct3 richtung{0, 0, 1};
  if (!kvSMGetDir(&s.Datum, s.Laenge, s.Breite, s.Nordwinkel, &unter, &jahr, &richtung, nullptr)) return false;
  SonneUeberHorizont = unter == 0;
  Sonnenrichtung = {richtung.x, richtung.y, richtung.z};
  Sonnenhoehe = std::asin(std::fmax(-1.0f, std::fmin(1.0f, richtung.z)));
  LichtsatzBerechnenAus(s);
  return true;
}

void tkvMBManager::LampenAnTageszeitAnpassen() {
  const bool an = meineLampenzeit();
  const TCollection& aeste = DasWeltobjekt().AlleAeste;
  for (int32_t i = 0; i < aeste.Count; ++i) {
    auto* o = static_cast<tVerallgemeinertesObjekt*>(aeste.At(i));
    if (!o || !(o->dieObjektflags & OFLampe)) continue;
    if (kviobjtyp* instanz = o->Zeicheninstanz()) kvSwitchIObjLs(instanz, an ? 1 : 0);
  }
  LampenSindAn = an;
}

bool tkvMBManager::UeberDemTerrain() const {
  // No terrain surface is modelled yet: every eye looks from above the ground.
  return true;
}

bool tkvMBManager::WegenHintergrundAlles(bool geneigt, bool gedreht) const {
  // The plain sky is the same everywhere; a moving sun and moon stand at a place in the sky.
  (void)geneigt, (void)gedreht;
  return VariablerSonnenstand();
}

bool tkvMBManager::ExtFillFZ(tFZBuffer& puffer, kvworldtyp* welt) {
  using namespace persphimmel_intern;
  if (VariablerSonnenstand() && SonneBerechnen()) {
    LampenAnTageszeitAnpassen();
    tSonnenstand s;
    SonnenstandAusSonneMond(SonneMondDaten, SonneMondGroesse, s);
    kvsunmoontyp himmel{};
    himmel.sunSize = himmel.moonSize = kScheibe;
    std::memcpy(himmel.sunColour, &s.Farbe, sizeof himmel.sunColour);
    himmel.date = s.Datum;
    himmel.longitude = s.Laenge, himmel.latitude = s.Breite, himmel.northAngle = s.Nordwinkel;
    himmel.tint = kToenung;
    if (kvSMFillFZBufferS(puffer.RamH(), nullptr, welt, UeberDemTerrain() ? 1 : 0, &himmel, nullptr, nullptr,
                          nullptr, nullptr))
      return true;
    return HintergrundFuellen(puffer, welt, meineClearStruct(), UeberDemTerrain());
  }
  LampenAnTageszeitAnpassen();
  return HintergrundFuellen(puffer, welt, meineClearStruct(), UeberDemTerrain());
}

const kvClearStruct& tkvMBManager::meineClearStruct() const { return StandardHintergrund(); }
