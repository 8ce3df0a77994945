// Object files (".ovo") and memory images of engine objects: the chunk directory of a file,
// reading a file or a geometry section into an object, writing instances as files, and the
// memory image that the main program embeds in its project data.
//
// The stored layouts are little-endian and written field by field; the records below are the
// in-memory forms handed to callers.
#pragma once
#include <cstdint>

#include "kvanim.h"
#include "kvapi.h"
#include "kvobj.h"
#include "kvsnap.h"

// One chunk directory record (16 bytes in the file): id, file offset, length, byte sum.
struct kvochunktyp {
    uint32_t id;
    uint32_t offset;
    uint32_t length;
    uint32_t sum;
};
static_assert(sizeof(kvochunktyp) == 16);

// The 64-byte info record of an object file header. (The engine's builders already use the
// name kvobjinfotyp for their own, smaller record, so this one carries the file in its name.)
struct kvobjfileinfotyp {
    uint32_t geoOffset, geoLength, geoSum;       // geometry section
    uint32_t prevOffset, prevLength, prevSum;    // preview picture
    uint32_t outlOffset, outlLength, outlSum;    // 2D outline
    float ext[3];                                // extents x, y, z
    float height;                                // placement height
    uint32_t texNameBytes;                       // texture-name block size the reader needs
    uint32_t faceCnt;
    uint32_t flags;                              // header flags 0x01 .. 0x80
};
static_assert(sizeof(kvobjfileinfotyp) == 64);

// Header flags.
constexpr uint32_t kvoHasLights = 0x01;
constexpr uint32_t kvoHasTextures = 0x02;
constexpr uint32_t kvoLampsOn = 0x04;
constexpr uint32_t kvoCanFall = 0x08;
constexpr uint32_t kvoFallsUp = 0x10;
constexpr uint32_t kvoFallsByDefault = 0x20;
constexpr uint32_t kvoTransparent = 0x40;
constexpr uint32_t kvoSwapped = 0x80;
constexpr uint32_t kvoImageChunks = 0x200;  // memory images: chunks follow the name

// Chunk ids the engine knows.
constexpr uint32_t kvoChunkAnims = 20;
constexpr uint32_t kvoChunkSecondAnims = 21;
constexpr uint32_t kvoChunkSnap = 32;
constexpr uint32_t kvoChunkSubKinds = 277;
constexpr uint32_t kvoChunkLights = 278;
constexpr uint32_t kvoChunkBackground = 279;
constexpr uint32_t kvoChunkNames = 0x10000;
constexpr uint32_t kvoChunkUrls = 0x10001;

// Object properties the writers take (null: none).
struct kvobjproptyp {
    float height;              // placement height
    const char* name;          // logical name, at most 98 characters
    const char* const* texNames;  // one name per texture slot (null entries allowed), or null
    int32_t lampsOn;
    int32_t canFall;
    int32_t fallsUp;
    int32_t fallsByDefault;
    int32_t swapped;           // width and depth swapped in the settings dialog
};

// What goes with a memory image.
struct kvmemobjinfotyp {
    float height;              // writer: taken; reader: half the z extent
    char* name;                // reader: allocated, freed by kvFreeObjInfo
    float bmin[3];
    float bmax[3];
    uint32_t texNameBytes;
    uint32_t faceCnt;
    uint32_t flags;
};

// The info record exchanged with the compact payload reader (the reader allocates it and
// the copy of the name; kvFreeZV3ObjInfo frees both).
struct kvzv3infotyp {
    float height;
    char* name;
    float bbox[6];
    uint32_t texListLen;
    uint32_t faceCount;
    uint32_t flags;
    const void* userData;
    uint32_t userLen;
    const void* chunkData;
    uint32_t chunkLen;
    uint32_t mergeTexNames;
    uint32_t mergeMats;
    uint32_t extraCount;
    const uint32_t* extraValues;
};

// Fetches one chunk's data into buffer (length bytes); non-zero on success.
using kvChunkReadFn = int (*)(void* buffer, uint32_t id, uint32_t length);

