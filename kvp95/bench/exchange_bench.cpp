// Benchmark of the engine's exchange formats (not a test): 300,000 triangles in 200 meshes with
// 50 textured materials, written as a 3DS file, read back into an object list without and with
// an 8 x 3 face vote, and exported as a VRML 2.0 scene. Best of five runs each, with check
// values (faces, materials, bytes).
#include <windows.h>

#include "benchclock.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kv3ds.h"
#include "kvcore.h"
#include "kvexport.h"
#include "kvlinedraw.h"
#include "kvtexture.h"

namespace {

constexpr int kMeshes = 200, kMaterials = 50, kGrid = 25;  // 25 x 30 quads = 1,500 triangles a mesh
constexpr int kRows = 30;


double Best(const std::function<void()>& run) {
    double best = 1e30;
    for (int i = 0; i < 5; ++i) {
        const double t0 = BenchNowMs();
        run();
        best = std::min(best, BenchNowMs() - t0);
    }
    return best;
}

// One mesh: a wavy grid of triangles, its faces spread over two of the textured materials.
kvobjtyp* MakeMesh(int n) {
    const uint32_t cols = kGrid + 1, rows = kRows + 1;
    const uint32_t pnts = cols * rows, faces = 2u * kGrid * kRows;
    const size_t bytes = sizeof(kvobjtyp) + sizeof(kvsubobjtyp) + sizeof(kvpnttyp) * pnts +
                         sizeof(kvareatyp) * faces + sizeof(matTyp) * 2;
    auto* base = static_cast<uint8_t*>(std::calloc(1, bytes));
    auto* o = reinterpret_cast<kvobjtyp*>(base);
    uint8_t* at = base + sizeof(kvobjtyp);
    o->subObjs = reinterpret_cast<kvsubobjtyp*>(at); at += sizeof(kvsubobjtyp);
    o->pnts = reinterpret_cast<kvpnttyp*>(at); at += sizeof(kvpnttyp) * pnts;
    o->areas = reinterpret_cast<kvareatyp*>(at); at += sizeof(kvareatyp) * faces;
    o->mats = reinterpret_cast<matTyp*>(at);
    o->subObjCnt = 1;
    o->pntCnt = pnts;
    o->areaCnt = faces;
    o->matCnt = 2;
    o->texCnt = 2;
    const float ox = float(n % 20) * 30.0f, oy = float(n / 20) * 40.0f;
    for (uint32_t r = 0; r < rows; ++r)
        for (uint32_t c = 0; c < cols; ++c) {
            kvpnttyp& p = o->pnts[r * cols + c];
            p.p = {ox + float(c), oy + float(r), float((c * 7 + r * 3) % 5) * 0.2f};
            p.u = p.u0 = float(c) / kGrid;
            p.v = p.v0 = float(r) / kRows;
        }
    uint32_t f = 0;
    for (uint32_t r = 0; r < kRows; ++r)
        for (uint32_t c = 0; c < kGrid; ++c) {
            const uint32_t a = r * cols + c, b = a + 1, d = a + cols, e = d + 1;
            const uint32_t tris[2][3] = {{a, b, e}, {a, e, d}};
            for (const auto& t : tris) {
                kvareatyp& ar = o->areas[f];
                ar.p[0] = t[0]; ar.p[1] = t[1]; ar.p[2] = t[2]; ar.p[3] = t[2];
                ar.matIndex = uint16_t(c < kGrid / 2 ? 0 : 1);
                ar.flags = kAreaTextured;
                ++f;
            }
        }
    for (int m = 0; m < 2; ++m) {
        matTyp& mt = o->mats[m];
        const int global = (2 * n + m) % kMaterials;
        mt.diffuse[0] = float(global) / kMaterials;
        mt.diffuse[1] = 0.5f;
        mt.diffuse[2] = 1.0f - float(global) / kMaterials;
        mt.specular[0] = mt.specular[1] = mt.specular[2] = 1;
        mt.ka = 0.2f; mt.kd = 0.7f; mt.ks = 0.3f; mt.Oe = 10;
        mt.texIndex = m;
        mt.Bits = kMatTextured;
    }
    kvsubobjtyp& so = o->subObjs[0];
    so.pntCnt = pnts;
    so.areaCnt = faces;
    so.pnts = o->pnts;
    so.areas = o->areas;
    ConnectToObjList(o);
    uint32_t size = 0;
    kvMakeUsableObj(&o, &size, 0, 40, 0, 1, 0, 0, nullptr, 0, nullptr, 0);
    return o;
}

}  // namespace

