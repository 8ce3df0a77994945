// Wall holes in the walls of a storey: placing and refusing, the stretches they give the faces,
// following the walls through a new intersection, their images and the clipboard.
#include <gtest/gtest.h>

#include <cmath>

#include "Bytevergleich.h"
#include "MauerUndo.h"
#include "Planbild.h"
#include "Raumplan.h"
#include "Segment.h"
#include "Testgeschoss.h"
#include "Tuer.h"
#include "Wand.h"
#include "Wandloch.h"

namespace wandloch_test {

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

tWandlochDaten Loch(float breite = 0.9f, float hoehe = 2.0f, float unten = 0) {
    tWandlochDaten d;
    d.Breite = breite;
    d.Links.Hoehe = d.Rechts.Hoehe = hoehe;
    d.Links.Unten = d.Rechts.Unten = unten;
    return d;
}

// A storey with the 5 x 4 m rectangle whose openings are freed with it.
struct tRechteck : tTestgeschoss {
    tRechteck() { EXPECT_TRUE(Rechteck(5, 4)); }
    ~tRechteck() { OeffnungsregisterFreigeben(*liste); }
    tOeffnungsregister& Oeffnungen() { return OeffnungenVon(*liste); }
    std::vector<tSegmentOeffnung> Strecken(tkvUrmauer* m) {
        std::vector<tSegmentOeffnung> s;
        for (tkvWand* w : m->dieWandseiten)
            for (int32_t j = 0; w && j < w->dieSegmente.Count; ++j)
                for (const tSegmentOeffnung& o : w->Segment(j)->dieFTWLs__.dieOeffnungen) s.push_back(o);
        return s;
    }
};

TEST(Wandloch, SchneidetBeideSeitenDerWand) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tRechteck t;
    tovpWandloch* l = WandlochEinfuegen(*t.liste, {2.0f, 0.05f}, Loch());
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->dasLambda, 2.0f, 1e-4);
    tLochmasse m;
    l->dasLoch(m);
    EXPECT_FLOAT_EQ(m.Breite, 0.9f);
    EXPECT_FLOAT_EQ(m.Hoehe, 2.0f);
    EXPECT_NEAR(l->BreiteAufWand(0), 0.899999f, 1e-6);
    EXPECT_EQ(l->BreiteAufWand(1), 0.0f);
    const auto s = t.Strecken(l->dieMauer);
    ASSERT_EQ(s.size(), 2u);   // the inner and the outer face
    for (const tSegmentOeffnung& o : s) {
        EXPECT_NEAR(o.Bis - o.Von, 0.9f, 1e-4);
        EXPECT_FLOAT_EQ(o.Unten, 0.0f);
        EXPECT_FLOAT_EQ(o.Oben, 2.0f);
        EXPECT_NEAR(o.Tiefe, 0.24f, 1e-6);
    }
    // The two jambs run across the wall at the hole's two ends.
    std::vector<tV2> a, b;
    l->StichEintragen(a, 0);
    l->StichEintragen(b, 1);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NEAR(V2Abstand(a[0], a[1]), 0.24f, 1e-5);
    EXPECT_NEAR(V2Abstand(b[0], b[1]), 0.24f, 1e-5);
    EXPECT_NEAR(std::fabs(a[0].x - b[0].x), 0.9f, 1e-4);
}

