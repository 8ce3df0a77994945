// The macros' chunks: slots reserved at the start of a save, refusals, and the chunks handed back
// to the macros when the project is opened again.
#include <algorithm>

#include "Objektmanager.h"
#include "Texturnamen.h"

#include "ProjektTestUmgebung.h"

namespace makrochunkstest {

using projekttest::DateiLesen;
using projekttest::ProjektTest;

struct Protokoll {
    int32_t angekuendigt = 0;
    std::vector<std::pair<uint32_t, int32_t>> versuche;   // id, result
    std::vector<int32_t> ladeIndexe;
    std::vector<uint32_t> ladeIDs;
    std::vector<uint8_t> gelesen;
    int32_t falscheGroesse = -1;
    int32_t stopErfolg = -1;
    int32_t saveStops = 0;
    bool eigeneObjekte = false;   // the project marks itself as carrying its own objects
};
Protokoll gP;

int32_t SaveStart(const char*, int32_t, int32_t, const int32_t*, int32_t* n) {
    *n = gP.angekuendigt;
    return 1;
}

int32_t Versuch(tMakroChunkSchreiben schreiben, uint32_t id, int32_t groesse) {
    static const uint8_t daten[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const int32_t r = schreiben(id, groesse, daten);
    gP.versuche.emplace_back(id, r);
    return r;
}

int32_t SaveBuilding(int32_t, int32_t index, tMakroChunkSchreiben schreiben) {
    if (gP.eigeneObjekte) {
        if (index == -1) Versuch(schreiben, 0x2FFFFFE1, 3);
        return 1;
    }
    if (index == 0) {
        Versuch(schreiben, 0x10000001, 8);
        Versuch(schreiben, 0x10000001, 8);   // the same id again
        Versuch(schreiben, 0x0FFFFFFF, 8);   // below the macros' range
        Versuch(schreiben, 0x10000002, 0);   // no data
    } else if (index == -1) {
        Versuch(schreiben, 0x20000001, 4);   // dropped by the clean-up
        Versuch(schreiben, 0x2FFFFFFF, 5);
        Versuch(schreiben, 0x20000000, 6);
        Versuch(schreiben, 0x20000003, 6);   // all slots used
    }
    return 1;
}

int32_t SaveStop() {
    ++gP.saveStops;
    return 0;
}

int32_t LoadStart(const char*, int32_t, int32_t n, const int32_t* indexe, int32_t nIDs, const uint32_t* ids) {
    gP.ladeIDs.assign(ids, ids + nIDs);
    (void)n;
    (void)indexe;
    return 1;
}

int32_t LoadBuilding(int32_t, int32_t index, tMakroChunkGroesse groesse, tMakroChunkLesen lesen) {
    gP.ladeIndexe.push_back(index);
    if (index != -1) return 1;
    int32_t n = 0;
    if (groesse(0x2FFFFFFF, &n) && n > 0) {
        gP.gelesen.resize(static_cast<size_t>(n));
        lesen(0x2FFFFFFF, n, gP.gelesen.data());
        std::vector<uint8_t> zuKlein(static_cast<size_t>(n - 1));
        gP.falscheGroesse = lesen(0x2FFFFFFF, n - 1, zuKlein.data());
    }
    return 1;
}

int32_t LoadStop(int32_t erfolg) {
    gP.stopErfolg = erfolg;
    return -1;
}

class MakroTest : public ProjektTest {
protected:
    void SetUp() override {
        ProjektTest::SetUp();
        gP = Protokoll{};
        tMakroSchnittstelle s;
        s.SaveStart = &SaveStart;
        s.SaveBuilding = &SaveBuilding;
        s.SaveStop = &SaveStop;
        s.LoadStart = &LoadStart;
        s.LoadBuilding = &LoadBuilding;
        s.LoadStop = &LoadStop;
        MakroSchnittstelleSetzen(s);
        MakroChunksVerwerfen({0x20000001});
    }
    void TearDown() override {
        MakroSchnittstelleSetzen(tMakroSchnittstelle{});
        MakroChunksVerwerfen({});
        ProjektTest::TearDown();
    }
};

TEST_F(MakroTest, ChunksFillTheReservedSlotsAndComeBackOnOpening) {
    ASSERT_TRUE(NeuesProjekt());
    ASSERT_NE(NeuesGebaeude(), nullptr);
    gP.angekuendigt = 3;
    const std::string datei = Pfad("Makro.ovpu");
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false)) << VorgemerkterFehlerText();
    const std::vector<std::pair<uint32_t, int32_t>> erwartet{
        {0x10000001, 1}, {0x10000001, 0}, {0x0FFFFFFF, 0}, {0x10000002, 0},
        {0x20000001, 0}, {0x2FFFFFFF, 1}, {0x20000000, 1}, {0x20000003, 0}};
    EXPECT_EQ(gP.versuche, erwartet);
    EXPECT_EQ(gP.saveStops, 1);
    const std::vector<uint8_t> d = DateiLesen(datei);
    ASSERT_GE(d.size(), 100u);
    EXPECT_EQ(FeldL(d.data(), 28), 42 + 44 * 2 + 3) << "N counts the announced macro slots";
    auto slotID = [&](int slot) { return static_cast<uint32_t>(FeldL(d.data(), static_cast<size_t>(100 + 16 * slot))); };
    EXPECT_EQ(slotID(42 + 88), 0x10000001u) << "the building's chunk is written right after the buildings";
    EXPECT_EQ(slotID(42 + 88 + 1), 0x2FFFFFFFu);
    EXPECT_EQ(slotID(42 + 88 + 2), 0x20000000u);

    ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str())) << VorgemerkterFehlerText();
    std::vector<uint32_t> ids = gP.ladeIDs;
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<uint32_t>{0x10000001, 0x20000000, 0x2FFFFFFF}));
    EXPECT_EQ(gP.ladeIndexe, (std::vector<int32_t>{0, 1, -1}));
    EXPECT_EQ(gP.gelesen, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(gP.falscheGroesse, 0) << "a buffer of another size gets nothing";
    EXPECT_EQ(gP.stopErfolg, 1);
}

