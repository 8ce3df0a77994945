// Element defaults in the settings store: every group written and read back through a
// temporary settings file, the clamps applied on reading, the facet rule, the key families'
// exact key names and the door frame file that wins over the main file.
#include <functional>

#include "Einstellungsgruppen.h"
#include "Elementvorgaben.h"
#include "ProjektTestUmgebung.h"
#include "Texturnamen.h"

namespace elementvorgabentest {

class VorgabenTest : public projekttest::EinstellungsTest {
protected:
    std::string Tueren;
    void SetUp() override {
        EinstellungsTest::SetUp();
        Tueren = Pfad("Tueren.ini");
        TuerenDateiFestlegen(Tueren);
    }
    void TearDown() override {
        TuerenDateiFestlegen("");
        EinstellungsTest::TearDown();
    }
};

// A surface unlike the record's defaults in every field.
tOberflaechenDaten Muster(float basis) {
    tOberflaechenDaten o;
    o.texturiert = 1;
    o.mischen = 1;
    o.Farbe[0] = 0.25f;
    o.Farbe[1] = 0.5f;
    o.Farbe[2] = basis / 10;
    o.xRaport = basis;
    o.yRaport = basis + 1;
    o.Drehung = 0.5f;
    o.Breite = 1.5f;
    o.Hoehe = 2.5f;
    o.OrgMasse = 1;
    o.Textur = TexturindexAusName("Holz\\Eiche.bmp", false);
    o.du = 0.125f;
    o.dv = 0.375f;
    o.facettieren = 1;
    o.Facettenlaenge = 0.25f;
    return o;
}

// Fields of a surface that a family stores.
void Vergleichen(const tOberflaechenDaten& a, const tOberflaechenDaten& b, bool groessen, bool facetten) {
    EXPECT_EQ(a.texturiert, b.texturiert);
    EXPECT_EQ(a.mischen, b.mischen);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(a.Farbe[i], b.Farbe[i]);
    EXPECT_FLOAT_EQ(a.xRaport, b.xRaport);
    EXPECT_FLOAT_EQ(a.yRaport, b.yRaport);
    EXPECT_FLOAT_EQ(a.Drehung, b.Drehung);
    EXPECT_EQ(a.OrgMasse, b.OrgMasse);
    EXPECT_EQ(a.Textur, b.Textur);
    if (groessen) {
        EXPECT_FLOAT_EQ(a.Breite, b.Breite);
        EXPECT_FLOAT_EQ(a.Hoehe, b.Hoehe);
        EXPECT_FLOAT_EQ(a.du, b.du);
        EXPECT_FLOAT_EQ(a.dv, b.dv);
    }
    if (facetten) {
        EXPECT_EQ(a.facettieren, b.facettieren);
        EXPECT_FLOAT_EQ(a.Facettenlaenge, b.Facettenlaenge);
    }
}

TEST_F(VorgabenTest, SurfaceFamiliesRoundTripUnderTheirOwnKeys) {
    struct tFall {
        const char* name;
        std::function<void(const tOberflaechenDaten&)> schreiben;
        std::function<void(tOberflaechenDaten&)> lesen;
        bool groessen, facetten;
        const char* sektion;
        const char* schluessel;   // a key only this family writes
    };
    const tFall faelle[] = {
        {"plain", [](const tOberflaechenDaten& o) { SchlichteOberflaecheSchreiben("Kamin", o, true); },
         [](tOberflaechenDaten& o) { SchlichteOberflaecheLesen("Kamin", o, true); }, true, true, "Kamin", "TexturBreite"},
        {"prefixed", [](const tOberflaechenDaten& o) { PraefixOberflaecheSchreiben("Podest", "Deckel", o, 0, true); },
         [](tOberflaechenDaten& o) {
             uint8_t sichtbar = 1;
             PraefixOberflaecheLesen("Podest", "Deckel", o, sichtbar, true);
             EXPECT_EQ(sichtbar, 0);
         },
         false, true, "Podest", "Deckel Farbe Grün"},
        {"balcony", [](const tOberflaechenDaten& o) { BalkonOberflaecheSchreiben("Balkone", "Innen", o); },
         [](tOberflaechenDaten& o) { BalkonOberflaecheLesen("Balkone", "Innen", o); }, true, false, "Balkone",
         "InnenTexTexturBreite"},
    };
    for (const tFall& f : faelle) {
        SCOPED_TRACE(f.name);
        const tOberflaechenDaten geschrieben = Muster(3);
        f.schreiben(geschrieben);
        EXPECT_FALSE(Gespeichert(f.sektion, f.schluessel).empty());
        tOberflaechenDaten gelesen;
        gelesen.Textur = 1;
        f.lesen(gelesen);
        Vergleichen(gelesen, geschrieben, f.groessen, f.facetten);
    }
    // The texture is stored by its name.
    EXPECT_EQ(Gespeichert("Kamin", "Name"), "Holz\\Eiche.bmp");
    EXPECT_EQ(Gespeichert("Podest", "Deckel Texturname"), "Holz\\Eiche.bmp");
    // Floors keep "Originalgroesse verwenden" with two blanks after their prefix.
    BodenDeckeSchreiben({Muster(1), Muster(2)});
    EXPECT_EQ(Gespeichert("Boden- und Deckeneinstellungen", "Boden  Originalgroesse verwenden"), "1");
    EXPECT_EQ(Gespeichert("Boden- und Deckeneinstellungen", "Decke Originalgroesse verwenden"), "1");
    EXPECT_EQ(Gespeichert("Boden- und Deckeneinstellungen", "Boden sichtbar"), "1");
}

TEST_F(VorgabenTest, ReadingClampsAndAppliesTheFacetRule) {
    struct tFall {
        const char* sektion;
        const char* schluessel;
        const char* wert;
        std::function<double()> gelesen;
        double erwartet;
    };
    auto boden = [](auto feld) {
        return [feld]() {
            tBodenDecke b;
            b.Boden.Facettenlaenge = 0.2f;
            BodenDeckeLesen(b);
            return double(feld(b.Boden));
        };
    };
    auto zarge = []() {
        tZargenvorgabe z;
        ZargeLesen("Standard", z);
        return double(z.BRH);
    };
    auto wand = [](auto feld) {
        return [feld]() {
            tWandvorgabe w[kWandtypen];
            float frei = 0.5f;
            WandvorgabenLesen(w, frei);
            return double(feld(w[2]));
        };
    };
    const char* const b = "Boden- und Deckeneinstellungen";
    const tFall faelle[] = {
        {"Zarge  Standard", "BRH", "20", zarge, 15.0},
        {"Zarge  Standard", "BRH", "-3", zarge, -1.0},
        {"Zarge  Standard", "BRH", "0.85", zarge, 0.85f},
        {b, "Boden xRaport", "-2", boden([](const tOberflaechenDaten& o) { return o.xRaport; }), 2.0},
        {b, "Decke Farbe Rot", "1.5", [] {
             tBodenDecke d;
             BodenDeckeLesen(d);
             return double(d.Decke.Farbe[0]);
         }, 1.0},
        // Length 0: the flag stays as held (stored 1 is not taken), the length becomes 0.015.
        {b, "Boden Facettenlänge", "0", boden([](const tOberflaechenDaten& o) { return o.Facettenlaenge; }), 0.015f},
        {b, "Boden Facettenlänge", "0", boden([](const tOberflaechenDaten& o) { return double(o.facettieren); }), 0},
        {b, "Boden Facettenlänge", "1.0", boden([](const tOberflaechenDaten& o) { return o.Facettenlaenge; }), 0.4f},
        {b, "Boden Facettenlänge", "1.0", boden([](const tOberflaechenDaten& o) { return double(o.facettieren); }), 1},
        {b, "Boden Facettenlänge", "0.001", boden([](const tOberflaechenDaten& o) { return o.Facettenlaenge; }), 0.005f},
        // A missing length keeps the one held.
        {b, "Boden Facettenlänge", nullptr, boden([](const tOberflaechenDaten& o) { return o.Facettenlaenge; }), 0.2f},
        {"Wandeinstellungen 3", "Dicke", "20", wand([](const tWandvorgabe& w) { return w.Dicke; }), 10.0},
        {"Wandeinstellungen 3", "Dicke", nullptr, wand([](const tWandvorgabe& w) { return w.Dicke; }), 0.24f},
        {"Wandaussparungen", "Rechte Gehrung", "0.1", [] {
             tWandaussparung a;
             WandaussparungLesen(a);
             return double(a.Rechts.Gehrung);
         }, 0.2617994f},
        {"Virtuelle Wände", "Linienstil", "9", [] {
             tVirtuelleWandvorgabe v;
             VirtuelleWaendeLesen(v);
             return double(v.Linienstil);
         }, 4},
        {"Putz", "Stärke Außen", "-1", [] {
             tPutzvorgabe p;
             PutzLesen(p);
             return double(p.StaerkeAussen);
         }, 0},
        // The kinds of wall end do not keep the value held: missing gives 1.
        {"ErweiterterMauerabschluss", "AbschlussartEnde", nullptr, [] {
             tMauerabschluss m;
             m.AbschlussartEnde = 3;
             MauerabschlussLesen(m);
             return double(m.AbschlussartEnde);
         }, 1},
    };
    for (const tFall& f : faelle) {
        SCOPED_TRACE(std::string(f.sektion) + " / " + f.schluessel + " = " + (f.wert ? f.wert : "(missing)"));
        DeleteFileA(Datei.c_str());
        if (std::string(f.sektion) == b) Ablegen(b, "Boden facettieren", "1");
        if (f.wert) Ablegen(f.sektion, f.schluessel, f.wert);
        EXPECT_FLOAT_EQ(static_cast<float>(f.gelesen()), static_cast<float>(f.erwartet));
    }
}

TEST_F(VorgabenTest, DoorFramesPreferTheirOwnFileWhenItExists) {
    tZargenvorgabe z;
    z.TexturZarge = "Holz\\Buche.bmp";
    z.BlattTyp = 2;
    z.Winkel[1] = 1.25f;
    z.BRH = 0.5f;
    z.RechtsLinksVertauscht = true;
    // Without the door frame file the main file takes it.
    ZargeSchreiben("Stahl", z);
    EXPECT_EQ(Gespeichert("Zarge  Stahl", "BlattTyp"), "2");
    EXPECT_EQ(Gespeichert("Zarge  Stahl", "Winkel"), "0.00000,1.25000");
    // With it, writing goes there and its values win over the main file's.
    Ablegen("Zarge  Stahl", "Breite", "1.01000", Tueren);
    z.BRH = 1.5f;
    ZargeSchreiben("Stahl", z);
    EXPECT_EQ(Gespeichert("Zarge  Stahl", "BRH", Tueren), "1.50000");
    EXPECT_EQ(Gespeichert("Zarge  Stahl", "BRH"), "0.50000");
    Ablegen("Zarge  Stahl", "Hoehe", "2.20000");
    Ablegen("Zarge  Stahl", "Hoehe", nullptr, Tueren);
    tZargenvorgabe gelesen;
    ZargeLesen("Stahl", gelesen);
    EXPECT_FLOAT_EQ(gelesen.BRH, 1.5f);
    EXPECT_FLOAT_EQ(gelesen.Hoehe, 2.2f) << "a key only the main file holds still reads";
    EXPECT_EQ(gelesen.TexturZarge, "Holz\\Buche.bmp");
    EXPECT_TRUE(gelesen.RechtsLinksVertauscht);
    // The store works on the main file again afterwards.
    EXPECT_EQ(EinstellungsdateiName(), Datei);
}

TEST_F(VorgabenTest, EveryGroupReadsBackWhatItWrote) {
    // Walls: each type in its own section, the free width from the last type's section.
    tWandvorgabe w;
    w.Oberflaeche = Muster(2);
    w.Sichtbar = 0;
    w.Dicke = 0.365f;
    w.Musterfarbe[1] = 0.5f;
    w.Muster = 7;
    w.MaterialVonUnten = true;
    w.Linie = {3, 0.35f, {0.1f, 0.2f, 0.3f}};
    WandvorgabeSchreiben(1, w, 0.7f);
    WandvorgabeSchreiben(6, w, 0.9f);
    EXPECT_EQ(Gespeichert("Wandeinstellungen 2", "originale Texturmaße verwenden"), "1");
    EXPECT_EQ(Gespeichert("Wandeinstellungen 2", "sichtbar in 3D"), "0");
    tWandvorgabe alle[kWandtypen];
    float frei = 0;
    WandvorgabenLesen(alle, frei);
    EXPECT_FLOAT_EQ(frei, 0.9f);
    for (int t : {1, 6}) {
        Vergleichen(alle[t].Oberflaeche, w.Oberflaeche, false, true);
        EXPECT_EQ(alle[t].Sichtbar, 0);
        EXPECT_FLOAT_EQ(alle[t].Dicke, 0.365f);
        EXPECT_EQ(alle[t].Muster, 7);
        EXPECT_TRUE(alle[t].MaterialVonUnten);
        EXPECT_EQ(alle[t].Linie.Linientyp, 3);
        EXPECT_FLOAT_EQ(alle[t].Linie.Farbe[2], 0.3f);
    }
    EXPECT_FLOAT_EQ(alle[0].Dicke, 0.24f) << "an unwritten type keeps its defaults";

    // Recesses, with the three line styles becoming the styles in use.
    tWandaussparung a;
    a.Links = {0.1f, 1.2f, 1.0f, true};
    a.Breite = 0.8f;
    a.Oberflaeche = Muster(4);
    a.LinieLinks = {2, 0.5f, {1, 0, 0}};
    WandaussparungSchreiben(a);
    EXPECT_EQ(AussparungsstileImGebrauch().LinieLinks.Linientyp, 2);
    tWandaussparung ar;
    WandaussparungLesen(ar);
    EXPECT_FLOAT_EQ(ar.Links.Hoehe, 1.2f);
    EXPECT_TRUE(ar.Links.BisZurDecke);
    EXPECT_FLOAT_EQ(ar.LinieLinks.Breite, 0.5f);
    Vergleichen(ar.Oberflaeche, a.Oberflaeche, true, false);

    // Window line data: the five-field line style encoding, one section per kind.
    tFensterlinien l;
    l.Aussen = {1, 0.25f, {0.1f, 0.2f, 0.3f}};
    FensterlinienSchreiben(3, l);
    EXPECT_EQ(Gespeichert("Allg.-Fenster-2", "LinienStilAussen"), "1,0.25000,0.10000,0.20000,0.30000");
    tFensterlinien lr;
    FensterlinienLesen(3, lr);
    EXPECT_FLOAT_EQ(lr.Aussen.Farbe[1], 0.2f);

    // Slabs: the writer makes the style the one in use; start-up reads style and colour only.
    tDeckenplattenvorgabe d;
    d.Rand = Muster(5);
    d.RandSichtbar = 0;
    d.Linie = {4, 0.5f, {0, 0, 1}};
    DeckenplattenSchreiben(d);
    DeckenplattenstilImGebrauch() = {};
    DeckenplattenstilLesen();
    EXPECT_EQ(DeckenplattenstilImGebrauch().Linientyp, 4);
    EXPECT_FLOAT_EQ(DeckenplattenstilImGebrauch().Farbe[2], 1.0f);
    EXPECT_FLOAT_EQ(DeckenplattenstilImGebrauch().Breite, tLiniendaten{}.Breite);
    tDeckenplattenvorgabe dr;
    DeckenplattenLesen(dr);
    Vergleichen(dr.Rand, d.Rand, false, true);
    EXPECT_EQ(dr.RandSichtbar, 0);

    // Lintels, intersections, ceiling openings, the storey below, roofs.
    tSturzhoehen s;
    s.festFuerFenster = 1;
    s.shFenster = 2.26f;
    SturzhoehenSchreiben(s);
    tSturzhoehen sr;
    SturzhoehenLesen(sr);
    EXPECT_EQ(sr.festFuerFenster, 1);
    EXPECT_FLOAT_EQ(sr.shFenster, 2.26f);
    WandverschneidungSchreiben({2, 1});
    tWandverschneidung v;
    WandverschneidungLesen(v);
    EXPECT_EQ(v.Daecher, 2);
    EXPECT_EQ(WandverschneidungImGebrauch().Treppen, 1);
    tDeckenaussparungsvorgabe da;
    da.Fuellmuster = 5;
    da.Linie.Linientyp = -2;   // a negative 16-bit style comes back
    DeckenloecherImOGSichtbar() = false;
    DeckenaussparungenSchreiben(da);
    DeckenloecherImOGSichtbar() = true;
    tDeckenaussparungsvorgabe dar;
    DeckenaussparungenLesen(dar);
    EXPECT_EQ(dar.Fuellmuster, 5);
    EXPECT_EQ(dar.Linie.Linientyp, -2);
    EXPECT_FALSE(DeckenloecherImOGSichtbar());
    tUntergeschossLinien u;
    u.Deckenloecher.Breite = 0.7f;
    u.LauflinieTreppen = true;
    UntergeschossLinienSchreiben(u);
    tUntergeschossLinien ur;
    UntergeschossLinienLesen(ur);
    EXPECT_FLOAT_EQ(ur.Deckenloecher.Breite, 0.7f);
    EXPECT_TRUE(ur.LauflinieTreppen);
    DachflaecheSchreiben(true, {Muster(6), true});
    tDachflaechenvorgabe dach;
    DachflaecheLesen(true, dach);
    EXPECT_TRUE(dach.Unsichtbar);
    Vergleichen(dach.Oberflaeche, Muster(6), true, false);
    DachflaecheLesen(false, dach);
    EXPECT_TRUE(dach.Unsichtbar) << "the inside section holds nothing: the value held stays";
    DachtextlageSchreiben(4, {false, true, false, true});
    tDachtextlage t;
    DachtextlageLesen(4, t);
    EXPECT_TRUE(t.Rechts && t.Links && !t.Oben);
    EXPECT_EQ(Gespeichert("Krüppelwalmdach", "HLTextLinks"), "1");
    EXPECT_EQ(DachformSektion(0), nullptr);
}

}  // namespace elementvorgabentest
