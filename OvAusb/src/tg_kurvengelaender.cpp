// Stringers and railings that follow a path curve of a winding, curved or spiral stair: each
// path element is cut into equal straight pieces that climb at the pitch of the treads they
// pass; between two path elements the pieces stop short and a bent joint closes the gap.
#include <algorithm>
#include <cmath>
#include <vector>

#include "TreppenWindung.h"
#include "geo.h"

namespace tg_kurvengel_impl {

const char kQuelle[] = "tg_wen";
constexpr double kEps = 1e-6;
constexpr double kGrad = 180.0 / treppe::kPi;
constexpr int kMaxGelenke = 50;
constexpr int kEndeEintrag = 99999;

struct Schnitt {
    int stufe;
    double x, y, station;
};

struct Teilpunkt {
    int stufe = -1;
    double x = 0, y = 0, hoehe = 0, station = 0;
};

// A joint between two path elements: its arc centre, direction and the heights at both ends.
struct Gelenk {
    double x, y, richtung, hoeheAnfang, hoeheEnde, stufenOben;
};

double ElementEnde(const KurvenElement& e) { return e.station + treppe::ElementLaenge(e); }

// Where the treads cross path element e, in order, with an end entry.
void StufenSchnitte(int e, int n, const Randkurve& pfad, const Randkurve& wl, const Randkurve& il,
                    const StufenTeilung* twl, const StufenTeilung* til, const Schnitt* vorher,
                    std::vector<Schnitt>& s) {
    s.clear();
    const KurvenElement& el = pfad.elemente[e];
    if (vorher && !treppe::StationImElement(el, vorher->station, 0.01)) s.push_back(*vorher);
    int letzte = -1;
    auto linie = [&](int i, int* index, double* st, double* x, double* y) {
        double a[2], b[2];
        treppe::KurvenPunkt(il, til[i].station, &a[0], &a[1]);
        treppe::KurvenPunkt(wl, twl[i].station, &b[0], &b[1]);
        treppe::GeradeKurveSchnitt(1, pfad, a[0], a[1], b[0], b[1], index, st, x, y);
    };
    for (int i = 0; i < n; ++i) {
        int index;
        double st, x, y;
        linie(i, &index, &st, &x, &y);
        if (index < 0 || st < el.station - kEps || st > ElementEnde(el) + 0.01) continue;
        s.push_back({i, x, y, st});
        letzte = i;
    }
    const int naechste = letzte + 1;
    if (naechste > 0 && naechste < n) {
        int index;
        double st, x, y;
        linie(naechste, &index, &st, &x, &y);
        if (index > e && st > ElementEnde(el)) {
            s.push_back({kEndeEintrag, x, y, st});
            return;
        }
    }
    double x, y;
    treppe::KurvenPunkt(pfad, ElementEnde(el), &x, &y);
    s.push_back({kEndeEintrag, x, y, ElementEnde(el)});
}

// The piece starts from s0 in steps of d, with their heights on the treads they lie on.
bool Teilpunkte(int k, const Randkurve& pfad, double steigung, const std::vector<Schnitt>& s,
                double s0, double d, double toleranz, std::vector<Teilpunkt>& p) {
    p.assign(size_t(k) + 1, Teilpunkt{});
    for (int i = 0; i <= k; ++i) {
        const double st = s0 + i * d;
        p[size_t(i)].station = st;
        for (size_t j = 0; j + 1 < s.size(); ++j) {
            const double a = s[j].station, b = s[j + 1].station;
            if (st < a - toleranz || st > b + toleranz) continue;
            const int t = s[j].stufe;
            if (t != kEndeEintrag && b - a > toleranz) {
                Teilpunkt& q = p[size_t(i)];
                if (!treppe::KurvenPunkt(pfad, st, &q.x, &q.y)) return false;
                q.stufe = t;
                q.hoehe = (st - a) * steigung / (b - a) + (t + 1) * steigung;
            }
            break;
        }
    }
    return true;
}

// The division of one path element after another: where the treads cross it and the piece
// points, the last crossing of an element carried over to the next.
struct Teilung {
    std::vector<Schnitt> schnitte;
    std::vector<Teilpunkt> p;
    Schnitt letzter{};
    bool mitLetztem = false;

