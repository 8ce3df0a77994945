// Contour polygons of wall segments: a face's own outline in the plane of the face (x along the
// face from the wall's contour reference span, y up), its default shape, the matrices between
// that plane and the world, its fit to mitred corners and to the face's width, and how an edited
// outline is applied to the wall, the opposite face and the storeys above.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include "Basispolygon.h"
#include "Geschoss.h"
#include "Kontur.h"
#include "Mauerliste.h"
#include "Meldungen.h"
#include "Segment.h"
#include "Urmauer.h"
#include "Wand.h"

namespace segmentkonturpoly_intern {

// Offsets in the 19 settings bytes.
constexpr int32_t kUnteresNiveau = 6;
constexpr int32_t kGeschosshoehe = 10;
constexpr int32_t kHoehenmodus = 14;
constexpr int32_t kSeitentextur = 18;
// Roof clip profiles are followed a hair above, so that a profile touching the floor keeps an area.
constexpr float kClipZugabe = 0.001f;
// Mitre fits move the polygon that is not measured this far, so the two faces overlap.
constexpr float kGehrungsUeberstand = 0.003f;
constexpr float kRechteKante = 0.0001f;
constexpr float kGleicheLaenge = 0.001f;

std::unique_ptr<tBasispolygon> AlsBasispolygon(const std::vector<tV2>& p) {
    std::unique_ptr<tBasispolygon> b(p.empty() ? new tBasispolygon(4)
                                               : tBasispolygon::CreateAusPunkten(
                                                     p.data(), static_cast<int32_t>(p.size()) - 1, 4));
    b->GrenzenAktualisieren();
    return b;
}

std::vector<tV2> Punkte(const tBasispolygon& b) { return std::vector<tV2>(b.PunkteFeld, b.PunkteFeld + b.Anzahl); }

void Box(const std::vector<tV2>& p, tV2& min, tV2& max) {
    min = max = p.empty() ? tV2{} : p.front();
    for (const tV2& q : p) {
        V2Minimum(min, q);
        V2Maximum(max, q);
    }
}

// Rotates the ring to begin at its lower right box corner, where there is one.
void AmEckpunktBeginnen(std::vector<tV2>& p) {
    auto b = AlsBasispolygon(p);
    b->StartBeiRechtsUnten();
    p = Punkte(*b);
}

tV2 InWelt(const tV2& p, const tMatrix44& m) {
    tV3 r;
    V3Transformiert({p.x, p.y, 0}, m, r);
    return {r.x, r.y};
}

tV2 Einheit(const tV2& v) {
    tV2 r = v;
    V2Normieren(r);
    return r;
}

bool HatKanteBei(const std::vector<tV2>& p, float x, float toleranz) {
    for (size_t i = 0; i < p.size(); ++i) {
        const tV2& a = p[i];
        const tV2& b = p[(i + 1) % p.size()];
        if (std::fabs(a.x - x) <= toleranz && std::fabs(b.x - x) <= toleranz) return true;
    }
    return false;
}

tkvSegment* ErstesSegment(const tkvWand* w) { return w && w->nAktiveSegmente() ? w->Segment(0) : nullptr; }
tkvSegment* LetztesSegment(const tkvWand* w) {
    return w && w->nAktiveSegmente() ? w->Segment(w->nAktiveSegmente() - 1) : nullptr;
}

// The other long face of the segment's wall.
tkvWand* Gegenseite(const tkvSegment& s) {
    const tkvUrmauer* m = s.dieMauer();
    if (!m || !s.dieWand) return nullptr;
    return m->dieWandseiten[s.dieWand->dieSeite == 0 ? 2 : 0];
}

}  // namespace segmentkonturpoly_intern

float tkvSegment::EinstellungFloat(int32_t offset) const {
    float f;
    std::memcpy(&f, dieKonturPolyEinstellungen + offset, sizeof f);
    return f;
}

void tkvSegment::EinstellungFloatSetzen(int32_t offset, float wert) {
    std::memcpy(dieKonturPolyEinstellungen + offset, &wert, sizeof wert);
}

int32_t tkvSegment::Hoehenmodus() const {
    int32_t m;
    std::memcpy(&m, dieKonturPolyEinstellungen + segmentkonturpoly_intern::kHoehenmodus, sizeof m);
    return m;
}

