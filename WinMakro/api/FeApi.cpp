// The flat window interface: life cycle, the carriers of the definition text, the file helpers,
// the plan-symbol sizes and the opening-animation amounts.
//
// Each object holds one window model; an object whose window could not be made answers every
// member's failure value. No member lets an exception out.
#include "FeApi.h"

#include <windows.h>

#include <cstring>
#include <new>
#include <string>

#include "FeApiCarriers.h"
#include "IniFile.h"
#include "MFenster.h"
#include "TextPruefung.h"
#include "WinMakroSettings.h"

namespace winmakro_feapi {

// Zeroes the 256 bytes, copies at most 255 characters; the number copied.
int CopyText(CFeApi::Text256& out, const char* text) {
    std::memset(out, 0, sizeof(CFeApi::Text256));
    if (!text) return 0;
    size_t n = strnlen(text, sizeof(CFeApi::Text256) - 1);
    std::memcpy(out, text, n);
    return static_cast<int>(n);
}

bool EndsWithNoCase(const char* name, const char* ending) {
    if (!name) return false;
    size_t n = std::strlen(name), e = std::strlen(ending);
    return n >= e && CString(name + n - e).CompareNoCase(ending) == 0;
}

bool IsDefinitionFile(const char* name) { return EndsWithNoCase(name, ".afm") || EndsWithNoCase(name, ".cfm"); }

// Depth-first search of the folder tree in listing order; accept decides about each definition
// file and fills path on a match.
template <typename Accept>
int SearchDefinitions(const char* folder, CFeApi::Text256& path, Accept accept) {
    WIN32_FIND_DATAA entry;
    std::string base = folder ? folder : "";
    HANDLE find = ::FindFirstFileA((base + "\\*.*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            if (std::strcmp(entry.cFileName, ".") == 0 || std::strcmp(entry.cFileName, "..") == 0) continue;
            std::string full = base + "\\" + entry.cFileName;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                if (SearchDefinitions(full.c_str(), path, accept)) {
                    ::FindClose(find);
                    return 1;
                }
            } else if (IsDefinitionFile(entry.cFileName) && accept(full.c_str())) {
                ::FindClose(find);
                CopyText(path, full.c_str());
                return 1;
            }
        } while (::FindNextFileA(find, &entry));
        ::FindClose(find);
    }
    std::memset(path, 0, sizeof(CFeApi::Text256));
    return 0;
}

// Name of a compressed definition: the first line beginning with "Name", section not looked at.
bool CompressedName(const char* fileName, std::string& name) {
    std::string text;
    if (!winmakro_carriers::InflateFile(fileName, text)) return false;
    CIniFile lines;
    winmakro_carriers::SplitBufferLines(static_cast<long>(text.size()), text.data(), '\r', lines);
    name.clear();
    for (const CString& line : lines.m_lines) {
        if (line.Left(4).CompareNoCase("Name") == 0) {
            name = line.Mid(5).str();
            break;
        }
    }
    return true;
}

}  // namespace winmakro_feapi

CFeApi::CFeApi() : m_pFenster(new (std::nothrow) CMFenster) { SetSurro2D(); }

CFeApi::CFeApi(const CFeApi& other) : CFeApiSurro2D(), m_pFenster(new (std::nothrow) CMFenster) { *this = other; }

CFeApi::~CFeApi() {
    if (m_pFenster) m_pFenster->Delete();
    delete m_pFenster;
}

CFeApi& CFeApi::operator=(const CFeApi& other) {
    // Only the held windows are copied; the plan-symbol sizes stay.
    if (this != &other && m_pFenster && other.m_pFenster) {
        try {
            *m_pFenster = *other.m_pFenster;
        } catch (...) {
        }
    }
    return *this;
}

void CFeApi::SetSurro2D() {
    const CWinMakroIni* ini = GetWinMakroIniPtr();
    if (!ini) return;
    fWS_MullionThickness = static_cast<float>(ini->m_dWSMullionThickness);
    fWS_MullionWidth = static_cast<float>(ini->m_dWSMullionWidth);
    fWS_WellDistance = static_cast<float>(ini->m_dWSWellDistance);
    fWS_OpeningSymbSize = static_cast<float>(ini->m_dWSOpeningSymbSize);
    fWS_OpeningSymbSize1st = static_cast<float>(ini->m_dWSOpeningSymbSize1st);
    lDS_ArcSegments = ini->m_lDSArcSegments;
    fDS_DblLineDistance = static_cast<float>(ini->m_dDSDblLineDistance);
    fDS_DashDotLength = static_cast<float>(ini->m_dDSDashDotLength);
    fDS_FoldWidth = static_cast<float>(ini->m_dDSFoldWidth);
    fDS_FoldDepth = static_cast<float>(ini->m_dDSFoldDepth);
    fDS_DoorDistance = static_cast<float>(ini->m_dDSDoorDistance);
    fDS_ArrowDistance = static_cast<float>(ini->m_dDSArrowDistance);
    fDS_ArrowLength = static_cast<float>(ini->m_dDSArrowLength);
    fDS_ArrowHeadLength = static_cast<float>(ini->m_dDSArrowHeadLength);
    fDS_ArrowHeadWidth = static_cast<float>(ini->m_dDSArrowHeadWidth);
    lDS_PenArcSegments = ini->m_lDSPenArcSegments;
}

