// The library's settings files and its application object.
#include "WinMakroSettings.h"

namespace winmakro_settings {

CWinMakroApp* g_winMakroApp = nullptr;

const char* const kFeAnimDefault[] = {
    "[Dreh]", "WinkelLinks=-60.0", "WinkelRechts=60.0", "",
    "[Kipp]", "Winkel=5.0", "",
    "[Klapp]", "Winkel=-5.0", "",
    "[DrehKipp]", "Winkel=5.0", "WinkelLinks=-60.0", "WinkelRechts=60.0", "",
    "[HebeDreh]", "HoeheCM=5.0", "WinkelLinks=-60.0", "WinkelRechts=60.0", "",
    "[Schwing]", "Winkel=60.0", "",
    "[Wende]", "Winkel=60.0", "",
    "[Schiebe]", "LaengeProzent=80.0", "",
    "[HebeSchiebe]", "HoeheCM=5.0", "LaengeProzent=80.0", "",
    "[Falt]", "LaengeProzent=80.0", "",
    "[HebeSchiebeKipp]", "Winkel=5.0", "HoeheCM=5.0", "LaengeProzent=80.0", "",
    "[Pendel]", "Winkel=60.0",
};

struct DoubleSetting {
    const char* section;
    const char* key;
    const char* defaultText;
    double CWinMakroIni::*field;
    bool isLong;
    long CWinMakroIni::*longField;
};

const DoubleSetting kWinMakroSettings[] = {
    {"DefaultConstruction", "Z-Offset", "1.5", &CWinMakroIni::m_dZOffset, false, nullptr},
    {"DefaultConstruction", "XY-Offset", "2", &CWinMakroIni::m_dXYOffset, false, nullptr},
    {"DefaultConstruction", "DoorFillThickness", "4", &CWinMakroIni::m_dDoorFillThickness, false, nullptr},
    {"DefaultConstruction", "WindowFillThickness", "1", &CWinMakroIni::m_dWindowFillThickness, false, nullptr},
    {"DefaultConstruction", "RungWidth", "3", &CWinMakroIni::m_dRungWidth, false, nullptr},
    {"DefaultConstruction", "RungThickness", "2", &CWinMakroIni::m_dRungThickness, false, nullptr},
    {"DefaultConstruction", "EdgingWidth", "1", &CWinMakroIni::m_dEdgingWidth, false, nullptr},
    {"DefaultConstruction", "EdgingThickness", "2", &CWinMakroIni::m_dEdgingThickness, false, nullptr},
    {"DefaultConstruction", "HoleWidth", "10", &CWinMakroIni::m_dHoleWidth, false, nullptr},
    {"DefaultConstruction", "HoleHeight", "10", &CWinMakroIni::m_dHoleHeight, false, nullptr},
    {"DefaultConstruction", "OpenSymbolThickness", "0.002", &CWinMakroIni::m_dOpenSymbolThickness, false, nullptr},
    {"Architectural2D", "WS_MullionThickness", "10", &CWinMakroIni::m_dWSMullionThickness, false, nullptr},
    {"Architectural2D", "WS_MullionWidth", "12", &CWinMakroIni::m_dWSMullionWidth, false, nullptr},
    {"Architectural2D", "WS_WellDistance", "3", &CWinMakroIni::m_dWSWellDistance, false, nullptr},
    {"Architectural2D", "WS_OpeningSymbSize", "22.5", &CWinMakroIni::m_dWSOpeningSymbSize, false, nullptr},
    {"Architectural2D", "WS_OpeningSymbSize1st", "27.5", &CWinMakroIni::m_dWSOpeningSymbSize1st, false, nullptr},
    {"Architectural2D", "DS_ArcSegments", "16", nullptr, true, &CWinMakroIni::m_lDSArcSegments},
    {"Architectural2D", "DS_DblLineDistance", "3", &CWinMakroIni::m_dDSDblLineDistance, false, nullptr},
    {"Architectural2D", "DS_DashDotLength", "8", &CWinMakroIni::m_dDSDashDotLength, false, nullptr},
    {"Architectural2D", "DS_FoldWidth", "10", &CWinMakroIni::m_dDSFoldWidth, false, nullptr},
    {"Architectural2D", "DS_FoldDepth", "12", &CWinMakroIni::m_dDSFoldDepth, false, nullptr},
    {"Architectural2D", "DS_DoorDistance", "7", &CWinMakroIni::m_dDSDoorDistance, false, nullptr},
    {"Architectural2D", "DS_ArrowDistance", "5", &CWinMakroIni::m_dDSArrowDistance, false, nullptr},
    {"Architectural2D", "DS_ArrowLength", "32", &CWinMakroIni::m_dDSArrowLength, false, nullptr},
    {"Architectural2D", "DS_ArrowHeadLength", "8", &CWinMakroIni::m_dDSArrowHeadLength, false, nullptr},
    {"Architectural2D", "DS_ArrowHeadWidth", "4", &CWinMakroIni::m_dDSArrowHeadWidth, false, nullptr},
    {"Architectural2D", "DS_PenArcSegments", "12", nullptr, true, &CWinMakroIni::m_lDSPenArcSegments},
};

// A file that cannot be read is replaced by the default text, in memory and on disk; a failed
// write (a program folder without write access) is silent.
template <typename Lines>
void ReadOrCreate(CIniFile& ini, const CString& path, const Lines& defaults) {
    if (ini.Read(path)) return;
    ini.m_lines.clear();
    for (const CString& line : defaults) ini.m_lines.push_back(line);
    ini.Write(path);
}

std::vector<CString> WinMakroDefaultLines() {
    std::vector<CString> lines;
    const char* section = nullptr;
    for (const DoubleSetting& s : kWinMakroSettings) {
        if (!section || std::strcmp(section, s.section) != 0) {
            if (section) lines.push_back("");
            section = s.section;
            lines.push_back(CString("[") + section + "]");
        }
        lines.push_back(CString(s.key) + "=" + s.defaultText);
    }
    return lines;
}

}  // namespace winmakro_settings

