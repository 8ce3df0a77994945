// 2D elements: the property record, geometry of each kind, the building's block with every kind,
// short, long and damaged images, and undo of insertions, moves and outline replacements.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Elemente2D.h"
#include "Geschoss.h"
#include "Meldungen.h"
#include "Undo.h"

namespace elemente2d_test {

class tUmgebung : public ::testing::Environment {
public:
    void SetUp() override { MeldungenUnterdruecken(); }
    void TearDown() override { MeldungenZulassen(); }
};
const auto* gUmgebung = ::testing::AddGlobalTestEnvironment(new tUmgebung);

// A building with one storey of the given id; its 2D elements are freed with it.
struct tBau {
    explicit tBau(int32_t id = 0) : geschoss(&gebaeude, SturzhoehenVorgabe(), 0.0f, tGRec{}, id, 3) {
        gebaeude.dieGeschosse.Insert(&geschoss);
        UndoschritteFreigeben();
    }
    ~tBau() {
        UndoschritteFreigeben();
        Elemente2DFreigeben(&geschoss);
    }
    tElement2DSammlung& Elemente() { return Elemente2DVon(&geschoss); }
    tovpGebaeude gebaeude{"", 0.0f, 0, 3};
    tkvEinGeschoss geschoss;
};

tSimples2DPolygon* Umriss(std::initializer_list<tV2> punkte) {
    std::vector<tV2> p(punkte);
    return tSimples2DPolygon::CreateAusPunkten(p.data(), static_cast<int32_t>(p.size()) - 1, 0, 1);
}

TEST(Element2DEigenschaften, FelderAnIhrenStellen) {
    tElement2DEigenschaften e;
    e.Werkzeugmarke = 2;
    e.Stil = 6;
    e.Dicke = 0.35f;
    e.Farbe[2] = 1;
    e.Style = 2;
    e.HatchStyle = 4;
    e.FillColor = 0x00112233;
    e.HatchID[15] = 9;
    e.Transparenz = 128;
    e.Fuellmuster = 7;
    uint8_t b[Element2DEigenschaftenGroesse];
    Element2DEigenschaftenSchreiben(e, b);
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(FeldL(b, 1), 6);
    EXPECT_FLOAT_EQ(FeldS(b, 5), 0.35f);
    EXPECT_FLOAT_EQ(FeldS(b, 17), 1.0f);
    EXPECT_EQ(b[21], 2);
    EXPECT_EQ(FeldL(b, 22), 4);
    EXPECT_EQ(FeldL(b, 26), 0x00112233);
    EXPECT_EQ(b[51], 9);
    EXPECT_EQ(FeldL(b, 52), 128);
    EXPECT_FLOAT_EQ(FeldS(b, 56), 1.0f);   // pattern colour white by default
    EXPECT_EQ(FeldL(b, 68), 7);
    tElement2DEigenschaften r;
    Element2DEigenschaftenLesen(b, r);
    EXPECT_EQ(r.Stil, 6);
    EXPECT_EQ(r.Transparenz, 128);
    EXPECT_EQ(r.HatchID[15], 9);
}

TEST(t2DLinie, WaagerechteLinieBekommtEinenZehntelHohenRahmen) {
    tBau b;
    t2DLinie l(&b.geschoss, {0, 1}, {4, 1}, {});
    EXPECT_NEAR(l.dieEcken[0].y, 0.95f, 1e-6);
    EXPECT_NEAR(l.dieEcken[2].y, 1.05f, 1e-6);
    EXPECT_FLOAT_EQ(l.dieEcken[0].x, 0.0f);
    t2DLinie punkt(&b.geschoss, {2, 2}, {2, 2}, {});
    EXPECT_NEAR(punkt.dieEcken[2].x - punkt.dieEcken[0].x, 0.1f, 1e-6);
    tV2 m;
    l.DiePosition(m);
    EXPECT_FLOAT_EQ(m.x, 2.0f);
}

TEST(t2DBogen, WinkelNachDerGdiRegel) {
    tBau b;
    struct Fall {
        const char* name;
        tV2 start, ende;
        float start_, ende_, sweep;
    };
    const float pi = 3.14159265f;
    const Fall faelle[] = {
        {"quarter from east to north", {1, 0}, {0, 1}, 0, -pi / 2, pi / 2},
        {"three quarters from north to east", {0, 1}, {1, 0}, 3 * pi / 2, -3 * pi / 2, 3 * pi / 2},
        {"full turn", {1, 0}, {2, 0}, 0, 0, 2 * pi},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        t2DBogen a(&b.geschoss, Element2DKreisBogen, {-1, 1}, {1, -1}, f.start, f.ende, {});
        EXPECT_NEAR(a.startWinkel, f.start_, 1e-5);
        EXPECT_NEAR(a.endWinkel, f.ende_, 1e-5);
        EXPECT_NEAR(a.Bogenwinkel(), f.sweep, 1e-5);
        const std::vector<tV2> p = a.Bogenpunkte();
        EXPECT_NEAR(V2Abstand(p.front(), {0, 0}), 1.0f, 1e-5);
    }
}

TEST(Elemente2DBlock, JedeArtKommtZurueck) {
    tBau a(4);
    tElement2DEigenschaften e;
    e.Stil = 3;
    e.Style = 1;
    e.FillColor = 0x00FF0000;
    Element2DEinfuegen(new t2DLinie(&a.geschoss, {0, 0}, {3, 4}, e), false);
    Element2DEinfuegen(new t2DPoly(&a.geschoss, Element2DPoly, Umriss({{0, 0}, {2, 0}, {1, 2}}), e), false);
    Element2DEinfuegen(new t2DPoly(&a.geschoss, Element2DRechteckGedreht, Umriss({{0, 0}, {1, 1}, {0, 2}, {-1, 1}}), e),
                       false);
    Element2DEinfuegen(new t2DPoly(&a.geschoss, Element2DPolyLinie, Umriss({{0, 0}, {5, 0}, {5, 5}}), e), false);
    auto* ellipse = new t2DEllipse(&a.geschoss, Element2DEllipse, {1, 1}, {-1, 0}, {3, 2}, e);
    ellipse->Drehung = 0.25f;
    Element2DEinfuegen(ellipse, false);
    Element2DEinfuegen(new t2DBogen(&a.geschoss, Element2DKreisBogen, {-2, 2}, {2, -2}, {2, 0}, {0, 2}, e), false);
    a.Elemente().ElementNr(0)->Hintergrund = true;

    std::vector<uint8_t> block;
    ASSERT_TRUE(Elemente2DBlockSchreiben(&a.gebaeude, block));
    EXPECT_EQ(FeldL(block.data(), 8), 6);
    EXPECT_EQ(FeldL(block.data(), 12 + 8), 4);     // the storey id
    EXPECT_EQ(block[12 + 12], Element2DLinie);    // the kind
    EXPECT_EQ(FeldL(block.data(), 12 + 87), 29);  // the line's own block

    tBau b(4);
    std::string fehler;
    ASSERT_TRUE(Elemente2DBlockLesen(&b.gebaeude, block, fehler)) << fehler;
    tElement2DSammlung& s = b.Elemente();
    ASSERT_EQ(s.Count, 6);
    auto* linie = dynamic_cast<t2DLinie*>(s.ElementNr(0));
    ASSERT_NE(linie, nullptr);
    EXPECT_FLOAT_EQ(linie->P2.y, 4.0f);
    EXPECT_TRUE(linie->Hintergrund);
    EXPECT_EQ(linie->Eigenschaften.Stil, 3);
    EXPECT_EQ(linie->Eigenschaften.FillColor, 0x00FF0000u);
    EXPECT_EQ(linie->meineSammlung, &s);
    auto* poly = dynamic_cast<t2DPoly*>(s.ElementNr(1));
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->dasPoly->Anzahl, 3);
    EXPECT_EQ(s.ElementNr(2)->Elementtyp, Element2DRechteck);   // a turned rectangle reads back plain
    EXPECT_EQ(s.ElementNr(3)->Elementtyp, Element2DPolyLinie);
    auto* el = dynamic_cast<t2DEllipse*>(s.ElementNr(4));
    ASSERT_NE(el, nullptr);
    EXPECT_FLOAT_EQ(el->RadiusX, 2.0f);
    EXPECT_FLOAT_EQ(el->RadiusY, 1.0f);
    EXPECT_FLOAT_EQ(el->Drehung, 0.25f);
    auto* bogen = dynamic_cast<t2DBogen*>(s.ElementNr(5));
    ASSERT_NE(bogen, nullptr);
    EXPECT_NEAR(bogen->Bogenwinkel(), 3.14159265f / 2, 1e-5);

