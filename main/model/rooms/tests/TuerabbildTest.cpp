// Door images in their envelopes: byte for byte round trips, older heads, a door whose frame is
// gone, and damaged images that build nothing.
#include <gtest/gtest.h>

#include "Bytevergleich.h"
#include "Huellenabbild.h"
#include "Testgeschoss.h"
#include "Testkatalog.h"
#include "Tuer.h"
#include "Tuerabbild.h"
#include "VirtuellesFenster.h"

namespace tuerabbild_test {

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

struct tUmgebung : tOeffnungsgeschoss {
    tAlleBlaetter blaetter;
    tUmgebung() {
        EXPECT_TRUE(KatalogobjektAufnehmen(Testzarge(), zargen, blaetter));
        EXPECT_TRUE(KatalogobjektAufnehmen(Testzarge("weg.ovo"), zargen, blaetter));
        EXPECT_TRUE(KatalogobjektAufnehmen(Testblatt(), zargen, blaetter));
        zargen.OrdneBlaetterZu(blaetter);
        zargen.Durchnumerieren();
    }
    tZargenInfo* Zarge(const char* n) { return static_cast<tZargenInfo*>(zargen.MitNamen(n)); }
    tkvTuer* Tuer(const tV2& p, const char* zarge = "zarge.ovo") {
        tTuerDaten d;
        d.Breite = 0.9f;
        d.Hoehe = 2.0f;
        d.Bruestung = 0.02f;
        return TuerEinfuegen(*liste, p, d, Zarge(zarge));
    }
    std::vector<uint8_t> Mit(std::initializer_list<tkvTuer*> tueren) { return HuellenAbbild(tueren); }
};

TEST(Tuerabbild, RundreiseMitBeschriftungUndSegmentpunkten) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tUmgebung u;
    tkvTuer* t = u.Tuer({2.0f, 0});
    ASSERT_NE(t, nullptr);
    t->derPositionstext = "T1";
    t->derBRHStil[0] = 42;
    t->derBRHVersatz = {0.1f, -0.2f};
    t->dieSegmentpunkte = {{tV2{1, 2}, tV2{3, 4}, tV2{5, 6}}, {tV2{7, 8}, tV2{9, 10}, tV2{11, 12}}};
    t->dieDaten.NachInnen = false;
    const std::vector<uint8_t> bild = u.Mit({t});
    EXPECT_EQ(bild.size(), 12u + 670 + (24 + 10 + 10 + 1) + 48 + 3);
    OeffnungsregisterFreigeben(*u.liste);

    tSpeicherCursor c = tSpeicherCursor::Lesen(bild.data(), bild.size());
    std::string fehler;
    ASSERT_EQ(FoTMitKopfLesen(c, *u.liste, u.zargen, fehler), tLadeErgebnis::Gebaut) << fehler;
    EXPECT_EQ(c.Pos, bild.size());
    ASSERT_EQ(OeffnungenVon(*u.liste).Anzahl(), 1);
    auto* g = dynamic_cast<tkvTuer*>(OeffnungenVon(*u.liste).Alle()[0]);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->derPositionstext, "T1");
    EXPECT_FALSE(g->dieDaten.NachInnen);
    EXPECT_EQ(g->dieSegmentpunkte.size(), 2u);
    const std::vector<uint8_t> wieder = u.Mit({g});
    EXPECT_EQ(wieder.size(), bild.size());
    EXPECT_EQ(ErstesAbweichendesByte(wieder, bild), bild.size()) << "first differing byte";
}

// The list reads on past a door whose frame left the catalogue.
TEST(Tuerabbild, TuerOhneZargeWirdUebersprungen) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tUmgebung u;
    tkvTuer* a = u.Tuer({1.0f, 0}, "weg.ovo");
    tkvTuer* b = u.Tuer({3.5f, 0});
    ASSERT_TRUE(a && b);
    const std::vector<uint8_t> liste = u.AbbildOhneSie({a, b});
    tAlleZargen ohne;
    tAlleBlaetter blaetter;
    ASSERT_TRUE(KatalogobjektAufnehmen(Testzarge(), ohne, blaetter));
    tSpeicherCursor c = tSpeicherCursor::Lesen(liste.data(), liste.size());
    std::string fehler;
    EXPECT_EQ(FoTMitKopfLesen(c, *u.liste, ohne, fehler), tLadeErgebnis::Uebersprungen);
    EXPECT_EQ(FoTMitKopfLesen(c, *u.liste, ohne, fehler), tLadeErgebnis::Gebaut) << fehler;
    EXPECT_EQ(c.Pos, liste.size());
    EXPECT_EQ(OeffnungenVon(*u.liste).Anzahl(), 1);
}

// An older image: an 86-byte head, the frame reference behind it. The rest takes the defaults.
TEST(Tuerabbild, KurzerKopfNimmtVorgaben) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tUmgebung u;
    tkvTuer* t = u.Tuer({2.0f, 0});
    ASSERT_NE(t, nullptr);
    const std::vector<uint8_t> neu = u.AbbildOhneSie({t});
    const int32_t ref = FeldL(neu.data(), 12 + 82);
    std::vector<uint8_t> alt(neu.begin() + 12, neu.begin() + 12 + 86);
    alt.insert(alt.end(), neu.begin() + 12 + 670, neu.begin() + 12 + 670 + ref);
    FeldLSetzen(alt.data(), 0, 86);
    tSpeicherCursor c = tSpeicherCursor::Lesen(alt.data(), alt.size());
    std::string fehler;
    tkvTuer* g = nullptr;
    ASSERT_EQ(TuerAbbildLesen(c, *u.liste, u.zargen, fehler, &g), tLadeErgebnis::Gebaut) << fehler;
    EXPECT_EQ(c.Pos, alt.size());
    EXPECT_EQ(g->dieBRHFlags[0], 1);
    EXPECT_EQ(g->dieDaten.Bruestung, 0.0f);   // the parapet of an old head is not stored
    EXPECT_FLOAT_EQ(g->dieDaten.Breite, 0.9f);
}

