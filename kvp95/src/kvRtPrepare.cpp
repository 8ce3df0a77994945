// Preparing and finishing one ray trace: the buffers checked, the item pass that gives every
// pixel its first surface, the scene and its hierarchy, the camera, the lights, the per-thread
// state and the sunlit background; afterwards the image copied into the second buffer.
#include <algorithm>
#include <cmath>

#include "kvpicture.h"
#include "kvroombuild.h"
#include "kvrtdriver.h"

namespace kvrtprepare {
bool Usable(const RamStruct* b) {
    return b && b->pixels && b->zValues && b->width > 0 && b->height > 0 &&
           (b->bytesPerPixel == 2 || b->bytesPerPixel == 4);
}

// The second buffer lends its pixel memory to the item ids (4 bytes each): it must hold them.
bool HoldsItems(const RamStruct* fz, const RamStruct* target) {
    const int64_t have = static_cast<int64_t>(fz->width) * fz->height * fz->bytesPerPixel;
    return have >= static_cast<int64_t>(target->width) * target->height * 4 &&
           fz->width >= target->width && fz->height >= target->height;
}

// Draws the scene with face ids instead of colours into the item buffer: the rasteriser finds
// the first surface of every pixel at once.
int ItemPass(kvrt::Trace* tr, kvdrawtyp* view, kvIObjList iobjs, kvIObjList rooms) {
    RamStruct& it = tr->item;
    const size_t n = static_cast<size_t>(it.width) * it.height;
    std::fill_n(static_cast<uint32_t*>(it.pixels), n, kvrt::kNoItem);
    std::fill_n(it.zValues, n, kvDepthCleared);
    kvdrawtyp req = *view;
    req.buf = &it;
    req.mode = KV_DRAW_FACEID;
    const int glide = kvUseGlide, directX = kvUseDirectX;
    kvUseGlide = kvUseDirectX = 0;
    kvSetFaceIdShift(tr->scene.shift);
    kvSetLodSwitchOff(1);
    kvSetLineObjSwitchOff(1);
    RamStruct* current = kvCurrentFBuffer();
    const int ok = kvDrawRoomAndHoles(&req, rooms, iobjs, 0, nullptr, nullptr);
    kvSetCurrentFBuffer(current);
    kvSetLineObjSwitchOff(0);
    kvSetLodSwitchOff(0);
    kvUseGlide = glide;
    kvUseDirectX = directX;
    return ok;
}

void Camera(kvrt::Scene* s, kvworldtyp* w) {
    kvrt::Options& o = s->opt;
    o.world = w;
    o.eye = w->eye;
    o.parallel = (w->projFlags & 0xFFFF) != 0;
    o.viewDir = kv::Sub(w->eye, w->lookAt);
    Normalize(&o.viewDir);
    o.lookDir = kv::Mul(o.viewDir, -1.0f);
}

// The sprite's linear maps from the screen to its texture, when it is visible.
void SpriteOf(kvrt::SkySprite* sp, kvtextyp* tex, kvtextyp* mask, vct3 dir, float size, kvworldtyp* bg) {
    sp->on = false;
    if (!tex) return;
    float c[4][4];
    if (!kvSMSpriteQuad(&dir, size, nullptr, bg, c[0], c[1], c[2], c[3])) return;
    if (c[1][0] == c[0][0] || c[3][1] == c[0][1]) return;
    sp->tex = tex;
    sp->mask = mask ? mask : tex;
    sp->sx = (c[1][2] - c[0][2]) / (c[1][0] - c[0][0]);
    sp->ox = c[0][2] - sp->sx * c[0][0];
    sp->sy = (c[3][3] - c[0][3]) / (c[3][1] - c[0][1]);
    sp->oy = c[0][3] - sp->sy * c[0][1];
    sp->on = true;
}

// The sunlit sky: the background tinted by the sunlight colour (from the colour map, or the
// fixed colour of the settings when the map has none), the sun and the moon as sprites.
bool SunlitSky(kvrt::Scene* s, const kvsunmoontyp* sm) {
    if (!sm) return false;
    vct3 sun, moon;
    float colour[3], year;
    kvSMSkyState(sm, &sun, &moon, colour, &year);
    SpriteOf(&s->opt.sprites[0], sm->sunTex, sm->sunMaskTex, sun, sm->sunSize, s->opt.bgWorld);
    SpriteOf(&s->opt.sprites[1], sm->moonTex, sm->moonMaskTex, moon, sm->moonSize, s->opt.bgWorld);
    return kvTintBackground(colour, sm->tint) != 0;
}
}  // namespace kvrtprepare

namespace kvrt {
int PrepareTrace(Trace* tr, kvdrawtyp* view, RamStruct* fz, kvRayTraceProgressFunc progress,
                 kvRayTraceRowFunc rowfn, kvIObjList iobjs, kvIObjList rooms,
                 kvworldtyp* bgworld, int markedshadows, int shadows, int reflections,
                 int refraction, int markedrule, int soft, kvsunmoontyp* sunmoon) {
    tr->rowfn = rowfn;
    tr->progress = progress;
    tr->interval = 16;
    tr->rowsWritten = 0;
    if (!BuildTable(&tr->scene, iobjs, rooms)) return -1;
    RamStruct* target = view ? static_cast<RamStruct*>(view->buf) : nullptr;
    if (!view || !view->world || !kvrtprepare::Usable(target) || !kvrtprepare::Usable(fz) ||
        !kvrtprepare::HoldsItems(fz, target))
        return 0;
    kvworldtyp* w = view->world;
    tr->target = target;
    tr->vpX = std::clamp(w->vpX, 0, target->width);
    tr->vpY = std::clamp(w->vpY, 0, target->height);
    tr->width = std::clamp(w->vpW, 0, target->width - tr->vpX);
    tr->height = std::clamp(w->vpH, 0, target->height - tr->vpY);
    if (tr->width == 0 || tr->height == 0) return -1;
    tr->abort = false;
    tr->interval = tr->height > 800 ? 64 : tr->height > 500 ? 32 : 16;
    tr->threads = ThreadCount();
    Options& o = tr->scene.opt;
    o.bgWorld = bgworld ? bgworld : w;
    o.markedShadows = markedshadows;
    o.markedRule = markedrule;
    o.shadows = shadows;
    o.reflections = reflections;
    o.refraction = refraction;
    o.soft = soft;
    tr->item = *target;
    tr->item.pixels = fz->pixels;
    tr->item.bytesPerPixel = 4;
    tr->item.colourCount = 0;
    tr->item.colours = nullptr;
    tr->items = static_cast<const uint32_t*>(fz->pixels);
    if (progress && !progress(0.0f)) return -2;
    if (!kvrtprepare::ItemPass(tr, view, iobjs, rooms)) return 0;
    for (kviobjtyp* io : tr->scene.table)
        if (io->rtPrepare) io->rtPrepare(io->rtUser, io);
    if (!BuildHierarchy(&tr->scene, progress)) return 0;
    kvrtprepare::Camera(&tr->scene, w);
    CollectLights(&tr->scene);
    for (int i = 0; i < kMaxThreads; ++i) InitThread(tr->scene, &tr->th[i], i);
    tr->tinted = kvrtprepare::SunlitSky(&tr->scene, sunmoon);
    return 1;
}

void FinishTrace(Trace* tr, RamStruct* fz) {
    kvBitBltFZ(tr->target, fz, nullptr);
    if (tr->tinted) kvRestoreBackground();
    tr->tinted = false;
}
}  // namespace kvrt
