// Texture-nameless geometry: geometry blocks of object files with the texture names taken
// out (so that geometry is stored once and the names apart), their compression into the
// compact payload, and the list of textures that serve as masks.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kverror.h"
#include "kvobjcodec.h"

using kvo::ByteSum;
using kvo::DecodeGeoHead;
using kvo::GeoBytes;
using kvo::GeoCounts;
using kvo::GetShortString;
using kvo::In;
using kvo::kGeoHeadBytes;
using kvo::kLightBytes;
using kvo::kMatBytes;
using kvo::kTexSlotBytes;

namespace {

uint8_t* NewBlock(size_t n) {
    return static_cast<uint8_t*>(kvAllocZeroed(__FILE__, __LINE__, n ? n : 1, "geometry", 1, "", 0));
}

size_t ListLength(const char* list) {
    size_t n = 0;
    while (list[n]) n += std::strlen(list + n) + 1;
    return n + 1;
}

// A payload block with its texture list cut out; the header's lengths follow.
int NamelessPayload(const uint8_t* geo, kvobjfileinfotyp* info, uint8_t** out, char* names) {
    In r(geo, info->geoLength);
    r.Skip(16 + 4);
    const uint32_t total = r.U32();
    r.Skip(12);
    const uint32_t geoAt = r.U32(), geoLen = r.U32(), chunkAt = r.U32();
    const size_t rec = 16 + size_t(geoAt);
    if (!r.Ok() || rec + 50 > info->geoLength) return 0;
    In g(geo + rec + 38, 4);
    const uint32_t nameLen = g.U16(), listLen = g.U16();
    const size_t listAt = rec + 50 + nameLen;
    if (listAt + listLen > info->geoLength || (listLen && !names) || geoLen < listLen) return 0;
    const size_t newLen = info->geoLength - listLen;
    uint8_t* b = NewBlock(newLen);
    if (!b) return 0;
    std::memcpy(b, geo, listAt);
    std::memcpy(b + listAt, geo + listAt + listLen, info->geoLength - listAt - listLen);
    auto put = [b](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i)); };
    put(16 + 4, total - listLen);
    put(16 + 24, geoLen - listLen);
    if (chunkAt) put(16 + 28, chunkAt - listLen);
    b[rec + 40] = b[rec + 41] = 0;
    if (listLen) std::memcpy(names, geo + listAt, listLen);
    info->texNameBytes = listLen;
    info->geoLength = uint32_t(newLen);
    info->geoSum = ByteSum(b, newLen);
    *out = b;
    return 1;
}

}  // namespace

OVVISU_API int kvMakeTexNamelessGeo(const void* geo, kvobjfileinfotyp* info, uint8_t** out, char* names) {
    return kvo::Guarded([&]() -> int {
        if (!geo || !info || !out) return 0;
        *out = nullptr;
        const auto* g = static_cast<const uint8_t*>(geo);
        const uint32_t sum = ByteSum(g, info->geoLength);
        if (sum != info->geoSum) {
            kvReportError(kvErrFileContents, "Wrong checksum=%x must be %x", sum, info->geoSum);
            return 0;
        }
        if (info->geoLength >= 16 && kvHasZV3Guid(g)) return NamelessPayload(g, info, out, names);
        if (info->geoLength < kGeoHeadBytes) return 0;
        const GeoCounts c = DecodeGeoHead(g);
        const uint64_t withSlots = GeoBytes(c, true);
        if (withSlots > info->geoLength) return 0;
        const size_t head = kGeoHeadBytes + size_t(c.lights) * kLightBytes + size_t(c.mats) * kMatBytes;
        const size_t slots = size_t(c.texs) * kTexSlotBytes;
        const size_t rest = size_t(withSlots) - head - slots;
        if (c.texs && info->texNameBytes && !names) return 0;
        uint8_t* b = NewBlock(head + rest);
        if (!b) return 0;
        std::memcpy(b, g, head);
        if (c.texs && info->texNameBytes) {
            char* at = names;
            for (uint32_t t = 0; t < c.texs; ++t) {
                const std::string n = GetShortString(g + head + t * kTexSlotBytes, int(kTexSlotBytes));
                std::memcpy(at, n.c_str(), n.size() + 1);
                at += n.size() + 1;
            }
            *at = 0;
        }
        std::memcpy(b + head, g + head + slots, rest);
        info->texNameBytes = 0;
        info->geoLength = uint32_t(head + rest);
        info->geoSum = ByteSum(b, head + rest);
        *out = b;
        return 1;
    });
}

