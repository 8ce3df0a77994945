// The railing base: the record's values, the work curve, the run pieces of a rail and the
// members every style is made of (rails, arc rails, posts, kink posts, balusters).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Gelaender.h"
#include "OvUtil.h"
#include "OvUtilGfx.h"
#include "TreppenWindung.h"

namespace gelaenderbase_impl {

const char kQuelle[] = "gelaenderbase";
constexpr double kEps = 1e-6;
constexpr double kGrad = 180.0 / treppe::kPi;

double Rund6(double v) { return OvUtil_PRound(v, -6); }

// The full path of an object file named in the record, or empty without a name.
std::string ObjektPfad(const char* name, size_t laenge, bool pfosten) {
    const std::string n(name, strnlen(name, laenge));
    if (n.empty()) return {};
    std::string p = pfosten ? treppe::PfostenObjektPfad(n.c_str()) : treppe::StabObjektPfad(n.c_str());
    if (p.size() > 260) p.resize(260);
    return p;
}

PolyEle* Rechteck(int art, double breite, double dicke, double laenge, double a1, double a2,
                  double a3, double a4, const treppe::Listen& l) {
    return pele_create_rectangle(art, breite, dicke, laenge, a1, a2, a3, a4, l.anzElemente,
                                 l.elemente, l.anzKoor, l.koordinaten);
}

PolyEle* Rund(int art, double durchmesser, double laenge, double a1, double a2, double a3,
              double a4, int seiten, const treppe::Listen& l) {
    return pele_create_cylinder(art, durchmesser, laenge, a1, a2, a3, a4, seiten, l.anzElemente,
                                l.elemente, l.anzKoor, l.koordinaten);
}

// Turned into the orientation the members' cross-sections need, then back.
struct Orientierung {
    Orientierung() { pele_set_reverse_mode(1); }
    ~Orientierung() { pele_set_reverse_mode(0); }
};

bool Melden(int zeile) {
    treppe::Meldung("Fehler!", kQuelle, zeile);
    return false;
}

}  // namespace gelaenderbase_impl

CGelaenderBase::CGelaenderBase(const Gelaenderdaten& d)
    : handlaufForm(d.handlaufForm),
      hoehe(d.hoehe),
      handlaufDicke(d.handlaufDicke),
      handlaufBreite(d.handlaufBreite),
      handlaufDurchmesser(gelaenderbase_impl::Rund6(d.handlaufDurchmesser)),
      fusslaufBreite(d.handlaufBreite),
      fusslaufDicke(d.fusslaufDicke),
      stabForm(d.stabForm),
      stabDicke(d.stabDicke),
      stabBreite(d.stabBreite),
      stabDurchmesser(d.stabDurchmesser),
      stabAbstand(d.stabAbstand),
      pfostenForm(d.pfostenForm),
      pfostenDicke(d.pfostenDicke),
      pfostenBreite(d.pfostenBreite),
      pfostenDurchmesser(d.pfostenDurchmesser),
      pfostenLaenge(d.pfostenLaenge),
      pfostenObjektPfad(gelaenderbase_impl::ObjektPfad(d.pfostenObjekt, sizeof d.pfostenObjekt, true)),
      stabObjektPfad(gelaenderbase_impl::ObjektPfad(d.stabObjekt, sizeof d.stabObjekt, false)) {}

CGelaenderBase::~CGelaenderBase() {
    std::free(stueckeUnten);
    std::free(stueckeOben);
}

bool CGelaenderBase::ErzeugeGelaender(int, double, double, double, int*, PolyEle**, int*, PolyKoor**) {
    return true;
}

bool CGelaenderBase::ErzeugeWange(int, double, double, double, double, double, bool, int*,
                                  PolyEle**, int*, PolyKoor**) {
    return true;
}

void CGelaenderBase::StueckeErsetzen(int32_t& anzahl, Laufstueck*& alt, int neuAnzahl,
                                     Laufstueck* neu) {
    std::free(alt);
    alt = neu;
    anzahl = neuAnzahl;
}

bool CGelaenderBase::LiegenAufGerade(const double* p, const double* a, const double* b) {
    double fx, fy, abstand;
    int innen;
    LotpunktAufStrecke(p[0], p[1], a[0], a[1], b[0], b[1], 1e-6, &fx, &fy, &abstand, &innen);
    return abstand < 1e-4;
}

// ---- work curve ----

