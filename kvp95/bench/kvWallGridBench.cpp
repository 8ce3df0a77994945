// Benchmark of the wall intersector (not a test): the walls of an R x R grid of 4 m rooms,
// 0.24 m thick, every fourth wall turned by 0.002 rad, added one by one to one list and
// numbered; prints the best of five runs with check values.
//   kvWallGridBench [R ...]      (default 32 and 30)
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "kvwall.h"

namespace kvwallbench {

WandEingabeSatz Rect(double cx, double cy, double length, double width, double angle,
                     uint32_t id) {
    const double c = std::cos(angle), s = std::sin(angle), hl = length / 2, hw = width / 2;
    const double pts[4][2] = {{-hl, -hw}, {hl, -hw}, {hl, hw}, {-hl, hw}};
    float xy[8];
    for (int k = 0; k < 4; ++k) {
        xy[2 * k] = static_cast<float>(cx + pts[k][0] * c - pts[k][1] * s);
        xy[2 * k + 1] = static_cast<float>(cy + pts[k][0] * s + pts[k][1] * c);
    }
    return {xy[0], xy[1], xy[2], xy[3], xy[4], xy[5], xy[6], xy[7], id};
}

// The plan of the shared polygon benchmark inputs, in metres.
std::vector<WandEingabeSatz> Plan(int r) {
    const double room = 4.0, thick = 0.24;
    std::vector<WandEingabeSatz> out;
    auto add = [&](double cx, double cy, double angle) {
        const uint32_t k = static_cast<uint32_t>(out.size());
        out.push_back(Rect(cx, cy, room + thick, thick, angle + (k % 4 == 3 ? 0.002 : 0.0), k));
    };
    for (int row = 0; row <= r; ++row)
        for (int col = 0; col < r; ++col) add(col * room + room / 2, row * room, 0.0);
    for (int col = 0; col <= r; ++col)
        for (int row = 0; row < r; ++row) add(col * room, row * room + room / 2, 1.5707963267948966);
    return out;
}

struct Run {
    double ms;
    int32_t walls, pnts, segs;
};

Run Once(const std::vector<WandEingabeSatz>& ws) {
    const auto t0 = std::chrono::steady_clock::now();
    kvwalllisttyp* l = nullptr;
    kvNewWallList(&l);
    for (const WandEingabeSatz& w : ws)
        if (!kvAddOneWall(l, &w)) std::fprintf(stderr, "wall %u refused\n", w.value);
    Run r{};
    kvGetAllWallCnt(l, &r.walls, &r.pnts, &r.segs);
    std::vector<OUTWALL> ow(r.walls + 1);
    std::vector<kvwallpnttyp> pw(r.pnts + 1);
    std::vector<int32_t> si(r.segs + 1);
    kvGetAllWalls(l, ow.data());
    kvGetAllWallPnts(l, pw.data());
    if (r.segs) kvGetAllWallSegInds(l, si.data());
    kvDelWallList(&l);
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return r;
}

}  // namespace kvwallbench

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {32, 30};
    for (int r : sizes) {
        const std::vector<WandEingabeSatz> ws = kvwallbench::Plan(r);
        kvwallbench::Run best{1e30, 0, 0, 0};
        for (int i = 0; i < 5; ++i) {
            const kvwallbench::Run run = kvwallbench::Once(ws);
            if (run.ms < best.ms) best = run;
        }
        std::printf("plan %d: %zu walls in, %d walls out, %d points, %d split points; "
                    "add + number best of 5: %.1f ms\n",
                    r, ws.size(), best.walls, best.pnts, best.segs, best.ms);
    }
    return 0;
}