    bool Teilen(int e, int n, const Randkurve& pfad, const Randkurve& wl, const Randkurve& il,
                const StufenTeilung* twl, const StufenTeilung* til, int m, double d,
                double toleranz) {
        StufenSchnitte(e, n, pfad, wl, il, twl, til, mitLetztem ? &letzter : nullptr, schnitte);
        if (schnitte.size() > 1) {
            letzter = schnitte[schnitte.size() - 2];
            mitLetztem = true;
        }
        return Teilpunkte(m, pfad, wl.steigung, schnitte, pfad.elemente[e].station, d, toleranz, p);
    }
};

void Platzieren(PolyEle* e, double verschiebung, double theta, double richtung, double x,
                double y, double z) {
    pele_translate(verschiebung, 0, 0, e);
    pele_rotate(0, -theta, richtung, e);
    pele_translate(x, y, z, e);
}

bool Fehler(int* fehler) {
    *fehler = 1;
    return false;
}

// One bent joint piece of a rail around the joint centre.
bool GelenkBogen(int seite, int art, const Gelenk& g, double radius, double z, double anstieg,
                 double breite, double hoehe, const treppe::Listen& l, int* fehler) {
    const double ys[4] = {-breite / 2, breite / 2, breite / 2, -breite / 2};
    const double zs[4] = {-hoehe / 2, -hoehe / 2, hoehe / 2, hoehe / 2};
    treppe::ErzeugeBogensehnen(seite, art, radius, g.richtung, g.richtung + 90, 6, g.x, g.y, z,
                               anstieg, ys, zs, 4, l, fehler);
    return *fehler == 0;
}

// Allowances and joint bookkeeping shared by the stringer and the railing.
struct Gelenke {
    std::vector<Gelenk> liste;
    bool offen = false;  // a joint waits for the start height of the next element
};

double Zugabe(const Gelaenderdaten& b, bool gilt) {
    return gilt && b.gelaenderArt == 3 ? b.handlaufBreite / 2 + 2.5 : 0;
}

// A piece next to a joint between two straight path elements: after the joint it starts past
// the bend (and gives the joint its end height), before it it stops short and the joint is
// stored at its centre, a beside the path.
struct Stueck {
    double laenge, verschiebung;
};

Stueck AnGelenk(Gelenke& g, const KurvenElement& el, const Randkurve& pfad, int j, int m, double d,
                double aAnfang, double aEnde, double theta, double hoehe, double stufenOben) {
    const double c = std::cos(theta / kGrad), t = std::tan(theta / kGrad);
    Stueck s{d / c, 0};
    if (el.kurvenArt != 1 || int(g.liste.size()) >= kMaxGelenke) return s;
    if (j == 0 && aAnfang > 0 && g.offen) {
        s.verschiebung = aAnfang / c;
        s.laenge -= s.verschiebung;
        g.liste.back().hoeheEnde = hoehe + t * aAnfang;
        g.offen = false;
    }
    if (j == m - 1 && aEnde > 0) {
        s.laenge = (d - aEnde) / c;
        const double r = el.richtung / kGrad;
        double ex, ey;
        treppe::KurvenPunkt(pfad, ElementEnde(el), &ex, &ey);
        const double hE = hoehe + t * (d - aEnde);
        g.liste.push_back({ex - aEnde * std::cos(r) - aEnde * std::sin(r),
                           ey - aEnde * std::sin(r) + aEnde * std::cos(r), el.richtung, hE, hE,
                           stufenOben});
        g.offen = true;
    }
    return s;
}

}  // namespace tg_kurvengel_impl

