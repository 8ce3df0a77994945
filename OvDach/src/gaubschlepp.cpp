// The shed dormer: a box whose single roof slopes back from its front eave at its own pitch until
// it runs into the main roof. Rows: 0 covering, 1 lining, 2 the piece of main roof under it,
// 3 the opening through the roof construction, 4 that opening seen from inside, 7 and 8 the
// side cheeks, 9 and 10 the front wall, 11 on the windows.
#include <cmath>

#include "GaubeIntern.h"

namespace gaubschlepp {
using gaubgeo::Ebene;
using gaubgeo::P;
using gaubgeo::Treffen;

using Lage = GaubeLage;

bool NeigungPruefen(const Lage& l, int* status) {
    if (std::fabs(l.ca) < 1e-5) *status = 2;
    return *status == 0;
}

const auto HintenEinpassen = GaubeHintenEinpassen;

void Eindeckung(Lage& l, int32_t r, int* status) {
    if (!NeigungPruefen(l, status)) return;
    GAUBE* g = l.g;
    const P p0{-g->ueberstandLinks, -g->ueberstand, g->traufhoehe};
    const P p1{g->breite + g->ueberstandRechts, -g->ueberstand, g->traufhoehe};
    P p3;
    if (!Treffen(p0, p0 + l.uG, l.w.eR0, &p3)) {
        *status = 2;
        return;
    }
    if (g->dachHoehe > g->hoehe + 20) {
        *status = 3;
        return;
    }
    const P p[4] = {p0, p1, p3 + (p1 - p0), p3};
    P o[4];
    GaubeGehoben(p, 4, g->eindeckungsdicke, o);
    if (g->dachflaeche >= 0 && std::fabs(std::cos(gaubgeo::Bogen(l.w.phi))) > 0.001) {
        if (!Treffen(o[0], o[3], l.w.eRplus, &o[3]) || !Treffen(o[1], o[2], l.w.eRplus, &o[2])) {
            *status = 2;
            return;
        }
    }
    GaubeZeileSetzen(l, r, 1, g->neigung, p, o, 4, status);
}

void Verkleidung(Lage& l, int32_t r, int* status) {
    if (!NeigungPruefen(l, status)) return;
    GAUBE* g = l.g;
    const double tL = l.w.kR >= 2.0 ? 2.0 : 0.01;
    const double a = gaubgeo::Bogen(g->neigung);
    const double zL = std::tan(a) * (g->ueberstand + g->wanddicke) + g->traufhoehe - g->konstruktionsdicke / l.ca;
    const P p0{g->wanddickeKopie, g->wanddicke, zL}, p1{g->breite - g->wanddickeKopie, g->wanddicke, zL};
    P p3;
    if (!Treffen(p0, p0 + l.uG, l.w.eRminus, &p3)) {
        *status = 2;
        return;
    }
    if (p3.y < 1.0) return;
    const P p[4] = {p0, p1, p3 + (p1 - p0), p3};
    P o[4];
    GaubeGehoben(p, 4, tL, o);
    if (g->dachflaeche >= 0 && std::fabs(std::cos(gaubgeo::Bogen(l.w.phi))) > 0.001 &&
        !HintenEinpassen(o, gaubgeo::Heben(l.w.eRminus, tL))) {
        *status = 2;
        return;
    }
    GaubeZeileSetzen(l, r, 2, g->neigung, p, o, 4, status);
}

void Dachoeffnung(Lage& l, int32_t r, int* status) {
    if (!NeigungPruefen(l, status)) return;
    GAUBE* g = l.g;
    P p0;
    if (!gaubgeo::Fallen({0, 0, 0}, l.w.eR0, &p0)) return;
    const P p1{g->breite, 0, p0.z};
    P p2, p3;
    if (!Treffen(p0, p0 + l.uR, l.eG, &p3) || !Treffen(p1, p1 + l.uR, l.eG, &p2)) {
        *status = 2;
        return;
    }
    const P p[4] = {p0, p1, p2, p3};
    P o[4];
    GaubeGehoben(p, 4, l.w.eR, o);
    if (g->dachflaeche >= 0 && !HintenEinpassen(o, l.eG)) {
        *status = 2;
        return;
    }
    GaubeZeileSetzen(l, r, 3, l.w.phi, p, o, 4, status);
}

// The plane an opening edge running up the roof from `a` ends on: the given plane, or the
// ceiling when the opening reaches it.
Ebene Deckenschnitt(const Lage& l, P a, const Ebene& e) {
    GAUBE* g = l.g;
    if (g->oeffnungBisDecke != 1) return e;
    const double hD = GaubenGeschosshoehe(l.dach, g);
    P t;
    if (Treffen(a, a + l.uR, e, &t) && hD > g->dachHoehe + 1 && t.z - 1 > hD) return gaubgeo::Waagrecht(hD);
    return e;
}

void Konstruktionsoeffnung(Lage& l, int32_t r, int* status) {
    if (!NeigungPruefen(l, status)) return;
    GAUBE* g = l.g;
    const double w = g->wanddickeKopie;
    P p0;
    if (!gaubgeo::Fallen({w, 0, 0}, l.w.eR0, &p0)) return;
    const P p1{g->breite - w, 0, p0.z};
    const Ebene c = Deckenschnitt(l, p0, l.eG);
    P p2, p3;
    if (!Treffen(p0, p0 + l.uR, c, &p3) || !Treffen(p1, p1 + l.uR, c, &p2)) {
        *status = 2;
        return;
    }
    const double y0 = g->aufgesetzt == 1 ? g->wanddicke : 0;
    P q0;
    if (!gaubgeo::Fallen({w, y0, 0}, l.w.eRminus, &q0)) return;
    const P q1{g->breite - w, y0, q0.z};
    const Ebene c2 = Deckenschnitt(l, q0, l.eGminus);
    P q2, q3;
    if (!Treffen(q0, q0 + l.uR, c2, &q3) || !Treffen(q1, q1 + l.uR, c2, &q2)) {
        *status = 2;
        return;
    }
    const P p[4] = {p0, p1, p2, p3}, q[4] = {q0, q1, q2, q3};
    GaubeZeileSetzen(l, r, 10, l.w.phi, p, q, 4, status);
}

void Innenschnitt(Lage& l, int32_t s, int32_t r, int* status) {
    GAUBE* g = l.g;
    const GAUBE_Flaeche& a = l.fl->flaechen[s];
    if (a.anzahl < 4) return;
    if (!GaubeFlaecheSetzen(l.fl, r, 4, a.neigung, a.anzahl, "gaubschlepp", status)) return;
    GAUBE_Flaeche& b = l.fl->flaechen[r];
    for (int32_t k = 0; k < a.anzahl; ++k) b.punkte[k] = a.punkteOben[k], b.punkteOben[k] = a.punkte[k];
    if (g->aufgesetzt != 1) {
        const Ebene e = gaubgeo::Senkrecht(g->wanddicke);
        if (!Treffen(b.punkte[0], b.punkte[3], e, &b.punkte[0]) || !Treffen(b.punkte[1], b.punkte[2], e, &b.punkte[1])) {
            *status = 2;
            return;
        }
    }
    if (g->oeffnungBisDecke == 1) {
        const double hW = GaubenWandhoehe(l.dach, g);
        if (b.punkte[0].z + 2.5 >= hW && hW - b.punkte[3].z > 0.01) {
            const Ebene e = gaubgeo::Waagrecht(hW);
            if (!HintenEinpassen(b.punkte, e) || !HintenEinpassen(b.punkteOben, e)) *status = 2;
        }
    }
}

void Seitenwangen(Lage& l, int32_t ra, int32_t rb, int* status) {
    if (!NeigungPruefen(l, status)) return;
    GAUBE* g = l.g;
    const double wk = g->wanddickeKopie;
    const double c = std::cos(gaubgeo::Bogen(l.w.phi));
    const Ebene innen = gaubgeo::Heben(l.w.eR0, -(l.w.kR / c - 0.01));
    P s0, s1, s2, t0, t1, t2;
    if (!gaubgeo::Fallen({0, 0, 0}, l.w.eR0, &s0) || !gaubgeo::Fallen(s0, l.eG, &s2) ||
        !Treffen(s0, s0 + l.uR, l.eG, &s1) || !gaubgeo::Fallen({wk, g->wanddicke, 0}, innen, &t0) ||
        !gaubgeo::Fallen(t0, l.eG, &t2) || !Treffen(t0, t0 + l.uR, l.eG, &t1)) {
        *status = 2;
        return;
    }
    const P a[3] = {s0, s1, s2}, ao[3] = {t0, t1, t2};
    if (!GaubeZeileSetzen(l, ra, 6, 90.0, a, ao, 3, status)) return;
    const P dx{g->breite, 0, 0}, dxi{g->breite - 2 * wk, 0, 0};
    const P b[3] = {s2 + dx, s1 + dx, s0 + dx}, bo[3] = {t2 + dxi, t1 + dxi, t0 + dxi};
    GaubeZeileSetzen(l, rb, 6, 90.0, b, bo, 3, status);
}

void Frontwand(Lage& l, int32_t ra, int32_t rb, int* status) {
    if (!NeigungPruefen(l, status)) return;
    GAUBE* g = l.g;
    const double wk = g->wanddickeKopie;
    P fl{0, 0, 0}, fr{g->breite, 0, 0}, il{wk, g->wanddicke, 0}, ir{g->breite - wk, g->wanddicke, 0};
    if (g->aufgesetzt == 1 && (!gaubgeo::Fallen(fl, l.w.eR0, &fl) || !gaubgeo::Fallen(fr, l.w.eR0, &fr) ||
                               !gaubgeo::Fallen(il, l.w.eRminus, &il) || !gaubgeo::Fallen(ir, l.w.eRminus, &ir))) {
        *status = 2;
        return;
    }
    P fl2, fr2, il2, ir2;
    if (!gaubgeo::Fallen(fl, l.eG, &fl2) || !gaubgeo::Fallen(fr, l.eG, &fr2) || !gaubgeo::Fallen(il, l.eG, &il2) ||
        !gaubgeo::Fallen(ir, l.eG, &ir2)) {
        *status = 2;
        return;
    }
    const P a[4] = {fr, fl, fl2, fr2};
    P ao[4];
    for (int k = 0; k < 4; ++k) ao[k] = a[k] + P{0, 1.0, 0};
    if (!GaubeZeileSetzen(l, ra, 8, 90.0, a, ao, 4, status)) return;
    const P b[4] = {il, ir, ir2, il2}, bo[4] = {fl, fr, fr2, fl2};
    GaubeZeileSetzen(l, rb, 7, 90.0, b, bo, 4, status);
}
}  // namespace gaubschlepp

