#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "kvTestObjects.h"
#include "kvdirectx.h"
#include "kvdraw.h"
#include "kvglide.h"
#include "kvglideint.h"
#include "kvglidetex.h"
#include "kvpicture.h"
#include "kvraster.h"
#include "kvtexture.h"

namespace {
// A recording Glide: every call the texture cache makes is noted with its arguments.
std::vector<std::string> g_calls;
uint32_t RecMin(int32_t) { g_calls.push_back("min"); return 0; }
uint32_t RecMax(int32_t) { g_calls.push_back("max"); return 4 * 1024 * 1024; }
kvGrTexInfo g_info{};
uint32_t g_lastAddress = 0;
void RecDownload(int32_t, uint32_t address, int32_t, const kvGrTexInfo* info) {
    g_info = *info;
    g_lastAddress = address;
    g_calls.push_back("download");
}
void RecFilter(int32_t, int32_t mn, int32_t) { g_calls.push_back("filter " + std::to_string(mn)); }
void RecSource(int32_t, uint32_t, int32_t, const kvGrTexInfo*) { g_calls.push_back("source"); }
void RecTable(int32_t, int32_t, const void*) { g_calls.push_back("table"); }

struct RecordingGlide {
    RecordingGlide() {
        kvGlideClearTextures();
        g_calls.clear();
        kvGlideTable[kvGl_grTexMinAddress] = reinterpret_cast<kvGlideProc>(RecMin);
        kvGlideTable[kvGl_grTexMaxAddress] = reinterpret_cast<kvGlideProc>(RecMax);
        kvGlideTable[kvGl_grTexDownloadMipMap] = reinterpret_cast<kvGlideProc>(RecDownload);
        kvGlideTable[kvGl_grTexFilterMode] = reinterpret_cast<kvGlideProc>(RecFilter);
        kvGlideTable[kvGl_grTexSource] = reinterpret_cast<kvGlideProc>(RecSource);
        kvGlideTable[kvGl_grTexDownloadTable] = reinterpret_cast<kvGlideProc>(RecTable);
    }
    ~RecordingGlide() {
        kvGlideClearTextures();
        kvGlideResetTable();
    }
};

// An 8-bit picture of two colours as a texture with levels.
kvtextyp* MakeTex(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i & 1);
    uint32_t table[2] = {0x102030, 0xF0E0D0};
    RamStruct r{};
    r.pixels = px.data();
    r.width = w;
    r.height = h;
    r.bytesPerPixel = 1;
    r.colourCount = 2;
    r.colours = table;
    kvtextyp* t = nullptr;
    kvMakeEmptyTex(&t);
    RamStructToTex(&r, 1024, 1024, 1, 0, t, nullptr);
    return t;
}
}  // namespace

TEST(kvGlideTexCache, LayoutOfTheBoardsTextures) {
    struct Case { int lw, lh, levels, skip, aspect, largeLod, smallLod; float s, t; } cases[] = {
        {9, 9, 9, 1, 3, 0, 8, 256, 256},  // 512 x 512 downloaded from its 256 x 256 level
        {8, 6, 6, 0, 1, 0, 6, 256, 64},   // 256 x 64
        {3, 4, 3, 0, 4, 4, 7, 128, 256},  // 8 x 16
        {4, 0, 0, 0, 0, 4, 4, 256, 32},   // 16 x 1
    };
    for (const Case& c : cases) {
        kvGlideTexPlan p{};
        ASSERT_EQ(kvGlideTexLayout(c.lw, c.lh, c.levels, 0, &p), 1);
        EXPECT_EQ(p.skip, c.skip);
        EXPECT_EQ(p.aspect, c.aspect) << c.lw << "x" << c.lh;
        EXPECT_EQ(p.largeLod, c.largeLod);
        EXPECT_EQ(p.smallLod, c.smallLod);
        EXPECT_EQ(p.sScale, c.s);
        EXPECT_EQ(p.tScale, c.t);
    }
    kvGlideTexPlan p{};
    EXPECT_EQ(kvGlideTexLayout(9, 9, 0, 0, &p), 0);  // too big and no level to fall back on
}

