// Texture-name buffers: packing, queries, copies, lists and replacing one name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "OvAusb.h"

namespace texbuffertest {

const std::string kStandard = ">FARBEN\\UNI\\WEISS.BMP";

TEST(TexBuffer, PackingWithDefaults) {
    const char* namen[3] = {"A.BMP", nullptr, ""};
    char* puffer = nullptr;
    ASSERT_EQ(CreateTexBuffer(3, namen, &puffer), 1);
    EXPECT_EQ(GetTexBufferBytes(puffer), 51);
    EXPECT_EQ(GetTexBufferCnt(puffer), 3);
    EXPECT_EQ(GetTexBufferAt(-1, puffer), puffer);
    EXPECT_EQ(GetTexBufferAt(0, puffer), puffer);
    ASSERT_NE(GetTexBufferAt(2, puffer), nullptr);
    EXPECT_EQ(std::string(GetTexBufferAt(2, puffer)), kStandard);
    EXPECT_EQ(GetTexBufferAt(3, puffer), nullptr);

    char* kopie = nullptr;
    EXPECT_EQ(CopyTexBuffer(puffer, &kopie, 50), 0);
    ASSERT_EQ(CopyTexBuffer(puffer, &kopie, 0), 1);
    EXPECT_EQ(std::memcmp(kopie, puffer, 51), 0);
    FreeTexBuffer(&kopie);
    EXPECT_EQ(kopie, nullptr);
    FreeTexBuffer(&puffer);
    EXPECT_EQ(CreateTexBuffer(0, namen, &puffer), 0);
}

TEST(TexBuffer, HundredNamesAtMost) {
    for (int n : {100, 101}) {
        std::vector<std::string> texte(size_t(n), "X.BMP");
        std::vector<const char*> namen;
        for (const std::string& t : texte) namen.push_back(t.c_str());
        char* puffer = nullptr;
        ASSERT_EQ(CreateTexBuffer(n, namen.data(), &puffer), 1);
        EXPECT_EQ(GetTexBufferCnt(puffer), n == 100 ? 100 : 0);
        EXPECT_EQ(GetTexBufferBytes(puffer), n == 100 ? 601 : 0);
        char* kopie = nullptr;
        char** liste = nullptr;
        int32_t anzahl = -1;
        EXPECT_EQ(CopyTexBuffer(puffer, &kopie, 0), n == 100 ? 1 : 0);
        EXPECT_EQ(CreateTexList(puffer, &liste, &anzahl), n == 100 ? 1 : 0);
        FreeTexList(&liste, &anzahl);
        FreeTexBuffer(&kopie);
        FreeTexBuffer(&puffer);
    }
}

TEST(TexBuffer, ListsAndReplacing) {
    const char* namen[2] = {"A.BMP", "B.BMP"};
    char* puffer = nullptr;
    ASSERT_EQ(CreateTexBuffer(2, namen, &puffer), 1);
    char** liste = nullptr;
    int32_t anzahl = 0;
    ASSERT_EQ(CreateTexList(puffer, &liste, &anzahl), 1);
    ASSERT_EQ(anzahl, 2);
    EXPECT_STREQ(liste[1], "B.BMP");
    EXPECT_EQ(ReplaceTexListItem("C.BMP", 2, anzahl, &liste), 0);
    ASSERT_EQ(ReplaceTexListItem("C.BMP", 1, anzahl, &liste), 1);
    EXPECT_STREQ(liste[1], "C.BMP");
    FreeTexList(&liste, &anzahl);
    EXPECT_EQ(liste, nullptr);
    EXPECT_EQ(anzahl, 0);

    EXPECT_EQ(ReplaceTexBufferItem("Z.BMP", 2, &puffer), 0);
    EXPECT_STREQ(GetTexBufferAt(1, puffer), "B.BMP");
    ASSERT_EQ(ReplaceTexBufferItem("", 1, &puffer), 1);
    EXPECT_EQ(std::string(GetTexBufferAt(1, puffer)), kStandard);
    EXPECT_STREQ(GetTexBufferAt(0, puffer), "A.BMP");
    FreeTexBuffer(&puffer);
}

}  // namespace texbuffertest