// Touching holes collide; a hole wholly above another does not.
TEST(Wandloch, UeberlappendeUndBeruehrendeWerdenAbgelehnt) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    struct tFall {
        const char* was;
        float x, breite, unten;
        bool genommen;
    };
    const tFall faelle[] = {
        {"ueberlappend", 2.5f, 0.9f, 0, false},
        {"beruehrend", 2.9f, 0.9f, 0, false},
        {"daneben", 3.0f, 0.9f, 0, true},
        {"darueber", 2.2f, 0.5f, 2.1f, true},
    };
    for (const tFall& f : faelle) {
        tRechteck t;
        ASSERT_NE(WandlochEinfuegen(*t.liste, {2.0f, 0}, Loch()), nullptr);
        EXPECT_EQ(WandlochEinfuegen(*t.liste, {f.x, 0}, Loch(f.breite, 0.3f, f.unten)) != nullptr, f.genommen) << f.was;
        EXPECT_EQ(t.Oeffnungen().Anzahl(), f.genommen ? 2 : 1) << f.was;
        tkvFTWLSammlung* s = t.Oeffnungen().Sammlung(t.liste->Mauer(0), false);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->ElementStoert(2.9f, 0.9f)) << f.was;
        int32_t fenster = 0, tueren = 0, loecher = 0;
        s->RB_AnzahlFTWLs(fenster, tueren, loecher);
        EXPECT_EQ(loecher, f.genommen ? 2 : 1);
    }
    tRechteck t;
    EXPECT_EQ(WandlochEinfuegen(*t.liste, {2.5f, 2.0f}, Loch()), nullptr);   // inside the room: no wall
}

// After a new intersection the hole gives the new segments its stretches again: a wall meeting
// the face at the hole splits the inner face there, and the hole still cuts what it overlaps.
TEST(Wandloch, FolgtDenNeuenSegmenten) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tRechteck t;
    tovpWandloch* l = WandlochEinfuegen(*t.liste, {1.0f, 0}, Loch());
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(t.liste->AddOneWall(t.Wand(3.5f, 0, 3.5f, 4)));
    EXPECT_EQ(t.Oeffnungen().Anzahl(), 1);
    EXPECT_EQ(t.Strecken(l->dieMauer).size(), 2u);
    ASSERT_TRUE(t.liste->AddOneWall(t.Wand(1.0f, 0, 1.0f, 4)));
    EXPECT_EQ(t.Oeffnungen().Anzahl(), 1);
    float innen = 0, aussen = 0;
    for (const tSegmentOeffnung& o : t.Strecken(l->dieMauer)) (o.Bis - o.Von < 0.8f ? innen : aussen) += o.Bis - o.Von;
    EXPECT_NEAR(aussen, 0.9f, 1e-4);
    // The new wall stands in the middle of the hole: the inner face segment the hole is bound to
    // keeps the part up to the new wall.
    EXPECT_NEAR(innen, 0.45f - 0.12f, 1e-4);
}

// Wall ends adapted with shifts move the unselected holes by the first and the selected ones by
// the second; a wall move with a shift moves each hole once, and its undo once back.
TEST(Wandloch, VerschiebungenMitDerWandTreffenJedesLochEinmal) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tRechteck t;
    tovpWandloch* a = WandlochEinfuegen(*t.liste, {1.0f, 0}, Loch(0.8f));
    tovpWandloch* b = WandlochEinfuegen(*t.liste, {3.0f, 0}, Loch(0.8f));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(a->dieMauer, b->dieMauer);
    tkvUrmauer* m = a->dieMauer;
    b->Selektiere(true, 0);
    m->AnNeueEndenAnpassenEX(m->derAnfangspunkt, m->derEndpunkt, 0.5f, 1.0f);
    EXPECT_NEAR(a->dasLambda, 1.5f, 1e-5);
    EXPECT_NEAR(b->dasLambda, 4.0f, 1e-5);
    m->AnNeueEndenAnpassenEX(m->derAnfangspunkt, m->derEndpunkt, 0.005f, 0.005f);   // rounding of a drag
    EXPECT_NEAR(a->dasLambda, 1.5f, 1e-5);
    b->Selektiere(false, 0);

    UndoschritteFreigeben();
    ASSERT_TRUE(MauernNeueEndenMitUndo({{m, m->derAnfangspunkt, m->derEndpunkt, -0.5f}}));
    EXPECT_NEAR(a->dasLambda, 1.0f, 1e-5);
    EXPECT_NEAR(b->dasLambda, 3.5f, 1e-5);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_NEAR(a->dasLambda, 1.5f, 1e-5);
    EXPECT_NEAR(b->dasLambda, 4.0f, 1e-5);
    EXPECT_EQ(t.Oeffnungen().Anzahl(), 2);
}

