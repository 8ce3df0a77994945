// A room raised into the 3D engine: one engine room per room with its walls, its floor and its
// ceiling, each surface in a material of the room's own table. Equal materials are merged
// before the engine sees the table, so a room whose floor and ceiling look alike hands the
// engine one material for both.
#pragma once
#include <cstdint>
#include <vector>

#include "kvmattyp.h"

class tkvRaum;
struct kviobjtyp;

// The fixed materials of a room's table (colour, second colour, transparency, ambient,
// diffuse and specular shares).
matTyp RaumBasismaterial();
matTyp RaumTransparentmaterial();
matTyp RaumDrittmaterial();

// A surface's texture-properties record (47 bytes) entered into a material that starts from
// basis: its colour and its second flag (bit 8). The picture itself is not entered.
matTyp TexPropsInMaterial(const uint8_t* props, const matTyp& basis);

// Merges equal entries of the table from entry 3 on into the first of their kind and answers
// where each old entry went; entries 0 to 2 stay where they are. Two entries are equal when
// flags, colours and the five floats are exactly equal.
std::vector<int32_t> MaterialienZusammenfassen(std::vector<matTyp>& materialien);

// The room's table before merging: the walls' materials (entries 0 to 2), then floor, ceiling
// and the third material from entry 3 on. Floor and ceiling come from the texture records the
// room's segments carry for it; transparent rooms start from the transparent material.
constexpr int32_t RaumErsterMaterialindex = 3;
std::vector<matTyp> RaumMaterialtabelle(const tkvRaum& raum, const std::vector<matTyp>& waende, bool transparent);

// Raises the room with its walls, floor and ceiling into an engine room of its own; the
// sub-objects carry the room's name unless it is unnamed. False when the room has no contour;
// ergebnis is nil when the engine could not build it.
bool RaumHochziehen(tkvRaum& raum, const std::vector<matTyp>& waende, kviobjtyp*& ergebnis);
