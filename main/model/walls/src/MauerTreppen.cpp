// A wall along a stair: its plan rectangle clipped against the building's stairs through the
// engine, and the profile under the stair turned into a contour polygon of one of its segments.
#include <algorithm>
#include <cmath>

#include "ClipObjekt.h"
#include "Geschoss.h"
#include "Kleinlisten.h"
#include "MauerTreppen.h"
#include "Mauerliste.h"
#include "Segment.h"
#include "Urmauer.h"
#include "Wand.h"
#include "kvclip.h"

namespace mauertreppen_intern {

constexpr float kGleichePunkte = 0.0001f;
constexpr float kGerade = 0.00001f;
// Bytes 2 and 3 of the contour settings close the ceiling along the wall.
constexpr int32_t kDeckenabschluss = 2;

bool Flach(const tTreppenprofil& p, const float* hoehe) {
    if (p.size() != 2) return false;
    if (hoehe) return p[0].h == *hoehe && p[1].h == *hoehe;
    return p[0].h == p[1].h;
}

// Twice the signed area (positive counter-clockwise).
double Flaeche2(const std::vector<tV2>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const tV2& u = p[i];
        const tV2& v = p[(i + 1) % p.size()];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return a;
}

// Drops points equal to their predecessor and points on the line through their neighbours.
void Ausduennen(std::vector<tV2>& p) {
    bool weg = true;
    while (weg && p.size() > 2) {
        weg = false;
        for (size_t i = 0; i < p.size() && p.size() > 2; ++i) {
            const tV2& a = p[(i + p.size() - 1) % p.size()];
            const tV2& b = p[i];
            const tV2& c = p[(i + 1) % p.size()];
            const bool gleich = std::fabs(a.x - b.x) <= kGleichePunkte && std::fabs(a.y - b.y) <= kGleichePunkte;
            const float kreuz = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
            const float l = V2Abstand(a, b) * V2Abstand(b, c);
            if (gleich || (l > 0 && std::fabs(kreuz) <= kGerade * l)) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                weg = true;
                break;
            }
        }
    }
}

std::vector<float> Verschiebung(float z) {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, z, 1};
}

}  // namespace mauertreppen_intern

namespace mti = mauertreppen_intern;

bool TreppenprofilZuKonturpoly(const std::vector<tTreppenprofil>& profile, float d, float z0, const float* flachBei,
                               std::vector<tV2>& poly) {
    poly.clear();
    if (profile.size() < 3) return false;
    const tTreppenprofil& p0 = profile[0];
    const tTreppenprofil& p2 = profile[2];
    int32_t e = 2;
    if (p2.size() < p0.size()) {
        e = 0;
    } else if (mti::Flach(p2, flachBei)) {
        if (mti::Flach(p0, flachBei) || p0.empty()) return false;   // flat on both sides: no cut
        e = 0;
    }
    poly.push_back({0, 0});
    if (e == 2) {
        poly.push_back({d, 0});
        for (auto it = p2.rbegin(); it != p2.rend(); ++it) poly.push_back({it->t * d, it->h - z0});
    } else {
        const float letztes = p0.back().t;
        for (auto it = p0.rbegin(); it != p0.rend(); ++it) poly.push_back({(letztes - it->t) * d, it->h - z0});
        poly.push_back({d, 0});
    }
    KonturpolySaeubern(poly);
    return poly.size() >= 3;
}

void KonturpolySaeubern(std::vector<tV2>& poly) {
    mti::Ausduennen(poly);
    if (mti::Flaeche2(poly) < 0) std::reverse(poly.begin(), poly.end());
    for (tV2& p : poly) p.y = std::max(p.y, 0.0f);
    mti::Ausduennen(poly);   // lifted points may now repeat their neighbours
}

// ---- the wall ------------------------------------------------------------------------------------

bool tkvUrmauer::GetContourPoly(int32_t seite, std::vector<tV2>& rechteck) const {
    rechteck.clear();
    if (seite != 0 && seite != 2) return false;
    const int32_t andere = 2 - seite;
    const float lf = Seitenlaenge(seite), lg = Seitenlaenge(andere);
    const int32_t q = lf == lg ? 0 : lf > lg ? andere : seite;
    const tkvWand* w = dieWandseiten[q];
    if (!w || w->nAktiveSegmente() == 0) return false;
    const tV2 s = w->Segment(0)->gp(0), e = w->Segment(w->nAktiveSegmente() - 1)->gp(1);
    tV2 d{e.x - s.x, e.y - s.y};
    V2Normieren(d);
    const float t = DieDicke();
    const tV2 n{-d.y * t, d.x * t};
    const tV2 en{e.x + n.x, e.y + n.y}, sn{s.x + n.x, s.y + n.y};
    if (q == seite) rechteck = {s, e, en, sn};
    else rechteck = {en, sn, s, e};
    return true;
}

std::vector<float> tkvUrmauer::createMat44List(const Treppenliste& liste) const {
    // Kept stairs carry no object of their own: the library's contour stands on the level the
    // list gives for it.
    std::vector<float> m;
    m.reserve(static_cast<size_t>(std::max(liste.count, 0)) * 16);
    for (int32_t i = 0; i < liste.count; ++i) {
        const std::vector<float> v = mti::Verschiebung(liste.heights ? liste.heights[i] : 0);
        m.insert(m.end(), v.begin(), v.end());
    }
    return m;
}

