// A storey or a building that is deleted takes along what stands on it in the project-wide
// collections (here texts and sections): one undo brings storey and elements back together,
// redo takes them again, and the elements of other storeys stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AlleSchnitte.h"
#include "Elementsammlungen.h"
#include "Gebaeudebewegung.h"
#include "Geschoss.h"
#include "Mauerliste.h"
#include "Projekt.h"
#include "Textelement.h"
#include "Undo.h"

namespace geschosselemente_test {

struct tAufraeumen {
    tAufraeumen() {
        // Storeys hold real wall lists, as in the program: a building moves only with them.
        MauerlisteAlsGeschossinhaltAnmelden();
        Leeren();
    }
    ~tAufraeumen() { Leeren(); }
    static void Leeren() {
        UndoschritteFreigeben();
        AlleSchnitte().FreeAll();
        GlobaleTexte().FreeAll();
        ProjektLeeren();
    }
};

// A building of the project with its first storey and n - 1 storeys on top.
tovpGebaeude* Gebaeude(const char* name, int32_t n) {
    tovpGebaeude* b = NeuesGebaeudeIntern(name);
    if (!b->ErstesGeschoss(3, GeschossartVorgabe(3))) return nullptr;
    for (int32_t i = 1; i < n; ++i)
        if (!b->NeuesGeschossOben(4, GeschossartVorgabe(4))) return nullptr;
    return b;
}

tkvText* TextAuf(tkvEinGeschoss* g) {
    tkvText* t = tkvText::CreateMitWinkel(nullptr, TextVorgaben().Schrift, {1, 2}, "T", g, false, 0);
    GlobaleTexte().Insert(t);
    return t;
}

// A section of the storey alone (umfang 1) or of the whole building (umfang 2).
tovpSchnitt* SchnittAuf(tkvEinGeschoss* g, uint8_t umfang, const char* buchstabe) {
    tSchnittEinstellungen e;
    e.derAnfang = {0, 0};
    e.dasEnde = {4, 0};
    e.dieTiefe = 2;
    e.derGeschossUmfang = umfang;
    bool vorzug = false;
    return AlleSchnitte().NeuerSchnitt(g, e, {std::string("Schnitt ") + buchstabe, buchstabe, buchstabe}, 0,
                                       nullptr, nullptr, vorzug, false);
}

int32_t TexteAuf(tkvEinGeschoss* g) {
    int32_t n = 0;
    for (int32_t i = 0; i < GlobaleTexte().Count; ++i) n += GlobaleTexte().Text(i)->dasGeschoss() == g;
    return n;
}

TEST(GeschossElemente, DieSammlungenHoerenInDerFestenReihenfolge) {
    tAufraeumen a;
    GlobaleTexte();
    AlleSchnitte();
    const std::vector<tGlobaleSammlung*> l = AlleGlobalenSammlungen();
    const auto pos = [&](const tGlobaleSammlung* s) { return std::find(l.begin(), l.end(), s) - l.begin(); };
    ASSERT_LT(pos(&GlobaleTexte()), static_cast<long>(l.size()));
    ASSERT_LT(pos(&AlleSchnitte()), static_cast<long>(l.size()));
    EXPECT_LT(pos(&GlobaleTexte()), pos(&AlleSchnitte())) << "texts hear first, sections after the annotations";
    {
        tkvAlleTexte eigene;
        EXPECT_EQ(AlleGlobalenSammlungen().size(), l.size() + 1) << "a collection that lives is on the list";
    }
    EXPECT_EQ(AlleGlobalenSammlungen().size(), l.size()) << "a destroyed one leaves it";
}

TEST(GeschossElemente, GeloeschtesGeschossNimmtSeineElementeMitUndUndoBringtSieZurueck) {
    tAufraeumen a;
    tovpGebaeude* b = Gebaeude("H", 2);
    ASSERT_NE(b, nullptr);
    tkvEinGeschoss* unten = b->Geschoss(0);
    tkvEinGeschoss* oben = b->Geschoss(1);
    TextAuf(unten);
    tkvText* text = TextAuf(oben);
    ASSERT_NE(SchnittAuf(oben, 1, "A"), nullptr);
    tovpSchnitt* gebaeudeschnitt = SchnittAuf(oben, 2, "B");
    ASSERT_NE(gebaeudeschnitt, nullptr);
    UndoschritteFreigeben();

    ASSERT_TRUE(b->GeschossLoeschen(oben, 1));
    EXPECT_EQ(b->Count(), 1);
    EXPECT_EQ(TexteAuf(oben), 0) << "the storey's text went with it";
    EXPECT_EQ(TexteAuf(unten), 1) << "the other storey's text stays";
    ASSERT_EQ(AlleSchnitte().Count, 1) << "the storey's own section went, the building's stays";
    EXPECT_EQ(AlleSchnitte().Schnitt(0), gebaeudeschnitt);
    EXPECT_EQ(gebaeudeschnitt->dasGeschoss(), unten);

    ASSERT_TRUE(UndoAusfuehren(1));
    ASSERT_EQ(b->Count(), 2);
    EXPECT_EQ(b->Geschoss(1), oben);
    EXPECT_EQ(TexteAuf(oben), 1) << "one undo brings the text back on its storey";
    EXPECT_GE(GlobaleTexte().IndexOf(text), 0);
    EXPECT_EQ(AlleSchnitte().Count, 2) << "and the storey's section";

    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(b->Count(), 1);
    EXPECT_EQ(TexteAuf(oben), 0);
    EXPECT_EQ(AlleSchnitte().Count, 1);
}

TEST(GeschossElemente, GeloeschtesGebaeudeNimmtDieElementeAllerGeschosseMit) {
    tAufraeumen a;
    tovpGebaeude* bleibt = Gebaeude("A", 1);
    tovpGebaeude* geht = Gebaeude("B", 2);
    ASSERT_TRUE(bleibt && geht);
    TextAuf(bleibt->Geschoss(0));
    TextAuf(geht->Geschoss(0));
    TextAuf(geht->Geschoss(1));
    ASSERT_NE(SchnittAuf(geht->Geschoss(1), 2, "C"), nullptr);
    UndoschritteFreigeben();

    LoescheGebaeude(geht);
    EXPECT_EQ(ProjektGebaeude().Count, 1);
    EXPECT_EQ(GlobaleTexte().Count, 1) << "only the other building's text stays";
    EXPECT_EQ(TexteAuf(bleibt->Geschoss(0)), 1);
    EXPECT_EQ(AlleSchnitte().Count, 0) << "a building's section has no storey left to move to";

    ASSERT_TRUE(UndoAusfuehren(1)) << "the building and its elements are one step";
    EXPECT_EQ(ProjektGebaeude().Count, 2);
    EXPECT_EQ(TexteAuf(geht->Geschoss(0)), 1);
    EXPECT_EQ(TexteAuf(geht->Geschoss(1)), 1);
    EXPECT_EQ(AlleSchnitte().Count, 1);
    EXPECT_FALSE(UndoAusfuehren(1)) << "nothing else was recorded";
}

// Moving or turning a building carries the elements of the project-wide collections along,
// and undo carries them back; another building's elements stay.
TEST(GeschossElemente, GebaeudeBewegungNimmtDieElementeMit) {
    tAufraeumen a;
    tovpGebaeude* b = Gebaeude("H", 1);
    tovpGebaeude* andere = Gebaeude("N", 1);
    ASSERT_TRUE(b && andere);
    tkvText* text = TextAuf(b->Geschoss(0));
    tkvText* fremd = TextAuf(andere->Geschoss(0));
    tovpSchnitt* schnitt = SchnittAuf(b->Geschoss(0), 1, "A");
    ASSERT_NE(schnitt, nullptr);
    UndoschritteFreigeben();

    ASSERT_TRUE(GebaeudeVerschiebenMitUndo(*b, {3, -1}));
    EXPECT_NEAR(text->derAnker.x, 4, 1e-5);
    EXPECT_NEAR(text->derAnker.y, 1, 1e-5);
    EXPECT_NEAR(fremd->derAnker.x, 1, 1e-5) << "the other building's text stays";
    EXPECT_NEAR(schnitt->dieEinstellungen.derAnfang.x, 3, 1e-5);
    EXPECT_NEAR(schnitt->dieEinstellungen.dasEnde.x, 7, 1e-5);

    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_NEAR(text->derAnker.x, 1, 1e-5);
    EXPECT_NEAR(text->derAnker.y, 2, 1e-5);
    EXPECT_NEAR(schnitt->dieEinstellungen.derAnfang.x, 0, 1e-5);

    // A quarter turn about the origin takes the section's end from (4, 0) to (0, 4) and the
    // text's anchor from (1, 2) to (-2, 1).
    ASSERT_TRUE(GebaeudeRotierenMitUndo(*b, {0, 0}, 1.5707963f));
    EXPECT_NEAR(schnitt->dieEinstellungen.dasEnde.x, 0, 1e-4);
    EXPECT_NEAR(schnitt->dieEinstellungen.dasEnde.y, 4, 1e-4);
    EXPECT_NEAR(text->derAnker.x, -2, 1e-4);
    EXPECT_NEAR(text->derAnker.y, 1, 1e-4);
    EXPECT_NEAR(fremd->derAnker.x, 1, 1e-5) << "the other building's text stays";
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_NEAR(schnitt->dieEinstellungen.dasEnde.x, 4, 1e-4);
    EXPECT_NEAR(schnitt->dieEinstellungen.dasEnde.y, 0, 1e-4);
    EXPECT_NEAR(text->derAnker.x, 1, 1e-4);
    EXPECT_NEAR(text->derAnker.y, 2, 1e-4);
}

// This program carries no project texts: a new building still gets its numbered name.
TEST(GeschossElemente, EinNeuesGebaeudeHeisstAuchOhneProjekttexte) {
    tAufraeumen a;
    tovpGebaeude* b = NeuesGebaeude();
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->derName, nullptr);
    EXPECT_STREQ(b->derName, "Geb\xE4ude 1");
    EXPECT_EQ(b->Count(), 1) << "with its first storey";
    ProjektLeeren();
    ASSERT_TRUE(NeuesProjekt()) << "a new project names its first building too";
    ASSERT_EQ(ProjektGebaeude().Count, 1);
    EXPECT_STREQ(ProjektGebaeude().AtAls<tovpGebaeude>(0)->derName, "Geb\xE4ude 1");
    ProjektSchliessenOhneFrage();   // the project's plot scale must not reach later tests
}

}  // namespace geschosselemente_test
