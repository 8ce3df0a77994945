// The engine's hit tests of a 3D view: which object lies under a client point, the nearest one
// along the view ray winning where objects overlap.
#pragma once
#include <cstdint>

#include "MBManager.h"

class tVerallgemeinertesObjekt;

// The depth a hit test reports when it hits nothing, and the bounds of every reported depth.
constexpr int16_t kPickOhneTreffer = 32767;

// Kinds in the first word of the pick record.
constexpr uint32_t kPickartFlaeche = 1, kPickartObjekt = 2;

// Hit test of every shown object of the manager's view. Fills the pick record (kind, index into
// the hit list, hit point; the rest zero), the engine instance, the depth and the world point of
// the hit. `modus` 1 lets transparent faces stop the ray. The result is the pickable object under
// the point, or nil; the manager's hit-something flag says whether anything was hit.
tVerallgemeinertesObjekt* ObjektAnPosition(tMBManager& m, POINT p, bool strg, uint8_t (&pickdaten)[120],
                                           void*& instanz, int16_t& tiefe, tV3& punkt, int32_t modus);

// Hit test of the selected objects only; nil when none of them is under the point. The handle
// code is 0: the object itself was hit.
tVerallgemeinertesObjekt* SelektiertesObjektAnPosition(tMBManager& m, POINT p, uint16_t& griffcode, int16_t& tiefe,
                                                       tV3& punkt);

// The press of a 3D view: the selected objects first, then all of them.
void ObjektePickenBeimDruck(tMBManager& m, POINT p);
