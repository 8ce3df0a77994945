// Collision and proximity of instances: box pre-tests, one instance against a list, and the
// distance between the convex hulls of two sub-objects (Gilbert-Johnson-Keerthi with Johnson's
// distance sub-algorithm), with a small cache of hull pairs that remembers separated pairs
// from one test to the next.
#pragma once
#include <cstdint>

#include "kvmath.h"
#include "kvobj.h"

// Instance flags the tests use.
constexpr uint32_t kIObjCollisionExcluded = 0x200;  // not tested in the current test
constexpr uint32_t kIObjCollisionFound = 0x400;     // found colliding while collecting
// Sub-object flag: the hull takes no part in collision tests.
constexpr uint32_t kSubNoCollision = 0x08;

// Boxes are min x, y, z, max x, y, z. Touching counts as overlap.
int kvBoxesOverlap(const float* a, const float* b);
int kvIObjBoxesOverlap(const kviobjtyp* a, const kviobjtyp* b);
// want when every axis of the two boxes (of the box and the point) is no more than tolerance
// apart, else !want.
int kvBoxesWithin(const float* a, const float* b, int want, float tolerance);
int kvBoxPointWithin(const float* box, const vct3* p, int want, float tolerance);

// 1 when the instance collides with an instance of the null-terminated list that is not
// excluded; *hitOut (may be null) then points at that list entry, else at the last examined.
// 0 also when the instance has no object with hulls.
int kvCollideWithList(kviobjtyp* inst, kviobjtyp** list, kviobjtyp*** hitOut);

// Proximity for the distance tests: world boxes, then the sub-object boxes in world space.
// nearTo 0 inverts the box tests: a pair passes when separated by more than the tolerance.
int kvIObjPairWithin(kviobjtyp* a, kviobjtyp* b, float tolerance, int nearTo = 1);
int kvIObjPointWithin(kviobjtyp* a, const vct3* p, float tolerance, int nearTo = 1);

// The hull-pair cache: emptied, its entry count, and how many distance computations ran
// since the process started (the quick re-test of a separated pair runs none).
void kvCollisionClearCache();
int kvCollisionCacheCount();
int32_t kvCollisionDistanceRuns();

// ---- lists of instances while objects are dragged --------------------------------------------
#include "kvapi.h"
OVVISU_API int kvTestCollision(kviobjtyp* inst, kviobjtyp** partners, int32_t* collides);
OVVISU_API int kvTestCollisionL(kviobjtyp** instances, kviobjtyp** partners, int32_t* collides);
// The candidates the instance(s) already collide with when a move starts: a new list the
// caller frees (free()).
OVVISU_API int kvGetCollisionIgnoreList(kviobjtyp* inst, kviobjtyp** candidates, kviobjtyp*** ignore);
OVVISU_API int kvGetCollisionIgnoreListL(kviobjtyp** instances, kviobjtyp** candidates, kviobjtyp*** ignore);
// Tests against the partners but those on the ignore list, then keeps on the list only the
// members still overlapping.
OVVISU_API int kvTestCollisionWithIgnoreList(kviobjtyp* inst, kviobjtyp** partners, kviobjtyp*** ignore,
                                             int32_t* collides);
OVVISU_API int kvTestCollisionWithIgnoreListL(kviobjtyp** instances, kviobjtyp** partners, kviobjtyp*** ignore,
                                              int32_t* collides);
OVVISU_API int kvTestIObjListDist(kviobjtyp** a, kviobjtyp** b, int32_t nearTo, float distance, int32_t* result);
OVVISU_API int kvTestIObjListPntDist(kviobjtyp** list, const vct3* point, int32_t nearTo, float distance,
                                     int32_t* result);