bool CGelaenderBase::ErzeugeArbeitskurve(double maxAuslenkung, CTreppenKurve& p,
                                         CTreppenKurve& arbeit) {
    using namespace gelaenderbase_impl;
    if (p.HoleAnzahlStufen() < 1 || p.HoleAnzahlUnterkante() < 1) return false;
    std::vector<CTrStrecke> strecken;
    strecken.reserve(size_t(p.HoleAnzahlStufen()) + 2);
    for (int i = 0; i < p.HoleAnzahlElemente(); ++i) {
        if (p.IstBogen(i)) return false;
        double s0;
        if (!p.HoleElementAnfang(i, &s0)) return false;
        const double L = p.HoleElementLaenge(i), s1 = s0 + L;
        if (std::fabs(L) < kEps) continue;
        double P0[2], P1[2];
        if (p.HolePunkt(s0, &P0[0], &P0[1]) < 0 || p.HolePunkt(s1, &P1[0], &P1[1]) < 0) return false;
        const double h0 = p.HoleUnterkantenHoehe(s0), h1 = p.HoleUnterkantenHoehe(s1);
        // Break stations where the profile turns away from the straight line by too much.
        const int n = 1 + int(std::min(L / 10, 1e6));
        const double schritt = L / n;
        std::vector<double> brueche;
        double vorherD = 0;
        int vorherV = 0;
        for (int j = 1; j < n; ++j) {
            const double t = j * schritt, h = p.HoleUnterkantenHoehe(s0 + t);
            const double d = h - (h0 + t * (h1 - h0) / L);
            const int v = d - vorherD > kEps ? 1 : -1;
            if (v != vorherV && std::fabs(AbstandPunktGerade(0, h0, L, h1, t, h)) > maxAuslenkung - kEps &&
                int(brueche.size()) < p.HoleAnzahlUnterkante())
                brueche.push_back(s0 + (j - 1) * schritt);
            vorherD = d;
            vorherV = v;
        }
        double a[2] = {P0[0], P0[1]};
        for (size_t b = 0; b <= brueche.size(); ++b) {
            double e[2] = {P1[0], P1[1]};
            if (b < brueche.size() && p.HolePunkt(brueche[b], &e[0], &e[1]) < 0)
                return Melden(b == 0 ? 1105 : 1114);
            if (std::hypot(e[0] - a[0], e[1] - a[1]) > kEps) strecken.emplace_back(a[0], a[1], e[0], e[1]);
            a[0] = e[0], a[1] = e[1];
        }
    }
    if (strecken.empty() || !arbeit.SetzeAnzahlElemente(int(strecken.size()))) return false;
    for (size_t i = 0; i < strecken.size(); ++i)
        if (!arbeit.SetzeGerade(int(i), strecken[i])) return false;
    arbeit.KopierePunkteUndProfil(p);
    return std::fabs(arbeit.Laenge - p.Laenge) <= kEps;
}

// ---- run pieces ----

bool CGelaenderBase::ErmittleLaufstuecke(bool gehrung, const CTreppenKurve& kurve, double dicke,
                                         int& anzahl, Laufstueck*& stuecke) {
    using namespace gelaenderbase_impl;
    const int n = kurve.HoleAnzahlElemente();
    auto* s = static_cast<Laufstueck*>(std::calloc(size_t(n) + 1, sizeof(Laufstueck)));
    int k = 0;
    for (int i = 0; s && i < n; ++i) {
        double s0;
        if (!kurve.HoleElementAnfang(i, &s0)) continue;
        const double s1 = s0 + kurve.HoleElementLaenge(i);
        double a[3], b[3];
        if (kurve.HolePunkt(s0, &a[0], &a[1]) < 0 || kurve.HolePunkt(s1, &b[0], &b[1]) < 0) continue;
        a[2] = kurve.HoleUnterkantenHoehe(s0);
        b[2] = kurve.HoleUnterkantenHoehe(s1);
        double laenge, neigung, richtung;
        if (!geo_direction_angles(a, b, &laenge, &neigung, &richtung)) continue;
        const double c = std::cos(neigung / kGrad);
        if (laenge < kEps || std::fabs(c) <= kEps) continue;
        Laufstueck& st = s[k++];
        st.dickeVertikal = dicke / c;
        st.neigung = neigung;
        st.richtung = richtung;
        st.laenge = laenge;
        for (int j = 0; j < 3; ++j) st.anfang[j] = a[j], st.ende[j] = b[j];
        st.anfang[2] -= st.dickeVertikal / 2;
        st.ende[2] -= st.dickeVertikal / 2;
    }
    for (int i = 0; i + 1 < k; ++i) {
        if (!LiegenAufGerade(s[i].ende, s[i].anfang, s[i + 1].ende)) continue;
        s[i].verbundenNachher = s[i + 1].verbundenVorher = 1;
        if (!gehrung) continue;
        const double d =
            std::tan((((90 - s[i + 1].neigung) + (90 - s[i].neigung)) / 2 - 90) / kGrad) * dicke / 2;
        for (int j = 0; j < 3; ++j) {
            s[i].ende[j] += d * (s[i].ende[j] - s[i].anfang[j]) / s[i].laenge;
            s[i + 1].anfang[j] = s[i].ende[j];
        }
        s[i].laenge = geo_distance_3d(s[i].anfang, s[i].ende);
        s[i + 1].laenge = geo_distance_3d(s[i + 1].anfang, s[i + 1].ende);
    }
    std::free(stuecke);
    stuecke = s;
    anzahl = s ? k : 0;
    return true;
}

