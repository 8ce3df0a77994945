// The stair run as an object: railing objects of its sides, the curves derived from a free
// outline, rise and going, winder steps and the per-step solids.
#include "TreppeExtra.h"

#include <algorithm>
#include <cmath>

#include "OvUtil.h"
#include "geo.h"

namespace treppeextra_impl {

constexpr double kEps = 1e-6;
constexpr double kPi = 3.14159265358979323846;
// Winder steps are added until every zone's smallest inner going reaches this.
constexpr double kMindestAuftritt = 8;
constexpr int kDurchgaenge = 10;

[[noreturn]] void Wirf(int code) { throw int(code); }

bool GleicheRichtung(double ax, double ay, double bx, double by) {
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la < kEps || lb < kEps) return false;
    return std::fabs(ax / la - bx / lb) <= kEps && std::fabs(ay / la - by / lb) <= kEps;
}

// The outline without vertices on which it runs straight on: their offset has no corner, and
// every offset segment then pairs with the outline segment of the same index.
void OhneGeradeEcken(const std::vector<double>& x, const std::vector<double>& y,
                     std::vector<double>& rx, std::vector<double>& ry) {
    rx.assign(1, x[0]);
    ry.assign(1, y[0]);
    for (size_t k = 1; k + 1 < x.size(); ++k)
        if (!GleicheRichtung(x[k] - rx.back(), y[k] - ry.back(), x[k + 1] - x[k], y[k + 1] - y[k])) {
            rx.push_back(x[k]);
            ry.push_back(y[k]);
        }
    rx.push_back(x.back());
    ry.push_back(y.back());
}

bool Spiegelbogen(CTreppenKurve& k, int a, int b) {
    return std::fabs(k.HoleElement(a)->HoleRadius() + k.HoleElement(b)->HoleRadius()) <= kEps;
}

CTreppenKurve* MitElementen(CTreppenKurve* k) {
    return k && k->HoleAnzahlElemente() > 0 ? k : nullptr;
}

// The railing line owned by a side's railing object, when it has been built.
CTreppenKurve* Gelaenderlinie(CGelaenderBase* g) { return g ? MitElementen(&g->pfad) : nullptr; }

}  // namespace treppeextra_impl

// ---- the run ----

void CTreppeBase::SetzeGelaenderA(const Gelaenderdaten& seite) {
    GelaenderObjektA = ErzeugeGelaenderObjekt(seite);
}

void CTreppeBase::SetzeGelaenderB(const Gelaenderdaten& seite) {
    GelaenderObjektB = ErzeugeGelaenderObjekt(seite);
}

bool CTreppeBase::SetzeGelaenderHoehe(double h) {
    using treppeextra_impl::kEps;
    const double schraege = std::hypot(Steigung, AuftrittLauflinie);
    if (!BeideGelaender() || AuftrittLauflinie < kEps || schraege < kEps) return false;
    const double cosNeigung = AuftrittLauflinie / schraege;
    const double versatz = h / cosNeigung + Ueberstand * Steigung / AuftrittLauflinie;
    GelaenderObjektA->SetzeWangenAufschlag(versatz);
    GelaenderObjektB->SetzeWangenAufschlag(versatz);
    return true;
}

bool CTreppeBase::SetzeGelaenderWerte(double a, double b) {
    if (!BeideGelaender()) return false;
    GelaenderObjektA->SetzeMaxAuslenkung(a);
    GelaenderObjektB->SetzeMaxAuslenkung(b);
    return true;
}

bool CTreppeBase::GelaenderAufWangen() {
    if (!BeideGelaender()) return false;
    GelaenderObjektA->mitWange = GelaenderObjektB->mitWange = 1;
    return true;
}

bool CTreppeBase::GelaenderAufStufen() {
    if (!BeideGelaender()) return false;
    GelaenderObjektA->mitWange = GelaenderObjektB->mitWange = 0;
    return true;
}

// ---- the run along an outline ----

CTreppeUmrissLauf::~CTreppeUmrissLauf() {
    // The winding refers to the curves: it goes first.
    Verziehung.reset();
}

