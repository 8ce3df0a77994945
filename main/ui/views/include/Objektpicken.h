// The engine's hit tests of a 3D view: which object lies under a client point, the nearest one
// along the view ray winning where objects overlap.
#pragma once
#include <cstdint>
#include <vector>

#include "MBManager.h"

class tVerallgemeinertesObjekt;
class tkvSelektierbares;
struct kviobjtyp;
struct kvtextyp;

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

// The handle code under the mouse: the one the press found while the left button is down, else
// that of a selected object under the point (bits 1 and 2: a scaling handle).
uint16_t GriffcodeUnterMaus(tMBManager& m, POINT p);

// The press of a 3D view: the selected objects first, then all of them.
void ObjektePickenBeimDruck(tMBManager& m, POINT p);

// What lies under a client point of a 3D view, surface by surface: the face hit first along the
// view ray in the scene's draw list (the raised storeys and the shown 3D objects).
struct tFlaechenpick {
  uint32_t Art = 0;                              // 0 nothing, kPickartFlaeche, kPickartObjekt
  bool Getroffen = false;                        // the ray hit a face, owned by anything or not
  int32_t Index = -1;                            // the hit instance in the draw list
  kviobjtyp* Instanz = nullptr;
  tVerallgemeinertesObjekt* Objekt = nullptr;    // kind kPickartObjekt
  // Kind kPickartFlaeche: the element whose face was hit; kind kPickartObjekt: the element that
  // owns the object, when one does.
  tkvSelektierbares* Element = nullptr;
  uint32_t Flaeche = 0;                          // the face's tag: the id its element gave it
  uint32_t Material = 0;                         // the face's material index
  kvtextyp* Textur = nullptr;                    // with texture information, the face's texture
  tV3 Punkt{};                                   // the hit world point
};

// The surface pick of a view over the draw list `szene`. A face belongs to a model element when
// its tag is the id of a live selectable element (the walls tag their faces so); an instance that
// draws a shown 3D object makes the pick an object pick. False when nothing was hit.
bool PickeTextur(tMBManager& m, const std::vector<kviobjtyp*>& szene, POINT p, bool mitTextur, tFlaechenpick& pick);
