// The saved window record: size, bytes, reload, and refusal of damaged blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "FensterKonst.h"
#include "OvAusb.h"
#include "RecordingHost.h"
#include "Speicherblock.h"

namespace speichertest {

namespace fk = ovausb::fk;

std::vector<uint8_t> Block(FensterHandle* h) {
    int32_t size = 0;
    EXPECT_EQ(FensterHoleSpeichernInfo(h, &size), 1);
    std::vector<uint8_t> b(size_t(size), 0xCD);
    EXPECT_EQ(FensterHoleBytesZumSpeichern(h, b.data()), 1);
    return b;
}

void PutI32(std::vector<uint8_t>& b, size_t at, int32_t v) { std::memcpy(&b[at], &v, 4); }

struct Speicher : ::testing::Test {
    ausbtest::RecordingHost& host = ausbtest::Host().Reset();
    FensterHandle* h = nullptr;
    FensterErgebnis e{};
    void SetUp() override {
        FensterSetKonstruierbareTypen(5, -1);
        ASSERT_EQ(FensterKonstErzeugeEx(0, &h, 0.24f, 2.5f, 1.0f, 1.2f, 0.9f, &e), 1);
    }
    void TearDown() override {
        FensterLoescheFensterErgebnis(&e);
        FensterLoesche(&h);
    }
};

TEST_F(Speicher, StandardWindowSavesReloadsAndSavesTheSameBytes) {
    const std::vector<uint8_t> block = Block(h);
    ASSERT_EQ(block.size(), 20u + 967 + 224 + 4 * 52 + 92);
    int32_t kopf[5];
    std::memcpy(kopf, block.data(), 20);
    EXPECT_EQ(kopf[0], 0xFEFE);
    EXPECT_EQ(kopf[1], 0x0101);
    EXPECT_EQ(kopf[4], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&block[20])), "Fenster-V00.99");

    FensterHandle* geladen = nullptr;
    FensterErgebnis e2{};
    ASSERT_EQ(FensterRekonstruierenBeimLadenEx(&geladen, 0.24f, block.data(), int32_t(block.size()),
                                               nullptr, &e2), 1);
    ASSERT_NE(geladen, nullptr);
    EXPECT_NE(geladen->objekt3D, nullptr);
    EXPECT_EQ(geladen->ergebnis, &e2);
    // Loading a window with sills clears its bottom rebate for the next build; apart from that
    // the bytes come back, and a second save and load changes nothing.
    std::vector<uint8_t> erwartet = block;
    std::memset(&erwartet[20 + 15 + fk::AnschlagbreiteUnten], 0, 8);
    const std::vector<uint8_t> wieder = Block(geladen);
    EXPECT_EQ(wieder, erwartet);
    FensterHandle* nochmal = nullptr;
    FensterErgebnis e4{};
    ASSERT_EQ(FensterRekonstruierenBeimLaden(&nochmal, 0.24f, wieder.data(), int32_t(wieder.size()), &e4), 1);
    EXPECT_EQ(Block(nochmal), wieder);
    FensterLoescheFensterErgebnis(&e4);
    FensterLoesche(&nochmal);

    // Equal windows, equal bytes.
    FensterHandle* zweites = nullptr;
    FensterErgebnis e3{};
    ASSERT_EQ(FensterKonstErzeugeEx(0, &zweites, 0.24f, 2.5f, 1.0f, 1.2f, 0.9f, &e3), 1);
    EXPECT_EQ(Block(zweites), block);
    for (FensterErgebnis* x : {&e2, &e3}) FensterLoescheFensterErgebnis(x);
    FensterLoesche(&geladen);
    FensterLoesche(&zweites);
}

TEST_F(Speicher, LoadingTakesTheWallsThicknessAndOlderBlocksLoad) {
    std::vector<uint8_t> block = Block(h);
    FensterHandle* geladen = nullptr;
    FensterErgebnis e2{};
    ASSERT_EQ(FensterRekonstruierenBeimLaden(&geladen, 0.365f, block.data(), int32_t(block.size()), &e2), 1);
    EXPECT_NEAR(geladen->konstruktion->D(fk::Wanddicke), 36.5, 1e-9);
    EXPECT_FLOAT_EQ(geladen->wandDicke, 0.365f);
    FensterLoescheFensterErgebnis(&e2);
    FensterLoesche(&geladen);

    // Older form: istKatalog, typ, then the payload.
    std::vector<uint8_t> alt(8, 0);
    alt.insert(alt.end(), block.begin() + 20, block.end());
    ASSERT_EQ(FensterRekonstruierenBeimLaden(&geladen, 0.24f, alt.data(), int32_t(alt.size()), &e2), 1);
    EXPECT_EQ(geladen->typ, 0);
    EXPECT_EQ(geladen->konstruktion->Typ(), 3);
    FensterLoescheFensterErgebnis(&e2);
    FensterLoesche(&geladen);
}