bool CTreppeUmrissLauf::SetzeUmriss(int anzahl, const double* x, const double* y) {
    if (AnzahlPunkte > 0 || anzahl < 1 || !x || !y) return false;
    PunkteX.assign(1, x[0]);
    PunkteY.assign(1, y[0]);
    for (int i = 1; i < anzahl; ++i) {
        if (std::hypot(x[i] - PunkteX.back(), y[i] - PunkteY.back()) < 0.001) continue;
        PunkteX.push_back(x[i]);
        PunkteY.push_back(y[i]);
    }
    if (PunkteX.size() < 2) {
        PunkteX.clear();
        PunkteY.clear();
        AnzahlPunkte = 0;
        return false;
    }
    AnzahlPunkte = int(PunkteX.size());
    return true;
}

void CTreppeUmrissLauf::VersetzeUmriss(int n, const double* x, const double* y, double d,
                                  std::vector<double>& ox, std::vector<double>& oy) const {
    using namespace treppeextra_impl;
    ox.clear();
    oy.clear();
    if (n < 2) return;
    // StreckeParallelVerschieben moves to the right for a positive distance.
    auto versetzt = [&](int k, double* o) {
        return StreckeParallelVerschieben(x[k], y[k], x[k + 1], y[k + 1], -d, kEps, &o[0], &o[1],
                                          &o[2], &o[3]) != 0;
    };
    double a[4], b[4];
    if (n == 2) {
        if (!versetzt(0, a)) return;
        ox = {a[0], a[2]};
        oy = {a[1], a[3]};
    } else {
        for (int k = 1; k <= n - 2; ++k) {
            const bool va = versetzt(k - 1, a), vb = versetzt(k, b);
            if (k == 1 && va) ox.push_back(a[0]), oy.push_back(a[1]);
            double sx, sy;
            if (va && vb &&
                SchnittpunktZweierGeraden(a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3], &sx, &sy, kEps))
                ox.push_back(sx), oy.push_back(sy);
            if (k == n - 2 && vb) ox.push_back(b[2]), oy.push_back(b[3]);
        }
    }
    const size_t m = ox.size();
    if (m < 2 || std::fabs(d) <= kEps) return;
    // Point p moves by s along the segment from f to t; s beyond that segment's length fails.
    auto schieben = [&](size_t p, size_t f, size_t t, double winkel, int code) {
        if (std::fabs(winkel) <= kEps || std::fabs(winkel - 90) <= kEps) return;
        const double s = -std::tan(winkel * kPi / 180) * d;
        const double l = std::hypot(ox[t] - ox[f], oy[t] - oy[f]);
        if (s > l) Wirf(code);
        if (l < kEps) return;
        const double ux = (ox[t] - ox[f]) / l, uy = (oy[t] - oy[f]) / l;
        ox[p] += s * ux;
        oy[p] += s * uy;
    };
    schieben(0, 0, 1, AntrittWinkel, kTrFehlerAntritt);
    schieben(m - 1, m - 2, m - 1, AustrittWinkel, kTrFehlerAustritt);
}

std::vector<CTrStrecke> CTreppeUmrissLauf::Strecken(std::vector<double>& x,
                                               std::vector<double>& y) const {
    std::vector<CTrStrecke> s;
    const int n = int(x.size());
    std::vector<int> gueltig(size_t(n), 1);
    int fehler = 0;
    if (n > 0) PolylinieSchleifenEntfernen(x.data(), y.data(), gueltig.data(), n, treppeextra_impl::kEps, &fehler);
    if (fehler) return s;
    int vorher = -1;
    for (int i = 0; i < n; ++i) {
        if (!gueltig[size_t(i)]) continue;
        if (vorher >= 0) s.emplace_back(x[size_t(vorher)], y[size_t(vorher)], x[size_t(i)], y[size_t(i)]);
        vorher = i;
    }
    if (PruefeStrecken(int(s.size()), s.data())) treppeextra_impl::Wirf(kTrFehlerStrecken);
    return s;
}

