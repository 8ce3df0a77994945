// Key-frame animation of the engine: keys, key phrases (tracks), simple animations and
// sub-object animations of animated objects, and sub-animation descriptors.
//
// A key phrase holds keys of up to five float components and evaluates them at any time with
// Kochanek-Bartels tangents, cubic Hermite interpolation, optional spherical interpolation for
// quaternions and six out-of-range modes. A simple animation combines a position (3), a
// rotation (quaternion, 4 or 5 with an angle), a scale (3) and an extra (4) phrase into a
// matrix; the same record with pivot, parent, pre- and post-matrix animates one part of an
// animated object. These are in-memory records with real pointers; the stored form of a
// simple animation is the block written by kvSimpleAnimToBLOB, the exchanged form of a
// sub-animation descriptor the 164 bytes of kvSubAnimToBytes.
#pragma once
#include <cstddef>
#include <cstdint>

#include "kvmath.h"

struct kvobjtyp;
struct kviobjtyp;

// Out-of-range modes.
enum : int32_t {
    kvModeHold = 0,
    kvModeRepeat = 1,
    kvModeLoop = 2,
    kvModePingPong = 3,
    kvModeExtrapolate = 4,
    kvModeRepeatOffset = 5,
};

// Key flags.
constexpr uint32_t kvKeyTension = 0x01;
constexpr uint32_t kvKeyContinuity = 0x02;
constexpr uint32_t kvKeyBias = 0x04;
constexpr uint32_t kvKeyParam4 = 0x08;    // carried, not used in evaluation
constexpr uint32_t kvKeyParam5 = 0x10;    // carried, not used in evaluation
constexpr uint32_t kvKeyOwnTangents = 0x20;

// Key-phrase interpolation flags (rotation phrases).
constexpr uint32_t kvInterpSignFix = 0x1;
constexpr uint32_t kvInterpSlerp = 0x2;

// Animation flags.
constexpr uint32_t kvAnimSimple = 0x1;
constexpr uint32_t kvAnimSubObject = 0x2;

constexpr float kvAnimTimeInvalid = -1e10f;
constexpr int kvMaxComps = 5;

struct kvkeytyp {
    float* vals;        // n floats; the first key's pointer is the start of the value buffer
    float* tin;         // incoming tangent, n floats
    float* tout;        // outgoing tangent, n floats
    float time;
    uint32_t flags;
    float tension;
    float continuity;
    float bias;
    float param4;
    float param5;
    int32_t useCount;   // in the first key: the number of phrases sharing the array
};

struct kvkeyphrasetyp {
    int32_t keyCnt;
    uint32_t compCnt;
    kvkeytyp* keys;
    float declStart, declEnd;
    int32_t declPre, declAft;
    float curStart, curEnd;
    int32_t curPre, curAft;
    uint32_t interp;
    // Tangents of the first and last key as if the keys wrapped around.
    float firstIn[kvMaxComps], firstOut[kvMaxComps];
    float lastIn[kvMaxComps], lastOut[kvMaxComps];
    // Values at the current start and end.
    float startVals[kvMaxComps], endVals[kvMaxComps];
    int32_t ownsKeys;
};

// Optional input of kvDefineKeyPhrase: nine 32-bit values.
struct kvphraseinfotyp {
    float start, end;
    int32_t pre, aft;
    int32_t further[4];  // ignored
    uint32_t interp;
};
static_assert(sizeof(kvphraseinfotyp) == 36);

struct kvsimpleanimtyp {
    kvmat44 pre;        // applied first (sub-object animations)
    kvmat44 trs;        // the animation's own values at the last evaluation (x parent's TRS)
    kvmat44 result;     // the last result
    kvmat44 post;       // applied last (sub-object animations)
    kvkeyphrasetyp* pos;    // 3 components
    kvkeyphrasetyp* rot;    // 4, or 5 with the angle
    kvkeyphrasetyp* scale;  // 3
    kvkeyphrasetyp* extra;  // 4
    vct3 pivot;
    kvsimpleanimtyp* parent;
    float cachedTime;
    float heading0;     // radians: direction of motion at the first position key
    uint32_t flags;
};

// Sub-animation descriptor flags.
constexpr uint32_t kvSubAnimEasy = 0x1;
constexpr uint32_t kvSubAnimGen = 0x2;
constexpr uint32_t kvSubAnimRun = 0x4;  // run numbers inside the name field
constexpr int kvSubAnimNameSize = 128;
constexpr int kvSubAnimRunNameMax = 110;  // longest name beside the run numbers
constexpr size_t kvSubAnimBytes = 164;

