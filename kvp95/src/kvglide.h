// The Glide 2 library as the engine binds it: one table of its entry points in binding order,
// every slot holding a routine that does nothing until the library is bound, and the few
// records the engine hands it. Glide passes everything by value in integer and float
// registers on x64, so one do-nothing routine serves every slot.
#pragma once
#include <cstdint>

enum kvGlideEntry : int {
    kvGl_grAADrawLine, kvGl_grAADrawPoint, kvGl_grAADrawPolygon, kvGl_grAADrawPolygonVertexList,
    kvGl_grAADrawTriangle, kvGl_grAlphaBlendFunction, kvGl_grAlphaCombine, kvGl_grAlphaControlsITRGBLighting,
    kvGl_grAlphaTestFunction, kvGl_grAlphaTestReferenceValue, kvGl_grBufferClear, kvGl_grBufferNumPending,
    kvGl_grBufferSwap, kvGl_grChromakeyMode, kvGl_grChromakeyValue, kvGl_grClipWindow,
    kvGl_grColorCombine, kvGl_grColorMask, kvGl_grConstantColorValue4, kvGl_grConstantColorValue,
    kvGl_grCullMode, kvGl_grDepthBiasLevel, kvGl_grDepthBufferFunction, kvGl_grDepthBufferMode,
    kvGl_grDepthMask, kvGl_grDisableAllEffects, kvGl_grDitherMode, kvGl_grDrawLine,
    kvGl_grDrawPlanarPolygon, kvGl_grDrawPlanarPolygonVertexList, kvGl_grDrawPoint, kvGl_grDrawPolygon,
    kvGl_grDrawPolygonVertexList, kvGl_grDrawTriangle, kvGl_grFogColorValue, kvGl_grFogMode,
    kvGl_grFogTable, kvGl_grGammaCorrectionValue, kvGl_grGlideGetState, kvGl_grGlideGetVersion,
    kvGl_grGlideInit, kvGl_grGlideSetState, kvGl_grGlideShamelessPlug, kvGl_grGlideShutdown,
    kvGl_grHints, kvGl_grLfbLock, kvGl_grLfbUnlock, kvGl_grLfbConstantAlpha,
    kvGl_grLfbConstantDepth, kvGl_grLfbWriteColorSwizzle, kvGl_grLfbWriteColorFormat, kvGl_grLfbWriteRegion,
    kvGl_grLfbReadRegion, kvGl_grRenderBuffer, kvGl_grResetTriStats, kvGl_grSplash,
    kvGl_grSstIdle, kvGl_grSstIsBusy, kvGl_grSstWinOpen, kvGl_grSstWinClose,
    kvGl_grSstControl, kvGl_grSstOrigin, kvGl_grSstPerfStats, kvGl_grSstQueryBoards,
    kvGl_grSstQueryHardware, kvGl_grSstResetPerfStats, kvGl_grSstScreenHeight, kvGl_grSstScreenWidth,
    kvGl_grSstSelect, kvGl_grSstStatus, kvGl_grSstVRetraceOn, kvGl_grSstVideoLine,
    kvGl_grTexCalcMemRequired, kvGl_grTexClampMode, kvGl_grTexCombine, kvGl_grTexCombineFunction,
    kvGl_grTexDetailControl, kvGl_grTexDownloadMipMap, kvGl_grTexDownloadMipMapLevel, kvGl_grTexDownloadMipMapLevelPartial,
    kvGl_ConvertAndDownloadRle, kvGl_grCheckForRoom, kvGl_grTexDownloadTable, kvGl_grTexDownloadTablePartial,
    kvGl_grTexFilterMode, kvGl_grTexLodBiasValue, kvGl_grTexMaxAddress, kvGl_grTexMinAddress,
    kvGl_grTexMipMapMode, kvGl_grTexMultibase, kvGl_grTexMultibaseAddress, kvGl_grTexNCCTable,
    kvGl_grTexSource, kvGl_grTexTextureMemRequired, kvGl_grTriStats, kvGl_gu3dfGetInfo,
    kvGl_gu3dfLoad, kvGl_guAADrawTriangleWithClip, kvGl_guAlphaSource, kvGl_guColorCombineFunction,
    kvGl_guEncodeRLE16, kvGl_guDrawPolygonVertexListWithClip, kvGl_guDrawTriangleWithClip, kvGl_guEndianSwapBytes,
    kvGl_guEndianSwapWords, kvGl_guFogGenerateExp2, kvGl_guFogGenerateExp, kvGl_guFogGenerateLinear,
    kvGl_guFogTableIndexToW, kvGl_guTexAllocateMemory, kvGl_guTexChangeAttributes, kvGl_guTexCombineFunction,
    kvGl_guTexCreateColorMipMap, kvGl_guTexDownloadMipMap, kvGl_guTexDownloadMipMapLevel, kvGl_guTexGetCurrentMipMap,
    kvGl_guTexGetMipMapInfo, kvGl_guTexMemQueryAvail, kvGl_guTexMemReset, kvGl_guTexSource,
    kvGl_Count
};
static_assert(kvGl_Count == 120);

