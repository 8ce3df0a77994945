// Raising a storey's room into the engine's room object: each segment's face between the
// contour's bottom and top, its openings cut as holes with reveals inside the wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Kontur.h"
#include "Raum.h"
#include "RoomWallAdder.h"
#include "Segment.h"
#include "Testgeschoss.h"
#include "kvroom.h"
#include "kvroombuild.h"

namespace hochziehen_test {

double Dreiecksflaeche(vct3 a, vct3 b, vct3 c) {
    const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    const double x = uy * vz - uz * vy, y = uz * vx - ux * vz, z = ux * vy - uy * vx;
    return std::sqrt(x * x + y * y + z * z) / 2;
}

// What the room object holds of one segment: its face's triangles, its reveal quads and how far
// the reveals' corners lie from the wall's axis.
struct tSegmentMass {
    double Dreiecke = 0, Laibungen = 0;
    int32_t nLaibungen = 0;
    double MaxAchsabstand = 0;
};

// material: only faces of this material of the room (-1: all). Faces index the object's
// whole point array.
tSegmentMass Messen(const kvobjtyp* obj, uint32_t wert, int32_t material = -1) {
    tSegmentMass s;
    for (uint32_t i = 0; i < obj->subObjCnt; ++i) {
        const kvsubobjtyp& so = obj->subObjs[i];
        for (uint32_t f = 0; f < so.areaCnt; ++f) {
            const kvareatyp& ar = so.areas[f];
            if (ar.tag != wert || (material >= 0 && ar.matIndex != material)) continue;
            const vct3 p0 = obj->pnts[ar.p[0]].p, p1 = obj->pnts[ar.p[1]].p, p2 = obj->pnts[ar.p[2]].p;
            if (!(ar.flags & kAreaQuad)) {
                s.Dreiecke += Dreiecksflaeche(p0, p1, p2);
                continue;
            }
            const vct3 p3 = obj->pnts[ar.p[3]].p;
            s.Laibungen += Dreiecksflaeche(p0, p1, p2) + Dreiecksflaeche(p0, p2, p3);
            ++s.nLaibungen;
            for (const vct3& p : {p0, p1, p2, p3}) s.MaxAchsabstand = std::fmax(s.MaxAchsabstand, std::fabs(p.y));
        }
    }
    return s;
}

struct Hochziehen : ::testing::Test {
    tTestgeschoss t{3};
    std::vector<matTyp> materialien = std::vector<matTyp>(3);
    kviobjtyp* raum = nullptr;
    tkvKontur* kontur = nullptr;
    tkvSegment* sued = nullptr;   // the room's segment along the wall on the x axis

