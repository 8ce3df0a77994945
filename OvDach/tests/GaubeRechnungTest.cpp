// Dormers on the 45 degree face of the 10 x 6 m gable roof: faces, the cut into the roof, edge
// kinds and quantities.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DachElemente.h"
#include "GaubeTestHilfen.h"

namespace gauberechnung_test {
double Flaeche(int32_t art, DACH_Struktur* d) {
    double s = 0;
    for (int32_t f = 0; f < d->aussen->flaechenAnzahl; ++f)
        if (d->aussen->flaechen[f].art == art) s += DachFlaechenFlaeche(f, d);
    return s;
}

int32_t Kanten(int32_t flaechenArt, int32_t kantenArt, DACH_Struktur* d) {
    int32_t n = 0;
    const DachHaut* h = d->aussen;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f) {
        if (h->flaechen[f].art != flaechenArt) continue;
        for (int32_t k = 0; k < h->flaechen[f].kantenAnzahl; ++k)
            n += std::abs(h->kanten[h->flaechen[f].ersteKante + k].art) == kantenArt;
    }
    return n;
}


// The shed dormer 3.2 m wide, front 1.5 m high, 1 m up the face: its roof (25 degrees, eave
// height 150 - tan 25 * 20 + 24 / cos 25 over the front) meets the main roof (z = y + 100 in the
// dormer's frame) at y = (eave + 20 tan 25 - 100) / (1 - tan 25).
TEST(GaubeRechnung, ShedDormerAgainstHandValues) {
    gaubetest::Aufbau a;
    ASSERT_NE(a.g, nullptr);
    DACH_Struktur* d = a.d;
    GAUBE* g = a.g;
    g->hoehe = 150;
    g->anzahlFenster = 1;
    g->fensterHoehe = 20;
    g->bruestungshoehe = 110;
    ASSERT_TRUE(gaubetest::Rechnen(d, {g}));
    const GAUBE* k = d->gauben->gauben[0];
    EXPECT_EQ(k->status, 0);
    const double t = std::tan(25 * dachgeo::kPi / 180);
    const double trauf = 150 - t * 20 + 24 / std::cos(25 * dachgeo::kPi / 180);
    EXPECT_NEAR(k->traufhoehe, trauf, 1e-9);
    EXPECT_NEAR(k->dachHoehe, 100 + 5, 1e-9);  // roof above the front line plus its covering
    const double y = (trauf + 20 * t - 100) / (1 - t);

    // The covering's back edge lies where the two roofs meet, 3.6 m long with the overhangs.
    const DachHaut* h = d->aussen;
    int32_t deckung = -1;
    for (int32_t f = 0; f < h->flaechenAnzahl; ++f)
        if (h->flaechen[f].art == 6) deckung = f;
    ASSERT_GE(deckung, 0);
    int32_t hinten = 0;
    for (int32_t e = 0; e < h->flaechen[deckung].kantenAnzahl; ++e) {
        const DACH_Kante& kante = h->kanten[h->flaechen[deckung].ersteKante + e];
        if (kante.art != kKanteGaubenAnschluss) continue;
        ++hinten;
        const DACH_Punkt& a = h->punkte[kante.start];
        const DACH_Punkt& b = h->punkte[kante.ende];
        EXPECT_NEAR(a.y, 100 + y, 1e-6);
        EXPECT_NEAR(a.z, 100 + y, 1e-6);
        EXPECT_NEAR(std::fabs(a.x - b.x), 360, 1e-6);
    }
    EXPECT_EQ(hinten, 1);

    // The opening in the main roof: 3.2 m wide, from 1 cm below the front line (the side edge
    // moved down) up to the meeting line, in the 45 degree plane.
    const double oeffnung = 3.2 * (y + 1) * std::sqrt(2.0) / 100;
    EXPECT_NEAR(Flaeche(8, d), oeffnung, 1e-6);
    DACH_Massen m;
    ASSERT_EQ(DachMassenFuerNDaecher(1, &d, &m), 1);
    EXPECT_NEAR(m.wert[0], 84.852814, 1e-5);
    EXPECT_NEAR(m.wert[7], m.wert[0] - oeffnung, 1e-3);
    const double seite = std::hypot(y + 20, t * (y + 20)) / 100;
    EXPECT_NEAR(m.wert[8], 3.6, 1e-9);          // the dormer's eave
    EXPECT_NEAR(m.wert[9], 2 * seite, 1e-6);    // its verges
    EXPECT_NEAR(m.wert[14], 3.6 * seite, 1e-6);  // its covering
    EXPECT_NEAR(m.wert[6], 0, 1e-9);            // a shed dormer meets the roof level only
}

