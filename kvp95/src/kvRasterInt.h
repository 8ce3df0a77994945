// The rasteriser's process-wide state and the pieces its set-up, walkers and spans share.
//
// Fixed-point formats: edge columns carry 17 fraction bits (one pixel = 0x20000); depth is
// 16.16; 16-bit colours are 16.16 with the channel already at its pixel position; 32-bit
// colours 8.24; texture u 16.16 texels of the chosen level, v 0.32 (a fraction of the height
// that wraps). All accumulators are 32-bit and wrap, as the formats expect.
#pragma once
#include <cstdint>

#include "kvlinedraw.h"
#include "kvraster.h"

// Interpolated attributes of a triangle, in this order in the edge and span arrays.
enum kvAttr { kAttrZ, kAttrR, kAttrG, kAttrB, kAttrU, kAttrV, kAttrLU, kAttrLV, kAttrCount };

// One attribute on the long edge: value at longX of the current row and its row steps.
struct kvEdgeAttr {
    uint32_t edge, edgeMinor, edgeMajor;
};

// The edge-walker fields (one set for 16-bit targets, one for 32-bit targets).
struct kvEdgeState {
    int32_t firstRow, endRow;
    int32_t longX, shortX;
    int32_t leftLong;
    double invArea;
    uint8_t* rowPixel;
    int16_t* rowDepth;
    int32_t longErr, shortErr;
    int32_t longInc, shortInc;
    int32_t longMinor, longMajor, shortMinor, shortMajor;
    intptr_t pixelMinor, pixelMajor;
    intptr_t depthMinor, depthMajor;
    kvEdgeAttr attr[kAttrCount];
};

// One texture level as the spans fetch it.
struct kvTexFetch {
    const uint8_t* texels;
    const uint32_t* colours;
    uint32_t uMask, vMask, vShift;
};

inline uint32_t kvTexel(const kvTexFetch& t, uint32_t u, uint32_t v) {
    const uint32_t row = static_cast<uint32_t>(static_cast<uint64_t>(v) >> t.vShift) & t.vMask;
    return t.colours[t.texels[((u >> 16) & t.uMask) + row]];
}

// The span fields of 16-bit targets.
struct kvSpan16State {
    int32_t spanCount;
    uint16_t* spanPixel;
    int16_t* spanDepth;
    uint32_t spanDepthValue, spanDepthStep;
    uint32_t spanRed, spanGreen, spanBlue, spanRedStep, spanGreenStep, spanBlueStep;
    uint32_t spanU, spanV, spanUStep, spanVStep;
    uint32_t spanLmU, spanLmV, spanLmUStep, spanLmVStep;
    int32_t spanDir;
    kvTexFetch tex, lm;
    const uint16_t* preLit;
    uint32_t lightRed, lightGreen, lightBlue;
    uint32_t flatColour;
    uint32_t destFactor, destFactor16;
};

// The span fields of 32-bit targets.
struct kvSpan32State {
    int32_t spanCount;
    uint32_t* spanPixel;
    int16_t* spanDepth;
    uint32_t spanDepthValue, spanDepthStep;
    uint32_t spanColour;
    uint32_t spanU, spanV, spanUStep, spanVStep;
    uint32_t spanLmU, spanLmV, spanLmUStep, spanLmVStep;
    kvTexFetch tex, lm;
    uint32_t colourRamp[8192];
    uint32_t destRed[256], destGreen[256], destBlue[256];
    uint32_t destKey;
};

// The four-pixel span fields.
struct kvMMXState {
    uint16_t mmxFlat[4];
    uint16_t mmxLight[4];        // blue, green, red, 0: 8-bit flat light
    uint32_t mmxDepthPair[2], mmxDepthStep2;
    uint32_t mmxColourPairs[3][2], mmxColourStep2[3];
    uint32_t mmxLightAcc[3], mmxLightStep[3];
    uint8_t mmxLightQuad[4][3];
};

constexpr int kPreLitEntries = 32;
struct kvPreLitEntry {
    uint32_t key;               // flatColour of the triangle that made it
    const uint32_t* source;     // the texture colour table
    uint32_t blockId;           // identity of the pixel block that owned the table
    uint16_t* table;
};
struct kvPreLitCache {
    int32_t count;
    kvPreLitEntry entry[kPreLitEntries];
    uint16_t storage[kPreLitEntries][256];
};

struct kvRasterStateTyp {
    RamStruct* target;
    kvEdgeState e16;
    kvSpan16State s16;
    kvEdgeState e32;
    kvSpan32State s32;
    int32_t mmx;                // 32 when the four-pixel routines are used, else 0
    kvMMXState m;
    kvPreLitCache preLit;
};
extern kvRasterStateTyp kvRasterState;

using kvRasterFn = void (*)();

// Selection tables (indices as the mode bits form them).
extern const kvRasterFn kvTri16DepthTable[66];
extern const kvRasterFn kvTri16FlatTable[4];
extern const kvRasterFn kvTri16FlatTableMMX[4];
extern const kvRasterFn kvTri32Table[19];
void kvWalkOcclusion16();
void kvWalkOcclusionKeyed16();
// Four-pixel members, installed in the tables above.
void kvWalkMMXFlat16();
void kvWalkMMXGouraud16();
void kvWalkMMXTex16();
void kvWalkMMXFlatDepth16();
void kvWalkMMXGouraudDepth16();
void kvWalkMMXTexDepth16();
void kvWalkMMXTexGouraudDepth16();

// The pre-lit table of a flat-lit texture, found or (for big triangles) built; null if neither.
const uint16_t* kvPreLitLookup(uint32_t key, const uint32_t* source, uint32_t blockId,
                               uint32_t paletteCount, double absArea);
