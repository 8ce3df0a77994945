// One position of an order: a window with its description lines, stored either with its whole
// definition or as a window type (a macro in the common macro folder) plus the values that
// differ for this position.
#pragma once
#include <vector>

#include "MFenster.h"

class WINMAKRO_API CMFensterPosition {
public:
    CMFensterPosition() = default;
    CMFensterPosition(const CMFensterPosition&) = default;
    CMFensterPosition& operator=(const CMFensterPosition&) = default;
    ~CMFensterPosition() = default;

    long GetError(CString& text) const {
        text = m_FehlerText;
        return m_lFehlerNr;
    }
    long GetError() const { return m_lFehlerNr; }
    CMFenster* GetFensterPtr() { return &m_Fenster; }
    static void SetFensterMakroPath(const CString& folder);
    static CString GetFensterMakroPath();

    bool ReadFromFile(const CString& path);
    bool ReadFromFile(const CString& path, const CString& makroFolder);
    bool SaveToFile(const CString& path);
    bool SaveToFile(const CString& path, const CString& folder);

    long m_lWert1 = 0;
    long m_lWert2 = 0;
    double m_dWert1 = 0.0;
    double m_dWert2 = 0.0;
    std::vector<CString> m_Text;
    CString m_FehlerText;
    long m_lFehlerNr = 0;
    CMFenster m_Fenster;

private:
    void ReadParametric(CIniFile& ini, const CString& path, const CString& makroFolder);
    void ReadParameter(CIniFile& ini);
    void ReadFensterSatz(CIniFile& ini, const CString& section, CMFensterSatz& satz, bool rahmen);
    void ReadSprossenBilder(CIniFile& ini, const CString& folder);
    void ReadText(CIniFile& ini);
    void Berechnen(CMFenster& f);
    // Stores the error (number 0: none); true when there is none.
    bool Fehler(const CString& text, long nummer);
};