OVVISU_API int kvDelTexNamelessGeo(uint8_t** block) {
    if (!block) return 0;
    std::free(*block);
    *block = nullptr;
    return 1;
}

OVVISU_API int kvCompressTexNamelessGeo(const void* geo, kvobjfileinfotyp* info, const char* list, int options,
                                        uint8_t** out, char* listOut) {
    return kvo::Guarded([&]() -> int {
        if (!geo || !info || !out || (list && !listOut)) return 0;
        *out = nullptr;
        if (info->geoLength >= 16 && kvHasZV3Guid(geo)) return 1;
        const uint32_t texBytes = info->texNameBytes;
        info->texNameBytes = 0;
        const size_t listLen = list ? ListLength(list) : 0;
        kvobjtyp* obj = nullptr;
        uint32_t size = 0;
        if (!kvReadObjGeoFromMem(geo, info, &obj, &size)) {
            info->texNameBytes = texBytes;
            return 0;
        }
        char* ownNames = obj->texNames;
        obj->texNames = const_cast<char*>(list);
        kvzv3infotyp z{};
        z.flags = info->flags;
        z.mergeTexNames = (options & 1) ? 1 : 0;
        z.mergeMats = (options & 2) ? 1 : 0;
        char* renumbered = nullptr;
        uint32_t len = 0;
        const int ok = kvWriteZV3ObjToMemEx(obj, &z, out, &len, 1, 0, &renumbered);
        obj->texNames = ownNames;
        kvDelObj(&obj);
        info->texNameBytes = texBytes;
        info->geoLength = len;
        if (!ok) {
            std::free(renumbered);
            return 0;
        }
        info->geoSum = ByteSum(*out, len);
        if (renumbered) {
            if (listOut) std::memcpy(listOut, renumbered, ListLength(renumbered));
            std::free(renumbered);
        } else if (listOut && (options & 1)) {
            listOut[0] = listOut[1] = 0;
        } else if (listOut && list) {
            std::memcpy(listOut, list, listLen);
        }
        return 1;
    });
}

OVVISU_API int kvDelCompressedTexNaemlessGeo(uint8_t** block) {
    if (!block) return 0;
    std::free(*block);
    *block = nullptr;
    return 1;
}

OVVISU_API int kvGetMaskTexIndsOfTexNamelessGeo(const void* geo, const kvobjfileinfotyp* info, uint32_t* count,
                                                uint32_t** list) {
    return kvo::Guarded([&]() -> int {
        if (!geo || !info || !count || !list) return 0;
        *count = 0;
        *list = nullptr;
        kvobjtyp* obj = nullptr;
        if (info->geoLength >= 16 && kvHasZV3Guid(geo)) {
            kvzv3infotyp* z = nullptr;
            if (!kvStreamReadZV3ObjFromMem(geo, info->geoLength, &obj, &z, nullptr, 0, nullptr)) return 0;
            kvFreeZV3ObjInfo(&z);
        } else {
            kvobjfileinfotyp copy = *info;
            copy.texNameBytes = 0;
            if (!kvReadObjGeoFromMem(geo, &copy, &obj, nullptr)) return 0;
        }
        uint32_t masks = 0;
        for (uint32_t m = 0; m < obj->matCnt; ++m)
            if (obj->mats[m].Bits & kMatFaceFlag10) ++masks;
        if (masks) {
            auto* out = static_cast<uint32_t*>(
                kvAllocZeroed(__FILE__, __LINE__, sizeof(uint32_t) * masks, "uint32", int(masks), "", 4));
            if (!out) {
                kvDelObj(&obj);
                return 0;
            }
            uint32_t n = 0;
            for (uint32_t m = 0; m < obj->matCnt; ++m) {
                const matTyp& mt = obj->mats[m];
                if ((mt.Bits & kMatFaceFlag10) && (mt.Bits & kMatTextured)) out[n++] = uint32_t(mt.texIndex);
            }
            *count = masks;
            *list = out;
        }
        kvDelObj(&obj);
        return 1;
    });
}

OVVISU_API int kvDelGotMaskTexIndsOfTexNamelessGeo(uint32_t** list) {
    if (!list) return 0;
    std::free(*list);
    *list = nullptr;
    return 1;
}
