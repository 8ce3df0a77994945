// Light-map records of sub-objects, their resolution, and the BLOBs the main program keeps
// computed light maps in. The texture codec for compressed BLOBs is the catalogue library's,
// bound by name on first need.
#include "kvlightmap.h"

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "kvbytes.h"
#include "kvcore.h"
#include "kvlibbind.h"
#include "kvtexture.h"

namespace kvlightmap {
// ---- the catalogue library's texture codec ----------------------------------------------------
using UncompressFn = int (*)(const void* data, int32_t length, int32_t mode, kvtextyp** out);
using CompressFn = int (*)(kvtextyp* tex, void** buffer, int32_t* length);
using CompressFreeFn = int (*)(void** buffer);
struct Codec {
    UncompressFn uncompress;
    CompressFn compress;
    CompressFreeFn release;
};
Codec g_codec{};
HMODULE g_codecModule = nullptr;
const Codec* g_codecForTests = nullptr;

template <class Fn> Fn As(FARPROC p) { return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(p)); }

const Codec* BoundCodec() {
    if (g_codecForTests) return g_codecForTests;
    if (!g_codecModule) {
        static const char* const names[3] = {"kvUncompressTex", "kvCompressTex", "kvCompressFree"};
        FARPROC f[3];
        g_codecModule = kvlib::BindWhole("ovExplDB.dll", names, 3, f);
        if (!g_codecModule) return nullptr;
        g_codec = {As<UncompressFn>(f[0]), As<CompressFn>(f[1]), As<CompressFreeFn>(f[2])};
    }
    return &g_codec;
}

// ---- lookups ------------------------------------------------------------------------------------
kvsubobjtyp* Tagged(kviobjtyp* room, uint32_t tag) {
    if (!room || !room->obj || tag == 0) return nullptr;
    kvobjtyp* o = room->obj;
    for (uint32_t s = 0; s < o->subObjCnt && o->subObjs; ++s) {
        kvsubobjtyp& sub = o->subObjs[s];
        if (sub.areaCnt > 0 && sub.areas && sub.areas[0].tag == tag && sub.lightMap) return &sub;
    }
    return nullptr;
}

void DropTexture(kvlightmaptyp* lm) {
    if (lm && lm->tex) kvDelTex(&lm->tex);
}

// ---- BLOBs --------------------------------------------------------------------------------------
struct Header {
    int32_t length = 0, kind = 0, payload = 0;
    float colour[3] = {0, 0, 0};  // the texture record's leading fields
};

// The header as far as it is given (missing bytes read as zero); false when known to be cut.
bool ReadHeader(const uint8_t* b, int64_t size, Header* h) {
    if (size >= 0 && size < 4) return false;
    kv::ByteReader first(b, 4);
    first.I32(h->length);
    if (h->length < 0 || (size >= 0 && h->length > size)) return false;
    uint8_t head[kvLmBlobHeader] = {};
    std::memcpy(head, b, static_cast<size_t>(h->length < kvLmBlobHeader ? h->length : kvLmBlobHeader));
    kv::ByteReader r(head + 4, sizeof head - 4);
    r.I32(h->kind);
    for (float& c : h->colour) r.F32(c);
    r.I32(h->payload);
    if (h->payload < 0) return false;
    return size < 0 || static_cast<int64_t>(h->length) + h->payload <= size;
}

int Apply(kvlightmaptyp* lm, const uint8_t* b, int64_t size) {
    Header h;
    if (!ReadHeader(b, size, &h) || h.kind <= 0) return 0;
    const uint8_t* payload = b + h.length;
    if (h.kind >= kvLmBlobCompressed) {
        const Codec* codec = BoundCodec();
        if (!codec) return 0;
        kvtextyp* tex = nullptr;
        const int ok = codec->uncompress(payload, h.payload, 1, &tex);
        if (ok && tex) {
            DropTexture(lm);
            lm->tex = tex;
        }
        return ok;
    }
    kvtextyp* tex = nullptr;
    if (!kvColBLOBtoTex(h.colour, h.payload ? payload : nullptr, static_cast<uint32_t>(h.payload), &tex)) return 0;
    DropTexture(lm);
    lm->tex = tex;
    return 1;
}

