// The selected plan parts as one set that can be moved by a vector and turned about a point by
// typed values: while the user types, the parts draw themselves moved or turned (inverted, as
// the cycle feedback), their normal drawing is held back, and the final change goes in as one
// undo step. The numeric move and rotate cycles of the tools work through this interface only.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "BPObjekt.h"
#include "GanzeWelt.h"
#include "Vektoren.h"

class tkvEinGeschoss;
class tkvKonstMBManager;
class tkvSelektierbares;
class tKSelektion;
struct tWeltAbbildung;

// The storey scope of a numeric move, as the move dialog sets it.
constexpr int32_t kUmfangAktuellesGeschoss = 0;
constexpr int32_t kUmfangAlleGeschosse = 1;
constexpr int32_t kUmfangGezeigteGeschosse = 3;
// Whether the storey lies in the scope, seen from the view of the manager.
bool GeschossImUmfang(tkvKonstMBManager* m, tkvEinGeschoss* g, int32_t umfang);

class tNVPlanteileInterface : public TBPObject {
 public:
  virtual void StartStop(bool an) = 0;
  virtual void NeueVerschiebung(const tV2& v) = 0;
  virtual void ZyklusAuffrischen(tkvKonstMBManager* m, HDC dc, const tPlanAbbildung& a) = 0;
  virtual bool VerschiebeFINAL(tkvKonstMBManager* m, const tV2& v, uint8_t einrichtung, int32_t umfang) = 0;
  virtual void SetzeRotationspunkt(const tV2& p) = 0;
  virtual void NeueRotation(float winkel) = 0;
  virtual void ZyklusAuffrischenEX(tkvKonstMBManager* m, HDC dc, bool erweitert, const tPlanAbbildung& a) = 0;
  virtual bool RotiereFINAL(tkvKonstMBManager* m, const tV2& zentrum, float winkel) = 0;
  virtual bool VerschiebeUndRotiereFINAL(tkvKonstMBManager* m, const tV2& v, int32_t umfang, const tV2& zentrum,
                                         float winkel) = 0;
};

class tNVPlanteile : public tNVPlanteileInterface {
 public:
  // Sorts the selection's movable elements; elements that ask to leave the selection before a
  // numeric move are deselected. Raises tStillerAbbruch when nothing is left to move.
  explicit tNVPlanteile(tKSelektion* selektion);
  ~tNVPlanteile() override;

  std::vector<tkvSelektierbares*> diePlanteile;     // all movable parts
  std::vector<tkvSelektierbares*> dieEchtenPTeile;  // parts that move themselves
  std::vector<void*> dieMauern;                     // walls moved by their ends
  std::vector<void*> dieVWaende;                    // virtual walls moved by their ends
  std::vector<tkvSelektierbares*> dieAktiven;       // what is drawn and moved
  tKSelektion* dieSelektion = nullptr;              // not owned
  tV2 derVektor;
  float derWinkel = 0;
  tV2 derRotationspunkt;

  void StartStop(bool an) override;
  void NeueVerschiebung(const tV2& v) override { derVektor = v; }
  void ZyklusAuffrischen(tkvKonstMBManager* m, HDC dc, const tPlanAbbildung& a) override;
  bool VerschiebeFINAL(tkvKonstMBManager* m, const tV2& v, uint8_t einrichtung, int32_t umfang) override;
  void SetzeRotationspunkt(const tV2& p) override { derRotationspunkt = p; }
  void NeueRotation(float winkel) override { derWinkel = winkel; }
  void ZyklusAuffrischenEX(tkvKonstMBManager* m, HDC dc, bool erweitert, const tPlanAbbildung& a) override;
  bool RotiereFINAL(tkvKonstMBManager* m, const tV2& zentrum, float winkel) override;
  bool VerschiebeUndRotiereFINAL(tkvKonstMBManager* m, const tV2& v, int32_t umfang, const tV2& zentrum,
                                 float winkel) override;
  void Invalidieren();

 private:
  std::vector<tkvSelektierbares*> ImUmfang(tkvKonstMBManager* m, int32_t umfang, bool einrichtung, bool mitRegel) const;
  bool Anwenden(const char* name, const std::vector<tkvSelektierbares*>& teile,
                void (*aendern)(tkvSelektierbares*, const tNVPlanteile&));
  bool WaendeUndTeileAendern(tkvKonstMBManager* m, const char* name, int32_t umfang, bool mehrere,
                             const std::vector<tkvSelektierbares*>& teile,
                             void (*aendern)(tkvSelektierbares*, const tNVPlanteile&));
};

// The world mapping of a plan mapping, as the elements' drawing takes it.
tWeltAbbildung WeltabbildungVon(const tPlanAbbildung& a);

// Helper lines moved as plan parts recompute their crossings; their subsystem installs this.
using tHilfslinieVerschoben = void (*)(tkvSelektierbares* linie);
void HilfslinieVerschobenMeldenSetzen(tHilfslinieVerschoben melden);
// Tells the installed receiver that a helper line moved (its crossings are found again).
void HilfslinieVerschobenMelden(tkvSelektierbares* linie);
