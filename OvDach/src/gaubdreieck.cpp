// The triangular dormer: no side walls, two roof faces rising from the main roof to a level
// ridge that runs up the slope until it pierces the main roof, a triangular gable in front with
// at most one triangular window. Rows: 0 and 1 the roof faces, 2 and 3 their undersides, 4 the
// cut in the main roof's covering, 5 the opening through the roof, 6 that opening from inside,
// 7 and 8 the gable, 9 the window.
#include <cmath>

#include "GaubeIntern.h"

namespace gaubdreieck {
using gaubgeo::Ebene;
using gaubgeo::P;
using gaubgeo::Treffen;
constexpr P kY{0, 100, 0};

struct Teile {
    GaubeLage l;
    Ebene unten, linksUnten, rechtsUnten;  // the underside planes
    P uL, uR;                              // up the left plane, down the right plane
    double heben = 2.0;
};

// Left eave corner, front ridge point and where the ridge meets the roof.
bool Grat(const Teile& t, P* a, P* b, P* c) {
    *a = gaubgeo::Pkt(t.l.fl->linksPunkt);
    return Treffen(*a, *a + t.uL, t.l.eQ, b) && Treffen(*b, *b + kY, t.l.w.eR0, c);
}

void Dachflaechen(Teile& t, int* status) {
    GAUBE* g = t.l.g;
    P a, b, c, a2;
    if (!Grat(t, &a, &b, &c) || !Treffen(c, a, gaubgeo::Senkrecht(-g->ueberstand), &a2)) {
        *status = 2;
        return;
    }
    b.y -= g->ueberstand;
    if (std::fabs(b.y - c.y) < 0.001 || c.y < b.y) {
        *status = 13;
        return;
    }
    b.y -= std::cos(gaubgeo::Bogen(g->neigung)) * (b.z - a2.z);
    const P f0[3] = {b, c, a2}, f1[3] = {c, b, {2 * b.x - a2.x, a2.y, a2.z}};
    P o0[3], o1[3];
    GaubeGehoben(f0, 3, g->eindeckungsdicke, o0);
    GaubeGehoben(f1, 3, g->eindeckungsdicke, o1);
    if (g->dachflaeche >= 0 && std::fabs(std::cos(gaubgeo::Bogen(t.l.w.phi))) > 0.001) {
        const Ebene& e = t.l.w.eR0;
        if (!Treffen(o0[0], o0[1], e, &o0[1]) || !Treffen(o0[0], o0[2], e, &o0[2]) || !Treffen(o1[1], o1[0], e, &o1[0]) ||
            !Treffen(o1[1], o1[2], e, &o1[2])) {
            *status = 2;
            return;
        }
    }
    if (!GaubeZeileSetzen(t.l, 0, 1, g->neigungLinks, f0, o0, 3, status)) return;
    GaubeZeileSetzen(t.l, 1, 1, g->neigungRechts, f1, o1, 3, status);
}

// The ridge of the underside at the front and the three points where it meets the lower roof.
bool UntenGrat(const Teile& t, P* bu) {
    const P a = t.linksUnten.p;
    return Treffen(a, a + t.uL, t.rechtsUnten, bu);
}

void Untersicht(Teile& t, int* status) {
    GAUBE* g = t.l.g;
    P bu, e, d;
    if (!UntenGrat(t, &bu)) {
        *status = 2;
        return;
    }
    bu.y = 0;
    if (!Treffen(bu, bu + t.uL, t.unten, &e) || !Treffen(bu, bu + kY, t.unten, &d)) {
        *status = 2;
        return;
    }
    if (std::fabs(bu.y - d.y) < 0.001 || d.y < bu.y) {
        *status = 13;
        return;
    }
    const P f2[3] = {bu, d, e}, f3[3] = {d, bu, {2 * bu.x - e.x, e.y, e.z}};
    P o2[3], o3[3];
    GaubeGehoben(f2, 3, t.heben, o2);
    GaubeGehoben(f3, 3, t.heben, o3);
    if (g->dachflaeche >= 0 && std::fabs(std::cos(gaubgeo::Bogen(t.l.w.phi))) > 0.001) {
        const Ebene h = gaubgeo::Heben(t.unten, t.heben);
        if (!Treffen(o2[0], o2[1], h, &o2[1]) || !Treffen(o2[0], o2[2], h, &o2[2]) || !Treffen(o3[1], o3[0], h, &o3[0]) ||
            !Treffen(o3[1], o3[2], h, &o3[2])) {
            *status = 2;
            return;
        }
    }
    if (!GaubeZeileSetzen(t.l, 2, 2, g->neigungLinks, f2, o2, 3, status)) return;
    GaubeZeileSetzen(t.l, 3, 2, g->neigungRechts, f3, o3, 3, status);
}

// The cut at the front line: where the lines from the eave corners to the ridge end cross y = 0.
bool Vorne(const Teile& t, P* a2, P* e2, P* c) {
    P a, b;
    const P e = gaubgeo::Pkt(t.l.fl->rechtsPunkt);
    const Ebene vorn = gaubgeo::Senkrecht(0);
    return Grat(t, &a, &b, c) && Treffen(a, *c, vorn, a2) && Treffen(e, *c, vorn, e2);
}

void Deckenschnitt(Teile& t, int* status) {
    P a2, e2, c;
    if (!Vorne(t, &a2, &e2, &c)) {
        *status = 2;
        return;
    }
    const P p[3] = {a2, e2, c};
    P o[3];
    GaubeGehoben(p, 3, t.l.w.eR, o);
    GaubeZeileSetzen(t.l, 4, 3, t.l.w.phi, p, o, 3, status);
}

void Oeffnung(Teile& t, int* status) {
    GAUBE* g = t.l.g;
    P a2, e2, c, bu, eu, fu, du;
    if (!Vorne(t, &a2, &e2, &c) || !UntenGrat(t, &bu)) {
        *status = 2;
        return;
    }
    if (!Treffen(bu, bu + t.uL, t.unten, &eu) || !Treffen(bu, bu + t.uR, t.unten, &fu) ||
        !Treffen(bu, bu + kY, t.unten, &du)) {
        *status = 12;
        return;
    }
    const Ebene schnitt = gaubgeo::Senkrecht(g->aufgesetzt == 1 ? g->wanddicke - 0.1 : 0);
    P eu2, fu2;
    if (!Treffen(eu, du, schnitt, &eu2) || !Treffen(fu, du, schnitt, &fu2)) {
        *status = 2;
        return;
    }
    const P p[3] = {a2, e2, c}, o[3] = {eu2, fu2, du};
    GaubeZeileSetzen(t.l, 5, 10, t.l.w.phi, p, o, 3, status);
}

// One outline of the gable: bases, the side tops on the two planes and the apex.
bool GiebelUmriss(const Teile& t, P p1, P p2, const Ebene& boden, P* q1, P* q2, P* top, int* status) {
    GAUBE* g = t.l.g;
    if (g->aufgesetzt == 1 && (!gaubgeo::Fallen(p1, boden, &p1) || !gaubgeo::Fallen(p2, boden, &p2))) {
        *status = 12;
        return false;
    }
    if (!Treffen(p1, {p1.x, p1.y, p1.z + 100}, t.l.eL, q1) || !Treffen(p2, {p2.x, p2.y, p1.z + 100}, t.l.eQ, q2)) {
        *status = 12;
        return false;
    }
    if (q1->z - 1e-6 < p1.z) q1->z = q2->z = p1.z + 0.1;
    if (!Treffen(*q2, *q2 + t.uR, t.l.eL, top)) {
        *status = 2;
        return false;
    }
    return true;
}

void Giebel(Teile& t, int* status) {
    GAUBE* g = t.l.g;
    P p1{0, 0, 0}, p2{g->breite, 0, 0}, r1{g->wanddickeKopie, g->wanddicke, 0};
    P r2{g->breite - g->wanddickeKopie, g->wanddicke, 0};
    if (g->aufgesetzt == 1 && (!gaubgeo::Fallen(p1, t.l.w.eR0, &p1) || !gaubgeo::Fallen(p2, t.l.w.eR0, &p2) ||
                               !gaubgeo::Fallen(r1, t.unten, &r1) || !gaubgeo::Fallen(r2, t.unten, &r2))) {
        *status = 12;
        return;
    }
    P q1, q2, top, r1t, r2t, top2;
    if (!GiebelUmriss(t, p1, p2, t.l.w.eR0, &q1, &q2, &top, status) ||
        !GiebelUmriss(t, r1, r2, t.unten, &r1t, &r2t, &top2, status))
        return;
    const P a[5] = {p2, p1, q1, top, q2};
    P ao[5];
    for (int k = 0; k < 5; ++k) ao[k] = a[k] + P{0, 1.0, 0};
    if (!GaubeZeileSetzen(t.l, 7, 8, 90.0, a, ao, 5, status)) return;
    const P b[5] = {r1, r2, r2t, top2, r1t}, bo[5] = {p1, p2, q2, top, q1};
    GaubeZeileSetzen(t.l, 8, 7, 90.0, b, bo, 5, status);
}

void Fenster(Teile& t, int* status) {
    GAUBE* g = t.l.g;
    const int32_t n = g->anzahlFenster;
    if ((n + 1) * 6 + n * g->fensterBreite + 2 * g->wanddickeKopie > g->breite + 1e-6) {
        *status = 4;
        return;
    }
    if (g->bruestungshoehe < g->dachHoehe - 1e-6) {
        *status = 5;
        return;
    }
    g->anzahlFenster = 1;
    const double x0 = (g->breite - g->fensterBreite) / 2;
    g->wandObenVorne = x0;
    g->wandObenHinten = 0;
    g->fensterHoehe = std::tan(gaubgeo::Bogen(g->neigungLinks)) * g->fensterBreite / 2;
    const double zb = g->bruestungshoehe - g->bruestungVersatz;
    const P p[3] = {{x0 + g->fensterBreite / 2, 0, g->bruestungshoehe + g->fensterHoehe},
                    {x0 + g->fensterBreite, 0, zb},
                    {x0, 0, zb}};
    P o[3];
    for (int k = 0; k < 3; ++k) o[k] = {p[k].x, g->wanddicke, p[k].z};
    GaubeZeileSetzen(t.l, 9, 9, 90.0, p, o, 3, status);
}
}  // namespace gaubdreieck