int SetBlob(kviobjtyp* room, uint32_t tag, const void* blob, int64_t size, uint32_t apply) {
    kvsubobjtyp* sub = Tagged(room, tag);
    if (!sub) return 0;
    if (!apply || !blob) {
        DropTexture(sub->lightMap);
        return 1;
    }
    Header h;
    // A BLOB of known length is checked whole before anything is dropped.
    if (size >= 0 && !ReadHeader(static_cast<const uint8_t*>(blob), size, &h)) return 0;
    if (size < 0) DropTexture(sub->lightMap);
    return Apply(sub->lightMap, static_cast<const uint8_t*>(blob), size);
}

uint8_t* NewBlob(int32_t kind, const kvtextyp* tex, const void* payload, int32_t payloadLength, int32_t* length) {
    const int32_t total = kvLmBlobHeader + payloadLength;
    uint8_t* b = static_cast<uint8_t*>(std::calloc(1, static_cast<size_t>(total)));
    if (!b) return nullptr;
    kv::ByteWriter w(b, kvLmBlobHeader);
    w.I32(kvLmBlobHeader);
    w.I32(kind);
    for (float c : tex->colour) w.F32(c);
    w.I32(payloadLength);
    if (payloadLength) std::memcpy(b + kvLmBlobHeader, payload, static_cast<size_t>(payloadLength));
    *length = total;
    return b;
}

uint8_t* PixelBlob(const kvtextyp* tex, int32_t* length) {
    const kvTexPixelBlock* block = kvTexBlock(tex);
    const size_t n = block ? kvTexBlockStoredBytes(block) : 0;
    uint8_t* b = NewBlob(kvLmBlobPixels, tex, nullptr, 0, length);
    if (!b || n == 0) return b;
    uint8_t* full = static_cast<uint8_t*>(std::realloc(b, kvLmBlobHeader + n));
    if (!full) {
        std::free(b);
        return nullptr;
    }
    kvTexBlockToBytes(block, full + kvLmBlobHeader);
    // The block's identity is this process's own (a reader gives it a new one): stored as 0,
    // so that a BLOB read back and fetched again is the same bytes.
    std::memset(full + kvLmBlobHeader + 28, 0, 4);
    kv::ByteWriter w(full + 20, 4);
    w.I32(static_cast<int32_t>(n));
    *length = static_cast<int32_t>(kvLmBlobHeader + n);
    return full;
}

void ClassBits(kvsubobjtyp& sub, uint32_t cls) {
    sub.flags &= ~(kSubClass1 | kSubClass2 | kSubClass3 | kSubClassExtra);
    switch (cls & ~0x80u) {
        case 1: sub.flags |= kSubClass1; break;
        case 2: sub.flags |= kSubClass2; break;
        case 3: sub.flags |= kSubClass3; break;
        default: return;
    }
    if (cls & 0x80) sub.flags |= kSubClassExtra;
}
}  // namespace kvlightmap

uint32_t kvLumelCount(float extent, float facetLength) {
    if (facetLength <= 0 || facetLength >= extent) return 1;
    const uint32_t n = static_cast<uint32_t>(std::floor(extent / facetLength + 0.5f));
    if (n >= 1024) return 1024;
    uint32_t b = 0;
    while ((n >> b) != 0) ++b;  // bit length
    const uint32_t up = 1u << b, down = 1u << (b - 1);
    const uint32_t count = up - n <= n - down ? up : down;
    return count > 1024 ? 1024 : count;
}

