// A wall's contour polygons as a whole: the reference span their planes are measured from, the
// opposite face's outline made from an edited one, the rooms beyond each opposite segment, the
// separation points that cut the wall body into pieces, and raising such a wall as closed
// bodies between its two long faces.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "Basispolygon.h"
#include "Geschoss.h"
#include "Kontur.h"
#include "Mauerliste.h"
#include "Meldungen.h"
#include "Raum.h"
#include "RoomWallAdder.h"
#include "Segment.h"
#include "Urmauer.h"
#include "Wand.h"
#include "Weltbetrachter.h"
#include "kvroombuild.h"

tAnsichtsbezug* AktuellerAnsichtsbezug = nullptr;

namespace mauerkontur_intern {

// A separation point's partner on the other face lies within this many thicknesses.
constexpr float kTrefferDicken = 2;
// Room numbers beyond a face: the outline reaches this far past both ends.
constexpr float kGegenRaumRand = 1;

tV2 Richtung(const tV2& a, const tV2& b) {
    tV2 r{b.x - a.x, b.y - a.y};
    V2Normieren(r);
    return r;
}

tV2 Versetzt(const tV2& p, const tV2& richtung, float d) {
    tV2 n, r;
    V2LinksNormale(richtung, n);
    V2PlusVielfaches(p, n, r, d);
    return r;
}

// The segment of the face that the perpendicular to the line through p (direction r) meets
// within the reach; with one segment that one.
tkvSegment* GetroffenesSegment(const tkvWand* w, const tV2& p, const tV2& r, float reichweite) {
    if (!w || w->nAktiveSegmente() == 0) return nullptr;
    if (w->nAktiveSegmente() == 1) return w->Segment(0);
    tkvSegment* best = nullptr;
    float bestAbstand = reichweite;
    for (int32_t i = 0; i < w->nAktiveSegmente(); ++i) {
        tkvSegment* s = w->Segment(i);
        const tV2 a = s->gp(0), b = s->gp(1);
        const float ta = (a.x - p.x) * r.x + (a.y - p.y) * r.y;
        const float tb = (b.x - p.x) * r.x + (b.y - p.y) * r.y;
        if (std::fmin(ta, tb) > 1e-4f || std::fmax(ta, tb) < -1e-4f) continue;
        const float quer = std::fabs((a.x - p.x) * r.y - (a.y - p.y) * r.x);
        if (quer <= bestAbstand) bestAbstand = quer, best = s;
    }
    return best;
}

void TrennpunktEinfuegen(tkvSegmentTrennpunkte& punkte, tkvSegment* erster, tkvSegment* zweiter, float position) {
    auto* t = new tSegmentTrennpunkt(erster, zweiter, position);
    int32_t index;
    // A point the other face already gave stays the one there.
    if (punkte.Search(t, index)) {
        delete t;
        return;
    }
    punkte.Insert(t);
}

// The outline of a piece of the wall body as a face: the plane points taken to the world, the
// texture running along the face from the origin and down from the top.
void WandAusKonturPoly(tkvRoomWallAdder& adder, const tV2& ursprung, const std::vector<tV2>& q,
                       const tMatrix44& matrix, const tV2& richtung, float sv, float su, float oben) {
    for (const tV2& p : q) {
        tV3 w;
        V3Transformiert({p.x, p.y, 0}, matrix, w);
        const float u = ((w.x - ursprung.x) * richtung.x + (w.y - ursprung.y) * richtung.y) / su;
        adder.PunktHinzufuegen({w.x, w.y, w.z, u, (oben - w.z) / sv});
    }
}

int32_t RaumnummerVon(const tkvSegment* s) {
    const tkvKontur* k = s ? s->dieKontur() : nullptr;
    return k && k->derInterneRaum ? k->derInterneRaum->dieRaumnummer : 0;
}

}  // namespace mauerkontur_intern

