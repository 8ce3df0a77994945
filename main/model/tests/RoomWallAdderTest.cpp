// The collector of room faces: contours and points as the engine's room builder takes them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "Basispolygon.h"
#include "RoomWallAdder.h"

namespace roomwalladder_test {

// The collector: repeated points and a closing point equal to the first are dropped, trailing
// contours too small to hold area are not handed over, and a reveal depth gets its extra reach.
TEST(RoomWallAdder, CollectsContoursAsTheEngineTakesThem) {
    tkvRoomWallAdder a(1, 2);
    a.EinfacheWand({0, 0}, {2, 0}, 0, 1, 0, 0, 1, 1);
    a.PunktHinzufuegen({0, 0, 0, 0, 0});   // repeats the first point: closing drops it
    a.StarteNeueKontur(-1, 5, kvRoomConNoFirstSide, 0.2f);
    a.PunktHinzufuegen({1, 0, 0.5f, 0, 0});
    a.PunktHinzufuegen({1, 0, 0.5f, 0, 0});
    a.StarteNeueKontur(-1, 0, 0, -0.2f);
    a.KonturAbschliessen();
    ASSERT_EQ(a.AnzahlKonturen(), 3);
    EXPECT_EQ(a.Kontur(0).pntCnt, 4);
    EXPECT_EQ(a.Kontur(1).pntCnt, 1);
    EXPECT_EQ(a.Kontur(1).openingValue, 5);
    EXPECT_EQ(a.Kontur(1).flags, kvRoomConNoFirstSide);
    EXPECT_NEAR(a.Kontur(1).depth, 0.203f, 1e-6);
    EXPECT_NEAR(a.Kontur(2).depth, -0.203f, 1e-6);
    EXPECT_EQ(a.AnzahlPunkte(), 5);
    // The rectangle's texture runs along the plan line and down from the top.
    EXPECT_FLOAT_EQ(a.Punkt(1).u, 2);
    EXPECT_FLOAT_EQ(a.Punkt(0).v, 1);
    EXPECT_FLOAT_EQ(a.Punkt(3).v, 0);
    // No room is open: the hand-over fails and the collector is empty again.
    EXPECT_FALSE(a.AddRealRoomWall(0, {1, 0}, false, 0, 1));
    EXPECT_EQ(a.AnzahlKonturen(), 1);
    EXPECT_EQ(a.AnzahlPunkte(), 0);
}

}  // namespace roomwalladder_test

