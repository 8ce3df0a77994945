// Falling drops. A set reseeds the process-wide random generator from its own seed before
// every step, so that its motion does not depend on who else draws random numbers.
#include "kvdrops.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kvcore.h"
#include "kvdraw.h"
#include "kvraster.h"
#include "kvworld.h"

namespace kvdrops {

constexpr int kTableSize = 1024;
vct3 g_directions[kTableSize];
bool g_directionsMade = false;

float Rand01() { return static_cast<float>(std::rand()) / 32767.0f; }

// 1024 random unit vectors, made once per process.
void MakeDirections() {
    if (g_directionsMade) return;
    for (vct3& d : g_directions) {
        vct3 v{2 * Rand01() - 1, 2 * Rand01() - 1, 2 * Rand01() - 1};
        const float len = std::sqrt(kv::Dot(v, v));
        d = len > 0 ? vct3{v.x / len, v.y / len, v.z / len} : vct3{0, 0, 1};
    }
    g_directionsMade = true;
}

void FreeSet(kvdropstyp* d) {
    if (!d) return;
    for (uint32_t g = 0; d->groups && g < d->groupCount; ++g) {
        std::free(d->groups[g].displacements);
        std::free(d->groups[g].positions);
    }
    std::free(d->groups);
    std::free(d->heights);
    std::free(d);
}

void CopyType(const kvdroptypetyp& t, kvdropgrouptyp& g) {
    g.look = t.look;
    g.width = t.width;
    g.length = t.length;
    g.lit = t.lit;
    g.lightLevel = t.lightLevel;
    std::memcpy(g.colour, t.colour, sizeof g.colour);
    g.transparency = t.transparency;
    g.ownColour = t.ownColour;
    g.textureMode = t.textureMode;
    g.velocity = t.velocity;
    g.jitter = t.jitter;
    g.density = t.density;
    g.perDirection = t.perDirection;
    g.speed = std::sqrt(kv::Dot(t.velocity, t.velocity));
}

bool MakeGroup(const kvdroptypetyp& t, float area, const kvdropstyp& d, kvdropgrouptyp& g) {
    if (t.density == 0 || t.width == 0 || t.length == 0 || t.perDirection < 0) return false;
    CopyType(t, g);
    const double n = static_cast<double>(t.density) * area / (t.perDirection + 1) + 0.999;
    if (!(n >= 0) || n > 1e8) return false;
    g.directions = static_cast<uint32_t>(n);
    g.drops = g.directions * static_cast<uint32_t>(t.perDirection);
    g.displacements = kvNew<vct3>(g.directions ? g.directions : 1);
    g.positions = kvNew<vct3>(g.drops ? g.drops : 1);
    if (!g.displacements || !g.positions) return false;
    for (uint32_t i = 0; i < g.drops; ++i) {
        const float rx = Rand01(), ry = Rand01(), rz = Rand01();
        g.positions[i] = {d.bmin.x + d.size.x * rx, d.bmin.y + d.size.y * ry, d.bmin.z + d.size.z * rz};
    }
    return true;
}

void Move(kvdropgrouptyp& g, float dt) {
    const float amplitude = g.jitter * dt * g.speed;
    for (uint32_t i = 0; i < g.directions; ++i) {
        const vct3& e = g_directions[std::rand() / 32];
        g.displacements[i] = {e.x * amplitude + g.velocity.x * dt, e.y * amplitude + g.velocity.y * dt,
                              e.z * amplitude + g.velocity.z * dt};
    }
    if (!g.directions) return;
    for (uint32_t j = 0; j < g.drops; ++j) g.positions[j] = kv::Add(g.positions[j], g.displacements[j % g.directions]);
}

// The wrap of a coordinate into [min, min + size): a negative quotient rounds down.
float Wrap(float c, float min, float size) {
    if (!(size > 0)) return c;
    const float q = (c - min) / size;
    const float whole = q < 0 ? std::trunc(q - 0.999999f) : std::trunc(q);
    return c - whole * size;
}

bool Landed(const kvdropstyp& d, const vct3& p) {
    if (!d.heights) return p.z < d.bmin.z;
    const int32_t col = static_cast<int32_t>(d.xScale * p.x + d.xOffset);
    const int32_t row = static_cast<int32_t>(d.yScale * p.y + d.yOffset);
    if (col < 0 || row < 0 || col >= d.columns || row >= d.rows) return p.z < d.bmin.z;
    if (p.z < d.areaMin.z) return true;
    // Depth values run from 32767 at the area's lowest z down to -32768 at its highest.
    const float K = 65535.0f / (d.areaMin.z - d.areaMax.z);
    const float L = 32767.0f - d.areaMin.z * K;
    return d.heights[static_cast<size_t>(row) * static_cast<size_t>(d.columns) + static_cast<size_t>(col)] <
           static_cast<int32_t>(p.z * K + L);
}

void Respawn(const kvdropstyp& d, vct3& p) {
    p.z += d.size.z;
    const auto wrap = [](float c, float min, float size) {
        return c < min || c > min + size ? Wrap(c, min, size) : c;
    };
    p.x = wrap(p.x, d.bmin.x, d.size.x);
    p.y = wrap(p.y, d.bmin.y, d.size.y);
    p.z = wrap(p.z, d.bmin.z, d.size.z);
}

struct View {
    vct3 eye, v, right, up;
    float e;
    const kvworldtyp* world;
    RamStruct* buf;
};

vct3 Unit(vct3 a) {
    const float l = std::sqrt(kv::Dot(a, a));
    return l > 0 ? vct3{a.x / l, a.y / l, a.z / l} : a;
}

bool Inside(const View& w, const kvdcpnttyp& p) {
    return p.x > -0.4f && p.x < static_cast<float>(w.buf->width) - 0.6f && p.y > -0.4f &&
           p.y < static_cast<float>(w.buf->height) - 0.6f;
}

// One streak: two triangles joining the ends by a one-pixel-wide quad.
void Streak(const View& w, const kvdropgrouptyp& g, const vct3& p, const float colour[3]) {
    kvdcpnttyp a{}, b{};
    const vct3 q = kv::Add(p, {g.length * w.up.x + g.width * w.right.x, g.length * w.up.y + g.width * w.right.y,
                                g.length * w.up.z + g.width * w.right.z});
    MCtoDC(&p, &a, w.world->wcToDc);
    MCtoDC(&q, &b, w.world->wcToDc);
    a.z = std::fmax(-32767.0f, std::fmin(32767.0f, a.z));
    if (!Inside(w, a) || !Inside(w, b)) return;
    kvvtxtyp v[4] = {};
    const float xy[4][2] = {{a.x, a.y}, {b.x, b.y}, {b.x, a.y}, {a.x, b.y}};
    const float uv[4][2] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        v[i].dc[0] = xy[i][0];
        v[i].dc[1] = xy[i][1];
        v[i].dc[2] = i == 1 ? b.z : a.z;
        v[i].dc[3] = 1;
        v[i].u0 = uv[i][0];
        v[i].v0 = uv[i][1];
        std::memcpy(v[i].rgb, colour, 3 * sizeof(float));
        v[i].flags = kPntDeviceValid;
    }
    kvtextyp* tex = g.look ? g.look->texture : nullptr;
    uint32_t mode = KV_RAST_DEPTH | KV_RAST_2D;
    if (g.transparency != 0) mode |= KV_RAST_TRANSPARENT;
    if (tex) mode |= KV_RAST_TEXTURE | (g.textureMode ? KV_RAST_COLOURKEY : 0);
    const float opacity = 1 - g.transparency;
    kvtrityp t1{&v[0], &v[1], &v[2], kvTexBlock(tex), nullptr, opacity, mode};
    kvtrityp t2{&v[0], &v[1], &v[3], kvTexBlock(tex), nullptr, opacity, mode};
    if (w.buf->bytesPerPixel == 2) {
        kvRasterTri16(&t1);
        kvRasterTri16(&t2);
    } else {
        kvRasterTri32(&t1);
        kvRasterTri32(&t2);
    }
}