void tkvSegment::KonturMatrixErstellen(bool vonStart) {
    const tkvUrmauer* m = dieMauer();
    if (!m || !dieWand) return;
    const tV2 a = PunktVon(m->dieKonturBezugsspanne[0]), b = PunktVon(m->dieKonturBezugsspanne[1]);
    tV2 ursprung;
    if (dieWand->dieSeite == 0) {
        ursprung = vonStart ? a : b;
    } else {
        tV2 n;
        V2LinksNormale(segmentkonturpoly_intern::Einheit({b.x - a.x, b.y - a.y}), n);
        V2PlusVielfaches(vonStart ? b : a, n, ursprung, m->DieDicke());
    }
    const float z0 = MeinNiveau(1) != 0 ? MeinNiveau(0) - MeinNiveau(1)
                     : dieKontur()      ? dieKontur()->WandUnten() - dasUntereNiveau()
                                        : 0;
    const tV2 r = vonStart ? tV2{gp(1).x - gp(0).x, gp(1).y - gp(0).y} : tV2{gp(0).x - gp(1).x, gp(0).y - gp(1).y};
    tMatrix44 t, dz, dx, h;
    MatrixVerschiebung(t, {-ursprung.x, -ursprung.y, -z0});
    MatrixDrehung(dz, 2, -V2Winkel(r));
    MatrixDrehung(dx, 0, -std::numbers::pi_v<float> / 2);
    MatrixProdukt(t, dz, h);
    MatrixProdukt(h, dx, dieKonturMatrix);
    MatrixInverse(dieKonturMatrix, dieKonturMatrixInvers);
    derKonturPolyTyp = 0;
}

float tkvSegment::MaxBreiteFuerKontur() const {
    const tkvUrmauer* m = dieMauer();
    if (!m) return 0;
    return std::fmin(m->Seitenlaenge(0), m->Seitenlaenge(2));
}

void tkvSegment::ClipPolyErstellen() {
    const float w = MaxBreiteFuerKontur(), h = MeinNiveau(4) - MeinNiveau(0);
    dasClipPoly = {{0, 0}, {w, 0}, {w, h}, {0, h}};
}

void tkvSegment::KonturPolyBauen(std::vector<tV2>& Ergebnis, bool mitClip) {
    ClipPolyErstellen();
    float u0 = 0, u1 = MaxBreiteFuerKontur();
    if (dieWand && dieWand->nAktiveSegmente() >= 2) {
        const tV2 anfang = dieWand->Segment(0)->gp(0);
        u0 = V2Abstand(anfang, gp(0));
        u1 = V2Abstand(anfang, gp(1));
    }
    Ergebnis = {{u0, 0}, {u1, 0}};
    if (mitClip && Geclippt() != 1 && dieClipDaten) {
        const tClipObjekt& c = *dieClipDaten;
        const size_t n = std::min(c.Lambdas.size(), c.Hoehen.size());
        for (size_t k = n; k-- > 0;)
            Ergebnis.push_back({u0 + c.Lambdas[k] * (u1 - u0), c.Hoehen[k] + segmentkonturpoly_intern::kClipZugabe});
    } else {
        const float t = MeinNiveau(3) - MeinNiveau(0);
        Ergebnis.push_back({u1, t});
        Ergebnis.push_back({u0, t});
    }
    segmentkonturpoly_intern::AmEckpunktBeginnen(Ergebnis);
}

void tkvSegment::KonturPolyDrehen(std::vector<tV2>& polygon, float winkel) {
    if (polygon.empty()) return;
    tV2 min, max;
    segmentkonturpoly_intern::Box(polygon, min, max);
    const float cx = (min.x + max.x) / 2, c = std::cos(winkel);
    // Turned about the vertical through the centre, a point keeps its height; seen in the
    // face's plane only its distance from the centre shrinks or changes side.
    for (tV2& p : polygon) p.x = cx + (p.x - cx) * c;
}

bool tkvSegment::DasKonturPolyErstellen() {
    if (!dasKonturPoly.empty()) {
        KonturPolyBauen(dasOrgKonturPoly, false);
        return true;
    }
    const tkvUrmauer* m = dieMauer();
    KonturPolyBauen(dasKonturPoly, !(m && m->DachclippingBehalten));
    KonturMatrixErstellen(true);
    dasOrgKonturPoly = dasKonturPoly;
    return true;
}

