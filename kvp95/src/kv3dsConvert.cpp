// The steps shared by both conversions of a DDD scene: placing the meshes by the keyframer
// hierarchy, materials and their texture records, generated mapping, keyframer tracks as key
// phrases, and the vote; then the conversion of a whole scene into one engine object.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "kv3ds.h"
#include "kv3dsint.h"
#include "kvanimint.h"
#include "kvcore.h"
#include "kvimagelib.h"
#include "kvobjcodec.h"

namespace kv3dsconv {

constexpr float kPi = 3.1415925f;

void RotMatrix(const float rot[4], kvmat44 out) {
    // 3DS angles turn the other way round than the engine's.
    if (!GetAxRotMat(rot[1], rot[2], rot[3], -rot[0] * 180.0f / kPi, out)) kv::SetIdentity(out);
}

// S(scale) . R(rotation) . T(position) of a node's first key values.
void NodeLocal(const kvdddnodetyp* n, kvmat44 out) {
    kvmat44 s, r, t, sr;
    GetScalMat(n->firstScale[0], n->firstScale[1], n->firstScale[2], s);
    RotMatrix(n->firstRot, r);
    GetTransMat(n->firstPos[0], n->firstPos[1], n->firstPos[2], t);
    MulMat44(s, r, sr);
    MulMat44(sr, t, out);
}

void MeshMatrix(const kvdddmeshtyp* m, kvmat44 out) {
    kv::SetIdentity(out);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) out[r][c] = m->meshMatrix[r * 3 + c];
}

}  // namespace kv3dsconv

namespace kv3ds {

// The extension of a map name checked against the kinds the picture library reads: ".BMP"
// in its place when the library does not read it or cannot be bound.
void CheckedMapName(const char* name, char* out) {
    const char* dot = std::strrchr(name, '.');
    if (!dot || std::strlen(dot) != 4 || std::strlen(name) >= 13) {
        std::strcpy(out, " ");
        return;
    }
    std::strcpy(out, name);
    char ext[4] = {};
    for (int k = 0; k < 3; ++k) ext[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(dot[1 + k])));
    const char* patterns = nullptr;
    if (!CanUseSkyDLL(&patterns) || !patterns || !std::strstr(patterns, ext)) std::strcpy(out + (dot - name), ".BMP");
}

const kvdddopttyp kDefaultOptions = {{1, 1, 1}, 0, 0, 0, 1.0f, 1.0f, 1, 40.0f};

kvdddopttyp EffectiveOptions(const kvdddopttyp* opt) { return opt ? *opt : kDefaultOptions; }

void EffectiveScale(const kvdddtyp* s, const kvdddopttyp& o, float out[3]) {
    for (int k = 0; k < 3; ++k) out[k] = o.scale[k] * s->masterScale * 0.0254f;
}

void PrepareVote(kvdddtyp* s, kvvoteopttyp* vote, kvdddopttyp& o, bool resetPerInstance) {
    if (!vote) return;
    std::free(s->votes);
    s->votes = nullptr;
    s->voteCount = 0;
    s->dropUnseen = vote->dropUnseen;
    if (resetPerInstance) vote->perInstance = 0;
    o.twoSided = 0;
}

bool NameHasDummy(const char* name) { return std::strstr(name, "$$$DUMMY") != nullptr; }

kvdddmattyp* MatAt(kvdddtyp* s, uint32_t i) {
    kvdddmattyp* m = s->mats;
    while (m && i--) m = m->next;
    return m;
}

TexRecords MakeTexRecords(const std::vector<const kvdddmattyp*>& mats,
                          const std::vector<const char*>& externals, const kvdddopttyp& o) {
    TexRecords t;
    t.recs.resize(mats.size());
    for (size_t i = 0; i < mats.size(); ++i) {
        kvdddtextyp& r = t.recs[i];
        kvDDDMatTexture(mats[i], externals.empty() ? nullptr : externals[i], &r, o.projection != 0,
                        o.uScale, o.vScale);
        if (!r.used) continue;
        r.texNo = static_cast<uint16_t>(t.used++);
        t.blockBytes += std::strlen(r.external ? r.external : r.file) + 1;
    }
    return t;
}

void FillTexBlock(const TexRecords& t, char* block, const char* defaultName) {
    for (const kvdddtextyp& r : t.recs) {
        if (!r.used) continue;
        const char* name = r.external ? r.external : r.file;
        const size_t n = std::strlen(name) + 1;
        std::memcpy(block, name, n);
        block += n;
    }
    const size_t n = std::strlen(defaultName) + 1;
    std::memcpy(block, defaultName, n);
    block[n] = 0;
}

