// The timber interface through its flat exports: a roof opened, described, computed, read back
// and closed; the sticky first error; free faces and members.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "DadaZad.h"
#include "HolzTestHilfen.h"

namespace {
std::string Fehlertext(DACH_OcxHandle* h) {
    char text[256];
    return DadaZadError(h, text) ? std::string(text) : std::string();
}

// The 10 x 6 m contour with 45 degree eaves and gables at the short sides, in metres.
void Kontur(DACH_OcxHandle* h) {
    ASSERT_EQ(DadaZadSetzeAnzahlKonturPunkte(h, 4), 1);
    const double p[4][2] = {{0, 0}, {10, 0}, {10, 6}, {0, 6}};
    for (int s = 1; s <= 4; ++s) {
        ASSERT_EQ(DadaZadSetzeKonturPunkt(h, s, p[s - 1][0], p[s - 1][1]), 1);
        ASSERT_EQ(DadaZadSetzeUeberstand(h, s, 0), 1);
        ASSERT_EQ(DadaZadSetzeAnzahlKnicke(h, s, 1), 1);
        ASSERT_EQ(DadaZadSetzeKnickNeigung(h, s, 1, s % 2 == 0 ? 90 : 45), 1);
        ASSERT_EQ(DadaZadSetzeKnickHoehe(h, s, 1, 0), 1);
    }
}

TEST(HolzSchnittstelle, RoofEndToEnd) {
    dachtest::MeldungenInsLog();
    DACH_OcxHandle* h = DadaZadOeffnen(nullptr);
    ASSERT_NE(h, nullptr);
    Kontur(h);
    DACH_OcxHlzAbmes ab;
    ASSERT_EQ(DadaZadHoleDatenHlzAbmes(h, &ab), 1);
    ab.werte[0] = 0.08, ab.werte[1] = 0.20;
    ASSERT_EQ(DadaZadSetzeDatenHlzAbmes(h, &ab), 1);
    DACH_OcxHlzKonst k;
    ASSERT_EQ(DadaZadHoleDatenHlzKonst(h, &k), 1);
    k.sparren = 1, k.sparrenabstand = 0.8, k.ortgangAbstand = 0.1, k.kehlbalken = 0;
    k.gratKehlsparren = k.fusspfetten = k.firstpfetten = k.mittelpfetten = 0;
    ASSERT_EQ(DadaZadSetzeDatenHlzKonst(h, &k), 1);
    DACH_Struktur* dach = nullptr;
    ASSERT_EQ(DadaZadSchliessen(&h, &dach), 1);
    EXPECT_EQ(h, nullptr);
    ASSERT_NE(dach, nullptr);
    EXPECT_DOUBLE_EQ(dach->gen.sparrenbreite, 8);
    EXPECT_DOUBLE_EQ(dach->gen.wert112, 17);
    EXPECT_DOUBLE_EQ(dach->kontur[1].knicke[0].neigung, 90);
    ASSERT_EQ(BerechneDasDachNeu(dach, 0), 1);

    h = DadaZadOeffnen(dach);
    double x = 0, y = 0;
    ASSERT_EQ(DadaZadHoleKonturPunkt(h, 2, &x, &y), 1);
    EXPECT_DOUBLE_EQ(x, 10);
    EXPECT_EQ(DadaZadGetAnzahlFlaechen(h), 2);
    EXPECT_EQ(DadaZadGetDachkantenTyp(h, 1, 3), 2) << "the ridge";
    float p[3];
    ASSERT_EQ(DadaZadGetDachkantenPunktEnde(h, 1, 1, p), 1);
    EXPECT_FLOAT_EQ(p[0], 10);
    ASSERT_EQ(DadaZadBerechneHolzkonstruktion(h), 1) << Fehlertext(h);
    EXPECT_EQ(DadaZadGetAnzahlBalken(h), 28);
    DACH_OcxBalken b;
    ASSERT_EQ(DadaZadGetBalken(h, 0, &b), 1);
    EXPECT_EQ(b.art, 1);
    EXPECT_NEAR(b.breite, 0.08, 1e-9);
    EXPECT_EQ(b.teileAnzahl, 1);
    EXPECT_GT(b.laenge, 4.0);
    DadaZadFreeSlaps(&b);
    EXPECT_EQ(b.teile, nullptr);
    EXPECT_EQ(DadaZadGetBalken(h, 28, &b), 0);
    EXPECT_EQ(Fehlertext(h), "Unzulaessiger Dachbalkenindex (DadaZadGetBalken) !");
    DACH_Struktur* zurueck = nullptr;
    EXPECT_EQ(DadaZadSchliessen(&h, &zurueck), 0);
    EXPECT_EQ(h, nullptr);
    dachtest::Freigeben(dach);
}

TEST(HolzSchnittstelle, FirstErrorSticks) {
    dachtest::MeldungenInsLog();
    DACH_OcxHandle* h = DadaZadOeffnen(nullptr);
    EXPECT_EQ(Fehlertext(h), "");
    double x = 0, y = 0;
    EXPECT_EQ(DadaZadHoleKonturPunkt(h, 1, &x, &y), 0);
    EXPECT_EQ(Fehlertext(h), "Die Dachkontur wurde noch nicht definiert !");
    EXPECT_EQ(DadaZadSetzeAnzahlKonturPunkte(h, 4), 0) << "refused while the error is pending";
    EXPECT_EQ(Fehlertext(h), "Die Dachkontur wurde noch nicht definiert !");
    EXPECT_EQ(DadaZadGetFlaechenID(h, 1), 0);
    int32_t alle = 5;
    EXPECT_EQ(DadaZadHoleUeberAlleGebaeude(h, &alle), 0);
    EXPECT_EQ(alle, -1);
    DACH_OcxDetails d;
    EXPECT_EQ(DadaZadHoleDatenDetails(h, &d), 1);
    EXPECT_EQ(DadaZadSchliessen(&h, nullptr), 0);
    ASSERT_NE(h, nullptr) << "kept so that its error can be read";
    DACH_Struktur* dach = nullptr;
    EXPECT_EQ(DadaZadSchliessen(&h, &dach), 0);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(dach, nullptr);
}

TEST(HolzSchnittstelle, ContourChecks) {
    dachtest::MeldungenInsLog();
    struct Fall {
        const char* name;
        int32_t (*tun)(DACH_OcxHandle*);
        const char* fehler;
    };
    const Fall faelle[] = {
        {"90 after 90", [](DACH_OcxHandle* h) { return DadaZadSetzeKnickNeigung(h, 1, 2, 90); }, ""},
        {"38 after 38", [](DACH_OcxHandle* h) { return DadaZadSetzeKnickNeigung(h, 2, 2, 38); },
         "Unzulässige Dachneigung, sie ist identisch mit dem Knick[lKnick - 1] !"},
        {"height not rising", [](DACH_OcxHandle* h) { return DadaZadSetzeKnickHoehe(h, 1, 2, 0.5); },
         "Unzulässige Höhe des Knickes, sie ist kleiner oder gleich dem Knick[lKnick - 1] !"},
        {"side 0", [](DACH_OcxHandle* h) { return DadaZadSetzeUeberstand(h, 0, 1); }, "unzulässige Seite ( < 1 ) !"},
        {"side 4", [](DACH_OcxHandle* h) { return DadaZadSetzeUeberstand(h, 4, 1); },
         "die Nummer der Konturseite ist zu groß !"},
        {"break 3", [](DACH_OcxHandle* h) { return DadaZadSetzeKnickHoehe(h, 1, 3, 3.0); },
         "die Nummer der Dachknicke ist zu groß !"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        DACH_OcxHandle* h = DadaZadOeffnen(nullptr);
        ASSERT_EQ(DadaZadSetzeAnzahlKonturPunkte(h, 3), 1);
        for (int s = 1; s <= 2; ++s) {
            ASSERT_EQ(DadaZadSetzeAnzahlKnicke(h, s, 2), 1);
            ASSERT_EQ(DadaZadSetzeKnickNeigung(h, s, 1, s == 1 ? 90 : 38), 1);
            ASSERT_EQ(DadaZadSetzeKnickHoehe(h, s, 1, 1.0), 1);
        }
        EXPECT_EQ(f.tun(h), f.fehler[0] ? 0 : 1);
        EXPECT_EQ(Fehlertext(h), f.fehler);
        DACH_Struktur* d = nullptr;
        DadaZadSchliessen(&h, &d);
        EXPECT_EQ(h, nullptr);
        dachtest::Freigeben(d);
    }
    DACH_OcxHandle* h = DadaZadOeffnen(nullptr);
    ASSERT_EQ(DadaZadSetzeAnzahlKonturPunkte(h, 1), 1);
    ASSERT_EQ(DadaZadSetzeKonturPunkt(h, 1, 1.234567, 0), 1);
    double x = 0, y = 0;
    ASSERT_EQ(DadaZadHoleKonturPunkt(h, 1, &x, &y), 1);
    EXPECT_NEAR(x, 1.23457, 1e-9);
    DACH_Struktur* dach = nullptr;
    DadaZadSchliessen(&h, &dach);
    dachtest::Freigeben(dach);
}

TEST(HolzSchnittstelle, FreeFacesAndMembers) {
    dachtest::MeldungenInsLog();
    DACH_Struktur* dach = nullptr;
    DACH_OcxHandle* h = DadaZadNeu(&dach);
    ASSERT_NE(dach, nullptr);
    EXPECT_EQ(dach->art, kDachSolid);
    ASSERT_EQ(DadaZadNeueFlaeche(h, 1), 1);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {4.0, 0.0}, {4.0, 3.0}}) ASSERT_EQ(DadaZadSetzePunkt(h, x, y, 0), 1);
    const DachHaut* haut = dach->aussen;
    ASSERT_EQ(haut->flaechenAnzahl, 1);
    ASSERT_EQ(haut->flaechen[0].kantenAnzahl, 3);
    EXPECT_EQ(haut->kanten[2].ende, haut->kanten[0].start) << "closed after every point";
    ASSERT_EQ(DadaZadNeueFlaeche(h, 10003), 1);
    EXPECT_EQ(haut->flaechenAnzahl, 1);
    EXPECT_EQ(haut->flaechen[0].vater, 3);