bool tkvSegment::DasKonturPolyErstellenEx() {
    if (dasKonturPoly.empty()) return false;
    std::vector<tV2> kopie = dasKonturPoly;
    dasKonturPoly.clear();
    dasOrgKonturPoly.clear();
    KonturMatrixErstellen(true);
    KonturPolyBauen(dasOrgKonturPoly, false);
    dasKonturPoly = std::move(kopie);
    KonturPolyBearbeitet = true;
    return true;
}

void tkvSegment::DasKonturPolyLoeschen() {
    dasKonturPoly.clear();
    PolyMerker.clear();
    hatKonturPoly = false;
    KonturPolyBearbeitet = false;
}

bool tkvSegment::binSegmentMitGehrung(bool& Flag1, bool& Flag2) const {
    using namespace segmentkonturpoly_intern;
    Flag1 = Flag2 = true;
    const tkvUrmauer* m = dieMauer();
    if (!m || !dieWand) return false;
    const tkvWand* w0 = m->dieWandseiten[0];
    const tkvWand* w2 = m->dieWandseiten[2];
    const float l0 = m->Seitenlaenge(0), l2 = m->Seitenlaenge(2);
    const bool aufSeite0 = dieWand->dieSeite == 0;
    if (std::fabs(l0 - l2) <= kGleicheLaenge) {
        Flag1 = aufSeite0;
        Flag2 = !aufSeite0;
        return true;
    }
    const bool laengere = (aufSeite0 && l0 > l2) || (dieWand->dieSeite == 2 && l2 > l0);
    if (!laengere) return false;
    if (dieWand->nAktiveSegmente() > 1) {
        const bool erster = ErstesSegment(dieWand) == this, letzter = LetztesSegment(dieWand) == this;
        if (aufSeite0) {
            if (erster) Flag2 = false;
            if (letzter) Flag1 = false;
        } else {
            if (erster) Flag1 = false;
            if (letzter) Flag2 = false;
        }
    }
    const tkvSegment* a0 = ErstesSegment(w0);
    const tkvSegment* a2 = ErstesSegment(w2);
    if (!a0 || !a2) return true;
    const float d = m->DieDicke();
    tV2 n, p;
    V2LinksNormale(Einheit({a0->gp(1).x - a0->gp(0).x, a0->gp(1).y - a0->gp(0).y}), n);
    V2PlusVielfaches(a0->gp(1), n, p, d);
    if (V2FastGleich(p, a2->gp(0))) Flag2 = false;
    V2LinksNormale(Einheit({a2->gp(1).x - a2->gp(0).x, a2->gp(1).y - a2->gp(0).y}), n);
    V2PlusVielfaches(a2->gp(1), n, p, d);
    if (V2FastGleich(p, a0->gp(0))) Flag1 = false;
    return true;
}

