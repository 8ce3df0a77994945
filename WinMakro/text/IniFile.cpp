// The window library's sectioned text: lookups, writes, the number format and the file form.
#include "IniFile.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace winmakro_inifile {

bool IsHeader(const CString& line) { return line.GetAt(0) == '['; }

char Upper(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }

// Whether the line begins with the pattern (already upper-cased), compared without case.
bool StartsWithNoCase(const CString& line, const CString& upperPattern) {
    int n = upperPattern.GetLength();
    if (line.GetLength() < n) return false;
    const char* l = line;
    const char* p = upperPattern;
    for (int i = 0; i < n; ++i) {
        if (Upper(l[i]) != p[i]) return false;
    }
    return true;
}

bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f'; }

void AppendReadLine(std::vector<CString>& lines, long& sectionCount, std::string& piece) {
    CString line(piece);
    piece.clear();
    line.TrimLeft();
    if (line.IsEmpty()) return;
    line.TrimRight();
    if (line.GetAt(0) == '[') ++sectionCount;
    lines.push_back(line);
}

}  // namespace winmakro_inifile

CIniFile::CIniFile() = default;
CIniFile::~CIniFile() = default;

CString CIniFile::FormatNumber(double value) {
    char buffer[400];
    auto res = std::to_chars(buffer, buffer + sizeof(buffer) - 1, value, std::chars_format::fixed, 6);
    *res.ptr = '\0';
    CString text(buffer);
    text.Replace(',', '.');
    int dot = text.ReverseFind('.');
    if (dot <= 0) return text;
    int last = text.GetLength() - 1;
    while (last > dot && text.GetAt(last) == '0') --last;
    return last == dot ? text.Left(dot) : text.Left(last + 1);
}

double CIniFile::ParseNumber(const char* text) {
    if (!text) return 0.0;
    const char* p = text;
    while (winmakro_inifile::IsSpace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // Only decimal forms: from_chars would also take "inf" and "nan", which no writer produces.
    if (!((*p >= '0' && *p <= '9') || (*p == '.' && p[1] >= '0' && p[1] <= '9'))) return 0.0;
    double value = 0.0;
    auto res = std::from_chars(p, p + std::strlen(p), value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        value = HUGE_VAL;
    } else if (res.ec != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

int CIniFile::Read(const CString& fileName) {
    if (fileName.IsEmpty()) return 0;
    FILE* file = std::fopen(fileName, "rb");
    if (!file) return 0;
    // Lines are taken whole, however long: a long value (a list of numbers, say) cut into
    // pieces would turn its tail into a line of its own and lose it.
    std::string piece;
    char buffer[4096];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0) {
        for (size_t i = 0; i < got; ++i) {
            if (buffer[i] == '\n') {
                winmakro_inifile::AppendReadLine(m_lines, m_sectionCount, piece);
            } else {
                piece += buffer[i];
            }
        }
    }
    winmakro_inifile::AppendReadLine(m_lines, m_sectionCount, piece);
    std::fclose(file);
    return 1;
}

int CIniFile::Write(const CString& fileName) {
    if (fileName.IsEmpty()) return 0;
    FILE* file = std::fopen(fileName, "wb");
    if (!file) return 0;
    bool ok = true;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0 && winmakro_inifile::IsHeader(m_lines[i])) ok = ok && std::fputs("\r\n", file) >= 0;
        ok = ok && std::fputs(m_lines[i], file) >= 0 && std::fputs("\r\n", file) >= 0;
    }
    ok = (std::fclose(file) == 0) && ok;
    return ok ? 1 : 0;
}

long CIniFile::FindSection(const CString& section) {
    long count = static_cast<long>(m_lines.size());
    CString header = "[" + section + "]";
    if (m_currentSectionLine >= 0 && m_currentSectionLine < count && section.CompareNoCase(m_currentSection) == 0 &&
        m_lines[static_cast<size_t>(m_currentSectionLine)].CompareNoCase(header) == 0) {
        return m_currentSectionLine;
    }
    long found = -1;
    if (m_sectionEnd >= 2 && m_sectionEnd < count) {
        for (long i = m_sectionEnd; i < count && found < 0; ++i) {
            if (m_lines[static_cast<size_t>(i)].CompareNoCase(header) == 0) found = i;
        }
    }
    for (long i = 0; i < count && found < 0; ++i) {
        if (m_lines[static_cast<size_t>(i)].CompareNoCase(header) == 0) found = i;
    }
    m_sectionEnd = -1;
    m_lastKeyLine = -1;
    if (found >= 0) {
        m_currentSection = section;
        m_currentSectionLine = found;
    }
    return found;
}

long CIniFile::FindSection(long startLine) {
    long count = static_cast<long>(m_lines.size());
    for (long i = startLine < 0 ? 0 : startLine; i < count; ++i) {
        if (winmakro_inifile::IsHeader(m_lines[static_cast<size_t>(i)])) return i;
    }
    return -1;
}

long CIniFile::FindEndOfSection(long startLine) {
    long next = FindSection(startLine);
    return next >= 0 ? next : static_cast<long>(m_lines.size());
}

