// The bat dormer: a low dormer whose roof rises from the main roof at its own pitch and runs
// out to both sides in wings whose eave falls in an S-shaped curve to the main roof. Rows: 0 the
// roof face, 1 and 2 the wing triangles, 3 and 4 the wing profiles, 5 to 7 the linings, 8 the
// outline on the covering, 9 the opening, 10 the opening from inside, 11 and 12 the side walls,
// 13 and 14 the front wall, 15 on the windows.
#include <cmath>
#include <vector>

#include "GaubeIntern.h"

namespace gaubfmaus {
using gaubgeo::Ebene;
using gaubgeo::P;
using gaubgeo::Treffen;
constexpr int kN = 7;  // segments of a wing profile
constexpr int kM = (kN - 1) / 2;
constexpr double kPi = dachgeo::kPi;

struct XZ {
    double x, z;
};

struct Arbeit {
    GaubeLage l;
    XZ tabelle[2 * kN + 2] = {}, spiegel[2 * kN + 2] = {};
    P nL, nR;
};

// The two surfaces of the right wing's covering as arcs, and their mirror for the left wing.
int Profil(Arbeit& a) {
    GAUBE* g = a.l.g;
    const double p = gaubgeo::Bogen(a.l.w.phi), c = g->eindeckungsdicke, w = g->fluegelbreite, u = g->ueberstand;
    const P dl = GaubeRichtungLinks(a.l.fl);
    const double d = std::fabs(dl.y) <= 1e-6 ? dl.x * u : dl.x * u / dl.y;
    const double aa = std::tan(p) * u - 3.0;
    const double h = 1.9 * c + g->traufhoehe - g->dachHoehe + aa;
    if (h < 1e-6) return 3;
    if (w < 10.0 || w + 1e-5 <= h) return 16;
    const double t = std::atan2(h, w), f = 2 * t, l = std::sqrt(h * h + w * w), r = l / (4 * std::sin(t)), s = f / kN;
    const double xb = g->breite + w + d, z1 = g->dachHoehe - aa - c / 2 + r + 0.5;
    const double xa = g->breite + d, z2 = g->traufhoehe - r + c / 2;
    const double rp = r + c / 2, rm = r - c / 2;
    g->neigungLinks = g->neigungRechts = std::atan2(h - r * (1 - std::cos(t)), w - r * std::sin(t)) * 180 / kPi;
    auto punkt = [](double x, double z, double rad, double w2) { return XZ{x + rad * std::cos(w2), z + rad * std::sin(w2)}; };
    for (int i = 0; i <= kM; ++i) {
        a.tabelle[i] = punkt(xb, z1, rp, 3 * kPi / 2 - 2 * s * i);
        a.tabelle[kM + 1 + i] = punkt(xa, z2, rm, kPi / 2 - f + s + 2 * s * i);
        a.tabelle[2 * kM + 2 + i] = punkt(xa, z2, rp, kPi / 2 - 2 * s * i);
        a.tabelle[3 * kM + 3 + i] = punkt(xb, z1, rm, 3 * kPi / 2 - f + s + 2 * s * i);
    }
    for (int i = 0; i <= kN; ++i) {
        a.spiegel[kN - i] = {g->breite - a.tabelle[i].x, a.tabelle[i].z};
        a.spiegel[2 * kN + 1 - i] = {g->breite - a.tabelle[kN + 1 + i].x, a.tabelle[kN + 1 + i].z};
    }
    return 0;
}

void Normalen(Arbeit& a) {
    GAUBE* g = a.l.g;
    const double l = gaubgeo::Bogen(g->neigungLinks), r = gaubgeo::Bogen(g->neigungRechts);
    a.nL = {-std::sin(l), 0, std::cos(l)};
    a.nR = {std::sin(r), 0, std::cos(r)};
    a.l.fl->linksPunkt[0] = 0;
    a.l.fl->rechtsPunkt[0] = g->breite;
    const P nl = a.nL, nr = a.nR;
    a.l.fl->linksNormale[0] = nl.x, a.l.fl->linksNormale[1] = nl.y, a.l.fl->linksNormale[2] = nl.z;
    a.l.fl->rechtsNormale[0] = nr.x, a.l.fl->rechtsNormale[1] = nr.y, a.l.fl->rechtsNormale[2] = nr.z;
    a.l.eL = gaubgeo::EbeneAus(a.l.fl->linksPunkt, a.l.fl->linksNormale);
    a.l.eQ = gaubgeo::EbeneAus(a.l.fl->rechtsPunkt, a.l.fl->rechtsNormale);
}

P Runter(const Arbeit& a) { return {-a.nL.z, 0, a.nL.x}; }   // down the left plane
P Rechts(const Arbeit& a) { return {a.nR.z, 0, -a.nR.x}; }   // down the right plane

void Dachflaeche(Arbeit& a, int* status) {
    GAUBE* g = a.l.g;
    for (double w : {g->neigungLinks, g->neigungRechts})
        if (w < 0.001 || w > 89.999) {
            *status = 7;
            return;
        }
    if (std::fabs(a.l.ca) < 1e-5) {
        *status = 2;
        return;
    }
    const double u = g->ueberstand, z = std::tan(gaubgeo::Bogen(g->neigung)) * u + g->traufhoehe;
    P f1{-g->ueberstandLinks, 0, z}, f2{g->ueberstandRechts + g->breite, 0, z}, b1;
    if (!Treffen(f1, f1 + a.l.uG, a.l.w.eR0, &b1)) {
        *status = 2;
        return;
    }
    if (g->hoehe + 20.0 < g->dachHoehe) {
        *status = 3;
        return;
    }
    P b2 = b1 + (f2 - f1);
    if (std::fabs(g->breite - g->breiteOben) > 0.01) {
        b1.x += (g->breite - g->breiteOben) / 2;
        b2.x -= (g->breite - g->breiteOben) / 2;
    }
    const P dr = gaubgeo::Einheit(b2 - f2), dl = gaubgeo::Einheit(b1 - f1);
    GAUBE_Flaechen* fl = a.l.fl;
    fl->arbeit[0] = dl.x, fl->arbeit[1] = dl.y, fl->arbeit[2] = dl.z;
    fl->arbeit[3] = dr.x, fl->arbeit[4] = dr.y, fl->arbeit[5] = dr.z;
    const double k = std::fabs(dl.y) <= 1e-6 ? 1 : 1 / dl.y;
    f1 = f1 - dl * (u * k);
    f2 = f2 - dr * (u * k);
    P m[4] = {f1, f2, b2, b1}, mo[4];
    GaubeGehoben(m, 4, g->eindeckungsdicke, mo);
    if (g->dachflaeche >= 0 && std::fabs(std::cos(gaubgeo::Bogen(a.l.w.phi))) > 0.001 &&
        !GaubeHintenEinpassen(mo, a.l.w.eR0)) {
        *status = 2;
        return;
    }
    if (!GaubeZeileSetzen(a.l, 0, 1, g->neigung, m, mo, 4, status)) return;
    P w1, w2;
    if (!Treffen(f1, f1 + Runter(a), a.l.w.eR0, &w1) || !Treffen(f2, f2 + Rechts(a), a.l.w.eR0, &w2)) {
        *status = 7;
        return;
    }
    fl->linksPunkt[0] = w1.x, fl->linksPunkt[1] = w1.y, fl->linksPunkt[2] = w1.z;
    fl->rechtsPunkt[0] = w2.x, fl->rechtsPunkt[1] = w2.y, fl->rechtsPunkt[2] = w2.z;
    a.l.eL.p = w1;
    a.l.eQ.p = w2;
    const P l[3] = {f1, b1, w1}, r[3] = {w2, b2, f2};
    P lo[3], ro[3];
    GaubeGehoben(l, 3, a.l.w.eR, lo);
    GaubeGehoben(r, 3, a.l.w.eR, ro);
    if (!GaubeZeileSetzen(a.l, 1, 0, g->neigungLinks, l, lo, 3, status)) return;
    GaubeZeileSetzen(a.l, 2, 0, g->neigungRechts, r, ro, 3, status);
}

void Profilflaechen(Arbeit& a, int* status) {
    GAUBE* g = a.l.g;
    const P dl = GaubeRichtungLinks(a.l.fl), dr = GaubeRichtungRechts(a.l.fl);
    for (int seite = 0; seite < 2; ++seite) {
        const XZ* t = seite == 0 ? a.spiegel : a.tabelle;
        const P e = seite == 0 ? dl : dr;
        P p[2 * kN + 2], o[2 * kN + 2];
        bool ok = true;
        for (int i = 0; i < 2 * kN + 2 && ok; ++i) {
            p[i] = {t[i].x, -g->ueberstand, t[i].z};
            ok = Treffen(p[i], p[i] + e, i <= kN ? a.l.w.eR0 : a.l.w.eRplus, &o[i]);
        }
        const int x0 = seite == 0 ? kN : 0, x1 = seite == 0 ? kN + 1 : 2 * kN + 1;
        const int n0 = seite == 0 ? kN - 1 : 1, n1 = seite == 0 ? kN + 2 : 2 * kN;
        ok = ok && Treffen(o[x0], o[n0], gaubgeo::Waagrecht(p[x0].z), &o[x0]) &&
             Treffen(o[x1], o[n1], gaubgeo::Waagrecht(p[x1].z), &o[x1]);
        if (!ok) {
            *status = 2;
            GaubenFlaecheFreigeben(&a.l.fl->flaechen[3]);
            GaubenFlaecheFreigeben(&a.l.fl->flaechen[4]);
            return;
        }
        if (!GaubeZeileSetzen(a.l, 3 + seite, 13, 0, p, o, 2 * kN + 2, status)) {
            GaubenFlaecheFreigeben(&a.l.fl->flaechen[3]);
            GaubenFlaecheFreigeben(&a.l.fl->flaechen[4]);
            return;
        }
        a.l.fl->flaechen[3 + seite].sichtbar = 0;
    }
}

// Where a segment's plan projection crosses y = 0 within the dormer's reach.
bool Kreuzung(const P& a, const P& b, double von, double bis, double* x) {
    double y;
    return SchnittpunktZweierGeraden(a.x, a.y, b.x, b.y, von, 0, bis, 0, x, &y, 1e-9) &&
           IstPunktAufStrecke(*x, y, a.x, a.y, b.x, b.y, 0.001) && IstPunktAufStrecke(*x, y, von, 0, bis, 0, 0.001);
}

void Deckumriss(Arbeit& a, int32_t r, int* status) {
    GAUBE* g = a.l.g;
    if (std::fabs(a.l.ca) < 1e-5) {
        *status = 2;
        return;
    }
    const double w = g->fluegelbreite, u = g->ueberstand;
    const P dl = GaubeRichtungLinks(a.l.fl), dr = GaubeRichtungRechts(a.l.fl);
    const Ebene& e = a.l.w.eR0;
    const Ebene& eo = a.l.w.eRplus;
    std::vector<P> p(2), o(2);
    if (!gaubgeo::Fallen({1 - w, -u, 0}, e, &p[0]) || !gaubgeo::Fallen({w + g->breite - 1, -u, 0}, e, &p[1])) {
        *status = 2;
        return;
    }
    o[0] = gaubgeo::Heben(p[0], a.l.w.eR), o[1] = gaubgeo::Heben(p[1], a.l.w.eR);
    bool ok = true;
    for (int i = 1; i <= kN && ok; ++i) {
        P q, qo;
        const XZ& t = a.tabelle[i];
        const XZ& t2 = a.tabelle[2 * kN + 1 - i];
        const P s{t.x, -u, t.z}, s2{t2.x - 1.0, -u, t2.z};
        ok = Treffen(s, s + dr, e, &q) && Treffen(s2, s2 + dr, eo, &qo);
        p.push_back(q), o.push_back(qo);
    }
    for (int j = 0; j < kN && ok; ++j) {
        P q, qo;
        const XZ& t = a.spiegel[j];
        const XZ& t2 = a.spiegel[2 * kN + 1 - j];
        const P s{t.x, -u, t.z}, s2{t2.x + 1.0, -u, t2.z};
        ok = Treffen(s, s + dl, e, &q) && Treffen(s2, s2 + dl, eo, &qo);
        p.push_back(q), o.push_back(qo);
    }
    if (!ok) {
        *status = 2;
        return;
    }
    if (std::fabs(u) >= 1e-6) {
        // The part in front of the front line is cut away.
        const size_t n = p.size();
        const double von = -w - 100, bis = w + g->breite + 100;
        int erste = -1, zweite = -1;
        double x;
        for (size_t k = 1; k <= n && erste < 0; ++k)
            if (Kreuzung(p[k % n], p[(k + 1) % n], von, bis, &x)) erste = static_cast<int>(k % n);
        for (size_t k = static_cast<size_t>(erste) + 1; erste >= 0 && k < n && zweite < 0; ++k)
            if (Kreuzung(p[k], p[(k + 1) % n], von, bis, &x)) zweite = static_cast<int>(k);
        if (erste >= 0 && zweite >= 0) {
            // Both outlines take the crossing of the first; only their heights differ.
            auto schnitt = [&](int k, P* c, P* dd) {
                double xx;
                return Kreuzung(p[k], p[(k + 1) % n], von - 1e6, bis + 1e6, &xx) &&
                       gaubgeo::Fallen({xx, 0, -5000}, e, c) && gaubgeo::Fallen({xx, 0, -5000}, eo, dd);
            };
            std::vector<P> pn, on;
            P c1, c2, d1, d2;
            if (!schnitt(erste, &c1, &d1) || !schnitt(zweite, &c2, &d2)) {
                *status = 2;
                return;
            }
            pn.push_back(c1), on.push_back(d1);
            for (int k = erste + 1; k <= zweite; ++k) pn.push_back(p[k]), on.push_back(o[k]);
            pn.push_back(c2), on.push_back(d2);
            p.swap(pn);
            o.swap(on);
        }
    }
    GaubeZeileSetzen(a.l, r, 3, a.l.w.phi, p.data(), o.data(), static_cast<int32_t>(p.size()), status);
}

void Futter(Arbeit& a, int* status) {
    GAUBE* g = a.l.g;
    if (g->fluegelAufgesetzt == 1) {
        GaubenUntersichtFluegelAufgesetzt(g, a.l.dach, 5, a.l.fl, status);
        return;
    }
    for (double w : {g->neigungLinks, g->neigungRechts})
        if (w < 0.001 || w > 89.999) {
            *status = 7;
            return;
        }
    if (std::fabs(a.l.ca) < 1e-5) {
        *status = 2;
        return;
    }
    const P dl = GaubeRichtungLinks(a.l.fl), dr = GaubeRichtungRechts(a.l.fl);
    const Ebene lu = gaubgeo::Heben(a.l.eL, -g->konstruktionsdicke / std::cos(gaubgeo::Bogen(g->neigungLinks)));
    const Ebene ru = gaubgeo::Heben(a.l.eQ, -g->konstruktionsdicke / std::cos(gaubgeo::Bogen(g->neigungRechts)));
    const double zu = std::tan(gaubgeo::Bogen(g->neigung)) * (g->ueberstand + g->wanddicke) + g->traufhoehe -
                      g->konstruktionsdicke / a.l.ca;
    const P s{0, g->wanddicke, zu};
    P u1, u2, v1, v2, w1, w2;
    if (!Treffen(s, s + P{100, 0, 0}, lu, &u1) || !Treffen(u1, u1 + P{100, 0, 0}, ru, &u2)) {
        *status = 2;
        return;
    }
    if (u1.x + 0.001 > u2.x) {
        *status = 7;
        return;
    }
    if (!Treffen(u1, u1 + dl, a.l.w.eRminus, &v1) || !Treffen(u2, u2 + dr, a.l.w.eRminus, &v2)) {
        *status = 2;
        return;
    }
    if (!Treffen(u1, u1 + Runter(a), a.l.w.eRminus, &w1) || !Treffen(u2, u2 + Rechts(a), a.l.w.eRminus, &w2)) {
        *status = 7;
        return;
    }
    const P m[4] = {u1, u2, v2, v1}, l[3] = {u1, v1, w1}, r[3] = {w2, v2, u2};
    P mo[4], lo[3], ro[3];
    GaubeGehoben(m, 4, 2.0, mo);
    GaubeGehoben(l, 3, 2.0, lo);
    GaubeGehoben(r, 3, 2.0, ro);
    if (GaubeZeileSetzen(a.l, 5, 2, g->neigung, m, mo, 4, status) &&
        GaubeZeileSetzen(a.l, 6, 2, g->neigungLinks, l, lo, 3, status))
        GaubeZeileSetzen(a.l, 7, 2, g->neigungRechts, r, ro, 3, status);
}

// Both outlines cut at the ceiling when the opening reaches above it.
bool Decke(Arbeit& a, P* p, P* o, bool* geschnitten) {
    GAUBE* g = a.l.g;
    *geschnitten = false;
    if (g->oeffnungBisDecke != 1) return true;
    const double h = GaubenGeschosshoehe(a.l.dach, g);
    if (!(h > g->dachHoehe + 1.0 && o[2].z > h + 1.0)) return true;
    *geschnitten = true;
    return GaubeHintenEinpassen(p, gaubgeo::Waagrecht(h)) && GaubeHintenEinpassen(o, gaubgeo::Waagrecht(h));
}

bool Vorne(P* p, double y) {
    const Ebene e = gaubgeo::Senkrecht(y);
    return Treffen(p[0], p[3], e, &p[0]) && Treffen(p[1], p[2], e, &p[1]);
}

void Oeffnung(Arbeit& a, int* status) {
    GAUBE* g = a.l.g;
    const GAUBE_Flaeche* f = a.l.fl->flaechen;
    if (f[0].anzahl <= 0 || f[1].anzahl <= 0 || f[2].anzahl <= 0) return;
    P p[4], o[4];
    bool geschnitten = false;
    const double yo = g->aufgesetzt == 1 ? g->wanddicke : 0;
    if (g->fluegelAufgesetzt == 1) {
        const GAUBE_Flaeche& q = f[5].anzahl > 0 ? f[5] : f[0];
        for (int k = 0; k < 4; ++k) o[k] = q.punkte[k];
        if (!gaubgeo::Fallen(o[0], a.l.w.eRminus, &o[0]) || !gaubgeo::Fallen(o[1], a.l.w.eRminus, &o[1])) {
            *status = 2;
            return;
        }
        GaubeGehoben(o, 4, a.l.w.eR0.p.z - a.l.w.eRminus.p.z, p);
        if (!Decke(a, p, o, &geschnitten) || (!geschnitten && !GaubeHintenEinpassen(p, a.l.eG)) || !Vorne(p, yo)) {
            *status = 2;
            return;
        }
    } else {
        const P q[4] = {f[1].punkte[2], f[2].punkte[0], f[0].punkte[2], f[0].punkte[3]};
        for (int k = 0; k < 4; ++k) p[k] = q[k];
        if (f[6].anzahl <= 0) {
            GaubeGehoben(p, 4, -1.0, o);
        } else {
            const P u[4] = {f[6].punkte[2], f[7].punkte[0], f[5].punkte[2], f[5].punkte[3]};
            for (int k = 0; k < 4; ++k) o[k] = u[k];
        }
        if (!Decke(a, p, o, &geschnitten) || !Vorne(p, 0) || !Vorne(o, yo)) {
            *status = 2;
            return;
        }
    }
    GaubeZeileSetzen(a.l, 9, 10, a.l.w.phi, p, o, 4, status);
}

void Frontwand(Arbeit& a, int* status) {
    GAUBE* g = a.l.g;
    const P dl = GaubeRichtungLinks(a.l.fl), dr = GaubeRichtungRechts(a.l.fl);
    auto umriss = [&](double y, const Ebene& boden, std::vector<P>* q) {
        const Ebene ebene = gaubgeo::Senkrecht(y);
        std::vector<P> rechts, links;
        for (int i = 0; i <= kN; ++i) {
            P r, l;
            const P sr{a.tabelle[i].x, -g->ueberstand, a.tabelle[i].z}, sl{a.spiegel[i].x, -g->ueberstand, a.spiegel[i].z};
            if (!Treffen(sr, sr + dr, ebene, &r) || !Treffen(sl, sl + dl, ebene, &l)) return false;
            rechts.push_back(r), links.push_back(l);
        }
        P bl{links[kN].x, y, 0}, br{rechts[0].x, y, 0};
        if (g->aufgesetzt == 1 && (!gaubgeo::Fallen(bl, boden, &bl) || !gaubgeo::Fallen(br, boden, &br))) return false;
        if (rechts[0].z < br.z + 1e-6) bl.z = br.z = rechts[0].z - 1.0;
        q->assign({bl, br});
        q->insert(q->end(), rechts.begin(), rechts.end());
        q->insert(q->end(), links.begin(), links.end());
        return true;
    };
    std::vector<P> aussen, innen;
    if (!umriss(0, a.l.w.eR0, &aussen) || !umriss(g->wanddicke, a.l.w.eRminus, &innen)) {
        *status = 2;
        GaubenFlaecheFreigeben(&a.l.fl->flaechen[13]);
        GaubenFlaecheFreigeben(&a.l.fl->flaechen[14]);
        return;
    }
    const int32_t n = static_cast<int32_t>(aussen.size());
    std::vector<P> haut{aussen[1], aussen[0]}, hautO;
    for (int32_t k = n - 1; k >= 2; --k) haut.push_back(aussen[k]);
    for (const P& q : haut) hautO.push_back(q + P{0, 1.0, 0});
    if (!GaubeZeileSetzen(a.l, 13, 8, 90.0, haut.data(), hautO.data(), n, status)) return;
    GaubeZeileSetzen(a.l, 14, 7, 90.0, innen.data(), aussen.data(), n, status);
}
}  // namespace gaubfmaus

