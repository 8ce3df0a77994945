// Materials of objects and instances, per-instance textures, sub-object names and URLs, and
// the highlighted sub-object.
#include <cstdlib>
#include <cstring>

#include "kvcore.h"

OVVISU_API int KVOFreeGotString(char** text);
OVVISU_API int KVOGetStringFromStringChunk(const void* chunk, uint32_t size, const char* lang,
                                           int fallback, uint32_t n, char** out);
OVVISU_API int KVOSetStringToStringChunk(void** chunk, uint32_t* size, const char* text,
                                         uint32_t n, const char* lang, uint32_t entries);

namespace {
constexpr uint32_t kFaceBitsFromMat = kAreaMatBit02 | kAreaMatBit20 | kAreaTwoSided;

uint16_t FaceFlagsOf(uint32_t bits) {
    uint16_t f = 0;
    if (bits & kMatFaceFlag10) f |= kAreaMatBit02;
    if (bits & kMatFaceFlag400) f |= kAreaMatBit20;
    if (bits & kMatTwoSided) f |= kAreaTwoSided;
    return f;
}

void SetFaceFlagsOfMat(kvobjtyp* obj, uint32_t n, uint32_t bits) {
    const uint16_t f = FaceFlagsOf(bits);
    for (uint32_t i = 0; i < obj->areaCnt; ++i) {
        kvareatyp& a = obj->areas[i];
        if (a.matIndex != n) continue;
        a.flags = static_cast<uint16_t>((a.flags & ~kFaceBitsFromMat) | f);
    }
}

// The Bits rule: with the marker an explicit update of the face-affecting bits (the
// textured bit stays the old one; an untextured material loses 0x02 and 0x20); without it
// the new material takes the old face-affecting bits. Returns the adjusted Bits.
uint32_t ApplyBitsRule(kvobjtyp* obj, uint32_t n, uint32_t oldBits, uint32_t newBits) {
    constexpr uint32_t kKept = kMatTextured | kMatFaceFlag10 | kMatFaceFlag400 | kMatTwoSided;
    if ((newBits & 0xFFFF0000u) == kMatBitsMarker) {
        uint32_t b = (newBits & ~kMatTextured) | (oldBits & kMatTextured);
        if (!(oldBits & kMatTextured)) b &= ~(kMatFaceFlag10 | kMatFaceFlag400);
        SetFaceFlagsOfMat(obj, n, b);
        return b;
    }
    return (newBits & ~kKept) | (oldBits & kKept);
}

void RefreshIObjMats(kviobjtyp* iobj) {
    ShadeMaterialsDerive(iobj->obj->matCnt, iobj->texs, iobj->obj->texCnt, iobj->pmats);
}
}  // namespace

OVVISU_API int kvGetObjMCnt(kvobjtyp* obj, uint32_t* count) {
    if (!obj || !count) return 0;
    *count = obj->matCnt;
    return 1;
}

OVVISU_API int kvGetObjMat(kvobjtyp* obj, uint32_t n, matTyp* out) {
    if (!obj || !out || n >= obj->matCnt) return 0;
    *out = obj->mats[n];
    return 1;
}

OVVISU_API int kvSetObjMat(matTyp* m, kvobjtyp* obj, uint32_t n, matTyp* old) {
    if (!m || !obj || n >= obj->matCnt) return 0;
    matTyp& stored = obj->mats[n];
    const int32_t tex = stored.texIndex;
    if (old) *old = stored;
    m->Bits = ApplyBitsRule(obj, n, stored.Bits, m->Bits);
    stored = *m;
    stored.texIndex = tex;
    for (kviobjtyp* i = obj->firstIObj; i; i = i->next) {
        std::free(i->pmats);
        i->pmats = nullptr;
        ShadeMaterialsBuild(obj->matCnt, i->texs, obj->texCnt, obj->mats, &i->pmats);
    }
    return 1;
}

