// Test-side encoders of object files and geometry sections, written apart from the engine's
// codecs so that a fault in one shows as a mismatch with the other; plus temp paths, the
// error list and a field-by-field object comparison.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "kvobjfile.h"
#include "kvTestObjects.h"

namespace kvt {

namespace fs = std::filesystem;

inline fs::path TempPath(const std::string& name) {
    return fs::temp_directory_path() /
           ("ovvisu_objfile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" + name);
}

inline std::vector<uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteAll(const fs::path& p, const std::vector<uint8_t>& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

inline uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

inline void SetU32At(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    ASSERT_LE(at + 4, b.size());
    const uint8_t le[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    std::memcpy(b.data() + at, le, 4);
}

// Lists a file's chunks (and its header's information when info is given), freeing the
// engine's list; false when the file cannot be listed.
inline bool GetChunks(const fs::path& p, std::vector<kvochunktyp>& out, kvobjfileinfotyp* info = nullptr) {
    uint32_t count = 0;
    kvochunktyp* list = nullptr;
    if (KVOGetChunksInfo(p.string().c_str(), nullptr, info, &count, &list) != 1) return false;
    out.assign(list, list + count);
    KVOFreeGotChunkList(&list);
    return true;
}

// The chunks of a file that is expected to list.
inline std::vector<kvochunktyp> Chunks(const fs::path& p) {
    std::vector<kvochunktyp> v;
    EXPECT_TRUE(GetChunks(p, v));
    return v;
}

// A chunk's data as the file holds them.
inline std::vector<uint8_t> ChunkData(const fs::path& p, const kvochunktyp& c) {
    const std::vector<uint8_t> b = ReadAll(p);
    if (uint64_t(c.offset) + c.length > b.size()) {
        ADD_FAILURE() << "chunk " << c.id << " lies outside the file";
        return {};
    }
    return std::vector<uint8_t>(b.begin() + c.offset, b.begin() + c.offset + c.length);
}

// Drains the error list; returns the texts, newest first.
inline std::vector<std::string> TakeErrors() {
    std::vector<std::string> texts;
    int32_t code;
    char text[kvErrorTextBufSize];
    while (kvGetError(&code, text, nullptr, nullptr)) texts.push_back(text);
    return texts;
}

inline bool HasErrorStartingWith(const std::vector<std::string>& errs, const std::string& start) {
    for (const auto& e : errs)
        if (e.compare(0, start.size(), start) == 0) return true;
    return false;
}

inline size_t ObjListLength() {
    size_t n = 0;
    for (kvobjtyp* o = kvFirstObj(); o; o = o->next) ++n;
    return n;
}

struct Bytes {
    std::vector<uint8_t> b;
    void U8(uint8_t v) { b.push_back(v); }
    void U16(uint32_t v) { U8(uint8_t(v)); U8(uint8_t(v >> 8)); }
    void U32(uint32_t v) { U16(v & 0xFFFF); U16(v >> 16); }
    void F32(float f) { uint32_t u; std::memcpy(&u, &f, 4); U32(u); }
    void Zero(size_t n) { b.insert(b.end(), n, 0); }
    void Field(const std::string& s, size_t w) {
        U8(uint8_t(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        Zero(w - 1 - s.size());
    }
};

// A native geometry section as plain records. The default is a unit square in z = 0 as two
// triangles with free edges, one grey material and one sub-object.
struct TGeo {
    struct Mat { float v[11]; uint32_t tex = 0xFFFF, flags = 0; };
    struct Vtx { float x, y, z, u = 0, v = 0; uint32_t vn = 0xFFFF; uint16_t flags = 0; };
    struct Face { uint32_t c[4], nb[4]; uint16_t flags; uint32_t fn = 0; uint16_t mat = 0, tex = 0xFFFF; };
    std::vector<std::vector<float>> lights;  // 6 floats each
    std::vector<Mat> mats{Mat{{0.5f, 0.5f, 0.5f, 1, 1, 1, 0, 0.2f, 0.7f, 0.1f, 10}}};
    std::vector<std::string> texs;
    std::vector<std::pair<int32_t, int32_t>> subs{{4, 2}};
    std::vector<vct3> vnorms, fnorms{{0, 0, 1}};
    std::vector<Vtx> pnts{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    std::vector<Face> faces{{{0, 1, 2, 2}, {0, 0, 0, 0}, 0}, {{0, 2, 3, 3}, {1, 1, 1, 1}, 0}};
    bool slots = true;

    std::vector<uint8_t> Encode() const {
        const bool wideV = pnts.size() > 65534, wideF = wideV || faces.size() > 65534;
        Bytes o;
        for (size_t n : {lights.size(), mats.size(), texs.size(), subs.size(), vnorms.size(),
                         fnorms.size(), pnts.size(), faces.size()})
            o.U32(uint32_t(n));
        o.Zero(32);
        for (const auto& l : lights) { for (float f : l) o.F32(f); o.Zero(8); }
        for (const auto& m : mats) { for (float f : m.v) o.F32(f); o.U32(m.tex); o.U32(m.flags); o.Zero(12); }
        if (slots) for (const auto& t : texs) o.Field(t, 256);
        for (const auto& s : subs) { o.Zero(24); o.U32(uint32_t(s.first)); o.U32(uint32_t(s.second)); o.Zero(8); }
        for (const auto& n : vnorms) { o.F32(n.x); o.F32(n.y); o.F32(n.z); }
        for (const auto& n : fnorms) { o.F32(n.x); o.F32(n.y); o.F32(n.z); }
        for (const auto& v : pnts) {
            for (float f : {v.x, v.y, v.z, v.u, v.v}) o.F32(f);
            if (wideV) o.U32(v.vn); else o.U16(v.vn);
            o.U16(v.flags);
        }
        for (const auto& f : faces) {
            o.F32(0);
            for (int k = 0; k < 8; ++k) { const uint32_t w = k < 4 ? f.c[k] : f.nb[k - 4]; if (wideF) o.U32(w); else o.U16(w); }
            o.U16(f.flags);
            if (wideF) o.U32(f.fn); else o.U16(f.fn);
            o.U16(f.mat);
            o.U16(f.tex);
        }
        return o.b;
    }
    uint32_t TexNameBytes() const {
        if (texs.empty()) return slots ? 1 : 0;
        uint32_t n = 1;
        for (const auto& t : texs) n += uint32_t(t.size()) + 2;
        return n;
    }
};

inline uint32_t Sum(const std::vector<uint8_t>& b, size_t from = 0, size_t n = SIZE_MAX) {
    uint32_t s = 0;
    for (size_t i = from; i < b.size() && i - from < n; ++i) s += b[i];
    return s;
}

// An object file around a geometry section; sumDelta is added to the stored byte sum.
inline std::vector<uint8_t> ObjFileAround(const std::vector<uint8_t>& geo, uint32_t faces, uint32_t texNameBytes,
                                          uint32_t sumDelta = 0, const char* magic = "OVO V1.0",
                                          const char* name = "Square") {
    Bytes h;
    h.Field(magic, 24);
    h.Zero(64);
    h.U32(uint32_t(256 + geo.size()));
    h.U32(0x28);
    for (float f : {1.0f, 1.0f, 0.0f, 0.25f}) h.F32(f);
    h.U32(faces);
    h.U32(texNameBytes);
    h.Field(name, 100);
    h.U32(256); h.U32(uint32_t(geo.size())); h.U32(Sum(geo) + sumDelta);
    h.Zero(24);
    h.b.insert(h.b.end(), geo.begin(), geo.end());
    return h.b;
}

inline std::vector<uint8_t> ObjFileBytes(const TGeo& g, uint32_t sumDelta = 0,
                                         const char* magic = "OVO V1.0", const char* name = "Square") {
    return ObjFileAround(g.Encode(), uint32_t(g.faces.size()), g.TexNameBytes(), sumDelta, magic, name);
}

// Loads path; the object (null on failure) is returned and the caller deletes it.
inline kvobjtyp* Load(const fs::path& p, kvobjfileinfotyp* infoOut = nullptr, char* nameOut = nullptr) {
    kvobjfileinfotyp info{};
    char name[100] = {};
    kvobjtyp* obj = nullptr;
    uint32_t size = 0;
    kvLoadObj(p.string().c_str(), name, 0, &info, &obj, &size);
    if (infoOut) *infoOut = info;
    if (nameOut) std::strcpy(nameOut, name);
    return obj;
}

inline void ExpectNear(const vct3& a, const vct3& b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Field-by-field comparison of two objects' geometry, materials and names.
inline void ExpectSameObject(const kvobjtyp* a, const kvobjtyp* b) {
    ASSERT_EQ(a->pntCnt, b->pntCnt);
    ASSERT_EQ(a->areaCnt, b->areaCnt);
    ASSERT_EQ(a->matCnt, b->matCnt);
    ASSERT_EQ(a->subObjCnt, b->subObjCnt);
    ASSERT_EQ(a->vnormCnt, b->vnormCnt);
    ASSERT_EQ(a->fnormCnt, b->fnormCnt);
    ASSERT_EQ(a->lampCnt, b->lampCnt);
    for (uint32_t i = 0; i < a->pntCnt; ++i) {
        ExpectNear(a->pnts[i].p, b->pnts[i].p);
        EXPECT_FLOAT_EQ(a->pnts[i].u, b->pnts[i].u);
        EXPECT_FLOAT_EQ(a->pnts[i].v, b->pnts[i].v);
        EXPECT_EQ(a->pnts[i].vnorm ? a->pnts[i].vnorm - a->vnorms : -1,
                  b->pnts[i].vnorm ? b->pnts[i].vnorm - b->vnorms : -1);
    }
    for (uint32_t i = 0; i < a->vnormCnt; ++i) ExpectNear(a->vnorms[i].n, b->vnorms[i].n);
    for (uint32_t i = 0; i < a->fnormCnt; ++i) ExpectNear(a->fnorms[i].n, b->fnorms[i].n);
    for (uint32_t i = 0; i < a->areaCnt; ++i) {
        const kvareatyp &x = a->areas[i], &y = b->areas[i];
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(x.p[k], y.p[k]);
            EXPECT_EQ(x.nb[k], y.nb[k]);
        }
        EXPECT_EQ(x.norm - a->fnorms, y.norm - b->fnorms);
        EXPECT_EQ(x.matIndex, y.matIndex);
        EXPECT_EQ(x.subObj, y.subObj);
        EXPECT_EQ(x.flags & 0x0BFF, y.flags & 0x0BFF);
    }
    for (uint32_t i = 0; i < a->matCnt; ++i) {
        const matTyp &x = a->mats[i], &y = b->mats[i];
        EXPECT_EQ(0, std::memcmp(x.diffuse, y.diffuse, sizeof x.diffuse));
        EXPECT_EQ(0, std::memcmp(x.specular, y.specular, sizeof x.specular));
        EXPECT_FLOAT_EQ(x.alpha, y.alpha);
        EXPECT_FLOAT_EQ(x.Oe, y.Oe);
        EXPECT_EQ(x.Bits & 0x3F, y.Bits & 0x3F);
    }
    for (uint32_t i = 0; i < a->subObjCnt; ++i) {
        EXPECT_EQ(a->subObjs[i].pntCnt, b->subObjs[i].pntCnt);
        EXPECT_EQ(a->subObjs[i].areaCnt, b->subObjs[i].areaCnt);
        EXPECT_EQ(a->subObjs[i].flags & kSubLampPart, b->subObjs[i].flags & kSubLampPart);
    }
}

}  // namespace kvt