float tkvUrmauer::Seitenlaenge(int32_t seite) const {
    const tkvWand* w = dieWandseiten[seite];
    if (!w || w->nAktiveSegmente() == 0) return 0;
    return V2Abstand(w->Segment(0)->gp(0), w->Segment(w->nAktiveSegmente() - 1)->gp(1));
}

void tkvUrmauer::dieOrgSpErstellen() {
    const tkvWand* w0 = dieWandseiten[0];
    const tkvWand* w2 = dieWandseiten[2];
    if (!w0 || !w2 || w0->nAktiveSegmente() == 0 || w2->nAktiveSegmente() == 0) return;
    const float l0 = Seitenlaenge(0), l2 = Seitenlaenge(2);
    dieKonturBezugsspanne[0] = w0->Segment(0)->dieStartecke;
    dieKonturBezugsspanne[1] = w0->Segment(w0->nAktiveSegmente() - 1)->dieEndecke;
    if (l2 < l0) {
        // The span covers the shorter face: face 2's ends taken across onto face 0's line.
        const tV2 anfang = w2->Segment(0)->gp(0), ende = w2->Segment(w2->nAktiveSegmente() - 1)->gp(1);
        const tV2 r = mauerkontur_intern::Richtung(anfang, ende);
        const tV2 a = mauerkontur_intern::Versetzt(ende, r, DieDicke());
        const tV2 b = mauerkontur_intern::Versetzt(anfang, r, DieDicke());
        dieKonturBezugsspanne[0].x = a.x;
        dieKonturBezugsspanne[0].y = a.y;
        dieKonturBezugsspanne[1].x = b.x;
        dieKonturBezugsspanne[1].y = b.y;
    }
}

void tkvUrmauer::ErstelleGegenKonturPolys(tkvSegment* S, bool seite, int32_t art, bool) {
    if (!S || !S->dieWand) return;
    tkvWand* g = dieWandseiten[seite ? 2 : 0];
    if (!g || g->nAktiveSegmente() == 0) return;
    S->DasKonturPolyErstellenEx();
    std::vector<tV2> vorgabe;
    S->KonturPolyBauen(vorgabe, false);
    tkvSegment* q = g->Segment(0);
    q->dasKonturPoly.clear();
    q->PolyMerker.clear();
    q->hatKonturPoly = false;
    q->KonturMatrixErstellen(false);
    if (!S->PolyMerker.empty()) {
        q->dasKonturPoly.assign(S->PolyMerker.rbegin(), S->PolyMerker.rend());
        if (!S->KonturPolyBearbeitet) tkvSegment::KonturPolyDrehen(q->dasKonturPoly, std::numbers::pi_v<float>);
        q->PolyMerker = q->dasKonturPoly;
    }
    q->hatKonturPoly = true;
    q->KonturPolyBearbeitet = false;
    std::copy(std::begin(S->dieKonturPolyEinstellungen), std::end(S->dieKonturPolyEinstellungen),
              q->dieKonturPolyEinstellungen);
    q->EinstellungFloatSetzen(6, q->dasUntereNiveau());
    q->EinstellungFloatSetzen(10, q->dieGeschossVar ? q->dieGeschossVar->GeschossHoehe() : 0);
    q->DasKonturPolyErstellen();
    const int32_t c = 2 * (1 - (seite ? 1 : 0));
    if (!V2Gleich(q->gp(0), PunktVon(dieEcken[c])) || !V2Gleich(q->gp(1), PunktVon(dieEcken[c + 1])))
        q->derKonturPolyTyp = art;
    const tkvWand* eigene = S->dieWand;
    for (int32_t i = 0; i < g->nAktiveSegmente(); ++i)
        if (i == 0 || eigene->nAktiveSegmente() > 1) S->KonturPolyAnGehrungAnpassen();
    for (int32_t i = 0; i < eigene->nAktiveSegmente(); ++i)
        if (eigene->Segment(i) != S) eigene->Segment(i)->KonturPolyAnGehrungAnpassen();
}

