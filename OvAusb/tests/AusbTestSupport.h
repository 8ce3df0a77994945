// Shared helpers of the element library's tests: the message log that takes the place of
// message boxes, and scratch files.
#pragma once

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "OvUtil.h"

namespace ausbtest {

// The log that takes every message when no test looks at them: a message box would wait for a
// click that never comes.
const std::string& ProgramLogPath();

// Routes every message of the libraries into a fresh log file for the life of the object.
class MessageLog {
public:
    MessageLog() {
        char dir[MAX_PATH];
        ::GetTempPathA(MAX_PATH, dir);
        char name[MAX_PATH];
        ::GetTempFileNameA(dir, "ova", 0, name);
        m_path = name;
        OvUtil_SetWriteToLogfile(0, nullptr, 0);  // a log already open would be kept
        OvUtil_SetWriteToLogfile(1, m_path.c_str(), 0);
    }
    ~MessageLog() {
        OvUtil_SetWriteToLogfile(0, nullptr, 0);
        OvUtil_SetWriteToLogfile(1, ProgramLogPath().c_str(), 1);
        ::DeleteFileA(m_path.c_str());
    }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    std::string Text() const {
        std::ifstream in(m_path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::stringstream s(Text());
        for (std::string line; std::getline(s, line);)
            if (!line.empty()) lines.push_back(line);
        return lines;
    }

private:
    std::string m_path;
};

// A file in the temporary folder, deleted with the object.
class ScratchFile {
public:
    explicit ScratchFile(const char* suffix) {
        char dir[MAX_PATH];
        ::GetTempPathA(MAX_PATH, dir);
        char name[MAX_PATH];
        ::GetTempFileNameA(dir, "ovf", 0, name);
        ::DeleteFileA(name);
        m_path = std::string(name) + suffix;
    }
    ~ScratchFile() { ::DeleteFileA(m_path.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const std::string& Path() const { return m_path; }
    void Write(const std::string& text) const {
        std::ofstream out(m_path, std::ios::binary);
        out << text;
    }

private:
    std::string m_path;
};

}  // namespace ausbtest
