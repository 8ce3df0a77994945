// The stored image of a snap object (chunk 32 of object files and memory images): the
// 68-byte header with the three record addresses as 0 and the owner as 1, then all point,
// edge and area records. One codec per record, field by field.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kvobjcodec.h"
#include "kvsnap.h"

using kvo::In;
using kvo::Out;

namespace {

constexpr size_t kHead = 68;
constexpr size_t kPointBytes = 52;
constexpr size_t kEdgeBytes = 52;
constexpr size_t kAreaBytes = 64;

void PutVct(Out& o, const vct3& v) { o.F32(v.x); o.F32(v.y); o.F32(v.z); }
vct3 GetVct(In& r) { vct3 v; v.x = r.F32(); v.y = r.F32(); v.z = r.F32(); return v; }

void PutClasses(Out& o, uint32_t isA, uint32_t snapsOn, uint32_t prefered) {
    o.U32(isA);
    o.U32(snapsOn);
    o.U32(prefered);
}

void EncodeImage(const kvsnapobjtyp& s, Out& o) {
    o.U32(s.pntCnt);
    o.U32(s.edgeCnt);
    o.U32(s.areaCnt);
    o.Zero(12);
    for (float f : s.box) o.F32(f);
    PutVct(o, s.ref);
    o.U32(1);
    o.U32(s.reserved);
    for (uint32_t i = 0; i < s.pntCnt; ++i) {
        const kvsnappnttyp& p = s.pnts[i];
        PutVct(o, p.p);
        o.U32(p.flags);
        PutVct(o, p.dir1);
        PutVct(o, p.dir2);
        PutClasses(o, p.isA, p.snapsOn, p.prefered);
    }
    for (uint32_t i = 0; i < s.edgeCnt; ++i) {
        const kvsnapedgetyp& e = s.edges[i];
        PutVct(o, e.p1);
        PutVct(o, e.p2);
        o.U32(e.flags);
        PutVct(o, e.dir);
        PutClasses(o, e.isA, e.snapsOn, e.prefered);
    }
    for (uint32_t i = 0; i < s.areaCnt; ++i) {
        const kvsnapareatyp& a = s.areas[i];
        for (const vct3& c : a.p) PutVct(o, c);
        o.U32(a.flags);
        PutClasses(o, a.isA, a.snapsOn, a.prefered);
    }
}

template <class T> T* NewRecords(uint32_t n) { return n ? kvNew<T>(n) : nullptr; }

vct3 DirUnder(const vct3& d, const kvmat44 inv) {
    vct3 out{inv[0][0] * d.x + inv[0][1] * d.y + inv[0][2] * d.z,
             inv[1][0] * d.x + inv[1][1] * d.y + inv[1][2] * d.z,
             inv[2][0] * d.x + inv[2][1] * d.y + inv[2][2] * d.z};
    if (out.x != 0 || out.y != 0 || out.z != 0) Normalize(&out);
    return out;
}

}  // namespace

OVVISU_API int kvSnapObjImageSize(const kvsnapobjtyp* snap, uint32_t* size) {
    if (!size) return 0;
    *size = snap ? uint32_t(kHead + kPointBytes * snap->pntCnt + kEdgeBytes * snap->edgeCnt +
                            kAreaBytes * snap->areaCnt)
                 : 0;
    return 1;
}

OVVISU_API int kvWriteSnapObjImage(const kvsnapobjtyp* snap, uint8_t* dest) {
    if (!snap || !dest) return 0;
    Out o;
    EncodeImage(*snap, o);
    std::memcpy(dest, o.Data().data(), o.Size());
    return 1;
}

