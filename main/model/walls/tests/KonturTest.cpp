// Contour tracing on hand-computed intersector results: a lone wall's outline, an open chain,
// and the rule that a cleanly traced list refuses an edit that opens a contour.
#include <gtest/gtest.h>

#include "Kontur.h"
#include "Segment.h"
#include "Testgeschoss.h"

namespace kontur_test {

// The result the intersector gives for one wall alone: its four corners, sides as flagged.
void EinzelwandErgebnis(tkvMauerliste& l, tkvUrmauer& m, int32_t seitenflags) {
    l.dasErgebnis.Leeren();
    tVerschnitteneWand w;
    w.Wert = m.Kennung();
    for (int i = 0; i < 4; ++i) {
        w.Ecke[i] = i;
        l.dasErgebnis.Punkte.push_back({m.dieRohecken[i].x, m.dieRohecken[i].y, -1, -1});
    }
    w.Seitenflags = seitenflags;
    l.dasErgebnis.Waende.push_back(w);
}

TEST(Kontur, EinzelneWandWirdAussenUmlaufen) {
    tTestgeschoss t;
    tkvMauerliste& l = *t.liste;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    l.MLMauerEinfuegenCB(m);
    EinzelwandErgebnis(l, *m, 0xFF);
    l.dieNeuenSegmenteEintragen();
    EXPECT_EQ(m->dieVerschneiderNummer, 0);
    EXPECT_EQ(m->dieEcken[0].wallA, 0);   // -1 reads back as the wall's own record index
    ASSERT_TRUE(l.KonturenVerfolgen());
    ASSERT_EQ(l.dieKonturen.Count, 1);
    tkvKontur* k = l.Kontur(0);
    EXPECT_EQ(k->AnzahlSegmente(), 4);
    EXPECT_TRUE(k->istAussen());
    EXPECT_TRUE(k->Konvex());
    EXPECT_FALSE(k->istOffen());
    EXPECT_FALSE(k->PunktInnerhalb(k->derInnenpunkt));   // just outside the walls
    EXPECT_NEAR(k->GetFlaeche(), 4 * 0.24, 1e-5);
    EXPECT_TRUE(l.SauberVerfolgt);
    l.inRaeumeAufteilen();
    EXPECT_EQ(l.AnzahlRaeume(), 0);
    EXPECT_EQ(l.dieWohnung->dieLoecher.Count, 1);
    l.kvp32WalldatenFreigeben();
}

TEST(Kontur, OffeneKonturNurVorDemErstenSauberenVerfolgen) {
    tTestgeschoss t;
    tkvMauerliste& l = *t.liste;
    tkvUrmauer* m = t.Wand(0, 0, 4, 0);
    l.MLMauerEinfuegenCB(m);
    // Side 2 hidden: the chain ends at corner 2 where no segment starts.
    EinzelwandErgebnis(l, *m, 0xFF & ~(1 << 2));
    l.dieNeuenSegmenteEintragen();
    EXPECT_EQ(m->dieWandseiten[2]->nAktiveSegmente(), 0);
    EXPECT_TRUE(l.KonturenVerfolgen());   // never traced cleanly: tolerated
    ASSERT_EQ(l.dieKonturen.Count, 1);
    tkvKontur* k = l.Kontur(0);
    EXPECT_TRUE(k->istOffen());
    EXPECT_EQ(k->AnzahlSegmente(), 3);
    EXPECT_FALSE(k->PunktInnerhalb({2, 0}));
    EXPECT_FALSE(l.SauberVerfolgt);

    EinzelwandErgebnis(l, *m, 0xFF);
    l.dieNeuenSegmenteEintragen();
    EXPECT_TRUE(l.KonturenVerfolgen());
    EXPECT_TRUE(l.SauberVerfolgt);
    // Once clean, an edit that opens a contour is refused.
    EinzelwandErgebnis(l, *m, 0xFF & ~(1 << 2));
    l.dieNeuenSegmenteEintragen();
    EXPECT_FALSE(l.KonturenVerfolgen());
    l.kvp32WalldatenFreigeben();
}

}  // namespace kontur_test