TEST(kvGlideTexCache, BindsDownloadOnceAndForgetForcesANewDownload) {
    RecordingGlide glide;
    kvtextyp* t = MakeTex(64, 64);
    const kvTexPixelBlock* b = kvTexBlock(t);
    ASSERT_NE(b, nullptr);
    float s = 0, tt = 0;
    ASSERT_EQ(kvGlideBindTexture(b, nullptr, &s, &tt), 1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"min", "max", "download", "filter 1", "source", "table"}));
    EXPECT_EQ(g_info.format, kvGrTexFmtP8);
    EXPECT_EQ(s, 256.0f);
    g_calls.clear();
    ASSERT_EQ(kvGlideBindTexture(b, nullptr, &s, &tt), 1);
    EXPECT_TRUE(g_calls.empty());  // the same texture again: no Glide call
    // Dimming drops it from the cache: the next bind downloads again.
    kvDimmTex(t, 0.5f, 0.5f, 0.5f);
    EXPECT_EQ(kvGlideCachedCount(), 0);
    ASSERT_EQ(kvGlideBindTexture(b, nullptr, &s, &tt), 1);
    EXPECT_EQ(g_calls.front(), "download");
    kvDelTex(&t);
    EXPECT_EQ(kvGlideCachedCount(), 0);
}

TEST(kvDirectX, WithoutAUsableDeviceEveryEntryAnswersNotAvailable) {
    // Wine's ddraw without a 3D driver, or no ddraw at all: detection fails with a code.
    const int exists = dxDirectXExists();
    if (kvdxAvailable()) GTEST_SKIP() << "a Direct3D device is available here (a display with a 3D driver)";
    const int code = dxGetLastError();
    EXPECT_TRUE(code == kvdxOk || code == kvdxNoDevice || code == kvdxFullScreenOnly || code == kvdxNotInstalled);
    // A driver that answered but cannot make a device is no device.
    EXPECT_EQ(exists, 0);
    EXPECT_EQ(kvdxAvailable(), 0);
    if (kvdxDriverEnumerated()) {
        EXPECT_EQ(code, kvdxNoDevice);
    }
    kvdxDisplayMode* modes = reinterpret_cast<kvdxDisplayMode*>(1);
    int32_t count = -1;
    EXPECT_EQ(kvdxGetDisplayModes(&modes, &count), 0);
    EXPECT_EQ(modes, nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(kvdxGetDisplayModes(nullptr, &count), 0);
    EXPECT_EQ(kvdxSelectDisplayMode(1, 0), 0);
    EXPECT_EQ(kvdxSelectDisplayMode(0, 0), 0);
    RamStruct* rec = nullptr;
    int32_t w = 0, h = 0, windowed = 0;
    EXPECT_EQ(dxInit(&rec, &w, &h, &windowed), 0);
    EXPECT_EQ(dxDirectXSetUse(1), 0);
    EXPECT_EQ(kvUseDirectX, 0);
    EXPECT_EQ(dxDispOnOff(1, nullptr), 0);
    EXPECT_EQ(dxBeginPaint(), 0);
    EXPECT_EQ(dxEndPaint(), 0);
    EXPECT_EQ(dxBufferSwap(nullptr), E_FAIL);
    EXPECT_EQ(kvUseGlide, 0);
}

TEST(kvGlide, WithoutTheLibraryEveryEntryAnswersNotInstalled) {
    EXPECT_EQ(kvVooDooExits(), 0);  // no GLIDE2x.DLL beside the program
    RamStruct* rec = nullptr;
    int32_t w = -1, h = -1, windowed = -1;
    EXPECT_EQ(kvVooDooInit(0, &rec, &w, &h, &windowed, 0), 0);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(kvVooDooSetUse(1), 0);
    EXPECT_EQ(kvUseGlide, 0);
    EXPECT_EQ(kvUseDirectX, 0);
    EXPECT_EQ(kvVooDooDispOnOff(1, nullptr), 0);
    EXPECT_EQ(kvVooDooBufferSwap(1), 0);
    EXPECT_EQ(kvVooDooBufferSwapEX(nullptr, 1), 0);
    EXPECT_EQ(kvVooDooMoveWindow(), 0);
    EXPECT_EQ(kvVooDooResizeWindow(), 0);
    EXPECT_EQ(kvVooDooSetContext(nullptr), 1);
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFZBuffer(8, 8, 2, &buf), 1);
    recttyp r{0, 0, 8, 8};
    EXPECT_EQ(kvBitBltFZtoVooDoo(buf, 1, 1, 0, 0, &r), 0);
    EXPECT_EQ(kvBitBltFZfromVooDoo(buf, 1, 1, 0, 0, &r), 0);
    EXPECT_EQ(kvVooDooExit(), 1);
    // Software drawing is untouched: a clear still reaches the buffer's memory.
    kvSetClearColor(1, 0, 0);
    EXPECT_EQ(kvFillFZBuffer(buf, nullptr), 1);
    EXPECT_EQ(static_cast<uint16_t*>(buf->pixels)[0], 0x7C00);
    kvDelFZBuffer(&buf);
}

