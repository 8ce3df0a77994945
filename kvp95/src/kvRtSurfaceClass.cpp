// Surface classes of the ray tracer's text export: one entry per combination of material and
// texture, named after the texture file and the material's colours.
#include <cstdio>
#include <cstring>

#include "kvcore.h"
#include "kvrtexport.h"

namespace kvrtsurface {
uint32_t Channel(float v) { return static_cast<uint32_t>(static_cast<int32_t>(v * 255.0f)); }
}  // namespace kvrtsurface

int32_t kvRtSurfaceHash(const char* name) {
    int32_t h = 1;
    for (int32_t i = 0; name && name[i]; ++i) h += i * static_cast<int32_t>(static_cast<signed char>(name[i]));
    return h;
}

kvrtsurfaceclasstyp* kvMakeRtSurfaceClass(int32_t /*index*/, const matTyp* mat, kvtextyp* tex) {
    if (!mat) return nullptr;
    auto* e = kvNew<kvrtsurfaceclasstyp>();
    if (!e) return nullptr;
    e->material = mat;
    e->texture = tex;
    const float* texColour = tex ? tex->colour : nullptr;
    for (int k = 0; k < 3; ++k) {
        if (tex && (mat->Bits & kMatTexMultiplies)) e->colour[k] = mat->diffuse[k] * texColour[k];
        else if (tex) e->colour[k] = texColour[k];
        else e->colour[k] = mat->diffuse[k];
    }
    size_t n = 0;
    const char* file = tex ? reinterpret_cast<const kvtexrectyp*>(tex)->fileName : nullptr;
    if (tex) {
        const char* from = file ? file : "";
        if (file) {
            for (size_t i = std::strlen(file); i-- > 1;)
                if (file[i] == '\\') {
                    from = file + i + 1;
                    break;
                }
        }
        while (n < 50 && from[n] && from[n] != '.') {
            e->name[n] = from[n];
            ++n;
        }
        e->name[n++] = ' ';
    }
    const float c[7] = {mat->diffuse[0],  mat->diffuse[1],  mat->diffuse[2], mat->specular[0],
                        mat->specular[1], mat->specular[2], mat->alpha};
    using kvrtsurface::Channel;
    std::snprintf(e->name + n, sizeof e->name - n, "%06x %06x %02x", Channel(c[0]) + 256 * Channel(c[1]) + 65536 * Channel(c[2]),
                  Channel(c[3]) + 256 * Channel(c[4]) + 65536 * Channel(c[5]), Channel(c[6]));
    e->hash = kvRtSurfaceHash(e->name);
    return e;
}
