// A computed dormer carried into its roof: its faces become faces of the outer skin and of the
// interior, the roof face under it loses its opening, and the roof's plan outline with its eave
// contour loses what dormers and roof terraces cut away. Also the test that a dormer reaches
// outside its roof face.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "GaubeIntern.h"
#include "geo.h"

namespace gaubinsdach {
using gaubgeo::P;

struct Ziel {
    int32_t art, unterart;
    bool vater, ecken;
};
// Roof face kind, sub-kind, whether it hangs under the dormer's roof face and gets corners.
bool ZielArt(int32_t art, Ziel* z) {
    switch (art) {
    case 1: *z = {6, 0, false, false}; return true;
    case 11: *z = {6, 1, false, false}; return true;
    case 13: *z = {6, 2, false, false}; return true;
    case 2:
    case 5:
    case 7: *z = {7, 0, false, false}; return true;
    case 12: *z = {7, 1, false, false}; return true;
    case 3: *z = {8, 0, true, true}; return true;
    case 4: *z = {9, 0, true, true}; return true;
    case 10: *z = {10, 0, true, false}; return true;
    default: return false;
    }
}

bool Aufnehmen(int32_t art, GAUBE* g, GAUBE_Flaechen* fl, int32_t i, DACH_Struktur* ziel) {
    switch (art) {
    case 3:
    case 10: return GaubeFlaecheImDach(g, g->dach, i, fl) == 1;
    case 4: return !(ziel->innenVariante == 1 && GaubeFlaecheImDach(g, g->dach, i, fl) == 0);
    default: return true;
    }
}

void Wort96(DACH_Flaeche* f, int32_t w) { std::memcpy(f->frei96, &w, 4); }

// Appends one face with its edges and points (plan coordinates); returns its number or -1.
int32_t FlaecheAnhaengen(DACH_Struktur* ziel, const Ziel& z, GAUBE* g, const GAUBE_Flaechen* fl, const P* punkte,
                         int32_t n, int32_t sichtbar, int* err) {
    DachHaut* h = ziel->aussen;
    DACH_Flaeche* f = pDachFlaechenZeiger(h->flaechenAnzahl, h, err);
    if (!f) return -1;
    const int32_t nummer = h->flaechenAnzahl++;
    *f = DACH_Flaeche{};
    f->art = z.art;
    f->unterart = z.unterart;
    f->ersteKante = h->kantenAnzahl;
    f->kantenAnzahl = n;
    f->ebene = f->konturseite = -1;
    f->vater = z.vater ? g->dachflaeche : -1;
    f->gaube = g->listenIndex;
    f->marker = sichtbar == 0 ? 1 : 0;
    f->sichtbar = 1;
    Wort96(f, g->mitTraufunterbrechung);
    const int32_t erster = h->punkteAnzahl;
    for (int32_t k = 0; k < n; ++k) {
        DACH_Punkt* p = pDachPunktZeiger(h->punkteAnzahl, h, err);
        if (!p) return -1;
        const P w = gaubgeo::Transformieren(fl->nachGrundriss, punkte[k]);
        *p = {w.x, w.y, w.z};
        ++h->punkteAnzahl;
        DACH_Kante* e = pDachKantenZeiger(h->kantenAnzahl, h, err);
        if (!e) return -1;
        *e = DACH_Kante{};
        e->start = erster + k;
        e->ende = erster + (k + 1) % n;
        e->nachbar = e->wort20 = e->flaeche = -1;
        ++h->kantenAnzahl;
    }
    return nummer;
}

bool NormaleSetzen(DachHaut* h, int32_t nummer, int* err) {
    DACH_Flaeche& f = h->flaechen[nummer];
    if (!DachFlaechenNormale(nummer, h, f.normale)) {
        DachMeldung("!Fehler", "gaubinsdach", 300);
        *err = 1;
        return false;
    }
    f.neigung = NormalenNeigung(f.normale);
    if (f.neigung > 499) {
        *err = 1;
        return false;
    }
    return true;
}

// The first edge of a kind-3 face moved by d across the face's direction, back onto its plane.
int SeitenkanteVerschieben(double d, int32_t nummer, DachHaut* h) {
    double a;
    int err = 0;
    if (!DachFlaechenAzimut(nummer, h, &a, &err) || a > 499) return err ? 0 : 1;
    const DACH_Flaeche& f = h->flaechen[nummer];
    const DACH_Kante& e = h->kanten[f.ersteKante];
    const double ca = std::cos(gaubgeo::Bogen(a)), sa = std::sin(gaubgeo::Bogen(a));
    const DACH_Punkt& s = h->punkte[h->kanten[f.ersteKante].start];
    const gaubgeo::Ebene ebene{{s.x, s.y, s.z}, {f.normale[0], f.normale[1], f.normale[2]}};
    for (int32_t idx : {e.start, e.ende}) {
        DACH_Punkt& p = h->punkte[idx];
        // In the face's frame y runs up the face: move down by d.
        const double y = -p.x * sa + p.y * ca - d, x = p.x * ca + p.y * sa;
        const P q{x * ca - y * sa, x * sa + y * ca, p.z};
        P r;
        if (!gaubgeo::Treffen(q, gaubgeo::Heben(q, 100), ebene, &r)) return 0;
        p = {r.x, r.y, r.z};
    }
    return 1;
}
}  // namespace gaubinsdach

