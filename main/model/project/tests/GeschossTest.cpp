// Storeys and buildings: levels, labels, the storey and building images, storey creation,
// deletion and height changes.
#include <cmath>
#include <cstring>

#include "ProjektTestUmgebung.h"

namespace geschosstest {

using projekttest::ProjektTest;

std::vector<uint8_t> Bild(tkvEinGeschoss& g) {
    std::vector<uint8_t> b(static_cast<size_t>(g.nBytesZumSpeichern()));
    tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
    EXPECT_TRUE(g.inSpeicherSchreiben(c));
    EXPECT_EQ(c.Pos, b.size());
    return b;
}

tkvEinGeschoss* Laden(tovpGebaeude* b, const std::vector<uint8_t>& bild, std::string& fehler) {
    tSpeicherCursor c = tSpeicherCursor::Lesen(bild.data(), bild.size());
    return tkvEinGeschoss::AusSpeicherLaden(b, c, fehler);
}

TEST_F(ProjektTest, StoreyLevelsFollowTheHeightRecord) {
    tGRec r;   // covering 0.08, ceiling 0.16, sub-construction 0, floor 0.1, height 2.8
    r.dieUnterbaudicke = 0.03f;
    tkvEinGeschoss g(nullptr, SturzhoehenVorgabe(), 1.0f, r, 0, 3);
    EXPECT_FLOAT_EQ(g.derRohfussboden, 0.9f);
    EXPECT_FLOAT_EQ(g.dieOberkante, 1.0f + 2.8f - 0.08f);
    EXPECT_FLOAT_EQ(g.dasNiveau(1), 1.0f);
    EXPECT_FLOAT_EQ(g.dasNiveau(2), g.dieOberkante - 0.16f - 0.03f);
    EXPECT_FLOAT_EQ(g.dasNiveau(3), g.dieOberkante - 0.16f);
    EXPECT_FLOAT_EQ(g.dasNiveau(5), g.dieOberkante + 0.08f);
    EXPECT_EQ(g.dasNiveau(6), 0);
    EXPECT_FALSE(g.hatUnterbau()) << "exactly 0.03 is no sub-construction";
    bool zwischen = true;
    EXPECT_TRUE(g.inGeschosshoehe(zwischen, g.derRohfussboden));
    EXPECT_FALSE(zwischen);
    EXPECT_FALSE(g.inGeschosshoehe(zwischen, g.dieOberkante));
    EXPECT_TRUE(g.inGeschosshoehe(zwischen, 2.0f));
    EXPECT_TRUE(zwischen);

    tkvEinGeschoss platte(nullptr, SturzhoehenVorgabe(), -0.3f, r, 1, 9);
    EXPECT_FLOAT_EQ(platte.dasNiveau(0), -0.3f);
    EXPECT_FLOAT_EQ(platte.dasNiveau(1), -0.3f);
    EXPECT_TRUE(platte.NichtInsRaumbuch());

    tGRec f = r;
    tkvEinGeschoss fundament(nullptr, SturzhoehenVorgabe(), 0.0f, f, 2, 0);
    fundament.derPositionsIndex = 0;
    EXPECT_FLOAT_EQ(fundament.dasNiveau(0), fundament.derRohfussboden + f.dieFussbodendicke);
    fundament.derPositionsIndex = 1;
    EXPECT_FLOAT_EQ(fundament.dasNiveau(0), fundament.derRohfussboden);
}

TEST_F(ProjektTest, StoreyHeightOperationsMoveTheRightLevels) {
    tGRec r;
    tkvEinGeschoss g(nullptr, SturzhoehenVorgabe(), 0.0f, r, 0, 3);
    const float roh = g.derRohfussboden, ok = g.dieOberkante;
    g.NeueFussbodendicke(0.1f);
    EXPECT_EQ(g.AnzahlNeuaufbauten, 0) << "the same thickness changes nothing";
    g.NeueFussbodendicke(0.2f);
    EXPECT_FLOAT_EQ(g.derRohfussboden, roh - 0.1f);
    EXPECT_FLOAT_EQ(g.dieOberkante, ok);
    EXPECT_FLOAT_EQ(g.dasNiveau(1), 0.0f) << "the finished floor stays";
    g.NeueFussbodendickeEx(0.3f);
    EXPECT_FLOAT_EQ(g.derRohfussboden, roh - 0.1f);
    EXPECT_FLOAT_EQ(g.dasNiveau(1), 0.1f);
    tGRec neu = g.derGRec;
    neu.dieBelagdicke = 0.1f;
    const float vorher = g.dieOberkante;
    g.NeuerGRec(neu, nullptr, 4);
    EXPECT_FLOAT_EQ(g.dieOberkante, vorher - 0.02f);
    EXPECT_EQ(g.dieGeschossart, 4);
    EXPECT_STREQ(g.dieBezeichnung, "Obergeschoss");
}

TEST_F(ProjektTest, StoreyImageLayoutAndRoundTrip) {
    tGRec r;
    r.Reserviert[7] = 0x5A;
    struct Fall {
        int32_t id;
        uint8_t art;
        const char* beschreibung;
        uint8_t byte9;
        int32_t feld619;
    };
    const Fall faelle[] = {{5, 3, nullptr, 5, 32}, {40, 4, "Wohnen", 255, 40}, {7, 9, nullptr, 7, 128}};
    for (const Fall& f : faelle) {
        tovpGebaeude b("B", 0, 0, 3);
        tkvEinGeschoss g(&b, SturzhoehenVorgabe(), 3.0f, r, f.id, f.art);
        g.SetzeBeschreibung(f.beschreibung);
        g.dieSturzhoehen.festFuerTueren = 1;
        g.dieSturzhoehen.shFenster = 2.2f;
        const std::vector<uint8_t> bild = Bild(g);
        const int32_t text = f.beschreibung ? static_cast<int32_t>(std::strlen(f.beschreibung)) : 0;
        ASSERT_EQ(bild.size(), static_cast<size_t>(713 + text + 24)) << f.id;
        EXPECT_EQ(FeldL(bild.data(), 0), 713 + text);
        EXPECT_EQ(bild[8], f.art == 9 ? 0 : f.art);
        EXPECT_EQ(bild[710], f.art == 9 ? 1 : 0);
        EXPECT_EQ(bild[9], f.byte9);
        EXPECT_EQ(FeldL(bild.data(), 619), f.feld619);
        EXPECT_EQ(FeldL(bild.data(), 687), text + 1);
        EXPECT_EQ(bild[525], 1);
        EXPECT_EQ(bild[712 + text], 0) << "the description's terminator";
        EXPECT_EQ(FeldL(bild.data(), 712 + text + 1), 24) << "an empty wall list follows";

        std::string fehler;
        tkvEinGeschoss* zurueck = Laden(&b, bild, fehler);
        ASSERT_NE(zurueck, nullptr) << fehler;
        EXPECT_EQ(zurueck->dieGeschossart, f.art);
        EXPECT_EQ(zurueck->dieGeschossID, f.id);
        if (f.art == 9) {
            EXPECT_EQ(zurueck->derGRec.dieFussbodendicke, 0.0f);
        }
        EXPECT_STREQ(zurueck->dieBeschreibung, f.beschreibung);
        EXPECT_EQ(zurueck->dieSturzhoehen.festFuerTueren, 1) << "the lintel record is read back";
        EXPECT_FLOAT_EQ(zurueck->dieSturzhoehen.shFenster, 2.2f);
        EXPECT_EQ(zurueck->derGRec.Reserviert[7], 0x5A);
        // A slab reads back with floor build-up 0; from then on its image stays the same.
        const std::vector<uint8_t> zweites = Bild(*zurueck);
        if (f.art != 9) {
            EXPECT_EQ(zweites, bild) << "a second image is the same";
        }
        std::unique_ptr<tkvEinGeschoss> dritter(Laden(&b, zweites, fehler));
        ASSERT_TRUE(dritter);
        EXPECT_EQ(Bild(*dritter), zweites);
        delete zurueck;
    }
}

TEST_F(ProjektTest, StoreyImageVariantsFromOlderWritersAndDamage) {
    tGRec r;
    tkvEinGeschoss g(nullptr, SturzhoehenVorgabe(), 0.0f, r, 3, 3);
    std::vector<uint8_t> bild = Bild(g);
    std::string fehler;
    // A third finish record of zeros takes a copy of the second.
    std::vector<uint8_t> ohneDritte = bild;
    std::memset(ohneDritte.data() + 640, 0, 47);
    ohneDritte[572 + 20] = 0x33;
    std::unique_ptr<tkvEinGeschoss> a(Laden(nullptr, ohneDritte, fehler));
    ASSERT_TRUE(a);
    EXPECT_EQ(0, std::memcmp(a->dieAbschlussTexturen[2], a->dieAbschlussTexturen[1], 47));
    EXPECT_EQ(a->dieAbschlussTexturen[2][20], 0x33);
    // A 710-byte header with text: byte 710 belongs to the text, not the slab flag.
    std::vector<uint8_t> kurz(bild.begin(), bild.begin() + 710);
    FeldLSetzen(kurz.data(), 0, 712);
    FeldLSetzen(kurz.data(), 687, 2);
    kurz.push_back('X');
    kurz.push_back(0);
    kurz.insert(kurz.end(), bild.end() - 24, bild.end());
    std::unique_ptr<tkvEinGeschoss> b(Laden(nullptr, kurz, fehler));
    ASSERT_TRUE(b) << fehler;
    EXPECT_NE(b->dieGeschossart, 9);
    EXPECT_STREQ(b->dieBeschreibung, "X");
    // Too short, or too long for its input, or a newer version: no storey.
    for (int32_t groesse : {524, 100000}) {
        std::vector<uint8_t> kaputt = bild;
        FeldLSetzen(kaputt.data(), 0, groesse);
        EXPECT_EQ(Laden(nullptr, kaputt, fehler), nullptr) << groesse;
    }
    std::vector<uint8_t> neuer = bild;
    FeldLSetzen(neuer.data(), 4, 2);
    EXPECT_EQ(Laden(nullptr, neuer, fehler), nullptr);
    // The older product's record: a floor build-up above the storey height becomes 0.05.
    std::vector<uint8_t> alt(517 + 24, 0);
    alt[0] = 3;
    alt[1] = 2;
    FeldSSetzen(alt.data(), 2, 1.0f);
    FeldSSetzen(alt.data(), 10 + 12, 3.0f);
    FeldSSetzen(alt.data(), 10 + 16, 2.8f);
    tSpeicherCursor c = tSpeicherCursor::Lesen(alt.data(), alt.size());
    std::unique_ptr<tkvEinGeschoss> k(tkvEinGeschoss::AusSpeicherLaden_KVP(nullptr, c, fehler));
    ASSERT_TRUE(k);
    EXPECT_FLOAT_EQ(k->derGRec.dieFussbodendicke, 0.05f);
    EXPECT_EQ(k->dieBeschreibung, nullptr);
}

TEST_F(ProjektTest, BuildingNumbersAndLabelsItsStoreys) {
    tovpGebaeude b("Haus", 0, 0, 3);
    const uint8_t arten[] = {2, 2, 3, 4, 4};
    const char* const soll[] = {"2. Kellergeschoss", "1. Kellergeschoss", "Erdgeschoss", "1. Obergeschoss", "2. Obergeschoss"};
    tGRec r;
    for (int i = 0; i < 5; ++i) {
        tGRec ri = GeschossartVorgabe(arten[i]);
        ASSERT_TRUE(b.SortiertEinfuegen(new tkvEinGeschoss(&b, SturzhoehenVorgabe(), 3.0f * i, ri, 10 + i, arten[i])));
    }
    b.GeschosseNumerieren();
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(b.Geschoss(i)->dieBezeichnung, soll[i]);
        EXPECT_EQ(b.Geschoss(i)->derPositionsIndex, i);
    }
    auto* doppelt = new tkvEinGeschoss(nullptr, SturzhoehenVorgabe(), 0.0f, r, 20, 4);
    EXPECT_FALSE(b.SortiertEinfuegen(doppelt)) << "the same raw level cannot enter twice";
    delete doppelt;
    tovpGebaeude p("P", 0, 0, 3);
    p.SortiertEinfuegen(new tkvEinGeschoss(&p, SturzhoehenVorgabe(), -0.5f, r, 30, 9));
    p.SortiertEinfuegen(new tkvEinGeschoss(&p, SturzhoehenVorgabe(), 0.0f, r, 31, 3));
    p.GeschosseNumerieren();
    EXPECT_STREQ(p.Geschoss(0)->dieBezeichnung, "1. Bodenplatte");
    tkvEinGeschoss* unten = nullptr;
    tkvEinGeschoss* oben = nullptr;
    p.AngrenzendeGs(p.Geschoss(1), unten, nullptr, oben);
    EXPECT_EQ(unten, p.Geschoss(0));
    EXPECT_EQ(oben, nullptr);
    EXPECT_EQ(p.UnterstesGeschossEx(nullptr), p.Geschoss(1));
    bool zwischen = false;
    EXPECT_EQ(p.GeschossInHoehe(nullptr, zwischen, true, -10.0f), p.Geschoss(0));
    EXPECT_EQ(p.GeschossInHoehe(nullptr, zwischen, true, 50.0f), p.Geschoss(1));
    EXPECT_EQ(p.GeschossInHoehe(nullptr, zwischen, false, 50.0f), nullptr);
}

