// The project file: saving, reopening, the layout, kept chunks, refused files and the older
// block format.
#include <cstring>
#include <functional>

#include "Planbereich.h"
#include "ProjektTestUmgebung.h"
#include "ResTexte.h"

namespace projektdateitest {

using projekttest::DateiLesen;
using projekttest::DateiSchreiben;
using projekttest::ProjektTest;

// A project with two buildings, storeys of several kinds and a variant.
void BeispielProjekt() {
    ASSERT_TRUE(NeuesProjekt());
    tovpGebaeude* a = GebaeudeNr(0);
    a->NeuesGeschossOben(4, GeschossartVorgabe(4))->SetzeBeschreibung("Wohnen unter dem Dach");
    a->NeuesGeschossUnten(9, GeschossartVorgabe(9));
    tovpGebaeude* b = NeuesGebaeude();
    ASSERT_NE(b, nullptr);
    b->NeuerNameUndBeschreibung("Garage", "Holz");
    tGRec frei = GeschossartVorgabe(6);
    std::strcpy(frei.derName, "Galerie");
    frei.dieFussbodendicke = 0.08f;   // the covering of the storey below
    tkvEinGeschoss* g = b->NeuesGeschoss(1, 6, frei, 5.0f);
    ASSERT_NE(g, nullptr);
    // A storey id above 31 is stored apart from the small ones.
    GeschossIDFreigeben(g->dieGeschossID);
    g->dieGeschossID = 40;
    GeschossIDBelegen(40);
    tkvEineVariante* v = VarianteHinzufuegen("Bestand", 1);
    v->SelektierteGBs.push_back(b);
}

struct tGeschossBild {
    std::string Bezeichnung;
    int32_t ID;
    float Roh, Oben;
};
std::vector<std::vector<tGeschossBild>> Abbild() {
    std::vector<std::vector<tGeschossBild>> r;
    for (auto* b : AlleGebaeudeListe()) {
        r.emplace_back();
        for (int32_t i = 0; i < b->Count(); ++i) {
            auto* g = b->Geschoss(i);
            r.back().push_back({g->dieBezeichnung ? g->dieBezeichnung : "", g->dieGeschossID, g->derRohfussboden, g->dieOberkante});
        }
    }
    return r;
}

TEST_F(ProjektTest, NewProjectSavesReopensEqualAndSavesTheSameBytes) {
    BeispielProjekt();
    const auto vorher = Abbild();
    const std::string datei = Pfad("Haus.ovpu");
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), true)) << VorgemerkterFehlerText();
    const std::vector<uint8_t> erste = DateiLesen(datei);
    ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str())) << VorgemerkterFehlerText();
    EXPECT_EQ(VorgemerkteFehlerID(), -1) << "no message is left pending after a sound read";
    EXPECT_FALSE(ProjektBeschaedigt);
    EXPECT_EQ(GebaeudeAnzahl(), 2);
    const auto nachher = Abbild();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (size_t i = 0; i < vorher.size(); ++i) {
        ASSERT_EQ(nachher[i].size(), vorher[i].size());
        for (size_t j = 0; j < vorher[i].size(); ++j) {
            EXPECT_EQ(nachher[i][j].Bezeichnung, vorher[i][j].Bezeichnung);
            EXPECT_EQ(nachher[i][j].ID, vorher[i][j].ID);
            EXPECT_FLOAT_EQ(nachher[i][j].Roh, vorher[i][j].Roh);
            EXPECT_FLOAT_EQ(nachher[i][j].Oben, vorher[i][j].Oben);
        }
    }
    EXPECT_STREQ(GebaeudeNr(1)->derName, "Garage");
    EXPECT_STREQ(GebaeudeNr(1)->dieBeschreibung, "Holz");
    EXPECT_TRUE(GebaeudeNr(0)->Geschoss(0)->istBodenplatte());
    EXPECT_STREQ(GebaeudeNr(0)->Geschoss(2)->dieBeschreibung, "Wohnen unter dem Dach");
    ASSERT_EQ(AlleVarianten().Liste.size(), 1u);
    EXPECT_EQ(GebaeudeNr(1)->meineVariante, AlleVarianten().Aktuelle);
    ASSERT_EQ(AlleVarianten().Aktuelle->SelektierteGBs.size(), 1u);
    EXPECT_EQ(AlleVarianten().Aktuelle->SelektierteGBs[0], GebaeudeNr(1));
    EXPECT_FALSE(AktuellesProjekt()->ProjektBearbeitet());

    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), true));
    EXPECT_EQ(DateiLesen(datei), erste) << "a second save writes the same bytes";
    EXPECT_EQ(DateiLesen(Pfad("Haus.bak")), erste) << "the former file is the backup";
}

