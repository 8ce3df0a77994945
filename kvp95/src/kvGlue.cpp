// Gluing objects: window, stair and roof parts built one by one, each with its own placement,
// become one object in common coordinates.
#include "kvglue.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kvcore.h"
#include "kvjoin.h"

namespace kvglue {
const float* MatrixOf(const float* matrices, uint32_t k) {
    static const float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    return matrices ? matrices + 16 * k : kIdentity;
}

const float (*AsMat(const float* m))[4] { return reinterpret_cast<const float(*)[4]>(m); }

struct Plan {
    kvjoin::Counts total;
    int32_t nameBytes = 0;  // merged texture-name block
    std::string subNames;
};

// Totals of the non-null objects; false past the limits (unless unlimited).
bool Count(kvobjtyp* const* objs, uint32_t count, bool limited, Plan& p) {
    bool anyNames = false;
    for (uint32_t k = 0; k < count; ++k)
        if (objs[k] && objs[k]->subObjNames && objs[k]->subObjNamesLen) anyNames = true;
    int32_t names = 0;
    for (uint32_t k = 0; k < count; ++k) {
        const kvobjtyp* o = objs[k];
        if (!o) continue;
        kvjoin::CountIn(o, p.total);
        if (o->texNames) names += kvNameListLength(o->texNames) - 1;
        if (anyNames) p.subNames += kvjoin::FirstEntries(o);
    }
    p.nameBytes = names ? names + 1 : 0;
    return !limited || (p.total.mats <= kvjoin::kMaxJoined && p.total.texs <= kvjoin::kMaxJoined);
}

// Sub-object boxes into the object's box; sub-object names attached when any object had some.
void Finish(kvobjtyp* j, const Plan& p) {
    j->bmin = {1e20f, 1e20f, 1e20f};
    j->bmax = {-1e20f, -1e20f, -1e20f};
    for (uint32_t s = 0; s < j->subObjCnt; ++s) {
        const float* b = j->subObjs[s].box;
        j->bmin = {std::min(j->bmin.x, b[0]), std::min(j->bmin.y, b[1]), std::min(j->bmin.z, b[2])};
        j->bmax = {std::max(j->bmax.x, b[3]), std::max(j->bmax.y, b[4]), std::max(j->bmax.z, b[5])};
    }
    if (!p.subNames.empty()) {
        j->subObjNames = static_cast<char*>(std::malloc(p.subNames.size()));
        if (j->subObjNames) {
            std::memcpy(j->subObjNames, p.subNames.data(), p.subNames.size());
            j->subObjNamesLen = static_cast<uint32_t>(p.subNames.size());
        }
    }
    ConnectToObjList(j);
}

// The common part of the three forms: every object appended with its matrix.
kvobjtyp* Glue(kvobjtyp* const* objs, const float* matrices, uint32_t count, bool ownMats, const Plan& p,
               const kvjoin::Counts& alloc) {
    kvobjtyp* j = kvjoin::Alloc(alloc);
    if (!j) return nullptr;
    kvjoin::Counts base;
    char* names = j->texNames;
    for (uint32_t k = 0; k < count; ++k) {
        const kvobjtyp* o = objs[k];
        if (!o) continue;
        kvjoin::Append(o, AsMat(MatrixOf(matrices, k)), nullptr, ownMats, j, base);
        if (ownMats && names && o->texNames) {
            const int32_t n = kvNameListLength(o->texNames) - 1;
            std::memcpy(names, o->texNames, static_cast<size_t>(n));
            names += n;
        }
    }
    if (names) *names = 0;
    Finish(j, p);
    return j;
}

// Equal materials kept once and names equal but for case kept once; faces and materials follow.
void Compact(kvobjtyp* j) {
    // Names first: materials naming the same texture must compare equal afterwards.
    std::vector<std::string> names, kept;
    for (const char* at = j->texNames; at && *at; at += std::strlen(at) + 1) names.emplace_back(at);
    auto lower = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::vector<int32_t> nameMap(names.size());
    for (size_t n = 0; n < names.size(); ++n) {
        size_t k = 0;
        while (k < kept.size() && lower(kept[k]) != lower(names[n])) ++k;
        if (k == kept.size()) kept.push_back(names[n]);
        nameMap[n] = static_cast<int32_t>(k);
    }
    auto remap = [&](int32_t t) { return t >= 0 && static_cast<size_t>(t) < nameMap.size() ? nameMap[t] : t; };
    for (uint32_t m = 0; m < j->matCnt; ++m)
        if (j->mats[m].Bits & kMatTextured) j->mats[m].texIndex = remap(j->mats[m].texIndex);
    std::vector<uint32_t> matMap(j->matCnt);
    uint32_t mats = 0;
    for (uint32_t m = 0; m < j->matCnt; ++m) {
        uint32_t same = mats;
        for (uint32_t k = 0; k < mats; ++k)
            if (std::memcmp(&j->mats[k], &j->mats[m], sizeof(matTyp)) == 0) { same = k; break; }
        if (same == mats) j->mats[mats++] = j->mats[m];
        matMap[m] = same;
    }
    for (uint32_t f = 0; f < j->areaCnt; ++f) {
        j->areas[f].matIndex = static_cast<uint16_t>(matMap[j->areas[f].matIndex]);
        j->areas[f].texIndex = static_cast<int16_t>(remap(j->areas[f].texIndex));
    }
    j->matCnt = mats;
    char* at = j->texNames;
    for (const std::string& n : kept) {
        std::memcpy(at, n.c_str(), n.size() + 1);
        at += n.size() + 1;
    }
    if (at) *at = 0;
    j->texCnt = static_cast<uint32_t>(kept.size());
}

int GlueOwn(kvobjtyp* const* objs, const float* matrices, uint32_t count, kvobjtyp** out, int32_t* nameLength,
            bool compact) {
    if (!out || !objs) return 0;
    *out = nullptr;
    Plan p;
    if (!Count(objs, count, true, p)) return 0;
    kvjoin::Counts alloc = p.total;
    alloc.texBytes = static_cast<size_t>(p.nameBytes);
    kvobjtyp* j = Glue(objs, matrices, count, true, p, alloc);
    if (!j) return 0;
    if (compact) Compact(j);
    if (nameLength) *nameLength = compact ? kvNameListLength(j->texNames) : p.nameBytes;
    *out = j;
    return 1;
}
}  // namespace kvglue

