// Walls with a door in the plan: the wall bodies hatched in the wall type's colour, the room
// blank, the body open at the door and the door's swing arc drawn into the room.
#include <gtest/gtest.h>

#include "MassAnWand.h"
#include "Mauerliste.h"
#include "Oeffnungsloeschung.h"
#include "Undo.h"
#include "VirtuellesFenster.h"
#include "Wandloch.h"
#include "Wandoeffnung.h"
#include "Testbild.h"
#include "Testgeschoss.h"
#include "Testkatalog.h"
#include "Tuer.h"

namespace wandplan_test {

using testbild::kWeiss;
using testbild::tBild;

// The test frame and leaf; doors 0.9 wide and 2.0 high inserted on it.
struct tTuerkatalog {
    tAlleZargen zargen;
    tAlleBlaetter blaetter;
    tTuerkatalog() {
        EXPECT_TRUE(KatalogobjektAufnehmen(Testzarge(), zargen, blaetter));
        EXPECT_TRUE(KatalogobjektAufnehmen(Testblatt(), zargen, blaetter));
        zargen.OrdneBlaetterZu(blaetter);
    }
    tkvTuer* Einfuegen(tTestgeschoss& t, const tV2& p) {
        tTuerDaten d;
        d.Breite = 0.9f;
        d.Hoehe = 2.0f;
        return TuerEinfuegen(*t.liste, p, d, zargen.Zarge(0));
    }
};

TEST(Wandplan, VierWaendeUndEineTuer) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tTestgeschoss t;
    tMauerProps p = Mauertyp(1);
    p.Muster = 7;
    p.Musterfarbe[0] = 1, p.Musterfarbe[1] = p.Musterfarbe[2] = 0;
    const float e[5][2] = {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(t.liste->AddOneWall(new tkvUrmauer({e[i][0], e[i][1]}, {e[i + 1][0], e[i + 1][1]}, p, &t.geschoss, 0, t.liste)));
    tTuerkatalog k;
    ASSERT_NE(k.Einfuegen(t, {2.5f, 0}), nullptr);

    // 20 pixels a metre, the origin at pixel (20, 20): the first wall's body lies in rows 18 to
    // 22, the door's 0.9 m opening from x = 2.05 to 2.95 m (pixels 61 to 79).
    tBild b(140, 120);
    t.liste->MaleInDC(b.ext.get(), tPlanMalwerte{nullptr, false, true, true, 0, tWeltAbbildung{20, 20, 20, 20}});
    const COLORREF rot = RGB(255, 0, 0);
    EXPECT_EQ(b.Anzahl(rot, 30, 19, 58, 22), 28 * 3);
    EXPECT_EQ(b.Anzahl(rot, 83, 19, 110, 22), 27 * 3);
    EXPECT_EQ(b.Anzahl(rot, 64, 19, 77, 22), 0);
    // The door's leaf and arc reach 0.9 m into one of the rooms beside the wall; far from the
    // door the room is blank.
    const int tuer = b.Anzahl(RGB(0, 0, 0), 55, 23, 85, 42) + b.Anzahl(RGB(0, 0, 0), 55, 0, 85, 17);
    EXPECT_GT(tuer, 20);
    EXPECT_EQ(b.Anzahl(kWeiss, 30, 50, 110, 90), 80 * 40);
    OeffnungsregisterFreigeben(*t.liste);
}

}  // namespace wandplan_test

namespace wandplan_test {

// Splitting a 4 m wall at 1 m hands a door at 2.5 to the new wall at 1.5; undo gives it back.
TEST(Wandplan, TeilenGibtDieTuerWeiter) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(4, 4));
    tTuerkatalog k;
    tkvTuer* tuer = k.Einfuegen(t, {2.5f, 0});
    ASSERT_NE(tuer, nullptr);
    tkvUrmauer* m = t.liste->Mauer(0);
    ASSERT_EQ(tuer->dieMauer, m);
    ASSERT_TRUE(m->TrennenUndVerziehen(nullptr, false, 1));
    tkvUrmauer* neu = t.liste->Mauer(t.liste->Count - 1);
    EXPECT_EQ(tuer->dieMauer, neu);
    EXPECT_NEAR(tuer->dasLambda, 1.5f, 1e-4);
    EXPECT_EQ(OeffnungenVon(*t.liste).Anzahl(), 1);
    // The door found its segments on the new wall again.
    ASSERT_NE(tuer->daslSegment, nullptr);
    EXPECT_EQ(tuer->daslSegment->dieMauer(), neu);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(tuer->dieMauer, m);
    EXPECT_NEAR(tuer->dasLambda, 2.5f, 1e-4);
    OeffnungsregisterFreigeben(*t.liste);
}

}  // namespace wandplan_test

