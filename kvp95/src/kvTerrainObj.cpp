// The terrain as an engine object: its outline meshed by the mesh generator, every node lifted
// to the interpolated height, textured by a 3 x 3 mapping; heights of instances above it and
// its surface as polygons, optionally closed into a solid.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "OvVisu.h"
#include "kvclip.h"
#include "kvcore.h"
#include "kvobjcodec.h"
#include "kvterrain.h"
#include "kvoverlay.h"
#include "kvterrainmesh.h"

namespace kvterrainmesh {
Generator g_generator = nullptr;
void SetGenerator(Generator g) { g_generator = g; }
Generator CurrentGenerator() { return g_generator ? g_generator : EngineGenerator(); }
}  // namespace kvterrainmesh

namespace kvterrainobj {
constexpr char kPlaceholder[] = "TerrainTexture to be loaded!";

kvterrainmesh::Job MakeJob(const kvpolholtyp& outline, float size) {
    kvterrainmesh::Job job{};
    job.sizeX = job.sizeY = size;
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::memcpy(job.placement, identity, sizeof identity);
    job.params[0] = 0.5;
    job.params[1] = job.params[2] = 90.0;
    const int32_t sw[4] = {1, 0, 0, 1};
    std::memcpy(job.switches, sw, sizeof sw);
    int32_t number = 1;
    for (int32_t c = 0; c < outline.count; ++c) {
        kvterrainmesh::Contour k{c == 0 ? kvterrainmesh::kOutline : kvterrainmesh::kHole, {}};
        for (int32_t i = 0; outline.conturs[c] && i < outline.counts[c]; ++i) {
            job.points.insert(job.points.end(), {outline.conturs[c][2 * i], outline.conturs[c][2 * i + 1], 0.0});
            k.points.push_back(number++);
        }
        job.contours.push_back(std::move(k));
    }
    return job;
}

}  // namespace kvterrainobj

void kvApplyTerrainUVs(kvobjtyp* o, const float* m) {
    const bool projective = m[2] != 0 || m[5] != 0 || m[8] != 1;
    const bool offset = m[6] != 0 || m[7] != 0;
    for (uint32_t i = 0; i < o->pntCnt; ++i) {
        kvpnttyp& p = o->pnts[i];
        const float x = p.p.x, y = p.p.y;
        float u = x * m[0] + y * m[3], v = x * m[1] + y * m[4];
        if (projective) {
            const float w = x * m[2] + y * m[5] + m[8];
            u = std::fabs(w) <= 1e-10f ? 0 : (u + m[6]) / w;
            v = std::fabs(w) <= 1e-10f ? 0 : (v + m[7]) / w;
        } else if (offset) {
            u += m[6];
            v += m[7];
        }
        p.u = p.u0 = u;
        p.v = p.v0 = v;
    }
}

void kvFreeTerrainArea(kvpolholtyp* area) {
    if (area) kvovl::FreeContourRecord(*area);
}

float kvVct3DistSq(vct3 a, vct3 b) {
    const vct3 d = kv::Sub(b, a);
    return kv::Dot(d, d);
}

