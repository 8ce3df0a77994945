// The engine's object, instance, material, light-object and line-object records.
//
// Objects (kvobjtyp) hold geometry; instances (kviobjtyp) place an object in the scene.
// These are in-memory records of this process: pointers are real pointers. matTyp is the one
// record here that crosses libraries and goes into files; it has no pointers and its stored
// 64-byte form is written and read by kvMatToBytes / kvMatFromBytes.
// Engine records are allocated zero-filled (kvAllocZeroed) and released with free().
#pragma once
#include <cstddef>
#include <cstdint>

#include "kvmath.h"
#include "kvmattyp.h"

struct kvobjtyp;
struct kviobjtyp;
struct kvworldtyp;
struct kvsimpleanimtyp;
struct kvsubanimtyp;
struct kvsnapobjtyp;
struct kvlineobjtyp;
struct kvlightmaptyp;
struct lstyp;
struct kvdrawtyp;

// The rasteriser's texture record, as far as the engine core reads it: the average colour
// and the flag word after it (set: a replacing texture shows white as its base colour).
struct kvtextyp {
    float colour[3];
    uint32_t flags;
};

// The stored size of a material record (kvmattyp.h).
constexpr size_t kMatTypBytes = 64;

// Material Bits.
constexpr uint32_t kMatTextured = 0x01;
constexpr uint32_t kMatFaceFlag10 = 0x02;
constexpr uint32_t kMatTexMultiplies = 0x08;
constexpr uint32_t kMatTwoSided = 0x10;
constexpr uint32_t kMatFaceFlag400 = 0x20;
constexpr uint32_t kMatBitsMarker = 0xAFFE0000u;  // upper 16 bits: an explicit Bits update

// One prepared material per material per instance: the lit colour terms drawing reads.
struct kvpreparedmattyp {
    float ambient[3];
    float diffuse1[3];
    float diffuse2[3];
    float specularTerm[3];
    float diffuse[3];        // diffuse colour
    float specular[3];       // specular colour
    float texFactor[3];
    float alpha;
    float ka, kd, ks;
    float Oe;
    float e1, e2, e3;
    int32_t texIndex;
    uint32_t Bits;
    uint32_t reserved;
};

struct kvnormtyp {
    vct3 n;          // unit normal
    vct3 t;          // transformed copy
    uint32_t reserved;
    uint32_t flags;  // bit 0: transformed copy valid
};

// Point flags.
constexpr uint32_t kPntWorldValid = 0x0001;
constexpr uint32_t kPntDeviceValid = 0x0002;
constexpr uint32_t kPntMultiMaterial = 0x0020;
constexpr uint32_t kPntSmoothAndCrease = 0x0040;
constexpr uint32_t kPntMark80 = 0x0080;
constexpr uint32_t kPntMark100 = 0x0100;
constexpr uint32_t kPntOnlyCrease = 0x2000;

struct kvpnttyp {
    // The colour the lighting gives the point for the rasteriser; identification drawing puts
    // a raw 32-bit value into the first slot instead.
    union {
        float rgb[3];
        uint32_t work[3];
    };
    float u;
    vct3 p;           // model position
    float v;
    vct3 wc;          // cached world position (flag 0x0001)
    kvnormtyp* vnorm; // shared vertex normal or null
    float dc[4];      // cached device position (flag 0x0002)
    float u0, v0;     // texture coordinates before per-frame mapping
    uint32_t flags;
    uint32_t scratch; // new point index during removal of unused points
};

// Face flags.
constexpr uint16_t kAreaQuad = 0x0001;
constexpr uint16_t kAreaSmooth = 0x0002;
constexpr uint16_t kAreaTextured = 0x0004;
constexpr uint16_t kAreaMatBit02 = 0x0010;
constexpr uint16_t kAreaEdge0Visible = 0x0020;  // << k for edge k
constexpr uint16_t kAreaTwoSided = 0x0200;
constexpr uint16_t kAreaMatBit20 = 0x0400;
constexpr uint16_t kAreaMarked = 0x0800;
constexpr uint16_t kAreaWork1000 = 0x1000;
constexpr uint16_t kAreaWork2000 = 0x2000;

// A face ("area"): a triangle (p[3] a copy of p[2]) or a quad.
struct kvareatyp {
    uint32_t p[4];
    uint32_t nb[4];     // neighbour across edge k (from p[k] to p[k+1]); own index: none
    kvnormtyp* norm;
    float d;            // plane value: normal . p0
    uint32_t tag;
    uint32_t subObj;
    uint32_t reserved[2];
    uint16_t reserved16;
    uint16_t matIndex;
    int16_t texIndex;
    uint16_t flags;
};

// Sub-object flags.
constexpr uint32_t kSubLampPart = 0x01;
constexpr uint32_t kSubSmoothGroups = 0x02;
constexpr uint32_t kSubTransparent = 0x04;
constexpr uint32_t kSubPlanar = 0x10;
constexpr uint32_t kSubKeepBack = 0x20;
constexpr uint32_t kSubMarkedFaces = 0x40;

struct kvsubobjtyp {
    float plane[4];
    float box[6];       // min x, y, z, max x, y, z
    uint32_t pntCnt;
    uint32_t areaCnt;
    uint32_t flags;
    kvpnttyp* pnts;
    kvareatyp* areas;
    uint32_t id;
    kvlightmaptyp* lightMap;  // null: not lit by a light map
};

