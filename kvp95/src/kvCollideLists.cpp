// Collision and proximity of instance lists while objects are dragged: the marks that keep an
// instance from colliding with itself or with its companions, and the ignore lists that let a
// move start inside another instance and leave it.
#include <cstdlib>
#include <vector>

#include "OvVisu.h"
#include "kvcollide.h"
#include "kvcore.h"

namespace kvcollidelists {
void Clear(kviobjtyp** list, uint32_t marks) {
    for (kviobjtyp** p = list; p && *p; ++p) (*p)->flags &= ~marks;
}
void Mark(kviobjtyp** list, uint32_t marks) {
    for (kviobjtyp** p = list; p && *p; ++p) (*p)->flags |= marks;
}

// Marks with kIObjCollisionFound every candidate the instance collides with, scanning on after
// each hit; candidates already marked are passed over.
void MarkColliding(kviobjtyp* inst, kviobjtyp** candidates) {
    kviobjtyp** from = candidates;
    while (from && *from) {
        kviobjtyp** hit = nullptr;
        // Found ones are excluded from the rest of the scan.
        if (!kvCollideWithList(inst, from, &hit) || !hit || !*hit) break;
        (*hit)->flags |= kIObjCollisionFound | kIObjCollisionExcluded;
        from = hit + 1;
    }
}

// A new list of the candidates marked found, in candidate order; null when memory runs out.
kviobjtyp** Collect(kviobjtyp** candidates) {
    std::vector<kviobjtyp*> found;
    for (kviobjtyp** p = candidates; p && *p; ++p)
        if ((*p)->flags & kIObjCollisionFound) found.push_back(*p);
    auto* out = static_cast<kviobjtyp**>(std::calloc(found.size() + 1, sizeof(kviobjtyp*)));
    if (!out) return nullptr;
    for (size_t i = 0; i < found.size(); ++i) out[i] = found[i];
    return out;
}

// The ignore list of several instances against candidates; the found marks stay on them.
kviobjtyp** IgnoreList(kviobjtyp** instances, kviobjtyp** candidates) {
    Clear(candidates, kIObjCollisionExcluded | kIObjCollisionFound);
    Mark(instances, kIObjCollisionExcluded);
    for (kviobjtyp** i = instances; i && *i; ++i) {
        // Candidates found by an earlier instance are not looked at again.
        for (kviobjtyp** c = candidates; c && *c; ++c)
            if ((*c)->flags & kIObjCollisionFound) (*c)->flags |= kIObjCollisionExcluded;
        MarkColliding(*i, candidates);
    }
    kviobjtyp** out = Collect(candidates);
    Clear(candidates, kIObjCollisionExcluded);
    Mark(instances, kIObjCollisionExcluded);
    return out;
}

int Rebuild(kviobjtyp** instances, kviobjtyp*** ignore) {
    kviobjtyp** fresh = IgnoreList(instances, *ignore);
    std::free(*ignore);
    *ignore = fresh;
    return fresh ? 1 : 0;
}
}  // namespace kvcollidelists

OVVISU_API int kvTestCollision(kviobjtyp* inst, kvIObjList partners, int32_t* collides) {
    using namespace kvcollidelists;
    if (!collides) return 0;
    *collides = 0;
    if (!inst || !partners) return 0;
    Clear(partners, kIObjCollisionExcluded);
    inst->flags |= kIObjCollisionExcluded;
    *collides = kvCollideWithList(inst, partners, nullptr);
    inst->flags &= ~kIObjCollisionExcluded;
    return 1;
}

OVVISU_API int kvTestCollisionL(kvIObjList instances, kvIObjList partners, int32_t* collides) {
    using namespace kvcollidelists;
    if (!collides) return 0;
    *collides = 0;
    if (!instances || !partners) return 0;
    Clear(partners, kIObjCollisionExcluded);
    Mark(instances, kIObjCollisionExcluded);
    for (kviobjtyp** i = instances; *i && !*collides; ++i) *collides = kvCollideWithList(*i, partners, nullptr);
    Clear(instances, kIObjCollisionExcluded);
    return 1;
}

OVVISU_API int kvGetCollisionIgnoreList(kviobjtyp* inst, kvIObjList candidates, kvIObjList* ignore) {
    if (!ignore) return 0;
    *ignore = nullptr;
    if (!inst || !candidates) return 1;
    kviobjtyp* one[2] = {inst, nullptr};
    *ignore = kvcollidelists::IgnoreList(one, candidates);
    inst->flags &= ~kIObjCollisionExcluded;
    return *ignore ? 1 : 0;
}

OVVISU_API int kvGetCollisionIgnoreListL(kvIObjList instances, kvIObjList candidates, kvIObjList* ignore) {
    if (!ignore) return 0;
    *ignore = nullptr;
    if (!instances || !candidates) return 1;
    *ignore = kvcollidelists::IgnoreList(instances, candidates);
    kvcollidelists::Clear(instances, kIObjCollisionExcluded);
    return *ignore ? 1 : 0;
}

OVVISU_API int kvTestCollisionWithIgnoreList(kviobjtyp* inst, kvIObjList partners, kvIObjList* ignore,
                                             int32_t* collides) {
    using namespace kvcollidelists;
    if (!collides) return 0;
    *collides = 0;
    if (!ignore) return 0;
    if (!inst || !partners) return 1;
    Clear(partners, kIObjCollisionExcluded);
    inst->flags |= kIObjCollisionExcluded;
    Mark(*ignore, kIObjCollisionExcluded);
    *collides = kvCollideWithList(inst, partners, nullptr);
    Clear(*ignore, kIObjCollisionExcluded);
    int ok = 1;
    if (*ignore) {
        kviobjtyp* one[2] = {inst, nullptr};
        ok = Rebuild(one, ignore);
    }
    inst->flags &= ~kIObjCollisionExcluded;
    return ok;
}

OVVISU_API int kvTestCollisionWithIgnoreListL(kvIObjList instances, kvIObjList partners, kvIObjList* ignore,
                                              int32_t* collides) {
    using namespace kvcollidelists;
    if (!collides) return 0;
    *collides = 0;
    if (!ignore) return 0;
    if (!instances || !partners) return 1;
    Clear(partners, kIObjCollisionExcluded);
    Mark(instances, kIObjCollisionExcluded);
    Mark(*ignore, kIObjCollisionExcluded);
    for (kviobjtyp** i = instances; *i && !*collides; ++i) *collides = kvCollideWithList(*i, partners, nullptr);
    Clear(*ignore, kIObjCollisionExcluded);
    int ok = 1;
    // A step that collides keeps the ignore list as it was.
    if (!*collides && *ignore) ok = Rebuild(instances, ignore);
    Clear(instances, kIObjCollisionExcluded);
    return ok;
}

OVVISU_API int kvTestIObjListDist(kvIObjList a, kvIObjList b, int32_t nearTo, float distance, int32_t* result) {
    if (!a || !b || !result) return 0;
    *result = 0;
    for (kviobjtyp** i = a; *i && !*result; ++i)
        for (kviobjtyp** k = b; *k && !*result; ++k) *result = kvIObjPairWithin(*i, *k, distance, nearTo != 0);
    return 1;
}

OVVISU_API int kvTestIObjListPntDist(kvIObjList list, const vct3* point, int32_t nearTo, float distance,
                                     int32_t* result) {
    if (!list || !point || !result) return 0;
    *result = 0;
    for (kviobjtyp** i = list; *i && !*result; ++i) *result = kvIObjPointWithin(*i, point, distance, nearTo != 0);
    return 1;
}