namespace {
std::vector<std::string> g_state;
void RecDepthFn(int32_t f) { g_state.push_back("depthfn " + std::to_string(f)); }
void RecDepthMask(int32_t on) { g_state.push_back("mask " + std::to_string(on)); }
void RecBlend(int32_t a, int32_t b, int32_t, int32_t) { g_state.push_back("blend " + std::to_string(a) + std::to_string(b)); }
void RecCombine(int32_t f) { g_state.push_back("combine " + std::to_string(f)); }
void RecChroma(int32_t on) { g_state.push_back("chroma " + std::to_string(on)); }
void RecTri(const kvGrVertex*, const kvGrVertex*, const kvGrVertex*) { g_state.push_back("tri"); }
void RecGet(void* s) { g_state.push_back("get"); std::memset(s, 1, 8); }
void RecSet(const void*) { g_state.push_back("set"); }
void RecClear(uint32_t c, uint32_t, uint32_t) { g_state.push_back("clear " + std::to_string(c)); }

struct RecordingBoard : RecordingGlide {
    RecordingBoard() {
        g_state.clear();
        kvGlideTable[kvGl_grDepthBufferFunction] = reinterpret_cast<kvGlideProc>(RecDepthFn);
        kvGlideTable[kvGl_grDepthMask] = reinterpret_cast<kvGlideProc>(RecDepthMask);
        kvGlideTable[kvGl_grAlphaBlendFunction] = reinterpret_cast<kvGlideProc>(RecBlend);
        kvGlideTable[kvGl_guColorCombineFunction] = reinterpret_cast<kvGlideProc>(RecCombine);
        kvGlideTable[kvGl_grChromakeyMode] = reinterpret_cast<kvGlideProc>(RecChroma);
        kvGlideTable[kvGl_grDrawTriangle] = reinterpret_cast<kvGlideProc>(RecTri);
        kvGlideTable[kvGl_grGlideGetState] = reinterpret_cast<kvGlideProc>(RecGet);
        kvGlideTable[kvGl_grGlideSetState] = reinterpret_cast<kvGlideProc>(RecSet);
        kvGlideTable[kvGl_grBufferClear] = reinterpret_cast<kvGlideProc>(RecClear);
    }
};

kvvtxtyp V(float x, float y) {
    kvvtxtyp v{};
    v.dc[0] = x;
    v.dc[1] = y;
    v.dc[2] = 100;
    v.dc[3] = 1;
    v.rgb[0] = 1;
    return v;
}
}  // namespace

