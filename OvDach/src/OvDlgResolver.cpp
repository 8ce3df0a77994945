// The dialog-library binder of the roof library and the point list of the roof's interface.
#include "OvDlgResolver.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "OvUtil.h"

namespace ovdlgresolver {
template <class Fn>
Fn Resolve(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(module, name)));
}

// The binder reports through the shared error box, which tests route into a log: a modal
// box here would stop a program that runs without the dialog library.
void Melden(const char* caption, const std::string& text) {
    OvUtil_Message(caption, " ", text.c_str(), nullptr, 0);
}
}  // namespace ovdlgresolver

bool COvDlg_Resolver::Bind() {
    if (tried_) return module_ != nullptr;
    tried_ = true;
    HMODULE m = ::LoadLibraryA("OvDlg.dll");
    if (!m) {
        char text[512] = {};
        ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, ::GetLastError(), 0, text,
                         sizeof text, nullptr);
        ovdlgresolver::Melden("LoadLibrary m_hOvDlgDll == NULL", text);
        return false;
    }
    module_ = m;
    getIniPath_ = ovdlgresolver::Resolve<const char* (*)()>(m, "GetIniPath");
    if (!getIniPath_) ovdlgresolver::Melden("GetProcAddress OvDlg: ", "GetIniPath");
    return true;
}

const char* COvDlg_Resolver::LoadText(uint32_t id) {
    buffer_.clear();
    if (testMode_) {
        auto it = testTexts_.find(id);
        if (it != testTexts_.end()) buffer_ = it->second;
        return buffer_.c_str();
    }
    if (!Bind()) return buffer_.c_str();
    size_t size = 512;
    for (;;) {
        buffer_.assign(size, '\0');
        int n = ::LoadStringA(static_cast<HMODULE>(module_), id, buffer_.data(), static_cast<int>(size));
        if (n <= 0) {
            buffer_.clear();
            break;
        }
        if (static_cast<size_t>(n) + 2 < size) {
            buffer_.resize(static_cast<size_t>(n));
            break;
        }
        size += 512;
    }
    return buffer_.c_str();
}

const char* COvDlg_Resolver::LoadTextWithNumber(uint32_t id, long number) {
    LoadText(id);
    if (!buffer_.empty()) {
        char zahl[32];
        std::snprintf(zahl, sizeof zahl, "%ld", number);
        buffer_ += zahl;
    }
    return buffer_.c_str();
}

const char* COvDlg_Resolver::IniPath() {
    buffer_.clear();
    if (testMode_) {
        buffer_ = testIniPath_;
        return buffer_.c_str();
    }
    if (!Bind() || !getIniPath_) return buffer_.c_str();
    try {
        const char* p = getIniPath_();
        if (p) buffer_ = p;
    } catch (...) {
        buffer_.clear();
    }
    return buffer_.c_str();
}

void COvDlg_Resolver::SetForTests(const std::string& iniPath, const std::map<uint32_t, std::string>& texts) {
    testMode_ = true;
    testIniPath_ = iniPath;
    testTexts_ = texts;
}

void COvDlg_Resolver::ClearTests() {
    testMode_ = false;
    testIniPath_.clear();
    testTexts_.clear();
}

COvDlg_Resolver& DachDlgResolver() {
    static COvDlg_Resolver r;
    return r;
}

const char* DachIniPfad() { return DachDlgResolver().IniPath(); }
const char* DachText(uint32_t id) { return DachDlgResolver().LoadText(id); }
const char* DachTextMitNummer(uint32_t id, long number) { return DachDlgResolver().LoadTextWithNumber(id, number); }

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
