// The 3D views in parallel projection: straight from above or below (a storey at a time, the
// lift keys change the storey), and the elevations and sections looking perpendicularly at a
// plane. All render through the perspective manager.
#pragma once
#include "Perspektive.h"

#include <cstdint>

// Rendered like the perspective, navigated like a plan: it pans along the scroll bars, zooms and
// shows all by the world area, and shows the current storey with those below it.
class tkv3DParallelMBManager : public tkvMBManager {
 public:
  using tkvMBManager::tkvMBManager;
  int32_t hID__() override { return 2049; }
  int32_t HK__() override { return 4097; }
  virtual bool OhneHorizont() { return true; }
  virtual bool bin2dVonOben() { return true; }
  // The lift keys change the storey shown, as in the manager base, not the eye.
  void Aufzug(bool hoch, bool strg) override { tMBManager::Aufzug(hoch, strg); }
  // The frame's record from above: the current storey and the storeys below it.
  const VisInfo* visInfo() const override;
  // The mouse meets the world straight through the screen.
  int32_t MeinMausNachWelt() override { return 0; }
  bool ZoomenErlaubt(float faktor) override { return tMBManager::ZoomenErlaubt(faktor); }
  // Zoom and show-all change the world area: the buffer is rendered anew at the next paint.
  void ZoomIt(POINT p, float faktor) override;
  bool LupeUeberPapier(POINT p) override { return tMBManager::LupeUeberPapier(p); }
  void KNOPFAllesZeigen() override;
  // A scroll step moves the world sideways (the eye never turns) and renders the view anew.
  bool PANBerechnen(int32_t richtung, bool& geneigt, bool& gedreht) override;
  void PANRedraw(bool, bool, bool, bool) override { RectAktualisieren(nullptr); }
  void BeendePANIntern(int32_t richtung) override;
  // No cameras in a parallel view.
  bool HoleKameraKnopfZustand(bool& b0, bool& b1, bool& b2, bool& b3) const override {
    b0 = b1 = b2 = b3 = false;
    return false;
  }

 private:
  bool ScrollSchritt(int32_t richtung);

 protected:
  int IconNummer() const override { return 5121; }
};

class tkv3DVonUntenMBManager : public tkv3DParallelMBManager {
 public:
  using tkv3DParallelMBManager::tkv3DParallelMBManager;
  // The frame's record from below: the current storey and the storeys above it.
  const VisInfo* visInfo() const override;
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
