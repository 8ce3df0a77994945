// OvAusbTreppe.h: the stair and railing exports of OvAusb.dll. A stair is held through a
// Treppen32Handle: its first 1152 bytes are the stair record as it is stored (centimetres and
// degrees), the parts it owns (texture properties, variable railing sides) live beside it. A
// variable railing is held through a VarGelHandle (metres). Handles given to these exports must
// be ones this library made and has not freed; anything else is refused with 0.
#pragma once

#include <cstdint>

#include "OvAusb.h"
#include "OvUtil.h"
#include "kvgenobj.h"

struct Treppen32Daten;
namespace treppe32 {
struct Treppe32;
struct TreppeVarGelData;
}  // namespace treppe32
namespace vargel {
struct VarGelDaten;
}
using Treppen32Handle = treppe32::Treppe32*;
using TreppeVarGelData = treppe32::TreppeVarGelData;
using VarGelHandle = vargel::VarGelDaten*;

// One adjustment of a railing side's path point (32 bytes).
struct TreppeVarGelPolyProp {
    uint32_t flags;  // 1: left out of the railing's path; 2: keeps its height when shifted
    float dx, dy, dz;
    float verschiebung;
    uint8_t reserviert[12];
};
static_assert(sizeof(TreppeVarGelPolyProp) == 32);

// A railing path point: x, y, z in metres and two values the railing kernel does not read.
struct VarGelPunkt {
    float x, y, z, r1, r2;
};
static_assert(sizeof(VarGelPunkt) == 20);

struct VarGelPfad {
    uint32_t geschlossen;
    int32_t anzahl;
    VarGelPunkt* punkte;
};

// ---- stair handle and record ----------------------------------------------------------------

OVAUSB_API int Treppen32CreateHandle(int32_t kind, Treppen32Handle* handle, float a, float b,
                                     float c);
OVAUSB_API int Treppen32CopyHandle(Treppen32Handle source, Treppen32Handle* target);
OVAUSB_API int Treppen32CopyHandleDirect(Treppen32Handle source, Treppen32Handle* target);
OVAUSB_API int Treppen32FreeHandle(Treppen32Handle handle);
OVAUSB_API int TreppeGetSichtbarkeit(Treppen32Handle handle, char* shown);
OVAUSB_API int TreppeSetSichtbarkeit(Treppen32Handle handle, int32_t shown);

// ---- stair block ------------------------------------------------------------------------------

OVAUSB_API int Treppen32FromHandle(Treppen32Handle handle, void* buffer, int32_t* size);
OVAUSB_API int Treppen32FromHandleEx(Treppen32Handle handle, void* buffer, int32_t* size);
// These two trust the sizes inside the block, as stored projects always did.
OVAUSB_API int Treppen32MakeHandle(Treppen32Handle* handle, const void* block);
OVAUSB_API int Treppen32MakeHandleEX(Treppen32Handle* handle, const void* block, int32_t version);
// The same with the block's length: every part must lie inside it, or nothing is made.
OVAUSB_API int Treppen32MakeHandleLen(Treppen32Handle* handle, const void* block, int32_t length,
                                      int32_t version);

// ---- placing and evaluation ---------------------------------------------------------------
// Outlines in metres, pairs of floats; the evaluation record is the dialogs' 516-byte record.

OVAUSB_API int Treppen32GetCursorInfo(int32_t kind, int32_t* inputA, int32_t* inputB,
                                      int32_t* mode);
OVAUSB_API int Treppen32FuelleCursor(int32_t kind, int32_t* capacity, int32_t* polylineCount,
                                     int32_t* polylineSizes, float* points);
OVAUSB_API int Treppen32SetPolygon(Treppen32Handle handle, int32_t orientation, int32_t n,
                                   const float* points);
OVAUSB_API int Treppen32GetPolygon(Treppen32Handle handle, int32_t* orientation, int32_t* n,
                                   float* points);
OVAUSB_API int Treppen32GetOptimaleSteigungsmasze(Treppen32Handle handle);
// Stairs along an outline: the input cursor (without points: the sizes needed), whether the
// outline gives a stair (0, else the computation's code) and the start and exit lengths.
OVAUSB_API int Treppen32FuelleCursorPoly(Treppen32Handle handle, int32_t* pointCount, int32_t* lineCount,
                                         int32_t* lineSizes, float* points, int32_t mode);
OVAUSB_API int Treppen32TestTreppeTypPolyOK(Treppen32Handle handle);
OVAUSB_API int Treppen32PolyGetAnAustrittsLaengen(Treppen32Handle handle, double* start, double* exit);
// The polygonal stair's riser count made automatic and the stair computed again (1 on success).
OVAUSB_API int Treppen32PolySetzeOptimaleSteigung(Treppen32Handle handle);
OVAUSB_API int Treppen32EvalInfo(Treppen32Handle handle, void* eval, int32_t read);
OVAUSB_API int Treppen32EvalInfoEx(Treppen32Handle handle, void* eval, int32_t read,
                                   int32_t createSides);

