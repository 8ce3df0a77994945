// The standing dormer: a box with a gabled roof whose two halves rise from the side eaves to a
// ridge running back into the main roof, its front a gable. Rows: 0 and 1 the roof halves, 2 and
// 3 their linings, 4 the piece of main roof under it, 5 the opening through the construction,
// 6 that opening seen from inside, 8 and 9 the side walls, 10 and 11 the gable front, 12 on the
// windows. The roof opening and the construction opening serve the hipped dormer as well.
#include <cmath>

#include "GaubeIntern.h"

namespace gaubstehend {
using gaubgeo::Ebene;
using gaubgeo::P;
using gaubgeo::Treffen;
constexpr P kY{0, 100, 0};
constexpr P kZ{0, 0, 100};

bool Schraeg(const GaubeLage& l) {
    return l.g->dachflaeche >= 0 && std::fabs(std::cos(gaubgeo::Bogen(l.w.phi))) > 0.001;
}

// One half: its eave front corner, the point where the eave runs into the roof plane, the front
// and back ridge points. Status 13 when the eave meets the roof at or in front of the front.
bool Haelften(GaubeLage& l, int32_t rl, int32_t rr, const Ebene& dach, const Ebene& rechts,
              P linksVorn, P rechtsVorn, double heben, bool fuerFutter, int* status) {
    GAUBE* g = l.g;
    P p0, p2, p3, r1;
    if (!Treffen(linksVorn + kY, linksVorn, dach, &p0) || !Treffen(linksVorn, linksVorn + l.vL, rechts, &p2) ||
        !Treffen(p2, p2 + kY, dach, &p3)) {
        *status = 2;
        return false;
    }
    if (std::fabs(p0.y - linksVorn.y) < 0.001 || linksVorn.y > p0.y) {
        *status = 13;
        return false;
    }
    const Ebene ziel = fuerFutter ? gaubgeo::Heben(dach, heben) : dach;
    P a[4] = {p0, linksVorn, p2, p3}, ao[4];
    GaubeGehoben(a, 4, heben, ao);
    if (Schraeg(l) && (!Treffen(ao[1], ao[0], ziel, &ao[0]) || !Treffen(ao[2], ao[3], ziel, &ao[3]))) {
        *status = 2;
        return false;
    }
    if (!GaubeZeileSetzen(l, rl, fuerFutter ? 2 : 1, g->neigungLinks, a, ao, 4, status)) return false;
    if (!Treffen(rechtsVorn, rechtsVorn + kY, dach, &r1)) {
        *status = 2;
        return false;
    }
    if (std::fabs(rechtsVorn.y - r1.y) < 0.001 || rechtsVorn.y > r1.y) {
        *status = 13;
        return false;
    }
    P b[4] = {rechtsVorn, r1, p3, p2}, bo[4];
    GaubeGehoben(b, 4, heben, bo);
    if (Schraeg(l) && (!Treffen(bo[0], bo[1], ziel, &bo[1]) || !Treffen(bo[3], bo[2], ziel, &bo[2]))) {
        *status = 2;
        return false;
    }
    return GaubeZeileSetzen(l, rr, fuerFutter ? 2 : 1, g->neigungRechts, b, bo, 4, status);
}

void Dachhaelften(GaubeLage& l, int32_t rl, int32_t rr, int* status) {
    GAUBE* g = l.g;
    const P links{-g->ueberstandLinks, -g->ueberstand, g->traufhoeheLinks};
    const P rechts{g->breite + g->ueberstandRechts, -g->ueberstand, g->traufhoeheRechts};
    Haelften(l, rl, rr, l.w.eR0, l.eQ, links, rechts, g->eindeckungsdicke, false, status);
}

void Futter(GaubeLage& l, int32_t rl, int32_t rr, int* status) {
    GAUBE* g = l.g;
    const double tL = l.w.kR < 2 ? 0.01 : 2.0, w = g->wanddickeKopie;
    const double kl = std::cos(gaubgeo::Bogen(g->neigungLinks)), kr = std::cos(gaubgeo::Bogen(g->neigungRechts));
    const double zL = std::tan(gaubgeo::Bogen(g->neigungLinks)) * (g->ueberstandLinks + w) + g->traufhoeheLinks -
                      g->konstruktionsdicke / kl;
    const double zR = std::tan(gaubgeo::Bogen(g->neigungRechts)) * (g->ueberstandRechts + w) + g->traufhoeheRechts -
                      g->konstruktionsdicke / kr;
    Haelften(l, rl, rr, l.w.eRminus, l.eQminus, {w, g->wanddicke, zL}, {g->breite - w, g->wanddicke, zR}, tL,
             true, status);
}

}  // namespace gaubstehend