namespace gaubinsdach {
void FlaechenEinfuegen(int32_t art, GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* ziel, int* err) {
    Ziel z{};
    if (!ZielArt(art, &z)) {
        DachMeldung("Unzulassiger Typ!", "gaubinsdach", 100);
        return;
    }
    DachHaut* h = ziel->aussen;
    for (int32_t i = 0; i < fl->anzahl && !*err; ++i) {
        GAUBE_Flaeche& f = fl->flaechen[i];
        if (f.flaechenArt != art || f.anzahl < 3 || !Aufnehmen(art, g, fl, i, ziel)) continue;
        const bool streifen = art == 11 || art == 12 || art == 13;
        std::vector<std::vector<P>> teile;
        if (streifen) {
            const int32_t m = f.anzahl / 2 - 1;
            const bool abwaerts = f.punkte[0].z > f.punkte[1].z;
            for (int32_t j = 0; j < m; ++j) {
                if (abwaerts)
                    teile.push_back({f.punkteOben[m - j], f.punkte[m - j], f.punkte[m - j - 1], f.punkteOben[m - j - 1]});
                else
                    teile.push_back({f.punkte[j], f.punkteOben[j], f.punkteOben[j + 1], f.punkte[j + 1]});
            }
        } else {
            teile.emplace_back(f.punkte, f.punkte + f.anzahl);
        }
        for (const std::vector<P>& t : teile) {
            const int32_t nummer = FlaecheAnhaengen(ziel, z, g, fl, t.data(), static_cast<int32_t>(t.size()), f.sichtbar, err);
            if (nummer < 0) return;
            if (art == 3 || art == 4 || art == 10) f.index = nummer;
            if (z.ecken) {
                auto* ecken = new (std::nothrow) DACH_Punkt[f.anzahl];
                if (!ecken) {
                    DachMeldung("Nicht genuegend Speicher!", "gaubinsdach", 200);
                    *err = 1;
                    return;
                }
                for (int32_t k = 0; k < f.anzahl; ++k) {
                    const P w = gaubgeo::Transformieren(fl->nachGrundriss, f.punkteOben[k]);
                    ecken[k] = {w.x, w.y, w.z};
                }
                delete[] h->flaechen[nummer].ecken;
                h->flaechen[nummer].ecken = ecken;
            }
            if (!NormaleSetzen(h, nummer, err)) return;
            if (art == 3 && g->aufgesetzt == 0 && g->mitTraufunterbrechung != 1) SeitenkanteVerschieben(1, nummer, h);
        }
    }
}

void DeckenstueckEinfuegen(int variante, GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* ziel, int* err) {
    if ((g->aussenwandArt == 0 && g->aufgesetzt == 0) || g->aussenwanddicke < 0.01 || g->nurUmriss == 1 || *err ||
        (g->dach && g->dach->vorschau == 1) || g->ohneWandanpassung == 1 || g->dachflaeche < 0)
        return;
    const GAUBE_Flaeche* front = nullptr;
    for (int32_t i = 0; i < fl->anzahl && !front; ++i)
        if (fl->flaechen[i].flaechenArt == 7 && fl->flaechen[i].anzahl >= 2) front = &fl->flaechen[i];
    if (!front) return;
    const double c = g->frontUnterkante, x0 = front->punkteOben[0].x, x1 = front->punkteOben[1].x;
    const double y0 = variante == 1 ? -1 : 0;
    const double y1 = (variante == 1 ? g->aussenwanddicke + 1 : g->aussenwanddicke) + 0.5;
    const P ecken[4] = {{x0, y0, c}, {x1, y0, c}, {x1, y1, c}, {x0, y1, c}};
    const Ziel z{11, 0, false, false};
    GAUBE kopie = *g;
    kopie.listenIndex = -1;
    const int32_t nummer = FlaecheAnhaengen(ziel, z, &kopie, fl, ecken, 4, front->sichtbar, err);
    if (nummer < 0) return;
    NormaleSetzen(ziel->aussen, nummer, err);
}
}  // namespace gaubinsdach

