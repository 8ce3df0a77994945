// Rooms raised into the engine: the engine room of a room holds its walls, a floor seen from
// above and a ceiling seen from below, in materials merged from the room's table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "Kontur.h"
#include "RaumHochziehen.h"
#include "Raumdaten.h"
#include "Testgeschoss.h"
#include "Undo.h"
#include "kvobjfile.h"
#include "kvroom.h"
#include "kvroombuild.h"
#include "OvVisu.h"

namespace raumhochziehen_test {

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

matTyp Farbe(float r, float g, float b) {
    matTyp m = RaumBasismaterial();
    m.diffuse[0] = r, m.diffuse[1] = g, m.diffuse[2] = b;
    return m;
}

TEST(RaumMaterialien, GleicheEintraegeAbDreiFallenZusammen) {
    const matTyp rot = Farbe(1, 0, 0), blau = Farbe(0, 0, 1);
    struct Fall {
        const char* name;
        std::vector<matTyp> tabelle;
        std::vector<int32_t> index;
        size_t danach;
    };
    const Fall faelle[] = {
        {"all different", {rot, rot, rot, blau, rot, Farbe(0, 1, 0)}, {0, 1, 2, 3, 4, 5}, 6},
        {"floor and ceiling alike", {rot, blau, rot, blau, blau, rot}, {0, 1, 2, 3, 3, 4}, 5},
        {"third like floor, ceiling apart", {rot, rot, rot, blau, rot, blau}, {0, 1, 2, 3, 4, 3}, 5},
        {"only the fixed entries", {rot, rot, rot}, {0, 1, 2}, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<matTyp> t = f.tabelle;
        EXPECT_EQ(MaterialienZusammenfassen(t), f.index);
        ASSERT_EQ(t.size(), f.danach);
        // Every old entry finds its colour where it went.
        for (size_t j = 0; j < f.tabelle.size(); ++j)
            EXPECT_EQ(std::memcmp(t[static_cast<size_t>(f.index[j])].diffuse, f.tabelle[j].diffuse, 12), 0) << j;
    }
}

TEST(RaumMaterialien, TexturfarbeUndZweitflagGehenInsMaterial) {
    uint8_t props[47] = {};
    const float farbe[3] = {0.2f, 0.4f, 0.6f};
    std::memcpy(props + 2, farbe, sizeof farbe);
    props[1] = 1;
    const matTyp m = TexPropsInMaterial(props, RaumTransparentmaterial());
    EXPECT_EQ(std::memcmp(m.diffuse, farbe, sizeof farbe), 0);
    EXPECT_EQ(m.Bits & 8u, 8u);
    EXPECT_FLOAT_EQ(m.alpha, 0.25f) << "the rest stays the transparent material's";
    props[1] = 0;
    EXPECT_EQ(TexPropsInMaterial(props, m).Bits & 8u, 0u);
}

// The horizontal surfaces of an engine room: area, level and facing per material.
struct tHorizontal {
    double Flaeche = 0;
    float z = 0;
    int32_t nachOben = 0, nachUnten = 0;
};

tHorizontal Horizontal(const kvobjtyp* obj, int32_t material, float zMin, float zMax) {
    tHorizontal h;
    for (uint32_t i = 0; i < obj->subObjCnt; ++i) {
        const kvsubobjtyp& so = obj->subObjs[i];
        for (uint32_t f = 0; f < so.areaCnt; ++f) {
            const kvareatyp& ar = so.areas[f];
            if (ar.matIndex != material || (ar.flags & kAreaQuad)) continue;
            const vct3 a = obj->pnts[ar.p[0]].p, b = obj->pnts[ar.p[1]].p, c = obj->pnts[ar.p[2]].p;
            if (a.z < zMin || a.z > zMax || std::fabs(a.z - b.z) > 1e-4f || std::fabs(a.z - c.z) > 1e-4f) continue;
            const double nz = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            h.Flaeche += std::fabs(nz) / 2;
            h.z = a.z;
            (nz > 0 ? h.nachOben : h.nachUnten) += 1;
        }
    }
    return h;
}

struct RaumIn3D : ::testing::Test {
    tTestgeschoss t{3};
    kviobjtyp* raum3d = nullptr;
    std::vector<matTyp> waende = std::vector<matTyp>(3, RaumBasismaterial());
    void TearDown() override {
        if (raum3d) {
            EXPECT_EQ(kvDelRoom(&raum3d), 1);
        }
    }
    void Hochziehen(tkvRaum& r) {
        ASSERT_TRUE(RaumHochziehen(r, waende, raum3d));
        ASSERT_NE(raum3d, nullptr);
        ASSERT_NE(raum3d->obj, nullptr);
    }
    static void Bodenfarbe(tkvRaum& r, int32_t welcher, float grau) {
        for (int32_t i = 0; i < r.dieKontur->AnzahlSegmente(); ++i) {
            tTexturSatz& s = r.dieKontur->Segment(i)->dieRaumTexProps[welcher];
            for (int k = 0; k < 3; ++k) std::memcpy(s.Props + 2 + 4 * k, &grau, 4);
        }
    }
};

TEST_F(RaumIn3D, BodenVonObenDeckeVonUntenInEigenenMaterialien) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    ASSERT_TRUE(t.Rechteck(5, 4));
    tkvRaum& r = *t.liste->dieWohnung->Raum(1);
    Bodenfarbe(r, 0, 0.3f);
    Bodenfarbe(r, 1, 0.9f);
    r.derPersRaum->Name = "Kueche";
    Hochziehen(r);
    const kvobjtyp* obj = raum3d->obj;
    ASSERT_GE(obj->matCnt, 5u);
    EXPECT_FLOAT_EQ(obj->mats[3].diffuse[0], 0.3f);
    EXPECT_FLOAT_EQ(obj->mats[4].diffuse[0], 0.9f);
    const float unten = r.dieKontur->WandUnten(), oben = r.dieKontur->WandOben();
    const tHorizontal boden = Horizontal(obj, 3, unten - 1e-3f, unten + 1e-3f);
    const tHorizontal decke = Horizontal(obj, 4, oben - 1e-3f, oben + 1e-3f);
    EXPECT_NEAR(boden.Flaeche, 17.8976, 1e-3);
    EXPECT_NEAR(decke.Flaeche, 17.8976, 1e-3);
    EXPECT_EQ(boden.nachUnten, 0);
    EXPECT_GT(boden.nachOben, 0);
    EXPECT_EQ(decke.nachOben, 0);
    EXPECT_GT(decke.nachUnten, 0);

    // The engine objects carry the room's name.
    char sprache[16] = {};
    kvGetLanguage(sprache);
    char* name = nullptr;
    ASSERT_TRUE(kvGetSubObName(raum3d->obj, 0, sprache, &name));
    EXPECT_STREQ(name, "Kueche");
    kvFreeGotSubName(&name);
}

TEST_F(RaumIn3D, GleicherBodenUndDeckeTeilenEinMaterial) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    ASSERT_TRUE(t.Rechteck(5, 4));
    tkvRaum& r = *t.liste->dieWohnung->Raum(1);
    r.derPersRaum->Name = "<unbenannt>";
    Hochziehen(r);
    const kvobjtyp* obj = raum3d->obj;
    EXPECT_EQ(obj->matCnt, 5u) << "floor and ceiling alike: one entry, then the third material";
    EXPECT_NEAR(Horizontal(obj, 3, -1, 10).Flaeche, 2 * 17.8976, 1e-3);
    char sprache[16] = {};
    kvGetLanguage(sprache);
    char* name = nullptr;
    if (kvGetSubObName(raum3d->obj, 0, sprache, &name)) {
        EXPECT_TRUE(!name || !*name) << "an unnamed room leaves its objects unnamed";
        kvFreeGotSubName(&name);
    }
}

