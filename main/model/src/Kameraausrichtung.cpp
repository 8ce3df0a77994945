// Camera fitting: the views' zoom-to-fit places eye, target, distances and world area so that a
// set of points or a box is seen whole.
#include "GanzeWelt.h"

#include <algorithm>
#include <cmath>

namespace {

float Dot(const tV3& a, const tV3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tV3 Cross(const tV3& a, const tV3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
tV3 MinusKameraausrichtung(const tV3& a, const tV3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tV3 MalKameraausrichtung(const tV3& a, float f) { return {a.x * f, a.y * f, a.z * f}; }
float Laenge(const tV3& a) { return std::sqrt(Dot(a, a)); }
tV3 EinheitKameraausrichtung(const tV3& a) {
    const float l = Laenge(a);
    return l > 0 ? MalKameraausrichtung(a, 1.0f / l) : a;
}
vct3 Vct(const tV3& a) { return {a.x, a.y, a.z}; }

void EckenKameraausrichtung(const tV3& lo, const tV3& hi, tV3 (&ecken)[8]) {
    for (int i = 0; i < 8; ++i)
        ecken[i] = {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
}

// Widens the area in one direction so that its aspect becomes `aspekt`, centred on 0.
tBereichF AufAspekt(float breite, float hoehe, float aspekt) {
    if (aspekt > 0) {
        if (hoehe > 0 && breite / hoehe < aspekt) breite = hoehe * aspekt;
        else hoehe = breite / aspekt;
    }
    return {-breite / 2, -hoehe / 2, breite, hoehe};
}

}  // namespace

void AbstaendeSetzen(const tV3& ziel, const tV3& richtung, kvworldtyp& welt, float farthest, float distanz,
                     float nearest) {
    const tWeltEinstellungen& e = WeltEinstellungen();
    const tV3 auge = MinusKameraausrichtung(ziel, MalKameraausrichtung(richtung, distanz));
    welt.eye = Vct(auge);
    welt.lookAt = Vct(ziel);
    welt.dist = distanz;
    welt.back = std::min(e.FernMax, std::max(std::min(2 * distanz, 1.2f * (distanz + farthest)), e.FernMin));
    float hoehe = e.AugenhoeheMax;
    float gelaende = 0;
    if (GelaendeHoeheAbfragen(auge.x, auge.y, gelaende)) hoehe = auge.z - gelaende;
    welt.front = std::min(e.AugenhoeheMax, std::max(e.AugenhoeheMin, std::min(hoehe, (distanz + nearest) / 2)));
}

bool KameraAufPunkteAusrichten(const tV3* punkte, int32_t letzter, const tV3& richtung, tBereichF& weltbereich,
                               kvworldtyp& welt, float sichtwinkel) {
    if (!punkte || letzter < 0 || Laenge(richtung) < 1e-15f) return false;
    const tV3 d = EinheitKameraausrichtung(richtung);
    const int32_t n = letzter + 1;
    tV3 mitte{};
    for (int32_t i = 0; i < n; ++i) mitte = {mitte.x + punkte[i].x, mitte.y + punkte[i].y, mitte.z + punkte[i].z};
    mitte = MalKameraausrichtung(mitte, 1.0f / static_cast<float>(n));
    const float th = std::tan(sichtwinkel / 2);
    const float tv = weltbereich.breite != 0 ? th * weltbereich.hoehe / weltbereich.breite : th;
    const tV3 seite = EinheitKameraausrichtung(Cross(d, {welt.up.x, welt.up.y, welt.up.z}));
    const tV3 oben = EinheitKameraausrichtung(Cross(seite, d));
    float nearest = 3.4e38f, farthest = 0, noetig = 0;
    for (int32_t i = 0; i < n; ++i) {
        const tV3 p = MinusKameraausrichtung(punkte[i], mitte);
        const float a = Dot(p, d);
        nearest = std::min(nearest, a);
        farthest = std::max(farthest, a);
        if (th > 0) noetig = std::max(noetig, std::fabs(Dot(p, seite)) / th - a);
        if (tv > 0) noetig = std::max(noetig, std::fabs(Dot(p, oben)) / tv - a);
    }
    const tWeltEinstellungen& e = WeltEinstellungen();
    const float distanz = std::clamp(noetig, e.SichtweiteMin, e.SichtweiteMax);
    AbstaendeSetzen(mitte, d, welt, farthest, distanz, nearest);
    if (distanz + nearest < welt.front) AbstaendeSetzen(mitte, d, welt, farthest, welt.front - nearest, nearest);
    weltbereich = {-welt.dist * th, -welt.dist * tv, 2 * welt.dist * th, 2 * welt.dist * tv};
    return true;
}

bool WeltAufBoxAusrichten(const tV3& minimum, const tV3& maximum, const tV3& richtung, tBereichF& weltbereich,
                          kvworldtyp& welt, float sichtwinkel) {
    tV3 ecken[8];
    EckenKameraausrichtung(minimum, maximum, ecken);
    return KameraAufPunkteAusrichten(ecken, 7, richtung, weltbereich, welt, sichtwinkel);
}

bool ParallelAufBoxAusrichten(const tV3& minimum, const tV3& maximum, const tV3& richtung, tBereichF& weltbereich,
                              kvworldtyp& welt, float rand) {
    if (Laenge(richtung) < 1e-15f) return false;
    const tV3 d = EinheitKameraausrichtung(richtung);
    // The extent across the direction: the four base corners on the horizontal side axis.
    const tV3 seite = EinheitKameraausrichtung(Cross(d, {0, 0, 1}));
    if (Laenge(seite) == 0) return false;
    tV3 ecken[8];
    EckenKameraausrichtung(minimum, maximum, ecken);
    float quer0 = 3.4e38f, quer1 = -3.4e38f, tief0 = 3.4e38f, tief1 = -3.4e38f;
    for (int i = 0; i < 8; ++i) {
        if (i < 4) {
            quer0 = std::min(quer0, Dot(ecken[i], seite));
            quer1 = std::max(quer1, Dot(ecken[i], seite));
        }
        tief0 = std::min(tief0, Dot(ecken[i], d));
        tief1 = std::max(tief1, Dot(ecken[i], d));
    }
    const float quer = quer1 - quer0;
    if (!(quer > 0)) return false;
    const tV3 mitte = MalKameraausrichtung({minimum.x + maximum.x, minimum.y + maximum.y, minimum.z + maximum.z}, 0.5f);
    const float nah = 1.0f - WeltEinstellungen().ParallelNahAbstand;
    const float fern = std::max(rand + 1, tief1 - tief0) - rand + 1;
    const float distanz = (nah + fern) / 2;
    welt.front = nah;
    welt.back = fern;
    welt.dist = distanz;
    welt.lookAt = Vct(mitte);
    welt.eye = Vct(MinusKameraausrichtung(mitte, MalKameraausrichtung(d, distanz)));
    const float aspekt = weltbereich.hoehe != 0 ? weltbereich.breite / weltbereich.hoehe : 0;
    weltbereich = AufAspekt(1.01f * quer, 1.01f * (maximum.z - minimum.z), aspekt);
    return true;
}

bool StandardKameraAufBox(const tV3& minimum, const tV3& maximum, tBereichF& weltbereich, kvworldtyp& welt) {
    constexpr float kGrad = 3.14159265358979f / 180.0f;
    const float az = 60 * kGrad, el = -30 * kGrad;
    const tV3 richtung{std::cos(el) * std::cos(az), std::cos(el) * std::sin(az), std::sin(el)};
    return WeltAufBoxAusrichten(minimum, maximum, richtung, weltbereich, welt, 50 * kGrad);
}