    struct Fall {
        int a1, a2;
        int32_t n;
    };
    for (const Fall& f : {Fall{4, 4, 4}, Fall{4, 3, 0}}) {
        const int32_t vorher = dach->balkenAnzahl;
        ASSERT_EQ(DadaZadNeuerBalken(h, 1, "Pfosten", 0.1, 0.1), 1);
        for (int i = 0; i < f.a1; ++i) ASSERT_EQ(DadaZadBalkenSetzeGeo(h, 0, i, 0, 0), 1);
        for (int i = 0; i < f.a2; ++i) ASSERT_EQ(DadaZadBalkenSetzeGeo(h, 1, i, 0, 1), 1);
        ASSERT_EQ(DadaZadNeuerBalken(h, 0, "", 0.1, 0.1), 1);
        ASSERT_EQ(dach->balkenAnzahl, vorher + 1);
        const DACH_Balken& b = dach->balken[vorher];
        EXPECT_EQ(b.typ, kBalkenFrei);
        EXPECT_EQ(b.n, f.n);
        EXPECT_EQ(b.m, 0);
        EXPECT_STREQ(reinterpret_cast<const char*>(b.daten), "Pfosten");
    }
    EXPECT_EQ(DadaZadBalkenSetzeGeo(h, 9, 0, 0, 0), 0);
    EXPECT_EQ(Fehlertext(h), "Unbekanntes Flag in CDadaZad::BalkenSetzeGeo");
    ASSERT_EQ(DadaZadSchliessen(&h, nullptr), 0);
    ASSERT_EQ(DadaZadSchliessen(&h, &dach), 0);

