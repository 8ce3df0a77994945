// Linear and angle dimensions: the dimension line's geometry, the value text, the stored record
// and the collection blocks, undo of an insertion, binding to openings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Einheiten.h"
#include "MauerUndo.h"
#include "Massesammlungen.h"
#include "Oeffnungsloeschung.h"
#include "Raumdaten.h"
#include "Meldungen.h"
#include "Modellhilfen.h"
#include "Testgeschoss.h"
#include "Undo.h"
#include "Wandloch.h"
#include "Winkelmass.h"

namespace bemassung_test {

class tUmgebung : public ::testing::Environment {
public:
    void SetUp() override { MeldungenUnterdruecken(); }
    void TearDown() override { MeldungenZulassen(); }
};
const auto* gUmgebung = ::testing::AddGlobalTestEnvironment(new tUmgebung);

// The display unit is program-wide: each test that changes it puts it back.
struct tEinheit {
    explicit tEinheit(uint8_t e) : alt(Anzeigeeinheit) { Anzeigeeinheit = e; }
    ~tEinheit() { Anzeigeeinheit = alt; }
    uint8_t alt;
};

tkvBemassung* Mass(tkvEinGeschoss* g, tV2 p0, tV2 p1, tMassProps props = {}, tMLInfo ml = {}) {
    return new tkvBemassung(nullptr, props, {}, {}, p0, p1, ml, g, StandardMassSchrift(), true);
}

// A storey whose dimensions are freed with it; the collections start empty.
// A dimension of fixed direction (the given normal) whose line runs through (10, 10).
tkvBemassung* FestesMass(tkvEinGeschoss* g, tV2 p0, tV2 p1, tV2 normale) {
    tMassProps p;
    p.dieAusrichtungsart = 1;
    tMLInfo ml;
    ml.dieNormale = normale;
    tkvBemassung* m = Mass(g, p0, p1, p, ml);
    m->MasslinieDurch({10, 10});
    return m;
}

struct tMassGeschoss : tTestgeschoss {
    tMassGeschoss() {
        UndoschritteFreigeben();
        AlleBemassungenFreigeben();
    }
    ~tMassGeschoss() {
        UndoschritteFreigeben();
        AlleBemassungenFreigeben();
    }
};

TEST(Bemassung, AusgerichteteMasslinieFolgtDemPunkt) {
    tMassGeschoss t;
    std::unique_ptr<tkvBemassung> m(Mass(&t.geschoss, {0, 0}, {4, 0}));
    m->MasslinieDurch({2, 1});
    EXPECT_NEAR(m->Masslaenge(), 4.0f, 1e-6);
    EXPECT_NEAR(m->diePunkte[3].y, 1.0f, 1e-6);   // foot of point 0
    EXPECT_NEAR(m->diePunkte[2].x, 4.0f, 1e-6);   // foot of point 1
    EXPECT_NEAR(m->dieMLInfo.derAbstand, 1.0f, 1e-6);
    m->MasslinieDurch({2, -0.5f});                // the other side
    EXPECT_NEAR(m->diePunkte[3].y, -0.5f, 1e-6);
    EXPECT_NEAR(m->dieHilfslinienrichtung.y, -1.0f, 1e-6);
}

TEST(Bemassung, FesteRichtungMisstDieProjektion) {
    struct Fall {
        const char* name;
        tV2 normale;
        float laenge;
    };
    const Fall faelle[] = {{"horizontal", {0, 1}, 3.0f}, {"vertical", {1, 0}, 4.0f}};
    tMassGeschoss t;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<tkvBemassung> m(FestesMass(&t.geschoss, {0, 0}, {3, 4}, f.normale));
        EXPECT_NEAR(m->Masslaenge(), f.laenge, 1e-5);
        EXPECT_NEAR(V2Skalarprodukt(f.normale, m->diePunkte[2]), 10.0f, 1e-5);
        EXPECT_NEAR(V2Skalarprodukt(f.normale, m->diePunkte[3]), 10.0f, 1e-5);
    }
}

