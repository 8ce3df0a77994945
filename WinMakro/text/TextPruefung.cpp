#include "TextPruefung.h"

#include <cstdio>
#include <cstdlib>

namespace winmakro_pruefung {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsNumber(const std::string& piece) {
    size_t b = 0, e = piece.size();
    while (b < e && IsBlank(piece[b])) ++b;
    while (e > b && IsBlank(piece[e - 1])) --e;
    if (b == e) return false;
    const std::string t = piece.substr(b, e - b);
    const char* p = t.c_str();
    // Only decimal forms: no writer produces "inf", "nan" or hexadecimal numbers.
    const char* q = (*p == '+' || *p == '-') ? p + 1 : p;
    if (!((*q >= '0' && *q <= '9') || (*q == '.' && q[1] >= '0' && q[1] <= '9'))) return false;
    char* end = nullptr;
    std::strtod(p, &end);
    return end && *end == '\0';
}

CString LineText(long index, const CString& line) {
    char head[48];
    std::snprintf(head, sizeof(head), "line %ld: \"", index + 1);
    return CString(head) + line + CString("\"");
}

bool StartsNoCase(const CString& key, const char* prefix) {
    const int n = static_cast<int>(std::string(prefix).size());
    return key.GetLength() >= n && key.Left(n).CompareNoCase(prefix) == 0;
}

bool DefinitionTextKey(const CString& key) {
    for (const char* k : {"Version", "Name", "OeffSeite", "Gangart", "Anschlag", "FuellObj", "File"}) {
        if (key.CompareNoCase(k) == 0) return true;
    }
    // Comment lines and the object files of fittings are free text.
    return StartsNoCase(key, "CD") || StartsNoCase(key, "BeschlagObjekt") || StartsNoCase(key, "Text");
}

}  // namespace winmakro_pruefung

bool IstZahlenListe(const CString& value) {
    const std::string v = value.str();
    size_t start = 0;
    for (;;) {
        size_t comma = v.find(',', start);
        if (!winmakro_pruefung::IsNumber(v.substr(start, comma == std::string::npos ? std::string::npos : comma - start))) {
            return false;
        }
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

bool ZahlenPruefen(const CIniFile& text, bool (*isTextKey)(const CString& key), CString& error) {
    for (size_t i = 0; i < text.m_lines.size(); ++i) {
        const CString& line = text.m_lines[i];
        if (line.GetLength() == 0 || line[0] == '[') continue;
        const int eq = line.Find('=');
        if (eq <= 0) continue;
        const CString key = line.Left(eq), value = line.Mid(eq + 1);
        // An empty value counts as an absent key.
        if (value.GetLength() == 0 || (isTextKey && isTextKey(key))) continue;
        if (!IstZahlenListe(value)) {
            error = winmakro_pruefung::LineText(static_cast<long>(i), line);
            return false;
        }
    }
    return true;
}

bool DefinitionPruefen(CIniFile& text, CString& error) {
    if (!ZahlenPruefen(text, winmakro_pruefung::DefinitionTextKey, error)) return false;
    const long header = text.FindSection("Rahmen");
    if (header < 0) {
        error = "no section [Rahmen]";
        return false;
    }
    CString v;
    for (const char* key : {"Rahmendicke", "Knoten1", "Knoten2"}) {
        if (!text.GetString("Rahmen", key, v)) {
            error = winmakro_pruefung::LineText(header, text.m_lines[static_cast<size_t>(header)]) +
                    CString(" lacks ") + CString(key);
            return false;
        }
    }
    return true;
}
