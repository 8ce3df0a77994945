// Annotation defaults through a temporary settings file: fonts with their second set, the
// dimension group whose opening heights follow the chain flag, height mark texts, fixed start
// values, clamps, the remark's "#" line breaks.
#include <cstring>

#include "Beschriftungsvorgaben.h"
#include "Einstellungsgruppen.h"
#include "ProjektTestUmgebung.h"

namespace beschriftungsvorgabentest {

using BeschriftungTest = projekttest::EinstellungsTest;

TEST_F(BeschriftungTest, FontsRoundTripAndASecondSetLivesBesideTheFirst) {
    tSchriftvorgabe s;
    s.Farbe = RGB(0, 0, 255);
    s.Font.lfHeight = -13;
    s.Font.lfWeight = FW_BOLD;
    s.Font.lfItalic = 1;
    s.Font.lfPitchAndFamily = 34;
    std::strcpy(s.Font.lfFaceName, "Arial Narrow");
    SchriftSchreiben("Raumwerte", s);
    LOGFONTA zweiter{};
    zweiter.lfHeight = 20;
    std::strcpy(zweiter.lfFaceName, "Courier");
    FontSchreiben("Raumwerte", zweiter, "RN");
    EXPECT_EQ(Gespeichert("Raumwerte", "FaceNameRN"), "Courier");
    EXPECT_EQ(Gespeichert("Raumwerte", "Italic"), "1");
    tSchriftvorgabe gelesen;
    std::strcpy(gelesen.Font.lfFaceName, "Tahoma");
    SchriftLesen("Raumwerte", gelesen);
    EXPECT_EQ(gelesen.Farbe, RGB(0, 0, 255));
    EXPECT_EQ(gelesen.Font.lfHeight, -13);
    EXPECT_EQ(gelesen.Font.lfWeight, FW_BOLD);
    EXPECT_EQ(gelesen.Font.lfItalic, 1);
    EXPECT_EQ(gelesen.Font.lfPitchAndFamily, 34);
    EXPECT_STREQ(gelesen.Font.lfFaceName, "Arial Narrow");
    LOGFONTA rn{};
    FontLesen("Raumwerte", rn, "RN");
    EXPECT_EQ(rn.lfHeight, 20);
    EXPECT_STREQ(rn.lfFaceName, "Courier");
    // A missing face name keeps the one held; a long one is cut to the record's 31 characters.
    LOGFONTA ohne{};
    std::strcpy(ohne.lfFaceName, "Tahoma");
    FontLesen("Schrift", ohne);
    EXPECT_STREQ(ohne.lfFaceName, "Tahoma");
    Ablegen("Schrift", "FaceName", "A face name that is far longer than thirty-one characters");
    FontLesen("Schrift", ohne);
    EXPECT_EQ(std::strlen(ohne.lfFaceName), 31u);
}

TEST_F(BeschriftungTest, OpeningHeightsFollowTheChainDimensionsAtWindowsAndDoors) {
    tVermassung v;
    v.KetteFensterTueren = false;
    v.OeffnungshoeheFensterTueren = false;
    v.Ueberstand = {3, 0.25f, {1, 0, 0}};
    v.Typ = 4;
    tSchriftvorgabe s;
    VermassungSchreiben(v, true, s);
    EXPECT_EQ(Gespeichert("Vermassung", "Öffnungshöhe bei Fenstern und Türen"), "") << "not written";
    EXPECT_EQ(Gespeichert("Vermassung", "UeberstandStil"), "3");
    // A stored opening flag is not read while the chain flag is off.
    Ablegen("Vermassung", "Öffnungshöhe bei Fenstern und Türen", "0");
    tVermassung gelesen;
    gelesen.OeffnungshoeheFensterTueren = true;
    VermassungLesen(gelesen, s);
    EXPECT_FALSE(gelesen.KetteFensterTueren);
    EXPECT_TRUE(gelesen.OeffnungshoeheFensterTueren);
    EXPECT_EQ(gelesen.Ueberstand.Linientyp, 3);
    EXPECT_FLOAT_EQ(gelesen.Ueberstand.Farbe[0], 1.0f);
    EXPECT_EQ(gelesen.Typ, 4);
    // With the chain flag on it is read, and true when missing.
    v.KetteFensterTueren = true;
    VermassungSchreiben(v, true, s);
    EXPECT_EQ(Gespeichert("Vermassung", "Öffnungshöhe bei Fenstern und Türen"), "0");
    Ablegen("Vermassung", "Öffnungshöhe bei Wandlöchern", nullptr);
    gelesen.OeffnungshoeheWandloecher = false;
    VermassungLesen(gelesen, s);
    EXPECT_FALSE(gelesen.OeffnungshoeheFensterTueren);
    EXPECT_TRUE(gelesen.OeffnungshoeheWandloecher);
    // Without the chain flag of the writer none of the chain keys change.
    v.KetteWandachsen = true;
    VermassungSchreiben(v, false, s);
    EXPECT_EQ(Gespeichert("Vermassung", "Kettenmaß an Wandachsen"), "0");
    Ablegen("Vermassung", "Typ", "9");
    VermassungLesen(gelesen, s);
    EXPECT_EQ(gelesen.Typ, 5);
}

TEST_F(BeschriftungTest, HeightMarkTextsDecimalsAndFixedStartValues) {
    tHoehenkoteNN h;
    h.Zusatztext1[1] = "eigener Text";
    HoehenkoteNNSchreiben(h);
    tHoehenkoteNN gelesen;
    tVermassung v;
    int32_t stellen = 1;
    HoehenkotenLesen(v, gelesen, stellen);
    EXPECT_EQ(gelesen.Zusatztext1[1], "eigener Text");
    EXPECT_EQ(gelesen.Zusatztext1[2], "OK FFB [Wert]m = [NN]m über NN");
    EXPECT_EQ(gelesen.Zusatztext1[3], "OK RFB [Wert]m = [NN]m über NN");
    EXPECT_EQ(stellen, 3) << "missing: 3, not the value held";
    v.HoehenkoteSchnittDurchmesser = 0.006f;
    HoehenkotenSchreiben(v, gelesen, 2);
    tVermassung v2;
    HoehenkotenLesen(v2, gelesen, stellen);
    EXPECT_EQ(stellen, 2);
    EXPECT_FLOAT_EQ(v2.HoehenkoteSchnittDurchmesser, 0.006f);

    // Axis dimensions start from fixed values, not from the ones held.
    tAchsmasse a;
    a.Laenge = 7;
    a.AbstandTexteTueren = 9;
    Ablegen("Achsmasse", "AbstandTexteTueren", "0.5");
    AchsmasseLesen(a);
    EXPECT_FLOAT_EQ(a.Laenge, 1);
    EXPECT_FLOAT_EQ(a.LaengeTueren, 2);
    EXPECT_FLOAT_EQ(a.AbstandTexteTueren, 0.5f);

    // The dimension text position's writer sets the value in use.
    MassTextPositionSchreiben({false, 0.1f, 0.2f});
    EXPECT_FALSE(MassTextAutomatischImGebrauch());
    tMassTextPosition p;
    MassTextPositionLesen(p);
    EXPECT_FALSE(p.Automatisch);
    EXPECT_FLOAT_EQ(p.PosY, 0.2f);
    MassTextAutomatischImGebrauch() = true;
}

TEST_F(BeschriftungTest, LivingAreaAddressesPrefixesAndNorthRoundTripWithClamps) {
    LesefaellePruefen({
        {"II. BV", "HL1 Faktor", "1.5", [] { tWohnflaechenberechnung w; WohnflaecheLesen(w); return double(w.HL1Faktor); }, 1},
        {"II. BV", "HL2 Niveau", "-1", [] { tWohnflaechenberechnung w; WohnflaecheLesen(w); return double(w.HL2Niveau); }, 0},
        {"II. BV", "Treppenabzug", "3", [] { tWohnflaechenberechnung w; WohnflaecheLesen(w); return double(w.Treppenabzug); }, 2},
        {"Nordrichtung", "Radius", "20", [] { tNordrichtung n; NordrichtungLesen(n); return double(n.Radius); }, 10},
        {"Nordrichtung", "Position", "1.5,-2", [] { tNordrichtung n; NordrichtungLesen(n); return double(n.Position[1]); }, -2},
        {"BRHTextProps", "Nachkommastellen", "7", [] { tBRHText t; BRHTextLesen(t); return double(t.Nachkommastellen); }, 4},
    });
    tWohnflaechenberechnung w;
    w.MaxErkerflaeche = 2.5f;
    w.OhneErker = true;
    WohnflaecheSchreiben(w);
    tWohnflaechenberechnung wr;
    WohnflaecheLesen(wr);
    EXPECT_FLOAT_EQ(wr.MaxErkerflaeche, 2.5f);
    EXPECT_TRUE(wr.OhneErker);

    // The remark reads "#" as a carriage return and "##" as a line break.
    tAdressblock a;
    a.Name = "Muster & Partner";
    a.Adresse[2] = "12345 Stadt";
    AdressblockSchreiben(true, a);
    Ablegen("BauherrIn", "Bemerkung", "Zeile 1##Zeile 2#Ende");
    tAdressblock ar;
    AdressblockLesen(true, ar);
    EXPECT_EQ(ar.Name, "Muster & Partner");
    EXPECT_EQ(ar.Adresse[2], "12345 Stadt");
    EXPECT_EQ(ar.Bemerkung, "Zeile 1\r\nZeile 2\rEnde");
    tAdressblock architekt;
    AdressblockLesen(false, architekt);
    EXPECT_TRUE(architekt.Name.empty()) << "a section of its own";

    tRaumbeschriftungsPraefixe p;
    p.Texte[13] = "WF:";
    p.Verwenden = true;
    RaumPraefixeSchreiben(p);
    EXPECT_EQ(Gespeichert("Präfixe Raumbeschriftung", "Wohnfläche"), "WF:");
    tRaumbeschriftungsPraefixe pr;
    RaumPraefixeLesen(pr);
    EXPECT_EQ(pr.Texte[13], "WF:");
    EXPECT_TRUE(pr.Verwenden);
}

TEST_F(BeschriftungTest, EdgeDimensionsKeepStyleAndPlacementUnderOneKey) {
    tRandvermassung r;
    r.Typ = 4;
    r.Platzierung = 1;
    r.Verwenden = true;
    r.Begrenzung = {2, 0.35f, {0, 0, 1}};
    std::strcpy(r.Font.lfFaceName, "Arial");
    RandvermassungSchreiben(false, r, false, true);
    EXPECT_EQ(Gespeichert("Randvermassung", "Typ"), "4") << "without the placement only the style";
    tRandvermassung a;
    RandvermassungLesen(false, a);
    EXPECT_EQ(a.Typ, 4);
    EXPECT_EQ(a.Platzierung, 2) << "the style's value, clamped to the placements";
    EXPECT_EQ(a.Begrenzung.Linientyp, 2);
    EXPECT_STREQ(a.Font.lfFaceName, "Arial");
    RandvermassungSchreiben(false, r, false, false);
    EXPECT_EQ(Gespeichert("Randvermassung", "Typ"), "1") << "the placement is written last";
    RandvermassungLesen(false, a);
    EXPECT_EQ(a.Typ, 1);
    EXPECT_EQ(a.Platzierung, 1);
    // With the first flag only "verwenden" is written.
    r.Verwenden = false;
    r.Nachkommastellen = 0;
    RandvermassungSchreiben(false, r, true, false);
    EXPECT_EQ(Gespeichert("Randvermassung", "verwenden"), "0");
    EXPECT_EQ(Gespeichert("Randvermassung", "Nachkommastellen"), "2");

    // Wall dimensions: placement, inner walls and the inner offset, written back when missing.
    tRandvermassung w;
    w.Abstand = 250;
    w.OhneInnenwaende = true;
    RandvermassungSchreiben(true, w, false, false);
    EXPECT_EQ(Gespeichert("Wandvermassung", "Abstand Zur Wand"), "250.00000");
    EXPECT_EQ(Gespeichert("Wandvermassung", "Nachkommastellen"), "");
    tRandvermassung wr;
    wr.VersatzInnenmass = 0.75f;
    RandvermassungLesen(true, wr);
    EXPECT_FLOAT_EQ(wr.Abstand, 100);
    EXPECT_TRUE(wr.OhneInnenwaende);
    EXPECT_EQ(Gespeichert("Wandvermassung", "Versatz Innenmass"), "0.75000");
}

TEST_F(BeschriftungTest, LabelsRoomValuesTerrainPrefixesSectionsAndLandscape) {
    tElementbeschriftung h;
    h.Einzeilig = true;
    h.DeltaY = 0.2f;
    h.Linienfarbe[1] = 1;
    h.Schrift.Farbe = RGB(1, 2, 3);
    ElementbeschriftungSchreiben(tBeschriftungsart::Hoehenpunkt, h);
    ElementbeschriftungSchreiben(tBeschriftungsart::Fenster, h);
    EXPECT_EQ(Gespeichert("Fensterbeschriftung", "einzeilig"), "") << "windows have no one-line switch";
    tElementbeschriftung hr;
    ElementbeschriftungLesen(tBeschriftungsart::Hoehenpunkt, hr);
    EXPECT_TRUE(hr.Einzeilig);
    EXPECT_FLOAT_EQ(hr.DeltaY, 0.2f);
    EXPECT_FLOAT_EQ(hr.Linienfarbe[1], 1);
    EXPECT_EQ(hr.Schrift.Farbe, RGB(1, 2, 3));

    tRaumwerte r;
    r.SchriftfarbeRaumname = RGB(200, 0, 0);
    r.FontRaumname.lfHeight = -20;
    RaumwerteSchreiben(r);
    tRaumwerte rr;
    RaumwerteLesen(rr);
    EXPECT_EQ(rr.SchriftfarbeRaumname, RGB(200, 0, 0));
    EXPECT_EQ(rr.FontRaumname.lfHeight, -20);
    EXPECT_EQ(rr.Font.lfHeight, 0);

    tRohbaumasse roh;
    roh.Hinweis = "Zeile 1\r\nZeile 2";
    RohbaumasseSchreiben(roh);
    tRohbaumasse rohr;
    RohbaumasseLesen(rohr);
    EXPECT_EQ(rohr.Hinweis, "Zeile 1\r\nZeile 2");

    // Terrain prefixes live in their own file; the store returns to the settings file.
    const std::string praefixe = Pfad("PraefixeTerrains.ini");
    TerrainPraefixDateiFestlegen(praefixe);
    std::string t[6] = {"N:", "", "A="};
    TerrainPraefixeSchreiben(t);
    EXPECT_EQ(Gespeichert("Präfixe Gelände", "Fläche", praefixe), "A=");
    EXPECT_EQ(EinstellungsdateiName(), Datei);
    std::string tr[6];
    TerrainPraefixeLesen(tr);
    EXPECT_EQ(tr[0], "N:");
    EXPECT_EQ(tr[2], "A=");
    TerrainPraefixDateiFestlegen("");

    LesefaellePruefen({
        {"Schnitte", "XX", "0", [] { tSchnittvorgabe s; SchnittvorgabeLesen(s); return double(s.XX); }, 1},
        {"Schnitte", "Tiefe", "5000", [] { tSchnittvorgabe s; SchnittvorgabeLesen(s); return double(s.Tiefe); }, 1000},
        {"Landschaftsoptionen", "HoehenpunkteMitGeländeRotieren", "3",
         [] { tLandschaftsoptionen l; LandschaftsoptionenLesen(l); return double(l.HoehenpunkteRotieren); }, 2},
        {"MassstabBalken", "Anzahl Segmente", "7",
         [] { tMassstabBalkenvorgabe m; MassstabBalkenvorgabeLesen(m); return double(m.AnzahlSegmente); }, 7},
    });
    tSchnittvorgabe s;
    s.Schnittlinie = {5, 0.5f, {1, 0, 0}};
    SchnittAnzeigeGesamt() = false;
    SchnittvorgabeSchreiben(s);
    SchnittAnzeigeGesamt() = true;
    EXPECT_EQ(Gespeichert("Schnitte", "Schnittlinienstil"), "5");
    tSchnittvorgabe sr;
    SchnittvorgabeLesen(sr);
    EXPECT_EQ(sr.Schnittlinie.Linientyp, 5);
    EXPECT_FALSE(SchnittAnzeigeGesamt());
    SchnittAnzeigeGesamt() = true;
    HoehenpunktTextpositionSchreiben(6);
    tLandschaftsoptionen l;
    LandschaftsoptionenLesen(l);
    EXPECT_EQ(l.TextpositionHoehenpunkte, 6);
}

}  // namespace beschriftungsvorgabentest