std::vector<uint8_t> Abbild(tovpWandloch& l) {
    std::vector<uint8_t> b(static_cast<size_t>(l.nBytesZumSpeichern()));
    tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
    EXPECT_TRUE(l.inSpeicherSchreiben(c));
    EXPECT_EQ(c.Pos, b.size());
    return b;
}

tWandlochDaten MitUmriss() {
    tWandlochDaten d = Loch(1.2f);
    d.mitUmriss = true;
    d.Umriss = {{0, 0}, {1.2f, 0}, {1.2f, 1.8f}, {0.6f, 2.2f}, {0, 1.8f}};
    d.Rechts.Winkel = 2.0f;
    d.Wert74 = 0x1234;
    d.ohneKreuz = true;
    return d;
}

TEST(Wandloch, AbbildRundreiseByteFuerByte) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tRechteck t;
    tovpWandloch* l = WandlochEinfuegen(*t.liste, {5.0f, 2.0f}, MitUmriss());
    ASSERT_NE(l, nullptr);
    l->derPositionstext = "P1";
    l->dieBauteilart = 3;
    l->dieStifte[1].Farbe[2] = 0.5f;
    const std::vector<uint8_t> bild = Abbild(*l);
    EXPECT_EQ(bild.size(), 200u + 5 * 8 + 2);
    OeffnungsregisterFreigeben(*t.liste);

    tSpeicherCursor c = tSpeicherCursor::Lesen(bild.data(), bild.size());
    std::string fehler;
    tovpWandloch* g = tovpWandloch::AusSpeicherLaden(c, *t.liste, fehler);
    ASSERT_NE(g, nullptr) << fehler;
    EXPECT_EQ(c.Pos, bild.size());
    EXPECT_EQ(g->derPositionstext, "P1");
    EXPECT_EQ(g->dieDaten.Umriss.size(), 5u);
    EXPECT_EQ(Abbild(*g), bild);
}

TEST(Wandloch, BeschaedigteAbbilderBauenNichts) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tRechteck t;
    tovpWandloch* l = WandlochEinfuegen(*t.liste, {5.0f, 2.0f}, MitUmriss());
    ASSERT_NE(l, nullptr);
    l->derPositionstext = "P1";
    const std::vector<uint8_t> gut = Abbild(*l);
    OeffnungsregisterFreigeben(*t.liste);
    const tSchaden faelle[] = {
        {"abgeschnitten", SIZE_MAX, 0, 150},
        {"Kopf zu kurz", 0, 100, 0},
        {"Groesse 0", 4, 0, 0},
        {"Groesse negativ", 4, -8, 0},
        {"Groesse ueber das Ende", 4, 10000, 0},
        {"Punktzahl passt nicht", 111, 6, 0},
        {"Umrissgroesse negativ", 115, -40, 0},
        {"Text ueber das Ende", 127, 50, 0},
        {"keine Wand an der Stelle", 12, 0x40200000, 0},   // x = 2.5: inside the room
    };
    for (const tSchaden& f : faelle) {
        std::vector<uint8_t> b = Beschaedigt(gut, f);
        tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
        std::string fehler;
        EXPECT_EQ(tovpWandloch::AusSpeicherLaden(c, *t.liste, fehler), nullptr) << f.was;
        EXPECT_FALSE(fehler.empty()) << f.was;
        EXPECT_EQ(c.Pos, 0u) << f.was;
        EXPECT_EQ(t.Oeffnungen().Anzahl(), 0) << f.was;
    }
    // Reveal angles beyond 15 and 165 degrees are brought back into that range.
    std::vector<uint8_t> b = gut;
    FeldSSetzen(b.data(), 36, 0.1f);
    FeldSSetzen(b.data(), 52, 3.0f);
    tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
    std::string fehler;
    tovpWandloch* g = tovpWandloch::AusSpeicherLaden(c, *t.liste, fehler);
    ASSERT_NE(g, nullptr) << fehler;
    EXPECT_NEAR(g->dieDaten.Links.Winkel, 0.2617994f, 1e-6);
    EXPECT_NEAR(g->dieDaten.Rechts.Winkel, 2.8797932f, 1e-6);
}