OVVISU_API int kvSetObjInds(kvobjtyp* obj, const matTyp* m, uint16_t matIndex, int16_t texIndex) {
    if (!obj || !m) return 0;
    const uint16_t f = FaceFlagsOf(m->Bits);
    for (uint32_t i = 0; i < obj->areaCnt; ++i) {
        kvareatyp& a = obj->areas[i];
        a.matIndex = matIndex;
        a.texIndex = texIndex;
        a.flags = static_cast<uint16_t>((a.flags & ~kFaceBitsFromMat) | f);
    }
    return 1;
}

OVVISU_API int kvGetSubObCnt(kvobjtyp* obj, uint32_t* count) {
    if (!obj || !count) return 0;
    *count = obj->subObjCnt;
    return 1;
}

OVVISU_API int kvGetSubObName(kvobjtyp* obj, uint32_t n, const char* lang, char** out) {
    if (!out) return 0;
    *out = nullptr;
    if (!obj || n >= obj->subObjCnt) return 0;
    if (!obj->subObjNames) return 1;
    return KVOGetStringFromStringChunk(obj->subObjNames, obj->subObjNamesLen, lang, 1, n, out);
}

OVVISU_API int kvSetSubObName(kvobjtyp* obj, uint32_t n, const char* lang, const char* text) {
    if (!obj) return 0;
    void* chunk = obj->subObjNames;
    const int r = KVOSetStringToStringChunk(&chunk, &obj->subObjNamesLen, text, n, lang,
                                            obj->subObjCnt);
    obj->subObjNames = static_cast<char*>(chunk);
    return r;
}

OVVISU_API int kvGetObjURL(kvobjtyp* obj, uint32_t n, const char* lang, char** out) {
    if (!out) return 0;
    *out = nullptr;
    if (!obj) return 0;
    if (!obj->urls) return 1;
    return KVOGetStringFromStringChunk(obj->urls, obj->urlsLen, lang, 1, n, out);
}

OVVISU_API int kvFreeGotSubName(char** text) { return KVOFreeGotString(text); }
OVVISU_API int kvFreeGotURL(char** text) { return KVOFreeGotString(text); }

OVVISU_API int kvGetSubObUsedMatsAndTexs(kvobjtyp* obj, uint32_t n, uint8_t* matMarks,
                                         uint8_t* texMarks) {
    if (!obj || n >= obj->subObjCnt) return 0;
    if (matMarks) std::memset(matMarks, 0, obj->matCnt);
    if (texMarks) std::memset(texMarks, 0, obj->texCnt);
    const kvsubobjtyp& so = obj->subObjs[n];
    for (uint32_t i = 0; i < so.areaCnt; ++i) {
        const uint32_t m = so.areas[i].matIndex;
        if (m >= obj->matCnt) continue;
        if (matMarks) matMarks[m] = 1;
        const matTyp& mat = obj->mats[m];
        if (texMarks && (mat.Bits & kMatTextured) && mat.texIndex >= 0 &&
            static_cast<uint32_t>(mat.texIndex) < obj->texCnt)
            texMarks[mat.texIndex] = 1;
    }
    return 1;
}

OVVISU_API int kvGetIObjMaterialByIndex(kviobjtyp* iobj, uint32_t n, matTyp* out) {
    if (!iobj || !iobj->obj || !out || !iobj->pmats || n >= iobj->obj->matCnt) return 0;
    kvMatFromPrepared(&iobj->pmats[n], out);
    return 1;
}

OVVISU_API int kvSetIObjMat(matTyp* m, kviobjtyp* iobj, uint32_t n, matTyp* old) {
    if (!m || !iobj || !iobj->obj || n >= iobj->obj->matCnt) return 0;
    kvobjtyp* obj = iobj->obj;
    if (old) *old = obj->mats[n];
    m->Bits = ApplyBitsRule(obj, n, obj->mats[n].Bits, m->Bits);
    return PrepareIObjMaterial(iobj, m, n);
}