struct kvsubanimtyp {
    char name[kvSubAnimNameSize];  // with kvSubAnimRun, bytes 111..126 hold the run numbers
    float start, end;
    int32_t pre, aft;
    uint32_t flags;
    int32_t succCnt;
    int32_t* succ;                // successor sub-animation numbers
    kvsimpleanimtyp* anims;       // the animation array of the owning object
    uint32_t animCnt;
};

// The run of an object's animations a descriptor with kvSubAnimRun covers.
struct kvsubanimrun {
    int32_t firstAnim, animCnt, firstSub, subCnt;
};

// ---- key phrases and evaluation --------------------------------------------------------
KV_API int kvDefineKeyPhrase(int32_t keyCnt, uint32_t compCnt, kvkeytyp* keys, int32_t owns,
                             const kvphraseinfotyp* info, kvkeyphrasetyp** out);
KV_API int kvDeleteKeyPhrase(kvkeyphrasetyp** phrase);
KV_API int kvCalcKeyTangents(int32_t keyCnt, uint32_t compCnt, kvkeytyp* keys);
KV_API int kvCalcValsFromKeyPhrase(kvkeyphrasetyp* phrase, float time, float* out);
KV_API int kvCalcAutoOrientdValsFromPosKeyPhrase(kvkeyphrasetyp* phrase, float time, float* out,
                                                 vct3* dir);
KV_API int kvExtGetAnimTrafAt(kvsimpleanimtyp* anim, float time, kvmat44 out, float* extra);
KV_API int kvGetAnimTrafAt(kvsimpleanimtyp* anim, float time, kvmat44 out);
KV_API int kvExtGetAutoOrientedAnimTrafAt(kvsimpleanimtyp* anim, float time, kvmat44 out,
                                          float* extra);
KV_API int kvGetAutoOrientedAnimTrafAt(kvsimpleanimtyp* anim, float time, kvmat44 out);
KV_API int kvGetSimpleAnimTrafAtTimeWithTRS(kvsimpleanimtyp* anim, float time, const vct3* basePos,
                                            const kvquattyp* baseRot, const vct3* baseScale,
                                            const float* baseExtra, int autoOrient, kvmat44 out,
                                            float* extra);
KV_API int kvMakeTRSFromM(const kvmat44 m, vct3* trans, kvquattyp* q, vct3* scale);

// ---- simple animations: building, editing, queries ---------------------------------------
KV_API int kvNewSimpleAnim(kvsimpleanimtyp** out);
KV_API int kvNewSimpleAnimWithKeys(kvsimpleanimtyp** out, uint32_t n, const kvmat44* mats,
                                   const float* extras, float rate);
KV_API int kvDelSimpleAnim(kvsimpleanimtyp** anim);
KV_API int kvAddKeyToSimpleAnim(kvsimpleanimtyp* anim, int32_t track, const kvkeytyp* key);
KV_API int kvAddMatrixAsKeyToSimpleAnim(kvsimpleanimtyp* anim, const kvmat44 m, const float* x,
                                        int autoOrient, const vct3* basePos,
                                        const kvquattyp* baseRot, const vct3* baseScale,
                                        const float* baseExtra, float time);
KV_API int kvDelKeyOfSimpleAnim(kvsimpleanimtyp* anim, int32_t track, uint32_t index);
KV_API int kvChangeKeyTimeOfSimpleAnim(kvsimpleanimtyp* anim, int32_t track, uint32_t* index,
                                       float time);
KV_API int kvSetPreAftOfSimpleAnim(kvsimpleanimtyp* anim, float before, float after,
                                   int32_t posPre, int32_t posAft, int32_t rotPre, int32_t rotAft,
                                   int32_t scalePre, int32_t scaleAft, int32_t extraPre,
                                   int32_t extraAft);
KV_API int kvGetPreAftModesOfSimpleAnim(kvsimpleanimtyp* anim, int32_t* posPre, int32_t* posAft,
                                        int32_t* rotPre, int32_t* rotAft, int32_t* scalePre,
                                        int32_t* scaleAft, int32_t* extraPre, int32_t* extraAft);