void tkvUrmauer::SetzeSegmentRaumNummern(int32_t) {
    for (int32_t f : {0, 2}) {
        const tkvWand* eigene = dieWandseiten[f];
        const tkvWand* andere = dieWandseiten[f == 0 ? 2 : 0];
        for (int32_t i = 0; eigene && i < eigene->nAktiveSegmente(); ++i) {
            tkvSegment* s = eigene->Segment(i);
            if (!s->hatKonturPoly) continue;
            if (s->dasOrgKonturPoly.empty()) s->DasKonturPolyErstellen();
            s->dieGegenRaumNummern.clear();
            const int32_t n = andere ? andere->nAktiveSegmente() : 0;
            s->dieGegenRaumNummern.resize(static_cast<size_t>(n));
            for (int32_t k = 0; k < n; ++k) {
                tBasispolygon* p = tBasispolygon::CreateAusPunkten(
                    s->dasOrgKonturPoly.data(), static_cast<int32_t>(s->dasOrgKonturPoly.size()) - 1, 4);
                p->GrenzenAktualisieren();
                const float x0 = p->Min.x, x1 = p->Max.x;
                p->LinkeKanteSetzen(x0 - mauerkontur_intern::kGegenRaumRand);
                p->GrenzenAktualisieren();
                p->RechteKanteSetzen(x1 + mauerkontur_intern::kGegenRaumRand);
                tkvSegment::tGegenRaum& e = s->dieGegenRaumNummern[static_cast<size_t>(k)];
                e.Raumnummer = mauerkontur_intern::RaumnummerVon(andere->Segment(k));
                e.Polygon.assign(p->PunkteFeld, p->PunkteFeld + p->Anzahl);
                delete p;
            }
        }
    }
}

void tkvUrmauer::DieKonturPolysLoeschen() {
    for (int32_t f : {0, 2})
        for (int32_t i = 0; dieWandseiten[f] && i < dieWandseiten[f]->nAktiveSegmente(); ++i)
            dieWandseiten[f]->Segment(i)->DasKonturPolyLoeschen();
    ErweiterterMauerabschluss = false;
}

namespace mauerkontur_intern {

// The first segment of the faces 0 and 2 (face 0 first) that passes the test, with its face
// and index.
template <class Test>
tkvSegment* ErstesSegment(const tkvUrmauer& m, Test test, int32_t& seite, int32_t& index) {
    for (int32_t f : {0, 2})
        for (int32_t i = 0; m.dieWandseiten[f] && i < m.dieWandseiten[f]->nAktiveSegmente(); ++i)
            if (tkvSegment* s = m.dieWandseiten[f]->Segment(i); test(*s)) {
                seite = f;
                index = i;
                return s;
            }
    return nullptr;
}

// What a pasted contour wall keeps across its insertion: the segments are made anew by the
// intersection, so the edited contour is carried by value.
struct tKonturMitnahme {
    bool Gefunden = false;
    int32_t Seite = 0, Index = 0;
    std::vector<tV2> PolyMerker, KonturPoly;
    uint8_t Einstellungen[sizeof(tkvSegment::dieKonturPolyEinstellungen)] = {};
    uint8_t AbschlussAnfang = 0, AbschlussEnde = 0;
    bool Decke = false, DeckeAI = false, Boden = false, BodenAI = false;
};

}  // namespace mauerkontur_intern