TEST(kvGlideDraw, StateChangesOnlyWhereTheModeDiffers) {
    RecordingBoard board;
    kvGlideResetState();
    EXPECT_EQ(kvGlideCurrentMode(), 1u);
    g_state.clear();
    kvvtxtyp a = V(0, 0), b = V(10, 0), c = V(0, 10);
    kvtrityp t{&a, &b, &c, nullptr, nullptr, 0, KV_RAST_DEPTH | KV_RAST_GOURAUD};
    kvGlideTriangle(&t);
    kvGlideTriangle(&t);  // the second opaque triangle changes nothing on the board
    EXPECT_EQ(g_state, (std::vector<std::string>{"tri", "tri"}));
    g_state.clear();
    t.mode = KV_RAST_TRANSPARENT;
    t.opacity = 0.5f;
    kvGlideTriangle(&t);
    EXPECT_EQ(g_state, (std::vector<std::string>{"depthfn 7", "blend 15", "mask 0", "tri"}));
    // A light-mapped triangle: the second pass runs between saving and restoring the state.
    kvtextyp* tex = MakeTex(16, 16);
    g_state.clear();
    t.mode = KV_RAST_DEPTH | KV_RAST_LIGHTMAP;
    t.lightMap = kvTexBlock(tex);
    kvGlideTriangle(&t);
    ASSERT_GE(g_state.size(), 5u);
    const auto get = std::find(g_state.begin(), g_state.end(), "get");
    ASSERT_NE(get, g_state.end());
    EXPECT_EQ(g_state.back(), "set");
    EXPECT_EQ(std::count(g_state.begin(), g_state.end(), "tri"), 2);
    kvDelTex(&tex);
    // A clear while Glide is in use goes to the board after a reset.
    g_state.clear();
    kvUseGlide = 1;
    kvSetClearColor(1, 0, 0);
    EXPECT_EQ(kvFillFZBuffer(nullptr, nullptr), 1);
    kvUseGlide = 0;
    EXPECT_EQ(g_state.back(), "clear " + std::to_string(0xFF0000));
}

namespace {
// The vertices of the last triangles and lines the board received.
std::vector<kvGrVertex> g_vertices;
void RecTriVertices(const kvGrVertex* a, const kvGrVertex* b, const kvGrVertex* c) {
    g_state.push_back("tri");
    g_vertices.insert(g_vertices.end(), {*a, *b, *c});
}
void RecLine(const kvGrVertex* a, const kvGrVertex* b) {
    g_state.push_back("line");
    g_vertices.insert(g_vertices.end(), {*a, *b});
}
void RecConstant(uint32_t c) { g_state.push_back("constant " + std::to_string(c)); }
void RecColorCombine(int32_t f, int32_t fa, int32_t l, int32_t o, int32_t inv) {
    g_state.push_back("colorcombine " + std::to_string(f) + std::to_string(fa) + std::to_string(l) +
                      std::to_string(o) + std::to_string(inv));
}

struct RecordingVertices : RecordingBoard {
    RecordingVertices() {
        g_vertices.clear();
        kvGlideTable[kvGl_grDrawTriangle] = reinterpret_cast<kvGlideProc>(RecTriVertices);
        kvGlideTable[kvGl_grDrawLine] = reinterpret_cast<kvGlideProc>(RecLine);
        kvGlideTable[kvGl_grConstantColorValue] = reinterpret_cast<kvGlideProc>(RecConstant);
        kvGlideTable[kvGl_grColorCombine] = reinterpret_cast<kvGlideProc>(RecColorCombine);
        kvGlideResetState();
        g_state.clear();
    }
};
constexpr float kBoardSnap = 786432.5f;
}  // namespace

TEST(kvGlideDraw, InsetTrianglesAreWhiteAndMovedOnlyOnFlaggedEdges) {
    RecordingVertices board;
    kvvtxtyp a = V(0, 0), b = V(20, 0), c = V(0, 20);
    kvtrityp t{&a, &b, &c, nullptr, nullptr, 0, KV_RAST_DEPTH};
    // No height: nothing drawn.
    kvvtxtyp flat = V(30, 0);
    kvtrityp none{&a, &b, &flat, nullptr, nullptr, 0, KV_RAST_DEPTH};
    kvGlideInsetTri(&none, 7);
    EXPECT_TRUE(g_vertices.empty());
    // No flagged edge: drawn as it is, white, without depth test.
    kvGlideInsetTri(&t, 0);
    ASSERT_EQ(g_vertices.size(), 3u);
    EXPECT_EQ(g_vertices[1].x - kBoardSnap, 20.0f);
    EXPECT_EQ(g_vertices[0].r, 255.0f);
    EXPECT_EQ(g_vertices[0].g, 255.0f);
    EXPECT_EQ(std::count(g_state.begin(), g_state.end(), "depthfn 7"), 1);
    // Edge a-b flagged: a and b move half a pixel toward c (L = 20, |D| = 400).
    g_vertices.clear();
    kvGlideInsetTri(&t, 1);
    ASSERT_EQ(g_vertices.size(), 3u);
    EXPECT_FLOAT_EQ(g_vertices[0].y - kBoardSnap, 0.5f);
    EXPECT_FLOAT_EQ(g_vertices[1].y - kBoardSnap, 0.5f);
    EXPECT_FLOAT_EQ(g_vertices[1].x - kBoardSnap, 19.5f);
    EXPECT_FLOAT_EQ(g_vertices[2].y - kBoardSnap, 20.0f);
    // The caller's corners are back where they were.
    EXPECT_EQ(a.dc[1], 0.0f);
    EXPECT_EQ(b.dc[0], 20.0f);
}