TEST_F(ProjektTest, LayoutOfThreeBuildingsIsAsComputed) {
    ASSERT_TRUE(NeuesProjekt());
    ASSERT_NE(NeuesGebaeude(), nullptr);
    ASSERT_NE(NeuesGebaeude(), nullptr);
    const std::string datei = Pfad("Drei.ovpu");
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false));
    const std::vector<uint8_t> d = DateiLesen(datei);
    ASSERT_GE(d.size(), 100u + 174 * 16);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(d.data())), "Orvan - Projekt");
    EXPECT_EQ(FeldL(d.data(), 16), 0x10000);
    EXPECT_EQ(static_cast<size_t>(FeldL(d.data(), 20)), d.size());
    EXPECT_EQ(FeldL(d.data(), 28), 174);
    EXPECT_EQ(FeldL(d.data(), 32), ByteSumme(d.data() + 100, 174 * 16));
    EXPECT_STREQ(reinterpret_cast<const char*>(d.data() + 36), "Orvan  +2025.2.3");
    auto eintrag = [&](int slot) { return ChunkEintragDekodieren(d.data() + 100 + 16 * slot); };
    for (int slot : {14, 18, 23, 29, 32, 33, 36}) {
        const ChunkEintrag e = eintrag(slot);
        EXPECT_TRUE(e.ID == 0 && e.Position == 0 && e.Laenge == 0 && e.Summe == 0) << slot;
    }
    for (int i = 0; i < 3; ++i)
        for (int k : {12, 32, 36, 38, 43}) EXPECT_EQ(eintrag(42 + 44 * i + k).ID, 0u) << i << " " << k;
    EXPECT_EQ(eintrag(1).ID, 0x10000u);
    EXPECT_EQ(eintrag(1).Laenge, 10441);
    EXPECT_EQ(eintrag(42 + 44 * 2 + 9).ID, 0x280000u + 32) << "beams of building 2";
    EXPECT_EQ(eintrag(42 + 44 * 2 + 9).Laenge, 12);
    // The storeys sub-directory of building 1 holds one storey image of 713 + 24 bytes.
    const ChunkEintrag s = eintrag(42 + 44 + 0);
    EXPECT_EQ(s.ID, 0x40000u + 16);
    ASSERT_EQ(s.Laenge, 4 + 16);
    EXPECT_EQ(FeldL(d.data(), static_cast<size_t>(s.Position)), 1);
    const ChunkEintrag g = ChunkEintragDekodieren(d.data() + s.Position + 4);
    EXPECT_EQ(g.ID, 0u);
    EXPECT_EQ(g.Laenge, 713 + 24);
    EXPECT_EQ(FeldL(d.data(), static_cast<size_t>(g.Position)), 713);
    const ChunkEintrag vorgaben = eintrag(8);
    ASSERT_EQ(vorgaben.Laenge, 276);
    EXPECT_EQ(FeldL(d.data(), static_cast<size_t>(vorgaben.Position)), 17);
}