    void SetUp() override {
        if (!WandVerschneider()) {
            GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
        }
        ASSERT_TRUE(t.Rechteck(4, 3));
        ASSERT_EQ(t.liste->AnzahlRaeume(), 1);
        kontur = t.liste->dieWohnung->Raum(1)->dieKontur;
        ASSERT_NE(kontur, nullptr);
        for (int32_t i = 0; i < kontur->AnzahlSegmente(); ++i) {
            tkvSegment* s = kontur->Segment(i);
            s->derMaterialIndex = 1;
            if (std::fabs(s->gp(0).y - 0.12f) < 1e-4f && std::fabs(s->gp(1).y - 0.12f) < 1e-4f) sued = s;
        }
        ASSERT_NE(sued, nullptr);
    }
    void TearDown() override {
        if (raum) {
            EXPECT_EQ(kvDelRoom(&raum), 1);
        }
    }
    void RaumBauen() {
        ASSERT_EQ(kvBeginRoom(t.liste->dieWohnung->Raum(1)->dieRaumnummer, 0,
                              static_cast<uint32_t>(materialien.size()), 0, materialien.data(), nullptr),
                  1);
        kontur->WaendeHochziehen(nullptr, false);
        ASSERT_EQ(kvEndRoom(0, nullptr, &raum), 1);
        ASSERT_NE(raum, nullptr);
        ASSERT_NE(raum->obj, nullptr);
    }
    tSegmentMass Sued(int32_t material = -1) {
        return Messen(raum->obj, static_cast<uint32_t>(sued->EID.id), material);
    }
};

TEST_F(Hochziehen, FaceRunsFromFloorToCeiling) {
    EXPECT_NEAR(kontur->WandUnten(), 0, 1e-6);
    EXPECT_NEAR(kontur->WandOben(), 2.5, 1e-6);
    RaumBauen();
    // Four faces without openings: the room's perimeter times its height, no reveals.
    double summe = 0;
    for (int32_t i = 0; i < kontur->AnzahlSegmente(); ++i) {
        const tSegmentMass m = Messen(raum->obj, static_cast<uint32_t>(kontur->Segment(i)->EID.id));
        EXPECT_EQ(m.nLaibungen, 0);
        summe += m.Dreiecke;
        // With every stretch of the walls shown no gap needs closing.
        EXPECT_EQ(Messen(raum->obj, static_cast<uint32_t>(kontur->Segment(i)->EID.id), 2).Dreiecke, 0);
    }
    EXPECT_NEAR(summe, 2 * (3.76 + 2.76) * 2.5, 1e-3);
}

// A window of 1.0 x 1.2 m: the face keeps its area less the window's, and the four edges of
// the hole get reveals that reach into the wall, not into the room.
TEST_F(Hochziehen, WindowCutsHoleWithRevealsIntoTheWall) {
    ASSERT_TRUE(sued->dieFTWLs__.Einfuegen({1.0f, 2.0f, 0.9f, 2.1f}));
    RaumBauen();
    const tSegmentMass m = Sued();
    EXPECT_NEAR(m.Dreiecke, 3.76 * 2.5 - 1.0 * 1.2, 1e-3);
    EXPECT_EQ(m.nLaibungen, 4);
    const double tiefe = 0.24 + 0.003;   // the wall's thickness with the reveal's extra reach
    EXPECT_NEAR(m.Laibungen, (2 * 1.0 + 2 * 1.2) * tiefe, 1e-3);
    // From the face at y = 0.12 to just beyond the outer face at y = -0.12; into the room
    // they would reach y = 0.363.
    EXPECT_NEAR(m.MaxAchsabstand, 0.12 + 0.003, 1e-4);
}

// A door standing on the floor: no reveal along its floor edge; a shallow opening's reveals
// keep its own depth.
// Sills on the floor and just below it (as door outlines reach) behave alike.
TEST_F(Hochziehen, DoorOnTheFloorHasNoRevealAtItsSill) {
    for (const float sims : {0.0f, -0.01f}) {
        SCOPED_TRACE(sims);
        sued->dieFTWLs__.dieOeffnungen.clear();
        ASSERT_TRUE(sued->dieFTWLs__.Einfuegen({0.5f, 1.5f, sims, 2.0f, 0.1f}));
        if (raum) {
            ASSERT_EQ(kvDelRoom(&raum), 1);
        }
        RaumBauen();
        const tSegmentMass m = Sued();
        EXPECT_NEAR(m.Dreiecke, 3.76 * 2.5 - 1.0 * 2.0, 1e-3);
        EXPECT_EQ(m.nLaibungen, 3);
        EXPECT_NEAR(m.Laibungen, (2 * 2.0 + 1.0) * 0.103, 1e-3);
    }
}

// A wall roofed over part of its length: the face's top follows the clip profile (a hair above
// it); a segment clipped away entirely raises nothing.
TEST_F(Hochziehen, FaceTopFollowsTheClipProfile) {
    struct tFall {
        int32_t Art;
        std::vector<float> Lambdas, Hoehen;
        double Flaeche;
    };
    const double l = 3.76;
    const tFall faelle[] = {
        {2, {0, 1}, {2.5f, 1.5f}, l * (2.0 + 0.001)},
        {2, {0, 0.5f, 1}, {1.0f, 2.0f, 1.0f}, l * (1.5 + 0.001)},
        {0, {}, {}, 0},
    };
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.Lambdas.size());
        sued->ClippdatenLoeschen();
        sued->dieClipDaten = new tClipObjekt;
        sued->dieClipDaten->Art = f.Art;
        sued->dieClipDaten->Lambdas = f.Lambdas;
        sued->dieClipDaten->Hoehen = f.Hoehen;
        if (raum) {
            ASSERT_EQ(kvDelRoom(&raum), 1);
        }
        RaumBauen();
        EXPECT_NEAR(Sued().Dreiecke, f.Flaeche, 1e-3);
    }
}

