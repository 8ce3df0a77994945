#include <gtest/gtest.h>

#include "OvFeInis.h"
#include "TestFolder.h"

namespace {

TEST(OvFeInis, MaterialSectionsUpToTheFirstGap) {
    TestFolder dir;
    dir.WriteFile("m.ini",
                  "[Bauteil1]\r\nName=Holz\r\nRGB2d=300,-5,127.9\r\nTextur=Lib>eiche.bmp\r\nBeidseitig=2\r\n"
                  "[Bauteil2]\r\nTextur=abcd\r\nBeidseitig=1\r\nRGBDiffus=0.5\r\nX-Skalierung=2\r\n"
                  "[Bauteil4]\r\nName=nie\r\n[Vermaszung1]\r\nkdiffus=0.7\r\n");
    COvFeInis inis;
    ASSERT_TRUE(inis.ReadMaterials(dir.File("m.ini")));
    COvMatList& parts = inis.m_BauteilMaterialien;
    ASSERT_EQ(parts.GetCnt(), 2);
    EXPECT_EQ(parts.GetColor2d(0), RGB(255, 0, 127));
    EXPECT_STREQ(parts.GetTextureName(0), "eiche.bmp");
    EXPECT_EQ(parts.GetMatPtr(0)->bits, 1);
    EXPECT_STREQ(parts.GetTextureName(1), "");
    EXPECT_EQ(parts.GetMatPtr(1)->bits, 16);
    EXPECT_EQ(parts.GetMatPtr(1)->diffus.r, 0.5f);
    EXPECT_EQ(parts.GetMatPtr(1)->diffus.g, 0.0f);
    EXPECT_EQ(parts.dGetXSkale(1), 2.0);
    EXPECT_EQ(parts.dGetXSkale(5), 1.0);
    EXPECT_EQ(parts.GetEntryPtr(-1), nullptr);
    EXPECT_EQ(inis.m_VermaszungMaterialien.GetMatPtr(0)->kDiffus, 0.7f);
    EXPECT_EQ(inis.m_OeffnungssymbolMaterialien.GetCnt(), 0);
    EXPECT_FALSE(inis.ReadMaterials(dir.File("missing.ini")));
}

TEST(OvFeInis, AddNoComparedIgnoresNameAndColour) {
    COvMatList list;
    COvMatEntry a;
    a.name = "A";
    a.textureName = "Wood.bmp";
    EXPECT_EQ(list.Add(&a), 0);
    COvMatEntry b = a;
    b.name = "B";
    b.rgb2d[0] = 200;
    b.textureName = "WOOD.BMP";
    b.xSkale = 1.00005;
    EXPECT_EQ(list.AddNoCompared(&b), 0);
    b.textureId = 4;
    EXPECT_EQ(list.AddNoCompared(&b), 1);
    EXPECT_EQ(list.AddNoCompared(nullptr), 2);
    list.m_lTag = 3;
    list.Delete();
    EXPECT_EQ(list.GetCnt(), 0);
    EXPECT_EQ(list.m_lTag, -1);
}

TEST(OvFeInis, ColourCacheReadsEachMaterialOnce) {
    CIniFile ini;
    ini.SetString("Mat7", "RGB2d", "10,20,30");
    COvMatList cache;
    EXPECT_EQ(cache.GetColor2d(7, ini, "Mat"), RGB(10, 20, 30));
    EXPECT_EQ(cache.GetCnt(), 2);
    ini.SetString("Mat7", "RGB2d", "1,1,1");
    EXPECT_EQ(cache.GetColor2d(7, ini, "Mat"), RGB(10, 20, 30));
    EXPECT_EQ(cache.GetColor2d(8, ini, "Mat"), 0u);
}

TEST(OvFeInis, GeneralSettingsScaleLengthsUnlessInPixels) {
    CIniFile tenths;
    tenths.SetString("Vermaszung", "Texthoehe", "35");
    tenths.SetString("Vermaszung", "minTextpixel", "12");
    tenths.SetString("Stiftbreiten", "Objekte", "3");
    COvFeInis a;
    a.ReadGenerelles(tenths);
    EXPECT_DOUBLE_EQ(a.m_dTexthoehe, 3.5);
    EXPECT_EQ(a.m_dTextbreite, 6.0);
    EXPECT_EQ(a.m_lMinTextpixel, 12);
    EXPECT_EQ(a.m_fStiftObjekte, 3.0f);

    CIniFile pixels = tenths;
    pixels.SetBool("Vermaszung", "Angaben in Pixel", true);
    COvFeInis b;
    b.ReadGenerelles(pixels);
    EXPECT_EQ(b.m_dTexthoehe, 35);

    for (COvFeInis* s : {&a, &b}) {
        CIniFile written;
        s->SaveGenerelles(written);
        COvFeInis back;
        back.ReadGenerelles(written);
        EXPECT_DOUBLE_EQ(back.m_dTexthoehe, s->m_dTexthoehe);
        EXPECT_DOUBLE_EQ(back.m_dPfeilbreite, s->m_dPfeilbreite);
        EXPECT_EQ(back.m_fStiftObjekte, s->m_fStiftObjekte);
    }
    COvFeInis c;
    EXPECT_FALSE(c.ReadGenerelles(CString("Z:\\no\\such\\fz.ini")));
}

}  // namespace