KV_API int kvGetSimpleAnimStartEnd(kvsimpleanimtyp* anim, float* start, float* end);
KV_API int kvSizeSimpleAnim(kvsimpleanimtyp* anim, float start, float end);
KV_API int kvGetNearesKeyOfSimpleAnim(kvsimpleanimtyp* anim, float time, float* posTime,
                                      int32_t* posIndex, float* rotTime, int32_t* rotIndex,
                                      float* scaleTime, int32_t* scaleIndex, float* extraTime,
                                      int32_t* extraIndex);
KV_API int kvGetSimpleAnimCombineInfo(kvsimpleanimtyp* anim, float* start, float* end,
                                      int32_t* count);
KV_API int kvGetSimpleAnimCombineNearestKeyNoAtTime(kvsimpleanimtyp* anim, float time,
                                                    int32_t* number);
KV_API int kvGetSimpleAnimCombineTimeAtKeyNo(kvsimpleanimtyp* anim, int32_t number, float* time);

// ---- stored form and copying --------------------------------------------------------------
KV_API int kvGetSimpleAnimToBLOBMemNeed(kvsimpleanimtyp* anim, uint32_t* size);
KV_API int kvSimpleAnimToBLOB(kvsimpleanimtyp* anim, uint8_t** block, uint32_t* size);
KV_API int kvDelSimpleAnimBlob(uint8_t** block);
// Reads a block whose length is taken from its own header.
KV_API int kvSimpleAnimFromBLOB(const uint8_t* block, kvsimpleanimtyp** out);
// Reads a block of the given length; 0 (out null) for a block that is cut short or whose
// counts and offsets do not fit its length.
KV_API int kvSimpleAnimFromBLOBEx(const uint8_t* block, uint32_t size, kvsimpleanimtyp** out);
KV_API int kvCopySimpleAnim(kvsimpleanimtyp* anim, kvsimpleanimtyp** out);

// ---- generated and sub-object animations --------------------------------------------------
KV_API int kvGenerateAnimFromKeys(uint32_t n, const kvmat44* mats, const float* times,
                                  const kvmat44 pre, const kvmat44 post, kvsimpleanimtyp* parent,
                                  const vct3* pivot, kvsimpleanimtyp** out);
KV_API int kvFreeGeneratedAnim(kvsimpleanimtyp** anim);
KV_API int kvPutGeneratedAnimsToObj(kvobjtyp* obj, uint32_t n, kvsimpleanimtyp** anims);
KV_API int kvPutSubAnimsToObj(kvobjtyp* obj, uint32_t n, kvsubanimtyp** descs);
KV_API int kvDefineSubObAnimNos(kvobjtyp* obj, uint32_t n, const int32_t* triples);
KV_API int kvGenSubAnimation(float lead, float trail, int32_t pre, int32_t aft, int32_t flag,
                             const kvsubanimtyp* src, kvsubanimtyp* dst);
KV_API int kvMakeEasySubAnimFromAnim(kvsimpleanimtyp* anim, kvsubanimtyp* desc, const char* name);
KV_API int kvAsignSubObjectAnimationToIObjAndSetTime(kviobjtyp* iobj, kvsubanimtyp* desc, float t);
KV_API int kvAsignSubObjectAnimationToIObj(kviobjtyp* iobj, kvsubanimtyp* desc);
KV_API int kvGetObjAnimInfo(kvobjtyp* obj, uint32_t* animCnt, uint32_t* subAnimCnt,
                            kvsubanimtyp** block, float* fps);

// ---- sub-animation descriptors -------------------------------------------------------------
KV_API void kvSetAnimsToSubAnim(uint32_t n, kvsimpleanimtyp* anims, const kvsubanimtyp* desc);
KV_API void kvReSetAnims(uint32_t n, kvsimpleanimtyp* anims);

// The run numbers of a kvSubAnimRun descriptor (read from / written into its name field).
kvsubanimrun kvGetSubAnimRun(const kvsubanimtyp& d);
void kvSetSubAnimRun(kvsubanimtyp& d, const kvsubanimrun& run);
// The 164-byte exchanged form: the three pointer slots are written as 0 and read as null.
void kvSubAnimToBytes(const kvsubanimtyp& d, uint8_t out[kvSubAnimBytes]);
// False (d untouched) when fewer than 164 bytes are given or the name is not terminated.
bool kvSubAnimFromBytes(const uint8_t* in, size_t size, kvsubanimtyp& d);
