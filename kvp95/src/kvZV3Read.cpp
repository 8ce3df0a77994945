// Reading the compact zv3 payload of an object: header, geometry record, name, texture
// names, lamps and materials in small fixed-point records, and per sub-object either a
// delta-coded token stream or a rigid copy of an earlier sub-object. Every read is bounded
// by the bytes available; a payload that does not fit gives no object at all.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kverror.h"
#include "kvobjcodec.h"

using kvo::AllocObjBlock;
using kvo::In;
using kvo::ObjBlockCounts;

namespace {

struct SubRec {
    bool copy = false;
    float box[6] = {};
    float uv[4] = {};          // minimum u, maximum u, minimum v, maximum v
    uint32_t pnts = 0, faces = 0, tokens = 0;
    float m[4][3] = {};
    uint32_t source = 0;
    uint32_t pntAt = 0, faceAt = 0;
};

struct Payload {
    float bbox[6];
    float height;
    uint16_t flags;
    uint32_t pnts, faces;
    std::string name;
    std::vector<uint8_t> texList;
    uint32_t texCnt;
    std::vector<kvlamptyp> lamps;
    std::vector<matTyp> mats;
    std::vector<SubRec> subs;
    std::vector<uint32_t> extra;
};

float ColourByte(uint8_t b) { return float(b) / 255.0f; }

matTyp DecodeMaterial(In& r) {
    matTyp m{};
    for (float& c : m.diffuse) c = ColourByte(r.U8());
    for (float& c : m.specular) c = ColourByte(r.U8());
    m.alpha = float(r.U16()) / 65536.0f;
    m.ka = float(r.U16()) / 256.0f;
    m.kd = float(r.U16()) / 256.0f;
    m.ks = float(r.U16()) / 256.0f;
    m.Oe = float(r.U16()) / 256.0f;
    m.texIndex = r.U16();
    const uint32_t field = r.U8();
    const uint32_t bits = r.U8();
    m.Bits = kMatBitsMarker | (field << 10) | (bits & 0x7F);
    kvMatDeriveSpecular(m.Oe, &m.e1, &m.e2, &m.e3);
    return m;
}

bool DecodeSubRecords(In& r, uint32_t count, Payload& p) {
    p.subs.resize(count);
    uint64_t pntAt = 0, faceAt = 0;
    for (uint32_t s = 0; s < count; ++s) {
        SubRec& sub = p.subs[s];
        const uint8_t flag = r.U8();
        if (flag == 0) {
            for (float& f : sub.box) f = r.F32();
            for (float& f : sub.uv) f = r.F32();
            sub.pnts = r.U16();
            sub.faces = r.U16();
            sub.tokens = r.U16();
        } else if (flag == 1) {
            sub.copy = true;
            for (auto& row : sub.m)
                for (float& f : row) f = r.F32();
            sub.source = r.U16();
            if (sub.source >= s) return false;
            const SubRec& src = p.subs[sub.source];
            std::memcpy(sub.box, src.box, sizeof sub.box);
            sub.pnts = src.pnts;
            sub.faces = src.faces;
        } else {
            return false;
        }
        sub.pntAt = uint32_t(pntAt);
        sub.faceAt = uint32_t(faceAt);
        pntAt += sub.pnts;
        faceAt += sub.faces;
    }
    if (!r.Ok() || pntAt > p.pnts || faceAt > p.faces) return false;
    // The arrays hold what the sub-objects own, however much the record announced.
    p.pnts = uint32_t(pntAt);
    p.faces = uint32_t(faceAt);
    return true;
}

// Header, geometry record and the fixed lists up to the sub-object records.
bool DecodeHead(In& r, size_t headerAt, Payload& p) {
    const uint8_t* magic = r.Take(4);
    if (!magic || std::memcmp(magic, "ZV31", 4) != 0) return false;
    r.Skip(16);
    const uint32_t geoAt = r.U32();
    r.Skip(12);  // geometry length, chunk block offset and length
    const uint32_t extraCnt = r.U32();
    if (!r.Ok() || extraCnt > r.Remaining() / 4) return false;
    p.extra.resize(extraCnt);
    for (uint32_t& v : p.extra) v = r.U32();
    if (geoAt < r.Pos() - headerAt) return false;
    r.Skip(headerAt + geoAt - r.Pos());
    for (float& f : p.bbox) f = r.F32();
    p.height = r.F32();
    p.flags = r.U16();
    p.pnts = r.U32();
    p.faces = r.U32();
    const uint32_t nameLen = r.U16(), texLen = r.U16(), lamps = r.U16(), mats = r.U16();
    p.texCnt = r.U16();
    const uint32_t subs = r.U16();
    const uint8_t* name = r.Take(nameLen);
    const uint8_t* tex = r.Take(texLen);
    if (!r.Ok()) return false;
    p.name.assign(reinterpret_cast<const char*>(name), nameLen);
    p.name = p.name.c_str();  // up to its terminating zero
    p.texList.assign(tex, tex + texLen);
    if (texLen && (texLen < 2 || tex[texLen - 1] != 0 || tex[texLen - 2] != 0)) return false;
    if (lamps > r.Remaining() / 15 || mats > r.Remaining() / 20) return false;
    p.lamps.resize(lamps);
    for (kvlamptyp& l : p.lamps) {
        for (float& c : l.colour) c = ColourByte(r.U8());
        l.pos.x = r.F32();
        l.pos.y = r.F32();
        l.pos.z = r.F32();
    }
    p.mats.resize(mats);
    for (matTyp& m : p.mats) m = DecodeMaterial(r);
    // Every sub-object record takes at least 47 bytes: the counts cannot promise more.
    if (subs > r.Remaining() / 47 || p.pnts > (uint64_t(1) << 26) || p.faces > (uint64_t(1) << 26))
        return false;
    return DecodeSubRecords(r, subs, p);
}

kvobjtyp* AllocRaw(const Payload& p) {
    const size_t texBytes = p.texList.size();
    ObjBlockCounts b;
    b.subs = uint32_t(p.subs.size());
    b.pnts = p.pnts;
    b.faces = p.faces;
    b.mats = uint32_t(p.mats.size());
    b.lamps = uint32_t(p.lamps.size());
    b.texs = texBytes ? p.texCnt : 0;
    b.texBytes = texBytes;
    kvobjtyp* o = AllocObjBlock(b);
    if (!o) return nullptr;
    if (!p.mats.empty()) std::memcpy(o->mats, p.mats.data(), sizeof(matTyp) * p.mats.size());
    if (!p.lamps.empty()) std::memcpy(o->lamps, p.lamps.data(), sizeof(kvlamptyp) * p.lamps.size());
    if (texBytes) std::memcpy(o->texNames, p.texList.data(), texBytes);
    return o;
}

// The decoder of one sub-object's token stream.
class StreamDecoder {
public:
    StreamDecoder(In& r, const Payload& p, kvobjtyp* o, uint32_t s) : r_(r), p_(p), o_(o), s_(s) {}