// Colour ramp and destination tables of 32-bit targets.
void kvBuildColourRamp(int32_t count, int32_t stepRed, int32_t stepGreen, int32_t stepBlue,
                       uint32_t* ramp, int redFalls, int greenFalls, int blueFalls);
void kvBuildDestTables(float opacity);


// ---- triangle set-up ---------------------------------------------------------------------
// Corners sorted by sy and the set-up values of the whole triangle.
struct kvTriGeo {
    const kvvtxtyp* v[3];  // top, middle, bottom
    double tx, ty, mx, my, bx, by;
    double h, D, dy1, dx1, dx2, p;
    int32_t firstRow, midRow, endRow;
};

struct kvGrad {
    double dx, dy;
};
// False when the triangle covers no row (no height, doubled area below 0.00001, one row).
bool kvMakeTriGeo(const kvvtxtyp* a, const kvvtxtyp* b, const kvvtxtyp* c, kvTriGeo& g);
// Whether a corner lies inside the target, within 0.49 of a pixel.
bool kvCornerInside(const kvvtxtyp* v, const RamStruct* t);
// The long edge (top to bottom) and the row pointers at the first row.
void kvSetupLongEdge(kvEdgeState& e, const kvTriGeo& g, RamStruct* t);
kvGrad kvTriGradient(const kvTriGeo& g, double At, double Am, double Ab);
// One attribute from its scaled corner values (top, middle, bottom); returns its per-pixel step.
uint32_t kvSetupAttr(kvEdgeState& e, const kvTriGeo& g, int a, const double v[3], double offset);
// Walks the upper half and then the lower half, calling walk once for each.
void kvWalkHalves(kvEdgeState& e, const kvTriGeo& g, kvRasterFn walk);
bool kvTexBlockOk(const kvTexPixelBlock* b);
// The level for the unscaled u and v gradients, from 0 to highest.
int32_t kvChooseTexLevel(const kvGrad& du, const kvGrad& dv, float factor, int32_t log2Sum, int32_t highest);
// Fills the fetch fields of a level and returns its u factor.
double kvUseTexLevel(const kvTexPixelBlock* b, int32_t level, kvTexFetch& f);

// Attribute masks: bit a carries attribute a along the long edge.
constexpr unsigned kCarryZ = 1u << kAttrZ;
constexpr unsigned kCarryRGB = 1u << kAttrR | 1u << kAttrG | 1u << kAttrB;
constexpr unsigned kCarryUV = 1u << kAttrU | 1u << kAttrV;
constexpr unsigned kCarryLm = 1u << kAttrLU | 1u << kAttrLV;

// The edge-walking scheme shared by every walker: one row's long and short edge steps, the
// pointers and the carried attributes following the long edge.
template <unsigned Carry>
inline void kvStepEdges(kvEdgeState& e) {
    e.longErr += e.longInc;
    const bool major = e.longErr >= 0;
    if (major) e.longErr -= 0x20000;
    e.longX += major ? e.longMajor : e.longMinor;
    e.rowPixel += major ? e.pixelMajor : e.pixelMinor;
    if (Carry & kCarryZ)
        e.rowDepth = reinterpret_cast<int16_t*>(reinterpret_cast<uint8_t*>(e.rowDepth) +
                                                (major ? e.depthMajor : e.depthMinor));
    for (int a = 0; a < kAttrCount; ++a)
        if (Carry & (1u << a)) e.attr[a].edge += major ? e.attr[a].edgeMajor : e.attr[a].edgeMinor;
    e.shortErr += e.shortInc;
    if (e.shortErr < 0) {
        e.shortX += e.shortMinor;
    } else {
        e.shortErr -= 0x20000;
        e.shortX += e.shortMajor;
    }
}

// The row loop of every 16-bit-target walker: each row's non-empty span gets its start from
// the edges and is drawn by SpanFn, then the edges step with the Carry attributes.
template <unsigned Carry, void (*SpanFn)()>
inline void kvWalkRows16() {
    kvEdgeState& e = kvRasterState.e16;
    kvSpan16State& s = kvRasterState.s16;
    s.spanDir = e.leftLong;
    for (int32_t row = e.firstRow; row < e.endRow; ++row) {
        const int32_t n = e.leftLong ? e.shortX - e.longX : e.longX - e.shortX;
        if (n >= 0) {
            s.spanCount = n + 1;
            s.spanPixel = reinterpret_cast<uint16_t*>(e.rowPixel);
            s.spanDepth = e.rowDepth;
            s.spanDepthValue = e.attr[kAttrZ].edge;
            s.spanRed = e.attr[kAttrR].edge;
            s.spanGreen = e.attr[kAttrG].edge;
            s.spanBlue = e.attr[kAttrB].edge;
            s.spanU = e.attr[kAttrU].edge;
            s.spanV = e.attr[kAttrV].edge;
            s.spanLmU = e.attr[kAttrLU].edge;
            s.spanLmV = e.attr[kAttrLV].edge;
            SpanFn();
        }
        kvStepEdges<Carry>(e);
    }
    e.firstRow = e.endRow;
}

// Projects a vertex whose screen position is not valid yet and marks it valid; false when it
// cannot be projected.
bool kvFaceProjectVertex(kvvtxtyp* v, const kviobjtyp* inst);
// The opacity value of the face's material: 0 for an opaque one.
float kvFaceMaterialOpacity(const kvfacetyp* face, const kviobjtyp* inst);
// Moves the flagged edges (bit 0 a-b, bit 1 b-c, bit 2 c-a) half a pixel into the triangle
// whose doubled signed area is D.
void kvInsetCorners(kvvtxtyp* v[3], uint32_t flags, float D);
