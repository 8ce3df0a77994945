// The walls as the faces of the building's facades: the outer wall faces of stacked storeys
// that lie on one line join one facade, which exists again after the project is reopened, lets
// go of the faces of a deleted wall, and textures its faces across the storeys when raised.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Fassaden.h"
#include "Geschoss.h"
#include "Kontur.h"
#include "Mauerliste.h"
#include "ProjektTestUmgebung.h"
#include "RoomWallAdder.h"
#include "Segment.h"
#include "Undo.h"
#include "Urmauer.h"
#include "Wand.h"

namespace mauerfassaden_test {

using projekttest::ProjektTest;

// The points of the faces handed to the engine while the recorder is installed.
struct tFlaeche {
    uint32_t Element = 0;
    std::vector<kvroomvtxtyp> Punkte;   // the first contour
};
std::vector<tFlaeche>& Flaechen() {
    static std::vector<tFlaeche> f;
    return f;
}
int Aufzeichnen(uint32_t, uint32_t konturen, uint32_t, const vct3*, const vct3*, const kvroomcontyp* k,
                const kvroomvtxtyp* p, const vct3*, uint32_t element, uint32_t, uint32_t) {
    tFlaeche f;
    f.Element = element;
    if (konturen > 0) f.Punkte.assign(p, p + k[0].pntCnt);
    Flaechen().push_back(f);
    return 1;
}
int AufzeichnenExt(uint32_t m, uint32_t konturen, uint32_t t, const vct3* u, const vct3* v, uint32_t, float,
                   const kvroomcontyp* k, const kvroomvtxtyp* p, const vct3* n, uint32_t element, uint32_t s,
                   uint32_t art) {
    return Aufzeichnen(m, konturen, t, u, v, k, p, n, element, s, art);
}

class MauerFassaden : public ProjektTest {
protected:
    tovpGebaeude* b = nullptr;

    void SetUp() override {
        ProjektTest::SetUp();
        if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
        MauerlisteAlsGeschossinhaltAnmelden();
        ASSERT_TRUE(NeuesProjekt());
        b = GebaeudeNr(0);
        ASSERT_NE(b, nullptr);
        while (b->Count() < 2) ASSERT_NE(b->NeuesGeschossOben(4, GeschossartVorgabe(4)), nullptr);
    }
    void TearDown() override {
        ProjektSchliessenOhneFrage();
        GeschossInhaltArtSetzen(nullptr);
        FassadenquelleSetzen({});
        ProjektTest::TearDown();
    }
    tkvMauerliste* Liste(int32_t geschoss) const { return MauerlisteVon(b->Geschoss(geschoss)); }
    // The four walls on the axes of a 5 x 4 m rectangle; materialVonUnten as the walls' type says.
    void Rechteck(int32_t geschoss, bool materialVonUnten = true) {
        tkvMauerliste* l = Liste(geschoss);
        ASSERT_NE(l, nullptr);
        tMauerProps props = Mauertyp(1);
        props.MaterialVonUnten = materialVonUnten ? 1 : 0;
        const float p[5][2] = {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}};
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(l->AddOneWall(new tkvUrmauer({p[i][0], p[i][1]}, {p[i + 1][0], p[i + 1][1]}, props,
                                                     l->dasGeschoss, 0, l)));
    }
    std::vector<tkvSegment*> Segmente(int32_t geschoss) const {
        std::vector<tkvSegment*> s;
        tkvMauerliste* l = Liste(geschoss);
        for (int32_t i = 0; l && i < l->Count; ++i)
            for (tkvWand* w : l->Mauer(i)->dieWandseiten)
                for (int32_t j = 0; w && j < w->dieSegmente.Count; ++j) s.push_back(w->Segment(j));
        return s;
    }
    // The outer face of the south wall (on the line y = -0.12).
    tkvSegment* Suedfront(int32_t geschoss) const {
        for (tkvSegment* s : Segmente(geschoss))
            if (std::fabs(s->gp(0).y + 0.12f) < 1e-4f && std::fabs(s->gp(1).y + 0.12f) < 1e-4f) return s;
        return nullptr;
    }
    size_t AnzahlFassaden() const { return GebaeudeFassaden(b)->Fassaden.size(); }
    // Every facade holds only faces the storeys hold now, each pointing back to it, one per storey.
    void ErwarteStimmigeFassaden() const {
        std::set<tFassadensegment*> lebend;
        for (int32_t g = 0; g < b->Count(); ++g)
            for (tkvSegment* s : Segmente(g)) lebend.insert(s);
        for (const auto& f : GebaeudeFassaden(b)->Fassaden) {
            ASSERT_GE(f->Segmente.size(), 2u);
            for (tFassadensegment* s : f->Segmente) {
                EXPECT_TRUE(lebend.count(s)) << "a facade holds a face no storey holds";
                EXPECT_EQ(s->dieFassade, f.get());
            }
        }
    }
};

