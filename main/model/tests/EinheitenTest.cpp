// Units and number texts: formatting, reading, expressions, unit conversions and paper formats.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "Einheiten.h"
#include "Texte.h"

namespace {

// Restores the program-wide unit settings after each test.
class Einheiten : public ::testing::Test {
protected:
    void TearDown() override {
        Anzeigeeinheit = 2;
        ImperialeEinheiten = false;
        FussUndZoll = false;
    }
};

std::string Formatiert(int32_t breite, int32_t dezimalen, float x, bool nullenWeg) {
    char puffer[64];
    ZahlFormatieren(puffer, sizeof puffer, breite, dezimalen, x, nullenWeg);
    return puffer;
}

}  // namespace

TEST_F(Einheiten, NumberTexts) {
    EXPECT_EQ(Formatiert(10, 3, 1.5f, false), "1.500");
    EXPECT_EQ(Formatiert(10, 3, 1.5f, true), "1.5");
    EXPECT_EQ(Formatiert(0, 2, -2.0f, true), "-2");
    struct Fall { const char* text; bool ganz; const char* ergebnis; };
    for (const Fall& f : {Fall{"1.500", true, "1.5"}, Fall{"2.000", true, "2"}, Fall{"2.000", false, "2.0"},
                          Fall{"1.500", false, "1.5"}, Fall{"100", true, "100"}, Fall{"0.0", true, "0"}}) {
        char t[16];
        std::strcpy(t, f.text);
        NachkommaNullenEntfernen(t, f.ganz);
        EXPECT_STREQ(t, f.ergebnis) << f.text << " " << f.ganz;
    }
    char puffer[4];
    ZahlFormatierenD(puffer, sizeof puffer, 0, 3, 12345.678, false);   // cut to the destination
    EXPECT_STREQ(puffer, "123");

    float x = -1;
    EXPECT_TRUE(ZahlLesen("2,5  ", x, 9));
    EXPECT_FLOAT_EQ(x, 2.5f);
    EXPECT_FALSE(ZahlLesen("2.5x", x, 9));
    EXPECT_EQ(x, 9);
    EXPECT_FALSE(ZahlLesen("", x, 4));
    EXPECT_EQ(x, 4);
    EXPECT_FALSE(ZahlLesen("1e40", x, 3));   // beyond Single
    EXPECT_FALSE(ZahlLesen("inf", x, 3));
    char g[] = " 42  ";
    EXPECT_EQ(GanzzahlLesen(g), 42);
    EXPECT_STREQ(g, " 42");
    char h[] = "4x";
    EXPECT_EQ(GanzzahlLesen(h), 0);
    EXPECT_EQ(GanzzahlLesen(nullptr), 0);

    float werte[3] = {7, 7, 7};
    EXPECT_TRUE(ZahlenlisteLesen(" 1.5, 2 ,3", werte, 2));
    EXPECT_FLOAT_EQ(werte[1], 2);
    float teil[3] = {7, 7, 7};
    EXPECT_FALSE(ZahlenlisteLesen("1,x", teil, 2));
    EXPECT_EQ(teil[0], 1);
    EXPECT_EQ(teil[1], 7);
    EXPECT_EQ(teil[2], 7);

    char* text = StrKopieOderNil("3.25");
    EXPECT_TRUE(DezimaltrennerTauschen(text, true));
    EXPECT_STREQ(text, "3,25");
    EXPECT_FALSE(DezimaltrennerTauschen(text, true));
    EXPECT_TRUE(DezimaltrennerTauschen(text, false));
    EXPECT_STREQ(text, "3.25");
    StrFreigeben(text);
}

TEST_F(Einheiten, KommaZuPunktNeverOverflowsItsBuffer) {
    const char* ohne = "12.5";
    EXPECT_EQ(KommaZuPunkt(ohne), ohne);
    EXPECT_STREQ(KommaZuPunkt("1,5,6"), "1.5.6");
    const std::string passt(KommaPufferGroesse - 2, ',');
    EXPECT_EQ(std::strlen(KommaZuPunkt(passt.c_str())), passt.size());
    const std::string lang = "1," + std::string(100000, '5');
    EXPECT_STREQ(KommaZuPunkt(lang.c_str()), "");   // does not fit: read as empty
    float x = 0;
    EXPECT_FALSE(ZahlLesen(lang.c_str(), x, 3));
    EXPECT_EQ(x, 3);
    EXPECT_FALSE(ZahlAusAusdruck(lang.c_str(), x, 4));
    EXPECT_EQ(x, 4);
}

