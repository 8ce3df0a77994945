// Undo objects and the step list: nesting, dropping, REDO discard, limits, replay order, texts,
// references.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "ElementTestelement.h"
#include "Programmzustand.h"
#include "Undo.h"
#include "UndoGenerisch.h"

namespace {
std::vector<std::string> gProtokoll;
int32_t gLebend = 0;

class tProtokollUndo : public tUndoObjekt {
public:
    tProtokollUndo(std::string name, int32_t bytes = 0, bool markiert = false)
        : tUndoObjekt(0, 0, name.c_str()),
          name_(std::move(name)), bytes_(bytes) {
        Markiert = markiert ? 1 : 0;
        ++gLebend;
    }
    ~tProtokollUndo() override { --gLebend; }
    bool UNDOREDOStart() override {
        gProtokoll.push_back(name_ + (binUNDOne() ? "+" : "-"));
        return !Scheitern;
    }
    int32_t BraucheNByteIntern() override { return bytes_; }
    bool BraucheReferenzIntern(void* r, int32_t) override { return r == Referenz; }
    bool Scheitern = false;
    void* Referenz = nullptr;

private:
    std::string name_;
    int32_t bytes_;
};

struct UndoListe : ::testing::Test {
    void SetUp() override {
        UndoschritteFreigeben();
        gProtokoll.clear();
    }
    void TearDown() override {
        UndoschritteFreigeben();
        EXPECT_EQ(gLebend, 0) << "undo objects leaked";
    }
    static void Eintragen(const std::string& name, int32_t bytes = 0) {
        EinzelnenUndoschrittEintragen(new tProtokollUndo(name, bytes));
    }
};
}  // namespace

TEST_F(UndoListe, NestedStepsBecomeOneEntryAndDroppedOnesLeaveNothing) {
    tUndoObjekt* aussen = new tProtokollUndo("aussen");
    UndoschrittDefinieren(aussen);
    tUndoObjekt* a = new tProtokollUndo("a");
    UndoschrittDefinieren(a);
    UndoschrittBeenden(a, true);
    tUndoObjekt* b = new tProtokollUndo("b");
    UndoschrittDefinieren(b);
    UndoschrittBeenden(b, false);   // dropped alone
    EXPECT_EQ(b, nullptr);
    EXPECT_EQ(DieUndoschritte()->Count, 0) << "nothing enters the list while a step is open";
    EXPECT_TRUE(UndoMoeglich());
    UndoschrittBeenden(aussen, true);
    ASSERT_EQ(DieUndoschritte()->Count, 1);
    EXPECT_EQ(DieUndoschritte()->Schritt(0)->derErsteSubSchritt->derFolgendeSchritt, nullptr);

    tUndoObjekt* weg = new tProtokollUndo("weg");
    UndoschrittDefinieren(weg);
    UndoschrittBeenden(weg, false);
    EXPECT_EQ(DieUndoschritte()->Count, 1) << "an outermost step closed with false changes nothing";

    EXPECT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(gProtokoll, (std::vector<std::string>{"aussen-", "a-"}));
    EXPECT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(gProtokoll.back(), "a+");
}

TEST_F(UndoListe, NewStepAfterUndoDiscardsRedo) {
    Eintragen("1");
    Eintragen("2");
    Eintragen("3");
    EXPECT_TRUE(UndoAusfuehren(2));
    EXPECT_EQ(DieUndoschritte()->Position, 1);
    Eintragen("4");
    EXPECT_EQ(DieUndoschritte()->Count, 2);
    EXPECT_FALSE(RedoAusfuehren(1));
    EXPECT_TRUE(UndoAusfuehren(5)) << "undo of more steps than there are stops at the start";
    EXPECT_EQ(DieUndoschritte()->Position, 0);
}