// Side walls: outer at x = 0 (inner at the wall thickness), the right one mirrored and reversed.
void StehendgaubeSeitenwaende(GaubeLage& l, int32_t rl, int32_t rr, const gaubgeo::Ebene* walm, int* status) {
    using gaubgeo::Ebene;
    using gaubgeo::P;
    using gaubgeo::Treffen;
    using gaubstehend::kY;
    GAUBE* g = l.g;
    const double w = g->wanddickeKopie;
    auto wand = [&](double xa, double xi, const Ebene& dach, const Ebene& dachUnten, P* s, P* t) {
        if (!gaubgeo::Fallen({xa, 0, 0}, l.w.eR0, &s[0]) || !gaubgeo::Fallen(s[0], dach, &s[2]) ||
            !gaubgeo::Fallen({xi, g->wanddicke, 0}, l.w.eRminus, &t[0]) || !gaubgeo::Fallen(t[0], dachUnten, &t[2]))
            return 12;
        t[2].z += 0.1;
        if (walm) {
            // A wall under the hip ends at the hip where that lies lower.
            P h;
            for (P* q : {&s[2], &t[2]}) {
                if (!gaubgeo::Fallen(*q, *walm, &h)) return 2;
                if (h.z < q->z) *q = h;
            }
        }
        if (!Treffen(s[2], s[2] + kY, l.w.eR0, &s[1]) || !Treffen(t[2], t[2] + kY, l.w.eRminus, &t[1])) return 12;
        return 0;
    };
    P s[3], t[3];
    if ((*status = wand(0, w, l.eL, l.eLminus, s, t)) != 0) return;
    if (!GaubeZeileSetzen(l, rl, 6, 90.0, s, t, 3, status)) return;
    if ((*status = wand(g->breite, g->breite - w, l.eQ, l.eQminus, s, t)) != 0) return;
    const P sr[3] = {s[2], s[1], s[0]}, tr[3] = {t[2], t[1], t[0]};
    GaubeZeileSetzen(l, rr, 6, 90.0, sr, tr, 3, status);
}

namespace gaubstehend {
void Giebel(GaubeLage& l, int32_t ra, int32_t rb, int* status) {
    GAUBE* g = l.g;
    const double w = g->wanddickeKopie;
    P L{0, 0, 0}, R{g->breite, 0, 0}, Li{w, g->wanddicke, 0}, Ri{g->breite - w, g->wanddicke, 0};
    if (g->aufgesetzt == 1 && (!gaubgeo::Fallen(L, l.w.eR0, &L) || !gaubgeo::Fallen(R, l.w.eR0, &R) ||
                               !gaubgeo::Fallen(Li, l.w.eRminus, &Li) || !gaubgeo::Fallen(Ri, l.w.eRminus, &Ri))) {
        *status = 12;
        return;
    }
    P L2, R2, Li2, Ri2, A, Ai;
    if (!gaubgeo::Fallen(L, l.eL, &L2) || !gaubgeo::Fallen(R, l.eQ, &R2) || !gaubgeo::Fallen(Li, l.eL, &Li2) ||
        !gaubgeo::Fallen(Ri, l.eQ, &Ri2)) {
        *status = 12;
        return;
    }
    if (!Treffen(R2, R2 + l.vR, l.eL, &A) || !Treffen(Ri2, Ri2 + l.vR, l.eL, &Ai)) {
        *status = 2;
        return;
    }
    const P a[5] = {R, L, L2, A, R2};
    P ao[5];
    for (int k = 0; k < 5; ++k) ao[k] = a[k] + P{0, 1.0, 0};
    if (!GaubeZeileSetzen(l, ra, 8, 90.0, a, ao, 5, status)) return;
    const P b[5] = {Li, Ri, Ri2, Ai, Li2}, bo[5] = {L, R, R2, A, L2};
    GaubeZeileSetzen(l, rb, 7, 90.0, b, bo, 5, status);
}

}  // namespace gaubstehend

