// The round dormer: the front's top is a segmental arch and its roof the barrel the arch sweeps
// back until it meets the main roof. Rows: 0 and 1 the barrel halves, 2 and 3 their underside,
// 4 the outline on the main roof's covering, 5 the opening through the roof, 6 that opening from
// inside, 7 and 8 the side walls, 9 the front wall, 10 the outer trim, 12 and 13 strips under the
// ends of the underside arch, 14 on the windows.
#include <algorithm>
#include <cmath>
#include <vector>

#include "GaubeIntern.h"

namespace gaubrund {
using gaubgeo::Ebene;
using gaubgeo::P;
using gaubgeo::Treffen;
constexpr P kY{0, 100, 0};

struct XZ {
    double x, z;
};
// The right half of an arc from its right end up to the apex, and the left half mirrored.
struct Bogen {
    std::vector<XZ> t, m;
    int n = 0;  // segments
};

double Spannweite(const GAUBE* g) { return 2 * g->ueberstandLinks + g->breite; }

int Segmente(const GAUBE* g, int* n) {
    const double s = Spannweite(g), r0 = s / 2;
    if (g->stich > r0 + 1e-6) return 14;
    if (g->stich < 1e-6) return 15;
    const double f = g->stich > r0 - 1e-6 ? r0 - 0.0001 : g->stich;
    const double t = 2 * std::atan(2 * f / s);
    const double r = r0 / std::cos(dachgeo::kPi / 2 - t);
    double e = g->eindeckungsdicke < 2.0 ? g->eindeckungsdicke : 2.0;
    if (e < 0.01) e = 2.0;
    const int k = static_cast<int>(t / (4 * std::asin(std::sqrt(std::min(1.0, e / (2 * r))))) + 0.5);
    *n = std::clamp(k, 3, 9);
    return 0;
}

// The arc of radius R + d, clipped at distance c inside the span ends.
int Rechnen(const GAUBE* g, int segmente, double d, double c, Bogen* b) {
    const double s = Spannweite(g), r0 = s / 2;
    if (g->stich > r0 + 1e-6) return 14;
    if (g->stich < 1e-6) return 15;
    const double f = g->stich > r0 - 1e-6 ? r0 - 0.0001 : g->stich;
    const double t = 2 * std::atan(2 * f / s), a0 = dachgeo::kPi / 2 - t;
    const double xc = r0 - g->ueberstandLinks, zc = g->traufhoeheLinks - std::tan(a0) * r0;
    double rho = r0 / std::cos(a0) + d, a = a0;
    if (c > -1e-6) {
        if (a0 > 1e-6) {
            const double h = r0 - c;
            const double q = rho - 1e-6 <= h ? (rho - d) * (rho - d) : rho * rho;
            a = std::atan(std::sqrt(std::max(0.0, q - h * h)) / h);
        } else if (std::fabs(d) < 1e-6) {
            rho -= c;
        }
    }
    b->t.clear();
    b->t.push_back({xc + rho * std::cos(a), zc + rho * std::sin(a)});
    for (int k = 1; k <= segmente; ++k) {
        const double w = a0 + k * t / segmente;
        if (w > a + 1e-6) b->t.push_back({xc + rho * std::cos(w), zc + rho * std::sin(w)});
    }
    if (b->t.size() < 2) return 1;
    b->n = static_cast<int>(b->t.size()) - 1;
    b->m.resize(b->t.size());
    for (size_t j = 0; j < b->t.size(); ++j) b->m[j] = {g->breite - b->t[b->t.size() - 1 - j].x, b->t[b->t.size() - 1 - j].z};
    return 0;
}

struct Arbeit {
    GaubeLage l;
    int segmente = 3;
};

bool Zurueck(const Ebene& e, P p, P* aus) { return Treffen(p, p + kY, e, aus); }

void Tonne(Arbeit& a, int* status) {
    GAUBE* g = a.l.g;
    Bogen b0, b1;
    if ((*status = Rechnen(g, a.segmente, 0, 0, &b0)) != 0 ||
        (*status = Rechnen(g, a.segmente, g->eindeckungsdicke, 0, &b1)) != 0)
        return;
    const int n = std::min(b0.n, b1.n);
    for (int seite = 0; seite < 2; ++seite) {
        const std::vector<XZ>& innen = seite == 0 ? b0.m : b0.t;
        const std::vector<XZ>& aussen = seite == 0 ? b1.m : b1.t;
        std::vector<P> p, o;
        for (int i = 0; i <= n; ++i) p.push_back({innen[i].x, -g->ueberstand, innen[i].z});
        for (int i = n; i >= 0; --i) p.push_back({aussen[i].x, -g->ueberstand, aussen[i].z});
        if (g->ueberstandLinks < 0.1) {
            // The covering's arch cut back to the vertical through the end of the base arch.
            const size_t m = p.size();
            double x, z;
            if (seite == 1 && p[m - 2].x < p[0].x - 0.5 &&
                SchnittpunktZweierGeraden(p[m - 1].x, p[m - 1].z, p[m - 2].x, p[m - 2].z, p[0].x, 0, p[0].x, 1, &x, &z, 1e-9))
                p[m - 1] = {x, p[m - 1].y, z};
            if (seite == 0 && SchnittpunktZweierGeraden(p[n + 1].x, p[n + 1].z, p[n + 2].x, p[n + 2].z, p[n].x, 0, p[n].x, 1,
                                                        &x, &z, 1e-9))
                p[n + 1] = {x, p[n + 1].y, z};
        }
        for (const P& q : p) {
            P r;
            if (!Zurueck(a.l.w.eR0, q, &r)) {
                *status = 2;
                GaubenFlaecheFreigeben(&a.l.fl->flaechen[0]);
                GaubenFlaecheFreigeben(&a.l.fl->flaechen[1]);
                return;
            }
            o.push_back(r);
        }
        if (!GaubeZeileSetzen(a.l, seite, 11, 0, p.data(), o.data(), static_cast<int32_t>(p.size()), status)) return;
    }
}

void Untersicht(Arbeit& a, int* status) {
    GAUBE* g = a.l.g;
    Bogen b;
    if ((*status = Rechnen(g, a.segmente, -g->konstruktionsdicke, g->ueberstandLinks, &b)) != 0) return;
    const Ebene& e = a.l.w.eRminus;
    const int n = b.n;
    if (b.t[0].x < g->breite - g->wanddickeKopie - 1e-6) {
        P gr, gl;
        if (!Zurueck(e, {b.t[0].x, 0, b.t[0].z}, &gr) || !Zurueck(e, {b.m[n].x, 0, b.m[n].z}, &gl)) {
            *status = 1;
            return;
        }
        const P r[4] = {gr, {gr.x, g->wanddicke, gr.z}, {g->breite, g->wanddicke, gr.z + 0.5}, {g->breite, gr.y, gr.z + 0.5}};
        const P l[4] = {{gl.x, g->wanddicke, gl.z}, gl, {0, gl.y, gl.z + 0.5}, {0, g->wanddicke, gl.z + 0.5}};
        P ro[4], lo[4];
        GaubeGehoben(r, 4, 1.0, ro);
        GaubeGehoben(l, 4, 1.0, lo);
        if (!GaubeZeileSetzen(a.l, 13, 2, 0, r, ro, 4, status) || !GaubeZeileSetzen(a.l, 12, 2, 0, l, lo, 4, status)) return;
    }
    for (int seite = 0; seite < 2; ++seite) {
        const std::vector<XZ>& t = seite == 0 ? b.m : b.t;
        std::vector<P> p, o;
        for (int i = 0; i <= n; ++i) p.push_back({t[i].x, g->wanddicke, t[i].z});
        for (int i = n; i >= 0; --i) p.push_back({t[i].x, g->wanddicke, t[i].z + 2.0});
        for (const P& q : p) {
            P r;
            if (!Zurueck(e, q, &r)) {
                *status = 2;
                for (int k : {2, 3, 12, 13}) GaubenFlaecheFreigeben(&a.l.fl->flaechen[k]);
                return;
            }
            o.push_back(r);
        }
        if (!GaubeZeileSetzen(a.l, 2 + seite, 12, 0, p.data(), o.data(), static_cast<int32_t>(p.size()), status)) return;
    }
}

// The points an arch pierces the roof with, after the two front corners: the right half up to
// the apex, then the left half down (mirrored).
bool Durchstoss(const Bogen& b, double y, const Ebene& e, double breite, std::vector<P>* p) {
    std::vector<P> rechts;
    for (int i = 0; i <= b.n; ++i) {
        P q;
        if (!Zurueck(e, {b.t[i].x, y, b.t[i].z}, &q)) return false;
        rechts.push_back(q);
    }
    for (const P& q : rechts) p->push_back(q);
    for (int i = b.n - 1; i >= 0; --i) p->push_back({breite - rechts[i].x, rechts[i].y, rechts[i].z});
    return true;
}

void Umriss(Arbeit& a, int32_t r, int* status) {
    GAUBE* g = a.l.g;
    P p0;
    if (!gaubgeo::Fallen({0, 0, 0}, a.l.w.eR0, &p0)) {
        *status = 2;
        return;
    }
    Bogen b;
    if ((*status = Rechnen(g, a.segmente, 0, g->ueberstandLinks, &b)) != 0) return;
    if (b.t[0].z < g->dachHoehe + 1.0) {
        *status = 13;
        return;
    }
    const P p1{g->breite, 0, p0.z};
    std::vector<P> p{p0, p1}, o{gaubgeo::Heben(p0, a.l.w.eR), gaubgeo::Heben(p1, a.l.w.eR)};
    if (!Durchstoss(b, 0, a.l.w.eR0, g->breite, &p) || !Durchstoss(b, 0, a.l.w.eRplus, g->breite, &o)) {
        *status = 1;
        return;
    }
    for (size_t k = 2; k < p.size(); ++k)
        if (p[k].y < 1.0) {
            *status = 13;
            return;
        }
    GaubeZeileSetzen(a.l, r, 3, a.l.w.phi, p.data(), o.data(), static_cast<int32_t>(p.size()), status);
}

void Oeffnung(Arbeit& a, int* status) {
    GAUBE* g = a.l.g;
    Bogen b;
    if ((*status = Rechnen(g, a.segmente, -g->konstruktionsdicke, g->ueberstandLinks, &b)) != 0) return;
    const double w = g->wanddickeKopie, y2 = g->aufgesetzt == 1 ? g->wanddicke - 0.1 : 0;
    auto umriss = [&](const Ebene& e, double y, std::vector<P>* p) {
        P p0;
        if (!gaubgeo::Fallen({w, y, 0}, e, &p0)) return 12;
        p->push_back(p0);
        p->push_back({g->breite - w, y, p0.z});
        const bool extra = g->breite - w - 1e-6 > b.t[0].x;
        P x;
        if (extra) {
            if (!Zurueck(e, {g->breite - w, y, b.t[0].z}, &x)) return 1;
            p->push_back(x);
        }
        if (!Durchstoss(b, y, e, g->breite, p)) return 1;
        if (extra) p->push_back({g->breite - x.x, x.y, x.z});
        return 0;
    };
    std::vector<P> p, o;
    int s = umriss(a.l.w.eR0, 0, &p);
    if (s) {
        *status = s;
        return;
    }
    s = umriss(a.l.w.eRminus, y2, &o);
    if (s) {
        *status = s == 12 ? 2 : s;
        return;
    }
    GaubeZeileSetzen(a.l, 5, 10, a.l.w.phi, p.data(), o.data(), static_cast<int32_t>(p.size()), status);
}

void Seitenwaende(Arbeit& a, int* status) {
    GAUBE* g = a.l.g;
    Bogen ba, bb;
    if ((*status = Rechnen(g, a.segmente, 0, g->ueberstandLinks, &ba)) != 0 ||
        (*status = Rechnen(g, a.segmente, 0, g->ueberstandLinks + g->wanddickeKopie, &bb)) != 0)
        return;
    const double w = g->wanddickeKopie;
    auto wand = [&](double xa, double xi, XZ aussen, XZ innen, P* p, P* o) {
        aussen.z -= 0.5, innen.z -= 0.5;
        return gaubgeo::Fallen({xa, 0, 0}, a.l.w.eR0, &p[0]) && Zurueck(a.l.w.eR0, {aussen.x, 0, aussen.z}, &p[1]) &&
               gaubgeo::Fallen({xi, g->wanddicke, 0}, a.l.w.eRminus, &o[0]) &&
               Zurueck(a.l.w.eRminus, {innen.x, g->wanddicke, innen.z}, &o[1]) &&
               ((p[2] = {aussen.x, 0, aussen.z}), (o[2] = {innen.x, g->wanddicke, innen.z}), true);
    };
    P p[3], o[3];
    if (!wand(0, w, ba.m[ba.n], bb.m[bb.n], p, o)) {
        *status = 12;
        return;
    }
    if (!GaubeZeileSetzen(a.l, 7, 6, 90.0, p, o, 3, status)) return;
    if (!wand(g->breite, g->breite - w, ba.t[0], bb.t[0], p, o)) {
        *status = 12;
        return;
    }
    const P pr[3] = {p[2], p[1], p[0]}, orr[3] = {o[2], o[1], o[0]};
    GaubeZeileSetzen(a.l, 8, 6, 90.0, pr, orr, 3, status);
}

void Frontwand(Arbeit& a, int* status) {
    GAUBE* g = a.l.g;
    Bogen b;
    if ((*status = Rechnen(g, a.segmente, 0, g->ueberstandLinks, &b)) != 0) return;
    const int n = b.n;
    P l0{0, 0, 0}, r0{g->breite, 0, 0};
    if (g->aufgesetzt == 1 && (!gaubgeo::Fallen(l0, a.l.w.eR0, &l0) || !gaubgeo::Fallen(r0, a.l.w.eR0, &r0))) {
        *status = 12;
        return;
    }
    std::vector<P> aussen{l0, r0};
    for (int i = 0; i <= n; ++i) aussen.push_back({b.t[i].x, 0, b.t[i].z});
    for (int i = 1; i <= n; ++i) aussen.push_back({b.m[i].x, 0, b.m[i].z});
    std::vector<P> innen = aussen;
    for (P& q : innen) q.y = g->wanddicke;
    const double w = g->wanddickeKopie, xs = g->breite - w;
    innen[0] = {w, g->wanddicke, 0};
    innen[1] = {xs, g->wanddicke, 0};
    if (g->aufgesetzt == 1 && (!gaubgeo::Fallen(innen[0], a.l.w.eRminus, &innen[0]) ||
                               !gaubgeo::Fallen(innen[1], a.l.w.eRminus, &innen[1]))) {
        *status = 12;
        return;
    }
    // The inner arch stops at the inner face of the wall: points beyond it move onto the crossing.
    for (int k = 0; k < n; ++k) {
        double x, z;
        if (!SchnittpunktZweierGeraden(b.t[k].x, b.t[k].z, b.t[k + 1].x, b.t[k + 1].z, xs, 0, xs, 1, &x, &z, 1e-9) ||
            !IstPunktAufStrecke(x, z, b.t[k].x, b.t[k].z, b.t[k + 1].x, b.t[k + 1].z, 0.001))
            continue;
        for (int i = 0; i <= n; ++i)
            if (x <= b.t[i].x + (k + 2) * 0.1) innen[2 + i] = {x - 0.001 * i, g->wanddicke, z};
        for (int i = 1; i <= n; ++i) {
            const P& q = innen[2 + n - i];
            innen[2 + n + i] = {g->breite - q.x, q.y, q.z};
        }
        break;
    }
    GaubeZeileSetzen(a.l, 9, 7, 90.0, innen.data(), aussen.data(), static_cast<int32_t>(innen.size()), status);
}

void Blende(Arbeit& a, int* status) {
    GAUBE* g = a.l.g;
    Bogen bi, ba;
    int s = Rechnen(g, a.segmente, -g->konstruktionsdicke, 0, &bi);
    if (!s) s = Rechnen(g, a.segmente, 0, 0, &ba);
    if (s) {
        *status = s;
        return;
    }
    const double e = g->ueberstand < 0.05 ? 1.0 : g->ueberstand;
    std::vector<XZ> z;
    for (int i = 0; i < bi.n; ++i) z.push_back(bi.t[i]);
    for (int i = 0; i <= bi.n; ++i) z.push_back(bi.m[i]);
    for (int i = ba.n; i >= 1; --i) z.push_back(ba.m[i]);
    for (int i = ba.n; i >= 0; --i) z.push_back(ba.t[i]);
    std::vector<P> p, o;
    for (const XZ& q : z) p.push_back({q.x, -e, q.z}), o.push_back({q.x, 0, q.z});
    GaubeZeileSetzen(a.l, 10, 17, 0, p.data(), o.data(), static_cast<int32_t>(p.size()), status);
}

// The arch's height above the first window's edge, inside the roof construction.
double Fensterhoehe(const GAUBE* g) {
    const int32_t n = g->anzahlFenster;
    const double x0 = n >= 2 ? (g->breite - n * g->fensterBreite) / (n + 1) : (g->breite - g->fensterBreite) / 2;
    int segmente = 3;
    Bogen b;
    const double kR = g->dach ? g->dach->gen.konstruktionsdicke : 0;
    if (Segmente(g, &segmente) == 0 && Rechnen(g, segmente, -kR - 5.0, g->ueberstandLinks + x0, &b) == 0) return b.t[0].z;
    return 2 * g->stich / 3 + g->traufhoeheLinks;
}
}  // namespace gaubrund