bool tkvUrmauer::EinfuegenNachCtrlV(const tV2& p) {
    using namespace mauerkontur_intern;
    tKonturMitnahme k;
    if (ErweiterterMauerabschluss) {
        if (tkvSegment* s = ErstesSegment(*this, [](const tkvSegment& x) { return x.KonturPolyBearbeitet; }, k.Seite,
                                          k.Index)) {
            k.Gefunden = true;
            k.PolyMerker = s->PolyMerker;
            k.KonturPoly = s->dasKonturPoly;
            std::memcpy(k.Einstellungen, s->dieKonturPolyEinstellungen, sizeof k.Einstellungen);
        }
        k.AbschlussAnfang = AbschlussartAnfang, k.AbschlussEnde = AbschlussartEnde;
        k.Decke = DeckeAnzeigen, k.DeckeAI = DeckeAussenInnen, k.Boden = BodenAnzeigen, k.BodenAI = BodenAussenInnen;
    }
    const float h = V2Abstand(derAnfangspunkt, derEndpunkt) / 2;
    const tV2 d = Richtung(derAnfangspunkt, derEndpunkt);
    NeueEndenSetzen({p.x - h * d.x, p.y - h * d.y}, {p.x + h * d.x, p.y + h * d.y});
    tkvMauerliste* liste = dieMauerliste;
    if (!liste) return false;
    // The pasted wall's own contour is applied below, after the insertion: not by the list.
    KonturPolysNachEinfuegen = false;
    if (!liste->AddOneWallMitUNDO(this)) {
        KonturPolysNachEinfuegen = true;
        liste->MauerLoeschen(this, false);
        WarnungAusResource(1089);
        return false;
    }
    if (k.Gefunden && dieWandseiten[k.Seite] && k.Index < dieWandseiten[k.Seite]->nAktiveSegmente()) {
        tkvSegment* s = dieWandseiten[k.Seite]->Segment(k.Index);
        s->PolyMerker = k.PolyMerker;
        s->dasKonturPoly = k.KonturPoly;
        std::memcpy(s->dieKonturPolyEinstellungen, k.Einstellungen, sizeof k.Einstellungen);
        s->hatKonturPoly = s->KonturPolyBearbeitet = true;
    }
    GeschossOderGebaeudeGeaendert(dasGeschoss(), nullptr, 1);
    alleWeltbetrachter().NeueMauer(this, nullptr);
    liste->VerarbeiteKonturPolysNeu(1, 0, 0);
    if (k.Gefunden) {
        AbschlussartAnfang = k.AbschlussAnfang, AbschlussartEnde = k.AbschlussEnde;
        DeckeAnzeigen = k.Decke, DeckeAussenInnen = k.DeckeAI, BodenAnzeigen = k.Boden, BodenAussenInnen = k.BodenAI;
    }
    KonturPolysNachEinfuegen = true;
    return true;
}

void tkvMauerliste::VerarbeiteKonturPolysNeu(int32_t a, int32_t b, int32_t c) {
    for (int32_t i = 0; i < Count; ++i) {
        tkvUrmauer* m = Mauer(i);
        if (!m || !m->ErweiterterMauerabschluss) continue;
        int32_t seite = 0, index = 0;
        tkvSegment* s = mauerkontur_intern::ErstesSegment(*m, [](const tkvSegment& x) { return x.hatKonturPoly; },
                                                          seite, index);
        if (s) {
            m->dieOrgSpErstellen();
            s->KonturMatrixErstellen(true);
            s->KonturPolyAnBreiteAnpassen();
            s->VerarbeiteKonturPoly(m, a != 0, c != 0, b);
            continue;
        }
        // No polygon of its own is in use: the neighbours' polygons still follow this wall's ends.
        for (tkvUrmauer* n : m->dieNachbarMauerliste)
            for (int32_t f : {0, 2})
                for (int32_t j = 0; n && n->dieWandseiten[f] && j < n->dieWandseiten[f]->nAktiveSegmente(); ++j) {
                    tkvSegment* t = n->dieWandseiten[f]->Segment(j);
                    if (!t->hatKonturPoly) continue;
                    t->KonturMatrixErstellen(true);
                    t->VerarbeiteKonturPoly(n, a != 0, c != 0, b);
                }
    }
}

bool tkvMauerliste::KonturPolysInGHoehe(float hoehe) const {
    for (int32_t i = 0; i < Count; ++i) {
        const tkvUrmauer* m = Mauer(i);
        if (!m || !m->ErweiterterMauerabschluss) continue;
        for (int32_t f : {0, 2})
            for (int32_t j = 0; m->dieWandseiten[f] && j < m->dieWandseiten[f]->nAktiveSegmente(); ++j) {
                const tkvSegment* s = m->dieWandseiten[f]->Segment(j);
                if (!s->hatKonturPoly) continue;
                for (const tV2& p : s->dasKonturPoly)
                    if (p.y > hoehe) return false;
            }
    }
    return true;
}