TEST(kvGlideDraw, LinesAndQuadsTakeTheirColoursAndTint) {
    RecordingVertices board;
    const kvscreenpnt p{1, 2, 100}, q{30, 2, 200};
    const float red[3] = {1, 0, 0}, blue[3] = {0, 0, 1};
    kvlinetyp style{1, red, blue, 0, 0, nullptr, 0, 0.5f};
    kvGlideLine(&p, &q, nullptr, 1, &style);
    ASSERT_EQ(g_vertices.size(), 2u);
    EXPECT_EQ(g_vertices[0].r, 255.0f);
    EXPECT_EQ(g_vertices[1].b, 255.0f);
    EXPECT_EQ(g_vertices[0].ooz, 32668.0f);
    EXPECT_EQ(g_vertices[1].ooz, 32568.0f);
    EXPECT_NE(std::find(g_state.begin(), g_state.end(), "constant " + std::to_string(122u << 24)), g_state.end());
    // Without attributes a null colour is black.
    g_vertices.clear();
    kvGlideLine(&p, &q, nullptr, 0, nullptr);
    EXPECT_EQ(g_vertices[0].r + g_vertices[0].g + g_vertices[0].b, 0.0f);
    // A tinted quad without texture: every corner in the mix of the two colours.
    g_vertices.clear();
    kvGlideTintedQuad(0, 0, 8, 8, 0, 0, 1, 1, red, 0.25f, 1.0f, blue, nullptr);
    ASSERT_EQ(g_vertices.size(), 6u);
    for (const kvGrVertex& v : g_vertices) {
        EXPECT_EQ(v.r, 63.0f);
        EXPECT_EQ(v.b, 191.0f);
    }
    // With a texture: the constant colour is the tint mixed into white, times the texture.
    kvtextyp* tex = MakeTex(16, 16);
    g_state.clear();
    kvGlideTintedQuad(0, 0, 8, 8, 0, 0, 1, 1, blue, 0.5f, 1.0f, nullptr, kvTexBlock(tex));
    const uint32_t constant = 0xFF000000u | 127u << 16 | 127u << 8 | 255u;
    EXPECT_NE(std::find(g_state.begin(), g_state.end(), "constant " + std::to_string(constant)), g_state.end());
    EXPECT_NE(std::find(g_state.begin(), g_state.end(), "colorcombine 31110"), g_state.end());
    kvDelTex(&tex);
}

TEST(kvGlideDraw, DriversHandTheirPrimitivesToTheBoardWhileGlideIsInUse) {
    RecordingVertices board;
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFZBuffer(32, 32, 4, &buf), 1);
    kvSetClearColor(0, 0, 0);
    kvFillFZBuffer(buf, nullptr);
    kvSetCurrentFBuffer(buf);
    kvvtxtyp a = V(1, 1), b = V(20, 1), c = V(1, 20);
    kvtrityp t{&a, &b, &c, nullptr, nullptr, 0, KV_RAST_DEPTH};
    const kvscreenpnt p{1, 5, 100}, q{20, 5, 100};
    const float white[3] = {1, 1, 1};
    const float corner[4] = {1, 1, 0, 0}, corner2[4] = {20, 1, 1, 0}, corner3[4] = {1, 20, 0, 1};
    kvtextyp* tex = MakeTex(16, 16);
    kvUseGlide = 1;
    kvRasterTri32(&t);
    kvRasterTriPersp32(&t);
    kvRasterInsetTri32(&t, 1);
    kvRastLineSetup(&p, &q, white, 1, nullptr);
    kvDrawAlphaTexTri(corner, corner2, corner3, kvTexBlock(tex), kvTexBlock(tex), buf);
    kvUseGlide = 0;
    EXPECT_EQ(std::count(g_state.begin(), g_state.end(), "tri"), 4);
    EXPECT_EQ(std::count(g_state.begin(), g_state.end(), "line"), 1);
    // Nothing reached the software buffer.
    for (int i = 0; i < 32 * 32; ++i) ASSERT_EQ(static_cast<uint32_t*>(buf->pixels)[i], 0u) << i;
    // The same calls without a back-end draw into it.
    kvRasterTri32(&t);
    EXPECT_NE(static_cast<uint32_t*>(buf->pixels)[5 * 32 + 5], 0u);
    kvDelTex(&tex);
    kvSetCurrentFBuffer(nullptr);
    kvDelFZBuffer(&buf);
}

