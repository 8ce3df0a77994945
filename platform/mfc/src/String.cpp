// The framework layer's string class.
#include "afxstr.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace ovmfc_string {

char FoldAscii(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }
char LowerAscii(char ch) { return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch; }
bool IsBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f'; }

}  // namespace ovmfc_string

char CString::GetAt(int i) const {
    return (i >= 0 && i < GetLength()) ? m_text[static_cast<size_t>(i)] : '\0';
}

void CString::SetAt(int i, char ch) {
    if (i >= 0 && i < GetLength()) m_text[static_cast<size_t>(i)] = ch;
}

int CString::Compare(const char* other) const {
    int r = std::strcmp(m_text.c_str(), other ? other : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* other) const {
    const char* a = m_text.c_str();
    const char* b = other ? other : "";
    for (;; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(ovmfc_string::FoldAscii(*a));
        unsigned char cb = static_cast<unsigned char>(ovmfc_string::FoldAscii(*b));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

int CString::Find(char ch, int start) const {
    if (start < 0) start = 0;
    size_t at = m_text.find(ch, static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const char* sub, int start) const {
    if (start < 0) start = 0;
    if (start > GetLength()) return -1;
    size_t at = m_text.find(sub ? sub : "", static_cast<size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(char ch) const {
    size_t at = m_text.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CString CString::Left(int count) const {
    if (count <= 0) return CString();
    return CString(m_text.substr(0, static_cast<size_t>(count)));
}

CString CString::Mid(int first) const {
    if (first < 0) first = 0;
    if (first >= GetLength()) return CString();
    return CString(m_text.substr(static_cast<size_t>(first)));
}

CString CString::Mid(int first, int count) const {
    if (first < 0) first = 0;
    if (first >= GetLength() || count <= 0) return CString();
    return CString(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Right(int count) const {
    if (count <= 0) return CString();
    if (count >= GetLength()) return *this;
    return CString(m_text.substr(m_text.size() - static_cast<size_t>(count)));
}

CString& CString::MakeUpper() {
    for (char& ch : m_text) ch = ovmfc_string::FoldAscii(ch);
    return *this;
}

CString& CString::MakeLower() {
    for (char& ch : m_text) ch = ovmfc_string::LowerAscii(ch);
    return *this;
}

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < m_text.size() && ovmfc_string::IsBlank(m_text[i])) ++i;
    m_text.erase(0, i);
    return *this;
}

CString& CString::TrimRight() {
    size_t n = m_text.size();
    while (n > 0 && ovmfc_string::IsBlank(m_text[n - 1])) --n;
    m_text.resize(n);
    return *this;
}

int CString::Replace(char from, char to) {
    int count = 0;
    for (char& ch : m_text) {
        if (ch == from) { ch = to; ++count; }
    }
    return count;
}

int CString::Replace(const char* from, const char* to) {
    if (!from || !*from) return 0;
    std::string what(from), with(to ? to : "");
    int count = 0;
    for (size_t at = m_text.find(what); at != std::string::npos; at = m_text.find(what, at + with.size())) {
        m_text.replace(at, what.size(), with);
        ++count;
    }
    return count;
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (n < 0) {
        va_end(again);
        m_text.clear();
        return;
    }
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, again);
    va_end(again);
    out.resize(static_cast<size_t>(n));
    m_text = std::move(out);
}