TEST_F(MauerFassaden, OuterFacesOfStackedStoreysMakeOneFacadePerFront) {
    struct tFall {
        const char* name;
        bool oben;              // walls on the upper storey too
        bool materialVonUnten;  // the upper walls take the material from below
        size_t fassaden;
    };
    const tFall faelle[] = {
        {"both storeys", true, true, 4},
        {"ground floor only: lone faces", false, true, 0},
        {"upper walls with their own material", true, false, 0},
    };
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Liste(0)->AlleMauernLoeschen(false);
        Liste(1)->AlleMauernLoeschen(false);
        Rechteck(0);
        if (f.oben) Rechteck(1, f.materialVonUnten);
        EXPECT_EQ(AnzahlFassaden(), f.fassaden) << "traced again after the walls changed";
        ErwarteStimmigeFassaden();
        for (int32_t g = 0; g < 2; ++g)
            for (tkvSegment* s : Segmente(g)) {
                if (!s->istFassadenelement()) {
                    EXPECT_EQ(s->dieFassade, nullptr) << "an inner face is in no facade";
                }
            }
        if (f.fassaden == 0) continue;
        tkvSegment* unten = Suedfront(0);
        tkvSegment* oben = Suedfront(1);
        ASSERT_NE(unten, nullptr);
        ASSERT_NE(oben, nullptr);
        ASSERT_NE(unten->dieFassade, nullptr);
        EXPECT_EQ(oben->dieFassade, unten->dieFassade);
        // The facade's surface is the ground floor face's, and the face above takes it.
        tOberflaechenDaten o = unten->Oberflaeche();
        o.Farbe[0] = 0.25f;
        unten->OberflaecheSetzen(o);
        AlleFassadenSuchen();
        EXPECT_FLOAT_EQ(oben->Oberflaeche().Farbe[0], 0.25f);
        EXPECT_FLOAT_EQ(oben->dieTexProps.RLWert, unten->dieTexProps.RLWert);
    }
}

TEST_F(MauerFassaden, FacadesAreTracedAgainWhenTheProjectIsOpened) {
    Rechteck(0);
    Rechteck(1);
    ASSERT_EQ(AnzahlFassaden(), 4u);
    const std::string datei = Ordner + "fassaden.ovpu";
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false)) << VorgemerkterFehlerText();
    ProjektSchliessenOhneFrage();
    ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str())) << VorgemerkterFehlerText();
    b = GebaeudeNr(0);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->Count(), 2);
    EXPECT_EQ(AnzahlFassaden(), 4u);
    ErwarteStimmigeFassaden();
    ASSERT_NE(Suedfront(1), nullptr);
    EXPECT_NE(Suedfront(1)->dieFassade, nullptr);
}

TEST_F(MauerFassaden, DeletedWallLeavesItsFacade) {
    Rechteck(0);
    Rechteck(1);
    ASSERT_EQ(AnzahlFassaden(), 4u);
    tkvSegment* sued = Suedfront(1);
    ASSERT_NE(sued, nullptr);
    tkvFassade* fassade = sued->dieFassade;
    ASSERT_NE(fassade, nullptr);
    // A face that goes takes itself out of its facade at once, before anything traces anew.
    const size_t vorher = fassade->Segmente.size();
    sued->FassadeLoesen();
    EXPECT_EQ(fassade->Segmente.size(), vorher - 1);
    EXPECT_EQ(sued->dieFassade, nullptr);

    tkvUrmauer* wand = sued->dieMauer();
    ASSERT_TRUE(Liste(1)->MauerLoeschen(wand, true, true));
    // Without a room the upper storey counts as empty: the ground floor's faces stand alone.
    EXPECT_EQ(AnzahlFassaden(), 0u);
    EXPECT_EQ(Suedfront(0)->dieFassade, nullptr);
    ErwarteStimmigeFassaden();
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(AnzahlFassaden(), 4u);
    ErwarteStimmigeFassaden();
}

TEST_F(MauerFassaden, RaisedFaceRunsTheFacadesTextureAcrossTheStoreys) {
    Rechteck(0);
    Rechteck(1);
    tkvSegment* faces[2] = {Suedfront(0), Suedfront(1)};
    ASSERT_NE(faces[0], nullptr);
    ASSERT_NE(faces[1], nullptr);
    const tkvFassade* f = faces[0]->dieFassade;
    ASSERT_NE(f, nullptr);
    float du, dv, breite, hoehe;
    tV2 fuss, richtung;
    f->HoleTexturdaten(du, dv, breite, hoehe, fuss, richtung);

    const tRaumwandEmpfaenger gemerkt = RaumwandEmpfaenger();
    RaumwandEmpfaenger().AddRoomWall = &Aufzeichnen;
    RaumwandEmpfaenger().AddRoomWallExt2 = &AufzeichnenExt;
    for (tkvSegment* s : faces) {
        SCOPED_TRACE(s == faces[0] ? "ground floor" : "upper storey");
        Flaechen().clear();
        s->WandHochziehen(nullptr, false);
        const tFlaeche* flaeche = nullptr;
        for (const tFlaeche& x : Flaechen())
            if (x.Element == static_cast<uint32_t>(s->EID.id) && !flaeche) flaeche = &x;
        ASSERT_NE(flaeche, nullptr);
        ASSERT_GE(flaeche->Punkte.size(), 4u);
        // u along the facade line from its foot point, v down from the facade's base height:
        // the same mapping on both storeys, so the texture has no seam between them.
        // The engine gets absolute heights.
        for (const kvroomvtxtyp& p : flaeche->Punkte) {
            const float u = ((p.x - fuss.x) * richtung.x + (p.y - fuss.y) * richtung.y) / breite;
            EXPECT_NEAR(p.u, u, 1e-4);
            EXPECT_NEAR(p.v, f->z_v(p.z), 1e-4);
        }
    }
    RaumwandEmpfaenger() = gemerkt;
    EXPECT_NEAR(f->z_v(f->dieBasishoehe), 0, 1e-6);
}

}  // namespace mauerfassaden_test