    bool Run() {
        const SubRec& sub = p_.subs[s_];
        for (uint32_t t = 0; t < sub.tokens; ++t)
            if (!Token()) return false;
        return pnts_ == sub.pnts && faces_ == sub.faces;
    }

private:
    uint32_t Ref(bool wide) { return wide ? r_.U16() : r_.U8(); }

    bool Token() {
        uint32_t w = r_.U16();
        if ((w & 128) && (w & 1024)) w = r_.U16();
        const uint32_t b = (w & 1) ? r_.U8() : 0;
        int16_t d[5] = {0, 0, 0, 0, 0};
        for (int k = 0; k < 5; ++k)
            if (w & (2u << k)) d[k] = int16_t(r_.U16());
        if (w & 64) {
            material_ = r_.U16();
            if (material_ >= o_->matCnt) return false;
        }
        const bool wide = (w & 512) != 0;
        const bool quad = (b & 1) != 0;
        const uint32_t i = (w & 1024) ? Ref(wide) : 0;
        const uint32_t h = (w & 2048) ? Ref(wide) : 1;
        const uint32_t g = (w & 4096) ? Ref(wide) : 2;
        const uint32_t j = (quad && (b & 2)) ? Ref(wide) : 3;
        if (!r_.Ok()) return false;
        if ((w & 62) && !AddPoint(w, d)) return false;
        return (w & 128) || AddFace(w, b, i, h, g, j);
    }

    bool AddPoint(uint32_t w, const int16_t* d) {
        const SubRec& sub = p_.subs[s_];
        for (int k = 0; k < 5; ++k)
            if (w & (2u << k)) sums_[k] = int16_t(sums_[k] + d[k]);
        if (pnts_ >= sub.pnts) return false;
        kvpnttyp& p = o_->pnts[sub.pntAt + pnts_];
        const float* b = sub.box;
        p.p.x = (b[3] - b[0]) / 32767.0f * float(sums_[0]) + b[0];
        p.p.y = (b[4] - b[1]) / 32767.0f * float(sums_[1]) + b[1];
        p.p.z = (b[5] - b[2]) / 32767.0f * float(sums_[2]) + b[2];
        p.u = p.u0 = (sub.uv[1] - sub.uv[0]) / 32767.0f * float(sums_[3]) + sub.uv[0];
        p.v = p.v0 = (sub.uv[3] - sub.uv[2]) / 32767.0f * float(sums_[4]) + sub.uv[2];
        last_ = sub.pntAt + pnts_;
        ++pnts_;
        return true;
    }

