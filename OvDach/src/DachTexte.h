// The text helpers through which the roof code reads its settings path and the dialog
// library's texts (through the shared run-time binder of the dialog library), and the point
// list of the roof's interface.
#pragma once

#include <cstdint>
#include <map>
#include <string>

// Test programs run without the dialog library: they give the texts and the settings path,
// which then answer in place of the binder; an empty map and path answer empty.
void DachTexteFuerTests(const std::string& iniPfad, const std::map<uint32_t, std::string>& texte);
void DachTexteVomBinder();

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
