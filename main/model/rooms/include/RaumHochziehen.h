// A room raised into the 3D engine: one engine room per room with its walls, its floor and its
// ceiling, each surface in a material of the room's own table. Equal materials are merged
// before the engine sees the table, so a room whose floor and ceiling look alike hands the
// engine one material for both.
#pragma once
#include <cstdint>
#include <vector>

#include "kvmattyp.h"
#include "kvroombuild.h"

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

// What decides the extra holes a roof cuts into a room: the room is cut by a roof, its building
// has open roofs (a roof without covering opens every room under it), and the roof areas are
// shown (then the holes of roof windows and dormers are cut as well).
struct tExtraLochLage {
    bool Geclippt = false;
    bool OffeneDaecher = false;
    bool Dachflaechen = false;
    int32_t DachfensterUndGauben = 0;   // those of the room that cut a hole
};
tExtraLochLage ExtraLochLageVon(const tkvRaum& raum);
// How many extra holes the room hands to the engine.
int32_t RaumExtraLochzahl(const tExtraLochLage& lage);
// The extra holes, for the room's own raising (fuerRaum false: room number -2, or -4 for the roof
// areas' cut when they are shown) or for the room raised as a neighbour: a box over the room's
// outline from level 0 up to the storey's level 4 when a roof cuts it and, under open roofs, the
// same box once more as the open side, facing down (or up for a neighbour).
std::vector<kvroomholetyp> RaumExtraLoecher(const tkvRaum& raum, bool fuerRaum, const tExtraLochLage& lage);

// A light-map setting (on/off and the sample spacing) and a room's three of them, as dialogs and
// undo steps exchange them: 15 bytes, floor, ceiling, walls, 5 bytes each.
struct tLichtSetzung {
    uint8_t An = 1;
    float Abstand = 0.015f;
};
struct tRaumLichtInfo {
    tLichtSetzung Boden, Decke, Waende;
};
constexpr int32_t RaumLichtInfoGroesse = 15;
void RaumLichtInfoSchreiben(const tRaumLichtInfo& info, uint8_t* ziel);
tRaumLichtInfo RaumLichtInfoLesen(const uint8_t* quelle);
// The room's settings: floor and ceiling from the records its segments carry for it, the walls
// from its first segment.
tRaumLichtInfo RaumLichtInfo(const tkvRaum& raum);
// Gives the room's floor, ceiling and every segment of its outline and hole contours the
// settings, with undo as one step " : Lichtberechnung ändern"; the storey rebuilds its 3D
// objects. False without a persistent room.
bool RaumSetzeRLInfo(tkvRaum& raum, const tRaumLichtInfo& info, bool mitUndo);
// The sample spacing of the floor (0), the ceiling (1) or the walls (any other value).
void RaumSetzeAbtastdichte(tkvRaum& raum, int32_t welche, float abstand);

// Raises the room with its walls, floor and ceiling into an engine room of its own; the
// sub-objects carry the room's name unless it is unnamed. False when the room has no contour;
// ergebnis is nil when the engine could not build it.
bool RaumHochziehen(tkvRaum& raum, const std::vector<matTyp>& waende, kviobjtyp*& ergebnis);
