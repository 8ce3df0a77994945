// The search for zt.ini and for files and folders named in it.
#include <gtest/gtest.h>
#include <cctype>
#include <cstring>
#include "OvUtil.h"
#include "TestSupport.h"

namespace {

std::string LowerSettingsSearch(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// An installation folder named by "ZT" and a separate current folder.
class SettingsSearch : public ::testing::Test {
protected:
    void SetUp() override {
        ::CreateDirectoryA(install_.c_str(), nullptr);
        ::CreateDirectoryA(work_.c_str(), nullptr);
        ::GetCurrentDirectoryA(MAX_PATH, oldCurrent_);
        ::SetCurrentDirectoryA(work_.c_str());
        ::SetEnvironmentVariableA("ZT", install_.c_str());
    }
    void TearDown() override {
        ::SetCurrentDirectoryA(oldCurrent_);
        ::SetEnvironmentVariableA("ZT", nullptr);
    }
    std::string Found(const char* section, const char* key, const char* file, int expect = 0) {
        char out[MAX_PATH] = "";
        EXPECT_EQ(OvUtil_ZT_SucheDatei(section, key, file, out), expect);
        return out;
    }

    ovtest::ScratchFolder root_;
    std::string install_ = root_ / "install";
    std::string work_ = root_ / "work";
    char oldCurrent_[MAX_PATH] = "";
};

TEST_F(SettingsSearch, HigherNumbersFirstAndTheInstallationBeforeTheCurrentFolder) {
    ovtest::WriteFile(work_ + "\\zt3.ini", "[a]\n");
    ovtest::WriteFile(install_ + "\\zt.ini", "[a]\n");
    // A settings file in the current folder must not win over the installation's.
    EXPECT_EQ(Found(nullptr, nullptr, nullptr), LowerSettingsSearch(install_ + "\\zt.ini"));
    ovtest::WriteFile(install_ + "\\zt2.ini", "[a]\n");
    EXPECT_EQ(Found(nullptr, nullptr, nullptr), LowerSettingsSearch(install_ + "\\zt2.ini"));
    ::SetEnvironmentVariableA("ZT", nullptr);
    EXPECT_EQ(LowerSettingsSearch(Found(nullptr, nullptr, nullptr)), LowerSettingsSearch(work_ + "\\zt3.ini"));
}

TEST_F(SettingsSearch, NoSettingsFileAnywhere) {
    char out[MAX_PATH] = "untouched";
    EXPECT_EQ(OvUtil_ZT_SucheDatei(nullptr, nullptr, nullptr, out), -1);
    ovtest::MessageLog log;
    EXPECT_EQ(OvUtil_ZT_SuchePfad("System", "Profile", out), -1);
    EXPECT_TRUE(log.Contains("Es konnte keine zt.ini (zt[1-9].ini) gefunden werden! in \"ovutil/ovutilmisc\""));
}

TEST_F(SettingsSearch, FilesInTheFoldersListedInTheSettings) {
    const std::string p1 = root_ / "p1", p2 = root_ / "p2";
    ::CreateDirectoryA(p1.c_str(), nullptr);
    ::CreateDirectoryA(p2.c_str(), nullptr);
    ovtest::WriteFile(p2 + "\\cat.dat", "x");
    ovtest::WriteFile(install_ + "\\zt.ini", "[System]\nProfile=" + p1 + ";" + p2 + "\nLeer=\n");
    EXPECT_EQ(Found("System", "Profile", "cat.dat"), LowerSettingsSearch(p2 + "\\cat.dat"));
    Found("System", "Profile", "none.dat", -1);
    Found("System", "Leer", "none.dat", -1);
    EXPECT_EQ(Found("", "", "none.dat"), LowerSettingsSearch(install_ + "\\zt.ini"));
    // A file in the installation comes before one of the same name in the current folder.
    ovtest::WriteFile(install_ + "\\both.txt", "i");
    ovtest::WriteFile(work_ + "\\both.txt", "w");
    EXPECT_EQ(Found(nullptr, nullptr, "both.txt"), LowerSettingsSearch(install_ + "\\both.txt"));
    ovtest::WriteFile(work_ + "\\here.txt", "w");
    EXPECT_EQ(Found(nullptr, nullptr, "here.txt"), LowerSettingsSearch(work_ + "\\here.txt"));
    EXPECT_EQ(Found(nullptr, nullptr, (p2 + "\\cat.dat").c_str()), LowerSettingsSearch(p2 + "\\cat.dat"));
}

TEST_F(SettingsSearch, FolderEntryOfTheSettings) {
    ovtest::WriteFile(install_ + "\\zt.ini", "[System]\nProfile=C:\\Orvan\\Profile\\\n");
    char out[MAX_PATH] = "";
    EXPECT_EQ(OvUtil_ZT_SuchePfad("System", "Profile", out), 0);
    EXPECT_STREQ(out, "c:\\orvan\\profile\\");
    ovtest::MessageLog log;
    EXPECT_EQ(OvUtil_ZT_SuchePfad("System", "Fehlt", out), -1);
    EXPECT_TRUE(log.Contains("Sektion System oder Eintrag Fehlt in " + LowerSettingsSearch(install_ + "\\zt.ini") +
                             " nicht gefunden!"));
}

TEST(ZtIniReadString, CopiesCutsAndReportsEmptyValues) {
    ovtest::ScratchFolder dir;
    const std::string ini = dir / "x.ini";
    ovtest::WriteFile(ini, "[s]\nk=abcdef\ne=\n");
    char buf[16];
    std::memset(buf, 'x', sizeof buf);
    int length = 10;
    EXPECT_EQ(OvUtil_ZT_IniReadString(ini.c_str(), "s", "k", buf, &length), 0);
    EXPECT_STREQ(buf, "abcdef");
    EXPECT_EQ(length, 10);
    EXPECT_EQ(buf[8], '\0');
    length = 4;
    EXPECT_EQ(OvUtil_ZT_IniReadString(ini.c_str(), "s", "k", buf, &length), 0);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(length, 6);
    std::strcpy(buf, "keep");
    length = 10;
    EXPECT_EQ(OvUtil_ZT_IniReadString(ini.c_str(), "s", "e", buf, &length), 6);
    EXPECT_STREQ(buf, "keep");
    length = 16;
    EXPECT_EQ(OvUtil_ZT_IniReadString(ini.c_str(), "s", "missing", buf, &length), 0);
    EXPECT_STREQ(buf, OVUTIL_INI_DEFAULT);
}

}  // namespace