TEST(Tuerabbild, BeschaedigteAbbilderBauenNichts) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tUmgebung u;
    tkvTuer* t = u.Tuer({2.0f, 0});
    ASSERT_NE(t, nullptr);
    t->derPositionstext = "T1";
    const std::vector<uint8_t> gut = u.AbbildOhneSie({t});
    const tSchaden faelle[] = {
        {"abgeschnitten", SIZE_MAX, 0, 500},
        {"abgeschnitten im Namen", SIZE_MAX, 0, gut.size() - 2},
        {"Huellenart 1", 8, 1, 0},
        {"Huellenart 4", 8, 4, 0},
        {"Huellenversion 1", 4, 1, 0},
        {"Kopf 0", 12, 0, 0},
        {"Kopf negativ", 12, -670, 0},
        {"Kopf zu kurz", 12, 85, 0},
        {"Kopf ueber das Ende", 12, 100000, 0},
        {"Zargenteil negativ", 12 + 82, -1, 0},
        {"Zargenteil ueber das Ende", 12 + 82, 5000, 0},
        {"Segmentpunkte negativ", 12 + 462, -1, 0},
        {"Segmentpunkte ueber das Ende", 12 + 462, 3, 0},
        {"Beschriftung ueber das Ende", 12 + 470, 40, 0},
    };
    for (const tSchaden& f : faelle) {
        std::vector<uint8_t> b = Beschaedigt(gut, f);
        tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
        std::string fehler;
        EXPECT_EQ(FoTMitKopfLesen(c, *u.liste, u.zargen, fehler), tLadeErgebnis::Beschaedigt) << f.was;
        EXPECT_FALSE(fehler.empty()) << f.was;
        EXPECT_EQ(c.Pos, 0u) << f.was;
        EXPECT_EQ(OeffnungenVon(*u.liste).Anzahl(), 0) << f.was;
    }
}

#undef OHNE_VERSCHNEIDER_UEBERSPRINGEN

}  // namespace tuerabbild_test

namespace virtuellesfenster_test {

// A virtual window of a door, in a wall standing free beside the room: its 37 bytes read back
// byte for byte; a source that is gone skips it, damage refuses it.
TEST(VirtuellesFenster, SiebenunddreissigByteRundreise) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tuerabbild_test::tUmgebung u;
    ASSERT_TRUE(u.liste->AddOneWall(u.Wand(0, 6, 5, 6)));
    tkvTuer* t = u.Tuer({2.0f, 0});
    ASSERT_NE(t, nullptr);
    tkvVirtuellesFenster* v = VirtuellesFensterEinfuegen(*u.liste, t, {2.0f, 6}, false);
    ASSERT_NE(v, nullptr);
    tLochmasse m;
    v->dasLoch(m);
    EXPECT_FLOAT_EQ(m.Breite, 0.9f);
    EXPECT_NEAR(v->dieGesamtbreite, 0.9f, 1e-5);
    std::vector<uint8_t> b(static_cast<size_t>(nBytesMitKopf(*v)));
    ASSERT_EQ(b.size(), 12u + 37);
    tSpeicherCursor w = tSpeicherCursor::Schreiben(b.data(), b.size());
    ASSERT_TRUE(FoTMitKopfSchreiben(*v, w));
    auto weg = OeffnungenVon(*u.liste).Herausnehmen(v);
    ASSERT_TRUE(weg);

    tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
    std::string fehler;
    ASSERT_EQ(FoTMitKopfLesen(c, *u.liste, u.zargen, fehler), tLadeErgebnis::Gebaut) << fehler;
    EXPECT_EQ(c.Pos, b.size());
    tkvVirtuellesFenster* g = nullptr;
    for (tkvSelektierbaresMitWandoeffnung* o : OeffnungenVon(*u.liste).Alle())
        if (auto* x = dynamic_cast<tkvVirtuellesFenster*>(o)) g = x;
    ASSERT_NE(g, nullptr);
    std::vector<uint8_t> wieder(b.size());
    tSpeicherCursor w2 = tSpeicherCursor::Schreiben(wieder.data(), wieder.size());
    ASSERT_TRUE(FoTMitKopfSchreiben(*g, w2));
    EXPECT_EQ(wieder, b);

    struct tFall {
        size_t offset;
        int32_t wert;
        tLadeErgebnis erwartet;
    };
    for (const tFall f : {tFall{12, 36, tLadeErgebnis::Beschaedigt}, tFall{12, 0, tLadeErgebnis::Beschaedigt},
                          tFall{16, 1, tLadeErgebnis::Beschaedigt}, tFall{20, 999999, tLadeErgebnis::Uebersprungen}}) {
        std::vector<uint8_t> d = b;
        FeldLSetzen(d.data(), f.offset, f.wert);
        tSpeicherCursor k = tSpeicherCursor::Lesen(d.data(), d.size());
        EXPECT_EQ(FoTMitKopfLesen(k, *u.liste, u.zargen, fehler), f.erwartet) << f.offset;
        EXPECT_EQ(k.Pos, f.erwartet == tLadeErgebnis::Beschaedigt ? 0u : d.size()) << f.offset;
    }
}

}  // namespace virtuellesfenster_test