namespace kvterrainobj {

uint16_t FaceFlags(uint32_t bits) {
    if (bits & 32) return (bits & 2) ? 0x614 : 0x604;
    return (bits & 2) ? 0x214 : 0x204;
}

bool Lift(kvterraintyp* terrain, kvpnttyp& p) {
    float q[3] = {p.p.x, p.p.y, 0};
    if (!kvGetTerrainHeight(terrain, q)) return false;
    p.p.z = q[2];
    return true;
}

kvobjtyp* Build(const kvterrainmesh::Mesh& mesh, const matTyp& mat, kvterraintyp* terrain) {
    uint32_t tris = 0;
    for (const auto& e : mesh.elements) tris += e.n[3] ? 2 : 1;
    kvo::ObjBlockCounts c;
    c.subs = 1;
    c.pnts = static_cast<uint32_t>(mesh.nodes.size() / 3);
    c.faces = tris;
    c.mats = 1;
    c.texs = 1;
    c.texBytes = sizeof kPlaceholder + 1;
    kvobjtyp* o = kvo::AllocObjBlock(c);
    if (!o) return nullptr;
    for (uint32_t i = 0; i < c.pnts; ++i) {
        kvpnttyp& p = o->pnts[i];
        p.p = {static_cast<float>(mesh.nodes[3 * i]), static_cast<float>(mesh.nodes[3 * i + 1]),
               static_cast<float>(mesh.nodes[3 * i + 2])};
        if (terrain && !Lift(terrain, p)) {
            std::free(o);
            return nullptr;
        }
    }
    matTyp& m = o->mats[0];
    m = mat;
    m.Bits |= 16;
    m.texIndex = 0;
    kvMatDeriveSpecular(m.Oe, &m.e1, &m.e2, &m.e3);
    std::memcpy(o->texNames, kPlaceholder, sizeof kPlaceholder);
    const uint16_t flags = FaceFlags(mat.Bits);
    uint32_t f = 0;
    auto add = [&](int32_t a, int32_t b, int32_t d) {
        kvareatyp& t = o->areas[f];
        const uint32_t idx[3] = {static_cast<uint32_t>(a - 1), static_cast<uint32_t>(b - 1), static_cast<uint32_t>(d - 1)};
        for (int k = 0; k < 3; ++k) t.p[k] = idx[k];
        t.p[3] = t.p[2];
        for (uint32_t& n : t.nb) n = f;
        t.flags = flags;
        t.texIndex = 0;
        ++f;
    };
    for (const auto& e : mesh.elements) {
        add(e.n[0], e.n[1], e.n[2]);
        if (e.n[3]) add(e.n[0], e.n[2], e.n[3]);
    }
    kvsubobjtyp& s = o->subObjs[0];
    s.pntCnt = c.pnts;
    s.areaCnt = tris;
    s.pnts = o->pnts;
    s.areas = o->areas;
    return o;
}

bool MeshValid(const kvterrainmesh::Mesh& mesh) {
    const int32_t nodes = static_cast<int32_t>(mesh.nodes.size() / 3);
    for (const auto& e : mesh.elements)
        for (int k = 0; k < 4; ++k)
            if ((k < 3 || e.n[3]) && (e.n[k] < 1 || e.n[k] > nodes)) return false;
    return !mesh.elements.empty();
}
}  // namespace kvterrainobj

OVVISU_API int kvDefineTerrainObj(const kvpolholtyp* outline, float meshSize, const float* mapping, const matTyp* material,
                                  kvterraintyp* terrain, kvobjtyp** out) {
    using namespace kvterrainobj;
    if (!out) return 0;
    *out = nullptr;
    if (!outline || outline->count < 1 || !outline->conturs || !outline->counts || !mapping || !material) return 0;
    const kvterrainmesh::Generator gen = kvterrainmesh::CurrentGenerator();
    if (!gen) return 0;
    const kvterrainmesh::Job job = MakeJob(*outline, meshSize);
    kvterrainmesh::Mesh mesh;
    if (gen(job, &mesh) != 0 || !MeshValid(mesh)) return 0;
    kvobjtyp* o = Build(mesh, *material, terrain);
    if (!o) return 0;
    ConnectToObjList(o);
    uint32_t size = 0;
    if (!kvMakeUsableObj(&o, &size, 0, 89, 0, 0, 0, 0, nullptr, 0, nullptr, 0)) {
        kvDelObj(&o);
        return 0;
    }
    kvApplyTerrainUVs(o, mapping);
    *out = o;
    return 1;
}

OVVISU_API int kvSetTerrainObjUVs(kvobjtyp* obj, const float* mapping) {
    if (obj && mapping) kvApplyTerrainUVs(obj, mapping);
    return 1;
}

OVVISU_API int kvSetTerrainObjHeights(kvobjtyp** obj, kvterraintyp* terrain) {
    if (!obj || !*obj) return 0;
    kvobjtyp* o = *obj;
    for (uint32_t i = 0; i < o->pntCnt; ++i) {
        o->pnts[i].flags = 0;
        if (!kvterrainobj::Lift(terrain, o->pnts[i])) return 0;
    }
    for (uint32_t f = 0; f < o->areaCnt; ++f) o->areas[f].flags &= 0x615;
    // Preparing again may move the object: its instances follow it.
    kviobjtyp* first = o->firstIObj;
    kviobjtyp* last = o->lastIObj;
    const uint32_t count = o->iobjCnt;
    o->firstIObj = o->lastIObj = nullptr;
    o->iobjCnt = 0;
    uint32_t size = 0;
    const int ok = kvMakeUsableObj(&o, &size, 0, 89, 0, 0, 0, 0, nullptr, 0, nullptr, 0);
    o->firstIObj = first;
    o->lastIObj = last;
    o->iobjCnt = count;
    for (kviobjtyp* i = first; i; i = i->next) i->obj = o;
    *obj = o;
    return ok;
}

