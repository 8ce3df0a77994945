// The window dialog record: every constructed kind read in metres and written back in
// centimetres, the kind-specific switches and counts, macro texts and basement-window names.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AusbTestSupport.h"
#include "FensterKonst.h"
#include "OvAusb.h"
#include "RecordingHost.h"

namespace fensterocxtest {

namespace fk = ovausb::fk;

struct OcxFenster : ::testing::Test {
    ausbtest::RecordingHost& host = ausbtest::Host().Reset();
    FensterHandle* h = nullptr;
    FensterErgebnis ergebnis{};
    void SetUp() override { FensterSetKonstruierbareTypen(5, -1); }
    void TearDown() override {
        FensterLoescheFensterErgebnis(&ergebnis);
        FensterLoesche(&h);
    }
    void Neu(int32_t position) {
        ASSERT_EQ(FensterErzeugeV80(position, 0, &h, 0.24f, 2.5f, 0, 0, nullptr, nullptr, 0, 0, &ergebnis), 1);
    }
    FensterKonstDaten& R() { return *h->konstruktion; }
    FensterOcxDaten Lesen() {
        FensterOcxDaten d;
        std::memset(&d, 0x5A, sizeof d);
        EXPECT_EQ(FensterOcxHoleDaten(h, &d), 1);
        return d;
    }
};

// Read, written back unchanged and read again: the same record, and the same stored window.
TEST_F(OcxFenster, JedeArtKommtUnveraendertZurueck) {
    struct Fall {
        int32_t position, typ;
    };
    // Windows with a top light are read from a standard window's record taken as one.
    for (const Fall f : {Fall{0, 3}, Fall{1, 5}, Fall{0, 6}}) {
        SCOPED_TRACE(f.typ);
        TearDown();
        Neu(f.position);
        ASSERT_NE(h, nullptr);
        R().SetI(fk::Typ, f.typ);
        const FensterOcxDaten d = Lesen();
        EXPECT_GT(d.Breite, 0.5);
        EXPECT_LT(d.Breite, 3.0) << "metres outside";
        EXPECT_DOUBLE_EQ(d.RahmenBreite, R().D(fk::Rahmenbreite) * 0.01);
        std::vector<uint8_t> vorher(R().bild, R().bild + fk::kBytes);
        ASSERT_EQ(FensterOcxSetzeDaten(&d, h), 1);
        const FensterOcxDaten e = Lesen();
        EXPECT_EQ(std::memcmp(&d, &e, sizeof d), 0);
        for (int i = 0; i < fk::kBytes; i += 8)
            EXPECT_NEAR(ovausb::GetF64(R().bild + i), ovausb::GetF64(vorher.data() + i), 1e-9) << i;
    }
}

TEST_F(OcxFenster, BreiteInMeternWirdZentimeter) {
    Neu(0);
    FensterOcxDaten d = Lesen();
    EXPECT_DOUBLE_EQ(d.Breite, 1.01);
    d.Breite = 1.2;
    d.AnschlagTyp = 7;   // no rebate kind
    ASSERT_EQ(FensterOcxSetzeDaten(&d, h), 1);
    EXPECT_DOUBLE_EQ(R().D(fk::S_Breite), 120);
    EXPECT_EQ(R().I(fk::Wandanschlag), 0);
}

TEST_F(OcxFenster, PfostenzahlUndGleichverteilung) {
    Neu(1);
    R().SetD(fk::A_AnzahlPfosten, -3);
    FensterOcxDaten d = Lesen();
    EXPECT_EQ(d.AnzahlPfosten, -3);
    EXPECT_EQ(d.PfostenSymmetrisch, 1);
    struct Fall {
        int32_t anzahl, symmetrisch;
        double gespeichert;
    };
    for (const Fall f : {Fall{3, 1, -3}, Fall{-2, 1, -2}, Fall{2, 0, 2}}) {
        d.AnzahlPfosten = f.anzahl;
        d.PfostenSymmetrisch = f.symmetrisch;
        ASSERT_EQ(FensterOcxSetzeDaten(&d, h), 1);
        EXPECT_DOUBLE_EQ(R().D(fk::A_AnzahlPfosten), f.gespeichert) << f.anzahl << " " << f.symmetrisch;
    }
}

TEST_F(OcxFenster, OberlichtformHinUndZurueck) {
    Neu(0);
    R().SetI(fk::Typ, 6);
    struct Fall {
        int32_t typ, form, zurueck;
    };
    for (const Fall f : {Fall{0, 7, 0}, Fall{1, 8, 1}, Fall{2, 12, 2}, Fall{5, 7, 0}}) {
        FensterOcxDaten d = Lesen();
        d.OberlichtTyp = f.typ;
        ASSERT_EQ(FensterOcxSetzeDaten(&d, h), 1);
        EXPECT_EQ(R().I(fk::T_OberlichtFormTyp), f.form) << f.typ;
        EXPECT_EQ(Lesen().OberlichtTyp, f.zurueck) << f.typ;
    }
}

TEST_F(OcxFenster, AnschlagseiteDesErstenFluegels) {
    Neu(0);
    if (R().fluegel.empty()) {
        EXPECT_EQ(Lesen().LinksAngeschlagen, 0);
        GTEST_SKIP() << "the standard window has no sash entry";
    }
    FensterOcxDaten d = Lesen();
    d.LinksAngeschlagen = 1;
    ASSERT_EQ(FensterOcxSetzeDaten(&d, h), 1);
    EXPECT_EQ(R().fluegel[0].I(ovausb::fl::Anschlagseite), 2);
    EXPECT_EQ(Lesen().LinksAngeschlagen, 1);
    d.LinksAngeschlagen = 0;
    ASSERT_EQ(FensterOcxSetzeDaten(&d, h), 1);
    EXPECT_EQ(R().fluegel[0].I(ovausb::fl::Anschlagseite), 1);
}

TEST_F(OcxFenster, UnbekannteArtUndFremdeHandlesWerdenAbgelehnt) {
    Neu(0);
    ausbtest::MessageLog log;
    R().SetI(fk::Typ, 99);
    FensterOcxDaten d;
    EXPECT_EQ(FensterOcxHoleDaten(h, &d), 0);
    EXPECT_NE(log.Text().find("Fehler in 'FensterOcxHoleDaten': unbekannter Fenstertyp!"), std::string::npos);
    const double breite = R().D(fk::S_Breite);
    d.Breite = 5;
    d.RahmenBreite = 1;
    EXPECT_EQ(FensterOcxSetzeDaten(&d, h), 0);
    EXPECT_NE(log.Text().find("Fehler in 'FensterOcxSetzeDaten'"), std::string::npos);
    EXPECT_DOUBLE_EQ(R().D(fk::S_Breite), breite);
    R().SetI(fk::Typ, 3);

    FensterHandle fremd{};
    EXPECT_EQ(FensterOcxHoleDaten(&fremd, &d), 0);
    EXPECT_EQ(FensterOcxSetzeDaten(&d, &fremd), 0);
    EXPECT_EQ(FensterOcxHoleDaten(nullptr, &d), 0);
    EXPECT_EQ(FensterOcxSetzeDaten(nullptr, h), 0);
    EXPECT_EQ(FensterOcxIsMakro(&fremd), 0);
}

TEST_F(OcxFenster, MakrotextLaengeKopieUndMisslungenesErsetzen) {
    Neu(0);
    EXPECT_EQ(FensterOcxIsMakro(h), 0);
    int32_t n = -1;
    EXPECT_EQ(FensterOcxGetMakroRecord(h, &n, nullptr), 0) << "no macro window";
    R().SetI(fk::Typ, 10);
    R().makroText = "[Fenster]";
    R().hatMakroText = true;
    EXPECT_EQ(FensterOcxIsMakro(h), 1);
    EXPECT_EQ(FensterOcxIsSchoeck(h), 0);
    ASSERT_EQ(FensterOcxGetMakroRecord(h, &n, nullptr), 1);
    EXPECT_EQ(n, 9);
    char puffer[16] = {};
    char* p = puffer;
    ASSERT_EQ(FensterOcxGetMakroRecord(h, &n, &p), 1);
    EXPECT_EQ(std::string(puffer, 9), "[Fenster]");
    // A text the window library cannot read leaves the old one in place.
    EXPECT_EQ(FensterOcxSetMakroRecord(h, 3, "\x01\x02\x03", 0), 0);
    EXPECT_EQ(FensterOcxSetMakroRecord(h, 0, "x", 0), 0);
    EXPECT_EQ(R().makroText, "[Fenster]");
    R().makroText.clear();
    EXPECT_EQ(FensterOcxGetMakroRecord(h, &n, &p), 0) << "nothing stored";
}

TEST_F(OcxFenster, KellerfensterNamenOhneMarkierung) {
    Neu(0);
    R().SetI(fk::Typ, 11);
    R().namen[0] = "*keller.3ds";
    R().hatNamen[0] = true;
    EXPECT_EQ(FensterOcxIsSchoeck(h), 1);
    char puffer[32] = {};
    int32_t groesse = 5;
    EXPECT_EQ(FensterOcxGetSchoeckFensterFileName(h, &groesse, puffer), 0);
    EXPECT_EQ(groesse, 0) << "too small a buffer";
    groesse = sizeof puffer;
    ASSERT_EQ(FensterOcxGetSchoeckFensterFileName(h, &groesse, puffer), 1);
    EXPECT_STREQ(puffer, "keller.3ds");
    EXPECT_EQ(groesse, 11);
    // No light well: an empty name is an answer.
    groesse = sizeof puffer;
    ASSERT_EQ(FensterOcxGetSchoeckSchachtFileName(h, &groesse, puffer), 1);
    EXPECT_STREQ(puffer, "");
    EXPECT_EQ(groesse, 1);
    groesse = sizeof puffer;
    ASSERT_EQ(FensterOcxGetSchoeckSchachtLogName(h, &groesse, puffer), 1);
    EXPECT_EQ(groesse, 1);
    EXPECT_EQ(FensterOcxGetSchoeckFensterFileName(h, &groesse, nullptr), 0);
}

}  // namespace fensterocxtest