    bool Corner(uint32_t back, uint32_t& out) const {
        const uint32_t first = p_.subs[s_].pntAt;
        if (!pnts_ || back > last_ - first) return false;
        out = last_ - back;
        return true;
    }

    bool AddFace(uint32_t w, uint32_t b, uint32_t i, uint32_t h, uint32_t g, uint32_t j) {
        const SubRec& sub = p_.subs[s_];
        if (faces_ >= sub.faces) return false;
        kvareatyp& a = o_->areas[sub.faceAt + faces_];
        const bool quad = (b & 1) != 0;
        uint32_t c[4] = {0, 0, 0, 0};
        bool ok = Corner(i, c[0]);
        uint16_t flags = (w & 8192) ? 32 : 0;
        if (w & 256) {
            ok = ok && Corner(h, c[1]) && Corner(g, c[2]);
            if (w & 16384) flags |= 64;
            if (w & 32768) flags |= 128;
            if (quad) {
                ok = ok && Corner(j, c[3]);
                if (b & 4) flags |= 256;
            } else {
                c[3] = c[2];
            }
        } else if (quad) {
            ok = ok && Corner(j, c[1]) && Corner(g, c[2]) && Corner(h, c[3]);
            if (w & 16384) flags |= 256;
            if (w & 32768) flags |= 128;
            if (b & 4) flags |= 64;
        } else {
            ok = ok && Corner(g, c[1]) && Corner(h, c[2]);
            c[3] = c[2];
            if (w & 16384) flags |= 128;
            if (w & 32768) flags |= 64;
        }
        if (!ok) return false;
        if (quad) flags |= kAreaQuad;
        const matTyp& m = o_->mats[material_];
        if (m.Bits & 1) flags |= kAreaTextured;
        if (m.Bits & 2) flags |= kAreaMatBit02;
        if (m.Bits & 32) flags |= kAreaMatBit20;
        if ((m.Bits & 16) && !(b & 8)) flags |= kAreaTwoSided;
        std::memcpy(a.p, c, sizeof c);
        a.flags = flags;
        a.matIndex = uint16_t(material_);
        a.texIndex = int16_t(m.texIndex);
        a.subObj = s_;
        ++faces_;
        return true;
    }

    In& r_;
    const Payload& p_;
    kvobjtyp* o_;
    uint32_t s_;
    int16_t sums_[5] = {0, 0, 0, 0, 0};
    uint32_t material_ = 0;
    uint32_t pnts_ = 0, faces_ = 0, last_ = 0;
};

void CopySubObject(const Payload& p, kvobjtyp* o, uint32_t s) {
    const SubRec& sub = p.subs[s];
    const SubRec& src = p.subs[sub.source];
    for (uint32_t k = 0; k < sub.pnts; ++k) {
        const kvpnttyp& q = o->pnts[src.pntAt + k];
        kvpnttyp& d = o->pnts[sub.pntAt + k];
        d = q;
        d.vnorm = nullptr;
        const vct3 v = q.p;
        d.p.x = v.x * sub.m[0][0] + v.y * sub.m[1][0] + v.z * sub.m[2][0] + sub.m[3][0];
        d.p.y = v.x * sub.m[0][1] + v.y * sub.m[1][1] + v.z * sub.m[2][1] + sub.m[3][1];
        d.p.z = v.x * sub.m[0][2] + v.y * sub.m[1][2] + v.z * sub.m[2][2] + sub.m[3][2];
    }
    const uint32_t shift = sub.pntAt - src.pntAt;
    for (uint32_t k = 0; k < sub.faces; ++k) {
        kvareatyp& d = o->areas[sub.faceAt + k];
        d = o->areas[src.faceAt + k];
        for (uint32_t& c : d.p) c += shift;
        d.subObj = s;
    }
}

bool DecodeGeometry(In& r, const Payload& p, kvobjtyp* o) {
    for (uint32_t s = 0; s < p.subs.size(); ++s) {
        const SubRec& sub = p.subs[s];
        kvsubobjtyp& so = o->subObjs[s];
        std::memcpy(so.box, sub.box, sizeof so.box);
        so.pntCnt = sub.pnts;
        so.areaCnt = sub.faces;
        so.pnts = o->pnts ? o->pnts + sub.pntAt : nullptr;
        so.areas = o->areas ? o->areas + sub.faceAt : nullptr;
        so.id = s;
        if (sub.copy) {
            CopySubObject(p, o, s);
        } else if (!StreamDecoder(r, p, o, s).Run()) {
            return false;
        }
    }
    const SubRec* last = p.subs.empty() ? nullptr : &p.subs.back();
    o->pntCnt = last ? last->pntAt + last->pnts : 0;
    o->areaCnt = last ? last->faceAt + last->faces : 0;
    return true;
}

uint32_t InfoFlags(const Payload& p) {
    uint32_t f = 0;
    const uint32_t map[5][2] = {{1, 4}, {2, 8}, {4, 16}, {8, 32}, {16, 128}};
    for (const auto& m : map)
        if (p.flags & m[0]) f |= m[1];
    if (!p.lamps.empty()) f |= 1;
    if (!p.texList.empty()) f |= 2;
    for (const matTyp& m : p.mats)
        if (m.alpha != 0.0f) f |= 64;
    return f;
}

}  // namespace