    // A file member whose file is missing fails with a text and adds nothing.
    h = DadaZadOeffnen(dach);
    const int32_t vorher = dach->balkenAnzahl;
    EXPECT_EQ(DadaZadNeuerBalken(h, 9876, "Z:\\gibt\\es\\nicht.dat", 0, 0), 0);
    EXPECT_NE(Fehlertext(h).find("nicht.dat"), std::string::npos);
    EXPECT_EQ(dach->balkenAnzahl, vorher);
    DadaZadSchliessen(&h, &dach);
    DadaZadDeleteHandle(&dach);
    EXPECT_EQ(dach, nullptr);
}

TEST(HolzSchnittstelle, FootPurlinAlongALine) {
    dachtest::MeldungenInsLog();
    DACH_Struktur* dach = holztest::Satteldach();
    DACH_OcxHandle* h = DadaZadOeffnen(dach);
    DACH_OcxHlzAbmes ab;
    DadaZadHoleDatenHlzAbmes(h, &ab);
    ab.werte[6] = 0.12, ab.werte[7] = 0.14;
    DadaZadSetzeDatenHlzAbmes(h, &ab);
    const double lang[6] = {0, 0, 10, 0, 0.05, 0.17}, kurz[6] = {0, 0, 0.2, 0, 0.05, 0.17};
    EXPECT_EQ(DadaZadSetFussPfette(h, kurz), 0) << "too short: no purlin, and no success";
    EXPECT_EQ(dach->zusatzBalkenAnzahl, 0);
    EXPECT_EQ(DadaZadSetFussPfette(h, lang), 1);
    EXPECT_EQ(dach->zusatzBalkenAnzahl, 1);
    EXPECT_EQ(holztest::ArtenZaehlen(dach)[kBalkenFusspfette], 1);
    EXPECT_EQ(Fehlertext(h), "");
    DadaZadSchliessen(&h, nullptr);
    dachtest::Freigeben(dach);
}
TEST(HolzSchnittstelle, MissingPlaceForAValueIsAnErrorOfTheCall) {
    static const char* const kKeinZiel = "es wurde kein Ziel fuer den gelesenen Wert angegeben!";
    dachtest::MeldungenInsLog();
    using Lesen = int32_t (*)(DACH_OcxHandle*);
    const Lesen lesen[] = {
        [](DACH_OcxHandle* h) { return DadaZadHoleAnzahlKonturPunkte(h, nullptr); },
        [](DACH_OcxHandle* h) { double y = 0; return DadaZadHoleKonturPunkt(h, 1, nullptr, &y); },
        [](DACH_OcxHandle* h) { double x = 0; return DadaZadHoleKonturPunkt(h, 1, &x, nullptr); },
        [](DACH_OcxHandle* h) { return DadaZadHoleUeberstand(h, 1, nullptr); },
        [](DACH_OcxHandle* h) { return DadaZadHoleAnzahlKnicke(h, 1, nullptr); },
        [](DACH_OcxHandle* h) { return DadaZadHoleKnickHoehe(h, 1, 1, nullptr); },
        [](DACH_OcxHandle* h) { return DadaZadHoleKnickNeigung(h, 1, 1, nullptr); },
        [](DACH_OcxHandle* h) { return DadaZadHoleUeberAlleGebaeude(h, nullptr); },
        [](DACH_OcxHandle* h) { return DadaZadHoleAbstandZumKniestock(h, nullptr); },
    };
    for (const Lesen l : lesen) {
        DACH_OcxHandle* h = DadaZadOeffnen(nullptr);
        ASSERT_NE(h, nullptr);
        Kontur(h);
        EXPECT_EQ(l(h), 0);
        EXPECT_EQ(Fehlertext(h), kKeinZiel);
        DACH_Struktur* d = nullptr;
        DadaZadSchliessen(&h, &d);
        DadaZadDeleteHandle(&d);
    }

    DACH_Struktur* dach = nullptr;
    DACH_OcxHandle* h = DadaZadOeffnen(nullptr);
    Kontur(h);
    ASSERT_EQ(DadaZadSchliessen(&h, &dach), 1);
    ASSERT_EQ(BerechneDasDachNeu(dach, 0), 1);
    for (const bool ende : {false, true}) {
        h = DadaZadOeffnen(dach);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(ende ? DadaZadGetDachkantenPunktEnde(h, 1, 1, nullptr)
                       : DadaZadGetDachkantenPunktAnfang(h, 1, 1, nullptr),
                  0);
        EXPECT_EQ(Fehlertext(h), kKeinZiel);
        DACH_Struktur* weg = nullptr;
        DadaZadSchliessen(&h, &weg);
        EXPECT_EQ(h, nullptr);
    }
    dachtest::Freigeben(dach);
}

}  // namespace