void tkvSegment::KonturPolyAnGehrungAnpassen() {
    using namespace segmentkonturpoly_intern;
    tkvUrmauer* m = dieMauer();
    if (!m || !dieWand || dasKonturPoly.empty()) return;
    if (m->AbschlussartAnfang != 0 && m->AbschlussartEnde != 0) return;
    const tkvWand* w0 = m->dieWandseiten[0];
    const tkvWand* w2 = m->dieWandseiten[2];
    const tkvSegment* a0 = ErstesSegment(w0);
    const tkvSegment* e0 = LetztesSegment(w0);
    const tkvSegment* a2 = ErstesSegment(w2);
    const tkvSegment* e2 = LetztesSegment(w2);
    if (!a0 || !a2) return;
    // Faces that meet square at both ends need no fit.
    tV2 n, p, q;
    V2LinksNormale(Einheit({w0->derEndpunkt.x - w0->derStartpunkt.x, w0->derEndpunkt.y - w0->derStartpunkt.y}), n);
    V2PlusVielfaches(a0->gp(0), n, p, m->DieDicke());
    V2PlusVielfaches(e0->gp(1), n, q, m->DieDicke());
    if (V2FastGleich(p, e2->gp(1)) && V2FastGleich(q, a2->gp(0))) return;
    const tkvWand* eigene = dieWand;
    const tkvWand* gegen = Gegenseite(*this);
    tkvSegment* s = nullptr;
    for (int32_t i = 0; gegen && i < gegen->nAktiveSegmente() && !s; ++i) {
        tkvSegment* k = gegen->Segment(i);
        if (!k->dasKonturPoly.empty() && !k->PolyMerker.empty()) s = k;
    }
    if (!s) return;
    const float w = MaxBreiteFuerKontur();
    const bool links = HatKanteBei(dasKonturPoly, 0, 0);
    const bool rechts = HatKanteBei(dasKonturPoly, w, kRechteKante);
    if (!links && !rechts) return;
    auto A = AlsBasispolygon(dasKonturPoly);
    auto B = AlsBasispolygon(s->dasKonturPoly);
    // Every move below is measured from the boxes as they are now.
    const tV2 minA = A->Min, maxA = A->Max, minB = B->Min, maxB = B->Max;
    const tV2 pA0 = InWelt(minA, dieKonturMatrixInvers), pA1 = InWelt(maxA, dieKonturMatrixInvers);
    const tV2 pB0 = InWelt(minB, s->dieKonturMatrixInvers), pB1 = InWelt(maxB, s->dieKonturMatrixInvers);
    const tV2 dA = Einheit({gp(1).x - gp(0).x, gp(1).y - gp(0).y});
    const tV2 dB = Einheit({s->gp(1).x - s->gp(0).x, s->gp(1).y - s->gp(0).y});
    auto gleicheRichtung = [](const tV2& r, const tV2& von, const tV2& bis) {
        return V2FastGleich(r, Einheit({bis.x - von.x, bis.y - von.y}));
    };
    const tV2 f1 = ErstesSegment(eigene)->gp(0), f2 = LetztesSegment(eigene)->gp(1);
    const tV2 g1 = ErstesSegment(gegen)->gp(0), g2 = LetztesSegment(gegen)->gp(1);
    if (links) {
        if (!V2Gleich(g2, pB0)) {
            const float e = V2Abstand(g2, pB0);
            const bool weg = gleicheRichtung(dB, pB0, g2);
            B->LinkeKanteSetzen(weg ? minB.x - e : minB.x + e);
            A->LinkeKanteSetzen(weg ? minA.x - kGehrungsUeberstand : minA.x + kGehrungsUeberstand);
        }
        if (!V2Gleich(f1, pA0)) {
            const float e = V2Abstand(f1, pA0);
            const bool weg = gleicheRichtung(dA, f1, pA0);
            A->LinkeKanteSetzen(weg ? minA.x - e : minA.x + e);
            B->LinkeKanteSetzen(weg ? minB.x - kGehrungsUeberstand : minB.x + kGehrungsUeberstand);
        }
    }
    if (rechts) {
        if (!V2Gleich(g1, pB1)) {
            const float e = V2Abstand(g1, pB1);
            const bool weg = gleicheRichtung(dB, g1, pB1);
            B->RechteKanteSetzen(weg ? maxB.x + e : maxB.x - e);
            A->RechteKanteSetzen(weg ? maxA.x + kGehrungsUeberstand : maxA.x - kGehrungsUeberstand);
        }
        if (!V2Gleich(f2, pA1)) {
            const float e = V2Abstand(f2, pA1);
            const bool weg = gleicheRichtung(dA, pA1, f2);
            A->RechteKanteSetzen(weg ? maxA.x + e : maxA.x - e);
            B->RechteKanteSetzen(weg ? maxB.x + kGehrungsUeberstand : maxB.x - kGehrungsUeberstand);
        }
    }
    dasKonturPoly = Punkte(*A);
    s->dasKonturPoly = Punkte(*B);
}

void tkvSegment::KonturPolyAnBreiteAnpassen() {
    using namespace segmentkonturpoly_intern;
    const tkvUrmauer* m = dieMauer();
    const tkvWand* gegen = Gegenseite(*this);
    if (!m || !dieWand || !gegen || dieWand->nAktiveSegmente() != 1 || gegen->nAktiveSegmente() != 1) return;
    if (PolyMerker.empty()) return;
    tV2 min, max;
    Box(PolyMerker, min, max);
    const float breite = std::fmin(Laenge(), gegen->Segment(0)->Laenge());
    if (max.x <= breite) return;
    for (std::vector<tV2>* p : {&dasKonturPoly, &PolyMerker})
        for (tV2& q : *p) q.x = std::fmin(q.x, breite);
}

