// The bitmap object functions (bmpEx...), base64 text of a file and the image object.
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "OvUtil.h"
#include "bitmap_ex.h"
#include "image_object.h"

using ovutil::CBitmapEx;

namespace {

// Bitmap objects handed out by bmpExInit. Callers hold them as opaque pointers; a pointer
// that is not in this table is refused rather than used.
class BitmapTable {
public:
    CBitmapEx* Add() {
        auto object = std::make_unique<CBitmapEx>();
        std::lock_guard<std::mutex> lock(mutex_);
        CBitmapEx* raw = object.get();
        live_.insert(raw);
        owned_.push_back(std::move(object));
        return raw;
    }
    CBitmapEx* Find(void* p) {
        std::lock_guard<std::mutex> lock(mutex_);
        return live_.count(static_cast<CBitmapEx*>(p)) ? static_cast<CBitmapEx*>(p) : nullptr;
    }

private:
    std::mutex mutex_;
    std::set<CBitmapEx*> live_;
    // No function frees a bitmap object; they live as long as the library.
    std::vector<std::unique_ptr<CBitmapEx>> owned_;
};

BitmapTable& Bitmaps() {
    static BitmapTable table;
    return table;
}

const uint8_t* Bytes(const void* p) { return static_cast<const uint8_t*>(p); }

// A memory image carries no size of its own: the headers' announced sizes bound the read.
size_t AnnouncedSize(const BITMAPINFOHEADER& info, size_t headerBytes) {
    size_t table = 0, pixels = 0;
    if (!CBitmapEx::ExpectedDataSize(info, table, pixels)) return headerBytes;
    return headerBytes + (info.biSize - 40) + table + pixels;
}

// Bytes of the colour table and pixel rows that a header announces; 0 for an unusable header.
size_t AnnouncedDataSize(const BITMAPINFOHEADER& info) {
    size_t table = 0, pixels = 0;
    return CBitmapEx::ExpectedDataSize(info, table, pixels) ? table + pixels : 0;
}

bool PeekInfoHeader(const uint8_t* at, BITMAPINFOHEADER& info) {
    ovutil::ByteSpan in(at, 40);
    return ovutil::ReadInfoHeader(in, info);
}

template <class Op>
int32_t WithBitmap(void* bitmap, Op op) {
    CBitmapEx* b = Bitmaps().Find(bitmap);
    if (!b) return 0;
    try {
        op(*b);
    } catch (...) {
        // An allocation failure leaves the bitmap as it was.
    }
    return 1;
}

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(const std::vector<uint8_t>& in) {
    std::string out;
    out.reserve(4 * ((in.size() + 2) / 3));
    size_t i = 0;
    for (; i + 3 <= in.size(); i += 3) {
        const uint32_t v = (uint32_t(in[i]) << 16) | (uint32_t(in[i + 1]) << 8) | in[i + 2];
        out += kBase64[v >> 18];
        out += kBase64[(v >> 12) & 63];
        out += kBase64[(v >> 6) & 63];
        out += kBase64[v & 63];
    }
    if (in.size() - i == 1) {
        const uint32_t v = uint32_t(in[i]) << 16;
        out += kBase64[v >> 18];
        out += kBase64[(v >> 12) & 63];
        out += "==";
    } else if (in.size() - i == 2) {
        const uint32_t v = (uint32_t(in[i]) << 16) | (uint32_t(in[i + 1]) << 8);
        out += kBase64[v >> 18];
        out += kBase64[(v >> 12) & 63];
        out += kBase64[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes) {
    if (!path) return false;
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path, "rb"), std::fclose);
    if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return false;
    const long size = std::ftell(f.get());
    // Base64 text of more than 2 GiB would not fit the int32 length.
    if (size < 0 || size > 0x5FFFFFFF || std::fseek(f.get(), 0, SEEK_SET) != 0) return false;
    bytes.resize(size_t(size));
    return std::fread(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
}

}  // namespace

OVUTIL_CAPI int32_t bmpExInit(void** bitmap) {
    if (!bitmap) return 0;
    try {
        *bitmap = Bitmaps().Add();
        return 1;
    } catch (...) {
        return 0;
    }
}

OVUTIL_CAPI int32_t bmpExLoad(void* bitmap, const char* path) {
    return WithBitmap(bitmap, [&](CBitmapEx& b) { b.Load(path); });
}

OVUTIL_CAPI int32_t bmpExLoadFromBits(void* bitmap, const void* fileImage) {
    return WithBitmap(bitmap, [&](CBitmapEx& b) {
        BITMAPINFOHEADER info;
        if (fileImage && PeekInfoHeader(Bytes(fileImage) + 14, info))
            b.LoadFromFileImage(Bytes(fileImage), AnnouncedSize(info, 54));
    });
}

OVUTIL_CAPI int32_t bmpExLoadFromBits2(void* bitmap, const void* block, int32_t withFileHeader) {
    if (withFileHeader) return bmpExLoadFromBits(bitmap, block);
    return WithBitmap(bitmap, [&](CBitmapEx& b) {
        BITMAPINFOHEADER info;
        if (block && PeekInfoHeader(Bytes(block), info))
            b.LoadFromPackedDib(Bytes(block), AnnouncedSize(info, 40));
    });
}

OVUTIL_CAPI int32_t bmpExLoadFromBits3(void* bitmap, const BITMAPFILEHEADER* fileHeader,
                                       const BITMAPINFOHEADER* infoHeader, const void* data) {
    return WithBitmap(bitmap, [&](CBitmapEx& b) {
        if (!fileHeader || !infoHeader || !data) return;
        b.LoadFromParts(*fileHeader, *infoHeader, Bytes(data), AnnouncedDataSize(*infoHeader));
    });
}

OVUTIL_CAPI int32_t bmpExLoadFromHBitmap(void* bitmap, HBITMAP handle) {
    return WithBitmap(bitmap, [&](CBitmapEx& b) { b.LoadFromHBitmap(handle); });
}

OVUTIL_CAPI int32_t bmpExSave(void* bitmap, HBITMAP* handle) {
    return WithBitmap(bitmap, [&](CBitmapEx& b) {
        if (handle && !*handle && b.HasPixels()) *handle = b.MakeHBitmap();
    });
}

OVUTIL_CAPI int32_t bmpExSaveToFile(void* bitmap, const char* path) {
    return WithBitmap(bitmap, [&](CBitmapEx& b) { b.SaveToFile(path); });
}

OVUTIL_CAPI int32_t bmpExSaveAtEnd(void* bitmap, const char* path) {
    return WithBitmap(bitmap, [&](CBitmapEx& b) { b.SaveAtEnd(path); });
}

OVUTIL_CAPI int32_t bmpExDraw(void* bitmap, HDC dc) {
    return WithBitmap(bitmap, [&](CBitmapEx& b) { b.Draw(dc); });
}

OVUTIL_CAPI int32_t bmpExDraw2(void* bitmap, HDC dc, int32_t x, int32_t y, int32_t width,
                               int32_t height) {
    return WithBitmap(bitmap, [&](CBitmapEx& b) { b.Draw(dc, x, y, width, height); });
}

OVUTIL_CAPI int32_t jpgToXML(const char* path, char* buffer, int32_t* length, int32_t lengthOnly) {
    try {
        std::vector<uint8_t> bytes;
        if (!ReadWholeFile(path, bytes)) return 0;
        const std::string text = Base64(bytes);
        if (!lengthOnly) {
            if (!buffer) return 0;
            text.copy(buffer, text.size());  // exactly the text, as long as the length says
        }
        if (length) *length = int32_t(text.size());
        return 1;
    } catch (...) {
        return 0;
    }
}

namespace ovutil {

int32_t BuildImageObject(PFN_kvGenMeshObj build, kvobjtyp** object, kv_slap_info_typ* info,
                         const char* textureNames) {
    if (!build) return 0;
    const MeshVertex vertices[4] = {
        {0, 0, 0, 0, 3}, {1, 0, 0, -3, 3}, {1, 0, 1, -3, 0}, {0, 0, 1, 0, 0}};
    const MeshArea area{{0, 3, 2, 1}, 0x01, 0, 0, 0};
    matTyp material{};
    material.diffuse[0] = material.diffuse[1] = material.diffuse[2] = 1.0f;
    material.specular[0] = material.specular[1] = material.specular[2] = 1.0f;
    material.alpha = 0.0f;
    material.ka = 0.5f;
    material.kd = 0.5f;
    material.ks = 0.2f;
    material.texIndex = 0;
    material.Bits = 0x01;  // textured
    return build(4, 1, vertices, &area, 1, &material, textureNames, object, info) ? 1 : 0;
}

}  // namespace ovutil

// The engine (OvVisu.dll) is bound at run time: it loads this library itself.
OVUTIL_CAPI int32_t ErzeugeObjektAusImage(kvobjtyp** object, kv_slap_info_typ* info,
                                          const char* imageFileNames) {
    try {
        HMODULE engine = ::GetModuleHandleA("OvVisu.dll");
        if (!engine) engine = ::LoadLibraryA("OvVisu.dll");
        if (!engine) return 0;
        const auto build = reinterpret_cast<ovutil::PFN_kvGenMeshObj>(
            reinterpret_cast<void (*)()>(::GetProcAddress(engine, "kvGenMeshObj")));
        return ovutil::BuildImageObject(build, object, info, imageFileNames);
    } catch (...) {
        return 0;
    }
}
