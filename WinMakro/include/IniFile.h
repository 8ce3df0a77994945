// The sectioned key=value text beneath every file of the window library: window definitions,
// position files, drawing settings, material lists and the library settings.
//
// The text stays a list of lines; every read or write searches it. Remembered positions (the
// current section, the end of that section, the last key found) let a reader that walks a text in
// its own order pay about one comparison per line.
#pragma once
#include <vector>
#include <windows.h>

#include "WinMakroExport.h"
#include "afxstr.h"

class WINMAKRO_API CIniFile {
public:
    CIniFile();
    virtual ~CIniFile();

    // Appends the lines of the file (blank-trimmed, empty lines dropped); 0 when the name is
    // empty or the file cannot be opened.
    int Read(const CString& fileName);
    // Writes every line with a line end, an empty line before every header but the first.
    int Write(const CString& fileName);
    void WriteTrace() {}

    long GetCntSections() const { return m_sectionCount; }
    int IsReading() const { return m_lines.empty() ? 0 : 1; }

    // Index of the section's header line, or -1.
    long FindSection(const CString& section);

    int GetString(const CString& section, const CString& key, CString& value);
    int GetDouble(const CString& section, const CString& key, double& value);
    int GetFloat(const CString& section, const CString& key, float& value);
    int GetLong(const CString& section, const CString& key, long& value);
    int GetBool(const CString& section, const CString& key, bool& value);
    int GetDoubles(const CString& section, const CString& key, long count, double* values);
    int GetDoubles(const CString& section, const CString& key, long count, double* values, long& found);

    int SetString(const CString& section, const CString& key, const CString& value);
    int SetDouble(const CString& section, const CString& key, double value);
    int SetFloat(const CString& section, const CString& key, float value);
    int SetLong(const CString& section, const CString& key, long value);
    int SetBool(const CString& section, const CString& key, bool value);
    int SetDoubles(const CString& section, const CString& key, long count, const double* values);

    // Fixed point, six decimals, "." whatever the locale, trailing zeros removed.
    static CString FormatNumber(double value);
    // C convention: blanks, sign, digits, ".", exponent; reading stops at the first character
    // that does not fit; no number reads as 0.
    static double ParseNumber(const char* text);

    // The text itself. Code that builds or splits a text in memory appends here on a fresh
    // object, before any lookup.
    std::vector<CString> m_lines;

protected:
    long FindSection(long startLine);
    long FindEndOfSection(long startLine);
    CString FindEntry(const CString& key, long startLine, long endLine);
    long FindEntryPos(const CString& key, long startLine, long endLine);

private:
    // Exclusive end of the current section's key range.
    long KeyRangeEnd();
    int GetValue(const CString& section, const CString& key, CString& value);
    int SetValue(const CString& section, const CString& key, const CString& value);

    CString m_currentSection;
    long m_currentSectionLine = -1;
    long m_sectionEnd = -1;
    long m_lastKeyLine = -1;
    long m_sectionCount = 0;
};

// Adds a font description stored as a group of keys.
class WINMAKRO_API CIniFileEx : public CIniFile {
public:
    // True when all fourteen keys of the group were present; missing ones take their defaults.
    bool GetLogFont(const CString& section, const CString& fontName, LOGFONTA& font);
    bool SetLogFont(const CString& section, const CString& fontName, const LOGFONTA& font);
};