void tkvSegment::VerarbeiteNeuesKonturPoly() {
    using namespace segmentkonturpoly_intern;
    tkvUrmauer* m = dieMauer();
    if (!m || !dieWand) return;
    AmEckpunktBeginnen(dasKonturPoly);
    if (PolyMerker.size() + dasKonturPoly.size() == 3) PolyMerker = dasKonturPoly;
    if (PolyMerker.empty()) PolyMerker = dasKonturPoly;
    m->dieSeiteDesKonturPolys = dieWand->dieSeite;
    // The outline replaces the roof clipping: only roofs the wall keeps clip it.
    m->mitDaechernVerschneiden = 1;
    if (!m->DachclippingBehalten) m->DaecherNichtClippen.clear();
    VerarbeiteKonturPoly(m, true, true, Hoehenmodus());
}

void tkvSegment::VerarbeiteKonturPoly(tkvUrmauer* mauer, bool neuesGeschossFlag, bool GeschosseAnpassen,
                                      int32_t modus) {
    using namespace segmentkonturpoly_intern;
    if (!mauer || !dieWand) return;
    const uint8_t* e = dieKonturPolyEinstellungen;
    mauer->ErweiterterMauerabschluss = true;
    hatKonturPoly = true;
    mauer->AbschlussartAnfang = e[0];
    mauer->AbschlussartEnde = e[1];
    mauer->DeckeAussenInnen = e[2] && e[3];
    mauer->DeckeAnzeigen = e[2] && !e[3];
    mauer->BodenAussenInnen = e[4] && e[5];
    mauer->BodenAnzeigen = e[4] && !e[5];
    mauer->WandKonturSeitenTextur = e[kSeitentextur];
    for (tkvWand* w : mauer->dieWandseiten)
        for (int32_t i = 0; w && i < w->nAktiveSegmente(); ++i) w->Segment(i)->KonturPolyVerarbeitet = true;
    mauer->TrennpunkteErstellen(this);
    if (!PolyMerker.empty()) dasKonturPoly = PolyMerker;
    tV2 min, max;
    Box(dasKonturPoly, min, max);
    const float y = max.y;

    bool zuHoch = false;
    tkvEinGeschoss* oben = nullptr;
    tkvEinGeschoss* g = AktuellerAnsichtsbezug ? AktuellerAnsichtsbezug->aktG() : nullptr;
    tovpGebaeude* gebaeude = AktuellerAnsichtsbezug ? AktuellerAnsichtsbezug->aktGebaeude() : nullptr;
    if (GeschosseAnpassen && g && gebaeude) {
        zuHoch = g->GeschossHoehe() < y;
        if (zuHoch && modus == 2) {
            const float hoehe = MeinNiveau(4) - MeinNiveau(0);
            gebaeude->GeschossHoeheAendern(g, g->GeschossHoehe() - hoehe + y, 0);
            zuHoch = false;
        } else if (zuHoch) {
            bool zwischen = false;
            oben = gebaeude->GeschossInHoehe(nullptr, zwischen, false, dasUntereNiveau() + y);
            if (oben == g) oben = nullptr;
        }
    }
    std::vector<tV2> obererTeil;
    if (zuHoch) {
        mauer->reichtInsObereGeschoss = 1;
        const float h = g->GeschossHoehe();
        const tV2 a{dieLambdas[0], h}, b{dieLambdas[1], h};
        auto unten = AlsBasispolygon(dasKonturPoly);
        auto darueber = AlsBasispolygon(dasKonturPoly);
        unten->BeiYAbschneiden(a, b, h, true);
        darueber->BeiYAbschneiden(a, b, h, false);
        darueber->GrenzenAktualisieren();
        darueber->YVerschieben(-darueber->Min.y);
        dasKonturPoly = Punkte(*unten);
        obererTeil = Punkte(*darueber);
    }
    mauer->ErstelleGegenKonturPolys(this, dieWand->dieSeite == 0, derKonturPolyTyp, true);
    mauer->SetzeSegmentRaumNummern(0);
    mauer->BearbeiteAlleNachbarn(dieWand->dieSeite, dieWand->dieSeite != 0, mauer->reichtInsObereGeschoss != 0);
    if (!zuHoch || obererTeil.size() < 3) return;
    if (!oben) {
        oben = gebaeude->NeuesGeschossOben(g->dieGeschossart, g->derGRec);
        (void)neuesGeschossFlag;
        if (!oben) return;
    }
    // The outline goes on in the storey above, on the walls standing where this one stands.
    tkvMauerliste* liste = MauerlisteVon(oben);
    for (int32_t i = 0; liste && i < liste->Count; ++i) {
        tkvUrmauer* darueber = liste->Mauer(i);
        for (int32_t seite : {0, 2}) {
            tkvWand* w = darueber->dieWandseiten[seite];
            for (int32_t k = 0; w && k < w->nAktiveSegmente(); ++k) {
                tkvSegment* s = w->Segment(k);
                if (!V2FastGleich(s->gp(0), gp(0)) || !V2FastGleich(s->gp(1), gp(1))) continue;
                darueber->DeckeAnzeigen = mauer->DeckeAnzeigen;
                darueber->DeckeAussenInnen = mauer->DeckeAussenInnen;
                darueber->BodenAnzeigen = mauer->BodenAnzeigen;
                darueber->BodenAussenInnen = mauer->BodenAussenInnen;
                darueber->dieKonturBezugsspanne[0] = mauer->dieKonturBezugsspanne[0];
                darueber->dieKonturBezugsspanne[1] = mauer->dieKonturBezugsspanne[1];
                s->KonturMatrixErstellen(KonturPolyBearbeitet);
                s->KonturPolyBauen(s->dasOrgKonturPoly, false);
                s->dasKonturPoly = obererTeil;
                s->PolyMerker = obererTeil;
                std::memcpy(s->dieKonturPolyEinstellungen, dieKonturPolyEinstellungen,
                            sizeof dieKonturPolyEinstellungen);
                s->VerarbeiteKonturPoly(darueber, false, true, modus);
            }
        }
    }
}

