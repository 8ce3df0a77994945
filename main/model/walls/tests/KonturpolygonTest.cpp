// Contour polygons: the reference span, the face plane's matrices, the default outline, the
// opposite face's outline, mitre and width tests, separation points, and raising a contour
// wall as closed bodies between its long faces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Kontur.h"
#include "Meldungsprotokoll.h"
#include "Raum.h"
#include "RoomWallAdder.h"
#include "Segment.h"
#include "Testgeschoss.h"
#include "Wand.h"
#include "kvroom.h"
#include "kvroombuild.h"

namespace konturpolygon_test {

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

tkvSegment* Erstes(tkvUrmauer* m, int32_t seite) { return m->dieWandseiten[seite]->Segment(0); }

void ErwarteNahe(const tV2& a, const tV2& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
}

double Flaeche(const std::vector<tV2>& p) {
    double f = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const tV2& a = p[i];
        const tV2& b = p[(i + 1) % p.size()];
        f += (static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y) / 2;
    }
    return std::fabs(f);
}

// An empty room has no object: nothing of any value.
double DreieckeMitWert(const kvobjtyp* obj, uint32_t wert) {
    double summe = 0;
    for (uint32_t i = 0; obj && i < obj->subObjCnt; ++i) {
        const kvsubobjtyp& so = obj->subObjs[i];
        for (uint32_t f = 0; f < so.areaCnt; ++f) {
            const kvareatyp& ar = so.areas[f];
            if (ar.tag != wert || (ar.flags & kAreaQuad)) continue;
            const vct3 a = obj->pnts[ar.p[0]].p, b = obj->pnts[ar.p[1]].p, c = obj->pnts[ar.p[2]].p;
            const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
            const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
            summe += std::sqrt(std::pow(uy * vz - uz * vy, 2) + std::pow(uz * vx - ux * vz, 2) +
                               std::pow(ux * vy - uy * vx, 2)) / 2;
        }
    }
    return summe;
}

// A wall on its own from (0, 0) to (4, 0): face 0 at y = -0.12, face 2 at y = 0.12, both 4 m.
struct LoseWand : ::testing::Test {
    tTestgeschoss t{3};
    tkvUrmauer* m = nullptr;
    void SetUp() override {
        OHNE_VERSCHNEIDER_UEBERSPRINGEN();
        m = t.Wand(0, 0, 4, 0);
        ASSERT_TRUE(t.liste->AddOneWall(m));
        ASSERT_EQ(m->dieWandseiten[0]->nAktiveSegmente(), 1);
        ASSERT_EQ(m->dieWandseiten[2]->nAktiveSegmente(), 1);
        m->dieOrgSpErstellen();
    }
};

TEST_F(LoseWand, FacePlaneMatrixMapsTheFaceOntoXAndHeightOntoY) {
    tkvSegment* s = Erstes(m, 0);
    s->KonturMatrixErstellen(true);
    const struct {
        tV3 welt;
        tV2 ebene;
    } faelle[] = {{{0, -0.12f, 0}, {0, 0}}, {{4, -0.12f, 0}, {4, 0}}, {{1, -0.12f, 2.5f}, {1, 2.5f}}};
    for (const auto& f : faelle) {
        tV3 e, zurueck;
        V3Transformiert(f.welt, s->dieKonturMatrix, e);
        EXPECT_NEAR(e.x, f.ebene.x, 1e-5);
        EXPECT_NEAR(e.y, f.ebene.y, 1e-5);
        EXPECT_NEAR(e.z, 0, 1e-5);
        V3Transformiert(e, s->dieKonturMatrixInvers, zurueck);
        EXPECT_NEAR(zurueck.x, f.welt.x, 1e-5);
        EXPECT_NEAR(zurueck.y, f.welt.y, 1e-5);
        EXPECT_NEAR(zurueck.z, f.welt.z, 1e-5);
    }
    EXPECT_EQ(s->derKonturPolyTyp, 0);
}

