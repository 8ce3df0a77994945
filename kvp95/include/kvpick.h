// Picking: the face, material and instance under a pixel, and everything visible in a
// rectangle.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvmattyp.h"
#include "kvobj.h"
#include "kvworld.h"

struct RamStruct;

struct kvpickiobjrec {
    kviobjtyp* iobj;
    uint32_t user;
    uint32_t flags;       // kvPickInside, kvPickFaceHit (rectangle picks only)
};
constexpr uint32_t kvPickInside = 0x1, kvPickFaceHit = 0x2;

struct kvpickfacerec {
    vct3 mc[4];           // corners in model coordinates (p3 = p2 for a triangle)
    vct3 wc[4];           // the same in world coordinates
    uint32_t tag;
    kviobjtyp* iobj;
    uint32_t user;
    uint32_t matIndex;
    kvtextyp* tex;        // when the face is textured
    uint32_t flags;
};
// Face record flags.
constexpr uint32_t kvPickQuad = 0x1, kvPickTextured = 0x2, kvPickFlag10 = 0x4, kvPickEdge0 = 0x8,
                   kvPickEdge3 = 0x40, kvPickCorner0 = 0x80, kvPickFlag400 = 0x800;

struct kvpickrestyp {
    uint32_t iobjCnt;
    uint32_t faceCnt;
    kvpickiobjrec* iobjs;
    kvpickfacerec* faces;
};

struct kvpickmatreqtyp {
    kvworldtyp* world;
    kvIObjList rooms;
    kvIObjList iobjs;
    float x, y;
    uint32_t transparent;  // include transparent faces
    uint32_t reserved;
    float hit[3];          // results from here on
    uint32_t list;         // 0 none, 1 instance list, 2 room list
    uint32_t index;
    matTyp mat;
    uint32_t matIndex;
    matTyp* objMat;
    uint32_t subObj;
    uint32_t tag;
    uint32_t animated;
    uint32_t faceIndex;
    kvtextyp* tex;
};

OVVISU_API int kvPickPnt(kvworldtyp* world, float x, float y, kvIObjList list, int32_t transparent,
                         kvpickrestyp** result, float* point);
// Everything visible in a device rectangle: pick codes are drawn into an off-screen buffer of
// the rectangle's size (mode KV_DRAW_PICK with flag, else KV_DRAW_PICK_OPAQUE). One instance
// record per drawn instance, one face record per visible face; null result on failure.
OVVISU_API int kvPickRect(kvworldtyp* world, const recttyp* rect, kvIObjList list, int32_t flag,
                          kvpickrestyp** result);
OVVISU_API int kvFreePickResult(kvpickrestyp** result);
// Picks the request's rectangle in the request's world and drops the result: 1 when the pick
// succeeded.
OVVISU_API int kvJTest(kvdrawtyp* req, kvIObjList list);
OVVISU_API int kvPickMatOfIObjRoomListsExt(kvpickmatreqtyp* req);
OVVISU_API int kvPickMatOfIObjRoomLists(kvworldtyp* world, kvIObjList rooms, kvIObjList iobjs, float x, float y,
                                        int32_t transparent, float* point, uint32_t* list, uint32_t* index,
                                        matTyp* mat, uint32_t* matIndex, matTyp** objMat, uint32_t* subObj,
                                        uint32_t* tag, uint32_t* animated);
// The depth at a pixel; 0 for a pixel outside the buffer or a buffer without depth.
OVVISU_API int kvGetZVal(const RamStruct* buf, int32_t column, int32_t row, int16_t* depth);