TEST_F(Einheiten, ExpressionsAndExports) {
    float x = 0;
    EXPECT_TRUE(ZahlAusAusdruck("2,5*2", x, 0));
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FALSE(ZahlAusAusdruck("2*(", x, 8));
    EXPECT_EQ(x, 8);
    EXPECT_FALSE(ZahlAusAusdruck("", x, 6));
    EXPECT_EQ(x, 6);
    double d = 0;
    EXPECT_TRUE(ZahlAusAusdruckOhnePlus("+3-1", d));
    EXPECT_DOUBLE_EQ(d, 2);

    double y = 77;
    EXPECT_EQ(StringToDouble("", &y), 0);
    EXPECT_EQ(y, 77);
    EXPECT_EQ(StringToDouble("1,25+1", &y), 1);
    EXPECT_DOUBLE_EQ(y, 2.25);
    char puffer[DoubleToStringPuffer];
    EXPECT_EQ(DoubleToString(2.5, 3, 1, puffer, 8), 1);
    EXPECT_STREQ(puffer, "2.5");
    EXPECT_EQ(DoubleToString(1e300, 30, 0, puffer, 200), 1);   // stays within the documented buffer
    EXPECT_LT(std::strlen(puffer), sizeof puffer);
}

TEST_F(Einheiten, UnitTablesAndFormats) {
    EXPECT_EQ(Einheitenformat(5), 4);
    EXPECT_FALSE(EinheitMitUmrechnung(0, 5));
    FussUndZoll = true;
    EXPECT_EQ(Einheitenformat(5), 2);
    EXPECT_TRUE(EinheitMitUmrechnung(0, 5));
    EXPECT_FALSE(EinheitMitUmrechnung(0, 3));
    ImperialeEinheiten = true;
    EXPECT_EQ(Einheitenformat(5), 0);
    EXPECT_EQ(Einheitenformat(3), 5);
    EXPECT_TRUE(EinheitMitUmrechnung(0, 4));
    FussUndZoll = false;
    EXPECT_EQ(Einheitenformat(5), 18);
    EXPECT_EQ(Einheitenformat(0), 49);
    EXPECT_EQ(Einheitenformat(11), 3);
    EXPECT_EQ(FlaechenEinheit(1), 2);
    EXPECT_EQ(FlaechenEinheit(3), 5);
    EXPECT_EQ(FlaechenEinheit(4), 4);
    EXPECT_EQ(FlaechenEinheit(7), 7);
    EXPECT_EQ(EinheitenSystem(4), 3);
    EXPECT_EQ(EinheitenSystem(6), 1);

    EXPECT_STREQ(EinheitText(3, 3), "\"");   // built in before loading
    EinheitenTexteLaden();
    EXPECT_STREQ(EinheitText(3, 3), "\"²");
    EXPECT_STREQ(EinheitText(0, 7), "Prozent");
    EXPECT_STREQ(EinheitText(2, 8), "");
    EXPECT_STREQ(EinheitText(4, 6), "°");   // no string: stays built in
    EXPECT_STREQ(Formelsymbol(8), "pi/4×");
}

TEST_F(Einheiten, LengthsInEveryDisplayUnit) {
    struct Fall { uint8_t einheit; const char* text; };
    const Fall faelle[] = {{0, "1260.0 mm"}, {1, "126.0 cm"}, {2, "1.3"}, {3, "49.6\""}, {4, "1.4 yd"},
                           {5, "4.1 ft"}, {6, "72.2°"}, {7, "126.0%"}, {8, "1.3"}};
    for (const Fall& f : faelle) {
        Anzeigeeinheit = f.einheit;
        char puffer[64];
        bool halb = true;
        EXPECT_TRUE(LaengeFormatieren(puffer, sizeof puffer, 0, 1, 1.26f, false, false, false, false, halb));
        EXPECT_STREQ(puffer, f.text) << int(f.einheit);
    }
    Anzeigeeinheit = 0;
    char puffer[64];
    bool halb = false;
    LaengeFormatieren(puffer, sizeof puffer, 0, 0, 1.25f, false, false, true, false, halb);
    EXPECT_STREQ(puffer, "1250");
    LaengeFormatieren(puffer, sizeof puffer, 0, 0, 1.235f, true, false, false, false, halb);
    EXPECT_STREQ(puffer, "1.23");
    EXPECT_TRUE(halb);
    LaengeFormatieren(puffer, sizeof puffer, 0, 0, 1.235f, true, true, false, false, halb);
    EXPECT_STREQ(puffer, "123");
    LaengeFormatieren(puffer, sizeof puffer, 0, 0, 0.5f, true, false, false, false, halb);
    EXPECT_STREQ(puffer, "50");
    EXPECT_FALSE(halb);
}