namespace roomwalladder_test {

// One face as the engine entry received it.
struct Flaeche {
    bool mitLichtmap = false;
    uint32_t material = 0, tag = 0, element = 0, art = 0;
    vct3 u{}, v{};
    float aufloesung = 0;
    bool mitNormale = false;
    std::vector<kvroomcontyp> konturen;
    std::vector<kvroomvtxtyp> punkte;
};
std::vector<Flaeche> g_flaechen;

Flaeche Aufnehmen(uint32_t material, uint32_t anzahl, uint32_t tag, const vct3* u, const vct3* v,
                  const kvroomcontyp* k, const kvroomvtxtyp* p, const vct3* n, uint32_t vorn, uint32_t art) {
    Flaeche f;
    f.material = material;
    f.tag = tag;
    f.u = *u;
    f.v = *v;
    f.mitNormale = n != nullptr;
    f.element = vorn;
    f.art = art;
    f.konturen.assign(k, k + anzahl);
    int32_t punkte = 0;
    for (const kvroomcontyp& c : f.konturen) punkte += c.pntCnt;
    f.punkte.assign(p, p + punkte);
    return f;
}

int Aufzeichnen(uint32_t material, uint32_t anzahl, uint32_t tag, const vct3* u, const vct3* v,
                const kvroomcontyp* k, const kvroomvtxtyp* p, const vct3* n, uint32_t vorn, uint32_t, uint32_t art) {
    g_flaechen.push_back(Aufnehmen(material, anzahl, tag, u, v, k, p, n, vorn, art));
    return 1;
}

int AufzeichnenLichtmap(uint32_t material, uint32_t anzahl, uint32_t tag, const vct3* u, const vct3* v, uint32_t,
                        float aufloesung, const kvroomcontyp* k, const kvroomvtxtyp* p, const vct3* n, uint32_t vorn,
                        uint32_t, uint32_t art) {
    g_flaechen.push_back(Aufnehmen(material, anzahl, tag, u, v, k, p, n, vorn, art));
    g_flaechen.back().mitLichtmap = true;
    g_flaechen.back().aufloesung = aufloesung;
    return 1;
}

class RoomWallAdderEngine : public ::testing::Test {
protected:
    void SetUp() override {
        g_flaechen.clear();
        gemerkt_ = RaumwandEmpfaenger();
        RaumwandEmpfaenger().AddRoomWall = &Aufzeichnen;
        RaumwandEmpfaenger().AddRoomWallExt2 = &AufzeichnenLichtmap;
    }
    void TearDown() override {
        RaumwandEmpfaenger() = gemerkt_;
        LightmapGemeinsamerWert = 0;
        for (tLichtmassVorgabe& v : LichtmassVorgaben) v = {};
    }
    tRaumwandEmpfaenger gemerkt_;
};

void Dreieck(tkvRoomWallAdder& a, float z) {
    a.PunktHinzufuegen({0, 0, z, 0, 0});
    a.PunktHinzufuegen({1, 0, z, 1, 0});
    a.PunktHinzufuegen({0, 1, z, 0, 1});
}

// A unit box slab, its side texture coordinates telling the corners apart.
tSlap Kasten() {
    tSlap s;
    const tV2 ecken[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        tSlapPunkt p{};
        p.Oben = {ecken[i].x, ecken[i].y, 1};
        p.Unten = {ecken[i].x, ecken[i].y, 0};
        p.UVOben[0] = p.UVUnten[0] = ecken[i].x;
        p.UVOben[1] = p.UVUnten[1] = ecken[i].y;
        p.UVSeiteAbUnten[0] = p.UVSeiteAbOben[0] = 0;
        p.UVSeiteBisUnten[0] = p.UVSeiteBisOben[0] = 1;
        p.UVSeiteAbOben[1] = p.UVSeiteBisOben[1] = 1;
        s.Punkte.push_back(p);
    }
    return s;
}

// A box slab reaches the engine as its bottom, four sides and its top, with the set's
// materials and values, placed by the set's matrix.
TEST_F(RoomWallAdderEngine, ABoxSlabGivesSixFacesBottomSidesTop) {
    tSlapSatz satz;
    MatrixVerschiebung(satz.Matrix, {10, 0, 0});
    satz.Slaps.push_back(Kasten());
    SlapInfoEintragSetzen(1, 101, 0, 0, satz.Info.Unten);
    SlapInfoEintragSetzen(2, 102, 0, 0, satz.Info.Seiten);
    SlapInfoEintragSetzen(3, 103, 0, 0, satz.Info.Oben);
    ASSERT_TRUE(SlapsAlsRaumwaende(satz));
    ASSERT_EQ(g_flaechen.size(), 6u);
    const uint32_t arten[6] = {3, 1, 1, 1, 1, 2}, materialien[6] = {1, 2, 2, 2, 2, 3};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(g_flaechen[i].art, arten[i]) << i;
        EXPECT_EQ(g_flaechen[i].material, materialien[i]) << i;
        EXPECT_EQ(g_flaechen[i].element, 100 + materialien[i]) << i;
        ASSERT_EQ(g_flaechen[i].punkte.size(), 4u) << i;
    }
    // The bottom runs from the last point to the first, moved by the matrix.
    EXPECT_FLOAT_EQ(g_flaechen[0].punkte[0].x, 10);
    EXPECT_FLOAT_EQ(g_flaechen[0].punkte[0].y, 1);
    // The first side: j bottom, j top, i top, i bottom of the edge from (0, 0) to (1, 0).
    const kvroomvtxtyp* s = g_flaechen[1].punkte.data();
    EXPECT_FLOAT_EQ(s[0].x, 11);
    EXPECT_FLOAT_EQ(s[0].z, 0);
    EXPECT_FLOAT_EQ(s[1].z, 1);
    EXPECT_FLOAT_EQ(s[2].x, 10);
    EXPECT_FLOAT_EQ(s[2].u, 0);
    EXPECT_FLOAT_EQ(s[1].u, 1);
    EXPECT_FLOAT_EQ(g_flaechen[5].punkte[2].z, 1);
}