void DrawGroup(const View& w, const kvdropstyp& d, kvdropgrouptyp& g, bool lit, float limit) {
    float base[3];
    const bool own = g.ownColour || !g.look;
    for (int i = 0; i < 3; ++i) base[i] = own ? g.colour[i] : (g.look->texture ? 1.0f : g.look->colour[i]);
    const bool lighting = lit && g.lit;
    if (lighting) ShadeChainRebuild(1, 0);
    for (uint32_t j = 0; j < g.drops; ++j) {
        vct3& p = g.positions[j];
        if (Landed(d, p)) {
            Respawn(d, p);
            continue;
        }
        const vct3 rel = kv::Sub(p, w.eye);
        if (!(kv::Dot(rel, rel) < limit * limit) || !(kv::Dot(w.v, p) > w.e)) continue;
        float colour[3] = {base[0], base[1], base[2]};
        if (lighting) {
            vct3 light{};
            ShadePointLightsOnly(&p, &light);
            colour[0] *= light.x;
            colour[1] *= light.y;
            colour[2] *= light.z;
        }
        Streak(w, g, p, colour);
    }
}

kvdropstyp* Valid(kvdropstyp* d) { return d && d->tag == kvDropsTag ? d : nullptr; }

}  // namespace kvdrops

OVVISU_API int kvDefineDrops(uint32_t typeCount, const kvdroptypetyp* first, const kvdropimagetyp* image,
                             const float* areaMin, const float* areaMax, const vct3* boxMin, const vct3* boxMax,
                             kvdropstyp** out) {
    using namespace kvdrops;
    if (!out) return 0;
    *out = nullptr;
    if (typeCount == 0) return 1;
    if (!first || !boxMin || !boxMax) return 0;
    std::srand(1234567);
    const float area = std::fabs(boxMax->y - boxMin->y) * std::fabs(boxMax->x - boxMin->x);
    if (!(area > 0)) return 0;
    // The types are counted before anything is allocated: the list must hold as many.
    uint32_t listed = 0;
    for (const kvdroptypetyp* t = first; t && listed < typeCount; t = t->next) ++listed;
    if (listed < typeCount) return 0;
    auto* d = kvNew<kvdropstyp>();
    if (!d) return 0;
    d->tag = kvDropsTag;
    d->groupCount = typeCount;
    d->seed = 567898;
    const bool withImage = image && image->values && image->rows > 0 && image->columns > 0 && areaMin && areaMax;
    if (withImage) {
        const size_t cells = static_cast<size_t>(image->rows) * static_cast<size_t>(image->columns);
        d->heights = kvNew<int16_t>(cells);
        if (!d->heights) {
            FreeSet(d);
            return 0;
        }
        std::memcpy(d->heights, image->values, cells * sizeof(int16_t));
        d->columns = image->columns;
        d->rows = image->rows;
        d->areaMin = {areaMin[0], areaMin[1], areaMin[2]};
        d->areaMax = {areaMax[0], areaMax[1], areaMax[2]};
        d->xScale = static_cast<float>(d->columns) / (d->areaMax.x - d->areaMin.x);
        d->xOffset = -d->xScale * d->areaMin.x;
        d->yScale = static_cast<float>(d->rows) / (d->areaMax.y - d->areaMin.y);
        d->yOffset = -d->yScale * d->areaMin.y;
    }
    d->groups = kvNew<kvdropgrouptyp>(typeCount);
    if (!d->groups) {
        FreeSet(d);
        return 0;
    }
    d->bmin = *boxMin;
    d->bmax = *boxMax;
    d->size = kv::Sub(*boxMax, *boxMin);
    const kvdroptypetyp* t = first;
    for (uint32_t g = 0; g < typeCount; ++g, t = t->next) {
        if (!MakeGroup(*t, area, *d, d->groups[g])) {
            FreeSet(d);
            return 0;
        }
    }
    *out = d;
    return 1;
}

