// Walking through the model: the walk cursor chosen by the mouse's zone in the window, the
// speeds and turn rates, one step of the camera and the collision of a step with the walls,
// which stops the eye short of a wall and lets it slide along it or pass through an opening.
#pragma once
#include <cstdint>
#include <vector>

#include "Geschoss.h"
#include "Vektoren.h"

struct kvworldtyp;

// The walk record (35 bytes while walking).
struct tWalkparameter {
  uint16_t Cursor = 0xFFFF;   // walk cursor 256..264 of the step, 0xFFFF none
  float Vor = 0;              // -1..1
  float Dreh = 0;             // -1..1
  kvworldtyp* Welt = nullptr;
  int32_t Zeit = 0;           // milliseconds of the last step; negative while standing
  float Azimut = 0;
  float Elevation = 0;        // within +-1.553343
  float GespeichertFern = 0, GespeichertNah = 0;
  bool Kollidiert = false;
};

constexpr uint16_t kWalkStehen = 256;
constexpr float kWalkMaxElevation = 1.553343f;

// The cursor for a client point (right, bottom: the client's extent) and the forward and turn
// values; false (cursor 256) outside the area.
bool BerechneWalkCursor(int32_t x, int32_t y, int32_t rechts, int32_t unten, uint16_t& cursor, float& vor,
                        float& dreh);
// The walk cursor and values of a joystick: x and y its position as a fraction of each axis's
// range (0..1), with a dead zone of 0.05 round the middle; button 1 or 2 held stops going
// forward. False (cursor 256) when the stick stands in the middle.
bool BerechneWalkCursorJoystick(float x, float y, bool knopf1, bool knopf2, uint16_t& cursor, float& vor,
                                float& dreh);
// sign (v) (min + v^2 (max - min)).
float WalkRate(float maximum, float minimum, float v);
// With Alt value x factor, with Shift x factor again.
float WalkModifikator(float faktor, float wert, bool alt, bool shift);

// One mouse step of dt seconds (at most 1) on eye and target.
void WalkSchritt(tWalkparameter& w, tV3& auge, tV3& ziel, float distanz, float dt, bool alt, bool shift);

// The walk sounds. The program installs its player (sound events: 1 walking, with the walk cursor
// or the collision kind 265; 3 the lift, with 1 going up); without one walking stays silent.
struct tGehGeraeusche {
  void (*Abspielen)(uint8_t ereignis, int32_t art) = nullptr;
  void (*Stoppen)() = nullptr;
};
constexpr uint8_t kGeraeuschGehen = 1, kGeraeuschAufzug = 3;
constexpr int32_t kGeraeuschKollision = 265;
tGehGeraeusche& GehGeraeusche();
void GehGeraeuschSpielen(uint8_t ereignis, int32_t art);
void GehGeraeuschEnde();
// The walking sound of a step: -1 stops it (no walk cursor), a collision plays its own kind, else
// the walk cursor's.
int32_t WalkGeraeuschArt(const tWalkparameter& w);

// The joystick's buttons during a step: both held show all; button 1 lifts eye and target by
// dt * y * 2, button 2 tilts the view by dt * y * 30 degrees a second, where y is the stick's
// forward axis from its middle (-0.5..0.5) and counts only outside the dead zone of 0.05.
enum class tJoystickKnopf { Keiner, AllesZeigen, Gehoben, Geneigt };
tJoystickKnopf WalkJoystickKnoepfe(tWalkparameter& w, tV3& auge, tV3& ziel, float distanz, float dt, float y,
                                   bool knopf1, bool knopf2);

// The terrain's height under a plan point; false where it has none there (beside it or in one
// of its cut-outs). The terrain installs it; without one nothing is followed.
using tTerrainHoehe = bool (*)(const tV2& p, float& hoehe);
tTerrainHoehe TerrainHoeheSetzen(tTerrainHoehe quelle);
// The walk setting "parallel zum Gelände" (else "konstant"): the eye keeps its height above the
// terrain.
bool& WalkParallelZumGelaende();
// Terrain following of one step (`an`: the landscape is shown and the height follows the
// terrain): the first step notes the eye's height above the terrain in `abstand`, later steps
// lift eye and target so that it stays. Answers whether following goes on; false where no
// terrain lies under the eye.
bool TerrainNachfuehren(bool folgen, float& abstand, tV3& auge, tV3& ziel, bool an);

// One step of the 3D input device from its six axis values (dt in seconds, at most 0.4): turns
// and tilts with the rotation axes, moves sideways, forward and up with the translation axes.
struct tRaummausSchritt {
  bool Gedreht = false, Geneigt = false, Gehoben = false;
};
tRaummausSchritt WalkSchrittRaummaus(tWalkparameter& w, tV3& auge, tV3& ziel, float distanz, const float (&achsen)[6],
                                     float dt, bool alt, bool shift);

// A wall the walk collides with: its face line in plan and the openings in it, as the storey
// hands them out.
using tWalkOeffnung = tKollisionsOeffnung;
using tWalkWand = tKollisionskante;

// The movement from start to end in plan against the walls; on a hit the end is pulled back to
// stop 0.025 before the wall and slid along it by at most 0.25. `augenhoehe` is the eye above the
// storey's floor. Answers whether it collided and the correction to add to eye and target.
bool WalkKollision(const tV2& start, const tV2& ende, float augenhoehe, const std::vector<tWalkWand>& waende,
                   tV2& korrektur);
