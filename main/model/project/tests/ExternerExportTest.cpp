// Plans through the export library (the stand-in in the program folder writes every call as a
// line): formats, export modes, sheets per storey, ExportEnde once on every path, and the adaptors.
#include <cmath>

#include "ExternerExport.h"
#include "ProjektTestUmgebung.h"

namespace externerexporttest {

using projekttest::ProjektTest;

std::vector<std::string> Zeilen(const std::string& datei) {
    const std::vector<uint8_t> d = projekttest::DateiLesen(datei);
    std::vector<std::string> r;
    std::string z;
    for (uint8_t c : d) {
        if (c == '\r') continue;
        if (c == '\n') {
            r.push_back(z);
            z.clear();
        } else {
            z += static_cast<char>(c);
        }
    }
    return r;
}

std::string gZiel;
std::string Ziel(const ExportFormatInfo&, const char*) { return gZiel; }

class Bibliothek : public ProjektTest {
protected:
    void SetUp() override {
        ProjektTest::SetUp();
        ExportBibliothekSetzen(tExportBibliothek{});   // the stand-in of the program folder
        gZiel = Pfad("plan.txt");
        ExportZielWahlSetzen(&Ziel);
    }
    void TearDown() override {
        ExportZielWahlSetzen(nullptr);
        ProjektTest::TearDown();
    }
};

TEST(ExportModus, FollowsTheEntriesTheFormatTakes) {
    auto f = [](int32_t, int32_t, float, float, float, float, int32_t, int32_t) { return 1; };
    auto l3 = [](const float*, int32_t) { return 1; };
    auto wand = [](void*, float, float) { return 1; };
    ExportFunktionen nur{};
    EXPECT_EQ(ExportModusBestimmen(nur), 0);
    ExportFunktionen linie{};
    linie.Linie = [](float, float, float, float, int32_t, int32_t) { return 1; };
    EXPECT_EQ(ExportModusBestimmen(linie), 1);
    ExportFunktionen drei{};
    drei.Linie3D = l3;
    drei.Linie = linie.Linie;
    EXPECT_EQ(ExportModusBestimmen(drei), 2);
    ExportFunktionen volumen = drei;
    volumen.WandB = wand;
    EXPECT_EQ(ExportModusBestimmen(volumen), 3);
    (void)f;
}

TEST_F(Bibliothek, EveryStoreyBecomesASheetAndTheExportEndsOnce) {
    ASSERT_GE(ExportFormatAnzahl(), 5);
    ExportFormatInfo info{};
    ASSERT_TRUE(ExportFormatInfoHolen(4, info));
    EXPECT_EQ(info.Ordner, 1);
    EXPECT_FALSE(ExportFormatInfoHolen(ExportFormatAnzahl(), info));
    ASSERT_TRUE(NeuesProjekt());
    GebaeudeNr(0)->NeuerNameUndBeschreibung("Haus", "");
    GebaeudeNr(0)->NeuesGeschossOben(4, GeschossartVorgabe(4));
    tovpGebaeude* garage = NeuesGebaeude();
    garage->NeuerNameUndBeschreibung("Garage", "");
    ASSERT_TRUE(PlanMitBibliothekExportieren(1, nullptr, "Haus"));
    const std::vector<std::string> z = Zeilen(gZiel);
    ASSERT_EQ(z.size(), 8u);
    EXPECT_EQ(z[0].rfind("ExportStart 1 ", 0), 0u) << z[0];
    EXPECT_NE(z[0].find("-100.0 100.0 -100.0 100.0"), std::string::npos);
    EXPECT_EQ(z[1].rfind("BlattBeginn Erdgeschoss|Haus|", 0), 0u) << z[1];
    EXPECT_EQ(z[2], "BlattEnde");
    EXPECT_EQ(z[3].rfind("BlattBeginn 1. Obergeschoss|Haus|", 0), 0u) << z[3];
    EXPECT_EQ(z[5].rfind("BlattBeginn Erdgeschoss|Garage|", 0), 0u) << z[5];
    EXPECT_EQ(z[7], "ExportEnde");
}

TEST_F(Bibliothek, FailuresWriteNothingOrEndTheExportOnce) {
    ASSERT_TRUE(NeuesProjekt());
    gZiel.clear();
    EXPECT_FALSE(PlanMitBibliothekExportieren(1, nullptr, nullptr)) << "no target chosen";
    EXPECT_FALSE(PlanMitBibliothekExportieren(99, nullptr, nullptr)) << "no such format";
    // A library whose format takes nothing this program delivers.
    static int starts = 0, enden = 0;
    static ExportFunktionen leer{};
    tExportBibliothek b;
    b.GetInfos = [](int32_t* n, ExportFormatInfo** f) {
        static ExportFormatInfo eins[1] = {{"Leer", "", "x", 0, {}}};
        *n = 1;
        *f = eins;
        return 1;
    };
    b.Start = [](int32_t, const char*, float, float, float, float, ExportFunktionen** t) {
        ++starts;
        *t = &leer;
        return 1;
    };
    b.Ende = [] { ++enden; };
    ExportBibliothekSetzen(b);
    gZiel = Pfad("leer.txt");
    EXPECT_FALSE(PlanMitBibliothekExportieren(0, nullptr, nullptr));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(enden, 1);
    // Without sheets the plan goes out as its sections: none here, so only the bracket.
    ExportBibliothekSetzen(tExportBibliothek{});
    gZiel = Pfad("schnitte.txt");
    ASSERT_TRUE(PlanMitBibliothekExportieren(5, nullptr, nullptr));
    const std::vector<std::string> z = Zeilen(gZiel);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[1], "ExportEnde");
}

