// OvAusbOrbi.h: the free-form stair exports of OvAusb.dll. A free-form stair is a polyline of
// click points, one record per segment and a 460-byte parameter record; the library derives
// its steps, outline, plan drawing and 3D parts on demand. Stair and drawer handles are live
// objects of this library, checked before every use; arrays handed out are freed with the
// matching free export. Lengths in metres, as floats.
#pragma once

#include <cstdint>

#include "OvAusb.h"

struct OrbiStairGenHandle;
struct OrbiDrawerObj;
using OrbiStairHandle = OrbiStairGenHandle*;
using OrbiDrawerHandle = OrbiDrawerObj*;
struct HDC__;
struct kv_slap_info_typ;

struct OrbiVEC2 {
    float x, y;
};
struct OrbiVEC3 {
    float x, y, z;
};

constexpr int kOrbiStairValsSize = 460;
constexpr int kOrbiLBSSize = 49;

#pragma pack(push, 1)
// One tread as the construction query hands it out.
struct OrbiTrittflaecheRec {
    OrbiVEC2* pPnts;
    OrbiVEC2 linksAussen, rechtsAussen;
    int32_t nPnts;
    int32_t nRechts;
    float z;
    uint8_t reserve;
};
struct OrbiProfilPntRec {
    OrbiVEC3 oben, innen;
    uint8_t bPodest;
};
// One outline edge's side profile.
struct OrbiSeitenProfilRec {
    OrbiProfilPntRec* pPnts;
    int32_t nPnts;
    uint8_t bRechts;
};
#pragma pack(pop)

// ---- life cycle and storage ----
OVAUSB_API int OrbiStairCreate(int32_t kind, OrbiStairHandle* out);
OVAUSB_API int OrbiStairCopyHandle(OrbiStairHandle h, OrbiStairHandle* out);
OVAUSB_API int FreeOrbiStairHandle(OrbiStairHandle h);
OVAUSB_API int OrbiStairGetSaveBlobSize(OrbiStairHandle h, int32_t* size);
OVAUSB_API int OrbiStairGetSaveBlob(OrbiStairHandle h, void** blob, int32_t* size);
OVAUSB_API int OrbiStairFreeGotSaveBlob(OrbiStairHandle h, void** blob);
OVAUSB_API int OrbiStairRestoreFromBlob(OrbiStairHandle h, const void* blob, int32_t size);

// ---- parameters and segments ----
OVAUSB_API int OrbiStairGetVals(OrbiStairHandle h, void* vals460);
OVAUSB_API int OrbiStairPutVals(OrbiStairHandle h, const void* vals460, int32_t edited, int32_t ignored,
                                int32_t regenerate);
OVAUSB_API int OrbiStairSetAnzSteigungen(OrbiStairHandle h, int32_t risers);
OVAUSB_API int OrbiStairSetAnzSteigungenAuto(OrbiStairHandle h, int32_t automatic, int32_t force);
OVAUSB_API int OrbiStairGetSegCount(OrbiStairHandle h, int32_t* count);
OVAUSB_API int OrbiStairGetSegLength(OrbiStairHandle h, int32_t segment, float* length);
OVAUSB_API int OrbiStairGetSegVals(OrbiStairHandle h, int32_t segment, uint8_t* landing, uint8_t* windAtStart);
OVAUSB_API int OrbiStairSetSegVals(OrbiStairHandle h, int32_t segment, int32_t landing, int32_t windAtStart,
                                   int32_t regenerate);
OVAUSB_API int OrbiStairGetLauflaenge(OrbiStairHandle h, float* length);
OVAUSB_API int OrbiStairGetEleCnt(OrbiStairHandle h, int32_t* count);
OVAUSB_API int OrbiStairGetNeededClickCnt(OrbiStairHandle h, int32_t* count);

// ---- click points ----
OVAUSB_API int OrbiStairSetClickPnts(OrbiStairHandle h, const OrbiVEC2* points, uint32_t count, int32_t position,
                                     int32_t final);
OVAUSB_API int OrbiStairGetClickCnt(OrbiStairHandle h, int32_t* count);
OVAUSB_API int OrbiStairGetClickPnts(OrbiStairHandle h, OrbiVEC2** array);
OVAUSB_API int OrbiStairGetClickPnt(OrbiStairHandle h, int32_t index, OrbiVEC2* out);
OVAUSB_API int OrbiStairGetPntPos(OrbiStairHandle h, int32_t* position);
OVAUSB_API int OrbiStairGetInputRect(OrbiStairHandle h, OrbiVEC2* min, OrbiVEC2* max);
OVAUSB_API int OrbiStairGetInputRect2(OrbiStairHandle h, OrbiVEC2* min, OrbiVEC2* max);