// Arbitrary bytes for every kind not built here: they come back unchanged.
TEST_F(ProjektTest, ChunksOfKindsNotBuiltAreKeptByteForByte) {
    BeispielProjekt();
    const std::string datei = Pfad("Roh.ovpu");
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false));
    ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str()));
    tKVPProjekt* p = AktuellesProjekt();
    uint8_t muster = 1;
    auto bytes = [&](size_t n) {
        std::vector<uint8_t> b(n);
        for (auto& x : b) x = muster += 37;
        return b;
    };
    for (uint32_t id : {0x1E0000u, 0x1D0000u, 0x200000u, 0x870000u, 0x880000u, 0x7F0000u, 0x230000u,
                        0x260000u, 0x270000u, 0xB0000u, 0x2C0000u, 0x300000u, 0x3C0000u, 0x3E0000u, 0x320000u, 0x330000u,
                        0x340000u, 0x370000u, 0x39FFF6u, 0x390001u, 0x3B0000u})
        p->Bewahrt[id] = bytes(33 + id % 50);
    for (int i = 0; i < kVorgabenEintraege; ++i)
        if (kVorgabenIDs[i]) p->Vorgaben[static_cast<size_t>(i)] = bytes(20 + static_cast<size_t>(i));
    for (auto* b : AlleGebaeudeListe()) {
        b->BewahrteBilder.clear();
        for (const tGebaeudeChunk& gc : GebaeudeChunks())
            if (gc.Art != kArtGeschosse && gc.Art != 0x600000) b->BewahrteBilder.emplace_back(gc.Art, bytes(40 + gc.K));
        auto* inhalt = static_cast<tBewahrterGeschossInhalt*>(b->Geschoss(0)->dieMauerliste);
        inhalt->Bytes = bytes(24 + 300);
        FeldLSetzen(inhalt->Bytes.data(), 0, 24);
    }
    const auto projektVorher = p->Bewahrt;
    const auto vorgabenVorher = p->Vorgaben;
    std::vector<std::vector<std::pair<uint32_t, std::vector<uint8_t>>>> bautenVorher;
    std::vector<std::vector<uint8_t>> inhaltVorher;
    for (auto* b : AlleGebaeudeListe()) {
        bautenVorher.push_back(b->BewahrteBilder);
        inhaltVorher.push_back(static_cast<tBewahrterGeschossInhalt*>(b->Geschoss(0)->dieMauerliste)->Bytes);
    }
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false));
    ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str()));
    p = AktuellesProjekt();
    EXPECT_EQ(p->Bewahrt, projektVorher);
    EXPECT_EQ(p->Vorgaben, vorgabenVorher);
    const auto bauten = AlleGebaeudeListe();
    ASSERT_EQ(bauten.size(), bautenVorher.size());
    for (size_t i = 0; i < bauten.size(); ++i) {
        EXPECT_EQ(bauten[i]->BewahrteBilder, bautenVorher[i]) << i;
        EXPECT_EQ(static_cast<tBewahrterGeschossInhalt*>(bauten[i]->Geschoss(0)->dieMauerliste)->Bytes, inhaltVorher[i]);
        EXPECT_TRUE(bauten[i]->HatBewahrteInhalte());
    }
    // Deleting the first building writes the second's kept images under index 0.
    LoescheGebaeude(bauten[0]);
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false));
    ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str()));
    ASSERT_EQ(GebaeudeAnzahl(), 1);
    EXPECT_EQ(GebaeudeNr(0)->BewahrteBilder, bautenVorher[1]);
}

struct tVerderbFall {
    const char* was;
    std::function<void(std::vector<uint8_t>&)> aendern;
    int32_t meldung;
};

uint32_t Slot(const std::vector<uint8_t>& d, int slot, int feld) {
    return static_cast<uint32_t>(FeldL(d.data(), static_cast<size_t>(100 + 16 * slot + feld)));
}

// Rewrites the directory's byte sum and the chunk's byte sum after an edit.
void Summen(std::vector<uint8_t>& d, int slot) {
    const int32_t pos = static_cast<int32_t>(Slot(d, slot, 4)), len = static_cast<int32_t>(Slot(d, slot, 8));
    FeldLSetzen(d.data(), static_cast<size_t>(100 + 16 * slot + 12), ByteSumme(d.data() + pos, len));
    FeldLSetzen(d.data(), 32, ByteSumme(d.data() + 100, FeldL(d.data(), 28) * 16));
}