// A hidden stretch of a wall leaves the gap to the next segment round the wall open: a
// quadrangle in the core material closes it, inset from the floor and the top.
TEST_F(Hochziehen, GapToTheNextSegmentIsClosed) {
    const tkvSegment* n = sued->NaechstesSegmentDerMauer();
    ASSERT_NE(n, nullptr);
    // Round the wall's end the next segment is the outer face's first: the gap runs across the
    // wall's end diagonally, from the inner to the outer corner.
    EXPECT_EQ(n->dieWand->dieMauer, sued->dieWand->dieMauer);
    const double luecke = std::hypot(n->gp(0).x - sued->gp(1).x, n->gp(0).y - sued->gp(1).y);
    EXPECT_NEAR(luecke, 0.24 * std::sqrt(2.0), 1e-4);
    sued->istSichtbar = false;
    RaumBauen();
    EXPECT_NEAR(Sued(2).Dreiecke, luecke * (2.5 - 2 * 0.005), 1e-3);
    // The hidden segment's own face is a frame round an inset gap 0.1 inside its edges.
    EXPECT_NEAR(Sued(1).Dreiecke, 3.76 * 2.5 - (3.76 - 0.2) * (2.5 - 0.2), 1e-3);
    EXPECT_EQ(Sued(1).nLaibungen, 0);
}

// The first segment of a wall's front face closes its gap and caps the wall at the bottom and
// the top, round the corners of all its faces' segments.
TEST_F(Hochziehen, FrontFaceCapsTheWall) {
    sued->istSichtbar = false;
    tkvSegment* vorn = sued->dieMauer()->dieWandseiten[0]->Segment(0);
    const tkvSegment* n = vorn->NaechstesSegmentDerMauer();
    ASSERT_NE(n, nullptr);
    const double luecke = std::hypot(n->gp(0).x - vorn->gp(1).x, n->gp(0).y - vorn->gp(1).y);
    double umriss = 0;   // the area within the corners of all the wall's segments
    std::vector<tV2> ecken;
    for (const tkvWand* w : sued->dieMauer()->dieWandseiten)
        for (int32_t i = 0; w && i < w->nAktiveSegmente(); ++i) {
            ecken.push_back(w->Segment(i)->gp(0));
            ecken.push_back(w->Segment(i)->gp(1));
        }
    for (size_t i = 0; i < ecken.size(); ++i) {
        const tV2& a = ecken[i];
        const tV2& b = ecken[(i + 1) % ecken.size()];
        umriss += (a.x * b.y - b.x * a.y) / 2;
    }
    EXPECT_NEAR(std::fabs(umriss), (4.24 + 3.76) / 2 * 0.24, 1e-3);
    ASSERT_EQ(kvBeginRoom(1, 0, static_cast<uint32_t>(materialien.size()), 0, materialien.data(), nullptr), 1);
    vorn->WandHochziehen(nullptr, false);
    ASSERT_EQ(kvEndRoom(0, nullptr, &raum), 1);
    ASSERT_NE(raum, nullptr);
    const tSegmentMass m = Messen(raum->obj, static_cast<uint32_t>(vorn->EID.id), 2);
    EXPECT_NEAR(m.Dreiecke, luecke * (2.5 - 2 * 0.005) + 2 * std::fabs(umriss), 1e-3);
}

