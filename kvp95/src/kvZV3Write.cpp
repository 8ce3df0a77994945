// Writing an object as the compact zv3 payload: materials merged and texture names
// renumbered for the time of writing, every sub-object either encoded as a stream of
// delta-coded vertex and face tokens or, when it is a rigid copy of an earlier one, as a
// matrix and a reference.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kvobjcodec.h"

using kvo::In;
using kvo::Out;

namespace {

const uint8_t kGuid[16] = {0x0A, 0xD4, 0x00, 0x08, 0x9B, 0x27, 0xD3, 0x11,
                           0x88, 0x28, 0x00, 0x60, 0x08, 0x57, 0xF4, 0x5C};

struct SubOut {
    bool copy = false;
    float m[4][3] = {};
    uint32_t source = 0;
    float box[6] = {};
    float uv[4] = {1e10f, -1e10f, 1e10f, -1e10f};
    uint32_t pnts = 0, faces = 0, tokens = 0;
    Out stream;
};

bool Textured(const kvobjtyp* o, const kvareatyp& a) {
    return a.matIndex < o->matCnt && (o->mats[a.matIndex].Bits & kMatTextured);
}

int CornersZV3Write(const kvareatyp& a) { return (a.flags & kAreaQuad) ? 4 : 3; }

// ---- the token stream of one sub-object -------------------------------------------------------------
class StreamEncoder {
public:
    StreamEncoder(const kvobjtyp* o, uint32_t s, SubOut& out) : o_(o), sub_(o->subObjs[s]), out_(out) {}

    bool Run() {
        out_.pnts = sub_.pntCnt;
        out_.faces = sub_.areaCnt;
        pb_ = sub_.pnts ? uint32_t(sub_.pnts - o_->pnts) : 0;
        fb_ = sub_.areas ? uint32_t(sub_.areas - o_->areas) : 0;
        SetRanges();
        if (!sub_.areaCnt || !o_->pntCnt) return true;
        emitted_.assign(sub_.pntCnt, -1);
        visited_.assign(sub_.areaCnt, false);
        for (uint32_t f = 0; f < sub_.areaCnt; ++f)
            if (!visited_[f] && !Visit(fb_ + f)) return false;
        return true;
    }

private:
    struct Frame {
        uint32_t face;
        uint32_t depth;
        std::vector<uint32_t> next;
        size_t at = 0;
    };

    void SetRanges() {
        float* b = out_.box;
        for (int k = 0; k < 3; ++k) { b[k] = 1e30f; b[k + 3] = -1e30f; }
        for (uint32_t i = 0; i < sub_.pntCnt; ++i) {
            const vct3& p = sub_.pnts[i].p;
            const float v[3] = {p.x, p.y, p.z};
            for (int k = 0; k < 3; ++k) { b[k] = std::min(b[k], v[k]); b[k + 3] = std::max(b[k + 3], v[k]); }
        }
        if (!sub_.pntCnt) std::fill(b, b + 6, 0.0f);
        for (uint32_t f = 0; f < sub_.areaCnt; ++f) {
            const kvareatyp& a = sub_.areas[f];
            if (!Textured(o_, a)) continue;
            for (int k = 0; k < CornersZV3Write(a); ++k) {
                if (a.p[k] >= o_->pntCnt) continue;
                const kvpnttyp& p = o_->pnts[a.p[k]];
                out_.uv[0] = std::min(out_.uv[0], p.u);
                out_.uv[1] = std::max(out_.uv[1], p.u);
                out_.uv[2] = std::min(out_.uv[2], p.v);
                out_.uv[3] = std::max(out_.uv[3], p.v);
            }
        }
        for (int k = 0; k < 3; ++k) {
            const float r = b[k + 3] - b[k];
            scale_[k] = r != 0 ? 32767.0f / r : 0.0f;
        }
        for (int k = 0; k < 2; ++k) {
            const float r = out_.uv[2 * k + 1] - out_.uv[2 * k];
            scale_[3 + k] = r > 1e-10f ? 32767.0f / r : r;
        }
    }