void GaubeInAussenhautEinfuegen(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach, int* err) {
    *err = 0;
    for (int32_t art : {1, 11, 13})
        if (!*err) gaubinsdach::FlaechenEinfuegen(art, g, fl, dach, err);
    if (!*err) gaubinsdach::DeckenstueckEinfuegen(1, g, fl, dach, err);
}

void GaubeInInnenhautEinfuegen(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* innen, int* err) {
    *err = 0;
    for (int32_t art : {2, 12, 4})
        if (!*err) gaubinsdach::FlaechenEinfuegen(art, g, fl, innen, err);
    if (!*err) gaubinsdach::DeckenstueckEinfuegen(2, g, fl, innen, err);
}

void GaubenSeitenEinfuegen(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach, int* err) {
    *err = 0;
    for (int32_t art : {3, 10})
        if (!*err) gaubinsdach::FlaechenEinfuegen(art, g, fl, dach, err);
}

namespace gaubinsdach {
void OeffnungSchneiden(int32_t n, GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach, int* err) {
    int32_t frei596;
    std::memcpy(&frei596, dach->gen.frei592 + 4, 4);
    if (g->dachflaeche < 0 || frei596 == 1) return;
    DachPolygon r;
    if (!FlaechenGrundrissPolygon(g->dachflaeche, dach, &r, err)) {
        DachMeldung("Fehler!", "gaubinsdach", 500);
        return;
    }
    const GAUBE_Flaeche& f = fl->flaechen[n];
    DachPolygon o;
    for (int32_t k = 0; k < f.anzahl; ++k) {
        const P w = gaubgeo::Transformieren(fl->nachGrundriss, f.punkte[k]);
        o.push_back({w.x, w.y, 0, 0});
    }
    DachPolygon q, rq;
    if (GaubenTraufunterbrechung(0, g, fl, r, &q) && PolygonMinusPolygon(r, q, &rq, 0.5)) r = rq;
    DachPolygon d;
    if (!PolygonMinusPolygon(r, o, &d, 0.5)) return;
    DachHaut* h = dach->aussen;
    DACH_Flaeche* rf = pDachFlaechenZeiger(g->dachflaeche, h, err);
    DACH_Kante* e0 = rf ? pDachKantenZeiger(rf->ersteKante, h, err) : nullptr;
    DACH_Punkt* s = e0 ? pDachPunktZeiger(e0->start, h, err) : nullptr;
    if (!s) {
        DachMeldung("Fehler!", "gaubinsdach", 520);
        return;
    }
    const gaubgeo::Ebene ebene{{s->x, s->y, s->z}, {rf->normale[0], rf->normale[1], rf->normale[2]}};
    std::vector<P> gehoben;
    for (const DachPolyPunkt& p : d) {
        P w;
        if (!gaubgeo::Treffen({p.x, p.y, 0}, {p.x, p.y, 100}, ebene, &w)) {
            *err = 1;
            return;
        }
        gehoben.push_back(w);
    }
    const size_t m = gehoben.size();
    size_t start = 0;
    double best = 1e100;
    for (size_t i = 0; i < m;) {
        const P& a = gehoben[i];
        const P& b = gehoben[(i + 1) % m];
        if (std::fabs(a.z - b.z) < 0.001) {
            if (a.z < best + 0.000001) start = i, best = std::min(best, a.z);
            i += 2;
        } else {
            if (a.z < best - 0.000001) start = i, best = a.z;
            i += 1;
        }
    }
    const int32_t erste = h->kantenAnzahl, ersterPunkt = h->punkteAnzahl;
    for (size_t q = 0; q < m; ++q) {
        DACH_Punkt* p = pDachPunktZeiger(h->punkteAnzahl, h, err);
        if (!p) {
            DachMeldung("Fehler!", "gaubinsdach", 560);
            return;
        }
        const P& w = gehoben[(start + q) % m];
        *p = {w.x, w.y, w.z};
        ++h->punkteAnzahl;
        DACH_Kante* e = pDachKantenZeiger(h->kantenAnzahl, h, err);
        if (!e) {
            DachMeldung("Fehler!", "gaubinsdach", 566);
            return;
        }
        *e = DACH_Kante{};
        e->start = ersterPunkt + static_cast<int32_t>(q == 0 ? m - 1 : q - 1);
        e->ende = ersterPunkt + static_cast<int32_t>(q);
        e->flaeche = g->dachflaeche;
        ++h->kantenAnzahl;
    }
    rf = &h->flaechen[g->dachflaeche];
    rf->ersteKante = erste;
    rf->kantenAnzahl = static_cast<int32_t>(m);
}
}  // namespace gaubinsdach