// A segment in the cold store leaves a hole over its whole face in the room, through which the
// room behind the wall is seen; the cold store's own raising draws the face with its openings.
TEST_F(Hochziehen, ColdStoredSegmentIsCutOutOfTheRoom) {
    ASSERT_TRUE(sued->dieFTWLs__.Einfuegen({1.0f, 2.0f, 0.9f, 2.1f}));
    sued->imKuehlschrank = true;
    RaumBauen();
    EXPECT_NEAR(Sued().Dreiecke, 0, 1e-6);
    ASSERT_NE(raum->roomInfo, nullptr);
    EXPECT_EQ(raum->roomInfo->portalCnt, 0u);   // outside the wall lies no room
    ASSERT_EQ(kvDelRoom(&raum), 1);
    ASSERT_EQ(kvBeginRoom(1, 0, static_cast<uint32_t>(materialien.size()), 0, materialien.data(), nullptr), 1);
    sued->WandHochziehenEX(true, nullptr, false);
    ASSERT_EQ(kvEndRoom(0, nullptr, &raum), 1);
    ASSERT_NE(raum, nullptr);
    EXPECT_NEAR(Sued().Dreiecke, 3.76 * 2.5 - 1.0 * 1.2, 1e-3);
    EXPECT_EQ(Sued().nLaibungen, 4);
}

// Slab holes whose outline runs along the segment (within 0.002) clad it between the two
// heights; overlapping and touching stretches merge. Under a roof clip only what lies below
// the profile is clad, and a segment clipped away gets nothing.
TEST_F(Hochziehen, SlabHolesAlongTheSegmentAreClad) {
    // The segment runs at y = 0.12 from x = 0.12: hole edges give [0.88, 1.88] and [1.38, 2.88]
    // (0.001 off the line), merged to 2.0 m; an edge 0.0025 off gives nothing.
    const std::vector<std::vector<tV2>> loecher = {
        {{1, 0.12f}, {2, 0.12f}, {2, 1}, {1, 1}},
        {{1.5f, 0.121f}, {3, 0.121f}, {3, 1}, {1.5f, 1}},
        {{0.2f, 0.1225f}, {0.5f, 0.1225f}, {0.5f, 1}, {0.2f, 1}},
    };
    struct tFall {
        int32_t Art;   // -1: no clip result
        std::vector<float> Hoehen;
        float Unten, Oben;
        double Flaeche;
    };
    const tFall faelle[] = {
        {-1, {}, 0.0f, 0.2f, 2.0 * 0.2},
        {0, {}, 0.0f, 0.2f, 0},
        {2, {1.0f, 1.0f}, 0.0f, 0.5f, 2.0 * 0.5},   // the profile stands above: clamped to oben
        {2, {1.0f, 1.0f}, 1.5f, 2.0f, 0},           // the profile lies below unten
    };
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.Art);
        sued->ClippdatenLoeschen();
        if (f.Art >= 0) {
            sued->dieClipDaten = new tClipObjekt;
            sued->dieClipDaten->Art = f.Art;
            sued->dieClipDaten->Lambdas = f.Art == 2 ? std::vector<float>{0, 1} : std::vector<float>{};
            sued->dieClipDaten->Hoehen = f.Hoehen;
        }
        if (raum) {
            ASSERT_EQ(kvDelRoom(&raum), 1);
        }
        ASSERT_EQ(kvBeginRoom(1, 0, static_cast<uint32_t>(materialien.size()), 0, materialien.data(), nullptr), 1);
        tkvRoomWallAdder adder(4, 16);
        sued->SchneidendeLoecherVerkleiden(&adder, &loecher, 2, f.Unten, f.Oben);
        // Another face in the room, so that an empty cladding still makes a room object.
        tkvSegment* anderes = kontur->Segment(kontur->Segment(0) == sued ? 1 : 0);
        anderes->WandHochziehen(nullptr, false);
        ASSERT_EQ(kvEndRoom(0, nullptr, &raum), 1);
        ASSERT_NE(raum, nullptr);
        EXPECT_NEAR(Sued(2).Dreiecke, f.Flaeche, 1e-3);
    }
}

