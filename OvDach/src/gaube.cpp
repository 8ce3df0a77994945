// The dormer generation frame: a new dormer's defaults, one computation of its faces on its
// roof face (the dormer's own frame, the reference planes, the shape of its type, the lower edge
// of the front wall), the corrections of rejected values, the outline while placing, the in-roof
// test, the auxiliary roof of the cornice, the strip of an interrupted eave and the search for
// the roof face a dormer stands on.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "GaubeIntern.h"
#include "OvUtil.h"
#include "geo.h"

void GaubeMeldung(const char* text, const char* quelle, int zeile) { OvUtil_Message(text, nullptr, nullptr, quelle, zeile); }

namespace gaubgeo {
bool Treffen(P a, P b, const Ebene& e, P* aus) {
    double pa[3] = {a.x, a.y, a.z}, pb[3] = {b.x, b.y, b.z}, q[3] = {e.p.x, e.p.y, e.p.z}, n[3] = {e.n.x, e.n.y, e.n.z};
    double o[3];
    if (!geo_line_plane_intersection(pa, pb, q, n, o)) return false;
    *aus = {o[0], o[1], o[2]};
    return true;
}
P Transformieren(const double* m, P a) {
    return {a.x * m[0] + a.y * m[3] + a.z * m[6] + m[9], a.x * m[1] + a.y * m[4] + a.z * m[7] + m[10],
            a.x * m[2] + a.y * m[5] + a.z * m[8] + m[11]};
}
}  // namespace gaubgeo

