// Defaults of stairs, railings, columns, beams, platforms, pits, 2D elements and housing units
// through a temporary settings file: independent stair kinds, shared keys, sets that leave each
// other alone, clamps on reading and the column presets file.
#include "Bauelementvorgaben.h"
#include "Einstellungsgruppen.h"
#include "ProjektTestUmgebung.h"
#include "Raumkolorierungen.h"

namespace bauelementvorgabentest {

class BauelementTest : public projekttest::EinstellungsTest {
protected:
    std::string Stuetzen;
    void SetUp() override {
        EinstellungsTest::SetUp();
        Stuetzen = Pfad("Stuetzen.ini");
        StuetzenDateiFestlegen(Stuetzen);
    }
    void TearDown() override {
        StuetzenDateiFestlegen("");
        EinstellungsTest::TearDown();
    }
};

TEST_F(BauelementTest, StairKindsAreIndependentAndTheLastWrittenKindIsKept) {
    tTreppenErwVorgabe t;
    t.AnzSteig = 14;
    t.SBAnAusPfostenH = 1.1f;
    t.Stufen.Farbe[1] = 0.5f;
    t.GelaenderRechts = 3;
    TreppenErwSchreiben(2, t);
    EXPECT_EQ(TreppenErwTypLesen(0), 2);
    EXPECT_EQ(Gespeichert("TreppenErw2", "Standardwände"), "1.10000") << "the post height's key";
    EXPECT_EQ(Gespeichert("TreppenErw2", "NivObenAuto"), "1");
    EXPECT_EQ(TreppenErwImGebrauch(2).AnzSteig, 14);
    tTreppenErwVorgabe zwei, eins;
    TreppenErwLesen(2, zwei);
    TreppenErwLesen(1, eins);
    EXPECT_EQ(zwei.AnzSteig, 14);
    EXPECT_FLOAT_EQ(zwei.SBAnAusPfostenH, 1.1f);
    EXPECT_FLOAT_EQ(zwei.Stufen.Farbe[1], 0.5f);
    EXPECT_EQ(zwei.GelaenderRechts, 3);
    EXPECT_EQ(eins.AnzSteig, tTreppenErwVorgabe{}.AnzSteig) << "another kind is untouched";
    // The auto flags of the levels are written but never read back.
    Ablegen("TreppenErw2", "NivObenAuto", "0");
    TreppenErwLesen(2, zwei);
    EXPECT_TRUE(zwei.NivObenAuto);

    // Railing surfaces and style of the free-form stairs.
    tTreppenErwGelaender g;
    g.Handlauf.Drehung = 0.25f;
    g.Linie = {6, 0.5f, {0, 1, 0}};
    TreppenErwGelaenderSchreiben(g);
    tTreppenErwGelaender gr;
    TreppenErwGelaenderLesen(gr);
    EXPECT_FLOAT_EQ(gr.Handlauf.Drehung, 0.25f);
    EXPECT_EQ(gr.Linie.Linientyp, 6);
    EXPECT_FLOAT_EQ(gr.Linie.Farbe[1], 1.0f);
}

TEST_F(BauelementTest, StairLineStylesStartFromTheirDefaults) {
    tTreppenlinien l;
    l.Linie = {2, 0.35f, {0.5f, 0, 0}};
    l.Rand = {3, 0.5f, {0, 0, 0}};
    TreppenlinienSchreiben(13, l);   // the ramp keeps one style only
    EXPECT_EQ(Gespeichert("Rampe", "Linienstil"), "2,0.35000,0.50000,0.00000,0.00000");
    EXPECT_EQ(Gespeichert("Rampe", "LinienstilRand"), "");
    // A section without the edge style: the built-in one, not the value held.
    Ablegen("Gerade Treppe  (Holz)", "Linienstil", "4,0.7,0,0,1");
    tTreppenlinien gelesen;
    gelesen.Rand = {9, 9, {1, 1, 1}};
    TreppenlinienLesen(0, gelesen);
    EXPECT_EQ(gelesen.Linie.Linientyp, 4);
    EXPECT_FLOAT_EQ(gelesen.Linie.Farbe[2], 1.0f);
    EXPECT_EQ(gelesen.Rand.Linientyp, tLiniendaten{}.Linientyp);
    EXPECT_FLOAT_EQ(gelesen.Rand.Breite, tLiniendaten{}.Breite);
}

TEST_F(BauelementTest, PitRecordsShareTheWorkingSpaceAnd2DSetsLeaveEachOtherAlone) {
    tBaugrubenvorgabe b;
    b.Arbeitsraum = 0.8f;
    b.Fuellmuster[3] = 4;
    b.Sohle.Farbe[2] = 0.25f;
    BaugrubeSchreiben(b);
    tBaugrubenausfuehrung a;
    a.Arbeitsraum = 1.25f;
    a.Ausfuehrung = 9;
    BaugrubenausfuehrungSchreiben(a);
    EXPECT_EQ(BaugrubenausfuehrungImGebrauch().Ausfuehrung, 9);
    tBaugrubenvorgabe br;
    BaugrubeLesen(br);
    EXPECT_FLOAT_EQ(br.Arbeitsraum, 1.25f) << "the execution record wrote last";
    EXPECT_EQ(br.Fuellmuster[3], 4);
    EXPECT_FLOAT_EQ(br.Sohle.Farbe[2], 0.25f);
    tBaugrubenausfuehrung ar;
    BaugrubenausfuehrungLesen(ar);
    EXPECT_EQ(ar.Ausfuehrung, 4) << "clamped on reading";

    t2DVorgabe allgemein;
    allgemein.Linie.Linientyp = 5;
    Elemente2DSchreiben(0, allgemein);
    t2DVorgabe rechteck;
    rechteck.Linie.Linientyp = 7;
    rechteck.Fuellung.Transparenz = 100;
    rechteck.Fuellung.SchraffurID.Data1 = 42;
    Elemente2DSchreiben(1, rechteck);
    // The profile functions drop the leading blanks of the right-aligned first field.
    EXPECT_EQ(Gespeichert("2D-Elemente", "HatchIDRechteck").substr(0, 3), "42,");
    EXPECT_FALSE(Gespeichert("2D-Elemente", "BkColorRechteck").empty());
    EXPECT_EQ(Elemente2DImGebrauch(1).Linie.Linientyp, 7);
    t2DVorgabe gelesen[k2DSaetze];
    for (int32_t s = 0; s < k2DSaetze; ++s) Elemente2DLesen(s, gelesen[s]);
    EXPECT_EQ(gelesen[0].Linie.Linientyp, 5);
    EXPECT_EQ(gelesen[1].Linie.Linientyp, 7);
    EXPECT_EQ(gelesen[1].Fuellung.Transparenz, 100);
    EXPECT_EQ(gelesen[1].Fuellung.SchraffurID.Data1, 42u);
    for (int32_t s = 2; s < k2DSaetze; ++s) EXPECT_EQ(gelesen[s].Linie.Linientyp, tLiniendaten{}.Linientyp) << s;
    // The background colour is written only.
    Ablegen("2D-Elemente", "BkColorRechteck", "0,0,0");
    Elemente2DLesen(1, gelesen[1]);
    EXPECT_EQ(gelesen[1].Fuellung.Hintergrundfarbe, RGB(255, 255, 255));
}

TEST_F(BauelementTest, PlatformsColumnsBeamsRailingsAndHousingUnits) {
    // Platforms and boxes: clamps on reading; the box's inner floor is written only for boxes.
    tPodestvorgabe p;
    p.Hoehe = 0;
    p.Winkel = 4;
    p.AlsKasten = 5;
    p.Fuellmuster = -1;
    p.Deckel.Drehung = 1.5f;
    p.Sichtbar[3] = 0;
    PodestSchreiben(false, p);
    PodestSchreiben(true, p);
    EXPECT_EQ(Gespeichert("Podeste", "Boden Innen Texturiert"), "");
    EXPECT_EQ(Gespeichert("Bretter, Kisten und Kästen", "Boden Innen Texturiert"), "0");
    EXPECT_EQ(Gespeichert("Podeste", "Boden  Originalgroesse verwenden"), "0");
    tPodestvorgabe pr;
    PodestLesen(false, pr);
    EXPECT_FLOAT_EQ(pr.Hoehe, 0.001f);
    EXPECT_FLOAT_EQ(pr.Winkel, 3.1241393f);
    EXPECT_EQ(pr.AlsKasten, 2);
    EXPECT_EQ(pr.Fuellmuster, 0);
    EXPECT_FLOAT_EQ(pr.Deckel.Drehung, 1.5f);
    EXPECT_EQ(pr.Sichtbar[3], 0);

    // Columns: numbered types in the main file, named presets in the presets file.
    tStuetzenvorgabe s;
    s.Dicke = 0.4f;
    s.Fuellmuster = 3;
    s.Oberflaeche.Facettenlaenge = 0.1f;
    s.Oberflaeche.facettieren = 1;
    StuetzeSchreiben(2, s);
    s.Dicke = 0.6f;
    StuetzenPresetSchreiben("HEB 200", s);
    EXPECT_EQ(Gespeichert("Stütze HEB 200", "Dicke", Stuetzen), "0.60000");
    EXPECT_EQ(Gespeichert("Stütze HEB 200", "Dicke"), "");
    EXPECT_EQ(EinstellungsdateiName(), Datei);
    tStuetzenvorgabe s2, preset;
    StuetzeLesen(2, s2);
    StuetzenPresetLesen("HEB 200", preset);
    EXPECT_FLOAT_EQ(s2.Dicke, 0.4f);
    EXPECT_EQ(s2.Fuellmuster, 3);
    EXPECT_FLOAT_EQ(s2.Oberflaeche.Facettenlaenge, 0.1f);
    EXPECT_FLOAT_EQ(preset.Dicke, 0.6f);
    // The column style in use: written whole, read without its width.
    tFuellstil f;
    f.Stil = 3;
    f.Fuellfarbe = RGB(10, 20, 30);
    StuetzenstilSchreiben({4, 0.7f, {0, 0, 1}}, f);
    StuetzenstilImGebrauch() = {};
    StuetzenfuellungImGebrauch() = {};
    StuetzenstilLesen();
    EXPECT_EQ(StuetzenstilImGebrauch().Linientyp, 4);
    EXPECT_FLOAT_EQ(StuetzenstilImGebrauch().Breite, tLiniendaten{}.Breite);
    EXPECT_EQ(StuetzenfuellungImGebrauch().Stil, 3);
    EXPECT_EQ(StuetzenfuellungImGebrauch().Fuellfarbe, RGB(10, 20, 30));

    // Beams keep their style colour under "Linienfarbe2" and make it the style in use.
    tUnterzugvorgabe u;
    u.Linienfarbe[0] = 1;
    u.Linie = {2, 0.25f, {0, 0.5f, 0}};
    UnterzugSchreiben(true, u);
    EXPECT_EQ(Gespeichert("Überzüge", "Linienfarbe2"), "0.00000,0.50000,0.00000");
    EXPECT_EQ(UnterzugstilImGebrauch(true).Linientyp, 2);
    tUnterzugvorgabe ur;
    UnterzugLesen(true, ur);
    EXPECT_FLOAT_EQ(ur.Linienfarbe[0], 1);
    EXPECT_FLOAT_EQ(ur.Linie.Farbe[1], 0.5f);
    UnterzugLesen(false, ur);
    EXPECT_EQ(ur.Linie.Linientyp, 2) << "the other section holds nothing: the values held stay";

    // Chimney style at start-up: style and colour, not the width.
    SchornsteinstilImGebrauch() = {3, 0.9f, {1, 0, 0}};
    SchornsteinstilSchreiben();
    SchornsteinstilImGebrauch() = {};
    SchornsteinstilLesen();
    EXPECT_EQ(SchornsteinstilImGebrauch().Linientyp, 3);
    EXPECT_FLOAT_EQ(SchornsteinstilImGebrauch().Farbe[0], 1.0f);
    EXPECT_FLOAT_EQ(SchornsteinstilImGebrauch().Breite, tLiniendaten{}.Breite);
    // The chimney's rotation and its surface's rotation share the key "Drehung" of one section:
    // the surface, written after the chimney's own keys, decides.
    tSchornsteinvorgabe k;
    k.Drehung = 0.75f;
    k.Hoehe = 4.5f;
    k.Oberflaeche.Drehung = 0.25f;
    SchornsteinSchreiben(1, k);
    tSchornsteinvorgabe kr;
    SchornsteinLesen(1, kr);
    EXPECT_FLOAT_EQ(kr.Hoehe, 4.5f);
    EXPECT_FLOAT_EQ(kr.Drehung, 0.25f);
    EXPECT_FLOAT_EQ(kr.Oberflaeche.Drehung, 0.25f);

    // Free railings: colour black and the spare field cleared on reading.
    tFreiesGelaender fg;
    fg.Hoehe = 1.1f;
    fg.TexHandlauf = "Holz\\Eiche.bmp";
    FreiesGelaenderSchreiben(fg);
    tFreiesGelaender fgr;
    fgr.Farbe[0] = 0.5f;
    fgr.Frei = 3;
    FreiesGelaenderLesen(fgr);
    EXPECT_FLOAT_EQ(fgr.Hoehe, 1.1f);
    EXPECT_EQ(fgr.TexHandlauf, "Holz\\Eiche.bmp");
    EXPECT_FLOAT_EQ(fgr.Farbe[0], 0);
    EXPECT_EQ(fgr.Frei, 0);
    tGelaenderPunktKopie kopie;
    kopie.AnzahlKopien = 5;
    kopie.Richtung = -1;
    GelaenderPunktKopieSchreiben(kopie);
    tGelaenderPunktKopie kr2;
    GelaenderPunktKopieLesen(kr2);
    EXPECT_EQ(kr2.AnzahlKopien, 5);
    EXPECT_EQ(kr2.Richtung, -1);

    // Housing units: white pattern and transparency 255 when the keys are missing.
    tFuellstil w;
    w.Transparenz = 10;
    w.Musterfarbe[0] = 0;
    WohneinheitenFuellungLesen(w);
    EXPECT_EQ(w.Transparenz, 255);
    EXPECT_FLOAT_EQ(w.Musterfarbe[0], 1.0f);
    w.Transparenz = 60;
    w.Alpha = 128;
    WohneinheitenFuellungSchreiben(w);
    tFuellstil wr;
    WohneinheitenFuellungLesen(wr);
    EXPECT_EQ(wr.Transparenz, 60);
    EXPECT_EQ(wr.Alpha, 128);
}

TEST_F(BauelementTest, BalconiesTakeTheFirstRoomTypeAndFixedFieldsAndTheOldTerrainItsFacets) {
    Raumkolorierungen().Raumtypen = {"Freisitz", "Wohnen"};
    tBalkonvorgabe b;
    b.WandDicke = 0.3f;
    b.Innen.Farbe[1] = 0.5f;
    b.Fuellung.Alpha = 9;
    b.Linie.Linientyp = 3;
    BalkonSchreiben(b);
    EXPECT_EQ(Gespeichert("Balkone", "InnenTexFarbe"), "0.00000,0.50000,0.00000");
    EXPECT_EQ(Gespeichert("Balkone", "BalkonTextZusammenVerschieben"), "1");
    tBalkonvorgabe r;
    r.Fest[0] = 7;
    r.Flags[200] = false;
    r.Fuellung.Transparenz = 3;
    BalkonLesen(r);
    EXPECT_FLOAT_EQ(r.WandDicke, 0.3f);
    EXPECT_FLOAT_EQ(r.Innen.Farbe[1], 0.5f);
    EXPECT_EQ(r.Fuellung.Alpha, 9);
    EXPECT_EQ(r.Fuellung.Transparenz, 255);
    EXPECT_EQ(r.Linie.Linientyp, 3);
    EXPECT_EQ(r.Raumtyp, "Freisitz") << "an empty room type: the first of the colourings";
    EXPECT_EQ(r.Fest[0], 2);
    EXPECT_TRUE(r.Flags[200]);
    tLiniendaten stil;
    BalkonstilLesen(stil);
    EXPECT_EQ(stil.Linientyp, 3);
    Raumkolorierungen().Raumtypen.clear();

    PodeststilSchreiben({4, 0.5f, {0, 1, 0}});
    tLiniendaten p;
    PodeststilLesen(p);
    EXPECT_EQ(p.Linientyp, 4);
    EXPECT_FLOAT_EQ(p.Farbe[1], 1.0f);

    tUrgelaende u;
    u.Facettenlaenge = 500;
    u.Oberflaeche.Facettenlaenge = 0.2f;
    u.Oberflaeche.facettieren = 1;
    UrgelaendeSchreiben(u);
    tUrgelaende ur;
    UrgelaendeLesen(ur);
    EXPECT_FLOAT_EQ(ur.Facettenlaenge, 100);
    EXPECT_FLOAT_EQ(ur.Oberflaeche.Facettenlaenge, 0.2f);
    EXPECT_EQ(ur.Oberflaeche.facettieren, 1);
}

}  // namespace bauelementvorgabentest
