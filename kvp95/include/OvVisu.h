// OvVisu.h: the flat interface of the 3D engine core, OvVisu.dll.
// Engine functions return 1 for success and 0 for failure or refusal; results go through
// out pointers; delete functions take a pointer to the handle, clear it and succeed for a
// null handle. The records are described in the engine headers included below.
#pragma once
#include <cstdint>

#include "kvapi.h"

#include "kvmath.h"
#include "kvobj.h"
#include "kvlineobj.h"
#include "kvworld.h"
#include "kverror.h"
#include "kvanim.h"
#include "kvterrain.h"
#include "kvsnap.h"
#include "kvsunmodel.h"
#include "kvclip.h"

// ---- library entry, version and entry points kept for older callers ----------------------
OVVISU_API int kvGetDLLVersion(int* major, int* minor);
// Whether the processor offers MMX, and the switch of the rasteriser's MMX span routines.
OVVISU_API int CanMMX(void);
OVVISU_API int UseMMX(int flag);
OVVISU_API int kvMakeDitherCLUT(uint8_t* table);
OVVISU_API int kvDelDitherCLUT(void);
OVVISU_API int kvSetMat(void);
OVVISU_API int kvOpenHeapFile(void);
OVVISU_API int kvCloseHeapFile(void);
using PFN_kvGetDLLVersion = int (*)(int*, int*);
using PFN_kvMakeDitherCLUT = int (*)(uint8_t*);

// ---- objects, instances and instance lists -----------------------------------------------
OVVISU_API int kvMakeGeneralIObj(kvobjtyp* obj, uint32_t user, kvtextyp** texs,
                                 uint32_t lampSwitch, const kvmat44 m, kviobjtyp** out);
OVVISU_API int kvMakeIObj(kvobjtyp* obj, uint32_t user, kvtextyp** texs, int32_t room1,
                          int32_t room2, uint32_t lampSwitch, int32_t roomFlag, const kvmat44 m,
                          kviobjtyp** out);
OVVISU_API int kvDelIObj(kviobjtyp** iobj, uint32_t* remaining);
OVVISU_API int kvDelObj(kvobjtyp** obj);
OVVISU_API int kvMakeIObjList(uint32_t n, kviobjtyp** iobjs, kvIObjList* out);
OVVISU_API int kvCopyAndSortIObjList(kvIObjList list, kvIObjList* out);
OVVISU_API int kvInsertInIObjList(kviobjtyp* iobj, int count, kvIObjList list);
OVVISU_API int kvDelIObjList(kvIObjList* list);
OVVISU_API int kvGetObjFromIObj(kviobjtyp* iobj, kvobjtyp** out);

// ---- making an object usable -------------------------------------------------------------
// Stretch record: plane a, b, c, d; offset dx, dy, dz; texture offset du, dv.
OVVISU_API int kvMakeUsableObj(kvobjtyp** obj, uint32_t* size, int smoothGroups, float angle,
                               int merge, int noSort, int perSubObj, uint32_t extraUVCount,
                               const float* extraUV, uint32_t stretchCount,
                               const float* stretch, int connect);

// ---- placement, time and extents ---------------------------------------------------------
OVVISU_API int kvGeneralSetPosAndTimeOfIObj(kviobjtyp* iobj, const kvmat44 m, float t);
OVVISU_API int kvGeneralSetTimeOfIObj(kviobjtyp* iobj, float t);
OVVISU_API int kvSetPosAndTimeOfIObj(kviobjtyp* iobj, int32_t room1, int32_t room2,
                                     const kvmat44 m, float t);
OVVISU_API int kvSetPosOfIObj(kviobjtyp* iobj, int32_t room1, int32_t room2, const kvmat44 m);
OVVISU_API int kvExtSetPosAndTimeOfIObj(kviobjtyp* iobj, int32_t room1, int32_t room2,
                                        const float plane1[4], const float plane2[4],
                                        const kvmat44 m, float t);
OVVISU_API int kvExtSetPosOfIObj(kviobjtyp* iobj, int32_t room1, int32_t room2,
                                 const float plane1[4], const float plane2[4], const kvmat44 m);
OVVISU_API int kvGetIObjBBox(kviobjtyp* iobj, vct3* bmin, vct3* bmax);
OVVISU_API int kvGetIObjUseRec(kvdrawtyp* req);
OVVISU_API int kvGetBiggestSubObAnimTraf(kviobjtyp* iobj, kvmat44 out);