using kvGlideProc = void (*)();
// The bound entries (or the do-nothing routine); tests may put recording routines here.
extern kvGlideProc kvGlideTable[kvGl_Count];
// The decorated export names, in binding order.
extern const char* const kvGlideNames[kvGl_Count];
// Puts the do-nothing routine into every slot.
void kvGlideResetTable();

template <class Fn> inline Fn kvGlideFn(kvGlideEntry e) { return reinterpret_cast<Fn>(kvGlideTable[e]); }

// Glide 2's vertex: position, colour, depth terms and per-unit texture terms.
struct kvGrTmuVertex { float sow, tow, oow; };
struct kvGrVertex {
    float x, y, z, r, g, b, ooz, a, oow;
    kvGrTmuVertex tmu[2];
};
static_assert(sizeof(kvGrVertex) == 60);

// Glide 2's texture description.
struct kvGrTexInfo {
    int32_t smallLod, largeLod, aspectRatio, format;
    void* data;
};

// Glide constants the engine uses.
enum : int32_t {
    kvGrCmpNever = 0, kvGrCmpLess = 1, kvGrCmpEqual = 2, kvGrCmpGreater = 4, kvGrCmpAlways = 7,
    kvGrBlendZero = 0, kvGrBlendSrcAlpha = 1, kvGrBlendDstColor = 2, kvGrBlendOne = 4,
    kvGrBlendOneMinusSrcAlpha = 5,
    kvGrFilterPoint = 0, kvGrFilterBilinear = 1,
    kvGrMipMapBoth = 3, kvGrTexTablePalette = 2,
    kvGrTexFmtP8 = 5, kvGrTexFmtAP88 = 14,
    kvGuColorCombineDecal = 4, kvGuColorCombineItrgb = 2, kvGuColorCombineTexItrgb = 6,
    kvGuAlphaSourceTexture = 2,
    kvGrCombineFunctionLocal = 1, kvGrCombineFunctionScaleOther = 3,
    kvGrCombineFactorNone = 0, kvGrCombineFactorLocal = 1,
    kvGrCombineLocalConstant = 1, kvGrCombineOtherTexture = 1,
};

