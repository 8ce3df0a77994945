// The key-frame list file: written and read back, its stored layout, the older record form,
// records of older, shorter size, and the refusal of damaged or cut files.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Chunks.h"
#include "Keyframeliste.h"
#include "Speicherabbild.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct KeyframelisteFixture : ::testing::Test {
    std::string pfad;
    Bytes saetze;                  // records as the recorder keeps them
    std::vector<Bytes> gelesen;    // records handed to the handler
    std::vector<int32_t> ersteArgumente;
    tLSTSatzBehandlung sammeln = [this](int32_t eins, const uint8_t* satz) {
        ersteArgumente.push_back(eins);
        gelesen.emplace_back(satz, satz + kLSTSatzGroesse);
        return true;
    };

    void SetUp() override {
        char dir[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        pfad = std::string(dir) + "ovfw_keyframes.lst";
        DeleteFileA(pfad.c_str());
        for (int i = 0; i < 3 * kLSTSatzGroesse; ++i) saetze.push_back(static_cast<uint8_t>(i * 13 + 5));
    }
    void TearDown() override { DeleteFileA(pfad.c_str()); }

    static tLSTEinstellungen Beispiel() {
        tLSTEinstellungen e;
        e.Schalter[0] = true;
        e.Schalter[2] = true;
        for (int i = 0; i < 6; ++i) e.Werte[i] = (i + 1) * 1000 - 7;
        e.Text = "C:\\Filme\\Rundgang.avi";
        e.Wert7 = -42;
        return e;
    }
    Bytes Datei() const {
        std::ifstream f(pfad, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(f), {});
    }
    void DateiSetzen(const Bytes& b) const {
        std::ofstream f(pfad, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
};

void ExpectGleich(const tLSTEinstellungen& a, const tLSTEinstellungen& b) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.Schalter[i], b.Schalter[i]) << "flag " << i;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(a.Werte[i], b.Werte[i]) << "value " << i;
    EXPECT_EQ(a.Text, b.Text);
    EXPECT_EQ(a.Wert7, b.Wert7);
}

// A file in the chunk form from given chunk payloads, for the forms the writer never makes.
Bytes Chunkdatei(const std::vector<std::pair<uint32_t, Bytes>>& chunks) {
    const int32_t anzahl = static_cast<int32_t>(chunks.size());
    Bytes b(kLSTKopfGroesse + anzahl * kChunkEintragGroesse, 0);
    std::memcpy(b.data(), "LST-Datei      ", 16);
    FeldLSetzen(b.data(), 16, kLSTVersion);
    std::vector<ChunkEintrag> verzeichnis;
    for (const auto& [id, daten] : chunks) {
        verzeichnis.push_back({id, static_cast<int32_t>(b.size()), static_cast<int32_t>(daten.size()),
                               ByteSumme(daten.data(), static_cast<int32_t>(daten.size()))});
        b.insert(b.end(), daten.begin(), daten.end());
    }
    FeldLSetzen(b.data(), 20, static_cast<int32_t>(b.size()));
    FeldLSetzen(b.data(), 28, anzahl);
    FeldLSetzen(b.data(), 32, ChunkverzeichnisSumme(verzeichnis.data(), anzahl));
    ChunkverzeichnisKodieren(verzeichnis.data(), anzahl, b.data() + kLSTKopfGroesse);
    return b;
}

TEST_F(KeyframelisteFixture, WrittenListReadsBackWithTheSameSettingsAndRecords) {
    const tLSTEinstellungen geschrieben = Beispiel();
    ASSERT_TRUE(LSTSchreiben(pfad.c_str(), geschrieben, 3, saetze.data()));
    EXPECT_TRUE(IstLSTDatei(pfad.c_str()));

    tLSTEinstellungen e;
    bool alt = true;
    ASSERT_TRUE(LSTLesen(pfad.c_str(), e, alt, sammeln));
    EXPECT_FALSE(alt);
    ExpectGleich(geschrieben, e);
    ASSERT_EQ(3u, gelesen.size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Bytes(saetze.begin() + i * kLSTSatzGroesse, saetze.begin() + (i + 1) * kLSTSatzGroesse), gelesen[i]);
        EXPECT_EQ(1, ersteArgumente[i]);
    }

    // An empty list with an empty text: the settings still travel.
    tLSTEinstellungen leer;
    leer.Schalter[1] = true;
    leer.Wert7 = 5;
    ASSERT_TRUE(LSTSchreiben(pfad.c_str(), leer, 0, nullptr));
    gelesen.clear();
    ASSERT_TRUE(LSTLesen(pfad.c_str(), e, alt, sammeln));
    ExpectGleich(leer, e);
    EXPECT_TRUE(gelesen.empty());
}