// The default outline is the face up to the ceiling's underside, beginning at its lower right
// corner; a roof-clipped face follows the profile a hair above it.
TEST_F(LoseWand, DefaultOutlineFollowsTheFaceOrItsClipProfile) {
    tkvSegment* s = Erstes(m, 0);
    std::vector<tV2> p;
    s->KonturPolyBauen(p, true);
    ASSERT_EQ(p.size(), 4u);
    ErwarteNahe(p[0], {4, 0});
    EXPECT_NEAR(Flaeche(p), 4 * 2.5, 1e-4);
    ASSERT_EQ(s->dasClipPoly.size(), 4u);
    ErwarteNahe(s->dasClipPoly[2], {4, 2.5f});

    s->dieClipDaten = new tClipObjekt;
    s->dieClipDaten->Art = 2;
    s->dieClipDaten->Lambdas = {0, 1};
    s->dieClipDaten->Hoehen = {2.5f, 1.5f};
    s->KonturPolyBauen(p, true);
    EXPECT_NEAR(Flaeche(p), 4 * (2.0 + 0.001), 1e-3);
    s->KonturPolyBauen(p, false);   // without the clip line: the plain face
    EXPECT_NEAR(Flaeche(p), 4 * 2.5, 1e-4);
}

TEST(KonturPolyDrehen, HalfTurnMirrorsAboutTheBoxCentre) {
    std::vector<tV2> p{{0, 0}, {4, 0}, {4, 2.5f}, {1, 3.5f}, {0, 2.5f}};
    tkvSegment::KonturPolyDrehen(p, std::numbers::pi_v<float>);
    const std::vector<tV2> soll{{4, 0}, {0, 0}, {0, 2.5f}, {3, 3.5f}, {4, 2.5f}};
    for (size_t i = 0; i < p.size(); ++i) ErwarteNahe(p[i], soll[i]);
    std::vector<tV2> leer;
    tkvSegment::KonturPolyDrehen(leer, std::numbers::pi_v<float>);
    EXPECT_TRUE(leer.empty());
}

// An edited gable outline on face 0 gives face 2 the same body seen from the other side: its
// points in reverse order, each straight across the wall from face 0's.
TEST_F(LoseWand, EditedOutlineGivesTheOppositeFaceItsOutline) {
    tkvSegment* s = Erstes(m, 0);
    tkvSegment* q = Erstes(m, 2);
    ASSERT_TRUE(s->DasKonturPolyErstellen());
    const std::vector<tV2> giebel{{4, 0}, {4, 2.5f}, {1, 3.5f}, {0, 2.5f}, {0, 0}};
    s->PolyMerker = giebel;
    s->dasKonturPoly = giebel;
    s->VerarbeiteNeuesKonturPoly();
    EXPECT_TRUE(m->ErweiterterMauerabschluss);
    EXPECT_EQ(m->dieSeiteDesKonturPolys, 0);
    EXPECT_TRUE(s->hatKonturPoly);
    ASSERT_TRUE(q->hatKonturPoly);
    ASSERT_EQ(q->dasKonturPoly.size(), giebel.size());
    for (size_t i = 0; i < giebel.size(); ++i) {
        const tV2 e = q->dasKonturPoly[giebel.size() - 1 - i];
        tV3 ws, wq;
        V3Transformiert({giebel[i].x, giebel[i].y, 0}, s->dieKonturMatrixInvers, ws);
        V3Transformiert({e.x, e.y, 0}, q->dieKonturMatrixInvers, wq);
        EXPECT_NEAR(wq.x, ws.x, 1e-4);
        EXPECT_NEAR(wq.y - ws.y, 0.24, 1e-4);
        EXPECT_NEAR(wq.z, ws.z, 1e-4);
    }
    // The rooms beyond: one entry per opposite segment, the outline widened by 1 m each side.
    ASSERT_EQ(s->dieGegenRaumNummern.size(), 1u);
    tV2 min, max;
    min = max = s->dieGegenRaumNummern[0].Polygon.front();
    for (const tV2& p : s->dieGegenRaumNummern[0].Polygon) V2Minimum(min, p), V2Maximum(max, p);
    EXPECT_NEAR(min.x, -1, 1e-5);
    EXPECT_NEAR(max.x, 5, 1e-5);

    m->DieKonturPolysLoeschen();
    EXPECT_FALSE(m->ErweiterterMauerabschluss);
    EXPECT_FALSE(s->hatKonturPoly);
    EXPECT_TRUE(q->dasKonturPoly.empty());
}

