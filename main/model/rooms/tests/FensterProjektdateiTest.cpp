// The main road of a window: placed in a wall of a new project, saved into the project file and
// opened again, it stands in the same wall with the same hole, plan symbol, 3D object and record.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Bytevergleich.h"
#include "ElementProjektdatei.h"
#include "Fenster.h"
#include "Geschoss.h"
#include "Mauerliste.h"
#include "OvVisu.h"
#include "Projekt.h"
#include "Projektdatei.h"
#include "ProjektTestUmgebung.h"
#include "Raeumebloecke.h"
#include "Segment.h"
#include "Standardtueren.h"
#include "Testkatalog.h"
#include "Tuer.h"
#include "Urmauer.h"
#include "Wand.h"
#include "Wandloch.h"
#include "Wandoeffnung.h"

namespace fenster_projektdatei_test {

// What a reopened window is compared by: where it cuts its wall's faces, what it draws in the
// plan, and what it stores.
struct tFensterBild {
    int32_t wandID = -1;
    std::vector<tSegmentOeffnung> loecher;
    size_t linien = 0;
    tV2 min, max;
    std::vector<uint8_t> record;
    std::string positionstext;
};

tFensterBild Bild(tkvNeuesFenster& f) {
    tFensterBild b;
    b.wandID = f.dieMauer ? f.dieMauer->EID.id : -1;
    for (tkvWand* w : f.dieMauer->dieWandseiten)
        for (int32_t j = 0; w && j < w->dieSegmente.Count; ++j)
            for (const tSegmentOeffnung& o : w->Segment(j)->dieFTWLs__.dieOeffnungen) b.loecher.push_back(o);
    std::sort(b.loecher.begin(), b.loecher.end(),
              [](const tSegmentOeffnung& x, const tSegmentOeffnung& y) { return x.Von < y.Von; });
    b.linien = f.SymbolGueltig ? f.dasSymbol.Linien.size() : 0;
    b.min = f.dasSymbol.Min;
    b.max = f.dasSymbol.Max;
    b.record = f.Record();
    b.positionstext = f.derPositionstext;
    return b;
}

class FensterProjektdatei : public tElementProjektdatei<&MauerlisteAlsGeschossinhaltAnmelden> {
protected:
    void TearDown() override {
        tElementProjektdatei::TearDown();
        GeschossInhaltArtSetzen(nullptr);
    }
    static tkvMauerliste* ErsteListe() {
        tovpGebaeude* b = GebaeudeNr(0);
        return b ? MauerlisteVon(b->Geschoss(0)) : nullptr;
    }
    // Saves the project, closes it and opens it again: the first storey's wall list then, nil
    // when any of it fails (or a load left a note).
    tkvMauerliste* SpeichernUndWiederOeffnen() {
        return SpeichernUndSchliessen() && Oeffnen() ? ErsteListe() : nullptr;
    }
    // The four walls on the axes of a 5 x 4 m rectangle.
    static bool VierWaende(tkvMauerliste& liste) {
        const float p[5][2] = {{0, 0}, {5, 0}, {5, 4}, {0, 4}, {0, 0}};
        bool ok = true;
        for (int i = 0; i < 4; ++i)
            ok = liste.AddOneWall(new tkvUrmauer({p[i][0], p[i][1]}, {p[i + 1][0], p[i + 1][1]}, Mauertyp(1),
                                                 liste.dasGeschoss, 0, &liste)) &&
                 ok;
        return ok;
    }
};

TEST_F(FensterProjektdatei, FensterUndWandlochUeberlebenSpeichernUndOeffnen) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    if (!Fenstertypen().geladen) GTEST_SKIP() << "OvAusb.dll is not beside the test program";
    ASSERT_TRUE(NeuesProjekt());
    tkvMauerliste* liste = ErsteListe();
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(VierWaende(*liste));
    tFensterVorgabe v;
    v.Breite = 1.2f;
    v.Hoehe = 1.25f;
    v.Bruestung = 0.9f;
    tkvNeuesFenster* f = FensterEinfuegen(*liste, {2.0f, 0}, v);
    ASSERT_NE(f, nullptr);
    f->derPositionstext = "F1";
    tWandlochDaten loch;
    loch.Breite = 0.8f;
    ASSERT_NE(WandlochEinfuegen(*liste, {5.0f, 2.0f}, loch), nullptr);
    const tFensterBild vor = Bild(*f);
    ASSERT_EQ(vor.loecher.size(), 2u) << "both faces of the wall";
    ASSERT_GT(vor.linien, 0u);
    std::vector<uint8_t> fensterblock, lochblock;
    ASSERT_TRUE(FensterTuerenDesGebaeudes(GebaeudeNr(0), fensterblock));
    ASSERT_TRUE(WandloecherDesGebaeudes(GebaeudeNr(0), lochblock));

