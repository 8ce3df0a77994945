// Housing units: names, deletion, and their image, from older headers to the current one, with
// the room and balcony keys written back as read.
#include "ProjektTestUmgebung.h"
#include "Wohneinheiten.h"

namespace wohneinheitentest {

using projekttest::ProjektTest;

void L(std::vector<uint8_t>& z, int32_t v) {
    const size_t p = z.size();
    z.resize(p + 4);
    FeldLSetzen(z.data(), p, v);
}
void T(std::vector<uint8_t>& z, const char* s) {
    z.insert(z.end(), s, s + std::strlen(s) + 1);
}

// A version-3 unit: 71-byte header, name, remark, rooms, balconies, the order of both.
std::vector<uint8_t> Einheit3(const char* name, std::vector<int32_t> raeume, std::vector<int32_t> balkone) {
    std::vector<uint8_t> z;
    for (int32_t v : {71, 3, static_cast<int32_t>(std::strlen(name) + 1), 4, static_cast<int32_t>(raeume.size()),
                      static_cast<int32_t>(balkone.size())})
        L(z, v);
    const size_t p = z.size();
    z.resize(p + 47);
    FeldSSetzen(z.data(), p, 0.5f);
    FeldLSetzen(z.data(), p + 12, 128);
    z[p + 16] = 7;
    T(z, name);
    T(z, "Ost");
    for (int32_t r : raeume) L(z, r);
    for (int32_t b : balkone) L(z, b);
    for (int32_t r : raeume) L(z, r + 1000);
    for (int32_t b : balkone) L(z, b);
    return z;
}

std::vector<uint8_t> Sammlung(int32_t kopf, int32_t leer, const std::vector<std::vector<uint8_t>>& einheiten) {
    std::vector<uint8_t> z;
    size_t n = 0;
    for (const auto& e : einheiten) n += e.size();
    L(z, kopf);
    L(z, 0);
    L(z, static_cast<int32_t>(einheiten.size()));
    L(z, static_cast<int32_t>(n));
    if (kopf == 20) L(z, leer);
    for (const auto& e : einheiten) z.insert(z.end(), e.begin(), e.end());
    return z;
}

std::vector<std::string> Namen(const tovpAlleWohneinheiten& a) {
    std::vector<std::string> r;
    for (const auto& e : a.Einheiten) r.push_back(e->Name);
    return r;
}

TEST(Wohneinheiten, NamesDeletionAndLookup) {
    tovpAlleWohneinheiten a;
    a.NeueEinheit("Erdgeschoss links");
    tovpWohneinheit* dritte = a.NeueEinheit(nullptr);
    EXPECT_EQ(dritte->Name, "Wohnung 3");
    EXPECT_EQ(a.EinheitMitName("ERDGESCHOSS LINKS"), a.Einheiten[1].get());
    EXPECT_TRUE(IstNameDerLeerenEinheit("<Nicht Zugeordnet>"));
    EXPECT_EQ(a.LoescheEinheit(a.LeereWohnEinheit), nullptr) << "the empty unit stays";
    std::unique_ptr<tovpWohneinheit> weg = a.LoescheEinheit(dritte);
    ASSERT_NE(weg, nullptr);
    EXPECT_TRUE(weg->Geloescht);
    weg->RaumHinzufuegen(5);
    EXPECT_TRUE(weg->Raeume.empty()) << "a deleted unit takes no rooms";
    EXPECT_EQ(a.Einheiten.size(), 2u);
}

TEST(Wohneinheiten, CurrentImageRoundTripsByteForByte) {
    const std::vector<uint8_t> bild = Sammlung(20, 1, {Einheit3("Links", {11, 12}, {900}), Einheit3("Rechts", {13}, {})});
    tovpAlleWohneinheiten a;
    ASSERT_TRUE(a.AusSpeicherLaden(bild));
    EXPECT_EQ(Namen(a), (std::vector<std::string>{"Links", "<nicht zugeordnet>", "Rechts"}));
    EXPECT_EQ(a.Einheiten[0]->Reihenfolge, (std::vector<int32_t>{1011, 1012, 900}));
    EXPECT_EQ(a.Einheiten[0]->Deckkraft, 128);
    EXPECT_EQ(a.SpeicherBesorgen(), bild);
}

TEST(Wohneinheiten, OlderHeadersAndBadImages) {
    // A 16-byte collection header and a 24-byte unit of version 0: no balcony section at all.
    std::vector<uint8_t> alt;
    for (int32_t v : {24, 0, 5, 1, 2, 3}) L(alt, v);
    T(alt, "Alte");
    T(alt, "");
    L(alt, 21);
    L(alt, 22);
    tovpAlleWohneinheiten a;
    ASSERT_TRUE(a.AusSpeicherLaden(Sammlung(16, 0, {alt})));
    ASSERT_EQ(Namen(a), (std::vector<std::string>{"<nicht zugeordnet>", "Alte"}));
    EXPECT_EQ(a.Einheiten[1]->Raeume, (std::vector<int32_t>{21, 22}));
    EXPECT_TRUE(a.Einheiten[1]->Balkone.empty());
    EXPECT_EQ(a.Einheiten[1]->Deckkraft, 255) << "defaults";
    // An empty-unit index past the units puts the empty unit last.
    ASSERT_TRUE(a.AusSpeicherLaden(Sammlung(20, 9, {Einheit3("A", {}, {})})));
    EXPECT_EQ(Namen(a), (std::vector<std::string>{"A", "<nicht zugeordnet>"}));
    // A newer collection version, a count the block cannot hold and a cut image change nothing
    // or keep what was whole.
    std::vector<uint8_t> neuer = Sammlung(20, 0, {});
    FeldLSetzen(neuer.data(), 4, 1);
    EXPECT_FALSE(a.AusSpeicherLaden(neuer));
    std::vector<uint8_t> zuViele = Sammlung(20, 0, {});
    FeldLSetzen(zuViele.data(), 8, 1000);
    EXPECT_FALSE(a.AusSpeicherLaden(zuViele));
    EXPECT_EQ(Namen(a), (std::vector<std::string>{"A", "<nicht zugeordnet>"}));
    std::vector<uint8_t> kurz = Sammlung(20, 0, {Einheit3("Ganz", {1}, {}), Einheit3("Kurz", {1, 2, 3}, {})});
    kurz.resize(kurz.size() - 5);
    ASSERT_TRUE(a.AusSpeicherLaden(kurz));
    EXPECT_EQ(Namen(a), (std::vector<std::string>{"<nicht zugeordnet>", "Ganz"}));
}

TEST_F(ProjektTest, HousingUnitsTravelWithTheProjectFile) {
    ASSERT_TRUE(NeuesProjekt());
    AlleWohneinheiten().NeueEinheit("Dach")->RaumHinzufuegen(77);
    const std::string datei = Pfad("WE.ovpu");
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false));
    const std::vector<uint8_t> vorher = AlleWohneinheiten().SpeicherBesorgen();
    ProjektSchliessenOhneFrage();
    EXPECT_EQ(AlleWohneinheiten().Einheiten.size(), 1u);
    ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str()));
    EXPECT_EQ(AlleWohneinheiten().SpeicherBesorgen(), vorher);
    EXPECT_EQ(AlleWohneinheiten().EinheitMitName("dach")->Raeume, std::vector<int32_t>{77});
}

