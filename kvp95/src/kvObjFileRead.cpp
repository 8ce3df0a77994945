// Reading object files into engine objects: the header and its known chunks, the geometry
// section (with the repair of textured faces whose material names another texture), the
// chunks applied to an object, and the engine's current language for multi-language names.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kverror.h"
#include "kvobjcodec.h"
#include "kvobjloadroutes.h"

using kvo::AppendAnimChunk;
using kvo::BuildObjFromGeo;
using kvo::ByteSum;
using kvo::CopyHeaderName;
using kvo::DecodeHeader;
using kvo::FileCloser;
using kvo::FileHeader;
using kvo::HeaderToInfo;
using kvo::In;
using kvo::MagicKind;
using kvo::OpenWithHeader;
using kvo::ReadChunkDirectory;
using kvo::kNameWidth;

namespace {

char g_lang[2] = {'D', 'E'};

// The known chunks kvLoadObj asks kvReadObjInfo to fetch, in the order they are applied.
constexpr uint32_t kKnownIds[5] = {kvoChunkAnims, kvoChunkNames, kvoChunkUrls,
                                   kvoChunkSecondAnims, kvoChunkSnap};
struct KnownChunk {
    bool wanted = false;
    std::vector<uint8_t> data;
    bool present = false;
};
KnownChunk g_known[5];

void ClearKnownChunks() {
    for (auto& k : g_known) {
        k.wanted = k.present = false;
        std::vector<uint8_t>().swap(k.data);
    }
}

struct KnownChunkScope {
    KnownChunkScope() { for (auto& k : g_known) k.wanted = true; }
    ~KnownChunkScope() { ClearKnownChunks(); }
};

void FetchKnownChunks(FILE* f, const FileHeader& h, uint32_t fileLen) {
    std::vector<kvochunktyp> recs;
    if (!ReadChunkDirectory(f, h, fileLen, recs)) return;
    for (auto& k : g_known) k.present = false;
    for (int i = 0; i < 5; ++i) {
        if (!g_known[i].wanted) continue;
        const auto it = std::find_if(recs.begin(), recs.end(),
                                     [i](const kvochunktyp& c) { return c.id == kKnownIds[i]; });
        if (it == recs.end()) continue;
        std::vector<uint8_t>& data = g_known[i].data;
        data.resize(it->length);
        if (std::fseek(f, long(it->offset), SEEK_SET) != 0 ||
            std::fread(data.data(), 1, data.size(), f) != data.size()) {
            std::vector<uint8_t>().swap(data);
            continue;
        }
        g_known[i].present = true;
    }
}

std::string UpperSuffix(const char* path) {
    const size_t len = std::strlen(path);
    if (len <= 4) return std::string();
    std::string s(path + len - 4);
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The name part of a path: after the last backslash (or slash).
const char* FilePart(const char* path) {
    const char* at = path;
    for (const char* p = path; *p; ++p)
        if (*p == '\\' || *p == '/') at = p + 1;
    return at;
}

// Names of sub-animation records follow the sub-object names in the names chunk.
void RefreshSubAnimNames(kvobjtyp* obj) {
    if (!obj->subObjNames || !obj->subAnims) return;
    const char lang[3] = {g_lang[0], g_lang[1], 0};
    for (uint32_t i = 0; i < obj->subAnimCnt; ++i) {
        char* text = nullptr;
        if (!KVOGetStringFromStringChunk(obj->subObjNames, obj->subObjNamesLen, lang, 1,
                                         obj->subObjCnt + i, &text) || !text)
            continue;
        const size_t len = std::min<size_t>(std::strlen(text), kvSubAnimRunNameMax);
        std::memcpy(obj->subAnims[i].name, text, len);
        obj->subAnims[i].name[len] = 0;
        KVOFreeGotString(&text);
    }
}

bool ReplaceBlock(char** block, uint32_t* blockLen, uint32_t length, const void* data) {
    auto* copy = static_cast<char*>(kvAllocZeroed(__FILE__, __LINE__, length, "chunk", 1, "", 0));
    if (!copy) return false;
    std::memcpy(copy, data, length);
    std::free(*block);
    *block = copy;
    *blockLen = length;
    return true;
}

}  // namespace

OVVISU_API int kvSetLanguage(const char* lang) {
    if (!lang || !lang[0] || !lang[1]) return 1;
    if (lang[0] == g_lang[0] && lang[1] == g_lang[1]) return 1;
    g_lang[0] = lang[0];
    g_lang[1] = lang[1];
    for (kvobjtyp* o = kvFirstObj(); o; o = o->next) RefreshSubAnimNames(o);
    return 1;
}

OVVISU_API int kvGetLanguage(char* lang) {
    if (lang) {
        lang[0] = g_lang[0];
        lang[1] = g_lang[1];
    }
    return 1;
}

OVVISU_API int kvReadObjInfo(const char* path, char* name, kvobjfileinfotyp* info) {
    return kvo::Guarded([&]() -> int {
        if (!path || !info) return 0;
        FileCloser fc{nullptr};
        FileHeader h;
        uint32_t fileLen = 0;
        if (!OpenWithHeader(path, false, fc, h, fileLen)) return 0;
        HeaderToInfo(h, *info);
        CopyHeaderName(h, name);
        if (std::any_of(std::begin(g_known), std::end(g_known), [](const KnownChunk& k) { return k.wanted; }))
            FetchKnownChunks(fc.f, h, fileLen);
        return 1;
    });
}

OVVISU_API int kvReadObjInfoFromMem(const void* header, char* name, kvobjfileinfotyp* info) {
    if (!header || !info) return 0;
    FileHeader h;
    DecodeHeader(static_cast<const uint8_t*>(header), h);
    if (!MagicKind(h.magic)) return 0;
    HeaderToInfo(h, *info);
    CopyHeaderName(h, name);
    return 1;
}

OVVISU_API int kvReadObjGeoFromMem(const void* geo, kvobjfileinfotyp* info, kvobjtyp** obj,
                                   uint32_t* size) {
    return kvo::Guarded([&]() -> int {
        if (obj) *obj = nullptr;
        if (size) *size = 0;
        if (!geo || !info || !obj) return 0;
        const auto* bytes = static_cast<const uint8_t*>(geo);
        if (info->geoLength >= 16 && kvHasZV3Guid(bytes)) {
            // A compact payload carries no byte sum of its own.
            kvzv3infotyp* zinfo = nullptr;
            const int ok = kvStreamReadZV3ObjFromMem(bytes, info->geoLength, obj, &zinfo, size, 0, nullptr);
            kvFreeZV3ObjInfo(&zinfo);
            return ok;
        }
        const uint32_t sum = ByteSum(bytes, info->geoLength);
        if (info->geoSum != sum && info->geoSum != sum + 1) {
            kvReportError(kvErrFileContents, "Wrong checksum=%x must be %x", sum, info->geoSum);
            return 0;
        }
        uint32_t objSize = 0;
        if (!BuildObjFromGeo(bytes, info->geoLength, info->texNameBytes, info->ext, obj, &objSize, nullptr))
            return 0;
        ConnectToObjList(*obj);
        if (size) *size = objSize;
        return 1;
    });
}

OVVISU_API int kvReadObjGeo(const char* path, kvobjfileinfotyp* info, kvobjtyp** obj,
                            uint32_t* size) {
    return kvo::Guarded([&]() -> int {
        if (obj) *obj = nullptr;
        if (size) *size = 0;
        if (!path || !info || !obj) return 0;
        FileCloser fc{std::fopen(path, "rb")};
        if (!fc.f) return 0;
        long fileLen = -1;
        if (std::fseek(fc.f, 0, SEEK_END) == 0) fileLen = std::ftell(fc.f);
        if (fileLen < 0 || uint64_t(info->geoOffset) + info->geoLength > uint64_t(fileLen)) {
            kvReportError(kvErrFileContents, "Geometry of file %s lies outside the file", path);
            return 0;
        }
        std::vector<uint8_t> geo(info->geoLength);
        if (std::fseek(fc.f, long(info->geoOffset), SEEK_SET) != 0 ||
            std::fread(geo.data(), 1, geo.size(), fc.f) != geo.size()) {
            kvReportError(kvErrOpenFile, "Error reading geometry of file %s", path);
            return 0;
        }
        return kvReadObjGeoFromMem(geo.data(), info, obj, size);
    });
}

OVVISU_API int kvReadObjGeoAndKnownChunksFromMem(const void* geo, kvobjfileinfotyp* info,
                                                 uint32_t count, const kvochunktyp* list,
                                                 kvChunkReadFn read, kvobjtyp** obj,
                                                 uint32_t* size) {
    if (!kvReadObjGeoFromMem(geo, info, obj, size)) return 0;
    if (!list || !read) return 1;
    std::vector<uint8_t> buffer;
    for (uint32_t i = 0; i < count; ++i) {
        buffer.assign(list[i].length, 0);
        if (!read(buffer.data(), list[i].id, list[i].length)) continue;
        kvAppendChunkToObj(*obj, list[i].id, list[i].length, buffer.data());
    }
    return 1;
}

OVVISU_API int kvAppendChunkToObj(kvobjtyp* obj, uint32_t id, uint32_t length, const void* data) {
    return kvo::Guarded([&]() -> int {
        if (!length || !data) return 1;
        if (!obj) return 0;
        switch (id) {
        case kvoChunkAnims:
            return AppendAnimChunk(obj, static_cast<const uint8_t*>(data), length) ? 1 : 0;
        case kvoChunkNames:
            if (!ReplaceBlock(&obj->subObjNames, &obj->subObjNamesLen, length, data)) return 0;
            RefreshSubAnimNames(obj);
            return 1;
        case kvoChunkUrls:
            return ReplaceBlock(&obj->urls, &obj->urlsLen, length, data) ? 1 : 0;
        case kvoChunkSnap:
            return kvReadSnapObjImage(static_cast<const uint8_t*>(data), length, &obj->snapObj);
        case kvoChunkSecondAnims: {
            if (length != 4ull * obj->subObjCnt) return 0;
            auto* idx = static_cast<int32_t*>(kvAllocZeroed(__FILE__, __LINE__, length, "int32", 1, "", 0));
            if (!idx) return 0;
            In r(static_cast<const uint8_t*>(data), length);
            for (uint32_t s = 0; s < obj->subObjCnt; ++s) idx[s] = int32_t(r.U32());
            std::free(obj->subObjExtra);
            obj->subObjExtra = idx;
            return 1;
        }
        default:
            return 0;
        }
    });
}

OVVISU_API int kvLoadObj(const char* path, char* name, int allow3ds, kvobjfileinfotyp* info,
                         kvobjtyp** obj, uint32_t* size) {
    return kvo::Guarded([&]() -> int {
        if (obj) *obj = nullptr;
        if (size) *size = 0;
        if (!path || !obj || !info) return 0;
        if (name) {
            // The caller's buffer holds 100 characters; a longer file name is cut.
            std::strncpy(name, FilePart(path), kNameWidth - 1);
            name[kNameWidth - 1] = 0;
        }
        const std::string suffix = UpperSuffix(path);
        if (allow3ds && (suffix == ".3DS" || suffix == ".PRJ")) return kvLoad3dsAsObj(path, info, obj, size);
        if (suffix == ".FEA") return kvLoadFeaAsObj(path, info, obj);
        KnownChunkScope scope;
        if (!kvReadObjInfo(path, name, info) || !kvReadObjGeo(path, info, obj, size)) return 0;
        for (int i = 0; i < 5; ++i)
            if (g_known[i].present)
                kvAppendChunkToObj(*obj, kKnownIds[i], uint32_t(g_known[i].data.size()),
                                   g_known[i].data.data());
        return 1;
    });
}
