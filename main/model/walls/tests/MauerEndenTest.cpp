// A wall's new property record and new ends: what is rebuilt, which events go out, when the
// openings move along, and the undo step that exchanges ends, thickness and type.
#include <gtest/gtest.h>

#include "MauerUndo.h"
#include "Raum.h"
#include "Testgeschoss.h"

namespace mauerenden_test {

std::vector<std::pair<float, float>> gVerschoben;
void OeffnungenVerschieben(tkvUrmauer&, float dx, float dy) { gVerschoben.emplace_back(dx, dy); }
std::vector<float> gDicken;
void DickeAendern(tkvUrmauer&, float dicke) { gDicken.push_back(dicke); }

// Installs the opening hooks of the test for its lifetime.
class tOeffnungsHaken {
public:
    tOeffnungsHaken() : vorher_(RaumDienste()) {
        tRaumDienste d = vorher_;
        d.OeffnungenVerschieben = &OeffnungenVerschieben;
        d.OeffnungenDickeAendern = &DickeAendern;
        RaumDiensteSetzen(d);
        gVerschoben.clear();
        gDicken.clear();
    }
    ~tOeffnungsHaken() { RaumDiensteSetzen(vorher_); }

private:
    tRaumDienste vorher_;
};

TEST(MauerEnden, NeueMPropsNurTypOderNeuAufgebaut) {
    tTestgeschoss t;
    tOeffnungsHaken haken;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    m->WaendeEinziehen();
    tMauerProps p = m->dieMProps;
    p.Typ = 4;
    t.geschoss.AnzahlEvents = 0;
    t.geschoss.EmpfangeneBits = 0;
    m->NeueMProps(p, false);   // same thickness: the type only
    EXPECT_EQ(m->dieMProps.Typ, 4);
    EXPECT_EQ(t.geschoss.AnzahlEvents, 1);
    EXPECT_EQ(t.geschoss.EmpfangeneBits, 0x80);
    EXPECT_TRUE(gDicken.empty());

    p.Dicke = 0.5f;
    p.Typ = 2;
    p.Muster = 99;   // ignored here
    t.geschoss.AnzahlEvents = 0;
    t.geschoss.EmpfangeneBits = 0;
    m->NeueMProps(p, false);
    EXPECT_FLOAT_EQ(m->DieDicke(), 0.5f);
    EXPECT_EQ(m->dieMProps.Typ, 2);
    EXPECT_NE(m->dieMProps.Muster, 99);
    EXPECT_FLOAT_EQ(m->dieRohecken[0].y, -0.25f);
    EXPECT_FLOAT_EQ(m->dieRohecken[2].y, 0.25f);
    EXPECT_FLOAT_EQ(m->dieWandseiten[0]->derStartpunkt.y, -0.25f) << "the faces follow";
    EXPECT_EQ(t.geschoss.AnzahlEvents, 2);
    EXPECT_EQ(t.geschoss.EmpfangeneBits, 0xA8 | 0x80);
    ASSERT_EQ(gDicken.size(), 1u);
    EXPECT_FLOAT_EQ(gDicken[0], 0.5f);
    delete m;
}

TEST(MauerEnden, OeffnungenZiehenErstUeberEinemZentimeterMit) {
    tTestgeschoss t;
    tOeffnungsHaken haken;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    m->WaendeEinziehen();
    struct {
        float dx, dy;
        bool mit;
    } const faelle[] = {{0.005f, 0.005f, false}, {0.02f, 0, true}, {0, -0.011f, true}};
    for (const auto& f : faelle) {
        gVerschoben.clear();
        const tV2 a{m->derAnfangspunkt.x + f.dx, m->derAnfangspunkt.y + f.dy};
        const tV2 e{m->derEndpunkt.x + f.dx, m->derEndpunkt.y + f.dy};
        m->AnNeueEndenAnpassenEX(a, e, f.dx, f.dy);
        EXPECT_FLOAT_EQ(m->derAnfangspunkt.x, a.x);
        EXPECT_FLOAT_EQ(m->dieRohecken[1].y, e.y - 0.12f);
        EXPECT_EQ(gVerschoben.size(), f.mit ? 1u : 0u) << f.dx << ", " << f.dy;
    }
    gVerschoben.clear();
    m->AnNeueEndenAnpassenEXEX({0, 0}, {5, 0});
    EXPECT_FLOAT_EQ(m->dieLaenge, 5.0f);
    EXPECT_TRUE(gVerschoben.empty());
    delete m;
}

TEST(MauerEnden, UndoTauschtEndenDickeUndTyp) {
    tTestgeschoss t;
    tOeffnungsHaken haken;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    t.liste->MLMauerEinfuegenCB(m);
    m->AnNeueEndenAnpassenMitUNDO({1, 1}, {5, 1}, false);
    m->dieMProps.Dicke = 0.3f;   // the step restores the thickness it found
    gVerschoben.clear();
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_FLOAT_EQ(m->derAnfangspunkt.x, 0);
    EXPECT_FLOAT_EQ(m->derEndpunkt.y, 0);
    EXPECT_FLOAT_EQ(m->DieDicke(), 0.24f);
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_FLOAT_EQ(m->derAnfangspunkt.x, 1);
    EXPECT_FLOAT_EQ(m->derEndpunkt.y, 1);
    EXPECT_FLOAT_EQ(m->DieDicke(), 0.3f);
    EXPECT_TRUE(gVerschoben.empty()) << "no offset given: the openings stay";

    m->AnNeueEndenAnpassenEXMitUNDO({2, 1}, {6, 1}, false, 1, 0);
    gVerschoben.clear();
    ASSERT_TRUE(UndoAusfuehren(1));
    ASSERT_TRUE(RedoAusfuehren(1));
    ASSERT_EQ(gVerschoben.size(), 2u);
    EXPECT_FLOAT_EQ(gVerschoben[0].first, -1) << "undo moves them back";
    EXPECT_FLOAT_EQ(gVerschoben[1].first, 1) << "redo forth again";
}

}  // namespace mauerenden_test
