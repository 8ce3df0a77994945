// Importing buildings of another project file: order, storey ids, the reference point handed
// back and buildings that cannot be taken.
#include "ProjektTestUmgebung.h"

namespace gebaeudeimporttest {

using projekttest::ProjektTest;

// Saves a project of two buildings ("Haus" with three storeys, "Garage" with two) whose
// reference point is (4, 5, 6).
void QuelleSpeichern(const std::string& datei, bool bewahrteElemente) {
    ASSERT_TRUE(NeuesProjekt());
    tovpGebaeude* haus = GebaeudeNr(0);
    haus->NeuerNameUndBeschreibung("Haus", "");
    haus->NeuesGeschossOben(4, GeschossartVorgabe(4));
    haus->NeuesGeschossUnten(2, GeschossartVorgabe(2));
    tovpGebaeude* garage = NeuesGebaeude();
    garage->NeuerNameUndBeschreibung("Garage", "");
    garage->NeuesGeschossOben(4, GeschossartVorgabe(4));
    if (bewahrteElemente) haus->BewahrteBilder.emplace_back(GebaeudeChunks().back().Art, std::vector<uint8_t>(40, 7));
    tProjektEinstellungen e = AktuellesProjekt()->Einstellungen();
    e.Bezugspunkt[0] = 4, e.Bezugspunkt[1] = 5, e.Bezugspunkt[2] = 6;
    AktuellesProjekt()->EinstellungenSetzen(e);
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false)) << VorgemerkterFehlerText();
}

std::vector<std::string> Namen() {
    std::vector<std::string> r;
    for (auto* b : AlleGebaeudeListe()) r.push_back(b->derName ? b->derName : "");
    return r;
}

TEST_F(ProjektTest, ImportedBuildingsComeInListOrderWithFreeStoreyIds) {
    const std::string quelle = Pfad("Quelle.ovpu");
    QuelleSpeichern(quelle, false);
    ASSERT_TRUE(NeuesProjekt());
    AktuellesProjekt()->ProjektGespeichert();
    const float eigenerBezug = AktuellesProjekt()->Einstellungen().Bezugspunkt[0];
    float bezug[3] = {};
    bool alle = false;
    tovpGebaeude* erstes = GebaeudeAusDateiLaden(quelle.c_str(), {1, 0}, bezug, &alle);
    ASSERT_NE(erstes, nullptr) << VorgemerkterFehlerText();
    EXPECT_TRUE(alle);
    EXPECT_STREQ(erstes->derName, "Garage");
    const std::vector<std::string> erwartet{"Gebäude 1", "Garage", "Haus"};
    EXPECT_EQ(Namen(), erwartet);
    EXPECT_EQ(GebaeudeNr(2)->Count(), 3);
    EXPECT_EQ(GebaeudeNr(2)->derGebaeudeIndex, 2);
    EXPECT_FLOAT_EQ(bezug[0], 4);
    EXPECT_FLOAT_EQ(bezug[2], 6);
    EXPECT_FLOAT_EQ(AktuellesProjekt()->Einstellungen().Bezugspunkt[0], eigenerBezug) << "the open project's own state stays";
    EXPECT_TRUE(AktuellesProjekt()->ProjektBearbeitet());
    // Every storey of the project has its own id, also those the file shared with the open project.
    std::vector<int32_t> ids;
    for (auto* g : AlleExistierendenGeschosse()) ids.push_back(g->dieGeschossID);
    EXPECT_EQ(ids.size(), 6u);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    // The project with the imported buildings saves and reopens whole.
    const std::string ziel = Pfad("Ziel.ovpu");
    ASSERT_TRUE(ProjektSpeichern(ziel.c_str(), false));
    ASSERT_TRUE(ProjektdateiOeffnen(ziel.c_str()));
    EXPECT_EQ(Namen(), erwartet);
}

TEST_F(ProjektTest, BuildingsThatCannotBeTakenAreSkipped) {
    const std::string quelle = Pfad("Quelle.ovpu");
    QuelleSpeichern(quelle, true);
    ASSERT_TRUE(NeuesProjekt());
    bool alle = true;
    // Index 7 does not exist; "Haus" shares storey ids with the open project while its elements
    // are kept as read, so it cannot be renumbered.
    tovpGebaeude* erstes = GebaeudeAusDateiLaden(quelle.c_str(), {7, 0, 1}, nullptr, &alle);
    ASSERT_NE(erstes, nullptr);
    EXPECT_FALSE(alle);
    EXPECT_STREQ(erstes->derName, "Garage");
    EXPECT_EQ(VorgemerkteFehlerID(), 17762);
    EXPECT_NE(VorgemerkterFehlerText().find("Quelle.ovpu"), std::string::npos);
    EXPECT_EQ(GebaeudeAnzahl(), 2);

    EXPECT_EQ(GebaeudeAusDateiLaden(quelle.c_str(), {}, nullptr), nullptr) << "an empty list";
    EXPECT_EQ(GebaeudeAusDateiLaden(Pfad("fehlt.ovpu").c_str(), {0}, nullptr), nullptr);
    EXPECT_EQ(VorgemerkteFehlerID(), 17408);
    EXPECT_EQ(GebaeudeAnzahl(), 2);
}

// The user's answer to the extras question: confirmed with all three, or cancelled.
bool gBestaetigen = false;
bool ExtrasWaehlen(uint8_t& gelaende, uint8_t& schnitte, uint8_t& wohnungen) {
    if (!gBestaetigen) return false;
    gelaende = schnitte = wohnungen = 1;
    return true;
}

TEST_F(ProjektTest, ChosenExtrasComeAlongWithTheBuildings) {
    const std::string quelle = Pfad("Quelle.ovpu");
    ASSERT_TRUE(NeuesProjekt());
    // The second building's storey id is not used by a new project: kept contents need no new id.
    NeuesGebaeude()->BewahrteBilder.emplace_back(0x240000u, std::vector<uint8_t>(20, 3));
    AktuellesProjekt()->Bewahrt[0x200000] = std::vector<uint8_t>(30, 4);
    AlleWohneinheiten().NeueEinheit("Nord");
    ASSERT_TRUE(ProjektSpeichern(quelle.c_str(), false));
    ProjektFenster().ImportExtrasWaehlen = &ExtrasWaehlen;
    for (bool bestaetigen : {false, true}) {
        gBestaetigen = bestaetigen;
        ImportExtras() = {};
        ASSERT_TRUE(NeuesProjekt());
        const size_t einheitenVorher = AlleWohneinheiten().Einheiten.size();
        tovpGebaeude* b = GebaeudeAusDateiLaden(quelle.c_str(), {1}, nullptr);
        ASSERT_NE(b, nullptr);
        bool schnitte = false;
        for (const auto& [art, bytes] : b->BewahrteBilder) schnitte |= art == 0x240000u && bytes == std::vector<uint8_t>(20, 3);
        EXPECT_EQ(schnitte, bestaetigen);
        EXPECT_EQ(AktuellesProjekt()->Bewahrt.count(0x200000), bestaetigen ? 1u : 0u);
        EXPECT_EQ(AlleWohneinheiten().EinheitMitName("Nord") != nullptr, bestaetigen);
        if (!bestaetigen) {
            EXPECT_EQ(AlleWohneinheiten().Einheiten.size(), einheitenVorher);
        }
    }
    ProjektFenster().ImportExtrasWaehlen = nullptr;
}

}  // namespace gebaeudeimporttest
