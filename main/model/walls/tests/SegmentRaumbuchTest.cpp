// A segment's room-book line: the formula text of a decomposed face, the face's length, area and
// formula, the unit the room book switches to, and the record handed to the automation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Einheiten.h"
#include "Kontur.h"
#include "PolyArea.h"
#include "Raumbuchflaeche.h"
#include "Segment.h"
#include "Testgeschoss.h"
#include "Wand.h"

namespace segmentraumbuch_test {

std::string gText;
int32_t TextAblegen(const char* text) {
    gText = text;
    return 77;
}

// A room-book area whose pieces the test lays out itself.
struct tTeile {
    std::vector<RBAreaElement> elemente;
    RBPolyArea liste{};
    tRBFlaeche flaeche;
    explicit tTeile(std::vector<RBAreaElement> e) : elemente(std::move(e)) {
        liste.count = static_cast<int>(elemente.size());
        liste.elements = elemente.data();
        flaeche.Teile = &liste;
        flaeche.Zerlegt = true;
    }
    ~tTeile() { flaeche.Teile = nullptr; }
};

RBAreaElement Teil(double a, double b, int art, int vorzeichen) {
    RBAreaElement e{};
    e.a = a, e.b = b, e.kind = art, e.sign = vorzeichen;
    return e;
}

std::string Formeltext(const tRBFlaeche* f) {
    char puffer[512];
    return RBFlaechenFormelText(puffer, sizeof puffer, f, "%.2f", 1, 8);
}

TEST(RBFlaechenFormelText, TermsSignsAndDroppedPieces) {
    struct tFall {
        const char* name;
        std::vector<RBAreaElement> teile;
        const char* text;
    };
    const tFall faelle[] = {
        {"rectangle", {Teil(4, 2.5, kRBRectangle, 1)}, "4.00\xD7" "2.50"},
        {"gable", {Teil(4, 2.5, kRBRectangle, 1), Teil(2, 1, kRBRightTriangle, 1)},
         "4.00\xD7" "2.50 + \xBD\xD7" "2.00\xD7" "1.00"},
        {"first subtracted", {Teil(1, 1, kRBRectangle, -1), Teil(4, 2, kRBRectangle, 1)},
         " - 1.00\xD7" "1.00 + 4.00\xD7" "2.00"},
        {"zero side dropped with its sign", {Teil(4, 2, kRBRectangle, 1), Teil(0.001, 3, kRBRectangle, -1)},
         "4.00\xD7" "2.00"},
        {"all dropped", {Teil(0.001, 3, kRBRectangle, 1)}, "0.00"},
        {"odd vertex count", {Teil(1, 1, 5, 1)}, "[Fehler: lVertices = 5]"},
    };
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.name);
        tTeile t(f.teile);
        EXPECT_EQ(Formeltext(&t.flaeche), f.text);
    }
}

TEST(RBFlaechenFormelText, MissingOrUndecomposedAreas) {
    EXPECT_EQ(Formeltext(nullptr), "!!Fehler Formelgenerierung!!");
    tRBFlaeche komplex;
    komplex.Flaeche = 3;
    EXPECT_EQ(Formeltext(&komplex), "3.00 [Formel zu komplex]");
    komplex.Flaeche = 0.001f;
    EXPECT_EQ(Formeltext(&komplex), "");
}

struct SegmentRaumbuch : ::testing::Test {
    tTestgeschoss t{3};
    tkvUrmauer* m = nullptr;
    uint8_t alteAnzeige = Anzeigeeinheit;
    void SetUp() override {
        if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
        gText.clear();
        m = t.Wand(0, 0, 4, 0);
        ASSERT_TRUE(t.liste->AddOneWall(m));
    }
    void TearDown() override {
        Anzeigeeinheit = alteAnzeige;
        RBLaengeneinheitSetzen(8);
    }
    tkvSegment* Segment(int32_t seite) { return m->dieWandseiten[seite]->Segment(0); }
};

// A 4 m face on levels 0 and 2.5: length 4, area 10, the product as its formula.
TEST_F(SegmentRaumbuch, PlainFaceIsLengthTimesHeight) {
    tkvSegment* s = Segment(0);
    tRBWandSatz satz;
    s->RB_Wand(satz, nullptr, TextAblegen);
    EXPECT_NEAR(satz.Laenge, s->Laenge(), 1e-5);
    EXPECT_NEAR(satz.Flaeche, s->Laenge() * 2.5f, 1e-4);
    EXPECT_EQ(satz.Text, 77);
    EXPECT_NE(gText.find("\xD7"), std::string::npos);
    EXPECT_NE(gText.find("2.5"), std::string::npos);
    EXPECT_EQ(satz.Segment, s->EID.id);
    EXPECT_EQ(RBLaengeneinheit(), 2);
}

