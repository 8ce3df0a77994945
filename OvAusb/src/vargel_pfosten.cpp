// The posts of a variable railing: one at every point of the prepared path that the point
// analysis marks as a post point, either the post profile extruded over the post height or an
// object file scaled to the post's size.
#include <cmath>
#include <cstring>

#include "ObjCache.h"
#include "OvVisu.h"
#include "VarGelGen.h"

namespace vargel_pfosten_impl {

using namespace vargel;

constexpr double kPfostenPi = 3.14159265358979323846;
constexpr int kPfostenSlot = 1;

double PfostenRunden(double v) { return ovausb::RundeAuf(v, 5); }

struct PfostenProfil {
    int typ = 0;
    float a = 0, b = 0, c = 0;
    int segmente = 0;
    float drehung = 0;
    const std::string* datei = nullptr;
    int32_t dateiLaenge = 0;
};

// The profile a point's post kind stands for (1 general, 2 start, 3 end); false for no post.
bool PfostenProfilDesPunkts(const VarGelDaten& g, int art, PfostenProfil& p) {
    static const int kOffset[] = {Pfosten, PfostenAnfang, PfostenEnde};
    if (art < 1 || art > 3) return false;
    const int o = kOffset[art - 1];
    p.typ = g.I(o);
    p.a = g.F(o + 4), p.b = g.F(o + 8), p.c = g.F(o + 12);
    p.segmente = g.I(o + 16);
    p.drehung = g.F(o + 20);
    p.dateiLaenge = g.I(o + kProfilDateiLaenge);
    p.datei = g.datei[art - 1].empty() ? nullptr : &g.datei[art - 1];
    return true;
}

void PfostenAusObjekt(VarGelGenKontext& k, const PfostenProfil& p, const CPnt3D& ort, double winkel) {
    if (p.dateiLaenge < 2 || !p.datei) return;
    kvobjfileinfotyp info{};
    kvobjtyp* objekt = nullptr;
    if (!ovausb::GelaenderObjCache().Lookup(p.datei->c_str(), &info, &objekt) || !objekt) return;
    const float bx = info.ext[0], by = info.ext[1], bz = info.ext[2];
    // An object without extent in one direction cannot be scaled to the post's size.
    if (std::fabs(bx) < 1e-9f || std::fabs(by) < 1e-9f || std::fabs(bz) < 1e-9f) return;
    kvmat44 m;
    GetScalMat(p.a / bx, p.b / by, k.gelaender->F(Hoehe) / bz, m);
    const float w = float(p.drehung + winkel);
    const float c = std::cos(w), s = std::sin(w);
    const kvmat44 platz = {{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0},
                           {float(ort.x), float(ort.y), float(ort.z), 1}};
    PostConcatMat44(platz, m);
    Translate(0, 0, bz / 2, m);
    TeilSatz t;
    TeilDatenAusObjektInfo(info, t);
    t.w[10] = 2;
    k.Anhaengen(objekt, 0, &t, m);
}

void PfostenAusProfil(VarGelGenKontext& k, const PfostenProfil& p, const CPnt3D& ort, double winkel) {
    kvmat44 m;
    std::memcpy(m, kvUnitMat, sizeof m);
    Rotate(3, float((p.drehung + winkel) * 180.0 / kPfostenPi), m);
    Translate(float(ort.x), float(ort.y), float(ort.z), m);
    const float hoehe = float(PfostenRunden(k.gelaender->F(Hoehe)));
    const float a = float(PfostenRunden(p.a)), b = float(PfostenRunden(p.b)), c = float(PfostenRunden(p.c));
    k.Koerper(
        [&](const kvmat44 lage, std::vector<SLAP_TYP>& aus) {
            return ProfilSlaps(p.typ, a, b, c, p.segmente, hoehe, kPfostenSlot, k.TexProps(kPfostenSlot), lage, aus);
        },
        m, nullptr);
}

}  // namespace vargel_pfosten_impl

namespace vargel {

using namespace vargel_pfosten_impl;

void TeilDatenAusObjektInfo(const kvobjfileinfotyp& info, TeilSatz& t) {
    const float box[6] = {-info.ext[0] / 2, -info.ext[1] / 2, -info.ext[2] / 2,
                          info.ext[0] / 2,  info.ext[1] / 2,  info.ext[2] / 2};
    std::memcpy(t.w, box, sizeof box);
    t.w[6] = int32_t(info.texNameBytes);
    t.w[7] = int32_t(info.faceCnt);
    t.w[8] = 0;
    t.w[9] = ((info.flags & 0x02u) ? 1 : 0) | ((info.flags & 0x40u) ? 2 : 0) | ((info.flags & 0x01u) ? 4 : 0);
}


int VarGelPfostenErzeugen(VarGelGenKontext& k, const CPoly3D& pfad, const std::vector<CPolyPointInfo>& punkte) {
    if (!k.gelaender || !k.gelaender->I(PfostenAn) || pfad.Count() == 0) return 0;
    CPoly3D achse = pfad;
    achse.OffsetXY(PfostenRunden(k.gelaender->F(AchsVersatz)), PfostenRunden(k.gelaender->F(BasisHoehe)));
    for (int i = 0; i < achse.Count() && size_t(i) < punkte.size(); ++i) {
        PfostenProfil p;
        if (!PfostenProfilDesPunkts(*k.gelaender, punkte[size_t(i)].m_nPfosten, p)) continue;
        if (p.typ == 4)
            PfostenAusObjekt(k, p, achse.points[size_t(i)], punkte[size_t(i)].m_dWinkel);
        else
            PfostenAusProfil(k, p, achse.points[size_t(i)], punkte[size_t(i)].m_dWinkel);
    }
    return 1;
}

}  // namespace vargel
