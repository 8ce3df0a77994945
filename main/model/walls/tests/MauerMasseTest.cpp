// Dimension points bound to a wall: they follow its segments through an outline rebuild, lose
// their binding when their segment has no successor, follow the openings they bind to, are
// renumbered by a mirroring, and angle dimensions re-aim when a bound segment turns.
#include <gtest/gtest.h>

#include <cmath>

#include "MassAnWand.h"
#include "Testgeschoss.h"
#include "Wand.h"

namespace mauermasse_test {

// A dimension as the walls see it: two points, their bindings, and what was asked of it.
class tPruefmass : public tWandMass {
public:
    tV2 Punkte[2];
    int32_t Berechnungen = 0;
    bool Winkel = false;
    std::vector<tV2> Schenkel;   // the last BaueNeuAusPunkten
    tV2 Masspunkt(int32_t i) const override { return Punkte[i]; }
    void NeuerMasspunkt(int32_t i, const tMassEcke& e, const tV2& p) override {
        Punkte[i] = p;
        dieMassEcken[i] = e;
        WandbindungenEintragen();
        NeuBerechnen();
    }
    void MasspunktSetzen(int32_t i, const tV2& p) override { Punkte[i] = p; }
    void NeuBerechnen() override { ++Berechnungen; }
    bool istWinkelmass() const override { return Winkel; }
    void BaueNeuAusPunkten(const tV2& a, const tV2& b, const tV2& c, const tV2& d) override { Schenkel = {a, b, c, d}; }
};

tMassEcke Bindung(void* objekt, uint8_t art) {
    tMassEcke e;
    e.dasObjekt = objekt;
    e.dieArt = art;
    return e;
}

tMassEcke AnSegment(tkvSegment* s, bool amEnde, float wandposition) {
    tMassEcke e = Bindung(s, MassbindungSegment);
    e.amSegmentende = amEnde;
    e.dieWandposition = wandposition;
    return e;
}

// An opening with a plan outline, standing in for a window of a wall; installed as what the
// walls ask of openings for the test's lifetime.
struct tPruefoeffnung {
    tkvUrmauer* Mauer = nullptr;
    tV2 Ecken[4];
    tV2 Achse[3];
};
struct tOeffnungsDienste {
    static inline std::vector<tPruefoeffnung*> Oeffnungen;
    tOeffnungsDienste() : vorher(OeffnungsMassDienste()) {
        tOeffnungsMassDienste d;
        d.Oeffnungen = [](tkvUrmauer& m, std::vector<void*>& r) {
            for (tPruefoeffnung* o : Oeffnungen)
                if (o->Mauer == &m) r.push_back(o);
        };
        d.Punkte = [](void* o, tkvUrmauer*& m, tV2 ecken[4], tV2 achse[3]) {
            const auto* p = static_cast<tPruefoeffnung*>(o);
            m = p->Mauer;
            for (int i = 0; i < 4; ++i) ecken[i] = p->Ecken[i];
            for (int i = 0; i < 3; ++i) achse[i] = p->Achse[i];
            return true;
        };
        OeffnungsMassDiensteSetzen(d);
    }
    ~tOeffnungsDienste() {
        Oeffnungen.clear();
        OeffnungsMassDiensteSetzen(vorher);
    }
    tOeffnungsMassDienste vorher;
};

// A 1 x 2 opening outline from x0 on the line y = 0.12 (corners counter-clockwise).
void Umriss(tPruefoeffnung& o, float x0) {
    o.Ecken[0] = {x0, -0.12f};
    o.Ecken[1] = {x0 + 1, -0.12f};
    o.Ecken[2] = {x0 + 1, 0.12f};
    o.Ecken[3] = {x0, 0.12f};
    o.Achse[0] = {x0 + 0.5f, 0.12f};
    o.Achse[1] = {x0 + 0.5f, 0};
    o.Achse[2] = {x0 + 0.5f, -0.12f};
}

tMassEcke AnOeffnung(tPruefoeffnung* o, int16_t index, float abstand) {
    tMassEcke e = Bindung(o, MassbindungOeffnung);
    e.derIndex = index;
    e.derKantenabstand = abstand;
    return e;
}

// A 4 m wall (not in its list) with one opening from x = 1 to 2, the walls' opening services
// answering for it.
struct tWandMitOeffnung {
    tTestgeschoss t;
    tOeffnungsDienste dienste;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    tPruefoeffnung o;
    tWandMitOeffnung() {
        o.Mauer = m;
        Umriss(o, 1);
        tOeffnungsDienste::Oeffnungen = {&o};
    }
    ~tWandMitOeffnung() { delete m; }
};

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

// A thicker wall moves its outer face: a point at an axis position lands on the new face line,
// a point on a segment end goes to the new end; both stay bound to the surviving segment.
TEST(MauerMasse, PunkteFolgenDemSegmentDurchDenNeuaufbau) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(5, 4));
    tkvUrmauer* m = t.liste->Mauer(0);
    ASSERT_GT(m->dieWandseiten[0]->dieSegmente.Count, 0);
    tkvSegment* s = m->dieWandseiten[0]->Segment(0);
    const tV2 ende = s->gp(1);
    tPruefmass mass;
    mass.NeuerMasspunkt(0, AnSegment(s, false, 2.0f), {2.0f, -0.12f});
    mass.NeuerMasspunkt(1, AnSegment(s, true, 0), ende);
    ASSERT_EQ(m->_dieMasse.size(), 1u);

    tMauerProps p = m->dieMProps;
    p.Dicke = 0.4f;
    m->NeueMProps(p, true);
    t.liste->NeuHochziehen(false, false, true, true);

    tkvSegment* neu = m->dieWandseiten[0]->Segment(0);
    EXPECT_EQ(neu, s);   // the old segment object survives with the new geometry
    EXPECT_EQ(mass.dieMassEcken[0].dieArt, MassbindungSegment);
    EXPECT_EQ(mass.dieMassEcken[0].dasObjekt, neu);
    EXPECT_NEAR(mass.Punkte[0].x, 2.0f, 1e-5);
    EXPECT_NEAR(mass.Punkte[0].y, -0.2f, 1e-5);   // face 0 lies right of the axis
    EXPECT_EQ(mass.dieMassEcken[1].dieArt, MassbindungSegment);
    EXPECT_NEAR(V2Abstand(mass.Punkte[1], neu->gp(1)), 0.0f, 1e-5);
    EXPECT_GT(V2Abstand(mass.Punkte[1], ende), 0.05f);
    EXPECT_EQ(m->_dieMasse.size(), 1u);
}

