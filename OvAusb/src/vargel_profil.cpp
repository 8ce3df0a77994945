// Profile solids of railing parts: the plan outline of a post profile and its extrusion into
// render slaps, which either become an object of their own or join the slaps of a whole railing.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "DlgTextureProps.h"
#include "VarGelGen.h"
#include "kvgenprim.h"

namespace vargel_profil_impl {

constexpr double kProfilEps = 1e-6;
constexpr double kProfilPi = 3.14159265358979323846;

CPoly2D ProfilRechteck(double x0, double y0, double x1, double y1) {
    CPoly2D p;
    p.closed = 1;
    p.Add(x0, y0), p.Add(x1, y0), p.Add(x1, y1), p.Add(x0, y1);
    return p;
}

// Moves every outline so that the centre of their common box lies on the origin.
void ProfilZentrieren(std::vector<CPoly2D>& konturen) {
    CPnt2D lo(1e300, 1e300), hi(-1e300, -1e300);
    for (const CPoly2D& k : konturen)
        for (const CPnt2D& p : k.points) {
            lo = CPnt2D(std::fmin(lo.x, p.x), std::fmin(lo.y, p.y));
            hi = CPnt2D(std::fmax(hi.x, p.x), std::fmax(hi.y, p.y));
        }
    for (CPoly2D& k : konturen) k.Translate(-(lo.x + hi.x) / 2, -(lo.y + hi.y) / 2);
}

// A rectangle a wide whose top is half an ellipse of height c.
CPoly2D Bogenrechteck(double a, double b, double c, int segmente) {
    CPoly2D p;
    p.closed = 1;
    p.Add(-a / 2, 0), p.Add(a / 2, 0);
    const int n = segmente / 2 > 4 ? segmente / 2 : 4;
    for (int i = 0; i <= n; ++i) {
        const double t = kProfilPi * i / n;
        p.Add(a / 2 * std::cos(t), b + c * std::sin(t));
    }
    return p;
}

// A flat steel T: the flange b wide and h thick, the web h thick reaching a from the flange's back.
CPoly2D TProfil(double b, double h, double a) {
    CPoly2D p;
    p.closed = 1;
    p.Add(-b / 2, 0), p.Add(b / 2, 0), p.Add(b / 2, h), p.Add(h / 2, h), p.Add(h / 2, a),
        p.Add(-h / 2, a), p.Add(-h / 2, h), p.Add(-b / 2, h);
    return p;
}

// A rectangle a by b whose corners are rounded (quarter circles of radius r) or cut off by r.
CPoly2D ProfilEckenRechteck(double a, double b, double r, bool rund, int segmente) {
    CPoly2D p;
    p.closed = 1;
    const int n = rund ? (segmente / 4 > 2 ? segmente / 4 : 2) : 1;
    const double mx[4] = {a / 2 - r, -a / 2 + r, -a / 2 + r, a / 2 - r};
    const double my[4] = {b / 2 - r, b / 2 - r, -b / 2 + r, -b / 2 + r};
    for (int e = 0; e < 4; ++e) {
        if (r < kProfilEps) {
            p.Add(mx[e], my[e]);
            continue;
        }
        for (int i = 0; i <= n; ++i) {
            const double t = kProfilPi / 2 * (e + double(i) / n);
            p.Add(mx[e] + r * std::cos(t), my[e] + r * std::sin(t));
        }
    }
    return p;
}

}  // namespace vargel_profil_impl

