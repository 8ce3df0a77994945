// Constructed windows: generators, builds through the host, queries and edits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "AusbTestSupport.h"
#include "FensterKonst.h"
#include "OvAusb.h"
#include "RecordingHost.h"
#include "pele.h"

namespace fensterkonsttest {

namespace fk = ovausb::fk;

// A window built through the common creation entry, freed with its result.
struct Fenster {
    FensterHandle* h = nullptr;
    FensterErgebnis ergebnis{};
    ~Fenster() {
        FensterLoescheFensterErgebnis(&ergebnis);
        FensterLoesche(&h);
    }
    FensterKonstDaten& R() { return *h->konstruktion; }
    int Neu(int32_t position, float dicke = 0.24f) {
        return FensterErzeugeV80(position, 0, &h, dicke, 2.5f, 0, 0, nullptr, nullptr, 0, 0,
                                 &ergebnis);
    }
    int Neubau() {
        FensterLoescheFensterErgebnis(&ergebnis);
        return FensterErzeugeV80(0, 0, &h, 0.24f, 2.5f, 0, 0, nullptr, nullptr, 0, 0, &ergebnis);
    }
};

struct FensterKonst : ::testing::Test {
    ausbtest::RecordingHost& host = ausbtest::Host().Reset();
    void SetUp() override { FensterSetKonstruierbareTypen(5, -1); }
};

TEST_F(FensterKonst, StandardWindowHasItsDefaultsAndBuildsAnObjectAndAPartObject) {
    Fenster f;
    ASSERT_EQ(f.Neu(0), 1);
    ASSERT_NE(f.h, nullptr);
    EXPECT_EQ(f.h->typ, 0);
    EXPECT_EQ(f.R().Typ(), 3);
    EXPECT_DOUBLE_EQ(f.R().D(fk::Wanddicke), 24);
    EXPECT_DOUBLE_EQ(f.R().D(fk::S_Breite), 101);
    EXPECT_NE(f.h->objekt3D, nullptr);
    EXPECT_EQ(f.h->ergebnis, &f.ergebnis);
    EXPECT_EQ(f.ergebnis.anzahlOeffnungen, 1u);
    EXPECT_GT(f.ergebnis.oeffnungAussen[0].anzahl, 4);  // arched top
    EXPECT_EQ(f.ergebnis.anzahlObjekte, 1u);
    EXPECT_EQ(host.madeParts, 1);
    // Metres outside, centimetres inside.
    float breite = 0, hoehe = 0, bruestung = 0;
    ASSERT_EQ(FensterKonstHoleWerte(f.h, &breite, &hoehe, &bruestung, nullptr, nullptr, nullptr,
                                    nullptr), 1);
    EXPECT_FLOAT_EQ(breite, 1.01f);
    EXPECT_FLOAT_EQ(bruestung, 0.9f);
    EXPECT_NEAR(hoehe, (f.R().D(fk::S_Hoehe) + 30) * 0.01, 1e-6);
}

TEST_F(FensterKonst, RectangularStandardWindowOutlinesInWindowCoordinates) {
    Fenster f;
    ASSERT_EQ(FensterKonstErzeugeEx(0, &f.h, 0.24f, 2.5f, 1.0f, 1.2f, 0.9f, &f.ergebnis), 1);
    const ovausb::KonturDaten& k = f.R().aussenKontur;
    ASSERT_EQ(k.size(), 4u);
    const double erwartet[4][2] = {{0, 0}, {0, 120}, {-100, 120}, {-100, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(k[i].x, erwartet[i][0], 1e-9) << i;
        EXPECT_NEAR(k[i].y, erwartet[i][1], 1e-9) << i;
    }
    // The frame plane's bottom corners sit on the inside sill.
    EXPECT_NEAR(f.R().anschlagKontur.front().y, 3, 1e-9);
    // Sash 7 - 1 inside the frame plane, glass 5 further.
    const ovausb::KonturDaten& glas = f.R().fluegel[0].glasKontur;
    ASSERT_EQ(glas.size(), 4u);
    EXPECT_NEAR(glas[0].x, -11, 1e-9);
    EXPECT_NEAR(glas[2].x, -89, 1e-9);
    EXPECT_EQ(f.R().I(fk::MitFensterbank), 1);
    // Reference point and sills.
    EXPECT_NEAR(f.R().D(fk::Bezugspunkt), 100, 1e-9);
    EXPECT_DOUBLE_EQ(f.R().D(fk::FensterbankAussenTiefe), 15);
    EXPECT_DOUBLE_EQ(f.R().D(fk::FensterbankInnenTiefe), 19);
    EXPECT_NEAR(f.R().D(fk::FensterbankInnenLaenge), 100, 1e-9);
}

TEST_F(FensterKonst, RiseLargerThanHalfTheWidthIsClampedToASemicircle) {
    Fenster f;
    ASSERT_EQ(FensterKonstErzeugeV3Ex(0, &f.h, 0.24f, 2.5f, 0.5f, 1.2f, 0.9f, 0, 0, &f.ergebnis), 1);
    EXPECT_NEAR(f.R().D(fk::S_StichOben), 25, 1e-9);  // default 30 on a 50 cm chord
    double top = -1e9;
    for (const auto& p : f.R().aussenKontur) top = std::max(top, p.y);
    EXPECT_NEAR(top, f.R().D(fk::S_Hoehe) + 25, 1e-6);
    // The arch points lie on the circle about the chord's middle.
    for (const auto& p : f.R().aussenKontur) {
        if (p.y <= f.R().D(fk::S_Hoehe) + 1e-6) continue;
        EXPECT_NEAR(std::hypot(p.x + 25, p.y - f.R().D(fk::S_Hoehe)), 25, 1e-6);
    }
}

TEST_F(FensterKonst, SymmetricMullionsAreSpacedEvenlyAcrossTheGlass) {
    Fenster f;
    ASSERT_EQ(f.Neu(1), 1);
    EXPECT_EQ(f.R().Typ(), 5);
    f.R().SetD(fk::A_Breite, 114);
    f.R().SetD(fk::A_AnzahlPfosten, -3);
    f.R().SetD(fk::A_PfostenBreite, 3);
    ASSERT_EQ(f.Neubau(), 1);
    EXPECT_DOUBLE_EQ(f.R().D(fk::A_AbstandLinks), 22.75);
    EXPECT_DOUBLE_EQ(f.R().D(fk::A_PfostenAbstand), 22.75);
    ASSERT_EQ(f.R().pfosten.size(), 3u);
    const double x[3] = {-31.25, -57.0, -82.75};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(f.R().pfosten[size_t(i)].x, x[i], 1e-9) << i;
        EXPECT_NEAR(std::fabs(f.R().pfosten[size_t(i)].winkel), 90, 1e-9);
        EXPECT_GT(f.R().pfosten[size_t(i)].laenge, 100);
    }
    EXPECT_EQ(f.R().I(fk::PfostenAnzahl), 3);
}

TEST_F(FensterKonst, ClearSizeOfAGeneralWindowLeavesOutTheRebates) {
    Fenster f;
    ASSERT_EQ(FensterKonstErzeugeEx(1, &f.h, 0.24f, 2.5f, 1.0f, 1.5f, 0.9f, &f.ergebnis), 1);
    float b = 0, h = 0, lb = 0, lh = 0;
    int32_t wahl = -1, links = -1, aussen = -1;
    ASSERT_EQ(FensterKonstHoleWerte45(f.h, &b, &h, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      &wahl, &links, &aussen, &lb, &lh), 1);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(h, 1.5f);
    EXPECT_FLOAT_EQ(lb, 0.875f);
    EXPECT_FLOAT_EQ(lh, 1.375f);
    EXPECT_EQ(wahl, 0);
}

TEST_F(FensterKonst, MirroringTwiceRestoresTheRecord) {
    Fenster f;
    ASSERT_EQ(FensterKonstErzeugeEx(1, &f.h, 0.24f, 2.5f, 1.0f, 1.5f, 0.9f, &f.ergebnis), 1);
    FensterKonstDaten& r = f.R();
    r.SetD(fk::A_HoeheRechts, 170);
    r.SetD(fk::AnschlagbreiteLinks, 4);
    ASSERT_EQ(FensterKonstSetzeMitGehrung(f.h, 0, 1), 1);
    r.SetD(fk::GehrungswinkelRechts, 0.3);
    std::vector<uint8_t> vorher(r.bild, r.bild + fk::kBytes);
    ASSERT_EQ(FensterSpiegeln(f.h), 1);
    EXPECT_DOUBLE_EQ(r.D(fk::A_HoeheLinks), 170);
    EXPECT_DOUBLE_EQ(r.D(fk::AnschlagbreiteRechts), 4);
    EXPECT_EQ(r.I(fk::MitGehrungRechts), 0);
    EXPECT_EQ(f.h->gehrungRechts, 0);
    EXPECT_DOUBLE_EQ(r.D(fk::GehrungswinkelLinks), 0.3);
    ASSERT_EQ(FensterSpiegeln(f.h), 1);
    EXPECT_EQ(std::vector<uint8_t>(r.bild, r.bild + fk::kBytes), vorher);
}

TEST_F(FensterKonst, CopiesAreGeometricallyEqualUntilASillValueMoves) {
    Fenster f;
    ASSERT_EQ(f.Neu(0), 1);
    FensterHandle* kopie = nullptr;
    ASSERT_EQ(FensterKopiereHandle(f.h, &kopie), 1);
    EXPECT_EQ(kopie->objekt3D, nullptr);
    EXPECT_NE(kopie->konstruktion, f.h->konstruktion);
    EXPECT_EQ(FensterTestGeometrischGleich(f.h, kopie), 1);
    kopie->konstruktion->SetD(fk::FensterbankInnenUeberstand,
                              kopie->konstruktion->D(fk::FensterbankInnenUeberstand) + 1e-5);
    EXPECT_EQ(FensterTestGeometrischGleich(f.h, kopie), 0);
    EXPECT_EQ(FensterLoesche(&kopie), 1);
    EXPECT_EQ(kopie, nullptr);
}

TEST_F(FensterKonst, FailedBuildsFreeTheHandleAndSayWhy) {
    ausbtest::MessageLog log;
    Fenster f;
    ASSERT_EQ(f.Neu(0), 1);
    f.R().SetD(fk::S_Breite, 0);
    EXPECT_EQ(f.Neubau(), 0);
    EXPECT_EQ(f.h, nullptr);
    EXPECT_NE(log.Text().find("Fehler in 'ErzeugeStandardFenster': Breite == 0!"), std::string::npos);

    FensterHandle* h = nullptr;
    FensterErgebnis e{};
    EXPECT_EQ(FensterKonstErzeugeMitMaximalerBreiteV3(5, &h, 0.24f, 2.5f, 0, 0, 1.0f, &e), 0);
    EXPECT_EQ(h, nullptr);

    host.failMake = true;
    Fenster g;
    EXPECT_EQ(g.Neu(0), 0);
    EXPECT_EQ(g.h, nullptr);
    EXPECT_NE(log.Text().find("MainAppMakeSlapPIObj failed!!"), std::string::npos);
}

TEST_F(FensterKonst, MaximumWidthCapsTheDefaultWidth) {
    Fenster f;
    ASSERT_EQ(FensterKonstErzeugeMitMaximalerBreiteV3(0, &f.h, 0.24f, 2.5f, 0, 0, 0.8f, &f.ergebnis), 1);
    EXPECT_DOUBLE_EQ(f.R().D(fk::S_Breite), 80);
}

TEST_F(FensterKonst, WindowOpeningIsMirroredAboutTheOuterOutlinesMiddle) {
    Fenster f;
    ASSERT_EQ(FensterKonstErzeugeEx(0, &f.h, 0.30f, 2.5f, 1.0f, 1.2f, 0.9f, &f.ergebnis), 1);
    FensterKonstDaten& r = f.R();
    OeffnungsDaten innen{}, aussen{};
    ASSERT_EQ(HoleFensterOeffnung(&r, &innen, &aussen), 1);
    ASSERT_EQ(aussen.anzahl, 4);
    // Outline x from 0 to -100 at the reference point 100: 0..100, centre 50; x 100 goes to 0.
    EXPECT_NEAR(aussen.punkte[0].x, 0.0f, 1e-5);
    EXPECT_FLOAT_EQ(aussen.punkte[0].y, 90.0f);
    EXPECT_FLOAT_EQ(aussen.wert, 10.0f);
    EXPECT_FLOAT_EQ(innen.wert, 15.0f);  // 30 - 10 - 5
    EndeOeffnung(&innen);
    EndeOeffnung(&aussen);
    r.SetI(fk::Wandanschlag, 2);
    r.SetD(fk::Rahmendicke, 6);
    ASSERT_EQ(HoleFensterOeffnung(&r, &innen, &aussen), 1);
    EXPECT_FLOAT_EQ(innen.wert, 20.0f);
    EndeOeffnung(&innen);
    EndeOeffnung(&aussen);
    OeffnungsDaten leer{};
    EXPECT_EQ(EndeOeffnung(&leer), 1);
    float x[4], y[4];
    ASSERT_EQ(HoleFensterBezugspunkte(f.h, x, y), 1);
    EXPECT_NEAR(x[0], 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(x[1], 1.0f);
    EXPECT_FLOAT_EQ(y[0], -0.15f);
    EXPECT_FLOAT_EQ(y[3], 0.15f);
}

TEST_F(FensterKonst, PolygonElementsCarryTheWindowsParts) {
    Fenster f;
    ASSERT_EQ(FensterKonstErzeugeEx(0, &f.h, 0.24f, 2.5f, 1.0f, 1.2f, 0.9f, &f.ergebnis), 1);
    PolyElemente liste{};
    ASSERT_EQ(FensterGetPolyElemente(f.h, nullptr, nullptr, &liste), 1);
    std::vector<int> arten;
    for (int i = 0; i < liste.anzahlElemente; ++i) arten.push_back(FensterGetPolyElementPtr(i, &liste)->type);
    auto zahl = [&](int art) { return std::count(arten.begin(), arten.end(), art); };
    EXPECT_EQ(zahl(70), 4);  // frame ring
    EXPECT_EQ(zahl(71), 4);  // sash ring
    EXPECT_EQ(zahl(74), 1);  // glass
    EXPECT_EQ(zahl(77), 2);  // hinges
    EXPECT_EQ(zahl(76), 2);  // handle
    EXPECT_EQ(zahl(72), 1);
    EXPECT_EQ(zahl(73), 1);
    EXPECT_EQ(FreePolyElemente(&liste), 1);
    EXPECT_EQ(liste.elemente, nullptr);

    // Frame depth below 0.11 cm: the opening's reveal faces only.
    f.R().SetD(fk::Rahmendicke, 0.1);
    ASSERT_EQ(FensterGetPolyElemente(f.h, nullptr, nullptr, &liste), 1);
    for (int i = 0; i < liste.anzahlElemente; ++i) {
        const int art = liste.elemente[i].type;
        EXPECT_TRUE(art == 70 || art == 72 || art == 73) << art;
    }
    FreePolyElemente(&liste);
}

}  // namespace fensterkonsttest