// A building turned a quarter about the origin, or mirrored at the y axis: unbound points
// follow, a fixed direction turns with them and keeps measuring the same projection, and the
// mirror puts the line on the other side.
TEST(Bemassung, FolgtDerTransformationDesGebaeudes) {
    struct Fall {
        const char* name;
        tMatrix44 m;
        tV2 vorher, p0, p1, normale;
        float versatz, abstandFaktor;
    };
    tMatrix44 drehung, spiegel = MatrixEinheit;
    MatrixDrehung(drehung, 2, 1.5707963f);
    spiegel.m[0][0] = -1;
    const Fall faelle[] = {{"quarter turn", drehung, {1, 0}, {0, 1}, {-4, 3}, {-1, 0}, 10, 1},
                           {"mirror", spiegel, {0, 0}, {0, 0}, {-3, 4}, {0, 1}, 10, -1}};
    tMassGeschoss t;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<tkvBemassung> m(FestesMass(&t.geschoss, f.vorher, {3, 4}, {0, 1}));
        const float laenge = m->Masslaenge(), abstand = m->dieMLInfo.derAbstand;
        m->TransformiereLinear(TransformMitDet(f.m));
        EXPECT_NEAR(m->diePunkte[0].x, f.p0.x, 1e-4);
        EXPECT_NEAR(m->diePunkte[0].y, f.p0.y, 1e-4);
        EXPECT_NEAR(m->diePunkte[1].x, f.p1.x, 1e-4);
        EXPECT_NEAR(m->diePunkte[1].y, f.p1.y, 1e-4);
        EXPECT_NEAR(m->dieMLInfo.dieNormale.x, f.normale.x, 1e-4);
        EXPECT_NEAR(m->dieMLInfo.dieNormale.y, f.normale.y, 1e-4);
        EXPECT_NEAR(m->dieMLInfo.derVersatz, f.versatz, 1e-4);
        EXPECT_NEAR(m->dieMLInfo.derAbstand, f.abstandFaktor * abstand, 1e-4);
        EXPECT_NEAR(m->Masslaenge(), laenge, 1e-4) << "the same projection is measured";
    }
}

TEST(Bemassung, GleichePunkteGebenRichtungEinsNull) {
    tMassGeschoss t;
    std::unique_ptr<tkvBemassung> m(Mass(&t.geschoss, {1, 1}, {1, 1}));
    EXPECT_FLOAT_EQ(m->dieMassrichtung.x, 1.0f);
    EXPECT_FLOAT_EQ(m->dieMassrichtung.y, 0.0f);
    EXPECT_FLOAT_EQ(m->Masslaenge(), 0.0f);
}

TEST(Bemassung, Masstexte) {
    struct Fall {
        const char* name;
        uint8_t einheit;
        uint8_t dezimalen, architekt, inCM, ohne;
        float wert;
        const char* text;
        bool fuenf;
    };
    const Fall faelle[] = {
        {"architectural 1.255", 2, 2, 1, 0, 0, 1.255f, "1.25", true},
        {"architectural 0.874", 2, 2, 1, 0, 0, 0.874f, "87", true},
        {"architectural 1.26", 2, 2, 1, 0, 0, 1.26f, "1.26", false},
        {"architectural in cm", 2, 2, 1, 1, 0, 1.26f, "126", false},
        {"metres carry no label", 2, 2, 0, 0, 0, 2.5f, "2.50", false},
        {"millimetres", 0, 0, 0, 0, 0, 2.5f, "2500 mm", false},
        {"millimetres without unit", 0, 0, 0, 0, 1, 2.5f, "2500", false},
        {"centimetres", 1, 1, 0, 0, 0, 0.875f, "87.5 cm", false},
    };
    tMassGeschoss t;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        tEinheit e(f.einheit);
        tMassProps p;
        p.dieNachkommastellen = f.dezimalen;
        p.architektengerecht = f.architekt;
        p.architektengerechtInCM = f.inCM;
        p.ohneMasseinheit = f.ohne;
        std::unique_ptr<tkvBemassung> m(Mass(&t.geschoss, {0, 0}, {1, 0}, p));
        bool fuenf = false;
        EXPECT_EQ(m->einMassStrng(false, false, fuenf, f.wert), f.text);
        EXPECT_EQ(fuenf, f.fuenf);
    }
}

