// The rooms block: records written and read back byte for byte after the walls were read again,
// older short headers, and damaged blocks that change nothing.
#include <gtest/gtest.h>

#include "Bildarten.h"
#include "Bytevergleich.h"
#include "Raeumebloecke.h"
#include "Raeumeblock.h"
#include "Raumdaten.h"
#include "Raumtext.h"
#include "Testgeschoss.h"
#include "Testkatalog.h"
#include "Tuer.h"
#include "Tuerabbild.h"
#include "Tuerenverwalter.h"
#include "Wandloch.h"
#include "Wandoeffnung.h"

namespace raeumeblock_test {

#define OHNE_VERSCHNEIDER_UEBERSPRINGEN() \
    if (!WandVerschneider()) GTEST_SKIP() << "OvVisu.dll offers no wall intersector"

std::vector<uint8_t> Block(tkvMauerliste* l) {
    std::vector<uint8_t> b(static_cast<size_t>(RaeumeblockBytes({l})));
    tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
    EXPECT_TRUE(RaeumeblockSchreiben({l}, c));
    EXPECT_EQ(c.Pos, b.size());
    return b;
}

// Two rooms with data of every kind the record holds.
void ZweiRaeume(tTestgeschoss& t) {
    ASSERT_TRUE(t.Rechteck(5, 4));
    ASSERT_TRUE(t.liste->AddOneWall(t.Wand(3, 0, 3, 4)));
    ASSERT_EQ(t.liste->AnzahlRaeume(), 2);
    tPersistenterRaum& a = *t.liste->dieWohnung->Raum(1)->derPersRaum;
    Setze(a, "Wohnen", "mit Erker");
    tPersRaumDaten& d = RaumDaten(a);
    d.derRaumtyp = "Wohnraum";
    d.mitPraefixen = true;
    d.diePraefixe[3] = "NF";
    d.dieFuellfarbe[1] = 0.5f;
    d.dieWohnflaechenart = 3;
    d.ObenOffen = true;
    SetzeAZFlags(a, raumlabel::Name | raumlabel::Flaeche | raumlabel::Volumen);
    d.dieBeschriftung->NeuePositionEx2({1.25f, 2.5f});
}

// The storey read back from the walls' image: its records carry the keys of the segments.
void Neugeladen(tTestgeschoss& t, tTestgeschoss& u) {
    const std::vector<uint8_t> waende = t.Abbild();
    tSpeicherCursor w = tSpeicherCursor::Lesen(waende.data(), waende.size());
    std::string fehler;
    ASSERT_TRUE(u.liste->OrvanAusSpeicherLaden(w, fehler)) << fehler;
    ASSERT_EQ(u.liste->AnzahlRaeume(), 2);
    for (int32_t i = 0; i < 2; ++i) ASSERT_NE(u.liste->dieFestenRaeume.Raum(i)->derLaderaum, 0);
}

TEST(Raeumeblock, RundreiseNachNeuemLadenDerWaende) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t(4);
    ZweiRaeume(t);
    const std::vector<uint8_t> block = Block(t.liste);
    EXPECT_EQ(block, Block(t.liste));   // equal models save equal bytes

    tTestgeschoss u(4);
    Neugeladen(t, u);
    std::string fehler;
    tSpeicherCursor c = tSpeicherCursor::Lesen(block.data(), block.size());
    int32_t genommen = 0;
    ASSERT_TRUE(RaeumeblockLesen({u.liste}, c, fehler, &genommen)) << fehler;
    EXPECT_EQ(genommen, 2);
    EXPECT_EQ(c.Pos, block.size());
    tPersistenterRaum* wohnen = nullptr;
    for (int32_t i = 0; i < u.liste->dieFestenRaeume.Count; ++i)
        if (u.liste->dieFestenRaeume.Raum(i)->Name == "Wohnen") wohnen = u.liste->dieFestenRaeume.Raum(i);
    ASSERT_NE(wohnen, nullptr);
    const tPersRaumDaten& d = RaumDaten(*wohnen);
    EXPECT_EQ(d.dieBemerkung, "mit Erker");
    EXPECT_EQ(d.derRaumtyp, "Wohnraum");
    EXPECT_EQ(d.diePraefixe[3], "NF");
    EXPECT_EQ(d.dieWohnflaechenart, 3);
    EXPECT_TRUE(d.ObenOffen);
    EXPECT_EQ(d.dieUmschliessungsart, 3);
    EXPECT_FLOAT_EQ(d.dieBeschriftung->derAnker.x, 1.25f);
    const std::vector<uint8_t> wieder = Block(u.liste);
    EXPECT_EQ(wieder.size(), block.size());
    EXPECT_EQ(ErstesAbweichendesByte(wieder, block), block.size()) << "first differing byte";
}