TEST_F(ProjektTest, DamagedFilesAreRefusedAndTheOpenProjectStays) {
    BeispielProjekt();
    const std::string gut = Pfad("Gut.ovpu");
    ASSERT_TRUE(ProjektSpeichern(gut.c_str(), false));
    const std::vector<uint8_t> d = DateiLesen(gut);
    const int storeys1 = 42 + 44 + 0;
    const tVerderbFall faelle[] = {
        {"foreign identifier", [](auto& b) { std::memcpy(b.data(), "Fremdes Projekt", 15); }, 17409},
        {"identifier differs in padding", [](auto& b) { b[15] = 'x'; }, 17409},
        {"wrong length", [](auto& b) { b.push_back(0); }, 17410},
        {"directory does not fit", [](auto& b) { FeldLSetzen(b.data(), 28, 1000000); }, 17411},
        {"entry outside the file",
         [](auto& b) {
             FeldLSetzen(b.data(), 100 + 16 * 41 + 4, static_cast<int32_t>(b.size()) - 4);
             FeldLSetzen(b.data(), 32, ByteSumme(b.data() + 100, FeldL(b.data(), 28) * 16));
         },
         17411},
        {"state of 10440 bytes",
         [](auto& b) {
             FeldLSetzen(b.data(), 100 + 16 * 1 + 8, 10440);
             Summen(b, 1);
         },
         17411},
        {"storeys sub-directory past its chunk",
         [storeys1](auto& b) {
             FeldLSetzen(b.data(), Slot(b, storeys1, 4), 5);
             Summen(b, storeys1);
         },
         17411},
        {"root offset table past its chunk",
         [](auto& b) {
             FeldLSetzen(b.data(), Slot(b, 41, 4) + 8, 1000);
             Summen(b, 41);
         },
         17411},
    };
    for (const tVerderbFall& f : faelle) {
        std::vector<uint8_t> b = d;
        f.aendern(b);
        const std::string name = Pfad("Kaputt.ovpu");
        DateiSchreiben(name, b);
        tKVPProjekt* vorher = AktuellesProjekt();
        EXPECT_FALSE(ProjektdateiOeffnen(name.c_str())) << f.was;
        EXPECT_EQ(VorgemerkteFehlerID(), f.meldung) << f.was;
        EXPECT_EQ(AktuellesProjekt(), vorher) << f.was;
        EXPECT_EQ(GebaeudeAnzahl(), 2) << f.was;
    }
    // A 15-byte building header refuses the file as well.
    std::vector<uint8_t> b = d;
    const uint32_t wurzel = Slot(b, 41, 4);
    const int32_t erster = FeldL(b.data(), wurzel + 16);
    FeldLSetzen(b.data(), wurzel + 16 + static_cast<uint32_t>(erster), 15);
    Summen(b, 41);
    DateiSchreiben(Pfad("Kopf.ovpu"), b);
    tKVPProjekt* vorher = AktuellesProjekt();
    EXPECT_FALSE(ProjektdateiOeffnen(Pfad("Kopf.ovpu").c_str()));
    EXPECT_EQ(VorgemerkteFehlerID(), 17411);
    EXPECT_EQ(AktuellesProjekt(), vorher);
}

TEST_F(ProjektTest, OlderFileIsCopiedOnceBeforeEditing) {
    ASSERT_TRUE(NeuesProjekt());
    const std::string datei = Pfad("Alt.ovpu");
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false));
    ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str()));
    EXPECT_FALSE(AktuellesProjekt()->KopieVorBearbeitung) << "a file of this program needs no copy";
    std::vector<uint8_t> d = DateiLesen(datei);
    std::memset(d.data() + 36, 0, 64);
    std::memcpy(d.data() + 36, "Orvan  +2019.1.0", 16);
    DateiSchreiben(datei, d);
    ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str()));
    tKVPProjekt* p = AktuellesProjekt();
    EXPECT_TRUE(p->KopieVorBearbeitung);
    EXPECT_EQ(p->Versionstext, "2019.1.");
    std::string kopie;
    EXPECT_TRUE(p->KopieVorBearbeitungAnlegen(datei, &kopie));
    EXPECT_EQ(kopie, Pfad("Alt.2019_1_"));
    EXPECT_EQ(DateiLesen(kopie), d);
    EXPECT_FALSE(p->KopieVorBearbeitung) << "the request is cleared after use";
    EXPECT_FALSE(p->KopieVorBearbeitungAnlegen(datei)) << "and not repeated";
}

TEST_F(ProjektTest, ShortStoreyImageIsSkippedAndReported) {
    ASSERT_TRUE(NeuesProjekt());
    GebaeudeNr(0)->NeuesGeschossOben(4, GeschossartVorgabe(4));
    const std::string datei = Pfad("Kurz.ovpu");
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false));
    std::vector<uint8_t> d = DateiLesen(datei);
    const int slot = 42;
    const uint32_t verz = Slot(d, slot, 4);
    const ChunkEintrag zweites = ChunkEintragDekodieren(d.data() + verz + 4 + 16);
    FeldLSetzen(d.data(), static_cast<size_t>(zweites.Position), 500);
    FeldLSetzen(d.data(), verz + 4 + 16 + 12, ByteSumme(d.data() + zweites.Position, zweites.Laenge));
    Summen(d, slot);
    DateiSchreiben(datei, d);
    std::unique_ptr<tGelesenesProjekt> g = ProjektdateiLesen(datei.c_str());
    ASSERT_TRUE(g) << VorgemerkterFehlerText();
    EXPECT_EQ(g->UebersprungeneGeschosse, 1);
    EXPECT_EQ(g->Gebaeude[0]->Count(), 1);
    EXPECT_TRUE(ProjektBeschaedigt);
    EXPECT_FALSE(LetzteLadeHinweise().empty());
}

