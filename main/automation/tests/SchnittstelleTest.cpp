// The main program's host registration: text pool, idle hook, host record, the one
// registration attempt, and the id slots working with the real interface library.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "EindeutigeID.h"
#include "Programmstart.h"
#include "Schnittstelle.h"

namespace {

struct Element : tObjektMitEindeutigerID {
    explicit Element(int32_t a) : tObjektMitEindeutigerID(a), art(a) {}
    int32_t TypeInfoID() override { return art; }
    int32_t art;
};

template <class Fn> Fn Slot(int tabelle, int slot) { return reinterpret_cast<Fn>(Callbacktabellen()[tabelle][slot]); }

class Schnittstelle : public ::testing::Test {
protected:
    // The library's shut-down is final for a process, so no test ends it: the registration of
    // one test stays with the library for the tests after it.
    void SetUp() override { SchnittstelleZuruecksetzen(); }
};

}  // namespace

TEST_F(Schnittstelle, EqualTextsShareOneCopyUntilThePoolIsEmptied) {
    char puffer[8];
    std::strcpy(puffer, "Wand");
    const char* a = SchnittstellenText(puffer);
    std::strcpy(puffer, "Dach");
    EXPECT_STREQ(a, "Wand");
    EXPECT_EQ(SchnittstellenText("Wand"), a);
    EXPECT_NE(SchnittstellenText("wand"), a);   // byte-wise, case counts
    EXPECT_EQ(SchnittstellenText(""), nullptr);
    EXPECT_EQ(SchnittstellenText(nullptr), nullptr);
    EXPECT_EQ(SchnittstellenTexteAnzahl(), 2);
    SchnittstellenTexteLeeren();
    EXPECT_EQ(SchnittstellenTexteAnzahl(), 0);
}

TEST_F(Schnittstelle, BeforeTheDelayedStartIdleNeitherRegistersNorEmptiesThePool) {
    SchnittstellenText("bleibt");
    SchnittstellenIdle();
    EXPECT_FALSE(SchnittstelleAngemeldet());
    EXPECT_EQ(SchnittstellenTexteAnzahl(), 1);
}

TEST_F(Schnittstelle, TheHostRecordCarriesTheProgramsTextsAndNumbers) {
    kvConHostInfo info;
    HostInfoFuellen(info);
    EXPECT_STREQ(info.MakroIni, "Makros.ini");
    EXPECT_STREQ(info.ProgrammName, "Orvan  +2025.2.3  ZV3 VUD LumiVo");
    EXPECT_STREQ(info.Sprache, "DE");
    EXPECT_EQ(info.ProgrammTyp, 1);
    EXPECT_EQ(info.ProgrammVersion, 24 << 16);
    EXPECT_EQ(info.ProgrammEigenschaften, 0x1E7);
    EXPECT_STREQ(info.ProgrammTexte[2], "von Orvan");
    const std::string makros = info.MakroOrdner;
    EXPECT_EQ(makros.substr(makros.size() - 16), "\\Standard\\Makros");
    ASSERT_NE(info.ProgrammOrdner, nullptr);
    EXPECT_EQ(info.ProgrammOrdner[std::strlen(info.ProgrammOrdner) - 1], '\\');
}

TEST_F(Schnittstelle, AutomationStartNeedsTheDashOptionInAnyCase) {
    ProgrammParameterSetzen({"-embeddingXYZ"});
    EXPECT_TRUE(AutomatisierungsStart());
    ProgrammParameterSetzen({"/EMBEDDING"});
    EXPECT_FALSE(AutomatisierungsStart());
    ProgrammParameterSetzen({});
}

TEST_F(Schnittstelle, RegistersOnceAndTheLibraryReachesElementsThroughTheIdSlots) {
    VerzoegerterStartErfolgt();
    ASSERT_TRUE(SchnittstelleAnmelden());
    // The first idle turn after registration empties the pool, the next 199 do not.
    SchnittstellenIdle();
    SchnittstellenText("neu");
    for (int i = 0; i < 199; ++i) SchnittstellenIdle();
    EXPECT_EQ(SchnittstellenTexteAnzahl(), 1);
    SchnittstellenIdle();
    EXPECT_EQ(SchnittstellenTexteAnzahl(), 0);

    // An element change reaches the library, which makes the element's automation object,
    // caches it in the element and watches the element from then on.
    Element e(25);
    EXPECT_FALSE(e.BenachrichtigungenAusgesetzt);
    kvConNotifyHandleChanged(e.EID.id, 8);
    EXPECT_NE(Slot<int32_t (*)(int32_t)>(kvConIdCallbacks, 5)(e.EID.id), 0);
    EXPECT_TRUE(e.BenachrichtigungenAusgesetzt);
    EXPECT_EQ(Slot<int32_t (*)(int32_t)>(kvConIdCallbacks, 2)(e.EID.id), 25);
    EXPECT_EQ(Slot<int32_t (*)(int32_t)>(kvConIdCallbacks, 2)(e.EID.id + 1000), 0);
    EXPECT_EQ(Slot<int32_t (*)(int32_t)>(kvConIdCallbacks, 8)(e.EID.id), e.EID.id);
}   // leaving, the watched element reports its deletion from its destructor, where only its
    // base part is left: the library's question for its kind must not reach the lost kind

TEST_F(Schnittstelle, ARefusedRegistrationIsNotTriedAgain) {
    // The library holds a registration already (of an earlier test, or this one's stand-in):
    // ours is refused once and for the run.
    static kvConSlot leer[407] = {};
    kvConHostInfo fremd{};
    const kvConSlot* t = leer;
    kvConRegisterCallbacks(&fremd, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t);
    VerzoegerterStartErfolgt();
    EXPECT_FALSE(SchnittstelleAnmelden());
    EXPECT_FALSE(SchnittstelleAnmelden());
    EXPECT_FALSE(SchnittstelleAngemeldet());
}

TEST_F(Schnittstelle, MemorySlotsHandOutZeroedBlocksAndFreeThem) {
    using Alloc = void* (*)(int32_t, int32_t);
    using Free = int32_t (*)(void**);
    auto* block = static_cast<uint8_t*>(Slot<Alloc>(kvConServiceCallbacks, 8)(4, 8));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(block[i], 0);
    EXPECT_EQ(Slot<Alloc>(kvConServiceCallbacks, 8)(0, 8), nullptr);
    void* v = block;
    EXPECT_EQ(Slot<Free>(kvConServiceCallbacks, 10)(&v), 1);
    EXPECT_EQ(v, nullptr);
    EXPECT_EQ(Slot<Free>(kvConServiceCallbacks, 10)(&v), 0);
    AbbruchZuruecksetzen();
    Slot<void (*)()>(kvConServiceCallbacks, 12)();
    EXPECT_TRUE(AbbruchAngefordert());
    AbbruchZuruecksetzen();
}
