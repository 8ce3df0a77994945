// Material lists of stairs, roofs, windows and dormers: the element library fills the stair and
// window tables, the saved list block is pinned byte for byte for the types 1, 2, 3, 4 and
// 6, each type reads back as its class, and a list of unknown type is refused with a message.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Bibliothekslisten.h"
#include "ElementTestelement.h"
#include "Meldungen.h"

namespace bibliothekslisten_test {

matTyp Mat(float farbe) {
    matTyp m{};
    m.diffuse[0] = farbe;
    return m;
}

std::vector<uint8_t> Woerter(std::initializer_list<int32_t> w) {
    std::vector<uint8_t> b;
    for (int32_t x : w)
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(x) >> (8 * k)));
    return b;
}

struct Bibliothekslisten : ::testing::Test {
    tElementUmgebung u;
    void SetUp() override { BibliothekslistenRegistrieren(); }
    void TearDown() override {
        MaterialLadenBeenden();
        u.Sammlung.FreeAll();
    }
};

TEST_F(Bibliothekslisten, LibraryTablesFillStairAndWindowLists) {
    ASSERT_TRUE(OvAusbMaterialtabellenDa());
    tTestElement* e = u.Neu(0, 0);
    std::unique_ptr<tMaterialListe> treppe(NeueTreppenListe(e));
    std::unique_ptr<tMaterialListe> fenster(NeueFensterListe(e));
    ASSERT_NE(treppe, nullptr);
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(treppe->MatListPtrSetzen());
    EXPECT_TRUE(treppe->OrbiMatListPtrSetzen());
    EXPECT_TRUE(fenster->MatListPtrSetzen());
    EXPECT_EQ(static_cast<tVariableMaterialListe*>(treppe.get())->Tabelle.Anzahl, 7);
    EXPECT_EQ(static_cast<tVariableMaterialListe*>(fenster.get())->Tabelle.Anzahl, 15);
    for (auto* l : {treppe.get(), fenster.get()}) l->AnMatListAnpassen(false);  // registrations cleared
    EXPECT_EQ(NeueDachListe(e, nullptr), nullptr);
    std::unique_ptr<tMaterialListe> dach(NeueDachListe(e, treppe.get()));
    ASSERT_NE(dach, nullptr);
    EXPECT_EQ(static_cast<tMaterialListeImpl*>(dach.get())->diePtr,
              static_cast<tMaterialListeImpl*>(treppe.get())->diePtr);   // the roof uses the other's
}