// A contour wall pasted from the clipboard lands centred on the point along its own direction and
// keeps the edited contour of face 2 on face 2, with its end settings; face 0 gets the opposite.
TEST_F(LoseWand, PastedContourWallKeepsItsContourOnFaceTwo) {
    tkvSegment* s = Erstes(m, 2);
    ASSERT_TRUE(s->DasKonturPolyErstellen());
    const std::vector<tV2> giebel{{4, 0}, {4, 2.5f}, {1, 3.5f}, {0, 2.5f}, {0, 0}};
    s->PolyMerker = s->dasKonturPoly = giebel;
    s->KonturPolyBearbeitet = true;
    s->VerarbeiteNeuesKonturPoly();
    m->AbschlussartAnfang = 3;
    m->AbschlussartEnde = 2;
    m->BodenAnzeigen = true;
    const std::vector<uint8_t> bild = MauerAbbildV4(*m);
    std::string fehler;
    tkvUrmauer* k = tkvUrmauer::AusClipboardLaden(bild.data(), bild.size(), &t.geschoss, t.liste, fehler);
    ASSERT_NE(k, nullptr) << fehler;
    ASSERT_TRUE(k->EinfuegenNachCtrlV({10, 5}));
    EXPECT_EQ(t.liste->IndexOf(static_cast<TBPObject*>(k)), 1);
    ErwarteNahe(k->derAnfangspunkt, {8, 5});
    ErwarteNahe(k->derEndpunkt, {12, 5});
    ASSERT_EQ(k->dieWandseiten[2]->nAktiveSegmente(), 1);
    const tkvSegment* q = Erstes(k, 2);
    EXPECT_TRUE(q->hatKonturPoly);
    EXPECT_TRUE(q->KonturPolyBearbeitet);
    ASSERT_EQ(q->PolyMerker.size(), giebel.size());
    for (size_t i = 0; i < giebel.size(); ++i) ErwarteNahe(q->PolyMerker[i], giebel[i]);
    EXPECT_TRUE(k->ErweiterterMauerabschluss);
    EXPECT_TRUE(Erstes(k, 0)->hatKonturPoly);
    EXPECT_FALSE(Erstes(k, 0)->KonturPolyBearbeitet);
    EXPECT_EQ(k->AbschlussartAnfang, 3);
    EXPECT_EQ(k->AbschlussartEnde, 2);
    EXPECT_TRUE(k->BodenAnzeigen);
}

TEST_F(LoseWand, EqualFacesAreMitredOnBothFacesAndWidthIsClamped) {
    bool f1, f2;
    EXPECT_TRUE(Erstes(m, 0)->binSegmentMitGehrung(f1, f2));
    EXPECT_TRUE(f1);
    EXPECT_FALSE(f2);
    EXPECT_TRUE(Erstes(m, 2)->binSegmentMitGehrung(f1, f2));
    EXPECT_FALSE(f1);
    EXPECT_TRUE(f2);

    tkvSegment* s = Erstes(m, 0);
    s->PolyMerker = {{5, 0}, {5, 2.5f}, {0, 2.5f}, {0, 0}};
    s->dasKonturPoly = s->PolyMerker;
    s->KonturPolyAnBreiteAnpassen();
    for (const auto* p : {&s->PolyMerker, &s->dasKonturPoly})
        for (const tV2& v : *p) EXPECT_LE(v.x, 4.0f);
}

// Copying a contour onto a wall whose faces hold other segment counts is refused and reported.
TEST_F(LoseWand, CopyToWallWithOtherSegmentCountIsRefused) {
    tkvUrmauer* andere = t.Wand(0, 3, 4, 3);
    ASSERT_TRUE(t.liste->AddOneWall(andere));
    ASSERT_TRUE(t.liste->AddOneWall(t.Wand(2, 3, 2, 5)));   // splits the other wall's face 2
    ASSERT_NE(andere->dieWandseiten[2]->nAktiveSegmente(), 1);
    tkvSegment* s = Erstes(m, 0);
    s->PolyMerker = {{4, 0}, {4, 3}, {0, 3}, {0, 0}};
    tMeldungsprotokoll protokoll;
    protokoll.Einschalten();
    EXPECT_FALSE(s->ErzeugeKonturPolyKopie(andere));
    protokoll.Ausschalten();
    EXPECT_EQ(protokoll.Zeilen().size(), 1u);
    EXPECT_FALSE(andere->ErweiterterMauerabschluss);
    for (int32_t f : {0, 2})
        for (int32_t i = 0; i < andere->dieWandseiten[f]->nAktiveSegmente(); ++i)
            EXPECT_TRUE(andere->dieWandseiten[f]->Segment(i)->PolyMerker.empty());
}