bool tkvSegment::ErzeugeKonturPolyKopie(tkvUrmauer* andere) {
    const tkvUrmauer* m = dieMauer();
    if (!m || !andere || !dieWand) return false;
    for (int32_t seite : {0, 2})
        if (m->dieWandseiten[seite]->nAktiveSegmente() != andere->dieWandseiten[seite]->nAktiveSegmente()) {
            WarnungAusResource(19581);
            return false;
        }
    tkvWand* w = andere->dieWandseiten[dieWand->dieSeite];
    const int32_t index = dieWand->dieSegmente.IndexOf(this);
    if (index < 0 || index >= w->nAktiveSegmente()) return false;
    tkvSegment* ziel = w->Segment(index);
    ziel->PolyMerker = PolyMerker;
    if (!KonturPolyBearbeitet) KonturPolyDrehen(ziel->PolyMerker, std::numbers::pi_v<float>);
    ziel->KonturPolyBearbeitet = KonturPolyBearbeitet;
    andere->dieOrgSpErstellen();
    ziel->KonturMatrixErstellen(KonturPolyBearbeitet);
    andere->dieSeiteDesKonturPolys = dieWand->dieSeite;
    std::memcpy(ziel->dieKonturPolyEinstellungen, dieKonturPolyEinstellungen, sizeof dieKonturPolyEinstellungen);
    ziel->EinstellungFloatSetzen(segmentkonturpoly_intern::kUnteresNiveau, ziel->dasUntereNiveau());
    ziel->EinstellungFloatSetzen(segmentkonturpoly_intern::kGeschosshoehe,
                                 ziel->dieGeschossVar ? ziel->dieGeschossVar->GeschossHoehe() : 0);
    andere->DeckeAnzeigen = m->DeckeAnzeigen;
    andere->DeckeAussenInnen = m->DeckeAussenInnen;
    andere->BodenAnzeigen = m->BodenAnzeigen;
    andere->BodenAussenInnen = m->BodenAussenInnen;
    ziel->VerarbeiteKonturPoly(andere, false, false, 0);
    return true;
}