TEST_F(ProjektTest, AUnitDeletedWithUndoComesBackAtItsPlaceWithItsRooms) {
    ASSERT_TRUE(NeuesProjekt());
    tovpAlleWohneinheiten& a = AlleWohneinheiten();
    a.NeueEinheit("Links")->RaumHinzufuegen(11);
    tovpWohneinheit* mitte = a.NeueEinheit("Mitte");
    mitte->RaumHinzufuegen(12);
    a.NeueEinheit("Rechts");
    const std::vector<uint8_t> vorher = a.SpeicherBesorgen();
    EXPECT_FALSE(a.LoescheEinheitMitUNDO(a.LeereWohnEinheit)) << "the empty unit stays";
    EXPECT_FALSE(a.LoescheEinheitMitUNDO(nullptr));

    ASSERT_TRUE(a.LoescheEinheitMitUNDO(mitte));
    EXPECT_EQ(Namen(a), (std::vector<std::string>{"<nicht zugeordnet>", "Links", "Rechts"}));
    ASSERT_TRUE(UndoAusfuehren(1));
    ASSERT_EQ(a.IndexVon(mitte), 2) << "the same unit, at its place";
    EXPECT_FALSE(mitte->Geloescht);
    EXPECT_EQ(a.SpeicherBesorgen(), vorher) << "rooms and order as they were";
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_EQ(a.IndexVon(mitte), -1);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(a.SpeicherBesorgen(), vorher);
}

}  // namespace wohneinheitentest
