// The choice of a level of detail when an instance is drawn: an instance's list by its size on
// the screen, an object's list by how much of the model one pixel covers, or the entry forced
// by the special LOD level.
#include <cmath>

#include "kvcore.h"
#include "kvdraw.h"

namespace {
vct3 CornerDrawLod(const kvobjtyp* obj, int c) {
    return {(c & 1) ? obj->bmax.x : obj->bmin.x, (c & 2) ? obj->bmax.y : obj->bmin.y,
            (c & 4) ? obj->bmax.z : obj->bmin.z};
}

int32_t SpecialLevel() {
    int32_t level = -1;
    kvGetSpecialLodLevel(&level);
    return level;
}

void SetInstanceMatrices(kviobjtyp* inst, const kvworldtyp* world) {
    MulMat44(inst->pos, world->wcToNpc, inst->mcToNpc);
    if (!InvMat44(inst->mcToNpc, inst->npcToMc)) kv::SetIdentity(inst->npcToMc);
    MulMat44(inst->pos, world->wcToDc, inst->mcToDc);
}

// Instance list: sorted by descending switch distance; coarser while the entry's distance is
// above the screen size.
int32_t ChooseInstanceLod(kviobjtyp** iobj, const kvworldtyp* world) {
    kviobjtyp* inst = *iobj;
    float size = 0;
    if (!inst->obj || !kvLodScreenSize(inst->obj, inst->mcToDc, &size)) return 0;
    const int32_t special = SpecialLevel();
    const bool forced = special >= 0;
    const kvlodnodetyp* node = inst->lods;
    if (!(forced ? special != 0 : node->dist > size)) return 0;
    int32_t index = -1;
    while (node->next && (forced ? index != -special : node->next->dist > size)) {
        node = node->next;
        --index;
    }
    auto* repl = static_cast<kviobjtyp*>(node->other);
    if (!repl) return 0;
    SetInstanceMatrices(repl, world);
    *iobj = repl;
    return index;
}

// Object list: sorted by ascending switch distance; coarser while one pixel covers more than
// the entry's distance.
int32_t ChooseObjectLod(kviobjtyp* inst, const kvworldtyp* world) {
    if (!(inst->flags & kIObjInverseValid)) {
        if (!InvMat44(inst->pos, inst->inv)) return 0;
        inst->flags |= kIObjInverseValid;
    }
    kvmat44 dcToMc;
    MulMat44(world->dcToWc, inst->inv, dcToMc);
    float footprint = 0;
    if (!kvLodPixelFootprint(inst->obj, inst->mcToDc, dcToMc, &footprint)) return 0;
    const int32_t special = SpecialLevel();
    const bool forced = special >= 0;
    const kvlodnodetyp* node = inst->obj->lods;
    if (!(forced ? special != 0 : footprint > node->dist)) return 0;
    int32_t index = 1;
    while (node->next && (forced ? index < special : footprint > node->next->dist)) {
        node = node->next;
        ++index;
    }
    auto* repl = static_cast<kvobjtyp*>(node->other);
    if (!repl) return 0;
    inst->obj = repl;
    return index;
}
}  // namespace

int kvLodScreenSize(const kvobjtyp* obj, const kvmat44 mcToDc, float* size) {
    float x0 = 1e10f, y0 = 1e10f, x1 = -1e10f, y1 = -1e10f;
    for (int c = 0; c < 8; ++c) {
        const vct3 p = CornerDrawLod(obj, c);
        kvdcpnttyp d;
        if (!MCtoDC2(&p, &d, mcToDc)) return 0;
        x0 = d.x < x0 ? d.x : x0;
        y0 = d.y < y0 ? d.y : y0;
        x1 = d.x > x1 ? d.x : x1;
        y1 = d.y > y1 ? d.y : y1;
    }
    const float dx = x1 - x0, dy = y1 - y0;
    *size = std::sqrt(dx * dx + dy * dy);
    return 1;
}

int kvLodPixelFootprint(const kvobjtyp* obj, const kvmat44 mcToDc, const kvmat44 dcToMc,
                        float* footprint) {
    float largest = 0;
    for (int c = 0; c < 8; ++c) {
        const vct3 p = CornerDrawLod(obj, c);
        kvdcpnttyp d;
        if (!MCtoDC3(&p, &d, mcToDc)) return 0;
        const vct3 next = {d.x + 1.0f, d.y, d.z};
        vct3 q;
        if (!DC3toMC(&next, &q, dcToMc)) return 0;
        const vct3 e = kv::Sub(q, p);
        const float d2 = kv::Dot(e, e);
        if (d2 > largest) largest = d2;
    }
    *footprint = std::sqrt(largest);
    return 1;
}

int32_t kvChooseLod(kviobjtyp** iobj, const kvworldtyp* world) {
    if (kvLodSwitchOff()) return 0;
    kviobjtyp* inst = *iobj;
    if (inst->lods) return ChooseInstanceLod(iobj, world);
    if (inst->obj && inst->obj->lods) return ChooseObjectLod(inst, world);
    return 0;
}
