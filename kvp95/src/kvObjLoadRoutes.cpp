// The object loader's routes for files that are not object files: 3D Studio scenes through the
// DDD scene and its conversion, and structural models through the structural import library.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kv3ds.h"
#include "kvcore.h"
#include "kvgenobj.h"
#include "kvlibbind.h"
#include "kvobjloadroutes.h"

namespace kvobjloadroutes {

using FeaReadFileFn = int (*)(const char* path, kvobjtyp** obj, kv_slap_info_typ* info, PFN_kvGenMeshObj build);

// Bound once and kept for the life of the process.
HMODULE g_feaModule = nullptr;
FeaReadFileFn g_feaRead = nullptr;

bool BindFea() {
    if (g_feaRead) return true;
    const char* names[1] = {"FeaReadFile"};
    FARPROC fn = nullptr;
    g_feaModule = kvlib::BindWhole("OvFea.DLL", names, 1, &fn);
    if (!g_feaModule) return false;
    g_feaRead = reinterpret_cast<FeaReadFileFn>(reinterpret_cast<void*>(fn));
    return true;
}

}  // namespace kvobjloadroutes

int kvLoad3dsAsObj(const char* path, kvobjfileinfotyp* info, kvobjtyp** obj, uint32_t* size) {
    kvdddtyp* scene = nullptr;
    if (!kvLoadDDD(path, &scene, nullptr, nullptr)) return 0;
    kvdddopttyp opt{{1, 1, 1}, 0, 0, 0, 1.0f, 1.0f, 1, 80.0f};
    int32_t bytes = 0;
    const int ok = kvDDDtoObj(scene, &opt, nullptr, info, obj, &bytes);
    kvFreeDDD(&scene, nullptr);
    if (size) *size = ok ? static_cast<uint32_t>(bytes) : 0;
    return ok;
}

int kvLoadFeaAsObj(const char* path, kvobjfileinfotyp* info, kvobjtyp** obj) {
    using namespace kvobjloadroutes;
    *obj = nullptr;
    if (!BindFea()) return 0;
    kv_slap_info_typ rec{};
    if (!g_feaRead(path, obj, &rec, &kvGenMeshObj) || !*obj) {
        *obj = nullptr;
        return 0;
    }
    *info = kvobjfileinfotyp{};
    for (int k = 0; k < 3; ++k) info->ext[k] = 2.0f * std::max(std::fabs(rec.bmin[k]), std::fabs(rec.bmax[k]));
    info->height = info->ext[2] / 2;
    info->texNameBytes = static_cast<uint32_t>(rec.texNameBytes);
    info->faceCnt = static_cast<uint32_t>(rec.faceCount);
    info->flags = 0x28 | ((rec.flags & 0x01) ? 0x02 : 0) | ((rec.flags & 0x02) ? 0x40 : 0);
    return 1;
}
