// The plain solids of a railing's parts as render slaps: prisms of an outline between two
// heights (fixings, plates, holders, sheets, frame rings, rectangular bars) and round bars
// between two points. Each solid is built in its own frame and placed by a matrix, so that the
// same slaps either join the collector of a whole railing or become an object of their own.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "DlgTextureProps.h"
#include "VarGelGen.h"

namespace vargel_koerper_impl {

using namespace vargel;

constexpr double kKoerperEps = 1e-6;
constexpr double kKoerperPi = 3.14159265358979323846;

float KoerperSkala(float s) { return std::fabs(s) < 1e-9f ? 1.0f : s; }

vct3 KoerperPunkt(const vct3& p, const kvmat44 m) {
    vct3 q{};
    MCtoWC(&p, &q, m);
    return q;
}

// One slap between two rings of corners (corner i of the bottom joined to corner i of the top);
// side texture u runs along the bottom ring, v up the side, top and bottom take plan x and y.
bool KoerperHuelle(const std::vector<vct3>& unten, const std::vector<vct3>& oben, int slot, bool hart,
                   const tDlgTextureProps* props, const kvmat44 m, std::vector<SLAP_TYP>& aus) {
    const uint32_t n = uint32_t(unten.size());
    if (n < 3 || oben.size() != unten.size()) return false;
    auto* pnts = static_cast<SLAP_PNT_TYP*>(std::calloc(n, sizeof(SLAP_PNT_TYP)));
    if (!pnts) return false;
    const float su = props ? KoerperSkala(props->xRepeat) : 1.0f, sv = props ? KoerperSkala(props->yRepeat) : 1.0f;
    auto abstand = [](const vct3& a, const vct3& b) {
        return std::sqrt(double(a.x - b.x) * (a.x - b.x) + double(a.y - b.y) * (a.y - b.y) +
                         double(a.z - b.z) * (a.z - b.z));
    };
    double lauf = 0;
    for (uint32_t i = 0; i < n; ++i) {
        SLAP_PNT_TYP& q = pnts[i];
        const vct3 o = KoerperPunkt(oben[i], m), u = KoerperPunkt(unten[i], m);
        std::memcpy(q.top, &o, sizeof q.top);
        std::memcpy(q.bottom, &u, sizeof q.bottom);
        const float v = float(abstand(oben[i], unten[i])) / sv;
        q.uvStartTop[0] = q.uvStartBottom[0] = float(lauf) / su;
        q.uvStartTop[1] = q.uvEndTop[1] = v;
        lauf += abstand(unten[i], unten[(i + 1) % n]);
        q.uvTop[0] = q.uvBottom[0] = unten[i].x / su;
        q.uvTop[1] = q.uvBottom[1] = unten[i].y / sv;
        q.sideMaterial = slot;
        q.flags = kvSlapSide | (hart ? kvSlapHard : 0u);
    }
    // The side face ending at a corner carries the u the face before it reached there.
    double bis = 0;
    for (uint32_t i = 0; i < n; ++i) {
        bis += abstand(unten[i], unten[(i + 1) % n]);
        SLAP_PNT_TYP& q = pnts[(i + 1) % n];
        q.uvEndTop[0] = q.uvEndBottom[0] = float(bis) / su;
    }
    aus.push_back(SLAP_TYP{n, pnts, uint32_t(slot), uint32_t(slot), 0, 0, kvSlapTop | kvSlapBottom});
    return true;
}

// Where a plate-like solid of thickness d lies against its outline's plane: 1 centred,
// 2 wholly behind it, 0 wholly in front.
void KoerperLage(int lage, double d, double& unten, double& oben) {
    unten = lage == 1 ? -d / 2 : (lage == 2 ? -d : 0.0);
    oben = unten + d;
}

// A bar of the given edges' quad, or a round bar along their middle line of diameter `tiefe`.
bool KoerperStab(const CLine2D& a, const CLine2D& b, int profil, int segmente, double tiefe, int slot,
                 const tDlgTextureProps* props, const kvmat44 m, std::vector<SLAP_TYP>& aus) {
    if (profil != 0) {
        CPoly2D q;
        q.closed = 1;
        q.Add(a.p1), q.Add(a.p2), q.Add(b.p2), q.Add(b.p1);
        q.SetOrientation(1);
        return PrismaSlaps(q, -tiefe / 2, tiefe / 2, 0, slot, true, props, m, aus);
    }
    const CPnt2D s((a.p1.x + b.p1.x) / 2, (a.p1.y + b.p1.y) / 2), e((a.p2.x + b.p2.x) / 2, (a.p2.y + b.p2.y) / 2);
    const double l = s.Distance(e);
    if (l < kKoerperEps) return false;
    // Across the bar in the plane, and across the plane.
    const double nx = -(e.y - s.y) / l, ny = (e.x - s.x) / l, r = tiefe / 2;
    const int n = segmente > 8 ? segmente : 8;
    std::vector<vct3> unten, oben;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * kKoerperPi * i / n, c = r * std::cos(t), z = r * std::sin(t);
        unten.push_back({float(s.x + c * nx), float(s.y + c * ny), float(z)});
        oben.push_back({float(e.x + c * nx), float(e.y + c * ny), float(z)});
    }
    return KoerperHuelle(unten, oben, slot, false, props, m, aus);
}

}  // namespace vargel_koerper_impl