// The axes of a face come from its own points; points on one line fall back to x and y.
TEST_F(RoomWallAdderEngine, AxesComeFromThePointsOrFallBackToXAndY) {
    tkvRoomWallAdder a(1, 4);
    a.PunktHinzufuegen({0, 0, 0, 0, 0});
    a.PunktHinzufuegen({0, 0, 0.00001f, 0, 0});   // too close to span an axis... and dropped
    a.PunktHinzufuegen({0, 2, 0, 0, 0});
    a.PunktHinzufuegen({0, 2, 3, 0, 0});
    ASSERT_TRUE(a.__AddRoomWall(7, nullptr, 1, 4, false, 0));
    a.PunktHinzufuegen({0, 0, 0, 0, 0});
    a.PunktHinzufuegen({1, 1, 0, 0, 0});
    a.PunktHinzufuegen({2, 2, 0, 0, 0});
    ASSERT_TRUE(a.__AddRoomWall(8, nullptr, 1, 4, false, 0));
    ASSERT_EQ(g_flaechen.size(), 2u);
    EXPECT_FLOAT_EQ(g_flaechen[0].u.y, 1);
    EXPECT_NEAR(g_flaechen[0].v.y, 0.5547f, 1e-4);   // (0, 2, 3) normalised
    EXPECT_EQ(g_flaechen[0].element, 7u);
    EXPECT_FLOAT_EQ(g_flaechen[1].u.x, 1);
    EXPECT_FLOAT_EQ(g_flaechen[1].v.y, 1);
    // An empty adder hands nothing over and stays ready.
    EXPECT_FALSE(a.__AddRoomWall(9, nullptr, 1, 4, false, 0));
    EXPECT_EQ(g_flaechen.size(), 2u);
    EXPECT_EQ(a.AnzahlKonturen(), 1);
}

TEST_F(RoomWallAdderEngine, HorizontalFacesPassTheirKindAndFlag) {
    tkvRoomWallAdder a(1, 4);
    tV3 n{0, 0, -1};
    Dreieck(a, 2);
    a.SetzeNormale(&n);
    ASSERT_TRUE(a.AddXYRoomWall(5, true, true, 0.5f, 9));
    Dreieck(a, 2);
    ASSERT_TRUE(a.AddXYRoomWall(5, false, false, 0, 9));
    ASSERT_EQ(g_flaechen.size(), 2u);
    EXPECT_EQ(g_flaechen[0].art, 3u);
    EXPECT_EQ(g_flaechen[0].tag, 1u);
    EXPECT_TRUE(g_flaechen[0].mitNormale);
    EXPECT_FLOAT_EQ(g_flaechen[0].punkte[0].z, 2.5f);
    EXPECT_FLOAT_EQ(g_flaechen[0].u.x, 1);
    EXPECT_EQ(g_flaechen[1].art, 2u);
    EXPECT_EQ(g_flaechen[1].tag, 0u);
    EXPECT_FALSE(g_flaechen[1].mitNormale);   // the normal goes with one face only
    EXPECT_FLOAT_EQ(g_flaechen[1].u.y, 1);
}

// Light-mapped faces go through the light-map entry with the settings' size for their kind;
// the shared state marks vertical ones.
TEST_F(RoomWallAdderEngine, LightMappedFacesTakeTheSizeOfTheirKind) {
    tkvRoomWallAdder a(1, 4);
    tTexturParameter t;
    t.Lichtmap = 1;
    t.LichtmapAufloesung = 0.25f;
    LichtmassVorgaben[2] = {true, 0.5f};
    LightmapGemeinsamerWert = -2;
    a.EinfacheWand({0, 0}, {1, 0}, 0, 1, 0, 0, 1, 1);
    ASSERT_TRUE(a.AddRealRoomWall(0, {2, 0}, false, 0, 3, &t));
    Dreieck(a, 0);
    ASSERT_TRUE(a.AddXYRoomWall(0, true, false, 0, 3, &t));
    a.EinfacheWand({0, 0}, {1, 0}, 0, 1, 0, 0, 1, 1);
    ASSERT_TRUE(a.AddRealRoomWallEx(0, {1, 0}, false, 0, 3, 0x12345678u));
    ASSERT_EQ(g_flaechen.size(), 3u);
    EXPECT_TRUE(g_flaechen[0].mitLichtmap);
    EXPECT_EQ(g_flaechen[0].art, 0x81u);
    EXPECT_FLOAT_EQ(g_flaechen[0].aufloesung, 0.5f);
    EXPECT_FLOAT_EQ(g_flaechen[0].u.x, 1);   // the direction normalised
    EXPECT_EQ(g_flaechen[1].art, 2u);
    EXPECT_FLOAT_EQ(g_flaechen[1].aufloesung, 0.25f);
    EXPECT_FALSE(g_flaechen[2].mitLichtmap);
    uint32_t wert = 0;
    std::memcpy(&wert, &g_flaechen[2].konturen[0].depth, sizeof wert);
    EXPECT_EQ(wert, 0x12345678u);
}

