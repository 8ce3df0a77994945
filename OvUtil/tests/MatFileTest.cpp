// Material files: reading with defaults, writing, renaming.
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include "OvUtil.h"
#include "TestSupport.h"

namespace {

std::string RawMatFile(const std::string& file, const char* section, const char* key) {
    char buf[512];
    ::GetPrivateProfileStringA(section, key, "<missing>", buf, sizeof buf, file.c_str());
    return buf;
}

TEST(MatFile, OnlyANameGivesTheDefaults) {
    ovtest::ScratchFolder dir;
    const std::string path = dir / "glas.mat";
    ovtest::WriteFile(path, "[Material]\nName=Glas\n");
    COvMatFile mat(path.c_str());
    ASSERT_EQ(mat.IsLoaded(), 1);
    const matTyp& m = *mat.GetMaterialPtr();
    EXPECT_FLOAT_EQ(m.ka, 0.4f);
    EXPECT_FLOAT_EQ(m.kd, 0.4f);
    EXPECT_FLOAT_EQ(m.ks, 0.4f);
    EXPECT_FLOAT_EQ(m.alpha, 0.4f);
    EXPECT_FLOAT_EQ(m.Oe, 30.0f);
    EXPECT_NEAR(m.e1, -1 / 164.3168, 1e-6);
    EXPECT_NEAR(m.e2, 163.3228, 1e-3);
    EXPECT_NEAR(m.e3, 164.3168, 1e-3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(m.diffuse[i], 0.4f);
        EXPECT_FLOAT_EQ(m.specular[i], 0.5f);
    }
    EXPECT_EQ(m.Bits, 0u);
    EXPECT_EQ(m.texIndex, 0);
    std::string name;
    mat.GetLogName(name);
    EXPECT_EQ(name, "Glas");
}

TEST(MatFile, FailedReadsKeepTheMaterial) {
    ovtest::ScratchFolder dir;
    const char* cases[] = {"[Other]\nName=x\n", "[Material]\nFarbe=1\n", "[Material]\nName=\n"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        ovtest::WriteFile(dir / "m.mat", text);
        COvMatFile mat;
        std::memset(mat.GetMaterialPtr(), 0x11, sizeof(matTyp));
        EXPECT_EQ(mat.Read((dir / "m.mat").c_str()), 0);
        EXPECT_EQ(mat.GetMaterialPtr()->Bits, 0x11111111u);
        EXPECT_EQ(mat.IsLoaded(), 0);
    }
    COvMatFile missing;
    EXPECT_EQ(missing.Read((dir / "none.mat").c_str()), 0);
    EXPECT_EQ(missing.Write(), 0);
}

TEST(MatFile, ColourFormsAndExponentEdges) {
    ovtest::ScratchFolder dir;
    const std::string path = dir / "m.mat";
    ovtest::WriteFile(path, "[Material]\nName=Rot\n[Rot]\nkdiffus=0.7\nRGBDiffus=\nRGBDiffus255=255,0,0\n"
                            "RGBSpiegel=\nOe=0.05\nBits=4294967295\nTesttextur=c:\\t\\rot.bmp\n");
    COvMatFile mat(path.c_str());
    ASSERT_EQ(mat.IsLoaded(), 1);
    const matTyp& m = *mat.GetMaterialPtr();
    EXPECT_FLOAT_EQ(m.kd, 0.7f);
    EXPECT_FLOAT_EQ(m.diffuse[0], 1.0f);
    EXPECT_FLOAT_EQ(m.diffuse[1], 0.0f);
    EXPECT_FLOAT_EQ(m.specular[0], 0.0f);
    EXPECT_EQ(m.e1, 0.0f);
    EXPECT_EQ(m.Bits, 0xFFFFFFFFu);
    std::string tex;
    mat.GetTestTexturePath(tex);
    EXPECT_EQ(tex, "c:\\t\\rot.bmp");
}

TEST(MatFile, WriteRenamesAndDropsTheOldSection) {
    ovtest::ScratchFolder dir;
    const std::string path = dir / "m.mat";
    ovtest::WriteFile(path, "[Material]\nName=Alt\n[Alt]\nkdiffus=0.5\nkambient=0.25\n");
    COvMatFile mat(path.c_str());
    ASSERT_EQ(mat.IsLoaded(), 1);
    mat.SetLogName("Neu");
    mat.GetMaterialPtr()->Bits = 7;
    mat.SetTestTexturePath("t.bmp");
    ASSERT_EQ(mat.Write(), 1);
    EXPECT_EQ(RawMatFile(path, "Material", "Name"), "Neu");
    EXPECT_EQ(RawMatFile(path, "Alt", "kdiffus"), "<missing>");
    EXPECT_EQ(RawMatFile(path, "Neu", "Bits"), "6");
    EXPECT_EQ(RawMatFile(path, "Neu", "kambient"), "0.25");
    EXPECT_EQ(RawMatFile(path, "Neu", "RGBSpiegel"), "0.5,0.5,0.5");
    EXPECT_EQ(RawMatFile(path, "Neu", "Testtextur"), "t.bmp");
    COvMatFile again(path.c_str());
    ASSERT_EQ(again.IsLoaded(), 1);
    EXPECT_FLOAT_EQ(again.GetMaterialPtr()->ka, 0.25f);
    EXPECT_EQ(again.GetMaterialPtr()->Bits, 6u);
    COvMatFile copy(again);
    EXPECT_EQ(std::memcmp(copy.GetMaterialPtr(), again.GetMaterialPtr(), sizeof(matTyp)), 0);
    EXPECT_EQ(copy.Write((dir / "not-there.mat").c_str()), 0);
    EXPECT_FALSE(ovtest::FileExists(dir / "not-there.mat"));
}

TEST(MatFile, EmptyLogNameComesFromTheFileName) {
    ovtest::ScratchFolder dir;
    const std::string path = dir / "Holz_hell.mat";
    ovtest::WriteFile(path, "[Material]\nName=Holz\n");
    COvMatFile mat(path.c_str());
    mat.SetLogName("");
    std::string name;
    mat.GetLogName(name);
    EXPECT_EQ(name, "Holz_hell");
}

}  // namespace
