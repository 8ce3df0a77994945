// 3D Studio scenes: the DDD scene that the 3DS reader builds from a ".3DS" or ".PRJ" file, its
// conversion into one engine object or into a list of objects with their keyframer hierarchy,
// the face orientation vote that repairs imported faces, and the 3DS writer.
//
// The DDD records are this process's own (real pointers). The records that other deliverables
// fill or read (options, vote options, object list entries, the material name table) keep the
// field order of their stored forms; the name table is a plain byte layout of 30-byte entries.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvobj.h"
#include "kvobjfile.h"

struct kvdddconvtyp;
struct kvdddplacetyp;

// One stored key header of a track.
struct kvdddkeytyp {
    uint32_t frame;
    uint16_t flags;     // bits 0..4: tension, continuity, bias, ease to, ease from present
    float tension, continuity, bias, easeTo, easeFrom;
};

// A keyframer track: keyCnt keys, each with 3 values (4 for rotation: angle, axis x, y, z).
struct kvdddtracktyp {
    int32_t keyCnt;
    int16_t flags;
    kvdddkeytyp* keys;
    float* vals;
};

struct kvdddgrouptyp {
    char name[17];
    uint16_t count;
    uint16_t* faces;
    kvdddgrouptyp* next;
};

struct kvdddmeshtyp {
    char name[11];
    int32_t noShadow;
    uint16_t pointCount;
    float* points;         // pointCount x (x, y, z)
    float* uv;             // pointCount x (u, v), or null
    float meshMatrix[12];  // X axis, Y axis, Z axis, origin
    uint16_t faceCount;
    uint16_t* faces;       // faceCount x (a, b, c, flags)
    uint32_t* smoothing;   // faceCount smoothing-group words, or null
    int16_t groupCount;
    kvdddgrouptyp* groups;
    kvdddconvtyp* conv;
    kvdddmeshtyp* next;
};

struct kvdddmattyp {
    char name[17];
    float diffuse[3];
    float specular[3];
    float shininess, shinStrength, transparency, selfIllumPct;
    int32_t twoSided;
    int32_t selfIllum;
    char texName[13];
    float texStrength;
    float texUScale, texVScale;
    float texUOffset, texVOffset, texAngle;
    char reflName[13];
    float reflStrength;
    float reflBlock[5];  // scale, offset and angle fields of the reflection map (no chunk fills them)
    char opacName[13];
    int32_t used;
    kvdddmattyp* next;
};

struct kvdddlighttyp {
    char name[11];
    float pos[3];
    float colour[3];
    float multiplier;
    int32_t off;
    float* spotTarget;   // 3 floats, spotlights only
    kvdddlighttyp* next;
};

struct kvdddnodetyp {
    char name[11];
    int16_t parent;
    float pivot[3];
    char instName[11];
    float firstPos[3];
    float firstRot[4];   // angle (radians), axis x, y, z
    float firstScale[3];
    kvdddtracktyp pos, rot, scale;
    int16_t id;
    kvdddnodetyp* next;
    int32_t used;
    kvdddplacetyp* placement;
};

struct kvdddspottyp {
    char name[11];
    int16_t parent;
    float firstPos[3];
    float firstColour[3];
    int16_t id;
    kvdddspottyp* next;
};

// The result of one face of the vote: visible pixel count and the shares of front and back.
struct kvvotetyp {
    int32_t n;
    float front, back;
};
static_assert(sizeof(kvvotetyp) == 12);

struct kvdddtyp {
    int32_t meshCount;
    kvdddmeshtyp* meshes;
    uint32_t matCount;
    kvdddmattyp* mats;
    int32_t lightCount;
    kvdddlighttyp* lights;
    int32_t nodeCount;
    kvdddnodetyp* nodes;
    int32_t spotNodeCount;
    kvdddspottyp* spotNodes;
    float masterScale;
    uint32_t firstFrame, lastFrame;
    kvvotetyp* votes;
    uint32_t voteCount;
    int32_t dropUnseen;
};

// One entry of the material name table: 30 bytes.
constexpr uint32_t kvDddMatNameBytes = 30;
struct kvdddmatnametyp {
    char name[17];
    char tex[13];
};
static_assert(sizeof(kvdddmatnametyp) == kvDddMatNameBytes);

// ---- conversion options -------------------------------------------------------------------
struct kvdddopttyp {
    float scale[3];
    uint32_t noHierarchy;
    int32_t twoSided;
    uint32_t projection;
    float uScale, vScale;
    uint32_t smoothing;
    float smoothAngle;
};
static_assert(sizeof(kvdddopttyp) == 40);

using kvVoteProgressFn = int (*)(float done);
using kvVoteShowFn = void (*)();

// The vote options (the 32-bit layout had the three pointers at 32, 36 and 40).
struct kvvoteopttyp {
    float azStart, azEnd, elStart, elEnd;
    int32_t azSteps, elSteps;
    int32_t dropUnseen;
    int32_t perInstance;
    kvVoteProgressFn progress;
    kvVoteShowFn show;
    void* frameBuffer;  // RamStruct with 4 bytes per pixel
};

// One placement of a mesh.
struct kvdddplacetyp {
    char name[22];
    kvmat44 m;
    kvdddmeshtyp* mesh;
    kvdddnodetyp* node;
    int32_t ownsObject;
    kvmat44 invMesh;
    kvmat44 scale;
    float pivot[3];
};

