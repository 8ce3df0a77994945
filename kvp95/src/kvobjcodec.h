// Shared codecs of object files and memory images: byte sinks and bounded sources, the
// 256-byte header, and the geometry section (its 64-byte head and eight record arrays) in
// both directions. Each stored record has one encoder and one decoder here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "kvcore.h"
#include "kvobjfile.h"

namespace kvo {

constexpr size_t kHeaderBytes = 256;
constexpr size_t kGeoHeadBytes = 64;
constexpr size_t kLightBytes = 32;
constexpr size_t kMatBytes = 64;
constexpr size_t kTexSlotBytes = 256;
constexpr size_t kSubBytes = 40;
constexpr size_t kNormBytes = 12;
constexpr uint32_t kNarrowLimit = 65534;  // above it vertex and face records widen
constexpr uint32_t kNoIndex16 = 0xFFFF;
constexpr uint32_t kExtMarker = 0xFFFFFFFFu;
constexpr int kMagicWidth = 24;
constexpr int kNameWidth = 100;

uint32_t ByteSum(const void* data, size_t size);

// Runs an export's body: running out of memory in a working container gives 0 (reported)
// instead of an exception crossing the library boundary.
int GuardedFailure();
template <class F> int Guarded(F&& body) {
    try {
        return body();
    } catch (...) {
        return GuardedFailure();
    }
}

// Growing little-endian sink.
class Out {
public:
    void Reserve(size_t n) { b_.reserve(n); }
    void U8(uint8_t v) { b_.push_back(v); }
    void U16(uint16_t v) { U8(uint8_t(v)); U8(uint8_t(v >> 8)); }
    void U32(uint32_t v) { U16(uint16_t(v)); U16(uint16_t(v >> 16)); }
    void F32(float v) { uint32_t u; std::memcpy(&u, &v, 4); U32(u); }
    void Bytes(const void* p, size_t n) {
        const auto* c = static_cast<const uint8_t*>(p);
        b_.insert(b_.end(), c, c + n);
    }
    void Zero(size_t n) { b_.insert(b_.end(), n, 0); }
    void PutU32At(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b_[at + i] = uint8_t(v >> (8 * i));
    }
    size_t Size() const { return b_.size(); }
    std::vector<uint8_t>& Data() { return b_; }
private:
    std::vector<uint8_t> b_;
};

// Bounded little-endian source: a read past the end gives 0 and clears Ok() for good.
class In {
public:
    In(const uint8_t* p, size_t n) : p_(p), n_(n) {}
    bool Need(size_t k) {
        if (!ok_ || n_ - pos_ < k) { ok_ = false; return false; }
        return true;
    }
    uint8_t U8() { return Need(1) ? p_[pos_++] : 0; }
    uint16_t U16() { if (!Need(2)) return 0; uint16_t v = uint16_t(p_[pos_] | p_[pos_ + 1] << 8); pos_ += 2; return v; }
    uint32_t U32() { const uint32_t lo = U16(); return lo | uint32_t(U16()) << 16; }
    float F32() { const uint32_t u = U32(); float f; std::memcpy(&f, &u, 4); return f; }
    const uint8_t* Take(size_t k) { if (!Need(k)) return nullptr; const uint8_t* at = p_ + pos_; pos_ += k; return at; }
    void Skip(size_t k) { Take(k); }
    bool Ok() const { return ok_; }
    size_t Pos() const { return pos_; }
    size_t Remaining() const { return ok_ ? n_ - pos_ : 0; }
private:
    const uint8_t* p_;
    size_t n_;
    size_t pos_ = 0;
    bool ok_ = true;
};

// A short-string field of width w: length byte, text, zero padding. False (and a message)
// when the text is longer than w - 2 characters.
bool PutShortString(Out& o, const char* text, int w);
// The text of a short-string field whose length byte is trusted only up to w - 1.
std::string GetShortString(const uint8_t* field, int w);
// The 24-byte magic field of one of the known magics.
void MagicField(const char* magic, uint8_t out[kMagicWidth]);

// The counts of an object kept in one block: the object record, then its arrays in a fixed
// order, so that one free releases it all.
struct ObjBlockCounts {
    uint32_t subs = 0, vnorms = 0, fnorms = 0, pnts = 0, faces = 0, mats = 0, lamps = 0, texs = 0;
    size_t texBytes = 0;  // the texture-name block
};
// One zeroed block with the arrays laid out (an empty one is null) and the counts set; null
// when memory runs out.
kvobjtyp* AllocObjBlock(const ObjBlockCounts& c);
size_t ObjBlockBytes(const ObjBlockCounts& c);
// The names of an object's texture-name block, one per texture slot; "" for the slots past
// the block's end (its first empty name).
std::vector<std::string> TexBlockNames(const kvobjtyp* o);

// ---- file header ------------------------------------------------------------------------------
struct FileHeader {
    uint8_t magic[kMagicWidth];
    kvochunktyp slots[4];
    uint32_t fileLen;
    uint32_t flags;
    float ext[3];
    float height;
    uint32_t faceCnt;
    uint32_t texNameBytes;
    uint8_t name[kNameWidth];
    uint32_t geo[3], prev[3], outl[3];
};
void DecodeHeader(const uint8_t in[kHeaderBytes], FileHeader& h);
void EncodeHeader(const FileHeader& h, uint8_t out[kHeaderBytes]);
// Which magic the header carries: 0 none, 1 "OVO V1.0", 2 "OVO V1.1", 3 "KVO V1.0".
int MagicKind(const uint8_t* magic);
void HeaderToInfo(const FileHeader& h, kvobjfileinfotyp& info);
void EncodeChunkRec(const kvochunktyp& c, uint8_t out[16]);
kvochunktyp DecodeChunkRec(const uint8_t in[16]);

// Closes the file it holds when the scope ends, on every return path.
struct FileCloser {
    FILE* f;
    ~FileCloser() { if (f) std::fclose(f); }
};

// The header's name into name (when not null) as a zero-ended text; name holds kNameWidth bytes.
void CopyHeaderName(const FileHeader& h, char* name);

// Opens nothing: reads and checks the header of an open file (length, magic, stored length)
// and reports failures with the path. acceptProject also takes a project file's tag.
bool ReadFileHeader(FILE* f, const char* path, bool acceptProject, FileHeader& h,
                    uint32_t& fileLen);
// Opens the file for reading into fc and reads its header as ReadFileHeader does; a file that
// cannot be opened is reported too.
bool OpenWithHeader(const char* path, bool acceptProject, FileCloser& fc, FileHeader& h, uint32_t& fileLen);
// The chunk records of a checked header: the slots and, with the marker in slot 4, the
// extension directory. False for a directory that does not fit the file.
bool ReadChunkDirectory(FILE* f, const FileHeader& h, uint32_t fileLen,
                        std::vector<kvochunktyp>& recs);

// ---- geometry section ----------------------------------------------------------------------------
struct GeoCounts {
    uint32_t lights, mats, texs, subs, vnorms, fnorms, pnts, faces;
};
inline size_t VertexBytes(const GeoCounts& c) { return c.pnts > kNarrowLimit ? 26 : 24; }
inline size_t FaceBytes(const GeoCounts& c) {
    return (c.pnts > kNarrowLimit || c.faces > kNarrowLimit) ? 46 : 28;
}
uint64_t GeoBytes(const GeoCounts& c, bool withTexSlots);
GeoCounts DecodeGeoHead(const uint8_t* head);
void EncodeGeoHead(Out& o, const GeoCounts& c);

// Builds an object from a native geometry section of size bytes (no byte-sum test here):
// the texture slots are present only when texNameBytes is not 0; the box is centred on the
// extents. Checks every count and index against the section; on failure reports and returns
// false with nothing allocated. The object is not linked into the object list.
bool BuildObjFromGeo(const uint8_t* geo, size_t size, uint32_t texNameBytes, const float ext[3],
                     kvobjtyp** out, uint32_t* objSize, size_t* consumed);

// What the geometry writer takes: the object, the materials to write and the coordinates it
// is to write them in.
struct GeoSource {
    const kvobjtyp* obj = nullptr;
    std::vector<matTyp> mats;
    std::vector<vct3> pos, vnorm, fnorm, lampPos;
    std::vector<kvbox3typ> subBox;
    std::vector<std::string> texRecs;   // texture-name records to write
    std::vector<uint32_t> texMap;       // texture slot -> record
    bool memImage = false;              // texture indices as the object has them
};
GeoCounts SourceCounts(const GeoSource& s);
// Appends the geometry head and the eight record arrays; false when a texture name is too
// long for its record.
bool EncodeGeo(Out& o, const GeoSource& s);

// Renders the instance's standard preview into out (8246 bytes); 1 when a picture resulted.
int kvMakeStdMiniDib(kviobjtyp* iobj, uint8_t* out);

// Applies an animation chunk (20) to an object: nothing changes when the chunk does not fit.
bool AppendAnimChunk(kvobjtyp* obj, const uint8_t* chunk, uint32_t length);

}  // namespace kvo
