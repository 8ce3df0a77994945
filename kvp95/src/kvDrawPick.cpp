// Identification values that drawing writes instead of colours: pick codes (instance and face
// with the facing) for picking, face ids for the ray tracer; and the hidden-line area colours.
#include "kvcore.h"
#include "kvdraw.h"
#include "kvraster.h"

namespace {
constexpr uint32_t kMaxCode = 0x3FFFFFFFu;

uint32_t g_faceBits = 0;
uint32_t g_faceMask = 0;
uint32_t g_instanceBase = 0;
uint32_t g_faceIdShift = 0;

float g_area1[3] = {1.0f, 1.0f, 1.0f};
float g_area2[3] = {1.0f, 1.0f, 0.5f};

uint32_t BitLength(uint32_t v) {
    uint32_t n = 0;
    while (v) { ++n; v >>= 1; }
    return n;
}

// The face's position in the face array of the object being drawn; false for a face that is
// not in it (the code would name some other face).
bool FaceIndex(const kvareatyp* face, const kvobjtyp* obj, uint32_t* index) {
    if (!obj->areas || face < obj->areas) return false;
    const size_t i = static_cast<size_t>(face - obj->areas);
    if (i >= obj->areaCnt) return false;
    *index = static_cast<uint32_t>(i);
    return true;
}
}  // namespace

int kvSetPickBits(uint32_t greatestFaceCount, uint32_t instanceCount) {
    if (greatestFaceCount == 0) return 0;
    const uint32_t b = BitLength(greatestFaceCount);
    if (b + BitLength(instanceCount) > 30) return 0;
    g_faceBits = b;
    g_faceMask = (1u << b) - 1;
    return 1;
}

void kvSetPickInstance(int n) { g_instanceBase = static_cast<uint32_t>(n) << g_faceBits; }

int kvPickCodeOfFace(const kvfacetyp* face, const kviobjtyp* inst, uint32_t* pixel) {
    *pixel = 0;
    uint32_t index = 0;
    if (!face || !inst || !inst->obj || !FaceIndex(face, inst->obj, &index)) return 0;
    const uint64_t code = static_cast<uint64_t>(index & g_faceMask) + g_instanceBase;
    if (code > kMaxCode) return 0;
    vct3 n;
    float d;
    CalcAreaNormal(inst->obj, face, &n, &d);
    const float* E = inst->npcToMc[2];
    const bool front = n.x * E[0] + n.y * E[1] + n.z * E[2] - d * E[3] > 1e-7f;
    const uint32_t c = static_cast<uint32_t>(code);
    const uint32_t b0 = (c >> 8) & 0xFF;
    const uint32_t b1 = ((c >> 16) & 0x7F) | (front ? 0x80 : 0);
    const uint32_t b2 = ((c >> 23) & 0x7F) | (front ? 0 : 0x80);
    const uint32_t b3 = c & 0xFF;
    *pixel = b0 | b1 << 8 | b2 << 16 | b3 << 24;
    return 1;
}

void kvDecodePickCode(uint32_t pixel, int* instance, int* face, int* front) {
    if (pixel == 0) {
        if (face) *face = -1;
        return;
    }
    if (front) *front = (pixel >> 15) & 1;
    const uint32_t code = (pixel & 0x7FFF) << 8 | pixel >> 24 | ((pixel >> 16) & 0x7F) << 23;
    if (face) *face = static_cast<int>(code & g_faceMask);
    if (instance) *instance = static_cast<int>(code >> g_faceBits);
}

void kvSetFaceIdShift(uint32_t shift) { g_faceIdShift = shift < 32 ? shift : 0; }

void kvMakeFaceId(const kvfacetyp* face, const kviobjtyp* inst, kvvtxtyp* vtx) {
    uint32_t index = 0;
    if (!inst || !inst->obj || !FaceIndex(face, inst->obj, &index)) {
        vtx->work[0] = 0;
        return;
    }
    vtx->work[0] = (inst->rtIndex << g_faceIdShift) | index;
}

void kvMakeFaceIdSide(const kvfacetyp* face, const kviobjtyp* inst, kvvtxtyp* vtx) {
    uint32_t pixel = 0;
    kvPickCodeOfFace(face, inst, &pixel);
    vtx->work[0] = pixel;
}

OVVISU_API int GetHiddenLineAreaColors(float* colour1, float* colour2) {
    for (int i = 0; i < 3; ++i) {
        if (colour1) colour1[i] = g_area1[i];
        if (colour2) colour2[i] = g_area2[i];
    }
    return 1;
}

OVVISU_API int SetHiddenLineAreaColors(const float* colour1, const float* colour2) {
    for (int i = 0; i < 3; ++i) {
        if (colour1) g_area1[i] = colour1[i];
        if (colour2) g_area2[i] = colour2[i];
    }
    return 1;
}
