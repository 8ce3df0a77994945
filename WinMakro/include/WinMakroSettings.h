// The window library's two settings files beside the running program, read once when the
// library loads: "FeAnim.ini" (how far animations open each opening kind) and "WinMakro.ini"
// (defaults of new construction parts and of the 2D plan symbols).
#pragma once
#include "IniFile.h"
#include "afxwin.h"

// Opening-animation amounts; read by section (opening kind) and key.
class WINMAKRO_API CFeAnimIni : public CIniFile {
public:
    CFeAnimIni();                              // beside the running program
    explicit CFeAnimIni(const CString& path);  // from that file
    ~CFeAnimIni() override;
};

class WINMAKRO_API CWinMakroIni : public CIniFile {
public:
    CWinMakroIni();
    explicit CWinMakroIni(const CString& path);
    ~CWinMakroIni() override;

    // [DefaultConstruction]
    double m_dZOffset = 1.5;
    double m_dXYOffset = 2;
    double m_dDoorFillThickness = 4;
    double m_dWindowFillThickness = 1;
    double m_dRungWidth = 3;
    double m_dRungThickness = 2;
    double m_dEdgingWidth = 1;
    double m_dEdgingThickness = 2;
    double m_dHoleWidth = 10;
    double m_dHoleHeight = 10;
    double m_dOpenSymbolThickness = 0.002;
    // [Architectural2D]
    double m_dWSMullionThickness = 10;
    double m_dWSMullionWidth = 12;
    double m_dWSWellDistance = 3;
    double m_dWSOpeningSymbSize = 22.5;
    double m_dWSOpeningSymbSize1st = 27.5;
    long m_lDSArcSegments = 16;
    double m_dDSDblLineDistance = 3;
    double m_dDSDashDotLength = 8;
    double m_dDSFoldWidth = 10;
    double m_dDSFoldDepth = 12;
    double m_dDSDoorDistance = 7;
    double m_dDSArrowDistance = 5;
    double m_dDSArrowLength = 32;
    double m_dDSArrowHeadLength = 8;
    double m_dDSArrowHeadWidth = 4;
    long m_lDSPenArcSegments = 12;

private:
    void Load(const CString& path);
};

// The library's application object: exactly one, made when the library loads.
class WINMAKRO_API CWinMakroApp : public CWinApp {
public:
    CWinMakroApp();
    // Settings from the given folder instead of the running program's one.
    explicit CWinMakroApp(const CString& folder);
    ~CWinMakroApp() override;

    CFeAnimIni m_FeAnimIni;
    CWinMakroIni m_WinMakroIni;
};

// Folder of the running program's executable, with no "\" at its end.
WINMAKRO_API CString WinMakroExeFolder();
// The library's application object, or null before it is made or after it is gone.
WINMAKRO_API CWinMakroApp* GetWinMakroApp();
// The library settings when their text holds at least one line, else null (callers then keep
// their own defaults).
WINMAKRO_API CWinMakroIni* GetWinMakroIniPtr();
