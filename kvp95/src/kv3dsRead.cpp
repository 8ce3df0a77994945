// Reading 3D Studio files into a DDD scene. The whole file is read into one buffer and parsed
// chunk by chunk; every read is checked against the end of the chunk that holds it, so a
// damaged file gives whole records or nothing, and no array is allocated larger than the
// bytes left to fill it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "kv3ds.h"
#include "kv3dsint.h"
#include "kvcore.h"

namespace kv3dsread {

struct Cur {
    const uint8_t* d;
    size_t pos;
    size_t end;
    size_t Left() const { return pos < end ? end - pos : 0; }
    bool U16(uint16_t* v) {
        if (Left() < 2) return false;
        *v = static_cast<uint16_t>(d[pos] | (d[pos + 1] << 8));
        pos += 2;
        return true;
    }
    bool U32(uint32_t* v) {
        if (Left() < 4) return false;
        *v = static_cast<uint32_t>(d[pos]) | (static_cast<uint32_t>(d[pos + 1]) << 8) |
             (static_cast<uint32_t>(d[pos + 2]) << 16) | (static_cast<uint32_t>(d[pos + 3]) << 24);
        pos += 4;
        return true;
    }
    bool F32(float* v) {
        uint32_t u;
        if (!U32(&u)) return false;
        std::memcpy(v, &u, 4);
        return true;
    }
    bool Floats(float* out, int n) {
        if (Left() < static_cast<size_t>(n) * 4) return false;
        for (int i = 0; i < n; ++i) F32(&out[i]);
        return true;
    }
    // A zero-terminated name of at most max characters: false (position kept) when the zero
    // is missing; too long names are passed over and give "taken" = false.
    bool Name(char* out, size_t max, bool* taken) {
        const void* z = std::memchr(d + pos, 0, Left());
        if (!z) return false;
        const size_t len = static_cast<const uint8_t*>(z) - (d + pos);
        *taken = len <= max;
        if (*taken) std::memcpy(out, d + pos, len + 1);
        pos += len + 1;
        return true;
    }
};

// Calls fn(id, child cursor) for every whole child chunk between c.pos and c.end.
template <class Fn> void ForChunks(Cur c, Fn fn) {
    while (c.Left() >= 6) {
        uint16_t id = 0;
        uint32_t len = 0;
        c.U16(&id);
        c.U32(&len);
        const size_t start = c.pos - 6;
        if (len < 6 || len > c.end - start) return;
        Cur child{c.d, c.pos, start + len};
        fn(id, child);
        c.pos = start + len;
    }
}

struct Parser {
    kvdddtyp* s;
    kvdddmeshtyp* lastMesh = nullptr;
    kvdddmattyp* lastMat = nullptr;
    kvdddlighttyp* lastLight = nullptr;
    kvdddnodetyp* lastNode = nullptr;
    kvdddspottyp* lastSpot = nullptr;
    int32_t nodesMet = 0;
};

void FreeMesh(kvdddmeshtyp* m) {
    std::free(m->points);
    std::free(m->uv);
    std::free(m->faces);
    std::free(m->smoothing);
    for (kvdddgrouptyp* g = m->groups; g;) {
        kvdddgrouptyp* next = g->next;
        std::free(g->faces);
        std::free(g);
        g = next;
    }
    std::free(m);
}

void FreeTrack(kvdddtracktyp& t) {
    std::free(t.keys);
    std::free(t.vals);
    t = kvdddtracktyp{};
}

void ReadColour(Cur c, float* rgb) {
    ForChunks(c, [&](uint16_t id, Cur ch) {
        if (id == 0x0010 || id == 0x0013) {
            float v[3];
            if (ch.Floats(v, 3)) std::memcpy(rgb, v, sizeof v);
        } else if (id == 0x0011 || id == 0x0012) {
            if (ch.Left() >= 3)
                for (int k = 0; k < 3; ++k) rgb[k] = ch.d[ch.pos + k] * 0.003921569f;
        }
    });
}

void ReadPercent(Cur c, float* out) {
    ForChunks(c, [&](uint16_t id, Cur ch) {
        uint16_t v;
        if (id == 0x0030 && ch.U16(&v)) *out = static_cast<int16_t>(v) * 0.01f;
    });
}

void ReadMap(Cur c, kvdddmattyp* m, char* name, float* strength, bool texMap) {
    ForChunks(c, [&](uint16_t id, Cur ch) {
        bool taken = false;
        char buf[13];
        switch (id) {
        case 0x0030: {
            uint16_t v;
            if (strength && ch.U16(&v)) *strength = static_cast<int16_t>(v) * 0.01f;
            break;
        }
        case 0xA300: if (ch.Name(buf, 12, &taken) && taken) std::strcpy(name, buf); break;
        case 0xA354: if (texMap) ch.F32(&m->texUScale); break;
        case 0xA356: if (texMap) ch.F32(&m->texVScale); break;
        case 0xA358: if (texMap) ch.F32(&m->texUOffset); break;
        case 0xA35A: if (texMap) ch.F32(&m->texVOffset); break;
        case 0xA35C: if (texMap) ch.F32(&m->texAngle); break;
        default: break;
        }
    });
}

void ReadMaterial(Parser& p, Cur c) {
    kvdddmattyp* m = kvNew<kvdddmattyp>();
    if (!m) return;
    m->texStrength = 1.0f;
    m->texUScale = m->texVScale = 1.0f;
    ForChunks(c, [&](uint16_t id, Cur ch) {
        bool taken = false;
        char buf[17];
        switch (id) {
        case 0xA000: if (ch.Name(buf, 16, &taken) && taken) std::strcpy(m->name, buf); break;
        case 0xA020: ReadColour(ch, m->diffuse); break;
        case 0xA030: ReadColour(ch, m->specular); break;
        case 0xA040: ReadPercent(ch, &m->shininess); break;
        case 0xA041: ReadPercent(ch, &m->shinStrength); break;
        case 0xA050: ReadPercent(ch, &m->transparency); break;
        case 0xA084: ReadPercent(ch, &m->selfIllumPct); break;
        case 0xA080: m->selfIllum = 1; break;
        case 0xA081: m->twoSided = 1; break;
        case 0xA200: ReadMap(ch, m, m->texName, &m->texStrength, true); break;
        case 0xA210: ReadMap(ch, m, m->opacName, nullptr, false); break;
        case 0xA220: ReadMap(ch, m, m->reflName, &m->reflStrength, false); break;
        default: break;
        }
    });
    if (p.lastMat) p.lastMat->next = m; else p.s->mats = m;
    p.lastMat = m;
    ++p.s->matCount;
}

// Reads "count x per" uint16 values after a uint16 count; null when they do not fit.
uint16_t* ReadU16Array(Cur& ch, uint16_t* count, int per) {
    if (!ch.U16(count) || *count == 0) return nullptr;
    const size_t n = static_cast<size_t>(*count) * per;
    if (ch.Left() < n * 2) return nullptr;
    uint16_t* a = kvNew<uint16_t>(n);
    if (!a) return nullptr;
    for (size_t i = 0; i < n; ++i) ch.U16(&a[i]);
    return a;
}

float* ReadFloatArray(Cur& ch, uint16_t count, int per) {
    const size_t n = static_cast<size_t>(count) * per;
    if (count == 0 || ch.Left() < n * 4) return nullptr;
    float* a = kvNew<float>(n);
    if (!a) return nullptr;
    ch.Floats(a, static_cast<int>(n));
    return a;
}

void ReadGroup(kvdddmeshtyp* m, Cur ch) {
    char name[17];
    bool taken = false;
    if (!ch.Name(name, 16, &taken) || !taken) return;
    uint16_t n = 0;
    uint16_t* faces = ReadU16Array(ch, &n, 1);
    if (!faces) return;
    kvdddgrouptyp* g = kvNew<kvdddgrouptyp>();
    if (!g) { std::free(faces); return; }
    std::strcpy(g->name, name);
    g->count = n;
    g->faces = faces;
    kvdddgrouptyp** tail = &m->groups;
    while (*tail) tail = &(*tail)->next;
    *tail = g;
    ++m->groupCount;
}

void ReadFaces(kvdddmeshtyp* m, Cur ch) {
    if (m->faces) return;
    uint16_t n = 0;
    m->faces = ReadU16Array(ch, &n, 4);
    if (!m->faces) return;
    m->faceCount = n;
    ForChunks(ch, [&](uint16_t id, Cur sub) {
        if (id == 0x4130) ReadGroup(m, sub);
        else if (id == 0x4150 && !m->smoothing && sub.Left() >= static_cast<size_t>(n) * 4) {
            m->smoothing = kvNew<uint32_t>(n);
            if (m->smoothing)
                for (uint16_t i = 0; i < n; ++i) sub.U32(&m->smoothing[i]);
        }
    });
}

// A face whose corners lie past the points would make the conversion read outside the
// point array: such faces are dropped, and the groups keep the faces that remain.
void DropFacesPastPoints(kvdddmeshtyp* m) {
    uint16_t* newNo = kvNew<uint16_t>(m->faceCount);
    if (!newNo) { m->faceCount = 0; return; }
    uint16_t kept = 0;
    for (uint16_t f = 0; f < m->faceCount; ++f) {
        const uint16_t* q = &m->faces[f * 4];
        newNo[f] = 0xFFFF;
        if (q[0] >= m->pointCount || q[1] >= m->pointCount || q[2] >= m->pointCount) continue;
        std::memmove(&m->faces[kept * 4], q, 8);
        if (m->smoothing) m->smoothing[kept] = m->smoothing[f];
        newNo[f] = kept++;
    }
    for (kvdddgrouptyp* g = m->groups; g; g = g->next) {
        uint16_t n = 0;
        for (uint16_t i = 0; i < g->count; ++i)
            if (g->faces[i] < m->faceCount && newNo[g->faces[i]] != 0xFFFF)
                g->faces[n++] = newNo[g->faces[i]];
        g->count = n;
    }
    m->faceCount = kept;
    std::free(newNo);
}

void ReadMesh(Parser& p, Cur c, const char* name, int32_t noShadow, kvdddmeshtyp** made) {
    kvdddmeshtyp* m = kvNew<kvdddmeshtyp>();
    if (!m) return;
    m->meshMatrix[0] = m->meshMatrix[4] = m->meshMatrix[8] = 1.0f;
    uint16_t uvCount = 0;
    ForChunks(c, [&](uint16_t id, Cur ch) {
        uint16_t n = 0;
        switch (id) {
        case 0x4110:
            if (!m->points && ch.U16(&n)) {
                m->points = ReadFloatArray(ch, n, 3);
                if (m->points) m->pointCount = n;
            }
            break;
        case 0x4120: ReadFaces(m, ch); break;
        case 0x4130: ReadGroup(m, ch); break;
        case 0x4140:
            if (!m->uv && ch.U16(&n) && n > 0 && (!m->points || n == m->pointCount)) {
                m->uv = ReadFloatArray(ch, n, 2);
                uvCount = n;
            }
            break;
        case 0x4160: ch.Floats(m->meshMatrix, 12); break;
        default: break;
        }
    });
    // Mapping coordinates read before the points must match their count.
    if (m->uv && uvCount != m->pointCount) { std::free(m->uv); m->uv = nullptr; }
    if (m->points && m->faces) DropFacesPastPoints(m);
    if (!m->points || !m->faces || m->faceCount == 0) { FreeMesh(m); return; }
    std::strcpy(m->name, name);
    m->noShadow = noShadow;
    if (p.lastMesh) p.lastMesh->next = m; else p.s->meshes = m;
    p.lastMesh = m;
    ++p.s->meshCount;
    *made = m;
}

void ReadLight(Parser& p, Cur c, const char* name) {
    kvdddlighttyp* l = kvNew<kvdddlighttyp>();
    if (!l) return;
    l->multiplier = 1.0f;
    if (!c.Floats(l->pos, 3)) { std::free(l); return; }
    ForChunks(c, [&](uint16_t id, Cur ch) {
        switch (id) {
        case 0x0010: ch.Floats(l->colour, 3); break;
        case 0x4610:
            if (!l->spotTarget && ch.Left() >= 12) {
                l->spotTarget = kvNew<float>(3);
                if (l->spotTarget) ch.Floats(l->spotTarget, 3);
            }
            break;
        case 0x4620: l->off = 1; break;
        case 0x465B: ch.F32(&l->multiplier); break;
        default: break;
        }
    });
    std::strcpy(l->name, name);
    if (p.lastLight) p.lastLight->next = l; else p.s->lights = l;
    p.lastLight = l;
    ++p.s->lightCount;
}

void ReadNamedObject(Parser& p, Cur c) {
    char name[11];
    bool taken = false;
    if (!c.Name(name, 10, &taken) || !taken) return;
    kvdddmeshtyp* first = nullptr;  // meshes made in this named object
    int32_t noShadow = 0;
    ForChunks(c, [&](uint16_t id, Cur ch) {
        if (id == 0x4100) {
            kvdddmeshtyp* made = nullptr;
            ReadMesh(p, ch, name, noShadow, &made);
            if (made && !first) first = made;
        } else if (id == 0x4012) {
            noShadow = 1;
            for (kvdddmeshtyp* m = first; m; m = m->next) m->noShadow = 1;
        } else if (id == 0x4600) {
            ReadLight(p, ch, name);
        }
    });
}

// Reads a track. Keys are read while they fit; the count is what was read.
void ReadTrack(Cur c, int values, kvdddtracktyp& t, float* first) {
    if (t.keys || c.Left() < 14) return;
    uint16_t flags = 0;
    uint32_t declared = 0;
    c.U16(&flags);
    c.pos += 8;
    c.U32(&declared);
    const size_t smallest = 6 + 4 * static_cast<size_t>(values);
    size_t room = c.Left() / smallest;
    if (room > declared) room = declared;
    t.flags = static_cast<int16_t>(flags);
    if (room == 0) return;
    t.keys = kvNew<kvdddkeytyp>(room);
    t.vals = kvNew<float>(room * values);
    if (!t.keys || !t.vals) { FreeTrack(t); return; }
    size_t n = 0;
    uint32_t best = 0;
    for (; n < room; ++n) {
        kvdddkeytyp k{};
        if (!c.U32(&k.frame) || !c.U16(&k.flags)) break;
        float* params[5] = {&k.tension, &k.continuity, &k.bias, &k.easeTo, &k.easeFrom};
        bool ok = true;
        for (int b = 0; b < 5 && ok; ++b)
            if (k.flags & (1u << b)) ok = c.F32(params[b]);
        float v[4];
        if (!ok || !c.Floats(v, values)) break;
        if (values == 4 && v[1] == 0.0f && v[2] == 0.0f && v[3] == 0.0f) v[3] = 1.0f;
        t.keys[n] = k;
        std::memcpy(&t.vals[n * values], v, values * 4);
        if (n == 0 || k.frame < best) {
            best = k.frame;
            std::memcpy(first, v, values * 4);
        }
    }
    t.keyCnt = static_cast<int32_t>(n);
    if (n == 0) FreeTrack(t);
}

bool ReadNodeHeader(Cur ch, char* name, int16_t* parent) {
    char buf[11];
    bool taken = false;
    if (!ch.Name(buf, 10, &taken) || !taken) return false;
    uint16_t f1, f2, par;
    if (!ch.U16(&f1) || !ch.U16(&f2) || !ch.U16(&par)) return false;
    std::strcpy(name, buf);
    *parent = static_cast<int16_t>(par);
    return true;
}

void ReadObjectNode(Parser& p, Cur c) {
    kvdddnodetyp* n = kvNew<kvdddnodetyp>();
    if (!n) return;
    n->parent = -1;
    n->firstRot[3] = 1.0f;
    n->firstScale[0] = n->firstScale[1] = n->firstScale[2] = 1.0f;
    n->id = static_cast<int16_t>(p.nodesMet++);
    ForChunks(c, [&](uint16_t id, Cur ch) {
        uint16_t v;
        bool taken = false;
        char buf[11];
        switch (id) {
        case 0xB010: ReadNodeHeader(ch, n->name, &n->parent); break;
        case 0xB011: if (ch.Name(buf, 10, &taken) && taken) std::strcpy(n->instName, buf); break;
        case 0xB013: ch.Floats(n->pivot, 3); break;
        case 0xB030: if (ch.U16(&v)) n->id = static_cast<int16_t>(v); break;
        case 0xB020: ReadTrack(ch, 3, n->pos, n->firstPos); break;
        case 0xB021: ReadTrack(ch, 4, n->rot, n->firstRot); break;
        case 0xB022: ReadTrack(ch, 3, n->scale, n->firstScale); break;
        default: break;
        }
    });
    if (p.lastNode) p.lastNode->next = n; else p.s->nodes = n;
    p.lastNode = n;
    ++p.s->nodeCount;
}

void ReadSpotNode(Parser& p, Cur c) {
    kvdddspottyp* n = kvNew<kvdddspottyp>();
    if (!n) return;
    n->parent = -1;
    n->id = -1;
    ForChunks(c, [&](uint16_t id, Cur ch) {
        uint16_t v;
        kvdddtracktyp t{};
        switch (id) {
        case 0xB010: ReadNodeHeader(ch, n->name, &n->parent); break;
        case 0xB020: ReadTrack(ch, 3, t, n->firstPos); FreeTrack(t); break;
        case 0xB025: ReadTrack(ch, 3, t, n->firstColour); FreeTrack(t); break;
        case 0xB030: if (ch.U16(&v)) n->id = static_cast<int16_t>(v); break;
        default: break;
        }
    });
    if (p.lastSpot) p.lastSpot->next = n; else p.s->spotNodes = n;
    p.lastSpot = n;
    ++p.s->spotNodeCount;
}

void ReadEditor(Parser& p, Cur c) {
    ForChunks(c, [&](uint16_t id, Cur ch) {
        if (id == 0x0100) ch.F32(&p.s->masterScale);
        else if (id == 0x4000) ReadNamedObject(p, ch);
        else if (id == 0xAFFF) ReadMaterial(p, ch);
    });
}

void ReadKeyframer(Parser& p, Cur c) {
    ForChunks(c, [&](uint16_t id, Cur ch) {
        if (id == 0xB002) ReadObjectNode(p, ch);
        else if (id == 0xB007) ReadSpotNode(p, ch);
    });
}

void ReadLevel(Parser& p, Cur c, bool top) {
    ForChunks(c, [&](uint16_t id, Cur ch) {
        if (top && (id == 0x4D4D || id == 0xC23D)) ReadLevel(p, ch, false);
        else if (id == 0x3D3D) ReadEditor(p, ch);
        else if (id == 0xB000) ReadKeyframer(p, ch);
    });
}

void FrameRange(kvdddtyp* s) {
    bool any = false;
    for (kvdddnodetyp* n = s->nodes; n; n = n->next) {
        for (const kvdddtracktyp* t : {&n->pos, &n->rot, &n->scale}) {
            for (int32_t k = 0; k < t->keyCnt; ++k) {
                const uint32_t f = t->keys[k].frame;
                if (!any || f < s->firstFrame) s->firstFrame = f;
                if (!any || f > s->lastFrame) s->lastFrame = f;
                any = true;
            }
        }
    }
}

void FreeScene(kvdddtyp* s) {
    if (!s) return;
    for (kvdddmeshtyp* m = s->meshes; m;) { kvdddmeshtyp* x = m->next; FreeMesh(m); m = x; }
    for (kvdddmattyp* m = s->mats; m;) { kvdddmattyp* x = m->next; std::free(m); m = x; }
    for (kvdddlighttyp* l = s->lights; l;) {
        kvdddlighttyp* x = l->next;
        std::free(l->spotTarget);
        std::free(l);
        l = x;
    }
    for (kvdddnodetyp* n = s->nodes; n;) {
        kvdddnodetyp* x = n->next;
        FreeTrack(n->pos);
        FreeTrack(n->rot);
        FreeTrack(n->scale);
        std::free(n);
        n = x;
    }
    for (kvdddspottyp* n = s->spotNodes; n;) { kvdddspottyp* x = n->next; std::free(n); n = x; }
    std::free(s->votes);
    std::free(s);
}

}  // namespace kv3dsread