void GaubenOeffnungInDachflaeche(GAUBE* g, GAUBE_Flaechen* fl, DACH_Struktur* dach, int* err) {
    *err = 0;
    const int32_t art = (g->typ == kGaubeTerrasse || g->mitTraufunterbrechung == 1) ? 3 : 10;
    for (int32_t i = 0; i < fl->anzahl; ++i) {
        if (fl->flaechen[i].flaechenArt != art) continue;
        gaubinsdach::OeffnungSchneiden(i, g, fl, dach, err);
        if (*err) DachMeldung("Fehler!", "gaubinsdach", 600);
        return;
    }
}

namespace gaubinsdach {
bool AufStrecke(double x, double y, const double* a, const double* b, double tol) {
    return IstPunktAufStrecke(x, y, a[0], a[1], b[0], b[1], tol) != 0;
}

void EinzelKnick(DACH_Konturseite* s, int* err) {
    s->knicke = new (std::nothrow) DACH_Knick[1]();
    if (!s->knicke) {
        *err = 1;
        return;
    }
    s->knickAnzahl = 1;
    const int32_t minusEins = -1;
    std::memcpy(s->knicke[0].frei4, &minusEins, 4);
    s->knicke[0].referenz = -1;
    s->knicke[0].neigung = 90;
    s->knicke[0].hoehe = 0;
}

void SeitenFreigeben(std::vector<DACH_Konturseite>& s) {
    for (DACH_Konturseite& k : s) delete[] k.knicke;
    s.clear();
}
}  // namespace gaubinsdach

