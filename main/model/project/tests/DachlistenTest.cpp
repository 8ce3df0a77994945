// Roof and stair lists of buildings whose roof and stair blocks are kept as read: the images are
// walked, the libraries make handles from the stored records, and the lists tell what is there.
#include <cstring>

#include "Kleinlisten.h"
#include "ProjektTestUmgebung.h"

namespace dachlistentest {

using projekttest::ProjektTest;

// A block {12, version, count} and its images.
std::vector<uint8_t> Block(const std::vector<std::vector<uint8_t>>& bilder, int32_t version = 0) {
    std::vector<uint8_t> b(12, 0);
    FeldLSetzen(b.data(), 0, 12);
    FeldLSetzen(b.data(), 4, version);
    FeldLSetzen(b.data(), 8, static_cast<int32_t>(bilder.size()));
    for (const auto& bild : bilder) b.insert(b.end(), bild.begin(), bild.end());
    return b;
}

void Anhaengen(std::vector<uint8_t>& b, const std::string& text) {
    b.insert(b.end(), text.begin(), text.end());
    b.push_back(0);
}

// A roof of the current 105-byte form: four outline points, the library record, its designation.
std::vector<uint8_t> Dach(int32_t geschoss, int32_t eid, const std::string& satz, const std::string& text) {
    std::vector<uint8_t> b(105, 0);
    FeldLSetzen(b.data(), 0, 105);
    FeldLSetzen(b.data(), 8, geschoss);
    FeldLSetzen(b.data(), 20, 4);
    FeldLSetzen(b.data(), 24, static_cast<int32_t>(satz.size() + 1));
    FeldLSetzen(b.data(), 44, 0);
    FeldLSetzen(b.data(), 52, eid);
    FeldLSetzen(b.data(), 60, static_cast<int32_t>(text.size() + 1));
    b.resize(b.size() + 32, 0);
    Anhaengen(b, satz);
    Anhaengen(b, text);
    return b;
}

// A conventional stair (271-byte head) and a free-form stair (407-byte head), both without hole.
std::vector<uint8_t> Treppe(int32_t geschoss, int32_t eid, const std::string& satz, const std::string& text) {
    std::vector<uint8_t> b(271, 0);
    FeldLSetzen(b.data(), 0, 271);
    FeldLSetzen(b.data(), 4, 1);
    FeldLSetzen(b.data(), 8, geschoss);
    FeldLSetzen(b.data(), 57, static_cast<int32_t>(satz.size() + 1));
    FeldLSetzen(b.data(), 149, eid);
    FeldLSetzen(b.data(), 161, static_cast<int32_t>(text.size() + 1));
    Anhaengen(b, satz);
    Anhaengen(b, text);
    return b;
}
std::vector<uint8_t> OrbiTreppe(int32_t geschoss, int32_t eid, const std::string& text) {
    std::vector<uint8_t> b(407, 0);
    FeldLSetzen(b.data(), 0, 407);
    FeldLSetzen(b.data(), 4, 1);
    FeldLSetzen(b.data(), 8, geschoss);
    FeldLSetzen(b.data(), 328, eid);
    FeldLSetzen(b.data(), 340, 6);   // the generator's blob
    FeldLSetzen(b.data(), 360, static_cast<int32_t>(text.size() + 1));
    b.resize(b.size() + 6, 0x55);
    Anhaengen(b, text);
    return b;
}

// A library in the tests' hands: it takes only records with its tag and counts what is alive.
int32_t gLebendeHandles = 0;
int32_t MakeHandle(void** h, const void* daten, int32_t groesse) {
    if (groesse < 11 || std::memcmp(daten, "Dach-V07.00", 11) != 0) return 0;
    *h = new std::string(static_cast<const char*>(daten));
    ++gLebendeHandles;
    return 1;
}
int32_t FreeHandle(void** h) {
    delete static_cast<std::string*>(*h);
    *h = nullptr;
    --gLebendeHandles;
    return 1;
}
int32_t TreppeMachen(void** h, const void* block, int32_t version) {
    if (version != 3) return 0;
    *h = new std::string(static_cast<const char*>(block));
    ++gLebendeHandles;
    return 1;
}
int32_t TreppeFreigeben(void* h) {
    delete static_cast<std::string*>(h);
    --gLebendeHandles;
    return 1;
}

class DachlistenTest : public ProjektTest {
protected:
    tovpGebaeude* Haus = nullptr;
    tkvEinGeschoss *EG = nullptr, *OG = nullptr;
    void SetUp() override {
        ProjektTest::SetUp();
        // No roof or stair library unless a test brings its own.
        static const tElementBibliotheken keine{};
        ElementBibliothekenSetzen(&keine);
        ASSERT_TRUE(NeuesProjekt());
        Haus = GebaeudeNr(0);
        EG = Haus->Geschoss(0);
        OG = Haus->NeuesGeschossOben(3, GeschossartVorgabe(3));
        ASSERT_NE(OG, nullptr);
    }
    void TearDown() override {
        ProjektSchliessenOhneFrage();
        ElementBibliothekenSetzen(nullptr);
        ProjektTest::TearDown();
    }
    static void Setzen(tovpGebaeude* b, uint32_t art, std::vector<uint8_t> block) {
        for (auto& [a, bytes] : b->BewahrteBilder)
            if (a == art) {
                bytes = std::move(block);
                return;
            }
        b->BewahrteBilder.emplace_back(art, std::move(block));
    }
};

TEST_F(DachlistenTest, KeptRoofsAreListedWithTheirLevelsAndNilHandlesWithoutTheLibrary) {
    Setzen(Haus, kArtDaecher,
           Block({Dach(EG->dieGeschossID, 71, "Dach-V07.00 eins", "D1"), Dach(OG->dieGeschossID, 72, "Dach-V07.00", "D2")}));
    Dachliste l;
    ASSERT_TRUE(Haus->AlleDaecher(l, true));
    ASSERT_EQ(l.count, 2);
    EXPECT_EQ(l.handles[0], nullptr);
    EXPECT_FLOAT_EQ(l.heights[0], EG->dasNiveau(1));
    EXPECT_FLOAT_EQ(l.heights[1], OG->dasNiveau(1));
    EXPECT_EQ(l.roofs[0]->EID, 71);
    EXPECT_EQ(l.roofs[1]->Positionsbezeichnung, "D2");
    EXPECT_EQ(l.roofs[2], nullptr) << "one zeroed entry more than counted";
    DachlisteFreigeben(l);
    EXPECT_EQ(l.count, 0);
    EXPECT_EQ(l.roofs, nullptr);
    DachlisteFreigeben(l);   // freeing an empty list is harmless
    // Without its roof object a roof has no covering: an opening through all storeys.
    EXPECT_TRUE(Haus->HatOffeneDaecher());
    EXPECT_EQ(Haus->EsGibtNDaecher(true), 0);
    // While the building loads its lists are empty unless forced.
    Haus->wirdGeladen = true;
    EXPECT_FALSE(Haus->AlleDaecherEX(l, false, false));
    EXPECT_EQ(l.count, 0);
    EXPECT_TRUE(Haus->AlleDaecherEX(l, true, false));
    DachlisteFreigeben(l);
    Haus->wirdGeladen = false;
}

TEST_F(DachlistenTest, TheRoofLibraryMakesHandlesFromTheStoredRecordsAndTheyAreFreed) {
    const tElementBibliotheken bib{MakeHandle, FreeHandle, TreppeMachen, TreppeFreigeben};
    ElementBibliothekenSetzen(&bib);
    gLebendeHandles = 0;
    Setzen(Haus, kArtDaecher,
           Block({Dach(EG->dieGeschossID, 71, "Dach-V07.00 eins", "D1"), Dach(EG->dieGeschossID, 72, "fremd", "D2")}));
    Setzen(Haus, kArtTreppen, Block({Treppe(OG->dieGeschossID, 81, "Treppenblock", "T1")}));
    Dachliste l;
    ASSERT_TRUE(Haus->AlleDaecher(l, false));
    ASSERT_EQ(l.count, 2);
    ASSERT_NE(l.handles[0], nullptr);
    EXPECT_EQ(*static_cast<std::string*>(l.handles[0]), "Dach-V07.00 eins");
    EXPECT_EQ(l.handles[1], nullptr) << "a record the library refuses leaves the roof without a handle";
    DachlisteFreigeben(l);
    Treppenliste t;
    ASSERT_TRUE(Haus->AlleTreppen(t));
    ASSERT_EQ(t.count, 1);
    EXPECT_EQ(*static_cast<std::string*>(t.handles[0]), "Treppenblock");
    TreppenlisteFreigeben(t);
    EXPECT_EQ(gLebendeHandles, 2);
    // A changed block is read again; the old handles go with their elements.
    Setzen(Haus, kArtDaecher, Block({}));
    EXPECT_FALSE(Haus->AlleDaecher(l, false));
    EXPECT_EQ(gLebendeHandles, 1);
    ProjektSchliessenOhneFrage();
    EXPECT_EQ(gLebendeHandles, 0);
}

TEST_F(DachlistenTest, IdFiltersAndOtherBuildingsVariants) {
    Setzen(Haus, kArtDaecher, Block({Dach(EG->dieGeschossID, 71, "a", "D1"), Dach(OG->dieGeschossID, 72, "b", "D2")}));
    tovpGebaeude* garage = NeuesGebaeude();
    Setzen(garage, kArtDaecher, Block({Dach(garage->Geschoss(0)->dieGeschossID, 73, "c", "G1")}));
    tEIDListe ids(4);
    ids.Hinzufuegen(72);
    struct tFall {
        bool inListe;
        std::vector<int32_t> eids;
    };
    for (const tFall& f : {tFall{true, {72}}, tFall{false, {71}}}) {
        Dachliste l;
        ASSERT_TRUE(Haus->AlleDaecherEX2(l, &ids, f.inListe, true, false));
        ASSERT_EQ(l.count, static_cast<int32_t>(f.eids.size()));
        for (int32_t i = 0; i < l.count; ++i) EXPECT_EQ(l.roofs[i]->EID, f.eids[static_cast<size_t>(i)]);
        DachlisteFreigeben(l);
    }
    // The garage's roof does not reach over all buildings: never in the house's list.
    Dachliste l;
    ASSERT_TRUE(Haus->AlleDaecher(l, true));
    EXPECT_EQ(l.count, 2);
    DachlisteFreigeben(l);
    // A roof whose storey is not in the building could not have been loaded.
    Setzen(Haus, kArtDaecher, Block({Dach(999, 74, "a", "D9")}));
    EXPECT_FALSE(Haus->AlleDaecher(l, false));
    EXPECT_FALSE(Haus->HatOffeneDaecher());
}

TEST_F(DachlistenTest, StairListsPerStoreyWithFreeFormStairsAndMarking) {
    Setzen(Haus, kArtTreppen, Block({Treppe(EG->dieGeschossID, 81, "x", "T1"), Treppe(OG->dieGeschossID, 82, "y", "T2")}));
    Setzen(Haus, kArtOrbiTreppen, Block({OrbiTreppe(OG->dieGeschossID, 83, "F1")}));
    Treppenliste l;
    // Ordinary stairs only, but room for the free-form ones too.
    ASSERT_TRUE(Haus->AlleTreppen(l));
    EXPECT_EQ(l.count, 2);
    EXPECT_EQ(l.stairs[3], nullptr);
    TreppenlisteFreigeben(l);
    ASSERT_TRUE(Haus->AlleTreppenEX2(l, nullptr, OG, false, false));
    ASSERT_EQ(l.count, 2);
    EXPECT_EQ(l.stairs[0]->EID, 82);
    EXPECT_EQ(l.stairs[1]->EID, 83);
    EXPECT_EQ(l.handles[1], nullptr) << "a free-form stair has no handle";
    EXPECT_FLOAT_EQ(l.heights[1], OG->dasNiveau(1));
    TreppenlisteFreigeben(l);
    EXPECT_FALSE(Haus->AlleTreppenEX2(l, nullptr, nullptr, false, false)) << "no storey: nothing enters";
    tEIDListe ids(4);
    Haus->HoleMarkierteTreppen(1, ids, false, nullptr, 0);
    EXPECT_EQ(ids.Anzahl(), 0);
    Haus->HoleMarkierteTreppen(0, ids, false, nullptr, 0);
    ASSERT_EQ(ids.Anzahl(), 3);
    EXPECT_EQ(ids.At(0), 81);
}

TEST_F(DachlistenTest, DamagedBlocksKeepTheElementsBeforeTheDamage) {
    std::vector<uint8_t> block = Block({Dach(1, 71, "a", "D1"), Dach(1, 72, "b", "D2")});
    FeldLSetzen(block.data(), 8, 3);   // one image more than the block holds
    std::vector<std::unique_ptr<tBewahrtesElement>> e;
    std::string fehler;
    EXPECT_FALSE(BewahrteElementeLesen(kArtDaecher, block, e, fehler));
    EXPECT_EQ(e.size(), 2u);
    EXPECT_NE(fehler.find("3 von 3"), std::string::npos);
    struct tFall {
        const char* was;
        uint32_t art;
        std::vector<uint8_t> block;
    };
    std::vector<uint8_t> langesLabel = Block({Dach(1, 71, "a", "D1")});
    FeldLSetzen(langesLabel.data(), 12 + 60, 1 << 30);
    std::vector<uint8_t> negativ = Block({Treppe(1, 81, "a", "T")});
    FeldLSetzen(negativ.data(), 12 + 57, -5);
    for (const tFall& f : {tFall{"newer version", kArtDaecher, Block({}, 1)}, tFall{"short header", kArtDaecher, {12, 0, 0, 0}},
                           tFall{"label past the block", kArtDaecher, langesLabel},
                           tFall{"negative record size", kArtTreppen, negativ}}) {
        e.clear();
        EXPECT_FALSE(BewahrteElementeLesen(f.art, f.block, e, fehler)) << f.was;
        EXPECT_TRUE(e.empty()) << f.was;
    }
}

TEST_F(DachlistenTest, RoofListBoxesShowDesignationsAndGiveBackTheMarkedIds) {
    Setzen(Haus, kArtDaecher,
           Block({Dach(EG->dieGeschossID, 71, "a", "D1"), Dach(OG->dieGeschossID, 72, "b", "D2"), Dach(OG->dieGeschossID, 73, "c", "")}));
    HWND box = CreateWindowA("LISTBOX", "", WS_POPUP | LBS_MULTIPLESEL, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    tEIDListe gezeigt(4);
    gezeigt.Hinzufuegen(72);
    Haus->FuelleDaecherliste(0, box, &gezeigt, true);
    ASSERT_EQ(SendMessageA(box, LB_GETCOUNT, 0, 0), 3);
    EXPECT_GT(SendMessageA(box, LB_GETSEL, 1, 0), 0);
    EXPECT_EQ(SendMessageA(box, LB_GETSEL, 0, 0), 0);
    tEIDListe ids(4);
    Haus->HoleMarkierteDaecher(2, ids, true, box, 0);
    ASSERT_EQ(ids.Anzahl(), 1);
    EXPECT_EQ(ids.At(0), 72);
    Haus->HoleMarkierteDaecher(1, ids, true, box, 0);
    EXPECT_EQ(ids.Anzahl(), 3);
    Haus->HoleMarkierteDaecher(0, ids, true, box, 0);
    EXPECT_EQ(ids.Anzahl(), 0);
    DestroyWindow(box);
}

}  // namespace dachlistentest
