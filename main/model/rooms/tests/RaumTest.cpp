// Rooms of a storey: their room-book values and formulas, the names new records take, labels,
// and what a split and its undo do to a room's data.
#include <gtest/gtest.h>

#include <algorithm>

#include "Kontur.h"
#include "Raumbuch.h"
#include "Raumdaten.h"
#include "Raumtext.h"
#include "Testgeschoss.h"

namespace raum_test {

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

tkvRaum* Raum(tTestgeschoss& t, int32_t i) { return t.liste->dieWohnung->Raum(i); }

TEST(Raum, RechteckGibtFlaecheUmfangUndVolumen) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t(3);
    ASSERT_TRUE(t.Rechteck(5, 4));
    ASSERT_EQ(t.liste->dieWohnung->dieRaeume.Count, 2);   // the flat and one room
    const tkvRaum& r = *Raum(t, 1);
    EXPECT_NEAR(RBFlaeche(r, false), 17.8976, 1e-4);
    EXPECT_NEAR(RBFlaeche(r, true), 17.8976, 1e-4);
    EXPECT_NEAR(RBUmfang(r), 17.04, 1e-4);
    const float hoehe = RaumNiveau(r, 2) - RaumNiveau(r, 1);
    EXPECT_GT(hoehe, 0);
    EXPECT_NEAR(RBVolumen(r), 17.8976 * hoehe, 1e-3);

    std::string formel;
    float wert = 0;
    ASSERT_TRUE(FlaechenFormelInPuffer(r, formel, 1, wert));
    EXPECT_NEAR(wert, 17.8976, 1e-3);
    EXPECT_NE(formel.find("4.76"), std::string::npos) << formel;
    EXPECT_NE(formel.find("3.76"), std::string::npos) << formel;
    ASSERT_TRUE(VolumenFormelInPuffer(r, formel, "%.2f", 1, wert));
    EXPECT_NEAR(wert, 17.8976 * hoehe, 1e-2);
    EXPECT_EQ(formel.find("2.50 \xD7 ("), 0u) << formel;
    ASSERT_TRUE(RBFormelUmfang(r, formel, "%.2f", 1, 8));
    EXPECT_EQ(std::count(formel.begin(), formel.end(), '+'), 3) << formel;

    // The new record is named after the first free number and labels its area.
    ASSERT_NE(r.derPersRaum, nullptr);
    EXPECT_EQ(r.derPersRaum->Name, "Raum 1");
    tPersRaumDaten& d = RaumDaten(*r.derPersRaum);
    EXPECT_EQ(d.dieBeschriftungName->derText, "Raum 1");
    EXPECT_NE(d.dieBeschriftung->derText.find("17.90 m"), std::string::npos) << "one space before the unit: "
                                                                          << d.dieBeschriftung->derText;
}

TEST(Raum, RaumAnStelleFindetDenInnerstenRaum) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(8, 8));
    // A free-standing square of walls in the middle: its inside is a room, its walls a hole.
    const float p[5][2] = {{3, 3}, {5, 3}, {5, 5}, {3, 5}, {3, 3}};
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(t.liste->AddOneWall(t.Wand(p[i][0], p[i][1], p[i + 1][0], p[i + 1][1])));
    ASSERT_EQ(t.liste->AnzahlRaeume(), 2);
    bool imLoch = true;
    tkvRaum* innen = RaumAnStelle(*t.liste->dieWohnung, {4, 4}, imLoch);
    ASSERT_NE(innen, nullptr);
    EXPECT_FALSE(imLoch);
    EXPECT_NEAR(RBFlaeche(*innen, false), 1.76 * 1.76, 1e-3);
    tkvRaum* aussen = RaumAnStelle(*t.liste->dieWohnung, {3.0f, 4}, imLoch);   // on the inner walls
    ASSERT_NE(aussen, nullptr);
    EXPECT_TRUE(imLoch);
    EXPECT_NEAR(RBFlaeche(*aussen, false), 7.76f * 7.76f - 2.24f * 2.24f, 1e-2);
    EXPECT_EQ(RaumAnStelle(*t.liste->dieWohnung, {20, 20}, imLoch), t.liste->dieWohnung);

    // The views' rooms of the storey: the flat first, then both rooms.
    const std::vector<void*> sichtbar = RaeumeDesGeschosses(&t.geschoss);
    ASSERT_EQ(sichtbar.size(), 3u);
    EXPECT_EQ(sichtbar[0], t.liste->dieWohnung);
    EXPECT_NE(std::find(sichtbar.begin(), sichtbar.end(), innen), sichtbar.end());
    EXPECT_NE(std::find(sichtbar.begin(), sichtbar.end(), aussen), sichtbar.end());
    EXPECT_TRUE(RaeumeDesGeschosses(nullptr).empty());
}