namespace vargel {

using namespace vargel_koerper_impl;

bool PrismaSlaps(const CPoly2D& k, double unten, double oben, double gefaelle, int slot, bool hart,
                 const tDlgTextureProps* props, const kvmat44 m, std::vector<SLAP_TYP>& aus) {
    std::vector<vct3> u, o;
    for (const CPnt2D& p : k.points) {
        const double z = gefaelle * p.y;
        u.push_back({float(p.x), float(p.y), float(unten + z)});
        o.push_back({float(p.x), float(p.y), float(oben + z)});
    }
    return KoerperHuelle(u, o, slot, hart, props, m, aus);
}

bool ZweiStufenSlaps(const BefestigungsProfil& p, int slot, const tDlgTextureProps* props, const kvmat44 m,
                     std::vector<SLAP_TYP>& aus) {
    double boden = 0;
    bool gebaut = false;
    for (const BefestigungsProfil::Stueck& s : p.stueck) {
        if (!(s.hoehe > kKoerperEps)) continue;
        std::vector<CPoly2D> konturen;
        if (!ProfilKontur(s.typ, s.a, s.b, s.hoehe, s.segmente, konturen)) continue;
        for (const CPoly2D& k : konturen)
            gebaut |= PrismaSlaps(k, boden, boden + s.hoehe, 0, slot, s.typ != 0, props, m, aus);
        boden += s.hoehe;
    }
    return gebaut;
}

bool PlattenSlaps(const CPoly2D& k, int lage, double dicke, int slot, const tDlgTextureProps* props,
                  const kvmat44 m, std::vector<SLAP_TYP>& aus) {
    if (!(dicke > kKoerperEps) || k.Count() < 3) return false;
    CPoly2D ccw = k;
    ccw.SetOrientation(1);
    double unten = 0, oben = 0;
    KoerperLage(lage, dicke, unten, oben);
    return PrismaSlaps(ccw, unten, oben, 0, slot, true, props, m, aus);
}

bool RingSlaps(const CPoly2D& innen, const CPoly2D& aussen, int lage, double dicke, int slot,
               const tDlgTextureProps* props, const kvmat44 m, std::vector<SLAP_TYP>& aus) {
    const int n = aussen.Count();
    if (!(dicke > kKoerperEps) || n < 3 || innen.Count() != n) return false;
    double unten = 0, oben = 0;
    KoerperLage(lage, dicke, unten, oben);
    bool gebaut = false;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        CPoly2D q;
        q.closed = 1;
        q.Add(aussen.points[size_t(i)]), q.Add(aussen.points[size_t(j)]);
        q.Add(innen.points[size_t(j)]), q.Add(innen.points[size_t(i)]);
        q.SetOrientation(1);
        gebaut |= PrismaSlaps(q, unten, oben, 0, slot, true, props, m, aus);
    }
    return gebaut;
}

bool StabSlaps(const std::vector<CLine2D>& erste, const std::vector<CLine2D>& zweite, int profil, int segmente,
               double tiefe, int slot, const tDlgTextureProps* props, const kvmat44 m, std::vector<SLAP_TYP>& aus) {
    if (erste.empty() || erste.size() != zweite.size() || !(tiefe > kKoerperEps)) return false;
    bool gebaut = false;
    for (size_t i = 0; i < erste.size(); ++i)
        gebaut |= KoerperStab(erste[i], zweite[i], profil, segmente, tiefe, slot, props, m, aus);
    return gebaut;
}

bool HalterSlaps(int typ, double a, double b, int segmente, double laenge, double gefaelle, int slot,
                 const tDlgTextureProps* props, const kvmat44 m, std::vector<SLAP_TYP>& aus) {
    std::vector<CPoly2D> konturen;
    if (!(laenge > kKoerperEps) || !ProfilKontur(typ == 0 ? 0 : 1, a, b, 0, segmente, konturen)) return false;
    return PrismaSlaps(konturen[0], 0, laenge, gefaelle, slot, typ != 0, props, m, aus);
}

}  // namespace vargel
