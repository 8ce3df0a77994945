// The marker of a window or door being placed in a 3D view: a flat coloured slab on the wall at
// the storey's top, over the place where the opening goes. The owner makes the slab from the
// internal template "FTWLMark.ovo" on demand, keeps it on the wall under the cursor and colours
// it by state; the callers insert the object into their world themselves.
#pragma once
#include <cstdint>

#include "BPObjekt.h"
#include "Vektoren.h"

class tVerallgemeinertesObjekt;
class tkvUrmauer;

// Colour indices: 0 green, 1 red, 2 blue.
constexpr int32_t kMarkerFarben = 3;
// The colour of an index (both colour triples of the material); an index outside gives green.
void MarkerFarbe(int32_t index, float (&rgb)[3]);

class tFTWLMarkerObjektBesitzerInterface : public TBPObject {
 public:
  // The marker object; without one and with `erzeugen` it is made, coloured and placed. Nil when
  // none exists and none can be made.
  virtual tVerallgemeinertesObjekt* HoleObjekt(int32_t farbe, bool erzeugen) = 0;
  // As HoleObjekt, and an existing object takes the colour.
  virtual tVerallgemeinertesObjekt* ObjektSelektieren(int32_t farbe, bool erzeugen) = 0;
  virtual void NeueBreite(float breite) = 0;
  // Keeps wall and position; places the object when both exist.
  virtual void ObjektPositionieren(const tV2& position, tkvUrmauer* mauer) = 0;
  // The general owner of a marker of the opening width.
  static tFTWLMarkerObjektBesitzerInterface* Erzeugen(float breite);
};

class tFTWLMarkerObjektBesitzer : public tFTWLMarkerObjektBesitzerInterface {
 public:
  explicit tFTWLMarkerObjektBesitzer(float breite) : Breite(breite) {}
  ~tFTWLMarkerObjektBesitzer() override;
  float Breite = 0;
  tVerallgemeinertesObjekt* dasObjekt = nullptr;  // owned
  tkvUrmauer* dieMauer = nullptr;                 // not owned
  tV2 Position{};

  tVerallgemeinertesObjekt* HoleObjekt(int32_t farbe, bool erzeugen) override;
  tVerallgemeinertesObjekt* ObjektSelektieren(int32_t farbe, bool erzeugen) override;
  void NeueBreite(float breite) override { Breite = breite; }
  void ObjektPositionieren(const tV2& position, tkvUrmauer* mauer) override;
  // Every material of the object in the index's colour.
  void SetzeMaterial(int32_t farbe);
  virtual void ObjektPositionierenIntern(const tV2& position, tkvUrmauer* mauer) = 0;
  virtual tVerallgemeinertesObjekt* ErzeugeObjekt() = 0;
};

class tFTWLMarkerObjektBesitzerAllgemein : public tFTWLMarkerObjektBesitzer {
 public:
  using tFTWLMarkerObjektBesitzer::tFTWLMarkerObjektBesitzer;
  // An instance of the internal template; nil when the template is missing.
  tVerallgemeinertesObjekt* ErzeugeObjekt() override;
  // On the wall's axis at the foot of the position, at the storey's top, turned along the wall
  // and scaled to the opening width, the wall thickness and 0.1 high.
  void ObjektPositionierenIntern(const tV2& position, tkvUrmauer* mauer) override;
};