void FillMaterials(const std::vector<const kvdddmattyp*>& mats, const TexRecords& t,
                   int32_t twoSided, matTyp* out) {
    for (size_t i = 0; i < mats.size(); ++i) {
        kvDDDMatToMat(mats[i], &out[i], twoSided);
        if (t.recs[i].used) {
            out[i].texIndex = t.recs[i].texNo;
            out[i].Bits |= static_cast<uint32_t>(t.recs[i].flags);
        }
    }
    matTyp& d = out[mats.size()];
    d = matTyp{};
    d.diffuse[0] = d.diffuse[1] = d.diffuse[2] = 1.0f;
    d.specular[0] = d.specular[1] = d.specular[2] = 1.0f;
    d.ka = 0.2f;
    d.kd = 0.8f;
    d.ks = 0.25f;
    d.Oe = 3.0f;
    kvMatDeriveSpecular(d.Oe, &d.e1, &d.e2, &d.e3);
    d.Bits = 1;
    d.texIndex = static_cast<int32_t>(t.used);
}

uint32_t SpotCount(const kvdddtyp* s) {
    uint32_t n = 0;
    for (const kvdddlighttyp* l = s->lights; l; l = l->next) n += l->spotTarget ? 1 : 0;
    return n;
}

void FillSpotLamps(const kvdddtyp* s, const float scale[3], kvlamptyp* lamps, int32_t& on, int32_t& off) {
    uint32_t k = 0;
    for (const kvdddlighttyp* l = s->lights; l; l = l->next) {
        if (!l->spotTarget) continue;
        kvlamptyp& lamp = lamps[k++];
        for (int c = 0; c < 3; ++c) lamp.colour[c] = l->colour[c] * l->multiplier;
        lamp.pos = {l->pos[0] * scale[0], l->pos[1] * scale[1], l->pos[2] * scale[2]};
        (l->off ? off : on)++;
    }
}

bool AnyTransparent(const matTyp* mats, uint32_t n) {
    for (uint32_t i = 0; i < n; ++i)
        if (mats[i].alpha != 0.0f) return true;
    return false;
}

void FinishFaces(kvobjtyp* o, kvareatyp* faces, uint32_t n, const TexRecords& t, bool allowTwoSided,
                 uint32_t projection) {
    const uint32_t defMat = o->matCnt - 1;
    for (uint32_t f = 0; f < n; ++f) {
        kvareatyp& a = faces[f];
        if (a.matIndex >= o->matCnt) a.matIndex = static_cast<uint16_t>(defMat);
        const matTyp& m = o->mats[a.matIndex];
        a.texIndex = static_cast<int16_t>(m.texIndex);
        if (m.Bits & 0x01) a.flags |= kAreaTextured;
        if (m.Bits & 0x02) a.flags |= kAreaMatBit02;
        if (m.Bits & 0x20) a.flags |= kAreaMatBit20;
        if ((m.Bits & 0x10) && allowTwoSided) a.flags |= kAreaTwoSided;
        if (!(m.Bits & 0x01)) continue;
        const kvdddtextyp* rec = nullptr;
        for (const kvdddtextyp& r : t.recs)
            if (r.used && static_cast<int32_t>(r.texNo) == m.texIndex) { rec = &r; break; }
        if (!rec) continue;  // the default material: no texture record
        for (int k = 0; k < 3; ++k) {
            kvpnttyp& p = o->pnts[a.p[k]];
            if (p.flags & kPntOnlyCrease) continue;
            p.flags |= kPntOnlyCrease;
            if (rec->generate) kvDDDProjectUV(&p, projection);
            const float u = p.u, v = p.v;
            p.u = rec->m[0] * u + rec->m[1] * v + rec->m[2];
            p.v = rec->m[3] * u + rec->m[4] * v + rec->m[5];
        }
    }
}

bool NodeTracksToAnim(const kvdddnodetyp* n, kvsimpleanimtyp* a) {
    a->cachedTime = kvAnimTimeInvalid;
    a->flags = kvAnimSubObject;
    return kvDDDTrackToKeyPhrase(n->pos.keyCnt, n->pos.flags, n->pos.keys, n->pos.vals, 0, &a->pos) &&
           kvDDDTrackToKeyPhrase(n->rot.keyCnt, n->rot.flags, n->rot.keys, n->rot.vals, 1, &a->rot) &&
           kvDDDTrackToKeyPhrase(n->scale.keyCnt, n->scale.flags, n->scale.keys, n->scale.vals, 0, &a->scale) &&
           (kvAnimStartHeading(a), true);
}