// ---- kind names, textures, standard file --------------------------------------------------

OVAUSB_API int Treppen32HoleTypenInfo(int32_t* count, char* buffer);
OVAUSB_API int Treppen32HoleTypenInfoEx(int32_t* count, char* buffer, const int32_t** kinds);
OVAUSB_API int Treppen32HoleTypenInfoEx2(int32_t* count, char* buffer);
OVAUSB_API int Treppen32GetTexture(int32_t kind, char** names, int32_t* count);
OVAUSB_API int Treppen32FreeTexture(void);
OVAUSB_API int Treppen32GetTextureProps(Treppen32Handle handle, int32_t index,
                                        tDlgTextureProps* out);
OVAUSB_API void Treppen32SetTextureProps(Treppen32Handle handle, int32_t index, int32_t count,
                                         const tDlgTextureProps* in);
OVAUSB_API int Treppen32SetTexturePropsEX(Treppen32Handle handle, int32_t index, int32_t v0,
                                          float v1, float v2, float v3, float v4, float v5,
                                          float v6, float v7, float v8, int32_t v9, int32_t v10,
                                          float v11, float v12);
OVAUSB_API int Treppen32SetSearchPaths(const char* texturePath, const char* objectPath);
OVAUSB_API const char* Treppen32GetKenngottTexturPath(void);
// The path of the stair standard object of a part (its name a text of the dialog library), in a
// buffer that holds it until the next call; null when there is none.
OVAUSB_API const char* Treppen32GetTreppenStandardObjektPath(int32_t part);
OVAUSB_API const char* Treppen32GetKenngottObjektPath(void);
OVAUSB_API int Treppen32GetKenngottModellDateiPath(const char* model, char* path);
// Drops the cached Kenngott model built from that model (every cached model for null).
OVAUSB_API int Treppen32KenngottInvalidiere(const char* model);
OVAUSB_API int Treppen32KenngottInvalidiere(const char* model);
OVAUSB_API int TreppenSchreibeStandard(int32_t kind, const Treppen32Daten* record, char** names,
                                       int32_t nameCount, OvPenStyle linienstil,
                                       OvPenStyle linienstilRand,
                                       OvPenStyle linienstilOberhalb,
                                       OvPenStyle linienstilStufen);

// ---- 3D generation -------------------------------------------------------------------------

// The caller's table of its stair object collection; the ninth entry takes the railing objects
// of a variable railing side (-1 or -2).
struct TreppenRueckrufe {
    void* objektEintraege[8];
    int (*GelaenderUebergeben)(int32_t context, int32_t side, int32_t* count, void*** objects,
                               int32_t* zero);
};

OVAUSB_API int Treppen32SetSlapCallback(int32_t context,
                                        void (*callback)(int32_t context, const SLAP_TYP* slap));
OVAUSB_API int TreppenGetUsedMaterial(int32_t* count, const matTyp** table);
OVAUSB_API int TreppenErzeugenStart(Treppen32Handle handle);
OVAUSB_API int TreppenErzeugenStufen(void);
OVAUSB_API int TreppenErzeugenWangen(void);
OVAUSB_API int TreppenErzeugenGelaender(void);
OVAUSB_API int TreppenErzeugenEnde(void);
OVAUSB_API int TreppenErzeugenMitPObjs(Treppen32Handle handle, int32_t context,
                                       const TreppenRueckrufe* callbacks, kvobjtyp** object,
                                       kv_slap_info_typ* bounds);
OVAUSB_API int Treppen32Erzeugen(Treppen32Handle handle, kvobjtyp** object,
                                 kv_slap_info_typ* bounds);

// ---- ceiling opening and 3D contour --------------------------------------------------------

struct Treppen32OeffnungsPunkt {
    float x, y;
    int32_t flag;
};
struct Treppen32Oeffnung {
    int32_t anzahl;
    Treppen32OeffnungsPunkt* punkte;
    float wert;
};
// Polygons of three or more points (x, y, z in metres); the engine's layout of contours.
struct Treppen32Kontur3D {
    int32_t anzahl;
    float** polygone;
    int32_t* anzahlen;
};

OVAUSB_API int Treppen32HoleOeffnung(Treppen32Handle handle, Treppen32Oeffnung* out);
OVAUSB_API int Treppen32GibOeffnungFrei(Treppen32Oeffnung* out);
OVAUSB_API int TreppenGib3DKonturFrei(float** points);
OVAUSB_API int TreppenHole3DKonturEx(Treppen32Handle handle, Treppen32Kontur3D* out);
OVAUSB_API int TreppenGib3DKonturFreiEx(Treppen32Kontur3D* out);

