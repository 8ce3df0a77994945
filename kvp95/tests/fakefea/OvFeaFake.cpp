// A stand-in of the structural import library for the engine's tests: it reads a small text
// model (point count, face count, then the points and the triangles) and builds the mesh
// object through the builder the engine hands it.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "kvgenobj.h"

extern "C" __declspec(dllexport) int FeaReadFile(const char* path, kvobjtyp** obj, kv_slap_info_typ* info,
                                                 PFN_kvGenMeshObj build) {
    if (obj) *obj = nullptr;
    if (!path || !obj || !info || !build) return 0;
    FILE* f = std::fopen(path, "rt");
    if (!f) return 0;
    unsigned points = 0, faces = 0;
    bool ok = std::fscanf(f, "%u %u", &points, &faces) == 2 && points > 0 && points < 100000 && faces > 0 &&
              faces < 100000;
    std::vector<KV_MESH_VTX_TYP> p(ok ? points : 0);
    std::vector<KV_MESH_AREA_TYP> a(ok ? faces : 0);
    for (KV_MESH_VTX_TYP& v : p)
        ok = ok && std::fscanf(f, "%f %f %f", &v.x, &v.y, &v.z) == 3;
    for (KV_MESH_AREA_TYP& t : a) {
        t = KV_MESH_AREA_TYP{};
        ok = ok && std::fscanf(f, "%u %u %u", &t.p[0], &t.p[1], &t.p[2]) == 3;
    }
    std::fclose(f);
    if (!ok) return 0;
    return build(points, faces, p.data(), a.data(), 0, nullptr, nullptr, obj, info) && *obj ? 1 : 0;
}