// Contour data: only existing contours take it, and a depth gets its extra reach.
TEST(RoomWallAdder, ContourDataAndDepths) {
    const struct {
        float tiefe, erwartet;
    } faelle[] = {{0.00005f, 0}, {-0.00005f, 0}, {0.5f, 0.503f}, {-0.5f, -0.503f}};
    for (const auto& f : faelle) {
        tkvRoomWallAdder a(1, 1);
        a.SetzeKonturdaten(0, 1, 2, 3, f.tiefe);
        EXPECT_NEAR(a.Kontur(0).depth, f.erwartet, 1e-6) << f.tiefe;
        a.SetzeKonturdaten(1, 7, 7, 7, 1);
        a.SetzeKonturdaten(-1, 7, 7, 7, 1);
        EXPECT_EQ(a.Kontur(0).otherRoom, 1);
        EXPECT_EQ(a.Kontur(0).openingValue, 3);
    }
}

// Texture placement: rotation, scaling, shifting and reversal of the collected points.
TEST(RoomWallAdder, TextureOperationsAndReversal) {
    tkvRoomWallAdder a(1, 4);
    a.PunktHinzufuegen({0, 0, 0, 1, 0});
    a.PunktHinzufuegen({1, 0, 0, 2, 4});
    a.TexturSkalieren(1, 1);
    a.TexturDrehen(0);
    EXPECT_FLOAT_EQ(a.Punkt(1).u, 2);
    EXPECT_FLOAT_EQ(a.Punkt(1).v, 4);
    a.TexturSkalieren(2, 4);
    EXPECT_FLOAT_EQ(a.Punkt(1).u, 1);
    EXPECT_FLOAT_EQ(a.Punkt(1).v, 1);
    a.TexturDrehen(1.5707963f);   // (0.5, 0) -> (0, 0.5)
    EXPECT_NEAR(a.Punkt(0).u, 0, 1e-6);
    EXPECT_NEAR(a.Punkt(0).v, 0.5f, 1e-6);
    tTexturParameter t;
    t.UVersatz = 1;
    t.VVersatz = 2;
    t.USkala = 2;
    t.VSkala = 4;
    a.TexturDrehenUndVerschieben(t);   // shifted by (-0.5, 0.5)
    EXPECT_NEAR(a.Punkt(0).u, -0.5f, 1e-6);
    EXPECT_NEAR(a.Punkt(0).v, 1, 1e-6);
    a.MerkenFuerUmkehrung();
    a.Umkehren(false);   // nothing since the mark
    EXPECT_FLOAT_EQ(a.Punkt(0).x, 0);
    a.PunktHinzufuegen({2, 0, 0, 0, 0});
    a.PunktHinzufuegen({3, 0, 0, 0, 0});
    a.Umkehren(false);   // the mark is 0 again: the whole list turns
    EXPECT_FLOAT_EQ(a.Punkt(0).x, 3);
    EXPECT_FLOAT_EQ(a.Punkt(3).x, 0);
    a.MerkenFuerUmkehrung();
    a.PunktHinzufuegen({4, 0, 0, 0, 0});
    a.PunktHinzufuegen({5, 0, 0, 0, 0});
    a.Umkehren(true);
    EXPECT_FLOAT_EQ(a.Punkt(4).x, 4);
}

