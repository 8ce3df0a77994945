// Internal interface of the engine core: allocation, lights, material preparation, snap
// objects and the helpers the object, instance and line-object code share.
#pragma once
#include <cstddef>
#include <cstdint>

#include "OvVisu.h"
#include "kvobj.h"
#include "kvsnap.h"

// ---- allocation -------------------------------------------------------------------------
// Zero-filled engine allocation, released with free(); reports a failure in the error list.
void* kvAllocZeroed(const char* file, int line, size_t bytes, const char* type, int count,
                    const char* item, int size);
template <class T> T* kvNew(size_t count = 1) {
    return static_cast<T*>(kvAllocZeroed("???", 99999, sizeof(T) * count, "", 0, "", 0));
}
int kvCopyText(char** dest, const char* text);
// Debug lines of the engine: prints nothing, as before.
int kvDebugPrint(const char* format, ...);

// ---- lights -----------------------------------------------------------------------------
using kvLsCallback = int (*)(lstyp* ls);

// A light source; the switch state is the first field (writing it switches the light).
struct lstyp {
    int32_t on;
    int32_t positional;
    vct3 pos;            // position, or for a directional light the unit direction to it
    float colour[3];
    int32_t castsShadow;
    int32_t creatorValue;
    float softRadius;
    int32_t softFlag;
    float rangeX, k, c;  // attenuation: factor k * d^2 + c
    kviobjtyp* owner;
    int32_t* roomNos;    // pair of room numbers of a room member's lamp (owned by the light)
    kvLsCallback makeCb;
    kvLsCallback destroyCb;
    kvLsCallback condCb;
    lstyp* next;
    lstyp* nextActive;
};

int ShadeLightCreate(int on, int positional, const vct3* pos, const float colour[3], int castsShadow,
                 int creatorValue, float softRadius, int softFlag, lstyp** out, kviobjtyp* owner);
// Sets the light's falloff and the attenuation derived from it.
void ShadeLightSetRange(lstyp* ls, float x);
void kvMarkLightsChanged();
bool kvLightsChanged();
lstyp* kvFirstLs();
lstyp* kvActiveLs();
void ShadeChainRebuild(int force, int skipConditional);
float kvGlobalIntensity();
// While a ray trace runs the lights are read by its threads: light exports change nothing.
bool kvRayTraceBusy();
const float* kvAmbientLight();

// ---- material preparation ---------------------------------------------------------------
void kvMatDeriveSpecular(float Oe, float* e1, float* e2, float* e3);
// texCount bounds the texture index into texs (texs may be null).
void ShadeMaterialDerive(const matTyp* m, kvtextyp* tex, kvpreparedmattyp* pm);
int ShadeMaterialsBuild(uint32_t count, kvtextyp** texs, uint32_t texCount, const matTyp* mats,
                     kvpreparedmattyp** out);
void ShadeMaterialsDerive(uint32_t count, kvtextyp** texs, uint32_t texCount,
                             kvpreparedmattyp* pms);
int PrepareIObjMaterial(kviobjtyp* iobj, const matTyp* m, uint32_t n);
// The material a prepared material was made from.
void kvMatFromPrepared(const kvpreparedmattyp* pm, matTyp* out);
// Recomputes every prepared material of every instance (after a lighting change).
void ShadeMaterialsDeriveAll();

// ---- snap objects (the parts the core needs) ---------------------------------------------
int kvUpdateIObjSnapObj(kviobjtyp* iobj);

// ---- objects and instances --------------------------------------------------------------
kvobjtyp* kvFirstObj();
kvobjtyp* kvLastObj();
int ConnectToObjList(kvobjtyp* obj);
// Replaces old by repl in the global object list (repl takes old's links).
void kvReplaceInObjList(kvobjtyp* old, kvobjtyp* repl);
bool kvObjHasFaces(const kvobjtyp* obj);
void kvFreeObjAnims(kvobjtyp* obj);
int kvCmpIObjDrawOrder(const kviobjtyp* a, const kviobjtyp* b);

// ---- levels of detail -------------------------------------------------------------------
int kvRemoveLodNode(kvlodnodetyp** head, const void* other, uint32_t* owned);
bool kvObjLodsUsed();
bool kvIObjLodsUsed();

// ---- line objects -----------------------------------------------------------------------
int AppendLineObjNode(kvlineobjtyp* lo, kvobjtyp* obj, uint32_t owned, uint32_t instMats);
void kvRefreshLineObjMats(kvlineobjtyp* lo);
void kvFreeLineObj(kvlineobjtyp* lo);
void AddLineObjsToBox(const kvlinenodetyp* first, const kvmat44 m, vct3* bmin, vct3* bmax);

// ---- making objects usable --------------------------------------------------------------
void CalcAreaNormal(const kvobjtyp* obj, const kvareatyp* a, vct3* n, float* d);
float AreaSizeMeasure(const kvpnttyp* pnts, const kvareatyp* a);
void SortSubObjsAndAreas(kvobjtyp* obj);
int kvCmpFacesBySize(const kvpnttyp* pnts, const kvareatyp* a, const kvareatyp* b);
int kvCmpSubObjsByVolume(const kvsubobjtyp* a, const kvsubobjtyp* b);

// ---- rooms ------------------------------------------------------------------------------
int MakeRoomInfo(kviobjtyp* iobj);
int FreeRoomInfo(kviobjtyp* iobj);

// ---- point welding ----------------------------------------------------------------------
void WeldSubObjPoints(kvobjtyp* obj);
int ComparePointsPosUV(const kvpnttyp* a, const kvpnttyp* b);
void DropUnusedPoints(kvobjtyp* obj);

// ---- animations of objects (bridge to the animation code) ------------------------------
kvsimpleanimtyp* kvAnimAt(kvobjtyp* obj, uint32_t n);
// Animation matrix of anim at time t; false leaves m alone.
bool kvAnimTraf(kvsimpleanimtyp* anim, float t, kvmat44 m);
// Applies an instance's assignment to its object's animations (placement step 2).
void kvApplyAssignment(kvobjtyp* obj, kvsubanimtyp* assign);
// The assignment's time span, its flags and (flag 0x4) its animated sub-object range.
struct kvAssignInfo {
    float start, end;
    uint32_t flags;
    int32_t firstAnim, animCnt, firstSub, subCnt;
};
kvAssignInfo kvAssignmentInfo(const kvsubanimtyp* assign);

// ---- projection of boxes ----------------------------------------------------------------
void ProjectBoxToRect(const vct3* bmin, const vct3* bmax, const kvmat44 wcToNpc,
                      const kvworldtyp* world, recttyp* out);

// ---- room callbacks ---------------------------------------------------------------------
void kvInstallRoomCallbacks(kviobjtyp* iobj);
kvCollectPortalsFn kvRoomCollectPortals();
kvIObjVisibleFn kvRoomIObjVisible();
kvEnterPortalFn kvRoomEnterPortal();
kvSetCurrentRoomFn kvRoomSetCurrent();
int kvLsInCurrentRooms(lstyp* ls);

// ---- outlines and wire callback ---------------------------------------------------------
int kvCollectObjConturs(kvobjtyp* obj, kvconturstyp* out, int* totalPoints, const vct3* pointLimit,
                        int* contourCount);
kvWireCallback kvGetWireCallback();

// ---- library entry ------------------------------------------------------------------------
// Non-zero when the processor reports MMX (CPUID 1, EDX bit 23).
int kvMMXInUse();
