// Chunks: directory entries and their stored form, finding by mask, writing and reading back
// with the byte-sum test, and the refusals of damaged entries.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <memory>
#include <vector>

#include "Chunks.h"
#include "Vorlagengenerator.h"
#include "kvobjfile.h"

namespace {

struct ChunkDatei : ::testing::Test {
    tPuffer speicher;
    std::unique_ptr<tVirtuelleDatei> datei;
    void SetUp() override {
        datei.reset(tVirtuelleDatei::Speicher(speicher, "chunks"));
        ASSERT_TRUE(datei->Rewrite());
        BeschaedigtGefunden = false;
        OhnePruefsumme = false;
    }
    void TearDown() override {
        datei->Close();
        datei.reset();
        PufferFreigeben(speicher);
        BeschaedigtGefunden = false;
        OhnePruefsumme = false;
    }
};

TEST(Chunkverzeichnis, EntriesAreStoredLittleEndianFieldByField) {
    const ChunkEintrag e{0x01020304u, 0x100, 0x20, -2};
    uint8_t b[16];
    ChunkEintragKodieren(e, b);
    const uint8_t erwartet[16] = {4, 3, 2, 1, 0, 1, 0, 0, 0x20, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(0, std::memcmp(b, erwartet, 16));
    const ChunkEintrag z = ChunkEintragDekodieren(b);
    EXPECT_EQ(e.ID, z.ID);
    EXPECT_EQ(e.Position, z.Position);
    EXPECT_EQ(e.Laenge, z.Laenge);
    EXPECT_EQ(e.Summe, z.Summe);

    const ChunkEintrag liste[2] = {e, {7, 8, 9, 10}};
    uint8_t bytes[32];
    ChunkverzeichnisKodieren(liste, 2, bytes);
    EXPECT_EQ(ByteSumme(bytes, 32), ChunkverzeichnisSumme(liste, 2));
    ChunkEintrag zurueck[2];
    ChunkverzeichnisDekodieren(bytes, 2, zurueck);
    EXPECT_EQ(7u, zurueck[1].ID);
    EXPECT_EQ(10, zurueck[1].Summe);
}

TEST(Chunkverzeichnis, SearchByMaskGivesTheFirstMatch) {
    const ChunkEintrag liste[4] = {{0x5, 1, 1, 1}, {0x10003, 2, 2, 2}, {0x1FFFF, 3, 3, 3}, {0x20000, 4, 4, 4}};
    ChunkEintrag ziel{99, 99, 99, 99};
    EXPECT_EQ(-1, ChunkSuchen(ziel, liste, -1, 0x5, 0xFFFFFFFFu));   // empty directory
    EXPECT_EQ(99u, ziel.ID);
    EXPECT_EQ(1, ChunkSuchen(ziel, liste, 3, 0x10000, 0xFFFF0000u));
    EXPECT_EQ(0x10003u, ziel.ID);
    EXPECT_EQ(2, ziel.Position);
    EXPECT_EQ(-1, ChunkSuchen(ziel, liste, 2, 0x20000, 0xFFFFFFFFu));   // beyond the last index
    EXPECT_EQ(0x10003u, ziel.ID);
    EXPECT_TRUE(ChunkVorhanden(ziel, liste, 3, 0x20000, 0xFFFFFFFFu));
    EXPECT_EQ(4, ziel.Laenge);
}

TEST_F(ChunkDatei, WrittenChunksReadBackAndEachStepCounts) {
    const char kopf[10] = "123456789";
    ASSERT_TRUE(datei->Write(kopf, 10));
    std::vector<uint8_t> a(300), b(7, 0xEE);
    for (size_t i = 0; i < a.size(); ++i) a[i] = static_cast<uint8_t>(i * 7);
    FortschrittZuruecksetzen();
    ChunkEintrag ea, eb;
    ASSERT_TRUE(ChunkSchreiben(*datei, 4096, a.data(), 300, ea));
    tPuffer block;
    ASSERT_TRUE(PufferAnlegen(block, 1, 7));
    std::memcpy(block.Zeiger, b.data(), 7);
    ASSERT_TRUE(ChunkSchreibenUndFreigeben(*datei, 8192, block, eb));
    EXPECT_EQ(nullptr, block.Zeiger);
    EXPECT_EQ(0, block.Groesse);
    EXPECT_EQ(2, FortschrittZaehler());
    EXPECT_EQ(4096u, ea.ID);
    EXPECT_EQ(10, ea.Position);
    EXPECT_EQ(300, ea.Laenge);
    EXPECT_EQ(ByteSumme(a.data(), 300), ea.Summe);
    EXPECT_EQ(310, eb.Position);
    EXPECT_EQ(7 * 0xEE, eb.Summe);

    tPuffer gelesen;
    ASSERT_TRUE(ChunkLesen(*datei, ea, gelesen));
    ASSERT_EQ(300, gelesen.Groesse);
    EXPECT_EQ(0, std::memcmp(gelesen.Zeiger, a.data(), 300));
    PufferFreigeben(gelesen);
    uint8_t klein[7];
    EXPECT_TRUE(ChunkEinlesen(*datei, eb, klein, 7));
    EXPECT_EQ(0, std::memcmp(klein, b.data(), 7));
    EXPECT_EQ(4, FortschrittZaehler());
    EXPECT_FALSE(BeschaedigtGefunden);
}

TEST_F(ChunkDatei, NothingToWriteGivesAZeroEntry) {
    ChunkEintrag e{1, 2, 3, 4};
    EXPECT_FALSE(ChunkSchreiben(*datei, 5, "x", 0, e));
    EXPECT_EQ(0u, e.ID);
    EXPECT_EQ(0, e.Position + e.Laenge + e.Summe);
    e = {1, 2, 3, 4};
    EXPECT_FALSE(ChunkSchreiben(*datei, 5, nullptr, 4, e));
    EXPECT_EQ(0, e.Laenge);
    tPuffer block;
    EXPECT_FALSE(ChunkLesen(*datei, e, block));   // length 0: no block for it
    EXPECT_EQ(nullptr, block.Zeiger);
    EXPECT_EQ(0, datei->Laenge());
}

TEST_F(ChunkDatei, DamagedEntriesAreRefused) {
    const uint8_t daten[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    ChunkEintrag e;
    ASSERT_TRUE(ChunkSchreiben(*datei, 1, daten, 16, e));
    uint8_t puffer[16];

    // A length other than the entry's and a missing buffer are refused before reading.
    EXPECT_FALSE(ChunkEinlesen(*datei, e, puffer, 15));
    EXPECT_FALSE(ChunkEinlesen(*datei, e, nullptr, 16));
    EXPECT_FALSE(BeschaedigtGefunden);

    struct Fall {
        const char* was;
        ChunkEintrag eintrag;
    } faelle[] = {
        {"byte sum", {1, 0, 16, e.Summe + 1}},
        {"past the end", {1, 8, 16, e.Summe}},
        {"huge length", {1, 0, 0x7FFFFFF0, e.Summe}},
        {"negative position", {1, -4, 16, e.Summe}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        BeschaedigtGefunden = false;
        tPuffer block;
        EXPECT_FALSE(ChunkLesen(*datei, f.eintrag, block));
        EXPECT_EQ(nullptr, block.Zeiger);
        EXPECT_EQ(0, block.Groesse);
        EXPECT_TRUE(BeschaedigtGefunden);
    }
}

TEST_F(ChunkDatei, WithoutChecksumsAWrongSumReadsButMarksTheDamage) {
    const uint8_t daten[4] = {9, 8, 7, 6};
    ChunkEintrag e;
    ASSERT_TRUE(ChunkSchreiben(*datei, 1, daten, 4, e));
    e.Summe += 1;
    OhnePruefsumme = true;
    tPuffer block;
    ASSERT_TRUE(ChunkLesen(*datei, e, block));
    EXPECT_EQ(0, std::memcmp(block.Zeiger, daten, 4));
    EXPECT_TRUE(BeschaedigtGefunden);
    PufferFreigeben(block);
}

// An object file of the build's template generator, with a chunk added by the engine.
std::string Objektdatei() {
    const std::string ordner = TempOrdner("ovmodel_chunks");
    return VorlagenErzeugen(ordner) ? ordner + "\\m3DPos__.ovo" : std::string();
}

TEST(Objektdateichunk, AChunkOfAnObjectFileIsFoundAndRead) {
    const std::string datei = Objektdatei();
    ASSERT_FALSE(datei.empty());
    const uint8_t daten[5] = {10, 20, 30, 40, 250};
    ASSERT_NE(0, KVOAddChunk(datei.c_str(), 0x4711, 5, daten));
    ChunkEintrag e;
    tPuffer block;
    ASSERT_TRUE(ChunkAusObjektdatei(datei.c_str(), 0x4711, e, block));
    EXPECT_EQ(0x4711u, e.ID);
    ASSERT_EQ(5, block.Groesse);
    EXPECT_EQ(0, std::memcmp(block.Zeiger, daten, 5));
    EXPECT_EQ(350, e.Summe);
    PufferFreigeben(block);
    EXPECT_FALSE(ChunkAusObjektdatei(datei.c_str(), 0x4712, e, block));   // no such id
    EXPECT_EQ(nullptr, block.Zeiger);
}

TEST(Objektdateichunk, AMissingFileGivesNothing) {
    ChunkEintrag e;
    tPuffer block{reinterpret_cast<void*>(1), 5};   // the block is zeroed first
    EXPECT_FALSE(ChunkAusObjektdatei("C:\\gibt\\es\\nicht.ovo", 1, e, block));
    EXPECT_EQ(nullptr, block.Zeiger);
    EXPECT_EQ(0, block.Groesse);
    EXPECT_FALSE(ChunkAusObjektdatei(nullptr, 1, e, block));
}

}  // namespace
