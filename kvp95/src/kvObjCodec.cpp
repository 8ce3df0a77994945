// Codecs of the object file header and of the native geometry section.
#include "kvobjcodec.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <type_traits>
#include <utility>

#include "kverror.h"

namespace kvo {

int GuardedFailure() {
    kvReportError(kvErrNoMemory, "Out of memory");
    return 0;
}

uint32_t ByteSum(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    uint32_t sum = 0;
    for (size_t i = 0; i < size; ++i) sum += p[i];
    return sum;
}

bool PutShortString(Out& o, const char* text, int w) {
    const size_t len = text ? std::strlen(text) : 0;
    if (len > size_t(w - 2)) {
        kvReportMessage("String %s is to long, length=%d, max is %d", text, int(len), w - 2);
        return false;
    }
    o.U8(uint8_t(len));
    o.Bytes(text, len);
    o.Zero(size_t(w) - 1 - len);
    return true;
}

std::string GetShortString(const uint8_t* field, int w) {
    size_t len = field[0];
    if (len > size_t(w - 1)) len = size_t(w - 1);
    return std::string(reinterpret_cast<const char*>(field + 1), len);
}

void MagicField(const char* magic, uint8_t out[kMagicWidth]) {
    std::memset(out, 0, kMagicWidth);
    const size_t len = std::strlen(magic);
    out[0] = uint8_t(len);
    std::memcpy(out + 1, magic, len);
}

int MagicKind(const uint8_t* magic) {
    static const char* const kMagics[] = {"OVO V1.0", "OVO V1.1", "KVO V1.0"};
    for (int k = 0; k < 3; ++k) {
        uint8_t field[kMagicWidth];
        MagicField(kMagics[k], field);
        if (std::memcmp(field, magic, kMagicWidth) == 0) return k + 1;
    }
    return 0;
}

void EncodeChunkRec(const kvochunktyp& c, uint8_t out[16]) {
    const uint32_t v[4] = {c.id, c.offset, c.length, c.sum};
    for (int i = 0; i < 16; ++i) out[i] = uint8_t(v[i / 4] >> (8 * (i % 4)));
}

kvochunktyp DecodeChunkRec(const uint8_t in[16]) {
    In r(in, 16);
    kvochunktyp c;
    c.id = r.U32();
    c.offset = r.U32();
    c.length = r.U32();
    c.sum = r.U32();
    return c;
}

void DecodeHeader(const uint8_t in[kHeaderBytes], FileHeader& h) {
    In r(in, kHeaderBytes);
    std::memcpy(h.magic, r.Take(kMagicWidth), kMagicWidth);
    for (auto& s : h.slots) s = DecodeChunkRec(r.Take(16));
    h.fileLen = r.U32();
    h.flags = r.U32();
    for (float& e : h.ext) e = r.F32();
    h.height = r.F32();
    h.faceCnt = r.U32();
    h.texNameBytes = r.U32();
    std::memcpy(h.name, r.Take(kNameWidth), kNameWidth);
    for (uint32_t* d : {h.geo, h.prev, h.outl})
        for (int i = 0; i < 3; ++i) d[i] = r.U32();
}

void EncodeHeader(const FileHeader& h, uint8_t out[kHeaderBytes]) {
    Out o;
    o.Reserve(kHeaderBytes);
    o.Bytes(h.magic, kMagicWidth);
    for (const auto& s : h.slots) {
        uint8_t rec[16];
        EncodeChunkRec(s, rec);
        o.Bytes(rec, 16);
    }
    o.U32(h.fileLen);
    o.U32(h.flags);
    for (float e : h.ext) o.F32(e);
    o.F32(h.height);
    o.U32(h.faceCnt);
    o.U32(h.texNameBytes);
    o.Bytes(h.name, kNameWidth);
    for (const uint32_t* d : {h.geo, h.prev, h.outl})
        for (int i = 0; i < 3; ++i) o.U32(d[i]);
    std::memcpy(out, o.Data().data(), kHeaderBytes);
}

void HeaderToInfo(const FileHeader& h, kvobjfileinfotyp& info) {
    info.geoOffset = h.geo[0]; info.geoLength = h.geo[1]; info.geoSum = h.geo[2];
    info.prevOffset = h.prev[0]; info.prevLength = h.prev[1]; info.prevSum = h.prev[2];
    info.outlOffset = h.outl[0]; info.outlLength = h.outl[1]; info.outlSum = h.outl[2];
    for (int i = 0; i < 3; ++i) info.ext[i] = h.ext[i];
    info.height = h.height;
    info.texNameBytes = h.texNameBytes;
    info.faceCnt = h.faceCnt;
    info.flags = h.flags & 0xFF;
}

uint64_t GeoBytes(const GeoCounts& c, bool withTexSlots) {
    return kGeoHeadBytes + uint64_t(c.lights) * kLightBytes + uint64_t(c.mats) * kMatBytes +
           (withTexSlots ? uint64_t(c.texs) * kTexSlotBytes : 0) + uint64_t(c.subs) * kSubBytes +
           uint64_t(c.vnorms + uint64_t(c.fnorms)) * kNormBytes +
           uint64_t(c.pnts) * VertexBytes(c) + uint64_t(c.faces) * FaceBytes(c);
}

GeoCounts DecodeGeoHead(const uint8_t* head) {
    In r(head, kGeoHeadBytes);
    GeoCounts c;
    for (uint32_t* v : {&c.lights, &c.mats, &c.texs, &c.subs, &c.vnorms, &c.fnorms, &c.pnts, &c.faces})
        *v = r.U32();
    return c;
}

void EncodeGeoHead(Out& o, const GeoCounts& c) {
    for (uint32_t v : {c.lights, c.mats, c.texs, c.subs, c.vnorms, c.fnorms, c.pnts, c.faces})
        o.U32(v);
    o.Zero(32);
}

size_t ObjBlockBytes(const ObjBlockCounts& c) {
    return sizeof(kvobjtyp) + sizeof(kvsubobjtyp) * c.subs + sizeof(kvnormtyp) * (size_t(c.vnorms) + c.fnorms) +
           sizeof(kvpnttyp) * c.pnts + sizeof(kvareatyp) * c.faces + sizeof(matTyp) * c.mats +
           sizeof(kvlamptyp) * c.lamps + c.texBytes;
}

kvobjtyp* AllocObjBlock(const ObjBlockCounts& c) {
    const size_t total = ObjBlockBytes(c);
    auto* base = static_cast<uint8_t*>(kvAllocZeroed(__FILE__, __LINE__, total, "kvobjtyp", 1, "", 0));
    if (!base) return nullptr;
    auto* o = reinterpret_cast<kvobjtyp*>(base);
    uint8_t* at = base + sizeof(kvobjtyp);
    auto carve = [&at](auto*& ptr, size_t n) {
        using T = std::remove_reference_t<decltype(*ptr)>;
        ptr = n ? reinterpret_cast<T*>(at) : nullptr;
        at += sizeof(T) * n;
    };
    carve(o->subObjs, c.subs);
    carve(o->vnorms, c.vnorms);
    carve(o->fnorms, c.fnorms);
    carve(o->pnts, c.pnts);
    carve(o->areas, c.faces);
    carve(o->mats, c.mats);
    carve(o->lamps, c.lamps);
    carve(o->texNames, c.texBytes);
    o->subObjCnt = c.subs;
    o->vnormCnt = c.vnorms;
    o->fnormCnt = c.fnorms;
    o->pntCnt = c.pnts;
    o->areaCnt = c.faces;
    o->matCnt = c.mats;
    o->lampCnt = c.lamps;
    o->texCnt = c.texs;
    return o;
}

std::vector<std::string> TexBlockNames(const kvobjtyp* o) {
    std::vector<std::string> names(o->texCnt);
    const char* at = o->texNames;
    for (uint32_t i = 0; at && *at && i < o->texCnt; ++i) {
        names[i] = at;
        at += names[i].size() + 1;
    }
    return names;
}

// ---- reading -------------------------------------------------------------------------------------
namespace {

struct RawMat {
    float v[11];        // diffuse 3, specular 3, alpha, ka, kd, ks, Oe
    uint32_t tex, flags;
};
struct RawSub {
    float box[6];
    int32_t pnts, faces;
};
struct RawVertex {
    float x, y, z, u, v;
    uint32_t vn;
    uint16_t flags;
};
struct RawFace {
    float d;
    uint32_t c[4], nb[4];
    uint16_t flags;
    uint32_t fn;
    uint16_t mat, tex;
};

struct Parsed {
    GeoCounts c{};
    std::vector<kvlamptyp> lamps;
    std::vector<RawMat> mats;
    std::vector<std::string> texs;
    std::vector<RawSub> subs;
    std::vector<vct3> vnorms, fnorms;
    std::vector<RawVertex> pnts;
    std::vector<RawFace> faces;
};

vct3 GetVct(In& r) {
    vct3 v;
    v.x = r.F32();
    v.y = r.F32();
    v.z = r.F32();
    return v;
}

void ParseRecords(In& r, bool slots, Parsed& p) {
    const GeoCounts& c = p.c;
    const bool wideV = VertexBytes(c) == 26, wideF = FaceBytes(c) == 46;
    p.lamps.resize(c.lights);
    for (auto& l : p.lamps) {
        for (float& f : l.colour) f = r.F32();
        l.pos = GetVct(r);
        r.Skip(8);
    }
    p.mats.resize(c.mats);
    for (auto& m : p.mats) {
        for (float& f : m.v) f = r.F32();
        m.tex = r.U32();
        m.flags = r.U32();
        r.Skip(12);
    }
    if (slots) {
        p.texs.resize(c.texs);
        for (auto& t : p.texs) {
            const uint8_t* field = r.Take(kTexSlotBytes);
            if (field) t = GetShortString(field, int(kTexSlotBytes));
        }
    }
    p.subs.resize(c.subs);
    for (auto& s : p.subs) {
        for (float& f : s.box) f = r.F32();
        s.pnts = int32_t(r.U32());
        s.faces = int32_t(r.U32());
        r.Skip(8);
    }
    p.vnorms.resize(c.vnorms);
    for (auto& n : p.vnorms) n = GetVct(r);
    p.fnorms.resize(c.fnorms);
    for (auto& n : p.fnorms) n = GetVct(r);
    p.pnts.resize(c.pnts);
    for (auto& v : p.pnts) {
        v.x = r.F32(); v.y = r.F32(); v.z = r.F32(); v.u = r.F32(); v.v = r.F32();
        v.vn = wideV ? r.U32() : r.U16();
        v.flags = r.U16();
    }
    p.faces.resize(c.faces);
    for (auto& f : p.faces) {
        f.d = r.F32();
        for (int k = 0; k < 8; ++k) {
            uint32_t& w = k < 4 ? f.c[k] : f.nb[k - 4];
            w = wideF ? r.U32() : r.U16();
        }
        f.flags = r.U16();
        f.fn = wideF ? r.U32() : r.U16();
        f.mat = r.U16();
        f.tex = r.U16();
    }
}

// Every reference must stay inside its array: a broken file must not give an object that
// points outside its own block.
bool CheckRecords(const Parsed& p) {
    const GeoCounts& c = p.c;
    int64_t pntSum = 0, faceSum = 0;
    for (const auto& s : p.subs) {
        if (s.pnts < 0) return false;
        pntSum += s.pnts;
        faceSum += s.faces < 0 ? -int64_t(s.faces) : s.faces;
    }
    if (pntSum > c.pnts || faceSum > c.faces) return false;
    if (c.faces && !c.mats) return false;
    for (const auto& v : p.pnts)
        if (v.vn != kNoIndex16 && v.vn >= c.vnorms) return false;
    for (const auto& f : p.faces) {
        if (f.fn >= c.fnorms) return false;
        for (int k = 0; k < 4; ++k)
            if (f.c[k] >= c.pnts || f.nb[k] >= c.faces) return false;
    }
    return true;
}

bool FaceConsistent(const RawFace& f, const RawMat& m) {
    if (!(m.flags & kMatTextured)) return false;
    if ((f.flags & kAreaMatBit02) && !(m.flags & kMatFaceFlag10)) return false;
    return f.tex == m.tex;
}

// Files in which a textured face names another texture than its material get one material
// per (texture, material) pair, so that every face shows the texture it was stored with.
void RepairAreaMaterials(Parsed& p) {
    bool consistent = true;
    for (auto& f : p.faces) {
        if (f.mat >= p.mats.size()) f.mat = 0;
        if ((f.flags & kAreaTextured) && !FaceConsistent(f, p.mats[f.mat])) consistent = false;
    }
    if (consistent) return;
    const uint32_t texCnt = p.c.texs;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> pairs;
    for (auto& f : p.faces) {
        if (!(f.flags & kAreaTextured)) continue;
        RawMat& m = p.mats[f.mat];
        m.flags |= kMatTextured;
        if (f.flags & kAreaMatBit02) m.flags |= kMatFaceFlag10;
        if (m.tex >= texCnt) m.tex = 0;
        if (f.tex >= texCnt) f.tex = 0;
        if (f.tex != m.tex) pairs[{f.tex, f.mat}] = 0;
    }
    if (pairs.empty()) return;
    for (auto& [key, index] : pairs) {
        index = uint32_t(p.mats.size());
        RawMat copy = p.mats[key.second];
        copy.tex = key.first;
        p.mats.push_back(copy);
    }
    for (auto& f : p.faces) {
        if (!(f.flags & kAreaTextured)) continue;
        const auto it = pairs.find({f.tex, f.mat});
        if (it != pairs.end()) f.mat = uint16_t(it->second);
    }
}

// A stored quad that repeats a corner is a triangle.
void DropRepeatedCorner(RawFace& f) {
    if (!(f.flags & kAreaQuad)) return;
    for (int i = 0; i < 3; ++i) {
        bool repeats = false;
        for (int j = i + 1; j < 4; ++j) repeats = repeats || f.c[i] == f.c[j];
        if (!repeats) continue;
        for (int k = i; k < 3; ++k) {
            f.c[k] = f.c[k + 1];
            f.nb[k] = f.nb[k + 1];
        }
        f.flags &= uint16_t(~kAreaQuad);
        return;
    }
}

float SaneUV(float t) { return (std::isfinite(t) && t <= 1000.0f && t >= -1000.0f) ? t : 0.0f; }

size_t TexBlockBytes(const std::vector<std::string>& texs) {
    if (texs.empty()) return 0;
    size_t n = 1;
    for (const auto& t : texs) n += t.size() + 1;
    return n;
}

kvobjtyp* AllocObject(const Parsed& p) {
    ObjBlockCounts b;
    b.subs = p.c.subs;
    b.vnorms = p.c.vnorms;
    b.fnorms = p.c.fnorms;
    b.pnts = p.c.pnts;
    b.faces = p.c.faces;
    b.mats = uint32_t(p.mats.size());
    b.lamps = p.c.lights;
    b.texs = p.c.texs;
    b.texBytes = TexBlockBytes(p.texs);
    return AllocObjBlock(b);
}

void FillSubObjs(const Parsed& p, kvobjtyp* obj) {
    uint32_t p0 = 0, f0 = 0;
    for (uint32_t s = 0; s < p.c.subs; ++s) {
        const RawSub& r = p.subs[s];
        kvsubobjtyp& so = obj->subObjs[s];
        std::memcpy(so.box, r.box, sizeof so.box);
        so.pntCnt = uint32_t(r.pnts);
        so.areaCnt = uint32_t(r.faces < 0 ? -int64_t(r.faces) : r.faces);
        if (r.faces < 0) so.flags |= kSubLampPart;
        so.pnts = obj->pnts ? obj->pnts + p0 : nullptr;
        so.areas = obj->areas ? obj->areas + f0 : nullptr;
        so.id = s;
        for (uint32_t f = f0; f < f0 + so.areaCnt; ++f) obj->areas[f].subObj = s;
        p0 += so.pntCnt;
        f0 += so.areaCnt;
    }
}

void FillPoints(const Parsed& p, kvobjtyp* obj) {
    for (uint32_t i = 0; i < p.c.vnorms; ++i) obj->vnorms[i].n = p.vnorms[i];
    for (uint32_t i = 0; i < p.c.fnorms; ++i) obj->fnorms[i].n = p.fnorms[i];
    for (uint32_t i = 0; i < p.c.pnts; ++i) {
        const RawVertex& r = p.pnts[i];
        kvpnttyp& q = obj->pnts[i];
        q.p = {r.x, r.y, r.z};
        q.u = q.u0 = SaneUV(r.u);
        q.v = q.v0 = SaneUV(r.v);
        if (r.vn != kNoIndex16) q.vnorm = &obj->vnorms[r.vn];
        if ((r.flags & 0x7E00) == 0x7E00) {
            if (r.flags & 0x20) q.flags |= kPntMultiMaterial;
            if (r.flags & 0x10) q.flags |= kPntSmoothAndCrease;
        }
    }
}

void FillFaces(const Parsed& p, kvobjtyp* obj) {
    for (uint32_t i = 0; i < p.c.faces; ++i) {
        RawFace r = p.faces[i];
        DropRepeatedCorner(r);
        kvareatyp& a = obj->areas[i];
        a.norm = &obj->fnorms[r.fn];
        a.d = r.d;
        std::memcpy(a.p, r.c, sizeof a.p);
        std::memcpy(a.nb, r.nb, sizeof a.nb);
        a.matIndex = r.mat < obj->matCnt ? r.mat : 0;
        a.texIndex = int16_t(r.tex < obj->texCnt ? r.tex : 0);
        a.flags = r.flags;
        for (int k = 0; k < 4; ++k)
            if (r.nb[k] == i) a.flags |= uint16_t(kAreaEdge0Visible << k);
        if (a.flags & kAreaMarked) {
            obj->flags |= 0x01;
            if (a.subObj < obj->subObjCnt) obj->subObjs[a.subObj].flags |= kSubMarkedFaces;
        }
    }
}

void FillMaterials(const Parsed& p, kvobjtyp* obj) {
    for (size_t i = 0; i < p.mats.size(); ++i) {
        const RawMat& r = p.mats[i];
        matTyp& m = obj->mats[i];
        std::memcpy(m.diffuse, r.v, 3 * sizeof(float));
        std::memcpy(m.specular, r.v + 3, 3 * sizeof(float));
        m.alpha = r.v[6] > 0.9f ? 0.0f : r.v[6];
        m.ka = r.v[7];
        m.kd = r.v[8];
        m.ks = r.v[9];
        m.Oe = r.v[10];
        m.texIndex = int32_t(r.tex < obj->texCnt ? r.tex : 0);
        m.Bits = r.flags & 0x3F;
        kvMatDeriveSpecular(m.Oe, &m.e1, &m.e2, &m.e3);
    }
}

void FillLampsAndNames(const Parsed& p, kvobjtyp* obj) {
    for (uint32_t i = 0; i < p.c.lights; ++i) obj->lamps[i] = p.lamps[i];
    if (!obj->texNames) return;
    char* at = obj->texNames;
    for (const auto& t : p.texs) {
        std::memcpy(at, t.data(), t.size());
        at += t.size() + 1;
    }
}

}  // namespace

bool BuildObjFromGeo(const uint8_t* geo, size_t size, uint32_t texNameBytes, const float ext[3],
                     kvobjtyp** out, uint32_t* objSize, size_t* consumed) {
    *out = nullptr;
    if (!geo || size < kGeoHeadBytes) {
        kvReportError(kvErrFileContents, "Geometry section too short (%u bytes)", unsigned(size));
        return false;
    }
    Parsed p;
    p.c = DecodeGeoHead(geo);
    const bool slots = texNameBytes != 0;
    const uint64_t need = GeoBytes(p.c, slots);
    if (need > size) {
        kvReportError(kvErrFileContents, "Geometry section too short (is %u, must be %llu)",
                      unsigned(size), static_cast<unsigned long long>(need));
        return false;
    }
    In r(geo + kGeoHeadBytes, size - kGeoHeadBytes);
    ParseRecords(r, slots, p);
    if (!r.Ok() || !CheckRecords(p)) {
        kvReportError(kvErrFileContents, "Geometry section has an index out of range");
        return false;
    }
    RepairAreaMaterials(p);
    kvobjtyp* obj = AllocObject(p);
    if (!obj) return false;
    for (int i = 0; i < 3; ++i) {
        (&obj->bmin.x)[i] = -0.5f * ext[i];
        (&obj->bmax.x)[i] = 0.5f * ext[i];
    }
    FillSubObjs(p, obj);
    FillPoints(p, obj);
    FillFaces(p, obj);
    FillMaterials(p, obj);
    FillLampsAndNames(p, obj);
    if (objSize)
        *objSize = uint32_t(200 + 68 * p.c.subs + 32 * (p.c.vnorms + p.c.fnorms) + 80 * p.c.pnts +
                            64 * (p.c.faces + obj->matCnt) + 24 * p.c.lights + texNameBytes);
    if (consumed) *consumed = kGeoHeadBytes + r.Pos();
    *out = obj;
    return true;
}

// ---- writing -------------------------------------------------------------------------------------
GeoCounts SourceCounts(const GeoSource& s) {
    const kvobjtyp* o = s.obj;
    return GeoCounts{o->lampCnt, uint32_t(s.mats.size()), uint32_t(s.texRecs.size()), o->subObjCnt,
                     o->vnormCnt, o->fnormCnt, o->pntCnt, o->areaCnt};
}

namespace {

uint32_t IndexIn(const kvnormtyp* n, const kvnormtyp* base, uint32_t count) {
    if (!n || !base || n < base || n >= base + count) return kNoIndex16;
    return uint32_t(n - base);
}

uint16_t FaceFlagsToFile(uint16_t flags, bool textured) {
    uint16_t out = flags & (0x001 | 0x002 | 0x020 | 0x040 | 0x080 | 0x100 | 0x200 | 0x800);
    if (textured) out |= flags & (0x004 | 0x010 | 0x400);
    return out;
}

uint32_t MatTexIndex(const GeoSource& s, const matTyp& m) {
    if (s.memImage) return uint32_t(m.texIndex);
    if (!(m.Bits & kMatTextured)) return kNoIndex16;
    const uint32_t t = uint32_t(m.texIndex);
    return t < s.texMap.size() ? s.texMap[t] : 0;
}

void EncodeMaterials(Out& o, const GeoSource& s) {
    for (const matTyp& m : s.mats) {
        for (float f : m.diffuse) o.F32(f);
        for (float f : m.specular) o.F32(f);
        for (float f : {m.alpha, m.ka, m.kd, m.ks, m.Oe}) o.F32(f);
        o.U32(MatTexIndex(s, m));
        o.U32(m.Bits & 0x3F);
        o.Zero(12);
    }
}

void EncodeSubObjs(Out& o, const GeoSource& s) {
    const kvobjtyp* obj = s.obj;
    for (uint32_t i = 0; i < obj->subObjCnt; ++i) {
        const kvsubobjtyp& so = obj->subObjs[i];
        const kvbox3typ& b = s.subBox[i];
        for (float f : {b.minx, b.miny, b.minz, b.maxx, b.maxy, b.maxz}) o.F32(f);
        o.U32(so.pntCnt);
        const int32_t faces = int32_t(so.areaCnt);
        o.U32(uint32_t((so.flags & kSubLampPart) ? -faces : faces));
        o.Zero(8);
    }
}

void EncodeVertices(Out& o, const GeoSource& s, bool wide) {
    const kvobjtyp* obj = s.obj;
    for (uint32_t i = 0; i < obj->pntCnt; ++i) {
        const kvpnttyp& p = obj->pnts[i];
        const vct3& q = s.pos[i];
        for (float f : {q.x, q.y, q.z, p.u, p.v}) o.F32(f);
        const uint32_t vn = (p.flags & kPntSmoothAndCrease) ? kNoIndex16
                                                            : IndexIn(p.vnorm, obj->vnorms, obj->vnormCnt);
        if (wide) o.U32(vn); else o.U16(uint16_t(vn));
        uint16_t flags = 0;
        if (p.flags & (kPntMultiMaterial | kPntSmoothAndCrease)) {
            flags = 0x7E00;
            if (p.flags & kPntMultiMaterial) flags |= 0x20;
            if (p.flags & kPntSmoothAndCrease) flags |= 0x10;
        }
        o.U16(flags);
    }
}

void EncodeFaces(Out& o, const GeoSource& s, bool wide) {
    const kvobjtyp* obj = s.obj;
    for (uint32_t i = 0; i < obj->areaCnt; ++i) {
        const kvareatyp& a = obj->areas[i];
        const uint32_t fn = IndexIn(a.norm, obj->fnorms, obj->fnormCnt);
        const vct3 n = fn < s.fnorm.size() ? s.fnorm[fn] : vct3{0, 0, 0};
        const vct3 p0 = a.p[0] < s.pos.size() ? s.pos[a.p[0]] : vct3{0, 0, 0};
        o.F32(kv::Dot(n, p0));
        for (int k = 0; k < 8; ++k) {
            const uint32_t w = k < 4 ? a.p[k] : a.nb[k - 4];
            if (wide) o.U32(w); else o.U16(uint16_t(w));
        }
        const matTyp* m = a.matIndex < s.mats.size() ? &s.mats[a.matIndex] : nullptr;
        const bool textured = m && (m->Bits & kMatTextured);
        o.U16(FaceFlagsToFile(a.flags, textured));
        const uint32_t fnOut = fn == kNoIndex16 ? 0 : fn;
        if (wide) o.U32(fnOut); else o.U16(uint16_t(fnOut));
        o.U16(a.matIndex);
        uint16_t tex = kNoIndex16;
        if (s.memImage) {
            tex = uint16_t(a.texIndex);
        } else if (textured) {
            const uint32_t t = uint32_t(a.texIndex);
            tex = uint16_t(t < s.texMap.size() ? s.texMap[t] : 0);
        }
        o.U16(tex);
    }
}

}  // namespace

bool EncodeGeo(Out& o, const GeoSource& s) {
    const GeoCounts c = SourceCounts(s);
    o.Reserve(o.Size() + size_t(GeoBytes(c, true)));
    EncodeGeoHead(o, c);
    for (uint32_t i = 0; i < c.lights; ++i) {
        for (float f : s.obj->lamps[i].colour) o.F32(f);
        const vct3& p = s.lampPos[i];
        for (float f : {p.x, p.y, p.z}) o.F32(f);
        o.Zero(8);
    }
    EncodeMaterials(o, s);
    for (const auto& t : s.texRecs)
        if (!PutShortString(o, t.c_str(), int(kTexSlotBytes))) return false;
    EncodeSubObjs(o, s);
    for (const vct3& n : s.vnorm) for (float f : {n.x, n.y, n.z}) o.F32(f);
    for (const vct3& n : s.fnorm) for (float f : {n.x, n.y, n.z}) o.F32(f);
    EncodeVertices(o, s, VertexBytes(c) == 26);
    EncodeFaces(o, s, FaceBytes(c) == 46);
    return true;
}

}  // namespace kvo
