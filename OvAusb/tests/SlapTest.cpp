// Slab outline handles and the slab material lists.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "AusbTestSupport.h"
#include "OvAusb.h"
#include "OvVisu.h"
#include "kvgenobj.h"

namespace slaptest {

SlapHandle* MakeTriangle() {
    SlapHandle* h = nullptr;
    EXPECT_EQ(SlapCreateHandle(&h), 1);
    h->anzahl = 3;
    h->punkte = static_cast<double*>(std::malloc(6 * sizeof(double)));
    const double pts[6] = {0, 0, 2, 0, 1, 1.5};
    std::memcpy(h->punkte, pts, sizeof pts);
    h->dicke = 0.2;
    h->winkel = 30;
    return h;
}

std::vector<uint8_t> Serialise(const SlapHandle* h) {
    int32_t length = 0;
    EXPECT_EQ(SlapFromHandle(h, nullptr, &length), 1);
    std::vector<uint8_t> data(size_t(length), 0);
    EXPECT_EQ(SlapFromHandle(h, data.data(), &length), 1);
    return data;
}

TEST(SlapHandle, RoundTripsThroughItsSerialisedForm) {
    SlapHandle* h = MakeTriangle();
    const std::vector<uint8_t> data = Serialise(h);
    ASSERT_EQ(data.size(), 92u);
    EXPECT_STREQ(reinterpret_cast<const char*>(data.data()), "SLAPHND_VERSION_1.00");
    int32_t shortLength = 91;
    EXPECT_EQ(SlapFromHandle(h, std::vector<uint8_t>(91).data(), &shortLength), 0);

    SlapHandle* back = nullptr;
    ASSERT_EQ(SlapMakeHandleEx(&back, data.data(), int32_t(data.size())), 1);
    EXPECT_EQ(back->anzahl, 3);
    EXPECT_DOUBLE_EQ(back->punkte[5], 1.5);
    EXPECT_DOUBLE_EQ(back->dicke, 0.2);
    EXPECT_DOUBLE_EQ(back->winkel, 30);
    EXPECT_EQ(Serialise(back), data);

    SlapHandle* copy = nullptr;
    ASSERT_EQ(SlapCopyHandle(back, &copy), 1);
    EXPECT_EQ(Serialise(copy), data);
    EXPECT_NE(copy->punkte, back->punkte);
    for (SlapHandle** p : {&h, &back, &copy}) {
        EXPECT_EQ(SlapFreeHandle(p), 1);
        EXPECT_EQ(*p, nullptr);
    }
    EXPECT_EQ(SlapFreeHandle(&h), 1);  // already null
}

TEST(SlapHandle, BadDataIsRefusedWithoutAHandle) {
    SlapHandle* h = MakeTriangle();
    std::vector<uint8_t> data = Serialise(h);
    SlapFreeHandle(&h);
    struct Case {
        const char* what;
        int32_t length;
        void (*spoil)(std::vector<uint8_t>&);
    };
    const Case cases[] = {
        {"tag differs in its last character", 92, [](std::vector<uint8_t>& d) { d[19] = '1'; }},
        {"count past the data", 92, [](std::vector<uint8_t>& d) { d[24] = 4; }},
        {"negative count", 92, [](std::vector<uint8_t>& d) { d[27] = 0x80; }},
        {"data shorter than the fixed part", 40, [](std::vector<uint8_t>&) {}},
        {"a byte short for three points", 91, [](std::vector<uint8_t>&) {}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bad = data;
        c.spoil(bad);
        SlapHandle* out = reinterpret_cast<SlapHandle*>(&bad);  // must be cleared
        EXPECT_EQ(SlapMakeHandleEx(&out, bad.data(), c.length), 0) << c.what;
        EXPECT_EQ(out, nullptr) << c.what;
    }
    // The old entry trusts the count but still checks the tag.
    data[19] = '1';
    SlapHandle* out = nullptr;
    EXPECT_EQ(SlapMakeHandle(&out, data.data()), 0);
    EXPECT_EQ(out, nullptr);
}

TEST(SlapHandle, ForeignPointersAreRefused) {
    SlapHandle fake{};
    SlapHandle* copy = nullptr;
    int32_t length = 0;
    EXPECT_EQ(SlapCopyHandle(&fake, &copy), 0);
    EXPECT_EQ(SlapFromHandle(&fake, nullptr, &length), 0);
    SlapHandle* p = &fake;
    EXPECT_EQ(SlapFreeHandle(&p), 0);
}

TEST(Slap32Erzeugen, BuildsATiltedSlabObject) {
    // A closed outline: the last point repeats the first, each point but the last a face.
    SlapHandle* h = nullptr;
    ASSERT_EQ(SlapCreateHandle(&h), 1);
    const double pts[8] = {0, 0, 2, 0, 1, 1.5, 0, 0};
    h->anzahl = 4;
    h->punkte = static_cast<double*>(std::malloc(sizeof pts));
    std::memcpy(h->punkte, pts, sizeof pts);
    h->dicke = 0.2;
    h->winkel = 30;
    kvobjtyp* object = nullptr;
    kv_slap_info_typ info{};
    ASSERT_EQ(Slap32Erzeugen(h, &object, &info), 1);
    ASSERT_NE(object, nullptr);
    EXPECT_GT(info.faceCount, 0);
    // Tilted by 30 degrees: heights follow x * sin 30 within the half thickness.
    EXPECT_NEAR(info.bmax[2], 2 * 0.5 + 0.1 * std::cos(3.1415926535 / 6), 1e-4);
    kvDelObj(&object);
    SlapFreeHandle(&h);
}

TEST(Slap32Erzeugen, OnePointGivesNoFacesAndAMessage) {
    ausbtest::MessageLog log;
    SlapHandle* h = nullptr;
    SlapCreateHandle(&h);
    h->anzahl = 1;
    h->punkte = static_cast<double*>(std::calloc(2, sizeof(double)));
    kvobjtyp* object = nullptr;
    kv_slap_info_typ info{};
    EXPECT_EQ(Slap32Erzeugen(h, &object, &info), 0);
    EXPECT_EQ(object, nullptr);
    EXPECT_NE(log.Text().find("Erzeuge slaps: kvGenSlapsObj: Error"), std::string::npos);
    SlapFreeHandle(&h);
}

TEST(SlapMaterials, RegistrationKeepsTheCallersListOrClearsIt) {
    std::vector<matTyp> mats(15);
    std::vector<int32_t> flags(15);
    SlapMatListe list{15, mats.data(), flags.data()};
    using Set = int (*)(SlapMatListe*);
    using Get = SlapMatListe* (*)();
    const std::pair<Set, Get> slots[] = {
        {Slap32MatDaecherSetMaterials, Slap32MatGetDaecherListPtr},
        {Slap32MatGaubenSetMaterials, Slap32MatGetGaubenListPtr},
        {Slap32MatFensterSetMaterials, Slap32MatGetFensterListPtr},
        {Slap32MatTreppenSetMaterials, Slap32MatGetTreppenListPtr},
    };
    for (const auto& [set, get] : slots) {
        EXPECT_EQ(set(&list), 1);
        EXPECT_EQ(get(), &list);
        SlapMatListe bad{-1, mats.data(), flags.data()};
        EXPECT_EQ(set(&bad), 0);
        EXPECT_EQ(get(), nullptr);
        SlapMatListe noFlags{15, mats.data(), nullptr};
        EXPECT_EQ(set(&noFlags), 0);
        EXPECT_EQ(set(nullptr), 0);
        EXPECT_EQ(get(), nullptr);
    }
}

TEST(SlapMaterials, DefaultsAreAskedByCountThenFilled) {
    SlapMatListe list{};
    matTyp untouched{};
    untouched.ka = 42;
    list.materialien = &untouched;
    EXPECT_EQ(Slap32MatFensterGetMaterials(1, &list), 1);
    EXPECT_EQ(list.anzahl, 15);
    EXPECT_EQ(untouched.ka, 42);

    std::vector<matTyp> mats(15);
    std::vector<int32_t> flags(15, 7);
    list.materialien = mats.data();
    list.flags = flags.data();
    ASSERT_EQ(Slap32MatFensterGetMaterials(0, &list), 1);
    EXPECT_EQ(flags, std::vector<int32_t>(15, 0));
    EXPECT_FLOAT_EQ(mats[12].kd, 0.5f);
    EXPECT_EQ(mats[12].texIndex, 12);
    EXPECT_EQ(mats[12].Bits, 1u);
    EXPECT_FLOAT_EQ(mats[13].diffuse[0], 0.1f);  // dark, untextured
    EXPECT_EQ(mats[13].Bits, 0u);
    EXPECT_FLOAT_EQ(mats[14].alpha, 0.4f);       // light, partly transparent
    uint32_t exponent = 0;
    std::memcpy(&exponent, &mats[14].Oe, 4);
    EXPECT_EQ(exponent, 3u);

    for (auto get : {Slap32MatTreppenGetMaterials, Slap32MatOrbiTreppenGetMaterials}) {
        SlapMatListe stairs{};
        EXPECT_EQ(get(1, &stairs), 1);
        EXPECT_EQ(stairs.anzahl, 7);
        std::vector<matTyp> sm(7);
        std::vector<int32_t> sf(7, 1);
        stairs.materialien = sm.data();
        stairs.flags = sf.data();
        ASSERT_EQ(get(0, &stairs), 1);
        EXPECT_EQ(sm[6].texIndex, 6);
        EXPECT_FLOAT_EQ(sm[6].ks, 0.2f);
        EXPECT_EQ(sf[6], 0);
    }
}

}  // namespace slaptest
