// The text helpers through which the roof code reads its settings path and the dialog
// library's texts (through the shared run-time binder of the dialog library), and the point
// list of the roof's interface.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "OvUtil.h"

// Test programs run without the dialog library: they give the texts and the settings path,
// which then answer in place of the binder; an empty map and path answer empty.
void DachTexteFuerTests(const std::string& iniPfad, const std::map<uint32_t, std::string>& texte);
void DachTexteVomBinder();

const char* DachIniPfad();
const char* DachText(uint32_t id);
const char* DachTextMitNummer(uint32_t id, long number);

// Splits a path at its last separator ("\" or "/") into folder and file name.
void DachPfadTeilen(const std::string& pfad, std::string* ordner, std::string* datei);

// The program's settings file (its path from the dialog library), open for one pass: mode 4
// reads, mode 0 writes; closed when it goes.
class DachEinstellungsDatei {
public:
    explicit DachEinstellungsDatei(int modus = 4) {
        std::string pfad = DachIniPfad();
        if (pfad.empty()) return;
        std::string ordner, datei;
        DachPfadTeilen(pfad, &ordner, &datei);
        h_ = mini_open(ordner.c_str(), datei.c_str(), modus);
    }
    ~DachEinstellungsDatei() {
        if (h_) mini_close(&h_);
    }
    DachEinstellungsDatei(const DachEinstellungsDatei&) = delete;
    DachEinstellungsDatei& operator=(const DachEinstellungsDatei&) = delete;
    bool Offen() const { return h_ != nullptr; }
    bool D(const char* sektion, const char* key, double* wert) const {
        double v;
        if (!h_ || mini_read_double(h_, sektion, key, &v) != 0) return false;
        *wert = v;
        return true;
    }
    bool L(const char* sektion, const char* key, int32_t* wert) const {
        long v;
        if (!h_ || mini_read_long(h_, sektion, key, &v) != 0) return false;
        *wert = static_cast<int32_t>(v);
        return true;
    }
    // A switch stored as a given value when the key is not 0 and another when it is.
    void Schalter(const char* sektion, const char* key, int32_t an, int32_t aus, int32_t* wert) const {
        int32_t v;
        if (L(sektion, key, &v)) *wert = v != 0 ? an : aus;
    }
    void TexProps(const char* sektion, const char* key, tDlgTextureProps* p) const {
        if (h_ && p) mini_read_texprops(h_, sektion, key, p);
    }
    mini_handle Handle() const { return h_; }

private:
    mini_handle h_ = nullptr;
};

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
