// Materials: shared records, replacements, their undo, and the project blocks saved by id.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "ElementTestelement.h"
#include "Material.h"

namespace {
matTyp Mat(float farbe, uint32_t flags = 0) {
    matTyp m{};
    m.diffuse[0] = farbe;
    m.specular[2] = 0.5f;
    m.Bits = flags;
    return m;
}

std::vector<uint8_t> Bytes(const tPuffer& p) {
    auto* b = static_cast<const uint8_t*>(p.Zeiger);
    return std::vector<uint8_t>(b, b + p.Groesse);
}

struct Materialien : ::testing::Test {
    tElementUmgebung u;
    void TearDown() override {
        MaterialLadenBeenden();
        UndoschritteFreigeben();
        u.Sammlung.FreeAll();
        EXPECT_TRUE(!Materialmanager() || Materialmanager()->Count == 0) << "shared materials leaked";
    }
    // Drops material m at index i on the element (the element's own material there is 'eigen').
    static bool Ersetzen(tTestElement* e, int32_t i, const matTyp& m, const matTyp& eigen = Mat(9)) {
        matTyp neu = m;
        bool geaendert = false;
        tPickInformation pick;
        return e->MaterialPerDragNDropErsetzt(nullptr, i, eigen, geaendert, &pick, neu);
    }
    static tMaterialListeImpl* Liste(tTestElement* e) { return dynamic_cast<tMaterialListeImpl*>(e->dieMaterialliste); }
};
}  // namespace

TEST_F(Materialien, EqualMaterialsAreSharedAndFreedWithTheirLastUser) {
    tTestElement* a = u.Neu(0, 0);
    tTestElement* b = u.Neu(1, 0);
    EXPECT_TRUE(Ersetzen(a, 0, Mat(1)));   // creates the list first
    EXPECT_TRUE(Ersetzen(b, 3, Mat(1)));
    tkvMatObjekt* geteilt = Liste(a)->diePtr->Eintrag(0)->derErsatz->daskvMatObjekt;
    EXPECT_EQ(geteilt, Liste(b)->diePtr->Eintrag(0)->derErsatz->daskvMatObjekt);
    EXPECT_EQ(geteilt->Benutzungen, 4) << "two replacements and the new material of their two undo steps";
    UndoschritteFreigeben();
    EXPECT_EQ(geteilt->Benutzungen, 2);
}

TEST_F(Materialien, ReplacingTwiceKeepsTheFirstOriginalAndTheEmptyMaterialRestores) {
    tTestElement* e = u.Neu(0, 0);
    Ersetzen(e, 2, Mat(1), Mat(7));
    Ersetzen(e, 2, Mat(2), Mat(1));
    tMaterialAustausch* a = Liste(e)->diePtr->FuerIndex(2);
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->dasOriginal->daskvMaterial()->diffuse[0], 7);
    EXPECT_FLOAT_EQ(a->derErsatz->daskvMaterial()->diffuse[0], 2);
    EXPECT_FALSE(Ersetzen(e, 4, matTyp{})) << "the empty material on an index without replacement";
    EXPECT_TRUE(Ersetzen(e, 2, matTyp{}));
    EXPECT_EQ(Liste(e)->diePtr->Count, 0);
}

TEST_F(Materialien, ReplacementIsAnUndoStep) {
    tTestElement* e = u.Neu(0, 0);
    Ersetzen(e, 1, Mat(3), Mat(8));
    UndoAusfuehren(1);
    matTyp r{};
    ASSERT_TRUE(Liste(e)->ErsatzFuerIndex(1, r));
    EXPECT_FLOAT_EQ(r.diffuse[0], 8) << "the undo puts the old material back";
    RedoAusfuehren(1);
    Liste(e)->ErsatzFuerIndex(1, r);
    EXPECT_FLOAT_EQ(r.diffuse[0], 3);
}