namespace gaube {
using gaubgeo::P;

struct Form {
    void (*vorgaben)(GAUBE*, int*);
    int (*flaechen)(GAUBE*, DACH_Struktur*, GAUBE_Flaechen*, int*);
};
const Form kFormen[8] = {
    {SchleppgaubeVorgaben, SchleppgaubeFlaechenBerechnen}, {StehendgaubeVorgaben, StehendgaubeFlaechenBerechnen},
    {DreieckgaubeVorgaben, DreieckgaubeFlaechenBerechnen}, {TrapezgaubeVorgaben, TrapezgaubeFlaechenBerechnen},
    {WalmgaubeVorgaben, WalmgaubeFlaechenBerechnen}, {RundgaubeVorgaben, RundgaubeFlaechenBerechnen},
    {FledermausgaubeVorgaben, FledermausgaubeFlaechenBerechnen},
    {DachterrasseVorgaben, DachterrasseFlaechenBerechnen},
};
bool Bekannt(int32_t typ) { return typ >= 1 && typ <= 8; }

DACH_Flaeche* Dachflaeche(DACH_Struktur* dach, int32_t f, int* err) {
    *err = 0;
    if (!dach || !dach->aussen || f < 0 || f >= dach->aussen->flaechenAnzahl) {
        *err = 1;
        return nullptr;
    }
    return pAussenFlaechenZeiger(f, dach, err);
}

// Frame: x along the front (plan direction (cos a, sin a)), y up the roof face, origin at
// `position` moved up the face by `abstand`, at the storey level.
void RahmenSetzen(GAUBE* g, double a, GAUBE_Flaechen* fl) {
    const double ca = std::cos(gaubgeo::Bogen(a)), sa = std::sin(gaubgeo::Bogen(a));
    const double ox = g->position[0] - sa * g->abstand, oy = g->position[1] + ca * g->abstand;
    const double oz = g->geschossNiveau;
    double* m = fl->nachGrundriss;
    std::memset(m, 0, 12 * sizeof(double));
    m[0] = ca, m[1] = sa, m[3] = -sa, m[4] = ca, m[8] = 1, m[9] = ox, m[10] = oy, m[11] = oz;
    double* r = fl->nachGaube;
    std::memset(r, 0, 12 * sizeof(double));
    r[0] = ca, r[1] = -sa, r[3] = sa, r[4] = ca, r[8] = 1;
    r[9] = -(ox * ca + oy * sa), r[10] = ox * sa - oy * ca, r[11] = -oz;
}

void EbeneSetzen(double neigung, P punkt, P normale, double* zielPunkt, double* zielNormale) {
    if (std::fabs(neigung) <= 0.0001) return;
    zielPunkt[0] = punkt.x, zielPunkt[1] = punkt.y, zielPunkt[2] = punkt.z;
    zielNormale[0] = normale.x, zielNormale[1] = normale.y, zielNormale[2] = normale.z;
}

// Steps from the roof face to the shape; the returned value is the status.
int Rechnen(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach) {
    if (g->dachflaeche < 0 || !dach) return 1;
    int err = 0;
    double a = 500;
    if (!GaubeFlaechenRichtung(dach, g->dachflaeche, &a, &err)) return err ? err : 1;
    if (g->gespiegelt == 2) {
        const double ca = std::cos(gaubgeo::Bogen(a)), sa = std::sin(gaubgeo::Bogen(a));
        g->position[0] -= g->breite * ca;
        g->position[1] -= g->breite * sa;
        g->gespiegelt = 0;
        g->ausrichtung = a;
    }
    DACH_Flaeche* f = Dachflaeche(dach, g->dachflaeche, &err);
    if (!f) {
        GaubeMeldung("Fehler!", "gaube", 620);
        return 1;
    }
    P naechster{};
    double best = 0;
    for (int32_t k = 0; k < f->kantenAnzahl; ++k) {
        DACH_Kante* e = pAussenKantenZeiger(f->ersteKante + k, dach, &err);
        DACH_Punkt* p = e ? pAussenPunktZeiger(e->start, dach, &err) : nullptr;
        if (!p) {
            GaubeMeldung("Fehler!", "gaube", 630);
            return 1;
        }
        const double d = std::hypot(p->x - g->position[0], p->y - g->position[1]);
        if (k == 0 || d < best) best = d, naechster = {p->x, p->y, p->z};
    }
    const double phi = gaubgeo::Bogen(f->neigung);
    fl->dachNormale[0] = 0, fl->dachNormale[1] = -std::sin(phi), fl->dachNormale[2] = std::cos(phi);
    RahmenSetzen(g, a, fl);
    P dp = gaubgeo::Transformieren(fl->nachGaube, naechster);
    fl->dachPunkt[0] = dp.x, fl->dachPunkt[1] = dp.y, fl->dachPunkt[2] = dp.z;
    g->ausrichtung = a;
    g->traufhoehe = GaubenTraufhoeheBerechnen(g);
    P s;
    if (!gaubgeo::Fallen({0, 0, 0}, gaubgeo::EbeneAus(fl->dachPunkt, fl->dachNormale), &s)) return 2;
    g->dachHoehe = s.z + dach->gen.eindeckungsdicke;
    const double n = gaubgeo::Bogen(g->neigung), l = gaubgeo::Bogen(g->neigungLinks), r = gaubgeo::Bogen(g->neigungRechts);
    EbeneSetzen(g->neigung, {0, -g->ueberstand, g->traufhoehe}, {0, -std::sin(n), std::cos(n)}, fl->gaubendachPunkt,
                fl->gaubendachNormale);
    EbeneSetzen(g->neigungLinks, {-g->ueberstandLinks, 0, g->traufhoeheLinks}, {-std::sin(l), 0, std::cos(l)},
                fl->linksPunkt, fl->linksNormale);
    EbeneSetzen(g->neigungRechts, {g->breite + g->ueberstandRechts, 0, g->traufhoeheRechts},
                {std::sin(r), 0, std::cos(r)}, fl->rechtsPunkt, fl->rechtsNormale);
    g->status = 0;
    if (!Bekannt(g->typ)) {
        GaubeMeldung("unbekannter Gaubentyp!", "gaube", 700);
        return 1;
    }
    int status = 0;
    kFormen[g->typ - 1].flaechen(g, dach, fl, &status);
    return status;
}

// The front wall's lower edge when the dormer stands on an outer wall or on top of the roof.
void FrontUnterkante(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach, int* err) {
    if (!dach || dach->gen.holzModell1) return;
    g->frontUnterkante = 0;
    if ((g->aussenwandArt == 0 && g->aufgesetzt == 0) || g->aussenwanddicke < 0.01 || g->nurUmriss == 1 ||
        dach->vorschau || g->ohneWandanpassung == 1)
        return;
    GAUBE_Flaeche* front = nullptr;
    for (int32_t i = 0; i < fl->anzahl && !front; ++i)
        if (fl->flaechen[i].flaechenArt == 7) front = &fl->flaechen[i];
    if (!front) return;
    DACH_Flaeche* f = Dachflaeche(dach, g->dachflaeche, err);
    if (!f) return;
    const double p = gaubgeo::Bogen(f->neigung);
    if (std::fabs(std::cos(p)) < 0.000001) return;
    double c = g->dachHoehe - dach->gen.eindeckungsdicke;
    const double u = std::tan(p) * g->wanddicke + c - dach->gen.konstruktionsdicke / std::cos(p);
    c = std::min(c, u);
    g->frontUnterkante = c;
    double tief = 1e30;
    for (int32_t k = 2; k < front->anzahl; ++k) tief = std::min({tief, front->punkte[k].z, front->punkteOben[k].z});
    if (c > tief - 0.01) {
        c = tief - 0.05;
        g->frontUnterkante = c;
    }
    for (int k = 0; k < 2 && k < front->anzahl; ++k) front->punkte[k].z = front->punkteOben[k].z = c;
}

double AufFuenf(double v) { return std::floor(2 * v / 10 + 0.5) * 10 / 2; }

bool KorrekturStatus(int32_t s) {
    return s == 2 || s == 3 || s == 4 || s == 5 || s == 6 || s == 13 || s == 14 || s == 16;
}
}  // namespace gaube

