// The infill of a variable railing: the path cut around the points where the handrail replaces a
// post, turned into panels (one per field, or one per piece), each filled with a sheet, with
// bars or with a scaled object file, framed when asked, and held by its rows of holders.
#include <cmath>
#include <memory>

#include "ObjCache.h"
#include "VarGelGen.h"

namespace vargel_fuellung_impl {

using namespace vargel;

constexpr int kFuellSlot = 2;
constexpr int kFuellRahmenSlot = 3;
constexpr double kFuellGrad = 180.0 / 3.14159265358979323846;
// A damaged record's spacing must not size the bar lists: no panel gets more bars than this.
constexpr int kFuellStaebeHoechstens = 10000;

// A panel: its closed outline (bottom from start to end, then the top back) and its base line.
struct FuellFeld {
    CPoly3D feld, basis;
};

// A panel or quad unrolled into its vertical plane and centred, with where it goes.
struct FuellLage {
    CPoly2D kontur;  // shrunk by the frame when there is one
    CPoly2D voll;    // the whole outline, moved like kontur
    CPnt3D anker;
    double phi = 0;  // plan direction of the base edge, degrees
    double g = 0;    // its gradient
};

CPnt3D FuellPunktAuf(const CPnt3D& von, const CPnt3D& nach, double d) {
    CPnt3D aus = von;
    CLine3D(von, nach).PointAtDistance(d, aus);
    return aus;
}

CPnt3D FuellGehoben(CPnt3D p, double h) {
    p.z += h;
    return p;
}

double FuellRahmenMass(const VarGelDaten& g) {
    return g.I(RahmenTyp) == 1 ? VgMass(g, RahmenBreite) : VgMass(g, RahmenDicke) / 2;
}

// The panels of all pieces: one per segment with a start distance, else one per piece.
std::vector<FuellFeld> FuellFelder(const VarGelDaten& g, const std::vector<CPoly3D>& stuecke, double h) {
    const double anfang = VgMass(g, FuellungAbstandAnfang), ende = VgMass(g, FuellungAbstandEnde);
    std::vector<FuellFeld> felder;
    for (const CPoly3D& s : stuecke) {
        const int n = s.Count();
        if (n < 2) continue;
        if (anfang > 1e-6) {
            for (int i = 0; i + 1 < n; ++i) {
                const CPnt3D a = FuellPunktAuf(s.points[size_t(i)], s.points[size_t(i + 1)], anfang);
                const CPnt3D b = FuellPunktAuf(s.points[size_t(i + 1)], s.points[size_t(i)], ende);
                FuellFeld f;
                f.basis.Add(a), f.basis.Add(b);
                f.feld.Add(a), f.feld.Add(b), f.feld.Add(FuellGehoben(b, h)), f.feld.Add(FuellGehoben(a, h));
                f.feld.closed = 1;
                felder.push_back(f);
            }
            continue;
        }
        FuellFeld f;
        f.basis = s;
        f.feld.Add(FuellPunktAuf(s.points[0], s.points[1], anfang));
        for (int i = 1; i + 1 < n; ++i) f.feld.Add(s.points[size_t(i)]);
        f.feld.Add(FuellPunktAuf(s.points[size_t(n - 1)], s.points[size_t(n - 2)], ende));
        for (int i = f.feld.Count() - 1; i >= 0; --i) f.feld.Add(FuellGehoben(f.feld.points[size_t(i)], h));
        f.feld.closed = 1;
        felder.push_back(f);
    }
    return felder;
}

// Whether the fill record leaves this panel out: the first, the last, or one too narrow.
bool FuellAusgelassen(const VarGelDaten& g, size_t t, size_t letzte, const CPoly3D& feld) {
    if (!g.hatFuellProps) return false;
    const uint32_t flags = uint32_t(ovausb::GetI32(g.fuellProps + kFuellFlags));
    if ((t == 0 && (flags & 1u)) || (t == letzte && (flags & 2u))) return true;
    const double breite = std::hypot(feld.points[1].x - feld.points[0].x, feld.points[1].y - feld.points[0].y);
    return breite < ovausb::GetF32(g.fuellProps + kFuellMinLaenge);
}

// Unrolls a four-cornered panel or quad, shrinks it by the frame (`seiten` bit i: side i; all
// four sides for a whole panel) and centres it; the anchor is the middle of its 3D box.
FuellLage FuellAbwickeln(const VarGelDaten& g, const CPoly3D& viereck, unsigned seiten) {
    FuellLage l;
    viereck.Project(1, l.voll);
    l.voll.closed = 1;
    l.kontur = l.voll;
    if (g.I(RahmenAn)) {
        const double d = FuellRahmenMass(g);
        if (seiten == 0xFu) {
            l.kontur.Offset(-d);
        } else {
            for (int s = 0; s < 4; ++s)
                if (seiten & (1u << s)) l.kontur.MoveEdge(s, -d);
        }
    }
    CPnt2D mitte;
    l.kontur.GetCenter(mitte);
    l.kontur.Translate(-mitte.x, -mitte.y);
    l.voll.Translate(-mitte.x, -mitte.y);
    viereck.GetCenter(l.anker);
    CLine3D basis;
    viereck.GetEdge(0, basis);
    l.phi = CLine2D(CPnt2D(basis.p1.x, basis.p1.y), CPnt2D(basis.p2.x, basis.p2.y)).Angle(0);
    basis.Gradient(l.g);
    return l;
}

// Upright in the panel's plane: x along the base edge, y up, z across.
void FuellMatrix(const FuellLage& l, kvmat44 m) {
    VgEinheit(m);
    Rotate(3, float(l.phi), m);
    Rotate(1, 90, m);
    Translate(float(l.anker.x), float(l.anker.y), float(l.anker.z), m);
}

// The object file scaled to the quad, sheared along its slope and turned to face the side its
// thickness's sign picks.
void FuellObjekt(VarGelGenKontext& k, const CPoly3D& viereck, const FuellLage& l) {
    const VarGelDaten& g = *k.gelaender;
    if (g.I(FuellungObjektLaenge) < 2 || g.datei[3].empty()) return;
    kvobjfileinfotyp info{};
    kvobjtyp* objekt = nullptr;
    if (!ovausb::GelaenderObjCache().Lookup(g.datei[3].c_str(), &info, &objekt) || !objekt) return;
    const float bx = info.ext[0], by = info.ext[1], bz = info.ext[2];
    if (std::fabs(bx) < 1e-9f || std::fabs(by) < 1e-9f || std::fabs(bz) < 1e-9f) return;
    const CPnt3D& p0 = viereck.points[0];
    const CPnt3D& p1 = viereck.points[1];
    const float L = float(std::hypot(p1.x - p0.x, p1.y - p0.y));
    const float H = float(viereck.points[2].z - p1.z);
    const float t = g.F(FuellungDicke);
    const bool vorn = t > 0;
    // The shear is per unit of the object's own x, so that it climbs L * g over the panel.
    const float scher = (vorn ? -1.0f : 1.0f) * L * float(l.g) / bx;
    kvmat44 m = {{L / bx, 0, scher, 0}, {0, std::fabs(t) / by, 0, 0}, {0, 0, H / bz, 0}, {0, 0, 0, 1}};
    const float w = float((l.phi + (vorn ? 180 : 0)) / kFuellGrad);
    const float c = std::cos(w), s = std::sin(w);
    const kvmat44 platz = {{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0},
                           {float(l.anker.x), float(l.anker.y), float(l.anker.z), 1}};
    PostConcatMat44(platz, m);
    TeilSatz teil;
    TeilDatenAusObjektInfo(info, teil);
    teil.w[10] = 2;
    k.Anhaengen(objekt, 0, &teil, m);
}

// The sheet, the bars or the object of one four-cornered outline.
void FuellInhalt(VarGelGenKontext& k, const CPoly3D& viereck, const FuellLage& l) {
    const VarGelDaten& g = *k.gelaender;
    kvmat44 m;
    FuellMatrix(l, m);
    TeilSatz teil;
    teil.w[10] = 2;
    switch (g.I(FuellungTyp)) {
    case 0: {
        const double dicke = std::fabs(VgMass(g, FuellungDicke));
        k.Koerper(
            [&](const kvmat44 lage, std::vector<SLAP_TYP>& aus) {
                return PlattenSlaps(l.kontur, 1, dicke, kFuellSlot, k.TexProps(kFuellSlot), lage, aus);
            },
            m, &teil);
        break;
    }
    case 1: VarGelStabFuellung(k, l.kontur, m); break;
    case 2: FuellObjekt(k, viereck, l); break;
    default: break;
    }
}

// The flat frame ring between the shrunk and the whole outline; with a part record for a whole
// panel, without one for a quad of a larger panel.
void FuellRing(VarGelGenKontext& k, const FuellLage& l, bool mitTeil) {
    const VarGelDaten& g = *k.gelaender;
    kvmat44 m;
    FuellMatrix(l, m);
    TeilSatz teil;
    teil.w[10] = 1, teil.w[11] = kFuellRahmenSlot, teil.w[12] = kFuellRahmenSlot;
    const double dicke = VgMass(g, RahmenDicke);
    k.Koerper(
        [&](const kvmat44 lage, std::vector<SLAP_TYP>& aus) {
            return RingSlaps(l.kontur, l.voll, 1, dicke, kFuellRahmenSlot, k.TexProps(kFuellRahmenSlot), lage, aus);
        },
        m, mitTeil ? &teil : nullptr);
}

void FuellRohrRahmen(VarGelGenKontext& k, const CPoly3D& feld) {
    const VarGelDaten& g = *k.gelaender;
    CPoly3D ring = feld;
    ring.closed = 1;
    k.Fegen(0, VgMass(g, RahmenDicke), 0, g.I(RahmenSegmente), ring, nullptr, kFuellRahmenSlot);
}

// The four holder rows of a panel, each only when its group is on.
void FuellHalter(VarGelGenKontext& k, const CPoly3D& feld) {
    const VarGelDaten& g = *k.gelaender;
    const double eintauchen[4] = {
        g.I(Untergurt + GurtAn) ? VgMass(g, FuellungAbstandUnten) - VgMass(g, Untergurt + GurtAbstand)
                                : VgMass(g, FuellungAbstandUnten),
        VgMass(g, FuellungAbstandEnde),
        g.I(Obergurt + GurtAn) ? VgMass(g, Obergurt + GurtAbstand) + VgMass(g, FuellungAbstandOben)
                               : VgMass(g, FuellungAbstandOben),
        VgMass(g, FuellungAbstandAnfang)};
    const int gruppen[4] = {HalterUnten, HalterEnde, HalterOben, HalterAnfang};
    for (int seite = 0; seite < 4; ++seite) {
        const HalterGruppe h = HalterGruppeLesen(g, gruppen[seite]);
        if (h.an) VarGelHalterReihe(k, feld, h, eintauchen[seite] + h.eintauchen, seite);
    }
}

void FuellViereck(VarGelGenKontext& k, const FuellFeld& f, size_t t, size_t letzte) {
    const VarGelDaten& g = *k.gelaender;
    if (FuellAusgelassen(g, t, letzte, f.feld)) return;
    const FuellLage l = FuellAbwickeln(g, f.feld, 0xFu);
    FuellInhalt(k, f.feld, l);
    if (g.I(RahmenAn)) {
        if (g.I(RahmenTyp) == 1)
            FuellRing(k, l, true);
        else
            FuellRohrRahmen(k, f.feld);
    }
    FuellHalter(k, f.feld);
}

bool FuellEben(const CPoly3D& basis) {
    for (int i = 0; i < basis.EdgeCount(); ++i) {
        CLine3D s;
        basis.GetEdge(i, s);
        double gr = 0;
        if (s.Gradient(gr) && std::fabs(gr) >= 1e-6) return false;
    }
    return true;
}

// A panel over several segments on a level run: the sheet or the horizontal bars follow the
// base line in one sweep each.
void FuellGefegt(VarGelGenKontext& k, const FuellFeld& f, size_t t, size_t letzte, double h) {
    const VarGelDaten& g = *k.gelaender;
    CPoly3D basis = f.basis;
    if (g.hatFuellProps) {
        const uint32_t flags = uint32_t(ovausb::GetI32(g.fuellProps + kFuellFlags));
        if (t == 0 && (flags & 1u) && basis.Count() > 0) basis.RemovePoint(0);
        if (t == letzte && (flags & 2u) && basis.Count() > 0) basis.RemovePoint(basis.Count() - 1);
    }
    basis.ExtendEnds(t == 0 ? -VgMass(g, FuellungAbstandAnfang) : 0, t == letzte ? -VgMass(g, FuellungAbstandEnde) : 0);
    if (g.I(FuellungTyp) == 1) {
        VarGelStabZuege(k, basis, h);
        return;
    }
    basis.Translate(0, 0, h / 2);
    const double dicke = std::fabs(VgMass(g, FuellungDicke));
    std::unique_ptr<double[]> radien(VarGelBiegeradien(&g, float(dicke), basis));
    k.Fegen(2, dicke, h, g.I(StabSegmente), basis, radien.get(), kFuellSlot);
}

// A panel over several segments otherwise: one quad per base segment.
void FuellViereckeEinzeln(VarGelGenKontext& k, const FuellFeld& f) {
    const VarGelDaten& g = *k.gelaender;
    const int s = (f.feld.Count() - 2) / 2;
    const uint32_t flags = g.hatFuellProps ? uint32_t(ovausb::GetI32(g.fuellProps + kFuellFlags)) : 0u;
    for (int q = 0; q < s; ++q) {
        if ((q == 0 && (flags & 1u)) || (q == s - 1 && (flags & 2u))) continue;
        const auto& p = f.feld.points;
        CPoly3D viereck;
        viereck.closed = 1;
        viereck.Add(p[size_t(q)]), viereck.Add(p[size_t(q + 1)]);
        viereck.Add(p[size_t(2 * s + 1 - (q + 1))]), viereck.Add(p[size_t(2 * s + 1 - q)]);
        const unsigned seiten = 0x5u | (q == 0 ? 0x8u : 0u) | (q == s - 1 ? 0x2u : 0u);
        const FuellLage l = FuellAbwickeln(g, viereck, seiten);
        FuellInhalt(k, viereck, l);
        if (g.I(RahmenAn) && g.I(RahmenTyp) == 1) FuellRing(k, l, false);
    }
    if (g.I(RahmenAn) && g.I(RahmenTyp) != 1) FuellRohrRahmen(k, f.feld);
}

void FuellVieleEcken(VarGelGenKontext& k, const FuellFeld& f, size_t t, size_t letzte, double h) {
    const VarGelDaten& g = *k.gelaender;
    const int typ = g.I(FuellungTyp);
    if (typ == 0 || (typ == 1 && g.I(StabRichtung) == 0 && FuellEben(f.basis)))
        FuellGefegt(k, f, t, letzte, h);
    else
        FuellViereckeEinzeln(k, f);
    FuellHalter(k, f.feld);
}

// Number and step of a bar pattern over the range d; bounded against a damaged spacing.
int FuellAnzahl(double d, double abstand) {
    if (!(abstand > 1e-6) || !(d > 0)) return 0;
    return int(std::fmin(d / abstand, double(kFuellStaebeHoechstens)));
}

}  // namespace vargel_fuellung_impl

