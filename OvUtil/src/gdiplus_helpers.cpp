// GDI+ helpers: flat functions over GDI+ for callers without its class interface: start and
// stop, bitmaps from pixel buffers and other sources, styled drawing on device contexts,
// graphics objects, encoders and saving.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "OvUtilGfx.h"

// GDI+'s class interface needs min and max, which NOMINMAX keeps out of <windows.h>.
namespace Gdiplus {
using std::max;
using std::min;
}  // namespace Gdiplus
#include <gdiplus.h>

// The whole file speaks GDI+: its names are brought in here, inside a namespace of the file's
// own, so they stay out of the files compiled after this one. The exported functions have C
// linkage and are the ones OvUtilGfx.h declares.
namespace ovgdiplus {
using namespace Gdiplus;

namespace {

// Library-wide: the start-up token and whether GDI+ is started.
ULONG_PTR g_token = 0;
bool g_started = false;

// The fields of the engine's frame buffer record that these functions read.
struct RamStructView {
    uint8_t* pixels;
    uint16_t* depth;
    int32_t height;
    int32_t width;
    int32_t bytesPerPixel;
};

Color FromColorRef(COLORREF c) {
    return Color(255, GetRValue(c), GetGValue(c), GetBValue(c));
}

Color Argb(int32_t a, int32_t r, int32_t g, int32_t b) {
    return Color(BYTE(a), BYTE(r), BYTE(g), BYTE(b));
}

std::wstring Widen(const char* text) {
    if (!text) return std::wstring();
    const int n = ::MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring w(n > 0 ? size_t(n) : 1, L'\0');
    if (n > 0) ::MultiByteToWideChar(CP_ACP, 0, text, -1, w.data(), n);
    w.resize(std::wcslen(w.c_str()));
    return w;
}

std::vector<Point> ToPoints(const POINT* points, int32_t count) {
    std::vector<Point> out;
    if (!points || count <= 0) return out;
    out.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) out.emplace_back(INT(points[i].x), INT(points[i].y));
    return out;
}

int32_t StatusResult(Status s) { return s == Ok ? 1 : 0; }

// Rows of a GDI+ bitmap over memory start at multiples of 4 bytes.
int32_t PaddedStride(int32_t width, int32_t bytesPerPixel) {
    return ((width * bytesPerPixel) + 3) & ~3;
}

// The independent copy: the buffer is wrapped in a temporary bitmap and drawn into a new
// bitmap of the same size and format that owns its memory. The draw copies the pixels as
// they are (alpha included) rather than blending them over the white background.
Bitmap* IndependentCopy(std::vector<uint8_t>& buffer, int32_t width, int32_t height,
                        int32_t stride, PixelFormat format, bool clearWhite) {
    Bitmap temp(width, height, stride, format, buffer.data());
    if (temp.GetLastStatus() != Ok) return nullptr;
    std::unique_ptr<Bitmap> copy(new Bitmap(width, height, format));
    if (!copy || copy->GetLastStatus() != Ok) return nullptr;
    {
        Graphics g(copy.get());
        if (g.GetLastStatus() != Ok) return nullptr;
        if (clearWhite) {
            g.SetPageUnit(UnitPixel);
            g.Clear(Color(255, 255, 255, 255));
        }
        g.SetCompositingMode(CompositingModeSourceCopy);
        if (g.DrawImage(&temp, 0, 0, width, height) != Ok) return nullptr;
    }
    return copy.release();
}

bool ValidSize(int32_t width, int32_t height) {
    return width > 0 && height > 0 && width <= 65536 && height <= 65536 &&
           int64_t(width) * height <= (int64_t(1) << 28);
}

int32_t Deliver(Bitmap* bitmap, void** image) {
    if (!bitmap) return 0;
    if (!image) {
        delete bitmap;
        return 0;
    }
    *image = static_cast<Image*>(bitmap);
    return 1;
}

// Rows reversed; white pixels transparent, all others the caller's alpha (4-byte pixels).
int32_t BitmapFromRows(const uint8_t* pixels, int32_t width, int32_t height,
                       size_t sourceStride, int32_t sourceStep, int32_t destBytes, int32_t alpha,
                       bool with32Bit, void** image) {
    if (!pixels || !ValidSize(width, height) || destBytes < 3 || destBytes > 4 || sourceStep < 3)
        return 0;
    const int32_t stride = PaddedStride(width, destBytes);
    std::vector<uint8_t> buffer(size_t(stride) * height, 0);
    for (int32_t r = 0; r < height; ++r) {
        const uint8_t* src = pixels + sourceStride * size_t(height - 1 - r);
        uint8_t* dst = buffer.data() + size_t(stride) * r;
        for (int32_t c = 0; c < width; ++c, src += sourceStep, dst += destBytes) {
            std::memcpy(dst, src, 3);
            if (destBytes == 4) {
                const bool white = src[0] == 255 && src[1] == 255 && src[2] == 255;
                dst[3] = white ? 0 : uint8_t(alpha);
            }
        }
    }
    const PixelFormat format = with32Bit ? PixelFormat32bppARGB : PixelFormat24bppRGB;
    return Deliver(IndependentCopy(buffer, width, height, stride, format, true), image);
}

// A 24-bit bitmap over the caller's rows, as an independent copy.
int32_t Bitmap24(int32_t width, int32_t height, int32_t stride, const uint8_t* pixels,
                 void** image) {
    if (!pixels || !ValidSize(width, height) || stride < width * 3) return 0;
    const int32_t padded = PaddedStride(width, 3);
    std::vector<uint8_t> buffer(size_t(padded) * height, 0);
    for (int32_t r = 0; r < height; ++r)
        std::memcpy(buffer.data() + size_t(padded) * r, pixels + size_t(stride) * r,
                    size_t(width) * 3);
    return Deliver(IndependentCopy(buffer, width, height, padded, PixelFormat24bppRGB, false),
                   image);
}

std::unique_ptr<Brush> FillBrush(int32_t kind, const Color& colour) {
    const Color background(colour.GetA(), 255, 255, 255);
    switch (kind) {
        case 1: return std::make_unique<SolidBrush>(colour);
        case 2: return std::make_unique<HatchBrush>(HatchStyleHorizontal, colour, background);
        case 3: return std::make_unique<HatchBrush>(HatchStyleVertical, colour, background);
        case 4: return std::make_unique<HatchBrush>(HatchStyleForwardDiagonal, colour, background);
        case 5: return std::make_unique<HatchBrush>(HatchStyleBackwardDiagonal, colour, background);
        case 6: return std::make_unique<HatchBrush>(HatchStyleCross, colour, background);
        case 7: return std::make_unique<HatchBrush>(HatchStyleDiagonalCross, colour, background);
        default: return nullptr;
    }
}

DashStyle DashOf(int32_t kind) {
    switch (kind) {
        case 2: return DashStyleDash;
        case 3: return DashStyleDot;
        case 4: return DashStyleDashDot;
        case 5: return DashStyleDashDotDot;
        case 6: return DashStyleCustom;
        default: return DashStyleSolid;
    }
}

// Made with width 1 in world units, then given its final width and dash style.
std::unique_ptr<Pen> MakePen(const Color& colour, float width, DashStyle dash) {
    auto pen = std::make_unique<Pen>(colour, 1.0f);
    pen->SetWidth(width);
    pen->SetDashStyle(dash);
    return pen;
}

// Draws with the world rotated by the angle about the centre, then resets the world.
template <class Draw>
void RotatedAbout(Graphics& g, float centreX, float centreY, float angle, Draw draw) {
    g.TranslateTransform(centreX, centreY, MatrixOrderPrepend);
    g.RotateTransform(angle, MatrixOrderPrepend);
    g.TranslateTransform(-centreX, -centreY, MatrixOrderPrepend);
    draw();
    g.ResetTransform();
}

// Graphics on a device context in pixel units.
struct PixelGraphics {
    explicit PixelGraphics(HDC dc) : g(dc) { g.SetPageUnit(UnitPixel); }
    Graphics g;
};

const wchar_t* MimeOfFormat(int32_t format) {
    switch (format) {
        case 1: return L"image/jpeg";
        case 2: return L"image/gif";
        case 3: return L"image/tiff";
        case 4: return L"image/png";
        default: return L"image/bmp";
    }
}

bool EncoderClsid(const std::wstring& mime, CLSID& clsid) {
    UINT count = 0, bytes = 0;
    if (GetImageEncodersSize(&count, &bytes) != Ok || count == 0 || bytes == 0) return false;
    std::vector<uint8_t> block(bytes);
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(block.data());
    if (GetImageEncoders(count, bytes, codecs) != Ok) return false;
    for (UINT i = 0; i < count; ++i) {
        if (codecs[i].MimeType && mime == codecs[i].MimeType) {
            clsid = codecs[i].Clsid;
            return true;
        }
    }
    return false;
}

Image* AsImage(void* image) { return static_cast<Image*>(image); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start and stop.

OVUTIL_CAPI int32_t gdiPlusInit(void) {
    if (!g_started) {
        GdiplusStartupInput input(nullptr, FALSE, FALSE);
        if (GdiplusStartup(&g_token, &input, nullptr) == Ok) g_started = true;
    }
    return 1;
}

OVUTIL_CAPI int32_t gdiPlusExit(void) {
    if (g_started) GdiplusShutdown(g_token);
    g_token = 0;
    g_started = false;
    return 1;
}

OVUTIL_CAPI int32_t gdiPlusLoad(void) { return 1; }

// ---------------------------------------------------------------------------------------------
// Bitmaps from pixels and other sources.

OVUTIL_CAPI int32_t gdiPlusBitmapFromBits(const uint8_t* pixels, int32_t width, int32_t height,
                                          int32_t sourceBytesPerPixel, int32_t destBytesPerPixel,
                                          int32_t alpha, int32_t with32Bit, void** image) {
    if (sourceBytesPerPixel < 3) return 0;
    return BitmapFromRows(pixels, width, height, size_t(width) * sourceBytesPerPixel,
                          sourceBytesPerPixel, destBytesPerPixel, alpha, with32Bit != 0, image);
}

// The frame buffer's rows are read with the record's own pixel size; records whose pixels
// are not 3 or 4 bytes (16-bit frame buffers) are refused instead of read past their end.
OVUTIL_CAPI int32_t gdiPlusBitmapFromRamStruct(const RamStruct* frame, int32_t alpha,
                                               int32_t with32Bit, void** image) {
    if (!frame) return 0;
    const auto* f = reinterpret_cast<const RamStructView*>(frame);
    if (f->bytesPerPixel != 3 && f->bytesPerPixel != 4) return 0;
    return BitmapFromRows(f->pixels, f->width, f->height, size_t(f->width) * f->bytesPerPixel,
                          f->bytesPerPixel, with32Bit ? 4 : 3, alpha, with32Bit != 0, image);
}

OVUTIL_CAPI int32_t gdiPlusGetBitmap24BPPRGB(int32_t width, int32_t height, int32_t stride,
                                             int32_t /*ignored*/, const uint8_t* pixels,
                                             void** image) {
    try {
        return Bitmap24(width, height, stride, pixels, image);
    } catch (...) {
        return 0;
    }
}

OVUTIL_CAPI int32_t gdiPlusGetBitmap(int32_t width, int32_t height, int32_t stride, int32_t kind,
                                     const uint8_t* pixels, void** image) {
    if (kind == 0) return gdiPlusGetBitmap24BPPRGB(width, height, stride, 0, pixels, image);
    if (!pixels || !ValidSize(width, height) || stride < width * 4) return 0;
    try {
        const int32_t destStride = width * 4;
        std::vector<uint8_t> buffer(size_t(destStride) * height);
        for (int32_t r = 0; r < height; ++r) {
            const uint8_t* src = pixels + size_t(stride) * r;
            uint8_t* dst = buffer.data() + size_t(destStride) * r;
            for (int32_t c = 0; c < width; ++c) {
                std::memcpy(dst + 4 * c, src + 4 * c, 3);
                dst[4 * c + 3] = 255;
            }
        }
        const PixelFormat format = kind == 1 ? PixelFormat32bppRGB : PixelFormat32bppARGB;
        return Deliver(IndependentCopy(buffer, width, height, destStride, format, false), image);
    } catch (...) {
        return 0;
    }
}

OVUTIL_CAPI int32_t gdiPlusGetBitmapEx(int32_t width, int32_t height, int32_t sourceStride,
                                       int32_t destStride, int32_t kind, int32_t alpha,
                                       const uint8_t* pixels, void** image) {
    if (kind == 0) return gdiPlusGetBitmap24BPPRGB(width, height, sourceStride, 0, pixels, image);
    if (!pixels || !ValidSize(width, height) || sourceStride < width * 3) return 0;
    try {
        const int32_t stride = std::max(destStride, width * 4) & ~3;
        std::vector<uint8_t> buffer(size_t(stride) * height, 0);
        for (int32_t r = 0; r < height; ++r) {
            const uint8_t* src = pixels + size_t(sourceStride) * (height - 1 - r);
            uint8_t* dst = buffer.data() + size_t(stride) * r;
            for (int32_t c = 0; c < width; ++c) {
                std::memcpy(dst + 4 * c, src + 3 * c, 3);
                dst[4 * c + 3] = uint8_t(alpha);
            }
        }
        const PixelFormat format = kind == 1 ? PixelFormat32bppRGB : PixelFormat32bppARGB;
        return Deliver(IndependentCopy(buffer, width, height, stride, format, false), image);
    } catch (...) {
        return 0;
    }
}

OVUTIL_CAPI int32_t gdiPlusGetBitmapFromBitmapInfo(const BITMAPINFO* info, void* bits,
                                                   void** image) {
    if (!info || !bits) return 0;
    Bitmap* b = Bitmap::FromBITMAPINFO(info, bits);
    if (b && b->GetLastStatus() != Ok) {
        delete b;
        b = nullptr;
    }
    return Deliver(b, image);
}

OVUTIL_CAPI int32_t gdiPlusGetBitmapFromFile(const char* fileName, void** image) {
    if (!fileName) return 0;
    Bitmap* b = Bitmap::FromFile(Widen(fileName).c_str(), FALSE);
    if (b && b->GetLastStatus() != Ok) {
        delete b;
        b = nullptr;
    }
    return Deliver(b, image);
}

OVUTIL_CAPI int32_t gdiPlusGetBitmapFromHBitmap(HBITMAP bitmap, void** image) {
    if (!bitmap) return 0;
    Bitmap* b = Bitmap::FromHBITMAP(bitmap, nullptr);
    if (b && b->GetLastStatus() != Ok) {
        delete b;
        b = nullptr;
    }
    return Deliver(b, image);
}

OVUTIL_CAPI int32_t gdiPlusResizeBitmap(HBITMAP bitmap, int32_t width, int32_t height,
                                        void** image) {
    if (!bitmap || !ValidSize(width, height)) return 0;
    std::unique_ptr<Bitmap> source(Bitmap::FromHBITMAP(bitmap, nullptr));
    if (!source || source->GetLastStatus() != Ok) return 0;
    std::unique_ptr<Bitmap> result(new Bitmap(width, height, PixelFormat32bppARGB));
    if (!result || result->GetLastStatus() != Ok) return 0;
    result->SetResolution(600, 600);
    {
        Graphics g(result.get());
        g.SetCompositingQuality(CompositingQualityHighQuality);
        g.SetInterpolationMode(InterpolationModeHighQualityBicubic);
        g.SetSmoothingMode(SmoothingModeHighQuality);
        g.SetPixelOffsetMode(PixelOffsetModeHighQuality);
        g.DrawImage(source.get(), 0, 0, width, height);
    }
    return Deliver(result.release(), image);
}

// ---------------------------------------------------------------------------------------------
// Drawing on a device context.

OVUTIL_CAPI int32_t gdiPlusClearGraphics(HDC dc, int32_t red, int32_t green, int32_t blue) {
    Graphics g(dc);
    return StatusResult(g.Clear(Argb(255, red, green, blue)));
}

OVUTIL_CAPI int32_t gdiPlusFillRect(HDC dc, int32_t alpha, int32_t red, int32_t green,
                                    int32_t blue, int32_t width, int32_t height) {
    Graphics g(dc);
    SolidBrush brush(Argb(alpha, red, green, blue));
    return StatusResult(g.FillRectangle(&brush, 0, 0, width, height));
}

OVUTIL_CAPI int32_t gdiPlusFillPolygon(HDC dc, int32_t /*ignored*/, int32_t alpha, int32_t red,
                                       int32_t green, int32_t blue, const POINT* points,
                                       int32_t count) {
    try {
        const std::vector<Point> pts = ToPoints(points, count);
        if (pts.empty()) return 0;
        PixelGraphics pg(dc);
        SolidBrush brush(Argb(alpha, red, green, blue));
        return StatusResult(
            pg.g.FillPolygon(&brush, pts.data(), INT(pts.size()), FillModeAlternate));
    } catch (...) {
        return 0;
    }
}

OVUTIL_CAPI int32_t gdiPlusFillPolygonEX(HDC dc, int32_t /*ignored*/, int32_t fillKind,
                                         int32_t alpha, int32_t red, int32_t green, int32_t blue,
                                         const POINT* points, int32_t count) {
    try {
        const std::vector<Point> pts = ToPoints(points, count);
        std::unique_ptr<Brush> brush = FillBrush(fillKind, Argb(alpha, red, green, blue));
        if (pts.empty() || !brush) return 1;
        PixelGraphics pg(dc);
        pg.g.FillPolygon(brush.get(), pts.data(), INT(pts.size()), FillModeAlternate);
    } catch (...) {
    }
    return 1;
}

OVUTIL_CAPI int32_t gdiPlusDrawRotatedArc(HDC dc, int32_t x, int32_t y, int32_t width,
                                          int32_t height, float centreX, float centreY,
                                          float startAngle, float sweepAngle, float rotation) {
    try {
        PixelGraphics pg(dc);
        auto pen = MakePen(Color(255, 0, 0, 0), 1.0f, DashStyleSolid);
        RotatedAbout(pg.g, centreX, centreY, rotation, [&] {
            pg.g.DrawArc(pen.get(), x, y, width, height, startAngle, sweepAngle);
        });
    } catch (...) {
    }
    return 1;
}

OVUTIL_CAPI int32_t gdiPlusDrawRotatedArcRGB(HDC dc, int32_t x, int32_t y, int32_t width,
                                             int32_t height, float centreX, float centreY,
                                             float startAngle, float sweepAngle, float rotation,
                                             int32_t dashKind, float penWidth, int32_t red,
                                             int32_t green, int32_t blue) {
    try {
        PixelGraphics pg(dc);
        auto pen = MakePen(Argb(255, red, green, blue), penWidth * 10, DashOf(dashKind));
        RotatedAbout(pg.g, centreX, centreY, rotation, [&] {
            pg.g.DrawArc(pen.get(), x, y, width, height, startAngle, sweepAngle);
        });
    } catch (...) {
    }
    return 1;
}

OVUTIL_CAPI int32_t gdiPlusDrawRotatedEllipse(HDC dc, int32_t x, int32_t y, int32_t width,
                                              int32_t height, float centreX, float centreY,
                                              float rotation) {
    try {
        PixelGraphics pg(dc);
        auto pen = MakePen(Color(255, 0, 0, 0), 1.0f, DashStyleSolid);
        RotatedAbout(pg.g, centreX, centreY, rotation,
                     [&] { pg.g.DrawEllipse(pen.get(), x, y, width, height); });
    } catch (...) {
    }
    return 1;
}

OVUTIL_CAPI int32_t gdiPlusDrawRotatedEllipseRGB(
    HDC dc, int32_t x, int32_t y, int32_t width, int32_t height, float centreX, float centreY,
    float rotation, int32_t dashKind, float penWidth, int32_t penRed, int32_t penGreen,
    int32_t penBlue, int32_t fillAlpha, int32_t fillKind, int32_t fillRed, int32_t fillGreen,
    int32_t fillBlue) {
    try {
        PixelGraphics pg(dc);
        std::unique_ptr<Brush> brush =
            FillBrush(fillKind, Argb(fillAlpha, fillRed, fillGreen, fillBlue));
        auto pen = MakePen(Argb(255, penRed, penGreen, penBlue), penWidth * 10, DashOf(dashKind));
        RotatedAbout(pg.g, centreX, centreY, rotation, [&] {
            if (brush) pg.g.FillEllipse(brush.get(), x, y, width, height);
            pg.g.DrawEllipse(pen.get(), x, y, width, height);
        });
    } catch (...) {
    }
    return 1;
}

OVUTIL_CAPI int32_t gdiPlusVerlaufPolygon(HDC dc, const POINT* points, int32_t count,
                                          int32_t centreX, int32_t centreY, int32_t x, int32_t y,
                                          int32_t width, int32_t height, COLORREF centreColour,
                                          COLORREF surroundColour) {
    try {
        const std::vector<Point> pts = ToPoints(points, count);
        if (pts.size() < 2) return 1;
        PixelGraphics pg(dc);
        PathGradientBrush brush(pts.data(), INT(pts.size()), WrapModeClamp);
        brush.SetCenterPoint(Point(centreX, centreY));
        brush.SetCenterColor(FromColorRef(centreColour));
        const Color surround = FromColorRef(surroundColour);
        INT one = 1;
        brush.SetSurroundColors(&surround, &one);
        pg.g.FillRectangle(&brush, x, y, width, height);
    } catch (...) {
    }
    return 1;
}

OVUTIL_CAPI int32_t gdiPlusVerlaufRechteck(HDC dc, int32_t x, int32_t y, int32_t width,
                                           int32_t height, COLORREF centreColour,
                                           COLORREF borderColour) {
    try {
        PixelGraphics pg(dc);
        const Point outline[4] = {Point(x, y), Point(x + width, y), Point(x + width, y + height),
                                  Point(x, y + height)};
        PathGradientBrush brush(outline, 4, WrapModeClamp);
        brush.SetCenterPoint(PointF(x + width / 2.0f, y + height / 2.0f));
        brush.SetCenterColor(FromColorRef(centreColour));
        const Color border = FromColorRef(borderColour);
        INT one = 1;
        brush.SetSurroundColors(&border, &one);
        pg.g.FillRectangle(&brush, x, y, width, height);
    } catch (...) {
    }
    return 1;
}

// The image takes the context's resolution (a lasting change) so it is drawn at its size in
// pixels.
OVUTIL_CAPI int32_t gdiPlusDrawImage(void* image, HDC dc, float x, float y) {
    Image* img = AsImage(image);
    if (!img) return 0;
    PixelGraphics pg(dc);
    const REAL dpiX = pg.g.GetDpiX(), dpiY = pg.g.GetDpiY();
    if (img->GetType() == ImageTypeBitmap &&
        (img->GetHorizontalResolution() != dpiX || img->GetVerticalResolution() != dpiY))
        static_cast<Bitmap*>(img)->SetResolution(dpiX, dpiY);
    return StatusResult(pg.g.DrawImage(img, x, y));
}

OVUTIL_CAPI int32_t gdiPlusDrawImage2(void* image, HDC dc, int32_t x0, int32_t y0, int32_t x1,
                                      int32_t y1, int32_t x2, int32_t y2) {
    Image* img = AsImage(image);
    if (!img) return 0;
    PixelGraphics pg(dc);
    pg.g.Clear(Color(255, 255, 255, 255));
    const Point corners[3] = {Point(x0, y0), Point(x1, y1), Point(x2, y2)};
    return StatusResult(pg.g.DrawImage(img, corners, 3));
}

OVUTIL_CAPI int32_t gdiPlusDrawImage3(void* image, HDC dc, float a, float b, float c, float d) {
    Image* img = AsImage(image);
    if (!img) return 0;
    Graphics g(dc);
    g.Clear(Color(255, 255, 255, 255));
    RectF bounds;
    Unit unit = UnitPixel;
    img->GetBounds(&bounds, &unit);
    const REAL X = bounds.X, Y = bounds.Y, W = bounds.Width, H = bounds.Height;
    return StatusResult(g.DrawImage(img, RectF(X, Y, W, H), X * a, Y + H * c, W * b,
                                    H * d + Y + H * c, UnitPixel));
}

OVUTIL_CAPI int32_t gdiPlusDrawTranspImage(void* image, HDC dc, int32_t x, int32_t y) {
    Image* img = AsImage(image);
    if (!img) return 0;
    Graphics g(dc);
    g.Clear(Color(255, 255, 255, 255));
    return StatusResult(g.DrawImage(img, INT(x), INT(y)));
}

OVUTIL_CAPI int32_t gdiPlusPrintImage(Gdiplus::Image* image, HDC dc, int x, int y, float scaleX,
                                      float scaleY) {
    if (!image) return 0;
    Graphics g(dc);
    g.Clear(Color(255, 255, 255, 255));
    g.ScaleTransform(scaleX, scaleY);
    return StatusResult(g.DrawImage(image, INT(x), INT(y)));
}

// ---------------------------------------------------------------------------------------------
// Graphics objects and device contexts.

OVUTIL_CAPI int32_t gdiPlusGetGraphicsFromBitmap(void* image, void** graphics) {
    Image* img = AsImage(image);
    if (!img) return 0;
    Graphics* g = Graphics::FromImage(img);
    if (graphics) {
        *graphics = g;
    } else {
        delete g;
    }
    return 1;
}

OVUTIL_CAPI int32_t gdiPlusGetGraphicsFromHDC(HDC dc, void** graphics) {
    Graphics* g = new Graphics(dc);
    if (graphics) {
        *graphics = g;
    } else {
        delete g;
    }
    return 1;
}

OVUTIL_CAPI int32_t gdiPlusGetHDCFromGraphics(void* graphics, HDC* dc) {
    if (!graphics) return 0;
    HDC got = static_cast<Graphics*>(graphics)->GetHDC();
    if (dc) *dc = got;
    return 1;
}

OVUTIL_CAPI int32_t gdiPlusFreeHDC(void* graphics, HDC dc) {
    if (!graphics) return 0;
    static_cast<Graphics*>(graphics)->ReleaseHDC(dc);
    return 1;
}

OVUTIL_CAPI int32_t gdiPlusFreeGraphics(void* graphics) {
    if (!graphics) return 0;
    delete static_cast<Graphics*>(graphics);
    return 1;
}

OVUTIL_CAPI int32_t gdiPlusSetOrigin(void* graphics, float dx, float dy) {
    if (!graphics) return 0;
    static_cast<Graphics*>(graphics)->TranslateTransform(dx, dy, MatrixOrderPrepend);
    return 1;
}

OVUTIL_CAPI int32_t gdiPlusFreeImage(void* image) {
    if (!image) return 0;
    delete AsImage(image);
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Encoders, saving and capture.

OVUTIL_CAPI int32_t gdiPlusGetEncoderClsid(const char* mimeType, CLSID* clsid) {
    if (!mimeType || !clsid) return 0;
    try {
        return EncoderClsid(Widen(mimeType), *clsid) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

// Every format is given the quality parameter 100; a failing save is kept in the image's
// last status.
OVUTIL_CAPI int32_t gdiPlusSaveImage(void* image, const char* fileName, int32_t format) {
    Image* img = AsImage(image);
    if (!img) return 0;
    try {
        CLSID clsid{};
        EncoderClsid(MimeOfFormat(format), clsid);
        ULONG quality = 100;
        EncoderParameters params{};
        params.Count = 1;
        params.Parameter[0].Guid = EncoderQuality;
        params.Parameter[0].Type = EncoderParameterValueTypeLong;
        params.Parameter[0].NumberOfValues = 1;
        params.Parameter[0].Value = &quality;
        const std::wstring name = Widen(fileName);
        // Wine's GIF encoder writes images with more than 8 bits per pixel as a header
        // without pixels; a palette copy saves what the Windows encoder would write.
        if (format == 2 && img->GetType() == ImageTypeBitmap &&
            !IsIndexedPixelFormat(img->GetPixelFormat())) {
            auto* bitmap = static_cast<Bitmap*>(img);
            std::unique_ptr<Bitmap> indexed(bitmap->Clone(0, 0, INT(img->GetWidth()),
                                                          INT(img->GetHeight()),
                                                          PixelFormat8bppIndexed));
            if (indexed && indexed->GetLastStatus() == Ok &&
                indexed->Save(name.c_str(), &clsid, &params) == Ok)
                return 1;
        }
        img->Save(name.c_str(), &clsid, &params);
    } catch (...) {
    }
    return 1;
}

// The capture goes to "gdiPlusScreen.bmp" in the caller's current folder.
OVUTIL_CAPI int32_t gdiPlusScreen(void) {
    constexpr int kLeft = 98, kTop = 116, kWidth = 280, kHeight = 290;
    HDC screen = ::GetDC(nullptr);
    if (!screen) return 1;
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP capture = ::CreateCompatibleBitmap(screen, kWidth, kHeight);
    if (memory && capture) {
        HGDIOBJ old = ::SelectObject(memory, capture);
        ::BitBlt(memory, 0, 0, kWidth, kHeight, screen, kLeft, kTop, SRCCOPY);
        ::SelectObject(memory, old);
        void* image = nullptr;
        if (gdiPlusGetBitmapFromHBitmap(capture, &image)) {
            gdiPlusSaveImage(image, "gdiPlusScreen.bmp", 0);
            gdiPlusFreeImage(image);
        }
    }
    if (capture) ::DeleteObject(capture);
    if (memory) ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return 1;
}

}  // namespace ovgdiplus