// An L corner: the wall on the x axis has its inner face 2 shorter than face 0.
TEST(KonturBezugsspanne, ShorterFaceGivesTheSpanOnFaceZerosLine) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t{3};
    tkvUrmauer* a = t.Wand(0, 0, 4, 0);
    ASSERT_TRUE(t.liste->AddOneWall(a));
    ASSERT_TRUE(t.liste->AddOneWall(t.Wand(4, 0, 4, 3)));
    ASSERT_LT(a->Seitenlaenge(2), a->Seitenlaenge(0));
    a->dieOrgSpErstellen();
    ErwarteNahe(PunktVon(a->dieKonturBezugsspanne[0]), {0, -0.12f});
    ErwarteNahe(PunktVon(a->dieKonturBezugsspanne[1]), {3.88f, -0.12f});
    bool f1, f2;
    EXPECT_TRUE(Erstes(a, 0)->binSegmentMitGehrung(f1, f2));
    EXPECT_FALSE(Erstes(a, 2)->binSegmentMitGehrung(f1, f2));
    EXPECT_TRUE(f1 && f2);
}

// Raising: the wall body between the two faces' outlines goes into the room as one pair.
struct KonturwandHochziehen : ::testing::Test {
    tTestgeschoss t{3};
    std::vector<matTyp> materialien = std::vector<matTyp>(3);
    kviobjtyp* raum = nullptr;
    void TearDown() override {
        if (raum) {
            EXPECT_EQ(kvDelRoom(&raum), 1);
        }
    }
    // A wall on its own from (0, 0) to (4, 0) whose face 0 takes the edited outline.
    tkvSegment* LoseKonturwand(const std::vector<tV2>& umriss) {
        m = t.Wand(0, 0, 4, 0);
        if (!t.liste->AddOneWall(m)) return nullptr;
        m->dieOrgSpErstellen();
        tkvSegment* s = Erstes(m, 0);
        s->DasKonturPolyErstellen();
        s->PolyMerker = umriss;
        s->dasKonturPoly = umriss;
        s->VerarbeiteNeuesKonturPoly();
        return s;
    }
    tkvUrmauer* m = nullptr;
    void Raum(int32_t nummer, tkvSegment* s, int32_t seite) {
        ASSERT_EQ(kvBeginRoom(nummer, 0, 3, 0, materialien.data(), nullptr), 1);
        s->dieMauer()->WandHochziehen(s, seite, false, nullptr, false);
        ASSERT_EQ(kvEndRoom(0, nullptr, &raum), 1);
        ASSERT_NE(raum, nullptr);
    }
};

TEST_F(KonturwandHochziehen, WallWithoutSeparationPointsIsOnePiece) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tkvSegment* s = LoseKonturwand({{4, 0}, {4, 2.5f}, {2, 3.5f}, {0, 2.5f}, {0, 0}});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(m->AnzahlTrennpunkte(), 0);
    Raum(1, s, 0);
    EXPECT_NEAR(DreieckeMitWert(raum->obj, static_cast<uint32_t>(s->EID.id)), 4 * 2.5 + 4 * 1.0 / 2, 1e-3);
    // Emitted once: the pair's flags are cleared, so a second call adds nothing.
    EXPECT_FALSE(m->dieVolleWand[0][0].Gueltig);
    EXPECT_FALSE(m->dieVolleWand[1][0].Gueltig);
    m->ResetFullRoomWall();
    EXPECT_TRUE(m->dieVolleWand[0].empty());
}

// A face whose outline has collapsed is not emitted; the other face's piece waits.
TEST_F(KonturwandHochziehen, CollapsedPieceIsNotEmitted) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tkvSegment* s = LoseKonturwand({{4, 0}, {4, 2.5f}, {0, 2.5f}, {0, 0}});
    ASSERT_NE(s, nullptr);
    Erstes(m, 2)->dasKonturPoly = {{0, 0}, {4, 0}};
    Raum(1, s, 0);
    EXPECT_NEAR(DreieckeMitWert(raum->obj, static_cast<uint32_t>(s->EID.id)), 0, 1e-6);
    EXPECT_TRUE(m->dieVolleWand[0][0].Gueltig);
    EXPECT_FALSE(m->dieVolleWand[1][0].Gueltig);
}