TEST_F(ProjektTest, StoreyRepeatingASiblingsLevelIsKeptAndReported) {
    ASSERT_TRUE(NeuesProjekt());
    tovpGebaeude* b = GebaeudeNr(0);
    b->NeuesGeschossOben(4, GeschossartVorgabe(4));
    b->Geschoss(1)->derRohfussboden = b->Geschoss(0)->derRohfussboden;
    ASSERT_TRUE(ProjektSpeichern(Pfad("Doppelt.ovpu").c_str(), false));
    std::unique_ptr<tGelesenesProjekt> g = ProjektdateiLesen(Pfad("Doppelt.ovpu").c_str());
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Gebaeude[0]->Count(), 2);
    EXPECT_EQ(g->DoppelteNiveaus, 1);
}

TEST_F(ProjektTest, SavingWithoutViewWindowFailsAndLeavesTheTarget) {
    ASSERT_TRUE(NeuesProjekt());
    const std::string ziel = Pfad("Ziel.ovpu");
    DateiSchreiben(ziel, {1, 2, 3});
    ProjektFenster().ViewListeSchreiben = projekttest::KeineView;
    EXPECT_FALSE(ProjektSpeichern(ziel.c_str(), true));
    EXPECT_EQ(VorgemerkteFehlerID(), 17536);
    EXPECT_EQ(DateiLesen(ziel), (std::vector<uint8_t>{1, 2, 3}));
    WIN32_FIND_DATAA fd;
    int dateien = 0;
    HANDLE f = FindFirstFileA((Ordner + "*").c_str(), &fd);
    do
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++dateien;
    while (FindNextFileA(f, &fd));
    FindClose(f);
    EXPECT_EQ(dateien, 1) << "no temporary file and no backup are left";
}

// ---- older block files --------------------------------------------------------------------------

void Block(std::vector<uint8_t>& d, size_t pos, uint32_t id, const std::vector<uint8_t>& daten) {
    if (d.size() < pos + 12 + daten.size()) d.resize(pos + 12 + daten.size());
    FeldLSetzen(d.data(), pos, static_cast<int32_t>(id));
    FeldLSetzen(d.data(), pos + 4, static_cast<int32_t>(daten.size()));
    FeldLSetzen(d.data(), pos + 8, ByteSumme(daten.data(), static_cast<int32_t>(daten.size())));
    std::memcpy(d.data() + pos + 12, daten.data(), daten.size());
}

std::vector<uint8_t> Blockdatei(int32_t zustandGroesse) {
    std::vector<uint8_t> d(20, 0);
    std::memcpy(d.data(), "Pelvarix", 8);
    FeldLSetzen(d.data(), 8, static_cast<int32_t>(0x80000000u));
    std::vector<uint8_t> sig(14, 0);
    std::memcpy(sig.data(), "KVProjekt", 10);
    FeldLSetzen(sig.data(), 10, static_cast<int32_t>(0xFFFF0002u));
    Block(d, 20, 0x80000001u, sig);
    std::vector<uint8_t> zustand(static_cast<size_t>(zustandGroesse), 0);
    FeldSSetzen(zustand.data(), 1, 0.4f);
    // The 16-bit font at its place in the 10429-byte form (36 bytes earlier in the earliest).
    const size_t schrift = zustandGroesse == kZustandAltGroesse ? 10117 : 10117 - 36;
    zustand[schrift] = 0xF4;   // height -12
    zustand[schrift + 1] = 0xFF;
    zustand[schrift + 8] = 0x90;   // weight 400
    zustand[schrift + 9] = 0x01;
    std::memcpy(zustand.data() + schrift + 18, "ARIAL", 5);
    std::vector<uint8_t> inhalt(80, 0);
    FeldLSetzen(inhalt.data(), 0, static_cast<int32_t>(0x80000003u));
    FeldLSetzen(inhalt.data(), 4, zustandGroesse);
    FeldLSetzen(inhalt.data(), 12, 138);
    Block(d, 46, 0x80000002u, inhalt);
    Block(d, 138, 0x80000003u, zustand);
    FeldLSetzen(d.data(), 12, static_cast<int32_t>(d.size()));
    return d;
}

