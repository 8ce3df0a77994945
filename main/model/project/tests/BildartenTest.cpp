// Blocks of kinds whose owners registered a codec go through it on saving and opening; the
// others stay kept as read.
#include <map>

#include "Bildarten.h"
#include "ProjektTestUmgebung.h"

namespace bildartentest {

using projekttest::ProjektTest;

constexpr uint32_t kArtStuetzen = 0x120000;
constexpr uint32_t kIDGelaende = 0x200000;

// What the registered codecs saw and hold: the building's block by building name, the terrain.
struct tCodecStand {
    std::map<std::string, std::vector<uint8_t>> Gelesen;
    std::vector<uint8_t> Gelaende, GelaendeGeprueft;
    int32_t Geleert = 0;
    bool Verweigern = false;
};
tCodecStand& Stand() {
    static tCodecStand s;
    return s;
}

bool StuetzenSchreiben(tovpGebaeude* b, std::vector<uint8_t>& block) {
    const std::string name = b->derName ? b->derName : "";
    block.assign(name.begin(), name.end());
    return !name.empty();
}
bool StuetzenLesen(tovpGebaeude* b, const std::vector<uint8_t>& block, std::string& fehler) {
    if (Stand().Verweigern) {
        fehler = "Stützen beschädigt";
        return false;
    }
    Stand().Gelesen[b->derName ? b->derName : ""] = block;
    return true;
}
bool GelaendeSchreiben(std::vector<uint8_t>& block) {
    block = Stand().Gelaende;
    return !block.empty();
}
bool GelaendePruefen(const std::vector<uint8_t>& block, std::string& fehler) {
    Stand().GelaendeGeprueft = block;
    if (block.size() < 4) fehler = "Gelände zu kurz";
    return block.size() >= 4;
}
void GelaendeUebernehmen(const std::vector<uint8_t>& block) { Stand().Gelaende = block; }
void GelaendeLeeren() {
    Stand().Gelaende.clear();
    ++Stand().Geleert;
}

class BildartenTest : public ProjektTest {
protected:
    void SetUp() override {
        ProjektTest::SetUp();
        Stand() = {};
        ElementbildArtAnmelden(kArtStuetzen, {StuetzenSchreiben, StuetzenLesen});
        ProjektbildArtAnmelden(kIDGelaende, {GelaendeSchreiben, GelaendePruefen, GelaendeUebernehmen, GelaendeLeeren});
    }
    void TearDown() override {
        ElementbildArtAnmelden(kArtStuetzen, {});
        ProjektbildArtAnmelden(kIDGelaende, {});
        ProjektTest::TearDown();
    }
};

TEST_F(BildartenTest, RegisteredKindsGoThroughTheirCodecOthersStayKept) {
    ASSERT_TRUE(NeuesProjekt());
    NeuesGebaeude()->NeuerNameUndBeschreibung("Garage", "");
    GebaeudeNr(0)->NeuerNameUndBeschreibung("Haus", "");
    GebaeudeNr(0)->BewahrteBilder.emplace_back(0x130000u, std::vector<uint8_t>{12, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 9});
    Stand().Gelaende = {1, 2, 3, 4, 5};
    const std::string datei = Pfad("Codec.ovpu");
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false));
    const int32_t geleertVorher = Stand().Geleert;
    Stand().Gelaende.clear();
    ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str())) << VorgemerkterFehlerText();
    // Each building's block reached the codec with that building; no kept copy of it remains.
    EXPECT_EQ(Stand().Gelesen["Haus"], (std::vector<uint8_t>{'H', 'a', 'u', 's'}));
    EXPECT_EQ(Stand().Gelesen["Garage"], (std::vector<uint8_t>{'G', 'a', 'r', 'a', 'g', 'e'}));
    for (auto* b : AlleGebaeudeListe())
        for (const auto& [art, bytes] : b->BewahrteBilder) EXPECT_NE(art, kArtStuetzen);
    // The chimneys have no codec: kept as read.
    bool kamine = false;
    for (const auto& [art, bytes] : GebaeudeNr(0)->BewahrteBilder)
        if (art == 0x130000u) kamine = bytes.size() == 13 && bytes[12] == 9;
    EXPECT_TRUE(kamine);
    // The project-wide block was checked while reading and taken after the old project closed.
    EXPECT_GT(Stand().Geleert, geleertVorher);
    EXPECT_EQ(Stand().Gelaende, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(AktuellesProjekt()->Bewahrt.count(kIDGelaende), 0u);
}

TEST_F(BildartenTest, DamagedRegisteredBlocksAreReportedAndDropped) {
    ASSERT_TRUE(NeuesProjekt());
    GebaeudeNr(0)->NeuerNameUndBeschreibung("Haus", "");
    Stand().Gelaende = {1, 2};   // too short for its own check
    const std::string datei = Pfad("Defekt.ovpu");
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false));
    Stand().Verweigern = true;
    ProjektBeschaedigt = false;
    ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str()));
    EXPECT_TRUE(ProjektBeschaedigt);
    EXPECT_TRUE(Stand().Gelaende.empty());
    EXPECT_EQ(Stand().GelaendeGeprueft, (std::vector<uint8_t>{1, 2}));
    const auto& hinweise = LetzteLadeHinweise();
    ASSERT_EQ(hinweise.size(), 2u);
    EXPECT_NE(hinweise[0].find("Gelände zu kurz"), std::string::npos);
    EXPECT_NE(hinweise[1].find("Stützen beschädigt"), std::string::npos);
    ProjektBeschaedigt = false;
}

// Presets the program keeps outside the project: each is refreshed by its owner before the save
// and handed back after the open, with the bytes the file kept.
std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& GelieferteVorgaben() {
    static std::vector<std::pair<uint32_t, std::vector<uint8_t>>> v;
    return v;
}
void LichtvorgabeSchreiben(uint32_t id, std::vector<uint8_t>& block) {
    if (id == 0xE0000) block = {9, 8, 7, 6};
}
void VorgabeGelesen(uint32_t id, const std::vector<uint8_t>& block) { GelieferteVorgaben().emplace_back(id, block); }

TEST_F(BildartenTest, PresetsKeptOutsideTheProjectAreRefreshedOnSaveAndHandedBackOnOpen) {
    ASSERT_TRUE(NeuesProjekt());
    GelieferteVorgaben().clear();
    ProjektFenster().VorgabeSchreiben = LichtvorgabeSchreiben;
    ProjektFenster().VorgabeGelesen = VorgabeGelesen;
    const std::string datei = Pfad("Vorgaben.ovpu");
    const bool gespeichert = ProjektSpeichern(datei.c_str(), false);
    ProjektFenster().VorgabeSchreiben = nullptr;
    ASSERT_TRUE(gespeichert);
    const bool geoeffnet = ProjektdateiOeffnen(datei.c_str());
    ProjektFenster().VorgabeGelesen = nullptr;
    ASSERT_TRUE(geoeffnet) << VorgemerkterFehlerText();
    bool licht = false;
    for (const auto& [id, block] : GelieferteVorgaben()) {
        EXPECT_NE(id, 0u);
        if (id == 0xE0000) licht = block == std::vector<uint8_t>{9, 8, 7, 6};
    }
    EXPECT_TRUE(licht);
}

}  // namespace bildartentest
