// Benchmark of the software rasteriser: a 1920 x 1080 frame and depth buffer, cleared every
// frame, filled with (a) large depth-tested Gouraud triangles covering the screen and (b) a
// 300 x 300 grid of small quads (180,000 triangles) lit per vertex by a directional light.
// Best and mean milliseconds per frame over 20 frames after a warm-up, at 4 and 2 bytes a pixel.
#include <windows.h>

#include "benchclock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "kvraster.h"

namespace {
constexpr int kWidth = 1920, kHeight = 1080, kFrames = 20;


kvvtxtyp Vertex(float x, float y, float z, float r, float g, float b) {
    kvvtxtyp v{};
    v.dc[0] = x;
    v.dc[1] = y;
    v.dc[2] = z;
    v.dc[3] = 1;
    v.rgb[0] = r;
    v.rgb[1] = g;
    v.rgb[2] = b;
    v.flags = kPntDeviceValid;
    return v;
}

void Draw(RamStruct* buf, kvvtxtyp* a, kvvtxtyp* b, kvvtxtyp* c) {
    kvtrityp t{a, b, c, nullptr, nullptr, 0, KV_RAST_DEPTH | KV_RAST_GOURAUD};
    if (buf->bytesPerPixel == 4) kvRasterTri32(&t);
    else kvRasterTri16(&t);
}

// (a) An 8 x 4 grid of screen-filling quads, as two layers: the far one first, the near one
// over it (every pixel is drawn twice and passes the depth test twice).
void SceneLarge(RamStruct* buf) {
    const float w = kWidth - 1, h = kHeight - 1;
    for (int layer = 0; layer < 2; ++layer) {
        const float z = layer == 0 ? 20000.0f : 10000.0f;
        for (int gy = 0; gy < 4; ++gy)
            for (int gx = 0; gx < 8; ++gx) {
                const float x0 = w * gx / 8, x1 = w * (gx + 1) / 8, y0 = h * gy / 4, y1 = h * (gy + 1) / 4;
                kvvtxtyp a = Vertex(x0, y0, z, 1, 0, 0), b = Vertex(x1, y0, z + 500, 0, 1, 0),
                         c = Vertex(x1, y1, z, 0, 0, 1), d = Vertex(x0, y1, z + 300, 1, 1, 0);
                Draw(buf, &a, &b, &c);
                Draw(buf, &a, &c, &d);
            }
    }
}

// (b) A 300 x 300 height field over the screen, lit per vertex by a directional light.
struct Grid {
    static constexpr int N = 300;
    std::vector<float> height, nx, ny, nz;
    std::vector<kvvtxtyp> v;
    Grid() : height((N + 1) * (N + 1)), nx(height.size()), ny(height.size()), nz(height.size()), v(height.size()) {
        for (int j = 0; j <= N; ++j)
            for (int i = 0; i <= N; ++i)
                height[j * (N + 1) + i] = 0.05f * std::sin(i * 0.1f) * std::cos(j * 0.13f);
        for (int j = 0; j <= N; ++j)
            for (int i = 0; i <= N; ++i) {
                const int i0 = std::max(i - 1, 0), i1 = std::min(i + 1, N), j0 = std::max(j - 1, 0),
                          j1 = std::min(j + 1, N);
                const float dx = (height[j * (N + 1) + i1] - height[j * (N + 1) + i0]) * N / (i1 - i0);
                const float dy = (height[j1 * (N + 1) + i] - height[j0 * (N + 1) + i]) * N / (j1 - j0);
                const float len = std::sqrt(dx * dx + dy * dy + 1);
                const size_t k = static_cast<size_t>(j) * (N + 1) + i;
                nx[k] = -dx / len;
                ny[k] = -dy / len;
                nz[k] = 1 / len;
            }
    }
    // Per-vertex lighting and projection for one frame, then the triangles.
    void Frame(RamStruct* buf) {
        const float lx = 0.4f, ly = 0.3f, lz = 0.866f;
        const float sx = (kWidth - 1.0f) / N, sy = (kHeight - 1.0f) / N;
        for (int j = 0; j <= N; ++j)
            for (int i = 0; i <= N; ++i) {
                const size_t k = static_cast<size_t>(j) * (N + 1) + i;
                const float d = std::max(0.0f, nx[k] * lx + ny[k] * ly + nz[k] * lz);
                const float shade = 0.15f + 0.85f * d;
                v[k] = Vertex(i * sx, j * sy, 16000 - 8000 * height[k], shade * 0.9f, shade * 0.8f, shade * 0.6f);
            }
        for (int j = 0; j < N; ++j)
            for (int i = 0; i < N; ++i) {
                kvvtxtyp* a = &v[j * (N + 1) + i];
                kvvtxtyp* b = a + 1;
                kvvtxtyp* c = a + N + 2;
                kvvtxtyp* d = a + N + 1;
                Draw(buf, a, b, c);
                Draw(buf, a, c, d);
            }
    }
};

template <class Scene> void Run(const char* name, int bpp, Scene scene) {
    RamStruct* buf = nullptr;
    if (!kvNewFZBuffer(kWidth, kHeight, bpp, &buf)) {
        std::printf("%s: no buffer\n", name);
        return;
    }
    kvSetCurrentFBuffer(buf);
    kvSetClearColor(0.2f, 0.3f, 0.4f);
    for (int i = 0; i < 3; ++i) {  // warm-up
        kvFillFZBuffer(buf, nullptr);
        scene(buf);
    }
    double best = 1e30, sum = 0;
    for (int i = 0; i < kFrames; ++i) {
        const double t0 = BenchNowMs();
        kvFillFZBuffer(buf, nullptr);
        scene(buf);
        const double ms = BenchNowMs() - t0;
        best = std::min(best, ms);
        sum += ms;
    }
    std::printf("%-34s %d bytes/pixel: best %7.2f ms, mean %7.2f ms\n", name, bpp, best, sum / kFrames);
    kvSetCurrentFBuffer(nullptr);
    kvDelFZBuffer(&buf);
}
}  // namespace

int main() {
    Grid grid;
    for (int bpp : {4, 2}) {
        Run("(a) large Gouraud triangles", bpp, SceneLarge);
        Run("(b) 180,000 lit small triangles", bpp, [&](RamStruct* b) { grid.Frame(b); });
    }
    return 0;
}
