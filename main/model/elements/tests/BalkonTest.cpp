// Balconies: the parapet band and its two contours, areas and the parapet face, the memory
// image (current and older), insertion, edit and deletion with undo, and a balcony saved into
// the project file and opened again.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "Balkon.h"
#include "Geschoss.h"
#include "OvUtil.h"
#include "ElementProjektdatei.h"
#include "Stuetze.h"
#include "Testgeschoss.h"
#include "Undo.h"

namespace balkon_test {

// The railing library reports through the utility library (the absent dialog library once):
// into a log in the temp folder, not a box that would hold the test.
class tUmgebung : public ::testing::Environment {
public:
    void SetUp() override {
        char temp[MAX_PATH];
        ::GetTempPathA(MAX_PATH, temp);
        OvUtil_SetWriteToLogfile(1, (std::string(temp) + "elements_tests_ovutil.log").c_str(), 0);
    }
    void TearDown() override { OvUtil_SetWriteToLogfile(0, nullptr, 0); }
};
const auto* gUmgebung = ::testing::AddGlobalTestEnvironment(new tUmgebung);

struct tBalkonGeschoss : tTestgeschoss {
    tBalkonGeschoss() { Leeren(); }
    ~tBalkonGeschoss() { Leeren(); }
    static void Leeren() {
        UndoschritteFreigeben();
        AlleBalkone().FreeAll();
        AlleStuetzen().FreeAll();
        BalkonStandardDaten() = BalkonDaten{};
        BalkonStandardLinie() = tLiniendaten{};
    }
};

tSimples2DPolygon* Rechteck(float w, float h, float x = 0, float y = 0) {
    const tV2 p[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    return tSimples2DPolygon::CreateAusPunkten(p, 3, 0, PS_SOLID);
}

std::unique_ptr<tBalkonImpl> Balkon(tBalkonGeschoss& t, const BalkonDaten& d) {
    return std::unique_ptr<tBalkonImpl>(
        static_cast<tBalkonImpl*>(tBalkonInterface::AusPolygon(d, Rechteck(4, 3), &t.geschoss, tLiniendaten{})));
}

std::vector<uint8_t> Bild(tBalkonImpl& b) {
    std::vector<uint8_t> v(static_cast<size_t>(b.nBytesZumSpeichern()));
    tSpeicherCursor c = tSpeicherCursor::Schreiben(v.data(), v.size());
    EXPECT_TRUE(b.inSpeicherSchreiben(c));
    EXPECT_EQ(c.Pos, v.size());
    return v;
}

tBalkonImpl* Lesen(const std::vector<uint8_t>& v, tBalkonGeschoss& t, std::string& fehler) {
    tSpeicherCursor c = tSpeicherCursor::Lesen(v.data(), v.size());
    return static_cast<tBalkonImpl*>(tBalkonInterface::AusSpeicherEX(c, nullptr, &t.gebaeude, fehler));
}

TEST(Balkon, BruestungsbandUndKonturen) {
    tBalkonGeschoss t;
    struct Fall {
        const char* name;
        uint8_t lage;
        int32_t ohneKante;   // -1: every edge carries the parapet; 99: none does
        tV2 innen0, innen2;  // points 0 and 2 of the near contour
        tV2 aussen0;         // point 0 of the far contour
        float flaeche;
    } faelle[] = {
        {"right of the edges", 0, -1, {0, 0}, {4, 3}, {-0.2f, -0.2f}, 12},
        {"centred", 1, -1, {0.1f, 0.1f}, {3.9f, 2.9f}, {-0.1f, -0.1f}, 3.8f * 2.8f},
        {"left of the edges", 2, -1, {0.2f, 0.2f}, {3.8f, 2.8f}, {0, 0}, 3.6f * 2.6f},
        {"left, the fourth edge open", 2, 3, {0, 0.2f}, {3.8f, 2.8f}, {0, 0}, 3.8f * 2.6f},
        {"no parapet", 2, 99, {0, 0}, {4, 3}, {0, 0}, 12},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        BalkonDaten d;
        d.BruestungDicke = 0.2f;
        d.Lage = f.lage;
        if (f.ohneKante == 99) std::memset(d.Kanten, 0, sizeof d.Kanten);
        else if (f.ohneKante >= 0) d.SetzeKante(f.ohneKante, false);
        auto b = Balkon(t, d);
        ASSERT_NE(b, nullptr);
        const std::vector<tV2>* innen = b->Kontur(1);
        const std::vector<tV2>* aussen = b->Kontur(0);
        ASSERT_NE(innen, nullptr);
        ASSERT_NE(aussen, nullptr);
        ASSERT_EQ(innen->size(), 4u);
        EXPECT_NEAR((*innen)[0].x, f.innen0.x, 1e-5);
        EXPECT_NEAR((*innen)[0].y, f.innen0.y, 1e-5);
        EXPECT_NEAR((*innen)[2].x, f.innen2.x, 1e-5);
        EXPECT_NEAR((*innen)[2].y, f.innen2.y, 1e-5);
        EXPECT_NEAR((*aussen)[0].x, f.aussen0.x, 1e-5);
        EXPECT_NEAR((*aussen)[0].y, f.aussen0.y, 1e-5);
        EXPECT_NEAR(b->HoleFlaeche(), f.flaeche, 1e-4);
    }
}

TEST(Balkon, FlaechenfaktorUndBruestungsflaeche) {
    tBalkonGeschoss t;
    BalkonDaten d;
    d.BruestungDicke = 0.2f;
    auto b = Balkon(t, d);
    ASSERT_NE(b, nullptr);
    const float faktoren[4] = {1.0f, 0.5f, 0.0f, 0.25f};
    for (uint8_t art = 0; art < 4; ++art) {
        b->dieFlaechendaten.Flaechenart = art;
        b->BeschriftungUpdate();
        EXPECT_FLOAT_EQ(b->IIBVFlaeche(), faktoren[art] * b->HoleFlaeche()) << int(art);
    }
    // Height 1.5 less the slab's 0.15 along the near contour's 3.6 + 2.6 + 3.6 + 2.6 metres.
    EXPECT_NEAR(b->Wandflaeche(), 1.35f * 12.4f, 1e-3);
    EXPECT_NEAR(b->Umfang(), 12.4f, 1e-4);
    // Three corners allow no point deletion; four do.
    EXPECT_TRUE(b->polyPunkteLoeschbar());
    const tV2 drei[3] = {{0, 0}, {3, 0}, {0, 3}};
    b->neuesPolygon(tSimples2DPolygon::CreateAusPunkten(drei, 2, 0, PS_SOLID));
    EXPECT_FALSE(b->polyPunkteLoeschbar());
}

TEST(Balkon, NettoflaechenOhnePutzUndStuetzen) {
    tBalkonGeschoss t;
    BalkonDaten d;
    d.BruestungDicke = 0.2f;
    auto b = Balkon(t, d);
    ASSERT_NE(b, nullptr);
    b->dieFlaechendaten.PutzDicke = 0.015f;
    tovStuetze* innen = AlleStuetzen().NeueStuetze(&t.geschoss, {2, 1.5f}, 0);
    ASSERT_NE(AlleStuetzen().NeueStuetze(&t.geschoss, {10, 10}, 0), nullptr);   // outside: not counted
    ASSERT_NE(innen, nullptr);
    const tGebautesDaten& s = innen->Daten();
    float stuetze = std::fabs(s.Breite - s.Dicke) < 0.001f ? s.Breite * s.Breite : s.Breite * s.Dicke;
    if (s.Typ == 0) stuetze *= 3.14159265f / 4;
    EXPECT_NEAR(b->Stuetzenflaeche(), stuetze, 1e-5);
    const float putz = 12.4f * 0.015f;
    EXPECT_NEAR(b->NettoFlaeche(), 3.6f * 2.6f - putz - stuetze, 1e-4);
    // A function area weighs nothing: its weighted net area is minus the deductions.
    b->dieFlaechendaten.Flaechenart = 2;
    b->BeschriftungUpdate();
    EXPECT_NEAR(b->GewichteteNettoFlaeche(), -putz - stuetze, 1e-4);
}

TEST(Balkon, BildHinUndZurueck) {
    tBalkonGeschoss t;
    BalkonDaten d;
    d.Niveau = -0.05f;
    d.GelaenderWahl = 2;
    d.SetzeKante(1, false);
    auto b = Balkon(t, d);
    ASSERT_NE(b, nullptr);
    b->derName = "Loggia";
    b->dieFlaechendaten.Putz = "Kalkputz";
    b->dieFlaechendaten.Nutzung1 = "Freifl\xE4" "che";
    b->dieWohneinheit = "WE 1";
    b->derRaumtyp = "Balkon S\xFC" "d";
    b->dieGelaenderTexturen[2] = "Holz.bmp";
    b->dasNamenlabel.Anker = {1.5f, 2.5f};
    b->SetzePositionsbezeichnung("B1");
    const std::vector<uint8_t> v = Bild(*b);
    EXPECT_EQ(FeldL(v.data(), 0), 1035);
    EXPECT_EQ(FeldL(v.data(), 4), static_cast<int32_t>(v.size()));
    EXPECT_EQ(FeldL(v.data(), 471), 1) << "no second plaster: one zero byte";
    EXPECT_GT(FeldL(v.data(), 491), 0) << "the railing record";

    std::string fehler;
    std::unique_ptr<tBalkonImpl> q(Lesen(v, t, fehler));
    ASSERT_NE(q, nullptr) << fehler;
    EXPECT_EQ(q->derName, "Loggia");
    EXPECT_EQ(q->dieFlaechendaten.Putz, "Kalkputz");
    EXPECT_EQ(q->dieWohneinheit, "WE 1");
    EXPECT_EQ(q->derRaumtyp, "Balkon S\xFC" "d");
    EXPECT_EQ(q->dieGelaenderTexturen[2], "Holz.bmp");
    EXPECT_EQ(q->dieDaten.GelaenderWahl, 2);
    EXPECT_FALSE(q->dieDaten.KanteAn(1));
    EXPECT_STREQ(q->diePositionsbezeichnung(), "B1");
    EXPECT_NE(q->dasGelaender, nullptr);
    EXPECT_NE(q->dasGelaender, b->dasGelaender);
    EXPECT_EQ(Bild(*q), v) << "a balcony read back writes the same bytes";
}

TEST(Balkon, AeltereUndBeschaedigteBilder) {
    tBalkonGeschoss t;
    BalkonStandardLinie().Linientyp = 4;
    BalkonDaten d;
    d.GelaenderWahl = 2;
    auto b = Balkon(t, d);
    ASSERT_NE(b, nullptr);
    b->dieFlaechendaten.Flaechenart = 0;
    b->dieFlaechendaten.DINBereich = 1;
    const std::vector<uint8_t> v = Bild(*b);
    const int32_t umriss = FeldL(v.data(), 8);
    // A 423-byte head followed by the outline only.
    std::vector<uint8_t> alt(v.begin(), v.begin() + 423);
    alt.insert(alt.end(), v.begin() + 1035, v.begin() + 1035 + umriss);
    FeldLSetzen(alt.data(), 0, 423);
    FeldLSetzen(alt.data(), 4, static_cast<int32_t>(alt.size()));
    std::string fehler;
    std::unique_ptr<tBalkonImpl> q(Lesen(alt, t, fehler));
    ASSERT_NE(q, nullptr) << fehler;
    EXPECT_EQ(q->dieFlaechendaten.DINBereich, 3);
    EXPECT_EQ(q->dieFlaechendaten.Flaechenart, 1);
    EXPECT_EQ(q->dieLinie.Linientyp, 4) << "the standard line";
    EXPECT_EQ(q->dieDaten.GelaenderWahl, 3) << "the catalogue numbered from 0 before";
    EXPECT_NE(q->dasGelaender, nullptr) << "a copy of the standard railing";

    std::vector<uint8_t> kurz = alt;
    FeldLSetzen(kurz.data(), 0, 422);
    EXPECT_EQ(Lesen(kurz, t, fehler), nullptr);
    std::vector<uint8_t> fremd = v;
    FeldLSetzen(fremd.data(), 16, 999);
    EXPECT_EQ(Lesen(fremd, t, fehler), nullptr);
    std::vector<uint8_t> gelaender = v;
    FeldLSetzen(gelaender.data(), 491, static_cast<int32_t>(v.size()));
    EXPECT_EQ(Lesen(gelaender, t, fehler), nullptr) << "a railing record beyond the image";
}

TEST(Balkon, EinfuegenBearbeitenLoeschenMitUndo) {
    tBalkonGeschoss t;
    tBalkonImpl* b = AlleBalkone().NeuerBalkon(&t.geschoss, Rechteck(4, 3));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->derName, "Balkon");
    EXPECT_EQ(b->AZFlags, 9);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(AlleBalkone().Count, 0);
    ASSERT_TRUE(RedoAusfuehren(1));
    ASSERT_EQ(AlleBalkone().Count, 1);

    BalkonDaten d = b->dieDaten;
    d.BruestungDicke = 0.5f;
    tLiniendaten l;
    l.Linientyp = 3;
    ASSERT_TRUE(b->Bearbeiten(d, l));
    EXPECT_FLOAT_EQ(b->dieDaten.BruestungDicke, 0.5f);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_FLOAT_EQ(b->dieDaten.BruestungDicke, BalkonDaten{}.BruestungDicke);
    EXPECT_EQ(b->dieLinie.Linientyp, tLiniendaten{}.Linientyp);
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(b->dieLinie.Linientyp, 3);
    EXPECT_NEAR(b->HoleFlaeche(), 3.0f * 2.0f, 1e-4) << "the area follows the thicker band";

    bool flag = false;
    ASSERT_TRUE(b->AllgemeinLoeschen(flag));
    EXPECT_EQ(AlleBalkone().Count, 0);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(AlleBalkone().Count, 1);
    EXPECT_EQ(AlleBalkone().NeuerBalkon(nullptr, Rechteck(1, 1)), nullptr);
}

using BalkonProjektdatei = tElementProjektdatei<&BalkoneAnmelden>;

TEST_F(BalkonProjektdatei, BalkonUeberlebtSpeichernUndOeffnen) {
    ASSERT_TRUE(NeuesProjekt());
    tBalkonImpl* b = AlleBalkone().NeuerBalkon(GebaeudeNr(0)->Geschoss(0), Rechteck(3, 2, 1, 1));
    ASSERT_NE(b, nullptr);
    b->derName = "Ost";
    const std::vector<uint8_t> vor = Bild(*b);
    ASSERT_TRUE(SpeichernUndSchliessen());
    EXPECT_EQ(AlleBalkone().Count, 0) << "the balconies go with the closed project";
    ASSERT_TRUE(Oeffnen());
    ASSERT_EQ(AlleBalkone().Count, 1);
    tBalkonImpl* q = AlleBalkone().BalkonNr(0);
    EXPECT_EQ(q->dasGeschoss(), GebaeudeNr(0)->Geschoss(0));
    EXPECT_EQ(q->derName, "Ost");
    EXPECT_EQ(Bild(*q), vor);
}

}  // namespace balkon_test
