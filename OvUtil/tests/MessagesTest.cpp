// The common message output, the log file and its fallbacks.
#include <gtest/gtest.h>
#include "OvUtil.h"
#include "TestSupport.h"

namespace {

TEST(Message, LoggedAsOneLineWithDateTextAndSource) {
    ovtest::TakeBoxTexts();  // boxes earlier tests left behind are theirs
    ovtest::MessageLog log;
    EXPECT_EQ(OvUtil_GetWriteToLogfile(), 1);
    OvUtil_Message("Wand ", nullptr, "fehlt", "ovutil/x.cpp", 42);
    OvUtil_Message(nullptr, "nur zwei", nullptr, nullptr, 7);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    const size_t sep = lines[0].find(" :: ");
    ASSERT_NE(sep, std::string::npos);
    EXPECT_GT(sep, 10u);  // "December 16, 2026, 22:04"
    EXPECT_EQ(lines[0].substr(sep), " :: Wand fehlt in \"ovutil/x.cpp\" line 42");
    EXPECT_EQ(lines[1].substr(lines[1].find(" :: ")), " :: nur zwei in \"\" line 7");
    EXPECT_TRUE(ovtest::TakeBoxTexts().empty());
}

TEST(Message, WithoutLogTheBoxShowsTextAndCaption) {
    ovtest::TakeBoxTexts();
    OvUtil_Message("a", "b", nullptr, "src/f.cpp", 3);
    OvUtil_Message(nullptr, "zwei", nullptr, nullptr, 0);
    const auto boxes = ovtest::TakeBoxTexts();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], "MESSAGE in \"src/f.cpp\" line 3:|ab");
    EXPECT_EQ(boxes[1], "MESSAGE|zwei");
}

TEST(LogFile, HeldFileFallsBackToANumberedNameAndSaysSo) {
    ovtest::ScratchFolder dir;
    const std::string path = dir / "held.log";
    HANDLE held = ::CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    OvUtil_SetWriteToLogfile(1, path.c_str(), 1);
    EXPECT_EQ(OvUtil_GetWriteToLogfile(), 1);
    OvUtil_Message("nach eins", nullptr, nullptr, nullptr, 1);
    OvUtil_SetWriteToLogfile(0, nullptr, 0);
    ::CloseHandle(held);
    const std::string numbered = ovtest::ReadFile(path + "_1");
    EXPECT_NE(numbered.find("Die Datei " + path + " konnte nicht als aktuelle Logdatei ge\xF6" "ffnet"),
              std::string::npos);
    EXPECT_NE(numbered.find("Meldungen werden in der Datei " + path + "_1 protokolliert!"),
              std::string::npos);
    EXPECT_NE(numbered.find("nach eins"), std::string::npos);
    EXPECT_TRUE(ovtest::TakeBoxTexts().empty());
}

TEST(LogFile, NoUsableNameSwitchesLoggingOffAndTellsTheUser) {
    ovtest::TakeBoxTexts();
    OvUtil_SetWriteToLogfile(1, "C:\\no\\such\\folder\\x.log", 0);
    EXPECT_EQ(OvUtil_GetWriteToLogfile(), 0);
    const auto boxes = ovtest::TakeBoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Es konnte keine Logdatei im Ausf\xFChrungsverzeichnis angelegt"),
              std::string::npos);
}

TEST(LogFile, SwitchingOnAgainKeepsTheOpenFileAndAppendKeepsOldLines) {
    ovtest::ScratchFolder dir;
    const std::string path = dir / "a.log";
    ovtest::WriteFile(path, "alt\n");
    OvUtil_SetWriteToLogfile(1, path.c_str(), 1);
    OvUtil_SetWriteToLogfile(1, (dir / "b.log").c_str(), 0);
    OvUtil_Message("neu", nullptr, nullptr, nullptr, 0);
    OvUtil_SetWriteToLogfile(0, nullptr, 0);
    const std::string text = ovtest::ReadFile(path);
    EXPECT_EQ(text.rfind("alt\n", 0), 0u);
    EXPECT_NE(text.find("neu"), std::string::npos);
    EXPECT_FALSE(ovtest::FileExists(dir / "b.log"));
}

}  // namespace
