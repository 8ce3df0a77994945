// The 3D views in parallel projection: straight from above or below (a storey at a time, the
// lift keys change the storey), and the elevations and sections looking perpendicularly at a
// plane. All render through the perspective manager.
#pragma once
#include "Perspektive.h"

#include <cstdint>

class tkv3DParallelMBManager : public tkvMBManager {
 public:
  using tkvMBManager::tkvMBManager;
  int32_t hID__() override { return 2049; }
  int32_t HK__() override { return 4097; }
  virtual bool OhneHorizont() { return true; }
  virtual bool bin2dVonOben() { return true; }
  // The lift keys change the storey shown, as in the manager base, not the eye.
  void Aufzug(bool hoch, bool strg) override { tMBManager::Aufzug(hoch, strg); }

 protected:
  int IconNummer() const override { return 5121; }
};

class tkv3DVonUntenMBManager : public tkv3DParallelMBManager {
 public:
  using tkv3DParallelMBManager::tkv3DParallelMBManager;
};

// The coloured top view the construction plan draws under its plan.
class tkvKM3DVonObenManager : public tkv3DParallelMBManager {
 public:
  using tkv3DParallelMBManager::tkv3DParallelMBManager;
  uint8_t Transparenz = 255;
  bool RaytraceAngefordert = false;
  bool InneneinrichtungIn2D = true;
};

// One definition per section kind: the plane the view looks at.
struct tSchnittDef {
  uint8_t Art = 0;
  tV3 Normale;
  float Abstand = 0;
  bool Gueltig = false;
};

// The plane of a kind for the model's bounds; kind 0 counts as 1, kind 5 needs the section
// line's plane (nil: kind 1 instead). Answers the kind used.
uint8_t SchnittebeneBestimmen(uint8_t art, const tV3& minimum, const tV3& maximum, const tSchnittDef* linie,
                              tSchnittDef& def);

class tkvSchnittBasisManager : public tkvMBManager {
 public:
  tkvSchnittBasisManager(teineGanzeWelt* const (&schnittWelten)[5], tGlobaleMBDaten** globaleDaten, bool schnitt,
                         const uint8_t* sonneMond, uint8_t ansichtsart)
      : tkvMBManager(schnittWelten[0], nullptr, globaleDaten, sonneMond, ansichtsart), Schnitt(schnitt) {
    for (int i = 0; i < 5; ++i) {
      Schnittwelten[i] = schnittWelten[i];
      dieSchnittDefs[i].Art = static_cast<uint8_t>(i + 1);
    }
  }
  bool Schnitt = true;
  teineGanzeWelt* Schnittwelten[5] = {};  // the view frame's, not owned
  uint8_t derSchnittTyp = 1;
  tSchnittDef dieSchnittDefs[5];
  const tSchnittDef* Schnittlinie = nullptr;   // the user's section line's plane, nil when none

  // The definition of the current kind for the bounds (kept while valid).
  const tSchnittDef& SchnittparamsUpdaten(const tV3& minimum, const tV3& maximum);
  // A new kind: the world of that kind becomes the own one; the definition is made again.
  void SchnittTypSetzen(uint8_t art);
};

class tkvSchnittMBManager : public tkvSchnittBasisManager {
 public:
  using tkvSchnittBasisManager::tkvSchnittBasisManager;
};
class tkv2DSchnittMBManager : public tkvSchnittBasisManager {
 public:
  using tkvSchnittBasisManager::tkvSchnittBasisManager;
  // Sections drawn as plain 2D pictures stand on white.
  const kvClearStruct& meineClearStruct() const override;
};
