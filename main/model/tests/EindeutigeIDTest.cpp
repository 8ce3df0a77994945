// Unique ids, the id table, the handle test, loaded projects and change notifications.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "EindeutigeID.h"

namespace {

struct IdElement : tObjektMitEindeutigerID {
    int32_t art;
    explicit IdElement(int32_t a = 5) : tObjektMitEindeutigerID(a), art(a) {}
    int32_t TypeInfoID() override { return art; }
};
struct AnderesIdElement : IdElement {
    using IdElement::IdElement;
};
struct Fremd : TBPObject {
    int32_t marke = EIDLebendMarke;
};

// Records what reaches the interface library, and looks the handle up as the library would.
std::vector<std::pair<int32_t, int32_t>> gGesendet;
std::vector<bool> gHandleGueltig;
int32_t Aufzeichnen(int32_t handle, int32_t bits) {
    gGesendet.push_back({handle, bits});
    gHandleGueltig.push_back(ObjektZuEID(handle) != nullptr);
    return 0;
}

class Benachrichtigung : public ::testing::Test {
protected:
    void SetUp() override {
        ConnSchnittstelleSetzen(Aufzeichnen);
        gGesendet.clear();
        gHandleGueltig.clear();
        SetzeEventMaske(5, -1);
        SetzeEventMaske(6, 0);
    }
    void TearDown() override {
        ConnEreignisseAusloesen();
        SetzeEventMaske(5, 0);
        ConnSchnittstelleSetzen(nullptr);
    }
};

}  // namespace

TEST(EindeutigeID, FreshIdsCountUpAndRegister) {
    const int32_t vorher = EIDZaehler();
    IdElement a;
    EXPECT_EQ(a.EID.id, vorher + 1);
    EXPECT_EQ(a.EID.projektIndex, 0);
    EXPECT_EQ(a.EID.gespeicherteID, vorher + 1);
    EXPECT_EQ(EIDZaehler(), vorher + 1);
    EXPECT_EQ(ObjektZuEID(a.EID.id), &a);
    EXPECT_EQ(ObjektZuEID(0), nullptr);
    EXPECT_EQ(ObjektZuEID(-3), nullptr);

    IdElement ohne(1), auchOhne(0);
    EXPECT_EQ(ohne.EID.id, 0);
    EXPECT_EQ(auchOhne.EID.id, 0);
    EXPECT_EQ(EIDZaehler(), vorher + 1);
    EXPECT_FALSE(ohne.BraucheEID());
    EXPECT_TRUE(ohne.IstGueltig());

    int32_t id;
    {
        IdElement b;
        id = b.EID.id;
        EXPECT_EQ(ObjektZuEID(id), &b);
    }
    EXPECT_EQ(ObjektZuEID(id), nullptr);
    EXPECT_EQ(EIDZaehlerAnheben(1), vorher + 2);   // never lowered
    EXPECT_EQ(EIDZaehler(), vorher + 2);
}

TEST(EindeutigeID, PagesAndOverwrites) {
    int32_t seite, platz;
    EIDZerlegen(1024, seite, platz);
    EXPECT_EQ(seite, 1);
    EXPECT_EQ(platz, 0);
    const int32_t seiten = EIDSeitenAnzahl();
    EXPECT_EQ(ObjektZuEID(seiten * 1024 + 5), nullptr);
    EXPECT_EQ(EIDSeitenAnzahl(), seiten);   // a lookup does not grow the page array

    IdElement a, b;
    const int32_t alteB = b.EID.id;
    b.EID.id = a.EID.id;
    EXPECT_TRUE(b.Registrieren());
    EXPECT_EQ(ObjektZuEID(a.EID.id), &b);
    EXPECT_TRUE(b.AbmeldenVon(alteB));
    EXPECT_FALSE(a.Abmelden());   // the entry is b's now and stays
    EXPECT_EQ(ObjektZuEID(a.EID.id), &b);
    b.AbmeldenVon(b.EID.id);
    b.EID.id = alteB;
    b.Registrieren();
}

TEST(EindeutigeID, HandleTestLooksUpTheTableOfLiveObjects) {
    IdElement a;
    AnderesIdElement b;
    Fremd f;
    EXPECT_TRUE(IstGueltigesEIDObjekt(&a));
    EXPECT_FALSE(IstGueltigesEIDObjekt(nullptr));
    EXPECT_FALSE(IstGueltigesEIDObjekt(reinterpret_cast<void*>(0x1234)));
    EXPECT_FALSE(IstGueltigesEIDObjekt(&f));   // an unrelated object, even with the marker
    EXPECT_EQ(IstGueltigesEIDObjektVon<AnderesIdElement>(&a), nullptr);
    EXPECT_EQ(IstGueltigesEIDObjektVon<IdElement>(&b), &b);
    auto* weg = new IdElement;
    const void* stale = weg;
    delete weg;
    EXPECT_FALSE(IstGueltigesEIDObjekt(stale));
    // Many objects: the table grows and removes without losing members.
    std::vector<IdElement*> viele;
    for (int i = 0; i < 5000; ++i) viele.push_back(new IdElement);
    for (size_t i = 0; i < viele.size(); i += 2) delete viele[i];
    for (size_t i = 1; i < viele.size(); i += 2) EXPECT_TRUE(IstGueltigesEIDObjekt(viele[i]));
    for (size_t i = 1; i < viele.size(); i += 2) delete viele[i];
    EXPECT_TRUE(IstGueltigesEIDObjekt(&a));
}

