// The storey's masonry claddings in the 3D rooms: the walls are closed on top at the storey's
// top level and underneath where no storey is below, over exactly the walls' plan area.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Kontur.h"
#include "Mauerwerkverkleider.h"
#include "Raum.h"
#include "Testgeschoss.h"
#include "kvroom.h"
#include "kvroombuild.h"

namespace verkleidung_test {

struct tDreieck {
    vct3 a, b, c;
};

// The horizontal triangles of the object at height z.
std::vector<tDreieck> WaagrechteBei(const kvobjtyp* obj, float z) {
    std::vector<tDreieck> d;
    auto dazu = [&](uint32_t i, uint32_t j, uint32_t k) {
        const vct3 a = obj->pnts[i].p, b = obj->pnts[j].p, c = obj->pnts[k].p;
        if (std::fabs(a.z - z) < 1e-4f && std::fabs(b.z - z) < 1e-4f && std::fabs(c.z - z) < 1e-4f) d.push_back({a, b, c});
    };
    for (uint32_t i = 0; i < obj->subObjCnt; ++i)
        for (uint32_t f = 0; f < obj->subObjs[i].areaCnt; ++f) {
            const kvareatyp& ar = obj->subObjs[i].areas[f];
            dazu(ar.p[0], ar.p[1], ar.p[2]);
            if (ar.flags & kAreaQuad) dazu(ar.p[0], ar.p[2], ar.p[3]);
        }
    return d;
}

double Flaeche(const std::vector<tDreieck>& d) {
    double s = 0;
    for (const tDreieck& t : d)
        s += std::fabs((t.b.x - t.a.x) * (t.c.y - t.a.y) - (t.c.x - t.a.x) * (t.b.y - t.a.y)) / 2;
    return s;
}

bool Ueberdeckt(const std::vector<tDreieck>& d, float x, float y) {
    auto seite = [](const vct3& p, const vct3& q, float x, float y) {
        return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    for (const tDreieck& t : d) {
        const float s1 = seite(t.a, t.b, x, y), s2 = seite(t.b, t.c, x, y), s3 = seite(t.c, t.a, x, y);
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
    }
    return false;
}

struct Verkleidung : ::testing::Test {
    tTestgeschoss t{3};
    std::vector<kviobjtyp*> raeume;

    void SetUp() override {
        if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
        ASSERT_TRUE(t.Rechteck(4, 3));
        ASSERT_EQ(t.liste->AnzahlRaeume(), 1);
    }
    // The storey's rooms raised for the 3D views; the claddings come last.
    const kvobjtyp* Verkleidet() {
        t.liste->Instanzen3D(raeume);
        if (raeume.empty() || !raeume.back()->obj) return nullptr;
        return raeume.back()->obj;
    }
};

// The walls' plan area: the outline round the axes less the room inside them.
constexpr double kWandflaeche = 4.24 * 3.24 - 3.76 * 2.76;

TEST_F(Verkleidung, ClosesEveryWallOnTopAndBelowOverItsPlanArea) {
    const kvobjtyp* obj = Verkleidet();
    ASSERT_NE(obj, nullptr);
    const float oben = t.geschoss.dasNiveau(4), unten = t.geschoss.dasNiveau(0);
    for (float z : {oben, unten}) {
        SCOPED_TRACE(z);
        const std::vector<tDreieck> d = WaagrechteBei(obj, z);
        EXPECT_NEAR(Flaeche(d), kWandflaeche, 1e-3);
        // Every wall's axis is covered, the room is not.
        for (const tV2& p : {tV2{2, 0}, tV2{4, 1.5f}, tV2{2, 3}, tV2{0, 1.5f}, tV2{-0.1f, -0.1f}})
            EXPECT_TRUE(Ueberdeckt(d, p.x, p.y)) << p.x << ", " << p.y;
        for (const tV2& p : {tV2{2, 1.5f}, tV2{0.2f, 0.2f}, tV2{3.8f, 2.8f}, tV2{5, 1.5f}})
            EXPECT_FALSE(Ueberdeckt(d, p.x, p.y)) << p.x << ", " << p.y;
    }
}

// The materials of the faces handed to the engine while a test records them.
std::vector<uint32_t>& Uebergeben() {
    static std::vector<uint32_t> m;
    return m;
}
// And the number of contours of each.
std::vector<uint32_t>& Konturzahlen() {
    static std::vector<uint32_t> k;
    return k;
}
int Aufzeichnen(uint32_t material, uint32_t konturen, uint32_t, const vct3*, const vct3*, const kvroomcontyp*,
                const kvroomvtxtyp*, const vct3*, uint32_t, uint32_t, uint32_t) {
    Uebergeben().push_back(material);
    Konturzahlen().push_back(konturen);
    return 1;
}

TEST_F(Verkleidung, StoreyAboveAndBelowLeaveOutTheirClosures) {
    tkvWohnung* w = t.liste->dieWohnung;
    ASSERT_EQ(w->dieLoecher.Count, 1);
    tMehrereMauerwerkVerkleider satz(w, Dachliste{});
    ASSERT_EQ(satz.Anzahl(), 1);
    tMauerwerkVerkleider& v = *satz.dieVerkleider[0];
    // The flat's outline gets all five members; without roofs every result stands unchanged.
    ASSERT_TRUE(v.derMauerVerkleider && v.derDAbschlussverkleider && v.derBAbschlussverkleider &&
                v.derDeckenVerkleider && v.derBodenVerkleider);
    EXPECT_EQ(v.derDAbschlussverkleider->ErgebnisB().Art, 1);
    EXPECT_EQ(v.derDAbschlussverkleider->AnzahlKonturen(), 2);   // the outline and the room inside
    EXPECT_EQ(v.derMauerVerkleider->AnzahlDachstuecke(), 0);

    const tRaumwandEmpfaenger gemerkt = RaumwandEmpfaenger();
    RaumwandEmpfaenger().AddRoomWall = &Aufzeichnen;
    tkvEinGeschoss* nachbar = &t.geschoss;   // any storey stands for a neighbour here
    struct tFall {
        tMauerwerkClipper* glied;
        tkvEinGeschoss *unten, *oben;
        size_t flaechen;
    };
    // Closures only where no storey follows, planes between storeys only where one does; the
    // closure over walls and rooms' holes is one face, as is each plane.
    const tFall faelle[] = {
        {v.derDAbschlussverkleider.get(), nullptr, nullptr, 1}, {v.derDAbschlussverkleider.get(), nullptr, nachbar, 0},
        {v.derBAbschlussverkleider.get(), nullptr, nullptr, 1}, {v.derBAbschlussverkleider.get(), nachbar, nullptr, 0},
        {v.derDeckenVerkleider.get(), nullptr, nullptr, 0},     {v.derDeckenVerkleider.get(), nullptr, nachbar, 1},
        {v.derBodenVerkleider.get(), nullptr, nullptr, 0},      {v.derBodenVerkleider.get(), nachbar, nullptr, 1},
        {v.derMauerVerkleider.get(), nachbar, nachbar, 0},   // no roof leaves a piece to show
    };
    for (const tFall& f : faelle) {
        Uebergeben().clear();
        tMauerwerkAdder adder;
        f.glied->Verkleiden(adder, f.unten, f.oben, 7);
        EXPECT_EQ(Uebergeben().size(), f.flaechen) << (&f - faelle);
        for (uint32_t m : Uebergeben()) EXPECT_EQ(m, 7u);
    }
    RaumwandEmpfaenger() = gemerkt;
}

// A room open upwards (an air space) is left out of the ceiling plane over it: its floor area
// comes as triangles cut out of the plane.
TEST_F(Verkleidung, OpenRoomsAreCutOutOfThePlanes) {
    tkvWohnung* w = t.liste->dieWohnung;
    tMehrereMauerwerkVerkleider satz(w, Dachliste{});
    ASSERT_EQ(satz.Anzahl(), 1);
    tDeckenverkleider& decke = *satz.dieVerkleider[0]->derDeckenVerkleider;
    const tRaumwandEmpfaenger gemerkt = RaumwandEmpfaenger();
    const tRaumDienste dienste = RaumDienste();
    RaumwandEmpfaenger().AddRoomWall = &Aufzeichnen;
    auto konturen = [&](bool offen) {
        tRaumDienste d = dienste;
        bool (*oberLuftraum)(const tkvRaum&, bool) = [](const tkvRaum& r, bool oben) {
            return oben && !r.binDieWohnung();
        };
        d.Offen = offen ? oberLuftraum : nullptr;
        RaumDiensteSetzen(d);
        Konturzahlen().clear();
        tMauerwerkAdder adder;
        decke.Verkleiden(adder, nullptr, &t.geschoss, 2);
        return Konturzahlen().empty() ? 0u : Konturzahlen().front();
    };
    const uint32_t geschlossen = konturen(false), offen = konturen(true);
    RaumDiensteSetzen(dienste);
    RaumwandEmpfaenger() = gemerkt;
    EXPECT_GE(geschlossen, 1u);
    EXPECT_GE(offen, geschlossen + 2) << "the rectangle's two triangles at least";
}

TEST_F(Verkleidung, RoomThatIsNotTheFlatGetsOnlyWallAndClosures) {
    tkvRaum* raum = t.liste->dieWohnung->Raum(1);
    tkvKontur* umriss = t.liste->dieWohnung->dieLoecher.AtAls<tkvKontur>(0);
    tMauerwerkVerkleider v(umriss, raum, Dachliste{});
    EXPECT_TRUE(v.derMauerVerkleider && v.derDAbschlussverkleider && v.derBAbschlussverkleider);
    EXPECT_FALSE(v.derDeckenVerkleider || v.derBodenVerkleider);
    // A contour without a room makes no cladding at all.
    EXPECT_EQ(tMauerwerkClipper::Erzeugen<tMauerVerkleider>(umriss, nullptr, Dachliste{}, true), nullptr);
}

}  // namespace verkleidung_test
