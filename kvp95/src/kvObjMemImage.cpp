// Memory images of objects: the object file layout without preview and outline, in the
// object's own coordinates, with a trailer holding the box, the name and optional chunks.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kverror.h"
#include "kvobjcodec.h"

using kvo::BuildObjFromGeo;
using kvo::DecodeHeader;
using kvo::EncodeGeo;
using kvo::EncodeHeader;
using kvo::FileHeader;
using kvo::GeoSource;
using kvo::In;
using kvo::MagicField;
using kvo::MagicKind;
using kvo::Out;
using kvo::kHeaderBytes;

namespace {

constexpr uint8_t kZV3Guid[16] = {0x0A, 0xD4, 0x00, 0x08, 0x9B, 0x27, 0xD3, 0x11,
                                  0x88, 0x28, 0x00, 0x60, 0x08, 0x57, 0xF4, 0x5C};

// The names of the object's texture-name block, one per texture slot ("" when missing).
std::vector<std::string> BlockNames(const kvobjtyp* o, uint32_t* blockBytes) {
    std::vector<std::string> names(o->texCnt);
    *blockBytes = 0;
    if (!o->texNames) return names;
    const char* at = o->texNames;
    for (uint32_t i = 0; *at; ++i) {
        const size_t len = std::strlen(at);
        if (i < names.size()) names[i] = at;
        at += len + 1;
    }
    *blockBytes = uint32_t(at - o->texNames + 1);
    return names;
}

bool AnyAlpha(const kvobjtyp* o) {
    for (uint32_t i = 0; i < o->matCnt; ++i)
        if (o->mats[i].alpha != 0.0f) return true;
    return false;
}

void PutChunk(Out& o, uint32_t id, const void* data, uint32_t len) {
    o.U32(id);
    o.U32(len);
    o.Bytes(data, len);
}

GeoSource OwnCoordinates(const kvobjtyp* o, const std::vector<std::string>& names) {
    GeoSource s;
    s.obj = o;
    s.memImage = true;
    s.mats.assign(o->mats, o->mats + o->matCnt);
    for (auto& m : s.mats) m.Bits &= 0x3F;
    s.pos.resize(o->pntCnt);
    for (uint32_t i = 0; i < o->pntCnt; ++i) s.pos[i] = o->pnts[i].p;
    for (uint32_t i = 0; i < o->vnormCnt; ++i) s.vnorm.push_back(o->vnorms[i].n);
    for (uint32_t i = 0; i < o->fnormCnt; ++i) s.fnorm.push_back(o->fnorms[i].n);
    for (uint32_t i = 0; i < o->lampCnt; ++i) s.lampPos.push_back(o->lamps[i].pos);
    for (uint32_t i = 0; i < o->subObjCnt; ++i) {
        const float* b = o->subObjs[i].box;
        s.subBox.push_back({b[0], b[1], b[2], b[3], b[4], b[5]});
    }
    for (const auto& n : names) s.texRecs.push_back(n.empty() ? " " : n);
    return s;
}

// The trailer of an image: box, name and, with the chunk flag, the chunks in their order.
bool ReadTrailer(In& r, bool chunks, kvobjtyp* obj, kvmemobjinfotyp* info) {
    float box[6];
    for (float& f : box) f = r.F32();
    const uint32_t nameLen = r.U32();
    const uint8_t* name = r.Take(nameLen);
    if (!r.Ok()) return false;
    info->name = static_cast<char*>(kvAllocZeroed(__FILE__, __LINE__, size_t(nameLen) + 1, "char", 1, "", 0));
    if (!info->name) return false;
    std::memcpy(info->name, name, nameLen);
    // The stored box, widened to every vertex. The builder's box is centred on the extents,
    // which fits only objects that were centred when written, so it is not taken in.
    vct3& lo = obj->bmin;
    vct3& hi = obj->bmax;
    lo = {box[0], box[1], box[2]};
    hi = {box[3], box[4], box[5]};
    for (uint32_t i = 0; i < obj->pntCnt; ++i) {
        const vct3& p = obj->pnts[i].p;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    if (!chunks) return true;
    // Each known chunk is taken only when its id comes next; the list ends with id 0.
    uint32_t id = r.U32(), len = r.U32();
    for (uint32_t want : {kvoChunkNames, kvoChunkUrls, kvoChunkSnap}) {
        if (!r.Ok()) return false;
        if (id != want) continue;
        const uint8_t* data = r.Take(len);
        if (!data) return false;
        if (!kvAppendChunkToObj(obj, id, len, data)) return false;
        id = r.U32();
        len = r.U32();
    }
    return r.Ok();
}

// An image whose geometry part is a compact payload: its info record gives the image's.
int ReadCompactImage(const uint8_t* payload, uint32_t available, kvobjtyp** obj,
                     kvmemobjinfotyp** info, uint32_t* size) {
    auto* rec = static_cast<kvmemobjinfotyp*>(
        kvAllocZeroed(__FILE__, __LINE__, sizeof(kvmemobjinfotyp), "kvmemobjinfotyp", 1, "", 0));
    if (!rec) return 0;
    kvzv3infotyp* z = nullptr;
    if (!kvStreamReadZV3ObjFromMem(payload, available, obj, &z, size, 0, nullptr)) {
        std::free(rec);
        return 0;
    }
    if (!kvCopyText(&rec->name, z->name ? z->name : "")) {
        kvFreeZV3ObjInfo(&z);
        std::free(rec);
        kvDelObj(obj);
        return 0;
    }
    rec->height = z->height;
    std::memcpy(rec->bmin, z->bbox, sizeof rec->bmin);
    std::memcpy(rec->bmax, z->bbox + 3, sizeof rec->bmax);
    rec->texNameBytes = z->texListLen;
    rec->faceCnt = z->faceCount;
    rec->flags = z->flags;
    kvFreeZV3ObjInfo(&z);
    *info = rec;
    return 1;
}

}  // namespace

OVVISU_API int kvHasZV3Guid(const void* block) {
    return block && std::memcmp(block, kZV3Guid, sizeof kZV3Guid) == 0 ? 1 : 0;
}

OVVISU_API int kvWriteObjToMem(kvobjtyp* obj, kvmemobjinfotyp* info, uint8_t** image,
                               uint32_t* length) {
    return kvo::Guarded([&]() -> int {
        if (image) *image = nullptr;
        if (length) *length = 0;
        if (!obj || !image || !length) return 0;
        uint32_t blockBytes = 0;
        const std::vector<std::string> names = BlockNames(obj, &blockBytes);
        // Without a block the records are still there, so the size must say so to the reader.
        if (!blockBytes && obj->texCnt) blockBytes = 3 * obj->texCnt + 1;
        // An automatically made snap object is made again when needed: only an own one is kept.
        const bool snap = obj->snapObj && !(obj->flags & 0x02);
        const bool chunks = (obj->subObjNames && obj->subObjNamesLen) || (obj->urls && obj->urlsLen) || snap;
        FileHeader h{};
        MagicField("OVO V1.1", h.magic);
        h.flags = (info ? info->flags : 0) & ~(kvoHasLights | kvoHasTextures | kvoTransparent | kvoImageChunks);
        if (obj->lampCnt) h.flags |= kvoHasLights;
        if (obj->texCnt) h.flags |= kvoHasTextures;
        if (AnyAlpha(obj)) h.flags |= kvoTransparent;
        if (chunks) h.flags |= kvoImageChunks;
        h.ext[0] = obj->bmax.x - obj->bmin.x;
        h.ext[1] = obj->bmax.y - obj->bmin.y;
        h.ext[2] = obj->bmax.z - obj->bmin.z;
        h.height = info ? info->height : 0.0f;
        h.faceCnt = obj->areaCnt;
        h.texNameBytes = blockBytes;

        Out o;
        o.Zero(kHeaderBytes);
        if (!EncodeGeo(o, OwnCoordinates(obj, names))) return 0;
        for (float f : {obj->bmin.x, obj->bmin.y, obj->bmin.z, obj->bmax.x, obj->bmax.y, obj->bmax.z}) o.F32(f);
        const char* name = info && info->name ? info->name : "";
        o.U32(uint32_t(std::strlen(name)));
        o.Bytes(name, std::strlen(name));
        if (chunks) {
            if (obj->subObjNames && obj->subObjNamesLen) PutChunk(o, kvoChunkNames, obj->subObjNames, obj->subObjNamesLen);
            if (obj->urls && obj->urlsLen) PutChunk(o, kvoChunkUrls, obj->urls, obj->urlsLen);
            if (snap) {
                uint32_t len = 0;
                kvSnapObjImageSize(obj->snapObj, &len);
                std::vector<uint8_t> image(len);
                kvWriteSnapObjImage(obj->snapObj, image.data());
                PutChunk(o, kvoChunkSnap, image.data(), len);
            }
            o.Zero(8);
        }
        EncodeHeader(h, o.Data().data());
        auto* out = static_cast<uint8_t*>(kvAllocZeroed(__FILE__, __LINE__, o.Size(), "image", 1, "", 0));
        if (!out) return 0;
        std::memcpy(out, o.Data().data(), o.Size());
        *image = out;
        *length = uint32_t(o.Size());
        return 1;
    });
}

OVVISU_API int kvReadObjFromMemEx(const uint8_t* image, uint32_t available, kvobjtyp** obj,
                                  kvmemobjinfotyp** info, uint32_t* size) {
    return kvo::Guarded([&]() -> int {
        if (obj) *obj = nullptr;
        if (info) *info = nullptr;
        if (size) *size = 0;
        if (!image || !obj || !info || available < kHeaderBytes) return 0;
        if (available >= kHeaderBytes + 16 && kvHasZV3Guid(image + kHeaderBytes))
            return ReadCompactImage(image + kHeaderBytes, available - kHeaderBytes, obj, info, size);
        FileHeader h;
        DecodeHeader(image, h);
        if (MagicKind(h.magic) != 2) return 0;
        auto* rec = static_cast<kvmemobjinfotyp*>(
            kvAllocZeroed(__FILE__, __LINE__, sizeof(kvmemobjinfotyp), "kvmemobjinfotyp", 1, "", 0));
        if (!rec) return 0;
        kvobjtyp* o = nullptr;
        uint32_t objSize = 0;
        size_t used = 0;
        if (!BuildObjFromGeo(image + kHeaderBytes, available - kHeaderBytes, h.texNameBytes, h.ext, &o,
                             &objSize, &used)) {
            std::free(rec);
            return 0;
        }
        In r(image + kHeaderBytes + used, available - kHeaderBytes - used);
        if (!ReadTrailer(r, (h.flags & kvoImageChunks) != 0, o, rec)) {
            kvReportError(kvErrFileContents, "Object image is cut short");
            kvDelObj(&o);
            kvFreeObjInfo(&rec);
            return 0;
        }
        rec->height = h.ext[2] * 0.5f;
        std::memcpy(rec->bmin, &o->bmin, sizeof rec->bmin);
        std::memcpy(rec->bmax, &o->bmax, sizeof rec->bmax);
        rec->texNameBytes = h.texNameBytes;
        rec->faceCnt = o->areaCnt;
        rec->flags = h.flags & 0xFF;
        ConnectToObjList(o);
        *obj = o;
        *info = rec;
        if (size) *size = objSize;
        return 1;
    });
}

OVVISU_API int kvReadObjFromMem(const uint8_t* image, kvobjtyp** obj, kvmemobjinfotyp** info,
                                uint32_t* size) {
    return kvReadObjFromMemEx(image, 0x7FFFFFFF, obj, info, size);
}

OVVISU_API int kvFreeObjToMemMem(uint8_t** image) {
    if (image) {
        std::free(*image);
        *image = nullptr;
    }
    return 1;
}

OVVISU_API int kvFreeObjInfo(kvmemobjinfotyp** info) {
    if (info && *info) {
        std::free((*info)->name);
        std::free(*info);
        *info = nullptr;
    }
    return 1;
}