void FledermausgaubeVorgaben(GAUBE* g, int*) {
    GaubeGrundwerte(g, kGaubeFledermaus, "Fledermausgaube");
    g->neigung = 25.0;
    g->hoehe = 225.0;
    g->breite = g->breiteOben = 320.0;
    g->fluegelbreite = 200.0;
    g->neigungLinks = g->neigungRechts = 60.0;
    g->ueberstandLinks = g->ueberstandRechts = 0;
    g->traufhoeheLinks = g->traufhoeheRechts = 0;
    g->ueberstand = 20.0;
    g->anzahlFenster = 2;
    g->fluegelAufgesetzt = 1;
    GaubenStandardLesen(g);
    g->traufhoehe = GaubenTraufhoeheBerechnen(g);
}

int FledermausgaubeFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status) {
    g->flaecheImDach = 0;
    g->ueberstandLinks = g->ueberstandRechts = 0;
    gaubfmaus::Arbeit a;
    if (!GaubeLageLesen(g, dach, fl, "gaubfmaus", &a.l, status)) return 0;
    if ((*status = gaubfmaus::Profil(a)) != 0) return 0;
    gaubfmaus::Normalen(a);
    if (g->nurUmriss == 1) {
        if (!GaubenFaecherAnlegen(fl, 4, status)) return 0;
        gaubfmaus::Dachflaeche(a, status);
        if (!*status) *status = gaubfmaus::Profil(a);
        if (!*status) gaubfmaus::Deckumriss(a, 3, status);
        if (!*status && GaubeFlaecheImDach(g, dach, 3, fl) == 1) g->flaecheImDach = 1;
        return 0;
    }
    if (!GaubeRechnungZulassen(dach, g->neigung, "gaubfmaus", status)) return 0;
    if (!GaubenFaecherAnlegen(fl, g->anzahlFenster + 16, status)) return 0;
    const bool innen = a.l.w.kR > 1e-4 && !a.l.w.transparent;
    gaubfmaus::Dachflaeche(a, status);
    if (!*status) gaubfmaus::Profilflaechen(a, status);
    if (!*status && innen && g->eindeckungTransparent == 0) gaubfmaus::Futter(a, status);
    if (!*status) gaubfmaus::Deckumriss(a, 8, status);
    if (!*status) gaubfmaus::Oeffnung(a, status);
    if (*status) return 0;
    bool ok = GaubeFlaecheImDach(g, dach, 5, fl) == 1;
    if (g->fluegelAufgesetzt != 1) ok = ok && GaubeFlaecheImDach(g, dach, 6, fl) == 1 && GaubeFlaecheImDach(g, dach, 7, fl) == 1;
    g->flaecheImDach = ok ? 1 : 0;
    if (!ok) GaubenFlaecheFreigeben(&fl->flaechen[9]);
    else if (g->konstruktionsdicke > 1e-4 && innen) GaubenFlaecheUmkehrenBisDecke(g, dach, 9, 10, fl, status);
    if (!*status && g->wanddickeKopie > 0.5 && g->fluegelAufgesetzt == 1 && !dach->gen.holzModell1)
        GaubenSeitenwaendeFluegel(a.l, 11, 12, status);
    if (!*status && g->wanddicke > 0.5) gaubfmaus::Frontwand(a, status);
    if (!*status && g->anzahlFenster > 0 && g->mitFenstern == 1) GaubenFensterRechteckig(g, dach, 15, fl, status);
    return 0;
}