TEST_F(ProjektTest, BuildingImageAndItsOlderShortHeader) {
    tovpGebaeude b("Haus", 0.5f, 2, 1);
    EXPECT_EQ(b.dieNummer, 3);
    EXPECT_FLOAT_EQ(b.dieAchseU.x, std::cos(0.5f));
    b.InRauminfos = false;
    b.derNumeriererEID = 77;
    std::vector<uint8_t> bild(static_cast<size_t>(b.nBytesZumSpeichern()));
    ASSERT_EQ(bild.size(), 35u + 4 + 1 + 1);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(bild.data(), bild.size());
    ASSERT_TRUE(b.inSpeicherSchreiben(c));
    EXPECT_EQ(FeldL(bild.data(), 0), 35);
    EXPECT_EQ(FeldL(bild.data(), 8), 5);
    EXPECT_EQ(FeldL(bild.data(), 12), 1);
    std::string fehler;
    tSpeicherCursor l = tSpeicherCursor::Lesen(bild.data(), bild.size());
    std::unique_ptr<tovpGebaeude> z(tovpGebaeude::AusSpeicher(l, 0, fehler));
    ASSERT_TRUE(z);
    EXPECT_STREQ(z->derName, "Haus");
    EXPECT_EQ(z->dieBeschreibung, nullptr);
    EXPECT_EQ(z->dieMauerverschneiderVersion, 1);
    EXPECT_EQ(z->derNumeriererEID, 77);
    EXPECT_FALSE(z->InRauminfos);

    // A 16-byte header keeps the defaults; 15 bytes fail.
    std::vector<uint8_t> alt = {16, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 'A', 0, 0};
    tSpeicherCursor a = tSpeicherCursor::Lesen(alt.data(), alt.size());
    std::unique_ptr<tovpGebaeude> kurz(tovpGebaeude::AusSpeicher(a, 0, fehler));
    ASSERT_TRUE(kurz) << fehler;
    EXPECT_EQ(kurz->derDrehwinkel, 0);
    EXPECT_EQ(kurz->derVariantenIndex, -1);
    EXPECT_TRUE(kurz->GebaeudeaussparungDesign && kurz->GebaeudeaussparungKonstruktion && kurz->InRauminfos);
    alt[0] = 15;
    tSpeicherCursor a2 = tSpeicherCursor::Lesen(alt.data(), alt.size());
    EXPECT_EQ(tovpGebaeude::AusSpeicher(a2, 0, fehler), nullptr);
}