TEST_F(KeyframelisteFixture, StoredLayoutOfHeaderDirectoryAndChunks) {
    const tLSTEinstellungen e = Beispiel();
    ASSERT_TRUE(LSTSchreiben(pfad.c_str(), e, 2, saetze.data()));
    const Bytes b = Datei();
    const int32_t text = static_cast<int32_t>(e.Text.size()) + 1;
    ASSERT_EQ(size_t(132 + 56 + text + 20 + 2 * 57), b.size());
    EXPECT_EQ(0, std::memcmp(b.data(), "LST-Datei      \0", 16));
    EXPECT_EQ(0x10000, FeldL(b.data(), 16));
    EXPECT_EQ(static_cast<int32_t>(b.size()), FeldL(b.data(), 20));
    EXPECT_EQ(0, FeldL(b.data(), 24));
    EXPECT_EQ(2, FeldL(b.data(), 28));
    EXPECT_EQ(ByteSumme(b.data() + 100, 32), FeldL(b.data(), 32));
    for (int i = 36; i < 100; ++i) EXPECT_EQ(0, b[i]) << i;

    ChunkEintrag d[2];
    ChunkverzeichnisDekodieren(b.data() + 100, 2, d);
    EXPECT_EQ(4096u, d[0].ID);
    EXPECT_EQ(132, d[0].Position);
    EXPECT_EQ(56 + text, d[0].Laenge);
    EXPECT_EQ(ByteSumme(b.data() + 132, d[0].Laenge), d[0].Summe);
    const uint8_t* s = b.data() + 132;
    const int32_t erwartet[14] = {56, text + 56, 0, 1, 0, 1, 993, 1993, 2993, 3993, 4993, 5993, text, -42};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(erwartet[i], FeldL(s, 4 * i)) << "settings field " << i;
    EXPECT_STREQ(e.Text.c_str(), reinterpret_cast<const char*>(s + 56));

    EXPECT_EQ(8192u, d[1].ID);
    EXPECT_EQ(132 + 56 + text, d[1].Position);
    const uint8_t* k = b.data() + d[1].Position;
    const int32_t kopf[5] = {20, 2 * 57 + 20, 0, 2, 57};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(kopf[i], FeldL(k, 4 * i)) << "record header field " << i;
    EXPECT_EQ(0, std::memcmp(k + 20, saetze.data(), 2 * 57));
}

TEST_F(KeyframelisteFixture, OldFormIsAPlainRunOfRecords) {
    DateiSetzen(Bytes(saetze.begin(), saetze.begin() + 2 * kLSTSatzGroesse));
    EXPECT_FALSE(IstLSTDatei(pfad.c_str()));
    tLSTEinstellungen e = Beispiel();
    bool alt = false;
    ASSERT_TRUE(LSTLesen(pfad.c_str(), e, alt, sammeln));
    EXPECT_TRUE(alt);
    EXPECT_FALSE(e.Schalter[0]);
    EXPECT_TRUE(e.Schalter[2]);
    EXPECT_EQ(Beispiel().Text, e.Text);
    ASSERT_EQ(2u, gelesen.size());
    EXPECT_EQ(Bytes(saetze.begin() + 57, saetze.begin() + 114), gelesen[1]);

    // A cut last record: refused before anything changes.
    DateiSetzen(Bytes(saetze.begin(), saetze.begin() + 2 * kLSTSatzGroesse - 3));
    e = Beispiel();
    alt = false;
    gelesen.clear();
    EXPECT_FALSE(LSTLesen(pfad.c_str(), e, alt, sammeln));
    EXPECT_FALSE(alt);
    EXPECT_TRUE(e.Schalter[0]);
    EXPECT_TRUE(gelesen.empty());
}

TEST_F(KeyframelisteFixture, ShorterRecordsKeepMinusOneAndAMissingChunkIsSkipped) {
    // Records of 49 bytes from an older recorder, no settings chunk.
    Bytes kopf(20, 0);
    FeldLSetzen(kopf.data(), 0, 20);
    FeldLSetzen(kopf.data(), 4, 20 + 2 * 49);
    FeldLSetzen(kopf.data(), 12, 2);
    FeldLSetzen(kopf.data(), 16, 49);
    kopf.insert(kopf.end(), saetze.begin(), saetze.begin() + 2 * 49);
    DateiSetzen(Chunkdatei({{8192, kopf}}));

    tLSTEinstellungen e = Beispiel();
    bool alt = true;
    ASSERT_TRUE(LSTLesen(pfad.c_str(), e, alt, sammeln));
    EXPECT_FALSE(alt);
    ExpectGleich(Beispiel(), e);
    ASSERT_EQ(2u, gelesen.size());
    EXPECT_EQ(0, std::memcmp(gelesen[1].data(), saetze.data() + 49, 49));
    EXPECT_EQ(-1, FeldL(gelesen[1].data(), 49));
    EXPECT_EQ(-1, FeldL(gelesen[1].data(), 53));

    // A settings block of 52 bytes (no seventh value) keeps the recorder's value there.
    Bytes block(52, 0);
    FeldLSetzen(block.data(), 0, 52);
    FeldLSetzen(block.data(), 4, 52 + 3);
    FeldLSetzen(block.data(), 12, 0);
    FeldLSetzen(block.data(), 24, 77);
    FeldLSetzen(block.data(), 48, 3);
    block.insert(block.end(), {'a', 'b', 0});
    DateiSetzen(Chunkdatei({{4096, block}}));
    ASSERT_TRUE(LSTLesen(pfad.c_str(), e, alt, sammeln));
    EXPECT_FALSE(e.Schalter[0]);
    EXPECT_EQ(77, e.Werte[0]);
    EXPECT_EQ("ab", e.Text);
    EXPECT_EQ(-42, e.Wert7);
}