namespace wandplan_test {

// The 5 x 4 m rectangle with a door, two wall holes (the first selected) and a virtual copy of
// that hole in a wall standing free beside the room.
struct tOeffnungsplan {
    tTestgeschoss t;
    tTuerkatalog k;
    tkvTuer* tuer = nullptr;
    tovpWandloch* loch = nullptr;
    tkvVirtuellesFenster* kopie = nullptr;
    tOeffnungsplan() {
        EXPECT_TRUE(t.Rechteck(5, 4));
        EXPECT_TRUE(t.liste->AddOneWall(t.Wand(0, 6, 5, 6)));
        tWandlochDaten d;
        d.Links.Hoehe = d.Rechts.Hoehe = 1.0f;
        tuer = k.Einfuegen(t, {1.5f, 0});
        loch = WandlochEinfuegen(*t.liste, {3.6f, 0}, d);
        EXPECT_NE(WandlochEinfuegen(*t.liste, {5, 2}, d), nullptr);
        EXPECT_TRUE(tuer && loch);
        if (loch) loch->Zustandsbits |= 1u;
        kopie = loch ? VirtuellesFensterEinfuegen(*t.liste, loch, {3.6f, 6}, false) : nullptr;
        EXPECT_NE(kopie, nullptr);
    }
    ~tOeffnungsplan() { OeffnungsregisterFreigeben(*t.liste); }
    // The hole stretches the faces carry: each opening cuts the two faces of its wall.
    int Strecken() const {
        int n = 0;
        for (int32_t i = 0; i < t.liste->Count; ++i)
            for (tkvWand* w : t.liste->Mauer(i)->dieWandseiten)
                for (int32_t j = 0; w && j < w->dieSegmente.Count; ++j)
                    n += static_cast<int>(w->Segment(j)->dieFTWLs__.dieOeffnungen.size());
        return n;
    }
};

// Deleting all wall holes takes the virtual copy with its source and leaves the door; it tells
// that a selected one went. Without undo they are gone; nothing left to delete answers false.
TEST(Wandplan, AlleWandloecherLoeschen) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tOeffnungsplan p;
    ASSERT_EQ(nFTWLs(*p.t.liste, OeffnungWandloch), 3);
    ASSERT_EQ(nFTWLs(*p.t.liste, OeffnungTuer), 1);
    ASSERT_EQ(p.Strecken(), 8);
    bool selektiert = false;
    EXPECT_TRUE(LoescheAlleFTWLs(*p.t.liste, OeffnungWandloch, selektiert, 0));
    EXPECT_TRUE(selektiert);
    EXPECT_EQ(nFTWLs(*p.t.liste, OeffnungWandloch), 0);
    EXPECT_EQ(nFTWLs(*p.t.liste, OeffnungTuer), 1);
    EXPECT_EQ(OeffnungenVon(*p.t.liste).Anzahl(), 1);
    EXPECT_EQ(p.Strecken(), 2);
    EXPECT_FALSE(LoescheAlleFTWLs(*p.t.liste, OeffnungWandloch, selektiert, 0));
    EXPECT_FALSE(selektiert);
    EXPECT_FALSE(LoescheAlleFTWLs(*p.t.liste, OeffnungFenster, selektiert, 0));
}

// With an undo text the deletion is one step: undo brings source and copy back into their walls,
// the copy still following its source; redo deletes them again.
TEST(Wandplan, AlleWandloecherLoeschenMitUndo) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tOeffnungsplan p;
    DieUndoschritte()->Loeschen();
    bool selektiert = false;
    ASSERT_TRUE(LoescheAlleFTWLs(*p.t.liste, OeffnungWandloch, selektiert, 17045));
    ASSERT_EQ(DieUndoschritte()->Count, 1);
    EXPECT_EQ(DieUndoschritte()->Schritt(0)->TextResID, 17045);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(nFTWLs(*p.t.liste, OeffnungWandloch), 3);
    EXPECT_EQ(p.Strecken(), 8);
    EXPECT_EQ(p.kopie->dasOrgFenster, p.loch);
    EXPECT_EQ(p.loch->dieMauer, p.t.liste->Mauer(0));
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(nFTWLs(*p.t.liste, OeffnungWandloch), 0);
    EXPECT_EQ(p.Strecken(), 2);
    DieUndoschritte()->Loeschen();
}

}  // namespace wandplan_test