namespace {
// Builds a small model (two elements with lists, one shared material) and saves its blocks.
void ModellSpeichern(tElementUmgebung& u, tPuffer& mat, tPuffer& listen, std::vector<int32_t>& ids) {
    std::vector<tTestElement*> e;
    for (int32_t i = 0; i < 3; ++i) e.push_back(u.Neu(static_cast<float>(i), 0));
    for (tTestElement* x : e) x->dieMaterialliste = tMaterialListe::NeueListe(x);
    auto ersetzen = [](tTestElement* x, int32_t i, const matTyp& m, const matTyp& eigen) {
        matTyp neu = m;
        bool g;
        static_cast<tMaterialListeImpl*>(x->dieMaterialliste)->PerDragNDropErsetztIntern(i, eigen, g, nullptr, neu);
    };
    ersetzen(e[0], 4, Mat(1), Mat(5));
    ersetzen(e[0], 1, Mat(2), Mat(6));
    ersetzen(e[2], 4, Mat(1), Mat(5));
    MaterialSpeichernVorbereiten();
    ids.clear();
    for (tTestElement* x : e) ids.push_back(MatListenID(x->dieMaterialliste));
    ASSERT_TRUE(MaterialSpeicherBesorgen(mat, listen));
    MaterialSammlerFreigeben();
}
}  // namespace

TEST_F(Materialien, ListsSaveAndLoadByIdAndEqualModelsGiveEqualBytes) {
    tPuffer mat1, listen1, mat2, listen2;
    std::vector<int32_t> ids1, ids2;
    {
        tElementUmgebung erste;
        ModellSpeichern(erste, mat1, listen1, ids1);
    }
    // Different addresses this time: allocate some noise first.
    std::vector<std::unique_ptr<char[]>> rauschen;
    for (int i = 0; i < 50; ++i) rauschen.emplace_back(new char[64 + i * 8]);
    {
        tElementUmgebung zweite;
        ModellSpeichern(zweite, mat2, listen2, ids2);
    }
    EXPECT_EQ(ids1, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Bytes(mat1), Bytes(mat2));
    EXPECT_EQ(Bytes(listen1), Bytes(listen2));
    EXPECT_EQ(mat1.Groesse, 16 + 52 * 4);

    ASSERT_TRUE(MaterialLadenVorbereiten(mat1, listen1));
    EXPECT_EQ(listen1.Zeiger, nullptr) << "the loader takes the list block over";
    tTestElement* e = u.Neu(0, 0);
    e->dieMaterialliste = MatListeAusID(1, e);
    ASSERT_NE(Liste(e), nullptr);
    matTyp r{};
    ASSERT_TRUE(Liste(e)->ErsatzFuerIndex(4, r));
    EXPECT_FLOAT_EQ(r.diffuse[0], 1);
    EXPECT_FLOAT_EQ(Liste(e)->diePtr->FuerIndex(1)->dasOriginal->daskvMaterial()->diffuse[0], 6);
    EXPECT_EQ(MatListeAusID(4, e), nullptr);
    EXPECT_EQ(MatListeAusID(0, e), nullptr);
    MaterialLadenBeenden();
    PufferFreigeben(mat1);
    PufferFreigeben(mat2);
    PufferFreigeben(listen2);
}

namespace {
// Little-endian bytes of 32-bit words, as the material block stores them.
std::vector<uint8_t> Woerter(std::initializer_list<uint32_t> w) {
    std::vector<uint8_t> b;
    for (uint32_t x : w)
        for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(x >> (8 * k)));
    return b;
}
}  // namespace

