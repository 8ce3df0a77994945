// Faces of the free-form stair's 3D parts: prisms over plan polygons, sloped and vertical
// quads, bands above side profiles, posts and rows set out evenly.
#pragma once

#include <vector>

#include "OrbiKern.h"
#include "OvAusb.h"
#include "kvareaobj.h"

namespace orbi {
namespace orbi3d_detail {

// Material indices of the stair list: 0 stringer and substructure, 1 treads and prism sides,
// 2 riser boards, 3 band rims, 4 infill, 5 handrail.
struct Materialien {
    SlapMatListe* liste = Slap32MatGetTreppenListPtr();
    matTyp standard{};

    const matTyp* Nimm(int32_t k) {
        if (!liste || !liste->materialien || k < 0 || k >= liste->anzahl) return &standard;
        if (liste->flags) liste->flags[k] = 1;
        return &liste->materialien[k];
    }
    void Leeren() {
        if (!liste || !liste->flags) return;
        for (int32_t i = 0; i < liste->anzahl; ++i) liste->flags[i] = 0;
    }
};

// Angle, scale x and y, offset x and y: turned, moved, then scaled.
struct TexturLage {
    float winkel = 0, sx = 1, sy = 1, tx = 0, ty = 0;
    void Abbilden(float u, float v, float& ou, float& ov) const {
        const Point2 r = Drehen(u, v, winkel);
        ou = (r.x + tx) * sx;
        ov = (r.y + ty) * sy;
    }
};

inline kvareaptyp Ecke(Point2 p, float h, float u, float v, const TexturLage& t) {
    kvareaptyp e{p.x, -h, p.y, 0, 0};
    t.Abbilden(u, v, e.u, e.v);
    return e;
}

inline float AddSchraegQuad(kvareaobjtyp* b, Materialien& m, Point2 P, Point2 A, float h0, float h1, float h2,
                            float h3, float s, bool hoehenTextur, const TexturLage& t) {
    const float L = Abstand(P, A);
    if (L < 1e-4f) return s + L;
    const kvareaptyp v0 = Ecke(P, h0, s, hoehenTextur ? h0 : P.y, t), v1 = Ecke(A, h1, s + L, hoehenTextur ? h1 : A.y, t);
    const kvareaptyp v2 = Ecke(A, h3, s + L, hoehenTextur ? h3 : A.y, t), v3 = Ecke(P, h2, s, hoehenTextur ? h2 : P.y, t);
    kvAreaObjAddQuad(b, 0, &v0, &v1, &v2, &v3, 0, m.Nimm(1), nullptr);
    return s + L;
}

inline int32_t KappenMaterial(int32_t art) {
    switch (art) {
    case 2: case 3: return 1;
    case 6: return 2;
    case 4: return 4;
    default: return 0;
    }
}

inline void AddPrisma(kvareaobjtyp* b, Materialien& m, int32_t art, const std::vector<Point2>& p,
               const std::vector<float>& unten, const std::vector<float>& oben, float stdUnten, float stdOben,
               const TexturLage& t, bool hoehenTextur) {
    const size_t n = p.size();
    if (n < 3) return;
    const Point2 x = EinheitZwischen(p[0], p[1]), y = LinksNormale(x);
    auto hu = [&](size_t i) { return i < unten.size() ? unten[i] : stdUnten; };
    auto ho = [&](size_t i) { return i < oben.size() ? oben[i] : stdOben; };
    float s = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        s = AddSchraegQuad(b, m, p[i], p[j], hu(i), hu(j), ho(i), ho(j), s, hoehenTextur, t);
    }
    std::vector<kvareaptyp> deckel(n), boden(n);
    for (size_t i = 0; i < n; ++i) {
        const Point2 r = p[i] - p[0];
        const float u = Skalar(r, x), v = Skalar(r, y);
        deckel[i] = Ecke(p[i], ho(i), u, v, t);
        boden[i] = Ecke(p[i], hu(i), u, v, t);
    }
    const matTyp* mat = m.Nimm(KappenMaterial(art));
    kvareaptyp* ring = deckel.data();
    int32_t anzahl = int32_t(n);
    const kvareapoltyp oberseite{1, &ring, &anzahl};
    kvAreaObjAddPol(b, 0, &oberseite, 1, mat, nullptr);
    kvareaptyp* ring2 = boden.data();
    int32_t anzahl2 = -int32_t(n);
    const kvareapoltyp unterseite{1, &ring2, &anzahl2};
    kvAreaObjAddPol(b, 0, &unterseite, 1, mat, nullptr);
}

// A vertical face over the plan segment P0-P1 from z to z + dz, material 3; returns s + length.
// With a transform the corners (x, y, height) go through it (row vectors) into the engine's
// coordinates: a band's rim is laid out in the band's own plane that way.
float AddWandQuad(kvareaobjtyp* b, Materialien& m, float z, float dz, Point2 P0, Point2 P1, float s,
                  const Matrix4* transform, bool flip, bool ohneTextur, const TexturLage& t);

// The second face target: a sink for faces that a build may hand on besides its area object.
// Nothing receives them here, so every operation refuses with E_FAIL.
class OrbiZweitziel {
public:
    virtual ~OrbiZweitziel() = default;
    // Four corners in the engine's coordinates with their plain texture coordinates.
    virtual int32_t AddQuad(const kvareaptyp (&v)[4]) {
        (void)v;
        return kEFail;
    }
};

// The face AddSchraegQuad would add, handed to the second target without texture placement;
// returns s + the plan length whatever the target answers.
float AddQuadZweitziel(OrbiZweitziel* ziel, Point2 P, Point2 A, float h0, float h1, float h2, float h3, float s,
                       bool hoehenTextur);

// A band in the vertical plane of the upper profile's chord: lower edge along the lower profile
// (null: the upper one), upper edge along the upper one, smoothed, moved across the plane by
// seite and extruded by dicke.
struct BandWerte {
    float tiefste = -1e30f, hoechste = 1e30f;  // height limits
    float a = 0, b = 0;                        // lower and upper offset above the profiles
    float t1 = 0, besteckOben = 0, besteckUnten = 0;
    float seite = 0, dicke = 0;
    int32_t art = 0;
};
void AddProfilBand(kvareaobjtyp* b, Materialien& m, const std::vector<OrbiProfilPnt>& oben,
                   const std::vector<OrbiProfilPnt>* unten, const BandWerte& w, const TexturLage& t);
// The smoothed line of a side profile; false for more than 8000 points.
bool ProfilKurve(const std::vector<OrbiProfilPnt>& p, std::vector<Point3>& out);
// Replaces a row by points at an even plan spacing of at most x, without its two ends.
void SetOutEvenly(std::vector<Point3>& row, float x);
// Tops of the rails of a rail infill above the profile.
std::vector<float> SchienenOberkanten(const OrbiWerte& v);
// The standard balustrade's infill (4), handrail (5) or posts (7).
void Gelaender(const OrbiStairConstr& c, const OrbiStepResult& r, const OrbiWerte& v, int32_t part, float hub,
               float frei, kvareaobjtyp* b, Materialien& m, const TexturLage& t);
// The stringers (part 0).
void Wangen(const OrbiStairConstr& c, const OrbiStepResult& r, const OrbiWerte& v, kvareaobjtyp* b, Materialien& m,
            const TexturLage& t);

}  // namespace orbi3d_detail
}  // namespace orbi