void RundgaubeVorgaben(GAUBE* g, int*) {
    GaubeGrundwerte(g, kGaubeRund, "Rundgaube");
    g->neigung = 25.0;
    g->hoehe = 225.0;
    g->breiteOben = 0;
    g->ueberstandLinks = g->ueberstandRechts = 20.0;
    g->neigungLinks = g->neigungRechts = 30.0;
    g->traufhoeheLinks = g->traufhoeheRechts = 225.0;
    g->stich = 100.0;
    g->ueberstand = 20.0;
    g->anzahlFenster = 2;
    g->mitAussenblende = 0;
    GaubenStandardLesen(g);
    g->traufhoehe = GaubenTraufhoeheBerechnen(g);
}

int RundgaubeFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status) {
    const double r0 = gaubrund::Spannweite(g) / 2;
    if (g->stich > r0 + 1e-6) {
        *status = 14;
        return 0;
    }
    if (std::fabs(g->stich - r0) < 1e-6) g->stich = r0;
    gaubrund::Arbeit a;
    if ((*status = gaubrund::Segmente(g, &a.segmente)) != 0) return 0;
    g->flaecheImDach = 0;
    if (!GaubeLageLesen(g, dach, fl, "gaubrund", &a.l, status)) return 0;
    if (g->nurUmriss == 1) {
        if (!GaubenFaecherAnlegen(fl, 1, status)) return 0;
        gaubrund::Umriss(a, 0, status);
        if (!*status && GaubeFlaecheImDach(g, dach, 0, fl) == 1) g->flaecheImDach = 1;
        return 0;
    }
    if (dach->gen.mansardZustand == 2) {
        GaubeMeldung("Fehler!", "gaubrund", 200);
        *status = 1;
        return 0;
    }
    if (!GaubenFaecherAnlegen(fl, g->anzahlFenster + 15, status)) return 0;
    const bool innen = a.l.w.kR > 1e-4 && !a.l.w.transparent;
    gaubrund::Tonne(a, status);
    if (!*status && innen && g->eindeckungTransparent == 0) gaubrund::Untersicht(a, status);
    if (!*status) gaubrund::Umriss(a, 4, status);
    if (!*status) gaubrund::Oeffnung(a, status);
    if (*status) return 0;
    if (GaubeFlaecheImDach(g, dach, 5, fl) == 1) g->flaecheImDach = 1;
    if (g->konstruktionsdicke > 1e-4 && innen) GaubenFlaecheUmkehren(g, dach, 5, 6, fl, status);
    if (!*status && g->wanddickeKopie > 0.5) gaubrund::Seitenwaende(a, status);
    if (!*status && g->wanddicke > 0.5) gaubrund::Frontwand(a, status);
    if (!*status && g->mitAussenblende == 1 && g->konstruktionsdicke >= 0.5) gaubrund::Blende(a, status);
    if (!*status && g->anzahlFenster > 0 && g->mitFenstern == 1)
        GaubenFensterRechteckig(g, dach, 14, fl, status, gaubrund::Fensterhoehe);
    return 0;
}