// A point whose segment is not found again loses its binding and keeps its place; a segment
// that is freed leaves no binding to it behind.
TEST(MauerMasse, NichtWiedergefundenePunkteWerdenGeloest) {
    tTestgeschoss t;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    m->WaendeEinziehen();
    auto s = SegmentAuf(m->dieWandseiten[0], {0, -0.12f}, {4, -0.12f});
    auto bleibt = SegmentAuf(m->dieWandseiten[0], {0, -0.12f}, {4, -0.12f});
    tPruefmass mass;
    mass.NeuerMasspunkt(0, AnSegment(s.get(), false, 1.0f), {1, -0.12f});
    mass.NeuerMasspunkt(1, AnSegment(bleibt.get(), false, 3.0f), {3, -0.12f});
    m->AlteMasseVorbereiten();
    m->MasseUebertragen(bleibt.get(), bleibt.get());
    m->AlteMasseEntfernen();
    EXPECT_EQ(mass.dieMassEcken[0].dieArt, MassbindungKeine);
    EXPECT_EQ(mass.dieMassEcken[0].dasObjekt, nullptr);
    EXPECT_FLOAT_EQ(mass.Punkte[0].x, 1.0f);
    EXPECT_EQ(mass.dieMassEcken[1].dieArt, MassbindungSegment);
    EXPECT_EQ(m->_dieMasse.size(), 1u);   // still bound to the wall
    bleibt.reset();
    EXPECT_EQ(mass.dieMassEcken[1].dieArt, MassbindungKeine);
    EXPECT_FLOAT_EQ(mass.Punkte[1].x, 3.0f);
    s.reset();
    delete m;
    EXPECT_TRUE(mass.dieWaende.empty());
}

// Mirrored, corners 0 and 1, 2 and 3 change places; a point along an edge is measured from the
// edge's other end.
TEST(MauerMasse, SpiegelnNummeriertOeffnungsEckenUm) {
    struct tFall {
        int16_t index;
        float abstand;
        int16_t neuerIndex;
        float neuerAbstand;
    };
    const tFall faelle[] = {
        {2, 0, 3, 0}, {3, 0, 2, 0}, {0, 0, 1, 0}, {1, 0, 0, 0},
        {2, 0.3f, 2, 0.7f},    // the edge 2 -> 3 is 1.0 long
        {1, 0.1f, 3, 0.14f},   // the edge 1 -> 2 is 0.24 long
    };
    for (const tFall& f : faelle) {
        tWandMitOeffnung w;
        tPruefmass mass;
        mass.NeuerMasspunkt(0, AnOeffnung(&w.o, f.index, f.abstand), w.o.Ecken[f.index]);
        w.m->dieFenstermasseSpiegeln();
        EXPECT_EQ(mass.dieMassEcken[0].derIndex, f.neuerIndex) << f.index << " " << f.abstand;
        EXPECT_NEAR(mass.dieMassEcken[0].derKantenabstand, f.neuerAbstand, 1e-6) << f.index << " " << f.abstand;
    }
}