TEST_F(Einheiten, RoundTripsInEveryDisplayUnit) {
    // Metric and plain units: the text holds the value itself.
    for (int32_t einheit = 0; einheit <= 8; ++einheit) {
        for (float x : {0.0f, 1.5f, -27.125f, 1234.5f}) {
            char puffer[128];
            ASSERT_TRUE(ZahlMitEinheitFormatieren(puffer, sizeof puffer, 0, 3, x, true, 0, einheit));
            float zurueck = 99;
            EXPECT_TRUE(ZahlLesenMitEinheit(puffer, zurueck, einheit, 99)) << puffer;
            EXPECT_FLOAT_EQ(zurueck, x) << einheit << " " << puffer;
        }
    }
    // Imperial output through the calculator: lengths in metres, exact in sixteenths of an inch.
    struct Modus { bool imperial, fussUndZoll; };
    for (const Modus& m : {Modus{true, false}, Modus{true, true}, Modus{false, true}}) {
        ImperialeEinheiten = m.imperial;
        FussUndZoll = m.fussUndZoll;
        for (int32_t einheit = 3; einheit <= 5; ++einheit) {
            if (!EinheitMitUmrechnung(0, einheit)) continue;
            for (float x : {0.0254f, 0.3048f * 5 + 0.0254f * 3.5f, -0.9144f, 2.54f}) {
                char puffer[128];
                ASSERT_TRUE(ZahlMitEinheitFormatieren(puffer, sizeof puffer, 0, 4, x, true, 0, einheit));
                float zurueck = 99;
                EXPECT_TRUE(ZahlLesenMitEinheit(puffer, zurueck, einheit, 99)) << puffer;
                // Decimal notations keep 4 places in the unit; fractions are exact in sixteenths.
                EXPECT_NEAR(zurueck, x, 0.5e-4 * EinheitFaktor[einheit] + 1e-6) << einheit << " " << puffer;
            }
        }
    }
    ImperialeEinheiten = true;
    FussUndZoll = true;
    char puffer[128];
    bool halb = false;
    ASSERT_TRUE(LaengeMitEinheitFormatieren(puffer, sizeof puffer, 0, 2, 0.3048f * 5 + 0.0254f * 3.5f, false, 0, 5,
                                            false, false, false, halb));
    EXPECT_STREQ(puffer, "5'-3 1/2\"");
    ASSERT_TRUE(ZahlMitEinheitFormatieren(puffer, sizeof puffer, 0, 2, 0.0254f * 2.25f, false, 0, 3));
    EXPECT_STREQ(puffer, "2 1/4\"");
    float x = 4;
    EXPECT_FALSE(ZahlLesenMitEinheit("zwei Fuß", x, 5, 4));
    EXPECT_EQ(x, 4);
}

TEST_F(Einheiten, RoomBookNumbers) {
    char puffer[64];
    EXPECT_EQ(RBZahlFormatieren(puffer, sizeof puffer, nullptr, 2, 12.345f), 5);
    EXPECT_STREQ(puffer, "12.35");
    EXPECT_EQ(RBZahlFormatieren(puffer, sizeof puffer, "%.1f m²", 2, 3.0f), 6);
    EXPECT_STREQ(puffer, "3.0 m²");
    RBZahlFormatieren(puffer, sizeof puffer, "%s%s%n", 2, 3.0f);   // unsafe format: default
    EXPECT_STREQ(puffer, "3.00");
    ImperialeEinheiten = true;
    EXPECT_EQ(RBZahlFormatieren(puffer, sizeof puffer, "%.1f", 4, 0.9144f), 0);
    EXPECT_STREQ(puffer, "1.000 yd");
}

TEST_F(Einheiten, PaperFormats) {
    const tPapierformat vorher[11] = {};
    std::memcpy(const_cast<tPapierformat*>(vorher), Papierformate, sizeof vorher);
    PapierformateLaden(60003);   // "0.2|0.3|0.31||0.5|x|0.44"
    EXPECT_FLOAT_EQ(Papierformate[0].breite, 0.2f);
    EXPECT_FLOAT_EQ(Papierformate[0].hoehe, 0.3f);
    EXPECT_FLOAT_EQ(Papierformate[1].breite, 0.31f);
    EXPECT_FLOAT_EQ(Papierformate[1].hoehe, vorher[1].hoehe);   // empty field
    EXPECT_FLOAT_EQ(Papierformate[2].breite, 0.5f);
    EXPECT_FLOAT_EQ(Papierformate[2].hoehe, vorher[2].hoehe);   // unreadable field
    EXPECT_FLOAT_EQ(Papierformate[3].breite, 0.44f);
    for (int i = 4; i < 11; ++i) EXPECT_EQ(Papierformate[i].breite, vorher[i].breite);
    EXPECT_NEAR(PapierformatMaxAbnahme[0], 0.01f, 1e-6f);
    std::memcpy(Papierformate, vorher, sizeof vorher);
}
