// OvShape.h: the flat interface of OvShape.dll, the generic shape library. A shape is a set of
// contours (outer contours each followed by their holes) made of line pieces and elliptic arcs.
// Programs keep their free 2D outlines as shapes: they create them from polygons, copy,
// transform, store and read them, ask for bounds and inside tests, draw them and turn them
// back into polygons. Every export returns a 32-bit integer; shapes and polygon arrays made
// here are freed here (gsDestroy, gsFreePolHols).
#pragma once
#include <cstdint>

#ifdef OVSHAPE_BUILD
#  define OVSHAPE_API extern "C" __declspec(dllexport)
#elif defined(OVSHAPE_STATIC)
#  define OVSHAPE_API extern "C"
#else
#  define OVSHAPE_API extern "C" __declspec(dllimport)
#endif

using gsShapeHandle = void*;

// One point of a polygon: x, y and a tag (1 a true corner, 0 a point approximating an arc).
struct gsPoint {
    float x, y;
    int32_t tag;
};
static_assert(sizeof(gsPoint) == 12);

// One polygon with holes: contour 0 is the outer contour, the others its holes. Points are given
// without repeating the first at the end. (The two array slots are native pointers, 8 bytes on
// x64, where the 32-bit layout had 4.)
struct gsPolHols {
    int32_t count;      // number of contours
    int32_t reserved;   // 0
    gsPoint** points;   // one point array per contour
    int32_t* counts;    // the number of points of each contour
};
static_assert(sizeof(gsPolHols) == 24);

// Drawing: the device context, the world-to-device matrix in row-vector form
// (x' = m[0]x + m[3]y + m[6], y' = m[1]x + m[4]y + m[7]), a clip rectangle that is not read,
// the outline pen and the hole pen (either may be null) and the fill brush (null: no fill).
struct gsDrawRecord {
    void* dc;
    float m[9];
    void* clip;
    void* outlinePen;
    void* holePen;
    void* fillBrush;
};

// Creation flags of gsCreateFromPolHols, kept as the library's validity mask.
constexpr int32_t gsAllowOpen = 0x1, gsAllowHoles = 0x4, gsAllowManyOuter = 0x8;

OVSHAPE_API int32_t InitializeGenericShapes(const char* settingsFile, const char* helpFile);
OVSHAPE_API int32_t FinalizeGenericShapes();
OVSHAPE_API int32_t gsCreateFromPolHols(int32_t count, const gsPolHols* polys, int32_t flags, gsShapeHandle* out);
OVSHAPE_API int32_t gsCreatePolHols(gsShapeHandle shape, float minSpacing, float maxDeviation, int32_t* count,
                                    gsPolHols** polys);
OVSHAPE_API int32_t gsFreePolHols(int32_t* count, gsPolHols** polys);
OVSHAPE_API int32_t gsCreateCopy(gsShapeHandle shape, gsShapeHandle* out);
OVSHAPE_API int32_t gsDestroy(gsShapeHandle* shape);
OVSHAPE_API int32_t gsReadFromMemory(const void* data, uint32_t size, gsShapeHandle* out);
OVSHAPE_API int32_t gsGetBytesNeededToSave(gsShapeHandle shape, int32_t* size);
OVSHAPE_API int32_t gsWriteToMemory(gsShapeHandle shape, void* buffer, uint32_t size);
OVSHAPE_API int32_t gsBBox(gsShapeHandle shape, int32_t unused, float* minimum, float* maximum, int32_t* extra1,
                           int32_t* extra2);
OVSHAPE_API int32_t gsInside(gsShapeHandle shape, const float* point, int32_t unused1, int32_t unused2,
                             int32_t* result);
OVSHAPE_API int32_t gsTransform(gsShapeHandle shape, const float* matrix);
OVSHAPE_API int32_t gsDraw(gsShapeHandle shape, const gsDrawRecord* record);

using PFN_gsCreateFromPolHols = int32_t (*)(int32_t, const gsPolHols*, int32_t, gsShapeHandle*);
using PFN_gsDestroy = int32_t (*)(gsShapeHandle*);