// The stored bytes of a known pair of materials: every field is distinct, the derived terms
// (bytes 44..55) are set but not written, and a load gives the same records back with them zero.
TEST_F(Materialien, MaterialBlockBytesArePinned) {
    matTyp ersatz{};
    const float diffuse[3] = {1, 2, 3}, specular[3] = {4, 5, 6};
    std::memcpy(ersatz.diffuse, diffuse, sizeof diffuse);
    std::memcpy(ersatz.specular, specular, sizeof specular);
    ersatz.alpha = 0.5f;
    ersatz.ka = 0.25f;
    ersatz.kd = 0.75f;
    ersatz.ks = -1;
    ersatz.Oe = 8;
    ersatz.e1 = ersatz.e2 = ersatz.e3 = 9;
    ersatz.texIndex = -1;
    ersatz.Bits = 0x80000001u;
    matTyp original = Mat(7, 2);
    original.texIndex = 3;

    tPuffer mat, listen;
    {
        tElementUmgebung m;
        tTestElement* e = m.Neu(0, 0);
        e->dieMaterialliste = tMaterialListe::NeueListe(e);
        matTyp neu = ersatz;
        bool g;
        ASSERT_TRUE(Liste(e)->PerDragNDropErsetztIntern(2, original, g, nullptr, neu));
        MaterialSpeichernVorbereiten();
        ASSERT_EQ(MatListenID(e->dieMaterialliste), 1);
        ASSERT_TRUE(MaterialSpeicherBesorgen(mat, listen));
        MaterialSammlerFreigeben();
    }
    const std::vector<uint8_t> erwartet = Woerter({
        16, 16 + 2 * 52, 2, 52,
        // the replacement: diffuse, specular, alpha, ka, kd, ks, Oe, texture slot, flags
        0x3F800000, 0x40000000, 0x40400000, 0x40800000, 0x40A00000, 0x40C00000,
        0x3F000000, 0x3E800000, 0x3F400000, 0xBF800000, 0x41000000, 0xFFFFFFFF, 0x80000001,
        // the original
        0x40E00000, 0, 0, 0, 0, 0x3F000000, 0, 0, 0, 0, 0, 3, 2});
    EXPECT_EQ(Bytes(mat), erwartet);

    ASSERT_TRUE(MaterialLadenVorbereiten(mat, listen));
    tTestElement* e = u.Neu(0, 0);
    e->dieMaterialliste = MatListeAusID(1, e);
    ASSERT_NE(Liste(e), nullptr);
    matTyp r{};
    ASSERT_TRUE(Liste(e)->ErsatzFuerIndex(2, r));
    matTyp gelesen = ersatz;
    gelesen.e1 = gelesen.e2 = gelesen.e3 = 0;
    EXPECT_EQ(std::memcmp(&r, &gelesen, sizeof r), 0) << "all saved fields come back, the derived terms zero";
    const matTyp* o = Liste(e)->diePtr->FuerIndex(2)->dasOriginal->daskvMaterial();
    EXPECT_EQ(std::memcmp(o, &original, sizeof original), 0);
    MaterialLadenBeenden();
    PufferFreigeben(mat);
}

TEST_F(Materialien, DamagedBlocksAreRefusedWhole) {
    tPuffer mat, listen;
    std::vector<int32_t> ids;
    {
        tElementUmgebung m;
        ModellSpeichern(m, mat, listen, ids);
    }
    // Every cut-short material block fails; so does every list block cut inside its lists' sizes.
    for (int32_t n = 0; n < mat.Groesse; n += 4) {
        tPuffer kurz{mat.Zeiger, n}, l;
        PufferAnlegen(l, 1, listen.Groesse);
        std::memcpy(l.Zeiger, listen.Zeiger, static_cast<size_t>(listen.Groesse));
        EXPECT_FALSE(MaterialLadenVorbereiten(kurz, l)) << n;
        PufferFreigeben(l);
    }
    for (int32_t n = 0; n < listen.Groesse; n += 4) {
        tPuffer l;
        PufferAnlegen(l, 1, n > 0 ? n : 1);
        std::memcpy(l.Zeiger, listen.Zeiger, static_cast<size_t>(n));
        l.Groesse = n;
        EXPECT_FALSE(MaterialLadenVorbereiten(mat, l)) << n;
        tPuffer frei{l.Zeiger, 1};
        PufferFreigeben(frei);
    }
    // A list with entry size 8 loads without originals; below 8 gives no list.
    auto* b = static_cast<int32_t*>(listen.Zeiger);
    for (int32_t eintrag : {8, 4}) {
        tPuffer l;
        PufferAnlegen(l, 1, listen.Groesse);
        std::memcpy(l.Zeiger, b, static_cast<size_t>(listen.Groesse));
        static_cast<int32_t*>(l.Zeiger)[3 + 4] = eintrag;   // entry size of the first list
        ASSERT_TRUE(MaterialLadenVorbereiten(mat, l));
        tTestElement* e = u.Neu(0, 0);
        tMaterialListe* liste = MatListeAusID(1, e);
        if (eintrag == 4) {
            EXPECT_EQ(liste, nullptr);
        } else {
            ASSERT_NE(liste, nullptr);
            auto* impl = static_cast<tMaterialListeImpl*>(liste);
            ASSERT_GT(impl->diePtr->Count, 0);
            EXPECT_EQ(impl->diePtr->Eintrag(0)->dasOriginal, nullptr);
        }
        e->dieMaterialliste = liste;
        MaterialLadenBeenden();
    }
    PufferFreigeben(mat);
    PufferFreigeben(listen);
}

