// The ray tracer: instance and room lists traced into a frame buffer with shadows, reflections
// and refraction by the calling thread and up to four workers, in one pass or progressively;
// the stripe interface that splits one trace into line ranges for distributed rendering; and
// the texel lookup the tracer and the catalogue library share.
#pragma once
#include <cstdint>

#include "kvapi.h"
#include "kvlinedraw.h"
#include "kvmath.h"
#include "kvobj.h"
#include "kvsunmodel.h"
#include "kvworld.h"

// Progress and abort: fractions 0 .. 1; an answer of 0 aborts the trace.
using kvRayTraceProgressFunc = unsigned (*)(float fraction);
// Its presence selects progressive tracing; lastpass is 1 after the last pass. Answer ignored.
using kvRayTraceRowFunc = int (*)(int lastpass);

// The record through which an instance with its own ray function answers a ray (installed by
// kvDefineAnalyticRaytraceFunction). The function returns nonzero for a hit.
struct rtanalytictyp {
    int32_t user;       // the instance's user value
    int32_t thread;     // 0 the calling thread, 1 to 4 the workers
    vct3 orig;
    vct3 dir;
    kviobjtyp* iobj;
    int32_t mode;       // 0 closest hit, 1 shadow query
    int32_t matidx;     // out: material index of the hit
    vct3 n;             // out: surface normal at the hit
    float u, v;         // out: texture coordinates
    float t;            // in: the limit (1e20 for none); out: the hit's ray parameter
};
using kvRtAnalyticFn = int (*)(rtanalytictyp* rec);

OVVISU_API int kvRayTraceIObjRoomLists(kvdrawtyp* view, RamStruct* fz,
                                       kvRayTraceProgressFunc progress, kvRayTraceRowFunc rowfn,
                                       kvIObjList iobjs, kvIObjList rooms, kvworldtyp* bgworld,
                                       int markedshadows, int shadows, int reflections,
                                       int refraction, int markedrule, kvsunmoontyp* sunmoon);
OVVISU_API int kvRayTraceIObjRoomListsExt(kvdrawtyp* view, RamStruct* fz,
                                          kvRayTraceProgressFunc progress,
                                          kvRayTraceRowFunc rowfn, kvIObjList iobjs,
                                          kvIObjList rooms, kvworldtyp* bgworld,
                                          int markedshadows, int shadows, int reflections,
                                          int refraction, int markedrule, int softshadows,
                                          kvsunmoontyp* sunmoon);
// The two values after softshadows have no effect.
OVVISU_API int kvRayTraceIObjRoomListsExtEx(kvdrawtyp* view, RamStruct* fz,
                                            kvRayTraceProgressFunc progress,
                                            kvRayTraceRowFunc rowfn, kvIObjList iobjs,
                                            kvIObjList rooms, kvworldtyp* bgworld,
                                            int markedshadows, int shadows, int reflections,
                                            int refraction, int markedrule, int softshadows,
                                            int32_t unused1, int32_t unused2,
                                            kvsunmoontyp* sunmoon);
// Always 0.
OVVISU_API int kvGetRayTraceRptr(void);
using PFN_kvRayTraceIObjRoomListsExt = int (*)(kvdrawtyp*, RamStruct*, kvRayTraceProgressFunc,
                                               kvRayTraceRowFunc, kvIObjList, kvIObjList,
                                               kvworldtyp*, int, int, int, int, int, int,
                                               kvsunmoontyp*);

// ---- stripes: one trace split into line ranges ---------------------------------------------
OVVISU_API int kvInitStripeRayTraceIObjRoomLists(kvdrawtyp* view, RamStruct* fz,
                                                 kvRayTraceProgressFunc progress,
                                                 kvRayTraceRowFunc rowfn, kvIObjList iobjs,
                                                 kvIObjList rooms, kvworldtyp* bgworld,
                                                 int markedshadows, int shadows,
                                                 int reflections, int refraction, int markedrule,
                                                 kvsunmoontyp* sunmoon);
// The next range of at most count rows; *n = 0 when the trace is complete. Always 1.
OVVISU_API int kvStripeRayTraceGetLinesToRaytrace(unsigned count, unsigned* start, unsigned* n,
                                                  unsigned* step);
// Traces a range; *lines receives packed R, G, B bytes (free with kvStripeRayTraceFreeGotLines).
OVVISU_API int kvStripeRayTraceRaytraceLines(unsigned start, unsigned count, unsigned step,
                                             char** lines, int* len);
OVVISU_API int kvStripeRayTracePutRaytracedLines(unsigned start, unsigned count, unsigned step,
                                                 const char* lines, int nocount);
// The same with the buffer's length: a short buffer, a range outside the image or a step that
// is not 0 or a power of two up to 32 is refused (0) and nothing is written.
OVVISU_API int kvStripeRayTracePutRaytracedLinesSized(unsigned start, unsigned count,
                                                      unsigned step, const char* lines,
                                                      int len, int nocount);
OVVISU_API int kvStripeRayTraceFreeGotLines(char** lines);
OVVISU_API int kvExitStripeRayTrace(void);

// ---- texels --------------------------------------------------------------------------------
// One texel of a texture level (u wraps); 0 with the plain colour for a texture without
// pixels, 0 with black for pixels of an unknown kind.
OVVISU_API int32_t GetTexCol(kvtextyp* tex, int32_t level, float u, float v, vct3* colour);