// ---- chunks ----------------------------------------------------------------------------------
OVVISU_API int KVOGetChunksInfo(const char* path, char* name, kvobjfileinfotyp* info,
                                uint32_t* count, kvochunktyp** list);
OVVISU_API int KVOFreeGotChunkList(kvochunktyp** list);
OVVISU_API int KVOAddChunk(const char* path, uint32_t id, uint32_t length, const void* data);
OVVISU_API int KVODelChunk(const char* path, uint32_t id);
OVVISU_API int KVOGetStringFromStringChunk(const void* chunk, uint32_t size, const char* lang,
                                           int fallback, uint32_t n, char** out);
OVVISU_API int KVOSetStringToStringChunk(void** chunk, uint32_t* size, const char* text,
                                         uint32_t n, const char* lang, uint32_t entries);
OVVISU_API int KVOFreeGotString(char** text);
OVVISU_API int KVOallocChunk(void** buffer, uint32_t length);
OVVISU_API int KVOdeallocChunk(void** buffer);

// ---- reading ---------------------------------------------------------------------------------
OVVISU_API int kvLoadObj(const char* path, char* name, int allow3ds, kvobjfileinfotyp* info,
                         kvobjtyp** obj, uint32_t* size);
OVVISU_API int kvReadObjInfo(const char* path, char* name, kvobjfileinfotyp* info);
OVVISU_API int kvReadObjInfoFromMem(const void* header, char* name, kvobjfileinfotyp* info);
OVVISU_API int kvReadObjGeo(const char* path, kvobjfileinfotyp* info, kvobjtyp** obj,
                            uint32_t* size);
// The section holds info->geoLength bytes.
OVVISU_API int kvReadObjGeoFromMem(const void* geo, kvobjfileinfotyp* info, kvobjtyp** obj,
                                   uint32_t* size);
OVVISU_API int kvReadObjGeoAndKnownChunksFromMem(const void* geo, kvobjfileinfotyp* info,
                                                 uint32_t count, const kvochunktyp* list,
                                                 kvChunkReadFn read, kvobjtyp** obj,
                                                 uint32_t* size);
// 1 when the block starts with the 16-byte prefix of a compact geometry payload.
OVVISU_API int kvHasZV3Guid(const void* block);
OVVISU_API int kvAppendChunkToObj(kvobjtyp* obj, uint32_t id, uint32_t length, const void* data);
OVVISU_API int kvSetLanguage(const char* lang);
OVVISU_API int kvGetLanguage(char* lang);

// ---- writing ---------------------------------------------------------------------------------
OVVISU_API int kvWriteIObj(int mergeTex, const char* path, kviobjtyp* iobj,
                           const kvobjproptyp* props, vct3* centre, uint32_t nameCnt,
                           const char* const* names);

OVVISU_API int kvWriteIObjWithAnim(int mergeTex, const char* path, kviobjtyp* iobj,
                                  uint32_t groupCnt, const kvsubanimtyp* groups,
                                  const kvobjproptyp* props, vct3* centre, float frameRate,
                                  uint32_t nameCnt, const char* const* names);

// Lists of instances: joined into one temporary instance and written as one object. Light
// descriptions are 60-byte records, the background a 96-byte record (its last word receives
// the length of the text with its zero) followed by the text.
OVVISU_API int kvWriteIObjList(int flag, const char* path, kviobjtyp* const* list,
                               const kvobjproptyp* props, vct3* centre, uint32_t nameCnt,
                               const char* const* names);
OVVISU_API int kvWriteIObjListWithAnim(int flag, const char* path, kviobjtyp* const* list,
                                       uint32_t groupCnt, const kvsubanimtyp* groups,
                                       const int32_t* animIdx, const kvobjproptyp* props,
                                       vct3* centre, float frameRate, uint32_t nameCnt,
                                       const char* const* names);
OVVISU_API int kvWriteIObjListWithAnimAndLights(int flag, const char* path, kviobjtyp* const* list,
                                                uint32_t groupCnt, const kvsubanimtyp* groups,
                                                const int32_t* animIdx, const kvobjproptyp* props,
                                                vct3* centre, float frameRate, uint32_t nameCnt,
                                                const char* const* names, uint32_t lightCnt,
                                                const void* lights);
