// Writing an instance as an object file: the write matrix (world matrix, optional centring,
// half turn about z), texture-name records with optional merging of equal names, the header
// and geometry section, then the names, sub-object kind and URL chunks.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kverror.h"
#include "kvobjcodec.h"
#include "kvpicture.h"
#include "kvtexture.h"

using kvo::ByteSum;
using kvo::EncodeGeo;
using kvo::EncodeHeader;
using kvo::FileCloser;
using kvo::FileHeader;
using kvo::GeoCounts;
using kvo::GeoSource;
using kvo::MagicField;
using kvo::Out;
using kvo::PutShortString;
using kvo::SourceCounts;
using kvo::TexBlockNames;
using kvo::kHeaderBytes;
using kvo::kNameWidth;
using kvo::kNarrowLimit;
using kvo::kvMakeStdMiniDib;

namespace {

constexpr uint32_t kPreviewBytes = 8246;

// The write matrix W and the centre it moved to the origin.
void WriteMatrix(kviobjtyp* iobj, vct3* centre, kvmat44 w) {
    kvmat44 pos;
    if (kv::IsUnitMarker(iobj->pos)) kv::SetIdentity(pos); else kv::CopyMat(iobj->pos, pos);
    kv::CopyMat(pos, w);
    if (centre) {
        const kvobjtyp* o = iobj->obj;
        const kvbox3typ box{o->bmin.x, o->bmin.y, o->bmin.z, o->bmax.x, o->bmax.y, o->bmax.z};
        kvbox3typ wb;
        MCtoWCBBox(&box, &wb, pos);
        *centre = {(wb.minx + wb.maxx) / 2, (wb.miny + wb.maxy) / 2, (wb.minz + wb.maxz) / 2};
        kvmat44 t, r;
        GetTransMat(-centre->x, -centre->y, -centre->z, t);
        MulMat44(w, t, r);
        kv::CopyMat(r, w);
    }
    kvmat44 turn, r;
    kv::SetIdentity(turn);
    turn[0][0] = turn[1][1] = -1;
    MulMat44(w, turn, r);
    kv::CopyMat(r, w);
}

void TransformGeometry(const kvobjtyp* o, const kvmat44 w, GeoSource& s) {
    kvmat44 inv;
    if (!kv::InvertFull(w, inv)) kv::SetIdentity(inv);
    s.pos.resize(o->pntCnt);
    for (uint32_t i = 0; i < o->pntCnt; ++i) MCtoWC(&o->pnts[i].p, &s.pos[i], w);
    s.vnorm.resize(o->vnormCnt);
    for (uint32_t i = 0; i < o->vnormCnt; ++i) s.vnorm[i] = kv::NormalUnder(o->vnorms[i].n, inv);
    s.fnorm.resize(o->fnormCnt);
    for (uint32_t i = 0; i < o->fnormCnt; ++i) s.fnorm[i] = kv::NormalUnder(o->fnorms[i].n, inv);
    s.lampPos.resize(o->lampCnt);
    for (uint32_t i = 0; i < o->lampCnt; ++i) MCtoWC(&o->lamps[i].pos, &s.lampPos[i], w);
    s.subBox.resize(o->subObjCnt);
    for (uint32_t i = 0; i < o->subObjCnt; ++i) {
        const float* b = o->subObjs[i].box;
        const kvbox3typ box{b[0], b[1], b[2], b[3], b[4], b[5]};
        MCtoWCBBox(&box, &s.subBox[i], w);
    }
}

// Texture slot names: the caller's table, else the logical name of the instance's texture in
// the slot, else its file name; a slot without a texture keeps the object's stored name.
std::vector<std::string> SlotNamesObjFileWrite(const kviobjtyp* iobj, const kvobjproptyp* props) {
    const kvobjtyp* o = iobj->obj;
    std::vector<std::string> names(o->texCnt);
    if (props && props->texNames) {
        for (uint32_t i = 0; i < o->texCnt; ++i)
            if (props->texNames[i]) names[i] = props->texNames[i];
    } else {
        names = TexBlockNames(o);
        names.resize(o->texCnt);
        for (uint32_t i = 0; i < o->texCnt && iobj->texs; ++i) {
            kvtextyp* tex = iobj->texs[i];
            if (!tex) continue;
            char* logical = nullptr;
            char* file = nullptr;
            kvGetTexInfo2(tex, nullptr, &logical, nullptr);
            if (logical && *logical) { names[i] = logical; continue; }
            float colour[3];
            uint32_t size = 0;
            GetTexInfo(tex, colour, &size, &file);
            if (file && *file) names[i] = file;
        }
    }
    for (auto& n : names)
        if (n == " ") n.clear();
    return names;
}

bool SameNameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Texture-name records and the slot-to-record map; returns the texture-name block size.
uint32_t PlanTextures(const std::vector<std::string>& names, bool merge, GeoSource& s) {
    s.texRecs.clear();
    s.texMap.assign(names.size(), 0);
    int blank = -1;
    for (size_t i = 0; i < names.size(); ++i) {
        if (!merge) {
            s.texMap[i] = uint32_t(s.texRecs.size());
            s.texRecs.push_back(names[i].empty() ? " " : names[i]);
            continue;
        }
        if (names[i].empty()) {
            if (blank < 0) { blank = int(s.texRecs.size()); s.texRecs.push_back(" "); }
            s.texMap[i] = uint32_t(blank);
            continue;
        }
        size_t k = 0;
        while (k < s.texRecs.size() && (int(k) == blank || !SameNameNoCase(s.texRecs[k], names[i]))) ++k;
        if (k == s.texRecs.size()) s.texRecs.push_back(names[i]);
        s.texMap[i] = uint32_t(k);
    }
    uint32_t bytes = 1;
    for (const auto& r : s.texRecs) bytes += uint32_t(r.size()) + 2;
    return bytes;
}

std::vector<matTyp> InstanceMaterials(const kviobjtyp* iobj) {
    const kvobjtyp* o = iobj->obj;
    std::vector<matTyp> mats(o->matCnt);
    for (uint32_t i = 0; i < o->matCnt; ++i) {
        if (iobj->pmats) kvMatFromPrepared(&iobj->pmats[i], &mats[i]);
        else mats[i] = o->mats[i];
    }
    return mats;
}

std::vector<uint8_t> NamesChunk(uint32_t count, const char* const* names) {
    std::vector<uint8_t> c;
    for (uint32_t i = 0; i < count; ++i) {
        if (names[i]) {
            c.push_back('X');
            c.push_back('X');
            c.insert(c.end(), names[i], names[i] + std::strlen(names[i]));
        }
        c.push_back(1);
        c.push_back(0);
    }
    return c;
}

std::vector<uint8_t> SubKindsChunk(const kvobjtyp* o) {
    Out out;
    for (uint32_t i = 0; i < o->subObjCnt; ++i) {
        const uint32_t f = o->subObjs[i].flags;
        if (!(f & (0x080 | 0x100 | 0x200 | 0x400))) continue;
        const uint32_t code = (f & 0x100) ? 0x5000 : (f & 0x080) ? 0x3000 : (f & 0x200) ? 0x6000 : 0xA000;
        out.U32(i);
        out.U32(code);
    }
    return out.Data();
}

// The object's own snap object (not one made automatically) in the file's frame.
void AddSnapChunk(const char* path, const kvobjtyp* o, const kvmat44 w) {
    if (!o->snapObj || (o->flags & 0x02)) return;
    kvsnapobjtyp* copy = nullptr;
    if (!kvSnapCopySnapObj(&copy, o->snapObj)) return;
    kvTransformSnapObj(o->snapObj, copy, w);
    kvAddSnapObjChunk(path, copy);
    kvSnapFreeGotSnapObj(&copy);
}

void AddChunks(const char* path, const kvobjtyp* o, uint32_t nameCnt, const char* const* names,
               const kvmat44 w) {
    if (nameCnt && names) {
        if (nameCnt == o->subObjCnt) {
            const std::vector<uint8_t> c = NamesChunk(nameCnt, names);
            KVOAddChunk(path, kvoChunkNames, uint32_t(c.size()), c.data());
        }
    } else if (o->subObjNames && o->subObjNamesLen) {
        KVOAddChunk(path, kvoChunkNames, o->subObjNamesLen, o->subObjNames);
    }
    const std::vector<uint8_t> kinds = SubKindsChunk(o);
    if (!kinds.empty()) KVOAddChunk(path, kvoChunkSubKinds, uint32_t(kinds.size()), kinds.data());
    if (o->urls && o->urlsLen) KVOAddChunk(path, kvoChunkUrls, o->urlsLen, o->urls);
    AddSnapChunk(path, o, w);
}

uint32_t PropertyFlags(const kvobjproptyp* props) {
    if (!props) return kvoLampsOn | kvoCanFall | kvoFallsByDefault;
    uint32_t f = 0;
    if (props->lampsOn) f |= kvoLampsOn;
    if (props->canFall) f |= kvoCanFall;
    if (props->fallsUp) f |= kvoFallsUp;
    if (props->fallsByDefault) f |= kvoFallsByDefault;
    if (props->swapped) f |= kvoSwapped;
    return f;
}

// The preview picture after the geometry, when one could be rendered.
void AppendPreview(Out& file, kviobjtyp* iobj, FileHeader& h) {
    std::vector<uint8_t> pic(kPreviewBytes);
    if (!kvMakeStdMiniDib(iobj, pic.data())) return;
    h.prev[0] = uint32_t(file.Size());
    h.prev[1] = kPreviewBytes;
    h.prev[2] = ByteSum(pic.data(), pic.size());
    file.Bytes(pic.data(), pic.size());
}

// The outline block after the geometry: polygon count, point count, point counts, points.
void AppendOutline(Out& file, kvobjtyp* o, const kvmat44 w, FileHeader& h) {
    uint32_t pnts = 0, polys = 0;
    float* xy = nullptr;
    uint16_t* counts = nullptr;
    if (!kvGet2DPols(o, w, &pnts, &polys, &xy, &counts) || !pnts) return;
    const size_t at = file.Size();
    file.U32(polys);
    file.U32(pnts);
    for (uint32_t k = 0; k < polys; ++k) file.U16(counts[k]);
    for (uint32_t k = 0; k < 2 * pnts; ++k) file.F32(xy[k]);
    kvFreeGot2DPols(&xy, &counts);
    h.outl[0] = uint32_t(at);
    h.outl[1] = uint32_t(file.Size() - at);
    h.outl[2] = ByteSum(file.Data().data() + at, h.outl[1]);
}

bool AnyTransparent(const std::vector<matTyp>& mats) {
    for (const auto& m : mats)
        if (m.alpha != 0.0f) return true;
    return false;
}

}  // namespace

