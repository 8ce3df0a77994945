// Worlds (the engine's camera and view) and the mappings between model/world coordinates (WC),
// normalised projection coordinates (NPC) and device coordinates (DC).
//
// NPC x and y run 0..1 across the window, NPC z from 0 at the back plane to 1 at the front.
// Device z runs from about 32767.35 at the back to about -32769.65 at the front (smaller is
// nearer). Matrices follow kvmath.h (row vectors, translation in row 3).
#pragma once
#include <cstddef>
#include <cstdint>

#include "kvmath.h"
#include "kvobj.h"  // recttyp


// Projection flags: low 16 bits 0 = perspective; the high 16 bits kvProjMarker say that the
// oblique flag and the projection direction are valid.
constexpr uint32_t kvProjMarker = 0xAFFEu;

// Exchanged between libraries as this exact 488-byte record (no pointers, all 4-byte fields).
struct kvworldtyp {
    vct3 eye;               // 0
    vct3 lookAt;            // 12: moved along the line of sight to the viewing distance
    vct3 up;                // 24
    kvmat44 wcToDc;         // 36
    kvmat44 dcToWc;         // 100
    kvmat44 wcToNpc;        // 164
    kvmat44 wcToNpcNoFront; // 228: perspective: front plane moved next to the eye
    kvmat44 npcToDc;        // 292
    kvmat44 npcToWc;        // 356
    float dist;             // 420: eye to view plane, where the window is measured
    float front;            // 424
    float back;             // 428
    float umin, umax;       // 432, 436
    float vmin, vmax;       // 440, 444
    int32_t vpX, vpY;       // 448, 452
    int32_t vpW, vpH;       // 456, 460
    int32_t yUp;            // 464: 0 = device y grows downwards
    int32_t projFlags;      // 468
    int32_t oblique;        // 472
    vct3 projDir;           // 476
};
static_assert(sizeof(kvworldtyp) == 488);
static_assert(offsetof(kvworldtyp, dist) == 420 && offsetof(kvworldtyp, vpX) == 448 &&
              offsetof(kvworldtyp, projDir) == 476);
constexpr size_t kvWorldBytes = 488;

// Output of the device mappings.
struct kvdcpnttyp { float x, y, z, w; };

KV_API int kvSetWorld(kvworldtyp* world);
KV_API int kvNewWorld(kvworldtyp* templ, kvworldtyp** out);
KV_API int kvChangeWorld(kvworldtyp* templ, kvworldtyp* existing);
KV_API int kvDelWorld(kvworldtyp** world);
KV_API int kvGetObjToObjTraf(const vct3* src, const vct3* dst, int count, kvmat44 out);

KV_API void MCtoNPC(const vct3* p, float out[4], const kvmat44 m);
KV_API int MCtoDC(const vct3* p, kvdcpnttyp* out, const kvmat44 m);
KV_API int MCtoDC2(const vct3* p, kvdcpnttyp* out, const kvmat44 m);
KV_API int MCtoDC3(const vct3* p, kvdcpnttyp* out, const kvmat44 m);
KV_API int DC3toMC(const vct3* p, vct3* out, const kvmat44 m);
KV_API int NPCtoDC(const float in[4], kvdcpnttyp* out, const kvmat44 m);
KV_API int NPCtoDC2(const float in[4], kvdcpnttyp* out, const kvmat44 m);
KV_API int NPCtoDCSelf(float p[4], const kvmat44 m);
KV_API int IsFrontFace(const vct3* n, float d, const kvmat44 m);

// Engine-internal (C++ linkage: UnionRect overloads the Windows function of that name).
int kvMakeRectWorld(const kvworldtyp* src, const recttyp* rect, kvworldtyp* dst);
int kvSetWorldWindow(kvworldtyp* world, float cu, float cv, float width);
void ResetDCExtent();
void GetDCExtentRect(const kvworldtyp* world, recttyp* out);
void UnionRect(const recttyp* add, recttyp* acc);

// The stored/exchanged byte form (little-endian, field by field).
void kvWorldToBytes(const kvworldtyp& w, uint8_t out[kvWorldBytes]);
// False (and w untouched) when fewer than kvWorldBytes bytes are given.
bool kvWorldFromBytes(const uint8_t* in, size_t size, kvworldtyp& w);