bool GaubeFlaechenRichtung(DACH_Struktur* dach, int32_t flaeche, double* a, int* err) {
    *a = 500;
    *err = 0;
    if (!dach || !dach->aussen || flaeche < 0 || flaeche >= dach->aussen->flaechenAnzahl) {
        *err = 1;
        return false;
    }
    return DachFlaechenAzimut(flaeche, dach->aussen, a, err) && *a < 499;
}

void GaubeInitialisieren(GAUBE* g, int* err) {
    *err = 0;
    g->ausrichtung = 500;
    g->aufgesetzt = g->aussenwandArt = 0;
    g->fluegelAufgesetzt = g->detailsVomDach = g->oeffnungBisDecke = 1;
    g->ohneWandanpassung = 0;
    g->listenIndex = -1;
    g->nurUmriss = g->mitTraufunterbrechung = 0;
    g->mitFenstern = 1;
    g->gespiegelt = g->eindeckungTransparent = 0;
    g->wandObenVorne = g->wandObenHinten = g->geschossNiveau = g->geschossHoehe = 0;
    g->aussenwanddicke = g->frontUnterkante = g->traufUeberstandLinks = g->traufUeberstandRechts = 0;
    g->eindeckungsdicke = 8;
    g->konstruktionsdicke = 24;
    if (!gaube::Bekannt(g->typ)) {
        GaubeMeldung("ungültiger Gaubentyp!", "gaube", 300);
        *err = 1;
    } else {
        int e = 0;
        gaube::kFormen[g->typ - 1].vorgaben(g, &e);
    }
    g->terrassenVersatz = 0;
}