bool CTreppeUmrissLauf::ErzeugeSeitenlinie(double d, CTreppenKurve& kurve) {
    using namespace treppeextra_impl;
    if (AnzahlPunkte < 2 || kurve.HoleAnzahlElemente() > 0) return false;
    std::vector<double> ux, uy, ox, oy;
    OhneGeradeEcken(PunkteX, PunkteY, ux, uy);
    VersetzeUmriss(int(ux.size()), ux.data(), uy.data(), d, ox, oy);
    // Every offset segment keeps the direction of the outline segment it comes from; a segment
    // turned round means the offset has folded over a short outline segment.
    for (size_t k = 0; k + 1 < ox.size() && k + 1 < ux.size(); ++k) {
        const double lu = std::hypot(ux[k + 1] - ux[k], uy[k + 1] - uy[k]);
        const double lo = std::hypot(ox[k + 1] - ox[k], oy[k + 1] - oy[k]);
        if (lo < kEps) continue;
        if (lu < kEps || !GleicheRichtung(ox[k + 1] - ox[k], oy[k + 1] - oy[k], ux[k + 1] - ux[k],
                                          uy[k + 1] - uy[k]))
            Wirf(kTrFehlerRichtung);
    }
    const std::vector<CTrStrecke> s = Strecken(ox, oy);
    if (s.empty() || !kurve.SetzeAnzahlElemente(int(s.size()))) return false;
    for (size_t k = 0; k < s.size(); ++k) kurve.SetzeGerade(int(k), s[k]);
    return true;
}

std::vector<CTrStrecke> CTreppeUmrissLauf::AbgeleiteteStrecken(CTreppenKurve& quelle, double d) const {
    std::vector<double> px, py, ox, oy;
    const int hoechstens = 2 * quelle.HoleAnzahlElemente() + 2;
    double x, y;
    quelle.Cursor = 0;
    while (int(px.size()) < hoechstens && quelle.NaechsterPunkt(&x, &y)) {
        px.push_back(x);
        py.push_back(y);
    }
    quelle.Cursor = 0;
    VersetzeUmriss(int(px.size()), px.data(), py.data(), d, ox, oy);
    return Strecken(ox, oy);
}

bool CTreppeUmrissLauf::ErzeugeGelaenderlinie(double d, double w, CTreppenKurve& quelle,
                                         CTreppenKurve& ziel) {
    if (ziel.HoleAnzahlElemente() > 0) return false;
    std::vector<CTrStrecke> s = AbgeleiteteStrecken(quelle, d);
    if (s.empty()) return false;
    const size_t m = s.size();
    std::vector<double> radien(m - 1, 0.0);
    for (size_t k = 0; !GelaenderEckenScharf && k + 1 < m; ++k) {
        const double r = BegrenzeRadius(GelaenderRadius, s[k], s[k + 1]);
        radien[k] = ziel.RundeEckeMitRadius(r, s[k], s[k + 1]) ? r : 0;
    }
    ziel.Versatz = d;
    ziel.Breite = w;
    if (!ziel.SetzeAnzahlElemente(int(2 * m - 1))) return false;
    int i = 0;
    if (ziel.SetzeGerade(i, s[0])) ++i;
    for (size_t k = 0; k + 1 < m; ++k) {
        if (radien[k] > treppeextra_impl::kEps && ziel.SetzeEckbogenMitRadius(i, radien[k], s[k], s[k + 1]))
            ++i;
        if (ziel.SetzeGerade(i, s[k + 1])) ++i;
    }
    ziel.BeendeElemente(i);
    return i > 0;
}

