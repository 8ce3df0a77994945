// Raw engine objects for the tests, laid out the way the builders lay them out: the header
// followed by its arrays in one block, linked into the global object list.
#pragma once
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "kvcore.h"
#include "kvworld.h"

struct TestFace {
    uint32_t p[4];
    bool quad = false;
    uint16_t mat = 0;
    uint16_t flags = 0;
    uint32_t groups = 0;  // smoothing-group bits (first neighbour word on entry)
    uint32_t tag = 0;
};

struct TestSub {
    uint32_t pntCnt, areaCnt;
    uint32_t flags = 0;
};

struct TestPoint {
    vct3 p;
    float u = 0, v = 0;
};

// A 2 x 2 overlay stamp for the background clears: index 0 (black, the transparent one) on
// the diagonal from the top left, index 1 (red) on the other.
struct TestOverlay {
    uint8_t pixels[4] = {0, 1, 1, 0};
    uint32_t table[2] = {0, 0xFF0000};
    RamStruct pic{};
    TestOverlay() {
        pic.pixels = pixels;
        pic.width = pic.height = 2;
        pic.bytesPerPixel = 1;
        pic.colourCount = 2;
        pic.colours = table;
    }
    TestOverlay(const TestOverlay&) = delete;
    TestOverlay& operator=(const TestOverlay&) = delete;
};

// The tests' camera: from (0, -10, 0) looking along +y at the origin, z up, the window -1..1
// on both axes and the front plane 1 unit ahead. Parallel: back 20 on a 100x100 device;
// perspective: back 100 on a 200x100 device.
inline kvworldtyp TestCamera(bool parallel) {
    kvworldtyp w{};
    w.eye = {0, -10, 0};
    w.lookAt = {0, 0, 0};
    w.up = {0, 0, 1};
    w.dist = 10;
    w.front = 1;
    w.back = parallel ? 20 : 100;
    w.umin = -1; w.umax = 1; w.vmin = -1; w.vmax = 1;
    w.vpW = parallel ? 100 : 200;
    w.vpH = 100;
    w.projFlags = parallel ? 1 : 0;
    return w;
}

inline TestFace Tri(uint32_t a, uint32_t b, uint32_t c) { return TestFace{{a, b, c, c}}; }
inline TestFace Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    TestFace f{{a, b, c, d}};
    f.quad = true;
    return f;
}

inline matTyp TestMat(float r, float g, float b, float alpha = 0) {
    matTyp m{};
    m.diffuse[0] = r; m.diffuse[1] = g; m.diffuse[2] = b;
    m.specular[0] = m.specular[1] = m.specular[2] = 1;
    m.alpha = alpha;
    m.ka = 0.2f; m.kd = 0.7f; m.ks = 0.1f; m.Oe = 10;
    m.texIndex = -1;
    return m;
}