// A wall across the room: the part with the longer share of the old border keeps the record
// (name, remark, labels); the other gets a new record named after the next free number. Undo
// gives the one room its record back.
TEST(Raum, TeilungBehaeltDatenUndUndoStelltSieWiederHer) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t(2);
    ASSERT_TRUE(t.Rechteck(5, 4, true));
    tPersistenterRaum* alt = Raum(t, 1)->derPersRaum;
    ASSERT_NE(alt, nullptr);
    Setze(*alt, "Wohnen", "Sued");
    SetzeAZFlags(*alt, raumlabel::Name | raumlabel::Bemerkung | raumlabel::Umfang);
    ASSERT_TRUE(t.liste->AddOneWallMitUNDO(t.Wand(3.5f, 0, 3.5f, 4)));
    ASSERT_EQ(t.liste->AnzahlRaeume(), 2);
    tkvRaum* gross = Raum(t, 1);
    tkvRaum* klein = Raum(t, 2);
    if (RBFlaeche(*gross, false) < RBFlaeche(*klein, false)) std::swap(gross, klein);
    EXPECT_EQ(gross->derPersRaum, alt);
    EXPECT_EQ(alt->Name, "Wohnen");
    EXPECT_EQ(RaumDaten(*alt).dieBemerkung, "Sued");
    EXPECT_EQ(RaumDaten(*alt).dieBeschriftung->derText.find("Sued\r\n"), 0u);
    ASSERT_NE(klein->derPersRaum, nullptr);
    EXPECT_NE(klein->derPersRaum, alt);
    EXPECT_EQ(klein->derPersRaum->Name, "Raum 1");
    EXPECT_EQ(RaumDaten(*klein->derPersRaum).dieAZFlags, RaumVorgaben().AZFlags);

    ASSERT_TRUE(UndoAusfuehren(1));
    ASSERT_EQ(t.liste->AnzahlRaeume(), 1);
    EXPECT_EQ(Raum(t, 1)->derPersRaum, alt);
    EXPECT_EQ(alt->derAktuelleRaum, Raum(t, 1));
    EXPECT_EQ(RaumDaten(*alt).dieAZFlags, raumlabel::Name | raumlabel::Bemerkung | raumlabel::Umfang);
    EXPECT_NE(RaumDaten(*alt).dieBeschriftung->derText.find("17.04"), std::string::npos);
}

TEST(Raum, NaechsteFreieRaumnummer) {
    struct tFall {
        std::vector<std::string> namen;
        int32_t erwartet;
    };
    const tFall faelle[] = {
        {{}, 1},
        {{"Raum 1", "raum 3", "Raum 2x"}, 2},   // case does not matter, a tail after the digits does
        {{"Raum 7", "Flur", "Bad"}, 1},         // numbers above the record count block nothing
        {{"Raum 1", "Raum 2 "}, 2},             // the whole name must be "Raum n"
        {{"Raum 2", "Raum 1"}, 3},
    };
    for (const tFall& f : faelle) {
        tPersistenteRaeume feste;
        for (size_t i = 0; i < f.namen.size(); ++i) {
            auto* p = new tPersistenterRaum(static_cast<int32_t>(i) + 1);
            p->Name = f.namen[i];
            feste.AtInsert(feste.Count, static_cast<TBPObject*>(p));
        }
        EXPECT_EQ(NaechsteFreieRaumnummer(feste), f.erwartet) << f.namen.size();
    }
}

TEST(Raum, BeschriftungMitPraefixenUndUmbruch) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(5, 4));
    tPersistenterRaum& p = *Raum(t, 1)->derPersRaum;
    tPersRaumDaten& d = RaumDaten(p);
    tRaumVorgaben& v = RaumVorgaben();
    const tRaumVorgaben gemerkt = v;
    v.Praefixe[3] = "NF";
    v.Praefixe[12] = "";
    SetzeAZFlags(p, raumlabel::Flaeche | raumlabel::Wohnflaechenart);
    EXPECT_EQ(d.dieBeschriftung->derText.find("NF 17.90"), 0u) << d.dieBeschriftung->derText;
    // Own prefixes: an empty own prefix shows none, even where a default exists.
    d.mitPraefixen = true;
    d.diePraefixe[3] = "";
    SetzeAZFlags(p, raumlabel::Flaeche);
    EXPECT_EQ(d.dieBeschriftung->derText.find("17.90"), 0u) << d.dieBeschriftung->derText;
    // Nothing switched on: the text stays as it was.
    const std::string vorher = d.dieBeschriftung->derText;
    SetzeAZFlags(p, 0);
    EXPECT_EQ(d.dieBeschriftung->derText, vorher);
    v = gemerkt;

    EXPECT_EQ(Umbruchgrenze(2.0f), 567);
    EXPECT_EQ(Umbruchgrenze(20.0f), 2268);
    const std::string umbrochen = Umbrechen("4.76x3.76 + 1.00x2.00 + 3.00x4.00", 600, "+-", "(*");
    EXPECT_NE(umbrochen.find("+\r\n"), std::string::npos) << umbrochen;
}

// The label is centred on its room; a label placed by hand stays until the room moves by more
// than half a metre.
TEST(Raum, BeschriftungFolgtDemRaumErstUeberEinenHalbenMeter) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(5, 4));
    tRaumtext& label = *RaumDaten(*Raum(t, 1)->derPersRaum).dieBeschriftung;
    const tV2 s = KonturSchwerpunkt(*Raum(t, 1)->dieKontur);
    EXPECT_NEAR(s.x, 2.5, 1e-3);
    EXPECT_NEAR(s.y, 2.0, 1e-3);
    EXPECT_NEAR(label.derAnker.x + label.Breite() / 2 * TexteinheitInMetern, 2.5, 1e-3);
    label.NeuePosition({1, 1});
    struct tFall {
        float dx;
        bool folgt;
    };
    for (const tFall f : {tFall{0.4f, false}, tFall{0.6f, true}}) {
        label.NeuePosition({1, 1});
        label.derLetzteSchwerpunkt = {s.x - f.dx, s.y};
        label.Positionieren();
        EXPECT_EQ(label.derAnker.x == 1.0f, !f.folgt) << f.dx;
    }
}

#undef OHNE_VERSCHNEIDER_UEBERSPRINGEN

}  // namespace raum_test