bool CGelaenderBase::ProfilAusLaufstuecken(int anzahl, const Laufstueck* s, double versatz,
                                           CTreppenKurve& kurve) {
    if (anzahl < 1 || !s) return false;
    std::vector<double> punkte{0, s[0].anfang[2] + versatz};
    double station = 0;
    for (int j = 1; j < anzahl; ++j) {
        const double d = std::hypot(s[j].anfang[0] - s[j - 1].anfang[0], s[j].anfang[1] - s[j - 1].anfang[1]);
        if (d <= 0.001) continue;
        station += d;
        punkte.insert(punkte.end(), {station, s[j].anfang[2] + versatz});
    }
    const Laufstueck& letztes = s[anzahl - 1];
    const double d = std::hypot(letztes.ende[0] - letztes.anfang[0], letztes.ende[1] - letztes.anfang[1]);
    if (d > 0.001) {
        station += d;
        punkte.insert(punkte.end(), {station, letztes.ende[2] + versatz});
    }
    if (punkte.size() < 4) return false;
    punkte.insert(punkte.end(), {station + 20, letztes.ende[2] + versatz});
    kurve.ErsetzeUnterkante(int(punkte.size() / 2), reinterpret_cast<const double(*)[2]>(punkte.data()));
    return true;
}

// ---- members ----

bool CGelaenderBase::ErzeugeHolm(const CTreppenKurve& kurve, int seite, int elementTyp, int form,
                                 double breite, double dicke, double zVersatz, bool kuerzen,
                                 int* anzahl, Laufstueck** stuecke, const treppe::Listen& l) {
    using namespace gelaenderbase_impl;
    int n = 0;
    Laufstueck* s = nullptr;
    ErmittleLaufstuecke(true, kurve, dicke, n, s);
    const double p = pfostenForm == 2 ? pfostenDurchmesser / 2 : pfostenBreite;
    const double r = form == 2 ? p / 2 : p;
    for (int i = 0; i < n; ++i) {
        const Laufstueck& st = s[i];
        const double c = std::cos(st.neigung / kGrad);
        const double cs = st.verbundenVorher ? (st.neigung - s[i - 1].neigung) / 2 : st.neigung;
        const double ce = st.verbundenNachher ? -(s[i + 1].neigung - st.neigung) / 2 : st.neigung;
        double laenge = st.laenge, verschiebung = 0;
        if (kuerzen && i == 0) {
            verschiebung = r / c;
            laenge -= verschiebung;
        }
        if (kuerzen && i == n - 1) laenge -= r / c;
        PolyEle* e = nullptr;
        if (form == 2) e = Rund(elementTyp, dicke, laenge, -cs, 0, -ce, 0, 12, l);
        else if (laenge >= 0.1) e = Rechteck(elementTyp, breite, dicke, laenge, -cs, 0, -ce, 0, l);
        if (!e) continue;
        e->subKind = seite;
        e->objectKind = i == n - 1 ? 1 : 0;
        pele_translate(verschiebung, 0, 0, e);
        pele_rotate(0, st.neigung, st.richtung, e);
        pele_translate(st.anfang[0], st.anfang[1], st.anfang[2] + zVersatz, e);
    }
    if (anzahl && stuecke) {
        std::free(*stuecke);
        *stuecke = s;
        *anzahl = n;
    } else {
        std::free(s);
    }
    return true;
}