// ---- materials, textures and names by index -----------------------------------------------
OVVISU_API int kvGetObjMCnt(kvobjtyp* obj, uint32_t* count);
OVVISU_API int kvGetObjMat(kvobjtyp* obj, uint32_t n, matTyp* out);
OVVISU_API int kvSetObjMat(matTyp* m, kvobjtyp* obj, uint32_t n, matTyp* old);
OVVISU_API int kvSetObjInds(kvobjtyp* obj, const matTyp* m, uint16_t matIndex, int16_t texIndex);
OVVISU_API int kvGetSubObCnt(kvobjtyp* obj, uint32_t* count);
OVVISU_API int kvGetSubObName(kvobjtyp* obj, uint32_t n, const char* lang, char** out);
OVVISU_API int kvSetSubObName(kvobjtyp* obj, uint32_t n, const char* lang, const char* text);
OVVISU_API int kvGetObjURL(kvobjtyp* obj, uint32_t n, const char* lang, char** out);
OVVISU_API int kvFreeGotSubName(char** text);
OVVISU_API int kvFreeGotURL(char** text);
OVVISU_API int kvGetSubObUsedMatsAndTexs(kvobjtyp* obj, uint32_t n, uint8_t* matMarks,
                                         uint8_t* texMarks);
OVVISU_API int kvGetIObjMaterialByIndex(kviobjtyp* iobj, uint32_t n, matTyp* out);
OVVISU_API int kvSetIObjMat(matTyp* m, kviobjtyp* iobj, uint32_t n, matTyp* old);
OVVISU_API int kvSetIObjMaterialByIndex(kviobjtyp* iobj, uint32_t n, const matTyp* m);
OVVISU_API int kvSetIObjFirstCol(kviobjtyp* iobj, float r, float g, float b, float alpha);
OVVISU_API int kvSetTexsOfIObj(kviobjtyp* iobj, kvtextyp** texs);
OVVISU_API int kvReplaceTexOfIObj(kvtextyp* oldTex, kvtextyp* newTex, kviobjtyp* iobj);
OVVISU_API int kvReplaceTexOfIObjByIndex(uint32_t index, kvtextyp* tex, kviobjtyp* iobj);
OVVISU_API int kvSetIObjHighLightedSubObNumber(kviobjtyp* iobj, int32_t n);
// The stored 64-byte form of a material (little-endian).
OVVISU_API int kvMatToBytes(const matTyp* m, uint8_t* out, uint32_t size);
OVVISU_API int kvMatFromBytes(const uint8_t* in, uint32_t size, matTyp* m);

// ---- levels of detail and lamps ------------------------------------------------------------
OVVISU_API int kvAddObjLOD(kvobjtyp* obj, kvobjtyp* lod, float dist, uint32_t owned);
OVVISU_API int kvAddIObjLOD(kviobjtyp* iobj, kviobjtyp* lod, float dist, uint32_t owned);
OVVISU_API int kvDelObjLOD(kvobjtyp* obj, kvobjtyp* lod, uint32_t* owned);
OVVISU_API int kvDelIObjLOD(kviobjtyp* iobj, kviobjtyp* lod, uint32_t* owned);
OVVISU_API int kvGetSpecialLodLevel(int32_t* level);
OVVISU_API int kvSetSpecialLodLevel(int32_t level);
OVVISU_API int kvDelObjLamp(kvobjtyp* obj, uint32_t n);
OVVISU_API int kvSwitchIObjLs(kviobjtyp* iobj, int32_t state);

// ---- lights --------------------------------------------------------------------------------
// kind 0 directional (posdir is the direction the light shines in), else positional.
OVVISU_API int kvAddLs(int kind, const vct3* posdir, const vct3* col, int shadow, lstyp** out);
OVVISU_API int kvAddLsExt(int kind, const vct3* posdir, const vct3* col, int shadow,
                          int lmsamples, float radius, lstyp** out);
OVVISU_API int kvAddLsExt2(int kind, const vct3* posdir, const vct3* col, int shadow,
                           int lmsamples, float radius, int soft, lstyp** out);
OVVISU_API int kvChangeLs(lstyp* ls, const vct3* posdir, const vct3* col, int shadow);
OVVISU_API int kvGetLs(lstyp* ls, int* kind, vct3* posdir, vct3* col, int* shadow);
OVVISU_API int kvDeleteLs(lstyp** ls);
OVVISU_API int kvSetGlobalIntensity(float intensity);
OVVISU_API void kvDefineAmbLs(const float colour[3]);
OVVISU_API int kvChangeLsLightMapInfo(lstyp* ls, int lmsamples, float radius);
OVVISU_API int kvChangeLsShadowInfo(lstyp* ls, int soft);
OVVISU_API int kvGetLsLightMapInfo(lstyp* ls, int* lmsamples, float* radius);
OVVISU_API int kvGetLsShadowInfo(lstyp* ls, int* soft);
// Whether an instance casts shadows (its no-shadow flag).
OVVISU_API int kvGetIObjShadowing(kviobjtyp* io, int* casts);
OVVISU_API int kvSetIObjShadowing(kviobjtyp* io, int casts);
// The lamp lights of an instance: read from its first one, set on all of them (falloff held
// to 0 .. 1, the attenuation derived from it).
OVVISU_API int kvGetLsPropOfIObj(vct3* col, kviobjtyp* io, float* falloff, int* shadow);
OVVISU_API int kvGetLsPropOfIObjExt(vct3* col, kviobjtyp* io, float* falloff, int* shadow,
                                    int* lmsamples, float* radius);