TEST_F(ProjektTest, OlderBlockFileConvertsItsState) {
    const std::string datei = Pfad("Alt.kvp");
    DateiSchreiben(datei, Blockdatei(kZustandAeltestGroesse));
    ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str())) << VorgemerkterFehlerText();
    tKVPProjekt* p = AktuellesProjekt();
    EXPECT_TRUE(p->Konvertiert) << "a converted project saves only under a new name";
    EXPECT_FLOAT_EQ(FeldS(p->Zustand, 1), 0.5f);
    const tProjektEinstellungen e = p->Einstellungen();
    EXPECT_FLOAT_EQ(e.Bezugspunkt[0], 0);
    EXPECT_FLOAT_EQ(e.TagFarbe[2], VorgabeEinstellungen().TagFarbe[2]);
    const tSchrift s = p->Schrift();
    EXPECT_EQ(s.Hoehe, -12) << "widened with its sign";
    EXPECT_EQ(s.Gewicht, 400);
    EXPECT_STREQ(s.Name, "ARIAL");
    EXPECT_EQ(GebaeudeAnzahl(), 1);
    EXPECT_EQ(GebaeudeNr(0)->Count(), 1);
}

TEST_F(ProjektTest, TheStateAppliesToThePlanSheetAndTheLightIntensity) {
    ASSERT_TRUE(NeuesProjekt());
    tProjektEinstellungen e = AktuellesProjekt()->Einstellungen();
    float b = 0, h = 0;
    ASSERT_TRUE(Papiergroesse(e.Papierformat, b, h));
    const float f = Massstabsfaktor(e);
    tBereichF blatt;
    HolePlanbereich(blatt);
    EXPECT_FLOAT_EQ(blatt.breite, b * f);
    EXPECT_FLOAT_EQ(blatt.x, -b * f / 2) << "a new project's sheet is centred on the origin";
    EXPECT_FLOAT_EQ(e.Bezugspunkt[0], blatt.x + 0.02f * f);
    EXPECT_FLOAT_EQ(e.Bezugspunkt[1], blatt.y + 0.02f * f);
    EXPECT_FLOAT_EQ(e.Bezugspunkt[2], 0);
    // A free scale and a paper of the record's own size; an intensity out of range.
    e.Massstab = 3;
    e.MassstabFrei = 200;
    e.Papierformat = 11;
    e.Papierbreite = 0.5f;
    e.Papierhoehe = 0.25f;
    AktuellesProjekt()->EinstellungenSetzen(e);
    FeldSSetzen(AktuellesProjekt()->Zustand, 1, 20.0f);
    ZustandAnwenden(*AktuellesProjekt(), false);
    EXPECT_FLOAT_EQ(GlobaleLichtintensitaet(), 10);
    const std::string datei = Pfad("Blatt.ovpu");
    ASSERT_TRUE(ProjektSpeichern(datei.c_str(), false));
    // Opening keeps where the plan is looked at: the sheet is centred on its current centre.
    PlanbereichZentrieren({100, 50});
    FeldSSetzen(AktuellesProjekt()->Zustand, 1, 0.5f);
    ZustandAnwenden(*AktuellesProjekt(), true);
    EXPECT_FLOAT_EQ(GlobaleLichtintensitaet(), 0.5f);
    ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str()));
    HolePlanbereich(blatt);
    EXPECT_FLOAT_EQ(blatt.breite, 100);
    EXPECT_FLOAT_EQ(blatt.hoehe, 50);
    EXPECT_FLOAT_EQ(blatt.x, 50);
    EXPECT_FLOAT_EQ(blatt.y, 25);
    EXPECT_FLOAT_EQ(Planblatt().Massstab, 200);
    EXPECT_FLOAT_EQ(GlobaleLichtintensitaet(), 10) << "the saved state carried the intensity in use";
    ASSERT_TRUE(NeuesProjekt());
}

