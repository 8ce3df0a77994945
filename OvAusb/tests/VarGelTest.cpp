// The variable railing record: defaults, the default railing file, copies, setters and bounds,
// the origin info and the stored block with what its reader refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AusbTestSupport.h"
#include "VarGel.h"

namespace vargeltest {

struct Railing {
    VarGelHandle h = nullptr;
    explicit Railing(VarGelHandle handle = nullptr) : h(handle) {
        if (!h) h = vargel::Erzeugen("C:\\nirgends\\Standard");
    }
    ~Railing() { VarGelFreeHandle(h); }
    Railing(const Railing&) = delete;
    Railing& operator=(const Railing&) = delete;
};

std::vector<uint8_t> Block(VarGelHandle h) {
    int32_t n = -1;
    EXPECT_EQ(VarGelDataFromHandle(h, nullptr, &n), 1);
    std::vector<uint8_t> b(size_t(n > 0 ? n : 0));
    int32_t m = 0;
    EXPECT_EQ(VarGelDataFromHandle(h, b.data(), &m), 1);
    EXPECT_EQ(m, n);
    return b;
}

TEST(VarGel, DefaultsWithoutTheDefaultFile) {
    Railing r;
    ASSERT_NE(r.h, nullptr);
    EXPECT_FLOAT_EQ(r.h->F(vargel::MaxPfostenAbstand), 1.4f);
    EXPECT_FLOAT_EQ(r.h->F(vargel::Hoehe), 0.7f);
    EXPECT_FLOAT_EQ(r.h->F(vargel::BefestigungVersatz), -0.05f);
    EXPECT_EQ(r.h->I(vargel::PfostenAusrichtung), 2);
    EXPECT_FLOAT_EQ(r.h->F(vargel::Befestigung + 32), 0.05f);
    EXPECT_EQ(r.h->I(vargel::HalterOben + 28), 2);
    EXPECT_EQ(r.h->I(vargel::Untergurt + 16), 8);
    EXPECT_EQ(r.h->I(vargel::PfostenTabelleGroesse), 16);
    EXPECT_EQ(r.h->I(vargel::FuellPropsGroesse), 40);
    EXPECT_EQ(r.h->I(vargel::HerkunftGroesse), 30);
    for (uint32_t slot = 0; slot < 6; ++slot) {
        matTyp m{};
        ASSERT_EQ(VarGelGetMaterial(r.h, slot, &m), 1);
        EXPECT_EQ(m.texIndex, int32_t(slot));
        EXPECT_FLOAT_EQ(m.kd, 0.5f);
    }
    int32_t flags = -1, laenge = 0;
    char text[16] = {};
    ASSERT_EQ(VarGelGetOriginInfo(r.h, &flags, &laenge, text), 1);
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(laenge, 10);
    EXPECT_STREQ(text, "<UNKNOWN>");
    EXPECT_EQ(Block(r.h).size(), 2432u);
}

TEST(VarGel, DefaultFileGivesItsRailingMarkedAsDefault) {
    Railing vorlage;
    VarGelSetOriginInfo(vorlage.h, 0, 1, "Katalog");
    vorlage.h->SetF(vargel::Hoehe, 1.1f);
    const std::vector<uint8_t> b = Block(vorlage.h);
    ausbtest::ScratchFile datei("");
    std::string inhalt(8, '\0');
    const std::string name = "Balkon", tex = "a.bmp";
    ovausb::PutI32(reinterpret_cast<uint8_t*>(&inhalt[0]), int32_t(name.size()));
    ovausb::PutI32(reinterpret_cast<uint8_t*>(&inhalt[4]), int32_t(tex.size()));
    datei.Write(inhalt + name + tex + std::string(b.begin(), b.end()));
    Railing r(vargel::Erzeugen(datei.Path()));
    EXPECT_FLOAT_EQ(r.h->F(vargel::Hoehe), 1.1f);
    int32_t flags = 0, laenge = 0;
    char text[16] = {};
    ASSERT_EQ(VarGelGetOriginInfo(r.h, &flags, &laenge, text), 1);
    EXPECT_EQ(flags, 3);
    EXPECT_STREQ(text, "<DEFAULT>");
    EXPECT_EQ(r.h->I(vargel::HerkunftGroesse), 30);
}

TEST(VarGel, BlockReadsBackToTheSameBytesAndCopiesMatch) {
    Railing r;
    VarGelNewFileName(r.h, 0, "pfosten.ovo");
    VarGelNewFileName(r.h, 3, "fuellung.ovo");
    r.h->SetI(vargel::HandlaufProfil, 5);
    const float punkte[6] = {0, 0, 0.05f, 0, 0.025f, 0.04f};
    ASSERT_EQ(VarGelNewProfile(r.h, 3, punkte), 1);
    int32_t ja = 1;
    float winkel = 45;
    ASSERT_EQ(VarGelSetPfostenProps(r.h, 4, 2, &ja, &ja, &winkel), 1);
    const std::vector<uint8_t> b = Block(r.h);
    EXPECT_EQ(b.size(), 2432u + 12 + 13 + 3 * 16 + 4 * 32);
    VarGelHandle h = nullptr;
    ASSERT_EQ(VarGelHandleFromData(&h, b.data(), int32_t(b.size())), 1);
    Railing zurueck(h);
    EXPECT_EQ(Block(zurueck.h), b);
    // A copy holds the outline whatever the profile kind says.
    r.h->SetI(vargel::HandlaufProfil, 1);
    VarGelHandle k = nullptr;
    ASSERT_EQ(VarGelCopyHandle(r.h, &k), 1);
    Railing kopie(k);
    EXPECT_EQ(kopie.h->konturXY, r.h->konturXY);
    EXPECT_EQ(Block(kopie.h), Block(r.h));
}

TEST(VarGel, ReaderRefusesBlocksThatDoNotHoldTogether) {
    ausbtest::MessageLog log;
    Railing r;
    VarGelNewFileName(r.h, 1, "anfang.ovo");
    const std::vector<uint8_t> b = Block(r.h);
    VarGelHandle h = nullptr;
    for (int delta : {-1, 1}) {
        std::vector<uint8_t> anders = b;
        anders.resize(size_t(int(b.size()) + delta));
        EXPECT_EQ(VarGelHandleFromData(&h, anders.data(), int32_t(anders.size())), 0) << delta;
    }
    EXPECT_EQ(h, nullptr);
    EXPECT_NE(log.Text().find("Speichercheck negativ!"), std::string::npos);
    // A count that reaches past the end is refused before anything is read behind it.
    std::vector<uint8_t> gross = b;
    ovausb::PutI32(gross.data() + 10 + vargel::MaterialAnzahl, 1 << 24);
    EXPECT_EQ(VarGelHandleFromData(&h, gross.data(), int32_t(gross.size())), 0);
    const size_t zeilen = log.Lines().size();
    std::vector<uint8_t> tag = b;
    tag[0] = 'X';
    EXPECT_EQ(VarGelHandleFromData(&h, tag.data(), int32_t(tag.size())), 0);
    EXPECT_EQ(VarGelHandleFromDataEX(&h, tag.data(), int32_t(tag.size()), 3), 0);
    EXPECT_EQ(log.Lines().size(), zeilen);  // a wrong tag fails silently
    EXPECT_EQ(h, nullptr);
}

TEST(VarGel, FileNameLengthWordDecidesHowFarTheReaderMoves) {
    Railing r;
    VarGelNewFileName(r.h, 0, "ab");
    std::vector<uint8_t> b = Block(r.h);
    // Store "ab" with a length word of 6: the name's bytes are followed by padding zeros.
    const size_t name = 10 + 1640;
    b.insert(b.begin() + long(name) + 3, 3, 0);
    ovausb::PutI32(b.data() + 10 + vargel::Pfosten + vargel::kProfilDateiLaenge, 6);
    VarGelHandle h = nullptr;
    ASSERT_EQ(VarGelHandleFromData(&h, b.data(), int32_t(b.size())), 1);
    Railing zurueck(h);
    EXPECT_EQ(zurueck.h->datei[0], "ab");
    EXPECT_EQ(zurueck.h->I(vargel::Pfosten + vargel::kProfilDateiLaenge), 3);
}

TEST(VarGel, SettersKeepTheirBounds) {
    Railing r;
    matTyp m{};
    EXPECT_EQ(VarGelSetMaterial(r.h, 6, &m), 0);
    EXPECT_EQ(VarGelSetMaterial(r.h, uint32_t(-1), &m), 0);
    EXPECT_EQ(VarGelGetMaterial(r.h, 5, nullptr), 0);
    tDlgTextureProps t{};
    t.red = 0.3f;
    VarGelSetTextureProps(r.h, 6, &t);
    VarGelSetTextureProps(r.h, 2, &t);
    EXPECT_FLOAT_EQ(ovausb::GetF32(r.h->texturProps.data() + 2 * 52 + 4), 0.3f);
    EXPECT_EQ(Block(r.h).size(), 2432u);

    EXPECT_EQ(VarGelNewFileName(r.h, 2, "ende.ovo"), 1);
    EXPECT_EQ(VarGelNewFileName(r.h, 2, ""), 0);
    EXPECT_EQ(r.h->I(vargel::PfostenEnde + vargel::kProfilDateiLaenge), 0);
    EXPECT_EQ(VarGelFreeFileName(r.h, 2), 0);
    EXPECT_EQ(VarGelNewFileName(r.h, 4, "x"), 0);

    const float punkte[2] = {1, 2};
    EXPECT_EQ(VarGelNewProfile(r.h, 1, punkte), 0);  // profile kind is not 5
    EXPECT_EQ(r.h->I(vargel::KonturAnzahl), 0);

    int32_t ja = 1;
    EXPECT_EQ(VarGelSetPfostenProps(r.h, 3, 3, &ja, nullptr, nullptr), 0);
    ASSERT_EQ(VarGelSetPfostenProps(r.h, 3, 0, &ja, nullptr, nullptr), 1);
    ASSERT_EQ(VarGelSetPfostenProps(r.h, 5, 4, nullptr, &ja, nullptr), 1);
    // A different count replaced the entries by zeroed ones before the arguments applied.
    EXPECT_EQ(ovausb::GetI32(r.h->pfostenEintraege.data()), 0);
    EXPECT_EQ(r.h->I(vargel::PfostenTabelleGroesse), 16 + 5 * 32);
    EXPECT_EQ(Block(r.h).size(), 2432u + 5 * 32);

    ASSERT_EQ(VarGelSetFuellProps(r.h, 1, 0, 0.3f), 1);
    EXPECT_EQ(ovausb::GetI32(r.h->fuellProps), 1);
    EXPECT_EQ(VarGelGetOriginInfo(r.h, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(VarGelFreeHandle(reinterpret_cast<VarGelHandle>(&t)), 0);
}

}  // namespace vargeltest