// ---- railing sides of a stair ------------------------------------------------------------------

OVAUSB_API int TreppeVarGelDataPolyPropsNew(TreppeVarGelPolyProp** props, int32_t count,
                                            const TreppeVarGelPolyProp* old, int32_t oldCount);
OVAUSB_API void TreppeVarGelDataPolyPropsDel(TreppeVarGelPolyProp** props);
OVAUSB_API int TreppeVarGelDataPolyPropSetFlag(TreppeVarGelPolyProp* props, int32_t count,
                                               int32_t index, uint32_t bits);
OVAUSB_API int TreppeVarGelDataPolyPropDelFlag(TreppeVarGelPolyProp* props, int32_t count,
                                               int32_t index, uint32_t bits);
OVAUSB_API int TreppeVarGelDataPolyPropHasFlag(const TreppeVarGelPolyProp* props, int32_t count,
                                               int32_t index, uint32_t bits);
OVAUSB_API int TreppeVarGelDataPolyPropGetVals(const TreppeVarGelPolyProp* props, int32_t count,
                                               int32_t index, float* dx, float* dy, float* dz,
                                               float* shift);
OVAUSB_API int TreppeVarGelDataPolyPropSetVals(TreppeVarGelPolyProp* props, int32_t count,
                                               int32_t index, const float* dx, const float* dy,
                                               const float* dz, const float* shift);
OVAUSB_API int TreppeVarGelDataPolyPropIsMoved(const TreppeVarGelPolyProp* props, int32_t count,
                                               int32_t index);
OVAUSB_API int TreppeVarGelSetMaterial(Treppen32Handle handle, int32_t side, int32_t index,
                                       const void* material);
OVAUSB_API int TreppeVarGelSetTexture(Treppen32Handle handle, int32_t side, int32_t index,
                                      const char* name);

// ---- variable railings ------------------------------------------------------------------------

OVAUSB_API int VarGelCreateHandle(VarGelHandle* handle);
OVAUSB_API int VarGelCopyHandle(VarGelHandle source, VarGelHandle* target);
OVAUSB_API int VarGelFreeHandle(VarGelHandle handle);
OVAUSB_API int VarGelNewFileName(VarGelHandle handle, uint32_t kind, const char* text);
OVAUSB_API int VarGelFreeFileName(VarGelHandle handle, uint32_t kind);
OVAUSB_API int VarGelNewProfile(VarGelHandle handle, int32_t count, const float* points);
OVAUSB_API int VarGelFreeProfile(VarGelHandle handle);
OVAUSB_API int VarGelSetMaterial(VarGelHandle handle, uint32_t index, const matTyp* material);
OVAUSB_API int VarGelGetMaterial(VarGelHandle handle, uint32_t index, matTyp* material);
OVAUSB_API void VarGelSetTextureProps(VarGelHandle handle, uint32_t index,
                                      const tDlgTextureProps* props);
OVAUSB_API int VarGelSetFuellProps(VarGelHandle handle, int32_t noneAtStart, int32_t noneAtEnd,
                                   float minWidth);
OVAUSB_API int VarGelSetPfostenProps(VarGelHandle handle, uint32_t count, int32_t index,
                                     const int32_t* noPost, const int32_t* ownAngle,
                                     const float* angle);
OVAUSB_API int VarGelSetOriginInfo(VarGelHandle handle, int32_t fromDefault,
                                   int32_t fromCatalogue, const char* text);
OVAUSB_API int VarGelGetOriginInfo(VarGelHandle handle, int32_t* flags, int32_t* length,
                                   char* text);
OVAUSB_API int VarGelDataFromHandle(VarGelHandle handle, void* buffer, int32_t* size);
OVAUSB_API int VarGelDataFromHandleEx(VarGelHandle handle, void* buffer, uint32_t* size);
OVAUSB_API int VarGelHandleFromData(VarGelHandle* handle, const void* block, int32_t length);
OVAUSB_API int VarGelHandleFromDataEX(VarGelHandle* handle, const void* block, int32_t length,
                                      int32_t extra);

// The railing symbol fills the plan-symbol record's five fields from the fourth word on.
OVAUSB_API int VarGelSurro2D_Create(VarGelHandle railing, const VarGelPfad* path,
                                    Surro2DDaten* symbol);
// The same, and the symbol's line style (three words) when `style` is given.
OVAUSB_API int VarGelSurro2D_CreateEx(VarGelHandle railing, const VarGelPfad* path,
                                      Surro2DDaten* symbol, int32_t* style);