// Open sides have no surface; an island of walls inside the room is left out of the floor.
TEST_F(RaumIn3D, OffeneSeitenUndInselnBleibenFrei) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    ASSERT_TRUE(t.Rechteck(8, 8));
    const float p[5][2] = {{3, 3}, {5, 3}, {5, 5}, {3, 5}, {3, 3}};
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(t.liste->AddOneWall(t.Wand(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1])));
    tkvRaum* aussen = nullptr;
    for (int32_t i = 1; i < t.liste->dieWohnung->dieRaeume.Count; ++i)
        if (t.liste->dieWohnung->Raum(i)->dieLoecher.Count > 0) aussen = t.liste->dieWohnung->Raum(i);
    ASSERT_NE(aussen, nullptr);
    Bodenfarbe(*aussen, 1, 0.9f);
    RaumDaten(*aussen->derPersRaum).ObenOffen = true;
    Hochziehen(*aussen);
    EXPECT_NEAR(Horizontal(raum3d->obj, 3, -1, 10).Flaeche, 7.76 * 7.76 - 2.24 * 2.24, 1e-2);
    EXPECT_EQ(Horizontal(raum3d->obj, 4, -1, 10).Flaeche, 0) << "open upwards: no ceiling";
}

// The storey's 3D objects hold the room's engine room: its floor is among them.
TEST_F(RaumIn3D, GeschossBringtDieRaeumeMitBoden) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    ASSERT_TRUE(t.Rechteck(5, 4));
    std::vector<kviobjtyp*> instanzen;
    t.liste->Instanzen3D(instanzen);
    double boden = 0;
    for (kviobjtyp* i : instanzen)
        if (i && i->obj && i->obj->matCnt > 3) boden += Horizontal(i->obj, 3, -1e-3f, 1e-3f).Flaeche;
    EXPECT_NEAR(boden, 17.8976, 1e-3);
}