OVVISU_API int GlueObjsToObj(kvobjtyp* const* objects, const float* matrices, uint32_t count, kvobjtyp** out,
                             int32_t* nameBlockLength) {
    return kvglue::GlueOwn(objects, matrices, count, out, nameBlockLength, false);
}

OVVISU_API int GlueObjsToObj3(kvobjtyp* const* objects, const float* matrices, uint32_t count, kvobjtyp** out,
                              int32_t* nameBlockLength) {
    return kvglue::GlueOwn(objects, matrices, count, out, nameBlockLength, true);
}

OVVISU_API int GlueObjsToObj2(kvobjtyp* const* objects, const float* matrices, uint32_t count, const matTyp* materials,
                              int32_t materialCount, int32_t textureNameCount, const char* textureNames,
                              kvobjtyp** out) {
    using namespace kvglue;
    if (!out || !objects || materialCount < 0 || (materialCount && !materials)) return 0;
    *out = nullptr;
    Plan p;
    Count(objects, count, false, p);
    kvjoin::Counts alloc = p.total;
    alloc.mats = static_cast<uint32_t>(materialCount);
    alloc.texs = textureNameCount > 0 && textureNames ? static_cast<uint32_t>(textureNameCount) : 0;
    alloc.texBytes = alloc.texs ? static_cast<size_t>(kvNameListLength(textureNames)) : 0;
    kvobjtyp* j = Glue(objects, matrices, count, false, p, alloc);
    if (!j) return 0;
    if (materialCount) std::memcpy(j->mats, materials, sizeof(matTyp) * static_cast<size_t>(materialCount));
    if (alloc.texs) std::memcpy(j->texNames, textureNames, alloc.texBytes);
    *out = j;
    return 1;
}

OVVISU_API int kvFileFaceFlags(int32_t flags, int32_t withTextures, int16_t* out) {
    if (!out) return 0;
    const int32_t kept = 0x1 | 0x2 | 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x800 | (withTextures ? 0x4 | 0x10 | 0x400 : 0);
    *out = static_cast<int16_t>(flags & kept);
    return 1;
}

OVVISU_API int32_t kvNameListLength(const char* block) {
    if (!block) return 1;
    const char* at = block;
    while (*at) at += std::strlen(at) + 1;
    return static_cast<int32_t>(at - block) + 1;
}
