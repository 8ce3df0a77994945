// Pieces the dormer shapes share: the roof values and planes they build against, a face of a
// row, the face array, the reversed copy of a face (with its clip at the wall height) and the
// rectangular windows of the front.
#include <cmath>
#include <cstring>
#include <new>

#include "GaubeIntern.h"

bool GaubeDachwerteLesen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, GaubeDachwerte* w, int* status,
                         const char* quelle) {
    w->kR = dach->gen.konstruktionsdicke;
    w->eR = dach->gen.eindeckungsdicke;
    w->transparent = dach->gen.transparent != 0;
    int err = 0;
    DACH_Flaeche* f = (g->dachflaeche >= 0 && g->dachflaeche < dach->aussen->flaechenAnzahl)
                          ? pAussenFlaechenZeiger(g->dachflaeche, dach, &err)
                          : nullptr;
    if (!f) {
        GaubeMeldung("Fehler!", quelle, 100);
        *status = 1;
        return false;
    }
    w->phi = f->neigung;
    w->flaecheGelesen = true;
    w->eR0 = gaubgeo::EbeneAus(fl->dachPunkt, fl->dachNormale);
    w->eRplus = gaubgeo::Heben(w->eR0, w->eR);
    const double c = std::cos(gaubgeo::Bogen(w->phi));
    w->eRminus = gaubgeo::Heben(w->eR0, std::fabs(c) > 1e-9 ? -w->kR / c : 0);
    return true;
}

bool GaubeLageLesen(GAUBE* g, DACH_Struktur* dach, GAUBE_Flaechen* fl, const char* quelle, GaubeLage* l, int* status) {
    l->g = g, l->dach = dach, l->fl = fl, l->quelle = quelle;
    if (!GaubeDachwerteLesen(g, dach, fl, &l->w, status, quelle)) return false;
    const double a = gaubgeo::Bogen(g->neigung), p = gaubgeo::Bogen(l->w.phi);
    const double ll = gaubgeo::Bogen(g->neigungLinks), lr = gaubgeo::Bogen(g->neigungRechts);
    l->ca = std::cos(a);
    auto senken = [](double kd, double c) { return std::fabs(c) > 1e-12 ? -kd / c : 0.0; };
    l->eG = gaubgeo::EbeneAus(fl->gaubendachPunkt, fl->gaubendachNormale);
    l->eGminus = gaubgeo::Heben(l->eG, senken(g->konstruktionsdicke, l->ca));
    l->eL = gaubgeo::EbeneAus(fl->linksPunkt, fl->linksNormale);
    l->eQ = gaubgeo::EbeneAus(fl->rechtsPunkt, fl->rechtsNormale);
    l->eLminus = gaubgeo::Heben(l->eL, senken(g->konstruktionsdicke, std::cos(ll)));
    l->eQminus = gaubgeo::Heben(l->eQ, senken(g->konstruktionsdicke, std::cos(lr)));
    l->uG = {0, 100 * std::cos(a), 100 * std::sin(a)};
    l->uR = {0, 100 * std::cos(p), 100 * std::sin(p)};
    l->vL = {std::cos(ll), 0, std::sin(ll)};
    l->vR = {std::cos(lr), 0, -std::sin(lr)};
    return true;
}

bool GaubeHintenEinpassen(GAUBE_Punkt* p, const gaubgeo::Ebene& e) {
    return gaubgeo::Treffen(p[0], p[3], e, &p[3]) && gaubgeo::Treffen(p[1], p[2], e, &p[2]);
}

bool GaubeZeileSetzen(GaubeLage& l, int32_t r, int32_t art, double neigung, const GAUBE_Punkt* unten,
                      const GAUBE_Punkt* oben, int32_t n, int* status) {
    if (!GaubeFlaecheSetzen(l.fl, r, art, neigung, n, l.quelle, status)) return false;
    GAUBE_Flaeche& f = l.fl->flaechen[r];
    for (int32_t k = 0; k < n; ++k) f.punkte[k] = unten[k], f.punkteOben[k] = oben[k];
    return true;
}

void GaubeGehoben(const GAUBE_Punkt* p, int32_t n, double dz, GAUBE_Punkt* aus) {
    for (int32_t k = 0; k < n; ++k) aus[k] = gaubgeo::Heben(p[k], dz);
}

