// The door manager: door types numbered over built-in frames and extension folders, frames of
// a type, stored frame references resolved in the right folder, and the answers without one.
#include <gtest/gtest.h>

#include <cstring>

#include "Speicherabbild.h"
#include "Testkatalog.h"
#include "Tuerenerweiterer.h"
#include "Tuerenverwalter.h"
#include "Vorlagengenerator.h"

namespace tuerenverwalter_test {

// An extension that registers one folder (with or without an identifier) while it connects.
class tTesterweiterer : public tTuerenErweiterer {
public:
    tTesterweiterer(const char* wurzel, int32_t klasse, bool mitKennung) : wurzel_(wurzel), klasse_(klasse) {
        for (int i = 0; i < 16; ++i) kennung_[i] = mitKennung ? static_cast<uint8_t>(i + 1) : 0;
    }
    bool Connect(tTuerOrdnerRegistrierung registrierung, void* daten) override {
        void* m = nullptr;
        int32_t n = 0;
        return registrierung(daten, this, kennung_, wurzel_, nullptr, "Zusatztueren", klasse_, nullptr, &m, &n) != 0;
    }

private:
    const char* wurzel_;
    int32_t klasse_;
    uint8_t kennung_[16];
};

void Zargen(tovSimplerTuerenverwalter& v, std::initializer_list<const char*> namen) {
    EXPECT_TRUE(KatalogobjektAufnehmen(Testblatt(), v.dieTuerZargen, v.dieTuerBlaetter));
    for (const char* n : namen) EXPECT_TRUE(KatalogobjektAufnehmen(Testzarge(n), v.dieTuerZargen, v.dieTuerBlaetter));
    v.Ordnen();
}

// Built-in frames "B.ovo" and "a.ovo" (sort class 1) and a folder of sort class 0 with four frames.
struct Verwalter : ::testing::Test {
    std::unique_ptr<tovTuerenverwalter> v;
    tExtTuerenverwalter* ext = nullptr;
    void SetUp() override {
        v = std::make_unique<tovTuerenverwalter>("", std::vector<tTuerenErweiterer*>{new tTesterweiterer("C:\\Tueren\\Zusatz", 0, true)});
        ASSERT_NE(v->dieExternen, nullptr);
        ext = v->dieExternen->Verwalter(0);
        Zargen(*v, {"B.ovo", "a.ovo"});
        Zargen(*ext, {"z0.ovo", "z1.ovo", "z2.ovo", "a.ovo"});
        ext->ExtSpeicherVerteilen();
        v->TypenAufbauen();
    }
    // The stored reference of a frame, as a door writes it.
    static std::vector<uint8_t> Verweis(const tZargenInfo& z) {
        const int32_t blaetter[2] = {0, -1};
        std::vector<uint8_t> b(static_cast<size_t>(z.nByteFuerNamenUndSo(blaetter, 0)));
        tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
        EXPECT_TRUE(z.OrvaninSpeicherSchreiben(c, blaetter, 0));
        return b;
    }
};

TEST_F(Verwalter, TypenNachSortierklasseUndName) {
    // Types count the frames and the folder, not the frames inside the folder.
    EXPECT_EQ(v->EsGibtNTueren(), 3);
    EXPECT_EQ(v->dieZargenUndDirs.Eintrag(0)->derName, "Zusatz");
    EXPECT_EQ(v->dieZargenUndDirs.Eintrag(1)->derName, "a.ovo");
    EXPECT_EQ(v->dieZargenUndDirs.Eintrag(2)->derName, "B.ovo");
    EXPECT_EQ(v->ZargeFuer(2)->derDateiname, "B.ovo");
    EXPECT_EQ(v->ZargeFuer(2)->derTyp, 2);
    // Frame 3 of the folder at index 0 (its frames sorted by name): high word 3, low word 0.
    tZargenInfo* z3 = ext->dieTuerZargen.Zarge(3);
    EXPECT_EQ(z3->derDateiname, "z2.ovo");
    EXPECT_EQ(z3->derTyp, 196608);
    EXPECT_EQ(v->ZargeFuer(196608), z3);
    EXPECT_TRUE(v->TuerenTypOK(196608));
    struct Fall {
        int32_t typ;
        bool ok, zarge;
    };
    // A built-in frame has no sub-types: a high word makes its type invalid, though the entry
    // still names the frame.
    const Fall faelle[] = {{0, true, true},           {1, true, true},           {2, true, true},
                           {3, false, false},         {0x8000 | 1, false, false}, {(4 << 16) | 0, false, false},
                           {(1 << 16) | 1, false, true}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(v->TuerenTypOK(f.typ), f.ok) << f.typ;
        EXPECT_EQ(v->ZargeFuer(f.typ) != nullptr, f.zarge) << f.typ;
    }
    EXPECT_TRUE(v->TypHatSubIDS(0));
    EXPECT_FALSE(v->TypHatSubIDS(1));
    EXPECT_FALSE(v->MitDlg(0));   // no dialog of its own: the standard one
    EXPECT_TRUE(v->CookieOK(ext));
    EXPECT_FALSE(v->CookieOK(v.get()));
    EXPECT_EQ(ext->ZargenIDAusDateiname("D:\\irgendwo\\Z2.OVO"), 3);
    EXPECT_EQ(ext->ZargenIDAusDateiname("fehlt.ovo"), -1);
    EXPECT_EQ(v->ZargeAusNamen("a"), v->ZargeFuer(1));   // the name with a catalogue extension
}

TEST_F(Verwalter, VerweiseFindenIhrenOrdner) {
    int32_t blaetter[2] = {-5, -5};
    // The folder's "a.ovo" carries the folder record: it is found in the folder, not among the
    // built-in frames of the same name.
    tZargenInfo* extA = ext->dieTuerZargen.Zarge(ext->ZargenIDAusDateiname("a.ovo"));
    ASSERT_EQ(extA->derDateiname, "a.ovo");
    std::vector<uint8_t> r = Verweis(*extA);
    EXPECT_EQ(v->ZargeAusSpeicher(r.data(), r.size(), blaetter, 0), extA);
    EXPECT_EQ(blaetter[0], 0);
    // A built-in reference stays among the built-in frames.
    tZargenInfo* a = v->ZargeFuer(1);
    r = Verweis(*a);
    EXPECT_EQ(v->ZargeAusSpeicher(r.data(), r.size(), blaetter, 0), a);
    // The folder found by its root when the identifier is unknown.
    r = Verweis(*ext->dieTuerZargen.Zarge(1));
    const size_t satz = r.size() - ext->derExtSpeicher.size();
    std::memset(r.data() + satz + 8, 0x77, 16);
    EXPECT_EQ(v->ZargeAusSpeicher(r.data(), r.size(), blaetter, 0), ext->dieTuerZargen.Zarge(1));
    // A cut reference and a frame nobody has: nil, the leaves -1.
    EXPECT_EQ(v->ZargeAusSpeicher(r.data(), 20, blaetter, 0), nullptr);
    EXPECT_EQ(blaetter[0], -1);
    r = Verweis(*a);
    r[24] = 'q';
    EXPECT_EQ(v->ZargeAusSpeicher(r.data(), r.size(), blaetter, 0), nullptr);
}

// The questions an extension library asks about the frames of its folder, through the program's
// manager; another cookie is not answered.
TEST(Tuerenverwalter, FragenDerErweiterungen) {
    struct tFreigabe {
        ~tFreigabe() { TuerenverwalterFreigeben(); }
    } freigabe;
    ASSERT_TRUE(TuerenverwalterAnlegen("Z:\\ov_keine_tueren", {new tTesterweiterer("C:\\Tueren\\Zusatz", 0, false)}));
    tovTuerenverwalter& v = *Tuerenverwalter();
    ASSERT_NE(v.dieExternen, nullptr);
    tExtTuerenverwalter* ext = v.dieExternen->Verwalter(0);
    Zargen(*ext, {"z0.ovo"});
    const tTuerenAbfragen& a = TuerenAbfragen();
    ASSERT_TRUE(a.DoorIDFromFilename && a.FilenameFromID && a.GetDoorInfo && a.GetBlattInfo);
    EXPECT_EQ(a.DoorIDFromFilename(ext, "C:\\woanders\\z0.ovo"), 0);
    EXPECT_STREQ(a.FilenameFromID(ext, 0), "z0.ovo");
    tTuerInfo info;
    ASSERT_EQ(a.GetDoorInfo(ext, 0, &info), 1);
    EXPECT_FLOAT_EQ(info.Winkel[0], 1.0471976f);
    EXPECT_FLOAT_EQ(info.Winkel[1], 0.5235988f);
    EXPECT_EQ(info.Werte[1], 1);
    EXPECT_FLOAT_EQ(info.Breite, 0.8f);
    EXPECT_EQ(info.Reihen, 1);
    EXPECT_EQ(info.Blaetter[0], 1);
    tBlattInfoSatz blatt;
    ASSERT_EQ(a.GetBlattInfo(ext, 0, 0, 0, &blatt), 1);
    EXPECT_STREQ(blatt.Datei, "blatt.ovo");
    EXPECT_EQ(a.GetBlattInfo(ext, 0, 0, 1, &blatt), 0);
    EXPECT_EQ(a.GetDoorInfo(ext, 1, &info), 0);
    EXPECT_EQ(a.GetDoorInfo(&v, 0, &info), 0);
    EXPECT_EQ(a.DoorIDFromFilename(&v, "z0.ovo"), -1);
}

// The program ships with one swing door: its frame and leaf, written by the build's generator,
// are read by the manager as a user's catalogue would be.
TEST(Tuerenverwalter, DieMitgelieferteStandardtuer) {
    struct tFreigabe {
        ~tFreigabe() { TuerenverwalterFreigeben(); }
    } freigabe;
    const std::string tueren = TempOrdner("ov_standardtueren");
    ASSERT_TRUE(VorlagenErzeugen(TempOrdner("ov_standardtueren_vorlagen"), tueren));
    ASSERT_TRUE(TuerenverwalterAnlegen(tueren.c_str()));
    ASSERT_EQ(AnzahlTuertypen(), 1);
    tZargenInfo* z = ZargeFuerNr(0);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->derName, "Standardt\xFCr");
    EXPECT_EQ(z->dieGeometrie.Tuerart, 1);
    EXPECT_EQ(z->dieGeometrie.Blattreihen, 1);
    EXPECT_NEAR(z->Breite(), 1.01f, 1e-4);
    EXPECT_NEAR(z->dieGeometrie.Oeffnungsbreite, 0.885f, 1e-4);
    EXPECT_NEAR(z->dieOeffnungshoehe, 2.01f, 1e-4);
    EXPECT_NEAR(z->dieGeometrie.SeiteLinks, 0.0625f, 1e-4);
    EXPECT_NEAR(z->dieGeometrie.SeiteRechts, 0.0625f, 1e-4);
    ASSERT_EQ(z->dieBlaetter[0].size(), 1u);
    EXPECT_EQ(z->dieBlaetter[0][0]->derDateiname, "Standardtuerblatt.ovo");
    ASSERT_EQ(z->AnzahlOeffnungen(), 1);
    EXPECT_NEAR(z->dieInnen[0].Punkte[0].y, 0.0f, 1e-5) << "the opening starts at the floor";
}

TEST(Tuerenverwalter, OhneVerwalterGibtEsKeineTypen) {
    EXPECT_FALSE(TuerenverwalterAnlegen(""));
    EXPECT_EQ(Tuerenverwalter(), nullptr);
    int32_t blaetter[2] = {3, 3};
    const uint8_t leer[24] = {};
    EXPECT_EQ(AnzahlTuertypen(), 0);
    EXPECT_FALSE(TuertypGueltig(0));
    EXPECT_EQ(ZargeFuerNr(0), nullptr);
    EXPECT_EQ(ZargeMitNamen("zarge.ovo"), nullptr);
    EXPECT_EQ(ZargeAusVerweis(leer, sizeof leer, blaetter, 1), nullptr);
    EXPECT_EQ(blaetter[1], -1);
    // An extension that registers nothing leaves no folder collection.
    struct tStumm : tTuerenErweiterer {
        bool Connect(tTuerOrdnerRegistrierung, void*) override { return false; }
    };
    tovTuerenverwalter v("", {new tStumm});
    EXPECT_EQ(v.dieExternen, nullptr);
    EXPECT_EQ(v.EsGibtNTueren(), 0);
}

}  // namespace tuerenverwalter_test
