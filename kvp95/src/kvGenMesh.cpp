// Objects from free meshes: the used materials and texture names are gathered, the points no
// face uses dropped, and the engine object made usable like any other.
#include "kvgenobj.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "OvVisu.h"
#include "kvcore.h"
#include "kvgentables.h"
#include "kvobjcodec.h"


namespace kvgen {

matTyp DefaultMaterial() {
    matTyp m{};
    m.diffuse[0] = m.diffuse[1] = m.diffuse[2] = 0.7f;
    m.specular[0] = m.specular[1] = m.specular[2] = 1;
    m.ka = 0.2f;
    m.kd = 0.7f;
    m.ks = 0.1f;
    m.Oe = 10;
    m.texIndex = -1;
    return m;
}

void Tables::Init(uint32_t count, const matTyp* m, const char* list) {
    if (count == 0) mats.assign(1, DefaultMaterial());
    else mats.assign(m, m + count);
    entries.assign(mats.size(), MatEntry{});
    haveNames = list != nullptr;
    for (const char* at = list; at && *at; at += std::strlen(at) + 1) names.emplace_back(at);
    nameIndex.assign(names.size(), -1);
}

void Tables::Assign(uint32_t nameLimit, bool allUsed) {
    int32_t next = 0;
    if (allUsed)
        for (MatEntry& e : entries) e.used = true;
    for (size_t i = 0; i < mats.size(); ++i) {
        MatEntry& e = entries[i];
        if (!e.used) continue;
        e.index = next++;
        alpha = alpha || mats[i].alpha != 0;
        e.bits = mats[i].Bits & 0x10;
        const bool textured = (mats[i].Bits & kMatTextured) && mats[i].texIndex >= 0 &&
                              static_cast<uint32_t>(mats[i].texIndex) < nameLimit;
        if (!textured) continue;
        e.bits |= mats[i].Bits & (0x02 | 0x20);
        e.name = mats[i].texIndex;
        if (haveNames) nameIndex[mats[i].texIndex] = 0;
    }
    if (!haveNames) {
        for (size_t i = 0; i < mats.size(); ++i)
            if (entries[i].name >= 0) nameCount = std::max(nameCount, entries[i].name + 1);
        return;
    }
    for (int32_t& n : nameIndex)
        if (n == 0 || allUsed) n = nameCount++;
    for (MatEntry& e : entries)
        if (e.name >= 0) e.name = nameIndex[e.name];
    for (size_t i = 0; i < names.size(); ++i)
        if (nameIndex[i] >= 0) nameBytes += names[i].size() + 1;
    if (nameCount) ++nameBytes;
}

int32_t Tables::UsedCount() const {
    int32_t n = 0;
    for (const MatEntry& e : entries) n += e.used;
    return n;
}

void Tables::Fill(kvobjtyp* o) const {
    for (size_t i = 0; i < mats.size(); ++i) {
        const MatEntry& e = entries[i];
        if (!e.used) continue;
        matTyp& m = o->mats[e.index];
        m = mats[i];
        m.texIndex = e.name;
        if (e.name < 0) m.Bits &= ~(0x01u | 0x02u | 0x08u | 0x20u);
        kvMatDeriveSpecular(m.Oe, &m.e1, &m.e2, &m.e3);
    }
    char* at = o->texNames;
    for (size_t i = 0; at && i < names.size(); ++i) {
        if (nameIndex[i] < 0) continue;
        for (char c : names[i]) *at++ = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        *at++ = 0;
    }
    if (at) *at = 0;
}

uint16_t Tables::FaceBits(uint32_t m) const {
    const MatEntry& e = entries[Clamp(m)];
    uint16_t f = e.name >= 0 ? kAreaTextured : 0;
    if (e.bits & 0x02) f |= kAreaMatBit02;
    if (e.bits & 0x20) f |= kAreaMatBit20;
    if (e.bits & 0x10) f |= kAreaTwoSided;
    return f;
}

}  // namespace kvgen