int CGelaenderBase::ErzeugeBogenHolm(int seite, int elementTyp, double dicke, double breite,
                                     int index, const CTreppenKurve& kurve, double z,
                                     double anstieg, const treppe::Listen& l) {
    using namespace gelaenderbase_impl;
    auto* b = dynamic_cast<CKurvenEleBogen*>(kurve.HoleElement(index));
    if (!b) {
        treppe::Meldung("Fehler", kQuelle, 863);
        return 2;
    }
    const double L = b->HoleLaenge(), g = std::hypot(L, anstieg);
    if (g < kEps) return 0;
    const double t = dicke * g / L;
    const double ys[4] = {-breite / 2, breite / 2, breite / 2, -breite / 2};
    const double zs[4] = {-t / 2, -t / 2, t / 2, t / 2};
    const double R = b->HoleRadius();
    if (std::fabs(R) < kEps) {
        treppe::Meldung("Fehler", kQuelle, 884);
        return 2;
    }
    const double d = b->RiWinkel * kGrad, w = b->Winkel * kGrad;
    const double ende = R > 0 ? d - w : d + w;
    int fehler = 0;
    pele_set_reverse_mode(0);
    treppe::ErzeugeBogensehnen(seite, elementTyp, -R, d, ende, w / (1 + std::trunc(L / 3)),
                               b->Mittelpunkt[0], b->Mittelpunkt[1], z, anstieg, ys, zs, 4, l,
                               &fehler);
    pele_set_reverse_mode(0);
    return fehler;
}

PolyEle* CGelaenderBase::ErzeugePfostenElement(double a, double b, double dicke, double breite,
                                               double durchmesser, const treppe::Listen& l) {
    using namespace gelaenderbase_impl;
    const double laenge = pfostenLaenge + a + b - wangenAufschlag;
    if (pfostenForm == 2) return Rund(144, durchmesser, laenge, 0, 0, 0, 0, 16, l);
    if (pfostenForm == 5) {
        if (pfostenObjektPfad.empty()) return nullptr;
        PolyEle* e = pele_create_named(145, pfostenObjektPfad.c_str(), dicke, breite, laenge,
                                       l.anzElemente, l.elemente, l.anzKoor, l.koordinaten);
        if (!e) return nullptr;
        e->subKind = 3;
        e->objectKind = 1;
        pele_rotate(0, 90, 0, e);
        return e;
    }
    Orientierung o;
    return Rechteck(4, dicke, breite, laenge, 0, 0, 0, 0, l);
}

bool CGelaenderBase::ErzeugePfosten(const CTreppenKurve& kurve, double dicke, double zVersatz,
                                    const treppe::Listen& l) {
    using namespace gelaenderbase_impl;
    const double s = pfostenForm == 2 ? pfostenDurchmesser : pfostenBreite;
    if (pfostenForm == 6 || s < 0.1) return true;
    int n = 0;
    Laufstueck* st = nullptr;
    ErmittleLaufstuecke(false, kurve, dicke, n, st);
    bool gut = true;
    for (int i = 0; gut && i < n; ++i) {
        const Laufstueck& p = st[i];
        const double v = p.dickeVertikal / 2, tl = std::tan(std::fabs(p.neigung) / kGrad);
        if (i == 0) {
            const double t = tl * s;
            const double e = v + (hoehe + t + kEps > pfostenLaenge ? t : 0);
            PolyEle* x = ErzeugePfostenElement(wangenAufschlag, e, pfostenDicke, pfostenBreite,
                                               pfostenDurchmesser, l);
            if (!x) {
                gut = Melden(612);
                break;
            }
            pele_rotate(0, -90, 0, x);
            pele_translate(s / 2, 0, 0, x);
            pele_rotate(0, 0, p.richtung, x);
            pele_translate(p.anfang[0], p.anfang[1], p.anfang[2] + zVersatz - wangenAufschlag, x);
        } else if (!p.verbundenVorher) {
            const double q = pfostenForm == 2 ? pfostenDurchmesser : std::max(pfostenBreite, pfostenDicke);
            const double tq = tl * q / 2, A = v + 2 + tq, B = v - tq;
            PolyEle* x = ErzeugePfostenElement(A, B, q, q, pfostenDurchmesser, l);
            if (!x) {
                gut = Melden(631);
                break;
            }
            pele_rotate(0, -90, p.richtung, x);
            pele_translate(p.anfang[0], p.anfang[1], p.anfang[2] + zVersatz - A, x);
        }
        if (i == n - 1) {
            const double A = v + 2 + pfostenBreite / 2 * tl, B = v - pfostenBreite / 2 * tl;
            PolyEle* x = ErzeugePfostenElement(A, B, pfostenDicke, pfostenBreite, pfostenDurchmesser, l);
            if (!x) {
                gut = Melden(652);
                break;
            }
            pele_rotate(0, -90, 0, x);
            pele_translate(-s / 2, 0, 0, x);
            pele_rotate(0, 0, p.richtung, x);
            pele_translate(p.ende[0], p.ende[1], p.ende[2] + zVersatz - A - s / 2 * tl, x);
        }
    }
    std::free(st);
    return gut;
}