OVVISU_API int kvReadSnapObjImage(const uint8_t* image, uint32_t length, kvsnapobjtyp** out) {
    if (!out) return 0;
    if (!image || length < kHead) return 0;
    In r(image, length);
    const uint32_t pnts = r.U32(), edges = r.U32(), areas = r.U32();
    r.Skip(12);
    float box[6];
    for (float& f : box) f = r.F32();
    const vct3 ref = GetVct(r);
    const uint32_t owner = r.U32();
    const uint32_t reserved = r.U32();
    const uint64_t need = kHead + kPointBytes * uint64_t(pnts) + kEdgeBytes * uint64_t(edges) + kAreaBytes * uint64_t(areas);
    if (owner != 1 || need > length) return 0;
    kvsnapobjtyp* s = kvNew<kvsnapobjtyp>();
    if (!s) return 0;
    s->pnts = NewRecords<kvsnappnttyp>(pnts);
    s->edges = NewRecords<kvsnapedgetyp>(edges);
    s->areas = NewRecords<kvsnapareatyp>(areas);
    s->pntCnt = s->pnts ? pnts : 0;
    s->edgeCnt = s->edges ? edges : 0;
    s->areaCnt = s->areas ? areas : 0;
    if (s->pntCnt != pnts || s->edgeCnt != edges || s->areaCnt != areas) {
        kvSnapFreeGotSnapObj(&s);
        return 0;
    }
    std::memcpy(s->box, box, sizeof box);
    s->ref = ref;
    s->reserved = reserved;
    for (uint32_t i = 0; i < pnts; ++i) {
        kvsnappnttyp& p = s->pnts[i];
        p.p = GetVct(r);
        p.flags = r.U32();
        p.dir1 = GetVct(r);
        p.dir2 = GetVct(r);
        p.isA = r.U32(); p.snapsOn = r.U32(); p.prefered = r.U32();
    }
    for (uint32_t i = 0; i < edges; ++i) {
        kvsnapedgetyp& e = s->edges[i];
        e.p1 = GetVct(r);
        e.p2 = GetVct(r);
        e.flags = r.U32();
        e.dir = GetVct(r);
        e.isA = r.U32(); e.snapsOn = r.U32(); e.prefered = r.U32();
    }
    for (uint32_t i = 0; i < areas; ++i) {
        kvsnapareatyp& a = s->areas[i];
        for (vct3& c : a.p) c = GetVct(r);
        a.flags = r.U32();
        a.isA = r.U32(); a.snapsOn = r.U32(); a.prefered = r.U32();
    }
    kvSnapFreeGotSnapObj(out);
    *out = s;
    return 1;
}

OVVISU_API int kvAddSnapObjChunk(const char* path, const kvsnapobjtyp* snap) {
    if (!snap) return 1;
    Out o;
    EncodeImage(*snap, o);
    return KVOAddChunk(path, kvoChunkSnap, uint32_t(o.Size()), o.Data().data());
}

OVVISU_API int kvTransformSnapObj(const kvsnapobjtyp* snap, kvsnapobjtyp* copy, const kvmat44 m) {
    if (!snap || !copy) return 0;
    kvmat44 w, inv;
    if (kv::IsUnitMarker(m)) kv::SetIdentity(w); else kv::CopyMat(m, w);
    if (!kv::InvertFull(w, inv)) kv::SetIdentity(inv);
    for (uint32_t i = 0; i < copy->pntCnt; ++i) {
        MCtoWC(&snap->pnts[i].p, &copy->pnts[i].p, w);
        copy->pnts[i].dir1 = DirUnder(snap->pnts[i].dir1, inv);
        copy->pnts[i].dir2 = DirUnder(snap->pnts[i].dir2, inv);
    }
    for (uint32_t i = 0; i < copy->edgeCnt; ++i) {
        MCtoWC(&snap->edges[i].p1, &copy->edges[i].p1, w);
        MCtoWC(&snap->edges[i].p2, &copy->edges[i].p2, w);
        copy->edges[i].dir = DirUnder(snap->edges[i].dir, inv);
    }
    for (uint32_t i = 0; i < copy->areaCnt; ++i)
        for (int k = 0; k < 4; ++k) MCtoWC(&snap->areas[i].p[k], &copy->areas[i].p[k], w);
    MCtoWC(&snap->ref, &copy->ref, w);
    const kvbox3typ box{snap->box[0], snap->box[1], snap->box[2], snap->box[3], snap->box[4], snap->box[5]};
    kvbox3typ wb;
    MCtoWCBBox(&box, &wb, w);
    const float out[6] = {wb.minx, wb.miny, wb.minz, wb.maxx, wb.maxy, wb.maxz};
    std::memcpy(copy->box, out, sizeof out);
    return 1;
}
