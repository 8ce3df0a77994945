// Room-and-holes exports: the DXF face writer, the VRML scene builder and the small helpers
// of the ray-tracer export. Numbers in both files are written with a decimal point whatever
// the C library's locale.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "kvmath.h"
#include "kvobj.h"

// The DXF file of 3D faces: rooms on layers "R_...", holes on "O_...". 1, or 0 when the
// path is null or the file cannot be created or written.
KV_API int kvDDDxfExportRoomAndHoles(kvIObjList rooms, kvIObjList holes, const char* path);
// The VRML 2.0 scene of both lists (textures on when the request's mode is 2 or 3); the
// scene writer's result.
KV_API int kvExportRoomAndHoles(kvdrawtyp* ctx, kvIObjList rooms, kvIObjList holes, int32_t value,
                                void* callback, const char* path);

// The GAMMA TGF scene of both lists: flags 0x01 the parameter text file, 0x03 also the texture
// pictures in a folder beside the scene. 1, also for two empty lists (nothing written).
KV_API int kvDDTgfExportRoomAndHoles(kvworldtyp* world, kvIObjList rooms, kvIObjList holes, const char* path,
                                     uint32_t flags);

// A number with six decimals and a point whatever the locale (the "%lf" of the text formats).
std::string kvFixed6(double v);

// ---- DXF face writer ---------------------------------------------------------------------
int kvDxfOpen(const char* path, FILE** out);
// p4 null: a triangle (its third corner is written twice). Points are three floats each.
int kvDxfFace(FILE* f, const char* layer, const float* p1, const float* p2, const float* p3,
              const float* p4);
int kvDxfClose(FILE** f);

// ---- VRML scene builder -----------------------------------------------------------------
// Scene of lists B then A with the context's world as viewpoint; the context's ambient
// colour is the 0.34 grey (the draw request carries none). 1, or 0 when the file could not be
// written.
int kvVrmlRoomScene(kvdrawtyp* ctx, kvIObjList a, kvIObjList b, int withTextures,
                    const char* path, int version);
// A null or empty path writes "orvan.wrl" in the current folder.
int kvVrmlOpenScene(const char* path, float ex, float ey, float ez, float ax, float ay, float az,
                    float heading, float fov, int version);
int kvVrmlWriteObject(kviobjtyp* iobj, int withTextures);
int kvVrmlCloseScene();

// ---- ray-tracer export helpers ------------------------------------------------------------
// World-space normal at corner k of face f of obj (m maps model normals to world directions,
// as MCtoWCDir takes it); n is the face's flat normal in world directions.
void kvCornerNormal(const kvpnttyp* p, int k, const kvareatyp* f, const kvobjtyp* obj,
                    const kvmat44 m, const vct3* n, vct3* out);
void kvClampColour(float* colour);
// A chain of records linked by their first field; the value follows the link.
struct kvchainrectyp {
    kvchainrectyp* next;
    int32_t value;
};
// The value of the record n links on (0 when the chain ends before).
int32_t kvChainValue(const kvchainrectyp* rec, int n);
