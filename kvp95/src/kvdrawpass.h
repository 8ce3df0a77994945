// The face pass of one instance draw, as the instance drawer runs it after its set-up.
#pragma once
#include <cstdint>

#include "kvlightmap.h"
#include "kvobj.h"
#include "kvworld.h"


struct kvDrawPassArgs {
    kvareatyp* allAreas;      // the object's whole face array (neighbour indices point into it)
    uint32_t allAreaCnt;
    bool budget;              // draw only the first ratio of each sub-object's faces
    float ratio;
    int ghost;                // the ghost flag of the mode
    bool animated;            // sub-object matrices come from the instance's animation states
    kvmat44 savedMcToDc;
    kvmat44 savedMcToNpc;
    void* hdc;                // wire output of mode 128: device context and LOGPEN
    void* pen;
};

// 1 after the pass, 0 for a mode that has no pass (unknown or not available here).
int kvDrawFacePass(kviobjtyp* inst, const kvworldtyp* world, uint32_t mode,
                   const kvDrawPassArgs* args);