// ---- the typed calls the engine makes -----------------------------------------------------
inline void grDrawTriangle(const kvGrVertex* a, const kvGrVertex* b, const kvGrVertex* c) {
    kvGlideFn<void (*)(const kvGrVertex*, const kvGrVertex*, const kvGrVertex*)>(kvGl_grDrawTriangle)(a, b, c);
}
inline void grDrawLine(const kvGrVertex* a, const kvGrVertex* b) {
    kvGlideFn<void (*)(const kvGrVertex*, const kvGrVertex*)>(kvGl_grDrawLine)(a, b);
}
inline void grDepthBufferFunction(int32_t f) { kvGlideFn<void (*)(int32_t)>(kvGl_grDepthBufferFunction)(f); }
inline void grDepthMask(int32_t on) { kvGlideFn<void (*)(int32_t)>(kvGl_grDepthMask)(on); }
inline void grAlphaBlendFunction(int32_t a, int32_t b, int32_t c, int32_t d) {
    kvGlideFn<void (*)(int32_t, int32_t, int32_t, int32_t)>(kvGl_grAlphaBlendFunction)(a, b, c, d);
}
inline void grChromakeyMode(int32_t on) { kvGlideFn<void (*)(int32_t)>(kvGl_grChromakeyMode)(on); }
inline void grChromakeyValue(uint32_t c) { kvGlideFn<void (*)(uint32_t)>(kvGl_grChromakeyValue)(c); }
inline void grConstantColorValue(uint32_t c) { kvGlideFn<void (*)(uint32_t)>(kvGl_grConstantColorValue)(c); }
inline void grColorCombine(int32_t f, int32_t fa, int32_t l, int32_t o, int32_t inv) {
    kvGlideFn<void (*)(int32_t, int32_t, int32_t, int32_t, int32_t)>(kvGl_grColorCombine)(f, fa, l, o, inv);
}
inline void grTexCombine(int32_t tmu, int32_t rgbF, int32_t rgbFa, int32_t aF, int32_t aFa, int32_t rgbInv,
                         int32_t aInv) {
    kvGlideFn<void (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t)>(kvGl_grTexCombine)(
        tmu, rgbF, rgbFa, aF, aFa, rgbInv, aInv);
}
inline void grGlideGetState(void* state) { kvGlideFn<void (*)(void*)>(kvGl_grGlideGetState)(state); }
inline void grGlideSetState(const void* state) { kvGlideFn<void (*)(const void*)>(kvGl_grGlideSetState)(state); }
inline void guColorCombineFunction(int32_t f) { kvGlideFn<void (*)(int32_t)>(kvGl_guColorCombineFunction)(f); }
inline void guAlphaSource(int32_t s) { kvGlideFn<void (*)(int32_t)>(kvGl_guAlphaSource)(s); }
inline void grColorMask(int32_t rgb, int32_t alpha) { kvGlideFn<void (*)(int32_t, int32_t)>(kvGl_grColorMask)(rgb, alpha); }
inline void grBufferClear(uint32_t colour, uint32_t alpha, uint32_t depth) {
    kvGlideFn<void (*)(uint32_t, uint32_t, uint32_t)>(kvGl_grBufferClear)(colour, alpha, depth);
}
inline uint32_t grTexMinAddress(int32_t tmu) { return kvGlideFn<uint32_t (*)(int32_t)>(kvGl_grTexMinAddress)(tmu); }
inline uint32_t grTexMaxAddress(int32_t tmu) { return kvGlideFn<uint32_t (*)(int32_t)>(kvGl_grTexMaxAddress)(tmu); }
inline void grTexDownloadMipMap(int32_t tmu, uint32_t address, int32_t evenOdd, const kvGrTexInfo* info) {
    kvGlideFn<void (*)(int32_t, uint32_t, int32_t, const kvGrTexInfo*)>(kvGl_grTexDownloadMipMap)(tmu, address,
                                                                                                 evenOdd, info);
}
inline void grTexFilterMode(int32_t tmu, int32_t minF, int32_t magF) {
    kvGlideFn<void (*)(int32_t, int32_t, int32_t)>(kvGl_grTexFilterMode)(tmu, minF, magF);
}
inline void grTexSource(int32_t tmu, uint32_t address, int32_t evenOdd, const kvGrTexInfo* info) {
    kvGlideFn<void (*)(int32_t, uint32_t, int32_t, const kvGrTexInfo*)>(kvGl_grTexSource)(tmu, address, evenOdd,
                                                                                         info);
}
inline void grTexDownloadTable(int32_t tmu, int32_t type, const void* data) {
    kvGlideFn<void (*)(int32_t, int32_t, const void*)>(kvGl_grTexDownloadTable)(tmu, type, data);
}