bool CGelaenderBase::ErzeugeKnickpfosten(const CTreppenKurve& kurve, int seite, double zVersatz,
                                         const treppe::Listen& l) {
    using namespace gelaenderbase_impl;
    const double w = handlaufBreite;
    if (!stueckeUnten || !stueckeOben || w < 0.1) return true;
    CTreppenKurve oben, unten;
    oben.KopiereVon(kurve);
    unten.KopiereVon(kurve);
    ProfilAusLaufstuecken(anzOben, stueckeOben, hoehe + zVersatz, oben);
    ProfilAusLaufstuecken(anzUnten, stueckeUnten, mitWange ? zVersatz + wangenAufschlag : zVersatz, unten);
    for (int i = 1; i < kurve.HoleAnzahlElemente(); ++i) {
        if (!kurve.IstGerade(i) || !kurve.IstGerade(i - 1)) continue;
        double s0, s;
        if (!kurve.HoleElementAnfang(i - 1, &s0) || !kurve.HoleElementAnfang(i, &s)) continue;
        const double e = s + kurve.HoleElementLaenge(i);
        double a[2], p[2], b[2];
        if (kurve.HolePunkt(s0, &a[0], &a[1]) < 0 || kurve.HolePunkt(s, &p[0], &p[1]) < 0 ||
            kurve.HolePunkt(e, &b[0], &b[1]) < 0 || !LiegenAufGerade(p, a, b))
            continue;
        const double sa = s - w / 2, sb = s + w / 2;
        const double La = unten.HoleUnterkantenHoehe(sa), Lb = unten.HoleUnterkantenHoehe(sb);
        const double Ua = oben.HoleUnterkantenHoehe(sa), Ub = oben.HoleUnterkantenHoehe(sb);
        const double angL = std::atan2(Lb - La, w) * kGrad, angU = std::atan2(Ub - Ua, w) * kGrad;
        const double mL = La + (Lb - La) / 2, laenge = Ua + (Ub - Ua) / 2 - mL;
        if (laenge < 0.01) continue;
        double richtung;
        if (kurve.HoleRichtung(s, &richtung) < 0) break;
        PolyEle* x;
        if (pfostenForm == 2) {
            x = Rund(144, w, laenge, -angL, 0, -angU, 0, 16, l);
        } else {
            Orientierung o;
            x = Rechteck(4, w, w, laenge, -angL, 0, -angU, 0, l);
        }
        if (!x) {
            treppe::Meldung("Fehler", kQuelle, 770);
            break;
        }
        x->subKind = seite;
        pele_rotate(0, -90, richtung * kGrad, x);
        pele_translate(p[0], p[1], mL, x);
    }
    return true;
}

PolyEle* CGelaenderBase::ErzeugeStabElement(double laenge, double breite, double dicke,
                                            double durchmesser, double winkel,
                                            const treppe::Listen& l) {
    using namespace gelaenderbase_impl;
    if (stabForm == 2) {
        Orientierung o;
        return Rund(10, durchmesser, laenge, 0, -winkel, 0, -winkel, 8, l);
    }
    if (stabForm == 5) {
        if (stabObjektPfad.empty()) return nullptr;
        PolyEle* e = pele_create_named(146, stabObjektPfad.c_str(), breite, dicke, laenge,
                                       l.anzElemente, l.elemente, l.anzKoor, l.koordinaten);
        if (!e) return nullptr;
        e->subKind = 3;
        e->objectKind = 1;
        pele_translate(0, 0, laenge / 2, e);
        pele_rotate(0, 90, 0, e);
        return e;
    }
    Orientierung o;
    return Rechteck(6, breite, dicke, laenge, 0, -winkel, 0, -winkel, l);
}

std::unique_ptr<CGelaenderBase> ErzeugeGelaenderObjekt(const Gelaenderdaten& d) {
    switch (d.gelaenderTyp) {
    case 0:
    case 8: return std::make_unique<CGelStandard>(d);
    case 12: return std::make_unique<CGelStandardBarock>(d);
    default: return std::make_unique<CGelaenderBase>(d);
    }
}