bool GaubeFlaecheSetzen(GAUBE_Flaechen* fl, int32_t r, int32_t art, double neigung, int32_t n, const char* quelle,
                        int* status) {
    GAUBE_Flaeche& f = fl->flaechen[r];
    if (!GaubenFlaecheAnlegen(n, &f)) {
        GaubeMeldung("Fehler!", quelle, 120);
        *status = 1;
        return false;
    }
    f.flaechenArt = art;
    f.neigung = neigung;
    return true;
}

bool GaubenFaecherAnlegen(GAUBE_Flaechen* fl, int32_t n, int* status) {
    if (GaubenFlaechenAnlegen(n, fl)) return true;
    GaubeMeldung("Nicht genügend Speicher vorhanden!", "gaube", 140);
    *status = 1;
    return false;
}

void GaubenFlaecheUmkehren(GAUBE*, DACH_Struktur*, int32_t von, int32_t nach, GAUBE_Flaechen* fl, int* status) {
    const GAUBE_Flaeche& a = fl->flaechen[von];
    if (!GaubeFlaecheSetzen(fl, nach, 4, a.neigung, a.anzahl, "gaubdreieck", status)) return;
    GAUBE_Flaeche& b = fl->flaechen[nach];
    for (int32_t i = 0; i < a.anzahl; ++i) {
        b.punkte[i] = a.punkteOben[i];
        b.punkteOben[i] = a.punkte[i];
    }
}

void GaubenFlaecheUmkehrenBisDecke(GAUBE* g, DACH_Struktur* dach, int32_t von, int32_t nach, GAUBE_Flaechen* fl,
                                   int* status) {
    GaubenFlaecheUmkehren(g, dach, von, nach, fl, status);
    if (*status || g->oeffnungBisDecke != 1) return;
    GAUBE_Flaeche& b = fl->flaechen[nach];
    if (b.anzahl < 4) return;
    const double hw = GaubenWandhoehe(dach, g);
    if (!(hw <= b.punkte[0].z + 2.5 && hw - b.punkte[3].z > 0.01)) return;
    const gaubgeo::Ebene e = gaubgeo::Waagrecht(hw);
    for (GAUBE_Punkt* p : {b.punkte, b.punkteOben}) {
        if (!gaubgeo::Treffen(p[0], p[3], e, &p[3]) || !gaubgeo::Treffen(p[1], p[2], e, &p[2])) {
            *status = 2;
            return;
        }
    }
}

void GaubenFensterRechteckig(GAUBE* g, DACH_Struktur*, int32_t erste, GAUBE_Flaechen* fl, int* status,
                             double (*hoehe)(const GAUBE*)) {
    const int32_t n = g->anzahlFenster;
    if ((n + 1) * 6 + n * g->fensterBreite + 2 * g->wanddickeKopie > g->breite + 1e-6) {
        *status = 4;
        return;
    }
    if (g->bruestungshoehe < g->dachHoehe - 1e-6) {
        *status = 5;
        return;
    }
    if (hoehe) g->hoehe = hoehe(g);
    if (g->bruestungshoehe + g->fensterHoehe > g->hoehe) {
        *status = 6;
        return;
    }
    double x0 = (g->breite - g->fensterBreite) / 2, abstand = 0;
    if (n >= 2) x0 = abstand = (g->breite - n * g->fensterBreite) / (n + 1);
    g->wandObenVorne = x0;
    g->wandObenHinten = abstand;
    const double zb = g->bruestungshoehe - g->bruestungVersatz, zt = g->bruestungshoehe + g->fensterHoehe;
    for (int32_t i = 0; i < n && erste + i < fl->anzahl; ++i) {
        if (!GaubeFlaecheSetzen(fl, erste + i, 9, 90.0, 4, "gaubfmaus", status)) return;
        GAUBE_Flaeche& f = fl->flaechen[erste + i];
        const double x = x0 + i * (g->fensterBreite + abstand);
        const GAUBE_Punkt p[4] = {{x, 0, zt}, {x + g->fensterBreite, 0, zt}, {x + g->fensterBreite, 0, zb}, {x, 0, zb}};
        for (int k = 0; k < 4; ++k) {
            f.punkte[k] = p[k];
            f.punkteOben[k] = {p[k].x, g->wanddicke, p[k].z};
        }
    }
}