void* CFeApi::GetMFensterPtr() { return m_pFenster; }

void CFeApi::DeleteFenster() {
    if (m_pFenster) m_pFenster->Delete();
}

int CFeApi::Berechne() {
    if (!m_pFenster) return 0;
    try {
        return m_pFenster->Berechne(false) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int CFeApi::ReadFromFile(const char* fileName) {
    if (!m_pFenster) return 0;
    try {
        if (!m_pFenster->ReadFromFile(fileName ? fileName : "")) return 0;
        return m_pFenster->Berechne(false) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int CFeApi::ReadFromBuffer(long count, const char* bytes) { return ReadFromBuffer(count, bytes, '#'); }

int CFeApi::ReadFromBuffer(long count, const char* bytes, int separator) {
    if (!m_pFenster) return 0;
    try {
        CIniFile text;
        winmakro_carriers::SplitBufferLines(count, bytes, separator, text);
        // A damaged text is refused before the window is emptied: it keeps what it held.
        CString error;
        if (!DefinitionPruefen(text, error)) {
            m_pFenster->SetFehler(1, error);
            return 0;
        }
        m_pFenster->Delete();
        if (!m_pFenster->ReadFromBuffer(text)) return 0;
        return m_pFenster->Berechne(false) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int CFeApi::ReadFromCompressedFile(const char* fileName) {
    std::string text;
    if (!winmakro_carriers::InflateFile(fileName, text)) {
        if (m_pFenster) m_pFenster->SetFehler(1, CString(fileName ? fileName : "") + ": not a complete compressed text");
        return 0;
    }
    return ReadFromBuffer(static_cast<long>(text.size()), text.data(), '\r');
}

int CFeApi::WriteToFile(const char* fileName) {
    if (!m_pFenster) return 0;
    try {
        return m_pFenster->SaveToFile(fileName ? fileName : "") ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

void CFeApi::WriteToBuffer(long& count, char*& bytes) {
    if (!m_pFenster) return;
    try {
        CIniFile text;
        m_pFenster->SaveToBuffer(text);
        std::string joined;
        // A line holding "#" would be split when read back: such a window has no buffer form.
        if (!winmakro_carriers::JoinBufferLines(text, joined)) {
            m_pFenster->SetFehler(1, "a text of the window holds \"#\"");
            count = 0;
            bytes = nullptr;
            return;
        }
        char* out = new char[joined.size() ? joined.size() : 1];
        std::memcpy(out, joined.data(), joined.size());
        count = static_cast<long>(joined.size());
        bytes = out;
    } catch (...) {
    }
}

void CFeApi::FreeBuffer(char*& bytes) {
    delete[] bytes;
    bytes = nullptr;
}

int CFeApi::IsFileCompressed(const char* fileName) { return winmakro_feapi::EndsWithNoCase(fileName, ".cfm") ? 1 : 0; }

int CFeApi::IsFileTemporary(const char* fileName) { return winmakro_feapi::EndsWithNoCase(fileName, ".tmp") ? 1 : 0; }

int CFeApi::GetFileInfos(const char* fileName, Text256& name, int* door) {
    if (IsFileCompressed(fileName)) {
        std::string found;
        if (!winmakro_feapi::CompressedName(fileName, found)) return 0;
        winmakro_feapi::CopyText(name, found.c_str());
        return 1;
    }
    CIniFile text;
    text.Read(fileName ? fileName : "");
    CString value;
    if (!text.GetString("Allgemeines", "Name", value)) return 0;
    if (door) {
        bool isDoor = false;
        *door = text.GetBool("Allgemeines", "Tuer", isDoor) && isDoor ? 1 : 0;
    }
    winmakro_feapi::CopyText(name, value);
    return 1;
}

void CFeApi::SetMakroPath(const char* folder) { CMFenster::CMFensterSetMakroPath(folder ? folder : ""); }

int CFeApi::GetValidMakroFile(const char* folder, Text256& path) {
    return winmakro_feapi::SearchDefinitions(folder, path, [](const char*) { return true; });
}

int CFeApi::GetMakroFileFromName(const char* folder, const char* windowName, Text256& path) {
    std::string wanted = windowName ? windowName : "";
    return winmakro_feapi::SearchDefinitions(folder, path, [&wanted](const char* file) {
        Text256 name;
        return GetFileInfos(file, name, nullptr) == 1 && wanted == name;
    });
}

int CFeApi::GetErrorID() {
    if (!m_pFenster) return -1;
    CString text;
    return static_cast<int>(m_pFenster->GetFehler(text));
}

int CFeApi::GetErrorMsg(Text256& text) {
    if (!m_pFenster) return 0;
    CString message;
    m_pFenster->GetFehler(message);
    return winmakro_feapi::CopyText(text, message);
}

// The window's comment lines carry the callers' own data.
int CFeApi::AddCustomData(const char* text) {
    if (!m_pFenster || !text || !*text) return 0;
    m_pFenster->m_Kommentare.push_back(text);
    return 1;
}

int CFeApi::SetCustomData(long index, const char* text) {
    if (!m_pFenster || index < 0 || index >= GetNumCustomData()) return 0;
    m_pFenster->m_Kommentare[static_cast<size_t>(index)] = text ? text : "";
    return 1;
}

int CFeApi::GetCustomData(long index, Text256& text) {
    if (!m_pFenster || index < 0 || index >= GetNumCustomData()) return 0;
    winmakro_feapi::CopyText(text, m_pFenster->m_Kommentare[static_cast<size_t>(index)]);
    return 1;
}

int CFeApi::DelCustomData(long index) {
    if (!m_pFenster) return 0;
    std::vector<CString>& list = m_pFenster->m_Kommentare;
    if (index == -1) {
        list.clear();
        return 1;
    }
    if (index < 0 || index >= static_cast<long>(list.size())) return 0;
    list.erase(list.begin() + index);
    return 1;
}

long CFeApi::GetNumCustomData() { return m_pFenster ? static_cast<long>(m_pFenster->m_Kommentare.size()) : 0; }

void CFeApi::FreeOeffSymbol(double** x, double** y, double** length, double** angle) {
    for (double** p : {x, y, length, angle}) {
        if (!p) continue;
        delete[] *p;
        *p = nullptr;
    }
}

int CFeApi::GetAnimParamsFromOeffParams(eFeApiOeffSeiten side, eFeApiGangArten kind, eFeApiAnschlagSeiten hinge,
                                        float* a, float* b, float* c) {
    CWinMakroApp* app = GetWinMakroApp();
    if (!a || !app) return 0;
    CFeAnimIni& ini = app->m_FeAnimIni;
    const char* turn = hinge != ANSCHLAG_LINKS ? "WinkelRechts" : "WinkelLinks";
    struct Row { const char* section; const char* keys[3]; bool negate[3]; };
    Row row{};
    switch (kind) {
    case GANG_DREH: row = {"Dreh", {turn, nullptr, nullptr}, {true, false, false}}; break;
    case GANG_KIPP: row = {"Kipp", {"Winkel", nullptr, nullptr}, {true, false, false}}; break;
    case GANG_KLAPP: row = {"Klapp", {"Winkel", nullptr, nullptr}, {true, false, false}}; break;
    case GANG_SCHWING: row = {"Schwing", {"Winkel", nullptr, nullptr}, {true, false, false}}; break;
    case GANG_WENDE: row = {"Wende", {"Winkel", nullptr, nullptr}, {true, false, false}}; break;
    case GANG_DREHKIPP: row = {"DrehKipp", {"Winkel", turn, nullptr}, {true, true, false}}; break;
    case GANG_HEBEDREH: row = {"HebeDreh", {"HoeheCM", turn, nullptr}, {false, true, false}}; break;
    case GANG_SCHIEBE: row = {"Schiebe", {"LaengeProzent", nullptr, nullptr}, {false, false, false}}; break;
    case GANG_FALT: row = {"Falt", {"LaengeProzent", nullptr, nullptr}, {false, false, false}}; break;
    case GANG_HEBESCHIEBE: row = {"HebeSchiebe", {"HoeheCM", "LaengeProzent", nullptr}, {false, false, false}}; break;
    case GANG_HEBESCHIEBEKIPP:
        row = {"HebeSchiebeKipp", {"Winkel", "HoeheCM", "LaengeProzent"}, {true, false, false}};
        break;
    case GANG_PENDEL: row = {"Pendel", {"Winkel", nullptr, nullptr}, {false, false, false}}; break;
    default:
        *a = 0.0f;
        if (b) *b = 0.0f;
        if (c) *c = 0.0f;
        return 0;
    }
    float* targets[3] = {a, b, c};
    bool all = true;
    for (int i = 0; i < 3; ++i) {
        if (!row.keys[i]) continue;
        if (!targets[i]) {
            all = false;
            continue;
        }
        float value = 0.0f;
        if (ini.GetFloat(row.section, row.keys[i], value)) *targets[i] = value;
        else all = false;
        if (row.negate[i] && side == OEFF_SEITE_1) *targets[i] = -*targets[i];
    }
    return all ? 1 : 0;
}
