// The hipped dormer: the standing dormer with its gable replaced by a hip. The two roof halves
// and the front hip (pitch `neigung`) meet in an apex at the front end of the ridge; the eave
// height is entered. Rows: 0 and 1 the halves, 2 the hip, 3 to 5 their linings, 6 the piece of
// main roof under it, 7 the opening through the construction, 8 that opening from inside, 10
// and 11 the side walls, 12 and 13 the front wall, 14 on the windows.
#include <cmath>
#include <vector>

#include "GaubeIntern.h"

namespace gaubwalm {
using gaubgeo::Ebene;
using gaubgeo::P;
using gaubgeo::Treffen;
constexpr P kY{0, 100, 0};

// One level of the roof: the construction level of the covering, or the underside.
struct Ebenen {
    Ebene dach, links, rechts, walm;
    double heben = 0;      // second outline above the first
    bool futter = false;
};

struct Haelften {
    std::vector<P> links, rechts;
    P walmLinks, walmRechts, apex;
};

bool Schraeg(const GaubeLage& l) {
    return l.g->dachflaeche >= 0 && std::fabs(std::cos(gaubgeo::Bogen(l.w.phi))) > 0.001;
}

// The halves of one level from the left and right front eave corners; status on failure.
int Bauen(const GaubeLage& l, const Ebenen& e, P vornL, P vornR, double walmHoehe, Haelften* h) {
    GAUBE* g = l.g;
    P k, r;
    if (!Treffen(vornL, vornL + l.vL, e.rechts, &k) || !Treffen(k, k + kY, e.walm, &h->apex) ||
        !Treffen(k, k + kY, e.dach, &r))
        return 2;
    if (walmHoehe > h->apex.z - 2 && std::cos(gaubgeo::Bogen(g->neigung)) > -1e-4) return 13;
    P bl, br;
    if (!Treffen(vornL + kY, vornL, e.dach, &bl) || !Treffen(vornR, vornR + kY, e.dach, &br)) return 2;
    if (bl.y - vornL.y < 0.001 || vornL.y - 0.001 > bl.y) return e.futter ? 13 : 3;
    if (g->traufhoeheLinks > g->traufhoehe + 1e-6) return 13;
    const double ca = std::cos(gaubgeo::Bogen(g->neigung));
    const bool vier = std::fabs(ca) < 0.001 || std::fabs(g->traufhoeheLinks - g->traufhoehe) < 1e-6;
    if (vier) {
        h->links = {bl, vornL, h->apex, r};
        h->rechts = {vornR, br, r, h->apex};
        h->walmLinks = vornL;
        h->walmRechts = vornR;
        return 0;
    }
    P ul, ur;
    const P hl{vornL.x, vornL.y, walmHoehe}, hr{vornR.x, vornR.y, walmHoehe};
    if (!Treffen(hl, hl + P{100, 0, 0}, e.links, &ul) || !Treffen(hr, hr + P{100, 0, 0}, e.rechts, &ur)) return 2;
    h->links = {bl, vornL, ul, h->apex, r};
    h->rechts = {vornR, br, r, h->apex, ur};
    h->walmLinks = ul;
    h->walmRechts = ur;
    return 0;
}

// The halves and the hip of one level into rows; the second outline lifted, its back corners
// refitted to the level's roof plane.
void Zeilen(GaubeLage& l, const Ebenen& e, const Haelften& h, int32_t r0, int* status) {
    GAUBE* g = l.g;
    const Ebene ziel = gaubgeo::Heben(e.dach, e.futter ? e.heben : 0);
    const int32_t art = e.futter ? 2 : 1;
    std::vector<P> ol(h.links.size()), orr(h.rechts.size());
    GaubeGehoben(h.links.data(), static_cast<int32_t>(h.links.size()), e.heben, ol.data());
    GaubeGehoben(h.rechts.data(), static_cast<int32_t>(h.rechts.size()), e.heben, orr.data());
    if (Schraeg(l)) {
        const size_t n = ol.size();
        if (!Treffen(ol[1], ol[0], ziel, &ol[0]) || !Treffen(ol[n - 2], ol[n - 1], ziel, &ol[n - 1]) ||
            !Treffen(orr[0], orr[1], ziel, &orr[1]) || !Treffen(orr[3], orr[2], ziel, &orr[2])) {
            *status = 2;
            return;
        }
    }
    if (!GaubeZeileSetzen(l, r0, art, g->neigungLinks, h.links.data(), ol.data(), static_cast<int32_t>(ol.size()), status) ||
        !GaubeZeileSetzen(l, r0 + 1, art, g->neigungRechts, h.rechts.data(), orr.data(), static_cast<int32_t>(orr.size()),
                          status))
        return;
    if (std::cos(gaubgeo::Bogen(g->neigung)) < 0.001) return;
    const P w[3] = {h.walmLinks, h.walmRechts, h.apex};
    P wo[3];
    GaubeGehoben(w, 3, e.heben, wo);
    GaubeZeileSetzen(l, r0 + 2, art, g->neigung, w, wo, 3, status);
}

void Dachflaechen(GaubeLage& l, int* status) {
    GAUBE* g = l.g;
    const Ebenen e{l.w.eR0, l.eL, l.eQ, l.eG, g->eindeckungsdicke, false};
    Haelften h;
    int s = Bauen(l, e, {-g->ueberstandLinks, -g->ueberstand, g->traufhoeheLinks},
                  {g->breite + g->ueberstandRechts, -g->ueberstand, g->traufhoeheRechts}, g->traufhoehe, &h);
    if (s == 0) {
        // A hip flatter than the roof runs into it below the apex.
        const double ca = std::cos(gaubgeo::Bogen(g->neigung)), sa = std::sin(gaubgeo::Bogen(g->neigung));
        const P f{-g->ueberstandLinks, -g->ueberstand, g->traufhoehe};
        P hp;
        if (ca >= std::cos(gaubgeo::Bogen(l.w.phi)) && ca > 0.001 && Treffen(f, f + P{0, ca, sa}, l.w.eR0, &hp) &&
            hp.z < h.apex.z + 1e-6)
            s = 12;
    }
    if (s) {
        *status = s;
        return;
    }
    Zeilen(l, e, h, 0, status);
}

void Futter(GaubeLage& l, int* status) {
    GAUBE* g = l.g;
    const double ca = std::cos(gaubgeo::Bogen(g->neigung)), w = g->wanddickeKopie;
    if (std::fabs(ca) <= 0.001) return;  // a vertical front has no hip to line
    const double lH = g->konstruktionsdicke / ca;
    const Ebene walm = ca > 0.001 ? gaubgeo::Heben(l.eG, -lH) : gaubgeo::Senkrecht(0);
    const Ebenen e{l.w.eRminus, l.eLminus, l.eQminus, walm, l.w.kR < 2 ? 0.01 : 2.0, true};
    const double tl = std::tan(gaubgeo::Bogen(g->neigungLinks)), tr = std::tan(gaubgeo::Bogen(g->neigungRechts));
    const double zl = tl * (g->ueberstandLinks + w) + g->traufhoeheLinks -
                      g->konstruktionsdicke / std::cos(gaubgeo::Bogen(g->neigungLinks));
    const double zr = tr * (g->ueberstandRechts + w) + g->traufhoeheRechts -
                      g->konstruktionsdicke / std::cos(gaubgeo::Bogen(g->neigungRechts));
    const double z5 = std::tan(gaubgeo::Bogen(g->neigung)) * (g->ueberstand + g->wanddicke) + g->traufhoehe - lH;
    Haelften h;
    int s = Bauen(l, e, {w, g->wanddicke, zl}, {g->breite - w, g->wanddicke, zr}, z5, &h);
    if (s == 0) {
        const double sa = std::sin(gaubgeo::Bogen(g->neigung));
        const P f{-g->ueberstandLinks, -g->ueberstand, g->traufhoehe - lH};
        P hp;
        if (ca >= std::cos(gaubgeo::Bogen(l.w.phi)) && ca > 0.001 && Treffen(f, f + P{0, ca, sa}, l.w.eRminus, &hp) &&
            hp.z < h.apex.z + 1e-6)
            s = 8;
    }
    if (s) {
        *status = s;
        return;
    }
    Zeilen(l, e, h, 3, status);
}

// One outline of the front wall at depth y: bases, side tops, and the top edge under the hip
// (or a gable top when the apex does not lie behind the wall).
bool FrontUmriss(GaubeLage& l, double y, double xl, double xr, const Ebene& boden, double apexY, P* o, int* status) {
    GAUBE* g = l.g;
    P bl{xl, y, 0}, br{xr, y, 0};
    if (g->aufgesetzt == 1 && (!gaubgeo::Fallen(bl, boden, &bl) || !gaubgeo::Fallen(br, boden, &br))) {
        *status = 12;
        return false;
    }
    P tl, tr;
    if (!gaubgeo::Fallen(bl, l.eL, &tl) || !gaubgeo::Fallen(br, l.eQ, &tr)) {
        *status = 12;
        return false;
    }
    const double ca = std::cos(gaubgeo::Bogen(g->neigung));
    P el, er;
    if (std::fabs(ca) < 0.001 || apexY - y < 1e-6) {
        if (!Treffen(tr, tr + l.vR, l.eL, &er)) {
            *status = 2;
            return false;
        }
        el = {er.x + 0.1, er.y, er.z};
    } else {
        const double ze = std::tan(gaubgeo::Bogen(g->neigung)) * (g->ueberstand + y) + g->traufhoehe;
        const P a{0, y, ze};
        if (!Treffen(a, a + P{100, 0, 0}, l.eQ, &er) || !Treffen(a, a + P{100, 0, 0}, l.eL, &el)) {
            *status = 12;
            return false;
        }
        if (er.x > tr.x) {
            if (!gaubgeo::Fallen(tr, l.eG, &tr)) {
                *status = 2;
                return false;
            }
            er = {tr.x - 0.02, y, tr.z + 0.02};
        }
        if (el.x < tl.x) {
            if (!gaubgeo::Fallen(tl, l.eG, &tl)) {
                *status = 2;
                return false;
            }
            el = {tl.x + 0.02, y, tl.z + 0.02};
        }
        if (gaubgeo::Abstand(tr, er) < 0.01) er = {er.x - 0.01, er.y, er.z + 0.01};
        if (gaubgeo::Abstand(tl, el) < 0.01) el = {el.x + 0.01, el.y, el.z + 0.01};
    }
    // bases left, right; tops left, right; eave ends left, right
    o[0] = bl, o[1] = br, o[2] = tl, o[3] = tr, o[4] = el, o[5] = er;
    return true;
}

void Frontwand(GaubeLage& l, double apexY, int* status) {
    GAUBE* g = l.g;
    P a[6], i[6];
    if (!FrontUmriss(l, 0, 0, g->breite, l.w.eR0, apexY, a, status) ||
        !FrontUmriss(l, g->wanddicke, g->wanddickeKopie, g->breite - g->wanddickeKopie, l.w.eRminus, apexY, i, status))
        return;
    const P aussen[6] = {a[1], a[0], a[2], a[4], a[5], a[3]};
    P ao[6];
    for (int k = 0; k < 6; ++k) ao[k] = aussen[k] + P{0, 1.0, 0};
    if (!GaubeZeileSetzen(l, 12, 8, 90.0, aussen, ao, 6, status)) return;
    const P innen[6] = {i[0], i[1], i[3], i[5], i[4], i[2]}, io[6] = {a[0], a[1], a[3], a[5], a[4], a[2]};
    GaubeZeileSetzen(l, 13, 7, 90.0, innen, io, 6, status);
}
}  // namespace gaubwalm