void GaubeBerechnen(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach, int* err) {
    *err = 0;
    if (fl->anzahl > 100) {
        GaubeMeldung("Fehler, unrealistische Anzahl von Gaubenflaechen!", "gaube", 500);
        *err = 1;
        return;
    }
    GaubenFlaechenFreigeben(fl);
    g->status = 0;
    if (g->eindeckungsdicke < 0.01) g->eindeckungsdicke = 1;
    const double wanddicke = g->wanddicke;
    const int32_t aufgesetzt = g->aufgesetzt;
    g->wanddickeKopie = g->wanddicke;
    if (g->wanddicke < 0.001) {
        g->mitFenstern = 0;
    } else if (g->aussenwandArt == 1) {
        g->aufgesetzt = 0;
        if (g->ohneWandanpassung != 1) g->wanddicke = g->aussenwanddicke > 0.5 ? g->aussenwanddicke : 0;
    } else if (g->aufgesetzt == 0 && g->aussenwanddicke > 0.01) {
        g->wanddicke = g->aussenwanddicke;
    }
    const int status = gaube::Rechnen(g, fl, dach);
    g->aufgesetzt = aufgesetzt;
    g->wanddicke = wanddicke;
    g->nurUmriss = 0;
    g->status = status;
    g->waendeModus = 0;
    gaube::FrontUnterkante(g, fl, dach, err);
    if (*err) GaubeMeldung("Fehler", "gaube", 560);
}

void GaubeKorrigieren(GAUBE* g, DACH_Struktur* dach) {
    switch (g->status) {
    case 2: g->neigung = g->dachneigung + 10; break;
    case 3: {
        const double v = gaube::AufFuenf(g->dachHoehe + 10 + g->fensterHoehe);
        g->hoehe = v;
        if (g->typ == kGaubeWalm) g->traufhoehe = g->traufhoeheLinks = g->traufhoeheRechts = v;
        break;
    }
    case 4:
        g->anzahlFenster = std::max(0, static_cast<int32_t>(std::floor((g->breite - 2 * g->wanddickeKopie - 12) /
                                                                        (g->fensterBreite + 10))));
        break;
    case 5:
        if (g->dachHoehe > g->bruestungshoehe) g->bruestungshoehe = std::floor(g->dachHoehe + 3 + 0.5);
        break;
    case 6:
        if (g->hoehe - g->bruestungshoehe > 2) g->fensterHoehe = g->hoehe - g->bruestungshoehe;
        break;
    case 13: {
        const double v = gaube::AufFuenf(g->dachHoehe + 10 + g->fensterHoehe);
        const double d = v - g->traufhoeheLinks;
        g->traufhoeheLinks = g->traufhoeheRechts = v;
        g->traufhoehe += d;
        g->hoehe += d;
        break;
    }
    case 14: g->stich = g->breite / 2 + g->ueberstandLinks - 0.001; break;
    case 16: {
        int err = 0;
        DACH_Flaeche* f = gaube::Dachflaeche(dach, g->dachflaeche, &err);
        if (!f) {
            GaubeMeldung("Fehler!", "gaube", 860);
            break;
        }
        const double q = gaubgeo::Bogen(f->neigung);
        g->fluegelbreite = std::floor(std::tan(q) * g->ueberstand + (g->traufhoehe - g->dachHoehe) +
                                      2 * g->eindeckungsdicke + 0.5);
        break;
    }
    default: break;
    }
}

void GaubeKorrekturSchleife(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach, int* err) {
    *err = 0;
    if (g->status <= 1) return;
    for (int runde = 0; runde < 8; ++runde) {
        GaubenFlaechenFreigeben(fl);
        GaubeKorrigieren(g, dach);
        GaubeBerechnen(g, fl, dach, err);
        if (*err || !gaube::KorrekturStatus(g->status)) return;
    }
}

