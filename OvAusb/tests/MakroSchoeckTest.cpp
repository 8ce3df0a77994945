// Windows shaped from outside the record: macro windows fitted by the window-construction model,
// and basement windows sized by their file name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "AusbTestSupport.h"
#include "FeApi.h"
#include "FensterKonst.h"
#include "Generatoren.h"
#include "MFenster.h"

namespace makroschoecktest {

namespace fk = ovausb::fk;

struct tRecordFrei {
    void operator()(FensterKonstDaten* r) const { ovausb::LoescheDatensatz(r); }
};
using tRecord = std::unique_ptr<FensterKonstDaten, tRecordFrei>;

tRecord Schoeck(const char* datei, double wanddicke) {
    auto* r = new FensterKonstDaten;
    r->SetI(fk::Typ, 11);
    r->SetD(fk::Wanddicke, wanddicke);
    r->namen[0] = datei;
    r->hatNamen[0] = true;
    return tRecord(r);
}

TEST(Schoeckfenster, DieWanddickeWaehltDieObjektdatei) {
    const struct {
        double dicke;
        const char* datei;
        const char* aufgeloest;
    } faelle[] = {
        {30, ">~S100050.ovo", ">30100050.ovo"},  {23.98, ">~S100050.ovo", ">20100050.ovo"},
        {23.99, ">~S100050.ovo", ">24100050.ovo"}, {24.99, ">~S080060.ovo", ">25080060.ovo"},
        {36.48, ">~S100050.ovo", ">30100050.ovo"}, {36.49, ">~S100050.ovo", ">36100050.ovo"},
    };
    for (const auto& f : faelle) {
        tRecord r = Schoeck(f.datei, f.dicke);
        ovausb::SchoeckDateiAufloesen(*r);
        EXPECT_TRUE(r->hatNamen[2]) << f.dicke;
        EXPECT_EQ(r->namen[2], f.aufgeloest) << f.dicke;
        EXPECT_EQ(r->I(fk::K_AufgeloesteDateiLaenge), int32_t(r->namen[2].size())) << f.dicke;
    }
    // A name without the placeholder leaves the resolved one as it was.
    tRecord r = Schoeck(">Fest100050.ovo", 30);
    r->namen[2] = "alt.ovo";
    r->hatNamen[2] = true;
    ovausb::SchoeckDateiAufloesen(*r);
    EXPECT_EQ(r->namen[2], "alt.ovo");
}

TEST(Schoeckfenster, UmrisseAusDemNamenUndBreiteZwischenDenLaibungen) {
    tRecord r = Schoeck(">~S100050.ovo", 30);
    ASSERT_EQ(ovausb::ErzeugeFensterSchoeck(*r, nullptr), 0);
    EXPECT_DOUBLE_EQ(r->D(fk::K_Breite), 100);
    EXPECT_DOUBLE_EQ(r->D(fk::K_Hoehe), 50);
    EXPECT_EQ(r->namen[2], ">30100050.ovo");
    for (const ovausb::KonturDaten* k : {&r->aussenKontur, &r->innenKontur}) {
        ASSERT_EQ(k->size(), 4u);
        const double erwartet[4][2] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ((*k)[i].x, erwartet[i][0]);
            EXPECT_DOUBLE_EQ((*k)[i].y, erwartet[i][1]);
            EXPECT_EQ((*k)[i].flag, 0);
        }
    }
    EXPECT_DOUBLE_EQ(r->D(fk::Bezugspunkt), 0);
    EXPECT_DOUBLE_EQ(r->D(fk::Bezugspunkt + 8), 15);

    // Reveals 90 apart at the frame plane: the outlines keep the name's 100, the width is 90.
    FensterSegmentEintrag e[2] = {};
    FensterSegment seg{2, e, 1, 0, 0, 0.9f, 0};
    ASSERT_EQ(ovausb::ErzeugeFensterSchoeck(*r, &seg), 0);
    EXPECT_NEAR(r->D(fk::K_Breite), 90, 1e-4);
    EXPECT_DOUBLE_EQ(r->aussenKontur[1].x, 100);

    ausbtest::MessageLog log;
    r->SetI(fk::Typ, 10);
    EXPECT_EQ(ovausb::ErzeugeFensterSchoeck(*r, nullptr), 1);
    EXPECT_NE(log.Text().find("Fehler in 'ErzeugeFensterSchoeck': falscher Typ!"), std::string::npos);
}

