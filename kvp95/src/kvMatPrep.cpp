// Prepared materials: the lit colour terms of a material for one instance, and the stored
// 64-byte form of matTyp.
#include <cmath>

#include "kvbytes.h"
#include "kvcore.h"
#include "kvlineobj.h"

void kvMatDeriveSpecular(float Oe, float* e1, float* e2, float* e3) {
    if (Oe > 0.1f) {
        const float a = static_cast<float>(-1.0 / (std::sqrt(static_cast<double>(Oe)) * Oe));
        *e1 = a;
        *e3 = -1.0f / a;
        *e2 = -1.0f / a - 1.0f / (1.0f - a);
    } else {
        *e1 = 0.0f;
    }
}

namespace {
void CopyMatValues(const matTyp* m, kvpreparedmattyp* pm) {
    for (int i = 0; i < 3; ++i) {
        pm->diffuse[i] = m->diffuse[i];
        pm->specular[i] = m->specular[i];
    }
    pm->alpha = m->alpha;
    pm->ka = m->ka;
    pm->kd = m->kd;
    pm->ks = m->ks;
    pm->Oe = m->Oe;
    kvMatDeriveSpecular(m->Oe, &pm->e1, &pm->e2, &pm->e3);
    pm->texIndex = m->texIndex;
    pm->Bits = m->Bits;
}

// The lit terms from the values already in pm.
void ComputeTerms(kvpreparedmattyp* pm, const kvtextyp* tex) {
    const bool textured = (pm->Bits & kMatTextured) != 0;
    const float gi = kvGlobalIntensity();
    const float* amb = kvAmbientLight();
    float base[3];
    for (int i = 0; i < 3; ++i) {
        if (textured && tex) {
            pm->texFactor[i] = tex->colour[i];
            if (pm->Bits & kMatTexMultiplies) pm->texFactor[i] *= pm->diffuse[i];
        } else {
            pm->texFactor[i] = 1.0f;
        }
        base[i] = pm->diffuse[i];
        if (textured && tex && !(pm->Bits & kMatTexMultiplies))
            base[i] = tex->flags ? 1.0f : tex->colour[i];
    }
    for (int i = 0; i < 3; ++i) {
        const float c = textured ? pm->texFactor[i] : pm->diffuse[i];
        pm->ambient[i] = pm->ka * c * gi * amb[i];
        pm->diffuse1[i] = pm->kd * c * gi;
        pm->diffuse2[i] = pm->kd * base[i] * gi;
        pm->specularTerm[i] = pm->ks * pm->specular[i] * gi;
    }
}

kvtextyp* TexOf(const kvpreparedmattyp* pm, kvtextyp** texs, uint32_t texCount) {
    if (!texs || !(pm->Bits & kMatTextured)) return nullptr;
    if (pm->texIndex < 0 || static_cast<uint32_t>(pm->texIndex) >= texCount) return nullptr;
    return texs[pm->texIndex];
}
}  // namespace

void ShadeMaterialDerive(const matTyp* m, kvtextyp* tex, kvpreparedmattyp* pm) {
    CopyMatValues(m, pm);
    ComputeTerms(pm, tex);
}

int ShadeMaterialsBuild(uint32_t count, kvtextyp** texs, uint32_t texCount, const matTyp* mats,
                     kvpreparedmattyp** out) {
    *out = nullptr;
    kvpreparedmattyp* pms = kvNew<kvpreparedmattyp>(count ? count : 1);
    if (!pms) return 0;
    for (uint32_t i = 0; i < count; ++i) CopyMatValues(&mats[i], &pms[i]);
    ShadeMaterialsDerive(count, texs, texCount, pms);
    *out = pms;
    return 1;
}

void ShadeMaterialsDerive(uint32_t count, kvtextyp** texs, uint32_t texCount,
                             kvpreparedmattyp* pms) {
    if (!pms) return;
    for (uint32_t i = 0; i < count; ++i) ComputeTerms(&pms[i], TexOf(&pms[i], texs, texCount));
}

int PrepareIObjMaterial(kviobjtyp* iobj, const matTyp* m, uint32_t n) {
    if (!iobj || !iobj->obj || !iobj->pmats || n >= iobj->obj->matCnt) return 1;
    kvpreparedmattyp* pm = &iobj->pmats[n];
    CopyMatValues(m, pm);
    ComputeTerms(pm, TexOf(pm, iobj->texs, iobj->obj->texCnt));
    return 1;
}

void kvMatFromPrepared(const kvpreparedmattyp* pm, matTyp* out) {
    for (int i = 0; i < 3; ++i) {
        out->diffuse[i] = pm->diffuse[i];
        out->specular[i] = pm->specular[i];
    }
    out->alpha = pm->alpha;
    out->ka = pm->ka;
    out->kd = pm->kd;
    out->ks = pm->ks;
    out->Oe = pm->Oe;
    out->e1 = pm->e1;
    out->e2 = pm->e2;
    out->e3 = pm->e3;
    out->texIndex = pm->texIndex;
    out->Bits = pm->Bits;
}

void ShadeMaterialsDeriveAll() {
    for (kvobjtyp* o = kvFirstObj(); o; o = o->next) {
        for (kviobjtyp* i = o->firstIObj; i; i = i->next)
            ShadeMaterialsDerive(o->matCnt, i->texs, o->texCnt, i->pmats);
        for (kvlinenodetyp* n = o->lineObjs; n; n = n->next) kvRefreshLineObjMats(n->lineObj);
    }
}

// ---- stored form ------------------------------------------------------------------------
// Layout (64 bytes, little-endian): 0 diffuse RGB | 12 specular RGB | 24 alpha | 28 ka |
// 32 kd | 36 ks | 40 Oe | 44 e1 | 48 e2 | 52 e3 | 56 int32 texture index | 60 u32 Bits

OVVISU_API int kvMatToBytes(const matTyp* m, uint8_t* out, uint32_t size) {
    if (!m || !out || size < kMatTypBytes) return 0;
    const float f[14] = {m->diffuse[0], m->diffuse[1], m->diffuse[2], m->specular[0],
                         m->specular[1], m->specular[2], m->alpha, m->ka, m->kd, m->ks, m->Oe,
                         m->e1, m->e2, m->e3};
    kv::ByteWriter w(out, kMatTypBytes);
    for (float v : f) w.F32(v);
    w.I32(m->texIndex);
    w.U32(m->Bits);
    return 1;
}

OVVISU_API int kvMatFromBytes(const uint8_t* in, uint32_t size, matTyp* m) {
    if (!in || !m || size < kMatTypBytes) return 0;
    matTyp r;
    float* f[14] = {&r.diffuse[0], &r.diffuse[1], &r.diffuse[2], &r.specular[0], &r.specular[1],
                    &r.specular[2], &r.alpha, &r.ka, &r.kd, &r.ks, &r.Oe, &r.e1, &r.e2, &r.e3};
    kv::ByteReader rd(in, kMatTypBytes);
    for (float* v : f) rd.F32(*v);
    rd.I32(r.texIndex);
    rd.U32(r.Bits);
    *m = r;
    return 1;
}