TEST(Bemassung, AbbildRundreise) {
    tMassGeschoss t;
    tMassProps p;
    p.derMasstyp = 4;
    p.dieNachkommastellen = 3;
    p.dieAusrichtungsart = 1;
    tMLInfo ml;
    ml.dieNormale = {0, 1};
    ml.derVersatz = 2;
    std::unique_ptr<tkvBemassung> m(Mass(&t.geschoss, {0.5f, 0}, {3, 1}, p, ml));
    m->derHilfslinienStil.Art = 7;
    m->derHilfslinienStil.Farbe[1] = 0.5f;
    m->derStrichSenkrecht = 0.003f;
    std::vector<uint8_t> b(MassRecordGroesse);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
    ASSERT_TRUE(m->inSpeicherSchreiben(c));
    EXPECT_EQ(FeldL(b.data(), 0), 316);
    EXPECT_EQ(b[42], 0);                 // storey id 0, short form
    EXPECT_EQ(FeldL(b.data(), 43), 1);   // and as a bit set

    tSpeicherCursor l = tSpeicherCursor::Lesen(b.data(), b.size());
    std::string fehler;
    std::unique_ptr<tkvBemassung> n(tkvBemassung::AusSpeicher(nullptr, l, &t.gebaeude, fehler));
    ASSERT_NE(n, nullptr) << fehler;
    EXPECT_EQ(l.Pos, b.size());
    EXPECT_EQ(n->dieMassProps.derMasstyp, 4);
    EXPECT_EQ(n->dieMassProps.dieNachkommastellen, 3);
    EXPECT_EQ(n->dieMassProps.dieAusrichtungsart, 1);
    EXPECT_FLOAT_EQ(n->dieMLInfo.derVersatz, 2.0f);
    EXPECT_FLOAT_EQ(n->diePunkte[1].x, 3.0f);
    EXPECT_EQ(n->derHilfslinienStil.Art, 7);
    EXPECT_FLOAT_EQ(n->derHilfslinienStil.Farbe[1], 0.5f);
    EXPECT_FLOAT_EQ(n->derStrichSenkrecht, 0.003f);
    EXPECT_NEAR(n->Masslaenge(), 2.5f, 1e-6);
    EXPECT_STREQ(n->dieTextProps.Schrift.lfFaceName, "Arial");
}

TEST(Bemassung, KurzeUndLangeAbbilder) {
    tMassGeschoss t;
    // A 47-byte record: the rest takes the defaults. A 400-byte record: its first 316 bytes
    // count, the cursor passes all 400.
    for (int32_t groesse : {47, 400}) {
        SCOPED_TRACE(groesse);
        std::vector<uint8_t> b(static_cast<size_t>(groesse), 0);
        FeldLSetzen(b.data(), 0, groesse);
        FeldSSetzen(b.data(), 30, 2.0f);
        tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
        std::string fehler;
        std::unique_ptr<tkvBemassung> m(tkvBemassung::AusSpeicher(nullptr, c, &t.gebaeude, fehler));
        ASSERT_NE(m, nullptr) << fehler;
        EXPECT_EQ(c.Pos, b.size());
        EXPECT_FLOAT_EQ(m->Masslaenge(), 2.0f);
        // Stroke sizes lie past byte 47: the short record keeps the default, the long one its own.
        EXPECT_FLOAT_EQ(m->derStrichSenkrecht, groesse == 47 ? 0.0025f : 0.0f);
    }
    // Shorter than 47 bytes, or cut short: refused.
    for (int32_t groesse : {46, 8}) {
        std::vector<uint8_t> b(316, 0);
        FeldLSetzen(b.data(), 0, groesse == 8 ? 316 : groesse);
        b.resize(groesse == 8 ? 100 : 316);
        tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
        std::string fehler;
        EXPECT_EQ(tkvBemassung::AusSpeicher(nullptr, c, &t.gebaeude, fehler), nullptr);
        EXPECT_FALSE(fehler.empty());
    }
}