TEST(Schoeckfenster, VorgabenOhneEinstellungen) {
    int fehler = 1;
    tRecord r(ovausb::NeuerDatensatz(4, &fehler));
    ASSERT_EQ(fehler, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Typ(), 11);
    EXPECT_DOUBLE_EQ(r->D(fk::Wanddicke), 24);
    EXPECT_DOUBLE_EQ(r->D(fk::Bruestungshoehe), 90);
    EXPECT_EQ(r->I(fk::Oeffnungsrichtung), 1);
    EXPECT_EQ(r->I(fk::MitFensterbank), 0);
    EXPECT_TRUE(r->fluegel.empty());
    EXPECT_TRUE(r->texturen.empty()) << "no texture properties";
    EXPECT_TRUE(r->hatNamen[0]);
    EXPECT_FALSE(r->hatNamen[1]) << "no light well";
    // The built-in name, resolved for the 24 cm wall, gives the size.
    EXPECT_EQ(r->namen[0], ">~S100050.ovo");
    EXPECT_EQ(r->namen[2], ">24100050.ovo");
    EXPECT_DOUBLE_EQ(r->D(fk::K_Breite), 100);
    EXPECT_DOUBLE_EQ(r->D(fk::K_Hoehe), 50);
}

// ---- macro windows ----

CMFenster& Modell(CFeApi& api) { return *static_cast<CMFenster*>(api.GetMFensterPtr()); }

// One sash 100 x 120 with the width and height dimensions the fitting drives, computed.
void EinFluegel(CFeApi& api) {
    CMFenster& f = Modell(api);
    f.AddAchseVerti(100);
    f.AddAchseHori(120);
    CMKnoten a(0, 0), b(1, 1);
    f.AddFluegel(1, 0, a, b)->m_lGangArt = 1;
    CMZusatzMasz w, h;
    w.m_Name = "Breite", h.m_Name = "Hoehe";
    w.SetHorizontal(CMKnoten(0, 0), CMKnoten(1, 0));
    h.SetVertikal(CMKnoten(0, 0), CMKnoten(0, 1));
    w.m_dLaenge = 100, h.m_dLaenge = 120;
    f.AddZusatzMasz(w);
    f.AddZusatzMasz(h);
    EXPECT_EQ(api.Berechne(), 1);   // as reading a macro leaves it
}

tRecord Makro(double breite, double hoehe) {
    auto* r = new FensterKonstDaten;
    r->SetI(fk::Typ, 10);
    r->SetD(fk::Wanddicke, 24);
    r->SetD(fk::Anschlagtiefe, 10);
    r->SetD(fk::Rahmendicke, 6);
    r->SetD(fk::M_Breite, breite);
    r->SetD(fk::M_Hoehe, hoehe);
    r->SetI(fk::MitFensterbank, 1);
    r->SetD(fk::FensterbankAussenDicke, 3);
    r->SetD(fk::FensterbankAussenUeberstand, 5);
    r->SetD(fk::FensterbankAussenSeitenueberstand, 2);
    r->SetD(fk::FensterbankInnenDicke, 3);
    r->SetD(fk::FensterbankInnenUeberstand, 4);
    r->SetD(fk::FensterbankInnenSeitenueberstand, 1);
    return tRecord(r);
}

void Ausdehnung(const ovausb::KonturDaten& k, double& x0, double& y0, double& x1, double& y1) {
    x0 = y0 = 1e9, x1 = y1 = -1e9;
    for (const ovausb::KonturPunkt& p : k)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
}

TEST(Makrofenster, DasModellWirdInDieOeffnungEingepasst) {
    CFeApi api;
    EinFluegel(api);
    tRecord r = Makro(110, 130);
    ASSERT_EQ(ovausb::FensMakroErzeugeFenster(api, nullptr, *r, nullptr), 0);
    EXPECT_NEAR(r->D(fk::M_MakroBreite), 110, 1e-9) << "the model takes the opening's size";
    EXPECT_NEAR(r->D(fk::M_MakroHoehe), 130, 1e-9);
    EXPECT_NEAR(api.GetFensterBreite(), 110, 1e-9);
    EXPECT_EQ(r->I(fk::M_MitLaibungsbreite), 0) << "no wall segments";
    for (const ovausb::KonturDaten* k : {&r->aussenKontur, &r->innenKontur}) {
        ASSERT_GT(k->size(), 2u);
        double x0, y0, x1, y1;
        Ausdehnung(*k, x0, y0, x1, y1);
        EXPECT_NEAR(x1 - x0, 110, 1e-6);
        EXPECT_NEAR(y1 - y0, 130, 1e-6);
        EXPECT_NEAR(y0, 0, 1e-6);
    }
    // Reference point without mitres: on the wall's middle.
    EXPECT_DOUBLE_EQ(r->D(fk::Bezugspunkt), 2) << "shifted by the outside sill's lateral projection";
    EXPECT_DOUBLE_EQ(r->D(fk::Bezugspunkt + 8), 12);
    // Sills: outside 5 + 10 deep and as long as the window with its projections; inside from the
    // rebate to the room less the frame (a window, not a door).
    EXPECT_DOUBLE_EQ(r->D(fk::FensterbankAussenTiefe), 15);
    EXPECT_DOUBLE_EQ(r->D(fk::FensterbankAussenLaenge), 2 * 2 + 110);
    EXPECT_DOUBLE_EQ(r->D(fk::FensterbankInnenVersatz), -10);
    EXPECT_DOUBLE_EQ(r->D(fk::FensterbankInnenTiefe), 24 - 10 + 4 - 6);
    EXPECT_DOUBLE_EQ(r->D(fk::FensterbankInnenLaenge), 2 * 1 + 110);
}