// A record of an older program: a 24-byte header, then name and remark. The rest takes the
// defaults; the record after it is found by the stated sizes.
TEST(Raeumeblock, KurzerAlterKopfNimmtVorgaben) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t(4);
    ZweiRaeume(t);
    tTestgeschoss u(4);
    Neugeladen(t, u);
    tkvMauerliste& l = *u.liste;
    std::vector<uint8_t> b;
    auto l32 = [&](int32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    l32(12), l32(0), l32(2);
    for (int32_t i = 0; i < 2; ++i) {
        const std::string name = i == 0 ? "Alt" : "Auch alt";
        l32(24), l32(1), l32(4), l32(static_cast<int32_t>(name.size()) + 1), l32(1),
            l32(l.dieFestenRaeume.Raum(i)->derLaderaum);
        b.insert(b.end(), name.begin(), name.end());
        b.push_back(0), b.push_back(0);
    }
    tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
    std::string fehler;
    int32_t genommen = 0;
    ASSERT_TRUE(RaeumeblockLesen({&l}, c, fehler, &genommen)) << fehler;
    EXPECT_EQ(genommen, 2);
    EXPECT_EQ(l.dieFestenRaeume.Raum(0)->Name, "Alt");
    EXPECT_EQ(l.dieFestenRaeume.Raum(1)->Name, "Auch alt");
    const tPersRaumDaten& d = RaumDaten(*l.dieFestenRaeume.Raum(0));
    EXPECT_EQ(d.dieAZFlags, 0);
    EXPECT_EQ(d.dieBemerkung, "");
}

TEST(Raeumeblock, BeschaedigteBloeckeAendernNichts) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    tTestgeschoss t(4);
    ZweiRaeume(t);
    const std::vector<uint8_t> gut = Block(t.liste);
    tTestgeschoss u(4);
    Neugeladen(t, u);
    const size_t zweiter = RaeumeblockKopfGroesse + static_cast<size_t>(PersRaumBytes(*t.liste->dieFestenRaeume.Raum(0)));
    const tSchaden faelle[] = {
        {"abgeschnitten im Kopf", SIZE_MAX, 0, 100},
        {"abgeschnitten in den Texten", SIZE_MAX, 0, gut.size() - 3},
        {"Kopfgroesse 0", RaeumeblockKopfGroesse, 0, 0},
        {"Kopfgroesse negativ", RaeumeblockKopfGroesse, -392, 0},
        {"Kopfgroesse ueber das Ende", zweiter, 1 << 20, 0},
        {"Namenslaenge ueber das Ende", RaeumeblockKopfGroesse + 12, 1 << 20, 0},
        {"Namenslaenge negativ", zweiter + 12, -5, 0},
        {"zu viele Raeume", 8, 1000, 0},
        {"negative Raumzahl", 8, -1, 0},
    };
    for (const tSchaden& f : faelle) {
        std::vector<uint8_t> b = Beschaedigt(gut, f);
        for (int32_t i = 0; i < 2; ++i) Setze(*u.liste->dieFestenRaeume.Raum(i), "Vorher", "");
        tSpeicherCursor c = tSpeicherCursor::Lesen(b.data(), b.size());
        std::string fehler;
        EXPECT_FALSE(RaeumeblockLesen({u.liste}, c, fehler)) << f.was;
        EXPECT_FALSE(fehler.empty()) << f.was;
        EXPECT_EQ(c.Pos, 0u) << f.was;
        for (int32_t i = 0; i < 2; ++i) EXPECT_EQ(u.liste->dieFestenRaeume.Raum(i)->Name, "Vorher") << f.was;
    }
}

