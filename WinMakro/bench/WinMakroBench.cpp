// Benchmark of the window library's polygon union (bPolygoneAddieren) beside the geometry
// library's clipper union of the same outlines: for each task the best time of five runs and the
// check values of both results (corners, area).
//
// Tasks: a grid of 10 x 10 rectangles sharing their edges; 12 arched sashes side by side under
// one round arch (each a strip whose top follows the arch).

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Polygon.h"
#include "ClipperUnion.h"

namespace {

struct Check {
    long corners = 0;
    double area = 0;
};

std::vector<CPolygon> Grid() {
    std::vector<CPolygon> list;
    for (int i = 0; i < 10; ++i) {
        for (int k = 0; k < 10; ++k) {
            CPolygon p;
            double x = i * 50.0, y = k * 40.0;
            p.AddPunkt(x, y);
            p.AddPunkt(x + 50, y);
            p.AddPunkt(x + 50, y + 40);
            p.AddPunkt(x, y + 40);
            list.push_back(p);
        }
    }
    return list;
}

// Strips of a window 240 wide, springing at 100, under a half-circle arch of radius 120.
std::vector<CPolygon> ArchSashes() {
    const double cx = 120, cy = 100, r = 120;
    std::vector<CPolygon> list;
    for (int i = 0; i < 12; ++i) {
        double x0 = i * 20.0, x1 = x0 + 20.0;
        CPolygon p;
        p.AddPunkt(x0, 0);
        p.AddPunkt(x1, 0);
        // The top follows the arch from x1 back to x0 in 8 steps of angle.
        double a1 = std::acos((x1 - cx) / r), a0 = std::acos((x0 - cx) / r);
        for (int s = 0; s <= 8; ++s) {
            double a = a1 + (a0 - a1) * s / 8.0;
            p.AddPunkt(cx + r * std::cos(a), cy + r * std::sin(a));
        }
        list.push_back(p);
    }
    return list;
}

Check UnionOwn(std::vector<CPolygon> list) {
    CPolygon result;
    double box[4];
    Check c;
    if (bPolygoneAddieren(list, result, 0.001, box)) {
        c.corners = result.lGetAnzahl();
        c.area = result.GetFlaechenInhalt();
    }
    return c;
}

Check UnionClipper(const std::vector<CPolygon>& list) {
    ClipperUnionCheck c = ClipperUnion(list);
    return Check{c.corners, c.area};
}

template <typename F>
double BestOfFive(int repeats, F f, Check& check) {
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < repeats; ++i) check = f();
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        best = std::fmin(best, ms / repeats);
    }
    return best;
}

void Task(const char* name, const std::vector<CPolygon>& list, int repeats) {
    Check own, clip;
    double tOwn = BestOfFive(repeats, [&] { return UnionOwn(list); }, own);
    double tClip = BestOfFive(repeats, [&] { return UnionClipper(list); }, clip);
    std::printf("%-22s bPolygoneAddieren %9.3f ms  corners %4ld  area %12.4f\n", name, tOwn, own.corners, own.area);
    std::printf("%-22s clipper union     %9.3f ms  corners %4ld  area %12.4f\n", "", tClip, clip.corners, clip.area);
}

}  // namespace

int main() {
    std::printf("best of five runs, time per union\n");
    Task("10x10 rectangle grid", Grid(), 5);
    Task("12 sashes under arch", ArchSashes(), 20);
    return 0;
}
