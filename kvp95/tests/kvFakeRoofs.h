// A roof library of the tests' own: roofs whose surfaces and openings are plan rectangles on
// planes, handed to the engine through its entry table instead of the library.
#pragma once
#include <cmath>
#include <vector>

#include "kvclipbind.h"
#include "kvroofclip.h"

namespace kvfakeroofs {
// A roof of the fake roof library: surfaces and openings with plan rectangles on planes
// z = a + bx x + by y.
struct FakeRoof {
    std::vector<std::vector<float>> points;
    std::vector<kvroofsurftyp> surfs, holes, inside;  // without inside ones, both sets are surfs
    std::vector<size_t> surfAt, holeAt, insideAt;     // their point arrays in points
    bool fail = false;

    kvroofsurftyp Make(float x0, float y0, float x1, float y1, float a, float bx, float by, int32_t parent,
                       int32_t kind) {
        auto z = [&](float x, float y) { return a + bx * x + by * y; };
        points.push_back({x0, y0, z(x0, y0), x1, y0, z(x1, y0), x1, y1, z(x1, y1), x0, y1, z(x0, y1)});
        const float len = std::sqrt(bx * bx + by * by + 1);
        kvroofsurftyp s{};
        s.count = 4;
        s.coverOffset = 0.3f;
        s.reserved = 0.002f;
        s.dirX[0] = 1;
        s.thickness = 0.2f;
        s.normal[0] = -bx / len;
        s.normal[1] = -by / len;
        s.normal[2] = 1 / len;
        s.d = a / len;
        // Up the slope: the normal across direction X (exact for planes rising along y only).
        s.dirY[1] = s.normal[2];
        s.dirY[2] = -s.normal[1];
        s.parent = parent;
        s.kind = kind;
        return s;
    }
    void Surface(float x0, float y0, float x1, float y1, float a, float bx, float by = 0, int32_t parent = -1) {
        surfs.push_back(Make(x0, y0, x1, y1, a, bx, by, parent, 0));
        surfAt.push_back(points.size() - 1);
    }
    void InsideSurface(float x0, float y0, float x1, float y1, float a, float bx, float by = 0) {
        inside.push_back(Make(x0, y0, x1, y1, a, bx, by, -1, 0));
        insideAt.push_back(points.size() - 1);
    }
    void Opening(float x0, float y0, float x1, float y1, int32_t parent, int32_t kind) {
        const kvroofsurftyp& p = surfs[parent];
        holes.push_back(Make(x0, y0, x1, y1, p.d / p.normal[2], -p.normal[0] / p.normal[2],
                             -p.normal[1] / p.normal[2], parent, kind));
        holeAt.push_back(points.size() - 1);
    }
    // The point arrays last as long as the roof; pointers are set once all are made.
    void Seal() {
        for (size_t i = 0; i < surfs.size(); ++i) surfs[i].points = points[surfAt[i]].data();
        for (size_t i = 0; i < holes.size(); ++i) holes[i].points = points[holeAt[i]].data();
        for (size_t i = 0; i < inside.size(); ++i) inside[i].points = points[insideAt[i]].data();
    }
};

inline int32_t Hand(void* roof, kvroofsurftyp** out, int32_t* n, bool holes, bool inside = false) {
    FakeRoof& r = *static_cast<FakeRoof*>(roof);
    if (r.fail) return 0;
    std::vector<kvroofsurftyp>& v = holes ? r.holes : inside && !r.inside.empty() ? r.inside : r.surfs;
    *out = v.empty() ? nullptr : v.data();
    *n = static_cast<int32_t>(v.size());
    return 1;
}
inline int32_t Surfaces(void* roof, int32_t, kvroofsurftyp** out, int32_t* n) { return Hand(roof, out, n, false); }
inline int32_t InsideSurfaces(void* roof, int32_t, kvroofsurftyp** out, int32_t* n) {
    return Hand(roof, out, n, false, true);
}
inline int32_t Holes(void* roof, int32_t, kvroofsurftyp** out, int32_t* n) { return Hand(roof, out, n, true); }
inline const kvclipbind::RoofFuncs kFakeRoofs{Surfaces, InsideSurfaces, Holes, Holes};

struct UseFakeRoofs {
    UseFakeRoofs() { kvclipbind::SetRoofFuncsForTests(&kFakeRoofs); }
    ~UseFakeRoofs() { kvclipbind::SetRoofFuncsForTests(nullptr); }
};

}  // namespace kvfakeroofs