kvsimpleanimtyp* ParentWithoutCycle(kvsimpleanimtyp* child, kvsimpleanimtyp* parent, uint32_t n) {
    kvsimpleanimtyp* p = parent;
    for (uint32_t steps = 0; p && steps <= n; ++steps, p = p->parent)
        if (p == child) return nullptr;
    return parent;
}

bool VoteOrReapply(kvdddtyp* s, kviobjtyp** list, const int32_t* enable, kvvoteopttyp* vote) {
    if (vote) {
        uint32_t total = 0;
        for (int i = 0; list[i]; ++i) total += list[i]->obj ? list[i]->obj->areaCnt : 0;
        kvvotetyp* results = nullptr;
        if (!kvVoteFaceSides(list, enable, vote, &results)) return false;
        s->votes = results;
        s->voteCount = total;
        return true;
    }
    if (s->votes) kvReapplyFaceVotes(list, s->dropUnseen, s->votes);
    return true;
}

}  // namespace kv3ds

// ---- shared steps ----------------------------------------------------------------------------

kvdddnodetyp* kvDDDFindNodeById(kvdddnodetyp* nodes, int32_t nodeCount, int16_t id) {
    int32_t i = 0;
    for (kvdddnodetyp* n = nodes; n && i < nodeCount; n = n->next, ++i)
        if (n->id == id) return n;
    return nullptr;
}

kvdddmeshtyp* kvDDDFindMeshByName(kvdddmeshtyp* meshes, const char* name) {
    for (kvdddmeshtyp* m = meshes; m; m = m->next)
        if (std::strcmp(m->name, name) == 0) return m;
    return nullptr;
}

int32_t kvDDDFindMatIndex(const kvdddmattyp* mats, const char* name) {
    int32_t i = 0;
    for (const kvdddmattyp* m = mats; m; m = m->next, ++i)
        if (std::strcmp(m->name, name) == 0) return i;
    return -1;
}

int kvDDDNodeMatrix(kvdddnodetyp* nodes, int32_t nodeCount, int16_t id, kvmat44 out) {
    kv::SetIdentity(out);
    kvdddnodetyp* n = kvDDDFindNodeById(nodes, nodeCount, id);
    if (!n) return 0;
    // A parent chain that loops back stops after as many steps as there are nodes.
    for (int32_t steps = 0; n && steps < nodeCount; ++steps) {
        kvmat44 local, acc;
        kv3dsconv::NodeLocal(n, local);
        MulMat44(out, local, acc);
        kv::CopyMat(acc, out);
        if (n->parent == -1) break;
        n = kvDDDFindNodeById(nodes, nodeCount, n->parent);
    }
    return 1;
}