TEST(kvGlideDraw, BackgroundsAreDrawnOnTheBoard) {
    RecordingVertices board;
    kvClearStruct saved{};
    kvGetClearStruct(&saved);
    kvworldtyp world = TestCamera(false);
    world.yUp = 1;
    ASSERT_EQ(kvSetWorld(&world), 1);
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFZBuffer(200, 100, 4, &buf), 1);
    world.vpW = buf->width;
    world.vpH = buf->height;
    std::fill_n(static_cast<uint32_t*>(buf->pixels), static_cast<size_t>(buf->width) * buf->height, 0x123456u);
    kvClearStruct r{};
    r.clearColour[1] = 1;
    ASSERT_EQ(kvExtSetClearColor(&r), 1);
    kvUseGlide = 1;
    ASSERT_EQ(kvExtFillFZBuffer(buf, nullptr, nullptr, &world, 1), 1);
    EXPECT_NE(std::find(g_state.begin(), g_state.end(), "clear " + std::to_string(0x00FF00)), g_state.end());
    // An overlay: one textured quad, its transparent index keyed out.
    TestOverlay overlay;
    r.overlay = &overlay.pic;
    ASSERT_EQ(kvExtSetClearColor(&r), 1);
    g_state.clear();
    ASSERT_EQ(kvExtFillFZBuffer(buf, nullptr, nullptr, &world, 1), 1);
    const auto keyOn = std::find(g_state.begin(), g_state.end(), "chroma 1");
    ASSERT_NE(keyOn, g_state.end());
    EXPECT_EQ(std::count(keyOn, g_state.end(), "tri"), 2);
    EXPECT_NE(std::find(keyOn, g_state.end(), "chroma 0"), g_state.end());
    r.overlay = nullptr;
    // A gradient: rows merge into few colour-interpolated quads running from the horizon
    // colour up toward the zenith colour.
    r.clearMode = 1;
    r.skyHorizonColour[2] = 1;
    r.zenithColour[0] = 1;
    ASSERT_EQ(kvExtSetClearColor(&r), 1);
    g_state.clear();
    g_vertices.clear();
    ASSERT_EQ(kvExtFillFZBuffer(buf, nullptr, nullptr, &world, 1), 1);
    kvUseGlide = 0;
    const auto quads = std::count(g_state.begin(), g_state.end(), "tri") / 2;
    EXPECT_GE(quads, 2);
    EXPECT_LT(quads, 50);
    for (const kvGrVertex& v : g_vertices) EXPECT_EQ(v.g, 0.0f);
    float blue = 0, red = 0;
    for (const kvGrVertex& v : g_vertices) blue = std::max(blue, v.b), red = std::max(red, v.r);
    EXPECT_GT(blue, 200.0f) << "near the horizon";
    EXPECT_GT(red, 0.0f) << "toward the zenith";
    // The software buffer was not touched.
    EXPECT_EQ(static_cast<uint32_t*>(buf->pixels)[50 * buf->width + 50], 0x123456u);
    kvReplaceGlobalClearColor(&saved);
    kvDelFZBuffer(&buf);
}