double StehendgaubeLichthoehe(const GAUBE* g) {
    return std::tan(gaubgeo::Bogen(g->neigungLinks)) * (g->ueberstandLinks + g->wanddickeKopie + 5) +
           g->traufhoeheLinks - g->konstruktionsdicke / std::cos(gaubgeo::Bogen(g->neigungLinks));
}

void StehendgaubeDachoeffnung(GAUBE* g, DACH_Struktur* dach, int32_t r, GAUBE_Flaechen* fl, int* status) {
    using gaubgeo::P;
    GaubeLage l;
    if (!GaubeLageLesen(g, dach, fl, "gaubstehend", &l, status)) return;
    P a0, a2, a3, a4, f;
    if (!gaubgeo::Fallen({0, 0, 0}, l.w.eR0, &a0)) {
        *status = 12;
        return;
    }
    const P a1{g->breite, 0, a0.z};
    const double zW = std::tan(gaubgeo::Bogen(g->neigungRechts)) * g->ueberstandRechts + g->traufhoeheRechts;
    const P rw{g->breite, 0, zW};
    if (!gaubgeo::Treffen(rw, rw + gaubstehend::kY, l.w.eR0, &a2)) {
        *status = 12;
        return;
    }
    if (a2.y < -0.001) {
        *status = 13;
        return;
    }
    if (!gaubgeo::Treffen(rw, rw + l.vR, l.eL, &f) || !gaubgeo::Treffen(f, f + gaubstehend::kY, l.w.eR0, &a3)) {
        *status = 2;
        return;
    }
    const P lw{0, 0, zW};
    if (!gaubgeo::Treffen(lw, lw + gaubstehend::kY, l.w.eR0, &a4)) {
        *status = 12;
        return;
    }
    if (a3.y < -0.001) {
        *status = 13;
        return;
    }
    const P a[5] = {a0, a1, a2, a3, a4};
    P o[5] = {gaubgeo::Heben(a0, l.w.eR), gaubgeo::Heben(a1, l.w.eR), a2, a3, a4};
    const double tp = std::tan(gaubgeo::Bogen(l.w.phi));
    for (int k = 2; k < 5; ++k)
        if (std::fabs(tp) > 1e-12) o[k].y -= g->eindeckungsdicke / tp;
    GaubeZeileSetzen(l, r, 3, l.w.phi, a, o, 5, status);
}

