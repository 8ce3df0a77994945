// A catalogue door in 3D: the standard door's frame and leaf stand in the wall where its hole
// and plan symbol are, the leaf turned about the symbol's hinge by its opening angle; and a wall
// list takes its openings along when it goes, whoever frees it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EindeutigeID.h"
#include "Segment.h"
#include "Undo.h"
#include "Wandloch.h"
#include "OvVisu.h"
#include "Testgeschoss.h"
#include "Standardtueren.h"
#include "Testkatalog.h"
#include "Tuer.h"
#include "TuerObjekt.h"
#include "Tuerenverwalter.h"
#include "Tuerkatalog.h"
#include "Wandoeffnung.h"

namespace tuerobjekt_test {

tInstanzbox BoxVon(kviobjtyp* i) {
    const tInstanzbox b = InstanzboxVon(i);
    EXPECT_TRUE(b.gelesen);
    return b;
}

// The leaf's box in plan lies where the door's symbol swings it: from the arc's centre (the
// hinge) half its radius along the direction the angle turns it from closed (Von) towards open
// (Bis); the hinge sits a few centimetres inside the wall face the symbol draws it on.
void BlattAmScharnier(const tkvTuer& tuer, const tInstanzbox& blatt) {
    ASSERT_EQ(tuer.dasSymbol.Boegen.size(), 1u);
    const tBogen& bogen = tuer.dasSymbol.Boegen[0];
    const float w = tuer.dieDaten.Winkel[0], c = std::cos(w), s = std::sin(w);
    const tV2 richtung{c * bogen.Von.x + s * bogen.Bis.x, c * bogen.Von.y + s * bogen.Bis.y};
    const tV2 erwartet{bogen.Mitte.x + richtung.x * bogen.Radius / 2, bogen.Mitte.y + richtung.y * bogen.Radius / 2};
    EXPECT_LT(V2Abstand(blatt.Mitte(), erwartet), 0.12f);
    const float laenge = std::hypot(blatt.max.x - blatt.min.x, blatt.max.y - blatt.min.y);
    EXPECT_NEAR(laenge, std::hypot(tuer.dieDaten.Breite, 0.04f), 0.05f) << "the leaf is as wide as the door";
}

// The wall along x from (0, 0) to (5, 0), 0.24 thick, is the door's; the room lies at y > 0.
TEST(TuerObjekt, ZargeUndBlattStehenImLochUndDrehenSichUmDasScharnierDesSymbols) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    struct tFall {
        bool nachInnen, links;
        float winkel;
    };
    const tFall faelle[] = {
        {true, false, 1.5707964f}, {true, true, 1.5707964f}, {false, false, 1.5707964f},
        {false, true, 1.5707964f}, {true, false, 0.0f},      {false, true, 1.0471976f},
    };
    tStandardtuerenverwalter katalog("ov_tuerobjekt");
    ASSERT_TRUE(katalog.bereit);
    tZargenInfo& zarge = *ZargeFuerNr(0);
    const float dicke = 0.24f;
    for (const tFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "innen " << f.nachInnen << " links " << f.links << " winkel " << f.winkel);
        tTestgeschoss t;
        ASSERT_TRUE(t.Rechteck(5, 4));
        tTuerDaten d;
        d.NachInnen = f.nachInnen;
        d.LinksAngeschlagen = f.links;
        d.Winkel[0] = f.winkel;
        d.Bruestung = 0.1f;
        tkvTuer* tuer = TuerEinfuegen(*t.liste, {2.0f, 0}, d, &zarge);
        ASSERT_NE(tuer, nullptr);
        std::vector<kviobjtyp*> szene;
        OeffnungsInstanzen3D(*t.liste, szene);
        ASSERT_EQ(szene.size(), 2u) << "frame and leaf in the storey's scene";
        const float boden = tuer->Niveau(1) + d.Bruestung;

        // The frame spans the wall and its face allowances, its scaled width along the wall,
        // centred on the hole.
        const tInstanzbox rahmen = BoxVon(szene[0]);
        const tZargenGeometrie& g = zarge.dieGeometrie;
        EXPECT_NEAR(rahmen.Mitte().x, tuer->derBezugspunkt.x, 1e-3);
        EXPECT_NEAR(rahmen.Mitte().y, tuer->derBezugspunkt.y, 1e-3);
        EXPECT_NEAR(rahmen.max.x - rahmen.min.x, zarge.Breite() * d.Breite / g.Oeffnungsbreite, 1e-3);
        EXPECT_NEAR(rahmen.max.y - rahmen.min.y, dicke + g.Tiefen[0] + g.Tiefen[1], 1e-3);
        EXPECT_NEAR((rahmen.min.z + rahmen.max.z) / 2, boden + d.Hoehe / 2, 1e-3);

        // The leaf stands from the sill to the door's height, turned about the symbol's hinge.
        const tInstanzbox blatt = BoxVon(szene[1]);
        EXPECT_NEAR(blatt.min.z, boden, 1e-3);
        EXPECT_NEAR(blatt.max.z, boden + d.Hoehe, 1e-3);
        BlattAmScharnier(*tuer, blatt);

