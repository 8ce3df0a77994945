// Benchmark of the window library: reading a window from its buffer form and recomputing it, and
// the polygon union (bPolygoneAddieren) beside the geometry library's clipper union of the same
// outlines. For each task the best time of five runs and check values.
//
// Tasks: a 3 x 3 sash window whose top row lies under one arch, with glazing bars, read from its
// buffer and recomputed 1000 times; a grid of 10 x 10 rectangles sharing their edges; 12 arched
// sashes side by side under one round arch (each a strip whose top follows the arch).

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "ClipperUnion.h"
#include "FeApi.h"
#include "MFenster.h"
#include "Polygon.h"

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

// Three columns of 60 and rows of 80, 80 and 60; the top row is three sashes under one arch of
// rise 30, every sash with a cross of glazing bars.
std::string ArchedWindowBuffer() {
    CFeApi api;
    CMFenster& f = *static_cast<CMFenster*>(api.GetMFensterPtr());
    for (double x : {60.0, 60.0, 60.0}) f.AddAchseVerti(x);
    for (double y : {80.0, 80.0, 60.0}) f.AddAchseHori(y);
    CMKnoten left(0, 2), right(3, 2);
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < 3; ++j) {
            CMKnoten a(j, k), b(j + 1, k + 1);
            CMFensterSatz* s = k < 2 ? f.AddFluegel(1, 0, a, b) : f.AddFluegel(2, 0, a, b, left, right);
            if (k == 2) s->m_dStich = 30;
            CMSprossenBild& p = s->m_SprossenBild;
            p.m_lFluegelIndex = 3 * k + j;
            p.m_bSkalieren = true;
            p.m_dBereich = 100;
            p.m_dBreite = 3;
            CMSprosse h, v;
            h.werte[0] = 0, h.werte[1] = 50, h.werte[2] = 100, h.werte[3] = 50;
            v.werte[0] = 50, v.werte[1] = 0, v.werte[2] = 50, v.werte[3] = 100;
            p.m_Punktsprossen = {h, v};
        }
    }
    f.Berechne(true);
    f.Invalidiere();
    f.Berechne(false);
    long count = 0;
    char* bytes = nullptr;
    api.WriteToBuffer(count, bytes);
    std::string buffer(bytes ? bytes : "", static_cast<size_t>(count));
    CFeApi::FreeBuffer(bytes);
    return buffer;
}

void WindowTask() {
    const std::string buffer = ArchedWindowBuffer();
    CFeApi api;
    CMFenster& f = *static_cast<CMFenster*>(api.GetMFensterPtr());
    long corners = 0, bars = 0;
    int ok = 0;
    Check unused;
    double best = BestOfFive(1000, [&] {
        ok = api.ReadFromBuffer(static_cast<long>(buffer.size()), buffer.data());
        return Check{};
    }, unused);
    corners = f.GetRahmenPtr()->m_Grundform.lGetAnzahl();
    for (long i = 0; CMFensterSatz* s = f.GetFluegelPtr(i); ++i) bars += static_cast<long>(s->m_SprossenBauteile.size());
    std::printf("%-22s read and recompute %9.3f ms  result %d  sashes %ld  frame corners %ld  glazing bars %ld"
                "  members %ld\n",
                "3x3 window, arched top", best, ok, f.lGetAnzahlFluegel(), corners, bars,
                f.GetRahmenPtr()->lGetAnzahlRahmenBauteile(true));
}

}  // namespace

int main() {
    std::printf("best of five runs, time per window\n");
    WindowTask();
    std::printf("best of five runs, time per union\n");
    Task("10x10 rectangle grid", Grid(), 5);
    Task("12 sashes under arch", ArchSashes(), 20);
    return 0;
}