// Every type on the south face, sized to stay below the ridge: the roof computes, the dormer's
// faces stand in the outer and the inner skin, the roof face gets its opening, the junctions with
// the roof are classified, and the quantities split main roof and dormer.
TEST(GaubeRechnung, EveryTypeOnTheGableRoof) {
    struct Fall {
        int32_t typ;
        void (*werte)(GAUBE*);
        bool deckung;  // the dormer has a covering of its own
        bool kehlen;   // its roof meets the main roof along sloped lines
    };
    const Fall faelle[] = {
        {0, [](GAUBE* g) { g->hoehe = 150, g->anzahlFenster = 1, g->fensterHoehe = 20, g->bruestungshoehe = 110; }, true, false},
        {1, [](GAUBE* g) {
             g->traufhoeheLinks = g->traufhoeheRechts = 130;
             g->anzahlFenster = 1, g->fensterHoehe = 15, g->bruestungshoehe = 110;
         }, true, true},
        {2, [](GAUBE* g) { g->breite = 240, g->bruestungshoehe = 110; }, true, true},
        {4, [](GAUBE* g) {
             g->traufhoehe = g->traufhoeheLinks = g->traufhoeheRechts = 130, g->neigung = 60;
             g->anzahlFenster = 1, g->fensterHoehe = 15, g->bruestungshoehe = 110;
         }, true, true},
        {3, [](GAUBE* g) { g->hoehe = 150, g->anzahlFenster = 1, g->fensterHoehe = 20, g->bruestungshoehe = 110; }, true, true},
        {5, [](GAUBE* g) {
             g->traufhoeheLinks = g->traufhoeheRechts = 130, g->stich = 60;
             g->anzahlFenster = 1, g->fensterHoehe = 15, g->bruestungshoehe = 110;
         }, true, true},
        {6, [](GAUBE* g) { g->hoehe = 150, g->anzahlFenster = 1, g->fensterHoehe = 20, g->bruestungshoehe = 110; }, true, true},
        {7, [](GAUBE*) {}, false, false},
    };
    gaubetest::Texte("");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        int32_t sued = -1;
        DACH_Struktur* d = gaubetest::Satteldach(&sued);
        ASSERT_NE(d, nullptr);
        GAUBE* g = gaubetest::Gaube(f.typ, d, sued, 3.4f, 6.6f, 1.0f, f.typ == 7 ? 2.0f : -1.0f);
        ASSERT_NE(g, nullptr);
        f.werte(g);
        if (f.typ == 2) g->position[0] = 380;
        ASSERT_TRUE(gaubetest::Rechnen(d, {g}));
        const GAUBE* k = d->gauben->gauben[0];
        EXPECT_EQ(k->status, 0);
        EXPECT_EQ(k->flaecheImDach, 1);
        EXPECT_EQ(k->listenIndex, 0);
        EXPECT_EQ(k->dach, d);
        int32_t innen = 0;
        for (int32_t i = 0; i < d->innen->flaechenAnzahl; ++i) innen += d->innen->flaechen[i].art == 9;
        EXPECT_GT(innen, 0) << "the opening seen from inside";
        EXPECT_GT(Flaeche(8, d), 0.5) << "the roof face's opening";
        const int32_t anschluss = Kanten(6, kKanteGaubenKehle, d) + Kanten(6, kKanteGaubenAnschluss, d) + Kanten(6, kKanteKehle, d);
        DACH_Massen m;
        ASSERT_EQ(DachMassenFuerNDaecher(1, &d, &m), 1);
        EXPECT_NEAR(m.wert[7], m.wert[0] - Flaeche(8, d), 1e-3);
        if (f.deckung) {
            EXPECT_GT(anschluss, 0);
            EXPECT_NEAR(m.wert[14], Flaeche(6, d), 1e-6);
            EXPECT_GT(m.wert[8] + m.wert[9] + m.wert[10] + m.wert[11] + m.wert[12], 1.0);
        } else {
            EXPECT_EQ(m.wert[14], 0);
        }
        if (f.kehlen) {
            EXPECT_GT(m.wert[6], 0.5);
        }
        GaubenFreeHandle(g);
        dachtest::Freigeben(d);
    }
}