// An intermediate file: the mark, the state block's length and the state block.
std::vector<uint8_t> Zwischendatei(uint32_t laenge, size_t zustand) {
    std::vector<uint8_t> d(15 + zustand, 0);
    std::memcpy(d.data(), "Orvan", 5);
    FeldLSetzen(d.data(), 11, static_cast<int32_t>(laenge));
    if (zustand > 5) FeldSSetzen(d.data(), 15 + 1, 2.5f);
    return d;
}

TEST_F(ProjektTest, IntermediateFilesGiveTheirStateOrANewProject) {
    const std::string datei = Pfad("Zwischen.ovz");
    DateiSchreiben(datei, Zwischendatei(kZustandGroesse, kZustandGroesse));
    EXPECT_TRUE(ZwischenformatErkennen(datei.c_str()));
    ASSERT_TRUE(ProjektdateiOeffnen(datei.c_str())) << VorgemerkterFehlerText();
    EXPECT_FLOAT_EQ(FeldS(AktuellesProjekt()->Zustand, 1), 2.5f);
    EXPECT_TRUE(AktuellesProjekt()->Konvertiert) << "the other format's file is never overwritten";
    EXPECT_EQ(GebaeudeNr(0)->Count(), 1);
    struct tFall {
        const char* was;
        uint32_t laenge;
        size_t zustand;
        bool erkannt;
        int32_t meldung;
    };
    for (const tFall& f : {tFall{"length not above 4095: not this format", 4095, 4095, false, 17409},
                           tFall{"a length of no state size", 5000, 5000, true, 17411},
                           tFall{"state cut short", kZustandGroesse, 100, true, 17411}}) {
        DateiSchreiben(datei, Zwischendatei(f.laenge, f.zustand));
        EXPECT_EQ(ZwischenformatErkennen(datei.c_str()), f.erkannt) << f.was;
        ASSERT_TRUE(NeuesProjekt());
        NeuesGebaeude();
        EXPECT_FALSE(ProjektdateiOeffnen(datei.c_str())) << f.was;
        EXPECT_EQ(VorgemerkteFehlerID(), f.meldung) << f.was;
        // A file of another kind leaves the open project; an unreadable intermediate file a new one.
        EXPECT_EQ(GebaeudeAnzahl(), f.erkannt ? 1 : 2) << f.was;
    }
}

TEST_F(ProjektTest, OlderBlockFileErrorsCarryTheirArguments) {
    struct Fall {
        const char* was;
        std::function<void(std::vector<uint8_t>&)> aendern;
        int32_t id;
        const char* enthaelt;
    };
    const Fall faelle[] = {
        {"one byte more", [](auto& d) { d.push_back(0); }, 658, "Falsche Dateigröße"},
        {"other kind", [](auto& d) { FeldLSetzen(d.data(), 8, 0x12345); }, 659, "Unbekannte ID 12345"},
        {"other name",
         [](auto& d) {
             std::memcpy(d.data() + 32, "KVXrojekt", 9);
             FeldLSetzen(d.data(), 28, ByteSumme(d.data() + 32, 14));
         },
         665, "'KVXrojekt'"},
        {"version 3",
         [](auto& d) {
             FeldLSetzen(d.data(), 42, static_cast<int32_t>(0xFFFF0003u));
             FeldLSetzen(d.data(), 28, ByteSumme(d.data() + 32, 14));
         },
         666, "ffff0003"},
        {"state size 10400",
         [](auto& d) {
             FeldLSetzen(d.data(), 58 + 4, 10400);
             FeldLSetzen(d.data(), 54, ByteSumme(d.data() + 58, 80));
         },
         705, "28a0"},
    };
    for (const Fall& f : faelle) {
        std::vector<uint8_t> d = Blockdatei(kZustandAltGroesse);
        f.aendern(d);
        const std::string datei = Pfad("Alt.kvp");
        DateiSchreiben(datei, d);
        EXPECT_FALSE(ProjektdateiOeffnen(datei.c_str())) << f.was;
        EXPECT_EQ(VorgemerkteFehlerID(), f.id) << f.was;
        EXPECT_NE(VorgemerkterFehlerText().find(f.enthaelt), std::string::npos) << f.was << ": " << VorgemerkterFehlerText();
        EXPECT_NE(VorgemerkterFehlerText().find(datei), std::string::npos) << f.was;
    }
}

