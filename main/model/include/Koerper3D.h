// Plate bodies of plan elements in 3D: an outline extruded from one height to another, built by
// the engine as one object with one instance, and kept until the outline or the heights change.
// Elements kept beside the wall lists (supports, chimneys, ceiling slabs) hand their bodies to
// a storey's scene through a 3D layer they register; the storey's contents ask the layers after
// their own instances.
#pragma once
#include <cstdint>
#include <vector>

#include "Vektoren.h"

struct kvobjtyp;
struct kviobjtyp;
class tkvEinGeschoss;

class tPlattenkoerper {
public:
    tPlattenkoerper() = default;
    tPlattenkoerper(const tPlattenkoerper&) = delete;
    tPlattenkoerper& operator=(const tPlattenkoerper&) = delete;
    ~tPlattenkoerper() { Freigeben(); }

    // The instance of the body of the outline (at least 3 points, either direction) between the
    // two heights, in a light grey; made anew only when outline or heights differ from the last
    // call. Nil when the engine cannot build it.
    kviobjtyp* Instanz(const std::vector<tV2>& umriss, float unten, float oben);
    void Freigeben();

private:
    kvobjtyp* dasObjekt = nullptr;
    kviobjtyp* dieInstanz = nullptr;
    std::vector<tV2> derUmriss;
    float dasUnten = 0, dasOben = 0;
};

// A storey's part of the 3D scene from one element kind: its instances are appended.
using tSchicht3D = void (*)(tkvEinGeschoss* geschoss, std::vector<kviobjtyp*>& instanzen);
void Schicht3DAnmelden(tSchicht3D schicht);   // once per layer
void Schichten3DAnhaengen(tkvEinGeschoss* geschoss, std::vector<kviobjtyp*>& instanzen);