// The holes a roof cuts into a room: none without a roof; a box over the room from level 0 to the
// storey's level 4 under a roof, marked for the roof areas when they are shown; under open roofs
// the box once more as the open side.
TEST_F(RaumIn3D, ExtraLoecherUnterDaechern) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    ASSERT_TRUE(t.Rechteck(5, 4));
    tkvRaum& r = *t.liste->dieWohnung->Raum(1);
    struct Fall {
        const char* name;
        tExtraLochLage lage;
        bool fuerRaum;
        int32_t anzahl;
        std::vector<int32_t> nummern, arten;
    };
    const int32_t n = r.dieRaumnummer;
    const Fall faelle[] = {
        {"no roof", {false, false, false, 0}, false, 0, {}, {}},
        {"no roof, roof areas shown", {false, false, true, 2}, false, 2, {}, {}},
        {"under a roof", {true, false, false, 0}, false, 1, {-2}, {0}},
        {"under a roof, roof areas shown", {true, false, true, 0}, false, 1, {-4}, {0}},
        {"under open roofs", {true, true, false, 0}, false, 2, {-2, -2}, {0, 0}},
        {"under open roofs, as a neighbour", {true, true, false, 0}, true, 2, {n, n}, {0, 1}},
    };
    tkvEinGeschoss* g = t.liste->dasGeschoss;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(RaumExtraLochzahl(f.lage), f.anzahl);
        const std::vector<kvroomholetyp> l = RaumExtraLoecher(r, f.fuerRaum, f.lage);
        ASSERT_EQ(l.size(), f.nummern.size());
        for (size_t i = 0; i < l.size(); ++i) {
            EXPECT_EQ(l[i].otherRoom, f.nummern[i]);
            EXPECT_EQ(l[i].kindSelector, f.arten[i]);
            // The room's outline between the walls' inner faces.
            EXPECT_NEAR(l[i].boxMin[0], 0.12f, 1e-4);
            EXPECT_NEAR(l[i].boxMax[0], 4.88f, 1e-4);
            EXPECT_NEAR(l[i].boxMin[1], 0.12f, 1e-4);
            EXPECT_NEAR(l[i].boxMax[1], 3.88f, 1e-4);
            EXPECT_FLOAT_EQ(l[i].boxMin[2], g->dasNiveau(0));
            EXPECT_FLOAT_EQ(l[i].boxMax[2], g->dasNiveau(4));
        }
        if (l.size() == 2) {
            // The open side faces down at the top for the room itself, up at the bottom for a
            // neighbour.
            EXPECT_FLOAT_EQ(l[1].normal[2], f.fuerRaum ? 1.0f : -1.0f);
            EXPECT_FLOAT_EQ(l[1].dist, f.fuerRaum ? l[1].boxMin[2] : l[1].boxMax[2]);
        }
    }
    // The flat takes none.
    EXPECT_TRUE(RaumExtraLoecher(*t.liste->dieWohnung, false, {true, true, true, 0}).empty());
}

