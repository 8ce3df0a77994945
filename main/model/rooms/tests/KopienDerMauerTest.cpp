// Deleting a wall takes the virtual copies that belong to its openings along: the copies of its
// own windows in other walls, or, for a copy it holds, the source and its other copies.
#include <gtest/gtest.h>

#include <algorithm>

#include "Mauerliste.h"
#include "Oeffnungsloeschung.h"
#include "Testgeschoss.h"
#include "Undo.h"
#include "VirtuellesFenster.h"
#include "Wandloch.h"
#include "Wandoeffnung.h"

namespace kopiendermauer_test {

// The 5 x 4 m rectangle with a wall hole in its bottom wall, a free wall at y = 6 holding a
// virtual copy of it and a second free wall at y = 8 holding another copy.
struct tKopienplan {
    tTestgeschoss t;
    tovpWandloch* loch = nullptr;
    tkvVirtuellesFenster* kopie = nullptr;
    tkvVirtuellesFenster* zweite = nullptr;
    tKopienplan() {
        EXPECT_TRUE(t.Rechteck(5, 4));
        EXPECT_TRUE(t.liste->AddOneWall(t.Wand(0, 6, 5, 6)));
        EXPECT_TRUE(t.liste->AddOneWall(t.Wand(0, 8, 5, 8)));
        tWandlochDaten d;
        d.Links.Hoehe = d.Rechts.Hoehe = 1.0f;
        loch = WandlochEinfuegen(*t.liste, {3.6f, 0}, d);
        EXPECT_NE(loch, nullptr);
        if (!loch) return;
        kopie = VirtuellesFensterEinfuegen(*t.liste, loch, {3.6f, 6}, false);
        zweite = VirtuellesFensterEinfuegen(*t.liste, loch, {3.6f, 8}, false);
        EXPECT_TRUE(kopie && zweite);
    }
    ~tKopienplan() { OeffnungsregisterFreigeben(*t.liste); }
    bool Da(const tkvSelektierbaresMitWandoeffnung* o) const {
        const auto alle = OeffnungenVon(*t.liste).Alle();
        return std::find(alle.begin(), alle.end(), o) != alle.end();
    }
};

TEST(KopienDerMauer, QuelleNimmtIhreKopienMit) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tKopienplan p;
    ASSERT_TRUE(p.kopie && p.zweite);
    EXPECT_TRUE(VirtuelleKopienDerMauerLoeschen(*p.t.liste->Mauer(0)));
    EXPECT_TRUE(p.Da(p.loch)) << "the wall's own opening stays with it";
    EXPECT_FALSE(p.Da(p.kopie));
    EXPECT_FALSE(p.Da(p.zweite));
    EXPECT_FALSE(VirtuelleKopienDerMauerLoeschen(*p.t.liste->Mauer(0))) << "nothing left to take";
}

TEST(KopienDerMauer, KopieNimmtQuelleUndAndereKopienMit) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tKopienplan p;
    ASSERT_TRUE(p.kopie && p.zweite);
    DieUndoschritte()->Loeschen();
    // Through the wall list's deletion of the wall at y = 6, as one undo step.
    ASSERT_TRUE(p.t.liste->MauerLoeschen(p.t.liste->Mauer(4), true));
    EXPECT_FALSE(p.Da(p.loch));
    EXPECT_FALSE(p.Da(p.zweite));
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(p.t.liste->Count, 6);
    EXPECT_TRUE(p.Da(p.loch));
    EXPECT_TRUE(p.Da(p.zweite));
    EXPECT_EQ(p.zweite->dasOrgFenster, p.loch);
    DieUndoschritte()->Loeschen();
}

TEST(KopienDerMauer, KopienFolgenDerBreiteIhrerQuelle) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tKopienplan p;
    ASSERT_TRUE(p.kopie && p.zweite);
    const float vorher = p.kopie->dieGesamtbreite;
    p.loch->dieDaten.Breite += 0.4f;
    p.loch->BerechneBreiteUndEcken();
    ASSERT_GT(p.loch->dieGesamtbreite, vorher + 0.3f);
    EXPECT_FLOAT_EQ(p.kopie->dieGesamtbreite, vorher) << "until recomputed";
    p.t.liste->virtuelleFensterNeuBerechnen();
    EXPECT_FLOAT_EQ(p.kopie->dieGesamtbreite, p.loch->dieGesamtbreite);
    EXPECT_FLOAT_EQ(p.zweite->dieGesamtbreite, p.loch->dieGesamtbreite);
}

}  // namespace kopiendermauer_test
