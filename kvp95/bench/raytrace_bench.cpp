// raytrace_bench: speed of the engine's ray tracer (not a test, not run by CI).
//
// Scene: 100 x 100 boxes of 0.8 x 0.8 m on a 1 m grid, 0.5 to 3 m high from a fixed seed, in
// one object of 120,000 triangles; the camera stands above and in front of the field looking
// at its centre; the image is 1920 x 1080. Printed: the hierarchy's build time; the best of
// five runs of one closest-hit query per pixel and of 8 shadow queries per hit pixel in
// cosine-distributed directions, as rays a second per thread at 1, 2 and 5 threads, with
// check values; and the time of a whole traced image with shadows at 1 and 5 threads.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "kvTestObjects.h"
#include "kvrtdriver.h"

namespace {
constexpr int kW = 1920, kH = 1080, kGrid = 100;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

kvobjtyp* BoxField() {
    std::vector<TestPoint> pts;
    std::vector<TestFace> faces;
    pts.reserve(kGrid * kGrid * 8);
    faces.reserve(kGrid * kGrid * 12);
    uint32_t seed = 12345;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            seed = seed * 1664525u + 1013904223u;
            const float h = 0.5f + 2.5f * static_cast<float>(seed >> 8) / 16777216.0f;
            AppendCube(pts, faces, [&](vct3& p) {
                p = {i + 0.1f + 0.8f * p.x, j + 0.1f + 0.8f * p.y, h * p.z};
            });
        }
    kvobjtyp* obj = MakeRawObj(pts, faces);
    obj->bmin = {0, 0, 0};
    obj->bmax = {static_cast<float>(kGrid), static_cast<float>(kGrid), 3};
    return obj;
}

kvworldtyp Camera() {
    kvworldtyp w{};
    w.eye = {50, -25, 40};
    w.lookAt = {50, 50, 0};
    w.up = {0, 0, 1};
    w.dist = 2;
    w.front = 0.5f;
    w.back = 500;
    w.umin = -1.6f; w.umax = 1.6f; w.vmin = -0.9f; w.vmax = 0.9f;
    w.vpW = kW;
    w.vpH = kH;
    kvSetWorld(&w);
    return w;
}

struct Primary {
    vct3 p, n;
    bool hit;
};

struct Bench {
    kvrt::Scene scene;
    kvworldtyp world;
    std::vector<Primary> hits;
    std::atomic<int> nextRow{0};
    std::atomic<long long> hitCount{0};
    double distSum = 0;
};

vct3 PixelDir(const Bench& b, int x, int y) {
    const vct3 dc{static_cast<float>(x), static_cast<float>(y), -32767.0f};
    vct3 np;
    DC3toMC(&dc, &np, b.world.dcToWc);
    vct3 d = kv::Sub(np, b.world.eye);
    Normalize(&d);
    return d;
}

// Runs fn(row, thread) over all rows with n threads; returns the seconds taken.
template <class Fn>
double Rows(Bench& b, int n, Fn fn) {
    b.nextRow = 0;
    const auto t0 = Clock::now();
    auto worker = [&](int index) {
        for (int y; (y = b.nextRow.fetch_add(1)) < kH;) fn(y, index);
    };
    std::vector<std::thread> ts;
    for (int i = 1; i < n; ++i) ts.emplace_back(worker, i);
    worker(0);
    for (auto& t : ts) t.join();
    return Seconds(t0, Clock::now());
}

double PrimaryRun(Bench& b, int n, std::vector<double>& dist) {
    std::vector<long long> hits(n, 0);
    const double s = Rows(b, n, [&](int y, int index) {
        for (int x = 0; x < kW; ++x) {
            kvrt::Ray r;
            kvrt::MakeRay(&r, b.world.eye, PixelDir(b, x, y));
            kvrt::Hit h;
            Primary& p = b.hits[static_cast<size_t>(y) * kW + x];
            p.hit = kvrt::Closest(b.scene, r, &h, index);
            if (!p.hit) continue;
            ++hits[index];
            dist[static_cast<size_t>(y) * kW + x] = h.t;
            p.p = kvrt::At(r, h.t);
            const kvrt::Tri& t = b.scene.tris[h.tri];
            p.n = kv::Cross(t.e1, t.e2);
            Normalize(&p.n);
            if (kv::Dot(p.n, r.d) > 0) p.n = kv::Mul(p.n, -1);
        }
    });
    long long total = 0;
    for (long long h : hits) total += h;
    b.hitCount = total;
    return s;
}

// Cosine-distributed direction k of 8 about n, from a hash of the pixel.
vct3 CosineDir(vct3 n, uint32_t seed) {
    seed = seed * 747796405u + 2891336453u;
    const float u1 = static_cast<float>(seed >> 8) / 16777216.0f;
    seed = seed * 747796405u + 2891336453u;
    const float u2 = static_cast<float>(seed >> 8) / 16777216.0f;
    const float r = std::sqrt(u1), phi = 6.2831853f * u2;
    const vct3 helper = std::fabs(n.x) < 0.9f ? vct3{1, 0, 0} : vct3{0, 1, 0};
    vct3 a = kv::Cross(n, helper);
    Normalize(&a);
    const vct3 c = kv::Cross(n, a);
    vct3 d = kv::Add(kv::Add(kv::Mul(a, r * std::cos(phi)), kv::Mul(c, r * std::sin(phi))),
                     kv::Mul(n, std::sqrt(std::max(0.0f, 1 - u1))));
    Normalize(&d);
    return d;
}