int GaubeUmrissBerechnen(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach) {
    const double neigung = g->neigung, hoehe = g->hoehe, traufhoehe = g->traufhoehe;
    const double seite = std::max(g->traufhoeheLinks, g->traufhoeheRechts);
    const double fensterHoehe = g->fensterHoehe, bruestung = g->bruestungshoehe, stich = g->stich;
    const double fluegel = g->fluegelbreite;
    int versuch = 1;
    bool verlassen = false;
    for (; versuch <= 7; ++versuch) {
        if (g->status > 1) {
            GaubenFlaechenFreigeben(fl);
            GaubeKorrigieren(g, dach);
        }
        g->nurUmriss = 1;
        int err = 0;
        GaubeBerechnen(g, fl, dach, &err);
        if (err == 1) {
            GaubenFlaechenFreigeben(fl);
            return 0;
        }
        const int32_t s = g->status;
        if (!(s == 2 || s == 3 || s == 13 || s == 14 || s == 16)) {
            verlassen = true;
            break;
        }
    }
    if (!verlassen) GaubenFlaechenFreigeben(fl);
    g->neigung = neigung, g->hoehe = hoehe, g->traufhoehe = traufhoehe;
    g->traufhoeheLinks = g->traufhoeheRechts = seite;
    g->fensterHoehe = fensterHoehe, g->bruestungshoehe = bruestung, g->stich = stich, g->fluegelbreite = fluegel;
    return verlassen && versuch <= 5 ? 1 : 0;
}

// ---- face helpers ------------------------------------------------------------------------------
void GaubenFlaecheInit(GAUBE_Flaeche* f) {
    f->flaechenArt = 0;
    f->anzahl = 0;
    f->index = -1;
    f->sichtbar = 1;
    f->neigung = 0;
    f->punkte = f->punkteOben = nullptr;
}

int GaubenFlaecheAnlegen(int32_t n, GAUBE_Flaeche* f) {
    if (n < 0) n = 0;
    if (!f->punkte) f->punkte = new (std::nothrow) GAUBE_Punkt[n + 1]();
    if (!f->punkteOben) f->punkteOben = new (std::nothrow) GAUBE_Punkt[n + 1]();
    if (!f->punkte || !f->punkteOben) {
        GaubeMeldung("fehler !", "gaube", 1210);
        return 0;
    }
    f->anzahl = n;
    return 1;
}

void GaubenFlaecheFreigeben(GAUBE_Flaeche* f) {
    // Arrays of a face whose allocation half failed are freed too.
    delete[] f->punkte;
    delete[] f->punkteOben;
    f->anzahl = 0;
    f->punkte = f->punkteOben = nullptr;
    f->flaechenArt = 0;
    f->neigung = 0;
    f->index = -1;
}

bool GaubenFlaechenAnlegen(int32_t n, GAUBE_Flaechen* fl) {
    fl->flaechen = new (std::nothrow) GAUBE_Flaeche[std::max(n, 1)]();
    if (!fl->flaechen) return false;
    fl->anzahl = n;
    for (int32_t i = 0; i < n; ++i) GaubenFlaecheInit(&fl->flaechen[i]);
    return true;
}

void GaubenFlaechenFreigeben(GAUBE_Flaechen* fl) {
    for (int32_t i = 0; fl->flaechen && i < fl->anzahl; ++i) GaubenFlaecheFreigeben(&fl->flaechen[i]);
    delete[] fl->flaechen;
    fl->flaechen = nullptr;
    fl->anzahl = 0;
    if (fl->gaubenDach) {
        DachFreigeben(fl->gaubenDach);
        delete fl->gaubenDach;
        fl->gaubenDach = nullptr;
    }
}

// ---- tests and derived values -------------------------------------------------------------------
namespace gaube {
bool StreckenKreuzen(const DachPolyPunkt& a, const DachPolyPunkt& b, const DachPolyPunkt& c, const DachPolyPunkt& d,
                     double tol) {
    double x, y;
    if (!SchnittpunktZweierGeraden(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, &x, &y, tol)) return false;
    return IstPunktAufStrecke(x, y, a.x, a.y, b.x, b.y, tol) && IstPunktAufStrecke(x, y, c.x, c.y, d.x, d.y, tol);
}

bool Ueberlappen(const DachPolygon& a, const DachPolygon& b, double tol) {
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            if (StreckenKreuzen(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()], tol)) return true;
    for (const DachPolyPunkt& p : a)
        if (dachgeo::PunktEchtInnen(p.x, p.y, b, tol)) return true;
    for (const DachPolyPunkt& p : b)
        if (dachgeo::PunktEchtInnen(p.x, p.y, a, tol)) return true;
    return false;
}
}  // namespace gaube

