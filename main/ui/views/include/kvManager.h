// The kinds of mouse-button manager that a view window holds, one per display mode: plan,
// parallel 3D, perspective, plan and 3D from below, sections, construction plan and the
// construction plan's 3D-from-above view.
#pragma once
#include "MBManager.h"
#include "Objektpicken.h"
#include "Perspektive.h"
#include "Planansicht.h"

// The section managers own the five section worlds and carry the section flag.
class tkvSchnittBasisManager : public tMBManager {
 public:
  tkvSchnittBasisManager(teineGanzeWelt* const (&schnittWelten)[5], tGlobaleMBDaten** globaleDaten, bool schnitt,
                         const uint8_t* sonneMond, uint8_t ansichtsart)
      : tMBManager(schnittWelten[0], nullptr, globaleDaten, sonneMond, ansichtsart), Schnitt(schnitt) {
    for (int i = 0; i < 5; ++i) Schnittwelten[i] = schnittWelten[i];
  }
  bool Schnitt = true;
  teineGanzeWelt* Schnittwelten[5] = {};  // the view frame's, not owned
};

class tkv3DParallelMBManager : public tMBManager {
 public:
  using tMBManager::tMBManager;
};
// The construction plan's manager (tkvKonstMBManager) derives from the plan manager; it is the
// construction input's own.
class tkv3DVonUntenMBManager : public tMBManager {
 public:
  using tMBManager::tMBManager;
};
class tkvSchnittMBManager : public tkvSchnittBasisManager {
 public:
  using tkvSchnittBasisManager::tkvSchnittBasisManager;
};
class tkv2DSchnittMBManager : public tkvSchnittBasisManager {
 public:
  using tkvSchnittBasisManager::tkvSchnittBasisManager;
};
class tkvKM3DVonObenManager : public tMBManager {
 public:
  using tMBManager::tMBManager;
};