int main() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "ovvisu_exchange_bench";
    std::filesystem::create_directories(dir);
    std::vector<kvtextyp*> textures(kMaterials);
    for (kvtextyp*& t : textures) kvMakeEmptyTex(&t);
    std::vector<kvobjtyp*> objs;
    std::vector<kviobjtyp*> list;
    std::vector<std::vector<kvtextyp*>> slots(kMeshes);
    uint64_t triangles = 0;
    for (int n = 0; n < kMeshes; ++n) {
        kvobjtyp* o = MakeMesh(n);
        slots[n] = {textures[(2 * n) % kMaterials], textures[(2 * n + 1) % kMaterials]};
        kviobjtyp* i = nullptr;
        kvMakeGeneralIObj(o, 0, slots[n].data(), 0, nullptr, &i);
        objs.push_back(o);
        list.push_back(i);
        triangles += o->areaCnt;
    }
    list.push_back(nullptr);
    std::printf("scene: %d meshes, %llu faces, %d textured materials\n", kMeshes,
                static_cast<unsigned long long>(triangles), kMaterials);

    const std::string path3ds = (dir / "bench.3ds").string();
    const double tWrite = Best([&] { kvW3DS(0, list.data(), nullptr, path3ds.c_str(), kvW3dsTextures); });
    const auto bytes = std::filesystem::file_size(path3ds);
    std::printf("kvW3DS                         %9.1f ms  bytes %llu\n", tWrite, static_cast<unsigned long long>(bytes));

    auto readList = [&](kvvoteopttyp* vote, uint64_t* faces, uint32_t* mats) {
        kvdddtyp* s = nullptr;
        if (!kvLoadDDD(path3ds.c_str(), &s, nullptr, nullptr)) return;
        uint32_t count = 0, animCount = 0;
        kvdddobjtyp* entries = nullptr;
        kvsimpleanimtyp* anims = nullptr;
        if (kvDDDtoObjList(s, nullptr, vote, nullptr, nullptr, 0, &count, &entries, &animCount, &anims, nullptr,
                           nullptr)) {
            *faces = 0;
            *mats = s->matCount;
            std::vector<kvobjtyp*> made;
            for (uint32_t i = 0; i < count; ++i)
                if (entries[i].obj) {
                    *faces += entries[i].obj->areaCnt;
                    made.push_back(entries[i].obj);
                }
            kvFreeObjListMadeOfDDD(&count, &entries);
            kvFreeAnimListMadeOfDDD(&animCount, &anims);
            for (kvobjtyp* o : made) kvDelObj(&o);
        }
        kvFreeDDD(&s, nullptr);
    };
    uint64_t faces = 0;
    uint32_t mats = 0;
    const double tRead = Best([&] { readList(nullptr, &faces, &mats); });
    std::printf("kvLoadDDD + kvDDDtoObjList     %9.1f ms  faces %llu  materials %u\n", tRead,
                static_cast<unsigned long long>(faces), mats);

    RamStruct* buf = nullptr;
    kvNewFZBuffer(256, 256, 4, &buf);
    kvvoteopttyp vote{};
    vote.azStart = 0;
    vote.azEnd = 360;
    vote.azSteps = 8;
    vote.elStart = -45;
    vote.elEnd = 45;
    vote.elSteps = 3;
    vote.frameBuffer = buf;
    const double tVote = Best([&] { readList(&vote, &faces, &mats); });
    std::printf("... with an 8 x 3 vote         %9.1f ms  faces %llu  materials %u\n", tVote,
                static_cast<unsigned long long>(faces), mats);
    kvDelFZBuffer(&buf);

    const std::string pathWrl = (dir / "bench.wrl").string();
    const double tVrml = Best([&] { kvVrmlRoomScene(nullptr, list.data(), nullptr, 1, pathWrl.c_str(), 200); });
    std::printf("VRML 2.0 export                %9.1f ms  bytes %llu\n", tVrml,
                static_cast<unsigned long long>(std::filesystem::file_size(pathWrl)));

    for (kviobjtyp*& i : list)
        if (i) kvDelIObj(&i, nullptr);
    for (kvobjtyp*& o : objs) kvDelObj(&o);
    for (kvtextyp*& t : textures) kvDelTex(&t);
    std::filesystem::remove_all(dir);
    return 0;
}