void StehendgaubeKonstruktionsoeffnung(GAUBE* g, DACH_Struktur* dach, int32_t r, GAUBE_Flaechen* fl, int* status) {
    using gaubgeo::P;
    using gaubgeo::Treffen;
    GaubeLage l;
    if (!GaubeLageLesen(g, dach, fl, "gaubstehend", &l, status)) return;
    const double w = g->wanddickeKopie, b = g->breite;
    const double zW = std::tan(gaubgeo::Bogen(g->neigungRechts)) * (g->ueberstandRechts + w) + g->traufhoeheRechts;
    P t[5], f;
    if (!gaubgeo::Fallen({w, 0, 0}, l.w.eR0, &t[0])) {
        *status = 12;
        return;
    }
    t[1] = {b - w, 0, t[0].z};
    const P rw{b - w, 0, zW}, lw{w, 0, zW};
    if (!Treffen(rw, rw + gaubstehend::kY, l.w.eR0, &t[2]) || !Treffen(lw, lw + gaubstehend::kY, l.w.eR0, &t[4])) {
        *status = 12;
        return;
    }
    if (!Treffen(rw, rw + l.vR, l.eL, &f) || !Treffen(f, f + gaubstehend::kY, l.w.eR0, &t[3])) {
        *status = 2;
        return;
    }
    const double y0 = g->aufgesetzt == 1 ? g->wanddicke : 0;
    P u[5];
    if (!gaubgeo::Fallen({w, y0, 0}, l.w.eRminus, &u[0])) {
        *status = 12;
        return;
    }
    u[1] = {b - w, y0, u[0].z};
    const double zU = zW - g->konstruktionsdicke / std::cos(gaubgeo::Bogen(g->neigungRechts));
    const P ru{b - w, y0, zU};
    if (!Treffen(ru, ru + gaubstehend::kY, l.w.eRminus, &u[2])) {
        *status = 12;
        return;
    }
    if (!Treffen(ru, ru + l.vR, l.eLminus, &f) || !Treffen(f, f + gaubstehend::kY, l.w.eRminus, &u[3])) {
        *status = 2;
        return;
    }
    u[4] = {w, u[2].y, u[2].z};
    if (t[2].y < t[0].y - 0.001 || t[3].y < t[0].y - 0.001 || u[2].y < u[0].y - 0.001) {
        *status = 13;
        return;
    }
    GaubeZeileSetzen(l, r, 10, l.w.phi, t, u, 5, status);
}

void StehendgaubeVorgaben(GAUBE* g, int*) {
    GaubeGrundwerte(g, kGaubeStehend, "Stehendgaube");
    g->neigung = 25.0;
    g->neigungLinks = g->neigungRechts = 30.0;
    g->hoehe = 225.0;
    g->breiteOben = 0;
    g->ueberstand = 20.0;
    g->ueberstandLinks = g->ueberstandRechts = 20.0;
    g->traufhoeheLinks = g->traufhoeheRechts = 225.0;
    g->anzahlFenster = 2;
    GaubenStandardLesen(g);
    g->traufhoehe = GaubenTraufhoeheBerechnen(g);
}

int StehendgaubeFlaechenBerechnen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, int* status) {
    g->flaecheImDach = 0;
    g->fluegelbreite = 0;
    GaubeLage l;
    if (!GaubeLageLesen(g, dach, fl, "gaubstehend", &l, status)) return 0;
    if (g->nurUmriss == 1) {
        if (!GaubenFaecherAnlegen(fl, 3, status)) return 0;
        gaubstehend::Dachhaelften(l, 0, 1, status);
        if (*status) return 0;
        if (GaubeFlaecheImDach(g, dach, 0, fl) == 1 && GaubeFlaecheImDach(g, dach, 1, fl) == 1) g->flaecheImDach = 1;
        StehendgaubeDachoeffnung(g, dach, 2, fl, status);
        return 0;
    }
    if (!GaubeRechnungZulassen(dach, g->neigungLinks, "gaubstehend", status)) return 0;
    if (!GaubenFaecherAnlegen(fl, g->anzahlFenster + 13, status)) return 0;
    const bool innen = l.w.kR > 1e-4 && !l.w.transparent;
    gaubstehend::Dachhaelften(l, 0, 1, status);
    if (!*status && innen && g->eindeckungTransparent == 0) gaubstehend::Futter(l, 2, 3, status);
    if (!*status) StehendgaubeDachoeffnung(g, dach, 4, fl, status);
    if (!*status) StehendgaubeKonstruktionsoeffnung(g, dach, 5, fl, status);
    if (*status) return 0;
    if (GaubeFlaecheImDach(g, dach, 5, fl) == 1) g->flaecheImDach = 1;
    if (g->konstruktionsdicke > 1e-4 && innen) GaubenFlaecheUmkehren(g, dach, 5, 6, fl, status);
    if (!*status && g->wanddickeKopie > 0.5) StehendgaubeSeitenwaende(l, 8, 9, nullptr, status);
    if (!*status && g->wanddicke > 0.5) gaubstehend::Giebel(l, 10, 11, status);
    if (!*status && g->anzahlFenster > 0 && g->mitFenstern == 1)
        GaubenFensterRechteckig(g, dach, 12, fl, status, StehendgaubeLichthoehe);
    return 0;
}
