// The wall polygon dialog of the dialog library: it shows the walls meeting at a wall end and lets
// the user order them. One item per wall, in an array; the dialog changes only the order fields.
// The program and the dialog library share this one declaration of the item (x64: the point
// pointer takes 8 bytes, so an item is 24 bytes).
#pragma once
#include <windows.h>

#include <cstdint>

struct tWallPolyPoint {
    float x, y;
};
static_assert(sizeof(tWallPolyPoint) == 8, "outline points are exchanged as two float32");

struct tWallPolyItem {
    int32_t order;                 // 0 for the picked wall, the item number for the others
    int32_t wallId;                // the wall's unique id
    int32_t designation;           // the wall's position designation (text handle)
    int32_t pointCount;            // number of outline points
    const tWallPolyPoint* points;  // the outline, pointCount points
};
static_assert(sizeof(tWallPolyItem) == 24, "wall polygon items are 24 bytes on x64");

// Nonzero for OK, with the items' order fields changed.
using PFN_WallPolyPromptDialog = int32_t (*)(HWND parent, int32_t count, tWallPolyItem* items);