TEST_F(UndoListe, Limits) {
    struct Fall { const char* name; int32_t schritte; int32_t bytes; int32_t bleiben; };
    const Fall faelle[] = {
        {"101 small steps keep 100", 101, 0, 100},
        {"one huge step stays alone", 1, 300000, 1},
        {"steps of 100000 keep two", 5, 100000, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        UndoschritteFreigeben();
        for (int32_t i = 0; i < f.schritte; ++i) Eintragen(std::to_string(i), f.bytes);
        ASSERT_EQ(DieUndoschritte()->Count, f.bleiben);
        EXPECT_EQ(DieUndoschritte()->Position, f.bleiben);
        // The newest steps are the ones kept.
        char text[64];
        DieUndoschritte()->Schritt(f.bleiben - 1)->MenueEintragInPuffer(text, sizeof text);
        EXPECT_EQ(std::string(text), std::to_string(f.schritte - 1));
    }
}

TEST_F(UndoListe, MarkedStepsUndoTheirSubStepsLastFirst) {
    for (bool markiert : {false, true}) {
        SCOPED_TRACE(markiert);
        UndoschritteFreigeben();
        gProtokoll.clear();
        tUndoObjekt* gruppe = new tProtokollUndo("g", 0, markiert);
        UndoschrittDefinieren(gruppe);
        for (const char* n : {"a", "b", "c"}) {
            tUndoObjekt* u = new tProtokollUndo(n);
            UndoschrittDefinieren(u);
            UndoschrittBeenden(u, true);
        }
        UndoschrittBeenden(gruppe, true);
        UndoAusfuehren(1);
        RedoAusfuehren(1);
        const std::vector<std::string> erwartet =
            markiert ? std::vector<std::string>{"g-", "c-", "b-", "a-", "g+", "a+", "b+", "c+"}
                     : std::vector<std::string>{"g-", "a-", "b-", "c-", "g+", "a+", "b+", "c+"};
        EXPECT_EQ(gProtokoll, erwartet);
    }
}

TEST_F(UndoListe, FailedReplayStillMovesThePosition) {
    auto* u = new tProtokollUndo("x");
    u->Scheitern = true;
    EinzelnenUndoschrittEintragen(u);
    EXPECT_FALSE(UndoAusfuehren(1));
    EXPECT_EQ(DieUndoschritte()->Position, 0);
    EXPECT_EQ(u->Durchlaeufe, 0u) << "the failed object's counter is not advanced";
}

TEST_F(UndoListe, NothingIsRecordedWhileAReplayRunsOrAProjectLoads) {
    ProjektWirdGeladen = true;
    EXPECT_THROW(tProtokollUndo("x"), tStillerAbbruch);
    ProjektWirdGeladen = false;

    // An object whose replay tries to record: the constructor fails inside the replay.
    struct tRekursiv : tUndoObjekt {
        tRekursiv() : tUndoObjekt(0, 0, "r") {}
        bool UNDOREDOStart() override {
            try {
                EinzelnenUndoschrittEintragen(new tProtokollUndo("innen"));
            } catch (const tStillerAbbruch&) {
                Abgewiesen = true;
            }
            return true;
        }
        bool Abgewiesen = false;
    };
    auto* r = new tRekursiv();
    EinzelnenUndoschrittEintragen(r);
    EXPECT_TRUE(UndoAusfuehren(1));
    EXPECT_TRUE(r->Abgewiesen);
    EXPECT_EQ(DieUndoschritte()->Count, 1);
}

TEST_F(UndoListe, RemovingAReferenceRemovesExactlyTheStepsThatNeedIt) {
    int ziel = 0;
    auto* a = new tProtokollUndo("a");
    a->Referenz = &ziel;
    EinzelnenUndoschrittEintragen(a);
    Eintragen("b");
    // A step whose sub-step needs the reference keeps itself but loses the sub-step.
    tUndoObjekt* c = new tProtokollUndo("c");
    UndoschrittDefinieren(c);
    auto* sub = new tProtokollUndo("sub");
    sub->Referenz = &ziel;
    tUndoObjekt* s = sub;
    UndoschrittDefinieren(s);
    UndoschrittBeenden(s, true);
    UndoschrittBeenden(c, true);
    UndoReferenzEntfernen(&ziel);
    ASSERT_EQ(DieUndoschritte()->Count, 2);
    EXPECT_EQ(DieUndoschritte()->Schritt(1)->derErsteSubSchritt, nullptr);
    EXPECT_EQ(DieUndoschritte()->Position, 2);
}

TEST_F(UndoListe, MenuTexts) {
    // The menu shown before a project is open has no undo items: it must not spoil the
    // template the working menu brings.
    HMENU ohne = ::CreateMenu();
    ::AppendMenuA(ohne, MF_STRING, 802, "Öffnen");
    UndoMenueAktualisieren(ohne, 0);
    ::DestroyMenu(ohne);

    HMENU menue = ::CreateMenu();
    ::AppendMenuA(menue, MF_STRING, 928, "UNDO : %s \tStrg+Z");
    ::AppendMenuA(menue, MF_STRING, 930, "");
    Eintragen("Wand verschieben");
    UndoMenueAktualisieren(menue, 0);
    char text[600];
    ::GetMenuStringA(menue, 928, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "UNDO : Wand verschieben \tStrg+Z");
    ::GetMenuStringA(menue, 930, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Kein REDO möglich") << "an empty cached text shows the step text alone";
    EXPECT_TRUE(::GetMenuState(menue, 930, MF_BYCOMMAND) & MF_GRAYED);
    ::DestroyMenu(menue);
    UndoMenuetexteFreigeben();

    menue = ::CreateMenu();
    ::AppendMenuA(menue, MF_STRING, 928, "Rückgängig %d");
    ::AppendMenuA(menue, MF_STRING, 930, "x");
    UndoMenueAktualisieren(menue, 1);
    ::GetMenuStringA(menue, 928, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Rückgängig %dWand verschieben") << "an unformattable text is followed by the step";
    ::DestroyMenu(menue);
    UndoMenuetexteFreigeben();
}

TEST_F(UndoListe, ToolBarTextsAndPalette) {
    struct tLeiste : tUndoLeiste {
        std::vector<std::pair<int32_t, bool>> an;
        std::vector<std::string> texte;
        void KnopfAktivieren(int32_t b, bool a) override { an.push_back({b, a}); }
        void SetzeNeueBubblehelps(int32_t, const char* l) override { texte.push_back(l); }
    } leiste;
    Eintragen("A");
    Eintragen("B");
    UndoAusfuehren(1);
    UndoLeisteAktualisieren(&leiste, 0);
    ASSERT_EQ(leiste.texte.size(), 2u);
    EXPECT_EQ(leiste.texte[0], "UNDO : A (Strg+Z)|");
    EXPECT_EQ(leiste.texte[1], "REDO : B (Strg+Y)|");

    char puffer[64];
    tUndoObjekt* s = nullptr;
    ASSERT_TRUE(UndoListenQuelle(1)(0, puffer, 1, s, sizeof puffer));
    EXPECT_STREQ(puffer, "B");
    EXPECT_FALSE(UndoListenQuelle(0)(1, puffer, 0, s, sizeof puffer));
    EXPECT_EQ(UndoListenQuelle(2), nullptr);
}

TEST_F(UndoListe, ReplayRestoresTheWorkingStateAnd3DSelection) {
    struct tWelt : t3DWelt {
        int aeste[3] = {0, 1, 2};
        bool selektiert[3] = {true, false, true};
        int32_t AnzahlAeste() override { return 3; }
        void* Ast(int32_t i) override { return &aeste[i]; }
        bool AstSelektiert(void* a) override { return selektiert[*static_cast<int*>(a)]; }
        void AstSelektieren(void* a, bool an) override { selektiert[*static_cast<int*>(a)] = an; }
        void AufVordermannBringen() override {}
        void AenderungDerSelektionMelden() override {}
    } welt;
    Weltobjekt3DSetzen(&welt);
    ProjektArbeitsmodus = 1;
    Arbeitsmodus = 1;
    Darstellungsmodus = 0x5;
    Eintragen("a");
    Arbeitsmodus = 3;
    Darstellungsmodus = 0x6;
    welt.selektiert[0] = false;
    welt.selektiert[1] = true;
    EXPECT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(Arbeitsmodus, 1);
    EXPECT_EQ(Darstellungsmodus, 0x5u);
    EXPECT_TRUE(welt.selektiert[0]);
    EXPECT_FALSE(welt.selektiert[1]);
    EXPECT_TRUE(RedoAusfuehren(1)) << "the redo brings back the state from before the undo";
    EXPECT_EQ(Arbeitsmodus, 3);
    EXPECT_EQ(Darstellungsmodus, 0x6u);
    EXPECT_TRUE(welt.selektiert[1]);
    UndoschritteFreigeben();
    Weltobjekt3DSetzen(nullptr);
    ProjektArbeitsmodus = 0;
    Arbeitsmodus = 0;
    Darstellungsmodus = 0;
}