void SchleppgaubeVorgaben(GAUBE* g, int*) {
    GaubeGrundwerte(g, kGaubeSchlepp, "Schleppgaube");
    g->neigung = 25.0;
    g->hoehe = 225.0;
    g->ueberstand = 20.0;
    g->ueberstandLinks = g->ueberstandRechts = 20.0;
    g->traufhoeheLinks = g->traufhoeheRechts = 225.0;
    g->neigungLinks = g->neigungRechts = 0;
    g->anzahlFenster = 2;
    GaubenStandardLesen(g);
    g->traufhoehe = GaubenTraufhoeheBerechnen(g);
}

int SchleppgaubeFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status) {
    g->flaecheImDach = 0;
    g->fluegelbreite = 0;
    GaubeLage l;
    if (!GaubeLageLesen(g, dach, fl, "gaubschlepp", &l, status)) return 0;
    if (g->nurUmriss == 1) {
        if (!GaubenFaecherAnlegen(fl, 2, status)) return 0;
        gaubschlepp::Eindeckung(l, 0, status);
        if (*status) return 0;
        if (GaubeFlaecheImDach(g, dach, 0, fl) == 1) g->flaecheImDach = 1;
        gaubschlepp::Dachoeffnung(l, 1, status);
        return 0;
    }
    if (!GaubeRechnungZulassen(dach, g->neigung, "gaubschlepp", status)) return 0;
    if (!GaubenFaecherAnlegen(fl, g->anzahlFenster + 12, status)) return 0;
    const bool mitVerkleidung = l.w.kR > 1e-4 && !l.w.transparent && g->eindeckungTransparent == 0;
    gaubschlepp::Eindeckung(l, 0, status);
    if (!*status && mitVerkleidung) gaubschlepp::Verkleidung(l, 1, status);
    if (!*status) gaubschlepp::Dachoeffnung(l, 2, status);
    if (*status) return 0;
    gaubschlepp::Konstruktionsoeffnung(l, 3, status);
    if (*status) return 0;
    if (GaubeFlaecheImDach(g, dach, 3, fl) == 1) g->flaecheImDach = 1;
    if (g->konstruktionsdicke > 1e-4 && l.w.kR > 1e-4 && !l.w.transparent) gaubschlepp::Innenschnitt(l, 3, 4, status);
    if (!*status && g->wanddickeKopie > 0.5) gaubschlepp::Seitenwangen(l, 7, 8, status);
    if (!*status && g->wanddicke > 0.5) gaubschlepp::Frontwand(l, 9, 10, status);
    if (!*status && g->anzahlFenster >= 1 && g->mitFenstern == 1) GaubenFensterRechteckig(g, dach, 11, fl, status);
    return 0;
}
