// Writing instances as one 3D Studio file: geometry, materials and texture references. The
// chunks are assembled in memory (each length patched when its chunk closes) and written at
// once; the textures the materials use are saved beside the file as TEX_n pictures.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kv3ds.h"
#include "kvcore.h"
#include "kvimagelib.h"
#include "kvmergedmats.h"
#include "kvpicture.h"

namespace kv3dswrite {

constexpr uint32_t kMaxCount = 65535;  // the format's 16-bit counts

class ChunkOut {
public:
    void Open(uint16_t id) {
        U16(id);
        open_.push_back(buf_.size());
        U32(0);
    }
    void Close() {
        const size_t at = open_.back();
        open_.pop_back();
        const uint32_t len = static_cast<uint32_t>(buf_.size() - at + 2);
        for (int k = 0; k < 4; ++k) buf_[at + k] = static_cast<uint8_t>(len >> (8 * k));
    }
    void U16(uint32_t v) {
        buf_.push_back(static_cast<uint8_t>(v));
        buf_.push_back(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        for (int k = 0; k < 4; ++k) buf_.push_back(static_cast<uint8_t>(v >> (8 * k)));
    }
    void F32(float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        U32(u);
    }
    void Text(const std::string& s) { buf_.insert(buf_.end(), s.c_str(), s.c_str() + s.size() + 1); }
    void Byte(uint8_t b) { buf_.push_back(b); }
    void Empty(uint16_t id) { Open(id); Close(); }
    void Percent(uint16_t id, int32_t v) {
        Open(id);
        Open(0x0030);
        U16(static_cast<uint32_t>(v) & 0xFFFF);
        Close();
        Close();
    }
    void Colour(uint16_t id, float r, float g, float b) {
        Open(id);
        Open(0x0011);
        for (float c : {r, g, b}) Byte(static_cast<uint8_t>(static_cast<int32_t>(c * 255.0f) & 0xFF));
        Close();
        Close();
    }
    const std::vector<uint8_t>& Bytes() const { return buf_; }

private:
    std::vector<uint8_t> buf_;
    std::vector<size_t> open_;
};

struct TexFile {
    kvtextyp* tex;
    int32_t number;
    bool saved;
};

struct Writer {
    std::string dir;
    bool jpeg = false;
    bool textures = false;
    std::vector<TexFile> files;
    kvtextyp** texTable = nullptr;
    uint32_t texCount = 0;
};

std::string Format(const char* fmt, int n) {
    char b[32];
    std::snprintf(b, sizeof b, fmt, n);
    return b;
}

// The file a texture is saved as: a texture met before keeps its file. A picture that cannot
// be saved gives no file name; a JPEG conversion that fails keeps the BMP and names it.
const TexFile& TexFileOf(Writer& w, kvtextyp* tex) {
    for (const TexFile& f : w.files)
        if (f.tex == tex) return f;
    const int32_t n = static_cast<int32_t>(w.files.size());
    const std::string bmp = w.dir + Format("TEX_%d.BMP", n);
    TexFile f{tex, n, kvSaveTex2(tex, 0, 0, bmp.c_str(), 1) != 0};
    if (f.saved && w.jpeg) {
        const std::string jpg = w.dir + Format("TEX_%d.JPG", n);
        if (kvConvertPictureFile(bmp.c_str(), 24, jpg.c_str(), 24, 100, 0) == 0) std::remove(bmp.c_str());
        else f.number = -1 - n;  // converted nothing: the BMP stays and is named
    }
    w.files.push_back(f);
    return w.files.back();
}

void MapName(Writer& w, ChunkOut& c, int32_t texNo) {
    if (texNo < 0 || static_cast<uint32_t>(texNo) >= w.texCount || !w.texTable[texNo]) return;
    const TexFile& f = TexFileOf(w, w.texTable[texNo]);
    if (!f.saved) return;
    const bool asBmp = !w.jpeg || f.number < 0;
    const int n = f.number < 0 ? -1 - f.number : f.number;
    c.Open(0xA300);
    c.Text(Format(asBmp ? "TEX_%d.BMP" : "TEX_%d.JPG", n));
    c.Close();
}

void Material(Writer& w, ChunkOut& c, const matTyp& m, int index, int32_t texNo) {
    c.Open(0xAFFF);
    c.Open(0xA000);
    c.Text(Format("MAT_%d", index));
    c.Close();
    c.Colour(0xA010, m.diffuse[0] * m.ka, m.diffuse[1] * m.ka, m.diffuse[2] * m.ka);
    c.Colour(0xA020, m.diffuse[0] * m.kd, m.diffuse[1] * m.kd, m.diffuse[2] * m.kd);
    c.Colour(0xA030, m.specular[0], m.specular[1], m.specular[2]);
    c.Percent(0xA040, static_cast<int32_t>(std::sqrt(m.Oe * 100.0f)));
    c.Percent(0xA041, static_cast<int32_t>(m.ks * 100.0f));
    c.Percent(0xA050, m.alpha == 0.0f ? 0 : static_cast<int32_t>(100.0f - m.alpha * 100.0f));
    if (m.Bits & 0x4) c.Empty(0xA080);
    c.Open(0xA100);
    c.U16((m.Bits & 0x40) ? 4 : 3);
    c.Close();
    if (m.Bits & 0x10) c.Empty(0xA081);
    if (w.textures) {
        const struct { uint16_t id; bool on; int32_t pct; } maps[3] = {
            {0xA200, (m.Bits & 0x21) == 0x1, (m.Bits & 0x8) ? 50 : 100},
            {0xA210, (m.Bits & 0x2) != 0, 100},
            {0xA220, (m.Bits & 0x20) != 0, 100}};
        for (const auto& mp : maps) {
            if (!mp.on) continue;
            c.Open(mp.id);
            c.Open(0x0030);
            c.U16(static_cast<uint32_t>(mp.pct));
            c.Close();
            MapName(w, c, texNo);
            c.Close();
        }
    }
    c.Close();
}

// A piece of a sub-object that fits the 16-bit counts: its points (object indices) and faces.
struct Piece {
    std::vector<uint32_t> pnts;
    std::vector<uint32_t> faces;
};

int Triangles(const kvareatyp& a) { return (a.flags & kAreaQuad) ? 2 : 1; }

// One piece for a sub-object within the limits; otherwise faces go in order into pieces that
// each stay within 65,535 points and triangles.
std::vector<Piece> Pieces(const kvobjtyp* o, const kvsubobjtyp& so) {
    const uint32_t first = static_cast<uint32_t>(so.pnts - o->pnts);
    const uint32_t f0 = static_cast<uint32_t>(so.areas - o->areas);
    uint64_t tris = 0;
    for (uint32_t f = 0; f < so.areaCnt; ++f) tris += Triangles(so.areas[f]);
    std::vector<Piece> out;
    if (so.pntCnt <= kMaxCount && tris <= kMaxCount) {
        Piece p;
        p.pnts.resize(so.pntCnt);
        for (uint32_t i = 0; i < so.pntCnt; ++i) p.pnts[i] = first + i;
        p.faces.resize(so.areaCnt);
        for (uint32_t f = 0; f < so.areaCnt; ++f) p.faces[f] = f0 + f;
        out.push_back(std::move(p));
        return out;
    }
    std::vector<int32_t> local(o->pntCnt, -1);
    Piece cur;
    uint32_t curTris = 0;
    auto flush = [&]() {
        for (uint32_t p : cur.pnts) local[p] = -1;
        if (!cur.faces.empty()) out.push_back(std::move(cur));
        cur = Piece{};
        curTris = 0;
    };
    for (uint32_t f = 0; f < so.areaCnt; ++f) {
        const kvareatyp& a = so.areas[f];
        const int corners = (a.flags & kAreaQuad) ? 4 : 3;
        uint32_t fresh = 0;
        for (int k = 0; k < corners; ++k)
            if (a.p[k] < o->pntCnt && local[a.p[k]] < 0) ++fresh;
        if (cur.pnts.size() + fresh > kMaxCount || curTris + Triangles(a) > kMaxCount) flush();
        for (int k = 0; k < corners; ++k) {
            const uint32_t p = a.p[k];
            if (p >= o->pntCnt || local[p] >= 0) continue;
            local[p] = static_cast<int32_t>(cur.pnts.size());
            cur.pnts.push_back(p);
        }
        cur.faces.push_back(f0 + f);
        curTris += static_cast<uint32_t>(Triangles(a));
    }
    flush();
    return out;
}

void Mesh(Writer& w, ChunkOut& c, const kvobjtyp* o, const Piece& piece, uint32_t matCnt) {
    std::vector<int32_t> local;
    const uint32_t lo = piece.pnts.empty() ? 0 : piece.pnts.front();
    // Index of an object point within the piece; outside the piece: 0.
    const bool contiguous = piece.pnts.empty() || piece.pnts.back() - lo + 1 == piece.pnts.size();
    if (!contiguous) {
        local.assign(o->pntCnt, -1);
        for (size_t i = 0; i < piece.pnts.size(); ++i) local[piece.pnts[i]] = static_cast<int32_t>(i);
    }
    auto index = [&](uint32_t p) -> uint32_t {
        if (contiguous) return p >= lo && p - lo < piece.pnts.size() ? p - lo : 0;
        return p < o->pntCnt && local[p] >= 0 ? static_cast<uint32_t>(local[p]) : 0;
    };
    c.Open(0x4100);
    c.Open(0x4110);
    c.U16(static_cast<uint32_t>(piece.pnts.size()));
    for (uint32_t p : piece.pnts) {
        c.F32(o->pnts[p].p.x);
        c.F32(o->pnts[p].p.y);
        c.F32(o->pnts[p].p.z);
    }
    c.Close();
    if (w.textures) {
        c.Open(0x4140);
        c.U16(static_cast<uint32_t>(piece.pnts.size()));
        for (uint32_t p : piece.pnts) {
            c.F32(o->pnts[p].u);
            c.F32(o->pnts[p].v);
        }
        c.Close();
    }
    uint32_t tris = 0;
    for (uint32_t f : piece.faces) tris += static_cast<uint32_t>(Triangles(o->areas[f]));
    c.Open(0x4120);
    c.U16(tris);
    std::vector<std::vector<uint32_t>> groups(matCnt);
    uint32_t t = 0;
    for (uint32_t f : piece.faces) {
        const kvareatyp& a = o->areas[f];
        const uint32_t A = index(a.p[0]), B = index(a.p[1]), C = index(a.p[2]);
        const uint16_t fl = a.flags;
        const uint32_t mat = a.matIndex < matCnt ? a.matIndex : matCnt;
        if (a.flags & kAreaQuad) {
            const uint32_t D = index(a.p[3]);
            c.U16(A); c.U16(B); c.U16(C);
            c.U16(((fl & 0x20) ? 4u : 0u) | ((fl & 0x40) ? 2u : 0u));
            c.U16(A); c.U16(C); c.U16(D);
            c.U16(((fl & 0x80) ? 2u : 0u) | ((fl & 0x100) ? 1u : 0u));
            if (mat < matCnt) { groups[mat].push_back(t); groups[mat].push_back(t + 1); }
            t += 2;
        } else {
            c.U16(A); c.U16(B); c.U16(C);
            c.U16(((fl & 0x20) ? 4u : 0u) | ((fl & 0x40) ? 2u : 0u) | ((fl & 0x80) ? 1u : 0u));
            if (mat < matCnt) groups[mat].push_back(t);
            t += 1;
        }
    }
    for (uint32_t m = 0; m < matCnt; ++m) {
        if (groups[m].empty()) continue;
        c.Open(0x4130);
        c.Text(Format("MAT_%d", static_cast<int>(m)));
        c.U16(static_cast<uint32_t>(groups[m].size()));
        for (uint32_t n : groups[m]) c.U16(n);
        c.Close();
    }
    c.Close();
    c.Close();
}

bool WriteFile(FILE* f, Writer& w, kvobjtyp* o, const matTyp* mats, uint32_t matCnt,
               const std::vector<int32_t>& matTex) {
    ChunkOut c;
    c.Open(0x4D4D);
    c.Open(0x0002);
    c.U32(3);
    c.Close();
    c.Open(0x3D3D);
    c.Open(0x3D3E);
    c.U32(3);
    c.Close();
    for (uint32_t m = 0; m < matCnt; ++m) Material(w, c, mats[m], static_cast<int>(m), matTex[m]);
    c.Open(0x0100);
    c.F32(39.370079f);
    c.Close();
    int named = 0;
    for (uint32_t s = 0; s < o->subObjCnt; ++s) {
        const kvsubobjtyp& so = o->subObjs[s];
        for (const Piece& p : Pieces(o, so)) {
            c.Open(0x4000);
            c.Text(Format("OBJ_%d", named++));
            Mesh(w, c, o, p, matCnt);
            if (so.flags & kSubLampPart) c.Empty(0x4012);
            c.Close();
        }
    }
    c.Close();
    c.Close();
    const std::vector<uint8_t>& b = c.Bytes();
    return std::fwrite(b.data(), 1, b.size(), f) == b.size();
}

}  // namespace kv3dswrite

void kvW3DSFixFaceOrder(kvobjtyp* obj) {
    for (uint32_t f = 0; f < obj->areaCnt; ++f) {
        kvareatyp& a = obj->areas[f];
        if (!a.norm || a.p[0] >= obj->pntCnt || a.p[1] >= obj->pntCnt || a.p[2] >= obj->pntCnt) continue;
        const vct3 p0 = obj->pnts[a.p[0]].p, p1 = obj->pnts[a.p[1]].p, p2 = obj->pnts[a.p[2]].p;
        if (kv::Dot(a.norm->n, kv::Cross(kv::Sub(p1, p0), kv::Sub(p2, p0))) >= 0) continue;
        const uint16_t fl = a.flags;
        auto move = [&](uint16_t from, uint16_t to) { return (fl & from) ? to : 0; };
        if (a.flags & kAreaQuad) {
            std::swap(a.p[1], a.p[3]);
            a.flags = static_cast<uint16_t>((fl & ~0x1E0) | move(0x20, 0x100) | move(0x100, 0x20) | move(0x40, 0x80) |
                                            move(0x80, 0x40));
        } else {
            std::swap(a.p[1], a.p[2]);
            a.p[3] = a.p[2];
            a.flags = static_cast<uint16_t>((fl & ~0xA0) | move(0x20, 0x80) | move(0x80, 0x20));
        }
    }
}

OVVISU_API int kvW3DS(int32_t, kviobjtyp** list1, kviobjtyp** list2, const char* path, uint32_t flags) {
    using namespace kv3dswrite;
    if (!path) return 0;
    Writer w;
    const char* slash = std::max(std::strrchr(path, '/'), std::strrchr(path, '\\'));
    if (slash) w.dir.assign(path, static_cast<size_t>(slash - path) + 1);
    w.jpeg = (flags & kvW3dsJpeg) != 0;
    w.textures = (flags & kvW3dsTextures) != 0;
    std::vector<kviobjtyp*> joined;
    for (kviobjtyp** l : {list1, list2})
        for (int i = 0; l && l[i]; ++i) joined.push_back(l[i]);
    if (joined.empty()) return 1;
    joined.push_back(nullptr);
    FILE* f = std::fopen(path, "wb");
    if (!f) return 0;
    kviobjtyp* tmp = nullptr;
    if (!kvJoinIObjsToIObj(joined.data(), 0, nullptr, &tmp) || !tmp || !tmp->obj) {
        std::fclose(f);
        return 0;
    }
    kvobjtyp* o = tmp->obj;
    w.texTable = tmp->texs;
    w.texCount = o->texCnt;
    kvW3DSFixFaceOrder(o);
    bool written = false;
    {
        const kvMergedMats merge(o, tmp->texs);
        uint32_t matCnt = merge.Count();
        std::vector<int32_t> matTex(matCnt);
        for (uint32_t m = 0; m < matCnt; ++m) matTex[m] = merge.Slot(m);
        if ((flags & kvW3dsMatLimit) && matCnt >= 256) {
            matCnt = 255;
            for (uint32_t fi = 0; fi < o->areaCnt; ++fi)
                if (o->areas[fi].matIndex > 254) o->areas[fi].matIndex = 254;
        }
        try {
            written = WriteFile(f, w, o, merge.Mats(), matCnt, matTex);
        } catch (...) {  // out of memory while the chunks were assembled
            written = false;
        }
    }
    kvDelJoinedIObj(&tmp);
    std::fclose(f);
    return written ? 1 : 0;
}
