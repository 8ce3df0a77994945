// The roof code's texts and settings path, and the point list of the roof's interface.
#include "DachTexte.h"

#include <cstring>

#include "OvResolver.h"

namespace dachtexte {
struct Testwerte {
    bool an = false;
    std::string iniPfad;
    std::map<uint32_t, std::string> texte;
    std::string puffer;
};

Testwerte& Test() {
    static Testwerte t;
    return t;
}
}  // namespace dachtexte

void DachTexteFuerTests(const std::string& iniPfad, const std::map<uint32_t, std::string>& texte) {
    dachtexte::Testwerte& t = dachtexte::Test();
    t.an = true;
    t.iniPfad = iniPfad;
    t.texte = texte;
}

void DachTexteVomBinder() { dachtexte::Test() = dachtexte::Testwerte{}; }

const char* DachIniPfad() {
    dachtexte::Testwerte& t = dachtexte::Test();
    if (!t.an) return ovausb::GetIniPath();
    t.puffer = t.iniPfad;
    return t.puffer.c_str();
}

const char* DachText(uint32_t id) {
    dachtexte::Testwerte& t = dachtexte::Test();
    if (!t.an) return ovausb::LoadStringID(static_cast<int32_t>(id));
    auto it = t.texte.find(id);
    t.puffer = it != t.texte.end() ? it->second : std::string();
    return t.puffer.c_str();
}

const char* DachTextMitNummer(uint32_t id, long number) {
    dachtexte::Testwerte& t = dachtexte::Test();
    if (!t.an) return ovausb::LoadStrID_n(static_cast<int32_t>(id), static_cast<int32_t>(number));
    DachText(id);
    if (!t.puffer.empty()) t.puffer += std::to_string(number);
    return t.puffer.c_str();
}

void DachPfadTeilen(const std::string& pfad, std::string* ordner, std::string* datei) {
    size_t p = pfad.find_last_of("\\/");
    if (p == std::string::npos) {
        ordner->clear();
        *datei = pfad;
        return;
    }
    *ordner = pfad.substr(0, p);
    *datei = pfad.substr(p + 1);
}

void CPointList::AddPoint(float x, float y, float z) {
    if (!points_) {
        points_ = new Punkt[8]();
        blocks_ = 1;
    } else if (count_ >= 8 * blocks_) {
        auto* neu = new Punkt[static_cast<size_t>(blocks_ + 1) * 8]();
        std::memcpy(neu, points_, sizeof(Punkt) * static_cast<size_t>(count_));
        delete[] points_;
        points_ = neu;
        ++blocks_;
    }
    points_[count_++] = {x, y, z};
}

bool CPointList::GetPoint(int32_t index, Punkt* out) const {
    if (index < 0 || index >= count_) {
        *out = {0, 0, 0};
        return false;
    }
    *out = points_[index];
    return true;
}

void CPointList::Clear() {
    delete[] points_;
    points_ = nullptr;
    blocks_ = count_ = 0;
}
