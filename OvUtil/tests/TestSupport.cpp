// Helpers of the OvUtil tests and the process set-up every test relies on.
#include "TestSupport.h"
#include <gtest/gtest.h>
#include <shellapi.h>
#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>
#include "OvCalculator.h"
#include "OvUtil.h"
#include "UtilDll.h"

namespace ovtest {

namespace {
std::atomic<int> g_counter{0};

void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAA fd;
    HANDLE h = ::FindFirstFileA((folder + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = fd.cFileName;
            if (name == "." || name == "..") continue;
            const std::string full = folder + "\\" + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(full);
            else {
                ::SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                ::DeleteFileA(full.c_str());
            }
        } while (::FindNextFileA(h, &fd));
        ::FindClose(h);
    }
    ::RemoveDirectoryA(folder.c_str());
}
}  // namespace

ScratchFolder::ScratchFolder() {
    char temp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, temp);
    path_ = std::string(temp) + "ovutil_test_" + std::to_string(::GetCurrentProcessId()) + "_" +
            std::to_string(g_counter++);
    RemoveTree(path_);
    ::CreateDirectoryA(path_.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() { RemoveTree(path_); }

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary);
    f << bytes;
}

std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool FileExists(const std::string& path) {
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

MessageLog::MessageLog() : path_(folder_ / "messages.log") {
    OvUtil_SetWriteToLogfile(1, path_.c_str(), 0);
}

MessageLog::~MessageLog() { OvUtil_SetWriteToLogfile(0, nullptr, 0); }

std::vector<std::string> MessageLog::Lines() const {
    std::vector<std::string> lines;
    std::istringstream in(ReadFile(path_));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();  // the log is a text file
        lines.push_back(line);
    }
    return lines;
}

bool MessageLog::Contains(const std::string& text) const {
    for (const std::string& line : Lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

std::string BinFolder() {
    char path[MAX_PATH];
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s = path;
    return s.substr(0, s.find_last_of('\\'));
}

namespace {

std::mutex g_boxLock;
std::vector<std::string> g_boxTexts;
// Boxes already answered: on a loaded machine a box can outlive the next round
// of the watchdog, and its text must still be taken only once.
std::set<HWND> g_answeredBoxes;

BOOL CALLBACK CloseBox(HWND wnd, LPARAM) {
    DWORD pid = 0;
    ::GetWindowThreadProcessId(wnd, &pid);
    char cls[64] = "";
    ::GetClassNameA(wnd, cls, sizeof cls);
    if (pid != ::GetCurrentProcessId() || std::string(cls) != "#32770" || !::IsWindowVisible(wnd))
        return TRUE;
    if (!g_answeredBoxes.insert(wnd).second) return TRUE;
    char caption[512] = "", text[2048] = "";
    ::GetWindowTextA(wnd, caption, sizeof caption);
    ::GetDlgItemTextA(wnd, 0xFFFF, text, sizeof text);
    {
        std::lock_guard<std::mutex> lock(g_boxLock);
        g_boxTexts.push_back(std::string(caption) + "|" + text);
    }
    ::PostMessageA(wnd, WM_COMMAND, IDOK, 0);
    return TRUE;
}

DWORD WINAPI BoxWatchdog(void*) {
    for (;;) {
        for (auto it = g_answeredBoxes.begin(); it != g_answeredBoxes.end();)
            it = ::IsWindow(*it) ? std::next(it) : g_answeredBoxes.erase(it);
        ::EnumWindows(CloseBox, 0);
        ::Sleep(30);
    }
}

}  // namespace

std::vector<std::string> TakeBoxTexts() {
    std::lock_guard<std::mutex> lock(g_boxLock);
    std::vector<std::string> texts;
    texts.swap(g_boxTexts);
    return texts;
}

namespace {

// Starts the library as its DLL entry would, and registers the calculator stand-in so that
// a fresh prefix works.
class LibraryEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        ::CloseHandle(::CreateThread(nullptr, 0, BoxWatchdog, nullptr, 0, nullptr));
        TheUtilDll().InitInstance();
        HMODULE calc = ::LoadLibraryA((BinFolder() + "\\Calculator.dll").c_str());
        ASSERT_NE(calc, nullptr) << "Calculator.dll not built";
        auto reg = reinterpret_cast<PFN_DllRegisterServer>(
            reinterpret_cast<void (*)()>(::GetProcAddress(calc, "DllRegisterServer")));
        ASSERT_NE(reg, nullptr);
        ASSERT_EQ(reg(), S_OK);
    }
    void TearDown() override { TheUtilDll().ExitInstance(); }
};

const auto* g_environment = ::testing::AddGlobalTestEnvironment(new LibraryEnvironment);

}  // namespace
}  // namespace ovtest