    liste = SpeichernUndWiederOeffnen();
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(OeffnungsregisterVorhanden(*liste));
    ASSERT_EQ(OeffnungenVon(*liste).Anzahl(), 2);
    tkvNeuesFenster* g = nullptr;
    for (tkvSelektierbaresMitWandoeffnung* o : OeffnungenVon(*liste).Alle())
        if (auto* n = dynamic_cast<tkvNeuesFenster*>(o)) g = n;
    ASSERT_NE(g, nullptr);
    const tFensterBild nach = Bild(*g);
    EXPECT_EQ(nach.wandID, vor.wandID);
    ASSERT_EQ(nach.loecher.size(), vor.loecher.size());
    for (size_t i = 0; i < vor.loecher.size(); ++i) {
        EXPECT_NEAR(nach.loecher[i].Von, vor.loecher[i].Von, 1e-4) << i;
        EXPECT_NEAR(nach.loecher[i].Bis, vor.loecher[i].Bis, 1e-4) << i;
        EXPECT_NEAR(nach.loecher[i].Unten, vor.loecher[i].Unten, 1e-4) << i;
        EXPECT_NEAR(nach.loecher[i].Oben, vor.loecher[i].Oben, 1e-4) << i;
    }
    EXPECT_EQ(nach.linien, vor.linien);
    EXPECT_NEAR(nach.min.x, vor.min.x, 1e-4);
    EXPECT_NEAR(nach.min.y, vor.min.y, 1e-4);
    EXPECT_NEAR(nach.max.x, vor.max.x, 1e-4);
    EXPECT_NEAR(nach.max.y, vor.max.y, 1e-4);
    EXPECT_EQ(nach.record, vor.record);
    EXPECT_EQ(nach.positionstext, "F1");
    // The storey's scene shows the reopened window.
    std::vector<kviobjtyp*> szene;
    liste->Instanzen3D(szene);
    kviobjtyp* i = g->Instanz3D();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(std::count(szene.begin(), szene.end(), i), 1);
    // Saved again, the openings give the same bytes.
    std::vector<uint8_t> fensterblock2, lochblock2;
    ASSERT_TRUE(FensterTuerenDesGebaeudes(GebaeudeNr(0), fensterblock2));
    ASSERT_TRUE(WandloecherDesGebaeudes(GebaeudeNr(0), lochblock2));
    EXPECT_EQ(ErstesAbweichendesByte(fensterblock2, fensterblock), fensterblock.size());
    EXPECT_EQ(fensterblock2.size(), fensterblock.size());
    EXPECT_EQ(ErstesAbweichendesByte(lochblock2, lochblock), lochblock.size());
    EXPECT_EQ(lochblock2.size(), lochblock.size());
}

// A door of the standard catalogue comes back with its frame and leaf where they stood, its
// properties and its plan symbol; saved again it gives the same bytes.
TEST_F(FensterProjektdatei, TuerUeberlebtSpeichernUndOeffnenMitZargeUndBlatt) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tStandardtuerenverwalter tueren("ov_tuer_projekt");
    ASSERT_TRUE(tueren.bereit);
    struct tSchliessen {
        ~tSchliessen() { ProjektSchliessenOhneFrage(); }   // the doors go before their catalogue
    } schliessen;
    ASSERT_TRUE(NeuesProjekt());
    tkvMauerliste* liste = ErsteListe();
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(VierWaende(*liste));
    tTuerDaten d;
    d.LinksAngeschlagen = true;
    d.Winkel[0] = 1.0471976f;
    ASSERT_NE(TuerEinfuegen(*liste, {2.0f, 0}, d, ZargeFuerNr(0)), nullptr);
    // The door's parts, each found in the storey's scene.
    auto teile = [](tkvMauerliste& l) {
        std::vector<kviobjtyp*> szene, tuer;
        l.Instanzen3D(szene);
        OeffnungsInstanzen3D(l, tuer);
        std::vector<tInstanzbox> boxen;
        for (kviobjtyp* i : tuer) {
            EXPECT_EQ(std::count(szene.begin(), szene.end(), i), 1);
            boxen.push_back(InstanzboxVon(i));
        }
        return boxen;
    };
    auto tuerIn = [](tkvMauerliste& l) -> tkvTuer* {
        for (tkvSelektierbaresMitWandoeffnung* o : OeffnungenVon(l).Alle())
            if (auto* t = dynamic_cast<tkvTuer*>(o)) return t;
        return nullptr;
    };
    const std::vector<tInstanzbox> vor = teile(*liste);
    ASSERT_EQ(vor.size(), 2u) << "frame and leaf";
    const tBogen bogenVor = tuerIn(*liste)->dasSymbol.Boegen.at(0);
    std::vector<uint8_t> block;
    ASSERT_TRUE(FensterTuerenDesGebaeudes(GebaeudeNr(0), block));

    liste = SpeichernUndWiederOeffnen();
    ASSERT_NE(liste, nullptr);
    tkvTuer* tuer = OeffnungsregisterVorhanden(*liste) ? tuerIn(*liste) : nullptr;
    ASSERT_NE(tuer, nullptr);
    EXPECT_TRUE(tuer->dieDaten.LinksAngeschlagen);
    EXPECT_FLOAT_EQ(tuer->dieDaten.Winkel[0], d.Winkel[0]);
    ASSERT_EQ(tuer->dasSymbol.Boegen.size(), 1u);
    EXPECT_NEAR(V2Abstand(tuer->dasSymbol.Boegen[0].Mitte, bogenVor.Mitte), 0, 1e-4);
    const std::vector<tInstanzbox> nach = teile(*liste);
    ASSERT_EQ(nach.size(), vor.size());
    for (size_t i = 0; i < vor.size(); ++i) {
        ASSERT_TRUE(nach[i].gelesen && vor[i].gelesen) << i;
        const float a[6] = {vor[i].min.x, vor[i].min.y, vor[i].min.z, vor[i].max.x, vor[i].max.y, vor[i].max.z};
        const float b[6] = {nach[i].min.x, nach[i].min.y, nach[i].min.z, nach[i].max.x, nach[i].max.y, nach[i].max.z};
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(b[k], a[k], 1e-4) << "part " << i << " value " << k;
    }
    std::vector<uint8_t> block2;
    ASSERT_TRUE(FensterTuerenDesGebaeudes(GebaeudeNr(0), block2));
    EXPECT_EQ(ErstesAbweichendesByte(block2, block), block.size());
    EXPECT_EQ(block2.size(), block.size());
}

}  // namespace fenster_projektdatei_test