int kvParseDDD(const uint8_t* data, size_t length, kvdddtyp** scene) {
    using namespace kv3dsread;
    *scene = nullptr;
    kvdddtyp* s = kvNew<kvdddtyp>();
    if (!s) return 0;
    s->masterScale = 1.0f;
    Parser p{s};
    ReadLevel(p, Cur{data, 0, length}, true);
    if (s->meshCount == 0) { FreeScene(s); return 0; }
    FrameRange(s);
    *scene = s;
    return 1;
}

OVVISU_API int kvLoadDDD(const char* path, kvdddtyp** scene, int32_t* matCount,
                         kvdddmatnametyp** names) {
    using namespace kv3dsread;
    if (matCount) *matCount = 0;
    if (!scene) return 0;
    *scene = nullptr;
    if (!path) return 0;
    FILE* f = std::fopen(path, "rb");
    if (!f) return 0;
    long size = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    uint8_t* buf = size > 0 ? static_cast<uint8_t*>(std::malloc(static_cast<size_t>(size))) : nullptr;
    const bool read = buf && std::fread(buf, 1, static_cast<size_t>(size), f) == static_cast<size_t>(size);
    std::fclose(f);
    kvdddtyp* s = nullptr;
    const int ok = read && kvParseDDD(buf, static_cast<size_t>(size), &s);
    std::free(buf);
    if (!ok) return 0;
    if (names) {
        kvdddmatnametyp* t = kvNew<kvdddmatnametyp>(s->matCount + 1);
        if (!t) { FreeScene(s); return 0; }
        uint32_t i = 0;
        for (kvdddmattyp* m = s->mats; m; m = m->next, ++i) {
            std::strcpy(t[i].name, m->name);
            kv3ds::CheckedMapName(m->texName[0] ? m->texName : m->reflName, t[i].tex);
        }
        std::strcpy(t[i].name, "<def. material>");
        std::strcpy(t[i].tex, " ");
        *names = t;
    }
    if (matCount) *matCount = static_cast<int32_t>(s->matCount + 1);
    *scene = s;
    return 1;
}

OVVISU_API int kvFreeDDD(kvdddtyp** scene, kvdddmatnametyp** names) {
    if (scene) {
        kv3dsread::FreeScene(*scene);
        *scene = nullptr;
    }
    if (names) {
        std::free(*names);
        *names = nullptr;
    }
    return 1;
}