TEST(Massesammlungen, BloeckeJeGebaeude) {
    tMassGeschoss a, b;
    for (int i = 0; i < 3; ++i) AlleMasse().Insert(Mass(&a.geschoss, {0, float(i)}, {1, float(i)}));
    for (int i = 0; i < 2; ++i) AlleMasse().Insert(Mass(&b.geschoss, {0, float(i)}, {2, float(i)}));
    std::vector<uint8_t> blockA, blockB, leer;
    ASSERT_TRUE(AlleMasse().BlockSchreiben(&a.gebaeude, blockA));
    ASSERT_TRUE(AlleMasse().BlockSchreiben(&b.gebaeude, blockB));
    EXPECT_EQ(blockA.size(), 12u + 3 * 316);
    EXPECT_EQ(FeldL(blockA.data(), 8), 3);
    EXPECT_EQ(blockB.size(), 12u + 2 * 316);
    tMassGeschoss ohne;
    ASSERT_TRUE(AlleMasse().BlockSchreiben(&ohne.gebaeude, leer));
    EXPECT_TRUE(leer.empty());

    AlleBemassungenFreigeben();
    std::string fehler;
    ASSERT_TRUE(AlleMasse().BlockLesen(&a.gebaeude, blockA, fehler)) << fehler;
    EXPECT_EQ(AlleMasse().Count, 3);
    EXPECT_EQ(AlleMasse().Mass(2)->meineSammlung, &AlleMasse());
    EXPECT_FLOAT_EQ(AlleMasse().Mass(2)->diePunkte[0].y, 2.0f);

    // The second record damaged (its size below 47): the others load, the block reports it.
    AlleBemassungenFreigeben();
    FeldLSetzen(blockA.data() + 12 + 316, 0, 20);
    std::vector<uint8_t> kaputt(blockA.begin(), blockA.begin() + 12 + 316);
    kaputt.resize(12 + 316 + 20);
    FeldLSetzen(kaputt.data() + 12 + 316, 0, 20);
    kaputt.insert(kaputt.end(), blockA.begin() + 12 + 2 * 316, blockA.end());
    EXPECT_FALSE(AlleMasse().BlockLesen(&a.gebaeude, kaputt, fehler));
    EXPECT_EQ(AlleMasse().Count, 2);

    // A newer version is refused whole.
    AlleBemassungenFreigeben();
    FeldLSetzen(blockB.data(), 4, 1);
    EXPECT_FALSE(AlleMasse().BlockLesen(&b.gebaeude, blockB, fehler));
    EXPECT_EQ(AlleMasse().Count, 0);
}

TEST(Massesammlungen, EinfuegenMitUndoUndRedo) {
    tMassGeschoss t;
    tkvBemassung* m = Mass(&t.geschoss, {0, 0}, {3, 0});
    m->meineSammlung = &AlleMasse();
    AlleMasse().InsertMitUNDO(m);
    ASSERT_EQ(AlleMasse().Count, 1);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(AlleMasse().Count, 0);
    ASSERT_TRUE(RedoAusfuehren(1));
    ASSERT_EQ(AlleMasse().Count, 1);
    EXPECT_EQ(AlleMasse().Mass(0), m);
}