// The texture record of one material.
struct kvdddtextyp {
    int32_t flags;      // 1 textured, 2 opacity is the texture, 8 weak, 0x20 reflection map
    int32_t used;
    int32_t generate;
    uint16_t texNo;
    const char* external;
    char file[13];
    float m[6];
};

// The conversion record of one mesh (object list conversion).
struct kvdddconvtyp {
    kvobjtyp* obj;
    kvmat44 pre;
    char* lightNames;
    float ext[3];
    int32_t size;
    int32_t transparent;
    int32_t lightsMostlyOn;
    kvmat44 animPre;
    kvmat44 animPost;
    float pivot[3];
};

// One entry of the object list (the 32-bit layout was 132 bytes; pointers are 8 bytes here).
struct kvdddobjtyp {
    kvmat44 m;
    kvobjtyp* obj;
    uint32_t reserved;
    kvdddobjtyp* parent;
    float ext[3];
    char* name;
    char* lightNames;
    int32_t size;
    int32_t counts[5];
    int32_t transparent;
    int32_t lightsMostlyOn;
    int32_t nodeIndex;
};

// ---- reading ------------------------------------------------------------------------------
OVVISU_API int kvLoadDDD(const char* path, kvdddtyp** scene, int32_t* matCount,
                         kvdddmatnametyp** names);
OVVISU_API int kvFreeDDD(kvdddtyp** scene, kvdddmatnametyp** names);
// The same on a file already in memory (the file reader hands its buffer here).
int kvParseDDD(const uint8_t* data, size_t length, kvdddtyp** scene);

// ---- conversion ---------------------------------------------------------------------------
OVVISU_API int kvDDDtoObj(kvdddtyp* scene, kvdddopttyp* opt, kvvoteopttyp* vote,
                          kvobjfileinfotyp* info, kvobjtyp** obj, int32_t* size);
OVVISU_API int kvDDDtoObjList(kvdddtyp* scene, kvdddopttyp* opt, kvvoteopttyp* vote,
                              const int32_t* enable, const char* const* texNames, int32_t unused,
                              uint32_t* objCount, kvdddobjtyp** objs, uint32_t* animCount,
                              kvsimpleanimtyp** anims, float* firstFrame, float* lastFrame);
OVVISU_API int kvDDDtoObjList2(kvdddtyp* scene, kvdddopttyp* opt, kvvoteopttyp* vote,
                               const int32_t* enable, const char* const* texNames, int32_t unused,
                               uint32_t* objCount, kvdddobjtyp** objs, uint32_t* animCount,
                               kvsimpleanimtyp** anims, float* firstFrame, float* lastFrame,
                               int32_t centre);
OVVISU_API int kvFreeObjListMadeOfDDD(uint32_t* count, kvdddobjtyp** list);
OVVISU_API int kvFreeAnimListMadeOfDDD(uint32_t* count, kvsimpleanimtyp** list);

// Shared steps of both conversions.
int kvDDDPlaceMeshes(uint32_t noHierarchy, const float scale[3], kvdddmeshtyp* meshes,
                     int32_t meshCount, kvdddnodetyp* nodes, int32_t nodeCount,
                     int32_t* placeCount, kvdddplacetyp** places, int32_t* hierarchyUsed);
int kvDDDNodeMatrix(kvdddnodetyp* nodes, int32_t nodeCount, int16_t id, kvmat44 out);
void kvDDDMatToMat(const kvdddmattyp* dm, matTyp* m, int32_t twoSided);
int32_t kvDDDMatTexture(const kvdddmattyp* dm, const char* external, kvdddtextyp* rec,
                        int32_t generate, float uScale, float vScale);
void kvDDDProjectUV(kvpnttyp* p, uint32_t kind);
int kvDDDTrackToKeyPhrase(int32_t keyCnt, int16_t flags, const kvdddkeytyp* keys,
                          const float* vals, int rotation, kvkeyphrasetyp** out);
kvdddnodetyp* kvDDDFindNodeById(kvdddnodetyp* nodes, int32_t nodeCount, int16_t id);
kvdddmeshtyp* kvDDDFindMeshByName(kvdddmeshtyp* meshes, const char* name);
int32_t kvDDDFindMatIndex(const kvdddmattyp* mats, const char* name);

// ---- face orientation vote ----------------------------------------------------------------
OVVISU_API int kvVoteFaceSides(kviobjtyp** list, const int32_t* enable, kvvoteopttyp* opt,
                               kvvotetyp** results);
OVVISU_API int kvReapplyFaceVotes(kviobjtyp** list, int32_t dropUnseen, const kvvotetyp* results);
void kvVoteViewRotation(const kvvoteopttyp* opt, int32_t az, int32_t el, kvmat44 out);
// The applying step; results receive (n, front, back) per face before the decision.
void kvApplyFaceVotes(kviobjtyp** list, const kvvoteopttyp* opt, kvvotetyp* results);
// The decision for one face from its counts: 0 keep, 1 reverse, 2 two-sided, 3 reverse and
// two-sided, 4 drop.
int kvVoteDecision(int32_t n, float front, float back, int32_t dropUnseen);

// ---- 3DS writer ---------------------------------------------------------------------------
constexpr uint32_t kvW3dsMatLimit = 0x1;
constexpr uint32_t kvW3dsTextures = 0x2;
constexpr uint32_t kvW3dsJpeg = 0x8;
OVVISU_API int kvW3DS(int32_t unused, kviobjtyp** list1, kviobjtyp** list2, const char* path,
                      uint32_t flags);
// Reverses faces whose point order disagrees with their stored normal.
void kvW3DSFixFaceOrder(kvobjtyp* obj);
