// The free-form stair in 3D: one engine area object per stair part, built from prisms over the
// treads, the riser boards and the substructure.
#include <cmath>

#include "OrbiKern.h"
#include "OvAusb.h"
#include "OvVisu.h"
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

kvareaptyp Ecke(Point2 p, float h, float u, float v, const TexturLage& t) {
    kvareaptyp e{p.x, -h, p.y, 0, 0};
    t.Abbilden(u, v, e.u, e.v);
    return e;
}

float AddSchraegQuad(kvareaobjtyp* b, Materialien& m, Point2 P, Point2 A, float h0, float h1, float h2, float h3,
                     float s, bool hoehenTextur, const TexturLage& t) {
    const float L = Abstand(P, A);
    if (L < 1e-4f) return s + L;
    const kvareaptyp v0 = Ecke(P, h0, s, hoehenTextur ? h0 : P.y, t), v1 = Ecke(A, h1, s + L, hoehenTextur ? h1 : A.y, t);
    const kvareaptyp v2 = Ecke(A, h3, s + L, hoehenTextur ? h3 : A.y, t), v3 = Ecke(P, h2, s, hoehenTextur ? h2 : P.y, t);
    kvAreaObjAddQuad(b, 0, &v0, &v1, &v2, &v3, 0, m.Nimm(1), nullptr);
    return s + L;
}

int32_t KappenMaterial(int32_t art) {
    switch (art) {
    case 2: case 3: return 1;
    case 6: return 2;
    case 4: return 4;
    default: return 0;
    }
}

void AddPrisma(kvareaobjtyp* b, Materialien& m, int32_t art, const std::vector<Point2>& p,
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

void UntenKappen(std::vector<Point2>& p, std::vector<float>& z, float level) {
    bool drunter = false;
    for (float h : z) drunter = drunter || h < level;
    if (!drunter) return;
    std::vector<Point2> np;
    std::vector<float> nz;
    for (size_t i = 0; i < p.size(); ++i) {
        const size_t j = (i + 1) % p.size();
        np.push_back(p[i]);
        nz.push_back(z[i] < level ? level : z[i]);
        if ((z[i] < level) != (z[j] < level) && z[i] != z[j]) {
            const float t = (level - z[i]) / (z[j] - z[i]);
            np.push_back(p[i] + (p[j] - p[i]) * t);
            nz.push_back(level);
        }
    }
    p = np;
    z = nz;
}

void Koerper(const OrbiStairConstr& c, const OrbiStepResult& r, const OrbiWerte& v, int32_t part, float hub,
             kvareaobjtyp* b, Materialien& m, const TexturLage& t) {
    const float zu = c.Model.fZUnten;
    const auto& tr = r.treads;
    for (size_t k = 0; k < tr.size(); ++k) {
        const OrbiTrittflaeche& f = tr[k];
        if (f.Pnts.size() < 2) continue;
        const float zb = f.z - v.StufenStaerke;
        const Point2 n = Einheit({f.Pnts[1].y - f.Pnts[0].y, f.Pnts[0].x - f.Pnts[1].x});
        if ((part == 2 || part == 3) && v.StufenStaerke != 0)
            AddPrisma(b, m, v.SubType != 0 ? 3 : 2, f.Pnts, {}, {}, zb, f.z, t, false);
        if (part == 6 && v.MitStossstufen) {
            const float unten = k == 0 ? zu : tr[k - 1].z - v.StufenStaerke;
            const Point2 d = n * v.StossstufenStaerke;
            AddPrisma(b, m, 6, {f.linksAussen, f.rechtsAussen, f.rechtsAussen - d, f.linksAussen - d}, {}, {}, unten,
                      zb, t, false);
        }
        const bool letzte = k + 1 == tr.size();
        if (part == 1 && (v.SubType == 1 || v.SubType == 2) && !(letzte && v.MitAustrittstufe)) {
            std::vector<Point2> p = f.Pnts;
            std::vector<float> z(p.size());
            for (size_t i = 0; i < p.size(); ++i) {
                const float h = i < 2 ? ((v.SubType == 1 && k > 0) ? tr[k - 1].z : zu) : (v.SubType == 1 ? f.z : zu);
                z[i] = h - (hub + v.UnterbauStaerke + v.StufenStaerke);
            }
            p[0] = f.linksAussen;
            p[1] = f.rechtsAussen;
            if (v.MitStossstufen)
                for (size_t i = 0; i < p.size(); ++i)
                    if (i < 2 || !letzte) p[i] -= n * v.StossstufenStaerke;
            UntenKappen(p, z, zu);
            AddPrisma(b, m, 1, p, z, {}, zu, zb, t, false);
        }
    }
}

}  // namespace orbi3d_detail

kvobjtyp* COrbiStairGen::KvObj(int32_t part, kv_slap_info_typ* info, const float tex[5]) {
    using namespace orbi3d_detail;
    Materialien mat;
    mat.Leeren();
    kvareaobjtyp* b = nullptr;
    if (!kvBeginAreaObj(0, 0, &b) || !b) return nullptr;
    const OrbiWerte kopie = m_Vals;
    OrbiStairModel m;
    OrbiStairConstr c;
    OrbiStepResult r;
    bool ok = part >= 0 && part <= 7 && part != 0 && part != 4 && part != 5 && part != 7 && BuildModel(*this, m);
    const float hub = m_Vals.SubType == 3 ? 0.0f : m_Vals.WangenBzwUnterbauDH;
    std::vector<Point2> ref;
    if (ok) {
        float frei = 0.012f;
        if (m_Vals.SubType == 0) {
            if (m_Vals.Wangenstaerke - 0.001f < frei) frei = m_Vals.Wangenstaerke - 0.001f;
            if (frei < 0) frei = 0;
            ref = m.Kontur;
            KonturVersetzen(m, m_Vals.Wangenstaerke - frei);
        } else if (m_Vals.SubType == 4 && m.fWangenAbstand < 0) {
            ref = m.Kontur;
            KonturVersetzen(m, -m.fWangenAbstand);
        }
        ok = BaueKonstruktion(&m_Vals, m, ref.empty() ? nullptr : &ref, c) == 0 &&
             ComputeSteps(c, r, true, &m_fLauflaenge, m_bMoveOption != 0, nullptr) == 0;
    }
    if (ok) {
        TexturLage t;
        if (tex) t = {tex[0], tex[1], tex[2], tex[3], tex[4]};
        Koerper(c, r, m_Vals, part, hub, b, mat, t);
    }
    if (!m_bClickPntsFinal) m_Vals = kopie;
    kvobjtyp* obj = nullptr;
    kvEndAreaObj(b, &obj, ok ? info : nullptr);
    if (!ok && obj) {
        kvDelObj(&obj);
        obj = nullptr;
    }
    if (!ok) mat.Leeren();
    return obj;
}

}  // namespace orbi
