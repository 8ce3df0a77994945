// Facades traced from wall faces made here: which faces join (same line within 0.001 and one
// degree, overlapping, stacked, taking their material from below), the support positions and
// the textured outline of a piece with its extra vertices.
#include <cmath>

#include "ClipObjekt.h"
#include "Fassaden.h"
#include "ProjektTestUmgebung.h"

namespace fassadentest {

using projekttest::ProjektTest;

class tVolleEtage : public tGeschossInhalt {
public:
    int32_t nBytesZumSpeichern() override { return 0; }
    bool inSpeicherSchreiben(tSpeicherCursor&) override { return true; }
    bool IstLeer() override { return false; }
    bool Bewahrt() override { return false; }
    void AnNeueHoeheAnpassen(void*) override {}
};

class tTestsegment : public tFassadensegment {
public:
    tV2 a, b;
    tkvEinGeschoss* g;
    bool vonUnten;
    int32_t kontur = 0x10007;
    tOberflaechenDaten o;
    int32_t undoTexturen = 0;
    tTestsegment(tkvEinGeschoss* geschoss, tV2 von, tV2 bis, bool unten = true) : a(von), b(bis), g(geschoss), vonUnten(unten) {}
    tV2 Anfang() const override { return a; }
    tV2 Ende() const override { return b; }
    tkvEinGeschoss* Geschoss() const override { return g; }
    int32_t Konturnummer() const override { return kontur; }
    bool MaterialVonUnten() const override { return vonUnten; }
    tOberflaechenDaten Oberflaeche() const override { return o; }
    void OberflaecheSetzen(const tOberflaechenDaten& x) override { o = x; }
    void TexturMitUndoSetzen(const tOberflaechenDaten& x) override {
        ++undoTexturen;
        o = x;
    }
};

struct tPunkt {
    float x, y, z, u, v;
};
class tSammler : public tFassadenpunktSenke {
public:
    std::vector<tPunkt> Punkte;
    void Punkt(float x, float y, float z, float u, float v) override { Punkte.push_back({x, y, z, u, v}); }
};

class FassadenTest : public ProjektTest {
protected:
    static inline std::vector<tTestsegment*> segmente;
    std::vector<std::unique_ptr<tTestsegment>> besitz;
    tovpGebaeude* b = nullptr;

    void SetUp() override {
        ProjektTest::SetUp();
        ASSERT_TRUE(NeuesProjekt());
        b = GebaeudeNr(0);
        while (b->Count() < 3) ASSERT_NE(b->NeuesGeschossOben(4, GeschossartVorgabe(4)), nullptr);
        for (int32_t i = 0; i < b->Count(); ++i) {
            delete b->Geschoss(i)->dieMauerliste;
            b->Geschoss(i)->dieMauerliste = new tVolleEtage;
        }
        segmente.clear();
        FassadenquelleSetzen({[](tkvEinGeschoss* g, std::vector<tFassadensegment*>& aus) {
                                  for (tTestsegment* s : segmente)
                                      if (s->g == g) aus.push_back(s);
                              },
                              nullptr});
    }
    void TearDown() override {
        FassadenquelleSetzen({});
        segmente.clear();
        ProjektTest::TearDown();
    }
    tTestsegment* Segment(int32_t geschoss, tV2 von, tV2 bis, bool vonUnten = true) {
        besitz.push_back(std::make_unique<tTestsegment>(b->Geschoss(geschoss), von, bis, vonUnten));
        segmente.push_back(besitz.back().get());
        return besitz.back().get();
    }
    int32_t Suchen() { return GebaeudeFassaden(b)->FassadenSuchen(); }
};

TEST_F(FassadenTest, FacesJoinOnlyOnOneLineOverlappingAndStacked) {
    struct tFall {
        const char* name;
        tV2 obenVon, obenBis;   // the face on storey 1 over the face (0,0)-(4,0) on storey 0
        bool vonUnten;
        int32_t fassaden;
    };
    const tFall faelle[] = {
        {"same line", {1, 0}, {6, 0}, true, 1},
        {"offset 0.0009", {1, 0.0009f}, {6, 0.0009f}, true, 1},
        {"offset 0.0011", {1, 0.0011f}, {6, 0.0011f}, true, 0},
        {"turned half a degree", {0, 0}, {4, 4 * std::tan(0.5f * 3.14159265f / 180)}, true, 1},
        {"turned two degrees", {0, 0}, {4, 4 * std::tan(2.0f * 3.14159265f / 180)}, true, 0},
        {"only touching", {4, 0}, {8, 0}, true, 0},
        {"opposite side", {6, 0}, {1, 0}, true, 0},
        {"own material above", {1, 0}, {6, 0}, false, 0},
    };
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.name);
        segmente.clear();
        tTestsegment* unten = Segment(0, {0, 0}, {4, 0});
        tTestsegment* oben = Segment(1, f.obenVon, f.obenBis, f.vonUnten);
        unten->o.Farbe[0] = 0.25f;
        EXPECT_EQ(Suchen(), f.fassaden);
        if (f.fassaden) {
            tkvFassade* fassade = GebaeudeFassaden(b)->Fassaden[0].get();
            EXPECT_EQ(unten->dieFassade, fassade);
            EXPECT_EQ(oben->dieFassade, fassade);
            EXPECT_FLOAT_EQ(oben->o.Farbe[0], 0.25f) << "the face above takes the facade's surface";
            EXPECT_EQ(fassade->dieKonturNummer, 7);
            EXPECT_EQ(fassade->derStartGeschossIndex, 0);
        } else {
            EXPECT_EQ(unten->dieFassade, nullptr) << "a lone face makes no facade";
            EXPECT_EQ(oben->dieFassade, nullptr);
        }
    }
}