kvlightmaptyp* kvMakeLightMap(const kvmat44 projection, const kvmat44 placement, const vct3 extremeS[2],
                              const vct3 extremeT[2], float facetLength) {
    auto* lm = static_cast<kvlightmaptyp*>(std::calloc(1, sizeof(kvlightmaptyp)));
    if (!lm) return nullptr;
    kv::CopyMat(projection, lm->m);
    if (!InvMat44(projection, lm->inv)) kv::SetIdentity(lm->inv);
    MulMat44(lm->inv, placement, lm->placed);
    if (!InvMat44(lm->placed, lm->placedInv)) kv::SetIdentity(lm->placedInv);
    const vct3 ds = kv::Sub(extremeS[1], extremeS[0]), dt = kv::Sub(extremeT[1], extremeT[0]);
    lm->extentS = std::sqrt(kv::Dot(ds, ds));
    lm->extentT = std::sqrt(kv::Dot(dt, dt));
    lm->facetLength = facetLength;
    lm->countS = kvLumelCount(lm->extentS, facetLength);
    lm->countT = kvLumelCount(lm->extentT, facetLength);
    return lm;
}

void kvFreeLightMap(kvlightmaptyp** lm) {
    if (!lm || !*lm) return;
    kvlightmap::DropTexture(*lm);
    std::free(*lm);
    *lm = nullptr;
}

void kvRescaleLightMaps(float ratio) {
    for (kvobjtyp* o = kvFirstObj(); o; o = o->next)
        for (uint32_t s = 0; s < o->subObjCnt && o->subObjs; ++s)
            if (o->subObjs[s].lightMap && o->subObjs[s].lightMap->tex)
                kvDimmTex(o->subObjs[s].lightMap->tex, ratio, ratio, ratio);
}

OVVISU_API int kvDefSubObjLightMap(kvobjtyp* obj, const kvmat44 placement, uint32_t subObject, uint32_t tag,
                                   const vct3* axisS, const vct3* axisT, float facetLength, uint32_t surfaceClass) {
    if (!obj || !obj->subObjs || subObject >= obj->subObjCnt) return 0;
    kvsubobjtyp& sub = obj->subObjs[subObject];
    for (uint32_t a = 0; a < sub.areaCnt && sub.areas; ++a) sub.areas[a].tag = tag;
    kvFreeLightMap(&sub.lightMap);
    kvlightmap::ClassBits(sub, surfaceClass);
    if (facetLength == 0 || !axisS || !axisT || sub.pntCnt == 0 || !sub.pnts) return 1;
    sub.lightMap = kvMakeSubObjLightMap(sub, placement, *axisS, *axisT, facetLength);
    return sub.lightMap ? 1 : 0;
}

kvlightmaptyp* kvMakeSubObjLightMap(const kvsubobjtyp& sub, const kvmat44 placement, const vct3& axisS,
                                    const vct3& axisT, float facetLength) {
    if (sub.pntCnt == 0 || !sub.pnts) return nullptr;
    const vct3 n = kv::Cross(axisS, axisT);
    const vct3 o = sub.pnts[0].p;
    const kvmat44 frame = {{axisS.x, axisS.y, axisS.z, 0}, {axisT.x, axisT.y, axisT.z, 0}, {n.x, n.y, n.z, 0},
                           {o.x, o.y, o.z, 1}};
    kvmat44 toPlane;
    if (!kv::InvertFull(frame, toPlane)) return nullptr;
    float lo[2] = {0, 0}, hi[2] = {0, 0};
    uint32_t at[4] = {0, 0, 0, 0};  // min s, max s, min t, max t
    for (uint32_t i = 0; i < sub.pntCnt; ++i) {
        vct3 q;
        MCtoWC(&sub.pnts[i].p, &q, toPlane);
        const float c[2] = {q.x, q.y};
        for (int k = 0; k < 2; ++k) {
            if (i == 0 || c[k] < lo[k]) { lo[k] = c[k]; at[2 * k] = i; }
            if (i == 0 || c[k] > hi[k]) { hi[k] = c[k]; at[2 * k + 1] = i; }
        }
    }
    const float rs = hi[0] - lo[0], rt = hi[1] - lo[1];
    if (rs <= 0 || rt <= 0) facetLength = 0;
    const float fs = rs > 0 ? 1 / rs : 1, ft = rt > 0 ? 1 / rt : 1;
    const kvmat44 fit = {{fs, 0, 0, 0}, {0, ft, 0, 0}, {0, 0, ft, 0}, {-lo[0] * fs, -lo[1] * ft, 0, 1}};
    kvmat44 p;
    MulMat44(toPlane, fit, p);
    vct3 ex[4];
    for (int k = 0; k < 4; ++k) MCtoWC(&sub.pnts[at[k]].p, &ex[k], placement);
    return kvMakeLightMap(p, placement, ex, ex + 2, facetLength);
}

