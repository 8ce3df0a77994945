// Levels of detail of objects and instances, the special LOD level, and object lamps.
#include <cstdlib>
#include <cstring>

#include "kvcore.h"

namespace {
int32_t g_specialLod = -1;
// Whether any LOD list was ever filled: deletions skip their walk over the whole scene
// while none was.
bool g_objLodsUsed = false;
bool g_iobjLodsUsed = false;

// Object lists ascend by distance, instance lists descend; a new node goes behind its ties.
int AddLod(kvlodnodetyp** head, void* other, float dist, uint32_t owned, bool ascending) {
    kvRemoveLodNode(head, other, nullptr);
    kvlodnodetyp* node = kvNew<kvlodnodetyp>();
    if (!node) return 0;
    node->other = other;
    node->dist = dist;
    node->owned = owned;
    kvlodnodetyp** link = head;
    while (*link && (ascending ? (*link)->dist <= dist : (*link)->dist >= dist)) link = &(*link)->next;
    node->next = *link;
    *link = node;
    return 1;
}
}  // namespace

bool kvObjLodsUsed() { return g_objLodsUsed; }
bool kvIObjLodsUsed() { return g_iobjLodsUsed; }

int kvRemoveLodNode(kvlodnodetyp** head, const void* other, uint32_t* owned) {
    for (kvlodnodetyp** link = head; *link; link = &(*link)->next) {
        kvlodnodetyp* n = *link;
        if (n->other != other) continue;
        if (owned) *owned = n->owned;
        *link = n->next;
        std::free(n);
        return 1;
    }
    return 0;
}

OVVISU_API int kvAddObjLOD(kvobjtyp* obj, kvobjtyp* lod, float dist, uint32_t owned) {
    if (!obj || !lod || obj->matCnt != lod->matCnt) return 0;
    g_objLodsUsed = true;
    return AddLod(&obj->lods, lod, dist, owned, true);
}

OVVISU_API int kvAddIObjLOD(kviobjtyp* iobj, kviobjtyp* lod, float dist, uint32_t owned) {
    if (!iobj || !lod) return 0;
    g_iobjLodsUsed = true;
    return AddLod(&iobj->lods, lod, dist, owned, false);
}

OVVISU_API int kvDelObjLOD(kvobjtyp* obj, kvobjtyp* lod, uint32_t* owned) {
    if (!obj || !lod) return 0;
    return kvRemoveLodNode(&obj->lods, lod, owned);
}

OVVISU_API int kvDelIObjLOD(kviobjtyp* iobj, kviobjtyp* lod, uint32_t* owned) {
    if (!iobj || !lod) return 0;
    return kvRemoveLodNode(&iobj->lods, lod, owned);
}

OVVISU_API int kvGetSpecialLodLevel(int32_t* level) {
    if (level) *level = g_specialLod;
    return 1;
}

OVVISU_API int kvSetSpecialLodLevel(int32_t level) {
    g_specialLod = level;
    return 1;
}

OVVISU_API int kvDelObjLamp(kvobjtyp* obj, uint32_t n) {
    if (!obj || n >= obj->lampCnt) return 0;
    std::memmove(&obj->lamps[n], &obj->lamps[n + 1], sizeof(kvlamptyp) * (obj->lampCnt - n - 1));
    --obj->lampCnt;
    std::memset(&obj->lamps[obj->lampCnt], 0, sizeof(kvlamptyp));
    kvMarkLightsChanged();
    return 1;
}

OVVISU_API int kvSwitchIObjLs(kviobjtyp* iobj, int32_t state) {
    if (!iobj) return 0;
    if (!iobj->obj || !iobj->obj->lampCnt) return 1;
    if (!iobj->lamps) return 0;
    for (lstyp** l = iobj->lamps; *l; ++l) (*l)->on = state;
    kvMarkLightsChanged();
    return 1;
}
