// Starting programs: arguments arrive unchanged, failures are reported.
#include <gtest/gtest.h>
#include <cstring>
#include "OvUtil.h"
#include "TestSupport.h"

namespace {

class ExecuteProgram : public ::testing::Test {
protected:
    void SetUp() override {
        ::SetEnvironmentVariableA("OVUTIL_CHILD_OUT", out_.c_str());
        child_ = ovtest::BinFolder() + "\\OvUtil_test_child.exe";
    }
    void TearDown() override { ::SetEnvironmentVariableA("OVUTIL_CHILD_OUT", nullptr); }
    std::string Received() const { return ovtest::ReadFile(out_); }

    ovtest::ScratchFolder dir_;
    std::string out_ = dir_ / "args.txt";
    std::string child_;
};

TEST_F(ExecuteProgram, OneArgumentArrivesAsOneWhateverItHolds) {
    const char* cases[] = {
        "plain", "with blank", "quote\" inside", "trailing backslash\\", "\" & other.exe \"",
        "c:\\a b\\c\\", "",
    };
    for (const char* arg : cases) {
        SCOPED_TRACE(arg);
        ASSERT_EQ(OvUtil_ExecuteProgram(child_.c_str(), arg), 1);
        EXPECT_EQ(Received(), std::string(arg) + "\n");
    }
}

TEST_F(ExecuteProgram, RawArgumentStringIsPassedAsGiven) {
    ASSERT_EQ(OvUtil_ExecuteProgramEX(child_.c_str(), "eins \"zwei drei\""), 1);
    EXPECT_EQ(Received(), "eins\nzwei drei\n");
}

TEST_F(ExecuteProgram, ProgramInAFolderWithABlankRuns) {
    const std::string folder = dir_ / "Program Files";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    const std::string copy = folder + "\\child.exe";
    ASSERT_TRUE(::CopyFileA(child_.c_str(), copy.c_str(), FALSE));
    for (const std::string dll : {"libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll"})
        ::CopyFileA((ovtest::BinFolder() + "\\" + dll).c_str(), (folder + "\\" + dll).c_str(), FALSE);
    EXPECT_EQ(OvUtil_ExecuteProgram(copy.c_str(), "x"), 1);
    EXPECT_EQ(Received(), "x\n");
    EXPECT_EQ(OvUtil_ExecuteProgramEX(copy.c_str(), "y"), 1);
    EXPECT_EQ(Received(), "y\n");
}

TEST_F(ExecuteProgram, AProgramThatCannotStartIsAFailure) {
    const std::string missing = dir_ / "missing.exe";
    EXPECT_EQ(OvUtil_ExecuteProgram(missing.c_str(), "a"), 0);
    EXPECT_EQ(OvUtil_ExecuteProgramEX(missing.c_str(), "a"), 0);
    EXPECT_EQ(OvUtil_ExecuteProgram(nullptr, "a"), 0);
    const std::string tooLong(300, 'a');
    EXPECT_EQ(OvUtil_ExecuteProgram(child_.c_str(), tooLong.c_str()), 0);
    EXPECT_FALSE(ovtest::FileExists(out_));
}

TEST(SystemInfo, OperatingSystemAndFolders) {
    int major = -1, minor = -1;
    EXPECT_EQ(OvUtil_GetOperatingSystem(&major, &minor), 1);
    EXPECT_GE(major, 5);
    int untouched = 77;
    EXPECT_EQ(OvUtil_GetOperatingSystem(nullptr, &untouched), 0);
    EXPECT_EQ(untouched, 77);

    char path[MAX_PATH] = "C:\\Basis";
    ASSERT_NE(OvUtil_GetProgPathAppData(path), nullptr);
    EXPECT_STREQ(path, "C:\\Basis\\Brelmaris\\Orvan +2011\\Programm");
    std::string longBase(MAX_PATH - 20, 'b');
    char big[MAX_PATH];
    std::strcpy(big, ("C:\\" + longBase).c_str());
    EXPECT_EQ(OvUtil_GetProgPathAppData(big), nullptr);
    char roaming[MAX_PATH] = "";
    EXPECT_EQ(OvUtil_GetProgPathRoamingAppData(roaming), 1);
    EXPECT_NE(roaming[0], '\0');
}

TEST(SystemInfo, InstallationFolderFromTheRegistry) {
    const char* key = "Software\\OrvanTest\\Uninstall";
    HKEY k;
    ASSERT_EQ(::RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_WRITE, nullptr, &k,
                                nullptr), ERROR_SUCCESS);
    const char value[] = "C:\\Orvan";
    ::RegSetValueExA(k, "InstallLocation", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), sizeof value);
    ::RegCloseKey(k);
    char out[64] = "";
    EXPECT_EQ(GetLocalMachineRegistryEntry(key, sizeof out, out), 1);
    EXPECT_STREQ(out, "C:\\Orvan");
    char small[4] = "abc";
    EXPECT_EQ(GetLocalMachineRegistryEntry(key, sizeof small, small), 0);
    EXPECT_STREQ(small, "abc");
    EXPECT_EQ(GetLocalMachineRegistryEntry("Software\\OrvanTest\\None", 64, out), 0);
    ::RegDeleteTreeA(HKEY_LOCAL_MACHINE, "Software\\OrvanTest");
}

}  // namespace

namespace {

// Counts the messages of a window of the test thread.
int g_posted = 0;
LRESULT CALLBACK CountingProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_APP + 7) ++g_posted;
    return ::DefWindowProcA(wnd, msg, wp, lp);
}

HWND CountingWindow() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = CountingProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "OvUtilCountingWindow";
    ::RegisterClassA(&wc);
    return ::CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr);
}

// The plain form keeps the caller's windows out of reach while it waits; the other form
// keeps them responsive.
TEST_F(ExecuteProgram, MessagesWhileWaitingAreDroppedOrDispatched) {
    HWND wnd = CountingWindow();
    ASSERT_NE(wnd, nullptr);
    g_posted = 0;
    ::PostMessageA(wnd, WM_APP + 7, 0, 0);
    ASSERT_EQ(OvUtil_ExecuteProgram(child_.c_str(), "a"), 1);
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    EXPECT_EQ(g_posted, 0);
    ::PostMessageA(wnd, WM_APP + 7, 0, 0);
    ASSERT_EQ(OvUtil_ExecuteProgramEX(child_.c_str(), "b"), 1);
    EXPECT_EQ(g_posted, 1);
    ::DestroyWindow(wnd);
}

}  // namespace