std::vector<std::string> gAufrufe;
ExportFunktionen Protokolltabelle(bool mitPolygon) {
    ExportFunktionen t{};
    t.Linie = [](float a, float b, float c, float d, int32_t f1, int32_t f2) {
        gAufrufe.push_back("Linie " + std::to_string(int(a)) + std::to_string(int(b)) + std::to_string(int(c)) + std::to_string(int(d)) + " " + std::to_string(f1) + std::to_string(f2));
        return 1;
    };
    t.Masslinie = [](float a, float b, float c, float d, int32_t, int32_t) {
        gAufrufe.push_back("Masslinie " + std::to_string(int(a)) + std::to_string(int(b)) + std::to_string(int(c)) + std::to_string(int(d)));
        return 1;
    };
    t.Text = [](const char* s, float h, float, float, float w, int32_t, int32_t) {
        gAufrufe.push_back(std::string("Text ") + s + " " + std::to_string(int(std::lround(h * 100))) + " " + std::to_string(int(std::lround(w * 100))));
        return 1;
    };
    if (mitPolygon)
        t.Polygon = [](int32_t n, const ExportPunkt*, int32_t f1, int32_t) {
            gAufrufe.push_back("Polygon " + std::to_string(n) + " " + std::to_string(f1));
            return 1;
        };
    return t;
}

TEST(ExportAdapter, SectionsAndThreeDViewsReachTheTable) {
    gAufrufe.clear();
    const ExportFunktionen t = Protokolltabelle(true);
    tExternesExportInterface schnitt(ExportFormatInfo{}, &t, 50);
    const tV2 mass[4] = {{0, 0}, {0, 0}, {1, 1}, {1, 2}};
    schnitt.ExpMass(mass, {0, 0}, "1,00", 0, 0, "Arial", 0.004f, 0, 0);
    const tV2 dreieck[3] = {{0, 0}, {1, 0}, {0, 1}};
    schnitt.ExpPolygon2D(dreieck, 2, true);
    schnitt.ExpTextHeader({1, 1}, "Arial", 0.01f, 0.005f, 0, 0, 1);
    schnitt.ExpTextzeile("Wand", nullptr);
    const std::vector<std::string> erwartet{"Masslinie 1112", "Text 1,00 20 157", "Polygon 3 1", "Text Wand 50 0"};
    EXPECT_EQ(gAufrufe, erwartet);

    gAufrufe.clear();
    const ExportFunktionen ohne = Protokolltabelle(false);
    tExportInterface3DX ansicht(&ohne);
    ansicht.ExpPolygon2D(dreieck, 2, false);
    const std::vector<std::string> linien{"Linie 0010 00", "Linie 1001 00", "Linie 0100 00"};
    EXPECT_EQ(gAufrufe, linien);
}

}  // namespace externerexporttest