TEST_F(Materialien, MaterialIndexChangeIsAnUndoStep) {
    struct tMitIndex : tTestElement {
        using tTestElement::tTestElement;
        int32_t MatIdxTyp() override { return 1; }
    };
    auto* e = new tMitIndex(&u.Geschoss, &u.Sammlung, 0, 0);
    u.Sammlung.Insert(static_cast<TBPObject*>(static_cast<tTestElement*>(e)));
    EXPECT_TRUE(e->SetzeMaterialIndex(5, true));
    EXPECT_FALSE(e->SetzeMaterialIndex(5, true));
    UndoAusfuehren(1);
    EXPECT_EQ(e->Materialindex, 0);
    RedoAusfuehren(1);
    EXPECT_EQ(e->Materialindex, 5);
}

namespace {
class tTestVariabel : public tVariableMaterialListe {
public:
    using tVariableMaterialListe::tVariableMaterialListe;
    int32_t TypID() override { return 2; }
    bool GetMaterials(tMaterialTabelle& t) override {
        t.Anzahl = 3;
        if (!t.Materialien) return true;
        for (int32_t i = 0; i < 3; ++i) {
            t.Materialien[i] = Mat(static_cast<float>(i));
            t.Materialien[i].texIndex = 100 + i;
            t.Materialien[i].Bits = i == 1 ? 1u : 0u;
            t.Flags[i] = i == 1 ? 0 : 1;   // entry 1 is not in use
        }
        return true;
    }
    bool OrbiGetMaterials(tMaterialTabelle&) override { return false; }
    bool SetMaterials(const tMaterialTabelle* t) override {
        Gesetzt.push_back(t != nullptr);
        return true;
    }
    std::vector<bool> Gesetzt;
protected:
    tMaterialListeImpl* LeereKopie() override { return new tTestVariabel(derBesitzer, diePtr->Count); }
};
}  // namespace

TEST_F(Materialien, VariableListsApplyReplacementsToTheLibraryTable) {
    tTestElement* e = u.Neu(0, 0);
    auto* l = new tTestVariabel(e, 20);
    e->dieMaterialliste = l;
    // The pick counts only the materials in use: pick index 1 is table entry 2.
    bool g;
    matTyp neu = Mat(5, 0);
    tPickInformation pick;
    ASSERT_TRUE(l->MatListPtrSetzen());
    ASSERT_TRUE(l->PerDragNDropErsetzt(1, Mat(2), g, &pick, neu));
    ASSERT_NE(l->diePtr->FuerIndex(2), nullptr);
    neu = Mat(6, 0);
    int32_t eins = 1;
    l->diePtr->Insert(static_cast<TBPObject*>([&] {
        auto* a = new tMaterialAustausch();
        a->Materialindex = eins;
        a->derErsatz = tMaterial::BesorgeMaterial(neu);
        return a;
    }()));
    ASSERT_TRUE(l->MatListPtrSetzen());
    EXPECT_FLOAT_EQ(l->Tabelle.Materialien[2].diffuse[0], 5);
    EXPECT_EQ(l->Tabelle.Materialien[2].texIndex, 102) << "the table keeps its word";
    EXPECT_FLOAT_EQ(l->Tabelle.Materialien[1].diffuse[0], 6);
    EXPECT_EQ(l->Tabelle.Materialien[1].Bits & 1u, 1u) << "and bit 0 of its flags";
    EXPECT_FALSE(l->AnMatListAnpassen(false));
    EXPECT_EQ(l->Tabelle.Anzahl, 0);
    EXPECT_EQ(l->Gesetzt, (std::vector<bool>{true, true, false}));

    int32_t zuGross = 5;
    ASSERT_TRUE(l->MatListPtrSetzen());
    EXPECT_FALSE(l->MatIndKorrigieren(zuGross, nullptr));
    struct tDach : tNurZuordnung {
        using tNurZuordnung::tNurZuordnung;
        int32_t TypID() override { return 3; }
        bool GetMaterials(tMaterialTabelle&) override { return false; }
        bool OrbiGetMaterials(tMaterialTabelle&) override { return false; }
        bool SetMaterials(const tMaterialTabelle*) override { return false; }
        tMaterialListeImpl* LeereKopie() override { return nullptr; }
    };
    {
        tDach dach(e, l);
        EXPECT_EQ(dach.diePtr, l->diePtr);
    }
    EXPECT_EQ(l->diePtr->Count, 2) << "the other list keeps its replacements";
    EXPECT_THROW(tDach(e, nullptr), tStillerAbbruch);
}