int kvDDDPlaceMeshes(uint32_t noHierarchy, const float scale[3], kvdddmeshtyp* meshes,
                     int32_t meshCount, kvdddnodetyp* nodes, int32_t nodeCount,
                     int32_t* placeCount, kvdddplacetyp** places, int32_t* hierarchyUsed) {
    *placeCount = 0;
    *places = nullptr;
    *hierarchyUsed = 0;
    kvmat44 S;
    GetScalMat(scale[0], scale[1], scale[2], S);
    if (noHierarchy || nodeCount <= 0 || !nodes) {
        if (meshCount <= 0) return 1;
        kvdddplacetyp* p = kvNew<kvdddplacetyp>(static_cast<size_t>(meshCount));
        if (!p) return 0;
        int32_t i = 0;
        for (kvdddmeshtyp* m = meshes; m && i < meshCount; m = m->next, ++i) {
            std::strcpy(p[i].name, m->name);
            kv::CopyMat(S, p[i].m);
            kv::CopyMat(S, p[i].scale);
            kv::SetIdentity(p[i].invMesh);
            p[i].mesh = m;
        }
        *placeCount = i;
        *places = p;
        return 1;
    }
    *hierarchyUsed = 1;
    for (kvdddmeshtyp* m = meshes; m; m = m->next) {
        kvmat44 mm, inv;
        int mirror = 0;
        kv3dsconv::MeshMatrix(m, mm);
        if (InvMat44TestMirror(mm, inv, &mirror) && mirror) {
            for (int c = 0; c < 3; ++c) m->meshMatrix[c] = -m->meshMatrix[c];
            for (uint16_t f = 0; f < m->faceCount; ++f) std::swap(m->faces[f * 4 + 1], m->faces[f * 4 + 2]);
        }
    }
    int32_t count = 0;
    int32_t i = 0;
    for (kvdddnodetyp* n = nodes; n && i < nodeCount; n = n->next, ++i)
        if (!kv3ds::NameHasDummy(n->name) && kvDDDFindMeshByName(meshes, n->name)) ++count;
    if (count == 0) return 1;
    kvdddplacetyp* p = kvNew<kvdddplacetyp>(static_cast<size_t>(count));
    if (!p) return 0;
    int32_t k = 0;
    i = 0;
    for (kvdddnodetyp* n = nodes; n && i < nodeCount; n = n->next, ++i) {
        kvdddmeshtyp* m = kv3ds::NameHasDummy(n->name) ? nullptr : kvDDDFindMeshByName(meshes, n->name);
        if (!m) continue;
        kvdddplacetyp& pl = p[k++];
        if (n->instName[0]) std::snprintf(pl.name, sizeof pl.name, "%s.%s", m->name, n->instName);
        else std::strcpy(pl.name, m->name);
        pl.mesh = m;
        pl.node = n;
        n->placement = &pl;
        kvmat44 mm, inv, t, local, parent, a, b;
        kv3dsconv::MeshMatrix(m, mm);
        if (!InvMat44(mm, inv)) kv::SetIdentity(inv);
        GetTransMat(-n->pivot[0], -n->pivot[1], -n->pivot[2], t);
        kv3dsconv::NodeLocal(n, local);
        if (n->parent == -1 || !kvDDDNodeMatrix(nodes, nodeCount, n->parent, parent)) kv::SetIdentity(parent);
        MulMat44(inv, t, a);
        MulMat44(a, local, b);
        MulMat44(b, parent, a);
        MulMat44(a, S, pl.m);
        kv::CopyMat(inv, pl.invMesh);
        kv::CopyMat(S, pl.scale);
        std::memcpy(pl.pivot, n->pivot, sizeof pl.pivot);
    }
    *placeCount = count;
    *places = p;
    return 1;
}

void kvDDDMatToMat(const kvdddmattyp* dm, matTyp* m, int32_t twoSided) {
    *m = matTyp{};
    std::memcpy(m->diffuse, dm->diffuse, sizeof m->diffuse);
    std::memcpy(m->specular, dm->specular, sizeof m->specular);
    const float t = dm->transparency;
    const float o = t < 0 ? -t : 1.0f - t;
    m->alpha = o < 0.1f ? 0.1f : (o > 0.9f ? 0.0f : o);
    if (dm->twoSided || twoSided) m->Bits |= 0x10;
    if (dm->selfIllum || dm->selfIllumPct != 0.0f) m->Bits |= 0x04;
    m->ka = 0.3f;
    m->kd = 0.7f;
    m->ks = dm->shinStrength;
    m->Oe = dm->shininess * dm->shininess * 100.0f;
    m->texIndex = 0;
    kvMatDeriveSpecular(m->Oe, &m->e1, &m->e2, &m->e3);
}

int32_t kvDDDMatTexture(const kvdddmattyp* dm, const char* external, kvdddtextyp* rec,
                        int32_t generate, float uScale, float vScale) {
    *rec = kvdddtextyp{};
    rec->external = external;
    if (!dm->texName[0] && !dm->reflName[0]) {
        if (!generate && !external) return 0;
        rec->used = rec->generate = 1;
        std::strcpy(rec->file, " ");
        const float m[6] = {uScale, 0, 0, 0, vScale, 0};
        std::memcpy(rec->m, m, sizeof m);
        rec->flags = 1;
        return rec->flags;
    }
    const bool refl = !dm->texName[0];
    const char* name = refl ? dm->reflName : dm->texName;
    if (refl) rec->flags |= 0x20;
    rec->used = 1;
    if (std::strcmp(dm->opacName, name) == 0) rec->flags |= 2;
    kv3ds::CheckedMapName(name, rec->file);
    // The reflection map's own scale, offset and angle fields: no chunk fills them.
    const float su = refl ? dm->reflBlock[0] : dm->texUScale, sv = refl ? dm->reflBlock[1] : dm->texVScale;
    const float ou = refl ? dm->reflBlock[2] : dm->texUOffset, ov = refl ? dm->reflBlock[3] : dm->texVOffset;
    const float angle = refl ? dm->reflBlock[4] : dm->texAngle;
    const double a = angle * 2.0 * kv3dsconv::kPi / 360.0;
    const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
    rec->m[0] = su * c;
    rec->m[1] = sv * s;
    rec->m[2] = ov * s + ou * c;
    rec->m[3] = -su * s;
    rec->m[4] = -sv * c;
    rec->m[5] = ov * c - ou * s;
    rec->flags |= 1;
    if ((refl ? dm->reflStrength : dm->texStrength) <= 0.5f) rec->flags |= 8;
    return rec->flags;
}

