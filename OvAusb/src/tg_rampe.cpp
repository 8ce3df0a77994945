// Ramp: a sloped slab with its covering and an edge strip on each side that has a railing.
#include <cmath>
#include <vector>

#include "TreppenGeometrie.h"

namespace tg_rampe_impl {

const char kQuelle[] = "tg_rampe";
constexpr double kGrad = treppe::kPi / 180;

bool Fehler(int* fehler) {
    treppe::Meldung("Fehler!", kQuelle, 40);
    *fehler = 1;
    return false;
}

// Corner pairs i = (first outline point i, second outline point i).
PolyEle* Paare(int art, int n, const double (*a)[3], const double (*b)[3], const treppe::Listen& l) {
    int fehler = 0;
    return treppe::TreppePrismaAusPaaren(art, n, a, b, l, &fehler);
}

}  // namespace tg_rampe_impl

namespace treppe {

PolyEle* RampePlatte(int art, double L, double B, double D, double s, double q, const Listen& l) {
    using namespace tg_rampe_impl;
    const double f = std::fabs(q) > 1e-4 ? -std::tan(q * kGrad) * B : 0;
    const double h = std::tan(s * kGrad) * L;
    const double oben[4][3] = {{0, 0, 0}, {L, 0, h}, {f + L, B, h}, {f, B, 0}};
    GeoMatrix m;
    geo_rotation_y(std::cos(-s * kGrad), std::sin(-s * kGrad), &m);
    double a[4][3], b[4][3];
    for (int i = 0; i < 4; ++i) {
        const double unten[3] = {oben[i][0], oben[i][1], oben[i][2] - D};
        geo_transform_point(oben[i], &m, a[i]);
        geo_transform_point(unten, &m, b[i]);
    }
    PolyEle* e = Paare(art, 4, a, b, l);
    if (!e) Meldung("Fehler!", kQuelle, 70);
    return e;
}

PolyEle* RampeRand(int art, int parallel, double L, double H, double R, double W, double q,
                   const Listen& l) {
    using namespace tg_rampe_impl;
    const double y0 = -W / 2;
    const double h = std::fabs(q) > 1e-4 ? std::tan(q * kGrad) * y0 : 0;
    const bool keil = parallel == 0 && std::fabs(H) >= 0.001 && R - H <= 0.01;
    if (keil) L = L * R / H;
    const double profil[4][2] = {{-h, 0}, {-h, R}, {L - h, parallel ? R + H : R}, {L - h, H}};
    const int n = keil ? 3 : 4;
    double a[4][3], b[4][3];
    for (int i = 0; i < n; ++i) {
        const int k = n - 1 - i;  // the pairs run from the last profile point to the first
        a[i][0] = profil[k][0], a[i][1] = profil[k][1], a[i][2] = W / 2;
        b[i][0] = profil[k][0] + 2 * h, b[i][1] = profil[k][1], b[i][2] = -W / 2;
    }
    PolyEle* e = Paare(art, n, a, b, l);
    if (!e) Meldung("Fehler!", kQuelle, 100);
    return e;
}

void treppe_rampe_3d(Treppen32Daten* t, int* anzElemente, PolyEle** elemente, int* anzKoor,
                     PolyKoor** koordinaten, int* fehler) {
    using namespace tg_rampe_impl;
    if (!t) {
        Fehler(fehler);
        return;
    }
    TreppeRampe& r = t->rampe;
    if (r.laenge < 0.01 || r.laufbreite < 0.01) return;
    const Listen l{anzElemente, elemente, anzKoor, koordinaten};
    TreppeLaufbreitenAnpassen(t);
    const double s = std::atan2(r.hoehe, r.laenge) / kGrad, k = std::cos(s * kGrad);
    const double dicke = r.belagDicke / k, q = r.querNeigung, tq = std::tan(q * kGrad);
    if (r.wangenDicke > 0.1) {
        PolyEle* e = RampePlatte(123, r.laenge, t->laufbreite, r.wangenDicke / k, s, q, l);
        if (!e) {
            Fehler(fehler);
            return;
        }
        const double y = t->seite2.gelaenderArt == 2 ? -(r.randAbstand2 + r.randBreite2) : 0;
        pele_rotate(0, -s, 0, e);
        pele_translate(-tq * y, y, -dicke, e);
        e = RampePlatte(124, r.laenge, r.laufbreite, dicke, s, q, l);
        if (!e) {
            Fehler(fehler);
            return;
        }
        pele_rotate(0, -s, 0, e);
    }
    const struct {
        const Gelaenderdaten& seite;
        int art;
        double parallel, hoehe, breite, y;
    } raender[2] = {{t->seite2, 126, r.randParallel2, r.randHoehe2, r.randBreite2, -r.randBreite2 / 2},
                    {t->seite1, 125, r.randParallel1, r.randHoehe1, r.randBreite1,
                     r.randBreite1 / 2 + r.laufbreite}};
    for (const auto& rand : raender) {
        if (rand.seite.gelaenderArt != 2 || rand.breite <= 0.01 || rand.hoehe <= 0.01) continue;
        PolyEle* e = RampeRand(rand.art, int(rand.parallel), r.laenge, r.hoehe, rand.hoehe + dicke,
                               rand.breite, q, l);
        if (!e) {
            Fehler(fehler);
            return;
        }
        pele_rotate(90, 0, 0, e);
        pele_translate(-tq * rand.y, rand.y, -dicke, e);
    }
}

int RampeVorgaben(Treppen32Daten* t) {
    if (!t) return 1;
    TreppeRampe& r = t->rampe;
    r = TreppeRampe{};
    r.wangenDicke = 12;
    r.belagDicke = 4;
    r.laenge = 500;
    r.laufbreite = 300;
    r.randBreite1 = r.randBreite2 = 24;
    r.randHoehe1 = r.randHoehe2 = 320;
    r.randAbstand1 = r.randAbstand2 = 10;
    r.hoehe = 260;
    return 1;
}

}  // namespace treppe