namespace {
// A recording board of 640 x 480 colour and depth values behind the linear frame buffer.
std::vector<uint16_t> g_colourLfb, g_depthLfb;
int g_locks = 0;
int32_t RecLock(int32_t, int32_t buffer, int32_t, int32_t, int32_t, kvGrLfbInfo* info) {
    ++g_locks;
    info->lfbPtr = (buffer == 2 ? g_depthLfb : g_colourLfb).data();
    info->strideInBytes = 640 * 2;
    return 1;
}
int32_t RecUnlock(int32_t, int32_t) { return 1; }
int32_t RecHardware(kvGrHwConfig* hw) {
    hw->boards = 1;
    hw->board[0].type = 0;
    hw->board[0].fbRam = 2;
    return 1;
}

struct RecordingLfb : RecordingGlide {
    RecordingLfb() {
        g_colourLfb.assign(640 * 480, 0);
        g_depthLfb.assign(640 * 480, 0);
        g_locks = 0;
        kvGlideTable[kvGl_grLfbLock] = reinterpret_cast<kvGlideProc>(RecLock);
        kvGlideTable[kvGl_grLfbUnlock] = reinterpret_cast<kvGlideProc>(RecUnlock);
        kvGlideTable[kvGl_grSstQueryHardware] = reinterpret_cast<kvGlideProc>(RecHardware);
        EXPECT_EQ(kvVooDooInit(0, nullptr, nullptr, nullptr, nullptr, 0), 1);
    }
    ~RecordingLfb() { kvVooDooExit(); }
};
}  // namespace

TEST(kvGlideTransfer, BuffersGoToTheBoardAndBackWithoutLoss) {
    RecordingLfb board;
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFZBuffer(16, 8, 2, &buf), 1);
    const size_t n = static_cast<size_t>(buf->width) * buf->height;
    auto* px = static_cast<uint16_t*>(buf->pixels);
    for (size_t i = 0; i < n; ++i) {
        px[i] = static_cast<uint16_t>((i * 2731) & 0x7FFF);
        buf->zValues[i] = static_cast<int16_t>(i * 97);
    }
    const std::vector<uint16_t> pixels(px, px + n);
    const std::vector<int16_t> depth(buf->zValues, buf->zValues + n);
    recttyp all{0, 0, buf->width, buf->height};
    ASSERT_EQ(kvBitBltFZtoVooDoo(buf, 1, 1, 0, 0, &all), 1);
    // No display open: rows are flipped against 480; 5-5-5 becomes 5-6-5, depth 0x8000 - z.
    EXPECT_EQ(g_colourLfb[479 * 640 + 1], static_cast<uint16_t>((px[1] & 0x7FE0) << 1 | (px[1] & 0x1F)));
    EXPECT_EQ(g_depthLfb[479 * 640 + 1], static_cast<uint16_t>(0x8000 - static_cast<uint16_t>(depth[1])));
    EXPECT_EQ(g_colourLfb[(479 - 7) * 640 + 3], static_cast<uint16_t>((px[7 * buf->width + 3] & 0x7FE0) << 1 |
                                                                       (px[7 * buf->width + 3] & 0x1F)));
    std::fill_n(px, n, uint16_t{0});
    std::fill_n(buf->zValues, n, int16_t{0});
    ASSERT_EQ(kvBitBltFZfromVooDoo(buf, 1, 1, 0, 0, nullptr), 1);
    EXPECT_EQ(std::vector<uint16_t>(px, px + n), pixels);
    EXPECT_EQ(std::vector<int16_t>(buf->zValues, buf->zValues + n), depth);
    // A 4-byte buffer packs to 5-6-5 and widens back with the low bits zero.
    RamStruct* wide = nullptr;
    ASSERT_EQ(kvNewFZBuffer(4, 2, 4, &wide), 1);
    static_cast<uint32_t*>(wide->pixels)[0] = 0xFF8844;
    recttyp one{0, 0, 1, 1};
    ASSERT_EQ(kvBitBltFZtoVooDoo(wide, 1, 0, 0, 0, &one), 1);
    EXPECT_EQ(g_colourLfb[479 * 640], (0x1F << 11) | (0x22 << 5) | 0x08);
    ASSERT_EQ(kvBitBltFZfromVooDoo(wide, 1, 0, 0, 0, &one), 1);
    EXPECT_EQ(static_cast<uint32_t*>(wide->pixels)[0], 0xF88840u);
    kvDelFZBuffer(&wide);
    kvDelFZBuffer(&buf);
}