    bool Visit(uint32_t start) {
        std::vector<Frame> stack;
        stack.push_back({start, 0, {}});
        visited_[start - fb_] = true;
        if (!EncodeFace(start)) return false;
        stack.back().next = EdgeOrder(start, 0);
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.at >= top.next.size()) {
                stack.pop_back();
                continue;
            }
            const uint32_t nb = top.next[top.at++];
            if (nb < fb_ || nb >= fb_ + sub_.areaCnt || visited_[nb - fb_]) continue;
            visited_[nb - fb_] = true;
            if (!EncodeFace(nb)) return false;
            const uint32_t depth = top.depth + 1;
            stack.push_back({nb, depth, EdgeOrder(nb, depth)});
        }
        return true;
    }

    int CachePos(uint32_t p) const {
        for (int k = 0; k < 4; ++k)
            if (cache_[k] == int64_t(p)) return k;
        return 4;
    }

    // Neighbours across the face's edges, those whose corners are freshest in the cache first.
    std::vector<uint32_t> EdgeOrder(uint32_t fi, uint32_t depth) const {
        const kvareatyp& a = o_->areas[fi];
        std::vector<std::pair<int, uint32_t>> edges;
        if (!(a.flags & kAreaSmooth) || depth >= 8192) return {};
        const int n = CornersZV3Write(a);
        for (int k = 0; k < n; ++k)
            if (a.nb[k] != fi) edges.push_back({CachePos(a.p[k]) + CachePos(a.p[(k + 1) % n]), a.nb[k]});
        std::stable_sort(edges.begin(), edges.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        std::vector<uint32_t> out;
        for (const auto& e : edges) out.push_back(e.second);
        return out;
    }

    bool Emitted(uint32_t p) const { return emitted_[p - pb_] >= 0; }

    uint32_t Ref(uint32_t p) const { return count_ - uint32_t(emitted_[p - pb_]) - 1; }

    // The vertex part of a token: deltas of the quantised coordinates.
    void PutVertex(uint32_t p, bool textured, uint32_t& w, std::vector<int16_t>& deltas) {
        const kvpnttyp& q = o_->pnts[p];
        const float v[5] = {q.p.x, q.p.y, q.p.z, q.u, q.v};
        const float mins[5] = {out_.box[0], out_.box[1], out_.box[2], out_.uv[0], out_.uv[2]};
        for (int k = 0; k < (textured ? 5 : 3); ++k) {
            const int16_t value = int16_t(uint16_t(int32_t((v[k] - mins[k]) * scale_[k])));
            if (value == prev_[k]) continue;
            w |= 2u << k;
            deltas.push_back(int16_t(value - prev_[k]));
            prev_[k] = value;
        }
        if (deltas.empty()) {
            w |= 2;
            deltas.push_back(0);
        }
        emitted_[p - pb_] = int32_t(count_++);
        for (int k = 3; k > 0; --k) cache_[k] = cache_[k - 1];
        cache_[0] = p;
    }

    bool PutToken(uint32_t w, uint32_t b, const std::vector<int16_t>& deltas, bool withMat,
                  const std::vector<std::pair<uint32_t, uint32_t>>& refs) {
        if (out_.tokens > 4 * sub_.areaCnt) return false;
        bool wide = false;
        for (const auto& r : refs) wide = wide || r.second > 255;
        if (wide) w |= 512;
        if (b) w |= 1;
        Out& s = out_.stream;
        s.U16(uint16_t(w));
        if (b) s.U8(uint8_t(b));
        for (int16_t d : deltas) s.U16(uint16_t(d));
        if (withMat) s.U16(uint16_t(material_));
        for (const auto& r : refs) {
            if (wide) s.U16(uint16_t(r.second)); else s.U8(uint8_t(r.second));
        }
        ++out_.tokens;
        return true;
    }

    int Score(const uint32_t* c, int n, int d, bool reverse) const {
        const uint32_t g = c[(d + 1) % n], f = c[(d + 2) % n], e = c[(d + 3) % n];
        auto is = [this](uint32_t p, int k) { return cache_[k] == int64_t(p) ? 1 : 0; };
        if (!reverse) return is(g, 1) + is(f, 2) + (n == 4 ? is(e, 3) : 0);
        return n == 4 ? is(e, 1) + is(f, 2) + is(g, 3) : is(f, 1) + is(g, 2);
    }

    bool EncodeFace(uint32_t fi) {
        const kvareatyp& a = o_->areas[fi];
        const int n = CornersZV3Write(a);
        uint32_t c[4];
        for (int k = 0; k < n; ++k) {
            c[k] = a.p[k];
            if (c[k] < pb_ || c[k] >= pb_ + sub_.pntCnt) return false;
        }
        const bool textured = Textured(o_, a);
        std::vector<int> fresh;
        for (int k = 0; k < n; ++k)
            if (!Emitted(c[k]) && std::none_of(fresh.begin(), fresh.end(), [&](int j) { return c[j] == c[k]; }))
                fresh.push_back(k);
        for (size_t i = 0; i + 1 < fresh.size(); ++i) {
            uint32_t w = 128;
            std::vector<int16_t> deltas;
            PutVertex(c[fresh[i]], textured, w, deltas);
            if (!PutToken(w, 0, deltas, false, {})) return false;
        }
        uint32_t w = 0;
        std::vector<int16_t> deltas;
        int d = 0;
        bool reverse = false;
        if (!fresh.empty()) {
            d = fresh.back();
            PutVertex(c[d], textured, w, deltas);
            reverse = Score(c, n, d, true) > Score(c, n, d, false);
        } else {
            int best = 0;
            for (int r = 0; r < n; ++r) {
                const int bonus = cache_[0] == int64_t(c[r]) ? 1 : 0;
                if (Score(c, n, r, false) + bonus > best) { best = Score(c, n, r, false) + bonus; d = r; reverse = false; }
                if (Score(c, n, r, true) + bonus > best) { best = Score(c, n, r, true) + bonus; d = r; reverse = true; }
            }
            if (n == 3) cache_[3] = cache_[0];
        }
        const int g = (d + 1) % n, f = (d + 2) % n, e = (d + 3) % n;
        cache_[0] = c[d];
        if (!reverse) {
            cache_[1] = c[g];
            cache_[2] = c[f];
            if (n == 4) cache_[3] = c[e];
        } else if (n == 3) {
            cache_[1] = c[f];
            cache_[2] = c[g];
        } else {
            cache_[1] = c[e];
            cache_[2] = c[f];
            cache_[3] = c[g];
        }
        return PutFaceToken(a, c, n, d, reverse, w, deltas);
    }

    bool Facing(const kvareatyp& a, const uint32_t* c) const {
        if (!a.norm) return true;
        const vct3 p0 = o_->pnts[c[0]].p;
        const vct3 nn = kv::Cross(kv::Sub(o_->pnts[c[1]].p, p0), kv::Sub(o_->pnts[c[2]].p, p0));
        return kv::Dot(nn, a.norm->n) >= 0;
    }

    bool PutFaceToken(const kvareatyp& a, const uint32_t* c, int n, int d, bool reverse, uint32_t w,
                      const std::vector<int16_t>& deltas) {
        const int g = (d + 1) % n, f = (d + 2) % n, e = (d + 3) % n;
        auto edge = [&a](int k) { return (a.flags & (kAreaEdge0Visible << k)) != 0; };
        uint32_t b = n == 4 ? 1 : 0;
        const matTyp& m = o_->mats[a.matIndex < o_->matCnt ? a.matIndex : 0];
        if ((m.Bits & kMatTwoSided) && !(a.flags & kAreaTwoSided)) b |= 8;
        if (edge(d)) w |= 8192;
        uint32_t refH, refG, refJ = 3;
        if (!reverse) {
            refH = Ref(c[g]);
            refG = Ref(c[f]);
            if (n == 4) refJ = Ref(c[e]);
            if (edge(g)) w |= 16384;
            if (edge(f)) w |= 32768;
            if (n == 4 && edge(e)) b |= 4;
        } else if (n == 3) {
            refH = Ref(c[f]);
            refG = Ref(c[g]);
            if (edge(f)) w |= 16384;
            if (edge(g)) w |= 32768;
        } else {
            refH = Ref(c[e]);
            refG = Ref(c[f]);
            refJ = Ref(c[g]);
            if (edge(e)) w |= 16384;
            if (edge(f)) w |= 32768;
            if (edge(g)) b |= 4;
        }
        if (Facing(a, c) != reverse) w |= 256;
        const bool withMat = a.matIndex != material_;
        if (withMat) {
            w |= 64;
            material_ = a.matIndex;
        }
        std::vector<std::pair<uint32_t, uint32_t>> refs;
        const uint32_t refI = Ref(c[d]);
        if (refI != 0) { w |= 1024; refs.push_back({1024, refI}); }
        if (refH != 1) { w |= 2048; refs.push_back({2048, refH}); }
        if (refG != 2) { w |= 4096; refs.push_back({4096, refG}); }
        if (n == 4 && refJ != 3) { b |= 2; refs.push_back({2, refJ}); }
        return PutToken(w, b, deltas, withMat, refs);
    }

    const kvobjtyp* o_;
    const kvsubobjtyp& sub_;
    SubOut& out_;
    uint32_t pb_ = 0, fb_ = 0;
    float scale_[5] = {};
    int16_t prev_[5] = {0, 0, 0, 0, 0};
    int64_t cache_[4] = {-1, -1, -1, -1};
    uint32_t count_ = 0;
    uint32_t material_ = 0;
    std::vector<int32_t> emitted_;
    std::vector<bool> visited_;
};