TEST(EindeutigeID, TakingOverStoredIds) {
    GeladeneProjekteFreigeben();
    EIDZaehlerAnheben(3);
    const int32_t hoch = EIDZaehler() + 900;
    IdElement a;
    const int32_t frisch = a.EID.id;
    a.EIDUebernehmen(hoch);   // empty list: the stored id becomes the id
    EXPECT_EQ(a.EID.id, hoch);
    EXPECT_EQ(EIDZaehler(), hoch);
    EXPECT_EQ(ObjektZuEID(hoch), &a);
    EXPECT_EQ(ObjektZuEID(frisch), nullptr);
    IdElement n;
    EXPECT_EQ(n.EID.id, hoch + 1);

    GeladenesProjektEintragen("Z:\\Projekte\\Haus.ovp");
    EXPECT_EQ(AnzahlGeladeneProjekte(), 1);
    IdElement b;
    const int32_t eigene = b.EID.id;
    b.EIDUebernehmen(7);
    EXPECT_EQ(b.EID.id, eigene);
    EXPECT_EQ(b.EID.projektIndex, 1);
    EXPECT_EQ(b.EID.gespeicherteID, 7);
    EXPECT_STREQ(EIDProjektname(b.EID), "Z:\\Projekte\\Haus.ovp");
    EXPECT_STREQ(ProjektnameZuIndex(2, "vorgabe"), "vorgabe");
    EXPECT_STREQ(ProjektnameZuIndexOderLeer(0), "");

    tEID e;
    EIDVergeben(0, 0, e);
    EXPECT_EQ(e.id, EIDZaehler());   // no current id: a fresh one

    AusClipboardEinfuegenAktiv = true;
    IdElement c;
    const int32_t cId = c.EID.id;
    c.EIDUebernehmen(12);
    EXPECT_EQ(c.EID.id, cId);
    EXPECT_EQ(c.EID.gespeicherteID, cId);
    AusClipboardEinfuegenAktiv = false;

    IdElement ohne(1);
    ohne.EIDUebernehmen(55);
    EXPECT_EQ(ohne.EID.id, 0);
    GeladeneProjekteFreigeben();
    EXPECT_EQ(AnzahlGeladeneProjekte(), 0);

    // A damaged stored id is not taken over, nor can a negative id enter the table.
    IdElement d;
    const int32_t dId = d.EID.id;
    for (int32_t schlecht : {-1, -5, -1023, -4096}) {
        d.EIDUebernehmen(schlecht);
        EXPECT_EQ(d.EID.id, dId);
        EXPECT_EQ(ObjektZuEID(dId), &d);
        d.EID.id = schlecht;
        EXPECT_FALSE(d.Registrieren());
        d.EID.id = dId;
    }
    EXPECT_EQ(EIDProjektname(b.EID), nullptr);
}

TEST_F(Benachrichtigung, MasksFilterAndTheQueueMergesInOrder) {
    IdElement stumm(6);
    stumm.EventAusloesen(8, true);
    stumm.EventAusloesen(8, false);
    EXPECT_TRUE(gGesendet.empty());
    EXPECT_TRUE(!ConnEreignisWarteschlange() || ConnEreignisWarteschlange()->Count == 0);

    IdElement a, b, c;
    a.EventAusloesen(8, false);
    b.EventAusloesen(2, false);
    a.EventAusloesen(16, false);
    a.EventAusloesen(8, false);
    c.EventAusloesen(1, false);
    ASSERT_EQ(ConnEreignisWarteschlange()->Count, 3);
    EXPECT_EQ(ConnEreignisWarteschlange()->Eintrag(0)->Bits, 24);
    b.EventAusloesenEX(2, false, true);   // nothing new, but moved behind c
    ConnEreignisseAusloesen();
    const std::vector<std::pair<int32_t, int32_t>> erwartet = {{a.EID.id, 24}, {c.EID.id, 1}, {b.EID.id, 2}};
    EXPECT_EQ(gGesendet, erwartet);
    EXPECT_EQ(ConnEreignisWarteschlange()->Count, 0);
}

TEST_F(Benachrichtigung, ImmediateEventsSendQueuedBitsFirst) {
    IdElement a;
    a.EventAusloesen(8, false);
    a.EventAusloesen(16, true);
    const std::vector<std::pair<int32_t, int32_t>> erwartet = {{a.EID.id, 8}, {a.EID.id, 16}};
    EXPECT_EQ(gGesendet, erwartet);
    int32_t rest = -1;
    ConnEreignisseEntfernen(&a, rest);
    EXPECT_EQ(rest, 0);
}