double ShadowRun(Bench& b, int n, long long* rays, long long* blocked) {
    std::vector<long long> cnt(n, 0), blk(n, 0);
    std::vector<kvrt::Thread> th(n);
    for (int i = 0; i < n; ++i) kvrt::InitThread(b.scene, &th[i], i);
    const double s = Rows(b, n, [&](int y, int index) {
        for (int x = 0; x < kW; ++x) {
            const Primary& p = b.hits[static_cast<size_t>(y) * kW + x];
            if (!p.hit) continue;
            for (uint32_t k = 0; k < 8; ++k) {
                float filter[3];
                const vct3 d = CosineDir(p.n, (static_cast<uint32_t>(y) * kW + x) * 8 + k);
                if (kvrt::Shadow(b.scene, &th[index], p.p, d, 1e20f, nullptr, filter) == 0) ++blk[index];
                ++cnt[index];
            }
        }
    });
    *rays = *blocked = 0;
    for (int i = 0; i < n; ++i) {
        *rays += cnt[i];
        *blocked += blk[i];
    }
    return s;
}

double WholeTrace(kvobjtyp* obj, kvworldtyp* world, int threads, RamStruct* target, RamStruct* fz) {
    kviobjtyp* io = nullptr;
    kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &io);
    kviobjtyp* list[2] = {io, nullptr};
    kvdrawtyp view{};
    view.world = world;
    view.buf = target;
    view.mode = KV_DRAW_SMOOTH;
    kvrt::SetThreadCount(threads);
    const auto t0 = Clock::now();
    const int ok = kvRayTraceIObjRoomListsExt(&view, fz, nullptr, nullptr, list, nullptr, nullptr,
                                              1, 1, 1, 1, 0, 0, nullptr);
    const double s = Seconds(t0, Clock::now());
    if (!ok) std::printf("whole trace failed\n");
    kvDelIObj(&io, nullptr);
    return s;
}
}  // namespace

int main() {
    kvobjtyp* obj = BoxField();
    kviobjtyp* io = nullptr;
    kvMakeGeneralIObj(obj, 0, nullptr, 0, Identity(), &io);
    kviobjtyp* list[2] = {io, nullptr};
    static Bench b;
    b.world = Camera();
    b.hits.resize(static_cast<size_t>(kW) * kH);
    const auto t0 = Clock::now();
    kvrt::BuildTable(&b.scene, list, nullptr);
    if (!kvrt::BuildHierarchy(&b.scene, nullptr)) {
        std::printf("hierarchy build failed\n");
        return 1;
    }
    std::printf("scene: %zu triangles, %zu nodes, build %.3f s\n", b.scene.tris.size(),
                b.scene.nodes.size(), Seconds(t0, Clock::now()));
    std::vector<double> dist(static_cast<size_t>(kW) * kH, 0.0);
    const double rays = static_cast<double>(kW) * kH;
    for (int n : {1, 2, 5}) {
        double best = 1e30;
        for (int rep = 0; rep < 5; ++rep) best = std::min(best, PrimaryRun(b, n, dist));
        double sum = 0;
        for (double d : dist) sum += d;
        std::printf("primary  %d thread(s): %.2f M rays/s per thread (%.2f M total), hits %lld, "
                    "distance sum %.1f\n",
                    n, rays / best / n / 1e6, rays / best / 1e6, b.hitCount.load(), sum);
    }
    for (int n : {1, 2, 5}) {
        double best = 1e30;
        long long count = 0, blocked = 0;
        for (int rep = 0; rep < 5; ++rep) best = std::min(best, ShadowRun(b, n, &count, &blocked));
        std::printf("shadow   %d thread(s): %.2f M rays/s per thread (%.2f M total), rays %lld, "
                    "blocked %lld\n",
                    n, count / best / n / 1e6, count / best / 1e6, count, blocked);
    }
    vct3 sun{-0.4f, 0.5f, -0.75f};
    const vct3 white{1, 1, 1};
    lstyp* ls = nullptr;
    kvAddLs(0, &sun, &white, 1, &ls);
    RamStruct* target = nullptr;
    RamStruct* fz = nullptr;
    kvNewFZBuffer(kW, kH, 4, &target);
    kvNewFZBuffer(kW, kH, 4, &fz);
    for (int n : {1, 5})
        std::printf("whole traced image with shadows, %d thread(s): %.3f s\n", n,
                    WholeTrace(obj, &b.world, n, target, fz));
    kvDeleteLs(&ls);
    kvDelFZBuffer(&target);
    kvDelFZBuffer(&fz);
    kvDelIObj(&io, nullptr);
    return 0;
}
