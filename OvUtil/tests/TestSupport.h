// Helpers of the OvUtil tests: scratch folders, files, and the message log that keeps the
// library's boxes off the screen.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace ovtest {

// A fresh, empty folder under the temp folder, removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

private:
    std::string path_;
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);

// Routes the library's messages into a log file for the lifetime of the object.
class MessageLog {
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;
    // The lines written so far.
    std::vector<std::string> Lines() const;
    // True when some line contains the text.
    bool Contains(const std::string& text) const;

private:
    ScratchFolder folder_;
    std::string path_;
};

// Texts of the message boxes that appeared since the last call (each "caption|text"). A
// watchdog closes every box of the process at once, so that no test can block on one.
std::vector<std::string> TakeBoxTexts();

// The folder of the test executable (where the built binaries are).
std::string BinFolder();

}  // namespace ovtest
