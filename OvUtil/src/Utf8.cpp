// Conversions between the 8-bit ANSI text of the system and UTF-8.
#include "OvUtil.h"
#include <vector>

namespace {

// Wide form of a text in the given code page; empty on failure.
std::vector<wchar_t> ToWide(UINT codePage, const char* text) {
    const int n = ::MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    if (n <= 0) return {};
    std::vector<wchar_t> wide(static_cast<size_t>(n));
    if (::MultiByteToWideChar(codePage, 0, text, -1, wide.data(), n) != n) return {};
    return wide;
}

}  // namespace

OVUTIL_CAPI int ConvertToUTF8(const char* text, char* out) {
    if (!text || !out) return 0;
    const std::vector<wchar_t> wide = ToWide(CP_THREAD_ACP, text);
    if (wide.size() <= 1) return 0;
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr);
    if (n <= 1) return 0;
    std::vector<char> utf8(static_cast<size_t>(n));
    if (::WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, utf8.data(), n, nullptr, nullptr) != n)
        return 0;
    memcpy(out, utf8.data(), utf8.size());  // includes the terminator
    return 1;
}

OVUTIL_CAPI int ConvertFromUTF8(const char* text, char* out) {
    if (!text || !out) return 0;
    const std::vector<wchar_t> wide = ToWide(CP_UTF8, text);
    if (wide.size() <= 1) return 0;
    // Each code unit keeps its low byte: Latin-1 letters come out as themselves.
    for (size_t i = 0; i + 1 < wide.size(); ++i) out[i] = static_cast<char>(wide[i] & 0xFF);
    out[wide.size() - 1] = '\0';
    return 1;
}
