// Routes every btlib report of the test run into a log file, so that no message box blocks.
#include "ReportLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "OvUtil.h"

namespace {

std::string LogPath() { return TempPath("btlib_tests_messages.log"); }

size_t g_seen = 0;

class MessageLogEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::filesystem::remove(LogPath());
        OvUtil_SetWriteToLogfile(1, LogPath().c_str(), 0);
    }
    void TearDown() override { OvUtil_SetWriteToLogfile(0, nullptr, 0); }
};

::testing::Environment* const g_environment =
    ::testing::AddGlobalTestEnvironment(new MessageLogEnvironment);

}  // namespace

std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

std::string NewReports() {
    std::ifstream in(LogPath(), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const std::string fresh = text.size() > g_seen ? text.substr(g_seen) : std::string();
    g_seen = text.size();
    return fresh;
}