OVVISU_API int kvGetIobjToTerrainDist(kviobjtyp* iobj, kvterraintyp* terrain, float* distance) {
    if (!distance) return 0;
    *distance = 0;
    if (!iobj || !iobj->obj || !iobj->obj->areaCnt) return 1;
    const kvobjtyp* o = iobj->obj;
    const float(*m)[4] = iobj->pos;
    float lowest = 1e10f;
    uint32_t at = 0;
    for (uint32_t i = 0; i < o->pntCnt; ++i) {
        const vct3& p = o->pnts[i].p;
        const float z = p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2];
        if (z < lowest) {
            lowest = z;
            at = i;
        }
    }
    const vct3& p = o->pnts[at].p;
    float q[3] = {p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
                  p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1], 0};
    if (!kvGetTerrainHeight(terrain, q)) return 1;
    *distance = lowest - q[2];
    return 1;
}

OVVISU_API int kvFreeTerrainAreas(int32_t count, kvpolholtyp** areas) {
    if (count <= 0 || !areas || !*areas) return 1;
    return kvFreePolHols3D(count, areas);
}

namespace kvterrainobj {
bool Area(std::vector<kvpolholtyp>& out, const std::vector<float>& pts) {
    kvpolholtyp a{1, static_cast<float**>(std::malloc(sizeof(float*))), static_cast<int32_t*>(std::malloc(sizeof(int32_t)))};
    float* p = static_cast<float*>(std::malloc(sizeof(float) * pts.size()));
    if (!a.conturs || !a.counts || !p) {
        std::free(a.conturs);
        std::free(a.counts);
        std::free(p);
        return false;
    }
    std::memcpy(p, pts.data(), sizeof(float) * pts.size());
    a.conturs[0] = p;
    a.counts[0] = static_cast<int32_t>(pts.size() / 3);
    out.push_back(a);
    return true;
}
}  // namespace kvterrainobj

OVVISU_API int kvGetTerrainAreas(kvobjtyp* obj, int32_t solid, float base, int32_t baseCount, const float* baseOutline,
                                 int32_t* count, kvpolholtyp** areas) {
    if (!count || !areas) return 0;
    *count = 0;
    *areas = nullptr;
    if (!obj) return 0;
    kvconturstyp rim{};
    if (solid && !kvGetObjConturs(obj, &rim)) return 0;
    std::vector<kvpolholtyp> out;
    bool ok = true;
    for (uint32_t f = 0; ok && f < obj->areaCnt; ++f) {
        const kvareatyp& a = obj->areas[f];
        std::vector<float> pts;
        for (int k = 2; k >= 0; --k) {
            const vct3& p = obj->pnts[a.p[k]].p;
            pts.insert(pts.end(), {p.x, p.y, p.z});
        }
        ok = kvterrainobj::Area(out, pts);
    }
    if (ok && solid) {
        std::vector<float> floor;
        for (int32_t i = baseCount - 1; baseOutline && i >= 0; --i)
            floor.insert(floor.end(), {baseOutline[2 * i], baseOutline[2 * i + 1], base});
        ok = kvterrainobj::Area(out, floor);
        const uint32_t n = rim.count ? rim.counts[0] : 0;
        for (uint32_t i = 0; ok && i < n; ++i) {
            const vct3& pi = rim.conturs[0][i];
            const vct3& pj = rim.conturs[0][(i + 1) % n];
            ok = kvterrainobj::Area(out, {pi.x, pi.y, base, pj.x, pj.y, base, pj.x, pj.y, pj.z, pi.x, pi.y, pi.z});
        }
    }
    if (solid) kvFreeObjConturs(&rim);
    kvpolholtyp* arr = nullptr;
    if (ok && !out.empty()) {
        arr = static_cast<kvpolholtyp*>(std::malloc(sizeof(kvpolholtyp) * out.size()));
        ok = arr != nullptr;
        if (ok) std::memcpy(arr, out.data(), sizeof(kvpolholtyp) * out.size());
    }
    if (!ok) {
        for (kvpolholtyp& a : out) {
            std::free(a.conturs[0]);
            std::free(a.conturs);
            std::free(a.counts);
        }
        return 0;
    }
    *count = static_cast<int32_t>(out.size());
    *areas = arr;
    return 1;
}