        // The door's own list of parts is the scene's.
        std::vector<kviobjtyp*> eigene;
        tuer->Instanzen3D(eigene);
        EXPECT_EQ(eigene, szene);
    }
}

// A door over several walls stands on the chord between the wall-axis points of its first and
// last segment points, stretched from its width to the chord's length.
TEST(TuerObjekt, UeberMehrereWaendeAufDerSehne) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tStandardtuerenverwalter katalog("ov_tuerobjekt_mehrwand");
    ASSERT_TRUE(katalog.bereit);
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(5, 4));
    tkvTuer* tuer = TuerEinfuegen(*t.liste, {2.0f, 0}, tTuerDaten{}, ZargeFuerNr(0));
    ASSERT_NE(tuer, nullptr);
    tuer->ueberMehrereWaende = true;
    tuer->dieSegmentpunkte = {{tV2{1.5f, -0.12f}, tV2{1.5f, 0}, tV2{1.5f, 0.12f}},
                              {tV2{3.0f, -0.12f}, tV2{3.0f, 0}, tV2{3.0f, 0.12f}}};
    std::vector<kviobjtyp*> teile;
    tuer->Instanzen3D(teile);
    ASSERT_EQ(teile.size(), 2u);
    const tInstanzbox rahmen = BoxVon(teile[0]);
    const tZargenInfo& z = *ZargeFuerNr(0);
    EXPECT_NEAR(rahmen.Mitte().x, 2.25f, 1e-3);
    EXPECT_NEAR(rahmen.max.x - rahmen.min.x,
                z.Breite() * tuer->dieDaten.Breite / z.dieGeometrie.Oeffnungsbreite * 1.5f / tuer->dieDaten.Breite, 1e-3);
    EXPECT_NEAR(tuer->dieMehrwandRichtung.x, 1, 1e-6);
    OeffnungsregisterFreigeben(*t.liste);
}

// The door dialog's edit: the door takes the confirmed properties, cuts its new hole and shows
// its 3D object for them; one undo brings all back. Without a dialog an edit is cancelled.
TEST(TuerObjekt, BearbeitenPasstLochUndObjektAnUndUndoStelltHer) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tStandardtuerenverwalter katalog("ov_tuerobjekt_bearbeiten");
    ASSERT_TRUE(katalog.bereit);
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(5, 4));
    tkvTuer* tuer = TuerEinfuegen(*t.liste, {2.0f, 0}, tTuerDaten{}, ZargeFuerNr(0));
    ASSERT_NE(tuer, nullptr);
    // The width of the hole the face cuts where the door stands.
    auto lochbreite = [&] {
        const tkvSegment* s = tuer->daslSegment;
        float von = 0, bis = 0;
        if (!s || !tuer->StreckeAufSegment(*s, von, bis)) return -1.0f;
        for (const tSegmentOeffnung& o : s->dieFTWLs__.dieOeffnungen)
            if (o.Von < (von + bis) / 2 && (von + bis) / 2 < o.Bis) return o.Bis - o.Von;
        return -1.0f;
    };
    auto teile = [&] {
        std::vector<kviobjtyp*> szene;
        tuer->Instanzen3D(szene);
        std::vector<tInstanzbox> boxen;
        for (kviobjtyp* i : szene) boxen.push_back(BoxVon(i));
        return boxen;
    };
    const tTuerDaten vorher = tuer->dieDaten;
    const float breiteVorher = lochbreite();
    const std::vector<tInstanzbox> boxenVorher = teile();
    ASSERT_EQ(boxenVorher.size(), 2u);

    TuerDialog() = nullptr;
    EXPECT_FALSE(tuer->_DBLCLK()) << "no dialog: cancelled";
    // Wider than its wall (or over the wall hole beside it) the edit is taken back.
    tWandlochDaten loch;
    loch.Breite = 0.5f;
    ASSERT_NE(WandlochEinfuegen(*t.liste, {3.5f, 0}, loch), nullptr);
    for (const float zuBreit : {6.0f, 2.6f}) {
        TuerDialog() = [zuBreit](tkvTuer&, tTuerDaten& k) {
            k.Breite = zuBreit;
            return true;
        };
        EXPECT_FALSE(tuer->_DBLCLK()) << zuBreit;
        EXPECT_FLOAT_EQ(tuer->dieDaten.Breite, vorher.Breite);
        EXPECT_NEAR(lochbreite(), breiteVorher, 1e-4);
    }
    TuerDialog() = [](tkvTuer&, tTuerDaten& k) {
        k.Breite = 1.0f;
        k.LinksAngeschlagen = true;
        return true;
    };
    ASSERT_TRUE(tuer->_DBLCLK());
    TuerDialog() = nullptr;
    EXPECT_NEAR(lochbreite(), 1.0f, 1e-3) << "the face cuts the new hole";
    EXPECT_TRUE(tuer->dieVorVarianteDaten.LinksAngeschlagen);
    const std::vector<tInstanzbox> boxen = teile();
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_NEAR(boxen[0].max.x - boxen[0].min.x, ZargeFuerNr(0)->Breite() / ZargeFuerNr(0)->dieGeometrie.Oeffnungsbreite,
                1e-3);
    BlattAmScharnier(*tuer, boxen[1]);

    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_FALSE(tuer->dieDaten.LinksAngeschlagen);
    EXPECT_FLOAT_EQ(tuer->dieDaten.Breite, vorher.Breite);
    EXPECT_NEAR(lochbreite(), breiteVorher, 1e-4);
    const std::vector<tInstanzbox> boxenNach = teile();
    ASSERT_EQ(boxenNach.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(boxenNach[i].Mitte().x, boxenVorher[i].Mitte().x, 1e-4) << i;
        EXPECT_NEAR(boxenNach[i].Mitte().y, boxenVorher[i].Mitte().y, 1e-4) << i;
    }
}