// ---- rigid copies --------------------------------------------------------------------------------------
struct FaceArea {
    uint32_t face;
    float area;
};

std::vector<FaceArea> SortedFaces(const kvobjtyp* o, const kvsubobjtyp& s) {
    std::vector<FaceArea> v;
    const uint32_t fb = uint32_t(s.areas - o->areas);
    for (uint32_t f = 0; f < s.areaCnt; ++f) v.push_back({fb + f, AreaSizeMeasure(o->pnts, &o->areas[fb + f])});
    std::stable_sort(v.begin(), v.end(), [](const FaceArea& a, const FaceArea& b) { return a.area > b.area; });
    return v;
}

bool Frame(const kvobjtyp* o, const kvareatyp& a, kvmat44 m) {
    const vct3 p0 = o->pnts[a.p[0]].p;
    const vct3 e1 = kv::Sub(o->pnts[a.p[1]].p, p0), e2 = kv::Sub(o->pnts[a.p[2]].p, p0);
    const vct3 n = kv::Cross(e1, e2);
    if (kv::Dot(n, n) < 1e-8f) return false;
    const vct3 rows[4] = {n, e1, e2, p0};
    for (int r = 0; r < 4; ++r) {
        m[r][0] = rows[r].x;
        m[r][1] = rows[r].y;
        m[r][2] = rows[r].z;
        m[r][3] = r == 3 ? 1.0f : 0.0f;
    }
    return true;
}