TEST_F(Bibliothekslisten, ListBlockOfEveryTypeByteForByteAndBack) {
    const int32_t typen[5] = {1, 2, 3, 4, 6};
    std::vector<tTestElement*> e;
    for (int32_t i = 0; i < 5; ++i) e.push_back(u.Neu(static_cast<float>(i), 0));
    e[0]->dieMaterialliste = tMaterialListe::NeueListe(e[0]);
    e[1]->dieMaterialliste = NeueTreppenListe(e[1]);
    e[2]->dieMaterialliste = tDachMaterialListe::MitEigenerSammlung(e[2], 4);
    e[3]->dieMaterialliste = NeueFensterListe(e[3]);
    e[4]->dieMaterialliste = NeueGaubenListe(e[4]);
    for (int32_t i = 0; i < 5; ++i) {
        matTyp neu = Mat(1.0f + i);
        bool g = false;
        ASSERT_TRUE(static_cast<tMaterialListeImpl*>(e[i]->dieMaterialliste)
                        ->PerDragNDropErsetztIntern(i, Mat(9), g, nullptr, neu));
    }
    MaterialSpeichernVorbereiten();
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(MatListenID(e[i]->dieMaterialliste), i + 1);
    tPuffer mat, listen;
    ASSERT_TRUE(MaterialSpeicherBesorgen(mat, listen));
    MaterialSammlerFreigeben();
    // Each list: header 20, size 32, type, one replacement of 12 bytes; material ids in the
    // order of registration (replacement, then original). The originals are one shared material
    // (id 2, met with the first list).
    std::vector<uint8_t> erwartet = Woerter({12, 12 + 5 * 32, 5});
    for (int32_t i = 0; i < 5; ++i) {
        const std::vector<uint8_t> l = Woerter({20, 32, typen[i], 1, 12, i, i == 0 ? 1 : i + 2, 2});
        erwartet.insert(erwartet.end(), l.begin(), l.end());
    }
    ASSERT_EQ(listen.Groesse, static_cast<int32_t>(erwartet.size()));
    EXPECT_EQ(std::memcmp(listen.Zeiger, erwartet.data(), erwartet.size()), 0);

    ASSERT_TRUE(MaterialLadenVorbereiten(mat, listen));
    tTestElement* z = u.Neu(9, 9);
    std::vector<std::unique_ptr<tMaterialListe>> gelesen;
    for (int32_t i = 0; i < 5; ++i) gelesen.emplace_back(MatListeAusID(i + 1, z));
    EXPECT_NE(dynamic_cast<tEinfacheMaterialListe*>(gelesen[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<tTreppenMaterialListe*>(gelesen[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<tDachMaterialListe*>(gelesen[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<tFensterMaterialListe*>(gelesen[3].get()), nullptr);
    EXPECT_NE(dynamic_cast<tGaubenMaterialListe*>(gelesen[4].get()), nullptr);
    for (int32_t i = 0; i < 5; ++i) {
        matTyp r{};
        ASSERT_TRUE(static_cast<tMaterialListeImpl*>(gelesen[i].get())->ErsatzFuerIndex(i, r)) << i;
        EXPECT_FLOAT_EQ(r.diffuse[0], 1.0f + i);
    }
    gelesen.clear();
    MaterialLadenBeenden();
    PufferFreigeben(mat);
}

TEST_F(Bibliothekslisten, UnknownTypeIsRefusedWithAMessage) {
    tTestElement* e = u.Neu(0, 0);
    e->dieMaterialliste = tMaterialListe::NeueListe(e);
    matTyp neu = Mat(3);
    bool g = false;
    static_cast<tMaterialListeImpl*>(e->dieMaterialliste)->PerDragNDropErsetztIntern(0, Mat(9), g, nullptr, neu);
    MaterialSpeichernVorbereiten();
    MatListenID(e->dieMaterialliste);
    tPuffer mat, listen;
    ASSERT_TRUE(MaterialSpeicherBesorgen(mat, listen));
    MaterialSammlerFreigeben();
    const int32_t fremd = 5;
    std::memcpy(static_cast<uint8_t*>(listen.Zeiger) + 12 + 8, &fremd, 4);
    ASSERT_TRUE(MaterialLadenVorbereiten(mat, listen));
    struct Zaehler {
        int32_t n = 0;
        static int32_t R(void* l, const char*, tArgumentliste) {
            ++static_cast<Zaehler*>(l)->n;
            return 0;
        }
    } zaehler;
    tMeldungsumleitung vorher;
    MeldungenUnterdruecken();
    MeldungsumleitungSetzen(vorher, &Zaehler::R, &zaehler);
    EXPECT_EQ(MatListeAusID(1, e), nullptr);
    tMeldungsumleitung egal;
    MeldungsumleitungSetzen(egal, vorher.rueckruf, vorher.logger);
    MeldungenZulassen();
    EXPECT_EQ(zaehler.n, 1);
    MaterialLadenBeenden();
    PufferFreigeben(mat);
}

// A stair corrects picks of sub-objects other than its current 3D object itself; a pick of
// that object counts the used materials of the table.
struct tTesttreppe : tTestElement, tTreppenObjektAuskunft {
    using tTestElement::tTestElement;
    int objekt = 0;
    void* Aktuelles3DObjekt() override { return &objekt; }
    bool PickIndexKorrigieren(int32_t& index, const tPickInformation&) override {
        index += 100;
        return true;
    }
};

TEST_F(Bibliothekslisten, StairPicksCorrectedByTheStairsObject) {
    tTesttreppe treppe(&u.Geschoss, nullptr, 0, 0);
    tTreppenMaterialListe liste(&treppe, 4);
    int32_t flags[3] = {0, 1, 1};
    matTyp mats[3] = {};
    liste.Tabelle = {3, mats, flags};
    int32_t index = 1;
    tPickInformation anderes{0, nullptr};
    EXPECT_TRUE(liste.MatIndKorrigieren(index, &anderes));
    EXPECT_EQ(index, 101);
    index = 1;
    tPickInformation eigenes{0, &treppe.objekt};
    EXPECT_TRUE(liste.MatIndKorrigieren(index, &eigenes));
    EXPECT_EQ(index, 2);   // the second material in use is the table's third
    liste.Tabelle = {};
}

}  // namespace bibliothekslisten_test