TEST(Winkelmass, WinkelBogenUndText) {
    struct Fall {
        const char* name;
        tV2 schenkel1, schenkel2;
        float grad;
        size_t bogenpunkte;
        const char* text;
    };
    // 112 arc points make a full circle; coinciding legs give the full circle.
    const Fall faelle[] = {
        {"right angle", {1, 0}, {0, 1}, 90.0f, 29, "90.0\xB0"},
        {"clockwise legs measure the rest", {0, 1}, {1, 0}, 270.0f, 85, "270.0\xB0"},
        {"coinciding legs", {1, 0}, {2, 0}, 0.0f, 113, "0.0\xB0"},
    };
    tMassGeschoss t;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        tkvWinkelmass w(nullptr, WinkelmassVorgaben().Props, {}, {}, {0, 0}, f.schenkel1, f.schenkel2, {}, &t.geschoss,
                        StandardMassSchrift(), true);
        EXPECT_NEAR(RadInGrad(w.derWinkel), f.grad, 1e-3);
        EXPECT_EQ(w.dieBogenpunkte.size(), f.bogenpunkte);
        EXPECT_EQ(w.derMassString, f.text);
        EXPECT_NEAR(V2Abstand(w.dieBogenpunkte.front(), {0, 0}), 0.5f, 1e-5);
    }
}

TEST(Winkelmass, AbbildRundreise) {
    tMassGeschoss t;
    tMassProps p = WinkelmassVorgaben().Props;
    p.dieSchenkellaenge = 2.0f;
    tkvWinkelmass w(nullptr, p, {}, {}, {1, 1}, {3, 1}, {1, 3}, {}, &t.geschoss, StandardMassSchrift(), true);
    w.dieLinienart.Art = 3;
    AlleWinkelMasse().Insert(new tkvWinkelmass(w.meineSammlung, p, {}, {}, {1, 1}, {3, 1}, {1, 3}, {}, &t.geschoss,
                                               StandardMassSchrift(), true));
    std::vector<uint8_t> block;
    ASSERT_TRUE(AlleWinkelMasse().BlockSchreiben(&t.gebaeude, block));
    EXPECT_EQ(block.size(), 12u + 368);
    EXPECT_EQ(FeldL(block.data(), 12 + 120), 1);
    AlleBemassungenFreigeben();
    std::string fehler;
    ASSERT_TRUE(AlleWinkelMasse().BlockLesen(&t.gebaeude, block, fehler)) << fehler;
    auto* n = dynamic_cast<tkvWinkelmass*>(AlleWinkelMasse().Mass(0));
    ASSERT_NE(n, nullptr);
    EXPECT_NEAR(RadInGrad(n->derWinkel), 90.0f, 1e-3);
    EXPECT_FLOAT_EQ(n->derSchenkelpunkt2.y, 3.0f);
    EXPECT_FLOAT_EQ(n->dieMassProps.dieSchenkellaenge, 2.0f);
    // A cut-short angle record is refused and leaves the collection as it was.
    block.resize(12 + 330);
    AlleBemassungenFreigeben();
    EXPECT_FALSE(AlleWinkelMasse().BlockLesen(&t.gebaeude, block, fehler));
    EXPECT_EQ(AlleWinkelMasse().Count, 0);
}

// The 5 x 4 m rectangle with a 1 m wall hole at x = 2 in its first wall.
tovpWandloch* RechteckMitWandloch(tMassGeschoss& t) {
    if (!t.Rechteck(5, 4)) return nullptr;
    tWandlochDaten d;
    d.Breite = 1.0f;
    return WandlochEinfuegen(*t.liste, {2.0f, 0.05f}, d);
}

