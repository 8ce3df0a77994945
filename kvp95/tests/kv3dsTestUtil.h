// Test-side 3D Studio chunks: a builder of small scenes and a reader of chunk trees, written
// apart from the engine's reader and writer so that a fault in one shows against the other.
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "kv3ds.h"

namespace kv3t {

using Bytes = std::vector<uint8_t>;

inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
inline Bytes U16(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8)}; }
inline Bytes U32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
inline Bytes F32(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return U32(u);
}
inline Bytes Floats(std::initializer_list<float> v) {
    Bytes out;
    for (float f : v) { const Bytes b = F32(f); out.insert(out.end(), b.begin(), b.end()); }
    return out;
}
inline Bytes Str(const std::string& s) { return Bytes(s.c_str(), s.c_str() + s.size() + 1); }
inline Bytes C(uint16_t id, std::initializer_list<Bytes> parts) {
    const Bytes body = Cat(parts);
    return Cat({U16(id), U32(uint32_t(body.size() + 6)), body});
}

struct Tri3 {
    uint16_t a, b, c, flags;
};

// A named object with one mesh: points, faces (with their sub-chunks) and further mesh chunks.
inline Bytes Mesh(const std::string& name, const std::vector<float>& xyz, const std::vector<Tri3>& faces,
                  const Bytes& faceKids = {}, const Bytes& meshKids = {}, const Bytes& objKids = {}) {
    Bytes pts = U16(uint32_t(xyz.size() / 3));
    for (float f : xyz) { const Bytes b = F32(f); pts.insert(pts.end(), b.begin(), b.end()); }
    Bytes fc = U16(uint32_t(faces.size()));
    for (const Tri3& t : faces) fc = Cat({fc, U16(t.a), U16(t.b), U16(t.c), U16(t.flags)});
    return C(0x4000, {Str(name), C(0x4100, {C(0x4110, {pts}), C(0x4120, {fc, faceKids}), meshKids}), objKids});
}

inline Bytes Group(const std::string& mat, std::initializer_list<uint16_t> faces) {
    Bytes b = Cat({Str(mat), U16(uint32_t(faces.size()))});
    for (uint16_t f : faces) b = Cat({b, U16(f)});
    return C(0x4130, {b});
}

// A unit triangle mesh: the smallest mesh the reader keeps.
inline Bytes Triangle(const std::string& name, const Bytes& faceKids = {}) {
    return Mesh(name, {0, 0, 0, 1, 0, 0, 0, 1, 0}, {{0, 1, 2, 7}}, faceKids);
}

inline Bytes Material(const std::string& name, const Bytes& kids = {}) {
    return C(0xAFFF, {C(0xA000, {Str(name)}), kids});
}

// Key of a 3-value track at a frame; rotation keys pass four values.
struct Key {
    uint32_t frame;
    std::vector<float> v;
};
inline Bytes Track(uint16_t id, const std::vector<Key>& keys, uint16_t flags = 0, uint32_t declared = ~0u) {
    Bytes b = Cat({U16(flags), Bytes(8, 0), U32(declared == ~0u ? uint32_t(keys.size()) : declared)});
    for (const Key& k : keys) {
        b = Cat({b, U32(k.frame), U16(0)});
        for (float f : k.v) b = Cat({b, F32(f)});
    }
    return C(id, {b});
}

inline Bytes Node(const std::string& name, int16_t parent, const Bytes& kids = {}, const std::string& inst = "") {
    return C(0xB002, {C(0xB010, {Str(name), U16(0), U16(0), U16(uint16_t(parent))}),
                      inst.empty() ? Bytes{} : C(0xB011, {Str(inst)}), kids});
}

inline Bytes Scene(const Bytes& editor, const Bytes& keyframer = {}, uint16_t main = 0x4D4D) {
    return C(main, {C(0x3D3D, {editor}), keyframer.empty() ? Bytes{} : C(0xB000, {keyframer})});
}

// ---- reading chunk trees ---------------------------------------------------------------------
struct Chunk {
    uint16_t id = 0;
    size_t body = 0, end = 0;  // offsets into the file
};

inline uint16_t Get16(const Bytes& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
inline uint32_t Get32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
inline float GetF(const Bytes& b, size_t at) {
    const uint32_t u = Get32(b, at);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

// The chunks between from and to; ok turns false when a length does not fit.
inline std::vector<Chunk> Kids(const Bytes& b, size_t from, size_t to, bool* ok = nullptr) {
    std::vector<Chunk> out;
    while (from + 6 <= to) {
        const uint32_t len = Get32(b, from + 2);
        if (len < 6 || from + len > to) {
            if (ok) *ok = false;
            break;
        }
        out.push_back({Get16(b, from), from + 6, from + len});
        from += len;
    }
    return out;
}
inline std::vector<Chunk> Kids(const Bytes& b, const Chunk& c, size_t skip = 0) {
    return Kids(b, c.body + skip, c.end);
}
inline std::vector<Chunk> All(const std::vector<Chunk>& v, uint16_t id) {
    std::vector<Chunk> out;
    for (const Chunk& c : v)
        if (c.id == id) out.push_back(c);
    return out;
}
inline std::string TextAt(const Bytes& b, size_t at) { return std::string(reinterpret_cast<const char*>(&b[at])); }

}  // namespace kv3t
