// GIF, TIFF, JPEG, PNG (and compressed BMP) through the Windows Imaging Component.
#include <objbase.h>
#include <wincodec.h>

#include <cstring>

#include "ovldImage.h"

namespace ovldwic {

// COM is started on this thread for the call unless the host already runs it.
struct ComScope {
    bool owns = false;
    ComScope() {
        const HRESULT hr = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        owns = hr == S_OK || hr == S_FALSE;
    }
    ~ComScope() {
        if (owns) CoUninitialize();
    }
};

template <class T> struct Ref {
    T* p = nullptr;
    ~Ref() {
        if (p) p->Release();
    }
    T** operator&() { return &p; }
    T* operator->() const { return p; }
};

const GUID* Container(ovld::Format f) {
    switch (f) {
    case ovld::Format::Bmp: return &GUID_ContainerFormatBmp;
    case ovld::Format::Gif: return &GUID_ContainerFormatGif;
    case ovld::Format::Tiff: return &GUID_ContainerFormatTiff;
    case ovld::Format::Jpeg: return &GUID_ContainerFormatJpeg;
    case ovld::Format::Png: return &GUID_ContainerFormatPng;
    default: return nullptr;
    }
}

bool Factory(IWICImagingFactory** out) {
    return SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                      reinterpret_cast<void**>(out)));
}

// The depth a frame has of its own: 1, 4 or 8 for table and grey formats, else 24.
int32_t OwnBits(const WICPixelFormatGUID& f) {
    if (f == GUID_WICPixelFormat1bppIndexed || f == GUID_WICPixelFormatBlackWhite) return 1;
    if (f == GUID_WICPixelFormat2bppIndexed || f == GUID_WICPixelFormat4bppIndexed ||
        f == GUID_WICPixelFormat2bppGray || f == GUID_WICPixelFormat4bppGray)
        return 4;
    if (f == GUID_WICPixelFormat8bppIndexed || f == GUID_WICPixelFormat8bppGray) return 8;
    return 24;
}

// The pixel format, table and rows handed to an encoder for a depth.
struct Frame {
    WICPixelFormatGUID format;
    UINT stride = 0;
    std::vector<uint8_t> rows;
    std::vector<WICColor> table;
};

Frame MakeFrame(const ovld::Image& image, int32_t bits, bool packed) {
    Frame f;
    const int32_t w = image.width, h = image.height;
    if (bits == 24) {
        f.format = GUID_WICPixelFormat24bppBGR;
        f.stride = static_cast<UINT>((w * 3 + 3) & ~3);
        f.rows.assign(static_cast<size_t>(f.stride) * h, 0);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const uint32_t c = image.pixels[static_cast<size_t>(y) * w + x];
                uint8_t* px = &f.rows[static_cast<size_t>(y) * f.stride + 3 * x];
                px[0] = static_cast<uint8_t>(c);
                px[1] = static_cast<uint8_t>(c >> 8);
                px[2] = static_cast<uint8_t>(c >> 16);
            }
        return f;
    }
    // Table depths go packed as they are (GIF takes only 8-bit indices: packed is false).
    const ovld::Indexed reduced = ovld::Reduce(image, bits);
    const int32_t packBits = packed ? bits : 8;
    f.format = packBits == 1 ? GUID_WICPixelFormat1bppIndexed
               : packBits == 4 ? GUID_WICPixelFormat4bppIndexed
                               : GUID_WICPixelFormat8bppIndexed;
    f.stride = static_cast<UINT>(((w * packBits + 31) / 32) * 4);
    f.rows.assign(static_cast<size_t>(f.stride) * h, 0);
    for (int32_t y = 0; y < h; ++y) {
        uint8_t* row = &f.rows[static_cast<size_t>(y) * f.stride];
        for (int32_t x = 0; x < w; ++x) {
            const uint8_t i = reduced.index[static_cast<size_t>(y) * w + x];
            if (packBits == 8) row[x] = i;
            else if (packBits == 4) row[x / 2] |= static_cast<uint8_t>(i << ((x & 1) ? 0 : 4));
            else row[x / 8] |= static_cast<uint8_t>((i & 1) << (7 - (x & 7)));
        }
    }
    for (uint32_t c : reduced.table) f.table.push_back(0xFF000000u | c);
    return f;
}

