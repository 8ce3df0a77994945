// The recorder's hardware transfers switch the hardware on around the engine's call and pass
// its answer on; the video library is started and ended once.
#include <gtest/gtest.h>

#include "Aufnahmehilfen.h"
#include "Hardware3D.h"

namespace {

struct Beobachtung {
    int aufrufe = 0;
    bool nutzungImAufruf = false;
    int32_t tiefeImAufruf = 0;
    int32_t argumente[7] = {};
    const void* zeiger = nullptr;
};
Beobachtung* g_b = nullptr;

void Merken(const void* zeiger, std::initializer_list<int32_t> werte) {
    ++g_b->aufrufe;
    g_b->nutzungImAufruf = HardwareNutzung();
    g_b->tiefeImAufruf = VooDooNutzungGespeichert();
    g_b->zeiger = zeiger;
    int i = 0;
    for (int32_t w : werte) g_b->argumente[i++] = w;
}

struct AufnahmehilfenFixture : ::testing::Test {
    Beobachtung b;
    void SetUp() override {
        g_b = &b;
        HardwareSchnittstelleSetzen(nullptr);   // use state back to "off", nothing saved
    }
    void TearDown() override {
        AufnahmeAnbindungSetzen(nullptr);
        HardwareSchnittstelleSetzen(nullptr);
        g_b = nullptr;
    }
};

TEST_F(AufnahmehilfenFixture, TransfersRunWithTheHardwareOnAndAnswerTheEngine) {
    tAufnahmeAnbindung a;
    a.kvBitBltFZtoVooDooEx = [](RamStruct* p, int32_t k, int32_t h, int32_t x, int32_t y, recttyp* r, int32_t l) {
        Merken(r, {k, h, x, y, l});
        return p ? 7 : 0;
    };
    a.kvBitBltFZStoVooDoo = [](RamStruct*, int32_t k, int32_t h, int32_t x, int32_t y, kvshapetyp* s) {
        Merken(s, {k, h, x, y});
        return 11;
    };
    a.kvBitBltFZfromVooDoo = [](RamStruct*, int32_t k, int32_t h, int32_t x, int32_t y, recttyp* r) {
        Merken(r, {k, h, x, y});
        return 0;
    };
    a.kvBitBltFZSfromVooDoo = [](RamStruct*, int32_t k, int32_t h, int32_t x, int32_t y, kvshapetyp* s) {
        Merken(s, {k, h, x, y});
        return 13;
    };
    AufnahmeAnbindungSetzen(&a);
    RamStruct puffer{};
    recttyp rechteck{};
    kvshapetyp form{};

    EXPECT_EQ(7, FZzuVooDooEx(&puffer, 1, 2, 3, 4, &rechteck, 5));
    EXPECT_EQ(&rechteck, b.zeiger);
    const int32_t erwartet[5] = {1, 2, 3, 4, 5};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(erwartet[i], b.argumente[i]) << i;
    EXPECT_EQ(11, FZSzuVooDoo(&puffer, 0, 1, -2, -3, &form));
    EXPECT_EQ(&form, b.zeiger);
    EXPECT_EQ(-3, b.argumente[3]);
    EXPECT_EQ(0, FZvonVooDoo(&puffer, 0, 0, 0, 0, nullptr));   // a failure is passed on as well
    EXPECT_EQ(13, FZSvonVooDoo(&puffer, 0, 0, 0, 0, &form));
    EXPECT_EQ(4, b.aufrufe);
    EXPECT_TRUE(b.nutzungImAufruf);
    EXPECT_EQ(1, b.tiefeImAufruf);
    EXPECT_FALSE(HardwareNutzung());
    EXPECT_EQ(0, VooDooNutzungGespeichert());
}

TEST_F(AufnahmehilfenFixture, WithoutTheEnginesEntryPointsTheTransfersFail) {
    tAufnahmeAnbindung ohne;
    AufnahmeAnbindungSetzen(&ohne);
    RamStruct puffer{};
    EXPECT_EQ(0, FZzuVooDooEx(&puffer, 0, 0, 0, 0, nullptr, 0));
    EXPECT_EQ(0, FZSzuVooDoo(&puffer, 0, 0, 0, 0, nullptr));
    EXPECT_EQ(0, FZvonVooDoo(&puffer, 0, 0, 0, 0, nullptr));
    EXPECT_EQ(0, FZSvonVooDoo(&puffer, 0, 0, 0, 0, nullptr));
    EXPECT_EQ(0, VooDooNutzungGespeichert());
    EXPECT_FALSE(HardwareNutzung());
}

int g_starts = 0, g_enden = 0;

TEST_F(AufnahmehilfenFixture, VideoLibraryStartsAndEndsOnce) {
    // Nothing starts the video library until the program's set-up asks for it.
    EXPECT_FALSE(VideobibliothekGestartet());
    tAufnahmeAnbindung a;
    a.ztAVIFileInit = [] { ++g_starts; };
    a.ztAVIFileExit = [] { ++g_enden; };
    AufnahmeAnbindungSetzen(&a);
    VideobibliothekStarten();
    VideobibliothekStarten();
    EXPECT_TRUE(VideobibliothekGestartet());
    EXPECT_EQ(1, g_starts);
    VideobibliothekBeenden();
    VideobibliothekBeenden();
    EXPECT_FALSE(VideobibliothekGestartet());
    EXPECT_EQ(1, g_enden);

    tAufnahmeAnbindung ohne;
    AufnahmeAnbindungSetzen(&ohne);
    VideobibliothekStarten();
    EXPECT_FALSE(VideobibliothekGestartet());
}

}  // namespace
