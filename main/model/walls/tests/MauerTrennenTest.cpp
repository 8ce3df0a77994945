// Splitting a wall: the two walls, a split too near the end refused, dividing into equal parts,
// and the split as one undo step that gives the rooms their numbers and names back.
#include <gtest/gtest.h>

#include "Testgeschoss.h"
#include "Wand.h"

namespace mauertrennen_test {

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

void EndenPruefen(const tkvUrmauer* m, tV2 a, tV2 e) {
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->derAnfangspunkt.x, a.x, 1e-5);
    EXPECT_NEAR(m->derAnfangspunkt.y, a.y, 1e-5);
    EXPECT_NEAR(m->derEndpunkt.x, e.x, 1e-5);
    EXPECT_NEAR(m->derEndpunkt.y, e.y, 1e-5);
}

TEST(MauerTrennen, TeiltAnDerStelleOderAmGezogenenPunkt) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    ASSERT_TRUE(t.liste->AddOneWall(m));
    // Too near the end: the second wall would be 0.005 long.
    EXPECT_FALSE(m->TrennenUndVerziehen(nullptr, false, 3.995f));
    EXPECT_EQ(t.liste->Count, 1);
    EndenPruefen(m, {0, 0}, {4, 0});
    ASSERT_TRUE(m->TrennenUndVerziehen(nullptr, false, 1));
    ASSERT_EQ(t.liste->Count, 2);
    EndenPruefen(m, {0, 0}, {1, 0});
    EndenPruefen(t.liste->Mauer(1), {1, 0}, {4, 0});
    // Dragged off the axis, both walls bend to the point.
    const tV2 p{2.5f, 0.5f};
    ASSERT_TRUE(t.liste->Mauer(1)->TrennenUndVerziehen(&p, false, 1.5f));
    ASSERT_EQ(t.liste->Count, 3);
    EndenPruefen(t.liste->Mauer(1), {1, 0}, p);
    EndenPruefen(t.liste->Mauer(2), p, {4, 0});
}

TEST(MauerTrennen, InGleicheTeile) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    ASSERT_TRUE(t.liste->AddOneWall(t.Wand(0, 0, 4, 0)));
    EXPECT_TRUE(t.liste->Mauer(0)->inNTeileAufteilen(4, false));
    ASSERT_EQ(t.liste->Count, 4);
    float summe = 0;
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(t.liste->Mauer(i)->dieLaenge, 1, 1e-5);
        summe += t.liste->Mauer(i)->derAnfangspunkt.x;
    }
    EXPECT_NEAR(summe, 0 + 3 + 2 + 1, 1e-5);
}

TEST(MauerTrennen, EinUndoSchritt) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t(2);
    ASSERT_TRUE(t.Rechteck(5, 4, true));
    tkvMauerliste& l = *t.liste;
    l.dieWohnung->Raum(1)->derPersRaum->Name = "Kueche";
    const int32_t nummer = l.dieWohnung->Raum(1)->dieRaumnummer;
    ASSERT_TRUE(l.Mauer(0)->TrennenUndVerziehen(nullptr, false, 2));
    ASSERT_EQ(l.Count, 5);
    ASSERT_EQ(l.AnzahlRaeume(), 1);
    EXPECT_EQ(l.dieWohnung->Raum(1)->derPersRaum->Name, "Kueche");
    ASSERT_TRUE(UndoAusfuehren(1));
    ASSERT_EQ(l.Count, 4);
    EndenPruefen(l.Mauer(0), {0, 0}, {5, 0});
    ASSERT_EQ(l.AnzahlRaeume(), 1);
    EXPECT_EQ(l.dieWohnung->Raum(1)->dieRaumnummer, nummer);
    EXPECT_EQ(l.dieWohnung->Raum(1)->derPersRaum->Name, "Kueche");
    ASSERT_TRUE(RedoAusfuehren(1));
    ASSERT_EQ(l.Count, 5);
    EndenPruefen(l.Mauer(0), {0, 0}, {2, 0});
    EXPECT_EQ(l.AnzahlRaeume(), 1);
    EXPECT_NEAR(l.dieWohnung->Raum(1)->Flaeche(), 4.76f * 3.76f, 1e-3);
}

}  // namespace mauertrennen_test
