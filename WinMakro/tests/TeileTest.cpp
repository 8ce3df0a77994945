#include <gtest/gtest.h>

#include "MOeffnung.h"
#include "MTeile.h"
#include "TestFolder.h"

namespace {

TEST(Fuellung, KeyByPrefixAndRoundTrip) {
    CMFuellung f;
    f.m_lArt = CMFuellung::LAMELLEN;
    f.m_dLamellenBreite = 12.7;
    f.m_dDicke = 4;
    f.m_dWert1 = 1.5;
    f.m_dWert2 = 2.5;
    f.m_lLamellenAnzahl = 6;
    f.m_bObjLeftRight = true;
    f.m_ObjektDatei = ">azt01.ovo";
    CIniFile ini;
    f.SaveToFile(ini, "Fluegel1", "Oeffnung1Fuell");
    f.SaveToFile(ini, "Fluegel1", "");
    EXPECT_STREQ(ini.m_lines[1], "Oeffnung1Fuell=2,12.7,0,4,0,2.5,1.5,0.5,5,5,1,1,6,0,1");
    EXPECT_STREQ(ini.m_lines[3], "Fuellung=2,12.7,0,4,0,2.5,1.5,0.5,5,5,1,1,6,0,1");
    CMFuellung g;
    ASSERT_TRUE(g.ReadFromFile(ini, "Fluegel1", ""));
    EXPECT_EQ(g.m_dLamellenBreite, 12);
    EXPECT_EQ(g.m_dWert1, 1.5);
    EXPECT_EQ(g.m_lAttribute[0], 5);
    EXPECT_EQ(g.m_lAttribute[3], 1);
    EXPECT_TRUE(g.m_bObjLeftRight);
    EXPECT_STREQ(g.m_ObjektDatei, ">azt01.ovo");
    EXPECT_FALSE(g.ReadFromFile(ini, "Fluegel1", "Oeffnung2Fuell"));
}

TEST(Fuellung, ShortListsKeepObjectFlagsAndTinyCountsAreZero) {
    CIniFile ini = TextFromLines({"[S]", "Fuellung=2,3,0,1,0,0,0,0,5,5,1,1,0.0000005"});
    CMFuellung f;
    f.m_bObjInsideOut = true;
    f.m_lLamellenAnzahl = 4;
    f.m_ObjektDatei = "x";
    ASSERT_TRUE(f.ReadFromFile(ini, "S", ""));
    EXPECT_TRUE(f.m_bObjInsideOut);
    EXPECT_EQ(f.m_lLamellenAnzahl, 0);
    EXPECT_STREQ(f.m_ObjektDatei, "");
}

TEST(Objekt, RoundTripAndMissingKeys) {
    CMObjekt o;
    o.m_Datei = "lampe.ovo";
    o.m_lTyp = 2;
    o.m_dOffsetX = 3.5;
    o.m_bPlatziert = true;
    o.m_dGroesse[1] = 40;
    o.m_lSkalierung[2] = 1;
    CIniFile ini;
    o.SaveToBuffer(ini, "Objekt1");
    EXPECT_STREQ(ini.m_lines[2], "Pos=2,8,0,3.5,0,0,0,1,0,0,0");
    EXPECT_STREQ(ini.m_lines[3], "Scale=1,1,1,0,40,0,0,0,1");
    CMObjekt p;
    ASSERT_TRUE(p.ReadFromBuffer(ini, "Objekt1"));
    EXPECT_EQ(p.m_dOffsetX, 3.5);
    EXPECT_TRUE(p.m_bPlatziert);
    EXPECT_EQ(p.m_dGroesse[1], 40);
    EXPECT_EQ(p.m_lSkalierung[2], 1);
    CIniFile partial = TextFromLines({"[Objekt1]", "File=a.ovo", "Pos=1,2,3"});
    EXPECT_FALSE(p.ReadFromBuffer(partial, "Objekt1"));
}

TEST(SprossenBild, RoundTripGapsAndRejection) {
    CMSprossenBild b;
    b.m_lFluegelIndex = 1;
    b.m_bSkalieren = true;
    b.m_dBereich = 100;
    b.m_dBreite = 3;
    b.m_Punktsprossen.push_back({7, {0, 50, 100, 50}});
    b.m_Bezugssprossen.push_back({2, {1, 2, 90, 40}});
    CIniFile ini;
    b.SaveToBuffer(ini, "Sprossenbild1");
    CMSprossenBild c;
    ASSERT_TRUE(c.ReadFromBuffer(ini, "Sprossenbild1"));
    EXPECT_EQ(c.m_lFluegelIndex, 1);
    ASSERT_EQ(c.m_Punktsprossen.size(), 1u);
    EXPECT_EQ(c.m_Punktsprossen[0].code, 0);  // point bars keep no code
    EXPECT_EQ(c.m_Punktsprossen[0].werte[2], 100);
    ASSERT_EQ(c.m_Bezugssprossen.size(), 1u);
    EXPECT_EQ(c.m_Bezugssprossen[0].code, 2);
    EXPECT_EQ(c.m_Bezugssprossen[0].werte[3], 40);

    CIniFile gaps = TextFromLines({"[Allgemeines]", "Bereich=50", "A1=0,0,1,1", "A2=0,0,2,2", "A4=0,0,4,4"});
    ASSERT_TRUE(c.ReadFromBuffer(gaps));
    EXPECT_EQ(c.m_Punktsprossen.size(), 2u);
    EXPECT_EQ(c.m_lFluegelIndex, -1);
    EXPECT_TRUE(c.m_bSkalieren);
    CIniFile noRange = TextFromLines({"[Allgemeines]", "FluegelIndex=0", "A1=0,0,1,1"});
    EXPECT_FALSE(c.ReadFromBuffer(noRange));
    c.Init();
    EXPECT_EQ(c.m_lFluegelIndex, -1);
    EXPECT_TRUE(c.m_Punktsprossen.empty());
}

TEST(ScaleablePolygon, ScaledToTheAskedSize) {
    TestFolder dir;
    dir.WriteFile("p.ini", "[ScaleablePolygon]\r\nRefSize=100,200\r\nP0000=0,0\r\nP0001=100,0\r\nP0002=50,100\r\n"
                           "P0003=0,200\r\n");
    dir.WriteFile("few.ini", "[ScaleablePolygon]\r\nRefSize=100,200\r\nP0000=0,0\r\n");
    dir.WriteFile("noref.ini", "[ScaleablePolygon]\r\nP0000=0,0\r\n");
    CPolygon p;
    ASSERT_EQ(CMOeffnung::ReadScaleablePolygonFromFile(dir.File("p.ini"), 2, 4, p), 1);
    EXPECT_EQ(p.GetX(2), 1);
    EXPECT_EQ(p.GetY(2), 2);
    EXPECT_EQ(CMOeffnung::ReadScaleablePolygonFromFile(dir.File("few.ini"), 2, 4, p), 0);
    EXPECT_EQ(p.lGetAnzahl(), 1);
    EXPECT_EQ(CMOeffnung::ReadScaleablePolygonFromFile(dir.File("noref.ini"), 2, 4, p), 0);
    EXPECT_EQ(p.lGetAnzahl(), 1);
}

TEST(ScaleablePolygon, DamagedLinesAreNamedAndChangeNothing) {
    TestFolder dir;
    dir.WriteFile("bad.ini", "[ScaleablePolygon]\r\nRefSize=100,200\r\nP0000=0,0\r\nP0001=1OO,0\r\n");
    dir.WriteFile("bad_pattern.ini", "[Allgemeines]\r\nFluegelIndex=0\r\nBereich=hundert\r\n");
    CPolygon p;
    p.AddPunkt(5, 5);
    CString error;
    EXPECT_EQ(CMOeffnung::ReadScaleablePolygonFromFile(dir.File("bad.ini"), 2, 4, p, &error), 0);
    EXPECT_EQ(p.lGetAnzahl(), 1);
    EXPECT_NE(error.Find("line 4: \"P0001=1OO,0\""), -1) << error.GetString();
    CMSprossenBild bild;
    EXPECT_FALSE(bild.ReadFromFile(dir.File("bad_pattern.ini"), &error));
    EXPECT_NE(error.Find("line 3"), -1) << error.GetString();
    EXPECT_EQ(bild.m_lFluegelIndex, -1);
}

}  // namespace