namespace wandplan_test {

// An opening an undo step took out comes back bound to the faces as they are: the segments it
// knew may have been freed by a rebuild meanwhile and are neither read nor written.
TEST(Wandplan, ZurueckgebrachteOeffnungSchneidetNurDieJetzigenSeiten) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(5, 4));
    tWandlochDaten d;
    d.Links.Hoehe = d.Rechts.Hoehe = 1.0f;
    tovpWandloch* loch = WandlochEinfuegen(*t.liste, {2.5f, 0}, d);
    ASSERT_NE(loch, nullptr);
    tkvSegment* jetzt = loch->dasrSegment;
    ASSERT_NE(jetzt, nullptr);
    tOeffnungsregister& r = OeffnungenVon(*t.liste);
    std::unique_ptr<tkvSelektierbaresMitWandoeffnung> weg = r.Herausnehmen(loch);
    ASSERT_TRUE(weg);
    // A segment the faces no longer hold stands in for one a rebuild freed.
    std::unique_ptr<tkvSegment> alt = SegmentAuf(jetzt->dieWand, jetzt->gp(0), jetzt->gp(1));
    weg->daslSegment = weg->dasrSegment = alt.get();
    ASSERT_TRUE(OeffnungZurueckbringen(r, std::move(weg)));
    EXPECT_TRUE(alt->dieFTWLs__.dieOeffnungen.empty());
    EXPECT_EQ(loch->dasrSegment, jetzt);
    EXPECT_EQ(jetzt->dieFTWLs__.dieOeffnungen.size(), 1u);
    OeffnungsregisterFreigeben(*t.liste);
}

}  // namespace wandplan_test

namespace wandplan_test {

// A dimension as the walls see it: two points and their bindings.
class tPlanmass : public tWandMass {
public:
    tV2 Punkte[2];
    tV2 Masspunkt(int32_t i) const override { return Punkte[i]; }
    void NeuerMasspunkt(int32_t i, const tMassEcke& e, const tV2& p) override {
        Punkte[i] = p;
        dieMassEcken[i] = e;
        WandbindungenEintragen();
    }
    void MasspunktSetzen(int32_t i, const tV2& p) override { Punkte[i] = p; }
    void NeuBerechnen() override {}
};

// A dimension point bound to a deleted wall hole stays where it is, unbound; undo brings the
// hole and the binding back, redo takes both again.
TEST(Wandplan, MasspunktAmGeloeschtenLochKommtMitUndoZurueck) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tOeffnungsplan p;
    DieUndoschritte()->Loeschen();
    tPlanmass mass;
    tMassEcke e;
    e.dasObjekt = p.loch;
    e.dieArt = MassbindungWandloch;
    e.derIndex = 1;
    mass.NeuerMasspunkt(0, e, {3.6f, 0});
    mass.NeuerMasspunkt(1, {}, {0, -1});
    bool selektiert = false;
    ASSERT_TRUE(LoescheAlleFTWLs(*p.t.liste, OeffnungWandloch, selektiert, 17045));
    EXPECT_EQ(mass.dieMassEcken[0].dieArt, MassbindungKeine);
    EXPECT_EQ(mass.dieMassEcken[0].dasObjekt, nullptr);
    EXPECT_FLOAT_EQ(mass.Punkte[0].x, 3.6f);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(mass.dieMassEcken[0].dieArt, MassbindungWandloch);
    EXPECT_EQ(mass.dieMassEcken[0].dasObjekt, p.loch);
    EXPECT_EQ(mass.dieMassEcken[0].derIndex, 1);
    EXPECT_FLOAT_EQ(mass.Punkte[0].x, 3.6f);
    EXPECT_EQ(mass.dieMassEcken[1].dieArt, MassbindungKeine) << "the free point stays free";
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(mass.dieMassEcken[0].dieArt, MassbindungKeine);
    DieUndoschritte()->Loeschen();
}

}  // namespace wandplan_test