// A storey with a fixed door height sets the sill of an edited door from its lintel height.
TEST(TuerObjekt, FesteTuerhoeheDesGeschossesSetztDieBruestung) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tTestkatalog katalog;
    ASSERT_TRUE(katalog.aufgenommen);
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(5, 4));
    t.geschoss.dieSturzhoehen.festFuerTueren = 1;
    t.geschoss.dieSturzhoehen.shTueren = 2.2f;
    tTuerDaten d;
    d.Hoehe = 2.0f;
    tkvTuer* tuer = TuerEinfuegen(*t.liste, {2.0f, 0}, d, &katalog.Zarge());
    ASSERT_NE(tuer, nullptr);
    tuer->NeueDaten(d);
    EXPECT_NEAR(tuer->dieDaten.Bruestung, 0.2f, 1e-5);
    EXPECT_EQ(tuer->dasZargenInfo, &katalog.Zarge()) << "a type no manager knows keeps its frame";
    // Measured from the raw floor, the lintel lies the floor's build-up lower over the finished
    // floor.
    t.geschoss.derGRec.dieFussbodendicke = 0.1f;
    t.geschoss.dieSturzhoehen.HoehenAbOKRD = 1;
    tuer->NeueDaten(d);
    EXPECT_NEAR(tuer->dieDaten.Bruestung, 0.1f, 1e-5);
    t.geschoss.derGRec.dieFussbodendicke = 0;
    // A height above the room between floor and ceiling is cut to it.
    tuer->dieDaten.Hoehe = 9;
    tuer->NeueHoehe();
    EXPECT_NEAR(tuer->dieDaten.Hoehe, tuer->Niveau(2) - tuer->Niveau(1) - 0.02f, 1e-4);
    OeffnungsregisterFreigeben(*t.liste);
}

// Frames and leaves whose catalogue objects cannot be loaded leave the door without 3D object;
// it still cuts its hole.
TEST(TuerObjekt, OhneKatalogobjekteKeinDreiDObjekt) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    tTestkatalog katalog;   // chunks only, no object behind them
    ASSERT_TRUE(katalog.aufgenommen);
    tTestgeschoss t;
    ASSERT_TRUE(t.Rechteck(5, 4));
    tkvTuer* tuer = TuerEinfuegen(*t.liste, {2.0f, 0}, tTuerDaten{}, &katalog.Zarge());
    ASSERT_NE(tuer, nullptr);
    std::vector<kviobjtyp*> szene;
    OeffnungsInstanzen3D(*t.liste, szene);
    EXPECT_TRUE(szene.empty());
    EXPECT_EQ(tuer->die3DObjekte(), nullptr);
    EXPECT_EQ(tuer->OeffnungInnen(0).Punkte.size(), 4u);
    OeffnungsregisterFreigeben(*t.liste);
}

// A wall list freed where the rooms layer was not told still takes its openings along: no later
// list finds them.
TEST(Oeffnungsregister, GehtMitSeinerListe) {
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector";
    const tRaumDienste vorher = RaumDienste();
    tRaumDienste ohne = vorher;
    ohne.ListeAbgebaut = nullptr;
    auto* t = new tTestgeschoss;
    ASSERT_TRUE(t->Rechteck(5, 4));
    tWandlochDaten daten;
    daten.Breite = 0.8f;
    tkvSelektierbaresMitWandoeffnung* loch = WandlochEinfuegen(*t->liste, {2.0f, 0}, daten);
    ASSERT_NE(loch, nullptr);
    ASSERT_TRUE(IstGueltigesEIDObjekt(loch));
    RaumDiensteSetzen(ohne);
    delete t;
    RaumDiensteSetzen(vorher);
    EXPECT_FALSE(IstGueltigesEIDObjekt(loch));
    tTestgeschoss neu;
    EXPECT_FALSE(OeffnungsregisterVorhanden(*neu.liste));
}

}  // namespace tuerobjekt_test