bool SameUV(const kvobjtyp* o, uint32_t p, uint32_t q) {
    return std::fabs(o->pnts[p].u - o->pnts[q].u) <= 1e-4f && std::fabs(o->pnts[p].v - o->pnts[q].v) <= 1e-4f;
}

bool FaceMatches(const kvobjtyp* o, const kvareatyp& a, const kvareatyp& b, const kvmat44 m) {
    if (a.matIndex != b.matIndex || CornersZV3Write(a) != CornersZV3Write(b)) return false;
    const int n = CornersZV3Write(a);
    const bool tex = Textured(o, a);
    for (int rot = 0; rot < n; ++rot) {
        bool all = true;
        for (int k = 0; k < n && all; ++k) {
            vct3 p;
            MCtoWC(&o->pnts[a.p[k]].p, &p, m);
            const uint32_t q = b.p[(k + rot) % n];
            const vct3 t = o->pnts[q].p;
            all = std::fabs(p.x - t.x) <= 1e-4f && std::fabs(p.y - t.y) <= 1e-4f && std::fabs(p.z - t.z) <= 1e-4f &&
                  (!tex || SameUV(o, a.p[k], q));
        }
        if (all) return true;
    }
    return false;
}

// Whether sub-object b is a rigid copy of a; m receives the matrix mapping a onto b.
bool IsRigidCopy(const kvobjtyp* o, const kvsubobjtyp& a, const kvsubobjtyp& b, kvmat44 m) {
    if (a.areaCnt != b.areaCnt || a.pntCnt != b.pntCnt) return false;
    std::memset(m, 0, sizeof(kvmat44));
    if (!a.pntCnt || !a.areaCnt) return true;
    const std::vector<FaceArea> la = SortedFaces(o, a), lb = SortedFaces(o, b);
    if (la[0].area < 1e-9f || lb[0].area < 1e-9f) return false;
    for (size_t i = 1; i < la.size() && la[i].area >= 1e-9f && lb[i].area >= 1e-9f; ++i) {
        const float r = (la[i].area / lb[i].area) * (lb[0].area / la[0].area);
        if (r < 0.999f || r > 1.001f) return false;
    }
    const kvareatyp &fa = o->areas[la[0].face], &fb = o->areas[lb[0].face];
    if (fa.matIndex != fb.matIndex || CornersZV3Write(fa) != CornersZV3Write(fb)) return false;
    if (Textured(o, fa))
        for (int k = 0; k < CornersZV3Write(fa); ++k)
            if (!SameUV(o, fa.p[k], fb.p[k])) return false;
    kvmat44 ma, mb, inv;
    if (!Frame(o, fa, ma) || !Frame(o, fb, mb) || !kv::InvertFull(ma, inv)) return false;
    MulMat44(inv, mb, m);
    for (size_t i = 0; i < la.size(); ++i) {
        if (la[i].area < 1e-9f) return true;
        if (!FaceMatches(o, o->areas[la[i].face], o->areas[lb[i].face], m)) return false;
    }
    return true;
}