void DreieckgaubeVorgaben(GAUBE* g, int*) {
    GaubeGrundwerte(g, kGaubeDreieck, "Dreieckgaube");
    g->breiteOben = 0;
    g->ueberstandLinks = g->ueberstandRechts = 0;
    g->neigungLinks = g->neigungRechts = 50.0;
    g->traufhoeheLinks = g->traufhoeheRechts = 225.0;
    g->neigung = 90.0;
    g->hoehe = 225.0;
    g->ueberstand = 20.0;
    g->anzahlFenster = 1;
    GaubenStandardLesen(g);
    g->traufhoehe = GaubenTraufhoeheBerechnen(g);
}

int DreieckgaubeFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status) {
    using gaubgeo::P;
    g->flaecheImDach = 0;
    g->hoehe = std::tan(gaubgeo::Bogen(g->neigungLinks)) * g->breite / 2 + g->dachHoehe;
    g->ueberstandLinks = g->ueberstandRechts = g->fluegelbreite = g->breiteOben = 0;
    gaubdreieck::Teile t;
    if (!GaubeLageLesen(g, dach, fl, "gaubdreieck", &t.l, status)) return 0;
    P lp = gaubgeo::Pkt(fl->linksPunkt), rp = gaubgeo::Pkt(fl->rechtsPunkt);
    if (!gaubgeo::Fallen(lp, t.l.w.eR0, &lp)) {
        *status = 2;
        return 0;
    }
    rp.y = lp.y;
    if (!gaubgeo::Fallen(rp, t.l.w.eR0, &rp)) {
        *status = 2;
        return 0;
    }
    fl->linksPunkt[0] = lp.x, fl->linksPunkt[1] = lp.y, fl->linksPunkt[2] = lp.z;
    fl->rechtsPunkt[0] = rp.x, fl->rechtsPunkt[1] = rp.y, fl->rechtsPunkt[2] = rp.z;
    t.l.eL.p = lp;
    t.l.eQ.p = rp;
    const P nL = t.l.eL.n, nR = t.l.eQ.n;
    t.uL = {nL.z, 0, -nL.x};
    t.uR = {nR.z, 0, -nR.x};
    if (g->nurUmriss == 1) {
        if (!GaubenFaecherAnlegen(fl, 2, status)) return 0;
        gaubdreieck::Dachflaechen(t, status);
        if (!*status && GaubeFlaecheImDach(g, dach, 0, fl) == 1 && GaubeFlaecheImDach(g, dach, 1, fl) == 1)
            g->flaecheImDach = 1;
        return 0;
    }
    if (!GaubeRechnungZulassen(dach, g->neigungLinks, "gaubdreieck", status)) return 0;
    if (!GaubenFaecherAnlegen(fl, g->anzahlFenster + 10, status)) return 0;
    t.unten = t.l.w.eRminus;
    t.linksUnten = gaubgeo::Heben(t.l.eL, -g->konstruktionsdicke / std::cos(gaubgeo::Bogen(g->neigungLinks)));
    t.rechtsUnten = gaubgeo::Heben(t.l.eQ, -g->konstruktionsdicke / std::cos(gaubgeo::Bogen(g->neigungRechts)));
    t.heben = t.l.w.kR < 2.0 ? 0.01 : 2.0;
    const bool innen = t.l.w.kR > 1e-4 && !t.l.w.transparent;
    gaubdreieck::Dachflaechen(t, status);
    if (!*status && innen && g->eindeckungTransparent == 0) gaubdreieck::Untersicht(t, status);
    if (!*status) gaubdreieck::Deckenschnitt(t, status);
    if (!*status) gaubdreieck::Oeffnung(t, status);
    if (*status) return 0;
    if (GaubeFlaecheImDach(g, dach, 5, fl) == 1) {
        g->flaecheImDach = 1;
        if (g->konstruktionsdicke > 1e-4 && innen) GaubenFlaecheUmkehren(g, dach, 5, 6, fl, status);
    } else {
        GaubenFlaecheFreigeben(&fl->flaechen[5]);
    }
    if (!*status && g->wanddicke > 0.5) gaubdreieck::Giebel(t, status);
    if (!*status && g->anzahlFenster > 0 && g->mitFenstern == 1) gaubdreieck::Fenster(t, status);
    return 0;
}