OVVISU_API int kvSetIObjMaterialByIndex(kviobjtyp* iobj, uint32_t n, const matTyp* m) {
    if (!iobj || !m) return 0;
    if (!iobj->obj) return 1;
    if (n >= iobj->obj->matCnt || !iobj->pmats) return 0;
    kvpreparedmattyp& pm = iobj->pmats[n];
    if ((m->Bits & 0xFFFF0000u) == kMatBitsMarker) {
        pm.Bits = m->Bits;
        SetFaceFlagsOfMat(iobj->obj, n, m->Bits);
    }
    for (int i = 0; i < 3; ++i) {
        pm.diffuse[i] = m->diffuse[i];
        pm.specular[i] = m->specular[i];
    }
    pm.alpha = m->alpha;
    pm.ka = m->ka;
    pm.kd = m->kd;
    pm.ks = m->ks;
    pm.Oe = m->Oe;
    kvMatDeriveSpecular(m->Oe, &pm.e1, &pm.e2, &pm.e3);
    pm.texIndex = m->texIndex;
    RefreshIObjMats(iobj);
    return 1;
}

OVVISU_API int kvSetIObjFirstCol(kviobjtyp* iobj, float r, float g, float b, float alpha) {
    if (!iobj || !iobj->obj || !iobj->pmats || !iobj->obj->matCnt) return 1;
    kvpreparedmattyp& pm = iobj->pmats[0];
    const float given[3] = {r, g, b};
    const kvtextyp* tex = nullptr;
    if ((pm.Bits & kMatTextured) && iobj->texs && pm.texIndex >= 0 &&
        static_cast<uint32_t>(pm.texIndex) < iobj->obj->texCnt)
        tex = iobj->texs[pm.texIndex];
    const float gi = kvGlobalIntensity();
    const float* amb = kvAmbientLight();
    for (int i = 0; i < 3; ++i) {
        pm.diffuse[i] = given[i];
        float eff = given[i], second = given[i];
        if (tex) {
            if (pm.Bits & kMatTexMultiplies) {
                eff = given[i] * tex->colour[i];
            } else {
                eff = tex->colour[i];
                second = tex->flags ? 1.0f : tex->colour[i];
            }
        }
        pm.ambient[i] = pm.ka * eff * gi * amb[i];
        pm.diffuse1[i] = pm.kd * eff * gi;
        pm.diffuse2[i] = pm.kd * second * gi;
        pm.specularTerm[i] = pm.ks * pm.specular[i] * gi;
    }
    pm.alpha = alpha;
    return 1;
}

OVVISU_API int kvSetTexsOfIObj(kviobjtyp* iobj, kvtextyp** texs) {
    if (!iobj) return 0;
    kvobjtyp* obj = iobj->obj;
    if (!obj) return 1;
    if (!texs) {
        std::free(iobj->texs);
        iobj->texs = nullptr;
        return 1;
    }
    if (!obj->texCnt) return 0;
    if (!iobj->texs && !(iobj->texs = kvNew<kvtextyp*>(obj->texCnt))) return 0;
    std::memcpy(iobj->texs, texs, sizeof(kvtextyp*) * obj->texCnt);
    RefreshIObjMats(iobj);
    return 1;
}

OVVISU_API int kvReplaceTexOfIObjByIndex(uint32_t index, kvtextyp* tex, kviobjtyp* iobj) {
    if (!iobj) return 0;
    if (!iobj->obj) return 1;
    if (!iobj->obj->texCnt || !iobj->texs || index >= iobj->obj->texCnt) return 0;
    iobj->texs[index] = tex;
    RefreshIObjMats(iobj);
    return 1;
}

OVVISU_API int kvReplaceTexOfIObj(kvtextyp* oldTex, kvtextyp* newTex, kviobjtyp* iobj) {
    if (oldTex == newTex) return 1;
    if (!iobj) return 0;
    if (!iobj->obj) return 1;
    if (iobj->texs)
        for (uint32_t i = 0; i < iobj->obj->texCnt; ++i)
            if (iobj->texs[i] == oldTex) iobj->texs[i] = newTex;
    RefreshIObjMats(iobj);
    return 1;
}

OVVISU_API int kvSetIObjHighLightedSubObNumber(kviobjtyp* iobj, int32_t n) {
    if (!iobj || !iobj->obj) return 0;
    if (n >= 0 && static_cast<uint32_t>(n) >= iobj->obj->subObjCnt) return 0;
    iobj->highlightSub = n;
    return 1;
}
