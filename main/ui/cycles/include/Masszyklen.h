// The dimension cycles of the plan: the single dimension, the chain cut at walls, the chain of
// clicked points, and the angle dimensions by three points, by four points and by two picked
// lines. Each ends by inserting its dimensions into the project-wide collections as one undo
// step. The manager's state bit 64 is set while the dimension line is being placed.
#pragma once
#include <cstdint>
#include <vector>

#include "Bemassung.h"
#include "Eingabearten.h"
#include "Zyklusinterfaces.h"

constexpr uint16_t kMBMasslinie = 64;

// The kinds come from the input-kind settings of mode 11 (0 single, 1 chain, 2 chain of points,
// 4 wall dimensioning) and of mode 61 (0 three points, 1 four points, 2 two lines).
// The dimension cycle of the current kind; nil for kinds without one.
tkvMassZyklushandlerInterface* MassZyklusErzeugen(tkvKonstMBManager* m, const tV2& start, const tMassEcke* ecke,
                                                  TBPObject* schnitt);
tkvWinkelMassZyklushandlerInterface* WinkelMassZyklusErzeugen(tkvKonstMBManager* m, const tV2& start,
                                                              const tMassEcke* ecke, TBPObject* schnitt);

// Rotation of the selected plan parts about the start point: the second click gives the
// reference direction, the third the target direction; one undo step turns them all. Walls and
// terrain parts cannot be picked meanwhile. objekt: the element the command was given (selected).
tkvWinkelMassZyklushandlerInterface* ErzeugeObjektWinkel(tkvKonstMBManager* m, const tV2& start, TBPObject* schnitt,
                                                         tkvSelektierbares* objekt = nullptr);
// The same moved and turned: the second click gives the reference end, the third the new place of
// the centre, the fourth the target direction about it.
tkvWinkelMassZyklushandlerInterface* ErzeugeObjektWinkelUndVerschieben(tkvKonstMBManager* m, const tV2& start,
                                                                      TBPObject* schnitt,
                                                                      tkvSelektierbares* objekt = nullptr);

// One crossing of a measured segment with a wall face: the fraction along the segment, the point
// and the face segment crossed.
struct tMassSchnitt {
  float Anteil = 0;
  tV2 Punkt;
  void* Element = nullptr;
};
// The crossings of the segment p0-p1 with the faces of the storey's walls, strictly inside both,
// sorted by fraction; equal fractions count once.
std::vector<tMassSchnitt> WandflaechenSchnitte(tkvEinGeschoss* geschoss, const tV2& p0, const tV2& p1);

// The orientation of a linear dimension's line (0 parallel to its points, 1 horizontal,
// 2 vertical, 3 and 4 the diagonals): the next index after a Ctrl+W, skipping an orientation in
// which the two points would measure nothing.
int32_t NaechsteMassorientierung(int32_t index, const tV2& p0, const tV2& p1);
tV2 MassorientierungNormale(int32_t index, const tV2& p0, const tV2& p1);

// The sector of an angle symbol at vertex v with legs along u1, u2 (length l) that the point m
// chooses: u1 and u2 come back exchanged when m lies in the other sector.
void WinkelSektorWaehlen(const tV2& v, float l, const tV2& m, tV2& u1, tV2& u2);
