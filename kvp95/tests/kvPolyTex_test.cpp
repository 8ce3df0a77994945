// 2D drawing into 16-bit images: set-up refusals, clipping of polygons and lines at the
// image's edges (compared with drawing the pre-cut shape), paint colours, open and closed
// polylines, the back-end switch, and the texture made from an image.
#include <gtest/gtest.h>

#include <vector>

#include "kvlinedraw.h"
#include "kvpolytex.h"
#include "kvtexture.h"

namespace kvpolytextest {

struct Image {
    RamStruct* img = nullptr;
    uint16_t* px = nullptr;
    Image(int32_t w, int32_t h, uint32_t colour = 0) { EXPECT_EQ(kv2DInit(w, h, colour, &img, &px), 1); }
    ~Image() { kv2DFree(&img); }
    std::vector<uint16_t> Pixels() const { return {px, px + img->width * img->height}; }
    int Count(uint16_t v) const {
        int n = 0;
        for (uint16_t p : Pixels()) n += p == v;
        return n;
    }
    // Pixels the drawing changed from the background colour.
    int Painted() const { return img->width * img->height - Count(bg); }
    uint16_t bg = px ? px[0] : 0;
};

// Red as the rasteriser writes it: pure red with the red channel at 30 or 31 of 31.
bool Red(uint16_t p) { return (p & 0x3FF) == 0 && (p >> 10) >= 30; }

constexpr uint32_t kRed = 0xFF0000;

}  // namespace kvpolytextest

TEST(kvPolyTex, InitFillsAndRefusesOddWidths) {
    using namespace kvpolytextest;
    RamStruct* img = reinterpret_cast<RamStruct*>(1);
    uint16_t* px = reinterpret_cast<uint16_t*>(1);
    EXPECT_EQ(kv2DInit(7, 4, 0, &img, &px), 0);
    EXPECT_EQ(img, nullptr);
    EXPECT_EQ(px, nullptr);
    EXPECT_EQ(kv2DInit(0, 4, 0, &img, &px), 0);
    Image a(4, 2, 0x00FF00);
    EXPECT_EQ(a.img->bytesPerPixel, 2);
    EXPECT_EQ(a.img->zValues, nullptr);
    EXPECT_EQ(a.Count(0x03E0), 8);
    ASSERT_EQ(kv2DClear(a.img, 0x0000FF), 1);
    EXPECT_EQ(a.Count(0x001F), 8);
    EXPECT_EQ(kv2DClear(nullptr, 0), 0);
    EXPECT_EQ(kv2DColPol(nullptr, 3, nullptr, 0), 0);
    EXPECT_EQ(kv2DTexPol(a.img, 3, nullptr, nullptr), 0);
}

