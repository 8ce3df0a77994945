// The free-form stair in 3D: one engine area object per stair part, built from prisms over the
// treads, the riser boards and the substructure.
#include <cmath>

#include "Orbi3D.h"
#include "OvVisu.h"

namespace orbi {
namespace orbi3d_detail {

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
    const float hub = m_Vals.SubType == 3 ? 0.0f : m_Vals.WangenBzwUnterbauDH;
    float frei = 0;
    const bool ok = part >= 0 && part <= 7 && Bauteile(*this, m, c, r, &frei);
    if (ok) {
        TexturLage t;
        if (tex) t = {tex[0], tex[1], tex[2], tex[3], tex[4]};
        Koerper(c, r, m_Vals, part, hub, b, mat, t);
        if (part == 0) Wangen(c, r, m_Vals, b, mat, t);
        if (part == 4 || part == 5 || part == 7) Gelaender(c, r, m_Vals, part, hub, frei, b, mat, t);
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
