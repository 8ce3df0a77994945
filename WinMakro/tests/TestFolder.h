// A fresh folder under the system's temporary folder for one test, removed with its files when
// the test ends.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "IniFile.h"
#include "afxstr.h"

class TestFolder {
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::string& Path() const { return m_path; }
    CString File(const char* name) const { return CString(m_path + "\\" + name); }
    void WriteFile(const char* name, const std::string& bytes) const;
    std::string ReadFile(const char* name) const;
    std::string MakeSubfolder(const char* name) const;

private:
    std::string m_path;
};

// One zlib stream of the bytes, as compressed window files hold their text.
std::string Compress(const std::string& text);

// The lines of a text file as stored, split at CR LF.
std::vector<std::string> FileLines(const std::string& bytes);

// A text made of the given lines, as a reader would hold them.
inline CIniFile TextFromLines(std::initializer_list<const char*> lines) {
    CIniFile ini;
    for (const char* l : lines) ini.m_lines.push_back(l);
    return ini;
}