TEST_F(ProjektTest, StoreysAreCreatedAboveBelowAndBetweenUpToNinetyNine) {
    tovpGebaeude b("Haus", 0, 0, 3);
    tkvEinGeschoss* eg = b.ErstesGeschoss(3, GeschossartVorgabe(3));
    ASSERT_NE(eg, nullptr);
    EXPECT_EQ(eg->dieGeschossart, 3);
    EXPECT_FLOAT_EQ(eg->derGRec.dieFussbodendicke, 0.01f);
    tkvEinGeschoss* og = b.NeuesGeschossOben(4, GeschossartVorgabe(4));
    ASSERT_NE(og, nullptr);
    EXPECT_FLOAT_EQ(og->dasNiveau(1), eg->dasNiveau(5)) << "on the next finished floor";
    EXPECT_FLOAT_EQ(og->derRohfussboden, eg->dieOberkante) << "storeys touch";
    tkvEinGeschoss* kg = b.NeuesGeschossUnten(2, GeschossartVorgabe(2));
    ASSERT_NE(kg, nullptr);
    EXPECT_EQ(b.Geschoss(0), kg);
    EXPECT_FLOAT_EQ(kg->dasNiveau(1), eg->dasNiveau(1) - kg->derGRec.dieGeschosshoehe);
    EXPECT_FLOAT_EQ(eg->derGRec.dieFussbodendicke, kg->derGRec.dieBelagdicke);
    const float ogVorher = og->dasNiveau(1);
    tkvEinGeschoss* zw = b.NeuesGeschossOberhalb(eg);
    ASSERT_NE(zw, nullptr);
    EXPECT_EQ(b.IndexVon(zw), 2);
    EXPECT_NEAR(og->dasNiveau(1), ogVorher + zw->derGRec.dieGeschosshoehe, 1e-4) << "the storeys above rise";
    while (b.Count() < kMaxGeschosse) ASSERT_NE(b.NeuesGeschossOben(4, GeschossartVorgabe(4)), nullptr);
    EXPECT_EQ(b.NeuesGeschossOben(4, GeschossartVorgabe(4)), nullptr) << "the 100th storey is refused";
    EXPECT_EQ(b.Count(), 99);
}

