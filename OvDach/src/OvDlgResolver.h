// The roof library's binder of the dialog library OvDlg (loaded by name on first request) and
// the text helpers the roof code reads its settings path and texts through.
#pragma once

#include <cstdint>
#include <map>
#include <string>

class COvDlg_Resolver {
public:
    // The text of string id of the dialog library; empty when the library or the id is missing.
    const char* LoadText(uint32_t id);
    // The same followed by the number in decimal; empty when the text is missing.
    const char* LoadTextWithNumber(uint32_t id, long number);
    // The full path of the program's settings file; empty when it cannot be had.
    const char* IniPath();

    // Test programs run without the dialog library: they give the texts and the settings path.
    void SetForTests(const std::string& iniPath, const std::map<uint32_t, std::string>& texts);
    void ClearTests();

private:
    bool Bind();
    bool tried_ = false;
    void* module_ = nullptr;
    const char* (*getIniPath_)() = nullptr;
    std::string buffer_;
    bool testMode_ = false;
    std::string testIniPath_;
    std::map<uint32_t, std::string> testTexts_;
};

COvDlg_Resolver& DachDlgResolver();

const char* DachIniPfad();
const char* DachText(uint32_t id);
const char* DachTextMitNummer(uint32_t id, long number);

// Splits a path at its last separator ("\" or "/") into folder and file name.
void DachPfadTeilen(const std::string& pfad, std::string* ordner, std::string* datei);

// A growable list of points of three floats, in blocks of 8.
class CPointList {
public:
    struct Punkt {
        float x, y, z;
    };
    CPointList() = default;
    CPointList(const CPointList&) = delete;
    CPointList& operator=(const CPointList&) = delete;
    virtual ~CPointList() { Clear(); }
    void AddPoint(float x, float y, float z);
    bool GetPoint(int32_t index, Punkt* out) const;
    void Clear();
    int32_t Count() const { return count_; }
    int32_t Blocks() const { return blocks_; }

private:
    int32_t blocks_ = 0;
    int32_t count_ = 0;
    Punkt* points_ = nullptr;
};
