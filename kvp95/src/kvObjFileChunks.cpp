// The chunk directory of object files: listing, adding and deleting chunks in place.
// The first four chunks sit in the header's slots; from the fifth on, slot 4 points at an
// extension directory at the end of the file. Chunk data lie back to back in directory order.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "kverror.h"
#include "kvobjcodec.h"

namespace kvo {

void CopyHeaderName(const FileHeader& h, char* name) {
    if (!name) return;
    const std::string n = GetShortString(h.name, kNameWidth);
    std::memcpy(name, n.c_str(), n.size() + 1);
}

bool ReadFileHeader(FILE* f, const char* path, bool acceptProject, FileHeader& h,
                    uint32_t& fileLen) {
    uint8_t raw[kHeaderBytes];
    long len = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) len = std::ftell(f);
    if (len < 0 || std::fseek(f, 0, SEEK_SET) != 0 || std::fread(raw, 1, kHeaderBytes, f) != kHeaderBytes) {
        kvReportError(kvErrOpenFile, "Error reading Header of file %s", path);
        return false;
    }
    fileLen = uint32_t(len);
    DecodeHeader(raw, h);
    const bool project = acceptProject && std::memcmp(raw, "Orvan - Projekt", 15) == 0;
    if (!MagicKind(h.magic) && !project) {
        kvReportError(3, "File %s has wrong format", path);
        return false;
    }
    if (h.fileLen != fileLen) {
        kvReportError(kvErrFileContents, "File %s has wrong length (is %d, must be %d)", path,
                      int(fileLen), int(h.fileLen));
        return false;
    }
    return true;
}

bool OpenWithHeader(const char* path, bool acceptProject, FileCloser& fc, FileHeader& h, uint32_t& fileLen) {
    fc.f = std::fopen(path, "rb");
    if (!fc.f) {
        kvReportError(kvErrOpenFile, "Error opening file %s", path);
        return false;
    }
    return ReadFileHeader(fc.f, path, acceptProject, h, fileLen);
}

namespace {
bool FitsFile(const kvochunktyp& c, uint32_t fileLen) {
    return c.offset >= kHeaderBytes && uint64_t(c.offset) + c.length <= fileLen;
}
}  // namespace

bool ReadChunkDirectory(FILE* f, const FileHeader& h, uint32_t fileLen,
                        std::vector<kvochunktyp>& recs) {
    recs.clear();
    if (h.slots[0].id == 0) return true;
    if (h.slots[3].id == kExtMarker) {
        const uint32_t n = h.slots[3].length;
        const uint64_t dirBytes = 16ull * (uint64_t(n) - 3);
        if (n < 5 || h.slots[3].offset < kHeaderBytes ||
            h.slots[3].offset + dirBytes > fileLen)
            return false;
        recs.assign(h.slots, h.slots + 3);
        std::vector<uint8_t> dir(static_cast<size_t>(dirBytes));
        if (std::fseek(f, long(h.slots[3].offset), SEEK_SET) != 0 ||
            std::fread(dir.data(), 1, dir.size(), f) != dir.size())
            return false;
        for (uint32_t k = 0; k + 3 < n; ++k) recs.push_back(DecodeChunkRec(&dir[16 * k]));
    } else {
        uint32_t n = 1;
        for (int s = 1; s < 4; ++s)
            if (h.slots[s].id != 0) n = uint32_t(s + 1);
        recs.assign(h.slots, h.slots + n);
    }
    for (const auto& c : recs)
        if (!FitsFile(c, fileLen)) return false;
    return true;
}

}  // namespace kvo

using kvo::ByteSum;
using kvo::CopyHeaderName;
using kvo::DecodeChunkRec;
using kvo::DecodeHeader;
using kvo::EncodeChunkRec;
using kvo::EncodeHeader;
using kvo::FileCloser;
using kvo::FileHeader;
using kvo::GetShortString;
using kvo::HeaderToInfo;
using kvo::MagicKind;
using kvo::OpenWithHeader;
using kvo::ReadChunkDirectory;
using kvo::ReadFileHeader;
using kvo::kExtMarker;
using kvo::kHeaderBytes;
using kvo::kNameWidth;

