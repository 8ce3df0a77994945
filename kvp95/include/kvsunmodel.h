// The sun model: where the sun and the moon stand for a date, a time and a place on earth.
// Directions are unit vectors, +x east, +y north, +z up for a north angle of 0; angles are
// radians, longitude positive to the east.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvmath.h"

// The date record has the platform's date-time layout: eight 16-bit values. The day of the
// week and the milliseconds are not read.
struct kvdatetyp {
    uint16_t year, month, dayOfWeek, day, hour, minute, second, milliseconds;
};
static_assert(sizeof(kvdatetyp) == 16);

struct kvtextyp;
struct RamStruct;
struct recttyp;
struct kvworldtyp;
struct kvshapetyp;
// The sun and moon settings the sky painting and the ray tracer read (the main program keeps
// them at the head of a larger record of its own). Angles are radians.
struct kvsunmoontyp {
    kvtextyp* sunTex;        // the sun sprite, or null
    float sunSize;           // angular diameter
    kvtextyp* moonTex;
    float moonSize;
    kvtextyp* sunMaskTex;    // null: the sun texture's own pixels are its mask
    kvtextyp* moonMaskTex;
    kvtextyp* sunColourTex;  // the sunlight colour map, or null
    float sunColour[3];      // the fixed sunlight colour
    kvdatetyp date;
    float longitude, latitude, northAngle;
    float tint;              // 0 .. 1: how strongly the sunlight tints the background
};

// Both directions, the year fraction ((date - 1 January 0:00) / 365.25 days) and below = 1 when
// the sun stands under the horizon. 0 only for a null date.
KV_API int kvSMGetDir(const kvdatetyp* date, float longitude, float latitude, float northAngle,
                      int32_t* below, float* yearFraction, vct3* sunDir, vct3* moonDir);
using PFN_kvSMGetDir = int (*)(const kvdatetyp*, float, float, float, int32_t*, float*, vct3*,
                               vct3*);

// Engine-internal steps, also used by the ray tracer.
double kvSMMJD(uint16_t day, uint16_t month, uint16_t year, double hour);  // modified Julian date
double kvSMDateMJD(const kvdatetyp* date);
double kvSMYearStartMJD(const kvdatetyp* date);
double kvSMLocalSiderealTime(double mjd, double lambdaDeg);  // hours; lambda west positive
void kvSMSunDir(double mjd, double longitude, double latitude, double northAngle, vct3* dir);
void kvSMMoonDir(double mjd, double longitude, double latitude, double northAngle, vct3* dir);

// The sunlight colour from a colour map (x over the year, y over the sun's elevation from the
// zenith down); 0 without a map of the engine's pixels, and the caller takes its fixed colour.
KV_API int kvSMGetSunCol(kvtextyp* colourTex, const vct3* sunDir, double yearFraction, float* colour);
// Paints the sky: the background tinted by the sunlight, cleared, with the sun and the moon.
KV_API int kvSMFillFZBuffer(RamStruct* frame, recttyp* area, recttyp* depthArea, kvworldtyp* world,
                            int32_t mode, const kvsunmoontyp* settings, vct3* sunDir, float* sunColour,
                            int32_t* below, float* yearFraction);
// The same into every rectangle of a shape (null: the whole buffer); 0 when a clear fails.
KV_API int kvSMFillFZBufferS(RamStruct* frame, kvshapetyp* shape, kvworldtyp* world, int32_t mode,
                             const kvsunmoontyp* settings, vct3* sunDir, float* sunColour,
                             int32_t* below, float* yearFraction);
// The screen quad (x, y, u, v per corner) of a sprite of an angular size in a direction,
// clipped to area (null: the viewport); 1 when it is visible there.
int kvSMSpriteQuad(const vct3* dir, float size, recttyp* area, kvworldtyp* world, float* c0, float* c1,
                   float* c2, float* c3);
// A world point through a 4 x 4 transform to the screen; 0 when it cannot be projected.
int kvSMProjectPoint(const vct3* p, const float m[4][4], float* x, float* y);
// The level-0 texel of a sprite texture at (a, b) in [0, 1] with its alpha; a texture
// without pixels gives its plain colour and alpha 0.
void kvRayTraceSkyTexel(kvtextyp* tex, float a, float b, vct3* colour, float* alpha);
// Sun and moon directions, the sunlight colour (from the map, else the fixed one) and the
// year fraction of the settings.
void kvSMSkyState(const kvsunmoontyp* sm, vct3* sun, vct3* moon, float colour[3], float* year);