bool CTreppeUmrissLauf::ErzeugeParallelkurve(double d, double b, CTreppenKurve& quelle,
                                        CTreppenKurve& ziel) {
    using namespace treppeextra_impl;
    if (ziel.HoleAnzahlElemente() > 0) return false;
    const std::vector<CTrStrecke> s = AbgeleiteteStrecken(quelle, d);
    if (s.empty()) return false;
    ziel.Versatz = d;
    ziel.Breite = b;
    const size_t m = s.size();
    // Free-standing arcs: the start transition, one per corner, the end transition.
    std::vector<CKurvenEleBogen> boegen(m + 1);
    if (!ziel.ErzeugeAnfangsbogen(AntrittWinkel, s[0], boegen[0])) Wirf(kTrFehlerBogen);
    for (size_t k = 0; k + 1 < m; ++k)
        if (!ziel.ErzeugeEckbogen(s[k], s[k + 1], boegen[k + 1])) Wirf(kTrFehlerBogen);
    if (!ziel.ErzeugeEndbogen(AustrittWinkel, s[m - 1], boegen[m])) Wirf(kTrFehlerBogen);
    // The straights are the common tangents of consecutive arcs.
    std::vector<CTrStrecke> gerade(m);
    std::vector<char> da(m);
    for (size_t j = 0; j < m; ++j) da[j] = ErzeugeTangente(boegen[j], boegen[j + 1], gerade[j]);

    if (!ziel.SetzeAnzahlElemente(int(2 * m + 2))) return false;
    int i = 0;
    if (ziel.SetzeAnfangsHalbbogen(AntrittWinkel, boegen[0])) ++i;
    if (da[0] && ziel.SetzeGerade(i, gerade[0])) ++i;
    for (size_t k = 0; k + 1 < m; ++k) {
        bool ok;
        if (da[k] && da[k + 1]) {
            ok = ziel.SetzeEckbogen(i, gerade[k], gerade[k + 1]);
        } else {
            CTrStrecke a = da[k] ? gerade[k] : s[k];
            CTrStrecke c = da[k + 1] ? gerade[k + 1] : s[k + 1];
            ok = ziel.RundeEcke(a, c) && ziel.SetzeEckbogen(i, a, c);
        }
        if (ok) ++i;
        if (da[k + 1] && ziel.SetzeGerade(i, gerade[k + 1])) ++i;
    }
    if (ziel.SetzeEndHalbbogen(i, AustrittWinkel, boegen[m])) ++i;
    ziel.BeendeElemente(i);
    return i > 0;
}

bool CTreppeUmrissLauf::BerechneKurven(bool mitLauflinie, bool mitGelaender) {
    const double W = Laufbreite;
    const double m = W > 79 ? 10 : W * 0.125;
    double a = 0, b = -W;
    if (UmrissLage == 1) a = W / 2, b = -W / 2;
    else if (UmrissLage == 2) a = W, b = 0;
    if (!ErzeugeSeitenlinie(a, SeiteA) || !ErzeugeSeitenlinie(b, SeiteB)) return false;
    if (mitGelaender) {
        if (!BeideGelaender()) return false;
        if (!ErzeugeGelaenderlinie(-GelaenderAbstand, W, SeiteA, GelaenderObjektA->pfad) ||
            !ErzeugeGelaenderlinie(GelaenderAbstand, W, SeiteB, GelaenderObjektB->pfad))
            return false;
    }
    // The inner curves come from the side with fewer elements, so that every corner of them
    // shares its centre with that side's corner.
    const bool vonB = SeiteB.HoleAnzahlElemente() < SeiteA.HoleAnzahlElemente();
    CTreppenKurve& quelle = vonB ? SeiteB : SeiteA;
    const double v = vonB ? 1 : -1;
    if (mitLauflinie && !ErzeugeParallelkurve(v * W / 2, v * W, quelle, Lauflinie)) return false;
    if (mitGelaender) {
        CTreppenKurve& nah = vonB ? InnenlinieB : InnenlinieA;
        CTreppenKurve& fern = vonB ? InnenlinieA : InnenlinieB;
        if (!ErzeugeParallelkurve(v * m, v * W, quelle, nah) ||
            !ErzeugeParallelkurve(v * (W - m), v * W, quelle, fern))
            return false;
    }
    return true;
}

void CTreppeUmrissLauf::HoleLauflinienLaenge() {
    if (Lauflinie.HoleAnzahlElemente() < 1) treppeextra_impl::Wirf(kTrFehlerLauflinie);
    LauflinienLaenge = Lauflinie.Laenge;
}

void CTreppeUmrissLauf::BerechneSteigung() {
    if (Lauflinie.HoleAnzahlElemente() < 1) treppeextra_impl::Wirf(kTrFehlerLauflinie);
    if (AnzahlSteigungen < 1) treppeextra_impl::Wirf(kTrFehlerSteigungen);
    LauflinienLaenge = Lauflinie.Laenge;
    // A single riser has one going over the whole walking line rather than a division by 0.
    AuftrittLauflinie = LauflinienLaenge / std::max(AnzahlSteigungen - 1, 1);
    Steigung = Laufhoehe / AnzahlSteigungen;
}