TEST_F(MakroTest, WithoutAnnouncedChunksNothingIsWrittenOrStopped) {
    ASSERT_TRUE(NeuesProjekt());
    const std::string datei = Pfad("Ohne.ovpu");
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false));
    EXPECT_TRUE(gP.versuche.empty());
    EXPECT_EQ(gP.saveStops, 0);
    EXPECT_EQ(FeldL(DateiLesen(datei).data(), 28), 42 + 44);
}

TEST_F(MakroTest, AProjectMarkedAsCarryingItsOwnObjectsSearchesItsOwnFolders) {
    ObjektmanagerSetzen(new tObjektmanager("", "", "", nullptr, ""));
    const std::string vorher = StdTexturordner() ? StdTexturordner() : "";
    StdTexturordnerSetzen("C:\\Projekte\\Texturen");
    ASSERT_TRUE(NeuesProjekt());
    gP.angekuendigt = 1;
    gP.eigeneObjekte = true;
    const std::string mit = Pfad("Eigene.ovpu");
    ASSERT_TRUE(ProjektSpeichern(mit.c_str(), false));
    gP.eigeneObjekte = false;
    const std::string ohne = Pfad("Fremde.ovpu");
    ASSERT_TRUE(ProjektSpeichern(ohne.c_str(), false));

    ASSERT_TRUE(ProjektdateiOeffnen(mit.c_str()));
    EXPECT_TRUE(ProjektMitEigenenObjekten);
    EXPECT_STREQ(derObjektmanager()->derProjektTexturordner, "C:\\Projekte\\Texturen");
    ProjektSchliessenOhneFrage();
    EXPECT_FALSE(ProjektMitEigenenObjekten);
    ASSERT_TRUE(ProjektdateiOeffnen(mit.c_str()));
    ASSERT_TRUE(ProjektdateiOeffnen(ohne.c_str()));
    EXPECT_FALSE(ProjektMitEigenenObjekten);
    ObjektmanagerFreigeben();
    StdTexturordnerSetzen(vorher.c_str());
}

}  // namespace makrochunkstest