TEST(Wandloch, ZwischenablageInEineAndereWand) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tRechteck t;
    tovpWandloch* l = WandlochEinfuegen(*t.liste, {5.0f, 2.0f}, MitUmriss());
    ASSERT_NE(l, nullptr);
    const std::vector<uint8_t> block = l->ClipboardBlock();
    EXPECT_EQ(block.size(), 12u + 87 + 5 * 8);
    std::string fehler;
    tovpWandloch* k = WandlochEinfuegenNachCtrlV(*t.liste, {0, 2.0f}, block.data(), block.size(), fehler);
    ASSERT_NE(k, nullptr) << fehler;
    EXPECT_NE(k->dieMauer, l->dieMauer);
    EXPECT_EQ(k->ClipboardBlock(), block);
    std::vector<uint8_t> fremd = block;
    FeldLSetzen(fremd.data(), 0, 21);
    std::vector<uint8_t> kurz(block.begin(), block.end() - 1);
    std::vector<uint8_t> punkte = block;
    FeldLSetzen(punkte.data(), 12 + 78, 7);
    for (const std::vector<uint8_t>* b : {&fremd, &kurz, &punkte}) {
        fehler.clear();
        EXPECT_EQ(WandlochEinfuegenNachCtrlV(*t.liste, {2.5f, 4}, b->data(), b->size(), fehler), nullptr);
        EXPECT_FALSE(fehler.empty());
    }
    EXPECT_EQ(t.Oeffnungen().Anzahl(), 2);
}

// In plan a wall hole shows its two face edges and the cross of its diagonals (unless told not
// to), in its line record's colour; the hole's inside off the cross stays clear.
TEST(Wandloch, ImPlanSeitenkantenUndKreuz) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    struct tFall {
        const char* was;
        bool ohneKreuz;
    };
    for (const tFall& f : {tFall{"mit Kreuz", false}, tFall{"ohne Kreuz", true}}) {
        tRechteck t;
        tWandlochDaten d = Loch(0.8f);
        d.ohneKreuz = f.ohneKreuz;
        tovpWandloch* l = WandlochEinfuegen(*t.liste, {2.0f, 0}, d);
        ASSERT_NE(l, nullptr) << f.was;
        const tErsatzZeichnung s = WandlochSymbol(l->dieEcken, d.ohneKreuz);
        EXPECT_EQ(s.Linien.size(), f.ohneKreuz ? 2u : 4u) << f.was;
        tPlanbild bild;
        const tWeltAbbildung a{200, -200, 100 - 200 * 2.0f, 100};   // the hole's middle at (100, 100)
        bild.OeffnungenMalen(*l->dieMauer, a);
        const tV2* e = l->dieEcken;
        auto mitte = [](const tV2& p, const tV2& q) { return tV2{(p.x + q.x) / 2, (p.y + q.y) / 2}; };
        EXPECT_TRUE(bild.Schwarz(a, mitte(e[0], e[1]))) << f.was << ": a face edge";
        EXPECT_TRUE(bild.Schwarz(a, mitte(e[2], e[3]))) << f.was << ": the other face edge";
        EXPECT_EQ(bild.Schwarz(a, mitte(e[0], e[2])), !f.ohneKreuz) << f.was << ": the crossing";
        EXPECT_FALSE(bild.Schwarz(a, {2.0f, 0.06f})) << f.was << ": inside, off the cross";
    }
    // The line record's colour: a red hole draws no black.
    tRechteck t;
    tovpWandloch* l = WandlochEinfuegen(*t.liste, {2.0f, 0}, Loch(0.8f));
    ASSERT_NE(l, nullptr);
    FeldSSetzen(l->dieLinie, 8, 1.0f);
    tPlanbild bild;
    const tWeltAbbildung a{200, -200, 100 - 200 * 2.0f, 100};
    bild.OeffnungenMalen(*l->dieMauer, a);
    EXPECT_FALSE(bild.Schwarz(a, {(l->dieEcken[0].x + l->dieEcken[1].x) / 2, l->dieEcken[0].y}));
}

#undef OHNE_VERSCHNEIDER_UEBERSPRINGEN

}  // namespace wandloch_test