void kvDDDProjectUV(kvpnttyp* p, uint32_t kind) {
    const float x = p->p.x, y = p->p.y, z = p->p.z;
    float a, b, h;
    switch (kind) {
    case 2: p->u = z; p->v = x; return;
    case 3: p->u = x; p->v = y; return;
    case 4: a = y; b = z; h = x; break;
    case 5: a = z; b = x; h = y; break;
    case 6: a = x; b = y; h = z; break;
    default: p->u = y; p->v = z; return;
    }
    const double r = std::sqrt(static_cast<double>(a) * a + static_cast<double>(b) * b);
    float u = static_cast<float>((std::atan2(b, a) + 3.14156) / 6.28312);
    if (u > 0.5f) u = 1.0f - u;
    p->u = u;
    p->v = static_cast<float>((std::atan2(static_cast<double>(h), r) + 1.57078) / 3.14156);
}

int kvDDDTrackToKeyPhrase(int32_t keyCnt, int16_t flags, const kvdddkeytyp* keys,
                          const float* vals, int rotation, kvkeyphrasetyp** out) {
    *out = nullptr;
    if (keyCnt <= 0) return 1;
    const uint32_t comps = rotation ? 5 : 3;
    kvkeytyp* k = kvAllocKeyArray(static_cast<uint32_t>(keyCnt), comps);
    if (!k) return 0;
    kvquattyp acc{0, 0, 0, 1};
    float angle = 0, prevAngle = 0, largest = 0;
    for (int32_t i = 0; i < keyCnt; ++i) {
        const kvdddkeytyp& in = keys[i];
        k[i].time = static_cast<float>(in.frame);
        k[i].flags = in.flags & 0x1F;
        k[i].tension = in.tension;
        k[i].continuity = in.continuity;
        k[i].bias = in.bias;
        k[i].param4 = in.easeTo;
        k[i].param5 = in.easeFrom;
        if (!rotation) {
            std::memcpy(k[i].vals, &vals[i * 3], 12);
            continue;
        }
        const float* r = &vals[i * 4];
        kvquattyp q;
        if (!AxRotToQ(r[1], r[2], r[3], -r[0], &q)) q = {0, 0, 0, 1};
        if (i == 0) acc = q;
        else PostConcatQ(&q, &acc);
        angle = i == 0 ? -r[0] : angle - r[0];
        if (i > 0) largest = std::max(largest, std::fabs(angle - prevAngle));
        prevAngle = angle;
        k[i].vals[0] = acc.x;
        k[i].vals[1] = acc.y;
        k[i].vals[2] = acc.z;
        k[i].vals[3] = acc.w;
        k[i].vals[4] = angle;
    }
    const int32_t low = flags & 3;
    const int32_t mode = low == 0 ? 0 : (low == 2 ? 1 : 2);
    if (rotation && mode != 0 && keyCnt > 1)
        largest = std::max(largest, std::fabs(k[0].vals[4] - k[keyCnt - 1].vals[4]));
    kvphraseinfotyp info{};
    info.start = k[0].time;
    info.end = k[keyCnt - 1].time;
    info.pre = info.aft = mode;
    info.interp = rotation ? (largest > kv3dsconv::kPi ? 3u : 1u) : 0u;
    if (!kvCalcKeyTangents(keyCnt, comps, k) || !kvDefineKeyPhrase(keyCnt, comps, k, 1, &info, out)) {
        kvFreeKeyArray(k);
        *out = nullptr;
        return 0;
    }
    return 1;
}

// ---- one object of the whole scene -------------------------------------------------------------