bool CopyStream(IStream* stream, std::vector<uint8_t>* out) {
    HGLOBAL h = nullptr;
    if (FAILED(GetHGlobalFromStream(stream, &h))) return false;
    STATSTG stat{};
    if (FAILED(stream->Stat(&stat, STATFLAG_NONAME))) return false;
    const size_t n = static_cast<size_t>(stat.cbSize.QuadPart);
    const void* p = GlobalLock(h);
    if (!p) return false;
    out->assign(static_cast<const uint8_t*>(p), static_cast<const uint8_t*>(p) + n);
    GlobalUnlock(h);
    return true;
}
}  // namespace ovldwic

namespace ovld {

bool WicDecode(Format f, const uint8_t* data, size_t length, Image* out) {
    using namespace ovldwic;
    const GUID* container = Container(f);
    if (!container || !data || length == 0 || length > 0x7FFFFFFF) return false;
    ComScope com;
    Ref<IWICImagingFactory> factory;
    Ref<IWICStream> stream;
    Ref<IWICBitmapDecoder> decoder;
    Ref<IWICBitmapFrameDecode> frame;
    Ref<IWICFormatConverter> converter;
    if (!Factory(&factory) || FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(data), static_cast<DWORD>(length))) ||
        FAILED(factory->CreateDecoder(*container, nullptr, &decoder)) ||
        FAILED(decoder->Initialize(stream.p, WICDecodeMetadataCacheOnDemand)) || FAILED(decoder->GetFrame(0, &frame)))
        return false;
    UINT w = 0, h = 0;
    WICPixelFormatGUID own{};
    if (FAILED(frame->GetSize(&w, &h)) || FAILED(frame->GetPixelFormat(&own)) || w == 0 || h == 0 ||
        uint64_t{w} * h > (uint64_t{1} << 28))
        return false;
    double dpiX = 0, dpiY = 0;
    frame->GetResolution(&dpiX, &dpiY);
    if (FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.p, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)))
        return false;
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    if (FAILED(converter->CopyPixels(nullptr, w * 4, static_cast<UINT>(pixels.size() * 4),
                                     reinterpret_cast<BYTE*>(pixels.data()))))
        return false;
    for (uint32_t& c : pixels) c &= 0xFFFFFF;
    out->width = static_cast<int32_t>(w);
    out->height = static_cast<int32_t>(h);
    out->pixels = std::move(pixels);
    out->ownBits = OwnBits(own);
    out->dpiX = dpiX;
    out->dpiY = dpiY;
    return true;
}

bool WicEncode(Format f, const Image& image, int32_t bits, std::vector<uint8_t>* out) {
    using namespace ovldwic;
    const GUID* container = Container(f);
    if (!container) return false;
    // GIF holds nothing but a colour table.
    if (f == Format::Gif && bits == 24) bits = 8;
    ComScope com;
    Frame pixels = MakeFrame(image, bits, f != Format::Gif);
    Ref<IWICImagingFactory> factory;
    Ref<IStream> stream;
    Ref<IWICBitmapEncoder> encoder;
    Ref<IWICBitmapFrameEncode> frame;
    Ref<IPropertyBag2> options;
    Ref<IWICPalette> palette;
    if (!Factory(&factory) || FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &stream)) ||
        FAILED(factory->CreateEncoder(*container, nullptr, &encoder)) ||
        FAILED(encoder->Initialize(stream.p, WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(&frame, &options)))
        return false;
    if (FAILED(frame->Initialize(options.p)) ||
        FAILED(frame->SetSize(static_cast<UINT>(image.width), static_cast<UINT>(image.height))))
        return false;
    if (image.dpiX > 0 && image.dpiY > 0) frame->SetResolution(image.dpiX, image.dpiY);
    WICPixelFormatGUID format = pixels.format;
    if (FAILED(frame->SetPixelFormat(&format)) || format != pixels.format) return false;
    if (!pixels.table.empty()) {
        if (FAILED(factory->CreatePalette(&palette)) ||
            FAILED(palette->InitializeCustom(pixels.table.data(), static_cast<UINT>(pixels.table.size()))) ||
            FAILED(frame->SetPalette(palette.p)))
            return false;
    }
    if (FAILED(frame->WritePixels(static_cast<UINT>(image.height), pixels.stride,
                                  static_cast<UINT>(pixels.rows.size()), pixels.rows.data())) ||
        FAILED(frame->Commit()) || FAILED(encoder->Commit()))
        return false;
    return CopyStream(stream.p, out);
}

}  // namespace ovld
