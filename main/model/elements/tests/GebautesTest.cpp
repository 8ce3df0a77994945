// Supports and chimneys: their records, areas and outlines, flue symbols, insertion, moving and
// deletion with undo, memory images (current, older and damaged) and the building blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "Meldungen.h"
#include "kvobj.h"
#include "Schornstein.h"
#include "Stuetze.h"
#include "Testgeschoss.h"
#include "Undo.h"

namespace gebautes_test {

class tUmgebung : public ::testing::Environment {
public:
    void SetUp() override { MeldungenUnterdruecken(); }
    void TearDown() override { MeldungenZulassen(); }
};
const auto* gUmgebung = ::testing::AddGlobalTestEnvironment(new tUmgebung);

// A storey (floor 0, top 2.5) whose supports and chimneys go with it.
struct tGebautesGeschoss : tTestgeschoss {
    tGebautesGeschoss() { Leeren(); }
    ~tGebautesGeschoss() { Leeren(); }
    static void Leeren() {
        UndoschritteFreigeben();
        AlleStuetzen().FreeAll();
        AlleSchornsteine().FreeAll();
        StuetzenStandardsLaden();
        KaminStandardsLaden();
        AktuellerStuetzentypSetzen(0);
        AktuellerKamintypSetzen(0);
        AktuelleKaminLinie() = tLiniendaten{};
    }
};

template <class T>
std::vector<uint8_t> Bild(T& e) {
    std::vector<uint8_t> b(static_cast<size_t>(e.nBytesZumSpeichern()));
    tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
    EXPECT_TRUE(e.inSpeicherSchreiben(c));
    EXPECT_EQ(c.Pos, b.size());
    return b;
}

tovStuetze* StuetzeAus(const std::vector<uint8_t>& b, tGebautesGeschoss& t, std::string& fehler) {
    tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
    return tovStuetze::AusSpeicher(c, &t.gebaeude, nullptr, &AlleStuetzen(), fehler);
}

tovSchornstein* KaminAus(const std::vector<uint8_t>& b, tGebautesGeschoss& t, std::string& fehler) {
    tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
    return tovSchornstein::AusSpeicher(c, &t.gebaeude, nullptr, &AlleSchornsteine(), fehler);
}

TEST(Gebautes, StuetzensatzFeldFuerFeld) {
    tStuetzendaten d;
    d.Typ = 1;
    d.Dicke = 0.2f;
    d.Breite = 0.4f;
    d.Drehung = 0.5f;
    d.BisZurDecke = 0;
    d.Textur[35] = 7;
    d.Licht = 1;
    d.Abtastdichte = 0.02f;
    d.Musterfarbe[2] = 0.75f;
    d.Fuellmuster = 7;
    uint8_t s[kStuetzendatenGroesse];
    StuetzendatenSchreiben(d, s);
    EXPECT_EQ(FeldL(s, 0), 1);
    EXPECT_EQ(FeldS(s, 4), 0.2f);
    EXPECT_EQ(FeldS(s, 8), 0.4f);
    EXPECT_EQ(FeldS(s, 16), 0.5f);
    EXPECT_EQ(s[20], 0);
    EXPECT_EQ(s[21 + 35], 7);
    EXPECT_EQ(s[68], 1);
    EXPECT_EQ(FeldS(s, 69), 0.02f);
    EXPECT_EQ(FeldS(s, 93), 0.75f);
    EXPECT_EQ(FeldL(s, 97), 7);
    tStuetzendaten r;
    StuetzendatenLesen(s, kStuetzendatenGroesse, r);
    EXPECT_EQ(r.Breite, 0.4f);
    EXPECT_EQ(r.Fuellmuster, 7);
    // A shorter record leaves the fields it lacks as they were.
    tStuetzendaten kurz;
    StuetzendatenLesen(s, 73, kurz);
    EXPECT_EQ(kurz.Breite, 0.4f);
    EXPECT_EQ(kurz.Fuellmuster, tStuetzendaten{}.Fuellmuster);
}

TEST(Gebautes, FlaechenKonturenUndHoehen) {
    tGebautesGeschoss t;
    tStuetzendaten rund = AktuelleStuetzenDaten();
    tovStuetze s(rund, {1, 1}, &t.geschoss, {}, {}, &AlleStuetzen());
    EXPECT_NEAR(s.Flaeche(), 0.0707f, 0.0001f);
    // The room book cuts the square of equal area: side 0.30 * sqrt(pi) / 2.
    const auto& k = s.KonturFuerIIBV();
    EXPECT_NEAR(k[1].x - k[0].x, 0.2659f, 0.0001f);
    EXPECT_NEAR(s.dieHoehe(), 2.499f, 1e-5f);
    s.dieDaten.BisZurDecke = 0;
    s.dieDaten.Hoehe = 1.2f;
    EXPECT_FLOAT_EQ(s.dieHoehe(), 1.2f);
    // A move drops the outline: the next one is built at the new place.
    s.Neue_Position({3, 1}, 0);
    EXPECT_NEAR(s.KonturFuerIIBV()[0].x, 3 - 0.13295f, 0.0001f);
    tStuetzendaten eckig = rund;
    eckig.Typ = 1;
    eckig.Breite = 0.4f;
    eckig.Dicke = 0.2f;
    eckig.Drehung = 1.5707964f;
    tovStuetze e(eckig, {0, 0}, &t.geschoss, {}, {}, &AlleStuetzen());
    EXPECT_FLOAT_EQ(e.Flaeche(), 0.08f);
    // Turned by a right angle the width runs along y.
    EXPECT_NEAR(e.dieEcken[0].x, 0.1f, 1e-5f);
    EXPECT_NEAR(e.dieEcken[0].y, -0.2f, 1e-5f);
    EXPECT_EQ(e.PolygonBesorgen().size(), 4u);
    // Catalogue columns cannot be made without their catalogue.
    eckig.Typ = 2;
    EXPECT_THROW(tovStuetze(eckig, {0, 0}, &t.geschoss, {}, {}, &AlleStuetzen()), tStillerAbbruch);
}

TEST(Gebautes, Kaminsymbole) {
    struct Fall {
        int32_t typ;
        float b, d;
        size_t zuege, schaechte;
        float ersterRadius;
        tV2 ersteMitte;
    };
    const Fall faelle[] = {
        {0, 0.36f, 0.36f, 1, 0, 0.07f, {0, 0}},
        {1, 0.50f, 0.36f, 1, 1, 0.07f, {-0.09f, 0}},
        {2, 0.76f, 0.36f, 2, 1, 0.07f, {-0.215f, 0}},
        {3, 0.76f, 0.36f, 2, 1, 0.1f, {0.19f, 0}},
        {4, 0.76f, 0.36f, 0, 0, 0, {0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        const tKaminSymbole s = KaminSymbole(f.typ, f.b, f.d);
        ASSERT_EQ(s.Zuege.size(), f.zuege);
        EXPECT_EQ(s.Schaechte.size(), f.schaechte);
        if (f.zuege == 0) continue;
        EXPECT_NEAR(s.Zuege[0].Radius, f.ersterRadius, 1e-5f);
        EXPECT_NEAR(s.Zuege[0].Mitte.x, f.ersteMitte.x, 1e-5f);
    }
    // Type 3: the small flue lies a third of the large radius below the axis.
    const tKaminSymbole s3 = KaminSymbole(3, 0.76f, 0.36f);
    EXPECT_NEAR(s3.Zuege[1].Mitte.y, -0.1f / 3, 1e-6f);
    EXPECT_NEAR(s3.Zuege[1].Radius, 0.2f / 3, 1e-6f);
    EXPECT_NEAR(s3.Schaechte[0].Mitte.y, 0.1f + 0.1f / 6, 1e-6f);
}

TEST(Gebautes, EinfuegenVerschiebenLoeschenMitUndo) {
    tGebautesGeschoss t;
    AktuellerKamintypSetzen(2);
    tovSchornstein* k = AlleSchornsteine().NeuerSchornstein(&t.geschoss, {2, 3}, 0.25f);
    ASSERT_NE(k, nullptr);
    EXPECT_FLOAT_EQ(k->dieDaten.Breite, 0.76f);
    EXPECT_FLOAT_EQ(k->dieDaten.Dicke, 0.36f);
    ASSERT_EQ(AlleSchornsteine().ImGeschoss(&t.geschoss).size(), 1u);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(AlleSchornsteine().Count, 0);
    ASSERT_TRUE(RedoAusfuehren(1));
    ASSERT_EQ(AlleSchornsteine().Count, 1);
    EXPECT_EQ(AlleSchornsteine().Schornstein(0), k);

    k->Neue_PositionMitUNDO({5, 6}, 1.0f);
    EXPECT_FLOAT_EQ(k->derOrt.x, 5);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_FLOAT_EQ(k->derOrt.x, 2);
    EXPECT_FLOAT_EQ(k->derOrt.y, 3);
    EXPECT_FLOAT_EQ(k->derWinkel(), 0.25f);
    ASSERT_TRUE(RedoAusfuehren(1));
    EXPECT_FLOAT_EQ(k->derWinkel(), 1.0f);

    bool flag = false;
    ASSERT_TRUE(k->AllgemeinLoeschen(flag));
    EXPECT_EQ(AlleSchornsteine().Count, 0);
    ASSERT_TRUE(UndoAusfuehren(1));
    ASSERT_EQ(AlleSchornsteine().Count, 1);
    // Turning about a point carries the position round it and adds the angle.
    k->RotierenUmRefPunkt({0, 6}, 1.5707964f);
    EXPECT_NEAR(k->derOrt.x, 0, 1e-5f);
    EXPECT_NEAR(k->derOrt.y, 11, 1e-5f);
    EXPECT_NEAR(k->derWinkel(), 1.0f + 1.5707964f, 1e-5f);
    // Without a storey nothing is made.
    EXPECT_EQ(AlleStuetzen().NeueStuetze(nullptr, {0, 0}, 0), nullptr);
}

TEST(Gebautes, StuetzenbildHinUndZurueck) {
    tGebautesGeschoss t;
    tStuetzendaten d = AktuelleStuetzenDaten();
    d.Typ = 1;
    d.Musterfarbe[0] = 0.5f;
    d.Fuellmuster = 2;
    tSchraffurdaten schraffur;
    schraffur.Farbe = 0x123456;
    tovStuetze s(d, {1.5f, -2}, &t.geschoss, {}, schraffur, &AlleStuetzen());
    s.dieOriginalDaten.Breite = 0.9f;
    s.SetzePositionsbezeichnung("S1");
    s.derBauteiltyp = 3;
    const std::vector<uint8_t> b = Bild(s);
    ASSERT_EQ(FeldL(b.data(), 0), kStuetzenbildGroesse);
    EXPECT_EQ(FeldL(b.data(), 156), 3);
    std::string fehler;
    std::unique_ptr<tovStuetze> r(StuetzeAus(b, t, fehler));
    ASSERT_TRUE(r) << fehler;
    EXPECT_EQ(r->dieDaten.Typ, 1);
    EXPECT_FLOAT_EQ(r->derOrt.x, 1.5f);
    EXPECT_FLOAT_EQ(r->dieDaten.Musterfarbe[0], 0.5f);
    EXPECT_EQ(r->dieDaten.Fuellmuster, 2);
    EXPECT_EQ(r->dieSchraffur.Farbe, 0x123456);
    EXPECT_FLOAT_EQ(r->dieOriginalDaten.Breite, 0.9f);
    EXPECT_STREQ(r->diePositionsbezeichnung(), "S1");
    EXPECT_EQ(r->derBauteiltyp, 3);
    EXPECT_EQ(r->dasGeschoss(), &t.geschoss);
}

TEST(Gebautes, StuetzenbildAbweichungen) {
    tGebautesGeschoss t;
    tovStuetze s(AktuelleStuetzenDaten(), {0, 0}, &t.geschoss, {}, {}, &AlleStuetzen());
    const std::vector<uint8_t> gut = Bild(s);
    struct Fall {
        const char* name;
        void (*aendern)(std::vector<uint8_t>& b);
        bool lesbar;
        int32_t typ, muster;
        float farbe0;
    };
    const Fall faelle[] = {
        {"Farbanteil ausserhalb", [](std::vector<uint8_t>& b) { FeldSSetzen(b.data(), 88, 1.5f); FeldSSetzen(b.data(), 104, -0.1f); }, true, 0, 3, 0},
        {"Fuellmuster 9", [](std::vector<uint8_t>& b) { FeldLSetzen(b.data(), 112, 9); }, true, 0, 6, 0},
        {"Katalogstuetze", [](std::vector<uint8_t>& b) { FeldLSetzen(b.data(), 20, 5); FeldLSetzen(b.data(), 152, 17); }, true, 0, 3, 0},
        {"Block unter 116", [](std::vector<uint8_t>& b) { FeldLSetzen(b.data(), 0, 100); }, false, 0, 0, 0},
        {"Groesse ueber das Ende", [](std::vector<uint8_t>& b) { FeldLSetzen(b.data(), 0, 4000); }, false, 0, 0, 0},
        {"unbekannte Version", [](std::vector<uint8_t>& b) { FeldLSetzen(b.data(), 4, 7); }, false, 0, 0, 0},
        {"Geschoss unbekannt", [](std::vector<uint8_t>& b) { FeldLSetzen(b.data(), 8, 99); }, false, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<uint8_t> b = gut;
        f.aendern(b);
        std::string fehler;
        std::unique_ptr<tovStuetze> r(StuetzeAus(b, t, fehler));
        ASSERT_EQ(r != nullptr, f.lesbar) << fehler;
        if (!r) {
            EXPECT_FALSE(fehler.empty());
            continue;
        }
        EXPECT_EQ(r->dieDaten.Typ, f.typ);
        EXPECT_EQ(r->dieDaten.Fuellmuster, f.muster);
        EXPECT_EQ(r->dieDaten.Linienfarbe[0], f.farbe0);
        EXPECT_EQ(r->dieDaten.Musterfarbe[1], 0);
    }
    // Version 1 lacked offsets 88..115: its rest continues there, the colours are black and
    // the fill pattern none.
    std::vector<uint8_t> v1(gut.begin(), gut.begin() + 88);
    v1.insert(v1.end(), gut.begin() + 116, gut.end());
    FeldLSetzen(v1.data(), 0, static_cast<int32_t>(v1.size()));
    FeldLSetzen(v1.data(), 4, 1);
    std::string fehler;
    std::unique_ptr<tovStuetze> r(StuetzeAus(v1, t, fehler));
    ASSERT_TRUE(r) << fehler;
    EXPECT_EQ(r->dieDaten.Fuellmuster, 6);
    EXPECT_FLOAT_EQ(r->dieOriginalDaten.Breite, 0.3f);
}

TEST(Gebautes, KaminbildHinUndZurueckUndAbweichungen) {
    tGebautesGeschoss t;
    tSchornsteindaten d = AktuelleKaminDaten();
    d.Typ = 3;
    tLiniendaten linie;
    linie.Linientyp = 4;
    tovSchornstein k(d, {2, 2}, &t.geschoss, linie, &AlleSchornsteine());
    k.dieOriginalDaten.Dicke = 0.5f;
    const std::vector<uint8_t> gut = Bild(k);
    EXPECT_EQ(gut.size(), static_cast<size_t>(kSchornsteinbildGroesse));
    std::string fehler;
    {
        std::unique_ptr<tovSchornstein> r(KaminAus(gut, t, fehler));
        ASSERT_TRUE(r) << fehler;
        EXPECT_EQ(r->dieDaten.Typ, 3);
        EXPECT_EQ(r->dieLinie.Linientyp, 4);
        EXPECT_FLOAT_EQ(r->dieOriginalDaten.Dicke, 0.5f);
    }
    AktuelleKaminLinie().Linientyp = 9;
    for (const int32_t typ : {0, 1001}) {
        std::vector<uint8_t> b = gut;
        FeldLSetzen(b.data(), 152, typ);
        std::unique_ptr<tovSchornstein> r(KaminAus(b, t, fehler));
        ASSERT_TRUE(r) << fehler;
        EXPECT_EQ(r->dieLinie.Linientyp, 9);
    }
    // Shorter than the original record: the original is the loaded record.
    std::vector<uint8_t> kurz(gut.begin(), gut.begin() + 177);
    FeldLSetzen(kurz.data(), 0, 177);
    std::unique_ptr<tovSchornstein> r(KaminAus(kurz, t, fehler));
    ASSERT_TRUE(r) << fehler;
    EXPECT_FLOAT_EQ(r->dieOriginalDaten.Dicke, 0.36f);
    for (const auto& [groesse, version] : {std::pair{80, 1}, std::pair{245, 2}}) {
        std::vector<uint8_t> b = gut;
        FeldLSetzen(b.data(), 0, groesse);
        FeldLSetzen(b.data(), 4, version);
        EXPECT_EQ(KaminAus(b, t, fehler), nullptr);
    }
}

TEST(Gebautes, KamindateiKaminWirdTyp0UndBehaeltSeineTeile) {
    tGebautesGeschoss t;
    tovSchornstein k(AktuelleKaminDaten(), {0, 0}, &t.geschoss, {}, &AlleSchornsteine());
    std::vector<uint8_t> b = Bild(k);
    FeldLSetzen(b.data(), 20, 5);
    FeldLSetzen(b.data(), 148, 6);   // "a.ovk" + 0
    FeldLSetzen(b.data(), 140, 3);   // "Ka" + 0
    FeldLSetzen(b.data(), 144, 2);
    FeldLSetzen(b.data(), 136, 1);
    const char teile[] = "a.ovk\0Ka\0PVZ";
    b.insert(b.end(), teile, teile + 12);
    std::string fehler;
    std::unique_ptr<tovSchornstein> r(KaminAus(b, t, fehler));
    ASSERT_TRUE(r) << fehler;
    EXPECT_EQ(r->dieDaten.Typ, 0);
    EXPECT_EQ(r->Kamindatei, 1);
    EXPECT_EQ(r->DateiFehlt, 1);
    EXPECT_EQ(r->derDateiname, "a.ovk");
    EXPECT_EQ(r->derName, "Ka");
    EXPECT_EQ(r->dieVorschau.size(), 2u);
    EXPECT_EQ(r->die2DAnsicht, std::vector<uint8_t>{'Z'});
    // A part that reaches beyond the image refuses the chimney.
    b.pop_back();
    EXPECT_EQ(KaminAus(b, t, fehler), nullptr);
}

TEST(Gebautes, GebaeudeblockNachGeschossen) {
    tGebautesGeschoss t;
    tkvEinGeschoss obenG(&t.gebaeude, SturzhoehenVorgabe(), 2.5f, tTestgeschoss::Hoehen(), 6, 3);
    tkvEinGeschoss* oben = &obenG;
    t.gebaeude.dieGeschosse.Insert(oben);
    ASSERT_TRUE(AlleStuetzen().NeueStuetze(oben, {1, 1}, 0));
    ASSERT_TRUE(AlleStuetzen().NeueStuetze(&t.geschoss, {2, 2}, 0));
    UndoschritteFreigeben();
    std::vector<uint8_t> block;
    ASSERT_TRUE(AlleStuetzen().BlockSchreiben(&t.gebaeude, block));
    EXPECT_EQ(FeldL(block.data(), 0), 12);
    EXPECT_EQ(FeldL(block.data(), 8), 2);
    // The lower storey's support comes first.
    EXPECT_EQ(FeldS(block.data(), 12 + 12), 2.0f);
    AlleStuetzen().FreeAll();
    std::string fehler;
    ASSERT_TRUE(AlleStuetzen().BlockLesen(&t.gebaeude, block, fehler)) << fehler;
    ASSERT_EQ(AlleStuetzen().Count, 2);
    EXPECT_EQ(AlleStuetzen().Stuetze(1)->dasGeschoss(), oben);
    struct Fall {
        const char* name;
        int32_t feld, wert;
    };
    for (const Fall& f : {Fall{"neuere Version", 4, 1}, Fall{"zu viele gezaehlt", 8, 3}, Fall{"Kopf zu kurz", 0, 8}}) {
        SCOPED_TRACE(f.name);
        std::vector<uint8_t> b = block;
        FeldLSetzen(b.data(), static_cast<size_t>(f.feld), f.wert);
        AlleStuetzen().FreeAll();
        EXPECT_FALSE(AlleStuetzen().BlockLesen(&t.gebaeude, b, fehler));
        EXPECT_FALSE(fehler.empty());
    }
    tGebautesGeschoss::Leeren();
}

// The 2D pipette: line and hatch come from a support of the same kind, the component type stays,
// one undo step gives the old display back; other kinds are not taken.
TEST(Gebautes, Darstellung2DUebertragen) {
    tGebautesGeschoss t;
    tovStuetze* ziel = AlleStuetzen().NeueStuetze(&t.geschoss, {0, 0}, 0);
    ASSERT_NE(ziel, nullptr);
    ziel->derBauteiltyp = 2;
    tLiniendaten linie;
    linie.Linientyp = 5;
    tSchraffurdaten schraffur;
    schraffur.Stil = 1;
    tovStuetze quelle(AktuelleStuetzenDaten(), {1, 1}, &t.geschoss, linie, schraffur, &AlleStuetzen());
    quelle.derBauteiltyp = 7;
    ziel->Eigenschaften2DSetzenEX(static_cast<tkvSelektierbares*>(&quelle), 0);
    EXPECT_EQ(ziel->dieLinie.Linientyp, 5);
    EXPECT_EQ(ziel->dieSchraffur.Stil, 1);
    EXPECT_EQ(ziel->derBauteiltyp, 2);
    ASSERT_TRUE(UndoAusfuehren(1));
    EXPECT_EQ(ziel->dieLinie.Linientyp, 1);
    EXPECT_EQ(ziel->dieSchraffur.Stil, 3);
    tovSchornstein kamin(AktuelleKaminDaten(), {2, 2}, &t.geschoss, linie, &AlleSchornsteine());
    ziel->Eigenschaften2DSetzenEX(static_cast<tkvSelektierbares*>(&kamin), 0);
    EXPECT_EQ(ziel->dieLinie.Linientyp, 1);
}

// In 3D a chimney rises from the storey's floor to 1 mm below its ceiling, over its footprint;
// the body is made again only when the element changed.
TEST(Gebautes, KoerperIn3D) {
    tGebautesGeschoss t;
    tovSchornstein* k = AlleSchornsteine().NeuerSchornstein(&t.geschoss, {1, 1}, 0);
    ASSERT_NE(k, nullptr);
    kviobjtyp* i = k->Instanz3D();
    ASSERT_NE(i, nullptr);
    ASSERT_NE(i->obj, nullptr);
    EXPECT_NEAR(i->obj->bmin.x, 0.82f, 1e-4f);
    EXPECT_NEAR(i->obj->bmax.y, 1.18f, 1e-4f);
    EXPECT_NEAR(i->obj->bmin.z, 0.0f, 1e-4f);
    EXPECT_NEAR(i->obj->bmax.z, 2.499f, 1e-4f);
    EXPECT_EQ(k->Instanz3D(), i);
    k->Neue_Position({3, 1}, 0);
    kviobjtyp* j = k->Instanz3D();
    ASSERT_NE(j, nullptr);
    EXPECT_NEAR(j->obj->bmin.x, 2.82f, 1e-4f);
    // The storey's scene collects the bodies of its chimneys and supports.
    ASSERT_NE(AlleStuetzen().NeueStuetze(&t.geschoss, {0, 0}, 0), nullptr);
    GebautesAnmelden();
    std::vector<kviobjtyp*> szene;
    Schichten3DAnhaengen(&t.geschoss, szene);
    EXPECT_EQ(szene.size(), 2u);
}

}  // namespace gebautes_test