void CTreppeUmrissLauf::Zonen() {
    using namespace treppeextra_impl;
    CTreppenKurve& w = Lauflinie;
    const double kurz = std::min(1.25 * AuftrittLauflinie, ZonenGeradeMax);
    const int ne = w.HoleAnzahlElemente();
    std::vector<std::pair<double, double>> zonen;
    for (int i = 0; i < ne;) {
        if (!w.IstBogen(i)) {
            ++i;
            continue;
        }
        double anfang = 0, ende = 0;
        w.HoleElementAnfang(i, &anfang);
        int letzter = i, j = i + 1;
        for (;;) {
            if (j < ne && w.IstBogen(j) && !Spiegelbogen(w, letzter, j)) {
                letzter = j++;
            } else if (j + 1 < ne && w.IstGerade(j) && w.HoleElementLaenge(j) < kurz &&
                       w.IstBogen(j + 1) && !Spiegelbogen(w, letzter, j + 1)) {
                letzter = j + 1;
                j += 2;
            } else {
                break;
            }
        }
        w.HoleElementAnfang(letzter, &ende);
        ende += w.HoleElementLaenge(letzter);
        if (Verziehung->SetzeZone(int(zonen.size()), anfang, ende)) zonen.emplace_back(anfang, ende);
        i = j;
    }
    Verziehung->SetzeAnzahlZonen(int(zonen.size()));
    // Each zone reaches halfway to its neighbours, the last to half a going before the end.
    for (size_t z = 0; z < zonen.size(); ++z) {
        const double von = z == 0 ? 0 : (zonen[z - 1].second + zonen[z].first) / 2;
        const double bis = z + 1 == zonen.size() ? w.Laenge - AuftrittLauflinie / 2
                                                 : (zonen[z].second + zonen[z + 1].first) / 2;
        Verziehung->HoleZone(int(z))->SetzeBereich(von, bis);
    }
}

void CTreppeUmrissLauf::Verziehen() {
    using namespace treppeextra_impl;
    CTrVerzieh& v = *Verziehung;
    const int nz = v.HoleAnzahlZonen();
    v.SetzeStartwerte(3, 0);
    for (int durchgang = 0; durchgang < kDurchgaenge; ++durchgang) {
        v.SetzeStufenZurueck();
        bool ok = true;
        for (int z = 0; ok && z < nz; ++z) ok = v.WendeZoneAn(z);
        if (!ok || !v.UebertrageAufInnenlinieB()) {
            v.ErhoeheAlleStufen();
            continue;
        }
        for (int z = 0; z < nz; ++z)
            if (v.MesseZone(z) < kMindestAuftritt && !(durchgang > 0 && v.HoleZuwachs(z) < 0.1))
                v.ErhoeheStufen(z);
        if (v.KleinsteBreite() >= kMindestAuftritt) return;
    }
    // The zones cannot all reach the smallest going: aim lower, zone by zone.
    for (double ziel : {kMindestAuftritt, kMindestAuftritt / 2, kMindestAuftritt / 3}) {
        for (int z = 0; z < nz; ++z)
            if (v.HoleZone(z)->Minimum < ziel) v.SetzeZiel(z, ziel);
        v.SetzeStufenZurueck();
        for (int z = 0; z < nz; ++z) v.WendeZoneAn(z);
        v.UebertrageAufInnenlinieB();
        for (int z = 0; z < nz; ++z) v.MesseZone(z);
        if (v.KleinsteBreite() >= ziel - kEps) return;
    }
}

void CTreppeUmrissLauf::BerechneVerziehung() {
    using namespace treppeextra_impl;
    Verziehung.reset();
    if (!MitElementen(&Lauflinie) || !MitElementen(&InnenlinieA) || !MitElementen(&InnenlinieB))
        Wirf(kTrFehlerVerziehung);
    Verziehung = std::make_unique<CTrVerzieh>(&Lauflinie, &InnenlinieA, &InnenlinieB);
    Verziehung->Auftritt = AuftrittLauflinie;
    Verziehung->AnzahlSteigungen = AnzahlSteigungen;
    Verziehung->ZonenAnlegen(AnzahlPunkte + 1);
    for (CTreppenKurve* k : {&Lauflinie, &InnenlinieA, &InnenlinieB})
        if (!k->SetzeAnzahlStufen(AnzahlSteigungen - 1) ||
            !k->VerteileStufen(AuftrittLauflinie, Steigung))
            Wirf(kTrFehlerVerziehung);
    Zonen();
    Verziehen();
}

