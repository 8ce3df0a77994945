// Benchmark of the engine geometry: for each task the best of five in-process runs and check
// values of its result.
//   hidden lines: a 40 x 40 grid of boxes, 12 quads each (19,200 quads), seen from above at
//     a slant, one run from begin to the polylines;
//   overlay: a 200-edge outline with 4 holes united with 8 overlapping rectangles on the
//     planar overlay (the booleans every clipping of the engine runs on);
//   roof clipping: the same outline as a wall under 8 sloped roof surfaces with 4 openings,
//     every result group asked for (the roof library replaced by an in-process table);
//   picking: one pick through a 300 x 300 grid of 180,000 triangles.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "OvVisu.h"
#include "kvahl.h"
#include "kvclip.h"
#include "kvFakeRoofs.h"
#include "kvTestObjects.h"
#include "kvgenobj.h"
#include "kvpick.h"
#include "kvroofclip.h"

namespace geobench {
using Clock = std::chrono::steady_clock;

template <class Fn> double BestOfFive(Fn fn) {
    double best = 1e30;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = Clock::now();
        fn();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (ms < best) best = ms;
    }
    return best;
}

// A slanted parallel projection: x, y on the screen, depth growing away from the viewer.
void Project(float x, float y, float z, float out[3]) {
    out[0] = 40 + 10 * x - 6 * y;
    out[1] = 40 + 4 * x + 7 * y + 10 * z;
    out[2] = 100 - 5 * x - 5 * y + 3 * z;
}

void AddQuad(const float a[3], const float b[3], const float c[3], const float d[3], void* owner) {
    float p[4][3];
    Project(a[0], a[1], a[2], p[0]);
    Project(b[0], b[1], b[2], p[1]);
    Project(c[0], c[1], c[2], p[2]);
    Project(d[0], d[1], d[2], p[3]);
    kvAHLAddQuad(p[0], p[1], p[2], p[3], 15 | kvAHLHides, owner);
}