namespace {

bool WriteAt(FILE* f, uint32_t at, const void* data, size_t n) {
    return std::fseek(f, long(at), SEEK_SET) == 0 && (n == 0 || std::fwrite(data, 1, n, f) == n);
}

bool WriteHeader(FILE* f, const FileHeader& h) {
    uint8_t raw[kHeaderBytes];
    EncodeHeader(h, raw);
    return WriteAt(f, 0, raw, kHeaderBytes);
}

bool WriteRecs(FILE* f, uint32_t at, const kvochunktyp* recs, size_t n) {
    std::vector<uint8_t> raw(16 * n);
    for (size_t k = 0; k < n; ++k) EncodeChunkRec(recs[k], &raw[16 * k]);
    return WriteAt(f, at, raw.data(), raw.size());
}

// Lists the chunks of the file at path without the caller's out records.
bool ListChunks(const char* path, std::vector<kvochunktyp>& recs) {
    uint32_t count = 0;
    kvochunktyp* list = nullptr;
    if (!KVOGetChunksInfo(path, nullptr, nullptr, &count, &list)) return false;
    recs.assign(list, list + count);
    KVOFreeGotChunkList(&list);
    return true;
}

int IndexOf(const std::vector<kvochunktyp>& recs, uint32_t id) {
    for (size_t k = 0; k < recs.size(); ++k)
        if (recs[k].id == id) return int(k);
    return -1;
}

bool AppendChunk(FILE* f, FileHeader& h, uint32_t n, const kvochunktyp& rec, const void* data) {
    const uint32_t len = rec.length;
    const uint32_t end = rec.offset;
    if (n < 4) {
        h.slots[n] = rec;
        h.fileLen += len;
        return WriteHeader(f, h) && WriteAt(f, end, data, len);
    }
    if (n == 4) {
        const kvochunktyp dir[2] = {h.slots[3], rec};
        h.slots[3] = {kExtMarker, end + len, 5, 0};
        h.fileLen += len + 32;
        return WriteHeader(f, h) && WriteAt(f, end, data, len) && WriteRecs(f, end + len, dir, 2);
    }
    // The new data go where the extension directory was; the directory moves behind them.
    const uint32_t x = h.slots[3].offset;
    std::vector<uint8_t> raw(16 * size_t(n - 3));
    if (std::fseek(f, long(x), SEEK_SET) != 0 || std::fread(raw.data(), 1, raw.size(), f) != raw.size())
        return false;
    std::vector<kvochunktyp> dir;
    for (uint32_t k = 0; k + 3 < n; ++k) dir.push_back(DecodeChunkRec(&raw[16 * k]));
    kvochunktyp moved = rec;
    moved.offset = x;
    dir.push_back(moved);
    h.slots[3].offset = x + len;
    h.slots[3].length = n + 1;
    h.fileLen += len + 16;
    return WriteHeader(f, h) && WriteAt(f, x, data, len) && WriteRecs(f, x + len, dir.data(), dir.size());
}

}  // namespace

OVVISU_API int KVOGetChunksInfo(const char* path, char* name, kvobjfileinfotyp* info,
                                uint32_t* count, kvochunktyp** list) {
    return kvo::Guarded([&]() -> int {
        if (count) *count = 0;
        if (list) *list = nullptr;
        if (!path) return 0;
        FileCloser fc{nullptr};
        FileHeader h;
        uint32_t fileLen = 0;
        if (!OpenWithHeader(path, true, fc, h, fileLen)) return 0;
        if (info) HeaderToInfo(h, *info);
        CopyHeaderName(h, name);
        std::vector<kvochunktyp> recs;
        if (!ReadChunkDirectory(fc.f, h, fileLen, recs)) {
            kvReportError(3, "File %s has wrong format", path);
            return 0;
        }
        if (recs.empty()) return 1;
        auto* out = static_cast<kvochunktyp*>(
            kvAllocZeroed(__FILE__, __LINE__, sizeof(kvochunktyp) * recs.size(), "kvochunktyp",
                          int(recs.size()), "", 16));
        if (!out) return 0;
        std::memcpy(out, recs.data(), sizeof(kvochunktyp) * recs.size());
        if (count) *count = uint32_t(recs.size());
        if (list) *list = out; else std::free(out);
        return 1;
    });
}

OVVISU_API int KVOFreeGotChunkList(kvochunktyp** list) {
    if (list && *list) {
        std::free(*list);
        *list = nullptr;
    }
    return 1;
}

