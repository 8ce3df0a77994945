// Falling drops (rain and snow streaks): groups of drops move through a box with their
// group's velocity and random jitter, come back at the top when they fall below the box or
// land on the scene (a depth image rendered from above), and are drawn into the software
// frame buffer as short streaks facing the viewer.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvmath.h"
#include "kvobj.h"

struct kvdroplooktyp {
    float colour[3];
    kvtextyp* texture;       // null: untextured
};

// One drop type of the caller's list.
struct kvdroptypetyp {
    kvdroplooktyp* look;     // null: the own colour
    float width;             // streak width, not 0
    float length;            // streak length, not 0
    uint32_t lit;
    float lightLevel;
    float colour[3];         // own colour
    float transparency;      // 0 opaque
    uint32_t ownColour;      // use the own colour instead of the look
    uint32_t textureMode;    // with a texture: its colour-0 texels are not drawn
    vct3 velocity;           // units per time unit
    float jitter;
    float density;           // drops per unit of box floor area, not 0
    int32_t perDirection;    // drops per displacement vector
    kvdroptypetyp* next;
};

// The scene's heights seen from above: int16 depth values row by row.
struct kvdropimagetyp {
    uint32_t reserved;
    const int16_t* values;
    int32_t rows;
    int32_t columns;
};

struct kvdropgrouptyp {
    kvdroplooktyp* look;
    float width, length;
    uint32_t lit;
    float lightLevel;
    float colour[3];
    float transparency;
    uint32_t ownColour;
    uint32_t textureMode;
    vct3 velocity;
    float jitter;
    float density;
    int32_t perDirection;
    float speed;
    uint32_t directions;     // n
    uint32_t drops;          // n x perDirection
    vct3* displacements;
    vct3* positions;
};

constexpr uint32_t kvDropsTag = 0x11228765u;

struct kvdropstyp {
    uint32_t tag;
    uint32_t groupCount;
    kvdropgrouptyp* groups;
    int16_t* heights;        // null: no height image
    int32_t columns, rows;
    vct3 bmin, bmax, size;
    vct3 areaMin, areaMax;   // the ground area the height image covers
    float xOffset, xScale, yOffset, yScale;
    uint32_t seed;
};

// 1 with the set (or with none for a type count of 0); 0 for missing arguments, a box with
// no floor, a type with zero density, width or length, or lack of memory.
OVVISU_API int kvDefineDrops(uint32_t typeCount, const kvdroptypetyp* first, const kvdropimagetyp* image,
                             const float* areaMin, const float* areaMax, const vct3* boxMin, const vct3* boxMax,
                             kvdropstyp** out);
OVVISU_API int kvAnimateDrops(float dt, kvdropstyp* drops);
// Draws into the request's frame buffer as its world sees it; landed drops come back at the top.
OVVISU_API int kvDrawDrops(kvdrawtyp* request, kvdropstyp* drops, int32_t lit, float limit);
OVVISU_API int kvDeleteDrops(kvdropstyp** drops);