TEST_F(SegmentRaumbuch, WithoutAFormatTheRoomBookTakesTheDisplayUnitsAreaUnit) {
    struct tFall {
        uint8_t anzeige, raumbuch;
    };
    const tFall faelle[] = {{0, 2}, {1, 2}, {2, 2}, {3, 5}, {5, 5}, {4, 4}};
    for (const tFall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.anzeige));
        Anzeigeeinheit = f.anzeige;
        tRBWandSatz satz;
        Segment(0)->RB_Wand(satz, nullptr, TextAblegen);
        EXPECT_EQ(RBLaengeneinheit(), f.raumbuch);
    }
    // In feet the length is counted in feet and the area in square feet.
    Anzeigeeinheit = 3;
    tRBWandSatz satz;
    tkvSegment* s = Segment(0);
    s->RB_Wand(satz, nullptr, TextAblegen);
    EXPECT_NEAR(satz.Laenge, s->Laenge() / 0.3048f, 1e-3);
    EXPECT_NEAR(satz.Flaeche, s->Laenge() * 2.5f / (0.3048f * 0.3048f), 1e-2);
    // A given format leaves the unit alone.
    RBLaengeneinheitSetzen(8);
    s->RB_Wand(satz, "%.3f", TextAblegen);
    EXPECT_EQ(RBLaengeneinheit(), 8);
}

// Under a sloped roof the face is a rectangle and a triangle; a new clip profile is decomposed
// anew, and a face clipped away has area 0.
TEST_F(SegmentRaumbuch, ClippedFacesAreDecomposedAgainWhenTheClipChanges) {
    tkvSegment* s = Segment(0);
    s->dieClipDaten = new tClipObjekt;
    s->dieClipDaten->Art = 2;
    s->dieClipDaten->Lambdas = {0, 1};
    s->dieClipDaten->Hoehen = {2.5f, 1.5f};
    const float l = s->Laenge();
    EXPECT_NEAR(s->RBFlaeche(), l * 1.5f + 0.5f * l * 1.0f, 1e-3);
    const tRBFlaeche* erste = s->RBZerlegung();
    ASSERT_NE(erste, nullptr);
    EXPECT_EQ(s->RBZerlegung(), erste);   // kept while the clip stays
    s->dieClipDaten->Hoehen = {2.5f, 0.5f};
    EXPECT_NEAR(s->RBFlaeche(), l * 0.5f + 0.5f * l * 2.0f, 1e-3);
    tRBWandSatz satz;
    s->RB_Wand(satz, "%.2f", TextAblegen);
    EXPECT_NE(gText.find("\xBD\xD7"), std::string::npos);
    s->dieClipDaten->Art = 0;
    EXPECT_EQ(s->RBFlaeche(), 0);
    EXPECT_EQ(s->RBZerlegung(), nullptr);
    EXPECT_TRUE(s->AllocV2Array().empty());
}

TEST_F(SegmentRaumbuch, AutomationRecordCarriesIdsAndOpeningCounts) {
    tkvSegment* s = Segment(0);
    s->dieFTWLs__.Einfuegen({0.5f, 1.5f, 0.8f, 2.0f, 0.24f, 0});
    s->dieFTWLs__.Einfuegen({2.0f, 3.0f, 0.0f, 2.0f, 0.24f, 1});
    s->dieFTWLs__.Einfuegen({3.2f, 3.5f, 0.5f, 1.0f, 0.24f, 2});
    tSegmentOCXDaten d;
    s->OCXData(d, TextAblegen);
    EXPECT_EQ(d.Mauer, m->EID.id);
    EXPECT_EQ(d.Seite, 0);
    ASSERT_NE(s->dieKontur(), nullptr);
    EXPECT_EQ(d.Kontur, s->dieKontur()->EID.id);
    EXPECT_EQ(d.Clipart, 1);
    EXPECT_EQ(d.ClipTabelle, 0);
    EXPECT_NEAR(d.Laenge, s->Laenge(), 1e-4);
    EXPECT_EQ(d.Fenster, 1);
    EXPECT_EQ(d.Tueren, 1);
    EXPECT_EQ(d.Loecher, 1);
    EXPECT_EQ(d.Virtuell, 0);
    EXPECT_NEAR(d.Start.x, s->gp(0).x, 1e-6);
    EXPECT_NEAR(d.Ende.y, s->gp(1).y, 1e-6);
}

}  // namespace segmentraumbuch_test