void WalmgaubeVorgaben(GAUBE* g, int*) {
    GaubeGrundwerte(g, kGaubeWalm, "Walmgaube");
    g->neigung = 45.0;
    g->traufhoehe = 225.0;
    g->neigungLinks = g->neigungRechts = 30.0;
    g->breiteOben = 0;
    g->ueberstand = 20.0;
    g->ueberstandLinks = g->ueberstandRechts = 20.0;
    g->traufhoeheLinks = g->traufhoeheRechts = 225.0;
    g->anzahlFenster = 2;
    GaubenStandardLesen(g);
}

int WalmgaubeFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status) {
    g->fluegelbreite = 0;
    g->flaecheImDach = 0;
    g->hoehe = g->traufhoehe;
    GaubeLage l;
    if (!GaubeLageLesen(g, dach, fl, "gaubwalm", &l, status)) return 0;
    if (g->nurUmriss == 1) {
        if (!GaubenFaecherAnlegen(fl, 4, status)) return 0;
        gaubwalm::Dachflaechen(l, status);
        if (*status) return 0;
        if (GaubeFlaecheImDach(g, dach, 0, fl) == 1 && GaubeFlaecheImDach(g, dach, 1, fl) == 1) g->flaecheImDach = 1;
        StehendgaubeDachoeffnung(g, dach, 3, fl, status);
        return 0;
    }
    if (dach->gen.mansardZustand == 2) {
        GaubeMeldung("Fehler!", "gaubwalm", 200);
        *status = 1;
        return 0;
    }
    if (g->neigungLinks < 0.999 || g->neigungLinks > 89.001) {
        *status = 8;
        return 0;
    }
    if (g->neigung < 0.999 || g->neigung > 179.001) {
        *status = 9;
        return 0;
    }
    if (!GaubenFaecherAnlegen(fl, g->anzahlFenster + 15, status)) return 0;
    const bool innen = l.w.kR > 1e-4 && !l.w.transparent;
    gaubwalm::Dachflaechen(l, status);
    if (*status) return 0;
    const double apexY = fl->flaechen[0].anzahl > 0 ? fl->flaechen[0].punkte[fl->flaechen[0].anzahl - 2].y : 0;
    if (innen && g->eindeckungTransparent == 0) gaubwalm::Futter(l, status);
    if (!*status) StehendgaubeDachoeffnung(g, dach, 6, fl, status);
    if (!*status) StehendgaubeKonstruktionsoeffnung(g, dach, 7, fl, status);
    if (*status) return 0;
    if (GaubeFlaecheImDach(g, dach, 7, fl) == 1) g->flaecheImDach = 1;
    if (g->konstruktionsdicke > 1e-4 && innen) GaubenFlaecheUmkehren(g, dach, 7, 8, fl, status);
    const bool hip = std::cos(gaubgeo::Bogen(g->neigung)) > 1e-4;
    if (!*status && g->wanddickeKopie > 0.5) StehendgaubeSeitenwaende(l, 10, 11, hip ? &l.eG : nullptr, status);
    if (!*status && g->wanddicke > 0.5) gaubwalm::Frontwand(l, apexY, status);
    if (!*status && g->anzahlFenster > 0 && g->mitFenstern == 1)
        GaubenFensterRechteckig(g, dach, 14, fl, status, StehendgaubeLichthoehe);
    return 0;
}
