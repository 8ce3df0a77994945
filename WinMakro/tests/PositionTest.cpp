#include <gtest/gtest.h>

#include "MFensterPosition.h"
#include "TestFolder.h"

namespace position_test {

// A macro window: two sashes 50 x 120 with a width dimension of -100 and a mullion.
void WriteMacro(const TestFolder& dir) {
    CMFenster f;
    f.AddAchseVerti(50);
    f.AddAchseVerti(50);
    f.AddAchseHori(120);
    CMKnoten a(0, 0), b(1, 1), c(1, 0), d(2, 1);
    f.AddFluegel(1, 0, a, b);
    f.AddFluegel(1, 0, c, d);
    CMZusatzMasz w;
    w.m_Name = "Breite";
    w.SetHorizontal(CMKnoten(2, 0), CMKnoten(0, 0));
    w.m_dLaenge = -100;
    f.AddZusatzMasz(w);
    CMBauteil mullion;
    f.AddRahmenEinzelBauteil(CMKnoten(1, 0), CMKnoten(1, 1), mullion);
    ASSERT_TRUE(f.Berechne(false));
    dir.MakeSubfolder("Fenster");
    dir.MakeSubfolder("Sprossen");
    ASSERT_TRUE(f.SaveToFile(dir.File("Fenster\\F2.ini")));
    dir.WriteFile("Sprossen\\G12.ini", "[Allgemeines]\r\nFluegelIndex=0\r\nBereich=100\r\nBreite=3\r\nA1=-50,50,50,50\r\n");
}

TEST(Position, ParametricPositionBuildsFromItsMacro) {
    TestFolder dir;
    WriteMacro(dir);
    dir.WriteFile("p.txt",
                  "[Allgemeines]\r\nTyp=F2\r\nText1=Erste\r\nText2=Zweite\r\n[Masze]\r\nBreite=1400\r\n"
                  "[Fluegel1]\r\nGangart=DK\r\nSprossenbild1=G12,1,2,3,4\r\n");
    CMFensterPosition pos;
    ASSERT_TRUE(pos.ReadFromFile(dir.File("p.txt"), CString(dir.Path().c_str())));
    EXPECT_EQ(pos.m_Text.size(), 2u);
    EXPECT_EQ(pos.m_Fenster.GetZusatzMaszPtr(0)->m_dLaenge, -140.0);
    double w, h;
    pos.m_Fenster.GetSize(w, h);
    EXPECT_NEAR(w, 140, 1e-9);
    CMFensterSatz* s = pos.m_Fenster.GetFluegelPtr(0);
    EXPECT_EQ(s->m_lGangArt, 4);
    EXPECT_EQ(s->m_SprossenDefaults.m_lCode1, 1);
    EXPECT_EQ(s->m_SprossenDefaults.m_lMaterial2, 4);
    EXPECT_EQ(s->m_SprossenBauteile.size(), 1u);
}

TEST(Position, NamesThatLeaveTheirFolderAreRefused) {
    TestFolder dir;
    WriteMacro(dir);
    struct Case {
        const char* text;
        long number;
    } cases[] = {
        {"[Allgemeines]\r\nTyp=..\\F2\r\n", 17},
        {"[Allgemeines]\r\nTyp=C:F2\r\n", 17},
        {"[Allgemeines]\r\nTyp=F2\r\n[Fluegel1]\r\nSprossenbild1=..\\..\\G12\r\n", 23},
        {"[Allgemeines]\r\nTyp=F2\r\n[Masze]\r\nBreite=zehn\r\n", 1},
    };
    for (const Case& c : cases) {
        dir.WriteFile("bad.txt", c.text);
        CMFensterPosition pos;
        EXPECT_FALSE(pos.ReadFromFile(dir.File("bad.txt"), CString(dir.Path().c_str()))) << c.text;
        CString text;
        EXPECT_EQ(pos.GetError(text), c.number) << c.text;
    }
}

TEST(Position, ShapeChecksAgainstTheMacro) {
    TestFolder dir;
    WriteMacro(dir);
    dir.WriteFile("p.txt", "[Allgemeines]\r\nTyp=F2\r\n[Fluegel1]\r\nMit Rahmen=0\r\n");
    CMFensterPosition pos;
    EXPECT_FALSE(pos.ReadFromFile(dir.File("p.txt"), CString(dir.Path().c_str())));
    CString text;
    EXPECT_EQ(pos.GetError(text), 27);
    dir.WriteFile("missing.txt", "[Allgemeines]\r\nText1=x\r\n");
    EXPECT_FALSE(pos.ReadFromFile(dir.File("missing.txt"), CString(dir.Path().c_str())));
    EXPECT_EQ(pos.GetError(text), 16);
}

TEST(Position, SelfContainedPositionKeepsEveryTextLine) {
    TestFolder dir;
    WriteMacro(dir);
    CMFensterPosition pos;
    ASSERT_TRUE(pos.m_Fenster.ReadFromFile(dir.File("Fenster\\F2.ini")));
    for (int i = 0; i < 60; ++i) pos.m_Text.push_back(CString("Zeile"));
    ASSERT_TRUE(pos.SaveToFile("pos.txt", CString(dir.Path().c_str())));
    CMFensterPosition back;
    ASSERT_TRUE(back.ReadFromFile(dir.File("pos.txt")));
    EXPECT_EQ(back.m_Text.size(), 60u);
    EXPECT_EQ(back.m_Fenster.lGetAnzahlFluegel(), 2);
    EXPECT_FALSE(pos.SaveToFile(dir.File("nofolder\\x\\pos.txt")));
    CString text;
    EXPECT_EQ(pos.GetError(text), 10);
}

}  // namespace position_test

namespace position_roundtrip_test {

TEST(Position, SelfContainedPositionIsWrittenBackByteForByte) {
    TestFolder dir;
    position_test::WriteMacro(dir);
    CMFensterPosition pos;
    ASSERT_TRUE(pos.m_Fenster.ReadFromFile(dir.File("Fenster\\F2.ini")));
    ASSERT_TRUE(pos.m_Fenster.Berechne(false));
    pos.m_Text = {CString("Pos. 1"), CString("Erdgeschoss")};
    ASSERT_TRUE(pos.SaveToFile(dir.File("a.txt")));
    CMFensterPosition back;
    ASSERT_TRUE(back.ReadFromFile(dir.File("a.txt")));
    ASSERT_TRUE(back.SaveToFile(dir.File("b.txt")));
    EXPECT_EQ(dir.ReadFile("a.txt"), dir.ReadFile("b.txt"));
    // The blank parameter form as well.
    ASSERT_TRUE(back.m_Fenster.SaveToFile(true, dir.File("c.afm")));
    ASSERT_TRUE(pos.m_Fenster.SaveToFile(true, dir.File("d.afm")));
    EXPECT_EQ(dir.ReadFile("c.afm"), dir.ReadFile("d.afm"));
    std::string formC = dir.ReadFile("c.txt"), formD = dir.ReadFile("d.txt");
    EXPECT_EQ(formC.substr(formC.find("Text1")), formD.substr(formD.find("Text1")));
}

}  // namespace position_roundtrip_test