struct HoehenFall {
    int32_t anpassung;
    float obenNiveau1;   // change of the top storey's finished floor
    float obenRoh;       // change of the top storey's raw level
    float mitteRoh;
    float untenHoehe;
};

TEST_F(ProjektTest, HeightChangeAdjustsNeighboursByItsChoice) {
    const HoehenFall faelle[] = {
        {1, 0.2f, 0.2f, 0.0f, 0.0f},
        {2, 0.2f, 0.2f, 0.0f, 0.0f},
        {5, 0.0f, 0.0f, -0.2f, -0.2f},
        {4, 0.0f, 0.0f, -0.2f, 0.0f},
    };
    for (const HoehenFall& f : faelle) {
        tovpGebaeude b("H", 0, 0, 3);
        b.ErstesGeschoss(3, GeschossartVorgabe(3));
        b.NeuesGeschossOben(4, GeschossartVorgabe(4));
        b.NeuesGeschossOben(4, GeschossartVorgabe(4));
        tkvEinGeschoss *u = b.Geschoss(0), *m = b.Geschoss(1), *o = b.Geschoss(2);
        const float oN = o->dasNiveau(1), oR = o->derRohfussboden, oO = o->dieOberkante, mR = m->derRohfussboden,
                    uH = u->derGRec.dieGeschosshoehe;
        ASSERT_TRUE(b.GeschossHoeheAendern(m, 3.0f, f.anpassung));
        EXPECT_NEAR(o->dasNiveau(1) - oN, f.obenNiveau1, 1e-4) << f.anpassung;
        EXPECT_NEAR(o->derRohfussboden - oR, f.obenRoh, 1e-4) << f.anpassung;
        EXPECT_NEAR(m->derRohfussboden - mR, f.mitteRoh, 1e-4) << f.anpassung;
        EXPECT_NEAR(u->derGRec.dieGeschosshoehe - uH, f.untenHoehe, 1e-4) << f.anpassung;
        if (f.anpassung == 2) {
            EXPECT_NEAR(o->dieOberkante, oO, 1e-4) << "the top storey's top stays";
        }
    }
}