// ---- small records ------------------------------------------------------------------------------------

TEST_F(ProjektTest, IdentifierTableAndVersionNumbers) {
    std::vector<tKennungsObjekt> liste;
    const uint8_t tabelle[] = {1, 0, 'A', 0, 0, 0, 0, 1, 0, 'B', 0, 0, 0, 0, 0, 0};
    ASSERT_TRUE(KennungenDekodieren(tabelle, sizeof tabelle, liste));
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[1].Typ, 3) << "a later standard entry counts as a plain one";
    const uint8_t ohne[] = {2, 0, 'A', 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(KennungenDekodieren(ohne, sizeof ohne, liste));
    EXPECT_GE(Kennungen().size(), 2u) << "the program's resource table is loaded";
    EXPECT_DOUBLE_EQ(VersionsnummerAusText("Orvan  +2025.2.3"), 2025.2);
    EXPECT_DOUBLE_EQ(VersionsnummerAusText("Veldo Orvan + 2019.1.0"), 2019.1);
    EXPECT_EQ(VersionsnummerAusText("kurz"), 0);
}

TEST_F(ProjektTest, SettingsRecordUnitsAndPaper) {
    tProjektEinstellungen e;
    e.Reserve1 = -2;
    e.MassstabFrei = 300;
    uint8_t roh[kEinstellungenGroesse];
    EinstellungenKodieren(e, roh);
    EXPECT_EQ(roh[37] | roh[38] << 8, 300);
    EXPECT_FLOAT_EQ(FeldS(roh, 43), 3.0f);
    tProjektEinstellungen z;
    EinstellungenDekodieren(roh, z);
    EXPECT_EQ(z.Reserve1, -2);
    float b = 0, h = 0;
    ASSERT_TRUE(Papiergroesse(3, b, h));
    EXPECT_FLOAT_EQ(b, 0.420f);
    EXPECT_FLOAT_EQ(h, 0.297f);
    EXPECT_FALSE(Papiergroesse(11, b, h));
    const float faktoren[] = {1000, 100, 1, 1 / 0.0254f, 1 / 0.914f, 1 / 0.3048f};
    for (uint8_t i = 0; i < 6; ++i) {
        LaengeneinheitSetzen(i);
        EXPECT_EQ(Laengeneinheit(), i);
        EXPECT_NEAR(LaengeneinheitFaktor(), faktoren[i], faktoren[i] * 1e-6) << int(i);
    }
    LaengeneinheitSetzen(2);
    FangenUmschalten();
    EXPECT_FALSE(FangenAktiv());
    WinkelrasterEingabeBeginnen();
    EXPECT_TRUE(FangenAktiv()) << "the start of an input clears the temporary switch";
    FangradiusSetzen(0.5f, 4);
    EXPECT_TRUE(ImFangradius({0, 0}, {1.9f, 0}));
    EXPECT_FALSE(ImFangradius({0, 0}, {2.0f, 0}));
    OrthoUmschalten();
    EXPECT_TRUE(OrthoModus());
    OrthoUmschalten();
    EXPECT_FLOAT_EQ(WinkelrasterSchritt, 0.2617994f);
}

TEST_F(ProjektTest, ReplacedOpeningsAreReportedOnceAfterTheDamage) {
    struct Fall {
        int ersetzt;
        bool leise, beschaedigt;
        std::vector<int> texte;
    } faelle[] = {{0, false, true, {17544}},
                  {1, false, false, {17545}},
                  {3, false, true, {17544, 17546}},
                  {2, true, false, {}}};
    for (const Fall& f : faelle) {
        MeldungenZuruecksetzen(f.leise);
        for (int i = 0; i < f.ersetzt; ++i) ErsetztesFensterZaehlen();
        ProjektBeschaedigt = f.beschaedigt;
        projekttest::Meldungslog().clear();
        FehlerMelden(false);
        ASSERT_EQ(projekttest::Meldungslog().size(), f.texte.size()) << f.ersetzt;
        for (size_t i = 0; i < f.texte.size(); ++i) EXPECT_EQ(projekttest::Meldungslog()[i], ResText(f.texte[i]));
        EXPECT_EQ(ErsetzteFenster(), 0) << "the count starts again";
    }
}

}  // namespace projektdateitest