OVVISU_API int kvWriteIObjListWithAnimLightsAndBG(
    int flag, const char* path, kviobjtyp* const* list, uint32_t groupCnt, const kvsubanimtyp* groups,
    const int32_t* animIdx, const kvobjproptyp* props, vct3* centre, float frameRate, uint32_t nameCnt,
    const char* const* names, uint32_t lightCnt, const void* lights, void* bg, const char* bgText);
OVVISU_API int kvWriteIObjListWithAnimLightsAndBGEx(
    int flag, const char* path, kviobjtyp* const* list, uint32_t groupCnt, const kvsubanimtyp* groups,
    const int32_t* animIdx, const kvobjproptyp* props, vct3* centre, float frameRate, uint32_t nameCnt,
    const char* const* names, uint32_t lightCnt, const void* lights, void* bg, const char* bgText,
    int force);
OVVISU_API int kvWriteIObjListWithAnimLightsAndBGEx2(
    int flag, const char* path, kviobjtyp* const* list, uint32_t groupCnt, const kvsubanimtyp* groups,
    const int32_t* animIdx, const kvobjproptyp* props, vct3* centre, float frameRate, uint32_t nameCnt,
    const char* const* names, uint32_t lightCnt, const void* lights, void* bg, const char* bgText,
    int force, float lightValue);

// Joined instances (the list writers' temporary instance): identity placement, the lamp
// switch and time of the first instance, one object holding everything in world
// coordinates; refused above 65520 materials or texture slots.
OVVISU_API int kvJoinIObjsToIObj(kviobjtyp* const* list, uint32_t nameCnt, const char* const* names,
                                 kviobjtyp** out);
OVVISU_API int kvDelJoinedIObj(kviobjtyp** iobj);

// ---- animation chunks ------------------------------------------------------------------------
// Chunks 20 and 21 of the instances' animations; offset is the placement offset the object
// writer used (three floats, null for none).
OVVISU_API int kvWriteAnimChunks(const char* path, kviobjtyp* const* iobjs, const int32_t* animIdx,
                                 uint32_t groupCnt, const kvsubanimtyp* groups, const float* offset,
                                 float frameRate);
OVVISU_API int kvWriteIObjAnimChunks(const char* path, kviobjtyp* iobj, uint32_t groupCnt,
                                     const kvsubanimtyp* groups, const float* offset,
                                     float frameRate);

// ---- compact payload ---------------------------------------------------------------------------
// Reads at most available bytes; a held object (on entry in *obj) is replaced: its instances
// move to the new object. result receives the object's size; dispCount/disp are stretch
// records handed to kvMakeUsableObj.
OVVISU_API int kvStreamReadZV3ObjFromMem(const void* block, uint32_t available, kvobjtyp** obj,
                                         kvzv3infotyp** info, uint32_t* result, uint32_t dispCount,
                                         const float* disp);
OVVISU_API int kvReadZV3ObjFromMem(const void* block, kvobjtyp** obj, kvzv3infotyp** info,
                                   uint32_t* result);
OVVISU_API int kvFreeZV3ObjInfo(kvzv3infotyp** info);
// Writes the payload (with the GUID prefix and the texture-name list as asked); an object
// without faces gives 1 and no block. texListOut, when given, takes the renumbered list.
OVVISU_API int kvWriteZV3ObjToMemEx(kvobjtyp* obj, kvzv3infotyp* info, uint8_t** block, uint32_t* length,
                                    int guid, int withTexList, char** texListOut);
OVVISU_API int kvWriteZV3ObjToMem(kvobjtyp* obj, kvzv3infotyp* info, uint8_t** block, uint32_t* length);
OVVISU_API int kvFreeZV3ObjToMemMem(uint8_t** block);
// Merges equal materials and renumbers texture names by the area they cover (see the payload
// writer); the caller frees the arrays and gives the object back its face materials and
// texture indices.
OVVISU_API int kvMergeObjMatsAndTexNames(kvobjtyp* obj, const uint32_t* texTable, int mergeMats,
                                         int mergeTexNames, uint16_t* matCntOut, matTyp** matsOut,
                                         uint32_t* texCntOut, char** texListOut,
                                         uint16_t** faceMatsOut);

