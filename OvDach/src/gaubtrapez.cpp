// The trapezoid dormer: a middle roof face at its own pitch, narrower at the back, and two
// triangular wings falling sideways from its front corners to the main roof. Set-on wings get
// side walls and one lining; otherwise the wings are lined and the openings follow them. Rows:
// 0 the middle face, 1 and 2 the wings, 3 to 5 the linings, 6 the cut in the covering, 7 the
// opening through the construction, 8 that opening from inside, 9 and 10 the side walls, 12 the
// front wall, 13 on the windows.
#include <cmath>

#include "GaubeIntern.h"

namespace gaubtrapez {
using gaubgeo::Ebene;
using gaubgeo::P;
using gaubgeo::Treffen;

bool Schraeg(const GaubeLage& l) {
    return l.g->dachflaeche >= 0 && std::fabs(std::cos(gaubgeo::Bogen(l.w.phi))) > 0.001;
}
P Links(const GAUBE* g) { return {-std::cos(gaubgeo::Bogen(g->neigungLinks)), 0, -std::sin(gaubgeo::Bogen(g->neigungLinks))}; }
P Rechts(const GAUBE* g) { return {std::cos(gaubgeo::Bogen(g->neigungRechts)), 0, -std::sin(gaubgeo::Bogen(g->neigungRechts))}; }

void Dachflaechen(GaubeLage& l, int* status) {
    GAUBE* g = l.g;
    for (double w : {g->neigungLinks, g->neigungRechts})
        if (w < 0.001 || w > 89.999) {
            *status = 7;
            return;
        }
    if (std::fabs(l.ca) < 1e-5) {
        *status = 2;
        return;
    }
    const double zf = std::tan(gaubgeo::Bogen(g->neigung)) * g->ueberstand + g->traufhoehe;
    P p0{0, 0, zf}, p1{g->breite, 0, zf}, p3;
    if (!Treffen(p0, p0 + l.uG, l.w.eR0, &p3)) {
        *status = 2;
        return;
    }
    if (g->dachHoehe > g->hoehe + 20) {
        *status = 3;
        return;
    }
    P p2 = p3 + (p1 - p0);
    if (std::fabs(g->breite - g->breiteOben) > 0.01) {
        p2.x -= (g->breite - g->breiteOben) / 2;
        p3.x += (g->breite - g->breiteOben) / 2;
    }
    const P dr = gaubgeo::Einheit(p2 - p1), dl = gaubgeo::Einheit(p3 - p0);
    GAUBE_Flaechen* fl = l.fl;
    fl->arbeit[0] = dl.x, fl->arbeit[1] = dl.y, fl->arbeit[2] = dl.z;
    fl->arbeit[3] = dr.x, fl->arbeit[4] = dr.y, fl->arbeit[5] = dr.z;
    const double o = std::fabs(dl.y) <= 1e-6 ? 1e-6 : 1 / dl.y;
    p0 = p0 - dl * (g->ueberstand * o);
    p1 = p1 - dr * (g->ueberstand * o);
    P m[4] = {p0, p1, p2, p3}, mo[4];
    GaubeGehoben(m, 4, g->eindeckungsdicke, mo);
    if (Schraeg(l) && !GaubeHintenEinpassen(mo, l.w.eR0)) {
        *status = 2;
        return;
    }
    if (!GaubeZeileSetzen(l, 0, 1, g->neigung, m, mo, 4, status)) return;
    P wl, wr;
    if (!Treffen(p0, p0 + Links(g), l.w.eR0, &wl) || !Treffen(p1, p1 + Rechts(g), l.w.eR0, &wr)) {
        *status = 7;
        return;
    }
    fl->linksPunkt[0] = wl.x, fl->linksPunkt[1] = wl.y, fl->linksPunkt[2] = wl.z;
    fl->rechtsPunkt[0] = wr.x, fl->rechtsPunkt[1] = wr.y, fl->rechtsPunkt[2] = wr.z;
    l.eL.p = wl;
    l.eQ.p = wr;
    l.eLminus = gaubgeo::Heben(l.eL, -g->konstruktionsdicke / std::cos(gaubgeo::Bogen(g->neigungLinks)));
    l.eQminus = gaubgeo::Heben(l.eQ, -g->konstruktionsdicke / std::cos(gaubgeo::Bogen(g->neigungRechts)));
    const P a[3] = {p0, p3, wl}, b[3] = {wr, p2, p1};
    P ao[3], bo[3];
    GaubeGehoben(a, 3, g->eindeckungsdicke, ao);
    GaubeGehoben(b, 3, g->eindeckungsdicke, bo);
    if (!GaubeZeileSetzen(l, 1, 1, g->neigungLinks, a, ao, 3, status)) return;
    fl->flaechen[1].sichtbar = 0;
    if (!GaubeZeileSetzen(l, 2, 1, g->neigungRechts, b, bo, 3, status)) return;
    fl->flaechen[2].sichtbar = 0;
}

void Futter(GaubeLage& l, int* status) {
    GAUBE* g = l.g;
    if (g->fluegelAufgesetzt == 1) {
        GaubenUntersichtFluegelAufgesetzt(g, l.dach, 3, l.fl, status);
        return;
    }
    for (double w : {g->neigungLinks, g->neigungRechts})
        if (w < 0.001 || w > 89.999) {
            *status = 7;
            return;
        }
    if (std::fabs(l.ca) < 1e-5) {
        *status = 2;
        return;
    }
    const P dl = GaubeRichtungLinks(l.fl), dr = GaubeRichtungRechts(l.fl);
    const double zu = std::tan(gaubgeo::Bogen(g->neigung)) * (g->ueberstand + g->wanddicke) + g->traufhoehe -
                      g->konstruktionsdicke / l.ca;
    const P s{0, g->wanddicke, zu};
    P u1, u2, v1, v2, ml, mr;
    if (!Treffen(s, s + P{100, 0, 0}, l.eLminus, &u1) || !Treffen(u1, u1 + P{100, 0, 0}, l.eQminus, &u2)) {
        *status = 2;
        return;
    }
    if (u1.x + 0.001 > u2.x) {
        *status = 7;
        return;
    }
    if (!Treffen(u1, u1 + dl, l.w.eRminus, &v1) || !Treffen(u2, u2 + dr, l.w.eRminus, &v2)) {
        *status = 2;
        return;
    }
    if (!Treffen(u1, u1 + Links(g), l.w.eRminus, &ml) || !Treffen(u2, u2 + Rechts(g), l.w.eRminus, &mr)) {
        *status = 7;
        return;
    }
    const P m[4] = {u1, u2, v2, v1}, a[3] = {u1, v1, ml}, b[3] = {mr, v2, u2};
    P mo[4], ao[3], bo[3];
    GaubeGehoben(m, 4, 2.0, mo);
    GaubeGehoben(a, 3, 2.0, ao);
    GaubeGehoben(b, 3, 2.0, bo);
    if (!GaubeZeileSetzen(l, 3, 2, g->neigung, m, mo, 4, status) ||
        !GaubeZeileSetzen(l, 4, 2, g->neigungLinks, a, ao, 3, status))
        return;
    GaubeZeileSetzen(l, 5, 2, g->neigungRechts, b, bo, 3, status);
}

// Cuts the front edge (points 0 and 1) back to the plane y along the side edges.
bool VorneSchneiden(P* p, double y) {
    const Ebene e = gaubgeo::Senkrecht(y);
    return Treffen(p[0], p[3], e, &p[0]) && Treffen(p[1], p[2], e, &p[1]);
}

void Deckenoeffnung(GaubeLage& l, int* status) {
    GAUBE* g = l.g;
    if (std::fabs(l.ca) < 1e-5) {
        *status = 2;
        return;
    }
    const GAUBE_Flaeche* f = l.fl->flaechen;
    P p[4] = {f[1].punkte[2], f[2].punkte[0], f[0].punkte[2], f[0].punkte[3]}, o[4];
    if (!VorneSchneiden(p, 0)) {
        *status = 2;
        return;
    }
    GaubeGehoben(p, 4, l.w.eR, o);
    if (g->dachflaeche >= 0 && !GaubeHintenEinpassen(o, gaubgeo::Heben(l.eG, g->eindeckungsdicke))) {
        *status = 2;
        return;
    }
    GaubeZeileSetzen(l, 6, 3, l.w.phi, p, o, 4, status);
}

// Both outlines cut at the ceiling when the opening reaches above it.
bool Decke(GaubeLage& l, P* p, P* o, bool* geschnitten) {
    GAUBE* g = l.g;
    *geschnitten = false;
    if (g->oeffnungBisDecke != 1) return true;
    const double hd = GaubenGeschosshoehe(l.dach, g);
    if (!(hd > g->dachHoehe + 1 && o[2].z > hd + 1)) return true;
    *geschnitten = true;
    const Ebene e = gaubgeo::Waagrecht(hd);
    return GaubeHintenEinpassen(p, e) && GaubeHintenEinpassen(o, e);
}

void Konstruktionsoeffnung(GaubeLage& l, int* status) {
    GAUBE* g = l.g;
    const GAUBE_Flaeche* f = l.fl->flaechen;
    if (f[1].anzahl <= 0) return;
    P p[4], o[4];
    bool geschnitten = false;
    if (g->fluegelAufgesetzt == 1) {
        const GAUBE_Flaeche* basis = f[3].anzahl > 0 ? &f[3] : (f[0].anzahl > 0 ? &f[0] : nullptr);
        if (!basis) {
            GaubenFlaecheFreigeben(&l.fl->flaechen[7]);
            return;
        }
        for (int k = 0; k < 4; ++k) o[k] = basis->punkte[k];
        if (!gaubgeo::Fallen(o[0], l.w.eRminus, &o[0]) || !gaubgeo::Fallen(o[1], l.w.eRminus, &o[1])) {
            *status = 2;
            return;
        }
        GaubeGehoben(o, 4, l.w.eR0.p.z - l.w.eRminus.p.z, p);
        if (!Decke(l, p, o, &geschnitten) || (!geschnitten && !GaubeHintenEinpassen(p, l.eG)) ||
            (g->aufgesetzt == 1 && (!VorneSchneiden(p, 0) || !VorneSchneiden(o, g->wanddicke)))) {
            *status = 2;
            return;
        }
    } else {
        const P q[4] = {f[1].punkte[2], f[2].punkte[0], f[0].punkte[2], f[0].punkte[3]};
        for (int k = 0; k < 4; ++k) p[k] = q[k];
        if (f[4].anzahl > 0) {
            const P u[4] = {f[4].punkte[2], f[5].punkte[0], f[3].punkte[2], f[3].punkte[3]};
            for (int k = 0; k < 4; ++k) o[k] = u[k];
        } else {
            GaubeGehoben(p, 4, -1.0, o);
        }
        if (!Decke(l, p, o, &geschnitten)) {
            *status = 2;
            return;
        }
    }
    GaubeZeileSetzen(l, 7, 10, l.w.phi, p, o, 4, status);
}

void Frontwand(GaubeLage& l, int* status) {
    GAUBE* g = l.g;
    if (std::fabs(l.ca) < 1e-5) {
        *status = 2;
        return;
    }
    const P dl = GaubeRichtungLinks(l.fl), dr = GaubeRichtungRechts(l.fl);
    const double gy = std::fabs(dl.y) <= 1e-6 ? l.ca : 1 / dl.y;
    // One outline: tops on the dormer roof, wing ends on the roof plane, bases below them.
    auto umriss = [&](P tl, P tr, const Ebene& dach, P* o) {
        P hl, hr;
        if (!Treffen(tl, tl + Links(g), dach, &hl) || !Treffen(tr, tr + Rechts(g), dach, &hr)) return false;
        P bl{hl.x, hl.y, 0}, br{hr.x, hr.y, 0};
        if (g->aufgesetzt == 1 && (!gaubgeo::Fallen(bl, dach, &bl) || !gaubgeo::Fallen(br, dach, &br))) return false;
        if (bl.z > hl.z - 0.01) hl.z += 0.5;
        if (br.z > hr.z - 0.01) hr.z += 0.5;
        o[0] = bl, o[1] = br, o[2] = hr, o[3] = tr, o[4] = tl, o[5] = hl;
        return true;
    };
    P tl, tr;
    if (!gaubgeo::Fallen({0, 0, 0}, l.eG, &tl) || !gaubgeo::Fallen({g->breite, 0, 0}, l.eG, &tr)) {
        *status = 2;
        return;
    }
    P aussen[6], innen[6];
    if (!umriss(tl, tr, l.w.eR0, aussen) ||
        !umriss(tl + dl * (g->wanddicke * gy), tr + dr * (g->wanddicke * gy), l.w.eRminus, innen)) {
        *status = 2;
        return;
    }
    GaubeZeileSetzen(l, 12, 7, 90.0, innen, aussen, 6, status);
}
}  // namespace gaubtrapez