CString WinMakroExeFolder() {
    char path[MAX_PATH * 4] = {};
    DWORD n = ::GetModuleFileNameA(nullptr, path, sizeof(path) - 1);
    CString full(path, static_cast<int>(n));
    int slash = full.ReverseFind('\\');
    return slash >= 0 ? full.Left(slash) : CString();
}

CFeAnimIni::CFeAnimIni() : CFeAnimIni(WinMakroExeFolder() + "\\FeAnim.ini") {}

CFeAnimIni::CFeAnimIni(const CString& path) {
    std::vector<CString> defaults(std::begin(winmakro_settings::kFeAnimDefault),
                                  std::end(winmakro_settings::kFeAnimDefault));
    winmakro_settings::ReadOrCreate(*this, path, defaults);
}

CFeAnimIni::~CFeAnimIni() = default;

CWinMakroIni::CWinMakroIni() : CWinMakroIni(WinMakroExeFolder() + "\\WinMakro.ini") {}

CWinMakroIni::CWinMakroIni(const CString& path) { Load(path); }

CWinMakroIni::~CWinMakroIni() = default;

void CWinMakroIni::Load(const CString& path) {
    winmakro_settings::ReadOrCreate(*this, path, winmakro_settings::WinMakroDefaultLines());
    for (const auto& s : winmakro_settings::kWinMakroSettings) {
        if (s.isLong) {
            GetLong(s.section, s.key, this->*s.longField);
        } else {
            GetDouble(s.section, s.key, this->*s.field);
        }
    }
}

CWinMakroApp::CWinMakroApp() : CWinApp("WinMakro") { winmakro_settings::g_winMakroApp = this; }

CWinMakroApp::CWinMakroApp(const CString& folder)
    : CWinApp("WinMakro"), m_FeAnimIni(folder + "\\FeAnim.ini"), m_WinMakroIni(folder + "\\WinMakro.ini") {
    winmakro_settings::g_winMakroApp = this;
}

CWinMakroApp::~CWinMakroApp() {
    if (winmakro_settings::g_winMakroApp == this) winmakro_settings::g_winMakroApp = nullptr;
}

CWinMakroApp* GetWinMakroApp() { return winmakro_settings::g_winMakroApp; }

CWinMakroIni* GetWinMakroIniPtr() {
    CWinMakroApp* app = winmakro_settings::g_winMakroApp;
    if (!app || !app->m_WinMakroIni.IsReading()) return nullptr;
    return &app->m_WinMakroIni;
}
