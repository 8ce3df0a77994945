// Area objects: an engine object built face by face. A caller opens a builder, adds
// triangles, quads and planar polygons with holes (each with its own material and texture
// name), groups them into sub-objects, adds lamps and ends the builder into one object whose
// equal points are merged and whose normals are smoothed by an angle.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvgenobj.h"
#include "kvmattyp.h"
#include "kvobj.h"

struct kvareaobjtyp;  // the builder, opaque to callers

// A corner as the add functions take it.
struct kvareaptyp {
    float x, y, z, u, v;
};
static_assert(sizeof(kvareaptyp) == 20);

// A planar polygon with holes: contour 0 is the outline, the others holes. Counts are used by
// their absolute value; a negative count for contour 0 winds every triangle the other way.
struct kvareapoltyp {
    uint32_t contourCount;
    kvareaptyp** contours;   // one pointer per contour to its points
    int32_t* counts;         // one point count per contour
};

// Face flags the caller gives: outline edges 1..4 and the marked face.
constexpr uint32_t kvAreaEdge1 = 0x1, kvAreaEdge2 = 0x2, kvAreaEdge3 = 0x4, kvAreaEdge4 = 0x8;
constexpr uint32_t kvAreaFaceMarked = 0x10000;

// All return 1 for success, 0 for failure. A texture name is used only for a textured
// material; a null name is taken as " ". separate 1 gives the name a slot of its own.
OVVISU_API int kvBeginAreaObj(float tolerance, float smoothingAngle, kvareaobjtyp** out);
OVVISU_API int kvAreaObjAddTri(kvareaobjtyp* b, uint32_t value, const kvareaptyp* p0, const kvareaptyp* p1,
                               const kvareaptyp* p2, uint32_t flags, const matTyp* material,
                               const char* textureName);
OVVISU_API int kvAreaObjAddTriEX(kvareaobjtyp* b, uint32_t value, const kvareaptyp* p0, const kvareaptyp* p1,
                                 const kvareaptyp* p2, uint32_t flags, const matTyp* material,
                                 const char* textureName, uint32_t separate);
OVVISU_API int kvAreaObjAddQuad(kvareaobjtyp* b, uint32_t value, const kvareaptyp* p0, const kvareaptyp* p1,
                                const kvareaptyp* p2, const kvareaptyp* p3, uint32_t flags,
                                const matTyp* material, const char* textureName);
OVVISU_API int kvAreaObjAddQuadEX(kvareaobjtyp* b, uint32_t value, const kvareaptyp* p0, const kvareaptyp* p1,
                                  const kvareaptyp* p2, const kvareaptyp* p3, uint32_t flags,
                                  const matTyp* material, const char* textureName, uint32_t separate);
OVVISU_API int kvAreaObjAddPol(kvareaobjtyp* b, uint32_t value, const kvareapoltyp* polygon,
                               uint32_t outlineEdges, const matTyp* material, const char* textureName);
OVVISU_API int kvAreaObjAddPolExt(kvareaobjtyp* b, uint32_t value, const kvareapoltyp* polygon,
                                  uint32_t outlineEdges, uint32_t marked, const matTyp* material,
                                  const char* textureName);
OVVISU_API int kvAreaObjAddPolExtEX(kvareaobjtyp* b, uint32_t value, const kvareapoltyp* polygon,
                                    uint32_t outlineEdges, uint32_t marked, const matTyp* material,
                                    const char* textureName, uint32_t separate);
OVVISU_API int kvAreaObjAddLamp(kvareaobjtyp* b, const vct3* position, const vct3* colour);
// Ends the current sub-object; 0 (nothing changed) when it has no faces.
OVVISU_API int kvAreaObjEndSubObj(kvareaobjtyp* b, int32_t* number);
// Builds the object and frees the builder whatever the outcome.
OVVISU_API int kvEndAreaObj(kvareaobjtyp* b, kvobjtyp** object, kv_slap_info_typ* info);
// Turns faces that point into their sub-object outwards; 0 only for a null object.
OVVISU_API int kvCorrectInsideOut(kvobjtyp* object);