bool tkvUrmauer::ClipWithStairs(const Treppenliste& liste, const std::vector<tV2>& polygon, float oben, float unten,
                                float boden, std::vector<tTreppenprofil>& ergebnis) const {
    ergebnis.clear();
    std::vector<void*> griffe;
    std::vector<float> matrizen;
    const std::vector<float> alle = createMat44List(liste);
    for (int32_t i = 0; i < liste.count; ++i)
        if (liste.handles && liste.handles[i]) {
            griffe.push_back(liste.handles[i]);
            matrizen.insert(matrizen.end(), alle.begin() + 16 * i, alle.begin() + 16 * (i + 1));
        }
    if (griffe.empty() || polygon.empty()) return false;
    griffe.push_back(nullptr);
    std::vector<float> punkte;
    for (const tV2& p : polygon) punkte.insert(punkte.end(), {p.x, p.y});
    float* kontur = punkte.data();
    int32_t anzahl = static_cast<int32_t>(polygon.size());
    const kvpolholtyp satz{1, &kontur, &anzahl};
    int32_t s1 = 0, n1 = 0, s2 = 0, n2 = 0, n4 = 0;
    kvpolholtyp *r1 = nullptr, *r2 = nullptr;
    kvlamhtyp* profile = nullptr;
    bool ok = false;
    try {
        ok = kvGetStairClippings(griffe.data(), matrizen.data(), unten, oben - boden, &satz, &s1, &n1, &r1, &s2, &n2, &r2,
                                 &n4, &profile) != 0;
        for (int32_t k = 0; ok && profile && k < n4; ++k) {
            tTreppenprofil t(static_cast<size_t>(std::max(profile[k].n, 0)));
            for (size_t i = 0; i < t.size(); ++i) t[i] = {profile[k].pairs[2 * i], profile[k].pairs[2 * i + 1]};
            ergebnis.push_back(std::move(t));
        }
    } catch (...) {
        ok = false;
        ergebnis.clear();
    }
    kvFreePolHols2D(n1, &r1);
    kvFreePolHols2D(n2, &r2);
    kvFreeLamHArrays(&profile, n4);
    return ok && !ergebnis.empty();
}

void tkvUrmauer::TreppenverschneidungAufheben() {
    mitTreppenVerschneiden = 1;
    TreppenZumClippen.clear();
    DieKonturPolysLoeschen();
}

bool tkvUrmauer::testeTreppenFuerVerschneidung(tkvSegment* s, bool zuruecksetzen) {
    if (mitTreppenVerschneiden == 1) TreppenZumClippen.clear();
    if (TreppenZumClippen.empty() || !s || !dieMauerliste || !dieMauerliste->dasGeschoss) return false;
    tkvEinGeschoss* g = dieMauerliste->dasGeschoss;
    tovpGebaeude* b = g->dasGebaeude;
    if (!b) return false;
    tEIDListe ids(static_cast<int32_t>(TreppenZumClippen.size()));
    for (int32_t id : TreppenZumClippen) ids.Hinzufuegen(id);
    Treppenliste liste;
    if (!b->AlleTreppenEX2(liste, &ids, g, true, true) || liste.count == 0) {
        TreppenlisteFreigeben(liste);
        return false;
    }
    const bool ok = testeTreppenFuerVerschneidungMit(s, liste, zuruecksetzen);
    TreppenlisteFreigeben(liste);
    return ok;
}

bool tkvUrmauer::testeTreppenFuerVerschneidungMit(tkvSegment* s, const Treppenliste& liste, bool zuruecksetzen) {
    if (mitTreppenVerschneiden == 1) TreppenZumClippen.clear();
    if (TreppenZumClippen.empty() || !s || !s->dieWand || !dieMauerliste || !dieMauerliste->dasGeschoss) return false;
    tkvEinGeschoss* g = dieMauerliste->dasGeschoss;
    const float z0 = g->dasNiveau(0), z1 = g->dasNiveau(1), z4 = g->dasNiveau(4);
    std::vector<tV2> rechteck;
    std::vector<tTreppenprofil> profile;
    bool geschnitten = false;
    if (GetContourPoly(s->dieWand->dieSeite, rechteck) && ClipWithStairs(liste, rechteck, z4, z1, z1, profile)) {
        std::vector<tV2> poly;
        if (!TreppenprofilZuKonturpoly(profile, Seitenlaenge(s->dieWand->dieSeite), z0, nullptr, poly)) {
            TreppenverschneidungAufheben();   // flat at the top: the stair does not cut the wall
            TreppenGetestet = 1;
            return false;
        }
        DieKonturPolysLoeschen();
        s->PolyMerker = poly;
        s->dasKonturPoly = poly;
        hatTreppenKontur = 1;
        s->KonturPolyVerarbeitet = s->hatKonturPoly = s->KonturPolyBearbeitet = true;
        s->dieKonturPolyEinstellungen[mti::kDeckenabschluss] = 0;
        s->dieKonturPolyEinstellungen[mti::kDeckenabschluss + 1] = 0;
        geschnitten = true;
    } else if (zuruecksetzen) {
        TreppenverschneidungAufheben();
    }
    TreppenGetestet = 1;
    return geschnitten;
}

bool tkvUrmauer::testeOrbiTreppenFuerVerschneidung(tkvSegment*) const {
    // The storey's lists hold no free-form stairs of their own yet: nothing to clip against.
    return false;
}