void GrundrissMitGaubenVerschneiden(const DachPolygon& p, int32_t n, const DachPolygon* schnitte, DACH_Struktur* dach,
                                    int* err) {
    *err = 0;
    if (n <= 0) return;
    std::vector<DachPolygon> polys(schnitte, schnitte + n);
    DachPolygon c;
    if (!GrundrissMinusPolygone(p, n, polys.data(), &c, 0.1) || c.empty()) return;
    std::vector<DACH_Konturseite> neu;
    for (size_t i = 0; i < c.size() && !*err; ++i) {
        const DachPolyPunkt& a = c[i];
        const DachPolyPunkt& b = c[(i + 1) % c.size()];
        DACH_Konturseite s{};
        bool gefunden = false;
        for (int32_t k = 0; k < dach->traufAnzahl && !gefunden; ++k) {
            const DACH_Konturseite& t = dach->traufen[k];
            const double* u = t.p1;
            const double* v = dach->traufen[(k + 1) % dach->traufAnzahl].p1;
            if (!gaubinsdach::AufStrecke(a.x, a.y, u, v, 0.001) || !gaubinsdach::AufStrecke(b.x, b.y, u, v, 0.001)) continue;
            s = t;
            s.knicke = new (std::nothrow) DACH_Knick[std::max(t.knickAnzahl, 1)]();
            if (!s.knicke) {
                *err = 1;
                break;
            }
            std::copy(t.knicke, t.knicke + t.knickAnzahl, s.knicke);
            gefunden = true;
        }
        if (*err) break;
        if (!gefunden) {
            s.index = -1;
            s.ueberstand = 1;
            for (int32_t k = 0; k < n && !gefunden; ++k) {
                const DachPolygon& q = schnitte[k];
                for (size_t j = 0; j < q.size() && !gefunden; ++j) {
                    const double u[2] = {q[j].x, q[j].y}, v[2] = {q[(j + 1) % q.size()].x, q[(j + 1) % q.size()].y};
                    if (gaubinsdach::AufStrecke(a.x, a.y, u, v, 0.001) && gaubinsdach::AufStrecke(b.x, b.y, u, v, 0.001)) {
                        s.ueberstand = q[j].wert;
                        gefunden = true;
                    }
                }
            }
            gaubinsdach::EinzelKnick(&s, err);
        }
        s.p1[0] = s.p2[0] = a.x;
        s.p1[1] = s.p2[1] = a.y;
        neu.push_back(s);
    }
    if (*err) {
        DachMeldung("Speicherfehler!", "gaubinsdach", 700);
        gaubinsdach::SeitenFreigeben(neu);
        return;
    }
    DachTraufenFreigeben(dach);
    for (size_t i = 0; i < neu.size(); ++i) {
        DACH_Konturseite* t = pDachkonturenZeiger(static_cast<int32_t>(i), dach, err);
        if (!t) {
            DachMeldung("Fehler!", "gaubinsdach", 710);
            for (size_t k = i; k < neu.size(); ++k) delete[] neu[k].knicke;
            return;
        }
        *t = neu[i];
        ++dach->traufAnzahl;
    }
    DachkonturenBerechnen(0, dach, err);
}

int GaubeTeilweiseAusserhalb(GAUBE* g) {
    if (!g || g->typ == kGaubeTerrasse || !g->dach || !DachLebt(g->dach)) return 1;
    GAUBE_Flaechen fl{};
    int err = 0;
    GaubeBerechnen(g, &fl, g->dach, &err);
    int ergebnis = 1;
    DachPolygon umriss;
    if (!err && g->dachflaeche >= 0 && g->dachflaeche < g->dach->aussen->flaechenAnzahl &&
        FlaechenGrundrissPolygon(g->dachflaeche, g->dach, &umriss, &err)) {
        for (DachPolyPunkt& p : umriss) {
            const gaubgeo::P w = gaubgeo::Transformieren(fl.nachGaube, {p.x, p.y, 0});
            p.x = w.x, p.y = w.y;
        }
        for (int32_t i = 0; i < fl.anzahl; ++i) {
            const GAUBE_Flaeche& f = fl.flaechen[i];
            if (f.flaechenArt != 3) continue;
            for (int32_t k = 2; k < f.anzahl; ++k) {
                if (f.punkte[k].y <= 0.001) continue;
                ergebnis = dachgeo::PunktEchtInnen(f.punkte[k].x, f.punkte[k].y, umriss, 0.000001) ? 1 : 0;
                if (!ergebnis) break;
            }
            break;
        }
    }
    GaubenFlaechenFreigeben(&fl);
    return ergebnis;
}