TEST_F(ProjektTest, DeletingAStoreyClosesTheGapByItsChoiceAndGapsAreClosed) {
    tovpGebaeude b("H", 0, 0, 3);
    b.ErstesGeschoss(3, GeschossartVorgabe(3));
    b.NeuesGeschossOben(4, GeschossartVorgabe(4));
    b.NeuesGeschossOben(4, GeschossartVorgabe(4));
    tkvEinGeschoss* o = b.Geschoss(2);
    const float oR = o->derRohfussboden;
    const float h = b.Geschoss(1)->derGRec.dieGeschosshoehe;
    ASSERT_TRUE(b.GeschossLoeschen(b.Geschoss(1), 1));
    EXPECT_EQ(b.Count(), 2);
    EXPECT_NEAR(o->derRohfussboden, oR - h, 1e-4);
    EXPECT_STREQ(o->dieBezeichnung, "1. Obergeschoss");
    EXPECT_FALSE(b.GeschossLoeschen(b.Geschoss(0), 1) && b.GeschossLoeschen(b.Geschoss(0), 1))
        << "the last storey stays";
    EXPECT_EQ(b.Count(), 1);

    tovpGebaeude c("C", 0, 0, 3);
    c.ErstesGeschoss(3, GeschossartVorgabe(3));
    c.NeuesGeschossOben(4, GeschossartVorgabe(4));
    c.Geschoss(1)->derRohfussboden += 0.00005f;
    EXPECT_FALSE(c.RueckeGeschosseZurecht()) << "a gap within the tolerance is no gap";
    c.Geschoss(1)->derRohfussboden += 0.001f;
    c.Geschoss(1)->dieOberkante += 0.001f;
    EXPECT_TRUE(c.RueckeGeschosseZurecht());
    EXPECT_NEAR(c.Geschoss(1)->derRohfussboden, c.Geschoss(0)->dieOberkante, 1e-4);
}

