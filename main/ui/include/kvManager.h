// The kinds of mouse-button manager that a view window holds, one per display mode: plan,
// parallel 3D, perspective, plan and 3D from below, sections, construction plan and the
// construction plan's 3D-from-above view.
#pragma once
#include "MBManager.h"

class tkvEinGeschoss;

class tkvBasisMBManager : public tMBManager {
 public:
  using tMBManager::tMBManager;
  tkvEinGeschoss* aktG = nullptr;  // current storey; nil without a project
};

// The section managers own the five section worlds and carry the section flag.
class tkvSchnittBasisManager : public tkvBasisMBManager {
 public:
  tkvSchnittBasisManager(teineGanzeWelt* const (&schnittWelten)[5], tGlobaleMBDaten** globaleDaten, bool schnitt,
                         const uint8_t* sonneMond, uint8_t ansichtsart)
      : tkvBasisMBManager(schnittWelten[0], nullptr, globaleDaten, sonneMond, ansichtsart), Schnitt(schnitt) {
    for (int i = 0; i < 5; ++i) Schnittwelten[i] = schnittWelten[i];
  }
  bool Schnitt = true;
  teineGanzeWelt* Schnittwelten[5] = {};  // the view frame's, not owned
};

class tkv2DMBManager : public tkvBasisMBManager {
 public:
  using tkvBasisMBManager::tkvBasisMBManager;
};
class tkv3DParallelMBManager : public tkvBasisMBManager {
 public:
  using tkvBasisMBManager::tkvBasisMBManager;
};
class tkvMBManager : public tkvBasisMBManager {  // perspective
 public:
  using tkvBasisMBManager::tkvBasisMBManager;
};
class tkvKonstMBManager : public tkvBasisMBManager {  // construction plan
 public:
  using tkvBasisMBManager::tkvBasisMBManager;
};
class tkv2DVonUntenMBManager : public tkvBasisMBManager {
 public:
  using tkvBasisMBManager::tkvBasisMBManager;
};
class tkv3DVonUntenMBManager : public tkvBasisMBManager {
 public:
  using tkvBasisMBManager::tkvBasisMBManager;
};
class tkvSchnittMBManager : public tkvSchnittBasisManager {
 public:
  using tkvSchnittBasisManager::tkvSchnittBasisManager;
};
class tkv2DSchnittMBManager : public tkvSchnittBasisManager {
 public:
  using tkvSchnittBasisManager::tkvSchnittBasisManager;
};
class tkvKM3DVonObenManager : public tkvBasisMBManager {
 public:
  using tkvBasisMBManager::tkvBasisMBManager;
};
