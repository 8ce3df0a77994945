// Parametric bodies the engine builds directly: a textured box, and tubes and profiled bars
// that follow a path with rounded bends (handrails, railing bars), also along the path of an
// animation. Surface bodies come with coarser versions the engine draws from a distance.
#pragma once
#include <cstdint>

#include "kvanim.h"
#include "kvapi.h"
#include "kvgenobj.h"
#include "kvmattyp.h"
#include "kvobj.h"

struct kvboxtyp {
    float width, depth, height;  // along x, y, z; the box is centred on the origin
    const char* name;            // sub-object name, null none
    const matTyp* material;
    const char* texture;
    int32_t value;               // user value of every face
};

// Path flags.
constexpr uint32_t kvPathClosed = 1;
constexpr uint32_t kvPathSpreadTwist = 2;     // with kvPathClosed
constexpr uint32_t kvPathLoopShift4 = 4, kvPathLoopShift8 = 8;
constexpr uint32_t kvPathTexWhole = 16;       // the whole length maps to the scale along
constexpr uint32_t kvPathTexMirrorAlong = 32;
constexpr uint32_t kvPathTexMirrorAround = 64;
constexpr uint32_t kvPathNoLod = 128;
constexpr uint32_t kvPathLine = 256;
constexpr uint32_t kvPathCentreProfile = 512;
constexpr uint32_t kvPathXHorizontal = 1024;

struct kvbendpathtyp {
    uint32_t count;              // points, at least 2
    const float* pnts;           // count x (x, y, z)
    float radius;                // default bend radius; negative makes a loop
    const float* radii;          // per point, null: the default
    int32_t steps;               // bend steps per full turn, 0 means 40
    uint32_t flags;
    float texAlong;
    float texAround;
    const matTyp* material;      // null: the engine's default material
    const char* texture;
    const int32_t* values;       // face value per point, null: 0
    const int32_t* bendValues;   // on bends, null: values
};

struct kvsplinepathtyp {
    kvsimpleanimtyp* anim;       // its translation is the path
    uint32_t flags;              // path flags; 1, 2, 4 and 8 are ignored
    int32_t samples;             // fewer than 2 means 2
    float texAlong;
    float texAround;
    const matTyp* material;
    const char* texture;
    int32_t value;
};

// All return 1 on success and 0 on failure; the object output is cleared first.
OVVISU_API int kvGenBox(const kvboxtyp* box, kvobjtyp** object);
OVVISU_API int kvGenBendedCylinder(const kvbendpathtyp* path, float radius, int32_t segments, kvobjtyp** object,
                                   kv_slap_info_typ* info);
// Profile points are (x, y) pairs; v values and hard marks may be null. Without profile
// points the body is a line along the path.
OVVISU_API int kvGenBendedPolygon(const kvbendpathtyp* path, uint32_t profileCount, const float* profile,
                                  const float* vValues, const int32_t* hard, kvobjtyp** object,
                                  kv_slap_info_typ* info);
OVVISU_API int kvGenSplineSweepedCylinder(const kvsplinepathtyp* path, float lead, float extraLead, float radius,
                                          int32_t segments, kvobjtyp** object, kv_slap_info_typ* info);
OVVISU_API int kvGenSplineSweepedPolygon(const kvsplinepathtyp* path, float lead, float extraLead,
                                         uint32_t profileCount, const float* profile, const float* vValues,
                                         const int32_t* hard, kvobjtyp** object, kv_slap_info_typ* info);