OVVISU_API int kvGetLsPropOfIObjExt2(vct3* col, kviobjtyp* io, float* falloff, int* shadow,
                                     int* lmsamples, float* radius, int* soft);
OVVISU_API int kvSetLsPropOfIObj(const vct3* col, kviobjtyp* io, float falloff, int shadow);
OVVISU_API int kvSetLsPropOfIObjExt(const vct3* col, kviobjtyp* io, float falloff, int shadow,
                                    int lmsamples, float radius);
OVVISU_API int kvSetLsPropOfIObjExt2(const vct3* col, kviobjtyp* io, float falloff, int shadow,
                                     int lmsamples, float radius, int soft);

// ---- line objects --------------------------------------------------------------------------
OVVISU_API int kvBeginLineObj(uint32_t texCnt, kvtextyp** texs, uint32_t matCnt,
                              const matTyp* mats, uint32_t mode, kvlineobjtyp** out);
OVVISU_API int kvBeginLineObjExt(uint32_t texCnt, kvtextyp** texs, uint32_t matCnt,
                                 const matTyp* mats, uint32_t mode, kvlineobjtyp** out);
OVVISU_API int kvLineObjAddPolyLine(kvlineobjtyp* lo, uint32_t n, const kvlinepnttyp* pnts,
                                    uint32_t closed, uint32_t matIndex, uint32_t texIndex);
OVVISU_API int kvEndLineObj(kvlineobjtyp** lo, kvlineobjtyp** out);
OVVISU_API int kvMakeObjFromLineObj(kvlineobjtyp* lo, kvobjtyp** out, uint32_t owned,
                                    kvobjinfotyp* info);
OVVISU_API int kvConnectLineObjToObj(kvlineobjtyp* lo, kvobjtyp* obj, uint32_t instMats,
                                     uint32_t owned);
OVVISU_API int kvDisConnectLineObjFromObj(kvlineobjtyp* lo, kvobjtyp* obj);
OVVISU_API int kvDelLineObj(kvlineobjtyp** lo, uint32_t* useCnt);
OVVISU_API int kvEnableIObjLineObjDrawing(kviobjtyp* iobj, int drawFaces, int drawLineObjs);
OVVISU_API int kvSetLineObjMat(const matTyp* m, kvlineobjtyp* lo, uint32_t n, matTyp* old);
OVVISU_API int kvSetTexsOfLineObj(kvlineobjtyp* lo, kvtextyp** texs);
OVVISU_API int kvReplaceTexOfLineObjByIndex(uint32_t index, kvtextyp* tex, kvlineobjtyp* lo);

// ---- comparison, texture-coordinate callback, outlines and small services -------------------
// Contours: count, one pointer per contour to its first point (the first owns the block),
// one point count per contour.
struct kvconturstyp {
    uint32_t count;
    vct3** conturs;
    uint32_t* counts;
};
using kvUVCallback = int (*)(uint32_t user, uint32_t face, uint32_t tag, int done,
                             const float pos[3], float* u, float* v);
using kvWireCallback = int (*)(const int32_t* points, int32_t count);
using kvRtPrepareFn = int (*)(uint32_t user, kviobjtyp* iobj);
OVVISU_API int kvCmpObjWithIObjL(kvobjtyp* obj, kvIObjList list, int* equal, kvmat44 out);
OVVISU_API int kvCalcXYZUVFromXYZUVOfObj(kvobjtyp* obj, uint32_t user, kvUVCallback cb);
OVVISU_API int kvGetObjConturs(kvobjtyp* obj, kvconturstyp* out);
OVVISU_API int kvFreeObjConturs(kvconturstyp* c);
OVVISU_API int kvGetObjAreas(kvobjtyp* obj, uint32_t* count, kvpolholtyp** out);
OVVISU_API int kvGetAutoAnimNo(kviobjtyp* iobj, uint32_t n, int32_t* number);
OVVISU_API int kvDefineAnalyticRaytraceFunction(kviobjtyp* iobj, kvRtPrepareFn prepare,
                                                void* intersect, uint32_t user);
OVVISU_API int kvDefineDISP_CALLBACWIREFunc(kvWireCallback fn);
OVVISU_API int RefractDir(const vct3* in, const vct3* n, float nIn, float nOut, vct3* out);
OVVISU_API int GetObjCnts(kvobjtyp* obj, int* vertices, int* triangles, int* quads,
                          int* twoSidedTriangles, int* twoSidedQuads);

// ---- room membership -----------------------------------------------------------------------
OVVISU_API int kvGetIObjRoomNos(kviobjtyp* iobj, int32_t* room1, int32_t* room2);
#include "kvlinedraw.h"
#include "kvanim.h"
#include "kvterrain.h"
#include "kvexport.h"
#include "kvraytrace.h"