void GaubenUntersichtFluegelAufgesetzt(GAUBE* g, DACH_Struktur* dach, int32_t r, GAUBE_Flaechen* fl, int* status) {
    using gaubgeo::P;
    GaubeLage l;
    if (!GaubeLageLesen(g, dach, fl, "gaubfmaus", &l, status)) return;
    if (std::fabs(l.ca) < 1e-5) {
        *status = 2;
        return;
    }
    const P dl = GaubeRichtungLinks(fl), dr = GaubeRichtungRechts(fl);
    const double b = std::atan2(dl.x, dl.y), wk = g->wanddickeKopie / std::cos(b);
    const double zu = std::tan(gaubgeo::Bogen(g->neigung)) * (g->ueberstand + g->wanddicke) + g->traufhoehe -
                      g->konstruktionsdicke / l.ca;
    const P u1{wk, g->wanddicke, zu}, u2{g->breite - wk, g->wanddicke, zu};
    P v1, v2;
    if (!gaubgeo::Treffen(u1, u1 + dl, l.w.eRminus, &v1) || !gaubgeo::Treffen(u2, u2 + dr, l.w.eRminus, &v2)) {
        *status = 2;
        return;
    }
    const P p[4] = {u1, u2, v2, v1};
    P o[4];
    GaubeGehoben(p, 4, 2.0, o);
    GaubeZeileSetzen(l, r, 2, g->neigung, p, o, 4, status);
}

// Side walls under set-on wings: from the dormer roof's underside down along the edge directions.
void GaubenSeitenwaendeFluegel(GaubeLage& l, int32_t ra, int32_t rb, int* status) {
    using gaubgeo::Ebene;
    using gaubgeo::P;
    using gaubgeo::Treffen;
    GAUBE* g = l.g;
    if (std::fabs(l.ca) < 1e-5) {
        *status = 2;
        return;
    }
    const P dl = GaubeRichtungLinks(l.fl), dr = GaubeRichtungRechts(l.fl);
    const double u = g->wanddickeKopie / std::cos(std::atan2(dl.x, dl.y));
    const double c = std::cos(gaubgeo::Bogen(l.w.phi));
    const Ebene innen = gaubgeo::Heben(l.w.eR0, -(l.w.kR / c - 0.01));
    auto wand = [&](P e, P* q, P* r) {
        return gaubgeo::Fallen({0, g->wanddicke, 0}, l.w.eR0, &q[0]) && gaubgeo::Fallen(q[0], l.eGminus, &q[2]) &&
               Treffen(q[2], q[2] + e, l.w.eR0, &q[1]) && gaubgeo::Fallen({u, g->wanddicke, 0}, innen, &r[0]) &&
               gaubgeo::Fallen(r[0], l.eGminus, &r[2]) && Treffen(r[2], r[2] + e, innen, &r[1]);
    };
    P q[3], r[3];
    if (!wand(dl, q, r)) {
        *status = 2;
        return;
    }
    if (!GaubeZeileSetzen(l, ra, 6, 90.0, q, r, 3, status)) return;
    if (!wand(dr, q, r)) {
        *status = 2;
        return;
    }
    const P dx{g->breite, 0, 0}, dxi{g->breite - 2 * u, 0, 0};
    const P a[3] = {q[2] + dx, q[1] + dx, q[0] + dx}, b[3] = {r[2] + dxi, r[1] + dxi, r[0] + dxi};
    GaubeZeileSetzen(l, rb, 6, 90.0, a, b, 3, status);
}


void GaubeGrundwerte(GAUBE* g, int32_t typ, const char* name) {
    g->typ = typ;
    std::memset(g->name, 0, sizeof g->name);
    std::strncpy(g->name, name, sizeof g->name - 1);
    g->dachneigung = 45.0;
    g->breite = 320.0;
    g->abstand = g->dachHoehe = 0;
    g->wanddicke = g->wanddickeKopie = 20.0;
    g->fensterForm = 5;
    g->fensterBreite = 110.0;
    g->fensterHoehe = 90.0;
    g->bruestungshoehe = 120.0;
    g->bruestungVersatz = 2.0;
    g->reserveIndex = g->dachflaeche = -1;
    g->eindeckungTransparent = 0;
    g->eindeckungsdicke = 8.0;
    g->konstruktionsdicke = 24.0;
}

bool GaubeRechnungZulassen(DACH_Struktur* dach, double neigung, const char* quelle, int* status) {
    if (neigung < 0.999 || neigung > 89.001) {
        *status = 8;
        return false;
    }
    if (dach->gen.mansardZustand == 2) {
        // Roofs in this state are laid out by the roof-timber library, which builds their dormers.
        GaubeMeldung("Fehler!", quelle, 200);
        *status = 1;
        return false;
    }
    return true;
}
