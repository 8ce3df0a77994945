// Room colourings through a temporary settings file and room colouring file: the colouring list
// with its active entry, room types made from the room names, defaults written for unknown
// types, fixed defaults of missing keys and the round trip of fills and surfaces.
#include "Einstellungsgruppen.h"
#include "ProjektTestUmgebung.h"
#include "Raumkolorierungen.h"
#include "Texturnamen.h"

namespace raumkolorierungentest {

class KolorierungTest : public projekttest::EinstellungsTest {
protected:
    std::string Farben;
    tOberflaechenDaten wand, boden, decke;
    void SetUp() override {
        EinstellungsTest::SetUp();
        Farben = Pfad("RaumCols.ini");
        RaumfarbenDateiFestlegen(Farben);
        wand = boden = decke = OberflaechenPropsInitialisieren();
        wand.Farbe[0] = 0.1f;
        boden.Farbe[0] = 0.2f;
        decke.Farbe[0] = 0.3f;
    }
    void TearDown() override {
        RaumkolorierungenFreigeben();
        RaumfarbenDateiFestlegen("");
        EinstellungsTest::TearDown();
    }
    void Lesen() { RaumkolorierungenLesen(wand, boden, decke); }
};

TEST_F(KolorierungTest, WithoutEntriesOneStandardColouringAndTypesFromTheRoomNames) {
    Ablegen("Raumnamen", "Küche", "");
    Ablegen("Raumnamen", "Bad", "");
    Lesen();
    const tRaumkolorierungen& r = Raumkolorierungen();
    ASSERT_EQ(r.Kolorierungen.size(), 1u);
    EXPECT_EQ(r.Kolorierungen[0].Name, "Standard");
    EXPECT_EQ(r.Aktiv, 0);
    EXPECT_EQ(r.Raumtypen, (std::vector<std::string>{"Ohne Zuordnung", "Küche", "Bad"}));
    // Unknown types are written with their defaults first, then read from there.
    EXPECT_EQ(Gespeichert("Kolorierung Standard", "FillColor Bad", Farben), "1.00000,1.00000,1.00000");
    EXPECT_EQ(Gespeichert("Kolorierung Standard", "Rotation Bad", Farben), "0");
    // Eleven right-aligned fields; the profile functions drop the first one's leading blanks.
    EXPECT_EQ(Gespeichert("Kolorierung Standard", "HatchID Bad", Farben),
              "0,      0,      0,      0,      0,      0,      0,      0,      0,      0,      0");
    const tKolorierung& k = r.Kolorierungen[0];
    ASSERT_EQ(k.Fuellungen.size(), 3u);
    EXPECT_EQ(k.Fuellungen[2].Transparenz, 255);
    EXPECT_EQ(k.Fuellungen[2].Fuellstil, 0);
    EXPECT_FLOAT_EQ(k.Waende[1].Farbe[0], 0.1f);
    EXPECT_FLOAT_EQ(k.Boeden[1].Farbe[0], 0.2f);
    EXPECT_FLOAT_EQ(k.Decken[1].Farbe[0], 0.3f);
    EXPECT_EQ(k.Waende[1].Textur, 1) << "no texture name stored: no texture";
}

TEST_F(KolorierungTest, TheLastActiveEntryWinsAndMissingKeysGiveFixedValues) {
    Ablegen("Kolorierungen", "Nutzung", "1");
    Ablegen("Kolorierungen", "Bestand", "0");
    Ablegen("Kolorierungen", "Brandschutz", "1");
    Ablegen("Raumtypen", "Wohnen", "");
    Ablegen("Diverses", "RaumKolAuch3DTexturen", "1");
    Ablegen("Kolorierung Bestand", "FillColor Wohnen", "0.00000,0.50196,1.00000", Farben);
    Ablegen("Kolorierung Bestand", "HatchID Wohnen", "305419896,4660,22136,1,2,3,4,5,6,7,8", Farben);
    Ablegen("Kolorierung Bestand", "WandTexturname Wohnen", "Putz\\Weiss.bmp", Farben);
    Ablegen("Kolorierung Bestand", "BodenxRaport Wohnen", "3.5", Farben);
    Lesen();
    const tRaumkolorierungen& r = Raumkolorierungen();
    ASSERT_EQ(r.Kolorierungen.size(), 3u);
    EXPECT_EQ(r.Aktiv, 2);
    EXPECT_TRUE(r.AuchTexturen3D);
    EXPECT_FALSE(r.AuchRaumtypZuweisen);
    EXPECT_EQ(r.Raumtypen, std::vector<std::string>{"Wohnen"}) << "listed types are not made from names";
    const tRaumfuellung& f = r.Kolorierungen[1].Fuellungen[0];
    EXPECT_EQ(f.Fuellfarbe, RGB(0, 128, 255));
    EXPECT_EQ(f.Transparenz, 255);
    EXPECT_EQ(f.Fuellstil, 2);
    EXPECT_EQ(f.Schraffurstil, 5);
    EXPECT_EQ(f.SchraffurID.Data1, 0x12345678u);
    EXPECT_EQ(f.SchraffurID.Data2, 0x1234);
    EXPECT_EQ(f.SchraffurID.Data4[7], 8);
    EXPECT_EQ(r.Kolorierungen[1].Waende[0].Textur, TexturindexAusName("Putz\\Weiss.bmp", false));
    EXPECT_FLOAT_EQ(r.Kolorierungen[1].Boeden[0].xRaport, 3.5f);
    EXPECT_FLOAT_EQ(r.Kolorierungen[1].Boeden[0].yRaport, 1.0f) << "held value kept";
}

TEST_F(KolorierungTest, WrittenColouringsNamesAndTheActiveEntryReadBack) {
    Ablegen("Raumtypen", "Alt", "");
    Lesen();
    tRaumkolorierungen& r = Raumkolorierungen();
    r.Kolorierungen.push_back(r.Kolorierungen[0]);
    r.Kolorierungen[1].Name = "Plan B";
    r.Aktiv = 1;
    r.Raumtypen = {"Flur", "Lager"};
    r.Raumnamen = {"Flur"};
    for (tKolorierung& k : r.Kolorierungen) {
        k.Fuellungen.assign(2, tRaumfuellung{});
        k.Waende.assign(2, wand);
        k.Boeden.assign(2, boden);
        k.Decken.assign(2, decke);
    }
    tKolorierung& b = r.Kolorierungen[1];
    b.Fuellungen[1].Fuellfarbe = RGB(255, 0, 0);
    b.Fuellungen[1].Transparenz = 40;
    b.Fuellungen[1].Fuellstil = 3;
    b.Fuellungen[1].SchraffurID.Data3 = 77;
    const int32_t fichte = TexturindexAusName("Holz\\Fichte.bmp", false);
    b.Decken[1].Textur = fichte;
    b.Decken[1].Drehung = 0.5f;
    RaumnamenSchreiben();
    AktiveKolorierungSchreiben();
    KolorierungenSchreiben();
    EXPECT_EQ(Gespeichert("Raumtypen", "Alt"), "") << "keys read before are gone";
    EXPECT_EQ(Gespeichert("Kolorierungen", "Plan B"), "1");
    EXPECT_EQ(Gespeichert("Kolorierungen", "Standard"), "0");
    EXPECT_EQ(Gespeichert("Kolorierung Standard", "FillColor Alt", Farben), "") << "sections are written anew";
    EXPECT_EQ(Gespeichert("Kolorierung Plan B", "DeckeTexturname Lager", Farben), "Holz\\Fichte.bmp");
    RaumkolorierungenFreigeben();
    Lesen();
    const tRaumkolorierungen& g = Raumkolorierungen();
    ASSERT_EQ(g.Kolorierungen.size(), 2u);
    EXPECT_EQ(g.Aktiv, 1);
    EXPECT_EQ(g.Raumtypen, (std::vector<std::string>{"Flur", "Lager"}));
    const tRaumfuellung& f = g.Kolorierungen[1].Fuellungen[1];
    EXPECT_EQ(f.Fuellfarbe, RGB(255, 0, 0));
    EXPECT_EQ(f.Transparenz, 40);
    EXPECT_EQ(f.Fuellstil, 3);
    EXPECT_EQ(f.SchraffurID.Data3, 77);
    EXPECT_EQ(g.Kolorierungen[1].Decken[1].Textur, fichte);
    EXPECT_FLOAT_EQ(g.Kolorierungen[1].Decken[1].Drehung, 0.5f);
    EXPECT_EQ(g.Kolorierungen[0].Fuellungen[1].Fuellfarbe, RGB(255, 255, 255));
}

}  // namespace raumkolorierungentest