OVVISU_API int kvAnimateDrops(float dt, kvdropstyp* drops) {
    using namespace kvdrops;
    if (!Valid(drops)) return 0;
    // The table is made before the set's own sequence starts: the first set to move would
    // otherwise move differently from an identical one moved later.
    MakeDirections();
    std::srand(drops->seed);
    for (uint32_t g = 0; g < drops->groupCount; ++g) Move(drops->groups[g], dt);
    const uint32_t a = static_cast<uint32_t>(std::rand());
    drops->seed = a * static_cast<uint32_t>(std::rand());
    return 1;
}

OVVISU_API int kvDrawDrops(kvdrawtyp* request, kvdropstyp* drops, int32_t lit, float limit) {
    using namespace kvdrops;
    if (!Valid(drops) || !request || !request->world || !request->buf) return 0;
    View w{};
    w.world = request->world;
    w.buf = static_cast<RamStruct*>(request->buf);
    if (!w.buf->pixels || (w.buf->bytesPerPixel != 2 && w.buf->bytesPerPixel != 4)) return 0;
    w.eye = w.world->eye;
    w.v = kv::Sub(w.world->lookAt, w.world->eye);
    w.right = Unit(kv::Cross(w.v, w.world->up));
    w.up = Unit(kv::Cross(w.right, w.v));
    w.e = kv::Dot(w.v, w.eye);
    RamStruct* before = kvCurrentFBuffer();
    kvSetCurrentFBuffer(w.buf);
    for (uint32_t g = 0; g < drops->groupCount; ++g) DrawGroup(w, *drops, drops->groups[g], lit != 0, limit);
    kvSetCurrentFBuffer(before);
    return 1;
}

OVVISU_API int kvDeleteDrops(kvdropstyp** drops) {
    if (!drops) return 0;
    if (!*drops) return 1;
    if ((*drops)->tag != kvDropsTag) return 0;
    kvdrops::FreeSet(*drops);
    *drops = nullptr;
    return 1;
}