// The shape helpers: a ceiling quad turned and textured along its sides, a free quad, and a
// wall from a contour polygon raised by a matrix.
TEST(RoomWallAdder, ShapeHelpers) {
    tkvRoomWallAdder a(1, 16);
    const tV2 ecken[4] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    a.EinfacheDecke(ecken, true, 3, 1, 1, 1, 1);
    ASSERT_EQ(a.AnzahlPunkte(), 4);
    EXPECT_FLOAT_EQ(a.Punkt(0).y, 1);   // corner 3 first
    EXPECT_FLOAT_EQ(a.Punkt(1).u, 3);
    EXPECT_FLOAT_EQ(a.Punkt(2).v, 0);
    EXPECT_FLOAT_EQ(a.Punkt(3).z, 3);
    a.Ruecksetzen();
    a.EinfacheDecke(ecken, false, 3, 0, 0, 1, 1);
    EXPECT_FLOAT_EQ(a.Punkt(1).u, -2);
    EXPECT_FLOAT_EQ(a.Punkt(2).v, 1);
    a.Ruecksetzen();
    const tV3 quad[4] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {0, 0, 2}};
    a.FreieFlaeche(quad, 2, 1);
    EXPECT_FLOAT_EQ(a.Punkt(0).z, 2);   // P3 first
    EXPECT_FLOAT_EQ(a.Punkt(1).u, 2);
    EXPECT_FLOAT_EQ(a.Punkt(1).v, 2);
    EXPECT_FLOAT_EQ(a.Punkt(3).v, 0);
    a.Ruecksetzen();
    const tV2 kontur[3] = {{0, 0}, {3, 0}, {3, 0}};
    tBasispolygon* poly = tBasispolygon::CreateAusPunkten(kontur, 1, 0);
    tMatrix44 m;
    MatrixVerschiebung(m, {0, 4, 1});
    a.EinfacheWandAusKonturPoly({0, 0, 0}, *poly, 0, 3, 0.5f, 0, 1, 2, m);
    EXPECT_FLOAT_EQ(a.Punkt(1).u, 5.5f);   // plan distance of (3, 4) from the origin
    EXPECT_FLOAT_EQ(a.Punkt(1).v, 1);
    a.Ruecksetzen();
    a.FassadenWandAusKonturPoly({0, 0, 0}, {1, 0, 0}, m, *poly, 3, 0, 0, 1, 1, 0);
    EXPECT_FLOAT_EQ(a.Punkt(1).u, 3);
    delete poly;
}

// The area-object constructor receives each slab's sides, then its bottom and top polygons.
class AufzeichnenderKonstrukteur : public tAreaObjConstructor {
public:
    static std::vector<std::string> protokoll;
    void Ecke(const tV3& p, float, float) override { protokoll.push_back("E" + std::to_string(int(p.z))); }
    void FlaecheBeenden(uint32_t material, const char* name, const tTexturParameter&) override {
        protokoll.push_back("F" + std::to_string(material) + name);
    }
    void Polygon(const std::vector<tV3>& p, uint32_t material, const char* name) override {
        protokoll.push_back("P" + std::to_string(p.size()) + "/" + std::to_string(material) + name);
    }
    bool Bauen(void*, void*) override {
        protokoll.push_back("B");
        return true;
    }
};
std::vector<std::string> AufzeichnenderKonstrukteur::protokoll;

TEST(RoomWallAdder, SlabsAsAreaObjectGoThroughTheConstructor) {
    tSlapSatz satz;
    satz.Slaps.push_back(Kasten());
    SlapInfoEintragSetzen(1, 0, 0, 0, satz.Info.Unten);
    SlapInfoEintragSetzen(2, 0, 0, 0, satz.Info.Seiten);
    SlapInfoEintragSetzen(3, 0, 0, 0, satz.Info.Oben);
    const char namen[] = "u\0s\0o";
    satz.Namen.assign(namen, namen + sizeof namen);
    // Neither a constructor nor the engine's builder: nothing can be built.
    EXPECT_FALSE(SlapsAlsFlaechenobjekt(satz, 0, 0, nullptr, nullptr, 0));
    AreaObjConstructorErzeugen = [](float, int32_t) -> tAreaObjConstructor* { return new AufzeichnenderKonstrukteur; };
    AufzeichnenderKonstrukteur::protokoll.clear();
    EXPECT_TRUE(SlapsAlsFlaechenobjekt(satz, 0, 0, nullptr, nullptr, 0));
    AreaObjConstructorErzeugen = nullptr;
    const std::vector<std::string>& p = AufzeichnenderKonstrukteur::protokoll;
    ASSERT_EQ(p.size(), 4u * 5 + 3);
    EXPECT_EQ(p[0], "E0");
    EXPECT_EQ(p[1], "E1");
    EXPECT_EQ(p[4], "F2s");
    EXPECT_EQ(p[20], "P4/1u");
    EXPECT_EQ(p[21], "P4/3o");
    EXPECT_EQ(p[22], "B");
}

}  // namespace roomwalladder_test
