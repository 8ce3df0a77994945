// The wall cycle classes, shared by the files that implement the plain cycle and its variants.
#pragma once
#include <memory>

#include "Bandwurm.h"
#include "Wandzyklen.h"

// The plain wall: the second click builds (several walls: every click builds and goes on).
class tkvWandZyklushandler : public tkvWandZyklushandlerInterface {
 public:
  tkvWandZyklushandler(tkvKonstMBManager* manager, float dicke, const tV2& aktuell, const tV2& start);

  tV2 Umriss[4];
  tV2 AchseStart, AchseEnde;
  uint8_t SchritteGemeldet = 0;

  void BeendeZyklus(const tV2& p, bool shift, bool ctrl) override;
  void BrecheZyklusAb() override {}
  void ZyklusAuffrischen(HDC dc, const RECT& clip) override;
  bool MussNeuzeichnen() override;
  void LButtonDown(const tV2& p, bool shift, bool ctrl) override;
  bool MouseMoveVerarbeiten() override;
  void NeueWanddicke(float dicke) override;
  void SucheSchnittpunkt() override;

  virtual void WandEinfuegen(const tV2& ende);
  void UnterUeberzugEinfuegen(const tV2& ende);
  void VirtuelleWandEinfuegen(const tV2& ende);

 protected:
  // Axis and outline of the wall from `von` to `bis` with the cycle's alignments.
  void AchseUndUmriss(const tV2& von, const tV2& bis);
  // The outline with R2_NOT and the red crosses at start and current point.
  void WandbandZeichnen(HDC dc, const tV2& kreuzA, const tV2& kreuzB);
  tkvMauerliste* Liste() const;
};

// Walls against a reference line (perpendicular, angled, parallel) and, once its points are
// chosen, the centred wall.
class tkvWandSenkrechtZH : public tkvWandZyklushandler {
 public:
  // winkel: the class's angle between reference line and wall (its derWinkel, which the
  // constructor cannot ask yet).
  tkvWandSenkrechtZH(tkvKonstMBManager* manager, tV2* richtung, float dicke, bool anker, bool referenzlinie,
                     const tV2& referenzRichtung, const tV2& start, const tV2& aktuell, float winkel = 1.5707964f);

  uint8_t Phase = 0;
  tV2 Bezugspunkt, Ankerpunkt, WandRichtung, WandEnde;
  uint8_t Richtungsfest = 1;
  float ZeichenVon = 0, ZeichenBis = 1;
  uint8_t EndeAusSuche = 0;

  virtual float derWinkel() { return 1.5707964f; }
  virtual void Verankern(bool strg);
  virtual void EvtlDialogbox(const tV2& p, bool strg) { (void)p, (void)strg; }

  void BeendeZyklus(const tV2& p, bool shift, bool ctrl) override;
  void ZyklusAuffrischen(HDC dc, const RECT& clip) override;
  void LButtonDown(const tV2& p, bool flag, bool ctrl) override;
  void NeuerAbstand() override;
  bool MouseMoveVerarbeiten() override;
  void SucheSchnittpunkt() override;

  // Typed distance of NeuerAbstand.
  float derAbstand = 0;

 protected:
  // Sets the cycle up as a reference-line cycle (also the centred wall once its points are chosen).
  void ReferenzEinrichten(tV2* richtung, bool anker, bool referenzlinie, const tV2& referenzRichtung,
                          const tV2& start, float winkel);
  // The search against the wall direction (reversed first when `umdrehen` matches the axis).
  void SucheGegenWandrichtung();
};

class tkvWandWinkligZH : public tkvWandSenkrechtZH {
 public:
  using tkvWandSenkrechtZH::tkvWandSenkrechtZH;
  float derWinkel() override { return WinkelZurReferenzlinie; }
};

class tkvWandParallelZH : public tkvWandSenkrechtZH {
 public:
  using tkvWandSenkrechtZH::tkvWandSenkrechtZH;
  float derWinkel() override { return 0; }
  void SucheSchnittpunkt() override;
};

class tkvWandParallelNumZH : public tkvWandParallelZH {
 public:
  using tkvWandParallelZH::tkvWandParallelZH;
  void Verankern(bool strg) override;
  void EvtlDialogbox(const tV2& p, bool strg) override;
};

class kvWandMittigZH : public tkvWandSenkrechtZH {
 public:
  kvWandMittigZH(tkvKonstMBManager* manager, float dicke, const tV2& aktuell);

  tV2 ErsterPunkt, ZweiterPunkt, Mittelpunkt, Verbindungsrichtung{1, 0};
  uint8_t PunkteGewaehlt = 0;

  void ZyklusAuffrischen(HDC dc, const RECT& clip) override;
  bool MouseMoveVerarbeiten() override;
  void LButtonDown(const tV2& p, bool shift, bool ctrl) override;
  void LButtonDownEX(const tV2& p, bool shift, bool ctrl, int32_t richtung, int32_t punkt) override;
  void SucheSchnittpunkt() override;
};

// The wall chain: every click appends a wall; the chain goes to the tool at the end.
class tkvWandBandwurmZH : public tkvWandZyklushandler {
 public:
  tkvWandBandwurmZH(tkvKonstMBManager* manager, float dicke, const tV2& aktuell, const tV2& start);
  ~tkvWandBandwurmZH() override;

  tBandwurm* derBandwurm = nullptr;   // owned until the tool takes it
  uint8_t ErsteWand = 1;

  void BeendeZyklus(const tV2& p, bool shift, bool ctrl) override;
  void BrecheZyklusAb() override { BandwurmEntsorgen(); }
  bool EscapeHeisstAbbrechen() override;
  void ZyklusAuffrischen(HDC dc, const RECT& clip) override;
  bool MussNeuzeichnen() override;
  bool MouseMoveVerarbeiten() override;
  void LButtonDown(const tV2& p, bool shift, bool ctrl) override;
  void WandEinfuegen(const tV2& p) override;
  void BandwurmEntsorgen();
  tV2 Anschlusspunkt() const;
};

// Small vector helpers of the wall cycles.
namespace wandzyklus_vektor {
inline tV2 Plus(const tV2& a, const tV2& b) { return {a.x + b.x, a.y + b.y}; }
inline tV2 Minus(const tV2& a, const tV2& b) { return {a.x - b.x, a.y - b.y}; }
inline tV2 Mal(const tV2& a, float s) { return {a.x * s, a.y * s}; }
inline float Punkt(const tV2& a, const tV2& b) { return a.x * b.x + a.y * b.y; }
}  // namespace wandzyklus_vektor