// ---- geometry ----
OVAUSB_API int OrbiStairGetContur(OrbiStairHandle h, OrbiVEC2** points, uint32_t* count);
OVAUSB_API int OrbiStairGetHotSpots(OrbiStairHandle h, OrbiVEC2** points, uint32_t* count);
OVAUSB_API int OrbiStairGetCeilingHole(OrbiStairHandle h, OrbiVEC2** points, uint32_t* count);
OVAUSB_API int OrbiStairGetCeilingHoleExt(OrbiStairHandle h, float level, OrbiVEC2** points, uint32_t* count);
OVAUSB_API int OrbiStairGetBottomPols(OrbiStairHandle h, uint32_t* polygons, OrbiVEC3** points, int32_t** counts);
OVAUSB_API int OrbiStairGet3DPathBalustrade(OrbiStairHandle h, int32_t side, OrbiVEC3** points, int32_t* count);
OVAUSB_API int OrbiStairGetKvObj(OrbiStairHandle h, int32_t part, kvobjtyp** out, kv_slap_info_typ* info,
                                 float angle, float sx, float sy, float tx, float ty);
OVAUSB_API int OrbiStairGetZs(OrbiStairHandle h, OrbiTrittflaecheRec tread, float* bottom, float* top);
OVAUSB_API int OrbiStairGetConstruction(OrbiStairHandle h, uint32_t* treadCount, OrbiTrittflaecheRec** treads,
                                        int32_t* outlineCount, OrbiSeitenProfilRec** inner,
                                        OrbiSeitenProfilRec** outer, float* stepThickness);
OVAUSB_API int OrbiStairDeleteGotConstruction(OrbiStairHandle h, uint32_t treadCount, OrbiTrittflaecheRec** treads,
                                              uint32_t profileCount, OrbiSeitenProfilRec** inner,
                                              OrbiSeitenProfilRec** outer);
OVAUSB_API int OrbiStairGet3DObjects(OrbiStairHandle h);

// ---- drawing and editing ----
OVAUSB_API int OrbiStairDraw2D(OrbiStairHandle h, OrbiDrawerHandle drawer);
OVAUSB_API int OrbiStairDraw2DEX(OrbiStairHandle h, OrbiDrawerHandle drawer, const float* transform, HDC__* dc,
                                 int32_t red, int32_t green, int32_t blue);
OVAUSB_API int OrbiStairResetEdit(OrbiStairHandle h, int32_t what, int32_t regenerate);
OVAUSB_API int OrbiStairSetSelectedPart(OrbiStairHandle h, int32_t part);
OVAUSB_API int OrbiStairStart2dMoveSelectedPart(OrbiStairHandle h, const OrbiVEC2* start, int32_t ignored,
                                                int32_t flag);
OVAUSB_API int OrbiStairContinue2dMoveSelectedPart(OrbiStairHandle h, const OrbiVEC2* point);
OVAUSB_API int OrbiStairEnd2dMoveSelectedPart(OrbiStairHandle h);
OVAUSB_API int OrbiStairEnd2dMoveSelectedPartEX(OrbiStairHandle h, int32_t dropSteps);
OVAUSB_API int OrbiStairAbort2dMoveSelectedPart(OrbiStairHandle h);

// ---- release ----
OVAUSB_API int OrbiStairFreeVEC2List(OrbiStairHandle h, OrbiVEC2** list);
OVAUSB_API int OrbiStairFreeVEC3List(OrbiStairHandle h, OrbiVEC3** list);
OVAUSB_API int OrbiStairFreeLBSList(OrbiStairHandle h, uint8_t** list);
OVAUSB_API int OrbiStairFreeBottomPols(OrbiStairHandle h, uint32_t* polygons, OrbiVEC3** points, int32_t** counts);

// ---- drawers and plan export ----
OVAUSB_API int GetDrawer(const float* transform, HDC__* dc, OrbiDrawerHandle* out);
OVAUSB_API int GetDrawerEX(OrbiDrawerHandle* out);
OVAUSB_API int FreeDrawerHandle(OrbiDrawerHandle d);
OVAUSB_API int DrawerSetLOD(OrbiDrawerHandle d, int32_t level);
OVAUSB_API int DrawerGetLOD(OrbiDrawerHandle d, int32_t* level);
OVAUSB_API int DrawerSetMatrix(OrbiDrawerHandle d, const float* transform);
OVAUSB_API int DrawerGetExportPol(OrbiDrawerHandle d, OrbiStairHandle h, int32_t mode, float a, float b,
                                  int32_t pass, OrbiVEC2** points, int32_t* count);
OVAUSB_API int DrawerGetExportLines(OrbiDrawerHandle d, OrbiStairHandle h, int32_t mode, int32_t pass,
                                    OrbiVEC2** points, int32_t* count);
OVAUSB_API int DrawerGetExportLauflinie(OrbiDrawerHandle d, OrbiStairHandle h, int32_t mode, uint8_t** list,
                                        int32_t* count);
OVAUSB_API int DrawerGetExportLLPunkt(OrbiDrawerHandle d, OrbiStairHandle h, int32_t mode, OrbiVEC2* centre,
                                      OrbiVEC2* rim);
OVAUSB_API int DrawerGetExportLLPfeil(OrbiDrawerHandle d, OrbiStairHandle h, int32_t mode, OrbiVEC2* a,
                                      OrbiVEC2* b, OrbiVEC2* c);