long CIniFile::KeyRangeEnd() {
    long count = static_cast<long>(m_lines.size());
    if (m_sectionEnd < 0 || m_sectionEnd >= count) {
        long next = FindSection(m_currentSectionLine + 1);
        m_sectionEnd = next >= 0 ? next : count - 1;
    }
    return m_sectionEnd + 1;
}

long CIniFile::FindEntryPos(const CString& key, long startLine, long endLine) {
    CString pattern = key + "=";
    pattern.MakeUpper();
    long count = static_cast<long>(m_lines.size());
    if (endLine > count) endLine = count;
    if (startLine < 0) startLine = 0;
    for (long i = startLine; i < endLine; ++i) {
        if (winmakro_inifile::StartsWithNoCase(m_lines[static_cast<size_t>(i)], pattern)) return i;
    }
    return -1;
}

CString CIniFile::FindEntry(const CString& key, long startLine, long endLine) {
    CString pattern = key + "=";
    pattern.MakeUpper();
    long count = static_cast<long>(m_lines.size());
    if (endLine > count) endLine = count;
    long hit = -1;
    long next = m_lastKeyLine + 1;
    if (m_lastKeyLine >= 0 && next >= startLine && next < endLine &&
        winmakro_inifile::StartsWithNoCase(m_lines[static_cast<size_t>(next)], pattern)) {
        hit = next;
    }
    if (hit < 0) hit = FindEntryPos(key, startLine, endLine);
    if (hit < 0) return CString();
    m_lastKeyLine = hit;
    return m_lines[static_cast<size_t>(hit)].Mid(pattern.GetLength());
}

int CIniFile::GetValue(const CString& section, const CString& key, CString& value) {
    long header = FindSection(section);
    if (header < 0) return 0;
    CString found = FindEntry(key, header + 1, KeyRangeEnd());
    if (found.IsEmpty()) return 0;
    value = found;
    return 1;
}

int CIniFile::GetString(const CString& section, const CString& key, CString& value) {
    return GetValue(section, key, value);
}

int CIniFile::GetDouble(const CString& section, const CString& key, double& value) {
    CString text;
    if (!GetValue(section, key, text)) return 0;
    value = ParseNumber(text);
    return 1;
}

int CIniFile::GetFloat(const CString& section, const CString& key, float& value) {
    double d = 0.0;
    if (!GetDouble(section, key, d)) return 0;
    value = static_cast<float>(d);
    return 1;
}

int CIniFile::GetLong(const CString& section, const CString& key, long& value) {
    double d = 0.0;
    if (!GetDouble(section, key, d)) return 0;
    // Values beyond a long's range are held at its ends rather than left undefined.
    if (d >= 2147483647.0) value = 2147483647L;
    else if (d <= -2147483648.0) value = -2147483647L - 1;
    else value = static_cast<long>(d);
    return 1;
}

int CIniFile::GetBool(const CString& section, const CString& key, bool& value) {
    double d = 0.0;
    if (!GetDouble(section, key, d)) return 0;
    value = d > 0.99;
    return 1;
}

int CIniFile::GetDoubles(const CString& section, const CString& key, long count, double* values) {
    long found = 0;
    return GetDoubles(section, key, count, values, found);
}

int CIniFile::GetDoubles(const CString& section, const CString& key, long count, double* values, long& found) {
    found = 0;
    for (long i = 0; i < count && values; ++i) values[i] = 0.0;
    CString rest;
    if (!values || !GetValue(section, key, rest)) return 0;
    for (long i = 0; i < count; ++i) {
        int comma = rest.Find(',');
        values[i] = ParseNumber(comma < 0 ? rest : rest.Left(comma));
        ++found;
        if (comma < 0) break;
        rest = rest.Mid(comma + 1);
    }
    return 1;
}

int CIniFile::SetValue(const CString& section, const CString& key, const CString& value) {
    CString line = key + "=" + value;
    long header = FindSection(section);
    if (header < 0) {
        CString name = section;
        name.Trim();
        m_lines.push_back("[" + name + "]");
        m_lines.push_back(line);
        m_sectionEnd = -1;
        return 1;
    }
    long next = FindSection(header + 1);
    long end = next >= 0 ? next : static_cast<long>(m_lines.size());
    long at = FindEntryPos(key, header + 1, end);
    if (at >= 0) {
        m_lines[static_cast<size_t>(at)] = line;
        return 1;
    }
    m_lines.insert(m_lines.begin() + end, line);
    m_sectionEnd = -1;
    return 1;
}

int CIniFile::SetString(const CString& section, const CString& key, const CString& value) {
    return SetValue(section, key, value);
}

int CIniFile::SetDouble(const CString& section, const CString& key, double value) {
    return SetValue(section, key, FormatNumber(value));
}

int CIniFile::SetFloat(const CString& section, const CString& key, float value) {
    return SetDouble(section, key, static_cast<double>(value));
}

int CIniFile::SetLong(const CString& section, const CString& key, long value) {
    return SetDouble(section, key, static_cast<double>(value));
}

int CIniFile::SetBool(const CString& section, const CString& key, bool value) {
    return SetDouble(section, key, value ? 1.0 : 0.0);
}

int CIniFile::SetDoubles(const CString& section, const CString& key, long count, const double* values) {
    CString text;
    for (long i = 0; i < count && values; ++i) {
        if (i > 0) text += ',';
        text += FormatNumber(values[i]);
    }
    return SetValue(section, key, text);
}