TEST_F(Speicher, DamagedBlocksAreRefusedWithoutAHandle) {
    const std::vector<uint8_t> gut = Block(h);
    const size_t p = 20 + 15;  // the stored record in the block
    struct Fall {
        const char* was;
        std::function<void(std::vector<uint8_t>&)> verderben;
    };
    const Fall faelle[] = {
        {"version 0x0102", [](std::vector<uint8_t>& b) { PutI32(b, 4, 0x0102); }},
        {"a byte too long", [](std::vector<uint8_t>& b) { b.push_back(0); }},
        {"a byte too short", [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"wrong tag", [](std::vector<uint8_t>& b) { b[25] = 'X'; }},
        {"sash count past the block", [&](std::vector<uint8_t>& b) { PutI32(b, p + fk::FluegelAnzahl, 1000); }},
        {"negative sash count", [&](std::vector<uint8_t>& b) { PutI32(b, p + fk::FluegelAnzahl, -1); }},
        {"texture count past the block", [&](std::vector<uint8_t>& b) { PutI32(b, p + fk::TexturAnzahl, 1 << 28); }},
        {"wall properties past the block", [&](std::vector<uint8_t>& b) { PutI32(b, p + fk::WandEigenschaftenGroesse, 4000); }},
        {"head only", [](std::vector<uint8_t>& b) { b.resize(20); }},
    };
    const size_t lebendig = ovausb::LiveFenster().Count();
    for (const Fall& f : faelle) {
        std::vector<uint8_t> b = gut;
        f.verderben(b);
        FensterHandle* geladen = reinterpret_cast<FensterHandle*>(&b);
        FensterErgebnis e2{};
        EXPECT_EQ(FensterRekonstruierenBeimLaden(&geladen, 0.24f, b.data(), int32_t(b.size()), &e2), 0)
            << f.was;
        EXPECT_EQ(geladen, nullptr) << f.was;
        EXPECT_EQ(ovausb::LiveFenster().Count(), lebendig) << f.was;
    }
}

// A macro record with text, two sashes, 13 texture records and wall properties.
FensterKonstDaten* MakroDatensatz(const std::string& text) {
    auto* r = new FensterKonstDaten;
    r->SetI(fk::Typ, 10);
    r->SetD(fk::M_MakroBreite, 88);
    r->makroText = text;
    r->hatMakroText = true;
    r->fluegel.assign(2, ovausb::FluegelDaten{});
    r->fluegel[0].SetI(ovausb::fl::Anschlagseite, 1);
    r->fluegel[1].SetD(ovausb::fl::Fluegelrahmenbreite, 7.5);
    ovausb::TexturenVorgaben(*r);
    r->texturen[12].rotation = 0.5f;
    ovausb::WandEigenschaftenVorgaben(*r);
    r->wandEigenschaften[3] = 7;
    ovausb::ZaehlerAbgleichen(*r);
    return r;
}

TEST(SpeicherMakro, MacroPayloadRoundTripsByteForByte) {
    std::string text(1000, 'a');
    text.replace(100, 6, "Tuer=1");
    FensterKonstDaten* r = MakroDatensatz(text);
    const int32_t n = ovausb::KonstruiertNutzlastGroesse(*r);
    EXPECT_EQ(n, 967 + 2 * 224 + 1000 + 13 * 52 + 92);
    std::vector<uint8_t> a(static_cast<size_t>(n));
    ovausb::KonstruiertNutzlastSchreiben(*r, a.data());
    int32_t listType = 3;
    FensterKonstDaten* back = ovausb::KonstruiertNutzlastLesen(listType, a.data(), n);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(listType, 6);  // the text says it is a door
    EXPECT_EQ(back->makroText, text);
    EXPECT_FLOAT_EQ(back->texturen[12].rotation, 0.5f);
    std::vector<uint8_t> b(size_t(ovausb::KonstruiertNutzlastGroesse(*back)));
    ovausb::KonstruiertNutzlastSchreiben(*back, b.data());
    // Reading marks a macro window for sills; all else comes back as it was.
    r->SetI(fk::MitFensterbank, 1);
    ovausb::KonstruiertNutzlastSchreiben(*r, a.data());
    EXPECT_EQ(b, a);

    // Door text under a door type and window text under a window type stay.
    int32_t tuer = 6;
    text.replace(100, 6, "Tuer=0");
    FensterKonstDaten* fenster = MakroDatensatz(text);
    std::vector<uint8_t> c(size_t(ovausb::KonstruiertNutzlastGroesse(*fenster)));
    ovausb::KonstruiertNutzlastSchreiben(*fenster, c.data());
    FensterKonstDaten* zurueck = ovausb::KonstruiertNutzlastLesen(tuer, c.data(), int32_t(c.size()));
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(tuer, 3);
    // Macro text longer than what is left is refused.
    PutI32(c, 15 + fk::M_MakroTextLaenge, 5000);
    int32_t t = 3;
    EXPECT_EQ(ovausb::KonstruiertNutzlastLesen(t, c.data(), int32_t(c.size())), nullptr);
    for (FensterKonstDaten* x : {r, back, fenster, zurueck}) ovausb::LoescheDatensatz(x);
}

TEST(SpeicherMakro, WallPropertiesOfAnotherSizeAreDroppedButConsumed) {
    FensterKonstDaten* r = MakroDatensatz("Tuer=0");
    std::vector<uint8_t> a(size_t(ovausb::KonstruiertNutzlastGroesse(*r)));
    ovausb::KonstruiertNutzlastSchreiben(*r, a.data());
    a.insert(a.end(), 4, 0);
    PutI32(a, 15 + fk::WandEigenschaftenGroesse, 96);
    int32_t t = 3;
    FensterKonstDaten* back = ovausb::KonstruiertNutzlastLesen(t, a.data(), int32_t(a.size()));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->wandEigenschaften.empty());
    EXPECT_EQ(back->I(fk::WandEigenschaftenGroesse), 0);
    ovausb::LoescheDatensatz(r);
    ovausb::LoescheDatensatz(back);
}

}  // namespace speichertest
