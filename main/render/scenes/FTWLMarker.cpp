// The marker slab of windows and doors on their wall.
#include "FTWLMarker.h"

#include <cmath>

#include "Geschoss.h"
#include "Objektinstanz.h"
#include "Objektmanager.h"
#include "Objektvorlage.h"
#include "OvVisu.h"
#include "Urmauer.h"
#include "kvmattyp.h"

namespace ftwlmarker_intern {

constexpr const char* kVorlage = "FTWLMark.ovo";
constexpr float kMarkerHoehe = 0.1f;
constexpr int32_t kGeschossOberkante = 4;  // the level of the storey's top
constexpr float kPi = 3.14159265f;

const float kFarben[kMarkerFarben][3] = {{0.3f, 0.8f, 0.3f}, {0.8f, 0.3f, 0.3f}, {0.3f, 0.3f, 0.8f}};

// The material every marker colour starts from: mostly diffuse, untextured.
matTyp Grundmaterial() {
  matTyp m{};
  m.ka = 0.35f, m.kd = 0.65f, m.ks = 0;
  m.Oe = 1;
  m.texIndex = -1;
  return m;
}

}  // namespace ftwlmarker_intern

void MarkerFarbe(int32_t index, float (&rgb)[3]) {
  const float* f = ftwlmarker_intern::kFarben[index >= 0 && index < kMarkerFarben ? index : 0];
  rgb[0] = f[0], rgb[1] = f[1], rgb[2] = f[2];
}

tFTWLMarkerObjektBesitzerInterface* tFTWLMarkerObjektBesitzerInterface::Erzeugen(float breite) {
  return new tFTWLMarkerObjektBesitzerAllgemein(breite);
}

tFTWLMarkerObjektBesitzer::~tFTWLMarkerObjektBesitzer() { delete dasObjekt; }

tVerallgemeinertesObjekt* tFTWLMarkerObjektBesitzer::HoleObjekt(int32_t farbe, bool erzeugen) {
  if (dasObjekt || !erzeugen) return dasObjekt;
  try {
    dasObjekt = ErzeugeObjekt();
  } catch (...) {
    dasObjekt = nullptr;
  }
  if (!dasObjekt) return nullptr;
  dasObjekt->FallenVerbieten();
  // The marker keeps out of the rooms and out of the selection.
  dasObjekt->dieRaumNrA = dasObjekt->dieRaumNrB = -1;
  dasObjekt->habeRaumebenen = false;
  dasObjekt->dieObjektflags |= OFNichtSelektierbar;
  SetzeMaterial(farbe);
  if (dieMauer) ObjektPositionierenIntern(Position, dieMauer);
  return dasObjekt;
}

tVerallgemeinertesObjekt* tFTWLMarkerObjektBesitzer::ObjektSelektieren(int32_t farbe, bool erzeugen) {
  if (!dasObjekt) return HoleObjekt(farbe, erzeugen);
  SetzeMaterial(farbe);
  return dasObjekt;
}

void tFTWLMarkerObjektBesitzer::ObjektPositionieren(const tV2& position, tkvUrmauer* mauer) {
  Position = position;
  dieMauer = mauer;
  if (dasObjekt && dieMauer) ObjektPositionierenIntern(Position, dieMauer);
}

void tFTWLMarkerObjektBesitzer::SetzeMaterial(int32_t farbe) {
  kviobjtyp* instanz = dasObjekt ? dasObjekt->Zeicheninstanz() : nullptr;
  if (!instanz) return;
  matTyp m = ftwlmarker_intern::Grundmaterial();
  float rgb[3];
  MarkerFarbe(farbe, rgb);
  for (int i = 0; i < 3; ++i) m.diffuse[i] = m.specular[i] = rgb[i];
  matTyp vorhanden;
  for (uint32_t n = 0; kvGetIObjMaterialByIndex(instanz, n, &vorhanden); ++n) kvSetIObjMaterialByIndex(instanz, n, &m);
}

tVerallgemeinertesObjekt* tFTWLMarkerObjektBesitzerAllgemein::ErzeugeObjekt() {
  tObjektmanager* manager = derObjektmanager();
  tObjektvorlage* vorlage = manager ? manager->interneVorlage(ftwlmarker_intern::kVorlage, true) : nullptr;
  return vorlage ? vorlage->MakeObjinstanz(nullptr, nullptr, 0, 0) : nullptr;
}

void tFTWLMarkerObjektBesitzerAllgemein::ObjektPositionierenIntern(const tV2& position, tkvUrmauer* mauer) {
  if (!dasObjekt || !mauer) return;
  const tV2 a = mauer->derAnfangspunkt, b = mauer->derEndpunkt;
  const tV2 r{b.x - a.x, b.y - a.y};
  const float laenge = V2Laenge(r);
  // The foot of the position on the wall's axis, also beyond its ends.
  const float t = laenge > 0 ? V2Skalarprodukt({position.x - a.x, position.y - a.y}, r) / laenge : 0;
  const tV2 fuss = laenge > 0 ? tV2{a.x + r.x * t / laenge, a.y + r.y * t / laenge} : a;
  tkvEinGeschoss* geschoss = mauer->dasGeschoss();
  const float hoehe = geschoss ? geschoss->dasNiveau(ftwlmarker_intern::kGeschossOberkante) : 0;
  const float winkel = V2Winkel(r) + ftwlmarker_intern::kPi;
  float dx = 1, dy = 1, dz = 1;
  dasObjekt->HoleDxDyDz(dx, dy, dz);
  const tV3 skalen{dx > 0 ? Breite / dx : Breite, dy > 0 ? mauer->DieDicke() / dy : mauer->DieDicke(),
                   dz > 0 ? ftwlmarker_intern::kMarkerHoehe / dz : ftwlmarker_intern::kMarkerHoehe};
  dasObjekt->SetzeXYLT(skalen, {fuss.x, fuss.y, hoehe}, winkel, true);
}
