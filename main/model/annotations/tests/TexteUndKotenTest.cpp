// Texts and height marks: lines and box of a text, quarter turns, the stored records and blocks,
// the level figure and the additional texts, insertion with undo.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Hoehenkoten.h"
#include "Testgeschoss.h"
#include "Textelement.h"
#include "Undo.h"

namespace texteundkoten_test {

// A storey whose texts and marks are freed with it; the collections start empty.
struct tTextGeschoss : tTestgeschoss {
    tTextGeschoss() { Leeren(); }
    ~tTextGeschoss() { Leeren(); }
    static void Leeren() {
        UndoschritteFreigeben();
        AlleGlobalenTexteFreigeben();
        AlleHoehenkotenFreigeben();
    }
};

tTextProps TrueType() {
    tTextProps p = TextVorgaben().Schrift;
    p.Schrift.lfOutPrecision = OUT_TT_PRECIS;
    return p;
}

TEST(Text, ZeilenUndLeererRahmen) {
    tTextGeschoss t;
    tkvText zwei(nullptr, TrueType(), {0, 0}, "A\r\n", &t.geschoss, false);
    EXPECT_EQ(zwei.dieZeilenzahl, 2);
    tkvText drei(nullptr, TrueType(), {0, 0}, "A\r\nBB\r\nC", &t.geschoss, false);
    EXPECT_EQ(drei.dieZeilenzahl, 3);
    EXPECT_GT(drei.dieBlockhoehe, zwei.dieBlockhoehe);

    // An empty text: one line, a box of max(10, lfHeight) font units plus the margin.
    tkvText leer(nullptr, TrueType(), {1, 2}, nullptr, &t.geschoss, false);
    EXPECT_EQ(leer.dieZeilenzahl, 1);
    EXPECT_EQ(leer.dieBlockbreite, 10);
    EXPECT_EQ(leer.dieBlockhoehe, 11);
    const float f = leer.Fonteinheit(true);
    EXPECT_FLOAT_EQ(leer.dieEcken[0].x, 1.0f);
    EXPECT_NEAR(leer.dieEcken[3].x - leer.dieEcken[0].x, 12 * f, 1e-5);
    EXPECT_NEAR(leer.dieEcken[0].y - leer.dieEcken[1].y, 13 * f, 1e-5);
}

TEST(Text, ViertelDrehungen) {
    tTextGeschoss t;
    tTextProps raster = TrueType();
    raster.Schrift.lfOutPrecision = OUT_DEFAULT_PRECIS;
    tkvText r(nullptr, raster, {0, 0}, "R", &t.geschoss, false);
    EXPECT_FALSE(r.Rotiere());   // raster fonts do not turn by quarters
    EXPECT_EQ(r.dieTextProps.Viertel, 0);
    r.derFreieWinkel = 0.5f;     // the free angle still turns it
    EXPECT_FLOAT_EQ(r.TextPhi(), 0.5f);

    tkvText tt(nullptr, TrueType(), {0, 0}, "T", &t.geschoss, false);
    ASSERT_TRUE(tt.Rotiere());
    EXPECT_EQ(tt.dieTextProps.Viertel, 1);
    // A turned box: its length runs along y.
    EXPECT_NEAR(tt.dieEcken[3].x, tt.dieEcken[0].x, 1e-5);
    EXPECT_GT(tt.dieEcken[3].y, tt.dieEcken[0].y);

    tTextProps fuenf = TrueType();
    fuenf.Viertel = 5;   // only Rotiere reduces modulo 4
    EXPECT_NEAR(tkvText(nullptr, fuenf, {}, "x", &t.geschoss, false).TextPhi(), 5 * 1.5707963f, 1e-5);
    fuenf.Viertel = 1257;
    EXPECT_EQ(tkvText(nullptr, fuenf, {}, "x", &t.geschoss, false).dieTextProps.Viertel, 0);
}

TEST(Text, AbbildUndBlock) {
    tTextGeschoss t;
    t.geschoss.dieGeschossID = 3;
    tkvText* a = tkvText::CreateMitWinkel(nullptr, TrueType(), {1.5f, -2}, "Zeile 1\r\nZeile 2", &t.geschoss, true, 0.25f);
    GlobaleTexte().Insert(a);
    GlobaleTexte().Insert(tkvText::CreateMitWinkel(nullptr, TrueType(), {0, 0}, "", &t.geschoss, false, 0));
    std::vector<uint8_t> block;
    ASSERT_TRUE(GlobaleTexte().BlockSchreiben(&t.gebaeude, block));
    EXPECT_EQ(block.size(), 12u + (102 + 17) + (102 + 1));
    tTextGeschoss ohne;
    std::vector<uint8_t> leer;
    ASSERT_TRUE(GlobaleTexte().BlockSchreiben(&ohne.gebaeude, leer));
    EXPECT_TRUE(leer.empty());   // a building without texts writes no block

    AlleGlobalenTexteFreigeben();
    std::string fehler;
    ASSERT_TRUE(GlobaleTexte().BlockLesen(&t.gebaeude, block, fehler)) << fehler;
    ASSERT_EQ(GlobaleTexte().Count, 2);
    tkvText* b = GlobaleTexte().Text(0);
    EXPECT_EQ(b->derText, "Zeile 1\r\nZeile 2");
    EXPECT_EQ(b->dasGeschoss(), &t.geschoss);
    EXPECT_FLOAT_EQ(b->derAnker.x, 1.5f);
    EXPECT_FLOAT_EQ(b->derFreieWinkel, 0.25f);
    EXPECT_EQ(b->mitGebaeudeDrehen, 1);
    EXPECT_EQ(b->meineSammlung, &GlobaleTexte());
    EXPECT_EQ(GlobaleTexte().Text(1)->derText, "");

    // A newer version is refused whole.
    AlleGlobalenTexteFreigeben();
    std::vector<uint8_t> neuer = block;
    FeldLSetzen(neuer.data(), 4, 1);
    EXPECT_FALSE(GlobaleTexte().BlockLesen(&t.gebaeude, neuer, fehler));
    EXPECT_EQ(GlobaleTexte().Count, 0);
}

TEST(Text, KurzeAbbilder) {
    tTextGeschoss t;
    tkvText a(nullptr, TrueType(), {1, 1}, "kurz", &t.geschoss, false);
    a.derFreieWinkel = 1;
    std::vector<uint8_t> bild(static_cast<size_t>(a.nBytesZumSpeichern()));
    tSpeicherCursor w = tSpeicherCursor::Schreiben(bild.data(), bild.size());
    ASSERT_TRUE(a.inSpeicherSchreiben(w));

    // A record of exactly 89 bytes: follows its building, no id, angle 0.
    std::vector<uint8_t> kurz(bild.begin(), bild.begin() + 89);
    FeldLSetzen(kurz.data(), 0, 89);
    kurz.insert(kurz.end(), bild.begin() + 102, bild.end());
    std::string fehler;
    tSpeicherCursor c = tSpeicherCursor::Lesen(kurz.data(), kurz.size());
    std::unique_ptr<tkvText> b(tkvText::AusSpeicher(nullptr, c, &t.gebaeude, fehler));
    ASSERT_TRUE(b) << fehler;
    EXPECT_EQ(b->derText, "kurz");
    EXPECT_EQ(b->mitGebaeudeDrehen, 1);
    EXPECT_FLOAT_EQ(b->derFreieWinkel, 0);
    EXPECT_EQ(c.Pos, kurz.size());

    // Shorter than 89, or a text length beyond the block: refused.
    FeldLSetzen(kurz.data(), 0, 88);
    c = tSpeicherCursor::Lesen(kurz.data(), kurz.size());
    EXPECT_EQ(tkvText::AusSpeicher(nullptr, c, &t.gebaeude, fehler), nullptr);
    FeldLSetzen(bild.data(), 85, 5000);
    c = tSpeicherCursor::Lesen(bild.data(), bild.size());
    EXPECT_EQ(tkvText::AusSpeicher(nullptr, c, &t.gebaeude, fehler), nullptr);
}

TEST(Hoehenkote, Beschriftung) {
    struct Fall {
        float hoehe;
        const char* text;
        bool mit5;
    };
    const Fall faelle[] = {{2.755f, "+ 2.75", true},   {2.7524f, "+ 2.75", false}, {2.7526f, "+ 2.75", true},
                           {0.003f, "+ 0.00", true},   {0.002f, "\xB1 0.00", false}, {0, "\xB1 0.00", false},
                           {-0.0024f, "\xB1 0.00", false}, {-1.25f, "- 1.25", false}, {-0.003f, "- 0.00", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.hoehe);
        bool mit5 = !f.mit5;
        EXPECT_EQ(KotenBeschriftung(f.hoehe, mit5), f.text);
        EXPECT_EQ(mit5, f.mit5);
    }
}

TEST(Hoehenkote, Zusatztexte) {
    EXPECT_EQ(KotenZusatztextAufloesen("OK FFB [Wert]m = [NN]m \xFC" "ber NN", 2.75f, 310.0f, true, 2, false),
              "OK FFB 2.75m = 312.75m \xFC" "ber NN");
    EXPECT_EQ(KotenZusatztextAufloesen("OK RFB = [NN]m", 2.75f, 310.0f, false, 3, false), "OK RFB = 310.000m");
    EXPECT_EQ(KotenZusatztextAufloesen("[Wert]", 0, 0, false, 2, true), "\xB1 0.00");
}

TEST(Hoehenkote, TextUeberDemSymbol) {
    tTextGeschoss t;
    tKotenProps p = KotenVorgabe();
    p.Punkt = p.Linienende = {2, 3};
    tovpHoehenkote k(&t.geschoss, false, true, p, nullptr);
    ASSERT_TRUE(k.derKotentext);
    const tKotenMasse m = KotenMasseGrundriss(1);
    EXPECT_NEAR(m.Breite, 0.004f * MassPlotfaktor(), 1e-6);
    EXPECT_NEAR(k.derKotentext->dieEcken[1].y, 3 + m.Hoehe, 1e-4);
    EXPECT_NEAR(k.derKotentext->dieEcken[1].x, 2 - m.Breite / 2, 1e-4);
    EXPECT_EQ(k.dieBeschriftung, "\xB1 0.00");
    // A label the user moved stays when the mark moves; following again brings it back.
    k.derKotentext->NeuePosition({10, 10});
    k.VerschiebeHorizontal({1, 0});
    EXPECT_FLOAT_EQ(k.derKotentext->derAnker.x, 10);
    k.derKotentext->PositionNachfuehren(true);
    EXPECT_NEAR(k.derKotentext->dieEcken[1].x, 3 - m.Breite / 2, 1e-4);
}

TEST(Hoehenkote, AbbildUndBlock) {
    tTextGeschoss t;
    t.geschoss.dieGeschossID = 3;
    tKotenProps p = KotenVorgabe();
    p.Art = 2;
    p.Punkt = {1, 1};
    p.Linienende = {2, 1};
    p.Nachkommastellen = 2;
    AlleHoehenkoten().Insert(new tovpHoehenkote(&t.geschoss, false, true, p, &AlleHoehenkoten()));
    p.Art = 0;
    AlleHoehenkoten().Insert(new tovpHoehenkote(&t.geschoss, false, true, p, &AlleHoehenkoten()));
    tovpHoehenkote* zusatz = AlleHoehenkoten().Kote(0);
    ASSERT_TRUE(zusatz->derZusatzText2);
    EXPECT_EQ(zusatz->derZusatzText2->derText, "OK FFB [Wert]m = [NN]m \xFC" "ber NN");
    std::vector<uint8_t> block;
    ASSERT_TRUE(AlleHoehenkoten().BlockSchreiben(&t.gebaeude, block));
    EXPECT_EQ(FeldL(block.data(), 4), static_cast<int32_t>(block.size()));
    const size_t ersteGroesse = static_cast<size_t>(zusatz->nBytesZumSpeichern());
    EXPECT_EQ(block.size(), 12u + ersteGroesse + 135);

    AlleHoehenkotenFreigeben();
    std::string fehler;
    ASSERT_TRUE(AlleHoehenkoten().BlockLesen(&t.gebaeude, block, fehler)) << fehler;
    ASSERT_EQ(AlleHoehenkoten().Count, 2);
    tovpHoehenkote* a = AlleHoehenkoten().Kote(0);
    EXPECT_EQ(a->dieProps.Art, 2);
    EXPECT_EQ(a->dieProps.Nachkommastellen, 2);
    ASSERT_TRUE(a->derZusatzText1 && a->derZusatzTextFrei);
    EXPECT_EQ(a->derZusatzText1->derText, "OK FFB = [NN]m \xFC" "ber NN");
    EXPECT_EQ(AlleHoehenkoten().Kote(1)->derZusatzText1, nullptr);

    // A record of 116 bytes: decimals 3, "[NN]" not computed; an angle of 7 radians reads as 0.
    std::vector<uint8_t> kurz(block.begin() + 12 + static_cast<ptrdiff_t>(ersteGroesse), block.end());
    kurz.resize(116);
    FeldLSetzen(kurz.data(), 0, 116);
    FeldLSetzen(kurz.data(), 4, 116);
    tSpeicherCursor c = tSpeicherCursor::Lesen(kurz.data(), kurz.size());
    std::unique_ptr<tovpHoehenkote> k(tovpHoehenkote::AusSpeicher(nullptr, c, &t.gebaeude, fehler));
    ASSERT_TRUE(k) << fehler;
    EXPECT_EQ(k->dieProps.Nachkommastellen, 3);
    EXPECT_EQ(k->NNWertBerechnen, 0);
    std::vector<uint8_t> winkel(block.begin() + 12 + static_cast<ptrdiff_t>(ersteGroesse), block.end());
    FeldSSetzen(winkel.data(), 116, 7.0f);
    c = tSpeicherCursor::Lesen(winkel.data(), winkel.size());
    k.reset(tovpHoehenkote::AusSpeicher(nullptr, c, &t.gebaeude, fehler));
    ASSERT_TRUE(k) << fehler;
    EXPECT_FLOAT_EQ(k->dieProps.Textwinkel, 0);

    // A mark whose storey is unknown is skipped; the next one still loads.
    AlleHoehenkotenFreigeben();
    FeldLSetzen(block.data(), 12 + 8, 17);
    EXPECT_FALSE(AlleHoehenkoten().BlockLesen(&t.gebaeude, block, fehler));
    EXPECT_EQ(AlleHoehenkoten().Count, 1);
}

TEST(Hoehenkote, NeueKoteMitUndo) {
    tTextGeschoss t;
    tovpHoehenkote* k = AlleHoehenkoten().NeueKote(&t.geschoss, KotenVorgabe(), true);
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(AlleHoehenkoten().Count, 1);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(AlleHoehenkoten().Count, 0);
    ASSERT_TRUE(RedoAusfuehren(1));
    ASSERT_EQ(AlleHoehenkoten().Count, 1);
    EXPECT_EQ(AlleHoehenkoten().Kote(0), k);
}

}  // namespace texteundkoten_test