void tkvMauerliste::BetroffeneKonturenNeuVerarbeiten(tkvUrmauer* mauer) {
    if (!mauer) return;
    std::vector<tV2> enden;
    for (int32_t f : {0, 2}) {
        tkvWand* w = mauer->dieWandseiten[f];
        if (!w || w->nAktiveSegmente() == 0) continue;
        enden.push_back(w->Segment(0)->gp(0));
        enden.push_back(w->Segment(w->nAktiveSegmente() - 1)->gp(1));
    }
    auto gleich = [](const tV2& a, const tV2& b) { return std::fabs(a.x - b.x) < 0.001f && std::fabs(a.y - b.y) < 0.001f; };
    auto beruehrt = [&](const tkvSegment& s) {
        for (const tV2& e : enden)
            if (gleich(s.gp(0), e) || gleich(s.gp(1), e)) return true;
        return false;
    };
    for (int32_t i = 0; i < Count; ++i) {
        tkvUrmauer* m = Mauer(i);
        if (!m || m == mauer || !m->ErweiterterMauerabschluss) continue;
        int32_t seite = 0, index = 0;
        tkvSegment* s = mauerkontur_intern::ErstesSegment(*m, [](const tkvSegment& x) { return x.hatKonturPoly; },
                                                          seite, index);
        if (!s || !mauerkontur_intern::ErstesSegment(*m, beruehrt, seite, index)) continue;
        if (s->dasOrgKonturPoly.empty()) s->DasKonturPolyErstellen();
        m->SetzeSegmentRaumNummern(0);
        m->BearbeiteAlleNachbarn(0, true, false);
    }
}

int32_t tkvUrmauer::AnzahlTrennpunkte() const { return dieSegmentTrennPunkte ? dieSegmentTrennPunkte->Count : 0; }

void tkvUrmauer::TrennpunkteErstellen(const tkvSegment* segment) {
    using namespace mauerkontur_intern;
    delete dieSegmentTrennPunkte;
    dieSegmentTrennPunkte = new tkvSegmentTrennpunkte;
    if (!segment || !segment->dieWand) return;
    tkvWand* f = segment->dieWand;
    tkvWand* o = dieWandseiten[f->dieSeite == 0 ? 2 : 0];
    if (!o || f->nAktiveSegmente() == 0 || o->nAktiveSegmente() == 0) return;
    if (f->nAktiveSegmente() == 1 && o->nAktiveSegmente() == 1) return;
    const float d = DieDicke();
    const tV2 fa = f->Segment(0)->gp(0), fe = f->Segment(f->nAktiveSegmente() - 1)->gp(1);
    const tV2 oa = o->Segment(0)->gp(0), oe = o->Segment(o->nAktiveSegmente() - 1)->gp(1);
    tV2 start = fa, ende = fe;
    if (V2Abstand(oa, oe) < V2Abstand(fa, fe)) {
        const tV2 r = Richtung(oa, oe);
        start = Versetzt(oe, r, d);
        ende = Versetzt(oa, r, d);
    }
    const tV2 r = Richtung(start, ende);
    const float reichweite = kTrefferDicken * d;
    auto position = [&](const tV2& p) { return (p.x - start.x) * r.x + (p.y - start.y) * r.y; };
    // Each point closes the piece that ends there: the segments on either face before it.
    for (int32_t i = 0; i < f->nAktiveSegmente(); ++i) {
        const bool letzter = i == f->nAktiveSegmente() - 1;
        tV2 p;
        if (letzter)
            p = ende;
        else
            V2Mitte(f->Segment(i)->gp(1), f->Segment(i + 1)->gp(0), p);
        TrennpunktEinfuegen(*dieSegmentTrennPunkte, f->Segment(i), GetroffenesSegment(o, p, r, reichweite),
                            position(p));
    }
    // The other face runs the other way: its joints from its last segment down to its first.
    for (int32_t j = o->nAktiveSegmente() - 2; j >= 0; --j) {
        tV2 p;
        V2Mitte(o->Segment(j + 1)->gp(0), o->Segment(j)->gp(1), p);
        TrennpunktEinfuegen(*dieSegmentTrennPunkte, GetroffenesSegment(f, p, r, reichweite), o->Segment(j + 1),
                            position(p));
    }
}