TEST(Bemassung, PunkteBindenAnWandloch) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tMassGeschoss t;
    tovpWandloch* l = RechteckMitWandloch(t);
    ASSERT_NE(l, nullptr);
    tMassEcke e0, e1;
    tV2 mitte;
    V2Mitte(l->dieEcken[0], l->dieEcken[1], mitte);
    PunkteAnOeffnungenBinden(&t.geschoss, l->dieEcken[0], e0, e1, mitte);
    EXPECT_EQ(e0.dieArt, 4);
    EXPECT_EQ(e0.dasObjekt, l);
    EXPECT_EQ(e0.derIndex, 0);
    EXPECT_EQ(e1.dieArt, 4);
    EXPECT_NEAR(e1.derKantenabstand, V2Abstand(l->dieEcken[0], l->dieEcken[1]) / 2, 1e-4);
    tV2 q;
    PunktAufOeffnungskante(l->dieEcken, e1.derIndex, q, e1.derKantenabstand);
    EXPECT_NEAR(V2Abstand(q, mitte), 0.0f, 1e-4);
    // Far from every opening: unbound.
    PunktAnOeffnungBinden(&t.geschoss, {10, 10}, e0);
    EXPECT_EQ(e0.dieArt, 0);
    OeffnungsregisterFreigeben(*t.liste);
}

// The rooms' services for one test: the openings follow their walls.
struct tMitRaeumen {
    tMitRaeumen() : raum(RaumDienste()), mass(OeffnungsMassDienste()) { RaeumeAnmelden(); }
    ~tMitRaeumen() {
        RaumDiensteSetzen(raum);
        OeffnungsMassDiensteSetzen(mass);
    }
    tRaumDienste raum;
    tOeffnungsMassDienste mass;
};

// A dimension bound to a wall hole follows the hole when the wall moves it, and keeps its place
// unbound once the hole is gone.
TEST(Bemassung, AnWandlochGebundenFolgtDemLoch) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tMitRaeumen raeume;
    tMassGeschoss t;
    tovpWandloch* l = RechteckMitWandloch(t);
    ASSERT_NE(l, nullptr);
    tMassEcke e0, e1;
    const tV2 p0 = l->dieEcken[0], p1 = l->dieEcken[1];
    PunkteAnOeffnungenBinden(&t.geschoss, p0, e0, e1, p1);
    std::unique_ptr<tkvBemassung> m(Mass(&t.geschoss, p0, p1));
    m->NeuerMasspunkt(0, e0, p0);
    m->NeuerMasspunkt(1, e1, p1);
    tkvUrmauer* mauer = l->dieMauer;
    ASSERT_EQ(mauer->_dieMasse.size(), 1u);

    ASSERT_TRUE(MauernNeueEndenMitUndo({{mauer, mauer->derAnfangspunkt, mauer->derEndpunkt, 0.5f}}));
    const tV2 d0{l->dieEcken[0].x - p0.x, l->dieEcken[0].y - p0.y};
    EXPECT_NEAR(std::fabs(d0.x) + std::fabs(d0.y), 0.5f, 1e-4);   // the hole moved half a metre
    EXPECT_NEAR(V2Abstand(m->diePunkte[0], l->dieEcken[0]), 0.0f, 1e-4);
    EXPECT_NEAR(V2Abstand(m->diePunkte[1], l->dieEcken[1]), 0.0f, 1e-4);
    EXPECT_NEAR(m->Masslaenge(), 1.0f, 1e-4);

    const tV2 zuletzt = m->diePunkte[0];
    bool selektiert = false;
    UndoschritteFreigeben();
    ASSERT_TRUE(LoescheAlleFTWLs(*t.liste, OeffnungWandloch, selektiert, 0));
    EXPECT_EQ(m->dieMassEcken[0].dieArt, MassbindungKeine);
    EXPECT_EQ(m->dieMassEcken[1].dasObjekt, nullptr);
    EXPECT_NEAR(V2Abstand(m->diePunkte[0], zuletzt), 0.0f, 1e-6);
    OeffnungsregisterFreigeben(*t.liste);
}

}  // namespace bemassung_test