OVVISU_API int kvFreeZV3ObjInfo(kvzv3infotyp** info) {
    if (!info) return 0;
    if (*info) {
        std::free((*info)->name);
        std::free(*info);
        *info = nullptr;
    }
    return 1;
}

OVVISU_API int kvStreamReadZV3ObjFromMem(const void* block, uint32_t available, kvobjtyp** obj,
                                         kvzv3infotyp** info, uint32_t* result, uint32_t dispCount,
                                         const float* disp) {
    return kvo::Guarded([&]() -> int {
        if (!obj || !info || !block) return 0;
        kvobjtyp* held = *obj;
        *obj = nullptr;
        *info = nullptr;
        const auto* bytes = static_cast<const uint8_t*>(block);
        if (available < 16) return 0;
        const size_t headerAt = kvHasZV3Guid(bytes) ? 16 : 0;
        In r(bytes, available);
        r.Skip(headerAt);
        Payload p;
        kvobjtyp* o = nullptr;
        const bool parsed = DecodeHead(r, headerAt, p) && (o = AllocRaw(p)) != nullptr;
        if (!parsed || !DecodeGeometry(r, p, o) || !o->areaCnt) {
            if (!parsed || o) kvReportError(kvErrFileContents, "Compact object payload is damaged");
            std::free(o);
            *obj = held;
            return 0;
        }
        ConnectToObjList(o);
        if (!kvMakeUsableObj(&o, result, 0, 179, 1, 1, (p.flags & 32) ? 1 : 0, uint32_t(p.extra.size()),
                             p.extra.empty() ? nullptr : reinterpret_cast<const float*>(p.extra.data()),
                             dispCount, disp, 0)) {
            kvDelObj(&o);
            *obj = held;
            return 0;
        }
        o->bmin = {std::min(o->bmin.x, p.bbox[0]), std::min(o->bmin.y, p.bbox[1]), std::min(o->bmin.z, p.bbox[2])};
        o->bmax = {std::max(o->bmax.x, p.bbox[3]), std::max(o->bmax.y, p.bbox[4]), std::max(o->bmax.z, p.bbox[5])};
        auto* rec = static_cast<kvzv3infotyp*>(
            kvAllocZeroed(__FILE__, __LINE__, sizeof(kvzv3infotyp), "kvzv3infotyp", 1, "", 0));
        if (!rec || !kvCopyText(&rec->name, p.name.c_str())) {
            std::free(rec);
            kvDelObj(&o);
            *obj = held;
            return 0;
        }
        rec->height = p.height;
        const float box[6] = {o->bmin.x, o->bmin.y, o->bmin.z, o->bmax.x, o->bmax.y, o->bmax.z};
        std::memcpy(rec->bbox, box, sizeof box);
        rec->texListLen = uint32_t(p.texList.size());
        rec->faceCount = o->areaCnt;
        rec->flags = InfoFlags(p);
        if (held) {
            for (kviobjtyp* i = held->firstIObj; i; i = i->next) i->obj = o;
            o->firstIObj = held->firstIObj;
            o->lastIObj = held->lastIObj;
            o->iobjCnt = held->iobjCnt;
            held->firstIObj = held->lastIObj = nullptr;
            held->iobjCnt = 0;
            kvDelObj(&held);
        }
        *obj = o;
        *info = rec;
        return 1;
    });
}

OVVISU_API int kvReadZV3ObjFromMem(const void* block, kvobjtyp** obj, kvzv3infotyp** info,
                                   uint32_t* result) {
    if (obj) *obj = nullptr;
    return kvStreamReadZV3ObjFromMem(block, 0x7FFFFFFF, obj, info, result, 0, nullptr);
}
