#include <gtest/gtest.h>

#include <windows.h>

#include "TestFolder.h"
#include "WinMakroSettings.h"

namespace {

const std::vector<std::string> kWinMakroFile = {
    "[DefaultConstruction]", "Z-Offset=1.5", "XY-Offset=2", "DoorFillThickness=4", "WindowFillThickness=1",
    "RungWidth=3", "RungThickness=2", "EdgingWidth=1", "EdgingThickness=2", "HoleWidth=10", "HoleHeight=10",
    "OpenSymbolThickness=0.002", "", "", "[Architectural2D]", "WS_MullionThickness=10", "WS_MullionWidth=12",
    "WS_WellDistance=3", "WS_OpeningSymbSize=22.5", "WS_OpeningSymbSize1st=27.5", "DS_ArcSegments=16",
    "DS_DblLineDistance=3", "DS_DashDotLength=8", "DS_FoldWidth=10", "DS_FoldDepth=12", "DS_DoorDistance=7",
    "DS_ArrowDistance=5", "DS_ArrowLength=32", "DS_ArrowHeadLength=8", "DS_ArrowHeadWidth=4",
    "DS_PenArcSegments=12"};

TEST(Settings, MissingFilesAreCreatedWithTheirDefaultText) {
    TestFolder dir;
    CWinMakroApp app(CString(dir.Path()));
    EXPECT_EQ(FileLines(dir.ReadFile("WinMakro.ini")), kWinMakroFile);
    EXPECT_EQ(app.m_WinMakroIni.m_lines.size(), 30u);
    EXPECT_EQ(app.m_FeAnimIni.m_lines.size(), 43u);
    std::vector<std::string> anim = FileLines(dir.ReadFile("FeAnim.ini"));
    ASSERT_GE(anim.size(), 4u);
    EXPECT_EQ(anim[0], "[Dreh]");
    EXPECT_EQ(anim.back(), "Winkel=60.0");
    double angle = 0;
    ASSERT_EQ(app.m_FeAnimIni.GetDouble("HebeSchiebeKipp", "LaengeProzent", angle), 1);
    EXPECT_EQ(angle, 80.0);
    EXPECT_EQ(app.m_WinMakroIni.m_lDSArcSegments, 16);
    EXPECT_EQ(app.m_WinMakroIni.m_dOpenSymbolThickness, 0.002);
    EXPECT_EQ(GetWinMakroApp(), &app);
    EXPECT_EQ(GetWinMakroIniPtr(), &app.m_WinMakroIni);

    // Read back from the files just written: the same values.
    CWinMakroIni again(dir.File("WinMakro.ini"));
    EXPECT_EQ(again.m_dWSOpeningSymbSize1st, 27.5);
    EXPECT_EQ(again.m_lDSPenArcSegments, 12);
}

TEST(Settings, PartialFileKeepsOtherDefaultsAndIsNotRewritten) {
    TestFolder dir;
    const std::string text = "[Architectural2D]\r\nDS_ArcSegments=24.9\r\nWS_MullionWidth=14.5\r\n";
    dir.WriteFile("WinMakro.ini", text);
    dir.WriteFile("FeAnim.ini", "");
    {
        CWinMakroApp app(CString(dir.Path()));
        EXPECT_EQ(app.m_WinMakroIni.m_lDSArcSegments, 24);
        EXPECT_EQ(app.m_WinMakroIni.m_dWSMullionWidth, 14.5);
        EXPECT_EQ(app.m_WinMakroIni.m_dHoleHeight, 10);
        EXPECT_EQ(app.m_WinMakroIni.m_lDSPenArcSegments, 12);
        // An empty animation file is read as an empty text, not replaced.
        EXPECT_EQ(app.m_FeAnimIni.m_lines.size(), 0u);
        EXPECT_NE(GetWinMakroIniPtr(), nullptr);
    }
    EXPECT_EQ(dir.ReadFile("WinMakro.ini"), text);
    EXPECT_EQ(dir.ReadFile("FeAnim.ini"), "");
    EXPECT_EQ(GetWinMakroApp(), nullptr);
}

TEST(Settings, EmptyLibrarySettingsGiveNoSettingsObject) {
    TestFolder dir;
    dir.WriteFile("WinMakro.ini", "");
    CWinMakroApp app(CString(dir.Path()));
    EXPECT_EQ(GetWinMakroIniPtr(), nullptr);
    EXPECT_EQ(app.m_WinMakroIni.m_dZOffset, 1.5);
}

TEST(Settings, LoadingTheLibraryCreatesBothFilesBesideTheProgram) {
    std::string folder = WinMakroExeFolder().str();
    std::string ini = folder + "\\WinMakro.ini", anim = folder + "\\FeAnim.ini";
    ::DeleteFileA(ini.c_str());
    ::DeleteFileA(anim.c_str());
    HMODULE dll = ::LoadLibraryA("WinMakro.dll");
    ASSERT_NE(dll, nullptr);
    ::FreeLibrary(dll);
    EXPECT_NE(::GetFileAttributesA(ini.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(::GetFileAttributesA(anim.c_str()), INVALID_FILE_ATTRIBUTES);
    CWinMakroIni read(CString(ini.c_str()));
    EXPECT_EQ(read.m_lines.size(), 29u);  // the empty line is dropped on reading
    EXPECT_EQ(read.m_lDSArcSegments, 16);
}

}  // namespace