// A terrace reaching over the south eave cuts the roof's plan outline and its eave contour:
// the new sides along the terrace are gables with the terrace's side overhangs, the sides that
// still lie on the old eave keep its data.
TEST(GaubeRechnung, RoofTerraceCutsThePlanOutlineAndTheEaves) {
    gaubetest::Texte("");
    int32_t sued = -1;
    DACH_Struktur* d = gaubetest::Satteldach(&sued);
    ASSERT_NE(d, nullptr);
    GAUBE* g = gaubetest::Gaube(7, d, sued, 3.4f, 6.6f, -0.5f, 1.5f);
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->tiefe, 200, 1e-3);
    g->ueberstand = 5;  // over the back edge
    ASSERT_TRUE(gaubetest::Rechnen(d, {g}));
    ASSERT_EQ(d->traufAnzahl, 8);
    int terrasse = 0;
    for (int32_t i = 0; i < d->traufAnzahl; ++i) {
        const DACH_Konturseite& t = d->traufen[i];
        const DACH_Konturseite& n = d->traufen[(i + 1) % d->traufAnzahl];
        const double xa = t.p1[0], ya = t.p1[1], xb = n.p1[0], yb = n.p1[1];
        SCOPED_TRACE(std::to_string(xa) + "," + std::to_string(ya) + " - " + std::to_string(xb) + "," + std::to_string(yb));
        ASSERT_GE(t.knickAnzahl, 1);
        const bool seite = std::fabs(xa - xb) < 1e-3 && (std::fabs(xa - 340) < 1e-3 || std::fabs(xa - 660) < 1e-3);
        const bool hinten = std::fabs(ya - 150) < 1e-3 && std::fabs(yb - 150) < 1e-3;
        if (seite || hinten) {
            ++terrasse;
            EXPECT_EQ(t.knicke[0].neigung, 90);
            EXPECT_NEAR(t.ueberstand, hinten ? 5 : 20, 1e-9);
        } else {
            // The old eave keeps its pitch (45 along the eaves, 90 at the gables) and overhang.
            const bool giebel = std::fabs(xa - xb) < 1e-3;
            EXPECT_EQ(t.knicke[0].neigung, giebel ? 90 : 45);
            EXPECT_EQ(t.ueberstand, 0);
        }
    }
    EXPECT_EQ(terrasse, 3);
    // The terrace never counts as partly outside; a dormer over the gable does.
    EXPECT_EQ(GaubenMsgTeilweiseAusserhalb(d->gauben->gauben[0]), 0);
    GaubenFreeHandle(g);
    dachtest::Freigeben(d);
}
}  // namespace gauberechnung_test

namespace gauberechnung_test {
// A terrace reaching past the eave: its covering strips run only where its edges lie on its
// roof face's edges (its sides and its back), not along its front out in the open.
TEST(GaubeRechnung, TerraceStripsFollowTheRoofFaceEdges) {
    gaubetest::Texte("");
    int32_t sued = -1;
    DACH_Struktur* d = gaubetest::Satteldach(&sued);
    ASSERT_NE(d, nullptr);
    GAUBE* g = gaubetest::Gaube(7, d, sued, 3.4f, 6.6f, -0.5f, 1.5f);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(gaubetest::Rechnen(d, {g}));
    GAUBE* kopie = d->gauben->gauben[0];
    DachPolyListen l;
    int err = 0;
    GaubenPolyElementeErzeugen(kopie, d, &l, &err);
    ASSERT_EQ(err, 0);
    int streifen = 0;
    for (const DachPolyElement& e : l.elemente) {
        if (e.typ != 21 || e.koorAnzahl != 4) continue;
        ++streifen;
        for (int32_t k = e.ersteKoor; k < e.ersteKoor + 4; ++k) {
            const double* p = l.koor[k].unten;
            const double y = p[0] * e.matrix[1] + p[1] * e.matrix[4] + p[2] * e.matrix[7] + e.matrix[10];
            EXPECT_GE(y, -0.5);
        }
    }
    EXPECT_EQ(streifen, 3);
    GaubenFreeHandle(g);
    dachtest::Freigeben(d);
}
}  // namespace gauberechnung_test
