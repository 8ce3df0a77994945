// The standard preview of instances: a 64 x 64 picture seen obliquely from the front left and
// above on a grey ground, as stored in object files and shown in catalogues.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "kvcore.h"
#include "kvdraw.h"
#include "kvlinedraw.h"
#include "kvobjcodec.h"
#include "kvworld.h"

namespace {

void WorldBox(kviobjtyp* const* list, kvbox3typ& out) {
    bool first = true;
    for (size_t k = 0; list[k]; ++k) {
        const kvobjtyp* o = list[k]->obj;
        if (!o) continue;
        const kvbox3typ box{o->bmin.x, o->bmin.y, o->bmin.z, o->bmax.x, o->bmax.y, o->bmax.z};
        kvbox3typ wb;
        MCtoWCBBox(&box, &wb, list[k]->pos);
        if (first) { out = wb; first = false; continue; }
        out = {std::min(out.minx, wb.minx), std::min(out.miny, wb.miny), std::min(out.minz, wb.minz),
               std::max(out.maxx, wb.maxx), std::max(out.maxy, wb.maxy), std::max(out.maxz, wb.maxz)};
    }
    if (first) out = {0, 0, 0, 0, 0, 0};
}

// The preview world: from c + (-30, -50, 30) m towards c, a window 3 m wide.
bool PreviewWorld(const kvbox3typ& b, kvworldtyp& w) {
    const vct3 c{(b.minx + b.maxx) / 2, (b.miny + b.maxy) / 2, (b.minz + b.maxz) / 2};
    float m = 0.6f * std::max({b.maxx - b.minx, b.maxy - b.miny, b.maxz - b.minz});
    if (!(m > 0)) m = 0.6f;
    w = kvworldtyp{};
    w.eye = {c.x - 30 * m, c.y - 50 * m, c.z + 30 * m};
    w.lookAt = c;
    w.up = {0, 0, 1};
    w.dist = 65.57f * m;
    w.front = w.dist - 1.415f * m;
    w.back = w.dist + 1.415f * m;
    w.vpW = w.vpH = 512;
    w.yUp = 1;
    w.projFlags = 0;
    return kvSetWorldWindow(&w, 0, 0, 3 * m) != 0;
}

// Renders the list on grey with full intensity, then puts the engine's settings back.
bool RenderPreview(kviobjtyp** list, uint8_t* out) {
    kvbox3typ box{};
    WorldBox(list, box);
    kvworldtyp world;
    if (!PreviewWorld(box, world)) return false;
    kvClearStruct saved{};
    kvGetClearStruct(&saved);
    kvClearStruct grey = saved;
    grey.clearMode = 0;
    grey.clearColour[0] = grey.clearColour[1] = grey.clearColour[2] = 150.0f / 255.0f;
    kvExtSetClearColor(&grey);
    const float intensity = kvGlobalIntensity();
    kvSetGlobalIntensity(1);
    const int ok = kvIObjListToMiniDib(&world, list, out);
    kvExtSetClearColor(&saved);
    // Back to the caller's lighting; the materials are lit again with it.
    kvSetGlobalIntensity(intensity / 0.85f);
    return ok != 0;
}

}  // namespace

int kvo::kvMakeStdMiniDib(kviobjtyp* iobj, uint8_t* out) {
    if (!iobj || !iobj->obj || !out) return 0;
    kviobjtyp* list[2] = {iobj, nullptr};
    const bool ok = RenderPreview(list, out);
    iobj->flags |= kIObjMoved;
    return ok ? 1 : 0;
}

OVVISU_API int kvIObjToStdMiniDib(kviobjtyp* iobj, uint8_t* out) { return kvo::kvMakeStdMiniDib(iobj, out); }

OVVISU_API int kvIObjListToStdMiniDib(kviobjtyp** list, uint8_t** picture, uint32_t* length) {
    if (picture) *picture = nullptr;
    if (length) *length = 0;
    if (!list || !list[0] || !picture || !length) return 0;
    auto* pic = static_cast<uint8_t*>(kvAllocZeroed(__FILE__, __LINE__, kvMiniDibBytes, "picture", 1, "", 0));
    if (!pic) return 0;
    const bool ok = RenderPreview(list, pic);
    for (size_t k = 0; list[k]; ++k)
        if (list[k]->obj) list[k]->obj->flags |= 0x01;
    if (!ok) {
        std::free(pic);
        return 0;
    }
    *picture = pic;
    *length = kvMiniDibBytes;
    return 1;
}

OVVISU_API void kvFreeStdMiniDib(uint8_t** picture) {
    if (!picture) return;
    std::free(*picture);
    *picture = nullptr;
}