// Points bound to an opening follow its corners and axis points; a second call changes nothing.
TEST(MauerMasse, PunkteFolgenIhrerOeffnung) {
    tWandMitOeffnung w;
    tkvUrmauer* m = w.m;
    tPruefoeffnung& o = w.o;
    tPruefoeffnung andere;
    andere.Mauer = m;
    Umriss(andere, 2.5f);
    tOeffnungsDienste::Oeffnungen = {&o, &andere};
    tPruefmass mass;
    mass.NeuerMasspunkt(0, AnOeffnung(&o, 0, 0.25f), {1.25f, -0.12f});
    mass.NeuerMasspunkt(1, AnOeffnung(&o, 5, 0.06f), {1.5f, -0.06f});   // axis point 1 towards 2
    const int32_t vorher = mass.Berechnungen;
    EXPECT_FALSE(m->BemassungVerschiebenFTWL(nullptr));
    EXPECT_EQ(mass.Berechnungen, vorher);

    Umriss(o, 1.5f);   // the opening moved half a metre along the wall
    EXPECT_TRUE(m->BemassungVerschiebenFTWL(&o));
    EXPECT_NEAR(mass.Punkte[0].x, 1.75f, 1e-6);
    EXPECT_NEAR(mass.Punkte[0].y, -0.12f, 1e-6);
    EXPECT_NEAR(mass.Punkte[1].x, 2.0f, 1e-6);
    EXPECT_NEAR(mass.Punkte[1].y, -0.06f, 1e-6);
    EXPECT_EQ(mass.Berechnungen, vorher + 1);
    EXPECT_FALSE(m->BemassungVerschiebenFTWL(&andere));   // nothing bound to that one
}

// A deleted opening leaves its points where they are, unbound; the wall's detaching keeps the
// element reference.
TEST(MauerMasse, GeloeschteOeffnungUndGeloesteWandLassenDiePunkte) {
    tWandMitOeffnung w;
    tkvUrmauer* m = w.m;
    tPruefoeffnung& o = w.o;
    tPruefmass mass, zweites;
    mass.NeuerMasspunkt(0, AnOeffnung(&o, 1, 0), o.Ecken[1]);
    zweites.NeuerMasspunkt(0, AnOeffnung(&o, 2, 0), o.Ecken[2]);
    m->FTWLLoeschen(&o, false);
    EXPECT_EQ(mass.dieMassEcken[0].dieArt, MassbindungKeine);
    EXPECT_EQ(mass.dieMassEcken[0].dasObjekt, nullptr);
    EXPECT_FLOAT_EQ(mass.Punkte[0].x, 2.0f);
    zweites.NeuerMasspunkt(0, AnOeffnung(&o, 2, 0), o.Ecken[2]);
    m->MasseLoesen();
    EXPECT_EQ(zweites.dieMassEcken[0].dieArt, MassbindungKeine);
    EXPECT_EQ(zweites.dieMassEcken[0].dasObjekt, &o);
}

// An angle dimension between two bound segments re-aims only when a segment turned; the
// segments are handed over with their ends nearer the corner first.
TEST(MauerMasse, WinkelmassFolgtGedrehtemSegment) {
    tTestgeschoss t;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    m->WaendeEinziehen();
    auto p = SegmentAuf(m->dieWandseiten[0], {4, 0}, {1, 0});
    auto q = SegmentAuf(m->dieWandseiten[0], {0, 1}, {0, 3});
    tPruefmass winkel;
    winkel.Winkel = true;
    winkel.NeuerMasspunkt(0, AnSegment(p.get(), false, 0), {2, 0});
    winkel.NeuerMasspunkt(1, AnSegment(q.get(), false, 0), {0, 2});
    m->WinkelmasseAngleichenEX({5, 0}, {2, 0}, p.get());   // same direction: unchanged
    EXPECT_TRUE(winkel.Schenkel.empty());
    m->WinkelmasseAngleichenEX({4, -1}, {1, -1.2f}, p.get());
    ASSERT_EQ(winkel.Schenkel.size(), 4u);
    EXPECT_FLOAT_EQ(winkel.Schenkel[0].x, 1);   // p near the corner (0, 0)
    EXPECT_FLOAT_EQ(winkel.Schenkel[1].x, 4);   // p far
    EXPECT_FLOAT_EQ(winkel.Schenkel[2].y, 3);   // q far
    EXPECT_FLOAT_EQ(winkel.Schenkel[3].y, 1);   // q near
    p.reset();
    q.reset();
    delete m;
}

}  // namespace mauermasse_test