TEST_F(ProjektTest, KeptContentsRefuseEditsThatWouldChangeThem) {
    tovpGebaeude b("H", 0, 0, 3);
    b.ErstesGeschoss(3, GeschossartVorgabe(3));
    b.NeuesGeschossOben(4, GeschossartVorgabe(4));
    auto* kept = static_cast<tBewahrterGeschossInhalt*>(b.Geschoss(1)->dieMauerliste);
    FeldLSetzen(kept->Bytes.data(), 8, 1);   // one wall that this program cannot edit yet
    kept->Bytes.insert(kept->Bytes.end(), {1, 2, 3, 4});
    EXPECT_TRUE(b.HatBewahrteInhalte());
    EXPECT_FALSE(b.GeschossLoeschen(b.Geschoss(1), 1));
    EXPECT_FALSE(b.GeschossHoeheAendern(b.Geschoss(0), 3.0f, 1));
    EXPECT_EQ(b.NeuesGeschossUnten(2, GeschossartVorgabe(2)), nullptr);
    EXPECT_FALSE(GeschossKopieren(b.Geschoss(0), b.Geschoss(1), 2, 0));
    EXPECT_EQ(b.Count(), 2);
    EXPECT_NE(b.NeuesGeschossOben(4, GeschossartVorgabe(4)), nullptr) << "a storey on top moves nothing";
}

}  // namespace geschosstest
