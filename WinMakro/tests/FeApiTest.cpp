#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>

#include "FeApi.h"
#include "FeApiCarriers.h"
#include "Polygon.h"
#include "TestFolder.h"
#include "WinMakroSettings.h"

namespace {

TEST(FeApiFiles, KindsByExtension) {
    struct Case { const char* name; int compressed; int temporary; } cases[] = {
        {"a.cfm", 1, 0}, {"A.CFM", 1, 0}, {".cfm", 1, 0}, {"a.cfmx", 0, 0}, {"cfm", 0, 0},
        {"b.Tmp", 0, 1}, {"b.afm", 0, 0}, {"", 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CFeApi::IsFileCompressed(c.name), c.compressed) << c.name;
        EXPECT_EQ(CFeApi::IsFileTemporary(c.name), c.temporary) << c.name;
    }
}

TEST(FeApiFiles, BufferSplitsAtSeparatorAndDropsTextAfterTheLast) {
    const char bytes[] = "[Allgemeines]#Name=W1#";
    CIniFile two, one;
    winmakro_carriers::SplitBufferLines(22, bytes, '#', two);
    winmakro_carriers::SplitBufferLines(21, bytes, '#', one);
    ASSERT_EQ(two.m_lines.size(), 2u);
    EXPECT_STREQ(two.m_lines[1], "Name=W1");
    EXPECT_EQ(one.m_lines.size(), 1u);
    CIniFile withEmpty;
    const char crlf[] = "a\r\n\r\nb\r";
    winmakro_carriers::SplitBufferLines(8, crlf, '\r', withEmpty);
    EXPECT_EQ(withEmpty.m_lines.size(), 3u);
    std::string joined;
    ASSERT_TRUE(winmakro_carriers::JoinBufferLines(two, joined));
    EXPECT_EQ(joined, "[Allgemeines]#Name=W1#");
    two.m_lines.push_back("Name=a#b");
    EXPECT_FALSE(winmakro_carriers::JoinBufferLines(two, joined));
}

TEST(FeApiFiles, CompressedFilesInflateWholeAndRefuseBrokenStreams) {
    TestFolder dir;
    std::string text = "[Allgemeines]\rTuer=1\rNAME=Fenster A\r";
    // Beyond the old 10000-byte window: a long text of notes before the name.
    std::string big = "[Allgemeines]\r" + std::string(30000, 'n') + "\rName=Big\r";
    dir.WriteFile("a.cfm", Compress(text));
    dir.WriteFile("big.cfm", Compress(big));
    std::string packed = Compress(text);
    dir.WriteFile("cut.cfm", packed.substr(0, packed.size() - 6));
    dir.WriteFile("junk.cfm", "not a zlib stream at all");

    std::string out;
    ASSERT_TRUE(winmakro_carriers::InflateFile(dir.File("big.cfm"), out));
    EXPECT_EQ(out, big);
    EXPECT_FALSE(winmakro_carriers::InflateFile(dir.File("cut.cfm"), out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(winmakro_carriers::InflateFile(dir.File("junk.cfm"), out));
    EXPECT_FALSE(winmakro_carriers::InflateFile(dir.File("none.cfm"), out));

    CFeApi::Text256 name;
    int door = 7;
    ASSERT_EQ(CFeApi::GetFileInfos(dir.File("a.cfm"), name, &door), 1);
    EXPECT_STREQ(name, "Fenster A");
    EXPECT_EQ(door, 7);  // not read from a compressed file
    ASSERT_EQ(CFeApi::GetFileInfos(dir.File("big.cfm"), name, nullptr), 1);
    EXPECT_STREQ(name, "Big");
    EXPECT_EQ(CFeApi::GetFileInfos(dir.File("cut.cfm"), name, nullptr), 0);
    dir.WriteFile("noname.cfm", Compress("[Allgemeines]\rTuer=1\r"));
    ASSERT_EQ(CFeApi::GetFileInfos(dir.File("noname.cfm"), name, &door), 1);
    EXPECT_STREQ(name, "");
}

TEST(FeApiFiles, TextFileInfos) {
    TestFolder dir;
    dir.WriteFile("door.afm", "[Allgemeines]\r\nName=Haustuer\r\nTuer=1\r\n");
    dir.WriteFile("plain.afm", "[Allgemeines]\r\nName=F\r\n");
    dir.WriteFile("none.afm", "[Allgemeines]\r\nTuer=1\r\n");
    CFeApi::Text256 name;
    int door = 5;
    ASSERT_EQ(CFeApi::GetFileInfos(dir.File("door.afm"), name, &door), 1);
    EXPECT_STREQ(name, "Haustuer");
    EXPECT_EQ(door, 1);
    ASSERT_EQ(CFeApi::GetFileInfos(dir.File("plain.afm"), name, &door), 1);
    EXPECT_EQ(door, 0);
    door = 5;
    std::strcpy(name, "keep");
    EXPECT_EQ(CFeApi::GetFileInfos(dir.File("none.afm"), name, &door), 0);
    EXPECT_EQ(door, 5);
    EXPECT_STREQ(name, "keep");
}

TEST(FeApiFiles, SearchIsDepthFirstAndComparesNamesWithCase) {
    TestFolder dir;
    std::string sub = dir.MakeSubfolder("sub");
    dir.WriteFile("readme.txt", "x");
    dir.WriteFile("sub\\inner.afm", "[Allgemeines]\r\nName=Inner\r\n");
    CFeApi::Text256 path;
    ASSERT_EQ(CFeApi::GetValidMakroFile(dir.Path().c_str(), path), 1);
    EXPECT_EQ(std::string(path), sub + "\\inner.afm");
    ASSERT_EQ(CFeApi::GetMakroFileFromName(dir.Path().c_str(), "Inner", path), 1);
    EXPECT_EQ(std::string(path), sub + "\\inner.afm");
    EXPECT_EQ(CFeApi::GetMakroFileFromName(dir.Path().c_str(), "inner", path), 0);
    EXPECT_EQ(path[0], '\0');
    EXPECT_EQ(CFeApi::GetValidMakroFile((dir.Path() + "\\nothing").c_str(), path), 0);
}

TEST(FeApiRecords, PolygonReversalSizesAndCopies) {
    struct Case { std::vector<double> xs; std::vector<double> want; } cases[] = {
        {{0, 1, 2, 3}, {0, 3, 2, 1}}, {{0, 1, 2, 3, 0}, {0, 3, 2, 1, 0}}, {{0, 1, 2}, {0, 2, 1}}, {{0, 1}, {0, 1}}};
    for (const Case& c : cases) {
        CFeApiPolygon p;
        p.MemAlloc(static_cast<long>(c.xs.size()));
        for (long i = 0; i < p.count; ++i) p.SetAt(i, c.xs[static_cast<size_t>(i)], 0);
        p.UmlaufsinnDrehen();
        for (long i = 0; i < p.count; ++i) EXPECT_EQ(p.x[i], c.want[static_cast<size_t>(i)]);
    }
    CFeApiPolygon empty;
    double w, h;
    empty.GetSize(w, h);
    EXPECT_EQ(w, -2e30);
    EXPECT_EQ(h, -2e30);
    CPolygon src;
    src.AddPunkt(0, 0);
    src.AddPunkt(4, 0);
    src.AddPunkt(4, 2);
    CFeApiPolygon a, b;
    EXPECT_FALSE(a.Set(nullptr));
    ASSERT_TRUE(a.Set(&src));
    b = a;
    a = a;
    b.SetAt(0, 9, 9);
    EXPECT_EQ(a.x[0], 0);
    double cx, cy;
    a.GetCenter(cx, cy);
    EXPECT_EQ(cx, 2);
    EXPECT_EQ(cy, 1);
    EXPECT_FALSE(a.SetAt(3, 0, 0));
}

TEST(FeApiRecords, WallOpeningEqualityIgnoresSignAndGivenWidth) {
    CFeApiWandOeffnungsParameter a, b;
    a.dWinkel1 = 0.5;
    b.dWinkel1 = -0.5;
    b.dBreite = 80;
    b.bBreiteVorgegeben = true;
    EXPECT_EQ(a == b, 1);
    b.iSchraeg1 = 1;
    EXPECT_EQ(a == b, 0);
    CFeApi2DAbschnittInfo info;
    EXPECT_EQ(info.axisIndex, -1);
    EXPECT_EQ(info.sashIndex, -1);
}

TEST(FeApi, PlanSymbolSizesComeFromTheSettings) {
    TestFolder dir;
    dir.WriteFile("WinMakro.ini", "[Architectural2D]\r\nWS_MullionWidth=14\r\nDS_PenArcSegments=20\r\n");
    CWinMakroApp app(CString(dir.Path()));
    CFeApi api;
    EXPECT_EQ(api.fWS_MullionWidth, 14.0f);
    EXPECT_EQ(api.lDS_PenArcSegments, 20);
    EXPECT_EQ(api.fDS_ArrowLength, 32.0f);
    CFeApi copy(api);
    EXPECT_EQ(copy.fWS_MullionWidth, 12.0f);  // a copy starts from the built-in sizes
}

TEST(FeApi, AnimationAmountsByOpeningKind) {
    TestFolder dir;
    CWinMakroApp app(CString(dir.Path()));
    float a = 0, b = 0, c = 0;
    using A = CFeApi;
    EXPECT_EQ(A::GetAnimParamsFromOeffParams(A::OEFF_SEITE_0, A::GANG_DREH, A::ANSCHLAG_RECHTS, &a, &b, &c), 1);
    EXPECT_EQ(a, 60.0f);
    EXPECT_EQ(A::GetAnimParamsFromOeffParams(A::OEFF_SEITE_1, A::GANG_DREH, A::ANSCHLAG_LINKS, &a, &b, &c), 1);
    EXPECT_EQ(a, 60.0f);  // -60 negated for the other face
    a = 0;
    EXPECT_EQ(A::GetAnimParamsFromOeffParams(A::OEFF_SEITE_0, A::GANG_DREHKIPP, A::ANSCHLAG_LINKS, &a, nullptr, nullptr), 0);
    EXPECT_EQ(a, 5.0f);
    EXPECT_EQ(A::GetAnimParamsFromOeffParams(A::OEFF_SEITE_1, A::GANG_PENDEL, A::ANSCHLAG_LINKS, &a, nullptr, nullptr), 1);
    EXPECT_EQ(a, 60.0f);
    EXPECT_EQ(A::GetAnimParamsFromOeffParams(A::OEFF_SEITE_1, A::GANG_HEBESCHIEBEKIPP, A::ANSCHLAG_LINKS, &a, &b, &c), 1);
    EXPECT_EQ(a, -5.0f);
    EXPECT_EQ(b, 5.0f);
    EXPECT_EQ(c, 80.0f);
    EXPECT_EQ(A::GetAnimParamsFromOeffParams(A::OEFF_SEITE_0, A::GANG_FEST, A::ANSCHLAG_LINKS, &a, &b, &c), 0);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(c, 0.0f);
    EXPECT_EQ(A::GetAnimParamsFromOeffParams(A::OEFF_SEITE_0, A::GANG_DREH, A::ANSCHLAG_LINKS, nullptr, &b, &c), 0);
}

TEST(FeApi, FreeingHandedOutArraysNullsThePointers) {
    double* x = new double[2];
    double* y = nullptr;
    CFeApi::FreeOeffSymbol(&x, &y, nullptr, nullptr);
    EXPECT_EQ(x, nullptr);
    char* buffer = new char[4];
    CFeApi::FreeBuffer(buffer);
    EXPECT_EQ(buffer, nullptr);
    CFeApi::FreeBuffer(buffer);
}

}  // namespace