namespace kv3dsconv {

struct ObjBuild {
    kvdddtyp* s = nullptr;
    kvdddopttyp o{};
    kvvoteopttyp* vote = nullptr;
    float scale[3] = {1, 1, 1};
    kvdddplacetyp* places = nullptr;
    int32_t placeCount = 0;
    int32_t hierarchy = 0;
    kv3ds::TexRecords tex;
    std::vector<const kvdddmattyp*> mats;
    kvobjtyp* obj = nullptr;
    uint64_t size = 0;
    vct3 centre{};
    bool animated = false;
    int32_t lightsOn = 0, lightsOff = 0;
    uint32_t subs = 0, pnts = 0, faces = 0, spots = 0;
};

bool Allocate(ObjBuild& b) {
    // Counts and sizes in 64 bits: many nodes showing large meshes must not wrap a count before
    // the size check sees it.
    uint64_t subs = 0, pnts = 0, faces = 0, spots = 0;
    for (int32_t i = 0; i < b.placeCount; ++i) {
        pnts += b.places[i].mesh->pointCount;
        faces += b.places[i].mesh->faceCount;
        if (b.places[i].mesh->faceCount) ++subs;
    }
    spots = kv3ds::SpotCount(b.s);
    b.animated = b.hierarchy && b.s->firstFrame != b.s->lastFrame;
    const uint64_t matCnt = static_cast<uint64_t>(b.s->matCount) + 1;
    b.size = 200ull + 68ull * subs + 80ull * pnts + 64ull * (faces + matCnt) + 24ull * spots + b.tex.blockBytes;
    if (b.animated) b.size += 300ull * static_cast<uint64_t>(b.s->nodeCount) + 4ull * subs + 164;
    if (b.size > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) || subs == 0) return false;
    // Every count is below the size checked above, so it fits in 32 bits.
    b.subs = static_cast<uint32_t>(subs);
    b.pnts = static_cast<uint32_t>(pnts);
    b.faces = static_cast<uint32_t>(faces);
    b.spots = static_cast<uint32_t>(spots);
    kvo::ObjBlockCounts c;
    c.subs = b.subs;
    c.pnts = b.pnts;
    c.faces = b.faces;
    c.mats = static_cast<uint32_t>(matCnt);
    c.lamps = b.spots;
    c.texs = b.tex.used + 1;
    c.texBytes = static_cast<size_t>(b.tex.blockBytes);
    b.obj = kvo::AllocObjBlock(c);
    return b.obj != nullptr;
}

// Points of every placement, turned about z and centred; faces into their sub-objects.
void FillGeometry(ObjBuild& b) {
    kvobjtyp* o = b.obj;
    kvmat44 C;
    GetScalMat(-1, -1, 1, C);
    vct3 lo{1e10f, 1e10f, 1e10f}, hi{-1e10f, -1e10f, -1e10f};
    uint32_t pBase = 0, fBase = 0, sub = 0;
    for (int32_t i = 0; i < b.placeCount; ++i) {
        kvdddplacetyp& pl = b.places[i];
        kvmat44 m;
        MulMat44(pl.m, C, m);
        kv::CopyMat(m, pl.m);
        const kvdddmeshtyp* mesh = pl.mesh;
        if (!mesh->faceCount) continue;
        kvsubobjtyp& so = o->subObjs[sub];
        vct3 slo{1e10f, 1e10f, 1e10f}, shi{-1e10f, -1e10f, -1e10f};
        so.pntCnt = mesh->pointCount;
        so.pnts = o->pnts + pBase;
        so.areaCnt = mesh->faceCount;
        so.areas = o->areas + fBase;
        if (mesh->noShadow || std::strncmp(mesh->name, "_NS_", 4) == 0) so.flags |= kSubLampPart;
        if (mesh->smoothing) so.flags |= kSubSmoothGroups;
        for (uint16_t k = 0; k < mesh->pointCount; ++k) {
            kvpnttyp& p = so.pnts[k];
            p.p = {mesh->points[k * 3], mesh->points[k * 3 + 1], mesh->points[k * 3 + 2]};
            MCtoWCSelf(&p.p, pl.m);
            p.u = mesh->uv ? mesh->uv[k * 2] : p.p.x;
            p.v = mesh->uv ? mesh->uv[k * 2 + 1] : p.p.y;
            kv3ds::WidenBox(lo, hi, p.p);
            kv3ds::WidenBox(slo, shi, p.p);
        }
        const float sbox[6] = {slo.x, slo.y, slo.z, shi.x, shi.y, shi.z};
        std::memcpy(so.box, sbox, sizeof sbox);
        for (uint16_t f = 0; f < mesh->faceCount; ++f) {
            kvareatyp& a = so.areas[f];
            const uint32_t self = fBase + f;
            for (int k = 0; k < 3; ++k) a.p[k] = pBase + mesh->faces[f * 4 + k];
            a.p[3] = a.p[2];
            for (int k = 0; k < 4; ++k) a.nb[k] = self;
            if (mesh->smoothing) a.nb[0] = mesh->smoothing[f];
            a.matIndex = 0xFFFF;
            a.subObj = sub;
        }
        for (kvdddgrouptyp* g = mesh->groups; g; g = g->next) {
            const int32_t mi = kvDDDFindMatIndex(b.s->mats, g->name);
            if (mi < 0) continue;
            for (uint16_t k = 0; k < g->count; ++k)
                if (g->faces[k] < mesh->faceCount) so.areas[g->faces[k]].matIndex = static_cast<uint16_t>(mi);
        }
        pBase += mesh->pointCount;
        fBase += mesh->faceCount;
        ++sub;
    }
    b.centre = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2};
    for (uint32_t k = 0; k < o->pntCnt; ++k) o->pnts[k].p = kv::Sub(o->pnts[k].p, b.centre);
    const vct3 half{(hi.x - lo.x) / 2, (hi.y - lo.y) / 2, (hi.z - lo.z) / 2};
    o->bmin = {-half.x, -half.y, -half.z};
    o->bmax = half;
    for (uint32_t s = 0; s < o->subObjCnt; ++s)
        for (int k = 0; k < 6; ++k) o->subObjs[s].box[k] -= k % 3 == 0 ? b.centre.x : (k % 3 == 1 ? b.centre.y : b.centre.z);
    // The lights follow the points' turn and centring, so they stay where the scene had them.
    for (uint32_t k = 0; k < o->lampCnt; ++k) {
        vct3& p = o->lamps[k].pos;
        p = kv::Sub(vct3{-p.x, -p.y, p.z}, b.centre);
    }
}