OVVISU_API int kvGenMeshObj(uint32_t pointCount, uint32_t faceCount, const KV_MESH_VTX_TYP* points,
                            const KV_MESH_AREA_TYP* faces, uint16_t materialCount, const matTyp* materials,
                            const char* textureNames, kvobjtyp** object, kv_slap_info_typ* info) {
    if (object) *object = nullptr;
    if (!object || !points || !faces || !info || (materialCount && !materials) || !pointCount || !faceCount)
        return 0;
    std::vector<int32_t> renumber(pointCount, -1);
    for (uint32_t f = 0; f < faceCount; ++f) {
        const int corners = (faces[f].flags & kvMeshQuad) ? 4 : 3;
        for (int k = 0; k < corners; ++k) {
            if (faces[f].p[k] >= pointCount) return 0;
            renumber[faces[f].p[k]] = 0;
        }
    }
    uint32_t kept = 0;
    for (int32_t& r : renumber)
        if (r == 0) r = static_cast<int32_t>(kept++);
    kvgen::Tables t;
    t.Init(materialCount, materials, textureNames);
    for (uint32_t f = 0; f < faceCount; ++f) t.Use(faces[f].material);
    t.Assign(textureNames ? static_cast<uint32_t>(t.names.size()) : 1000000u, false);
    const int32_t usedMats = t.UsedCount();
    kvo::ObjBlockCounts c;
    c.subs = 1;
    c.pnts = kept;
    c.faces = faceCount;
    c.mats = static_cast<uint32_t>(usedMats);
    c.texs = static_cast<uint32_t>(t.nameCount);
    c.texBytes = t.nameBytes;
    kvobjtyp* o = kvo::AllocObjBlock(c);
    if (!o) return 0;
    for (uint32_t i = 0; i < pointCount; ++i) {
        if (renumber[i] < 0) continue;
        kvpnttyp& p = o->pnts[renumber[i]];
        p.p = {points[i].x, points[i].y, points[i].z};
        p.u = p.u0 = points[i].u;
        p.v = p.v0 = points[i].v;
    }
    bool marked = false;
    for (uint32_t f = 0; f < faceCount; ++f) {
        const KV_MESH_AREA_TYP& in = faces[f];
        kvareatyp& a = o->areas[f];
        const bool quad = (in.flags & kvMeshQuad) != 0;
        for (int k = 0; k < 4; ++k) a.p[k] = static_cast<uint32_t>(renumber[in.p[k < 3 || quad ? k : 2]]);
        for (int k = 0; k < 4; ++k) a.nb[k] = f;
        const kvgen::MatEntry& e = t.entries[t.Clamp(in.material)];
        a.matIndex = static_cast<uint16_t>(e.index);
        a.texIndex = static_cast<int16_t>(e.name);
        a.tag = in.value;
        a.flags = static_cast<uint16_t>((quad ? kAreaQuad : 0) | ((in.flags & kvMeshMarked) ? kAreaMarked : 0) |
                                        t.FaceBits(in.material));
        marked = marked || (in.flags & kvMeshMarked);
    }
    kvsubobjtyp& s = o->subObjs[0];
    s.pntCnt = kept;
    s.areaCnt = faceCount;
    s.pnts = o->pnts;
    s.areas = o->areas;
    if (marked) {
        o->flags |= 0x1;
        s.flags |= kSubMarkedFaces;
    }
    t.Fill(o);
    ConnectToObjList(o);
    uint32_t size = 0;
    if (!kvMakeUsableObj(&o, &size, 0, 40, 0, 0, 0, 0, nullptr, 0, nullptr, 0)) {
        kvDelObj(&o);
        return 0;
    }
    std::memset(info, 0, sizeof *info);
    info->bmin[0] = o->bmin.x; info->bmin[1] = o->bmin.y; info->bmin[2] = o->bmin.z;
    info->bmax[0] = o->bmax.x; info->bmax[1] = o->bmax.y; info->bmax[2] = o->bmax.z;
    info->faceCount = static_cast<int32_t>(o->areaCnt);
    info->texNameBytes = static_cast<int32_t>(t.nameBytes);
    info->size = static_cast<int32_t>(size);
    info->flags = (t.nameBytes ? kvInfoTexNames : 0) | (t.alpha ? kvInfoAlpha : 0);
    *object = o;
    return 1;
}