TEST_F(KeyframelisteFixture, DamagedFilesAreRefusedAndChangeNothing) {
    ASSERT_TRUE(LSTSchreiben(pfad.c_str(), Beispiel(), 3, saetze.data()));
    const Bytes gut = Datei();
    const int32_t einst = 132;                      // the settings chunk
    const int32_t schluessel = FeldL(gut.data(), 100 + 16 + 4);

    // Rewrites the directory's byte sum after a change to the directory itself.
    auto summeNeu = [](Bytes& b) { FeldLSetzen(b.data(), 32, ByteSumme(b.data() + 100, 32)); };
    struct Fall {
        const char* was;
        std::function<void(Bytes&)> schaden;
    } faelle[] = {
        {"wrong identifier", [](Bytes& b) { b[3] = 'x'; }},
        {"stored length differs", [](Bytes& b) { FeldLSetzen(b.data(), 20, FeldL(b.data(), 20) - 1); }},
        {"cut file", [](Bytes& b) { b.resize(b.size() - 10); }},
        {"cut inside the header", [](Bytes& b) { b.resize(60); }},
        {"no directory entries", [&](Bytes& b) { FeldLSetzen(b.data(), 28, 0); }},
        {"directory beyond the file", [&](Bytes& b) { FeldLSetzen(b.data(), 28, 1000000); }},
        {"directory byte sum", [](Bytes& b) { FeldLSetzen(b.data(), 32, FeldL(b.data(), 32) + 1); }},
        {"chunk past the end", [&](Bytes& b) { FeldLSetzen(b.data(), 100 + 16 + 8, 0x7FFF0000); summeNeu(b); }},
        {"chunk position past the end", [&](Bytes& b) { FeldLSetzen(b.data(), 100 + 4, 5000); summeNeu(b); }},
        {"chunk byte sum", [&](Bytes& b) { b[schluessel + 30] ^= 0x55; }},
        {"settings version", [&](Bytes& b) { FeldLSetzen(b.data(), einst + 8, 1); FeldLSetzen(b.data(), 100 + 12, ByteSumme(b.data() + einst, FeldL(b.data(), 100 + 8))); summeNeu(b); }},
        {"settings text longer than its chunk", [&](Bytes& b) { FeldLSetzen(b.data(), einst + 48, 400); FeldLSetzen(b.data(), 100 + 12, ByteSumme(b.data() + einst, FeldL(b.data(), 100 + 8))); summeNeu(b); }},
        {"more records than stored", [&](Bytes& b) { FeldLSetzen(b.data(), schluessel + 12, 4); FeldLSetzen(b.data(), 100 + 16 + 12, ByteSumme(b.data() + schluessel, FeldL(b.data(), 100 + 16 + 8))); summeNeu(b); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Bytes b = gut;
        f.schaden(b);
        DateiSetzen(b);
        tLSTEinstellungen e;
        e.Text = "vorher";
        e.Schalter[0] = true;
        bool alt = false;
        gelesen.clear();
        EXPECT_FALSE(LSTLesen(pfad.c_str(), e, alt, sammeln));
        EXPECT_EQ("vorher", e.Text);
        EXPECT_TRUE(e.Schalter[0]);
        EXPECT_EQ(0, e.Werte[0]);
        EXPECT_FALSE(alt);
        EXPECT_TRUE(gelesen.empty());
    }
    BeschaedigtGefunden = false;
}

TEST_F(KeyframelisteFixture, HandlerRefusalMissingFileAndBadArguments) {
    ASSERT_TRUE(LSTSchreiben(pfad.c_str(), Beispiel(), 3, saetze.data()));
    tLSTEinstellungen e;
    bool alt = false;
    int aufrufe = 0;
    EXPECT_FALSE(LSTLesen(pfad.c_str(), e, alt, [&](int32_t, const uint8_t*) { return ++aufrufe < 2; }));
    EXPECT_EQ(2, aufrufe);
    EXPECT_FALSE(LSTLesen((pfad + ".fehlt").c_str(), e, alt, sammeln));
    EXPECT_FALSE(LSTLesen("", e, alt, sammeln));
    EXPECT_FALSE(IstLSTDatei((pfad + ".fehlt").c_str()));
    EXPECT_FALSE(LSTSchreiben(pfad.c_str(), e, -1, saetze.data()));
    EXPECT_FALSE(LSTSchreiben(pfad.c_str(), e, 2, nullptr));
    EXPECT_FALSE(LSTSchreiben("", e, 0, nullptr));
}

}  // namespace