// A dividing wall meets the inner face of the wall on the x axis: two pieces, each raised
// into the room on its side.
TEST_F(KonturwandHochziehen, SeparationPointsCutTheBodyIntoPieces) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    ASSERT_TRUE(t.Rechteck(6, 3));
    ASSERT_TRUE(t.liste->AddOneWall(t.Wand(3, 0, 3, 3)));
    tkvUrmauer* sued = nullptr;
    for (int32_t i = 0; i < t.liste->Count; ++i)
        if (t.liste->Mauer(i)->derAnfangspunkt.y == 0 && t.liste->Mauer(i)->derEndpunkt.y == 0) sued = t.liste->Mauer(i);
    ASSERT_NE(sued, nullptr);
    ASSERT_EQ(sued->dieWandseiten[2]->nAktiveSegmente(), 2);
    sued->dieOrgSpErstellen();
    tkvSegment* aussen = Erstes(sued, 0);
    ASSERT_TRUE(aussen->DasKonturPolyErstellen());
    aussen->PolyMerker = aussen->dasKonturPoly;
    aussen->VerarbeiteNeuesKonturPoly();
    ASSERT_EQ(sued->AnzahlTrennpunkte(), 2);
    const auto* t0 = sued->dieSegmentTrennPunkte->AtAls<tSegmentTrennpunkt>(0);
    EXPECT_NEAR(t0->Position, 2.88, 1e-4);
    tkvSegment* links = sued->dieWandseiten[2]->Segment(1);
    EXPECT_EQ(t0->Erster, aussen);
    EXPECT_EQ(t0->Zweiter, links);
    Raum(2, links, 2);
    // Piece 0 runs from the span's start at x = 0.12 to the joint at x = 3.0; at the mitred
    // corner the inner outline reaches 3 mm further, so the two faces' outlines overlap.
    EXPECT_NEAR(DreieckeMitWert(raum->obj, static_cast<uint32_t>(links->EID.id)), (2.88 + 0.003) * 2.5, 1e-3);
    EXPECT_FALSE(sued->dieVolleWand[0][1].Gueltig);
}

// An edited contour wall closes its own bottom and top over its hole outlines: the floor at the
// storey's floor, the ceiling at the clear height; a ceiling asked for with a polygon that is
// not there adds nothing.
TEST_F(KonturwandHochziehen, FloorAndCeilingClosuresCoverTheHoleOutline) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tkvSegment* s = LoseKonturwand({{4, 0}, {4, 2.5f}, {0, 2.5f}, {0, 0}});
    ASSERT_NE(s, nullptr);
    m->BodenLochErstellenKomplett();
    m->DeckeLochErstellenKomplett();
    ASSERT_EQ(m->dasBodenloch.size(), 4u);
    struct tFall {
        bool Decke, MitPolygon;
        double Flaeche;
    };
    const tFall faelle[] = {{false, false, 4 * 0.24}, {true, false, 4 * 0.24}, {true, true, 0}};
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.Decke + 2 * f.MitPolygon);
        if (raum) {
            ASSERT_EQ(kvDelRoom(&raum), 1);
        }
        ASSERT_EQ(kvBeginRoom(1, 0, 3, 0, materialien.data(), nullptr), 1);
        tkvRoomWallAdder adder(2, 16);
        s->KonturFBOderDecke(adder, nullptr, f.Decke, f.MitPolygon, nullptr, 2.0f);
        // The wall's body as well, so that the room is never empty.
        m->ResetFullRoomWall();
        m->WandHochziehen(s, 0, false, nullptr, false);
        ASSERT_EQ(kvEndRoom(0, nullptr, &raum), 1);
        ASSERT_NE(raum, nullptr);
        const double wand = 4 * 2.5;
        EXPECT_NEAR(DreieckeMitWert(raum->obj, static_cast<uint32_t>(s->EID.id)) - wand, f.Flaeche, 1e-3);
    }
}

#undef OHNE_VERSCHNEIDER_UEBERSPRINGEN

}  // namespace konturpolygon_test
