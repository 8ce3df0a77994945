// Automatic wall dimensions: one element per wall that owns chains of linear dimensions along the
// wall's outside faces and builds them anew from its settings whenever asked. From the wall
// outwards: the openings chain (along the face, stopping wherever something meets it at a right
// angle), the inner chain (along a line just inside the wall, stopping where inner walls meet it)
// and the outer chain (the whole straight run of the face).
#pragma once
#include <cstdint>
#include <vector>

#include "Bemassung.h"
#include "Elementsammlungen.h"
#include "Selektierbares.h"

class tkvUrmauer;
class tkvSegment;
class tkvAutoWandMass;

// The 197-byte settings record of dimension chains; the fields the wall chains read are named,
// the rest is carried as it was set.
struct tMasskettenProps {
  bool Verwenden = true;           // 0: the chains are built at all
  uint8_t Roh[197] = {};           // the record as stored; the named fields below win
  float AbstandGesamt = 0.5f;      // 171: gap after the outer chain
  bool AussenZeigen = true;        // 175
  float AbstandAussen = 0.5f;      // 176: gap between inner and outer chain
  bool InnenZeigen = true;         // 180
  float AbstandInnen = 0.5f;       // 181: gap between openings and inner chain
  bool OeffnungenZeigen = true;    // 185
  float AbstandZurWand = 1.0f;     // 191: from the face to the innermost chain
  bool Massstaeblich = true;       // 196: the distances are model lengths, else sheet centimetres
};
constexpr int32_t MasskettenPropsGroesse = 197;
void MasskettenPropsSchreiben(const tMasskettenProps& p, uint8_t* ziel);
void MasskettenPropsLesen(const uint8_t* quelle, tMasskettenProps& p);
// The settings new wall dimensions take, and the inner chain's offset beyond the wall.
tMasskettenProps& WandmassVorgaben();
float& VersatzInnenmass();

// A member of a chain: a linear dimension that knows its chain (1 outer, 2 inner, 3 openings).
class tkvWandBemassung : public tkvBemassung {
 public:
  tkvWandBemassung(tkvAutoWandMass* kette, const tMassEcke& e0, const tMassEcke& e1, const tV2& p0, const tV2& p1,
                   const tMLInfo& ml, const tMassProps& props, uint8_t kettenart);
  tkvAutoWandMass* meinAutoWandMass;
  uint8_t dieKettenart;
};

class tkvAutoWandMass : public tkvInNurEinemGeschossSelektierbares {
 public:
  tkvAutoWandMass(tkvUrmauer* wand, const tMasskettenProps& ketten, const tMassProps& props);
  ~tkvAutoWandMass() override;

  tkvUrmauer* meineWand;
  std::vector<tkvWandBemassung*> dieMasse;   // owned
  tMassProps dieMassProps;
  tMasskettenProps dieKettenProps;
  tTextProps dieTextProps;

  int32_t TypeInfoID() override { return 0; }
  int32_t PickTypeInfoID() override { return MassTypeInfo; }
  int32_t UndoResID() override { return 4925; }
  bool AllgemeinLoeschenIntern(bool& flag) override;
  void Selektiere(bool an, int32_t x) override;
  void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) override;
  tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;

  // Builds every chain (nothing when the settings say not to use them).
  void ErzeugeMasseFuerWand();
  // Frees every member and takes the element out of the collection (not freed).
  void AllesLoeschen();
  // Builds anew and enters the collection again.
  void AllesNeu();
  void BerechneEcken();
  // The straight outside run of the face (0 or 2): false when neither end segment is outside.
  bool HoleSegmente(int32_t seite, tkvSegment*& erstes, tkvSegment*& letztes);
  // A distance of the settings as a model length.
  float Modellaenge(float wert) const;

 private:
  void ErzeugeFensterMasse(tkvSegment* erstes, tkvSegment* letztes, float& d);
  void ErzeugeInnenMasse(tkvSegment* erstes, tkvSegment* letztes, float& d);
  void ErzeugeAussenMasse(tkvSegment* erstes, tkvSegment* letztes, float& d);
  // The members between every cut of the measuring line a-b; the line lies at d outside.
  void ErzeugeKettenmasse(const std::vector<tV2>& schnitte, tkvSegment* erstes, tkvSegment* letztes, uint8_t art,
                          float d, const tV2& n, const tV2& a, const tV2& b);
  tV2 Innennormale(const tkvSegment* s) const;
};

// The straight outside run of the wall's face (0 or 2): its first and last segment; false when
// neither end segment of the face lies outside.
bool WandSegmentlauf(const tkvUrmauer* wand, int32_t seite, tkvSegment*& erstes, tkvSegment*& letztes);

// The project's automatic wall dimensions: they own their elements.
class tkvAlleWandMasse : public tGlobaleSammlung {
 public:
  tkvAlleWandMasse();
  ~tkvAlleWandMasse() override { FreeAll(); }
  tkvAutoWandMass* Element(int32_t i) const { return AtAls<tkvAutoWandMass>(i); }
};
tkvAlleWandMasse& AlleWandMasse();
// The wall's automatic dimensioning, nil when it has none.
tkvAutoWandMass* AutoWandMassVon(const tkvUrmauer* wand);
// Frees every automatic wall dimension (the model is cleared).
void AlleWandMasseFreigeben();