OVAUSB_API int VarGelSurro2D_Delete(Surro2DDaten* symbol);

// ---- railing generation ----------------------------------------------------------------------

// What a railing generation says about an object: its box (minimum then maximum corner), two
// values of its producer, a zero word and flags (bit 0: texture names are attached).
struct VarGelObjektInfo {
    float box[6];
    int32_t wert[2];
    int32_t null;
    uint32_t flags;
};
static_assert(sizeof(VarGelObjektInfo) == 40);

// One object handed out by VarGelGenObjEx with its placement (row vectors, translation in the
// last row) and the three words of its part record (kind, then two words of its generator).
struct VarGelObjektEintrag {
    kvobjtyp* objekt;
    VarGelObjektInfo info;
    float matrix[16];
    int32_t werte[3];
};

// The prepared railing points: x, y (metres) and the post orientation phi (degrees) per point.
struct VarGelPunktListe {
    int32_t null;
    int32_t anzahl;
    double* punkte;  // 3 doubles per point
};

// Replaces z by the height at (x, y) and answers nonzero, or answers 0 and leaves z.
using VarGelHoehe = int (*)(float x, float y, float* z);

// The railing along the path glued into one object; the result is that of the gluing.
OVAUSB_API int VarGelGenObj(VarGelHandle railing, const VarGelPfad* path, const char* const* textures,
                            int32_t count, kvobjtyp** object, VarGelObjektInfo* info);
// One entry for all plain solids together, then one per further object; free with VarGelFreeObjEx.
OVAUSB_API int VarGelGenObjEx(VarGelHandle railing, const VarGelPfad* path, const char* const* textures,
                              int32_t count, int32_t* entryCount, VarGelObjektEintrag** entries,
                              VarGelHoehe height);
OVAUSB_API int VarGelGenPoly(VarGelHandle railing, const VarGelPfad* path, VarGelPunktListe** list);
OVAUSB_API int VarGelFreeObj(kvobjtyp** object);
OVAUSB_API int VarGelFreeObjEx(int32_t* entryCount, VarGelObjektEintrag** entries);
OVAUSB_API void VarGelFreePoly(VarGelPunktListe** list);

// Railing catalogue files: every block is kept in plain form already, so these leave readable
// files as they are and report whether they could be read.
OVAUSB_API int VarGelDecryptFiles(void);
OVAUSB_API int DecryptCatFile(const char* path);

// ---- stair plan symbol ------------------------------------------------------------------------

// Two-point lines in metres in the stair's plan frame, each with a pen; the arrays belong to
// this library and go with TreppeSurro2D_HeapFree.
struct TreppeSurro2D {
    uint32_t SymbolArt;
    int32_t StiftNormal;
    int32_t StiftOberhalb;
    float StartX, StartY;
    int32_t AnzahlSteigungen;
    float Steigung;
    float AuftrittLauflinie;
    int32_t AnzahlPunkte;
    int32_t AnzahlLinienzuege;
    int32_t* PunkteJeLinienzug;
    int32_t* StiftJeLinienzug;
    float* Punkte;
};

// What a symbol is cut to: the ceiling opening (metres, stair frame; 2 points or fewer: none)
// and the symbol of an overlapping stair placed relative to this one, whose lines stay out.
struct TreppeSurro2DAusschnitt {
    int32_t AnzahlOeffnungsPunkte;
    float* OeffnungsPunkte;
    TreppeSurro2D* FremdSymbol;
    float FremdDX, FremdDY;
    float FremdWinkel;   // radians
    float FremdSpiegel;  // +1 or -1 on the foreign y before the turn
};

// The symbol of the stair (1 with lines, else 0); the cut-out may be null. The storey-above
// form leaves the walking line out unless withWalkingLine is set.
OVAUSB_API int TreppeSurro2D_Erzeugen(Treppen32Handle handle, TreppeSurro2D* symbol);
OVAUSB_API int TreppeSurro2D_ErzeugenEx(Treppen32Handle handle, const TreppeSurro2DAusschnitt* cutOut,
                                        TreppeSurro2D* symbol);
OVAUSB_API int TreppeSurro2D_ErzeugenFuerOG(Treppen32Handle handle, int32_t withWalkingLine, TreppeSurro2D* symbol);

// The symbol kind (0 whole, 1 break band, 2 and 3 cut, 1000 none) in the flag word.
OVAUSB_API int TreppeSurro2D_GetTyp(Treppen32Handle handle);
OVAUSB_API int TreppeSurro2D_SetTyp(int32_t kind, Treppen32Handle handle);
OVAUSB_API int TreppeGet_ImGSOberhalbSichtbar(Treppen32Handle handle);
OVAUSB_API int TreppeSurro2D_HeapFree(TreppeSurro2D* symbol);