// ---- texture-nameless geometry ----------------------------------------------------------------
// The names of a geometry block's texture slots go to names (zero-terminated each, one more
// zero at the end); the new block holds everything else and info follows it.
OVVISU_API int kvMakeTexNamelessGeo(const void* geo, kvobjfileinfotyp* info, uint8_t** out, char* names);
OVVISU_API int kvDelTexNamelessGeo(uint8_t** block);
// Options: 1 merge texture names, 2 merge materials. listOut receives the compressed block's
// texture-name list.
OVVISU_API int kvCompressTexNamelessGeo(const void* geo, kvobjfileinfotyp* info, const char* list, int options,
                                        uint8_t** out, char* listOut);
OVVISU_API int kvDelCompressedTexNaemlessGeo(uint8_t** block);
OVVISU_API int kvGetMaskTexIndsOfTexNamelessGeo(const void* geo, const kvobjfileinfotyp* info, uint32_t* count,
                                                uint32_t** list);
OVVISU_API int kvDelGotMaskTexIndsOfTexNamelessGeo(uint32_t** list);

// ---- ground-plan outline ---------------------------------------------------------------------------
// The boundary of the object's upward-facing surface under m, seen from above: pntCnt points
// of x, y and polyCnt point counts; 1 when a polygon resulted (a null object gives 1 and
// nothing). Freed with kvFreeGot2DPols.
OVVISU_API int kvGet2DPols(kvobjtyp* obj, const kvmat44 m, uint32_t* pntCnt, uint32_t* polyCnt,
                           float** pts, uint16_t** counts);
OVVISU_API int kvFreeGot2DPols(float** pts, uint16_t** counts);

// ---- standard previews (64 x 64, 16-bit, a complete 8246-byte bitmap file image) -------------
OVVISU_API int kvIObjToStdMiniDib(kviobjtyp* iobj, uint8_t* out);
OVVISU_API int kvIObjListToStdMiniDib(kviobjtyp** list, uint8_t** picture, uint32_t* length);
OVVISU_API void kvFreeStdMiniDib(uint8_t** picture);

// ---- snap object images (chunk 32) ---------------------------------------------------------------
OVVISU_API int kvSnapObjImageSize(const kvsnapobjtyp* snap, uint32_t* size);
OVVISU_API int kvWriteSnapObjImage(const kvsnapobjtyp* snap, uint8_t* dest);
// Replaces *out (freed first) with the snap object of the image; 0 for an image shorter than
// its records, or whose owner field is not 1.
OVVISU_API int kvReadSnapObjImage(const uint8_t* image, uint32_t length, kvsnapobjtyp** out);
OVVISU_API int kvAddSnapObjChunk(const char* path, const kvsnapobjtyp* snap);
// Carries the copy's points (and box) by m and its directions by m's inverse transpose.
OVVISU_API int kvTransformSnapObj(const kvsnapobjtyp* snap, kvsnapobjtyp* copy, const kvmat44 m);

// ---- memory images -----------------------------------------------------------------------------
OVVISU_API int kvWriteObjToMem(kvobjtyp* obj, kvmemobjinfotyp* info, uint8_t** image,
                               uint32_t* length);
OVVISU_API int kvReadObjFromMem(const uint8_t* image, kvobjtyp** obj, kvmemobjinfotyp** info,
                                uint32_t* size);
// The same for an image of known length: nothing past available bytes is read.
OVVISU_API int kvReadObjFromMemEx(const uint8_t* image, uint32_t available, kvobjtyp** obj,
                                  kvmemobjinfotyp** info, uint32_t* size);
OVVISU_API int kvFreeObjToMemMem(uint8_t** image);
OVVISU_API int kvFreeObjInfo(kvmemobjinfotyp** info);