namespace treppe {

void ErzeugeBogensehnen(int seite, int elementTyp, double radius, double a0, double a1,
                        double maxSchritt, double mx, double my, double z, double anstieg,
                        const double* ys, const double* zs, int anzPunkte, const Listen& l,
                        int* fehler) {
    if (!(maxSchritt > tg_kurvengel_impl::kEps) || anzPunkte < 3 || anzPunkte > 16) {
        *fehler = 1;
        return;
    }
    const double teile = std::trunc(std::fabs(a1 - a0) / maxSchritt + 0.5);
    if (!std::isfinite(teile) || teile > 3600) {
        *fehler = 1;
        return;
    }
    const int n = std::max(1, int(teile));
    const double schritt = (a1 - a0) / n;
    const double sehne = std::fabs(2 * radius * std::sin(schritt / 2 / tg_kurvengel_impl::kGrad));
    if (sehne < 1e-6) {
        *fehler = 1;
        return;
    }
    const double steig = std::atan2(anstieg / n, sehne) * tg_kurvengel_impl::kGrad;
    for (int i = 0; i < n; ++i) {
        double y[16], zz[16];
        std::copy(ys, ys + anzPunkte, y);
        std::copy(zs, zs + anzPunkte, zz);
        PolyEle* e = pele_create_polygon_sheared(elementTyp, anzPunkte, y, zz, sehne, steig,
                                                 -schritt / 2, schritt / 2, l.anzElemente,
                                                 l.elemente, l.anzKoor, l.koordinaten);
        if (!e) {
            *fehler = 1;
            return;
        }
        e->subKind = seite;
        e->objectKind = i == n - 1 ? 1 : 0;
        const double w = i * schritt / tg_kurvengel_impl::kGrad;
        pele_rotate(0, 0, 90 + schritt / 2 + i * schritt, e);
        pele_translate(radius * std::cos(w), radius * std::sin(w), i * anstieg / n, e);
        pele_rotate(0, 0, a0 - 90, e);
        pele_translate(mx, my, z, e);
        e->value1 = (i == 0 || i == n - 1) ? 1 : 0;
    }
}

bool WangeEntlangKurve(int seite, const Gelaenderdaten& block, double breite, double dicke,
                       double zVersatz, int n, const Randkurve& pfad, const Randkurve& wl,
                       const Randkurve& il, const StufenTeilung* twl, const StufenTeilung* til,
                       const Listen& l, int* fehler) {
    using namespace tg_kurvengel_impl;
    *fehler = 0;
    const double alpha = std::atan2(wl.steigung, wl.auftritt);
    const double h = breite / std::cos(alpha);
    Gelenke gelenke;
    Teilung teilung;
    const std::vector<Teilpunkt>& p = teilung.p;
    const int ab = *l.anzElemente;
    for (int e = 0; e < pfad.anzahl && e < kRandkurveElemente; ++e) {
        const KurvenElement& el = pfad.elemente[e];
        const double aAnfang = Zugabe(block, e > 0), aEnde = Zugabe(block, e < pfad.anzahl - 1);
        const double laenge = ElementLaenge(el);
        if (!(block.stabAbstand > kEps) || !AnzahlBaubar(laenge / block.stabAbstand, kQuelle, 300))
            return Fehler(fehler);
        const int m = int(laenge / block.stabAbstand + 1);
        if (m <= 1) continue;
        const double d = laenge / m;
        if (!teilung.Teilen(e, n, pfad, wl, il, twl, til, m, d, 0.01)) return Fehler(fehler);
        for (int j = 0; j < m; ++j) {
            const Teilpunkt& a = p[size_t(j)];
            const Teilpunkt& b = p[size_t(j + 1)];
            if (a.stufe < 0) continue;
            const double hb = b.stufe >= 0 ? b.hoehe : a.hoehe;
            const double theta = std::atan2(hb - a.hoehe, d) * kGrad;
            const double c = std::cos(theta / kGrad);
            if (std::fabs(c) < 0.01) continue;
            const Stueck st = AnGelenk(gelenke, el, pfad, j, m, d, aAnfang, aEnde, theta, a.hoehe, 0);
            const double stueck = st.laenge, verschiebung = st.verschiebung;
            PolyEle* s = pele_create_rectangle(18, dicke, c * h, stueck, theta, 0, theta, 0,
                                               l.anzElemente, l.elemente, l.anzKoor, l.koordinaten);
            if (!s) return Fehler(fehler);
            s->subKind = seite;
            s->objectKind = (e == pfad.anzahl - 1 && j == m - 1) ? 1 : 0;
            Platzieren(s, verschiebung, theta, el.richtung, a.x, a.y, a.hoehe + zVersatz);
        }
    }
    for (const Gelenk& g : gelenke.liste) {
        if (!GelenkBogen(seite, 15, g, Zugabe(block, true), g.hoeheAnfang + zVersatz,
                         g.hoeheEnde - g.hoeheAnfang, dicke, h, l, fehler))
            return false;
    }
    for (int i = ab; i < *l.anzElemente; ++i) (*l.elemente)[i].subKind = seite;
    return true;
}

bool GelaenderEntlangKurve(int seite, const Gelaenderdaten& block, int modus, int n,
                           const Randkurve& pfad, const Randkurve& wl, const Randkurve& il,
                           const StufenTeilung* twl, const StufenTeilung* til, const Listen& l,
                           int* fehler) {
    using namespace tg_kurvengel_impl;
    *fehler = 0;
    const double alpha = std::atan2(wl.steigung, wl.auftritt), cosA = std::cos(alpha);
    const double k = block.fusslaufAbstand > kEps ? block.fusslaufAbstand / cosA
                                                  : block.fusslaufAbstand;
    const double z0 = block.hoehe - k - block.handlaufDicke / 1.75;
    const double r = wl.steigung;
    Gelenke gelenke;
    Teilung teilung;
    const std::vector<Teilpunkt>& p = teilung.p;
    const int ab = *l.anzElemente;
    for (int e = 0; e < pfad.anzahl && e < kRandkurveElemente; ++e) {
        const KurvenElement& el = pfad.elemente[e];
        const bool letztes = e == pfad.anzahl - 1;
        const double aAnfang = Zugabe(block, e > 0), aEnde = Zugabe(block, !letztes);
        double laenge = ElementLaenge(el);
        if (letztes && (modus == 2 || modus == 5)) laenge -= block.endpfostenBreite;
        if (!(block.stabAbstand > kEps) || laenge < kEps ||
            !AnzahlBaubar(laenge / block.stabAbstand, kQuelle, 400))
            return Fehler(fehler);
        const int m = int(laenge / block.stabAbstand + 1);
        const double d = laenge / m;
        if (!teilung.Teilen(e, n, pfad, wl, il, twl, til, m, d, kEps)) return Fehler(fehler);
        double richtung;
        for (int j = 1; j < m; ++j) {
            const Teilpunkt& a = p[size_t(j)];
            if (a.stufe < 0) continue;
            KurvenRichtung(pfad, a.station, &richtung);
            const double neigung = std::atan2(r, wl.auftritt) * kGrad;
            const double laengeStab = modus == 5 ? a.hoehe + k + z0 - (a.stufe + 1) * r : z0;
            PolyEle* s = modus == 5
                             ? TreppeStabEinfach(block.stabForm, laengeStab, block.stabBreite,
                                                 block.stabDicke, neigung, l, fehler)
                             : TreppeStab(block.stabForm, laengeStab, block.stabBreite,
                                          block.stabDicke, neigung, 0, l, fehler);
            if (*fehler) return false;
            if (!s) continue;
            pele_rotate(0, -90, richtung + 90, s);
            pele_translate(a.x, a.y, modus == 5 ? (a.stufe + 1) * r : a.hoehe + k, s);
        }
        const Teilpunkt* erster = nullptr;
        const Teilpunkt* zuletzt = nullptr;
        for (const Teilpunkt& q : p) {
            if (q.stufe < 0) continue;
            if (!erster) erster = &q;
            zuletzt = &q;
        }
        if (!erster) continue;
        if (el.kurvenArt == 2) {
            const double anstieg = zuletzt->hoehe - erster->hoehe;
            const double kreuz = block.handlaufBreite;
            const double cx = el.x - el.radius * std::cos((el.richtung - 90) / kGrad);
            const double cy = el.y - el.radius * std::sin((el.richtung - 90) / kGrad);
            const double ys[4] = {-kreuz / 2, kreuz / 2, kreuz / 2, -kreuz / 2};
            const double maxSchritt = el.winkel / (int(ElementLaenge(el) / block.stabAbstand) + 1);
            const double ende = el.richtung + el.winkel -
                                (letztes && (modus == 2 || modus == 5) ? block.endpfostenBreite / el.radius * kGrad : 0);
            for (int oben = 1; oben >= 0; --oben) {
                if (!oben && !(k > kEps)) break;
                const double dickeV = (oben ? block.handlaufDicke : block.fusslaufDicke) / cosA;
                const double zs[4] = {-dickeV / 2, -dickeV / 2, dickeV / 2, dickeV / 2};
                const double z = (oben ? z0 + k : k) + erster->hoehe;
                ErzeugeBogensehnen(seite, oben ? 162 : 163, el.radius, el.richtung, ende,
                                   maxSchritt, cx, cy, z, anstieg, ys, zs, 4, l, fehler);
                if (*fehler) return false;
            }
        } else {
            for (int j = 0; j < m; ++j) {
                const Teilpunkt& a = p[size_t(j)];
                const Teilpunkt& b = p[size_t(j + 1)];
                if (a.stufe < 0) continue;
                const double hb = b.stufe >= 0 ? b.hoehe : a.hoehe;
                const double theta = std::atan2(hb - a.hoehe, d) * kGrad;
                const double c = std::cos(theta / kGrad);
                if (std::fabs(c) < kEps) continue;
                const Stueck st = AnGelenk(gelenke, el, pfad, j, m, d, aAnfang, aEnde, theta,
                                           a.hoehe, (a.stufe + 2) * r);
                double stueck = st.laenge;
                const double verschiebung = st.verschiebung;
                if (stueck < kEps) continue;
                if (letztes && j == m - 1 && (modus == 3 || modus == 4))
                    stueck += block.endpfostenBreite / c;
                const bool letzterTeil = letztes && j == m - 1;
                PolyEle* h = pele_create_rectangle(160, block.handlaufBreite,
                                                   c * block.handlaufDicke / cosA, stueck, theta, 0,
                                                   theta, 0, l.anzElemente, l.elemente, l.anzKoor,
                                                   l.koordinaten);
                if (!h) return Fehler(fehler);
                h->objectKind = letzterTeil ? 1 : 0;
                Platzieren(h, verschiebung, theta, el.richtung, a.x, a.y, a.hoehe + k + z0);
                if (k > kEps) {
                    PolyEle* u = pele_create_rectangle(161, block.handlaufBreite,
                                                       c * block.fusslaufDicke / cosA, stueck, theta,
                                                       0, theta, 0, l.anzElemente, l.elemente,
                                                       l.anzKoor, l.koordinaten);
                    if (!u) return Fehler(fehler);
                    u->objectKind = letzterTeil ? 1 : 0;
                    Platzieren(u, verschiebung, theta, el.richtung, a.x, a.y, a.hoehe + k);
                }
            }
        }
        // Posts: the start post on the first element, end posts where the railing ends.
        const double neigung0 = std::atan2(r, wl.auftritt);
        if (e == 0 && block.pfostenBreite > kEps) {
            const double laengeP = erster->hoehe + block.hoehe - (erster->stufe + 1) * r;
            PolyEle* s = TreppeKeil(laengeP, block.pfostenBreite, block.pfostenDicke, 0, neigung0,
                                    153, l, fehler);
            if (*fehler) return false;
            if (s) {
                KurvenRichtung(pfad, erster->station, &richtung);
                pele_rotate(0, -90, 0, s);
                pele_translate(block.pfostenBreite / 2, 0, (erster->stufe + 1) * r, s);
                pele_rotate(0, 0, richtung, s);
                pele_translate(erster->x, erster->y, 0, s);
            }
        }
        if (block.endpfostenBreite > kEps && (letztes || block.gelaenderArt != 3)) {
            const double oben = letztes ? (zuletzt->stufe + 2) * r : zuletzt->hoehe;
            const bool gerade = modus == 2 || modus == 5;
            const double laengeP = gerade ? block.hoehe
                                          : std::tan(neigung0) * block.endpfostenBreite +
                                                zuletzt->hoehe + block.hoehe - oben -
                                                block.handlaufDicke;
            const double breiteP = letztes ? block.endpfostenBreite : block.endpfostenDicke;
            PolyEle* s = TreppeKeil(laengeP, breiteP, block.endpfostenDicke, 0,
                                    gerade ? 0 : neigung0, 154, l, fehler);
            if (*fehler) return false;
            if (s) {
                KurvenRichtung(pfad, zuletzt->station, &richtung);
                pele_rotate(0, -90, 0, s);
                if (letztes) pele_translate(block.endpfostenBreite / 2, 0, 0, s);
                pele_rotate(0, 0, richtung, s);
                pele_translate(zuletzt->x, zuletzt->y, oben, s);
            }
        }
    }
    const double radius = Zugabe(block, true);
    const double hoeheH = block.handlaufDicke / cosA;
    for (const Gelenk& g : gelenke.liste) {
        const double anstieg = g.hoeheEnde - g.hoeheAnfang;
        if (!GelenkBogen(seite, 162, g, radius, g.hoeheAnfang + k + z0, anstieg,
                         block.handlaufBreite, hoeheH, l, fehler))
            return false;
        const double w = (g.richtung - 45) / kGrad;
        PolyEle* s = block.endpfostenBreite <= 5
                         ? TreppeKeil(block.hoehe, block.endpfostenBreite, block.endpfostenDicke, 0,
                                      0, 153, l, fehler)
                         : TreppeStab(block.stabForm, block.hoehe, block.stabBreite,
                                      block.stabDicke, 0, 0, l, fehler);
        if (*fehler) return false;
        if (s) {
            pele_rotate(0, -90, g.richtung, s);
            pele_rotate(0, 0, -45, s);
            pele_translate(g.x + radius * std::cos(w), g.y + radius * std::sin(w), g.stufenOben, s);
        }
        if (k > kEps && !GelenkBogen(seite, 163, g, radius, g.hoeheAnfang + k, anstieg,
                                     block.handlaufBreite, block.fusslaufDicke / cosA, l, fehler))
            return false;
    }
    for (int i = ab; i < *l.anzElemente; ++i) (*l.elemente)[i].subKind = seite;
    return true;
}

}  // namespace treppe