bool FillAnimations(ObjBuild& b) {
    kvobjtyp* o = b.obj;
    const uint32_t n = static_cast<uint32_t>(b.s->nodeCount);
    o->animNos = kvNew<uint32_t>(o->subObjCnt);
    o->subAnims = kvNew<kvsubanimtyp>();
    o->anims = kvNew<kvsimpleanimtyp>(n);
    if (!o->animNos || !o->subAnims || !o->anims) return false;
    o->animCnt = n;
    o->subAnimCnt = 1;
    o->animFrameRate = 15.0f;
    kvsubanimtyp& g = *o->subAnims;
    std::strcpy(g.name, "3DS-Animation");
    g.start = static_cast<float>(b.s->firstFrame);
    g.end = static_cast<float>(b.s->lastFrame);
    g.flags = 1;
    g.anims = o->anims;
    g.animCnt = n;
    kvmat44 C, Tc, Tmc, S;
    GetScalMat(-1, -1, 1, C);
    GetTransMat(b.centre.x, b.centre.y, b.centre.z, Tc);
    GetTransMat(-b.centre.x, -b.centre.y, -b.centre.z, Tmc);
    GetScalMat(b.scale[0], b.scale[1], b.scale[2], S);
    uint32_t sub = 0;
    std::vector<int32_t> subOfPlace(static_cast<size_t>(b.placeCount), -1);
    for (int32_t i = 0; i < b.placeCount; ++i)
        if (b.places[i].mesh->faceCount) subOfPlace[static_cast<size_t>(i)] = static_cast<int32_t>(sub++);
    kvmat44 post, x;
    MulMat44(S, C, x);
    MulMat44(x, Tmc, post);
    uint32_t idx = 0;
    for (kvdddnodetyp* nd = b.s->nodes; nd && idx < n; nd = nd->next, ++idx) {
        kvsimpleanimtyp& a = o->anims[idx];
        kv::SetIdentity(a.pre);
        kv::SetIdentity(a.post);
        if (kvdddplacetyp* pl = nd->placement) {
            kvmat44 inv, y;
            if (!InvMat44(pl->m, inv)) kv::SetIdentity(inv);
            MulMat44(Tc, inv, y);
            MulMat44(y, pl->invMesh, a.pre);
            kv::CopyMat(post, a.post);
            a.pivot = {pl->pivot[0], pl->pivot[1], pl->pivot[2]};
            const int32_t so = subOfPlace[static_cast<size_t>(pl - b.places)];
            if (so >= 0) o->animNos[so] = idx;
        }
        if (nd->parent != -1) {
            uint32_t pi = 0;
            for (kvdddnodetyp* q = b.s->nodes; q && pi < n; q = q->next, ++pi)
                if (q->id == nd->parent) { a.parent = kv3ds::ParentWithoutCycle(&a, &o->anims[pi], n); break; }
        }
        if (!kv3ds::NodeTracksToAnim(nd, &a)) return false;
    }
    return true;
}

}  // namespace kv3dsconv