int GaubeFlaecheImDach(GAUBE* g, DACH_Struktur* dach, int32_t i, GAUBE_Flaechen* fl) {
    if (!dach || i < 0 || i >= fl->anzahl) return 0;
    DachPolygon umriss;
    int err = 0;
    if (g->dachflaeche < 0 || g->dachflaeche >= dach->aussen->flaechenAnzahl ||
        !FlaechenGrundrissPolygon(g->dachflaeche, dach, &umriss, &err))
        return 0;
    const GAUBE_Flaeche& f = fl->flaechen[i];
    DachPolygon flaeche;
    for (int32_t k = 0; k < f.anzahl; ++k) {
        gaubgeo::P p = gaubgeo::Transformieren(fl->nachGrundriss, f.punkte[k]);
        if (dachgeo::PunktAufRand(p.x, p.y, umriss, 0.001) || !dachgeo::PunktInnen(p.x, p.y, umriss)) return 0;
        flaeche.push_back({p.x, p.y, 0, 0});
    }
    if (g->ohneWandanpassung == 1 || f.index < 0) return 1;
    const DachHaut* h = dach->aussen;
    for (int32_t k = 0; k < h->flaechenAnzahl; ++k) {
        const DACH_Flaeche& r = h->flaechen[k];
        if (k == f.index || r.art != 10 || !r.sichtbar || r.vater != g->dachflaeche) continue;
        if (g->listenIndex < 0 || r.gaube == g->listenIndex) continue;
        DachPolygon o;
        if (!FlaechenGrundrissPolygon(k, dach, &o, &err)) return 1;
        if (gaube::Ueberlappen(flaeche, o, 0.001)) return 0;
    }
    return 1;
}

double GaubenTraufhoeheBerechnen(const GAUBE* g) {
    if (g->typ == kGaubeWalm) return g->traufhoehe;
    const double n = gaubgeo::Bogen(g->neigung);
    if (std::fabs(std::cos(n)) < 0.00001) return g->hoehe + g->konstruktionsdicke;
    return g->hoehe - std::tan(n) * g->ueberstand + g->konstruktionsdicke / std::cos(n);
}

double GaubenGeschosshoehe(DACH_Struktur* dach, const GAUBE* g) {
    if (std::fabs(g->geschossNiveau) < 1) return dach ? dach->gen.mittelpfetten1 : 278;
    return g->geschossHoehe > 1 ? g->geschossHoehe : 278;
}

double GaubenWandhoehe(DACH_Struktur*, const GAUBE* g) { return g->geschossHoehe > 1 ? g->geschossHoehe : 280; }

