// The generation frame and the shapes: corrections, limits and the edge cases of each shape, as
// tables over dormers on the south face of the gable roof.
#include <gtest/gtest.h>

#include <cmath>

#include "GaubeTestHilfen.h"

namespace gaubeformen_test {
// A dormer computed once on the gable roof; `werte` sets its fields before.
struct Gerechnet {
    DACH_Struktur* d = nullptr;
    GAUBE* g = nullptr;
    GAUBE_Flaechen fl{};
    int err = 0;
    Gerechnet(int32_t typ, void (*werte)(GAUBE*)) {
        int32_t sued = -1;
        d = gaubetest::Satteldach(&sued);
        g = gaubetest::Gaube(typ, d, sued, 3.4f, 6.6f, 1.0f, typ == 7 ? 3.0f : -1.0f);
        if (!g) return;
        werte(g);
        GaubeBerechnen(g, &fl, d, &err);
    }
    ~Gerechnet() {
        GaubenFlaechenFreigeben(&fl);
        GaubenFreeHandle(g);
        dachtest::Freigeben(d);
    }
    int32_t Zeilen(int32_t art) const {
        int32_t n = 0;
        for (int32_t i = 0; i < fl.anzahl; ++i) n += fl.flaechen[i].flaechenArt == art;
        return n;
    }
    const GAUBE_Flaeche& Zeile(int32_t i) const { return fl.flaechen[i]; }
};

void Schlepp(GAUBE* g) { g->hoehe = 150, g->anzahlFenster = 1, g->fensterHoehe = 20, g->bruestungshoehe = 110; }

TEST(GaubeFormen, TheFrameKeepsItsValues) {
    gaubetest::Texte("");
    {
        Gerechnet r(0, [](GAUBE* g) { Schlepp(g), g->eindeckungsdicke = 0, g->wanddicke = 0.0005; });
        ASSERT_NE(r.g, nullptr);
        EXPECT_EQ(r.g->eindeckungsdicke, 1);  // a covering of 0 becomes 1 for good
        EXPECT_EQ(r.g->mitFenstern, 0);       // walls without thickness carry no windows
        EXPECT_EQ(r.Zeilen(9), 0);
    }
    struct Fall {
        int32_t art;
        double aussen;
        int32_t frontZeilen;
        double innenY;
    };
    // On an outer wall the outer wall's thickness counts, or none below 0.5.
    for (const Fall& f : {Fall{1, 0.3, 0, 0}, Fall{1, 36.5, 1, 36.5}}) {
        Gerechnet r(0, [](GAUBE* g) { Schlepp(g), g->aufgesetzt = 1; });
        ASSERT_NE(r.g, nullptr);
        GaubenSetzeAussenwandInfo(static_cast<float>(f.aussen / 100), f.art, r.g);
        GaubeBerechnen(r.g, &r.fl, r.d, &r.err);
        EXPECT_EQ(r.Zeilen(7), f.frontZeilen);
        if (f.frontZeilen) {
            EXPECT_NEAR(r.Zeile(10).punkte[0].y, f.innenY, 1e-3);
        }
        EXPECT_EQ(r.g->wanddicke, 20);
        EXPECT_EQ(r.g->aufgesetzt, 1);
    }
}

TEST(GaubeFormen, CorrectionsByStatus) {
    gaubetest::Texte("");
    GAUBE g{};
    struct Fall {
        int32_t status;
        double dachHoehe, breite;
        double hoehe;
        int32_t fenster;
    };
    const Fall faelle[] = {{3, 147.3, 320, 275, 2}, {3, 148, 320, 280, 2}, {4, 0, 320, 225, 2}, {4, 0, 100, 225, 0}};
    for (const Fall& f : faelle) {
        g.typ = 1, g.hoehe = 225, g.fensterHoehe = 120, g.fensterBreite = 110, g.wanddickeKopie = 20;
        g.anzahlFenster = 2, g.status = f.status, g.dachHoehe = f.dachHoehe, g.breite = f.breite;
        GaubeKorrigieren(&g, nullptr);
        EXPECT_EQ(g.hoehe, f.hoehe);
        EXPECT_EQ(g.anzahlFenster, f.fenster);
    }
    // A correction that never helps ends after eight rounds.
    Gerechnet r(0, [](GAUBE* g) { g->hoehe = 10, g->fensterHoehe = -1000; });
    ASSERT_NE(r.g, nullptr);
    EXPECT_EQ(r.g->status, 3);
    GaubeKorrekturSchleife(r.g, &r.fl, r.d, &r.err);
    EXPECT_EQ(r.err, 0);
    EXPECT_EQ(r.g->status, 3);
}

TEST(GaubeFormen, PitchLimits) {
    gaubetest::Texte("");
    struct Fall {
        int32_t typ;
        double neigung;
        bool abgewiesen;
    };
    const Fall faelle[] = {{0, 0.998, true}, {0, 0.999, false}, {0, 89.001, false}, {0, 89.002, true},
                           {2, 0.998, true}, {2, 0.999, false}, {2, 89.001, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ * 1000 + f.neigung);
        static double neigung;
        static int32_t typ;
        neigung = f.neigung, typ = f.typ;
        Gerechnet r(f.typ, [](GAUBE* g) {
            Schlepp(g);
            if (typ == 2) g->neigungLinks = neigung;
            else g->neigung = neigung;
        });
        ASSERT_NE(r.g, nullptr);
        EXPECT_EQ(r.g->status == 8, f.abgewiesen);
    }
}

TEST(GaubeFormen, InRoofTestAndPartlyOutside) {
    gaubetest::Texte("");
    Gerechnet r(0, Schlepp);
    ASSERT_NE(r.g, nullptr);
    EXPECT_EQ(GaubeFlaecheImDach(r.g, r.d, 3, &r.fl), 1);
    // A corner exactly on the roof face's border is not inside.
    r.fl.flaechen[3].punkte[0] = gaubgeo::Transformieren(r.fl.nachGaube, {0, 150, 150});
    EXPECT_EQ(GaubeFlaecheImDach(r.g, r.d, 3, &r.fl), 0);
    EXPECT_EQ(GaubenMsgTeilweiseAusserhalb(r.g), 0);
    r.g->position[0] = -50;  // half a metre beyond the gable
    EXPECT_EQ(GaubenMsgTeilweiseAusserhalb(r.g), 1);
    // The parent face of a dormer beside the roof is the face of the nearest edge.
    r.g->position[1] = 120, r.g->ausrichtung = 500;
    EXPECT_EQ(GaubenVaterflaecheSuchen(r.g, r.d), r.g->dachflaeche);
    r.g->position[0] = 500, r.g->position[1] = 700;  // behind the north eave
    EXPECT_NE(GaubenVaterflaecheSuchen(r.g, r.d), r.g->dachflaeche);
    DachHaut* aussen = r.d->aussen;
    DachHaut leer{};
    r.d->aussen = &leer;
    EXPECT_EQ(GaubenVaterflaecheSuchen(r.g, r.d), -1);
    r.d->aussen = aussen;
}

TEST(GaubeFormen, ShapeEdgeCases) {
    gaubetest::Texte("");
    {  // the round dormer's half circle: its apex half the span above the arch's ends
        Gerechnet r(5, [](GAUBE* g) { g->traufhoeheLinks = 130, g->stich = 180, g->anzahlFenster = 0; });
        ASSERT_NE(r.g, nullptr);
        EXPECT_EQ(r.g->status, 0);
        EXPECT_NEAR(r.g->stich, 180, 1e-9);
        const GAUBE_Flaeche& t = r.Zeile(1);
        const int32_t n = t.anzahl / 2 - 1;
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 9);
        EXPECT_NEAR(t.punkte[n].z, 130 + 180, 0.01);
        EXPECT_NEAR(t.punkte[n].x, 160, 0.01);
    }
    {  // a flat arch gets three segments; a rise beyond half the span is refused
        Gerechnet r(5, [](GAUBE* g) { g->traufhoeheLinks = 130, g->stich = 5, g->anzahlFenster = 0; });
        EXPECT_EQ(r.Zeile(1).anzahl, 2 * 3 + 2);
        Gerechnet s(5, [](GAUBE* g) { g->traufhoeheLinks = 130, g->stich = 181, g->anzahlFenster = 0; });
        EXPECT_EQ(s.g->status, 14);
        // In the roof each barrel half of 8 points becomes 3 faces of 4 points.
        ASSERT_TRUE(gaubetest::Rechnen(r.d, {r.g}));
        int32_t streifen = 0;
        for (int32_t f = 0; f < r.d->aussen->flaechenAnzahl; ++f) {
            const DACH_Flaeche& fl = r.d->aussen->flaechen[f];
            if (fl.art == 6 && fl.unterart == 1) {
                ++streifen;
                EXPECT_EQ(fl.kantenAnzahl, 4);
            }
        }
        EXPECT_EQ(streifen, 6);
    }
    {  // the bat dormer's wing profiles: 16 points, equal steps along each arc
        Gerechnet r(6, Schlepp);
        ASSERT_NE(r.g, nullptr);
        EXPECT_EQ(r.g->status, 0);
        const GAUBE_Flaeche& p = r.Zeile(4);
        ASSERT_EQ(p.anzahl, 16);
        EXPECT_EQ(p.sichtbar, 0);
        auto schritt = [&](int i) { return gaubgeo::Abstand(p.punkte[i], p.punkte[i + 1]); };
        EXPECT_NEAR(schritt(0), schritt(1), 1e-9);
        EXPECT_NEAR(schritt(4), schritt(5), 1e-9);
        Gerechnet k(6, [](GAUBE* g) { Schlepp(g), g->fluegelbreite = 9.99; });
        EXPECT_EQ(k.g->status, 16);
    }
    {  // tapers closing the terrace's back edge leave three corners; zero side overhangs become 0.01
        Gerechnet r(7, [](GAUBE* g) { g->verjuengungLinks = g->verjuengungRechts = 160, g->ueberstandLinks = 0; });
        ASSERT_NE(r.g, nullptr);
        EXPECT_EQ(r.g->status, 0);
        EXPECT_EQ(r.Zeile(0).anzahl, 3);
        EXPECT_EQ(r.Zeile(2).anzahl, 3);
        EXPECT_EQ(r.g->ueberstandLinks, 0.01);
        Gerechnet s(7, [](GAUBE* g) { g->verjuengungLinks = g->verjuengungRechts = 170; });
        EXPECT_EQ(s.g->status, 17);
    }
    struct Walm {
        double seite, neigung;
        int32_t punkte, walm;
    };
    for (const Walm& w : {Walm{130, 60, 4, 3}, Walm{120, 60, 5, 3}, Walm{130, 90, 4, 0}}) {
        static Walm aktuell;
        aktuell = w;
        Gerechnet r(4, [](GAUBE* g) {
            g->traufhoehe = 130, g->traufhoeheLinks = g->traufhoeheRechts = aktuell.seite, g->neigung = aktuell.neigung;
            g->anzahlFenster = 0;
        });
        ASSERT_NE(r.g, nullptr);
        EXPECT_EQ(r.g->status, 0);
        EXPECT_EQ(r.g->hoehe, r.g->traufhoehe);
        EXPECT_EQ(r.Zeile(0).anzahl, w.punkte);
        EXPECT_EQ(r.Zeile(1).anzahl, w.punkte);
        EXPECT_EQ(r.Zeile(2).anzahl, w.walm);
    }
    {  // the triangular dormer builds one window at most
        Gerechnet r(2, [](GAUBE* g) { g->breite = 240, g->anzahlFenster = 3, g->fensterBreite = 40, g->bruestungshoehe = 110; });
        EXPECT_EQ(r.g->status, 0);
        EXPECT_EQ(r.g->anzahlFenster, 1);
        EXPECT_EQ(r.Zeilen(9), 1);
    }
}
}  // namespace gaubeformen_test