namespace kv3dsconv {

void Fail(ObjBuild& b) {
    if (b.obj) kvDelObj(&b.obj);
    std::free(b.places);
    b.places = nullptr;
}

bool Finish(ObjBuild& b) {
    kvobjtyp* o = b.obj;
    ConnectToObjList(o);
    if (b.vote || b.s->votes) {
        kviobjtyp* inst = nullptr;
        if (!kvMakeGeneralIObj(o, 0, nullptr, 0, nullptr, &inst)) return false;
        kviobjtyp* list[2] = {inst, nullptr};
        const bool ok = kv3ds::VoteOrReapply(b.s, list, nullptr, b.vote);
        kvDelIObj(&inst, nullptr);
        if (!ok) return false;
    }
    WeldSubObjPoints(o);
    DropUnusedPoints(o);
    for (uint32_t k = 0; k < o->pntCnt; ++k) {
        o->pnts[k].u0 = o->pnts[k].u;
        o->pnts[k].v0 = o->pnts[k].v;
    }
    uint32_t usable = 0;
    if (!kvMakeUsableObj(&b.obj, &usable, static_cast<int>(b.o.smoothing), b.o.smoothAngle, 0, 0, 0, 0, nullptr, 0,
                         nullptr, 0))
        return false;
    return true;
}

}  // namespace kv3dsconv

OVVISU_API int kvDDDtoObj(kvdddtyp* scene, kvdddopttyp* opt, kvvoteopttyp* vote,
                          kvobjfileinfotyp* info, kvobjtyp** obj, int32_t* size) {
    using namespace kv3dsconv;
    if (obj) *obj = nullptr;
    if (size) *size = 0;
    if (!scene || !obj) return 0;
    ObjBuild b;
    b.s = scene;
    b.o = kv3ds::EffectiveOptions(opt);
    b.vote = vote;
    kv3ds::PrepareVote(scene, vote, b.o, true);
    if (info) *info = kvobjfileinfotyp{};
    kv3ds::EffectiveScale(scene, b.o, b.scale);
    if (!kvDDDPlaceMeshes(b.o.noHierarchy, b.scale, scene->meshes, scene->meshCount, scene->nodes,
                          scene->nodeCount, &b.placeCount, &b.places, &b.hierarchy))
        return 0;
    for (kvdddmattyp* m = scene->mats; m; m = m->next) b.mats.push_back(m);
    b.tex = kv3ds::MakeTexRecords(b.mats, {}, b.o);
    if (b.placeCount == 0 || !Allocate(b)) { Fail(b); return 0; }
    kvobjtyp* o = b.obj;
    kv3ds::FillMaterials(b.mats, b.tex, b.o.twoSided, o->mats);
    kv3ds::FillSpotLamps(scene, b.scale, o->lamps, b.lightsOn, b.lightsOff);
    FillGeometry(b);
    kv3ds::FinishFaces(o, o->areas, o->areaCnt, b.tex, !vote && !scene->votes, b.o.projection);
    kv3ds::FillTexBlock(b.tex, o->texNames);
    if (b.animated && !FillAnimations(b)) { Fail(b); return 0; }
    const bool transparent = kv3ds::AnyTransparent(o->mats, o->matCnt);
    const vct3 ext = kv::Sub(o->bmax, o->bmin);
    const uint32_t faceCnt = o->areaCnt;
    if (!Finish(b)) { Fail(b); return 0; }
    std::free(b.places);
    if (info) {
        info->ext[0] = ext.x;
        info->ext[1] = ext.y;
        info->ext[2] = ext.z;
        info->height = ext.z / 2;
        info->texNameBytes = static_cast<uint32_t>(b.tex.blockBytes);
        info->faceCnt = faceCnt;
        info->flags = transparent ? 0x6A : 0x2A;
        if (b.spots) info->flags |= b.lightsOn >= b.lightsOff ? 0x05 : 0x01;
    }
    *obj = b.obj;
    if (size) *size = static_cast<int32_t>(b.size);
    return 1;
}