void TrapezgaubeVorgaben(GAUBE* g, int*) {
    GaubeGrundwerte(g, kGaubeTrapez, "Trapezgaube");
    g->neigung = 25.0;
    g->hoehe = 225.0;
    g->breiteOben = 200.0;
    g->neigungLinks = g->neigungRechts = 60.0;
    g->ueberstand = 20.0;
    g->ueberstandLinks = g->ueberstandRechts = 0;
    g->traufhoeheLinks = g->traufhoeheRechts = 0;
    g->fluegelAufgesetzt = 1;
    g->anzahlFenster = 2;
    GaubenStandardLesen(g);
    g->traufhoehe = GaubenTraufhoeheBerechnen(g);
}

int TrapezgaubeFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status) {
    g->flaecheImDach = 0;
    g->ueberstandLinks = g->ueberstandRechts = g->fluegelbreite = 0;
    GaubeLage l;
    if (!GaubeLageLesen(g, dach, fl, "gaubtrapez", &l, status)) return 0;
    if (g->nurUmriss == 1) {
        if (!GaubenFaecherAnlegen(fl, 4, status)) return 0;
        gaubtrapez::Dachflaechen(l, status);
        if (!*status && GaubeFlaecheImDach(g, dach, 1, fl) == 1 && GaubeFlaecheImDach(g, dach, 2, fl) == 1)
            g->flaecheImDach = 1;
        return 0;
    }
    if (!GaubeRechnungZulassen(dach, g->neigung, "gaubtrapez", status)) return 0;
    if (!GaubenFaecherAnlegen(fl, g->anzahlFenster + 14, status)) return 0;
    const bool innen = l.w.kR > 1e-4 && !l.w.transparent;
    gaubtrapez::Dachflaechen(l, status);
    if (!*status && innen && g->eindeckungTransparent == 0) gaubtrapez::Futter(l, status);
    if (!*status) gaubtrapez::Deckenoeffnung(l, status);
    if (!*status) gaubtrapez::Konstruktionsoeffnung(l, status);
    if (*status) return 0;
    bool ok = GaubeFlaecheImDach(g, dach, 3, fl) == 1;
    if (g->fluegelAufgesetzt != 1) ok = ok && GaubeFlaecheImDach(g, dach, 4, fl) == 1 && GaubeFlaecheImDach(g, dach, 5, fl) == 1;
    g->flaecheImDach = ok ? 1 : 0;
    if (!ok) GaubenFlaecheFreigeben(&fl->flaechen[7]);
    else if (g->konstruktionsdicke > 1e-4 && innen) GaubenFlaecheUmkehrenBisDecke(g, dach, 7, 8, fl, status);
    if (!*status && g->wanddickeKopie > 0.5 && g->fluegelAufgesetzt == 1 && !dach->gen.holzModell1)
        GaubenSeitenwaendeFluegel(l, 9, 10, status);
    if (!*status && g->wanddicke > 0.5) gaubtrapez::Frontwand(l, status);
    if (!*status && g->anzahlFenster > 0 && g->mitFenstern == 1) GaubenFensterRechteckig(g, dach, 13, fl, status);
    return 0;
}