TEST_F(FassadenTest, AFacadeRunsUpThroughEveryStoreyAndSupportPositionsAreSorted) {
    Segment(0, {0, 0}, {10, 0});
    Segment(1, {0, 0}, {3, 0});
    Segment(1, {3, 0}, {10, 0});
    Segment(2, {2, 0}, {8, 0});
    // A face of the top storey alone on another line.
    tTestsegment* allein = Segment(2, {0, 5}, {0, 9});
    ASSERT_EQ(Suchen(), 1);
    tkvFassade& f = *GebaeudeFassaden(b)->Fassaden[0];
    EXPECT_EQ(f.Segmente.size(), 4u);
    EXPECT_EQ(allein->dieFassade, nullptr);
    EXPECT_EQ(f.dieGeschossanzahl, 3);
    EXPECT_EQ(f.dieStuetzstellenKapazitaet, 8);
    const int32_t index[4] = {0, 2, 6, 8};
    for (int j = 0; j < 4; ++j) EXPECT_EQ(f.dieStuetzstellenIndex[j], index[j]) << j;
    // Positions along the line's direction (the left normal of (1,0) is (0,1): direction (1,0)).
    const float erwartet[8] = {0, 10, 0, 3, 3, 10, 2, 8};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(f.dieStuetzstellen[static_cast<size_t>(i)], erwartet[i]) << i;
    // Tracing again starts afresh.
    EXPECT_EQ(Suchen(), 1);
    // The project-wide search reaches every building.
    EXPECT_EQ(AlleFassadenSuchen(), 1);
}

TEST_F(FassadenTest, APieceGetsTheCornersOfTheStoreysBelowAndAbove) {
    Segment(0, {0, 0}, {2, 0});
    Segment(0, {2, 0}, {6, 0});   // its corner at 2 lies inside the piece above
    Segment(1, {1, 0}, {6, 0});
    Segment(2, {1, 0}, {4, 0});   // corners at 1 (the piece's start) and 4
    ASSERT_EQ(Suchen(), 1);
    tkvFassade& f = *GebaeudeFassaden(b)->Fassaden[0];
    f.dieOberflaeche.Breite = 2;
    f.dieOberflaeche.Hoehe = 4;
    tkvEinGeschoss* g1 = b->Geschoss(1);
    EXPECT_FLOAT_EQ(f.z_v(f.dieBasishoehe), 0);
    EXPECT_FLOAT_EQ(f.dieBasishoehe, b->Geschoss(0)->dasNiveau(0));
    tSammler s;
    f.Fassadenwand(g1, {1, 0}, {6, 0}, 0, s);
    // Bottom A, the corner at 2 (the corner at 6 is the end itself), B; top B, the corner at 4,
    // A (the corner at 1 is the start itself).
    const float xs[] = {1, 2, 6, 6, 4, 1};
    ASSERT_EQ(s.Punkte.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(s.Punkte[i].x, xs[i]) << i;
        EXPECT_FLOAT_EQ(s.Punkte[i].u, xs[i] / 2) << i;
    }
    const float zUnten = g1->dasNiveau(0), zOben = g1->dasNiveau(4);
    EXPECT_FLOAT_EQ(s.Punkte[1].z, zUnten);
    EXPECT_FLOAT_EQ(s.Punkte[4].z, zOben);
    EXPECT_FLOAT_EQ(s.Punkte[0].v, (f.dieBasishoehe - zUnten) / 4);
    EXPECT_FLOAT_EQ(s.Punkte[3].v, (f.dieBasishoehe - zOben) / 4);

    // Under a roof the top follows the clip profile from the piece's end back to its start.
    tClipObjekt clip;
    clip.Art = 2;
    clip.Start = {1, 0};
    clip.Ende = {6, 0};
    clip.Lambdas = {0, 1};
    clip.Hoehen = {1.0f, 2.0f};
    tSammler d;
    f.GeclippteFassadenwand(g1, {1, 0}, {6, 0}, 0.5f, d, &clip);
    ASSERT_EQ(d.Punkte.size(), 5u);
    tV2 ende;
    clip.p(1, ende);
    EXPECT_FLOAT_EQ(d.Punkte[3].x, ende.x);
    EXPECT_NEAR(d.Punkte[3].z, 2.0f + zUnten - 0.5f + 0.0001f, 1e-5);
    EXPECT_NEAR(d.Punkte[4].z, 1.0f + zUnten - 0.5f + 0.0001f, 1e-5);
}

TEST_F(FassadenTest, ANewSurfaceReachesEveryFaceAsAnUndoStepAndIsClamped) {
    tTestsegment* a = Segment(0, {0, 0}, {5, 0});
    tTestsegment* c = Segment(1, {0, 0}, {5, 0});
    ASSERT_EQ(Suchen(), 1);
    tkvFassade& f = *GebaeudeFassaden(b)->Fassaden[0];
    tOberflaechenDaten neu = OberflaechenPropsInitialisieren();
    neu.Farbe[2] = 0.1f;
    neu.xRaport = 500;
    neu.yRaport = 0;
    f.NeueTexProps(neu, false);
    EXPECT_EQ(a->undoTexturen, 0);
    EXPECT_FLOAT_EQ(f.dieOberflaeche.xRaport, 100);
    EXPECT_FLOAT_EQ(f.dieOberflaeche.yRaport, 1);
    f.NeueTexProps(neu, true);
    EXPECT_EQ(a->undoTexturen, 1);
    EXPECT_EQ(c->undoTexturen, 1);
    EXPECT_FLOAT_EQ(c->o.Farbe[2], 0.1f);
}

}  // namespace fassadentest
