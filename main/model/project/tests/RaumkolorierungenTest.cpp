// Room colourings through a temporary settings file and room colouring file: the colouring list
// with its active entry, room types made from the room names, defaults written for unknown
// types, fixed defaults of missing keys and the round trip of fills and surfaces.
#include "Einstellungsgruppen.h"
#include "ProjektTestUmgebung.h"
#include "Raumkolorierungen.h"
#include "Texturnamen.h"

namespace raumkolorierungentest {

using projekttest::ProjektTest;

class KolorierungTest : public ProjektTest {
protected:
    std::string Datei, Farben;
    tOberflaechenDaten wand, boden, decke;
    void SetUp() override {
        ProjektTest::SetUp();
        Datei = Pfad("Orvan.ini");
        Farben = Pfad("RaumCols.ini");
        EinstellungsdateiFestlegen(Datei);
        RaumfarbenDateiFestlegen(Farben);
        wand = boden = decke = OberflaechenPropsInitialisieren();
        wand.Farbe[0] = 0.1f;
        boden.Farbe[0] = 0.2f;
        decke.Farbe[0] = 0.3f;
    }
    void TearDown() override {
        RaumkolorierungenFreigeben();
        EinstellungsdateiFestlegen("");
        RaumfarbenDateiFestlegen("");
        ProjektTest::TearDown();
    }
    void Ablegen(const std::string& datei, const char* sektion, const char* schluessel, const char* wert) const {
        WritePrivateProfileStringA(sektion, schluessel, wert, datei.c_str());
    }
    std::string Gespeichert(const std::string& datei, const char* sektion, const char* schluessel) const {
        char t[256] = {};
        GetPrivateProfileStringA(sektion, schluessel, "", t, sizeof t, datei.c_str());
        return t;
    }
    void Lesen() { RaumkolorierungenLesen(wand, boden, decke); }
};

TEST_F(KolorierungTest, WithoutEntriesOneStandardColouringAndTypesFromTheRoomNames) {
    Ablegen(Datei, "Raumnamen", "Küche", "");
    Ablegen(Datei, "Raumnamen", "Bad", "");
    Lesen();
    const tRaumkolorierungen& r = Raumkolorierungen();
    ASSERT_EQ(r.Kolorierungen.size(), 1u);
    EXPECT_EQ(r.Kolorierungen[0].Name, "Standard");
    EXPECT_EQ(r.Aktiv, 0);
    EXPECT_EQ(r.Raumtypen, (std::vector<std::string>{"Ohne Zuordnung", "Küche", "Bad"}));
    // Unknown types are written with their defaults first, then read from there.
    EXPECT_EQ(Gespeichert(Farben, "Kolorierung Standard", "FillColor Bad"), "1.00000,1.00000,1.00000");
    EXPECT_EQ(Gespeichert(Farben, "Kolorierung Standard", "Rotation Bad"), "0");
    // Eleven right-aligned fields; the profile functions drop the first one's leading blanks.
    EXPECT_EQ(Gespeichert(Farben, "Kolorierung Standard", "HatchID Bad"),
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
    Ablegen(Datei, "Kolorierungen", "Nutzung", "1");
    Ablegen(Datei, "Kolorierungen", "Bestand", "0");
    Ablegen(Datei, "Kolorierungen", "Brandschutz", "1");
    Ablegen(Datei, "Raumtypen", "Wohnen", "");
    Ablegen(Datei, "Diverses", "RaumKolAuch3DTexturen", "1");
    Ablegen(Farben, "Kolorierung Bestand", "FillColor Wohnen", "0.00000,0.50196,1.00000");
    Ablegen(Farben, "Kolorierung Bestand", "HatchID Wohnen", "305419896,4660,22136,1,2,3,4,5,6,7,8");
    Ablegen(Farben, "Kolorierung Bestand", "WandTexturname Wohnen", "Putz\\Weiss.bmp");
    Ablegen(Farben, "Kolorierung Bestand", "BodenxRaport Wohnen", "3.5");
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
    Ablegen(Datei, "Raumtypen", "Alt", "");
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
    EXPECT_EQ(Gespeichert(Datei, "Raumtypen", "Alt"), "") << "keys read before are gone";
    EXPECT_EQ(Gespeichert(Datei, "Kolorierungen", "Plan B"), "1");
    EXPECT_EQ(Gespeichert(Datei, "Kolorierungen", "Standard"), "0");
    EXPECT_EQ(Gespeichert(Farben, "Kolorierung Standard", "FillColor Alt"), "") << "sections are written anew";
    EXPECT_EQ(Gespeichert(Farben, "Kolorierung Plan B", "DeckeTexturname Lager"), "Holz\\Fichte.bmp");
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