TEST_F(Benachrichtigung, InsertedIsReportedOnceAndSuspensionPassesAll) {
    IdElement a;
    a.EventAusloesen(EventEingefuegt, true);
    a.EventAusloesen(EventEingefuegt, true);
    EXPECT_EQ(gGesendet.size(), 1u);

    IdElement s(6);   // kind 6 has mask 0, but a suspended element passes its bits unfiltered
    s.BenachrichtigungAussetzen(true);
    s.EventAusloesen(32, false);
    ASSERT_EQ(ConnEreignisWarteschlange()->Count, 1);
    s.BenachrichtigungAussetzen(false);   // resuming discards, does not send
    EXPECT_EQ(ConnEreignisWarteschlange()->Count, 0);
    EXPECT_EQ(SetzeEventMaske(0, 5), 0);
    EXPECT_EQ(SetzeEventMaske(61, 5), 0);
    EXPECT_EQ(EventMaske(0), 0);
    EXPECT_EQ(EventMaske(61), 0);
    EXPECT_EQ(SetzeEventMaske(7, 9), 0);
    EXPECT_EQ(SetzeEventMaske(7, 0), 9);
}

TEST_F(Benachrichtigung, DestructionDropsQueuedEventsAndSendsBitFourWhileFindable) {
    auto* a = new IdElement;
    const int32_t id = a->EID.id;
    a->EventAusloesen(8, false);
    delete a;
    const std::vector<std::pair<int32_t, int32_t>> erwartet = {{id, 4}};
    EXPECT_EQ(gGesendet, erwartet);
    EXPECT_EQ(gHandleGueltig, std::vector<bool>{true});
    ConnEreignisseAusloesen();
    EXPECT_EQ(gGesendet.size(), 1u);
}

namespace {
IdElement* gOpfer = nullptr;
int32_t LoeschtBeimSenden(int32_t handle, int32_t bits) {
    Aufzeichnen(handle, bits);
    if (gOpfer && bits == 8) {
        delete gOpfer;   // a client reacts by deleting another queued element
        gOpfer = nullptr;
    }
    return 0;
}
}  // namespace

TEST_F(Benachrichtigung, AnElementDeletedWhileTheQueueFiresIsNotSentAgain) {
    IdElement a;
    gOpfer = new IdElement;
    const int32_t opferId = gOpfer->EID.id;
    a.EventAusloesen(8, false);
    gOpfer->EventAusloesen(16, false);
    ConnSchnittstelleSetzen(LoeschtBeimSenden);
    ConnEreignisseAusloesen();
    const std::vector<std::pair<int32_t, int32_t>> erwartet = {{a.EID.id, 8}, {opferId, 4}};
    EXPECT_EQ(gGesendet, erwartet);
}

TEST(EindeutigeID, CounterBlockRoundTripAndBadBlocks) {
    IdElement a;   // at least one id handed out
    uint8_t bytes[EIDZaehlerBlockGroesse];
    tSpeicherCursor c = tSpeicherCursor::Schreiben(bytes, sizeof bytes);
    ASSERT_TRUE(EIDZaehlerBlockSchreiben(c));
    const int32_t z = EIDZaehler();
    const uint8_t erwartet[12] = {12, 0, 0, 0, 12, 0, 0, 0, static_cast<uint8_t>(z), static_cast<uint8_t>(z >> 8),
                                  static_cast<uint8_t>(z >> 16), static_cast<uint8_t>(z >> 24)};
    EXPECT_EQ(0, std::memcmp(bytes, erwartet, 12));
    uint8_t klein[8];
    tSpeicherCursor k = tSpeicherCursor::Schreiben(klein, sizeof klein);
    EXPECT_FALSE(EIDZaehlerBlockSchreiben(k));
    EXPECT_EQ(k.Pos, 0u);

    const int32_t hoeher = z + 5000;
    std::memcpy(bytes + 8, &hoeher, 4);
    for (size_t n = 0; n < sizeof bytes; ++n) {   // cut short: nothing changes
        tSpeicherCursor l = tSpeicherCursor::Lesen(bytes, n);
        EXPECT_FALSE(EIDZaehlerBlockLesen(l));
        EXPECT_EQ(EIDZaehler(), z);
    }
    uint8_t kurz[8] = {8, 0, 0, 0, 8, 0, 0, 0};   // an older, shorter block is skipped
    tSpeicherCursor s = tSpeicherCursor::Lesen(kurz, sizeof kurz);
    EXPECT_FALSE(EIDZaehlerBlockLesen(s));
    EXPECT_EQ(EIDZaehler(), z);
    tSpeicherCursor l = tSpeicherCursor::Lesen(bytes, sizeof bytes);
    EXPECT_TRUE(EIDZaehlerBlockLesen(l));
    EXPECT_EQ(EIDZaehler(), hoeher);
    IdElement b;
    EXPECT_EQ(b.EID.id, hoeher + 1);
}