TEST(Makrofenster, AnschlagMitGehrungUndFehlschlaege) {
    // A rebate on the inside: the inside outline keeps its rebate distances, the outside not.
    CFeApi api;
    EinFluegel(api);
    tRecord r = Makro(100, 120);
    r->SetI(fk::Wandanschlag, 2);
    for (int off : {fk::AnschlagbreiteLinks, fk::AnschlagbreiteRechts, fk::AnschlagbreiteOben, fk::AnschlagbreiteUnten})
        r->SetD(off, 5);
    r->SetI(fk::MitFensterbank, 0);
    ASSERT_EQ(ovausb::FensMakroErzeugeFenster(api, nullptr, *r, nullptr), 0);
    double ax0, ay0, ax1, ay1, ix0, iy0, ix1, iy1;
    Ausdehnung(r->aussenKontur, ax0, ay0, ax1, ay1);
    Ausdehnung(r->innenKontur, ix0, iy0, ix1, iy1);
    EXPECT_NEAR((ax1 - ax0) - (ix1 - ix0), 10, 1e-6) << "inside narrowed by both side rebates";
    EXPECT_DOUBLE_EQ(r->D(fk::FensterbankAussenLaenge), 0) << "no sills asked for";

    // A right mitre moves the reference point by the rebate depth's share.
    tRecord g = Makro(100, 120);
    g->SetI(fk::MitFensterbank, 0);
    g->SetI(fk::MitGehrungRechts, 1);
    g->SetD(fk::GehrungswinkelRechts, 0.5);
    CFeApi api2;
    EinFluegel(api2);
    ASSERT_EQ(ovausb::FensMakroErzeugeFenster(api2, nullptr, *g, nullptr), 0);
    EXPECT_NEAR(g->D(fk::Bezugspunkt), -std::round(10 * std::tan(0.5) * 1e4) / 1e4, 1e-9);

    // Not a macro record, or a model that cannot be fitted: the build fails.
    ausbtest::MessageLog log;
    tRecord s = Makro(100, 120);
    s->SetI(fk::Typ, 3);
    EXPECT_EQ(ovausb::FensMakroErzeugeFenster(api, nullptr, *s, nullptr), 1);
    CFeApi leer;
    tRecord t = Makro(100, 120);
    EXPECT_EQ(ovausb::FensMakroErzeugeFenster(leer, nullptr, *t, nullptr), 1);
    EXPECT_TRUE(t->aussenKontur.empty());
}

// A macro door: both mitre flags off whatever the settings give, and its inside sill runs to the
// room without losing the frame's depth.
TEST(Makrofenster, MakrotuerOhneGehrungUndMitVollerInnenbank) {
    int fehler = 1;
    tRecord tuer(ovausb::NeuerDatensatz(6, &fehler));
    ASSERT_EQ(fehler, 0);
    ASSERT_NE(tuer, nullptr);
    EXPECT_EQ(tuer->Typ(), 10);
    EXPECT_EQ(tuer->I(fk::MitGehrungLinks), 0);
    EXPECT_EQ(tuer->I(fk::MitGehrungRechts), 0);
    EXPECT_EQ(tuer->texturen.size(), 13u);
    tRecord fenster(ovausb::NeuerDatensatz(3, &fehler));
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->I(fk::MitGehrungLinks), 1) << "a window keeps its built-in mitres";

    CFeApi api;
    EinFluegel(api);
    Modell(api).SetTuer(true);
    tRecord r = Makro(100, 200);
    ASSERT_EQ(ovausb::FensMakroErzeugeFenster(api, nullptr, *r, nullptr), 0);
    EXPECT_DOUBLE_EQ(r->D(fk::FensterbankInnenTiefe), 24 - 10 + 4);
}

}  // namespace makroschoecktest
