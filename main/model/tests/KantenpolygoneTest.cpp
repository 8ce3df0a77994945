// Pit outlines with marks and dormer edge outlines with heights: the memory image (one mark per
// point), spikes, loops, short edges, fitting to the template, and cutting at a height.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Kantenpolygone.h"

namespace kantenpolygone_test {

std::unique_ptr<tBGPolygon> Grube(const std::vector<tV2>& p) {
    std::unique_ptr<tSimples2DPolygon> s(
        tSimples2DPolygon::CreateAusPunkten(p.data(), static_cast<int32_t>(p.size()) - 1, 0, 0));
    return std::unique_ptr<tBGPolygon>(tBGPolygon::CreateKopie(s.get(), static_cast<int32_t>(p.size()), 1));
}

TEST(Kantenpolygone, ImageAndMarks) {
    auto g = Grube({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    g->Farbe = 5;
    std::vector<uint8_t> bild(g->nBytesZumSpeichern());
    ASSERT_EQ(bild.size(), 20u + 8 * 4);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(bild.data(), bild.size());
    ASSERT_TRUE(g->inSpeicherSchreiben(c));
    tSpeicherCursor l = tSpeicherCursor::Lesen(bild.data(), bild.size());
    std::unique_ptr<tBGPolygon> r(tBGPolygon::CreateAusSpeicher(l));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->nMarken(), 4);
    for (uint8_t m : r->Marken) EXPECT_EQ(m, 1);
    EXPECT_EQ(r->Farbe, 5);
    EXPECT_TRUE(r->Gleich(g.get()));
    l = tSpeicherCursor::Lesen(bild.data(), 10);
    EXPECT_EQ(tBGPolygon::CreateAusSpeicher(l), nullptr);
}

TEST(Kantenpolygone, SpikesLoopsAndShortEdges) {
    auto vier = Grube({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    EXPECT_FALSE(vier->SpitzenEntfernen());
    EXPECT_EQ(vier->Anzahl, 4);
    // A spike: corners 2 and 3 fold back onto the edge 0 -> 1 ... seen from the later edge.
    auto spitze = Grube({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 3}, {1, 1}, {0, 2}});
    EXPECT_TRUE(spitze->SpitzenEntfernen());
    EXPECT_LT(spitze->Anzahl, 7);
    int32_t lebend = 0;
    for (uint8_t m : spitze->Marken) lebend += m != 0;
    EXPECT_EQ(lebend, spitze->Anzahl);   // the live points match the non-zero marks
    // A loop: the bow tie corner is cut off at the crossing.
    auto schleife = Grube({{0, 0}, {4, 0}, {4, 4}, {2, 4}, {5, 2}, {5, 5}, {0, 5}});
    ASSERT_TRUE(schleife->UeberschneidetSich());
    EXPECT_TRUE(schleife->KreuzungenEntfernen());
    EXPECT_FALSE(schleife->UeberschneidetSich());
    auto kurz = Grube({{0, 0}, {4, 0}, {4, 2}, {4.01f, 2.01f}, {4, 3}, {0, 3}});
    EXPECT_TRUE(kurz->HatKurzeKante(0.05f));
    EXPECT_TRUE(kurz->KurzeKantenErsetzen(0.05f));
    EXPECT_EQ(kurz->Anzahl, 5);
    auto null = Grube({{0, 0}, {4, 0}, {4, 0.0005f}, {0, 3}});
    EXPECT_TRUE(null->HatNullkante());
    EXPECT_FALSE(vier->HatNullkante());
}

TEST(Kantenpolygone, OffsetsAgainstTheTemplate) {
    auto vorlage = Grube({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    auto aussen = Grube({{-1, -1}, {5, -1}, {5, 4}, {-1, 4}});
    EXPECT_TRUE(vorlage->IstVersatzVon(aussen.get()));
    auto schleife = Grube({{-1, -1}, {5, -1}, {-1, 4}, {5, 4}});   // crosses itself
    EXPECT_FALSE(vorlage->IstVersatzVon(schleife.get()));
    auto drei = Grube({{0, 0}, {4, 0}, {4, 3}});
    EXPECT_FALSE(vorlage->IstVersatzVon(drei.get()));
    // Fitting a sound offset keeps it; different mark counts refuse.
    EXPECT_TRUE(aussen->AnVorlageAnpassen(vorlage.get(), 0.01f));
    EXPECT_EQ(aussen->Anzahl, 4);
    EXPECT_NEAR(aussen->Flaeche(), 30, 1e-4);
    auto anders = Grube({{0, 0}, {4, 0}, {4, 3}, {2, 4}, {0, 3}});
    EXPECT_FALSE(anders->AnVorlageAnpassen(vorlage.get(), 0.01f));
}

TEST(Kantenpolygone, EdgeOutlineCutAtAHeight) {
    t2DKantenPolygon p(2, 0, 0, 1);
    for (tV3 q : {tV3{0, 0, 0}, tV3{4, 0, 0}, tV3{4, 0, 4}, tV3{0, 0, 4}}) ASSERT_TRUE(p.PunktAnhaengen3(q, 7));
    EXPECT_EQ(p.Kapazitaet, 4);
    ASSERT_TRUE(p.PunktAnhaengen3({2, 0, 5}, 7));
    EXPECT_EQ(p.Kapazitaet, 24);
    EXPECT_EQ(p.Hoehen()[4], 5);
    // Below every height: each corner is marked 1 and nothing is added.
    t2DKantenPolygon tief(4, 0, 0, 10);
    for (tV3 q : {tV3{0, 0, 11}, tV3{4, 0, 11}, tV3{4, 2, 12}}) tief.PunktAnhaengen3(q, 0);
    tief.BeiHoeheSchneiden(-5);
    EXPECT_EQ(tief.Anzahl, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tief.Kantenarten()[i], 1);
    // Through the middle: two crossing points at the cut height are added.
    t2DKantenPolygon mitte(4, 0, 0, 0);
    for (tV3 q : {tV3{0, 0, 0}, tV3{4, 0, 0}, tV3{4, 4, 4}, tV3{0, 4, 4}}) mitte.PunktAnhaengen3(q, 0);
    mitte.BeiHoeheSchneiden(2);
    ASSERT_EQ(mitte.Anzahl, 6);
    int32_t aufSchnitt = 0;
    for (int i = 0; i < 6; ++i) aufSchnitt += mitte.Hoehen()[i] == 2;
    EXPECT_EQ(aufSchnitt, 2);
    // Thinning keeps heights with their points.
    t2DKantenPolygon d(4, 0, 0, 0);
    for (tV3 q : {tV3{0, 0, 1}, tV3{1, 0, 2}, tV3{2, 0, 3}, tV3{2, 2, 4}}) d.PunktAnhaengen3(q, 0);
    EXPECT_TRUE(d.UeberfluessigePunkteEntfernen3(0.001f, 0.001f));
    ASSERT_EQ(d.Anzahl, 3);
    EXPECT_EQ(d.Hoehen()[1], 3);
}

}  // namespace kantenpolygone_test