// A cover set at the segment's end stands across the wall's end from the end corner, as high
// as the room's walls.
TEST_F(Hochziehen, EndCoverClosesTheWallEnd) {
    sued->dieAbdeckungen[1] = {true, {0, -1}, 0.24f};
    RaumBauen();
    const tSegmentMass m = Sued(1);
    EXPECT_NEAR(m.Dreiecke + m.Laibungen, 3.76 * 2.5 + 0.24 * 2.5, 1e-3);
}

// The cold store takes only a visible segment, and tells when its state changes.
TEST_F(Hochziehen, ColdStoreTakesVisibleSegmentsOnly) {
    EXPECT_TRUE(sued->Kuehlschrank(true));
    EXPECT_FALSE(sued->Kuehlschrank(true));
    EXPECT_TRUE(sued->imKuehlschrank);
    EXPECT_TRUE(sued->Kuehlschrank(false));
    sued->istSichtbar = false;
    EXPECT_FALSE(sued->Kuehlschrank(true));
    EXPECT_FALSE(sued->imKuehlschrank);
    // A segment of a room's wall between the room and the outside is not inside on both sides.
    EXPECT_FALSE(sued->bothSidesInside());
}

// Across a wall between two rooms the cold-stored stretch is a portal towards the other room.
TEST(HochziehenZweiRaeume, ColdStoreHoleLooksIntoTheRoomBehind) {
    if (!WandVerschneider()) {
        GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    }
    tTestgeschoss t{3};
    ASSERT_TRUE(t.Rechteck(6, 3));
    ASSERT_TRUE(t.liste->AddOneWall(t.Wand(3, 0, 3, 3)));
    ASSERT_EQ(t.liste->AnzahlRaeume(), 2);
    tkvRaum* links = t.liste->dieWohnung->Raum(1);
    tkvRaum* rechts = t.liste->dieWohnung->Raum(2);
    if (links->dieKontur->derInnenpunkt.x > 3) std::swap(links, rechts);
    tkvSegment* trenn = nullptr;   // the left room's segment along the dividing wall
    for (int32_t i = 0; i < links->dieKontur->AnzahlSegmente(); ++i) {
        tkvSegment* s = links->dieKontur->Segment(i);
        s->derMaterialIndex = 0;
        if (std::fabs(s->gp(0).x - 2.88f) < 1e-4f && std::fabs(s->gp(1).x - 2.88f) < 1e-4f) trenn = s;
    }
    ASSERT_NE(trenn, nullptr);
    trenn->imKuehlschrank = true;
    std::vector<matTyp> materialien(3);
    ASSERT_EQ(kvBeginRoom(links->dieRaumnummer, 0, 3, 0, materialien.data(), nullptr), 1);
    links->dieKontur->WaendeHochziehen(nullptr, false);
    kviobjtyp* raum = nullptr;
    ASSERT_EQ(kvEndRoom(0, nullptr, &raum), 1);
    ASSERT_NE(raum, nullptr);
    EXPECT_NEAR(Messen(raum->obj, static_cast<uint32_t>(trenn->EID.id)).Dreiecke, 0, 1e-6);
    ASSERT_NE(raum->roomInfo, nullptr);
    ASSERT_EQ(raum->roomInfo->portalCnt, 1u);
    EXPECT_EQ(raum->roomInfo->portals[0].roomBehind, rechts->dieRaumnummer);
    EXPECT_EQ(kvDelRoom(&raum), 1);
}

TEST(Oeffnungen, EmptyOrInvertedOpeningsAreRefused) {
    tSegmentOeffnungen f;
    const tSegmentOeffnung falsch[] = {{1, 1, 0, 2}, {2, 1, 0, 2}, {1, 2, 1, 1}, {1, 2, 2, 1}, {1, 2, 0, 2, -0.1f}};
    for (const tSegmentOeffnung& o : falsch) EXPECT_FALSE(f.Einfuegen(o));
    EXPECT_TRUE(f.dieOeffnungen.empty());
}

}  // namespace hochziehen_test