TEST(kvPolyTex, PolygonsClippedAtTheEdges) {
    using namespace kvpolytextest;
    struct Case {
        const char* name;
        std::vector<kv2Dpnttyp> shape;  // reaching outside
        std::vector<kv2Dpnttyp> cut;    // the same cut by hand at the clip lines
    } cases[] = {
        {"right edge", {{4, 2, 0, 0}, {20, 2, 0, 0}, {20, 5, 0, 0}, {4, 5, 0, 0}},
         {{4, 2, 0, 0}, {15.45f, 2, 0, 0}, {15.45f, 5, 0, 0}, {4, 5, 0, 0}}},
        {"bottom-left corner", {{-4, -4, 0, 0}, {6, -4, 0, 0}, {6, 6, 0, 0}, {-4, 6, 0, 0}},
         {{0, 0, 0, 0}, {6, 0, 0, 0}, {6, 6, 0, 0}, {0, 6, 0, 0}}},
        {"wholly left", {{-9, 1, 0, 0}, {-1, 1, 0, 0}, {-1, 5, 0, 0}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image clipped(16, 8), direct(16, 8);
        ASSERT_EQ(kv2DColPol(clipped.img, static_cast<uint32_t>(c.shape.size()), c.shape.data(), kRed), 1);
        ASSERT_EQ(kv2DColPol(direct.img, static_cast<uint32_t>(c.cut.size()), c.cut.data(), kRed), 1);
        EXPECT_EQ(clipped.Pixels(), direct.Pixels());
        EXPECT_EQ(clipped.Painted() > 0, !c.cut.empty());
    }
    // A textured polygon without texture takes its paint colour.
    Image img(8, 8);
    const kv2Dpnttyp tri[3] = {{0, 0, 0, 0}, {7, 0, 1, 0}, {0, 7, 0, 1}};
    const kv2Dpainttyp paint{1, 0, 0, nullptr};
    ASSERT_EQ(kv2DTexPol(img.img, 3, tri, &paint), 1);
    EXPECT_GT(img.Painted(), 20);
    for (uint16_t p : img.Pixels()) EXPECT_TRUE(p == 0 || Red(p)) << p;
}

TEST(kvPolyTex, PolylinesOpenClosedAndClipped) {
    using namespace kvpolytextest;
    const kv2Dpnttyp tri[3] = {{1, 1, 0, 0}, {6, 1, 0, 0}, {6, 6, 0, 0}};
    Image open(8, 8), closed(8, 8);
    ASSERT_EQ(kv2DColPolLine(open.img, 3, tri, kRed, 0), 1);
    ASSERT_EQ(kv2DColPolLine(closed.img, 3, tri, kRed, 1), 1);
    EXPECT_GT(closed.Painted(), open.Painted() + 2);  // the closing diagonal
    // A line across the right edge ends at width - 0.95, like the pre-cut line.
    const kv2Dpnttyp across[2] = {{2, 3, 0, 0}, {30, 3, 0, 0}};
    const kv2Dpnttyp cut[2] = {{2, 3, 0, 0}, {7.05f, 3, 0, 0}};
    Image a(8, 8), b(8, 8);
    ASSERT_EQ(kv2DColPolLine(a.img, 2, across, kRed, 0), 1);
    ASSERT_EQ(kv2DColPolLine(b.img, 2, cut, kRed, 0), 1);
    EXPECT_EQ(a.Pixels(), b.Pixels());
    EXPECT_GT(a.Painted(), 0);
    // On x = 0: inside while nothing needs clipping, outside once the line is clipped.
    const kv2Dpnttyp edge[3] = {{0, 1, 0, 0}, {0, 6, 0, 0}, {20, 6, 0, 0}};
    Image alone(8, 8), withOutside(8, 8);
    ASSERT_EQ(kv2DColPolLine(alone.img, 2, edge, kRed, 0), 1);
    ASSERT_EQ(kv2DColPolLine(withOutside.img, 2, edge + 1, kRed, 0), 1);
    const int along = withOutside.Painted();
    ASSERT_EQ(kv2DColPolLine(withOutside.img, 3, edge, kRed, 0), 1);
    EXPECT_GT(alone.Painted(), 0);
    EXPECT_EQ(withOutside.Painted(), along);  // the x = 0 line was dropped
}

TEST(kvPolyTex, BackEndSwitchKeptAndTextureMade) {
    using namespace kvpolytextest;
    Image img(16, 16, 0x808080);
    const int saved = kvUseDirectX;
    kvUseDirectX = 1;
    const kv2Dpnttyp sq[4] = {{2, 2, 0, 0}, {10, 2, 0, 0}, {10, 10, 0, 0}, {2, 10, 0, 0}};
    const int drew = kv2DColPol(img.img, 4, sq, kRed);
    const int after = kvUseDirectX;
    kvUseDirectX = saved;
    EXPECT_EQ(drew, 1);
    EXPECT_EQ(after, 1);
    EXPECT_GT(img.Painted(), 0);  // drawn by the software rasteriser all the same
    kvtextyp* tex = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(kv2DToTex(img.img, 0, &tex, &size), 1);
    ASSERT_NE(tex, nullptr);
    float colour[3] = {};
    ASSERT_EQ(GetTexInfo(tex, colour, nullptr, nullptr), 1);
    EXPECT_GT(colour[0], colour[1]);  // a grey picture with a red square
    kvDelTex(&tex);
    EXPECT_EQ(kv2DToTex(nullptr, 0, &tex, &size), 0);
    RamStruct* none = nullptr;
    EXPECT_EQ(kv2DFree(&none), 1);
}