inline kvobjtyp* MakeRawObj(const std::vector<TestPoint>& pts, const std::vector<TestFace>& faces,
                            std::vector<TestSub> subs = {}, std::vector<matTyp> mats = {},
                            uint32_t lampCnt = 0) {
    if (subs.empty()) subs.push_back({static_cast<uint32_t>(pts.size()), static_cast<uint32_t>(faces.size())});
    if (mats.empty()) mats.push_back(TestMat(0.5f, 0.5f, 0.5f));
    const size_t total = sizeof(kvobjtyp) + sizeof(kvsubobjtyp) * subs.size() +
                         sizeof(kvpnttyp) * pts.size() + sizeof(kvareatyp) * faces.size() +
                         sizeof(matTyp) * mats.size() + sizeof(kvlamptyp) * lampCnt;
    auto* base = static_cast<uint8_t*>(std::calloc(1, total));
    auto* obj = reinterpret_cast<kvobjtyp*>(base);
    uint8_t* at = base + sizeof(kvobjtyp);
    obj->subObjs = reinterpret_cast<kvsubobjtyp*>(at); at += sizeof(kvsubobjtyp) * subs.size();
    obj->pnts = reinterpret_cast<kvpnttyp*>(at); at += sizeof(kvpnttyp) * pts.size();
    obj->areas = reinterpret_cast<kvareatyp*>(at); at += sizeof(kvareatyp) * faces.size();
    obj->mats = reinterpret_cast<matTyp*>(at); at += sizeof(matTyp) * mats.size();
    obj->lamps = lampCnt ? reinterpret_cast<kvlamptyp*>(at) : nullptr;
    obj->subObjCnt = static_cast<uint32_t>(subs.size());
    obj->pntCnt = static_cast<uint32_t>(pts.size());
    obj->areaCnt = static_cast<uint32_t>(faces.size());
    obj->matCnt = static_cast<uint32_t>(mats.size());
    obj->lampCnt = lampCnt;
    for (size_t i = 0; i < pts.size(); ++i) {
        kvpnttyp& p = obj->pnts[i];
        p.p = pts[i].p;
        p.u = p.u0 = pts[i].u;
        p.v = p.v0 = pts[i].v;
    }
    for (size_t i = 0; i < faces.size(); ++i) {
        kvareatyp& a = obj->areas[i];
        const TestFace& f = faces[i];
        for (int k = 0; k < 4; ++k) a.p[k] = f.p[k];
        a.flags = static_cast<uint16_t>(f.flags | (f.quad ? kAreaQuad : 0));
        a.matIndex = f.mat;
        a.texIndex = -1;
        a.nb[0] = f.groups;
        a.tag = f.tag;
    }
    std::memcpy(obj->mats, mats.data(), sizeof(matTyp) * mats.size());
    uint32_t p0 = 0, f0 = 0;
    for (size_t s = 0; s < subs.size(); ++s) {
        kvsubobjtyp& so = obj->subObjs[s];
        so.pntCnt = subs[s].pntCnt;
        so.areaCnt = subs[s].areaCnt;
        so.flags = subs[s].flags;
        so.pnts = obj->pnts + p0;
        so.areas = obj->areas + f0;
        so.id = static_cast<uint32_t>(s);
        p0 += so.pntCnt;
        f0 += so.areaCnt;
    }
    ConnectToObjList(obj);
    return obj;
}

// Unit cube [0,1]^3 as 12 outward triangles; point index = x + 2y + 4z.
inline std::vector<TestPoint> CubePoints(float size = 1) {
    std::vector<TestPoint> p;
    for (int i = 0; i < 8; ++i)
        p.push_back({{(i & 1) * size, ((i >> 1) & 1) * size, ((i >> 2) & 1) * size}});
    return p;
}

inline std::vector<TestFace> CubeTriangles() {
    return {Tri(0, 2, 3), Tri(0, 3, 1), Tri(4, 5, 7), Tri(4, 7, 6), Tri(0, 1, 5), Tri(0, 5, 4),
            Tri(2, 6, 7), Tri(2, 7, 3), Tri(0, 4, 6), Tri(0, 6, 2), Tri(1, 3, 7), Tri(1, 7, 5)};
}

// Appends a unit cube behind what pts and faces hold, its points first passed through place
// (a shift, a turn): the way tests build objects of several boxes.
template <class Place>
inline void AppendCube(std::vector<TestPoint>& pts, std::vector<TestFace>& faces, Place place) {
    const uint32_t base = static_cast<uint32_t>(pts.size());
    for (TestPoint p : CubePoints()) {
        place(p.p);
        pts.push_back(p);
    }
    for (TestFace f : CubeTriangles()) {
        for (uint32_t& c : f.p) c += base;
        faces.push_back(f);
    }
}

inline kvobjtyp* MakeUsableCube(float size = 1) {
    kvobjtyp* obj = MakeRawObj(CubePoints(size), CubeTriangles());
    uint32_t bytes = 0;
    kvMakeUsableObj(&obj, &bytes, 0, 40, 1, 0, 0, 0, nullptr, 0, nullptr, 0);
    return obj;
}

inline const kvmat44& Identity() {
    static kvmat44 m = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    return m;
}

inline void Translation(float x, float y, float z, kvmat44 m) { GetTransMat(x, y, z, m); }