    // Cut short: refused; the elements read so far stay (they are whole).
    tBau c(4);
    std::vector<uint8_t> kurz(block.begin(), block.end() - 10);
    EXPECT_FALSE(Elemente2DBlockLesen(&c.gebaeude, kurz, fehler));
    // A storey the building does not have: refused.
    tBau d(7);
    EXPECT_FALSE(Elemente2DBlockLesen(&d.gebaeude, block, fehler));
    EXPECT_EQ(Elemente2DVorhanden(&d.geschoss) ? d.Elemente().Count : 0, 0);
}

TEST(Elemente2DBlock, KurzeLangeUndUnbekannteAbbilder) {
    tBau a;
    Element2DEinfuegen(new t2DLinie(&a.geschoss, {0, 0}, {1, 0}, {}), false);
    a.Elemente().ElementNr(0)->Hintergrund = true;
    std::vector<uint8_t> block;
    ASSERT_TRUE(Elemente2DBlockSchreiben(&a.gebaeude, block));
    // The line block stored with 28 bytes: the background flag reads clear.
    {
        std::vector<uint8_t> b = block;
        FeldLSetzen(b.data(), 12 + 87, 28);
        b.resize(b.size() - 1);
        tBau z;
        std::string fehler;
        ASSERT_TRUE(Elemente2DBlockLesen(&z.gebaeude, b, fehler)) << fehler;
        auto* l = dynamic_cast<t2DLinie*>(z.Elemente().ElementNr(0));
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(l->Hintergrund);
        EXPECT_FLOAT_EQ(l->P2.x, 1.0f);
    }
    // Stored with 40 bytes: its first 29 count, the next element starts behind all 40.
    {
        std::vector<uint8_t> b(block.begin(), block.end());
        FeldLSetzen(b.data(), 12 + 87, 40);
        b.insert(b.end(), 11, 0xEE);
        std::vector<uint8_t> zweite(block.begin() + 12, block.end());
        b.insert(b.end(), zweite.begin(), zweite.end());
        FeldLSetzen(b.data(), 8, 2);
        tBau z;
        std::string fehler;
        ASSERT_TRUE(Elemente2DBlockLesen(&z.gebaeude, b, fehler)) << fehler;
        EXPECT_EQ(z.Elemente().Count, 2);
    }
    // An element of an unknown kind ends the block; what came before is kept, the block is good.
    {
        std::vector<uint8_t> b = block;
        std::vector<uint8_t> fremd(block.begin() + 12, block.end());
        fremd[12] = 10;
        b.insert(b.end(), fremd.begin(), fremd.end());
        b.insert(b.end(), block.begin() + 12, block.end());
        FeldLSetzen(b.data(), 8, 3);
        tBau z;
        std::string fehler;
        EXPECT_TRUE(Elemente2DBlockLesen(&z.gebaeude, b, fehler));
        EXPECT_EQ(z.Elemente().Count, 1);
    }
    // A newer version: refused whole.
    {
        std::vector<uint8_t> b = block;
        FeldLSetzen(b.data(), 4, 1);
        tBau z;
        std::string fehler;
        EXPECT_FALSE(Elemente2DBlockLesen(&z.gebaeude, b, fehler));
        EXPECT_FALSE(Elemente2DVorhanden(&z.geschoss) && z.Elemente().Count > 0);
    }
}

