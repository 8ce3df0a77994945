// Wall movers: dragging a wall by one of its faces. The whole wall moves when it stands free (or
// when the drag asks for no check), a joined wall slides sideways with its ends on its
// neighbours, an end face changes the wall's length and direction. Only the outline is drawn
// while the drag runs; the wall changes once, at the release, as one undo step, after a trial
// shows that the storey's walls can still be laid with it.
#pragma once
#include <cstdint>
#include <vector>

#include "MauerUndo.h"
#include "Verschieber.h"

class tkvUrmauer;
class tkvSegment;
class tkvMauerliste;

// Button flags of the wall movers.
constexpr uint16_t MauerWinkelFest = 1;
constexpr uint16_t MauerLaengeFest = 2;
constexpr uint16_t MauerRechtsSteuert = 8;
constexpr uint16_t MauerLinksSteuert = 16;

// The reference point at which the cursor holds a freely moved wall (0 to 8); the command that
// toggles the wall ends steps it during a drag.
extern uint8_t MauerBezugspunkt;
// (A, B) of a reference index: A along the axis (-1 start, 0 middle, 1 end), B across it (-1 the
// right face, 0 the axis, 1 the left face).
void MauerBezugspunktAB(uint8_t index, float& a, float& b);
// The index of the reference point of the wall's outline nearest to p.
uint8_t NaechsterMauerBezugspunkt(const tkvUrmauer& mauer, const tV2& p);

// The room the wall leaves for moving the segment: on a long face kind 1 free, 2 joined at one
// end (seite: which), 3 joined at both ends, 0 no room; on an end face kind 4 with the angle and
// the length fixed flags.
uint8_t SegmentBewegungspielraum(const tkvSegment& segment, bool& winkelFest, bool& laengeFest, uint8_t& seite);

// Whether the wall holds an opening that runs through several walls or a virtual window: such
// openings are lost when the wall changes, so the user is asked first.
bool MauerHatMehrwandfenster(tkvUrmauer& mauer);
// Every wall of the list tests whether the roofs now cut it; when one does and no building is
// being moved, the storey is rebuilt and reported changed. True when one did.
bool testRoofClipping(tkvMauerliste& liste);

// Sets the walls to new ends as one undo step with the storey rebuilt, after a trial shows that
// the list can lay them; false (and nothing changed) when it cannot.
bool MauernNeueEndenVersuchen(const std::vector<tUndoMauernVerschieben::tEnden>& neu);

class tkvMauerVerschieber : public tkvVerschieber {
 public:
  tkvMauerVerschieber(tkvKonstMBManager* m, POINT druck, uint16_t knoepfe);
  ~tkvMauerVerschieber() override;

  tkvUrmauer* dieMauer = nullptr;
  tkvSegment* dasSegment = nullptr;
  tV2 dieEcken[4];
  tV2 derNeueAnfang, dasNeueEnde, derAlteAnfang, dasAlteEnde;
  tV2 dieRichtung;
  float dieMindestlaenge = 0.0099f;

  // The axis end as the mover's "end": the picked face lies at the axis start.
  virtual bool RichtungVertauschen();
  virtual void VorDemErstenMalBewegen() {}
  // How far the wall's openings move along its axis with the change, so that they keep their
  // places while the axis start moves; the wall's move step takes them along and back.
  virtual float FTWLsVerschieben();

  // Second construction step (virtual calls need the finished object). False: no wall to move.
  bool Beginnen();
  void ElementTransformieren() override;
  void ElementZeichnenIntern() override;
  void lButtonDown() override;
  void rButtonDown() override;
  bool lButtonUp() override;
  bool rButtonUp() override;
  void FINISH() override;
  void Abbrechen() override { UmrissWeg(); }

 protected:
  // The change itself: the question about openings in several walls, the trial layout, the
  // wall's new ends with its openings, as one undo step; 1091 when the walls cannot be laid.
  void WandAendern(tkvMauerliste& liste);
  // The point p snapped, as the drag's current point.
  void Fangen(const tV2& p);
  // Removes the drawn outline for good: nothing is drawn again at the end.
  void UmrissWeg();
  tV2 Achse(float t) const;
  bool WinkelFest() const { return dieArt & MauerWinkelFest; }
  bool LaengeFest() const { return dieArt & MauerLaengeFest; }
};

// A free wall moved as a whole, held at its reference point.
class tkvFreieMauerVerschieber : public tkvMauerVerschieber {
 public:
  tkvFreieMauerVerschieber(tkvKonstMBManager* m, POINT druck, uint16_t knoepfe);
  float dieLaenge = 0;
  tV2 derAchsvektor, dieNormale;
  uint8_t derBezugspunkt = 0;
  bool RichtungVertauschen() override { return false; }
  void VorDemErstenMalBewegen() override;
  // The whole wall moves: its openings go with it.
  float FTWLsVerschieben() override { return 0; }
  bool MussElementBewegen() override;
  bool ElementBewegen(bool erzwingen) override;
  void AendereFangpunktOderModus(const tV2& p, bool punktNehmen) override;
  // The command that toggles the wall ends steps the reference point; the next move shows it.
  void ToggleRefPoint(int32_t welcher) override;
};

// An end face dragged: length only with the left button, direction only with the right, both
// with both.
class tkvFreiesEndeVerschieber : public tkvMauerVerschieber {
 public:
  using tkvMauerVerschieber::tkvMauerVerschieber;
  float dieAktuelleLaenge = 0;
  void VorDemErstenMalBewegen() override;
  bool ElementBewegen(bool erzwingen) override;
  bool NurLaenge() const { return WinkelFest() || !(dieArt & MauerRechtsSteuert); }
  bool NurWinkel() const { return LaengeFest() || !(dieArt & MauerLinksSteuert); }
};

// A wall joined at one end, moved sideways: the joined end slides along its neighbour.
class tkvEinseitigeMauerVerschieber : public tkvMauerVerschieber {
 public:
  tkvEinseitigeMauerVerschieber(tkvKonstMBManager* m, POINT druck, uint16_t knoepfe, uint8_t seite);
  uint8_t dieSeite = 0;
  tV2 dieSchieberichtung;
  float derVersatz = 0, dieUntergrenze = 0, dieObergrenze = 0;
  void VorDemErstenMalBewegen() override;
  bool ElementBewegen(bool erzwingen) override;
};

// A wall joined at both ends, moved across itself: each end slides along its neighbour.
class tkvBeidseitigeMauerVerschieber : public tkvMauerVerschieber {
 public:
  using tkvMauerVerschieber::tkvMauerVerschieber;
  tV2 dieEndrichtung, dieStartrichtung, dieNormale;
  float derVersatz = 0, c1 = 1, c2 = 1, dieUntergrenze = 0, dieObergrenze = 0;
  void VorDemErstenMalBewegen() override;
  bool ElementBewegen(bool erzwingen) override;
};

// The wall mover for a drag that starts on the segment; nil when none may start. pruefen: the
// segment's room for movement decides (else the wall moves freely).
tkvMauerVerschieber* MauerVerschieberWaehlen(tkvKonstMBManager* m, tkvSegment* segment, POINT druck,
                                             const tV2& druckWelt, bool pruefen);