void tkvUrmauer::ResetFullRoomWall() {
    for (std::vector<tVolleWandStueck>& satz : dieVolleWand) satz.clear();
}

void tkvUrmauer::WandHochziehen(tkvSegment* segment, int32_t seite, bool nurKuehlschrank,
                                const int32_t* Indextabelle, bool Texturversatz) {
    using namespace mauerkontur_intern;
    // The reveals of the pieces' holes are the engine's side faces between the two long faces,
    // so there is no separate reveal texture to shift.
    (void)Texturversatz;
    if (!ErweiterterMauerabschluss || !segment || !segment->SegmentSichtbar()) return;
    const int32_t nTrenn = AnzahlTrennpunkte();
    const int32_t n = std::min(std::max(0, nTrenn - 1) + 1, VolleWandKapazitaet);
    for (std::vector<tVolleWandStueck>& satz : dieVolleWand)
        if (static_cast<int32_t>(satz.size()) < n) satz.resize(static_cast<size_t>(n));
    // Which field of a separation point names the segment of a face: the first field holds the
    // face the points were made from.
    const int32_t bezugsseite = dieSeiteDesKonturPolys == 2 ? 2 : 0;
    auto feld = [&](const tSegmentTrennpunkt* t, int32_t f) {
        return static_cast<tkvSegment*>(f == bezugsseite ? t->Erster : t->Zweiter);
    };
    const int32_t gefragt = seite == 2 ? 2 : 0;
    for (int32_t f : {gefragt, gefragt == 0 ? 2 : 0}) {
        tkvWand* w = dieWandseiten[f];
        tkvSegment* S = nullptr;
        for (int32_t i = 0; w && i < w->nAktiveSegmente() && !S; ++i)
            if (w->Segment(i)->hatKonturPoly) S = w->Segment(i);
        if (!S || !S->SegmentSichtbar()) return;
        if (S->dasKonturPoly.empty()) continue;
        const float niveau = S->dasUntereNiveau();
        const float unten = (S->dieKontur() ? S->dieKontur()->WandUnten() : S->MeinNiveau(0)) - niveau;
        const float wandOben = S->dieKontur() ? S->dieKontur()->WandOben() : S->MeinNiveau(4);
        const float oben = wandOben - niveau;
        std::vector<tV2> rest = S->dasKonturPoly;
        for (int32_t j = 0; j < n; ++j) {
            if (nurKuehlschrank && !S->imKuehlschrank) return;
            tVolleWandStueck& stueck = dieVolleWand[f == 0 ? 0 : 1][static_cast<size_t>(j)];
            std::vector<tV2> q = rest;
            if (nTrenn > 0 && j != n - 1) {
                const float x = dieSegmentTrennPunkte->AtAls<tSegmentTrennpunkt>(j)->Position;
                tBasispolygon* r = tBasispolygon::CreateAusPunkten(rest.data(), static_cast<int32_t>(rest.size()) - 1, 4);
                r->GrenzenAktualisieren();
                if (x > r->Min.x && x < r->Max.x) {
                    tBasispolygon* k = tBasispolygon::CreateKopie(r, 4);
                    k->GrenzenAktualisieren();
                    k->BeiXAbschneiden({x, oben}, {x, unten}, x, true);
                    r->BeiXAbschneiden({x, oben}, {x, unten}, x, false);
                    q.assign(k->PunkteFeld, k->PunkteFeld + k->Anzahl);
                    rest.assign(r->PunkteFeld, r->PunkteFeld + r->Anzahl);
                    delete k;
                }
                delete r;
            }
            tkvSegment* F = S;
            if (nTrenn > 0) {
                const tSegmentTrennpunkt* t = dieSegmentTrennPunkte->AtAls<tSegmentTrennpunkt>(j);
                const int32_t andere = f == 0 ? 2 : 0;
                if (f == gefragt) {
                    F = segment;
                    if (feld(t, f) != segment) continue;
                } else {
                    F = feld(t, f);
                    if (feld(t, andere) != segment || !F) continue;
                }
            }
            // A piece still waiting for its partner keeps its adder: its record points into it.
            stueck.Adder = std::make_unique<tkvRoomWallAdder>(8, 32);
            float su = 1, sv = 1;
            TexturSkalen(F->dieTexProps, su, sv);
            const tV2 ursprung = S->gp(0);
            const tV2 d = Richtung(F->gp(0), F->gp(1));
            tkvRoomWallAdder& adder = *stueck.Adder;
            WandAusKonturPoly(adder, ursprung, q, S->dieKonturMatrixInvers, d, sv, su, oben);
            if (nurKuehlschrank || !F->imKuehlschrank)
                F->LoecherausSchneiden(adder, ursprung, d, 0, su, sv, niveau, wandOben);
            F->WegenKuehlschrankWegschneiden(nurKuehlschrank, adder, unten, oben);
            stueck.Gueltig = true;
            // The outline belongs to F's room: the engine then keeps its side faces inside it.
            adder.SetzeKonturdaten(0, RaumnummerVon(F), adder.Kontur(0).flags, adder.Kontur(0).openingValue, 0);
            adder.KonturAbschliessen();
            adder.UmZAnheben(F->dasUntereNiveau());
            int32_t konturen = adder.AnzahlKonturen();
            while (konturen > 0 && adder.Kontur(konturen - 1).pntCnt < 3) --konturen;
            if (konturen == 0 || adder.Kontur(0).pntCnt < 3) stueck.Gueltig = false;
            kvroomwalltyp& satz = stueck.Satz;
            satz = {};
            satz.material = f == gefragt ? static_cast<uint32_t>(std::max(0, F->derIndex(Indextabelle))) : 0;
            satz.contourCnt = static_cast<uint32_t>(konturen);
            satz.axisU = {d.x, d.y, 0};
            satz.axisV = {0, 0, 1};
            // The engine only reads the records; the adder keeps them until the next reset.
            satz.contours = konturen ? const_cast<kvroomcontyp*>(&adder.Kontur(0)) : nullptr;
            satz.points = adder.AnzahlPunkte() ? const_cast<kvroomvtxtyp*>(&adder.Punkt(0)) : nullptr;
            satz.frontValue = static_cast<uint32_t>(F->EID.id);
            satz.sideValue = static_cast<uint32_t>(F->EID.id);
            satz.surfaceClass = 1;
        }
    }
    float u0 = 0.5f, u1 = 0.5f;
    if (WandKonturSeitenTextur == 1) u0 = 1, u1 = 0;
    if (WandKonturSeitenTextur == 2) u0 = 0, u1 = 1;
    for (int32_t j = 0; j < n; ++j) {
        tVolleWandStueck& a = dieVolleWand[0][static_cast<size_t>(j)];
        tVolleWandStueck& b = dieVolleWand[1][static_cast<size_t>(j)];
        if (!a.Gueltig || !b.Gueltig) continue;
        const int ok = gefragt == 0 ? kvAddRoomWallDir(&a.Satz, &b.Satz, u0) : kvAddRoomWallDir(&b.Satz, &a.Satz, u1);
        if (!ok) {
            MeldungAusResource(19584, nullptr, 0);
            return;
        }
        a.Gueltig = b.Gueltig = false;
    }
}