TEST(Elemente2DUndo, EinfuegenVerschiebenUndUmrissErsetzen) {
    tBau b;
    auto* p = new t2DPoly(&b.geschoss, Element2DPolyLinie, Umriss({{0, 0}, {4, 0}, {4, 3}}), {});
    Element2DEinfuegen(p, true);
    ASSERT_EQ(b.Elemente().Count, 1);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(b.Elemente().Count, 0);
    ASSERT_TRUE(RedoAusfuehren(1));
    ASSERT_EQ(b.Elemente().Count, 1);

    p->VerschiebeUm({1, 1}, true);
    EXPECT_FLOAT_EQ(p->dasPoly->PunkteFeld[0].x, 1.0f);
    EXPECT_FLOAT_EQ(p->dieEcken[0].y, 1.0f);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_FLOAT_EQ(p->dasPoly->PunkteFeld[0].x, 0.0f);

    // An edited polyline: the new outline replaces the old one as one step, undone whole.
    std::unique_ptr<tSimples2DPolygon> neu(Umriss({{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
    p->neuesPolygonMitUNDO(neu.get());
    EXPECT_EQ(p->dasPoly->Anzahl, 4);
    EXPECT_EQ(p->Elementtyp, Element2DPolyLinie);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(p->dasPoly->Anzahl, 3);
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(p->dasPoly->Anzahl, 4);
    EXPECT_TRUE(p->polyPunkteLoeschbar());
    t2DPoly dreieck(&b.geschoss, Element2DPoly, Umriss({{0, 0}, {1, 0}, {0, 1}}), {});
    EXPECT_FALSE(dreieck.polyPunkteLoeschbar());
}

TEST(t2DEllipse, DrehenUmDenEigenenMittelpunkt) {
    tBau b;
    t2DEllipse k(&b.geschoss, {0, 0}, 1, 1, {});
    EXPECT_FLOAT_EQ(k.LinksOben.x, -1.0f);
    EXPECT_FLOAT_EQ(k.LinksOben.y, 1.0f);
    EXPECT_FLOAT_EQ(k.dieEcken[0].x, -1.0f);
    EXPECT_FLOAT_EQ(k.dieEcken[0].y, -1.0f);
    k.RotiereRelativ({0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(k.Mittelpunkt.x, 0.0f);
    EXPECT_FLOAT_EQ(k.Drehung, -0.5f);
}

}  // namespace elemente2d_test