namespace vargel {

using namespace vargel_fuellung_impl;

bool VarGelTeilstrecken(const VarGelDaten& g, const CPoly3D& pfad, const std::vector<CPolyPointInfo>& punkte,
                        std::vector<CPoly3D>& aus) {
    const int m = pfad.Count();
    if (m < 2) return false;
    const int n = m + (pfad.closed ? 1 : 0);
    const double abstand = VgMass(g, Unterbrechung);
    const size_t vorher = aus.size();
    CPoly3D stueck;
    for (int i = 0; i < n; ++i) {
        const CPnt3D& q = pfad.points[size_t(i % m)];
        const bool bruch = size_t(i % m) < punkte.size() && punkte[size_t(i % m)].m_bUnterbrechung;
        if (i == 0) {
            stueck.Add(q);
        } else if (i == n - 1) {
            stueck.Add(q);
            aus.push_back(stueck);
        } else if (bruch && abstand > 1e-6) {
            stueck.Add(FuellPunktAuf(q, pfad.points[size_t(i - 1)], abstand));
            aus.push_back(stueck);
            stueck = CPoly3D();
            stueck.Add(FuellPunktAuf(q, pfad.points[size_t((i + 1) % m)], abstand));
        } else {
            stueck.Add(q);
        }
    }
    return aus.size() > vorher;
}

bool VarGelStabFuellung(VarGelGenKontext& k, const CPoly2D& kontur, const kvmat44 m) {
    if (!k.gelaender || kontur.Count() != 4) return false;
    const VarGelDaten& g = *k.gelaender;
    const int profil = g.I(StabProfil);
    const double tiefe = std::fabs(VgMass(g, FuellungDicke));
    const double u = (profil != 0 ? std::fabs(VgMass(g, StabBreite)) : tiefe) / 2;
    if (u < 1e-6) return false;
    CPnt2D lo, hi;
    kontur.GetBoundingBox(lo, hi);
    const double x0 = lo.x, y0 = lo.y, x1 = hi.x, y1 = hi.y, W = x1 - x0, H = y1 - y0;
    const int richtung = g.I(StabRichtung);
    const double D = richtung == 0 ? H : (richtung == 1 ? W : W + H);
    const int n = FuellAnzahl(D, VgMass(g, StabAbstand));
    const double e = n < 1 ? D : D / n;
    std::vector<CLine2D> erste, zweite;
    auto paar = [&](CLine2D a, CLine2D b) {
        if (!kontur.ClipLine(a) || !kontur.ClipLine(b) || a.Length() <= 1e-6 || b.Length() <= 1e-6) return;
        erste.push_back(a), zweite.push_back(b);
    };
    for (int i = 1; i < n; ++i) {
        const double v = i * e;
        switch (richtung) {
        case 0: paar({{x0, y0 + v + u}, {x1, y0 + v + u}}, {{x0, y0 + v - u}, {x1, y0 + v - u}}); break;
        case 1: paar({{x0 + v - u, y0}, {x0 + v - u, y1}}, {{x0 + v + u, y0}, {x0 + v + u, y1}}); break;
        case 2: {
            const double c = x0 - H + v;
            paar({{c - u, y0}, {c - u + H, y1}}, {{c + u, y0}, {c + u + H, y1}});
            break;
        }
        case 3: {
            const double c = x0 + v;
            paar({{c - u, y0}, {c - u - H, y1}}, {{c + u, y0}, {c + u - H, y1}});
            break;
        }
        default: break;
        }
    }
    if (!g.I(RahmenAn)) {
        CLine2D basis;
        kontur.GetEdge(0, basis);
        double gb = 0;
        basis.Slope(gb);
        if (richtung == 0 && std::fabs(gb) < 1e-6) {
            // Edge bars on the top and bottom edges, as they stand.
            erste.push_back({{x0, y1 + u}, {x1, y1 + u}}), zweite.push_back({{x0, y1 - u}, {x1, y1 - u}});
            erste.push_back({{x0, y0 + u}, {x1, y0 + u}}), zweite.push_back({{x0, y0 - u}, {x1, y0 - u}});
        } else if (richtung == 1) {
            CLine2D links({x0 + u, y0}, {x0 + u, y1}), rechts({x1 - u, y0}, {x1 - u, y1});
            if (kontur.ClipLine(links)) {
                CLine2D a = links;
                a.Translate(-2 * u, -2 * u * gb);
                erste.push_back(a), zweite.push_back(links);
            }
            if (kontur.ClipLine(rechts)) {
                CLine2D b = rechts;
                b.Translate(2 * u, 2 * u * gb);
                erste.push_back(rechts), zweite.push_back(b);
            }
        }
    }
    TeilSatz teil;
    teil.w[10] = 2;
    return k.Koerper(
               [&](const kvmat44 lage, std::vector<SLAP_TYP>& aus) {
                   return StabSlaps(erste, zweite, profil, g.I(StabSegmente), tiefe, kFuellSlot,
                                    k.TexProps(kFuellSlot), lage, aus);
               },
               m, &teil) &&
           !k.sammler;
}

bool VarGelStabZuege(VarGelGenKontext& k, const CPoly3D& basis, double hoehe) {
    if (!k.gelaender) return false;
    const VarGelDaten& g = *k.gelaender;
    if (g.I(StabRichtung) != 0 || hoehe < 1e-6 || basis.Count() < 2) return false;
    const double dicke = std::fabs(VgMass(g, FuellungDicke));
    std::unique_ptr<double[]> radien(VarGelBiegeradien(&g, float(dicke), basis));
    const int n = FuellAnzahl(hoehe, VgMass(g, StabAbstand));
    const double schritt = n > 0 ? hoehe / n : 0;
    const int c = g.I(RahmenAn) ? 1 : 0;
    const int art = g.I(StabProfil) == 0 ? 0 : 2;
    bool ok = false;
    for (int i = c; i <= n - c; ++i) {
        CPoly3D zug = basis;
        zug.Translate(0, 0, i * schritt);
        ok = k.Fegen(art, dicke, std::fabs(VgMass(g, StabBreite)), g.I(StabSegmente), zug, radien.get(), kFuellSlot);
    }
    return ok;
}

int VarGelFuellungErzeugen(VarGelGenKontext& k, const CPoly3D& pfad, const std::vector<CPolyEdgeInfo>&,
                           const std::vector<CPolyPointInfo>& punkte) {
    if (!k.gelaender || !k.gelaender->I(FuellungAn) || pfad.Count() == 0) return 0;
    const VarGelDaten& g = *k.gelaender;
    CPoly3D linie = pfad;
    linie.OffsetXY(VgMass(g, AchsVersatz) + VgMass(g, FuellungVersatz),
                   VgMass(g, BasisHoehe) + VgMass(g, FuellungAbstandUnten));
    const double h = VgMass(g, Hoehe) - VgMass(g, FuellungAbstandUnten) - VgMass(g, FuellungAbstandOben);
    std::vector<CPoly3D> stuecke;
    if (h < 1e-6 || !VarGelTeilstrecken(g, linie, punkte, stuecke)) return 0;
    const std::vector<FuellFeld> felder = FuellFelder(g, stuecke, h);
    for (size_t t = 0; t < felder.size(); ++t) {
        const int ecken = felder[t].feld.Count();
        if (ecken == 4)
            FuellViereck(k, felder[t], t, felder.size() - 1);
        else if (ecken > 4)
            FuellVieleEcken(k, felder[t], t, felder.size() - 1, h);
    }
    return felder.empty() ? 0 : 1;
}

}  // namespace vargel