// The building's blocks as the project file asks for them through the registered codecs: rooms
// and wall holes of every storey, read back into a building whose walls were read again.
TEST(Raeumeblock, BloeckeDesGebaeudesUeberDieRegistriertenCodecs) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    const tElementbildArt* raeume = ElementbildArt(kArtRaeume);
    const tElementbildArt* loecher = ElementbildArt(kArtWandloecher);
    ASSERT_TRUE(raeume && raeume->Schreiben && raeume->Lesen);
    ASSERT_TRUE(loecher && loecher->Schreiben && loecher->Lesen);
    tTestgeschoss t(4);
    t.geschoss.dieGeschossID = 4;
    ZweiRaeume(t);
    tWandlochDaten loch;
    loch.Breite = 0.9f;
    ASSERT_NE(WandlochEinfuegen(*t.liste, {1.5f, 0}, loch), nullptr);
    ASSERT_NE(WandlochEinfuegen(*t.liste, {4, 4}, loch), nullptr);
    std::vector<uint8_t> raumblock, lochblock;
    ASSERT_TRUE(raeume->Schreiben(&t.gebaeude, raumblock));
    ASSERT_TRUE(loecher->Schreiben(&t.gebaeude, lochblock));
    EXPECT_EQ(FeldL(lochblock.data(), 8), 2);

    tTestgeschoss u(4);
    u.geschoss.dieGeschossID = 4;
    Neugeladen(t, u);
    // A cut wall-hole block is refused whole: no hole is made.
    std::string fehler;
    std::vector<uint8_t> kurz(lochblock.begin(), lochblock.end() - 10);
    EXPECT_FALSE(loecher->Lesen(&u.gebaeude, kurz, fehler));
    EXPECT_FALSE(fehler.empty());
    EXPECT_FALSE(OeffnungsregisterVorhanden(*u.liste) && OeffnungenVon(*u.liste).Anzahl() > 0);

    ASSERT_TRUE(raeume->Lesen(&u.gebaeude, raumblock, fehler)) << fehler;
    ASSERT_TRUE(loecher->Lesen(&u.gebaeude, lochblock, fehler)) << fehler;
    EXPECT_EQ(OeffnungenVon(*u.liste).Anzahl(), 2);
    bool wohnen = false;
    for (int32_t i = 0; i < u.liste->dieFestenRaeume.Count; ++i) wohnen |= u.liste->dieFestenRaeume.Raum(i)->Name == "Wohnen";
    EXPECT_TRUE(wohnen);
    // Saved again, the building gives the same bytes.
    std::vector<uint8_t> raumblock2, lochblock2;
    ASSERT_TRUE(raeume->Schreiben(&u.gebaeude, raumblock2));
    ASSERT_TRUE(loecher->Schreiben(&u.gebaeude, lochblock2));
    EXPECT_EQ(ErstesAbweichendesByte(raumblock2, raumblock), raumblock.size());
    EXPECT_EQ(raumblock2.size(), raumblock.size());
    EXPECT_EQ(ErstesAbweichendesByte(lochblock2, lochblock), lochblock.size());
    EXPECT_EQ(lochblock2.size(), lochblock.size());
}


// Doors saved with the building and read into walls read again: their frame is found in the
// program's door catalogue; a door whose frame is gone is skipped and the rest reads.
TEST(Raeumeblock, TuerenDesGebaeudesMitDemTuerkatalog) {
    OHNE_VERSCHNEIDER_UEBERSPRINGEN();
    const tElementbildArt* codec = ElementbildArt(kArtFensterTueren);
    ASSERT_TRUE(codec && codec->Schreiben && codec->Lesen);
    // The catalogue goes after the storeys whose doors use its frames.
    tTesttuerenverwalter tueren;
    ASSERT_TRUE(tueren.angelegt);
    tovTuerenverwalter& v = *Tuerenverwalter();
    tTestgeschoss t(4);
    t.geschoss.dieGeschossID = 4;
    ZweiRaeume(t);
    tTuerDaten daten;
    daten.Breite = 0.9f;
    daten.Hoehe = 2.0f;
    ASSERT_NE(TuerEinfuegen(*t.liste, {1.5f, 0}, daten, v.dieTuerZargen.Zarge(0)), nullptr);
    ASSERT_NE(TuerEinfuegen(*t.liste, {4, 0}, daten, v.dieTuerZargen.Zarge(0)), nullptr);
    std::vector<uint8_t> block;
    ASSERT_TRUE(codec->Schreiben(&t.gebaeude, block));
    EXPECT_EQ(FeldL(block.data(), 8), 2);

    std::string fehler;
    {
        tTestgeschoss u(4);
        u.geschoss.dieGeschossID = 4;
        Neugeladen(t, u);
        ASSERT_TRUE(codec->Lesen(&u.gebaeude, block, fehler)) << fehler;
        EXPECT_EQ(OeffnungenVon(*u.liste).Anzahl(), 2);
        std::vector<uint8_t> wieder;
        ASSERT_TRUE(codec->Schreiben(&u.gebaeude, wieder));
        EXPECT_EQ(ErstesAbweichendesByte(wieder, block), block.size());
        EXPECT_EQ(wieder.size(), block.size());
    }
    {
        // The first door names a frame the catalogue does not have: it is skipped.
        std::vector<uint8_t> b = block;
        const size_t name = RaeumeblockKopfGroesse + HuelleGroesse + TuerKopfGroesse + 24;
        ASSERT_EQ(b[name], 'z');
        b[name] = 'q';
        tTestgeschoss u(4);
        u.geschoss.dieGeschossID = 4;
        Neugeladen(t, u);
        ASSERT_TRUE(codec->Lesen(&u.gebaeude, b, fehler)) << fehler;
        EXPECT_EQ(OeffnungenVon(*u.liste).Anzahl(), 1);
        // An envelope of a kind no opening has ends the read with the reason.
        FeldLSetzen(b.data(), RaeumeblockKopfGroesse + 8, 4);
        EXPECT_FALSE(codec->Lesen(&u.gebaeude, b, fehler));
        EXPECT_FALSE(fehler.empty());
    }
}

#undef OHNE_VERSCHNEIDER_UEBERSPRINGEN

}  // namespace raeumeblock_test