TEST(kvGlideTransfer, ShapesCopyRectangleByRectangle) {
    RecordingLfb board;
    RamStruct* buf = nullptr;
    ASSERT_EQ(kvNewFZBuffer(16, 8, 2, &buf), 1);
    kvshapetyp* shape = nullptr;
    ASSERT_EQ(kvNewShape(&shape), 1);
    recttyp a{0, 0, 4, 4};
    kvAddRecToShape(&a, shape);
    // One rectangle: one lock of each buffer.
    ASSERT_EQ(kvBitBltFZStoVooDoo(buf, 1, 1, 0, 0, shape), 1);
    EXPECT_EQ(g_locks, 2);
    recttyp b{8, 4, 4, 4};
    kvAddRecToShape(&b, shape);
    g_locks = 0;
    ASSERT_EQ(kvBitBltFZSfromVooDoo(buf, 1, 1, 0, 0, shape), 1);
    EXPECT_EQ(g_locks, 4);
    kvDelShape(&shape);
    // Without an initialised board nothing is copied.
    kvVooDooExit();
    recttyp all{0, 0, 16, 8};
    EXPECT_EQ(kvBitBltFZtoVooDoo(buf, 1, 1, 0, 0, &all), 0);
    kvDelFZBuffer(&buf);
}

namespace {
// A small scene of a triangle, a line and a gradient quad drawn into a new buffer.
std::vector<uint32_t> SceneWithoutBackEnds() {
    RamStruct* buf = nullptr;
    kvNewFZBuffer(32, 32, 4, &buf);
    kvSetClearColor(0, 0, 0);
    kvFillFZBuffer(buf, nullptr);
    kvSetCurrentFBuffer(buf);
    kvvtxtyp a = V(2, 2), b = V(28, 4), c = V(6, 26);
    b.rgb[1] = 1;
    kvtrityp t{&a, &b, &c, nullptr, nullptr, 0, KV_RAST_DEPTH | KV_RAST_GOURAUD};
    kvRasterTri32(&t);
    const kvscreenpnt p{1, 30, 10}, q{30, 20, 10};
    const float white[3] = {1, 1, 1}, blue[3] = {0, 0, 1};
    kvRastLineSetup(&p, &q, white, 1, nullptr);
    kvDrawScreenQuad(buf, blue, white, 20, 20, 30, 30, nullptr, nullptr);
    std::vector<uint32_t> out(static_cast<uint32_t*>(buf->pixels), static_cast<uint32_t*>(buf->pixels) + 32 * 32);
    kvSetCurrentFBuffer(nullptr);
    kvDelFZBuffer(&buf);
    return out;
}
}  // namespace

TEST(kvBackEnds, WithNeitherBackEndEveryEntryLeavesSoftwareDrawingAlone) {
    const std::vector<uint32_t> before = SceneWithoutBackEnds();
    ASSERT_NE(std::count(before.begin(), before.end(), 0u), static_cast<long>(before.size()));
    RamStruct* rec = nullptr;
    int32_t w = 0, h = 0, windowed = 0;
    HDC dc = nullptr;
    int32_t inScene = 0;
    recttyp r{0, 0, 8, 8};
    const float p1[3] = {0, 0, 0}, p2[3] = {5, 5, 0};
    dxDirectXExists();
    dxInit(&rec, &w, &h, &windowed);
    dxDirectXSetUse(1);
    dxDirectXSetContext(nullptr);
    dxDispOnOff(1, nullptr);
    dxBeginPaint();
    dxDrawLine(p1, p2, 0xFFFFFF);
    dxDrawFilledCircle(5, 5, 1, 3, 0xFFFFFF);
    dxBufferClear(&r, 0xFF0000, 1.0f);
    dxGetDC(&dc, &inScene);
    dxReleaseDC(&dc, 0);
    dxEndPaint();
    dxBufferSwap(nullptr);
    dxBufferSwapEx(nullptr);
    dxShutDown();
    kvVooDooExits();
    kvVooDooInit(0, &rec, &w, &h, &windowed, 0);
    kvVooDooSetUse(1);
    kvVooDooDispOnOff(1, nullptr);
    kvVooDooSetContext(nullptr);
    kvVooDooBufferSwap(1);
    kvVooDooBufferSwapEX(nullptr, 1);
    kvVooDooMoveWindow();
    kvVooDooResizeWindow();
    kvVooDooExit();
    EXPECT_EQ(kvUseGlide, 0);
    EXPECT_EQ(kvUseDirectX, 0);
    EXPECT_EQ(SceneWithoutBackEnds(), before);
}