namespace vargel {

using namespace vargel_profil_impl;

bool ProfilKontur(int typ, double a, double b, double c, int segmente, std::vector<CPoly2D>& aus) {
    aus.clear();
    switch (typ) {
    case 1:
        if (a < kProfilEps || b < kProfilEps) return false;
        aus.push_back(ProfilRechteck(-a / 2, -b / 2, a / 2, b / 2));
        break;
    case 2:  // two flat bars a wide and b thick, c apart
        if (a < kProfilEps || b < kProfilEps) return false;
        aus.push_back(ProfilRechteck(-a / 2, -c / 2 - b, a / 2, -c / 2));
        aus.push_back(ProfilRechteck(-a / 2, c / 2, a / 2, c / 2 + b));
        break;
    case 3:
        if (a < kProfilEps || b < kProfilEps || c < b + kProfilEps) return false;
        aus.push_back(TProfil(a, b, c));
        break;
    case 4:
        if (a < kProfilEps || b < kProfilEps) return false;
        aus.push_back(Bogenrechteck(a, b, c, segmente));
        break;
    case 5:  // rectangle a by b with its corners rounded by c
    case 6:  // ... or cut off by c
        if (a < kProfilEps || b < kProfilEps) return false;
        aus.push_back(ProfilEckenRechteck(a, b, std::fmin(std::fabs(c), std::fmin(a, b) / 2), typ == 5, segmente));
        break;
    default: {
        if (a < kProfilEps) return false;
        const int n = segmente > 8 ? segmente : 8;
        CPoly2D k;
        k.closed = 1;
        for (int i = 0; i < n; ++i) k.Add(a / 2 * std::cos(2 * kProfilPi * i / n), a / 2 * std::sin(2 * kProfilPi * i / n));
        aus.push_back(k);
        return true;
    }
    }
    ProfilZentrieren(aus);
    for (CPoly2D& k : aus) k.SetOrientation(1);
    return true;
}

bool ProfilSlaps(int typ, double a, double b, double c, int segmente, double laenge, int slot,
                 const tDlgTextureProps* props, const kvmat44 m, std::vector<SLAP_TYP>& aus) {
    std::vector<CPoly2D> konturen;
    if (laenge < kProfilEps || !ProfilKontur(typ, a, b, c, segmente, konturen)) return false;
    const bool rund = typ != 1 && typ != 2 && typ != 3 && typ != 4;
    for (const CPoly2D& k : konturen)
        if (!PrismaSlaps(k, 0, laenge, 0, slot, !rund, props, m, aus)) return false;
    return true;
}

void SlapsFreigeben(std::vector<SLAP_TYP>& slaps) {
    for (SLAP_TYP& s : slaps) std::free(s.pnts);
    slaps.clear();
}

}  // namespace vargel

namespace vargel {

bool ProfilSweep(int art, double a, double b, double c, const FreieKontur& frei, int segmente,
                 double drehung, const CPoly3D& pfad, const double* radien, int slot,
                 const VarGelDaten& g, const char* texNamen, kvobjtyp** objekt, TeilSatz& teil) {
    *objekt = nullptr;
    const int n = pfad.Count();
    if (n < 2) return false;
    std::vector<float> punkte, r;
    for (int i = 0; i < n; ++i) {
        const CPnt3D& p = pfad.points[size_t(i)];
        punkte.insert(punkte.end(), {float(p.x), float(p.y), float(p.z)});
        r.push_back(radien ? float(radien[i]) : 0.0f);
    }
    const matTyp* material = nullptr;
    const char* textur = nullptr;
    if (slot >= 0 && g.materialien.size() >= size_t(slot + 1) * kMaterialBytes) {
        material = reinterpret_cast<const matTyp*>(g.materialien.data() + size_t(slot) * kMaterialBytes);
        if (material->texIndex >= 0 && texNamen) textur = GetTexBufferAt(material->texIndex, texNamen);
    }
    const kvbendpathtyp weg{uint32_t(n), punkte.data(), 0.0f, r.data(), 0, pfad.closed ? kvPathClosed : 0u,
                            1.0f, 1.0f, material, textur, nullptr, nullptr};
    const size_t freiePunkte = frei.xy.size() / 2;
    kv_slap_info_typ info{};
    int ok = 0;
    if (art == 0 || (art == 5 && freiePunkte < 3)) {
        if (a < kProfilEps) return false;
        ok = kvGenBendedCylinder(&weg, float(a / 2), segmente, objekt, &info);
    } else {
        CPoly2D kontur;
        std::vector<int32_t> hart;
        if (art == 5) {
            kontur.closed = 1;
            for (size_t i = 0; i < freiePunkte; ++i)
                kontur.Add(ovausb::RundeAuf(frei.xy[2 * i], 5), ovausb::RundeAuf(frei.xy[2 * i + 1], 5));
            hart = frei.werte;
        } else {
            static const int kKontur[] = {1, 4, 1, 5, 6};
            std::vector<CPoly2D> konturen;
            if (!ProfilKontur(art < 5 ? kKontur[art] : 1, a, b, c, segmente, konturen)) return false;
            kontur = konturen[0];
            hart.assign(size_t(kontur.Count()), art == 2 || art == 4 || art > 5 ? 1 : 0);
        }
        kontur.Rotate(drehung, 1);
        std::vector<float> profil;
        for (const CPnt2D& p : kontur.points) profil.insert(profil.end(), {float(p.x), float(p.y)});
        hart.resize(size_t(kontur.Count()), 0);
        ok = kvGenBendedPolygon(&weg, uint32_t(kontur.Count()), profil.data(), nullptr, hart.data(), objekt,
                                &info);
    }
    if (!ok || !*objekt) {
        *objekt = nullptr;
        return false;
    }
    static_assert(sizeof info == 10 * sizeof(int32_t));
    std::memcpy(teil.w, &info, sizeof info);
    return true;
}

}  // namespace vargel