TEST(RaumLicht, FuenfzehnByteBodenDeckeWaende) {
    tRaumLichtInfo info;
    info.Boden = {0, 0.02f};
    info.Decke = {1, 0.03f};
    info.Waende = {0, 0.05f};
    uint8_t b[RaumLichtInfoGroesse] = {};
    RaumLichtInfoSchreiben(info, b);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[5], 1);
    float f = 0;
    std::memcpy(&f, b + 11, 4);
    EXPECT_FLOAT_EQ(f, 0.05f);
    uint8_t c[RaumLichtInfoGroesse] = {};
    RaumLichtInfoSchreiben(RaumLichtInfoLesen(b), c);
    EXPECT_EQ(std::memcmp(b, c, sizeof b), 0);
}

// The room's three light-map settings go to every segment of its outline as one undo step.
TEST_F(RaumIn3D, LichtberechnungMitUndo) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    ASSERT_TRUE(t.Rechteck(5, 4));
    UndoschritteFreigeben();
    tkvRaum& r = *t.liste->dieWohnung->Raum(1);
    const tRaumLichtInfo vorher = RaumLichtInfo(r);
    tRaumLichtInfo neu;
    neu.Boden = {0, 0.02f};
    neu.Decke = {1, 0.03f};
    neu.Waende = {0, 0.05f};
    auto pruefen = [&](const tRaumLichtInfo& soll) {
        tkvRaum* raum = nullptr;
        for (int32_t i = 1; i < t.liste->dieWohnung->dieRaeume.Count; ++i)
            if (t.liste->dieWohnung->Raum(i)->derPersRaum == r.derPersRaum) raum = t.liste->dieWohnung->Raum(i);
        ASSERT_NE(raum, nullptr);
        for (int32_t i = 0; i < raum->dieKontur->AnzahlSegmente(); ++i) {
            const tkvSegment* s = raum->dieKontur->Segment(i);
            EXPECT_EQ(s->dieRaumTexProps[0].RLModus, soll.Boden.An);
            EXPECT_FLOAT_EQ(s->dieRaumTexProps[0].RLWert, soll.Boden.Abstand);
            EXPECT_EQ(s->dieRaumTexProps[1].RLModus, soll.Decke.An);
            EXPECT_FLOAT_EQ(s->dieRaumTexProps[1].RLWert, soll.Decke.Abstand);
            EXPECT_EQ(s->dieTexProps.RLModus, soll.Waende.An);
            EXPECT_FLOAT_EQ(s->dieTexProps.RLWert, soll.Waende.Abstand);
        }
    };
    ASSERT_TRUE(RaumSetzeRLInfo(r, neu, true));
    pruefen(neu);
    ASSERT_TRUE(UndoAusfuehren(1));
    pruefen(vorher);
    ASSERT_TRUE(RedoAusfuehren(1));
    pruefen(neu);
    UndoschritteFreigeben();

    // The spacing alone, per surface.
    tkvRaum& r2 = *t.liste->dieWohnung->Raum(1);
    RaumSetzeAbtastdichte(r2, 1, 0.1f);
    RaumSetzeAbtastdichte(r2, 7, 0.2f);
    EXPECT_FLOAT_EQ(RaumLichtInfo(r2).Decke.Abstand, 0.1f);
    EXPECT_FLOAT_EQ(RaumLichtInfo(r2).Waende.Abstand, 0.2f);
    EXPECT_FLOAT_EQ(RaumLichtInfo(r2).Boden.Abstand, neu.Boden.Abstand);
}

}  // namespace raumhochziehen_test