// ---- the payload ----------------------------------------------------------------------------------------
uint8_t ColourByteZV3Write(float v) { return v < 0 ? 0 : v > 1 ? 255 : uint8_t(v * 255.0f); }

uint16_t Fixed(float v, int bits) {
    const float one = float(1 << bits);
    if (v < 0) return 0;
    if (v >= 65535.0f / one) return 65535;
    return uint16_t(v * one);
}

void EncodeMaterial(Out& o, const matTyp& m) {
    for (float c : m.diffuse) o.U8(ColourByteZV3Write(c));
    for (float c : m.specular) o.U8(ColourByteZV3Write(c));
    o.U16(Fixed(m.alpha, 16));
    for (float v : {m.ka, m.kd, m.ks, m.Oe}) o.U16(Fixed(v, 8));
    o.U16(uint16_t(m.texIndex));
    const bool tagged = (m.Bits >> 16) == (kMatBitsMarker >> 16);
    uint8_t bits = uint8_t(m.Bits & 0x3F);
    if (tagged) {
        o.U8(uint8_t((m.Bits >> 10) & 0x3F));
        bits |= uint8_t(m.Bits & 0x40);
    } else {
        o.U8(11);
        const float spec = std::max({m.specular[0], m.specular[1], m.specular[2]});
        if (spec * m.ks > 0.3f) bits |= 0x40;
    }
    o.U8(bits);
}

bool ChunkBlockHasAnims(const kvzv3infotyp* info) {
    if (!info->chunkData || !info->chunkLen) return false;
    In r(static_cast<const uint8_t*>(info->chunkData), info->chunkLen);
    while (r.Remaining() >= 8) {
        const uint32_t id = r.U32(), len = r.U32();
        if (id == kvoChunkAnims) return true;
        r.Skip(len);
    }
    return false;
}

uint16_t RecordFlags(const kvzv3infotyp* info) {
    uint16_t f = 0;
    const uint32_t map[5][2] = {{4, 1}, {8, 2}, {16, 4}, {32, 8}, {128, 16}};
    for (const auto& m : map)
        if (info->flags & m[0]) f |= uint16_t(m[1]);
    if (ChunkBlockHasAnims(info)) f |= 32;
    return f;
}

