// The records of the published image-filter plug-in interface (".8bf" filter modules) as a
// 64-bit host and its plug-ins share them: the filter record of interface version 5, the
// buffer and handle suites, the pixel map of the display procedure, and the selectors.
// Natural alignment of the x64 compilers, fields in the interface's order.
#pragma once
#include <cstdint>

namespace ovfilter {

using OSErr = int16_t;
using Fixed = int32_t;     // 16.16 fixed point
using Handle = char**;     // a handle: the address of a word holding the block's address
using BufferID = void*;

struct PSPoint {
    int16_t v;
    int16_t h;
};
struct PSRect {
    int16_t top;
    int16_t left;
    int16_t bottom;
    int16_t right;
};
struct PSVRect {
    int32_t top;
    int32_t left;
    int32_t bottom;
    int32_t right;
};
struct PSRGBColor {
    uint16_t red;
    uint16_t green;
    uint16_t blue;
};
struct PSMonitor {
    Fixed gamma, redX, redY, greenX, greenY, blueX, blueY, whiteX, whiteY, ambient;
};

struct PSPixelMap {
    int32_t version;
    PSVRect bounds;
    int32_t imageMode;
    int32_t rowBytes;
    int32_t colBytes;
    int32_t planeBytes;
    void* baseAddr;
    void* mat;            // version 1 and later
    void* masks;
    int32_t maskPhaseRow;
    int32_t maskPhaseCol;
};

using TestAbortProc = uint8_t (*)();
using ProgressProc = void (*)(int32_t done, int32_t total);
using HostProc = void (*)(int16_t selector, intptr_t* data);
using ProcessEventProc = void (*)(void* event);
using DisplayPixelsProc = OSErr (*)(const PSPixelMap* source, const PSVRect* rect,
                                    int32_t destRow, int32_t destCol, void* platformContext);
using AdvanceStateProc = OSErr (*)();

using AllocateBufferProc = OSErr (*)(int32_t size, BufferID* id);
using LockBufferProc = void* (*)(BufferID id, uint8_t moveHigh);
using UnlockBufferProc = void (*)(BufferID id);
using FreeBufferProc = void (*)(BufferID id);
using BufferSpaceProc = int32_t (*)();

struct BufferProcs {
    int16_t bufferProcsVersion;
    int16_t numBufferProcs;
    AllocateBufferProc allocateProc;
    LockBufferProc lockProc;
    UnlockBufferProc unlockProc;
    FreeBufferProc freeProc;
    BufferSpaceProc spaceProc;
};

using NewHandleProc = Handle (*)(int32_t size);
using DisposeHandleProc = void (*)(Handle h);
using GetHandleSizeProc = int32_t (*)(Handle h);
using SetHandleSizeProc = OSErr (*)(Handle h, int32_t newSize);
using LockHandleProc = void* (*)(Handle h, uint8_t moveHigh);
using UnlockHandleProc = void (*)(Handle h);
using RecoverSpaceProc = void (*)(int32_t size);
using DisposeRegularHandleProc = void (*)(Handle h);

struct HandleProcs {
    int16_t handleProcsVersion;
    int16_t numHandleProcs;
    NewHandleProc newProc;
    DisposeHandleProc disposeProc;
    GetHandleSizeProc getSizeProc;
    SetHandleSizeProc setSizeProc;
    LockHandleProc lockProc;
    UnlockHandleProc unlockProc;
    RecoverSpaceProc recoverSpaceProc;
    DisposeRegularHandleProc disposeRegularHandleProc;
};

struct FilterRecord {
    int32_t serialNumber;
    TestAbortProc abortProc;
    ProgressProc progressProc;
    Handle parameters;
    PSPoint imageSize;
    int16_t planes;
    PSRect filterRect;
    PSRGBColor background;
    PSRGBColor foreground;
    int32_t maxSpace;
    int32_t bufferSpace;
    PSRect inRect;
    int16_t inLoPlane;
    int16_t inHiPlane;
    PSRect outRect;
    int16_t outLoPlane;
    int16_t outHiPlane;
    void* inData;
    int32_t inRowBytes;
    void* outData;
    int32_t outRowBytes;
    uint8_t isFloating;
    uint8_t haveMask;
    uint8_t autoMask;
    PSRect maskRect;
    void* maskData;
    int32_t maskRowBytes;
    uint8_t backColor[4];
    uint8_t foreColor[4];
    uint32_t hostSig;
    HostProc hostProc;
    int16_t imageMode;
    Fixed imageHRes;
    Fixed imageVRes;
    PSPoint floatCoord;
    PSPoint wholeSize;
    PSMonitor monitor;
    void* platformData;
    BufferProcs* bufferProcs;
    void* resourceProcs;
    ProcessEventProc processEvent;
    DisplayPixelsProc displayPixels;
    HandleProcs* handleProcs;
    // 3.0
    uint8_t supportsDummyChannels;
    uint8_t supportsAlternateLayouts;
    int16_t wantLayout;
    int16_t filterCase;
    int16_t dummyPlaneValue;
    void* premiereHook;
    AdvanceStateProc advanceState;
    uint8_t supportsAbsolute;
    uint8_t wantsAbsolute;
    void* getPropertyObsolete;
    uint8_t cannotUndo;
    uint8_t supportsPadding;
    int16_t inputPadding;
    int16_t outputPadding;
    int16_t maskPadding;
    char samplingSupport;
    char reservedByte;
    Fixed inputRate;
    Fixed maskRate;
    void* colorServices;
    int16_t inLayerPlanes;
    int16_t inTransparencyMask;
    int16_t inLayerMasks;
    int16_t inInvertedLayerMasks;
    int16_t inNonLayerPlanes;
    int16_t outLayerPlanes;
    int16_t outTransparencyMask;
    int16_t outLayerMasks;
    int16_t outInvertedLayerMasks;
    int16_t outNonLayerPlanes;
    int16_t absLayerPlanes;
    int16_t absTransparencyMask;
    int16_t absLayerMasks;
    int16_t absInvertedLayerMasks;
    int16_t absNonLayerPlanes;
    int16_t inPreDummyPlanes;
    int16_t inPostDummyPlanes;
    int16_t outPreDummyPlanes;
    int16_t outPostDummyPlanes;
    int32_t inColumnBytes;
    int32_t inPlaneBytes;
    int32_t outColumnBytes;
    int32_t outPlaneBytes;
    // 3.0.4
    void* imageServicesProcs;
    void* propertyProcs;
    int16_t inTileHeight;
    int16_t inTileWidth;
    PSPoint inTileOrigin;
    int16_t absTileHeight;
    int16_t absTileWidth;
    PSPoint absTileOrigin;
    int16_t outTileHeight;
    int16_t outTileWidth;
    PSPoint outTileOrigin;
    int16_t maskTileHeight;
    int16_t maskTileWidth;
    PSPoint maskTileOrigin;
    // 4.0
    void* descriptorParameters;
    void* errorString;
    void* channelPortProcs;
    void* documentInfo;
    // 5.0
    void* sSPBasic;
    void* plugInRef;
    int32_t depth;
    char reserved[66];
};

enum FilterSelector : int16_t {
    kSelectorAbout = 0,
    kSelectorParameters = 1,
    kSelectorPrepare = 2,
    kSelectorStart = 3,
    kSelectorContinue = 4,
    kSelectorFinish = 5,
};

// The plug-in's entry point, named by the "wx86" property of its PiPL.
using FilterEntry = void (*)(int16_t selector, FilterRecord* record, intptr_t* data,
                             int16_t* result);

// Property keys and the filter kind as little-endian 32-bit values of their four letters.
constexpr uint32_t FourCC(const char (&s)[5]) {
    return (uint32_t(uint8_t(s[0])) << 24) | (uint32_t(uint8_t(s[1])) << 16) |
           (uint32_t(uint8_t(s[2])) << 8) | uint32_t(uint8_t(s[3]));
}
constexpr uint32_t kKeyCategory = FourCC("catg");
constexpr uint32_t kKeyName = FourCC("name");
constexpr uint32_t kKeyKind = FourCC("kind");
constexpr uint32_t kKeyVersion = FourCC("vers");
constexpr uint32_t kKeyEntryX64 = FourCC("wx86");
constexpr uint32_t kKeyEntryWin64 = FourCC("8664");  // the entry of 64-bit modules
constexpr uint32_t kKindFilter = FourCC("8BFM");  // 0x3842464D

}  // namespace ovfilter
