// Walls and face segments take 2D properties, component types, textures and ray-light records
// from the tools; each change is one undo step that undoes and redoes exactly.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Bauteiltypen.h"
#include "Segment.h"
#include "Testgeschoss.h"
#include "Wand.h"

namespace segmenteigenschaften_test {

bool GleicheLinie(const LinieUndFuellung& a, const LinieUndFuellung& b) {
    return a.Linienart == b.Linienart && a.Breite == b.Breite && a.Farbe[0] == b.Farbe[0] &&
           a.Farbe[1] == b.Farbe[1] && a.Farbe[2] == b.Farbe[2];
}

// Two walls side by side; the first one's face 0 segment is the target, the second's the source.
struct Segmenteigenschaften : ::testing::Test {
    tTestgeschoss t{3};
    tkvUrmauer *ziel = nullptr, *quelle = nullptr;
    void SetUp() override {
        if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
        Bauteiltypen() = EingebauteBauteiltypen();
        ziel = t.Wand(0, 0, 4, 0);
        quelle = t.Wand(0, 3, 4, 3);
        ASSERT_TRUE(t.liste->AddOneWall(ziel));
        ASSERT_TRUE(t.liste->AddOneWall(quelle));
        tkvSegment* q = Seg(quelle);
        q->dieLinieUndFuellung = {3, 0.5f, {1, 0, 0}};
        q->derBauteiltyp = 2;
        q->BauteiltypAngewandt = true;
        quelle->derBauteiltyp = 3;
        quelle->BauteiltypAngewandt = true;
    }
    void TearDown() override { UndoschritteFreigeben(); }
    static tkvSegment* Seg(tkvUrmauer* m, int32_t seite = 0) { return m->dieWandseiten[seite]->Segment(0); }
};

// Each change: the state after it, undo gives the state before, redo the state after again.
TEST_F(Segmenteigenschaften, EachChangeIsOneUndoStep) {
    struct tZustand {
        int32_t typ;
        bool angewandt;
        LinieUndFuellung linie;
        uint8_t rlModus;
        float rlWert;
        int32_t wandTyp;
        bool wandAngewandt;
        bool operator==(const tZustand& b) const {
            return typ == b.typ && angewandt == b.angewandt && GleicheLinie(linie, b.linie) && rlModus == b.rlModus &&
                   rlWert == b.rlWert && wandTyp == b.wandTyp && wandAngewandt == b.wandAngewandt;
        }
    };
    auto zustand = [&] {
        tkvSegment* s = Seg(ziel);
        return tZustand{s->derBauteiltyp,        s->BauteiltypAngewandt, s->dieLinieUndFuellung, s->dieTexProps.RLModus,
                        s->dieTexProps.RLWert, ziel->derBauteiltyp,    ziel->BauteiltypAngewandt};
    };
    LinieUndFuellung abbruch;
    abbruch.Linienart = Bauteiltypen()[2].Linienstil1;
    abbruch.Breite = Bauteiltypen()[2].Liniendicke1;
    std::copy(Bauteiltypen()[2].Linienfarbe1, Bauteiltypen()[2].Linienfarbe1 + 3, abbruch.Farbe);
    struct tFall {
        const char* name;
        std::function<void()> aendern;
        std::function<void(const tZustand&)> pruefen;
    };
    const tFall faelle[] = {
        {"segment 2D transfer", [&] { Seg(ziel)->Eigenschaften2DSetzenEX(static_cast<tkvSelektierbares*>(Seg(quelle)), 0); },
         [&](const tZustand& z) {
             EXPECT_EQ(z.typ, 2);
             EXPECT_TRUE(z.angewandt);
             EXPECT_TRUE(GleicheLinie(z.linie, Seg(quelle)->dieLinieUndFuellung));
         }},
        {"segment component type", [&] { Seg(ziel)->SetzeLinientypUndFuellung(2, true, true); },
         [&](const tZustand& z) {
             EXPECT_EQ(z.typ, 2);
             EXPECT_TRUE(GleicheLinie(z.linie, abbruch));
         }},
        {"wall component type", [&] { ziel->SetzeLinientypUndFuellung(2, true, true); },
         [&](const tZustand& z) {
             EXPECT_EQ(z.wandTyp, 2);
             EXPECT_TRUE(z.wandAngewandt);
             EXPECT_EQ(Seg(ziel, 2)->derBauteiltyp, 2);
             EXPECT_TRUE(GleicheLinie(z.linie, abbruch));
         }},
        {"wall 2D transfer", [&] { ziel->Eigenschaften2DSetzenEX(static_cast<tkvSelektierbares*>(quelle), 0); },
         [&](const tZustand& z) {
             EXPECT_EQ(z.wandTyp, 3);
             EXPECT_TRUE(z.wandAngewandt);
         }},
        {"ray-light record", [&] { Seg(ziel)->SetzeRLInfo(2, 0.05f, true); },
         [&](const tZustand& z) {
             EXPECT_EQ(z.rlModus, 2);
             EXPECT_FLOAT_EQ(z.rlWert, 0.05f);
         }},
    };
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const tZustand vorher = zustand();
        f.aendern();
        const tZustand nachher = zustand();
        f.pruefen(nachher);
        ASSERT_TRUE(UndoAusfuehren(1));
        EXPECT_TRUE(zustand() == vorher);
        ASSERT_TRUE(RedoAusfuehren(1));
        EXPECT_TRUE(zustand() == nachher);
        ASSERT_TRUE(UndoAusfuehren(1));
        UndoschritteFreigeben();
    }
}

TEST_F(Segmenteigenschaften, SameRayLightRecordMakesNoStep) {
    tkvSegment* s = Seg(ziel);
    s->SetzeRLInfo(s->dieTexProps.RLModus, s->dieTexProps.RLWert, true);
    EXPECT_FALSE(UndoMoeglich());
}

// The texture is remembered once for its exchange; undo and redo exchange it exactly.
TEST_F(Segmenteigenschaften, TextureExchangeIsRememberedOnce) {
    tkvSegment* s = Seg(ziel);
    const tTexturSatz vorher = s->dieTexProps;
    s->UndoTexturMerken();
    s->dieTexProps.Props[3] ^= 0x55;
    s->UndoTexturMerken();   // remembered already: no second step
    s->dieTexProps.Props[4] ^= 0x55;
    const tTexturSatz nachher = s->dieTexProps;
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_TRUE(GleicheTexturSaetze(s->dieTexProps, vorher));
    EXPECT_FALSE(UndoMoeglich());
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_TRUE(GleicheTexturSaetze(s->dieTexProps, nachher));
    s->UndoTexAustauschRuecksetzen();
    EXPECT_FALSE(s->TexturGemerkt);
}

// Sources of another kind carry nothing.
TEST_F(Segmenteigenschaften, ForeignSourceCarriesNothing) {
    const LinieUndFuellung vorher = Seg(ziel)->dieLinieUndFuellung;
    Seg(ziel)->Eigenschaften2DSetzenEX(static_cast<tkvSelektierbares*>(quelle), 0);
    ziel->Eigenschaften2DSetzenEX(static_cast<tkvSelektierbares*>(Seg(quelle)), 0);
    EXPECT_TRUE(GleicheLinie(Seg(ziel)->dieLinieUndFuellung, vorher));
    EXPECT_EQ(ziel->derBauteiltyp, 0);
    EXPECT_FALSE(UndoMoeglich());
}

}  // namespace segmenteigenschaften_test