namespace treppeextra_impl {

// Equal goings on two curves, then the step edges of the winding carried over onto them.
void StufenAufKurven(CTrVerzieh* v, CTreppenKurve* a, CTreppenKurve* b, int n, double auftritt,
                     double steigung) {
    if (!v || !a || !b) Wirf(kTrFehlerVerziehung);
    for (CTreppenKurve* k : {a, b})
        if (!k->SetzeAnzahlStufen(n - 1) || !k->VerteileStufen(auftritt, steigung))
            Wirf(kTrFehlerVerziehung);
    if (!v->UebertrageAufKurven(*a, *b)) Wirf(kTrFehlerVerziehung);
}

}  // namespace treppeextra_impl

void CTreppeUmrissLauf::VerteileSeitenStufen() {
    treppeextra_impl::StufenAufKurven(Verziehung.get(), HoleSeiteA(), HoleSeiteB(),
                                      AnzahlSteigungen, AuftrittLauflinie, Steigung);
}

void CTreppeUmrissLauf::VerteileGelaenderStufen() {
    treppeextra_impl::StufenAufKurven(Verziehung.get(), HoleGelaenderlinieA(),
                                      HoleGelaenderlinieB(), AnzahlSteigungen,
                                      AuftrittLauflinie, Steigung);
}

CTreppenKurve* CTreppeUmrissLauf::HoleSeiteA() { return treppeextra_impl::MitElementen(&SeiteA); }
CTreppenKurve* CTreppeUmrissLauf::HoleSeiteB() { return treppeextra_impl::MitElementen(&SeiteB); }
CTreppenKurve* CTreppeUmrissLauf::HoleLauflinie() { return treppeextra_impl::MitElementen(&Lauflinie); }

CTreppenKurve* CTreppeUmrissLauf::HoleGelaenderlinieA() {
    return treppeextra_impl::Gelaenderlinie(GelaenderObjektA.get());
}

CTreppenKurve* CTreppeUmrissLauf::HoleGelaenderlinieB() {
    return treppeextra_impl::Gelaenderlinie(GelaenderObjektB.get());
}

void CTreppeUmrissLauf::ErzeugeStufe(int i, CTreppenStufe& stufe) {
    ErzeugeStufeZwischen(i, HoleSeiteA(), HoleSeiteB(), stufe);
}

void ErzeugeStufeZwischen(int i, CTreppenKurve* linieA, CTreppenKurve* linieB,
                          CTreppenStufe& stufe) {
    if (!linieA || !linieB || !stufe.Erzeuge(i, *linieA, *linieB))
        treppeextra_impl::Wirf(kTrFehlerStufe);
}

bool CTreppeUmrissLauf::ErzeugeGelaenderTeile(int seite, const treppe::Listen& l) {
    CGelaenderBase* g = seite == 1 ? GelaenderObjektA.get() : GelaenderObjektB.get();
    if (!g) {
        OvUtil_Message("Fehler !", nullptr, nullptr, Meldeorte().quelle, Meldeorte().gelaenderFehlt);
        return false;
    }
    const double dicke = Konstruktion == 1 ? Plattendicke : Wangenhoehe;
    if (!g->ErzeugeGelaender(seite, dicke, Steigung, AuftrittLauflinie, l.anzElemente, l.elemente,
                             l.anzKoor, l.koordinaten)) {
        OvUtil_Message("Fehler !", nullptr, nullptr, Meldeorte().quelle, Meldeorte().gelaenderFehler);
        return false;
    }
    return true;
}

bool CTreppeUmrissLauf::ErzeugeWange(int seite, const treppe::Listen& l) {
    CGelaenderBase* g = seite == 1 ? GelaenderObjektA.get() : GelaenderObjektB.get();
    if (!g) {
        OvUtil_Message("Fehler !", nullptr, nullptr, Meldeorte().quelle, Meldeorte().wangeFehlt);
        return false;
    }
    const bool mitGelaender = (seite == 1 ? GelaenderA : GelaenderB) != 0;
    if (!g->ErzeugeWange(seite, Wangenhoehe, Wangendicke, Steigung, AuftrittLauflinie, Ueberstand,
                         mitGelaender, l.anzElemente, l.elemente, l.anzKoor, l.koordinaten)) {
        OvUtil_Message("Fehler !", nullptr, nullptr, Meldeorte().quelle, Meldeorte().wangeFehler);
        return false;
    }
    return true;
}