OVVISU_API int kvGetLightMapBlob(kviobjtyp* room, uint32_t tag, void** blob, int32_t* length) {
    if (!blob || !length) return 0;
    *blob = nullptr;
    *length = 0;
    kvsubobjtyp* sub = kvlightmap::Tagged(room, tag);
    if (!sub) return 0;
    kvtextyp* tex = sub->lightMap->tex;
    if (!tex) return 1;
    const kvlightmap::Codec* codec = kvTexBlock(tex) ? kvlightmap::BoundCodec() : nullptr;
    if (codec) {
        void* packed = nullptr;
        int32_t n = 0;
        if (codec->compress(tex, &packed, &n) && packed && n > 0) {
            *blob = kvlightmap::NewBlob(kvLmBlobCompressed, tex, packed, n, length);
            codec->release(&packed);
            return *blob ? 1 : 0;
        }
        if (packed) codec->release(&packed);
    }
    *blob = kvlightmap::PixelBlob(tex, length);
    return *blob ? 1 : 0;
}

OVVISU_API int kvSetLightMapBlob(kviobjtyp* room, uint32_t tag, const void* blob, uint32_t apply) {
    return kvlightmap::SetBlob(room, tag, blob, -1, apply);
}

OVVISU_API int kvSetLightMapBlobSized(kviobjtyp* room, uint32_t tag, const void* blob, int32_t length,
                                      uint32_t apply) {
    if (length < 0) return 0;
    return kvlightmap::SetBlob(room, tag, blob, length, apply);
}

OVVISU_API int kvFreeGotLightMapBlob(void** blob) {
    if (!blob) return 0;
    std::free(*blob);
    *blob = nullptr;
    return 1;
}

OVVISU_API int kvDeleteObjLightMaps(kvobjtyp* obj) {
    if (!obj) return 0;
    for (uint32_t s = 0; s < obj->subObjCnt && obj->subObjs; ++s) kvFreeLightMap(&obj->subObjs[s].lightMap);
    return 1;
}

OVVISU_API int kvUnvalidateObjLightMaps(kvobjtyp* obj) {
    if (!obj) return 0;
    for (uint32_t s = 0; s < obj->subObjCnt && obj->subObjs; ++s) kvlightmap::DropTexture(obj->subObjs[s].lightMap);
    return 1;
}

OVVISU_API int kvGetFacetLengthOfRoomSubOb(kviobjtyp* room, uint32_t tag, float* facetLength) {
    kvsubobjtyp* sub = facetLength ? kvlightmap::Tagged(room, tag) : nullptr;
    if (!sub) return 0;
    *facetLength = sub->lightMap->facetLength;
    return 1;
}

OVVISU_API int kvSetFacetLengthOfRoomSubOb(kviobjtyp* room, uint32_t tag, float facetLength) {
    kvsubobjtyp* sub = kvlightmap::Tagged(room, tag);
    if (!sub) return 0;
    kvlightmaptyp* lm = sub->lightMap;
    if (lm->facetLength == facetLength) return 1;
    kvlightmap::DropTexture(lm);
    lm->facetLength = facetLength;
    lm->countS = kvLumelCount(lm->extentS, facetLength);
    lm->countT = kvLumelCount(lm->extentT, facetLength);
    return 1;
}