// One box as 6 faces, each split into two quads along its first direction.
void AddBox(float x, float y, float h, void* owner) {
    const float s = 0.6f;
    const float v[8][3] = {{x, y, 0}, {x + s, y, 0}, {x + s, y + s, 0}, {x, y + s, 0},
                           {x, y, h}, {x + s, y, h}, {x + s, y + s, h}, {x, y + s, h}};
    const int f[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for (const auto& q : f) {
        float m01[3], m32[3];
        for (int k = 0; k < 3; ++k) {
            m01[k] = (v[q[0]][k] + v[q[1]][k]) / 2;
            m32[k] = (v[q[3]][k] + v[q[2]][k]) / 2;
        }
        AddQuad(v[q[0]], m01, m32, v[q[3]], owner);
        AddQuad(m01, v[q[1]], v[q[2]], m32, owner);
    }
}

void HiddenLines() {
    static char owners[1600];
    int32_t count = 0, points = 0;
    const double ms = BestOfFive([&] {
        kvBeginAHL();
        for (int i = 0; i < 40; ++i)
            for (int j = 0; j < 40; ++j) AddBox(i * 1.0f, j * 1.0f, 0.5f + 0.5f * ((i * 7 + j * 3) % 5), &owners[i * 40 + j]);
        int32_t* counts = nullptr;
        float** lines = nullptr;
        void** tags = nullptr;
        count = 0;
        points = 0;
        if (kvEndAHL(&count, &counts, &lines, &tags, nullptr)) {
            for (int32_t k = 0; k < count; ++k) points += counts[k];
            kvAHLFreeResult(&counts, &lines, &tags);
        }
    });
    std::printf("hidden lines, 40 x 40 boxes (19200 quads): best %.1f ms; %d polylines, %d points\n", ms,
                count, points);
}

// The outline of the overlay and roof runs: a wavy 180-point ring with 4 five-point holes.
struct Outline {
    std::vector<float> outer;
    std::vector<std::vector<float>> holes;
    std::vector<float*> ptrs;
    std::vector<int32_t> counts;
    kvpolholtyp rec{};
    Outline() {
        for (int i = 0; i < 180; ++i) {
            const double a = 2 * 3.14159265358979 * i / 180;
            const double r = 20 + 2 * std::sin(5 * a);
            outer.push_back(static_cast<float>(r * std::cos(a)));
            outer.push_back(static_cast<float>(r * std::sin(a)));
        }
        for (int h = 0; h < 4; ++h) {
            const float cx = (h % 2 ? 6.0f : -6.0f), cy = (h / 2 ? 6.0f : -6.0f);
            holes.push_back({cx - 2, cy - 2, cx - 2, cy + 2, cx + 2, cy + 2, cx + 2, cy - 2, cx, cy - 2.5f});
        }
        ptrs = {outer.data()};
        counts = {180};
        for (auto& h : holes) {
            ptrs.push_back(h.data());
            counts.push_back(5);
        }
        rec = {5, ptrs.data(), counts.data()};
    }
};

double SignedArea(const kvpolholtyp* p, int32_t n, int dim) {
    double area = 0;
    for (int32_t i = 0; i < n; ++i)
        for (int32_t c = 0; c < p[i].count; ++c) {
            const float* q = p[i].conturs[c];
            const int32_t m = p[i].counts[c];
            for (int32_t j = 0; j < m; ++j) {
                const int32_t k = (j + 1) % m;
                area += 0.5 * (static_cast<double>(q[dim * j]) * q[dim * k + 1] -
                               static_cast<double>(q[dim * k]) * q[dim * j + 1]);
            }
        }
    return area;
}

void Overlay() {
    Outline wall;
    kvpolholtyp& subject = wall.rec;
    std::vector<std::vector<float>> rects;
    std::vector<float*> rp;
    std::vector<int32_t> rc;
    for (int k = 0; k < 8; ++k) {
        const float x = -24.0f + 6.0f * k, y = -10.0f + 2.5f * (k % 3);
        rects.push_back({x, y, x + 9, y, x + 9, y + 14, x, y + 14});
    }
    for (auto& r : rects) {
        rp.push_back(r.data());
        rc.push_back(4);
    }
    std::vector<kvpolholtyp> clips;
    for (int k = 0; k < 8; ++k) clips.push_back({1, &rp[k], &rc[k]});
    int32_t n = 0, contours = 0;
    double area = 0;
    const double ms = BestOfFive([&] {
        kvpolholtyp* out = nullptr;
        n = 0;
        kvClipPolHolAgainstPolHols2(&subject, 8, clips.data(), 0, &n, &out, nullptr, 0);
        contours = 0;
        for (int32_t i = 0; i < n; ++i) contours += out[i].count;
        area = SignedArea(out, n, 2);
        kvFreePolHols2D(n, &out);
    });
    std::printf("overlay, 200-edge outline with holes under 8 rectangles: best %.2f ms; %d pieces, %d contours, signed area %.3f\n",
                ms, n, contours, area);
}

// Eight roof surfaces in a 4 x 2 grid over the outline, each sloped its own way, so that
// they cross the wall's bottom and top; an opening in every other one. The roof library is
// replaced by the tests' in-process one.
void BenchRoof(kvfakeroofs::FakeRoof& roof) {
    for (int k = 0; k < 8; ++k) {
        const float x0 = -24.0f + 12.0f * (k % 4), y0 = k < 4 ? -24.0f : 0.0f;
        const float bx = (k % 2 ? 0.15f : -0.12f), by = (k < 4 ? 0.1f : -0.1f);
        const float a = 1.5f - bx * (x0 + 6) - by * (y0 + 12);
        roof.Surface(x0, y0, x0 + 12, y0 + 24, a, bx, by);
        if (k % 2 == 0) roof.Opening(x0 + 3, y0 + 8, x0 + 7, y0 + 12, k, 2);
    }
    roof.Seal();
}

void RoofClipping() {
    kvfakeroofs::FakeRoof roof;
    BenchRoof(roof);
    kvfakeroofs::UseFakeRoofs fake;
    Outline wall;
    void* roofs[] = {&roof, nullptr};
    const float z0[] = {0};
    int32_t s1 = 0, n1 = 0, s2 = 0, n2 = 0, n3 = 0, n4 = 0, ok = 0;
    double a1 = 0, a2 = 0, roofArea = 0;
    const double ms = BestOfFive([&] {
        kvpolholtyp *r1 = nullptr, *r2 = nullptr;
        kvroofpol3dtyp* pols = nullptr;
        kvlamhtyp* prof = nullptr;
        ok = kvGetRoofClippings(roofs, z0, 0, 3, 1, 0, &wall.rec, &s1, &n1, &r1, &s2, &n2, &r2, &n3, &pols, &n4, &prof,
                                nullptr);
        a1 = SignedArea(r1, n1, 2);
        a2 = SignedArea(r2, n2, 2);
        roofArea = 0;
        for (int32_t i = 0; i < n3; ++i)
            if (pols[i].roofIndex >= 0) {
                const kvpolholtyp p{pols[i].count, pols[i].conturs, pols[i].counts};
                roofArea += SignedArea(&p, 1, 3);
            }
        kvFreePolHols2D(n1, &r1);
        kvFreePolHols2D(n2, &r2);
        kvFreeRoofPols3D(n3, &pols);
        kvFreeLamHArrays(&prof, n4);
    });
    std::printf("roof clipping, 200-edge outline with holes under 8 surfaces with 4 openings: best %.2f ms; "
                "result %d, region 1: %d pieces, area %.3f; region 2: %d pieces, area %.3f; %d roof polygons, "
                "plan area %.3f; %d profiles\n",
                ms, ok, n1, a1, n2, a2, n3, roofArea, n4);
}

void Picking() {
    const int n = 300;
    std::vector<KV_MESH_VTX_TYP> pts;
    std::vector<KV_MESH_AREA_TYP> faces;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i) {
            const float x = -1 + 2.0f * i / n, z = -1 + 2.0f * j / n;
            pts.push_back({x, 0.05f * std::sin(9 * x) * std::cos(7 * z), z, 0, 0});
        }
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const uint32_t a = j * (n + 1) + i, b = a + 1, c = a + n + 2, d = a + n + 1;
            faces.push_back({{a, c, d, 0}, 0, 0, 1});  // both facing the viewer on -y
            faces.push_back({{a, b, c, 0}, 0, 0, 2});
        }
    kvobjtyp* obj = nullptr;
    kv_slap_info_typ info{};
    if (!kvGenMeshObj(static_cast<uint32_t>(pts.size()), static_cast<uint32_t>(faces.size()), pts.data(),
                      faces.data(), 0, nullptr, nullptr, &obj, &info)) {
        std::printf("picking: the grid could not be built\n");
        return;
    }
    kvworldtyp w = TestCamera(true);
    kvSetWorld(&w);
    kvmat44 m;
    GetTransMat(0, 0, 0, m);
    kviobjtyp* inst = nullptr;
    kvMakeGeneralIObj(obj, 5, nullptr, 0, m, &inst);
    kviobjtyp* list[] = {inst, nullptr};
    uint32_t faceCount = 0;
    float at[3] = {0, 0, 0};
    const double ms = BestOfFive([&] {
        kvpickrestyp* r = nullptr;
        kvPickPnt(&w, 37, 61, list, 0, &r, at);
        faceCount = r ? r->faceCnt : 0;
        kvFreePickResult(&r);
    });
    std::printf("picking, 180000 triangles: best %.2f ms; %u faces picked at (%.3f, %.3f, %.3f) of %d faces\n", ms,
                faceCount, at[0], at[1], at[2], info.faceCount);
    kvDelIObj(&inst, nullptr);
    kvDelObj(&obj);
}
}  // namespace geobench

int main() {
    geobench::HiddenLines();
    geobench::Overlay();
    geobench::RoofClipping();
    geobench::Picking();
    return 0;
}