void GaubenDachAnlegen(GAUBE* g, GAUBE_Flaechen* fl, int* err) {
    *err = 0;
    DACH_Struktur* d = new (std::nothrow) DACH_Struktur{};
    if (!d || !NeuesDach(d)) {
        delete d;
        GaubeMeldung("Fehler!", "gaube", 1400);
        *err = 1;
        return;
    }
    fl->gaubenDach = d;
    DachZuruecksetzen(d);
    d->gen.neigung = 30;
    d->gen.ueberstand = 0;
    const double y0 = g->ueberstand < -0.01 ? -g->ueberstand : 0, b = g->fluegelbreite;
    const gaubgeo::P ecken[4] = {{-b, y0, 0}, {g->breite + b, y0, 0}, {g->breite + b, y0 + 100, 0}, {-b, y0 + 100, 0}};
    double x[4], y[4];
    for (int i = 0; i < 4; ++i) {
        gaubgeo::P p = gaubgeo::Transformieren(fl->nachGrundriss, ecken[i]);
        x[i] = p.x, y[i] = p.y;
    }
    if (!KonturAusPunkten(d, 4, x, y) || d->konturAnzahl != 4) {
        *err = 1;
        return;
    }
    const double ueber[4] = {g->ueberstand, g->ueberstandRechts, 0, g->ueberstandLinks};
    const double hoehe[4] = {g->traufhoehe, g->traufhoeheLinks, 0, g->traufhoeheRechts};
    for (int i = 0; i < 4; ++i) {
        d->kontur[i].ueberstand = ueber[i];
        if (d->kontur[i].knickAnzahl > 0) d->kontur[i].knicke[0].hoehe = hoehe[i] + g->geschossNiveau;
    }
    DachkonturenBerechnen(1, d, err);
}

int GaubenTraufunterbrechung(int schalter, GAUBE* g, GAUBE_Flaechen* fl, const DachPolygon& p, DachPolygon* q) {
    if (g->mitTraufunterbrechung != 1 || p.empty()) return 0;
    double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const DachPolyPunkt& a : p) x0 = std::min(x0, a.x), x1 = std::max(x1, a.x), y0 = std::min(y0, a.y), y1 = std::max(y1, a.y);
    const double d = std::hypot(x1 - x0, y1 - y0);
    if (d < 0.000001) return 0;
    const double l = schalter ? 1 : g->traufUeberstandLinks, r = schalter ? g->breite - 1 : g->breite - g->traufUeberstandRechts;
    const double o = schalter ? 1 : 0;
    if (r - l <= 0.000001) return 0;
    const gaubgeo::P ecken[4] = {{r, o, 0}, {l, o, 0}, {l, -d, 0}, {r, -d, 0}};
    q->clear();
    for (const gaubgeo::P& e : ecken) {
        gaubgeo::P w = gaubgeo::Transformieren(fl->nachGrundriss, e);
        q->push_back({w.x, w.y, 0, 0});
    }
    return 1;
}

int32_t GaubenVaterflaecheSuchen(GAUBE* g, DACH_Struktur* dach) {
    if (!dach || !dach->aussen) return -1;
    DachHaut* h = dach->aussen;
    int err = 0;
    const double x = g->position[0], y = g->position[1];
    auto richtungPasst = [&](int32_t f, double tol) {
        double a;
        int e = 0;
        return DachFlaechenAzimut(f, h, &a, &e) && std::fabs(a - g->ausrichtung) < tol;
    };
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        if (h->flaechen[f].art != 1) continue;
        DachPolygon p;
        if (!HautFlaechenGrundrissPolygon(f, h, &p, &err)) return -1;
        if (!dachgeo::PunktInnenOderAufRand(x, y, p, 0.06)) continue;
        if (g->ausrichtung > 499 || richtungPasst(f, 0.06)) return f;
    }
    int32_t beste = -1;
    double best = 300000;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        if (h->flaechen[f].art != 1) continue;
        if (g->ausrichtung <= 499 && !richtungPasst(f, 0.000001)) continue;
        DachPolygon p;
        if (!HautFlaechenGrundrissPolygon(f, h, &p, &err)) return -1;
        for (size_t k = 0; k < p.size(); ++k) {
            const DachPolyPunkt& a = p[k];
            const DachPolyPunkt& b = p[(k + 1) % p.size()];
            double fx, fy, d;
            int auf = 0;
            LotpunktAufStrecke(x, y, a.x, a.y, b.x, b.y, 1e-6, &fx, &fy, &d, &auf);
            if (g->ausrichtung > 499 && !auf) continue;
            if (!auf) d = std::min(std::hypot(x - a.x, y - a.y), std::hypot(x - b.x, y - b.y));
            if (d < best) best = d, beste = f;
        }
    }
    return beste;
}