OVVISU_API int KVOAddChunk(const char* path, uint32_t id, uint32_t length, const void* data) {
    return kvo::Guarded([&]() -> int {
        if (id == 0 || id == kExtMarker || (length && !data)) return 0;
        std::vector<kvochunktyp> recs;
        if (!ListChunks(path, recs)) return 0;
        if (IndexOf(recs, id) >= 0 && (!KVODelChunk(path, id) || !ListChunks(path, recs))) return 0;
        FileCloser fc{std::fopen(path, "r+b")};
        if (!fc.f) return 0;
        FileHeader h;
        uint32_t fileLen = 0;
        if (!ReadFileHeader(fc.f, path, true, h, fileLen)) return 0;
        if (uint64_t(fileLen) + length + 32 > 0xFFFFFFFFull) return 0;
        const kvochunktyp rec{id, fileLen, length, ByteSum(data, length)};
        return AppendChunk(fc.f, h, uint32_t(recs.size()), rec, data) ? 1 : 0;
    });
}

namespace {

// Rewrites the directory in the file image after the chunk at index k has been removed.
void RemoveFromDirectory(std::vector<uint8_t>& file, FileHeader& h,
                         const std::vector<kvochunktyp>& recs, size_t k) {
    const kvochunktyp d = recs[k];
    std::vector<kvochunktyp> rest;
    for (size_t i = 0; i < recs.size(); ++i) {
        if (i == k) continue;
        kvochunktyp c = recs[i];
        if (i > k) c.offset -= d.length;
        rest.push_back(c);
    }
    const size_t n = recs.size();
    h.fileLen -= d.length;
    if (n <= 5) {
        if (n == 5) h.fileLen -= 32;
        for (size_t s = 0; s < 4; ++s) h.slots[s] = s < rest.size() ? rest[s] : kvochunktyp{0, 0, 0, 0};
        return;
    }
    h.fileLen -= 16;
    for (size_t s = 0; s < 3; ++s) h.slots[s] = rest[s];
    const uint32_t dirAt = h.fileLen - uint32_t(16 * (n - 4));
    for (size_t i = 3; i < rest.size(); ++i) EncodeChunkRec(rest[i], &file[dirAt + 16 * (i - 3)]);
    h.slots[3] = {kExtMarker, h.slots[3].offset - d.length, uint32_t(n - 1), 0};
}

}  // namespace

OVVISU_API int KVODelChunk(const char* path, uint32_t id) {
    return kvo::Guarded([&]() -> int {
        if (id == 0 || id == kExtMarker) return 0;
        std::vector<kvochunktyp> recs;
        if (!ListChunks(path, recs)) return 0;
        const int k = IndexOf(recs, id);
        if (k < 0) return 1;
        std::vector<uint8_t> file;
        {
            FileCloser fc{std::fopen(path, "rb")};
            if (!fc.f) return 0;
            FileHeader probe;
            uint32_t fileLen = 0;
            if (!ReadFileHeader(fc.f, path, true, probe, fileLen)) return 0;
            file.resize(fileLen);
            if (std::fseek(fc.f, 0, SEEK_SET) != 0 || std::fread(file.data(), 1, fileLen, fc.f) != fileLen)
                return 0;
        }
        FileHeader h;
        DecodeHeader(file.data(), h);
        const kvochunktyp d = recs[size_t(k)];
        uint64_t later = 0;
        for (size_t i = size_t(k) + 1; i < recs.size(); ++i) later += recs[i].length;
        if (uint64_t(d.offset) + d.length + later > file.size()) return 0;
        std::memmove(file.data() + d.offset, file.data() + d.offset + size_t(d.length), size_t(later));
        RemoveFromDirectory(file, h, recs, size_t(k));
        EncodeHeader(h, file.data());
        FileCloser out{std::fopen(path, "wb")};
        if (!out.f) return 0;
        return std::fwrite(file.data(), 1, h.fileLen, out.f) == h.fileLen ? 1 : 0;
    });
}

OVVISU_API int KVOallocChunk(void** buffer, uint32_t length) {
    if (!buffer || !length) return 0;
    *buffer = kvAllocZeroed(__FILE__, __LINE__, length, "chunk", 1, "", 0);
    return 1;
}

OVVISU_API int KVOdeallocChunk(void** buffer) {
    if (!buffer) return 0;
    std::free(*buffer);
    *buffer = nullptr;
    return 1;
}