size_t ListBytes(const char* list) {
    if (!list) return 0;
    size_t n = 0;
    while (list[n]) n += std::strlen(list + n) + 1;
    return n + 1;
}

// Puts back what the writer changed in the object for the time of writing.
struct ObjectRestore {
    kvobjtyp* o;
    uint32_t matCnt, texCnt;
    matTyp* mats;
    char* texNames;
    std::vector<int32_t> formerTex;
    uint16_t* faceMats = nullptr;
    matTyp* merged = nullptr;
    char* list = nullptr;
    bool keepList = false;
    explicit ObjectRestore(kvobjtyp* obj)
        : o(obj), matCnt(obj->matCnt), texCnt(obj->texCnt), mats(obj->mats), texNames(obj->texNames) {
        for (uint32_t i = 0; i < obj->matCnt; ++i) formerTex.push_back(obj->mats[i].texIndex);
    }
    ~ObjectRestore() {
        o->matCnt = matCnt;
        o->mats = mats;
        o->texCnt = texCnt;
        o->texNames = texNames;
        for (uint32_t i = 0; i < matCnt; ++i) mats[i].texIndex = formerTex[i];
        if (faceMats)
            for (uint32_t f = 0; f < o->areaCnt; ++f) o->areas[f].matIndex = faceMats[f];
        std::free(faceMats);
        std::free(merged);
        if (!keepList) std::free(list);
    }
};

