// The wall's geometry, its faces' segment making and matching, fit tests of openings, the window
// walk across joined walls, the wall sorter, separation points and the persistent-room vote.
#include <gtest/gtest.h>

#include "Raum.h"
#include "Segment.h"
#include "Testgeschoss.h"

namespace mauer_test {

TEST(Mauer, RohEckenUndSeitenAusAchseUndDicke) {
    tTestgeschoss t;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    m->WaendeEinziehen();
    const tV2 erwartet[4] = {{0, -0.12f}, {4, -0.12f}, {4, 0.12f}, {0, 0.12f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(m->dieRohecken[i].x, erwartet[i].x) << i;
        EXPECT_FLOAT_EQ(m->dieRohecken[i].y, erwartet[i].y) << i;
        EXPECT_EQ(m->dieEcken[i].wallA, -1);
    }
    EXPECT_FLOAT_EQ(m->dieWandseiten[0]->derStartpunkt.y, -0.12f);
    EXPECT_FLOAT_EQ(m->dieWandseiten[0]->derEndpunkt.y, -0.12f);
    EXPECT_TRUE(m->istGueltig());
    EXPECT_EQ(m->dieVerschneiderNummer, -1);

    tkvUrmauer* kurz = t.Wand(0, 0, 0.005f, 0);
    EXPECT_FALSE(kurz->istGueltig());
    for (const tV2& e : kurz->dieRohecken) EXPECT_FLOAT_EQ(e.y, 0);
    delete m;
    delete kurz;
}

// A face given n split points from a result makes its segments as the intersector's stretches
// say; the old segment objects survive where new ones match them.
TEST(Mauer, SeiteMachtSegmenteUndBehaeltDieAlten) {
    tTestgeschoss t;
    tkvUrmauer* m = t.Wand(0, 0, 10, 0);
    m->WaendeEinziehen();
    tkvMauerliste& l = *t.liste;
    l.dasErgebnis.Punkte = {{2, -0.12f, 0, 1}, {3, -0.12f, 0, 1}, {6, -0.12f, 0, 2}, {7, -0.12f, 0, 2}};
    l.dasErgebnis.Segmentindizes = {0, 1, 2, 3};
    tkvWand& f = *m->dieWandseiten[0];
    const WandPunktSatz a{0, -0.12f, 0, 0}, e{10, -0.12f, 0, 0};
    struct tFall {
        int32_t n;
        bool startFrei;
        std::vector<std::pair<float, float>> segmente;
        uint16_t startFlags, endFlags;
    };
    const tFall faelle[] = {
        {0, false, {{0, 10}}, 2, 1},
        {1, true, {{0, 2}}, 2, 0},
        {2, false, {{2, 3}}, 0, 0},
        {3, true, {{0, 2}, {3, 6}}, 2, 0},
        {4, false, {{2, 3}, {6, 7}}, 0, 0},
    };
    for (const tFall& fall : faelle) {
        tEckzustand z0, z1;
        f.neueSegmente(&l, a, e, z0, z1, 0, fall.n, fall.startFrei);
        ASSERT_EQ(f.nAktiveSegmente(), static_cast<int32_t>(fall.segmente.size())) << fall.n;
        for (size_t i = 0; i < fall.segmente.size(); ++i) {
            EXPECT_FLOAT_EQ(f.Segment(static_cast<int32_t>(i))->gp(0).x, fall.segmente[i].first) << fall.n;
            EXPECT_FLOAT_EQ(f.Segment(static_cast<int32_t>(i))->gp(1).x, fall.segmente[i].second) << fall.n;
        }
        EXPECT_EQ(z0.Flags, fall.startFlags) << fall.n;
        EXPECT_EQ(z1.Flags, fall.endFlags) << fall.n;
        EXPECT_EQ((f.Zustandsbits & WandEndeFrei) != 0, fall.startFrei != (fall.n % 2 == 1)) << fall.n;
        f.NeueSegmenteAbgleichen(&l);
    }
    // Same stretches again: each new segment inherits from and is replaced by the old object.
    tkvSegment* alt0 = f.Segment(0);
    tkvSegment* alt1 = f.Segment(1);
    alt0->derPersRaum = 8194;
    alt1->dieLinienfarbe[0] = 0.5f;
    tEckzustand z0, z1;
    f.neueSegmente(&l, a, e, z0, z1, 0, 4, false);
    EXPECT_NE(f.Segment(0), alt0);
    f.NeueSegmenteAbgleichen(&l);
    EXPECT_EQ(f.Segment(0), alt0);
    EXPECT_EQ(f.Segment(1), alt1);
    EXPECT_EQ(f.Segment(0)->derPersRaum, 8194);
    // One stretch less: the overlap picks the old segment that covers the new one.
    f.neueSegmente(&l, a, e, z0, z1, 2, 2, false);
    f.NeueSegmenteAbgleichen(&l);
    ASSERT_EQ(f.nAktiveSegmente(), 1);
    EXPECT_EQ(f.Segment(0), alt1);
    EXPECT_FLOAT_EQ(f.Segment(0)->dieLinienfarbe[0], 0.5f);
    l.dasErgebnis.Leeren();
    delete m;
}

TEST(Mauer, UeberdeckungGleicherEndenZaehltMehrAls2000) {
    tTestgeschoss t;
    tkvUrmauer* m = t.Wand(0, 0, 10, 0);
    m->WaendeEinziehen();
    auto a = SegmentAuf(m->dieWandseiten[0], {1, -0.12f}, {4, -0.12f});
    auto b = SegmentAuf(m->dieWandseiten[0], {1, -0.12f}, {4, -0.12f});
    auto c = SegmentAuf(m->dieWandseiten[0], {0, -0.12f}, {5, -0.12f});
    EXPECT_GT(Ueberdeckungsmass(a.get(), b.get()), 2000);
    EXPECT_FLOAT_EQ(Ueberdeckungsmass(a.get(), c.get()), 3);
    delete m;
}

TEST(Mauer, OeffnungPasstNurStrengInnerhalbDesSegments) {
    tTestgeschoss t;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    m->WaendeEinziehen();
    auto segment = SegmentAuf(m->dieWandseiten[0], {1, -0.12f}, {3, -0.12f});
    tkvSegment& s = *segment;
    struct {
        float x, w;
        bool ganz, teilweise;
    } faelle[] = {{2, 1, true, true}, {1.5f, 1, false, true}, {3.4f, 1, false, true}, {0.2f, 0.2f, false, false}};
    for (const auto& f : faelle) {
        EXPECT_EQ(s.kannFTWLEinfuegen(f.x, f.w), f.ganz) << f.x;
        EXPECT_EQ(s.kannFTWLTeilweiseEinfuegen(f.x, f.w), f.teilweise) << f.x;
    }
    ProjektWirdGeoeffnet = true;   // 0.9 of the half width while a project opens
    EXPECT_TRUE(s.kannFTWLEinfuegen(1.95f, 1.9f));
    ProjektWirdGeoeffnet = false;
    EXPECT_FALSE(s.kannFTWLEinfuegen(1.95f, 1.9f));
    EXPECT_TRUE(s.LiegtImInnerenEX(0.5f));   // anywhere on the wall axis
    EXPECT_FLOAT_EQ(s.pickFlaeche(), 2 * 0.24f * 0.25f);
    delete m;
}

// A window wider than its wall runs into the wall that continues it; a ring of walls ends the
// walk at the wall met a second time.
TEST(Mauer, FensterUeberMehrereWaende) {
    tTestgeschoss t;
    tkvUrmauer* a = t.Wand(0, 0, 4, 0);
    tkvUrmauer* b = t.Wand(4, 0, 8, 0);
    t.liste->AtInsert(0, static_cast<TBPObject*>(a));
    t.liste->AtInsert(1, static_cast<TBPObject*>(b));
    TCollection liste(false, 4, 4);
    a->FuelleFensterMauerliste(liste, {1, 0}, 1.0f, {2, 0});
    EXPECT_EQ(liste.Count, 0);
    EXPECT_FLOAT_EQ(a->dieFensterenden[0].x, 1.5f);
    EXPECT_FLOAT_EQ(a->dieFensterenden[1].x, 2.5f);

    a->FuelleFensterMauerliste(liste, {1, 0}, 3.0f, {3.5f, 0});
    ASSERT_EQ(liste.Count, 2);
    EXPECT_EQ(liste.IndexOf(static_cast<TBPObject*>(b)) >= 0, true);
    EXPECT_NEAR(a->dieFensterenden[1].x, 5.0f, 1e-5f);

    a->FuelleFensterMauerliste(liste, {1, 0}, 1.0f, {0.2f, 0});   // past a free wall end
    EXPECT_EQ(liste.Count, 0);

    // b turned round runs back onto a: a ring of two walls.
    t.liste->AtDelete(1);
    delete b;
    tkvUrmauer* zurueck = t.Wand(4, 0, 0, 0);
    t.liste->AtInsert(1, static_cast<TBPObject*>(zurueck));
    a->FuelleFensterMauerliste(liste, {1, 0}, 40.0f, {2, 0});
    EXPECT_EQ(liste.Count, 2);
}

// The segment frees all three of its clip results.
class tZaehlClip : public tClipObjekt {
public:
    tZaehlClip() { ++Lebend; }
    ~tZaehlClip() override { --Lebend; }
    static int32_t Lebend;
};
int32_t tZaehlClip::Lebend = 0;

TEST(Mauer, SegmentGibtSeineClipdatenFrei) {
    tTestgeschoss t;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    m->WaendeEinziehen();
    {
        auto s = SegmentAuf(m->dieWandseiten[0], {0, -0.12f}, {4, -0.12f});
        s->dieClipDaten = new tZaehlClip;
        s->dieSchnittClipDaten = new tZaehlClip;
        s->dieLochClipDaten = new tZaehlClip;
        s->dieClipDaten->Art = 0;
        EXPECT_FALSE(s->SegmentSichtbar());
        EXPECT_EQ(tZaehlClip::Lebend, 3);
    }
    EXPECT_EQ(tZaehlClip::Lebend, 0);
    delete m;
}

TEST(Mauer, SortiererUndTrennpunkte) {
    tTestgeschoss t;
    tkvUrmauer* duenn = t.Wand(0, 0, 5, 0, 0.240f);
    tkvUrmauer* fastGleich = t.Wand(0, 1, 3, 1, 0.243f);
    tkvUrmauer* dick = t.Wand(0, 2, 2, 2, 0.250f);
    for (tkvUrmauer* m : {duenn, fastGleich, dick}) t.liste->AtInsert(t.liste->Count, static_cast<TBPObject*>(m));
    tMauerSortierer s(*t.liste);
    EXPECT_EQ(s.Compare(duenn, fastGleich), -1);   // by length: 5 m before 3 m
    EXPECT_EQ(s.Compare(duenn, dick), 1);          // by thickness: 0.25 first
    ASSERT_EQ(s.Count, 3);
    EXPECT_EQ(s.At(0), static_cast<void*>(static_cast<TBPObject*>(dick)));

    tkvSegmentTrennpunkte punkte;
    punkte.Insert(static_cast<TBPObject*>(new tSegmentTrennpunkt(nullptr, nullptr, 1.0f)));
    auto* nah = new tSegmentTrennpunkt(nullptr, nullptr, 1.004f);
    punkte.Insert(static_cast<TBPObject*>(nah));
    EXPECT_EQ(punkte.Count, 1);
    delete nah;
    punkte.Insert(static_cast<TBPObject*>(new tSegmentTrennpunkt(nullptr, nullptr, 0.5f)));
    EXPECT_FLOAT_EQ(static_cast<tSegmentTrennpunkt*>(static_cast<TBPObject*>(punkte.At(0)))->Position, 0.5f);
}

TEST(Mauer, RaumwahlNachLaenge) {
    tBDmaterialsammlung leer;
    int32_t wert = -1;
    EXPECT_EQ(leer.DerGewinner(wert), 0);
    EXPECT_EQ(wert, 0);
    tBDmaterialsammlung s;
    s.NeuesMaterial(8195, 1, 2.0f);
    s.NeuesMaterial(8194, 2, 1.5f);
    s.NeuesMaterial(8194, 2, 0.5f);   // equal totals: the smaller key wins
    EXPECT_EQ(s.DerGewinner(wert), 8194);
    EXPECT_EQ(wert, 2);
    s.NeuesMaterial(8196, 3, 2.5f);
    EXPECT_EQ(s.DerGewinner(wert), 8196);
}

}  // namespace mauer_test