OVVISU_API int kvWriteIObj(int mergeTex, const char* path, kviobjtyp* iobj,
                           const kvobjproptyp* props, vct3* centre, uint32_t nameCnt,
                           const char* const* names) {
    return kvo::Guarded([&]() -> int {
        if (!path || !iobj || !iobj->obj || !iobj->obj->areaCnt) return 0;
        const kvobjtyp* o = iobj->obj;
        GeoSource s;
        s.obj = o;
        s.mats = InstanceMaterials(iobj);
        kvmat44 w;
        WriteMatrix(iobj, centre, w);
        if (centre) iobj->flags |= kIObjMoved;
        TransformGeometry(o, w, s);
        const uint32_t texBytes = PlanTextures(SlotNamesObjFileWrite(iobj, props), mergeTex != 0, s);

        FileHeader h{};
        const GeoCounts c = SourceCounts(s);
        MagicField((c.pnts > kNarrowLimit || c.faces > kNarrowLimit) ? "OVO V1.1" : "OVO V1.0", h.magic);
        h.flags = PropertyFlags(props) | (o->lampCnt ? kvoHasLights : 0) |
                  (s.texRecs.empty() ? 0 : kvoHasTextures) | (AnyTransparent(s.mats) ? kvoTransparent : 0);
        const kvbox3typ box{o->bmin.x, o->bmin.y, o->bmin.z, o->bmax.x, o->bmax.y, o->bmax.z};
        kvbox3typ wb;
        MCtoWCBBox(&box, &wb, w);
        h.ext[0] = wb.maxx - wb.minx;
        h.ext[1] = wb.maxy - wb.miny;
        h.ext[2] = wb.maxz - wb.minz;
        h.height = props ? props->height : 0.0f;
        h.faceCnt = o->areaCnt;
        h.texNameBytes = texBytes;
        Out nameField;
        if (!PutShortString(nameField, props && props->name ? props->name : path, kNameWidth)) return 0;
        std::memcpy(h.name, nameField.Data().data(), kNameWidth);

        Out file;
        file.Zero(kHeaderBytes);
        if (!EncodeGeo(file, s)) return 0;
        const uint32_t geoLen = uint32_t(file.Size() - kHeaderBytes);
        h.geo[0] = kHeaderBytes;
        h.geo[1] = geoLen;
        h.geo[2] = ByteSum(file.Data().data() + kHeaderBytes, geoLen);
        AppendPreview(file, iobj, h);
        AppendOutline(file, iobj->obj, w, h);
        h.fileLen = uint32_t(file.Size());
        EncodeHeader(h, file.Data().data());
        {
            FileCloser fc{std::fopen(path, "wb")};
            if (!fc.f) {
                kvReportMessage("Error opening file %s for writing", path);
                return 0;
            }
            if (std::fwrite(file.Data().data(), 1, kHeaderBytes, fc.f) != kHeaderBytes) {
                kvReportMessage("Error writing to file %s", path);
                return 0;
            }
            const size_t rest = file.Size() - kHeaderBytes;
            if (std::fwrite(file.Data().data() + kHeaderBytes, 1, rest, fc.f) != rest) return 0;
        }
        iobj->flags |= kIObjMoved;
        AddChunks(path, o, nameCnt, names, w);
        return 1;
    });
}

OVVISU_API int kvWriteIObjWithAnim(int mergeTex, const char* path, kviobjtyp* iobj,
                                  uint32_t groupCnt, const kvsubanimtyp* groups,
                                  const kvobjproptyp* props, vct3* centre, float frameRate,
                                  uint32_t nameCnt, const char* const* names) {
    if (!kvWriteIObj(mergeTex, path, iobj, props, centre, nameCnt, names)) return 0;
    const float offset[3] = {centre ? centre->x : 0.0f, centre ? centre->y : 0.0f, centre ? centre->z : 0.0f};
    return kvWriteIObjAnimChunks(path, iobj, groupCnt, groups, offset, frameRate);
}