struct kvlamptyp {
    float colour[3];
    vct3 pos;
};

struct kvlodnodetyp {
    void* other;        // kvobjtyp* in object lists, kviobjtyp* in instance lists
    float dist;
    uint32_t owned;
    kvlodnodetyp* next;
};

struct kvlinenodetyp {
    kvlineobjtyp* lineObj;
    uint32_t owned;
    uint32_t instMats;
    kvlinenodetyp* next;
};

struct kvobjtyp {
    vct3 bmin, bmax;
    uint32_t flags;
    uint32_t vnormCnt, fnormCnt, pntCnt, areaCnt, matCnt, texCnt, lampCnt, subObjCnt;
    kvsubobjtyp* subObjs;
    kvsnapobjtyp* snapObj;
    float animFrameRate;
    uint32_t animCnt;
    uint32_t subAnimCnt;
    uint32_t* animNos;
    kvsubanimtyp* subAnims;
    kvsimpleanimtyp* anims;
    char* subObjNames;
    uint32_t subObjNamesLen;
    char* urls;
    uint32_t urlsLen;
    int32_t* subObjExtra;
    kvnormtyp* vnorms;
    kvnormtyp* fnorms;
    kvpnttyp* pnts;
    kvareatyp* areas;
    matTyp* mats;
    kvlamptyp* lamps;
    char* texNames;
    kvlodnodetyp* lods;
    int32_t lastLod;
    uint32_t iobjCnt;
    kviobjtyp* firstIObj;
    kviobjtyp* lastIObj;
    kviobjtyp* pntCacheOwner;
    kviobjtyp* vnormCacheOwner;
    kviobjtyp* fnormCacheOwner;
    kvlinenodetyp* lineObjs;
    uint32_t bboxClass;
    uint32_t crossedPlanes;
    void* rtRecs;
    uint32_t rtRecCnt;
    kvobjtyp* prev;
    kvobjtyp* next;
};

struct kvsubanimstatetyp {
    kvmat44 m;          // animation matrix x position matrix
    kvmat44 inv;
    kvmat44 anim;       // animation matrix at the current time
    kvsimpleanimtyp* sanim;
};

// Room callbacks of an instance, in slot order.
using kvCollectPortalsFn = int (*)(kvdrawtyp* req);
using kvIObjVisibleFn = int (*)(kvdrawtyp* req, kviobjtyp* other, int* yes);
using kvEnterPortalFn = int (*)(kvdrawtyp* req, kviobjtyp* other, int* yes, int* again);
using kvSetCurrentRoomFn = int (*)(kviobjtyp* iobj, int* lightsChanged);
using kvMakeRoomInfoFn = int (*)(kviobjtyp* iobj);
using kvFreeRoomInfoFn = int (*)(kviobjtyp* iobj);

struct kvroominfotyp;

// Instance flags.
constexpr uint32_t kIObjMoved = 0x0001;
constexpr uint32_t kIObjInverseValid = 0x0002;
constexpr uint32_t kIObjNoShadow = 0x0010;
constexpr uint32_t kIObjOnlySelectedSub = 0x0020;
constexpr uint32_t kIObjCullPlanar = 0x0040;
constexpr uint32_t kIObjNoLineObjs = 0x0080;
constexpr uint32_t kIObjNoFaces = 0x0100;

struct kviobjtyp {
    kvmat44 pos;
    uint32_t user;
    uint32_t reserved;
    kvobjtyp* obj;
    kvtextyp** texs;
    kviobjtyp* prev;
    kviobjtyp* next;
    uint32_t lampSwitch;
    lstyp** lamps;
    kvpreparedmattyp* pmats;
    kvsubanimstatetyp* animStates;
    kvsubanimtyp* animAssign;
    float time;
    float animTime;
    void* rtIntersect;       // the ray tracer's intersection function for this instance
    int (*rtPrepare)(uint32_t user, kviobjtyp* iobj);
    uint32_t rtUser;
    uint32_t rtIndex;        // position in the ray tracer's scene table (item ids)
    kvsnapobjtyp* snapObj;
    kvmat44 inv;
    kvmat44 mcToNpc;
    kvmat44 mcToDc;
    kvmat44 npcToMc;
    float wbox[6];      // world box min x, y, z, max x, y, z
    uint32_t flags;
    uint32_t visitDepth;
    uint32_t selSubId;
    kvCollectPortalsFn collectPortals;
    kvIObjVisibleFn iobjVisible;
    kvEnterPortalFn enterPortal;
    kvSetCurrentRoomFn setCurrentRoom;
    kvMakeRoomInfoFn makeRoomInfo;
    kvFreeRoomInfoFn freeRoomInfo;
    kvroominfotyp* roomInfo;
    int32_t highlightSub;
    kvlodnodetyp* lods;
};

// A null-terminated array of instance pointers, owned by whoever made it.
typedef kviobjtyp** kvIObjList;

// Device rectangle: x, y, width, height.
struct recttyp {
    int32_t x, y, w, h;
};

// The draw request (fields the core reads and writes; the drawing modes are the drawer's).
struct kvdrawtyp {
    kviobjtyp* iobj;     // for kvDrawLineObj: the line object
    kvworldtyp* world;
    void* buf;           // RamStruct*
    uint32_t mode;
    uint32_t maxFaces;
    recttyp rect;
    void* hdc;           // HDC
    void* pen;           // LOGPEN*
};
