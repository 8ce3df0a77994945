// Plate bodies through the engine's slab builder, and the 3D layers of the storeys.
#include "Koerper3D.h"

#include <algorithm>

#include "OvVisu.h"
#include "kvgenobj.h"
#include "kvmattyp.h"

namespace koerper3d_intern {

std::vector<tSchicht3D>& Schichten() {
    static std::vector<tSchicht3D> s;
    return s;
}

}  // namespace koerper3d_intern

kviobjtyp* tPlattenkoerper::Instanz(const std::vector<tV2>& umriss, float unten, float oben) {
    const bool gleich = dieInstanz && unten == dasUnten && oben == dasOben && umriss.size() == derUmriss.size() &&
                        std::equal(umriss.begin(), umriss.end(), derUmriss.begin(),
                                   [](const tV2& a, const tV2& b) { return a.x == b.x && a.y == b.y; });
    if (gleich) return dieInstanz;
    Freigeben();
    if (umriss.size() < 3 || oben <= unten) return nullptr;
    std::vector<SLAP_PNT_TYP> punkte(umriss.size());
    for (size_t i = 0; i < umriss.size(); ++i) {
        SLAP_PNT_TYP& p = punkte[i];
        p = SLAP_PNT_TYP{};
        p.top[0] = p.bottom[0] = umriss[i].x;
        p.top[1] = p.bottom[1] = umriss[i].y;
        p.top[2] = oben;
        p.bottom[2] = unten;
        p.flags = kvSlapHard | kvSlapSide;
    }
    SLAP_TYP platte{};
    platte.count = static_cast<uint32_t>(punkte.size());
    platte.pnts = punkte.data();
    platte.flags = kvSlapTop | kvSlapBottom | kvSlapTesselTop | kvSlapTesselBottom;
    matTyp grau{};
    grau.diffuse[0] = grau.diffuse[1] = grau.diffuse[2] = 0.75f;
    grau.ka = 0.35f, grau.kd = 0.65f, grau.ks = 0;
    grau.Oe = 1;
    grau.texIndex = -1;
    kv_slap_info_typ info{};
    // The engine turns an outline given clockwise so that its faces look outwards.
    if (!kvGenSlapsObj2(1, &platte, 1, &grau, nullptr, &dasObjekt, &info, 1) || !dasObjekt) {
        dasObjekt = nullptr;
        return nullptr;
    }
    const kvmat44 einheit = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    if (!kvMakeGeneralIObj(dasObjekt, 0, nullptr, 0, einheit, &dieInstanz) || !dieInstanz) {
        dieInstanz = nullptr;
        Freigeben();
        return nullptr;
    }
    derUmriss = umriss;
    dasUnten = unten;
    dasOben = oben;
    return dieInstanz;
}

void tPlattenkoerper::Freigeben() {
    if (dieInstanz) kvDelIObj(&dieInstanz, nullptr);
    if (dasObjekt) kvDelObj(&dasObjekt);
    dieInstanz = nullptr;
    dasObjekt = nullptr;
    derUmriss.clear();
}

void Schicht3DAnmelden(tSchicht3D schicht) {
    auto& s = koerper3d_intern::Schichten();
    if (schicht && std::find(s.begin(), s.end(), schicht) == s.end()) s.push_back(schicht);
}

void Schichten3DAnhaengen(tkvEinGeschoss* geschoss, std::vector<kviobjtyp*>& instanzen) {
    for (tSchicht3D s : koerper3d_intern::Schichten()) s(geschoss, instanzen);
}