int WriteZV3(kvobjtyp* obj, const kvzv3infotyp* info, uint8_t** block, uint32_t* length, bool guid,
             bool withList, char** listOut) {
    ObjectRestore restore(obj);
    uint16_t mergedCnt = 0;
    uint32_t texCnt = 0;
    if (!kvMergeObjMatsAndTexNames(obj, nullptr, int(info->mergeMats), int(info->mergeTexNames), &mergedCnt,
                                   &restore.merged, &texCnt, &restore.list, &restore.faceMats))
        return 0;
    if (restore.merged) {
        obj->matCnt = mergedCnt;
        obj->mats = restore.merged;
    }
    if (restore.list) {
        obj->texNames = restore.list;
        obj->texCnt = texCnt;
    }
    std::vector<SubOut> subs(obj->subObjCnt);
    for (uint32_t s = 0; s < obj->subObjCnt; ++s) {
        if (subs[s].copy) continue;
        if (!StreamEncoder(obj, s, subs[s]).Run()) return 0;
        for (uint32_t t = s + 1; t < obj->subObjCnt; ++t) {
            kvmat44 m;
            if (subs[t].copy || !IsRigidCopy(obj, obj->subObjs[s], obj->subObjs[t], m)) continue;
            subs[t].copy = true;
            subs[t].source = s;
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 3; ++c) subs[t].m[r][c] = m[r][c];
        }
    }
    const std::string name = info->name ? info->name : "ZV3-Object";
    const size_t listBytes = withList ? ListBytes(obj->texNames) : 0;
    if (name.size() + 1 > 65535 || listBytes >= 65536 || obj->lampCnt > 65535 || obj->matCnt > 65535 ||
        obj->texCnt > 65535 || obj->subObjCnt > 65535)
        return 0;
    for (const SubOut& s : subs)
        if (!s.copy && (s.pnts > 65535 || s.faces > 65535 || s.tokens > 65535)) return 0;

    Out geo;  // the geometry part: record, name, list, lamps, materials, sub-objects, streams
    const float box[6] = {obj->bmin.x, obj->bmin.y, obj->bmin.z, obj->bmax.x, obj->bmax.y, obj->bmax.z};
    for (float f : box) geo.F32(f);
    geo.F32(info->height);
    geo.U16(RecordFlags(info));
    geo.U32(obj->pntCnt);
    geo.U32(obj->areaCnt);
    geo.U16(uint16_t(name.size() + 1));
    geo.U16(uint16_t(listBytes));
    geo.U16(uint16_t(obj->lampCnt));
    geo.U16(uint16_t(obj->matCnt));
    geo.U16(uint16_t(obj->texCnt));
    geo.U16(uint16_t(obj->subObjCnt));
    geo.Bytes(name.c_str(), name.size() + 1);
    if (listBytes) geo.Bytes(obj->texNames, listBytes);
    for (uint32_t i = 0; i < obj->lampCnt; ++i) {
        for (float c : obj->lamps[i].colour) geo.U8(ColourByteZV3Write(c));
        geo.F32(obj->lamps[i].pos.x);
        geo.F32(obj->lamps[i].pos.y);
        geo.F32(obj->lamps[i].pos.z);
    }
    for (uint32_t i = 0; i < obj->matCnt; ++i) EncodeMaterial(geo, obj->mats[i]);
    for (const SubOut& s : subs) {
        geo.U8(s.copy ? 1 : 0);
        if (s.copy) {
            for (const auto& row : s.m)
                for (float f : row) geo.F32(f);
            geo.U16(uint16_t(s.source));
            continue;
        }
        for (float f : s.box) geo.F32(f);
        for (float f : s.uv) geo.F32(f);
        geo.U16(uint16_t(s.pnts));
        geo.U16(uint16_t(s.faces));
        geo.U16(uint16_t(s.tokens));
    }
    for (SubOut& s : subs)
        if (!s.copy) geo.Bytes(s.stream.Data().data(), s.stream.Size());

    const uint32_t extra = info->extraValues ? info->extraCount : 0;
    const uint32_t userLen = info->userData ? info->userLen : 0;
    const uint32_t chunkLen = info->chunkData ? info->chunkLen : 0;
    const uint64_t total = (guid ? 16 : 0) + 40 + 4ull * extra + userLen + geo.Size() + chunkLen;
    if (total > 0x7FFFFFFFull) return 0;
    Out o;
    o.Reserve(size_t(total));
    if (guid) o.Bytes(kGuid, 16);
    o.Bytes("ZV31", 4);
    const uint32_t geoAt = 40 + 4 * extra + userLen;
    for (uint32_t v : {uint32_t(total), 1u, userLen ? 40 + 4 * extra : 0u, userLen, geoAt, uint32_t(geo.Size()),
                       chunkLen ? geoAt + uint32_t(geo.Size()) : 0u, chunkLen, extra})
        o.U32(v);
    for (uint32_t i = 0; i < extra; ++i) o.U32(info->extraValues[i]);
    if (userLen) o.Bytes(info->userData, userLen);
    o.Bytes(geo.Data().data(), geo.Size());
    if (chunkLen) o.Bytes(info->chunkData, chunkLen);
    auto* out = static_cast<uint8_t*>(kvAllocZeroed(__FILE__, __LINE__, o.Size(), "zv3", 1, "", 0));
    if (!out) return 0;
    std::memcpy(out, o.Data().data(), o.Size());
    *block = out;
    *length = uint32_t(o.Size());
    if (listOut) {
        *listOut = restore.list;
        restore.keepList = true;
    }
    return 1;
}

}  // namespace

OVVISU_API int kvWriteZV3ObjToMemEx(kvobjtyp* obj, kvzv3infotyp* info, uint8_t** block, uint32_t* length,
                                    int guid, int withTexList, char** texListOut) {
    if (!obj || !info || !block || !length) return 0;
    *block = nullptr;
    *length = 0;
    if (texListOut) *texListOut = nullptr;
    if (!obj->areaCnt) return 1;
    try {
        return WriteZV3(obj, info, block, length, guid != 0, withTexList != 0, texListOut);
    } catch (...) {
        return 0;
    }
}

OVVISU_API int kvWriteZV3ObjToMem(kvobjtyp* obj, kvzv3infotyp* info, uint8_t** block, uint32_t* length) {
    return kvWriteZV3ObjToMemEx(obj, info, block, length, 0, 1, nullptr);
}

OVVISU_API int kvFreeZV3ObjToMemMem(uint8_t** block) {
    if (!block) return 0;
    std::free(*block);
    *block = nullptr;
    return 1;
}
